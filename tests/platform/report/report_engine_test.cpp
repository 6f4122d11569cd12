// The report engine read through its layout model: pages, bands, groups, memos, page numbers,
// and its PDF and printer output read back with pdftotext.
#include "pdf_text.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/report/report_engine.h"
#include "platform/ui/application.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace korva;

namespace {

// Builds small reports over generated rows and checks the ReportLayout that ReportEngine::build
// returns, or the PDF that print and writePdf leave on disk. The queries reach the database by the
// name "Data_Base", so db must exist under that name before linhas() opens one. Dialog answers
// come from the scripted dialogs.
class ReportEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app = std::make_unique<Application>();
        conn = test::TestDatabase::instance().connect();
        db = std::make_unique<Database>(QStringLiteral("Data_Base"));
        db->attach(conn.get());
        dialogs = std::make_unique<test::ScriptedDialogs>();
    }
    void TearDown() override
    {
        // The output file is set on the class, not on a report, so it would outlast this test and
        // redirect the printing of a later one.
        ReportEngine::setPrinterOutputFile({});
        dialogs.reset();
        // Torn down from user to used: the queries before the database they read, the application
        // last. conn is a member and goes after this, so it outlives the Database attached to it.
        queries.clear();
        db.reset();
        app.reset();
    }

    // Rows 1..n: id, nome "Item n", valor n × 1.25, grupo A for the first three, B after.
    Query &linhas(int n)
    {
        auto q = std::make_unique<Query>();
        q->setDatabaseName(QStringLiteral("Data_Base"));
        q->sql().setLines({QStringLiteral("select g as id, 'Item ' || g as nome,"),
                           QStringLiteral("       CAST(g * 1.25 AS numeric(12,2)) as valor,"),
                           QStringLiteral("       case when g <= 3 then 'A' else 'B' end as grupo"),
                           QStringLiteral("  from generate_series(1, :n) g order by g")});
        // The parameter must have its value before open(). With n = 0 the series is empty and the
        // query opens without rows.
        q->paramByName(QStringLiteral("n")).setAsInteger(n);
        q->open();
        // The vector holds pointers, so a reference returned earlier stays valid when a further
        // call makes the vector grow.
        queries.push_back(std::move(q));
        return *queries.back();
    }

    // A report with a page header "Cabeçalho", a detail band of `nome` 5 mm high and a footer
    // "Página N de M".
    std::unique_ptr<Report> simples(DataSet *ds)
    {
        // The order of the bands matters to the tests: the PDF test without a page count takes
        // bands()[1] as the detail band and bands().back() as the footer.
        auto r = std::make_unique<Report>();
        r->dataSet = ds;
        r->addBand(BandKind::PageHeader, 10, "Cabecalho")
            ->add<ReportLabel>("Titulo", "Cabeçalho");
        auto *detalhe = r->addBand(BandKind::Detail, 5, "Detalhe");
        auto *nome = detalhe->add<ReportDBText>("Nome", "nome");
        nome->width = 60;
        auto *pagina = r->addBand(BandKind::PageFooter, 8, "Rodape")
                           ->add<ReportSystemData>("Pagina", ReportSystemData::Data::PageNofM);
        // %1 receives the page and %2 the page count. The count is known only when the layout is
        // finished, which the running PDF test avoids by changing this component.
        pagina->text = QStringLiteral("Página %1 de %2");
        pagina->width = 50;
        return r;
    }

    // Collects the texts of one named component page by page, so the result follows the reading
    // order of the report; a component that printed nowhere gives an empty list.
    static QStringList textsOf(const ReportLayout &layout, const QString &component)
    {
        QStringList all;
        for (int p = 0; p < layout.pageCount(); ++p)
            for (const LayoutItem *i : layout.itemsOf(p, component))
                all << i->text;
        return all;
    }

    std::unique_ptr<Application> app;
    test::Connection conn;
    std::unique_ptr<Database> db;
    std::unique_ptr<test::ScriptedDialogs> dialogs;
    std::vector<std::unique_ptr<Query>> queries;
};

TEST_F(ReportEngineTest, RowsFlowOverPagesInOrderAboveTheFooterWithPageNOfM)
{
    Query &q = linhas(120);
    auto r = simples(&q);
    const ReportLayout layout = ReportEngine::build(*r);

    // 277 mm between the margins, 8 for the footer, 10 for the header: 51 rows of 5 mm a page.
    ASSERT_EQ(layout.pageCount(), 3);
    QStringList esperado;
    // Comparing the whole list catches a row lost, repeated or out of order at a page break: 51 +
    // 51 rows fill two pages and 18 remain for the third.
    for (int i = 1; i <= 120; ++i)
        esperado << QStringLiteral("Item %1").arg(i);
    EXPECT_EQ(textsOf(layout, "Nome"), esperado);
    EXPECT_EQ(layout.itemsOf(0, "Nome").size(), 51u);
    for (int p = 0; p < layout.pageCount(); ++p) {
        const auto footer = layout.itemsOf(p, "Pagina");
        ASSERT_EQ(footer.size(), 1u);
        EXPECT_EQ(footer[0]->text, QStringLiteral("Página %1 de 3").arg(p + 1));
        // The footer stands at the bottom margin even on the last, partly filled page: 297 - 10 -
        // 8 = 279 mm.
        EXPECT_NEAR(footer[0]->rect.top(), 297 - 10 - 8, 1e-6);
        // Rows must end above the footer. A full page starts its rows at 20 mm and ends them at 20
        // + 51 × 5 = 275, since a 52nd would reach 280.
        for (const LayoutItem *i : layout.itemsOf(p, "Nome"))
            EXPECT_LE(i->rect.bottom(), 297 - 10 - 8 + 1e-6);
        EXPECT_EQ(layout.itemsOf(p, "Titulo").size(), 1u);
    }
}

TEST_F(ReportEngineTest, TheWalkLeavesTheDataSetOnItsRowAndItsControlsEnabled)
{
    Query &q = linhas(10);
    // Starting in the middle shows that build() puts the cursor back where it was, not merely on
    // the first or last row.
    q.setRecNo(4);
    auto r = simples(&q);
    ReportEngine::build(*r);
    EXPECT_EQ(q.recNo(), 4);
    EXPECT_FALSE(q.controlsDisabled());
}

TEST_F(ReportEngineTest, PageHeaderAndFooterOptionsAndPrintWhenEmpty)
{
    struct Caso
    {
        const char *nome;
        int linhas;
        bool quandoVazio, primeiroCabecalho, ultimoRodape;
        int paginas;
        std::vector<int> cabecalhos; // header items per page
        std::vector<int> rodapes;    // footer items per page
    };
    // 60 rows need two pages with or without the first header: 51 rows fit under it, 53 without
    // it. A single page is both first and last, so both options act on it.
    const Caso casos[] = {
        {"both", 60, true, true, true, 2, {1, 1}, {1, 1}},
        {"no first header", 60, true, false, true, 2, {0, 1}, {1, 1}},
        {"no last footer", 60, true, true, false, 2, {1, 1}, {1, 0}},
        {"one page, neither", 5, true, false, false, 1, {0}, {0}},
        {"empty, printed", 0, true, true, true, 1, {1}, {1}},
        {"empty, not printed", 0, false, true, true, 0, {}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Query &q = linhas(c.linhas);
        auto r = simples(&q);
        r->printIfEmpty = c.quandoVazio;
        r->firstPageHeader = c.primeiroCabecalho;
        r->lastPageFooter = c.ultimoRodape;
        const ReportLayout layout = ReportEngine::build(*r);
        // An assertion, not an expectation: the loop below indexes the per-page vectors, which
        // hold as many entries as the expected page count.
        ASSERT_EQ(layout.pageCount(), c.paginas);
        for (int p = 0; p < c.paginas; ++p) {
            EXPECT_EQ(int(layout.itemsOf(p, "Titulo").size()), c.cabecalhos[size_t(p)]) << p;
            EXPECT_EQ(int(layout.itemsOf(p, "Pagina").size()), c.rodapes[size_t(p)]) << p;
        }
    }
}

TEST_F(ReportEngineTest, GroupFootersSumTheirGroupExactlyAndTheSummaryAll)
{
    // Rows 1 to 3 form group A and rows 4 and 5 group B.
    Query &q = linhas(5);
    Report r;
    r.dataSet = &q;
    auto *cab = r.addBand(BandKind::GroupHeader, 6, "CabGrupo");
    cab->groupField = QStringLiteral("grupo");
    cab->add<ReportDBText>("Grupo", "grupo");
    r.addBand(BandKind::Detail, 5, "Detalhe")->add<ReportDBText>("Valor", "valor");
    auto *rod = r.addBand(BandKind::GroupFooter, 6, "RodGrupo");
    rod->groupField = QStringLiteral("grupo");
    auto *soma = rod->add<ReportCalc>("SomaGrupo", ReportCalc::Calc::Sum, "valor");
    // The sum starts again at each group header: 1.25 + 2.5 + 3.75 = 7.5 for A, 5 + 6.25 = 11.25
    // for B. `Total` has no reset band and runs on to 18.75.
    soma->resetBand = cab;
    auto *conta = rod->add<ReportCalc>("ContaGrupo", ReportCalc::Calc::Count);
    conta->resetBand = cab;
    rod->add<ReportDBText>("GrupoRodape", "grupo");
    r.addBand(BandKind::Summary, 6, "Resumo")
        ->add<ReportCalc>("Total", ReportCalc::Calc::Sum, "valor");

    const ReportLayout layout = ReportEngine::build(r);
    ASSERT_EQ(layout.pageCount(), 1);
    // Numbers print with the separator of the current locale, so the expected texts are built with
    // it.
    const QString d = QLocale().decimalPoint();
    EXPECT_EQ(textsOf(layout, "Grupo"), (QStringList{"A", "B"}));
    EXPECT_EQ(textsOf(layout, "SomaGrupo"),
              (QStringList{"7" + d + "5", "11" + d + "25"}));
    EXPECT_EQ(textsOf(layout, "ContaGrupo"), (QStringList{"3", "2"}));
    // A footer's fields show its own group's last row.
    EXPECT_EQ(textsOf(layout, "GrupoRodape"), (QStringList{"A", "B"}));
    EXPECT_EQ(textsOf(layout, "Total"), QStringList{"18" + d + "75"});
    // Order on the page: header A, its rows, its footer, then B.
    const QStringList ordem = layout.texts(0);
    // indexOf compares whole texts, so "3" finds the row count in the footer of group A and not a
    // value such as 3.75.
    EXPECT_LT(ordem.indexOf("A"), ordem.indexOf("3"));
    EXPECT_LT(ordem.indexOf("3"), ordem.indexOf("B"));
}

TEST_F(ReportEngineTest, SumsAreDecimalNotBinary)
{
    auto q = std::make_unique<Query>();
    q->setDatabaseName(QStringLiteral("Data_Base"));
    q->sql().setLines({QStringLiteral("select CAST(0.1 AS numeric) v from generate_series(1, 10)")});
    q->open();
    Report r;
    r.dataSet = q.get();
    // The band prints nothing; the sum must come from the rows walked rather than from printed
    // items.
    r.addBand(BandKind::Detail, 5);
    r.addBand(BandKind::Summary, 5)->add<ReportCalc>("Total", ReportCalc::Calc::Sum, "v");
    const ReportLayout layout = ReportEngine::build(r);
    EXPECT_EQ(textsOf(layout, "Total"), QStringList{"1"}); // ten binary 0.1 make 0.9999999999999999
}

TEST_F(ReportEngineTest, AFormattedSumRoundsItsExactValueHalfAwayFromZero)
{
    auto q = std::make_unique<Query>();
    q->setDatabaseName(QStringLiteral("Data_Base"));
    // The two small values cancel and leave 1.3375 + 1.3375 = 2.675 exactly. As a binary double
    // 2.675 lies slightly below the half and would round to 2.67.
    q->sql().setLines({QStringLiteral(
        "select v from (values (CAST(1.3375 AS numeric)), (1.3375), (1e-3), (-1e-3)) x(v)")});
    q->open();
    Report r;
    r.dataSet = q.get();
    r.addBand(BandKind::Detail, 5);
    auto *total =
        r.addBand(BandKind::Summary, 5)->add<ReportCalc>("Total", ReportCalc::Calc::Sum, "v");
    total->displayFormat = QStringLiteral("#,##0.00");
    const QString d = QLocale().decimalPoint();
    EXPECT_EQ(textsOf(ReportEngine::build(r), "Total"), QStringList{"2" + d + "68"}); // 2.675
}

// A format section of text only prints as it stands: "#0.00;;  -    " shows 0 as a dash.
TEST_F(ReportEngineTest, FormatSectionsOfTextPrintAsTheyStand)
{
    auto q = std::make_unique<Query>();
    q->setDatabaseName(QStringLiteral("Data_Base"));
    q->sql().setLines({QStringLiteral(
        "select v from (values (CAST(250 AS numeric)), (0), (-1.5)) x(v)")});
    q->open();
    Report r;
    r.dataSet = q.get();
    auto *v = r.addBand(BandKind::Detail, 5)->add<ReportDBText>("V", "v");
    // The sections serve positive, negative and zero values. The negative one is empty, so -1.5
    // falls back to the first section with a minus sign, while 0 takes the third with its spaces
    // kept.
    v->displayFormat = QStringLiteral("#0.00;;  -    ");
    const QString d = QLocale().decimalPoint();
    EXPECT_EQ(textsOf(ReportEngine::build(r), "V"),
              (QStringList{"250" + d + "00", "  -    ", "-1" + d + "50"}));
}

TEST_F(ReportEngineTest, AMemoStretchesItsBandAndContinuesOnTheNextPage)
{
    QStringList palavras;
    // Numbered words are all different, so a word dropped, doubled or moved at the page break
    // shows in the comparison.
    for (int i = 1; i <= 700; ++i)
        palavras << QStringLiteral("p%1").arg(i);
    Query &q = linhas(1);
    Report r;
    r.dataSet = &q;
    // The title takes 10 to 210 mm and leaves 77 mm of the first page, too little for the 700
    // words that follow.
    r.addBand(BandKind::Title, 200, "Titulo")->add<ReportLabel>("T", "Antes");
    auto *detalhe = r.addBand(BandKind::Detail, 6, "Detalhe");
    detalhe->add<ReportDBText>("Nome", "nome");
    auto *memo = detalhe->add<ReportMemo>("Memo");
    memo->left = 30;
    memo->width = 150;
    memo->text = palavras.join(' ');
    r.addBand(BandKind::Summary, 6, "Resumo")->add<ReportLabel>("Fim", "Fim");

    const ReportLayout layout = ReportEngine::build(r);
    ASSERT_EQ(layout.pageCount(), 2);
    const auto primeira = layout.itemsOf(0, "Memo");
    const auto segunda = layout.itemsOf(1, "Memo");
    ASSERT_FALSE(primeira.empty());
    ASSERT_FALSE(segunda.empty());
    EXPECT_EQ(layout.itemsOf(0, "Nome").size(), 1u);
    EXPECT_TRUE(layout.itemsOf(1, "Nome").empty()); // the row's other fields print once
    // There is no page header here, so the rest of the memo starts right at the 10 mm top margin.
    EXPECT_NEAR(segunda.front()->rect.top(), 10, 1e-6);
    for (const LayoutItem *i : primeira)
        EXPECT_LE(i->rect.bottom(), 287 + 1e-6);
    // Every word once, in order, across both pages; the summary follows the memo.
    EXPECT_EQ(textsOf(layout, "Memo").join(' ').split(' ', Qt::SkipEmptyParts), palavras);
    ASSERT_EQ(layout.itemsOf(1, "Fim").size(), 1u);
    EXPECT_GE(layout.itemsOf(1, "Fim")[0]->rect.top(), segunda.back()->rect.bottom() - 1e-6);
}

TEST_F(ReportEngineTest, BeforePrintHidesBandsRegionsShowAsOneSubReportsFollowTheirBand)
{
    // Two independent data sets: nothing links `itens` to the current row of `mestre`, so its
    // three rows are expected in full after both master rows.
    Query &mestre = linhas(2);
    Query &itens = linhas(3);
    Report r;
    r.dataSet = &mestre;
    auto *detalhe = r.addBand(BandKind::Detail, 6, "Detalhe");
    detalhe->add<ReportDBText>("Nome", "nome");
    auto *regiao = detalhe->add<ReportRegion>("Regiao");
    regiao->left = 100;
    // Positions inside a region count from the region's own left edge.
    regiao->add<ReportLabel>("R1", "um")->left = 0;
    regiao->add<ReportLabel>("R2", "dois")->left = 30;
    auto *sub = detalhe->add<ReportSubReport>("Sub");
    sub->report->dataSet = &itens;
    sub->report->addBand(BandKind::Detail, 5)->add<ReportDBText>("SubNome", "nome")->left = 10;
    // Runs for each row before the band is laid out, with `mestre` on that row. It assigns visible
    // both ways because the value would otherwise carry over to the next row.
    detalhe->beforePrint = [&](ReportBand &) {
        regiao->visible = mestre.fieldByName("id")->asInteger() == 1;
    };
    auto *oculta = r.addBand(BandKind::Summary, 6, "Oculta");
    oculta->add<ReportLabel>("Nada", "nada");
    // A band may hide itself from its own handler; "nada" must then be absent from the texts
    // below.
    oculta->beforePrint = [](ReportBand &b) { b.visible = false; };

    const ReportLayout layout = ReportEngine::build(r);
    ASSERT_EQ(layout.pageCount(), 1);
    // Row 1 prints its name, the region and the sub-report rows; row 2 has its region hidden, so
    // its name is followed directly by the sub-report.
    EXPECT_EQ(layout.texts(0),
              (QStringList{"Item 1", "um", "dois", "Item 1", "Item 2", "Item 3", "Item 2",
                           "Item 1", "Item 2", "Item 3"}));
    // 10 mm margin, 100 for the region and 30 for the label within it.
    EXPECT_NEAR(layout.itemsOf(0, "R2")[0]->rect.left(), 10 + 100 + 30, 1e-6);
    // The sub-report walked this data set twice and must put it back on its first row each time.
    EXPECT_EQ(itens.recNo(), 1);
}

TEST_F(ReportEngineTest, NamedFontsFallBackToDejaVuSansAtTheSamePixelSize)
{
    // The family must be one that is not installed; the size of 19 pixels and the bold flag have
    // to survive the replacement.
    const QFont f = reportFont({QStringLiteral("Fonte Que Nao Existe"), 19, true});
    EXPECT_EQ(f.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(f.pixelSize(), 19);
    EXPECT_TRUE(f.bold());
}

TEST_F(ReportEngineTest, PdfFilesHoldTheTextsAndAFailureNamesTheFolder)
{
    QTemporaryDir dir;
    Query &q = linhas(60);
    auto r = simples(&q);
    r->deviceType = Report::Device::PdfFile;
    r->textFileName = dir.filePath("lista.pdf");
    ASSERT_TRUE(ReportEngine::print(*r));
    // 60 rows at 51 a page put the last nine, "Item 60" among them, on page 2.
    EXPECT_EQ(pdfPages(r->textFileName), 2);
    const QString texto = pdfText(r->textFileName, 2);
    EXPECT_TRUE(texto.contains("Item 60")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Página 2 de 2")) << texto.toStdString();
    // Hidden files are listed too, so a leftover with a leading dot would be noticed.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)
                == QStringList{"lista.pdf"}); // no temporary file left behind

    // The parent folder does not exist. The error is caught by hand rather than with EXPECT_THROW
    // because its message has to name that folder.
    const QString semPasta = dir.filePath("nao/existe/x.pdf");
    try {
        ReportEngine::writePdf(ReportEngine::build(*r), semPasta);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(dir.filePath("nao/existe")))
            << e.what();
    }
}

// Without a page count a PDF file is painted page by page as the report is laid out: the same
// pages as the whole layout gives; a failure half-way leaves an existing file as it was.
TEST_F(ReportEngineTest, APdfWithoutPageCountIsPaintedAsItIsLaidOut)
{
    QTemporaryDir dir;
    Query &q = linhas(120);
    auto r = simples(&q);
    // The cast is unchecked and rests on simples() adding the footer last with its system data as
    // first component.
    auto &rodape = static_cast<ReportSystemData &>(*r->bands().back()->components.front());
    // A plain page number needs no total, so a page can be painted before the following ones are
    // laid out.
    rodape.data = ReportSystemData::Data::PageNumber;
    // Without a placeholder in the text, the number is put after it: "Página 1".
    rodape.text = QStringLiteral("Página ");
    r->deviceType = Report::Device::PdfFile;
    r->textFileName = dir.filePath("corrido.pdf");
    ASSERT_TRUE(ReportEngine::print(*r));
    const QString inteiro = dir.filePath("inteiro.pdf");
    // The reference file goes the other way, from a complete layout, and must give the same text
    // on every page.
    ReportEngine::writePdf(ReportEngine::build(*r), inteiro);
    ASSERT_EQ(pdfPages(r->textFileName), 3);
    EXPECT_EQ(pdfPages(inteiro), 3);
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        const QString texto = pdfText(r->textFileName, p);
        EXPECT_EQ(texto, pdfText(inteiro, p));
        EXPECT_TRUE(texto.contains(QStringLiteral("Página %1").arg(p))) << texto.toStdString();
    }
    EXPECT_TRUE(pdfText(r->textFileName, 3).contains("Item 120"));

    // A band failing on the third page: the earlier pages were painted, yet no file changes.
    int linha = 0;
    // Counts the detail rows as they are laid out. Two full pages take 102 rows, so row 110 fails
    // on the third page with two pages already painted.
    r->bands()[1]->beforePrint = [&](ReportBand &) {
        if (++linha == 110)
            throw std::runtime_error("falhou");
    };
    EXPECT_THROW(ReportEngine::print(*r), std::runtime_error);
    // The file from the first print still has its three pages: the failed run replaced nothing,
    // and the folder listing shows that it left no partial file either.
    EXPECT_EQ(pdfPages(r->textFileName), 3);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"corrido.pdf", "inteiro.pdf"}));
}

TEST_F(ReportEngineTest, PrinterOutputFollowsThePrinterDialog)
{
    QTemporaryDir dir;
    const QString saida = dir.filePath("impressora.pdf");
    // Sends printer output to a file, so that it can be read back like any other PDF.
    ReportEngine::setPrinterOutputFile(saida);
    Query &q = linhas(120);
    auto r = simples(&q);

    // The user cancels the dialog: print() reports false and must not have created the output.
    dialogs->expectPrinter(false);
    EXPECT_FALSE(ReportEngine::print(*r));
    EXPECT_FALSE(QFile::exists(saida));

    // The range selects pages without renumbering them: the file holds two pages, and its first
    // still reads as page 2 of 3.
    dialogs->expectPrinter(true, 2, 3); // pages 2 to 3 of 3
    EXPECT_TRUE(ReportEngine::print(*r));
    EXPECT_EQ(pdfPages(saida), 2);
    EXPECT_TRUE(pdfText(saida, 1).contains("Página 2 de 3"));

    // No dialog answer is scripted for this run. Without the dialog there is no range either, so
    // the three pages print and replace the two-page file.
    r->showPrintDialog = false;
    EXPECT_TRUE(ReportEngine::print(*r));
    EXPECT_EQ(pdfPages(saida), 3);
}

} // namespace
