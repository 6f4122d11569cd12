#pragma once

#include "database_error.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace korva {

class DataSet;
class ResultHandle;
class TransactionScope;
struct PreparedCall;

// What became of a server transaction that applied changes.
enum class TransactionOutcome { Committed, Aborted, InProgress };

// The module's connection to the suite's database. Either attached to a connection that
// somebody else opened (the host's session: never closed here, no after-connect handler), or
// connected on its own from its parameter list. Data sets and update objects reach the server
// only through it; inside a transaction each statement runs under a savepoint, so a failing
// statement undoes only itself and the transaction can go on. It is used only from the thread
// that opened or attached it.
class Database
{
public:
    explicit Database(const QString &name = {});
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // The name queries use to find it, compared without regard to case.
    const QString &name() const { return name_; }
    void setName(const QString &name) { name_ = name; }
    bool hasName(const QString &name) const;
    // The first database object with that name, or nullptr.
    static Database *find(const QString &name);

    // "NAME=value" lines in order, duplicates kept. Changing them requires no connection.
    const QStringList &params() const { return params_; }
    void setParams(const QStringList &lines);
    // Drops every line of that name (any case), also while connected: a password need not stay
    // once the connection is made.
    void removeParam(const QString &name);
    // Lines separated by CR LF, LF or CR.
    void setParamsText(const QString &text);
    // Value of the first line whose name matches (any case); empty when none.
    QString paramValue(const QString &name) const;
    bool hasParam(const QString &name) const;

    // Attaches a connection that stays owned by its opener.
    void attach(PGconn *connection);
    // Forgets an attached connection without touching it; open data sets keep their rows.
    void detach();
    // Opens a connection of its own: "SERVER NAME" (a database name or a PostgreSQL connection
    // string), "USER NAME", "PASSWORD"; then runs the after-connect handler, whose failure
    // closes the connection and fails the open. A refused login raises SQLSTATE 28000, a server
    // that cannot be reached (within 10 s) 08001.
    void open();
    // Closes every open data set, then ends a connection of its own or detaches a foreign one.
    void close();
    bool isConnected() const { return conn_ != nullptr; }
    bool ownsConnection() const { return owned_; }
    PGconn *handle() const { return conn_; }

    std::function<void(Database &)> afterConnect;

    // Data sets using this database register themselves.
    void closeDataSets();
    int dataSetCount() const { return int(dataSets_.size()); }

    // Read from the connection each time: a server routine or the host may end a transaction.
    // A scope's transaction whose BEGIN waits for its first statement counts as open.
    bool inTransaction() const;
    void startTransaction();
    // A COMMIT the server refuses (a deferred constraint, a serialization failure, a lost
    // connection) ends the transaction too: the data sets learn it, then the error propagates.
    void commit();
    void rollback();

    // Every database object of the calling thread that is in a transaction now. The event loop's
    // guard notes them before a handler runs and, when the handler fails, rolls back the
    // transactions the handler opened (see rollbackTransactionsOpenedSince).
    struct OpenTransactions {
        std::vector<std::pair<Database *, quint64>> databases; // object and its serial
        std::vector<PGconn *> connections;
    };
    static OpenTransactions openTransactions();
    // Rolls back the transactions of this thread's database objects that were not open in
    // `before`. Never throws; returns how many it rolled back.
    static int rollbackTransactionsOpenedSince(const OpenTransactions &before) noexcept;

    // Runs one statement without parameters (a statement with parameters goes through a Query).
    // Returns the number of rows it touched.
    qint64 execute(const QString &sql);

    // For the layer itself: runs a prepared call under the savepoint rule.
    std::shared_ptr<ResultHandle> run(const PreparedCall &call);

    // For the layer itself: an apply of cached updates inside a transaction. The calls go to
    // the server in one pipeline under one savepoint, with the question for the transaction's
    // id; `check` sees every result before the savepoint is released. All or nothing: when a
    // statement fails or a check throws, the savepoint undoes every call and ApplyFailure
    // tells which call it was. One round trip: the savepoint is released with the next
    // command, or by the COMMIT (one more to roll back, or per retry with declared types).
    struct ApplyResult {
        std::vector<std::shared_ptr<ResultHandle>> results; // one per call
        quint64 transactionId = 0;
    };
    struct ApplyFailure {
        size_t call;
        DatabaseError error;
    };
    ApplyResult runApply(const std::vector<const PreparedCall *> &calls,
                         const std::function<void(size_t call, ResultHandle &result)> &check);

    // For the layer itself: independent reads sent in one round trip. One result per call,
    // or none for every call when any of them failed (the server then undid them all: inside
    // a transaction under a savepoint, outside in the pipeline's implicit transaction), so the
    // caller runs each on its own and meets the error, or the retry with declared types, as
    // it would have without the batch.
    std::vector<std::shared_ptr<ResultHandle>> runReads(const std::vector<const PreparedCall *> &calls);

    // The session's user as the server reports it (session_user), read without a round trip;
    // empty when not connected or the server did not report it.
    QString sessionUser() const;

    // For the layer itself: the server's id of the open transaction (0 when it has written
    // nothing yet or none is open). One round trip.
    quint64 currentTransactionId();
    // For the layer itself: how many scope savepoints were made so far; a change applied now
    // carries it, and rolling back to a savepoint made at epoch e undoes the changes >= e.
    quint64 savepointEpoch() const { return epoch_; }
    // Settles the data sets' applied changes by what the server did with their transactions.
    // `fallback`: the outcome to assume when the server cannot be asked (a lost connection);
    // without one, unsettled changes wait for the next try.
    void settleTransactions(std::optional<bool> fallback = std::nullopt);

private:
    friend class DataSet;
    friend class Query;
    friend class TransactionScope;
    friend class ForwardReader;
    void registerDataSet(DataSet *dataSet);
    void unregisterDataSet(DataSet *dataSet);
    void checkThread() const;
    void checkConnected() const;
    void runSimple(const char *sql);
    // A transaction whose BEGIN goes to the server with its first statement (a scope's own:
    // one that nothing runs in costs no round trip at all).
    void beginWithNextStatement();
    // settleTransactions with the outcome of the transaction `ended` (0: none) known already:
    // the server is asked only about the others.
    void settleTransactions(std::optional<bool> fallback, quint64 ended, bool committed);
    // Scope savepoints: a unique name, and the epoch the savepoint starts.
    std::pair<QByteArray, quint64> makeSavepoint();
    void releaseSavepoint(const QByteArray &name);
    // false when the savepoint is gone (the transaction ended behind the scope's back).
    bool rollbackToSavepoint(const QByteArray &name, quint64 epoch);
    // Statements that the server could run only with their parameters' declared types: they
    // are sent typed from then on, saving the failed first try.
    bool needsTypes(const PreparedCall &call) const;
    void rememberTypes(const PreparedCall &call, bool typed);
    std::shared_ptr<ResultHandle> resultHandle(PGresult *result) const;

    QString name_;
    QStringList params_;
    PGconn *conn_ = nullptr;
    bool owned_ = false;
    std::vector<DataSet *> dataSets_;
    std::thread::id thread_ = std::this_thread::get_id();
    quint64 serial_ = 0;
    quint64 epoch_ = 0;
    QSet<QByteArray> typedTexts_;
};

} // namespace korva
