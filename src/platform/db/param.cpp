/*
 * Stores a parameter's value together with its data type. The setters go through assign(), which
 * replaces type and value and marks the parameter as bound; only setDataType() and clear() write
 * the members directly.
 */
#include "param.h"

#include "value_convert.h"

namespace korva {

// Changes the type alone: a value already held is not converted, and the parameter does not become
// bound.
void Param::setDataType(DataType type)
{
    type_ = type;
}

// A type set earlier decides the conversion; only an Unknown one is taken from the value. A bool
// for an Integer parameter is stored as 1 or 0. A Null for a String parameter becomes a QString(),
// not an invalid QVariant.
void Param::setValue(const QVariant &value)
{
    const DataType type = type_ == DataType::Unknown ? convert::typeOfVariant(value) : type_;
    if (value.typeId() == QMetaType::Bool && type == DataType::Integer)
        assign(type, value.toBool() ? 1 : 0);
    else
        assign(type,
               type == DataType::String
                   ? QVariant(value.isNull() ? QString() : convert::toString(value))
                   : convert::toType(value, type));
}

// Null counts as a given value, hence bound_ is set.
void Param::clear()
{
    value_ = QVariant();
    bound_ = true;
}

QString Param::asString() const
{
    return convert::toString(value_);
}

double Param::asFloat() const
{
    return convert::toFloat(value_);
}

qint64 Param::asInteger() const
{
    return convert::toInteger(value_);
}

QDateTime Param::asDateTime() const
{
    return convert::toDateTime(value_);
}

QByteArray Param::asBytes() const
{
    return convert::toBytes(value_);
}

void Param::setAsString(const QString &value)
{
    // An empty text is kept as it is here; it reaches the server as NULL.
    assign(DataType::String, value);
}

void Param::setAsFloat(double value)
{
    assign(DataType::Float, value);
}

void Param::setAsInteger(qint64 value)
{
    assign(DataType::Integer, value);
}

void Param::setAsDateTime(const QDateTime &value)
{
    assign(DataType::DateTime, value.isValid() ? QVariant(value) : QVariant());
}

void Param::setAsDate(const QDate &value)
{
    setAsDateTime(value.isValid() ? convert::localDateTime(value) : QDateTime());
}

void Param::setAsBytes(const QByteArray &value)
{
    assign(DataType::Blob, value);
}

void Param::assign(DataType type, const QVariant &value)
{
    type_ = type;
    value_ = value;
    bound_ = true;
}

} // namespace korva
