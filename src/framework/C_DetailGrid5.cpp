/*
 * Opens a modal window on one row of the caller's query and saves or deletes it through
 * GravaEmTransacao and ExcluiEmTransacao. The entry operations point MainTable at the query, and
 * the button handlers, FormClose and the cleanup after showModal use that pointer. Grava here does
 * not take over the focused edit's value itself, so the handlers run ExecutaOnExit before it. Menu
 * items click the matching button, which keeps one path for both. A failed save puts the row back
 * into edit and rethrows, so the window stays open.
 */
#include "C_DetailGrid5.h"
#include "catalogo_framework.h"

#include "base_design.h"
#include "funcoes_globais.h"
#include "user_error.h"

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/transaction_scope.h"
#include "platform/ui/application.h"
#include "platform/ui/class_names.h"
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

TF_DetailGrid5::TF_DetailGrid5(QObject *owner) : korva::Form(owner)
{
    RegistraCatalogoFramework();
    setupDesign(static_cast<Ui::TF_DetailGrid5 &>(*this));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setKeyPreview(true);
    setPosition(Position::ScreenCenter);
    setPopupMenu(PopupMenu1);
}

// Translated at each call, so the question follows the language in force when it is asked.
QString TF_DetailGrid5::IDS_0()
{
    return tr("Deseja excluir registro?");
}

QString TF_DetailGrid5::IDS_1()
{
    return tr("Dados alterados. Deseja gravar o registro?");
}

// ---- handlers -------------------------------------------------------------------------------

void TF_DetailGrid5::FormCreate(QObject *)
{
    OnCommit = [](bool) {};
    OnCancel = [] {};
    // The control focused at creation; a subclass may have named one in its constructor.
    if (QWidget *ativo = activeControl())
        FirstTabField = ativo;
}

void TF_DetailGrid5::FormShow(QObject *)
{
    if (FirstTabField && korva::canFocus(FirstTabField))
        setActiveControl(FirstTabField);
}

void TF_DetailGrid5::FormActivate(QObject *)
{
    if (SaveObjectsNow)
        montaSomenteLeitura();
}

void TF_DetailGrid5::FormClose(QObject *, korva::CloseAction &action)
{
    if (!MainTable || NO_Update)
        return;
    // The focused edit may hold typed text the row has not received yet. Without this step the
    // test for changes below could miss it and the window would close without asking.
    if (emEdicao(MainTable))
        ExecutaOnExit();
    if (!MainTable->cachedUpdates()
        || !(MainTable->updatesPending() || RegistroAlterado(MainTable)))
        return;
    switch (korva::dialogs().message(korva::MessageKind::Confirmation, IDS_1(),
                                     korva::MessageButtons::YesNoCancel)) {
    case korva::ModalResult::Yes:
        Grava(); // an error keeps the window open
        break;
    case korva::ModalResult::No:
        Cancela();
        break;
    // An answer other than Yes or No, Cancel included, stops the closing and leaves the changes as
    // they are.
    default:
        action = korva::CloseAction::None;
        break;
    }
}

void TF_DetailGrid5::FormKeyPress(QObject *, QChar &key)
{
    TrataEnter(*this, key, ModoEnter::MemoQuebra);
}

void TF_DetailGrid5::B_NovoClick(QObject *sender)
{
    // The button may be reached without the register's checks (a menu, a subclass): the insert
    // right holds here too.
    if (NO_Insert)
        throw korva::UserError(tr("Usuário sem permissão para incluir registros."));
    // Must come before Grava, which saves what the row already holds. An error in either step
    // leaves before Novo, so no new row is started over an unsaved one.
    ExecutaOnExit();
    Grava();
    Novo();
    if (onShow) {
        // The window is already open, so the show handler is run by hand to prepare it for the new
        // row.
        const korva::NotifyEvent handler = onShow;
        handler(sender);
    }
}

void TF_DetailGrid5::B_GravaClick(QObject *)
{
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick(QObject *)
{
    close();
}

void TF_DetailGrid5::Novo1Click(QObject *)
{
    korva::click(B_Novo);
}

void TF_DetailGrid5::Grava1Click(QObject *)
{
    korva::click(B_Grava);
}

void TF_DetailGrid5::Sair1Click(QObject *)
{
    korva::click(B_Sair);
}

// ---- entry operations -----------------------------------------------------------------------

void TF_DetailGrid5::leDireitos()
{
    const DireitosUsuario direitos = LeDireitosUsuario();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
}

void TF_DetailGrid5::restauraObjetos()
{
    RestauraObjetosSalvos(*this, SavedObjects, SavedObjectsCount);
}

void TF_DetailGrid5::montaSomenteLeitura()
{
    BloqueiaSomenteLeitura(*this, B_Sair, Sair1, SavedObjects, SavedObjectsCount);
    SaveObjectsNow = false;
}

void TF_DetailGrid5::cancelaPendente()
{
    if (emEdicao(MainTable))
        MainTable->cancel();
}

void TF_DetailGrid5::NovoRegistro(korva::Query &MTable)
{
    MainTable = &MTable;
    leDireitos();
    restauraObjetos();
    // Cleared after restauraObjetos, which is given the count along with SavedObjects. At 0, a
    // later AlteraRegistro takes no show handler from entry 0.
    SavedObjectsCount = 0;
    SaveObjectsNow = false;
    Novo();
    showModal();
    cancelaPendente();
}

void TF_DetailGrid5::AlteraRegistro(korva::Query &MTable)
{
    MainTable = &MTable;
    leDireitos();
    // An empty show handler is taken back from the first saved entry; the count test keeps that
    // entry from being read while nothing is saved.
    if (!onShow && SavedObjectsCount > 0)
        onShow = SavedObjects[0].OnShow;
    SaveObjectsNow = NO_Update;
    if (SaveObjectsNow) {
        // The view is built when the window is activated; a window manager that does not
        // activate it must not leave the row editable: the view is also built once the show
        // has ended and the modal loop runs.
        QMetaObject::invokeMethod(
            this, [this] { if (SaveObjectsNow && isVisible()) montaSomenteLeitura(); },
            Qt::QueuedConnection);
    }
    // The row enters edit even without the update right; FormClose then returns early on NO_Update
    // and cancelaPendente ends the edit.
    Altera();
    showModal();
    cancelaPendente();
}

void TF_DetailGrid5::ConsultaRegistro(korva::Query &MTable)
{
    MainTable = &MTable;
    // The menu item's state stands for its button as well: with Grava1 disabled and Novo1 enabled
    // beforehand, restaura leaves B_Grava and Grava1 disabled, B_Novo and Novo1 enabled.
    const bool gravaHabilitado = korva::isEnabled(Grava1);
    const bool novoHabilitado = korva::isEnabled(Novo1);
    for (QObject *componente : {static_cast<QObject *>(B_Grava), static_cast<QObject *>(B_Novo),
                                static_cast<QObject *>(Grava1), static_cast<QObject *>(Novo1)})
        korva::setEnabled(componente, false);
    auto restaura = [&] {
        korva::setEnabled(B_Grava, gravaHabilitado);
        korva::setEnabled(Grava1, gravaHabilitado);
        korva::setEnabled(B_Novo, novoHabilitado);
        korva::setEnabled(Novo1, novoHabilitado);
    };
    try {
        showModal();
    } catch (...) {
        restaura();
        throw;
    }
    restaura();
}

void TF_DetailGrid5::ExcluiRegistro(korva::Query &MTable, bool Pergunta, int Retorno)
{
    // Reached without the register's disabled button, the delete right still holds.
    leDireitos();
    if (NO_Delete)
        throw korva::UserError(tr("Usuário sem permissão para excluir registros."));
    // With Pergunta false no dialog appears and Retorno is the answer: ModalResult::Yes goes on to
    // delete, any other value returns with the row untouched. The delete right is checked before
    // this, whichever way the answer comes.
    const int resposta = Pergunta
                             ? korva::dialogs().message(korva::MessageKind::Confirmation, IDS_0(),
                                                        korva::MessageButtons::YesNo)
                             : Retorno;
    if (resposta != korva::ModalResult::Yes)
        return;
    MainTable = &MTable;
    try {
        ExcluiEmTransacao(MTable, OnCommit);
    } catch (...) {
        // Drops the cached changes, so a deletion that failed does not stay pending in the
        // caller's query.
        Cancela();
        throw;
    }
}

// ---- methods --------------------------------------------------------------------------------

void TF_DetailGrid5::Novo()
{
    MainTable->insert();
}

void TF_DetailGrid5::Altera()
{
    MainTable->edit();
}

void TF_DetailGrid5::Grava()
{
    try {
        GravaEmTransacao(*MainTable, OnCommit);
    } catch (...) {
        Altera(); // the row goes back into edit with the user's values
        throw;
    }
}

void TF_DetailGrid5::Cancela()
{
    MainTable->cancelUpdates();
}

void TF_DetailGrid5::ExecutaOnExit()
{
    ExecutaOnExitDe(*this);
}

void TF_DetailGrid5::CliqueTitulo(korva::Query &query, const QString &campo)
{
    OrdenaPorTitulo(query, campo);
}

// Serves callers that know the grid and a column number instead of the query and a field name; the
// sorting itself stays in the shared OrdenaPorTitulo.
void TF_DetailGrid5::CliqueTitulo(korva::DBGrid *grade, int coluna)
{
    OrdenaPorTitulo(grade, coluna);
}
