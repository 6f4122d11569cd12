/*
 * Edits, shows or deletes one row of a caller's query. The new, edit and consult operations store
 * the query in MainTable and block in showModal while the handlers work on that same pointer.
 * Saving goes through Grava, whose exception stops the calling handler before it closes the
 * window; closing with unsaved changes asks first. Rights are read again for each new, edited or
 * deleted row, and SaveObjectsNow carries a missing update right from AlteraRegistro to the moment
 * the read-only view is built.
 */
#include "C_DetailGrid2.h"
#include "catalogo_framework.h"

#include "base_design.h"
#include "funcoes_globais.h"
#include "user_error.h"

#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/translation_dispatcher.h"

namespace {

bool emEdicao(const korva::Query *query)
{
    return query
           && (query->state() == korva::DataSetState::Edit
               || query->state() == korva::DataSetState::Insert);
}

} // namespace

TF_DetailGrid2::TF_DetailGrid2(QObject *owner) : korva::Form(owner)
{
    RegistraCatalogoFramework();
    setupDesign(static_cast<Ui::TF_DetailGrid2 &>(*this));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setKeyPreview(true);
    setPosition(Position::ScreenCenter);
    setPopupMenu(PopupMenu1);
}

// ---- handlers -------------------------------------------------------------------------------

void TF_DetailGrid2::FormCreate(QObject *)
{
    // An empty std::function throws when called, so both callbacks start as functions that do
    // nothing until a caller assigns its own.
    OnCommit = [](bool) {};
    OnCancel = [] {};
    SavedObjectsCount = 0;
}

void TF_DetailGrid2::FormShow(QObject *)
{
    try {
        if (FirstTabField && FirstTabField->isEnabled() && korva::canFocus(FirstTabField))
            setActiveControl(FirstTabField);
    } catch (...) {
        // focusing on show never stops the window
    }
}

void TF_DetailGrid2::FormActivate(QObject *)
{
    if (SaveObjectsNow)
        montaSomenteLeitura();
}

void TF_DetailGrid2::FormClose(QObject *, korva::CloseAction &action)
{
    // Asks only when the query caches updates and there is something to save: either
    // updatesPending or RegistroAlterado is enough. Without the update right the window closes
    // without a question, and AlteraRegistro cancels the open edit afterwards.
    if (!MainTable || NO_Update || !MainTable->cachedUpdates()
        || !(MainTable->updatesPending() || RegistroAlterado(MainTable)))
        return;
    switch (korva::dialogs().message(korva::MessageKind::Confirmation,
                                     tr("Dados alterados. Deseja gravar o registro?"),
                                     korva::MessageButtons::YesNoCancel)) {
    case korva::ModalResult::Yes:
        Grava(); // an error keeps the window open
        break;
    case korva::ModalResult::No:
        Cancela();
        break;
    default:
        action = korva::CloseAction::None;
        break;
    }
}

void TF_DetailGrid2::FormKeyPress(QObject *, QChar &key)
{
    TrataEnter(*this, key, ModoEnter::MemoQuebra);
}

void TF_DetailGrid2::B_NovoClick(QObject *sender)
{
    // The button may be reached without the register's checks (a menu, a subclass): the insert
    // right holds here too.
    if (NO_Insert)
        throw korva::UserError(tr("Usuário sem permissão para incluir registros."));
    Grava();
    Novo();
    if (onShow) {
        // Called through a copy, so a handler that assigns onShow does not destroy the function
        // that is still running.
        const korva::NotifyEvent handler = onShow;
        handler(sender);
    }
}

void TF_DetailGrid2::B_GravaClick(QObject *)
{
    Grava();
    close();
}

void TF_DetailGrid2::B_SairClick(QObject *)
{
    close();
}

void TF_DetailGrid2::Novo1Click(QObject *)
{
    korva::click(B_Novo);
}

void TF_DetailGrid2::Grava1Click(QObject *)
{
    korva::click(B_Grava);
}

void TF_DetailGrid2::Sair1Click(QObject *)
{
    korva::click(B_Sair);
}

// ---- entry operations -----------------------------------------------------------------------

void TF_DetailGrid2::leDireitos()
{
    const DireitosUsuario direitos = LeDireitosUsuario();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
}

void TF_DetailGrid2::montaSomenteLeitura()
{
    BloqueiaSomenteLeitura(*this, B_Sair, Sair1, SavedObjects, SavedObjectsCount);
    SaveObjectsNow = false;
}

// A row can still be in edit once the window has closed, for instance when nothing was changed and
// FormClose had no question to ask; this ends that state for the caller's query.
void TF_DetailGrid2::cancelaPendente()
{
    if (emEdicao(MainTable))
        MainTable->cancel();
}

void TF_DetailGrid2::NovoRegistro(korva::Query &MTable)
{
    leDireitos();
    RestauraObjetosSalvos(*this, SavedObjects, SavedObjectsCount);
    MainTable = &MTable;
    // A flag left from an earlier AlteraRegistro would lock the new row on activation.
    SaveObjectsNow = false;
    Novo();
    showModal();
    cancelaPendente();
}

void TF_DetailGrid2::AlteraRegistro(korva::Query &MTable)
{
    MainTable = &MTable;
    leDireitos();
    if (!onShow && SavedObjectsCount > 0)
        onShow = SavedObjects[0].OnShow;
    // Set before showModal, because FormActivate reads it. With NO_Update true, activation builds
    // the view and clears the flag, so the queued call then finds false and does nothing; if
    // activation never came, the queued call builds the view.
    SaveObjectsNow = NO_Update;
    if (SaveObjectsNow) {
        // Built when the window is activated; a window manager that does not activate it must
        // not leave the row editable: also built once the modal loop runs.
        QMetaObject::invokeMethod(
            this, [this] { if (SaveObjectsNow && isVisible()) montaSomenteLeitura(); },
            Qt::QueuedConnection);
    }
    Altera();
    showModal();
    cancelaPendente();
}

void TF_DetailGrid2::ConsultaRegistro(korva::Query &MTable)
{
    MainTable = &MTable;
    QObject *const entradas[] = {B_Grava, B_Novo, Grava1, Novo1};
    for (QObject *entrada : entradas)
        korva::setEnabled(entrada, false);
    // Afterwards all four are enabled, whatever they were before.
    auto habilita = [&] {
        for (QObject *entrada : entradas)
            korva::setEnabled(entrada, true);
    };
    try {
        showModal();
    } catch (...) {
        // The window is reused for later rows, so an error in the modal loop must not leave its
        // save and new entries disabled.
        habilita();
        throw;
    }
    habilita();
}

void TF_DetailGrid2::ExcluiRegistro(korva::Query &MTable)
{
    // Reached without the register's disabled button, the delete right still holds.
    leDireitos();
    if (NO_Delete)
        throw korva::UserError(tr("Usuário sem permissão para excluir registros."));
    if (korva::dialogs().message(korva::MessageKind::Confirmation,
                                 tr("Deseja excluir registro?"),
                                 korva::MessageButtons::YesNo)
        != korva::ModalResult::Yes)
        return;
    // Assigned only after a Yes, but before the transaction: Cancela in the catch works on
    // MainTable, not on MTable.
    MainTable = &MTable;
    try {
        ExcluiEmTransacao(MTable, OnCommit);
    } catch (...) {
        Cancela();
        throw;
    }
}

// ---- methods --------------------------------------------------------------------------------

void TF_DetailGrid2::Novo()
{
    MainTable->insert();
}

void TF_DetailGrid2::Altera()
{
    MainTable->edit();
}

void TF_DetailGrid2::Grava()
{
    // Runs outside the try: an error while leaving the focused edit ends the save before
    // GravaEmTransacao is called, and Altera is not run.
    ExecutaOnExit();
    try {
        GravaEmTransacao(*MainTable, OnCommit);
    } catch (...) {
        Altera(); // the row goes back into edit with the user's values
        throw;
    }
}

void TF_DetailGrid2::Cancela()
{
    MainTable->cancelUpdates();
}

void TF_DetailGrid2::ExecutaOnExit()
{
    ExecutaOnExitDe(*this);
}
