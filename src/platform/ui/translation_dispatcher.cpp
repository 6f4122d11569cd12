/*
 * Keeps two groups of translators installed in the application: one for the toolkit's texts and
 * one for each registered catalog that has a file in the active language. Catalog names outlive a
 * language change, so a switch drops the installed translators and loads each name again under the
 * new code. The object owns the translators and removes them from the application before freeing
 * them.
 */
#include "translation_dispatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

namespace korva {

TranslationDispatcher::TranslationDispatcher(QObject *parent) : QObject(parent)
{
    loadToolkitTranslator();
}

TranslationDispatcher::~TranslationDispatcher()
{
    unloadTranslators();
    if (toolkit_)
        QCoreApplication::removeTranslator(toolkit_.get());
}

QString TranslationDispatcher::toolkitCatalog(int language)
{
    switch (language) {
    case Spanish: return QStringLiteral("qtbase_es");
    case English: return QStringLiteral("qtbase_en");
    default: return QStringLiteral("qtbase_pt_BR");
    }
}

void TranslationDispatcher::loadToolkitTranslator()
{
    if (toolkit_) {
        QCoreApplication::removeTranslator(toolkit_.get());
        toolkit_.reset();
    }
    // The toolkit's own texts (standard buttons, print preview and file dialogs, edit menus)
    // are English at the source: Portuguese needs its catalog as much as the other two.
    auto translator = std::make_unique<QTranslator>();
    // A catalog that cannot be loaded leaves toolkit_ empty and the toolkit's texts in their
    // source language.
    if (!translator->load(toolkitCatalog(active_),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    // Qt keeps only a pointer to an installed translator, so ownership has to move to toolkit_ or
    // the translator would be freed on return.
    if (QCoreApplication::installTranslator(translator.get()))
        toolkit_ = std::move(translator);
}

QStringList TranslationDispatcher::languageNames()
{
    return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
}

QString TranslationDispatcher::languageCode(int language)
{
    switch (language) {
    case Spanish: return QStringLiteral("es");
    case English: return QStringLiteral("en");
    default: return QStringLiteral("pt");
    }
}

void TranslationDispatcher::setActiveLanguage(int language)
{
    if (language < Portuguese || language > English)
        language = Portuguese;
    if (language == active_)
        return;
    active_ = language;
    unloadTranslators();
    // Qt asks the translator installed last first, so the module's catalogs, loaded after the
    // toolkit's, win for a text found in both.
    loadToolkitTranslator();
    loadTranslators();
    // Installing and removing translators only posts the change; deliver it now so every open
    // window shows the new language when this call returns.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    emit languageChanged(active_);
}

void TranslationDispatcher::addCatalog(const QString &name)
{
    if (catalogs_.contains(name))
        return;
    // The name is kept even when nothing is loaded now, so a later language change can load it.
    catalogs_ << name;
    if (active_ == Portuguese)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral(":/i18n/%1_%2.qm").arg(name, languageCode(active_)))) {
        QCoreApplication::installTranslator(translator.get());
        installed_.push_back(std::move(translator));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
}

void TranslationDispatcher::loadTranslators()
{
    if (active_ == Portuguese)
        return;
    for (const QString &name : std::as_const(catalogs_)) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral(":/i18n/%1_%2.qm").arg(name, languageCode(active_))))
            continue;
        QCoreApplication::installTranslator(translator.get());
        installed_.push_back(std::move(translator));
    }
}

void TranslationDispatcher::unloadTranslators()
{
    for (auto &translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
    installed_.clear();
}

} // namespace korva
