#pragma once

#include "lookup_list.h"

#include <QString>
#include <Qt>

#include <utility>

namespace korva {

// A grid column is never narrower than its title and the values it shows (measured on its first
// rows), whatever width it was declared with; a width the user drags stays as dragged.
constexpr int ColumnTitleMargin = 12; // the title's margins
constexpr int ColumnCellMargin = 10;  // a cell's margins
constexpr int ColumnFitRows = 100;    // the rows measured

// One column of a grid view. A column is one line (field, caption, width, display format,
// visibility):
//     view->setColumns({{"NOME", tr("Nome"), 120}, {"VALOR", tr("Valor"), 80, "#,##0.00"},
//                       {"ID", {}, 40, {}, false}});
struct GridViewColumn {
    enum class Sort { None, Ascending, Descending };
    enum class Summary { None, Count, Sum, Average, Min, Max };

    GridViewColumn() = default;
    GridViewColumn(QString field, QString caption = {}, int width = 64, QString displayFormat = {},
                   bool visible = true)
        : fieldName(std::move(field)), caption(std::move(caption)), width(width),
          displayFormat(std::move(displayFormat)), visible(visible)
    {
    }

    QString fieldName;
    QString caption;          // empty: the field's display label
    int width = 64;           // the least width (see ColumnTitleMargin)
    bool widthByUser = false; // dragged by the user, or set by the program: kept as it is
    QString displayFormat;    // empty: the field's display format
    bool visible = true;
    bool editable = true;
    bool focusable = true;    // false: the cursor skips the column
    Qt::Alignment alignment;  // empty: the field's alignment
    Sort sortOrder = Sort::None;
    // A check box storing two values ("1" checked, "0" unchecked by default).
    bool checkBox = false;
    QString checkedValue = QStringLiteral("1");
    QString uncheckedValue = QStringLiteral("0");
    int band = 0;             // banded view: the band the column sits in
    // Footer summary: kind and display mask (for example "Total:,0" or "#,##0.00").
    Summary summary = Summary::None;
    QString summaryFormat;
    // A key column shown through a list: the cell shows the list's text and edits in a
    // drop-down list of its texts.
    LookupList lookup;
};

} // namespace korva
