/*
 * Runs a modal lookup on the caller's statement and hands back the chosen row. FormShow reopens
 * the query, binding the search text first when WordSearch is set, and B_PesquisaClick rebinds and
 * reopens it for a new search. Open reads the chosen row before it closes the query.
 */
#include "U_PesquisaGlobal.h"

#include "platform/db/field.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"

TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QObject *owner) : TF_PesquisaBase(owner)
{
    setupDesign(static_cast<Ui::TF_PesquisaGlobal &>(*this));
    preparaDesign();
}

QVariant TF_PesquisaGlobal::Open()
{
    QVariant resultado;
    try {
        // Results is replaced only after OK; a cancelled dialog leaves the row chosen before in
        // it.
        if (showModal() == korva::ModalResult::Ok) {
            resultado = valorColuna(ResultField - 1);
            Results.clear();
            for (int i = 0; i < Query.fieldCount(); ++i)
                Results << valorColuna(i);
        }
    } catch (...) {
        Query.close();
        throw;
    }
    Query.close();
    return resultado;
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    return index >= 1 && index <= Results.size() ? Results.at(index - 1) : QVariant();
}

// Typing abc binds %ABC% with RadioButton1, ABC% with RadioButton2 and %ABC otherwise. The text is
// put in upper case, so the statement has to compare it with upper-case values. An empty box binds
// percent signs alone.
void TF_PesquisaGlobal::poePalavra()
{
    QString palavra = Word_Search->text().toUpper().trimmed();
    if (RadioButton1->isChecked())
        palavra = QLatin1Char('%') + palavra + QLatin1Char('%');
    else if (RadioButton2->isChecked())
        palavra += QLatin1Char('%');
    else
        palavra.prepend(QLatin1Char('%'));
    korva::Param &p = Query.paramByName(QStringLiteral("WordSearch"));
    p.setDataType(korva::DataType::String);
    p.setValue(palavra);
}

void TF_PesquisaGlobal::FormShow(QObject *)
{
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        if (korva::canFocus(Word_Search))
            setActiveControl(Word_Search);
        poePalavra();
    }
    Query.close();
    Query.open();
}

void TF_PesquisaGlobal::B_PesquisaClick(QObject *)
{
    poePalavra();
    Query.close();
    Query.open();
}

void TF_PesquisaGlobal::Pesquisar1Click(QObject *)
{
    korva::userClick(B_Pesquisa);
}

void TF_PesquisaGlobal::Pesquisar2Click(QObject *sender)
{
    B_PesquisaClick(sender);
    if (korva::canFocus(DBGrid1))
        setActiveControl(DBGrid1);
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int column)
{
    OrdenaPorColuna(DBGrid1, column);
}
