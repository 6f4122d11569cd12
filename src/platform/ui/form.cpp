/*
 * Implements a window with an explicit life cycle: finishCreation binds the design and runs the
 * create handler, show or showModal runs the show handler, and close and free end it with their
 * own events. Ownership, component lookup, focus tracking and key dispatch build on the Qt object
 * tree. The flags created_, inModal_, showPrepared_ and destroying_ tell each step what is already
 * under way, so the order in which they are set matters. Handlers are copied before they are
 * called, because a handler may replace itself in the member while it runs.
 */
#include "form.h"

#include "application.h"
#include "commits_on_exit.h"
#include "components.h"
#include "control_events.h"
#include "design_binding.h"
#include "popup_menu.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCloseEvent>
#include <QDebug>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace korva {

namespace {

// Dynamic property that holds a component's registration number, the key by which components()
// sorts.
const char *const sequenceProperty = "_korva_seq";

QWidget *parentWidgetOf(QObject *owner)
{
    // Only forms own forms the Qt way; other owners free their forms through a signal, so
    // every form goes through free() and its destroy event.
    return qobject_cast<Form *>(owner);
}

// A component needs a name. Names starting with "qt_" are Qt's internal children, and layouts are
// left out even when named.
bool isComponent(const QObject *object)
{
    const QString name = object->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))
        || name.startsWith(QLatin1String("_korva")))
        return false;
    return !qobject_cast<const QLayout *>(object);
}

// Visits a parent before its children. An unnamed child is not visited, but the walk still goes
// through it, so named controls inside an unnamed panel are found. An owned form is visited itself
// without its contents.
template <typename Visit>
void walkComponents(const QObject *parent, Visit &&visit)
{
    for (QObject *child : parent->children()) {
        if (qobject_cast<ControlEvents *>(child))
            continue;
        if (isComponent(child))
            visit(child);
        if (!qobject_cast<Form *>(child)) // an owned form's controls are its own
            walkComponents(child, visit);
    }
}

} // namespace

Form::Form(QObject *owner) : QWidget(parentWidgetOf(owner), Qt::Window), owner_(owner)
{
    setAttribute(Qt::WA_QuitOnClose, false); // hiding or closing never ends the host's loop
    // An owner that is no form is not the Qt parent, so its end has to be tied to this form by
    // hand: through the application's list or the owner's destroyed signal.
    if (owner && !parentWidgetOf(owner)) {
        if (owner == Application::instance())
            Application::instance()->addForm(this);
        else
            connect(owner, &QObject::destroyed, this, [this] { free(); });
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // Focus that goes to another window or to nothing is ignored, so the active control stays
        // the same and its exit handler does not run.
        if (now && now->window() == this)
            controlFocused(now);
    });
}

Form::~Form()
{
    // After free() this is already set and the owned forms are gone, so the loop below finds work
    // only on a direct delete.
    destroying_ = true;
    // Deleted without free() (its owner went the Qt way): the forms it owns still get their
    // destroy events while they are whole.
    for (Form *owned : ownedForms())
        owned->free();
    if (Application *app = Application::instance())
        app->removeForm(this);
}

// The search begins with the component itself, so a form given here is its own answer.
Form *Form::formOf(const QObject *component)
{
    for (const QObject *o = component; o; o = o->parent()) {
        if (auto *form = qobject_cast<const Form *>(o))
            return const_cast<Form *>(form);
    }
    return nullptr;
}

QList<Form *> Form::ownedForms() const
{
    QList<Form *> forms;
    for (QObject *child : children()) {
        if (auto *form = qobject_cast<Form *>(child))
            forms << form;
    }
    return forms;
}

PopupMenu *Form::popupMenu() const
{
    // The qualifier is needed: a plain popupMenu would find this member and not the free function.
    return korva::popupMenu(this);
}

void Form::setPopupMenu(PopupMenu *menu)
{
    korva::setPopupMenu(this, menu);
}

void Form::finishCreation()
{
    if (created_)
        return;
    registerComponents();
    // Set before the handlers run, so that a create handler may already show the form without
    // ensureCreated throwing, and a nested call of finishCreation returns at once.
    created_ = true;
    try {
        QList<QWidget *> pages;
        for (const QPointer<QWidget> &page : designPages_) {
            if (page)
                pages << page;
        }
        bindDesign(*this, pages);
        if (onCreate) {
            const NotifyEvent handler = onCreate;
            handler(this);
        }
    } catch (...) {
        // A form whose binding or create handler fails is destroyed here, its destroy event
        // included. The rethrow touches no member, as the object may be gone; the caller must not
        // use its pointer either.
        free();
        throw;
    }
}

void Form::ensureCreated() const
{
    if (!created_)
        throw std::logic_error("form " + objectName().toStdString()
                               + " was not made by korva::createForm");
}

void Form::addRetranslation(std::function<void()> retranslate)
{
    // Only stored here; the functions run in the order they were added, each time retranslate() is
    // called.
    retranslations_.push_back(std::move(retranslate));
}

void Form::retranslate()
{
    for (const auto &retranslate : retranslations_)
        retranslate();
}

QWidget *Form::addDesignPage(QWidget *clientArea)
{
    // An existing layout is kept and the page goes in after what it holds. Only a new layout gets
    // its margins cleared, so that the page fills the area.
    QLayout *layout = clientArea->layout();
    if (!layout) {
        layout = new QVBoxLayout(clientArea);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    auto *page = new QWidget(clientArea);
    layout->addWidget(page);
    registerDesignPage(page);
    return page;
}

void Form::adoptPageTitle(QWidget *page)
{
    if (!page->windowTitle().isEmpty())
        setWindowTitle(page->windowTitle());
}

void Form::registerComponents()
{
    walkComponents(this, [this](QObject *component) {
        // A number once given stays. A control created later comes after the earlier ones in
        // components(), even when it sits in a panel near the start of the tree.
        if (!component->property(sequenceProperty).isValid())
            component->setProperty(sequenceProperty, nextSequence_++);
    });
}

QList<QObject *> Form::components() const
{
    // Controls added since the last call get their numbers first; without one a control would sort
    // as 0.
    const_cast<Form *>(this)->registerComponents();
    QList<QObject *> result;
    walkComponents(this, [&result](QObject *component) { result << component; });
    std::stable_sort(result.begin(), result.end(), [](const QObject *a, const QObject *b) {
        return a->property(sequenceProperty).toInt() < b->property(sequenceProperty).toInt();
    });
    return result;
}

// A component of this form's own (not of a form it owns, nor an event holder's part).
bool Form::isOwnComponent(const QObject *object) const
{
    if (!isComponent(object) || qobject_cast<const ControlEvents *>(object))
        return false;
    // Climbs to this form. Meeting another form or an event holder on the way means the object
    // belongs to that one.
    for (const QObject *p = object->parent(); p; p = p->parent()) {
        if (p == this)
            return true;
        if (qobject_cast<const Form *>(p) || qobject_cast<const ControlEvents *>(p))
            return false;
    }
    return false;
}

QObject *Form::findComponent(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    const QString key = name.toCaseFolded();
    // A hit from the index is checked again, because a component may have been renamed or moved to
    // another form since the walk.
    const auto fits = [&](const QObject *o) {
        return o && o->objectName().compare(name, Qt::CaseInsensitive) == 0 && isOwnComponent(o);
    };
    if (QObject *hit = nameIndex_.value(key); fits(hit))
        return hit;
    // One walk indexes every name, so looking up each of a design's names stays linear.
    nameIndex_.clear();
    walkComponents(this, [this](QObject *component) {
        const QString folded = component->objectName().toCaseFolded();
        // With duplicate names the first one in the walk wins.
        if (!nameIndex_.contains(folded))
            nameIndex_.insert(folded, component);
    });
    QObject *hit = nameIndex_.value(key);
    return fits(hit) ? hit : nullptr;
}

QList<QObject *> Form::componentsOfClass(const QString &className) const
{
    QList<QObject *> result;
    for (QObject *component : components()) {
        // The class name has to match exactly; components of derived classes under another name
        // are not included.
        if (componentClassName(component) == className)
            result << component;
    }
    return result;
}

// --- showing ---------------------------------------------------------------------------------

void Form::applyPosition()
{
    QRect area;
    switch (position_) {
    case Position::Designed:
        return;
    // Centring on the owner needs an owner window that is visible; otherwise the form is centred
    // on the screen.
    case Position::OwnerFormCenter:
        if (auto *ownerWindow = qobject_cast<QWidget *>(owner_);
            ownerWindow && ownerWindow->isVisible()) {
            area = ownerWindow->frameGeometry();
            break;
        }
        [[fallthrough]];
    case Position::ScreenCenter:
        if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen())
            area = s->availableGeometry();
        break;
    }
    // An 800 by 600 form on a free area of 1920 by 1080 at the origin: the centre is (959, 539),
    // so the form moves to (559, 239). Without a screen the area stays invalid and the form stays
    // where it is.
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
}

void Form::prepareShow()
{
    // The position is set before the show handler runs, so a handler that moves the form has the
    // last word.
    ensureCreated();
    applyPosition();
    if (onShow) {
        const NotifyEvent handler = onShow;
        handler(this);
    }
}

void Form::setVisible(bool visible)
{
    const bool wasVisible = isVisible();
    // Catches a form made visible without show(). When show() has already run the handler,
    // showPrepared_ keeps it from running a second time.
    if (visible && !wasVisible && !showPrepared_)
        prepareShow();
    QWidget::setVisible(visible);
    // A hidden window keeps no active control: the next show starts afresh, and the control
    // the user was in is not left (its exit check not run) against what that show holds.
    if (!visible && wasVisible)
        activeControl_ = nullptr;
    if (!visible && wasVisible && inModal_ && modalResult_ == ModalResult::None)
        endModal(ModalResult::Cancel); // hidden by the program: the modal show is over
}

void Form::show()
{
    // A form that is already visible is only raised and activated; its show handler does not run
    // again.
    if (!isVisible()) {
        // The show handler runs here, outside Qt's frames, so its errors reach our caller.
        prepareShow();
        showPrepared_ = true;
        QWidget::show();
        showPrepared_ = false;
    }
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
}

int Form::showModal()
{
    ensureCreated();
    // A second modal show, or one of a visible form, is refused before any state changes.
    if (inModal_ || isVisible())
        throw std::logic_error("Não é possível tornar modal uma janela visível");
    inModal_ = true;
    forceEnd_ = false;
    modalResult_ = ModalResult::None;
    setWindowModality(Qt::ApplicationModal);
    try {
        show();
    } catch (...) {
        // A failing show handler must leave the form as it was before the call, so that a later
        // showModal is not refused.
        QWidget::setVisible(false);
        setWindowModality(Qt::NonModal);
        inModal_ = false;
        throw;
    }

    // Handlers run inside the loop may delete the form. After each step that can do so, self is
    // tested before any member is touched, and a deleted form counts as cancelled.
    QPointer<Form> self(this);
    int idleHookRuns = 0;
    for (;;) {
        if (modalResult_ == ModalResult::None) {
            if (Application::ModalHook hook = Application::current().modalHook()) {
                // What is already pending (activation, focus) happens first, as it would
                // before the user could act; then the hook acts instead of the user.
                QCoreApplication::processEvents();
                if (!self)
                    return ModalResult::Cancel;
                if (modalResult_ != ModalResult::None)
                    continue;
                Application::guard(this, [&] { hook(*this); });
                if (!self)
                    return ModalResult::Cancel;
                // Limits a hook that never sets a result: its 101st run without one ends the show.
                // The count covers the whole show and does not start again after a refused close.
                if (modalResult_ == ModalResult::None && ++idleHookRuns > 100) {
                    qWarning().noquote() << "korva: the modal hook left" << objectName() << "open";
                    endModal(ModalResult::Cancel);
                }
            } else {
                QEventLoop loop;
                // Lets setModalResult end this loop. The loop lives on the stack, so the pointer
                // has to be cleared before the next round.
                modalLoop_ = &loop;
                loop.exec(QEventLoop::DialogExec);
                if (!self)
                    return ModalResult::Cancel;
                modalLoop_ = nullptr;
            }
        }
        if (modalResult_ == ModalResult::None)
            continue;
        // A show ended by endModal skips the close query and the close handler, so neither can
        // keep it open.
        if (forceEnd_)
            break;
        closeModal();
        if (!self)
            return ModalResult::Cancel;
        // closeModal sets the result back to None when the close is refused; then the form stays
        // open and the loop goes round again.
        if (modalResult_ != ModalResult::None)
            break;
    }
    const int result = modalResult_;
    // Cleared before free() below, which would otherwise only postpone itself again. The result is
    // copied first because free() deletes the object.
    inModal_ = false;
    QWidget::setVisible(false);
    setWindowModality(Qt::NonModal);
    if (freeAfterModal_)
        free();
    return result;
}

void Form::closeModal()
{
    // The action starts as None and becomes Hide only once the query agrees. If a button sets Ok
    // and the query says no, the result returns to None and the window stays. A close handler that
    // chooses None has the same effect.
    const bool closed = Application::guard(this, [this] {
        CloseAction action = CloseAction::None;
        if (closeQuery()) {
            action = CloseAction::Hide;
            if (onClose) {
                const CloseEvent handler = onClose;
                handler(this, action);
            }
        }
        if (action == CloseAction::None)
            modalResult_ = ModalResult::None;
        else if (action == CloseAction::Free)
            release();
    });
    // A close that failed halfway counts as refused.
    if (!closed)
        modalResult_ = ModalResult::None;
}

void Form::setModalResult(int result)
{
    modalResult_ = result;
    // None must not end the loop, as it means that nothing has been chosen yet. Under a modal hook
    // there is no event loop, and showModal reads the result itself.
    if (result != ModalResult::None && modalLoop_)
        modalLoop_->quit();
}

void Form::endModal(int result)
{
    if (!inModal_)
        return;
    forceEnd_ = true;
    // None becomes Cancel, because showModal would go on waiting on None.
    setModalResult(result == ModalResult::None ? ModalResult::Cancel : result);
}

bool Form::closeQuery()
{
    // Without a handler the form may close; a handler has to refuse explicitly.
    bool canClose = true;
    if (onCloseQuery) {
        const CloseQueryEvent handler = onCloseQuery;
        handler(this, canClose);
    }
    return canClose;
}

void Form::close()
{
    // A modal form only gets its result here. showModal then asks the query and runs the close
    // handler, which would otherwise run twice.
    if (inModal_) {
        setModalResult(ModalResult::Cancel);
        return;
    }
    if (!closeQuery())
        return;
    CloseAction action = CloseAction::Hide;
    if (onClose) {
        const CloseEvent handler = onClose;
        handler(this, action);
    }
    switch (action) {
    case CloseAction::None: break;
    case CloseAction::Hide: hide(); break;
    case CloseAction::Minimize: showMinimized(); break;
    case CloseAction::Free: release(); break;
    }
}

void Form::closeEvent(QCloseEvent *event)
{
    // The window's close box: our close, never Qt's (which could end the host's loop).
    event->ignore();
    Application::guard(this, [this] { close(); });
}

void Form::release()
{
    Application::current().postRelease(this);
}

void Form::free()
{
    // A destroy handler, or an owned form on its way out, may call free() again; the second call
    // does nothing.
    if (destroying_)
        return;
    if (inModal_) {
        // Freed from inside its own modal show: the show ends first, then frees it.
        freeAfterModal_ = true;
        endModal(ModalResult::Cancel);
        return;
    }
    destroying_ = true;
    // Runs while the controls and owned forms still exist, so the handler can read them.
    if (onDestroy) {
        const NotifyEvent handler = onDestroy;
        Application::guard(this, [&] { handler(this); });
    }
    const QList<Form *> owned = ownedForms();
    // Owned forms go in reverse order, the last child first, before the form they belong to.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
        (*it)->free();
    delete this;
}

bool Form::event(QEvent *event)
{
    // The handler runs before Qt processes the activation.
    if (event->type() == QEvent::WindowActivate && onActivate) {
        const NotifyEvent handler = onActivate;
        Application::guard(this, [&] { handler(this); });
    }
    return QWidget::event(event);
}

void Form::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// --- focus -----------------------------------------------------------------------------------

void Form::controlFocused(QWidget *control)
{
    // The form itself holding the focus counts as no active control.
    if (control == this)
        control = nullptr;
    QWidget *previous = activeControl_;
    if (previous == control)
        return;
    // Set before the exit code runs, because that code may move the focus and enter this method
    // again, which then has to see the new state.
    activeControl_ = control;
    // A window being destroyed moves the focus among its dying controls: nobody leaves or
    // enters anything then (no exit check runs on a window that is going away).
    if (destroying_)
        return;
    if (previous) {
        Application::guard(previous, [previous] {
            // The control commits its content first, so the exit handler reads the final value. If
            // the commit throws, the exit handler is skipped.
            if (auto *pending = dynamic_cast<CommitsOnExit *>(previous))
                pending->commitOnExit();
            if (ControlEvents *ev = ControlEvents::find(previous); ev && ev->onExit) {
                const NotifyEvent handler = ev->onExit;
                handler(previous);
            }
        });
    }
    // The exit code may have sent the focus elsewhere. The nested call has then set another active
    // control, and the enter handler of this one must not run.
    if (control && control == activeControl_) {
        Application::guard(control, [control] {
            if (ControlEvents *ev = ControlEvents::find(control); ev && ev->onEnter) {
                const NotifyEvent handler = ev->onEnter;
                handler(control);
            }
        });
    }
}

void setFocus(QWidget *control)
{
    Form *form = control ? qobject_cast<Form *>(control->window()) : nullptr;
    if (!form)
        throw std::logic_error("the control is on no form");
    form->setActiveControl(control);
}

void Form::setActiveControlLater(QWidget *control)
{
    // The call waits in the event queue, and the control may be deleted, hidden or disabled by
    // then. In that case nothing happens, where setActiveControl would throw.
    QPointer<QWidget> target(control);
    QMetaObject::invokeMethod(
        this,
        [this, target] {
            if (target && canFocus(target))
                setActiveControl(target);
        },
        Qt::QueuedConnection);
}

void Form::setActiveControl(QWidget *control)
{
    if (control && control->window() != this)
        throw std::logic_error("the control is not on this form");
    if (control) {
        if (!canFocus(control))
            throw std::runtime_error("Não é possível dar o foco a um controle invisível ou "
                                     "desabilitado");
        control->setFocus(Qt::OtherFocusReason);
    } else if (activeControl_) {
        setFocus(Qt::OtherFocusReason); // the form itself holds the focus now
    }
    // An inactive window gets no focus events: keep the active control in step ourselves.
    controlFocused(control);
}

QWidget *Form::findNextControl(QWidget *current, bool forward, bool checkTabStop) const
{
    QWidget *start = current ? current : const_cast<Form *>(this);
    QWidget *w = start;
    // The focus chain is a ring, so the walk ends back at its start; the count bounds it in case
    // the start is never met again.
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == start)
            break;
        // The chain may include the form and widgets of other windows. A widget with a focus proxy
        // is passed over because the focus would land on the proxy.
        if (w == this || w->window() != this || w->focusProxy())
            continue;
        if (!canFocus(w))
            continue;
        if (checkTabStop && !(w->focusPolicy() & Qt::TabFocus))
            continue;
        return w;
    }
    return nullptr;
}

void Form::selectNext(QWidget *current, bool forward, bool checkTabStop)
{
    if (QWidget *next = findNextControl(current, forward, checkTabStop))
        setActiveControl(next);
}

// --- keys ------------------------------------------------------------------------------------

bool Form::dispatchKey(QWidget *target, QKeyEvent *event)
{
    // Stays true if a handler throws before the assignment, so a key whose handler failed counts
    // as used and does not go on to the control.
    bool consumed = true;
    Application::guard(this, [&] { consumed = dispatchKeyUnguarded(target, event); });
    return consumed;
}

namespace {

// Esc belongs to a control that is editing in place: the cell editor of a grid (a drop-down
// cell included) drops its edit, an open drop-down list closes. The window's own Esc (leaving
// it) waits for the next one.
bool escapeBelongsToEditor(QWidget *target, const QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape || !target)
        return false;
    if (auto *combo = qobject_cast<QComboBox *>(target); combo && combo->view()
        && combo->view()->isVisible())
        return true;
    for (QWidget *w = target->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        auto *view = qobject_cast<QAbstractItemView *>(w);
        // Only widgets inside the viewport can be cell editors; a header or scroll bar of the view
        // does not count.
        if (!view || !view->viewport()->isAncestorOf(target))
            continue;
        const QWidget *editor = view->indexWidget(view->currentIndex());
        // The editor may be a compound widget with the focus in one of its children. The nearest
        // view decides; views further out are not asked.
        return editor && (editor == target || editor->isAncestorOf(target));
    }
    return false;
}

} // namespace

bool Form::dispatchKeyUnguarded(QWidget *target, QKeyEvent *event)
{
    // False lets the key go on its normal way to the control; true means it has been used up. An
    // editor's Esc leaves before any shortcut or handler can see it.
    if (escapeBelongsToEditor(target, event))
        return false;
    // Drops the keypad flag so that handlers see the same modifiers for a keypad key as for its
    // twin on the main keyboard.
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    // A key aimed at the form has no control part, so only the form's handlers run. The pointer is
    // guarded because those handlers may delete the control.
    QPointer<QWidget> control(target == this ? nullptr : target);

    // Menu shortcuts: the focused control's popup menu first, then its parents', the form's
    // last; so a control's own Enter wins over the form's Enter.
    if (event->key() != 0 && event->key() != Qt::Key_unknown) {
        const QKeySequence key = PopupMenu::normalized(QKeySequence(event->keyCombination()));
        for (QWidget *w = target; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
            if (PopupMenu *menu = korva::popupMenu(w); menu && menu->isShortCut(key))
                return true;
        }
    }

    int key = event->key();
    if (keyPreview_ && onKeyDown) {
        const KeyEvent handler = onKeyDown;
        // The form sees the key before the control does. 0 stops it here; another value is what
        // the control's onKeyDown receives.
        handler(this, key, shift);
        if (key == 0)
            return true;
    }
    if (control) {
        if (ControlEvents *ev = ControlEvents::find(control); ev && ev->onKeyDown) {
            const KeyEvent handler = ev->onKeyDown;
            handler(control, key, shift);
            if (key == 0)
                return true;
        }
    }

    const QString text = event->text();
    // Arrow and function keys carry no text, so they have no key press step.
    if (text.size() != 1)
        return false;
    const QChar original = text.at(0);
    QChar ch = original;
    if (keyPreview_ && onKeyPress) {
        const KeyPressEvent handler = onKeyPress;
        handler(this, ch);
        if (ch.isNull())
            return true;
    }
    if (control) {
        if (ControlEvents *ev = ControlEvents::find(control); ev && ev->onKeyPress) {
            const KeyPressEvent handler = ev->onKeyPress;
            handler(control, ch);
            if (ch.isNull())
                return true;
        }
    }
    if (ch != original && control) {
        // A handler replaced the character: the control gets the new one instead.
        int code = ch.toUpper().unicode();
        if (ch == QLatin1Char('\r'))
            code = Qt::Key_Return;
        QKeyEvent replaced(QEvent::KeyPress, code, event->modifiers(), QString(ch));
        // The original event is reported as used, so the control receives just the replacement.
        Application::current().deliverUnfiltered(control, &replaced);
        return true;
    }
    return false;
}

} // namespace korva
