#pragma once

#include <QString>

#include <stdexcept>

namespace korva {

// Raised by the strict text-to-integer conversions: its message names the offending text,
// e.g. "'A' is not a valid integer value", and reaches the user through the caller's error
// handling like any other exception.
class ConversionError : public std::runtime_error
{
public:
    explicit ConversionError(const QString &message);

    // The text that was not a number.
    static ConversionError notAnInteger(const QString &text);

    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace korva
