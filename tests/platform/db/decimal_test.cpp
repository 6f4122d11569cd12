// Exact decimals and the rounding of number masks: values are taken at their shortest decimal
// form and rounded half away from zero, as the server's ROUND does.
#include "platform/db/decimal.h"
#include "platform/db/value_convert.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using korva::Decimal;

namespace {

// Every double in these tests enters through fromDouble, so the expected texts rest on its
// shortest decimal form: d(2.675) stands for 2.675 itself, not for the binary value just below it.
Decimal d(double value)
{
    return Decimal::fromDouble(value);
}

TEST(Decimal, TakesADoubleAtItsShortestDecimalForm)
{
    // Cases are compared as text because a double cannot show its own noise: 0.29 must come out
    // with two decimals, while 0.1 + 0.2 keeps all seventeen. Not-a-number and infinity have no
    // decimal form and become 0 instead of throwing.
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {1000.1, "1000.1"},
        {0.29, "0.29"},
        {2.675, "2.675"},
        {-0.5, "-0.5"},
        {0, "0"},
        {1e20, "100000000000000000000"},
        {0.1 + 0.2, "0.30000000000000004"}, // a binary sum stays what it is
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(d(c.value).toString(), QString::fromLatin1(c.text)) << c.value;
}

TEST(Decimal, ComputesExactly)
{
    // 1.1 % of 1000.10: binary arithmetic gives 11.001100000000001.
    ASSERT_NE(1000.1 * 1.1 / 100, 11.0011);
    // The product 1000.1 * 1.1 is 1100.11, and moving the point two places to the left gives
    // 11.0011, so a percentage needs no division and no rounding.
    const Decimal share = (d(1000.1) * d(1.1)).movePoint(-2);
    EXPECT_EQ(share.toString(), "11.0011");
    EXPECT_EQ(share.toDouble(), 11.0011);

    EXPECT_EQ(d(0.1) + d(0.2), d(0.3));
    EXPECT_EQ((d(0.1) + d(0.2)).toDouble(), 0.3);
    // Operands of different scale are brought together without loss: 1000 has no decimals and 0.01
    // has two, and the difference keeps two, 999.99.
    EXPECT_EQ((d(1000) - d(0.01)).toString(), "999.99");
    EXPECT_EQ((d(3) * d(-2.5)).toString(), "-7.5");
    EXPECT_EQ((-d(4.25)).toString(), "-4.25");
    // A negative count divides by a power of ten and a positive one multiplies. When the point
    // moves past the last decimal the number is filled with zeros, as 1.5 moved by 3 gives 1500.
    EXPECT_EQ(d(12.5).movePoint(-2).toString(), "0.125");
    EXPECT_EQ(d(1.5).movePoint(3).toString(), "1500");
    EXPECT_EQ(d(1.25).movePoint(1).toString(), "12.5");
    EXPECT_EQ((Decimal(9) * d(1.5)).toString(), "13.5");
}

TEST(Decimal, ComparesValuesWhateverTheirScale)
{
    // The text "1.50" carries two decimals and d(1.5) one, so equality has to look at the value
    // and not at the stored digits and scale.
    EXPECT_EQ(*Decimal::fromString(u"1.50"), d(1.5));
    EXPECT_LT(d(-1), d(0.5));
    // These two doubles differ only in the seventeenth digit; a comparison that rounded first
    // would call them equal.
    EXPECT_GT(d(0.30000000000000004), d(0.3));
    EXPECT_LE(d(2), Decimal(2));
    EXPECT_EQ(d(-2.5).sign(), -1);
    EXPECT_TRUE(d(0).isZero());
}

TEST(Decimal, RoundsHalfAwayFromZeroAndTruncatesTowardZero)
{
    // Comparing texts also checks the number of decimals, since 1.5 to two places must read
    // "1.50". For dividedBy the arguments are divisor, places and whether to round: 1 / 15 is
    // 0.0666..., cut to 0.06, and 1 / -4 is -0.25, rounded to -0.3 at one place.
    const struct {
        const char *what;
        Decimal result;
        const char *text;
    } cases[] = {
        {"2.675 rounds up, its binary neighbour would not", d(2.675).rounded(2), "2.68"},
        {"negative halves round away from zero", d(-2.675).rounded(2), "-2.68"},
        {"halves are not rounded to even", d(2.665).rounded(2), "2.67"},
        {"100.005", d(100.005).rounded(2), "100.01"},
        {"below the half", d(100.004).rounded(2), "100.00"},
        {"a carry through nines", d(9.995).rounded(2), "10.00"},
        {"to no decimals", d(2.5).rounded(0), "3"},
        {"places beyond the value's own are zeros", d(1.5).rounded(2), "1.50"},
        {"truncation", d(10.019).truncated(2), "10.01"},
        {"truncation toward zero", d(-10.019).truncated(2), "-10.01"},
        {"a third, truncated", d(1).dividedBy(3, 2, false), "0.33"},
        {"two thirds, rounded", d(2).dividedBy(3, 2, true), "0.67"},
        {"per arroba", d(1).dividedBy(15, 2, false), "0.06"},
        {"negative divisor, half away from zero", d(1).dividedBy(-4, 1, true), "-0.3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.result.toString(), QString::fromLatin1(c.text)) << c.what;
    // There is no value to stand for a division by zero, so the caller has to rule out a zero
    // divisor or catch the exception.
    EXPECT_THROW(d(1).dividedBy(0, 2, true), std::domain_error);
}

TEST(Decimal, ReadsPlainNumberTexts)
{
    // Decimals written in the text are kept, zeros included, so "-1234.50" comes back unchanged,
    // while an exponent is worked out: "25E-3" is 0.025. Outer spaces and a leading plus are
    // dropped. The only decimal separator is the dot, so "1,5" is no number.
    const struct {
        const char *text;
        const char *value; // nullptr: not a number
    } cases[] = {
        {"-1234.50", "-1234.50"}, {" 12 ", "12"}, {".5", "0.5"}, {"+7", "7"},
        {"1.5e3", "1500"}, {"25E-3", "0.025"}, {"abc", nullptr}, {"", nullptr},
        {"1.2.3", nullptr}, {"1e", nullptr}, {"-", nullptr}, {"1,5", nullptr},
    };
    for (const auto &c : cases) {
        const auto value = Decimal::fromString(QString::fromLatin1(c.text));
        if (!c.value) {
            EXPECT_FALSE(value.has_value()) << c.text;
            continue;
        }
        // The value is dereferenced next, which an empty optional does not allow, so this must end
        // the test and not just record a failure.
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(value->toString(), QString::fromLatin1(c.value)) << c.text;
    }
}

TEST(Decimal, RefusesAResultTooLargeToHold)
{
    // The product is 10 to the 60th, more digits than a Decimal holds. Arithmetic reports this
    // with an exception, while reading a text reports it with an empty result.
    EXPECT_THROW(d(1e30) * d(1e30), std::overflow_error);
    EXPECT_FALSE(Decimal::fromString(u"1e400").has_value());
}

TEST(RoundedDigits, RoundTheShortestFormHalfAwayFromZero)
{
    const struct {
        double value;
        int places;
        const char *text;
    } cases[] = {
        {2.675, 2, "2.68"},
        {-2.675, 2, "2.68"}, // no sign: the caller writes it
        {0.15, 1, "0.2"},
        {0.125, 2, "0.13"},
        {2.5, 0, "3"},
        {0.5, 0, "1"},
        {0.49, 0, "0"},
        {9.995, 2, "10.00"},
        {999.9999, 3, "1000.000"},
        {1.0, 3, "1.000"},
        {0.0000001, 2, "0.00"},
        {1e20, 2, "100000000000000000000.00"},
        {0, 2, "0.00"},
        // Values with no more decimals than asked and 15 digits at most take a shorter way to
        // the same digits; around its edges as well.
        {-0.0, 2, "0.00"},
        {120.5, 2, "120.50"},
        {0.05, 2, "0.05"},
        {1234, 0, "1234"},
        {0.005, 2, "0.01"},
        {123456789012.345, 3, "123456789012.345"},
        {999999999999999.0, 0, "999999999999999"},
        {9999999999999.99, 2, "9999999999999.99"},
        {99999999999999.98, 2, "99999999999999.98"}, // 16 digits: the general way
        {4503599627370497.0, 0, "4503599627370497"},
    };
    // The largest double has 309 digits before the point, so 400 characters leave room for it.
    char buffer[400];
    for (const auto &c : cases) {
        const int n = korva::roundedDigits(c.value, c.places, buffer, int(sizeof buffer));
        // A refusal is -1, which the cast to size_t below would turn into a huge length.
        ASSERT_GT(n, 0) << c.value;
        // The string is built from the returned count, so the test does not depend on a
        // terminating zero in the buffer.
        EXPECT_EQ(std::string(buffer, size_t(n)), c.text) << c.value << " to " << c.places;
    }
    EXPECT_EQ(korva::roundedDigits(std::numeric_limits<double>::max(), 0, buffer, 400), 309);
    // The smallest positive double rounds to "0.00", hence four characters.
    EXPECT_EQ(korva::roundedDigits(std::numeric_limits<double>::denorm_min(), 2, buffer, 400), 4);
    EXPECT_EQ(korva::roundedDigits(std::numeric_limits<double>::quiet_NaN(), 2, buffer, 400), -1);
    EXPECT_EQ(korva::roundedDigits(123.456, 2, buffer, 6), -1); // "123.46" and room for a carry
}

TEST(NumberMask, RoundsOnTheShortestFormHalfAwayFromZero)
{
    // The default locale belongs to the whole process, so it is kept here and put back at the end;
    // the expected commas and thousands dots come from the Brazilian one.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // A carry may add a digit and with it a new group: -999999.995 becomes -1.000.000,00. With a
    // second section after the semicolon, that section shows the negative value and replaces the
    // minus sign: -2.675 gives (2,68).
    const struct {
        const char *mask;
        double value;
        const char *text;
    } cases[] = {
        {",0.00", 2.675, "2,68"},
        {",0.00", -2.675, "-2,68"},
        {",0.00", 100.005, "100,01"},
        {",0.00", 100.004, "100,00"},
        {"#,##0.00", 1234567.895, "1.234.567,90"},
        {"##,###,##0.00", 1234567.89, "1.234.567,89"},
        {"#,##0.00", -999999.995, "-1.000.000,00"},
        {"0.0", 0.15, "0,2"},
        {"0", 2.5, "3"},
        {"0", -0.5, "-1"},
        {"0.00", -0.004, "0,00"}, // shown as zero: no sign
        {"0.00", -0.005, "-0,01"},
        {"0.###", 2.0005, "2,001"},
        {"0.00", 1e20, "100000000000000000000,00"},
        {"#,##0.00;(#,##0.00)", -2.675, "(2,68)"},
        {"R$ #,##0.00", 0.125, "R$ 0,13"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(korva::convert::formatFloat(c.value, QString::fromLatin1(c.mask)),
                  QString::fromUtf8(c.text))
            << c.mask << " " << c.value;

    // Two decimals decide whether a title's value and its cost lines agree: a title of 100.005
    // meets lines of 100.01, one of 100.004 lines of 100.00.
    const QString mask = QStringLiteral("##,###,###,##0.00");
    using korva::convert::formatFloat;
    // Both sides must read 100,01: 100.005 is rounded up on its decimal form, although its binary
    // value could fall to either side of the half.
    EXPECT_EQ(formatFloat(100.005, mask), formatFloat(100.01, mask));
    EXPECT_EQ(formatFloat(100.004, mask), formatFloat(100, mask));
    QLocale::setDefault(saved);
}

} // namespace
