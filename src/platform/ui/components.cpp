/*
 * Gives any QObject of a window one set of properties (class name, tag, enabled, visible,
 * read-only, hint, caption), whichever Qt class stands behind it. Widgets and actions are asked
 * through their own API where the plain Qt property would mix in the state of the parents; the
 * rest goes through Qt's property system by name. The getters accept null and answer with an
 * empty, zero or false value. No state is kept here: a property the Qt class does not declare
 * lives on the object itself as a dynamic property.
 */
#include "components.h"

#include "class_names.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMetaClassInfo>
#include <QVariant>
#include <QWidget>

namespace korva {

namespace {

// Compares the whole name, so a subclass of QLineEdit under its own name finds no entry; nullptr
// tells componentClassName to fall back to the Qt name.
const char *roleName(const char *qtClass)
{
    static const struct
    {
        const char *qt;
        const char *role;
    } table[] = {
        {"QAction", "TMenuItem"},       {"QLineEdit", "TEdit"},
        {"QPlainTextEdit", "TMemo"},    {"QTextEdit", "TMemo"},
        {"QLabel", "TLabel"},           {"QCheckBox", "TCheckBox"},
        {"QRadioButton", "TRadioButton"}, {"QComboBox", "TComboBox"},
        {"QPushButton", "TButton"},     {"QGroupBox", "TGroupBox"},
        {"QTabWidget", "TPageControl"},
    };
    for (const auto &entry : table) {
        if (qstrcmp(entry.qt, qtClass) == 0)
            return entry.role;
    }
    return nullptr;
}

// The window test comes first: a group box shown as a window of its own is captioned by its window
// title, not by its group title.
const char *captionProperty(const QObject *component)
{
    if (component->isWidgetType() && static_cast<const QWidget *>(component)->isWindow())
        return "windowTitle";
    if (qobject_cast<const QGroupBox *>(component))
        return "title";
    return "text";
}

} // namespace

QString componentClassName(const QObject *component)
{
    if (!component)
        return {};
    const QMetaObject *meta = component->metaObject();
    // Only the most derived class's own class info counts: the name is exact.
    for (int i = meta->classInfoOffset(); i < meta->classInfoCount(); ++i) {
        if (qstrcmp(meta->classInfo(i).name(), "KorvaClass") == 0)
            return QString::fromLatin1(meta->classInfo(i).value());
    }
    if (const char *role = roleName(meta->className()))
        return QString::fromLatin1(role);
    return QString::fromLatin1(meta->className());
}

int tag(const QObject *component)
{
    return component ? component->property("tag").toInt() : 0;
}

// The component must not be null here, though tag accepts null and gives 0.
void setTag(QObject *component, int tag)
{
    component->setProperty("tag", tag);
}

// WA_ForceDisabled marks a widget that was disabled itself. QWidget::isEnabled would also be false
// for an enabled edit inside a disabled panel, while this still answers true for it.
bool isEnabled(const QObject *component)
{
    if (auto *widget = qobject_cast<const QWidget *>(component))
        return !widget->testAttribute(Qt::WA_ForceDisabled);
    if (auto *action = qobject_cast<const QAction *>(component))
        return action->isEnabled();
    return component && component->property("enabled").toBool();
}

// Enabling a control inside a disabled panel changes its own flag, but the control stays unusable
// until the panel is enabled too. Null is ignored.
void setEnabled(QObject *component, bool enabled)
{
    if (auto *widget = qobject_cast<QWidget *>(component))
        widget->setEnabled(enabled);
    else if (auto *action = qobject_cast<QAction *>(component))
        action->setEnabled(enabled);
    else if (component)
        component->setProperty("enabled", enabled);
}

// A child counts as visible unless it is itself hidden, even while its window is not on screen
// yet; a window counts as visible when it is really shown.
bool isVisible(const QObject *component)
{
    if (auto *widget = qobject_cast<const QWidget *>(component))
        return widget->isWindow() ? widget->isVisible() : !widget->isHidden();
    if (auto *action = qobject_cast<const QAction *>(component))
        return action->isVisible();
    return component && component->property("visible").toBool();
}

void setVisible(QObject *component, bool visible)
{
    if (auto *widget = qobject_cast<QWidget *>(component))
        widget->setVisible(visible);
    else if (auto *action = qobject_cast<QAction *>(component))
        action->setVisible(visible);
    else if (component)
        component->setProperty("visible", visible);
}

bool isReadOnly(const QObject *component)
{
    return component && component->property("readOnly").toBool();
}

void setReadOnly(QObject *component, bool readOnly)
{
    // Editors declare readOnly themselves; grids and others keep it as a dynamic property.
    component->setProperty("readOnly", readOnly);
}

QString hint(const QObject *component)
{
    return component ? component->property("toolTip").toString() : QString();
}

void setHint(QObject *component, const QString &hint)
{
    component->setProperty("toolTip", hint);
}

QString caption(const QObject *component)
{
    return component ? component->property(captionProperty(component)).toString() : QString();
}

void setCaption(QObject *component, const QString &caption)
{
    component->setProperty(captionProperty(component), caption);
}

// Walks from the control up to its window and stops there. Children are tested with isHidden, not
// isVisible, and the window just for being enabled, so a control of a window not yet shown can
// already qualify.
bool canFocus(const QWidget *control)
{
    if (!control || control->focusPolicy() == Qt::NoFocus)
        return false;
    for (const QWidget *w = control; w; w = w->parentWidget()) {
        if (w->isWindow())
            return w->isEnabled();
        if (w->isHidden() || !w->isEnabled())
            return false;
    }
    return true;
}

// Null has an empty class name, so it matches none of the class names. With only "TEdit" in the
// list, a "TDBEdit" gives false.
bool isClassOneOf(const QObject *component, std::initializer_list<QLatin1String> names)
{
    const QString name = componentClassName(component);
    for (QLatin1String n : names) {
        if (name == n)
            return true;
    }
    return false;
}

} // namespace korva
