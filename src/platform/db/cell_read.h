#pragma once

// Internal to the data-set layer: a result cell's server text read as a field's value. Inline,
// so that a field's typed read of an unedited row is one function from the cell to the value
// (a 100 000-row listing reads a million cells), and the same code serves fromServerText.

#include "data_type.h"
#include "value_convert.h"

#include <QDateTime>
#include <QString>

#include <charconv>
#include <cmath>
#include <optional>

namespace korva::convert {

inline constexpr unsigned int OidBool = 16;
inline constexpr unsigned int OidDate = 1082;
inline constexpr unsigned int OidTimestamp = 1114;
inline constexpr unsigned int OidTimestampTz = 1184;

// A result cell as the server sent it, with what reading it needs (all set by
// DataSet::resultCell: nothing to initialise on the way to it).
struct ServerCell {
    const char *text;
    int length;
    bool null;
    unsigned int oid;
    bool dayFirst;
    bool utf8;
};

inline bool isDateOid(unsigned int oid)
{
    return oid == OidDate || oid == OidTimestamp || oid == OidTimestampTz;
}

// A number column read as Float; nothing for NaN and the like.
inline std::optional<double> serverFloat(const char *text, int length, unsigned int oid)
{
    if (oid == OidBool)
        return double(text[0] == 't' ? 1 : 0);
    double value = 0;
    const char *begin = text;
    if (length > 0 && *begin == '+')
        ++begin;
    const auto result = std::from_chars(begin, text + length, value);
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

inline std::optional<qint64> serverInteger(const char *text, int length, unsigned int oid)
{
    if (oid == OidBool)
        return qint64(text[0] == 't' ? 1 : 0);
    qint64 value = 0;
    const auto result = std::from_chars(text, text + length, value);
    if (result.ec == std::errc() && result.ptr == text + length)
        return value;
    double number = 0;
    if (std::from_chars(text, text + length, number).ec == std::errc())
        return qint64(std::llround(number));
    return std::nullopt;
}

// A date column's text ("yyyy-MM-dd[ hh:mm:ss[.ffffff][+hh[:mm]]]", or the day-month styles)
// as local time; invalid when the text is no date this layer reads (infinity, other styles).
QDateTime serverDateTime(const char *text, int length, bool dayFirst);

// Typed reads straight from a cell of a field of `type`, each giving exactly what
// fromServerText followed by toFloat, toInteger, toDateTime or toString gives, without the
// QVariant between. False when the pair of type and column has no direct reading (a number
// read from a text column, say): the caller goes the long way.
inline bool readFloat(const ServerCell &cell, DataType type, double &out)
{
    if (type != DataType::Float && type != DataType::Integer)
        return false;
    out = 0;
    if (cell.null)
        return true;
    if (type == DataType::Float)
        out = serverFloat(cell.text, cell.length, cell.oid).value_or(0);
    else
        out = double(serverInteger(cell.text, cell.length, cell.oid).value_or(0));
    return true;
}

inline bool readInteger(const ServerCell &cell, DataType type, qint64 &out)
{
    if (type != DataType::Float && type != DataType::Integer)
        return false;
    out = 0;
    if (cell.null)
        return true;
    if (type == DataType::Float) {
        const std::optional<double> value = serverFloat(cell.text, cell.length, cell.oid);
        out = value ? qint64(std::llround(*value)) : 0;
    } else {
        out = serverInteger(cell.text, cell.length, cell.oid).value_or(0);
    }
    return true;
}

// Whether readDateTime reads the cell; it gives the value directly (no temporary to move).
inline bool readsDateTime(const ServerCell &cell, DataType type)
{
    return type == DataType::DateTime && (cell.null || isDateOid(cell.oid));
}

inline QDateTime readDateTime(const ServerCell &cell)
{
    return cell.null ? QDateTime() : serverDateTime(cell.text, cell.length, cell.dayFirst);
}

// Whether readString reads the cell (every type but a blob, and a date read from a column of
// another type).
inline bool readsString(const ServerCell &cell, DataType type)
{
    if (cell.null)
        return true;
    if (type == DataType::Blob)
        return false;
    return type != DataType::DateTime || isDateOid(cell.oid);
}

// A number or date cell as text (value_convert.cpp).
QString formattedString(const char *text, int length, unsigned int oid, bool dayFirst,
                        DataType type);

inline QString readString(const ServerCell &cell, DataType type)
{
    if (cell.null)
        return QString();
    if (type == DataType::Float || type == DataType::Integer || isDateOid(cell.oid))
        return formattedString(cell.text, cell.length, cell.oid, cell.dayFirst, type);
    return cell.utf8 ? QString::fromUtf8(QByteArrayView(cell.text, cell.length))
                     : QString::fromLatin1(QByteArrayView(cell.text, cell.length));
}

} // namespace korva::convert
