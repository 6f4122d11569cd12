#pragma once

#include "platform/report/report.h"

// The layout of a payment receipt in two copies, without behaviour of its own: the receipts of
// the payables windows inherit it, set the data set, and fill the place-holder labels. Its data
// texts read fields named like themselves.
class TCF_RFaturamentoEntradaReciboRelatorio : public korva::Report
{
public:
    TCF_RFaturamentoEntradaReciboRelatorio();

    korva::ReportBand *PageHeaderBand1 = nullptr; // first copy: company block, title, amount
    korva::ReportBand *TitleBand1 = nullptr;      // first copy: declaration and signature
    korva::ReportBand *DetailBand1 = nullptr;     // second copy, under "Cópia"
    korva::ReportImage *QRImage1 = nullptr;
    korva::ReportImage *QRImage2 = nullptr;
    korva::ReportLabel *QRLabelLocalData = nullptr;  // place and date of the first copy
    korva::ReportLabel *QRLabelLocalData2 = nullptr; // and of the second

private:
    // The company block, the title and the amount at `topo` of the band; the data texts' names
    // end with `sufixo`.
    korva::ReportImage *blocoEmpresa(korva::ReportBand &banda, double topo, const QString &sufixo);
    // The declaration, the signature block and the copy's label from `topo`.
    korva::ReportLabel *declaracao(korva::ReportBand &banda, double topo, const QString &sufixo,
                                   const QString &via);
};
