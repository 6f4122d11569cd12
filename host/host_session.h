#pragma once

#include "host_options.h"

#include <QString>

#include <stdexcept>
#include <utility>
#include <vector>

struct pg_conn;

namespace korva::host {

class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The host's own database session: the connection it opens, prepares and hands to the module.
// It stays open, owned by the host, until the host ends; the module never closes it.
class HostSession {
public:
    HostSession() = default;
    ~HostSession();
    HostSession(const HostSession &) = delete;
    HostSession &operator=(const HostSession &) = delete;

    // Opens the connection (throws HostError with the server's message).
    void connect(const HostOptions &options);
    // Prepares the session as the suite's host does: formats, then the current company.
    void prepare(int company);
    // Leaves the connection parameters for the module in the session table ("*BDE*" rows, in
    // this order by n_value). Rows left by an earlier hand-over of this session are replaced.
    void writeSessionParameters(const std::vector<std::pair<QString, QString>> &parameters);

    // The parameters the host hands over: language, company, where the server is, who the
    // user is, and the driver options it likes.
    static std::vector<std::pair<QString, QString>> handOverParameters(const HostOptions &options,
                                                                       const QString &serverName);
    // How the module reaches this server again (libpq keywords without user and password).
    QString serverName() const;

    pg_conn *handle() const { return conn_; }
    void close();

private:
    void exec(const char *sql, const std::vector<QByteArray> &values = {});

    pg_conn *conn_ = nullptr;
};

} // namespace korva::host
