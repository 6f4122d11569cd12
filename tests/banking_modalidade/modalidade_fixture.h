#pragma once

#include "U_Datamodule_Library.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "clock.h"
#include "support/modal_script.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/application.h"
#include "platform/ui/data/data_source_component.h"
#include "platform/ui/form.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// A plain window that owns the modality window as the title's detail window does: it holds the
// title row (DS_TituloPagar) and the title's modality list (DS_Titulo_Modalidade).
class DonoModalidade : public korva::Form
{
public:
    explicit DonoModalidade(QObject *owner) : korva::Form(owner) {}

    korva::Query Q_Titulo;
    korva::DataSourceComponent DS_TituloPagar{this, "DS_TituloPagar", &Q_Titulo};
    korva::Query Q_Titulo_Modalidade;
    korva::UpdateSql Upd_Titulo_Modalidade;
    korva::DataSourceComponent DS_Titulo_Modalidade{this, "DS_Titulo_Modalidade",
                                                    &Q_Titulo_Modalidade};
};

// The data module on a session of the test database, scripted dialogs and modal windows, a
// supplier with bank data and a PIX key, its title 10 of 15 000,00, and the banks.
class ModalidadeTest : public ::testing::Test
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
        modal = std::make_unique<korva::test::ModalScript>();
        app->setExceptionHandler([this](QObject *, const std::exception &error) {
            errors << QString::fromUtf8(error.what());
        });
        exec(R"(
            SET client_min_messages = warning;
            TRUNCATE korva_fin.titulo_pagar, korva_fin.banco, korva_fis.empresa, korva.config_korva,
                     korva_mat.fornecedor, korva_ven.entidade, korva.direito_usuario CASCADE;
            INSERT INTO korva.config_korva (id, moeda_nacional) VALUES (1, 1);
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa) VALUES
                (1, 'Frigorífico Korva Matriz', '11.222.333/0001-81', 'J');
            INSERT INTO korva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico,
                                         leiaute_pagfor) VALUES
                (1, 'BANCO DO BRASIL', 'S', 'CNAB 240'), (33, 'SANTANDER', 'S', 'CNAB 240'),
                (41, 'BANRISUL', 'S', 'CNAB 240'), (237, 'BRADESCO', 'S', 'CNAB 240'),
                (341, 'ITAU', 'S', 'CNAB 240'), (356, 'BANCO REAL', 'S', 'CNAB 240'),
                (399, 'HSBC', 'S', 'CNAB 240'), (409, 'UNIBANCO', 'S', 'CNAB 240'),
                (422, 'SAFRA', 'S', 'CNAB 240'), (637, 'SOFISA', 'S', 'CNAB 240'),
                (745, 'CITIBANK', 'S', 'CNAB 240'), (756, 'SICOOB', 'S', 'CNAB 240'),
                (104, 'CAIXA', NULL, NULL);
            INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, ativa)
                VALUES (1, 1001, 'João Pecuarista', 'F', 1);
            INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc,
                tipo_pessoa, situacao, codigo_banco, codigo_agencia, digito_agencia,
                conta_corrente_fornecedor, digito_conta_corrente, tipo_conta, tipo_chave, chave_pix)
                VALUES (500, 1, 'João Pecuarista', '123.456.789-09', 'F', 'A', 237, 1234, '5',
                        56789, '0', '2', '02', 'joao@fazenda.com.br');
        )");
        korva::Clock::setSource([] { return QDateTime(QDate(2026, 12, 17), QTime(10, 0)); });
    }

    void TearDown() override
    {
        modal->verify();
        EXPECT_TRUE(dialogs->failures().isEmpty()) << dialogs->failures().join(u'\n').toStdString();
        EXPECT_EQ(dialogs->pendingCount(), 0);
        if (dono)
            dono->free();
        dono = nullptr;
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
        korva::Clock::setSource({});
        modal.reset();
        dialogs.reset();
        delete DataModule_Library;
        DataModule_Library = nullptr;
        app.reset();
        QCoreApplication::processEvents();
    }

    std::string scalar(const std::string &sql) { return korva::test::scalar(conn.get(), sql); }
    void exec(const std::string &sql) { korva::test::exec(conn.get(), sql); }

    std::unique_ptr<korva::Application> app;
    korva::test::Connection conn;
    std::unique_ptr<korva::test::ScriptedDialogs> dialogs;
    std::unique_ptr<korva::test::ModalScript> modal;
    DonoModalidade *dono = nullptr;
    QStringList errors;
};
