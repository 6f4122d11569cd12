#include "C_Global_Form.h"

#include "base_design.h"

TF_Global_Form::TF_Global_Form(QObject *owner) : korva::Form(owner)
{
    setupDesign(static_cast<Ui::TF_Global_Form &>(*this));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setPosition(Position::ScreenCenter);
}

void TF_Global_Form::B_SairClick(QObject *)
{
    close();
}

void TF_Global_Form::moveToolBar(QWidget *page)
{
    MoveBotoesBarra(page, ToolBar1);
}
