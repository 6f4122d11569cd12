#pragma once

#include "data_set.h"
#include "params.h"
#include "sql_lines.h"
#include "sql_statement.h"

#include <memory>

namespace korva {

class DataSource;
class UpdateSql;

// A data set over one SQL statement of the module, run on a Database given directly or found
// by name ("Data_Base", any case) when it is needed. Changing the SQL closes the query and
// re-reads its parameters; parameters of the same name keep their values. With a master data
// source, parameters without a value take the master's field of the same name and the query
// reopens when the master's current row changes.
class Query : public DataSet
{
public:
    explicit Query(Database *database = nullptr);
    ~Query() override;

    Database *database() const { return database_; }
    void setDatabase(Database *database);
    const QString &databaseName() const { return databaseName_; }
    void setDatabaseName(const QString &name);
    // The database given, else the one with the database name; nullptr when there is none.
    Database *connection() const override;

    SqlLines &sql() { return sql_; }
    const SqlLines &sql() const { return sql_; }

    Params &params() { return params_; }
    const Params &params() const { return params_; }
    int paramCount() const { return params_.count(); }
    Param &paramByName(const QString &name) { return params_.byName(name); }

    UpdateSql *updateObject() const { return updateObject_; }
    void setUpdateObject(UpdateSql *updateObject) { updateObject_ = updateObject; }

    DataSource *masterSource() const { return masterSource_; }
    void setMasterSource(DataSource *source);

    // Opening runs the statement read-only: inside a savepoint (a transaction when none is open)
    // set READ ONLY and rolled back once the rows are read, so a statement carrying text a user
    // typed cannot write, draw a sequence or keep a session setting it changed. A timeout > 0
    // (milliseconds) bounds the statement with SET LOCAL statement_timeout.
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly, int timeoutMs = 0)
    {
        readOnly_ = readOnly;
        readOnlyTimeoutMs_ = timeoutMs;
    }

    // Independent reads a window needs one after another, sent to the server in one round
    // trip: each query keeps its rows for its next open, which takes them when its statement and
    // parameter values are still the same (else it reads as usual). For reads that nothing in
    // between changes; forgetReadAhead drops what no open took. Not read ahead: a read-only
    // query, one with a before-open handler (it may change the parameters), a detail of a
    // master, one on another database than the first. When any statement of the batch fails
    // nothing is kept, and each open meets its error, or retry, as it would have.
    static void readAhead(const std::vector<Query *> &queries);
    static void forgetReadAhead(const std::vector<Query *> &queries);
    // Closes the queries, reads them ahead and opens them in their order.
    static void openTogether(const std::vector<Query *> &queries);

    // Runs the statement without opening; returns the number of rows it touched.
    qint64 execute();
    qint64 rowsAffected() const { return rowsAffected_; }

protected:
    std::shared_ptr<ResultHandle> openCursor() override;
    void writeChange(UpdateKind kind, const ValueLookup &valueOf,
                     const ValueStore &store) override;
    bool prepareChange(UpdateKind kind, const ValueLookup &valueOf, PreparedCall &call) override;
    void takeReturned(UpdateKind kind, const ResultHandle &result, const ValueLookup &valueOf,
                      const ValueStore &store) override;
    void checkWritten(UpdateKind kind, const ResultHandle &result) override;
    void databaseDestroyed(Database *database) override;

private:
    class MasterLink;

    void sqlChanged();
    Database &requireDatabase();
    PreparedCall prepareStatement() const;
    std::shared_ptr<ResultHandle> runStatement();
    void masterChanged(DataEvent event, Field *field);

    Database *database_ = nullptr;
    QString databaseName_;
    SqlLines sql_;
    SqlStatement statement_;
    Params params_;
    UpdateSql *updateObject_ = nullptr;
    DataSource *masterSource_ = nullptr;
    std::unique_ptr<MasterLink> masterLink_;
    // Read ahead for the next open of the same call.
    std::shared_ptr<ResultHandle> fetched_;
    std::shared_ptr<const PreparedCall> fetchedCall_;
    Database *fetchedDb_ = nullptr;
    qint64 rowsAffected_ = -1;
    bool readOnly_ = false;
    int readOnlyTimeoutMs_ = 0;
};

} // namespace korva
