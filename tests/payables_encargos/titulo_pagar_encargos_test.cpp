// The net value of a payable title on a given day, as a table of the row's values.
#include "titulo_pagar_encargos.h"

#include <gtest/gtest.h>

namespace {

// Default due date of the table. Because it falls on a Saturday, the cases can test payment on
// Monday the 11th as well as later days; another weekday here would make most of the expected
// amounts wrong.
const QDate sabado(2024, 3, 9); // Saturday 09/03/2024

// VALOR 1000 with a fine of 20 and 1 a day, due on `vencimento`.
EncargosTitulo titulo(const QDate &vencimento = sabado)
{
    // Round figures keep a late total readable: 1000 plus the fine of 20 plus 1 for each day, so
    // 1023 means the fine and three days.
    EncargosTitulo t;
    t.valor = 1000;
    t.multa = 20;
    t.moraDiaria = 1;
    t.dataVencimentoOriginal = vencimento;
    return t;
}

TEST(ValorComEncargos, FollowsFinesInterestDiscountsRebateAndFee)
{
    struct Caso
    {
        const char *nome;
        EncargosTitulo titulo;
        QDate hoje;
        double esperado;
    };
    // Takes the title by value, so a case changes its own copy and the shared defaults stay as
    // they are for the next case.
    const auto com = [](EncargosTitulo t, auto altera) {
        altera(t);
        return t;
    };
    const QDate cedo(2024, 3, 4); // five days before the Saturday
    // A title due on a weekend costs nothing extra on the Monday right after. Once that Monday is
    // missed, the days count from the original date: Saturday to Tuesday is three days, not one. A
    // Friday title gets no such grace, nor does a later Monday.
    const Caso casos[] = {
        {"due Saturday, the Monday right after: on time", titulo(), QDate(2024, 3, 11), 1000},
        {"due Saturday, Tuesday: fine and three days", titulo(), QDate(2024, 3, 12), 1023},
        {"due Sunday, Tuesday: fine and two days", titulo(QDate(2024, 3, 10)),
         QDate(2024, 3, 12), 1022},
        {"due Sunday, the Monday right after: on time", titulo(QDate(2024, 3, 10)),
         QDate(2024, 3, 11), 1000},
        {"due today", titulo(QDate(2024, 3, 12)), QDate(2024, 3, 12), 1000},
        {"due Saturday, the Sunday a week on: eight days", titulo(), QDate(2024, 3, 17), 1028},
        {"due Saturday, the next Monday but one: nine days, no shift", titulo(),
         QDate(2024, 3, 18), 1029},
        {"due Saturday, the Tuesday a week on", titulo(), QDate(2024, 3, 19), 1030},
        {"due on a Friday, Monday: three days", titulo(QDate(2024, 3, 8)), QDate(2024, 3, 11),
         1023},
        {"rebate 100 and 10 % up to the discount date: % of VALOR",
         com(titulo(QDate(2024, 3, 20)),
             [](EncargosTitulo &t) {
                 // The percentage is taken on the full 1000, not on the 900 left after the rebate:
                 // 1000 - 100 - 100 = 800, where the other way would give 810. The discount date
                 // itself still earns the discount.
                 t.abatimento = 100;
                 t.desconto = 10;
                 t.tipoDesconto = "%";
                 t.dataDesconto = QDate(2024, 3, 15);
             }),
         QDate(2024, 3, 15), 800},
        {"rebate 100 and 10 %, the day after the discount date",
         com(titulo(QDate(2024, 3, 20)),
             [](EncargosTitulo &t) {
                 // One day later the 10 % is lost but the rebate remains, because it does not
                 // depend on the discount date: 1000 - 100 = 900.
                 t.abatimento = 100;
                 t.desconto = 10;
                 t.tipoDesconto = "%";
                 t.dataDesconto = QDate(2024, 3, 15);
             }),
         QDate(2024, 3, 16), 900},
        {"rebate 100, 50 $ and 2 a day five days early: only the single discount",
         com(titulo(),
             [](EncargosTitulo &t) {
                 // With a rebate and a single discount together, the daily discount is left out:
                 // 1000 - 100 - 50 = 850. Counting five days at 2 as well would give 840.
                 t.abatimento = 100;
                 t.desconto = 50;
                 t.tipoDesconto = "$";
                 t.dataDesconto = sabado;
                 t.descontoDiario = 2;
             }),
         cedo, 850},
        {"50 $ and 2 a day five days early without rebate: both",
         com(titulo(),
             [](EncargosTitulo &t) {
                 // Without the rebate both discounts add up: 1000 - 50 - 5 * 2 = 940.
                 t.desconto = 50;
                 t.tipoDesconto = "$";
                 t.dataDesconto = sabado;
                 t.descontoDiario = 2;
             }),
         cedo, 940},
        {"rebate 100 and a daily discount alone",
         com(titulo(),
             [](EncargosTitulo &t) {
                 // The rebate alone does not switch the daily discount off: 1000 - 100 - 5 * 2 =
                 // 890.
                 t.abatimento = 100;
                 t.descontoDiario = 2;
             }),
         cedo, 890},
        {"fixed interest 15 before the due date",
         com(titulo(), [](EncargosTitulo &t) { t.valorJuros = 15; }), cedo, 1015},
        {"slip fee added last, late",
         com(titulo(), [](EncargosTitulo &t) { t.taxaBoleto = 3.5; }), QDate(2024, 3, 12),
         1026.5},
        {"settled: nothing to pay",
         com(titulo(),
             [](EncargosTitulo &t) {
                 // Being settled outweighs the fee: the same day and fee give 1026.5 on the open
                 // title above and 0 here.
                 t.baixado = true;
                 t.taxaBoleto = 3.5;
             }),
         QDate(2024, 3, 12), 0},
        {"no original due date: no fine, no daily interest, no daily discount",
         com(titulo(QDate()), [](EncargosTitulo &t) { t.descontoDiario = 2; }),
         QDate(2024, 3, 12), 1000},
        {"sub-cent amounts kept as computed",
         com(titulo(QDate(2024, 3, 20)),
             [](EncargosTitulo &t) {
                 // 1.1 % of 1000.1 is 11.0011, which leaves 989.0989. Rounding to cents would give
                 // 989.10 and fail.
                 t.valor = 1000.1;
                 t.desconto = 1.1;
                 t.tipoDesconto = "%";
                 t.dataDesconto = QDate(2024, 3, 20);
             }),
         cedo, 989.0989},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(CalculaValorComEncargos(c.titulo, c.hoje), c.esperado) << c.nome;
}

TEST(ValorComEncargos, PercentagesOfTheValueAreExact)
{
    // EXPECT_EQ compares doubles without tolerance, so the result has to be the very double the
    // decimal literal gives. The percentage comes first and the value second.
    EXPECT_EQ(PercentualDoValor(1.1, 1000.1), 11.0011);
    EXPECT_EQ(PercentualDoValor(2, 1234.56), 24.6912);
    EXPECT_EQ(PercentualDoValor(0.033, 1000), 0.33);
    EXPECT_EQ(PercentualDoValor(0, 1000), 0);
}

} // namespace
