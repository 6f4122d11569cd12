// The lots tab's settlement and schedule actions: the lots the settlement report covers (key
// list 1), the settlement list opened for the order after a pending price edit is stored, and
// the lots read again after the schedule editor.
#include "detalhe_fixture.h"

#include "U_Acerto.h"
#include "U_OrdemCompraAlteraEscalaAbate.h"
#include "U_OrdemCompraDetalheRelAdiantamento.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/ui/data/db_grid.h"

#include <QItemSelectionModel>

namespace {

// Order 1 with lots 11, 12 and 13 (one price line on lot 11); lots 11 and 12 are settled
// together in settlement 80 (situation "E"), lot 13 has no settlement.
class LotesAcertoTest : public DetalheTest
{
protected:
    // Runs before each test, so the fixed ids can be inserted again. CASCADE also empties the
    // tables that have foreign keys to the three named ones.
    void SetUp() override
    {
        DetalheTest::SetUp();
        exec(R"(
            TRUNCATE korva_pec.lote_abate, korva_pec.acerto, korva_pec.acerto_lote CASCADE;
        )");
        ordem(1, 0, "PE", "peso_morto = 1, funrural_livre = 1");
        exec(R"(
            INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote,
                   sequencia) VALUES (11, 1, 1, 1), (12, 1, 2, 2), (13, 1, 3, 3);
            INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate,
                   tipo_peso, id_especie_gado, quantidade, quantidade_acerto, peso, desconto,
                   desconto_peso, percentual_aproveitamento, peso_liquido,
                   valor_unitario_original, valor_unitario, id_especie_gado_nota, especie_pauta,
                   valor_desconto_funrural)
            VALUES (111, 11, 'M', 1, 20, 20, 5000, 0, 0, 100, 5000, 300, 300, 1, 1, 0);
            INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa,
                   situacao_acerto) VALUES (80, 1, 1, 'E');
            INSERT INTO korva_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)
                   VALUES (1, 80, 11), (2, 80, 12);
        )");
    }

    // Calls the focus handler directly after the locate, so the page follows the lot without
    // depending on the grid to raise the event. A failed ASSERT here leaves only this helper; the
    // calling test carries on.
    static void abreLote(TF_OrdemCompraDetalhe &w, double lote)
    {
        w.PageControl2->setCurrentWidget(w.TabSheet12);
        ASSERT_TRUE(w.paginaLotes()->Q_LoteAbate.locate("id_lote_abate", lote)) << "lot " << lote;
        w.paginaLotes()->cxGrid2DBTableView1FocusedRecordChanged(w.paginaLotes()->cxGrid2);
    }

    // Takes row positions in the grid, not lot ids. The old selection is cleared first, so an
    // empty list leaves nothing selected, and a row given twice still counts as one selected row.
    static void seleciona(TF_OrdemCompraDetalhe &w, const QList<int> &linhas)
    {
        QAbstractItemView *v = w.paginaLotes()->cxGrid2->tableView();
        v->selectionModel()->clearSelection();
        for (int linha : linhas)
            v->selectionModel()->select(v->model()->index(linha, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Reads the stored list from the database in numeric order, so insertion order does not
    // matter, while a duplicate key would show up as a repeated number. Without the coalesce an
    // empty list would come back as NULL.
    std::string chaves()
    {
        return scalar("SELECT coalesce(string_agg(CAST(numero AS text), ',' ORDER BY numero), '') "
                      "FROM korva.clausula_in WHERE chave = 1");
    }
};

} // namespace

TEST_F(LotesAcertoTest, TheSettlementReportCoversTheChosenLotsAndThoseSettledWithThem)
{
    struct Caso {
        const char *nome;
        double atual;
        bool reciboUnico;
        QList<int> selecionadas; // rows of the lot grid (lots 11, 12, 13)
        const char *esperado;
    };
    // With one receipt off the selection is ignored: rows 0 and 1 are selected, yet only the
    // current lot 13 is listed. With it on, fewer than two selected rows means every lot, which
    // also covers {2, 2}, since that selects a single row. From two rows up, the co-settled lots
    // are added: rows 0 and 2 are lots 11 and 13, and settlement 80 brings in 12.
    const Caso casos[] = {
        {"one receipt off: the current lot and its co-settled lot", 11, false, {}, "11,12"},
        {"one receipt off: a lot without settlement is its own", 13, false, {0, 1}, "13"},
        {"one receipt, nothing selected: every lot", 13, true, {}, "11,12,13"},
        {"one receipt, one row selected: every lot", 13, true, {2}, "11,12,13"},
        {"one receipt, two rows selected: those and their co-settled lots", 13, true, {0, 2},
         "11,12,13"},
        {"one receipt, three rows selected", 11, true, {0, 1, 2}, "11,12,13"},
        {"one receipt, the unsettled row and another unsettled", 11, true, {2, 2}, "11,12,13"},
    };
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        // Something already in the list is replaced.
        GravaClausulaIn(1, 99.0);
        // Each pass also starts with the keys left by the one before, so a list that was appended
        // to instead of replaced would fail here too.
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            abreLote(w, c.atual);
            w.paginaLotes()->cbxReciboUnico->setChecked(c.reciboUnico);
            // Selects after moving to the lot, so whatever the move does to the selection is
            // overwritten.
            seleciona(w, c.selecionadas);
            w.paginaLotes()->GravaLotesRelatorioAcerto();
            EXPECT_EQ(chaves(), c.esperado);
            // The lot list stays on its row.
            EXPECT_EQ(w.paginaLotes()->loteAtual(), c.atual);
        }
        // Two rows selected, one of them settled together with another: only those.
        exec("DELETE FROM korva_pec.acerto_lote WHERE id_lote_abate = 12");
        // Settlement 80 now holds lot 11 alone. Rows 1 and 2 are lots 12 and 13, so leaving out 11
        // proves that the selection was used; the earlier multi-row cases give the same three lots
        // as the every-lot rule.
        abreLote(w, 13);
        w.paginaLotes()->cbxReciboUnico->setChecked(true);
        seleciona(w, {1, 2});
        w.paginaLotes()->GravaLotesRelatorioAcerto();
        EXPECT_EQ(chaves(), "12,13");
    });
}

TEST_F(LotesAcertoTest, TheSettlementListOpensForTheOrderAfterAPendingPriceEditIsStored)
{
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abreLote(w, 11);
        korva::Query &precos = w.paginaLotes()->Q_LoteAbatePreco;
        ASSERT_TRUE(precos.locate("id_lote_abate_preco", 111));
        // The edit is left unposted on purpose: storing it is the job of the button's click.
        precos.edit();
        precos.fieldByName("VALOR_UNITARIO")->setValue(305);
        // The expectation must be registered before the click that opens the form. Reading the
        // price inside it shows that the edit reached the database before the list opened; a check
        // after the click could not tell the order.
        script->expect("F_Acerto", [&](korva::Form &f) {
            auto &acerto = static_cast<TF_Acerto &>(f);
            EXPECT_EQ(acerto.FIdOrdemCompraGado, 1);
            EXPECT_EQ(scalar("SELECT valor_unitario FROM korva_pec.lote_abate_preco "
                             "WHERE id_lote_abate_preco = 111"),
                      "305");
            f.close();
        });
        korva::click(w.paginaLotes()->btnAcerto);
        EXPECT_EQ(F_Acerto, nullptr);
    });
}

TEST_F(LotesAcertoTest, ImprimirAcertoOpensTheStatementForTheChosenLotsAfterAPendingEdit)
{
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abreLote(w, 13);
        TP_OrdemCompraDetalheLotes &p = *w.paginaLotes();
        korva::Query &precos = p.Q_LoteAbatePreco;
        abreLote(w, 11);
        ASSERT_TRUE(precos.locate("id_lote_abate_preco", 111));
        precos.edit();
        precos.fieldByName("VALOR_UNITARIO")->setValue(307);
        // The edit is pending only on the first pass; the second one finds 307 already stored and
        // must leave it so.
        for (const bool reciboUnico : {false, true}) {
            SCOPED_TRACE(reciboUnico);
            p.cbxReciboUnico->setChecked(reciboUnico);
            // Registered on every pass, because each click opens the statement once.
            script->expect("F_OrdemCompraDetalheRelAdiantamento", [&](korva::Form &f) {
                auto &r = static_cast<TF_OrdemCompraDetalheRelAdiantamento &>(f);
                EXPECT_EQ(r.vORDEM_COMPRA, 1);
                EXPECT_EQ(r.vFILTRA_LOTE_ABATE, 1);
                EXPECT_EQ(r.vIMPRIME_RECIBO_UNICO, reciboUnico ? 1 : 0);
                // Lot 11 is current, so one receipt off gives it and its co-settled lot 12. With
                // one receipt on, no two rows have been selected by the test, so every lot of the
                // order is listed.
                EXPECT_EQ(chaves(), reciboUnico ? "11,12,13" : "11,12");
                EXPECT_EQ(scalar("SELECT valor_unitario FROM korva_pec.lote_abate_preco "
                                 "WHERE id_lote_abate_preco = 111"),
                          "307");
                f.close();
            });
            korva::click(p.SpeedButton5);
            EXPECT_EQ(F_OrdemCompraDetalheRelAdiantamento, nullptr);
        }
    });
}

TEST_F(LotesAcertoTest, TheScheduleEditorOpensFromTheLotsTabAndTheLotsAreReadAgain)
{
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abreLote(w, 11);
        TP_OrdemCompraDetalheLotes &p = *w.paginaLotes();
        EXPECT_EQ(p.SpeedButton39->toolTip(), "Cadastrar Escala de Abate");
        // The insert goes straight to the database while the editor is open, so the lots dataset
        // knows nothing of it.
        script->expect("F_OrdemCompraAlteraEscalaAbate", [&](korva::Form &f) {
            // Another user adds a lot meanwhile.
            exec("INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, "
                 "numero_lote, sequencia) VALUES (14, 1, 4, 4)");
            f.close();
        });
        korva::click(p.SpeedButton39);
        EXPECT_EQ(F_OrdemCompraAlteraEscalaAbate, nullptr);
        // Three lots come from the setup and the fourth from the insert above, so the count
        // reaches 4 only if the lots are read again once the editor closes.
        EXPECT_EQ(p.Q_LoteAbate.recordCount(), 4);
    });
}
