/*
 * Lays its own design over the one TF_Global_Form5's constructor has already set up.
 */
#include "C_Form5.h"

TF_Single_Form5::TF_Single_Form5(QObject *owner) : TF_Global_Form5(owner)
{
    extendDesign(static_cast<Ui::TF_Single_Form5 &>(*this));
    setupSingle(QStringLiteral("F_Single_Form5"), {}, ModoEnter::MemoQuebra);
}
