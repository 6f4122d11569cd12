// The ground every other test program stands on: its own database, cloned from the template
// built from db/suite, holding the suite's schemas.
#include "support/test_database.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using korva::test::TestDatabase;
using korva::test::column;
using korva::test::exec;
using korva::test::scalar;

namespace {

constexpr const char *ChildVariable = "KORVA_FOUNDATION_PARENT_DB";

TEST(TestDatabase, HoldsTheSuiteSchemasAndConfigurationTable)
{
    auto conn = TestDatabase::instance().connect();
    const auto schemas = column(conn.get(),
        "SELECT nspname FROM pg_namespace WHERE nspname LIKE 'korva%' ORDER BY nspname");
    const std::vector<std::string> expected{"korva", "korva_acad", "korva_fin", "korva_fis",
        "korva_ger", "korva_mat", "korva_nfe", "korva_pcp", "korva_pec", "korva_rh", "korva_ven"};
    EXPECT_EQ(schemas, expected);

    EXPECT_EQ(scalar(conn.get(), "SELECT count(*) FROM korva.config_korva"), "0");
    EXPECT_EQ(scalar(conn.get(),
                  "SELECT pg_get_userbyid(nspowner) FROM pg_namespace WHERE nspname = 'korva_pec'"),
              "korva");
}

TEST(TestDatabase, ConfigurationTableHoldsOneRowAtMost)
{
    auto conn = TestDatabase::instance().connect();
    exec(conn.get(), "BEGIN");
    exec(conn.get(), "INSERT INTO korva.config_korva DEFAULT VALUES");
    EXPECT_THROW(exec(conn.get(), "INSERT INTO korva.config_korva (id) VALUES (2)"),
                 std::runtime_error);
    exec(conn.get(), "ROLLBACK");
}

TEST(SessionTable, EachSessionSeesOnlyItsOwnRows)
{
    auto host = TestDatabase::instance().connect();
    auto other = TestDatabase::instance().connect();
    exec(host.get(), "INSERT INTO korva.korva_session (name, c_value, n_value) "
                     "VALUES ('*BDE*PASSWORD', 'segredo', 1)");

    EXPECT_EQ(column(host.get(), "SELECT c_value FROM korva.korva_session"),
              std::vector<std::string>{"segredo"});
    EXPECT_TRUE(column(other.get(), "SELECT c_value FROM korva.korva_session").empty());

    exec(other.get(), "DELETE FROM korva.korva_session WHERE name LIKE '*BDE*%'");
    EXPECT_EQ(scalar(host.get(), "SELECT count(*) FROM korva.korva_session"), "1");
    exec(host.get(), "DELETE FROM korva.korva_session WHERE name LIKE '*BDE*%'");
    EXPECT_EQ(scalar(host.get(), "SELECT count(*) FROM korva.korva_session"), "0");
}

TEST(SessionTable, ApplicationUsersCannotReadTheRowsBehindIt)
{
    auto conn = TestDatabase::instance().connect();
    exec(conn.get(), "SET ROLE comprador");
    EXPECT_THROW(column(conn.get(), "SELECT * FROM korva.korva_session_dados"),
                 std::runtime_error);
    // The session keeps its identity after switching role, as a module connection does.
    exec(conn.get(), "INSERT INTO korva.korva_session (name, c_value) VALUES ('*BDE*LANGUAGE', '2')");
    EXPECT_EQ(column(conn.get(), "SELECT c_value FROM korva.korva_session"),
              std::vector<std::string>{"2"});
    exec(conn.get(), "DELETE FROM korva.korva_session");
    exec(conn.get(), "RESET ROLE");
}

// Runs a second instance of this program while this one holds its database: each has its own
// database and neither sees the other's data.
TEST(TestDatabase, TwoProgramsSideBySideDoNotSeeEachOthersData)
{
    auto conn = TestDatabase::instance().connect();
    exec(conn.get(), "CREATE TABLE korva.marca_do_pai (x integer)");

    QProcess child;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(ChildVariable, QString::fromStdString(TestDatabase::instance().name()));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=ChildProgram.*", "--gtest_brief=1"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    EXPECT_EQ(output.find("SKIPPED"), std::string::npos) << output;

    EXPECT_EQ(column(conn.get(), "SELECT to_regclass('korva.marca_do_filho')::text"),
              std::vector<std::string>{""});
    exec(conn.get(), "DROP TABLE korva.marca_do_pai");
}

TEST(ChildProgram, RunsInItsOwnDatabase)
{
    const char *parent = std::getenv(ChildVariable);
    if (!parent)
        GTEST_SKIP() << "only run by TwoProgramsSideBySideDoNotSeeEachOthersData";

    const auto &db = TestDatabase::instance();
    EXPECT_NE(db.name(), parent);
    auto conn = db.connect();
    // Both databases exist at this moment, and the parent's table is not here.
    EXPECT_EQ(scalar(conn.get(), "SELECT count(*) FROM pg_database WHERE datname = '"
                                     + std::string(parent) + "'"),
              "1");
    EXPECT_EQ(column(conn.get(), "SELECT to_regclass('korva.marca_do_pai')::text"),
              std::vector<std::string>{""});
    exec(conn.get(), "CREATE TABLE korva.marca_do_filho (x integer)");
}

} // namespace
