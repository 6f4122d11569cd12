// PIX key entry on the Itaú, Bradesco CNAB 240, Sofisa and Banrisul pages: the key's maximum
// length follows its type, keystrokes are filtered (telephone keys get their "+55"), a key is
// checked and upper-cased when left; Banrisul ties its PIX area to the clearing chamber and to
// the key type "Dados Bancários".
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "modalidade/U_ModalidadeBanrisul.h"
#include "modalidade/U_ModalidadeBradescoCnab240.h"
#include "modalidade/U_ModalidadeItau.h"
#include "modalidade/U_ModalidadeSofisa.h"

#include "chave_pix.h"
#include "funcoes_controles.h"

#include "platform/db/field.h"
#include "platform/silent_abort.h"
#include "platform/db/param.h"
#include "platform/ui/commits_on_exit.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <QTextCursor>

void TF_Titulo_Pagar_Detalhe_Modalidade::tipoChaveMudou(korva::DBRadioGroup *tipo,
                                                        korva::DBMemo *chave, bool esvazia)
{
    chave->setMaxLength(korva::TamanhoMaximoChavePix(tipo->itemIndex()));
    if (esvazia)
        gravaModalidade("CHAVE_PIX", QVariant());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::saidaChave(korva::DBRadioGroup *tipo, korva::DBMemo *chave)
{
    const korva::ChecagemChavePix r = korva::VerificaChavePix(tipo->itemIndex(), chave->text());
    QString texto;
    switch (r.recusa) {
    case korva::ChavePixRecusa::Nenhuma:
        if (r.chave != chave->text())
            gravaModalidade("CHAVE_PIX", r.chave);
        return;
    case korva::ChavePixRecusa::EMailSemArroba:
        texto = tr("O padrão do Tipo Chave E-mail está incorreto");
        break;
    case korva::ChavePixRecusa::CpfCnpjTamanho:
        texto = tr("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!");
        break;
    case korva::ChavePixRecusa::Telefone:
        texto = tr("Chave Pix do tipo Telefone inválida!");
        break;
    case korva::ChavePixRecusa::EMail:
        texto = tr("Chave Pix do tipo E-mail inválida!");
        break;
    case korva::ChavePixRecusa::CpfCnpj:
        texto = tr("CPF/CNPJ da Chave Pix inválido!");
        break;
    case korva::ChavePixRecusa::Aleatoria:
        texto = tr("Chave Aleatória inválida!");
        break;
    }
    korva::dialogs().message(korva::MessageKind::Error, texto + QLatin1Char('\n') + tr("Favor verificar."));
    setActiveControlLater(chave);
    korva::abortSilently();
}

// A row shown with a stored key type, or one that takes the supplier's, limits its key as a
// click on the type does. Every page's key-type group stores "01" to "05" for items 0 to 4.
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaTamanhoChavePix(const korva::Field *mudou)
{
    if (mudou && mudou->fieldName().compare(QLatin1String("TIPO_CHAVE"), Qt::CaseInsensitive) != 0)
        return;
    korva::DataSet *m = DS_Titulo_Modalidade.dataSet();
    const korva::Field *tipo = m && m->isActive() ? m->findField(QStringLiteral("TIPO_CHAVE")) : nullptr;
    bool ok = false;
    const int codigo = tipo ? tipo->asString().trimmed().toInt(&ok) : 0;
    const int item = ok && codigo >= 1 && codigo <= 5 ? codigo - 1 : int(korva::ChavePixNenhuma);
    for (korva::DBMemo *chave : {paginaItau->memoChaveItau, paginaBradescoCnab240->memoChaveBradesco, paginaSofisa->edt_Sofisa_chave_pix, paginaBanrisul->edt_Banrisul_chave_pix})
        chave->setMaxLength(korva::TamanhoMaximoChavePix(item));
}

// ---- key type changed ----------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::cxTipoChavePropertiesChange(QObject *)
{
    if (!temLinha())
        return;
    tipoChaveMudou(paginaItau->rgTipoChaveItau, paginaItau->memoChaveItau, true);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRG_tipo_chave_pixPropertiesChange(QObject *)
{
    if (!temLinha())
        return;
    tipoChaveMudou(paginaBradescoCnab240->rgTipoChaveBradesco, paginaBradescoCnab240->memoChaveBradesco, false);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Sofisa_tipo_chave_pixPropertiesChange(QObject *)
{
    if (!temLinha())
        return;
    tipoChaveMudou(paginaSofisa->ckb_Sofisa_tipo_chave_pix, paginaSofisa->edt_Sofisa_chave_pix, false);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Barisul_tipo_chave_pixPropertiesChange(QObject *sender)
{
    if (!temLinha())
        return;
    tipoChaveMudou(paginaBanrisul->ckb_Banrisul_tipo_chave_pix, paginaBanrisul->edt_Banrisul_chave_pix, false);
    paginaBanrisul->ckb_Banrisul_tipo_chave_pixClick(sender);
}

// ---- key left ------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::memoChaveExit(QObject *)
{
    if (!temLinha())
        return;
    saidaChave(paginaItau->rgTipoChaveItau, paginaItau->memoChaveItau);
}

// Also run by the save and the supplier write-back: it checks the row's key, whatever page.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBM_chave_pixExit(QObject *)
{
    if (!temLinha())
        return;
    saidaChave(paginaBradescoCnab240->rgTipoChaveBradesco, paginaBradescoCnab240->memoChaveBradesco);
}

// The save of a PIX transfer and the supplier write-back check and upper-case the row's key as
// leaving the Bradesco CNAB 240 key does. A key still being typed (the focus in a key) is taken
// into the row first, so the text checked is the text that would be stored.
void TF_Titulo_Pagar_Detalhe_Modalidade::NormalizaChavePix()
{
    if (auto *digitando = dynamic_cast<korva::CommitsOnExit *>(activeControl()))
        digitando->commitOnExit();
    DBM_chave_pixExit(paginaBradescoCnab240->memoChaveBradesco);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::edt_Sofisa_chave_pixExit(QObject *)
{
    if (!temLinha())
        return;
    saidaChave(paginaSofisa->ckb_Sofisa_tipo_chave_pix, paginaSofisa->edt_Sofisa_chave_pix);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::edt_Banrisul_chave_pixExit(QObject *)
{
    if (!temLinha())
        return;
    saidaChave(paginaBanrisul->ckb_Banrisul_tipo_chave_pix, paginaBanrisul->edt_Banrisul_chave_pix);
}

// ---- Banrisul ------------------------------------------------------------------------------

// Also the Safra clearing group's click: it reads the Banrisul group, which a Safra row leaves
// without a choice, so there only the key fields are cleared.
void TF_Titulo_Pagar_Detalhe_Modalidade::rgpBanrisulCamaraCompensacaoClick(QObject *)
{
    if (!temLinha())
        return;
    const bool pix = paginaBanrisul->rgpBanrisulCamaraCompensacao->itemIndex() == 2;
    if (paginaBanrisul->rgpBanrisulCamaraCompensacao->isEnabled()) {
        paginaBanrisul->pnlBanrisulPix->setEnabled(pix);
        paginaBanrisul->ckb_Banrisul_tipo_chave_pix->setEnabled(pix);
        paginaBanrisul->ckb_Banrisul_tipo_conta_pix->setEnabled(pix);
        HabilitaEdicao(paginaBanrisul->edt_Banrisul_chave_pix, pix);
    }
    const bool transferenciaPix = valorModalidade("MODALIDADE_PAGAMENTO") == QLatin1String("45");
    if (!transferenciaPix && linhaAlterada())
        limpaModalidade({"CHAVE_PIX", "TIPO_CHAVE"});
    if (pix && !transferenciaPix) {
        korva::dialogs().message(korva::MessageKind::Information,
                                 tr("Atenção: Somente é permitido PIX para Forma de Lançamento = "
                                    "\"Transferências via PIX\""),
                                 korva::MessageButtons::Ok, tr(".:: Opção Não Disponível ::."));
        korva::abortSilently();
    }
}
