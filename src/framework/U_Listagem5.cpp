/*
 * Turns the columns of a register's grid into a printed listing, with one header label and one
 * data text per column. Each CriaRelatorio overload takes the data set from its grid or view,
 * describes the columns as ColunaListagem values and hands them to AdicionaColunaListagem, which
 * places each one after the columns already in the header band. The header band is thus the only
 * record of how far the line is filled, and columns have to be added in print order. The page
 * orientation and the four footer items are shared state that one wide column can change for the
 * whole report.
 */
#include "U_Listagem5.h"

#include "platform/db/data_set.h"
#include "platform/db/field.h"
#include "platform/report/report_layout.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/data/grid_view.h"

TF_Listagem5 *F_Listagem5 = nullptr;

namespace {

// What turning an A4 page gains, in the grid's screen pixels.
constexpr double kDeslocamentoRodape = 328;

// Blank between a column and the one before it, in the grid's screen pixels: a right-aligned
// column (a code, a value) and a left-aligned one after it would otherwise print as one word.
constexpr double kEspacoEntreColunas = 6;

// Numbers go right; strings and dates go right only when textosADireita is set; other types, and a
// column without a field, go left.
Qt::Alignment alinhamentoPorTipo(const korva::Field *campo, bool textosADireita)
{
    if (!campo)
        return Qt::AlignLeft;
    switch (campo->dataType()) {
    case korva::DataType::Integer:
    case korva::DataType::Float:
        return Qt::AlignRight;
    case korva::DataType::String:
    case korva::DataType::DateTime:
        return textosADireita ? Qt::AlignRight : Qt::AlignLeft;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

bool AdicionaColunaListagem(korva::Report &relatorio, korva::ReportBand &cabecalho,
                            korva::ReportBand &detalhe, korva::DataSet *dados,
                            const ColunaListagem &coluna,
                            const std::array<korva::ReportComponent *, 4> &rodape,
                            const korva::ReportFont &fonteDados)
{
    // The first column starts at 0 and each later one 6 pixels after the header's right edge:
    // widths of 50 and 30 pixels give lefts of 0 and 56, and a right edge of 86.
    const double esquerda = cabecalho.components.empty()
                                ? 0
                                : cabecalho.contentRight() + px(kEspacoEntreColunas);
    const double largura = px(coluna.largura);

    auto *rotulo = cabecalho.add<korva::ReportLabel>(QStringLiteral("QRLabel_") + coluna.campo,
                                                     coluna.titulo);
    rotulo->autoSize = false;
    rotulo->left = esquerda;
    rotulo->top = px(2);
    rotulo->width = largura;
    rotulo->height = cabecalho.height - px(2);
    rotulo->font.bold = true;
    rotulo->transparent = true;
    rotulo->alignment = coluna.alinhamentoTitulo;

    auto *texto = detalhe.add<korva::ReportDBText>(QStringLiteral("QRDBText_") + coluna.campo,
                                                   coluna.campo);
    texto->autoSize = false;
    texto->dataSet = dados;
    // The text copies the label's left and width, so a value prints under its title.
    texto->left = rotulo->left;
    texto->width = rotulo->width;
    texto->top = px(1);
    texto->height = detalhe.height - px(1);
    texto->font = fonteDados;
    texto->alignment = coluna.alinhamentoDados;

    // Compared in the grid's pixels, as the rule is stated.
    const double direita = korva::mmToPixels(texto->right());
    // The 1e-6 absorbs rounding in the unit conversions, so a column that ends exactly at the
    // band's edge still fits. The Portrait test lets the turn, and with it the footer's shift,
    // happen once: a later wide column finds the page already in Landscape.
    if (direita > korva::mmToPixels(relatorio.bandWidth()) + 1e-6
        && relatorio.orientation == QPageLayout::Portrait) {
        relatorio.orientation = QPageLayout::Landscape;
        for (korva::ReportComponent *item : rodape)
            item->left += px(kDeslocamentoRodape);
    }
    // The band width is asked again because the turn may just have changed it. Label and text are
    // removed together; a label left behind would push the next column past an empty gap, since
    // its left comes from the header's content.
    if (direita > korva::mmToPixels(relatorio.bandWidth()) + 1e-6) {
        cabecalho.remove(rotulo);
        detalhe.remove(texto);
        return false;
    }
    return true;
}

TF_Listagem5::TF_Listagem5()
{
    name = QStringLiteral("F_Listagem5");
    QRBand2->height = px(66);
    QRImage1->height = px(61);
    QRImage1->top = px(2);
    QRLabel1->top = px(30);
    QRShape2->enabled = false;
    ShapeRodape->enabled = false;
    ColumnHeaderBand1 =
        addBand(korva::BandKind::ColumnHeader, px(20), QStringLiteral("ColumnHeaderBand1"));
    ColumnHeaderBand1->background = QColor(192, 192, 192); // silver
    DetailBand1 = addBand(korva::BandKind::Detail, px(17), QStringLiteral("DetailBand1"));
}

void TF_Listagem5::CriaRelatorio(korva::DBGrid *grade)
{
    if (!grade || !grade->dataSet())
        return; // an empty listing
    dataSet = grade->dataSet();
    for (int i = 0; i < grade->columnCount(); ++i) {
        const korva::DBGridColumn c = grade->column(i);
        const korva::Field *campo = grade->columnField(i);
        ColunaListagem coluna;
        coluna.campo = c.fieldName;
        coluna.titulo = !c.title.isEmpty() ? c.title : campo ? campo->displayLabel() : c.fieldName;
        // A grid column without a width of its own takes the width the grid reports for it.
        coluna.largura = c.width > 0 ? c.width : grade->columnWidth(i);
        coluna.alinhamentoTitulo = coluna.alinhamentoDados = alinhamentoPorTipo(campo, false);
        AdicionaColunaListagem(*this, *ColumnHeaderBand1, *DetailBand1, dataSet, coluna,
                               {QRLabel5, QRSysData1, QRLabel6, QRSysData2}, korva::ReportFont{});
    }
}

void TF_Listagem5::CriaRelatorio(korva::GridView *view)
{
    if (!view || !view->dataSet())
        return;
    dataSet = view->dataSet();
    for (int i = 0; i < view->columnCount(); ++i) {
        const korva::GridViewColumn &c = view->column(i);
        ColunaListagem coluna;
        coluna.campo = c.fieldName;
        coluna.titulo = view->columnCaption(i);
        coluna.largura = c.width;
        coluna.alinhamentoTitulo = coluna.alinhamentoDados =
            alinhamentoPorTipo(view->columnField(i), true);
        AdicionaColunaListagem(*this, *ColumnHeaderBand1, *DetailBand1, dataSet, coluna,
                               {QRLabel5, QRSysData1, QRLabel6, QRSysData2}, korva::ReportFont{});
    }
}

void TF_Listagem5::CriaRelatorio(korva::BandedGridView *view)
{
    if (!view || !view->dataSet())
        return;
    dataSet = view->dataSet();
    for (int i = 0; i < view->columnCount(); ++i) {
        if (!view->isColumnVisible(i))
            continue;
        const korva::GridViewColumn &c = view->column(i);
        ColunaListagem coluna;
        coluna.campo = c.fieldName;
        coluna.titulo = view->columnCaption(i);
        coluna.largura = c.width;
        coluna.alinhamentoTitulo = coluna.alinhamentoDados =
            alinhamentoPorTipo(view->columnField(i), true);
        AdicionaColunaListagem(*this, *ColumnHeaderBand1, *DetailBand1, dataSet, coluna,
                               {QRLabel5, QRSysData1, QRLabel6, QRSysData2}, korva::ReportFont{});
    }
}
