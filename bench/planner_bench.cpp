// The day planner scrolled with 750, 1 500 and 3 000 cards over 29 days: each frame scrolls the
// view by one step and paints it. The cards are the register's kind (a few HTML paragraphs) and
// fill positions from the top of each day, so every case shows the same cards on screen and only
// the number of cards in the period grows.
//
//   eval "$(scripts/localdb.sh env)"; build/release/bench/korva_planner_bench
//
// The connection string comes from KORVA_BENCH_CONNINFO, else from the private cluster's
// settings (KORVA_PGHOST, KORVA_PGPORT, KORVA_PGSUPERUSER), database "postgres".
#include "platform/db/data_source.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/data/db_planner.h"

#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

const QDate Inicio(2026, 12, 1);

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
        } catch (const std::exception &error) {
            std::cerr << "korva_planner_bench: " << error.what() << "\n";
            std::exit(1);
        }
        return d;
    }();
    return *db;
}

// Card n: day n mod 29, position n div 29 from the top; past the hundredth position they go back
// up from the bottom, so the last cells of a full period hold two and the top of the view shows
// the same cards in every case.
QString cartoes(int quantos)
{
    return QStringLiteral(
               "select g as id, date '2026-12-01' + g %% 29 as dia,"
               " CASE WHEN g / 29 < 100 THEN g / 29 ELSE 199 - g / 29 END as posicao,"
               " '<p align=\"center\" style=\"background-color:silver\"><b><font color=\"green\">"
               "Liberado</font></b></p>' || chr(13) || chr(10) ||"
               " '<p align=\"left\">O.C: Nº ' || g || '</p>' || chr(13) || chr(10) ||"
               " '<p align=\"left\">Pec: Pecuarista ' || g %% 2000 || '</p>' || chr(13) || chr(10) ||"
               " '<p align=\"left\">Ass: Assessor ' || g %% 40 || '</p>' || chr(13) || chr(10) ||"
               " '<p align=\"left\">Cabeças: ' || 20 + g %% 30 || '</p>' as texto"
               " from generate_series(0, %1) g order by g")
        .arg(quantos - 1)
        .replace(QStringLiteral("%%"), QStringLiteral("%"));
}

void PlannerScrollFrame(benchmark::State &state)
{
    korva::Query q(&database());
    q.sql().add(cartoes(int(state.range(0))));
    q.open();
    korva::DataSource source(&q);
    korva::DBPlanner planner;
    planner.resize(1280, 800);
    planner.setStartField(QStringLiteral("dia"));
    planner.setKeyField(QStringLiteral("id"));
    planner.setPositionField(QStringLiteral("posicao"));
    planner.setTextField(QStringLiteral("texto"));
    planner.setPeriod(Inicio, Inicio.addDays(28));
    planner.setDataSource(&source);
    planner.show();
    QApplication::processEvents(); // shown and exposed, so a repaint paints
    planner.viewport()->repaint(); // the first paint lays the visible cards' texts out
    QScrollBar *bar = planner.verticalScrollBar();
    int passo = 0;
    for (auto _ : state) {
        // Down one step and back up, as a wheel going to and fro.
        bar->setValue(++passo % 2 ? bar->singleStep() : 0);
        planner.viewport()->repaint();
    }
    state.counters["cards"] = double(planner.items().size());
    if (planner.items().size() != size_t(state.range(0)))
        state.SkipWithError("not every row became a card");
}

BENCHMARK(PlannerScrollFrame)
    ->Arg(750)
    ->Arg(1500)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1);

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    korva::Application module;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
