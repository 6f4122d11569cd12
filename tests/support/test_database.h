#pragma once

#include <libpq-fe.h>

#include <cstdio>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace korva::test {

struct PGconnDeleter {
    void operator()(PGconn *conn) const { PQfinish(conn); }
};
using Connection = std::unique_ptr<PGconn, PGconnDeleter>;

// Where the private test cluster is and which template the test databases are cloned from.
// scripts/test.sh exports these; the defaults match scripts/localdb.sh so a test program can
// also be started by hand while the local cluster runs.
struct ClusterSettings {
    std::string host;      // unix socket directory
    std::string port;
    std::string superuser;
    std::string templateDb;

    static ClusterSettings fromEnvironment();
    std::string conninfo(const std::string &dbname, const std::string &user = {},
                         const std::string &password = {}) const;
};

// The database of this test program: cloned from the template when the program starts and
// dropped when it ends, so tests may commit and programs may run side by side.
class TestDatabase {
public:
    static TestDatabase &instance();

    void create(const std::string &programName);
    void drop();

    bool isCreated() const { return !name_.empty(); }
    const std::string &name() const { return name_; }
    const ClusterSettings &cluster() const { return cluster_; }

    // keyword=value connection string to this database; the superuser unless a role is given.
    std::string conninfo(const std::string &user = {}, const std::string &password = {}) const;
    // A new connection to this database (throws std::runtime_error on failure).
    Connection connect(const std::string &user = {}, const std::string &password = {}) const;

private:
    TestDatabase() = default;
    ClusterSettings cluster_;
    std::string name_;
};

// Runs one or more statements; throws std::runtime_error with the server's message on failure.
void exec(PGconn *conn, const std::string &sql);
// Runs a query and returns the first column of every row as text ("" for NULL).
std::vector<std::string> column(PGconn *conn, const std::string &sql);
// The first column of the first row, or throws when there is no row.
std::string scalar(PGconn *conn, const std::string &sql);

// The round trips the client makes on `conn` while `action` runs, counted in libpq's trace (each
// simple query and each sync of the extended protocol). `action` is given a function that ends
// the count early, for a modal window's script that runs inside the action.
int roundTrips(PGconn *conn, const std::function<void(const std::function<void()> &stop)> &action);

// The same count over a stretch that does not fit one function (a modal window's button pressed
// inside a script): counting starts when the object is made and ends at stop() or when it goes.
// One count at a time per connection (libpq traces to one place).
class RoundTripCount {
public:
    explicit RoundTripCount(PGconn *conn);
    ~RoundTripCount();
    RoundTripCount(const RoundTripCount &) = delete;
    RoundTripCount &operator=(const RoundTripCount &) = delete;
    // Ends the count (once) and gives it.
    int stop();
    // What was sent, one line per statement (simple queries and parsed statements), for a
    // failing test's message.
    const std::string &sent() const { return sent_; }

private:
    PGconn *conn_;
    FILE *trace_;
    bool tracing_ = true;
    int count_ = 0;
    std::string sent_;
};

} // namespace korva::test
