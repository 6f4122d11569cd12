#pragma once

#include "U_ModalidadePaginaLista.h"

#include "ui_U_ModalidadeBanrisul.h"

// The "Banrisul" page of the payment-modality window: forms of payment read from the database;
// account (with PIX), transfer, taxes and bills.
class TP_ModalidadeBanrisul : public TP_ModalidadePaginaLista, public Ui::TCP_ModalidadeBanrisul
{
    Q_OBJECT

public:
    TP_ModalidadeBanrisul(QWidget *aba, IModalidade &janela);

public slots:
    // The handlers of the page's own controls.
    void cmbBanrisulModalidadeChange(QObject *sender);
    void ckb_Barisul_tipo_chave_pixPropertiesChange(QObject *sender);
    void edt_Banrisul_chave_pixKeyPress(QObject *sender, QChar &key);
    void edt_Banrisul_chave_pixExit(QObject *sender);
    void rgpBanrisulCamaraCompensacaoClick(QObject *sender);

    // ---- the sheet of the row's code and the clearing of a new row
public:
    void ConfiguraModalidade() override;
    void LimpaCamposModalidade() override;

    // The payee's account is editable unless a PIX payment goes by key (also run by the
    // page's set-up and clearing).
    void ckb_Banrisul_tipo_chave_pixClick(QObject *sender);
};
