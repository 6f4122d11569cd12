#include "U_ModalidadeBradescoPagFor.h"

TP_ModalidadeBradescoPagFor::TP_ModalidadeBradescoPagFor(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
}

// The list takes no typing: a form of payment is chosen from it.
void TP_ModalidadeBradescoPagFor::DBComboBox1KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    key = 0;
}

void TP_ModalidadeBradescoPagFor::DBComboBox1KeyPress(QObject *, QChar &key)
{
    key = QChar();
}

void TP_ModalidadeBradescoPagFor::DBComboBox1Change(QObject *sender)
{
    janela_.DBComboBox1Change(sender);
}

void TP_ModalidadeBradescoPagFor::AdrockRadioGroup2Click(QObject *sender)
{
    janela_.AdrockRadioGroup2Click(sender);
}

void TP_ModalidadeBradescoPagFor::AdrockRadioGroup2Exit(QObject *sender)
{
    janela_.AdrockRadioGroup2Exit(sender);
}

void TP_ModalidadeBradescoPagFor::AdrockRadioGroup3Exit(QObject *sender)
{
    janela_.AdrockRadioGroup3Exit(sender);
}

void TP_ModalidadeBradescoPagFor::AdrockDBDateTimeEdit4Exit(QObject *sender)
{
    janela_.AdrockDBDateTimeEdit4Exit(sender);
}

void TP_ModalidadeBradescoPagFor::rg_Linha_BarraClick(QObject *sender)
{
    janela_.rg_Linha_BarraClick(sender);
}

void TP_ModalidadeBradescoPagFor::SpeedButton1Click(QObject *sender)
{
    janela_.SpeedButton1Click(sender);
}

void TP_ModalidadeBradescoPagFor::SpeedButton5Click(QObject *sender)
{
    janela_.SpeedButton5Click(sender);
}

void TP_ModalidadeBradescoPagFor::cxDBRadioGroup10Exit(QObject *sender)
{
    janela_.cxDBRadioGroup10Exit(sender);
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeBradescoPagFor.cpp"
