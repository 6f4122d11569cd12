#pragma once

namespace korva {

// What a data set tells the data sources bound to it, and through them every listener.
enum class DataEvent {
    ActiveChanged,   // opened or closed
    DataSetChanged,  // rows changed as a whole: open, post, cancel, insert, delete, reopen
    DataSetScrolled, // another row became current
    RecordChanged,   // the current row's values changed as a whole (edit started, calc fields)
    FieldChanged,    // one field of the current row changed (the field is passed)
    StateChanged,    // browse, edit or insert state entered
    UpdateRecord,    // before a post: controls write the value being typed into their field
};

} // namespace korva
