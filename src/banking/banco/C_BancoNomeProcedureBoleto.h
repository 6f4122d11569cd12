#pragma once

#include "platform/ui/form.h"

#include "ui_C_BancoNomeProcedureBoleto.h"

// The layout of the slip routine dialog on the plain form. Layout only: the handlers its design
// names belong to TF_BancoNomeProcedureBoleto.
class TCF_BancoNomeProcedureBoleto : public korva::Form, public Ui::TCF_BancoNomeProcedureBoleto
{
    Q_OBJECT

public:
    explicit TCF_BancoNomeProcedureBoleto(QObject *owner);
};
