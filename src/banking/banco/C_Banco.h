#pragma once

#include "C_EntryGrid5.h"

#include "ui_C_Banco.h"

// The layout of the bank register on the register base: the read-only grid of the banks. Layout
// only: the handlers its design names belong to TF_Banco.
class TCF_Banco : public TF_EntryGrid5, public Ui::TCF_Banco
{
    Q_OBJECT

public:
    explicit TCF_Banco(QObject *owner);
};
