// Rights the server keeps for the bank register and the payment modalities: a user writes banks
// (and their cheque layout), agencies, current accounts, slip-field rows and modalities only
// with the insert, update or delete right the windows read, and current accounts and modalities
// only for a company the user may use; a plain SQL client gets the same refusals.
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <string>

using korva::test::Connection;
using korva::test::TestDatabase;
using korva::test::exec;

namespace {

// Turns the outcome of a statement into text, so that a test can compare both results in one way:
// an accepted statement gives the empty string, a refused one the message of the
// std::runtime_error. An exception of another type is not caught here and ends the test.
std::string errorOf(PGconn *conn, const std::string &sql)
{
    try {
        exec(conn, sql);
    } catch (const std::runtime_error &e) {
        return e.what();
    }
    return {};
}

// Seeds the data as admin_ and then tries statements in two restricted sessions. The tests show
// how the rights rows read: COMPRADOR with 0, 0, 0 may write, FINANCEIRO with 1, 1, 1 is refused,
// so a 1 marks a missing right. Both users are given company 1 and not company 2.
class DireitosCadastroBancario : public ::testing::Test
{
protected:
    void SetUp() override
    {
        admin_ = TestDatabase::instance().connect();
        // CASCADE also empties the tables that refer to the listed ones. agencia, conta_corrente
        // and titulo_pagar_modalidade are not listed, yet receive the same fixed keys for each
        // test. generate_series gives title 1 to company 1 and title 2 to company 2, so modality 2
        // belongs to company 2 through its title, while account 2 names that company itself. Bank
        // 999 has no agency or slip row, which leaves it free to be deleted.
        exec(admin_.get(), R"(
            SET client_min_messages = warning;
            TRUNCATE korva_fin.titulo_pagar, korva_fin.config_boleto, korva_fin.banco,
                     korva_fis.empresa, korva.direito_usuario, korva.usuario_empresa,
                     korva_mat.fornecedor, korva_ven.entidade, korva_fin.especie_titulo,
                     korva_fin.indice CASCADE;
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Matriz'), (2, 'Filial');
            INSERT INTO korva.direito_usuario VALUES ('COMPRADOR', 0, 0, 0), ('FINANCEIRO', 1, 1, 1);
            INSERT INTO korva.usuario_empresa VALUES ('COMPRADOR', 1), ('FINANCEIRO', 1);
            INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO'), (999, 'SEM USO');
            INSERT INTO korva_fin.config_boleto (codigo_banco, ordem, nome_campo, posicao, tamanho)
                VALUES (237, 1, 'CODIGO_BANCO', 1, 3);
            INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, nome)
                VALUES (1, 237, '0456', 'CENTRO');
            INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia,
                codigo_empresa, numero_conta, nome) VALUES (1, 1, 1, 11223, 'MATRIZ'), (2, 1, 2, 44556, 'FILIAL');
            INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, ativa)
                VALUES (1, 1001, 'João', 'F', 1);
            INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, tipo_pessoa, situacao)
                VALUES (500, 1, 'João', '123.456.789-09', 'F', 'A');
            INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
            INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
                VALUES (12, 'DUP', 'DUPLICATA');
            INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, origem,
                sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao,
                data_vencimento_original, data_vencimento, valor, codigo_indice)
            SELECT s, s, 'D', 12, 'NF-' || s, 500, current_date, current_date, current_date, 100, 1
              FROM generate_series(1, 2) s;
            INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade,
                sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento)
                VALUES (1, 1, 100, 237, '01'), (2, 2, 100, 237, '01');
        )");
        comprador_ = TestDatabase::instance().connect();
        // The authorization holds for the whole session, so what follows on this connection runs
        // as comprador. The role is in lower case and the seeded rows spell COMPRADOR in capitals;
        // the company checks below hold only if the two are matched.
        exec(comprador_.get(), "SET SESSION AUTHORIZATION comprador");
        financeiro_ = TestDatabase::instance().connect();
        exec(financeiro_.get(), "SET SESSION AUTHORIZATION financeiro");
    }

    // One connection for each identity: with a shared one, the session user would have to be
    // switched back and forth between the statements of a case.
    Connection admin_, comprador_, financeiro_;
};

} // namespace

// Runs each statement as both users. The refusal of financeiro alone could come from a faulty
// statement; its success as comprador shows that the missing right made the difference.
TEST_F(DireitosCadastroBancario, EachWriteNeedsItsRight)
{
    struct Caso
    {
        const char *sql;
        const char *recusa; // part of the refusal of the user without rights
    } casos[] = {
        {"INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'ITAU')", "incluir registros em banco"},
        {"UPDATE korva_fin.banco SET linha_valor = 3 WHERE codigo_banco = 237", "alterar registros em banco"},
        {"DELETE FROM korva_fin.banco WHERE codigo_banco = 999", "excluir registros em banco"},
        {"INSERT INTO korva_fin.config_boleto (codigo_banco, ordem, nome_campo, posicao, tamanho) "
         "VALUES (237, 2, 'MOEDA', 4, 1)", "incluir registros em config_boleto"},
        {"UPDATE korva_fin.config_boleto SET posicao = 2", "alterar registros em config_boleto"},
        {"DELETE FROM korva_fin.config_boleto", "excluir registros em config_boleto"},
        {"UPDATE korva_fin.agencia SET nome = 'SUL'", "alterar registros em agencia"},
        {"UPDATE korva_fin.conta_corrente SET nome = 'X' WHERE sequencial_conta_corrente = 1",
         "alterar registros em conta_corrente"},
        {"INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
         "sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento) "
         "VALUES (3, 1, 1, 237, '03')", "incluir registros em titulo_pagar_modalidade"},
        {"UPDATE korva_fin.titulo_pagar_modalidade SET valor = 50 WHERE id_titulo_pagar_modalidade = 1",
         "alterar registros em titulo_pagar_modalidade"},
        {"DELETE FROM korva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 1",
         "excluir registros em titulo_pagar_modalidade"},
    };
    for (const Caso &c : casos) {
        // PostgreSQL rejects further commands in a transaction after an error until it is rolled
        // back. The explicit BEGIN and ROLLBACK clear that state, and would also undo the write if
        // the refusal failed to come.
        exec(financeiro_.get(), "BEGIN");
        const std::string recusa = errorOf(financeiro_.get(), c.sql);
        exec(financeiro_.get(), "ROLLBACK");
        // Looks for a part of the message, since the server's error text can carry more around it.
        // An accepted statement gives an empty text, which does not contain the part and fails
        // here too.
        EXPECT_NE(recusa.find(std::string("Usuário sem permissão para ") + c.recusa), std::string::npos)
            << c.sql << ": " << recusa;
        // Rolled back as well, so that the next case finds the seeded rows again and no row lock
        // of this session blocks the other one.
        exec(comprador_.get(), "BEGIN");
        EXPECT_EQ(errorOf(comprador_.get(), c.sql), "") << c.sql;
        exec(comprador_.get(), "ROLLBACK");
    }
    // A save that writes back what the row holds is no change.
    EXPECT_EQ(errorOf(financeiro_.get(), "UPDATE korva_fin.banco SET nome = nome"), "");
}

// Uses comprador, who holds the insert, update and delete rights, so a refusal here can come only
// from the company.
TEST_F(DireitosCadastroBancario, AccountsAndModalitiesOnlyForTheUsersCompanies)
{
    // Covers both directions: rows that already belong to company 2, and rows of company 1 that
    // would move there. Account 1 is moved by its codigo_empresa and modality 1 by pointing it at
    // title 2, so checking the old row alone would let both through.
    const char *recusadas[] = {
        "UPDATE korva_fin.conta_corrente SET nome = 'X' WHERE sequencial_conta_corrente = 2",
        "UPDATE korva_fin.conta_corrente SET codigo_empresa = 2 WHERE sequencial_conta_corrente = 1",
        "UPDATE korva_fin.titulo_pagar_modalidade SET valor = 50 WHERE id_titulo_pagar_modalidade = 2",
        "UPDATE korva_fin.titulo_pagar_modalidade SET sequencial_titulo_pagar = 2 "
        "WHERE id_titulo_pagar_modalidade = 1",
        "DELETE FROM korva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 2",
        "INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
        "sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento) "
        "VALUES (3, 2, 1, 237, '03')",
    };
    for (const char *sql : recusadas) {
        exec(comprador_.get(), "BEGIN");
        const std::string recusa = errorOf(comprador_.get(), sql);
        exec(comprador_.get(), "ROLLBACK");
        // The message names company 2 even where the row still belongs to company 1, because the
        // refused company is the one the row would move to.
        EXPECT_NE(recusa.find("Usuário sem permissão para a empresa 2!"), std::string::npos)
            << sql << ": " << recusa;
    }
    // The counterpart on company 1, which must pass. It runs outside a transaction block, so the
    // new value stays until the next SetUp truncates the tables.
    EXPECT_EQ(errorOf(comprador_.get(),
                      "UPDATE korva_fin.titulo_pagar_modalidade SET valor = 50 WHERE id_titulo_pagar_modalidade = 1"),
              "");
    // The owner's routines and the superuser pass.
    EXPECT_EQ(errorOf(admin_.get(), "DELETE FROM korva_fin.titulo_pagar_modalidade"), "");
}
