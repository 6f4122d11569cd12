// The bank pages whose forms of payment come from the database (Banrisul, Safra, Sofisa,
// Sicoob): their four lists, the list handlers, and per page a set-up routine (the sheet of the
// code, what is enabled and filled) and a clearing routine (on a new row, the code's defaults
// and the emptying of what the code does not use). The field set-up runs both, set-up first.
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "modalidade/U_ModalidadeBanrisul.h"
#include "modalidade/U_ModalidadeSafra.h"
#include "modalidade/U_ModalidadeSicoob.h"
#include "modalidade/U_ModalidadeSofisa.h"

#include "funcoes_controles.h"

#include "platform/db/field.h"
#include "platform/db/param.h"
#include "platform/db/query.h"

#include <QLabel>
#include <QTabWidget>

namespace {

// Field names emptied as a unit by the clearing routines. GRUPO takes the length from the array,
// so a name added here is emptied wherever the group is listed, with no count to update.
const char *const dadosBoleto[] = {"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BLOCO1",
                                   "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                                   "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
                                   "DATA_PAGAMENTO_BOLETO"};
const char *const dadosFGTS[] = {"ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL",
                                 "DIGITO_LACRE_CONECT_SOCIAL"};
const char *const dadosTributo[] = {"CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO",
                                    "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE",
                                    "EXERCICIO", "VALOR_OUTRAS_ENTIDADES"};
// Kept apart from dadosTributo because its lifetime differs: limpaTributoNovo empties this group
// for tax codes other than 16 and leaves dadosTributo alone.
const char *const codigoPagamento[] = {"CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
                                       "ID_PARAMETRO_PAGAMENTO_INSS"};
// CODIGO_COMPENSACAO and INDICATIVO_FORMA_PAGAMENTO belong to this group, so clearing it also
// undoes any default written to them earlier. The account branches therefore do not use it, and
// the slip branch of Safra names its fields one by one.
const char *const atributosConta[] = {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED",
                                      "INDICATIVO_FORMA_PAGAMENTO"};

// The comparison is exact text, case and leading zero included: "1" does not match "01". An empty
// code matches nothing, so it falls through the branches of a set-up routine and leaves the page
// with no sheet.
bool umDe(const QString &codigo, std::initializer_list<const char *> codigos)
{
    for (const char *c : codigos)
        if (codigo == QLatin1String(c))
            return true;
    return false;
}

// Hides the tab widget as well as its tabs, so a code that no branch recognises shows nothing
// instead of the sheet of the previous code. It has to run before mostraFolha, which undoes it for
// a single sheet.
void escondeFolhas(QTabWidget *folhas)
{
    folhas->setVisible(false);
    for (int i = 0; i < folhas->count(); ++i)
        folhas->setTabVisible(i, false);
}

// Expects escondeFolhas to have run: it shows one tab and hides none, so without that call the
// sheet of an earlier code would stay visible beside the new one.
void mostraFolha(QTabWidget *folhas, QWidget *folha)
{
    folhas->setVisible(true);
    folhas->setTabVisible(folhas->indexOf(folha), true);
    folhas->setCurrentWidget(folha);
}

// The tax sheet's year caption and length, and its reference and payment-code controls (asked
// only with code 16).
void configuraTributo(const QString &codigo, QLabel *rotuloExercicio, QLineEdit *exercicio,
                      std::initializer_list<QWidget *> referenciaECodigo)
{
    // Code 16 or 18 asks for a full date of 8 characters, as in 31122024; any other code gets
    // month and year in 6, as in 122024. Sofisa also sends 19 to 27 here, and they take the
    // 6-character form.
    const bool diaMesAno = umDe(codigo, {"16", "18"});
    rotuloExercicio->setText(diaMesAno ? TF_Titulo_Pagar_Detalhe_Modalidade::tr("Exercício (DDMMAAAA)")
                                       : TF_Titulo_Pagar_Detalhe_Modalidade::tr("Exercício (MMAAAA)"));
    // Caption and length come from the same flag and must change together, or the field would
    // refuse the format its caption asks for.
    exercicio->setMaxLength(diaMesAno ? 8 : 6);
    for (QWidget *c : referenciaECodigo)
        c->setVisible(codigo == QLatin1String("16"));
}

} // namespace

// ---- lists --------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreListasModalidadeBanco()
{
    if (!temLinha())
        return;
    // The bank comes from the current row, so the lists have to be reopened when the row's bank
    // changes.
    const QVariant banco = campoModalidade("CODIGO_BANCO_MODALIDADE")->value();
    // Each query is closed before its parameter changes, so that open() runs it again for the new
    // bank instead of keeping the rows of the previous one. The four share the parameter name
    // codigo_banco; a query added to this list must have it too.
    for (korva::Query *q : {&Q_ModalidadePagFor, &Q_FinalidadeDocPagto, &Q_CompTipoServicoPagto,
                            &Q_FinalidadeTedPagto}) {
        q->close();
        q->paramByName(QStringLiteral("codigo_banco")).setValue(banco);
        q->open();
    }
}

// Carries a choice in the list to the row and then to the page: the description is written first,
// and the lay-out then follows from the row. The flag mudandoListaBanco_ is a member, so while one
// choice is being handled a change reported by another page's list is ignored as well.
void TF_Titulo_Pagar_Detalhe_Modalidade::modalidadeBancoMudou(korva::DBLookupComboBox *lista)
{
    // The field set-up writes the row, which shows the list again: one lay-out per choice.
    if (mudandoListaBanco_ || !escolhaNaLista(lista))
        return;
    mudandoListaBanco_ = true;
    // The flag has to be lowered on failure too. If an exception from the write or the lay-out
    // left it raised, later choices would return at the first test and the page would stop
    // following the list. The exception still reaches the caller.
    try {
        // An index of -1 means that no entry is selected: the stored description is then left
        // alone, but the page is still laid out from the row's code.
        if (lista->currentIndex() >= 0)
            gravaModalidade("DESCRICAO_MODALIDADE", lista->currentText());
        ConfiguraCamposModalidade();
    } catch (...) {
        mudandoListaBanco_ = false;
        throw;
    }
    mudandoListaBanco_ = false;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormaLancamentoBancoEscolhida(korva::DBLookupComboBox *lista)
{
    if (!temLinha())
        return;
    modalidadeBancoMudou(lista);
}

// ---- set-up -------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraModalidadeBanrisul()
{
    if (!temLinha())
        return;
    // Starts from a neutral page, with no sheet and the payee panel visible. The tax branch hides
    // that panel, so it has to be shown again here when the user moves on to another code.
    escondeFolhas(paginaBanrisul->pgcBanrisulTipoDocumentos);
    paginaBanrisul->PnlBanrisulFavorecido->setVisible(true);
    // Must come before the branches, which write the clearing code for the payment codes that fix
    // it. A stored row keeps its values at this point.
    if (linhaNova())
        limpaModalidade({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
    const QString codigo = valorModalidade("MODALIDADE_PAGAMENTO");
    // The PIX controls are switched off for the whole account family and switched on again further
    // down for 45, so leaving 45 for another account code turns them off.
    if (umDe(codigo, {"01", "03", "05", "10", "41", "43", "45"})) {
        mostraFolha(paginaBanrisul->pgcBanrisulTipoDocumentos, paginaBanrisul->tabBanrisulContaCorrente);
        paginaBanrisul->rgpBanrisulCamaraCompensacao->setEnabled(true);
        paginaBanrisul->pnlBanrisulPix->setEnabled(false);
        paginaBanrisul->ckb_Banrisul_tipo_chave_pix->setEnabled(false);
        paginaBanrisul->ckb_Banrisul_tipo_conta_pix->setEnabled(false);
        HabilitaEdicao(paginaBanrisul->edt_Banrisul_chave_pix, false);
        for (QWidget *c : {static_cast<QWidget *>(paginaBanrisul->edtBanrisulBancoFornecedorTT),
                           static_cast<QWidget *>(paginaBanrisul->edtBanrisulAgencia),
                           static_cast<QWidget *>(paginaBanrisul->edtBanrisulDigitoAgencia),
                           static_cast<QWidget *>(paginaBanrisul->edtBanrisulConta),
                           static_cast<QWidget *>(paginaBanrisul->edtBanrisulDigitoConta)})
            HabilitaEdicao(c, true);
        paginaBanrisul->psqBancoBanrisul->setEnabled(true);
        // A bank of zero or none has no name to look up, so the search is skipped.
        if (campoModalidade("CODIGO_BANCO_FORNECEDOR")->asFloat() > 0)
            PesquisaNomeBancoFornecedor();
        // Codes with a fixed clearing code lock the group so that the user cannot contradict it;
        // 01 and 10 leave it open here.
        if (umDe(codigo, {"03", "05", "41", "43", "45"}))
            paginaBanrisul->rgpBanrisulCamaraCompensacao->setEnabled(false);
        // 03 and 05 give 700, 41 and 43 give 018, and 45 gives 009 just below. These writes do not
        // depend on the row being new, so a stored row is brought into line as well.
        if (umDe(codigo, {"03", "05"}))
            gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("700"));
        else if (umDe(codigo, {"41", "43"}))
            gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("018"));
        // Has to follow the general switch-off above, which would otherwise undo it. The clearing
        // group stays locked, since 45 is also in the list that disables it.
        if (codigo == QLatin1String("45")) {
            paginaBanrisul->pnlBanrisulPix->setEnabled(true);
            paginaBanrisul->ckb_Banrisul_tipo_chave_pix->setEnabled(true);
            paginaBanrisul->ckb_Banrisul_tipo_conta_pix->setEnabled(true);
            HabilitaEdicao(paginaBanrisul->edt_Banrisul_chave_pix, true);
            gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("009"));
        }
        // The click handler is called directly because no click happens when a row is laid out. It
        // comes after the code's own enabling, so that it works on the final state of the
        // controls.
        paginaBanrisul->ckb_Banrisul_tipo_chave_pixClick(paginaBanrisul->ckb_Banrisul_tipo_chave_pix);
    } else if (umDe(codigo, {"20", "30", "31"})) {
        mostraFolha(paginaBanrisul->pgcBanrisulTipoDocumentos, paginaBanrisul->tabBanrisulTT);
        MontaGridCamposBoleto();
        // The test here is for text that is not blank, not for a number above zero as in the
        // account branch: a bank stored as "0" is looked up here and skipped there.
        if (!campoModalidade("CODIGO_BANCO_FORNECEDOR")->asString().trimmed().isEmpty())
            PesquisaNomeBancoFornecedor();
    } else if (codigo == QLatin1String("11")) {
        mostraFolha(paginaBanrisul->pgcBanrisulTipoDocumentos, paginaBanrisul->tabBanrisulContasTributosComCodigoBarras);
        // Option 0 gives "B"; anything else gives "L", including -1 when no option is selected.
        ProtegeCamposCodBarra(paginaBanrisul->RdGTipoLayoutTributosBanrisul->itemIndex() == 0 ? QStringLiteral("B")
                                                                              : QStringLiteral("L"));
    } else if (umDe(codigo, {"16", "17", "18"})) {
        mostraFolha(paginaBanrisul->pgcBanrisulTipoDocumentos, paginaBanrisul->tabBanrisulTributo);
        paginaBanrisul->PnlBanrisulFavorecido->setVisible(false);
        // Code 16 shows the reference and payment-code controls with an 8-character period, 17
        // hides them with 6, and 18 hides them with 8.
        configuraTributo(codigo, paginaBanrisul->LblExercicioBanrisul, paginaBanrisul->edtExercicioBanrisul,
                         {paginaBanrisul->lblBanrisulTributoNumeroReferencia, paginaBanrisul->edtBanrisulTributoNumeroReferencia,
                          paginaBanrisul->lblBanrisulTributoCodPagamento, paginaBanrisul->edtBanrisulTributoCodPagamento,
                          paginaBanrisul->btnBanrisulTributoCodPagamento, paginaBanrisul->ettBanrisulTributoCodPagamento});
    }
}

// Lays out the Sofisa page from the row's payment code. Unlike Banrisul, it has a separate PIX
// sheet for 45 and 47, and it writes a fixed clearing code only while the row is being edited;
// limpaContaNova writes it for new rows.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraModalidadeSofisa()
{
    if (!temLinha())
        return;
    escondeFolhas(paginaSofisa->pgcSofisaTipoDocumentos);
    paginaSofisa->pnlSofisaFavorecido->setVisible(true);
    const QString codigo = valorModalidade("MODALIDADE_PAGAMENTO");
    // toInt gives 0 for text that is not a number, so such codes fall outside the tax range tested
    // further down.
    const int numero = codigo.toInt();
    if (umDe(codigo, {"01", "03", "04", "05", "41", "43", "44", "50", "70"})) {
        mostraFolha(paginaSofisa->pgcSofisaTipoDocumentos, paginaSofisa->tabSofisaContaCorrente);
        paginaSofisa->rgpSofisaCamaraCompensacao->setEnabled(true);
        if (campoModalidade("CODIGO_BANCO_FORNECEDOR")->asFloat() > 0)
            PesquisaNomeBancoFornecedor();
        // 03 gives 700, while 41, 43 and 44 give 018, with the group locked. The other account
        // codes of this branch have no fixed value: the field is emptied and the group stays open
        // for a choice.
        if (umDe(codigo, {"03", "41", "43", "44"})) {
            paginaSofisa->rgpSofisaCamaraCompensacao->setEnabled(false);
            // Asking for the Edit state keeps a mere display of the row from writing to it.
            if (MainTable->state() == korva::DataSetState::Edit)
                gravaModalidade("CODIGO_COMPENSACAO", codigo == QLatin1String("03")
                                                          ? QStringLiteral("700")
                                                          : QStringLiteral("018"));
        } else {
            limpaModalidade({"CODIGO_COMPENSACAO"});
        }
    } else if (umDe(codigo, {"30", "31"})) {
        mostraFolha(paginaSofisa->pgcSofisaTipoDocumentos, paginaSofisa->tabSofisaTT);
        MontaGridCamposBoleto();
        if (!campoModalidade("CODIGO_BANCO_FORNECEDOR")->asString().trimmed().isEmpty())
            PesquisaNomeBancoFornecedor();
    } else if (codigo == QLatin1String("11")) {
        mostraFolha(paginaSofisa->pgcSofisaTipoDocumentos, paginaSofisa->tabSofisaContasTributosComCodigoBarras);
        ProtegeCamposCodBarra(paginaSofisa->RdGTipoLayoutTributosSofisa->itemIndex() == 0 ? QStringLiteral("B")
                                                                            : QStringLiteral("L"));
    } else if (codigo.size() == 2 && numero >= 16 && numero <= 27) {
        // Reached by two-character codes from 16 to 27. The length test matters because "016" also
        // converts to 16 but is not one of the codes.
        mostraFolha(paginaSofisa->pgcSofisaTipoDocumentos, paginaSofisa->tabSofisaTributo);
        paginaSofisa->pnlSofisaFavorecido->setVisible(false);
        configuraTributo(codigo, paginaSofisa->LblExercicioSofisa, paginaSofisa->edtExercicioSofisa,
                         {paginaSofisa->lblSofisaTributoNumeroReferencia, paginaSofisa->edtSofisaTributoNumeroReferencia,
                          paginaSofisa->lblSofisaTributoCodPagamento, paginaSofisa->edtSofisaTributoCodPagamento,
                          paginaSofisa->btnSofisaTributoCodPagamento, paginaSofisa->ettSofisaTributoCodPagamento});
    } else if (umDe(codigo, {"45", "47"})) {
        mostraFolha(paginaSofisa->pgcSofisaTipoDocumentos, paginaSofisa->tabSofisaPIX);
        // The two codes use opposite inputs: 45 opens the key type and the key and closes the QR
        // code, 47 does the reverse. One flag drives all three controls, so the two ways of paying
        // are not open together.
        const bool transferencia = codigo == QLatin1String("45");
        paginaSofisa->ckb_Sofisa_tipo_chave_pix->setEnabled(transferencia);
        paginaSofisa->edt_Sofisa_chave_pix->setEnabled(transferencia);
        paginaSofisa->edt_sofisa_pix_qrcode->setEnabled(!transferencia);
        gravaModalidade("FINALIDADE_DOC", QStringLiteral("01"));
    }
}

// Follows the same steps as the Sofisa set-up with shorter code lists: there is no PIX sheet, and
// the tax sheet serves 16 to 18. A code outside the lists leaves the tab widget hidden.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraModalidadeSicoob()
{
    if (!temLinha())
        return;
    escondeFolhas(paginaSicoob->pgcSicoobTipoDocumentos);
    paginaSicoob->PnlFavorecidoCPF_CNPJSicoob->setVisible(true);
    const QString codigo = valorModalidade("MODALIDADE_PAGAMENTO");
    if (umDe(codigo, {"01", "03", "05", "41", "43"})) {
        mostraFolha(paginaSicoob->pgcSicoobTipoDocumentos, paginaSicoob->tabSicoobContaCorrente);
        paginaSicoob->rgpSicoobCamaraCompensacao->setEnabled(true);
        if (campoModalidade("CODIGO_BANCO_FORNECEDOR")->asFloat() > 0)
            PesquisaNomeBancoFornecedor();
        // For example, 41 locks the group and stores 018 on a row in edit, while 05 empties the
        // field and leaves the group open.
        if (umDe(codigo, {"03", "41", "43"})) {
            paginaSicoob->rgpSicoobCamaraCompensacao->setEnabled(false);
            if (MainTable->state() == korva::DataSetState::Edit)
                gravaModalidade("CODIGO_COMPENSACAO", codigo == QLatin1String("03")
                                                          ? QStringLiteral("700")
                                                          : QStringLiteral("018"));
        } else {
            limpaModalidade({"CODIGO_COMPENSACAO"});
        }
    } else if (umDe(codigo, {"30", "31"})) {
        mostraFolha(paginaSicoob->pgcSicoobTipoDocumentos, paginaSicoob->tabSicoobTT);
        MontaGridCamposBoleto();
        if (!campoModalidade("CODIGO_BANCO_FORNECEDOR")->asString().trimmed().isEmpty())
            PesquisaNomeBancoFornecedor();
    } else if (codigo == QLatin1String("11")) {
        mostraFolha(paginaSicoob->pgcSicoobTipoDocumentos, paginaSicoob->tabSicoobContasTributosComCodigoBarras);
        ProtegeCamposCodBarra(paginaSicoob->RdGTipoLayoutTributosSicoob->itemIndex() == 0 ? QStringLiteral("B")
                                                                            : QStringLiteral("L"));
    } else if (umDe(codigo, {"16", "17", "18"})) {
        mostraFolha(paginaSicoob->pgcSicoobTipoDocumentos, paginaSicoob->tabSicoobTributo);
        // The payee panel gives way to the contributor data of the tax sheet; the line at the top
        // of the routine brings it back for other codes.
        paginaSicoob->PnlFavorecidoCPF_CNPJSicoob->setVisible(false);
        configuraTributo(codigo, paginaSicoob->LblExercicioSicoob, paginaSicoob->DBEditExercicioSicoob,
                         {paginaSicoob->lblSicoobTributoNumeroReferencia, paginaSicoob->edtSicoobTributoNumeroReferencia,
                          paginaSicoob->lblSicoobTributoCodPagamento, paginaSicoob->edtSicoobTributoCodPagamento,
                          paginaSicoob->btnSicoobTributoCodPagamento, paginaSicoob->ettSicoobTributoCodPagamento});
    }
}

// Safra identifies its forms of payment by letters instead of numbers, and two sheets cover them
// all. Each sheet is retitled to suit the code, and several fields get their values here on stored
// rows as well as new ones.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraModalidadeSafra()
{
    if (!temLinha())
        return;
    escondeFolhas(paginaSafra->pgcSafraTipoDocumentos);
    paginaSafra->pnlSafraFavorecido->setVisible(true);
    // Emptied before the code is examined, because DOC, TED and CC write their clearing code
    // below. For CHQ nothing is written afterwards, so a new cheque row keeps the field empty.
    if (linhaNova())
        limpaModalidade({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
    const QString codigo = valorModalidade("MODALIDADE_PAGAMENTO");
    if (umDe(codigo, {"CC", "DOC", "TED", "CHQ"})) {
        mostraFolha(paginaSafra->pgcSafraTipoDocumentos, paginaSafra->tabSafraContaCorrente);
        const bool cheque = codigo == QLatin1String("CHQ");
        // A cheque has no clearing code to choose, so the group is hidden, not just locked.
        paginaSafra->rgpSafraCamaraCompensacao->setVisible(!cheque);
        // Cheque and transfer share this sheet, so the tab text has to be set in both cases;
        // otherwise the title of the previous code would remain.
        const int aba = paginaSafra->pgcSafraTipoDocumentos->indexOf(paginaSafra->tabSafraContaCorrente);
        if (!cheque) {
            paginaSafra->pgcSafraTipoDocumentos->setTabText(aba, tr("DOC / TED / Crédito em Conta"));
            // DOC gives 01, TED gives 02, and CC, the one code left, gives 03. A code added to
            // this branch would also get 03 unless it is given a case of its own. The group is
            // then locked because the payment code already decides the value.
            gravaModalidade("CODIGO_COMPENSACAO", codigo == QLatin1String("DOC")   ? QStringLiteral("01")
                                                  : codigo == QLatin1String("TED") ? QStringLiteral("02")
                                                                                   : QStringLiteral("03"));
            paginaSafra->rgpSafraCamaraCompensacao->setEnabled(false);
        } else {
            paginaSafra->pgcSafraTipoDocumentos->setTabText(aba, tr("Cheque Administrativo"));
        }
        for (QWidget *c : {static_cast<QWidget *>(paginaSafra->edtSafraAgencia),
                           static_cast<QWidget *>(paginaSafra->edtSafraBancoFornecedorTT),
                           static_cast<QWidget *>(paginaSafra->edtSafraDigitoAgencia),
                           static_cast<QWidget *>(paginaSafra->edtSafraConta),
                           static_cast<QWidget *>(paginaSafra->edtSafraDigitoConta)})
            HabilitaEdicao(c, true);
        paginaSafra->psqBancoSafra->setEnabled(true);
        if (campoModalidade("CODIGO_BANCO_FORNECEDOR")->asFloat() > 0)
            PesquisaNomeBancoFornecedor();
        // Written on each lay-out of this sheet, whatever the row held. The slip sheet below fills
        // the same two fields only when their groups show no selection.
        gravaModalidade("TIPO_DOCUMENTO", QStringLiteral("OUT"));
        gravaModalidade("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
    } else if (umDe(codigo, {"CAB", "COB"})) {
        mostraFolha(paginaSafra->pgcSafraTipoDocumentos, paginaSafra->tabSafraTT);
        paginaSafra->pgcSafraTipoDocumentos->setTabText(paginaSafra->pgcSafraTipoDocumentos->indexOf(paginaSafra->tabSafraTT),
                                           tr("Liquidação de cobrança"));
        MontaGridCamposBoleto();
        if (!campoModalidade("CODIGO_BANCO_FORNECEDOR")->asString().trimmed().isEmpty())
            PesquisaNomeBancoFornecedor();
        // An index below zero means that the group shows none of its options. A selection already
        // made is kept, so laying out the page again does not reset it to OUT.
        if (paginaSafra->rgSafraTipoDocumentoTT->itemIndex() < 0)
            gravaModalidade("TIPO_DOCUMENTO", QStringLiteral("OUT"));
        if (paginaSafra->rgSafraCodigoOcorrenciaTT->itemIndex() < 0)
            gravaModalidade("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
    }
}

// ---- clearing (new rows only) ---------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::limpaGrupos(
    std::initializer_list<std::pair<const char *const *, int>> grupos)
{
    // Each group travels as a pointer and a count, since arrays of different lengths cannot share
    // one list type. The count has to be the real length of the array; GRUPO makes sure of that.
    // An empty QVariant stores null, not an empty string.
    for (const auto &[nomes, n] : grupos)
        for (int i = 0; i < n; ++i)
            gravaModalidade(nomes[i], QVariant());
}

// Gate and common start of the four clearing routines: on false the caller must return at once,
// which is what protects the data of stored rows. The contributor type "2" written here belongs to
// dadosTributo, so the branches that clear that group empty it again; it survives on tax codes.
bool TF_Titulo_Pagar_Detalhe_Modalidade::iniciaLimpeza()
{
    if (!linhaNova())
        return false;
    gravaModalidade("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
    gravaModalidade("TIPO_CONTRIBUINTE", QStringLiteral("2"));
    // A bank of zero is turned into an empty field, so the form does not present 0 as a bank
    // number.
    if (campoModalidade("CODIGO_BANCO_FORNECEDOR")->asFloat() == 0)
        limpaModalidade({"CODIGO_BANCO_FORNECEDOR"});
    return true;
}

// The slip reading: the barcode type and, on the page's slips sheet, the payee bank's name and
// the barcode type's label.
void TF_Titulo_Pagar_Detalhe_Modalidade::limpaLeituraBoleto()
{
    // The labels are plain screen text, not bound to the row, so emptying the field would leave
    // the old reading on view; they are cleared separately.
    limpaModalidade({"ID_TIPO_CODBAR"});
    // The order of these pairs is the order of the page numbers computed below: bank 422 gives 1,
    // the Safra pair. Reordering one without the other would clear the labels of the wrong page.
    const std::pair<QLabel *, QLabel *> rotulos[] = {
        {paginaBanrisul->LblBancoFornBanrisul, paginaBanrisul->LblTipoCodigoBarraBanrisul}, {paginaSafra->LblBancoFornSafra, paginaSafra->LblTipoCodigoBarraSafra},
        {paginaSofisa->LblBancoFornSofisa, paginaSofisa->LblTipoCodigoBarraSofisa}, {paginaSicoob->LblBancoFornSicoob, paginaSicoob->LblTipoCodigoBarraSicoob}};
    const qint64 banco = campoModalidade("CODIGO_BANCO_MODALIDADE")->asInteger();
    const int pagina = banco == 41 ? 0 : banco == 422 ? 1 : banco == 637 ? 2 : banco == 756 ? 3 : -1;
    // Any other bank gives -1 and has no pair here; for it, just the row's field is emptied.
    if (pagina >= 0) {
        rotulos[pagina].first->clear();
        rotulos[pagina].second->clear();
    }
}

// Text made only of spaces counts as empty. A value already chosen wins over the default.
void TF_Titulo_Pagar_Detalhe_Modalidade::gravaSeVazio(const char *nome, const QString &valor)
{
    if (valorModalidade(nome).trimmed().isEmpty())
        gravaModalidade(nome, valor);
}

// A macro, because std::size needs the array itself: passed to an ordinary function as a pointer,
// the group would lose its length.
#define GRUPO(g) std::pair<const char *const *, int>{g, int(std::size(g))}

// Runs after the set-up has already written to the row, so whatever is emptied here that the code
// needs has to be written again before the end. V_ModalidadePagamento carries the previously
// cleared code from one call to the next.
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposModalidadeBanrisul()
{
    if (!temLinha())
        return;
    if (!iniciaLimpeza())
        return;
    // A code with no branch below, such as 11, gets just the defaults of iniciaLimpeza, and
    // V_ModalidadePagamento keeps its earlier value.
    const QString codigo = valorModalidade("MODALIDADE_PAGAMENTO");
    if (umDe(codigo, {"01", "03", "10", "41", "43", "45"})) {
        limpaGrupos({GRUPO(dadosBoleto), GRUPO(dadosFGTS)});
        // Emptied so that the gravaSeVazio for this field further down does write 01. The other
        // three defaults there are not emptied first, so a value already in the row stays.
        limpaModalidade({"INDICATIVO_FORMA_PAGAMENTO"});
        limpaGrupos({GRUPO(dadosTributo), GRUPO(codigoPagamento)});
        limpaModalidade({"VALOR_DOCUMENTO"});
        paginaBanrisul->edtBanrisulCodBarraTT->clear();
        // The slip reading is dropped only on arrival from outside the account family: 30 to 01
        // clears it, 01 to 03 does not, and neither does the first code of all, when the variable
        // is still empty. The test has to come before the variable takes the new code.
        if (!V_ModalidadePagamento.isEmpty()
            && !umDe(V_ModalidadePagamento, {"01", "03", "10", "41", "43", "45"}))
            limpaLeituraBoleto();
        Q_Grid.close();
        paginaBanrisul->rgpBanrisulCamaraCompensacao->setEnabled(true);
        gravaSeVazio("FINALIDADE_TED", QStringLiteral("5"));
        gravaSeVazio("FINALIDADE_DOC", QStringLiteral("20"));
        gravaSeVazio("COMP_TIPO_SERVICO", QStringLiteral("01"));
        gravaSeVazio("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
        if (codigo == QLatin1String("03"))
            gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("700"));
        else if (umDe(codigo, {"41", "43", "10"}))
            gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("018"));
        // 01 and 45 reach the else. For 45 this empties the 009 written by the set-up, which is
        // why it is written once more in the block for 45.
        if (umDe(codigo, {"03", "41", "43", "10"}))
            paginaBanrisul->rgpBanrisulCamaraCompensacao->setEnabled(false);
        else
            limpaModalidade({"CODIGO_COMPENSACAO"});
        V_ModalidadePagamento = codigo;
        if (codigo == QLatin1String("45")) {
            // Bank data and key survive only with key type index 4 or above; a lower index, or -1
            // for no selection, empties them.
            if (paginaBanrisul->ckb_Banrisul_tipo_chave_pix->itemIndex() < 4) {
                limpaDadosBancarios();
                limpaModalidade({"TIPO_CHAVE", "CHAVE_PIX"});
            }
            limpaModalidade({"PIX_QRCODE", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                             "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4",
                             "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"});
            gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("009"));
            // Comes after the key fields are emptied, since anything it put there earlier would be
            // lost. The click handler follows last, so that it sees the finished row.
            chavePixDoFornecedor();
            paginaBanrisul->ckb_Banrisul_tipo_chave_pixClick(paginaBanrisul->ckb_Banrisul_tipo_chave_pix);
        }
    } else if (umDe(codigo, {"20", "30", "31"})) {
        // Emptying atributosConta also removes the clearing code, so a slip does not keep one from
        // an account code chosen before it.
        limpaGrupos({GRUPO(atributosConta), GRUPO(dadosFGTS), GRUPO(dadosTributo),
                     GRUPO(codigoPagamento), GRUPO(dadosBoleto)});
        gravaModalidade("FINALIDADE_DOC", QStringLiteral("3"));
        // Remembered so that a later change to an account code is recognised as coming from a slip
        // and clears its reading.
        V_ModalidadePagamento = codigo;
    } else if (umDe(codigo, {"16", "17", "18"})) {
        limpaTributoNovo(codigo, paginaBanrisul->edtBanrisulCodBarraTT);
    }
}

// A tax code on a new row: no account, slip or slip reading; the reference and payment code
// are kept only for code 16.
void TF_Titulo_Pagar_Detalhe_Modalidade::limpaTributoNovo(const QString &codigo,
                                                          QLineEdit *codigoBarra)
{
    // dadosTributo is left out on purpose of this list of groups: contributor, revenue code and
    // period typed for one tax code carry over when the user switches to another.
    limpaGrupos({GRUPO(atributosConta), GRUPO(dadosBoleto)});
    limpaLeituraBoleto();
    limpaModalidade({"VALOR_DOCUMENTO"});
    codigoBarra->clear();
    Q_Grid.close();
    // These are the fields whose controls configuraTributo hides for other codes. Going from 16 to
    // 17 without emptying them would leave values in the row that the user can no longer see.
    if (codigo != QLatin1String("16")) {
        limpaModalidade({"NUMERO_REFERENCIA_TRIBUTO"});
        limpaGrupos({GRUPO(codigoPagamento)});
    }
    gravaModalidade("FINALIDADE_DOC", QStringLiteral("3"));
    V_ModalidadePagamento = codigo;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposModalidadeSafra()
{
    if (!temLinha())
        return;
    if (!iniciaLimpeza())
        return;
    // Both defaults are written before the branches, so no branch may empty these two fields
    // afterwards.
    gravaModalidade("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
    gravaModalidade("TIPO_DOCUMENTO", QStringLiteral("OUT"));
    const QString codigo = valorModalidade("MODALIDADE_PAGAMENTO");
    if (umDe(codigo, {"CC", "DOC", "TED", "CHQ"})) {
        limpaGrupos({GRUPO(dadosBoleto), GRUPO(dadosFGTS), GRUPO(dadosTributo),
                     GRUPO(codigoPagamento)});
        // CODIGO_COMPENSACAO is not in this list because the set-up has just written 01, 02 or 03
        // to it, and nothing in this branch would restore it.
        limpaModalidade({"VALOR_DOCUMENTO", "FINALIDADE_DOC"});
        paginaSafra->edtSafraCodBarraTT->clear();
        Q_Grid.close();
        V_ModalidadePagamento = codigo;
    } else if (umDe(codigo, {"CAB", "COB"})) {
        // Three of the four names in atributosConta. The whole group would also empty
        // INDICATIVO_FORMA_PAGAMENTO and lose the 01 written above.
        limpaModalidade({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED"});
        limpaGrupos({GRUPO(dadosFGTS), GRUPO(dadosTributo), GRUPO(codigoPagamento),
                     GRUPO(dadosBoleto)});
        limpaModalidade({"FINALIDADE_DOC"});
        limpaLeituraBoleto();
        V_ModalidadePagamento = codigo;
    }
}

// Current-account codes of Sofisa and Sicoob: the same clearing, their own code lists.
void TF_Titulo_Pagar_Detalhe_Modalidade::limpaContaNova(const QString &codigo,
                                                         const QStringList &contas,
                                                         const QStringList &doTed,
                                                         korva::DBRadioGroup *camara,
                                                         QLineEdit *codigoBarra)
{
    limpaGrupos({GRUPO(dadosBoleto), GRUPO(dadosFGTS)});
    // Emptied first, so the gravaSeVazio below finds it blank and stores 01.
    limpaModalidade({"INDICATIVO_FORMA_PAGAMENTO"});
    limpaGrupos({GRUPO(dadosTributo), GRUPO(codigoPagamento)});
    limpaModalidade({"VALOR_DOCUMENTO"});
    codigoBarra->clear();
    // contas holds the codes that count as staying within the account family. Coming from one of
    // them keeps the slip reading; coming from 30, for instance, clears it. An empty previous code
    // clears nothing.
    if (!V_ModalidadePagamento.isEmpty() && !contas.contains(V_ModalidadePagamento))
        limpaLeituraBoleto();
    Q_Grid.close();
    camara->setEnabled(true);
    // These three are overwritten whatever they held, whereas the Banrisul clearing fills them
    // only when blank.
    gravaModalidade("FINALIDADE_TED", QStringLiteral("5"));
    gravaModalidade("FINALIDADE_DOC", QStringLiteral("20"));
    gravaModalidade("COMP_TIPO_SERVICO", QStringLiteral("01"));
    gravaSeVazio("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
    // With the Sofisa lists, 03 gives 700, 44 gives 018 and 01 ends up empty. Sicoob does not pass
    // 44 in doTed. On a new row this is where the fixed value comes from, as the set-up of both
    // banks writes it only in the Edit state.
    if (codigo == QLatin1String("03"))
        gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("700"));
    else if (doTed.contains(codigo))
        gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("018"));
    else
        limpaModalidade({"CODIGO_COMPENSACAO"});
    // Uses the same condition as the two fixed values above, so the group is locked exactly when
    // the code decides the clearing code.
    if (codigo == QLatin1String("03") || doTed.contains(codigo))
        camara->setEnabled(false);
    V_ModalidadePagamento = codigo;
}

// Applies to new rows the clearing that suits each Sofisa sheet, handing the account and tax codes
// to the shared routines with this page's own controls.
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposModalidadeSofisa()
{
    if (!temLinha())
        return;
    if (!iniciaLimpeza())
        return;
    const QString codigo = valorModalidade("MODALIDADE_PAGAMENTO");
    const int numero = codigo.toInt();
    if (umDe(codigo, {"01", "03", "05", "41", "43", "44", "50", "70"})) {
        limpaContaNova(codigo,
                       {QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("05"),
                        QStringLiteral("41"), QStringLiteral("43"), QStringLiteral("44")},
                       {QStringLiteral("41"), QStringLiteral("43"), QStringLiteral("44")},
                       paginaSofisa->rgpSofisaCamaraCompensacao, paginaSofisa->edtSofisaCodBarraTT);
    } else if (umDe(codigo, {"30", "31"})) {
        limpaGrupos({GRUPO(atributosConta), GRUPO(dadosFGTS), GRUPO(dadosTributo),
                     GRUPO(codigoPagamento), GRUPO(dadosBoleto)});
        // Written after the groups are emptied; FINALIDADE_DOC is in none of them, so this
        // replaces the 20 that an account code may have left.
        gravaModalidade("FINALIDADE_DOC", QStringLiteral("3"));
        V_ModalidadePagamento = codigo;
    } else if (codigo.size() == 2 && numero >= 16 && numero <= 27) {
        limpaTributoNovo(codigo, paginaSofisa->edtSofisaCodBarraTT);
    } else if (umDe(codigo, {"45", "47"})) {
        // Both PIX codes start with no bank data, key, QR code or slip lines. FINALIDADE_DOC is
        // not named in the list below, which leaves alone the 01 that the set-up wrote for this
        // sheet.
        limpaDadosBancarios();
        limpaModalidade({"TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE", "LINHA_DIGITAVEL_BLOCO1",
                         "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                         "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
                         "DATA_PAGAMENTO_BOLETO"});
    }
}

// Same division as for Sofisa, without a PIX branch. The barcode edit passed to the shared
// routines is the one of this page, because they clear its text directly.
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposModalidadeSicoob()
{
    if (!temLinha())
        return;
    if (!iniciaLimpeza())
        return;
    const QString codigo = valorModalidade("MODALIDADE_PAGAMENTO");
    if (umDe(codigo, {"01", "03", "05", "41", "43"})) {
        // The first list says which previous codes keep the slip reading, the second which codes
        // take 018. 03 belongs to the first but not the second, since limpaContaNova gives it 700
        // itself.
        limpaContaNova(codigo,
                       {QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("05"),
                        QStringLiteral("41"), QStringLiteral("43")},
                       {QStringLiteral("41"), QStringLiteral("43")},
                       paginaSicoob->rgpSicoobCamaraCompensacao, paginaSicoob->EdtCodBarraSicoob);
    } else if (umDe(codigo, {"30", "31"})) {
        limpaGrupos({GRUPO(atributosConta), GRUPO(dadosFGTS), GRUPO(dadosTributo),
                     GRUPO(codigoPagamento), GRUPO(dadosBoleto)});
        gravaModalidade("FINALIDADE_DOC", QStringLiteral("3"));
        V_ModalidadePagamento = codigo;
    } else if (umDe(codigo, {"16", "17", "18"})) {
        limpaTributoNovo(codigo, paginaSicoob->EdtCodBarraSicoob);
    }
}
