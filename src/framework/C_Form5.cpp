#include "C_Form5.h"

#include "base_design.h"

#include "platform/ui/application.h"
#include "platform/ui/control_events.h"

TF_Single_Form5::TF_Single_Form5(QObject *owner) : TF_Global_Form5(owner)
{
    extendDesign(static_cast<Ui::TF_Single_Form5 &>(*this));
    setObjectName(QStringLiteral("F_Single_Form5"));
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

void TF_Single_Form5::FormCreate(QObject *)
{
    // The windows underneath repaint before this one is built.
    korva::Application::processMessages();
}

void TF_Single_Form5::FormShow(QObject *) {}

void TF_Single_Form5::FormKeyPress(QObject *, QChar &key)
{
    TrataEnter(*this, key, ModoEnter::MemoQuebra);
}

void TF_Single_Form5::B_SairClick(QObject *sender)
{
    TF_Global_Form5::B_SairClick(sender);
}

void TF_Single_Form5::Sair1Click(QObject *)
{
    korva::click(B_Sair);
}
