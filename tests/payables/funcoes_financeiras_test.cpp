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
    // Late, the fine amount counts; the daily-interest percentage alone adds nothing (the window
    // turns it into the daily amount when it is typed).
    EXPECT_EQ(scalar("SELECT pkg_titulo_pagar.valor_atualizado(2, current_date + 40)"), "62.00");
}

// The updated value is the net value the title window computes, on what is open: NF18077-1 of
// the demo, 2 350,75 due on Saturday 12/12/2026 with a rebate of 50,00, a fine of 47,02 (2 %),
// 2,35 a day (0,1 %), a discount of 30,00 up to 09/12 and a slip fee of 2,90, worked by hand.
TEST_F(FuncoesFinanceirasTest, UpdatedValueIsTheNetValueOfWhatIsOpen)
{
    titulo(3, ", multa, juros_multa, mora_diaria, juros_mora, valor_juros, desconto, tipo_desconto, "
              "data_desconto, abatimento, taxa_boleto",
           ", 47.02, 2, 2.35, 0.1, 0, 30, 'V', DATE '2026-12-09', 50, 2.90");
    exec("UPDATE korva_fin.titulo_pagar SET valor = 2350.75, data_vencimento = DATE '2026-12-12', "
         "data_vencimento_original = DATE '2026-12-12' WHERE sequencial_titulo_pagar = 3");
    struct Caso
    {
        const char *dia;
        const char *valor;
    } casos[] = {
        {"2026-12-09", "2273.65"}, // 2 300,75 - 30,00 discount + 2,90
        {"2026-12-12", "2303.65"}, // due today: 2 300,75 + 2,90
        {"2026-12-14", "2303.65"}, // Monday after a Saturday due date: not late
        {"2026-12-15", "2357.72"}, // 2 300,75 + 47,02 + 3 x 2,35 + 2,90
        {"2026-12-18", "2364.77"}, // 2 300,75 + 47,02 + 6 x 2,35 + 2,90
    };
    for (const Caso &c : casos)
        EXPECT_EQ(scalar(std::string("SELECT pkg_titulo_pagar.valor_atualizado(3, TIMESTAMP '") + c.dia
                         + "')"),
                  c.valor)
            << c.dia;
    // 300,75 paid: 2 000,00 open, the same charges.
    exec("INSERT INTO korva_fin.pagamento_titulo VALUES (7, 3, NULL, NULL, DATE '2026-12-10', 300.75, 1)");
    EXPECT_EQ(scalar("SELECT pkg_titulo_pagar.valor_atualizado(3, TIMESTAMP '2026-12-18')"), "2064.02");
    // An invoice payment settles as much.
    exec("INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, "
         "codigo_tipo_baixa, valor_liquido) VALUES (7, 3, DATE '2026-12-11', 'DV', 1000)");
    EXPECT_EQ(scalar("SELECT pkg_titulo_pagar.valor_liquidado(3, TIMESTAMP '2026-12-18', 1)"), "1300.75");
    EXPECT_EQ(scalar("SELECT pkg_titulo_pagar.valor_aberto(3, TIMESTAMP '2026-12-18')"), "1000.00");
    EXPECT_EQ(scalar("SELECT pkg_titulo_pagar.valor_atualizado(3, TIMESTAMP '2026-12-18')"), "1064.02");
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
