// Parameter scanning of statements and the line list the module edits.
#include "platform/db/sql_lines.h"
#include "platform/db/sql_statement.h"

#include <gtest/gtest.h>

using korva::SqlLines;
using korva::SqlStatement;

namespace {

struct ParseCase {
    const char *sql;
    QStringList names;
    const char *server;
};

class ParseStatement : public ::testing::TestWithParam<ParseCase>
{ };

TEST_P(ParseStatement, FindsParametersAndRewritesPlaceholders)
{
    const ParseCase &c = GetParam();
    const SqlStatement st = SqlStatement::parse(QString::fromUtf8(c.sql));
    EXPECT_EQ(st.paramNames(), c.names);
    EXPECT_EQ(st.serverText().toStdString(), std::string(c.server));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseStatement,
    ::testing::Values(
        ParseCase{"select * from t where a = :a and b = :B_2",
                  {"a", "B_2"},
                  "select * from t where a = $1 and b = $2"},
        // one name, one value, in whatever case it is written
        ParseCase{"where x = :chave or y = :CHAVE", {"chave"}, "where x = $1 or y = $1"},
        ParseCase{"set \"X\" = :\"OLD_Número Ordem Compra\", y = :Número",
                  {"OLD_Número Ordem Compra", "Número"},
                  "set \"X\" = $1, y = $2"},
        // a doubled colon is one literal colon and makes no parameter
        ParseCase{"select 'a' || ::chave from t", {}, "select 'a' || :chave from t"},
        // nothing inside single quotes, double-quoted names or dollar bodies is scanned
        ParseCase{"select ':x', 'it''s :y', \"a:b\" from t where c = :c",
                  {"c"},
                  "select ':x', 'it''s :y', \"a:b\" from t where c = $1"},
        ParseCase{"do $$begin perform :x; end$$", {}, "do $$begin perform :x; end$$"},
        // parameters in comments are counted but the comment is left alone and not bound
        ParseCase{"select 1 /* id = :id_comment */ where a = :a -- :tail\n",
                  {"id_comment", "a", "tail"},
                  "select 1 /* id = :id_comment */ where a = $1 -- :tail\n"},
        ParseCase{"/*CHAVE(R) AND X = ::CHAVE CHAVE(R)*/ select 1",
                  {},
                  "/*CHAVE(R) AND X = ::CHAVE CHAVE(R)*/ select 1"},
        // a parameter first met in a comment and then in the statement gets a placeholder
        ParseCase{"/* :k */ where k = :k", {"k"}, "/* :k */ where k = $1"},
        // := and a lone colon are text
        ParseCase{"x := 1; y = ':'; z : w", {}, "x := 1; y = ':'; z : w"}));

TEST(SqlStatementEmptiness, BlankOrCommentOnlyStatementsAreEmpty)
{
    EXPECT_TRUE(SqlStatement::parse(QString()).isEmpty());
    EXPECT_TRUE(SqlStatement::parse(QStringLiteral("  \n /* inserido para permitir alterar */ \n"))
                    .isEmpty());
    EXPECT_TRUE(SqlStatement::parse(QStringLiteral("-- nada\n")).isEmpty());
    EXPECT_FALSE(SqlStatement::parse(QStringLiteral("/* x */ select 1")).isEmpty());
}

TEST(SqlLinesEditing, EditsLinesFindsTheLastMarkerAndReportsEveryChange)
{
    SqlLines lines;
    int changes = 0;
    lines.setChangeHandler([&] { ++changes; });
    lines.setText(
        QStringLiteral("select *\r\nfrom t\n/* Clausula WHERE */\n/* Clausula ORDER BY */\n"));
    EXPECT_EQ(lines.count(), 4);
    lines.add(QStringLiteral("/* Clausula ORDER BY */"));
    lines.add(QStringLiteral("ORDER BY \"A\""));
    EXPECT_EQ(lines.lastIndexContaining(QStringLiteral("/* Clausula ORDER BY */")), 4);
    EXPECT_EQ(lines.lastIndexContaining(QStringLiteral("nope")), -1);
    lines.insert(2, QStringLiteral("where a = 1"));
    lines.remove(0);
    lines.setLine(0, QStringLiteral("select a from t"));
    EXPECT_EQ(lines.text(),
              QStringLiteral("select a from t\nwhere a = 1\n/* Clausula WHERE */\n"
                             "/* Clausula ORDER BY */\n/* Clausula ORDER BY */\n"
                             "ORDER BY \"A\"\n"));
    EXPECT_EQ(changes, 6);
    lines.remove(99); // out of range: nothing happens, nothing reported
    EXPECT_EQ(changes, 6);
}

} // namespace
