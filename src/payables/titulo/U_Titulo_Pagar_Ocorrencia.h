#pragma once

#include "C_Form5.h"

#include "ui_U_Titulo_Pagar_Ocorrencia.h"

// "Observação": shows the remark of one occurrence of a payable title, read only. Made for one
// display and freed right after it.
class TF_Titulo_Pagar_Ocorrencia : public TF_Single_Form5, public Ui::TCF_Titulo_Pagar_Ocorrencia
{
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Ocorrencia(QObject *owner);
    ~TF_Titulo_Pagar_Ocorrencia() override;
};

extern TF_Titulo_Pagar_Ocorrencia *F_Titulo_Pagar_Ocorrencia;
