/*
 * Gives the base windows their shared behaviour: merging design widgets into a tool bar, handling
 * Enter, and ordering a query by a column. TrataEnter looks at the active control through the
 * Eh... tests and either leaves the key alone or clears it and moves the focus. OrdenaPorTitulo
 * rewrites the statement between marker comments, so that a later ordering finds and replaces what
 * an earlier one added. Nothing is kept between calls; the state is in the widgets and in the SQL
 * text.
 */
#include "base_design.h"

#include "platform/db/query.h"
#include "platform/ui/data/db_edit.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/class_names.h"
#include "platform/ui/components.h"
#include "platform/ui/form.h"
#include "platform/ui/wait_cursor.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <stdexcept>

void MoveBotoesBarra(QWidget *pagina, QWidget *barra)
{
    auto *destino = qobject_cast<QBoxLayout *>(barra->layout());
    QLayout *origem = pagina->layout();
    if (!destino || !origem)
        return;
    int posicao = destino->count();
    // Behind the last widget of the bar: the trailing spacer stays last.
    while (posicao > 0 && destino->itemAt(posicao - 1)->spacerItem())
        --posicao;
    // Each takeAt(0) shortens the page's layout, so the loop ends when it is empty. Items without
    // a widget, such as spacers, are dropped.
    while (QLayoutItem *item = origem->takeAt(0)) {
        // A widget the design hid (an invisible button) stays hidden.
        if (QWidget *w = item->widget())
            destino->insertWidget(posicao++, w);
        delete item;
    }
    pagina->hide();
}

bool EhGradeDados(const QWidget *controle)
{
    return qobject_cast<const korva::DBGrid *>(controle)
           || korva::isClassOneOf(controle, {korva::ClassName::DBGrid});
}

bool EhMemo(const QWidget *controle)
{
    return qobject_cast<const QPlainTextEdit *>(controle)
           || qobject_cast<const QTextEdit *>(controle);
}

bool EhEdicaoDados(const QWidget *controle)
{
    return qobject_cast<const korva::DBEdit *>(controle)
           || korva::isClassOneOf(controle, {korva::ClassName::DBEdit});
}

void AvancaColunaGrade(QWidget *grade)
{
    if (auto *dados = qobject_cast<korva::DBGrid *>(grade)) {
        dados->selectNextColumn();
        return;
    }
    auto *view = qobject_cast<QAbstractItemView *>(grade);
    if (!view || !view->model())
        return;
    const int colunas = view->model()->columnCount(view->rootIndex());
    if (colunas <= 0)
        return;
    QModelIndex atual = view->currentIndex();
    const int linha = atual.isValid() ? atual.row() : 0;
    // With 4 columns, column 3 gives (3 + 1) % 4 = 0 and the row stays the same. Without a current
    // cell the selection starts at row 0, column 0.
    const int coluna = atual.isValid() ? (atual.column() + 1) % colunas : 0;
    const QModelIndex proximo = view->model()->index(linha, coluna, view->rootIndex());
    if (proximo.isValid())
        view->setCurrentIndex(proximo);
}

void TrataEnter(korva::Form &form, QChar &key, ModoEnter modo)
{
    if (key != QLatin1Char('\r'))
        return;
    QWidget *ativo = form.activeControl();
    if (modo != ModoEnter::Sempre && EhGradeDados(ativo)) {
        // The key is passed on: the module's data grid moves its own selected column on Enter,
        // other grids are moved here.
        if (!qobject_cast<korva::DBGrid *>(ativo))
            AvancaColunaGrade(ativo);
        return;
    }
    switch (modo) {
    case ModoEnter::MemoQuebra:
        if (EhMemo(ativo))
            return;
        // The key is cleared before the focus moves, so it already counts as used if selectNext
        // throws.
        key = QChar();
        form.selectNext(ativo);
        return;
    case ModoEnter::MemoAvanca:
    case ModoEnter::Sempre:
        key = QChar();
        form.selectNext(ativo);
        return;
    case ModoEnter::SemErro:
        if (!ativo)
            return;
        key = QChar();
        try {
            form.selectNext(ativo);
        } catch (const std::exception &) {
            // a control that refuses the focus keeps it where it is
        }
        return;
    }
}

void OrdenaPorTitulo(korva::Query &query, const QString &campo, ModoOrdem modo,
                     const QString &direcao)
{
    korva::WaitCursor ampulheta;
    const QString marcaOrdem = QStringLiteral("/* Clausula ORDER BY */");
    const QString marcaWhere = QStringLiteral("/* Clausula WHERE */");
    QStringList linhas = query.sql().lines();
    // Looked up in the whole statement, before the cut below, so a marker in the part that is cut
    // away still counts.
    const bool temWhere = query.sql().indexContaining(marcaWhere) >= 0;
    const int ordem = query.sql().lastIndexContaining(marcaOrdem);
    const bool cortou = ordem > 0;
    if (cortou)
        linhas = linhas.mid(0, ordem);
    // In mode Registro the first ordering adds the WHERE marker ahead of the ORDER BY marker. The
    // second cuts from the ORDER BY marker on, so the earlier WHERE marker survives and is not
    // repeated.
    const bool poeWhere = modo == ModoOrdem::Registro ? !cortou : !temWhere;
    if (poeWhere)
        linhas << marcaWhere;
    QString nome = campo;
    // A quote inside a quoted SQL identifier is written twice: a"b becomes "a""b".
    nome.replace(QLatin1Char('"'), QLatin1String("\"\""));
    QString ordena = QStringLiteral("ORDER BY \"") + nome + QLatin1Char('"');
    if (!direcao.isEmpty())
        ordena += QLatin1Char(' ') + direcao;
    linhas << marcaOrdem << ordena;
    query.sql().setLines(linhas);
    query.open();
}

void OrdenaPorTitulo(korva::DBGrid *grade, int coluna, ModoOrdem modo)
{
    // A null grid and a data set that is no korva::Query both end as a null pointer, and so in the
    // same exception.
    auto *query = dynamic_cast<korva::Query *>(grade ? grade->dataSet() : nullptr);
    if (!query)
        throw std::runtime_error("The grid shows no query to order");
    OrdenaPorTitulo(*query, grade->column(coluna).fieldName, modo);
}
