/*
 * Shows one field's display text and alignment in a label, renewed on the link's data change;
 * without a field the text is emptied and the alignment stays.
 */
#include "db_text.h"

#include "platform/db/field.h"

namespace korva {

DBText::DBText(QWidget *parent) : QLabel(parent)
{
    link_.onDataChange = [this] { showField(); };
}

void DBText::setDataSource(DataSource *source)
{
    link_.setDataSource(source);
}

void DBText::setDataField(const QString &name)
{
    link_.setFieldName(name);
}

void DBText::showField()
{
    const Field *f = link_.field();
    if (f) {
        setText(f->displayText());
        setAlignment(f->alignment());
    } else {
        setText(QString());
    }
}

QSize DBText::minimumSizeHint() const
{
    QSize s = QLabel::minimumSizeHint();
    // A wrapping label keeps its own minimum width.
    if (!wordWrap())
        s.setWidth(qMin(s.width(), fontMetrics().averageCharWidth() * 12));
    return s;
}

} // namespace korva
