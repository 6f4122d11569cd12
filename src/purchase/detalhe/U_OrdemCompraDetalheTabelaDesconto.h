#pragma once

#include "U_OrdemCompraDetalhePagina.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_OrdemCompraDetalheTabelaDesconto.h"

// The "&Tabela de Descontos" tab under the items: the order's own copy of the company's discount
// lines. Lines are copied when an item of their species arrives (or through the copy dialog)
// and removed when the last item of the species leaves; only a line's percentage is edited.
class TP_OrdemCompraDetalheTabelaDesconto : public TP_OrdemCompraDetalhePagina,
                                            public Ui::TCP_OrdemCompraDetalheTabelaDesconto
{
    Q_OBJECT

public:
    TP_OrdemCompraDetalheTabelaDesconto(QWidget *aba, IOrdemCompraDetalhe &ordem);

    korva::Query Q_TabelaDesconto;
    korva::UpdateSql UDT_TabelaDesconto;
    korva::DataSourceComponent DS_TabelaDesconto{this, "DS_TabelaDesconto", &Q_TabelaDesconto};
    // The company lines a species brings to the order (TIPO "I") and those of a species the
    // order still holds while another item has it (TIPO "D").
    korva::Query Q_ConsultaTabelaDesconto;

    // The order's lines, read again.
    void Abre();
    std::vector<korva::Query *> leiturasAbertura() override;
    // The list read again when it is showing (after an item save ended, committed or not).
    void Reabre();
    // Include and alter, as the order's state rules allow.
    void HabilitaBotoes(bool habilita);

signals:
    // A line's new percentage was posted: the lots write their pending change and read their
    // totals again.
    void LinhaGravada();

public slots:
    // The discount rows of an item's species, added or removed with the item. Their statements
    // run in the caller's open transaction (the item save) and commit nothing themselves.
    void InsereTabelaDescontoEspecie(double idOrdem, double idEspecie, double empresa);
    void ExcluiTabelaDescontoEspecie(double idItem, double idOrdem, double idEspecie,
                                     double empresa);
    void btnIncluirTabelaDescontoClick(QObject *sender);
    void btnAlterarTabelaDescontoClick(QObject *sender);
    void tbvTabelaDescontoDblClick(QObject *sender);

private:
    void defineColunas();
    void consulta(const QString &tipo, double idItem, double idOrdem, double idEspecie,
                  double empresa);
};
