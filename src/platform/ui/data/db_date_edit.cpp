/*
 * Edits one date field as masked text. showField formats the field's date into the edit,
 * userEdited reports typing to the link, and the link's onUpdateData parses the text back into the
 * field. The mask and both conversions use formatSettings, so they must agree on the format.
 */
#include "db_date_edit.h"

#include "platform/db/field.h"
#include "platform/ui/application.h"

namespace korva {

namespace {

// "dd/mm/yyyy" -> "99/99/9999;_" with the date's own separators kept as literals.
QString dateMask()
{
    // Each letter becomes a digit place; other characters are escaped so that none acts as a mask
    // sign. The ending makes the space the blank character.
    QString mask;
    for (const QChar c : formatSettings().shortDateFormat) {
        if (c.isLetter())
            mask += QLatin1Char('9');
        else
            mask += QLatin1Char('\\') + c;
    }
    return mask + QStringLiteral("; ");
}

} // namespace

DBDateEdit::DBDateEdit(QWidget *parent) : QLineEdit(parent)
{
    setInputMask(dateMask());
    link_.onDataChange = [this] { showField(); };
    link_.onUpdateData = [this] {
        Field *f = link_.field();
        if (!f)
            return;
        // strToDate's error is not caught here, unlike in date(), so a bad text reaches whoever
        // commits. A valid date is written with midnight as its time.
        if (isBlank())
            f->clear();
        else
            f->setAsDateTime(QDateTime(formatSettings().strToDate(text()), QTime(0, 0)));
    };
    connect(this, &QLineEdit::textEdited, this, [this] { userEdited(); });
}

void DBDateEdit::setDataSource(DataSource *source)
{
    link_.setDataSource(source);
}

void DBDateEdit::setDataField(const QString &name)
{
    link_.setFieldName(name);
}

bool DBDateEdit::isBlank() const
{
    // The separators remain in an empty masked edit, so missing digits, not missing text, mean
    // empty.
    for (const QChar c : text()) {
        if (c.isDigit())
            return false;
    }
    return true;
}

QDate DBDateEdit::date() const
{
    if (isBlank())
        return {};
    try {
        return formatSettings().strToDate(text());
    } catch (const std::exception &) {
        return {};
    }
}

void DBDateEdit::showField()
{
    showing_ = true;
    const Field *f = link_.field();
    if (f && !f->isNull())
        setText(formatSettings().dateToStr(f->asDateTime().date()));
    else
        setText(QString());
    showing_ = false;
}

void DBDateEdit::userEdited()
{
    if (showing_)
        return;
    link_.controlReadOnly = isReadOnly();
    // The text and cursor are kept for the callback, which restores them without counting as
    // typing.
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

void DBDateEdit::commitOnExit()
{
    link_.commitOnExit(this);
}

} // namespace korva
