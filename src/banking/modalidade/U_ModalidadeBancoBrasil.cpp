/*
 * Fills the payment row when a form of payment is chosen on this page. The list position gives a
 * two-digit code, the code goes into MODALIDADE_PAGAMENTO, and a switch on its number then sets or
 * clears the fields that depend on it. Some values are written only while the row is new, so that
 * an existing row keeps what it holds. The change handler applies these rules first and then has
 * the window configure its fields.
 */
#include "U_ModalidadeBancoBrasil.h"

#include "platform/db/field.h"

namespace {

const EntradaFormaLancamento entradasBB[] = {
    {"Crédito em Conta Corrente", "01"},
    {"Crédito Administrativo", "02"},
    {"DOC/TED - Documento de Crédito", "03"},
    {"Cartão Salário", "04"},
    {"Crédito em Conta Poupança", "05"},
    {"OP à disposição", "10"},
    {"Liquidação de Títulos do próprio Banco", "30"},
    {"Pagamento de Títulos de outros Bancos", "31"},
    {"Pagamento de Contas e Tributos com Código de Barras", "11"},
    {"Tributo - DARF Normal", "16"},
    {"Tributo - GPS (Guia da Previdência Social)", "17"},
    {"Tributo - DARF Simples", "18"},
    {"Tributo - DARJ", "21"},
    {"Tributo - GARE-SP ICMS", "22"},
    {"Tributo - GARE-SP DR", "23"},
    {"Tributo - GARE-SP ITCMD", "24"},
};

} // namespace

TP_ModalidadeBancoBrasil::TP_ModalidadeBancoBrasil(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
    usaFormasLancamento(dbFormaLancamento, entradasBB);
}

void TP_ModalidadeBancoBrasil::cxDBCheckBox1PropertiesChange(QObject *)
{
    pagamentoFGTSMudou();
}

// ---- the list of forms of payment and its rules ------------------------------------------------

void TP_ModalidadeBancoBrasil::AplicaFormaLancamentoBB()
{
    // AplicaFormaLancamentoBB can be called without a choice in the list, so it checks for itself
    // that there is a row and that its paying bank is 1.
    if (!janela_.temLinha() || janela_.campoModalidade("CODIGO_BANCO_MODALIDADE")->asFloat() != 1)
        return;
    limpaCodigoGPS();
    const bool nova = janela_.linhaNova();
    if (nova) {
        janela_.gravaModalidade("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("20"));
    }
    const int posicao = dbFormaLancamento->currentIndex();
    const QString codigo = codigoDaPosicao(posicao);
    // With no code for the position the modality stays as it was, though a new row has already
    // received the "F" and "20" defaults above.
    if (codigo.isEmpty())
        return;
    janela_.gravaModalidade("MODALIDADE_PAGAMENTO", codigo);
    const int c = codigo.toInt();
    switch (c) {
    case 1:
        janela_.gravaModalidade("CODIGO_BANCO_FORNECEDOR", 1);
        limpaContribuinte();
        break;
    case 2:
        janela_.limpaModalidade({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
        limpaContribuinte();
        break;
    case 3:
        limpaContribuinte();
        break;
    case 4:
        // Written to existing rows as well, and on a new row it replaces the "20" set before the
        // switch.
        janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("30"));
        limpaContribuinte();
        break;
    case 5:
        if (nova)
            janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("20"));
        break;
    case 10:
        limpaDadosBancarios();
        break;
    default:
        // Reached by the codes without a case of their own: 11, 16, 17, 18, 21 to 24, 30 and 31. A
        // new row changes from "20" to "98", and code 18 also gets a revenue code and a zero
        // accumulated revenue.
        if (nova) {
            janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("98"));
            if (c == 18) {
                janela_.gravaModalidade("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
                janela_.gravaModalidade("VALOR_RECEITA_BRUTA_ACUMULADA", 0);
            }
        }
        break;
    }
}

void TP_ModalidadeBancoBrasil::dbFormaLancamentoChange(QObject *)
{
    if (!janela_.escolhaNaLista(dbFormaLancamento))
        return;
    AplicaFormaLancamentoBB();
    janela_.ConfiguraCamposModalidade();
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeBancoBrasil.cpp"
