/*
 * Picks the sheet to show for the payment code of the current row, and clears a row's fields to
 * suit that code. The row is reached through janela_: both overrides leave at once when it has
 * none, read MODALIDADE_PAGAMENTO from it and branch on groups of codes, leaving most of the work
 * to helpers of the base page. The two control handlers just pass their event on to the window.
 */
#include "U_ModalidadeSicoob.h"

#include "funcoes_controles.h"

#include "platform/db/field.h"
#include "platform/ui/data/db_radio_group.h"

#include <QLabel>
#include <QTabWidget>

TP_ModalidadeSicoob::TP_ModalidadeSicoob(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePaginaLista(aba, janela, 756)
{
    // The design comes first, because the two labels handed to the base below are members that it
    // fills in.
    setupDesign(*this);
    rotuloBancoLeitura_ = LblBancoFornSicoob;
    rotuloTipoLeitura_ = LblTipoCodigoBarraSicoob;
}

void TP_ModalidadeSicoob::DBLkC_ModalidadeSicoobChange(QObject *)
{
    janela_.FormaLancamentoBancoEscolhida(dblcbSicoobFormaLancamento);
}

// A cell of the slip-field grid left: its value goes into the row.
void TP_ModalidadeSicoob::DBEdit184Exit(QObject *)
{
    janela_.SetaValorCampoBoleto(false);
}

// ---- the sheet of the row's code and the clearing of a new row -------------------------------

void TP_ModalidadeSicoob::ConfiguraModalidade()
{
    if (!janela_.temLinha())
        return;
    // The sheets are hidden before the code is looked at, so a code without a branch, such as
    // "02", leaves none showing.
    escondeFolhas(pgcSicoobTipoDocumentos);
    // Shown again on each run, because the branch for 16, 17 and 18 hides it and would otherwise
    // leave it hidden for the next row.
    PnlFavorecidoCPF_CNPJSicoob->setVisible(true);
    const QString codigo = janela_.valorModalidade("MODALIDADE_PAGAMENTO");
    if (umDe(codigo, {"01", "03", "05", "41", "43"})) {
        mostraFolhaConta(pgcSicoobTipoDocumentos, tabSicoobContaCorrente, rgpSicoobCamaraCompensacao,
                         codigo, {"03", "41", "43"});
    } else if (umDe(codigo, {"30", "31"})) {
        mostraFolhaBoleto(pgcSicoobTipoDocumentos, tabSicoobTT);
    } else if (codigo == QLatin1String("11")) {
        mostraFolhaTributosCodBarra(pgcSicoobTipoDocumentos, tabSicoobContasTributosComCodigoBarras,
                                    RdGTipoLayoutTributosSicoob);
    } else if (umDe(codigo, {"16", "17", "18"})) {
        mostraFolha(pgcSicoobTipoDocumentos, tabSicoobTributo);
        PnlFavorecidoCPF_CNPJSicoob->setVisible(false);
        configuraTributo(codigo, LblExercicioSicoob, DBEditExercicioSicoob,
                         {lblSicoobTributoNumeroReferencia, edtSicoobTributoNumeroReferencia,
                          lblSicoobTributoCodPagamento, edtSicoobTributoCodPagamento,
                          btnSicoobTributoCodPagamento, ettSicoobTributoCodPagamento});
    }
}

void TP_ModalidadeSicoob::LimpaCamposModalidade()
{
    if (!janela_.temLinha())
        return;
    // A false answer ends the method before any of the clearing below, so the code is not even
    // read.
    if (!iniciaLimpeza())
        return;
    const QString codigo = janela_.valorModalidade("MODALIDADE_PAGAMENTO");
    if (umDe(codigo, {"01", "03", "05", "41", "43"})) {
        limpaContaNova(codigo,
                       {QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("05"),
                        QStringLiteral("41"), QStringLiteral("43")},
                       {QStringLiteral("41"), QStringLiteral("43")},
                       rgpSicoobCamaraCompensacao, EdtCodBarraSicoob);
    } else if (umDe(codigo, {"30", "31"})) {
        limpaGrupos({Grupo::AtributosConta, Grupo::DadosFGTS, Grupo::DadosTributo,
                     Grupo::CodigoPagamento, Grupo::DadosBoleto});
        // Written after the groups are cleared, so the "3" stands whatever they empty.
        janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("3"));
        janela_.guardaModalidadeAnterior(codigo);
    } else if (umDe(codigo, {"16", "17", "18"})) {
        limpaTributoNovo(codigo, EdtCodBarraSicoob);
    }
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeSicoob.cpp"
