#include "U_ModalidadeSicoob.h"

TP_ModalidadeSicoob::TP_ModalidadeSicoob(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
}

void TP_ModalidadeSicoob::DBLkC_ModalidadeSicoobChange(QObject *)
{
    janela_.FormaLancamentoBancoEscolhida(dblcbSicoobFormaLancamento);
}

void TP_ModalidadeSicoob::DBEdit184Exit(QObject *sender)
{
    janela_.DBEdit184Exit(sender);
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeSicoob.cpp"
