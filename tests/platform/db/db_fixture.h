#pragma once

#include "platform/db/database.h"
#include "support/test_database.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

// How many times the client waited for the server while `work` ran: each Sync of the extended
// protocol and each simple Query message ends one round trip.
inline int roundTrips(PGconn *conn, const std::function<void()> &work)
{
    FILE *trace = std::tmpfile();
    PQtrace(conn, trace);
    PQsetTraceFlags(conn, PQTRACE_SUPPRESS_TIMESTAMPS);
    work();
    PQuntrace(conn);
    std::rewind(trace);
    int trips = 0;
    char line[4096];
    while (std::fgets(line, sizeof line, trace)) {
        const std::string text(line);
        if (text.rfind("F\t", 0) == 0
            && (text.find("\tSync") != std::string::npos
                || text.find("\tQuery\t") != std::string::npos))
            ++trips;
    }
    std::fclose(trace);
    return trips;
}

// A database object named "Data_Base" attached to a fresh connection of the test database, and
// a table dbtest.item the tests fill as they need.
class DbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        conn_ = korva::test::TestDatabase::instance().connect();
        run("SET client_min_messages = warning");
        run("CREATE SCHEMA IF NOT EXISTS dbtest");
        run("DROP TABLE IF EXISTS dbtest.item");
        run("CREATE TABLE dbtest.item (id numeric(10) PRIMARY KEY, nome varchar(40), "
            "valor numeric(12,2), quantidade integer, data date, momento timestamp, "
            "foto bytea)");
        db_ = std::make_unique<korva::Database>(QStringLiteral("Data_Base"));
        db_->attach(conn_.get());
    }

    void TearDown() override
    {
        db_.reset();
        conn_.reset();
    }

    PGconn *pg() const { return conn_.get(); }
    void run(const std::string &sql) const { korva::test::exec(conn_.get(), sql); }
    std::string scalar(const std::string &sql) const
    {
        return korva::test::scalar(conn_.get(), sql);
    }
    // Rows of dbtest.item as "id:nome" in id order.
    std::string items() const
    {
        std::string out;
        for (const std::string &row : korva::test::column(
                 conn_.get(),
                 "SELECT id || ':' || coalesce(nome, '-') FROM dbtest.item ORDER BY id")) {
            if (!out.empty())
                out += ' ';
            out += row;
        }
        return out;
    }

    korva::test::Connection conn_;
    std::unique_ptr<korva::Database> db_;
};
