#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace korva {

// A statement of the module made ready for the server. `:name` (letters, digits, underscore)
// and `:"any name"` are parameters; a name used several times is one parameter. `::` stands for
// one literal colon. Nothing is scanned inside single-quoted literals, double-quoted identifiers
// or dollar-quoted bodies. Parameters inside comments are counted (they can be given values)
// but the comment is left as it is and they are not sent.
class SqlStatement
{
public:
    static SqlStatement parse(const QString &sql);

    // Every parameter name in order of first occurrence, comments included.
    const QStringList &paramNames() const { return paramNames_; }
    // The server text, UTF-8, with $1..$n in place of the parameters used outside comments.
    const QByteArray &serverText() const { return serverText_; }
    // For $k (k from 1): index into paramNames() of the parameter it stands for.
    const std::vector<int> &bindOrder() const { return bindOrder_; }
    // Only blanks and comments: nothing to execute.
    bool isEmpty() const { return empty_; }

private:
    QStringList paramNames_;
    QByteArray serverText_;
    std::vector<int> bindOrder_;
    bool empty_ = true;
};

} // namespace korva
