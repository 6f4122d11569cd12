#include "C_Pesquisa5.h"

#include "platform/ui/popup_menu.h"

TF_Pesquisa5::TF_Pesquisa5(QObject *owner) : TF_Base(owner)
{
    setupDesign(static_cast<Ui::TF_Pesquisa5 &>(*this));
    // A dialog's frame (a tool window's gets no close box from many window managers), kept on
    // top of the windows it searches for.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setPosition(Position::ScreenCenter);
    setKeyPreview(true);
    setPopupMenu(PopupMenu1);
}

void TF_Pesquisa5::Sair1Click(QObject *)
{
    close();
}

void TF_Pesquisa5::Localizar1Click(QObject *) {}
