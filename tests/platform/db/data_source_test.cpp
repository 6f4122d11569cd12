// Data sources: bound controls and dependent data sets follow every change of a data set.
#include "db_fixture.h"

#include "platform/db/data_source.h"
#include "platform/db/data_source_listener.h"
#include "platform/db/field.h"
#include "platform/db/query.h"

using korva::DataEvent;
using korva::DataSetState;
using korva::DataSource;
using korva::DataSourceListener;
using korva::Field;
using korva::Query;

namespace {

// Turns an event into a short label, so a test can compare a control's notifications, in order,
// with a list of strings. An event missing from the switch becomes "?" and so fails the comparison
// instead of vanishing from the log.
const char *eventName(DataEvent event)
{
    switch (event) {
    case DataEvent::ActiveChanged:
        return "Active";
    case DataEvent::DataSetChanged:
        return "Changed";
    case DataEvent::DataSetScrolled:
        return "Scrolled";
    case DataEvent::RecordChanged:
        return "Record";
    case DataEvent::FieldChanged:
        return "Field";
    case DataEvent::StateChanged:
        return "State";
    case DataEvent::UpdateRecord:
        return "Update";
    }
    return "?";
}

// A control bound to one field: shows its text and, like an edit, holds typed text until the
// data set asks for it before a post.
class FakeEdit : public DataSourceListener
{
public:
    // Keeps a reference to the source and registers with it; the destructor unregisters through
    // the same reference, so an edit must be declared after its source and die before it.
    FakeEdit(DataSource &source, QString fieldName)
        : source_(source), fieldName_(std::move(fieldName))
    {
        source_.addListener(this);
    }
    ~FakeEdit() override { source_.removeListener(this); }

    // The event is logged before anything is written, so "Update" stands ahead of any entry that
    // the write itself causes. The shown text is refreshed last and so reflects the write.
    void dataEvent(DataSource &source, DataEvent event, Field *field) override
    {
        std::string entry = eventName(event);
        if (field)
            entry += ":" + field->fieldName().toStdString();
        log.push_back(entry);
        // Empty typed text means nothing is pending, and the post then leaves the field alone.
        // Clearing it after the write keeps a later post from writing the same text again.
        if (event == DataEvent::UpdateRecord && !typed.isEmpty()) {
            source.dataSet()->fieldByName(fieldName_)->setAsString(typed);
            typed.clear();
        }
        // A null data set, a closed one and an unknown field name all end in a null field, which
        // blanks the shown text.
        Field *mine = source.dataSet() && source.dataSet()->isActive()
            ? source.dataSet()->findField(fieldName_)
            : nullptr;
        shown = mine ? mine->displayText() : QString();
    }

    // Text is held only if the source agrees to edit; otherwise it is dropped, and a later post
    // finds nothing to write.
    void type(const QString &text)
    {
        if (source_.edit())
            typed = text;
    }

    // Swapping empties the log, so each expectation sees just the events since the previous call.
    std::vector<std::string> take()
    {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    DataSource &source_;
    QString fieldName_;
    QString typed;
    QString shown;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

class DataSourceTest : public DbTest
{
protected:
    // The base set-up must run first, since db_ is used here. The truncate is needed because the
    // table may already exist with rows from an earlier test. Item 1 ends up with two lines and
    // item 2 with one, so a row count tells which master row is followed.
    void SetUp() override
    {
        DbTest::SetUp();
        run("insert into dbtest.item (id, nome) values (1, 'um'), (2, 'dois')");
        run("create table if not exists dbtest.linha (item_id numeric, texto text)");
        run("truncate dbtest.linha");
        run("insert into dbtest.linha values (1, 'a'), (1, 'b'), (2, 'c')");
        q_.setDatabase(db_.get());
        q_.setCachedUpdates(true);
        q_.sql().add(QStringLiteral("select id, nome from dbtest.item order by id"));
        ds_.setDataSet(&q_);
    }

    // Declared before ds_, so the source is destroyed first, while its data set still exists.
    Query q_;
    DataSource ds_;
};

// The control asks for "NOME" while the column is nome, so this also relies on field lookup
// ignoring case.
TEST_F(DataSourceTest, BoundControlsAreToldOfOpenScrollStateFieldAndClose)
{
    FakeEdit edit(ds_, QStringLiteral("NOME"));
    q_.open();
    EXPECT_EQ(edit.take(), (Log{"Active"}));
    EXPECT_EQ(edit.shown, QStringLiteral("um"));
    q_.next();
    EXPECT_EQ(edit.take(), (Log{"Scrolled"}));
    EXPECT_EQ(edit.shown, QStringLiteral("dois"));
    q_.edit();
    EXPECT_EQ(edit.take(), (Log{"State", "Record"}));
    q_.fieldByName(QStringLiteral("nome"))->setAsString(QStringLiteral("DOIS"));
    EXPECT_EQ(edit.take(), (Log{"Field:nome"}));
    EXPECT_EQ(edit.shown, QStringLiteral("DOIS"));
    q_.post();
    // Controls are asked for their text first, while the row is still being edited; the state
    // changes after that.
    EXPECT_EQ(edit.take(), (Log{"Update", "State", "Changed"}));
    q_.close();
    EXPECT_EQ(edit.take(), (Log{"Active"}));
    EXPECT_EQ(edit.shown, QString());
}

TEST_F(DataSourceTest, AControlWritesWhatTheUserTypedBeforeThePost)
{
    FakeEdit edit(ds_, QStringLiteral("nome"));
    q_.open();
    edit.type(QStringLiteral("digitado")); // autoEdit puts the data set into edit
    EXPECT_EQ(q_.state(), DataSetState::Edit);
    q_.post();
    EXPECT_EQ(q_.fieldByName(QStringLiteral("nome"))->asString(), QStringLiteral("digitado"));
    // Without autoEdit the source refuses to start an edit, so "outro" is not kept and the data
    // set stays in Browse.
    ds_.setAutoEdit(false);
    edit.type(QStringLiteral("outro"));
    EXPECT_EQ(q_.state(), DataSetState::Browse);
}

TEST_F(DataSourceTest, DisabledControlsHearNothingUntilEnabledAgain)
{
    FakeEdit edit(ds_, QStringLiteral("nome"));
    q_.open();
    edit.take();
    q_.disableControls();
    // Disabling nests: after two calls, the first enableControls still delivers nothing and the
    // second one does.
    q_.disableControls();
    while (!q_.eof())
        q_.next();
    q_.enableControls();
    EXPECT_TRUE(edit.take().empty());
    q_.enableControls();
    // The scrolls made meanwhile collapse into one "Changed", and the control catches up with the
    // last row.
    EXPECT_EQ(edit.take(), (Log{"Changed"}));
    EXPECT_EQ(edit.shown, QStringLiteral("dois"));
    q_.disableControls();
    q_.close();
    q_.enableControls();
    // A close made while disabled is reported as "Active", not as "Changed", since the data set is
    // no longer open.
    EXPECT_EQ(edit.take(), (Log{"Active"}));
}

TEST_F(DataSourceTest, ADependentDataSetFollowsTheMasterRow)
{
    Query linhas(db_.get());
    linhas.sql().add(
        QStringLiteral("select texto from dbtest.linha where item_id = :id order by texto"));
    linhas.setMasterSource(&ds_);
    DataSource linhasSource(&linhas);
    FakeEdit texto(linhasSource, QStringLiteral("texto"));
    int reopened = 0;
    // Counts opens of the dependent set: one by the explicit open, one when the master moves to
    // row 2, hence 2 below.
    linhas.afterOpen = [&](korva::DataSet &) { ++reopened; };
    q_.open();
    linhas.open(); // :id has no value of its own: the master's field gives it
    EXPECT_EQ(linhas.recordCount(), 2);
    EXPECT_EQ(texto.shown, QStringLiteral("a"));
    q_.next();
    EXPECT_EQ(linhas.recordCount(), 1);
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("texto"))->asString(), QStringLiteral("c"));
    EXPECT_EQ(texto.shown, QStringLiteral("c"));
    EXPECT_EQ(reopened, 2);
    q_.close();
    EXPECT_FALSE(linhas.isActive());
    linhas.paramByName(QStringLiteral("id")).setAsInteger(1); // an own value wins
    q_.open();
    linhas.open();
    q_.next();
    // The master stands on item 2, which has one line, but the parameter's own value 1 still
    // selects the two lines of item 1.
    EXPECT_EQ(linhas.recordCount(), 2);

    // The master's source may go first; the dependent set stops following it.
    auto masterSource = std::make_unique<DataSource>(&q_);
    linhas.setMasterSource(masterSource.get());
    // Destroying the source clears the dependent set's pointer to it, so the later move of q_
    // neither reopens nor closes linhas.
    masterSource.reset();
    EXPECT_EQ(linhas.masterSource(), nullptr);
    q_.first();
    EXPECT_TRUE(linhas.isActive());
}

// The leaver unregisters inside its first call, made by the open, so the scroll no longer reaches
// it and the count stays 1.
TEST_F(DataSourceTest, ListenersMayLeaveWhileBeingNotifiedAndADestroyedDataSetDetaches)
{
    struct Leaver : DataSourceListener {
        int calls = 0;
        void dataEvent(DataSource &source, DataEvent, Field *) override
        {
            ++calls;
            source.removeListener(this);
        }
    } leaver;
    ds_.addListener(&leaver);
    q_.open();
    q_.next();
    EXPECT_EQ(leaver.calls, 1);

    auto temp = std::make_unique<Query>(db_.get());
    DataSource source(temp.get());
    FakeEdit edit(source, QStringLiteral("x"));
    // The query was never opened, yet its destruction still sends one "Active" and leaves the
    // source without a data set.
    temp.reset();
    EXPECT_EQ(source.dataSet(), nullptr);
    EXPECT_EQ(edit.take(), (Log{"Active"}));
}

} // namespace
