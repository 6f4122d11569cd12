#pragma once

#include "U_ModalidadePagina.h"

#include "ui_U_ModalidadeBancoBrasil.h"

// The "Banco do Brasil" page of the payment-modality window: account credit, bank slip and taxes
// (with FGTS).
class TP_ModalidadeBancoBrasil : public TP_ModalidadePagina, public Ui::TCP_ModalidadeBancoBrasil
{
    Q_OBJECT

public:
    TP_ModalidadeBancoBrasil(QWidget *aba, IModalidade &janela);

public slots:
    // The handlers of the page's own controls.
    void dbFormaLancamentoChange(QObject *sender);
    void cxDBCheckBox1PropertiesChange(QObject *sender);

    // ---- the list of forms of payment
public:
    // The form of payment of the list into the row with its defaults (also as the window opens).
    void AplicaFormaLancamentoBB();
};
