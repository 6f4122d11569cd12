#pragma once

#include "C_Base.h"

#include "ui_C_Global_Form5.h"

// The newer family's plain window: a white tool-bar strip with a separator strip under it at
// the top, and a client area for the derived window's design. Single border, centred.
class TF_Global_Form5 : public TF_Base, public Ui::TF_Global_Form5
{
    Q_OBJECT

public:
    explicit TF_Global_Form5(QObject *owner);
};
