#include "U_ModalidadeSafra.h"

TP_ModalidadeSafra::TP_ModalidadeSafra(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
}

void TP_ModalidadeSafra::cmbSafraModalidadeChange(QObject *)
{
    janela_.FormaLancamentoBancoEscolhida(dblcbSafraFormaLancamento);
}

// The group's design names the Banrisul chamber's handler: the row's PIX chamber is Banrisul's
// ("009"), which the Safra codes ("01" to "03") are not, so here only the key fields go.
void TP_ModalidadeSafra::rgpBanrisulCamaraCompensacaoClick(QObject *)
{
    if (!janela_.temLinha())
        return;
    camaraCompensacaoEscolhida(janela_.valorModalidade("CODIGO_COMPENSACAO") == QLatin1String("009"));
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeSafra.cpp"
