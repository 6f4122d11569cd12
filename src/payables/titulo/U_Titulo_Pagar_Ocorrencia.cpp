/*
 * Sets up the window with its remark box emptied, and resets the global pointer on destruction
 * only if it names this instance.
 */
#include "U_Titulo_Pagar_Ocorrencia.h"

TF_Titulo_Pagar_Ocorrencia *F_Titulo_Pagar_Ocorrencia = nullptr;

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(QObject *owner) : TF_Single_Form5(owner)
{
    inheritDesign(static_cast<Ui::TCF_Titulo_Pagar_Ocorrencia &>(*this), Panel_Client);
    mObservacao->clear();
}

TF_Titulo_Pagar_Ocorrencia::~TF_Titulo_Pagar_Ocorrencia()
{
    if (F_Titulo_Pagar_Ocorrencia == this)
        F_Titulo_Pagar_Ocorrencia = nullptr;
}
