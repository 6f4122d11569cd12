// The audit log: written only with the configuration switch at 0, for users other than the
// owner account, once a register window was created; a failing insert is silent.
#include "bases_fixture.h"

#include "log_auditoria.h"

#include "platform/db/database.h"
#include "platform/db/database_error.h"

using korva::test::TestDatabase;

namespace {

// The fixture prepares what GravaLogAuditoria looks at, the configuration row and the
// AuditoriaHabilitada flag, and each test then calls it from the session and checks what reached
// korva.log_korva. Counts and texts are read through a second connection, outra, so a row shows up
// only once it has been committed. Tests may change the session's user; TearDown resets that
// before it clears the configuration.
class LogTest : public BasesTest
{
protected:
    void SetUp() override
    {
        BasesTest::SetUp();
        exec("DELETE FROM korva.log_korva");
        outra = TestDatabase::instance().connect();
        // On by default, so a test only has to choose the configuration value. TearDown sets it to
        // false again, so no test leaves it on for the next one.
        AuditoriaHabilitada = true;
    }
    void TearDown() override
    {
        // Comes before the DELETE: a test that ended early may have left the session running as
        // another user, with that user's rights.
        exec("RESET SESSION AUTHORIZATION");
        exec("DELETE FROM korva.config_korva");
        AuditoriaHabilitada = false;
        BasesTest::TearDown();
    }
    // The text goes into the statement as it is, so "0" becomes a number and "NULL" an SQL NULL,
    // while "sem linha" leaves the table empty. The DELETE first lets a loop call this repeatedly
    // with the same id 1.
    void configura(const std::string &valor)
    {
        exec("DELETE FROM korva.config_korva");
        if (valor != "sem linha")
            exec("INSERT INTO korva.config_korva (id, ativa_log_auditoria) VALUES (1, " + valor
                 + ")");
    }
    std::string linhas()
    {
        return korva::test::scalar(outra.get(), "SELECT count(*) FROM korva.log_korva");
    }
    korva::test::Connection outra;
};

} // namespace

TEST_F(LogTest, OneCommittedRowWithTheCallersTextsTheUserAndTheServerTime)
{
    configura("0");
    GravaLogAuditoria("Alterou a ordem 12", "update", "F_OrdemCompra");
    // All columns are compared as one string, and a NULL in one of them would make the whole
    // string NULL. The time is reduced to "true" when it lies within 60 seconds of the server's
    // local time.
    EXPECT_EQ(korva::test::scalar(outra.get(),
                                  "SELECT usuario || '|' || form || '|' || action || '|' ||"
                                  " observacao || '|' || (abs(extract(epoch FROM"
                                  " (LOCALTIMESTAMP(0) - data))) < 60)"
                                  " FROM korva.log_korva"),
              "POSTGRES|F_OrdemCompra|update|Alterou a ordem 12|true");
}

TEST_F(LogTest, NothingIsWrittenWhenAConditionFails)
{
    struct Caso
    {
        const char *nome;
        std::string configuracao;
        bool habilitada;
        std::string papel;
    };
    // Each case breaks one condition and keeps the others met. An empty papel keeps the session's
    // own user.
    const Caso casos[] = {
        {"switch 1", "1", true, ""},
        {"switch NULL", "NULL", true, ""},
        {"no configuration row", "sem linha", true, ""},
        {"no register window yet", "0", false, ""},
        {"owner account", "0", true, "korva"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        configura(caso.configuracao);
        AuditoriaHabilitada = caso.habilitada;
        if (!caso.papel.empty())
            exec("SET SESSION AUTHORIZATION " + caso.papel);
        GravaLogAuditoria("texto", "update", "F_Teste");
        // Has to run in every round, or configura would write the next case's row as korva.
        exec("RESET SESSION AUTHORIZATION");
        EXPECT_EQ(linhas(), "0");
    }
    // An application user is logged.
    configura("0");
    AuditoriaHabilitada = true;
    exec("SET SESSION AUTHORIZATION comprador");
    GravaLogAuditoria("texto", "insert", "F_Teste");
    exec("RESET SESSION AUTHORIZATION");
    EXPECT_EQ(korva::test::scalar(outra.get(), "SELECT usuario FROM korva.log_korva"),
              "COMPRADOR");
}

TEST_F(LogTest, FailingInsertIsSilentAndTheSessionsPendingWorkIsCommitted)
{
    configura("0");
    exec("CREATE TABLE IF NOT EXISTS korva.teste_log (id integer)");
    exec("DELETE FROM korva.teste_log");
    // Row 7 is still pending when the log call comes. That outra counts it afterwards proves the
    // commit, although the log insert failed.
    database().startTransaction();
    database().execute("INSERT INTO korva.teste_log VALUES (7)");
    GravaLogAuditoria("texto", QString(40, 'x'), "F_Teste"); // action longer than its column
    EXPECT_EQ(linhas(), "0");
    EXPECT_FALSE(database().inTransaction());
    EXPECT_EQ(korva::test::scalar(outra.get(), "SELECT count(*) FROM korva.teste_log"), "1");
}

TEST_F(LogTest, ARefusedCommitOfTheSessionsPendingWorkIsRaised)
{
    configura("0");
    // The deferred constraint lets the second 1 pass at its INSERT, so the error arises inside
    // GravaLogAuditoria and not in execute.
    exec("CREATE TABLE IF NOT EXISTS korva.teste_log_unico (codigo integer "
         "UNIQUE DEFERRABLE INITIALLY DEFERRED)");
    exec("DELETE FROM korva.teste_log_unico");
    exec("INSERT INTO korva.teste_log_unico VALUES (1)");
    database().startTransaction();
    database().execute("INSERT INTO korva.teste_log_unico VALUES (1)"); // fails at COMMIT
    try {
        GravaLogAuditoria("texto", "insert", "F_Teste");
        FAIL() << "the refused commit should be raised";
    } catch (const korva::DatabaseError &e) {
        // 23505 is PostgreSQL's code for a unique violation.
        EXPECT_EQ(e.sqlState(), QStringLiteral("23505"));
    }
    EXPECT_FALSE(database().inTransaction());
    EXPECT_EQ(linhas(), "0"); // the log row went with the refused transaction
    EXPECT_EQ(korva::test::scalar(outra.get(), "SELECT count(*) FROM korva.teste_log_unico"),
              "1");
    exec("DROP TABLE korva.teste_log_unico");
}
