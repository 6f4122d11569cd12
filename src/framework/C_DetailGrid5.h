#pragma once

#include "janela_registro.h"

#include "platform/ui/events.h"
#include "platform/ui/form.h"

#include "ui_C_DetailGrid5.h"

#include <QPointer>

#include <functional>

namespace korva {
class DBGrid;
class Query;
} // namespace korva

// The base of the record windows: a modal window that edits one row of a query its caller owns
// (cached updates and an update object) and saves it in a database transaction. The caller
// creates the window once and calls NovoRegistro, AlteraRegistro, ConsultaRegistro or
// ExcluiRegistro for each row; a user without the update right gets a read-only view. Subclasses
// bind their controls to the caller's query, refuse a row by raising in its before-post handler
// and set defaults in its after-insert handler.
class TF_DetailGrid5 : public korva::Form, public Ui::TF_DetailGrid5
{
    Q_OBJECT

public:
    explicit TF_DetailGrid5(QObject *owner);

    // Entry operations: each returns when the window closes.
    void NovoRegistro(korva::Query &MTable);
    void AlteraRegistro(korva::Query &MTable);
    void ConsultaRegistro(korva::Query &MTable);
    // Deletes the current row after the question (or with Retorno as the answer when Pergunta
    // is false); refused with an error when the user may not delete.
    void ExcluiRegistro(korva::Query &MTable, bool Pergunta, int Retorno);

    void Novo();
    void Altera();
    // Posts the row, applies it and commits the transaction (also one the caller had started);
    // on an error rolls back and puts the row back into edit with the user's values. A subclass
    // checks its row first and refuses before anything is written.
    virtual void Grava();
    void Cancela();
    // The focused edit writes its value; a data-aware edit's exit handler runs once.
    void ExecutaOnExit();
    // Orders the grid's query by the column's field.
    void CliqueTitulo(korva::Query &query, const QString &campo);
    // Bound to the data grids' title clicks: orders the grid's query by the clicked column.
    void CliqueTitulo(korva::DBGrid *grade, int coluna);

    QString LogKorva;
    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    korva::Query *MainTable = nullptr;
    int ButtonResult = 0;
    QPointer<QWidget> FirstTabField;
    std::function<void(bool apagando)> OnCommit;
    std::function<void()> OnCancel;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // The texts of the delete and close questions in the active language.
    static QString IDS_0();
    static QString IDS_1();

protected slots:
    // Named in the design (C_DetailGrid5.ui).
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
    void restauraObjetos();
    void montaSomenteLeitura();
    void cancelaPendente();
};
