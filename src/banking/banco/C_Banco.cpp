#include "C_Banco.h"

#include "banco_comum.h"

#include "platform/ui/components.h"

TCF_Banco::TCF_Banco(QObject *owner) : TF_EntryGrid5(owner)
{
    RegistraCatalogoBanco();
    inheritDesign(static_cast<Ui::TCF_Banco &>(*this), Panel_Client);
    resize(560, 420);
    // The register lists every bank: there is nothing to filter.
    B_Filtro->setVisible(false);
    korva::setVisible(Filtro1, false);
}
