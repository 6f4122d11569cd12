#pragma once

#include "C_DetailGrid5.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_LoteAbateQuantidadeMortos.h"

// The counts of a lot's animals dead in transport and dead in sequestration, confirmed against
// the lot's weighings before the lot is closed. vConfirmado tells the caller whether a save
// passed the checks.
class TF_LoteAbateQuantidadeMortos : public TF_DetailGrid5, public Ui::TF_LoteAbateQuantidadeMortos
{
    Q_OBJECT

public:
    explicit TF_LoteAbateQuantidadeMortos(QObject *owner);

    // One row of KORVA_PEC.LOTE_ABATE with the figures the caller fills in.
    korva::Query Q_LoteAbate;
    korva::UpdateSql Upd_LoteAbate;
    korva::DataSourceComponent DS_LoteAbate{this, "DS_LoteAbate", &Q_LoteAbate};
    korva::Query Q_ValidaDados;

    bool vConfirmado = false;

    // Opens the record of a lot.
    void AbreLote(double idLoteAbate);

protected slots:
    void FormShow(QObject *sender) override;
    void B_GravaClick(QObject *sender) override;
    void B_SairClick(QObject *sender) override;
    void DBEdit9Exit(QObject *sender);

private:
    void MainTableAfterOpen(korva::DataSet &ds);
    void MainTableBeforePost(korva::DataSet &ds);
    void recusa(const QString &texto);
};

extern TF_LoteAbateQuantidadeMortos *F_LoteAbateQuantidadeMortos;
