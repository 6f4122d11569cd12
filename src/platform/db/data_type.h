#pragma once

namespace korva {

// Type of a field or parameter value. Numbers from the server are Float unless a data set
// declares a field as Integer: the suite's numbers are decimal and a key may exceed 32 bits.
enum class DataType {
    Unknown,
    String,
    Integer,  // qint64
    Float,    // double
    DateTime, // QDateTime, local time
    Blob,     // QByteArray
};

enum class DataSetState {
    Inactive,
    Browse,
    Edit,
    Insert,
};

// What a cached row holds compared with the database.
enum class UpdateStatus {
    Unmodified,
    Modified,
    Inserted,
    Deleted,
};

enum class UpdateKind {
    Modify,
    Insert,
    Delete,
};

enum class FieldKind {
    Data,       // a column of the result
    Calculated, // filled by the data set's onCalcFields handler
};

} // namespace korva
