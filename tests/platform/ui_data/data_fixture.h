/*
 * Gives each data test an application with scripted dialogs and two newly created tables, read
 * through the queries conta and linha. SetUp() builds in order of dependence: application,
 * dialogs, connection, tables, database object and then the queries, which stay closed until a
 * test opens them. run() and scalar() send SQL over the same connection that the database object
 * is attached to.
 */
#pragma once

#include "support/scripted_dialogs.h"
#include "support/test_database.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/application.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A module application with scripted dialogs, the database object "Data_Base" on a connection
// of the test database, and the tables uidata.conta (with an update object) and uidata.linha.
class DataUiTest : public ::testing::Test
{
protected:
    // Both tables are dropped and created again here, so rows changed by one test do not reach the
    // next. A derived fixture that overrides this has to call it before using db or the queries.
    void SetUp() override
    {
        app = std::make_unique<korva::Application>();
        scripted = std::make_unique<korva::test::ScriptedDialogs>();
        conn_ = korva::test::TestDatabase::instance().connect();
        run("SET client_min_messages = warning");
        run("CREATE SCHEMA IF NOT EXISTS uidata");
        run("DROP TABLE IF EXISTS uidata.conta");
        run("DROP TABLE IF EXISTS uidata.linha");
        run("CREATE TABLE uidata.linha (id_linha numeric(10) PRIMARY KEY, descricao varchar(40))");
        run("INSERT INTO uidata.linha VALUES (1, 'Bovinos'), (2, 'Suínos'), (3, 'Ovinos')");
        run("CREATE TABLE uidata.conta (id numeric(10) PRIMARY KEY, nome varchar(40), "
            "valor numeric(12,2), cnpj varchar(14), observacao text, conector varchar(2), "
            "ativo varchar(1), tipo_conta varchar(1), id_linha numeric(10), data date)");
        // The first record has a value in each column, the second mixes values and Nulls, and the
        // third has only its key and name.
        run("INSERT INTO uidata.conta VALUES "
            "(1, 'Fazenda Boa Vista', 1234.5, '12345678000199', 'linha 1', 'E', '1', '1', 2, "
            "'2024-03-15'), "
            "(2, 'Sítio Novo', 10, NULL, NULL, 'OU', '0', '2', 3, NULL), "
            "(3, 'Estância Sul', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
        db = std::make_unique<korva::Database>(QStringLiteral("Data_Base"));
        db->attach(conn_.get());

        conta.setDatabase(db.get());
        conta.setName(QStringLiteral("Q_Conta"));
        conta.sql().setText(QStringLiteral("SELECT * FROM uidata.conta ORDER BY id"));
        conta.setCachedUpdates(true);
        // The statement sets every column except id, which only serves to find the row.
        upd.modifySql().setText(QStringLiteral(
            "UPDATE uidata.conta SET nome = :NOME, valor = :VALOR, cnpj = :CNPJ, "
            "observacao = :OBSERVACAO, conector = :CONECTOR, ativo = :ATIVO, "
            "tipo_conta = :TIPO_CONTA, id_linha = :ID_LINHA, data = :DATA WHERE id = :OLD_ID"));
        conta.setUpdateObject(&upd);
        linha.setDatabase(db.get());
        linha.sql().setText(QStringLiteral("SELECT * FROM uidata.linha ORDER BY id_linha"));
    }

    // Closing the queries comes first, while the form still exists, because it empties the bound
    // controls. verify() runs after that and before the dialogs are destroyed.
    void TearDown() override
    {
        conta.close();
        linha.close();
        scripted->verify();
        scripted.reset();
        app.reset();
        QCoreApplication::processEvents();
    }

    void run(const std::string &sql) const { korva::test::exec(conn_.get(), sql); }
    std::string scalar(const std::string &sql) const
    {
        return korva::test::scalar(conn_.get(), sql);
    }

    std::unique_ptr<korva::Application> app;
    std::unique_ptr<korva::test::ScriptedDialogs> scripted;
    // Declared before db and the queries, so it is destroyed after them: members go in reverse
    // order, and db is attached to this connection.
    korva::test::Connection conn_;
    std::unique_ptr<korva::Database> db;
    korva::Query conta;
    korva::UpdateSql upd;
    korva::Query linha;
};
