#pragma once

#include "platform/report/report.h"

// The page frame of the module's reports: a title and the company logo on top of each page, a
// footer with the suite's name, the issue date-time and the page number. The logo of the
// current company is loaded once per instance, when the report first prints. Sizes in the
// design are screen pixels at 96 dpi (the measure of the grids the listings copy).
class TF_Relatorio_Default5 : public korva::Report
{
public:
    TF_Relatorio_Default5();

    korva::ReportBand *QRBand2 = nullptr; // page header
    korva::ReportBand *QRBand4 = nullptr; // page footer
    korva::ReportLabel *QRLabel4 = nullptr;
    korva::ReportLabel *QRLabel5 = nullptr;
    korva::ReportSystemData *QRSysData1 = nullptr;
    korva::ReportLabel *QRLabel6 = nullptr;
    korva::ReportSystemData *QRSysData2 = nullptr;
    korva::ReportLabel *QRLabel1 = nullptr; // the title; callers replace its caption
    korva::ReportImage *QRImage1 = nullptr;
    korva::ReportShape *QRShape2 = nullptr;
    korva::ReportShape *ShapeRodape = nullptr;

    // Loads the company logo once (the image's tag marks it loaded); a missing or unreadable
    // logo leaves the image empty.
    void CarregaLogotipo();

protected:
    virtual void QuickRepBeforePrint();
    virtual void QRBand2BeforePrint();
};

// Millimetres of a length in screen pixels at 96 dpi.
double px(double pixels);
