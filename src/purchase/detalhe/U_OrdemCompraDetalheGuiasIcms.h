#pragma once

#include "U_OrdemCompraDetalhePagina.h"

#include "platform/db/query.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_OrdemCompraDetalheGuiasIcms.h"

// The "Guia Recolhimento ICMS" tab: the ICMS collection guides of the order's entry invoices.
class TP_OrdemCompraDetalheGuiasIcms : public TP_OrdemCompraDetalhePagina,
                                       public Ui::TCP_OrdemCompraDetalheGuiasIcms
{
    Q_OBJECT

public:
    TP_OrdemCompraDetalheGuiasIcms(QWidget *aba, IOrdemCompraDetalhe &ordem);

    korva::Query Qr_OrdemComprasGuia;
    korva::DataSourceComponent DS_OrdemComprasGuia{this, "DS_OrdemComprasGuia",
                                                   &Qr_OrdemComprasGuia};

    // The order's guides, read again.
    void Abre();
    std::vector<korva::Query *> leiturasAbertura() override;
    // Money formats of the guide values.
    void Qr_OrdemComprasGuiaAfterOpen(korva::DataSet &ds);
};
