// Rows that carry money are written by an application role only for the companies it may use:
// a clerk allowed company 1 changes nothing of company 3 with a plain SQL statement, whether a
// title, its cost line or occurrence, an advance of the company's order or a payment-form line
// of its settlement; the same statements pass for company 1, and a routine of the owner passes.
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <string>

using korva::test::Connection;
using korva::test::TestDatabase;
using korva::test::exec;
using korva::test::scalar;

namespace {

std::string errorOf(PGconn *conn, const std::string &sql)
{
    try {
        exec(conn, sql);
    } catch (const std::runtime_error &e) {
        return e.what();
    }
    return "(no error)";
}

std::string replaced(std::string text, const std::string &key, const std::string &value)
{
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

class PermissaoEmpresaPagar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        admin_ = TestDatabase::instance().connect();
        // Titles 901 (company 1) and 903 (company 3), each with a cost line and an occurrence;
        // orders 901 and 903 of those companies with an advance and a settlement line each.
        // Loaded as stored: only the rows matter here.
        exec(admin_.get(), R"(
            SET client_min_messages = warning;
            TRUNCATE korva.usuario_empresa;
            INSERT INTO korva.usuario_empresa VALUES ('FINANCEIRO', 1);
            SET session_replication_role = replica;
            DELETE FROM korva_pec.acerto_forma_pagamento WHERE id_acerto IN (901, 903);
            DELETE FROM korva_pec.acerto WHERE id_acerto IN (901, 903);
            DELETE FROM korva_pec.adiantamento_compra_gado WHERE id_ordem_compra_gado IN (901, 903);
            DELETE FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado IN (901, 903);
            DELETE FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar IN (901, 903);
            DELETE FROM korva_fin.historico_ocorrencia WHERE sequencial_titulo_pagar IN (901, 903);
            DELETE FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (901, 903);
            INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa,
                codigo_empresa_local, origem, sequencial_especie_titulo, numero_titulo,
                codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor,
                codigo_indice)
            SELECT e, e - 900, e - 900, 'D', 12, 'T' || e, 500, current_date, current_date + 10,
                   current_date + 10, 100, 1
              FROM (VALUES (901), (903)) v(e);
            INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,
                codigo_empenho, codigo_objeto_custo, valor) VALUES (901, 901, 1, 1, 100), (903, 903, 1, 1, 100);
            INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar,
                sequencial_titulo_pagar, complemento) VALUES (901, 1, 901, 'x'), (903, 1, 903, 'x');
            INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, situacao)
                VALUES (901, 1, 'AP'), (903, 3, 'AP');
            INSERT INTO korva_pec.adiantamento_compra_gado (id_adiantamento_compra_gado,
                id_ordem_compra_gado, valor) VALUES (901, 901, 10), (903, 903, 10);
            INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa)
                VALUES (901, 901, 1), (903, 903, 3);
            INSERT INTO korva_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto,
                codigo_forma_pagamento, sequencial_especie_titulo, valor, codigo_empenho)
                VALUES (901, 901, 1, 12, 10, 1), (903, 903, 1, 12, 10, 1);
            SET session_replication_role = DEFAULT;
        )");
        user_ = TestDatabase::instance().connect();
        exec(user_.get(), "SET SESSION AUTHORIZATION financeiro");
    }
    Connection admin_;
    Connection user_;
};

} // namespace

TEST_F(PermissaoEmpresaPagar, AClerkWritesMoneyRowsOnlyForItsCompanies)
{
    // "@" is the key of the company's rows: 901 for company 1, 903 for company 3.
    const char *comandos[] = {
        "UPDATE korva_fin.titulo_pagar SET valor = 1 WHERE sequencial_titulo_pagar = @",
        "UPDATE korva_fin.custo_titulo_pagar SET observacao = 'y' WHERE id_custo_titulo_pagar = @",
        "UPDATE korva_fin.historico_ocorrencia SET observacao = 'y' WHERE id_historico_ocorrencia = @",
        "UPDATE korva_pec.adiantamento_compra_gado SET valor = 1 WHERE id_adiantamento_compra_gado = @",
        "UPDATE korva_pec.acerto_forma_pagamento SET valor = 1 WHERE id_acerto_forma_pagamento = @",
        "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
        "valor) VALUES (@ + 10, @, 1)",
        "DELETE FROM korva_fin.custo_titulo_pagar WHERE id_custo_titulo_pagar = @",
    };
    for (const char *c : comandos) {
        SCOPED_TRACE(c);
        EXPECT_NE(errorOf(user_.get(), replaced(c, "@", "903")).find("Usuário sem permissão para a empresa 3!"),
                  std::string::npos);
        EXPECT_EQ(errorOf(user_.get(), replaced(c, "@", "901")), "(no error)");
    }
    // Nothing of company 3 changed; a title moved to company 3 is refused too.
    EXPECT_EQ(scalar(admin_.get(), "SELECT valor FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 903"),
              "100");
    EXPECT_EQ(scalar(admin_.get(), "SELECT count(*) FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 903"),
              "1");
    EXPECT_NE(errorOf(user_.get(), "UPDATE korva_fin.titulo_pagar SET codigo_empresa = 3 "
                                   "WHERE sequencial_titulo_pagar = 901")
                  .find("Usuário sem permissão para a empresa 3!"),
              std::string::npos);
    // The owner's routines and the superuser pass.
    EXPECT_EQ(errorOf(admin_.get(), "UPDATE korva_fin.titulo_pagar SET valor = 2 WHERE sequencial_titulo_pagar = 903"),
              "(no error)");
}
