#pragma once

#include "C_Base.h"

#include "ui_C_Global_Form.h"

// The older family's plain window: a white tool-bar strip at the top and a client area for the
// derived window's design. Single border, centred.
class TF_Global_Form : public TF_Base, public Ui::TF_Global_Form
{
    Q_OBJECT

public:
    explicit TF_Global_Form(QObject *owner);
};
