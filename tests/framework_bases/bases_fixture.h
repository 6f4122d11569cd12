#pragma once

#include "U_Datamodule_Library.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

#include "platform/db/database.h"
#include "platform/ui/application.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// The module's application object and data module with Database1 attached to a session of the
// test database (as after DBSync), the scripted dialogs, and an exception handler that records
// what would reach the error window.
class BasesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app = std::make_unique<korva::Application>();
        DataModule_Library = new TDataModule_Library(app.get());
        conn = korva::test::TestDatabase::instance().connect();
        korva::test::exec(conn.get(), "CALL korva.set_nls_parameters()");
        DataModule_Library->Database1->attach(conn.get());
        dialogs = std::make_unique<korva::test::ScriptedDialogs>();
        app->setExceptionHandler([this](QObject *, const std::exception &error) {
            errors << QString::fromUtf8(error.what());
        });
    }

    void TearDown() override
    {
        dialogs.reset();
        delete DataModule_Library;
        DataModule_Library = nullptr;
        app.reset();
        QCoreApplication::processEvents();
    }

    korva::Database &database() { return *DataModule_Library->Database1; }
    std::string scalar(const std::string &sql) { return korva::test::scalar(conn.get(), sql); }
    void exec(const std::string &sql) { korva::test::exec(conn.get(), sql); }

    std::unique_ptr<korva::Application> app;
    korva::test::Connection conn;
    std::unique_ptr<korva::test::ScriptedDialogs> dialogs;
    QStringList errors; // errors the event loop passed to the exception handler
};
