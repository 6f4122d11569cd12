// The data-aware spin edit: it shows its whole-number field, writes each change into it at once
// and refuses to edit a data set that cannot change.
#include "data_fixture.h"

#include "platform/db/data_source.h"
#include "platform/db/field.h"
#include "platform/ui/data/db_spin_edit.h"
#include "platform/ui/form.h"

#include <QLineEdit>
#include <QTest>

using namespace korva;

namespace {

class DBSpinEditTest : public DataUiTest
{
protected:
    DBSpinEdit *abre()
    {
        conta.open();
        form = createForm<Form>(app.get());
        auto *spin = new DBSpinEdit(form);
        spin->setDataSource(&fonte);
        spin->setDataField(QStringLiteral("ID_LINHA"));
        form->show();
        form->setActiveControl(spin);
        return spin;
    }
    void TearDown() override
    {
        if (form)
            form->free();
        DataUiTest::TearDown();
    }

    DataSource fonte{&conta};
    Form *form = nullptr;
};

TEST_F(DBSpinEditTest, TypingAndSteppingWriteTheNumberIntoTheFieldAtOnce)
{
    DBSpinEdit *spin = abre();
    EXPECT_EQ(spin->value(), 2);
    spin->selectAll();
    QTest::keyClicks(spin, "17");
    EXPECT_EQ(conta.state(), DataSetState::Edit);
    EXPECT_EQ(conta.fieldByName("ID_LINHA")->asInteger(), 17) << "without leaving the control";
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(conta.fieldByName("ID_LINHA")->asInteger(), 18);
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_Delete);
    EXPECT_TRUE(conta.fieldByName("ID_LINHA")->isNull());
    conta.cancel();
    EXPECT_EQ(spin->value(), 2);
    // A row without a value shows an empty text.
    conta.last();
    EXPECT_TRUE(spin->findChild<QLineEdit *>()->text().isEmpty());
}

TEST_F(DBSpinEditTest, ADataSetThatCannotChangeKeepsItsValue)
{
    conta.setCachedUpdates(false); // a plain query: its rows cannot change
    DBSpinEdit *spin = abre();
    spin->selectAll();
    QTest::keyClicks(spin, "9");
    EXPECT_EQ(conta.state(), DataSetState::Browse);
    EXPECT_EQ(spin->value(), 2);
    EXPECT_EQ(conta.fieldByName("ID_LINHA")->asInteger(), 2);
}

} // namespace
