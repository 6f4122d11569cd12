// The panel grid of the filter dialog: the designed controls edit the current criterion in its
// panel, the other criteria are drawn in theirs, a click on a panel moves to its record.
#include "data_fixture.h"

#include "platform/db/data_source.h"
#include "platform/db/field.h"
#include "platform/ui/components.h"
#include "platform/ui/data/db_combo_box.h"
#include "platform/ui/data/db_ctrl_grid.h"
#include "platform/ui/data/db_edit.h"
#include "platform/ui/data/db_navigator.h"
#include "platform/ui/form.h"

#include "ui_tf_criterio.h"

#include <QTest>
#include <QToolButton>

using namespace korva;

namespace {

class TF_Criterio : public Form, public Ui::TF_Criterio
{
public:
    explicit TF_Criterio(QObject *owner) : Form(owner)
    {
        setupDesign(static_cast<Ui::TF_Criterio &>(*this));
        DBNavigator1->setDataSource(&DS_Criterio);
        DBCtrlGrid1->setDataSource(&DS_Criterio);
        DBComboBox1->setDataSource(&DS_Criterio);
        DBEdit1->setDataSource(&DS_Criterio);
    }
    DataSource DS_Criterio;
};

class DBCtrlGridTest : public DataUiTest
{
protected:
    void SetUp() override
    {
        DataUiTest::SetUp();
        criterio.setDatabase(db.get());
        criterio.sql().setLines({"select rpad(' ',30) campo, rpad(' ',40) valor1", "where 1 = 0"});
        criterio.setCachedUpdates(true);
        upd.insertSql().setText("/* inserido para permitir inserir */");
        upd.modifySql().setText("/* inserido para permitir alterar */");
        upd.deleteSql().setText("/* inserido para permitir excluir */");
        criterio.setUpdateObject(&upd);
        criterio.open();
        form = createForm<TF_Criterio>(app.get());
        form->DS_Criterio.setDataSet(&criterio);
        form->show();
        QCoreApplication::processEvents();
        for (const char *valor : {"a", "b", "c", "d"}) {
            criterio.append();
            criterio.fieldByName("CAMPO")->setAsString("NOME");
            criterio.fieldByName("VALOR1")->setAsString(valor);
            criterio.post();
        }
    }
    void TearDown() override
    {
        criterio.close();
        DataUiTest::TearDown();
    }

    Query criterio;
    UpdateSql upd;
    TF_Criterio *form = nullptr;
};

} // namespace

TEST_F(DBCtrlGridTest, TheCurrentRecordIsEditedInItsPanelAndTheOthersAreDrawn)
{
    DBCtrlGrid *grid = form->DBCtrlGrid1;
    EXPECT_EQ(componentClassName(grid), "TDBCtrlGrid");
    // The designed controls now live in the panel and stay named components of the window.
    EXPECT_EQ(form->DBEdit1->parentWidget(), grid->panel());
    EXPECT_EQ(form->findComponent("DBEdit1"), form->DBEdit1);

    EXPECT_EQ(criterio.recNo(), 4); // the last appended
    EXPECT_EQ(grid->topRow(), 1);
    EXPECT_EQ(grid->currentPanel(), 2);
    EXPECT_EQ(grid->panel()->y(), grid->contentsRect().top() + 2 * 40);
    EXPECT_EQ(form->DBEdit1->text(), "d");
    EXPECT_EQ(grid->panelText(0, "DBEdit1"), "b");
    EXPECT_EQ(grid->panelText(1, "DBEdit1"), "c");
    EXPECT_EQ(grid->panelText(1, "DBComboBox1"), "NOME");
    EXPECT_EQ(grid->panelText(2, "DBEdit1"), ""); // the live panel

    // A click on the first panel makes its record current; the live panel moves there.
    QTest::mouseClick(grid, Qt::LeftButton, {},
                      QPoint(grid->width() / 2, grid->contentsRect().top() + 10));
    EXPECT_EQ(criterio.recNo(), 2);
    EXPECT_EQ(grid->currentPanel(), 0);
    EXPECT_EQ(form->DBEdit1->text(), "b");
    EXPECT_EQ(grid->panelText(2, "DBEdit1"), "d");

    // Up scrolls the panels to the first record.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(criterio.recNo(), 1);
    EXPECT_EQ(grid->topRow(), 0);
    EXPECT_EQ(grid->panelText(1, "DBEdit1"), "b");

    // Editing in the panel and deleting with the navigator (no question).
    form->DBComboBox1->choose(1);
    EXPECT_EQ(criterio.fieldByName("CAMPO")->asString().trimmed(), "VALOR");
    criterio.post();
    form->DBNavigator1->button(DBNavigator::Button::Delete)->click();
    EXPECT_EQ(criterio.recordCount(), 3);
    EXPECT_EQ(form->DBEdit1->text(), "b");
    EXPECT_EQ(grid->panelText(1, "DBEdit1"), "c");
}

TEST_F(DBCtrlGridTest, AnEmptyListLeavesThePanelDisabled)
{
    criterio.close();
    criterio.open();
    EXPECT_FALSE(form->DBCtrlGrid1->panel()->isEnabled());
    EXPECT_EQ(form->DBCtrlGrid1->currentPanel(), -1);
    form->DBNavigator1->button(DBNavigator::Button::Insert)->click();
    EXPECT_TRUE(form->DBCtrlGrid1->panel()->isEnabled());
    EXPECT_EQ(form->DBCtrlGrid1->currentPanel(), 0);
}
