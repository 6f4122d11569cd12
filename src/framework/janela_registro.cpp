/*
 * Locks a window into a read-only view and later gives it back, runs a save or delete inside a
 * transaction, and replays the exit handler of the focused edit. The lock and its undo share the
 * caller's array and counter: locking fills entry 0 with the show handler and later entries with
 * components, and restoring reads them back and resets the counter. Save and delete follow one
 * path: change the row, apply it, run the callback, commit, and only then settle the cached
 * updates.
 */
#include "janela_registro.h"

#include "base_design.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction_scope.h"
#include "platform/ui/class_names.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/form.h"

#include <stdexcept>

namespace {

// Highest usable index, since entry 0 holds the show handler: entry 512 is still written while
// quantos is 512, then quantos becomes 513 and the loop stops. It must stay one below the array's
// size of 513.
constexpr int MaxSavedObjects = 512;

korva::Database &bancoDe(korva::Query &query)
{
    korva::Database *banco = query.connection();
    if (!banco)
        throw std::runtime_error("The record window's query has no database");
    return *banco;
}

} // namespace

void RestauraObjetosSalvos(korva::Form &janela, TSavedObjects &salvos, int &quantos)
{
    for (int i = 0; i < quantos; ++i) {
        const TSavedObject &salvo = salvos[size_t(i)];
        // Entry 0 has no SavedObject, so it must be handled before the null test below would skip
        // it.
        if (i == 0) {
            janela.onShow = salvo.OnShow;
            continue;
        }
        // The guarded pointer turns null when a component was destroyed since the lock.
        QObject *objeto = salvo.SavedObject;
        if (!objeto)
            continue;
        if (salvo.SavedClass == korva::ClassName::SpeedButton
            || salvo.SavedClass == korva::ClassName::MenuItem)
            korva::setEnabled(objeto, salvo.Enabled);
        else if (salvo.SavedClass == korva::ClassName::DBGrid)
            korva::setReadOnly(objeto, salvo.ReadOnly);
    }
    quantos = 0;
}

void BloqueiaSomenteLeitura(korva::Form &janela, const QObject *botaoSair, const QObject *itemSair,
                            TSavedObjects &salvos, int &quantos)
{
    // Showing comes before the handler is detached, so a hidden window is shown with its handler
    // still in place.
    if (!janela.isVisible())
        janela.show();
    if (quantos > 0)
        RestauraObjetosSalvos(janela, salvos, quantos);
    salvos[0] = TSavedObject();
    salvos[0].OnShow = janela.onShow;
    janela.onShow = nullptr;
    quantos = 1;
    for (QObject *componente : janela.components()) {
        if (quantos > MaxSavedObjects)
            break;
        const QString classe = korva::componentClassName(componente);
        const bool botao = classe == korva::ClassName::SpeedButton && componente != botaoSair;
        const bool item = classe == korva::ClassName::MenuItem && componente != itemSair;
        const bool grade = classe == korva::ClassName::DBGrid;
        if (!botao && !item && !grade)
            continue;
        TSavedObject &salvo = salvos[size_t(quantos)];
        // Clears what an earlier lock left in this slot, because restoring only resets the
        // counter.
        salvo = TSavedObject();
        salvo.SavedObject = componente;
        salvo.SavedClass = classe;
        if (grade) {
            salvo.ReadOnly = korva::isReadOnly(componente);
            korva::setReadOnly(componente, true);
        } else {
            salvo.Enabled = korva::isEnabled(componente);
            korva::setEnabled(componente, false);
        }
        ++quantos;
    }
}

void GravaEmTransacao(korva::Query &tabela, const std::function<void(bool)> &onCommit)
{
    {
        // The scope undoes only this save on a failure; on success the caller's open
        // transaction is committed with it, as the system does.
        korva::TransactionScope escopo(bancoDe(tabela));
        tabela.post();
        tabela.applyUpdates();
        if (onCommit)
            onCommit(false);
        escopo.commitTransaction();
    }
    // Reached only after the commit; an exception above leaves the cached updates unsettled.
    tabela.commitUpdates();
}

void ExcluiEmTransacao(korva::Query &tabela, const std::function<void(bool)> &onCommit)
{
    {
        korva::TransactionScope escopo(bancoDe(tabela));
        tabela.deleteRecord();
        tabela.applyUpdates();
        if (onCommit)
            onCommit(true);
        escopo.commitTransaction();
    }
    tabela.commitUpdates();
}

void ExecutaOnExitDe(korva::Form &janela)
{
    QPointer<QWidget> controle = janela.activeControl();
    const bool edicaoDados = EhEdicaoDados(controle);
    korva::NotifyEvent saida;
    if (edicaoDados) {
        korva::ControlEvents &ev = korva::events(controle);
        saida = ev.onExit;
        // Detached so that moving the focus away cannot run the handler in addition to the
        // explicit call below.
        ev.onExit = nullptr;
    }
    auto restaura = [&] {
        if (!controle)
            return;
        if (edicaoDados)
            korva::events(controle).onExit = saida;
        // The handler may have disabled or destroyed the control, hence both tests.
        if (korva::canFocus(controle))
            janela.setActiveControl(controle);
    };
    try {
        janela.setActiveControl(nullptr); // a data-aware edit writes its text into the field
        if (saida && controle)
            saida(controle);
    } catch (...) {
        restaura();
        throw;
    }
    restaura();
}
