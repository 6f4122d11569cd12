#pragma once

#include "platform/ui/form.h"

#include "ui_U_OrdemCompraJustificativaPreco.h"

// The justification of a negotiation above the price table, asked when an order with such an
// item is closed. Both buttons only close it; the caller reads the memo either way.
class TF_OrdemCompraJustificativaPreco : public korva::Form, public Ui::TF_OrdemCompraJustificativaPreco
{
    Q_OBJECT

public:
    explicit TF_OrdemCompraJustificativaPreco(QObject *owner);

protected slots:
    void B_SairClick(QObject *sender);
    void bCancelarClick(QObject *sender);
};

extern TF_OrdemCompraJustificativaPreco *F_OrdemCompraJustificativaPreco;
