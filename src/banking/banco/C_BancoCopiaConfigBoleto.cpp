/*
 * Registers the catalogue, builds the copy design directly on the form and makes it a
 * screen-centred dialog with a title, system menu and close button.
 */
#include "C_BancoCopiaConfigBoleto.h"

#include "banco_comum.h"

TCF_BancoCopiaConfigBoleto::TCF_BancoCopiaConfigBoleto(QObject *owner) : korva::Form(owner)
{
    RegistraCatalogoBanco();
    setupDesign(static_cast<Ui::TCF_BancoCopiaConfigBoleto &>(*this));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setPosition(Position::ScreenCenter);
}
