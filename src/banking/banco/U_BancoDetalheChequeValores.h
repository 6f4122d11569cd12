#pragma once

#include "C_BancoDetalheChequeValores.h"

// The line and column dialogs of the six items of the cheque mock-up.

// Line and column of the amount in figures (LINHA_VALOR, COLUNA_VALOR).
class TF_BancoDetalheChequeValores : public TCF_BancoDetalheChequeValores
{
    Q_OBJECT

public:
    explicit TF_BancoDetalheChequeValores(QObject *owner);
};

// Line and column of the first line of the amount in words (LINHA_EXTENSO1, COLUNA_EXTENSO1).
class TF_BancoDetalheChequeExtenso1 : public TCF_BancoDetalheChequeValores
{
    Q_OBJECT

public:
    explicit TF_BancoDetalheChequeExtenso1(QObject *owner);
};

// Line and column of the second line of the amount in words (LINHA_EXTENSO2, COLUNA_EXTENSO2).
class TF_BancoDetalheChequeExtenso2 : public TCF_BancoDetalheChequeValores
{
    Q_OBJECT

public:
    explicit TF_BancoDetalheChequeExtenso2(QObject *owner);
};

// Line and column of the payee's name (LINHA_NOMINAL, COLUNA_NOMINAL).
class TF_BancoDetalheChequeNominal : public TCF_BancoDetalheChequeValores
{
    Q_OBJECT

public:
    explicit TF_BancoDetalheChequeNominal(QObject *owner);
};

// Line and column of the place and date (LINHA_DATA, COLUNA_DATA).
class TF_BancoDetalheChequeData : public TCF_BancoDetalheChequeValores
{
    Q_OBJECT

public:
    explicit TF_BancoDetalheChequeData(QObject *owner);
};

// Line and column of the year (LINHA_ANO, COLUNA_ANO).
class TF_BancoDetalheChequeAno : public TCF_BancoDetalheChequeValores
{
    Q_OBJECT

public:
    explicit TF_BancoDetalheChequeAno(QObject *owner);
};
