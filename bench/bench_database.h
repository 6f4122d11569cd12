#pragma once

// The benchmarks' own database on the private cluster, made from the template, filled and
// measured over a bare libpq connection beside the module's layers.

#include <QDateTime>
#include <QString>

#include <libpq-fe.h>

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace korva_bench {

inline std::string env(const char *name, const char *fallback)
{
    const char *value = std::getenv(name);
    return value && *value ? value : fallback;
}

inline std::string conninfo(const std::string &db)
{
    return "host=" + env("KORVA_PGHOST", "/tmp") + " port=" + env("KORVA_PGPORT", "5432")
           + " user=" + env("KORVA_PGSUPERUSER", "postgres") + " dbname=" + db;
}

// Runs a statement; a failure stops the benchmark with the server's message.
inline void run(PGconn *conn, const std::string &sql)
{
    PGresult *r = PQexec(conn, sql.c_str());
    const ExecStatusType status = PQresultStatus(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        std::cerr << "korva bench (" << PQdb(conn) << "): " << PQerrorMessage(conn) << "\n";
        PQclear(r);
        std::exit(1);
    }
    PQclear(r);
}

// Drops the benchmark's database and, when asked, makes it again from the template.
inline void recreateDatabase(const char *db, bool create)
{
    PGconn *admin = PQconnectdb(conninfo("postgres").c_str());
    if (PQstatus(admin) != CONNECTION_OK) {
        std::cerr << "korva bench (" << db << "): " << PQerrorMessage(admin) << "\n";
        std::exit(1);
    }
    run(admin, std::string("DROP DATABASE IF EXISTS ") + db);
    if (create)
        run(admin, std::string("CREATE DATABASE ") + db + " TEMPLATE "
                       + env("KORVA_TEMPLATE_DB", "korva_template"));
    PQfinish(admin);
}

// Reads every cell of a result as a typed value, as the data-set layer's fields give them to a
// window: numbers as double, dates and timestamps as local QDateTime, the rest as QString.
// Returns a sum that keeps the work from being optimised away.
inline double readTyped(const PGresult *res)
{
    double sink = 0;
    const int rows = PQntuples(res);
    const int cols = PQnfields(res);
    std::vector<Oid> types(static_cast<size_t>(cols));
    for (int c = 0; c < cols; ++c)
        types[size_t(c)] = PQftype(res, c);
    auto num = [](const char *v, int at, int n) {
        int x = 0;
        for (int i = 0; i < n; ++i)
            x = x * 10 + (v[at + i] - '0');
        return x;
    };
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
            case 700:
            case 701:
            case 1700: {
                double d = 0;
                std::from_chars(v, v + len, d);
                sink += d;
                break;
            }
            case 1082:
            case 1114: {
                const QDateTime dt(QDate(num(v, 0, 4), num(v, 5, 2), num(v, 8, 2)),
                                   len >= 19 ? QTime(num(v, 11, 2), num(v, 14, 2), num(v, 17, 2))
                                             : QTime(0, 0));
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

} // namespace korva_bench
