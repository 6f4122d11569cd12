/*
 * Offers a fixed list of payment forms and turns the chosen position into the code stored on the
 * row. The constructor ties the list to its table, and the list's change handler writes new-row
 * defaults, stores the code or runs a PIX step, and finally has the window set up the fields for
 * it. The key handlers only pass this page's key-type group and key memo to the rules inherited
 * from the base class.
 */
#include "U_ModalidadeBradescoCnab240.h"

#include "platform/db/field.h"

namespace {

// Sorted as the list shows it; most texts end in a tab the bank's file expects with them.
const EntradaFormaLancamento entradasBradesco[] = {
    {"Cadastro de favorecidos \t", "99"},
    {"Cartão Salário\t", "04"},
    {"Cheque Pagamento / Administrativo\t", "02"},
    {"Crédito em Conta Corrente\t", "01"},
    {"Crédito em Conta Poupança\t", "05"},
    {"Débito em Conta Corrente\t", "50"},
    {"Depósito Judicial em Conta Corrente\t", "71"},
    {"Depósito Judicial em Poupança\t", "72"},
    {"DOC/TED\t", "03"},
    {"Extrato de Conta Corrente\t", "40"},
    {"Extrato de Conta Investimento\t", "73"},
    {"Extrato para Gestão de Caixa\t", "70"},
    {"Liquidação de Títulos do Próprio Banco", "30"},
    {"OP à Disposição\t", "10"},
    {"Pagamento com Autenticação\t", "20"},
    {"Pagamento de Contas e Tributos com Código de Barras\t", "11"},
    {"Pagamento de Títulos de Outros Bancos", "31"},
    {"Pix QR-CODE", "47"},
    {"Pix Transferência", "45"},
    {"TED - Mesma Titularidade \t", "43"},
    {"TED - Outra Titularidade \t", "41"},
    {"TED para Transferência de Conta Investimento\t", "44"},
    {"Tributo - DARF Normal\t", "16"},
    {"Tributo - DARF Simples\t", "18"},
    {"Tributo - DARJ\t", "21"},
    {"Tributo - DPVAT\t", "27"},
    {"Tributo - GARE-SP DR\t", "23"},
    {"Tributo - GARE-SP ICMS\t", "22"},
    {"Tributo - GARE-SP ITCMD\t", "24"},
    {"Tributo - GPS (Guia da Previdência Social)\t", "17"},
    {"Tributo - IPTU - Prefeituras\t", "19"},
    {"Tributo - IPVA\t", "25"},
    {"Tributo - Licenciamento\t", "26"},
};

} // namespace

TP_ModalidadeBradescoCnab240::TP_ModalidadeBradescoCnab240(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    // The list and the other controls must exist before the table is attached to the list.
    setupDesign(*this);
    usaFormasLancamento(DBCBFormaLancamentoBradesco, entradasBradesco);
}

void TP_ModalidadeBradescoCnab240::cxDBRG_tipo_chave_pixPropertiesChange(QObject *)
{
    // The reported change is not used: no other control is updated from this handler.
    tipoChaveMudou(rgTipoChaveBradesco, memoChaveBradesco, false);
}

void TP_ModalidadeBradescoCnab240::DBM_chave_pixKeyPress(QObject *, QChar &key)
{
    teclaChavePix(rgTipoChaveBradesco, memoChaveBradesco, key);
}

// Also run by the window's save and supplier write-back: it checks the row's key, whatever page.
void TP_ModalidadeBradescoCnab240::DBM_chave_pixExit(QObject *)
{
    saidaChave(rgTipoChaveBradesco, memoChaveBradesco);
}

// ---- the list of forms of payment and its rules ------------------------------------------------

void TP_ModalidadeBradescoCnab240::DBCBFormaLancamentoBradescoChange(QObject *)
{
    if (!janela_.escolhaNaLista(DBCBFormaLancamentoBradesco))
        return;
    // Defaults go to new rows only, so changing the form of an existing row keeps the values it
    // already has.
    if (janela_.linhaNova()) {
        janela_.gravaModalidade("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        janela_.gravaModalidade("TIPO_CONTRIBUINTE", QStringLiteral("2"));
        janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("01"));
    }
    // The position is an index into the table: position 3 gives 01 and position 18 gives 45.
    // Moving an entry therefore moves its code with it.
    const QString codigo =
        codigoDaPosicao(DBCBFormaLancamentoBradesco->currentIndex());
    // Both PIX forms share one sheet but each has its own step, so neither goes through the plain
    // store of the code below.
    if (codigo == QLatin1String("45")) {
        passoPixTransferencia(pgcBradesco, tbPIX);
    } else if (codigo == QLatin1String("47")) {
        passoPixQRCode(pgcBradesco, tbPIX);
    } else if (!codigo.isEmpty()) {
        janela_.gravaModalidade("MODALIDADE_PAGAMENTO", codigo);
        if (codigo == QLatin1String("02"))
            limpaAgenciaConta();
    }
    // Tests the row rather than `codigo`, so it also covers a position without a code, where the
    // row keeps its earlier one.
    if (janela_.valorModalidade("MODALIDADE_PAGAMENTO") != QLatin1String("16"))
        limpaCodigoGPS();
    // Comes last because the window must see the row with its new code and cleared fields.
    janela_.ConfiguraCamposModalidade();
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeBradescoCnab240.cpp"
