// Opening and reading a 100 000-row, 10-column result through the data-set layer, against a
// bare libpq loop doing the same work on the same connection in the same run.
//
//   eval "$(scripts/localdb.sh env)"; build/release/bench/korva_db_bench
//
// The connection comes from KORVA_BENCH_CONNINFO, else from the private cluster's settings
// (KORVA_PGHOST, KORVA_PGPORT, KORVA_PGSUPERUSER), database "postgres". The rows live in a
// temporary table, so nothing is left behind.
#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/query.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

constexpr int Rows = 100000;
const char *const Select = "select * from bench_rows order by id";

PGconn *connection()
{
    static PGconn *conn = [] {
        std::string conninfo;
        if (const char *given = std::getenv("KORVA_BENCH_CONNINFO")) {
            conninfo = given;
        } else {
            auto env = [](const char *name, const char *fallback) {
                const char *value = std::getenv(name);
                return std::string(value && *value ? value : fallback);
            };
            conninfo = "host=" + env("KORVA_PGHOST", "/tmp")
                + " port=" + env("KORVA_PGPORT", "5432")
                + " user=" + env("KORVA_PGSUPERUSER", "postgres") + " dbname=postgres";
        }
        PGconn *c = PQconnectdb(conninfo.c_str());
        if (PQstatus(c) != CONNECTION_OK) {
            std::cerr << "korva_db_bench: " << PQerrorMessage(c);
            std::exit(1);
        }
        PGresult *r
            = PQexec(c,
                     "create temporary table bench_rows as select "
                     "g as id, 'Pecuarista número ' || g as nome, (g % 997) * 1.25 as valor, "
                     "g % 50 as quantidade, date '2024-01-01' + g % 365 as data_abate, "
                     "timestamp '2024-01-01 08:00' + g * interval '1 minute' as momento, "
                     "'Fazenda ' || (g % 300) as propriedade, round((g % 1000) * 15.3, 2) as peso, "
                     "case when g % 3 = 0 then 'A' else 'P' end as situacao, "
                     "md5(g::text) as observacao from generate_series(1, 100000) g");
        if (PQresultStatus(r) != PGRES_COMMAND_OK) {
            std::cerr << "korva_db_bench: " << PQerrorMessage(c);
            std::exit(1);
        }
        PQclear(r);
        PQclear(PQexec(c, "analyze bench_rows"));
        return c;
    }();
    return conn;
}

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// What a hand-written loop would do with each cell: numbers to double, text to QString,
// dates and times to QDateTime.
double readAllBare(PGresult *res)
{
    double sink = 0;
    const int rows = PQntuples(res);
    const int cols = PQnfields(res);
    std::vector<Oid> types(static_cast<size_t>(cols));
    for (int c = 0; c < cols; ++c)
        types[size_t(c)] = PQftype(res, c);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (PQgetisnull(res, r, c))
                continue;
            const char *v = PQgetvalue(res, r, c);
            const int len = PQgetlength(res, r, c);
            switch (types[size_t(c)]) {
            case 20:
            case 21:
            case 23:
            case 1700: {
                double d = 0;
                std::from_chars(v, v + len, d);
                sink += d;
                break;
            }
            case 1082:
            case 1114: {
                auto num = [v](int at, int n) {
                    int x = 0;
                    for (int i = 0; i < n; ++i)
                        x = x * 10 + (v[at + i] - '0');
                    return x;
                };
                QDateTime dt(QDate(num(0, 4), num(5, 2), num(8, 2)),
                             len >= 19 ? QTime(num(11, 2), num(14, 2), num(17, 2)) : QTime(0, 0));
                sink += dt.date().day();
                break;
            }
            default:
                sink += QString::fromUtf8(v, len).size();
            }
        }
    }
    return sink;
}

double readAllLayer(korva::Query &q)
{
    double sink = 0;
    const int cols = q.fieldCount();
    std::vector<korva::Field *> fields;
    for (int c = 0; c < cols; ++c)
        fields.push_back(q.field(c));
    for (q.first(); !q.eof(); q.next()) {
        for (korva::Field *f : fields) {
            switch (f->dataType()) {
            case korva::DataType::Float:
                sink += f->asFloat();
                break;
            case korva::DataType::DateTime:
                sink += f->asDateTime().date().day();
                break;
            default:
                sink += f->asString().size();
            }
        }
    }
    return sink;
}

void BareOpen(benchmark::State &state)
{
    PGconn *conn = connection();
    for (auto _ : state) {
        PGresult *res = PQexecParams(conn, Select, 0, nullptr, nullptr, nullptr, nullptr, 0);
        benchmark::DoNotOptimize(PQntuples(res));
        PQclear(res);
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

void LayerOpen(benchmark::State &state)
{
    korva::Database db(QStringLiteral("bench"));
    db.attach(connection());
    korva::Query q(&db);
    q.sql().add(QString::fromLatin1(Select));
    for (auto _ : state) {
        q.open();
        benchmark::DoNotOptimize(q.recordCount());
        q.close();
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

void BareOpenAndRead(benchmark::State &state)
{
    PGconn *conn = connection();
    size_t bytes = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        PGresult *res = PQexecParams(conn, Select, 0, nullptr, nullptr, nullptr, nullptr, 0);
        bytes = heapInUse() - before;
        benchmark::DoNotOptimize(readAllBare(res));
        PQclear(res);
    }
    state.counters["bytes_per_row"] = double(bytes) / Rows;
    state.SetItemsProcessed(state.iterations() * Rows);
}

void LayerOpenAndRead(benchmark::State &state)
{
    korva::Database db(QStringLiteral("bench"));
    db.attach(connection());
    korva::Query q(&db);
    q.sql().add(QString::fromLatin1(Select));
    size_t bytes = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        q.open();
        bytes = heapInUse() - before;
        benchmark::DoNotOptimize(readAllLayer(q));
        q.close();
    }
    state.counters["bytes_per_row"] = double(bytes) / Rows;
    state.SetItemsProcessed(state.iterations() * Rows);
}

BENCHMARK(BareOpen)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(LayerOpen)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BareOpenAndRead)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(LayerOpenAndRead)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

BENCHMARK_MAIN();
