// Text helpers of the global functions unit: replacement, tagged SQL blocks, workstation name.
#include "funcoes_texto.h"

#include <gtest/gtest.h>

namespace {

// The search goes on after the text just inserted. "aaa" with "aa" to "b" uses up the first two
// letters and gives "ba"; ":" to "::" turns "::" into "::::", where rescanning would find new
// matches without end. An empty search text leaves the input as it is.
TEST(SubstituiTexto, ReplacesEveryOccurrenceFromTheLeftWithoutRescanning)
{
    struct Case {
        QString text, from, to, expected;
    };
    const std::vector<Case> cases{
        {"a::b::c", "::", ":", "a:b:c"},
        {"aaa", "aa", "b", "ba"},
        {"abc", "", "x", "abc"},
        {"Abc abc", "abc", "X", "Abc X"},
        {"::", ":", "::", "::::"},
        {"nada", "x", "y", "nada"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SubstituiTexto(c.text, c.from, c.to), c.expected) << c.text.toStdString();
}

// Switching on turns the single comment into live SQL between an (I) and an (F) marker and
// "::CHAVE" into the parameter ":CHAVE"; switching off does the reverse. Both blocks of the tag
// must change, and the round trip must give back the exact text.
TEST(AlternaBlocosTexto, SwitchesEveryBlockOfATagBothWays)
{
    const QString inactive = "SELECT * FROM T WHERE 1 = 1\n"
                             "/*CHAVE(R) AND X = ::CHAVE CHAVE(R)*/\n"
                             "/*CHAVE(R) OR Y = ::CHAVE CHAVE(R)*/";
    const QString active = "SELECT * FROM T WHERE 1 = 1\n"
                           "/*CHAVE(I)*/ AND X = :CHAVE /*CHAVE(F)*/\n"
                           "/*CHAVE(I)*/ OR Y = :CHAVE /*CHAVE(F)*/";
    EXPECT_EQ(AlternaBlocosTexto(inactive, {"CHAVE"}, true), active);
    EXPECT_EQ(AlternaBlocosTexto(active, {"CHAVE"}, false), inactive);
    // Already in the requested form: nothing changes.
    EXPECT_EQ(AlternaBlocosTexto(active, {"CHAVE"}, true), active);
    EXPECT_EQ(AlternaBlocosTexto(inactive, {"CHAVE"}, false), inactive);
}

TEST(AlternaBlocosTexto, TouchesOnlyTheTagsGivenInTheirOrder)
{
    // The "::" inside the quoted '10::30' belongs to no tag and has to survive both calls.
    const QString sql = "WHERE 1=1 /*A(R) AND A = ::A A(R)*/ /*B(R) AND B = ::B B(R)*/ "
                        "AND H = '10::30'";
    EXPECT_EQ(AlternaBlocosTexto(sql, {"B"}, true),
              "WHERE 1=1 /*A(R) AND A = ::A A(R)*/ /*B(I)*/ AND B = :B /*B(F)*/ "
              "AND H = '10::30'");
    EXPECT_EQ(AlternaBlocosTexto(sql, {"A", "B"}, true),
              "WHERE 1=1 /*A(I)*/ AND A = :A /*A(F)*/ /*B(I)*/ AND B = :B /*B(F)*/ "
              "AND H = '10::30'");
}

TEST(AlternaBlocosTexto, BlockWithoutItsClosingMarkerStaysUnchanged)
{
    // A closing marker that stands before the opening one does not count as its end.
    const QString sql = "X CHAVE(R)*/ WHERE /*CHAVE(R) AND X = ::CHAVE";
    EXPECT_EQ(AlternaBlocosTexto(sql, {"CHAVE"}, true), sql);
}

TEST(NomeEstacao, UsesTheClientNameOnlyWhenItLooksLikeOne)
{
    struct Case {
        QString clientName;
        QString expected;
    };
    const QString computer = "servidor-ts-01-longo";  // more than 15 characters
    // A usable client name is trimmed and put in capitals; otherwise the computer name is used, in
    // capitals and cut to 15 characters. In the last case the literal is split because "\xBF01"
    // would be read as one longer hex escape.
    const std::vector<Case> cases{
        {"ws-0042", "WS-0042"},
        {"  ws-0042  ", "WS-0042"},
        {"PC1", "SERVIDOR-TS-01-"},
        {"Console", "SERVIDOR-TS-01-"},
        {"MS Sans Serif", "SERVIDOR-TS-01-"},
        {"", "SERVIDOR-TS-01-"},
        {QString(), "SERVIDOR-TS-01-"},
        {"    ", "SERVIDOR-TS-01-"},
        {"caixa?01", "SERVIDOR-TS-01-"},
        {QString::fromUtf8("caixa\xC3\xBF" "01"), "SERVIDOR-TS-01-"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NomeEstacao(c.clientName, computer), c.expected) << c.clientName.toStdString();
}

TEST(EscolheValor, ChoosesByTheConditionsTruth)
{
    // The condition is a QVariant: 0 and a null value count as false, and a number such as 5
    // counts as true.
    EXPECT_EQ(EscolheValor(true, 1, 2), QVariant(1));
    EXPECT_EQ(EscolheValor(0, "a", "b"), QVariant("b"));
    EXPECT_EQ(EscolheValor(5, "a", "b"), QVariant("a"));
    EXPECT_EQ(EscolheValor(QVariant(), "a", "b"), QVariant("b"));
}

} // namespace
