#pragma once

#include <QString>

#include <stdexcept>

namespace korva {

// Every failure of the data-set layer: the server's primary message with its SQLSTATE, or a
// usage error of the layer itself (empty SQLSTATE), such as a field that does not exist.
class DatabaseError : public std::runtime_error
{
public:
    explicit DatabaseError(const QString &message, const QString &sqlState = {},
                           const QString &detail = {}, const QString &hint = {});

    QString message() const { return message_; }
    QString sqlState() const { return sqlState_; }
    QString detail() const { return detail_; }
    QString hint() const { return hint_; }
    // For a failed apply of cached updates: the 1-based number of the data set's row whose
    // change failed (for a deleted row, where it stood); 0 when the error is about no row.
    int row() const { return row_; }
    void setRow(int row) { row_ = row; }

private:
    QString message_;
    QString sqlState_;
    QString detail_;
    QString hint_;
    int row_ = 0;
};

// A usage error of a named component: "Name: message", the message alone when unnamed.
DatabaseError usageError(const QString &component, const QString &message);

} // namespace korva
