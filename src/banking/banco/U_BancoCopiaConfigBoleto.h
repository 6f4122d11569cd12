#pragma once

#include "C_BancoCopiaConfigBoleto.h"

#include "platform/db/query.h"

// "Copiar Configuração do Boleto de um Banco para Outro": copies the slip-field rows of the bank
// open in the detail window (the origin, shown in L_BancoOrigem) of the ticked types to the bank
// typed as destination, replacing the destination's rows of those types. The questions come
// first; the delete and the copy are one unit: a failure leaves the destination as it was. The
// dialog stays open for another copy. Made for one click of the detail window's "Cópia".
class TF_BancoCopiaConfigBoleto : public TCF_BancoCopiaConfigBoleto
{
    Q_OBJECT

public:
    explicit TF_BancoCopiaConfigBoleto(QObject *owner);

    // The origin's rows of one type, or of both with the type selector 99.
    korva::Query Q_Config;

public slots:
    void FormShow(QObject *sender);
    void b_bancoClick(QObject *sender);
    void NumEdit1Exit(QObject *sender);
    void NumEdit1KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void B_OkClick(QObject *sender);
    void B_CancelClick(QObject *sender);

private:
    // Rows of the bank of the type selector (0, 1, or 99 for both).
    static qint64 contaLinhas(const QVariant &banco, int tipo);
    // Stops the copy with an error box, the focus on the destination.
    [[noreturn]] void recusa(const QString &mensagem);
};

extern TF_BancoCopiaConfigBoleto *F_BancoCopiaConfigBoleto;
