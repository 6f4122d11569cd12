#pragma once

// A benchmark's database with the module over it: cloned from the template, filled by the
// program, the session's company set and the library's data module attached to the same
// connection, so bare statements and the module's layers read the same rows.

#include "U_Datamodule_Library.h"

#include "platform/db/database.h"
#include "platform/ui/application.h"

#include "bench_database.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <iostream>

namespace korva_bench {

struct Session
{
    PGconn *conn = nullptr;
    korva::Application *app = nullptr;
};

inline Session openSession(const char *db, void (*fill)(PGconn *))
{
    recreateDatabase(db, true);
    Session made;
    made.conn = PQconnectdb(conninfo(db).c_str());
    if (PQstatus(made.conn) != CONNECTION_OK) {
        std::cerr << db << ": " << PQerrorMessage(made.conn) << "\n";
        std::exit(1);
    }
    fill(made.conn);
    run(made.conn, "CALL korva.set_nls_parameters()");
    run(made.conn, "CALL pkg_korva.set_empresa(1)");
    made.app = new korva::Application();
    DataModule_Library = new TDataModule_Library(made.app);
    DataModule_Library->Database1->attach(made.conn);
    return made;
}

// Frees the module and the connection, then drops the benchmark's database.
inline void closeSession(Session &session, const char *db)
{
    if (session.conn) {
        delete DataModule_Library;
        DataModule_Library = nullptr;
        delete session.app;
        PQfinish(session.conn);
    }
    recreateDatabase(db, false);
}

} // namespace korva_bench
