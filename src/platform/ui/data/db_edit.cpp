/*
 * Edits one field as text, with or without a mask. showField fills the edit, userEdited reports
 * typing to the link, and onUpdateData turns the text into the field's value on commit. showing_
 * marks changes the control makes itself, and the link's modified state decides whether a focus
 * change may refill the text.
 */
#include "db_edit.h"

#include "field_text.h"

#include "platform/db/field.h"

namespace korva {

DBEdit::DBEdit(QWidget *parent) : QLineEdit(parent)
{
    link_.onDataChange = [this] { showField(); };
    link_.onUpdateData = [this] {
        // displayText keeps the mask's blanks, which text() drops, so valueOf sees each character
        // in its place.
        const QString typed = mask_.isEmpty() ? text() : mask_.valueOf(displayText());
        setFieldEditText(link_.field(), typed);
    };
    connect(this, &QLineEdit::textEdited, this, [this] { userEdited(); });
}

void DBEdit::setDataSource(DataSource *source)
{
    link_.setDataSource(source);
}

void DBEdit::setDataField(const QString &name)
{
    link_.setFieldName(name);
}

void DBEdit::setEditMask(const QString &mask)
{
    mask_ = EditMask(mask);
    // The mask is set before the text because setInputMask rebuilds the content; showField then
    // fills it from the field.
    applyMask();
    showField();
}

void DBEdit::applyMask()
{
    showing_ = true;
    setInputMask(mask_.qtInputMask());
    showing_ = false;
}

void DBEdit::showField()
{
    if (showing_)
        return;
    showing_ = true;
    const Field *f = link_.field();
    // A text column's size limits what may be typed.
    if (f && mask_.isEmpty() && f->dataType() == DataType::String && f->size() > 0)
        setMaxLength(f->size());
    QString shown;
    if (f) {
        if (!mask_.isEmpty())
            shown = mask_.textFor(f->asString());
        else
            shown = hasFocus() ? fieldEditText(f) : f->displayText();
    }
    setText(shown);
    showing_ = false;
}

void DBEdit::userEdited()
{
    if (showing_)
        return;
    link_.controlReadOnly = isReadOnly();
    const QString typed = text();
    const int cursor = cursorPosition();
    const bool accepted = link_.userTyped(this, [&] {
        showing_ = true;
        setText(typed);
        setCursorPosition(cursor);
        showing_ = false;
    });
    if (!accepted)
        showField(); // a read-only or closed data set keeps its value
}

void DBEdit::commitOnExit()
{
    link_.commitOnExit(this);
}

void DBEdit::focusInEvent(QFocusEvent *event)
{
    // A pending text would be lost by refilling it, and a masked text is the same with and without
    // focus.
    if (!link_.isModified() && mask_.isEmpty())
        showField();
    QLineEdit::focusInEvent(event);
}

void DBEdit::focusOutEvent(QFocusEvent *event)
{
    // The base runs first, and showField then finds no focus and picks the display text.
    QLineEdit::focusOutEvent(event);
    if (!link_.isModified() && mask_.isEmpty())
        showField();
}

} // namespace korva
