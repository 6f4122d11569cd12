#pragma once

#include "C_Global_Form5.h"

#include "ui_C_Form5.h"

// The newer family's single window: a Sair button and Esc close it, Enter moves to the next
// control (a memo keeps it for its line break) or to the next column of a data grid. Its
// handlers are TF_Base's, named in its design.
class TF_Single_Form5 : public TF_Global_Form5, public Ui::TF_Single_Form5
{
    Q_OBJECT

public:
    explicit TF_Single_Form5(QObject *owner);
};
