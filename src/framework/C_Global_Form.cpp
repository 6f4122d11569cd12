/*
 * Sets up the frame that derived windows then extend with their own design.
 */
#include "C_Global_Form.h"

TF_Global_Form::TF_Global_Form(QObject *owner) : TF_Base(owner)
{
    setupFrame(static_cast<Ui::TF_Global_Form &>(*this));
}
