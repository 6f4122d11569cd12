#pragma once

#include "platform/report/report.h"

namespace korva {
class DataSet;
} // namespace korva

// The two page layouts of one purchase order over the register's report query: the order form
// sent to the rancher, and the approval layout attached to the order for the approval
// workflow (item columns with the price table's value and margin, and the box with the
// justification of a price above the table). The register sets the handlers.
class TR_OrdemCompra : public korva::Report
{
public:
    enum class Modelo { Formulario, Aprovacao };

    TR_OrdemCompra(Modelo modelo, korva::DataSet *relatorio, korva::DataSet *adiantamentos);

    const Modelo modelo;
    korva::ReportBand *ppHeaderBand1 = nullptr;       // company and title
    korva::ReportBand *ppGroupHeaderBand1 = nullptr;  // the order's header
    korva::ReportBand *ppGroupHeaderBand3 = nullptr;  // the justification (approval layout)
    korva::ReportBand *ppGroupHeaderBand2 = nullptr;  // the item column titles
    korva::ReportBand *ppDetailBand1 = nullptr;       // one item
    korva::ReportBand *ppGroupFooterBand1 = nullptr;  // totals and advances
    korva::ReportBand *ppSummaryBand1 = nullptr;      // acceptance text (order form only)
    korva::ReportBand *ppFooterBand1 = nullptr;
    korva::ReportImage *ppImage1 = nullptr;
    korva::ReportLabel *ppLabelTitulo = nullptr;
    korva::ReportSubReport *ppSubReportAdiantamentos = nullptr;
    korva::ReportRegion *ppRegionJustificativa = nullptr; // approval layout only
    korva::ReportMemo *ppDBMemoJustificativa = nullptr;   // approval layout only
};
