/*
 * Runs a modal lookup that returns one column of the chosen row, with caller values bound as
 * parameters. Open builds the statement, binds, opens the query and sets up the search controls;
 * the handlers then search and reorder the same query until Open closes it. ROWID fields are
 * hidden after each opening and kept out of the column list, yet still count in the 1-based field
 * numbers the caller passes.
 */
#include "U_PesquisaGlobal5.h"

#include "base_design.h"

#include "platform/db/field.h"
#include "platform/db/param.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"

TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;

namespace {

bool ehRowid(const QString &nome)
{
    return nome.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0;
}

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QObject *owner) : TF_PesquisaBase(owner)
{
    setupDesign(static_cast<Ui::TF_PesquisaGlobal5 &>(*this));
    preparaDesign();
    // The design names no data-set events: this one stays here.
    Query.afterOpen = [this](korva::DataSet &ds) { QueryAfterOpen(ds); };
}

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style, const QString &OrderField)
{
    return Open(SQL, {}, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, const QVariantMap &Valores,
                                  int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString &OrderField)
{
    this->ResultField = ResultField;
    montaSelect(SQL, OrderField);
    // Binding has to wait for montaSelect, which sets up the statement, and has to come before the
    // query opens.
    for (auto v = Valores.cbegin(); v != Valores.cend(); ++v)
        Query.paramByName(v.key()).setValue(v.value());
    Query.open();
    const bool palavra = Style == pgWordSearch;
    Panel1->setVisible(palavra);
    B_Localiza->setVisible(palavra);
    Pesquisar1->setEnabled(palavra);
    if (palavra) {
        ComboBox1->clear();
        ComboBox1->addItems(Query.fieldNames());
        ComboBox1->setCurrentIndex(DefaultField - 1);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
        // ROWID entries go only after the default is selected, so DefaultField counts the query's
        // own fields: with ROWID, CODE and NAME, a DefaultField of 2 selects CODE, which stays
        // selected when ROWID is removed. The loop runs backwards so that a removal does not shift
        // entries still to be checked.
        for (int i = ComboBox1->count() - 1; i >= 0; --i) {
            if (ehRowid(ComboBox1->itemText(i)))
                ComboBox1->removeItem(i);
        }
    }
    // FormShow runs inside showModal and reads this to choose between the search edit and the
    // grid.
    focaPalavra_ = palavra;
    QVariant resultado;
    if (showModal() == korva::ModalResult::Ok)
        resultado = valorColuna(this->ResultField - 1);
    Query.close();
    return resultado;
}

void TF_PesquisaGlobal5::FormShow(QObject *)
{
    if (focaPalavra_ && korva::canFocus(Word_Search)) {
        setActiveControl(Word_Search);
        Word_Search->selectAll();
    } else if (korva::canFocus(DBGrid1)) {
        setActiveControl(DBGrid1);
    }
}

void TF_PesquisaGlobal5::QueryAfterOpen(korva::DataSet &ds)
{
    for (korva::Field *f : ds.fields()) {
        if (ehRowid(f->fieldName()))
            f->setVisible(false);
    }
}

void TF_PesquisaGlobal5::B_LocalizaClick(QObject *)
{
    pesquisa();
    if (Query.recordCount() == 1)
        korva::click(B_OK); // the only row found is the choice
    else if (Query.recordCount() > 1)
        Query.first();
}

void TF_PesquisaGlobal5::Word_SearchChange(QObject *)
{
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

void TF_PesquisaGlobal5::Localizar1Click(QObject *sender)
{
    B_LocalizaClick(sender);
    // A search that found a single row has already clicked B_OK and may have set the modal result;
    // the focus moves to the grid only while the dialog is still open for a choice.
    if (!inModalShow() || modalResult() == korva::ModalResult::None) {
        if (korva::canFocus(DBGrid1))
            setActiveControl(DBGrid1);
    }
}

void TF_PesquisaGlobal5::Pesquisar1Click(QObject *)
{
    korva::userClick(B_Localiza);
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(int column)
{
    // The search condition stays; a caller's OrderField gives way to the clicked column.
    OrdenaPorTitulo(DBGrid1, column, ModoOrdem::Cadastro);
}
