#pragma once

#include "platform/db/query.h"
#include "platform/ui/data/data_source_component.h"
#include "platform/ui/form.h"

#include <QString>
#include <QVariant>

class QAbstractButton;
class QAction;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace korva {
class DBGrid;
} // namespace korva

// Whether a search dialog shows its search controls or only the list to pick from.
enum pgStyle { pgSingle, pgWordSearch };

// How the search compares letters: both sides upper-cased, both lower-cased, or as typed.
enum class CaixaPesquisa { Maiusculas, Minusculas, Identico };

// The comparison part of a search condition and the value bound to it.
struct Comparacao
{
    QString sql;   // for example "LIKE :VALOR_PESQUISA"
    QString valor; // the pattern or value the parameter carries
};

// "Contendo", "Iniciado" and "Finalizado" compare with LIKE and a pattern around the trimmed
// value; any other operator is used as it stands against the trimmed value. The value is always
// bound as the parameter `parametro`, never written into the statement.
Comparacao Predicado(const QString &operador, const QString &valor, const QString &parametro);

// Puts the search condition between the statement's "/* Clausula WHERE */" and
// "/* Clausula ORDER BY */" markers (the last of each), replacing a previous one, and binds the
// typed value under a parameter name the rest of the statement does not use. Upper, Lower and
// LIKE see a column that is not text as text (dates as DD/MM/YYYY). The query is left closed.
void PoeCondicaoPesquisa(korva::Query &query, const QString &coluna, const QString &operador,
                         CaixaPesquisa caixa, const QString &texto);

// The title ordering of the oldest search dialog: the statement keeps its head and condition
// and is ordered by the clicked column, ascending, descending at the second click on it. A
// statement that then does not open shows "Erro no filtro!" and goes back to the previous one.
void OrdenaPorColuna(korva::DBGrid *grade, int coluna);

// What the three search dialogs share: the tool bar (OK, Cancela, an unused Tabela), the query
// and its grid, the popup menu (Pesquisar1 F3, OK1 Enter, Cancela1 Esc) and the result column.
class TF_PesquisaBase : public korva::Form
{
    Q_OBJECT

public:
    korva::Query Query;
    korva::DataSourceComponent DataSource1{this, QStringLiteral("DataSource1"), &Query};

    int ResultField = 1; // 1-based column of the result
    bool WordSearch = false;
    QWidget *TableForm = nullptr; // kept for callers; not used

protected:
    explicit TF_PesquisaBase(QObject *owner);

    // After the design is set up: window frame, popup menu and the shared controls.
    void preparaDesign();
    // The value of a 0-based column of the current row, Null when there is none.
    QVariant valorColuna(int coluna) const;
    // Newer dialogs: the caller's statement wrapped with the two markers (and an ordering).
    void montaSelect(const QString &sql, const QString &orderField);
    // Newer dialogs: the search of the typed text by the chosen column, operator and case.
    void pesquisa();
    CaixaPesquisa caixa() const;

    korva::DBGrid *grade_ = nullptr;
    QLineEdit *palavra_ = nullptr;
    QWidget *painel_ = nullptr;
    QComboBox *colunas_ = nullptr;
    QComboBox *operadores_ = nullptr;
    QRadioButton *maiusculas_ = nullptr;
    QRadioButton *minusculas_ = nullptr;
    QAction *pesquisar_ = nullptr;
    QAbstractButton *botaoOK_ = nullptr;
    QAbstractButton *botaoCancela_ = nullptr;

protected slots:
    virtual void B_OKClick(QObject *sender);
    virtual void B_CancelaClick(QObject *sender);
    void DBGrid1DblClick(QObject *sender);
    void OK1Click(QObject *sender);
    void Cancela1Click(QObject *sender);
};
