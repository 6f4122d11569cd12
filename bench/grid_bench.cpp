// Opening a grid on a 100 000-row, 10-column result: the data set's own open, then the data
// grid bound to it and shown (offscreen), then a jump to the last row and a scroll. The grid
// reads only the rows it paints, so binding it costs about the same for any row count. The
// baseline is a bare model: a Qt table model straight over the libpq result (cells read as
// text when painted) in a plain table view of the same size, opened and scrolled the same way.
//
//   eval "$(scripts/localdb.sh env)"; build/release/bench/korva_grid_bench
//
// The connection string comes from KORVA_BENCH_CONNINFO, else from the private cluster's
// settings (KORVA_PGHOST, KORVA_PGPORT, KORVA_PGSUPERUSER), database "postgres". The rows live
// in a temporary table, so nothing is left behind.
#include "platform/db/data_source.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/data/db_grid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

constexpr int Rows = 100000;
const char *const Select = "select * from bench_grid_rows order by id";

// One session for the whole run, opened by the data-set layer itself (the temporary table
// lives in it).
korva::Database &database()
{
    static korva::Database *db = [] {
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
        auto *d = new korva::Database(QStringLiteral("bench"));
        d->setParams({QStringLiteral("SERVER NAME=") + QString::fromStdString(conninfo)});
        try {
            d->open();
            d->execute(QStringLiteral(
                "create temporary table bench_grid_rows as select "
                "g as id, 'Pecuarista número ' || g as nome, (g % 997) * 1.25 as valor, "
                "g % 50 as quantidade, date '2024-01-01' + g % 365 as data_abate, "
                "timestamp '2024-01-01 08:00' + g * interval '1 minute' as momento, "
                "'Fazenda ' || (g % 300) as propriedade, round((g % 1000) * 15.3, 2) as peso, "
                "case when g % 3 = 0 then 'A' else 'P' end as situacao, "
                "md5(CAST(g AS text)) as observacao from generate_series(1, 100000) g"));
            d->execute(QStringLiteral("analyze bench_grid_rows"));
        } catch (const std::exception &error) {
            std::cerr << "korva_grid_bench: " << error.what() << "\n";
            std::exit(1);
        }
        return d;
    }();
    return *db;
}

// The data set alone: what every grid pays before it shows anything.
void DataSetOpen(benchmark::State &state)
{
    korva::Query q(&database());
    q.sql().add(QString::fromLatin1(Select));
    for (auto _ : state) {
        q.open();
        state.PauseTiming(); // closing is not part of what the user waits for
        q.close();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

// Opening the data set with a grid bound to it and shown: the figure a user waits for.
void GridOpen(benchmark::State &state)
{
    korva::Query q(&database());
    q.sql().add(QString::fromLatin1(Select));
    korva::DataSource source(&q);
    korva::DBGrid grid;
    grid.resize(1000, 600);
    grid.setDataSource(&source);
    grid.show();
    for (auto _ : state) {
        q.open();
        QApplication::processEvents(); // lays out and paints the visible rows
        state.PauseTiming();
        if (grid.rowCount() != Rows)
            state.SkipWithError("the grid does not show every row");
        q.close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

// Jumping to the last row and scrolling back to the middle with the grid on screen.
void GridScroll(benchmark::State &state)
{
    korva::Query q(&database());
    q.sql().add(QString::fromLatin1(Select));
    korva::DataSource source(&q);
    korva::DBGrid grid;
    grid.resize(1000, 600);
    grid.setDataSource(&source);
    grid.show();
    q.open();
    QApplication::processEvents();
    for (auto _ : state) {
        q.last();
        QApplication::processEvents();
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum() / 2);
        QApplication::processEvents();
        q.first();
        QApplication::processEvents();
    }
    q.close();
}

// The baseline: the result on bare libpq behind a minimal table model.
class BareModel : public QAbstractTableModel
{
public:
    void reset(PGresult *result)
    {
        beginResetModel();
        if (result_)
            PQclear(result_);
        result_ = result;
        endResetModel();
    }
    ~BareModel() override
    {
        if (result_)
            PQclear(result_);
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() || !result_ ? 0 : PQntuples(result_);
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() || !result_ ? 0 : PQnfields(result_);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !result_)
            return {};
        return QString::fromUtf8(PQgetvalue(result_, index.row(), index.column()),
                                 PQgetlength(result_, index.row(), index.column()));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !result_)
            return {};
        return QString::fromUtf8(PQfname(result_, section));
    }

private:
    PGresult *result_ = nullptr;
};

struct BareView {
    BareModel model;
    QTableView view;
    BareView()
    {
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.verticalHeader()->setDefaultSectionSize(20);
        view.resize(1000, 600);
        view.setModel(&model);
        view.show();
    }
    void open()
    {
        model.reset(PQexecParams(database().handle(), Select, 0, nullptr, nullptr, nullptr,
                                 nullptr, 0));
    }
};

void BareModelOpen(benchmark::State &state)
{
    BareView bare;
    for (auto _ : state) {
        bare.open();
        QApplication::processEvents();
        state.PauseTiming();
        if (bare.model.rowCount() != Rows)
            state.SkipWithError("the bare model does not hold every row");
        bare.model.reset(nullptr);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

void BareModelScroll(benchmark::State &state)
{
    BareView bare;
    bare.open();
    QApplication::processEvents();
    QScrollBar *bar = bare.view.verticalScrollBar();
    // The current row to the last and back to the first, as the grid case moves the data set.
    for (auto _ : state) {
        bare.view.setCurrentIndex(bare.model.index(bare.model.rowCount() - 1, 0));
        QApplication::processEvents();
        bar->setValue(bar->maximum() / 2);
        QApplication::processEvents();
        bare.view.setCurrentIndex(bare.model.index(0, 0));
        QApplication::processEvents();
    }
}

BENCHMARK(BareModelOpen)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BareModelScroll)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(DataSetOpen)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(GridOpen)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(GridScroll)->Unit(benchmark::kMillisecond)->MinTime(1);

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    korva::Application module;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
