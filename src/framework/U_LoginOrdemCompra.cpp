/*
 * Prepares a login dialog whose two edits start empty, whatever their design text.
 */
#include "U_LoginOrdemCompra.h"

TF_LoginOrdemCompra *F_LoginOrdemCompra = nullptr;

TF_LoginOrdemCompra::TF_LoginOrdemCompra(QObject *owner) : TCF_Login(owner, false)
{
    setObjectName(QStringLiteral("F_LoginOrdemCompra"));
    Edit1->clear();
    Edit2->clear();
}
