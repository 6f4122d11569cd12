#pragma once

#include "data_type.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace korva {

// One named parameter of a statement: a data type and a value that may be Null. The setters
// fix the data type; setValue() keeps a type already set and otherwise takes the value's own.
class Param
{
public:
    explicit Param(const QString &name = {}) : name_(name) { }

    const QString &name() const { return name_; }

    DataType dataType() const { return type_; }
    void setDataType(DataType type);

    const QVariant &value() const { return value_; }
    void setValue(const QVariant &value);

    bool isNull() const { return value_.isNull(); }
    // True once a value (Null included) was given: a statement refuses to run otherwise.
    bool isBound() const { return bound_; }
    // Null, keeping the data type.
    void clear();

    QString asString() const;
    double asFloat() const;
    qint64 asInteger() const;
    QDateTime asDateTime() const;
    QByteArray asBytes() const;

    void setAsString(const QString &value);
    void setAsFloat(double value);
    void setAsInteger(qint64 value);
    void setAsDateTime(const QDateTime &value);
    void setAsDate(const QDate &value);
    void setAsBytes(const QByteArray &value);

private:
    void assign(DataType type, const QVariant &value);

    QString name_;
    DataType type_ = DataType::Unknown;
    QVariant value_;
    bool bound_ = false;
};

} // namespace korva
