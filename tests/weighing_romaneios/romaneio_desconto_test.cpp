#include "romaneios_fixture.h"

#include <QProcess>
#include <QPrinter>

using namespace korva::romaneio;

namespace {

using Rotina = void (*)(korva::TextPrinter &, bool, const QString &, double);

struct CasoJI
{
    const char *nome;
    Rotina rotina;
    double lote;
};

class RomaneioDescontoGolden : public RomaneiosTest, public ::testing::WithParamInterface<CasoJI>
{
};

} // namespace

// The exact pages of layouts J and I for the small lot and for the lot of two pages; the
// printing date and the user are masked.
TEST_P(RomaneioDescontoGolden, MatchesItsGoldenFile)
{
    const CasoJI &c = GetParam();
    const QByteArray bytes = arquivo([&](const QString &nome) {
        korva::TextPrinter rd;
        c.rotina(rd, false, nome, c.lote);
        EXPECT_FALSE(rd.aberto());
        EXPECT_EQ(rd.TamanhoQteColunas, 90);
        EXPECT_EQ(rd.FonteTamanhoPadrao, 12);
    });
    EXPECT_TRUE(confereGolden(semDataNemUsuario(bytes), QString::fromLatin1(c.nome) + ".txt"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, RomaneioDescontoGolden,
                         ::testing::Values(CasoJI{"j_lote", ImprimeRomaneioLayoutJ, 9210},
                                           CasoJI{"i_lote", ImprimeRomaneioLayoutI, 9210},
                                           CasoJI{"j_longo", ImprimeRomaneioLayoutJ, 9230},
                                           CasoJI{"i_longo", ImprimeRomaneioLayoutI, 9230}),
                         [](const auto &info) { return std::string(info.param.nome); });

// Carcass of 100.00 + 101.00 kg at 2 %: J prints the discounted halves and total in bold,
// I the raw weights; both the arrobas of the discounted total. The carcass without slaughter
// record comes last, with sequence 000.
TEST_F(RomaneiosTest, DiscountedWeightsAndSequence)
{
    korva::TextPrinter j;
    arquivo([&](const QString &nome) { ImprimeRomaneioLayoutJ(j, false, nome, 9210); });
    korva::TextPrinter i;
    arquivo([&](const QString &nome) { ImprimeRomaneioLayoutI(i, false, nome, 9210); });

    // Line 12: sequence 3, carcass 92001.
    EXPECT_EQ(escrito(j, 0, 12, 1), "003");
    EXPECT_EQ(escrito(j, 0, 12, 15), "100,00");
    EXPECT_EQ(escrito(j, 0, 12, 22), "101,00");
    EXPECT_EQ(escrito(j, 0, 12, 29), "201,00");
    EXPECT_EQ(escrito(j, 0, 12, 36), "098,00");
    EXPECT_EQ(escrito(j, 0, 12, 43), "098,98");
    EXPECT_EQ(escrito(j, 0, 12, 50), "196,98");
    EXPECT_EQ(escrito(j, 0, 12, 57), "13,13");
    EXPECT_EQ(escrito(j, 0, 12, 63), "NORMAL");
    EXPECT_EQ(escrito(j, 0, 12, 73), "LEVE");
    for (const auto &e : j.escritas()) {
        if (e.linha == 12 && (e.coluna == 36 || e.coluna == 43 || e.coluna == 50)) {
            EXPECT_EQ(e.estilos, korva::TiposFonte{korva::TTipoFonte::negrito});
        }
    }
    EXPECT_EQ(escrito(i, 0, 12, 15), "100,00");
    EXPECT_EQ(escrito(i, 0, 12, 22), "101,00");
    EXPECT_EQ(escrito(i, 0, 12, 29), "201,00");
    EXPECT_EQ(escrito(i, 0, 12, 36), "13,13");
    EXPECT_EQ(escrito(i, 0, 12, 44), "LEVE");

    // Line 16, the last carcass line: 92005, no slaughter record.
    EXPECT_EQ(escrito(j, 0, 16, 1), "000");
    EXPECT_EQ(escrito(j, 0, 16, 15), "150,00");
    EXPECT_EQ(escrito(j, 0, 17, 1), QString(90, QLatin1Char('-')));
}

// Groups that differ only in their discount (or destination) are rows of their own; the loss
// is taken on the group's gross weight.
TEST_F(RomaneiosTest, SummaryGroupsByDiscount)
{
    const QByteArray bytes = arquivo([](const QString &nome) {
        korva::TextPrinter rd;
        ImprimeRomaneioLayoutJ(rd, false, nome, 9210);
    });
    const QList<QByteArray> linhas = bytes.split('\n');
    QList<QByteArray> normalLeve;
    for (const QByteArray &l : linhas) {
        if (l.startsWith("Boi GordNORMAL    LEVE"))
            normalLeve << l.trimmed();
    }
    ASSERT_EQ(normalLeve.size(), 2) << bytes.toStdString();
    // 0 %: 201.00 gross, no loss; 2 %: 201.00 gross, 4.02 loss, 196.98 net, 13.13 @.
    EXPECT_TRUE(normalLeve[0].contains("0201,00     000,00  0201,00       201,00  13,40"))
        << normalLeve[0].toStdString();
    EXPECT_TRUE(normalLeve[1].contains("0201,00     004,02  0196,98       196,98  13,13"))
        << normalLeve[1].toStdString();
}

// A lot past line 63 goes on on a new page under the page header again, without the column
// headings.
TEST_F(RomaneiosTest, DiscountedSlipRepeatsItsHeaderOnEveryPage)
{
    for (Rotina rotina : {ImprimeRomaneioLayoutJ, ImprimeRomaneioLayoutI}) {
        korva::TextPrinter rd;
        arquivo([&](const QString &nome) { rotina(rd, false, nome, 9230); });
        ASSERT_EQ(rd.paginas(), 2);
        const QStringList p1 = rd.linhasPagina(0);
        const QStringList p2 = rd.linhasPagina(1);
        EXPECT_TRUE(p1[62].startsWith(QStringLiteral("054 "))) << p1[62].toStdString();
        EXPECT_TRUE(p1[63].isEmpty());
        EXPECT_EQ(p2[0], p1[0]);
        EXPECT_EQ(p2[1], p1[1]);
        EXPECT_TRUE(p2[3].startsWith(QStringLiteral("PECUARISTA: Maria das Dores")));
        EXPECT_EQ(p2[6], QString(90, QLatin1Char('-')));
        EXPECT_TRUE(p2[7].startsWith(QStringLiteral("055 "))) << p2[7].toStdString();
        EXPECT_FALSE(p2.join('\n').contains(QStringLiteral("SEQ DESCRICAO")));
        EXPECT_TRUE(p2.join('\n').contains(QStringLiteral("RESUMO DO ROMANEIO")));
    }
}

// Layout I names the rancher, property and city of the lot it prints, also when the detail
// window is focused on a lot of another order (as when the settlement writes one file per lot).
TEST_F(RomaneiosTest, LayoutINamesTheRancherOfTheLotItPrints)
{
    Janela janela(9210); // the window's header row: Maria das Dores, Fazenda Santa Luzia
    ASSERT_EQ(janela.Q_PesagemCarcaca.fieldByName("Pecuarista")->asString(),
              QStringLiteral("Maria das Dores Agropecuária"));
    for (Rotina rotina : {ImprimeRomaneioLayoutI, ImprimeRomaneioLayoutJ}) {
        korva::TextPrinter rd;
        arquivo([&](const QString &nome) { rotina(rd, false, nome, 9010); });
        const QStringList p = rd.linhasPagina(0);
        EXPECT_EQ(p[3].left(49).trimmed(), QStringLiteral("PECUARISTA: Joao Conceicao Pecuaria"));
        EXPECT_EQ(p[4].left(49).trimmed(), QStringLiteral("FAZENDA...: Fazenda Sao Bento"));
        EXPECT_EQ(p[4].mid(49), QStringLiteral("CIDADE.....: Tres Lagoas"));
    }
    // Long names are cut: property to 36 characters, city to 24.
    korva::TextPrinter rd;
    arquivo([&](const QString &nome) { ImprimeRomaneioLayoutI(rd, false, nome, 9210); });
    EXPECT_EQ(rd.linhasPagina(0)[4].toStdString(),
              "FAZENDA...: Fazenda Santa Luzia do Rio Negro e A CIDADE.....: "
              "Sao Gabriel do Oeste do");
}

// To the printer: the set-up is shown and the accepted job is printed once, the discounted
// slips at 12 characters per inch, the weighing report's file form at 10 on 80 columns.
TEST_F(RomaneiosTest, ToPrinterShowsTheSetUp)
{
    struct Caso
    {
        Rotina rotina;
        int cpi;
        int colunas;
    };
    for (const Caso &c : {Caso{ImprimeRomaneioLayoutJ, 12, 90}, Caso{ImprimeRomaneioLayoutI, 12, 90},
                          Caso{ImprimeRelatorioPesagens, 10, 80}}) {
        int enviados = 0;
        auto anterior = korva::TextPrinter::envio();
        korva::TextPrinter::envio() = [&](const korva::TextPrinter &rd, const QString &, int, int,
                                          int) {
            ++enviados;
            EXPECT_EQ(rd.FonteTamanhoPadrao, c.cpi);
            EXPECT_EQ(rd.TamanhoQteColunas, c.colunas);
        };
        dialogs->expectPrinter(true);
        korva::TextPrinter rd;
        c.rotina(rd, true, QString(), 9210);
        korva::TextPrinter::envio() = anterior;
        EXPECT_EQ(enviados, 1);
        EXPECT_FALSE(rd.aberto());
    }
}

// A database error inside a discounted slip closes the job and writes no file.
TEST_F(RomaneiosTest, FailingDiscountedSlipClosesItsJobAndWritesNoFile)
{
    exec("SAVEPOINT antes; ALTER TABLE korva_pec.carcaca_pesagem"
         " RENAME COLUMN percentual_desconto_peso TO percentual_x");
    for (Rotina rotina : {ImprimeRomaneioLayoutJ, ImprimeRomaneioLayoutI}) {
        QTemporaryDir dir;
        const QString nome = dir.filePath("ji.txt");
        korva::TextPrinter rd;
        EXPECT_ANY_THROW(rotina(rd, false, nome, 9210));
        EXPECT_FALSE(rd.aberto());
        EXPECT_FALSE(QFile::exists(nome));
        EXPECT_GE(rd.paginas(), 1); // the header was composed before the failing statement
    }
    exec("ROLLBACK TO SAVEPOINT antes");
}

// The settlement e-mail's file of a lot: named after the order and the lot, in the current
// directory, with the bytes of the layout's slip.
TEST_F(RomaneiosTest, SettlementFileOfEachLayout)
{
    struct Caso
    {
        const char *layout;
        const char *golden; // nullptr: the default slip file
    };
    const Caso casos[] = {{"LAYOUT_G", "g_arquivo.txt"},
                          {"LAYOUT_J", "j_lote.txt"},
                          {"LAYOUT_I", "i_lote.txt"},
                          {"LAYOUT_K", nullptr}};
    const QString anterior = QDir::currentPath();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.layout);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        korva::TextPrinter rd;
        const QString nome =
            GravaRomaneioAcerto(rd, QString::fromLatin1(c.layout), 9200, 9210, 901);
        QDir::setCurrent(anterior);
        EXPECT_EQ(nome, QStringLiteral("ROMANEIO_DE_ABATE_ACERTO_OC9200LOTE_9210.txt"));
        EXPECT_FALSE(rd.aberto());
        QFile f(dir.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        if (c.golden) {
            EXPECT_TRUE(confereGolden(semDataNemUsuario(bytes), QString::fromLatin1(c.golden)));
        } else {
            EXPECT_TRUE(bytes.contains("PECUARISTA:  Maria das Dores Agropecuaria"))
                << bytes.left(300).toStdString();
        }
    }
}

// The file name spells the order and the lot in plain decimals, however large: no exponent,
// no grouping, no trailing zeros.
TEST(RomaneioAcerto, FileNameSpellsOrderAndLotInPlainDecimals)
{
    struct Caso
    {
        double ordem;
        double lote;
        const char *nome;
    };
    const Caso casos[] = {
        {9200, 9210, "ROMANEIO_DE_ABATE_ACERTO_OC9200LOTE_9210.txt"},
        {1000000, 100, "ROMANEIO_DE_ABATE_ACERTO_OC1000000LOTE_100.txt"},
        {3000000, 20000000, "ROMANEIO_DE_ABATE_ACERTO_OC3000000LOTE_20000000.txt"},
        {10, 1, "ROMANEIO_DE_ABATE_ACERTO_OC10LOTE_1.txt"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(NomeArquivoRomaneioAcerto(c.ordem, c.lote).toStdString(), c.nome);
}

// On paper at 12 characters per inch: the 90 columns fit the page and read back from a PDF.
TEST_F(RomaneiosTest, DiscountedSlipPrintedToPdf)
{
    korva::TextPrinter rd;
    arquivo([&](const QString &nome) { ImprimeRomaneioLayoutJ(rd, false, nome, 9230); });
    QTemporaryDir dir;
    const QString pdf = dir.filePath("j.pdf");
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
    EXPECT_TRUE(texto.contains(QStringLiteral("RESUMO DO ROMANEIO")));
    // The last heading of the summary, at column 84, is on the page.
    EXPECT_TRUE(texto.contains(QStringLiteral("MED. @"))) << texto.left(900).toStdString();
}
