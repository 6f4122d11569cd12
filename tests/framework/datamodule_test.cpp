// The shared data module: its database object, the session it prepares on a connection of its
// own, the company it sets and the grid translation file it loads.
#include "framework_fixture.h"

#include "grid_localizer.h"

#include "platform/db/database_error.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/ui/data/grid_texts.h"
#include "platform/ui/translation_dispatcher.h"

#include <QCoreApplication>
#include <QFile>

using korva::test::TestDatabase;
using korva::test::exec;
using korva::test::scalar;

namespace {

// Opens the statement on the given database and returns the first field of the row the query
// stands on after opening, as text. The query is a local, so it is gone before a caller closes the
// database.
QString queryValue(korva::Database &database, const QString &sql)
{
    korva::Query query(&database);
    query.sql().setText(sql);
    query.open();
    return query.field(0)->asString();
}

// Gives the tests two ways to a session: the database as the base fixture set it up, and, through
// openOwnConnection(), one that it opens itself. The fixture's conn_ stays usable in both cases.
class DataModule : public FrameworkTest
{
protected:
    // Database1 on a connection of its own to the test database, with this company parameter.
    void openOwnConnection(const QString &company)
    {
        korva::Database &db = database();
        // Lets go of the fixture's connection first, so that open() makes a new one from the
        // parameters set below.
        db.detach();
        QStringList params{
            "SERVER NAME=" + QString::fromStdString(TestDatabase::instance().conninfo()),
            "USER NAME=", "PASSWORD="};
        // A null company leaves the parameter out, while an empty one still adds "DEFAULT
        // COMPANY=" with nothing after it. The tests treat these as separate cases.
        if (!company.isNull())
            params << "DEFAULT COMPANY=" + company;
        db.setParams(params);
        db.open();
    }
};

TEST_F(DataModule, DatabaseIsFoundByNameInAnyCase)
{
    EXPECT_EQ(korva::Database::find("data_base"), DataModule_Library->Database1);
    EXPECT_EQ(korva::Database::find("DATA_BASE"), DataModule_Library->Database1);
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main, &app_->translations());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->activeLanguage(), 1);
    // Until DBSync the parameters are the design-time ones.
    EXPECT_EQ(TDataModule_Library::parametrosProjeto().size(), 21);
    EXPECT_EQ(TDataModule_Library::parametrosProjeto().last(), "DEFAULT COMPANY=1");
}

TEST_F(DataModule, OwnConnectionIsPreparedWithRoleFormatsAndCompany)
{
    struct Case {
        QString company;
        QString expected;
    };
    // Only a number is taken over: "7" gives company 7, while an empty, a non-numeric and a
    // missing parameter all give company 1.
    const std::vector<Case> cases{{"7", "7"}, {"", "1"}, {"abc", "1"}, {QString(), "1"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.company.toStdString());
        openOwnConnection(c.company);
        korva::Database &db = database();
        EXPECT_TRUE(db.ownsConnection());
        EXPECT_EQ(queryValue(db, "SELECT pkg_korva.get_empresa()"), c.expected);
        EXPECT_EQ(queryValue(db, "SELECT current_user"), "korva_usuario");
        // The date is ambiguous on purpose: read day first it is 3 April, 2027-04-03, while month
        // first would give 2027-03-04.
        EXPECT_EQ(queryValue(db, "SELECT CAST(CAST('03/04/2027' AS date) AS text)"), "2027-04-03");
        db.close();
    }
}

TEST_F(DataModule, FailingAfterConnectFailsTheConnection)
{
    // The company routine is missing: the third statement of the preparation fails.
    exec(conn_.get(), "ALTER PROCEDURE pkg_korva.set_empresa(numeric) RENAME TO set_empresa_fora");
    try {
        openOwnConnection("7");
        ADD_FAILURE() << "connected";
    } catch (const korva::DatabaseError &e) {
        // The message must name the routine, so a failure for another reason, such as the server
        // refusing the connection, does not pass for this one.
        EXPECT_TRUE(e.message().contains("set_empresa")) << e.message().toStdString();
    }
    // The connection was already made when the preparation failed, and it must not stay open half
    // prepared.
    EXPECT_FALSE(database().isConnected());
    // The procedure belongs to the database, not to a session, so its name is put back for the
    // other tests that set a company.
    exec(conn_.get(), "ALTER PROCEDURE pkg_korva.set_empresa_fora(numeric) RENAME TO set_empresa");
}

TEST_F(DataModule, SetEmpresaChangesTheSessionsCompany)
{
    // The company is read back through conn_, which shows that the module works on that same
    // session. The second value, 7, shows that a later call replaces the earlier one.
    DataModule_Library->SetEmpresa(2);
    EXPECT_EQ(scalar(conn_.get(), "SELECT pkg_korva.get_empresa()"), "2");
    DataModule_Library->SetEmpresa(7);
    EXPECT_EQ(scalar(conn_.get(), "SELECT pkg_korva.get_empresa()"), "7");
}

// The module loads the file while it is constructed, so each test calls write() first and then
// creates its own application and module.
class GridTranslationFile : public ::testing::Test
{
protected:
    // Removing the file before the test as well keeps one left by an interrupted run from being
    // loaded.
    void SetUp() override { QFile::remove(TDataModule_Library::arquivoTraducaoGrid()); }
    void TearDown() override { QFile::remove(TDataModule_Library::arquivoTraducaoGrid()); }

    void write(const QByteArray &contents)
    {
        QFile file(TDataModule_Library::arquivoTraducaoGrid());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
};

TEST_F(GridTranslationFile, MissingFileLeavesTheBuiltInTexts)
{
    korva::Application app;
    TDataModule_Library dataModule(&app);
    EXPECT_FALSE(dataModule.cxLocalizer->isActive());
    EXPECT_EQ(dataModule.cxLocalizer->text("sdxGridGroupByBox", "Drag a column"), "Drag a column");
}

TEST_F(GridTranslationFile, SecondLanguageOfTheFileIsSelected)
{
    write("; grid texts\n[English]\nsdxGridGroupByBox=Drag a column\n"
          "[Português (Brasil)]\nsdxGridGroupByBox=Arraste uma coluna\n"
          "GridNoDataInfo=<Sem dados para exibir>\n");
    korva::Application app;
    // Held by pointer so that the module can be destroyed while the application still lives.
    auto dataModule = std::make_unique<TDataModule_Library>(&app);
    EXPECT_TRUE(dataModule->cxLocalizer->isActive());
    // The grids of the module take their own texts from it, until the data module goes.
    using korva::GridTexts;
    EXPECT_EQ(GridTexts::instance().text(GridTexts::Text::NoDataInfo), "<Sem dados para exibir>");
    // The file has no entry for this text, so the built-in Portuguese one is used.
    EXPECT_EQ(GridTexts::instance().text(GridTexts::Text::BestFit), "Ajustar Largura");
    dataModule.reset();
    EXPECT_EQ(GridTexts::instance().text(GridTexts::Text::NoDataInfo), "<No data to display>");
}

// Without a translation file the grids' own texts speak the user's language, and open grids
// follow a change of it.
TEST_F(GridTranslationFile, WithoutAFileTheGridTextsSpeakTheUsersLanguage)
{
    using korva::GridTexts;
    korva::Application app;
    TDataModule_Library dataModule(&app);
    int mudancas = 0;
    // GridTexts outlives this test and the lambda refers to a local counter, so the connection is
    // kept in order to be cut at the end.
    const QMetaObject::Connection conexao =
        QObject::connect(&GridTexts::instance(), &GridTexts::changed, [&] { ++mudancas; });
    const struct
    {
        int idioma;
        const char *semDados, *crescente;
    } casos[] = {{2, "<No hay datos para mostrar>", "Orden ascendente"},
                 {3, "<No data to display>", "Sort Ascending"},
                 {1, "<Nenhum dado para exibir>", "Ordem Crescente"}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.idioma);
        const int antes = mudancas;
        dataModule.siLangDispatcher_Main->setActiveLanguage(caso.idioma);
        EXPECT_EQ(GridTexts::instance().text(GridTexts::Text::NoDataInfo),
                  QString::fromUtf8(caso.semDados));
        EXPECT_EQ(GridTexts::instance().text(GridTexts::Text::SortAscending),
                  QString::fromUtf8(caso.crescente));
        // Asks only for at least one signal per change of language, not for an exact number.
        EXPECT_GT(mudancas, antes);
    }
    // Must come before the scope ends: mudancas is destroyed before dataModule, and a signal sent
    // while the module goes would write to a dead variable.
    QObject::disconnect(conexao);
}

TEST_F(GridTranslationFile, SecondLanguageStaysWhateverTheUsersLanguage)
{
    write("; grid texts\n[English]\nsdxGridGroupByBox=Drag a column\n"
          "[Português (Brasil)]\nsdxGridGroupByBox=Arraste uma coluna\n");
    korva::Application app;
    TDataModule_Library dataModule(&app);
    // Indexes start at 0 in file order: English is 0 and Português is 1.
    EXPECT_EQ(dataModule.cxLocalizer->languageIndex(), 1);
    EXPECT_EQ(dataModule.cxLocalizer->text("sdxGridGroupByBox", "x"), "Arraste uma coluna");
    EXPECT_EQ(dataModule.cxLocalizer->text("outro", "embutido"), "embutido");
    // The user's language does not move it.
    dataModule.siLangDispatcher_Main->setActiveLanguage(3);
    // Language 3 has English grid texts and the file has an English section at index 0, yet the
    // index stays at 1.
    EXPECT_EQ(dataModule.cxLocalizer->languageIndex(), 1);
}

TEST_F(GridTranslationFile, SingleLanguageFileUsesThatLanguage)
{
    write("[Português (Brasil)]\nsdxGridGroupByBox=Arraste uma coluna\n");
    korva::Application app;
    TDataModule_Library dataModule(&app);
    // With one section there is no index 1, so the selection falls back to index 0.
    EXPECT_EQ(dataModule.cxLocalizer->languageIndex(), 0);
    EXPECT_EQ(dataModule.cxLocalizer->text("sdxGridGroupByBox", "x"), "Arraste uma coluna");
}

TEST_F(GridTranslationFile, UnreadableFileFailsTheCreation)
{
    write("[Português]\nesta linha não é uma entrada\n");
    korva::Application app;
    // The constructor throws on a line that is neither a section, a comment nor a key=value entry,
    // so no module comes into being with half a translation.
    EXPECT_THROW(TDataModule_Library dataModule(&app), std::runtime_error);
}

} // namespace
