#pragma once

#include "C_Print_Form5.h"

#include "platform/db/query.h"
#include "platform/report/report.h"

#include <memory>

// The slaughter slip of layout N ("Romaneio Abate"): one line per slaughter record of a lot
// with its carcass, the lot's summary by species, destination, class, quality and age, the
// farm and plant weights with the yields, the negotiation per unit price (when the company
// groups its lines by unit price) and the quality occurrences that took weight off. The order
// detail window creates it for one lot, calls visualizarRomaneio and releases it.
class TF_OrdemCompraDetalheRomaneioAbate : public TF_Print_Form5
{
    Q_OBJECT

public:
    explicit TF_OrdemCompraDetalheRomaneioAbate(QObject *owner);
    ~TF_OrdemCompraDetalheRomaneioAbate() override;

    korva::Query QRelatorio;
    korva::Query Q_ResumoAbate;
    korva::Query Q_Negociacao;
    korva::Query Q_Ocorrencias;
    std::unique_ptr<korva::Report> ppReport;

    // Opens the data sets for the lot and shows the slip in a preview window owned by this
    // window, released afterwards.
    void visualizarRomaneio(double id_lote_abate);
    // Opens the data sets for the lot without showing anything.
    void abreRomaneio(double id_lote_abate);

    korva::ReportImage *ppImage1 = nullptr;
    korva::ReportLabel *ppLabelUsuario = nullptr;
    korva::ReportLabel *ppLabelNegociacao = nullptr;
    korva::ReportLabel *ppLabelValorUnitario = nullptr;
    korva::ReportBand *ppTitleBand2 = nullptr; // the negotiation's title

private:
    void criaRelatorio();
    void ppReportBeforePrint();
    void ppTitleBand2BeforePrint();
};

extern TF_OrdemCompraDetalheRomaneioAbate *F_OrdemCompraDetalheRomaneioAbate;
