/*
 * Drives the slip button of the purchase order window against a real database and checks what
 * would reach the printer. The fixture stores one lot with two weighed carcasses; a test then
 * picks the configured layout, installs the fake printer, opens the window through altera and
 * clicks the button. The fake replaces the static print hook, so captured jobs can be examined
 * after altera returns. The cases cover the choice of layout, a lot with no weighings, a failing
 * query and the transaction the default slip reads in.
 */
#include "detalhe_fixture.h"

#include "platform/report/text_printer.h"

#include <QFile>

#include <libpq-fe.h>

#include <cstdio>

using korva::MessageKind;

namespace {

// Catches the jobs the slip button sends to the printer: the first page and the page set-up.
struct ImpressoraFalsa
{
    struct Trabalho
    {
        QStringList pagina;
        int colunas;
        int cpi;
    };
    QList<Trabalho> trabalhos;
    korva::TextPrinter::Envio anterior = korva::TextPrinter::envio();
    ImpressoraFalsa()
    {
        // The hook holds this object's address, so the fake must stay in place for as long as it
        // is installed. Destroying it puts back the hook that was there when it was built, so
        // fakes must end in the reverse order of their creation.
        korva::TextPrinter::envio() = [this](const korva::TextPrinter &rd, const QString &, int,
                                             int, int) {
            // The page and the set-up are taken by value here, so the checks do not depend on the
            // printer object after the job ends.
            trabalhos << Trabalho{rd.linhasPagina(0), rd.TamanhoQteColunas, rd.FonteTamanhoPadrao};
        };
    }
    ~ImpressoraFalsa() { korva::TextPrinter::envio() = anterior; }
};

} // namespace

// The slip button with the weighing report and the discounted slips configured.
class DetalheRomaneiosTest : public DetalheTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first because the rows below build on it. Carcass 11 weighs 120.5 +
        // 119.5 = 240 and carcass 12 weighs 130 + 131 = 261, the two totals the layout test looks
        // for on the page. Only carcass 12 has a discount, 2 percent.
        DetalheTest::SetUp();
        ordem(1, 0, "PE");
        exec(R"(
            INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao)
                VALUES (9501, 'NORMAL') ON CONFLICT DO NOTHING;
            INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao)
                VALUES (9501, 'NORMAL') ON CONFLICT DO NOTHING;
            INSERT INTO korva_pec.classificacao_pesagem (id_classificacao_pesagem, descricao)
                VALUES (9501, 'BOI ATE 16@') ON CONFLICT DO NOTHING;
            INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote,
                sequencia) VALUES (1, 1, 1, 1);
            INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate,
                id_especie_gado, carcaca1, carcaca2, peso1, peso2, id_classificacao_pesagem,
                id_qualidade_carcaca, id_tipificacao_gado, percentual_desconto_peso)
                VALUES (11, 1, 1, 1, 2, 120.5, 119.5, 9501, 9501, 9501, 0),
                       (12, 1, 1, 3, 4, 130, 131, 9501, 9501, 9501, 2);
        )");
    }

    // A null pointer stores SQL NULL, which selects the default slip. The value is put between
    // quotes as it stands, and the update has no WHERE, so it applies to every configuration row.
    void layout(const char *valor)
    {
        exec(std::string("UPDATE korva.config_korva SET layout_romaneio_ordem_compra = ")
             + (valor ? "'" + std::string(valor) + "'" : std::string("NULL")));
    }

    // Moves to the lot and calls the focus handler directly before expecting the button to be
    // enabled. A failed ASSERT returns only from this helper: the caller's lambda goes on, and the
    // missing click then shows up in its later checks too.
    static void clicaRomaneio(TF_OrdemCompraDetalhe &w)
    {
        w.PageControl2->setCurrentWidget(w.TabSheet12);
        ASSERT_TRUE(w.paginaLotes()->Q_LoteAbate.locate("id_lote_abate", 1));
        w.paginaLotes()->cxGrid2DBTableView1FocusedRecordChanged(w.paginaLotes()->cxGrid2);
        ASSERT_TRUE(w.paginaLotes()->SpeedButton3->isEnabled());
        korva::userClick(w.paginaLotes()->SpeedButton3);
    }
};

// "LAYOUT_G", "layout_j" and "LAYOUT_I" reach their slips (compared upper-cased): the weighing
// report on 80 columns at 10 characters per inch, the discounted slips on 90 at 12.
TEST_F(DetalheRomaneiosTest, EachLayoutReachesItsSlip)
{
    struct Caso
    {
        const char *valor;
        const char *marca;
        int colunas;
        int cpi;
        bool quebra; // the loss column of layout J
    };
    const Caso casos[] = {{"LAYOUT_G", "RELATORIO DE PESAGENS", 80, 10, false},
                          {"layout_g", "RELATORIO DE PESAGENS", 80, 10, false},
                          {"layout_j", "ROMANEIO DE ABATE", 90, 12, true},
                          {"LAYOUT_J", "ROMANEIO DE ABATE", 90, 12, true},
                          {"LAYOUT_I", "ROMANEIO DE ABATE", 90, 12, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        layout(c.valor);
        // A new fake for each case keeps the expected count at one job.
        ImpressoraFalsa impressora;
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            dialogs->expectPrinter(true);
            clicaRomaneio(w);
            EXPECT_FALSE(w.paginaLotes()->RDprint1.aberto());
        });
        ASSERT_EQ(impressora.trabalhos.size(), 1) << errors.join('\n').toStdString();
        const auto &t = impressora.trabalhos[0];
        const QString pagina = t.pagina.join('\n');
        EXPECT_TRUE(pagina.contains(QString::fromLatin1(c.marca))) << pagina.toStdString();
        EXPECT_EQ(t.colunas, c.colunas);
        EXPECT_EQ(t.cpi, c.cpi);
        EXPECT_EQ(pagina.contains("QUEBRA"), c.quebra);
        // Both carcasses of the lot are on the slip.
        EXPECT_TRUE(pagina.contains("261") && pagina.contains("240")) << pagina.toStdString();
    }
    // A default slip after a discounted one is back at 10 characters per inch.
    layout(nullptr);
    ImpressoraFalsa impressora;
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        dialogs->expectPrinter(true);
        clicaRomaneio(w);
    });
    ASSERT_EQ(impressora.trabalhos.size(), 1);
    EXPECT_EQ(impressora.trabalhos[0].cpi, 10);
}

TEST_F(DetalheRomaneiosTest, LotWithoutWeighingsShowsTheMessageAndPrintsNothing)
{
    // Only the weighings go; the lot row stays, so the helper can still locate it and click.
    exec("DELETE FROM korva_pec.carcaca_pesagem");
    for (const char *valor : {"LAYOUT_G", "LAYOUT_J", "LAYOUT_I"}) {
        SCOPED_TRACE(valor);
        layout(valor);
        ImpressoraFalsa impressora;
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            dialogs->expectMessage(MessageKind::Information,
                                   "Não há dados para impressão do relatório!");
            clicaRomaneio(w);
            EXPECT_FALSE(w.paginaLotes()->RDprint1.aberto());
        });
        EXPECT_TRUE(impressora.trabalhos.isEmpty());
    }
}

// A database error inside the slip closes the job, prints nothing and reaches the error
// handler.
TEST_F(DetalheRomaneiosTest, FailingSlipClosesItsJob)
{
    struct Caso
    {
        const char *valor;
        const char *tabela; // a column only the slip reads, renamed once the window is open
        const char *coluna;
    };
    const Caso casos[] = {{"LAYOUT_G", "korva_pec.tipificacao_gado", "condenacao"},
                          {"LAYOUT_J", "korva_pec.carcaca_pesagem", "percentual_desconto_peso"},
                          {"LAYOUT_I", "korva_pec.carcaca_pesagem", "percentual_desconto_peso"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        layout(c.valor);
        // Errors from the previous case would otherwise satisfy the checks below.
        errors.clear();
        const std::string tabela = c.tabela;
        const std::string coluna = c.coluna;
        ImpressoraFalsa impressora;
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            exec("ALTER TABLE " + tabela + " RENAME COLUMN " + coluna + " TO coluna_x");
            clicaRomaneio(w);
            EXPECT_FALSE(w.paginaLotes()->RDprint1.aberto());
            exec("ALTER TABLE " + tabela + " RENAME COLUMN coluna_x TO " + coluna);
        });
        EXPECT_TRUE(impressora.trabalhos.isEmpty());
        ASSERT_FALSE(errors.isEmpty());
        // PostgreSQL names the missing column in its message, which shows that the error came from
        // the renamed column and not from something else.
        EXPECT_TRUE(errors.join('\n').contains(QString::fromStdString(coluna)))
            << errors.join('\n').toStdString();
    }
}

// The default slip reads what it composes from in one read-only snapshot of the database: a
// repeatable-read, read-only transaction opened for its reads and ended before the job closes.
TEST_F(DetalheRomaneiosTest, DefaultSlipReadsInOneReadOnlySnapshot)
{
    layout(nullptr);
    ImpressoraFalsa impressora;
    FILE *rastro = std::tmpfile();
    ASSERT_NE(rastro, nullptr);
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        dialogs->expectPrinter(true);
        // Tracing starts just before the click and stops right after it, so statements sent while
        // the window opens are not counted.
        PQtrace(conn.get(), rastro);
        clicaRomaneio(w);
        PQuntrace(conn.get());
        // Idle means that no transaction is left open on the connection once the click has
        // returned.
        EXPECT_EQ(PQtransactionStatus(conn.get()), PQTRANS_IDLE);
    });
    std::rewind(rastro);
    QFile lido;
    // A QFile opened on an existing FILE handle does not close that handle, so fclose is still
    // needed after lido.close().
    ASSERT_TRUE(lido.open(rastro, QIODevice::ReadOnly));
    const QByteArray enviado = lido.readAll();
    lido.close();
    std::fclose(rastro);
    ASSERT_EQ(impressora.trabalhos.size(), 1) << errors.join('\n').toStdString();
    EXPECT_EQ(enviado.count("START TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY"), 1);
    // The last ROLLBACK must come after the start of the snapshot. With no ROLLBACK in the trace,
    // lastIndexOf gives -1 and the check fails.
    EXPECT_GT(enviado.lastIndexOf("ROLLBACK"),
              enviado.indexOf("START TRANSACTION ISOLATION LEVEL REPEATABLE READ"));
}
