/*
 * Feeds modal windows from a queue of scripted actions. The application's modal hook calls run(),
 * which takes the front step and either runs its action on the form or reports a mismatch and
 * cancels the form. Steps still queued when verify() is called are reported as windows that never
 * appeared.
 */
#include "modal_script.h"

#include "platform/ui/application.h"
#include "platform/ui/form.h"

#include <QDebug>

namespace korva {

ModalScript::ModalScript(FailureReporter reporter) : reporter_(std::move(reporter))
{
    Application::current().setModalHook([this](Form &form) { run(form); });
}

ModalScript::~ModalScript()
{
    // The application may have been destroyed first, hence the null check.
    if (Application *app = Application::instance())
        app->setModalHook({});
}

ModalScript &ModalScript::expect(const QString &formName, Action action)
{
    actions_.push_back({formName, std::move(action)});
    return *this;
}

void ModalScript::verify()
{
    for (const Step &step : actions_)
        fail(QStringLiteral("expected modal window %1 was never shown").arg(step.formName));
    actions_.clear();
}

void ModalScript::fail(const QString &failure)
{
    if (reporter_)
        reporter_(failure);
    else
        qWarning().noquote() << "ModalScript:" << failure;
}

void ModalScript::run(Form &form)
{
    shown_ << form.objectName();
    if (actions_.empty()) {
        fail(QStringLiteral("modal window %1 is open and the script has no action for it")
                 .arg(form.objectName()));
        form.endModal(ModalResult::Cancel);
        return;
    }
    // The step leaves the queue before the name is checked, so a window that does not match still
    // uses it up.
    Step step = std::move(actions_.front());
    actions_.pop_front();
    if (!step.formName.isEmpty() && step.formName != form.objectName()) {
        fail(QStringLiteral("modal window %1 is open; the script expected %2")
                 .arg(form.objectName(), step.formName));
        form.endModal(ModalResult::Cancel);
        return;
    }
    step.action(form);
}

} // namespace korva
