// The ICMS collection guides tab of the order detail window.
#include "U_OrdemCompraDetalheGuiasIcms.h"

#include "detalhe_dados.h"

#include "platform/db/field.h"

using namespace DetalheDados;

TP_OrdemCompraDetalheGuiasIcms::TP_OrdemCompraDetalheGuiasIcms(QWidget *aba,
                                                               IOrdemCompraDetalhe &ordem)
    : TP_OrdemCompraDetalhePagina(aba, ordem)
{
    setupDesign(static_cast<Ui::TCP_OrdemCompraDetalheGuiasIcms &>(*this));
    configura(Qr_OrdemComprasGuia, "Qr_OrdemComprasGuia", {
        QStringLiteral("select /*PRG# 3362*/ g.id_ordem_compra_guia_rec_icms, g.id_nota_entrada,"),
        QStringLiteral("       n.numero_nota \"Nota Entrada\", g.numero_guia \"Guia\","),
        QStringLiteral("       g.data_pagamento \"Data Pagamento\", g.valor \"Valor\""),
        QStringLiteral("  from korva_pec.ordem_compra_guia_rec_icms g"),
        QStringLiteral("  left join korva_mat.nota_entrada n on n.id_nota_entrada = g.id_nota_entrada"),
        QStringLiteral(" where g.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" order by g.data_pagamento, g.id_ordem_compra_guia_rec_icms"),
    });
    formatoMoeda(Qr_OrdemComprasGuia, {"Valor"});
    DBGridGuia->setColumns({{"Nota Entrada", tr("Nota Entrada"), 90}, {"Guia", tr("Guia"), 120},
                            {"Data Pagamento", tr("Data Pagamento"), 100}, {"Valor", tr("Valor"), 90}});
}

void TP_OrdemCompraDetalheGuiasIcms::Abre()
{
    reabre(Qr_OrdemComprasGuia, "ID_ORDEM_COMPRA_GADO",
           ordem_.ordem().fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->value());
}
