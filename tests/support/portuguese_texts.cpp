/*
 * Lists the texts of a window that are left untranslated. The catalogs are first reduced to one
 * set of source texts that have a different translation, and then the title, widgets and actions
 * are walked and each text is looked up in that set. A match has to be exact: a caption with a
 * value inserted into it does not equal its source pattern and is not found.
 */
#include "support/portuguese_texts.h"

#include "platform/ui/form.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTabWidget>
#include <QWidget>
#include <QXmlStreamReader>

namespace korva::test {

namespace {

// Sources whose translation differs from them (a text kept as it is in a language does not
// count as untranslated).
QSet<QString> translatedSources(const QStringList &catalogs, const QString &language)
{
    QSet<QString> sources;
    for (const QString &catalog : catalogs) {
        QFile file(QStringLiteral(KORVA_SOURCE_DIR "/") + catalog + QLatin1Char('_') + language
                   + QStringLiteral(".ts"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("catalog %s not found", qPrintable(file.fileName()));
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            // readNextStartElement() also returns false at a closing tag, so the loop goes on
            // until the end of the document.
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (xml.name() == QLatin1String("translation")) {
                const QString translation =
                    xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // A source kept unchanged by one catalog still enters the set when another catalog
                // translates it, since the set is shared by all of them.
                if (!translation.isEmpty() && translation != source)
                    sources.insert(source);
            }
        }
    }
    return sources;
}

} // namespace

QStringList portugueseTexts(const QWidget *window, const QStringList &catalogs,
                            const QString &language)
{
    const QSet<QString> portuguese = translatedSources(catalogs, language);
    QStringList found;
    auto check = [&](const QObject *o, const QString &text) {
        if (portuguese.contains(text))
            found << o->objectName() + QStringLiteral(": ") + text;
    };
    // Only the window's own controls: a window it owns (an editor it creates, say) is another
    // window with catalogs of its own.
    auto propria = [window](const QObject *o) {
        // Walks up from the object itself: meeting a Form before the window means the object
        // belongs to that inner form. The window is the stopping point and is not tested, although
        // it may be a Form too.
        for (; o && o != window; o = o->parent()) {
            if (qobject_cast<const korva::Form *>(o))
                return false;
        }
        return true;
    };
    QList<const QWidget *> widgets{window};
    for (const QWidget *w : window->findChildren<QWidget *>())
        if (propria(w))
            widgets << w;
    check(window, window->windowTitle());
    for (const QWidget *w : widgets) {
        check(w, w->toolTip());
        // A data-aware label shows a field's value, not a caption.
        if (auto *label = qobject_cast<const QLabel *>(w);
            label && label->property("dataField").toString().isEmpty())
            check(w, label->text());
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            check(w, button->text());
        if (auto *group = qobject_cast<const QGroupBox *>(w))
            check(w, group->title());
        if (auto *tabs = qobject_cast<const QTabWidget *>(w)) {
            // The entry carries the name of the page, not of the tab widget.
            for (int i = 0; i < tabs->count(); ++i)
                check(tabs->widget(i), tabs->tabText(i));
        }
        if (auto *view = qobject_cast<const QAbstractItemView *>(w); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            for (int c = 0; c < model->columnCount(); ++c)
                check(w, model->headerData(c, Qt::Horizontal).toString());
        }
    }
    for (const QAction *a : window->findChildren<QAction *>()) {
        if (!propria(a))
            continue;
        check(a, a->text());
        // An action without a tooltip of its own answers with its text, so one missed caption can
        // give two entries.
        check(a, a->toolTip());
    }
    return found;
}

} // namespace korva::test
