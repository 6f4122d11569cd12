#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace korva {

// The SQL of a query or update statement as the module edits it: a list of lines. Every change
// calls the owner's change handler (a query closes itself and re-reads its parameters).
class SqlLines
{
public:
    SqlLines() = default;
    SqlLines(const SqlLines &) = delete;
    SqlLines &operator=(const SqlLines &) = delete;

    int count() const { return lines_.size(); }
    bool isEmpty() const { return lines_.isEmpty(); }
    const QString &at(int index) const { return lines_.at(index); }
    const QStringList &lines() const { return lines_; }

    void add(const QString &line);
    void insert(int index, const QString &line);
    void remove(int index);
    void setLine(int index, const QString &line);
    void clear();
    void setLines(const QStringList &lines);
    SqlLines &operator<<(const QString &line)
    {
        add(line);
        return *this;
    }

    // Every line followed by a line break.
    QString text() const;
    // Splits at CR LF, LF or CR; a final line break adds no empty line.
    void setText(const QString &text);

    // Index of the last line that contains the text (case-sensitive), -1 when none does.
    int lastIndexContaining(const QString &text) const;
    // Index of the first line that contains the text (case-sensitive), -1 when none does.
    int indexContaining(const QString &text) const;

    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

private:
    void notify();

    QStringList lines_;
    std::function<void()> changed_;
};

} // namespace korva
