#include "U_ModalidadeBradescoPagFor.h"

#include "U_Banco.h"

#include "platform/ui/form.h"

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

// The input kind: its label names it, the slip-field grid follows.
void TP_ModalidadeBradescoPagFor::rg_Linha_BarraClick(QObject *)
{
    if (rg_Linha_Barra->itemIndex() >= 0)
        lb_Linha_Barra->setText(rg_Linha_Barra->items().value(rg_Linha_Barra->itemIndex()));
    if (!janela_.temLinha())
        return;
    // With a payee bank its exit rebuilds the grid (after the bank's name and barcode type, by
    // the type edit's exit); without one the grid is rebuilt here.
    if (!janela_.campoModalidade("CODIGO_BANCO_FORNECEDOR")->isNull())
        janela_.saidaCampoPesquisa(edBanco);
    else
        janela_.MontaGridCamposBoleto();
}

// Clears the barcode.
void TP_ModalidadeBradescoPagFor::SpeedButton1Click(QObject *)
{
    ed_Codigo_Barra->clear();
    foca(ed_Codigo_Barra);
}

void TP_ModalidadeBradescoPagFor::SpeedButton5Click(QObject *sender)
{
    cadBancoClick(sender);
}

void TP_ModalidadeBradescoPagFor::cxDBRadioGroup10Exit(QObject *sender)
{
    janela_.cxDBRadioGroup10Exit(sender);
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeBradescoPagFor.cpp"
