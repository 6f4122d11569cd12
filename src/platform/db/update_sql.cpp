/*
 * Picks the SQL text for each kind of change and detects rows that another user changed. The row
 * version is PostgreSQL's xmin, which differs once another transaction has updated the row,
 * carried as text under one fixed alias. The RowVersion helpers build SQL pieces to read, compare
 * and return it, or read it directly by key.
 */
#include "update_sql.h"

#include "field.h"
#include "query.h"

#include <QCoreApplication>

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
    // The cast is sound because the other overload only selects a member and changes nothing.
    return const_cast<UpdateSql *>(this)->sql(kind);
}

DatabaseError rowChangedError()
{
    return DatabaseError(
        QCoreApplication::translate("korva::Query",
                                    "O registro foi alterado ou excluído por outro usuário."),
        QStringLiteral("02000"));
}

namespace RowVersion {

QString field()
{
    return QStringLiteral("versao_registro");
}

QString column(const QString &tableAlias)
{
    // The alias is required here, while check() also takes an empty one.
    return QStringLiteral("CAST(%1.xmin AS text) versao_registro").arg(tableAlias);
}

QString check(const QString &tableAlias)
{
    // Begins with " and", so it must follow an existing where condition. Alias t gives t.xmin, an
    // empty alias plain xmin.
    return QStringLiteral(" and %1xmin = CAST(:OLD_versao_registro AS xid)")
        .arg(tableAlias.isEmpty() ? QString() : tableAlias + QLatin1Char('.'));
}

QString returning()
{
    return QStringLiteral(" returning CAST(xmin AS text) versao_registro");
}

QString read(const QString &table, const QString &keyColumn, bool lock)
{
    // Table and column become part of the text, since a parameter can only carry a value; the key
    // is bound.
    return QStringLiteral("select CAST(xmin AS text) versao_registro from %1 where %2 = :CHAVE%3")
        .arg(table, keyColumn, lock ? QStringLiteral(" for update") : QString());
}

namespace {

QVariant readVersion(Database &db, const QString &table, const QString &keyColumn,
                     const QVariant &key, bool lock)
{
    Query q(&db);
    // The text must be set before the value, as the parameters are read from it.
    q.sql().setText(read(table, keyColumn, lock));
    q.paramByName(QStringLiteral("CHAVE")).setValue(key);
    q.open();
    return q.isEmpty() ? QVariant() : q.field(0)->value();
}

} // namespace

void lockUnchanged(Database &db, const QString &table, const QString &keyColumn,
                   const QVariant &key, const QVariant &version)
{
    // The row lock lasts until the transaction ends, so the check holds only for work done in that
    // same transaction.
    const QVariant now = readVersion(db, table, keyColumn, key, true);
    // A null `now` means that no row has the key; a missing expected version also counts as
    // changed.
    if (now.isNull() || version.isNull() || now.toString() != version.toString())
        throw rowChangedError();
}

QVariant stored(Database &db, const QString &table, const QString &keyColumn, const QVariant &key)
{
    return readVersion(db, table, keyColumn, key, false);
}

} // namespace RowVersion

} // namespace korva
