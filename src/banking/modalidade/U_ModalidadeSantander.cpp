#include "U_ModalidadeSantander.h"

TP_ModalidadeSantander::TP_ModalidadeSantander(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
}

void TP_ModalidadeSantander::dbFormaLancamentoSantanderChange(QObject *sender)
{
    janela_.dbFormaLancamentoSantanderChange(sender);
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeSantander.cpp"
