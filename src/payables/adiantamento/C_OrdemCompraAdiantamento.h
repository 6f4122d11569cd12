#pragma once

#include "C_DetailGrid5.h"

#include "ui_C_OrdemCompraAdiantamento.h"

// The layout of the advance editor on the record base: payment date, kind, amount, title
// species, account and paying company, the deduct box and the payee group with its bank account,
// and "&Imprimir" in the tool bar. Layout only: the handlers its design names belong to
// TF_OrdemCompraAdiantamento.
class TCF_OrdemCompraAdiantamento : public TF_DetailGrid5, public Ui::TCF_OrdemCompraAdiantamento
{
    Q_OBJECT

public:
    explicit TCF_OrdemCompraAdiantamento(QObject *owner);
};
