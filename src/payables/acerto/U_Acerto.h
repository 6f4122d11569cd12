#pragma once

#include "C_EntryGrid5.h"

#include "platform/db/query.h"

#include "ui_U_Acerto.h"

class TF_AcertoDetalhe;

// "Acerto": the settlements of one order in situation "C", read-only here (the settlements are
// written by the suite's settlement process). The order detail's lots tab creates it, sets
// FIdOrdemCompraGado, shows it modally and releases it; a row opens its payment forms in the
// settlement window this window owns.
class TF_Acerto : public TF_EntryGrid5, public Ui::TF_Acerto
{
    Q_OBJECT

public:
    explicit TF_Acerto(QObject *owner);
    ~TF_Acerto() override;

    double FIdOrdemCompraGado = 0;
    // The company parameters of the settlement current at the show (the line editor reads
    // EMPENHO_TRANSFERENCIA).
    korva::Query Q_Parametros;

public slots:
    void FormCreate(QObject *sender) override;
    void FormShow(QObject *sender) override;
    void FormDestroy(QObject *sender) override;
    void B_AlteraClick(QObject *sender) override;
    void DBGrid1DblClick(QObject *sender);
    void DBGrid1TitleClick(int coluna);

private:
    void MainTableBeforeOpen(korva::DataSet &ds);
    void MainTableAfterOpen(korva::DataSet &ds);
};

extern TF_Acerto *F_Acerto;
