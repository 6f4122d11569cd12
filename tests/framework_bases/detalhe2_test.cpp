// The older record window base on a real table with an update object: the read-only view and its
// restore, the consult view, the close question, the overridable Novo and Grava, the delete with
// its own question and the rights the window checks itself, and the menu's languages.
#include "bases_fixture.h"

#include "C_DetailGrid2.h"
#include "ui_exemplo_detalhe.h"
#include "user_error.h"

#include "platform/db/data_source.h"
#include "platform/db/database_error.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/translation_dispatcher.h"
#include "support/modal_script.h"

#include <QScopeGuard>
#include <QTest>

using korva::Form;
using korva::MessageKind;
namespace ModalResult = korva::ModalResult;

namespace {

const QString Pergunta = "Dados alterados. Deseja gravar o registro?";

// A subclass of the older base: its Novo gives a default value, its Grava refuses a negative
// value before the base saves.
class TF_ExemploDetalhe2 : public TF_DetailGrid2, public Ui::TF_ExemploDetalhe
{
public:
    // The design has to be merged into the base's client panel before the edits are used, since
    // that call places them in the window. The object name is the one the test scripts wait for.
    explicit TF_ExemploDetalhe2(QObject *owner) : TF_DetailGrid2(owner)
    {
        inheritDesign(static_cast<Ui::TF_ExemploDetalhe &>(*this), Panel_Client);
        setObjectName("F_ExemploDetalhe2");
        FirstTabField = E_Nome;
        korva::events(E_Nome).onExit = [this](QObject *) { ++saidasNome; };
    }
    // Connects the window to the query under test. The data source belongs to the window but
    // refers to a query owned by the fixture, so the window has to be freed before that query goes
    // away.
    void liga(korva::Query &query)
    {
        DS_Registro = std::make_unique<korva::DataSource>(&query);
        E_Nome->setDataSource(DS_Registro.get());
        E_Nome->setDataField("nome");
        E_Valor->setDataSource(DS_Registro.get());
        E_Valor->setDataField("valor");
        Grade->setDataSource(DS_Registro.get());
        query.afterInsert = [](korva::DataSet &ds) {
            // The counter is static, so ids start at 2001 and keep rising across the tests of one
            // run. They never meet the fixture's ids 1 and 2, which lets a test select its new
            // rows with id > 2000.
            static int proximo = 2000;
            ds.fieldByName("id")->setValue(++proximo);
        };
    }
    // The base goes first because it starts the new row; only then is there a record to receive
    // the default value of 5.
    void Novo() override
    {
        TF_DetailGrid2::Novo();
        MainTable->fieldByName("valor")->setValue(5);
        ++novos;
    }
    // The count goes up before the check, so refused attempts are included. Throwing before the
    // base is called means that nothing of the row is saved and it stays in editing.
    void Grava() override
    {
        ++gravacoes;
        if (MainTable->fieldByName("valor")->asFloat() < 0)
            throw korva::UserError("O valor não pode ser negativo.");
        TF_DetailGrid2::Grava();
    }
    std::unique_ptr<korva::DataSource> DS_Registro;
    int novos = 0;
    int gravacoes = 0;
    int saidasNome = 0;
};
TF_ExemploDetalhe2 *F_ExemploDetalhe2 = nullptr;

// An unchecked cast, valid because the script steps using it are registered for the window named
// F_ExemploDetalhe2.
TF_ExemploDetalhe2 &janela(Form &f)
{
    return static_cast<TF_ExemploDetalhe2 &>(f);
}

// The user types into the edit; the text reaches the field when the edit is left.
void digita(TF_ExemploDetalhe2 &w, QLineEdit *edit, const QString &texto)
{
    // Selecting the old text makes the keys replace it instead of adding to it. Focus stays in
    // this edit on return, so a caller that needs the value in the field moves to another control
    // or uses a button that does so.
    w.setActiveControl(edit);
    edit->selectAll();
    QTest::keyClicks(edit, texto);
}

class Detalhe2Test : public BasesTest
{
protected:
    void SetUp() override
    {
        BasesTest::SetUp();
        exec("SET client_min_messages = warning");
        exec("CREATE TABLE IF NOT EXISTS korva.teste_registro2 (id integer PRIMARY KEY,"
             " nome varchar(30), valor numeric(10,2))");
        // The reference to the record table lets a test provoke a delete that the database
        // refuses. It also fixes the order of the cleanup below: children first, then records.
        exec("CREATE TABLE IF NOT EXISTS korva.teste_filho2 (id integer PRIMARY KEY,"
             " registro integer REFERENCES korva.teste_registro2)");
        exec("GRANT SELECT, INSERT, UPDATE, DELETE ON korva.teste_registro2, korva.teste_filho2"
             " TO korva_usuario");
        exec("DELETE FROM korva.teste_filho2; DELETE FROM korva.teste_registro2;"
             " DELETE FROM korva.direito_usuario");
        exec("INSERT INTO korva.teste_registro2 VALUES (1, 'Ana', 10), (2, 'Bia', 20)");
        // Stored values are read through a second connection. It sees only what was committed, and
        // it keeps its own user when the main session switches to the limited one.
        outra = korva::test::TestDatabase::instance().connect();
        q.setName("Q_Registro2");
        q.setDatabaseName("Data_Base");
        q.sql().setText("select id, nome, valor from korva.teste_registro2 order by id");
        // Parameters with the OLD_ prefix take the value the row had before editing, so the
        // statement still finds its record when the key itself was changed.
        upd.modifySql().setLines({"update korva.teste_registro2 set nome = :nome,"
                                  " valor = :valor where id = :OLD_id"});
        upd.insertSql().setLines({"insert into korva.teste_registro2 (id, nome, valor)"
                                  " values (:id, :nome, :valor)"});
        upd.deleteSql().setLines({"delete from korva.teste_registro2 where id = :OLD_id"});
        q.setUpdateObject(&upd);
        // Posted rows stay in the cache until they are applied, so the tests look both at the
        // stored data and at whether updates are still pending.
        q.setCachedUpdates(true);
        q.open();
        script = std::make_unique<korva::test::ModalScript>();
        w = korva::createForm(F_ExemploDetalhe2, static_cast<QObject *>(app.get()));
        w->liga(q);
    }
    void TearDown() override
    {
        exec("RESET SESSION AUTHORIZATION");
        script.reset();
        // The window is freed before the query is closed, as its data source and edits still refer
        // to that query.
        if (F_ExemploDetalhe2)
            F_ExemploDetalhe2->free();
        F_ExemploDetalhe2 = nullptr;
        q.close();
        BasesTest::TearDown();
    }
    std::string armazenado(const std::string &sql) { return korva::test::scalar(outra.get(), sql); }
    void comoComprador(const std::string &direitos)
    {
        exec("INSERT INTO korva.direito_usuario (usuario, no_insert, no_update, no_delete)"
             " VALUES ('COMPRADOR', " + direitos + ")");
        exec("SET SESSION AUTHORIZATION comprador");
    }

    korva::test::Connection outra;
    korva::Query q;
    korva::UpdateSql upd;
    std::unique_ptr<korva::test::ModalScript> script;
    TF_ExemploDetalhe2 *w = nullptr;
};

} // namespace

TEST_F(Detalhe2Test, ReadOnlyViewLocksTheWindowUntilANewRowRestoresIt)
{
    // Modifica1 starts disabled so that the restore can be told apart from simply enabling
    // everything: it has to come back disabled while the other entries come back enabled.
    w->Modifica1->setEnabled(false); // a subclass's own state comes back as it was
    comoComprador("0, 1, 0");
    script->expect("F_ExemploDetalhe2", [](Form &f) {
        auto &w = janela(f);
        EXPECT_TRUE(w.NO_Update);
        for (QObject *c : {static_cast<QObject *>(w.B_Novo), static_cast<QObject *>(w.B_Grava),
                           static_cast<QObject *>(w.Novo1), static_cast<QObject *>(w.Grava1),
                           static_cast<QObject *>(w.Adiciona1),
                           static_cast<QObject *>(w.Modifica1), static_cast<QObject *>(w.Exclui1)})
            EXPECT_FALSE(korva::isEnabled(c)) << c->objectName().toStdString();
        EXPECT_TRUE(korva::isEnabled(w.B_Sair));
        EXPECT_TRUE(korva::isEnabled(w.Sair1));
        EXPECT_TRUE(korva::isReadOnly(w.Grade));
        EXPECT_FALSE(w.onShow);
        EXPECT_EQ(w.SavedObjectsCount, 1 + 2 + 5 + 1);
        // The record is in browse state, so the typed text cannot reach the field and leaving the
        // edit changes nothing. That is why closing raises no question here.
        digita(w, w.E_Nome, "Mudado");
        w.setActiveControl(w.E_Valor);
        korva::userClick(w.B_Sair); // no question
    });
    w->AlteraRegistro(q);
    EXPECT_EQ(q.state(), korva::DataSetState::Browse);
    EXPECT_EQ(armazenado("SELECT nome FROM korva.teste_registro2 WHERE id = 1"), "Ana");

    // The original user has full rights, so the same window must now undo the read-only view. The
    // new row is pending when the window closes; answering No discards it, and the query is back
    // to two records.
    exec("RESET SESSION AUTHORIZATION");
    dialogs->expectMessage(MessageKind::Confirmation, Pergunta, ModalResult::No);
    script->expect("F_ExemploDetalhe2", [](Form &f) {
        auto &w = janela(f);
        for (QObject *c : {static_cast<QObject *>(w.B_Novo), static_cast<QObject *>(w.B_Grava),
                           static_cast<QObject *>(w.Novo1), static_cast<QObject *>(w.Grava1),
                           static_cast<QObject *>(w.Adiciona1), static_cast<QObject *>(w.Exclui1)})
            EXPECT_TRUE(korva::isEnabled(c)) << c->objectName().toStdString();
        EXPECT_FALSE(korva::isEnabled(w.Modifica1));
        EXPECT_FALSE(korva::isReadOnly(w.Grade));
        EXPECT_TRUE(w.onShow);
        EXPECT_EQ(w.SavedObjectsCount, 0);
        korva::userClick(w.B_Sair);
    });
    w->NovoRegistro(q);
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Detalhe2Test, ConsultViewReenablesItsFourEntriesAfterwards)
{
    w->Grava1->setEnabled(false);
    // This view does not remember earlier states, unlike the read-only one. The entries disabled
    // here by hand are expected to be enabled once it closes.
    korva::setEnabled(w->B_Novo, false); // disabled by a subclass: enabled again afterwards
    script->expect("F_ExemploDetalhe2", [](Form &f) {
        auto &w = janela(f);
        for (QObject *c : {static_cast<QObject *>(w.B_Novo), static_cast<QObject *>(w.B_Grava),
                           static_cast<QObject *>(w.Novo1), static_cast<QObject *>(w.Grava1)})
            EXPECT_FALSE(korva::isEnabled(c)) << c->objectName().toStdString();
        EXPECT_EQ(w.MainTable->state(), korva::DataSetState::Browse);
        korva::userClick(w.B_Sair);
    });
    w->ConsultaRegistro(q);
    for (QObject *c : {static_cast<QObject *>(w->B_Novo), static_cast<QObject *>(w->B_Grava),
                       static_cast<QObject *>(w->Novo1), static_cast<QObject *>(w->Grava1)})
        EXPECT_TRUE(korva::isEnabled(c)) << c->objectName().toStdString();
}

TEST_F(Detalhe2Test, CloseQuestionSavesDiscardsOrKeepsTheWindowOpen)
{
    for (int resposta : {ModalResult::Yes, ModalResult::No, ModalResult::Cancel}) {
        SCOPED_TRACE(resposta);
        // A Yes stores the changed name, so the row is put back before each answer. Reopening the
        // query then loads that value and returns the cursor to the first record.
        exec("UPDATE korva.teste_registro2 SET nome = 'Ana' WHERE id = 1");
        q.close();
        q.open();
        dialogs->expectMessage(MessageKind::Confirmation, Pergunta, resposta);
        script->expect("F_ExemploDetalhe2", [](Form &f) {
            auto &w = janela(f);
            digita(w, w.E_Nome, "Alterado");
            w.setActiveControl(w.E_Valor); // the edit is left: the field has the text
            korva::userClick(w.B_Sair);
        });
        // After Cancel the window is still open with the typed name, so a second step closes it
        // again and this time answers No. Without it the modal call would not end. The stored name
        // therefore stays Ana for both No and Cancel.
        if (resposta == ModalResult::Cancel) {
            dialogs->expectMessage(MessageKind::Confirmation, Pergunta, ModalResult::No);
            script->expect("F_ExemploDetalhe2", [](Form &f) {
                auto &w = janela(f);
                EXPECT_TRUE(w.isVisible());
                EXPECT_EQ(w.MainTable->fieldByName("nome")->asString(), "Alterado");
                korva::userClick(w.B_Sair);
            });
        }
        w->AlteraRegistro(q);
        const bool gravou = resposta == ModalResult::Yes;
        EXPECT_EQ(armazenado("SELECT nome FROM korva.teste_registro2 WHERE id = 1"),
                  gravou ? "Alterado" : "Ana");
        // The query must agree with the table: after a Yes it shows the new name, and after a
        // discard the cached change is gone from it.
        EXPECT_EQ(q.fieldByName("nome")->asString(), gravou ? "Alterado" : "Ana");
        EXPECT_FALSE(q.updatesPending());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Detalhe2Test, OverriddenNovoAndGravaRunAndARefusingGravaKeepsTheWindowOpen)
{
    // The window opens on a row made by the overridden Novo, so the counter is already 1 and the
    // default value is in place before anything is typed.
    script->expect("F_ExemploDetalhe2", [this](Form &f) {
        auto &w = janela(f);
        EXPECT_EQ(w.novos, 1);
        EXPECT_EQ(w.MainTable->fieldByName("valor")->asString(), "5");
        digita(w, w.E_Nome, "Caio");
        digita(w, w.E_Valor, "-1");
        w.setActiveControl(w.E_Nome);
        korva::userClick(w.B_Grava);
        EXPECT_EQ(errors, QStringList{"O valor não pode ser negativo."});
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.MainTable->state(), korva::DataSetState::Insert);
        digita(w, w.E_Valor, "7");
        w.setActiveControl(w.E_Nome);
        korva::userClick(w.B_Novo); // saves through the override, then the override's Novo
        EXPECT_EQ(w.novos, 2);
        EXPECT_EQ(w.MainTable->state(), korva::DataSetState::Insert);
        digita(w, w.E_Nome, "Dora");
        // The name edit was already left several times in this step, so the count is taken just
        // before the click and only the difference is checked.
        const int saidas = w.saidasNome;
        korva::userClick(w.B_Grava); // the focused edit's exit handler runs once inside Grava
        EXPECT_EQ(w.saidasNome, saidas + 1);
    });
    w->NovoRegistro(q);
    // Three calls: the one refused for -1, the one made by the new button before it starts another
    // row, and the last click. Dora keeps the default of 5, as no value was typed for her.
    EXPECT_EQ(w->gravacoes, 3);
    EXPECT_EQ(armazenado("SELECT string_agg(nome || '/' || valor, ',' ORDER BY id)"
                         " FROM korva.teste_registro2 WHERE id > 2000"),
              "Caio/7.00,Dora/5.00");
    EXPECT_FALSE(q.updatesPending());
}

TEST_F(Detalhe2Test, DeleteAsksItselfAndARefusalByTheDatabaseCancelsTheCachedDelete)
{
    dialogs->expectMessage(MessageKind::Confirmation, "Deseja excluir registro?", ModalResult::No);
    w->ExcluiRegistro(q);
    EXPECT_EQ(armazenado("SELECT count(*) FROM korva.teste_registro2"), "2");

    // This child row points at record 1, so the database refuses to delete Ana. The error reaches
    // the caller, but the deleted row has to return to the query and the transaction must be
    // closed, or later work would carry the failed delete along.
    exec("INSERT INTO korva.teste_filho2 VALUES (1, 1)");
    dialogs->expectMessage(MessageKind::Confirmation, "Deseja excluir registro?", ModalResult::Yes);
    EXPECT_THROW(w->ExcluiRegistro(q), korva::DatabaseError);
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.fieldByName("nome")->asString(), "Ana");
    EXPECT_FALSE(q.updatesPending());
    EXPECT_FALSE(database().inTransaction());
    EXPECT_EQ(armazenado("SELECT count(*) FROM korva.teste_registro2"), "2");

    // Moves on to Bia, who has no child row, so the same question and answer now lead to a real
    // delete.
    q.next();
    dialogs->expectMessage(MessageKind::Confirmation, "Deseja excluir registro?", ModalResult::Yes);
    w->ExcluiRegistro(q);
    EXPECT_EQ(armazenado("SELECT string_agg(nome, ',') FROM korva.teste_registro2"), "Ana");
    EXPECT_EQ(q.recordCount(), 1);
    EXPECT_FALSE(q.updatesPending());
}

TEST_F(Detalhe2Test, DeleteAndNewRowHonourTheRightsThemselves)
{
    // Insert and delete are denied while update is allowed. No question is queued for the delete,
    // so the window has to refuse before asking.
    comoComprador("1, 0, 1");
    try {
        w->ExcluiRegistro(q); // refused before the question
        ADD_FAILURE() << "delete without the right";
    } catch (const korva::UserError &e) {
        EXPECT_EQ(e.message(), "Usuário sem permissão para excluir registros.");
    }
    script->expect("F_ExemploDetalhe2", [this](Form &f) {
        auto &w = janela(f);
        digita(w, w.E_Valor, "11");
        // The new button is refused before the current row is saved, which leaves the record in
        // editing with 11 still typed. The save that follows then stores it and closes the window.
        korva::userClick(w.B_Novo);
        EXPECT_EQ(errors, QStringList{"Usuário sem permissão para incluir registros."});
        EXPECT_EQ(w.MainTable->state(), korva::DataSetState::Edit);
        korva::userClick(w.B_Grava);
    });
    w->AlteraRegistro(q);
    EXPECT_EQ(armazenado("SELECT valor FROM korva.teste_registro2 WHERE id = 1"), "11.00");
    EXPECT_EQ(armazenado("SELECT count(*) FROM korva.teste_registro2"), "2");
}

// The base's tool bar, menus and questions follow the language like those of the newer record
// window; "&Grava" and "&Modifica" keep their Portuguese captions in every language.
TEST_F(Detalhe2Test, ToolBarMenusAndQuestionsFollowTheLanguage)
{
    struct Caso
    {
        int idioma;
        const char *novo, *sair, *adiciona, *exclui, *pergunta;
    };
    const Caso casos[] = {
        {2, "&Nuevo", "&Salir", "&Añade", "&Borra", "Desea borrar el registro?"},
        {3, "&New", "E&xit", "&Adds", "&Delete", "Do you delete record?"},
        {1, "&Novo", "&Sair", "&Adiciona", "&Exclui", "Deseja excluir registro?"}};
    // The guard restores the first language even if a call in the loop throws, so the changed
    // language does not outlast this test.
    auto restaura = qScopeGuard([&] { app->translations().setActiveLanguage(1); });
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.idioma);
        app->translations().setActiveLanguage(caso.idioma);
        EXPECT_EQ(korva::caption(w->Novo1), caso.novo);
        EXPECT_EQ(korva::caption(w->Sair1), caso.sair);
        EXPECT_EQ(korva::caption(w->Adiciona1), caso.adiciona);
        EXPECT_EQ(korva::caption(w->Exclui1), caso.exclui);
        EXPECT_EQ(korva::caption(w->Grava1), "&Grava");
        EXPECT_EQ(korva::caption(w->Modifica1), "&Modifica");
        EXPECT_EQ(korva::caption(w->B_Novo), caso.novo);
        EXPECT_EQ(korva::caption(w->B_Sair), caso.sair);
        EXPECT_EQ(korva::caption(w->B_Grava), "&Grava");
        // Answering No keeps the record, so the same question can be asked again in the next
        // language.
        dialogs->expectMessage(MessageKind::Confirmation, caso.pergunta, ModalResult::No);
        w->ExcluiRegistro(q);
        // Checking inside the loop ties a question that did not appear, or appeared with another
        // text, to the language named in the trace.
        dialogs->verify();
    }
}
