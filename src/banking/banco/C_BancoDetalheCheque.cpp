/*
 * Registers the catalogue, then lays the cheque design into the base's client panel.
 */
#include "C_BancoDetalheCheque.h"

#include "banco_comum.h"

TCF_BancoDetalheCheque::TCF_BancoDetalheCheque(QObject *owner) : TF_Single_Form5(owner)
{
    RegistraCatalogoBanco();
    inheritDesign(static_cast<Ui::TCF_BancoDetalheCheque &>(*this), Panel_Client);
    resize(700, 330);
}
