#pragma once

#include "C_Login.h"

// Re-authentication without a visible window: the user types the password blind and presses
// Enter or Esc; a refused login closes it with conectou false.
class TF_LoginFaturamento : public TCF_Login
{
    Q_OBJECT

public:
    explicit TF_LoginFaturamento(QObject *owner);

protected slots:
    void FormShow(QObject *sender);
};

extern TF_LoginFaturamento *F_LoginFaturamento;
