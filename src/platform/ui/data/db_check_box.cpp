/*
 * Shows one field as a check mark and writes the field on a click. The link's data-change callback
 * and both value setters lead to showField, the one place that sets the mark; nextCheckState
 * writes the field first and then calls it too.
 */
#include "db_check_box.h"

#include "platform/db/field.h"
#include "platform/ui/application.h"

namespace korva {

namespace {

// An entry matches without regard to case but with its spaces: "S;True" takes "true", while "S;
// True" does not.
bool matches(const QString &values, const QString &text)
{
    for (const QString &value : values.split(QLatin1Char(';'))) {
        if (value.compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString firstValue(const QString &values)
{
    return values.section(QLatin1Char(';'), 0, 0);
}

} // namespace

DBCheckBox::DBCheckBox(QWidget *parent) : QCheckBox(parent)
{
    link_.onDataChange = [this] { showField(); };
}

void DBCheckBox::setDataSource(DataSource *source)
{
    link_.setDataSource(source);
}

void DBCheckBox::setDataField(const QString &name)
{
    link_.setFieldName(name);
}

void DBCheckBox::setValueChecked(const QString &value)
{
    checked_ = value;
    showField();
}

void DBCheckBox::setValueUnchecked(const QString &value)
{
    unchecked_ = value;
    showField();
}

void DBCheckBox::showField()
{
    const Field *f = link_.field();
    const bool on = f && !f->isNull() && matches(checked_, f->asString());
    setChecked(on);
}

void DBCheckBox::nextCheckState()
{
    // The box has not toggled yet, so the wanted state is the opposite of isChecked.
    const bool on = !isChecked();
    Application::guard(this, [&] {
        if (!link_.edit())
            return;
        link_.field()->setAsString(firstValue(on ? checked_ : unchecked_));
    });
    showField(); // refused or written: the box shows what the field holds
}

} // namespace korva
