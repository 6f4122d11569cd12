#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace korva {
class Database;
class GridLocalizer;
class TranslationDispatcher;
} // namespace korva

// The module's one data module: the database object every query of the module uses, the
// translation dispatcher that switches every window between Portuguese, Spanish and English,
// and the localizer of the grids' own texts. One instance, created at start-up and freed by
// LibExit.
class TDataModule_Library : public QObject
{
    Q_OBJECT

public:
    explicit TDataModule_Library(QObject *owner = nullptr);
    ~TDataModule_Library() override;

    // "Data_Base": attached to the host's session by DBSync; with a connection of its own it
    // prepares the session in Database1AfterConnect.
    korva::Database *Database1 = nullptr;
    // The module application's translation dispatcher (needs a korva::Application).
    korva::TranslationDispatcher *siLangDispatcher_Main = nullptr;
    korva::GridLocalizer *cxLocalizer = nullptr;

    // Loads the grid translation file beside the host executable, when there is one.
    void DataModuleCreate(QObject *sender);
    // Prepares a session the module opened itself: the suite role, the session formats and the
    // current company from the parameter "DEFAULT COMPANY" (1 when missing or not a number).
    void Database1AfterConnect(korva::Database &database);
    // Makes the company the current company of the database session.
    void SetEmpresa(double empresa);

    // Where the grid translation file is looked for.
    static QString arquivoTraducaoGrid();
    // Parameters of Database1 until DBSync replaces them with the host's.
    static QStringList parametrosProjeto();

private:
    std::unique_ptr<korva::Database> database_;
    std::unique_ptr<korva::GridLocalizer> localizer_;
};

extern TDataModule_Library *DataModule_Library;
