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

// The data module attached to a session of the test database, the scripted dialogs, and a
// small finance fixture: two companies the session user may work with and a third it may not,
// the national currency (1) and the dollar (2) with rates, species DUP and TIT allowed to the
// session user and NP allowed to nobody, two suppliers (the second inactive).
class PayablesTest : public ::testing::Test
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
        exec(R"(
            SET client_min_messages = warning;
            TRUNCATE korva_fin.titulo_pagar, korva_fin.especie_titulo, korva_fin.indice,
                     korva_fis.empresa, korva.usuario_empresa, korva.config_korva,
                     korva_mat.fornecedor, korva_ven.entidade, korva_fin.parametros,
                     korva_rh.funcionario CASCADE;
            INSERT INTO korva.config_korva (id, moeda_nacional) VALUES (1, 1);
            INSERT INTO korva_fin.indice (codigo_indice, descricao, sigla) VALUES
                (1, 'Real', 'R$'), (2, 'Dólar', 'US$');
            INSERT INTO korva_fin.indice_valor VALUES (2, DATE '2020-01-01', 4.8);
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES
                (1, 'Frigorífico Korva Matriz', 1), (2, 'Frigorífico Korva Filial', 1),
                (3, 'Outra Empresa', 1);
            INSERT INTO korva.usuario_empresa VALUES (upper(session_user), 1), (upper(session_user), 2);
            INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
                VALUES (10, 'NP', 'NOTA PROMISSÓRIA'), (11, 'TIT', 'TÍTULO'), (12, 'DUP', 'DUPLICATA');
            INSERT INTO korva_fin.especie_titulo_usuario VALUES
                (11, upper(session_user)), (12, upper(session_user));
            INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, ativa)
                VALUES (1, 1001, 'João Pecuarista', 'F', 1), (2, 1002, 'Fornecedor Inativo', 'J', 0);
            INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc,
                tipo_pessoa, situacao) VALUES
                (500, 1, 'João Pecuarista', '123.456.789-09', 'F', 'A'),
                (501, 2, 'Fornecedor Inativo', '11.222.333/0001-81', 'J', 'A');
        )");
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

    // A stored title of company 1 in reais, due in ten days, created by the session user.
    void titulo(int chave, const std::string &extra = {}, const std::string &valores = {})
    {
        exec("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
             "codigo_empresa_local, origem, sequencial_especie_titulo, numero_titulo, "
             "codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, "
             "codigo_indice, usuario_criacao"
             + extra + ") VALUES (" + std::to_string(chave)
             + ", 1, 1, 'D', 12, 'NF" + std::to_string(chave)
             + "', 500, current_date, current_date + 10, current_date + 10, 100, 1, "
               "upper(session_user)"
             + valores + ")");
    }

    std::unique_ptr<korva::Application> app;
    korva::test::Connection conn;
    std::unique_ptr<korva::test::ScriptedDialogs> dialogs;
    QStringList errors; // errors the event loop passed to the exception handler
};
