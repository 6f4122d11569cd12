#pragma once

#include "U_OrdemCompraDetalhePagina.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_OrdemCompraDetalheTabelaDesconto.h"

// The "&Tabela de Descontos" tab under the items: the order's discount-table lines. Its
// buttons and the rows of a species do nothing yet; the discount table's own work fills them.
class TP_OrdemCompraDetalheTabelaDesconto : public TP_OrdemCompraDetalhePagina,
                                            public Ui::TCP_OrdemCompraDetalheTabelaDesconto
{
    Q_OBJECT

public:
    TP_OrdemCompraDetalheTabelaDesconto(QWidget *aba, IOrdemCompraDetalhe &ordem);

    korva::Query Q_TabelaDesconto;
    korva::UpdateSql UDT_TabelaDesconto;
    korva::DataSourceComponent DS_TabelaDesconto{this, "DS_TabelaDesconto", &Q_TabelaDesconto};

    // The order's lines, read again.
    void Abre();
    // Include and alter, as the order's state rules allow.
    void HabilitaBotoes(bool habilita);

public slots:
    // The discount rows of an item's species, added or removed with the item.
    void InsereTabelaDescontoEspecie(double idOrdem, double idEspecie, double empresa);
    void ExcluiTabelaDescontoEspecie(double idItem, double idOrdem, double idEspecie,
                                     double empresa);
    void btnIncluirTabelaDescontoClick(QObject *sender);
    void btnAlterarTabelaDescontoClick(QObject *sender);

private:
    void defineColunas();
};
