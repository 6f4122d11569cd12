#pragma once

#include "C_Form5.h"

#include "ui_C_BancoDetalheCheque.h"

// The layout of the cheque mock-up on the single window base. Layout only: the handlers its
// design names belong to TF_BancoDetalheCheque.
class TCF_BancoDetalheCheque : public TF_Single_Form5, public Ui::TCF_BancoDetalheCheque
{
    Q_OBJECT

public:
    explicit TCF_BancoDetalheCheque(QObject *owner);
};
