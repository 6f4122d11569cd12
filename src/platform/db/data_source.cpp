/*
 * Connects a data set to its listeners. Attaching, swapping or losing the data set ends in
 * notify() with ActiveChanged, which calls the listeners first and the owner's handlers after
 * them. The links are raw pointers, so whichever side goes first has to unlink itself from the
 * other.
 */
#include "data_source.h"

#include "data_set.h"
#include "data_source_listener.h"

#include <algorithm>

namespace korva {

DataSource::DataSource(DataSet *dataSet)
{
    setDataSet(dataSet);
}

DataSource::~DataSource()
{
    if (dataSet_)
        dataSet_->removeSource(this);
    // Emptied before the calls, so a listener that calls removeListener() from
    // dataSourceDestroyed() does not disturb this loop.
    const std::vector<DataSourceListener *> listeners = std::move(listeners_);
    listeners_.clear();
    for (DataSourceListener *listener : listeners)
        listener->dataSourceDestroyed(*this);
}

void DataSource::setDataSet(DataSet *dataSet)
{
    if (dataSet == dataSet_)
        return;
    if (dataSet_)
        dataSet_->removeSource(this);
    dataSet_ = dataSet;
    if (dataSet_)
        dataSet_->addSource(this);
    notify(DataEvent::ActiveChanged, nullptr);
}

DataSetState DataSource::state() const
{
    return dataSet_ ? dataSet_->state() : DataSetState::Inactive;
}

bool DataSource::edit()
{
    if (!dataSet_ || !dataSet_->isActive())
        return false;
    if (dataSet_->state() == DataSetState::Browse && autoEdit_)
        dataSet_->edit();
    // Read again after edit(), so the answer is the state actually reached. With autoEdit off,
    // Browse gives false, but Edit or Insert still gives true.
    return dataSet_->state() == DataSetState::Edit || dataSet_->state() == DataSetState::Insert;
}

void DataSource::addListener(DataSourceListener *listener)
{
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void DataSource::removeListener(DataSourceListener *listener)
{
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

bool DataSource::relink(DataSourceListener *listener, DataSource *&current, DataSource *next)
{
    if (next == current)
        return false;
    if (current)
        current->removeListener(listener);
    current = next;
    // Joining sends no event, so the listener has to fetch the new source's current state itself.
    if (current)
        current->addListener(listener);
    return true;
}

void DataSource::notify(DataEvent event, Field *field)
{
    // The loop runs over a copy: a listener added during the event first hears the next one.
    for (DataSourceListener *listener : std::vector<DataSourceListener *>(listeners_)) {
        // One listener may remove another while it handles the event.
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            listener->dataEvent(*this, event, field);
    }
    // ActiveChanged runs both handlers, StateChanged only onStateChange, UpdateRecord neither.
    switch (event) {
    case DataEvent::StateChanged:
    case DataEvent::ActiveChanged:
        if (onStateChange)
            onStateChange(*this);
        if (event == DataEvent::StateChanged)
            break;
        [[fallthrough]];
    case DataEvent::DataSetChanged:
    case DataEvent::DataSetScrolled:
    case DataEvent::RecordChanged:
    case DataEvent::FieldChanged:
        if (onDataChange)
            onDataChange(*this, field);
        break;
    case DataEvent::UpdateRecord:
        break;
    }
}

void DataSource::dataSetDestroyed(DataSet *dataSet)
{
    if (dataSet_ != dataSet)
        return;
    // Cleared before notify(), so listeners already see state() as Inactive.
    dataSet_ = nullptr;
    notify(DataEvent::ActiveChanged, nullptr);
}

} // namespace korva
