#pragma once

// The benchmarks' own database on the private cluster, made from the template, filled and
// measured over a bare libpq connection beside the module's layers.

#include <libpq-fe.h>

#include <cstdlib>
#include <iostream>
#include <string>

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

} // namespace korva_bench
