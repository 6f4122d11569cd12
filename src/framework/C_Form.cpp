#include "C_Form.h"

#include "base_design.h"

#include "platform/ui/application.h"
#include "platform/ui/control_events.h"

TF_Single_Form::TF_Single_Form(QObject *owner) : TF_Global_Form(owner)
{
    extendDesign(static_cast<Ui::TF_Single_Form &>(*this));
    setObjectName(QStringLiteral("F_Single_Form"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setKeyPreview(true);
    setPopupMenu(PopupMenu3);

    onCreate = [this](QObject *sender) { FormCreate(sender); };
    onShow = [this](QObject *sender) { FormShow(sender); };
    onKeyPress = [this](QObject *sender, QChar &key) { FormKeyPress(sender, key); };
    korva::events(B_Sair).onClick = [this](QObject *sender) { B_SairClick(sender); };
    korva::events(Sair1).onClick = [this](QObject *sender) { Sair1Click(sender); };
}

void TF_Single_Form::FormCreate(QObject *)
{
    // The windows underneath repaint before this one is built.
    korva::Application::processMessages();
}

void TF_Single_Form::FormShow(QObject *) {}

void TF_Single_Form::FormKeyPress(QObject *, QChar &key)
{
    TrataEnter(*this, key, ModoEnter::MemoAvanca);
}

void TF_Single_Form::B_SairClick(QObject *sender)
{
    TF_Global_Form::B_SairClick(sender);
}

void TF_Single_Form::Sair1Click(QObject *)
{
    korva::click(B_Sair);
}
