// The database object: names, parameters, attached and own connections, transactions, errors.
#include "db_fixture.h"

#include "platform/db/database_error.h"
#include "platform/db/field.h"
#include "platform/db/query.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <string>
#include <thread>

using korva::Database;
using korva::DatabaseError;
using korva::Query;
using korva::test::TestDatabase;

namespace {

// Uses plain TEST rather than the fixture, whose own database also bears the name Data_Base and
// would compete in the lookup by name.
TEST(DatabaseObject, IsFoundByNameWithoutRegardToCase)
{
    Database db(QStringLiteral("Data_Base"));
    EXPECT_TRUE(db.hasName(QStringLiteral("data_base")));
    EXPECT_EQ(Database::find(QStringLiteral("DATA_BASE")), &db);
    EXPECT_EQ(Database::find(QStringLiteral("other")), nullptr);
}

// The list keeps both LANGUAGE entries, and a lookup, which ignores case, returns the first: "2",
// not "3". The line break at the end of the text adds no empty entry. An absent name reads as an
// empty value, so hasParam is the way to ask whether it is there.
TEST(DatabaseObject, KeepsParametersInOrderWithDuplicates)
{
    Database db;
    db.setParamsText(QStringLiteral("LANGUAGE=2\r\nUSER NAME=X\r\nLANGUAGE=3\r\n"));
    EXPECT_EQ(db.params(), QStringList({"LANGUAGE=2", "USER NAME=X", "LANGUAGE=3"}));
    EXPECT_EQ(db.paramValue(QStringLiteral("language")), QStringLiteral("2"));
    EXPECT_EQ(db.paramValue(QStringLiteral("PASSWORD")), QString());
    EXPECT_FALSE(db.hasParam(QStringLiteral("PASSWORD")));
    db.setParams({});
    EXPECT_TRUE(db.params().isEmpty());
}

// An attached connection belongs to the host. The object uses it without owning it, does not run
// afterConnect for it, and leaves it open when it closes or detaches.
TEST_F(DbTest, AttachedConnectionRefusesParameterChangesAndSurvivesDetachAndClose)
{
    bool afterConnectRan = false;
    Database db(QStringLiteral("attached"));
    db.afterConnect = [&](Database &) { afterConnectRan = true; };
    db.attach(pg());
    EXPECT_TRUE(db.isConnected());
    EXPECT_FALSE(db.ownsConnection());
    EXPECT_FALSE(afterConnectRan);
    // Parameters are fixed while a connection is attached, which is why the hand-over below
    // detaches before replacing them.
    EXPECT_THROW(db.setParams({QStringLiteral("A=1")}), DatabaseError);

    Query q(&db);
    q.sql().add(QStringLiteral("select 1 as um"));
    q.open();
    db.close(); // closes the data sets, never the host's connection
    EXPECT_FALSE(q.isActive());
    EXPECT_FALSE(db.isConnected());
    EXPECT_EQ(PQstatus(pg()), CONNECTION_OK);
    EXPECT_EQ(scalar("select 1"), "1");

    // The hand-over: detach, replace the parameters, attach again.
    db.attach(pg());
    db.detach();
    db.setParamsText(QStringLiteral("LANGUAGE=2"));
    db.attach(pg());
    EXPECT_EQ(db.paramValue(QStringLiteral("LANGUAGE")), QStringLiteral("2"));
    EXPECT_EQ(PQstatus(pg()), CONNECTION_OK);
    EXPECT_FALSE(afterConnectRan);
}

// Here the object opens its own server session from its parameters. A different backend pid proves
// that the session is not the fixture's, and a row inserted on one side and read on the other
// proves that both reach the same database.
TEST_F(DbTest, OwnConnectionRunsAfterConnectAndASecondObjectReachesTheSameServer)
{
    Database own(QStringLiteral("own"));
    own.setParams({QStringLiteral("SERVER NAME=")
                       + QString::fromStdString(TestDatabase::instance().conninfo()),
                   QStringLiteral("DEFAULT COMPANY=7")});
    QString company;
    // Runs inside open(), with the connection already able to execute statements. The last
    // argument of set_config is false, so the setting lasts for the session; with true it would
    // end with the statement's transaction and the query below would not find 7.
    own.afterConnect = [&](Database &db) {
        company = db.paramValue(QStringLiteral("DEFAULT COMPANY"));
        db.execute(QStringLiteral("select set_config('pkg_korva.empresa', '7', false)"));
    };
    own.open();
    ASSERT_TRUE(own.isConnected());
    EXPECT_TRUE(own.ownsConnection());
    EXPECT_EQ(company, QStringLiteral("7"));

    Query q(&own);
    // The second argument of current_setting yields null for a missing setting, so a callback that
    // did not run shows as a failed comparison rather than a server error.
    q.sql().add(QStringLiteral(
        "select current_setting('pkg_korva.empresa', true) as e, pg_backend_pid() as pid"));
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("E"))->asString(), QStringLiteral("7"));
    EXPECT_NE(q.fieldByName(QStringLiteral("pid"))->asString(),
              QString::fromStdString(scalar("select pg_backend_pid()")));

    // Work committed through one object is seen through the other.
    own.execute(QStringLiteral("insert into dbtest.item (id, nome) values (1, 'um')"));
    EXPECT_EQ(items(), "1:um");
    own.close();
    EXPECT_FALSE(q.isActive());
    EXPECT_FALSE(own.isConnected());
}

// An exception thrown by afterConnect leaves open() with its SQLSTATE and message intact, and the
// new connection is not kept: callers never get a half-prepared session.
TEST_F(DbTest, FailingAfterConnectFailsTheConnect)
{
    Database own;
    own.setParams({QStringLiteral("SERVER NAME=")
                   + QString::fromStdString(TestDatabase::instance().conninfo())});
    own.afterConnect = [](Database &db) { db.execute(QStringLiteral("SET ROLE nobody_here")); };
    try {
        own.open();
        FAIL() << "open should fail";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("22023"));
        EXPECT_TRUE(e.message().contains(QStringLiteral("nobody_here")));
    }
    EXPECT_FALSE(own.isConnected());
}

// A host that begins with a slash is a socket directory to libpq, so an empty temporary folder
// gives a connect failure without any network. The code 08001 marks an unreachable server; the
// next test expects 28000 for a refused login.
TEST_F(DbTest, ServerThatCannotBeReachedIsToldApartFromARefusedLogin)
{
    // A socket folder where nothing listens.
    const QTemporaryDir vazio;
    Database own;
    own.setParams({QStringLiteral("SERVER NAME=host=") + vazio.path() + " dbname=x",
                   QStringLiteral("USER NAME=ninguem"), QStringLiteral("PASSWORD=segredo")});
    try {
        own.open();
        FAIL() << "open should fail";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("08001"));
        // The message may be shown to a user, so the password given in the parameters must not
        // appear in it.
        EXPECT_FALSE(e.message().contains(QStringLiteral("segredo")));
    }
}

// The same object first logs in with a wrong password and then with the right one, which shows
// that a refused open leaves it closed, open to new parameters and able to connect.
TEST_F(DbTest, ConnectFailureReportsTheServerMessageWithoutThePassword)
{
    // Roles belong to the whole cluster, shared with other test programs and the demo: this test
    // logs in with a role of its own.
    const QString role = QStringLiteral("korva_t_login_%1").arg(QCoreApplication::applicationPid());
    run("DROP ROLE IF EXISTS " + role.toStdString());
    run("CREATE ROLE " + role.toStdString() + " LOGIN PASSWORD 'certa'");
    Database own;
    own.setParams({QStringLiteral("SERVER NAME=")
                       + QString::fromStdString(TestDatabase::instance().conninfo()),
                   QStringLiteral("USER NAME=") + role, QStringLiteral("PASSWORD=errada")});
    try {
        own.open();
        FAIL() << "open should fail";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("28000")); // refused, not unreachable
        EXPECT_TRUE(e.message().contains(role)) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(QStringLiteral("errada")));
    }
    EXPECT_FALSE(own.isConnected());
    own.setParams({QStringLiteral("SERVER NAME=")
                       + QString::fromStdString(TestDatabase::instance().conninfo()),
                   QStringLiteral("USER NAME=") + role, QStringLiteral("PASSWORD=certa")});
    own.open();
    Query q(&own);
    q.sql().add(QStringLiteral("select session_user as u"));
    q.open();
    // session_user is the role that logged in, so this proves that the USER NAME parameter was
    // used and not the login of the base connection string.
    EXPECT_EQ(q.field(0)->asString(), role);
    own.close();
    run("DROP ROLE " + role.toStdString());
}

TEST_F(DbTest, OutsideATransactionEveryStatementCommitsAtOnce)
{
    EXPECT_FALSE(db_->inTransaction());
    db_->execute(QStringLiteral("insert into dbtest.item (id, nome) values (1, 'um')"));
    // A second connection sees only committed rows, so a count of 1 proves that the insert did not
    // wait for a later commit.
    auto other = TestDatabase::instance().connect();
    EXPECT_EQ(korva::test::scalar(other.get(), "select count(*) from dbtest.item"), "1");
}

// PostgreSQL normally refuses further statements in a transaction once one has failed. Here the
// duplicate key 1 is undone alone, back to a savepoint, so the first insert survives, key 2 can
// still be added and the commit keeps both.
TEST_F(DbTest, InsideATransactionAFailingStatementUndoesOnlyItself)
{
    db_->startTransaction();
    EXPECT_TRUE(db_->inTransaction());
    // Transactions do not nest: the second start throws and leaves the first transaction open, as
    // the inserts that follow need.
    EXPECT_THROW(db_->startTransaction(), DatabaseError);
    db_->execute(QStringLiteral("insert into dbtest.item (id, nome) values (1, 'um')"));
    try {
        db_->execute(QStringLiteral("insert into dbtest.item (id, nome) values (1, 'again')"));
        FAIL() << "duplicate key should fail";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("23505"));
        EXPECT_TRUE(e.message().contains(QStringLiteral("duplicate key")));
    }
    // The session goes on inside the same transaction.
    EXPECT_TRUE(db_->inTransaction());
    db_->execute(QStringLiteral("insert into dbtest.item (id, nome) values (2, 'dois')"));
    db_->commit();
    EXPECT_FALSE(db_->inTransaction());
    EXPECT_EQ(items(), "1:um 2:dois");
}

TEST_F(DbTest, RollbackUndoesTheTransaction)
{
    db_->startTransaction();
    db_->execute(QStringLiteral("insert into dbtest.item (id, nome) values (1, 'um')"));
    db_->rollback();
    EXPECT_EQ(items(), "");
}

// The object must ask the connection rather than keep a flag of its own. With a flag, the BEGIN
// sent directly would go unnoticed, and the last COMMIT would leave the object believing in a
// transaction that has ended.
TEST_F(DbTest, TransactionStateIsReadFromTheConnection)
{
    // The host (or a server routine) opens and ends transactions behind the layer's back.
    run("BEGIN");
    EXPECT_TRUE(db_->inTransaction());
    run("COMMIT");
    EXPECT_FALSE(db_->inTransaction());
    db_->startTransaction();
    run("COMMIT");
    EXPECT_FALSE(db_->inTransaction());
}

// The server answers COMMIT in a failed transaction with a rollback and no error. The layer must
// turn that into an exception, or the caller would take the lost insert for saved.
TEST_F(DbTest, CommitOfAnAbortedTransactionIsReportedAsAFailure)
{
    db_->startTransaction();
    db_->execute(QStringLiteral("insert into dbtest.item (id, nome) values (1, 'um')"));
    // Sent straight through libpq, so no savepoint of the layer protects it and the whole
    // transaction becomes aborted.
    PQclear(PQexec(pg(), "select 1/0")); // the host breaks the transaction
    try {
        db_->commit();
        FAIL() << "commit should fail";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("25P02"));
    }
    // The failed commit still ends the transaction, so the caller has nothing left to roll back.
    EXPECT_FALSE(db_->inTransaction());
    EXPECT_EQ(items(), "");
}

// The message is the exact text raised by the server routine, with no severity prefix or context
// lines, and what() returns the same text. Code that shows or compares server messages can rely on
// that.
TEST_F(DbTest, ServerErrorsCarryMessageAndSqlState)
{
    run("create or replace function dbtest.recusa() returns void language plpgsql as "
        "$$ begin raise exception 'Pedido bloqueado!' using errcode = 'P0001'; end $$");
    try {
        db_->execute(QStringLiteral("select dbtest.recusa()"));
        FAIL();
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Pedido bloqueado!"));
        EXPECT_EQ(e.sqlState(), QStringLiteral("P0001"));
        EXPECT_STREQ(e.what(), "Pedido bloqueado!");
    }
    // Without a connection, execute reports the same exception type, so callers need one handler
    // for both cases.
    Database unconnected;
    EXPECT_THROW(unconnected.execute(QStringLiteral("select 1")), DatabaseError);
}

// One query is bound by pointer and the other by a name in different case, and both count as data
// sets of the same object. Closing them leaves the connection open.
TEST_F(DbTest, CloseDataSetsClosesEveryOpenQueryOfTheDatabase)
{
    Query a(db_.get());
    Query b;
    b.setDatabaseName(QStringLiteral("DATA_BASE"));
    a.sql().add(QStringLiteral("select 1 as x"));
    b.sql().add(QStringLiteral("select 2 as x"));
    a.open();
    b.open();
    EXPECT_EQ(b.fieldByName(QStringLiteral("x"))->asInteger(), 2);
    EXPECT_EQ(db_->dataSetCount(), 2);
    db_->closeDataSets();
    EXPECT_FALSE(a.isActive());
    EXPECT_FALSE(b.isActive());
    EXPECT_TRUE(db_->isConnected());
}

} // namespace

namespace {

// The rows already read belong to the query, so they stay readable after the database object is
// gone. The query's pointer is cleared rather than left dangling, and only a new open, which needs
// a connection, fails.
TEST_F(DbTest, AQueryOutlivingItsDatabaseFailsCleanly)
{
    auto db = std::make_unique<Database>(QStringLiteral("temporario"));
    db->attach(pg());
    Query q(db.get());
    q.sql().add(QStringLiteral("select 1 as x"));
    q.open();
    db.reset(); // the data set keeps the rows it read
    EXPECT_EQ(q.field(0)->asInteger(), 1);
    q.close();
    EXPECT_EQ(q.database(), nullptr);
    EXPECT_THROW(q.open(), DatabaseError);
}

} // namespace

namespace {

// The check comes before anything is sent: the table is still empty after the refused insert, and
// the opening thread can go on using the connection.
TEST_F(DbTest, ADatabaseRefusesUseFromAnotherThread)
{
    QString message;
    std::thread worker([&] {
        // The exception must be caught inside the worker, because one that escapes a std::thread
        // function ends the program.
        try {
            db_->execute(QStringLiteral("insert into dbtest.item (id, nome) values (1, 'um')"));
        } catch (const DatabaseError &e) {
            message = e.message();
        }
    });
    // Joining first makes it safe to read the message that the worker wrote.
    worker.join();
    EXPECT_EQ(message.toStdString(), "Database 'Data_Base' is used from a thread other than the "
                                     "one that opened it; a connection serves one thread");
    EXPECT_EQ(items(), "");
    db_->execute(QStringLiteral("insert into dbtest.item (id, nome) values (1, 'um')"));
    EXPECT_EQ(items(), "1:um");
}

} // namespace

namespace {

// The savepoint that guards a statement inside a transaction must travel together with the
// statement, so the cost stays at one round trip, the same as outside. Only a failure, here the
// second insert of key 2, pays for another.
TEST_F(DbTest, AStatementInsideATransactionCostsOneRoundTrip)
{
    const auto insert = [this](int id) {
        db_->execute(QStringLiteral("insert into dbtest.item (id) values (%1)").arg(id));
    };
    EXPECT_EQ(roundTrips(pg(), [&] { insert(1); }), 1); // outside a transaction, no savepoint
    db_->startTransaction();
    EXPECT_EQ(roundTrips(pg(), [&] { insert(2); }), 1);
    // A failure: one more to roll back to the statement's savepoint.
    EXPECT_EQ(roundTrips(pg(), [&] { EXPECT_THROW(insert(2), DatabaseError); }), 2);
    EXPECT_EQ(roundTrips(pg(), [&] { insert(3); }), 1);
    db_->commit();
    // The inserts give no nome, and the null shows as "-". Key 2 appears once, and key 3 shows
    // that the transaction survived the failure.
    EXPECT_EQ(items(), "1:- 2:- 3:-");
}

} // namespace

namespace {

// `:x IS NULL OR id = :x` leaves the server two types for one parameter (SQLSTATE 42P08): the
// statement runs with the parameter's declared type, and the next run sends that type at once.
TEST_F(DbTest, AStatementThatNeededDeclaredTypesRemembersItAndCostsOneRoundTripNextTime)
{
    run("insert into dbtest.item (id, nome) values (1, 'um'), (2, 'dois')");
    struct Case {
        const char *name;
        bool inTransaction;
    };
    // The count is 2 in both cases. Inside a transaction the refused run also has to be rolled
    // back, so that rollback must share the trip of the typed run.
    for (const Case &c : {Case{"outside a transaction", false}, Case{"in a transaction", true}}) {
        SCOPED_TRACE(c.name);
        // A database object of its own: what it remembers starts empty.
        Database db(QStringLiteral("Memoria"));
        db.attach(pg());
        if (c.inTransaction)
            db.startTransaction();
        Query q(&db);
        q.sql().add(QStringLiteral("select nome from dbtest.item where :x IS NULL OR id = :x "
                                   "order by id"));
        // Closes first so that each call runs the statement again with the new value. The declared
        // type is set even for a null, whose value alone would say nothing about its type.
        auto nomes = [&](const QVariant &x) {
            q.close();
            q.paramByName(QStringLiteral("x")).setDataType(korva::DataType::Integer);
            q.paramByName(QStringLiteral("x")).setValue(x);
            q.open();
            QStringList out;
            for (q.first(); !q.eof(); q.next())
                out << q.field(0)->asString();
            return out.join(QLatin1Char(' '));
        };
        QString got;
        EXPECT_EQ(roundTrips(pg(), [&] { got = nomes(2); }), 2); // refused untyped, then typed
        EXPECT_EQ(got, QStringLiteral("dois"));
        // A null makes the first condition true, so both rows come back. One round trip shows that
        // the type learned for the value 2 is kept for other values.
        EXPECT_EQ(roundTrips(pg(), [&] { got = nomes(QVariant()); }), 1);
        EXPECT_EQ(got, QStringLiteral("um dois"));
        EXPECT_EQ(roundTrips(pg(), [&] { got = nomes(1); }), 1);
        EXPECT_EQ(got, QStringLiteral("um"));
        if (c.inTransaction) {
            EXPECT_TRUE(db.inTransaction());
            // The connection is the fixture's and outlives this object, so the transaction must
            // not be left open on it.
            db.rollback();
        }
    }
}

} // namespace

namespace {

// Reads a window needs one after another go to the server in one round trip; each open takes
// its rows only for the statement and values they were read with.
TEST_F(DbTest, ReadsAheadCostOneRoundTripAndServeOnlyTheSameStatementAndValues)
{
    run("insert into dbtest.item (id, nome) values (1, 'um'), (2, 'dois'), (3, 'tres')");
    const auto nomes = [](Query &q) {
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << q.field(0)->asString();
        return out.join(QLatin1Char(' '));
    };
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "outside a transaction");
        if (inTransaction)
            db_->startTransaction();
        // New queries in each pass, so no rows read ahead in the first pass can serve the second.
        Query a, b, c;
        for (Query *q : {&a, &b, &c}) {
            q->setDatabaseName(QStringLiteral("Data_Base"));
            q->sql().add(QStringLiteral("select nome from dbtest.item where id >= :id order by id"));
        }
        a.paramByName(QStringLiteral("id")).setAsInteger(1);
        b.paramByName(QStringLiteral("id")).setAsInteger(2);
        c.paramByName(QStringLiteral("id")).setAsInteger(3);
        // Three statements go out in one trip with the values 1, 2 and 3. Opening a then costs
        // nothing, because its text and value still match what was read.
        EXPECT_EQ(roundTrips(pg(), [&] { Query::readAhead({&a, &b, &c}); }), 1);
        EXPECT_EQ(roundTrips(pg(), [&] { a.open(); }), 0);
        EXPECT_EQ(nomes(a), QStringLiteral("um dois tres"));
        // A value changed since: read again.
        b.paramByName(QStringLiteral("id")).setAsInteger(3);
        EXPECT_EQ(roundTrips(pg(), [&] { b.open(); }), 1);
        EXPECT_EQ(nomes(b), QStringLiteral("tres"));
        // What no open took is dropped; taken rows serve one open only.
        Query::forgetReadAhead({&c});
        EXPECT_EQ(roundTrips(pg(), [&] { c.open(); }), 1);
        a.close();
        // The rows read ahead for a were used up by its first open, so reopening it asks the
        // server again even though nothing changed.
        EXPECT_EQ(roundTrips(pg(), [&] { a.open(); }), 1);
        // All three are open already, yet they are read again, in one trip. By now b and c both
        // hold the value 3, hence "tres" twice.
        EXPECT_EQ(roundTrips(pg(), [&] { Query::openTogether({&a, &b, &c}); }), 1);
        EXPECT_EQ(nomes(a) + '|' + nomes(b) + '|' + nomes(c),
                  QStringLiteral("um dois tres|tres|tres"));
        if (inTransaction) {
            EXPECT_TRUE(db_->inTransaction());
            db_->rollback();
        }
    }
}

// One failing statement in the batch: nothing is kept, every query opens on its own and the
// failing one reports its own error; inside a transaction the transaction goes on.
TEST_F(DbTest, AFailingReadAheadLeavesEachOpenToItsOwnResult)
{
    run("insert into dbtest.item (id, nome) values (1, 'um')");
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "outside a transaction");
        if (inTransaction)
            db_->startTransaction();
        Query boa, ruim;
        boa.setDatabaseName(QStringLiteral("Data_Base"));
        ruim.setDatabaseName(QStringLiteral("Data_Base"));
        boa.sql().add(QStringLiteral("select nome from dbtest.item"));
        // With one item in the table the divisor is 1 - 1 = 0, so the statement is valid but fails
        // when it runs, with SQLSTATE 22012.
        ruim.sql().add(QStringLiteral("select 1 / (count(*) - 1) from dbtest.item"));
        // readAhead itself does not throw. The error is left for the open of the query that caused
        // it, which can report it in its own context.
        EXPECT_EQ(roundTrips(pg(), [&] { Query::readAhead({&boa, &ruim}); }),
                  inTransaction ? 2 : 1); // and one to roll back to the batch's savepoint
        // One trip shows that the good query's rows were dropped along with the failed batch.
        EXPECT_EQ(roundTrips(pg(), [&] { boa.open(); }), 1);
        EXPECT_EQ(boa.field(0)->asString(), QStringLiteral("um"));
        try {
            ruim.open();
            ADD_FAILURE() << "no error";
        } catch (const DatabaseError &e) {
            EXPECT_EQ(e.sqlState(), QStringLiteral("22012"));
        }
        // Unlike readAhead, openTogether does throw, but the good query is left open, so a caller
        // that catches the error must expect some of the set to be active.
        EXPECT_THROW(Query::openTogether({&boa, &ruim}), DatabaseError);
        EXPECT_TRUE(boa.isActive());
        EXPECT_FALSE(ruim.isActive());
        if (inTransaction) {
            EXPECT_TRUE(db_->inTransaction());
            // An aborted transaction would refuse this insert, so it proves that the failures were
            // undone. The rollback then removes the row, which would otherwise make the divisor 2
            // - 1 = 1.
            db_->execute(QStringLiteral("insert into dbtest.item (id) values (2)"));
            db_->rollback();
        }
    }
}

// The session's user comes from what the server reports to the connection, also after a
// change of session authorization.
TEST_F(DbTest, TheSessionUserIsTheOneTheServerReports)
{
    const std::string user = scalar("select session_user");
    // PostgreSQL reports changes of the session user to the client unasked, and the name is read
    // from there, so it costs no query.
    EXPECT_EQ(roundTrips(pg(), [&] { EXPECT_EQ(db_->sessionUser().toStdString(), user); }), 0);
    run("DROP ROLE IF EXISTS dbtest_outro");
    run("CREATE ROLE dbtest_outro");
    run("SET SESSION AUTHORIZATION dbtest_outro");
    EXPECT_EQ(db_->sessionUser(), QStringLiteral("dbtest_outro"));
    // The reset must come before the drop: a session cannot drop the role it is running as, and
    // the new role has no right to drop roles.
    run("RESET SESSION AUTHORIZATION");
    run("DROP ROLE dbtest_outro");
    EXPECT_EQ(db_->sessionUser().toStdString(), user);
}

} // namespace
