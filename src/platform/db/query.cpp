/*
 * Runs a parameterised SQL statement as the source of a data set's rows and writes changed rows
 * back through an update object's statements. A change of the SQL text reparses it, rebuilds the
 * parameters and closes the query. Opening binds the parameter values, runs the statement and
 * hands over its result, or takes a result that readAhead() fetched for exactly the same call. A
 * master source supplies values for unbound parameters and reopens the query when its row changes.
 */
#include "query.h"

#include "data_source.h"
#include "data_source_listener.h"
#include "database.h"
#include "database_error.h"
#include "field.h"
#include "result_handle.h"
#include "transaction_scope.h"
#include "update_sql.h"
#include "value_convert.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace korva {

// Passes the master source's events to the query. When the source is destroyed first it clears
// masterSource_, so ~Query does not call removeListener() on a dead object.
class Query::MasterLink : public DataSourceListener
{
public:
    explicit MasterLink(Query *query) : query_(query) { }
    void dataEvent(DataSource &, DataEvent event, Field *field) override
    {
        query_->masterChanged(event, field);
    }
    void dataSourceDestroyed(DataSource &) override { query_->masterSource_ = nullptr; }

private:
    Query *query_;
};

namespace {

// Turns a parsed statement into a call ready to send. `valueOf` gets an index into the statement's
// parameter names and is asked once per entry of bindOrder(). Each value is converted twice, so
// `values` and `typed` have the same length and order.
PreparedCall prepare(const SqlStatement &statement,
                     const std::function<std::pair<QVariant, DataType>(int nameIndex)> &valueOf)
{
    PreparedCall call;
    call.text = statement.serverText();
    std::vector<std::pair<QVariant, DataType>> values;
    for (int index : statement.bindOrder())
        values.push_back(valueOf(index));
    for (const auto &[value, type] : values) {
        call.values.push_back(convert::toBindValue(value, type, false));
        call.typed.push_back(convert::toBindValue(value, type, true));
    }
    return call;
}

} // namespace

Query::Query(Database *database)
{
    // Registered first, so that later edits of the SQL text keep statement_ and params_ in step
    // with it.
    sql_.setChangeHandler([this] { sqlChanged(); });
    setDatabase(database);
}

Query::~Query()
{
    if (masterSource_)
        masterSource_->removeListener(masterLink_.get());
}

void Query::setDatabase(Database *database)
{
    if (database == database_)
        return;
    // The open result came from the previous database, so the query is closed before the switch.
    close();
    database_ = database;
    linkDatabase(connection());
}

void Query::setDatabaseName(const QString &name)
{
    if (name == databaseName_)
        return;
    close();
    databaseName_ = name;
    linkDatabase(connection());
}

// A database set by pointer wins over one set by name; the name is looked up on each call.
Database *Query::connection() const
{
    if (database_)
        return database_;
    return databaseName_.isEmpty() ? nullptr : Database::find(databaseName_);
}

void Query::setMasterSource(DataSource *source)
{
    if (source == masterSource_)
        return;
    // The link is created with the first master source and serves later ones too.
    if (!masterLink_)
        masterLink_ = std::make_unique<MasterLink>(this);
    DataSource::relink(masterLink_.get(), masterSource_, source);
}

void Query::sqlChanged()
{
    statement_ = SqlStatement::parse(sql_.text());
    // The parameters follow the order of paramNames(), which lets prepareStatement() use a bind
    // index directly on params_.
    params_.rebuild(statement_.paramNames());
    close();
}

// Links again at each run, because a database found by name may have appeared only after
// setDatabaseName().
Database &Query::requireDatabase()
{
    Database *db = connection();
    if (!db)
        throw usageError(name(), QStringLiteral("Database '%1' not found").arg(databaseName_));
    linkDatabase(db);
    return *db;
}

std::shared_ptr<ResultHandle> Query::runStatement()
{
    Database &db = requireDatabase();
    return db.run(prepareStatement());
}

// A bound parameter uses its own value, Null included. An unbound one takes the master's field of
// the same name, provided the master is active, and with neither the call fails before anything is
// sent.
PreparedCall Query::prepareStatement() const
{
    DataSet *master = masterSource_ ? masterSource_->dataSet() : nullptr;
    return prepare(statement_, [&](int index) {
        const Param &param = params_.at(index);
        if (!param.isBound() && master && master->isActive()) {
            if (Field *field = master->findField(param.name()))
                return std::make_pair(field->value(), field->dataType());
        }
        if (!param.isBound())
            throw usageError(name(),
                             QStringLiteral("No value for parameter '%1'").arg(param.name()));
        return std::make_pair(param.value(), param.dataType());
    });
}

// Runs the statements of several queries in one go and leaves each result with its query, for
// openCursor() to pick up. It only saves time: a query left out or failing here runs its statement
// normally when opened.
void Query::readAhead(const std::vector<Query *> &queries)
{
    std::vector<Query *> batch;
    std::vector<PreparedCall> calls;
    Database *db = nullptr;
    forgetReadAhead(queries);
    for (Query *q : queries) {
        // These cannot be fetched early: a read-only query needs its own transaction scope, a
        // beforeOpen handler may still change the values, and a detail query depends on its
        // master's current row.
        if (q->readOnly_ || q->statement_.isEmpty() || q->beforeOpen || q->masterSource_)
            continue;
        Database *own = q->connection();
        // One batch goes to one database, that of the first query that could be prepared.
        if (!own || (db && own != db))
            continue;
        try {
            own->checkThread();
            calls.push_back(q->prepareStatement());
        } catch (const std::exception &) {
            continue; // its own open reports it
        }
        // Reached only after the call was stored, so batch[i] and calls[i] stay a pair.
        db = own;
        batch.push_back(q);
    }
    // A single statement gains nothing from being sent ahead.
    if (batch.size() < 2)
        return;
    // The pointers are taken once `calls` is complete, as a growing vector would move its
    // elements.
    std::vector<const PreparedCall *> pointers;
    for (const PreparedCall &call : calls)
        pointers.push_back(&call);
    std::vector<std::shared_ptr<ResultHandle>> results = db->runReads(pointers);
    for (size_t i = 0; i < batch.size(); ++i) {
        // A failed statement leaves no result here; the query's own open runs it again and reports
        // the error.
        if (results[i] && PQresultStatus(results[i]->get()) == PGRES_TUPLES_OK) {
            batch[i]->fetched_ = std::move(results[i]);
            batch[i]->fetchedCall_ = std::make_shared<const PreparedCall>(std::move(calls[i]));
            batch[i]->fetchedDb_ = db;
        }
    }
}

void Query::forgetReadAhead(const std::vector<Query *> &queries)
{
    for (Query *q : queries) {
        q->fetched_.reset();
        q->fetchedCall_.reset();
        q->fetchedDb_ = nullptr;
    }
}

void Query::openTogether(const std::vector<Query *> &queries)
{
    // All are closed before reading ahead, so that each open() below really fetches.
    for (Query *q : queries)
        q->close();
    readAhead(queries);
    try {
        for (Query *q : queries)
            q->open();
    } catch (...) {
        forgetReadAhead(queries);
        throw;
    }
    // A result not taken by its open (an event handler opened the query first) is not kept.
    forgetReadAhead(queries);
}

namespace {

// Two calls are equal when the text and both forms of every value match in null flag, format, type
// and bytes. The four-iterator std::equal also tells lists of different length apart.
bool sameCall(const PreparedCall &a, const PreparedCall &b)
{
    const auto same = [](const std::vector<convert::BindValue> &x,
                         const std::vector<convert::BindValue> &y) {
        return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                          [](const convert::BindValue &v, const convert::BindValue &w) {
                              return v.null == w.null && v.binary == w.binary
                                  && v.typeOid == w.typeOid && v.data == w.data;
                          });
    };
    return a.text == b.text && same(a.values, b.values) && same(a.typed, b.typed);
}

} // namespace

// Delivers the rows for an open: from the read-ahead result if it still fits, else by running the
// statement, inside a scope of its own when the query is read only.
std::shared_ptr<ResultHandle> Query::openCursor()
{
    if (statement_.isEmpty())
        throw usageError(name(), QStringLiteral("No SQL statement available"));
    std::shared_ptr<ResultHandle> result;
    // Rows read ahead serve this open only for the same statement and values on the same
    // database.
    std::shared_ptr<ResultHandle> ahead = std::exchange(fetched_, nullptr);
    // Emptying the three members first means a read-ahead result is used at most once, even if it
    // is rejected or an exception follows.
    const std::shared_ptr<const PreparedCall> aheadCall = std::exchange(fetchedCall_, nullptr);
    Database *aheadDb = std::exchange(fetchedDb_, nullptr);
    if (ahead && !readOnly_ && !masterSource_ && aheadDb == connection()
        && sameCall(prepareStatement(), *aheadCall))
        result = std::move(ahead);
    if (!result && readOnly_) {
        // The rows stay in the result; what the statement did on the server is undone when
        // the scope ends, and an open transaction of the caller goes on untouched.
        Database &db = requireDatabase();
        TransactionScope scope(db);
        // At the scope's own level: a subtransaction's read-only mode ends with it, so these
        // must not run under the per-statement savepoint.
        db.checkThread();
        db.runSimple("SET TRANSACTION READ ONLY");
        // SET LOCAL ends with the transaction or the rollback of its savepoint, so the limit does
        // not outlast this read. Zero or less leaves the timeout in force as it is.
        if (readOnlyTimeoutMs_ > 0)
            db.runSimple(QStringLiteral("SET LOCAL statement_timeout = %1")
                             .arg(readOnlyTimeoutMs_)
                             .toUtf8()
                             .constData());
        result = runStatement();
    } else if (!result) {
        result = runStatement();
    }
    // This shows only after the run: an UPDATE without RETURNING, for instance, gives a command
    // status instead of rows.
    if (PQresultStatus(result->get()) != PGRES_TUPLES_OK)
        throw usageError(name(), QStringLiteral("The statement returns no rows"));
    return result;
}

qint64 Query::execute()
{
    // An empty statement is no error here, unlike in openCursor(): it affects 0 rows and needs no
    // database.
    if (statement_.isEmpty()) {
        rowsAffected_ = 0;
        return 0;
    }
    rowsAffected_ = runStatement()->affectedRows();
    return rowsAffected_;
}

// Fills `call` with the update object's statement for this kind of change, its parameters taken
// from the row through `valueOf`. Returns false when no statement is given for the kind, and
// `call` is then left alone.
bool Query::prepareChange(UpdateKind kind, const ValueLookup &valueOf, PreparedCall &call)
{
    if (!updateObject_)
        throw usageError(name(), QStringLiteral("No update object"));
    const SqlStatement statement = SqlStatement::parse(updateObject_->sql(kind).text());
    if (statement.isEmpty())
        return false;
    call = prepare(statement, [&](int index) {
        const QString &paramName = statement.paramNames().at(index);
        DataType type = DataType::Unknown;
        QVariant value;
        // OLD_price asks for the old value of field price. If there is no such field, the type
        // stays Unknown and the full name is tried next, so a field really called OLD_price is
        // still found.
        if (paramName.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive))
            value = valueOf(paramName.mid(4), true, &type);
        if (type == DataType::Unknown)
            value = valueOf(paramName, false, &type);
        if (type == DataType::Unknown)
            throw usageError(name(), QStringLiteral("Field '%1' not found").arg(paramName));
        return std::make_pair(value, type);
    });
    return true;
}

void Query::takeReturned(UpdateKind kind, const ResultHandle &result, const ValueLookup &valueOf,
                         const ValueStore &store)
{
    // What an insert or a modify returns (RETURNING) is what the server stored: the row takes
    // it, so the row version it now has is the one its next save checks.
    PGresult *res = result.get();
    // Only row 0 is read below, so a result without rows must leave here.
    if (kind == UpdateKind::Delete || PQresultStatus(res) != PGRES_TUPLES_OK || result.rows() == 0)
        return;
    for (int column = 0; column < result.columns(); ++column) {
        const QString columnName = QString::fromUtf8(PQfname(res, column));
        DataType type = DataType::Unknown;
        // Called just for the type: Unknown means the row has no field of that name, and the
        // returned column is skipped.
        valueOf(columnName, false, &type);
        if (type == DataType::Unknown)
            continue;
        store(columnName,
              PQgetisnull(res, 0, column)
                  ? QVariant()
                  : convert::fromServerText(PQgetvalue(res, 0, column),
                                            PQgetlength(res, 0, column), type,
                                            PQftype(res, column), result.dayFirst(),
                                            result.utf8()));
    }
}

void Query::checkWritten(UpdateKind kind, const ResultHandle &result)
{
    if (kind == UpdateKind::Insert)
        return;
    // A modify or delete that finds no row met a row another session changed or removed since
    // it was read: the change stays pending and the user is told. Statements of other kinds (a
    // routine that writes) report no count and are taken at their word.
    const QByteArray command = PQcmdStatus(result.get());
    // The command tag carries the count: "UPDATE 0" always raises an error below, and "UPDATE 3"
    // only if the update object demands exactly one row. A "SELECT 1" is not counted.
    const bool counted = command.startsWith("UPDATE ") || command.startsWith("DELETE ")
        || command.startsWith("MERGE ");
    if (!counted)
        return;
    const qint64 rows = result.affectedRows();
    const bool exactlyOne = updateObject_->exactlyOneRow();
    if (rows == 0 || (exactlyOne && rows != 1)) {
        const QString &own = updateObject_->rowCountMessage();
        if (exactlyOne && !own.isEmpty())
            throw DatabaseError(own, QStringLiteral("02000"));
        throw rowChangedError();
    }
}

void Query::writeChange(UpdateKind kind, const ValueLookup &valueOf, const ValueStore &store)
{
    PreparedCall call;
    // No statement for this kind of change means nothing is sent and no error is raised.
    if (!prepareChange(kind, valueOf, call))
        return;
    const std::shared_ptr<ResultHandle> result = requireDatabase().run(call);
    takeReturned(kind, *result, valueOf, store);
    checkWritten(kind, *result);
}

void Query::databaseDestroyed(Database *database)
{
    // With the pointer cleared, connection() falls back to the database name, if one is set.
    if (database_ == database)
        database_ = nullptr;
    DataSet::databaseDestroyed(database);
}

// Refetches the detail rows for the master's new current row. A closed query is left closed, so
// one that was closed because its master became inactive does not reopen through later events.
void Query::masterChanged(DataEvent event, Field *)
{
    switch (event) {
    case DataEvent::ActiveChanged:
    case DataEvent::DataSetChanged:
    case DataEvent::DataSetScrolled:
    case DataEvent::RecordChanged:
        break;
    default:
        return;
    }
    if (!isActive())
        return;
    DataSet *master = masterSource_ ? masterSource_->dataSet() : nullptr;
    // Controls stay disabled across the close and reopen, and both ways out must enable them
    // again, including the one where open() throws.
    disableControls();
    try {
        close();
        if (master && master->isActive())
            open();
    } catch (...) {
        enableControls();
        throw;
    }
    enableControls();
}

} // namespace korva
