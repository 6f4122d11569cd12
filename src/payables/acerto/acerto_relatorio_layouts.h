#pragma once

#include "platform/report/report.h"

namespace korva {
class DataSet;
} // namespace korva

// The two layouts of the settlement statement. The statement window owns them, fills their
// texts and sets their handlers; the numbers come from its queries.

// Layout A: the lines of the selected lots with the deductions and additions that lead to the
// net total, the foetus weighings, the due dates, the remarks and the owner's bank accounts.
class TR_AcertoLayoutA : public korva::Report
{
public:
    struct Dados
    {
        korva::DataSet *relatorio;
        korva::DataSet *pesagemFeto;
        korva::DataSet *vencimentos;
        korva::DataSet *contasCabecalho; // the owner's accounts in the header
        korva::DataSet *todasContas;     // the owner's accounts at the end (SR2)
        korva::DataSet *contasOrdem;     // the order's linked accounts at the end (SR5)
    };
    explicit TR_AcertoLayoutA(const Dados &dados);

    korva::ReportBand *ppTitleBand = nullptr;
    korva::ReportBand *ppDetailBand = nullptr;
    korva::ReportBand *ppSummaryBand = nullptr;
    korva::ReportImage *ppImageLogo = nullptr;
    // Header texts, filled by the statement window.
    korva::ReportLabel *ppLabelOrdemCompra = nullptr;
    korva::ReportLabel *ppLabelLote = nullptr;
    korva::ReportLabel *ppLabelAssessor = nullptr;
    korva::ReportLabel *ppLabelPecuarista = nullptr;
    korva::ReportLabel *ppLabelPropriedade = nullptr;
    korva::ReportLabel *ppLabelCidade = nullptr;
    korva::ReportLabel *ppLabelUF = nullptr;
    korva::ReportLabel *ppLabelData = nullptr;
    korva::ReportLabel *ppLabelHora = nullptr;
    korva::ReportLabel *ppLabelMonedaTitulo = nullptr;
    korva::ReportLabel *ppLabelMoneda = nullptr;
    korva::ReportLabel *ppLabelIdade = nullptr;
    korva::ReportDBText *ppDBTextIdade = nullptr;
    korva::ReportDBText *ppDBTextTotalGeral = nullptr;
    korva::ReportSubReport *ppSubReportContasCabecalho = nullptr;
    // Summary captions and regions the handlers switch.
    korva::ReportLabel *ppLabelDespesas = nullptr;
    korva::ReportLabel *ppLabelFunrural = nullptr;
    korva::ReportDBText *ppDBTextFunrural = nullptr;
    korva::ReportLabel *ppLabelFundepec = nullptr;
    korva::ReportDBText *ppDBTextFundepec = nullptr;
    korva::ReportDBText *ppDBTextFundesa = nullptr;
    korva::ReportRegion *ppRegionBonus = nullptr;
    korva::ReportLabel *ppLabelTotalGeral = nullptr;
    korva::ReportRegion *ppRegionFrete = nullptr;
    korva::ReportSubReport *ppSubReportPesagemFeto = nullptr;
    korva::ReportSubReport *ppSubReportContas2 = nullptr;
    korva::ReportSubReport *ppSubReportContas5 = nullptr;
    korva::ReportLabel *ppLabelUsuario = nullptr;
};

// Layout B: one group per lot sequence (one group with one receipt) in arrobas, each with its
// totals, deductions, foetus weighings and the summaries per carcass finish and animal age.
class TR_AcertoLayoutB : public korva::Report
{
public:
    struct Dados
    {
        korva::DataSet *relatorio;
        korva::DataSet *pesagemFeto;
        korva::DataSet *resumoQualidade;
        korva::DataSet *resumoIdade;
    };
    explicit TR_AcertoLayoutB(const Dados &dados);

    korva::ReportBand *ppTitleBand = nullptr;
    korva::ReportBand *ppGroupHeaderBand = nullptr;
    korva::ReportBand *ppDetailBand = nullptr;
    korva::ReportBand *ppGroupFooterBand = nullptr;
    korva::ReportBand *ppSummaryBand = nullptr;
    korva::ReportImage *ppImageLogo = nullptr;
    korva::ReportLabel *ppLabelIdade = nullptr;
    korva::ReportDBText *ppDBTextIdade = nullptr;
    korva::ReportLabel *ppLabelFundepec = nullptr;
    korva::ReportSubReport *ppSubReportResumoQualidade = nullptr;
    korva::ReportBand *ppSummaryBandResumoQualidade = nullptr;
    korva::ReportLabel *ppLabelUsuario = nullptr;
};
