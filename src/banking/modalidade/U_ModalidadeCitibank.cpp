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
