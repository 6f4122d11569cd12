/*
 * Chooses and fills the Safra page's sheet from the row's payment code, in two families: account
 * codes (CC, DOC, TED, CHQ) and slip codes (CAB, COB). The window runs ConfiguraModalidade first
 * and LimpaCamposModalidade after it, and the clearing relies on that order by leaving alone what
 * the set-up has just written. Other codes leave the sheets hidden and clear no group.
 */
#include "U_ModalidadeSafra.h"

#include "funcoes_controles.h"

#include "platform/db/field.h"
#include "platform/ui/data/db_radio_group.h"

#include <QLabel>
#include <QTabWidget>

// 422 is the bank limpaLeituraBoleto compares with the row's before it clears the labels.
// setupDesign has to come first, since it creates the widgets the two label pointers are taken
// from.
TP_ModalidadeSafra::TP_ModalidadeSafra(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePaginaLista(aba, janela, 422)
{
    setupDesign(*this);
    rotuloBancoLeitura_ = LblBancoFornSafra;
    rotuloTipoLeitura_ = LblTipoCodigoBarraSafra;
}

void TP_ModalidadeSafra::cmbSafraModalidadeChange(QObject *)
{
    janela_.FormaLancamentoBancoEscolhida(dblcbSafraFormaLancamento);
}

// ---- the sheet of the row's code and the clearing of a new row -------------------------------

void TP_ModalidadeSafra::ConfiguraModalidade()
{
    if (!janela_.temLinha())
        return;
    // Everything is hidden first so that the sheet of a previously chosen code does not remain
    // beside the new one.
    escondeFolhas(pgcSafraTipoDocumentos);
    pnlSafraFavorecido->setVisible(true);
    // On a new row the house of the former code goes before the branches below; a cheque, which
    // writes none, thus ends without one.
    if (janela_.linhaNova())
        janela_.limpaModalidade({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
    const QString codigo = janela_.valorModalidade("MODALIDADE_PAGAMENTO");
    if (umDe(codigo, {"CC", "DOC", "TED", "CHQ"})) {
        mostraFolha(pgcSafraTipoDocumentos, tabSafraContaCorrente);
        const bool cheque = codigo == QLatin1String("CHQ");
        rgpSafraCamaraCompensacao->setVisible(!cheque);
        const int aba = pgcSafraTipoDocumentos->indexOf(tabSafraContaCorrente);
        if (!cheque) {
            pgcSafraTipoDocumentos->setTabText(aba, tr("DOC / TED / Crédito em Conta"));
            // The house is derived from the code: DOC gives "01", TED "02" and CC "03". The group
            // is then disabled, because a different choice would contradict the code.
            janela_.gravaModalidade("CODIGO_COMPENSACAO",
                                    codigo == QLatin1String("DOC")   ? QStringLiteral("01")
                                    : codigo == QLatin1String("TED") ? QStringLiteral("02")
                                                                     : QStringLiteral("03"));
            rgpSafraCamaraCompensacao->setEnabled(false);
        } else {
            pgcSafraTipoDocumentos->setTabText(aba, tr("Cheque Administrativo"));
        }
        // The casts give the braced list a single element type, which the loop needs when the
        // controls are of different classes.
        for (QWidget *c : {static_cast<QWidget *>(edtSafraAgencia),
                           static_cast<QWidget *>(edtSafraBancoFornecedorTT),
                           static_cast<QWidget *>(edtSafraDigitoAgencia),
                           static_cast<QWidget *>(edtSafraConta),
                           static_cast<QWidget *>(edtSafraDigitoConta)})
            HabilitaEdicao(c, true);
        psqBancoSafra->setEnabled(true);
        if (janela_.campoModalidade("CODIGO_BANCO_FORNECEDOR")->asFloat() > 0)
            janela_.PesquisaNomeBancoFornecedor();
        // Account codes overwrite both columns at every set-up, whereas the slip branch below
        // writes its defaults only where the radio group shows no choice.
        janela_.gravaModalidade("TIPO_DOCUMENTO", QStringLiteral("OUT"));
        janela_.gravaModalidade("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
    } else if (umDe(codigo, {"CAB", "COB"})) {
        pgcSafraTipoDocumentos->setTabText(pgcSafraTipoDocumentos->indexOf(tabSafraTT),
                                           tr("Liquidação de cobrança"));
        // The grid is built here, during the set-up, which is why the slip branch of
        // LimpaCamposModalidade does not close it.
        mostraFolhaBoleto(pgcSafraTipoDocumentos, tabSafraTT);
        if (rgSafraTipoDocumentoTT->itemIndex() < 0)
            janela_.gravaModalidade("TIPO_DOCUMENTO", QStringLiteral("OUT"));
        if (rgSafraCodigoOcorrenciaTT->itemIndex() < 0)
            janela_.gravaModalidade("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
    }
}

void TP_ModalidadeSafra::LimpaCamposModalidade()
{
    if (!janela_.temLinha())
        return;
    if (!iniciaLimpeza())
        return;
    // These defaults survive because the groups cleared below contain neither column.
    janela_.gravaModalidade("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
    janela_.gravaModalidade("TIPO_DOCUMENTO", QStringLiteral("OUT"));
    const QString codigo = janela_.valorModalidade("MODALIDADE_PAGAMENTO");
    if (umDe(codigo, {"CC", "DOC", "TED", "CHQ"})) {
        // CODIGO_COMPENSACAO is deliberately absent from this clearing: the set-up has already
        // stored the code's house, for instance "02" for TED, and clearing it here would lose it.
        limpaGrupos({Grupo::DadosBoleto, Grupo::DadosFGTS, Grupo::DadosTributo,
                     Grupo::CodigoPagamento});
        janela_.limpaModalidade({"VALOR_DOCUMENTO", "FINALIDADE_DOC"});
        edtSafraCodBarraTT->clear();
        janela_.fechaGradeBoleto();
        janela_.guardaModalidadeAnterior(codigo);
    } else if (umDe(codigo, {"CAB", "COB"})) {
        // Named one by one instead of through Grupo::AtributosConta, which would also wipe the
        // INDICATIVO_FORMA_PAGAMENTO "01" written above.
        janela_.limpaModalidade({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED"});
        limpaGrupos({Grupo::DadosFGTS, Grupo::DadosTributo, Grupo::CodigoPagamento,
                     Grupo::DadosBoleto});
        janela_.limpaModalidade({"FINALIDADE_DOC"});
        limpaLeituraBoleto();
        janela_.guardaModalidadeAnterior(codigo);
    }
}

// The group's design names the Banrisul chamber's handler: the row's PIX chamber is Banrisul's
// ("009"), which the Safra codes ("01" to "03") are not, so here only the key fields go.
void TP_ModalidadeSafra::rgpBanrisulCamaraCompensacaoClick(QObject *)
{
    if (!janela_.temLinha())
        return;
    // The argument comes from the row's stored house, not from the index clicked.
    camaraCompensacaoEscolhida(janela_.valorModalidade("CODIGO_COMPENSACAO") == QLatin1String("009"));
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeSafra.cpp"
