/*
 * Builds a printed listing from a data grid. The constructor lays out an empty header band and an
 * empty detail band; CriaRelatorio then describes each visible grid column as a ColunaListagem and
 * has AdicionaColunaListagem, shared with the newer listing, add its label and data text. Each
 * column is placed after those already in the header band, so the grid's column order is the print
 * order.
 */
#include "U_Listagem.h"

#include "U_Listagem5.h"

#include "platform/db/field.h"
#include "platform/ui/data/db_grid.h"

TF_Listagem *F_Listagem = nullptr;

TF_Listagem::TF_Listagem()
{
    name = QStringLiteral("F_Listagem");
    QRShape1->enabled = false;
    QRShape2->enabled = false;
    ColumnHeaderBand1 =
        addBand(korva::BandKind::ColumnHeader, px(18), QStringLiteral("ColumnHeaderBand1"));
    DetailBand1 = addBand(korva::BandKind::Detail, px(14), QStringLiteral("DetailBand1"));
}

void TF_Listagem::CriaRelatorio(korva::DBGrid *grade)
{
    if (!grade || !grade->dataSet())
        return; // an empty listing
    dataSet = grade->dataSet();
    for (int i = 0; i < grade->columnCount(); ++i) {
        const korva::DBGridColumn c = grade->column(i);
        if (!c.visible)
            continue;
        const korva::Field *campo = grade->columnField(i);
        ColunaListagem coluna;
        coluna.campo = c.fieldName;
        coluna.titulo = !c.title.isEmpty() ? c.title : campo ? campo->displayLabel() : c.fieldName;
        coluna.largura = c.width > 0 ? c.width : grade->columnWidth(i);
        // Titles of the data grid are left-justified; values keep their column's alignment.
        coluna.alinhamentoTitulo = Qt::AlignLeft;
        // The grid column's own horizontal alignment wins, then the field's; when neither sets
        // one, the value goes left.
        Qt::Alignment dados = c.alignment & Qt::AlignHorizontal_Mask;
        if (!dados && campo)
            dados = campo->alignment() & Qt::AlignHorizontal_Mask;
        coluna.alinhamentoDados = dados ? dados : Qt::AlignLeft;
        AdicionaColunaListagem(*this, *ColumnHeaderBand1, *DetailBand1, dataSet, coluna,
                               {QRLabel5, QRSysData1, QRLabel6, QRSysData2},
                               korva::ReportFont{QStringLiteral("Arial"), 12});
    }
}
