/*
 * Draws carcass weights around a typed mean, in whole thousandths of a kilogram. SorteiaCarcaca
 * takes its random steps from Sorteio::sorteia, which asks the replacement source when one is set
 * and the seeded generator otherwise. Both are static and shared, so semeia and setFonte affect
 * later draws wherever they are made.
 */
#include "pesagem_calculo.h"

#include <random>

namespace pesagem {

namespace {

std::mt19937_64 &gerador()
{
    static std::mt19937_64 g{0};
    return g;
}

Sorteio::Fonte &fonte()
{
    static Sorteio::Fonte f;
    return f;
}

} // namespace

void Sorteio::semeia(quint64 semente)
{
    gerador().seed(semente);
}

int Sorteio::sorteia(int n)
{
    if (n <= 0)
        return 0;
    if (fonte())
        return fonte()(n);
    return int(std::uniform_int_distribution<int>(0, n - 1)(gerador()));
}

void Sorteio::setFonte(Fonte f)
{
    fonte() = std::move(f);
}

Milesimos ArredondaMeioQuilo(Milesimos valor)
{
    const Milesimos inteiro = valor / 1000 * 1000;
    const Milesimos fracao = valor - inteiro;
    if (fracao == 0)
        return valor;
    // Exactly half stays as it is: 80.500 gives 80.500, while 80.010 gives 80.500 and 80.510 gives
    // 81.000.
    if (fracao > 500)
        return inteiro + 1000;
    return inteiro + 500;
}

Carcaca SorteiaCarcaca(qint64 mediaCentesimos, int quantidadeCabecas)
{
    Carcaca c;
    const Milesimos media = mediaCentesimos * 10;
    if (quantidadeCabecas == 1) {
        c.peso1 = c.peso2 = c.calculado1 = c.calculado2 = media;
        return c;
    }
    // ValorPercentual = mean x 20 / 100; in thousandths the band stays exact.
    const Milesimos percentual = media * 20 / 100;
    const Milesimos minimo = media - percentual;
    const Milesimos maximo = media + percentual;
    // For a mean of 80.00 kg, minimo is 64000, maximo 96000 and n 288, so half A falls between
    // 64.0 and 92.7 kg.
    const int n = int(3 * maximo / 1000);
    c.randomico1 = Sorteio::sorteia(n);
    c.calculado1 = minimo + Milesimos(c.randomico1) * 100;
    c.peso1 = ArredondaMeioQuilo(c.calculado1);
    const int m = int(c.calculado1 / 1000);
    c.randomico2 = Sorteio::sorteia(m);
    // With half A at 80.0 kg, m is 80 and half B gains 0.00 to 0.79 kg.
    c.calculado2 = c.calculado1 + Milesimos(c.randomico2) * 10;
    c.peso2 = ArredondaMeioQuilo(c.calculado2);
    return c;
}

QString TextoPeso(Milesimos valor)
{
    const bool negativo = valor < 0;
    const Milesimos v = negativo ? -valor : valor;
    QString texto = QString::number(v / 1000);
    Milesimos fracao = v % 1000;
    if (fracao != 0) {
        QString casas = QStringLiteral("%1").arg(fracao, 3, 10, QLatin1Char('0'));
        while (casas.endsWith(QLatin1Char('0')))
            casas.chop(1);
        texto += QLatin1Char('.') + casas;
    }
    return negativo ? QLatin1Char('-') + texto : texto;
}

} // namespace pesagem
