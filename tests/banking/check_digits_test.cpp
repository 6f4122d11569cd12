// Check digits of bank-slip barcodes, linhas digitáveis, collection blocks and agency/account
// numbers. The slips below are whole, valid documents; each linha digitável is the one of the
// barcode beside it (fields 1 to 3 from the bank code and the free field, then the general
// digit, the due-date factor and the value).
#include "banking/check_digits.h"
#include "banking/conversion_error.h"

#include <QString>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using korva::ConversionError;

// One bank slip in both written forms, so the barcode tests and the linha digitável tests work on
// the same documents. The barcode has 44 digits: bank and currency in 1 to 4, the general digit in
// 5, the due-date factor in 6 to 9, the value in 10 to 19 and the free field in 20 to 44. A new
// row needs correct check digits in both forms, because the tests accept each row as it stands.
// The first row must stay first: tests below change its digits by position.
struct Slip
{
    const char *what;
    const char *barcode;
    // 47 digits: three fields whose own check digits stand at 10, 21 and 32, then the general
    // digit at 33, the factor at 34 to 37 and the value at 38 to 47.
    const char *linhaDigitavel;
};

// General digits computed by hand: weighted sum, remainder mod 11, digit.
const Slip validSlips[] = {
    // Sum 664, remainder 4, digit 7.
    {"worked example, bank 001", "00197100000000123451234567890123456789012345",
     "00191234546789012345767890123457710000000012345"},
    {"bank 237, factor 9876, R$ 1.234,56", "23792987600001234563381260007827136179000630",
     "23793381286000782713661790006300298760000123456"},
    {"bank 104, factor 9876, R$ 1.234,56", "10493987600001234561234567890123456789012345",
     "10491234566789012345767890123457398760000123456"},
    // Remainders 0, 1 and 10 all give the general digit 1.
    {"remainder 0", "00191100000000100000000001000000000000000004",
     "00190000090100000000800000000042110000000010000"},
    {"remainder 1 (bank 341)", "34191987600001234561090000012345678901234567",
     "34191090080001234567489012345677198760000123456"},
    {"remainder 1", "00191100000000100000000001000000000000000013",
     "00190000090100000000800000000133110000000010000"},
    {"remainder 10", "00191100000000100000000001000000000000000009",
     "00190000090100000000800000000091110000000010000"},
};

// Positions count from 1, as in the layout of the slip, so position 5 changes index 4. The
// position must lie within the text. The change is made on a copy, which leaves the shared table
// intact for the next case.
QString withDigitAt(const char *text, int position, QChar digit)
{
    QString changed = QString::fromLatin1(text);
    changed[position - 1] = digit;
    return changed;
}

// The failure line is reached only when the call returns normally. An exception of another type is
// not caught here and fails the running test through GoogleTest. Both texts of the error are
// compared because what() is a byte string: read back as UTF-8 it must still match message(),
// which matters for the case with a non-ASCII digit.
void expectConversionError(const std::function<void()> &call, const QString &message)
{
    try {
        call();
        ADD_FAILURE() << "no conversion error, expected: " << message.toStdString();
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.message(), message);
        EXPECT_EQ(QString::fromStdString(e.what()), message);
    }
}

TEST(ValidaDVCodBarra, AcceptsValidSlipsAndRefusesEveryOtherGeneralDigit)
{
    for (const Slip &slip : validSlips) {
        SCOPED_TRACE(slip.what);
        const QString barcode = QString::fromLatin1(slip.barcode);
        EXPECT_TRUE(korva::ValidaDVCodBarra(barcode));
        // Tries all ten digits at position 5 and skips the slip's own, so nine wrong ones are
        // refused for each slip, also for those whose remainder is 0, 1 or 10.
        for (char16_t d = u'0'; d <= u'9'; ++d) {
            const QString changed = withDigitAt(slip.barcode, 5, d);
            if (changed == barcode)
                continue;
            EXPECT_FALSE(korva::ValidaDVCodBarra(changed)) << changed.toStdString();
        }
    }
    EXPECT_FALSE(korva::ValidaDVCodBarra(
        QStringLiteral("00198100000000123451234567890123456789012345")));
}

// The last value digit, position 19, weighs 3. Raising it from 6 to 7 lifts the weighted sum from
// 944 to 947, so the remainder goes from 9 to 1 and the general digit should be 1, while the text
// still carries 2.
TEST(ValidaDVCodBarra, CatchesAChangedValueDigit)
{
    // Value R$ 1.234,56 read as R$ 1.234,57: the general digit no longer matches.
    EXPECT_FALSE(korva::ValidaDVCodBarra(
        QStringLiteral("23792987600001234573381260007827136179000630")));
}

// Weights belong to the position in the full 44-digit layout, not to the distance from the end of
// the text given. That is why "00195" and "001950000" share the sum 83: the added zeros contribute
// nothing and shift no weight.
TEST(ValidaDVCodBarra, CountsMissingPositionsOfAShortTextAsZero)
{
    const struct {
        const char *text;
        bool valid;
    } cases[] = {
        // No position 5 to hold a digit: never valid.
        {"", false},
        {"0019", false},
        // Positions 6 to 44 all 0: weights 4, 3, 2, 9 give 83, remainder 6, digit 5.
        {"00195", true},
        {"00196", false},
        {"001950000", true},
        // 30 digits, the rest counted as 0: sum 366, remainder 3, digit 8.
        {"001981000000001234512345678901", true},
        {"001941000000001234512345678901", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(korva::ValidaDVCodBarra(QString::fromLatin1(c.text)), c.valid);
    }
}

// The length is judged before the characters: the second text has an X beyond position 44 and
// still gives false instead of the conversion error.
TEST(ValidaDVCodBarra, IsFalseForMoreThan44Characters)
{
    EXPECT_FALSE(korva::ValidaDVCodBarra(
        QStringLiteral("00197100000000123451234567890123456789012345") + u'0'));
    EXPECT_FALSE(korva::ValidaDVCodBarra(
        QStringLiteral("00197100000000123451234567890123456789012345 X")));
}

// Each text keeps within 44 characters, since a longer one would return false before its
// characters are read. The leading space shows that nothing is trimmed, the text with A and B that
// only the first offender is named, and U+0661, a decimal digit in Unicode, that only 0 to 9
// count.
TEST(ValidaDVCodBarra, RaisesTheConversionErrorForTheFirstNonDigit)
{
    const struct {
        const char16_t *text;
        const char16_t *message;
    } cases[] = {
        {u"0019710000000012345123456789012345678901234X", u"'X' is not a valid integer value"},
        {u"00197.10000000012345123456789012345678901234", u"'.' is not a valid integer value"},
        {u" 0019710000000012345123456789012345678901234", u"' ' is not a valid integer value"},
        {u"0019A10000000012345123456789012345678901234B", u"'A' is not a valid integer value"},
        {u"0019\u0661", u"'\u0661' is not a valid integer value"},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        expectConversionError([&] { korva::ValidaDVCodBarra(text); },
                              QString::fromUtf16(c.message));
    }
}

TEST(ValidaDVLinhaDigitavel, AcceptsTheLinhaOfEachValidSlip)
{
    for (const Slip &slip : validSlips) {
        SCOPED_TRACE(slip.what);
        EXPECT_TRUE(korva::ValidaDVLinhaDigitavel(QString::fromLatin1(slip.linhaDigitavel)));
    }
}

// Field 1 of this slip is 001912345. Doubling every other digit from the right and adding the
// digits of each product gives 26, so its check digit is 30 - 26 = 4. The cases change the check
// digit of each field, then the first and the last data digit of each.
TEST(ValidaDVLinhaDigitavel, RefusesAWrongDigitInAnyOfTheThreeFields)
{
    const char *linha = validSlips[0].linhaDigitavel; // field digits 4, 7 and 7
    const struct {
        int position;
        char16_t digit;
    } cases[] = {
        {10, u'5'}, {10, u'0'}, {21, u'6'}, {21, u'0'}, {32, u'8'}, {32, u'0'},
        // A changed digit inside a field.
        {1, u'1'}, {9, u'6'}, {11, u'7'}, {20, u'6'}, {22, u'1'}, {31, u'6'},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("position " + std::to_string(c.position));
        EXPECT_FALSE(korva::ValidaDVLinhaDigitavel(withDigitAt(linha, c.position, c.digit)));
    }
}

// Position 33 is the general digit; 40 and 47 lie in the value. A true result therefore says
// nothing about the amount: the general digit that covers it is tested by ValidaDVCodBarra, on the
// barcode.
TEST(ValidaDVLinhaDigitavel, LeavesTheGeneralDigitFactorAndValueUnchecked)
{
    const char *linha = validSlips[0].linhaDigitavel;
    EXPECT_TRUE(korva::ValidaDVLinhaDigitavel(withDigitAt(linha, 33, u'2')));
    EXPECT_TRUE(korva::ValidaDVLinhaDigitavel(withDigitAt(linha, 40, u'9')));
    EXPECT_TRUE(korva::ValidaDVLinhaDigitavel(withDigitAt(linha, 47, u'0')));
}

// The lower limit is 32 because the check digit of the third field stands there. Unlike
// ValidaDVCodBarra, this routine does not count missing positions as zero.
TEST(ValidaDVLinhaDigitavel, NeedsThe32PositionsItChecksAndAtMost47)
{
    const QString linha = QString::fromLatin1(validSlips[0].linhaDigitavel);
    const struct {
        qsizetype length;
        bool valid;
    } cases[] = {
        {0, false}, {9, false}, {10, false}, {31, false}, {32, true}, {33, true}, {46, true},
        {47, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length));
        EXPECT_EQ(korva::ValidaDVLinhaDigitavel(linha.left(c.length)), c.valid);
    }
    // All zeros are valid field digits, yet an incomplete text is no linha digitável.
    EXPECT_FALSE(korva::ValidaDVLinhaDigitavel(QString(31, u'0')));
    // A field of zeros has the sum 0 and so the check digit 0, which makes 32 zeros pass.
    EXPECT_TRUE(korva::ValidaDVLinhaDigitavel(QString(32, u'0')));
    EXPECT_FALSE(korva::ValidaDVLinhaDigitavel(linha + u'0'));
    // Too long by two characters, so the result is false and the X raises no error.
    EXPECT_FALSE(korva::ValidaDVLinhaDigitavel(linha + QStringLiteral("-X")));
}

// Characters are converted over the whole text, also in the general digit, factor and value, which
// are otherwise unchecked: the X stands at position 47, the space at 34. "0019a" raises too, so
// the conversion comes before the refusal of short texts. The dotted text is cut to 47 characters
// to stay within the upper limit.
TEST(ValidaDVLinhaDigitavel, RaisesTheConversionErrorForANonDigitAnywhere)
{
    const QString linha = QString::fromLatin1(validSlips[0].linhaDigitavel);
    const struct {
        QString text;
        const char16_t *message;
    } cases[] = {
        // Typed with the dot of the printed slip.
        {linha.left(5) + u'.' + linha.mid(5, 41), u"'.' is not a valid integer value"},
        {linha.left(46) + u'X', u"'X' is not a valid integer value"},
        {linha.left(33) + u' ' + linha.mid(34), u"' ' is not a valid integer value"},
        {QStringLiteral("0019a"), u"'a' is not a valid integer value"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        expectConversionError([&] { korva::ValidaDVLinhaDigitavel(c.text); },
                              QString::fromUtf16(c.message));
    }
}

// Characters other than digits are skipped and take no weight, so "12-3" gives the same digits as
// "123": modulo 11 sums 3*2 + 2*3 + 1*4 = 16, remainder 5, digit 6. Remainders 0 and 1 give 0
// here, whereas the general digit of a barcode becomes 1 for them; the two rules must not be
// merged.
TEST(DigitoModulo, ComputesModulo10AndModulo11DigitsFromTheRight)
{
    const struct {
        const char *text;
        int modulo;
        int digit;
    } cases[] = {
        {"123456789", 10, 7},
        {"123456789", 11, 7}, // sum 202, remainder 4
        {"", 10, 0},
        {"", 11, 0},
        {"000", 10, 0},
        {"000", 11, 0},
        {"12-3", 10, 0},
        {"123", 10, 0}, // sum 10, remainder 0
        {"12-3", 11, 6},
        {"123", 11, 6},
        {"1.2 3x", 11, 6},
        {"abc", 11, 0},
        // Modulo 10: two-digit products add their digits (8 * 2 = 16 adds 7).
        {"8", 10, 3},
        {"5", 10, 9},  // 5 * 2 = 10 adds 1
        {"4", 10, 2},
        // Modulo 11: remainder 0, 1 and 10.
        {"28", 11, 0}, // sum 22, remainder 0
        {"14", 11, 0}, // sum 11, remainder 0
        {"6", 11, 0},  // sum 12, remainder 1
        {"23", 11, 0}, // sum 12, remainder 1
        {"5", 11, 1},  // sum 10, remainder 10
        {"19", 11, 1}, // sum 21, remainder 10
        {"0019", 11, 1},
        // Weights 2..9 then 2 again: the ninth digit from the right weighs 2.
        {"100000000", 11, 9}, // sum 2
        {"10000000", 11, 2},  // sum 9
        // Collection-barcode blocks.
        {"846700000017", 10, 7},
        {"01230067896", 11, 0}, // sum 176, remainder 0
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " modulo " + std::to_string(c.modulo));
        EXPECT_EQ(korva::DigitoModulo(QString::fromLatin1(c.text), c.modulo), c.digit);
    }
}

// The modulus is checked even when there is no digit to weigh, as the empty text with 12 shows.
// The error is std::invalid_argument, not the ConversionError used for bad characters.
TEST(DigitoModulo, RefusesAModulusWithoutARule)
{
    EXPECT_THROW(korva::DigitoModulo(QStringLiteral("123"), 0), std::invalid_argument);
    EXPECT_THROW(korva::DigitoModulo(QStringLiteral("123"), 9), std::invalid_argument);
    EXPECT_THROW(korva::DigitoModulo(QString(), 12), std::invalid_argument);
}

// The weights run 2 to 7 and start again, unlike the 2 to 9 of DigitoModulo. In "11234567" the
// seventh digit from the right weighs 2 and the eighth 3, so the sum is 109, the remainder 10 and
// the digit 1. An empty or blank number counts as zero and gives "0".
TEST(DigitoAgenciaConta, ComputesTheModulo11DigitOfTheZeroFilledNumber)
{
    const struct {
        const char *numero;
        const char *digit;
    } cases[] = {
        {"0", "0"},
        {"", "0"},
        {"1234", "3"},     // 0001234: sum 30, remainder 8
        {"0001234", "3"},
        {"14", "0"},       // sum 11, remainder 0
        {"6", "0"},        // sum 12, remainder 1
        {"5", "1"},        // sum 10, remainder 10
        {"1", "9"},
        {"1000000", "9"},  // seventh digit weighs 2
        {"0100000", "4"},  // sixth digit weighs 7
        {"9999999", "3"},  // sum 261, remainder 8
        // Surrounding spaces change nothing.
        {" 1234 ", "3"},
        {"   ", "0"},
        // Longer numbers continue the weights 2..7 leftwards.
        {"01234567", "4"},
        {"11234567", "1"}, // remainder 10
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(korva::DigitoAgenciaConta(QString::fromLatin1(c.numero)),
                  QString::fromLatin1(c.digit));
    }
}

// Nothing is skipped here, in contrast to DigitoModulo, so a number typed with its hyphen is an
// error. Only surrounding spaces are dropped: an inner space raises, and so does a tab at the end.
TEST(DigitoAgenciaConta, RaisesTheConversionErrorForANonDigit)
{
    const struct {
        const char16_t *numero;
        const char16_t *message;
    } cases[] = {
        {u"1234-5", u"'-' is not a valid integer value"},
        {u"12.34", u"'.' is not a valid integer value"},
        {u"12 34", u"' ' is not a valid integer value"},
        {u"X1Y", u"'X' is not a valid integer value"},
        {u"1\t", u"'\t' is not a valid integer value"},
    };
    for (const auto &c : cases) {
        const QString numero = QString::fromUtf16(c.numero);
        SCOPED_TRACE(numero.toStdString());
        expectConversionError([&] { korva::DigitoAgenciaConta(numero); },
                              QString::fromUtf16(c.message));
    }
}

} // namespace
