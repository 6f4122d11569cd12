#pragma once

#include "data_type.h"
#include "database_error.h"
#include "sql_lines.h"

#include <QString>
#include <QVariant>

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

// Row versions: how a save refuses a row another user changed since it was read. The select
// reads the updated table's version with the row (`RowVersion::column("t")`, PostgreSQL's xmin
// as text under the field name `versao_registro`); the modify and delete statements write only
// while the stored row still has it (`RowVersion::check()` after their key condition), so a
// changed or removed row is counted as no row and raises "O registro foi alterado ou excluído por
// outro usuário." with the change kept pending. Inserts and modifies end with
// `RowVersion::returning()`: the layer takes the returned version into the cached row, so the
// same user can save the row again without reading it. A routine of the session that writes the
// row changes its version as well: its caller reads the new one back (`RowVersion::read`) and
// gives it to the row as read (`DataSet::setStoredValue(RowVersion::field(), ...)`), after
// `RowVersion::lockUnchanged` made sure, before the routine, that nobody else stored it since.
class Database;

// "O registro foi alterado ou excluído por outro usuário." (SQLSTATE 02000), translated.
DatabaseError rowChangedError();

namespace RowVersion {
QString field();
// "CAST(t.xmin AS text) versao_registro" for the select list.
QString column(const QString &tableAlias);
// " and xmin = CAST(:OLD_versao_registro AS xid)" (qualified when an alias is given).
QString check(const QString &tableAlias = {});
// " returning CAST(xmin AS text) versao_registro"
QString returning();
// "select CAST(xmin AS text) from <table> where <key column> = :CHAVE [for update]".
QString read(const QString &table, const QString &keyColumn, bool lock = false);
// Locks the stored row (FOR UPDATE, in the caller's transaction if one is open) and raises
// rowChangedError() unless it still has `version`: one round trip before a routine writes a row
// the window will save afterwards.
void lockUnchanged(Database &db, const QString &table, const QString &keyColumn,
                   const QVariant &key, const QVariant &version);
// The stored version of the row (Null when there is none).
QVariant stored(Database &db, const QString &table, const QString &keyColumn, const QVariant &key);
} // namespace RowVersion

} // namespace korva
