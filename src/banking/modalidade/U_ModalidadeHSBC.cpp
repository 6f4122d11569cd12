#include "U_ModalidadeHSBC.h"

TP_ModalidadeHSBC::TP_ModalidadeHSBC(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
}

void TP_ModalidadeHSBC::DBComboBox2KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift)
{
    janela_.DBComboBox2KeyDown(sender, key, shift);
}

void TP_ModalidadeHSBC::DBComboBox2KeyPress(QObject *sender, QChar &key)
{
    janela_.DBComboBox2KeyPress(sender, key);
}

void TP_ModalidadeHSBC::DBComboBox2Change(QObject *sender)
{
    janela_.DBComboBox2Change(sender);
}

void TP_ModalidadeHSBC::DBEdit4Exit(QObject *sender)
{
    janela_.DBEdit4Exit(sender);
}

void TP_ModalidadeHSBC::DBEdit5Exit(QObject *sender)
{
    janela_.DBEdit5Exit(sender);
}

void TP_ModalidadeHSBC::AdrockDBRadioGroup6Exit(QObject *sender)
{
    janela_.AdrockDBRadioGroup6Exit(sender);
}

void TP_ModalidadeHSBC::SpeedButton11Click(QObject *sender)
{
    janela_.SpeedButton11Click(sender);
}
