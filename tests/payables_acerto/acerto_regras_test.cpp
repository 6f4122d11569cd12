// The rules of a payment-form line without a window: the rounding of its value and the default
// account of a payment form.
#include "acerto_regras.h"

#include <gtest/gtest.h>

TEST(AcertoRegras, RedondaRoundsCentsTiesToEven)
{
    struct Caso {
        double valor;
        double esperado;
    };
    const Caso casos[] = {
        {Acerto::ValorDoPercentual(100.50, 25), 25.12}, // 25.125: 2512 cents is even
        {Acerto::ValorDoPercentual(100.50, 75), 75.38}, // 75.375: 7538 cents is even
        {0.125, 0.12},
        {0.135, 0.14},
        {10.004, 10.00},
        {10.006, 10.01},
        {-0.125, -0.12},
        {-0.135, -0.14},
        {1234567.895, 1234567.90},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(Acerto::Redonda(2, c.valor), c.esperado);
    }
}

TEST(AcertoRegras, RedondaDividesByAFixedHundred)
{
    // Three decimals make thousandths, still divided by 100: the literal rule of the system.
    EXPECT_EQ(Acerto::Redonda(3, 1.2345), 12.34);
    EXPECT_EQ(Acerto::Redonda(0, 250.5), 2.50);
}

TEST(AcertoRegras, DefaultAccountOfAPaymentForm)
{
    const QVariant transferencia(3003), prazo(3002), vista(3001);
    struct Caso {
        const char *nome;
        bool transferenciaCompra;
        QVariant dias;
        QVariant esperado;
    };
    const Caso casos[] = {
        {"10 days is cash", false, 10, vista},
        {"11 days is term", false, 11, prazo},
        {"0 days is cash", false, 0, vista},
        {"no days (no such form) is cash", false, QVariant(), vista},
        {"a transfer purchase takes the transfer account", true, 30, transferencia},
        {"also for a cash form", true, 0, transferencia},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Acerto::EmpenhoPadrao(c.transferenciaCompra, transferencia, c.dias, prazo, vista),
                  c.esperado);
    }
}
