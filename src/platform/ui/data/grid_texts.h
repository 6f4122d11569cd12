#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace korva {

// The built-in texts of the grid views (empty-grid text, header menu) and their translations,
// process-wide. Translations come from a translator function the module installs (its data
// module's localizer), or from a translation file read here: an INI file with one section per
// language, in the file's order, each holding "identifier=text" lines (";" or "#" start a
// comment). Until either is there and active, the grids show their built-in texts.
class GridTexts : public QObject
{
    Q_OBJECT

public:
    enum class Text {
        NoDataInfo,
        SortAscending,
        SortDescending,
        ClearSorting,
        BestFit,
        BestFitAllColumns,
    };

    static GridTexts &instance();

    static QString identifier(Text text);
    static QString builtIn(Text text);

    // Reads a translation file; throws std::runtime_error when it cannot be read or is not an
    // INI file of this form. The previous translations stay until the read succeeds.
    void loadFromFile(const QString &path);
    QStringList languages() const;
    // Index into languages(), clamped to the languages present.
    int languageIndex() const { return languageIndex_; }
    void setLanguageIndex(int index);
    bool isActive() const { return active_; }
    void setActive(bool active);
    // Back to the built-in texts (no file, inactive).
    void clear();

    QString text(Text text) const;

    // Another source of translations: given an identifier and the built-in text, returns the
    // text to show. It takes precedence over a file read here; nullptr removes it.
    using Translator = std::function<QString(const QString &identifier, const QString &builtIn)>;
    void setTranslator(Translator translator);

signals:
    void changed();

private:
    GridTexts() = default;

    struct Language {
        QString name;
        std::map<QString, QString> texts; // identifier, compared without regard to case
    };
    std::vector<Language> languages_;
    int languageIndex_ = 0;
    bool active_ = false;
    Translator translator_;
};

// The module's grid translation file: "traducaodevexpress.ini" in the host executable's folder.
// When it exists it is loaded, its second language (index 1, or the only one) selected and the
// localizer activated; returns whether it was. A file that cannot be read or parsed throws.
bool loadGridTranslationFile(const QString &hostFolder);

} // namespace korva
