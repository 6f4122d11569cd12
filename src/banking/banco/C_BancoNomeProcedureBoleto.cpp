/*
 * Registers the catalogue, builds the slip routine design directly on the form and makes it a
 * screen-centred dialog with a title, system menu and close button.
 */
#include "C_BancoNomeProcedureBoleto.h"

#include "banco_comum.h"

TCF_BancoNomeProcedureBoleto::TCF_BancoNomeProcedureBoleto(QObject *owner) : korva::Form(owner)
{
    RegistraCatalogoBanco();
    setupDesign(static_cast<Ui::TCF_BancoNomeProcedureBoleto &>(*this));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setPosition(Position::ScreenCenter);
}
