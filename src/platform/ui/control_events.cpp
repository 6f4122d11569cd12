/*
 * Keeps a component's handlers in a child object of that component and runs the click and change
 * handlers from Qt's signals. The child is created by the first call of events or setPopupMenu and
 * is found again by its object name, so the component carries one set of handlers and destroys it
 * with itself. A user's click arrives through Qt and runs under Application::guard; click calls
 * the handler directly and lets its errors through to the caller.
 */
#include "control_events.h"

#include "application.h"
#include "components.h"
#include "popup_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace korva {

namespace {
// The constructor sets this name and find searches by it, so both must use the same one.
const char *const eventsName = "_korva_events";
}

// The component is also the parent, which ties the lifetime of this object, and so of component_,
// to it. The signals are connected once, here.
ControlEvents::ControlEvents(QObject *component) : QObject(component), component_(component)
{
    setObjectName(QLatin1String(eventsName));
    // onClick is tested when the signal comes, so a handler assigned after construction still
    // works. The lambda holds a copy, which keeps the running handler alive if it replaces
    // onClick.
    auto guardedClick = [this] {
        if (onClick)
            Application::guard(component_, [this, handler = onClick] { handler(component_); });
    };
    auto guardedChange = [this] {
        if (onChange)
            Application::guard(component_, [this, handler = onChange] { handler(component_); });
    };
    if (auto *button = qobject_cast<QAbstractButton *>(component))
        connect(button, &QAbstractButton::clicked, this, guardedClick);
    else if (auto *action = qobject_cast<QAction *>(component))
        connect(action, &QAction::triggered, this, guardedClick);
    // textChanged also fires when the program sets the text, so onChange is not limited to typing.
    // For a combo box, a change of the current index is what counts.
    if (auto *edit = qobject_cast<QLineEdit *>(component)) {
        connect(edit, &QLineEdit::textChanged, this, guardedChange);
        edit->installEventFilter(this); // an edit has no click signal: its presses are clicks
    }
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(component))
        connect(plain, &QPlainTextEdit::textChanged, this, guardedChange);
    else if (auto *text = qobject_cast<QTextEdit *>(component))
        connect(text, &QTextEdit::textChanged, this, guardedChange);
    else if (auto *combo = qobject_cast<QComboBox *>(component))
        connect(combo, &QComboBox::currentIndexChanged, this, guardedChange);
}

// The handler runs before the edit itself sees the press. The base class's result is passed on, so
// the press still places the cursor. A double click arrives as a press and then a double-click
// event, and so runs onClick twice.
bool ControlEvents::eventFilter(QObject *watched, QEvent *event)
{
    // Each press of the left button on an edit is a click, the second of a double click too.
    if (watched == component_ && onClick
        && (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        Application::guard(component_, [this, handler = onClick] { handler(component_); });
    return QObject::eventFilter(watched, event);
}

// Looking at direct children is essential: a deeper search on a panel could return the handlers of
// a control inside it.
ControlEvents *ControlEvents::find(const QObject *component)
{
    if (!component)
        return nullptr;
    return component->findChild<ControlEvents *>(QLatin1String(eventsName),
                                                 Qt::FindDirectChildrenOnly);
}

// The component must not be null. The new object belongs to it, so callers never delete the
// result.
ControlEvents *ControlEvents::of(QObject *component)
{
    if (ControlEvents *existing = find(component))
        return existing;
    return new ControlEvents(component);
}

PopupMenu *ControlEvents::popupMenu() const
{
    return popupMenu_;
}

// The signal is connected on the first call for a widget; later calls just swap the pointer that
// the lambda reads. After setting nullptr the custom policy stays, so a request for the menu does
// nothing. popupMenu_ also turns null by itself when the menu is destroyed.
void ControlEvents::setPopupMenu(PopupMenu *menu)
{
    popupMenu_ = menu;
    auto *widget = qobject_cast<QWidget *>(component_);
    if (!widget || contextMenuConnected_)
        return;
    contextMenuConnected_ = true;
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this, [this, widget](const QPoint &pos) {
        if (popupMenu_)
            popupMenu_->popup(widget->mapToGlobal(pos));
    });
}

ControlEvents &events(QObject *component)
{
    return *ControlEvents::of(component);
}

// Asks the control's own flag, so a button in a disabled panel still runs its handler here, while
// userClick refuses it. Qt's clicked signal is not emitted, so a checkable button keeps its state.
void click(QObject *component)
{
    // A disabled control (its own switch: a button, a menu item) ignores the click, whoever
    // sends it.
    if (qobject_cast<QWidget *>(component) && !isEnabled(component))
        return;
    if (auto *action = qobject_cast<QAction *>(component); action && !action->isEnabled())
        return;
    if (ControlEvents *events = ControlEvents::find(component); events && events->onClick) {
        // A copy: the handler may replace itself while it runs.
        const NotifyEvent handler = events->onClick;
        handler(component);
    }
}

// Goes through Qt's click or trigger, whose signal leads to the guarded handler. Visibility is
// measured relative to the window, so a button works before its window is shown. Components other
// than buttons and actions are ignored.
void userClick(QObject *component)
{
    if (auto *button = qobject_cast<QAbstractButton *>(component)) {
        if (button->isEnabled() && button->isVisibleTo(button->window()))
            button->click();
    } else if (auto *action = qobject_cast<QAction *>(component)) {
        if (action->isEnabled())
            action->trigger();
    }
}

void setPopupMenu(QWidget *control, PopupMenu *menu)
{
    events(control).setPopupMenu(menu);
}

// Uses find, so asking for a menu does not create an events object.
PopupMenu *popupMenu(const QWidget *control)
{
    const ControlEvents *events = ControlEvents::find(control);
    return events ? events->popupMenu() : nullptr;
}

} // namespace korva
