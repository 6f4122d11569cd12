// Queries: parameters and their binding, typed fields, conversions, blobs, display settings.
#include "db_fixture.h"

#include "platform/db/database_error.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/db/value_convert.h"

#include <QLocale>
#include <QTemporaryDir>

#include <cstdlib>
#include <ctime>

using korva::DatabaseError;
using korva::DataType;
using korva::Query;

namespace {

// Adds two rows to the empty table: row 1 has a value in every column and row 12 only a key and a
// name, so one result offers both filled and null cells of each type.
class QueryTest : public DbTest
{
protected:
    void SetUp() override
    {
        // The base class opens the connection and creates the table, so it has to run before the
        // insert.
        DbTest::SetUp();
        run("insert into dbtest.item values "
            "(1, 'um', 10.50, 3, '2024-03-05', '2024-03-05 14:30:15', '\\x00ff10'), "
            "(12, 'doze', null, null, null, null, null)");
    }
    // Gives the first column of the first row as text; the query is local, so nothing stays open
    // afterwards.
    QString one(const QString &sql)
    {
        Query q(db_.get());
        q.sql().setText(sql);
        q.open();
        return q.field(0)->asString();
    }
};

TEST_F(QueryTest, AnEmptyTextBindsAsNull)
{
    Query q(db_.get());
    q.sql().add(QStringLiteral("select coalesce(:v, 'nulo') as n, :v is null as flag"));
    // The parameter is written :v and found as "V", since names are matched without regard to
    // case.
    q.paramByName(QStringLiteral("V")).setAsString(QString());
    q.open();
    EXPECT_EQ(q.field(0)->asString(), QStringLiteral("nulo"));
    EXPECT_EQ(q.field(1)->asInteger(), 1); // a boolean column reads as 1 or 0
    Query ins(db_.get());
    ins.sql().add(QStringLiteral("insert into dbtest.item (id, nome) values (99, :nome)"));
    ins.paramByName(QStringLiteral("nome")).setAsString(QString());
    ins.execute();
    // The check runs on the server with "is null", because reading the cell through a Query gives
    // an empty text for a null as well and would not tell the two apart.
    EXPECT_EQ(scalar("select count(*) from dbtest.item where id = 99 and nome is null"), "1");
}

TEST_F(QueryTest, ANumericKeyBoundAsTextComparesWithANumericColumn)
{
    Query q(db_.get());
    q.sql() << QStringLiteral("select nome from dbtest.item")
            << QStringLiteral("where id = :chave");
    // PostgreSQL has no comparison between numeric and text, so a value sent with the text type
    // would be an error here. The server has to be left to take the type from the column.
    q.paramByName(QStringLiteral("chave")).setAsString(QStringLiteral("12"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldByName(QStringLiteral("NOME"))->asString(), QStringLiteral("doze"));
}

TEST_F(QueryTest, BindsNumbersWithADotAndDatesUnambiguously)
{
    // In this locale 10.5 is written "10,5", which the server would not read as a number; binding
    // must not follow the default locale.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Query q(db_.get());
    q.sql().add(QStringLiteral(
        "select id from dbtest.item where valor = :v and data = :d and momento = :m"));
    q.paramByName(QStringLiteral("v")).setAsFloat(10.5);
    q.paramByName(QStringLiteral("d")).setAsDate(QDate(2024, 3, 5));
    q.paramByName(QStringLiteral("m"))
        .setAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)));
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
    // A float parameter still works where the server cannot settle the type of an untyped value.
    Query calc(db_.get());
    calc.sql().add(QStringLiteral("select :a * 15 as x, :a + :b as y"));
    calc.paramByName(QStringLiteral("a")).setAsFloat(2.5);
    calc.paramByName(QStringLiteral("b")).setAsInteger(1);
    db_->startTransaction(); // the second try must not find the transaction broken
    // Beside the integer 15 the server takes an untyped :a for an integer, and 2.5 is not valid as
    // one, so the first try fails. The results 37.5 and 3.5 show that the fraction survives the
    // second.
    calc.open();
    EXPECT_DOUBLE_EQ(calc.fieldByName(QStringLiteral("x"))->asFloat(), 37.5);
    EXPECT_DOUBLE_EQ(calc.fieldByName(QStringLiteral("y"))->asFloat(), 3.5);
    // An aborted transaction would refuse this update, so its effect in the table proves that the
    // failed try was undone.
    db_->execute(QStringLiteral("update dbtest.item set nome = 'ok' where id = 1"));
    db_->commit();
    EXPECT_EQ(items(), "1:ok 12:doze");
    // The default locale is shared by the whole process; left Brazilian, it could change the texts
    // other tests expect.
    QLocale::setDefault(QLocale::c());
}

TEST_F(QueryTest, ANameUsedTwiceIsOneParameterAndCommentsCount)
{
    Query q(db_.get());
    q.sql() << QStringLiteral("select nome from dbtest.item /* filtro :ignorado */")
            << QStringLiteral("where id = :ID or (id > :id and nome = :\"Nome Item\")");
    // The three are ignorado, id and "nome item", in order of appearance. The one inside the
    // comment is listed although it is not sent, :ID and :id fall together, and quotes allow a
    // name with a space.
    ASSERT_EQ(q.paramCount(), 3);
    EXPECT_EQ(q.params().at(0).name(), QStringLiteral("ignorado"));
    q.paramByName(QStringLiteral("id")).setAsInteger(1);
    q.paramByName(QStringLiteral("nome item")).setAsString(QStringLiteral("doze"));
    q.open(); // the parameter in the comment needs no value: it is not sent
    // Row 1 matches the first condition and row 12 the second, as 12 > 1 and its name is "doze";
    // both uses of id must have received the value 1.
    EXPECT_EQ(q.recordCount(), 2);
}

// Outside quotes "::" is sent as one colon, so [2::3] reaches the server as the slice [2:3] and
// yields {2,3}, while a quoted "::" stays double. For the same reason PostgreSQL's short form of a
// type cast cannot be used in a Query; these tests write cast(... as ...).
TEST_F(QueryTest, ADoubleColonIsALiteralColon)
{
    // An array slice is the colon a statement can hold outside quotes.
    EXPECT_EQ(one(QStringLiteral("select '10::x' || cast((array[1,2,3])[2::3] as text) as t")),
              QStringLiteral("10::x{2,3}"));
}

TEST_F(QueryTest, AParameterWithoutValueIsRefused)
{
    Query q(db_.get());
    q.sql().add(QStringLiteral("select * from dbtest.item where id = :id"));
    // A parameter that was never set is an error and not a null, so a forgotten value cannot pass
    // for an empty result.
    EXPECT_THROW(q.open(), DatabaseError);
    EXPECT_FALSE(q.isActive());
    // Comparing with null matches no row, hence an open query without records.
    q.paramByName(QStringLiteral("id")).clear(); // an explicit Null is a value
    q.open();
    EXPECT_TRUE(q.isEmpty());
    EXPECT_THROW(q.paramByName(QStringLiteral("nope")), DatabaseError);
}

TEST_F(QueryTest, ChangingTheSqlClosesTheQueryAndKeepsValuesOfParametersOfTheSameName)
{
    Query q(db_.get());
    q.sql().add(QStringLiteral("select * from dbtest.item where id = :id"));
    q.paramByName(QStringLiteral("id")).setAsInteger(12);
    q.open();
    // Changing the lines reads the parameters anew and carries values over by name: id keeps 12,
    // while nome is new and still unbound, so it needs a value before the next open.
    q.sql().add(QStringLiteral("and nome = :nome"));
    EXPECT_FALSE(q.isActive());
    ASSERT_EQ(q.paramCount(), 2);
    EXPECT_EQ(q.paramByName(QStringLiteral("id")).asInteger(), 12);
    EXPECT_FALSE(q.paramByName(QStringLiteral("nome")).isBound());
    q.paramByName(QStringLiteral("nome")).setAsString(QStringLiteral("doze"));
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
}

TEST_F(QueryTest, FieldsAreTypedFromTheResultAndFoundWithoutRegardToCase)
{
    Query q(db_.get());
    q.sql().add(QStringLiteral(
        "select id, nome, valor, quantidade, data, momento, foto, "
        "cast(1 as bigint) as grande, cast('x' as text) as texto from dbtest.item order by id"));
    q.open();
    const auto type
        = [&](const char *name) { return q.fieldByName(QLatin1String(name))->dataType(); };
    // Numeric, integer and bigint columns all arrive as Float; Integer appears only where a field
    // is declared so.
    EXPECT_EQ(type("ID"), DataType::Float);
    EXPECT_EQ(type("Quantidade"), DataType::Float);
    EXPECT_EQ(type("grande"), DataType::Float);
    EXPECT_EQ(type("nome"), DataType::String);
    EXPECT_EQ(type("texto"), DataType::String);
    EXPECT_EQ(type("valor"), DataType::Float);
    EXPECT_EQ(type("data"), DataType::DateTime);
    EXPECT_EQ(type("momento"), DataType::DateTime);
    EXPECT_EQ(type("foto"), DataType::Blob);
    // The size comes from the column's declaration, varchar(40), and not from the longest value.
    EXPECT_EQ(q.fieldByName(QStringLiteral("nome"))->size(), 40);
    // findField answers a missing column with a null pointer and fieldByName with an exception, so
    // only the first suits a column that may be absent.
    EXPECT_EQ(q.findField(QStringLiteral("nada")), nullptr);
    EXPECT_THROW(q.fieldByName(QStringLiteral("nada")), DatabaseError);
}

TEST_F(QueryTest, ADeclaredTypeOverridesTheColumnType)
{
    Query q(db_.get());
    q.sql().add(QStringLiteral("select id, valor from dbtest.item order by id"));
    // Declared before the first open and in another case than the column's name; the declaration
    // must still be matched to "id".
    q.addField(QStringLiteral("ID"), DataType::Integer);
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("id"))->dataType(), DataType::Integer);
    EXPECT_EQ(q.fieldByName(QStringLiteral("id"))->value(), QVariant(qint64(1)));
    q.close();
    q.open(); // the declaration stays
    EXPECT_EQ(q.fieldByName(QStringLiteral("id"))->dataType(), DataType::Integer);
}

TEST_F(QueryTest, ConvertsValuesAsTheWindowsReadThem)
{
    Query q(db_.get());
    q.sql().add(QStringLiteral("select * from dbtest.item order by id"));
    q.open();
    auto f = [&](const char *name) { return q.fieldByName(QLatin1String(name)); };
    // The column holds 10.50, and its text drops the trailing zero. Formatting with fixed decimals
    // is left to the display settings.
    EXPECT_EQ(f("valor")->asString(), QStringLiteral("10.5"));
    EXPECT_DOUBLE_EQ(f("valor")->asFloat(), 10.5);
    // Conversion to an integer rounds, 10.5 to 11, and does not cut off the fraction.
    EXPECT_EQ(f("valor")->asInteger(), 11);
    EXPECT_EQ(f("id")->asString(), QStringLiteral("1"));
    // A date without a time reads as midnight of that day.
    EXPECT_EQ(f("data")->asDateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(f("data")->asString(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(f("momento")->asString(), QStringLiteral("05/03/2024 14:30:15"));
    // The length is given because the first byte is zero and would end a plain C string at once.
    EXPECT_EQ(f("foto")->asBytes(), QByteArray("\x00\xff\x10", 3));
    EXPECT_FALSE(f("nome")->isNull());
    q.next();
    // From here on the row is 12, where these columns are null. A null gives an empty text, 0 as a
    // number and an invalid date, so code that must tell null from zero has to ask isNull.
    for (const char *name : {"valor", "quantidade", "data", "momento", "foto"}) {
        EXPECT_TRUE(f(name)->isNull()) << name;
        EXPECT_EQ(f(name)->asString(), QString()) << name;
    }
    EXPECT_EQ(f("valor")->asFloat(), 0.0);
    EXPECT_FALSE(f("data")->asDateTime().isValid());
    // Null reads as 0, but a text that is no number, here "doze", throws.
    EXPECT_THROW(f("nome")->asFloat(), DatabaseError);
}

TEST_F(QueryTest, ReadsTimestampsWithTimeZoneAndDayFirstDateStyle)
{
    // The server now writes 05/03/2024. Read month first, that would be the valid but wrong date
    // of 3 May.
    run("SET DateStyle = 'SQL, DMY'");
    Query q(db_.get());
    q.sql().add(QStringLiteral("select data, momento, cast('2024-03-05 14:30:15+00' as "
                               "timestamptz) as tz from dbtest.item where id = 1"));
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("data"))->asDateTime(),
              QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(q.fieldByName(QStringLiteral("momento"))->asDateTime(),
              QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)));
    // The moment is compared in UTC, as the server writes it in the session's zone and the field
    // may hold it in another.
    EXPECT_EQ(q.fieldByName(QStringLiteral("tz"))->asDateTime().toUTC(),
              QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15), Qt::UTC));
}

// The date reader against known values: fractions of a second, offsets with minutes (the
// session's zone decides what the server writes) and the three day orders of DateStyle.
TEST_F(QueryTest, DateCellsReadAsTheDateAndTimeTheServerWrote)
{
    struct Case {
        const char *dateStyle;
        const char *timeZone;
        const char *expression;
        QDateTime expected;
        bool instant = false; // a timestamptz: compared as the same moment, read in local time
    };
    // The ISO form of a local date and time carries no zone suffix ("Z", "+hh:mm").
    const auto heldInLocalTime = [](const QDateTime &d) { return d.toString(Qt::ISODate).size() == 19; };
    // Day and month are both below 13, so swapping them gives another valid date, which the
    // comparison catches, and not a read error.
    const QDate day(2024, 3, 5);
    // QTime holds milliseconds, so .123456 is expected as .123. The two zones have offsets with
    // half hours: 09:00:15 UTC is written 14:30:15+05:30 in Kolkata and 18:00 UTC as
    // 14:30:00-03:30 in St. John's, so a reader that dropped the minutes would be half an hour
    // off.
    const Case cases[] = {
        {"ISO, YMD", "UTC", "timestamp '2024-03-05 14:30:15.123456'",
         QDateTime(day, QTime(14, 30, 15, 123))},
        {"ISO, YMD", "UTC", "timestamp '2024-03-05 23:59:59.5'", QDateTime(day, QTime(23, 59, 59, 500))},
        {"ISO, YMD", "UTC", "date '2024-03-05'", QDateTime(day, QTime(0, 0))},
        {"ISO, YMD", "Asia/Kolkata", "timestamptz '2024-03-05 09:00:15+00'",
         QDateTime(day, QTime(9, 0, 15), Qt::UTC), true},
        {"ISO, YMD", "America/St_Johns", "timestamptz '2024-03-05 18:00:00+00'",
         QDateTime(day, QTime(18, 0), Qt::UTC), true},
        {"SQL, MDY", "UTC", "timestamp '2024-03-05 07:08:09'", QDateTime(day, QTime(7, 8, 9))},
        {"SQL, DMY", "UTC", "date '2024-03-05'", QDateTime(day, QTime(0, 0))},
        {"German, DMY", "UTC", "timestamp '2024-03-05 07:08:09'", QDateTime(day, QTime(7, 8, 9))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.dateStyle) + " / " + c.timeZone + " / " + c.expression);
        run(std::string("SET DateStyle = '") + c.dateStyle + "'");
        run(std::string("SET TimeZone = '") + c.timeZone + "'");
        Query q(db_.get());
        // The colons of the times stand inside quotes and are not taken for parameters, so the
        // query opens without any value being set.
        q.sql().setText(QStringLiteral("select %1 as v").arg(QLatin1String(c.expression)));
        q.open();
        const QDateTime read = q.field(0)->asDateTime();
        if (c.instant)
            EXPECT_EQ(read.toUTC(), c.expected);
        else
            EXPECT_EQ(read, c.expected);
        // Checked for every case, the timestamptz ones included: the field gives local time even
        // where the server wrote an offset.
        EXPECT_TRUE(heldInLocalTime(read)) << read.toString(Qt::ISODate).toStdString();
    }
    // Puts the session back to a year-first style and its own zone, so that statements after the
    // loop do not depend on the last case.
    run("SET DateStyle = 'ISO, YMD'");
    run("RESET TimeZone");
}

TEST_F(QueryTest, DatesOnADaySkippedByDaylightSavingKeepTheirValue)
{
    // Midnight of 2018-11-04 did not exist in São Paulo; old orders carry such dates.
    const QByteArray savedTz = qgetenv("TZ");
    // The zone of this process decides how QDateTime treats a local time; tzset makes the C
    // library take over the changed variable.
    qputenv("TZ", "America/Sao_Paulo");
    tzset();
    // The clocks went from 00:00 straight to 01:00 that day, so both the date's midnight and 00:30
    // fall into the missing hour.
    run("insert into dbtest.item (id, nome, data, momento) "
        "values (30, 'dst', '2018-11-04', '2018-11-04 00:30:00')");
    korva::UpdateSql upd;
    // OLD_id is the key as it was read, while the other names take the row's current values. The
    // statement writes data and momento back even when only nome was edited.
    upd.modifySql().setText(QStringLiteral("update dbtest.item set nome = :nome, data = :data, "
                                           "momento = :momento where id = :OLD_id"));
    Query q(db_.get());
    // With cached updates post only keeps the change in the query; commitUpdates is what sends it
    // through the update object.
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    q.sql().add(QStringLiteral("select id, nome, data, momento from dbtest.item where id = 30"));
    q.open();
    korva::Field *data = q.fieldByName(QStringLiteral("data"));
    EXPECT_EQ(data->asString(), QStringLiteral("04/11/2018"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("momento"))->asString(),
              QStringLiteral("04/11/2018 00:30:00"));
    q.edit();
    // Only the name changes, yet the dates travel to the server too. Had reading moved them to
    // 01:00 or to the day before, the update would store the shifted values.
    q.fieldByName(QStringLiteral("nome"))->setAsString(QStringLiteral("DST"));
    q.post();
    q.commitUpdates();
    // The comparison uses the server's own text, so an error that reading and writing both make
    // cannot cancel itself out.
    EXPECT_EQ(scalar("select data || ' ' || momento from dbtest.item where id = 30"),
              "2018-11-04 2018-11-04 00:30:00");
    // The second way in is a date typed as text, which has to survive the same missing midnight;
    // cancel then drops the edit.
    q.edit();
    data->setAsString(QStringLiteral("04/11/2018"));
    EXPECT_EQ(data->asString(), QStringLiteral("04/11/2018"));
    q.cancel();
    // A null value means that TZ was not set at all, which differs from set but empty, so it is
    // removed and not written back.
    if (savedTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", savedTz);
    tzset();
}

TEST_F(QueryTest, BlobsLoadFromAndSaveToFilesAndBindAsBytes)
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.bin"));
    // The explicit length keeps the bytes after the zero. The quote and the backslash would need
    // escaping in an SQL text, so they show that the value arrives as raw bytes.
    const QByteArray bytes("%PDF\x00\x01\x02'\\", 9);
    {
        QFile file(in);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    Query upd(db_.get());
    upd.sql().add(QStringLiteral("update dbtest.item set foto = :foto where id = 12"));
    upd.paramByName(QStringLiteral("foto")).setAsBytes(bytes);
    // The return value is the number of rows touched, here the single row 12.
    EXPECT_EQ(upd.execute(), 1);

    Query q(db_.get());
    q.sql().add(QStringLiteral("select foto from dbtest.item where id = 12"));
    q.open();
    EXPECT_EQ(q.field(0)->asBytes(), bytes);
    const QString out = dir.filePath(QStringLiteral("out.bin"));
    q.field(0)->saveToFile(out);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    // A file that cannot be created is reported as a DatabaseError, the same type callers catch
    // for failures of the query.
    EXPECT_THROW(q.field(0)->saveToFile(dir.filePath(QStringLiteral("no/such/dir/x"))),
                 DatabaseError);
}

TEST_F(QueryTest, ExecuteReportsRowsTouchedAndAStatementWithoutRowsDoesNotOpen)
{
    Query q(db_.get());
    q.sql().add(QStringLiteral("update dbtest.item set nome = upper(nome)"));
    EXPECT_EQ(q.execute(), 2);
    EXPECT_EQ(items(), "1:UM 12:DOZE");
    // An update returns no result set, so open refuses it and leaves the query inactive; such
    // statements go through execute.
    EXPECT_THROW(q.open(), DatabaseError);
    EXPECT_FALSE(q.isActive());
    Query empty(db_.get());
    EXPECT_THROW(empty.open(), DatabaseError);
}

TEST_F(QueryTest, DisplaySettingsFormatValuesForGridsAndListings)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Query q(db_.get());
    q.sql().add(QStringLiteral("select id, nome, valor, momento, cast(-1234567.891 as numeric) as "
                               "neg from dbtest.item order by id"));
    // Declared before open and without a type, so the column's own type is used. The pointer is
    // kept: open must fill this same Field object, label and format included, and not replace it.
    korva::Field *valor = q.addField(QStringLiteral("VALOR"));
    valor->setDisplayLabel(QStringLiteral("Valor Total"));
    valor->setDisplayFormat(QStringLiteral(",0.00"));
    q.open();
    EXPECT_EQ(valor, q.fieldByName(QStringLiteral("valor")));
    EXPECT_EQ(valor->fieldName(), QStringLiteral("valor")); // as the server spells it
    EXPECT_EQ(valor->displayLabel(), QStringLiteral("Valor Total"));
    EXPECT_EQ(valor->displayText(), QStringLiteral("10,50"));
    // Without a label of its own a field shows its column name.
    EXPECT_EQ(q.fieldByName(QStringLiteral("nome"))->displayLabel(), QStringLiteral("nome"));
    EXPECT_EQ(valor->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(q.fieldByName(QStringLiteral("nome"))->alignment(), Qt::AlignLeft | Qt::AlignVCenter);

    korva::Field *neg = q.fieldByName(QStringLiteral("neg"));
    // The value -1234567.891 is rounded by each mask to its decimals. The minus sign goes before a
    // literal such as R$, a second section replaces it with its own marks, and an empty mask
    // writes all decimals with the locale's comma and no grouping.
    const std::vector<std::pair<QString, QString>> masks{
        {QStringLiteral("#,##0.00"), QStringLiteral("-1.234.567,89")},
        {QStringLiteral("0.000"), QStringLiteral("-1234567,891")},
        {QStringLiteral("R$ #,##0.00"), QStringLiteral("-R$ 1.234.567,89")},
        {QStringLiteral("#,##0.00;(#,##0.00)"), QStringLiteral("(1.234.567,89)")},
        {QString(), QStringLiteral("-1234567,891")},
    };
    for (const auto &[mask, text] : masks) {
        neg->setDisplayFormat(mask);
        EXPECT_EQ(neg->displayText(), text) << mask.toStdString();
    }
    korva::Field *momento = q.fieldByName(QStringLiteral("momento"));
    // Minutes can be written nn or mm: directly after the hours mm means minutes, elsewhere the
    // month, so one mask may hold both meanings.
    momento->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    EXPECT_EQ(momento->displayText(), QStringLiteral("05/03/2024 14:30"));
    momento->setDisplayFormat(QStringLiteral("dd/mm/yy hh:mm"));
    EXPECT_EQ(momento->displayText(), QStringLiteral("05/03/24 14:30"));
    // Quoted parts are copied as they stand, which keeps the d of "de" from being read as a day;
    // the month's name comes from the default locale.
    momento->setDisplayFormat(QStringLiteral("dd \"de\" mmmm \"de\" yyyy"));
    EXPECT_EQ(momento->displayText(), QStringLiteral("05 de março de 2024"));
    momento->setVisible(false);
    EXPECT_FALSE(momento->isVisible());
    // Rows count from 0 here, so 1 is the row with id 12, whose null value shows as an empty text.
    // The query's current row stays where it was.
    EXPECT_EQ(q.displayTextAt(1, valor), QString());
    QLocale::setDefault(QLocale::c());
}

// Typed reads of an unedited row parse the result's text directly. They must give exactly what
// converting the field's value gives (the way they read before), for every column type, a
// declared type over it, nulls, both date styles and a zone with daylight saving.
TEST_F(QueryTest, TypedReadsGiveWhatConvertingTheValueGives)
{
    // The values sit at edges: 9007199254740993 is one more than 2 to the 53rd and does not fit a
    // double exactly; in São Paulo 00:30 on 2018-11-04 did not exist, and 23:30 on 2019-02-16 came
    // twice.
    const char *const expressions[] = {
        "cast(12345.675 as numeric(12,3))", "cast(-0.5 as numeric)", "cast('NaN' as numeric)",
        "cast(42 as integer)", "cast(9007199254740993 as bigint)", "true", "cast(1.25 as float8)",
        "cast('Pecuarista número 1' as text)", "cast(' 12,5 ' as varchar(10))", "cast('' as text)",
        "cast('7' as text)", "date '2024-02-29'", "date '2018-11-04'", "date 'infinity'",
        "timestamp '2024-03-05 14:30:15.123456'", "timestamp '2018-11-04 00:30:00'",
        "timestamp '2019-02-16 23:30:00'", "timestamptz '2018-11-04 03:30:00+00'",
        "timestamptz '2019-02-17 01:30:00+00'", "timestamptz '2024-07-01 12:00:00.5-03'",
        "cast(null as numeric)", "cast(null as text)", "cast(null as date)",
        "cast(null as timestamptz)"};
    // Unknown stands for no declaration, so the column's own type is tested as well.
    const korva::DataType declared[] = {korva::DataType::Unknown, korva::DataType::Integer,
                                        korva::DataType::Float, korva::DataType::String,
                                        korva::DataType::DateTime};
    // What a read gives, or that it throws, as text to compare.
    auto outcome = [](const std::function<QString()> &read) {
        // Failures are part of the comparison: where converting the value throws, the direct read
        // must throw with the same message.
        try {
            return read();
        } catch (const DatabaseError &e) {
            return QStringLiteral("throws: ") + e.message();
        }
    };
    // The ISO text ends in "Z" for UTC, in the offset for a fixed offset and in nothing for
    // local time, so it tells the three apart.
    auto dateText = [](const QDateTime &dt) {
        // The milliseconds since the epoch are added because the text alone cannot separate the
        // two passes through a repeated hour.
        return dt.isValid() ? dt.toString(Qt::ISODateWithMs) + QLatin1Char(' ')
                + QString::number(dt.toMSecsSinceEpoch())
                            : QStringLiteral("invalid");
    };
    const QByteArray savedTz = qgetenv("TZ");
    // One zone has missing and repeated hours and the other has none. With two date styles, 24
    // expressions and five declarations this makes 480 queries.
    for (const char *zone : {"America/Sao_Paulo", "UTC"}) {
        qputenv("TZ", zone);
        tzset();
        for (const char *style : {"ISO, YMD", "SQL, DMY"}) {
            run(std::string("SET DateStyle = '") + style + "'");
            for (const char *expression : expressions) {
                for (korva::DataType type : declared) {
                    SCOPED_TRACE(std::string(zone) + " / " + style + " / " + expression
                                 + " / declared " + std::to_string(int(type)));
                    Query q(db_.get());
                    q.sql().setText(QStringLiteral("select %1 as v").arg(QLatin1String(expression)));
                    // The declaration has to be in place before open, when the fields take their
                    // types.
                    if (type != korva::DataType::Unknown)
                        q.addField(QStringLiteral("v"), type);
                    q.open();
                    const korva::Field *f = q.field(0);
                    namespace convert = korva::convert;
                    EXPECT_EQ(outcome([&] { return f->asString(); }),
                              outcome([&] { return convert::toString(f->value()); }));
                    // Seventeen digits tell any two doubles apart, so equal texts mean equal
                    // values. Comparing texts also lets NaN match NaN, which a comparison of
                    // numbers never does.
                    EXPECT_EQ(outcome([&] { return QString::number(f->asFloat(), 'g', 17); }),
                              outcome([&] {
                                  return QString::number(convert::toFloat(f->value()), 'g', 17);
                              }));
                    EXPECT_EQ(outcome([&] { return QString::number(f->asInteger()); }),
                              outcome([&] {
                                  return QString::number(convert::toInteger(f->value()));
                              }));
                    // Compares the moment and the kind of time held, not only the visible date,
                    // through dateText.
                    EXPECT_EQ(outcome([&] { return dateText(f->asDateTime()); }),
                              outcome([&] { return dateText(convert::toDateTime(f->value())); }));
                }
            }
        }
    }
    run("SET DateStyle = 'ISO, YMD'");
    // The variable is restored first and tzset called after it, so later tests run in the zone the
    // process started with.
    if (savedTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", savedTz);
    tzset();
}

} // namespace
