#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace korva::host {

// How the host connects, which user language and company it hands over, and how it opens the
// register. Connection settings come from the command line, then from the environment
// (KORVA_PGHOST, KORVA_PGPORT, KORVA_DEMO_DB as exported by scripts/localdb.sh, then the usual
// PGHOST, PGPORT, PGDATABASE, PGUSER, PGPASSWORD), then from the defaults.
struct HostOptions {
    QString host;
    QString port;
    QString database;
    QString user;
    QString password;      // empty: libpq's own sources (.pgpass), or a prompt
    int language = 1;      // 1 Portuguese, 2 Spanish, 3 English
    int company = 1;
    bool modal = false;
    QString modulePath;    // the module's shared library

    // libpq keyword/value connection string (values quoted), without the password.
    QString conninfo() const;
};

struct ParseResult {
    std::optional<HostOptions> options;  // empty: stop with exitCode (help, version, error)
    int exitCode = 0;
    QString message;                     // text for the user (help or error)
};

// Parses the host's command line (arguments[0] is the program) against an environment given as
// NAME=value lines, so tests need not touch the process environment.
ParseResult parseHostOptions(const QStringList &arguments, const QStringList &environment,
                             const QString &programDir);

} // namespace korva::host
