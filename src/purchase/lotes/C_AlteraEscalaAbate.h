#pragma once

#include "C_EntryGrid5.h"

#include "ui_C_AlteraEscalaAbate.h"

// The layout of the slaughter-schedule lot editor on the register base: the line and the day,
// the lot grid with the two sequence buttons and the totals panel. Layout only: the handlers its
// design names belong to TF_OrdemCompraAlteraEscalaAbate.
class TCF_AlteraEscalaAbate : public TF_EntryGrid5, public Ui::TCF_AlteraEscalaAbate
{
    Q_OBJECT

public:
    explicit TCF_AlteraEscalaAbate(QObject *owner);
};
