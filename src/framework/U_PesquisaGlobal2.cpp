/*
 * Runs a modal lookup that returns one column of the chosen row. Open builds and opens the
 * statement, fills the column list from the result's fields, and shows the dialog; the search and
 * ordering handlers work on that same query until Open closes it. With a style other than
 * pgWordSearch the search panel, button and action are switched off and the list is only browsed.
 */
#include "U_PesquisaGlobal2.h"

#include "base_design.h"

#include "platform/ui/components.h"
#include "platform/ui/control_events.h"

TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QObject *owner) : TF_PesquisaBase(owner)
{
    setupDesign(static_cast<Ui::TF_PesquisaGlobal2 &>(*this));
    preparaDesign();
    setKeyPreview(true);
}

QVariant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style)
{
    this->ResultField = ResultField;
    montaSelect(SQL, QString());
    // Opened before the dialog shows, because ComboBox1 takes its entries from the query's field
    // names.
    Query.open();
    const bool palavra = Style == pgWordSearch;
    Panel1->setVisible(palavra);
    B_Pesquisa->setVisible(palavra);
    Pesquisar1->setEnabled(palavra);
    if (palavra) {
        ComboBox1->clear();
        ComboBox1->addItems(Query.fieldNames());
        ComboBox1->setCurrentIndex(DefaultField - 1);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    QVariant resultado;
    if (showModal() == korva::ModalResult::Ok)
        resultado = valorColuna(this->ResultField - 1);
    Query.close();
    return resultado;
}

void TF_PesquisaGlobal2::FormShow(QObject *)
{
    if (korva::canFocus(Word_Search))
        setActiveControl(Word_Search);
}

void TF_PesquisaGlobal2::B_PesquisaClick(QObject *)
{
    pesquisa();
}

void TF_PesquisaGlobal2::Localizar1Click(QObject *sender)
{
    B_PesquisaClick(sender);
    if (korva::canFocus(DBGrid1))
        setActiveControl(DBGrid1);
}

void TF_PesquisaGlobal2::Pesquisar1Click(QObject *)
{
    korva::userClick(B_Pesquisa);
}

void TF_PesquisaGlobal2::DBGrid1TitleClick(int column)
{
    OrdenaPorTitulo(DBGrid1, column, ModoOrdem::Cadastro);
}
