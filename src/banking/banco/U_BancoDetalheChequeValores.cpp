/*
 * Turns one shared position dialog into six, one for each cheque item. Each constructor hands the
 * base an object name, a caption function and the names of the line and column fields; the
 * behaviour stays in the base. Since TF_BancoDetalheCheque creates them through a template, each
 * class must be constructible from the owner alone.
 */
#include "U_BancoDetalheChequeValores.h"

// The caption is passed as a function, so the base chooses when the translation is looked up, and
// tr() runs in the context of this class. The field names are plain strings that the compiler
// cannot check against the bank row.
TF_BancoDetalheChequeValores::TF_BancoDetalheChequeValores(QObject *owner)
    : TCF_BancoDetalheChequeValores(
          owner, QStringLiteral("F_BancoDetalheChequeValores"),
          [] { return TF_BancoDetalheChequeValores::tr("Informe os valores..."); },
          QStringLiteral("LINHA_VALOR"), QStringLiteral("COLUNA_VALOR"))
{
}

TF_BancoDetalheChequeExtenso1::TF_BancoDetalheChequeExtenso1(QObject *owner)
    : TCF_BancoDetalheChequeValores(
          owner, QStringLiteral("F_BancoDetalheChequeExtenso1"),
          [] { return TF_BancoDetalheChequeExtenso1::tr("Informe os Valores..."); },
          QStringLiteral("LINHA_EXTENSO1"), QStringLiteral("COLUNA_EXTENSO1"))
{
}

TF_BancoDetalheChequeExtenso2::TF_BancoDetalheChequeExtenso2(QObject *owner)
    : TCF_BancoDetalheChequeValores(
          owner, QStringLiteral("F_BancoDetalheChequeExtenso2"),
          [] { return TF_BancoDetalheChequeExtenso2::tr("Informe os Valores..."); },
          QStringLiteral("LINHA_EXTENSO2"), QStringLiteral("COLUNA_EXTENSO2"))
{
}

TF_BancoDetalheChequeNominal::TF_BancoDetalheChequeNominal(QObject *owner)
    : TCF_BancoDetalheChequeValores(
          owner, QStringLiteral("F_BancoDetalheChequeNominal"),
          [] { return TF_BancoDetalheChequeNominal::tr("Informe o Valor..."); },
          QStringLiteral("LINHA_NOMINAL"), QStringLiteral("COLUNA_NOMINAL"))
{
}

TF_BancoDetalheChequeData::TF_BancoDetalheChequeData(QObject *owner)
    : TCF_BancoDetalheChequeValores(
          owner, QStringLiteral("F_BancoDetalheChequeData"),
          [] { return TF_BancoDetalheChequeData::tr("Informe os Valores..."); },
          QStringLiteral("LINHA_DATA"), QStringLiteral("COLUNA_DATA"))
{
}

// The year has its own pair of fields, so it can be placed apart from the date.
TF_BancoDetalheChequeAno::TF_BancoDetalheChequeAno(QObject *owner)
    : TCF_BancoDetalheChequeValores(
          owner, QStringLiteral("F_BancoDetalheChequeAno"),
          [] { return TF_BancoDetalheChequeAno::tr("Informe os Valores..."); },
          QStringLiteral("LINHA_ANO"), QStringLiteral("COLUNA_ANO"))
{
}
