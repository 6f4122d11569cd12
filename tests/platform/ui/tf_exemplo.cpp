/*
 * Adds fields, a search and a name check to the base window; creation and OK still pass through
 * the base's handlers.
 */
#include "tf_exemplo.h"

#include "platform/ui/application.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/silent_abort.h"

TF_Exemplo *F_Exemplo = nullptr;

TF_Exemplo::TF_Exemplo(QObject *owner) : TF_Janela_Base(owner)
{
    // The base constructor has already built Panel_Client, which receives these controls.
    inheritDesign(static_cast<Ui::TF_Exemplo &>(*this), Panel_Client);
    korva::setPopupMenu(E_Busca, PopupMenu2);
}

void TF_Exemplo::FormCreate(QObject *sender)
{
    TF_Janela_Base::FormCreate(sender);
    createdWithGlobal = F_Exemplo == this && E_Nome != nullptr;
}

void TF_Exemplo::B_OKClick(QObject *sender)
{
    // Leaving the edit writes value, which the check below reads.
    setActiveControl(nullptr);
    if (E_Nome->value.trimmed().isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Warning, tr("Informe o nome."));
        setActiveControl(E_Nome);
        // Ends the handler, so the base sets no modal result.
        korva::abortSilently();
    }
    TF_Janela_Base::B_OKClick(sender);
}

void TF_Exemplo::Localizar1Click(QObject *)
{
    ++buscas;
    L_Resultado->setText(tr("Pesquisado: %1").arg(E_Busca->text()));
}
