// Amounts in words of the advance receipt.
#include "extenso.h"

#include <gtest/gtest.h>

// Runs amounts through the words routine and compares whole sentences: singular and plural, "de"
// after round millions, the comma after "um milhão" and zero, with the currency's own words passed
// in by the caller.
TEST(Extenso, AmountsReadInPortugueseWordsWithTheCurrencyWords)
{
    const struct
    {
        // 2.675 has no exact double and is stored slightly below it, yet sixty-eight cents are
        // expected, so simple truncation would fail.
        double valor;
        const char *esperado;
    } casos[] = {
        {0.01, "um centavo"},
        {1.00, "um real"},
        {21.50, "vinte e um reais e cinquenta centavos"},
        {1000000.00, "um milhão de reais"},
        {1234.56, "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        {0, "zero reais"},
        {100, "cem reais"},
        {101.01, "cento e um reais e um centavo"},
        {1500, "mil e quinhentos reais"},
        {2000000.10, "dois milhões de reais e dez centavos"},
        {1200300, "um milhão, duzentos mil e trezentos reais"},
        {15000, "quinze mil reais"},
        {2.675, "dois reais e sessenta e oito centavos"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Extenso(c.valor, MoedaReal()).toStdString(), c.esperado) << c.valor;
}

TEST(Extenso, CurrencyWordsComeFromTheCaller)
{
    const PalavrasMoeda dolar{QStringLiteral("dólar"), QStringLiteral("dólares"),
                              QStringLiteral("cent"), QStringLiteral("cents")};
    EXPECT_EQ(Extenso(1.01, dolar), QStringLiteral("um dólar e um cent"));
    // Takes whole cents, not units: 250 reads as two dollars and fifty cents.
    EXPECT_EQ(ExtensoCentavos(250, dolar), QStringLiteral("dois dólares e cinquenta cents"));
}
