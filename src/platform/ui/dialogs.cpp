/*
 * Builds the requests behind the message, input, file and printer dialogs and passes them to the
 * virtual show functions that a subclass implements. A message gets its caption and buttons in
 * buildMessage, then showMessage returns the chosen result. Whatever does not depend on how a
 * dialog is drawn is settled here: labels, default captions, the open or save flag and what a
 * cancelled input returns.
 */
#include "dialogs.h"

#include "events.h"

namespace korva {

QString Dialogs::defaultCaption(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return tr("Aviso");
    case MessageKind::Error: return tr("Erro");
    case MessageKind::Information: return tr("Informação");
    case MessageKind::Confirmation: return tr("Confirmação");
    // Plain has no caption of its own and leaves the switch for the application's name.
    case MessageKind::Plain: break;
    }
    return QCoreApplication::applicationName();
}

MessageRequest Dialogs::buildMessage(MessageKind kind, const QString &text,
                                     MessageButtons buttons, const QString &caption)
{
    MessageRequest request;
    request.kind = kind;
    request.caption = caption.isEmpty() ? defaultCaption(kind) : caption;
    request.text = text;
    request.buttons = buttons;
    // Adds label and result together because the two lists are matched by position: YesNo gives
    // the results 6 and 7 beside "&Sim" and "&Não".
    auto add = [&request](const QString &label, int result) {
        request.buttonTexts << label;
        request.buttonResults << result;
    };
    switch (buttons) {
    case MessageButtons::Ok:
        add(tr("OK"), ModalResult::Ok);
        break;
    case MessageButtons::OkCancel:
        add(tr("OK"), ModalResult::Ok);
        add(tr("Cancelar"), ModalResult::Cancel);
        break;
    case MessageButtons::YesNo:
        add(tr("&Sim"), ModalResult::Yes);
        add(tr("&Não"), ModalResult::No);
        break;
    case MessageButtons::YesNoCancel:
        add(tr("&Sim"), ModalResult::Yes);
        add(tr("&Não"), ModalResult::No);
        add(tr("Cancelar"), ModalResult::Cancel);
        break;
    }
    return request;
}

int Dialogs::message(MessageKind kind, const QString &text, MessageButtons buttons,
                     const QString &caption)
{
    return showMessage(buildMessage(kind, text, buttons, caption));
}

QString Dialogs::inputBox(const QString &caption, const QString &prompt,
                          const QString &defaultValue)
{
    QString value = defaultValue;
    return inputQuery(caption, prompt, value) ? value : defaultValue;
}

bool Dialogs::inputQuery(const QString &caption, const QString &prompt, QString &value)
{
    InputRequest request{caption, prompt, value, tr("OK"), tr("Cancelar")};
    if (!showInput(request))
        return false;
    // Written only after a confirmation, so a cancelled dialog leaves the caller's text as it was.
    value = request.value;
    return true;
}

// The request is taken by value, so setting the flag does not change the caller's copy.
std::optional<QString> Dialogs::openFile(FileRequest request)
{
    request.save = false;
    return showFile(request);
}

std::optional<QString> Dialogs::saveFile(FileRequest request)
{
    request.save = true;
    return showFile(request);
}

bool Dialogs::printerDialog(PrintRequest &request)
{
    return showPrinter(request);
}

} // namespace korva
