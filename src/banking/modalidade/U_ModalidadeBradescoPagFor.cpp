/*
 * Links a fixed list of payment forms to the sheets of PageControl2 and to the controls each form
 * shows or locks. There are two entry paths that have to agree: DBComboBox1Change reacts to a
 * choice, works by list position and writes the row, while configuraPagFor restores the page from
 * the code already stored. Both run AdrockRadioGroup2Click to choose between two dependent groups.
 * The exit handlers fill in missing values and move the focus on to the next group. Row access is
 * guarded throughout by the window's checks for a current row or a valid choice, except in
 * configuraPagFor, which reads the code directly.
 */
#include "U_ModalidadeBradescoPagFor.h"
#include "U_ModalidadeFolhas.h"

#include "U_Banco.h"

#include "platform/db/field.h"
#include "platform/ui/form.h"

namespace {

// The order is part of the logic, because DBComboBox1Change switches on the position and not on
// the code. For instance, 05 sits at position 3 and 30 at position 7, after 31; moving a row means
// changing the switch too.
const EntradaFormaLancamento entradasPagFor[] = {
    {"Crédito Conta Corrente", "01"},
    {"Cheque OP - Ordem Pagamento", "02"},
    {"DOC - Documento Ordem de Crédito", "03"},
    {"Crédito Conta Corrente Real Time", "05"},
    {"TED CIP", "07"},
    {"TED STR", "08"},
    {"Título de Terceiro (Boleto Bancário)", "31"},
    {"Rastreamento de Titulo (DDA)", "30"},
};

// The sheet (position in PageControl2) and caption of each code.
struct FolhaPagFor
{
    // Matched against the row's code by mostraFolhaDoCodigo.
    const char *codigo;
    // An index outside the sheet control yields no widget, and the helper then leaves the page as
    // it is.
    int folha;
    const char *legenda; // empty: unchanged
};

// Several codes share a sheet and differ by caption: 01 and 05 use sheet 0, while 03, 07 and 08
// use sheet 1. The indexes follow the tab order of the design, so reordering tabs there requires a
// change here.
const FolhaPagFor folhasPagFor[] = {
    {"01", 0, "Crédito em Conta Corrente"},
    {"02", 3, ""},
    {"03", 1, "DOC - Documento de Ordem de Crédito"},
    {"05", 0, "Crédito em Conta Corrente Real Time"},
    {"07", 1, "TED CIP"},
    {"08", 1, "TED STR"},
    {"31", 2, ""},
    {"30", 4, "Rastreamento de Titulos (DDA)"},
};

} // namespace

TP_ModalidadeBradescoPagFor::TP_ModalidadeBradescoPagFor(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    // Creates the controls, among them the list that the next line fills.
    setupDesign(*this);
    usaFormasLancamento(DBComboBox1, entradasPagFor);
}

// The list takes no typing: a form of payment is chosen from it.
void TP_ModalidadeBradescoPagFor::DBComboBox1KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    // Clearing the key code covers keys that produce no character, such as the arrows; the
    // key-press handler does the same for characters.
    key = 0;
}

void TP_ModalidadeBradescoPagFor::DBComboBox1KeyPress(QObject *, QChar &key)
{
    key = QChar();
}

// The input kind: its label names it, the slip-field grid follows.
void TP_ModalidadeBradescoPagFor::rg_Linha_BarraClick(QObject *)
{
    // With nothing chosen the index is -1 and the label keeps its present text.
    if (rg_Linha_Barra->itemIndex() >= 0)
        lb_Linha_Barra->setText(rg_Linha_Barra->items().value(rg_Linha_Barra->itemIndex()));
    if (!janela_.temLinha())
        return;
    // With a payee bank its exit rebuilds the grid (after the bank's name and barcode type, by
    // the type edit's exit); without one the grid is rebuilt here.
    if (!janela_.campoModalidade("CODIGO_BANCO_FORNECEDOR")->isNull())
        janela_.saidaCampoPesquisa(edBanco);
    else
        janela_.MontaGridCamposBoleto();
}

// Clears the barcode.
void TP_ModalidadeBradescoPagFor::SpeedButton1Click(QObject *)
{
    ed_Codigo_Barra->clear();
    // Focus returns to the emptied edit so that the next code can be read or typed at once.
    foca(ed_Codigo_Barra);
}

void TP_ModalidadeBradescoPagFor::SpeedButton5Click(QObject *sender)
{
    cadBancoClick(sender);
}

// ---- the list of forms of payment and its rules ------------------------------------------------

void TP_ModalidadeBradescoPagFor::DBComboBox1Change(QObject *)
{
    if (!janela_.escolhaNaLista(DBComboBox1))
        return;
    const int posicao = DBComboBox1->currentIndex();
    const QString codigo = codigoDaPosicao(posicao);
    // A position without a code leaves both the row and the visible sheet unchanged.
    if (codigo.isEmpty())
        return;
    janela_.gravaModalidade("MODALIDADE_PAGAMENTO", codigo);
    switch (posicao) {
    case 0: // 01
        modalidade_folhas::mostraSoFolha(PageControl2, TabSheet_cc, tr("Crédito em Conta Corrente"));
        janela_.gravaModalidade("INSTRUCAO", QString());
        Label45->setVisible(true);
        AdrockRadioGroup5->setVisible(true);
        modalidade_folhas::editavel(DBEdit1, true);
        AdrockDBDateTimeEdit1->setVisible(false);
        Label3->setVisible(false);
        // Only a new row gets this default; an existing one keeps the document type it has.
        if (janela_.linhaNova())
            janela_.gravaModalidade("TIPO_DOCUMENTO", QStringLiteral("05"));
        break;
    case 1: // 02
        modalidade_folhas::mostraSoFolha(PageControl2, TabSheet_ChequeOp);
        modalidade_folhas::editavel(DBEdit1, false);
        break;
    case 2: // 03
    case 4: // 07
    case 5: // 08
    {
        // Positions 2, 4 and 5 share one sheet, so the caption is what tells them apart.
        const QString titulo = posicao == 2   ? tr("DOC - Documento de Ordem de Crédito")
                               : posicao == 4 ? tr("TED CIP")
                                              : tr("TED STR");
        modalidade_folhas::mostraSoFolha(PageControl2, TabSheet_doc, titulo);
        AdrockRadioGroup2->setEnabled(true);
        // Called directly because showing the sheet changes no selection, yet the visible
        // dependent group must match the one already selected.
        AdrockRadioGroup2Click(AdrockRadioGroup2);
        AdrockRadioGroup3->setEnabled(true);
        AdrockRadioGroup4->setEnabled(true);
        // Position 4 (07) locks this edit, while 03 and 08 leave it open. configuraPagFor applies
        // the same rule when the window opens.
        modalidade_folhas::editavel(DBEdit1, posicao != 4);
        // The date and its label belong to the two TED forms; DOC hides them.
        AdrockDBDateTimeEdit4->setVisible(posicao != 2);
        Label2->setVisible(posicao != 2);
        if (posicao == 4 && janela_.linhaNova())
            janela_.gravaModalidade("CAMPO_LIVRE", QStringLiteral("C"));
        break;
    }
    case 3: // 05
        modalidade_folhas::mostraSoFolha(PageControl2, TabSheet_cc, tr("Crédito em Conta Corrente Real Time"));
        Label45->setVisible(false);
        AdrockRadioGroup5->setVisible(false);
        modalidade_folhas::editavel(DBEdit1, true);
        AdrockDBDateTimeEdit1->setVisible(true);
        Label3->setVisible(true);
        break;
    case 6: // 31
        modalidade_folhas::mostraSoFolha(PageControl2, TabSheet_terceiro);
        // Running the bank field's exit, rather than a plain lookup, also rebuilds the slip-field
        // grid.
        if (janela_.campoModalidade("CODIGO_BANCO_FORNECEDOR")->asFloat() > 0)
            janela_.saidaCampoPesquisa(edBanco);
        modalidade_folhas::editavel(DBEdit1, false);
        break;
    case 7: // 30
    {
        modalidade_folhas::mostraSoFolha(PageControl2, TabDDA, tr("Rastreamento de Titulos (DDA)"));
        const korva::Field *banco = janela_.campoModalidade("CODIGO_BANCO_FORNECEDOR");
        // The panel shows only for a payee bank that is filled in and is not 237: a row with 341
        // shows it, a row with 237 or no bank hides it.
        Panel14->setVisible(!banco->isNull() && banco->asFloat() != 237);
        break;
    }
    default:
        break;
    }
}

void TP_ModalidadeBradescoPagFor::AdrockRadioGroup2Click(QObject *)
{
    if (!janela_.temLinha())
        return;
    // Just index 1 selects the second group; index 0 and no selection (-1) both show the first, so
    // one of the two is always requested.
    const bool mesmaTitularidade = AdrockRadioGroup2->itemIndex() == 1;
    AdrockRadioGroup3->setVisible(!mesmaTitularidade);
    AdrockRadioGroup4->setVisible(mesmaTitularidade);
}

void TP_ModalidadeBradescoPagFor::AdrockRadioGroup2Exit(QObject *)
{
    if (!janela_.temLinha())
        return;
    // A purpose already stored ends the handler here, so the focus is not moved either.
    if (!janela_.campoModalidade("FINALIDADE_DOC")->isNull())
        return;
    janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("1"));
    // The choice relies on the visibility set by AdrockRadioGroup2Click. Qt reports a widget as
    // not visible while its parent is hidden, and in that case the second group is taken.
    foca(modalidade_folhas::focoDoGrupo(AdrockRadioGroup3->isVisible() ? AdrockRadioGroup3
                                                                                       : AdrockRadioGroup4));
}

void TP_ModalidadeBradescoPagFor::AdrockRadioGroup3Exit(QObject *)
{
    if (!janela_.temLinha())
        return;
    const korva::Field *conta = janela_.campoModalidade("TIPO_CONTA");
    // A null, current ("1") or savings ("2") account of the current-account sheet becomes the
    // layout's "01": savings is asked again there rather than turned into a current account.
    if (conta->isNull() || conta->asString() == QLatin1String("1")) {
        janela_.gravaModalidade("TIPO_CONTA", QStringLiteral("01"));
        foca(modalidade_folhas::focoDoGrupo(AdrockDBRadioGroup1));
    } else if (conta->asString() == QLatin1String("2")) {
        // The one-digit 2 is rewritten in the two-digit form. Values already in that form, such as
        // 01 or 02, match neither test and cause no write and no change of focus.
        janela_.gravaModalidade("TIPO_CONTA", QStringLiteral("02"));
        foca(modalidade_folhas::focoDoGrupo(AdrockDBRadioGroup1));
    }
}

void TP_ModalidadeBradescoPagFor::AdrockDBDateTimeEdit4Exit(QObject *)
{
    if (!janela_.temLinha())
        return;
    const QString tipo = janela_.valorModalidade("CAMPO_LIVRE");
    // An empty value or anything other than C or D becomes C; a stored D is respected. The focus
    // moves on in either case.
    if (tipo != QLatin1String("C") && tipo != QLatin1String("D"))
        janela_.gravaModalidade("CAMPO_LIVRE", QStringLiteral("C"));
    foca(modalidade_folhas::focoDoGrupo(AdrockRadioGroup2));
}

void TP_ModalidadeBradescoPagFor::cxDBRadioGroup10Exit(QObject *)
{
    if (!janela_.temLinha())
        return;
    // When the next group is hidden there is nothing to ask, so neither the default nor the focus
    // applies.
    if (!cxDBRadioGroup18->isVisible())
        return;
    if (janela_.campoModalidade("TIPO_DOCUMENTO")->isNull())
        janela_.gravaModalidade("TIPO_DOCUMENTO", QStringLiteral("01"));
    foca(modalidade_folhas::focoDoGrupo(cxDBRadioGroup18));
}

// ---- the sheet of the row's code as the window opens ------------------------------------------

void TP_ModalidadeBradescoPagFor::mostraFolhaDoCodigo(const QString &codigo)
{
    // An unknown code matches no entry and leaves the current sheet in place.
    for (const FolhaPagFor &f : folhasPagFor)
        if (codigo == QLatin1String(f.codigo))
            modalidade_folhas::mostraFolha(PageControl2, PageControl2->widget(f.folha), QString::fromUtf8(f.legenda));
}

void TP_ModalidadeBradescoPagFor::configuraPagFor()
{
    const QString cod = janela_.valorModalidade("MODALIDADE_PAGAMENTO");
    // Returns before any sheet is chosen, so the table's entry for 30 is reached only by a direct
    // call to mostraFolhaDoCodigo.
    if (cod == QLatin1String("30"))
        return;
    mostraFolhaDoCodigo(cod);
    // Shared by 03, 07 and 08: the groups are enabled and the click handler then shows the one
    // that fits the stored selection.
    auto gruposDoc = [this] {
        AdrockRadioGroup2->setEnabled(true);
        AdrockRadioGroup3->setEnabled(true);
        AdrockRadioGroup4->setEnabled(true);
        AdrockRadioGroup2Click(AdrockRadioGroup2);
    };
    if (cod == QLatin1String("01")) {
        // Opening the window may show a row that cannot be written, so the instruction is cleared
        // only when writing is allowed.
        if (janela_.podeEscrever())
            janela_.limpaModalidade({"INSTRUCAO"});
        Label45->setVisible(true);
        AdrockRadioGroup5->setVisible(true);
        Label3->setVisible(false);
        AdrockDBDateTimeEdit1->setVisible(false);
        DBEdit1->setReadOnly(false);
    } else if (cod == QLatin1String("02")) {
        DBEdit1->setReadOnly(true);
    } else if (cod == QLatin1String("03")) {
        gruposDoc();
        Label2->setVisible(false);
        AdrockDBDateTimeEdit4->setVisible(false);
        DBEdit1->setReadOnly(false);
    } else if (cod == QLatin1String("05")) {
        Label45->setVisible(false);
        AdrockRadioGroup5->setVisible(false);
        Label3->setVisible(true);
        AdrockDBDateTimeEdit1->setVisible(true);
        DBEdit1->setReadOnly(false);
    } else if (cod == QLatin1String("07") || cod == QLatin1String("08")) {
        gruposDoc();
        Label2->setVisible(true);
        AdrockDBDateTimeEdit4->setVisible(true);
        // Of the two codes, 07 is read-only and 08 editable, as in the list's change handler.
        DBEdit1->setReadOnly(cod == QLatin1String("07"));
    } else if (cod == QLatin1String("31")) {
        // On opening, only the name lookup is called, not the bank field's exit that a choice from
        // the list runs.
        if (janela_.campoModalidade("CODIGO_BANCO_FORNECEDOR")->asFloat() > 0)
            janela_.PesquisaNomeBancoFornecedor();
        DBEdit1->setReadOnly(true);
    }
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeBradescoPagFor.cpp"
