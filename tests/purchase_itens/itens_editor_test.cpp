// The item editor over the item list: its lock and justification by the order's state, the
// species exit, and a save that goes through the item rules.
#include "itens_fixture.h"

#include "U_OrdemCompraItens.h"
#include "U_OrdemCompraJustificativaPreco.h"

#include "platform/ui/control_events.h"
#include "support/modal_script.h"

#include <QTest>

using korva::Form;

namespace {

// Adds to the order fixture a modal script and one stored item. With species 1 already on the
// order, a test has a row to edit and a duplicate to run into.
class EditorItensTest : public ItensTest
{
protected:
    void SetUp() override
    {
        // The base runs first because the insert below needs the order, species and breed rows it
        // creates.
        ItensTest::SetUp();
        script = std::make_unique<korva::test::ModalScript>();
        exec("INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, "
             "id_ordem_compra_gado, id_especie_gado, id_raca, quantidade, peso_medio, valor_arroba) "
             "VALUES (50, 1, 1, 1, 10, 18, 300)");
    }
    void TearDown() override
    {
        // The script goes before the base teardown, the reverse of the order in SetUp.
        script.reset();
        ItensTest::TearDown();
    }

    TF_OrdemCompraItens *editor(korva::Query &q)
    {
        auto *w = korva::createForm(F_OrdemCompraItens, static_cast<QObject *>(app.get()));
        // The editor gets a snapshot of the order, so a test must write the order's state and
        // parameters before it calls this helper.
        w->ordem = ItensOrdemCompra::LeOrdem(1);
        (void)q;
        return w;
    }

    static void digita(Form &w, QLineEdit *edit, const QString &texto)
    {
        // Setting the focus first makes the previously active field lose it, as when a user moves
        // on. Selecting the whole text then lets the typed keys replace the old content instead of
        // adding to it.
        w.setActiveControl(edit);
        edit->selectAll();
        QTest::keyClicks(edit, texto);
    }

    std::unique_ptr<korva::test::ModalScript> script;
};

} // namespace

TEST_F(EditorItensTest, LockAndJustificationFollowTheOrdersState)
{
    struct Caso {
        const char *nome;
        std::string ordem, parametros;
        bool novo;
        bool bloqueado, justificativa;
    };
    // The quota check stays on for the whole table, so the lock depends on the state and the
    // species parameter. "FE" locks with id_modifica_oc = 3 but not with NULL, and the
    // justification appears for the new item of an approved order, not for an edited one.
    const Caso casos[] = {
        {"pending, new item", "situacao = 'PE'", "validar_especie_negociada_oc = 0", true, false, false},
        {"approved, negotiated species, new item", "situacao = 'AP'",
         "validar_especie_negociada_oc = 1", true, false, true},
        {"approved, negotiated species, item edited", "situacao = 'AP'",
         "validar_especie_negociada_oc = 1", false, false, false},
        {"approved, quota check, item edited", "situacao = 'AP'",
         "validar_especie_negociada_oc = 0", false, true, false},
        {"closed for a modification, item edited", "situacao = 'FE', id_modifica_oc = 3",
         "validar_especie_negociada_oc = 0", false, true, false},
        {"closed, item edited", "situacao = 'FE', id_modifica_oc = NULL",
         "validar_especie_negociada_oc = 0", false, false, false},
    };
    parametro("validar_cota_oc = 1");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The order's state and the parameters are written before editor() reads the order; the
        // other way round the window would still show the previous case.
        exec("UPDATE korva_pec.ordem_compra_gado SET " + c.ordem);
        exec("UPDATE korva_pec.parametros SET " + c.parametros);
        auto q = itens();
        TF_OrdemCompraItens *w = editor(*q);
        // The callback is queued here and runs while the modal window is open inside NovoRegistro
        // or AlteraRegistro below. It may capture w by reference because the form is freed after
        // those calls return.
        script->expect("F_OrdemCompraItens", [&](Form &) {
            for (QWidget *campo : {static_cast<QWidget *>(w->DBEdit1), static_cast<QWidget *>(w->DBEdit5),
                                   static_cast<QWidget *>(w->DBEdit3), static_cast<QWidget *>(w->b_raca),
                                   static_cast<QWidget *>(w->SpeedButton12),
                                   static_cast<QWidget *>(w->B_Novo)})
                EXPECT_EQ(campo->isEnabled(), !c.bloqueado) << campo->objectName().toStdString();
            // The quantity field stays open even in the locked cases, so the lock covers the six
            // controls above and not the whole window.
            EXPECT_TRUE(w->DBEdit2->isEnabled());
            EXPECT_EQ(w->justificativaVisivel(), c.justificativa);
            // The window is 88 pixels taller when the justification is shown: 256 + 88 = 344.
            EXPECT_EQ(w->height(), c.justificativa ? 344 : 256);
            EXPECT_EQ(w->lblUnidade->text(), "");
            // A new item holding only what the window proposed closes without a question.
            w->close();
        });
        if (c.novo)
            w->NovoRegistro(*q);
        else
            w->AlteraRegistro(*q);
        w->free();
        // The global still holds the address after free(), so it is cleared before the next case
        // creates the form again.
        F_OrdemCompraItens = nullptr;
    }
}

TEST_F(EditorItensTest, AnInactiveOrUnknownSpeciesIsRefusedAtItsExit)
{
    auto q = itens();
    TF_OrdemCompraItens *w = editor(*q);
    // The user leaves a field with Tab.
    auto sai = [](QWidget *campo) { QTest::keyClick(campo, Qt::Key_Tab); };
    script->expect("F_OrdemCompraItens", [&](Form &) {
        digita(*w, w->DBEdit1, "3");
        // The message is announced before the Tab key, because the dialog comes up while the field
        // is being left.
        dialogs->expectMessage(korva::MessageKind::Information,
                               "Atenção! Esta espécie Novilha está inativado no sistema!");
        sai(w->DBEdit1);
        // A refused species keeps the user in the field, and its description is not filled in.
        EXPECT_EQ(w->activeControl(), w->DBEdit1);
        EXPECT_TRUE(q->fieldByName("Espécie do Gado")->asString().isEmpty());

        digita(*w, w->DBEdit1, "99");
        // Species 99 has no row and therefore no name, which leaves two spaces in the message;
        // species 3 above exists but is stored with ativo = 0.
        dialogs->expectMessage(korva::MessageKind::Information,
                               "Atenção! Esta espécie  está inativado no sistema!");
        sai(w->DBEdit1);
        EXPECT_EQ(w->activeControl(), w->DBEdit1);

        digita(*w, w->DBEdit1, "2");
        sai(w->DBEdit1);
        EXPECT_NE(w->activeControl(), w->DBEdit1);
        EXPECT_EQ(q->fieldByName("Espécie do Gado")->asString(), "Vaca Gorda");
        digita(*w, w->DBEdit5, "ANG");
        sai(w->DBEdit5);
        EXPECT_EQ(q->fieldByName("DESCRICAO_RACA")->asString(), "Angus");
        // Here the user has typed data, so closing asks first. Answering No lets the window close
        // without saving.
        dialogs->expectMessage(korva::MessageKind::Confirmation,
                               "Dados alterados. Deseja gravar o registro?", korva::ModalResult::No);
        w->close();
    });
    w->NovoRegistro(*q);
    w->free();
    F_OrdemCompraItens = nullptr;
}

TEST_F(EditorItensTest, ASaveRunsTheRulesAndKeepsTheEditorOpenOnARefusal)
{
    auto q = itens();
    TF_OrdemCompraItens *w = editor(*q);
    script->expect("F_OrdemCompraItens", [&](Form &) {
        digita(*w, w->DBEdit1, "1"); // the order has species 1 already
        digita(*w, w->DBEdit5, "NEL");
        digita(*w, w->DBEdit2, "5");
        digita(*w, w->DBEdit3, "17");
        digita(*w, w->DBEdit4, "290");
        // Moving the focus off DBEdit4 lets the last typed price go through its field exit before
        // the save is clicked.
        w->setActiveControl(w->DBEdit2);
        dialogs->expectMessage(korva::MessageKind::Error,
                               "Atenção: A espécie informada já foi cadastrada para esta ordem de compra.");
        korva::userClick(w->B_Grava);
        EXPECT_TRUE(w->isVisible());
        // After the refusal the row is still being inserted with its typed values, so correcting
        // the species alone is enough for the second save.
        EXPECT_EQ(q->state(), korva::DataSetState::Insert);

        digita(*w, w->DBEdit1, "2");
        w->setActiveControl(w->DBEdit2);
        korva::userClick(w->B_Grava);
    });
    w->NovoRegistro(*q);
    w->free();
    F_OrdemCompraItens = nullptr;
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Item 50 from SetUp gives "1:10" and the new one "2:5". The test itself writes nothing to the
    // table, so the second pair proves that the save button did.
    EXPECT_EQ(scalar("SELECT string_agg(id_especie_gado || ':' || quantidade, ' ' ORDER BY id_especie_gado) "
                     "FROM korva_pec.item_ordem_compra_gado"),
              "1:10 2:5");
}

TEST_F(EditorItensTest, TheJustificationDialogOnlyCloses)
{
    auto *d = korva::createForm(F_OrdemCompraJustificativaPreco, static_cast<QObject *>(app.get()));
    EXPECT_EQ(d->windowTitle(), "Justifique Negociação Acima da Tabela de Preços");
    // Both buttons are cast to their common base because the braced list needs a single element
    // type.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(d->B_Sair),
                               static_cast<QAbstractButton *>(d->bCancelar)}) {
        script->expect("F_OrdemCompraJustificativaPreco", [&](Form &) {
            d->MemoJustificativa->setPlainText("Animais de qualidade superior");
            korva::userClick(b);
        });
        // showModal() returns once the queued click has closed the dialog. The same form is shown
        // twice, and its text must survive either button.
        d->showModal();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->MemoJustificativa->toPlainText(), "Animais de qualidade superior");
    }
    d->free();
    F_OrdemCompraJustificativaPreco = nullptr;
}
