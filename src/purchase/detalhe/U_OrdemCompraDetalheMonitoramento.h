#pragma once

#include "U_OrdemCompraDetalhePagina.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_OrdemCompraDetalheMonitoramento.h"

// The "Monitoramento" tab: the monitoring requests of the order's main and receiving rural
// properties (and the order-less requests of those properties), each post saved at once, and
// the result of the current request. A request is made or consulted from the header's button
// (main property), the receiving-property tab's (receiving property) or this tab's (a new request
// for either); the frame hands the first two here and shows the captions this page gives them.
class TP_OrdemCompraDetalheMonitoramento : public TP_OrdemCompraDetalhePagina,
                                           public Ui::TCP_OrdemCompraDetalheMonitoramento
{
    Q_OBJECT

public:
    TP_OrdemCompraDetalheMonitoramento(QWidget *aba, IOrdemCompraDetalhe &ordem);

    korva::Query Q_OrdemCompraMonitoramento;
    korva::UpdateSql UpdateSQLOrdemCompraMonitoramento;
    korva::DataSourceComponent DS_OrdemCompraMonitoramento{this, "DS_OrdemCompraMonitoramento",
                                                           &Q_OrdemCompraMonitoramento};
    korva::Query Q_Monitoramento;
    korva::DataSourceComponent DS_Monitoramento{this, "DS_Monitoramento", &Q_Monitoramento};

    // Which button asked: the header's (main property), the receiving-property tab's, or this
    // tab's new request.
    enum class Origem { Principal, Recebimento, Nova };

    // The SQL of the monitoring list and its update object, and the request dialog (the
    // window's creation).
    void CriaMonitoramento();
    // The order's properties as key list 25 and the list read again.
    void Abre();
    // The captions of the request buttons by the current request (LegendaSolicitacao).
    void AtualizaBotoes();
    // Consults the pending request of a property or makes a new one.
    void Solicita(Origem origem);

public slots:
    void btnIntegracaoNicePlanetClick(QObject *sender);
    void btnAtualizaSolicitacaoClick(QObject *sender);

signals:
    // The caption of the request button of a property.
    void LegendaSolicitacao(TP_OrdemCompraDetalheMonitoramento::Origem origem, const QString &texto);

private:
    void gravaClausulaPropriedades(int chave, double principal, double recebimento);
    void Q_OrdemCompraMonitoramentoAfterInsert(korva::DataSet &dataSet);
    void Q_OrdemCompraMonitoramentoAfterPost(korva::DataSet &dataSet);
    void Q_OrdemCompraMonitoramentoAfterScroll(korva::DataSet &dataSet);
};
