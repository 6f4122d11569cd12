#pragma once

#include "platform/report/report.h"

// The older page frame: as TF_Relatorio_Default5, not printed when empty, the title in Tahoma,
// the footer's line on top of the footer and no second footer line.
class TF_Relatorio_Default : public korva::Report
{
public:
    TF_Relatorio_Default();

    korva::ReportBand *QRBand2 = nullptr; // page header
    korva::ReportBand *QRBand4 = nullptr; // page footer
    korva::ReportImage *QRImage1 = nullptr;
    korva::ReportLabel *QRLabel1 = nullptr;
    korva::ReportShape *QRShape1 = nullptr;
    korva::ReportShape *QRShape2 = nullptr;
    korva::ReportLabel *QRLabel4 = nullptr;
    korva::ReportLabel *QRLabel5 = nullptr;
    korva::ReportSystemData *QRSysData1 = nullptr;
    korva::ReportLabel *QRLabel6 = nullptr;
    korva::ReportSystemData *QRSysData2 = nullptr;

    void CarregaLogotipo();

protected:
    virtual void F_Relatorio_DefaultBeforePrint();
};
