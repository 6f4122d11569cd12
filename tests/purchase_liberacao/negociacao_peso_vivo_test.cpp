// Live-weight negotiation of the order detail window: the order-level figures against the
// carcass weighings, the per-lot farm weight and yield with the rebuilt price lines, and the
// switch that opens the header's negotiation data.
#include "liberacao_fixture.h"

#include <QPalette>

namespace ModalResult = korva::ModalResult;
using korva::MessageKind;

namespace {

// Lot 12 of order 1, not closed, with 21 carcasses of 500 kg (10 500 kg slaughtered), two
// slaughter-record occurrences of 100 and 50 kg, a farm weight of 18 000 kg and a negotiated
// yield of 52 %. The per-lot tab is the one shown.
class NegociacaoLoteTest : public LiberacaoTest
{
protected:
    void SetUp() override
    {
        LiberacaoTest::SetUp();
        exec(R"(
            UPDATE korva_pec.parametro_ordem_compra_gado
               SET visualiza_negociacao_peso_vivo = 1, negociacao_peso_vivo_lote = 1;
            INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote,
                   sequencia, data, peso_fazenda, rendimento_negociado)
                   VALUES (12, 1, 2, 2, date_trunc('day', LOCALTIMESTAMP(0)), 18000, 52);
            INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate,
                   id_especie_gado, id_classificacao_pesagem, id_tipificacao_gado,
                   id_qualidade_carcaca, peso1, peso2)
                   SELECT 100 + g, 12, 1, 1, 1, 1, 250, 250 FROM generate_series(1, 21) g;
            INSERT INTO korva_pec.registro_abate (id_registro_abate, id_lote_abate, data_registro)
                   VALUES (1, 12, LOCALTIMESTAMP(0)), (2, 12, LOCALTIMESTAMP(0));
            INSERT INTO korva_pec.registro_abate_ocorrencia (id_registro_abate_ocorrencia,
                   id_registro_abate, descricao, desconto_quilos)
                   VALUES (1, 1, 'Hematoma', 100), (2, 2, 'Contusão', 50);
        )");
    }

    static void abreNegociacao(TF_OrdemCompraDetalhe &w)
    {
        w.PageControl1->setCurrentWidget(w.TabPesoVivoLote);
        ASSERT_TRUE(w.paginaPesoVivoLote()->Q_LoteAbateNegociacao.isActive());
        ASSERT_TRUE(w.paginaPesoVivoLote()->Q_LoteAbateNegociacao.locate("id_lote_abate", 12));
    }

    // Posts the current row as leaving it does; true when it posted.
    static bool grava(TF_OrdemCompraDetalhe &w)
    {
        return korva::Application::guard(w.paginaPesoVivoLote()->cxGrid6, [&] { w.paginaPesoVivoLote()->Q_LoteAbateNegociacao.post(); });
    }

    static double num(korva::DataSet &ds, const char *campo)
    {
        return ds.fieldByName(QString::fromUtf8(campo))->asFloat();
    }

    // The price-line key sequence drawn once now: keys drawn between two calls are the lines
    // the database generated in between.
    long long proximaChave()
    {
        return std::stoll(scalar("SELECT nextval('korva_pec.sq_lote_abate_preco')"));
    }

    std::string gravado(const char *colunas)
    {
        return scalar(std::string("SELECT concat_ws('/', ") + colunas
                      + ") FROM korva_pec.lote_abate WHERE id_lote_abate = 12");
    }
};

TEST_F(NegociacaoLoteTest, RowsShowNetFarmWeightAndRealYieldWithTheirFormats)
{
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abreNegociacao(w);
        korva::DataSet &n = w.paginaPesoVivoLote()->Q_LoteAbateNegociacao;
        EXPECT_DOUBLE_EQ(num(n, "peso_abate"), 10500);
        EXPECT_DOUBLE_EQ(num(n, "desconto_quilos"), 150);
        EXPECT_DOUBLE_EQ(num(n, "peso_fazenda_liquido"), 17850);
        EXPECT_DOUBLE_EQ(num(n, "rendimento"), 58.82);
        EXPECT_EQ(n.fieldByName("peso_fazenda")->displayText(), "18.000,00");
        EXPECT_EQ(n.fieldByName("especie")->asString(), "Boi");
        // Lot 11 has no farm weight: no yield, and no division.
        ASSERT_TRUE(n.locate("id_lote_abate", 11));
        EXPECT_DOUBLE_EQ(num(n, "rendimento"), 0);
        EXPECT_EQ(w.paginaPesoVivoLote()->cxGrid6->columnCaption(w.paginaPesoVivoLote()->cxGrid6->columnIndex("peso_fazenda")), "Fazenda");
        EXPECT_EQ(w.paginaPesoVivoLote()->cxGrid6->footerText(w.paginaPesoVivoLote()->cxGrid6->columnIndex("peso_abate")), "15.500,00");
        EXPECT_EQ(w.paginaPesoVivoLote()->cxGrid6->footerText(w.paginaPesoVivoLote()->cxGrid6->columnIndex("rendimento_negociado")), "52,00");
    });
}

// Net farm weight and yield as the save computes them: the yield rounds halves to even and is 0
// whenever the net farm weight is not above 0.
TEST_F(NegociacaoLoteTest, SaveComputesNetWeightAndYieldAndRebuildsTheLinesOnce)
{
    struct Caso {
        double fazenda;
        double liquido;
        double rendimento;
    };
    const Caso casos[] = {
        {20000, 19850, 52.90},  // 10 500 / 19 850 = 52.8967...
        {67350, 67200, 15.62},  // 15.625: half to even
        {0, 0, 0},
        {150, 0, 0},            // net 0
        {100, -50, 0},          // net below 0
    };
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abreNegociacao(w);
        korva::DataSet &n = w.paginaPesoVivoLote()->Q_LoteAbateNegociacao;
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.fazenda);
            const long long antes = proximaChave();
            korva::userClick(w.paginaPesoVivoLote()->bNegociacaoPesoVivoLote);
            ASSERT_EQ(n.state(), korva::DataSetState::Edit);
            n.fieldByName("peso_fazenda")->setValue(c.fazenda);
            ASSERT_TRUE(grava(w));
            EXPECT_DOUBLE_EQ(num(n, "peso_fazenda_liquido"), c.liquido);
            EXPECT_DOUBLE_EQ(num(n, "rendimento"), c.rendimento);
            EXPECT_EQ(gravado("peso_fazenda"), QString::number(c.fazenda).toStdString());
            // One live line for the item and one carcass line for the weighings: one rebuild.
            EXPECT_EQ(proximaChave() - antes - 1, 2);
        }
        dialogs->verify();
    });
    // The live line carries the new farm weight at the negotiated yield.
    EXPECT_EQ(scalar("SELECT concat_ws('/', peso, percentual_aproveitamento) FROM "
                     "korva_pec.lote_abate_preco WHERE id_lote_abate = 12 AND tipo_peso = 'V'"),
              "100.00/52");
}

TEST_F(NegociacaoLoteTest, ChangedYieldAloneIsKeptAndAnUnchangedRowWritesNothing)
{
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abreNegociacao(w);
        korva::DataSet &n = w.paginaPesoVivoLote()->Q_LoteAbateNegociacao;
        long long antes = proximaChave();
        korva::userClick(w.paginaPesoVivoLote()->bNegociacaoPesoVivoLote);
        n.fieldByName("rendimento_negociado")->setValue(55);
        ASSERT_TRUE(grava(w));
        EXPECT_EQ(gravado("peso_fazenda, rendimento_negociado"), "18000/55");
        EXPECT_EQ(proximaChave() - antes - 1, 2);

        // Same values typed again: the edit is dropped, nothing is written or rebuilt.
        antes = proximaChave();
        korva::userClick(w.paginaPesoVivoLote()->bNegociacaoPesoVivoLote);
        n.fieldByName("peso_fazenda")->setValue(18000);
        n.fieldByName("rendimento_negociado")->setValue(55);
        grava(w);
        EXPECT_EQ(n.state(), korva::DataSetState::Browse);
        EXPECT_EQ(proximaChave() - antes - 1, 0);
    });
}

// The lot's new figures and its rebuilt lines are one save: a failing rebuild leaves both as
// they were, and another buyer's farm weight stored after the read is never put back. Either
// way the change stays pending and nothing is left half written.
TEST_F(NegociacaoLoteTest, ARefusedSaveLeavesTheLotAndItsLinesAsTheyWere)
{
    struct Caso {
        const char *nome;
        const char *antes;    // run before the save, on another connection
        const char *depois;   // undoes it
        const char *erro;     // the text the error carries
        const char *gravado;  // the lot's farm weight and yield after the save
    };
    const Caso casos[] = {
        {"the rebuild fails",
         "CREATE FUNCTION public.falha_linha() RETURNS trigger LANGUAGE plpgsql AS $$ "
         "BEGIN RAISE EXCEPTION 'disco cheio'; END $$; "
         "CREATE TRIGGER falha BEFORE INSERT ON korva_pec.lote_abate_preco "
         "FOR EACH ROW EXECUTE FUNCTION public.falha_linha()",
         "DROP TRIGGER falha ON korva_pec.lote_abate_preco; DROP FUNCTION public.falha_linha()",
         "disco cheio", "18000/52"},
        {"another buyer stored the lot",
         "UPDATE korva_pec.lote_abate SET peso_fazenda = 19000 WHERE id_lote_abate = 12", "",
         "O registro foi alterado ou excluído por outro usuário.", "19000/52"},
    };
    auto outro = korva::test::TestDatabase::instance().connect();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string linhas = scalar(
            "SELECT count(*) || '/' || coalesce(min(id_lote_abate_preco), 0) "
            "FROM korva_pec.lote_abate_preco WHERE id_lote_abate = 12");
        errors.clear();
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            abreNegociacao(w);
            korva::DataSet &n = w.paginaPesoVivoLote()->Q_LoteAbateNegociacao;
            korva::test::exec(outro.get(), c.antes);
            korva::userClick(w.paginaPesoVivoLote()->bNegociacaoPesoVivoLote);
            n.fieldByName("peso_fazenda")->setValue(20000);
            EXPECT_FALSE(grava(w));
            ASSERT_EQ(errors.size(), 1);
            EXPECT_TRUE(errors.first().contains(QString::fromUtf8(c.erro)))
                << errors.first().toStdString();
            EXPECT_TRUE(n.updatesPending());
            EXPECT_FALSE(database().inTransaction());
            n.cancelUpdates();
        });
        EXPECT_EQ(gravado("peso_fazenda, rendimento_negociado"), c.gravado);
        EXPECT_EQ(scalar("SELECT count(*) || '/' || coalesce(min(id_lote_abate_preco), 0) "
                         "FROM korva_pec.lote_abate_preco WHERE id_lote_abate = 12"),
                  linhas);
        if (*c.depois)
            korva::test::exec(outro.get(), c.depois);
    }
}

// A lot released for invoicing, by either date, keeps its negotiation.
TEST_F(NegociacaoLoteTest, ReleasedLotRefusesTheNegotiationAndWritesNothing)
{
    for (const char *coluna : {"data_liberacao_fat", "data_liberacao_fat_wf"}) {
        SCOPED_TRACE(coluna);
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            abreNegociacao(w);
            korva::DataSet &n = w.paginaPesoVivoLote()->Q_LoteAbateNegociacao;
            // Released by another window after the rows were read.
            exec(std::string("UPDATE korva_pec.lote_abate SET ") + coluna
                 + " = LOCALTIMESTAMP(0) WHERE id_lote_abate = 12");
            const long long antes = proximaChave();
            korva::userClick(w.paginaPesoVivoLote()->bNegociacaoPesoVivoLote);
            n.fieldByName("peso_fazenda")->setValue(20000);
            dialogs->expectMessage(MessageKind::Warning,
                                   "Atenção! Operção não permitida, os dados da negociação não "
                                   "podem ser alterados com o Lote Liberado para Faturamento!");
            EXPECT_FALSE(grava(w));
            dialogs->verify();
            EXPECT_EQ(n.state(), korva::DataSetState::Edit);
            EXPECT_EQ(gravado("peso_fazenda"), "18000");
            EXPECT_EQ(proximaChave() - antes - 1, 0);
            n.cancel();
        });
        exec(std::string("UPDATE korva_pec.lote_abate SET ") + coluna
             + " = NULL WHERE id_lote_abate = 12");
    }
}

// ---- order level --------------------------------------------------------------------------------

// Order 2, live weight, with 40 carcasses of 260 kg (10 400 kg) in lot 21 and a balance weighing
// of 19 600 kg; order 3 without any weighing but with the same balance weighing.
class NegociacaoOrdemTest : public LiberacaoTest
{
protected:
    void SetUp() override
    {
        LiberacaoTest::SetUp();
        ordem(2, 0, "PE", "peso_morto = 0, peso_origem = 20000, rendimento_negociado = 52.5");
        ordem(3, 0, "PE", "peso_morto = 0, peso_origem = 20000, rendimento_negociado = 52.5,"
                          " quebra_peso_viagem_cb = 7, quebra_sobra_cb = 8, rendimento_real = 9");
        exec(R"(
            UPDATE korva_pec.parametro_ordem_compra_gado
               SET visualiza_negociacao_peso_vivo = 1, negociacao_peso_vivo_lote = 0;
            INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote,
                   sequencia, data) VALUES (21, 2, 1, 1, date_trunc('day', LOCALTIMESTAMP(0)));
            INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate,
                   id_especie_gado, peso1, peso2)
                   SELECT 200 + g, 21, 1, 130, 130 FROM generate_series(1, 40) g;
            INSERT INTO korva_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, peso_liquido)
                   VALUES (1, 2, 19600), (2, 3, 19600);
        )");
    }

    static double num(TF_OrdemCompraDetalhe &w, const char *campo)
    {
        return w.MainTable->fieldByName(QString::fromUtf8(campo))->asFloat();
    }
};

TEST_F(NegociacaoOrdemTest, FiguresAgainstTheWeighingsWhenTheOriginIsLeft)
{
    altera(2, [&](TF_OrdemCompraDetalhe &w) {
        w.PageControl1->setCurrentWidget(w.TabPesoVivo);
        // Typing the origin and leaving the field recomputes the figures.
        digita(w, w.edtPesoOrigem, "20000");
        EXPECT_DOUBLE_EQ(num(w, "RENDIMENTO_REAL"), 52);
        EXPECT_DOUBLE_EQ(num(w, "QUEBRA_PESO_VIAGEM_CB"), 10);
        // (20 000 x 0.53 - 10 400) / 40: the yield is rounded to 0.53 first.
        EXPECT_DOUBLE_EQ(num(w, "QUEBRA_SOBRA_CB"), 5);
        EXPECT_DOUBLE_EQ(num(w, "PESO_LIQUIDO_BALANCAO"), 19600);

        digita(w, w.edtPesoOrigem, "0");
        EXPECT_DOUBLE_EQ(num(w, "RENDIMENTO_REAL"), 0);
        EXPECT_DOUBLE_EQ(num(w, "QUEBRA_PESO_VIAGEM_CB"), -490);
        EXPECT_DOUBLE_EQ(num(w, "QUEBRA_SOBRA_CB"), -260);
    });
}

TEST_F(NegociacaoOrdemTest, OrderWithoutWeighingsGetsZeroAndKeepsItsBalanceWeight)
{
    altera(3, [&](TF_OrdemCompraDetalhe &w) {
        w.CalculaNegociacaoPesoVivo();
        EXPECT_EQ(w.MainTable->state(), korva::DataSetState::Edit);
        EXPECT_DOUBLE_EQ(num(w, "RENDIMENTO_REAL"), 0);
        EXPECT_DOUBLE_EQ(num(w, "QUEBRA_PESO_VIAGEM_CB"), 0);
        EXPECT_DOUBLE_EQ(num(w, "QUEBRA_SOBRA_CB"), 0);
        EXPECT_DOUBLE_EQ(num(w, "PESO_LIQUIDO_BALANCAO"), 19600);
    });
}

// ---- the negotiation data of the header ---------------------------------------------------------

struct Liberacao
{
    bool libera;
    bool escalaFechada; // a lot of the order has its schedule closed
};

void PrintTo(const Liberacao &l, std::ostream *os)
{
    *os << (l.libera ? "libera" : "fecha") << (l.escalaFechada ? "/escala fechada" : "/escala aberta");
}

class LiberaDadosNegociacaoTest : public LiberacaoTest, public ::testing::WithParamInterface<Liberacao>
{
};

TEST_P(LiberaDadosNegociacaoTest, OpensByReleaseAndScheduleAsTheTableSays)
{
    const Liberacao l = GetParam();
    if (l.escalaFechada)
        exec("UPDATE korva_pec.lote_abate SET data_fechamento = LOCALTIMESTAMP(0)");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        w.liberaDadosNegociacao(l.libera);
        for (QWidget *c : {static_cast<QWidget *>(w.DBEdit1), static_cast<QWidget *>(w.SpeedButton12),
                           static_cast<QWidget *>(w.DBEdit4), static_cast<QWidget *>(w.b_moeda),
                           static_cast<QWidget *>(w.DBDateEmbarque), static_cast<QWidget *>(w.DBDateAbate),
                           static_cast<QWidget *>(w.cxDBRadioGroup1), static_cast<QWidget *>(w.DBEdt_Procedencia),
                           static_cast<QWidget *>(w.b_destino_abate), static_cast<QWidget *>(w.DBCheckBox2),
                           static_cast<QWidget *>(w.rgPesoMorto), static_cast<QWidget *>(w.DBCheckBox4),
                           static_cast<QWidget *>(w.DBCheckBox1), static_cast<QWidget *>(w.paginaFormasPagamento()->SpeedButton15),
                           static_cast<QWidget *>(w.paginaFormasPagamento()->SpeedButton16), static_cast<QWidget *>(w.edtPesoOrigem),
                           static_cast<QWidget *>(w.edtRendimentoNegociado),
                           static_cast<QWidget *>(w.edtLucroLote), static_cast<QWidget *>(w.edtReducaoCusto)})
            EXPECT_EQ(c->isEnabled(), l.libera) << c->objectName().toStdString();
        for (QWidget *c : {static_cast<QWidget *>(w.DBEdit2), static_cast<QWidget *>(w.SpeedButton9),
                           static_cast<QWidget *>(w.DBEDT_ResponsavelAbate),
                           static_cast<QWidget *>(w.BTN_ResponsavelAbate),
                           static_cast<QWidget *>(w.DBEdit3), static_cast<QWidget *>(w.SpeedButton10)})
            EXPECT_EQ(c->isEnabled(), !l.escalaFechada) << c->objectName().toStdString();
        EXPECT_EQ(w.paginaAdiantamentos()->SpeedButton18->isEnabled(), l.escalaFechada);
        // Code fields: window colour when open, menu colour when closed; the live-weight fields
        // take the button face when closed.
        const QPalette &p = w.palette();
        EXPECT_EQ(w.DBEdit1->palette().color(QPalette::Base),
                  p.color(l.libera ? QPalette::Base : QPalette::Window));
        EXPECT_EQ(w.edtPesoOrigem->palette().color(QPalette::Base),
                  p.color(l.libera ? QPalette::Base : QPalette::Button));
    });
}

INSTANTIATE_TEST_SUITE_P(Tabela, LiberaDadosNegociacaoTest,
                         ::testing::Values(Liberacao{true, false}, Liberacao{false, false},
                                           Liberacao{true, true}, Liberacao{false, true}));

// An approved order keeps its parties locked whatever a lot action opens: the lot made current
// (its negotiation data open for a closed lot), the lots read again (after the schedule editor,
// a closing or a weighing run), the lot's release undone, the negotiation opened directly.
TEST_F(LiberacaoTest, AnApprovedOrdersPartiesStayLockedAfterEveryLotAction)
{
    exec("UPDATE korva_pec.parametros SET aprovacao_ordem_compra = 1 WHERE codigo_empresa = 1;"
         "UPDATE korva_pec.ordem_compra_gado SET situacao = 'AP' WHERE id_ordem_compra_gado = 1");
    const struct
    {
        const char *nome;
        std::function<void(TF_OrdemCompraDetalhe &)> acao;
    } acoes[] = {
        {"lot made current", [](TF_OrdemCompraDetalhe &w) { abreLote(w, 11); }},
        {"lots read again",
         [](TF_OrdemCompraDetalhe &w) {
             abreLote(w, 11);
             w.paginaLotes()->AbreLotes();
         }},
        {"lot state read again after a weighing run",
         [](TF_OrdemCompraDetalhe &w) {
             abreLote(w, 11);
             w.paginaLotes()->atualizaLoteAtual(true);
         }},
        {"negotiation opened", [](TF_OrdemCompraDetalhe &w) { w.liberaDadosNegociacao(true); }},
    };
    for (const auto &a : acoes) {
        SCOPED_TRACE(a.nome);
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            a.acao(w);
            for (QWidget *c : {static_cast<QWidget *>(w.DBEdit1), static_cast<QWidget *>(w.SpeedButton12),
                               static_cast<QWidget *>(w.DBEdit2), static_cast<QWidget *>(w.SpeedButton9),
                               static_cast<QWidget *>(w.DBEdit3), static_cast<QWidget *>(w.SpeedButton10),
                               static_cast<QWidget *>(w.DBEDT_ResponsavelAbate),
                               static_cast<QWidget *>(w.BTN_ResponsavelAbate)})
                EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
}

} // namespace
