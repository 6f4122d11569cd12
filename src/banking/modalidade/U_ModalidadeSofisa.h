#pragma once

#include "U_ModalidadePaginaLista.h"

#include "ui_U_ModalidadeSofisa.h"

// The "Sofisa" page of the payment-modality window: forms of payment read from the database;
// account, transfer, taxes, bills and PIX.
class TP_ModalidadeSofisa : public TP_ModalidadePaginaLista, public Ui::TCP_ModalidadeSofisa
{
    Q_OBJECT

public:
    TP_ModalidadeSofisa(QWidget *aba, IModalidade &janela);

public slots:
    // The handlers of the page's own controls.
    void cmbSofisaModalidadeChange(QObject *sender);
    void ckb_Sofisa_tipo_chave_pixPropertiesChange(QObject *sender);
    void edt_Sofisa_chave_pixKeyPress(QObject *sender, QChar &key);
    void edt_Sofisa_chave_pixExit(QObject *sender);

    // ---- the sheet of the row's code and the clearing of a new row
public:
    void ConfiguraModalidade() override;
    void LimpaCamposModalidade() override;
};
