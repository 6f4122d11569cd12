#pragma once

// GoogleTest side of the form layer's test doubles: a scripted dialogs service and a modal
// window script whose failures fail the running test. Both install themselves on the live
// korva::Application and check at the end that everything expected was shown.
#include "platform/ui/application.h"
#include "support/modal_script.h"
#include "support/dialogs_double.h"

#include <gtest/gtest.h>

namespace korva::test {

inline void failTest(const QString &failure)
{
    ADD_FAILURE() << failure.toStdString();
}

class ScriptedDialogs : public korva::ScriptedDialogs
{
public:
    ScriptedDialogs() : korva::ScriptedDialogs(failTest)
    {
        korva::Application::current().setDialogs(this);
    }
    ~ScriptedDialogs() override
    {
        verify();
        if (korva::Application *app = korva::Application::instance())
            app->setDialogs(nullptr);
    }
};

class ModalScript : public korva::ModalScript
{
public:
    ModalScript() : korva::ModalScript(failTest) {}
    ~ModalScript() { verify(); }
};

} // namespace korva::test
