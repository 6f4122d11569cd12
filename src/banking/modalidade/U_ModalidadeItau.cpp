#include "U_ModalidadeItau.h"

TP_ModalidadeItau::TP_ModalidadeItau(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
}

void TP_ModalidadeItau::dbFormaLancamentoItauChange(QObject *sender)
{
    janela_.dbFormaLancamentoItauChange(sender);
}

void TP_ModalidadeItau::cxTipoChavePropertiesChange(QObject *)
{
    tipoChaveMudou(rgTipoChaveItau, memoChaveItau, true);
}

void TP_ModalidadeItau::memoChaveKeyPress(QObject *, QChar &key)
{
    teclaChavePix(rgTipoChaveItau, memoChaveItau, key);
}

void TP_ModalidadeItau::memoChaveExit(QObject *)
{
    saidaChave(rgTipoChaveItau, memoChaveItau);
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeItau.cpp"
