#include "grid_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <stdexcept>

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
    return builtIns[0];
}

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw std::runtime_error(
        QStringLiteral("Arquivo de tradução \"%1\" inválido: %2").arg(path, reason)
            .toStdString());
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

void GridTexts::loadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());
    const QByteArray bytes = file.readAll();
    // UTF-8 when it is valid UTF-8, else the Windows Latin-1 such files are often saved in.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString content = utf8.decode(bytes);
    if (utf8.hasError())
        content = QString::fromLatin1(bytes);

    std::vector<Language> read;
    const QStringList lines = content.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))
            || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')) || line.size() < 3)
                fail(path, QStringLiteral("linha %1").arg(i + 1));
            read.push_back({line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0 || read.empty())
            fail(path, QStringLiteral("linha %1").arg(i + 1));
        read.back().texts[line.left(eq).trimmed().toLower()] = line.mid(eq + 1).trimmed();
    }
    if (read.empty())
        fail(path, QStringLiteral("nenhum idioma"));
    languages_ = std::move(read);
    setLanguageIndex(languageIndex_);
    emit changed();
}

QStringList GridTexts::languages() const
{
    QStringList names;
    for (const Language &l : languages_)
        names << l.name;
    return names;
}

void GridTexts::setLanguageIndex(int index)
{
    languageIndex_ = languages_.empty() ? 0 : qBound(0, index, int(languages_.size()) - 1);
    emit changed();
}

void GridTexts::setActive(bool active)
{
    active_ = active;
    emit changed();
}

void GridTexts::clear()
{
    translator_ = nullptr;
    languages_.clear();
    languageIndex_ = 0;
    active_ = false;
    emit changed();
}

void GridTexts::setTranslator(Translator translator)
{
    translator_ = std::move(translator);
    emit changed();
}

QString GridTexts::text(Text text) const
{
    if (translator_)
        return translator_(identifier(text), builtIn(text));
    if (active_ && languageIndex_ < int(languages_.size())) {
        const auto &texts = languages_[size_t(languageIndex_)].texts;
        const auto found = texts.find(identifier(text).toLower());
        if (found != texts.end())
            return found->second;
    }
    return builtIn(text);
}

bool loadGridTranslationFile(const QString &hostFolder)
{
    const QString path = QDir(hostFolder).filePath(QStringLiteral("traducaodevexpress.ini"));
    if (!QFileInfo::exists(path))
        return false;
    GridTexts &localizer = GridTexts::instance();
    localizer.loadFromFile(path);
    localizer.setLanguageIndex(1);
    localizer.setActive(true);
    return true;
}

} // namespace korva
