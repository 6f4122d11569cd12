/*
 * Lays its own design over the one TF_Global_Form's constructor has already set up.
 */
#include "C_Form.h"

TF_Single_Form::TF_Single_Form(QObject *owner) : TF_Global_Form(owner)
{
    extendDesign(static_cast<Ui::TF_Single_Form &>(*this));
    setupSingle(QStringLiteral("F_Single_Form"), {}, ModoEnter::MemoAvanca);
}
