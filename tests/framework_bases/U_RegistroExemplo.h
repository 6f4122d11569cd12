#pragma once

#include "C_DetailGrid5.h"

#include "ui_U_RegistroExemplo.h"

#include "platform/ui/data/data_source_component.h"

// The record window of TF_CadastroExemplo: its edits show DS_Registro (named in its design),
// which shows the row of the caller's query the base edits; the base saves it.
class TF_RegistroExemplo : public TF_DetailGrid5, public Ui::TF_RegistroExemplo
{
    Q_OBJECT

public:
    explicit TF_RegistroExemplo(QObject *owner);

    korva::DataSourceComponent DS_Registro{this, "DS_Registro"};

protected:
    void FormShow(QObject *sender) override;
};

extern TF_RegistroExemplo *F_RegistroExemplo;
