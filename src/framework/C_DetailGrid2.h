#pragma once

#include "janela_registro.h"

#include "platform/ui/events.h"
#include "platform/ui/form.h"

#include "ui_C_DetailGrid2.h"

#include <QPointer>

#include <functional>

namespace korva {
class Query;
} // namespace korva

// The base of the older record windows: a modal window that edits one row of a query its caller
// owns (cached updates and an update object) and saves it in a database transaction; a user
// without the update right gets a read-only view. Created once by its register, which calls
// NovoRegistro, AlteraRegistro, ConsultaRegistro or ExcluiRegistro for each row. Subclasses may
// override Novo and Grava (an override validates, then calls the base Grava). Its own texts are
// Portuguese; only the menu entries follow the user's language.
class TF_DetailGrid2 : public korva::Form, public Ui::TF_DetailGrid2
{
    Q_OBJECT

public:
    explicit TF_DetailGrid2(QObject *owner);

    // Entry operations: each returns when the window closes.
    void NovoRegistro(korva::Query &MTable);
    void AlteraRegistro(korva::Query &MTable);
    void ConsultaRegistro(korva::Query &MTable);
    // Asks, then deletes the current row; refused with an error when the user may not delete.
    void ExcluiRegistro(korva::Query &MTable);

    virtual void Novo();
    void Altera();
    // Commits the focused edit, posts the row, applies it and commits the transaction (also one
    // the caller had started); on an error rolls back and puts the row back into edit.
    virtual void Grava();
    void Cancela();
    void ExecutaOnExit();

    korva::Query *MainTable = nullptr;
    int ButtonResult = 0;
    QPointer<QWidget> FirstTabField;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    std::function<void(bool apagando)> OnCommit;
    std::function<void()> OnCancel;

    // The read-only view's record, public for the subclasses and their tests.
    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;

protected slots:
    // Named in the design (C_DetailGrid2.ui).
    virtual void FormCreate(QObject *sender);
    virtual void FormShow(QObject *sender);
    virtual void FormActivate(QObject *sender);
    virtual void FormClose(QObject *sender, korva::CloseAction &action);
    virtual void FormKeyPress(QObject *sender, QChar &key);
    virtual void B_NovoClick(QObject *sender);
    virtual void B_GravaClick(QObject *sender);
    virtual void B_SairClick(QObject *sender);
    void Novo1Click(QObject *sender);
    void Grava1Click(QObject *sender);
    void Sair1Click(QObject *sender);

private:
    void leDireitos();
    void montaSomenteLeitura();
    void cancelaPendente();

    QString LogKorva;
    QPointer<QWidget> CurrentComponent;
};
