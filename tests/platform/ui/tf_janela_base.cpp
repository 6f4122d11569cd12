/*
 * Builds the common frame and funnels menu items into its buttons: Grava1 and Sair1 click B_OK and
 * B_Sair, whose handlers end the window.
 */
#include "tf_janela_base.h"

#include "platform/ui/control_events.h"

#include <QPlainTextEdit>

TF_Janela_Base::TF_Janela_Base(QObject *owner) : korva::Form(owner)
{
    setupDesign(static_cast<Ui::TF_Janela_Base &>(*this));
    // Without key preview FormKeyPress would not see the Enter key.
    setKeyPreview(true);
    setPosition(Position::ScreenCenter);
    setPopupMenu(PopupMenu1);
}

void TF_Janela_Base::FormCreate(QObject *) {}

void TF_Janela_Base::FormShow(QObject *) {}

void TF_Janela_Base::FormKeyPress(QObject *, QChar &key)
{
    if (key != QLatin1Char('\r'))
        return;
    if (qobject_cast<QPlainTextEdit *>(activeControl()))
        return; // the memo gets its line break
    // A null key swallows the Enter, so the control does not receive it as well.
    key = QChar();
    selectNext(activeControl());
}

void TF_Janela_Base::B_OKClick(QObject *)
{
    setActiveControl(nullptr); // the focused edit writes its value first
    setModalResult(korva::ModalResult::Ok);
}

void TF_Janela_Base::B_SairClick(QObject *)
{
    close();
}

void TF_Janela_Base::Grava1Click(QObject *)
{
    korva::click(B_OK);
}

void TF_Janela_Base::Sair1Click(QObject *)
{
    korva::click(B_Sair);
}
