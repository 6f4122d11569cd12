#include "U_ModalidadeBancoReal.h"

TP_ModalidadeBancoReal::TP_ModalidadeBancoReal(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
}

void TP_ModalidadeBancoReal::dbFormaLancamentoRealChange(QObject *sender)
{
    janela_.dbFormaLancamentoRealChange(sender);
}

void TP_ModalidadeBancoReal::ckPagFGTSRealPropertiesChange(QObject *sender)
{
    janela_.ckPagFGTSRealPropertiesChange(sender);
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeBancoReal.cpp"
