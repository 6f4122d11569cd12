#pragma once

#include "data_type.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace korva::convert {

// Conversions shared by fields and parameters. Texts of numbers use "." as the decimal
// separator and dates the short format "dd/MM/yyyy" (with " HH:mm:ss" when the time is not
// midnight), so a value read as text binds back unchanged.

// A local date and time that always exists: a wall-clock time that a daylight-saving change
// skipped (midnight of such a day, in some zones) keeps its reading, with the offset of the
// day before, instead of becoming an invalid value.
QDateTime localDateTime(const QDate &date, const QTime &time = QTime(0, 0));

QString floatToString(double value);
QString dateTimeToString(const QDateTime &value);

// Reading typed text; throw DatabaseError on text that is no number or date.
double parseFloat(const QString &text);
qint64 parseInteger(const QString &text);
QDateTime parseDateTime(const QString &text);

// Converts any value to the representation of `type` (Null stays Null, an empty text is Null).
QVariant toType(const QVariant &value, DataType type);

QString toString(const QVariant &value);
double toFloat(const QVariant &value);
qint64 toInteger(const QVariant &value);
QDateTime toDateTime(const QVariant &value);
QByteArray toBytes(const QVariant &value);

DataType typeOfVariant(const QVariant &value);

// Display masks in the system's notation: numbers "#,##0.00" (sections "pos;neg;zero", "0"
// digit, "#" optional digit, "," thousands, "." decimal point, quoted literals) and dates
// "dd/mm/yyyy hh:nn:ss" (m after h means minutes).
QString formatFloat(double value, const QString &mask);
QString formatDateTime(const QDateTime &value, const QString &mask);

// A value as sent to the server: text (or bytes for a blob), or Null.
struct BindValue {
    QByteArray data;
    bool null = true;
    bool binary = false;
    unsigned int typeOid = 0; // 0: the statement decides the type
};
BindValue toBindValue(const QVariant &value, DataType type, bool typed);

// Server text of a result cell to the value of a field of `type`. `oid` is the column type.
QVariant fromServerText(const char *text, int length, DataType type, unsigned int oid,
                        bool dayFirst, bool utf8);

// The field type a column of the given type gets unless the data set declares another.
DataType typeOfColumn(unsigned int oid);

// With TZ unset the C library checks the system's zone file again at every local-time
// conversion (a file-system call per date read). Naming that same file in TZ, once, makes it
// read the file once; a TZ already set is left alone. Called when a database connects.
void pinLocalTimeZone();

} // namespace korva::convert
