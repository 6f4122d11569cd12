#pragma once

#include "U_ModalidadePagina.h"

#include "ui_U_ModalidadeBradescoCnab240.h"

// The "Bradesco CNAB 240" page of the payment-modality window: account credit, bank slip, taxes,
// IPVA, bills with a barcode and PIX.
class TP_ModalidadeBradescoCnab240 : public TP_ModalidadePagina, public Ui::TCP_ModalidadeBradescoCnab240
{
    Q_OBJECT

public:
    TP_ModalidadeBradescoCnab240(QWidget *aba, IModalidade &janela);

public slots:
    // The handlers of the page's own controls.
    void DBCBFormaLancamentoBradescoChange(QObject *sender);
    void cxDBRG_tipo_chave_pixPropertiesChange(QObject *sender);
    void DBM_chave_pixKeyPress(QObject *sender, QChar &key);
    void DBM_chave_pixExit(QObject *sender);
};
