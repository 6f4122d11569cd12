#pragma once

#include "query.h"

#include <QString>

#include <memory>

namespace korva {

class Database;
class TransactionScope;

// Reads a query's rows forward in chunks through a server cursor, holding one chunk at a time:
// for exports of sets larger than a window would open. The statement and its parameter values
// are the query's; the query itself is neither opened nor changed. The cursor lives in a
// transaction scope of its own (a savepoint inside an open transaction), read only when the
// query is, and goes with the reader.
//
//     korva::ForwardReader reader(query);
//     while (reader.fetch())
//         for (reader.rows().first(); !reader.rows().eof(); reader.rows().next())
//             ...
class ForwardReader
{
public:
    explicit ForwardReader(Query &source, int chunkRows = 1000);
    ~ForwardReader();
    ForwardReader(const ForwardReader &) = delete;
    ForwardReader &operator=(const ForwardReader &) = delete;

    // The current chunk: a data set of its own, opened again by each fetch. Fields declared on
    // it (addField) before the first fetch keep their type and display settings.
    Query &rows() { return rows_; }
    // Reads the next chunk; false once the statement has no rows left (rows() then holds the
    // columns and no row). The first call declares the cursor.
    bool fetch();

private:
    Query &source_;
    Database &db_;
    int chunkRows_;
    std::unique_ptr<TransactionScope> scope_;
    Query rows_;
    QString cursor_;
    bool declared_ = false;
};

} // namespace korva
