// The finance functions of the suite database and the table's own rules.
#include "payables_fixture.h"

using FuncoesFinanceirasTest = PayablesTest;

TEST_F(FuncoesFinanceirasTest, NoTitleGetsKeyOne)
{
    EXPECT_EQ(scalar("SELECT nextval('korva_fin.sq_titulo_pagar')"), "2");
}

TEST_F(FuncoesFinanceirasTest, RateIsTheLastGivenOnOrBeforeTheDate)
{
    exec("INSERT INTO korva_fin.indice_valor VALUES (2, DATE '2026-03-10', 5.1), "
         "(2, DATE '2026-03-12', 5.3)");
    struct Caso {
        const char *data;
        const char *taxa;
    } casos[] = {{"2019-12-31", ""}, {"2026-03-09", "4.8"}, {"2026-03-10", "5.1"},
                 {"2026-03-11", "5.1"}, {"2026-03-12", "5.3"}};
    for (const Caso &c : casos)
        EXPECT_EQ(scalar(std::string("SELECT korva_fin.valor_indice(2, TIMESTAMP '") + c.data
                         + " 15:00')"),
                  c.taxa)
            << c.data;
}

TEST_F(FuncoesFinanceirasTest, OpenPaidAndUpdatedValuesOfATitle)
{
    titulo(2, ", multa, juros_mora, abatimento", ", 2, 1, 10");
    exec("INSERT INTO korva_fin.pagamento_titulo VALUES "
         "(1, 2, NULL, NULL, current_date, 30, 1)");
    EXPECT_EQ(scalar("SELECT pkg_titulo_pagar.valor_pago(2)"), "30");
    EXPECT_EQ(scalar("SELECT pkg_titulo_pagar.valor_liquidado(2, current_date, 1)"), "30");
    EXPECT_EQ(scalar("SELECT pkg_titulo_pagar.valor_liquidado(2, current_date - 1, 1)"), "0");
    // 100 less the rebate of 10 and the 30 paid.
    EXPECT_EQ(scalar("SELECT pkg_titulo_pagar.valor_aberto(2, current_date)"), "60.00");
    EXPECT_EQ(scalar("SELECT pkg_titulo_pagar.valor_aberto(2)"), "60.00");
    EXPECT_EQ(scalar("SELECT pkg_titulo_pagar.valor_atualizado(2, current_date)"), "60.00");
    // Two days late: the fine of 2 and 1 % a day of the open 60.
    EXPECT_EQ(scalar("SELECT pkg_titulo_pagar.valor_atualizado(2, current_date + 12)"), "63.20");
}

TEST_F(FuncoesFinanceirasTest, TitleDescriptionNamesTheFavouredPartyFirst)
{
    titulo(2);
    EXPECT_EQ(scalar("SELECT korva_fin.descricao_titulo(2)"), "João Pecuarista");
    exec("UPDATE korva_fin.titulo_pagar SET codigo_favorecido = 501 WHERE sequencial_titulo_pagar = 2");
    EXPECT_EQ(scalar("SELECT korva_fin.descricao_titulo(2)"), "Fornecedor Inativo");
}

TEST_F(FuncoesFinanceirasTest, LeafAccountsHaveNoChildren)
{
    exec("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, "
         "descricao, codigo_conta_contabil_pai) VALUES (1, 1, 21, 'Passivo', NULL), "
         "(2, 1, 2101, 'Fornecedores', 1)");
    EXPECT_EQ(scalar("SELECT pkg_conta_contabil.possui_filhos(1)"), "1");
    EXPECT_EQ(scalar("SELECT pkg_conta_contabil.possui_filhos(2)"), "0");
}
