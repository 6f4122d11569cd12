#pragma once

#include "U_ModalidadePagina.h"

#include "ui_U_ModalidadeItau.h"

// The "Itaú" page of the payment-modality window: payer and drawer, account credit, bank slip,
// taxes, IPVA and PIX.
class TP_ModalidadeItau : public TP_ModalidadePagina, public Ui::TCP_ModalidadeItau
{
    Q_OBJECT

public:
    TP_ModalidadeItau(QWidget *aba, IModalidade &janela);

public slots:
    // The handlers of the page's own controls.
    void dbFormaLancamentoItauChange(QObject *sender);
    void cxTipoChavePropertiesChange(QObject *sender);
    void memoChaveKeyPress(QObject *sender, QChar &key);
    void memoChaveExit(QObject *sender);
};
