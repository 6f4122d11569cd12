#pragma once

#include "events.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace korva {

class PopupMenu;

// The event handlers of one control or menu item, kept beside it. Clicks and changes that come
// from the user run their handler under the application's exception guard.
class ControlEvents : public QObject
{
    Q_OBJECT

public:
    NotifyEvent onClick; // buttons and menu items; a line edit's is a press of the left button
    NotifyEvent onChange;
    NotifyEvent onEnter;
    NotifyEvent onExit;
    KeyEvent onKeyDown;
    KeyPressEvent onKeyPress;

    // The control's events, created on first use.
    static ControlEvents *of(QObject *component);
    // The control's events when it has any, else nullptr.
    static ControlEvents *find(const QObject *component);

    PopupMenu *popupMenu() const;
    void setPopupMenu(PopupMenu *menu);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ControlEvents(QObject *component);

    QObject *component_;
    QPointer<PopupMenu> popupMenu_;
    bool contextMenuConnected_ = false;
};

ControlEvents &events(QObject *component);

// What the program does when it clicks a control: runs its click handler at once, errors
// propagating to the caller. A disabled control (button, menu item) does nothing.
void click(QObject *component);
// What the user does: clicks the control only while it is enabled and visible; the handler runs
// under the exception guard.
void userClick(QObject *component);

void setPopupMenu(QWidget *control, PopupMenu *menu);
PopupMenu *popupMenu(const QWidget *control);

} // namespace korva
