#pragma once

#include "U_ModalidadePagina.h"

#include "ui_U_ModalidadeUnibanco.h"

// The "Unibanco" page of the payment-modality window: account credit, bank slip and taxes (GPS
// codes).
class TP_ModalidadeUnibanco : public TP_ModalidadePagina, public Ui::TCP_ModalidadeUnibanco
{
    Q_OBJECT

public:
    TP_ModalidadeUnibanco(QWidget *aba, IModalidade &janela);

public slots:
    // The handlers of the page's own controls.
    void dbFormaLancamentoUnbChange(QObject *sender);
};
