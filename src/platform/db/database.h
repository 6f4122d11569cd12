#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

typedef struct pg_conn PGconn;

namespace korva {

class DataSet;
class ResultHandle;
struct PreparedCall;

// The module's connection to the suite's database. Either attached to a connection that
// somebody else opened (the host's session: never closed here, no after-connect handler), or
// connected on its own from its parameter list. Data sets and update objects reach the server
// only through it; inside a transaction each statement runs under a savepoint, so a failing
// statement undoes only itself and the transaction can go on.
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
    // closes the connection and fails the open.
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
    bool inTransaction() const;
    void startTransaction();
    void commit();
    void rollback();

    // Runs one statement without parameters (a statement with parameters goes through a Query).
    // Returns the number of rows it touched.
    qint64 execute(const QString &sql);

    // For the layer itself: runs a prepared call under the savepoint rule.
    std::shared_ptr<ResultHandle> run(const PreparedCall &call);

private:
    friend class DataSet;
    void registerDataSet(DataSet *dataSet);
    void unregisterDataSet(DataSet *dataSet);
    void checkConnected() const;
    void runSimple(const char *sql);
    void notifyTransactionEnd(bool committed);

    QString name_;
    QStringList params_;
    PGconn *conn_ = nullptr;
    bool owned_ = false;
    std::vector<DataSet *> dataSets_;
};

} // namespace korva
