#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace korva {

// Translations of the grid's and editors' own texts (column menus, filter panels, date-editor
// captions) read from an INI file: one section per language, in file order, each holding
// "identifier=text" lines. Lines starting with ';' or '#' are comments.
class GridLocalizer
{
public:
    // Reads the file; throws std::runtime_error when it cannot be read or a line is neither a
    // section, an entry, a comment nor blank. The previous contents are dropped first.
    void loadFromFile(const QString &path);

    QStringList languages() const;
    int languageCount() const { return int(sections_.size()); }
    // Clamped to the languages present.
    void setLanguageIndex(int index);
    int languageIndex() const { return index_; }

    void setActive(bool active) { active_ = active; }
    bool isActive() const { return active_; }

    // The text of the selected language for the identifier, or the built-in text when the
    // localizer is not active or has none.
    QString text(const QString &identifier, const QString &builtIn) const;

private:
    struct Section {
        QString language;
        QHash<QString, QString> texts;
    };
    std::vector<Section> sections_;
    int index_ = 0;
    bool active_ = false;
};

} // namespace korva
