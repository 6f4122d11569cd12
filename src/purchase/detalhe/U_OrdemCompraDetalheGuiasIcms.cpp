// The ICMS collection guides tab of the order detail window.
#include "U_OrdemCompraDetalheGuiasIcms.h"

#include "detalhe_dados.h"

#include "platform/db/field.h"
#include "platform/ui/data/grid_view.h"

using namespace DetalheDados;

namespace {

// The money columns of a guide: formatted and summed in the footer.
const char *const kValores[] = {"valor_icms", "valor_pagamento", "frete", "icms_pauta", "taxa",
                                "aproveitamento"};

} // namespace

// The query, the grid columns and kValores are tied together by field name. A new money column
// needs its field in the select, an entry in the grid and a name in kValores to be both formatted
// and summed.
TP_OrdemCompraDetalheGuiasIcms::TP_OrdemCompraDetalheGuiasIcms(QWidget *aba,
                                                               IOrdemCompraDetalhe &ordem)
    : TP_OrdemCompraDetalhePagina(aba, ordem)
{
    setupDesign(static_cast<Ui::TCP_OrdemCompraDetalheGuiasIcms &>(*this));
    // The left joins keep a guide in the list even when its invoice or supplier is not found, and
    // those columns are then null. The trunc drops the decimals of the operation code, so 1101.02
    // is shown as 1101.
    configura(Qr_OrdemComprasGuia, "Qr_OrdemComprasGuia", {
        QStringLiteral("select /*PRG# 3362*/ g.id_ordem_compra_guia_rec_icms, g.id_nota_entrada,"),
        QStringLiteral("       n.numero_nota nota_entrada, n.valor_icms, f.codigo_entidade codigo_fornecedor,"),
        QStringLiteral("       trim(f.nome) fornecedor, f.uf, trunc(n.codigo_natureza_operacao) cfop,"),
        QStringLiteral("       g.numero_guia, g.valor_pagamento, g.frete, g.icms_pauta, g.taxa,"),
        QStringLiteral("       g.aproveitamento"),
        QStringLiteral("  from korva_pec.ordem_compra_guia_rec_icms g"),
        QStringLiteral("  left join korva_mat.nota_entrada n on n.id_nota_entrada = g.id_nota_entrada"),
        QStringLiteral("  left join korva_ven.entidade f on f.id_entidade = n.id_entidade_fornecedor"),
        QStringLiteral(" where g.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" order by n.numero_nota, g.id_ordem_compra_guia_rec_icms"),
    });
    Qr_OrdemComprasGuia.afterOpen = [this](korva::DataSet &ds) { Qr_OrdemComprasGuiaAfterOpen(ds); };
    DBGridGuia->setColumns({{"nota_entrada", tr("Nota Entrada"), 80},
                            {"valor_icms", tr("Valor ICMS"), 90},
                            {"codigo_fornecedor", tr("Fornecedor"), 70},
                            {"fornecedor", tr("Nome Fornecedor"), 180},
                            {"uf", tr("UF"), 35},
                            {"cfop", tr("CFOP"), 50},
                            {"numero_guia", tr("Guia"), 110},
                            {"valor_pagamento", tr("Valor Pagamento"), 110},
                            {"frete", tr("Frete"), 80},
                            {"icms_pauta", tr("ICMS Pauta"), 90},
                            {"taxa", tr("Taxa"), 70},
                            {"aproveitamento", tr("Aproveitamento"), 100}});
    DBGridGuia->setFooterVisible(true);
    // The sums are attached after setColumns, because columnIndex looks each name up among the
    // columns defined there.
    for (const char *campo : kValores)
        DBGridGuia->setColumnSummary(DBGridGuia->columnIndex(QString::fromLatin1(campo)),
                                     korva::GridViewColumn::Summary::Sum, QStringLiteral("#,0.00"));
}

void TP_OrdemCompraDetalheGuiasIcms::Qr_OrdemComprasGuiaAfterOpen(korva::DataSet &ds)
{
    // The formats are set on the fields after each opening. They affect the display only, the
    // stored values keep their precision.
    for (const char *campo : kValores)
        ds.fieldByName(QString::fromLatin1(campo))->setDisplayFormat(QStringLiteral("##,###,##0.00"));
}

void TP_OrdemCompraDetalheGuiasIcms::Abre()
{
    // The key is taken from the order's current record at the time of the call, so the order must
    // be open and on the right row.
    reabre(Qr_OrdemComprasGuia, "ID_ORDEM_COMPRA_GADO",
           ordem_.ordem().fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->value());
}

std::vector<korva::Query *> TP_OrdemCompraDetalheGuiasIcms::leiturasAbertura()
{
    // Only a parameter value of 1 adds the guides to the opening reads, any other value returns an
    // empty list. Abre does not look at this parameter, so calling it reads the guides regardless.
    if (parametroCompra("INFORMAR_GUIA_RECOLHIMENTO") != 1)
        return {};
    return {parametriza(Qr_OrdemComprasGuia, "ID_ORDEM_COMPRA_GADO",
                        ordem_.ordem().fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->value())};
}
