#pragma once

#include <QString>

namespace korva {

class Field;

// The text a control shows while the user edits a field, and the way typed text goes back into
// it: numbers with the module's decimal separator, dates in its short date format, an empty
// text as Null. Typed text that is no number or date throws with the user's message.
QString fieldEditText(const Field *field);
void setFieldEditText(Field *field, const QString &text);

} // namespace korva
