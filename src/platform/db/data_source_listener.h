#pragma once

#include "data_event.h"

namespace korva {

class DataSource;
class Field;

// What a data-aware control (or a dependent data set) implements to follow a data source.
// dataEvent() is called for every change of the data set behind the source:
//  - ActiveChanged: the data set opened or closed (or the source got another data set); rebind
//    fields by name.
//  - DataSetChanged / DataSetScrolled / RecordChanged: show the current row again.
//  - FieldChanged: `field` got a new value; show it.
//  - StateChanged: browse, edit or insert state entered (read-only look, etc.).
//  - UpdateRecord: a post is about to happen; write the text being typed into the field.
// `field` is only set for FieldChanged. While the data set's controls are disabled no event
// arrives; enabling them sends one DataSetChanged (or ActiveChanged). A listener may remove
// itself from the source inside dataEvent(). The source does not own its listeners: a listener
// removes itself before it goes, and hears dataSourceDestroyed() when the source goes first.
class DataSourceListener
{
public:
    virtual ~DataSourceListener() = default;
    virtual void dataEvent(DataSource &source, DataEvent event, Field *field) = 0;
    virtual void dataSourceDestroyed(DataSource &source) { (void)source; }
};

} // namespace korva
