#include "database.h"

#include "data_set.h"
#include "database_error.h"
#include "result_handle.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

namespace korva {

namespace {

std::vector<Database *> &registry()
{
    static std::vector<Database *> databases;
    return databases;
}

QString paramName(const QString &line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return (eq < 0 ? line : line.left(eq)).trimmed();
}

void silentNotices(void *, const char *) { }

DatabaseError errorOf(const PGresult *result, PGconn *conn)
{
    if (!result)
        return DatabaseError(QString::fromUtf8(PQerrorMessage(conn)).trimmed(),
                             QStringLiteral("08006"));
    auto field = [result](int code) { return QString::fromUtf8(PQresultErrorField(result, code)); };
    QString message = field(PG_DIAG_MESSAGE_PRIMARY);
    if (message.isEmpty())
        message = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
    if (message.isEmpty())
        message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    return DatabaseError(message, field(PG_DIAG_SQLSTATE), field(PG_DIAG_MESSAGE_DETAIL),
                         field(PG_DIAG_MESSAGE_HINT));
}

bool succeeded(const PGresult *result)
{
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK || status == PGRES_EMPTY_QUERY;
}

// Errors that mean the server could not settle the type of an untyped parameter; the call is
// repeated with the parameters' declared types.
bool typeUndecided(const QString &sqlState)
{
    // 42P08: one parameter used where two types meet (`:x IS NULL OR id = :x`).
    return sqlState == QLatin1String("42P18") || sqlState == QLatin1String("42725")
        || sqlState == QLatin1String("42883") || sqlState == QLatin1String("22P02")
        || sqlState == QLatin1String("42P08");
}

// libpq's parameter arrays for one call.
struct CallArrays {
    std::vector<Oid> types;
    std::vector<const char *> data;
    std::vector<int> lengths;
    std::vector<int> formats;

    explicit CallArrays(const std::vector<convert::BindValue> &values)
    {
        for (const convert::BindValue &v : values) {
            types.push_back(v.typeOid);
            data.push_back(v.null ? nullptr : v.data.constData());
            lengths.push_back(int(v.data.size()));
            formats.push_back(v.binary ? 1 : 0);
        }
    }
    int count() const { return int(types.size()); }
};

PGresult *execCall(PGconn *conn, const QByteArray &text,
                   const std::vector<convert::BindValue> &values)
{
    const CallArrays a(values);
    return PQexecParams(conn, text.constData(), a.count(), a.types.data(), a.data.data(),
                        a.lengths.data(), a.formats.data(), 0);
}

// One command of a pipeline: a text and its parameters (none for the savepoint commands).
struct PipelineCommand {
    const char *text;
    const std::vector<convert::BindValue> *values = nullptr;
};

// Sends the commands in one round trip and returns one result per command: the server skips
// the commands after a failing one (PGRES_PIPELINE_ABORTED). A null result means the
// connection failed before the command's answer came.
std::vector<PGresult *> sendPipeline(PGconn *conn, const std::vector<PipelineCommand> &commands)
{
    std::vector<PGresult *> results(commands.size(), nullptr);
    if (!PQenterPipelineMode(conn))
        return results;
    bool sent = true;
    for (const PipelineCommand &command : commands) {
        static const std::vector<convert::BindValue> none;
        const CallArrays a(command.values ? *command.values : none);
        if (!PQsendQueryParams(conn, command.text, a.count(), a.types.data(), a.data.data(),
                               a.lengths.data(), a.formats.data(), 0)) {
            sent = false;
            break;
        }
    }
    if (sent && !PQpipelineSync(conn))
        sent = false;
    // Each command's results end with a null; the sync point ends the pipeline.
    size_t at = 0;
    int nullsInARow = 0;
    while (sent) {
        PGresult *result = PQgetResult(conn);
        if (!result) {
            ++at;
            if (++nullsInARow > 1 || PQstatus(conn) != CONNECTION_OK)
                break;
            continue;
        }
        nullsInARow = 0;
        if (PQresultStatus(result) == PGRES_PIPELINE_SYNC) {
            PQclear(result);
            break;
        }
        if (at < results.size() && !results[at])
            results[at] = result;
        else
            PQclear(result);
    }
    if (!PQexitPipelineMode(conn)) {
        // Left with unread results after a connection failure: drop them.
        while (PGresult *rest = PQgetResult(conn))
            PQclear(rest);
        PQexitPipelineMode(conn);
    }
    return results;
}

void clearAll(std::vector<PGresult *> &results)
{
    for (PGresult *&result : results) {
        PQclear(result);
        result = nullptr;
    }
}

// What the layer puts off to send with the next command on a connection, a round trip saved
// each: the BEGIN of a transaction a scope opened and nothing has run in yet, and the release
// of the last apply's savepoint (a COMMIT, a ROLLBACK, or the release or rollback of an
// enclosing savepoint makes that one needless). Kept per connection, since several database
// objects may share one; a connection serves one thread, so an entry is only ever used by its
// connection's thread and the lock guards the map itself (its nodes stay where they are). Not
// thread_local: a thread-local object with a destructor pins the module in memory, and the host
// must be able to unload it.
struct Deferred {
    bool begin = false;
    bool releaseApply = false;
    quint64 writingXid = 0; // the transaction's id once an apply wrote in it
};

std::mutex deferredLock;
std::map<PGconn *, Deferred> deferredCommands;

Deferred *deferredOf(PGconn *conn)
{
    const std::lock_guard<std::mutex> guard(deferredLock);
    const auto found = deferredCommands.find(conn);
    return found == deferredCommands.end() ? nullptr : &found->second;
}

Deferred &deferredEntry(PGconn *conn)
{
    const std::lock_guard<std::mutex> guard(deferredLock);
    return deferredCommands[conn];
}

bool beginDeferred(PGconn *conn)
{
    const Deferred *d = deferredOf(conn);
    return d && d->begin;
}

// The connection's transaction state; a BEGIN put off counts as an open transaction.
PGTransactionStatusType transactionStatus(PGconn *conn)
{
    return beginDeferred(conn) ? PQTRANS_INTRANS : PQtransactionStatus(conn);
}

// The commands put off, taken to go first. A release whose transaction ended meanwhile (the
// host's own COMMIT) has nothing left to release and goes.
std::vector<const char *> takeDeferred(PGconn *conn)
{
    std::vector<const char *> first;
    Deferred *d = deferredOf(conn);
    if (!d)
        return first;
    if (d->begin)
        first.push_back("BEGIN");
    if (d->releaseApply && PQtransactionStatus(conn) == PQTRANS_INTRANS)
        first.push_back("RELEASE SAVEPOINT korva_apply");
    d->begin = false;
    d->releaseApply = false;
    return first;
}

void dropDeferredRelease(PGconn *conn)
{
    if (Deferred *d = deferredOf(conn))
        d->releaseApply = false;
}

// The transaction ended (or never began on the server): nothing of it is put off any more.
quint64 endDeferred(PGconn *conn)
{
    const Deferred *d = deferredOf(conn);
    const quint64 xid = d ? d->writingXid : 0;
    const std::lock_guard<std::mutex> guard(deferredLock);
    deferredCommands.erase(conn);
    return xid;
}

// sendPipeline with what was put off going first; their results are checked and left out.
std::vector<PGresult *> runPipeline(PGconn *conn, const std::vector<PipelineCommand> &commands)
{
    const std::vector<const char *> first = takeDeferred(conn);
    if (first.empty())
        return sendPipeline(conn, commands);
    std::vector<PipelineCommand> all;
    all.reserve(first.size() + commands.size());
    for (const char *text : first)
        all.push_back({text});
    all.insert(all.end(), commands.begin(), commands.end());
    std::vector<PGresult *> results = sendPipeline(conn, all);
    for (size_t i = 0; i < first.size(); ++i) {
        if (!succeeded(results[i])) {
            DatabaseError error = errorOf(results[i], conn);
            clearAll(results);
            throw error;
        }
        PQclear(results[i]);
    }
    results.erase(results.begin(), results.begin() + std::ptrdiff_t(first.size()));
    return results;
}

// Ends the open transaction with `command` (COMMIT or ROLLBACK). When an apply wrote in it
// (`written`, its id), the id of the transaction being ended travels in the same round trip:
// when it is that one, its outcome is known without asking the server afterwards (the host
// may have ended it and begun another behind the layer's back). Returns the id known ended,
// or 0.
quint64 endTransaction(PGconn *conn, const char *command, quint64 written)
{
    auto simple = [conn, command] {
        PGresult *result = PQexec(conn, command);
        if (!succeeded(result)) {
            DatabaseError error = errorOf(result, conn);
            PQclear(result);
            throw error;
        }
        PQclear(result);
    };
    if (written == 0) {
        simple();
        return 0;
    }
    std::vector<PGresult *> step
        = runPipeline(conn, {{"SELECT pg_current_xact_id_if_assigned()"}, {command}});
    if (PQresultStatus(step[1]) == PGRES_PIPELINE_ABORTED) {
        // The question failed, so the command was not run: it goes on its own.
        clearAll(step);
        simple();
        return 0;
    }
    if (!succeeded(step[1])) {
        DatabaseError error = errorOf(step[1], conn);
        clearAll(step);
        throw error;
    }
    const PGresult *xid = step[0];
    const bool same = PQresultStatus(xid) == PGRES_TUPLES_OK && PQntuples(xid) == 1
        && !PQgetisnull(xid, 0, 0) && QByteArray(PQgetvalue(xid, 0, 0)).toULongLong() == written;
    clearAll(step);
    return same ? written : 0;
}

quint64 nextSerial()
{
    static quint64 serial = 0;
    return ++serial;
}

} // namespace

qint64 ResultHandle::affectedRows() const
{
    return QByteArray(PQcmdTuples(result_)).toLongLong();
}

Database::Database(const QString &name) : name_(name), serial_(nextSerial())
{
    registry().push_back(this);
}

Database::~Database()
{
    for (DataSet *dataSet : std::vector<DataSet *>(dataSets_))
        dataSet->databaseDestroyed(this);
    try {
        if (owned_ && conn_) {
            endDeferred(conn_);
            PQfinish(conn_);
        }
    } catch (...) {
    }
    auto &all = registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool Database::hasName(const QString &name) const
{
    return name_.compare(name, Qt::CaseInsensitive) == 0;
}

Database *Database::find(const QString &name)
{
    for (Database *db : registry()) {
        if (db->hasName(name))
            return db;
    }
    return nullptr;
}

void Database::setParams(const QStringList &lines)
{
    if (conn_)
        throw DatabaseError(QStringLiteral("Cannot perform this operation on an open database"));
    params_ = lines;
}

void Database::removeParam(const QString &name)
{
    params_.removeIf([&](const QString &line) {
        return paramName(line).compare(name.trimmed(), Qt::CaseInsensitive) == 0;
    });
}

void Database::setParamsText(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(breaks);
    lines.removeAll(QString());
    setParams(lines);
}

QString Database::paramValue(const QString &name) const
{
    for (const QString &line : params_) {
        if (paramName(line).compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            return eq < 0 ? QString() : line.mid(eq + 1);
        }
    }
    return {};
}

bool Database::hasParam(const QString &name) const
{
    for (const QString &line : params_) {
        if (paramName(line).compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void Database::attach(PGconn *connection)
{
    if (conn_)
        throw DatabaseError(QStringLiteral("Cannot perform this operation on an open database"));
    if (!connection)
        return;
    conn_ = connection;
    owned_ = false;
    thread_ = std::this_thread::get_id();
    convert::pinLocalTimeZone();
}

void Database::detach()
{
    if (owned_)
        return close();
    conn_ = nullptr;
}

void Database::open()
{
    if (conn_)
        return;
    const QByteArray server = paramValue(QStringLiteral("SERVER NAME")).toUtf8();
    const QByteArray user = paramValue(QStringLiteral("USER NAME")).toUtf8();
    const QByteArray password = paramValue(QStringLiteral("PASSWORD")).toUtf8();
    std::vector<const char *> keys;
    std::vector<const char *> values;
    auto add = [&](const char *key, const QByteArray &value) {
        if (!value.isEmpty()) {
            keys.push_back(key);
            values.push_back(value.constData());
        }
    };
    add("dbname", server);
    add("user", user);
    add("password", password);
    static const QByteArray encoding("UTF8");
    static const QByteArray application("korva");
    // A server that does not answer must not freeze the window that asked for the connection.
    static const QByteArray timeout("10");
    add("client_encoding", encoding);
    add("fallback_application_name", application);
    add("connect_timeout", timeout);
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn *conn = PQconnectdbParams(keys.data(), values.data(), 1);
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        // libpq gives no SQLSTATE for a refused login: a server that answers a ping refused the
        // credentials (28000); one that does not could not be reached (08001).
        const bool answers = PQpingParams(keys.data(), values.data(), 1) == PQPING_OK;
        throw DatabaseError(message, answers ? QStringLiteral("28000") : QStringLiteral("08001"));
    }
    PQsetNoticeProcessor(conn, silentNotices, nullptr);
    conn_ = conn;
    owned_ = true;
    thread_ = std::this_thread::get_id();
    convert::pinLocalTimeZone();
    if (afterConnect) {
        try {
            afterConnect(*this);
        } catch (...) {
            PQfinish(conn_);
            conn_ = nullptr;
            owned_ = false;
            throw;
        }
    }
}

void Database::close()
{
    closeDataSets();
    if (owned_ && conn_) {
        endDeferred(conn_);
        PQfinish(conn_);
    }
    conn_ = nullptr;
    owned_ = false;
}

void Database::closeDataSets()
{
    for (DataSet *dataSet : std::vector<DataSet *>(dataSets_))
        dataSet->close();
}

bool Database::inTransaction() const
{
    if (!conn_)
        return false;
    checkThread();
    const PGTransactionStatusType status = transactionStatus(conn_);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

void Database::startTransaction()
{
    checkConnected();
    if (inTransaction())
        throw DatabaseError(QStringLiteral("A transaction is already active"));
    endDeferred(conn_); // whatever a transaction ended behind the layer's back left
    runSimple("BEGIN");
}

void Database::beginWithNextStatement()
{
    checkConnected();
    if (inTransaction())
        throw DatabaseError(QStringLiteral("A transaction is already active"));
    endDeferred(conn_); // whatever a transaction ended behind the layer's back left
    deferredEntry(conn_).begin = true;
}

void Database::commit()
{
    checkConnected();
    if (beginDeferred(conn_)) {
        // Nothing ran in it: nothing for the server to commit.
        endDeferred(conn_);
        settleTransactions(true);
        return;
    }
    // The COMMIT releases the apply's savepoint with the rest.
    const quint64 written = endDeferred(conn_);
    if (!inTransaction()) {
        // Ended behind the layer's back: what the server did decides what stays applied.
        settleTransactions();
        return;
    }
    if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
        // The server would turn the COMMIT into a rollback and report success.
        try {
            runSimple("ROLLBACK");
        } catch (...) {
        }
        settleTransactions(false);
        throw DatabaseError(QStringLiteral("The transaction failed and was rolled back"),
                            QStringLiteral("25P02"));
    }
    quint64 ended = 0;
    try {
        ended = endTransaction(conn_, "COMMIT", written);
    } catch (...) {
        // A refused COMMIT (deferred constraint, serialization failure, lost connection) has
        // ended the transaction all the same: nothing of it was stored.
        settleTransactions(false);
        throw;
    }
    settleTransactions(true, ended, true);
}

void Database::rollback()
{
    checkConnected();
    if (beginDeferred(conn_)) {
        endDeferred(conn_);
        settleTransactions(false);
        return;
    }
    const quint64 written = endDeferred(conn_);
    if (!inTransaction()) {
        settleTransactions();
        return;
    }
    quint64 ended = 0;
    try {
        ended = endTransaction(conn_, "ROLLBACK", written);
    } catch (...) {
        settleTransactions(false);
        throw;
    }
    settleTransactions(false, ended, false);
}

qint64 Database::execute(const QString &sql)
{
    PreparedCall call;
    call.text = sql.toUtf8();
    return run(call)->affectedRows();
}

std::shared_ptr<ResultHandle> Database::run(const PreparedCall &call)
{
    checkConnected();
    // A statement that needed its declared types before is sent with them at once; the other
    // set of values is the retry when the server cannot settle the types of the first.
    const bool typedFirst = needsTypes(call);
    const std::vector<convert::BindValue> &first = typedFirst ? call.typed : call.values;
    const std::vector<convert::BindValue> &second = typedFirst ? call.values : call.typed;
    auto retryable = [&call](const PGresult *failed) {
        return !call.typed.empty()
            && typeUndecided(QString::fromUtf8(PQresultErrorField(failed, PG_DIAG_SQLSTATE)));
    };
    PGresult *result = nullptr;
    if (transactionStatus(conn_) != PQTRANS_INTRANS) {
        // Outside a transaction each statement commits at once; no savepoint to guard it.
        dropDeferredRelease(conn_);
        result = execCall(conn_, call.text, first);
        if (!succeeded(result) && retryable(result)) {
            PGresult *retry = execCall(conn_, call.text, second);
            if (succeeded(retry)) {
                PQclear(result);
                result = retry;
                rememberTypes(call, !typedFirst);
            } else {
                PQclear(retry); // the first error tells what the statement did wrong
            }
        }
    } else {
        // SAVEPOINT, the statement and RELEASE travel in one round trip. When the statement
        // fails the server skips the RELEASE; the savepoint then undoes the statement alone.
        std::vector<PGresult *> step = runPipeline(
            conn_, {{"SAVEPOINT korva_statement"}, {call.text.constData(), &first},
                    {"RELEASE SAVEPOINT korva_statement"}});
        if (!succeeded(step[0])) {
            DatabaseError error = errorOf(step[0], conn_);
            clearAll(step);
            throw error;
        }
        result = std::exchange(step[1], nullptr);
        bool released = succeeded(step[2]);
        auto releaseError = [&] { return errorOf(step[2], conn_); };
        std::optional<DatabaseError> unreleased;
        if (!succeeded(result) && retryable(result)) {
            clearAll(step);
            step = runPipeline(conn_, {{"ROLLBACK TO SAVEPOINT korva_statement"},
                                       {call.text.constData(), &second},
                                       {"RELEASE SAVEPOINT korva_statement"}});
            if (succeeded(step[0]) && succeeded(step[1])) {
                PQclear(result);
                result = std::exchange(step[1], nullptr);
                released = succeeded(step[2]);
                rememberTypes(call, !typedFirst);
            }
        }
        if (succeeded(result) && !released)
            unreleased = releaseError();
        clearAll(step);
        if (!succeeded(result)) {
            // Back to before the statement, and the savepoint goes.
            if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
                PQclear(PQexec(conn_, "ROLLBACK TO SAVEPOINT korva_statement; "
                                      "RELEASE SAVEPOINT korva_statement"));
            } else if (PQtransactionStatus(conn_) == PQTRANS_INTRANS && !released) {
                PQclear(PQexec(conn_, "RELEASE SAVEPOINT korva_statement"));
            }
        } else if (!released && PQtransactionStatus(conn_) != PQTRANS_IDLE) {
            // The statement worked but its savepoint could not be released (a statement that
            // ended the transaction leaves nothing to release and is fine).
            DatabaseError error = *unreleased;
            PQclear(result);
            if (PQtransactionStatus(conn_) == PQTRANS_INERROR)
                PQclear(PQexec(conn_, "ROLLBACK TO SAVEPOINT korva_statement; "
                                      "RELEASE SAVEPOINT korva_statement"));
            throw error;
        }
    }
    if (!succeeded(result)) {
        DatabaseError error = errorOf(result, conn_);
        PQclear(result);
        throw error;
    }
    return resultHandle(result);
}

std::shared_ptr<ResultHandle> Database::resultHandle(PGresult *result) const
{
    const char *style = PQparameterStatus(conn_, "DateStyle");
    const bool dayFirst = style && QByteArray(style).contains("DMY");
    const bool utf8 = qstrcmp(pg_encoding_to_char(PQclientEncoding(conn_)), "UTF8") == 0;
    return std::make_shared<ResultHandle>(result, dayFirst, utf8);
}

bool Database::needsTypes(const PreparedCall &call) const
{
    return !call.typed.empty() && typedTexts_.contains(call.text);
}

void Database::rememberTypes(const PreparedCall &call, bool typed)
{
    if (!typed) {
        typedTexts_.remove(call.text);
        return;
    }
    // Texts built with literal values could pile up; the set only saves round trips.
    if (typedTexts_.size() >= 4096)
        typedTexts_.clear();
    typedTexts_.insert(call.text);
}

Database::ApplyResult Database::runApply(
    const std::vector<const PreparedCall *> &calls,
    const std::function<void(size_t call, ResultHandle &result)> &check)
{
    checkConnected();
    const size_t count = calls.size();
    std::vector<char> typed(count);
    std::vector<std::optional<DatabaseError>> firstErrors(count);
    for (size_t i = 0; i < count; ++i)
        typed[i] = needsTypes(*calls[i]);
    // Every call undone: the savepoint stays as it was made and goes.
    auto undo = [this] {
        if (PQtransactionStatus(conn_) == PQTRANS_INTRANS
            || PQtransactionStatus(conn_) == PQTRANS_INERROR)
            PQclear(PQexec(conn_, "ROLLBACK TO SAVEPOINT korva_apply; "
                                  "RELEASE SAVEPOINT korva_apply"));
    };
    bool again = false;
    for (;;) {
        std::vector<PipelineCommand> commands;
        commands.reserve(count + 2);
        commands.push_back({again ? "ROLLBACK TO SAVEPOINT korva_apply" : "SAVEPOINT korva_apply"});
        for (size_t i = 0; i < count; ++i)
            commands.push_back({calls[i]->text.constData(),
                                typed[i] ? &calls[i]->typed : &calls[i]->values});
        commands.push_back({"SELECT pg_current_xact_id_if_assigned()"});
        std::vector<PGresult *> step = runPipeline(conn_, commands);
        if (!succeeded(step[0])) {
            DatabaseError error = errorOf(step[0], conn_);
            clearAll(step);
            if (again)
                undo();
            throw error;
        }
        size_t failed = count;
        for (size_t i = 0; i < count && failed == count; ++i) {
            if (!succeeded(step[i + 1]))
                failed = i;
        }
        if (failed < count) {
            const PGresult *result = step[failed + 1];
            DatabaseError error = errorOf(result, conn_);
            const bool retry = result && !firstErrors[failed] && !calls[failed]->typed.empty()
                && typeUndecided(error.sqlState());
            clearAll(step);
            if (retry) {
                // The other set of values for that call, the whole apply again.
                firstErrors[failed] = error;
                typed[failed] = !typed[failed];
                again = true;
                continue;
            }
            undo();
            // A call retried with the other types: its first error tells what it did wrong.
            throw ApplyFailure{failed, firstErrors[failed] ? *firstErrors[failed] : error};
        }
        ApplyResult done;
        done.results.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            done.results.push_back(resultHandle(std::exchange(step[i + 1], nullptr)));
            if (firstErrors[i])
                rememberTypes(*calls[i], typed[i]);
        }
        const PGresult *xid = step[count + 1];
        if (PQresultStatus(xid) == PGRES_TUPLES_OK && PQntuples(xid) == 1
            && !PQgetisnull(xid, 0, 0))
            done.transactionId = QByteArray(PQgetvalue(xid, 0, 0)).toULongLong();
        clearAll(step);
        for (size_t i = 0; i < count; ++i) {
            try {
                check(i, *done.results[i]);
            } catch (const DatabaseError &error) {
                undo();
                throw ApplyFailure{i, error};
            }
        }
        // The savepoint is released with the next command (or by the COMMIT); a statement
        // that ended the transaction left none to release.
        if (PQtransactionStatus(conn_) == PQTRANS_INTRANS) {
            Deferred &later = deferredEntry(conn_);
            later.releaseApply = true;
            if (done.transactionId != 0)
                later.writingXid = done.transactionId;
        }
        return done;
    }
}

std::vector<std::shared_ptr<ResultHandle>>
Database::runReads(const std::vector<const PreparedCall *> &calls)
{
    checkConnected();
    std::vector<std::shared_ptr<ResultHandle>> done(calls.size());
    if (calls.empty())
        return done;
    const PGTransactionStatusType status = transactionStatus(conn_);
    if (status != PQTRANS_IDLE && status != PQTRANS_INTRANS)
        return done;
    const bool inTransaction = status == PQTRANS_INTRANS;
    std::vector<PipelineCommand> commands;
    commands.reserve(calls.size() + 2);
    if (inTransaction)
        commands.push_back({"SAVEPOINT korva_reads"});
    for (const PreparedCall *call : calls)
        commands.push_back({call->text.constData(), needsTypes(*call) ? &call->typed : &call->values});
    if (inTransaction)
        commands.push_back({"RELEASE SAVEPOINT korva_reads"});
    std::vector<PGresult *> step = runPipeline(conn_, commands);
    const bool ok = std::all_of(step.begin(), step.end(),
                                [](const PGresult *r) { return r && succeeded(r); });
    if (!ok) {
        clearAll(step);
        if (inTransaction && PQtransactionStatus(conn_) != PQTRANS_IDLE)
            PQclear(PQexec(conn_, "ROLLBACK TO SAVEPOINT korva_reads; "
                                  "RELEASE SAVEPOINT korva_reads"));
        return done;
    }
    const size_t first = inTransaction ? 1 : 0;
    for (size_t i = 0; i < calls.size(); ++i)
        done[i] = resultHandle(std::exchange(step[first + i], nullptr));
    clearAll(step);
    return done;
}

QString Database::sessionUser() const
{
    if (!conn_)
        return {};
    // Reported by the server at login and again after SET SESSION AUTHORIZATION.
    const char *user = PQparameterStatus(conn_, "session_authorization");
    return user ? QString::fromUtf8(user) : QString();
}

quint64 Database::currentTransactionId()
{
    checkConnected();
    if (PQtransactionStatus(conn_) != PQTRANS_INTRANS)
        return 0;
    PGresult *result = PQexec(conn_, "SELECT pg_current_xact_id_if_assigned()");
    quint64 xid = 0;
    if (PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1
        && !PQgetisnull(result, 0, 0))
        xid = QByteArray(PQgetvalue(result, 0, 0)).toULongLong();
    PQclear(result);
    return xid;
}

void Database::settleTransactions(std::optional<bool> fallback)
{
    settleTransactions(fallback, 0, false);
}

void Database::settleTransactions(std::optional<bool> fallback, quint64 ended, bool committed)
{
    std::vector<quint64> xids;
    for (DataSet *dataSet : dataSets_)
        dataSet->unsettledTransactions(xids);
    std::sort(xids.begin(), xids.end());
    xids.erase(std::unique(xids.begin(), xids.end()), xids.end());
    if (xids.empty())
        return;
    std::map<quint64, TransactionOutcome> outcome;
    if (ended != 0 && std::erase(xids, ended) > 0)
        outcome[ended] = committed ? TransactionOutcome::Committed : TransactionOutcome::Aborted;
    bool asked = xids.empty();
    if (!asked && conn_ && PQstatus(conn_) == CONNECTION_OK
        && PQtransactionStatus(conn_) != PQTRANS_INERROR) {
        // One row, one column per transaction: 'committed', 'aborted' or 'in progress'.
        QByteArray sql("SELECT ");
        for (size_t i = 0; i < xids.size(); ++i)
            sql += (i ? ", " : "") + QByteArray("pg_xact_status('")
                + QByteArray::number(xids[i]) + "'::xid8)";
        PGresult *result = PQexec(conn_, sql.constData());
        if (PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1) {
            asked = true;
            for (size_t i = 0; i < xids.size(); ++i) {
                const QByteArray status = PQgetvalue(result, 0, int(i));
                // Too old to be known any more (null): long committed or aborted; taken as
                // committed so nothing is written twice.
                outcome[xids[i]] = status == "aborted" ? TransactionOutcome::Aborted
                    : status == "in progress"          ? TransactionOutcome::InProgress
                                                       : TransactionOutcome::Committed;
            }
        }
        PQclear(result);
    }
    if (!asked) {
        if (!fallback)
            return;
        for (quint64 xid : xids)
            outcome[xid] = *fallback ? TransactionOutcome::Committed : TransactionOutcome::Aborted;
    }
    for (DataSet *dataSet : std::vector<DataSet *>(dataSets_))
        dataSet->settle(outcome);
}

std::pair<QByteArray, quint64> Database::makeSavepoint()
{
    checkConnected();
    // Unique across database objects: several may share the host's connection.
    static quint64 savepoints = 0;
    const QByteArray name = "korva_scope_" + QByteArray::number(++savepoints);
    runSimple(("SAVEPOINT " + name).constData());
    return {name, ++epoch_};
}

void Database::releaseSavepoint(const QByteArray &name)
{
    checkConnected();
    // Releasing it releases the apply's savepoint made inside it.
    dropDeferredRelease(conn_);
    runSimple(("RELEASE SAVEPOINT " + name).constData());
}

bool Database::rollbackToSavepoint(const QByteArray &name, quint64 epoch)
{
    checkConnected();
    // Rolling back to it undoes the apply's savepoint made inside it.
    dropDeferredRelease(conn_);
    // A guard savepoint first: when `name` is gone (the transaction it belonged to ended behind
    // the scope's back and another began), the failed ROLLBACK TO must not break the new one.
    // A transaction already failed needs no guard (and takes none): the rollback repairs it.
    const QByteArray undo = "ROLLBACK TO SAVEPOINT " + name + "; RELEASE SAVEPOINT " + name;
    const bool failed = PQtransactionStatus(conn_) == PQTRANS_INERROR;
    PGresult *result
        = PQexec(conn_, (failed ? undo : "SAVEPOINT korva_guard; " + undo).constData());
    const bool done = succeeded(result);
    PQclear(result);
    if (!done) {
        if (!failed && PQtransactionStatus(conn_) == PQTRANS_INERROR)
            PQclear(PQexec(conn_, "ROLLBACK TO SAVEPOINT korva_guard; "
                                  "RELEASE SAVEPOINT korva_guard"));
        settleTransactions();
        return false;
    }
    for (DataSet *dataSet : std::vector<DataSet *>(dataSets_))
        dataSet->savepointRolledBack(epoch);
    return true;
}

Database::OpenTransactions Database::openTransactions()
{
    OpenTransactions open;
    for (Database *db : registry()) {
        if (db->thread_ == std::this_thread::get_id() && db->inTransaction()) {
            open.databases.emplace_back(db, db->serial_);
            open.connections.push_back(db->conn_);
        }
    }
    return open;
}

int Database::rollbackTransactionsOpenedSince(const OpenTransactions &before) noexcept
{
    int count = 0;
    // Several objects may share one connection: the first rollback ends it for all.
    for (Database *db : std::vector<Database *>(registry())) {
        try {
            if (db->thread_ != std::this_thread::get_id() || !db->inTransaction())
                continue;
            // An object attached during the handler to a connection whose transaction was
            // open already leaves it to its owner too.
            const bool wasOpen
                = std::any_of(before.databases.begin(), before.databases.end(),
                              [db](const auto &entry) {
                                  return entry.first == db && entry.second == db->serial_;
                              })
                || std::find(before.connections.begin(), before.connections.end(), db->conn_)
                    != before.connections.end();
            if (wasOpen)
                continue;
            db->rollback();
            ++count;
        } catch (...) {
        }
    }
    return count;
}

void Database::registerDataSet(DataSet *dataSet)
{
    if (std::find(dataSets_.begin(), dataSets_.end(), dataSet) == dataSets_.end())
        dataSets_.push_back(dataSet);
}

void Database::unregisterDataSet(DataSet *dataSet)
{
    dataSets_.erase(std::remove(dataSets_.begin(), dataSets_.end(), dataSet), dataSets_.end());
}

void Database::checkThread() const
{
    if (std::this_thread::get_id() != thread_)
        throw DatabaseError(QStringLiteral("Database '%1' is used from a thread other than the one "
                                           "that opened it; a connection serves one thread")
                                .arg(name_));
}

void Database::checkConnected() const
{
    checkThread();
    if (!conn_)
        throw DatabaseError(QStringLiteral("Database '%1' is not connected").arg(name_));
    if (PQstatus(conn_) != CONNECTION_OK)
        throw DatabaseError(QString::fromUtf8(PQerrorMessage(conn_)).trimmed(),
                            QStringLiteral("08006"));
}

void Database::runSimple(const char *sql)
{
    // What was put off goes in the same message, each command ended by a semicolon.
    QByteArray text;
    for (const char *first : takeDeferred(conn_))
        text += QByteArray(first) + "; ";
    PGresult *result = PQexec(conn_, text.isEmpty() ? sql : (text + sql).constData());
    if (!succeeded(result)) {
        DatabaseError error = errorOf(result, conn_);
        PQclear(result);
        throw error;
    }
    PQclear(result);
}

} // namespace korva
