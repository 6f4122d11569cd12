// The order's copy of the company discount lines: the lines of an item's species copied and
// removed inside the item's own save, the copy dialog with its filters and question, and the
// line editor that changes one percentage.
#include "detalhe_fixture.h"

#include "U_OrdemCompraDetalheInsereTabelaDesconto.h"
#include "U_OrdemCompraItens.h"
#include "U_PesquisaGlobal5.h"
#include "U_TabelaDescontoDetalhe.h"
#include "janela_registro.h"

#include "platform/db/database_error.h"
#include "platform/db/field.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/data/grid_view.h"
#include "platform/ui/data/num_edit.h"

#include <QHeaderView>

#include <QScopeGuard>

namespace {

// Company 1 keeps lines for two species: steers in two weight classes (three lines) and cows in
// one; company 2 has a steer line of its own that company 1's orders never get.
class TabelaDescontoTest : public DetalheTest
{
protected:
    // The base set-up has to run first: the script's UPDATE of parametro_ordem_compra_gado only
    // changes a row that already exists for company 1, and nothing here inserts one.
    void SetUp() override
    {
        DetalheTest::SetUp();
        exec(R"(
            TRUNCATE korva_pec.raca, korva_pec.classificacao_pesagem, korva_mat.forma_pagamento,
                     korva_fin.especie_titulo, korva_fin.parametros, korva_pec.tipificacao_gado,
                     korva_pec.qualidade_carcaca, korva_pec.tabela_desconto,
                     korva_pec.ordem_compra_tabela_desconto CASCADE;
            INSERT INTO korva_pec.raca (id_raca, codigo_raca, descricao) VALUES (1, 'NEL', 'Nelore');
            INSERT INTO korva_pec.classificacao_pesagem (id_classificacao_pesagem, descricao,
                id_especie_gado, codigo_empresa, peso_inicial, peso_final) VALUES
                (1, 'Boi até 16@', 1, 1, 0, 240), (3, 'Boi acima de 16@', 1, 1, 240.001, 999),
                (2, 'Vaca', 2, 1, 0, 999), (4, 'Boi', 1, 2, 0, 999);
            INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao) VALUES
                (901, 'Macho inteiro'), (902, 'Macho castrado'), (903, 'Fêmea');
            INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES
                (901, 'Gordura mediana'), (902, 'Gordura escassa');
            INSERT INTO korva_pec.tabela_desconto (id_tabela_desconto, codigo_empresa,
                id_classificacao_pesagem, id_tipificacao_gado, id_qualidade_carcaca,
                percentual_desconto) VALUES
                (11, 1, 1, 901, 901, 1.50), (12, 1, 1, 902, 902, 2.00), (13, 1, 3, 901, 902, 3.25),
                (21, 1, 2, 903, 901, 0.50), (41, 2, 4, 901, 901, 7.00);
            INSERT INTO korva_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo)
                VALUES (1, 'À vista', 0, 'VI');
            INSERT INTO korva_fin.especie_titulo VALUES (1, 'DP', 'Duplicata');
            UPDATE korva_pec.parametro_ordem_compra_gado SET controle_desconto = 1
             WHERE codigo_empresa = 1;
        )");
        // Order 1 is the one linhas() reads and the one the tests below open through altera.
        ordem(1, 5, "PE");
    }

    // The order's lines as "company line=percentage", in company-line order.
    std::string linhas()
    {
        // string_agg gives NULL when there is no row, and coalesce turns that into an empty
        // string, so "no lines" can be compared with "". The percentage prints with the decimals
        // it was stored with: a line copied from the company table reads 21=0.50, while one
        // inserted by hand as 0.5 reads 21=0.5.
        return scalar("SELECT coalesce(string_agg(id_tabela_desconto || '=' || percentual_desconto, ' '"
                      " ORDER BY id_tabela_desconto), '') FROM korva_pec.ordem_compra_tabela_desconto"
                      " WHERE id_ordem_compra_gado = 1");
    }

    // An item of the species added to the open window's list and saved as the item editor
    // saves it (one transaction with the rules and the discount lines).
    static void novoItem(TF_OrdemCompraDetalhe &w, int especie)
    {
        // The helpers work on the item page's own query and skip the item editor, so a test can
        // add, change or remove an item without scripting a dialog. The field called Código holds
        // the species.
        korva::Query &q = w.paginaItens()->Q_Item_Ordem_Compra_Gado;
        q.append();
        q.fieldByName("CODIGO_RACA")->setValue(QStringLiteral("NEL"));
        q.fieldByName("Código")->setValue(especie);
        q.fieldByName("Quantidade")->setValue(10);
        q.fieldByName("Média de Peso")->setValue(18);
        q.fieldByName("Valor Arroba")->setValue(300);
        q.fieldByName("FORMA_PAGAMENTO")->setValue(QStringLiteral("VI"));
        // A refused write leaves this helper as an exception, with the query still on the refused
        // record; the caller has to cancel it before using the query again.
        GravaEmTransacao(q, {});
    }

    // Moves the item of species de to species para. ASSERT_TRUE returns from this helper alone, so
    // when the item is missing the failure is recorded, nothing is edited and the calling test
    // carries on.
    static void alteraEspecie(TF_OrdemCompraDetalhe &w, int de, int para)
    {
        korva::Query &q = w.paginaItens()->Q_Item_Ordem_Compra_Gado;
        ASSERT_TRUE(q.locate("Código", de));
        q.edit();
        q.fieldByName("Código")->setValue(para);
        GravaEmTransacao(q, {});
    }

    // The locate matters because the delete receives just the query and no key: the row the query
    // stands on is the one that goes. A missing item ends the helper before the wrong row can be
    // deleted.
    static void excluiItem(TF_OrdemCompraDetalhe &w, int especie)
    {
        korva::Query &q = w.paginaItens()->Q_Item_Ordem_Compra_Gado;
        ASSERT_TRUE(q.locate("Código", especie));
        ExcluiEmTransacao(q, {});
    }
};

// One row of the table-driven test below: what the database holds beforehand, what is done in the
// open window, and what must be left on the order.
struct CasoEspecie
{
    // Passed to SCOPED_TRACE, so a failure inside the loop says which case it came from.
    const char *nome;
    // An empty string means no preparation; the loop tests its first character, so this must not
    // be null.
    const char *preparo; // SQL run before the window opens
    std::function<void(TF_OrdemCompraDetalhe &)> acao;
    // Written the way linhas() prints them, including the decimals; empty when no line may remain.
    const char *linhas;  // the order's lines afterwards
};

} // namespace

TEST_F(TabelaDescontoTest, TheLinesOfASpeciesFollowTheItemsOfTheOrder)
{
    using T = TabelaDescontoTest;
    const CasoEspecie casos[] = {
        {"a new item copies its species' lines of the order's company", "",
         [](TF_OrdemCompraDetalhe &w) { T::novoItem(w, 1); }, "11=1.50 12=2.00 13=3.25"},
        {"lines already on the order are neither doubled nor given back their percentage",
         "INSERT INTO korva_pec.ordem_compra_tabela_desconto (id_oc_tabela_desconto,"
         " id_tabela_desconto, id_ordem_compra_gado, percentual_desconto) VALUES (900, 12, 1, 9.99)",
         [](TF_OrdemCompraDetalhe &w) { T::novoItem(w, 1); }, "11=1.50 12=9.99 13=3.25"},
        {"deleting an item removes its species' lines and keeps the other species'", "",
         [](TF_OrdemCompraDetalhe &w) {
             // After the two saves the order holds 11, 12, 13 and 21. Deleting the species 1 item
             // takes the first three away and leaves 21.
             T::novoItem(w, 1);
             T::novoItem(w, 2);
             T::excluiItem(w, 1);
         },
         "21=0.50"},
        {"deleting the last item removes the last lines", "",
         [](TF_OrdemCompraDetalhe &w) {
             T::novoItem(w, 2);
             T::excluiItem(w, 2);
         },
         ""},
        {"changing the only item's species swaps the lines", "",
         [](TF_OrdemCompraDetalhe &w) {
             // A species change is a removal and a copy in one save: 11, 12 and 13 leave with
             // species 1, and 21 arrives with species 2.
             T::novoItem(w, 1);
             T::alteraEspecie(w, 1, 2);
         },
         "21=0.50"},
        {"without discount control the items touch no line",
         "UPDATE korva_pec.parametro_ordem_compra_gado SET controle_desconto = 0;"
         "INSERT INTO korva_pec.ordem_compra_tabela_desconto (id_oc_tabela_desconto,"
         " id_tabela_desconto, id_ordem_compra_gado, percentual_desconto) VALUES (900, 21, 1, 0.5)",
         [](TF_OrdemCompraDetalhe &w) {
             T::novoItem(w, 1);
             T::novoItem(w, 2);
             T::excluiItem(w, 2);
         },
         "21=0.5"},
    };
    for (const CasoEspecie &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // All cases share one order, so each starts from no items and no lines. A species 1 item
        // left over would clash with the next one, as an order takes one item per species. Control
        // is switched back on before the preparation runs, because a preparation may switch it
        // off.
        exec("TRUNCATE korva_pec.ordem_compra_tabela_desconto, korva_pec.item_ordem_compra_gado;"
             "UPDATE korva_pec.parametro_ordem_compra_gado SET controle_desconto = 1");
        if (*caso.preparo)
            exec(caso.preparo);
        // The preparation must be in the database before this call, since the window opens here
        // and the action runs inside it.
        altera(1, [&](TF_OrdemCompraDetalhe &w) { caso.acao(w); });
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        // Emptied so that a message from one case is not counted against the next one.
        errors.clear();
        EXPECT_EQ(linhas(), caso.linhas);
        // The creation stamp is checked where the item save itself copied the steer lines. With
        // the present table that is the first case alone: no preparation, and 11=1.50 in the
        // result, so three lines must carry the user and the date.
        if (!*caso.preparo && std::string(caso.linhas).find("=1.50") != std::string::npos) {
            EXPECT_EQ(scalar("SELECT count(*) FROM korva_pec.ordem_compra_tabela_desconto"
                             " WHERE usuario_criacao = upper(session_user) AND data_criacao IS NOT NULL"
                             "   AND id_oc_tabela_desconto <> 900"),
                      "3");
        }
    }
}

// Calls the page's copy and removal methods directly, because saving items cannot produce two
// items of one species.
TEST_F(TabelaDescontoTest, ASpeciesKeepsItsLinesWhileAnotherItemOfTheOrderHasIt)
{
    // The order has one item per species (a unique index), so the other item is the stored one
    // and the item leaving is any other key.
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        novoItem(w, 1);
        // Read after the save, from the record the query still stands on, to get the key of the
        // stored item.
        const double item = w.paginaItens()->Q_Item_Ordem_Compra_Gado
                                .fieldByName("ID_ITEM_ORDEM_COMPRA_GADO")->asFloat();
        TP_OrdemCompraDetalheTabelaDesconto &p = *w.paginaTabelaDesconto();
        // No stored item has the key item + 1000, so the stored species 1 item counts as another
        // one that still needs the lines, and they stay.
        p.ExcluiTabelaDescontoEspecie(item + 1000, 1, 1, 1);
        EXPECT_EQ(linhas(), "11=1.50 12=2.00 13=3.25");
        // With the stored item's own key no other item of the species is left, so the three lines
        // go, although the item row itself is still in the table.
        p.ExcluiTabelaDescontoEspecie(item, 1, 1, 1);
        EXPECT_EQ(linhas(), "");
        // A species without lines at the company copies nothing and says nothing.
        p.InsereTabelaDescontoEspecie(1, 2, 2);
        // Company 2's one line, 41, belongs to species 1, so asking for its species 2 lines finds
        // none.
        EXPECT_EQ(linhas(), "");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The trigger refuses any insert or update that would leave an item with species 2, which covers
// both a new cow item and a steer item turned into one, while species 1 items pass. The failure
// thus comes from the server during the write, and the discount lines handled in the same
// transaction must be rolled back with it.
TEST_F(TabelaDescontoTest, AnItemSaveThatFailsAfterTheRulesLeavesTheLinesAsTheyWere)
{
    // The item's own write fails once the rules (and the discount lines) have run.
    exec(R"(
        CREATE FUNCTION pg_temp.recusa_item() RETURNS trigger LANGUAGE plpgsql AS
            $$ BEGIN RAISE EXCEPTION 'item recusado'; END $$;
        CREATE TRIGGER recusa_item BEFORE INSERT OR UPDATE ON korva_pec.item_ordem_compra_gado
            FOR EACH ROW WHEN (NEW.id_especie_gado = 2) EXECUTE FUNCTION pg_temp.recusa_item();
    )");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        novoItem(w, 1);
        EXPECT_THROW(novoItem(w, 2), korva::DatabaseError);
        // Drops the refused record, so that the locate and edit in alteraEspecie start from the
        // stored species 1 item.
        w.paginaItens()->Q_Item_Ordem_Compra_Gado.cancel();
        EXPECT_EQ(linhas(), "11=1.50 12=2.00 13=3.25");
        // A species change refused by the write keeps the old species' lines.
        EXPECT_THROW(alteraEspecie(w, 1, 2), korva::DatabaseError);
        w.paginaItens()->Q_Item_Ordem_Compra_Gado.cancel();
        EXPECT_EQ(linhas(), "11=1.50 12=2.00 13=3.25");
    });
    // Neither the refused insert nor the refused change reached the table: one item is left, still
    // of species 1.
    EXPECT_EQ(scalar("SELECT string_agg(id_especie_gado::text, ' ') FROM korva_pec.item_ordem_compra_gado"),
              "1");
}

// Takes the user's way through the item editor, unlike the tests that use novoItem, to check that
// the tab's query shows the new lines without the test reopening it.
TEST_F(TabelaDescontoTest, AnItemAddedThroughTheEditorShowsItsLinesInTheTab)
{
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        TP_OrdemCompraDetalheTabelaDesconto &p = *w.paginaTabelaDesconto();
        // The query must be open even when the order has no lines yet, otherwise the count below
        // would mean nothing.
        EXPECT_TRUE(p.Q_TabelaDesconto.isActive());
        EXPECT_EQ(p.Q_TabelaDesconto.recordCount(), 0);
        // The expectation is set before the click, because the click opens the editor and the
        // lines after it already read the result of the save.
        script->expect("F_OrdemCompraItens", [&](korva::Form &f) {
            auto &e = static_cast<TF_OrdemCompraItens &>(f);
            e.MainTable->fieldByName("Código")->setValue(1);
            e.MainTable->fieldByName("CODIGO_RACA")->setValue(QStringLiteral("NEL"));
            e.MainTable->fieldByName("Quantidade")->setValue(10);
            e.MainTable->fieldByName("Média de Peso")->setValue(18);
            e.MainTable->fieldByName("Valor Arroba")->setValue(300);
            korva::userClick(e.B_Grava);
        });
        korva::userClick(w.paginaItens()->SpeedButton6);
        ASSERT_EQ(p.Q_TabelaDesconto.recordCount(), 3);
        ASSERT_TRUE(p.Q_TabelaDesconto.locate("id_tabela_desconto", 13));
        EXPECT_EQ(p.Q_TabelaDesconto.fieldByName("desc_empresa")->asString(), "01 - Frigorífico Um");
        EXPECT_EQ(p.Q_TabelaDesconto.fieldByName("percentual_desconto")->displayText(), "3,25");
        EXPECT_EQ(p.Q_TabelaDesconto.fieldByName("peso_inicial")->displayText(), "240,001");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The tab lists the lines by species, class, typification and quality, not in the order the
// rows happen to lie in: lines added by a later item, or changed, stay with their species.
TEST_F(TabelaDescontoTest, TheTabListsTheLinesBySpeciesClassTypificationAndQuality)
{
    // A cow line the company added later under a lower key, and a steer line changed since.
    exec("INSERT INTO korva_pec.tabela_desconto (id_tabela_desconto, codigo_empresa,"
         " id_classificacao_pesagem, id_tipificacao_gado, id_qualidade_carcaca,"
         " percentual_desconto) VALUES (5, 1, 2, 903, 902, 0.75);"
         "INSERT INTO korva_pec.ordem_compra_tabela_desconto (id_oc_tabela_desconto,"
         " id_tabela_desconto, id_ordem_compra_gado, percentual_desconto) VALUES"
         " (1, 21, 1, 0.5), (2, 13, 1, 3.25), (3, 5, 1, 0.75), (4, 11, 1, 1.5), (5, 12, 1, 2);"
         "UPDATE korva_pec.ordem_compra_tabela_desconto SET percentual_desconto = 1.75"
         " WHERE id_tabela_desconto = 11");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        korva::Query &q = w.paginaTabelaDesconto()->Q_TabelaDesconto;
        QStringList ordem;
        for (q.first(); !q.eof(); q.next())
            ordem << q.fieldByName("id_tabela_desconto")->asString();
        EXPECT_EQ(ordem.join(' ').toStdString(), "11 12 13 21 5");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The tab's grid shows a table's lines, not two of them, in a window that scrolls anyway.
TEST_F(TabelaDescontoTest, TheTabsGridShowsTheTablesLines)
{
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        // The page has to be the current one, and the pending events processed, before the grid
        // has its real size; measured earlier, the height would not be the one the user sees.
        w.pageControlItens->setCurrentWidget(w.tabTabelaDesconto);
        QCoreApplication::processEvents();
        korva::DBGrid *grade = w.paginaTabelaDesconto()->tbvTabelaDesconto;
        // The viewport leaves out the header, and the integer division counts whole rows: with
        // rows of 24 pixels, a height of 199 gives 8 and a height of 191 gives 7.
        const int linhas = grade->viewport()->height() / grade->verticalHeader()->defaultSectionSize();
        EXPECT_GE(linhas, 8) << grade->viewport()->height();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// ---------------------------------------------------------------- copy dialog

namespace {

using Dialogo = TF_OrdemCompraDetalheInsereTabelaDesconto;

// Types a filter and leaves it, as the user does.
void filtra(Dialogo &d, korva::TNumEdit *edit, const QString &texto)
{
    d.setActiveControl(edit);
    // Selecting the old text makes the typed one replace it; otherwise typing 1 over an earlier 2
    // would leave both digits in the field.
    edit->selectAll();
    QTest::keyClicks(edit, texto);
    // Taking the focus away is what makes the field look up its description, so the labels can be
    // checked after this helper returns.
    d.setActiveControl(nullptr);
    QCoreApplication::processEvents(); // an unknown id takes the focus back
}

} // namespace

TEST_F(TabelaDescontoTest, TheCopyDialogAsksForTheCountCopiesAndASecondRunFindsNothing)
{
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        TP_OrdemCompraDetalheTabelaDesconto &p = *w.paginaTabelaDesconto();
        script->expect("F_OrdemCompraDetalheInsereTabelaDesconto", [&](korva::Form &f) {
            auto &d = static_cast<Dialogo &>(f);
            EXPECT_EQ(d.windowTitle(), "Ordem Compra Inserir Tabela Desconto");
            EXPECT_EQ(d.lblEmpresa->text(), "01 - Frigorífico Um");
            EXPECT_EQ(d.ProgressBar1->value(), 0);
            // "No" leaves the dialog open with nothing copied.
            dialogs->expectMessage(korva::MessageKind::Confirmation,
                                   "Existem 4 registro(s) a ser(em) gerados. Deseja continuar?",
                                   korva::ModalResult::No);
            // The answer is queued before the click because the question appears, and is answered,
            // while the click is still running.
            korva::userClick(d.btnConfirma);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(linhas(), "");
            dialogs->expectMessage(korva::MessageKind::Confirmation,
                                   "Existem 4 registro(s) a ser(em) gerados. Deseja continuar?",
                                   korva::ModalResult::Yes);
            korva::userClick(d.btnConfirma);
            // The bar ends at the number of lines copied, not at a percentage.
            EXPECT_EQ(d.ProgressBar1->value(), 4);
        });
        korva::click(p.btnIncluirTabelaDesconto);
        EXPECT_EQ(p.Q_TabelaDesconto.recordCount(), 4);

        // The same filters now find nothing, since all four lines are already on the order. This
        // is why the copy can be run again without doubling a line.
        script->expect("F_OrdemCompraDetalheInsereTabelaDesconto", [&](korva::Form &f) {
            auto &d = static_cast<Dialogo &>(f);
            dialogs->expectMessage(korva::MessageKind::Warning,
                                   "Não existem registros a serem gerado(s).");
            korva::userClick(d.btnConfirma);
            EXPECT_TRUE(d.isVisible());
            // The warning leaves the dialog open, so it has to be closed explicitly.
            korva::userClick(d.B_Sair);
        });
        korva::click(p.btnIncluirTabelaDesconto);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(linhas(), "11=1.50 12=2.00 13=3.25 21=0.50");
    // Each line was committed on its own, in company-line order.
    EXPECT_EQ(scalar("SELECT string_agg(id_tabela_desconto::text, ' ' ORDER BY id_oc_tabela_desconto)"
                     " FROM korva_pec.ordem_compra_tabela_desconto"),
              "11 12 13 21");
}

// One dialog is used for the whole sequence, so a filter keeps its value until it is typed again;
// the later counts depend on what the earlier steps left in the fields.
TEST_F(TabelaDescontoTest, TheCopyDialogsFiltersNarrowTheLinesAndRefuseWhatTheyCannotFind)
{
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        TP_OrdemCompraDetalheTabelaDesconto &p = *w.paginaTabelaDesconto();
        script->expect("F_OrdemCompraDetalheInsereTabelaDesconto", [&](korva::Form &f) {
            auto &d = static_cast<Dialogo &>(f);
            // The weight-class search needs a species (0 stands for all of them).
            d.nedtEspecie->clear();
            // An empty species is not the same as 0: the empty field brings this warning, while 0
            // is a valid choice meaning all species.
            dialogs->expectMessage(korva::MessageKind::Warning, "É necessário informar a Espécie Gado!");
            korva::click(d.btnPesquisaClassificacao);
            EXPECT_EQ(d.activeControl(), d.nedtEspecie);

            // An unknown id empties the description and keeps the focus.
            filtra(d, d.nedtEspecie, "77");
            EXPECT_EQ(d.lblEspecie->text(), "");
            EXPECT_EQ(d.activeControl(), d.nedtEspecie);
            filtra(d, d.nedtEspecie, "0");
            EXPECT_EQ(d.lblEspecie->text(), "< Todas > ");

            // A weight class of another species matches nothing.
            filtra(d, d.nedtEspecie, "2");
            EXPECT_EQ(d.lblEspecie->text(), "Vaca");
            // The class lookup does not look at the species filter: class 1 belongs to species 1,
            // yet its description appears while species 2 is chosen. The mismatch shows only at
            // the copy, where both filters must hold for a line and none passes.
            filtra(d, d.nedtClassificacao, "1");
            EXPECT_EQ(d.lblClassificacao->text(), "Boi até 16@");
            dialogs->expectMessage(korva::MessageKind::Warning,
                                   "Não existem registros a serem gerado(s).");
            korva::userClick(d.btnConfirma);

            // Steers of class 1, typification 902: one line.
            filtra(d, d.nedtEspecie, "1");
            filtra(d, d.nedtTipificacao, "902");
            EXPECT_EQ(d.lblTipificacao->text(), "Macho castrado");
            filtra(d, d.nedtQualidade, "0");
            EXPECT_EQ(d.lblQualidade->text(), "< Todas > ");
            dialogs->expectMessage(korva::MessageKind::Confirmation,
                                   "Existem 1 registro(s) a ser(em) gerados. Deseja continuar?",
                                   korva::ModalResult::Yes);
            korva::userClick(d.btnConfirma);
        });
        korva::click(p.btnIncluirTabelaDesconto);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(linhas(), "12=2.00");
}

TEST_F(TabelaDescontoTest, TheClassSearchListsTheCompanysClassesOfTheChosenSpecies)
{
    // The class search runs in a shared form held by a global pointer, so this test has to create
    // it before the dialog's search button is pressed.
    korva::createForm(F_PesquisaGlobal5, static_cast<QObject *>(app.get()));
    // The guard also runs when the test is left early, and resets the global so that later code
    // does not find a pointer to a freed form.
    const auto libera = qScopeGuard([] {
        F_PesquisaGlobal5->free();
        F_PesquisaGlobal5 = nullptr;
    });
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        script->expect("F_OrdemCompraDetalheInsereTabelaDesconto", [&](korva::Form &f) {
            auto &d = static_cast<Dialogo &>(f);
            // The species comes first because the class search refuses to open without one.
            filtra(d, d.nedtEspecie, "1");
            // This expectation is nested because the search opens from inside the dialog, while
            // the dialog's own handler is still running.
            script->expect("F_PesquisaGlobal5", [](korva::Form &s) {
                korva::Query &q = static_cast<TF_PesquisaBase &>(s).Query;
                QStringList codigos;
                // Record numbers start at 1, so the loop runs up to and including recordCount().
                for (int linha = 1; linha <= q.recordCount(); ++linha) {
                    q.setRecNo(linha);
                    codigos << q.fieldByName("Código")->asString();
                }
                // "Boi acima de 16@" sorts before "Boi até 16@", so class 3 leads. Class 2 is
                // missing because it is of species 2, and class 4 because it is company 2's.
                EXPECT_EQ(codigos, QStringList({"3", "1"})); // by description
                ASSERT_TRUE(q.locate("Código", 3));
                korva::userClick(s.findComponent("B_OK"));
            });
            korva::click(d.btnPesquisaClassificacao);
            // Confirming the search puts the chosen row's code into the filter and its description
            // beside it, as if the code had been typed.
            EXPECT_EQ(d.nedtClassificacao->value(), 3);
            EXPECT_EQ(d.lblClassificacao->text(), "Boi acima de 16@");
            korva::userClick(d.B_Sair);
        });
        korva::click(w.paginaTabelaDesconto()->btnIncluirTabelaDesconto);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// ---------------------------------------------------------------- line editor

TEST_F(TabelaDescontoTest, TheLineEditorChangesOnlyThePercentageAndStampsTheChange)
{
    // The second line, 901, is never opened in the editor; it is there to show that saving 900
    // leaves its neighbours alone.
    exec("INSERT INTO korva_pec.ordem_compra_tabela_desconto (id_oc_tabela_desconto,"
         " id_tabela_desconto, id_ordem_compra_gado, percentual_desconto) VALUES"
         " (900, 13, 1, 3.25), (901, 21, 1, 0.5)");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        TP_OrdemCompraDetalheTabelaDesconto &p = *w.paginaTabelaDesconto();
        // The editor opens on the line the tab's query stands on, so the row is chosen first.
        ASSERT_TRUE(p.Q_TabelaDesconto.locate("id_oc_tabela_desconto", 900));
        script->expect("F_TabelaDescontoDetalhe", [&](korva::Form &f) {
            auto &e = static_cast<TF_TabelaDescontoDetalhe &>(f);
            EXPECT_EQ(e.windowTitle(), "Tabela Desconto Detalhe");
            EXPECT_FALSE(e.B_Novo->isVisible());
            EXPECT_FALSE(e.Grava1->isVisible());
            // The fields and their search buttons have different classes, and the braced list
            // needs one type, hence the casts to QWidget. These fields say which company line this
            // is, so they stay locked, and a failure prints the name of the widget that was not.
            for (QWidget *chave : {static_cast<QWidget *>(e.edtEspecie), static_cast<QWidget *>(e.btnEspecie),
                                   static_cast<QWidget *>(e.edtClassificacao),
                                   static_cast<QWidget *>(e.btnClassificacao),
                                   static_cast<QWidget *>(e.edtTipificacao),
                                   static_cast<QWidget *>(e.btnTipificacao),
                                   static_cast<QWidget *>(e.edtQualidade),
                                   static_cast<QWidget *>(e.btnQualidade)})
                EXPECT_FALSE(chave->isEnabled()) << chave->objectName().toStdString();
            EXPECT_TRUE(e.edtDesconto->isEnabled());
            EXPECT_EQ(e.activeControl(), e.edtDesconto);
            EXPECT_EQ(e.vCodigoEmpresa, 1);
            EXPECT_EQ(e.txtEmpresa->text(), "01 - Frigorífico Um");
            EXPECT_EQ(e.txtClassificacao->text(), "Boi acima de 16@");
            // The weight range of the line's class.
            EXPECT_EQ(e.txtPesoInicial->text(), "240,001");
            EXPECT_EQ(e.txtPesoFinal->text(), "999,000");
            // Without the selection the typed 4,75 would be mixed with the 3,25 already there. The
            // field takes a comma as decimal separator, and the database then holds 4.75.
            e.edtDesconto->selectAll();
            QTest::keyClicks(e.edtDesconto, "4,75");
            korva::userClick(e.B_Grava);
        });
        korva::click(p.btnAlterarTabelaDesconto);
        // Located again by key instead of trusting that the query is still on the same row after
        // the save.
        ASSERT_TRUE(p.Q_TabelaDesconto.locate("id_oc_tabela_desconto", 900));
        EXPECT_EQ(p.Q_TabelaDesconto.fieldByName("percentual_desconto")->displayText(), "4,75");
        EXPECT_FALSE(p.Q_TabelaDesconto.fieldByName("usuario_alteracao")->asString().isEmpty());
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(scalar("SELECT percentual_desconto || ' ' || (usuario_alteracao = upper(session_user))"
                     " || ' ' || (data_alteracao IS NOT NULL)"
                     " FROM korva_pec.ordem_compra_tabela_desconto WHERE id_oc_tabela_desconto = 900"),
              "4.75 true true");
    // A null change date on 901 shows that the row was not written at all, not merely written back
    // with the same value.
    EXPECT_EQ(scalar("SELECT percentual_desconto || ' ' || (data_alteracao IS NULL)"
                     " FROM korva_pec.ordem_compra_tabela_desconto WHERE id_oc_tabela_desconto = 901"),
              "0.5 true");
}

// A percentage outside 0 to 100 is refused with a message, the editor stays open on the
// percentage and nothing is written; 0 and 100 themselves are accepted. The server refuses it too.
TEST_F(TabelaDescontoTest, TheLineEditorRefusesAPercentageOutsideZeroToAHundred)
{
    // The line starts at 3.25, a value none of the cases types, so an unwanted write is visible in
    // the final comparison.
    exec("INSERT INTO korva_pec.ordem_compra_tabela_desconto (id_oc_tabela_desconto,"
         " id_tabela_desconto, id_ordem_compra_gado, percentual_desconto) VALUES (900, 13, 1, 3.25)");
    struct Caso
    {
        // Typed as the user would, with a decimal comma.
        const char *digitado;
        bool aceito;
        // The percentage read back from the table afterwards: the old one for a refused entry, the
        // new one for an accepted entry.
        const char *gravado;
    };
    // Both limits are allowed and are tried together with values just or far beyond them: 100 is
    // stored while 100,01 is refused.
    const Caso casos[] = {{"150", false, "3.25"}, {"-5", false, "3.25"}, {"100,01", false, "3.25"},
                          {"100", true, "100"},   {"0", true, "0"}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.digitado);
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            TP_OrdemCompraDetalheTabelaDesconto &p = *w.paginaTabelaDesconto();
            ASSERT_TRUE(p.Q_TabelaDesconto.locate("id_oc_tabela_desconto", 900));
            script->expect("F_TabelaDescontoDetalhe", [&](korva::Form &f) {
                auto &e = static_cast<TF_TabelaDescontoDetalhe &>(f);
                e.edtDesconto->selectAll();
                QTest::keyClicks(e.edtDesconto, caso.digitado);
                // The warning is expected just for refused values; an accepted one must save
                // without a message.
                if (!caso.aceito)
                    dialogs->expectMessage(korva::MessageKind::Warning,
                                           "O Percentual de Desconto deve estar entre 0 e 100!");
                korva::userClick(e.B_Grava);
                // After a refusal the editor still holds the unsaved value, so it has to be left
                // by answering No; after an accepted value the save has already finished the job.
                if (!caso.aceito) {
                    EXPECT_TRUE(e.isVisible());
                    EXPECT_EQ(e.activeControl(), e.edtDesconto);
                    // Leaving asks whether to keep the change: No.
                    dialogs->expectMessage(korva::MessageKind::Confirmation,
                                           "Dados alterados. Deseja gravar o registro?",
                                           korva::ModalResult::No);
                    korva::userClick(e.B_Sair);
                }
            });
            korva::click(p.btnAlterarTabelaDesconto);
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        EXPECT_EQ(scalar("SELECT percentual_desconto FROM korva_pec.ordem_compra_tabela_desconto"
                         " WHERE id_oc_tabela_desconto = 900"),
                  caso.gravado);
        // Restores 3.25 so that the cases do not depend on their order: a refused case placed
        // after the accepted 100 would otherwise read back 100.
        exec("UPDATE korva_pec.ordem_compra_tabela_desconto SET percentual_desconto = 3.25"
             " WHERE id_oc_tabela_desconto = 900");
    }
    // Goes straight to the table, past the editor and its check, so the refusal here can come only
    // from the database.
    EXPECT_THROW(exec("UPDATE korva_pec.ordem_compra_tabela_desconto SET percentual_desconto = 150"
                      " WHERE id_oc_tabela_desconto = 900"),
                 std::exception);
}

TEST_F(TabelaDescontoTest, ADisabledChangeButtonIgnoresADoubleClickOnTheList)
{
    exec("INSERT INTO korva_pec.ordem_compra_tabela_desconto (id_oc_tabela_desconto,"
         " id_tabela_desconto, id_ordem_compra_gado, percentual_desconto) VALUES (900, 13, 1, 3.25)");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        TP_OrdemCompraDetalheTabelaDesconto &p = *w.paginaTabelaDesconto();
        // The handler is called directly, so the disabled button cannot block it by itself; the
        // handler has to check the button's state before opening the editor.
        p.HabilitaBotoes(false);
        p.tbvTabelaDescontoDblClick(p.tbvTabelaDesconto); // no editor expected
        p.HabilitaBotoes(true);
        // The expectation is set only after the buttons are enabled again. The same call must now
        // open the editor, which shows that the first call was held back by the disabled button
        // and not by a missing row.
        script->expect("F_TabelaDescontoDetalhe", [&](korva::Form &f) {
            korva::userClick(static_cast<TF_TabelaDescontoDetalhe &>(f).B_Sair);
        });
        p.tbvTabelaDescontoDblClick(p.tbvTabelaDesconto);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// ---------------------------------------------------------------- ICMS collection guides

TEST_F(TabelaDescontoTest, TheGuideListShowsTheInvoiceAndSumsTheGuideValues)
{
    // Guide 1 belongs to invoice 4521 and guide 2 to invoice 4519, so sorting by invoice number
    // reverses the order of the guide keys. The supplier's name is stored with spaces around it
    // and the operation codes with a fraction, to see how the list shows them.
    exec(R"(
        UPDATE korva_pec.parametro_ordem_compra_gado SET informar_guia_recolhimento = 1;
        UPDATE korva_ven.entidade SET uf = 'MS' WHERE id_entidade = 1;
        INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota,
            id_entidade_fornecedor, valor_icms, codigo_natureza_operacao)
            VALUES (1, 1, 4521, 1, 1234.5, 1101.07), (2, 1, 4519, 1, 100, 2101.01);
        INSERT INTO korva_pec.ordem_compra_guia_rec_icms (id_ordem_compra_guia_rec_icms,
            id_ordem_compra_gado, id_nota_entrada, numero_guia, valor_pagamento, frete,
            icms_pauta, taxa, aproveitamento)
            VALUES (1, 1, 1, 'GNRE-0001', 1500.25, 120, 980.4, 12.35, 0.5),
                   (2, 1, 2, 'GNRE-0002', 1000, 0, 20, 1, 1000);
        UPDATE korva_ven.entidade SET nome = '  Joaquim Ferreira Bastos  ' WHERE id_entidade = 1;
    )");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        korva::GridView *g = w.paginaGuiasIcms()->DBGridGuia;
        // An assertion and not an expectation, because the checks below read cells of both rows.
        ASSERT_EQ(g->rowCount(), 2);
        // By invoice number, with the invoice's ICMS, supplier and CFOP.
        EXPECT_EQ(g->cellText(0, g->columnIndex("nota_entrada")), "4519");
        const int icms = g->columnIndex("valor_icms");
        EXPECT_EQ(g->cellText(1, icms), "1.234,50");
        // The supplier's code, not its key, which is 1.
        EXPECT_EQ(g->cellText(1, g->columnIndex("codigo_fornecedor")), "1001");
        // The spaces stored around the name are gone.
        EXPECT_EQ(g->cellText(1, g->columnIndex("fornecedor")), "Joaquim Ferreira Bastos");
        EXPECT_EQ(g->cellText(1, g->columnIndex("uf")), "MS");
        // The stored code 1101.07 is shown without its fraction.
        EXPECT_EQ(g->cellText(1, g->columnIndex("cfop")), "1101");
        // The footers add up both rows: 1234.50 + 100.00 here, then 1500.25 + 1000.00 for the
        // payments and 0.50 + 1000.00 for the credit taken.
        EXPECT_EQ(g->footerText(icms), "1.334,50");
        EXPECT_EQ(g->footerText(g->columnIndex("valor_pagamento")), "2.500,25");
        EXPECT_EQ(g->footerText(g->columnIndex("aproveitamento")), "1.000,50");
        // The guide number is text, so its footer stays empty.
        EXPECT_EQ(g->footerText(g->columnIndex("numero_guia")), "");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}
