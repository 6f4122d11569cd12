#include "database.h"

#include "data_set.h"
#include "database_error.h"
#include "result_handle.h"

#include <QRegularExpression>

#include <algorithm>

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
    return sqlState == QLatin1String("42P18") || sqlState == QLatin1String("42725")
        || sqlState == QLatin1String("42883") || sqlState == QLatin1String("22P02");
}

PGresult *execCall(PGconn *conn, const QByteArray &text,
                   const std::vector<convert::BindValue> &values)
{
    const int n = int(values.size());
    std::vector<Oid> types(size_t(n), 0);
    std::vector<const char *> data(size_t(n), nullptr);
    std::vector<int> lengths(size_t(n), 0);
    std::vector<int> formats(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const convert::BindValue &v = values[size_t(i)];
        types[size_t(i)] = v.typeOid;
        data[size_t(i)] = v.null ? nullptr : v.data.constData();
        lengths[size_t(i)] = int(v.data.size());
        formats[size_t(i)] = v.binary ? 1 : 0;
    }
    return PQexecParams(conn, text.constData(), n, types.data(), data.data(), lengths.data(),
                        formats.data(), 0);
}

} // namespace

qint64 ResultHandle::affectedRows() const
{
    return QByteArray(PQcmdTuples(result_)).toLongLong();
}

Database::Database(const QString &name) : name_(name)
{
    registry().push_back(this);
}

Database::~Database()
{
    for (DataSet *dataSet : std::vector<DataSet *>(dataSets_))
        dataSet->databaseDestroyed(this);
    try {
        if (owned_ && conn_)
            PQfinish(conn_);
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
    add("client_encoding", encoding);
    add("fallback_application_name", application);
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn *conn = PQconnectdbParams(keys.data(), values.data(), 1);
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        throw DatabaseError(message, QStringLiteral("08001"));
    }
    PQsetNoticeProcessor(conn, silentNotices, nullptr);
    conn_ = conn;
    owned_ = true;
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
    if (owned_ && conn_)
        PQfinish(conn_);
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
    const PGTransactionStatusType status = PQtransactionStatus(conn_);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

void Database::startTransaction()
{
    checkConnected();
    if (inTransaction())
        throw DatabaseError(QStringLiteral("A transaction is already active"));
    runSimple("BEGIN");
}

void Database::commit()
{
    checkConnected();
    if (!inTransaction())
        return;
    if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
        // The server would turn the COMMIT into a rollback and report success.
        runSimple("ROLLBACK");
        notifyTransactionEnd(false);
        throw DatabaseError(QStringLiteral("The transaction failed and was rolled back"),
                            QStringLiteral("25P02"));
    }
    runSimple("COMMIT");
    notifyTransactionEnd(true);
}

void Database::rollback()
{
    checkConnected();
    if (!inTransaction())
        return;
    runSimple("ROLLBACK");
    notifyTransactionEnd(false);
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
    const bool guarded = PQtransactionStatus(conn_) == PQTRANS_INTRANS;
    if (guarded)
        runSimple("SAVEPOINT korva_statement");
    PGresult *result = execCall(conn_, call.text, call.values);
    if (!succeeded(result) && !call.typed.empty()) {
        const QString state = QString::fromUtf8(PQresultErrorField(result, PG_DIAG_SQLSTATE));
        if (typeUndecided(state)) {
            if (guarded)
                runSimple("ROLLBACK TO SAVEPOINT korva_statement");
            PGresult *retry = execCall(conn_, call.text, call.typed);
            if (succeeded(retry)) {
                PQclear(result);
                result = retry;
            } else {
                // The first error tells what the statement did wrong.
                PQclear(retry);
            }
        }
    }
    if (!succeeded(result)) {
        DatabaseError error = errorOf(result, conn_);
        PQclear(result);
        if (guarded && PQtransactionStatus(conn_) == PQTRANS_INERROR)
            runSimple("ROLLBACK TO SAVEPOINT korva_statement");
        if (guarded && PQtransactionStatus(conn_) == PQTRANS_INTRANS)
            runSimple("RELEASE SAVEPOINT korva_statement");
        throw error;
    }
    const char *style = PQparameterStatus(conn_, "DateStyle");
    const bool dayFirst = style && QByteArray(style).contains("DMY");
    const bool utf8 = qstrcmp(pg_encoding_to_char(PQclientEncoding(conn_)), "UTF8") == 0;
    auto handle = std::make_shared<ResultHandle>(result, dayFirst, utf8);
    // The statement itself may have ended the transaction (a routine that commits).
    if (guarded && PQtransactionStatus(conn_) == PQTRANS_INTRANS)
        runSimple("RELEASE SAVEPOINT korva_statement");
    return handle;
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

void Database::checkConnected() const
{
    if (!conn_)
        throw DatabaseError(QStringLiteral("Database '%1' is not connected").arg(name_));
    if (PQstatus(conn_) != CONNECTION_OK)
        throw DatabaseError(QString::fromUtf8(PQerrorMessage(conn_)).trimmed(),
                            QStringLiteral("08006"));
}

void Database::runSimple(const char *sql)
{
    PGresult *result = PQexec(conn_, sql);
    if (!succeeded(result)) {
        DatabaseError error = errorOf(result, conn_);
        PQclear(result);
        throw error;
    }
    PQclear(result);
}

void Database::notifyTransactionEnd(bool committed)
{
    for (DataSet *dataSet : std::vector<DataSet *>(dataSets_))
        dataSet->transactionEnded(committed);
}

} // namespace korva
