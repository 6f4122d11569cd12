#pragma once

#include "C_Global_Form.h"

#include "ui_C_Form.h"

// The older family's single window: a Sair button and Esc close it, Enter moves to the next
// control (also out of a memo) or to the next column of a data grid. Its handlers are
// TF_Base's, named in its design.
class TF_Single_Form : public TF_Global_Form, public Ui::TF_Single_Form
{
    Q_OBJECT

public:
    explicit TF_Single_Form(QObject *owner);
};
