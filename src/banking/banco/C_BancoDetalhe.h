#pragma once

#include "C_DetailGrid5.h"

#include "ui_C_BancoDetalhe.h"

// The layout of the bank's record window on the record base: the header, the slip-field tab with
// its side buttons and popup menu, the print-model tab. Layout only: the handlers its design
// names belong to TF_BancoDetalhe.
class TCF_BancoDetalhe : public TF_DetailGrid5, public Ui::TCF_BancoDetalhe
{
    Q_OBJECT

public:
    explicit TCF_BancoDetalhe(QObject *owner);
};
