#include "U_ModalidadeBancoBrasil.h"

TP_ModalidadeBancoBrasil::TP_ModalidadeBancoBrasil(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
}

void TP_ModalidadeBancoBrasil::dbFormaLancamentoChange(QObject *sender)
{
    janela_.dbFormaLancamentoChange(sender);
}

void TP_ModalidadeBancoBrasil::cxDBCheckBox1PropertiesChange(QObject *sender)
{
    janela_.cxDBCheckBox1PropertiesChange(sender);
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeBancoBrasil.cpp"
