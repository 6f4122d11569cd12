/*
 * Opens the host's PostgreSQL connection through libpq, sets it up and leaves the connection
 * parameters in a session table. The methods share one connection pointer: connect() fills it,
 * close() empties it, and exec() runs statements on it and turns a failed status into a HostError.
 * The order is connect, prepare, then write the parameters. A failed connect leaves the pointer
 * null, while a failed statement leaves the connection open.
 */
#include "host_session.h"

#include <libpq-fe.h>

namespace korva::host {

namespace {

QString quoted(const QString &value)
{
    QString out = value;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

// libpq owns the message text and ends it with a line break; the result is a trimmed copy that
// outlives the connection.
QString serverMessage(PGconn *conn)
{
    return QString::fromUtf8(PQerrorMessage(conn)).trimmed();
}

} // namespace

HostSession::~HostSession()
{
    close();
}

// Clearing the pointer makes repeated calls harmless: connect(), the destructor and the host's run
// all call this.
void HostSession::close()
{
    if (conn_) {
        PQfinish(conn_);
        conn_ = nullptr;
    }
}

void HostSession::connect(const HostOptions &options)
{
    close();
    // The password goes as a parameter of its own, never into a logged connection string.
    const QByteArray conninfo = options.conninfo().toUtf8();
    // Both byte arrays are named locals because the pointer array below refers to their buffers
    // until the connect call returns.
    const QByteArray password = options.password.toUtf8();
    const char *keywords[] = {"dbname", "password", "client_encoding", nullptr};
    const char *values[] = {conninfo.constData(),
                            options.password.isEmpty() ? nullptr : password.constData(), "UTF8",
                            nullptr};
    // The last argument, 1, makes libpq read the dbname value as a whole connection string. The
    // entries after it win over the same keywords inside it. A null password counts as not given,
    // so libpq turns to its own sources.
    conn_ = PQconnectdbParams(keywords, values, 1);
    if (!conn_)
        throw HostError("out of memory while connecting");
    if (PQstatus(conn_) != CONNECTION_OK) {
        // The text is copied before close(), which frees it together with the connection. A
        // connection that failed must be finished too.
        const QString message = serverMessage(conn_);
        close();
        throw HostError(message.toStdString());
    }
}

void HostSession::exec(const char *sql, const std::vector<QByteArray> &values)
{
    if (!conn_)
        throw HostError("not connected");
    std::vector<const char *> params;
    params.reserve(values.size());
    // A null byte array becomes SQL NULL, while an empty one stays an empty string.
    for (const QByteArray &v : values)
        params.push_back(v.isNull() ? nullptr : v.constData());
    PGresult *res = PQexecParams(conn_, sql, int(params.size()), nullptr, params.data(), nullptr,
                                 nullptr, 0);
    const ExecStatusType status = PQresultStatus(res);
    PQclear(res);
    // Rows count as success too, since a CALL with output arguments returns them.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw HostError(serverMessage(conn_).toStdString());
}

void HostSession::prepare(int company)
{
    exec("CALL korva.set_nls_parameters()");
    exec("CALL pkg_korva.set_empresa($1)", {QByteArray::number(company)});
}

void HostSession::writeSessionParameters(
    const std::vector<std::pair<QString, QString>> &parameters)
{
    // Deletion and inserts form one transaction, so a failure part way keeps the rows of the
    // earlier hand-over.
    exec("BEGIN");
    try {
        // In LIKE the asterisks are plain characters and % matches any ending, so *BDE*LANGUAGE is
        // deleted while rows without the prefix stay.
        exec("DELETE FROM korva.korva_session WHERE name LIKE '*BDE*%'");
        int order = 0;
        for (const auto &[name, value] : parameters) {
            exec("INSERT INTO korva.korva_session (name, c_value, n_value) VALUES ($1, $2, $3)",
                 {(QStringLiteral("*BDE*") + name).toUtf8(), value.toUtf8(),
                  QByteArray::number(++order)});
        }
        exec("COMMIT");
    } catch (...) {
        // Sent directly and not through exec(), because a failing rollback must not throw and hide
        // the first error.
        PGresult *res = PQexec(conn_, "ROLLBACK");
        PQclear(res);
        throw;
    }
}

// Asks the live connection and not the options, so a host or port that libpq filled in by default
// is named as well.
QString HostSession::serverName() const
{
    if (!conn_)
        return {};
    QStringList parts;
    const char *host = PQhost(conn_);
    if (host && *host)
        parts << QStringLiteral("host=") + quoted(QString::fromUtf8(host));
    const char *port = PQport(conn_);
    if (port && *port)
        parts << QStringLiteral("port=") + quoted(QString::fromUtf8(port));
    parts << QStringLiteral("dbname=") + quoted(QString::fromUtf8(PQdb(conn_)));
    return parts.join(QLatin1Char(' '));
}

std::vector<std::pair<QString, QString>> HostSession::handOverParameters(
    const HostOptions &options, const QString &serverName)
{
    return {
        {QStringLiteral("LANGUAGE"), QString::number(options.language)},
        {QStringLiteral("DEFAULT COMPANY"), QString::number(options.company)},
        {QStringLiteral("SERVER NAME"), serverName},
        {QStringLiteral("USER NAME"), options.user},
        {QStringLiteral("PASSWORD"), options.password},
        {QStringLiteral("SQLPASSTHRU MODE"), QStringLiteral("SHARED AUTOCOMMIT")},
        {QStringLiteral("MAX ROWS"), QStringLiteral("-1")},
        {QStringLiteral("BLOB SIZE"), QStringLiteral("8192")},
    };
}

} // namespace korva::host
