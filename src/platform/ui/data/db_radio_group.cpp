/*
 * Keeps a row of radio buttons and one field in step in both directions. A click reaches choose(),
 * which writes the item's value through the link and then calls showField(), so the buttons end up
 * showing the field rather than the click. showField() also runs on the link's data change. Item
 * i, button i and id i in group_ belong together, and rebuild() sets them up again when the items
 * or columns change.
 */
#include "db_radio_group.h"

#include "platform/db/field.h"
#include "platform/ui/application.h"
#include "platform/ui/control_events.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace korva {

DBRadioGroup::DBRadioGroup(QWidget *parent) : QGroupBox(parent), group_(new QButtonGroup(this))
{
    group_->setExclusive(false); // lets a value without an item uncheck every button
    new QGridLayout(this);
    link_.onDataChange = [this] { showField(); };
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        if (showing_)
            return;
        choose(id);
        // The group's click handler runs after the user's choice, as a radio group's does.
        if (ControlEvents *ev = ControlEvents::find(this); ev && ev->onClick) {
            Application::guard(this, [this, ev] {
                // Calls a copy, so a handler that replaces or clears onClick does not destroy
                // itself while running.
                const NotifyEvent handler = ev->onClick;
                handler(this);
            });
        }
    });
}

void DBRadioGroup::setDataSource(DataSource *source)
{
    link_.setDataSource(source);
}

void DBRadioGroup::setDataField(const QString &name)
{
    link_.setFieldName(name);
}

void DBRadioGroup::setItems(const QStringList &items)
{
    items_ = items;
    rebuild();
}

void DBRadioGroup::setValues(const QStringList &values)
{
    values_ = values;
    showField();
}

void DBRadioGroup::setColumns(int columns)
{
    // At least 1, because rebuild() divides by it.
    columns_ = qMax(1, columns);
    rebuild();
}

void DBRadioGroup::rebuild()
{
    // Deleting a button also takes it out of group_ and the grid, so the ids can start from 0
    // again.
    for (QRadioButton *b : buttons_)
        delete b;
    buttons_.clear();
    auto *grid = static_cast<QGridLayout *>(layout());
    // Rounded up, and filled column by column: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3 rows,
    // so item 3 lands at row 0, column 1.
    const int perColumn = (int(items_.size()) + columns_ - 1) / columns_;
    for (int i = 0; i < items_.size(); ++i) {
        auto *b = new QRadioButton(items_.at(i), this);
        b->setAutoExclusive(false);
        group_->addButton(b, i);
        grid->addWidget(b, perColumn ? i % perColumn : 0, perColumn ? i / perColumn : 0);
        buttons_ << b;
    }
    showField();
}

QString DBRadioGroup::valueOf(int index) const
{
    if (index < 0 || index >= items_.size())
        return {};
    // Values may be fewer than items: with items A, B and the single value 1, item 0 stands for 1
    // and item 1 for B.
    return index < values_.size() ? values_.at(index) : items_.at(index);
}

QRadioButton *DBRadioGroup::button(int index) const
{
    return index >= 0 && index < buttons_.size() ? buttons_.at(index) : nullptr;
}

int DBRadioGroup::itemIndex() const
{
    for (int i = 0; i < buttons_.size(); ++i) {
        if (buttons_.at(i)->isChecked())
            return i;
    }
    return -1;
}

QString DBRadioGroup::value() const
{
    return valueOf(itemIndex());
}

void DBRadioGroup::showField()
{
    if (link_.fieldName().isEmpty())
        return; // a plain group keeps the user's choice
    showing_ = true;
    const Field *f = link_.field();
    const QString stored = f && !f->isNull() ? f->asString() : QString();
    int chosen = -1;
    // A Null or empty field matches no item, not even one whose value is empty; among equal values
    // the first item wins.
    for (int i = 0; i < items_.size() && !stored.isEmpty(); ++i) {
        if (valueOf(i) == stored) {
            chosen = i;
            break;
        }
    }
    const int before = itemIndex();
    for (int i = 0; i < buttons_.size(); ++i)
        buttons_.at(i)->setChecked(i == chosen);
    showing_ = false;
    // The group's value changed (a choice, a scroll or the opening of the data set): its change
    // handler runs, as for any edit whose text changes.
    if (chosen != before) {
        if (ControlEvents *ev = ControlEvents::find(this); ev && ev->onChange)
            Application::guard(this, [this, handler = ev->onChange] { handler(this); });
    }
}

void DBRadioGroup::choose(int index)
{
    if (link_.fieldName().isEmpty()) {
        // group_ is not exclusive, so the other buttons have to be unchecked here.
        for (int i = 0; i < buttons_.size(); ++i)
            buttons_.at(i)->setChecked(i == index);
        return;
    }
    Application::guard(this, [&] {
        // When edit() refuses, nothing is written and showField() below puts the buttons back to
        // the stored value.
        if (!link_.edit())
            return;
        link_.field()->setAsString(valueOf(index));
    });
    showField();
}

} // namespace korva
