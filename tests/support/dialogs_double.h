#pragma once

#include "platform/ui/dialogs.h"

#include <QList>

#include <deque>
#include <functional>
#include <optional>

namespace korva {

// Test double of the dialogs service. A test lists the prompts it expects, in order, with the
// answer the user gives; a prompt that is not the next expected one is reported as a failure
// and answered with Cancel (No, OK, or nothing, as the prompt allows). Every prompt shown is
// recorded exactly as the real service would show it (caption and button texts translated).
class ScriptedDialogs : public Dialogs
{
public:
    enum class PromptType { Message, Input, OpenFile, SaveFile, Printer };

    struct Shown
    {
        PromptType type = PromptType::Message;
        MessageKind kind = MessageKind::Plain;
        QString caption;
        QString text; // message text, input prompt, file dialog title
        MessageButtons buttons = MessageButtons::Ok;
        QStringList buttonTexts;
    };

    using FailureReporter = std::function<void(const QString &failure)>;

    explicit ScriptedDialogs(FailureReporter reporter = {});

    // Expected prompts, in the order the test expects them.
    ScriptedDialogs &expectMessage(const QString &text, int answer = 1);
    ScriptedDialogs &expectMessage(MessageKind kind, const QString &text, int answer = 1);
    // A message whose text starts with prefix (the rest carries the database's own text).
    ScriptedDialogs &expectMessageStartingWith(MessageKind kind, const QString &prefix,
                                               int answer = 1);
    ScriptedDialogs &expectInput(const QString &prompt, std::optional<QString> answer);
    ScriptedDialogs &expectOpenFile(std::optional<QString> answer);
    ScriptedDialogs &expectSaveFile(std::optional<QString> answer);
    ScriptedDialogs &expectPrinter(bool accept, int fromPage = 0, int toPage = 0);

    const QList<Shown> &shown() const { return shown_; }
    QStringList shownTexts() const;
    int pendingCount() const { return int(expected_.size()); }
    int beepCount() const { return beeps_; }
    // Files handed to the desktop to open, and whether the desktop manages to (it does unless
    // told otherwise).
    const QStringList &openedDocuments() const { return documents_; }
    void setOpenDocumentResult(bool opens) { documentOpens_ = opens; }
    const QStringList &failures() const { return failures_; }
    // Reports every expected prompt that was never shown, and forgets them.
    void verify();
    void clear();

    void setClipboardText(const QString &text) override { clipboard_ = text; }
    QString clipboardText() const override { return clipboard_; }
    void beep() override { ++beeps_; }

protected:
    int showMessage(const MessageRequest &request) override;
    bool showInput(InputRequest &request) override;
    std::optional<QString> showFile(const FileRequest &request) override;
    bool showPrinter(PrintRequest &request) override;
    bool showDocument(const QString &path) override
    {
        documents_ << path;
        return documentOpens_;
    }

private:
    struct Expected
    {
        PromptType type = PromptType::Message;
        std::optional<MessageKind> kind;
        QString text;
        bool prefix = false; // text is the start of the shown text
        int answer = 1;
        bool hasValue = false; // an answer given (not a cancel)
        QString value;
        bool accept = false;
        int fromPage = 0;
        int toPage = 0;
    };

    // Takes the next expectation into taken when it is of this type (and text); reports and
    // returns false otherwise.
    bool take(PromptType type, const Shown &shown, const QString &text, Expected &taken);
    void fail(const QString &failure);
    static QString describe(PromptType type);

    FailureReporter reporter_;
    std::deque<Expected> expected_;
    QList<Shown> shown_;
    QStringList failures_;
    QString clipboard_;
    int beeps_ = 0;
    QStringList documents_;
    bool documentOpens_ = true;
};

} // namespace korva
