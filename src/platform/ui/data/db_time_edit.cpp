/*
 * Edits the time of day of a date-time field as masked text. A keystroke goes to userEdited(),
 * which asks the link to accept it and shows the field again on refusal; the field itself is
 * written in onUpdateData, which the link calls.
 */
#include "db_time_edit.h"

#include "platform/db/field.h"

#include <stdexcept>

namespace korva {

namespace {

const QDate BaseDate(1899, 12, 30);

} // namespace

DBTimeEdit::DBTimeEdit(QWidget *parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99:99; "));
    link_.onDataChange = [this] { showField(); };
    link_.onUpdateData = [this] {
        Field *f = link_.field();
        if (!f)
            return;
        if (isBlank()) {
            f->clear();
            return;
        }
        const QTime t = time();
        // The mask lets 25:10 through, though it is no time; throwing here comes before the write,
        // so the field keeps its value.
        if (!t.isValid())
            throw std::runtime_error(
                QStringLiteral("'%1' não é um horário válido").arg(text()).toStdString());
        const QDate dia = f->isNull() ? BaseDate : f->asDateTime().date();
        f->setAsDateTime(QDateTime(dia, t));
    };
    connect(this, &QLineEdit::textEdited, this, [this] { userEdited(); });
}

void DBTimeEdit::setDataSource(DataSource *source)
{
    link_.setDataSource(source);
}

void DBTimeEdit::setDataField(const QString &name)
{
    link_.setFieldName(name);
}

bool DBTimeEdit::isBlank() const
{
    for (const QChar c : text()) {
        // The mask's colon stays in text() when nothing is typed, so only a digit counts as input.
        if (c.isDigit())
            return false;
    }
    return true;
}

QTime DBTimeEdit::time() const
{
    if (isBlank())
        return {};
    return QTime::fromString(text().trimmed(), QStringLiteral("hh:mm"));
}

void DBTimeEdit::showField()
{
    showing_ = true;
    const Field *f = link_.field();
    if (f && !f->isNull())
        setText(f->asDateTime().time().toString(QStringLiteral("hh:mm")));
    else
        setText(QString());
    showing_ = false;
}

void DBTimeEdit::userEdited()
{
    if (showing_)
        return;
    link_.controlReadOnly = isReadOnly();
    // Taken before userTyped(), since going into edit can run showField() and replace the text;
    // the callback puts text and cursor back.
    const QString typed = text();
    const int cursor = cursorPosition();
    const bool accepted = link_.userTyped(this, [&] {
        showing_ = true;
        setText(typed);
        setCursorPosition(cursor);
        showing_ = false;
    });
    if (!accepted)
        showField();
}

void DBTimeEdit::commitOnExit()
{
    link_.commitOnExit(this);
}

} // namespace korva
