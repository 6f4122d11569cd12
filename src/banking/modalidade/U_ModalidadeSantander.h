#pragma once

#include "U_ModalidadePagina.h"

#include "ui_U_ModalidadeSantander.h"

// The "Santander" page of the payment-modality window: account credit, bank slip, taxes, IPVA
// and bills with a barcode.
class TP_ModalidadeSantander : public TP_ModalidadePagina, public Ui::TCP_ModalidadeSantander
{
    Q_OBJECT

public:
    TP_ModalidadeSantander(QWidget *aba, IModalidade &janela);

public slots:
    // The handlers of the page's own controls.
    void dbFormaLancamentoSantanderChange(QObject *sender);

    // ---- the list of forms of payment
private:
    void restauraBancoFornecedorSantander();
};
