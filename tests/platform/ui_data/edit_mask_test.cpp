// Edit masks in the system's notation, as Qt input masks and as stored values.
#include "platform/ui/data/edit_mask.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using korva::EditMask;

TEST(EditMaskTest, MasksBecomeInputMasksAndStoreWithOrWithoutLiterals)
{
    const struct {
        const char *mask;
        const char *qtMask;
        const char *typed;  // what the user types
        const char *shown;  // what the edit shows
        const char *stored; // the field's value
    } cases[] = {
        {"!99/99/0000;0;", "00/00/9999;_", "01022025", "01/02/2025", "01022025"},
        {"999.999.999-99;1;_", "000.000.000-00;_", "12345678901", "123.456.789-01",
         "123.456.789-01"},
        {"99.999.999/9999-99;0;_", "00.000.000/0000-00;_", "11222333000144",
         "11.222.333/0001-44", "11222333000144"},
        {">LL-0000;0; ", ">AA-9999; ", "abc1234", "AB-1234", "AB1234"},
        {"\\A\\9-00;1;_", "\\A\\9-99;_", "12", "A9-12", "A9-12"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mask);
        const EditMask mask(c.mask);
        EXPECT_EQ(mask.qtInputMask(), c.qtMask);
        QLineEdit edit;
        edit.setInputMask(mask.qtInputMask());
        edit.setCursorPosition(0);
        edit.insert(c.typed);
        EXPECT_EQ(edit.displayText(), c.shown);
        EXPECT_EQ(mask.valueOf(edit.displayText()), c.stored);
        // The stored value shows the same way again.
        QLineEdit again;
        again.setInputMask(mask.qtInputMask());
        again.setText(mask.textFor(c.stored));
        EXPECT_EQ(again.displayText(), c.shown);
    }
    // Nothing typed: an empty value.
    const EditMask date("!99/99/0000;0;");
    QLineEdit empty;
    empty.setInputMask(date.qtInputMask());
    EXPECT_EQ(date.valueOf(empty.displayText()), "");
    EXPECT_TRUE(EditMask().isEmpty());
}

TEST(EditMaskTest, ValueStoredWithOrWithoutLiteralsShowsUnderEitherMask)
{
    // A taxpayer number typed under a mask that kept the literals, or under one that did not,
    // shows the same under the other (the settings may change between the two).
    const struct {
        const char *mask;
        const char *stored;
        const char *shown;
    } cases[] = {
        {"99.999.999/9999-99;0;_", "11.222.333/0001-81", "11.222.333/0001-81"},
        {"99.999.999/9999-99;0;_", "11222333000181", "11.222.333/0001-81"},
        {"999.999.999-99;0;_", "123.456.789-09", "123.456.789-09"},
        {"999.999.999-99;1;_", "12345678909", "123.456.789-09"},
        {"999.999.999-99;1;_", "123.456.789-09", "123.456.789-09"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + c.stored);
        const EditMask mask(c.mask);
        QLineEdit edit;
        edit.setInputMask(mask.qtInputMask());
        edit.setText(mask.textFor(c.stored));
        EXPECT_EQ(edit.displayText(), c.shown);
    }
}
