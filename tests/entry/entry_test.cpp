// The module's start-up and its three exports, called in-process the way the host calls them:
// the session hand-over with language and ordering, attaching the host's connection, the
// register's opening with the clock check, and the release.
#include "modulo.h"
#include "U_Erro.h"
#include "U_OrdemCompra.h"
#include "U_PesquisaGlobal.h"
#include "U_PesquisaGlobal2.h"
#include "U_PesquisaGlobal5.h"
#include "U_PesquisaGlobal5Report.h"

#include "clock.h"
#include "U_Datamodule_Library.h"
#include "support/test_database.h"

#include "platform/db/database.h"
#include "platform/db/database_error.h"
#include "platform/net/soap_registry.h"
#include "platform/ui/application.h"
#include "support/modal_script.h"
#include "support/dialogs_double.h"
#include "platform/ui/translation_dispatcher.h"

#include <QFile>
#include <QPointer>

#include <gtest/gtest.h>

using korva::test::TestDatabase;
using korva::test::exec;
using korva::test::scalar;

namespace {

// The expected message must match this text exactly; only the window's caption follows the
// language.
const QString AvisoRelogio = "Data/hora do servidor é muito diferente do computador local.";

class Entry : public ::testing::Test
{
protected:
    // Every test starts with a running module and a connection that plays the host's part but is
    // not handed over yet; DBSync does that where a test needs it. The application object gets
    // only a plain pointer to the scripted dialogs, which report a problem as a test failure
    // instead of opening a window.
    void SetUp() override
    {
        InicializaModulo();
        ASSERT_NE(AplicacaoModulo(), nullptr);
        dialogs_ = std::make_unique<korva::ScriptedDialogs>(
            [](const QString &failure) { ADD_FAILURE() << failure.toStdString(); });
        AplicacaoModulo()->setDialogs(dialogs_.get());
        host_ = TestDatabase::instance().connect();
    }

    void TearDown() override
    {
        dialogs_->verify();
        // Some tests unload the module themselves, so the application object may be gone by now.
        // Where it still exists, it must drop its pointer before the fixture destroys the dialogs.
        if (AplicacaoModulo())
            AplicacaoModulo()->setDialogs(nullptr);
        // The module goes before host_ closes, because it works on that connection without owning
        // it.
        FinalizaModulo();
        // A test's clock source may capture the fixture, so it must not outlive the test.
        korva::Clock::setSource({});
    }

    // Each tuple is name, value and position. The position goes to n_value, which decides the
    // order of the parameters, not the order of insertion. Values are placed in the SQL unescaped,
    // so they must hold no single quote.
    void writeSessionRows(PGconn *conn,
                          const std::vector<std::tuple<std::string, std::string, int>> &rows)
    {
        for (const auto &[name, value, order] : rows) {
            exec(conn, "INSERT INTO korva.korva_session (name, c_value, n_value) VALUES ('" + name
                           + "', '" + value + "', " + std::to_string(order) + ")");
        }
    }

    std::unique_ptr<korva::ScriptedDialogs> dialogs_;
    korva::test::Connection host_;
};

TEST_F(Entry, StartUpCreatesTheDataModuleWithPortugueseAndTheShortDateFormat)
{
    ASSERT_NE(DataModule_Library, nullptr);
    EXPECT_EQ(DataModule_Library->parent(), AplicacaoModulo());
    // The shared search windows and the error window, owned by the application object.
    const std::vector<korva::Form *> janelas{F_PesquisaGlobal, F_PesquisaGlobal2,
                                             F_PesquisaGlobal5, F_PesquisaGlobal5Report, F_Erro};
    for (korva::Form *janela : janelas) {
        ASSERT_NE(janela, nullptr);
        EXPECT_EQ(janela->owner(), AplicacaoModulo());
        EXPECT_FALSE(janela->isVisible());
    }
    EXPECT_FALSE(DataModule_Library->Database1->isConnected());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->activeLanguage(), 1);
    EXPECT_EQ(AplicacaoModulo()->formatSettings().shortDateFormat, "dd/mm/yyyy");
    // The SOAP bindings registered in the module's load order.
    const QStringList ligacoes{"IPXTCep",
                               "SiviraFullWebServiceSoap",
                               "SiviraFullWebServiceHttpGet",
                               "SiviraFullWebServiceHttpPost",
                               "LeitorCarnesWS",
                               "ICargas",
                               "INFe",
                               "ICTe",
                               "IMDFe",
                               "InvoiceCareServicesSoap",
                               "IPXT",
                               "VisiLog_Rotas_PRO_WSSoap",
                               "WSTransacional",
                               "ATMWebSvrPortType"};
    EXPECT_EQ(korva::soap::InterfaceRegistry::instance().contracts(), ligacoes);
    // Running it again changes nothing.
    TDataModule_Library *first = DataModule_Library;
    // A second start must keep the same data module object and must not register the SOAP
    // contracts twice, hence the compared pointer and the full list.
    InicializaModulo();
    EXPECT_EQ(DataModule_Library, first);
    EXPECT_EQ(korva::soap::InterfaceRegistry::instance().contracts(), ligacoes);
}

TEST_F(Entry, SessionRowsBecomeTheParametersAndSetTheLanguage)
{
    struct Case {
        std::string name;
        std::vector<std::tuple<std::string, std::string, int>> rows;
        QStringList params;
        int language;
    };
    // The cases run one after another on the same module, so each also shows that the hand-over
    // replaces what the last one left: "no rows" comes after language 2 and still expects language
    // 1. The prefix *BDE* is cut off, a language that is not a number falls back to 1 but stays in
    // the list, and a repeated name keeps both entries, sorted by position: A at 2 before B at 3.
    const std::vector<Case> cases{
        {"language and user", {{"*BDE*LANGUAGE", "2", 1}, {"*BDE*USER NAME", "X", 2}},
         {"LANGUAGE=2", "USER NAME=X"}, 2},
        {"no rows", {}, {}, 1},
        {"letters", {{"*BDE*LANGUAGE", "es", 1}}, {"LANGUAGE=es"}, 1},
        {"order and duplicates",
         {{"*BDE*USER NAME", "B", 3}, {"*BDE*LANGUAGE", "3", 1}, {"*BDE*USER NAME", "A", 2}},
         {"LANGUAGE=3", "USER NAME=A", "USER NAME=B"}, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeSessionRows(host_.get(), c.rows);
        DBSync(nullptr, host_.get(), nullptr);
        korva::Database *db = DataModule_Library->Database1;
        EXPECT_EQ(db->params(), c.params);
        EXPECT_EQ(db->handle(), host_.get());
        EXPECT_FALSE(db->ownsConnection());
        EXPECT_EQ(AplicacaoModulo()->translations().activeLanguage(), c.language);
        // The hand-over must use up its rows; left behind, they would turn up in the next case.
        EXPECT_EQ(scalar(host_.get(), "SELECT count(*) FROM korva.korva_session"), "0");
    }
}

TEST_F(Entry, LanguageReachesTheTextsTheModuleShows)
{
    writeSessionRows(host_.get(), {{"*BDE*LANGUAGE", "2", 1}});
    DBSync(nullptr, host_.get(), nullptr);
    // A clock one day ahead is the quickest way to make the module show a text: the opening is
    // refused with a warning, and no register window has to be handled.
    korva::Clock::setSource([] { return QDateTime::currentDateTime().addDays(1); });
    dialogs_->expectMessage(korva::MessageKind::Warning, AvisoRelogio);
    Ex_F_OrdemCompra(nullptr, 1);
    ASSERT_EQ(dialogs_->shown().size(), 1);
    EXPECT_EQ(dialogs_->shown()[0].caption, "Advertencia");
}

TEST_F(Entry, AttachingKeepsTheHostsSessionAsItIsAndNeverClosesIt)
{
    // These three settings are made before the hand-over and differ from what the module might
    // apply. The parameter asks for company 7 while the session is on 3, so a 3 afterwards proves
    // that the parameter was only stored.
    exec(host_.get(), "SET DateStyle = 'ISO, MDY'");
    exec(host_.get(), "CALL pkg_korva.set_empresa(3)");
    exec(host_.get(), "SET ROLE comprador");
    writeSessionRows(host_.get(), {{"*BDE*DEFAULT COMPANY", "7", 1}});
    DBSync(nullptr, host_.get(), nullptr);
    // No after-connect statement ran: role, formats and company are the host's.
    EXPECT_EQ(scalar(host_.get(), "SHOW DateStyle"), "ISO, MDY");
    EXPECT_EQ(scalar(host_.get(), "SELECT pkg_korva.get_empresa()"), "3");
    EXPECT_EQ(scalar(host_.get(), "SELECT current_user"), "comprador");

    // A second hand-over on another connection of the host leaves the first one alone.
    auto second = TestDatabase::instance().connect();
    DBSync(nullptr, second.get(), nullptr);
    EXPECT_EQ(DataModule_Library->Database1->handle(), second.get());
    // The second connection has no session rows, so an empty list shows that the first one's
    // parameters were dropped, not kept or added to.
    EXPECT_EQ(DataModule_Library->Database1->params(), QStringList());

    // Both ways of ending the module are run before the connections are tested, since either could
    // have closed a handle it was only lent.
    LibExit();
    FinalizaModulo();
    for (PGconn *conn : {host_.get(), second.get()}) {
        EXPECT_EQ(PQstatus(conn), CONNECTION_OK);
        EXPECT_EQ(scalar(conn, "SELECT 1"), "1");
    }
}

TEST_F(Entry, FailureInsideDBSyncReachesTheHost)
{
    // A session without the suite's tables: the session-table query fails.
    auto foreign = TestDatabase::instance().cluster();
    korva::test::Connection other(PQconnectdb(foreign.conninfo("postgres").c_str()));
    ASSERT_EQ(PQstatus(other.get()), CONNECTION_OK);
    // The error must come out of the export as an exception and not end in a dialog, and the
    // connection must still be open for the host afterwards.
    EXPECT_THROW(DBSync(nullptr, other.get(), nullptr), korva::DatabaseError);
    EXPECT_EQ(PQstatus(other.get()), CONNECTION_OK);
}

TEST(ClockCheck, DifferenceOfExactlyThreeHoursStillCountsAsTheSameTime)
{
    const QDate day(2027, 4, 3);
    const QDateTime ten(day, QTime(10, 0));
    struct Case {
        QDateTime server, local;
        bool diverges;
    };
    // The limit is included and works in both directions: 10:00 against 13:00 passes, while one
    // more millisecond does not, so the difference is not rounded to minutes or seconds. Whole
    // dates are compared: 23:00 to 02:00 the next day is three hours and passes, but 10:00 on two
    // consecutive days is 24 hours and fails.
    const std::vector<Case> cases{
        {ten, QDateTime(day, QTime(13, 0)), false},
        {ten, QDateTime(day, QTime(13, 1)), true},
        {ten, QDateTime(day, QTime(13, 0, 0, 1)), true},
        {QDateTime(day, QTime(13, 0)), ten, false},
        {QDateTime(day, QTime(13, 0, 1)), ten, true},
        {ten, ten, false},
        {QDateTime(day, QTime(23, 0)), QDateTime(day.addDays(1), QTime(2, 0)), false},
        {ten, QDateTime(day.addDays(1), QTime(10, 0)), true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(RelogioServidorDivergente(c.server, c.local), c.diverges)
            << c.server.toString().toStdString() << " / " << c.local.toString().toStdString();
    }
}

// Adds a frozen server time to the fixture, so a test can place the local clock exactly on the
// three-hour limit. With a running server clock, the time between reading it and opening the
// register could tip the result.
class ModalOpening : public Entry
{
protected:
    void SetUp() override
    {
        Entry::SetUp();
        // The module is given the same connection that then starts the transaction, so its own
        // clock query sees the frozen time too.
        DBSync(nullptr, host_.get(), nullptr);
        // Inside a transaction the server's clock stands still at its start.
        exec(host_.get(), "BEGIN");
        // The pattern fits the ISO form that PostgreSQL prints for a timestamp without fractions;
        // another DateStyle would give an invalid date, which the assertion below catches.
        server_ = QDateTime::fromString(
            QString::fromStdString(scalar(host_.get(), "SELECT CAST(LOCALTIMESTAMP(0) AS text)")),
            "yyyy-MM-dd HH:mm:ss");
        ASSERT_TRUE(server_.isValid());
    }
    void TearDown() override
    {
        // The transaction ends first, while the connection is still open and before the module
        // that uses it is unloaded.
        exec(host_.get(), "ROLLBACK");
        Entry::TearDown();
    }

    QDateTime server_;
};

TEST_F(ModalOpening, OpensAtExactlyThreeHoursAndFreesTheRegisterAfterwards)
{
    for (int hours : {3, -3, 0}) {
        SCOPED_TRACE(hours);
        korva::Clock::setSource([this, hours] { return server_.addSecs(hours * 3600); });
        korva::ModalScript script([](const QString &f) { ADD_FAILURE() << f.toStdString(); });
        QPointer<TF_OrdemCompra> shown;
        // The callback runs while the window is shown modally, so it has to close the window
        // itself; otherwise the export would not return. The QPointer turns null when the window
        // is destroyed, which lets the test see the release after the call.
        script.expect("F_OrdemCompra", [&shown](korva::Form &form) {
            shown = static_cast<TF_OrdemCompra *>(&form);
            EXPECT_EQ(form.caption(), "Ordens de Compra de Matéria Prima");
            EXPECT_EQ(F_OrdemCompra, &form);
            form.close();
        });
        Ex_F_OrdemCompra(nullptr, 1);
        script.verify();
        EXPECT_TRUE(shown.isNull());   // freed once the modal show ended
        EXPECT_EQ(F_OrdemCompra, nullptr);
    }
    EXPECT_TRUE(dialogs_->shown().isEmpty());
}

TEST_F(ModalOpening, RefusesWithAWarningBeyondThreeHours)
{
    // The offsets are three hours and a minute ahead, three hours and one second behind, and a
    // full day ahead, so both directions are refused.
    for (int seconds : {3 * 3600 + 60, -(3 * 3600 + 1), 86400}) {
        SCOPED_TRACE(seconds);
        // Clears the record of the previous pass, so that the count of one below stands for this
        // pass alone.
        dialogs_->clear();
        korva::Clock::setSource([this, seconds] { return server_.addSecs(seconds); });
        korva::ModalScript script(
            [](const QString &f) { ADD_FAILURE() << "shown: " << f.toStdString(); });
        dialogs_->expectMessage(korva::MessageKind::Warning, AvisoRelogio);
        // The form count before and after shows that a refused opening leaves no hidden window
        // with the application object.
        const int formsBefore = AplicacaoModulo()->forms().size();
        EXPECT_NO_THROW(Ex_F_OrdemCompra(nullptr, 1));
        EXPECT_TRUE(script.shownForms().isEmpty());
        ASSERT_EQ(dialogs_->shown().size(), 1);
        EXPECT_EQ(dialogs_->shown()[0].buttons, korva::MessageButtons::Ok);
        EXPECT_EQ(AplicacaoModulo()->forms().size(), formsBefore);
        EXPECT_EQ(F_OrdemCompra, nullptr);
    }
}

TEST_F(Entry, ModelessOpeningShowsAtOnceWithoutAClockCheck)
{
    DBSync(nullptr, host_.get(), nullptr);
    // A day behind would be refused in a modal opening, so the absence of a dialog shows that this
    // path does not compare the clocks.
    korva::Clock::setSource([] { return QDateTime::currentDateTime().addDays(-1); });
    Ex_F_OrdemCompra(nullptr, 0);
    QPointer<TF_OrdemCompra> first = F_OrdemCompra;
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());
    Ex_F_OrdemCompra(nullptr, 0);
    QPointer<TF_OrdemCompra> second = F_OrdemCompra;
    // Each modeless call creates another window, and the global variable then points to the
    // newest; the older one can be reached only through the saved pointer.
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(dialogs_->shown().isEmpty());

    // Closing only hides: the windows live until the module is unloaded.
    second->close();
    // Lets work posted by the closing run before the window is checked for still being there.
    QCoreApplication::processEvents();
    EXPECT_FALSE(second.isNull());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(F_OrdemCompra, second);
    // LibExit alone must leave the windows in place; it is FinalizaModulo that destroys both,
    // including the one the global variable no longer names.
    LibExit();
    EXPECT_FALSE(first.isNull());
    FinalizaModulo();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
}

TEST_F(ModalOpening, ErrorOfTheShowHandlerReachesTheCallerAndLeavesTheRegister)
{
    // With equal clocks the opening gets past the time check and reaches the show handler, which
    // is where the error has to arise.
    korva::Clock::setSource([this] { return server_; });
    // The window is created here, not by the export, so that the handler can be replaced before it
    // is shown.
    korva::createForm<TF_OrdemCompra>(F_OrdemCompra, static_cast<QObject *>(AplicacaoModulo()));
    QPointer<TF_OrdemCompra> registro = F_OrdemCompra;
    registro->onShow = [](QObject *) { throw std::runtime_error("falha ao mostrar"); };
    try {
        AbreOrdemCompra(registro, true);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "falha ao mostrar");
    }
    // Still owned by the module's application object, which frees it when the module goes.
    EXPECT_FALSE(registro.isNull());
    EXPECT_FALSE(registro->isVisible());
}

TEST_F(Entry, UnreadableGridTranslationFileFailsTheStartUpAndTheFirstExportReportsIt)
{
    // The fixture has already started the module, and starting it again would do nothing, so it
    // has to be unloaded before the broken file can matter.
    FinalizaModulo();
    const QString path = TDataModule_Library::arquivoTraducaoGrid();
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Português]\nlinha sem sinal de igual\n");
    }
    EXPECT_THROW(InicializaModulo(), std::runtime_error);
    // A failed start must leave no application object behind, or the next export would take the
    // module for started instead of trying again.
    EXPECT_EQ(AplicacaoModulo(), nullptr);
    EXPECT_THROW(DBSync(nullptr, host_.get(), nullptr), std::runtime_error);
    // The file has to go before the test ends, as every later start-up would fail on it.
    QFile::remove(path);
    // Without the broken file the start-up succeeds at the next export.
    writeSessionRows(host_.get(), {{"*BDE*LANGUAGE", "3", 1}});
    DBSync(nullptr, host_.get(), nullptr);
    EXPECT_EQ(AplicacaoModulo()->translations().activeLanguage(), 3);
    // The retry built a new application object, which does not know the dialogs set up by the
    // fixture.
    AplicacaoModulo()->setDialogs(dialogs_.get());
}

TEST_F(Entry, LibExitReleasesTheDataModuleAndEndsTheModulesUse)
{
    DBSync(nullptr, host_.get(), nullptr);
    // A handler is installed just so that its removal by LibExit can be seen further down.
    AplicacaoModulo()->setExceptionHandler([](QObject *, const std::exception &) {});
    QPointer<korva::Form> multipla = F_PesquisaGlobal5Report;
    LibExit();
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_Erro, nullptr);
    // The multi-select search stays until the module is unloaded.
    EXPECT_FALSE(multipla.isNull());
    EXPECT_EQ(F_PesquisaGlobal5Report, multipla.data());
    EXPECT_FALSE(AplicacaoModulo()->exceptionHandler());
    // After LibExit all three exports refuse with logic_error, even a second LibExit. They do not
    // start the module again, unlike after a failed start-up.
    EXPECT_THROW(Ex_F_OrdemCompra(nullptr, 0), std::logic_error);
    EXPECT_THROW(DBSync(nullptr, host_.get(), nullptr), std::logic_error);
    EXPECT_THROW(LibExit(), std::logic_error);
    EXPECT_EQ(PQstatus(host_.get()), CONNECTION_OK);
}

} // namespace
