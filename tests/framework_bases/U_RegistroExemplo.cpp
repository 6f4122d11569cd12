/*
 * Binds the record window's edits to the caller's query at each showing, before the base FormShow
 * runs, and names E_Nome as the first field.
 */
#include "U_RegistroExemplo.h"

#include "platform/db/query.h"

TF_RegistroExemplo *F_RegistroExemplo = nullptr;

TF_RegistroExemplo::TF_RegistroExemplo(QObject *owner) : TF_DetailGrid5(owner)
{
    inheritDesign(static_cast<Ui::TF_RegistroExemplo &>(*this), Panel_Client);
    FirstTabField = E_Nome;
}

void TF_RegistroExemplo::FormShow(QObject *sender)
{
    DS_Registro.setDataSet(MainTable); // the caller's query, given by NovoRegistro & co.
    TF_DetailGrid5::FormShow(sender);
}
