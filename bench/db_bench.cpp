// Opening and reading a 100 000-row, 10-column result through the data-set layer, against a
// bare libpq loop doing the same work on the same connection in the same run; and saving 1 000
// rows in one transaction through a data set's update object (apply and commit) against the
// same INSERT statements on bare libpq, over the unix socket and over TCP on 127.0.0.1 (through
// the relay of tcp_relay.h, without added delay). Both sides run with the same time-zone
// settings: the layer's (TZ names the system's zone file once a database attached).
//
//   eval "$(scripts/localdb.sh env)"; build/release/bench/korva_db_bench
//   build/release/bench/korva_db_bench --benchmark_filter=Save    (the saves only)
//   build/release/bench/korva_db_bench --benchmark_filter=InTurns --benchmark_repetitions=5
//   build/release/bench/korva_db_bench --pairs=21     (alternating pairs, their median ratio)
//   valgrind --tool=callgrind --toggle-collect='*openAndReadOnce*'
//       build/release/bench/korva_db_bench --once=layer        (and --once=bare: instructions)
//
// The connection comes from KORVA_BENCH_CONNINFO, else from the private cluster's settings
// (KORVA_PGHOST, KORVA_PGPORT, KORVA_PGSUPERUSER), database "postgres". The cluster listens
// only on its unix socket: for TCP the program relays a port of its own on 127.0.0.1 to that
// socket. The rows live in temporary tables, so nothing is left behind.
#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <QVariant>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include "tcp_relay.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <malloc.h>
#include <string>
#include <sys/resource.h>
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
        // The layer pins the process's time zone when a database attaches (TZ names the
        // system's zone file, read once); attaching here first gives the bare loops the same
        // settings whatever case runs first.
        korva::Database pin;
        pin.attach(c);
        pin.detach();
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

double threadCpuNs()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    const auto ns = [](const timeval &t) { return double(t.tv_sec) * 1e9 + double(t.tv_usec) * 1e3; };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Both of the above in alternating pairs, bare then layer in every iteration, so that a loaded
// machine's drift weighs on both alike: the counters give each side's mean, the ratio of the
// sums, and the median of the pairs' ratios, in elapsed time and in this thread's processor
// time (the client's own work, which other programs on the machine disturb less).
void OpenAndReadInTurns(benchmark::State &state)
{
    PGconn *conn = connection();
    korva::Database db(QStringLiteral("bench"));
    db.attach(conn);
    korva::Query q(&db);
    q.sql().add(QString::fromLatin1(Select));
    double bareNs = 0;
    double layerNs = 0;
    std::vector<double> wallRatios;
    std::vector<double> cpuRatios;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        double cpu = threadCpuNs();
        PGresult *res = PQexecParams(conn, Select, 0, nullptr, nullptr, nullptr, nullptr, 0);
        benchmark::DoNotOptimize(readAllBare(res));
        PQclear(res);
        const double bareWall = double(timer.nsecsElapsed());
        const double bareCpu = threadCpuNs() - cpu;
        timer.restart();
        cpu = threadCpuNs();
        q.open();
        benchmark::DoNotOptimize(readAllLayer(q));
        q.close();
        const double layerWall = double(timer.nsecsElapsed());
        const double layerCpu = threadCpuNs() - cpu;
        bareNs += bareWall;
        layerNs += layerWall;
        wallRatios.push_back(layerWall / bareWall);
        cpuRatios.push_back(layerCpu / bareCpu);
    }
    const double n = double(state.iterations());
    state.counters["bare_ms"] = bareNs / n / 1e6;
    state.counters["layer_ms"] = layerNs / n / 1e6;
    state.counters["ratio"] = layerNs / bareNs;
    state.counters["median_pair"] = median(wallRatios);
    state.counters["median_cpu"] = median(cpuRatios);
}

// One open and read of one side and nothing else, for counting instructions:
//   build/release/bench/korva_db_bench --pairs=21     (alternating pairs, their median ratio)
//   valgrind --tool=callgrind --toggle-collect='*openAndReadOnce*' korva_db_bench --once=layer
// (and --once=bare); the ratio of the two counts is the layer's cost free of the machine's load.
[[gnu::noinline]] double openAndReadOnce(bool layer, korva::Query &q)
{
    if (layer) {
        q.open();
        const double sink = readAllLayer(q);
        q.close();
        return sink;
    }
    PGresult *res = PQexecParams(connection(), Select, 0, nullptr, nullptr, nullptr, nullptr, 0);
    const double sink = readAllBare(res);
    PQclear(res);
    return sink;
}

// N alternating pairs outside the benchmark library, the order inside a pair swapped every
// time (layer then bare, bare then layer, ...), so that neither side always runs on the heap or
// caches the other left: each pair's ratio in elapsed and processor time, then the medians.
int runPairs(int pairs)
{
    korva::Database db(QStringLiteral("bench"));
    db.attach(connection());
    korva::Query q(&db);
    q.sql().add(QString::fromLatin1(Select));
    openAndReadOnce(true, q); // warm both sides once
    openAndReadOnce(false, q);
    std::vector<double> wallRatios;
    std::vector<double> cpuRatios;
    for (int i = 0; i < pairs; ++i) {
        double wall[2] = {0, 0};
        double cpu[2] = {0, 0};
        for (int turn = 0; turn < 2; ++turn) {
            const bool layer = (i + turn) % 2 == 0;
            QElapsedTimer timer;
            timer.start();
            const double started = threadCpuNs();
            benchmark::DoNotOptimize(openAndReadOnce(layer, q));
            cpu[layer ? 1 : 0] = threadCpuNs() - started;
            wall[layer ? 1 : 0] = double(timer.nsecsElapsed());
        }
        wallRatios.push_back(wall[1] / wall[0]);
        cpuRatios.push_back(cpu[1] / cpu[0]);
        std::cout << "pair " << i + 1 << ": bare " << wall[0] / 1e6 << " ms (cpu "
                  << cpu[0] / 1e6 << "), layer " << wall[1] / 1e6 << " ms (cpu " << cpu[1] / 1e6
                  << "), ratio " << wallRatios.back() << " (cpu " << cpuRatios.back() << ")"
                  << std::endl;
    }
    std::cout << "median ratio " << median(wallRatios) << " (cpu " << median(cpuRatios) << ") of "
              << pairs << " pairs" << std::endl;
    return 0;
}

int runOnce(const std::string &side)
{
    korva::Database db(QStringLiteral("bench"));
    db.attach(connection());
    korva::Query q(&db);
    q.sql().add(QString::fromLatin1(Select));
    const double sink = openAndReadOnce(side == "layer", q);
    std::cout << side << " " << sink << std::endl;
    return 0;
}

// ---- saving 1 000 rows in one transaction -------------------------------------------------

constexpr int SaveRows = 1000;
const char *const SaveInsert = "insert into bench_save (id, nome, valor) values ($1, $2, $3)";

enum class Transport { Unix, Tcp };

std::string env(const char *name, const char *fallback)
{
    const char *value = std::getenv(name);
    return std::string(value && *value ? value : fallback);
}

[[noreturn]] void die(const std::string &what)
{
    std::cerr << "korva_db_bench: " << what << std::endl;
    std::exit(1);
}

PGconn *saveConnection(Transport transport)
{
    static PGconn *connections[2] = {nullptr, nullptr};
    PGconn *&conn = connections[transport == Transport::Tcp ? 1 : 0];
    if (conn)
        return conn;
    std::string conninfo;
    const std::string user = " user=" + env("KORVA_PGSUPERUSER", "postgres") + " dbname=postgres";
    if (transport == Transport::Tcp) {
        static korva_bench::TcpRelay relay(env("KORVA_PGHOST", "/tmp") + "/.s.PGSQL."
                                           + env("KORVA_PGPORT", "5432"));
        conninfo = relay.conninfo() + user;
    } else if (const char *given = std::getenv("KORVA_BENCH_CONNINFO")) {
        conninfo = given;
    } else {
        conninfo = "host=" + env("KORVA_PGHOST", "/tmp") + " port=" + env("KORVA_PGPORT", "5432")
            + user;
    }
    conn = PQconnectdb(conninfo.c_str());
    if (PQstatus(conn) != CONNECTION_OK)
        die(PQerrorMessage(conn));
    PGresult *r = PQexec(conn, "create temporary table bench_save (id integer primary key, "
                               "nome varchar(40), valor numeric(12,2))");
    if (PQresultStatus(r) != PGRES_COMMAND_OK)
        die(PQerrorMessage(conn));
    PQclear(r);
    return conn;
}

void emptySaveTable(PGconn *conn)
{
    PQclear(PQexec(conn, "truncate bench_save"));
}

void BareSave(benchmark::State &state, Transport transport)
{
    PGconn *conn = saveConnection(transport);
    for (auto _ : state) {
        PQclear(PQexec(conn, "BEGIN"));
        for (int i = 1; i <= SaveRows; ++i) {
            const std::string id = std::to_string(i);
            const std::string nome = "Pecuarista número " + id;
            const std::string valor = std::to_string(i % 997) + ".25";
            const char *values[3] = {id.c_str(), nome.c_str(), valor.c_str()};
            PGresult *r = PQexecParams(conn, SaveInsert, 3, nullptr, values, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_COMMAND_OK)
                die(PQerrorMessage(conn));
            PQclear(r);
        }
        PQclear(PQexec(conn, "COMMIT"));
        state.PauseTiming();
        emptySaveTable(conn);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * SaveRows);
}

void LayerSave(benchmark::State &state, Transport transport)
{
    PGconn *conn = saveConnection(transport);
    korva::Database db(QStringLiteral("bench"));
    db.attach(conn);
    korva::UpdateSql upd;
    upd.insertSql().setText(
        QStringLiteral("insert into bench_save (id, nome, valor) values (:id, :nome, :valor)"));
    korva::Query q(&db);
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    q.sql().add(QStringLiteral("select id, nome, valor from bench_save where false"));
    for (auto _ : state) {
        state.PauseTiming(); // what the user typed: rows in the cache
        q.close();
        q.open();
        korva::Field *id = q.fieldByName(QStringLiteral("id"));
        korva::Field *nome = q.fieldByName(QStringLiteral("nome"));
        korva::Field *valor = q.fieldByName(QStringLiteral("valor"));
        for (int i = 1; i <= SaveRows; ++i) {
            q.append();
            id->setAsInteger(i);
            nome->setAsString(QStringLiteral("Pecuarista número %1").arg(i));
            valor->setAsString(QStringLiteral("%1.25").arg(i % 997));
            q.post();
        }
        state.ResumeTiming();
        db.startTransaction();
        q.applyUpdates();
        db.commit();
        q.commitUpdates();
        state.PauseTiming();
        emptySaveTable(conn);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * SaveRows);
}

BENCHMARK_CAPTURE(BareSave, unix, Transport::Unix)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(LayerSave, unix, Transport::Unix)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(BareSave, tcp, Transport::Tcp)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(LayerSave, tcp, Transport::Tcp)->Unit(benchmark::kMillisecond)->MinTime(2);

BENCHMARK(BareOpen)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(LayerOpen)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BareOpenAndRead)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(LayerOpenAndRead)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(OpenAndReadInTurns)->Unit(benchmark::kMillisecond)->MinTime(5);

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--once=layer" || arg == "--once=bare")
            return runOnce(arg.substr(7));
        if (arg.rfind("--pairs=", 0) == 0)
            return runPairs(std::max(1, std::atoi(arg.c_str() + 8)));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
