#include "transaction_scope.h"

#include "data_set.h"
#include "database.h"

namespace korva {

TransactionScope::TransactionScope(Database &db) : db_(db)
{
    if (db.inTransaction()) {
        auto [name, epoch] = db.makeSavepoint();
        savepoint_ = name;
        epoch_ = epoch;
    } else {
        db.beginWithNextStatement();
        owns_ = true;
    }
}

TransactionScope::~TransactionScope()
{
    if (done_)
        return;
    try {
        if (owns_) {
            // rollback() does nothing when the transaction ended already, and settles the
            // data sets by what the server did.
            db_.rollback();
        } else if (db_.inTransaction()) {
            db_.rollbackToSavepoint(savepoint_, epoch_);
        } else if (db_.isConnected()) {
            db_.settleTransactions();
        }
    } catch (...) {
        // The connection is gone or broken: nothing left to undo here.
    }
}

void TransactionScope::commit()
{
    if (done_)
        return;
    if (owns_) {
        done_ = true; // a failed COMMIT ends the transaction as well
        db_.commit();
        return;
    }
    if (!db_.inTransaction()) {
        // Ended behind the scope's back: whatever the server did is settled, nothing to release.
        done_ = true;
        db_.settleTransactions();
        return;
    }
    db_.releaseSavepoint(savepoint_);
    done_ = true;
}

void TransactionScope::commitTransaction()
{
    if (done_)
        return;
    done_ = true;
    db_.commit();
}

void saveUpdates(DataSet &dataSet)
{
    Database *db = dataSet.connection();
    if (!db) {
        dataSet.commitUpdates(); // an in-memory list: nothing reaches a database
        return;
    }
    TransactionScope scope(*db);
    dataSet.applyUpdates();
    scope.commit();
    dataSet.commitUpdates();
}

} // namespace korva
