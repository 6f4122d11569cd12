#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPrinter;

namespace korva {

enum class MessageKind { Warning, Error, Information, Confirmation, Plain };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

// A message box as it is shown: caption and button texts already in the active language.
struct MessageRequest
{
    MessageKind kind = MessageKind::Plain;
    QString caption;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
    QStringList buttonTexts;  // in the order shown
    QList<int> buttonResults; // the ModalResult of each button
};

struct InputRequest
{
    QString caption;
    QString prompt;
    QString value; // in: the proposed value; out: what the user typed
    QString okText;
    QString cancelText;
};

struct FileRequest
{
    bool save = false;
    QString title;
    QString filter; // Qt style: "Planilhas (*.xlsx);;Todos (*)"
    QString defaultSuffix;
    QString directory;
    QString fileName;
};

struct PrintRequest
{
    bool pageNumbers = false; // the user may choose a page range
    int minPage = 1;
    int maxPage = 9999;
    int fromPage = 0; // 0: all pages
    int toPage = 0;
    int copies = 1;
    QString printerName; // out: the chosen printer
    // When set, the dialog shows these pages in a preview the user prints from; printed (out)
    // then says the pages have gone to the printer already.
    std::function<void(QPrinter &)> preview;
    bool printed = false;
};

// The one place where the module talks to the user outside its own windows: message boxes,
// input boxes, file and printer dialogs, the clipboard and the beep. Windows never create
// QMessageBox and the like themselves, so tests can replace all of it with a scripted double.
class Dialogs
{
    Q_DECLARE_TR_FUNCTIONS(Dialogs)

public:
    virtual ~Dialogs() = default;

    // Returns the ModalResult of the button pressed (Cancel or No when the box is closed).
    // An empty caption gives the kind's own caption in the active language.
    int message(MessageKind kind, const QString &text,
                MessageButtons buttons = MessageButtons::Ok, const QString &caption = {});
    // Returns the typed text, or defaultValue when the user cancels.
    QString inputBox(const QString &caption, const QString &prompt, const QString &defaultValue);
    // Returns whether the user confirmed; value holds the proposal and receives the answer.
    bool inputQuery(const QString &caption, const QString &prompt, QString &value);
    std::optional<QString> openFile(FileRequest request);
    std::optional<QString> saveFile(FileRequest request);
    // Returns whether the user confirmed; request receives the chosen pages, copies, printer.
    bool printerDialog(PrintRequest &request);
    // Opens a file with the program the desktop uses for its type; false when none started.
    bool openDocument(const QString &path) { return showDocument(path); }

    virtual void setClipboardText(const QString &text) = 0;
    virtual QString clipboardText() const = 0;
    virtual void beep() = 0;

    static QString defaultCaption(MessageKind kind);
    static MessageRequest buildMessage(MessageKind kind, const QString &text,
                                       MessageButtons buttons, const QString &caption);

protected:
    virtual int showMessage(const MessageRequest &request) = 0;
    virtual bool showInput(InputRequest &request) = 0;
    virtual std::optional<QString> showFile(const FileRequest &request) = 0;
    virtual bool showPrinter(PrintRequest &request) = 0;
    virtual bool showDocument(const QString &path) = 0;
};

} // namespace korva
