#pragma once

#include "C_DetailGrid5.h"

#include "ui_C_BancoConfigBoleto.h"

// The layout of the slip-field row editor on the record base. Layout only: the handlers its
// design names belong to TF_BancoConfigBoleto.
class TCF_BancoConfigBoleto : public TF_DetailGrid5, public Ui::TCF_BancoConfigBoleto
{
    Q_OBJECT

public:
    explicit TCF_BancoConfigBoleto(QObject *owner);
};
