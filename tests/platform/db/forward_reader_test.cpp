// Reading a query's statement forward in chunks through a server cursor.
#include "db_fixture.h"

#include "platform/db/field.h"
#include "platform/db/forward_reader.h"
#include "platform/db/query.h"

#include <libpq-fe.h>

#include <QStringList>

namespace {

// Builds one generated series per call on a query that the fixture keeps, so a test can compare
// the query's state before and after a reader has used it.
class ForwardReaderTest : public DbTest
{
protected:
    // Rows 1..:n of a generated series, with a parameter and a text.
    korva::Query &serie(int n)
    {
        q_.setDatabase(db_.get());
        q_.sql().setLines({QStringLiteral("select g as id, 'Item ' || g as nome"),
                           QStringLiteral("  from generate_series(1, :n) g order by g")});
        // The value comes after the text, because the parameter exists only once the statement
        // naming it has been set.
        q_.paramByName(QStringLiteral("n")).setAsInteger(n);
        return q_;
    }

    // Every chunk's rows as "id:nome", and the sizes of the chunks read.
    static QStringList leTudo(korva::ForwardReader &reader, std::vector<int> *tamanhos)
    {
        // Sizes are appended to the caller's vector without clearing it, so it has to be empty on
        // entry.
        QStringList lidas;
        while (reader.fetch()) {
            // The rows are asked for again after each fetch, and they hold just the current chunk:
            // recordCount is the size of the chunk, not of the whole result.
            korva::Query &c = reader.rows();
            tamanhos->push_back(c.recordCount());
            for (c.first(); !c.eof(); c.next())
                lidas << c.fieldByName(QStringLiteral("id"))->asString() + QLatin1Char(':')
                             + c.fieldByName(QStringLiteral("nome"))->asString();
        }
        return lidas;
    }

    korva::Query q_;
};

} // namespace

TEST_F(ForwardReaderTest, ReadsEveryRowInOrderInChunksAndLeavesTheQueryClosed)
{
    struct Caso
    {
        int linhas;
        int bloco;
        std::vector<int> tamanhos;
    };
    // Four rows in chunks of two end exactly on a boundary: two full chunks are expected and no
    // empty third one. Without rows the first fetch already returns false.
    const Caso casos[] = {{5, 2, {2, 2, 1}}, {4, 2, {2, 2}}, {3, 10, {3}}, {0, 3, {}}};
    for (const Caso &c : casos) {
        // The number joins both inputs: 5 rows in chunks of 2 show as 502, and 3 in chunks of 10
        // as 310.
        SCOPED_TRACE(c.linhas * 100 + c.bloco);
        korva::Query &q = serie(c.linhas);
        std::vector<int> tamanhos;
        QStringList lidas;
        {
            // The block ends the reader's life before the checks on the closed query and the idle
            // connection below.
            korva::ForwardReader reader(q, c.bloco);
            lidas = leTudo(reader, &tamanhos);
            // After the last chunk the columns are still known.
            EXPECT_NE(reader.rows().findField(QStringLiteral("nome")), nullptr);
            // Asking again after the end is allowed and still gives false.
            EXPECT_FALSE(reader.fetch());
        }
        EXPECT_EQ(tamanhos, c.tamanhos);
        QStringList esperadas;
        for (int i = 1; i <= c.linhas; ++i)
            esperadas << QStringLiteral("%1:Item %1").arg(i);
        EXPECT_EQ(lidas, esperadas);
        EXPECT_FALSE(q.isActive());
        EXPECT_EQ(PQtransactionStatus(pg()), PQTRANS_IDLE) << "the cursor's transaction ended";
    }
}

TEST_F(ForwardReaderTest, InsideAnOpenTransactionItUsesASavepointAndLeavesTheWorkAlone)
{
    run("INSERT INTO dbtest.item (id, nome) VALUES (1, 'antes')");
    db_->startTransaction();
    // This goes through the same connection, so it belongs to the transaction just started. If the
    // reader rolled back or committed more than its own part, this row or the inTransaction check
    // below would show it.
    run("INSERT INTO dbtest.item (id, nome) VALUES (2, 'na transacao')");
    korva::Query &q = serie(3);
    {
        korva::ForwardReader reader(q, 2);
        std::vector<int> tamanhos;
        EXPECT_EQ(leTudo(reader, &tamanhos).size(), 3);
    }
    EXPECT_TRUE(db_->inTransaction());
    db_->commit();
    EXPECT_EQ(items(), "1:antes 2:na transacao");
}

TEST_F(ForwardReaderTest, AReadOnlyQueryCannotWriteThroughItsCursor)
{
    // The write hides inside a function called from a select, so the statement's text alone does
    // not give it away.
    run("CREATE OR REPLACE FUNCTION dbtest.grava() RETURNS integer LANGUAGE sql AS"
        " $$ INSERT INTO dbtest.item (id, nome) VALUES (9, 'escrito') RETURNING 1 $$");
    q_.setDatabase(db_.get());
    q_.setReadOnly(true);
    q_.sql().setLines({QStringLiteral("select dbtest.grava() as id, 'x' as nome")});
    for (const bool emTransacao : {false, true}) {
        SCOPED_TRACE(emTransacao);
        if (emTransacao)
            db_->startTransaction();
        {
            korva::ForwardReader reader(q_);
            // The refusal must come from fetch: constructing the reader stands outside the
            // expectation, and a throw there would fail the test.
            EXPECT_ANY_THROW(reader.fetch());
        }
        if (emTransacao) {
            // The caller's transaction goes on, and may still write.
            EXPECT_TRUE(db_->inTransaction());
            // PostgreSQL refuses further statements in a transaction after an error until it is
            // rolled back, at least to a savepoint. This insert therefore works only if the reader
            // has undone its failed part and left no read-only mode behind.
            db_->execute(QStringLiteral("INSERT INTO dbtest.item (id, nome) VALUES (1, 'meu')"));
            db_->commit();
        }
        EXPECT_EQ(PQtransactionStatus(pg()), PQTRANS_IDLE);
    }
    // Only the caller's row is there; row 9 was written in neither round.
    EXPECT_EQ(items(), "1:meu");
}
