// Cached updates written through update objects: apply, commit, cancel, in-memory lists.
#include "db_fixture.h"

#include "platform/db/database_error.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/transaction_scope.h"
#include "platform/db/update_sql.h"

#include <QCoreApplication>
#include <QTranslator>

using korva::DatabaseError;
using korva::test::TestDatabase;
using korva::DataSetState;
using korva::Query;
using korva::UpdateSql;
using korva::UpdateStatus;

namespace {

class CachedUpdatesTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        run("insert into dbtest.item (id, nome) values (1, 'um'), (2, 'dois'), (3, 'tres')");
        // The order the statements reached the server, kept by a trigger.
        run("create table if not exists dbtest.journal (n serial, what text)");
        run("truncate dbtest.journal");
        run("create or replace function dbtest.log() returns trigger language plpgsql as $$ "
            "begin insert into dbtest.journal (what) values (tg_op || ' ' || "
            "coalesce(new.id, old.id)); return coalesce(new, old); end $$");
        run("drop trigger if exists item_log on dbtest.item");
        run("create trigger item_log after insert or update or delete on dbtest.item "
            "for each row execute function dbtest.log()");

        upd_.modifySql() << QStringLiteral(
            "update dbtest.item set id = :\"Número Item\", nome = :NOME")
                         << QStringLiteral(" where id = :\"OLD_Número Item\"");
        upd_.insertSql().setText(
            QStringLiteral("insert into dbtest.item (id, nome) values (:\"Número Item\", :nome)"));
        upd_.deleteSql().setText(
            QStringLiteral("delete from dbtest.item where id = :\"OLD_Número Item\""));
        q_ = std::make_unique<Query>(db_.get());
        q_->setCachedUpdates(true);
        q_->setUpdateObject(&upd_);
        q_->sql().add(
            QStringLiteral("select id as \"Número Item\", nome from dbtest.item order by id"));
        q_->open();
    }

    void TearDown() override
    {
        q_.reset();
        DbTest::TearDown();
    }

    void setNome(const QString &value)
    {
        q_->edit();
        q_->fieldByName(QStringLiteral("NOME"))->setAsString(value);
        q_->post();
    }

    QStringList rows()
    {
        QStringList out;
        const korva::Bookmark mark = q_->bookmark();
        q_->first();
        while (!q_->eof()) {
            out << q_->field(0)->asString() + QLatin1Char(':') + q_->field(1)->asString();
            q_->next();
        }
        if (q_->bookmarkValid(mark))
            q_->gotoBookmark(mark);
        return out;
    }

    std::string journal() const
    {
        std::string out;
        for (const std::string &what :
             korva::test::column(pg(), "select what from dbtest.journal order by n")) {
            out += (out.empty() ? "" : ", ") + what;
        }
        return out;
    }

    // Makes three changes: modify row 2 (id becomes 20), insert 4, delete 1.
    void threeChanges()
    {
        q_->locate(QStringLiteral("Número Item"), 2);
        q_->edit();
        q_->field(0)->setAsInteger(20);
        q_->field(1)->setAsString(QStringLiteral("vinte"));
        q_->post();
        q_->append();
        q_->field(0)->setAsInteger(4);
        q_->field(1)->setAsString(QStringLiteral("quatro"));
        q_->post();
        q_->first();
        q_->deleteRecord();
    }

    UpdateSql upd_;
    std::unique_ptr<Query> q_;
};

TEST_F(CachedUpdatesTest, PostKeepsChangesInTheCacheUntilTheyAreApplied)
{
    EXPECT_FALSE(q_->updatesPending());
    threeChanges();
    EXPECT_TRUE(q_->updatesPending());
    EXPECT_EQ(items(), "1:um 2:dois 3:tres");
    EXPECT_EQ(rows(), QStringList({"20:vinte", "3:tres", "4:quatro"}));
    EXPECT_EQ(q_->updateStatus(), UpdateStatus::Modified);
}

TEST_F(CachedUpdatesTest, ApplyWritesEveryChangeInOrderAndCommitUpdatesEmptiesTheCache)
{
    threeChanges();
    db_->startTransaction();
    q_->applyUpdates();
    EXPECT_EQ(journal(), "UPDATE 20, INSERT 4, DELETE 1");
    db_->commit();
    EXPECT_EQ(items(), "3:tres 4:quatro 20:vinte");
    q_->commitUpdates(); // nothing left to write: no statement runs twice
    EXPECT_EQ(journal(), "UPDATE 20, INSERT 4, DELETE 1");
    EXPECT_FALSE(q_->updatesPending());
    // What was committed is the new original: a later change addresses the row by it.
    q_->locate(QStringLiteral("Número Item"), 20);
    EXPECT_EQ(q_->field(0)->oldValue().toDouble(), 20.0);
    setNome(QStringLiteral("VINTE"));
    q_->commitUpdates();
    EXPECT_EQ(items(), "3:tres 4:quatro 20:VINTE");
}

TEST_F(CachedUpdatesTest, AFailingApplyRaisesAndLeavesTheCacheIntact)
{
    threeChanges();
    run("insert into dbtest.item (id, nome) values (4, 'ocupado')"); // the insert will collide
    db_->startTransaction();
    try {
        q_->applyUpdates();
        FAIL() << "apply should fail";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("23505"));
    }
    db_->rollback();
    EXPECT_TRUE(q_->updatesPending());
    EXPECT_EQ(rows(), QStringList({"20:vinte", "3:tres", "4:quatro"}));
    run("delete from dbtest.item where id = 4");
    run("truncate dbtest.journal");
    // After the rollback everything is written again, the update that succeeded included.
    db_->startTransaction();
    q_->applyUpdates();
    db_->commit();
    q_->commitUpdates();
    EXPECT_EQ(journal(), "UPDATE 20, INSERT 4, DELETE 1");
    EXPECT_EQ(items(), "3:tres 4:quatro 20:vinte");
}

TEST_F(CachedUpdatesTest, ApplyThenRollbackOfTheTransactionWritesAgainOnTheNextSave)
{
    // A save: apply succeeds, a later step fails, the transaction rolls back; the user saves
    // again and the row must still reach the table.
    setNome(QStringLiteral("UM"));
    db_->startTransaction();
    q_->applyUpdates();
    db_->rollback();
    EXPECT_EQ(items(), "1:um 2:dois 3:tres");
    db_->startTransaction();
    q_->applyUpdates();
    db_->commit();
    q_->commitUpdates();
    EXPECT_EQ(items(), "1:UM 2:dois 3:tres");
}

TEST_F(CachedUpdatesTest, OutsideATransactionWhatWasWrittenBeforeAFailureIsNotWrittenTwice)
{
    threeChanges();
    upd_.deleteSql().setText(
        QStringLiteral("delete from dbtest.nao_existe where id = :\"OLD_Número Item\""));
    EXPECT_THROW(q_->applyUpdates(), DatabaseError);
    EXPECT_EQ(items(), "1:um 3:tres 4:quatro 20:vinte");
    upd_.deleteSql().setText(
        QStringLiteral("delete from dbtest.item where id = :\"OLD_Número Item\""));
    q_->applyUpdates();
    EXPECT_EQ(journal(), "UPDATE 20, INSERT 4, DELETE 1");
}

TEST_F(CachedUpdatesTest, CommitUpdatesWritesWhatWasNotAppliedAtOnce)
{
    // The lists edited in place commit after each post: the row is written at once.
    setNome(QStringLiteral("UM"));
    q_->commitUpdates();
    EXPECT_EQ(items(), "1:UM 2:dois 3:tres");
    EXPECT_FALSE(q_->updatesPending());
    q_->last();
    q_->deleteRecord();
    q_->commitUpdates();
    EXPECT_EQ(items(), "1:UM 2:dois");
}

TEST_F(CachedUpdatesTest, CancelUpdatesRestoresModifiedDropsInsertedAndBringsDeletedBack)
{
    q_->last();
    q_->insert(); // before "tres"
    q_->field(0)->setAsInteger(5);
    q_->post();
    q_->first();
    setNome(QStringLiteral("UM"));
    q_->next();
    q_->deleteRecord(); // "dois"
    q_->deleteRecord(); // the inserted 5
    EXPECT_EQ(rows(), QStringList({"1:UM", "3:tres"}));
    q_->cancelUpdates();
    EXPECT_EQ(rows(), QStringList({"1:um", "2:dois", "3:tres"}));
    EXPECT_FALSE(q_->updatesPending());
    q_->applyUpdates();
    EXPECT_EQ(journal(), "");
}

TEST_F(CachedUpdatesTest, AnInsertedRowDeletedBeforeApplyWritesNothing)
{
    q_->append();
    q_->field(0)->setAsInteger(9);
    q_->post();
    q_->deleteRecord();
    q_->applyUpdates();
    q_->commitUpdates();
    EXPECT_EQ(journal(), "");
}

TEST_F(CachedUpdatesTest, AParameterThatNamesNoFieldIsAnError)
{
    upd_.modifySql().setText(
        QStringLiteral("update dbtest.item set nome = :nomee where id = :OLD_id"));
    setNome(QStringLiteral("x"));
    EXPECT_THROW(q_->applyUpdates(), DatabaseError);
    EXPECT_EQ(items(), "1:um 2:dois 3:tres");
}

TEST_F(CachedUpdatesTest, AQueryWithoutRowsServesAsAnInMemoryList)
{
    Query criterios(db_.get());
    UpdateSql comments;
    comments.modifySql().add(QStringLiteral("/* inserido para permitir alterar */"));
    comments.insertSql().add(QStringLiteral("/* inserido para permitir inserir */"));
    comments.deleteSql().add(QStringLiteral("/* inserido para permitir excluir */"));
    criterios.setCachedUpdates(true);
    criterios.setUpdateObject(&comments);
    criterios.sql() << QStringLiteral("select cast(rpad(' ',2) as varchar(2)) conector,")
                    << QStringLiteral("       cast(rpad(' ',30) as varchar(30)) campo")
                    << QStringLiteral("where 1 = 0");
    criterios.open();
    EXPECT_TRUE(criterios.isEmpty());
    EXPECT_EQ(criterios.fieldByName(QStringLiteral("campo"))->size(), 30);
    for (const char *campo : {"Nome", "Valor", "Data"}) {
        criterios.append();
        criterios.fieldByName(QStringLiteral("campo"))->setAsString(QLatin1String(campo));
        criterios.post();
    }
    criterios.first();
    criterios.edit();
    criterios.fieldByName(QStringLiteral("conector"))->setAsString(QStringLiteral("E"));
    criterios.post();
    criterios.last();
    criterios.deleteRecord();
    criterios.applyUpdates();
    criterios.commitUpdates(); // nothing reaches the database, the rows stay
    EXPECT_EQ(criterios.recordCount(), 2);
    criterios.first();
    EXPECT_EQ(criterios.fieldByName(QStringLiteral("conector"))->asString(), QStringLiteral("E"));
    criterios.close();
    criterios.open(); // closing and opening again empties it
    EXPECT_TRUE(criterios.isEmpty());
}

TEST_F(CachedUpdatesTest, AModifyOrDeleteThatFindsNoRowIsRefusedAndStaysPending)
{
    // Another user deleted the row after it was read.
    struct Case {
        const char *name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"modify", [this] { setNome(QStringLiteral("UM")); }},
        {"delete", [this] { q_->deleteRecord(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        q_->cancelUpdates();
        q_->first();
        c.change();
        auto other = TestDatabase::instance().connect();
        korva::test::exec(other.get(), "delete from dbtest.item where id = 1");
        for (bool inTransaction : {false, true}) {
            if (inTransaction)
                db_->startTransaction();
            try {
                q_->applyUpdates();
                FAIL() << "the apply should be refused";
            } catch (const DatabaseError &e) {
                EXPECT_EQ(e.message(),
                          QStringLiteral("O registro foi alterado ou excluído por outro usuário."));
            }
            if (inTransaction)
                db_->rollback();
            EXPECT_TRUE(q_->updatesPending());
        }
        korva::test::exec(other.get(), "insert into dbtest.item (id, nome) values (1, 'um')");
    }
    // Written again once the row is back: the change was kept.
    q_->applyUpdates();
    EXPECT_EQ(items(), "2:dois 3:tres");
}

TEST_F(CachedUpdatesTest, AnUpdateObjectRequiringOneRowRaisesItsOwnMessageForAnyOtherCount)
{
    const QString own = QStringLiteral("Este item foi alterado por outro usuário.");
    upd_.setExactlyOneRow(true, own);
    struct Case {
        const char *name;
        const char *condition; // of the modify statement
        const char *before;    // run by "another user" before the apply
    };
    const Case cases[] = {
        {"no row", " where id = :\"OLD_Número Item\"", "delete from dbtest.item where id = 1"},
        {"two rows", " where id <= :\"OLD_Número Item\" + 1", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        run("truncate dbtest.item");
        run("insert into dbtest.item (id, nome) values (1, 'um'), (2, 'dois'), (3, 'tres')");
        upd_.modifySql().setText(QStringLiteral("update dbtest.item set nome = :NOME")
                                 + QString::fromUtf8(c.condition));
        q_->cancelUpdates();
        q_->close();
        q_->open();
        setNome(QStringLiteral("UM"));
        if (*c.before)
            run(c.before);
        db_->startTransaction();
        try {
            q_->applyUpdates();
            ADD_FAILURE() << "the apply should be refused";
        } catch (const DatabaseError &e) {
            EXPECT_EQ(e.message(), own);
        }
        db_->rollback();
        EXPECT_TRUE(q_->updatesPending());
        EXPECT_EQ(items().find("UM"), std::string::npos);
    }
}

TEST_F(CachedUpdatesTest, TheRowChangedByAnotherUserMessageIsTranslated)
{
    setNome(QStringLiteral("UM"));
    run("update dbtest.item set id = 10 where id = 1");
    const std::pair<const char *, const char *> languages[] = {
        {"es", "El registro fue modificado o eliminado por otro usuario."},
        {"en", "The record was changed or deleted by another user."},
    };
    for (const auto &[code, text] : languages) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/korva_platform_db_%1.qm")
                                        .arg(QLatin1String(code))));
        QCoreApplication::installTranslator(&translator);
        try {
            q_->applyUpdates();
            ADD_FAILURE() << "the apply should be refused";
        } catch (const DatabaseError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(text));
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

TEST_F(CachedUpdatesTest, ACommitTheServerRefusesLeavesTheRowToBeWrittenByTheNextSave)
{
    run("create table dbtest.codigo (id numeric(10) primary key, "
        "codigo varchar(10) unique deferrable initially deferred)");
    run("insert into dbtest.codigo values (1, 'A')");
    UpdateSql upd;
    upd.insertSql().setText(
        QStringLiteral("insert into dbtest.codigo (id, codigo) values (:id, :codigo)"));
    Query q(db_.get());
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    q.sql().add(QStringLiteral("select id, codigo from dbtest.codigo order by id"));
    q.open();
    q.append();
    q.fieldByName(QStringLiteral("id"))->setAsInteger(2);
    q.fieldByName(QStringLiteral("codigo"))->setAsString(QStringLiteral("A"));
    q.post();

    // A save: the insert goes through, the deferred constraint fails the COMMIT.
    db_->startTransaction();
    q.applyUpdates();
    try {
        db_->commit();
        FAIL() << "the commit should be refused";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("23505"));
    }
    EXPECT_FALSE(db_->inTransaction()); // the caller has nothing to roll back

    // The user corrects the value and saves again.
    q.edit();
    q.fieldByName(QStringLiteral("codigo"))->setAsString(QStringLiteral("B"));
    q.post();
    db_->startTransaction();
    q.applyUpdates();
    db_->commit();
    q.commitUpdates();
    auto other = TestDatabase::instance().connect();
    EXPECT_EQ(korva::test::column(other.get(),
                                  "select id || ':' || codigo from dbtest.codigo order by id"),
              std::vector<std::string>({"1:A", "2:B"}));
    run("drop table dbtest.codigo");
}

TEST_F(CachedUpdatesTest, ATransactionEndedOutsideTheLayerSettlesByWhatTheServerDid)
{
    struct Case {
        const char *name;
        std::function<void()> end; // ends the transaction of the apply behind the layer's back
    };
    const Case cases[] = {
        {"a statement commits", [this] { db_->execute(QStringLiteral("COMMIT")); }},
        {"the host commits and begins anew", [this] { run("COMMIT"); run("BEGIN"); }},
        {"the host rolls back", [this] { run("ROLLBACK"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        run("update dbtest.item set nome = 'um' where id = 1");
        run("truncate dbtest.journal");
        q_->close();
        q_->open();
        setNome(QStringLiteral("UM"));
        db_->startTransaction();
        q_->applyUpdates();
        c.end();
        if (!db_->inTransaction())
            db_->startTransaction();
        db_->rollback(); // a later failure rolls back whatever transaction is open now
        db_->startTransaction();
        q_->applyUpdates(); // written again only if the server did not keep it
        db_->commit();
        q_->commitUpdates();
        EXPECT_EQ(journal(), "UPDATE 1");
        EXPECT_EQ(items(), "1:UM 2:dois 3:tres");
    }
}

// A server routine stored a new name: the row takes it as read, so an update guarded by the
// value read finds the row, while the value shown and any pending edit stay as they were.
TEST_F(CachedUpdatesTest, StoredValueBecomesTheReadValueOnly)
{
    upd_.modifySql().clear();
    upd_.modifySql() << QStringLiteral("update dbtest.item set nome = :NOME")
                     << QStringLiteral(" where id = :\"OLD_Número Item\" and nome = :OLD_NOME");
    for (bool emEdicao : {false, true}) {
        SCOPED_TRACE(emEdicao ? "in edit" : "browsing");
        run("update dbtest.item set nome = 'um' where id = 1");
        q_->close();
        q_->open();
        if (emEdicao) {
            q_->edit();
            q_->fieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("digitado"));
        }
        run("update dbtest.item set nome = 'rotina' where id = 1");
        q_->setStoredValue(QStringLiteral("NOME"), QStringLiteral("rotina"));
        EXPECT_EQ(q_->fieldByName(QStringLiteral("NOME"))->oldValue().toString(), "rotina");
        EXPECT_EQ(q_->fieldByName(QStringLiteral("NOME"))->asString(),
                  emEdicao ? "digitado" : "um");
        EXPECT_EQ(q_->fieldByName(QStringLiteral("Número Item"))->oldValue().toInt(), 1);
        if (!emEdicao)
            q_->edit();
        q_->fieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("final"));
        q_->post();
        q_->applyUpdates();
        q_->commitUpdates();
        EXPECT_EQ(scalar("select nome from dbtest.item where id = 1"), "final");
    }
}

TEST_F(CachedUpdatesTest, ARowVersionRefusesWhatAnotherUserChangedAndFollowsTheUsersOwnSaves)
{
    // The row is read with its version; the save compares it and takes back the new one.
    namespace RV = korva::RowVersion;
    upd_.modifySql().setText(QStringLiteral("update dbtest.item set nome = :NOME where id = :\"OLD_Número Item\"")
                             + RV::check() + RV::returning());
    upd_.deleteSql().setText(
        QStringLiteral("delete from dbtest.item where id = :\"OLD_Número Item\"") + RV::check());
    upd_.insertSql().setText(
        QStringLiteral("insert into dbtest.item (id, nome) values (:\"Número Item\", :nome)")
        + RV::returning());
    q_->sql().setText(QStringLiteral("select id as \"Número Item\", nome, ") + RV::column("i")
                      + QStringLiteral(" from dbtest.item i order by id"));
    struct Case {
        const char *name;
        const char *other;       // what another user stores after the read ("" nothing)
        bool inTransaction;      // the save runs in a transaction that then commits
        bool refused;
    };
    const Case cases[] = {
        {"untouched", "", false, false},
        {"untouched, in a transaction", "", true, false},
        {"another user's name", "update dbtest.item set nome = 'outro' where id = 1", false, true},
        {"another user's name, in a transaction",
         "update dbtest.item set nome = 'outro' where id = 1", true, true},
        {"another user's save of the same value", "update dbtest.item set nome = nome where id = 1",
         false, true},
    };
    auto other = TestDatabase::instance().connect();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        run("truncate dbtest.item");
        run("insert into dbtest.item (id, nome) values (1, 'um'), (2, 'dois')");
        q_->cancelUpdates();
        q_->close();
        q_->open();
        setNome(QStringLiteral("primeiro"));
        if (*c.other)
            korva::test::exec(other.get(), c.other);
        auto save = [&] {
            if (c.inTransaction)
                db_->startTransaction();
            try {
                q_->applyUpdates();
                if (c.inTransaction)
                    db_->commit();
            } catch (...) {
                if (c.inTransaction)
                    db_->rollback();
                throw;
            }
            q_->commitUpdates();
        };
        if (c.refused) {
            try {
                save();
                FAIL() << "the save should be refused";
            } catch (const DatabaseError &e) {
                EXPECT_EQ(e.message(),
                          QStringLiteral("O registro foi alterado ou excluído por outro usuário."));
            }
            EXPECT_TRUE(q_->updatesPending());
            EXPECT_EQ(scalar("select nome from dbtest.item where id = 1"),
                      std::string(c.other).find("'outro'") != std::string::npos ? "outro" : "um");
            continue;
        }
        save();
        // The same user saves the row again, and deletes it, without reading it again.
        setNome(QStringLiteral("segundo"));
        save();
        EXPECT_EQ(scalar("select nome from dbtest.item where id = 1"), "segundo");
        q_->append();
        q_->field(0)->setAsInteger(5);
        q_->field(1)->setAsString(QStringLiteral("cinco"));
        q_->post();
        save();
        setNome(QStringLiteral("cinco, depois"));
        save();
        EXPECT_EQ(items(), "1:segundo 2:dois 5:cinco, depois");
        q_->first();
        q_->deleteRecord();
        save();
        EXPECT_EQ(items(), "2:dois 5:cinco, depois");
    }
    // A delete of a row another user changed is refused as well.
    run("truncate dbtest.item");
    run("insert into dbtest.item (id, nome) values (1, 'um')");
    q_->cancelUpdates();
    q_->close();
    q_->open();
    q_->deleteRecord();
    korva::test::exec(other.get(), "update dbtest.item set nome = 'outro' where id = 1");
    EXPECT_THROW(q_->applyUpdates(), DatabaseError);
    EXPECT_TRUE(q_->updatesPending());
    EXPECT_EQ(items(), "1:outro");
}

TEST_F(CachedUpdatesTest, SaveUpdatesWritesEveryChangeAsOneUnitOrNone)
{
    // The second insert repeats a key: the first one must not stay written.
    q_->append();
    q_->field(0)->setAsInteger(4);
    q_->field(1)->setAsString(QStringLiteral("quatro"));
    q_->post();
    q_->append();
    q_->field(0)->setAsInteger(2);
    q_->field(1)->setAsString(QStringLiteral("repetido"));
    q_->post();
    EXPECT_THROW(korva::saveUpdates(*q_), DatabaseError);
    EXPECT_EQ(items(), "1:um 2:dois 3:tres");
    EXPECT_TRUE(q_->updatesPending());
    EXPECT_FALSE(db_->inTransaction());
    // Mended, the same save writes both and leaves nothing pending.
    q_->edit();
    q_->field(0)->setAsInteger(5);
    q_->post();
    korva::saveUpdates(*q_);
    EXPECT_EQ(items(), "1:um 2:dois 3:tres 4:quatro 5:repetido");
    EXPECT_FALSE(q_->updatesPending());
    // Inside a caller's transaction it is a savepoint: the caller decides.
    db_->startTransaction();
    setNome(QStringLiteral("UM"));
    korva::saveUpdates(*q_);
    EXPECT_TRUE(db_->inTransaction());
    db_->rollback();
    EXPECT_EQ(items(), "1:um 2:dois 3:tres 4:quatro 5:repetido");
}

TEST_F(CachedUpdatesTest, ARoutineOfTheSessionIsFollowedAndAnotherUsersSaveIsRefusedBeforeIt)
{
    namespace RV = korva::RowVersion;
    upd_.modifySql().setText(
        QStringLiteral("update dbtest.item set nome = :NOME where id = :\"OLD_Número Item\"")
        + RV::check() + RV::returning());
    q_->sql().setText(QStringLiteral("select id as \"Número Item\", nome, ") + RV::column("i")
                      + QStringLiteral(" from dbtest.item i order by id"));
    q_->open();
    const QString tabela = QStringLiteral("dbtest.item");
    const QString chave = QStringLiteral("id");
    // Before the routine: the row as read is locked and compared.
    EXPECT_NO_THROW(RV::lockUnchanged(*db_, tabela, chave, 1, q_->storedValue(RV::field())));
    // The routine writes the row; the row takes the version it left and saves on top of it.
    run("update dbtest.item set nome = 'rotina' where id = 1");
    q_->setStoredValue(RV::field(), RV::stored(*db_, tabela, chave, 1));
    EXPECT_EQ(q_->storedValue(RV::field()), RV::stored(*db_, tabela, chave, 1));
    setNome(QStringLiteral("depois da rotina"));
    EXPECT_NO_THROW(q_->applyUpdates());
    // Applied, the next save compares the version the write returned.
    EXPECT_EQ(q_->storedValue(RV::field()), RV::stored(*db_, tabela, chave, 1));
    q_->commitUpdates();
    // Another user stores the row: the check before a routine refuses with the layer's text.
    auto other = TestDatabase::instance().connect();
    korva::test::exec(other.get(), "update dbtest.item set nome = 'outro' where id = 1");
    try {
        RV::lockUnchanged(*db_, tabela, chave, 1, q_->storedValue(RV::field()));
        FAIL() << "the check should refuse";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("O registro foi alterado ou excluído por outro usuário."));
        EXPECT_EQ(e.sqlState(), QStringLiteral("02000"));
    }
    EXPECT_EQ(items(), "1:outro 2:dois 3:tres");
}

// Inside a transaction an apply is one unit: a failing statement, or a row another user
// changed, leaves none of the apply's changes written, all of them pending, the transaction
// usable, and the error names the row whose change failed.
TEST_F(CachedUpdatesTest, AnApplyInATransactionIsAllOrNothingAndNamesTheFailingRow)
{
    struct Case {
        const char *name;
        const char *other;     // what another user stores before the apply
        const char *mend;      // what the user's second save finds instead
        QString sqlState;
        int row;               // the row the error names: [20:vinte, 3:tres, 4:quatro]
    };
    const Case cases[] = {
        {"the insert repeats a key", "insert into dbtest.item (id, nome) values (4, 'ocupado')",
         "delete from dbtest.item where id = 4", QStringLiteral("23505"), 3},
        {"another user removed the modified row", "delete from dbtest.item where id = 2",
         "insert into dbtest.item (id, nome) values (2, 'dois')", QStringLiteral("02000"), 1},
    };
    auto other = TestDatabase::instance().connect();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        run("truncate dbtest.item");
        run("insert into dbtest.item (id, nome) values (1, 'um'), (2, 'dois'), (3, 'tres')");
        q_->cancelUpdates();
        q_->close();
        q_->open();
        threeChanges();
        korva::test::exec(other.get(), c.other);
        run("truncate dbtest.journal");
        const std::string before = items();
        db_->startTransaction();
        try {
            q_->applyUpdates();
            FAIL() << "the apply should fail";
        } catch (const DatabaseError &e) {
            EXPECT_EQ(e.sqlState(), c.sqlState);
            EXPECT_EQ(e.row(), c.row);
            if (c.sqlState == QStringLiteral("02000")) {
                EXPECT_EQ(e.message(),
                          QStringLiteral("O registro foi alterado ou excluído por outro usuário."));
            }
        }
        // Seen from inside the transaction: nothing of the apply is there.
        EXPECT_EQ(journal(), "");
        EXPECT_EQ(items(), before);
        EXPECT_TRUE(db_->inTransaction());
        EXPECT_NO_THROW(db_->execute(QStringLiteral("select 1")));
        db_->commit();
        EXPECT_TRUE(q_->updatesPending());
        EXPECT_EQ(rows(), QStringList({"20:vinte", "3:tres", "4:quatro"}));
        // Mended, the next save writes every change once.
        korva::test::exec(other.get(), c.mend);
        run("truncate dbtest.journal");
        korva::saveUpdates(*q_);
        EXPECT_EQ(journal(), "UPDATE 20, INSERT 4, DELETE 1");
        EXPECT_EQ(items(), "3:tres 4:quatro 20:vinte");
        EXPECT_FALSE(q_->updatesPending());
    }
}

TEST_F(CachedUpdatesTest, AnApplyInATransactionCostsOneRoundTripWhateverItsRows)
{
    for (int count : {1, 200}) {
        SCOPED_TRACE(count);
        run("delete from dbtest.item where id > 3");
        q_->close();
        q_->open();
        for (int i = 0; i < count; ++i) {
            q_->append();
            q_->field(0)->setAsInteger(100 + i);
            q_->field(1)->setAsString(QStringLiteral("linha %1").arg(i));
            q_->post();
        }
        setNome(QStringLiteral("alterado"));
        db_->startTransaction();
        // The statements with the transaction's id in one pipeline; the savepoint is released
        // by the COMMIT.
        EXPECT_EQ(roundTrips(pg(), [&] { q_->applyUpdates(); }), 1);
        db_->commit();
        q_->commitUpdates();
        EXPECT_EQ(scalar("select count(*) from dbtest.item where id >= 100"),
                  std::to_string(count));
    }
}

// A save in a transaction of its own is the apply, with the BEGIN in its pipeline, and the
// COMMIT, which asks in the same round trip which transaction it ends: two round trips, and the
// rows settle as committed without another question. A scope that runs nothing costs none.
TEST_F(CachedUpdatesTest, ASaveInItsOwnTransactionCostsTwoRoundTrips)
{
    setNome(QStringLiteral("UM"));
    EXPECT_EQ(roundTrips(pg(), [&] { korva::saveUpdates(*q_); }), 2);
    EXPECT_FALSE(q_->updatesPending());
    EXPECT_FALSE(db_->inTransaction());
    EXPECT_EQ(items(), "1:UM 2:dois 3:tres");
    EXPECT_EQ(roundTrips(pg(), [&] {
                  korva::TransactionScope scope(*db_);
                  EXPECT_TRUE(db_->inTransaction());
                  scope.commit();
              }),
              0);
    EXPECT_EQ(PQtransactionStatus(pg()), PQTRANS_IDLE);
    // Refused by the server, the save rolls back in one more round trip and keeps the change.
    run("alter table dbtest.item add constraint curto check (length(nome) < 10)");
    setNome(QStringLiteral("um nome longo demais"));
    EXPECT_THROW(korva::saveUpdates(*q_), DatabaseError);
    EXPECT_TRUE(q_->updatesPending());
    EXPECT_EQ(PQtransactionStatus(pg()), PQTRANS_IDLE);
    run("alter table dbtest.item drop constraint curto");
    korva::saveUpdates(*q_);
    EXPECT_EQ(items(), "1:um nome longo demais 2:dois 3:tres");
}

// A statement of the apply that the server runs only with declared types (42P08 here) is sent
// again with them in one more round trip, and from then on with them at once.
TEST_F(CachedUpdatesTest, AnApplyRetriesAStatementWithDeclaredTypesAndRemembersIt)
{
    run("update dbtest.item set valor = 1.5 where id = 1");
    UpdateSql upd;
    upd.modifySql().setText(QStringLiteral(
        "update dbtest.item set nome = :nome "
        "where id = :OLD_id and (:OLD_valor IS NULL OR valor = :OLD_valor)"));
    Query q(db_.get());
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    q.sql().add(QStringLiteral("select id, nome, valor from dbtest.item order by id"));
    q.open();
    const int expected[] = {2, 1, 1}; // first: refused untyped, then typed again
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        q.setRecNo(i + 1);
        q.edit();
        q.fieldByName(QStringLiteral("nome"))->setAsString(QStringLiteral("novo %1").arg(i));
        q.post();
        db_->startTransaction();
        EXPECT_EQ(roundTrips(pg(), [&] { q.applyUpdates(); }), expected[i]);
        db_->commit();
        q.commitUpdates();
    }
    EXPECT_EQ(items(), "1:novo 0 2:novo 1 3:novo 2");
}

} // namespace
