#pragma once

#include <QString>

#include <functional>

// The arithmetic of the carcass-weighing generator, in whole thousandths of a kilogram so that
// a drawn 80.0 never becomes 79.999... and rounds up to 81.
namespace pesagem {

// Pseudo-random whole numbers 0 .. n-1, as the generator draws them. The generator is seeded
// from the module's clock when the window opens; tests put a fixed sequence in its place.
class Sorteio
{
public:
    using Fonte = std::function<int(int n)>;
    static void semeia(quint64 semente);
    static int sorteia(int n);
    // Replaces the draws (an empty source restores the seeded generator).
    static void setFonte(Fonte fonte);
};

// A weight in thousandths of a kilogram.
using Milesimos = qint64;

// Half-kilogram rounding: no fraction keeps the value; above half a kilogram gives the next
// whole kilogram; anything else gives the whole part plus half a kilogram.
Milesimos ArredondaMeioQuilo(Milesimos valor);

// The two halves of one drawn animal, rounded, and their unrounded values.
struct Carcaca
{
    Milesimos peso1 = 0;
    Milesimos peso2 = 0;
    Milesimos calculado1 = 0;
    Milesimos calculado2 = 0;
    int randomico1 = 0;
    int randomico2 = 0;
    Milesimos total() const { return peso1 + peso2; }
};

// Draws one animal around the mean (in hundredths of a kilogram, as the mean is typed): half A
// from the mean minus 20 % in steps of 0.1 kg, half B up to 1 % above half A. With one head
// both halves weigh the mean, with no draw and no rounding.
Carcaca SorteiaCarcaca(qint64 mediaCentesimos, int quantidadeCabecas);

// "80.5", "81", "80.25": the shortest decimal text of a weight, for SQL and messages.
QString TextoPeso(Milesimos valor);

} // namespace pesagem
