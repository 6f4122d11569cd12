// The bank pages whose forms of payment come from the database (Banrisul, Safra, Sofisa,
// Sicoob): their four lists, the list handlers, and per page a set-up routine (the sheet of the
// code, what is enabled and filled) and a clearing routine (on a new row, the code's defaults
// and the emptying of what the code does not use). The field set-up runs both, set-up first.
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "funcoes_controles.h"

#include "platform/db/field.h"
#include "platform/db/param.h"
#include "platform/db/query.h"

#include <QLabel>
#include <QTabWidget>

namespace {

const char *const dadosBoleto[] = {"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BLOCO1",
                                   "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                                   "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
                                   "DATA_PAGAMENTO_BOLETO"};
const char *const dadosFGTS[] = {"ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL",
                                 "DIGITO_LACRE_CONECT_SOCIAL"};
const char *const dadosTributo[] = {"CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO",
                                    "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE",
                                    "EXERCICIO", "VALOR_OUTRAS_ENTIDADES"};
const char *const codigoPagamento[] = {"CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
                                       "ID_PARAMETRO_PAGAMENTO_INSS"};
const char *const atributosConta[] = {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED",
                                      "INDICATIVO_FORMA_PAGAMENTO"};

bool umDe(const QString &codigo, std::initializer_list<const char *> codigos)
{
    for (const char *c : codigos)
        if (codigo == QLatin1String(c))
            return true;
    return false;
}

void escondeFolhas(QTabWidget *folhas)
{
    folhas->setVisible(false);
    for (int i = 0; i < folhas->count(); ++i)
        folhas->setTabVisible(i, false);
}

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
    const bool diaMesAno = umDe(codigo, {"16", "18"});
    rotuloExercicio->setText(diaMesAno ? TF_Titulo_Pagar_Detalhe_Modalidade::tr("Exercício (DDMMAAAA)")
                                       : TF_Titulo_Pagar_Detalhe_Modalidade::tr("Exercício (MMAAAA)"));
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
    const QVariant banco = campoModalidade("CODIGO_BANCO_MODALIDADE")->value();
    for (korva::Query *q : {&Q_ModalidadePagFor, &Q_FinalidadeDocPagto, &Q_CompTipoServicoPagto,
                            &Q_FinalidadeTedPagto}) {
        q->close();
        q->paramByName(QStringLiteral("codigo_banco")).setValue(banco);
        q->open();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::modalidadeBancoMudou(korva::DBLookupComboBox *lista)
{
    // The field set-up writes the row, which shows the list again: one lay-out per choice.
    if (mudandoListaBanco_ || !escolhaNaLista(lista))
        return;
    mudandoListaBanco_ = true;
    try {
        if (lista->currentIndex() >= 0)
            gravaModalidade("DESCRICAO_MODALIDADE", lista->currentText());
        ConfiguraCamposModalidade();
    } catch (...) {
        mudandoListaBanco_ = false;
        throw;
    }
    mudandoListaBanco_ = false;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cmbBanrisulModalidadeChange(QObject *)
{
    if (!temLinha())
        return;
    modalidadeBancoMudou(dblcbBanrisulFormaLancamento);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cmbSafraModalidadeChange(QObject *)
{
    if (!temLinha())
        return;
    modalidadeBancoMudou(dblcbSafraFormaLancamento);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cmbSofisaModalidadeChange(QObject *)
{
    if (!temLinha())
        return;
    modalidadeBancoMudou(dblcbSofisaFormaLancamento);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBLkC_ModalidadeSicoobChange(QObject *)
{
    if (!temLinha())
        return;
    modalidadeBancoMudou(dblcbSicoobFormaLancamento);
}

// ---- set-up -------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraModalidadeBanrisul()
{
    if (!temLinha())
        return;
    escondeFolhas(pgcBanrisulTipoDocumentos);
    PnlBanrisulFavorecido->setVisible(true);
    if (linhaNova())
        limpaModalidade({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
    const QString codigo = valorModalidade("MODALIDADE_PAGAMENTO");
    if (umDe(codigo, {"01", "03", "05", "10", "41", "43", "45"})) {
        mostraFolha(pgcBanrisulTipoDocumentos, tabBanrisulContaCorrente);
        rgpBanrisulCamaraCompensacao->setEnabled(true);
        pnlBanrisulPix->setEnabled(false);
        ckb_Banrisul_tipo_chave_pix->setEnabled(false);
        ckb_Banrisul_tipo_conta_pix->setEnabled(false);
        HabilitaEdicao(edt_Banrisul_chave_pix, false);
        for (QWidget *c : {static_cast<QWidget *>(edtBanrisulBancoFornecedorTT),
                           static_cast<QWidget *>(edtBanrisulAgencia),
                           static_cast<QWidget *>(edtBanrisulDigitoAgencia),
                           static_cast<QWidget *>(edtBanrisulConta),
                           static_cast<QWidget *>(edtBanrisulDigitoConta)})
            HabilitaEdicao(c, true);
        psqBancoBanrisul->setEnabled(true);
        if (campoModalidade("CODIGO_BANCO_FORNECEDOR")->asFloat() > 0)
            PesquisaNomeBancoFornecedor();
        if (umDe(codigo, {"03", "05", "41", "43", "45"}))
            rgpBanrisulCamaraCompensacao->setEnabled(false);
        if (umDe(codigo, {"03", "05"}))
            gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("700"));
        else if (umDe(codigo, {"41", "43"}))
            gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("018"));
        if (codigo == QLatin1String("45")) {
            pnlBanrisulPix->setEnabled(true);
            ckb_Banrisul_tipo_chave_pix->setEnabled(true);
            ckb_Banrisul_tipo_conta_pix->setEnabled(true);
            HabilitaEdicao(edt_Banrisul_chave_pix, true);
            gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("009"));
        }
        ckb_Banrisul_tipo_chave_pixClick(ckb_Banrisul_tipo_chave_pix);
    } else if (umDe(codigo, {"20", "30", "31"})) {
        mostraFolha(pgcBanrisulTipoDocumentos, tabBanrisulTT);
        MontaGridCamposBoleto();
        if (!campoModalidade("CODIGO_BANCO_FORNECEDOR")->asString().trimmed().isEmpty())
            PesquisaNomeBancoFornecedor();
    } else if (codigo == QLatin1String("11")) {
        mostraFolha(pgcBanrisulTipoDocumentos, tabBanrisulContasTributosComCodigoBarras);
        ProtegeCamposCodBarra(RdGTipoLayoutTributosBanrisul->itemIndex() == 0 ? QStringLiteral("B")
                                                                              : QStringLiteral("L"));
    } else if (umDe(codigo, {"16", "17", "18"})) {
        mostraFolha(pgcBanrisulTipoDocumentos, tabBanrisulTributo);
        PnlBanrisulFavorecido->setVisible(false);
        configuraTributo(codigo, LblExercicioBanrisul, edtExercicioBanrisul,
                         {lblBanrisulTributoNumeroReferencia, edtBanrisulTributoNumeroReferencia,
                          lblBanrisulTributoCodPagamento, edtBanrisulTributoCodPagamento,
                          btnBanrisulTributoCodPagamento, ettBanrisulTributoCodPagamento});
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraModalidadeSofisa()
{
    if (!temLinha())
        return;
    escondeFolhas(pgcSofisaTipoDocumentos);
    pnlSofisaFavorecido->setVisible(true);
    const QString codigo = valorModalidade("MODALIDADE_PAGAMENTO");
    const int numero = codigo.toInt();
    if (umDe(codigo, {"01", "03", "04", "05", "41", "43", "44", "50", "70"})) {
        mostraFolha(pgcSofisaTipoDocumentos, tabSofisaContaCorrente);
        rgpSofisaCamaraCompensacao->setEnabled(true);
        if (campoModalidade("CODIGO_BANCO_FORNECEDOR")->asFloat() > 0)
            PesquisaNomeBancoFornecedor();
        if (umDe(codigo, {"03", "41", "43", "44"})) {
            rgpSofisaCamaraCompensacao->setEnabled(false);
            if (MainTable->state() == korva::DataSetState::Edit)
                gravaModalidade("CODIGO_COMPENSACAO", codigo == QLatin1String("03")
                                                          ? QStringLiteral("700")
                                                          : QStringLiteral("018"));
        } else {
            limpaModalidade({"CODIGO_COMPENSACAO"});
        }
    } else if (umDe(codigo, {"30", "31"})) {
        mostraFolha(pgcSofisaTipoDocumentos, tabSofisaTT);
        MontaGridCamposBoleto();
        if (!campoModalidade("CODIGO_BANCO_FORNECEDOR")->asString().trimmed().isEmpty())
            PesquisaNomeBancoFornecedor();
    } else if (codigo == QLatin1String("11")) {
        mostraFolha(pgcSofisaTipoDocumentos, tabSofisaContasTributosComCodigoBarras);
        ProtegeCamposCodBarra(RdGTipoLayoutTributosSofisa->itemIndex() == 0 ? QStringLiteral("B")
                                                                            : QStringLiteral("L"));
    } else if (codigo.size() == 2 && numero >= 16 && numero <= 27) {
        mostraFolha(pgcSofisaTipoDocumentos, tabSofisaTributo);
        pnlSofisaFavorecido->setVisible(false);
        configuraTributo(codigo, LblExercicioSofisa, edtExercicioSofisa,
                         {lblSofisaTributoNumeroReferencia, edtSofisaTributoNumeroReferencia,
                          lblSofisaTributoCodPagamento, edtSofisaTributoCodPagamento,
                          btnSofisaTributoCodPagamento, ettSofisaTributoCodPagamento});
    } else if (umDe(codigo, {"45", "47"})) {
        mostraFolha(pgcSofisaTipoDocumentos, tabSofisaPIX);
        const bool transferencia = codigo == QLatin1String("45");
        ckb_Sofisa_tipo_chave_pix->setEnabled(transferencia);
        edt_Sofisa_chave_pix->setEnabled(transferencia);
        edt_sofisa_pix_qrcode->setEnabled(!transferencia);
        gravaModalidade("FINALIDADE_DOC", QStringLiteral("01"));
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraModalidadeSicoob()
{
    if (!temLinha())
        return;
    escondeFolhas(pgcSicoobTipoDocumentos);
    PnlFavorecidoCPF_CNPJSicoob->setVisible(true);
    const QString codigo = valorModalidade("MODALIDADE_PAGAMENTO");
    if (umDe(codigo, {"01", "03", "05", "41", "43"})) {
        mostraFolha(pgcSicoobTipoDocumentos, tabSicoobContaCorrente);
        rgpSicoobCamaraCompensacao->setEnabled(true);
        if (campoModalidade("CODIGO_BANCO_FORNECEDOR")->asFloat() > 0)
            PesquisaNomeBancoFornecedor();
        if (umDe(codigo, {"03", "41", "43"})) {
            rgpSicoobCamaraCompensacao->setEnabled(false);
            if (MainTable->state() == korva::DataSetState::Edit)
                gravaModalidade("CODIGO_COMPENSACAO", codigo == QLatin1String("03")
                                                          ? QStringLiteral("700")
                                                          : QStringLiteral("018"));
        } else {
            limpaModalidade({"CODIGO_COMPENSACAO"});
        }
    } else if (umDe(codigo, {"30", "31"})) {
        mostraFolha(pgcSicoobTipoDocumentos, tabSicoobTT);
        MontaGridCamposBoleto();
        if (!campoModalidade("CODIGO_BANCO_FORNECEDOR")->asString().trimmed().isEmpty())
            PesquisaNomeBancoFornecedor();
    } else if (codigo == QLatin1String("11")) {
        mostraFolha(pgcSicoobTipoDocumentos, tabSicoobContasTributosComCodigoBarras);
        ProtegeCamposCodBarra(RdGTipoLayoutTributosSicoob->itemIndex() == 0 ? QStringLiteral("B")
                                                                            : QStringLiteral("L"));
    } else if (umDe(codigo, {"16", "17", "18"})) {
        mostraFolha(pgcSicoobTipoDocumentos, tabSicoobTributo);
        PnlFavorecidoCPF_CNPJSicoob->setVisible(false);
        configuraTributo(codigo, LblExercicioSicoob, DBEditExercicioSicoob,
                         {lblSicoobTributoNumeroReferencia, edtSicoobTributoNumeroReferencia,
                          lblSicoobTributoCodPagamento, edtSicoobTributoCodPagamento,
                          btnSicoobTributoCodPagamento, ettSicoobTributoCodPagamento});
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraModalidadeSafra()
{
    if (!temLinha())
        return;
    escondeFolhas(pgcSafraTipoDocumentos);
    pnlSafraFavorecido->setVisible(true);
    if (linhaNova())
        limpaModalidade({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
    const QString codigo = valorModalidade("MODALIDADE_PAGAMENTO");
    if (umDe(codigo, {"CC", "DOC", "TED", "CHQ"})) {
        mostraFolha(pgcSafraTipoDocumentos, tabSafraContaCorrente);
        const bool cheque = codigo == QLatin1String("CHQ");
        rgpSafraCamaraCompensacao->setVisible(!cheque);
        const int aba = pgcSafraTipoDocumentos->indexOf(tabSafraContaCorrente);
        if (!cheque) {
            pgcSafraTipoDocumentos->setTabText(aba, tr("DOC / TED / Crédito em Conta"));
            gravaModalidade("CODIGO_COMPENSACAO", codigo == QLatin1String("DOC")   ? QStringLiteral("01")
                                                  : codigo == QLatin1String("TED") ? QStringLiteral("02")
                                                                                   : QStringLiteral("03"));
            rgpSafraCamaraCompensacao->setEnabled(false);
        } else {
            pgcSafraTipoDocumentos->setTabText(aba, tr("Cheque Administrativo"));
        }
        for (QWidget *c : {static_cast<QWidget *>(edtSafraAgencia),
                           static_cast<QWidget *>(edtSafraBancoFornecedorTT),
                           static_cast<QWidget *>(edtSafraDigitoAgencia),
                           static_cast<QWidget *>(edtSafraConta),
                           static_cast<QWidget *>(edtSafraDigitoConta)})
            HabilitaEdicao(c, true);
        psqBancoSafra->setEnabled(true);
        if (campoModalidade("CODIGO_BANCO_FORNECEDOR")->asFloat() > 0)
            PesquisaNomeBancoFornecedor();
        gravaModalidade("TIPO_DOCUMENTO", QStringLiteral("OUT"));
        gravaModalidade("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
    } else if (umDe(codigo, {"CAB", "COB"})) {
        mostraFolha(pgcSafraTipoDocumentos, tabSafraTT);
        pgcSafraTipoDocumentos->setTabText(pgcSafraTipoDocumentos->indexOf(tabSafraTT),
                                           tr("Liquidação de cobrança"));
        MontaGridCamposBoleto();
        if (!campoModalidade("CODIGO_BANCO_FORNECEDOR")->asString().trimmed().isEmpty())
            PesquisaNomeBancoFornecedor();
        if (rgSafraTipoDocumentoTT->itemIndex() < 0)
            gravaModalidade("TIPO_DOCUMENTO", QStringLiteral("OUT"));
        if (rgSafraCodigoOcorrenciaTT->itemIndex() < 0)
            gravaModalidade("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
    }
}

// ---- clearing (new rows only) ---------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::limpaGrupos(
    std::initializer_list<std::pair<const char *const *, int>> grupos)
{
    for (const auto &[nomes, n] : grupos)
        for (int i = 0; i < n; ++i)
            gravaModalidade(nomes[i], QVariant());
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::iniciaLimpeza()
{
    if (!linhaNova())
        return false;
    gravaModalidade("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
    gravaModalidade("TIPO_CONTRIBUINTE", QStringLiteral("2"));
    if (campoModalidade("CODIGO_BANCO_FORNECEDOR")->asFloat() == 0)
        limpaModalidade({"CODIGO_BANCO_FORNECEDOR"});
    return true;
}

// The slip reading: the barcode type and, on the page's slips sheet, the payee bank's name and
// the barcode type's label.
void TF_Titulo_Pagar_Detalhe_Modalidade::limpaLeituraBoleto()
{
    limpaModalidade({"ID_TIPO_CODBAR"});
    const std::pair<QLabel *, QLabel *> rotulos[] = {
        {LblBancoFornBanrisul, LblTipoCodigoBarraBanrisul}, {LblBancoFornSafra, LblTipoCodigoBarraSafra},
        {LblBancoFornSofisa, LblTipoCodigoBarraSofisa}, {LblBancoFornSicoob, LblTipoCodigoBarraSicoob}};
    const qint64 banco = campoModalidade("CODIGO_BANCO_MODALIDADE")->asInteger();
    const int pagina = banco == 41 ? 0 : banco == 422 ? 1 : banco == 637 ? 2 : banco == 756 ? 3 : -1;
    if (pagina >= 0) {
        rotulos[pagina].first->clear();
        rotulos[pagina].second->clear();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::gravaSeVazio(const char *nome, const QString &valor)
{
    if (valorModalidade(nome).trimmed().isEmpty())
        gravaModalidade(nome, valor);
}

#define GRUPO(g) std::pair<const char *const *, int>{g, int(std::size(g))}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposModalidadeBanrisul()
{
    if (!temLinha())
        return;
    if (!iniciaLimpeza())
        return;
    const QString codigo = valorModalidade("MODALIDADE_PAGAMENTO");
    if (umDe(codigo, {"01", "03", "10", "41", "43", "45"})) {
        limpaGrupos({GRUPO(dadosBoleto), GRUPO(dadosFGTS)});
        limpaModalidade({"INDICATIVO_FORMA_PAGAMENTO"});
        limpaGrupos({GRUPO(dadosTributo), GRUPO(codigoPagamento)});
        limpaModalidade({"VALOR_DOCUMENTO"});
        edtBanrisulCodBarraTT->clear();
        if (!V_ModalidadePagamento.isEmpty()
            && !umDe(V_ModalidadePagamento, {"01", "03", "10", "41", "43", "45"}))
            limpaLeituraBoleto();
        Q_Grid.close();
        rgpBanrisulCamaraCompensacao->setEnabled(true);
        gravaSeVazio("FINALIDADE_TED", QStringLiteral("5"));
        gravaSeVazio("FINALIDADE_DOC", QStringLiteral("20"));
        gravaSeVazio("COMP_TIPO_SERVICO", QStringLiteral("01"));
        gravaSeVazio("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
        if (codigo == QLatin1String("03"))
            gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("700"));
        else if (umDe(codigo, {"41", "43", "10"}))
            gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("018"));
        if (umDe(codigo, {"03", "41", "43", "10"}))
            rgpBanrisulCamaraCompensacao->setEnabled(false);
        else
            limpaModalidade({"CODIGO_COMPENSACAO"});
        V_ModalidadePagamento = codigo;
        if (codigo == QLatin1String("45")) {
            if (ckb_Banrisul_tipo_chave_pix->itemIndex() < 4) {
                limpaDadosBancarios();
                limpaModalidade({"TIPO_CHAVE", "CHAVE_PIX"});
            }
            limpaModalidade({"PIX_QRCODE", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                             "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4",
                             "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"});
            gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("009"));
            chavePixDoFornecedor();
            ckb_Banrisul_tipo_chave_pixClick(ckb_Banrisul_tipo_chave_pix);
        }
    } else if (umDe(codigo, {"20", "30", "31"})) {
        limpaGrupos({GRUPO(atributosConta), GRUPO(dadosFGTS), GRUPO(dadosTributo),
                     GRUPO(codigoPagamento), GRUPO(dadosBoleto)});
        gravaModalidade("FINALIDADE_DOC", QStringLiteral("3"));
        V_ModalidadePagamento = codigo;
    } else if (umDe(codigo, {"16", "17", "18"})) {
        limpaTributoNovo(codigo, edtBanrisulCodBarraTT);
    }
}

// A tax code on a new row: no account, slip or slip reading; the reference and payment code
// are kept only for code 16.
void TF_Titulo_Pagar_Detalhe_Modalidade::limpaTributoNovo(const QString &codigo,
                                                          QLineEdit *codigoBarra)
{
    limpaGrupos({GRUPO(atributosConta), GRUPO(dadosBoleto)});
    limpaLeituraBoleto();
    limpaModalidade({"VALOR_DOCUMENTO"});
    codigoBarra->clear();
    Q_Grid.close();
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
    gravaModalidade("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
    gravaModalidade("TIPO_DOCUMENTO", QStringLiteral("OUT"));
    const QString codigo = valorModalidade("MODALIDADE_PAGAMENTO");
    if (umDe(codigo, {"CC", "DOC", "TED", "CHQ"})) {
        limpaGrupos({GRUPO(dadosBoleto), GRUPO(dadosFGTS), GRUPO(dadosTributo),
                     GRUPO(codigoPagamento)});
        limpaModalidade({"VALOR_DOCUMENTO", "FINALIDADE_DOC"});
        edtSafraCodBarraTT->clear();
        Q_Grid.close();
        V_ModalidadePagamento = codigo;
    } else if (umDe(codigo, {"CAB", "COB"})) {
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
    limpaModalidade({"INDICATIVO_FORMA_PAGAMENTO"});
    limpaGrupos({GRUPO(dadosTributo), GRUPO(codigoPagamento)});
    limpaModalidade({"VALOR_DOCUMENTO"});
    codigoBarra->clear();
    if (!V_ModalidadePagamento.isEmpty() && !contas.contains(V_ModalidadePagamento))
        limpaLeituraBoleto();
    Q_Grid.close();
    camara->setEnabled(true);
    gravaModalidade("FINALIDADE_TED", QStringLiteral("5"));
    gravaModalidade("FINALIDADE_DOC", QStringLiteral("20"));
    gravaModalidade("COMP_TIPO_SERVICO", QStringLiteral("01"));
    gravaSeVazio("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
    if (codigo == QLatin1String("03"))
        gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("700"));
    else if (doTed.contains(codigo))
        gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("018"));
    else
        limpaModalidade({"CODIGO_COMPENSACAO"});
    if (codigo == QLatin1String("03") || doTed.contains(codigo))
        camara->setEnabled(false);
    V_ModalidadePagamento = codigo;
}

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
                       rgpSofisaCamaraCompensacao, edtSofisaCodBarraTT);
    } else if (umDe(codigo, {"30", "31"})) {
        limpaGrupos({GRUPO(atributosConta), GRUPO(dadosFGTS), GRUPO(dadosTributo),
                     GRUPO(codigoPagamento), GRUPO(dadosBoleto)});
        gravaModalidade("FINALIDADE_DOC", QStringLiteral("3"));
        V_ModalidadePagamento = codigo;
    } else if (codigo.size() == 2 && numero >= 16 && numero <= 27) {
        limpaTributoNovo(codigo, edtSofisaCodBarraTT);
    } else if (umDe(codigo, {"45", "47"})) {
        limpaDadosBancarios();
        limpaModalidade({"TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE", "LINHA_DIGITAVEL_BLOCO1",
                         "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                         "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
                         "DATA_PAGAMENTO_BOLETO"});
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposModalidadeSicoob()
{
    if (!temLinha())
        return;
    if (!iniciaLimpeza())
        return;
    const QString codigo = valorModalidade("MODALIDADE_PAGAMENTO");
    if (umDe(codigo, {"01", "03", "05", "41", "43"})) {
        limpaContaNova(codigo,
                       {QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("05"),
                        QStringLiteral("41"), QStringLiteral("43")},
                       {QStringLiteral("41"), QStringLiteral("43")},
                       rgpSicoobCamaraCompensacao, edtSicoobCodBarraTT);
    } else if (umDe(codigo, {"30", "31"})) {
        limpaGrupos({GRUPO(atributosConta), GRUPO(dadosFGTS), GRUPO(dadosTributo),
                     GRUPO(codigoPagamento), GRUPO(dadosBoleto)});
        gravaModalidade("FINALIDADE_DOC", QStringLiteral("3"));
        V_ModalidadePagamento = codigo;
    } else if (umDe(codigo, {"16", "17", "18"})) {
        limpaTributoNovo(codigo, edtSicoobCodBarraTT);
    }
}
