#pragma once

#include "platform/serial/serial_settings.h"
#include "platform/ui/form.h"

#include "ui_U_Titulo_Pagar_Detalhe_Modalidade_Porta.h"

// "Leitor CodBar": the serial port of the barcode reader (name, speed, data bits, stop bits,
// parity, flow control), for the payment-modality window's "&Leitor" button. It edits
// Configuracao, given by the opener; "&Ok" keeps what was chosen, "&Cancela" leaves it as it was.
// Nothing is stored: the settings serve the window that opened it.
class TF_LeitorCodBarPorta : public korva::Form, public Ui::TF_LeitorCodBarPorta
{
    Q_OBJECT

public:
    explicit TF_LeitorCodBarPorta(QObject *owner);

    korva::SerialSettings Configuracao;

public slots:
    void FormShow(QObject *sender);
    void B_OkClick(QObject *sender);
    void B_CancelaClick(QObject *sender);
};

extern TF_LeitorCodBarPorta *F_LeitorCodBarPorta;
