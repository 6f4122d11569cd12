/*
 * Keeps a list of lines whose mutators finish the edit before calling notify(), so the owner's
 * handler already sees the new content; a whole text goes in through setLines() and gives one call
 * however many lines it has.
 */
#include "sql_lines.h"

#include <QRegularExpression>

namespace korva {

void SqlLines::add(const QString &line)
{
    lines_.append(line);
    notify();
}

void SqlLines::insert(int index, const QString &line)
{
    // A negative index inserts at the front, one past the end appends.
    lines_.insert(qBound(0, index, int(lines_.size())), line);
    notify();
}

void SqlLines::remove(int index)
{
    // An index out of range changes nothing and the handler is not called.
    if (index < 0 || index >= lines_.size())
        return;
    lines_.removeAt(index);
    notify();
}

void SqlLines::setLine(int index, const QString &line)
{
    if (index < 0 || index >= lines_.size())
        return;
    lines_[index] = line;
    notify();
}

void SqlLines::clear()
{
    lines_.clear();
    notify();
}

void SqlLines::setLines(const QStringList &lines)
{
    lines_ = lines;
    notify();
}

QString SqlLines::text() const
{
    QString result;
    for (const QString &line : lines_) {
        result += line;
        result += QLatin1Char('\n');
    }
    return result;
}

void SqlLines::setText(const QString &text)
{
    // CR LF comes first so that the pair counts as one break.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(breaks);
    // "a\nb\n" splits into a, b and an empty string, which is dropped.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    setLines(lines);
}

int SqlLines::lastIndexContaining(const QString &text) const
{
    for (int i = lines_.size() - 1; i >= 0; --i) {
        if (lines_.at(i).contains(text))
            return i;
    }
    return -1;
}

int SqlLines::indexContaining(const QString &text) const
{
    for (int i = 0; i < lines_.size(); ++i) {
        if (lines_.at(i).contains(text))
            return i;
    }
    return -1;
}

void SqlLines::notify()
{
    if (changed_)
        changed_();
}

} // namespace korva
