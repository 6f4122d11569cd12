#pragma once

#include "C_Form5.h"

#include "platform/db/query.h"

#include "ui_U_OrdemCompraReprogramar.h"

// Moves one order to a new slaughter date and shipping date, both from today on, unless its
// slaughter has started or the rancher already accepted its futures negotiation.
class TF_OrdemCompraReprogramar : public TF_Single_Form5, public Ui::TF_OrdemCompraReprogramar
{
    Q_OBJECT

public:
    TF_OrdemCompraReprogramar(QObject *owner, double idOrdemCompraGado);

    double FIDOrdemCompraGado = 0;
    korva::Query Q_OrdemCompra;
    korva::Query Q_ExecutaAlteracao;

    // The checks before the move; the first that fails is shown and decides.
    bool ValidaReprogramacao();

protected slots:
    void btnReprogramarClick(QObject *sender);
};

extern TF_OrdemCompraReprogramar *F_OrdemCompraReprogramar;

// A date typed in a masked "dd/mm/yyyy" edit; invalid when the edit is empty or holds no date.
QDate DataDigitada(const QLineEdit *edit);
void MostraData(QLineEdit *edit, const QDate &data);
