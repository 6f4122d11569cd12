#include "database_error.h"

namespace korva {

DatabaseError::DatabaseError(const QString &message, const QString &sqlState,
                             const QString &detail, const QString &hint)
    : std::runtime_error(message.toStdString()), message_(message), sqlState_(sqlState),
      detail_(detail), hint_(hint)
{}

} // namespace korva
