// States, navigation, bookmarks, locate and the order of a data set's events.
#include "db_fixture.h"

#include "platform/db/database_error.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/silent_abort.h"

using korva::DatabaseError;
using korva::DataSet;
using korva::DataSetState;
using korva::DataType;
using korva::FieldKind;
using korva::Query;
using korva::SilentAbort;

namespace {

// Each test starts with three committed-to-table rows and a closed query in `q_`, so a test can
// attach handlers, add fields or change the SQL before it calls open().
class DataSetTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // In every row valor equals id, which lets the later assertions work out expected numbers
        // by hand: row 2 is 'dois' with valor 2.
        run("insert into dbtest.item (id, nome, valor) values "
            "(1, 'um', 1), (2, 'dois', 2), (3, 'três', 3)");
        q_ = std::make_unique<Query>(db_.get());
        q_->setName(QStringLiteral("Q_Item"));
        // Without cached updates edit() throws, as the plain query in
        // EditingNeedsEditStateAndCachedUpdates shows, so the editing tests depend on this line.
        q_->setCachedUpdates(true);
        // The order by makes positions predictable: recNo 1, 2 and 3 are um, dois and três.
        q_->sql().add(QStringLiteral("select id, nome, valor from dbtest.item order by id"));
    }

    void TearDown() override
    {
        // The query was built on the raw pointer from `db_`, so it goes before the base fixture
        // tears down. This also destroys the handlers while `events_`, which they write to, is
        // still alive.
        q_.reset();
        DbTest::TearDown();
    }

    // Records every event of the query as its name.
    void recordEvents()
    {
        // Returns a handler that appends the given name to `events_`. The inner lambda keeps only
        // the pointer, which is enough because the names passed in are string literals.
        auto rec = [this](const char *name) {
            return [this, name](DataSet &) { events_.push_back(name); };
        };
        q_->beforeOpen = rec("BeforeOpen");
        q_->afterOpen = rec("AfterOpen");
        q_->beforeClose = rec("BeforeClose");
        q_->afterClose = rec("AfterClose");
        q_->beforeInsert = rec("BeforeInsert");
        q_->afterInsert = rec("AfterInsert");
        q_->beforeEdit = rec("BeforeEdit");
        q_->afterEdit = rec("AfterEdit");
        q_->beforePost = rec("BeforePost");
        q_->afterPost = rec("AfterPost");
        q_->beforeCancel = rec("BeforeCancel");
        q_->afterCancel = rec("AfterCancel");
        q_->beforeDelete = rec("BeforeDelete");
        q_->afterDelete = rec("AfterDelete");
        q_->beforeScroll = rec("BeforeScroll");
        q_->afterScroll = rec("AfterScroll");
        q_->onNewRecord = rec("OnNewRecord");
    }

    // Swapping with an empty vector hands over the log and clears it, so each expectation sees
    // only the events since the previous take().
    std::vector<std::string> take()
    {
        std::vector<std::string> out;
        out.swap(events_);
        return out;
    }

    QString nome() const { return q_->fieldByName(QStringLiteral("nome"))->asString(); }

    std::unique_ptr<Query> q_;
    std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

TEST_F(DataSetTest, NavigatesWithBofAndEof)
{
    EXPECT_EQ(q_->state(), DataSetState::Inactive);
    // Moving in a closed data set throws instead of doing nothing.
    EXPECT_THROW(q_->next(), DatabaseError);
    q_->open();
    EXPECT_EQ(q_->state(), DataSetState::Browse);
    EXPECT_EQ(q_->recordCount(), 3);
    EXPECT_TRUE(q_->bof());
    EXPECT_FALSE(q_->eof());
    QStringList seen;
    // Reaching the last row does not set eof; the next() after it does. The third next() finds no
    // further row, so três is still collected and the loop then ends.
    while (!q_->eof()) {
        seen << nome();
        q_->next();
    }
    EXPECT_EQ(seen, QStringList({"um", "dois", "três"}));
    EXPECT_EQ(nome(), QStringLiteral("três")); // eof stays on the last row
    q_->prior();
    EXPECT_EQ(nome(), QStringLiteral("dois"));
    EXPECT_FALSE(q_->eof());
    q_->first();
    q_->prior();
    EXPECT_TRUE(q_->bof());
    EXPECT_EQ(q_->recNo(), 1);
    // Unlike arriving on row 3 through next(), last() sets eof at once.
    q_->last();
    EXPECT_TRUE(q_->eof());
    EXPECT_EQ(q_->recNo(), 3);
    // moveBy returns the signed distance moved: from row 3 by -2 lands on row 1.
    EXPECT_EQ(q_->moveBy(-2), -2);
    EXPECT_EQ(nome(), QStringLiteral("um"));
    q_->setRecNo(2);
    EXPECT_EQ(nome(), QStringLiteral("dois"));
}

TEST_F(DataSetTest, AnEmptyResultIsBofAndEof)
{
    // The condition matches no row but the result still has its columns, so the field lookup below
    // works and gives null. With no current row recNo is 0, not 1.
    q_->sql().setText(QStringLiteral("select id, nome from dbtest.item where 1 = 0"));
    q_->open();
    EXPECT_TRUE(q_->isEmpty());
    EXPECT_TRUE(q_->bof());
    EXPECT_TRUE(q_->eof());
    EXPECT_EQ(q_->recNo(), 0);
    EXPECT_TRUE(q_->fieldByName(QStringLiteral("nome"))->isNull());
    EXPECT_THROW(q_->deleteRecord(), DatabaseError);
}

TEST_F(DataSetTest, BookmarksSurviveAReopenWhileTheRowStillExists)
{
    q_->open();
    q_->next();
    const korva::Bookmark mark = q_->bookmark();
    q_->last();
    q_->gotoBookmark(mark);
    EXPECT_EQ(nome(), QStringLiteral("dois"));
    q_->close();
    q_->open();
    // An assertion that stops the test, because gotoBookmark throws on an invalid bookmark.
    ASSERT_TRUE(q_->bookmarkValid(mark));
    q_->gotoBookmark(mark);
    EXPECT_EQ(nome(), QStringLiteral("dois"));
    // Removes dois and três. After the reopen the bookmark is invalid and does not fall back to
    // the one row left.
    run("delete from dbtest.item where id > 1");
    q_->close();
    q_->open();
    EXPECT_FALSE(q_->bookmarkValid(mark));
    EXPECT_THROW(q_->gotoBookmark(mark), DatabaseError);
}

TEST_F(DataSetTest, LocateFindsByOneOrSeveralFieldsAndStaysWhenNothingMatches)
{
    q_->open();
    EXPECT_TRUE(q_->locate(QStringLiteral("id"), 3));
    EXPECT_EQ(nome(), QStringLiteral("três"));
    // Several fields are separated by semicolons, with the values listed in the same order. Field
    // names match regardless of case, but text values do not by default, as the search for DOIS
    // shows.
    EXPECT_TRUE(q_->locate(QStringLiteral("ID;Nome"), QVariantList{2, QStringLiteral("dois")}));
    EXPECT_EQ(nome(), QStringLiteral("dois"));
    EXPECT_FALSE(q_->locate(QStringLiteral("nome"), QStringLiteral("DOIS")));
    EXPECT_EQ(nome(), QStringLiteral("dois"));
    // Both options are needed: one lets TR match tr, the other accepts it as the start of três.
    EXPECT_TRUE(q_->locate(QStringLiteral("nome"), QStringLiteral("TR"),
                           DataSet::CaseInsensitive | DataSet::PartialKey));
    EXPECT_EQ(nome(), QStringLiteral("três"));
    // The text "1" finds the numeric id 1, so the value need not have the field's own type.
    EXPECT_TRUE(q_->locate(QStringLiteral("id"), QStringLiteral("1")));
    EXPECT_EQ(nome(), QStringLiteral("um"));
}

TEST_F(DataSetTest, EventsOfOpenScrollAndCloseComeInTheClassicOrder)
{
    recordEvents();
    q_->open();
    // Opening reports AfterScroll for the first row without a BeforeScroll, since no row was
    // current before.
    EXPECT_EQ(take(), (Events{"BeforeOpen", "AfterOpen", "AfterScroll"}));
    q_->next();
    EXPECT_EQ(take(), (Events{"BeforeScroll", "AfterScroll"}));
    q_->close();
    EXPECT_EQ(take(), (Events{"BeforeClose", "AfterClose"}));
}

TEST_F(DataSetTest, EventsOfInsertEditPostCancelAndDeleteComeInTheClassicOrder)
{
    // Opened before recording starts, so the open events stay out of the first expectation.
    q_->open();
    recordEvents();
    q_->append();
    EXPECT_EQ(
        take(),
        (Events{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"}));
    EXPECT_EQ(q_->state(), DataSetState::Insert);
    q_->fieldByName(QStringLiteral("id"))->setAsInteger(4);
    q_->post();
    EXPECT_EQ(take(), (Events{"BeforePost", "AfterPost"}));
    q_->edit();
    EXPECT_EQ(take(), (Events{"BeforeEdit", "AfterEdit"}));
    q_->cancel();
    EXPECT_EQ(take(), (Events{"BeforeCancel", "AfterCancel"}));
    q_->deleteRecord();
    EXPECT_EQ(take(), (Events{"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}));
    // Scrolling away from a changed row posts it first.
    q_->first();
    q_->edit();
    q_->fieldByName(QStringLiteral("nome"))->setAsString(QStringLiteral("UM"));
    // Drops the events of first() and edit(), leaving only what next() causes.
    take();
    q_->next();
    EXPECT_EQ(take(), (Events{"BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"}));
}

TEST_F(DataSetTest, ASilentAbortInABeforeHandlerRefusesTheActionAndKeepsTheState)
{
    q_->open();
    q_->next();
    bool refuse = true;
    // `refuse` is captured by reference, so clearing it later disarms all four handlers without
    // detaching them.
    auto refuser = [&](DataSet &) {
        if (refuse)
            throw SilentAbort();
    };
    q_->beforeInsert = refuser;
    q_->beforeEdit = refuser;
    q_->beforeDelete = refuser;
    q_->beforeScroll = refuser;
    EXPECT_THROW(q_->insert(), SilentAbort);
    EXPECT_THROW(q_->edit(), SilentAbort);
    EXPECT_THROW(q_->deleteRecord(), SilentAbort);
    EXPECT_THROW(q_->next(), SilentAbort);
    EXPECT_EQ(q_->state(), DataSetState::Browse);
    EXPECT_EQ(q_->recordCount(), 3);
    EXPECT_EQ(nome(), QStringLiteral("dois"));

    // A before-post refusal keeps the row in edit with the typed values.
    refuse = false;
    q_->beforePost = [](DataSet &ds) {
        if (ds.fieldByName(QStringLiteral("nome"))->asString().isEmpty())
            throw DatabaseError(QStringLiteral("Informe o nome!"));
    };
    q_->edit();
    q_->fieldByName(QStringLiteral("nome"))->clear();
    // The 9 shows that a refused post keeps typed values; the cancel below brings back the stored
    // 2.
    q_->fieldByName(QStringLiteral("valor"))->setAsFloat(9);
    EXPECT_THROW(q_->post(), DatabaseError);
    EXPECT_EQ(q_->state(), DataSetState::Edit);
    EXPECT_DOUBLE_EQ(q_->fieldByName(QStringLiteral("valor"))->asFloat(), 9);
    q_->cancel();
    EXPECT_DOUBLE_EQ(q_->fieldByName(QStringLiteral("valor"))->asFloat(), 2);
    EXPECT_FALSE(q_->updatesPending());

    // A failing new-record handler undoes the insert.
    q_->onNewRecord
        = [](DataSet &) { throw DatabaseError(QStringLiteral("Sequence x não existe!")); };
    // The failed append also puts the cursor back on dois, not on the last row.
    EXPECT_THROW(q_->append(), DatabaseError);
    EXPECT_EQ(q_->state(), DataSetState::Browse);
    EXPECT_EQ(q_->recordCount(), 3);
    EXPECT_EQ(nome(), QStringLiteral("dois"));
}

TEST_F(DataSetTest, InsertPlacesTheRowBeforeTheCurrentOneAndCancelRemovesIt)
{
    q_->open();
    q_->next();
    // The new row takes position 2 and pushes dois to 3; cancel reverses both.
    q_->insert();
    EXPECT_EQ(q_->recNo(), 2);
    EXPECT_EQ(q_->recordCount(), 4);
    EXPECT_TRUE(q_->fieldByName(QStringLiteral("nome"))->isNull());
    q_->cancel();
    EXPECT_EQ(q_->recordCount(), 3);
    EXPECT_EQ(nome(), QStringLiteral("dois"));
    // append ignores the current row: from position 2 the new row still becomes the fourth.
    q_->append();
    EXPECT_EQ(q_->recNo(), 4);
    q_->fieldByName(QStringLiteral("nome"))->setAsString(QStringLiteral("quatro"));
    q_->post();
    EXPECT_EQ(q_->recordCount(), 4);
    q_->last();
    EXPECT_EQ(nome(), QStringLiteral("quatro"));
}

TEST_F(DataSetTest, EditingNeedsEditStateAndCachedUpdates)
{
    q_->open();
    EXPECT_THROW(q_->fieldByName(QStringLiteral("nome"))->setAsString(QStringLiteral("x")),
                 DatabaseError);
    q_->edit();
    korva::Field *nomeField = q_->fieldByName(QStringLiteral("nome"));
    EXPECT_EQ(nomeField->oldValue(), QVariant(QStringLiteral("um")));
    nomeField->setAsString(QStringLiteral("novo"));
    EXPECT_TRUE(q_->isModified());
    EXPECT_TRUE(nomeField->isModified());
    EXPECT_FALSE(q_->fieldByName(QStringLiteral("valor"))->isModified());
    EXPECT_EQ(nomeField->oldValue(), QVariant(QStringLiteral("um")));
    // Posting does not reset oldValue: it still gives um, the value before the edit, although the
    // field now reads novo.
    q_->post();
    EXPECT_EQ(nomeField->asString(), QStringLiteral("novo"));
    EXPECT_EQ(nomeField->oldValue(), QVariant(QStringLiteral("um")));
    nomeField->setReadOnly(true);
    q_->edit();
    EXPECT_THROW(nomeField->setAsString(QStringLiteral("x")), DatabaseError);
    q_->cancel();

    // This query never turns cached updates on, so edit() throws and the state stays Browse.
    Query plain(db_.get());
    plain.sql().add(QStringLiteral("select * from dbtest.item"));
    plain.open();
    EXPECT_THROW(plain.edit(), DatabaseError);
    EXPECT_EQ(plain.state(), DataSetState::Browse);
}

TEST_F(DataSetTest, SettingAFieldConvertsToItsType)
{
    q_->open();
    q_->edit();
    korva::Field *valor = q_->fieldByName(QStringLiteral("valor"));
    valor->setAsString(QStringLiteral("12.75"));
    EXPECT_DOUBLE_EQ(valor->asFloat(), 12.75);
    // An empty string becomes null, for a number here and for text further down, whereas text that
    // is not a number throws.
    valor->setAsString(QString());
    EXPECT_TRUE(valor->isNull());
    EXPECT_THROW(valor->setAsString(QStringLiteral("abc")), DatabaseError);
    korva::Field *nomeField = q_->fieldByName(QStringLiteral("nome"));
    nomeField->setAsFloat(2.5);
    EXPECT_EQ(nomeField->asString(), QStringLiteral("2.5"));
    nomeField->setAsString(QString());
    EXPECT_TRUE(nomeField->isNull());
    q_->cancel();
}

TEST_F(DataSetTest, CalculatedFieldsFollowTheCurrentRowAndItsChanges)
{
    korva::Field *dobro
        = q_->addField(QStringLiteral("DOBRO"), DataType::Float, FieldKind::Calculated);
    // The handler may assign the calculated field; the same assignment from outside throws below,
    // even in edit state.
    q_->onCalcFields = [](DataSet &ds) {
        ds.fieldByName(QStringLiteral("dobro"))
            ->setAsFloat(ds.fieldByName(QStringLiteral("valor"))->asFloat() * 2);
    };
    q_->open();
    // Three selected columns plus the added one: adding a field by hand does not replace those of
    // the query.
    EXPECT_EQ(q_->fieldCount(), 4);
    EXPECT_DOUBLE_EQ(dobro->asFloat(), 2);
    q_->next();
    EXPECT_DOUBLE_EQ(dobro->asFloat(), 4);
    // Rows count from 0 here, so 2 is the third row and gives 3 * 2 = 6, while recNo counts from 1
    // and stays at 2.
    EXPECT_DOUBLE_EQ(q_->valueAt(2, dobro).toDouble(), 6); // another row, for a grid
    EXPECT_EQ(q_->recNo(), 2);
    q_->edit();
    q_->fieldByName(QStringLiteral("valor"))->setAsFloat(10);
    // Recalculated as soon as valor changes, before any post: 10 * 2 = 20. Cancelling restores
    // valor 2 and so 4.
    EXPECT_DOUBLE_EQ(dobro->asFloat(), 20);
    EXPECT_THROW(dobro->setAsFloat(1), DatabaseError);
    q_->cancel();
    EXPECT_DOUBLE_EQ(dobro->asFloat(), 4);
}

TEST_F(DataSetTest, GridsReadOtherRowsWithoutMovingTheCurrentOne)
{
    q_->open();
    korva::Field *nomeField = q_->fieldByName(QStringLiteral("nome"));
    EXPECT_EQ(q_->valueAt(2, nomeField), QVariant(QStringLiteral("três")));
    EXPECT_EQ(q_->displayTextAt(1, nomeField), QStringLiteral("dois"));
    // A row past the end gives an invalid QVariant instead of throwing.
    EXPECT_EQ(q_->valueAt(9, nomeField), QVariant());
    EXPECT_EQ(q_->currentRow(), 0);
    EXPECT_EQ(nome(), QStringLiteral("um"));
}

} // namespace
