/*
 * Builds the exceptions of the data-set layer, with or without a component name in front of the
 * message.
 */
#include "database_error.h"

namespace korva {

// what() gets only the message, in UTF-8; the other parts need the accessors.
DatabaseError::DatabaseError(const QString &message, const QString &sqlState, const QString &detail,
                             const QString &hint)
    : std::runtime_error(message.toStdString()), message_(message), sqlState_(sqlState),
      detail_(detail), hint_(hint)
{ }

DatabaseError usageError(const QString &component, const QString &message)
{
    return DatabaseError(component.isEmpty() ? message
                                             : component + QStringLiteral(": ") + message);
}

} // namespace korva
