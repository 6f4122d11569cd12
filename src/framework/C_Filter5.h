#pragma once

#include "C_Base.h"

#include "ui_C_Filter5.h"

// The newer OK/Cancela dialog: OK and Cancela store the focused edit's value and end the modal
// show with OK or Cancel. Unlike the older one it keeps its designed place and border.
class TFilter5 : public TF_Base, public Ui::TFilter5
{
    Q_OBJECT

public:
    explicit TFilter5(QObject *owner);

protected slots:
    virtual void SpeedButton2Click(QObject *sender);
    virtual void SpeedButton1Click(QObject *sender);
};
