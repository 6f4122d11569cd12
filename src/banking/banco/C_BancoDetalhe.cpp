/*
 * Lays the bank record design into the base's client panel first, because the grid and edits
 * configured afterwards exist only once it is built.
 */
#include "C_BancoDetalhe.h"

#include "banco_comum.h"

#include "platform/ui/control_events.h"

TCF_BancoDetalhe::TCF_BancoDetalhe(QObject *owner) : TF_DetailGrid5(owner)
{
    RegistraCatalogoBanco();
    inheritDesign(static_cast<Ui::TCF_BancoDetalhe &>(*this), Panel_Client);
    resize(680, 440);
    korva::setPopupMenu(DBGrid1, PopupMenuConfig);
    MantemMaiusculas(DBEdit2);
    FirstTabField = DBEdit1;
}
