// Reports and spreadsheets against bare loops over the same data set:
//   pdf:  a 20 000-row listing (TF_Listagem5 from a data grid) laid out and written to PDF,
//         against a bare QPdfWriter loop drawing the same texts at the same places;
//   xlsx: 100 000 rows x 10 columns through the typed spreadsheet export (what exportar_excel2
//         writes), against a bare libxlsxwriter loop writing the same cells (constant memory in
//         both).
// Then the memory at 10 000 and 40 000 rows: the listing laid out whole and then written (as
// the preview holds it), the listing painted to PDF page by page as it is laid out (peak growth
// over the open data set), and the typed export reading its statement forward in chunks (the
// data set never opened; peak of the process).
// Each case runs in a child process of its own so its peak memory is its own; the query's open
// is outside the timing in every case.
//
//   eval "$(scripts/localdb.sh env)"; build/release/bench/korva_report_bench
//
// The connection string comes from KORVA_BENCH_CONNINFO, else from the private cluster's
// settings (KORVA_PGHOST, KORVA_PGPORT, KORVA_PGSUPERUSER), database "postgres".
#include "U_Listagem5.h"

#include "platform/db/data_source.h"
#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/forward_reader.h"
#include "platform/db/query.h"
#include "platform/report/report_engine.h"
#include "platform/report/spreadsheet_export.h"
#include "platform/ui/application.h"
#include "platform/ui/data/db_grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string conninfo()
{
    if (const char *given = std::getenv("KORVA_BENCH_CONNINFO"))
        return given;
    auto env = [](const char *name, const char *fallback) {
        const char *value = std::getenv(name);
        return std::string(value && *value ? value : fallback);
    };
    return "host=" + env("KORVA_PGHOST", "/tmp") + " port=" + env("KORVA_PGPORT", "5432")
           + " user=" + env("KORVA_PGSUPERUSER", "postgres") + " dbname=postgres";
}

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The listing's rows: id, nome, valor, data, propriedade.
QStringList listingSql(int rows)
{
    return {QStringLiteral("select g as id, 'Pecuarista número ' || g as nome,"),
            QStringLiteral("       CAST((g % 997) * 1.25 AS numeric(12,2)) as valor,"),
            QStringLiteral("       date '2024-01-01' + g % 365 as data,"),
            QStringLiteral("       'Fazenda ' || (g % 300) as propriedade"),
            QStringLiteral("  from generate_series(1, %1) g order by g").arg(rows)};
}

QStringList sheetSql(int rows)
{
    return {QStringLiteral("select g as id, 'Pecuarista número ' || g as nome,"),
            QStringLiteral("       CAST((g % 997) * 1.25 AS numeric(12,2)) as valor,"),
            QStringLiteral("       CAST(g % 50 AS integer) as quantidade,"),
            QStringLiteral("       date '2024-01-01' + g % 365 as data_abate,"),
            QStringLiteral("       timestamp '2024-01-01 08:00' + g * interval '1 minute' as momento,"),
            QStringLiteral("       'Fazenda ' || (g % 300) as propriedade,"),
            QStringLiteral("       round((g % 1000) * 15.3, 2) as peso,"),
            QStringLiteral("       case when g % 3 = 0 then 'A' else 'P' end as situacao,"),
            QStringLiteral("       md5(CAST(g AS text)) as observacao"),
            QStringLiteral("  from generate_series(1, %1) g order by g").arg(rows)};
}

int run(const QString &mode, const QString &folder, int rows)
{
    korva::Application app;
    korva::Database db(QStringLiteral("Data_Base"));
    db.setParams({QStringLiteral("SERVER NAME=") + QString::fromStdString(conninfo())});
    db.open();
    korva::Query q(&db);
    const bool pdf = mode.startsWith(QLatin1String("pdf"));
    q.sql().setLines(pdf ? listingSql(rows) : sheetSql(rows));
    if (!pdf)
        q.addField(QStringLiteral("quantidade"), korva::DataType::Integer);
    const bool forward = mode == QLatin1String("xlsx-forward");
    if (!forward)
        q.open();
    const long before = peakKb();

    QElapsedTimer timer;
    timer.start();
    if (mode == QLatin1String("pdf-engine") || mode == QLatin1String("pdf-whole")) {
        korva::DataSource source(&q);
        korva::DBGrid grid;
        grid.setDataSource(&source);
        grid.setColumns({{"id", "Código", 60},
                         {"nome", "Nome", 200},
                         {"valor", "Valor", 90},
                         {"data", "Data", 90},
                         {"propriedade", "Propriedade", 160}});
        TF_Listagem5 listing;
        listing.CriaRelatorio(&grid);
        listing.QRLabel1->caption = QStringLiteral("Listagem Pecuaristas");
        if (mode == QLatin1String("pdf-whole")) // every page laid out first, as the preview does
            korva::ReportEngine::writePdf(korva::ReportEngine::build(listing),
                                          folder + QStringLiteral("/whole.pdf"));
        else // as the listing's PDF export writes it: each page painted once laid out
            korva::ReportEngine::writePdf(listing, folder + QStringLiteral("/engine.pdf"));
    } else if (mode == QLatin1String("pdf-bare")) {
        // The same texts at the same places: title, column titles, five fields per row, footer.
        QPdfWriter writer(folder + QStringLiteral("/bare.pdf"));
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        const double scale = writer.resolution() / 96.0;
        painter.scale(scale, scale);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(13);
        const int lefts[] = {38, 98, 298, 388, 478};
        const int widths[] = {60, 200, 90, 90, 160};
        const char *fields[] = {"id", "nome", "valor", "data", "propriedade"};
        const double rowHeight = 17, top = 38 + 66 + 20, bottom = 1123 - 38 - 33;
        int page = 1;
        double y = top;
        auto frame = [&] {
            painter.setFont(font);
            painter.drawText(QRectF(200, 68, 556, 24), Qt::AlignRight,
                             QStringLiteral("Listagem Pecuaristas"));
            for (int c = 0; c < 5; ++c)
                painter.drawText(QRectF(lefts[c], 106, widths[c], 18), Qt::AlignLeft,
                                 QString::fromLatin1(fields[c]));
            painter.drawText(QRectF(38, bottom + 10, 260, 17), Qt::AlignLeft,
                             QStringLiteral(" KORVA - Sistemas Corporativos"));
            painter.drawText(QRectF(702, bottom + 10, 48, 17), Qt::AlignRight,
                             QString::number(page));
        };
        frame();
        for (q.first(); !q.eof(); q.next()) {
            if (y + rowHeight > bottom) {
                writer.newPage();
                ++page;
                y = top;
                frame();
            }
            for (int c = 0; c < 5; ++c)
                painter.drawText(QRectF(lefts[c], y, widths[c], rowHeight),
                                 c == 1 || c == 4 ? Qt::AlignLeft : Qt::AlignRight,
                                 q.fieldByName(QString::fromLatin1(fields[c]))->displayText());
            y += rowHeight;
        }
        painter.end();
    } else if (mode == QLatin1String("xlsx-layer")) {
        korva::writeTypedSpreadsheet(q, folder + QStringLiteral("/layer.xlsx"));
    } else if (forward) {
        korva::ForwardReader reader(q);
        reader.rows().addField(QStringLiteral("quantidade"), korva::DataType::Integer);
        korva::writeTypedSpreadsheet(reader, folder + QStringLiteral("/forward.xlsx"));
    } else if (mode == QLatin1String("xlsx-bare")) {
        const QByteArray path = QFile::encodeName(folder + QStringLiteral("/bare.xlsx"));
        const QByteArray tmp = QFile::encodeName(folder);
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = const_cast<char *>(tmp.constData());
        lxw_workbook *wb = workbook_new_opt(path.constData(), &options);
        lxw_worksheet *ws = workbook_add_worksheet(wb, "Relatório");
        workbook_add_worksheet(wb, nullptr);
        lxw_format *date = workbook_add_format(wb);
        format_set_num_format(date, "dd/mm/yyyy");
        const auto &fs = q.fields();
        for (size_t c = 0; c < fs.size(); ++c)
            worksheet_write_string(ws, 0, lxw_col_t(c), fs[c]->fieldName().toUtf8().constData(),
                                   nullptr);
        lxw_row_t row = 1;
        for (q.first(); !q.eof(); q.next(), ++row) {
            for (size_t c = 0; c < fs.size(); ++c) {
                const korva::Field *f = fs[c];
                switch (f->dataType()) {
                case korva::DataType::Float:
                case korva::DataType::Integer:
                    worksheet_write_number(ws, row, lxw_col_t(c), f->asFloat(), nullptr);
                    break;
                case korva::DataType::DateTime: {
                    const QDateTime dt = f->asDateTime();
                    lxw_datetime v{dt.date().year(), dt.date().month(), dt.date().day(),
                                   dt.time().hour(), dt.time().minute(),
                                   double(dt.time().second())};
                    worksheet_write_datetime(ws, row, lxw_col_t(c), &v, date);
                    break;
                }
                default:
                    worksheet_write_string(ws, row, lxw_col_t(c),
                                           f->asString().toUtf8().constData(), nullptr);
                }
            }
        }
        workbook_close(wb);
    } else {
        std::fprintf(stderr, "unknown mode %s\n", qPrintable(mode));
        return 2;
    }
    const qint64 ms = timer.elapsed();
    std::printf("%s %lld %ld %ld\n", qPrintable(mode), static_cast<long long>(ms), before,
                peakKb());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication qapp(argc, argv);
    QTemporaryDir folder;
    if (argc > 3)
        return run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                   std::atoi(argv[3]));
    // Each case in a process of its own: time, peak memory before and after the work.
    std::printf("%-14s %7s %10s %16s %16s %12s\n", "case", "rows", "ms", "peak before KB",
                "peak after KB", "growth KB");
    struct Case
    {
        const char *mode;
        int rows;
    };
    const Case cases[] = {{"pdf-bare", 20000},      {"pdf-engine", 20000},
                          {"xlsx-bare", 100000},    {"xlsx-layer", 100000},
                          {"pdf-whole", 10000},     {"pdf-whole", 40000},
                          {"pdf-engine", 10000},    {"pdf-engine", 40000},
                          {"xlsx-forward", 10000},  {"xlsx-forward", 40000},
                          {"xlsx-forward", 100000}};
    for (const Case &c : cases) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(c.mode), folder.path(), QString::number(c.rows)});
        child.waitForFinished(-1);
        const QStringList parts =
            QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
        if (parts.size() == 4)
            std::printf("%-14s %7d %10s %16s %16s %12ld\n", c.mode, c.rows, qPrintable(parts[1]),
                        qPrintable(parts[2]), qPrintable(parts[3]),
                        parts[3].toLong() - parts[2].toLong());
        else
            std::printf("%-14s %7d failed\n", c.mode, c.rows);
    }
    return 0;
}
