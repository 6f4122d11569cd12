/*
 * Shows the cheque items as buttons and opens for each one a dialog on the same bank row. Banco
 * must be set before the window is shown: FormShow binds the controls to it, and abreItem passes
 * it on to the dialog.
 */
#include "U_BancoDetalheCheque.h"

#include "U_BancoDetalheChequeValores.h"

#include <QScopeGuard>

TF_BancoDetalheCheque *F_BancoDetalheCheque = nullptr;

TF_BancoDetalheCheque::TF_BancoDetalheCheque(QObject *owner) : TCF_BancoDetalheCheque(owner)
{
    setObjectName(QStringLiteral("F_BancoDetalheCheque"));
}

void TF_BancoDetalheCheque::FormShow(QObject *sender)
{
    DS_Banco.setDataSet(Banco);
    TCF_BancoDetalheCheque::FormShow(sender);
}

// Text still being typed in either field goes into the bank row before the window goes.
void TF_BancoDetalheCheque::B_SairClick(QObject *sender)
{
    // Moving the focus through both fields makes the one being typed in lose it, whichever it is.
    // A single move would do nothing if the focus were already there.
    setActiveControl(DBEdit2);
    setActiveControl(DBEdit1);
    TCF_BancoDetalheCheque::B_SairClick(sender);
}

template <typename Dialogo>
void TF_BancoDetalheCheque::abreItem()
{
    Dialogo *dialogo = nullptr;
    // The dialog is held by a local pointer, so releasing it leaves no global to reset.
    korva::createForm(dialogo, static_cast<QObject *>(this));
    const auto libera = qScopeGuard([dialogo] { dialogo->free(); });
    dialogo->DS_Banco.setDataSet(Banco);
    dialogo->showModal();
}

void TF_BancoDetalheCheque::SpeedButton1Click(QObject *)
{
    abreItem<TF_BancoDetalheChequeValores>();
}

void TF_BancoDetalheCheque::SpeedButton2Click(QObject *)
{
    abreItem<TF_BancoDetalheChequeExtenso1>();
}

void TF_BancoDetalheCheque::SpeedButton3Click(QObject *)
{
    abreItem<TF_BancoDetalheChequeExtenso2>();
}

void TF_BancoDetalheCheque::SpeedButton4Click(QObject *)
{
    abreItem<TF_BancoDetalheChequeNominal>();
}

void TF_BancoDetalheCheque::SpeedButton5Click(QObject *)
{
    abreItem<TF_BancoDetalheChequeData>();
}

void TF_BancoDetalheCheque::Button1Click(QObject *)
{
    abreItem<TF_BancoDetalheChequeAno>();
}
