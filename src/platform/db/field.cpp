/*
 * Gives typed and formatted access to one column of a data set. A Field holds no row data:
 * value(), setValue() and the state queries pass the field itself to its DataSet, which works on
 * the current row. The getters for text, numbers and dates first try DataSet::resultCell, which
 * exposes the server's raw text for a row without changes, and fall back to value() when that is
 * refused or the text cannot be parsed as asked. The setters all end in setValue().
 */
#include "field.h"

#include "cell_read.h"
#include "data_set.h"
#include "database_error.h"
#include "result_handle.h"
#include "value_convert.h"

#include <QFile>

namespace korva {

// A column of unknown type behaves as String, while declaredType_ keeps the Unknown, so the data
// set can still tell that no type was declared.
Field::Field(DataSet *dataSet, const QString &name, DataType type, FieldKind kind)
    : dataSet_(dataSet), name_(name), type_(type == DataType::Unknown ? DataType::String : type),
      declaredType_(type), kind_(kind)
{ }

QVariant Field::value() const
{
    return dataSet_->fieldValue(this);
}

void Field::setValue(const QVariant &value)
{
    dataSet_->setFieldValue(this, value);
}

QVariant Field::oldValue() const
{
    return dataSet_->fieldOldValue(this);
}

bool Field::isNull() const
{
    return value().isNull();
}

void Field::clear()
{
    setValue(QVariant());
}

bool Field::isModified() const
{
    return dataSet_->fieldModified(this);
}

// Points `cell` at the raw server text of this field in the row being read. False means the caller
// must use value(): the field is calculated or has no column in the result, the row is being
// edited or carries changes, or it has no row in the result. The text belongs to the PGresult, so
// it must be parsed before the result goes.
inline bool DataSet::resultCell(const Field *field, convert::ServerCell &cell) const
{
    // Only a field of this data set asks (Field::dataSet_).
    if (field->index_ < 0 || field->kind_ != FieldKind::Data)
        return false;
    // A readRow_ of 0 or more names the row outright and skips the state check. Otherwise the
    // current row is read, and only outside Edit and Insert.
    int at = readRow_;
    if (at < 0) {
        if (state_ == DataSetState::Edit || state_ == DataSetState::Insert || cur_ < 0)
            return false;
        at = cur_;
    }
    const Row &row = rows_[size_t(at)];
    if ((row.change && (row.change->values || row.change->base)) || row.resultRow < 0 || !result_)
        return false;
    PGresult *res = result_->get();
    // This is a result column only because calculated fields were turned away above; for those,
    // slot_ counts calculated slots instead.
    const int column = field->slot_;
    // libpq gives a NULL as an empty text: only an empty cell needs asking which it is.
    cell.text = PQgetvalue(res, row.resultRow, column);
    cell.length = PQgetlength(res, row.resultRow, column);
    cell.null = cell.length == 0 && PQgetisnull(res, row.resultRow, column);
    cell.oid = columnOids_[size_t(column)];
    cell.dayFirst = result_->dayFirst();
    cell.utf8 = result_->utf8();
    return true;
}

// The typed reads parse an unedited row's cell straight from the result; anything else (an
// edited row, a calculated field, a text column read as a number) goes through value().
QString Field::asString() const
{
    convert::ServerCell cell;
    if (dataSet_->resultCell(this, cell) && convert::readsString(cell, type_))
        return convert::readString(cell, type_);
    return convert::toString(value());
}

double Field::asFloat() const
{
    convert::ServerCell cell;
    double out = 0;
    // `out` counts only when readFloat returns true; otherwise it is ignored and the value is
    // converted from value().
    if (dataSet_->resultCell(this, cell) && convert::readFloat(cell, type_, out))
        return out;
    return convert::toFloat(value());
}

qint64 Field::asInteger() const
{
    convert::ServerCell cell;
    qint64 out = 0;
    if (dataSet_->resultCell(this, cell) && convert::readInteger(cell, type_, out))
        return out;
    return convert::toInteger(value());
}

QDateTime Field::asDateTime() const
{
    convert::ServerCell cell;
    if (dataSet_->resultCell(this, cell) && convert::readsDateTime(cell, type_))
        return convert::readDateTime(cell);
    return convert::toDateTime(value());
}

QByteArray Field::asBytes() const
{
    return convert::toBytes(value());
}

void Field::setAsString(const QString &value)
{
    setValue(value);
}

void Field::setAsFloat(double value)
{
    setValue(value);
}

void Field::setAsInteger(qint64 value)
{
    setValue(value);
}

void Field::setAsDateTime(const QDateTime &value)
{
    // An invalid date is stored as Null.
    setValue(value.isValid() ? QVariant(value) : QVariant());
}

void Field::setAsBytes(const QByteArray &value)
{
    // Empty bytes are stored as Null, so loading an empty file clears the field.
    setValue(value.isEmpty() ? QVariant() : QVariant(value));
}

void Field::loadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(
            QStringLiteral("Cannot open file \"%1\": %2").arg(path, file.errorString()));
    setAsBytes(file.readAll());
}

void Field::saveToFile(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw DatabaseError(
            QStringLiteral("Cannot create file \"%1\": %2").arg(path, file.errorString()));
    const QByteArray bytes = asBytes();
    // write() returns -1 or a smaller count on failure, so anything but the full size is an error.
    if (file.write(bytes) != bytes.size())
        throw DatabaseError(
            QStringLiteral("Cannot write file \"%1\": %2").arg(path, file.errorString()));
}

// The text follows the field's type, and Null is shown as an empty text whatever the type or
// format.
QString Field::displayText() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    switch (type_) {
    case DataType::Float:
        return convert::formatFloat(v.toDouble(), format_);
    case DataType::Integer:
        // Without a format the integer is printed directly, because a double is exact only up to
        // 2^53: 9007199254740993 would come out as 9007199254740992.
        return format_.isEmpty() ? QString::number(v.toLongLong())
                                 : convert::formatFloat(double(v.toLongLong()), format_);
    case DataType::DateTime:
        return convert::formatDateTime(v.toDateTime(), format_);
    case DataType::Blob:
        return QStringLiteral("(BLOB)");
    case DataType::String:
    case DataType::Unknown:
        break;
    }
    return v.toString();
}

// An alignment set by the caller wins, even one equal to the default; otherwise numbers go right
// and everything else left.
Qt::Alignment Field::alignment() const
{
    if (alignmentSet_)
        return alignment_;
    if (type_ == DataType::Float || type_ == DataType::Integer)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace korva
