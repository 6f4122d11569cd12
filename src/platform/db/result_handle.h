#pragma once

// Internal to the data-set layer: the libpq result of one statement and what a call needs.

#include "value_convert.h"

#include <QByteArray>

#include <libpq-fe.h>

#include <vector>

namespace korva {

struct PreparedCall {
    QByteArray text;                        // server text with $n placeholders
    std::vector<convert::BindValue> values; // one per $n, untyped where the statement decides
    std::vector<convert::BindValue> typed;  // the same with declared types, empty when no use
};

class ResultHandle
{
public:
    ResultHandle(PGresult *result, bool dayFirst, bool utf8)
        : result_(result), dayFirst_(dayFirst), utf8_(utf8)
    { }
    ~ResultHandle() { PQclear(result_); }
    ResultHandle(const ResultHandle &) = delete;
    ResultHandle &operator=(const ResultHandle &) = delete;

    PGresult *get() const { return result_; }
    int rows() const { return PQntuples(result_); }
    int columns() const { return PQnfields(result_); }
    bool dayFirst() const { return dayFirst_; }
    bool utf8() const { return utf8_; }
    qint64 affectedRows() const;

private:
    PGresult *result_;
    bool dayFirst_;
    bool utf8_;
};

} // namespace korva
