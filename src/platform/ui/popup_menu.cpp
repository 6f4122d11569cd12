/*
 * Finds the enabled item of a menu tree that carries a pressed key and clicks it. The key and each
 * item's shortcuts go through the same normalization, so the keypad and main-block forms of a key
 * compare equal.
 */
#include "popup_menu.h"

#include "control_events.h"

#include <QAction>
#include <QKeySequence>

namespace korva {

PopupMenu::PopupMenu(QWidget *parent) : QMenu(parent) {}

QKeySequence PopupMenu::normalized(const QKeySequence &key)
{
    if (key.isEmpty())
        return key;
    // Only the first chord is kept: a sequence such as Ctrl+K, Ctrl+C is compared as Ctrl+K.
    QKeyCombination combination = key[0];
    Qt::Key code = combination.key();
    if (code == Qt::Key_Enter)
        code = Qt::Key_Return; // the keypad Enter is the same key for a shortcut
    return QKeySequence(QKeyCombination(combination.keyboardModifiers() & ~Qt::KeypadModifier,
                                        code));
}

namespace {

QAction *findShortcut(const QMenu *menu, const QKeySequence &key)
{
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isEnabled())
            continue;
        // An item with a submenu is searched inside, and its own shortcut is not compared.
        if (QMenu *sub = action->menu()) {
            if (QAction *found = findShortcut(sub, key))
                return found;
            continue;
        }
        for (const QKeySequence &shortcut : action->shortcuts()) {
            if (PopupMenu::normalized(shortcut) == key)
                return action;
        }
    }
    return nullptr;
}

} // namespace

bool PopupMenu::isShortCut(const QKeySequence &key)
{
    QAction *action = findShortcut(this, normalized(key));
    if (!action)
        return false;
    click(action);
    return true;
}

} // namespace korva
