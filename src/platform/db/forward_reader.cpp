#include "forward_reader.h"

#include "database.h"
#include "database_error.h"
#include "transaction_scope.h"

#include <atomic>

namespace korva {

namespace {

Database &databaseOf(Query &source)
{
    Database *db = source.connection();
    if (!db)
        throw DatabaseError(QStringLiteral("The query has no database"));
    return *db;
}

} // namespace

ForwardReader::ForwardReader(Query &source, int chunkRows)
    : source_(source), db_(databaseOf(source)), chunkRows_(qMax(1, chunkRows)), rows_(&db_)
{
    static std::atomic<unsigned> serial{0};
    cursor_ = QStringLiteral("korva_forward_%1").arg(++serial);
}

ForwardReader::~ForwardReader()
{
    rows_.close();
    // The scope's rollback closes the cursor with it.
    scope_.reset();
}

bool ForwardReader::fetch()
{
    if (!declared_) {
        scope_ = std::make_unique<TransactionScope>(db_);
        if (source_.readOnly()) {
            // At the scope's own level, as a read-only query sets it: a subtransaction's
            // read-only mode ends with it, so not under the per-statement savepoint.
            db_.checkThread();
            db_.runSimple("SET TRANSACTION READ ONLY");
        }
        Query declare(&db_);
        QStringList lines{QStringLiteral("DECLARE ") + cursor_
                          + QStringLiteral(" NO SCROLL CURSOR FOR")};
        lines += source_.sql().lines();
        declare.sql().setLines(lines);
        const Params &given = source_.params();
        for (int i = 0; i < given.count(); ++i) {
            const Param &p = given.at(i);
            if (p.isBound())
                declare.paramByName(p.name()) = p; // type and value as given
        }
        declare.execute();
        rows_.sql().setLines(
            {QStringLiteral("FETCH FORWARD %1 FROM %2").arg(chunkRows_).arg(cursor_)});
        declared_ = true;
    }
    rows_.close();
    rows_.open();
    return !rows_.isEmpty();
}

} // namespace korva
