/*
 * Keeps the message twice, as the std::string behind what() and as the QString returned by
 * message(), so accented text needs no conversion back.
 */
#include "conversion_error.h"

namespace korva {

ConversionError::ConversionError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{}

ConversionError ConversionError::notAnInteger(const QString &text)
{
    return ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

} // namespace korva
