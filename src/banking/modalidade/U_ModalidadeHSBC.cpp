#include "U_ModalidadeHSBC.h"

TP_ModalidadeHSBC::TP_ModalidadeHSBC(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
}

// The list takes no typing: a form of payment is chosen from it.
void TP_ModalidadeHSBC::DBComboBox2KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    key = 0;
}

void TP_ModalidadeHSBC::DBComboBox2KeyPress(QObject *, QChar &key)
{
    key = QChar();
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
    cadBancoClick(sender);
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeHSBC.cpp"
