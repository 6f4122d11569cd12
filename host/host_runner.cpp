/*
 * Carries one run of the host from connecting to unloading, and turns a failure into a message for
 * the reporter and exit code 1. The session is opened and its parameters are written before the
 * module is loaded, because the module is then given that live connection. A modeless register is
 * waited for in a nested event loop, which an application-wide event filter ends once no top-level
 * window is visible. After a failed module call the module's exit call is still made, and the
 * library is unloaded before the connection it was given is closed.
 */
#include "host_runner.h"

#include "host_session.h"
#include "module_loader.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <libpq-fe.h>

namespace korva::host {

namespace {

bool anyWindowVisible()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w->isVisible())
            return true;
    }
    return false;
}

// Watches every hide and close of the process's windows and ends the loop once none is left
// visible. The check runs after the event has been handled, when the window really is gone.
class WindowWatcher : public QObject {
public:
    explicit WindowWatcher(QEventLoop &loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Hide:
        case QEvent::Close:
        case QEvent::Destroy:
            // A filter on qApp sees the events of all kinds of objects, so the type is tested
            // before the cast and child widgets are passed over. The loop is the timer's context
            // object: a check still pending when the loop is destroyed is dropped.
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
                QTimer::singleShot(0, &loop_, [this] { check(); });
            break;
        default:
            break;
        }
        // Returning false lets the event go on to its window; the filter only observes.
        return false;
    }

private:
    void check()
    {
        if (!anyWindowVisible())
            loop_.quit();
    }

    QEventLoop &loop_;
};

QString describe(const std::exception &e)
{
    return QString::fromUtf8(e.what()).trimmed();
}

} // namespace

void waitWhileWindowsAreOpen()
{
    // With no window visible there may be no later hide or close event to end the loop, so it is
    // not entered.
    if (!anyWindowVisible())
        return;
    QApplication::setQuitOnLastWindowClosed(false);
    QEventLoop loop;
    WindowWatcher watcher(loop);
    qApp->installEventFilter(&watcher);
    loop.exec();
    qApp->removeEventFilter(&watcher);
}

int runHost(const HostOptions &givenOptions, const Reporter &report,
            const PasswordPrompt &askPassword)
{
    // Closing the module's windows must never end the host by surprise; the host decides.
    QApplication::setQuitOnLastWindowClosed(false);

    // A copy, because a password typed at the prompt is stored in it and must also reach
    // handOverParameters().
    HostOptions options = givenOptions;
    HostSession session;
    try {
        try {
            session.connect(options);
        } catch (const HostError &) {
            // The first error is thrown on when there is no prompt or a password was already
            // given, and again after an empty answer. A second failed connect goes straight to the
            // outer handler.
            if (!askPassword || !options.password.isEmpty())
                throw;
            // The server wants a password the host was not given: ask once.
            options.password = askPassword(options);
            if (options.password.isEmpty())
                throw;
            session.connect(options);
        }
        session.prepare(options.company);
        session.writeSessionParameters(
            HostSession::handOverParameters(options, session.serverName()));
    } catch (const std::exception &e) {
        report(QStringLiteral("Não foi possível conectar ao banco de dados:\n") + describe(e));
        return 1;
    }

    // Declared after the session, so on an early return the library is unloaded before the
    // connection closes, as at the normal end.
    ModuleLoader module;
    try {
        module.load(options.modulePath);
    } catch (const std::exception &e) {
        report(describe(e));
        return 1;
    }

    int exitCode = 0;
    try {
        module.dbSync(session.handle());
        module.exFOrdemCompra(options.modal);
        if (!options.modal)
            waitWhileWindowsAreOpen();
    } catch (const std::exception &e) {
        report(describe(e));
        exitCode = 1;
    } catch (...) {
        report(QStringLiteral("The module failed with an unknown error."));
        exitCode = 1;
    }

    // In a try of its own, so that a failure above does not skip the module's shutdown and a
    // failure here does not skip the unloading.
    try {
        module.libExit();
    } catch (const std::exception &e) {
        report(describe(e));
        exitCode = 1;
    } catch (...) {
        report(QStringLiteral("LibExit failed with an unknown error."));
        exitCode = 1;
    }
    module.unload();
    session.close();
    return exitCode;
}

} // namespace korva::host
