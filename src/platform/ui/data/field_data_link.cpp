/*
 * Connects a control to one field by turning data source events into the control's callbacks and
 * user changes into field writes. A change by the user puts the data set into edit and sets
 * modified_, and updateRecord later hands the pending text to onUpdateData. Events that show the
 * field again clear modified_ first, so a pending change must be written before they arrive or it
 * is lost.
 */
#include "field_data_link.h"

#include "platform/db/data_set.h"
#include "platform/db/data_source.h"
#include "platform/db/field.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

namespace korva {

FieldDataLink::~FieldDataLink()
{
    DataSource::relink(this, source_, nullptr);
}

void FieldDataLink::setDataSource(DataSource *source)
{
    if (!DataSource::relink(this, source_, source))
        return;
    // A change typed for the former source is dropped, not written to the new one.
    modified_ = false;
    showData();
    if (onStateChange)
        onStateChange();
}

void FieldDataLink::setFieldName(const QString &name)
{
    if (name == fieldName_)
        return;
    fieldName_ = name;
    modified_ = false;
    showData();
}

DataSet *FieldDataLink::dataSet() const
{
    return source_ ? source_->dataSet() : nullptr;
}

Field *FieldDataLink::field() const
{
    DataSet *set = dataSet();
    if (!set || !set->isActive() || fieldName_.isEmpty())
        return nullptr;
    return set->findField(fieldName_);
}

bool FieldDataLink::active() const
{
    const DataSet *set = dataSet();
    return set && set->isActive();
}

bool FieldDataLink::editing() const
{
    const DataSet *set = dataSet();
    return set
           && (set->state() == DataSetState::Edit || set->state() == DataSetState::Insert);
}

bool FieldDataLink::canModify() const
{
    const DataSet *set = dataSet();
    const Field *f = field();
    return !controlReadOnly && set && set->canModify() && f && !f->isReadOnly();
}

bool FieldDataLink::edit()
{
    if (!canModify())
        return false;
    if (editing())
        return true;
    // source_ cannot be null here: canModify has already found a data set through it.
    return source_->edit();
}

bool FieldDataLink::userTyped(QObject *control, const std::function<void()> &restoreTyped)
{
    if (!editing()) {
        bool accepted = false;
        // When edit() throws, accepted stays false and the change counts as refused.
        Application::guard(control, [&] { accepted = edit(); });
        if (!accepted)
            return false;
        restoreTyped();
    }
    // Set after edit(), because events raised on the way into edit can clear the flag.
    setModified();
    return true;
}

void FieldDataLink::updateRecord()
{
    if (!modified_ || updating_ || !editing())
        return;
    // Writing the field can raise events that lead back here; the flag stops a second write inside
    // the first.
    updating_ = true;
    try {
        if (onUpdateData)
            onUpdateData();
    } catch (...) {
        // modified_ stays as it is after an error, so a change still pending can be written on a
        // later attempt.
        updating_ = false;
        throw;
    }
    updating_ = false;
    modified_ = false;
}

void FieldDataLink::commitOnExit(QWidget *control)
{
    try {
        updateRecord();
    } catch (...) {
        QPointer<QWidget> target(control);
        // A zero timer runs once control is back in the event loop. With the control as context,
        // the call is dropped if the control is destroyed first.
        QTimer::singleShot(0, control, [target] {
            if (!target || !canFocus(target))
                return;
            target->setFocus(Qt::OtherFocusReason);
            if (auto *edit = qobject_cast<QLineEdit *>(target.data()))
                edit->selectAll();
            else if (auto *memo = qobject_cast<QPlainTextEdit *>(target.data()))
                memo->selectAll();
        });
        throw;
    }
}

void FieldDataLink::showData()
{
    if (onDataChange)
        onDataChange();
}

void FieldDataLink::dataEvent(DataSource &, DataEvent event, Field *changed)
{
    switch (event) {
    case DataEvent::ActiveChanged:
        modified_ = false;
        showData();
        if (onStateChange)
            onStateChange();
        break;
    case DataEvent::DataSetChanged:
    case DataEvent::DataSetScrolled:
    case DataEvent::RecordChanged:
        modified_ = false;
        showData();
        break;
    case DataEvent::FieldChanged:
        // The control's own write comes back here too: show the field as stored.
        if (changed && changed == field()) {
            modified_ = false;
            showData();
        }
        break;
    case DataEvent::StateChanged:
        // Leaving edit or insert, by a post or a cancel, ends the pending change.
        if (!editing())
            modified_ = false;
        if (onStateChange)
            onStateChange();
        break;
    case DataEvent::UpdateRecord:
        updateRecord();
        break;
    }
}

void FieldDataLink::dataSourceDestroyed(DataSource &)
{
    // Cleared before the callbacks run, so field() gives nullptr and nothing reaches the source
    // being destroyed.
    source_ = nullptr;
    modified_ = false;
    showData();
    if (onStateChange)
        onStateChange();
}

} // namespace korva
