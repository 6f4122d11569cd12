/*
 * Answers dialog requests from a script and notes what was shown. The expect methods append to a
 * queue; the show methods for prompts pass the request to take(), which records it and compares it
 * with the front of the queue, and then turn the taken expectation into the user's answer or fall
 * back to a cancel. Mismatches go through fail(), so a test continues after one and finds it in
 * failures(). Calling verify() at the end reports what is left in the queue.
 */
#include "dialogs_double.h"

#include "platform/ui/events.h"

#include <QDebug>

namespace korva {

ScriptedDialogs::ScriptedDialogs(FailureReporter reporter) : reporter_(std::move(reporter)) {}

ScriptedDialogs &ScriptedDialogs::expectMessage(const QString &text, int answer)
{
    Expected e;
    e.text = text;
    e.answer = answer;
    expected_.push_back(e);
    return *this;
}

// kind is filled in on the entry just pushed; entries added without one accept any kind of
// message.
ScriptedDialogs &ScriptedDialogs::expectMessage(MessageKind kind, const QString &text, int answer)
{
    expectMessage(text, answer);
    expected_.back().kind = kind;
    return *this;
}

ScriptedDialogs &ScriptedDialogs::expectMessageStartingWith(MessageKind kind,
                                                            const QString &prefix, int answer)
{
    expectMessage(kind, prefix, answer);
    expected_.back().prefix = true;
    return *this;
}

// No answer stands for a cancelled box, while an empty string is an accepted box with empty text.
ScriptedDialogs &ScriptedDialogs::expectInput(const QString &prompt, std::optional<QString> answer)
{
    Expected e;
    e.type = PromptType::Input;
    e.text = prompt;
    e.hasValue = answer.has_value();
    e.value = answer.value_or(QString());
    expected_.push_back(e);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::expectOpenFile(std::optional<QString> answer)
{
    Expected e;
    e.type = PromptType::OpenFile;
    e.hasValue = answer.has_value();
    e.value = answer.value_or(QString());
    expected_.push_back(e);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::expectSaveFile(std::optional<QString> answer)
{
    Expected e;
    e.type = PromptType::SaveFile;
    e.hasValue = answer.has_value();
    e.value = answer.value_or(QString());
    expected_.push_back(e);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::expectPrinter(bool accept, int fromPage, int toPage)
{
    Expected e;
    e.type = PromptType::Printer;
    e.accept = accept;
    e.fromPage = fromPage;
    e.toPage = toPage;
    expected_.push_back(e);
    return *this;
}

QStringList ScriptedDialogs::shownTexts() const
{
    QStringList texts;
    for (const Shown &s : shown_)
        texts << s.text;
    return texts;
}

void ScriptedDialogs::verify()
{
    for (const Expected &e : expected_)
        fail(QStringLiteral("expected %1 was never shown: \"%2\"").arg(describe(e.type), e.text));
    expected_.clear();
}

// Beeps, clipboard text and opened documents are kept.
void ScriptedDialogs::clear()
{
    expected_.clear();
    shown_.clear();
    failures_.clear();
}

QString ScriptedDialogs::describe(PromptType type)
{
    switch (type) {
    case PromptType::Message: return QStringLiteral("message box");
    case PromptType::Input: return QStringLiteral("input box");
    case PromptType::OpenFile: return QStringLiteral("open-file dialog");
    case PromptType::SaveFile: return QStringLiteral("save-file dialog");
    case PromptType::Printer: return QStringLiteral("printer dialog");
    }
    return {};
}

void ScriptedDialogs::fail(const QString &failure)
{
    failures_ << failure;
    if (reporter_)
        reporter_(failure);
    else
        qWarning().noquote() << "ScriptedDialogs:" << failure;
}

bool ScriptedDialogs::take(PromptType type, const Shown &shown, const QString &text,
                           Expected &taken)
{
    // Recorded before any matching, so shown() includes the unexpected prompts too.
    shown_ << shown;
    if (expected_.empty()) {
        fail(QStringLiteral("unexpected %1: [%2] \"%3\"").arg(describe(type), shown.caption, text));
        return false;
    }
    const Expected &next = expected_.front();
    // File and printer expectations are matched by type alone, as they are queued without a text.
    const bool textMatters = type == PromptType::Message || type == PromptType::Input;
    const bool textDiffers = next.prefix ? !text.startsWith(next.text) : next.text != text;
    if (next.type != type || (textMatters && textDiffers)
        || (next.kind && *next.kind != shown.kind)) {
        // The expectation stays in the queue, so the next prompt is compared with it again and
        // verify() reports it if it is never met.
        fail(QStringLiteral("unexpected %1: [%2] \"%3\"; the next expected is a %4: \"%5\"")
                 .arg(describe(type), shown.caption, text, describe(next.type), next.text));
        return false;
    }
    // Copied out before pop_front() destroys the entry next refers to.
    taken = next;
    expected_.pop_front();
    return true;
}

int ScriptedDialogs::showMessage(const MessageRequest &request)
{
    Shown shown{PromptType::Message, request.kind, request.caption, request.text,
                request.buttons, request.buttonTexts};
    Expected e;
    if (take(PromptType::Message, shown, request.text, e)) {
        // The scripted answer must be one of the box's own results. With 7 scripted for a box
        // whose results lack it, a failure is recorded and the fallback below answers, though the
        // expectation is already used up.
        if (request.buttonResults.contains(e.answer))
            return e.answer;
        fail(QStringLiteral("answer %1 is not a button of the message box \"%2\"")
                 .arg(e.answer)
                 .arg(request.text));
    }
    // The fallback picks the least committing button there is: Cancel, then No, then the first
    // one. A Yes/No box gives No and an OK box OK; without any buttons the result is Cancel.
    if (request.buttonResults.contains(ModalResult::Cancel))
        return ModalResult::Cancel;
    if (request.buttonResults.contains(ModalResult::No))
        return ModalResult::No;
    return request.buttonResults.value(0, ModalResult::Cancel);
}

bool ScriptedDialogs::showInput(InputRequest &request)
{
    Shown shown{PromptType::Input, MessageKind::Plain, request.caption, request.prompt,
                MessageButtons::OkCancel, {request.okText, request.cancelText}};
    Expected e;
    // A mismatch and a scripted cancel look the same to the caller: false, with request.value left
    // as it was.
    if (!take(PromptType::Input, shown, request.prompt, e) || !e.hasValue)
        return false;
    request.value = e.value;
    return true;
}

std::optional<QString> ScriptedDialogs::showFile(const FileRequest &request)
{
    const PromptType type = request.save ? PromptType::SaveFile : PromptType::OpenFile;
    Shown shown{type, MessageKind::Plain, request.title, request.title, MessageButtons::OkCancel,
                {}};
    Expected e;
    if (!take(type, shown, request.title, e) || !e.hasValue)
        return std::nullopt;
    return e.value;
}

bool ScriptedDialogs::showPrinter(PrintRequest &request)
{
    Shown shown{PromptType::Printer, MessageKind::Plain, {}, {}, MessageButtons::OkCancel, {}};
    Expected e;
    if (!take(PromptType::Printer, shown, {}, e) || !e.accept)
        return false;
    // Set on acceptance alone; a refused print leaves the request untouched.
    request.fromPage = e.fromPage;
    request.toPage = e.toPage;
    request.printerName = QStringLiteral("scripted");
    return true;
}

} // namespace korva
