/*
 * Builds a page frame for reports: a header with logo, title and line, and a footer with a line,
 * fixed text, print time and page number. Places are written in pixels and turned into millimetres
 * by px. The logo is loaded during printing by whichever hook runs first, and the image's tag
 * keeps it from being loaded again.
 */
#include "U_Relatorio_Default5.h"

#include "funcoes_globais.h"

#include "platform/report/report_layout.h"

double px(double pixels)
{
    return korva::pixelsToMM(pixels);
}

TF_Relatorio_Default5::TF_Relatorio_Default5()
{
    name = QStringLiteral("TF_Relatorio_Default5");
    // The frame is printed even when there are no rows.
    printIfEmpty = true;
    firstPageHeader = true;
    lastPageFooter = true;
    beforePrint = [this](korva::Report &) { QuickRepBeforePrint(); };
    // The band width is turned into pixels so it can be combined with the pixel positions below,
    // and goes back through px when used.
    const double largura = korva::mmToPixels(bandWidth());

    QRBand2 = addBand(korva::BandKind::PageHeader, px(56), QStringLiteral("QRBand2"));
    QRBand2->beforePrint = [this](korva::ReportBand &) { QRBand2BeforePrint(); };
    QRImage1 = QRBand2->add<korva::ReportImage>(QStringLiteral("QRImage1"));
    QRImage1->left = 0;
    // The logo ends at 4 + 47 = 51, just above the line at 52, which itself ends at 56, the height
    // of the band.
    QRImage1->top = px(4);
    QRImage1->width = px(145);
    QRImage1->height = px(47);
    QRLabel1 = QRBand2->add<korva::ReportLabel>(QStringLiteral("QRLabel1"),
                                                QStringLiteral("Título do Relatório"));
    QRLabel1->font.pixelSize = 19;
    QRLabel1->alignment = Qt::AlignRight;
    QRLabel1->left = px(160);
    QRLabel1->top = px(14);
    // The title takes what the logo leaves: with largura 718 it is 558 wide and ends at the band's
    // right edge.
    QRLabel1->width = px(largura - 160);
    QRLabel1->height = px(24);
    QRShape2 = QRBand2->add<korva::ReportShape>(QStringLiteral("QRShape2"));
    QRShape2->top = px(52);
    QRShape2->width = px(largura);
    QRShape2->height = px(4);

    QRBand4 = addBand(korva::BandKind::PageFooter, px(33), QStringLiteral("QRBand4"));
    ShapeRodape = QRBand4->add<korva::ReportShape>(QStringLiteral("ShapeRodape"));
    ShapeRodape->width = px(largura);
    ShapeRodape->height = px(4);
    // Adds a footer label on the common text row, from 10 to 27 within the band's 33 pixels.
    auto texto = [this](const char *nome, const QString &legenda, double esquerda,
                        double larguraPx) {
        auto *l = QRBand4->add<korva::ReportLabel>(QString::fromLatin1(nome), legenda);
        l->left = px(esquerda);
        l->top = px(10);
        l->width = px(larguraPx);
        l->height = px(17);
        return l;
    };
    QRLabel4 = texto("QRLabel4", QStringLiteral(" KORVA - Sistemas Corporativos"), 0, 260);
    QRLabel5 = texto("QRLabel5", QStringLiteral("Emissão:"), 420, 60);
    QRSysData1 = QRBand4->add<korva::ReportSystemData>(QStringLiteral("QRSysData1"),
                                                       korva::ReportSystemData::Data::DateTime);
    // Footer places are fixed and do not follow largura. The caption ends at 420 + 60 = 480, the
    // time runs from 482 to 602, and the next caption starts at 610.
    QRSysData1->left = px(482);
    QRSysData1->top = px(10);
    QRSysData1->width = px(120);
    QRSysData1->height = px(17);
    QRLabel6 = texto("QRLabel6", QStringLiteral("Página:"), 610, 52);
    QRSysData2 = QRBand4->add<korva::ReportSystemData>(QStringLiteral("QRSysData2"),
                                                       korva::ReportSystemData::Data::PageNumber);
    QRSysData2->alignment = Qt::AlignRight;
    QRSysData2->left = px(664);
    QRSysData2->top = px(10);
    QRSysData2->width = px(48);
    QRSysData2->height = px(17);
}

void TF_Relatorio_Default5::QuickRepBeforePrint()
{
    CarregaLogotipo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint()
{
    CarregaLogotipo();
}

void TF_Relatorio_Default5::CarregaLogotipo()
{
    // A disabled image is left unmarked, so it can still load if enabled later. A tag other than 0
    // set beforehand keeps a picture assigned by other code.
    if (!QRImage1->enabled || QRImage1->tag != 0)
        return;
    // Marked before loading, so a failed load is not tried again for each page header.
    QRImage1->tag = 1; // later pages and prints of this instance keep the picture
    try {
        QRImage1->picture = LogotipoEmpresa();
    } catch (...) {
        // The report prints without a logo.
    }
}
