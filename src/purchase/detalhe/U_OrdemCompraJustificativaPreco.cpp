/*
 * Builds the price justification form from its generated design, centres it on the screen and
 * wires two button slots that both end in close().
 */
#include "U_OrdemCompraJustificativaPreco.h"

TF_OrdemCompraJustificativaPreco *F_OrdemCompraJustificativaPreco = nullptr;

TF_OrdemCompraJustificativaPreco::TF_OrdemCompraJustificativaPreco(QObject *owner)
    : korva::Form(owner)
{
    setupDesign(static_cast<Ui::TF_OrdemCompraJustificativaPreco &>(*this));
    setPosition(Position::ScreenCenter);
}

void TF_OrdemCompraJustificativaPreco::B_SairClick(QObject *)
{
    close();
}

void TF_OrdemCompraJustificativaPreco::bCancelarClick(QObject *)
{
    close();
}
