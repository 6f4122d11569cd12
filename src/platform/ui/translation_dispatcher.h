#pragma once

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

namespace korva {

// Switches the module's texts between its languages: 1 Portuguese (the source texts),
// 2 Spanish, 3 English. Each library or window set registers its translation catalog (Qt
// Linguist files compiled into the program under ":/i18n/<catalog>_<code>.qm"); a text without
// a translation keeps its Portuguese source. Changing the language re-translates every open
// window at once, and windows created afterwards start in the active language. The toolkit's
// own texts (standard dialog buttons, print preview) follow through the toolkit's catalogs.
class TranslationDispatcher : public QObject
{
    Q_OBJECT

public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    explicit TranslationDispatcher(QObject *parent = nullptr);
    ~TranslationDispatcher() override;

    static QStringList languageNames(); // "Portuguese", "Spanish", "English"
    static QString languageCode(int language); // "pt", "es", "en"

    int activeLanguage() const { return active_; }
    // Languages outside 1..3 select Portuguese.
    void setActiveLanguage(int language);

    // Adds a catalog; when a language other than Portuguese is active it is loaded at once.
    void addCatalog(const QString &name);
    QStringList catalogs() const { return catalogs_; }
    // The toolkit's own catalog for a language ("qtbase_pt_BR", "qtbase_es", "qtbase_en"), read
    // from the toolkit's translations folder; installed for every language, Portuguese included.
    static QString toolkitCatalog(int language);

signals:
    void languageChanged(int language);

private:
    void loadTranslators();
    void unloadTranslators();
    void loadToolkitTranslator();

    int active_ = Portuguese;
    QStringList catalogs_;
    std::vector<std::unique_ptr<QTranslator>> installed_;
    std::unique_ptr<QTranslator> toolkit_;
};

} // namespace korva
