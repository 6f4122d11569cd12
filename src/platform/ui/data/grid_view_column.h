#pragma once

#include <QString>
#include <Qt>

namespace korva {

// One column of a grid view.
struct GridViewColumn {
    enum class Sort { None, Ascending, Descending };
    enum class Summary { None, Count, Sum, Average, Min, Max };

    QString caption;          // empty: the field's display label
    QString fieldName;
    int width = 64;
    bool visible = true;
    bool editable = true;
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
};

} // namespace korva
