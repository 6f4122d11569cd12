#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

namespace korva {

// One column of a data grid. A width of 0 takes the width of the field's size.
struct DBGridColumn {
    QString fieldName;
    QString title;            // empty: the field's display label
    int width = 0;
    Qt::Alignment alignment;  // empty: the field's alignment
    bool visible = true;
    bool readOnly = false;
    // Values offered in a drop-down list when the cell is edited (none: a plain edit).
    QStringList pickList;

    // "FIELD;Title;width;left|right|center;hidden readonly;pick|list|values" (trailing parts
    // may be left out), the form a Designer file declares columns in.
    static DBGridColumn parse(const QString &declaration);
    QString declaration() const;
};

} // namespace korva
