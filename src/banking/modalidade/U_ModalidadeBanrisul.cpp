/*
 * Drives one bank page of the payment window, working on the current row through `janela_`. The
 * row's MODALIDADE_PAGAMENTO code decides everything: ConfiguraModalidade picks the sheet and sets
 * which controls are open, while LimpaCamposModalidade empties what the code does not use and
 * writes its defaults. The click handler of the PIX key type is shared state logic, since both of
 * those methods call it directly to open or lock the payee's account. It reads the enabled state
 * of the key-type group, so that group has to be set before the call. The row methods here do
 * nothing when the window has no row.
 */
#include "U_ModalidadeBanrisul.h"

#include "chave_pix.h"
#include "funcoes_controles.h"

#include "platform/db/field.h"
#include "platform/ui/data/db_radio_group.h"

#include <QLabel>
#include <QTabWidget>

TP_ModalidadeBanrisul::TP_ModalidadeBanrisul(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePaginaLista(aba, janela, 41)
{
    // The design comes first because the inherited label pointers set below take widgets that
    // belong to it.
    setupDesign(*this);
    rotuloBancoLeitura_ = LblBancoFornBanrisul;
    rotuloTipoLeitura_ = LblTipoCodigoBarraBanrisul;
}

void TP_ModalidadeBanrisul::cmbBanrisulModalidadeChange(QObject *)
{
    // The forms of payment are not a fixed table here, so the window itself resolves the choice
    // from the list control.
    janela_.FormaLancamentoBancoEscolhida(dblcbBanrisulFormaLancamento);
}

void TP_ModalidadeBanrisul::ckb_Barisul_tipo_chave_pixPropertiesChange(QObject *sender)
{
    // The account fields are worked out again only when the helper reports a change of key type.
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
    // Three cases leave the account open: the key-type group is disabled (the payment is not PIX),
    // the type is bank data, or no type is chosen yet. With the group enabled and a type that is a
    // real key, the account is locked.
    const bool contaEditavel = !ckb_Banrisul_tipo_chave_pix->isEnabled()
                               || tipo == korva::ChavePixDadosBancarios
                               || tipo == korva::ChavePixNenhuma;
    // The casts give the braced list a single element type, which the range loop needs to deduce
    // it from different widget classes.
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
    // Codes such as 45 fix the chamber and disable this group while their PIX controls must stay
    // as ConfiguraModalidade set them. Without this test, a click handler run on a disabled group
    // would switch those controls by its index. The call after the block still runs in both cases.
    if (rgpBanrisulCamaraCompensacao->isEnabled()) {
        pnlBanrisulPix->setEnabled(pix);
        ckb_Banrisul_tipo_chave_pix->setEnabled(pix);
        ckb_Banrisul_tipo_conta_pix->setEnabled(pix);
        HabilitaEdicao(edt_Banrisul_chave_pix, pix);
    }
    camaraCompensacaoEscolhida(pix);
}

// ---- the sheet of the row's code and the clearing of a new row -------------------------------

void TP_ModalidadeBanrisul::ConfiguraModalidade()
{
    if (!janela_.temLinha())
        return;
    // Every run starts from hidden sheets, so a code that matches no branch below does not keep
    // the sheet of the previous one.
    escondeFolhas(pgcBanrisulTipoDocumentos);
    // Shown again on each run because the branch for 16, 17 and 18 hides it.
    PnlBanrisulFavorecido->setVisible(true);
    // On a new row the chamber and key type left by an earlier code go first; the branches below
    // then write the chamber their code calls for.
    if (janela_.linhaNova())
        janela_.limpaModalidade({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
    const QString codigo = janela_.valorModalidade("MODALIDADE_PAGAMENTO");
    if (umDe(codigo, {"01", "03", "05", "10", "41", "43", "45"})) {
        mostraFolha(pgcBanrisulTipoDocumentos, tabBanrisulContaCorrente);
        rgpBanrisulCamaraCompensacao->setEnabled(true);
        // PIX starts closed for the whole account group and only code 45 opens it further down, so
        // moving from 45 to 01 closes it again.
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
        // The bank's name is looked up only for a positive bank code.
        if (janela_.campoModalidade("CODIGO_BANCO_FORNECEDOR")->asFloat() > 0)
            janela_.PesquisaNomeBancoFornecedor();
        // These codes imply their chamber, so the user may not choose it; 01 and 10 leave the
        // group open. For example, 03 locks it and stores 700, 41 locks it and stores 018.
        if (umDe(codigo, {"03", "05", "41", "43", "45"}))
            rgpBanrisulCamaraCompensacao->setEnabled(false);
        if (umDe(codigo, {"03", "05"}))
            janela_.gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("700"));
        else if (umDe(codigo, {"41", "43"}))
            janela_.gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("018"));
        if (codigo == QLatin1String("45")) {
            pnlBanrisulPix->setEnabled(true);
            ckb_Banrisul_tipo_chave_pix->setEnabled(true);
            ckb_Banrisul_tipo_conta_pix->setEnabled(true);
            HabilitaEdicao(edt_Banrisul_chave_pix, true);
            janela_.gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("009"));
        }
        // Has to come after the PIX controls are enabled or disabled, because the handler reads
        // that state. With 01 the key-type group is disabled and the account ends editable; with
        // 45 and a real key type the account opened above is locked again.
        ckb_Banrisul_tipo_chave_pixClick(ckb_Banrisul_tipo_chave_pix);
    } else if (umDe(codigo, {"20", "30", "31"})) {
        mostraFolhaBoleto(pgcBanrisulTipoDocumentos, tabBanrisulTT);
    } else if (codigo == QLatin1String("11")) {
        mostraFolhaTributosCodBarra(pgcBanrisulTipoDocumentos, tabBanrisulContasTributosComCodigoBarras,
                                    RdGTipoLayoutTributosBanrisul);
    } else if (umDe(codigo, {"16", "17", "18"})) {
        mostraFolha(pgcBanrisulTipoDocumentos, tabBanrisulTributo);
        // A tax sheet takes no payee, so the panel is hidden here and shown again at the start of
        // the next run.
        PnlBanrisulFavorecido->setVisible(false);
        // The helper receives the page's own widgets, since the rules for 16, 17 and 18 live in
        // the base class and know nothing of this design.
        configuraTributo(codigo, LblExercicioBanrisul, edtExercicioBanrisul,
                         {lblBanrisulTributoNumeroReferencia, edtBanrisulTributoNumeroReferencia,
                          lblBanrisulTributoCodPagamento, edtBanrisulTributoCodPagamento,
                          btnBanrisulTributoCodPagamento, ettBanrisulTributoCodPagamento});
    }
}

void TP_ModalidadeBanrisul::LimpaCamposModalidade()
{
    if (!janela_.temLinha())
        return;
    // The base class can refuse the clearing, and then the row stays untouched.
    if (!iniciaLimpeza())
        return;
    const QString codigo = janela_.valorModalidade("MODALIDADE_PAGAMENTO");
    if (umDe(codigo, {"01", "03", "10", "41", "43", "45"})) {
        limpaGrupos({Grupo::DadosBoleto, Grupo::DadosFGTS});
        janela_.limpaModalidade({"INDICATIVO_FORMA_PAGAMENTO"});
        limpaGrupos({Grupo::DadosTributo, Grupo::CodigoPagamento});
        janela_.limpaModalidade({"VALOR_DOCUMENTO"});
        // Empties the edit itself, besides the fields cleared on the row.
        edtBanrisulCodBarraTT->clear();
        // The slip reading is dropped only when the row comes from a code outside this group.
        // Going from 20 to 01 clears it; going from 01 to 41, or having no earlier code, does not.
        if (!janela_.modalidadeAnterior().isEmpty()
            && !umDe(janela_.modalidadeAnterior(), {"01", "03", "10", "41", "43", "45"}))
            limpaLeituraBoleto();
        janela_.fechaGradeBoleto();
        rgpBanrisulCamaraCompensacao->setEnabled(true);
        // These defaults fill empty fields only, so a purpose already on the row survives.
        // INDICATIVO_FORMA_PAGAMENTO was cleared above, so it goes back to 01.
        gravaSeVazio("FINALIDADE_TED", QStringLiteral("5"));
        gravaSeVazio("FINALIDADE_DOC", QStringLiteral("20"));
        gravaSeVazio("COMP_TIPO_SERVICO", QStringLiteral("01"));
        gravaSeVazio("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
        if (codigo == QLatin1String("03"))
            janela_.gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("700"));
        else if (umDe(codigo, {"41", "43", "10"}))
            janela_.gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("018"));
        // Codes with a fixed chamber keep the value just written and lock the group. The others,
        // 01 and 45, lose any chamber left from before, and 45 gets its own below.
        if (umDe(codigo, {"03", "41", "43", "10"}))
            rgpBanrisulCamaraCompensacao->setEnabled(false);
        else
            janela_.limpaModalidade({"CODIGO_COMPENSACAO"});
        // Stored only after the comparison above, which needs the earlier code; storing it sooner
        // would make every change look like one within the group.
        janela_.guardaModalidadeAnterior(codigo);
        if (codigo == QLatin1String("45")) {
            // No selection is -1 and so counts as below 4: the account, key type and key are all
            // cleared. From position 4 on they are kept.
            if (ckb_Banrisul_tipo_chave_pix->itemIndex() < 4) {
                limpaDadosBancarios();
                janela_.limpaModalidade({"TIPO_CHAVE", "CHAVE_PIX"});
            }
            janela_.limpaModalidade({"PIX_QRCODE", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                                     "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4",
                                     "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"});
            // Must follow the chamber clearing above, which would otherwise wipe this value.
            janela_.gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("009"));
            janela_.chavePixDoFornecedor();
            // Runs after the supplier's key has been fetched, so the account fields follow the key
            // type the page ends up with.
            ckb_Banrisul_tipo_chave_pixClick(ckb_Banrisul_tipo_chave_pix);
        }
    } else if (umDe(codigo, {"20", "30", "31"})) {
        limpaGrupos({Grupo::AtributosConta, Grupo::DadosFGTS, Grupo::DadosTributo,
                     Grupo::CodigoPagamento, Grupo::DadosBoleto});
        janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("3"));
        // Remembering the slip code is what lets a later change to an account code see that the
        // slip reading has to go.
        janela_.guardaModalidadeAnterior(codigo);
    } else if (umDe(codigo, {"16", "17", "18"})) {
        limpaTributoNovo(codigo, edtBanrisulCodBarraTT);
    }
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeBanrisul.cpp"
