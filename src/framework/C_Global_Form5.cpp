#include "C_Global_Form5.h"

#include "base_design.h"

TF_Global_Form5::TF_Global_Form5(QObject *owner) : korva::Form(owner)
{
    setupDesign(static_cast<Ui::TF_Global_Form5 &>(*this));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setPosition(Position::ScreenCenter);
}

void TF_Global_Form5::B_SairClick(QObject *)
{
    close();
}

void TF_Global_Form5::moveToolBar(QWidget *page)
{
    MoveBotoesBarra(page, ToolBar1);
}
