/*
 * Looks up the grids' texts by an enum value, passing the English text and its identifier through
 * a translator when one is set. Nothing is cached, so a new translator takes effect at the next
 * lookup, and the changed signal tells listeners to ask again.
 */
#include "grid_texts.h"

namespace korva {

namespace {

struct BuiltIn {
    GridTexts::Text text;
    const char *identifier;
    const char *english;
};

// The grids' own texts, in English until a translation replaces them.
constexpr BuiltIn builtIns[] = {
    {GridTexts::Text::NoDataInfo, "GridNoDataInfo", "<No data to display>"},
    {GridTexts::Text::SortAscending, "GridSortAscending", "Sort Ascending"},
    {GridTexts::Text::SortDescending, "GridSortDescending", "Sort Descending"},
    {GridTexts::Text::ClearSorting, "GridClearSorting", "Clear Sorting"},
    {GridTexts::Text::BestFit, "GridBestFit", "Best Fit"},
    {GridTexts::Text::BestFitAllColumns, "GridBestFitAllColumns", "Best Fit (all columns)"},
};

const BuiltIn &entry(GridTexts::Text text)
{
    for (const BuiltIn &b : builtIns) {
        if (b.text == text)
            return b;
    }
    // A value without a row in the table falls back to the first entry, so callers get a valid
    // reference in any case.
    return builtIns[0];
}

} // namespace

GridTexts &GridTexts::instance()
{
    static GridTexts localizer;
    return localizer;
}

QString GridTexts::identifier(Text text)
{
    return QString::fromLatin1(entry(text).identifier);
}

QString GridTexts::builtIn(Text text)
{
    return QString::fromLatin1(entry(text).english);
}

void GridTexts::setTranslator(Translator translator)
{
    // Stored before the signal goes out, because listeners call text() from their slots.
    translator_ = std::move(translator);
    emit changed();
}

QString GridTexts::text(Text text) const
{
    return translator_ ? translator_(identifier(text), builtIn(text)) : builtIn(text);
}

} // namespace korva
