#pragma once

#include <QChar>
#include <QString>

class QWidget;

namespace korva {
class DBGrid;
class Form;
class Query;
} // namespace korva

// Helpers shared by the module's base windows: their tool-bar extensions, their Enter key and
// the ordering of a list by a column title.

// Moves the widgets of a design page's layout onto the tool bar, behind the buttons already
// there (before the bar's trailing spacer).
void MoveBotoesBarra(QWidget *pagina, QWidget *barra);

// A data grid of the module (the data-aware grid, descendants included).
bool EhGradeDados(const QWidget *controle);
// A multi-line editor (memos and data-aware memos).
bool EhMemo(const QWidget *controle);
// A data-aware single-line edit (descendants included).
bool EhEdicaoDados(const QWidget *controle);
// Moves the grid's selected column one to the right, from the last back to the first.
void AvancaColunaGrade(QWidget *grade);

// How a window treats Enter.
enum class ModoEnter {
    MemoAvanca,  // memos included: the key moves to the next control
    MemoQuebra,  // a memo keeps the key for its line break
    SemErro,     // like MemoAvanca, only with an active control, errors while moving ignored
    Sempre,      // every control, data grids and memos too: the key moves to the next control
};
// Enter (13) on a form with key preview: on a data grid its column moves (the key is passed
// on), except in mode Sempre; otherwise, by the mode, the key is swallowed and the focus moves
// to the next control.
void TrataEnter(korva::Form &form, QChar &key, ModoEnter modo);

// When a title click adds the line "/* Clausula WHERE */" before the ordering.
enum class ModoOrdem {
    Registro, // record windows: whenever no ORDER BY marker was cut away
    Cadastro, // register windows: only when that marker is nowhere in the statement
};
// Orders the query by a column: the lines from the last "/* Clausula ORDER BY */" on (when it is
// not on the first line) give way to that marker and "ORDER BY "campo"" followed by `direcao`
// (none: ascending); the mode says when a "/* Clausula WHERE */" line comes first. The query is
// opened again; the busy cursor shows meanwhile.
void OrdenaPorTitulo(korva::Query &query, const QString &campo,
                     ModoOrdem modo = ModoOrdem::Registro, const QString &direcao = {});
// The same for a title click on a data grid: its query and the column's field.
void OrdenaPorTitulo(korva::DBGrid *grade, int coluna, ModoOrdem modo = ModoOrdem::Registro);
