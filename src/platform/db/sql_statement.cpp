/*
 * Turns SQL with named parameters into server text with $n placeholders in one left-to-right pass.
 * SqlStatement::parse() hands its result fields to a Parser, whose run() looks at the current
 * character and leaves quotes, comments, dollar bodies and colons to helpers that copy their piece
 * and move i_ past it. Names found in code and in comments share one index table, but only those
 * in code get a placeholder, so the name list can be longer than the bind order.
 */
#include "sql_statement.h"

#include <QHash>

namespace korva {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Good for one run(): the position and the name table are not reset.
class Parser
{
public:
    explicit Parser(const QString &sql) : s_(sql), n_(sql.size()) { }

    // Comments leave `empty` true; anything else that is not a blank clears it.
    void run(QStringList &names, std::vector<int> &bindOrder, QString &out, bool &empty)
    {
        names_ = &names;
        bindOrder_ = &bindOrder;
        out_ = &out;
        empty = true;
        while (i_ < n_) {
            const QChar c = s_.at(i_);
            if (c == QLatin1Char('\'')) {
                empty = false;
                copyQuoted(QLatin1Char('\''));
            } else if (c == QLatin1Char('"')) {
                empty = false;
                copyQuoted(QLatin1Char('"'));
            } else if (c == QLatin1Char('-') && peek(1) == QLatin1Char('-')) {
                lineComment();
            } else if (c == QLatin1Char('/') && peek(1) == QLatin1Char('*')) {
                blockComment();
            } else if (c == QLatin1Char('$') && dollarQuote()) {
                empty = false;
            } else if (c == QLatin1Char(':')) {
                empty = false;
                colon();
            } else {
                if (!c.isSpace())
                    empty = false;
                out.append(c);
                ++i_;
            }
        }
    }

private:
    QChar peek(int ahead) const { return i_ + ahead < n_ ? s_.at(i_ + ahead) : QChar(); }

    void copyQuoted(QChar quote)
    {
        // A doubled quote inside ends and reopens the literal, which copies it unchanged.
        out_->append(s_.at(i_++));
        // Without a closing quote the rest of the text is copied as part of the literal.
        while (i_ < n_) {
            const QChar c = s_.at(i_++);
            out_->append(c);
            if (c == quote)
                return;
        }
    }

    void lineComment()
    {
        // Stops before the line break, which run() then copies as an ordinary blank.
        const qsizetype start = i_;
        while (i_ < n_ && s_.at(i_) != QLatin1Char('\n'))
            ++i_;
        scanComment(start, i_);
    }

    void blockComment()
    {
        const qsizetype start = i_;
        const qsizetype end = s_.indexOf(QLatin1String("*/"), i_ + 2);
        i_ = end < 0 ? n_ : end + 2;
        scanComment(start, i_);
    }

    // Counts the parameters a comment mentions and copies it unchanged.
    void scanComment(qsizetype from, qsizetype to)
    {
        out_->append(QStringView(s_).mid(from, to - from));
        qsizetype j = from;
        while (j < to) {
            if (s_.at(j) != QLatin1Char(':')) {
                ++j;
                continue;
            }
            // A doubled colon is skipped as a pair, as in colon(), so its second half cannot start
            // a name.
            if (j + 1 < to && s_.at(j + 1) == QLatin1Char(':')) {
                j += 2;
                continue;
            }
            qsizetype next = j + 1;
            const QString name = readName(next, to);
            if (!name.isEmpty())
                paramIndex(name);
            j = next;
        }
    }

    // $tag$ ... $tag$ bodies are copied as they are.
    bool dollarQuote()
    {
        // A dollar sign inside a name, as in a$b$c, opens no body. On false i_ has not moved and
        // run() copies the sign as plain text.
        if (i_ > 0 && (isNameChar(s_.at(i_ - 1)) || s_.at(i_ - 1) == QLatin1Char('$')))
            return false;
        qsizetype j = i_ + 1;
        // A digit cannot come first in the tag, so $1$ is not taken as an opening.
        while (j < n_
               && (s_.at(j).isLetter() || s_.at(j) == QLatin1Char('_')
                   || (j > i_ + 1 && s_.at(j).isDigit())))
            ++j;
        if (j >= n_ || s_.at(j) != QLatin1Char('$'))
            return false;
        // The tag includes both dollar signs, so $a$ is closed by $a$ and not by $$.
        const QString tag = s_.mid(i_, j - i_ + 1);
        const qsizetype end = s_.indexOf(tag, j + 1);
        const qsizetype stop = end < 0 ? n_ : end + tag.size();
        out_->append(QStringView(s_).mid(i_, stop - i_));
        i_ = stop;
        return true;
    }

    void colon()
    {
        // Each pair gives one colon, so a cast written x::::int reaches the server as x::int.
        if (peek(1) == QLatin1Char(':')) {
            out_->append(QLatin1Char(':'));
            i_ += 2;
            return;
        }
        qsizetype next = i_ + 1;
        const QString name = readName(next, n_);
        // A colon with no name after it, as in :=, is copied alone and scanning goes on right
        // behind it.
        if (name.isEmpty()) {
            out_->append(QLatin1Char(':'));
            ++i_;
            return;
        }
        const int index = paramIndex(name);
        int number = -1;
        for (size_t k = 0; k < bindOrder_->size(); ++k) {
            if ((*bindOrder_)[k] == index) {
                number = int(k) + 1;
                break;
            }
        }
        if (number < 0) {
            bindOrder_->push_back(index);
            number = int(bindOrder_->size());
        }
        out_->append(QLatin1Char('$'));
        out_->append(QString::number(number));
        i_ = next;
    }

    // Reads a parameter name starting at `pos` (just after the colon); moves `pos` past it.
    QString readName(qsizetype &pos, qsizetype limit) const
    {
        // An empty or unclosed quoted name gives no name and leaves `pos` alone. The limit keeps a
        // name in a comment from running past its end.
        if (pos < limit && s_.at(pos) == QLatin1Char('"')) {
            const qsizetype close = s_.indexOf(QLatin1Char('"'), pos + 1);
            if (close < 0 || close >= limit || close == pos + 1)
                return {};
            const QString name = s_.mid(pos + 1, close - pos - 1);
            pos = close + 1;
            return name;
        }
        const qsizetype start = pos;
        while (pos < limit && isNameChar(s_.at(pos)))
            ++pos;
        return s_.mid(start, pos - start);
    }

    int paramIndex(const QString &name)
    {
        // Names match in any case; the list keeps the first spelling.
        const QString key = name.toUpper();
        auto it = index_.constFind(key);
        if (it != index_.constEnd())
            return it.value();
        const int index = int(names_->size());
        names_->append(name);
        index_.insert(key, index);
        return index;
    }

    // Held by reference, so the SQL text must outlive the parser.
    const QString &s_;
    const qsizetype n_;
    qsizetype i_ = 0;
    QStringList *names_ = nullptr;
    std::vector<int> *bindOrder_ = nullptr;
    QString *out_ = nullptr;
    QHash<QString, int> index_;
};

} // namespace

SqlStatement SqlStatement::parse(const QString &sql)
{
    SqlStatement result;
    QString out;
    out.reserve(sql.size());
    Parser(sql).run(result.paramNames_, result.bindOrder_, out, result.empty_);
    result.serverText_ = out.toUtf8();
    return result;
}

} // namespace korva
