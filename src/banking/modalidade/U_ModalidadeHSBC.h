#pragma once

#include "U_ModalidadePagina.h"

#include "ui_U_ModalidadeHSBC.h"

// The "HSBC" page of the payment-modality window: account credit and slip sheets, the payee's
// person and number.
class TP_ModalidadeHSBC : public TP_ModalidadePagina, public Ui::TCP_ModalidadeHSBC
{
    Q_OBJECT

public:
    TP_ModalidadeHSBC(QWidget *aba, IModalidade &janela);

public slots:
    // The handlers of the page's own controls.
    void DBComboBox2KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void DBComboBox2KeyPress(QObject *sender, QChar &key);
    void DBComboBox2Change(QObject *sender);
    void DBEdit4Exit(QObject *sender);
    void DBEdit5Exit(QObject *sender);
    void AdrockDBRadioGroup6Exit(QObject *sender);
    void SpeedButton11Click(QObject *sender);

public:
    // The page as the window opens: the sheet of the row's code, which account fields are
    // editable.
    void configuraHSBC();

    // ---- the list of forms of payment
private:
    void bancoPadraoHSBC(QWidget *editBanco);
};
