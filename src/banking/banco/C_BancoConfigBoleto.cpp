/*
 * Registers the catalogue, then lays the slip-field design into the base's client panel and names
 * DBEdit2 as the first field.
 */
#include "C_BancoConfigBoleto.h"

#include "banco_comum.h"

TCF_BancoConfigBoleto::TCF_BancoConfigBoleto(QObject *owner) : TF_DetailGrid5(owner)
{
    RegistraCatalogoBanco();
    inheritDesign(static_cast<Ui::TCF_BancoConfigBoleto &>(*this), Panel_Client);
    resize(420, 260);
    MantemMaiusculas(DBEdit3);
    FirstTabField = DBEdit2;
}
