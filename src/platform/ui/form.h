#pragma once

#include "events.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <vector>

class QEventLoop;
class QKeyEvent;
class QVBoxLayout;

namespace korva {

class PopupMenu;

// A window of the module. A form is created with an owner, which frees it: the application
// object, another form, or any other object (its destruction frees the form); it is shown
// modally or modeless and closed with a close action. Its events are handler values that may
// be read, replaced and restored at run time; handlers the event loop runs (activation, keys,
// clicks, closing by the window's close box) run under the application's exception guard, while
// those run by a call of the program (create, show, close) pass their errors to that call.
//
// Forms are created through createForm() (never with plain new), which runs the create event
// once the whole window exists, and released with free() or release() (never with delete),
// which run the destroy event while the window is still whole.
class Form : public QWidget
{
    Q_OBJECT

public:
    enum class Position { Designed, ScreenCenter, OwnerFormCenter };

    explicit Form(QObject *owner = nullptr);
    ~Form() override;

    // The form a control lives on (nullptr when it is on none).
    static Form *formOf(const QObject *component);

    QObject *owner() const { return owner_; }

    NotifyEvent onCreate;
    NotifyEvent onShow;
    NotifyEvent onActivate;
    NotifyEvent onDestroy;
    CloseEvent onClose;
    CloseQueryEvent onCloseQuery;
    KeyEvent onKeyDown;       // with key preview, before the focused control's own
    KeyPressEvent onKeyPress; // with key preview, before the focused control's own

    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool preview) { keyPreview_ = preview; }
    Position position() const { return position_; }
    void setPosition(Position position) { position_ = position; }
    QString caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }
    PopupMenu *popupMenu() const;
    void setPopupMenu(PopupMenu *menu);

    // Shows the form and brings it to the front; errors of the show handler reach the caller.
    void show();
    // Shows the form modally and returns its modal result once it closes (Cancel when it was
    // closed without one). Errors of the show handler leave the modal show at once and reach
    // the caller; the form stays hidden and alive.
    int showModal();
    bool inModalShow() const { return inModal_; }
    int modalResult() const { return modalResult_; }
    // In a modal show, a result other than None closes the form once the running handler ends
    // (the close query may keep it open).
    void setModalResult(int result);
    // Ends a modal show at once with this result, without the close query.
    void endModal(int result);

    // Asks the close query, runs the close handler and applies its action (hide by default).
    // In a modal show it sets the modal result Cancel instead.
    void close();
    bool closeQuery();
    // Frees the form once the running handlers have ended.
    void release();
    // Runs the destroy event, frees the forms it owns and deletes it.
    void free();
    bool isCreated() const { return created_; }

    // Named components of the form (controls, menu items, menus, owned forms) in creation order.
    QList<QObject *> components() const;
    QObject *findComponent(const QString &name) const;
    template <typename T>
    T *findComponent(const QString &name) const
    {
        return qobject_cast<T *>(findComponent(name));
    }
    // Components whose class name is exactly this one (see componentClassName).
    QList<QObject *> componentsOfClass(const QString &className) const;

    // The control that has (or last had) the focus on this form; nullptr when none.
    QWidget *activeControl() const { return activeControl_; }
    // Moves the focus to control; nullptr takes it off the active control, which then writes its
    // pending text and runs its exit handler. Throws when control cannot take the focus.
    void setActiveControl(QWidget *control);
    // The same once the focus change now under way is over: an exit handler runs inside the move
    // it would revert, and a direct call would be undone by it. Nothing happens when control is
    // gone by then or cannot take the focus.
    void setActiveControlLater(QWidget *control);
    // The next control in tab order after current that can take the focus (wrapping around).
    QWidget *findNextControl(QWidget *current, bool forward = true, bool checkTabStop = true) const;
    void selectNext(QWidget *current, bool forward = true, bool checkTabStop = true);

    // Finishes the creation: registers the components, binds the data sources and handlers its
    // designs name (see bindDesign) and runs the create event. createForm calls it; an error in
    // either frees the form and propagates.
    void finishCreation();

protected:
    // Lays the form out from a Qt Designer design and keeps it translated.
    template <typename Ui>
    void setupDesign(Ui &ui)
    {
        ui.setupUi(this);
        addRetranslation([&ui, this] { ui.retranslateUi(this); });
        registerComponents();
    }
    // Adds a derived window's design to the client area of its base window's design. The
    // derived design's window title, when it has one, becomes the form's caption.
    template <typename Ui>
    QWidget *inheritDesign(Ui &ui, QWidget *clientArea)
    {
        QWidget *page = addDesignPage(clientArea);
        ui.setupUi(page);
        setObjectName(page->objectName()); // the form takes the derived design's name
        page->setObjectName(QString());
        addRetranslation([&ui, page, this] {
            ui.retranslateUi(page);
            adoptPageTitle(page);
        });
        adoptPageTitle(page);
        registerComponents();
        resize(size().expandedTo(sizeHint()));
        return page;
    }
    void addRetranslation(std::function<void()> retranslate);
    // A widget a design was set up on other than the form itself: the form's events its design
    // names are bound with the form's own.
    void registerDesignPage(QWidget *page) { designPages_ << page; }
    // Numbers the components created so far, in creation order.
    void registerComponents();
    // Re-applies the designs' texts in the active language.
    virtual void retranslate();

    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void setVisible(bool visible) override;

private:
    friend class Application;

    QWidget *addDesignPage(QWidget *clientArea);
    void adoptPageTitle(QWidget *page);
    void ensureCreated() const;
    void prepareShow();
    void applyPosition();
    void closeModal();
    void controlFocused(QWidget *control);
    bool dispatchKey(QWidget *target, QKeyEvent *event);
    bool dispatchKeyUnguarded(QWidget *target, QKeyEvent *event);
    QList<Form *> ownedForms() const;
    bool isOwnComponent(const QObject *object) const;

    QObject *owner_ = nullptr;
    bool created_ = false;
    bool destroying_ = false;
    bool keyPreview_ = false;
    Position position_ = Position::Designed;
    bool showPrepared_ = false;
    bool inModal_ = false;
    bool forceEnd_ = false;
    bool freeAfterModal_ = false;
    int modalResult_ = ModalResult::None;
    QEventLoop *modalLoop_ = nullptr;
    QPointer<QWidget> activeControl_;
    std::vector<std::function<void()>> retranslations_;
    QList<QPointer<QWidget>> designPages_;
    int nextSequence_ = 0;
    // findComponent's index: case-folded name -> the first component of that name in the walk
    // order. Rebuilt in one walk when a name is missing or its entry no longer fits.
    mutable QHash<QString, QPointer<QObject>> nameIndex_;
};

// Gives control the focus on its form; throws when it cannot take it.
void setFocus(QWidget *control);

// Creates a form of class T owned by owner. The reference (a global form variable such as
// F_OrdemCompra) refers to the new form already while it is being constructed, so its create
// event and the windows it creates can use it. On failure the reference is cleared and the
// error propagates.
template <typename T, typename... Args>
T *createForm(T *&reference, QObject *owner, Args &&...args)
{
    static_assert(std::is_base_of_v<Form, T>, "createForm makes forms");
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    void *memory = ::operator new(sizeof(T));
    reference = static_cast<T *>(memory);
    T *form = nullptr;
    try {
        form = new (memory) T(owner, std::forward<Args>(args)...);
    } catch (...) {
        ::operator delete(memory);
        reference = nullptr;
        throw;
    }
    try {
        form->finishCreation();
    } catch (...) {
        reference = nullptr;
        throw;
    }
    return form;
}

template <typename T, typename... Args>
T *createForm(QObject *owner, Args &&...args)
{
    T *reference = nullptr;
    return createForm<T>(reference, owner, std::forward<Args>(args)...);
}

} // namespace korva
