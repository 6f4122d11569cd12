// The print window base: its guard over the subclass's view and print handlers, its texts in
// three languages, and the export dialog's path rules.
#include "relatorio_fixture.h"

#include "impressao_teste.h"
#include "pdf_text.h"

#include "U_Preview.h"
#include "U_RelatorioExportar.h"

#include "platform/ui/control_events.h"
#include "platform/ui/translation_dispatcher.h"
#include "support/portuguese_texts.h"

#include <QFile>
#include <QScopeGuard>

#include <vector>

namespace {

// Holds one print window per test, shown without a modal loop so that the test body can click its
// buttons directly.
class PrintFormTest : public RelatorioTest
{
protected:
    void SetUp() override
    {
        RelatorioTest::SetUp();
        korva::createForm(w, app.get());
        w->show();
    }
    void TearDown() override
    {
        // The window goes before the base class destroys the data module and the application it
        // was created with. The pointer is still null if SetUp stopped before creating it.
        if (w)
            w->free();
        RelatorioTest::TearDown();
    }
    TF_ImpressaoTeste *w = nullptr;
};

TEST_F(PrintFormTest, AClickWhileAnActionRunsIsDroppedAndTheFlagResetsAfterAnError)
{
    // A double click, and Imprime clicked while the view still runs: built once.
    w->duranteVisualiza = [this] {
        // This runs inside the view handler, with the guard already up. Both clicks below reach
        // the window and must return without running a handler, or the log would hold more than
        // one entry.
        EXPECT_TRUE(w->botaoClicado());
        korva::userClick(w->B_Visualiza);
        korva::userClick(w->B_Imprime);
    };
    korva::userClick(w->B_Visualiza);
    EXPECT_EQ(w->log, QStringList{"visualiza"});
    EXPECT_FALSE(w->botaoClicado());
    EXPECT_TRUE(errors.isEmpty()); // dropped silently

    // An error of the subclass's handler reaches the error window; the next click runs.
    w->duranteVisualiza = [] { throw std::runtime_error("relatório sem dados"); };
    // The exception passes through the guard on its way to the application's handler. If the flag
    // stayed set on that path, the later clicks would be dropped too.
    korva::userClick(w->B_Visualiza);
    EXPECT_EQ(errors, QStringList{"relatório sem dados"});
    EXPECT_FALSE(w->botaoClicado());
    // Otherwise the next view would throw again.
    w->duranteVisualiza = nullptr;
    korva::userClick(w->B_Imprime);
    korva::userClick(w->B_Visualiza);
    // In order: the first view, the one that threw, the print and the last view. The failed view
    // is logged because the subclass writes its entry before the callback throws.
    EXPECT_EQ(w->log, (QStringList{"visualiza", "visualiza", "imprime", "visualiza"}));
}

TEST_F(PrintFormTest, TheActiveControlIsLeftBeforeTheHandlerRuns)
{
    // Work done on leaving a field, such as taking over its value, has to be finished before the
    // report handler reads it. The log shows the exit first.
    korva::events(w->Edit1).onExit = [this](QObject *) { w->log << "saiu"; };
    w->setActiveControl(w->Edit1);
    korva::userClick(w->B_Imprime);
    EXPECT_EQ(w->log, (QStringList{"saiu", "imprime"}));
}

TEST_F(PrintFormTest, TextsFollowTheLanguage)
{
    struct Caso
    {
        int idioma;
        const char *titulo, *visualiza, *dicaVisualiza, *imprime, *sair, *dicaSair;
    };
    // Portuguese comes last, so its texts are checked after a change back from another language
    // and not just as the window's initial state.
    const Caso casos[] = {
        {2, "Reporte", "&Ver", "Vea el informe en video", "&Imprime", "&Salir",
         "Cierre la ventana"},
        {3, "Report", "&View", "View the report on video", "&Print", "E&xit", "Close the window"},
        {1, "Relatorio", "&Visualiza", "Exibir o relatório em vídeo", "&Imprime", "&Sair",
         "Fechar a janela"},
    };
    for (const Caso &c : casos) {
        // The window is already open here: its texts have to change in place, without being
        // created again.
        app->translations().setActiveLanguage(c.idioma);
        EXPECT_EQ(w->caption(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(w->B_Visualiza->text(), QString::fromUtf8(c.visualiza));
        EXPECT_EQ(w->B_Visualiza->toolTip(), QString::fromUtf8(c.dicaVisualiza));
        EXPECT_EQ(w->B_Imprime->text(), QString::fromUtf8(c.imprime));
        EXPECT_EQ(w->B_Sair->text(), QString::fromUtf8(c.sair));
        EXPECT_EQ(w->B_Sair->toolTip(), QString::fromUtf8(c.dicaSair));
    }
    EXPECT_FALSE(w->B_Exportar->isVisible());
    EXPECT_FALSE(w->B_Envia->isVisible());
}

TEST_F(PrintFormTest, ExportDialogPathRules)
{
    korva::Query &q = consulta({"select 'Ana' as nome, CAST(10.5 AS numeric(12,2)) as valor"});
    korva::Report relatorio;
    relatorio.dataSet = &q;
    relatorio.addBand(korva::BandKind::Detail, 6)->add<korva::ReportDBText>("Nome", "nome");

    // Has no extension, so that one added by the dialog can be told from one that was typed.
    const QString base = pasta.filePath("x");
    // The steps share one open dialog, and each starts from the path and format left by the step
    // before. Expected messages are registered ahead of the click that raises them.
    script->expect("F_RelatorioExportar", [&](korva::Form &f) {
        auto &d = static_cast<TF_RelatorioExportar &>(f);
        EXPECT_EQ(d.caption(), "Exportar");
        EXPECT_EQ(d.B_Localiza->text(), "&Salvar");
        EXPECT_FALSE(d.b_imprime->isVisible());
        EXPECT_EQ(d.cxComboFormaExportar->currentText(), "Excel");

        // No path: the message, the focus on the path, nothing written.
        dialogs->expectMessage(korva::MessageKind::Information,
                               "Não foi informado o caminho para salvar o arquivo. Por favor, "
                               "verifique!");
        korva::userClick(d.B_Localiza);
        EXPECT_EQ(d.activeControl(), d.caminho);
        // The fixture's printer file would also be in this folder, so an empty listing rules out a
        // print as well.
        EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());

        // The file dialog fills the path.
        dialogs->expectSaveFile(base);
        korva::userClick(d.b_arquivo);
        EXPECT_EQ(d.caminho->text(), base);

        // PDF: ".pdf" always appended, also to a path that has it.
        d.cxComboFormaExportar->setCurrentIndex(1);
        dialogs->expectMessage(korva::MessageKind::Information, "Relatório exportado com sucesso");
        korva::userClick(d.B_Localiza);
        // Reading the text back shows that the row was exported, which the presence of a file
        // alone would not.
        EXPECT_TRUE(pdfText(base + ".pdf").contains("Ana"));
        // With base "x", the path "x.pdf" gives "x.pdf.pdf".
        d.caminho->setText(base + ".pdf");
        dialogs->expectMessage(korva::MessageKind::Information, "Relatório exportado com sucesso");
        korva::userClick(d.B_Localiza);
        EXPECT_TRUE(QFile::exists(base + ".pdf.pdf"));

        // Excel: the path as typed; the dialog stays open.
        d.cxComboFormaExportar->setCurrentIndex(0);
        d.caminho->setText(base + ".xlsx");
        // Answering No keeps the test from opening the spreadsheet.
        dialogs->expectMessage(korva::MessageKind::Confirmation,
                               "Exportação concluída! \r\nDeseja visualizar a planilha?",
                               korva::ModalResult::No);
        korva::userClick(d.B_Localiza);
        EXPECT_TRUE(QFile::exists(base + ".xlsx"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        // Ends the modal show, so that exportar_relatorio can return.
        d.close();
    });
    w->exportar_relatorio(&q, &relatorio, 0);
    // The call releases its windows itself and has to clear their global pointers, since a later
    // caller could otherwise use a freed window.
    EXPECT_EQ(F_RelatorioExportar, nullptr);
    EXPECT_EQ(F_Print_Form5, nullptr);
}

TEST_F(PrintFormTest, PreviewShowsTheReportAndReleasesTheWindow)
{
    korva::Query &q = consulta({"select 'Ana' as nome"});
    korva::Report relatorio;
    relatorio.dataSet = &q;
    relatorio.addBand(korva::BandKind::Detail, 6)->add<korva::ReportDBText>("Nome", "nome");
    // The report lives on this test's stack. That is enough because Preview returns after the
    // window has closed.
    script->expect("F_Preview", [&](korva::Form &f) {
        EXPECT_EQ(f.caption(), "Visualização");
        f.close();
    });
    w->Preview(w->B_Visualiza, relatorio);
    // Here the call releases the window, whereas a direct use of Execute leaves that to the
    // caller.
    EXPECT_EQ(F_Preview, nullptr);
}

} // namespace

// The print window, the export dialog and the preview, opened in Spanish and in English, show
// no Portuguese caption, hint or menu entry that the framework's catalogs translate.
TEST_F(PrintFormTest, PrintExportAndPreviewSpeakSpanishAndEnglish)
{
    // The first entry belongs to the fixture and is freed in TearDown; the two added below are
    // freed at the end of this test.
    std::vector<korva::Form *> janelas{w};
    janelas.push_back(korva::createForm<TF_RelatorioExportar>(app.get()));
    janelas.push_back(korva::createForm<TF_Preview>(app.get()));
    const QStringList catalogos{QStringLiteral("src/framework/translations/korva_framework"),
                                QStringLiteral("src/platform/ui/translations/korva_platform_ui")};
    // Puts Portuguese back even if an exception leaves the loop halfway.
    auto restaura = qScopeGuard([&] { app->translations().setActiveLanguage(1); });
    for (korva::Form *janela : janelas) {
        SCOPED_TRACE(janela->objectName().toStdString());
        // Pairs the application's language number with the code of the catalog to compare against.
        for (const auto &[idioma, codigo] : {std::pair{2, "es"}, std::pair{3, "en"}}) {
            SCOPED_TRACE(codigo);
            app->translations().setActiveLanguage(idioma);
            // Joined into one string so that a failure prints the texts left in Portuguese.
            EXPECT_EQ(korva::test::portugueseTexts(janela, catalogos, codigo).join('\n').toStdString(),
                      "");
        }
        app->translations().setActiveLanguage(1);
        // The counter-check: in Portuguese the same search must find something, or the empty
        // results above would prove nothing.
        EXPECT_FALSE(korva::test::portugueseTexts(janela, catalogos, "en").isEmpty());
    }
    janelas[1]->free();
    janelas[2]->free();
}
