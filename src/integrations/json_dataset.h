#pragma once

#include <nlohmann/json.hpp>

namespace korva {
class DataSet;
}

// Data-set rows as JSON, by field type: a number has at most 15 significant digits and an
// integral value is written as an integer (NULL gives 0); a text is a string (NULL gives "");
// a date is "yyyy-mm-dd hh:nn:ss" (NULL gives null). Keys are the field names in lower case,
// in field order.
nlohmann::ordered_json RegistroJson(const korva::DataSet &dataSet);
// Every row from the first, as an array of objects; the current row is left on the last one.
nlohmann::ordered_json RegistrosJson(korva::DataSet &dataSet);
