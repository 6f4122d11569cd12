/*
 * Decides what the page shows for the payment code of the current row and what is emptied when
 * that row is cleared, with PIX as a case of its own. ConfiguraModalidade and
 * LimpaCamposModalidade both take the code from the window through janela_, do nothing without a
 * row, and match it against groups of codes. The remaining handlers serve the form-of-payment list
 * and the PIX key, where the key type chosen in one control goes along with the key edit to the
 * base page's helpers.
 */
#include "U_ModalidadeSofisa.h"

#include "funcoes_controles.h"

#include "platform/db/field.h"
#include "platform/ui/data/db_radio_group.h"

#include <QLabel>
#include <QTabWidget>

TP_ModalidadeSofisa::TP_ModalidadeSofisa(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePaginaLista(aba, janela, 637)
{
    // Must precede the two assignments: the label members have no control to point to until the
    // design is built.
    setupDesign(*this);
    rotuloBancoLeitura_ = LblBancoFornSofisa;
    rotuloTipoLeitura_ = LblTipoCodigoBarraSofisa;
}

void TP_ModalidadeSofisa::cmbSofisaModalidadeChange(QObject *)
{
    janela_.FormaLancamentoBancoEscolhida(dblcbSofisaFormaLancamento);
}

void TP_ModalidadeSofisa::ckb_Sofisa_tipo_chave_pixPropertiesChange(QObject *)
{
    tipoChaveMudou(ckb_Sofisa_tipo_chave_pix, edt_Sofisa_chave_pix, false);
}

void TP_ModalidadeSofisa::edt_Sofisa_chave_pixKeyPress(QObject *, QChar &key)
{
    // The key goes on by reference, so the helper can change the character typed.
    teclaChavePix(ckb_Sofisa_tipo_chave_pix, edt_Sofisa_chave_pix, key);
}

void TP_ModalidadeSofisa::edt_Sofisa_chave_pixExit(QObject *)
{
    saidaChave(ckb_Sofisa_tipo_chave_pix, edt_Sofisa_chave_pix);
}

// ---- the sheet of the row's code and the clearing of a new row -------------------------------

void TP_ModalidadeSofisa::ConfiguraModalidade()
{
    if (!janela_.temLinha())
        return;
    escondeFolhas(pgcSofisaTipoDocumentos);
    // Undoes what the tax branch below does to this panel, so that moving from a row with code 16
    // to one with code 01 brings it back.
    pnlSofisaFavorecido->setVisible(true);
    const QString codigo = janela_.valorModalidade("MODALIDADE_PAGAMENTO");
    // Used for the tax range 16 to 27 only. Text that is not a number gives 0 and falls outside
    // it, and the size test beside the range keeps out forms such as "016", which also converts to
    // 16.
    const int numero = codigo.toInt();
    if (umDe(codigo, {"01", "03", "04", "05", "41", "43", "44", "50", "70"})) {
        mostraFolhaConta(pgcSofisaTipoDocumentos, tabSofisaContaCorrente, rgpSofisaCamaraCompensacao,
                         codigo, {"03", "41", "43", "44"});
    } else if (umDe(codigo, {"30", "31"})) {
        mostraFolhaBoleto(pgcSofisaTipoDocumentos, tabSofisaTT);
    } else if (codigo == QLatin1String("11")) {
        mostraFolhaTributosCodBarra(pgcSofisaTipoDocumentos, tabSofisaContasTributosComCodigoBarras,
                                    RdGTipoLayoutTributosSofisa);
    } else if (codigo.size() == 2 && numero >= 16 && numero <= 27) {
        mostraFolha(pgcSofisaTipoDocumentos, tabSofisaTributo);
        pnlSofisaFavorecido->setVisible(false);
        configuraTributo(codigo, LblExercicioSofisa, edtExercicioSofisa,
                         {lblSofisaTributoNumeroReferencia, edtSofisaTributoNumeroReferencia,
                          lblSofisaTributoCodPagamento, edtSofisaTributoCodPagamento,
                          btnSofisaTributoCodPagamento, ettSofisaTributoCodPagamento});
    } else if (umDe(codigo, {"45", "47"})) {
        mostraFolha(pgcSofisaTipoDocumentos, tabSofisaPIX);
        // Separates the two PIX codes: 45 takes a key and its type, 47 takes a QR code.
        const bool transferencia = codigo == QLatin1String("45");
        // The key controls and the QR code edit are enabled in opposition, so just one way of
        // naming the payee can be filled in. With 45 the key is open and the QR code closed; with
        // 47 it is the reverse.
        ckb_Sofisa_tipo_chave_pix->setEnabled(transferencia);
        edt_Sofisa_chave_pix->setEnabled(transferencia);
        edt_sofisa_pix_qrcode->setEnabled(!transferencia);
        // Written each time a PIX row is configured, not just when it is cleared.
        janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("01"));
    }
}

void TP_ModalidadeSofisa::LimpaCamposModalidade()
{
    if (!janela_.temLinha())
        return;
    if (!iniciaLimpeza())
        return;
    const QString codigo = janela_.valorModalidade("MODALIDADE_PAGAMENTO");
    const int numero = codigo.toInt();
    if (umDe(codigo, {"01", "03", "05", "41", "43", "44", "50", "70"})) {
        limpaContaNova(codigo,
                       {QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("05"),
                        QStringLiteral("41"), QStringLiteral("43"), QStringLiteral("44")},
                       {QStringLiteral("41"), QStringLiteral("43"), QStringLiteral("44")},
                       rgpSofisaCamaraCompensacao, edtSofisaCodBarraTT);
    } else if (umDe(codigo, {"30", "31"})) {
        limpaGrupos({Grupo::AtributosConta, Grupo::DadosFGTS, Grupo::DadosTributo,
                     Grupo::CodigoPagamento, Grupo::DadosBoleto});
        // Follows the clearing of the groups, so that the value outlasts it.
        janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("3"));
        janela_.guardaModalidadeAnterior(codigo);
    } else if (codigo.size() == 2 && numero >= 16 && numero <= 27) {
        limpaTributoNovo(codigo, edtSofisaCodBarraTT);
    } else if (umDe(codigo, {"45", "47"})) {
        limpaDadosBancarios();
        // Besides the PIX fields, the slip's digit blocks and dates are emptied, so a row that
        // held a slip before does not carry them into a PIX payment.
        janela_.limpaModalidade({"TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE", "LINHA_DIGITAVEL_BLOCO1",
                                 "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                                 "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
                                 "DATA_PAGAMENTO_BOLETO"});
    }
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeSofisa.cpp"
