#include "U_ModalidadeBradescoCnab240.h"

TP_ModalidadeBradescoCnab240::TP_ModalidadeBradescoCnab240(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
}

void TP_ModalidadeBradescoCnab240::DBCBFormaLancamentoBradescoChange(QObject *sender)
{
    janela_.DBCBFormaLancamentoBradescoChange(sender);
}

void TP_ModalidadeBradescoCnab240::cxDBRG_tipo_chave_pixPropertiesChange(QObject *)
{
    tipoChaveMudou(rgTipoChaveBradesco, memoChaveBradesco, false);
}

void TP_ModalidadeBradescoCnab240::DBM_chave_pixKeyPress(QObject *, QChar &key)
{
    teclaChavePix(rgTipoChaveBradesco, memoChaveBradesco, key);
}

// Also run by the window's save and supplier write-back: it checks the row's key, whatever page.
void TP_ModalidadeBradescoCnab240::DBM_chave_pixExit(QObject *)
{
    saidaChave(rgTipoChaveBradesco, memoChaveBradesco);
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeBradescoCnab240.cpp"
