#include "update_sql.h"

namespace korva {

SqlLines &UpdateSql::sql(UpdateKind kind)
{
    switch (kind) {
    case UpdateKind::Insert:
        return insert_;
    case UpdateKind::Delete:
        return delete_;
    case UpdateKind::Modify:
        break;
    }
    return modify_;
}

const SqlLines &UpdateSql::sql(UpdateKind kind) const
{
    return const_cast<UpdateSql *>(this)->sql(kind);
}

} // namespace korva
