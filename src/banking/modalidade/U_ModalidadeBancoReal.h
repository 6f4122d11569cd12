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
    // The handlers of the page's own controls.
    void dbFormaLancamentoRealChange(QObject *sender);
    void ckPagFGTSRealPropertiesChange(QObject *sender);
};
