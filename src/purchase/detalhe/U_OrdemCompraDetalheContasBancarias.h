#pragma once

#include "U_OrdemCompraDetalhePagina.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_OrdemCompraDetalheContasBancarias.h"

// The "Contas Bancárias" tab: the payee bank accounts of the order. Its buttons do nothing yet;
// the payee accounts' own work fills them.
class TP_OrdemCompraDetalheContasBancarias : public TP_OrdemCompraDetalhePagina,
                                             public Ui::TCP_OrdemCompraDetalheContasBancarias
{
    Q_OBJECT

public:
    TP_OrdemCompraDetalheContasBancarias(QWidget *aba, IOrdemCompraDetalhe &ordem);

    korva::Query Q_AcertoContasBancarias;
    korva::UpdateSql UpdAcertoContasBancarias;
    korva::DataSourceComponent DS_AcertoContasBancarias{this, "DS_AcertoContasBancarias",
                                                        &Q_AcertoContasBancarias};
    // Every bank account of an entity (parameter id_entidade).
    korva::Query Q_AllContasBancarias;

    // The order's accounts, read again.
    void Abre();

public slots:
    void btnIncluirContaClick(QObject *sender);
    void btnExcluirContaClick(QObject *sender);

private:
    void defineColunas();
};
