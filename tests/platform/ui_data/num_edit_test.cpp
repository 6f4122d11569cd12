// The numeric edit: key filtering, decimals, sign, display while unfocused, range on exit.
#include "support/scripted_dialogs.h"

#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/num_edit.h"
#include "platform/ui/form.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace korva;

namespace {

// Gives the numeric edit a neighbour to lose the focus to, so that the tests can drive entering
// and leaving it.
class NumEditForm : public Form
{
public:
    explicit NumEditForm(QObject *owner) : Form(owner)
    {
        // The layout and both edits get the form as parent, so Qt deletes them with it and the two
        // pointers below own nothing.
        auto *layout = new QVBoxLayout(this);
        numEdit = new TNumEdit(this);
        numEdit->setObjectName("NumEdit1");
        other = new QLineEdit(this);
        other->setObjectName("Edit1");
        layout->addWidget(numEdit);
        layout->addWidget(other);
        // Runs once both edits exist and have their object names; a control added to this form
        // belongs above this call.
        registerComponents();
    }
    TNumEdit *numEdit;
    QLineEdit *other;
};

class NumEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app = std::make_unique<Application>();
        scripted = std::make_unique<test::ScriptedDialogs>();
    }
    // Releases in the reverse order of SetUp, then delivers the events still pending so that they
    // do not run into the next test.
    void TearDown() override
    {
        scripted.reset();
        app.reset();
        QCoreApplication::processEvents();
    }

    NumEditForm *showForm()
    {
        auto *form = createForm<NumEditForm>(app.get());
        form->show();
        form->activateWindow();
        // A widget reports hasFocus() only in the active window, so the focus checks depend on
        // this wait. The 60000 ms are an upper limit: the call returns as soon as the window is
        // active. A timeout marks the test as failed but still returns the form.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form, 60000));
        return form;
    }

    std::unique_ptr<Application> app;
    std::unique_ptr<test::ScriptedDialogs> scripted;
};

// Keys: '\b' is Backspace.
void press(QWidget *edit, const QString &keys)
{
    // Sends one click per character, so the edit filters them one at a time against the text and
    // caret left by the previous one. The characters must be Latin-1, since toLatin1() turns
    // others into 0.
    for (const QChar c : keys) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClick(edit, c.toLatin1());
    }
}

struct KeyCase {
    const char *name;
    const char *text;   // before the keys
    int cursor;         // -1: all text selected
    int decimals;
    const char *keys;
    const char *result; // text after the keys
    int cursorAfter;    // -1: not checked
    // beeps caused by these keys alone
    int beeps;
};

} // namespace

TEST_F(NumEditTest, KeysAreFilteredAsTheControlRules)
{
    // Two rows traced with 2 decimals: a separator typed after the 1 of "12345" would give
    // "1,2345", which is cut to "1,23" with the caret at 2, just behind the separator. A 5 typed
    // at 3 in "12,34" goes in before the 3 and pushes out the 4, giving "12,53".
    const KeyCase cases[] = {
        {"typing over the selected text", "0,00", -1, 2, "1234,5", "1234,5", 6, 0},
        {"a point enters the decimal separator", "0,00", -1, 2, "12.5", "12,5", 4, 0},
        {"letters and blanks beep", "12", 2, 2, "a x", "12", 2, 3},
        {"minus puts the sign in front", "12,00", 2, 2, "-", "-12,00", 3, 0},
        {"minus again takes it away", "-12,00", 3, 2, "-", "12,00", 2, 0},
        {"minus on zero does nothing", "0,00", 1, 2, "-", "0,00", 1, 0},
        {"minus over the whole text is typed", "12,00", -1, 2, "-", "-", 1, 0},
        {"no separator without decimals", "12", 2, 0, ",", "12", 2, 1},
        {"nothing before the minus sign", "-12,00", 0, 2, "5", "-12,00", 0, 1},
        {"a second separator moves behind the first", "12,34", 1, 2, ",", "12,34", 3, 0},
        {"a separator cuts what would be too many decimals", "12345", 1, 2, ",", "1,23", 2, 0},
        {"a separator near the end cuts nothing", "12345", 3, 2, ",", "123,45", 4, 0},
        {"a digit in a full decimal part takes the last one's place", "12,34", 3, 2, "5",
         "12,53", 4, 0},
        {"a digit after a full decimal part beeps", "12,34", 5, 2, "5", "12,34", 5, 1},
        {"backspace after a full decimal part deletes", "12,34", 5, 2, "\b", "12,3", 4, 0},
        {"backspace inside a full decimal part deletes one digit", "12,34", 4, 2, "\b", "12,4",
         3, 0},
        {"digits in the integer part are free", "12,34", 2, 2, "99", "1299,34", 4, 0},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        TNumEdit edit;
        // Set before the text, because changing the decimals can rewrite the text already there:
        // the value test below sees "-1234567,89" become "-1234568".
        edit.setDecimals(c.decimals);
        edit.setText(c.text);
        if (c.cursor < 0)
            edit.selectAll();
        else
            edit.setCursorPosition(c.cursor);
        // The counter runs on through all the cases, so the check compares the difference.
        const int beepsBefore = scripted->beepCount();
        press(&edit, c.keys);
        EXPECT_EQ(edit.text(), c.result);
        if (c.cursorAfter >= 0) {
            EXPECT_EQ(edit.cursorPosition(), c.cursorAfter);
        }
        EXPECT_EQ(scripted->beepCount() - beepsBefore, c.beeps);
    }
}

TEST_F(NumEditTest, ValueReadsDigitsTheFirstSeparatorAndALeadingMinus)
{
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"abc", 0},        {"1.234,50", 1234.5}, {"-1,5", -1.5}, {"1,2,3", 1.23},
        {"5-", 5},         {"-", 0},             {"", 0},        {" -7", 7},
        {"-0,00", 0},      {"R$ 10,5", 10.5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Characters that do not count are skipped, not treated as the end: "1.234,50" loses its
        // point and gives 1234.5, and "1,2,3" keeps the digits after the second comma and gives
        // 1.23. The minus counts only as the very first character, so " -7" is 7.
        EXPECT_DOUBLE_EQ(TNumEdit::readNumber(c.text, QLatin1Char(',')), c.value);
    }
    TNumEdit edit;
    EXPECT_EQ(componentClassName(&edit), "TNumEdit");
    EXPECT_EQ(edit.decimals(), 2);
    EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(edit.showSeparator());
    EXPECT_EQ(edit.value(), 0);
    edit.setValue(-1234567.891);
    EXPECT_EQ(edit.text(), "-1234567,89");
    // The value comes back as the text holds it, so the third decimal given to setValue is gone.
    EXPECT_DOUBLE_EQ(edit.value(), -1234567.89);
    EXPECT_EQ(edit.displayedText(), "-1.234.567,89");
    edit.setShowSeparator(false);
    EXPECT_EQ(edit.displayedText(), "-1234567,89");
    edit.setDecimals(0);
    EXPECT_EQ(edit.text(), "-1234568");
    // The text rounds as the display does: half away from zero on the shortest decimal form.
    edit.setDecimals(2);
    // The double nearest to 2.675 lies slightly below it, so rounding the binary value would give
    // 2,67.
    edit.setValue(2.675);
    EXPECT_EQ(edit.text(), "2,68");
    EXPECT_EQ(edit.displayedText(), "2,68");
    // Rounds to zero, and a zero carries no minus sign.
    edit.setValue(-0.004);
    EXPECT_EQ(edit.text(), "0,00");
}

TEST_F(NumEditTest, EditingShowsThePlainNumberAndLeavingTheFormattedOne)
{
    NumEditForm *form = showForm();
    form->setActiveControl(form->numEdit);
    EXPECT_TRUE(form->numEdit->hasFocus());
    EXPECT_EQ(form->numEdit->selectedText(), "0,00"); // entering selects everything
    // The selected "0,00" is replaced by the first key, so the text ends up as just these keys.
    QTest::keyClicks(form->numEdit, "1234,5");
    EXPECT_EQ(form->numEdit->text(), "1234,5");
    form->setActiveControl(form->other);
    EXPECT_EQ(form->numEdit->displayedText(), "1.234,50");
    EXPECT_DOUBLE_EQ(form->numEdit->value(), 1234.5);

    // A click that brings the focus selects everything; a click while focused places the caret.
    QTest::mouseClick(form->numEdit, Qt::LeftButton, {}, QPoint(5, form->numEdit->height() / 2));
    EXPECT_TRUE(form->numEdit->hasFocus());
    // Leaving also completed the text itself: "1234,5" was typed, and two decimals are there on
    // return.
    EXPECT_EQ(form->numEdit->text(), "1234,50");
    EXPECT_EQ(form->numEdit->selectedText(), "1234,50");
    QTest::mouseClick(form->numEdit, Qt::LeftButton, {}, QPoint(5, form->numEdit->height() / 2));
    EXPECT_FALSE(form->numEdit->hasSelectedText());

    // A module whose decimal separator is a point.
    formatSettings().decimalSeparator = QLatin1Char('.');
    formatSettings().thousandSeparator = QLatin1Char(',');
    // Set after the separators change, so that the text is written with the point.
    form->numEdit->setValue(12.5);
    EXPECT_EQ(form->numEdit->text(), "12.50");
    // Position 5 is the end of "12.50"; Backspace leaves "12.5", with room for one more decimal.
    form->numEdit->setCursorPosition(5);
    QTest::keyClick(form->numEdit, Qt::Key_Backspace);
    QTest::keyClick(form->numEdit, ',');
    EXPECT_EQ(form->numEdit->text(), "12.5"); // the comma only moved behind the separator
    EXPECT_EQ(form->numEdit->displayedText(), "12.50");
    form->numEdit->setValue(1234);
    EXPECT_EQ(form->numEdit->displayedText(), "1,234.00");
}

TEST_F(NumEditTest, AnOutOfRangeValueKeepsTheFocus)
{
    NumEditForm *form = showForm();
    TNumEdit *edit = form->numEdit;
    edit->setMinValue(1);
    edit->setMaxValue(10);
    int outOfRange = 0;
    int exits = 0;
    edit->onOutOfRange = [&](QObject *sender) {
        EXPECT_EQ(sender, edit);
        ++outOfRange;
    };
    // Counted apart from the range handler, to show that a refused exit does not reach onExit.
    events(edit).onExit = [&](QObject *) { ++exits; };

    form->setActiveControl(edit);
    // Entering selected the old text, so this replaces it with 11, one above the maximum.
    QTest::keyClicks(edit, "11");
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(outOfRange, 1);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(form->activeControl(), edit);
    EXPECT_EQ(edit->selectedText(), "11,00"); // entered again: the plain number

    // The window clearing its active control is refused the same way.
    form->setActiveControl(nullptr);
    // The count is cumulative: one refusal by Tab and one by clearing the active control.
    EXPECT_EQ(outOfRange, 2);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(edit->hasFocus());

    // Without a handler it beeps.
    edit->onOutOfRange = nullptr;
    // Taken after the two refusals above, so just the one without a handler is measured.
    const int beeps = scripted->beepCount();
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(scripted->beepCount(), beeps + 1);
    EXPECT_TRUE(edit->hasFocus());

    // The refusal left the text selected, so 10 replaces "11,00". It equals the maximum and is
    // accepted: the bound belongs to the range.
    QTest::keyClicks(edit, "10");
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(form->other->hasFocus());
    EXPECT_EQ(exits, 1);

    // Both bounds 0: no range.
    edit->setMinValue(0);
    edit->setMaxValue(0);
    form->setActiveControl(edit);
    // Would be refused if 0 to 0 were taken as a range; the second exit shows that it is accepted.
    QTest::keyClicks(edit, "99999");
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(form->other->hasFocus());
    EXPECT_EQ(exits, 2);
}
