/*
 * Holds the state that the user interface shares in one process: the single Application, the
 * dialogs in use, the list of forms and the exception handler. Errors come in through
 * dispatchException and end in the handler, a message or the log. As an event filter on the
 * QApplication, it offers each key press to the form that owns the target widget before the widget
 * gets it. Forms are released through a posted event, and those left are freed by the destructor.
 */
#include "application.h"

#include <QLocale>

#include "dialogs.h"
#include "form.h"
#include "translation_dispatcher.h"
#include "widget_dialogs.h"

#include "platform/db/database.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>

namespace korva {

namespace {

Application *liveInstance = nullptr;

const QEvent::Type releaseEventType = QEvent::Type(QEvent::registerEventType());

// The QPointer turns null if the form is destroyed before delivery, and the event then does
// nothing.
class ReleaseEvent : public QEvent
{
public:
    explicit ReleaseEvent(Form *form) : QEvent(releaseEventType), form(form) {}
    QPointer<Form> form;
};

} // namespace

Application::Application(QObject *parent)
    : QObject(parent),
      translations_(std::make_unique<TranslationDispatcher>()),
      widgetDialogs_(std::make_unique<WidgetDialogs>())
{
    // Checked before any global is touched. A constructor that throws never runs the destructor,
    // so the existing instance stays registered.
    if (liveInstance)
        throw std::logic_error("korva::Application already exists");
    liveInstance = this;
    // The data-set layer and Qt's own controls format numbers through the default locale: keep
    // it on the module's separators (decimal comma, thousands point) whatever the workstation's.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    dialogs_ = widgetDialogs_.get();
    translations_->addCatalog(QStringLiteral("korva_platform_ui"));
    translations_->addCatalog(QStringLiteral("korva_platform_db"));
    // Without a QApplication no filter is installed here, so it must exist first for keys to reach
    // the forms.
    if (qApp)
        qApp->installEventFilter(this);
}

Application::~Application()
{
    if (qApp)
        qApp->removeEventFilter(this);
    // Frees the newest form first. Each entry leaves the list before free, so the loop advances
    // whatever the form does to the list, and a form already destroyed is skipped as null.
    // liveInstance is cleared last because forms being freed may still call current().
    while (!forms_.isEmpty()) {
        QPointer<Form> form = forms_.takeLast();
        if (form)
            form->free();
    }
    liveInstance = nullptr;
}

Application *Application::instance()
{
    return liveInstance;
}

Application &Application::current()
{
    if (!liveInstance)
        throw std::logic_error("no korva::Application exists");
    return *liveInstance;
}

Dialogs &Application::dialogs()
{
    return *dialogs_;
}

void Application::setDialogs(Dialogs *dialogs)
{
    // The pointer is not owned: a replacement must outlive its use here, and null brings back the
    // built-in dialogs.
    dialogs_ = dialogs ? dialogs : widgetDialogs_.get();
}

Dialogs &dialogs()
{
    return Application::current().dialogs();
}

struct Application::TransactionWatch::Open {
    Database::OpenTransactions before;
};

// Takes a snapshot of the open transactions, against which rollBackOpened later compares.
// Destroying the watch rolls nothing back; that needs the explicit call.
Application::TransactionWatch::TransactionWatch()
    : open_(std::make_unique<Open>(Open{Database::openTransactions()}))
{
}

Application::TransactionWatch::~TransactionWatch() = default;

void Application::TransactionWatch::rollBackOpened() const noexcept
{
    Database::rollbackTransactionsOpenedSince(open_->before);
}

void Application::dispatchException(QObject *sender, const std::exception &error)
{
    if (liveInstance)
        liveInstance->handleException(sender, error);
    else
        qWarning().noquote() << "korva: unhandled error:" << QString::fromUtf8(error.what());
}

void Application::handleException(QObject *sender, const std::exception &error)
{
    try {
        if (exceptionHandler_) {
            // Runs a copy, so a handler that replaces the exception handler does not destroy the
            // function being executed.
            const ExceptionHandler handler = exceptionHandler_;
            handler(sender, error);
        } else {
            showException(error);
        }
        // Catches an abort thrown by the handler; one passed in as `error` gets no special
        // treatment here.
        return;
    } catch (const SilentAbort &) {
        return;
    } catch (const std::exception &failure) {
        // The handler itself failed: show its failure plainly instead.
        try {
            showException(failure);
            return;
        } catch (...) {
        }
    } catch (...) {
    }
    // Reached when the fallback message fails too, or when something not derived from
    // std::exception was thrown. The log gets the original error, not the handler's.
    qWarning().noquote() << "korva: the exception handler failed on:"
                         << QString::fromUtf8(error.what());
}

void Application::showException(const std::exception &error)
{
    dialogs_->message(MessageKind::Error, QString::fromUtf8(error.what()), MessageButtons::Ok);
}

QList<Form *> Application::forms() const
{
    QList<Form *> result;
    for (const QPointer<Form> &form : forms_) {
        if (form)
            result << form;
    }
    return result;
}

void Application::processMessages()
{
    QCoreApplication::processEvents();
}

void Application::addForm(Form *form)
{
    forms_ << form;
}

void Application::removeForm(Form *form)
{
    forms_.removeAll(form);
    // Also drops the entries of forms destroyed without being removed.
    forms_.removeAll(nullptr);
}

// Puts the release off until the event loop runs, so a form can ask for it from inside its own
// handlers.
void Application::postRelease(Form *form)
{
    QCoreApplication::postEvent(this, new ReleaseEvent(form));
}

void Application::deliverUnfiltered(QObject *receiver, QEvent *event)
{
    // Marks this event so that eventFilter lets it through to the receiver. The earlier mark is
    // put back afterwards because sendEvent is synchronous and deliveries can nest.
    QEvent *previous = unfiltered_;
    unfiltered_ = event;
    QCoreApplication::sendEvent(receiver, event);
    unfiltered_ = previous;
}

bool Application::event(QEvent *event)
{
    if (event->type() == releaseEventType) {
        if (Form *form = static_cast<ReleaseEvent *>(event)->form)
            form->free();
        return true;
    }
    return QObject::event(event);
}

bool Application::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyRelease:
        // A new key is on its way: whatever comes next is not a propagated KeyPress.
        lastKeyEvent_ = nullptr;
        // Forgetting the pointer matters because a later event may be created at the same address
        // and would look like the old one.
        return false;
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    if (event == unfiltered_ || !watched->isWidgetType())
        return false;
    auto *target = static_cast<QWidget *>(watched);
    // Qt hands an unaccepted key to the parents of its receiver; the form saw it already.
    if (event == lastKeyEvent_ && lastKeyReceiver_ && lastKeyReceiver_ != watched
        && target->isAncestorOf(static_cast<QWidget *>(lastKeyReceiver_.data())))
        return false;
    lastKeyEvent_ = event;
    lastKeyReceiver_ = watched;
    // Only the top-level window is asked; keys in windows that are not a Form go on as usual.
    Form *form = qobject_cast<Form *>(target->window());
    if (!form)
        return false;
    // A true result consumes the key, and the widget never receives it.
    return form->dispatchKey(target, static_cast<QKeyEvent *>(event));
}

} // namespace korva
