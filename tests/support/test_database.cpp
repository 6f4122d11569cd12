/*
 * Gives a test program its own PostgreSQL database and small helpers to query it. create() clones
 * the template under a name of its own, connect() opens connections to the clone, and drop()
 * removes it; the name kept in the single instance tells whether there is a database. The query
 * helpers turn server errors into std::runtime_error. RoundTripCount lets libpq write its protocol
 * trace to a temporary file and reads that file back when the count stops.
 */
#include "test_database.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <utility>

#include <unistd.h>

namespace korva::test {

namespace {

std::string env(const char *name, const std::string &fallback)
{
    // A variable that is set but empty counts as unset.
    const char *value = std::getenv(name);
    return value && *value ? std::string(value) : fallback;
}

// Quotes a value for a keyword=value connection string.
std::string connValue(const std::string &value)
{
    std::string out = "'";
    for (char c : value) {
        // Quotes and backslashes get a backslash, so a'b becomes 'a\'b'.
        if (c == '\'' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "'";
}

std::string quoteIdent(const std::string &name)
{
    std::string out = "\"";
    for (char c : name) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

std::string sanitize(const std::string &text)
{
    // Works on bytes and folds only ASCII, so Gera-2 becomes gera_2. With 30 characters at most,
    // the whole database name stays under PostgreSQL's limit of 63 bytes.
    std::string out;
    for (char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out += c;
        else if (c >= 'A' && c <= 'Z')
            out += char(c - 'A' + 'a');
        else
            out += '_';
    }
    return out.substr(0, 30);
}

Connection connectTo(const std::string &conninfo)
{
    // The unique_ptr owns the connection before its status is checked: libpq returns an object
    // even for a failed connection, and it has to be finished too.
    Connection conn(PQconnectdb(conninfo.c_str()));
    if (!conn || PQstatus(conn.get()) != CONNECTION_OK) {
        std::string message = conn ? PQerrorMessage(conn.get()) : "out of memory";
        throw std::runtime_error("cannot connect to the test cluster (" + conninfo
                                 + "): " + message
                                 + "Start it with scripts/localdb.sh start and "
                                   "scripts/localdb.sh init-template, or run scripts/test.sh.");
    }
    return conn;
}

} // namespace

ClusterSettings ClusterSettings::fromEnvironment()
{
    ClusterSettings s;
    s.host = env("KORVA_PGHOST", std::string(KORVA_SOURCE_DIR) + "/var/pg/run");
    s.port = env("KORVA_PGPORT", "54330");
    s.superuser = env("KORVA_PGSUPERUSER", "postgres");
    s.templateDb = env("KORVA_TEMPLATE_DB", "korva_template");
    return s;
}

std::string ClusterSettings::conninfo(const std::string &dbname, const std::string &user,
                                      const std::string &password) const
{
    std::string info = "host=" + connValue(host) + " port=" + connValue(port)
                       + " dbname=" + connValue(dbname)
                       + " user=" + connValue(user.empty() ? superuser : user);
    if (!password.empty())
        info += " password=" + connValue(password);
    return info;
}

TestDatabase &TestDatabase::instance()
{
    static TestDatabase db;
    return db;
}

void TestDatabase::create(const std::string &programName)
{
    cluster_ = ClusterSettings::fromEnvironment();
    std::random_device rd;
    name_ = "korva_t_" + sanitize(programName) + "_" + std::to_string(getpid()) + "_"
            + std::to_string(rd() % 100000);

    // Connected to postgres rather than to the template, because a template with open sessions
    // cannot be cloned.
    Connection admin = connectTo(cluster_.conninfo("postgres"));
    const std::string sql = "CREATE DATABASE " + quoteIdent(name_) + " TEMPLATE "
                            + quoteIdent(cluster_.templateDb);
    // Another program cloning the same template at the same moment can make the server
    // report the template as busy; that passes within moments.
    for (int attempt = 0;; ++attempt) {
        try {
            exec(admin.get(), sql);
            return;
        } catch (const std::runtime_error &e) {
            // Attempts 0 to 49 wait 100 ms after a busy template, about five seconds in all; the
            // next failure, or one with other wording, is passed on. Clearing the name first makes
            // a later drop() do nothing.
            if (attempt >= 50 || std::string(e.what()).find("being accessed") == std::string::npos) {
                name_.clear();
                throw;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
}

void TestDatabase::drop()
{
    if (name_.empty())
        return;
    Connection admin = connectTo(cluster_.conninfo("postgres"));
    // FORCE ends sessions that tests left open, which would otherwise block the drop.
    exec(admin.get(), "DROP DATABASE IF EXISTS " + quoteIdent(name_) + " WITH (FORCE)");
    name_.clear();
}

std::string TestDatabase::conninfo(const std::string &user, const std::string &password) const
{
    return cluster_.conninfo(name_, user, password);
}

Connection TestDatabase::connect(const std::string &user, const std::string &password) const
{
    if (name_.empty())
        throw std::runtime_error("the test database has not been created");
    return connectTo(conninfo(user, password));
}

void exec(PGconn *conn, const std::string &sql)
{
    PGresult *res = PQexec(conn, sql.c_str());
    const ExecStatusType status = PQresultStatus(res);
    // The text is copied before PQclear() frees it. Without a result the status is a fatal error
    // and this message is empty, so the connection's message is used below.
    std::string message = PQresultErrorMessage(res);
    PQclear(res);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(message.empty() ? PQerrorMessage(conn) : message);
}

std::vector<std::string> column(PGconn *conn, const std::string &sql)
{
    PGresult *res = PQexec(conn, sql.c_str());
    if (PQresultStatus(res) != PGRES_TUPLES_OK) {
        std::string message = PQresultErrorMessage(res);
        PQclear(res);
        throw std::runtime_error(message);
    }
    std::vector<std::string> values;
    for (int row = 0; row < PQntuples(res); ++row)
        values.emplace_back(PQgetisnull(res, row, 0) ? "" : PQgetvalue(res, row, 0));
    PQclear(res);
    return values;
}

std::string scalar(PGconn *conn, const std::string &sql)
{
    const auto values = column(conn, sql);
    if (values.empty())
        throw std::runtime_error("no row returned by: " + sql);
    return values.front();
}

int roundTrips(PGconn *conn, const std::function<void(const std::function<void()> &stop)> &action)
{
    RoundTripCount count(conn);
    action([&count] { count.stop(); });
    // Gives the same number if the action has already stopped the count.
    return count.stop();
}

RoundTripCount::RoundTripCount(PGconn *conn) : conn_(conn), trace_(std::tmpfile())
{
    if (!trace_)
        throw std::runtime_error("no temporary file for the protocol trace");
    PQtrace(conn_, trace_);
    // Without timestamps each trace line starts with its direction, which stop() relies on to find
    // the lines sent by the client.
    PQsetTraceFlags(conn_, PQTRACE_SUPPRESS_TIMESTAMPS);
}

RoundTripCount::~RoundTripCount()
{
    stop();
}

int RoundTripCount::stop()
{
    if (!std::exchange(tracing_, false))
        return count_;
    PQuntrace(conn_);
    std::rewind(trace_);
    // Each simple query and each sync of the extended protocol is one round trip.
    char line[8192];
    while (std::fgets(line, sizeof line, trace_)) {
        const std::string text(line);
        if (text.rfind("F\t", 0) != 0)
            continue;
        // Parse, Bind, Execute and Sync in a row count once, at the Sync. Running a statement
        // prepared earlier has no Parse, so only its number is added to sent_.
        const bool query = text.find("\tQuery\t") != std::string::npos;
        if (query || text.find("\tParse\t") != std::string::npos)
            sent_ += text.substr(0, 300) + (text.size() > 300 ? "...\n" : "");
        if (query || text.find("\tSync") != std::string::npos) {
            ++count_;
            sent_ += "-- " + std::to_string(count_) + "\n";
        }
    }
    std::fclose(trace_);
    trace_ = nullptr;
    return count_;
}

} // namespace korva::test
