/*
 * Sets up the frame that derived windows of this family then extend.
 */
#include "C_Global_Form5.h"

TF_Global_Form5::TF_Global_Form5(QObject *owner) : TF_Base(owner)
{
    setupFrame(static_cast<Ui::TF_Global_Form5 &>(*this));
}
