// The navigator with insert and delete over an in-memory criteria list.
#include "data_fixture.h"

#include "platform/db/data_source.h"
#include "platform/db/field.h"
#include "platform/ui/components.h"
#include "platform/ui/data/db_navigator.h"
#include "platform/ui/dialogs.h"

#include <QToolButton>

using namespace korva;

namespace {

// Drives a navigator's Insert and Delete buttons against a query that starts with no rows and
// keeps its changes in memory. SetUp links the query to a data source and the source to the
// navigator, so opening, posting or deleting on the query is what turns the buttons on and off.
// The first test inserts, then deletes with the question refused, confirmed and switched off; the
// second shows that a read-only data set or a read-only navigator is enough to disable Insert.
class DBNavigatorTest : public DataUiTest
{
protected:
    void SetUp() override
    {
        DataUiTest::SetUp();
        criterio.setDatabase(db.get());
        // The false condition returns no rows but still describes the columns, and each rpad fixes
        // a text width: 2, 30 and 15 characters.
        criterio.sql().setLines({"select  rpad(' ',2) conector, ",
                                 "           rpad(' ',30) campo,",
                                 "           rpad(' ',15) operador",
                                 "where 1 = 0"});
        // Cached updates are what make this query editable: without them, as the read-only test
        // shows, Insert stays disabled even with the update object set.
        criterio.setCachedUpdates(true);
        updCriterio.modifySql().setText("/* inserido para permitir alterar */");
        updCriterio.insertSql().setText("/* inserido para permitir inserir */");
        updCriterio.deleteSql().setText("/* inserido para permitir excluir */");
        criterio.setUpdateObject(&updCriterio);
        criterio.afterInsert = [](DataSet &set) {
            set.fieldByName("CONECTOR")->setAsString("E");
            set.fieldByName("OPERADOR")->setAsString("IGUAL");
        };
        source.setDataSet(&criterio);
        navigator.setDataSource(&source);
    }
    void TearDown() override
    {
        criterio.close();
        DataUiTest::TearDown();
    }

    bool enabled(DBNavigator::Button which) const
    {
        return navigator.button(which)->isEnabled();
    }

    Query criterio;
    UpdateSql updCriterio;
    DataSource source;
    DBNavigator navigator;
};

} // namespace

TEST_F(DBNavigatorTest, InsertAddsARowAndDeleteRemovesItAfterTheQuestion)
{
    EXPECT_EQ(componentClassName(&navigator), "TDBNavigator");
    EXPECT_FALSE(enabled(DBNavigator::Button::Insert)); // closed
    criterio.open();
    EXPECT_TRUE(enabled(DBNavigator::Button::Insert));
    EXPECT_FALSE(enabled(DBNavigator::Button::Delete)); // no row

    int clicks = 0;
    navigator.onClick = [&](DBNavigator::Button) { ++clicks; };
    navigator.button(DBNavigator::Button::Insert)->click();
    EXPECT_EQ(criterio.state(), DataSetState::Insert);
    EXPECT_EQ(criterio.fieldByName("OPERADOR")->asString(), "IGUAL");
    criterio.fieldByName("CAMPO")->setAsString("NOME");
    criterio.post();
    navigator.button(DBNavigator::Button::Insert)->click();
    criterio.post();
    EXPECT_EQ(criterio.recordCount(), 2);
    EXPECT_TRUE(enabled(DBNavigator::Button::Delete));

    scripted->expectMessage(MessageKind::Confirmation, "Excluir registro?", ModalResult::Cancel);
    navigator.button(DBNavigator::Button::Delete)->click();
    EXPECT_EQ(criterio.recordCount(), 2);
    scripted->expectMessage(MessageKind::Confirmation, "Excluir registro?", ModalResult::Ok);
    navigator.button(DBNavigator::Button::Delete)->click();
    EXPECT_EQ(criterio.recordCount(), 1);
    // Four clicks were made, two inserts and two deletes, but the delete answered with Cancel is
    // not reported to onClick.
    EXPECT_EQ(clicks, 3);

    // The filter dialog's navigator deletes without asking.
    navigator.setConfirmDelete(false);
    navigator.button(DBNavigator::Button::Delete)->click();
    EXPECT_EQ(criterio.recordCount(), 0);
    EXPECT_FALSE(enabled(DBNavigator::Button::Delete));
    criterio.applyUpdates(); // the comment statements write nothing
    criterio.commitUpdates();
}

TEST_F(DBNavigatorTest, AReadOnlyDataSetOffersNoButton)
{
    criterio.setCachedUpdates(false);
    criterio.open();
    EXPECT_FALSE(enabled(DBNavigator::Button::Insert));
    // This calls the navigator rather than the tool button, so the navigator itself has to refuse
    // the action.
    navigator.click(DBNavigator::Button::Insert);
    EXPECT_EQ(criterio.state(), DataSetState::Browse);
    criterio.close();
    criterio.setCachedUpdates(true);
    criterio.open();
    // The data set can be changed again here, so Insert is off because of the navigator's own
    // setting alone.
    navigator.setReadOnly(true);
    EXPECT_FALSE(enabled(DBNavigator::Button::Insert));
}
