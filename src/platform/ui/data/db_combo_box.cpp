/*
 * Ties a combo box to one field in both directions. showField carries the field into the box;
 * choose writes a picked entry at once, while typed only reports the change to the link, whose
 * onUpdateData later writes the text.
 */
#include "db_combo_box.h"

#include "platform/db/field.h"
#include "platform/ui/application.h"

#include <QLineEdit>

namespace korva {

DBComboBox::DBComboBox(QWidget *parent) : QComboBox(parent)
{
    link_.onDataChange = [this] { showField(); };
    link_.onUpdateData = [this] {
        if (Field *f = link_.field())
            f->setAsString(currentText());
    };
    // Connected before the window's change handler: it sees the choice in the field.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!showing_)
            choose(index);
    });
    connect(this, &QComboBox::editTextChanged, this, [this] { typed(); });
}

void DBComboBox::setDataSource(DataSource *source)
{
    link_.setDataSource(source);
}

void DBComboBox::setDataField(const QString &name)
{
    link_.setFieldName(name);
}

void DBComboBox::showField()
{
    // Setting the index or the text emits the same signals as the user's input; the flag keeps
    // them from being written back.
    showing_ = true;
    const Field *f = link_.field();
    const QString value = f ? f->asString() : QString();
    const int index = value.isEmpty() ? -1 : findText(value);
    if (isEditable()) {
        // The index goes first because it replaces the edit text. A value missing from the list
        // gives -1 and is still shown by setEditText.
        setCurrentIndex(index);
        setEditText(value);
    } else {
        setCurrentIndex(index);
    }
    showing_ = false;
}

void DBComboBox::choose(int index)
{
    Application::guard(this, [&] {
        if (!link_.edit())
            return;
        link_.field()->setAsString(index >= 0 ? itemText(index) : QString());
    });
    showField();
}

void DBComboBox::typed()
{
    if (showing_ || !isEditable() || !lineEdit() || !lineEdit()->hasFocus())
        return;
    const QString text = currentText();
    const bool accepted = link_.userTyped(this, [&] {
        showing_ = true;
        setEditText(text);
        showing_ = false;
    });
    if (!accepted)
        showField();
}

void DBComboBox::commitOnExit()
{
    link_.commitOnExit(this);
}

} // namespace korva
