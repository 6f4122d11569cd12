#include "U_ModalidadeSofisa.h"

TP_ModalidadeSofisa::TP_ModalidadeSofisa(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
}

void TP_ModalidadeSofisa::cmbSofisaModalidadeChange(QObject *)
{
    janela_.FormaLancamentoBancoEscolhida(dblcbSofisaFormaLancamento);
}

void TP_ModalidadeSofisa::ckb_Sofisa_tipo_chave_pixPropertiesChange(QObject *)
{
    tipoChaveMudou(ckb_Sofisa_tipo_chave_pix, edt_Sofisa_chave_pix, false);
}

void TP_ModalidadeSofisa::edt_Sofisa_chave_pixKeyPress(QObject *, QChar &key)
{
    teclaChavePix(ckb_Sofisa_tipo_chave_pix, edt_Sofisa_chave_pix, key);
}

void TP_ModalidadeSofisa::edt_Sofisa_chave_pixExit(QObject *)
{
    saidaChave(ckb_Sofisa_tipo_chave_pix, edt_Sofisa_chave_pix);
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeSofisa.cpp"
