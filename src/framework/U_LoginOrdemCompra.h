#pragma once

#include "C_Login.h"

// Re-authentication before a sensitive action: a refused login says so and lets the user try
// again. The caller creates it, shows it modally, reads conectou, current_user and codigo_user
// and releases it.
class TF_LoginOrdemCompra : public TCF_Login
{
    Q_OBJECT

public:
    explicit TF_LoginOrdemCompra(QObject *owner);
};

extern TF_LoginOrdemCompra *F_LoginOrdemCompra;
