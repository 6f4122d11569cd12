/*
 * Checks the slips of a slaughter lot from their SQL to the printed page. Golden files fix the
 * full text of the slips per layout, while smaller tests look at header edges, page breaks, the
 * choice of rancher and property, and the discount expression. The settlement slip, which opens
 * its own queries, is run to a file, to a printer hook and into a database error. Another test
 * counts round trips in libpq's trace to show that a slip's queries do not multiply with its
 * carcasses. Tests change data through the fixture's connection before the slip queries open, and
 * the fixture rolls those changes back.
 */
#include "romaneio_fixture.h"

#include "platform/db/field.h"

#include <QDir>
#include <QProcess>
#include <QPrinter>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <cstdio>

using namespace korva::romaneio;

namespace {

// One golden case: the two layout settings to store, the lot to print, and a name that serves both
// as the golden file's base name and as the test's suffix.
struct CasoGolden
{
    const char *nome;
    const char *romaneio; // LAYOUT_ROMANEIO_ORDEM_COMPRA
    const char *pesagem;  // layout_pesagem_carcaca (nullptr: NULL)
    double lote;
};

// Joins the database fixture with the parameter interface, so each case starts with freshly
// inserted lots.
class RomaneioGolden : public RomaneioTest, public ::testing::WithParamInterface<CasoGolden>
{
};

} // namespace

// The exact pages of every slip of the detail window, one golden file per layout and variant.
TEST_P(RomaneioGolden, MatchesItsGoldenFile)
{
    const CasoGolden &c = GetParam();
    // A nullptr becomes a null QString, which the fixture stores as NULL; other values are stored
    // as quoted text.
    layouts(QString::fromLatin1(c.romaneio),
            c.pesagem ? QString::fromLatin1(c.pesagem) : QString());
    const QString romaneio = QString::fromLatin1(c.romaneio);
    // The test picks the routine itself from the layout name: LAYOUT_K and LAYOUT_L have their
    // own, and other values go to the standard slip. The same name is also stored in the
    // configuration, so the routine and the stored setting agree.
    Romaneio rotina = ImprimeRomaneioPadrao;
    if (romaneio == QStringLiteral("LAYOUT_K"))
        rotina = ImprimeRomaneioPesagem;
    else if (romaneio == QStringLiteral("LAYOUT_L"))
        rotina = ImprimeRomaneioLayoutL;
    korva::TextPrinter rd = compoe(rotina, c.lote);
    EXPECT_TRUE(confereGolden(rd.textoArquivo(), QString::fromLatin1(c.nome) + ".txt"));
}

// Lot 9010 covers the special carcasses and lot 9020 the slips that run over a page. The last
// argument turns nome into the test name, so a name must be unique and hold only letters, digits
// and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Layouts, RomaneioGolden,
    ::testing::Values(CasoGolden{"padrao_a", "", "LAYOUT_A", 9010},
                      CasoGolden{"padrao_b", "", "LAYOUT_B", 9010},
                      CasoGolden{"padrao_c", "", "LAYOUT_C", 9010},
                      CasoGolden{"padrao_d", "", "LAYOUT_D", 9010},
                      CasoGolden{"padrao_outro", "", nullptr, 9010},
                      CasoGolden{"layout_k_a", "LAYOUT_K", "LAYOUT_A", 9010},
                      CasoGolden{"layout_k_b", "LAYOUT_K", "LAYOUT_B", 9010},
                      CasoGolden{"layout_l", "LAYOUT_L", "LAYOUT_D", 9010},
                      CasoGolden{"longo_outro", "", "", 9020},
                      CasoGolden{"longo_a", "", "LAYOUT_A", 9020},
                      CasoGolden{"longo_l", "LAYOUT_L", "", 9020}),
    [](const auto &info) { return std::string(info.param.nome); });

// Runs the settlement routine with its second argument false, which makes it write a file instead
// of printing. The golden name comes from the weighing layout in lower case: LAYOUT_A is compared
// with acerto_layout_a.txt.
TEST_F(RomaneioTest, SettlementFileMatchesItsGoldenFile)
{
    for (const char *pesagem : {"LAYOUT_A", "LAYOUT_C"}) {
        layouts(QStringLiteral("LAYOUT_K"), QString::fromLatin1(pesagem));
        // A new directory for each layout, removed at the end of the pass, so the second file
        // cannot be mistaken for the first.
        QTemporaryDir dir;
        const QString arquivo = dir.filePath(NomeArquivoRomaneioAcerto(9100, 9010));
        korva::TextPrinter rd;
        ImprimeRomaneioPesagemCarcaca(rd, false, arquivo, 901, 9010);
        // The routine opens and closes the job itself, unlike the detail window slips, where
        // compoe opens it. The file is read only after this.
        EXPECT_FALSE(rd.aberto());
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        EXPECT_TRUE(confereGolden(f.readAll(), QStringLiteral("acerto_%1.txt")
                                                   .arg(QString::fromLatin1(pesagem).toLower())));
    }
    EXPECT_EQ(NomeArquivoRomaneioAcerto(9100, 9010),
              QStringLiteral("ROMANEIO_DE_ABATE_ACERTO_OC9100LOTE_9010.txt"));
}

// The header's rancher, property, city and UF are the lot's settlement's (the supplier of its
// entry invoice; cancelled invoices and invoice links left out), else the receiving's, never
// the order's own.
TEST_F(RomaneioTest, HeaderNamesTheSettlementsPropertyAndSupplierElseTheReceivings)
{
    // The receiving is moved to entity and property 9011 while the order keeps 9001, so a header
    // taken from the order would show other names. Property 9012 gets a postal code in another
    // city, which makes the later switch to the settlement visible in the city as well.
    exec(R"(
        INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome)
            VALUES (9011, 9011, 'Maria do Recebimento'), (9012, 9012, 'Fornecedor da Nota'),
                   (9013, 9013, 'Nota Cancelada');
        INSERT INTO korva_fin.cidade (codigo_cidade, nome, uf) VALUES (9002, 'Dourados', 'MS');
        INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('79800000', 9002);
        INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, cep)
            VALUES (9011, 'Sítio do Recebimento', '79600000'), (9012, 'Fazenda do Acerto', '79800000');
        UPDATE korva_pec.recebimento_gado SET id_propriedade_rural = 9011,
               id_entidade_proprietario = 9011 WHERE id_recebimento_gado = 9100;
    )");
    // Builds a new Janela on each call, so the header query runs again and sees the rows changed
    // since the last call. The four fields are joined with bars to compare them in one string.
    auto cabecalho = [] {
        RomaneioTest::Janela janela(9010);
        QStringList valores;
        for (const char *campo : {"Pecuarista", "Propriedade Rural", "Cidade", "UF"})
            valores << janela.Q_PesagemCarcaca.fieldByName(QString::fromUtf8(campo))->asString();
        return valores.join(QLatin1Char('|')).toStdString();
    };
    EXPECT_EQ(cabecalho(), "Maria do Recebimento|Sítio do Recebimento|Três Lagoas|MS");

    // Three invoices hang on the settlement, and only 9003 may supply the name: 9001 has the link
    // type 'E' but is itself cancelled, and 9002 is not cancelled but its link has the type 'C'.
    // Both of those name entity 9013, so picking either would print "Nota Cancelada". The
    // property, and with it the city, comes from the settlement row, not from the invoice.
    exec(R"(
        INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, cancelado,
            id_propriedade_rural) VALUES (9001, 9100, 901, 0, 9012);
        INSERT INTO korva_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)
            VALUES (9001, 9001, 9010);
        INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota,
            id_entidade_fornecedor, situacao)
            VALUES (9001, 901, 1, 9013, 'C'), (9002, 901, 2, 9013, NULL), (9003, 901, 3, 9012, NULL);
        INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, id_nota_entrada,
            tipo_nota) VALUES (9001, 9001, 9001, 'E'), (9002, 9001, 9002, 'C'), (9003, 9001, 9003, 'E');
    )");
    EXPECT_EQ(cabecalho(), "Fornecedor da Nota|Fazenda do Acerto|Dourados|MS");

    // A cancelled settlement no longer names them.
    exec("UPDATE korva_pec.acerto SET cancelado = 1 WHERE id_acerto = 9001");
    EXPECT_EQ(cabecalho(), "Maria do Recebimento|Sítio do Recebimento|Três Lagoas|MS");
}

TEST_F(RomaneioTest, PageBreaksGoOnFromLineTwoWithoutHeader)
{
    layouts(QString(), QString());
    korva::TextPrinter rd = compoe(ImprimeRomaneioPadrao, 9020);
    // A fatal check, because the second page is read just below.
    ASSERT_GE(rd.paginas(), 2);
    const QStringList primeira = rd.linhasPagina(0);
    const QStringList segunda = rd.linhasPagina(1);
    // Carcass lines run to line 63 of the first page; once line 64 is reached the next one is
    // on line 2 of a new page.
    EXPECT_FALSE(primeira[62].isEmpty());
    EXPECT_TRUE(primeira[63].isEmpty());
    EXPECT_TRUE(segunda[0].isEmpty());
    EXPECT_FALSE(segunda[1].isEmpty());
    EXPECT_FALSE(segunda.join('\n').contains(QStringLiteral("PECUARISTA:")));
}

// A line built from texts at their columns.
using Trechos = std::vector<std::pair<int, const char *>>;

// Columns count from 1. Each text first widens the line to its own end and is then laid over the
// blanks: "PECUARISTA:" fills columns 1 to 11, and a text of 23 characters at column 14 widens the
// line to 36, leaving 12 and 13 blank. No blanks follow the last text, so the printed line must
// not have any either. An empty list gives an empty line.
QString montaLinha(const Trechos &trechos)
{
    QString linha;
    for (const auto &[coluna, texto] : trechos) {
        const QString t = QString::fromUtf8(texto);
        linha = linha.leftJustified(coluna - 1 + t.size(), QLatin1Char(' '));
        linha.replace(coluna - 1, t.size(), t);
    }
    return linha;
}

// One header case: a change to the data, the layout and company to print with, and the lines to
// check. Lines not listed are not compared, so a case names only those its edge affects.
struct CasoCabecalho
{
    const char *nome;
    // Cases that need no change pass "SELECT 1", since the string is executed in any event.
    std::string ajuste;     // SQL run before the slip
    const char *pesagem;    // layout_pesagem_carcaca
    double empresa;
    std::vector<std::pair<int, Trechos>> linhas; // 1-based line and what it holds
};

class RomaneioCabecalho : public RomaneioTest,
                          public ::testing::WithParamInterface<CasoCabecalho>
{
};

TEST_P(RomaneioCabecalho, PrintsTheHeaderEdge)
{
    const CasoCabecalho &c = GetParam();
    // The adjustment has to run before compoe, which opens the header query. It is undone by the
    // fixture's rollback.
    exec(c.ajuste);
    layouts(QString(), QString::fromLatin1(c.pesagem));
    korva::TextPrinter rd = compoe(ImprimeRomaneioPadrao, 9010, c.empresa);
    const QStringList linhas = rd.linhasPagina(0);
    // Each line is compared whole, so a stray character between two expected texts fails the case
    // too.
    for (const auto &[linha, trechos] : c.linhas)
        EXPECT_EQ(linhas[linha - 1].toStdString(), montaLinha(trechos).toStdString())
            << "line " << linha;
}

const char *const tracos74 =
    "--------------------------------------------------------------------------";
// The name is stored with accents and printed without them. The lot shown is numero_lote, 3, not
// the id 9010. This line is the third of the page with LAYOUT_A, below the company line and a
// blank one, and otherwise the second.
const Trechos pecuarista{{1, "PECUARISTA:"}, {14, "Joao Conceicao Pecuaria"}, {65, "LOTE:"},
                         {70, "3"}};

INSTANTIATE_TEST_SUITE_P(
    Bordas, RomaneioCabecalho,
    ::testing::Values(
        CasoCabecalho{"Remarks75OneLine",
                      "UPDATE korva_pec.lote_abate SET observacoes = repeat('a', 74) || 'Z'"
                      " WHERE id_lote_abate = 9010",
                      "LAYOUT_B", 901,
                      {{8, {{1, "OBS:"}, {14, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                                            "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaZ"}}},
                       {9, {{1, tracos74}}}}},
        CasoCabecalho{"Remarks76TwoLines",
                      "UPDATE korva_pec.lote_abate SET observacoes = repeat('a', 75) || 'Z'"
                      " WHERE id_lote_abate = 9010",
                      "LAYOUT_B", 901,
                      {{8, {{1, "OBS:"}, {14, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                                            "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}}},
                       {9, {{14, "Z"}}},
                       {10, {{1, tracos74}}}}},
        // Past 150 characters the rest goes on in lines of 75, inside the page's 90 columns.
        CasoCabecalho{"LongRemarksWrapInsideThePage",
                      "UPDATE korva_pec.lote_abate SET observacoes = repeat('a', 75)"
                      " || repeat('b', 75) || 'cc' WHERE id_lote_abate = 9010",
                      "LAYOUT_B", 901,
                      {{8, {{1, "OBS:"}, {14, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                                            "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}}},
                       {9, {{14, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"
                                 "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"}}},
                       {10, {{14, "cc"}}},
                       {11, {{1, tracos74}}}}},
        CasoCabecalho{"NoStartDateNorTime",
                      "UPDATE korva_pec.lote_abate SET data_inicio = NULL"
                      " WHERE id_lote_abate = 9010",
                      "LAYOUT_B", 901,
                      {{6, {{1, "ESPECIE:"}, {14, "Boi Gordo, Ovino, Vaca Gorda"}, {65, "DATA:"},
                            {70, "10/12/2026"}}},
                       {7, {{1, "DESTINO:"}, {14, "MI - Mercado Interno"}, {65, "HORA:"},
                            {70, "00:00"}}}}},
        // The heads received into the lot's pens, alive and dead; without pen receipts the
        // animals weighed (five carcasses) and slaughtered under sanitary control (one).
        CasoCabecalho{"QuantityIsTheHeadsReceivedIntoThePens", "SELECT 1", "LAYOUT_B", 901,
                      {{5, {{1, "QUANTIDADE:"}, {14, "7"}, {65, "UF:"}, {70, "MS"}}}}},
        CasoCabecalho{"QuantityWithoutPensIsTheAnimalsWeighed",
                      "DELETE FROM korva_pec.lote_abate_curral WHERE id_lote_abate = 9010",
                      "LAYOUT_B", 901,
                      {{5, {{1, "QUANTIDADE:"}, {14, "6"}, {65, "UF:"}, {70, "MS"}}}}},
        // Company line only for LAYOUT_A; an unknown company leaves it blank.
        CasoCabecalho{"CompanyWithoutRow", "SELECT 1", "LAYOUT_A", 4242,
                      {{1, {}}, {2, {}}, {3, pecuarista}}},
        CasoCabecalho{"CompanyLineCentredAndCut", "SELECT 1", "LAYOUT_A", 901,
                      {{1, {{26, "Frigorifico Modelo do Centro-O"}}}, {2, {}}, {3, pecuarista}}},
        // Stored in lower case: not LAYOUT_A, so no company line and one carcass per line.
        CasoCabecalho{"LowerCaseLayout", "SELECT 1", "layout_a", 901,
                      {{1, {}},
                       {2, pecuarista},
                       {10, {{1, "0001"}, {9, "125,40"}, {32, "0002"}, {40, "125,00"}, {47, "="},
                             {49, "250,40"}, {58, "Boi Gordo"}, {68, "MJ"}, {71, "0001"}}},
                       // Acronym "N" and a missing typification leave the column empty; no
                       // slaughter record prints 0000.
                       {11, {{1, "0003"}, {9, "500,00"}, {32, "0004"}, {40, "500,00"}, {47, "="},
                             {49, "1000,00"}, {58, "Boi Gordo"}, {71, "0002"}}},
                       {12, {{1, "0005"}, {9, "100,10"}, {32, "0006"}, {40, "099,90"}, {47, "="},
                             {49, "200,00"}, {58, "Vaca Gorda"}, {71, "0000"}}},
                       // Weighed whole: the running counter, no half B.
                       {13, {{1, "0001"}, {9, "045,50"}, {47, "="}, {49, "045,50"}, {58, "Ovino"},
                             {68, "MJ"}, {71, "0004"}}}}}),
    [](const auto &info) { return std::string(info.param.nome); });

// A database error inside the settlement file closes the job, writes no file and leaves the
// routine with the error.
TEST_F(RomaneioTest, FailingSettlementSlipClosesItsJobAndWritesNoFile)
{
    layouts(QString(), QStringLiteral("LAYOUT_C"));
    // Renaming the column makes a query that reads peso_medio fail on the server. The savepoint is
    // set first so that the rename can be taken back.
    exec("SAVEPOINT antes;"
         " ALTER TABLE korva_pec.abate_sanitario RENAME COLUMN peso_medio TO peso_x");
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("slip.txt");
    korva::TextPrinter rd;
    // The file must be missing even though its name was given, so the routine may not leave a
    // half-written slip behind. The error has to reach the caller; swallowing it would fail here.
    EXPECT_ANY_THROW(ImprimeRomaneioPesagemCarcaca(rd, false, arquivo, 901, 9010));
    EXPECT_FALSE(rd.aberto());
    EXPECT_FALSE(QFile::exists(arquivo));
    // After a failed statement PostgreSQL refuses further commands in the transaction. Going back
    // to the savepoint makes it usable again and restores the column name.
    exec("ROLLBACK TO SAVEPOINT antes");
}

// Here the second argument is true and the file name is null, so the slip goes to the printer by
// way of the set-up dialog.
TEST_F(RomaneioTest, SettlementSlipToPrinterShowsTheSetUp)
{
    layouts(QString(), QStringLiteral("LAYOUT_C"));
    int enviados = 0;
    // A copy of the current hook, not a reference to it, because the next statement overwrites the
    // hook in place.
    auto anterior = korva::TextPrinter::envio();
    // Stands in for the real sending of a job and only counts the calls, so no paper or print
    // queue is needed.
    korva::TextPrinter::envio() = [&](const korva::TextPrinter &, const QString &, int, int,
                                      int) { ++enviados; };
    // The answer to the dialog has to be scripted before the routine runs and asks for it.
    dialogs->expectPrinter(true);
    korva::TextPrinter rd;
    ImprimeRomaneioPesagemCarcaca(rd, true, QString(), 901, 9010);
    // The hook is static and the lambda refers to the local counter, so it must be put back before
    // the counter goes out of scope.
    korva::TextPrinter::envio() = anterior;
    EXPECT_EQ(enviados, 1);
}

// The slip on paper: a PDF read back as text holds the lines and the pages of the slip.
TEST_F(RomaneioTest, PrintedToPdfHasTheLinesAndPages)
{
    layouts(QString(), QString());
    korva::TextPrinter rd = compoe(ImprimeRomaneioPadrao, 9020);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("slip.pdf");
    {
        // The printer lives in its own block: its destruction at the closing brace completes the
        // PDF before another process reads it.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        rd.imprimir(printer);
    }
    QProcess proc;
    // Needs pdftotext on the PATH. The -layout option keeps the columns in place, and the final
    // dash sends the text to standard output.
    proc.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Waits up to 30 seconds, and also fails if the program could not be started.
    ASSERT_TRUE(proc.waitForFinished(30000));
    const QString texto = QString::fromUtf8(proc.readAllStandardOutput());
    // pdftotext ends each page with a form feed, the last one included, so their number equals the
    // number of pages.
    EXPECT_EQ(texto.count(QLatin1Char('\f')), rd.paginas());
    EXPECT_TRUE(texto.contains(QStringLiteral("PECUARISTA:"))) << texto.left(400).toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("TOTAL GERAL")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Joao Conceicao Pecuaria")));
}

// Weight less its discount: rounded to two places per value; an empty percentage is 0 %.
TEST_F(RomaneioTest, WeightLessDiscountTakesAnEmptyPercentageAsZero)
{
    // Gives the three carcasses a percentage, a NULL and a zero. The WHERE repeats the ids because
    // the CASE has no ELSE and would set the rest to NULL.
    exec("UPDATE korva_pec.carcaca_pesagem SET percentual_desconto_peso = CASE id_carcaca_pesagem"
         " WHEN 90001 THEN 2.5 WHEN 90002 THEN NULL WHEN 90003 THEN 0 END"
         " WHERE id_carcaca_pesagem IN (90001, 90002, 90003)");
    // The helper returns an SQL expression, not a number, so the test places it in a query and
    // lets the server compute it. For carcass 90001 the discounted halves add up to 122.26 +
    // 121.87 = 244.13, while the discount on the summed weight gives 244.14; a total must
    // therefore be computed from the sum and not from the rounded halves.
    const QString sql = QStringLiteral(
        "SELECT string_agg(%1 || '/' || %2 || '/' || %3, ' ' ORDER BY id_carcaca_pesagem)"
        " FROM korva_pec.carcaca_pesagem WHERE id_carcaca_pesagem IN (90001, 90002, 90003)")
        .arg(sqlPesoMenosDesconto("peso1", "percentual_desconto_peso"),
             sqlPesoMenosDesconto("peso2", "percentual_desconto_peso"),
             sqlPesoMenosDesconto("peso1 + peso2", "percentual_desconto_peso"));
    // 125.40 - 3.135 -> 3.14; 125.00 - 3.125 -> 3.13; the total's 6.26 on 250.40 (not 6.27).
    EXPECT_EQ(korva::test::scalar(conn.get(), sql.toStdString()),
              "122.26/121.87/244.14 500.00/500.00/1000.00 100.10/99.90/200.00");
}

namespace {

// Round trips a piece of work makes on a connection, read from libpq's trace of what the client
// sent: each simple query and each sync of the extended protocol waits for the server once.
template <typename Trabalho>
int idasEVoltas(PGconn *conn, Trabalho &&trabalho)
{
    // A failure to create the file returns -1, which differs from a true count of zero.
    FILE *rastro = std::tmpfile();
    if (!rastro)
        return -1;
    PQtrace(conn, rastro);
    // Without timestamps a trace line starts with the direction, followed by the length and the
    // message type, separated by tabs. The field numbers tested below depend on this.
    PQsetTraceFlags(conn, PQTRACE_SUPPRESS_TIMESTAMPS);
    trabalho();
    PQuntrace(conn);
    // Tracing has stopped by now, and reading must begin at the start of the file, not where the
    // last message was written.
    std::rewind(rastro);
    QFile lido;
    int voltas = 0;
    if (lido.open(rastro, QIODevice::ReadOnly)) {
        while (!lido.atEnd()) {
            // "F" marks what the client sent. A statement sent as Parse, Bind, Execute and Sync
            // counts once, by its Sync. The type is trimmed because a Sync line ends right after
            // it, with the line break still attached.
            const QList<QByteArray> campos = lido.readLine().split('\t');
            if (campos.size() >= 3 && campos[0] == "F"
                && (campos[2].trimmed() == "Query" || campos[2].trimmed() == "Sync"))
                ++voltas;
        }
        lido.close();
    }
    // QFile does not close a handle it was given, so the stream is closed here, which also deletes
    // the temporary file.
    std::fclose(rastro);
    return voltas;
}

} // namespace

// A slip reads per lot, not per carcass: the slip of a 1 000-carcass lot makes as many round
// trips as the same slip of an 80-carcass lot of the same species, classes and grades, and
// composing from what was read makes none.
TEST_F(RomaneioTest, RoundTripsOfASlipDoNotGrowWithItsCarcasses)
{
    // The new carcasses get the ids 100001 to 101000, clear of the 91001 to 91080 of lot 9020.
    // Species and the two classifications match that lot, so the number of carcasses is the main
    // difference between the two.
    exec(R"(
        INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote,
            sequencia, data) VALUES (9030, 9100, 5, 9, '2026-12-10');
        INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate,
            codigo_empresa, id_especie_gado, carcaca1, carcaca2, peso1, peso2,
            id_classificacao_pesagem, id_tipificacao_gado, id_qualidade_carcaca)
            SELECT 100000 + n, 9030, 901, 9001, 2 * n - 1, 2 * n, 120 + n % 40, 121 + n % 50,
                   9001 + n % 2, 9001 + n % 2, 9001 + n % 2
            FROM generate_series(1, 1000) n;
    )");
    // The two layout settings and the routine that prints them, held together so that one loop can
    // run them all.
    struct Caso
    {
        const char *romaneio;
        const char *pesagem;
        Romaneio rotina;
    };
    const Caso casos[] = {{"", "LAYOUT_A", ImprimeRomaneioPadrao},
                          {"", "LAYOUT_B", ImprimeRomaneioPadrao},
                          {"", "LAYOUT_C", ImprimeRomaneioPadrao},
                          {"", "LAYOUT_D", ImprimeRomaneioPadrao},
                          {"LAYOUT_K", "LAYOUT_C", ImprimeRomaneioPesagem},
                          {"LAYOUT_L", "LAYOUT_A", ImprimeRomaneioLayoutL}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.romaneio) + " " + c.pesagem);
        layouts(QString::fromLatin1(c.romaneio), QString::fromLatin1(c.pesagem));
        // Index 0 is the lot of 80 carcasses and index 1 the lot of 1000, in both arrays.
        int voltas[2] = {};
        int escritas[2] = {};
        const double lotes[2] = {9020, 9030};
        for (int i = 0; i < 2; ++i) {
            // Built outside the trace, so opening the header and carcass queries is not counted;
            // only what the routine itself sends is.
            Janela janela(lotes[i]);
            auto dados = janela.dados();
            korva::TextPrinter rd;
            PreparaPaginaRomaneio(rd);
            rd.Abrir();
            voltas[i] = idasEVoltas(conn.get(), [&] { c.rotina(rd, dados); });
            escritas[i] = int(rd.escritas().size());
        }
        // Guards against equal counts from a slip that printed nothing. The large lot has 12.5
        // times the carcasses, but header and totals appear in both slips, so only more than five
        // times the writes is asked for: 400 in the small slip call for over 2000 in the large
        // one.
        EXPECT_GT(escritas[1], 10 * escritas[0] / 2) << "the large lot's carcasses were printed";
        // A count of zero or -1 would mean that nothing was traced, and the comparison below would
        // then prove nothing.
        EXPECT_GT(voltas[0], 0);
        EXPECT_EQ(voltas[1], voltas[0]);
        // An absolute limit beside the comparison, because two equal counts could both be too
        // high.
        EXPECT_LE(voltas[1], 30);
    }

    // Read once, composed twice: the composition alone reaches the database no more.
    layouts(QString(), QStringLiteral("LAYOUT_A"));
    // The layout is stored before the data is read: composing sends no query, so a later change to
    // the setting could not reach the slip.
    Janela janela(9030);
    auto dados = janela.dados();
    RomaneioPadraoLido lido(dados);
    for (int vez = 0; vez < 2; ++vez) {
        // A new printer for each pass over the same data. The second pass shows that composing
        // does not use up what was read, and the page check that it still prints a full slip.
        korva::TextPrinter rd;
        PreparaPaginaRomaneio(rd);
        rd.Abrir();
        EXPECT_EQ(idasEVoltas(conn.get(), [&] { lido.compoe(rd); }), 0);
        EXPECT_GT(rd.paginas(), 1);
    }

    // The settlement file, which opens its own queries, likewise.
    int arquivo[2] = {};
    const double lotes[2] = {9020, 9030};
    QTemporaryDir dir;
    for (int i = 0; i < 2; ++i) {
        korva::TextPrinter rd;
        arquivo[i] = idasEVoltas(conn.get(), [&] {
            ImprimeRomaneioPesagemCarcaca(rd, false, dir.filePath("acerto.txt"), 901, lotes[i]);
        });
    }
    EXPECT_EQ(arquivo[1], arquivo[0]);
}
