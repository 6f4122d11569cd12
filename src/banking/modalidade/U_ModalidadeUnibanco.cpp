/*
 * Turns a choice in the list of forms of payment into the fields of the current row. The
 * constructor hands a table of captions and codes to the base page; when the list changes, the
 * handler takes the code for the chosen position, writes it to the row with the values that go
 * with it, and last asks the window to configure its fields. Some values are defaults for a new
 * row alone, others are written whenever the form is chosen.
 */
#include "U_ModalidadeUnibanco.h"

#include "platform/db/field.h"

namespace {

// The order matters, since the handler goes from list position to code: position 4, counted from
// 0, is "30", and position 6 is "05".
const EntradaFormaLancamento entradasUnb[] = {
    {"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01"},
    {"Crédito em Conta Corrente do Unibanco", "02"},
    {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03"},
    {"Ordem Pagamento/Cheque Administrativo", "04"},
    {"Liquidação de Títulos do Próprio Banco", "30"},
    {"Pagamento de Títulos de Outros Bancos", "31"},
    {"Tributo - DARF Simples", "05"},
    {"Tributo - DARF Normal", "06"},
    {"Tributo - GPS (Guia da Previdência Social)", "07"},
};

} // namespace

TP_ModalidadeUnibanco::TP_ModalidadeUnibanco(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
    usaFormasLancamento(dbFormaLancamentoUnb, entradasUnb);
}

// ---- the list of forms of payment and its rules ------------------------------------------------

void TP_ModalidadeUnibanco::dbFormaLancamentoUnbChange(QObject *)
{
    if (!janela_.escolhaNaLista(dbFormaLancamentoUnb))
        return;
    // Read once, before the first write, and used for every default below, so that an existing row
    // keeps what it already holds in those fields.
    const bool nova = janela_.linhaNova();
    limpaCodigoGPS();
    if (nova) {
        janela_.gravaModalidade("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        janela_.gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("5"));
    }
    const QString codigo = codigoDaPosicao(dbFormaLancamentoUnb->currentIndex());
    // With no code for the position the row's payment code stays as it was, but the fields are
    // still configured at the end.
    if (!codigo.isEmpty()) {
        janela_.gravaModalidade("MODALIDADE_PAGAMENTO", codigo);
        // The conversion is decimal, so the leading zero does no harm: "05" reaches case 5 and
        // "30" case 30.
        switch (codigo.toInt()) {
        case 1:
            limpaContribuinte();
            if (nova)
                janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("2"));
            break;
        case 2:
            limpaContribuinte();
            if (nova) {
                janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("2"));
                janela_.gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("5"));
            }
            // Set on existing rows too, as this form pays into the bank itself; 409 is also the
            // number of this page's entry in paginasBoleto_.
            janela_.gravaModalidade("CODIGO_BANCO_FORNECEDOR", 409);
            break;
        case 3:
            limpaContribuinte();
            // Emptied even on an existing row, unlike cases 1, 2 and 4, which leave its value
            // alone.
            janela_.limpaModalidade({"FINALIDADE_DOC"});
            janela_.gravaModalidade("CODIGO_BANCO_FORNECEDOR", 409);
            break;
        case 4:
            limpaContribuinte();
            janela_.gravaModalidade("CODIGO_BANCO_FORNECEDOR", 409);
            if (nova)
                janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("7"));
            break;
        case 30:
            limpaContribuinte();
            break;
        case 31:
            limpaContribuinte();
            janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("9"));
            break;
        case 5:
            // The tax forms write the taxpayer type themselves, so they do not call
            // limpaContribuinte as the other forms do.
            janela_.gravaModalidade("TIPO_CONTRIBUINTE", QStringLiteral("1"));
            janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("6"));
            if (nova)
                janela_.gravaModalidade("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
            break;
        case 6:
        case 7:
            janela_.gravaModalidade("TIPO_CONTRIBUINTE", QStringLiteral("1"));
            janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("6"));
            break;
        default:
            break;
        }
    }
    // Comes last, so that the window sees the new code and the values written with it.
    janela_.ConfiguraCamposModalidade();
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeUnibanco.cpp"
