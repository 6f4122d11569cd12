#pragma once

#include "U_OrdemCompraDetalhePagina.h"
#include "itens_ordem_compra.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_set_model.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_OrdemCompraDetalheItens.h"

// The "&Itens" tab: the order's items with their editor, and the order totals (heads, Funrural
// and purchase value) shown beside its buttons.
class TP_OrdemCompraDetalheItens : public TP_OrdemCompraDetalhePagina,
                                   public Ui::TCP_OrdemCompraDetalheItens
{
    Q_OBJECT

public:
    TP_OrdemCompraDetalheItens(QWidget *aba, IOrdemCompraDetalhe &ordem);

    korva::Query Q_Item_Ordem_Compra_Gado;
    korva::UpdateSql Upd_Item_Ordem_Compra;
    korva::DataSourceComponent DS_Item_Ordem_Compra_Gado{this, "DS_Item_Ordem_Compra_Gado",
                                                         &Q_Item_Ordem_Compra_Gado};

    // Reopens the items for the order.
    void AtivaQuery();
    std::vector<korva::Query *> leiturasAbertura() override;
    // The commission column shows when the assessor's type pays a rate per species.
    void MostraColunaComissao(bool mostra);
    // Gives every item the rate the assessor's commission type pays for its species (0 when
    // the type pays none per species); each row is written at once.
    void AtualizaAliquotaComissao(const TComissaoEspecie &comissao);
    // The order as the item and term rules read it: the stored order and its company's
    // switches, with the state, dates and UF of the order row being edited.
    ItensOrdemCompra::Ordem OrdemItens();
    // The gate for changing negotiated values (1 when allowed; a refusal aborts silently).
    int PermiteAlterarValorNegociado();
    // Refuses changes when negotiated species are checked and a lot of the order is closed.
    bool validarLoteEncerradoComNegociacaoOC();
    // Recomputes the order's totals from its stored items into the order row.
    void CalculaTotais();
    // Shows the order's heads and purchase value as the order row holds them (the opening
    // shows the stored ones; CalculaTotais the recomputed ones).
    void MostraTotais();

public slots:
    // The order's items were marked by a statement of the window: the list is read again when
    // it holds no pending change.
    void ReleItensGravados();
    void SpeedButton6Click(QObject *sender);
    void SpeedButton11Click(QObject *sender);
    void SpeedButton13Click(QObject *sender);

signals:
    // An item was added, changed or removed (the advances follow the items).
    void ItensAlterados();
    // The order row was saved before an item changed: the payment terms are read again.
    void OrdemGravadaAntesDosItens();
    // The discount rows of an item's species are added or removed with the item.
    void TabelaDescontoEspecieIncluida(double idOrdem, double idEspecie, double empresa);
    void TabelaDescontoEspecieExcluida(double idItem, double idOrdem, double idEspecie,
                                       double empresa);

private:
    void Q_Item_Ordem_Compra_GadoAfterInsert(korva::DataSet &ds);
    void Q_Item_Ordem_Compra_GadoAfterOpen(korva::DataSet &ds);
    void Q_Item_Ordem_Compra_GadoBeforePost(korva::DataSet &ds);
    void Q_Item_Ordem_Compra_GadoAfterPost(korva::DataSet &ds);
    void Q_Item_Ordem_Compra_GadoBeforeDelete(korva::DataSet &ds);
    void Q_Item_Ordem_Compra_GadoAfterDelete(korva::DataSet &ds);
    void DBGrid13DrawColumnCell(korva::DataSetModel::CellStyle &style);
    ItensOrdemCompra::RegrasItem regrasItem(const ItensOrdemCompra::Ordem &ordem);
    // Saves the order being edited before an item changes; the terms are read again when asked.
    void gravaOrdemAntesDosItens(bool reabreFormas);
    void abreEditorItens(int acao);
    void gravaTotaisComItem();
    ItensOrdemCompra::Ordem ordemItens_;
};
