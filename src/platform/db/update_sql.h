#pragma once

#include "data_type.h"
#include "sql_lines.h"

#include <QString>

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

    // On: a modify or delete must touch exactly one row; any other count raises `message`
    // (the layer's own text when empty) and the change stays pending. Off: only a count of 0
    // raises, with the layer's text. A count above one comes from a condition that is no key;
    // the transaction around the apply undoes it.
    void setExactlyOneRow(bool on, const QString &message = {})
    {
        exactlyOneRow_ = on;
        rowCountMessage_ = message;
    }
    bool exactlyOneRow() const { return exactlyOneRow_; }
    const QString &rowCountMessage() const { return rowCountMessage_; }

private:
    SqlLines modify_;
    SqlLines insert_;
    SqlLines delete_;
    bool exactlyOneRow_ = false;
    QString rowCountMessage_;
};

} // namespace korva
