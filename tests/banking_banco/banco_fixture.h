/*
 * Gives the bank-window tests a common setup and the helpers that drive the windows. SetUp builds
 * the application, the data module on a test connection and the two scripts, then refills the
 * tables; TearDown reports what a test left behind and takes the objects down again. A test goes
 * through noRegistro or noDetalhe, which queue an action in script and then open the window that
 * runs it. The windows are modal, so an expected window or message must be queued before the click
 * that brings it up. Errors gather in errors, and a test that provokes one must clear it.
 */
#pragma once

#include "U_Banco.h"
#include "U_BancoDetalhe.h"

#include "U_Datamodule_Library.h"
#include "U_PesquisaGlobal5.h"
#include "support/modal_script.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/report/report_engine.h"
#include "platform/ui/application.h"
#include "platform/ui/control_events.h"
#include "platform/ui/translation_dispatcher.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The data module attached to a session of the test database, scripted dialogs and modal
// windows, the shared search dialog, printer output to a PDF file, and three banks: 1 and 237
// with agencies and accounts (two accounts of number 7777 at 237, one at 1), 341 with none.
class BancoTest : public ::testing::Test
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
        // A test that expects an error asserts on this list and then clears it, because TearDown
        // fails on whatever text is still there.
        app->setExceptionHandler([this](QObject *, const std::exception &error) {
            errors << QString::fromUtf8(error.what());
        });
        korva::createForm(F_PesquisaGlobal5, static_cast<QObject *>(app.get()));
        // The file lies in the temporary directory, so it is removed together with the fixture
        // object.
        impressora = pasta.filePath(QStringLiteral("impressora.pdf"));
        korva::ReportEngine::setPrinterOutputFile(impressora);
        // Account 201 goes in before 200, both with number 7777 at bank 237, so a result of 200
        // cannot come from insertion order. CASCADE also empties the tables whose foreign keys
        // point at these.
        exec(R"(
            SET client_min_messages = warning;
            TRUNCATE korva_fin.config_boleto, korva_fin.conta_corrente, korva_fin.agencia,
                     korva_fin.banco, korva.direito_usuario CASCADE;
            INSERT INTO korva_fin.banco (codigo_banco, nome, home_page) VALUES
                (1, 'BANCO DO BRASIL', 'www.bb.com.br'), (237, 'BRADESCO', 'www.bradesco.com.br'),
                (341, 'ITAU', NULL);
            INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, nome)
            VALUES (10, 1, '1234', 'CENTRO'), (20, 237, '0999', 'PAULISTA');
            INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia,
                                                  numero_conta, nome)
            VALUES (150, 10, 7777, 'BB MOVIMENTO'), (201, 20, 7777, 'BRADESCO RESERVA'),
                   (200, 20, 7777, 'BRADESCO MOVIMENTO'), (210, 20, 8888, 'BRADESCO COBRANCA');
        )");
    }

    void TearDown() override
    {
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(dialogs->failures().isEmpty())
            << dialogs->failures().join(u'\n').toStdString();
        // An expectation still queued here means that a window or message the test counted on was
        // never shown.
        EXPECT_EQ(dialogs->pendingCount(), 0);
        EXPECT_EQ(script->pendingCount(), 0);
        // The output file is set through a static call, so it would outlast this test if it were
        // not reset.
        korva::ReportEngine::setPrinterOutputFile({});
        if (F_PesquisaGlobal5) {
            F_PesquisaGlobal5->free();
            F_PesquisaGlobal5 = nullptr;
        }
        script.reset();
        dialogs.reset();
        // The module goes while both app, which it was constructed with, and conn, which it is
        // attached to, still exist.
        delete DataModule_Library;
        DataModule_Library = nullptr;
        app.reset();
        QCoreApplication::processEvents();
    }

public:
    // Public because free helpers in the tests, such as linhaConfig, call these through a
    // BancoTest reference.
    std::string scalar(const std::string &sql) { return korva::test::scalar(conn.get(), sql); }
    void exec(const std::string &sql) { korva::test::exec(conn.get(), sql); }

protected:
    // Joins the columns with '|'. concat_ws leaves out nulls, so "nome, home_page" of bank 341
    // gives just "ITAU"; wrap a nullable column in coalesce to keep its place.
    std::string banco(int codigo, const std::string &colunas)
    {
        return scalar("SELECT concat_ws('|', " + colunas + ") FROM korva_fin.banco WHERE "
                      "codigo_banco = " + std::to_string(codigo));
    }

    // The register as the "Cadastrar Bancos" buttons open it; `acao` runs while it is shown.
    void noRegistro(const std::function<void(TF_Banco &)> &acao)
    {
        // The register is closed here after the action, so acao must leave it open.
        script->expect("F_Banco", [&](korva::Form &f) {
            acao(static_cast<TF_Banco &>(f));
            f.close();
        });
        AbreCadastroBancos(app.get());
        EXPECT_EQ(F_Banco, nullptr);
        EXPECT_EQ(F_BancoDetalhe, nullptr);
    }
    // The detail window of bank `codigo` (0: a new bank); `acao` runs in it and must close it.
    void noDetalhe(int codigo, const std::function<void(TF_BancoDetalhe &)> &acao)
    {
        noRegistro([&](TF_Banco &w) {
            // Queued from inside the register's own action, so the detail window runs nested in it
            // and the register closes only afterwards.
            script->expect("F_BancoDetalhe",
                           [&](korva::Form &f) { acao(static_cast<TF_BancoDetalhe &>(f)); });
            if (codigo == 0) {
                korva::userClick(w.B_Novo);
                return;
            }
            ASSERT_TRUE(w.MainTable->locate(QStringLiteral("CODIGO_BANCO"), codigo));
            korva::userClick(w.B_Altera);
        });
    }

    // Sends real key events after selecting the old text, so the typed text replaces it. An empty
    // text would send no key, hence Delete.
    static void digita(korva::Form &w, QLineEdit *edit, const QString &texto)
    {
        w.setActiveControl(edit);
        edit->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, texto);
    }
    static void sai(QWidget *campo) { QTest::keyClick(campo, Qt::Key_Tab); }

    std::unique_ptr<korva::Application> app;
    korva::test::Connection conn;
    std::unique_ptr<korva::test::ScriptedDialogs> dialogs;
    std::unique_ptr<korva::test::ModalScript> script;
    QStringList errors; // what would reach the error window
    QTemporaryDir pasta;
    QString impressora;
};
