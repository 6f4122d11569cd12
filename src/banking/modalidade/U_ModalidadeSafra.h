#pragma once

#include "U_ModalidadePaginaLista.h"

#include "ui_U_ModalidadeSafra.h"

// The "Safra" page of the payment-modality window: forms of payment read from the database;
// account, transfer, taxes, bills and PIX.
class TP_ModalidadeSafra : public TP_ModalidadePaginaLista, public Ui::TCP_ModalidadeSafra
{
    Q_OBJECT

public:
    TP_ModalidadeSafra(QWidget *aba, IModalidade &janela);

public slots:
    // The handlers of the page's own controls.
    void cmbSafraModalidadeChange(QObject *sender);
    void rgpBanrisulCamaraCompensacaoClick(QObject *sender);

    // ---- the sheet of the row's code and the clearing of a new row
public:
    void ConfiguraModalidade() override;
    void LimpaCamposModalidade() override;
};
