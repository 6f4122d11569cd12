// Data-aware controls declared in a Designer file, bound to a query of the test database.
#include "data_fixture.h"

#include "tf_dados.h"

#include "platform/db/field.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/pack_controls.h"
#include "platform/ui/dialogs.h"

#include <QAbstractItemView>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>

using namespace korva;

namespace {

// Checks both directions between the data-aware controls of a designed form and the query conta:
// moving, editing or closing the data set changes what the controls show, and typing or choosing
// in a control edits the record. Except for the stand-alone radio group test, each test begins
// with openForm(), which opens both queries and ties them to the form's data sources; typeInto()
// then acts as the user and field() reads the stored value. Typed text reaches the field when the
// control is left or the record is posted, while check boxes, radio groups and combo boxes write
// at once.
class ControlsTest : public DataUiTest
{
protected:
    // Opens linha as well as conta, because the lookup combo box finds its text by matching
    // ID_LINHA against linha's rows. The wait for an active window matters to the tests that check
    // the keyboard focus. The form is also kept in the member of that name, which the helpers use,
    // so they must not be called before this.
    TF_Dados *openForm()
    {
        linha.open();
        conta.open();
        form = createForm<TF_Dados>(app.get());
        form->DS_Conta.setDataSet(&conta);
        form->DS_Linha.setDataSet(&linha);
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form, 60000));
        return form;
    }

    // Makes the control active and sends it key events. Only a line edit has its text selected
    // first, so typing replaces its content; a memo keeps its text and receives the keys at its
    // cursor. That is why typing "nova linha" into a memo holding "linha 1" gives "nova linhalinha
    // 1".
    void typeInto(QWidget *control, const QString &text)
    {
        form->setActiveControl(control);
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->selectAll();
        QTest::keyClicks(control, text);
    }

    // Reads the current record and not the control, so a test can tell text still waiting in a
    // control from a value already written.
    QString field(const char *name) const { return conta.fieldByName(name)->asString(); }

    TF_Dados *form = nullptr;
};

} // namespace

TEST_F(ControlsTest, DesignedControlsShowTheCurrentRowAndFollowTheDataSet)
{
    openForm();
    EXPECT_EQ(form->DBEdit1->text(), "Fazenda Boa Vista");
    EXPECT_EQ(form->DBEdit2->text(), "Fazenda Boa Vista");
    // The table holds 12345678000199 without punctuation; the dots, slash and dash come from the
    // control's mask.
    EXPECT_EQ(form->DBEditCnpj->displayText(), "12.345.678/0001-99");
    EXPECT_EQ(form->DBMemo1->text(), "linha 1");
    EXPECT_EQ(form->DBComboBox1->currentText(), "E");
    EXPECT_TRUE(form->DBCheckBox1->isChecked());
    EXPECT_EQ(form->DBRadioGroup1->itemIndex(), 0);
    EXPECT_EQ(form->DBLookupComboBox1->count(), 3);
    // The record stores key 2, and the control shows the description of that row of linha.
    EXPECT_EQ(form->DBLookupComboBox1->currentText(), "Suínos");
    EXPECT_EQ(form->DBDateEdit1->text(), "15/03/2024");
    EXPECT_EQ(form->DBText1->text(), conta.fieldByName("VALOR")->displayText());

    conta.next();
    EXPECT_EQ(form->DBEdit1->text(), "Sítio Novo");
    // A Null CNPJ leaves the digit places blank, but the mask's own separators remain in the text.
    EXPECT_EQ(form->DBEditCnpj->text(), "../-");
    EXPECT_EQ(form->DBComboBox1->currentText(), "OU");
    EXPECT_FALSE(form->DBCheckBox1->isChecked());
    EXPECT_EQ(form->DBRadioGroup1->itemIndex(), 1);
    EXPECT_EQ(form->DBLookupComboBox1->currentText(), "Ovinos");
    // A Null date reads back as an invalid QDate, which is what a default-constructed one is.
    EXPECT_EQ(form->DBDateEdit1->date(), QDate());

    conta.next(); // all Null: nothing chosen anywhere
    EXPECT_EQ(form->DBComboBox1->currentIndex(), -1);
    EXPECT_EQ(form->DBRadioGroup1->itemIndex(), -1);
    EXPECT_EQ(form->DBLookupComboBox1->currentIndex(), -1);
    EXPECT_FALSE(form->DBCheckBox1->isChecked());

    conta.close();
    EXPECT_EQ(form->DBEdit1->text(), "");
    EXPECT_EQ(form->DBText1->text(), "");
}

TEST_F(ControlsTest, TypingEditsAndLeavingWritesTheFieldForEveryBoundControl)
{
    openForm();
    typeInto(form->DBEdit1, "Fazenda Nova");
    EXPECT_EQ(conta.state(), DataSetState::Edit);
    EXPECT_EQ(field("NOME"), "Fazenda Boa Vista"); // not written while typing
    EXPECT_EQ(form->DBEdit2->text(), "Fazenda Boa Vista");

    form->setActiveControl(nullptr); // the window clears its active control
    EXPECT_EQ(field("NOME"), "Fazenda Nova");
    EXPECT_EQ(form->DBEdit2->text(), "Fazenda Nova");

    EXPECT_EQ(form->DBEdit1->maxLength(), 40); // the column's size

    typeInto(form->DBEditValor, "99,5");
    form->setActiveControl(form->Edit1); // leaving the control
    // The comma typed by the user is the decimal separator, so "99,5" is stored as the number
    // 99.5.
    EXPECT_DOUBLE_EQ(conta.fieldByName("VALOR")->asFloat(), 99.5);
    EXPECT_EQ(form->DBText1->text(), conta.fieldByName("VALOR")->displayText());

    // Cached updates are on, so the post is followed by applyUpdates() and commitUpdates() before
    // the table itself is read. The column is numeric(12,2), hence 99.50 in the result.
    conta.post();
    conta.applyUpdates();
    conta.commitUpdates();
    EXPECT_EQ(scalar("SELECT nome || '/' || valor FROM uidata.conta WHERE id = 1"),
              "Fazenda Nova/99.50");
}

TEST_F(ControlsTest, PostWritesTheTextStillBeingTyped)
{
    openForm();
    typeInto(form->DBMemo1, "nova linha");
    // The memo is still the active control, so post() itself has to collect the pending text
    // before the record goes back to Browse.
    conta.post();
    EXPECT_EQ(field("OBSERVACAO"), "nova linhalinha 1");
    EXPECT_EQ(conta.state(), DataSetState::Browse);
}

TEST_F(ControlsTest, AMemoLimitRefusesTypingPastItAndNeverCutsALongerText)
{
    openForm();
    form->DBMemo1->setMaxLength(5); // "linha 1" is 7 long: it stays whole
    EXPECT_EQ(form->DBMemo1->text(), "linha 1");
    form->setActiveControl(form->DBMemo1);
    form->DBMemo1->moveCursor(QTextCursor::End);
    QTest::keyClicks(form->DBMemo1, "x");
    EXPECT_EQ(form->DBMemo1->text(), "linha 1");
    // A refused key must not move the cursor either: 7 is still the end of "linha 1".
    EXPECT_EQ(form->DBMemo1->textCursor().position(), 7);
    QTest::keyClick(form->DBMemo1, Qt::Key_Backspace); // shrinking is allowed
    EXPECT_EQ(form->DBMemo1->text(), "linha ");
    // Six characters are still over the limit of 5, so one deletion is not enough to make room.
    QTest::keyClicks(form->DBMemo1, "y");
    EXPECT_EQ(form->DBMemo1->text(), "linha ");
    // Two deletions take "linha " from 6 characters to 4. The limit then has room for one more:
    // "a" is accepted and "b" is refused.
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(form->DBMemo1, Qt::Key_Backspace);
    QTest::keyClicks(form->DBMemo1, "ab"); // up to the limit, not past it
    EXPECT_EQ(form->DBMemo1->text(), "linha");
    form->setActiveControl(form->Edit1);
    EXPECT_EQ(field("OBSERVACAO"), "linha");
}

TEST_F(ControlsTest, AFieldChangeUpdatesEveryControlBoundToIt)
{
    openForm();
    // The values are set through the fields and not through the controls, so the controls can only
    // learn of them from the data set.
    conta.edit();
    conta.fieldByName("NOME")->setAsString("Outro");
    conta.fieldByName("ATIVO")->setAsString("0");
    conta.fieldByName("TIPO_CONTA")->setAsString("2");
    conta.fieldByName("ID_LINHA")->setAsInteger(1);
    conta.fieldByName("DATA")->clear();
    EXPECT_EQ(form->DBEdit1->text(), "Outro");
    EXPECT_EQ(form->DBEdit2->text(), "Outro");
    EXPECT_FALSE(form->DBCheckBox1->isChecked());
    EXPECT_EQ(form->DBRadioGroup1->itemIndex(), 1);
    EXPECT_EQ(form->DBLookupComboBox1->currentText(), "Bovinos");
    EXPECT_EQ(form->DBDateEdit1->date(), QDate());
    // Cancelling brings back the record's earlier values, and the bound controls have to show them
    // again without a scroll.
    conta.cancel();
    EXPECT_EQ(form->DBEdit1->text(), "Fazenda Boa Vista");
    EXPECT_TRUE(form->DBCheckBox1->isChecked());
}

TEST_F(ControlsTest, ChoicesWriteTheirValuesAtOnce)
{
    openForm();
    // ATIVO starts as '1', so the first click unchecks the box and writes "0", and the second
    // restores "1".
    form->DBCheckBox1->click();
    EXPECT_EQ(conta.state(), DataSetState::Edit);
    EXPECT_EQ(field("ATIVO"), "0");
    form->DBCheckBox1->click();
    EXPECT_EQ(field("ATIVO"), "1");

    form->DBRadioGroup1->button(1)->click();
    EXPECT_EQ(field("TIPO_CONTA"), "2");
    EXPECT_FALSE(form->DBRadioGroup1->button(0)->isChecked());

    form->DBComboBox1->choose(1);
    EXPECT_EQ(field("CONECTOR"), "OU");

    // Item 0 is the first row of linha, which is ordered by id_linha. The field receives that
    // row's key, 1, and not the description on display.
    form->DBLookupComboBox1->choose(0);
    EXPECT_EQ(conta.fieldByName("ID_LINHA")->asInteger(), 1);
    EXPECT_EQ(form->DBLookupComboBox1->keyValue().toInt(), 1);

    conta.post();
    conta.applyUpdates();
    conta.commitUpdates();
    // The four columns are joined in the order ativo 1, tipo_conta 2, conector OU, id_linha 1,
    // which reads 12OU1.
    EXPECT_EQ(scalar("SELECT ativo || tipo_conta || conector || id_linha FROM uidata.conta "
                     "WHERE id = 1"),
              "12OU1");
}

// A plain group whose first item the program checks again (a window shown for the next row):
// one button is checked, never two, whichever was chosen before.
TEST_F(ControlsTest, ARadioGroupCheckedByTheProgramKeepsOneButtonChecked)
{
    DBRadioGroup grupo;
    grupo.setItems({"Código de Barra", "Linha Digitável", "Outro"});
    grupo.button(1)->click();
    EXPECT_EQ(grupo.itemIndex(), 1);
    // setChecked() emits no clicked signal, so the group has to uncheck the other button without
    // relying on a click.
    grupo.button(0)->setChecked(true);
    EXPECT_TRUE(grupo.button(0)->isChecked());
    EXPECT_FALSE(grupo.button(1)->isChecked());
    EXPECT_FALSE(grupo.button(2)->isChecked());
    grupo.button(2)->setChecked(true);
    EXPECT_EQ(grupo.itemIndex(), 2);
    EXPECT_FALSE(grupo.button(0)->isChecked());
    grupo.choose(-1); // no item: every button unchecked
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(grupo.button(i)->isChecked()) << i;
}

TEST_F(ControlsTest, DateAndMaskedEditsStoreWhatTheirMasksMean)
{
    openForm();
    // Only the digits are typed and the mask supplies the slashes: 01022025 becomes 01/02/2025,
    // day first, which is 1 February.
    typeInto(form->DBDateEdit1, "01022025");
    form->setActiveControl(form->Edit1);
    EXPECT_EQ(conta.fieldByName("DATA")->asDateTime().date(), QDate(2025, 2, 1));

    // Emptied: Null.
    typeInto(form->DBDateEdit1, " ");
    form->DBDateEdit1->clear();
    // clear() is a change by the program and does not emit textEdited; sending the signal by hand
    // makes the control treat the emptying as the user's edit.
    emit form->DBDateEdit1->textEdited(form->DBDateEdit1->text());
    form->setActiveControl(form->Edit1);
    EXPECT_TRUE(conta.fieldByName("DATA")->isNull());

    // Not a date: the message, the field keeps its value.
    scripted->expectMessage(MessageKind::Error, "'31/02/2025' não é uma data válida");
    typeInto(form->DBDateEdit1, "31022025");
    form->setActiveControl(form->Edit1);
    // The field was Null from the previous step, so Null here means that the refused date wrote
    // nothing.
    EXPECT_TRUE(conta.fieldByName("DATA")->isNull());
    QCoreApplication::processEvents(); // the refused date takes the focus back
    EXPECT_TRUE(form->DBDateEdit1->hasFocus());
    EXPECT_EQ(form->activeControl(), form->DBDateEdit1);
    EXPECT_EQ(form->DBDateEdit1->text(), "31/02/2025");

    // The CNPJ mask keeps no literals in the field.
    conta.cancel();
    typeInto(form->DBEditCnpj, "11222333000144");
    EXPECT_EQ(form->DBEditCnpj->displayText(), "11.222.333/0001-44");
    form->setActiveControl(form->Edit1);
    EXPECT_EQ(field("CNPJ"), "11222333000144");
}

TEST_F(ControlsTest, ControlsOfAReadOnlyOrClosedDataSetDoNotEdit)
{
    openForm();
    conta.close();
    conta.setCachedUpdates(false); // a plain query: its rows cannot change
    conta.open();
    typeInto(form->DBEdit1, "Outro");
    EXPECT_EQ(form->DBEdit1->text(), "Fazenda Boa Vista");
    form->DBCheckBox1->click();
    EXPECT_TRUE(form->DBCheckBox1->isChecked());
    form->DBRadioGroup1->button(1)->click();
    EXPECT_EQ(form->DBRadioGroup1->itemIndex(), 0);
    form->DBLookupComboBox1->choose(0);
    EXPECT_EQ(form->DBLookupComboBox1->currentText(), "Suínos");
    EXPECT_EQ(conta.state(), DataSetState::Browse);

    conta.close();
    typeInto(form->DBEdit1, "Outro");
    EXPECT_EQ(form->DBEdit1->text(), "");
    EXPECT_EQ(conta.state(), DataSetState::Inactive);

    // A read-only field and a read-only control refuse too.
    conta.setCachedUpdates(true);
    conta.open();
    // The data set accepts edits again from here on, so the refusals below must come from the
    // field for DBEdit2 and from the control itself for the check box.
    conta.fieldByName("NOME")->setReadOnly(true);
    typeInto(form->DBEdit2, "Outro");
    EXPECT_EQ(form->DBEdit2->text(), "Fazenda Boa Vista");
    form->DBCheckBox1->setReadOnly(true);
    form->DBCheckBox1->click();
    EXPECT_TRUE(form->DBCheckBox1->isChecked());
    EXPECT_EQ(conta.state(), DataSetState::Browse);
}

TEST_F(ControlsTest, ControlsReportTheirExactClassNames)
{
    openForm();
    EXPECT_EQ(componentClassName(form->DBEdit1), "TDBEdit");
    EXPECT_EQ(componentClassName(form->DBMemo1), "TDBMemo");
    EXPECT_EQ(componentClassName(form->DBComboBox1), "TDBComboBox");
    EXPECT_EQ(componentClassName(form->DBCheckBox1), "TDBCheckBox");
    EXPECT_EQ(componentClassName(form->DBRadioGroup1), "TDBRadioGroup");
    EXPECT_EQ(componentClassName(form->DBLookupComboBox1), "TDBLookupComboBox");
    EXPECT_EQ(componentClassName(form->DBDateEdit1), "TDBDateEdit");
    EXPECT_EQ(componentClassName(form->DBText1), "TDBText");
    // These three have neither a form nor a data source; their class names must not depend on
    // either.
    CxDBRadioGroup radio;
    CxDBCheckBox check;
    CxDBDateEdit date;
    EXPECT_EQ(componentClassName(&radio), "TcxDBRadioGroup");
    EXPECT_EQ(componentClassName(&check), "TcxDBCheckBox");
    EXPECT_EQ(componentClassName(&date), "TcxDBDateEdit");

    // The window utilities' read-only switch reaches the data link.
    setReadOnly(form->DBRadioGroup1, true);
    form->DBRadioGroup1->button(1)->click();
    EXPECT_EQ(form->DBRadioGroup1->itemIndex(), 0);
    EXPECT_EQ(conta.state(), DataSetState::Browse);
}

TEST_F(ControlsTest, ChangeAndClickHandlersSeeTheChoiceInTheField)
{
    openForm();
    QString seenCombo;
    QString seenLookup;
    QString seenRadio;
    // The handlers read the field and not the control, so they see the new value only if the
    // control writes it before running them.
    events(form->DBComboBox1).onChange = [&](QObject *) { seenCombo = field("CONECTOR"); };
    events(form->DBLookupComboBox1).onChange = [&](QObject *) { seenLookup = field("ID_LINHA"); };
    events(form->DBRadioGroup1).onClick = [&](QObject *) { seenRadio = field("TIPO_CONTA"); };
    form->setActiveControl(form->DBComboBox1);
    QTest::keyClick(form->DBComboBox1, Qt::Key_Down); // the user moves to the next entry
    EXPECT_EQ(seenCombo, "OU");
    EXPECT_EQ(conta.state(), DataSetState::Edit);
    // Index 2 is the third row of linha, whose key is 3.
    form->DBLookupComboBox1->setCurrentIndex(2);
    EXPECT_EQ(seenLookup, "3");
    form->DBRadioGroup1->button(1)->click();
    EXPECT_EQ(seenRadio, "2");
    // The handlers write to this test's locals: closing the data set at tear-down empties the
    // controls and would run them on a stack frame that is gone.
    events(form->DBComboBox1).onChange = nullptr;
    events(form->DBLookupComboBox1).onChange = nullptr;
    events(form->DBRadioGroup1).onClick = nullptr;
}

TEST_F(ControlsTest, ClosingTheLookupListRunsItsHandlerWithTheChoiceWritten)
{
    openForm();
    DBLookupComboBox *combo = form->DBLookupComboBox1;
    QString seen;
    int closeUps = 0;
    combo->onCloseUp = [&] {
        ++closeUps;
        seen = field("ID_LINHA");
    };
    combo->showPopup();
    // Moving the highlight in the list is not yet a choice; the Return key accepts it and closes
    // the list.
    combo->view()->setCurrentIndex(combo->model()->index(0, 0));
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(closeUps, 1);
    EXPECT_EQ(seen, "1");
    EXPECT_EQ(combo->currentText(), "Bovinos");

    // The list's rows come and go with its data set.
    linha.close();
    EXPECT_EQ(combo->count(), 0);
    linha.open();
    EXPECT_EQ(combo->count(), 3);
    // ID_LINHA kept its key 1 while the list was empty, so the reopened list finds the same
    // description again.
    EXPECT_EQ(combo->currentText(), "Bovinos");
}
