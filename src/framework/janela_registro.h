#pragma once

// What the record window bases (TF_DetailGrid2, TF_DetailGrid5) share: the read-only view that
// locks a window's buttons, menu entries and grids and its restore, and the save and delete
// transactions.
#include "platform/ui/events.h"

#include <QPointer>
#include <QString>

#include <array>
#include <functional>

namespace korva {
class Form;
class Query;
} // namespace korva

// What the read-only view took away from one component (entry 0: the window's show handler).
struct TSavedObject
{
    QPointer<QObject> SavedObject;
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    korva::NotifyEvent OnShow;
    korva::NotifyEvent OnEnter;
    korva::NotifyEvent OnExit;
    korva::KeyEvent OnKeyDown;
};
using TSavedObjects = std::array<TSavedObject, 513>;

// Gives back the window's show handler (entry 0) and every recorded Enabled and ReadOnly;
// afterwards nothing is recorded.
void RestauraObjetosSalvos(korva::Form &janela, TSavedObjects &salvos, int &quantos);
// Moves the window's show handler into entry 0 and disables every speed button and menu item
// but the two exits, making the data grids read-only; each one's former state is recorded. An
// earlier lock is undone first, so its locked states are never taken as the originals.
void BloqueiaSomenteLeitura(korva::Form &janela, const QObject *botaoSair, const QObject *itemSair,
                            TSavedObjects &salvos, int &quantos);

// Posts the row and applies it in a transaction (also committing one the caller had started);
// onCommit(false) runs inside it. On an error only this work is rolled back and the error
// propagates; after the commit the cached updates are committed.
void GravaEmTransacao(korva::Query &tabela, const std::function<void(bool)> &onCommit);
// Deletes the current row the same way; onCommit(true) runs inside the transaction.
void ExcluiEmTransacao(korva::Query &tabela, const std::function<void(bool)> &onCommit);
// The window's focused data-aware edit writes its text into its field without its exit
// handler, which then runs once with the edit as sender; the handler and the focus are put
// back, also on an error. Any other focused control: nothing.
void ExecutaOnExitDe(korva::Form &janela);
