#pragma once

#include "data_event.h"
#include "data_type.h"

#include <functional>
#include <vector>

namespace korva {

class DataSet;
class DataSourceListener;
class Field;

// Links data-aware controls and dependent data sets to a data set: every change of the data
// set reaches each listener (see DataSourceListener). Listeners are not owned.
class DataSource
{
public:
    explicit DataSource(DataSet *dataSet = nullptr);
    ~DataSource();
    DataSource(const DataSource &) = delete;
    DataSource &operator=(const DataSource &) = delete;

    DataSet *dataSet() const { return dataSet_; }
    void setDataSet(DataSet *dataSet);

    DataSetState state() const;

    // Whether a control may put the data set into edit when the user starts typing.
    bool autoEdit() const { return autoEdit_; }
    void setAutoEdit(bool on) { autoEdit_ = on; }
    // What a control calls before it changes a field: edit() on a browsing data set when
    // autoEdit is on. False when the data set cannot be edited now.
    bool edit();

    void addListener(DataSourceListener *listener);
    void removeListener(DataSourceListener *listener);
    // Moves a listener from the source `current` names to `next` and makes `current` name it;
    // false (and nothing done) when `next` is already the one. Listeners call it when they are
    // bound to another source, and with nullptr when they go.
    static bool relink(DataSourceListener *listener, DataSource *&current, DataSource *next);

    // Optional handlers of the window that owns the source.
    std::function<void(DataSource &, Field *)> onDataChange; // scroll, record or field change
    std::function<void(DataSource &)> onStateChange;

private:
    friend class DataSet;
    void notify(DataEvent event, Field *field);
    void dataSetDestroyed(DataSet *dataSet);

    DataSet *dataSet_ = nullptr;
    bool autoEdit_ = true;
    std::vector<DataSourceListener *> listeners_;
};

} // namespace korva
