#include "romaneios_fixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QPrinter>

using namespace korva::romaneio;

namespace {

// The report in its printer form, framed as the slip button frames it.
korva::TextPrinter relatorioLote(double lote)
{
    korva::TextPrinter rd;
    PreparaPaginaRelatorioPesagens(rd);
    rd.Abrir();
    ImprimeRelatorioPesagensLote(rd, lote);
    return rd;
}

struct CasoG
{
    const char *nome;
    bool arquivo; // the file form, else the printer form
    double lote;
};

class RelatorioPesagensGolden : public RomaneiosTest, public ::testing::WithParamInterface<CasoG>
{
};

} // namespace

// The exact pages of the report: both forms of the small lot, and the long lot's two pages.
TEST_P(RelatorioPesagensGolden, MatchesItsGoldenFile)
{
    const CasoG &c = GetParam();
    QByteArray bytes;
    if (c.arquivo) {
        bytes = arquivo([&](const QString &nome) {
            korva::TextPrinter rd;
            ImprimeRelatorioPesagens(rd, false, nome, c.lote);
            EXPECT_FALSE(rd.aberto());
            EXPECT_EQ(rd.TamanhoQteColunas, 80);
        });
    } else {
        bytes = relatorioLote(c.lote).textoArquivo();
    }
    EXPECT_TRUE(confereGolden(bytes, QString::fromLatin1(c.nome) + ".txt"));
}

INSTANTIATE_TEST_SUITE_P(Formas, RelatorioPesagensGolden,
                         ::testing::Values(CasoG{"g_impressora", false, 9210},
                                           CasoG{"g_arquivo", true, 9210},
                                           CasoG{"g_longo", true, 9220}),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(RelatorioPesagens, LastLeftRowOfTheLastPage)
{
    // n, the running number of the last left-column row: full pages put 56 rows in each
    // column, the last page ceil(r / 2) of its r rows on the left.
    const std::pair<int, int> casos[] = {{1, 1},     {2, 1},     {7, 4},     {56, 28},
                                         {112, 56},  {113, 113}, {150, 131}, {224, 168},
                                         {225, 225}, {300, 262}};
    for (const auto &[n, esperado] : casos)
        EXPECT_EQ(LinhaTrocaColunaRelatorioPesagens(n), esperado) << "n = " << n;
}

// Seven carcasses: rows 1 to 4 on the left, 5 to 7 on the right, each column under its own
// head on lines 6 to 8, the closing rule on line 13.
TEST_F(RomaneiosTest, SevenCarcassesFillTwoColumns)
{
    const korva::TextPrinter rd = relatorioLote(9210);
    ASSERT_EQ(rd.paginas(), 1);
    for (int coluna : {1, 41}) {
        EXPECT_EQ(escrito(rd, 0, 6, coluna), QString(40, QLatin1Char('=')));
        EXPECT_EQ(escrito(rd, 0, 7, coluna), QStringLiteral("SEQ  PRODUTO             PESO KGS"));
        EXPECT_EQ(escrito(rd, 0, 8, coluna), QString(40, QLatin1Char('=')));
    }
    for (int n = 1; n <= 7; ++n) {
        const int linha = n <= 4 ? 8 + n : 4 + n;
        const int coluna = n <= 4 ? 1 : 41;
        EXPECT_TRUE(escrito(rd, 0, linha, coluna).startsWith(QStringLiteral("%1  ").arg(n, 3, 10,
                                                                                     QLatin1Char('0'))))
            << "row " << n << ": " << escrito(rd, 0, linha, coluna).toStdString();
    }
    EXPECT_EQ(escrito(rd, 0, 13, 1), QString(80, QLatin1Char('=')));
    for (const auto &e : rd.escritas()) {
        if (e.linha >= 9 && e.linha <= 12) {
            EXPECT_EQ(e.estilos, korva::TiposFonte{korva::TTipoFonte::comp17});
        }
    }
}

// 150 carcasses: page 1 holds rows 1 to 56 on the left and 57 to 112 on the right; page 2
// repeats the page header and puts 113 to 131 on the left and 132 to 150 on the right.
TEST_F(RomaneiosTest, LongLotBreaksItsPageWithTheHeaderRepeated)
{
    const korva::TextPrinter rd = relatorioLote(9220);
    ASSERT_EQ(rd.paginas(), 2);
    const auto numero = [&](int pagina, int linha, int coluna) {
        return escrito(rd, pagina, linha, coluna).left(3);
    };
    EXPECT_EQ(numero(0, 9, 1), "001");
    EXPECT_EQ(numero(0, 64, 1), "056");
    EXPECT_EQ(numero(0, 9, 41), "057");
    EXPECT_EQ(numero(0, 64, 41), "112");
    EXPECT_EQ(escrito(rd, 1, 1, 20), QStringLiteral("RELATORIO DE PESAGENS"));
    EXPECT_EQ(escrito(rd, 1, 3, 60), QStringLiteral("LOTE...:"));
    EXPECT_EQ(numero(1, 9, 1), "113");
    EXPECT_EQ(numero(1, 27, 1), "131");
    EXPECT_EQ(numero(1, 9, 41), "132");
    EXPECT_EQ(numero(1, 27, 41), "150");
    EXPECT_EQ(escrito(rd, 1, 28, 1), QString(80, QLatin1Char('=')));
    // The listing runs by kind: regular 'NORMAL' carcasses first, the condemned with a discount
    // after every regular one.
    const QStringList pagina2 = rd.linhasPagina(1);
    EXPECT_TRUE(pagina2.join('\n').contains(QStringLiteral("RESUMO DE ANIMAIS SEQUESTRADOS")));
}

struct CasoCabecalhoG
{
    const char *nome;
    const char *ajuste;
    const char *linha4; // line 4 from column 60 on, as the file holds it
    const char *linha5; // line 5 from column 60 on
};

class RelatorioPesagensCabecalho : public RomaneiosTest,
                                   public ::testing::WithParamInterface<CasoCabecalhoG>
{
};

TEST_P(RelatorioPesagensCabecalho, PrintsTheTimesItHas)
{
    const CasoCabecalhoG &c = GetParam();
    exec(c.ajuste);
    const QStringList linhas = relatorioLote(9210).linhasPagina(0);
    EXPECT_EQ(linhas[2].left(59).trimmed().toStdString(), "DATA......:  11/12/2026");
    EXPECT_EQ(linhas[2].mid(59).toStdString(), "LOTE...:  0005");
    EXPECT_EQ(linhas[3].left(59).trimmed().toStdString(), "FORNECEDOR:  Carlos Mendes Assessoria");
    EXPECT_EQ(linhas[3].mid(59).toStdString(), c.linha4);
    EXPECT_EQ(linhas[4].left(59).trimmed().toStdString(),
              "PECUARISTA:  Maria das Dores Agropecuaria");
    EXPECT_EQ(linhas[4].mid(59).toStdString(), c.linha5);
}

INSTANTIATE_TEST_SUITE_P(
    Horas, RelatorioPesagensCabecalho,
    ::testing::Values(
        CasoCabecalhoG{"StartAndEnd", "SELECT 1", "INICIO.:  06:30", "TERMINO:  09:15"},
        CasoCabecalhoG{"NoEnd",
                       "UPDATE korva_pec.lote_abate SET data_fim = NULL WHERE id_lote_abate = 9210",
                       "INICIO.:  06:30", ""},
        CasoCabecalhoG{"NoStartNorEnd",
                       "UPDATE korva_pec.lote_abate SET data_inicio = NULL, data_fim = NULL"
                       " WHERE id_lote_abate = 9210",
                       "INICIO.:", ""}),
    [](const auto &info) { return std::string(info.param.nome); });

// Labels: a 'NORMAL' carcass by its weight class, others by their quality; the condemned with
// a discount add their typification. Head counts print with one decimal on paper, none in the
// file; a lot with nothing condemned with a discount has only the regular summary.
TEST_F(RomaneiosTest, LabelsAndSummarySections)
{
    const korva::TextPrinter rd = relatorioLote(9210);
    QStringList rotulos;
    for (const auto &e : rd.escritas()) {
        if (e.linha >= 9 && e.linha <= 12 && e.texto.size() == 46)
            rotulos << e.texto.mid(5, 20);
    }
    // Written in order: the left column's rows, then the right column's.
    EXPECT_EQ(rotulos, (QStringList{"Boi Gordo LEVE      ", "Boi Gordo LEVE      ",
                                    "Boi Gordo PESADO    ", "Boi Gordo REGULAR   ",
                                    "Vaca Gorda FRACO    ", "Boi Gordo PESADO TF ",
                                    "Vaca Gorda LEVE CONS"}))
        << rotulos.join('|').toStdString();

    // Printer form: "RESUMO DE PESAGENS" and the sequestered section, counts as 0000.0.
    const QString pagina = rd.linhasPagina(0).join('\n');
    EXPECT_TRUE(pagina.contains(QStringLiteral("RESUMO DE PESAGENS")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("RESUMO DE ANIMAIS SEQUESTRADOS")));
    QStringList quantidades;
    for (const auto &e : rd.escritas()) {
        if (e.coluna == 25 && e.linha > 13)
            quantidades << e.texto;
    }
    // Regular: Boi Gordo LEVE (2), Boi Gordo PESADO (1), Boi Gordo REGULAR (1), Vaca Gorda
    // FRACO (1); totals 5; sequestered: Boi Gordo PESADO-TF, Vaca Gorda LEVE-CONSERVA; totals 2;
    // overall 7.
    EXPECT_EQ(quantidades, (QStringList{"0002,0", "0001,0", "0001,0", "0001,0", "0005,0",
                                        "0001,0", "0001,0", "0002,0", "0007,0"}))
        << quantidades.join('|').toStdString();

    exec("UPDATE korva_pec.tipificacao_gado SET desconto = 0"
         " WHERE id_tipificacao_gado IN (9202, 9203)");
    const QByteArray bytes = arquivo([](const QString &nome) {
        korva::TextPrinter rd;
        ImprimeRelatorioPesagens(rd, false, nome, 9210);
    });
    EXPECT_FALSE(bytes.contains("SEQUESTRADOS"));
    EXPECT_TRUE(bytes.contains("TOTAIS:"));
    EXPECT_TRUE(bytes.contains("TOTAL GERAL:"));
    EXPECT_FALSE(bytes.contains("0007,0"));
    EXPECT_TRUE(bytes.contains("0007"));
}

// A database error inside the report's file form closes the job, writes no file and leaves
// the routine with the error.
TEST_F(RomaneiosTest, FailingReportClosesItsJobAndWritesNoFile)
{
    exec("SAVEPOINT antes;"
         " ALTER TABLE korva_pec.tipificacao_gado RENAME COLUMN condenacao TO condenacao_x");
    QTemporaryDir dir;
    const QString nome = dir.filePath("g.txt");
    korva::TextPrinter rd;
    EXPECT_ANY_THROW(ImprimeRelatorioPesagens(rd, false, nome, 9210));
    EXPECT_FALSE(rd.aberto());
    EXPECT_FALSE(QFile::exists(nome));
    exec("ROLLBACK TO SAVEPOINT antes");
}

// On paper: a PDF of the long report, read back as text, has its two pages, each with the
// page header.
TEST_F(RomaneiosTest, ReportPrintedToPdfHasItsPages)
{
    const korva::TextPrinter rd = relatorioLote(9220);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("g.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        rd.imprimir(printer);
    }
    QProcess proc;
    proc.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(proc.waitForFinished(30000));
    const QString texto = QString::fromUtf8(proc.readAllStandardOutput());
    EXPECT_EQ(texto.count(QLatin1Char('\f')), 2);
    EXPECT_EQ(texto.count(QStringLiteral("PECUARISTA:")), 2) << texto.left(600).toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Maria das Dores")));
}

// A summary section that runs over a page break goes on under the page header of the next page,
// without its section head, and still ends with its "TOTAIS:" line after its last row.
TEST_F(RomaneiosTest, SummarySectionOverAPageBreak)
{
    exec("INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao)"
         " SELECT 9300 + q, 'Q' || lpad(q::text, 2, '0') FROM generate_series(1, 40) q;"
         " UPDATE korva_pec.carcaca_pesagem SET id_qualidade_carcaca = 9301 + (id_carcaca_pesagem"
         " - 93000) % 40, id_tipificacao_gado = 9201 WHERE id_lote_abate = 9220");
    const korva::TextPrinter rd = relatorioLote(9220);
    ASSERT_EQ(rd.paginas(), 3);
    const QStringList p2 = rd.linhasPagina(1);
    const QStringList p3 = rd.linhasPagina(2);
    EXPECT_TRUE(p2.join('\n').contains(QStringLiteral("RESUMO DE PESAGENS")));
    // The page's last summary row is on line 63; the next one opens the next page.
    EXPECT_TRUE(p2[62].startsWith(QStringLiteral("Boi Gordo Q")) ||
                p2[62].startsWith(QStringLiteral("Vaca Gorda Q")))
        << p2[62].toStdString();
    EXPECT_TRUE(p2[63].isEmpty());
    EXPECT_EQ(p3[0].trimmed(), QStringLiteral("RELATORIO DE PESAGENS"));
    EXPECT_FALSE(p3.join('\n').contains(QStringLiteral("RESUMO DE PESAGENS")));
    EXPECT_TRUE(p3[6].startsWith(QStringLiteral("Vaca Gorda Q"))) << p3[6].toStdString();
    const int ultimaLinha = int(p3.indexOf(QRegularExpression(QStringLiteral("Vaca Gorda Q40.*"))));
    const int totais = int(p3.indexOf(QRegularExpression(QStringLiteral("TOTAIS:.*"))));
    ASSERT_GT(ultimaLinha, 6);
    EXPECT_EQ(totais, ultimaLinha + 2);
    EXPECT_TRUE(p3[totais + 2].startsWith(QStringLiteral("TOTAL GERAL:")));
}
