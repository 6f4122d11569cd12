#pragma once

#include "U_ModalidadePagina.h"

#include "ui_U_ModalidadeCitibank.h"

// The "Citibank" page of the payment-modality window: account credit (with the branch), bank
// slip and taxes.
class TP_ModalidadeCitibank : public TP_ModalidadePagina, public Ui::TCP_ModalidadeCitibank
{
    Q_OBJECT

public:
    TP_ModalidadeCitibank(QWidget *aba, IModalidade &janela);

public slots:
    // The handlers of the page's own controls.
    void dbFormaLancamentoCtbChange(QObject *sender);
};
