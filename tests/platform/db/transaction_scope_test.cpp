// Transaction scopes: a transaction, or a savepoint inside one already open, that rolls back
// unless told to commit.
#include "db_fixture.h"

#include "platform/db/database_error.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/transaction_scope.h"
#include "platform/db/update_sql.h"

#include <stdexcept>

using korva::DatabaseError;
using korva::Query;
using korva::TransactionScope;
using korva::UpdateSql;
using korva::test::TestDatabase;

namespace {

// Drives scopes through db_ and reads the result back from two sides: items() shows what the
// session itself sees, committed() what another session sees. A test that compares the two can
// tell a released savepoint from a real commit.
class TransactionScopeTest : public DbTest
{
protected:
    // nome is pasted between the quotes as it stands and read as Latin-1, so pass plain ASCII
    // without an apostrophe.
    void insert(int id, const char *nome)
    {
        db_->execute(QStringLiteral("insert into dbtest.item (id, nome) values (%1, '%2')")
                         .arg(id)
                         .arg(QLatin1String(nome)));
    }
    // What another session sees: only committed rows.
    std::string committed() const
    {
        // A new connection is a session of its own, so rows still pending in db_'s transaction do
        // not show here.
        auto other = TestDatabase::instance().connect();
        std::string out;
        // Rows are joined by one space, as in "1:um 2:dois"; an empty table gives "".
        for (const std::string &row : korva::test::column(
                 other.get(), "select id || ':' || nome from dbtest.item order by id"))
            out += (out.empty() ? "" : " ") + row;
        return out;
    }
};

TEST_F(TransactionScopeTest, NestedScopesCommitTogetherAndTheInnerOneIsASavepoint)
{
    {
        TransactionScope outer(*db_);
        EXPECT_TRUE(outer.ownsTransaction());
        insert(1, "um");
        {
            TransactionScope inner(*db_);
            EXPECT_FALSE(inner.ownsTransaction());
            insert(2, "dois");
            inner.commit(); // releases the savepoint only
        }
        EXPECT_TRUE(db_->inTransaction());
        // Row 2 is still pending although its scope committed: releasing a savepoint hands the
        // work to the enclosing transaction.
        EXPECT_EQ(committed(), "");
        outer.commit();
    }
    EXPECT_FALSE(db_->inTransaction());
    EXPECT_EQ(committed(), "1:um 2:dois");
}

TEST_F(TransactionScopeTest, AnInnerScopeLeftUncommittedUndoesOnlyItsOwnWork)
{
    {
        TransactionScope outer(*db_);
        insert(1, "um");
        {
            TransactionScope inner(*db_);
            insert(2, "dois");
            {
                // Once released, row 3 belongs to the savepoint of `inner` and shares its fate,
                // even though its own scope committed.
                TransactionScope innermost(*db_);
                insert(3, "tres");
                innermost.commit();
            }
        } // rolls back to its savepoint: 2 and 3 go
        EXPECT_EQ(items(), "1:um");
        // The transaction must still take work after the partial rollback, so row 4 is committed
        // beside row 1.
        insert(4, "quatro");
        outer.commit();
    }
    EXPECT_EQ(committed(), "1:um 4:quatro");
}

TEST_F(TransactionScopeTest, AnExceptionLeavingTheScopeRollsItBack)
{
    // Both shapes: the scope opened the transaction, or it is a savepoint in the caller's.
    for (bool callerTransaction : {false, true}) {
        SCOPED_TRACE(callerTransaction ? "savepoint" : "transaction");
        run("truncate dbtest.item");
        if (callerTransaction) {
            db_->startTransaction();
            insert(1, "um");
        }
        try {
            TransactionScope scope(*db_);
            insert(2, "dois");
            // Unwinding destroys `scope` before the handler is entered; without a commit its
            // destructor takes row 2 back.
            throw std::runtime_error("falhou");
        } catch (const std::runtime_error &) {
        }
        EXPECT_EQ(db_->inTransaction(), callerTransaction);
        // libpq's own status is checked beside inTransaction(), so the wrapper's idea of the
        // transaction and the connection's real state have to agree.
        EXPECT_EQ(PQtransactionStatus(pg()), callerTransaction ? PQTRANS_INTRANS : PQTRANS_IDLE);
        if (callerTransaction)
            db_->commit();
        EXPECT_EQ(committed(), callerTransaction ? "1:um" : "");
    }
}

TEST_F(TransactionScopeTest, CommitTransactionCommitsTheCallersTransactionToo)
{
    db_->startTransaction();
    insert(1, "um");
    {
        TransactionScope scope(*db_);
        EXPECT_FALSE(scope.ownsTransaction());
        insert(2, "dois");
        // Unlike commit(), which would release just the savepoint, this ends the transaction the
        // caller started, so row 1 becomes permanent as well.
        scope.commitTransaction();
    }
    EXPECT_FALSE(db_->inTransaction());
    EXPECT_EQ(committed(), "1:um 2:dois");
}

TEST_F(TransactionScopeTest, ATransactionEndedBehindTheScopesBackIsLeftAlone)
{
    db_->startTransaction();
    {
        TransactionScope scope(*db_);
        insert(1, "um");
        run("COMMIT"); // the host commits...
        run("BEGIN");  // ...and starts work of its own
        run("insert into dbtest.item (id, nome) values (2, 'dois')");
    } // its savepoint is gone: the host's new transaction must not be broken
    // A ROLLBACK TO a savepoint that no longer exists would fail and leave PQTRANS_INERROR;
    // staying in PQTRANS_INTRANS shows the destructor sent nothing harmful.
    EXPECT_EQ(PQtransactionStatus(pg()), PQTRANS_INTRANS);
    run("COMMIT");
    EXPECT_EQ(committed(), "1:um 2:dois");

    {
        TransactionScope scope(*db_); // opens a transaction that a statement then ends
        insert(3, "tres");
        db_->execute(QStringLiteral("COMMIT"));
        EXPECT_FALSE(db_->inTransaction());
    }
    // The scope opened this transaction itself, yet finds it ended on leaving, so row 3 stays
    // committed.
    EXPECT_EQ(PQtransactionStatus(pg()), PQTRANS_IDLE);
    EXPECT_EQ(committed(), "1:um 2:dois 3:tres");
}

TEST_F(TransactionScopeTest, ASavepointScopeRepairsATransactionBrokenInsideIt)
{
    db_->startTransaction();
    insert(1, "um");
    {
        TransactionScope scope(*db_);
        insert(2, "dois");
        // Sent straight through libpq, so the division by zero leaves the whole transaction
        // failed; the result is freed unread.
        PQclear(PQexec(pg(), "select 1/0")); // the host's failing statement, unguarded
        EXPECT_EQ(PQtransactionStatus(pg()), PQTRANS_INERROR);
    }
    // Going back to the savepoint lifts the failed state at the cost of row 2; row 1, written
    // before the savepoint, survives.
    EXPECT_EQ(PQtransactionStatus(pg()), PQTRANS_INTRANS);
    db_->commit();
    EXPECT_EQ(committed(), "1:um");
}

TEST_F(TransactionScopeTest, AFailingStatementInsideAScopeKeepsTheScopeUsable)
{
    TransactionScope scope(*db_);
    insert(1, "um");
    // Id 1 is already taken. PostgreSQL refuses further statements once one fails in a
    // transaction, so the next insert works only if this failure was undone on its own.
    EXPECT_THROW(insert(1, "de novo"), DatabaseError);
    insert(2, "dois");
    scope.commit();
    EXPECT_EQ(committed(), "1:um 2:dois");
}

TEST_F(TransactionScopeTest, ChangesAppliedInsideARolledBackSavepointAreWrittenAgain)
{
    UpdateSql upd;
    upd.insertSql().setText(
        QStringLiteral("insert into dbtest.item (id, nome) values (:id, :nome)"));
    Query q(db_.get());
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    q.sql().add(QStringLiteral("select id, nome from dbtest.item"));
    q.open();
    q.append();
    q.fieldByName(QStringLiteral("id"))->setAsInteger(7);
    q.fieldByName(QStringLiteral("nome"))->setAsString(QStringLiteral("sete"));
    // With cached updates on, the posted row waits in the query; the insert statement runs at
    // applyUpdates().
    q.post();

    TransactionScope outer(*db_);
    {
        TransactionScope save(*db_);
        q.applyUpdates();
        EXPECT_EQ(items(), "7:sete");
    } // the save failed after the apply: back to the savepoint
    EXPECT_EQ(items(), "");
    // The rollback took the row out of the table, so the query must count it as pending again; had
    // it kept the row as applied, this call would write nothing.
    q.applyUpdates(); // the top-level transaction goes on and the row must still be written
    outer.commit();
    EXPECT_EQ(committed(), "7:sete");
    // Now the row is committed and no longer pending: a further apply must not insert it a second
    // time.
    q.applyUpdates();
    EXPECT_EQ(committed(), "7:sete");
}

} // namespace

// A query opened read-only: whatever its statement would change is undone, with or without a
// transaction of the caller, and the caller's transaction goes on.
TEST_F(TransactionScopeTest, AReadOnlyQueryReadsButCannotWriteOrKeepASetting)
{
    run("CREATE SEQUENCE IF NOT EXISTS dbtest.seq_ro");
    // The false makes the setting last for the session rather than the transaction, giving a
    // baseline to compare with later.
    run("SELECT set_config('korva.teste_ro', 'antes', false)");
    for (const bool comTransacao : {false, true}) {
        SCOPED_TRACE(comTransacao ? "inside the caller's transaction" : "no transaction");
        // Held by pointer so that the scope exists in the second pass alone and spans the rest of
        // the loop body.
        std::unique_ptr<TransactionScope> chamador;
        if (comTransacao) {
            chamador = std::make_unique<TransactionScope>(*db_);
            insert(7, "do chamador");
        }
        Query q(db_.get());
        // The limit is in milliseconds: 30000 reads back as "30s" below.
        q.setReadOnly(true, 30000);
        q.sql().setLines({"select set_config('korva.teste_ro', 'depois', false) v,",
                          " current_setting('transaction_read_only') ro,",
                          " current_setting('statement_timeout') t"});
        q.open();
        EXPECT_EQ(q.fieldByName("v")->asString(), "depois");
        EXPECT_EQ(q.fieldByName("ro")->asString(), "on");
        EXPECT_EQ(q.fieldByName("t")->asString(), "30s");
        // Checked while q is still open: the setting is undone by the time open() returns, not at
        // close().
        EXPECT_EQ(scalar("SELECT current_setting('korva.teste_ro')"), "antes");
        EXPECT_EQ(scalar("SELECT current_setting('transaction_read_only')"), "off");
        q.close();

        // nextval is not undone by a rollback, so it has to be refused outright by the read-only
        // mode.
        q.sql().setLines({"select nextval('dbtest.seq_ro')"});
        EXPECT_THROW(q.open(), DatabaseError);
        EXPECT_EQ(db_->inTransaction(), comTransacao);
        if (chamador) {
            insert(8, "segue");
            chamador->commit();
        }
    }
    EXPECT_EQ(items(), "7:do chamador 8:segue");
    // is_called stays false until the first nextval; one that got through would give "1/true".
    EXPECT_EQ(scalar("SELECT last_value || '/' || is_called FROM dbtest.seq_ro"), "1/false");
}
