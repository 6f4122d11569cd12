/*
 * Shows a text field in a multi-line editor and hands the typed text back through link_. showField
 * loads the field's text; userEdited runs on a text change, asks the link to accept it and
 * enforces the length limit. The field itself is written when the link calls onUpdateData.
 * showing_ marks text set by the code, which userEdited skips.
 */
#include "db_memo.h"

#include "platform/db/field.h"

#include <QTextCursor>

namespace korva {

DBMemo::DBMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    link_.onDataChange = [this] { showField(); };
    link_.onUpdateData = [this] {
        if (Field *f = link_.field())
            f->setAsString(toPlainText());
    };
    connect(this, &QPlainTextEdit::textChanged, this, [this] { userEdited(); });
}

void DBMemo::setDataSource(DataSource *source)
{
    link_.setDataSource(source);
}

void DBMemo::setDataField(const QString &name)
{
    link_.setFieldName(name);
}

void DBMemo::showField()
{
    showing_ = true;
    const Field *f = link_.field();
    setPlainText(f ? f->asString() : QString());
    shown_ = toPlainText();
    showing_ = false;
}

void DBMemo::userEdited()
{
    if (showing_)
        return;
    link_.controlReadOnly = isReadOnly();
    const QString typed = toPlainText();
    const int cursor = textCursor().position();
    // The callback puts the typed text and the cursor back, which a showField during this call
    // would have overwritten.
    const bool accepted = link_.userTyped(this, [&] {
        showing_ = true;
        setPlainText(typed);
        QTextCursor c = textCursor();
        c.setPosition(qMin(cursor, int(typed.size())));
        setTextCursor(c);
        showing_ = false;
    });
    if (!accepted) {
        showField();
        return;
    }
    // Past the limit, what the user added is refused and the text stays as it was; a longer
    // text read from the field is never cut (it may only shrink).
    if (maxLength_ > 0 && typed.size() > maxLength_ && typed.size() > shown_.size()) {
        showing_ = true;
        // With a limit of 10 and 10 characters shown, pasting 3 that end at cursor 8 gives 13:
        // added is 3 and the cursor returns to 5.
        const int added = int(typed.size() - shown_.size());
        setPlainText(shown_);
        QTextCursor c = textCursor();
        c.setPosition(qBound(0, cursor - added, int(shown_.size())));
        setTextCursor(c);
        showing_ = false;
        return;
    }
    shown_ = typed;
}

void DBMemo::commitOnExit()
{
    link_.commitOnExit(this);
}

} // namespace korva
