#pragma once

#include "platform/ui/form.h"

// The cattle purchase-order register, as far as the module entry needs it: the window the host
// opens. Its controls, data sets and handlers arrive with the register itself.
class TF_OrdemCompra : public korva::Form
{
    Q_OBJECT

public:
    explicit TF_OrdemCompra(QObject *owner = nullptr);
};

// The register opened last (a modal one only while it is open).
extern TF_OrdemCompra *F_OrdemCompra;
