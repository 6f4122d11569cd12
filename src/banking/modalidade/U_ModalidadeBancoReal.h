#pragma once

#include "U_ModalidadePagina.h"

#include "ui_U_ModalidadeBancoReal.h"

// The "Banco Real" page of the payment-modality window: account credit, bank slip, taxes (with
// FGTS) and IPVA.
class TP_ModalidadeBancoReal : public TP_ModalidadePagina, public Ui::TCP_ModalidadeBancoReal
{
    Q_OBJECT

public:
    TP_ModalidadeBancoReal(QWidget *aba, IModalidade &janela);

public slots:
    // The page's own handlers, run by the window's rules for now.
    void dbFormaLancamentoRealChange(QObject *sender);
    void ckPagFGTSRealPropertiesChange(QObject *sender);
};
