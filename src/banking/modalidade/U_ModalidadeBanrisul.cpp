#include "U_ModalidadeBanrisul.h"

TP_ModalidadeBanrisul::TP_ModalidadeBanrisul(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
}

void TP_ModalidadeBanrisul::cmbBanrisulModalidadeChange(QObject *)
{
    janela_.FormaLancamentoBancoEscolhida(dblcbBanrisulFormaLancamento);
}

void TP_ModalidadeBanrisul::ckb_Barisul_tipo_chave_pixPropertiesChange(QObject *sender)
{
    janela_.ckb_Barisul_tipo_chave_pixPropertiesChange(sender);
}

void TP_ModalidadeBanrisul::edt_Banrisul_chave_pixKeyPress(QObject *, QChar &key)
{
    teclaChavePix(ckb_Banrisul_tipo_chave_pix, edt_Banrisul_chave_pix, key);
}

void TP_ModalidadeBanrisul::edt_Banrisul_chave_pixExit(QObject *sender)
{
    janela_.edt_Banrisul_chave_pixExit(sender);
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeBanrisul.cpp"
