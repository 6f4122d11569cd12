#include "tf_janela_base.h"

#include "platform/ui/control_events.h"

#include <QPlainTextEdit>

using korva::events;

TF_Janela_Base::TF_Janela_Base(QObject *owner) : korva::Form(owner)
{
    setupDesign(static_cast<Ui::TF_Janela_Base &>(*this));
    setKeyPreview(true);
    setPosition(Position::ScreenCenter);
    setPopupMenu(PopupMenu1);

    onCreate = [this](QObject *sender) { FormCreate(sender); };
    onShow = [this](QObject *sender) { FormShow(sender); };
    onKeyPress = [this](QObject *sender, QChar &key) { FormKeyPress(sender, key); };
    events(B_OK).onClick = [this](QObject *sender) { B_OKClick(sender); };
    events(B_Sair).onClick = [this](QObject *sender) { B_SairClick(sender); };
    events(Grava1).onClick = [this](QObject *) { korva::click(B_OK); };
    events(Sair1).onClick = [this](QObject *) { korva::click(B_Sair); };
}

void TF_Janela_Base::FormCreate(QObject *) {}

void TF_Janela_Base::FormShow(QObject *) {}

void TF_Janela_Base::FormKeyPress(QObject *, QChar &key)
{
    if (key != QLatin1Char('\r'))
        return;
    if (qobject_cast<QPlainTextEdit *>(activeControl()))
        return; // the memo gets its line break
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
