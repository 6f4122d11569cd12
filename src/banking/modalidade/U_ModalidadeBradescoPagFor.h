#pragma once

#include "U_ModalidadePagina.h"

#include "ui_U_ModalidadeBradescoPagFor.h"

// The "Bradesco PagFor" page of the payment-modality window: the payee's account, DOC, third-
// party sheets, order cheque and DDA.
class TP_ModalidadeBradescoPagFor : public TP_ModalidadePagina, public Ui::TCP_ModalidadeBradescoPagFor
{
    Q_OBJECT

public:
    TP_ModalidadeBradescoPagFor(QWidget *aba, IModalidade &janela);

public slots:
    // The handlers of the page's own controls.
    void DBComboBox1KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void DBComboBox1KeyPress(QObject *sender, QChar &key);
    void DBComboBox1Change(QObject *sender);
    void AdrockRadioGroup2Click(QObject *sender);
    void AdrockRadioGroup2Exit(QObject *sender);
    void AdrockRadioGroup3Exit(QObject *sender);
    void AdrockDBDateTimeEdit4Exit(QObject *sender);
    void rg_Linha_BarraClick(QObject *sender);
    void SpeedButton1Click(QObject *sender);
    void SpeedButton5Click(QObject *sender);
    void cxDBRadioGroup10Exit(QObject *sender);

public:
    // The sheet (and caption) of the form of payment `codigo`.
    void mostraFolhaDoCodigo(const QString &codigo);
    // The page as the window opens (every code but 30): its sheet, what the code enables and
    // shows.
    void configuraPagFor();
};
