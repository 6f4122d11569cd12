#pragma once

#include "U_ModalidadePaginaLista.h"

#include "ui_U_ModalidadeSicoob.h"

// The "Sicoob" page of the payment-modality window: forms of payment read from the database;
// account, transfer, taxes, bills and PIX.
class TP_ModalidadeSicoob : public TP_ModalidadePaginaLista, public Ui::TCP_ModalidadeSicoob
{
    Q_OBJECT

public:
    TP_ModalidadeSicoob(QWidget *aba, IModalidade &janela);

public slots:
    // The handlers of the page's own controls.
    void DBLkC_ModalidadeSicoobChange(QObject *sender);
    void DBEdit184Exit(QObject *sender);

    // ---- the sheet of the row's code and the clearing of a new row
public:
    void ConfiguraModalidade() override;
    void LimpaCamposModalidade() override;
};
