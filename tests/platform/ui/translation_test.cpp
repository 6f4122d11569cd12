// The translation dispatcher: open windows follow the language, new ones start in it.
#include "form_fixture.h"

#include "tf_exemplo.h"

#include "platform/ui/dialogs.h"

using namespace korva;

// Runs the translation dispatcher through its three languages and checks that window texts, the
// toolkit's texts and message boxes change with it. Each test takes the dispatcher from app,
// selects a language by number and reads back the texts of live widgets, the result of
// QCoreApplication::translate or what the scripted dialogs recorded. A selection stays in force
// until the next one, so the order of the setActiveLanguage calls is part of each test.
TEST_F(UiTest, ChangingTheLanguageRetranslatesOpenWindowsAndNewOnesStartInIt)
{
    TranslationDispatcher &t = app->translations();
    EXPECT_EQ(TranslationDispatcher::languageNames(),
              QStringList({"Portuguese", "Spanish", "English"}));
    EXPECT_EQ(t.activeLanguage(), TranslationDispatcher::Portuguese);

    TF_Exemplo *first = createForm(F_Exemplo, app.get());
    first->show();
    EXPECT_EQ(first->B_Sair->text(), "&Sair");

    // Languages count from 1 in the order of languageNames(), so 2 is Spanish, which stands at
    // list index 1.
    t.setActiveLanguage(2);
    EXPECT_EQ(first->B_Sair->text(), "&Salir");
    EXPECT_EQ(first->B_Sair->toolTip(), "Cierre la ventana");
    EXPECT_EQ(first->Sair1->text(), "&Salir");
    EXPECT_EQ(first->B_OK->text(), "&OK"); // an empty cell keeps the Portuguese text
    EXPECT_EQ(first->caption(), "Ejemplo");   // the derived design's own texts too
    EXPECT_EQ(first->L_Nome->text(), "Nombre:");
    EXPECT_EQ(QCoreApplication::translate("TF_Exemplo", "Pesquisado: %1").arg("x"), "Buscado: x");

    // No language call follows this creation: the window has to pick up Spanish while it is being
    // built.
    TF_Exemplo *second = createForm<TF_Exemplo>(app.get());
    EXPECT_EQ(second->B_Sair->text(), "&Salir");
    EXPECT_EQ(second->L_Nome->text(), "Nombre:");

    t.setActiveLanguage(3);
    for (TF_Exemplo *w : {first, second}) {
        EXPECT_EQ(w->B_Sair->text(), "E&xit");
        EXPECT_EQ(w->Localizar1->text(), "&Find");
        EXPECT_EQ(w->caption(), "Example");
    }
    t.setActiveLanguage(1);
    EXPECT_EQ(first->B_Sair->text(), "&Sair");
    EXPECT_EQ(second->caption(), "Exemplo");

    t.setActiveLanguage(9); // no such language: Portuguese
    EXPECT_EQ(t.activeLanguage(), 1);

    // A catalog registered while another language is active takes effect at once.
    scripted.reset();
    // The scripted dialogs go before the application because they were created after it. The new
    // application's dispatcher starts without the test catalog, which the last steps depend on.
    app.reset();
    app = std::make_unique<Application>();
    scripted = std::make_unique<test::ScriptedDialogs>();
    app->translations().setActiveLanguage(3);
    TF_Exemplo *late = createForm<TF_Exemplo>(app.get());
    // English is active, but nothing translates this window yet, so the text of its design shows.
    EXPECT_EQ(late->B_Sair->text(), "&Sair");
    app->translations().addCatalog("platform_ui_test");
    EXPECT_EQ(late->B_Sair->text(), "E&xit");
}

// The toolkit's own texts (a print preview's title, a standard button) speak the active language,
// Portuguese included: they are English at their source.
TEST_F(UiTest, TheToolkitsOwnTextsFollowTheLanguage)
{
    TranslationDispatcher &t = app->translations();
    // Portuguese stands first and last, so that its texts are also checked after English has been
    // active.
    const struct
    {
        int idioma;
        const char *previa, *cancela;
    } casos[] = {{1, "Visualizar impressão", "Cancelar"},
                 {2, "Previsualizar impresión", "Cancelar"},
                 {3, "Print Preview", "Cancel"},
                 {1, "Visualizar impressão", "Cancelar"}};
    for (const auto &caso : casos) {
        // The same two checks run for each row; the trace adds the language number to a failure.
        SCOPED_TRACE(caso.idioma);
        t.setActiveLanguage(caso.idioma);
        EXPECT_EQ(QCoreApplication::translate("QPrintPreviewDialog", "Print Preview"),
                  QString::fromUtf8(caso.previa));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf8(caso.cancela));
    }
}

TEST_F(UiTest, MessageBoxCaptionsAndButtonsFollowTheLanguage)
{
    const struct
    {
        int language;
        QString warning;
        QString confirmation;
        QStringList buttons;
    } cases[] = {
        {1, "Aviso", "Confirmação", {"&Sim", "&Não", "Cancelar"}},
        {2, "Advertencia", "Confirmar", {"&Sí", "&No", "Cancelar"}},
        {3, "Warning", "Confirm", {"&Yes", "&No", "Cancel"}},
    };
    for (const auto &c : cases) {
        app->translations().setActiveLanguage(c.language);
        // Both answers are scripted before the boxes open, as no user is there to press a button.
        scripted->expectMessage("Salvar?", ModalResult::Yes);
        scripted->expectMessage("Atenção", ModalResult::Ok);
        dialogs().message(MessageKind::Confirmation, "Salvar?", MessageButtons::YesNoCancel);
        dialogs().message(MessageKind::Warning, "Atenção");
        const auto &shown = scripted->shown();
        // Counting from the end finds this pass's two boxes whatever earlier passes left in the
        // list: the confirmation is second to last and the warning last.
        EXPECT_EQ(shown.at(shown.size() - 2).caption, c.confirmation);
        EXPECT_EQ(shown.at(shown.size() - 2).buttonTexts, c.buttons);
        EXPECT_EQ(shown.constLast().caption, c.warning);
    }
}
