#pragma once

#include "events.h"
#include "format_settings.h"
#include "silent_abort.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <stdexcept>

namespace korva {

class Dialogs;
class Form;
class TranslationDispatcher;

// The module's application object. The process's QApplication belongs to the host; this object
// holds what the module keeps process-wide: the forms it owns, the format settings, the
// translation dispatcher, the dialogs service and the exception handler. One instance lives
// from the module's start-up to its unloading.
class Application : public QObject
{
    Q_OBJECT

public:
    using ModalHook = std::function<void(Form &form)>;

    explicit Application(QObject *parent = nullptr);
    // Frees the forms it still owns, newest first.
    ~Application() override;

    static Application *instance();
    // The live instance; throws std::logic_error when there is none.
    static Application &current();

    FormatSettings &formatSettings() { return formatSettings_; }
    TranslationDispatcher &translations() { return *translations_; }

    Dialogs &dialogs();
    // Replaces the dialogs service (a test's scripted double); nullptr restores the real one.
    void setDialogs(Dialogs *dialogs);

    ExceptionHandler exceptionHandler() const { return exceptionHandler_; }
    void setExceptionHandler(ExceptionHandler handler) { exceptionHandler_ = std::move(handler); }
    // Passes the error to the exception handler, or shows it when there is none. Never throws.
    void handleException(QObject *sender, const std::exception &error);
    // The default presentation: an error box with the error's message.
    void showException(const std::exception &error);

    // Runs fn; a silent abort ends it quietly, any other exception goes to the exception
    // handler. Returns whether fn ended normally. Every handler the layer dispatches from the
    // event loop runs through here, so no exception ever reaches Qt.
    template <typename Fn>
    static bool guard(QObject *sender, Fn &&fn);

    QList<Form *> forms() const;

    // Lets the windows underneath repaint and posted work (released forms) run.
    static void processMessages();

    // Called instead of waiting for the user each time a modal show would wait, after the
    // events already pending were processed (tests drive their modal windows with it). The
    // hook must end the modal show.
    ModalHook modalHook() const { return modalHook_; }
    void setModalHook(ModalHook hook) { modalHook_ = std::move(hook); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend class Form;
    // Notes the database transactions open before a handler runs; when the handler fails, the
    // ones it opened are rolled back before its error is shown, so the session never waits in a
    // failed transaction holding locks behind an error window. Older ones stay with their owner.
    class TransactionWatch
    {
    public:
        TransactionWatch();
        ~TransactionWatch();
        TransactionWatch(const TransactionWatch &) = delete;
        TransactionWatch &operator=(const TransactionWatch &) = delete;
        void rollBackOpened() const noexcept;

    private:
        struct Open;
        std::unique_ptr<Open> open_;
    };

    static void dispatchException(QObject *sender, const std::exception &error);
    void addForm(Form *form);
    void removeForm(Form *form);
    void postRelease(Form *form);
    void deliverUnfiltered(QObject *receiver, QEvent *event);

    FormatSettings formatSettings_;
    std::unique_ptr<TranslationDispatcher> translations_;
    std::unique_ptr<Dialogs> widgetDialogs_;
    Dialogs *dialogs_ = nullptr;
    ExceptionHandler exceptionHandler_;
    ModalHook modalHook_;
    QList<QPointer<Form>> forms_;
    QEvent *lastKeyEvent_ = nullptr;
    QPointer<QObject> lastKeyReceiver_;
    QEvent *unfiltered_ = nullptr;
};

template <typename Fn>
bool Application::guard(QObject *sender, Fn &&fn)
{
    const TransactionWatch watch;
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (const SilentAbort &) {
        watch.rollBackOpened();
    } catch (const std::exception &error) {
        watch.rollBackOpened();
        dispatchException(sender, error);
    } catch (...) {
        watch.rollBackOpened();
        dispatchException(sender, std::runtime_error("Erro desconhecido"));
    }
    return false;
}

// The live application's format settings.
inline FormatSettings &formatSettings()
{
    return Application::current().formatSettings();
}

// The live application's dialogs service.
Dialogs &dialogs();

} // namespace korva
