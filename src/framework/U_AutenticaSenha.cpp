#include "U_AutenticaSenha.h"

#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <QBoxLayout>

TF_AutenticaSenha *F_AutenticaSenha = nullptr;

TF_AutenticaSenha::TF_AutenticaSenha(QObject *owner) : TF_Single_Form5(owner)
{
    inheritDesign(static_cast<Ui::TF_AutenticaSenha &>(*this), Panel_Client);
    // The confirm button lives on the tool bar, before Cancelar.
    if (auto *barra = qobject_cast<QBoxLayout *>(ToolBar1->layout()))
        barra->insertWidget(0, B_Confirma);
    B_Sair->setText(tr("C&ancelar"));
    B_Sair->setToolTip(tr("Fechar a tela cancelando o processo"));
}

void TF_AutenticaSenha::FormShow(QObject *sender)
{
    // The tool bar's layout puts Cancelar right after Confirmar, where the original design
    // moved it by hand.
    TF_Single_Form5::FormShow(sender);
}

void TF_AutenticaSenha::B_ConfirmaClick(QObject *)
{
    if (!edtSenha->text().trimmed().isEmpty()) {
        Autenticou = true;
        setModalResult(korva::ModalResult::Ok);
        return;
    }
    korva::dialogs().message(korva::MessageKind::Information, tr("Informe a senha e confirme!"),
                             korva::MessageButtons::Ok);
    setActiveControl(edtSenha);
}

void TF_AutenticaSenha::B_SairClick(QObject *)
{
    Autenticou = false;
    setModalResult(korva::ModalResult::Cancel);
}
