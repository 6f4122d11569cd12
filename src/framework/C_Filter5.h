#pragma once

#include "platform/ui/form.h"

#include "ui_C_Filter5.h"

// The newer OK/Cancela dialog: OK and Cancela store the focused edit's value and end the modal
// show with OK or Cancel.
class TFilter5 : public korva::Form, public Ui::TFilter5
{
    Q_OBJECT

public:
    explicit TFilter5(QObject *owner);

protected:
    virtual void SpeedButton2Click(QObject *sender);
    virtual void SpeedButton1Click(QObject *sender);
    virtual void FormKeyPress(QObject *sender, QChar &key);
};
