/*
 * Turns data-set rows into JSON objects, choosing the JSON form by field type. RegistrosJson walks
 * the rows and hands the current one to RegistroJson, which sends floating-point values through
 * numero. No state is kept between calls, but RegistrosJson moves the caller's cursor.
 */
#include "json_dataset.h"

#include "platform/db/data_set.h"
#include "platform/db/field.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

nlohmann::ordered_json numero(double value)
{
    // JSON has no form for NaN or infinity, so both become 0.
    if (!std::isfinite(value))
        return 0;
    // An integral value as an integer (3, not 3.0) while a double still holds it exactly.
    if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0)
        return static_cast<std::int64_t>(value);
    // Rounding to 15 digits drops binary noise: 0.1 + 0.2, held as 0.30000000000000004, prints as
    // "0.3" and is read back as 0.3.
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", value);
    // The shortest form that reads back as this rounded value has at most 15 digits.
    return std::strtod(text, nullptr);
}

} // namespace

nlohmann::ordered_json RegistroJson(const korva::DataSet &dataSet)
{
    nlohmann::ordered_json objeto = nlohmann::ordered_json::object();
    for (int i = 0; i < dataSet.fieldCount(); ++i) {
        const korva::Field *field = dataSet.field(i);
        // Names that differ only in case share one key, and the later field's value replaces the
        // earlier one.
        const std::string chave = field->fieldName().toLower().toStdString();
        switch (field->dataType()) {
        case korva::DataType::Integer:
            objeto[chave] = field->isNull() ? 0 : field->asInteger();
            break;
        case korva::DataType::Float:
            objeto[chave] = field->isNull() ? nlohmann::ordered_json(0) : numero(field->asFloat());
            break;
        case korva::DataType::DateTime:
            if (field->isNull())
                objeto[chave] = nullptr;
            else
                objeto[chave] = field->asDateTime()
                                    .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                    .toStdString();
            break;
        default:
            objeto[chave] = field->isNull() ? std::string() : field->asString().toStdString();
            break;
        }
    }
    return objeto;
}

nlohmann::ordered_json RegistrosJson(korva::DataSet &dataSet)
{
    nlohmann::ordered_json lista = nlohmann::ordered_json::array();
    // An empty data set gives [], not null.
    for (dataSet.first(); !dataSet.eof(); dataSet.next())
        lista.push_back(RegistroJson(dataSet));
    return lista;
}
