#pragma once

#include "platform/report/report.h"
#include "weighing/romaneio_abate_grafico.h"

namespace korva {
class DataSet;
} // namespace korva

// The slaughter slip of layout M on Letter paper: the carcasses per species with their arroba
// weights, then per species of the lot its classes, typifications and qualities, the lot's
// totals, the value per species, the condemned carcasses and the lot's figures.
class TR_LayoutM : public korva::Report
{
public:
    struct Dados
    {
        korva::DataSet *layoutM;
        korva::DataSet *totalGeral;
        korva::DataSet *classificacao;
        korva::DataSet *tipificacao;
        korva::DataSet *qualidade;
        korva::DataSet *totalGeralClassi;
        korva::DataSet *animaisDetalhe;
        korva::DataSet *condenados;
    };
    explicit TR_LayoutM(const Dados &dados);

    korva::ReportBand *ppTitleBand1 = nullptr;
    korva::ReportBand *ppGroupHeaderBand1 = nullptr; // the species of the carcass lines
    korva::ReportBand *ppDetailBand1 = nullptr;
    korva::ReportBand *ppGroupFooterBand1 = nullptr;
    korva::ReportBand *ppSummaryBand1 = nullptr;
    korva::ReportBand *ppGroupHeaderBand2 = nullptr; // a species of the summary
    korva::ReportBand *ppGroupHeaderCondenados = nullptr;
    korva::ReportBand *ppFooterBand1 = nullptr;
    korva::ReportImage *ppImage1 = nullptr;
    korva::ReportLabel *ppLabelNomeUsuario = nullptr;
    korva::ReportSubReport *ppSubReportTotalGeral = nullptr;
    korva::ReportSubReport *ppSubReportCondenados = nullptr;
    // The condemned totals: computed, or the fixed texts when there are none.
    korva::ReportDBText *ppDBTextQtdCondenados = nullptr;
    korva::ReportDBText *ppDBTextPesoCondenados = nullptr;
    korva::ReportLabel *ppLabelQtdCondenadosZero = nullptr;
    korva::ReportLabel *ppLabelPesoCondenadosZero = nullptr;
    korva::ReportShape *ppLineEspecieCondenados = nullptr;
};
