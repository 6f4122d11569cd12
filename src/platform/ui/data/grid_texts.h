#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace korva {

// The built-in texts of the grid views (empty-grid text, header menu) and their translations,
// process-wide. The module installs a translator (its data module's localizer, which reads the
// grid translation file); without one the grids show their built-in texts.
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

    QString text(Text text) const;

    // Given an identifier and the built-in text, returns the text to show; nullptr goes back to
    // the built-in texts. Open grids are re-translated.
    using Translator = std::function<QString(const QString &identifier, const QString &builtIn)>;
    void setTranslator(Translator translator);
    void clear() { setTranslator(nullptr); }

signals:
    void changed();

private:
    GridTexts() = default;

    Translator translator_;
};

} // namespace korva
