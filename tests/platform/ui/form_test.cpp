// Forms: ownership, creation, modal and modeless shows, closing, release, event handlers.
#include "form_fixture.h"

#include "tf_exemplo.h"

#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>

#include <stdexcept>

using namespace korva;

namespace {

// A form that records its events in one shared log.
class LogForm : public Form
{
    Q_OBJECT

public:
    // The handlers keep the log pointer and their own copy of the name. The list must outlive the
    // form, since the destroy event still writes to it.
    LogForm(QObject *owner, QStringList *log, const QString &name) : Form(owner)
    {
        setObjectName(name);
        onCreate = [log, name](QObject *) { *log << name + ".create"; };
        onShow = [log, name](QObject *) { *log << name + ".show"; };
        onDestroy = [log, name](QObject *) { *log << name + ".destroy"; };
        onClose = [log, name](QObject *, CloseAction &) { *log << name + ".close"; };
    }
};

// Throws from its create event rather than from its constructor, so the object is fully built when
// its creation fails.
class FailingForm : public Form
{
    Q_OBJECT

public:
    explicit FailingForm(QObject *owner) : Form(owner)
    {
        onCreate = [](QObject *) { throw std::runtime_error("falha na criação"); };
    }
};

FailingForm *F_Failing = nullptr;

} // namespace

TEST_F(UiTest, OwnersFreeWhatTheyOwn)
{
    QStringList log;
    auto *a = createForm<LogForm>(app.get(), &log, "A");
    auto *b = createForm<LogForm>(a, &log, "B");
    auto *c = createForm<LogForm>(a, &log, "C");
    auto *other = new QObject;
    // Owned by a plain QObject, so it is not among the application's forms and goes when that
    // object is deleted. B and C are not listed there either, because A owns them.
    QPointer<LogForm> d = createForm<LogForm>(other, &log, "D");
    EXPECT_EQ(b->owner(), a);
    EXPECT_EQ(app->forms(), QList<Form *>{a});
    EXPECT_EQ(a->findComponent("B"), b); // owned forms are components of their owner
    EXPECT_EQ(log, QStringList({"A.create", "B.create", "C.create", "D.create"}));

    log.clear();
    a->free();
    // The owner's destroy event first, then its forms, newest first.
    EXPECT_EQ(log, QStringList({"A.destroy", "C.destroy", "B.destroy"}));
    EXPECT_TRUE(app->forms().isEmpty());

    log.clear();
    delete other;
    EXPECT_EQ(log, QStringList{"D.destroy"});
    EXPECT_TRUE(d.isNull());
    (void)c;
}

TEST_F(UiTest, TheApplicationFreesItsFormsNewestFirst)
{
    QStringList log;
    createForm<LogForm>(app.get(), &log, "A");
    createForm<LogForm>(app.get(), &log, "B");
    log.clear();
    // Same order as in TearDown. Both are built again at the end of the test, without the catalog
    // that SetUp registers.
    scripted.reset();
    app.reset();
    EXPECT_EQ(log, QStringList({"B.destroy", "A.destroy"}));
    app = std::make_unique<Application>();
    scripted = std::make_unique<test::ScriptedDialogs>();
}

TEST_F(UiTest, GlobalFormVariableRefersToTheFormWhileItIsCreated)
{
    // The variable is global and keeps its value from one test to the next; starting from null
    // shows that createForm sets it.
    F_Exemplo = nullptr;
    TF_Exemplo *form = createForm(F_Exemplo, app.get());
    EXPECT_EQ(F_Exemplo, form);
    EXPECT_TRUE(form->createdWithGlobal); // set in FormCreate, after the components existed
    EXPECT_TRUE(form->isCreated());

    // A failing create event: the error reaches the creator and the variable is cleared.
    F_Failing = reinterpret_cast<FailingForm *>(form);
    // F_Failing was not null before this call, so the null checked below can only come from the
    // failed creation.
    EXPECT_THROW(createForm(F_Failing, app.get()), std::runtime_error);
    EXPECT_EQ(F_Failing, nullptr);
    EXPECT_EQ(app->forms().size(), 1);

    // A form made with plain new cannot be shown: its create event never ran.
    QStringList scratch;
    // It has no owner to free it, so the test deletes it by hand.
    auto *unmade = new LogForm(nullptr, &scratch, "X");
    EXPECT_THROW(unmade->show(), std::logic_error);
    delete unmade;
}

TEST_F(UiTest, ModalShowReturnsTheResultAndCancelWhenClosedWithoutOne)
{
    TF_Exemplo *form = createForm(F_Exemplo, app.get());
    // Steps are registered before showModal, which does not return until the window closes; each
    // step acts while the window is shown.
    test::ModalScript script;
    script.expect("F_Exemplo", [](Form &f) {
        auto &w = static_cast<TF_Exemplo &>(f);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.inModalShow());
        // The edit has to be the active control here: B_OKClick clears the active control, and
        // leaving the edit is what copies its text into value. Without that, value would still be
        // empty and the name check would refuse the OK.
        w.setActiveControl(w.E_Nome);
        w.E_Nome->setText("Fulano");
        userClick(w.B_OK);
    });
    EXPECT_EQ(form->showModal(), ModalResult::Ok);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->inModalShow());
    EXPECT_EQ(form->E_Nome->value, "Fulano"); // written when OK cleared the active control

    // None of these sets a modal result, so each must come back as Cancel. The cast in the third
    // selects QWidget::close instead of the form's own. One form serves all four rounds, which
    // also shows that it can be shown again after a modal show.
    const struct
    {
        const char *name;
        std::function<void(TF_Exemplo &)> close;
    } closings[] = {
        {"Sair button", [](TF_Exemplo &w) { userClick(w.B_Sair); }},
        {"program close", [](TF_Exemplo &w) { w.close(); }},
        {"close box", [](TF_Exemplo &w) { static_cast<QWidget &>(w).close(); }},
        {"hidden", [](TF_Exemplo &w) { w.hide(); }},
    };
    for (const auto &closing : closings) {
        script.expect("F_Exemplo",
                      [&closing](Form &f) { closing.close(static_cast<TF_Exemplo &>(f)); });
        EXPECT_EQ(form->showModal(), ModalResult::Cancel) << closing.name;
        EXPECT_FALSE(form->isVisible()) << closing.name;
    }
}

TEST_F(UiTest, ModalCloseQueryAndCloseActionCanKeepTheWindowOpen)
{
    TF_Exemplo *form = createForm(F_Exemplo, app.get());
    // The handlers below hold these by reference, so the script steps can change the answers while
    // the window is open.
    bool allow = false;
    CloseAction action = CloseAction::None;
    int closeHandlerRuns = 0;
    form->onCloseQuery = [&](QObject *, bool &canClose) { canClose = allow; };
    form->onClose = [&](QObject *, CloseAction &a) {
        ++closeHandlerRuns;
        a = action;
    };

    test::ModalScript script;
    // One showModal runs all three steps, because a refused result leaves the window open for the
    // next step. First the query says no and the close handler does not run. Then the query
    // passes, the handler runs once and answers None. Last it runs a second time, answers Hide,
    // and the show ends.
    script.expect("F_Exemplo", [](Form &f) { f.setModalResult(ModalResult::Ok); }) // refused
        .expect("F_Exemplo", [&](Form &f) {
            EXPECT_TRUE(f.isVisible());
            allow = true; // the query passes; the close handler answers None
            f.setModalResult(ModalResult::Ok);
        })
        .expect("F_Exemplo", [&](Form &f) {
            EXPECT_EQ(closeHandlerRuns, 1);
            action = CloseAction::Hide;
            f.setModalResult(ModalResult::Yes);
        });
    // Yes is the last step's result; neither refused Ok is kept.
    EXPECT_EQ(form->showModal(), ModalResult::Yes);
    EXPECT_EQ(closeHandlerRuns, 2);

    // An error in the close query goes to the handler and the window stays open.
    form->onCloseQuery = [](QObject *, bool &) { throw std::runtime_error("Dados inválidos"); };
    scripted->expectMessage(MessageKind::Error, "Dados inválidos", ModalResult::Ok);
    // The first Ok meets the throwing query. The second step removes that query, so No goes
    // through and ends the show.
    script.expect("F_Exemplo", [](Form &f) { f.setModalResult(ModalResult::Ok); })
        .expect("F_Exemplo", [](Form &f) {
            f.onCloseQuery = {};
            f.setModalResult(ModalResult::No);
        });
    EXPECT_EQ(form->showModal(), ModalResult::No);

    // A form freed by its close action goes once the caller's loop runs again.
    QPointer<TF_Exemplo> alive(form);
    // The close handler set at the top of the test is still installed and reads this value, while
    // the query was emptied by the last step, so the next Ok leads straight to Free.
    action = CloseAction::Free;
    script.expect("F_Exemplo", [](Form &f) { f.setModalResult(ModalResult::Ok); });
    EXPECT_EQ(form->showModal(), ModalResult::Ok);
    EXPECT_FALSE(alive.isNull());
    processEvents();
    EXPECT_TRUE(alive.isNull());
}

TEST_F(UiTest, ShowHandlerErrorDuringModalShowReachesTheCaller)
{
    TF_Exemplo *form = createForm(F_Exemplo, app.get());
    int handled = 0;
    // Counts the errors routed to the application. Zero after the first show proves that the
    // exception left through showModal instead.
    app->setExceptionHandler([&](QObject *, const std::exception &) { ++handled; });
    form->onShow = [](QObject *) { throw std::runtime_error("sem permissão"); };
    test::ModalScript script; // no window may reach the user
    EXPECT_THROW(form->showModal(), std::runtime_error);
    EXPECT_EQ(handled, 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->inModalShow());
    EXPECT_EQ(app->forms(), QList<Form *>{form}); // left alive for the caller

    // Later handlers of the shown window go to the exception handler; the window stays open.
    form->onShow = {};
    form->onActivate = [](QObject *) { throw std::runtime_error("erro na ativação"); };
    // The count goes to 1 on activation and to 2 on this click. Neither handler sets a modal
    // result, so the step ends the show with B_Sair and the answer is Cancel.
    events(form->B_OK).onClick = [](QObject *) { throw std::runtime_error("erro no clique"); };
    script.expect("F_Exemplo", [&](Form &f) {
        auto &w = static_cast<TF_Exemplo &>(f);
        EXPECT_EQ(handled, 1); // activated before the script acts
        userClick(w.B_OK);
        EXPECT_TRUE(w.isVisible());
        userClick(w.B_Sair);
    });
    EXPECT_EQ(form->showModal(), ModalResult::Cancel);
    EXPECT_EQ(handled, 2);
}

TEST_F(UiTest, ModalWindowIsActiveAndFocusedWhenTheScriptActs)
{
    TF_Exemplo *form = createForm(F_Exemplo, app.get());
    QStringList log;
    form->onShow = [&](QObject *) { log << "show"; };
    form->onActivate = [&](QObject *) { log << "activate"; };
    events(form->E_Nome).onEnter = [&](QObject *) { log << "enter E_Nome"; };
    test::ModalScript script;
    script.expect("F_Exemplo", [&](Form &f) {
        EXPECT_EQ(f.activeControl(), static_cast<TF_Exemplo &>(f).E_Nome);
        log << "script";
        f.close();
    });
    EXPECT_EQ(form->showModal(), ModalResult::Cancel);
    // Focus enters E_Nome only after the show and activate events, and the script acts last, so a
    // step can rely on the active control being set.
    EXPECT_EQ(log, QStringList({"show", "activate", "enter E_Nome", "script"}));
}

TEST_F(UiTest, ModelessCloseActions)
{
    // Created before the loop so that it covers all the cases. Qt emits this signal when the last
    // visible primary window closes, and by default the application then quits.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    // The state expected after closing with each action. A minimized window still counts as
    // visible, and only Free destroys the form.
    const struct
    {
        CloseAction action;
        bool visible;
        bool alive;
    } cases[] = {
        {CloseAction::Hide, false, true},
        {CloseAction::None, true, true},
        {CloseAction::Minimize, true, true},
        {CloseAction::Free, false, false},
    };
    for (const auto &c : cases) {
        TF_Exemplo *form = createForm(F_Exemplo, app.get());
        QPointer<TF_Exemplo> alive(form);
        form->onClose = [&c](QObject *, CloseAction &a) {
            EXPECT_EQ(a, CloseAction::Hide); // the default action
            a = c.action;
        };
        form->show();
        static_cast<QWidget *>(form)->close(); // the window's close box
        // A form closed with Free is deleted from the event loop, so the pointer can be judged
        // only after this.
        processEvents();
        // Ends the test on a mismatch, before the lines below use the form.
        ASSERT_EQ(!alive.isNull(), c.alive) << int(c.action);
        if (alive) {
            EXPECT_EQ(form->isVisible(), c.visible) << int(c.action);
            EXPECT_EQ(form->isMinimized(), c.action == CloseAction::Minimize);
            // Leaves no form behind for the next round. After Free it is already gone, hence the
            // check of the pointer.
            form->free();
        }
    }
    EXPECT_EQ(lastClosed.count(), 0); // closing a module window never ends the host's loop
}

TEST_F(UiTest, ReleaseFreesTheFormAfterItsRunningHandler)
{
    TF_Exemplo *form = createForm(F_Exemplo, app.get());
    QPointer<TF_Exemplo> alive(form);
    bool stillThere = false;
    events(form->B_OK).onClick = [&](QObject *) {
        // Only schedules the deletion. Deleting the form here would destroy the button in the
        // middle of its own click.
        form->release();
        stillThere = !alive.isNull() && form->B_OK->isEnabled();
    };
    form->show();
    userClick(form->B_OK);
    EXPECT_TRUE(stillThere);
    EXPECT_FALSE(alive.isNull());
    processEvents();
    EXPECT_TRUE(alive.isNull());
}

TEST_F(UiTest, HandlersCanBeReadReplacedAndRestored)
{
    TF_Exemplo *form = createForm(F_Exemplo, app.get());
    // The guard pattern of print windows: keep the window's own click handler, wrap it.
    int ownClicks = 0;
    events(form->B_OK).onClick = [&](QObject *) { ++ownClicks; };
    // A copy, not a reference: the next assignment replaces the stored handler, and a reference
    // would make the wrapper call itself.
    const NotifyEvent own = events(form->B_OK).onClick;
    bool running = false;
    events(form->B_OK).onClick = [&, own](QObject *sender) {
        if (running)
            abortSilently();
        // Set before the original handler is called and cleared after the nested click. That click
        // finds it true and aborts before reaching own, so ownClicks stays at 1.
        running = true;
        own(sender);
        userClick(form->B_OK); // a second click while the first runs is dropped
        running = false;
    };
    userClick(form->B_OK);
    EXPECT_EQ(ownClicks, 1);

    // The record-window pattern: take the show handler off and put it back later.
    int shows = 0;
    form->onShow = [&](QObject *) { ++shows; };
    const NotifyEvent saved = form->onShow;
    // The first show below runs with no handler and adds nothing; only the show after the handler
    // is restored counts, which gives 1.
    form->onShow = {};
    EXPECT_FALSE(form->onShow);
    form->show();
    form->hide();
    form->onShow = saved;
    form->show();
    EXPECT_EQ(shows, 1);
}

TEST_F(UiTest, CaptionPositionSizeAndWindowState)
{
    TF_Exemplo *form = createForm(F_Exemplo, app.get());
    EXPECT_EQ(form->caption(), "Exemplo"); // the derived design's title
    form->setCaption("Pedido 12");
    form->resize(400, 300);
    form->setPosition(Form::Position::ScreenCenter);
    form->show();
    EXPECT_EQ(form->caption(), "Pedido 12");
    EXPECT_EQ(form->size(), QSize(400, 300));
    const QRect screen = form->screen()->availableGeometry();
    // One pixel of tolerance, because QRect centres are whole pixels. A window 400 wide at x 760
    // has its centre at 959, while a screen 1921 wide has it at 960.
    EXPECT_LE(std::abs(form->geometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(form->geometry().center().y() - screen.center().y()), 1);
    form->setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    form->setWindowState(Qt::WindowNoState);
    // With ScreenCenter still set, the next show could centre the window again and undo the move
    // to (10, 20).
    form->setPosition(Form::Position::Designed);
    form->hide();
    form->move(10, 20);
    form->show();
    EXPECT_EQ(form->pos(), QPoint(10, 20));
}

#include "form_test.moc"
