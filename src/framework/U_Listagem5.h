#pragma once

#include "U_Relatorio_Default5.h"

#include <array>

namespace korva {
class BandedGridView;
class DataSet;
class DBGrid;
class GridView;
} // namespace korva

// A listing of what a register's grid shows: one column per grid column, header labels over
// data texts, built at run time, each column 6 pixels apart from the one before. A page too narrow for the columns turns to landscape once
// (the footer's date and page items move right by the width gained, 328 pixels); a column
// that still does not fit is left out, and later narrower ones may still fit.
class TF_Listagem5 : public TF_Relatorio_Default5
{
public:
    TF_Listagem5();

    korva::ReportBand *ColumnHeaderBand1 = nullptr;
    korva::ReportBand *DetailBand1 = nullptr;

    // Every column of the data grid, visible or not; alignment by the field's type (numbers
    // to the right).
    void CriaRelatorio(korva::DBGrid *grade);
    // Every column of the table view, visible or not; numbers, texts and dates to the right.
    void CriaRelatorio(korva::GridView *view);
    // The visible columns of the banded view; alignment as the table view.
    void CriaRelatorio(korva::BandedGridView *view);
};

extern TF_Listagem5 *F_Listagem5;

// A column of a listing as it is added.
struct ColunaListagem
{
    QString titulo;
    QString campo;
    int largura = 0; // screen pixels
    Qt::Alignment alinhamentoTitulo = Qt::AlignLeft;
    Qt::Alignment alinhamentoDados = Qt::AlignLeft;
};

// Adds the column's header label (after the last one, 6 pixels apart) and data text; turns the page to
// landscape the first time a column passes the band (moving the four footer items right by
// 328 pixels) and drops the column when it still does not fit. Returns whether it was kept.
bool AdicionaColunaListagem(korva::Report &relatorio, korva::ReportBand &cabecalho,
                            korva::ReportBand &detalhe, korva::DataSet *dados,
                            const ColunaListagem &coluna,
                            const std::array<korva::ReportComponent *, 4> &rodape,
                            const korva::ReportFont &fonteDados);
