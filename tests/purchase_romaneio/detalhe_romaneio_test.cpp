#include "detalhe_fixture.h"

#include "platform/report/text_printer.h"

using korva::MessageKind;

namespace {

// Catches the jobs the slip button sends to the printer, with their first page.
struct ImpressoraFalsa
{
    QList<QStringList> trabalhos;
    korva::TextPrinter::Envio anterior = korva::TextPrinter::envio();
    ImpressoraFalsa()
    {
        korva::TextPrinter::envio() = [this](const korva::TextPrinter &rd, const QString &, int,
                                             int, int) { trabalhos << rd.linhasPagina(0); };
    }
    ~ImpressoraFalsa() { korva::TextPrinter::envio() = anterior; }
};

} // namespace

class DetalheRomaneioTest : public DetalheTest
{
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        ordem(1, 0, "PE");
        exec(R"(
            INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote,
                sequencia) VALUES (1, 1, 1, 1);
            INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate,
                id_especie_gado, carcaca1, carcaca2, peso1, peso2)
                VALUES (11, 1, 1, 1, 2, 120.5, 119.5), (12, 1, 1, 3, 4, 130, 131);
        )");
    }

    void layout(const char *valor)
    {
        exec(std::string("UPDATE korva.config_korva SET layout_romaneio_ordem_compra = ")
             + (valor ? "'" + std::string(valor) + "'" : std::string("NULL")));
    }

    // Opens the lots tab on the lot, as a click in the lot grid does, and clicks the slip
    // button.
    static void clicaRomaneio(TF_OrdemCompraDetalhe &w)
    {
        w.PageControl2->setCurrentWidget(w.TabSheet12);
        ASSERT_TRUE(w.paginaLotes()->Q_LoteAbate.locate("id_lote_abate", 1));
        w.paginaLotes()->cxGrid2DBTableView1FocusedRecordChanged(w.paginaLotes()->cxGrid2);
        ASSERT_TRUE(w.paginaLotes()->SpeedButton3->isEnabled());
        korva::userClick(w.paginaLotes()->SpeedButton3);
    }

    // Clicks the slip button; the set-up dialog is accepted when it shows.
    QList<QStringList> imprime(bool esperaImpressora = true)
    {
        ImpressoraFalsa impressora;
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            if (esperaImpressora)
                dialogs->expectPrinter(true);
            clicaRomaneio(w);
            EXPECT_FALSE(w.paginaLotes()->RDprint1.aberto());
        });
        return impressora.trabalhos;
    }
};

// Each stored value reaches its slip: K (no sequence, no destination line), L (the column
// titles of its carcass lines) and the default slip for every other value; the layout is
// compared upper-cased.
TEST_F(DetalheRomaneioTest, EachLayoutValueReachesItsSlip)
{
    struct Caso
    {
        const char *valor;
        const char *marca; // text that only that slip's first page has
    };
    const Caso casos[] = {{"LAYOUT_K", "QUANTIDADE:"},  {"layout_k", "QUANTIDADE:"},
                          {"LAYOUT_L", "Seq.  Especie"}, {"Layout_L", "Seq.  Especie"},
                          {"", "SEQUENCIA:"},            {nullptr, "SEQUENCIA:"},
                          {"LAYOUT_X", "SEQUENCIA:"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor ? c.valor : "NULL");
        layout(c.valor);
        const QList<QStringList> trabalhos = imprime();
        ASSERT_EQ(trabalhos.size(), 1);
        const QString pagina = trabalhos[0].join('\n');
        EXPECT_TRUE(pagina.contains(QString::fromLatin1(c.marca))) << pagina.toStdString();
        const bool k = QString::fromLatin1(c.valor).toUpper() == "LAYOUT_K";
        const bool l = QString::fromLatin1(c.valor).toUpper() == "LAYOUT_L";
        EXPECT_EQ(pagina.contains("SEQUENCIA:"), !k && !l);
        EXPECT_EQ(pagina.contains("DESTINO:"), !k);
        EXPECT_EQ(pagina.contains("Seq.  Especie"), l);
    }
}

TEST_F(DetalheRomaneioTest, CancelledSetUpPrintsNothing)
{
    layout(nullptr);
    ImpressoraFalsa impressora;
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        dialogs->expectPrinter(false);
        clicaRomaneio(w);
        EXPECT_FALSE(w.paginaLotes()->RDprint1.aberto());
    });
    EXPECT_TRUE(impressora.trabalhos.isEmpty());
}

TEST_F(DetalheRomaneioTest, LotWithoutWeighingsShowsTheMessageAndPrintsNothing)
{
    exec("DELETE FROM korva_pec.carcaca_pesagem");
    for (const char *valor : {"LAYOUT_K", "LAYOUT_L", ""}) {
        layout(valor);
        ImpressoraFalsa impressora;
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            dialogs->expectMessage(MessageKind::Information,
                                   "Não há dados para impressão do relatório!");
            clicaRomaneio(w);
        });
        EXPECT_TRUE(impressora.trabalhos.isEmpty());
    }
}

// A database error inside the slip closes the job and reaches the error handler.
TEST_F(DetalheRomaneioTest, FailingSlipClosesItsJob)
{
    layout("");
    exec("ALTER TABLE korva_pec.abate_sanitario RENAME COLUMN peso_medio TO peso_x");
    ImpressoraFalsa impressora;
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        clicaRomaneio(w);
        EXPECT_FALSE(w.paginaLotes()->RDprint1.aberto());
    });
    exec("ALTER TABLE korva_pec.abate_sanitario RENAME COLUMN peso_x TO peso_medio");
    EXPECT_TRUE(impressora.trabalhos.isEmpty());
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.join('\n').contains("peso_medio")) << errors.join('\n').toStdString();
}
