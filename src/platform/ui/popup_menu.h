#pragma once

#include <QMenu>

class QKeySequence;

namespace korva {

// A popup menu of a form or of a control. Its items' shortcuts work while the menu is not
// shown: a key goes first to the popup menu of the focused control, then to those of its
// parents, the form's last (see Form).
class PopupMenu : public QMenu
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TPopupMenu")

public:
    explicit PopupMenu(QWidget *parent = nullptr);

    // Clicks the enabled item whose shortcut is key and returns true; false when no enabled
    // item has it.
    bool isShortCut(const QKeySequence &key);

    static QKeySequence normalized(const QKeySequence &key);
};

} // namespace korva
