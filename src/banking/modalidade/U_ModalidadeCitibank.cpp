#include "U_ModalidadeCitibank.h"

#include "platform/db/field.h"

namespace {

const EntradaFormaLancamento entradasCtb[] = {
    {"DOC COMPE", "071"},
    {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072"},
    {"Cheque administrativo", "073"},
    {"Pagamento de título bancário (Ficha de Compensação)", "081"},
    {"TED (novo)", "083"},
};

} // namespace

TP_ModalidadeCitibank::TP_ModalidadeCitibank(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
    usaFormasLancamento(dbFormaLancamentoCtb, entradasCtb);
}

// ---- the list of forms of payment and its rules ------------------------------------------------

void TP_ModalidadeCitibank::dbFormaLancamentoCtbChange(QObject *)
{
    if (!janela_.escolhaNaLista(dbFormaLancamentoCtb))
        return;
    limpaCodigoGPS();
    janela_.limpaModalidade({"FINALIDADE_DOC", "CODIGO_COMPENSACAO"});
    if (janela_.linhaNova())
        janela_.gravaModalidade("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
    const QString codigo = codigoDaPosicao(dbFormaLancamentoCtb->currentIndex());
    if (!codigo.isEmpty()) {
        janela_.gravaModalidade("MODALIDADE_PAGAMENTO", codigo);
        // The branch is asked only for the administrative cheque.
        if (codigo != QLatin1String("073"))
            janela_.limpaModalidade({"CODIGO_FILIAL"});
    }
    janela_.ConfiguraCamposModalidade();
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeCitibank.cpp"
