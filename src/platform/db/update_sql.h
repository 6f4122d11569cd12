#pragma once

#include "data_type.h"
#include "sql_lines.h"

namespace korva {

// The statements that write a data set's cached changes: insert, modify and delete. `:name`
// binds the field's current value, `:OLD_name` the value the row was read with. A statement
// that is empty or only a comment executes nothing (an in-memory list keeps its rows).
class UpdateSql
{
public:
    UpdateSql() = default;
    UpdateSql(const UpdateSql &) = delete;
    UpdateSql &operator=(const UpdateSql &) = delete;

    SqlLines &modifySql() { return modify_; }
    SqlLines &insertSql() { return insert_; }
    SqlLines &deleteSql() { return delete_; }
    SqlLines &sql(UpdateKind kind);
    const SqlLines &sql(UpdateKind kind) const;

private:
    SqlLines modify_;
    SqlLines insert_;
    SqlLines delete_;
};

} // namespace korva
