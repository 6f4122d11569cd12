/*
 * Places report elements on a band and sets their position, size, font and alignment in one call.
 * The element builders take screen pixels, convert them through px, and return the new element so
 * the caller can adjust it further. The data-bound ones also store the data set they read from. A
 * nested report is configured separately through its sub-report, and the footer caption is one
 * shared string.
 */
#pragma once

// Small builders the graphical reports share (the slaughter slips of src/weighing and
// src/purchase/lotes, the settlement statement of src/payables/acerto): captions, fields, lines,
// sums and system data placed in screen pixels (96 dpi) on a band, the measure they are drawn in.

#include "U_Relatorio_Default5.h"

#include "platform/report/report.h"

namespace relatorio_grafico {

// The height follows the font: the default size 10 gives a box of 14 pixels, and size 16 gives 20.
// Text is bold unless the caller says otherwise, the reverse of campo.
inline korva::ReportLabel *rotulo(korva::ReportBand &band, const QString &nome,
                                  const QString &texto, double x, double y, double largura,
                                  bool negrito = true, Qt::Alignment alinhamento = Qt::AlignLeft,
                                  int tamanho = 10)
{
    auto *l = band.add<korva::ReportLabel>(nome, texto);
    l->left = px(x);
    l->top = px(y);
    l->width = px(largura);
    l->height = px(tamanho + 4);
    l->font.bold = negrito;
    l->font.pixelSize = tamanho;
    l->alignment = alinhamento;
    return l;
}

// nome is used twice, as the field and as the end of the element's name: PESO gives an element
// called ppDBText_PESO. Two elements for the same field therefore get the same name.
inline korva::ReportDBText *campo(korva::ReportBand &band, korva::DataSet *dados,
                                  const QString &nome, double x, double y, double largura,
                                  const QString &formato = {},
                                  Qt::Alignment alinhamento = Qt::AlignLeft, bool negrito = false,
                                  int tamanho = 10)
{
    auto *t = band.add<korva::ReportDBText>(QStringLiteral("ppDBText_") + nome, nome);
    t->dataSet = dados;
    t->left = px(x);
    t->top = px(y);
    t->width = px(largura);
    t->height = px(tamanho + 4);
    t->font.pixelSize = tamanho;
    t->font.bold = negrito;
    t->displayFormat = formato;
    t->alignment = alinhamento;
    return t;
}

// The line is a shape one pixel high; x comes last because it defaults to the left edge.
inline korva::ReportShape *linha(korva::ReportBand &band, const QString &nome, double y,
                                 double largura, double x = 0)
{
    auto *s = band.add<korva::ReportShape>(nome);
    s->left = px(x);
    s->top = px(y);
    s->width = px(largura);
    s->height = px(1);
    return s;
}

// The parameter campo hides the function of that name here. Font and height are fixed at 10 and 14
// pixels, matching a default label or field on the same row.
inline korva::ReportCalc *soma(korva::ReportBand &band, korva::DataSet *dados,
                               const QString &nome, const QString &campo, double x, double y,
                               double largura, const QString &formato,
                               korva::ReportBand *zeraEm = nullptr)
{
    auto *c = band.add<korva::ReportCalc>(nome, korva::ReportCalc::Calc::Sum, campo);
    c->dataSet = dados;
    c->displayFormat = formato;
    c->alignment = Qt::AlignRight;
    c->left = px(x);
    c->top = px(y);
    c->width = px(largura);
    c->height = px(14);
    c->font.pixelSize = 10;
    c->font.bold = true;
    // Stays null when the caller names no band to reset the sum on.
    c->resetBand = zeraEm;
    return c;
}

inline korva::ReportSystemData *sistema(korva::ReportBand &band, const QString &nome,
                                        korva::ReportSystemData::Data dado, double x, double y,
                                        double largura, const QString &formato = {},
                                        Qt::Alignment alinhamento = Qt::AlignLeft)
{
    auto *s = band.add<korva::ReportSystemData>(nome, dado);
    s->displayFormat = formato;
    s->alignment = alinhamento;
    s->left = px(x);
    s->top = px(y);
    s->width = px(largura);
    s->height = px(14);
    s->font.pixelSize = 10;
    return s;
}

// A report of a sub-report, over its own data set.
inline korva::Report &subRelatorio(korva::ReportSubReport *sub, const QString &nome,
                            korva::DataSet *dados, bool imprimeVazio)
{
    // sub and its report must both exist, as neither is tested; the returned reference is to that
    // same report.
    korva::Report &r = *sub->report;
    r.name = nome;
    r.dataSet = dados;
    r.printIfEmpty = imprimeVazio;
    return r;
}

// Only reserves a 120 by 60 pixel area; the picture itself is not set here. The name is fixed, so
// a second call repeats it.
inline korva::ReportImage *logotipo(korva::ReportBand &band, double x, double y)
{
    auto *img = band.add<korva::ReportImage>(QStringLiteral("ppImage1"));
    img->left = px(x);
    img->top = px(y);
    img->width = px(120);
    img->height = px(60);
    return img;
}

// The fixed caption line of the slips' page footers.
inline const QString &LinhaRodape()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QString texto = QStringLiteral("KORVA - Romaneio de Abate");
    return texto;
}

} // namespace relatorio_grafico
