/*
 * Moves values between the text the server sends, the QVariants that fields and parameters hold,
 * and the text a user sees. Result cells come in through fromServerText, which goes by the field's
 * declared type first and by the column's OID second; toBindValue turns a value back into what is
 * sent. Typed text that cannot be read throws DatabaseError, while an unreadable date cell becomes
 * Null. Empty text and Null count as one value in toType and in text parameters. The mask
 * functions at the end serve display alone: they use the default locale, whereas bound text keeps
 * "." and a fixed date order.
 */
#include "value_convert.h"

#include "cell_read.h"
#include "database_error.h"
#include "decimal.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>
#include <optional>
#include <vector>

#include <time.h>

namespace korva::convert {

namespace {

// PostgreSQL gives its built-in types fixed OIDs, the same in every database, so a column or
// parameter can be typed without a catalog query.
constexpr unsigned int OidBytea = 17;
constexpr unsigned int OidInt8 = 20;
constexpr unsigned int OidInt2 = 21;
constexpr unsigned int OidInt4 = 23;
constexpr unsigned int OidText = 25;
constexpr unsigned int OidOid = 26;
constexpr unsigned int OidFloat4 = 700;
constexpr unsigned int OidFloat8 = 701;
constexpr unsigned int OidNumeric = 1700;

// Reads a number with "." whatever the locale, and only if it fills the whole text. On "1,5" the
// scan stops at the comma: `out` already holds 1 but the result is false, so `out` counts only
// after true. from_chars takes no leading "+", hence the skip.
bool parseCFloat(const QString &text, double &out)
{
    const QByteArray bytes = text.toLatin1();
    const char *begin = bytes.constData();
    const char *end = begin + bytes.size();
    if (begin != end && *begin == '+')
        ++begin;
    const auto result = std::from_chars(begin, end, out);
    return result.ec == std::errc() && result.ptr == end && begin != end;
}

// The numbers written by two and four digits at p (the caller checked them where it must).
int digits2(const char *p)
{
    return (p[0] - '0') * 10 + (p[1] - '0');
}

int digits4(const char *p)
{
    return digits2(p) * 100 + digits2(p + 2);
}

// A character below '0' gives a negative difference that turns into a huge unsigned number, so one
// comparison covers both ends of the range.
bool twoDigits(const char *p)
{
    return unsigned(p[0] - '0') <= 9 && unsigned(p[1] - '0') <= 9;
}

// Time part "hh:mm:ss[.ffffff][+hh[:mm[:ss]]]" starting at p; false when it is not one.
bool parseServerTime(const char *p, const char *end, QTime &time, int &offsetSeconds,
                     bool &hasOffset)
{
    hasOffset = false;
    // The length is tested first because the later tests read up to p[7].
    if (end - p < 8 || p[2] != ':' || p[5] != ':' || !twoDigits(p) || !twoDigits(p + 3)
        || !twoDigits(p + 6))
        return false;
    int ms = 0;
    const char *q = p + 8;
    if (q < end && *q == '.') {
        ++q;
        // The first three decimals make the milliseconds; then scale reaches 0 and further digits
        // are consumed without effect. ".5" gives 500 and ".123456" gives 100 + 20 + 3 = 123, cut
        // and not rounded. The extra digits must still be passed over, since the offset follows
        // them.
        int scale = 100;
        while (q < end && *q >= '0' && *q <= '9') {
            ms += (*q - '0') * scale;
            scale /= 10;
            ++q;
        }
    }
    // What QTime(h, m, s, ms) gives, without its call: the digits are checked, ms < 1000.
    const int h = digits2(p);
    const int m = digits2(p + 3);
    const int s = digits2(p + 6);
    // Two digits may still be out of range, as in "24:00:00". The result is then false and
    // serverDateTime keeps the date at midnight.
    const bool valid = h < 24 && m < 60 && s < 60;
    time = valid ? QTime::fromMSecsSinceStartOfDay(((h * 60 + m) * 60 + s) * 1000 + ms) : QTime();
    if (q < end && (*q == '+' || *q == '-')) {
        // The sign covers the whole offset, so it is applied after the parts are added: "-03:30"
        // is -(3 * 3600 + 30 * 60) = -12600 seconds.
        const int sign = *q == '-' ? -1 : 1;
        ++q;
        int seconds = 0;
        if (end - q >= 2 && twoDigits(q)) {
            seconds = digits2(q) * 3600;
            q += 2;
        }
        if (end - q >= 3 && *q == ':' && twoDigits(q + 1)) {
            seconds += digits2(q + 1) * 60;
            q += 3;
        }
        if (end - q >= 3 && *q == ':' && twoDigits(q + 1))
            seconds += digits2(q + 1);
        offsetSeconds = sign * seconds;
        hasOffset = true;
    }
    return valid;
}

// Decodes the two text forms of a bytea. The "\x" form is pairs of hex digits; fromRawData only
// wraps the caller's buffer, and the decoded result is a copy of its own.
QByteArray serverBytes(const char *p, int length)
{
    if (length >= 2 && p[0] == '\\' && p[1] == 'x')
        return QByteArray::fromHex(QByteArray::fromRawData(p + 2, length - 2));
    // Escape format (bytea_output = escape): backslash octal escapes.
    QByteArray out;
    out.reserve(length);
    for (int i = 0; i < length; ++i) {
        // The doubled backslash is tested before the octal form, because both start with the same
        // character; the extra step of i skips its second half.
        if (p[i] == '\\' && i + 1 < length && p[i + 1] == '\\') {
            out.append('\\');
            ++i;
        } else if (p[i] == '\\' && i + 3 < length) {
            // Three octal digits make one byte: "\101" is 1 * 64 + 0 * 8 + 1 = 65, the letter A. A
            // backslash with fewer than three characters after it is copied as it stands.
            out.append(char((p[i + 1] - '0') * 64 + (p[i + 2] - '0') * 8 + (p[i + 3] - '0')));
            i += 3;
        } else {
            out.append(p[i]);
        }
    }
    return out;
}

// localDateTime, inlined where a date is read from every row.
inline QDateTime localAt(const QDate &date, const QTime &time)
{
    QDateTime value(date, time); // the one object returned: no move, no second destructor
    // Date and time are each valid but their combination is not: the local clock skipped that
    // time. If the day before had offset -03:00, midnight becomes 00:00 at -10800 seconds. Such a
    // value carries a fixed offset instead of the local time zone.
    if (!value.isValid() && date.isValid() && time.isValid()) {
        const QDateTime dayBefore(date.addDays(-1), time);
        value = QDateTime(date, time, Qt::OffsetFromUTC,
                          dayBefore.isValid() ? dayBefore.offsetFromUtc() : 0);
    }
    return value;
}

} // namespace

// Reads a server date at fixed positions, which avoids the general parser for each cell. Text
// shorter than ten characters, such as "infinity", or in none of the layouts below gives an
// invalid value, which fromServerText turns into Null.
QDateTime serverDateTime(const char *p, int length, bool dayFirst)
{
    const char *end = p + length;
    if (length < 10)
        return {};
    QDate date;
    if (p[4] == '-' && p[7] == '-') {
        date = QDate(digits4(p), digits2(p + 5), digits2(p + 8));
    } else if ((p[2] == '/' || p[2] == '.' || p[2] == '-') && p[5] == p[2]) {
        // "03/04/2024" is 3 April when dayFirst is set and 4 March when it is not. The layout with
        // dots is read day first in either case, so dayFirst must match the session's date style
        // only for "/" and "-".
        const int a = digits2(p);
        const int b = digits2(p + 3);
        const bool dmy = dayFirst || p[2] == '.';
        date = dmy ? QDate(digits4(p + 6), b, a) : QDate(digits4(p + 6), a, b);
    }
    if (!date.isValid())
        return {};
    QTime time = QTime::fromMSecsSinceStartOfDay(0); // a date alone, or a time not read: midnight
    if (length > 10) {
        QTime read;
        int offset = 0;
        bool hasOffset = false;
        // Position 10 holds the separator between date and time, so the time starts at 11.
        if (parseServerTime(p + 11, end, read, offset, hasOffset)) {
            // A time with an offset names an exact instant and is moved to local time: 12:00:00+00
            // reads as 09:00 in a zone at -03:00. Without an offset the digits are taken as local
            // wall-clock time.
            if (hasOffset)
                return QDateTime(date, read, Qt::OffsetFromUTC, offset).toLocalTime();
            time = read;
        }
    }
    return localAt(date, time);
}

QDateTime localDateTime(const QDate &date, const QTime &time)
{
    return localAt(date, time);
}

// Whole numbers below 1e15 print without a decimal part; a double holds them exactly, so the cast
// loses nothing. Others use the fewest digits that read back as the same double, without an
// exponent: 0.1 gives "0.1".
QString floatToString(double value)
{
    if (std::isfinite(value) && std::fabs(value) < 1e15 && value == std::trunc(value))
        return QString::number(qint64(value));
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// The time is left out only at exact midnight. Milliseconds are not shown, so half a second past
// midnight prints " 00:00:00" after the date.
QString dateTimeToString(const QDateTime &value)
{
    if (!value.isValid())
        return {};
    const QTime time = value.time();
    if (time == QTime(0, 0))
        return value.toString(QStringLiteral("dd/MM/yyyy"));
    return value.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// Tries the "." form first, so that text written by floatToString reads back the same under any
// locale: "1.234" is 1.234 even where the dot groups thousands. "1.234,56" fails there and is then
// read by the default locale. Blank text throws; toFloat handles it before calling.
double parseFloat(const QString &text)
{
    const QString trimmed = text.trimmed();
    double value = 0;
    if (parseCFloat(trimmed, value))
        return value;
    bool ok = false;
    value = QLocale().toDouble(trimmed, &ok);
    if (ok)
        return value;
    // Last attempt, for a decimal comma the locale did not accept: "2,5" is read as "2.5". Two
    // commas give two dots, which parseCFloat rejects.
    QString swapped = trimmed;
    swapped.replace(QLatin1Char(','), QLatin1Char('.'));
    if (parseCFloat(swapped, value))
        return value;
    throw DatabaseError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

// The exact integer reading comes first because a double holds whole numbers exactly only up to
// 2^53, and a long key would lose digits on the way through one.
qint64 parseInteger(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok);
    if (ok)
        return value;
    double number = 0;
    // Accepts whole numbers in another notation: "5.0" is 5 and "1e3" is 1000, while "5.5" throws.
    // The limit lies below the largest qint64, about 9.22e18, so the cast cannot overflow.
    if (parseCFloat(trimmed, number) && number == std::trunc(number) && std::fabs(number) < 9.2e18)
        return qint64(number);
    throw DatabaseError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

QDateTime parseDateTime(const QString &text)
{
    // Date and time are read apart so that a time skipped by a daylight-saving change still
    // gives a value.
    const QString trimmed = text.trimmed();
    // Splits at the first space, or at a "T" right after a ten-character date.
    qsizetype split = trimmed.indexOf(QLatin1Char(' '));
    if (split < 0 && trimmed.size() > 10 && trimmed.at(10) == QLatin1Char('T'))
        split = 10;
    const QString datePart = split < 0 ? trimmed : trimmed.left(split);
    const QString timePart = split < 0 ? QString() : trimmed.mid(split + 1).trimmed();
    QDate date;
    for (const char *format : {"d/M/yyyy", "yyyy-MM-dd"}) {
        date = QDate::fromString(datePart, QLatin1String(format));
        if (date.isValid())
            break;
    }
    QTime time(0, 0);
    if (!timePart.isEmpty()) {
        // Reset to an invalid time so that text after the date matching none of the formats is an
        // error. Midnight stands only when no time was given.
        time = QTime();
        for (const char *format : {"H:mm:ss.zzz", "H:mm:ss", "H:mm"}) {
            time = QTime::fromString(timePart, QLatin1String(format));
            if (time.isValid())
                break;
        }
    }
    if (!date.isValid() || !time.isValid())
        throw DatabaseError(QStringLiteral("'%1' is not a valid date and time").arg(text));
    return localDateTime(date, time);
}

// Gives toBindValue a type when none is declared. Bool counts as Integer, and a valid value of a
// type not listed, such as QTime, goes as text.
DataType typeOfVariant(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Bool:
        return DataType::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return DataType::Float;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return DataType::DateTime;
    case QMetaType::QByteArray:
        return DataType::Blob;
    case QMetaType::QString:
        return DataType::String;
    default:
        return value.isValid() ? DataType::String : DataType::Unknown;
    }
}

// The text form used for fields, binding and error messages. Bool is written as 1 or 0, where
// QVariant's own conversion would give "true" or "false". A QDate passes through localDateTime and
// so prints as a date alone.
QString toString(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return floatToString(value.toDouble());
    case QMetaType::QDateTime:
        return dateTimeToString(value.toDateTime());
    case QMetaType::QDate:
        return dateTimeToString(localDateTime(value.toDate()));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

// Null and blank text count as 0. Dates throw because QVariant would otherwise turn them into 0
// without a sign of failure.
double toFloat(const QVariant &value)
{
    if (value.isNull())
        return 0;
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().trimmed().isEmpty() ? 0 : parseFloat(value.toString());
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        throw DatabaseError(QStringLiteral("A date cannot be read as a number"));
    default:
        return value.toDouble();
    }
}

// A double is rounded half away from zero, 2.5 to 3 and -2.5 to -3, while the text "2.5" throws in
// parseInteger.
qint64 toInteger(const QVariant &value)
{
    if (value.isNull())
        return 0;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return qint64(std::llround(value.toDouble()));
    case QMetaType::QString:
        return value.toString().trimmed().isEmpty() ? 0 : parseInteger(value.toString());
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        throw DatabaseError(QStringLiteral("A date cannot be read as a number"));
    default:
        return value.toLongLong();
    }
}

// Null and blank text give an invalid QDateTime; numbers and other types throw instead of being
// taken as a count of days or seconds.
QDateTime toDateTime(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return localDateTime(value.toDate());
    case QMetaType::QString:
        return value.toString().trimmed().isEmpty() ? QDateTime() : parseDateTime(value.toString());
    default:
        throw DatabaseError(
            QStringLiteral("'%1' is not a valid date and time").arg(value.toString()));
    }
}

QByteArray toBytes(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray();
    return toString(value).toUtf8();
}

// Empty text becomes Null before the type is looked at, so it never reaches the number parsers.
// Text made only of spaces does reach them: it gives 0 for Integer and Float, but Null for
// DateTime.
QVariant toType(const QVariant &value, DataType type)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
        return {};
    switch (type) {
    case DataType::String:
        return toString(value);
    case DataType::Integer:
        return toInteger(value);
    case DataType::Float:
        return toFloat(value);
    case DataType::DateTime: {
        const QDateTime dt = toDateTime(value);
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    case DataType::Blob: {
        const QByteArray bytes = toBytes(value);
        return bytes.isEmpty() ? QVariant() : QVariant(bytes);
    }
    case DataType::Unknown:
        break;
    }
    return value;
}

// Builds the parameter as sent. `bound` starts as Null and only the end of the function clears
// that, so each early return sends Null, with the type OID if one was set. An Unknown type is
// taken from the value itself before the OID is chosen.
BindValue toBindValue(const QVariant &value, DataType type, bool typed)
{
    BindValue bound;
    if (type == DataType::Unknown)
        type = typeOfVariant(value);
    if (typed) {
        // A Null keeps the declared type so that the server can settle it.
        static const unsigned int oids[]
            = {OidText, OidText, OidInt8, OidNumeric, OidTimestamp, OidBytea};
        // The table is indexed by the enumerator's number, so its order must follow DataType; a
        // type added or moved there needs the same change here.
        bound.typeOid = oids[int(type)];
    }
    if (value.isNull())
        return bound;
    switch (type) {
    // A blob goes as raw bytes, so its OID is set even when `typed` is off: the server must not
    // take the bytes for text.
    case DataType::Blob:
        bound.data = toBytes(value);
        bound.binary = true;
        bound.typeOid = OidBytea;
        break;
    case DataType::Integer:
        bound.data = QByteArray::number(toInteger(value));
        break;
    case DataType::Float:
        // Sent as decimal text and, when typed, declared numeric, so the server receives the
        // digits "0.1" and not the binary neighbour of 0.1.
        bound.data = floatToString(toFloat(value)).toLatin1();
        break;
    case DataType::DateTime: {
        const QDateTime dt = toDateTime(value);
        if (!dt.isValid())
            return bound;
        // Wall-clock time with milliseconds and no offset, to fit the timestamp type without zone.
        // Seconds alone would make a value read with a fraction differ when bound back.
        bound.data = dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        break;
    }
    case DataType::String:
    case DataType::Unknown:
        // Oracle never told an empty text from NULL; the module relies on that.
        if (value.typeId() == QMetaType::Bool)
            bound.data = value.toBool() ? "1" : "0";
        else
            bound.data = toString(value).toUtf8();
        if (bound.data.isEmpty())
            return bound;
        break;
    }
    bound.null = false;
    return bound;
}

// Booleans and integers become Float as well. A double is exact for whole numbers only up to 2^53,
// so a column with larger int8 values needs the data set to declare Integer.
DataType typeOfColumn(unsigned int oid)
{
    switch (oid) {
    case OidBool:
    case OidInt8:
    case OidInt2:
    case OidInt4:
    case OidOid:
    case OidFloat4:
    case OidFloat8:
    case OidNumeric:
        return DataType::Float;
    case OidDate:
    case OidTimestamp:
    case OidTimestampTz:
        return DataType::DateTime;
    case OidBytea:
        return DataType::Blob;
    default:
        return DataType::String;
    }
}

// The field's type decides the result, and the OID tells how the server wrote the cell.
QVariant fromServerText(const char *text, int length, DataType type, unsigned int oid,
                        bool dayFirst, bool utf8)
{
    switch (type) {
    case DataType::Float: {
        const std::optional<double> value = serverFloat(text, length, oid);
        return value ? QVariant(*value) : QVariant();
    }
    case DataType::Integer: {
        const std::optional<qint64> value = serverInteger(text, length, oid);
        return value ? QVariant(*value) : QVariant();
    }
    case DataType::DateTime:
        // Date columns take the fixed-position reader. A text column declared as DateTime goes to
        // parseDateTime, whose exception is caught here, so one unreadable cell gives Null instead
        // of ending the read.
        if (isDateOid(oid)) {
            const QDateTime dt = serverDateTime(text, length, dayFirst);
            return dt.isValid() ? QVariant(dt) : QVariant();
        }
        try {
            const QDateTime dt = parseDateTime(QString::fromUtf8(text, length));
            return dt;
        } catch (const DatabaseError &) {
            return QVariant();
        }
    case DataType::Blob:
        // Only a bytea column carries the server's escaping; the text of another type is kept byte
        // for byte.
        if (oid == OidBytea)
            return serverBytes(text, length);
        return QByteArray(text, length);
    case DataType::String:
    case DataType::Unknown:
        break;
    }
    // A date column shown in a text field gets the same "dd/MM/yyyy" form as toString, not the
    // server's own layout.
    if (isDateOid(oid))
        return dateTimeToString(serverDateTime(text, length, dayFirst));
    return utf8 ? QString::fromUtf8(text, length) : QString::fromLatin1(text, length);
}

// Gives the text that fromServerText followed by toString would give, without building a QVariant.
// A type other than Float or Integer is read as a date, so for those the caller may pass only date
// columns.
QString formattedString(const char *text, int length, unsigned int oid, bool dayFirst,
                        DataType type)
{
    if (type == DataType::Float) {
        const std::optional<double> value = serverFloat(text, length, oid);
        return value ? floatToString(*value) : QString();
    }
    if (type == DataType::Integer) {
        const std::optional<qint64> value = serverInteger(text, length, oid);
        return value ? QString::number(*value) : QString();
    }
    return dateTimeToString(serverDateTime(text, length, dayFirst));
}

void pinLocalTimeZone()
{
    // Connections may open in several threads; the flag lets one of them change the environment,
    // which belongs to the whole process, while the others wait.
    static std::once_flag once;
    std::call_once(once, [] {
        static const char *const systemZone = "/etc/localtime";
        if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QLatin1String(systemZone)))
            return;
        // The leading colon is how the C library and Qt both read "the system's default zone".
        qputenv("TZ", QByteArray(":") + systemZone);
        // Makes the C library take the new TZ now.
        tzset();
    });
}

// ---- display masks ----------------------------------------------------------------------

namespace {

// One section of a number mask in parts. "#,##0.0#" gives minInteger 1, minDecimals 1, maxDecimals
// 2 and thousands set.
struct NumberMask {
    QString prefix;
    QString suffix;
    int minInteger = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool thousands = false;
    // Stays true while no digit placeholder was met; the section's text is then all in prefix.
    bool empty = true;
};

// Runs through three stages: text before the digits goes to prefix, then come the placeholders,
// and the first other character or quoted literal ends them. From there on everything is suffix,
// even "0" and "#".
NumberMask parseNumberMask(const QString &section)
{
    NumberMask mask;
    bool inDigits = false;
    bool afterDigits = false;
    bool afterPoint = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A literal without a closing quote runs to the end of the section.
            const qsizetype close = section.indexOf(c, i + 1);
            const QString literal
                = section.mid(i + 1, (close < 0 ? section.size() : close) - i - 1);
            (afterDigits || inDigits ? mask.suffix : mask.prefix) += literal;
            if (inDigits)
                afterDigits = true;
            i = close < 0 ? section.size() : close;
            continue;
        }
        const bool placeholder = c == QLatin1Char('0') || c == QLatin1Char('#');
        if (!afterDigits && (placeholder || c == QLatin1Char(',') || c == QLatin1Char('.'))) {
            inDigits = true;
            mask.empty = false;
            if (c == QLatin1Char(','))
                mask.thousands = true;
            else if (c == QLatin1Char('.'))
                afterPoint = true;
            else if (afterPoint) {
                // Each place after the point raises the maximum, and a "0" makes all places up to
                // it required: ".0#0" gives a minimum of 3.
                ++mask.maxDecimals;
                if (c == QLatin1Char('0'))
                    mask.minDecimals = mask.maxDecimals;
            } else if (c == QLatin1Char('0')) {
                ++mask.minInteger;
            }
            continue;
        }
        if (inDigits)
            afterDigits = true;
        (afterDigits ? mask.suffix : mask.prefix) += c;
    }
    return mask;
}

QString applyNumberMask(double value, const NumberMask &mask, bool withSign)
{
    const QLocale locale;
    // Rounded half away from zero on the value's shortest decimal form, as the server rounds:
    // 2.675 to two places is 2.68 (its binary neighbour 2.67499999... would give 2.67).
    QString digits;
    if (std::isfinite(value)) {
        // The largest double has 309 digits before the point, so 400 leaves room beside the
        // decimals asked for.
        std::vector<char> buffer(size_t(400 + mask.maxDecimals));
        digits = QString::fromLatin1(buffer.data(),
            roundedDigits(value, mask.maxDecimals, buffer.data(), int(buffer.size())));
    } else {
        digits = QString::number(std::fabs(value), 'f', mask.maxDecimals);
    }
    QString integer = digits.section(QLatin1Char('.'), 0, 0);
    QString decimals = digits.section(QLatin1Char('.'), 1, 1);
    // Drops optional zeros: under "0.##" 2.50 shows "2.5", and 2.00 loses its decimals and with
    // them the point.
    while (decimals.size() > mask.minDecimals && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    // Without a required integer digit 0.5 shows as ".5" under "#.##".
    if (integer == QLatin1String("0") && mask.minInteger == 0)
        integer.clear();
    while (integer.size() < mask.minInteger)
        integer.prepend(QLatin1Char('0'));
    if (mask.thousands) {
        // Works from the right so that an insertion does not shift the places still to come:
        // "1234567" gets separators at 4 and then at 1. Stopping at 0 avoids a leading one.
        for (qsizetype pos = integer.size() - 3; pos > 0; pos -= 3)
            integer.insert(pos, locale.groupSeparator());
    }
    QString result = integer;
    if (!decimals.isEmpty())
        result += locale.decimalPoint() + decimals;
    if (result.isEmpty())
        result = QStringLiteral("0");
    // Shown as zero (no digit but 0): no sign.
    const bool negative = withSign && value < 0
        && std::any_of(digits.cbegin(), digits.cend(),
                       [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
    // The sign stands before the prefix: -5 under "$0.00" gives "-$5.00" where the locale's
    // decimal point is a dot.
    return (negative ? QStringLiteral("-") : QString()) + mask.prefix + result + mask.suffix;
}

} // namespace

// Picks the section by the exact value, before rounding: 0.001 under a two-decimal mask uses the
// positive section, not the one for zero. Without a mask the number gets the locale's decimal
// point but no grouping.
QString formatFloat(double value, const QString &mask)
{
    if (mask.isEmpty()) {
        QString text = floatToString(value);
        text.replace(QLatin1Char('.'), QLocale().decimalPoint());
        return text;
    }
    const QStringList sections = mask.split(QLatin1Char(';'));
    // A section without digit placeholders is text to print as it stands (a dash for zero).
    if (value == 0 && sections.size() >= 3 && !sections.at(2).isEmpty()) {
        const NumberMask zero = parseNumberMask(sections.at(2));
        return zero.empty ? zero.prefix : applyNumberMask(value, zero, false);
    }
    // A negative section shows the sign in its own way, so none is added: -5 under "0.00;(0.00)"
    // gives "(5.00)". Without that section the first one is used with a minus.
    if (value < 0 && sections.size() >= 2 && !sections.at(1).isEmpty()) {
        const NumberMask negative = parseNumberMask(sections.at(1));
        return negative.empty ? negative.prefix : applyNumberMask(value, negative, false);
    }
    const NumberMask positive = parseNumberMask(sections.at(0));
    if (positive.empty)
        return positive.prefix;
    return applyNumberMask(value, positive, true);
}

// Rewrites the mask run by run into Qt's notation and ignores the case of the tokens: "dd/mm/yyyy
// hh:mm" becomes "dd/MM/yyyy HH:mm".
QString formatDateTime(const QDateTime &value, const QString &mask)
{
    if (!value.isValid())
        return {};
    if (mask.isEmpty())
        return dateTimeToString(value);
    // Translate the system's tokens to Qt's: m after an hour token means minutes, n minutes.
    QString qtFormat;
    // Set by an hour token and cleared by the next d, y or m. Separators, quoted text, n and s
    // leave it as it is.
    bool afterHour = false;
    for (qsizetype i = 0; i < mask.size();) {
        const QChar c = mask.at(i).toLower();
        qsizetype run = 1;
        while (i + run < mask.size() && mask.at(i + run).toLower() == c)
            ++run;
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype close = mask.indexOf(mask.at(i), i + 1);
            const QString literal = mask.mid(i + 1, (close < 0 ? mask.size() : close) - i - 1);
            qtFormat += QLatin1Char('\'') + literal + QLatin1Char('\'');
            i = close < 0 ? mask.size() : close + 1;
            continue;
        }
        if (c == QLatin1Char('d') || c == QLatin1Char('y')) {
            qtFormat += QString(run, c);
            afterHour = false;
        } else if (c == QLatin1Char('m')) {
            // Three or more letters name a month even after an hour, since minutes have at most
            // two digits.
            qtFormat += QString(run, afterHour && run <= 2 ? QLatin1Char('m') : QLatin1Char('M'));
            afterHour = false;
        } else if (c == QLatin1Char('n')) {
            qtFormat += QString(qMin<qsizetype>(run, 2), QLatin1Char('m'));
        } else if (c == QLatin1Char('h')) {
            qtFormat += QString(qMin<qsizetype>(run, 2), QLatin1Char('H'));
            afterHour = true;
        } else if (c == QLatin1Char('s')) {
            qtFormat += QString(qMin<qsizetype>(run, 2), QLatin1Char('s'));
        } else if (c == QLatin1Char('z')) {
            qtFormat += QStringLiteral("zzz");
        } else if (c.isLetter()) {
            // Quoted because Qt would read some letters as tokens of its own, such as "a" for the
            // AM/PM mark. The text comes from the mask itself and keeps its case.
            qtFormat += QLatin1Char('\'') + mask.mid(i, run) + QLatin1Char('\'');
        } else {
            qtFormat += mask.mid(i, run);
        }
        i += run;
    }
    return QLocale().toString(value, qtFormat);
}

} // namespace korva::convert
