#include "C_Pesquisa5.h"

#include "platform/ui/popup_menu.h"

TF_Pesquisa5::TF_Pesquisa5(QObject *owner) : TF_Base(owner)
{
    setupDesign(static_cast<Ui::TF_Pesquisa5 &>(*this));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setPosition(Position::ScreenCenter);
    setKeyPreview(true);
    setPopupMenu(PopupMenu1);
}

void TF_Pesquisa5::Sair1Click(QObject *)
{
    close();
}

void TF_Pesquisa5::Localizar1Click(QObject *) {}
