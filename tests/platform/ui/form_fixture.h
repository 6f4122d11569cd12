/*
 * Gives each UI test its own application and scripted dialogs, built in SetUp and taken down in
 * reverse order in TearDown.
 */
#pragma once

#include "support/scripted_dialogs.h"

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/translation_dispatcher.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

// A fresh module application per test, with the scripted dialogs installed and the test
// windows' translations registered.
class UiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app = std::make_unique<korva::Application>();
        app->translations().addCatalog(QStringLiteral("platform_ui_test"));
        scripted = std::make_unique<korva::test::ScriptedDialogs>();
    }

    void TearDown() override
    {
        // The dialogs go before the application they were created after; whatever is still queued
        // then runs with both gone.
        scripted.reset();
        app.reset();
        QCoreApplication::processEvents();
    }

    static void processEvents() { QCoreApplication::processEvents(); }

    std::unique_ptr<korva::Application> app;
    std::unique_ptr<korva::test::ScriptedDialogs> scripted;
};
