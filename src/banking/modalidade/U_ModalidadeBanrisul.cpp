#include "U_ModalidadeBanrisul.h"

TP_ModalidadeBanrisul::TP_ModalidadeBanrisul(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
}

void TP_ModalidadeBanrisul::cmbBanrisulModalidadeChange(QObject *sender)
{
    janela_.cmbBanrisulModalidadeChange(sender);
}

void TP_ModalidadeBanrisul::ckb_Barisul_tipo_chave_pixPropertiesChange(QObject *sender)
{
    janela_.ckb_Barisul_tipo_chave_pixPropertiesChange(sender);
}

void TP_ModalidadeBanrisul::edt_Banrisul_chave_pixKeyPress(QObject *sender, QChar &key)
{
    janela_.edt_Banrisul_chave_pixKeyPress(sender, key);
}

void TP_ModalidadeBanrisul::edt_Banrisul_chave_pixExit(QObject *sender)
{
    janela_.edt_Banrisul_chave_pixExit(sender);
}
