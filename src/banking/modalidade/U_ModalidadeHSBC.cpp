/*
 * Runs the HSBC page, where a form of payment picked from a fixed list decides which sheet shows,
 * which fields accept input and which columns of the row are written. A choice by the user goes
 * through DBComboBox2Change, which works from the list position and writes to the row. An existing
 * row goes through configuraHSBC, which works from the stored code and only sets up the controls.
 * The two paths use separate rule tables, so a change to one form of payment has to be made in
 * both. The exit handlers fill in defaults, and only when a row is present.
 */
#include "U_ModalidadeHSBC.h"
#include "U_ModalidadeFolhas.h"

#include "platform/db/field.h"

namespace {

// The order matters: DBComboBox2Change uses the position in this list as an index into its own
// tables and compares it with fixed numbers. "34" must stay at position 5 and "30" and "31" at 6
// and 7, although the codes are then not in numeric order. The last entry has no code, so choosing
// it changes nothing.
const EntradaFormaLancamento entradasHSBC[] = {
    {"Crédito Conta Corrente", "01"},
    {"Crédito Administrativo", "02"},
    {"DOC - Documento de Crédito", "03"},
    {"Crédito em Conta Poupança", "05"},
    {"Emissão de Cheque Salário", "07"},
    {"Arrecadação de Tributos Federais", "34"},
    {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30"},
    {"Liquidação de Títulos em Carteira em outros Bancos", "31"},
    {" ", nullptr},
};

// Sheet, caption and which account fields are editable, by code.
struct FolhaHSBC
{
    const char *codigo;
    // Index of the tab in PageControl3. On sheet 1 configuraHSBC returns before it reads the four
    // flags, so they take effect only on sheet 0.
    int folha;
    const char *legenda;
    // The first three open the radio group, the agency pair and the account pair for editing; inss
    // shows the payment code controls.
    bool finalidade, agencia, conta, inss;
};

// Searched by code, so the order here is free, unlike that of entradasHSBC.
const FolhaHSBC folhasHSBC[] = {
    {"01", 0, "Crédito em Conta Corrente", true, true, true, false},
    {"02", 0, "Crédito Administrativo", true, true, false, false},
    {"03", 0, "DOC - Documento de Ordem de Crédito", true, true, true, false},
    {"05", 0, "Crédito em Conta Poupança", true, false, true, false},
    {"07", 0, "Emissão de Cheque Salário", true, false, false, false},
    {"34", 0, "Arrecadação de Tributos Federeais", false, false, false, true},
    {"30", 1, "Liquidação de Títulos em Carteira de Cobrança no HSBC", true, true, true, false},
    {"31", 1, "Liquidação de Títulos em Carteira em outros Bancos", true, true, true, false},
};

} // namespace

TP_ModalidadeHSBC::TP_ModalidadeHSBC(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
    usaFormasLancamento(DBComboBox2, entradasHSBC);
}

// The list takes no typing: a form of payment is chosen from it.
void TP_ModalidadeHSBC::DBComboBox2KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    // A zeroed key is swallowed, which also stops the arrow keys and Delete from altering the
    // choice.
    key = 0;
}

void TP_ModalidadeHSBC::DBComboBox2KeyPress(QObject *, QChar &key)
{
    key = QChar();
}

void TP_ModalidadeHSBC::SpeedButton11Click(QObject *sender)
{
    cadBancoClick(sender);
}

// ---- the list of forms of payment and its rules ------------------------------------------------

void TP_ModalidadeHSBC::bancoPadraoHSBC(QWidget *editBanco)
{
    // 399 goes in only where the column is null, so a bank already entered survives. The exit step
    // of the search field runs in either case, for the edit of the sheet being shown.
    if (janela_.campoModalidade("CODIGO_BANCO_FORNECEDOR")->isNull())
        janela_.gravaModalidade("CODIGO_BANCO_FORNECEDOR", 399);
    if (editBanco == DBEdit13)
        janela_.saidaCampoPesquisa(DBEdit13);
    else
        janela_.saidaCampoPesquisa(DBEdit6);
}

void TP_ModalidadeHSBC::DBComboBox2Change(QObject *)
{
    if (!janela_.escolhaNaLista(DBComboBox2))
        return;
    const int posicao = DBComboBox2->currentIndex();
    // An empty code means no selection or the blank last entry; returning here also keeps posicao
    // within 0 to 7 for the tables below.
    const QString codigo = codigoDaPosicao(posicao);
    if (codigo.isEmpty())
        return;
    janela_.gravaModalidade("MODALIDADE_PAGAMENTO", codigo);
    // Positions 6 and 7 are the slip forms, "30" and "31". They use the second sheet and return
    // early, because regras and titulos have entries for positions 0 to 5 only.
    if (posicao >= 6) {
        const QString titulo = posicao == 6
            ? tr("Liquidação de Títulos em Carteira de Cobrança no HSBC")
            : tr("Liquidação de Títulos em Carteira de Cobrança em outros Bancos");
        modalidade_folhas::mostraSoFolha(PageControl3, TabSheet2, titulo);
        // "31" is for slips of other banks, so a 399 left by an earlier choice is removed; a
        // different bank number is kept.
        if (posicao == 7 && janela_.campoModalidade("CODIGO_BANCO_FORNECEDOR")->asFloat() == 399)
            janela_.limpaModalidade({"CODIGO_BANCO_FORNECEDOR"});
        janela_.gravaModalidade("TIPO_CONTA", QStringLiteral("1"));
        janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("1"));
        if (posicao == 6)
            bancoPadraoHSBC(DBEdit13);
        return;
    }
    const QString titulos[] = {tr("Crédito em Conta Corrente"), tr("Crédito Administrativo"),
                               tr("DOC - Documento de Ordem de Crédito"),
                               tr("Crédito em Conta Poupança"), tr("Emissão de Cheque Salário"),
                               tr("Arrecadação de Tributos Federeais")};
    modalidade_folhas::mostraSoFolha(PageControl3, TabSheet1, titulos[posicao]);
    // Which of agency (with digit) and account (with digit) stay editable, and the value.
    struct Regra
    {
        bool agencia, conta, valor, banco;
    };
    // One entry for each position from 0 to 5. Position 3, code "05", is {false, true, true,
    // true}: the agency edits are locked, the account edits open, and bank 399 is filled in if the
    // column is null. Position 2, the DOC, has banco false, so no default bank is written.
    static const Regra regras[] = {{true, true, true, true},   {true, false, false, true},
                                   {true, true, true, false},  {false, true, true, true},
                                   {false, false, false, true}, {false, false, false, true}};
    const Regra &r = regras[posicao];
    // Limited to a new row so that choosing this form again on a saved row keeps its account type.
    // Position 3 writes 2 whether the row is new or not.
    if (posicao == 0 && janela_.linhaNova())
        janela_.gravaModalidade("TIPO_CONTA", 1);
    if (posicao == 3)
        janela_.gravaModalidade("TIPO_CONTA", 2);
    if (posicao == 5)
        janela_.gravaModalidade("FINALIDADE_DOC", 95);
    modalidade_folhas::editavel(AdrockDBRadioGroup12, posicao != 5);
    AdrockDBRadioGroup12->setEnabled(posicao != 5);
    if (r.banco)
        bancoPadraoHSBC(DBEdit6);
    modalidade_folhas::editavel(DBEdit7, r.agencia);
    modalidade_folhas::editavel(DBEdit9, r.agencia);
    modalidade_folhas::editavel(DBEdit8, r.conta);
    modalidade_folhas::editavel(DBEdit10, r.conta);
    if (posicao == 0 || posicao == 2 || posicao == 3)
        modalidade_folhas::editavel(DBEdit3, true);
    // Position 5, code "34", is the one form that uses the payment code. For the others the code's
    // columns are cleared as well as its controls hidden, so no unseen value stays in the row.
    const bool gps = posicao == 5;
    if (!gps)
        limpaCodigoGPS();
    for (QWidget *c : {static_cast<QWidget *>(Label17), static_cast<QWidget *>(DBEdit11),
                       static_cast<QWidget *>(DBText4), static_cast<QWidget *>(SpeedButton9)})
        c->setVisible(gps);
}

void TP_ModalidadeHSBC::DBEdit4Exit(QObject *sender)
{
    if (!janela_.temLinha())
        return;
    DBEdit32Exit(sender);
}

void TP_ModalidadeHSBC::DBEdit5Exit(QObject *)
{
    if (!janela_.temLinha())
        return;
    // Fills in "20" only where the column is null; a purpose already chosen is kept.
    if (janela_.campoModalidade("FINALIDADE_DOC")->isNull())
        janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("20"));
}

void TP_ModalidadeHSBC::AdrockDBRadioGroup6Exit(QObject *sender)
{
    if (!janela_.temLinha())
        return;
    DBEdit5Exit(sender);
}

// ---- the sheet of the row's code as the window opens ------------------------------------------

void TP_ModalidadeHSBC::configuraHSBC()
{
    // Looks the row's code up in folhasHSBC. A code that is not in the table, or an empty one,
    // leaves the page as it was.
    const QString cod = janela_.valorModalidade("MODALIDADE_PAGAMENTO");
    for (const FolhaHSBC &f : folhasHSBC) {
        if (cod != QLatin1String(f.codigo))
            continue;
        modalidade_folhas::mostraFolha(PageControl3, PageControl3->widget(f.folha), QString::fromUtf8(f.legenda));
        if (f.folha == 1) {
            // The name is looked up only for a bank number above zero; a null or zero bank has
            // nothing to search for.
            if (janela_.campoModalidade("CODIGO_BANCO_FORNECEDOR")->asFloat() > 0)
                janela_.PesquisaNomeBancoFornecedor();
            return;
        }
        AdrockDBRadioGroup12->setReadOnly(!f.finalidade);
        modalidade_folhas::editavelPorCor(DBEdit7, f.agencia);
        modalidade_folhas::editavelPorCor(DBEdit9, f.agencia);
        modalidade_folhas::editavelPorCor(DBEdit8, f.conta);
        modalidade_folhas::editavelPorCor(DBEdit10, f.conta);
        for (QWidget *w : {static_cast<QWidget *>(Label17), static_cast<QWidget *>(DBEdit11),
                           static_cast<QWidget *>(DBText4), static_cast<QWidget *>(SpeedButton9)})
            w->setVisible(f.inss);
    }
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeHSBC.cpp"
