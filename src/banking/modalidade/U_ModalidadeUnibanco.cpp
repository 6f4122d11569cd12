#include "U_ModalidadeUnibanco.h"

TP_ModalidadeUnibanco::TP_ModalidadeUnibanco(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
}

void TP_ModalidadeUnibanco::dbFormaLancamentoUnbChange(QObject *sender)
{
    janela_.dbFormaLancamentoUnbChange(sender);
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeUnibanco.cpp"
