// The ground every other test program stands on: its own database, cloned from the template
// built from db/suite, holding the suite's schemas.
#include "support/test_database.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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
    exec(conn.get(),
         "INSERT INTO korva.korva_session (name, c_value) VALUES ('*BDE*LANGUAGE', '2')");
    try {
        column(conn.get(), "SELECT * FROM pg_temp.korva_session_dados");
        ADD_FAILURE() << "the table behind the view was readable";
    } catch (const std::runtime_error &e) {
        EXPECT_NE(std::string(e.what()).find("permission denied"), std::string::npos) << e.what();
    }
    // The session keeps its rows after switching role, as a module connection does.
    exec(conn.get(), "SET ROLE korva_usuario");
    EXPECT_EQ(column(conn.get(), "SELECT c_value FROM korva.korva_session"),
              std::vector<std::string>{"2"});
    exec(conn.get(), "DELETE FROM korva.korva_session");
    EXPECT_EQ(scalar(conn.get(), "SELECT count(*) FROM korva.korva_session"), "0");
    exec(conn.get(), "RESET ROLE");
}

// The view shows no row identity: every row of an UPDATE or DELETE stands for one stored row,
// so equal rows are changed or removed one for one, like rows of an ordinary table.
TEST(SessionTable, WritesThroughTheViewTreatEqualRowsAsRowsOfTheirOwn)
{
    auto conn = TestDatabase::instance().connect();
    exec(conn.get(), "SET ROLE korva_usuario");
    const std::string rows = "SELECT name || ':' || coalesce(c_value, '-') || ':' "
                             "|| coalesce(CAST(n_value AS text), '-') FROM korva.korva_session "
                             "ORDER BY 1";
    exec(conn.get(), "INSERT INTO korva.korva_session (name, c_value, n_value) VALUES "
                     "('*BDE*A', 'x', 1), ('*BDE*A', 'x', 1), ('*BDE*B', NULL, NULL), "
                     "('OUTRO', 'y', 2)");
    struct Case {
        const char *statement;
        const char *affected;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases{
        {"UPDATE korva.korva_session SET c_value = 'z' WHERE name = '*BDE*A'", "2",
         {"*BDE*A:z:1", "*BDE*A:z:1", "*BDE*B:-:-", "OUTRO:y:2"}},
        {"UPDATE korva.korva_session SET n_value = 3 WHERE n_value IS NULL", "1",
         {"*BDE*A:z:1", "*BDE*A:z:1", "*BDE*B:-:3", "OUTRO:y:2"}},
        // Swapping two rows' values leaves each value once.
        {"UPDATE korva.korva_session SET c_value = CASE name WHEN 'OUTRO' THEN 'z' ELSE 'y' END "
         "WHERE name IN ('OUTRO', '*BDE*B')", "2",
         {"*BDE*A:z:1", "*BDE*A:z:1", "*BDE*B:y:3", "OUTRO:z:2"}},
        {"DELETE FROM korva.korva_session WHERE name LIKE '*BDE*%'", "3", {"OUTRO:z:2"}},
        {"DELETE FROM korva.korva_session", "1", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        PGresult *res = PQexec(conn.get(), c.statement);
        EXPECT_EQ(PQresultStatus(res), PGRES_COMMAND_OK) << PQresultErrorMessage(res);
        EXPECT_STREQ(PQcmdTuples(res), c.affected);
        PQclear(res);
        EXPECT_EQ(column(conn.get(), rows), c.after);
    }
    // The columns keep their sizes and a row still needs its name.
    EXPECT_THROW(
        exec(conn.get(), "INSERT INTO korva.korva_session (name) VALUES (repeat('x', 101))"),
        std::runtime_error);
    EXPECT_THROW(exec(conn.get(), "INSERT INTO korva.korva_session (c_value) VALUES ('x')"),
                 std::runtime_error);
}

// The rows carry the user's password: they live in a temporary table of the connection, which
// the server never writes to its log, no other session can read, and which goes with the
// connection.
TEST(SessionTable, RowsLiveOnlyAsLongAsTheirConnection)
{
    auto host = TestDatabase::instance().connect();
    auto other = TestDatabase::instance().connect();
    exec(host.get(), "INSERT INTO korva.korva_session (name, c_value, n_value) "
                     "VALUES ('*BDE*PASSWORD', 'segredo', 1)");
    const std::string where =
        " FROM pg_class WHERE oid = to_regclass('pg_temp.korva_session_dados')";
    ASSERT_EQ(scalar(host.get(), "SELECT relpersistence" + where), "t");
    const std::string name = scalar(host.get(),
        "SELECT CAST(CAST(relnamespace AS regnamespace) AS text) || '.' || relname" + where);
    try {
        column(other.get(), "SELECT c_value FROM " + name);
        ADD_FAILURE() << "another session read " << name;
    } catch (const std::runtime_error &e) {
        EXPECT_NE(std::string(e.what()).find("temporary tables of other sessions"),
                  std::string::npos) << e.what();
    }

    host.reset();
    const std::string left =
        "SELECT count(*) FROM pg_class WHERE oid = to_regclass('" + name + "')";
    for (int i = 0; i < 2400 && scalar(other.get(), left) != "0"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    EXPECT_EQ(scalar(other.get(), left), "0");
}

// The routines behind the view run with the owner's rights: a table of the same name that the
// user made first is never read or written by them.
TEST(SessionTable, RefusesATemporaryTableTheUserMadeInItsPlace)
{
    auto conn = TestDatabase::instance().connect();
    exec(conn.get(), "SET ROLE comprador");
    exec(conn.get(), "CREATE TEMPORARY TABLE korva_session_dados "
                     "(name varchar(100), c_value varchar(4000), n_value numeric)");
    exec(conn.get(), "INSERT INTO pg_temp.korva_session_dados VALUES ('*BDE*X', 'x', 1)");
    for (const char *sql : {"SELECT * FROM korva.korva_session",
                            "INSERT INTO korva.korva_session (name) VALUES ('*BDE*Y')"}) {
        SCOPED_TRACE(sql);
        try {
            exec(conn.get(), sql);
            ADD_FAILURE() << "used the user's table";
        } catch (const std::runtime_error &e) {
            EXPECT_NE(std::string(e.what()).find("korva_session_dados"), std::string::npos)
                << e.what();
        }
    }
    exec(conn.get(), "RESET ROLE");
}

// Session-private tables keyed by korva.session_key() lose the rows of ended sessions when a
// session starts (korva.set_nls_parameters); rows of live sessions stay.
TEST(EndedSessions, TheirRowsGoWhenASessionStarts)
{
    const std::vector<std::string> tables{"korva.clausula_in_dados",
                                          "korva_fis.inconsistencia_contabilizacao_dados"};
    const auto write = [](PGconn *conn, const std::string &mark) {
        exec(conn, "INSERT INTO korva.clausula_in (chave, caracter) VALUES (1, '" + mark + "')");
        exec(conn, "CALL pkg_inconsistencia_contabil.registra_inconsistencia(1, '2026-12-01', '"
                       + mark + "', 'NF', '1', 'erro')");
    };
    const auto marks = [&](PGconn *conn, const std::string &table) {
        const std::string col = table == tables[0] ? "caracter" : "chave";
        return column(conn, "SELECT " + col + " FROM " + table + " ORDER BY 1");
    };
    auto admin = TestDatabase::instance().connect();
    for (const auto &table : tables)
        exec(admin.get(), "DELETE FROM " + table);

    auto live = TestDatabase::instance().connect();
    exec(live.get(), "SET ROLE comprador");
    write(live.get(), "viva");
    {
        auto ended = TestDatabase::instance().connect();
        write(ended.get(), "encerrada");
        const std::string pid = scalar(ended.get(), "SELECT pg_backend_pid()");
        ended.reset();
        const std::string gone = "SELECT count(*) FROM pg_stat_activity WHERE pid = " + pid;
        for (int i = 0; i < 2400 && scalar(admin.get(), gone) != "0"; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        ASSERT_EQ(scalar(admin.get(), gone), "0");
    }
    // A live backend's process id with another start time: an ended session whose process id
    // was reused.
    exec(admin.get(), "INSERT INTO korva.clausula_in_dados (session_key, chave, caracter) "
                      "SELECT korva.session_key(pg_backend_pid(), '2020-01-01'), 1, 'reusado'");
    for (const auto &table : tables)
        EXPECT_EQ(marks(admin.get(), table).size(), table == tables[0] ? 3u : 2u) << table;

    // A session starts the way the module's own connection does.
    auto starting = TestDatabase::instance().connect();
    exec(starting.get(), "SET ROLE korva_usuario");
    exec(starting.get(), "CALL korva.set_nls_parameters()");
    for (const auto &table : tables)
        EXPECT_EQ(marks(admin.get(), table), std::vector<std::string>{"viva"}) << table;
    EXPECT_EQ(column(live.get(), "SELECT caracter FROM korva.clausula_in"),
              std::vector<std::string>{"viva"});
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
