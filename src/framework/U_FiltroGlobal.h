#pragma once

#include "platform/db/data_type.h"
#include "platform/db/query.h"
#include "platform/ui/form.h"

#include "ui_U_FiltroGlobal.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

// One value the filter binds: the register's own parameters and the values the operator
// buttons added.
struct TParametroFiltro
{
    QVariant Valor;
    QString Nome;
    korva::DataType Tipo = korva::DataType::String;
};

// Why a typed criterion cannot be wrapped safely (outside quoted text: unbalanced parentheses,
// ";" or a comment marker); empty when it can. A real condition needs none of these; they are
// what would close the wrapping sub-select or hide the rest of the statement.
QString VerificaCriterio(const QString &criterio);

// The filter dialog of the older register windows: a free criterion over the fields of the
// register's statement, helped by a field list and operator buttons that insert bound values,
// and an ordering chosen from the same fields. OK wraps the register's base statement as a
// sub-select with the criterion, the register's extra condition and the ordering, and test-runs
// it read-only before accepting.
class TF_FiltroGlobal : public korva::Form, public Ui::TF_FiltroGlobal
{
    Q_OBJECT

public:
    explicit TF_FiltroGlobal(QObject *owner);

    const std::unique_ptr<korva::Query> Query1 = std::make_unique<korva::Query>();

    QString SQLCommand;
    QString ResultCommand;
    std::vector<TParametroFiltro> ParametersValues;
    int ParametersCount = 0;
    QString Valor;
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;

    // Prepares the lists and the parameter rows, then runs OK at once (Oculto; a refused
    // criterion shows its message and aborts silently) or shows the dialog. Returns the new
    // statement, or the query's current text when the user cancels.
    QString Filtro(korva::Query &MainTable, bool Oculto);

    // The chosen ordering as comma text made into an ORDER BY list.
    static QString AjustaOrdemDesc(const QString &ordem);
    // The ordering list's items as comma text (entries with blanks in double quotes).
    QString ordemCommaText() const;
    void setOrdemCommaText(const QString &texto);

    // The fragments the operator buttons append (empty: nothing appended).
    QString Expressao(const QString &titulo, const QString &operador);
    QString ExpressaoLike(int tipo);

protected slots:
    // Named in the design (U_FiltroGlobal.ui).
    virtual void B_OKClick(QObject *sender);
    virtual void B_CancelaClick(QObject *sender);
    void SpeedButton1Click(QObject *sender);
    void SpeedButton2Click(QObject *sender);
    void OperadorClick(QObject *sender);
    void B_adicionaClick(QObject *sender);
    void B_RemoveClick(QObject *sender);

private:
    // False after an invalid date (shown); otherwise the value and its type code.
    bool FormataValorFiltro(const QString &texto, TParametroFiltro &parametro) const;
    QString campoSelecionado() const;
    QString vincula(TParametroFiltro parametro);
    void acrescenta(const QString &texto);

    korva::Query *MTable = nullptr;
    QString StrWhere;
    int sequencia_ = 0;
};
