/*
 * Places the sheet's design in the base's client panel and sizes the window.
 */
#include "C_DetalheAcertoFormaPagamento.h"

TCF_DetalheAcertoFormaPagamento::TCF_DetalheAcertoFormaPagamento(QObject *owner)
    : TF_DetailGrid5(owner)
{
    inheritDesign(static_cast<Ui::TCF_DetalheAcertoFormaPagamento &>(*this), Panel_Client);
    resize(560, 260);
}
