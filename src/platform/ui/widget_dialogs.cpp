/*
 * Answers the dialogs service with Qt dialogs that are built on the stack, filled from the request
 * and run to their end before the method returns. Input and printer requests also carry the answer
 * back: their values are overwritten after an accepted dialog and stay as they were after a
 * cancel. A message answers with the caller's own result code, found by the index of the pressed
 * button.
 */
#include "widget_dialogs.h"

#include <QDesktopServices>
#include <QUrl>

#include "events.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QClipboard>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace korva {

namespace {

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Confirmation: return QMessageBox::Question;
    case MessageKind::Plain: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole roleOf(int result)
{
    switch (result) {
    case ModalResult::Ok: return QMessageBox::AcceptRole;
    case ModalResult::Yes: return QMessageBox::YesRole;
    case ModalResult::No: return QMessageBox::NoRole;
    // Cancel and each code without a case of its own take the reject role. The role only serves
    // Qt's button layout here, as the answer comes from the index.
    default: return QMessageBox::RejectRole;
    }
}

} // namespace

int WidgetDialogs::showMessage(const MessageRequest &request)
{
    QMessageBox box(iconOf(request.kind), request.caption, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QList<QPushButton *> buttons;
    // Texts and results are parallel lists, so buttonResults must be at least as long as
    // buttonTexts.
    for (int i = 0; i < request.buttonTexts.size(); ++i)
        buttons << box.addButton(request.buttonTexts.at(i), roleOf(request.buttonResults.at(i)));
    box.setDefaultButton(buttons.value(0));
    // Esc and the close box answer Cancel, or No when there is no Cancel.
    int escape = request.buttonResults.indexOf(ModalResult::Cancel);
    if (escape < 0)
        escape = request.buttonResults.indexOf(ModalResult::No);
    // With neither Cancel nor No, the first button answers Esc, so a box with a lone Ok can still
    // be closed by key.
    if (escape < 0)
        escape = 0;
    box.setEscapeButton(buttons.value(escape));
    box.exec();
    // When no button of the list was clicked, indexOf gives -1 and the escape button's result is
    // returned. With Yes and No, pressing the second gives index 1 and so No.
    const int pressed = buttons.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    return request.buttonResults.value(pressed < 0 ? escape : pressed, ModalResult::Cancel);
}

bool WidgetDialogs::showInput(InputRequest &request)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(request.caption);
    dialog.setLabelText(request.prompt);
    dialog.setTextValue(request.value);
    dialog.setOkButtonText(request.okText);
    dialog.setCancelButtonText(request.cancelText);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.value = dialog.textValue();
    return true;
}

std::optional<QString> WidgetDialogs::showFile(const FileRequest &request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.directory,
                       request.filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool WidgetDialogs::showPrinter(PrintRequest &request)
{
    if (request.preview) {
        QPrinter printer;
        printer.setCopyCount(request.copies);
        QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
        // Capturing request by reference holds because exec() ends before request goes away. Qt
        // can ask for the pages more than once, so the preview callback must be able to paint them
        // repeatedly.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                         [&request](QPrinter *destino) { request.preview(*destino); });
        if (dialog.exec() != QDialog::Accepted)
            return false;
        request.copies = printer.copyCount();
        request.printerName = printer.printerName();
        request.printed = true;
        return true;
    }
    QPrinter printer;
    printer.setCopyCount(request.copies);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setMinMax(request.minPage, request.maxPage);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, request.pageNumbers);
    // With fromPage at 0 no range is preset. Qt reports 0 for both pages when the whole document
    // is to be printed, and that pair goes back to the caller as it is.
    if (request.fromPage > 0)
        printer.setFromTo(request.fromPage, request.toPage);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.fromPage = printer.fromPage();
    request.toPage = printer.toPage();
    request.copies = printer.copyCount();
    request.printerName = printer.printerName();
    return true;
}

void WidgetDialogs::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString WidgetDialogs::clipboardText() const
{
    return QGuiApplication::clipboard()->text();
}

void WidgetDialogs::beep()
{
    QApplication::beep();
}

bool WidgetDialogs::showDocument(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace korva
