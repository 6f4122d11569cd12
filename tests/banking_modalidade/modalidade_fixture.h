/*
 * Runs the modality window against a test database, with scripted answers in place of a user.
 * SetUp ties the data module to the connection, refills the tables and fixes the clock. A test
 * then stores its rows with modalidade, calls abreDono, which opens the queries the window works
 * on, and scripts the windows and dialogs it expects before the call that shows them. Rows must be
 * stored before abreDono, since the list is read there. TearDown checks that the script was played
 * out and takes everything down while the connection is still open.
 */
#pragma once

#include "U_Datamodule_Library.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "modalidade/U_ModalidadePaginas.h"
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
    // Each data source is declared after the query it points to, so it is built later and
    // destroyed earlier than that query.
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
        // The windows' queries, exec and scalar all share this one connection, so a test sees what
        // a window wrote without depending on a commit. The session settings are made before the
        // data module receives it.
        DataModule_Library->Database1->attach(conn.get());
        dialogs = std::make_unique<korva::test::ScriptedDialogs>();
        modal = std::make_unique<korva::test::ModalScript>();
        // Exceptions that reach the application are only collected here; a test that must have
        // none has to check errors itself.
        app->setExceptionHandler([this](QObject *, const std::exception &error) {
            errors << QString::fromUtf8(error.what());
        });
        // CASCADE also empties the tables that refer to these by foreign key, so no rows are left
        // from an earlier test. The inserts build on one another: title 10 names supplier 500,
        // which names entity 1, and it uses company 1, index 1 and species 12. Bank 104 is the one
        // without a remittance flag or layout.
        exec(R"(
            SET client_min_messages = warning;
            TRUNCATE korva_fin.titulo_pagar, korva_fin.banco, korva_fis.empresa, korva.config_korva,
                     korva_fin.indice, korva_fin.especie_titulo,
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
            INSERT INTO korva_fin.indice (codigo_indice, descricao, sigla) VALUES (1, 'Real', 'R$');
            INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
                VALUES (12, 'DUP', 'DUPLICATA');
            INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa,
                codigo_empresa_local, origem, sequencial_especie_titulo, numero_titulo,
                codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor,
                codigo_indice, usuario_criacao)
                VALUES (10, 1, 1, 'D', 12, 'NF-10', 500, current_date, current_date + 10,
                        current_date + 10, 15000, 1, upper(session_user));
        )");
        // Holds for code that asks korva::Clock. The title's dates come from the database's
        // current_date, so the two must not be expected to agree.
        korva::Clock::setSource([] { return QDateTime(QDate(2026, 12, 17), QTime(10, 0)); });
    }

    void TearDown() override
    {
        // Checked before anything is released: a failed dialog expectation, or a scripted dialog
        // that never appeared, fails the test here.
        modal->verify();
        EXPECT_TRUE(dialogs->failures().isEmpty()) << dialogs->failures().join(u'\n').toStdString();
        EXPECT_EQ(dialogs->pendingCount(), 0);
        // Freed while the data module and the connection still exist, because its queries use
        // them. The modality window was created with dono as its owner, so just its global pointer
        // is cleared.
        if (dono)
            dono->free();
        dono = nullptr;
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
        // Removes the fixed time, which would otherwise carry over to later tests in the same
        // process.
        korva::Clock::setSource({});
        modal.reset();
        dialogs.reset();
        // Deleted before the application that was given to it as owner. The connection outlasts
        // both, as conn is released with the fixture object.
        delete DataModule_Library;
        DataModule_Library = nullptr;
        app.reset();
        QCoreApplication::processEvents();
    }

    // The owner window with title 10 and its modality list open (the payee of the title is
    // `favorecido`, 0 for none).
    DonoModalidade &abreDono(int favorecido = 0)
    {
        // Replaces the pointer without freeing an earlier owner; a test that calls this twice must
        // free dono in between. The window is handed the data sources before their queries have
        // any SQL or rows.
        korva::createForm(dono, app.get());
        korva::createForm(F_Titulo_Pagar_Detalhe_Modalidade, dono, dono->DS_TituloPagar,
                          dono->DS_Titulo_Modalidade);
        dono->Q_Titulo.setDatabaseName(QStringLiteral("Data_Base"));
        // The supplier columns come from the tables, but the payee columns are constants. With
        // favorecido 0 just codigo_favorecido changes: the payee's name, bank and account are
        // still in the row.
        dono->Q_Titulo.sql().setLines({
            QStringLiteral("select t.sequencial_titulo_pagar, t.codigo_fornecedor, t.codigo_empresa_local,"),
            QStringLiteral("       CAST(:favorecido AS numeric) codigo_favorecido, f.razao_social razao_social_fornecedor,"),
            QStringLiteral("       f.cgc cgc_fornecedor, f.tipo_pessoa tipo_pessoa_fornecedor,"),
            QStringLiteral("       'J' tipo_pessoa_favorecido_cce, '11.222.333/0001-81' cgc_favorecido,"),
            QStringLiteral("       '341' codigo_banco_favorecido_cce, '4321' agencia_favorecido_cce,"),
            QStringLiteral("       '98765' conta_favorecido_cce, '1' digito_agencia_cce,"),
            QStringLiteral("       '2' digito_conta_favorecido_cce, 'AGROPECUÁRIA FAVORECIDA' razao_favorecido,"),
            QStringLiteral("       'Pagar pela manhã' observacao_pagfor"),
            QStringLiteral("  from korva_fin.titulo_pagar t join korva_mat.fornecedor f using (codigo_fornecedor)"),
            QStringLiteral(" where t.sequencial_titulo_pagar = 10")});
        dono->Q_Titulo.paramByName(QStringLiteral("favorecido")).setValue(favorecido);
        dono->Q_Titulo.open();
        korva::Query &m = dono->Q_Titulo_Modalidade;
        m.setDatabaseName(QStringLiteral("Data_Base"));
        // The left joins keep a modality whose credit bank is null. The two typed nulls give the
        // list fields of those names, which stay empty when read.
        m.sql().setLines({
            QStringLiteral("select m.*, b.nome banco_credito, bm.nome banco_modalidade, bm.leiaute_pagfor,"),
            QStringLiteral("       CAST(NULL AS numeric) codigo_parametro_pag_inss,"),
            QStringLiteral("       CAST(NULL AS text) descricao_parametro_pag_inss"),
            QStringLiteral("  from korva_fin.titulo_pagar_modalidade m"),
            QStringLiteral("  left join korva_fin.banco b on b.codigo_banco = m.codigo_banco_fornecedor"),
            QStringLiteral("  left join korva_fin.banco bm on bm.codigo_banco = m.codigo_banco_modalidade"),
            QStringLiteral(" where m.sequencial_titulo_pagar = 10 order by m.id_titulo_pagar_modalidade")});
        // Only the columns named in these two statements reach the table. The update, for one,
        // leaves out the payee's name and number, so a test that checks other columns must replace
        // the statements after this call.
        dono->Upd_Titulo_Modalidade.insertSql().setLines({
            QStringLiteral("insert into korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade,"),
            QStringLiteral("  sequencial_titulo_pagar, valor, modalidade_pagamento, codigo_banco_modalidade,"),
            QStringLiteral("  razao_social_favorecido, cnpj_cpf_favorecido, codigo_banco_fornecedor)"),
            QStringLiteral("values (:id_titulo_pagar_modalidade, :sequencial_titulo_pagar, :valor,"),
            QStringLiteral("  :modalidade_pagamento, :codigo_banco_modalidade, :razao_social_favorecido,"),
            QStringLiteral("  :cnpj_cpf_favorecido, :codigo_banco_fornecedor)")});
        dono->Upd_Titulo_Modalidade.modifySql().setLines({
            QStringLiteral("update korva_fin.titulo_pagar_modalidade set valor = :valor,"),
            QStringLiteral("  modalidade_pagamento = :modalidade_pagamento, tipo_chave = :tipo_chave,"),
            QStringLiteral("  chave_pix = :chave_pix, codigo_banco_fornecedor = :codigo_banco_fornecedor"),
            QStringLiteral(" where id_titulo_pagar_modalidade = :OLD_id_titulo_pagar_modalidade")});
        m.setUpdateObject(&dono->Upd_Titulo_Modalidade);
        // Changes are held in memory until they are applied, and then go through the statements
        // above, as the rows come from a join.
        m.setCachedUpdates(true);
        m.open();
        return *dono;
    }

    // A stored modality of title 10.
    void modalidade(int id, int banco, const char *codigo, const std::string &extra = {},
                    const std::string &valores = {})
    {
        // extra and valores are pasted in after the last column and the last value, so each must
        // start with a comma and carry its own quotes: ", tipo_pessoa_favorecido" goes with ",
        // 'F'". Both must list the same number of items. The amount is fixed at 1000.
        exec("INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
             "sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento"
             + extra + ") VALUES (" + std::to_string(id) + ", 10, 1000, " + std::to_string(banco)
             + ", '" + codigo + "'" + valores + ")");
    }

    std::string scalar(const std::string &sql) { return korva::test::scalar(conn.get(), sql); }
    void exec(const std::string &sql) { korva::test::exec(conn.get(), sql); }

    std::unique_ptr<korva::Application> app;
    korva::test::Connection conn;
    std::unique_ptr<korva::test::ScriptedDialogs> dialogs;
    std::unique_ptr<korva::test::ModalScript> modal;
    // Null until a test creates the owner. A test that frees it early must set it back to null, or
    // TearDown would free it again.
    DonoModalidade *dono = nullptr;
    QStringList errors;
};
