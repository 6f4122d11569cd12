// Fixed-width text routines: the exact widths the text slips and bank pages rely on,
// including the padding counted from the untrimmed length.
#include "banking/text_alignment.h"

#include <QString>

#include <gtest/gtest.h>

#include <climits>

namespace {

// Input and result of a routine that takes only a text. The char16_t literals fix each UTF-16
// unit, so accented letters and foreign digits do not depend on the encoding of a narrow string.
struct TextCase
{
    const char16_t *text;
    const char16_t *expected;
};

struct WidthCase
{
    const char16_t *text;
    // May be zero or negative; the routines must then return a text, not fail.
    int width;
    const char16_t *expected;
};

// The array size is deduced, so a new case needs no count to be updated. EXPECT_EQ lets the loop
// go on after a mismatch, and the trace names the text that failed.
template<typename Routine, typename Case, std::size_t N>
void checkTextCases(Routine routine, const Case (&cases)[N])
{
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE("text \"" + text.toStdString() + "\"");
        EXPECT_EQ(routine(text), QString::fromUtf16(c.expected));
    }
}

template<typename Routine, std::size_t N>
void checkWidthCases(Routine routine, const WidthCase (&cases)[N])
{
    for (const WidthCase &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE("text \"" + text.toStdString() + "\" width " + std::to_string(c.width));
        EXPECT_EQ(routine(text, c.width), QString::fromUtf16(c.expected));
    }
}

// A test by QChar::isDigit would keep U+0661 and U+FF13 and fail here.
TEST(SomenteNumeros, KeepsOnlyAsciiDigitsInOrder)
{
    const TextCase cases[] = {
        {u"12.345-678", u"12345678"},
        {u"", u""},
        {u"CEP: 88.010-400 ", u"88010400"},
        {u"sem digitos", u""},
        {u"  0 0 7 ", u"007"},
        // Digits of other scripts and full-width digits are not digits here.
        {u"\u0661\u0662\uFF13" u"4", u"4"},
        {u"\u00B9\u00B2" u"5", u"5"},
    };
    checkTextCases(korva::SomenteNumeros, cases);
}

// QString::trimmed would not do in place of these routines: it also removes tabs, line breaks and
// the no-break space, which must stay. Trimming stops at the first other character, so "abc \n "
// loses only its last space.
TEST(RemoveEspacos, TrimsOnlyU0020AtTheRequestedEnds)
{
    const TextCase right[] = {
        {u"abc   ", u"abc"},
        {u"  abc  ", u"  abc"},
        {u"a b ", u"a b"},
        {u"", u""},
        {u"    ", u""},
        {u"abc\t", u"abc\t"},
        {u"abc \n ", u"abc \n"},
    };
    checkTextCases(korva::RemoveEspacosDireita, right);

    const TextCase left[] = {
        {u"   abc", u"abc"},
        {u"  abc  ", u"abc  "},
        {u"", u""},
        {u"    ", u""},
        {u"\tabc", u"\tabc"},
        {u"\u00A0abc", u"\u00A0abc"},
    };
    checkTextCases(korva::RemoveEspacosEsquerda, left);

    const TextCase both[] = {
        {u"  a b  ", u"a b"},
        {u"abc", u"abc"},
        {u"", u""},
        {u"     ", u""},
        {u" \tabc\t ", u"\tabc\t"},
    };
    checkTextCases(korva::RemoveEspacos, both);
}

// A count computed as width minus length can fall below zero for a long text; the answer is then
// an empty string, down to INT_MIN.
TEST(Replica, RepeatsTheCharacterOrGivesNothingForZeroAndBelow)
{
    EXPECT_EQ(korva::Replica(u'-', 74), QString(74, u'-'));
    EXPECT_EQ(korva::Replica(u'=', 80).size(), 80);
    EXPECT_EQ(korva::Replica(u'*', 1), QStringLiteral("*"));
    EXPECT_EQ(korva::Replica(u'-', 0), QString());
    EXPECT_EQ(korva::Replica(u'-', -1), QString());
    EXPECT_EQ(korva::Replica(u'-', INT_MIN), QString());
    EXPECT_EQ(korva::Replica(u'\u2500', 3), QString::fromUtf16(u"\u2500\u2500\u2500"));
}

// The padding is the width minus the length before trimming: " AB " at 6 gets 6 - 4 = 2 spaces and
// comes out 4 wide, not 6. A column that must be exact needs text without surrounding spaces.
// Cutting keeps the left part, even though the text is aligned right.
TEST(AlinhaDireita, PadsFromTheUntrimmedLengthAndCutsOnTheTrimmedOne)
{
    const WidthCase cases[] = {
        {u"ABC", 6, u"   ABC"},
        {u"ABCDEFGH", 5, u"ABCDE"},
        {u"ABC", 3, u"ABC"},
        {u"ABC", 0, u""},
        {u"ABC", -4, u""},
        {u"", 0, u""},
        {u"", -1, u""},
        {u"", 3, u"   "},
        // Surrounding spaces: narrower than the width by the spaces removed.
        {u" AB ", 6, u"  AB"},
        {u"  AB", 3, u"AB"},
        {u"  ABCD  ", 3, u"ABC"},
        {u"  ABC  ", 3, u"ABC"},
        {u"1.234,56", 12, u"    1.234,56"},
        {u"A\u00C7\u00C3O", 6, u"  A\u00C7\u00C3O"},
    };
    checkWidthCases(korva::AlinhaDireita, cases);
}

// Same arithmetic with the padding behind: " AB " at 6 ends after 4 columns, so whatever is
// appended next starts two columns early.
TEST(AlinhaEsquerda, PadsBehindFromTheUntrimmedLengthAndCutsOnTheTrimmedOne)
{
    const WidthCase cases[] = {
        {u"QTD.", 8, u"QTD.    "},
        {u"ABCDEFGH", 5, u"ABCDE"},
        {u"ABC", 3, u"ABC"},
        {u"ABC", 0, u""},
        {u"ABC", -2, u""},
        {u"", 0, u""},
        {u"", 2, u"  "},
        {u" AB ", 6, u"AB  "},
        {u"  ABCD  ", 3, u"ABC"},
        {u"  AB  ", 3, u"AB"},
    };
    checkWidthCases(korva::AlinhaEsquerda, cases);
}

// Unlike AlinhaEsquerda, a text longer than the width stays whole and pushes what follows to the
// right.
TEST(CompletaComEspacos, PadsBehindAndNeverCuts)
{
    const WidthCase cases[] = {
        {u"Lote", 10, u"Lote      "},
        {u"ABCDEFGH", 5, u"ABCDEFGH"},
        {u"ABC", 0, u"ABC"},
        {u"ABC", -5, u"ABC"},
        {u"", 0, u""},
        {u"", 3, u"   "},
        {u" AB ", 6, u"AB  "},
        {u"  ABCD  ", 3, u"ABCD"},
    };
    checkWidthCases(korva::CompletaComEspacos, cases);
}

// Half the free columns is an integer division: at width 12 the single free column gives no
// padding, at 13 the two give one space. The untrimmed length counts here too, so "  AB  " at 10
// gets (10 - 6) / 2 = 2 spaces.
TEST(Centraliza, PutsHalfTheFreeColumnsInFrontAndNothingBehind)
{
    const WidthCase cases[] = {
        {u"TOTAL GERAL", 80, u"                                  TOTAL GERAL"},
        {u"TOTAL GERAL", 5, u"TOTAL GERAL"},
        {u"TOTAL GERAL", 12, u"TOTAL GERAL"},
        {u"TOTAL GERAL", 13, u" TOTAL GERAL"},
        {u"ABC", 0, u"ABC"},
        {u"ABC", -9, u"ABC"},
        {u"", 0, u""},
        {u"", 5, u"  "},
        {u"  AB  ", 10, u"  AB"},
        // (3 - 6) / 2 truncates to -1: no padding, nothing cut.
        {u"  AB  ", 3, u"AB"},
    };
    checkWidthCases(korva::Centraliza, cases);

    const QString title = korva::Centraliza(QStringLiteral("TOTAL GERAL"), 80);
    // (80 - 11) / 2 = 34 spaces plus the 11 letters: the line ends with the title, short of the
    // width, so text appended to it would not start at column 80.
    EXPECT_EQ(title.size(), 45);
    EXPECT_EQ(title.indexOf(u'T'), 34);
}

// The number of zeros also comes from the untrimmed length: " 12 " at 7 gets three and ends up 5
// wide, and three blanks give four zeros. A number longer than the width is returned whole, so a
// fixed-width field relies on the caller to keep it within range.
TEST(ZerosEsquerda, FillsWithZerosAndNeverCuts)
{
    const WidthCase cases[] = {
        {u"123", 7, u"0000123"},
        {u"12345678", 7, u"12345678"},
        {u"1234567", 7, u"1234567"},
        {u"", 3, u"000"},
        {u"", 0, u""},
        {u"5", -1, u"5"},
        {u" 12 ", 7, u"00012"},
        {u"   ", 7, u"0000"},
    };
    checkWidthCases(korva::ZerosEsquerda, cases);
}

} // namespace
