// The database's side of the instalments: the split of the source title's number (and the
// numbers the instalments get from it) and ADD_MONTHS with its last-day rule.
#include "titulo_pagar_parcelas.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives each test a database object on a test connection, so that the two SQL functions are run by
// the server itself and their answers compared with fixed tables.
class ParcelasBanco : public ::testing::Test
{
protected:
    void SetUp() override
    {
        conn_ = korva::test::TestDatabase::instance().connect();
        db_ = std::make_unique<korva::Database>(QStringLiteral("Data_Base"));
        db_->attach(conn_.get());
    }

    PartesNumeroTitulo partes(const QString &numero)
    {
        // The query runs on db_, so SetUp must have attached the connection first. The three
        // fields are read by position and fill the struct in the order of the SELECT list;
        // reordering one without the other would swap the parts.
        korva::Query q(db_.get());
        q.sql().add(QStringLiteral(
            "SELECT prefixo, parcela, sufixo FROM korva_fin.partes_numero_titulo(:numero)"));
        q.paramByName(QStringLiteral("numero")).setAsString(numero);
        q.open();
        return {q.field(0)->asString(), q.field(1)->asString(), q.field(2)->asString()};
    }

    QDateTime addMonths(const QDateTime &data, int meses)
    {
        korva::Query q(db_.get());
        q.sql().add(QStringLiteral("SELECT korva.add_months(:data, :meses)"));
        q.paramByName(QStringLiteral("data")).setAsDateTime(data);
        q.paramByName(QStringLiteral("meses")).setAsInteger(meses);
        q.open();
        return q.field(0)->asDateTime();
    }

    // Declared before db_ on purpose of order: members are destroyed in reverse, so the database
    // object goes before the connection it is attached to.
    korva::test::Connection conn_;
    std::unique_ptr<korva::Database> db_;
};

TEST_F(ParcelasBanco, InstalmentsNumberOnFromTheSourceNumber)
{
    const struct
    {
        const char *origem;
        const char *prefixo, *parcela, *sufixo;
        // Instalment i gets the source's number plus i: from "123-1" the first is "123-2". A
        // middle part that is not a number starts the count at 1, as with "NF123" or "A/B/C". The
        // hyphen is written even with an empty prefix, the slash only before a suffix.
        QStringList numeros; // instalments 1, 2, ...
    } casos[] = {
        {"123-1", "123", "1", "", {"123-2", "123-3", "123-4"}},
        {"NF10-1/2019", "NF10", "1", "2019", {"NF10-2/2019", "NF10-3/2019"}},
        {"ABC-", "ABC", "1", "", {"ABC-2", "ABC-3"}},
        {"123", "", "123", "", {"-124", "-125"}},
        {"NF123", "", "NF123", "", {"-1", "-2"}},
        {"A/B/C", "A", "B", "C", {"A-1/C"}},
        {"7- 3 -X", "7", "3", "X", {"7-4/X"}},
    };
    // The parts are checked before the numbers built from them, so a failure shows whether the SQL
    // split or NumeroParcela is at fault.
    for (const auto &c : casos) {
        const PartesNumeroTitulo p = partes(QString::fromLatin1(c.origem));
        EXPECT_EQ(p.prefixo, QString::fromLatin1(c.prefixo)) << c.origem;
        EXPECT_EQ(p.parcela, QString::fromLatin1(c.parcela)) << c.origem;
        EXPECT_EQ(p.sufixo, QString::fromLatin1(c.sufixo)) << c.origem;
        for (int i = 0; i < c.numeros.size(); ++i)
            EXPECT_EQ(NumeroParcela(p, i + 1), c.numeros.at(i)) << c.origem << " " << i + 1;
    }
}

TEST_F(ParcelasBanco, AddMonthsKeepsTheDayOrGoesToTheMonthsLastDay)
{
    // A start on the last day of its month lands on the last day of the target month, even if that
    // is a higher day: 30 April gives 31 May. Another day is kept, unless the target month is too
    // short: 30 January gives 28 February. Negative counts follow the same rule and may cross into
    // the previous year.
    const struct
    {
        QDate inicio;
        int meses;
        QDate esperado;
    } casos[] = {
        {QDate(2023, 1, 31), 1, QDate(2023, 2, 28)},
        {QDate(2023, 1, 31), 2, QDate(2023, 3, 31)},
        {QDate(2023, 4, 30), 1, QDate(2023, 5, 31)}, // interval arithmetic gives 30/05
        {QDate(2023, 2, 28), 1, QDate(2023, 3, 31)},
        {QDate(2024, 1, 31), 1, QDate(2024, 2, 29)},
        {QDate(2024, 2, 29), 12, QDate(2025, 2, 28)},
        {QDate(2023, 1, 10), 1, QDate(2023, 2, 10)},
        {QDate(2023, 1, 30), 1, QDate(2023, 2, 28)},
        {QDate(2023, 3, 31), -1, QDate(2023, 2, 28)},
        {QDate(2023, 3, 15), -3, QDate(2022, 12, 15)},
    };
    for (const auto &c : casos)
        EXPECT_EQ(addMonths(QDateTime(c.inicio, QTime(0, 0)), c.meses),
                  QDateTime(c.esperado, QTime(0, 0)))
            << c.inicio.toString("dd/MM/yyyy").toStdString() << " + " << c.meses;

    // The time of day stays.
    EXPECT_EQ(addMonths(QDateTime(QDate(2023, 4, 30), QTime(14, 30)), 1),
              QDateTime(QDate(2023, 5, 31), QTime(14, 30)));
}

} // namespace
