#pragma once

#include "C_Form5.h"

#include "platform/ui/data/data_source_component.h"

#include "ui_U_JustificativaOrdemCompraGado.h"

// The reason for cancelling an order, typed into the register's order row. "&Gravar" saves
// the row at once; closing the window any other way leaves the text unsaved on the row.
class TF_JustificativaOrdemCompraGado : public TF_Single_Form5,
                                        public Ui::TF_JustificativaOrdemCompraGado
{
    Q_OBJECT

public:
    explicit TF_JustificativaOrdemCompraGado(QObject *owner);

    korva::DataSourceComponent DS_MainTable{this, "DS_MainTable"};

protected slots:
    void B_SairClick(QObject *sender) override;
};

extern TF_JustificativaOrdemCompraGado *F_JustificativaOrdemCompraGado;
