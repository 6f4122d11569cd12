#pragma once

#include "platform/ui/form.h"

#include "ui_C_BancoCopiaConfigBoleto.h"

// The layout of the copy dialog on the plain form: origin bank, types, destination bank and the
// Ok and Cancela buttons. Layout only: the handlers its design names belong to
// TF_BancoCopiaConfigBoleto.
class TCF_BancoCopiaConfigBoleto : public korva::Form, public Ui::TCF_BancoCopiaConfigBoleto
{
    Q_OBJECT

public:
    explicit TCF_BancoCopiaConfigBoleto(QObject *owner);
};
