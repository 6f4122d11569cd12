/*
 * Applies a choice from this page's list of forms of payment to the payment row. General defaults
 * come first, on new rows only; then the code of the chosen position is stored and a switch
 * adjusts the fields tied to it, some on new rows only and some on every row. A last step, based
 * on the list position and not on the code, clears the favoured party for part of the entries. The
 * window then configures its fields from the finished row, so that call has to stay last.
 */
#include "U_ModalidadeBancoReal.h"

#include "platform/db/field.h"

namespace {

// The order of the entries matters: the handler tests positions 0 to 4 (codes 01, 02, 03, 10, 11)
// and 15 to 18 (30, 31, 41, 43) by number to decide who keeps the favoured party. Inserting or
// moving an entry means changing those ranges too.
const EntradaFormaLancamento entradasReal[] = {
    {"Crédito em Conta Corrente", "01"},
    {"Cheque Pagamento / Administrativo", "02"},
    {"DOC / TED", "03"},
    {"Recibo (OP à Disposição)", "10"},
    {"Pagamento de Contas e Tributos com Código de Barras", "11"},
    {"Tributo - DARF Normal", "16"},
    {"Tributo - GPS (Guia da Previdência Social)", "17"},
    {"Tributo - DARF Simples", "18"},
    {"Pagamento com Autenticação", "20"},
    {"Tributo - GARE SP ICMS", "22"},
    {"Tributo - GARE SP DR", "23"},
    {"Tributo - GARE SP ITCMD", "24"},
    {"Tributo - IPVA SP", "25"},
    {"Tributo - Licenciamento SP", "26"},
    {"Tributo - DPVAT SP", "27"},
    {"Liquidação de Títulos do Próprio Banco", "30"},
    {"Pagamento de Títulos de Outros Bancos", "31"},
    {"TED - Outra Titularidade", "41"},
    {"TED - Mesma Titularidade", "43"},
};

} // namespace

TP_ModalidadeBancoReal::TP_ModalidadeBancoReal(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
    usaFormasLancamento(dbFormaLancamentoReal, entradasReal);
}

void TP_ModalidadeBancoReal::ckPagFGTSRealPropertiesChange(QObject *)
{
    pagamentoFGTSMudou();
}

// ---- the list of forms of payment and its rules ------------------------------------------------

void TP_ModalidadeBancoReal::dbFormaLancamentoRealChange(QObject *)
{
    // Goes on only when the window confirms a choice in this list; otherwise the row is left
    // untouched.
    if (!janela_.escolhaNaLista(dbFormaLancamentoReal))
        return;
    const bool nova = janela_.linhaNova();
    limpaCodigoGPS();
    if (nova) {
        // These defaults can be replaced further down. With code 16, for example, a new row gets
        // "F" here and loses it again at the end, because position 5 is outside the ranges that
        // keep the favoured party.
        janela_.gravaModalidade("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        janela_.gravaModalidade("TIPO_CONTRIBUINTE", QStringLiteral("2"));
        janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("20"));
    }
    const int posicao = dbFormaLancamentoReal->currentIndex();
    const QString codigo = codigoDaPosicao(posicao);
    // Without a code the modality and its dependent fields stay as they are, but the
    // favoured-party step and the field configuration below still run.
    if (!codigo.isEmpty()) {
        janela_.gravaModalidade("MODALIDADE_PAGAMENTO", codigo);
        switch (codigo.toInt()) {
        case 1:
            janela_.gravaModalidade("CODIGO_BANCO_FORNECEDOR", 356);
            limpaContribuinte();
            break;
        case 2:
            janela_.limpaModalidade({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
            limpaContribuinte();
            break;
        case 3:
        case 41:
        case 43:
            limpaContribuinte();
            break;
        case 10:
            // Combines the effects of codes 01 and 02: the supplier's bank becomes 356 and the
            // account and its digit are cleared.
            janela_.gravaModalidade("CODIGO_BANCO_FORNECEDOR", 356);
            janela_.limpaModalidade({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
            limpaContribuinte();
            break;
        case 11:
            if (nova) {
                const korva::Field *fgts = janela_.campoModalidade("PAGAMENTO_FGTS");
                // A null PAGAMENTO_FGTS counts the same as 0 and gives "98"; any other value gives
                // "22".
                janela_.gravaModalidade("FINALIDADE_DOC", fgts->isNull() || fgts->asInteger() == 0
                                                          ? QStringLiteral("98")
                                                          : QStringLiteral("22"));
            }
            break;
        case 16: case 17: case 22: case 23: case 24: case 25:
            // An existing row keeps its FINALIDADE_DOC for these codes, whereas codes 26, 27, 30
            // and 31 overwrite it on every row.
            if (nova)
                janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("22"));
            break;
        case 18:
            if (nova) {
                janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("22"));
                janela_.gravaModalidade("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
                janela_.gravaModalidade("VALOR_RECEITA_BRUTA_ACUMULADA", 0);
            }
            break;
        case 26:
            janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("22"));
            break;
        case 27:
            janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("22"));
            janela_.gravaModalidade("NUMERO_PARCELA_NOTIFICACAO", QStringLiteral("5"));
            break;
        case 30:
            janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("98"));
            break;
        case 31:
            janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("98"));
            limpaContribuinte();
            break;
        // Code 20 ends here: only the modality is stored, and a new row keeps the "20" in
        // FINALIDADE_DOC from the general defaults.
        default:
            break;
        }
    }
    // Only the account, DOC/TED and slip entries name a favoured party.
    if (!((posicao >= 0 && posicao <= 4) || (posicao >= 15 && posicao <= 18)))
        janela_.limpaModalidade({"RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO"});
    janela_.ConfiguraCamposModalidade();
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeBancoReal.cpp"
