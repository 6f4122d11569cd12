#pragma once

#include <QByteArray>

namespace korva {

class Database;
class DataSet;

// Work that must undo only itself: a transaction, or a savepoint when one is already open. Unless
// told to commit, the scope rolls back what was done since it began, also when an exception
// leaves it. Data sets' applied changes settle with it.
//
//     korva::TransactionScope scope(db);
//     query.applyUpdates();
//     scope.commit();
class TransactionScope
{
public:
    // BEGIN, or SAVEPOINT <unique name> when a transaction is open.
    explicit TransactionScope(Database &db);
    // Unless committed: ROLLBACK, or ROLLBACK TO SAVEPOINT and RELEASE. Never throws; when the
    // transaction already ended (a routine committed, the connection was lost) it does nothing
    // harmful.
    ~TransactionScope();
    TransactionScope(const TransactionScope &) = delete;
    TransactionScope &operator=(const TransactionScope &) = delete;

    // Commits the transaction it opened, or releases its savepoint.
    void commit();
    // Commits the whole server transaction even when the scope began as a savepoint, for the
    // callers that commit their caller's open transaction.
    void commitTransaction();
    // It opened the transaction (not a savepoint).
    bool ownsTransaction() const { return owns_; }

private:
    Database &db_;
    bool owns_ = false;
    bool done_ = false;
    QByteArray savepoint_;
    unsigned long long epoch_ = 0;
};

// Writes a data set's pending changes as one unit (a scope on its database) and marks them saved
// only after the scope committed: a failure leaves none of them written and all of them pending.
void saveUpdates(DataSet &dataSet);

} // namespace korva
