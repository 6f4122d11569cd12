#include "db_spin_edit.h"

#include "platform/db/field.h"
#include "platform/ui/application.h"

#include <QLineEdit>

#include <limits>

namespace korva {

DBSpinEdit::DBSpinEdit(QWidget *parent) : QSpinBox(parent)
{
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setKeyboardTracking(true);
    link_.onDataChange = [this] { showField(); };
    link_.onUpdateData = [this] {
        Field *f = link_.field();
        if (!f)
            return;
        if (lineEdit()->text().trimmed().isEmpty()) {
            f->clear();
            return;
        }
        showing_ = true; // the number of a text still being typed, without another change
        interpretText();
        showing_ = false;
        f->setAsInteger(value());
    };
    // A typed digit or an arrow step: both are the user's change.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { userChanged(); });
    connect(this, &QSpinBox::valueChanged, this, [this] { userChanged(); });
}

void DBSpinEdit::setDataSource(DataSource *source)
{
    link_.setDataSource(source);
}

void DBSpinEdit::setDataField(const QString &name)
{
    link_.setFieldName(name);
}

void DBSpinEdit::showField()
{
    if (showing_)
        return;
    showing_ = true;
    const Field *f = link_.field();
    if (f && !f->isNull())
        setValue(int(f->asInteger()));
    else {
        setValue(0);
        if (f)
            lineEdit()->clear();
    }
    showing_ = false;
}

void DBSpinEdit::userChanged()
{
    if (showing_)
        return;
    link_.controlReadOnly = isReadOnly();
    const QString typed = lineEdit()->text();
    const int cursor = lineEdit()->cursorPosition();
    const bool accepted = link_.userTyped(this, [&] {
        showing_ = true;
        lineEdit()->setText(typed);
        interpretText();
        lineEdit()->setCursorPosition(cursor);
        showing_ = false;
    });
    if (!accepted) {
        showField(); // a read-only or closed data set keeps its value
        return;
    }
    // The number goes into the field as it changes: closing a dialog by a button that takes no
    // focus would otherwise leave it behind.
    Application::guard(this, [this] { link_.updateRecord(); });
}

void DBSpinEdit::commitOnExit()
{
    interpretText();
    link_.commitOnExit(this);
}

void DBSpinEdit::focusOutEvent(QFocusEvent *event)
{
    QSpinBox::focusOutEvent(event);
    if (!link_.isModified())
        showField();
}

} // namespace korva
