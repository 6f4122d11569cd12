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
