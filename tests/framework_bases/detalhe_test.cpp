// The record window base on a real table with an update object: new row, change, consult,
// delete, the save transaction, the read-only view and its restore, the close question in the
// user's language, ordering by a column title and the focused edit's exit handler.
#include "bases_fixture.h"
#include "exemplos.h"

#include "user_error.h"

#include "platform/db/database_error.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "support/modal_script.h"
#include "platform/ui/translation_dispatcher.h"

#include <QTest>

using korva::Form;
using korva::MessageKind;
namespace ModalResult = korva::ModalResult;
using korva::test::TestDatabase;

namespace {

// The caller's query: cached updates written through an update object.
struct Chamador
{
    korva::Query q;
    korva::UpdateSql upd;

    Chamador()
    {
        q.setName("Q_Registro");
        q.setDatabaseName("Data_Base");
        // Ordering by id makes Ana (id 1) the first row after an open and Bia (id 2) the last,
        // which the tests rely on when they open the window without moving first. The marker lines
        // and the ORDER BY line under them are the part that CliqueTitulo rewrites.
        q.sql().setLines({"select * from (select id, nome, valor from korva.teste_registro) t",
                          "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"id\""});
        // id is missing from the set list, so an edit cannot move a row to another key.
        upd.modifySql().setLines({"update korva.teste_registro set nome = :nome, valor = :valor",
                                  " where id = :OLD_id"});
        upd.insertSql().setLines({"insert into korva.teste_registro (id, nome, valor)",
                                  " values (:id, :nome, :valor)"});
        upd.deleteSql().setLines({"delete from korva.teste_registro where id = :OLD_id"});
        q.setUpdateObject(&upd);
        // With cached updates a post stays in the query until it is applied. That is why the tests
        // look at the stored row and at updatesPending separately.
        q.setCachedUpdates(true);
        q.open();
    }
};

// The cast is unchecked: use it on a form that a script step expected under the name
// F_ExemploDetalhe.
TF_ExemploDetalhe &janela(Form &f)
{
    return static_cast<TF_ExemploDetalhe &>(f);
}

// What the user does: focus the edit and type; the text reaches the field when it is left.
void digita(TF_ExemploDetalhe &w, QLineEdit *edit, const QString &texto)
{
    // Moving the focus also leaves the previous edit, so its text reaches its field. The text
    // typed by the last call is still in the edit alone when the step goes on to click a button.
    w.setActiveControl(edit);
    // The typed text must replace the old value: without the selection, "Zeca" typed into an edit
    // showing "Ana" would be mixed with it.
    edit->selectAll();
    QTest::keyClicks(edit, texto);
}

// Each test gets two stored rows, an open caller query and a window linked to it. A test queues
// script steps first and then calls the window method under test; the call is modal, so the steps
// act as the user while it is still running, and the checks after it see the window closed.
class DetalheTest : public BasesTest
{
protected:
    void SetUp() override
    {
        BasesTest::SetUp();
        // CREATE TABLE IF NOT EXISTS sends a notice when the table is already there, which is the
        // normal case after the first test.
        exec("SET client_min_messages = warning");
        // The check on nome gives the tests an error that is raised by the server and not by the
        // window. The scale of valor is why a typed 30 is read back as "30.00".
        exec("CREATE TABLE IF NOT EXISTS korva.teste_registro (id integer PRIMARY KEY,"
             " nome varchar(30) CHECK (nome NOT LIKE 'Recusado%'), valor numeric(10,2))");
        // The reference without a cascade makes the server refuse to delete a registro row that a
        // child row still points to.
        exec("CREATE TABLE IF NOT EXISTS korva.teste_filho (id integer PRIMARY KEY,"
             " registro integer REFERENCES korva.teste_registro)");
        exec("GRANT SELECT, INSERT, UPDATE, DELETE ON korva.teste_registro, korva.teste_filho"
             " TO korva_usuario");
        // The tables outlive a test, so the rows are cleared here. The child rows go first because
        // of their foreign key, and the rights go too, or a restriction set by one test would
        // apply in the next.
        exec("DELETE FROM korva.teste_filho; DELETE FROM korva.teste_registro;"
             " DELETE FROM korva.direito_usuario");
        exec("INSERT INTO korva.teste_registro VALUES (1, 'Ana', 10), (2, 'Bia', 20)");
        outra = TestDatabase::instance().connect();
        chamador = std::make_unique<Chamador>();
        script = std::make_unique<korva::test::ModalScript>();
        w = korva::createForm(F_ExemploDetalhe, static_cast<QObject *>(app.get()));
        w->liga(chamador->q);
    }

    void TearDown() override
    {
        // A test may have switched the session to comprador; the clean-up that follows must run as
        // the original user again.
        exec("RESET SESSION AUTHORIZATION");
        script.reset();
        // The caller's query is released before the base class takes down what it set up, so the
        // query is not left without its database.
        chamador.reset();
        BasesTest::TearDown();
    }

    // The committed state, as another session sees it.
    std::string armazenado(const std::string &sql) { return korva::test::scalar(outra.get(), sql); }

    // The argument is SQL text for the three flags in column order, where 1 forbids: "0, 1, 0"
    // takes away the update right alone.
    void comoComprador(const std::string &direitos)
    {
        exec("INSERT INTO korva.direito_usuario (usuario, no_insert, no_update, no_delete)"
             " VALUES ('COMPRADOR', " + direitos + ")");
        // The switch comes after the insert, which still needs the rights of the original user.
        exec("SET SESSION AUTHORIZATION comprador");
    }

    // A second session sees nothing that the first has not committed, so a save left in an open
    // transaction shows up as missing.
    korva::test::Connection outra;
    std::unique_ptr<Chamador> chamador;
    // Not deleted here: the window is created with app as its owner.
    TF_ExemploDetalhe *w = nullptr;
    std::unique_ptr<korva::test::ModalScript> script;
};

} // namespace

TEST_F(DetalheTest, NewRowIsSavedAndTheWindowClosesWithoutAQuestion)
{
    script->expect("F_ExemploDetalhe", [](Form &f) {
        auto &w = janela(f);
        EXPECT_EQ(w.activeControl(), w.E_Nome); // FirstTabField
        EXPECT_EQ(w.MainTable->state(), korva::DataSetState::Insert);
        digita(w, w.E_Nome, "Caio");
        digita(w, w.E_Valor, "30");
        // E_Valor still has the focus, so "30" is not yet in its field. The save has to take it
        // over first, which the stored "Caio/30.00" confirms.
        korva::userClick(w.B_Grava);
    });
    w->NovoRegistro(chamador->q);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // The test types no id. The filter expects the key given to a new row to lie above 1000, well
    // apart from the fixture's 1 and 2.
    EXPECT_EQ(armazenado("SELECT nome || '/' || valor FROM korva.teste_registro WHERE id > 1000"),
              "Caio/30.00");
    // The caller's own query must end on the new row with nothing left to apply, not merely have
    // the row in the table.
    EXPECT_EQ(chamador->q.state(), korva::DataSetState::Browse);
    EXPECT_FALSE(chamador->q.updatesPending());
    EXPECT_EQ(chamador->q.fieldByName("nome")->asString(), "Caio");
    EXPECT_FALSE(database().inTransaction());
    EXPECT_EQ(w->shows, 1);
}

TEST_F(DetalheTest, FailedSaveRollsBackAndKeepsTheRowInEditWithTheTypedValues)
{
    struct Caso
    {
        const char *nome;
        const char *valor;
        QString erro;
    };
    // The two rows fail at different stages, the first before a statement is sent and the second
    // inside the transaction, yet the window must be left in the same condition.
    const Caso casos[] = {
        {"Ana Maria", "-5", "O valor não pode ser negativo."},              // before-post
        {"Recusado pelo banco", "5", "violates check constraint"},          // the update
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.valor);
        // The checks count exactly one error, so the one from the previous case has to go.
        errors.clear();
        chamador->q.first();
        // Capturing by reference is fine because the step runs inside the AlteraRegistro call
        // below, while caso is still alive.
        script->expect("F_ExemploDetalhe", [&](Form &f) {
            auto &w = janela(f);
            digita(w, w.E_Nome, caso.nome);
            digita(w, w.E_Valor, caso.valor);
            korva::userClick(w.B_Grava);
            // Asserted, not just expected: on an empty list, first() in the next line would not be
            // valid.
            ASSERT_EQ(errors.size(), 1);
            EXPECT_TRUE(errors.first().contains(caso.erro)) << errors.first().toStdString();
            EXPECT_TRUE(w.isVisible());
            EXPECT_FALSE(database().inTransaction());
            // Staying in Edit is what lets the user correct the values in place and save again, as
            // the lines below do.
            EXPECT_EQ(w.MainTable->state(), korva::DataSetState::Edit);
            EXPECT_EQ(w.MainTable->fieldByName("nome")->asString(), caso.nome);
            EXPECT_EQ(w.MainTable->fieldByName("valor")->asString(),
                      QString(caso.valor).replace('.', ','));
            // Corrected, it saves.
            digita(w, w.E_Nome, "Ana Maria");
            digita(w, w.E_Valor, "15");
            korva::userClick(w.B_Grava);
        });
        w->AlteraRegistro(chamador->q);
        // Still one: the corrected save added no second error.
        EXPECT_EQ(errors.size(), 1);
        EXPECT_EQ(armazenado("SELECT nome || '/' || valor FROM korva.teste_registro WHERE id = 1"),
                  "Ana Maria/15.00");
        // Puts the stored row back for the next case. The query must then be reopened, because it
        // still holds the values saved from the window.
        exec("UPDATE korva.teste_registro SET nome = 'Ana', valor = 10 WHERE id = 1");
        chamador->q.close();
        chamador->q.open();
    }
}

TEST_F(DetalheTest, ASaveWhoseCommitIsRefusedStoresTheRowOnTheNextSave)
{
    // A check the server makes only at COMMIT.
    exec("CREATE OR REPLACE FUNCTION korva.teste_recusa_adiado() RETURNS trigger LANGUAGE plpgsql"
         " AS $$ BEGIN IF NEW.nome LIKE 'Adiado%' THEN RAISE EXCEPTION 'Nome recusado no commit';"
         " END IF; RETURN NEW; END $$");
    // The table outlives the test, so an interrupted run may have left the trigger behind, and
    // creating it again would fail.
    exec("DROP TRIGGER IF EXISTS teste_adiado ON korva.teste_registro");
    // INITIALLY DEFERRED holds the check back until COMMIT: the insert itself succeeds, and the
    // error arrives when the row has already been written inside the transaction. A save that
    // marked the row as stored at that point would lose it.
    exec("CREATE CONSTRAINT TRIGGER teste_adiado AFTER INSERT ON korva.teste_registro"
         " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION"
         " korva.teste_recusa_adiado()");
    script->expect("F_ExemploDetalhe", [&](Form &f) {
        auto &w = janela(f);
        digita(w, w.E_Nome, "Adiado");
        digita(w, w.E_Valor, "30");
        korva::userClick(w.B_Grava);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors.first(), "Nome recusado no commit");
        EXPECT_FALSE(database().inTransaction());
        // The new row comes back in Edit and not in Insert, but the server has no such row after
        // the rollback. The next save must therefore still send an insert; an update would match
        // nothing.
        EXPECT_EQ(w.MainTable->state(), korva::DataSetState::Edit);
        // valor is not typed again: the 30 must survive the failed save, as the final "Caio/30.00"
        // checks.
        digita(w, w.E_Nome, "Caio");
        korva::userClick(w.B_Grava);
    });
    w->NovoRegistro(chamador->q);
    // Removed at once, since the table is shared with the other tests.
    exec("DROP TRIGGER teste_adiado ON korva.teste_registro");
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(armazenado("SELECT nome || '/' || valor FROM korva.teste_registro WHERE id > 1000"),
              "Caio/30.00");
    EXPECT_FALSE(chamador->q.updatesPending());
}

TEST_F(DetalheTest, SaveCommitsTheCallersOpenTransaction)
{
    // The caller has work of its own in progress when the window opens. The save does not nest or
    // refuse: its commit ends this transaction, so row 50 and the changed valor become visible to
    // the other session together.
    database().startTransaction();
    database().execute("INSERT INTO korva.teste_registro VALUES (50, 'Do chamador', 1)");
    // The query was opened before row 50 was inserted, so its last row is still id 2.
    chamador->q.last(); // Bia
    script->expect("F_ExemploDetalhe", [](Form &f) {
        auto &w = janela(f);
        digita(w, w.E_Valor, "25");
        korva::userClick(w.B_Grava);
    });
    w->AlteraRegistro(chamador->q);
    EXPECT_FALSE(database().inTransaction());
    EXPECT_EQ(armazenado("SELECT nome FROM korva.teste_registro WHERE id = 50"), "Do chamador");
    EXPECT_EQ(armazenado("SELECT valor FROM korva.teste_registro WHERE id = 2"), "25.00");
}

TEST_F(DetalheTest, UserWithoutUpdateRightGetsAReadOnlyViewThatANewRowRestores)
{
    comoComprador("0, 1, 0");
    // What the read-only view must look like: saving, adding, changing and deleting are off,
    // leaving stays possible, and the show handler is detached.
    const auto bloqueado = [](TF_ExemploDetalhe &w) {
        for (QObject *c : {static_cast<QObject *>(w.B_Novo), static_cast<QObject *>(w.B_Grava),
                           static_cast<QObject *>(w.Novo1), static_cast<QObject *>(w.Grava1),
                           static_cast<QObject *>(w.Adiciona1),
                           static_cast<QObject *>(w.Modifica1), static_cast<QObject *>(w.Exclui1)})
            EXPECT_FALSE(korva::isEnabled(c)) << c->objectName().toStdString();
        EXPECT_TRUE(korva::isEnabled(w.B_Sair));
        EXPECT_TRUE(korva::isEnabled(w.Sair1));
        EXPECT_TRUE(korva::isReadOnly(w.Grade));
        EXPECT_FALSE(w.onShow);
    };
    // The same window is opened twice. If the second view saved the states again on top of the
    // first, it would record "disabled" as the state to go back to.
    for (int vez = 0; vez < 2; ++vez) {
        script->expect("F_ExemploDetalhe", [&](Form &f) {
            auto &w = janela(f);
            EXPECT_TRUE(w.NO_Update);
            // Built also when the window is not activated (the offscreen platform does not
            // activate a window shown a second time).
            EXPECT_FALSE(w.SaveObjectsNow);
            bloqueado(w);
            // The sum is 9 on both passes, so the list of saved states does not grow with a second
            // view.
            EXPECT_EQ(w.SavedObjectsCount, 1 + 2 + 5 + 1); // two buttons, five items, the grid
            digita(w, w.E_Nome, "Mudado");
            korva::userClick(w.B_Sair); // no question
        });
        w->AlteraRegistro(chamador->q);
        EXPECT_EQ(chamador->q.state(), korva::DataSetState::Browse);
    }
    // Each change runs the show handler before the view removes it again.
    EXPECT_EQ(w->shows, 2);
    EXPECT_EQ(armazenado("SELECT nome FROM korva.teste_registro WHERE id = 1"), "Ana");

    // The restriction was stored for COMPRADOR, so back as the original user the new row is
    // allowed and the window has to undo the read-only view.
    exec("RESET SESSION AUTHORIZATION");
    // The new row holds only what the window proposed: it goes without a question.
    script->expect("F_ExemploDetalhe", [](Form &f) {
        auto &w = janela(f);
        EXPECT_FALSE(w.NO_Update);
        for (QObject *c : {static_cast<QObject *>(w.B_Novo), static_cast<QObject *>(w.B_Grava),
                           static_cast<QObject *>(w.Novo1), static_cast<QObject *>(w.Exclui1)})
            EXPECT_TRUE(korva::isEnabled(c)) << c->objectName().toStdString();
        EXPECT_FALSE(korva::isReadOnly(w.Grade));
        EXPECT_TRUE(w.onShow);
        // An empty list shows that the restore has used up the saved states.
        EXPECT_EQ(w.SavedObjectsCount, 0);
        korva::userClick(w.B_Sair);
    });
    w->NovoRegistro(chamador->q);
    EXPECT_EQ(w->shows, 3);
    // The abandoned new row has also left the caller's query, which is back to Ana and Bia.
    EXPECT_EQ(chamador->q.recordCount(), 2);
}

TEST_F(DetalheTest, CloseQuestionInTheUsersLanguageWithEachAnswer)
{
    struct Caso
    {
        int idioma;
        QString pergunta;
    };
    const Caso idiomas[] = {{1, "Dados alterados. Deseja gravar o registro?"},
                            {2, "Desea gravar el registro?"}};
    for (const Caso &caso : idiomas) {
        app->translations().setActiveLanguage(caso.idioma);
        for (int resposta : {ModalResult::Yes, ModalResult::No, ModalResult::Cancel}) {
            // Language and answer share one number in the trace: language 2 appears as 20 plus the
            // value of the answer.
            SCOPED_TRACE(caso.idioma * 10 + resposta);
            // The pass answered Yes has stored "Alterado", so every pass starts by writing "Ana"
            // back and reading it again.
            exec("UPDATE korva.teste_registro SET nome = 'Ana' WHERE id = 1");
            chamador->q.close();
            chamador->q.open();
            dialogs->expectMessage(MessageKind::Confirmation, caso.pergunta, resposta);
            script->expect("F_ExemploDetalhe", [](Form &f) {
                auto &w = janela(f);
                digita(w, w.E_Nome, "Alterado");
                korva::userClick(w.B_Sair);
            });
            // The window call does not return until the window closes, so the second question and
            // the second step must be queued before it. Cancel alone would leave the window open
            // with nothing to close it.
            if (resposta == ModalResult::Cancel) {
                // The window stays open with the change; closing again, the user discards it.
                dialogs->expectMessage(MessageKind::Confirmation, caso.pergunta, ModalResult::No);
                script->expect("F_ExemploDetalhe", [](Form &f) {
                    auto &w = janela(f);
                    EXPECT_TRUE(w.isVisible());
                    EXPECT_EQ(w.MainTable->fieldByName("nome")->asString(), "Alterado");
                    korva::userClick(w.B_Sair);
                });
            }
            w->AlteraRegistro(chamador->q);
            const bool gravou = resposta == ModalResult::Yes;
            EXPECT_EQ(armazenado("SELECT nome FROM korva.teste_registro WHERE id = 1"),
                      gravou ? "Alterado" : "Ana");
            // After No the change must also be gone from the caller's query: leaving the edited
            // value in its cache would show a name that was never stored.
            EXPECT_EQ(chamador->q.fieldByName("nome")->asString(), gravou ? "Alterado" : "Ana");
            EXPECT_FALSE(chamador->q.updatesPending());
        }
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DetalheTest, CloseQuestionAnsweredYesKeepsTheWindowOpenWhenTheSaveFails)
{
    const QString pergunta = "Dados alterados. Deseja gravar o registro?";
    // Two closing attempts are queued in order. The first is answered Yes, the save is refused
    // because of the -1 and the window stays; the second is answered No, which discards the change
    // and lets it close.
    dialogs->expectMessage(MessageKind::Confirmation, pergunta, ModalResult::Yes);
    script->expect("F_ExemploDetalhe", [](Form &f) {
        auto &w = janela(f);
        digita(w, w.E_Valor, "-1");
        korva::userClick(w.B_Sair);
    });
    dialogs->expectMessage(MessageKind::Confirmation, pergunta, ModalResult::No);
    script->expect("F_ExemploDetalhe", [this](Form &f) {
        auto &w = janela(f);
        EXPECT_EQ(errors, QStringList{"O valor não pode ser negativo."});
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.MainTable->state(), korva::DataSetState::Edit);
        korva::userClick(w.B_Sair);
    });
    w->AlteraRegistro(chamador->q);
    EXPECT_EQ(armazenado("SELECT valor FROM korva.teste_registro WHERE id = 1"), "10.00");
}

TEST_F(DetalheTest, ToolBarAndMenuTextsFollowTheLanguage)
{
    struct Caso
    {
        int idioma;
        const char *novo, *sair, *adiciona, *exclui, *grava;
    };
    // Portuguese comes last, so its texts must replace ones that are already translated, not just
    // the initial captions.
    const Caso casos[] = {{2, "&Nuevo", "&Salir", "&Añade", "&Borra", "&Grava"},
                          {3, "&New", "E&xit", "&Adds", "&Delete", "&Grava"},
                          {1, "&Novo", "&Sair", "&Adiciona", "&Exclui", "&Grava"}};
    for (const Caso &caso : casos) {
        app->translations().setActiveLanguage(caso.idioma);
        EXPECT_EQ(korva::caption(w->B_Novo), caso.novo);
        EXPECT_EQ(korva::caption(w->Novo1), caso.novo);
        EXPECT_EQ(korva::caption(w->B_Sair), caso.sair);
        EXPECT_EQ(korva::caption(w->Sair1), caso.sair);
        EXPECT_EQ(korva::caption(w->Adiciona1), caso.adiciona);
        EXPECT_EQ(korva::caption(w->Exclui1), caso.exclui);
        EXPECT_EQ(korva::caption(w->B_Grava), caso.grava);
        // This caption is expected to be the same in all three languages.
        EXPECT_EQ(korva::caption(w->Modifica1), "&Modifica");
    }
    app->translations().setActiveLanguage(3);
    // These two are called without a window and must give the text of the language active at the
    // moment of the call.
    EXPECT_EQ(TF_DetailGrid5::IDS_0(), "Do you delete record?");
    EXPECT_EQ(TF_DetailGrid5::IDS_1(), "Do you save record?");
    app->translations().setActiveLanguage(1);
}

TEST_F(DetalheTest, DeleteAsksAndWritesOrRollsBackOnADatabaseError)
{
    dialogs->expectMessage(MessageKind::Confirmation, "Deseja excluir registro?", ModalResult::No);
    // While the question is on, the answer comes from the dialog, so the 0 plays no part. With the
    // question off, the third argument stands in for the answer.
    w->ExcluiRegistro(chamador->q, true, 0);
    EXPECT_EQ(armazenado("SELECT count(*) FROM korva.teste_registro"), "2");

    dialogs->expectMessage(MessageKind::Confirmation, "Deseja excluir registro?", ModalResult::Yes);
    w->ExcluiRegistro(chamador->q, true, 0);
    // string_agg lists the names that are left, so this checks both that one row went and that it
    // was Ana's.
    EXPECT_EQ(armazenado("SELECT string_agg(nome, ',') FROM korva.teste_registro"), "Bia");
    EXPECT_EQ(chamador->q.recordCount(), 1);
    EXPECT_FALSE(chamador->q.updatesPending());

    // A row still referenced: the delete fails, is rolled back and the row is back. The
    // caller's transaction stays open with its own work: it belongs to the caller.
    exec("INSERT INTO korva.teste_filho VALUES (1, 2)");
    database().startTransaction();
    // The delete of id 2 breaks the reference from the child row. The error is passed on to the
    // caller, so the method must tidy up the query before it leaves.
    EXPECT_THROW(w->ExcluiRegistro(chamador->q, false, ModalResult::Yes), korva::DatabaseError);
    EXPECT_TRUE(database().inTransaction());
    database().rollback();
    EXPECT_EQ(chamador->q.recordCount(), 1);
    EXPECT_EQ(chamador->q.fieldByName("nome")->asString(), "Bia");
    // A delete left in the cache would be sent again with the next update the caller applies.
    EXPECT_FALSE(chamador->q.updatesPending());
    EXPECT_EQ(armazenado("SELECT count(*) FROM korva.teste_registro"), "1");

    // Without the question, only the answer Yes deletes.
    exec("DELETE FROM korva.teste_filho");
    w->ExcluiRegistro(chamador->q, false, ModalResult::No);
    EXPECT_EQ(chamador->q.recordCount(), 1);
    w->ExcluiRegistro(chamador->q, false, ModalResult::Yes);
    EXPECT_EQ(armazenado("SELECT count(*) FROM korva.teste_registro"), "0");
}

TEST_F(DetalheTest, DeleteAndNewRowHonourTheRightsThemselves)
{
    comoComprador("1, 0, 1");
    // A try block instead of EXPECT_THROW, because the message is checked too. No dialog is
    // queued, as the refusal must come before the question.
    try {
        w->ExcluiRegistro(chamador->q, true, 0); // refused before the question
        ADD_FAILURE() << "delete without the right";
    } catch (const korva::UserError &e) {
        EXPECT_EQ(e.message(), "Usuário sem permissão para excluir registros.");
    }
    EXPECT_EQ(armazenado("SELECT count(*) FROM korva.teste_registro"), "2");

    script->expect("F_ExemploDetalhe", [this](Form &f) {
        auto &w = janela(f);
        digita(w, w.E_Valor, "11");
        // The new button first saves and then starts a row. The missing insert right has to stop
        // it before either happens: the row is still in Edit with 11 unsaved, and the save button
        // then stores it.
        korva::userClick(w.B_Novo);
        EXPECT_EQ(errors, QStringList{"Usuário sem permissão para incluir registros."});
        EXPECT_EQ(w.MainTable->state(), korva::DataSetState::Edit);
        korva::userClick(w.B_Grava); // saving the change itself is allowed
    });
    w->AlteraRegistro(chamador->q);
    EXPECT_EQ(armazenado("SELECT valor FROM korva.teste_registro WHERE id = 1"), "11.00");
    EXPECT_EQ(armazenado("SELECT count(*) FROM korva.teste_registro"), "2");
}

TEST_F(DetalheTest, NewButtonSavesAndStartsTheNextRow)
{
    script->expect("F_ExemploDetalhe", [](Form &f) {
        auto &w = janela(f);
        digita(w, w.E_Nome, "Primeiro");
        korva::userClick(w.B_Novo);
        // The first row has been saved and the same modal window goes on with a second one, so a
        // single NovoRegistro call stores two rows.
        EXPECT_EQ(w.MainTable->state(), korva::DataSetState::Insert);
        EXPECT_EQ(w.shows, 2); // the show handler ran again for the next row
        EXPECT_EQ(w.E_Nome->text(), "");
        digita(w, w.E_Nome, "Segundo");
        QTest::keyClick(w.E_Nome, Qt::Key_S, Qt::ControlModifier); // Grava1
    });
    w->NovoRegistro(chamador->q);
    // Ordering by id also checks that the second row received the higher key.
    EXPECT_EQ(armazenado("SELECT string_agg(nome, ',' ORDER BY id) FROM korva.teste_registro"
                         " WHERE id > 1000"),
              "Primeiro,Segundo");
}

TEST_F(DetalheTest, ConsultViewDisablesSavingAndPutsTheStatesBack)
{
    // Set before the view opens, so the view must save this state and give it back. Enabling
    // everything on the way out would bring the item back.
    w->Grava1->setEnabled(false); // a subclass that hides saving keeps it hidden
    script->expect("F_ExemploDetalhe", [](Form &f) {
        auto &w = janela(f);
        for (QObject *c : {static_cast<QObject *>(w.B_Novo), static_cast<QObject *>(w.B_Grava),
                           static_cast<QObject *>(w.Novo1), static_cast<QObject *>(w.Grava1)})
            EXPECT_FALSE(korva::isEnabled(c));
        EXPECT_EQ(w.MainTable->state(), korva::DataSetState::Browse);
        korva::userClick(w.B_Sair);
    });
    w->ConsultaRegistro(chamador->q);
    // Disabling the menu item alone is expected to leave the button disabled as well.
    EXPECT_FALSE(korva::isEnabled(w->B_Grava));
    EXPECT_FALSE(korva::isEnabled(w->Grava1));
    EXPECT_TRUE(korva::isEnabled(w->B_Novo));
    EXPECT_TRUE(korva::isEnabled(w->Novo1));
}

TEST_F(DetalheTest, TitleClickRewritesTheStatementAtItsMarkers)
{
    // Aaron is last by id and first by nome, so the first row tells which order the reopened query
    // really used.
    exec("INSERT INTO korva.teste_registro VALUES (3, 'Aaron', 5)");
    chamador->q.close();
    chamador->q.open();
    EXPECT_EQ(chamador->q.fieldByName("nome")->asString(), "Ana");
    // An earlier order makes the next click replace a line: the expected statement ends with a
    // single ORDER BY, on nome, with no trace of valor.
    w->CliqueTitulo(chamador->q, "valor");
    // As the grid's title click does it: column 1 of the grid is "nome".
    ASSERT_EQ(w->Grade->column(1).fieldName, "nome");
    w->Grade->onTitleClick(1);
    EXPECT_EQ(chamador->q.sql().lines(),
              QStringList({"select * from (select id, nome, valor from korva.teste_registro) t",
                           "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                           "ORDER BY \"nome\""}));
    ASSERT_TRUE(chamador->q.isActive());
    EXPECT_EQ(chamador->q.fieldByName("nome")->asString(), "Aaron");

    // A marker on the first line only: the statement is kept and the WHERE marker added.
    korva::Query q;
    q.setDatabaseName("Data_Base");
    q.sql().setLines({"select * from (select 1 \"a\"\"b\") t /* Clausula ORDER BY */"});
    // The column is named a"b. Inside a quoted SQL identifier a quote is doubled, so the clause
    // must read "a""b"; copied as it stands, the name would end after the a and the statement
    // would fail.
    w->CliqueTitulo(q, "a\"b");
    EXPECT_EQ(q.sql().lines(),
              QStringList({"select * from (select 1 \"a\"\"b\") t /* Clausula ORDER BY */",
                           "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                           "ORDER BY \"a\"\"b\""}));
    // The query had never been opened, so the call itself opens it after rewriting the text.
    EXPECT_TRUE(q.isActive());
}

TEST_F(DetalheTest, ExecutaOnExitRunsTheExitHandlerOnceAndPutsItBack)
{
    dialogs->expectMessage(MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                           ModalResult::No);
    script->expect("F_ExemploDetalhe", [](Form &f) {
        auto &w = janela(f);
        digita(w, w.E_Nome, "Zeca");
        // The earlier focus changes may already have run the handler, so the test compares with
        // this count and not with zero.
        const int saidas = w.saidasNome;
        // The typed text is still only in the edit, because the focus has not left it.
        // ExecutaOnExit brings it into the field without the user moving on.
        EXPECT_EQ(w.MainTable->fieldByName("nome")->asString(), "Ana");
        w.ExecutaOnExit();
        EXPECT_EQ(w.saidasNome, saidas + 1);
        EXPECT_EQ(w.MainTable->fieldByName("nome")->asString(), "Zeca");
        EXPECT_TRUE(korva::events(w.E_Nome).onExit);
        EXPECT_EQ(w.activeControl(), w.E_Nome);

        // A failing exit handler: the error reaches the caller, the handler and focus return.
        korva::events(w.E_Nome).onExit = [](QObject *) {
            throw std::runtime_error("saída recusada");
        };
        EXPECT_THROW(w.ExecutaOnExit(), std::runtime_error);
        EXPECT_TRUE(korva::events(w.E_Nome).onExit);
        EXPECT_EQ(w.activeControl(), w.E_Nome);
        // Closing the window leaves the edit too, so the throwing handler has to be replaced
        // first. The capture refers to the window object, not to the local name, and so stays
        // valid after this step ends.
        korva::events(w.E_Nome).onExit = [&w](QObject *) { ++w.saidasNome; };
        korva::userClick(w.B_Sair);
    });
    w->AlteraRegistro(chamador->q);
    EXPECT_EQ(chamador->q.fieldByName("nome")->asString(), "Ana");
}

TEST_F(DetalheTest, EnterMovesOnKeepsMemoLineBreaksAndWrapsGridColumns)
{
    // Queued for the Escape at the end of the step, which closes the window while "Outro" is
    // unsaved.
    dialogs->expectMessage(MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                           ModalResult::No);
    script->expect("F_ExemploDetalhe", [](Form &f) {
        auto &w = janela(f);
        QTest::keyClick(w.E_Nome, Qt::Key_Return);
        EXPECT_EQ(w.activeControl(), w.E_Valor);
        w.setActiveControl(w.M_Obs);
        QTest::keyClick(w.M_Obs, Qt::Key_Return);
        EXPECT_EQ(w.activeControl(), w.M_Obs);
        EXPECT_EQ(w.M_Obs->toPlainText(), "\n");
        // One move per Enter, from the last column back to the first.
        w.setActiveControl(w.Grade);
        // Starting at column 1 of 0 to 2, one move per key gives 2 and then 0. A key handled twice
        // would already reach 0 on the first press.
        w.Grade->setSelectedIndex(1);
        QTest::keyClick(w.Grade, Qt::Key_Return);
        EXPECT_EQ(w.Grade->selectedIndex(), 2);
        QTest::keyClick(w.Grade, Qt::Key_Return);
        EXPECT_EQ(w.Grade->selectedIndex(), 0);
        EXPECT_EQ(w.activeControl(), w.Grade);
        digita(w, w.E_Nome, "Outro");
        QTest::keyClick(w.E_Nome, Qt::Key_Escape);
    });
    w->AlteraRegistro(chamador->q);
}
