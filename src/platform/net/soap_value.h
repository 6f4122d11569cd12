#pragma once

#include "platform/net/soap_descriptors.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <stdexcept>
#include <variant>
#include <vector>

namespace korva::soap {

class Contract;
class Array;

// An XML Schema decimal kept as its text, so no digit is ever lost to binary floating point.
struct Decimal
{
    QString text;
    static bool valid(const QString &text);
    bool operator==(const Decimal &) const = default;
};

// An enumeration value: its index in the declared list.
struct EnumValue
{
    int index = 0;
    bool operator==(const EnumValue &) const = default;
};

// An xsd:dateTime: the instant with its offset, and the text it was read as. QDateTime keeps
// milliseconds only, so a value read from a reply is written back as the service wrote it
// ("…00.1234567-03:00" stays so); one set from a QDateTime is written in ISO form with
// milliseconds. Two values are equal when they write the same text.
struct DateTime
{
    QDateTime value;
    QString text; // as read; empty when set from a QDateTime

    DateTime() = default;
    DateTime(const QDateTime &v) : value(v) {} // implicit, so that a QDateTime sets a field
    DateTime(const QDateTime &v, const QString &read) : value(v), text(read) {}
    QString wireText() const { return text.isEmpty() ? value.toString(Qt::ISODateWithMs) : text; }
    bool operator==(const DateTime &o) const { return wireText() == o.wireText(); }
};

// An anyType value: its schema type (xsi:type, may be empty) and its text. A type of another
// namespace than XML Schema keeps that namespace. An element whose value is made of child
// elements (a value of any XML type, such as a contract of the service) is kept as its inner XML
// in `text`, with `xml` set, and written back as it came: the engine never builds a contract from
// an xsi:type.
struct AnyValue
{
    QString type;
    QString text;
    QString typeNs = {}; // empty: XML Schema
    bool xml = false;
    bool operator==(const AnyValue &) const = default;
};

// A StreamBody: bytes written as base64 text.
struct Stream
{
    QByteArray bytes;
    bool operator==(const Stream &) const = default;
};

// One XML element of another namespace carried whole (an embedded XML Schema), kept as the
// text of that element with the namespace declarations it needs.
struct XmlElement
{
    QString xml;
    bool operator==(const XmlElement &) const = default;
    // Whether the text is one well-formed element without a DOCTYPE.
    static bool valid(const QString &xml);
};

// One field, parameter or item value. monostate is the null reference (written nil). short and
// unsignedByte values are held as qint32 within their ranges.
using Value = std::variant<std::monostate, QString, qint32, qint64, bool, double, Decimal,
                           DateTime, EnumValue, AnyValue, Stream, std::unique_ptr<Contract>,
                           std::unique_ptr<Array>, XmlElement>;

// Errors of the engine: a write that cannot be made, a reply that cannot be read.
class SoapError : public std::runtime_error
{
public:
    explicit SoapError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message)
    {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

// A SOAP Fault answered by the service.
class SoapFault : public SoapError
{
public:
    SoapFault(const QString &code, const QString &text)
        : SoapError(QStringLiteral("SOAP fault %1: %2").arg(code, text)), code_(code), text_(text)
    {}
    const QString &code() const { return code_; }
    const QString &text() const { return text_; }

private:
    QString code_;
    QString text_;
};

// A generic data-contract object: one value per field in wire order, and a Specified flag for
// each optional field. It owns every contract and array in its fields; destroying it frees
// each of them once.
class Contract
{
public:
    explicit Contract(const desc::Type &type);
    ~Contract();
    Contract(const Contract &) = delete;
    Contract &operator=(const Contract &) = delete;

    const desc::Type &type() const { return *type_; }
    int fieldIndex(const QString &name) const; // -1 when the contract has no such field

    // Stores the value, sets the Specified flag and returns the value it replaces (an object
    // that the field held goes back to the caller, it is not destroyed). Unknown names and
    // values of the wrong kind raise SoapError naming Type.Field.
    Value set(const QString &field, Value value);
    Value set(int index, Value value);
    const Value &get(const QString &field) const;
    const Value &get(int index) const { return values_.at(index); }
    bool specified(const QString &field) const;
    bool specified(int index) const { return specified_.at(index); }

    static int liveCount(); // contracts and arrays alive, for leak checks

private:
    const desc::Type *type_;
    std::vector<Value> values_;
    std::vector<bool> specified_;
};

// An array type's value: items in order. Owns its contract items.
class Array
{
public:
    explicit Array(const desc::Type &type);
    ~Array();
    Array(const Array &) = delete;
    Array &operator=(const Array &) = delete;

    const desc::Type &type() const { return *type_; }
    void append(Value item);
    int size() const { return int(items_.size()); }
    const Value &at(int i) const { return items_.at(i); }
    Value &at(int i) { return items_.at(i); }

private:
    const desc::Type *type_;
    std::vector<Value> items_;
};

// The default value of a field of this kind in a new object (null for objects, decimals and
// dates, zero, false, empty text or the first enumeration value otherwise).
Value defaultValue(const desc::TypeRef &type);
// Whether the value's alternative fits the kind (null fits every kind; nillability is the
// writer's business).
bool fits(const desc::TypeRef &type, const Value &value);
// Whether an int value lies in the range of the kind (short, unsignedByte; any int otherwise).
bool inRange(desc::Kind kind, qint64 value);

} // namespace korva::soap
