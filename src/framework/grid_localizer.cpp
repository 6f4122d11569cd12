/*
 * Reads translations from a text file with one [language] section per language, then answers
 * lookups from the section chosen by index, falling back to the caller's built-in text.
 */
#include "grid_localizer.h"

#include <QFile>

#include <algorithm>
#include <stdexcept>

namespace korva {

void GridLocalizer::loadFromFile(const QString &path)
{
    // Cleared before the file is opened, so a failed load leaves built-in texts instead of the
    // previous translations.
    sections_.clear();
    index_ = 0;
    active_ = false;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(("Cannot read the translation file " + path + ": "
                                  + file.errorString()).toStdString());
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Filled apart and moved in at the end, so an invalid line never leaves half a file loaded.
    std::vector<Section> sections;
    int number = 0;
    for (QString line : lines) {
        ++number;
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))
            || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            sections.push_back({line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Rejects a line without "=", one with an empty identifier such as "=x", and any text
        // before the first section.
        if (eq <= 0 || sections.empty()) {
            throw std::runtime_error(("Invalid line " + QString::number(number)
                                      + " in the translation file " + path).toStdString());
        }
        // Only the first "=" separates: "a = b=c" stores " b=c" under "a", leading space included.
        sections.back().texts.insert(line.left(eq).trimmed(), line.mid(eq + 1));
    }
    sections_ = std::move(sections);
}

QStringList GridLocalizer::languages() const
{
    QStringList names;
    for (const Section &s : sections_)
        names << s.language;
    return names;
}

void GridLocalizer::setLanguageIndex(int index)
{
    // With 3 languages, 5 becomes 2 and -1 becomes 0.
    index_ = sections_.empty() ? 0 : std::clamp(index, 0, int(sections_.size()) - 1);
}

QString GridLocalizer::text(const QString &identifier, const QString &builtIn) const
{
    if (!active_ || sections_.empty())
        return builtIn;
    return sections_[size_t(index_)].texts.value(identifier, builtIn);
}

} // namespace korva
