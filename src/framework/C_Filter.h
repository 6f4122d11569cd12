#pragma once

#include "C_Base.h"

#include "ui_C_Filter.h"

// The older OK/Cancela dialog. Both buttons just close it, so a modal show always returns
// Cancel: a subclass that must know which button was pressed records it in its own handler.
class TFilter : public TF_Base, public Ui::TFilter
{
    Q_OBJECT

public:
    explicit TFilter(QObject *owner);

protected slots:
    virtual void B_OKClick(QObject *sender);
    virtual void B_CancelaClick(QObject *sender);
};
