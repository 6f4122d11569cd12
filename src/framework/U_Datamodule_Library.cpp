#include "U_Datamodule_Library.h"

#include "catalogo_framework.h"
#include "grid_localizer.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/data/grid_texts.h"
#include "platform/ui/translation_dispatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

TDataModule_Library *DataModule_Library = nullptr;

namespace {

// The grids' own texts in the module's languages, Portuguese the source: what the grid
// translation file does not give speaks the user's language, not the grids' built-in English.
struct TextoGrade
{
    const char *identificador;
    const char *texto;
};

constexpr TextoGrade TextosGrade[] = {
    {"GridNoDataInfo", QT_TRANSLATE_NOOP("TextosGrade", "<Nenhum dado para exibir>")},
    {"GridSortAscending", QT_TRANSLATE_NOOP("TextosGrade", "Ordem Crescente")},
    {"GridSortDescending", QT_TRANSLATE_NOOP("TextosGrade", "Ordem Decrescente")},
    {"GridClearSorting", QT_TRANSLATE_NOOP("TextosGrade", "Remover Ordenação")},
    {"GridBestFit", QT_TRANSLATE_NOOP("TextosGrade", "Ajustar Largura")},
    {"GridBestFitAllColumns",
     QT_TRANSLATE_NOOP("TextosGrade", "Ajustar Largura (todas as colunas)")},
};

QString textoGrade(const QString &identificador, const QString &embutido)
{
    for (const TextoGrade &t : TextosGrade) {
        if (identificador == QLatin1String(t.identificador))
            return QCoreApplication::translate("TextosGrade", t.texto);
    }
    return embutido;
}

} // namespace

TDataModule_Library::TDataModule_Library(QObject *owner)
    : QObject(owner),
      database_(std::make_unique<korva::Database>(QStringLiteral("Data_Base"))),
      localizer_(std::make_unique<korva::GridLocalizer>())
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1 = database_.get();
    Database1->setParams(parametrosProjeto());
    Database1->afterConnect = [this](korva::Database &database) {
        Database1AfterConnect(database);
    };

    // The module's one dispatcher is its application object's: every window listens to it.
    siLangDispatcher_Main = &korva::Application::current().translations();
    siLangDispatcher_Main->setActiveLanguage(korva::TranslationDispatcher::Portuguese);

    cxLocalizer = localizer_.get();
    DataModuleCreate(this);
    // The grids' own texts are translated by this localizer, the rest by the framework's
    // catalogs in the active language; open grids follow a change of language.
    RegistraCatalogoFramework();
    const auto instalaTextosGrade = [localizer = cxLocalizer] {
        korva::GridTexts::instance().setTranslator(
            [localizer](const QString &identifier, const QString &builtIn) {
                return localizer->text(identifier, textoGrade(identifier, builtIn));
            });
    };
    instalaTextosGrade();
    connect(siLangDispatcher_Main, &korva::TranslationDispatcher::languageChanged, this,
            instalaTextosGrade);
}

TDataModule_Library::~TDataModule_Library()
{
    korva::GridTexts::instance().clear();
    // Data sets still open on Database1 are closed first; the host's connection is only
    // forgotten, never closed.
    if (Database1)
        Database1->close();
    if (DataModule_Library == this)
        DataModule_Library = nullptr;
}

QString TDataModule_Library::arquivoTraducaoGrid()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("traducaodevexpress.ini"));
}

QStringList TDataModule_Library::parametrosProjeto()
{
    // Server, user and password are installation settings, never part of the code.
    return {
        QStringLiteral("SERVER NAME=") + qEnvironmentVariable("KORVA_SERVER_NAME"),
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("SCHEMA CACHE DIR="),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),
        QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("USER NAME=") + qEnvironmentVariable("KORVA_USER_NAME"),
        QStringLiteral("PASSWORD=") + qEnvironmentVariable("KORVA_PASSWORD"),
        QStringLiteral("DEFAULT COMPANY=1"),
    };
}

void TDataModule_Library::DataModuleCreate(QObject *)
{
    const QString path = arquivoTraducaoGrid();
    if (!QFileInfo::exists(path))
        return;
    cxLocalizer->loadFromFile(path);
    // The second language of the file; the user's language chosen later does not change it.
    cxLocalizer->setLanguageIndex(1);
    cxLocalizer->setActive(true);
}

void TDataModule_Library::Database1AfterConnect(korva::Database &database)
{
    korva::Query query(&database);
    // The suite role is enabled by membership: no role password exists on this server.
    query.sql().setText(QStringLiteral("SET ROLE korva_usuario"));
    query.execute();
    query.sql().setText(QStringLiteral("CALL korva.set_nls_parameters()"));
    query.execute();
    query.sql().setText(QStringLiteral("CALL pkg_korva.set_empresa(:empresa)"));
    bool ok = false;
    double empresa = database.paramValue(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    if (!ok)
        empresa = 1;
    query.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    query.execute();
}

void TDataModule_Library::SetEmpresa(double empresa)
{
    korva::Query query(Database1);
    query.sql().setText(QStringLiteral("CALL pkg_korva.set_empresa(:empresa)"));
    query.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    query.execute();
}
