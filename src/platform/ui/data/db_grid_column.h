#pragma once

#include "lookup_list.h"

#include <QString>
#include <QStringList>
#include <Qt>

#include <utility>

namespace korva {

// One column of a data grid. A width of 0 takes the width of the field's size. A column is
// one line (field, title, width, display format, visibility):
//     grid->setColumns({{"NOME", tr("Nome"), 120}, {"VALOR", tr("Valor"), 80, "#,##0.00"},
//                       {"ID", {}, 0, {}, false}});
struct DBGridColumn {
    DBGridColumn() = default;
    DBGridColumn(QString field, QString title = {}, int width = 0, QString displayFormat = {},
                 bool visible = true)
        : fieldName(std::move(field)), title(std::move(title)), width(width),
          displayFormat(std::move(displayFormat)), visible(visible)
    {
    }

    QString fieldName;
    QString title;            // empty: the field's display label
    int width = 0;
    QString displayFormat;    // empty: the field's display format
    bool visible = true;
    Qt::Alignment alignment;  // empty: the field's alignment
    bool readOnly = false;
    // Values offered in a drop-down list when the cell is edited (none: a plain edit).
    QStringList pickList;
    // Edit mask of the cell editor in the system's notation (see EditMask); empty: none.
    QString editMask;
    // A key column shown through a list (set in code; a design declares none).
    LookupList lookup;

    // "FIELD;Title;width;left|right|center;hidden readonly;pick|list|values;format;mask"
    // (trailing parts may be left out; the mask is the rest of the line, its own ";" included),
    // the form a Designer file declares columns in.
    static DBGridColumn parse(const QString &declaration);
    QString declaration() const;
};

} // namespace korva
