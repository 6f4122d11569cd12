#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

namespace korva {

class Form;

// Drives modal windows in tests without timers: each time a modal show would wait for the user,
// the next scripted action runs on that window (fill it, click, close). A modal window that is
// not the next one expected, or that is still open when the actions run out, is reported as a
// failure and ended with Cancel, so a test never hangs on a window.
class ModalScript
{
public:
    using Action = std::function<void(Form &form)>;
    using FailureReporter = std::function<void(const QString &failure)>;

    // Installs itself as the application's modal hook until destroyed.
    explicit ModalScript(FailureReporter reporter = {});
    ~ModalScript();

    ModalScript(const ModalScript &) = delete;
    ModalScript &operator=(const ModalScript &) = delete;

    // formName: the form's object name (its design's name), or empty for any form.
    ModalScript &expect(const QString &formName, Action action);
    template <typename T>
    ModalScript &expect(const QString &formName, std::function<void(T &form)> action)
    {
        return expect(formName, [action](Form &form) { action(static_cast<T &>(form)); });
    }

    int pendingCount() const { return int(actions_.size()); }
    QStringList shownForms() const { return shown_; }
    // Reports every expected window that was never shown, and forgets them.
    void verify();

private:
    struct Step
    {
        QString formName;
        Action action;
    };
    void run(Form &form);
    void fail(const QString &failure);

    FailureReporter reporter_;
    std::deque<Step> actions_;
    QStringList shown_;
};

} // namespace korva
