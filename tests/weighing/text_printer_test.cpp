/*
 * Checks how a text printer turns placed writes into the lines and bytes of a text file, and when
 * closing a job leaves the print hook uncalled. The parameterised cases replay their writes on a
 * small page and compare it line by line; the other tests cover several pages, writing to disk and
 * closing. Each job is opened before anything is written to it. The print hook is shared static
 * state, so the test that swaps it puts it back.
 */
#include "platform/report/text_printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using korva::TextPrinter;
using korva::TTipoFonte;

namespace {

struct Escrita
{
    int linha;
    int coluna;
    const char *texto;
    korva::TiposFonte estilos = {};
};

struct CasoLinha
{
    const char *nome;
    std::vector<Escrita> escritas;
    std::vector<const char *> esperado; // lines 1, 2, ... of the page (rest empty)
};

class TextPrinterLinhas : public ::testing::TestWithParam<CasoLinha>
{
};

} // namespace

TEST_P(TextPrinterLinhas, ComposesTheFileLines)
{
    const CasoLinha &caso = GetParam();
    TextPrinter rd;
    rd.TamanhoQteLinhas = 4;
    rd.TamanhoQteColunas = 20;
    rd.Abrir();
    // Writes are replayed in list order because a later one can overwrite an earlier one: "xy" at
    // column 3 over "ABCDE" gives "ABxyE".
    for (const Escrita &e : caso.escritas)
        rd.ImpF(e.linha, e.coluna, QString::fromUtf8(e.texto), e.estilos);
    const QStringList linhas = rd.linhasPagina(0);
    ASSERT_EQ(linhas.size(), 4);
    for (int i = 0; i < 4; ++i) {
        // Lines the case does not list must be empty, so stray text anywhere on the four-line page
        // fails the case.
        const QString esperado = i < int(caso.esperado.size())
                                     ? QString::fromUtf8(caso.esperado[size_t(i)])
                                     : QString();
        EXPECT_EQ(linhas[i], esperado) << "line " << (i + 1);
    }
}

// In the column -1 case, A falls on -1 and B on 0, both off the page, so only C and D land, in
// columns 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextPrinterLinhas,
    ::testing::Values(
        CasoLinha{"Placed", {{1, 3, "AB"}, {2, 1, "x"}}, {"  AB", "x"}},
        CasoLinha{"LaterOverwrites", {{1, 1, "ABCDE"}, {1, 3, "xy"}}, {"ABxyE"}},
        CasoLinha{"BlanksDoNotErase", {{1, 1, "ABCDE"}, {1, 2, "  z  "}}, {"ABCzE"}},
        CasoLinha{"EmptyTextWritesNothing", {{1, 5, ""}}, {""}},
        CasoLinha{"TrailingBlanksTrimmed", {{1, 1, "AB      "}}, {"AB"}},
        CasoLinha{"LineZeroDropped", {{0, 1, "lost"}, {1, 1, "kept"}}, {"kept"}},
        CasoLinha{"PastLastLineDropped", {{5, 1, "lost"}, {4, 1, "last"}}, {"", "", "", "last"}},
        CasoLinha{"LeftOfColumnOneCut", {{1, -1, "ABCD"}}, {"CD"}},
        // The file keeps what runs past the paper's edge.
        CasoLinha{"PastPageEdgeKeptInFile", {{1, 18, "ABCDEF"}}, {"                 ABCDEF"}},
        CasoLinha{"Transliterated", {{1, 1, "AÇÃO º ª é ü €"}}, {"ACAO o a e u ?"}},
        // 17 condensed characters take 10 columns on paper: text written right after them on
        // paper moves right in the file by the 7 columns they gain.
        CasoLinha{"CondensedWidensTheLine",
                  {{1, 1, "ABCDEFGHIJKLMNOPQ", {TTipoFonte::comp17}}, {1, 11, "XY"}},
                  {"ABCDEFGHIJKLMNOPQXY"}},
        // Over a condensed run on paper: plain overwrite in the file.
        CasoLinha{"OverCondensedOverwrites",
                  {{1, 1, "ABCDEFGHIJ", {TTipoFonte::comp17}}, {1, 3, "xy"}},
                  {"ABxyEFGHIJ"}},
        CasoLinha{"StylesDoNotChangeText",
                  {{1, 1, "Neg", {TTipoFonte::negrito}}, {1, 5, "Exp", {TTipoFonte::expandido}}},
                  {"Neg Exp"}}),
    [](const auto &info) { return std::string(info.param.nome); });

TEST(TextPrinter, FileHasEveryPageWholeInCrLf)
{
    TextPrinter rd;
    rd.TamanhoQteLinhas = 3;
    rd.Abrir();
    rd.Imp(1, 1, "um");
    rd.Novapagina();
    rd.Imp(3, 2, "três");
    EXPECT_EQ(rd.paginas(), 2);
    // Each page gives three lines, blank ones included, each ending in CR LF: "um" and two empty
    // lines, then two empty lines and " tres". Nothing else separates the pages.
    EXPECT_EQ(rd.textoArquivo(), QByteArray("um\r\n\r\n\r\n\r\n\r\n tres\r\n"));
}

TEST(TextPrinter, WritesTheFileAtomically)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("slip.txt");
    TextPrinter rd;
    rd.TamanhoQteLinhas = 1;
    rd.Abrir();
    rd.Imp(1, 1, "novo");
    rd.gerarTXT(arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("novo\r\n"));
    f.close();

    // A folder that does not exist: an error, and nothing written anywhere.
    EXPECT_THROW(rd.gerarTXT(dir.filePath("missing/slip.txt")), std::runtime_error);
    // A second visible file left in the folder by the failed write would show up in this list.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"slip.txt"});
}

// Fechar prints only a job whose set-up was accepted and that was not written to a file.
TEST(TextPrinter, ClosePrintsOnlyAnAcceptedPrinterJob)
{
    int enviados = 0;
    auto anterior = TextPrinter::envio();
    TextPrinter::envio() = [&](const TextPrinter &, const QString &, int, int, int) {
        ++enviados;
    };
    // Restores the hook on every way out of the test. It is declared after enviados, which the
    // hook captures by reference, so it is destroyed first and the hook never outlives the
    // counter.
    struct Restaura
    {
        TextPrinter::Envio anterior;
        ~Restaura() { TextPrinter::envio() = anterior; }
    } restaura{anterior};

    TextPrinter rd;
    rd.Abrir();
    rd.Imp(1, 1, "x");
    rd.Fechar(); // no set-up
    EXPECT_EQ(enviados, 0);

    QTemporaryDir dir;
    // The same object is opened again for a second job, this time one that goes to a file.
    rd.Abrir();
    rd.gerarTXT(dir.filePath("a.txt"));
    rd.Fechar();
    EXPECT_EQ(enviados, 0);
}
