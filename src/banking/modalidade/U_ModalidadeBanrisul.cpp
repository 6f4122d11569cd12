#include "U_ModalidadeBanrisul.h"

#include "chave_pix.h"
#include "funcoes_controles.h"

TP_ModalidadeBanrisul::TP_ModalidadeBanrisul(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
}

void TP_ModalidadeBanrisul::cmbBanrisulModalidadeChange(QObject *)
{
    janela_.FormaLancamentoBancoEscolhida(dblcbBanrisulFormaLancamento);
}

void TP_ModalidadeBanrisul::ckb_Barisul_tipo_chave_pixPropertiesChange(QObject *sender)
{
    if (tipoChaveMudou(ckb_Banrisul_tipo_chave_pix, edt_Banrisul_chave_pix, false))
        ckb_Banrisul_tipo_chave_pixClick(sender);
}

void TP_ModalidadeBanrisul::edt_Banrisul_chave_pixKeyPress(QObject *, QChar &key)
{
    teclaChavePix(ckb_Banrisul_tipo_chave_pix, edt_Banrisul_chave_pix, key);
}

void TP_ModalidadeBanrisul::edt_Banrisul_chave_pixExit(QObject *)
{
    saidaChave(ckb_Banrisul_tipo_chave_pix, edt_Banrisul_chave_pix);
}

// A PIX payment by bank data takes the payee's account; a payment by key does not.
void TP_ModalidadeBanrisul::ckb_Banrisul_tipo_chave_pixClick(QObject *)
{
    const int tipo = ckb_Banrisul_tipo_chave_pix->itemIndex();
    const bool contaEditavel = !ckb_Banrisul_tipo_chave_pix->isEnabled()
                               || tipo == korva::ChavePixDadosBancarios
                               || tipo == korva::ChavePixNenhuma;
    for (QWidget *c : {static_cast<QWidget *>(edtBanrisulBancoFornecedorTT),
                       static_cast<QWidget *>(edtBanrisulAgencia),
                       static_cast<QWidget *>(edtBanrisulDigitoAgencia),
                       static_cast<QWidget *>(edtBanrisulConta),
                       static_cast<QWidget *>(edtBanrisulDigitoConta)})
        HabilitaEdicao(c, contaEditavel);
    psqBancoBanrisul->setEnabled(contaEditavel);
}

// The PIX chamber opens the page's PIX area.
void TP_ModalidadeBanrisul::rgpBanrisulCamaraCompensacaoClick(QObject *)
{
    if (!janela_.temLinha())
        return;
    const bool pix = rgpBanrisulCamaraCompensacao->itemIndex() == 2;
    if (rgpBanrisulCamaraCompensacao->isEnabled()) {
        pnlBanrisulPix->setEnabled(pix);
        ckb_Banrisul_tipo_chave_pix->setEnabled(pix);
        ckb_Banrisul_tipo_conta_pix->setEnabled(pix);
        HabilitaEdicao(edt_Banrisul_chave_pix, pix);
    }
    camaraCompensacaoEscolhida(pix);
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeBanrisul.cpp"
