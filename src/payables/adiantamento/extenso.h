#pragma once

#include <QString>

#include <QtGlobal>

// The currency words of an amount in words, singular and plural of the unit and of its
// hundredth ("real", "reais", "centavo", "centavos").
struct PalavrasMoeda
{
    QString unidade;
    QString unidades;
    QString centavo;
    QString centavos;
};

// The currency of the receipts: real and centavo.
PalavrasMoeda MoedaReal();

// An amount in Portuguese words, in lower case: 21.50 reads "vinte e um reais e cinquenta
// centavos", 1000000 "um milhão de reais", 0.01 "um centavo", 0 "zero reais". The amount is
// rounded to cents half away from zero on its shortest decimal form (2.675 is 2,68); the sign
// is ignored. Amounts up to 999 trillion.
QString Extenso(double valor, const PalavrasMoeda &moeda);
// The same for a whole number of cents.
QString ExtensoCentavos(qint64 centavos, const PalavrasMoeda &moeda);
