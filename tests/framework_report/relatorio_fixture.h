#pragma once

#include "U_Datamodule_Library.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/report/report_engine.h"
#include "platform/ui/application.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The module's application object and data module with Database1 attached to a session of the
// test database, scripted dialogs and modal windows, printer output sent to a PDF file of a
// temporary folder, and an exception handler that records what would reach the error window.
class RelatorioTest : public ::testing::Test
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
        script = std::make_unique<korva::test::ModalScript>();
        app->setExceptionHandler([this](QObject *, const std::exception &error) {
            errors << QString::fromUtf8(error.what());
        });
        impressora = pasta.filePath(QStringLiteral("impressora.pdf"));
        korva::ReportEngine::setPrinterOutputFile(impressora);
    }

    void TearDown() override
    {
        korva::ReportEngine::setPrinterOutputFile({});
        script.reset();
        dialogs.reset();
        queries.clear();
        delete DataModule_Library;
        DataModule_Library = nullptr;
        app.reset();
        QCoreApplication::processEvents();
    }

    korva::Database &database() { return *DataModule_Library->Database1; }
    void exec(const std::string &sql) { korva::test::exec(conn.get(), sql); }

    // An open query on "Data_Base" (kept until the test ends).
    korva::Query &consulta(const QStringList &linhas)
    {
        auto q = std::make_unique<korva::Query>();
        q->setDatabaseName(QStringLiteral("Data_Base"));
        q->sql().setLines(linhas);
        q->open();
        queries.push_back(std::move(q));
        return *queries.back();
    }

    std::unique_ptr<korva::Application> app;
    korva::test::Connection conn;
    std::unique_ptr<korva::test::ScriptedDialogs> dialogs;
    std::unique_ptr<korva::test::ModalScript> script;
    std::vector<std::unique_ptr<korva::Query>> queries;
    QStringList errors;
    QTemporaryDir pasta;
    QString impressora;
};
