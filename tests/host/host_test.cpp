// The host program: its options, the session it prepares and hands over, and one whole run
// against a stand-in module loaded from its shared library.
#include "host_options.h"
#include "host_runner.h"
#include "host_session.h"
#include "module_loader.h"
#include "support/test_database.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

using korva::host::HostOptions;
using korva::host::HostSession;
using korva::host::parseHostOptions;
using korva::test::TestDatabase;
using korva::test::column;
using korva::test::exec;
using korva::test::scalar;

namespace {

HostOptions testOptions()
{
    const auto &cluster = TestDatabase::instance().cluster();
    HostOptions options;
    options.host = QString::fromStdString(cluster.host);
    options.port = QString::fromStdString(cluster.port);
    options.database = QString::fromStdString(TestDatabase::instance().name());
    options.user = QString::fromStdString(cluster.superuser);
    options.modulePath = QStringLiteral(KORVA_FAKE_MODULE);
    return options;
}

TEST(HostOptions, SettingsComeFromOptionsThenEnvironmentThenDefaults)
{
    const QStringList env{"KORVA_PGHOST=/tmp/sock", "KORVA_PGPORT=54330", "PGPORT=5432",
                          "PGPASSWORD=segredo"};
    auto parsed = parseHostOptions({"korva_host"}, env, "/opt/korva/host");
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->host, "/tmp/sock");
    EXPECT_EQ(parsed.options->port, "54330");
    EXPECT_EQ(parsed.options->database, "korva_demo");
    EXPECT_EQ(parsed.options->user, "comprador");
    EXPECT_EQ(parsed.options->password, "segredo");
    EXPECT_EQ(parsed.options->language, 1);
    EXPECT_EQ(parsed.options->company, 1);
    EXPECT_FALSE(parsed.options->modal);
    EXPECT_EQ(parsed.options->modulePath,
              "/opt/korva/host/../src/entry/libkorva_ordemcompra.so");
    // The password never appears in the connection string.
    EXPECT_FALSE(parsed.options->conninfo().contains("segredo"));

    parsed = parseHostOptions({"korva_host", "-H", "db.local", "--port", "6000", "-d", "korva",
                               "-U", "financeiro", "--language", "2", "--company", "7",
                               "--modal", "--module", "/x/lib.so"},
                              env, "/opt");
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->conninfo(),
              "host='db.local' port='6000' dbname='korva' user='financeiro' "
              "application_name='korva_host'");
    EXPECT_EQ(parsed.options->language, 2);
    EXPECT_EQ(parsed.options->company, 7);
    EXPECT_TRUE(parsed.options->modal);
    EXPECT_EQ(parsed.options->modulePath, "/x/lib.so");
}

TEST(HostOptions, PasswordIsReadFromAFileNotFromTheCommandLine)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("senha"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("s3nh@ secreta\nresto\n");
    file.close();
    auto parsed = parseHostOptions({"korva_host", "--password-file", file.fileName()}, {}, "/");
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->password, "s3nh@ secreta");
    EXPECT_EQ(parseHostOptions({"korva_host", "--password", "x"}, {}, "/").exitCode, 2);
}

TEST(HostOptions, RefusesWhatItCannotUse)
{
    const std::vector<QStringList> bad{
        {"korva_host", "--language", "4"},
        {"korva_host", "--language", "pt"},
        {"korva_host", "--company", "0"},
        {"korva_host", "--modal", "--modeless"},
        {"korva_host", "extra"},
        {"korva_host", "--password-file", "/nonexistent/file"},
    };
    for (const auto &args : bad) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const auto parsed = parseHostOptions(args, {}, "/");
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.exitCode, 2);
        EXPECT_FALSE(parsed.message.isEmpty());
    }
}

// The built program answers --help without a display: no DISPLAY, no platform named.
TEST(HostProgram, HelpNeedsNoDisplay)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QProcess host;
    host.setProcessEnvironment(env);
    host.start(QStringLiteral(KORVA_HOST), {QStringLiteral("--help")});
    ASSERT_TRUE(host.waitForFinished(20000));
    const QString out = QString::fromLocal8Bit(host.readAllStandardOutput());
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("--password-file"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("korva_host"))) << out.toStdString();
}

TEST(HostSession, PreparesFormatsAndCompanyAndWritesTheHandOverRowsInOrder)
{
    HostOptions options = testOptions();
    options.language = 3;
    options.company = 7;
    HostSession session;
    session.connect(options);
    session.prepare(options.company);
    options.password = QStringLiteral("segredo");
    session.writeSessionParameters(HostSession::handOverParameters(options, session.serverName()));
    // The rows of an earlier hand-over are replaced, not added to.
    session.writeSessionParameters(HostSession::handOverParameters(options, session.serverName()));

    PGconn *conn = session.handle();
    EXPECT_EQ(scalar(conn, "SELECT pkg_korva.get_empresa()"), "7");
    EXPECT_EQ(scalar(conn, "SELECT CAST(CAST('03/04/2027' AS date) AS text)"), "2027-04-03");
    const auto rows = column(conn, "SELECT name || '=' || coalesce(c_value, '') FROM "
                                   "korva.korva_session ORDER BY n_value");
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0], "*BDE*LANGUAGE=3");
    EXPECT_EQ(rows[1], "*BDE*DEFAULT COMPANY=7");
    EXPECT_EQ(rows[2].rfind("*BDE*SERVER NAME=host=", 0), 0u) << rows[2];
    EXPECT_NE(rows[2].find("dbname='" + TestDatabase::instance().name() + "'"), std::string::npos);
    EXPECT_EQ(rows[3], "*BDE*USER NAME=" + TestDatabase::instance().cluster().superuser);
    EXPECT_EQ(rows[4], "*BDE*PASSWORD=segredo");
    EXPECT_EQ(rows[5], "*BDE*SQLPASSTHRU MODE=SHARED AUTOCOMMIT");
    // Committed: the module reads them in its own statements of the same session.
    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
}

// The hand-over rows carry the user's password. They live in a temporary table of the host's
// connection, so the password is in no lasting table while the host runs (none is written to
// the server's log or a backup) and the table goes with the connection, even when the host ends
// before a module has read and deleted the rows.
TEST(HostSession, PasswordIsHandedOverWithoutReachingALastingTable)
{
    const std::string role = "korva_t_host_" + std::to_string(QCoreApplication::applicationPid());
    const std::string password = "Senha-" + std::to_string(QCoreApplication::applicationPid())
                                 + "-que-nao-fica";
    auto admin = TestDatabase::instance().connect();
    exec(admin.get(), "DROP ROLE IF EXISTS " + role);
    exec(admin.get(), "CREATE ROLE " + role + " LOGIN PASSWORD '" + password
                          + "' IN ROLE korva_usuario");
    // Every table the server keeps beyond one session (the catalogs too) with a row holding
    // the text.
    exec(admin.get(), R"(
        CREATE FUNCTION pg_temp.tabelas_com(p_texto text) RETURNS SETOF text
            LANGUAGE plpgsql
        AS $$
        DECLARE
            v_tabela regclass;
            v_achou boolean;
        BEGIN
            FOR v_tabela IN SELECT oid FROM pg_class
                             WHERE relkind IN ('r', 'm') AND relpersistence <> 't' LOOP
                EXECUTE format('SELECT EXISTS (SELECT 1 FROM %s t '
                               'WHERE strpos(CAST(t AS text), $1) > 0)', v_tabela)
                   INTO v_achou USING p_texto;
                IF v_achou THEN
                    RETURN NEXT CAST(v_tabela AS text);
                END IF;
            END LOOP;
        END
        $$)");
    const std::string lasting = "SELECT * FROM pg_temp.tabelas_com('" + password + "')";

    HostOptions options = testOptions();
    options.user = QString::fromStdString(role);
    options.password = QString::fromStdString(password);
    HostSession session;
    session.connect(options);
    session.prepare(options.company);
    session.writeSessionParameters(HostSession::handOverParameters(options, session.serverName()));
    PGconn *host = session.handle();
    EXPECT_EQ(column(host, "SELECT c_value FROM korva.korva_session WHERE name = '*BDE*PASSWORD'"),
              std::vector<std::string>{password});

    EXPECT_EQ(column(admin.get(), lasting), std::vector<std::string>{});
    EXPECT_TRUE(column(admin.get(), "SELECT c_value FROM korva.korva_session").empty());
    const std::string table = scalar(host,
        "SELECT CAST(CAST(relnamespace AS regnamespace) AS text) || '.' || relname FROM pg_class "
        "WHERE oid = to_regclass('pg_temp.korva_session_dados')");
    EXPECT_THROW(column(admin.get(), "SELECT c_value FROM " + table), std::runtime_error);

    // The host ends without a module having taken the rows.
    session.close();
    const std::string left =
        "SELECT count(*) FROM pg_class WHERE oid = to_regclass('" + table + "')";
    for (int i = 0; i < 2400 && scalar(admin.get(), left) != "0"; ++i)
        QThread::msleep(25);
    EXPECT_EQ(scalar(admin.get(), left), "0");
    EXPECT_EQ(column(admin.get(), lasting), std::vector<std::string>{});
    exec(admin.get(), "DROP ROLE " + role);
}

TEST(HostSession, ConnectionFailureCarriesTheServersMessage)
{
    HostOptions options = testOptions();
    options.database = QStringLiteral("korva_no_such_database");
    HostSession session;
    try {
        session.connect(options);
        FAIL() << "connected";
    } catch (const korva::host::HostError &e) {
        EXPECT_NE(std::string(e.what()).find("korva_no_such_database"), std::string::npos);
    }
    EXPECT_EQ(session.handle(), nullptr);
}

class HostRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        journalPath_ = dir_.filePath("journal");
        qputenv("KORVA_FAKE_JOURNAL", journalPath_.toLocal8Bit());
        qunsetenv("KORVA_FAKE_FAIL");
    }
    void TearDown() override { qunsetenv("KORVA_FAKE_FAIL"); }

    QStringList journal() const
    {
        QFile file(journalPath_);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    int run(const HostOptions &options)
    {
        return korva::host::runHost(options, [this](const QString &m) { reports_ << m; });
    }

    QTemporaryDir dir_;
    QString journalPath_;
    QStringList reports_;
};

TEST_F(HostRun, ModelessRunHandsTheSessionOverAndWaitsForTheRegister)
{
    HostOptions options = testOptions();
    options.language = 2;
    options.company = 7;
    QApplication::setQuitOnLastWindowClosed(true);
    EXPECT_EQ(run(options), 0);
    EXPECT_TRUE(reports_.isEmpty()) << reports_.join('\n').toStdString();
    const QStringList expected{
        "DBSync",
        "param LANGUAGE=2",
        "param DEFAULT COMPANY=7",
    };
    const QStringList lines = journal();
    ASSERT_GE(lines.size(), 12);
    EXPECT_EQ(lines.mid(0, 3), expected);
    EXPECT_TRUE(lines.contains("company 7"));
    EXPECT_TRUE(lines.contains("date 2027-04-03"));
    // The register is closed by its user before the host calls LibExit, then the module goes.
    const int shown = lines.indexOf("Ex_F_OrdemCompra 0");
    const int closed = lines.indexOf("register closed");
    const int libExit = lines.indexOf("LibExit");
    EXPECT_LT(shown, closed);
    EXPECT_LT(closed, libExit);
    EXPECT_EQ(lines.last(), "unload");
    // Closing the register did not turn the application's quit-on-close back on.
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
}

TEST_F(HostRun, ModalRunReturnsWhenTheRegisterCloses)
{
    HostOptions options = testOptions();
    options.modal = true;
    EXPECT_EQ(run(options), 0);
    const QStringList lines = journal();
    EXPECT_EQ(lines.mid(lines.indexOf("Ex_F_OrdemCompra 1")),
              (QStringList{"Ex_F_OrdemCompra 1", "modal closed", "LibExit", "unload"}));
}

TEST_F(HostRun, ExceptionOfAnExportIsReportedAndTheModuleStillReleased)
{
    for (const char *failing : {"DBSync", "Ex_F_OrdemCompra", "LibExit"}) {
        SCOPED_TRACE(failing);
        QFile::remove(journalPath_);
        reports_.clear();
        qputenv("KORVA_FAKE_FAIL", failing);
        EXPECT_EQ(run(testOptions()), 1);
        EXPECT_EQ(reports_, QStringList{QString::fromLatin1(failing) + " falhou de propósito"});
        const QStringList lines = journal();
        EXPECT_TRUE(lines.contains("LibExit"));
        EXPECT_EQ(lines.last(), "unload");
    }
}

TEST_F(HostRun, MissingModuleOrDatabaseIsReported)
{
    HostOptions options = testOptions();
    options.modulePath = dir_.filePath("libnada.so");
    EXPECT_EQ(run(options), 1);
    ASSERT_EQ(reports_.size(), 1);
    EXPECT_TRUE(reports_[0].startsWith("cannot load the module: ")) << reports_[0].toStdString();

    reports_.clear();
    options = testOptions();
    options.user = QStringLiteral("comprador");   // has no password in the test cluster
    EXPECT_EQ(run(options), 1);
    ASSERT_EQ(reports_.size(), 1);
    EXPECT_TRUE(reports_[0].startsWith("Não foi possível conectar ao banco de dados:\n"));
    EXPECT_TRUE(journal().isEmpty());
}

TEST(ModuleLoader, RefusesALibraryWithoutTheExports)
{
    korva::host::ModuleLoader loader;
    // The C library is loaded in every process and exports none of the three names.
    EXPECT_THROW(loader.load(QStringLiteral("libc.so.6")), korva::host::ModuleError);
    EXPECT_FALSE(loader.isLoaded());
    EXPECT_THROW(loader.libExit(), korva::host::ModuleError);
}

QWidget *visibleWindowTitled(const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == title)
            return w;
    }
    return nullptr;
}

const QString TituloRegistro = QStringLiteral("Ordens de Compra de Matéria Prima");

// The built module, loaded from its shared library and called as the host calls it.
TEST(BuiltModule, LoadsAndRunsItsThreeExports)
{
    auto host = TestDatabase::instance().connect();
    exec(host.get(), "INSERT INTO korva.korva_session (name, c_value, n_value) VALUES "
                     "('*BDE*LANGUAGE', '3', 1), ('*BDE*DEFAULT COMPANY', '1', 2)");
    korva::host::ModuleLoader module;
    module.load(QStringLiteral(KORVA_MODULE));
    ASSERT_TRUE(module.isLoaded());
    module.dbSync(host.get());
    EXPECT_EQ(scalar(host.get(), "SELECT count(*) FROM korva.korva_session"), "0");

    module.exFOrdemCompra(false);
    QPointer<QWidget> registro = visibleWindowTitled(TituloRegistro);
    ASSERT_FALSE(registro.isNull());
    registro->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(registro.isNull());     // closing hides it
    EXPECT_FALSE(registro->isVisible());

    module.libExit();
    module.unload();
    EXPECT_TRUE(registro.isNull());      // gone with the module
    EXPECT_EQ(PQstatus(host.get()), CONNECTION_OK);
    EXPECT_EQ(scalar(host.get(), "SELECT 1"), "1");
}

TEST(BuiltModule, ErrorOfAnExportReachesTheHostAsAnException)
{
    // A session without the suite's tables: the module cannot read its parameters.
    const auto &cluster = TestDatabase::instance().cluster();
    korva::test::Connection other(PQconnectdb(cluster.conninfo("postgres").c_str()));
    korva::host::ModuleLoader module;
    module.load(QStringLiteral(KORVA_MODULE));
    try {
        module.dbSync(other.get());
        ADD_FAILURE() << "no error";
    } catch (const std::exception &e) {
        EXPECT_NE(std::string(e.what()).find("korva_session"), std::string::npos) << e.what();
    }
    module.libExit();
    module.unload();
}

TEST_F(HostRun, OpensTheBuiltModulesRegisterUntilItsUserClosesIt)
{
    HostOptions options = testOptions();
    options.modulePath = QStringLiteral(KORVA_MODULE);
    bool sawRegister = false;
    // The register's show reads the database and lets pending events run meanwhile: it is
    // looked for until it is up (or for at most ten seconds).
    QTimer poll;
    int tries = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *w = visibleWindowTitled(TituloRegistro);
        if (w || ++tries > 200) {
            poll.stop();
            sawRegister = w != nullptr;
            for (QWidget *open : QApplication::topLevelWidgets()) {
                if (open->isVisible())
                    open->close();
            }
        }
    });
    poll.start(50);
    EXPECT_EQ(run(options), 0);
    EXPECT_TRUE(reports_.isEmpty()) << reports_.join('\n').toStdString();
    EXPECT_TRUE(sawRegister);
    EXPECT_EQ(visibleWindowTitled(TituloRegistro), nullptr);

    // Modally: the server's clock and this machine's agree, so the register opens and the
    // host goes on once it is closed.
    options.modal = true;
    sawRegister = false;
    // The server's session runs in this machine's time zone, as the host's would.
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    qputenv("PGTZ", zone);
    // Whatever is open goes, so a refusal box could never keep the test waiting.
    tries = 0;
    poll.start(50);
    EXPECT_EQ(run(options), 0);
    qunsetenv("PGTZ");
    EXPECT_TRUE(reports_.isEmpty()) << reports_.join('\n').toStdString();
    EXPECT_TRUE(sawRegister);
}

} // namespace
