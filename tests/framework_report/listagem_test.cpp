// Listings built from register grids: columns, titles and alignment per grid kind, the landscape
// rule, the company logo, and a listing read back from its PDF file.
#include "relatorio_fixture.h"

#include "pdf_text.h"

#include "U_Listagem.h"
#include "U_Listagem5.h"
#include "C_RFaturamentoEntradaReciboRelatorio.h"
#include "platform/report/report_layout.h"

#include "platform/ui/data/db_grid.h"
#include "platform/ui/data/grid_view.h"

#include <QFontMetricsF>
#include <QBuffer>
#include <QImage>
#include <QRegularExpression>

namespace {

// The fixture keeps a generated query of n rows behind a data source. Most tests hang a grid on
// it, let TF_Listagem5 or TF_Listagem create a report from the grid's columns, and check the
// header and detail bands, the built layout or the text of the written PDF. Where the rows matter,
// linhas has to open the query before the report is built. The two receipt tests bring their own
// query and use no grid.
class ListagemTest : public RelatorioTest
{
protected:
    void SetUp() override
    {
        RelatorioTest::SetUp();
        auto q = std::make_unique<korva::Query>();
        q->setDatabaseName("Data_Base");
        // Row g = 3 gives id 3, "Nome 3", 31.50 and 2026-12-04. There is a number, a text, a
        // decimal and a date because the alignment checks depend on the field types.
        q->sql().setLines({"select g as id, 'Nome ' || g as nome,",
                           "       CAST(g * 10.5 AS numeric(12,2)) as valor,",
                           "       CAST('2026-12-01' AS date) + g as data, 'x' as obs",
                           "  from generate_series(1, :n) g order by g"});
        dados = q.get();
        // queries takes over the ownership and dados stays a plain pointer to the same object, so
        // it must not be deleted here.
        queries.push_back(std::move(q));
        fonte.setDataSet(dados);
    }

    void linhas(int n)
    {
        // Closed first so that the new n takes effect with the open that follows; a test can thus
        // call this again with another count.
        dados->close();
        dados->paramByName("n").setAsInteger(n);
        dados->open();
    }

    // Header labels of a listing as "caption@left+width/alignment" in screen pixels, and the
    // data texts under them as "field/alignment".
    static QStringList cabecalhos(korva::ReportBand &banda)
    {
        QStringList r;
        for (const auto &c : banda.components) {
            const auto &l = static_cast<korva::ReportLabel &>(*c);
            // The cast is unchecked, so the band may hold nothing but labels. Positions are kept
            // in millimetres and rounded to whole pixels here, which lets the tests compare them
            // as plain text such as "Nome@56+160/L".
            r << QStringLiteral("%1@%2+%3/%4")
                     .arg(l.caption)
                     .arg(qRound(korva::mmToPixels(l.left)))
                     .arg(qRound(korva::mmToPixels(l.width)))
                     .arg(l.alignment & Qt::AlignRight ? "R" : "L");
        }
        return r;
    }
    static QStringList dadosDe(korva::ReportBand &banda)
    {
        QStringList r;
        for (const auto &c : banda.components) {
            // Unchecked as well: this may only be given a detail band made up of database texts.
            const auto &t = static_cast<korva::ReportDBText &>(*c);
            r << t.dataField + (t.alignment & Qt::AlignRight ? "/R" : "/L");
        }
        return r;
    }

    korva::Query *dados = nullptr;
    korva::DataSource fonte;
};

// The same four columns, with id hidden, are given to three kinds of grid, and each case compares
// the resulting bands with the expected texts. A difference between the cases therefore comes from
// the grid kind or the listing class, not from the data.
TEST_F(ListagemTest, ColumnsTitlesAndAlignmentFollowTheGridKind)
{
    linhas(3);
    korva::DBGrid grade;
    grade.setDataSource(&fonte);
    grade.setColumns({{"id", "Código", 50, {}, false},
                      {"nome", "Nome", 160},
                      {"valor", "Valor", 80},
                      {"data", "Data", 90}});
    korva::GridView tabela;
    tabela.setDataSource(&fonte);
    tabela.setColumns({{"id", "Código", 50, {}, false},
                       {"nome", "Nome", 160},
                       {"valor", "Valor", 80},
                       {"data", "Data", 90}});
    korva::BandedGridView bandas;
    bandas.setDataSource(&fonte);
    bandas.setColumns({{"id", "Código", 50, {}, false},
                       {"nome", "Nome", 160},
                       {"valor", "Valor", 80},
                       {"data", "Data", 90}});

    struct Caso
    {
        const char *nome;
        // A function and not a finished report, so each case builds its own inside the loop and
        // its SCOPED_TRACE covers the creation too.
        std::function<std::unique_ptr<korva::Report>()> cria;
        QStringList cabecalho;
        QStringList dados;
    };
    // The auto parameter keeps the grid's own type, so CriaRelatorio is chosen for each kind and
    // not for a common base.
    auto listagem5 = [](auto *g) {
        auto l = std::make_unique<TF_Listagem5>();
        l->CriaRelatorio(g);
        return l;
    };
    // Each column starts 6 pixels after the end of the one before. With id printed, nome starts at
    // 50 + 6 = 56, valor at 56 + 160 + 6 = 222 and data at 222 + 80 + 6 = 308. Without id, nome
    // moves to 0, valor to 166 and data to 252.
    const Caso casos[] = {
        // The newer listing prints hidden columns of a data grid too; numbers to the right.
        {"data grid",
         [&] { return std::unique_ptr<korva::Report>(listagem5(&grade)); },
         {"Código@0+50/R", "Nome@56+160/L", "Valor@222+80/R", "Data@308+90/L"},
         {"id/R", "nome/L", "valor/R", "data/L"}},
        // A table view's hidden columns print too; texts and dates go to the right as well.
        {"table view",
         [&] { return std::unique_ptr<korva::Report>(listagem5(&tabela)); },
         {"Código@0+50/R", "Nome@56+160/R", "Valor@222+80/R", "Data@308+90/R"},
         {"id/R", "nome/R", "valor/R", "data/R"}},
        // A banded view prints only its visible columns.
        {"banded view",
         [&] { return std::unique_ptr<korva::Report>(listagem5(&bandas)); },
         {"Nome@0+160/R", "Valor@166+80/R", "Data@252+90/R"},
         {"nome/R", "valor/R", "data/R"}},
        // The older listing: visible columns, titles left, values as their columns.
        {"older listing",
         [&] {
             auto l = std::make_unique<TF_Listagem>();
             l->CriaRelatorio(&grade);
             return std::unique_ptr<korva::Report>(std::move(l));
         },
         {"Nome@0+160/L", "Valor@166+80/L", "Data@252+90/L"},
         {"nome/L", "valor/R", "data/L"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto r = c.cria();
        korva::ReportBand *cab = r->findBand(korva::BandKind::ColumnHeader);
        korva::ReportBand *det = r->findBand(korva::BandKind::Detail);
        EXPECT_EQ(cabecalhos(*cab), c.cabecalho);
        EXPECT_EQ(dadosDe(*det), c.dados);
        EXPECT_EQ(r->dataSet, dados);
        // The widest case ends at 308 + 90 = 398 pixels, well within the portrait width, so the
        // page must not turn.
        EXPECT_EQ(r->orientation, QPageLayout::Portrait);
        const korva::ReportLayout layout = korva::ReportEngine::build(*r);
        ASSERT_EQ(layout.pageCount(), 1);
        const QStringList textos = layout.texts(0);
        EXPECT_TRUE(textos.contains("Nome 3")) << textos.join('|').toStdString();
        EXPECT_TRUE(textos.contains("Título do Relatório"));
    }
}

// Columns are placed from left to right. The first one past the portrait width turns the page, and
// one that would pass the landscape width too is skipped without using up its place. So obs would
// run from 918 to 1218 and is dropped, and id then starts at the same 918.
TEST_F(ListagemTest, TooWideTurnsTheListingOnceMovesTheFooterAndDropsWhatStillDoesNotFit)
{
    linhas(2);
    korva::DBGrid grade;
    grade.setDataSource(&fonte);
    grade.setColumns({{"nome", "Nome", 400},
                      {"valor", "Valor", 300},  // ends at 706: fits the portrait page (718)
                      {"data", "Data", 200},    // ends at 912: the page turns (1047)
                      {"obs", "Obs", 300},      // would end at 1218: left out
                      {"id", "Código", 100}});  // after the last kept one, ends at 1018: fits
    TF_Listagem5 l;
    // Taken before CriaRelatorio, which moves these four components when the page turns.
    const double antes[] = {l.QRLabel5->left, l.QRSysData1->left, l.QRLabel6->left,
                            l.QRSysData2->left};
    l.CriaRelatorio(&grade);
    EXPECT_EQ(l.orientation, QPageLayout::Landscape);
    EXPECT_EQ(cabecalhos(*l.ColumnHeaderBand1),
              (QStringList{"Nome@0+400/L", "Valor@406+300/R", "Data@712+200/L",
                           "Código@918+100/R"}));
    EXPECT_EQ(dadosDe(*l.DetailBand1), (QStringList{"nome/L", "valor/R", "data/L", "id/R"}));
    const korva::ReportComponent *rodape[] = {l.QRLabel5, l.QRSysData1, l.QRLabel6, l.QRSysData2};
    // All four move by the same 328 pixels, so their distances to each other stay. That is about
    // 86.8 mm at 96 dpi, just under the 87 mm that A4 gains in width when turned.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(korva::mmToPixels(rodape[i]->left - antes[i]), 328, 1e-6) << i;
    EXPECT_NEAR(korva::mmToPixels(l.QRLabel4->left), 0, 1e-6); // the suite's name stays

    const korva::ReportLayout layout = korva::ReportEngine::build(l);
    EXPECT_NEAR(layout.pageSize.width(), 297, 0.5);
    EXPECT_NEAR(layout.pageSize.height(), 210, 0.5);
    const auto pagina = layout.itemsOf(0, "QRSysData2");
    ASSERT_EQ(pagina.size(), 1u);
    EXPECT_EQ(pagina[0]->text, "1");
    // The right margin is 10 mm, so the page number has to end at 287 mm or before. A footer
    // shifted too far would fail here.
    EXPECT_LE(pagina[0]->rect.right(), 297 - 10 + 1e-6); // inside the turned page
}

// The grid has a column but no data source. CriaRelatorio must cope with that by leaving the data
// set null and both bands empty, and the build must still give one page.
TEST_F(ListagemTest, AGridWithoutDataSetListsNothing)
{
    korva::DBGrid grade;
    grade.setColumns({{"nome", "Nome", 100}});
    TF_Listagem5 l;
    l.CriaRelatorio(&grade);
    EXPECT_EQ(l.dataSet, nullptr);
    EXPECT_TRUE(l.ColumnHeaderBand1->components.empty());
    EXPECT_TRUE(l.DetailBand1->components.empty());
    const korva::ReportLayout layout = korva::ReportEngine::build(l);
    ASSERT_EQ(layout.pageCount(), 1); // the frame prints when empty
    // The listings name a column's label "QRLabel_" plus its field name, so this looks for the
    // label that nome would have had.
    EXPECT_TRUE(layout.itemsOf(0, "QRLabel_nome").empty());
}

// The logo is read while a report is built. The test changes the stored image between builds and
// tells from the picture's size which version an instance holds: 8 by 4 is the first, 4 by 4 the
// second.
TEST_F(ListagemTest, TheCompanyLogoIsLoadedOncePerInstance)
{
    auto png = [](QColor cor, QSize tamanho) {
        QImage imagem(tamanho, QImage::Format_RGB32);
        imagem.fill(cor);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        imagem.save(&buffer, "PNG");
        return bytes;
    };
    korva::Query grava(&database());
    grava.sql().setText("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, logotipo) "
                        "VALUES (1, 'Frigorífico', :logo)");
    grava.paramByName("logo").setAsBytes(png(Qt::red, {8, 4}));
    grava.execute();
    DataModule_Library->SetEmpresa(1);
    linhas(1);

    TF_Listagem5 l;
    korva::ReportEngine::build(l);
    EXPECT_EQ(l.QRImage1->tag, 1);
    EXPECT_EQ(l.QRImage1->picture.size(), QSize(8, 4));
    // A second build of the same instance must still place the image exactly once.
    ASSERT_EQ(korva::ReportEngine::build(l).itemsOf(0, "QRImage1").size(), 1u);

    // From here on, reading the logo again would give a 4 by 4 picture, so the check after the
    // next build can tell a kept logo from a reloaded one.
    grava.sql().setText("UPDATE korva_fis.empresa SET logotipo = :logo WHERE codigo_empresa = 1");
    grava.paramByName("logo").setAsBytes(png(Qt::blue, {4, 4}));
    grava.execute();
    korva::ReportEngine::build(l); // printed again: the instance keeps its logo
    EXPECT_EQ(l.QRImage1->picture.size(), QSize(8, 4));

    TF_Listagem5 outra; // a new listing reads the logo again
    korva::ReportEngine::build(outra);
    EXPECT_EQ(outra.QRImage1->picture.size(), QSize(4, 4));

    TF_Listagem velha;
    // CriaRelatorio is not called, as the columns do not matter here; the data set is assigned
    // directly. The older listing must load the logo by itself when built.
    velha.dataSet = dados;
    korva::ReportEngine::build(velha);
    EXPECT_EQ(velha.QRImage1->tag, 1);
    EXPECT_EQ(velha.QRImage1->picture.size(), QSize(4, 4));
}

TEST_F(ListagemTest, AListingReadBackFromItsPdfFile)
{
    // Enough rows to need more than one page, which the ASSERT_GT below makes sure of. Otherwise
    // the first and the last page would be the same and the check of the repeated title would
    // prove nothing.
    linhas(120);
    korva::DBGrid grade;
    grade.setDataSource(&fonte);
    grade.setColumns({{"nome", "Nome", 160}, {"valor", "Valor", 80, "#,##0.00"}});
    TF_Listagem5 l;
    l.CriaRelatorio(&grade);
    // Replaces the listing's title before the build, so that the layout and the file carry it.
    l.QRLabel1->caption = "Listagem Cadastro de Teste";
    const korva::ReportLayout layout = korva::ReportEngine::build(l);
    ASSERT_GT(layout.pageCount(), 1);
    const QString arquivo = pasta.filePath("listagem.pdf");
    korva::ReportEngine::writePdf(layout, arquivo);

    // The pages are counted in the file itself and compared with the layout, so a page lost in
    // writing would show.
    EXPECT_EQ(pdfPages(arquivo), layout.pageCount());
    const QString primeira = pdfText(arquivo, 1);
    for (const char *texto : {"Listagem Cadastro de Teste", "Nome", "Valor", "Nome 1",
                              "KORVA - Sistemas Corporativos", "Emissão:", "Página:"})
        EXPECT_TRUE(primeira.contains(QString::fromUtf8(texto)))
            << texto << "\n" << primeira.toStdString();
    // Row 120 is the last one, so finding it here shows that the rows run through to the end.
    const QString ultima = pdfText(arquivo, layout.pageCount());
    EXPECT_TRUE(ultima.contains("Nome 120")) << ultima.toStdString();
    EXPECT_TRUE(ultima.contains("Listagem Cadastro de Teste")); // the title on every page
}

// A right-aligned code followed by a left-aligned name (the bank register's "Código" and
// "Nome"): the printed page reads them as two words, in the header and in every row.
TEST_F(ListagemTest, ARightAlignedColumnDoesNotTouchTheNextOne)
{
    linhas(3);
    korva::DBGrid grade;
    grade.setDataSource(&fonte);
    // Unlike in the tests above, id is visible here, so the older listing prints it too and both
    // classes can go through the same checks.
    grade.setColumns({{"id", "Código", 50}, {"nome", "Nome", 160}, {"valor", "Valor", 80}});
    // The lambda returns nothing, as the ASSERT macros need. A failed ASSERT leaves only the
    // lambda, so the other listing is still checked.
    auto confere = [&](korva::Report &l, const char *nome) {
        SCOPED_TRACE(nome);
        const korva::ReportLayout layout = korva::ReportEngine::build(l);
        // Neighbouring components as left and right. itemsOf gives a component's items on the
        // page, and the first one is compared, which for the detail texts is the first row.
        for (const auto &[esquerda, direita] :
             {std::pair{"QRLabel_id", "QRLabel_nome"}, {"QRDBText_id", "QRDBText_nome"},
              {"QRLabel_nome", "QRLabel_valor"}}) {
            const auto a = layout.itemsOf(0, esquerda);
            const auto b = layout.itemsOf(0, direita);
            ASSERT_FALSE(a.empty());
            ASSERT_FALSE(b.empty());
            // The gap must be at least 6 pixels: id ends at 50 and nome starts at 56. The small
            // allowance covers rounding in the conversion from millimetres.
            EXPECT_GE(korva::mmToPixels(b[0]->rect.left() - a[0]->rect.right()), 6 - 1e-6)
                << esquerda << " " << direita;
        }
        const QString arquivo = pasta.filePath(QStringLiteral("%1.pdf").arg(nome));
        korva::ReportEngine::writePdf(layout, arquivo);
        // The rectangles alone do not show how the page reads. A right-aligned 1 ends at its
        // column's edge and "Nome 1" begins right after the gap, so too small a gap could come out
        // of the file as "1Nome 1".
        const QString texto = pdfText(arquivo, 1);
        ASSERT_FALSE(texto.isEmpty());
        EXPECT_FALSE(texto.contains(QString::fromUtf8("CódigoNome"))) << texto.toStdString();
        EXPECT_FALSE(texto.contains("1Nome 1")) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QRegularExpression(QString::fromUtf8("Código +Nome"))))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(QRegularExpression("\\b1 +Nome 1\\b")))
            << texto.toStdString();
    };
    TF_Listagem5 nova;
    nova.CriaRelatorio(&grade);
    confere(nova, "listagem5");
    TF_Listagem velha;
    velha.CriaRelatorio(&grade);
    confere(velha, "listagem");
}

// Fields exist for both copies of the value and the seller (valor and valor2, vendedor and
// vendedor2) but only once for the company. The counts therefore show which field each text of the
// second copy reads.
TEST_F(ListagemTest, TheReceiptPrintsItsTwoCopiesFromFieldsNamedLikeItsTexts)
{
    korva::Query &q = consulta({"select 'Frigorífico Modelo' as empresa, 'Matriz' as filial,",
                                "       '1.234,50' as valor, '1.234,50' as valor2,",
                                "       'João da Silva' as vendedor, 'João da Silva' as vendedor2"});
    TCF_RFaturamentoEntradaReciboRelatorio recibo;
    recibo.dataSet = &q;
    recibo.QRLabelLocalData->caption = "Lins, 01 de dezembro de 2026";
    const korva::ReportLayout layout = korva::ReportEngine::build(recibo);
    ASSERT_EQ(layout.pageCount(), 1);
    const QStringList textos = layout.texts(0);
    for (const char *t : {"Recibo", "Valor Recebido", "1ª Via", "2ª Via", "Cópia", "Assinatura",
                          "Lins, 01 de dezembro de 2026"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    // count compares whole texts, so a longer text that merely contains the word is not counted.
    EXPECT_EQ(textos.count("Recibo"), 2);
    EXPECT_EQ(textos.count("1.234,50"), 2);
    EXPECT_EQ(textos.count("João da Silva"), 2);
    EXPECT_EQ(textos.count("Frigorífico Modelo"), 1); // the second copy reads "empresa2"
    // Every copy mark has to lie below the title of the second receipt, that is, on the second
    // copy only.
    for (const korva::LayoutItem *i : layout.itemsOf(0, "QRLabelCopia"))
        EXPECT_GT(i->rect.top(), layout.itemsOf(0, "QRLabelRecibo2")[0]->rect.top());
}

// Every caption and value of the receipt (a branch's long address too) is as wide as its text at
// its font, and no two texts of a line overlap (the grey "Cópia" mark of the second copy lies under the text on purpose).
TEST_F(ListagemTest, TheReceiptsCaptionsFitTheirTextAndNeverOverlapTheirFields)
{
    // Long values on purpose: the branch and the address are the texts most likely to run into
    // their neighbours. Fields that the receipt reads but the query lacks, such as vendedor, are
    // left out.
    korva::Query &q = consulta({"select 'Frigorífico Modelo' as empresa, '1.234,50' as valor,",
                                "       'Rodovia BR-153, Km 112 - Araguaína - 77800-000' as filial,",
                                "       'Adiantamento para compras futuras' as descricao,",
                                "       'Rua das Palmeiras, 1234 - Centro - 79000-000' as endereco"});
    TCF_RFaturamentoEntradaReciboRelatorio recibo;
    recibo.dataSet = &q;
    const korva::ReportLayout layout = korva::ReportEngine::build(recibo);
    ASSERT_EQ(layout.pageCount(), 1);
    // The pointers refer to items inside layout, which is const and outlives them.
    std::vector<const korva::LayoutItem *> textos;
    for (const korva::LayoutItem &i : layout.pages[0].items) {
        if (i.type != korva::LayoutItem::Type::Text || i.component.startsWith("QRLabelCopia"))
            continue;
        // Added before the test for empty text: an empty item has no width to measure, but its
        // rectangle still takes part in the overlap check.
        textos.push_back(&i);
        if (i.text.isEmpty())
            continue;
        // The text is measured in the item's own font and converted to millimetres, the unit of
        // the rectangles. The 0.01 mm allowance absorbs rounding.
        const double medida = korva::pixelsToMM(
            QFontMetricsF(korva::reportFont(i.font)).horizontalAdvance(i.text));
        EXPECT_LE(medida, i.rect.width() + 0.01) << i.component.toStdString();
    }
    for (size_t a = 0; a < textos.size(); ++a) {
        // Starting at a + 1 compares each pair once and no item with itself.
        for (size_t b = a + 1; b < textos.size(); ++b) {
            const QRectF sobra = textos[a]->rect.intersected(textos[b]->rect);
            // Both dimensions must exceed the allowance, so rectangles that only share an edge do
            // not count as overlapping.
            EXPECT_FALSE(sobra.width() > 0.01 && sobra.height() > 0.01)
                << textos[a]->component.toStdString() << " / " << textos[b]->component.toStdString();
        }
    }
}

} // namespace
