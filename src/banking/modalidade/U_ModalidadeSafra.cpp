#include "U_ModalidadeSafra.h"

TP_ModalidadeSafra::TP_ModalidadeSafra(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
}

void TP_ModalidadeSafra::cmbSafraModalidadeChange(QObject *)
{
    janela_.FormaLancamentoBancoEscolhida(dblcbSafraFormaLancamento);
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeSafra.cpp"
