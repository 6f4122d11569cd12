#pragma once

#include "C_Filter5.h"

#include "platform/db/query.h"

#include "ui_U_OrdemCompraDetalheJustificativa.h"

// The reason asked for a changed unit price of a lot-price line. OK needs a reason; the
// chosen reason goes back to the caller, which saves it with the line, so a line whose save
// fails keeps no reason for a price that was never stored.
class TF_OrdemCompraDetalheJustificativa : public TFilter5,
                                           public Ui::TF_OrdemCompraDetalheJustificativa
{
    Q_OBJECT

public:
    explicit TF_OrdemCompraDetalheJustificativa(QObject *owner);

    korva::Query Q_Motivo;
    // Key of the chosen reason (Null: none).
    QVariant motivo() const;

protected slots:
    void FormShow(QObject *sender);
    void SpeedButton2Click(QObject *sender) override;
};

extern TF_OrdemCompraDetalheJustificativa *F_OrdemCompraDetalheJustificativa;
