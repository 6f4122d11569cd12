/*
 * Converts between a field's value and the text edited for it, choosing the conversion by the
 * field's data type. Both directions use the same format settings, so text produced for a number
 * or date is read back by the same rules.
 */
#include "field_text.h"

#include "platform/db/field.h"
#include "platform/ui/application.h"

#include <stdexcept>

namespace korva {

QString fieldEditText(const Field *field)
{
    if (!field || field->isNull())
        return {};
    const FormatSettings &fmt = formatSettings();
    switch (field->dataType()) {
    case DataType::Float:
        return fmt.floatToStr(field->asFloat());
    case DataType::Integer:
        return QString::number(field->asInteger());
    case DataType::DateTime:
        return fmt.dateTimeToStr(field->asDateTime());
    case DataType::Blob:
        return field->displayText();
    case DataType::String:
    case DataType::Unknown:
        break;
    }
    return field->asString();
}

void setFieldEditText(Field *field, const QString &text)
{
    if (!field)
        return;
    const QString trimmed = text.trimmed();
    switch (field->dataType()) {
    case DataType::Float:
    case DataType::Integer:
        if (trimmed.isEmpty()) {
            field->clear();
        } else {
            // Integers are parsed as floating point too and then cut toward zero, so a typed value
            // of 12.7 is stored as 12. Parsing comes first: if it throws, the field keeps its
            // value.
            const double value = formatSettings().strToFloat(trimmed);
            if (field->dataType() == DataType::Integer)
                field->setAsInteger(qint64(value));
            else
                field->setAsFloat(value);
        }
        return;
    case DataType::DateTime:
        if (trimmed.isEmpty())
            field->clear();
        else
            field->setAsDateTime(formatSettings().strToDateTime(trimmed));
        return;
    // Text typed for a blob is ignored and the field stays unchanged.
    case DataType::Blob:
        return;
    case DataType::String:
    case DataType::Unknown:
        break;
    }
    // Strings are stored as typed, outer spaces included; the trimmed copy serves numbers and
    // dates.
    field->setAsString(text);
}

} // namespace korva
