#include "U_ModalidadeCitibank.h"

TP_ModalidadeCitibank::TP_ModalidadeCitibank(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
}

void TP_ModalidadeCitibank::dbFormaLancamentoCtbChange(QObject *sender)
{
    janela_.dbFormaLancamentoCtbChange(sender);
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeCitibank.cpp"
