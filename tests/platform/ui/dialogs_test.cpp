// The dialogs service and its scripted double.
#include "form_fixture.h"

#include "platform/ui/dialogs.h"
#include "support/dialogs_double.h"

using namespace korva;

// Checks the dialogs service through its scripted double: a test queues the prompts it expects
// with their answers, code asks through dialogs(), and the double compares, answers and records
// what was shown. The first two tests use the fixture's double for message boxes, inputs, files,
// printer and clipboard. The last one installs a double of its own that collects its complaints in
// a list, so that wrong and missing prompts can be tested without failing the test.
TEST_F(UiTest, MessageBoxesShowTheirCaptionButtonsAndReturnTheAnswer)
{
    // An empty caption is replaced by the title of the message kind, as Warning gives \"Aviso\";
    // the last row shows that a given caption wins. The answer must be one of the box's buttons.
    const struct
    {
        MessageKind kind;
        MessageButtons buttons;
        QString caption;
        int answer;
        QString shownCaption;
        QStringList buttonTexts;
    } cases[] = {
        {MessageKind::Warning, MessageButtons::Ok, {}, ModalResult::Ok, "Aviso", {"OK"}},
        {MessageKind::Error, MessageButtons::Ok, {}, ModalResult::Ok, "Erro", {"OK"}},
        {MessageKind::Information, MessageButtons::OkCancel, {}, ModalResult::Cancel, "Informação",
         {"OK", "Cancelar"}},
        {MessageKind::Confirmation, MessageButtons::YesNo, {}, ModalResult::Yes, "Confirmação",
         {"&Sim", "&Não"}},
        {MessageKind::Confirmation, MessageButtons::YesNoCancel, {}, ModalResult::No,
         "Confirmação", {"&Sim", "&Não", "Cancelar"}},
        {MessageKind::Warning, MessageButtons::Ok, "Atenção", ModalResult::Ok, "Atenção", {"OK"}},
    };
    for (const auto &c : cases) {
        scripted->expectMessage(c.kind, "Texto\r\ncom \"aspas\"", c.answer);
        EXPECT_EQ(dialogs().message(c.kind, "Texto\r\ncom \"aspas\"", c.buttons, c.caption),
                  c.answer);
        // The record grows with each pass of the loop, so the box just shown is the last entry.
        const auto &shown = scripted->shown().constLast();
        EXPECT_EQ(shown.caption, c.shownCaption);
        EXPECT_EQ(shown.buttonTexts, c.buttonTexts);
        EXPECT_EQ(shown.text, "Texto\r\ncom \"aspas\"");
    }
    // The numeric values are fixed here, so renumbering the answers fails this test even where the
    // names still agree.
    EXPECT_EQ(ModalResult::Ok, 1);
    EXPECT_EQ(ModalResult::Cancel, 2);
    EXPECT_EQ(ModalResult::Yes, 6);
    EXPECT_EQ(ModalResult::No, 7);
}

TEST_F(UiTest, InputFileAndPrinterDialogsClipboardAndBeep)
{
    // The answers are used in the order they are queued: the same question gets \"12\" the first
    // time and a cancel the second. A nullopt stands for a cancelled dialog.
    scripted->expectInput("Quantidade:", QString("12"))
        .expectInput("Quantidade:", std::nullopt)
        .expectInput("Motivo:", QString("atraso"))
        .expectOpenFile(QString("/tmp/entrada.xlsx"))
        .expectSaveFile(std::nullopt)
        .expectPrinter(true, 2, 3)
        .expectPrinter(false);
    EXPECT_EQ(dialogs().inputBox("Lote", "Quantidade:", "1"), "12");
    EXPECT_EQ(dialogs().inputBox("Lote", "Quantidade:", "1"), "1"); // cancelled: the default
    // inputQuery takes the variable by reference: the starting text is the default, and accepting
    // replaces it.
    QString reason = "nenhum";
    EXPECT_TRUE(dialogs().inputQuery("Cancelar", "Motivo:", reason));
    EXPECT_EQ(reason, "atraso");
    EXPECT_EQ(dialogs().openFile({false, "Abrir", "Planilhas (*.xlsx)", "xlsx", {}, {}}),
              QString("/tmp/entrada.xlsx"));
    EXPECT_EQ(dialogs().saveFile({true, "Salvar", {}, "pdf", {}, {}}), std::nullopt);
    PrintRequest pages;
    pages.pageNumbers = true;
    // The page range comes back in the request itself: the queued 2 and 3 are written to fromPage
    // and toPage.
    EXPECT_TRUE(dialogs().printerDialog(pages));
    EXPECT_EQ(pages.fromPage, 2);
    EXPECT_EQ(pages.toPage, 3);
    EXPECT_FALSE(dialogs().printerDialog(pages));
    // The record keeps the window title as the caption, not the question \"Quantidade:\".
    EXPECT_EQ(scripted->shown().at(0).caption, "Lote");
    EXPECT_EQ(scripted->shown().at(0).buttonTexts, QStringList({"OK", "Cancelar"}));

    dialogs().setClipboardText("linha 1\r\nlinha 2");
    EXPECT_EQ(dialogs().clipboardText(), "linha 1\r\nlinha 2");
    dialogs().beep();
    EXPECT_EQ(scripted->beepCount(), 1);
}

TEST_F(UiTest, ScriptedDialogsReportUnexpectedAndMissingPrompts)
{
    QStringList failures;
    ScriptedDialogs own([&](const QString &f) { failures << f; });
    // From here on the code under test talks to the local double, not to the fixture's.
    app->setDialogs(&own);

    // Nothing expected: reported, and answered with Cancel, No or OK as the box allows.
    EXPECT_EQ(dialogs().message(MessageKind::Confirmation, "Excluir?", MessageButtons::YesNoCancel),
              ModalResult::Cancel);
    // Without a Cancel button the fallback is No; a box with only OK gets Ok.
    EXPECT_EQ(dialogs().message(MessageKind::Confirmation, "Excluir?", MessageButtons::YesNo),
              ModalResult::No);
    EXPECT_EQ(dialogs().message(MessageKind::Warning, "Atenção!"), ModalResult::Ok);
    EXPECT_EQ(failures.size(), 3);
    EXPECT_EQ(failures.at(0), "unexpected message box: [Confirmação] \"Excluir?\"");

    // Another text than expected, or another kind of prompt: reported, the expectation stays.
    failures.clear();
    // This expectation outlives two prompts that do not fit it, a box with another text and a file
    // dialog, and then answers the third.
    own.expectMessage("Gravar?", ModalResult::Yes);
    EXPECT_EQ(dialogs().message(MessageKind::Confirmation, "Sair?", MessageButtons::YesNo),
              ModalResult::No);
    EXPECT_FALSE(dialogs().openFile({}));
    EXPECT_EQ(failures.size(), 2);
    EXPECT_EQ(dialogs().message(MessageKind::Confirmation, "Gravar?", MessageButtons::YesNo),
              ModalResult::Yes);

    // An answer that is no button of the box is the test's mistake: reported too.
    failures.clear();
    // Yes is not on a box with only OK, so Ok is returned instead. The expectation is used up all
    // the same, as verify() below names only the other one.
    own.expectMessage("Aviso", ModalResult::Yes);
    EXPECT_EQ(dialogs().message(MessageKind::Warning, "Aviso"), ModalResult::Ok);
    EXPECT_EQ(failures.size(), 1);

    failures.clear();
    own.expectMessage("Nunca mostrada");
    // verify() reports what is still queued, which is how a prompt that never came is noticed.
    own.verify();
    EXPECT_EQ(failures, QStringList{"expected message box was never shown: \"Nunca mostrada\""});
    // Refused prompts are recorded too; the null string is the file dialog, which has no text.
    EXPECT_EQ(own.shownTexts(),
              QStringList({"Excluir?", "Excluir?", "Atenção!", "Sair?", QString(), "Gravar?",
                           "Aviso"}));
    // own is a local object, so the application must be given the fixture's double again before it
    // is destroyed.
    app->setDialogs(scripted.get());
}
