#pragma once

#include "data_type.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace korva {

class DataSet;

// One column of a data set, reading and writing the current row. Display settings (label,
// format, size, visibility, alignment) are for grids, edits and listings; they survive a
// reopen of the data set.
class Field
{
public:
    const QString &fieldName() const { return name_; }
    DataType dataType() const { return type_; }
    FieldKind kind() const { return kind_; }
    bool isCalculated() const { return kind_ == FieldKind::Calculated; }
    DataSet *dataSet() const { return dataSet_; }
    // Position among the data set's fields; -1 while the open result has no such column.
    int index() const { return index_; }

    QVariant value() const;
    void setValue(const QVariant &value);
    // The value as the row was read (or last committed): what `:OLD_name` binds.
    QVariant oldValue() const;
    bool isNull() const;
    void clear();
    // Written during the current edit or insert.
    bool isModified() const;

    QString asString() const;
    double asFloat() const;
    qint64 asInteger() const;
    QDateTime asDateTime() const;
    QByteArray asBytes() const;
    void setAsString(const QString &value);
    void setAsFloat(double value);
    void setAsInteger(qint64 value);
    void setAsDateTime(const QDateTime &value);
    void setAsBytes(const QByteArray &value);

    // Blob contents from and to a file; throw DatabaseError when the file cannot be used.
    void loadFromFile(const QString &path);
    void saveToFile(const QString &path) const;

    // The value as shown: formatted with displayFormat, decimal separator of the locale.
    QString displayText() const;

    QString displayLabel() const { return label_.isEmpty() ? name_ : label_; }
    void setDisplayLabel(const QString &label) { label_ = label; }
    const QString &displayFormat() const { return format_; }
    void setDisplayFormat(const QString &format) { format_ = format; }
    // Characters of a text column (0: not limited); the width a control gives it.
    int size() const { return size_; }
    void setSize(int size)
    {
        size_ = size;
        sizeDeclared_ = true;
    }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment)
    {
        alignment_ = alignment;
        alignmentSet_ = true;
    }
    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

private:
    friend class DataSet;
    Field(DataSet *dataSet, const QString &name, DataType type, FieldKind kind);

    DataSet *dataSet_;
    QString name_;
    DataType type_;
    DataType declaredType_;
    FieldKind kind_;
    int index_ = -1;
    int slot_ = -1; // data index (result column) or calculated slot

    QString label_;
    QString format_;
    int size_ = 0;
    bool sizeDeclared_ = false;
    bool visible_ = true;
    bool readOnly_ = false;
    Qt::Alignment alignment_;
    bool alignmentSet_ = false;
};

} // namespace korva
