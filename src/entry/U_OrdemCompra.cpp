/*
 * Builds the purchase-order window with its name, caption and starting size of 1024 by 680.
 */
#include "U_OrdemCompra.h"

TF_OrdemCompra *F_OrdemCompra = nullptr;

TF_OrdemCompra::TF_OrdemCompra(QObject *owner)
    : korva::Form(owner)
{
    setObjectName(QStringLiteral("F_OrdemCompra"));
    setCaption(QStringLiteral("Ordens de Compra de Matéria Prima"));
    resize(1024, 680);
}
