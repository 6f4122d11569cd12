/*
 * Lays out a payment receipt twice, the second time under a large grey mark. The constructor
 * creates three bands and lets blocoEmpresa and declaracao fill them; the first copy is spread
 * over two bands, while the second repeats both blocks inside one. A suffix keeps the copies
 * apart: it is empty for the first and "2" for the second, and it ends the names of the data texts
 * and so the fields they read. Positions are in millimetres, and captions are measured at their
 * font, which needs a running Qt GUI application.
 */
#include "C_RFaturamentoEntradaReciboRelatorio.h"

#include "platform/report/report_layout.h"

#include <QFontMetricsF>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Where the field after a caption starts: the caption's designed width, or more when the
// caption's text is wider at its font, so the two never overlap.
double fimDoTexto(const korva::ReportLabel &rotulo)
{
    // With left 42 and width 22, a caption measuring 18 mm gives 42 + max(22, 19.5) = 64, and one
    // measuring 25 mm gives 42 + 26.5 = 68.5. The 1.5 is the gap kept after the text.
    const double medida = korva::pixelsToMM(
        QFontMetricsF(korva::reportFont(rotulo.font)).horizontalAdvance(rotulo.caption));
    return rotulo.left + std::max(rotulo.width, medida + 1.5);
}

// Bold is set here so that a caller measuring the label right afterwards gets the width of the
// bold text. A font changed later must be changed before fimDoTexto is called.
korva::ReportLabel *rotulo(korva::ReportBand &banda, const QString &nome, const QString &texto,
                           double esquerda, double topo, double largura, bool negrito = false)
{
    auto *l = banda.add<korva::ReportLabel>(nome, texto);
    l->left = esquerda;
    l->top = topo;
    l->width = largura;
    l->height = 5;
    l->font.bold = negrito;
    return l;
}

// One name serves as component name and as field name, so the data set must supply the suffixed
// fields too: the second copy's amount reads VALOR2, not VALOR.
korva::ReportDBText *campo(korva::ReportBand &banda, const QString &nome, double esquerda,
                           double topo, double largura)
{
    auto *t = banda.add<korva::ReportDBText>(nome, nome);
    t->left = esquerda;
    t->top = topo;
    t->width = largura;
    t->height = 5;
    return t;
}

} // namespace

TCF_RFaturamentoEntradaReciboRelatorio::TCF_RFaturamentoEntradaReciboRelatorio()
{
    name = QStringLiteral("TCF_RFaturamentoEntradaReciboRelatorio");
    printIfEmpty = true;
    PageHeaderBand1 = addBand(korva::BandKind::PageHeader, 42, QStringLiteral("PageHeaderBand1"));
    QRImage1 = blocoEmpresa(*PageHeaderBand1, 0, {});
    TitleBand1 = addBand(korva::BandKind::Title, 90, QStringLiteral("TitleBand1"));
    QRLabelLocalData = declaracao(*TitleBand1, 0, {}, QStringLiteral("1ª Via"));
    // The height is the sum of the two bands of the first copy, 42 + 90, so both copies have the
    // same geometry. Changing one of the three heights means changing the others and the offset 42
    // passed to declaracao below.
    DetailBand1 = addBand(korva::BandKind::Detail, 132, QStringLiteral("DetailBand1"));
    QRImage2 = blocoEmpresa(*DetailBand1, 0, QStringLiteral("2"));
    QRLabelLocalData2 = declaracao(*DetailBand1, 42, QStringLiteral("2"), QStringLiteral("2ª Via"));
    auto *copia = DetailBand1->add<korva::ReportLabel>(QStringLiteral("QRLabelCopia"),
                                                       QStringLiteral("Cópia"));
    copia->font.pixelSize = 96;
    copia->color = QColor(200, 200, 200);
    copia->alignment = Qt::AlignHCenter;
    copia->left = 40;
    copia->top = 50;
    copia->width = 110;
    copia->height = 30;
}

korva::ReportImage *TCF_RFaturamentoEntradaReciboRelatorio::blocoEmpresa(korva::ReportBand &banda,
                                                                         double topo,
                                                                         const QString &sufixo)
{
    // The image names do not follow the suffix rule of the other components: the first copy's logo
    // ends in "1", where its labels and data texts have no ending.
    auto *logo = banda.add<korva::ReportImage>(QStringLiteral("QRImage") + (sufixo.isEmpty()
                                                                                ? QStringLiteral("1")
                                                                                : QStringLiteral("2")));
    logo->top = topo + 2;
    logo->width = 38;
    logo->height = 12;
    const struct
    {
        const char *texto;
        const char *campo;
    } linhas[] = {{"Empresa:", "EMPRESA"},
                  {"Filial:", "FILIAL"},
                  {"Inscr. Est.", "INSCRICAO_ESTADUAL"},
                  {"CNPJ", "CNPJ"},
                  {"Fone/Fax", "FONE_FAX"}};
    double y = topo + 2;
    for (const auto &l : linhas) {
        // The data column starts at 64, which is 42 + 22, unless a caption needs more room. The
        // width 148 - inicio then keeps the right edge at 148, clear of the title column at 150,
        // wherever the text starts.
        const double inicio = std::max(
            64.0, fimDoTexto(*rotulo(banda,
                                     QStringLiteral("QRLabel_%1%2").arg(QLatin1String(l.campo), sufixo),
                                     QString::fromUtf8(l.texto), 42, y, 22)));
        // A branch's whole address fits beside the receipt's title at this size.
        campo(banda, QLatin1String(l.campo) + sufixo, inicio, y, 148 - inicio)->font.pixelSize = 11;
        y += 5;
    }
    auto *titulo = rotulo(banda, QStringLiteral("QRLabelRecibo") + sufixo,
                          QStringLiteral("Recibo"), 150, topo + 2, 40, true);
    titulo->font.pixelSize = 24;
    titulo->height = 9;
    rotulo(banda, QStringLiteral("QRLabelValorRecebido") + sufixo,
           QStringLiteral("Valor Recebido"), 150, topo + 14, 40);
    rotulo(banda, QStringLiteral("QRLabelRS") + sufixo, QStringLiteral("R$"), 150, topo + 20, 8);
    // The field ends at 158 + 32 = 190, the right edge that the declaration lines also use.
    auto *valor = campo(banda, QStringLiteral("VALOR") + sufixo, 158, topo + 20, 32);
    valor->alignment = Qt::AlignRight;
    return logo;
}

korva::ReportLabel *TCF_RFaturamentoEntradaReciboRelatorio::declaracao(korva::ReportBand &banda,
                                                                       double topo,
                                                                       const QString &sufixo,
                                                                       const QString &via)
{
    // y is the running top of the next row. From topo 0 the four sentences stand at 2, 9, 16 and
    // 23, the registration row at 30, the closing sentence at 39, place and date at 48, the
    // signature line at 60 and the personal data from 68 to 88, within the 90 of the band. A new
    // row must fit in what is left.
    double y = topo + 2;
    auto linha = [&](const QString &texto, const QString &nomeCampo, double larguraTexto) {
        korva::ReportLabel *l = rotulo(banda, QStringLiteral("QRLabel_") + nomeCampo + sufixo,
                                       texto, 0, y, larguraTexto);
        const double inicio = fimDoTexto(*l);
        // The label is widened to the measured end of its text, so a long caption is not confined
        // to the designed width, and the field takes the rest of the 190.
        l->width = inicio - l->left;
        if (!nomeCampo.isEmpty())
            campo(banda, nomeCampo + sufixo, inicio, y, 190 - inicio);
        y += 7;
    };
    linha(QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da firma"),
          QStringLiteral("FIRMA"), 110);
    linha(QStringLiteral("a importância líquida de R$"), QStringLiteral("VALOR_LIQUIDO"), 48);
    linha(QStringLiteral("referente ao pagamento de:"), QStringLiteral("DESCRICAO"), 46);
    linha(QStringLiteral("relativo ao negócio de compra de gado de"), QStringLiteral("VENDEDOR"),
          70);
    // This row is chained from left to right: the state caption starts 66 after the start of the
    // 60 wide registration field, so a wider first caption pushes everything after it.
    const double ie = fimDoTexto(*rotulo(banda, QStringLiteral("QRLabelIE") + sufixo,
                                         QStringLiteral("I.E. Nº"), 0, y, 14));
    campo(banda, QStringLiteral("INSCRICAO_VENDEDOR") + sufixo, ie, y, 60);
    const double uf = fimDoTexto(*rotulo(banda, QStringLiteral("QRLabelUF") + sufixo,
                                         QStringLiteral("UF"), ie + 66, y, 8));
    campo(banda, QStringLiteral("UF") + sufixo, uf, y, 12);
    y += 9;
    auto *fecho = rotulo(banda, QStringLiteral("QRLabelFecho") + sufixo,
                         QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, "
                                        "geral e irrevogável quitação, nada mais tendo a "
                                        "receber."),
                         0, y, 190, true);
    fecho->font.pixelSize = 11; // the whole sentence within the 190 mm of the line
    y += 9;
    // Created without text; the pointer is returned so that the constructor can keep it in a
    // member for the place and date to be filled in.
    auto *localData = rotulo(banda, QStringLiteral("QRLabelLocalData") + sufixo, QString(), 90, y,
                             100);
    localData->alignment = Qt::AlignRight;
    y += 12;
    auto *assinatura = banda.add<korva::ReportShape>(QStringLiteral("QRShapeAssinatura") + sufixo);
    assinatura->left = 60;
    assinatura->top = y;
    assinatura->width = 100;
    assinatura->height = 2;
    rotulo(banda, QStringLiteral("QRLabelAssinatura") + sufixo, QStringLiteral("Assinatura"), 100,
           y + 2, 30);
    y += 8;
    const char *dados[][2] = {{"Nome:", "NOME"}, {"Endereço:", "ENDERECO"},
                              {"Cidade:", "CIDADE"}, {"CPF/CNPJ:", "CPF_CNPJ"}};
    // The data columns start after the widest caption; the address and city take the width
    // left of the copy's mark.
    double inicio = 0;
    // Two passes are needed because the common start of the data column is known only after the
    // widest caption has been measured. The first pass places the captions, the second the fields.
    std::vector<korva::ReportLabel *> rotulos;
    for (const auto &d : dados) {
        rotulos.push_back(rotulo(banda,
                                 QStringLiteral("QRLabel_%1%2").arg(QLatin1String(d[1]), sufixo),
                                 QString::fromUtf8(d[0]), 0, y, 20));
        inicio = std::max(inicio, fimDoTexto(*rotulos.back()));
        y += 5;
    }
    // Goes back up the four rows, 20 in all, so that the fields stand beside their captions.
    y -= 5 * double(std::size(dados));
    for (size_t i = 0; i < std::size(dados); ++i) {
        // The captions start at 0, so the column's start can be used directly as their width.
        rotulos[i]->width = inicio;
        campo(banda, QLatin1String(dados[i][1]) + sufixo, inicio, y, 168 - inicio);
        y += 5;
    }
    // The second pass left y one row below the last one; y - 5 puts the copy's label on the tax
    // number row, at 170, just right of the fields that end at 168.
    rotulo(banda, QStringLiteral("QRLabelVia") + sufixo, via, 170, y - 5, 20, true);
    return localData;
}
