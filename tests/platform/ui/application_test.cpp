// The module's application object: format settings, wait cursor, exception guard and handler.
#include "form_fixture.h"

#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/silent_abort.h"
#include "platform/ui/wait_cursor.h"

#include "platform/db/database.h"
#include "support/test_database.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <limits>
#include <stdexcept>

using korva::ModalResult::Ok;

// Checks the application object: text forms of dates and numbers, nested wait cursors, and what
// becomes of an exception thrown by an event handler. A handler runs under Application::guard,
// which returns true when it completes; on an exception it rolls back a transaction the handler
// opened, passes the error to the installed exception handler or, without one, to an error box,
// and returns false. A silent abort takes the same way but shows nothing. User clicks go through
// the guard, while the program's own korva::click lets the exception reach its caller. The
// scripted dialogs record each box, so a test can also prove that none appeared.
TEST_F(UiTest, FormatSettingsUseTheModuleDateFormatAndSeparators)
{
    const korva::FormatSettings &f = app->formatSettings();
    EXPECT_EQ(f.shortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(f.dateToStr(QDate(2024, 3, 5)), "05/03/2024");
    EXPECT_EQ(f.dateTimeToStr(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))),
              "05/03/2024 14:07:09");
    // A time of exactly midnight is left out, so the text is the same as that of the date alone.
    EXPECT_EQ(f.dateTimeToStr(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), "05/03/2024");
    EXPECT_EQ(f.strToDate("5/3/2024"), QDate(2024, 3, 5));
    EXPECT_EQ(f.strToDateTime("05/03/2024 14:07"), QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
    // In these formats mm is the month and nn the minutes: 1 December at 9:30 gives 12 for mm and
    // 30 for nn.
    EXPECT_EQ(f.formatDateTime("dd/mm/yyyy hh:nn", QDateTime(QDate(2024, 12, 1), QTime(9, 30))),
              "01/12/2024 09:30");
    try {
        // A day the month does not have is refused, not carried over into March.
        f.strToDate("31/02/2024");
        ADD_FAILURE() << "an impossible date was accepted";
    } catch (const std::invalid_argument &e) {
        EXPECT_STREQ(e.what(), "'31/02/2024' não é uma data válida");
    }

    // A 0 in the format forces a digit and a # shows one only if needed: 12.25 as 0000.0 gives
    // 0012,3, and 2.5 as 0.### gives 2,5. A value that rounds to zero loses its minus sign, as
    // -0.001 does, and negative infinity is written without one. Rounding is done once from the
    // full decimal form: 2.67499 gives 2,67, where going through 2,675 first would give 2,68.
    const struct
    {
        const char *format;
        double value;
        const char *text;
    } numbers[] = {
        {"#,##0.00", 1234567.891, "1.234.567,89"},
        {"#,##0.00", -1234.5, "-1.234,50"},
        {"0.00", -0.001, "0,00"},
        {"#,##0", 999.5, "1.000"},
        {"0.###", 2.5, "2,5"},
        {"#,##0.00", 0, "0,00"},
        // Halves of the shortest decimal form round away from zero, whatever the binary value
        // (2.675 and 0.15 lie just below their halves in binary).
        {"0", 2.5, "3"},
        {"0", 9.5, "10"},
        {"0.00", 0.125, "0,13"},
        {"0000.0", 12.25, "0012,3"},
        {"0.0", 0.15, "0,2"},
        {"#,##0.00", 2.675, "2,68"},
        {"#,##0.00", -999999.995, "-1.000.000,00"},
        {"0.00", 2.67499, "2,67"},
        {"0.00", 1e20, "100000000000000000000,00"},
        {"0.00", -std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const auto &n : numbers)
        EXPECT_EQ(f.formatFloat(n.format, n.value), n.text) << n.format << " " << n.value;
    EXPECT_EQ(f.floatToStr(1.5), "1,5");
    // The dot is read as the thousands separator and dropped, the comma as the decimal one.
    EXPECT_DOUBLE_EQ(f.strToFloat("1.234,5"), 1234.5);
    EXPECT_THROW(f.strToFloat("abc"), std::invalid_argument);

    // The application's settings and korva::formatSettings() are one shared object, so a change
    // made here shows at once through the free function.
    app->formatSettings().shortDateFormat = "yyyy-mm-dd";
    EXPECT_EQ(korva::formatSettings().dateToStr(QDate(2024, 3, 5)), "2024-03-05");
}

TEST_F(UiTest, WaitCursorIsRestoredWhenAHandlerFails)
{
    // The exception unwinds both cursor objects, and their destructors take the depth from 2 back
    // to 0 before guard returns. A cursor set by hand would stay on after a failing handler.
    korva::Application::guard(nullptr, [] {
        korva::WaitCursor busy;
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        korva::WaitCursor database(Qt::BusyCursor);
        EXPECT_EQ(korva::WaitCursor::depth(), 2);
        korva::abortSilently();
    });
    EXPECT_EQ(korva::WaitCursor::depth(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(scripted->shown().isEmpty());
}

TEST_F(UiTest, GuardSendsErrorsToTheHandlerAndKeepsSilentAbortsQuiet)
{
    // No handler installed: the error is shown in an error box with its own message.
    scripted->expectMessage(korva::MessageKind::Error, "Falhou ao gravar", Ok);
    // The box must be expected beforehand, since the scripted dialogs report a box nobody
    // announced.
    EXPECT_FALSE(korva::Application::guard(nullptr, [] {
        throw std::runtime_error("Falhou ao gravar");
    }));
    ASSERT_EQ(scripted->shown().size(), 1);
    EXPECT_EQ(scripted->shown().at(0).caption, "Erro");

    EXPECT_FALSE(korva::Application::guard(nullptr, [] { korva::abortSilently(); }));
    EXPECT_EQ(scripted->shown().size(), 1); // the silent abort showed nothing

    QObject sender;
    QObject *seenSender = nullptr;
    QString seenMessage;
    // The lambda holds references to locals of this test, so it must not be called once the test
    // body has ended.
    app->setExceptionHandler([&](QObject *s, const std::exception &e) {
        seenSender = s;
        seenMessage = QString::fromUtf8(e.what());
    });
    EXPECT_TRUE(korva::Application::guard(&sender, [] {}));
    EXPECT_FALSE(korva::Application::guard(&sender, [] {
        throw std::logic_error("Chave duplicada");
    }));
    EXPECT_EQ(seenSender, &sender);
    EXPECT_EQ(seenMessage, "Chave duplicada");
    // An int is no std::exception and has no message, so the handler receives an exception with a
    // fixed text instead.
    korva::Application::guard(&sender, [] { throw 42; });
    EXPECT_EQ(seenMessage, "Erro desconhecido");
    // Still the one box from before the handler was installed: with a handler in place, guard
    // shows none itself.
    EXPECT_EQ(scripted->shown().size(), 1);
}

TEST_F(UiTest, AFailingExceptionHandlerNeverEndsTheProcess)
{
    // The handler's own failure is shown plainly; a silent abort in it shows nothing.
    app->setExceptionHandler([](QObject *, const std::exception &) {
        throw std::runtime_error("conexão perdida");
    });
    scripted->expectMessage(korva::MessageKind::Error, "conexão perdida", Ok);
    korva::Application::guard(nullptr, [] { throw std::runtime_error("erro original"); });

    app->setExceptionHandler([](QObject *, const std::exception &) { korva::abortSilently(); });
    korva::Application::guard(nullptr, [] { throw std::runtime_error("outro"); });

    app->setExceptionHandler([](QObject *, const std::exception &) { throw 1; });
    korva::Application::guard(nullptr, [] { throw std::runtime_error("mais um"); });
    // Only the first failure left a box, with the handler's message and not the original one; the
    // thrown int showed nothing.
    EXPECT_EQ(scripted->shownTexts(), QStringList{"conexão perdida"});
}

TEST_F(UiTest, ErrorsOfAUserClickReachTheHandlerNotQt)
{
    QWidget window;
    QPushButton &button = *new QPushButton(&window);
    int clicks = 0;
    QStringList errors;
    app->setExceptionHandler([&](QObject *sender, const std::exception &e) {
        EXPECT_EQ(sender, &button);
        errors << QString::fromUtf8(e.what());
    });
    korva::events(&button).onClick = [&](QObject *) {
        ++clicks;
        throw std::runtime_error("Valor inválido");
    };
    // Both userClick and Qt's own click() end in the guarded handler, so neither line throws here
    // and each adds one error.
    korva::userClick(&button);
    button.click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(errors, QStringList({"Valor inválido", "Valor inválido"}));

    // The program's own click propagates to its caller instead.
    EXPECT_THROW(korva::click(&button), std::runtime_error);
    button.setEnabled(false);
    korva::userClick(&button); // a user cannot click a disabled button
    // The third click is the korva::click that threw; the one on the disabled button added
    // nothing.
    EXPECT_EQ(clicks, 3);
}

// The program's click of a disabled control (a menu item or a shortcut that clicks a button its
// caller disabled) does nothing, for buttons and menu items alike; enabled again, it runs.
TEST_F(UiTest, TheProgramsClickOfADisabledControlDoesNothing)
{
    QWidget window;
    QPushButton &button = *new QPushButton(&window);
    QAction &item = *new QAction(&window);
    int clicks = 0;
    // Both kinds of control go through the same QObject functions, so the loop covers a widget and
    // an action, which is not a widget.
    for (QObject *control : std::initializer_list<QObject *>{&button, &item}) {
        korva::events(control).onClick = [&](QObject *) { ++clicks; };
        korva::setEnabled(control, false);
        korva::click(control);
        EXPECT_EQ(clicks, 0) << control->metaObject()->className();
        korva::setEnabled(control, true);
        korva::click(control);
        EXPECT_EQ(clicks, 1) << control->metaObject()->className();
        // Back to zero, as the next control's checks count from there.
        clicks = 0;
    }
}

// An edit has no click signal: its click handler runs on each press of the left button, the
// second one of a double click too, under the guard like a button's.
TEST_F(UiTest, AnEditsClickIsAPressOfTheLeftButton)
{
    QWidget window;
    QLineEdit &edit = *new QLineEdit(&window);
    window.show();
    int clicks = 0;
    QStringList errors;
    app->setExceptionHandler([&](QObject *sender, const std::exception &e) {
        EXPECT_EQ(sender, &edit);
        errors << QString::fromUtf8(e.what());
    });
    korva::events(&edit).onClick = [&](QObject *sender) {
        EXPECT_EQ(sender, &edit);
        // Only the fourth counted press throws. Its error must arrive in the exception handler and
        // not come out of QTest::mouseClick.
        if (++clicks == 4)
            throw std::runtime_error("Campo bloqueado");
    };
    QTest::mouseClick(&edit, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    // A double click's second press comes as a double-click event.
    QMouseEvent segunda(QEvent::MouseButtonDblClick, QPointF(2, 2), edit.mapToGlobal(QPointF(2, 2)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Sent directly, this event alone counts as one press: it takes the count to 2 and the
    // ordinary click after it to 3.
    QApplication::sendEvent(&edit, &segunda);
    QTest::mouseClick(&edit, Qt::LeftButton);
    EXPECT_EQ(clicks, 3);
    QTest::mouseClick(&edit, Qt::RightButton);
    QTest::mouseClick(&edit, Qt::MiddleButton);
    EXPECT_EQ(clicks, 3);
    QTest::mouseClick(&edit, Qt::LeftButton);
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(errors, QStringList{"Campo bloqueado"});

    korva::events(&edit).onClick = nullptr;
    QTest::mouseClick(&edit, Qt::LeftButton); // typing and changes alone need no handler
    EXPECT_EQ(clicks, 4);
}

TEST_F(UiTest, AFailedHandlerRollsBackTheTransactionItOpenedBeforeTheErrorIsShown)
{
    // The table is made and emptied outside a transaction, so other connections see it at once and
    // rows left by an interrupted run are gone.
    auto conn = korva::test::TestDatabase::instance().connect();
    korva::test::exec(conn.get(), "create table if not exists guard_item (id integer)");
    korva::test::exec(conn.get(), "truncate guard_item");
    korva::Database db(QStringLiteral("guarded"));
    db.attach(conn.get());
    // Counts over a new connection, which sees committed rows only; db's own connection would
    // count its pending insert too.
    auto stored = [&] {
        auto other = korva::test::TestDatabase::instance().connect();
        return korva::test::scalar(other.get(), "select count(*) from guard_item");
    };
    // Starts as true, so the false expected below can only come from the exception handler having
    // run after the rollback.
    bool openWhenShown = true;
    app->setExceptionHandler([&](QObject *, const std::exception &) {
        openWhenShown = db.inTransaction();
    });
    // Opens a transaction only if none is open, so the same lambda serves both cases: its own
    // transaction first, later one that belongs to the caller.
    const auto failingSave = [&] {
        if (!db.inTransaction())
            db.startTransaction();
        db.execute(QStringLiteral("insert into guard_item values (1)"));
        // PostgreSQL refuses the division by zero, which makes execute throw after the insert has
        // already succeeded.
        db.execute(QStringLiteral("select 1/0")); // the save fails
    };

    // The handler's own transaction: rolled back, the connection idle.
    EXPECT_FALSE(korva::Application::guard(nullptr, failingSave));
    EXPECT_FALSE(openWhenShown);
    EXPECT_EQ(PQtransactionStatus(conn.get()), PQTRANS_IDLE);
    EXPECT_EQ(stored(), "0");
    // A silent abort too.
    korva::Application::guard(nullptr, [&] {
        db.startTransaction();
        korva::abortSilently();
    });
    EXPECT_EQ(PQtransactionStatus(conn.get()), PQTRANS_IDLE);

    // A transaction open before the handler ran belongs to its owner, also when the handler
    // reaches it through a database object of its own.
    db.startTransaction();
    EXPECT_FALSE(korva::Application::guard(nullptr, failingSave));
    EXPECT_TRUE(openWhenShown);
    // INTRANS and not INERROR: the failed select has not spoiled the transaction, so the insert
    // before it is still pending and can be committed.
    EXPECT_EQ(PQtransactionStatus(conn.get()), PQTRANS_INTRANS);
    // Declared outside the guarded lambda so that the object is still alive while the connection's
    // state is checked.
    std::unique_ptr<korva::Database> own;
    EXPECT_FALSE(korva::Application::guard(nullptr, [&] {
        own = std::make_unique<korva::Database>(QStringLiteral("do manipulador"));
        own->attach(conn.get());
        throw std::runtime_error("falhou");
    }));
    EXPECT_EQ(PQtransactionStatus(conn.get()), PQTRANS_INTRANS);
    own.reset();
    db.commit();
    // The one row is the insert made inside the caller's transaction; the one from the first
    // failing save was rolled back.
    EXPECT_EQ(stored(), "1");
    // Created outside any transaction, the table would stay in the test database without this.
    korva::test::exec(conn.get(), "drop table guard_item");
}

TEST_F(UiTest, TheDataSetLayersMessagesFollowTheLanguage)
{
    // The Portuguese text is itself the lookup key, under the context korva::Query, so it must
    // match the text in the code letter by letter. For Portuguese the lookup gives the key back.
    const char *source = "O registro foi alterado ou excluído por outro usuário.";
    const std::pair<int, const char *> languages[] = {
        {korva::TranslationDispatcher::Spanish,
         "El registro fue modificado o eliminado por otro usuario."},
        {korva::TranslationDispatcher::English,
         "The record was changed or deleted by another user."},
        {korva::TranslationDispatcher::Portuguese, source},
    };
    // Portuguese stands last in the table, so the test ends with the source language active.
    for (const auto &[language, text] : languages) {
        app->translations().setActiveLanguage(language);
        EXPECT_EQ(QCoreApplication::translate("korva::Query", source), QString::fromUtf8(text));
    }
}
