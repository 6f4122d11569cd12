// The error window: the user text from the database, the technical text and its copy, the
// accounting-inconsistency list, and the raw message when the window cannot do better.
#include "bases_fixture.h"

#include "modulo.h"
#include "U_Erro.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "user_error.h"

#include "platform/db/database_error.h"
#include "platform/db/query.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "support/modal_script.h"
#include "platform/ui/silent_abort.h"
#include "platform/ui/translation_dispatcher.h"

#include <QScopeGuard>
#include <QTest>

#include <functional>

using korva::Form;
namespace ModalResult = korva::ModalResult;

namespace {

// Each test starts with F_Erro already created and set as the application's exception handler, so
// an error can be sent in two ways: by calling Translate directly, or through guard or
// handleException. The script answers the modal windows, and every expectation has to be
// registered before the call that opens the window.
class ErroTest : public BasesTest
{
protected:
    void SetUp() override
    {
        BasesTest::SetUp();
        korva::createForm(F_Erro, static_cast<QObject *>(app.get()));
        // The handler reads the global F_Erro when an error arrives instead of capturing the
        // window, so the global must point to a live window for as long as errors can come in.
        app->setExceptionHandler(
            [](QObject *sender, const std::exception &error) { F_Erro->Translate(sender, error); });
        // Without this, CREATE TABLE IF NOT EXISTS sends a notice each time the table is already
        // there.
        exec("SET client_min_messages = warning");
        exec("CREATE TABLE IF NOT EXISTS korva.teste_erro (id integer PRIMARY KEY)");
        exec("CREATE TABLE IF NOT EXISTS korva.teste_erro_filho (id integer REFERENCES"
             " korva.teste_erro)");
        // The child table is emptied first, because its foreign key would refuse the delete of a
        // parent row that is still referenced.
        exec("DELETE FROM korva.teste_erro_filho; DELETE FROM korva.teste_erro");
        script = std::make_unique<korva::test::ModalScript>();
    }
    // The script goes before the base tears down what it works on. The window has the application
    // as its owner, so only the global is cleared here, which keeps the next test from seeing the
    // old pointer.
    void TearDown() override
    {
        script.reset();
        BasesTest::TearDown();
        F_Erro = nullptr;
    }

    // The error window shows `texto` and the user closes it with OK.
    void esperaErro(const QString &texto, const QString &tecnica = {})
    {
        // The lambda copies both texts because it runs later, when the window opens and this
        // method has already returned.
        script->expect("F_Erro", [=](Form &f) {
            auto &w = static_cast<TF_Erro &>(f);
            EXPECT_EQ(w.Memo1->toPlainText(), texto);
            // The default argument is a null string and skips this check; an empty but non-null
            // string would still be compared.
            if (!tecnica.isNull()) {
                EXPECT_EQ(w.sMensagemTecnica, tecnica);
            }
            korva::userClick(w.SpeedButton1);
        });
    }

    // Provokes a real primary key violation and returns a copy of the server's error. It needs a
    // table without id 1: the first insert stands outside the try, so its own failure would leave
    // the method as an exception.
    korva::DatabaseError erroDuplicado()
    {
        database().execute("INSERT INTO korva.teste_erro VALUES (1)");
        try {
            database().execute("INSERT INTO korva.teste_erro VALUES (1)");
        } catch (const korva::DatabaseError &e) {
            return e;
        }
        throw std::logic_error("no duplicate-key error");
    }

    std::unique_ptr<korva::test::ModalScript> script;
};

} // namespace

TEST_F(ErroTest, DatabaseErrorShowsThePackagesTextAndCopiesBothMessages)
{
    const korva::DatabaseError erro = erroDuplicado();
    script->expect("F_Erro", [&](Form &f) {
        auto &w = static_cast<TF_Erro &>(f);
        EXPECT_EQ(w.caption(), "Mensagem");
        EXPECT_EQ(w.Memo1->toPlainText(),
                  "Registro já cadastrado! Não é permitido gravar registros em duplicidade.");
        EXPECT_TRUE(w.Memo1->isReadOnly());
        korva::click(w.Copiarinformaestcnicas1);
        QTest::keyClick(w.Memo1, Qt::Key_Return); // Fechar1
    });
    // Through the event loop's guard, as an error of a button handler reaches it.
    auto *botao = new QObject(F_Erro);
    // Throws the error captured above, so the texts compared after the window closes belong to the
    // same error the window showed.
    korva::events(botao).onClick = [&](QObject *) { throw erro; };
    korva::Application::guard(botao, [&] { korva::click(botao); });
    // The two sections are separated by CR LF, while the server's message and its detail are
    // joined by a bare line feed and the label DETAIL with two blanks.
    EXPECT_EQ(dialogs->clipboardText(),
              "****** Mensagem Exibida ******\r\n"
              "Registro já cadastrado! Não é permitido gravar registros em duplicidade.\r\n"
              "\r\n"
              "****** Mensagem Técnica ******\r\n"
                  + erro.message() + "\nDETAIL:  " + erro.detail());
    EXPECT_TRUE(erro.message().startsWith("duplicate key value"));
    EXPECT_FALSE(erro.detail().isEmpty());
}

TEST_F(ErroTest, DeletingAReferencedRowShowsTheDependentRowsText)
{
    database().execute("INSERT INTO korva.teste_erro VALUES (5)");
    database().execute("INSERT INTO korva.teste_erro_filho VALUES (5)");
    try {
        database().execute("DELETE FROM korva.teste_erro WHERE id = 5");
        FAIL() << "the delete went through";
    } catch (const korva::DatabaseError &e) {
        // The expected technical text is made from the caught error, so the expectation can only
        // be registered here, just before Translate opens the window.
        esperaErro("Registro não pode ser excluído, pois possui registros dependentes!",
                   e.message() + "\nDETAIL:  " + e.detail());
        F_Erro->Translate(nullptr, e);
    }
}

TEST_F(ErroTest, UserErrorShowsItsTextWithItsTechnicalTextAndASilentAbortNothing)
{
    esperaErro("Sequence SQ_X não existe!", "relation \"sq_x\" does not exist");
    F_Erro->Translate(nullptr, korva::UserError("Sequence SQ_X não existe!",
                                                "relation \"sq_x\" does not exist"));
    // An exception that carries no separate technical text shows its message and uses the same
    // words as the technical text.
    esperaErro("Falha comum", "Falha comum");
    F_Erro->Translate(nullptr, std::runtime_error("Falha comum"));
    // No window for a silent abort.
    F_Erro->Translate(nullptr, korva::SilentAbort());
    app->handleException(nullptr, korva::SilentAbort());
    // Zero pending means that both expected windows did open; the silent aborts had no expectation
    // registered for them.
    EXPECT_EQ(script->pendingCount(), 0);
}

// A row another session holds past the session's lock_timeout, and a deadlock the server broke
// by undoing this session's statement: the buyer reads that another user is changing the order,
// in the window's language, never the server's text, which stays the technical one.
TEST_F(ErroTest, ALockTimeOutOrADeadlockTellsTheUserAnotherUserIsChangingTheOrder)
{
    exec("INSERT INTO korva.teste_erro VALUES (1), (2)");
    auto outro = korva::test::TestDatabase::instance().connect();
    // Returns the error by value, so it outlives the catch block and can be shown later in each
    // language. A statement that succeeds ends in the logic_error instead.
    auto capturaErro = [&](const std::function<void()> &f) {
        try {
            f();
        } catch (const korva::DatabaseError &e) {
            return e;
        }
        throw std::logic_error("no error");
    };
    // The other session holds row 1; this one gives up after 100 ms.
    korva::test::exec(outro.get(), "BEGIN; SELECT 1 FROM korva.teste_erro WHERE id = 1 FOR UPDATE");
    const korva::DatabaseError tempo = capturaErro([&] {
        database().execute("SET lock_timeout = 100");
        database().execute("SELECT 1 FROM korva.teste_erro WHERE id = 1 FOR UPDATE");
    });
    korva::test::exec(outro.get(), "ROLLBACK");
    // Zero turns the timeout off. Left at 100 ms, it would end the wait below with the lock
    // timeout error before the server looked for a deadlock.
    database().execute("SET lock_timeout = 0");
    // Each session holds one row and waits for the other's; the other session waits longer
    // before it looks for a deadlock, so this one is the statement the server undoes.
    database().startTransaction();
    database().execute("SELECT 1 FROM korva.teste_erro WHERE id = 1 FOR UPDATE");
    korva::test::exec(outro.get(), "SET deadlock_timeout = '10s'; BEGIN;"
                                   "SELECT 1 FROM korva.teste_erro WHERE id = 2 FOR UPDATE");
    // Sent without waiting for the answer: this statement blocks on row 1, and the same thread
    // still has to issue the statement that closes the cycle.
    PQsendQuery(outro.get(), "SELECT 1 FROM korva.teste_erro WHERE id = 1 FOR UPDATE");
    const korva::DatabaseError impasse = capturaErro(
        [&] { database().execute("SELECT 1 FROM korva.teste_erro WHERE id = 2 FOR UPDATE"); });
    // After the deadlock the server accepts no further statement in this transaction until it is
    // rolled back.
    database().rollback();
    // libpq takes a new command on a connection only after PQgetResult has returned null, so the
    // results are drained before the ROLLBACK.
    while (PGresult *r = PQgetResult(outro.get()))
        PQclear(r);
    korva::test::exec(outro.get(), "ROLLBACK");
    // PostgreSQL reports a lock that was not obtained in time as 55P03 and a detected deadlock as
    // 40P01.
    EXPECT_EQ(tempo.sqlState(), "55P03");
    EXPECT_EQ(impasse.sqlState(), "40P01");

    const struct
    {
        int idioma;
        QString texto;
    } idiomas[] = {
        {1, "A ordem de compra está sendo alterada por outro usuário. Tente novamente."},
        {3, "The order is being changed by another user. Try again."},
    };
    // Puts language 1 back even if the test leaves early.
    auto restaura = qScopeGuard([&] { app->translations().setActiveLanguage(1); });
    for (const auto &i : idiomas) {
        app->translations().setActiveLanguage(i.idioma);
        // Two languages with two errors each open four windows; both errors must give the same
        // user text, while the technical text stays that of the error itself.
        for (const korva::DatabaseError &e : {tempo, impasse}) {
            esperaErro(i.texto, MensagemExcecao(e));
            F_Erro->Translate(nullptr, e);
        }
    }
    EXPECT_EQ(script->pendingCount(), 0);
}

// A message containing CTB_ONLINE opens the inconsistency window instead of F_Erro when rows are
// stored. Once it is closed, the global pointer is null and the stored rows are gone.
TEST_F(ErroTest, AccountingErrorListsTheStoredInconsistenciesAndEmptiesTheList)
{
    exec("CALL pkg_inconsistencia_contabil.registra_inconsistencia(1, '2026-12-01', 'K1', 'NF',"
         " '123', 'Conta contábil não informada')");
    exec("CALL pkg_inconsistencia_contabil.registra_inconsistencia(1, '2026-12-02', 'K2', 'NF',"
         " '124', 'Centro de custo inválido')");
    script->expect("F_ProcessarContabilizacaoInconsistencia", [](Form &f) {
        auto &w = static_cast<TF_ProcessarContabilizacaoInconsistencia &>(f);
        EXPECT_EQ(w.caption(), "Inconsistências Contábeis");
        EXPECT_EQ(w.cxGrid1->rowCount(), 2);
        // Rows and columns count from zero and the columns follow the procedure's arguments:
        // column 2 is the third argument, K1, and column 5 is the sixth, the text of the
        // inconsistency.
        EXPECT_EQ(w.cxGrid1->cellText(0, 2), "K1");
        EXPECT_EQ(w.cxGrid1->cellText(1, 5), "Centro de custo inválido");
        EXPECT_EQ(w.cxGrid1->columnCaption(3), "Espécie");
        EXPECT_EQ(w.cxGrid1->footerText(0), "Total:2");
        EXPECT_EQ(w.sEmpresaContabil, "<Todas>");
        EXPECT_TRUE(w.sPeriodoContabil.contains(" a "));
        korva::userClick(w.B_Sair);
    });
    F_Erro->Translate(nullptr, korva::DatabaseError("Erro na contabilização CTB_ONLINE: lote 7"));
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fis.inconsistencia_contabilizacao"), "0");
    // This table is checked only for the rows under the current session's key.
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fis.inconsistencia_contabilizacao_dados"
                     " WHERE session_key = korva.session_key()"),
              "0");
}

// The same kind of message as in the test above, but with no rows stored, so it falls back to
// F_Erro with the message unchanged.
TEST_F(ErroTest, AccountingErrorWithoutStoredInconsistenciesShowsTheMessage)
{
    esperaErro("Erro na contabilização CTB_ONLINE: lote 8");
    F_Erro->Translate(nullptr, korva::DatabaseError("Erro na contabilização CTB_ONLINE: lote 8"));
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
}

TEST_F(ErroTest, FailureInsideTheHandlerShowsTheRawMessage)
{
    // The connection is gone: no user text from the database, the raw message instead.
    database().detach();
    esperaErro("ERRO ORA-00001 bruto");
    F_Erro->Translate(nullptr, std::runtime_error("ERRO ORA-00001 bruto"));
    esperaErro("Falha CTB_ONLINE sem banco");
    // This text would normally lead to the inconsistency list, which needs the database; without a
    // connection it also ends as the raw message.
    app->handleException(nullptr, std::runtime_error("Falha CTB_ONLINE sem banco"));
    database().attach(conn.get());

    // An error while the window is showing: a plain error box with the message.
    dialogs->expectMessage(korva::MessageKind::Error, "Segundo erro");
    // The second Translate runs while the first window is still modal, so its error goes to the
    // plain box expected above and not to another F_Erro.
    script->expect("F_Erro", [](Form &f) {
        F_Erro->Translate(nullptr, std::runtime_error("Segundo erro"));
        korva::userClick(static_cast<TF_Erro &>(f).SpeedButton1);
    });
    F_Erro->Translate(nullptr, std::runtime_error("Primeiro erro"));
}

// Uses no fixture, because the module creates its own application and error window. The order
// matters: initialise, connect through DBSync, handle an error, then LibExit and FinalizaModulo.
TEST(ErroModulo, DBSyncMakesTheErrorWindowTheExceptionHandlerUntilLibExit)
{
    InicializaModulo();
    ASSERT_NE(F_Erro, nullptr);
    EXPECT_EQ(F_Erro->owner(), AplicacaoModulo());
    auto host = korva::test::TestDatabase::instance().connect();
    DBSync(nullptr, host.get(), nullptr);
    {
        // The inner scope ends the script before LibExit takes the window away.
        korva::test::ModalScript script;
        script.expect("F_Erro", [](Form &f) {
            auto &w = static_cast<TF_Erro &>(f);
            EXPECT_EQ(w.Memo1->toPlainText(),
                      "Campo obrigatório não informado: NOME.");
            korva::userClick(w.SpeedButton1);
        });
        // The column name is taken out of the server's message and shown in capitals: "nome"
        // becomes NOME.
        AplicacaoModulo()->handleException(
            nullptr, korva::DatabaseError("null value in column \"nome\" of relation \"x\" "
                                          "violates not-null constraint"));
    }
    LibExit();
    EXPECT_EQ(F_Erro, nullptr);
    FinalizaModulo();
}
