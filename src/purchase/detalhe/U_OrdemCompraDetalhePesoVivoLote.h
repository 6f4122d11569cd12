#pragma once

#include "U_OrdemCompraDetalhePagina.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_OrdemCompraDetalhePesoVivoLote.h"

// The live-weight negotiation per lot (the inner "Peso Vivo" tab of "Negociação", shown when the
// company negotiates live weight per lot): each lot's farm weight and negotiated yield against
// its slaughtered weight. A save rebuilds the lot's price lines in the same unit of work.
class TP_OrdemCompraDetalhePesoVivoLote : public TP_OrdemCompraDetalhePagina,
                                          public Ui::TCP_OrdemCompraDetalhePesoVivoLote
{
    Q_OBJECT

public:
    TP_OrdemCompraDetalhePesoVivoLote(QWidget *aba, IOrdemCompraDetalhe &ordem);
    ~TP_OrdemCompraDetalhePesoVivoLote() override;

    korva::Query Q_LoteAbateNegociacao;
    korva::UpdateSql UPDSQL_LoteAbateNefociacao;
    korva::DataSourceComponent DS_LoteAbateNegociacao{this, "DS_LoteAbateNegociacao",
                                                      &Q_LoteAbateNegociacao};

    // The order's lots read again (the tab is shown or entered).
    void Abre();
    std::vector<korva::Query *> leiturasAbertura() override;
    // The close posts a pending change.
    void PostaPendente();

public slots:
    void bNegociacaoPesoVivoLoteClick(QObject *sender);

private:
    void Q_LoteAbateNegociacaoAfterOpen(korva::DataSet &ds);
    void Q_LoteAbateNegociacaoBeforePost(korva::DataSet &ds);
    void Q_LoteAbateNegociacaoAfterPost(korva::DataSet &ds);
};
