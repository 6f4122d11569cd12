// The settlement statement's two layouts on A4, drawn in screen pixels like the slips.

#include "acerto_relatorio_layouts.h"

#include "relatorio_grafico.h"

#include "platform/report/report_layout.h"

using namespace relatorio_grafico;

namespace {

// The part after the semicolon formats negative values, so 1234.5 shows as 1,234.50 and -1234.5 as
// (1,234.50), the separators depending on the locale. Deductions and totals share this format, so
// a negative net amount stands out by its parentheses.
const QString FormatoDinheiro = QStringLiteral("#,0.00;(#,0.00)");
// Side margins of 8 mm leave 194 mm (733 px) for the eleven columns of the lines, each as wide
// as its longest usual text at 9 px (a quality such as "GORDURA MEDIANA" takes 91 px, a grand
// total of a million with four decimals 79 px in bold).
const QMarginsF Margens{8, 10, 8, 10};
// One decimal for head counts, with a plain minus for negatives instead of the parentheses of the
// money format. The totals use it so that they read like the "Qtde." column above them, which
// spells out the same pattern.
const QString FormatoQuantidade = QStringLiteral("#,0.0;-#,0.0");

// One column of a table, from which colunas makes both the title and the field. Positions and
// widths are pixels from the left edge of the band, and nothing checks for overlap: a column must
// end before the next one starts, for example 0 + 62 = 62 before 64.
struct Coluna
{
    // Titles contain accents and are decoded as UTF-8, so the source file has to stay UTF-8.
    const char *titulo;
    // Data set field name; it also becomes part of the title label's name, so a field may appear
    // once per table and prefix. The two "DV" columns of the bank accounts share a title but stay
    // distinct through their fields.
    const char *campo;
    double x;
    double largura;
    // Also decides the alignment: an empty string means text, aligned left, and a filled one means
    // a number, aligned right. It must not be null, because colunas reads its first character.
    const char *formato;
};

// Column titles on one band, the fields under them on another; numbers right-aligned.
void colunas(korva::ReportBand &titulos, double yTitulo, korva::ReportBand &detalhe,
             korva::DataSet *dados, std::initializer_list<Coluna> lista, const QString &prefixo)
{
    // Title and field get the same x, width, alignment and 9 px font, so moving a column in the
    // list moves both together. Only the vertical place differs: yTitulo on the title band, 0 on
    // the detail band.
    for (const Coluna &c : lista) {
        const Qt::Alignment alinha = *c.formato ? Qt::AlignRight : Qt::AlignLeft;
        // The label name is prefix, "Titulo_" and field, for example "ppColunaTitulo_PESO". The
        // prefix keeps the tables of one statement apart, since several of them have a
        // PESO_LIQUIDO column.
        rotulo(titulos, prefixo + QStringLiteral("Titulo_") + QString::fromUtf8(c.campo),
               QString::fromUtf8(c.titulo), c.x, yTitulo, c.largura, true, alinha, 9);
        campo(detalhe, dados, QString::fromUtf8(c.campo), c.x, 0, c.largura,
              QString::fromUtf8(c.formato), alinha, false, 9);
    }
}

// A caption and a value on one line of a summary.
korva::ReportDBText *valor(korva::ReportBand &band, korva::DataSet *dados, const QString &legenda,
                           const QString &campoValor, double x, double y,
                           korva::ReportLabel **rotuloCriado = nullptr)
{
    // The caption takes 150 px and the value the next 110, so a pair at x = 390 ends at 650. The
    // parameter is called campoValor because one called campo would hide the function used below.
    korva::ReportLabel *l = rotulo(band, QStringLiteral("ppLabel_") + campoValor, legenda, x, y, 150);
    // Only callers that need the caption later pass a pointer; the others leave it null and the
    // label stays reachable by name only.
    if (rotuloCriado)
        *rotuloCriado = l;
    // The value is returned so that the caller can keep it in a member; most calls here ignore the
    // result.
    return campo(band, dados, campoValor, x + 150, y, 110, FormatoDinheiro, Qt::AlignRight, true);
}

// A bank-account list: title, columns and rows.
void contas(korva::ReportSubReport *sub, const QString &nome, const QString &titulo,
            korva::DataSet *dados)
{
    // Builds a child report inside the given sub-report, with its own data set and bands. Every
    // name starts with `nome`, which lets layout A use this function twice, for
    // ppChildReportContas2 and ppChildReportContas5, without clashing names.
    korva::Report &r = subRelatorio(sub, nome, dados, false);
    korva::ReportBand *t = r.addBand(korva::BandKind::Title, px(36), nome + QStringLiteral("Title"));
    rotulo(*t, nome + QStringLiteral("Titulo"), titulo, 0, 2, 300);
    korva::ReportBand *d = r.addBand(korva::BandKind::Detail, px(14), nome + QStringLiteral("Detail"));
    // The titles sit at 20 px, under the caption at 2 px and inside the 36 px title band. The last
    // column ends at 598 + 120 = 718 px, within the 733 px of the page, which leaves 15 px to
    // spare.
    colunas(*t, 20, *d, dados,
            {{"Banco", "BANCO", 0, 170, ""},
             {"Agência", "AGENCIA", 172, 50, ""},
             {"DV", "DIGITO_AGENCIA", 224, 22, ""},
             {"Conta", "CONTA", 248, 80, ""},
             {"DV", "DIGITO_CONTA", 330, 22, ""},
             {"Tipo", "TIPO_CONTA", 354, 60, ""},
             {"Favorecido", "FAVORECIDO", 416, 180, ""},
             {"CNPJ/CPF", "CNPJ_CPF_FAVORECIDO", 598, 120, ""}},
            nome);
}

// The foetus weighings of a lot.
void pesagemFeto(korva::ReportSubReport *sub, korva::DataSet *dados)
{
    // Both layouts call this with the same fixed names, which works because each one builds its
    // own report. A second call within one layout would repeat the names.
    korva::Report &r = subRelatorio(sub, QStringLiteral("ppChildReportPesagemFeto"), dados, false);
    korva::ReportBand *t =
        r.addBand(korva::BandKind::Title, px(36), QStringLiteral("ppTitleBandPesagemFeto"));
    rotulo(*t, QStringLiteral("ppLabelPesagemFeto"), QStringLiteral("Pesagem Feto"), 0, 2, 200);
    korva::ReportBand *d =
        r.addBand(korva::BandKind::Detail, px(14), QStringLiteral("ppDetailBandPesagemFeto"));
    // The weights have three decimals here, while the lines of the statement show two.
    colunas(*t, 20, *d, dados,
            {{"Sequência Carcaça", "SEQUENCIA_ABATE", 0, 110, ""},
             {"Peso Líquido", "PESO", 120, 90, "#,0.000"},
             {"Tara", "TARA", 220, 80, "#,0.000"},
             {"Peso Bruto", "PESO_BRUTO", 310, 90, "#,0.000"}},
            QStringLiteral("ppPesagemFeto"));
    korva::ReportBand *s =
        r.addBand(korva::BandKind::Summary, px(18), QStringLiteral("ppSummaryBandPesagemFeto"));
    linha(*s, QStringLiteral("ppLinePesagemFeto"), 1, 400);
    // The totals repeat the x and width of their columns (120/90 and 310/90) so that the
    // right-aligned figures line up; a column moved in the list above must be moved here too. The
    // tare gets no total.
    soma(*s, dados, QStringLiteral("ppCalcPesoFeto"), QStringLiteral("PESO"), 120, 3, 90,
         QStringLiteral("#,0.000"));
    soma(*s, dados, QStringLiteral("ppCalcPesoBrutoFeto"), QStringLiteral("PESO_BRUTO"), 310, 3,
         90, QStringLiteral("#,0.000"));
}

} // namespace

// Builds the whole statement once: bands, labels, fields and sub-reports are created here and
// bound to the data sets of `d`. Nothing is read from the data at this point; the elements only
// keep the data set pointers, so those data sets have to live as long as the report is used.
// Elements that depend on the order or on an option are kept in members, some created empty or
// hidden, to be filled or shown after construction. The lines come from d.relatorio, while
// accounts, due dates and weighings have data sets of their own.
TR_AcertoLayoutA::TR_AcertoLayoutA(const Dados &d)
{
    name = QStringLiteral("ppRelatorioA");
    documentName = QStringLiteral("Acerto");
    pageSize = QPageSize(QPageSize::A4);
    margins = Margens;
    dataSet = d.relatorio;
    // Read after the page size and the margins are set, since the usable width follows from them:
    // 210 - 16 = 194 mm, about 733 px. Every width written as `largura - x` runs from x to the
    // right margin.
    const double largura = korva::mmToPixels(bandWidth());
    korva::DataSet *r = d.relatorio;

    // Header: the order, the lots and the owner; the owner's accounts when asked for.
    ppTitleBand = addBand(korva::BandKind::Title, px(150), QStringLiteral("ppTitleBand"));
    auto &tit = *ppTitleBand;
    ppImageLogo = logotipo(tit, 0, 0);
    // Starting at 130 and 260 narrower than the page, the title keeps 130 px free on both sides:
    // the logo has its room on the left and the text is still centred on the page. The 18 px font
    // needs a taller box, hence the height set on the returned label.
    rotulo(tit, QStringLiteral("ppLabelTitulo"), QStringLiteral("Acerto"), 130, 18, largura - 260,
           true, Qt::AlignHCenter, 18)
        ->height = px(24);
    // Creates a caption of 110 px and beside it an empty label, which is returned for the member
    // that will receive the text. The left pairs end at 110 + 250 = 360, before the right ones
    // begin at 380; those lose 380 + 110 = 490 px from the page width.
    auto par = [&](const char *legenda, const char *nome, double x, double y, double w) {
        rotulo(tit, QStringLiteral("ppLabelTitulo") + QLatin1String(nome), QString::fromUtf8(legenda),
               x, y, 110);
        return rotulo(tit, QStringLiteral("ppLabel") + QLatin1String(nome), QString(), x + 110, y, w,
                      false);
    };
    ppLabelOrdemCompra = par("Ordem Compra:", "OrdemCompra", 0, 66, 250);
    ppLabelLote = par("Lote:", "Lote", 0, 81, 250);
    ppLabelAssessor = par("Assessor Pecuário:", "Assessor", 0, 96, 250);
    ppLabelPecuarista = par("Pecuarista:", "Pecuarista", 0, 111, 250);
    ppLabelPropriedade = par("Propriedade:", "Propriedade", 0, 126, 250);
    ppLabelCidade = par("Cidade:", "Cidade", 380, 66, largura - 490);
    ppLabelUF = par("UF:", "UF", 380, 81, largura - 490);
    ppLabelData = par("Data:", "Data", 380, 96, largura - 490);
    ppLabelHora = par("Hora:", "Hora", 380, 111, largura - 490);
    // Caption and value are both kept and both start hidden, so they have to be shown together.
    // They take the row at 126 px, the only one the right-hand pairs leave free.
    ppLabelMonedaTitulo = rotulo(tit, QStringLiteral("ppLabelTituloMoneda"),
                                 QStringLiteral("Moneda:"), 380, 126, 110);
    ppLabelMoneda = rotulo(tit, QStringLiteral("ppLabelMoneda"), QString(), 490, 126,
                           largura - 490, false);
    ppLabelMonedaTitulo->visible = false;
    ppLabelMoneda->visible = false;
    linha(tit, QStringLiteral("ppLineCabecalho"), 146, largura);
    // Part of the title band, so when shown the accounts come before the column titles, which
    // belong to the group header that follows.
    ppSubReportContasCabecalho =
        tit.add<korva::ReportSubReport>(QStringLiteral("ppSubReportContasCabecalho"));
    {
        korva::Report &c = subRelatorio(ppSubReportContasCabecalho,
                                        QStringLiteral("ppChildReportContasCabecalho"),
                                        d.contasCabecalho, false);
        korva::ReportBand *t =
            c.addBand(korva::BandKind::Title, px(18), QStringLiteral("ppTitleBandContasCabecalho"));
        rotulo(*t, QStringLiteral("ppLabelContasBancarias"), QStringLiteral("CONTAS BANCÁRIAS"), 0,
               2, 300);
        korva::ReportBand *dt =
            c.addBand(korva::BandKind::Detail, px(14), QStringLiteral("ppDetailBandContasCabecalho"));
        rotulo(*dt, QStringLiteral("ppLabelBanco"), QStringLiteral("Banco:"), 0, 0, 45);
        campo(*dt, d.contasCabecalho, QStringLiteral("BANCO"), 45, 0, 230);
        rotulo(*dt, QStringLiteral("ppLabelAgencia"), QStringLiteral("Agência:"), 280, 0, 55);
        campo(*dt, d.contasCabecalho, QStringLiteral("AGENCIA_DIGITO"), 335, 0, 90);
        rotulo(*dt, QStringLiteral("ppLabelContaCorrente"), QStringLiteral("Conta Corrente:"), 430,
               0, 100);
        campo(*dt, d.contasCabecalho, QStringLiteral("CONTA_DIGITO"), 530, 0, largura - 530);
    }
    ppSubReportContasCabecalho->visible = false;

    // Column titles once, under the header and its accounts.
    korva::ReportBand *cab =
        addBand(korva::BandKind::GroupHeader, px(22), QStringLiteral("ppGroupHeaderColunas"));
    // The group breaks when the order number changes, so the rows of a single order give one group
    // and the titles appear once. They are not in the title band because the account list there
    // has a variable number of rows.
    cab->groupField = QStringLiteral("ID_ORDEM_COMPRA_GADO");
    ppDetailBand = addBand(korva::BandKind::Detail, px(14), QStringLiteral("ppDetailBand"));
    // The list leaves the space from 336 to 368 px free for the age column, which is added
    // separately below. The last width takes what remains of the page, about 733 - 642 = 91 px.
    colunas(*cab, 4, *ppDetailBand, r,
            {{"Espécie", "ESPECIE PESAGEM", 0, 62, ""},
             {"Classificação", "CLASSIFICACAO", 64, 88, ""},
             {"Tipificação", "TIPIFICACAO_NORMAL", 154, 88, ""},
             {"Qualidade", "DESCRICAO", 244, 92, ""},
             {"Qtde.", "QUANTIDADE", 368, 34, "#,0.0;-#,0.0"},
             {"Desconto(%)", "DESCONTO EFETUADO", 404, 66, "##,###,###,##0.00"},
             {"Bruto", "PESO", 472, 58, "##,###,##0.00"},
             {"Líquido", "PESO_LIQUIDO", 532, 60, "##,###,###,##0.00"},
             {"Unitário", "VALOR_UNITARIO", 594, 46, "#,0.00;(#,0.00)"},
             {"Total", "TOTAL", 642, largura - 642, ",#0.00##"}},
            QStringLiteral("ppColuna"));
    // Added outside the list because colunas returns no pointers, and both the title and the field
    // of the age are kept in members. They must share x and width, as the list no longer keeps
    // them aligned.
    ppLabelIdade = rotulo(*cab, QStringLiteral("ppLabelIdade"), QStringLiteral("Idade"), 338, 4,
                          28, true, Qt::AlignLeft, 9);
    ppDBTextIdade = campo(*ppDetailBand, r, QStringLiteral("ID_IDADE"), 338, 0, 28, {},
                          Qt::AlignLeft, false, 9);
    linha(*cab, QStringLiteral("ppLineColunas"), 19, largura);

    // Summary: the totals, then the deductions and additions down to the net total.
    ppSummaryBand = addBand(korva::BandKind::Summary, px(330), QStringLiteral("ppSummaryBand"));
    auto &sum = *ppSummaryBand;
    linha(sum, QStringLiteral("ppLineTotais"), 1, largura);
    rotulo(sum, QStringLiteral("ppLabelTotais"), QStringLiteral("Totais"), 0, 4, 100);
    // Wider than its column but with the same right edge, 346 + 56 = 402 = 368 + 34, so a long
    // total grows to the left, under the age column, which has no total.
    campo(sum, r, QStringLiteral("QUANTIDADE_TOTAL"), 346, 4, 56, FormatoQuantidade,
          Qt::AlignRight, true, 9);
    // The two weights are added up by the report itself, whereas quantity, average price and total
    // arrive ready in fields of the data set. The font is set on the result to match the 9 px of
    // the lines.
    soma(sum, r, QStringLiteral("ppCalcPeso"), QStringLiteral("PESO"), 472, 4, 58,
         QStringLiteral("##,###,##0.00"))
        ->font.pixelSize = 9;
    soma(sum, r, QStringLiteral("ppCalcPesoLiquido"), QStringLiteral("PESO_LIQUIDO"), 532, 4, 60,
         QStringLiteral("##,###,###,##0.00"))
        ->font.pixelSize = 9;
    campo(sum, r, QStringLiteral("VALOR_UNITARIO_MEDIO"), 594, 4, 46, FormatoDinheiro,
          Qt::AlignRight, true, 9);
    // Two to four decimals: 1234.5 shows as 1,234.50 and 1.2345 keeps all four. This is the total
    // of the lines; the net amount after deductions is VALOR_TOTAL_GERAL, further down.
    ppDBTextTotalGeral = campo(sum, r, QStringLiteral("TOTAL_GERAL"), 642, 4, largura - 642,
                               QStringLiteral(",#0.00##"), Qt::AlignRight, true, 9);

    // The region holds the three bonus rows as one block that can be hidden through a single
    // member. Its children are placed relative to it: the last row, at 30 px, lies at 24 + 30 = 54
    // px in the band and ends at 68, above the deductions at 78.
    ppRegionBonus = sum.add<korva::ReportRegion>(QStringLiteral("ppRegionBonus"));
    ppRegionBonus->left = 0;
    ppRegionBonus->top = px(24);
    ppRegionBonus->width = px(360);
    ppRegionBonus->height = px(50);
    {
        struct Bonus
        {
            const char *legenda;
            const char *perc;
            const char *valor;
        };
        double y = 0;
        for (const Bonus &b : {Bonus{"Bônus Fidelidade", "PERC_BONUS_FIDELIDADE", "BONUS_FIDELIDADE"},
                               Bonus{"Bônus U.E.", "PERC_BONUS_UE", "BONUS_UE"},
                               Bonus{"Bônus Qualidade", "PERC_BONUS_QUALIDADE", "BONUS_QUALIDADE"}}) {
            auto *l = ppRegionBonus->add<korva::ReportLabel>(
                QStringLiteral("ppLabel_") + QLatin1String(b.valor), QString::fromUtf8(b.legenda));
            l->top = px(y);
            l->width = px(120);
            l->height = px(14);
            l->font.pixelSize = 10;
            l->font.bold = true;
            // The two tuples need exactly the same type for the loop to deduce the list, which is
            // why the positions are written as 120.0 and not 120.
            for (const auto &[nome, x, w, fmt] :
                 {std::tuple{b.perc, 120.0, 60.0, QStringLiteral("#,0.00 %")},
                  std::tuple{b.valor, 190.0, 110.0, FormatoDinheiro}}) {
                auto *t = ppRegionBonus->add<korva::ReportDBText>(
                    QStringLiteral("ppDBText_") + QLatin1String(nome), QString::fromLatin1(nome));
                t->dataSet = r;
                t->left = px(x);
                t->top = px(y);
                t->width = px(w);
                t->height = px(14);
                t->font.pixelSize = 10;
                t->displayFormat = fmt;
                t->alignment = Qt::AlignRight;
            }
            y += 15;
        }
    }

    // From here `y` runs down the left column, and each `y += 15` moves to a new row before the
    // row is created: 78 for IRRF, 93 for CSLL, and so on to 168 for Fundeinfra. A row added or
    // removed shifts everything below it, including the final height of the band.
    double y = 78;
    valor(sum, r, QStringLiteral("IRRF"), QStringLiteral("VALOR_IRRF"), 0, y);
    valor(sum, r, QStringLiteral("CSLL"), QStringLiteral("VALOR_CSLL"), 0, y += 15);
    valor(sum, r, QStringLiteral("Despesas"), QStringLiteral("DESPESAS"), 0, y += 15,
          &ppLabelDespesas);
    valor(sum, r, QStringLiteral("Adiantamento"), QStringLiteral("VALOR_ADIANTAMENTO"), 0, y += 15);
    ppDBTextFunrural = valor(sum, r, QStringLiteral("Funrural"), QStringLiteral("VALOR_FUNRURAL"),
                             0, y += 15, &ppLabelFunrural);
    ppDBTextFundepec = valor(sum, r, QStringLiteral("Fundepec"), QStringLiteral("VALOR_FUNDEPEC"),
                             0, y += 15, &ppLabelFundepec);
    // Takes exactly the place of the Fundepec value, because `y` is not advanced, and has no
    // caption of its own. It starts hidden; showing it requires hiding ppDBTextFundepec, or the
    // two figures print over each other.
    ppDBTextFundesa = campo(sum, r, QStringLiteral("VALOR_FUNDESA"), 150, y, 110, FormatoDinheiro,
                            Qt::AlignRight, true);
    ppDBTextFundesa->visible = false;
    valor(sum, r, QStringLiteral("Fundeinfra"), QStringLiteral("VALOR_FUNDEINFRA"), 0, y += 15);

    // Sits to the right of the deductions and starts level with the first of them, at 78 px. Its
    // three rows end at 30 + 14 = 44 px, inside the height of 46; a fourth row would need a taller
    // region.
    ppRegionFrete = sum.add<korva::ReportRegion>(QStringLiteral("ppRegionFrete"));
    ppRegionFrete->left = px(380);
    ppRegionFrete->top = px(78);
    ppRegionFrete->width = px(270);
    ppRegionFrete->height = px(46);
    {
        double yf = 0;
        for (const auto &[legenda, nome] : {std::pair{"Valor Frete", "VALOR_FRETE"},
                                            std::pair{"Valor GTA", "VALOR_GTA"},
                                            std::pair{"Valor Comissão", "VALOR_COMISSAO"}}) {
            auto *l = ppRegionFrete->add<korva::ReportLabel>(
                QStringLiteral("ppLabel_") + QLatin1String(nome), QString::fromUtf8(legenda));
            l->top = px(yf);
            l->width = px(150);
            l->height = px(14);
            l->font.pixelSize = 10;
            l->font.bold = true;
            auto *t = ppRegionFrete->add<korva::ReportDBText>(
                QStringLiteral("ppDBText_") + QLatin1String(nome), QString::fromLatin1(nome));
            t->dataSet = r;
            t->left = px(150);
            t->top = px(yf);
            t->width = px(110);
            t->height = px(14);
            t->font.pixelSize = 10;
            t->font.bold = true;
            t->displayFormat = FormatoDinheiro;
            t->alignment = Qt::AlignRight;
            yf += 15;
        }
    }

    y += 20;
    linha(sum, QStringLiteral("ppLineTotalGeral"), y, 270);
    ppLabelTotalGeral =
        rotulo(sum, QStringLiteral("ppLabelTotalGeral"), QStringLiteral("Total Geral"), 0, y + 3, 150);
    // Read from the data set and not worked out from the rows above, so hiding a deduction on the
    // page does not change this amount.
    campo(sum, r, QStringLiteral("VALOR_TOTAL_GERAL"), 150, y + 3, 110, FormatoDinheiro,
          Qt::AlignRight, true);

    // The due dates (one text of the lots' settlements), then the remarks below them.
    y += 24;
    rotulo(sum, QStringLiteral("ppLabelVencimentos"), QStringLiteral("Vencimento(s):"), 0, y, 100);
    {
        auto *m = sum.add<korva::ReportMemo>(QStringLiteral("ppDBMemoVencimentos"));
        // The due dates have their own data set, apart from that of the lines, so this memo does
        // not follow the row of the report.
        m->dataSet = d.vencimentos;
        m->dataField = QStringLiteral("VENCIMENTO");
        m->left = px(100);
        m->top = px(y);
        m->width = px(largura - 100);
        m->height = px(14);
        m->font.pixelSize = 10;
    }
    y += 18;
    rotulo(sum, QStringLiteral("ppLabelObservacoes"), QStringLiteral("Observações:"), 0, y, 100);
    auto *obs = sum.add<korva::ReportMemo>(QStringLiteral("ppDBMemoObservacoes"));
    obs->dataSet = r;
    obs->dataField = QStringLiteral("OBSERVACAO");
    obs->left = px(100);
    obs->top = px(y);
    obs->width = px(largura - 100);
    obs->height = px(14);
    obs->font.pixelSize = 10;
    // Replaces the provisional 330 px given when the band was created. With the rows above, `y` is
    // 230 here and the band becomes 248 px high, ending just under the remarks.
    ppSummaryBand->height = px(y + 18);

    ppSubReportPesagemFeto = sum.add<korva::ReportSubReport>(QStringLiteral("ppSubReportPesagemFeto"));
    pesagemFeto(ppSubReportPesagemFeto, d.pesagemFeto);
    // Two account lists with the same caption but different sources, todasContas and contasOrdem.
    // Both start hidden; showing both would print the caption twice.
    ppSubReportContas2 = sum.add<korva::ReportSubReport>(QStringLiteral("ppSubReportContas2"));
    contas(ppSubReportContas2, QStringLiteral("ppChildReportContas2"),
           QStringLiteral("Contas Bancárias:"), d.todasContas);
    ppSubReportContas5 = sum.add<korva::ReportSubReport>(QStringLiteral("ppSubReportContas5"));
    contas(ppSubReportContas5, QStringLiteral("ppChildReportContas5"),
           QStringLiteral("Contas Bancárias:"), d.contasOrdem);
    ppSubReportContas2->visible = false;
    ppSubReportContas5->visible = false;

    // Page footer.
    auto &rod = *addBand(korva::BandKind::PageFooter, px(22), QStringLiteral("ppFooterBand"));
    linha(rod, QStringLiteral("ppLineRodape"), 2, largura);
    ppLabelUsuario = rotulo(rod, QStringLiteral("ppLabelUsuario"), QString(), 0, 6, 250, false);
    rotulo(rod, QStringLiteral("ppLabelEmissao"), QStringLiteral("Emissão:"), 300, 6, 50, false);
    // In this format "nn" stands for minutes, because "mm" is taken by the month.
    sistema(rod, QStringLiteral("ppSystemVariableEmissao"), korva::ReportSystemData::Data::DateTime,
            352, 6, 130, QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    rotulo(rod, QStringLiteral("ppLabelPag"), QStringLiteral("Pag.:"), largura - 80, 6, 35, false);
    sistema(rod, QStringLiteral("ppSystemVariablePagina"), korva::ReportSystemData::Data::PageNumber,
            largura - 45, 6, 45, {}, Qt::AlignRight);
}

// Builds the second layout, which groups by lot sequence where layout A treats the order as a
// whole. The lot's heading, lines, totals, deductions and summaries therefore belong to the
// group's header, detail and footer, and only the due date and the remarks are left for the report
// summary. As in layout A, the data sets are bound here and read later, so they have to outlive
// the construction.
TR_AcertoLayoutB::TR_AcertoLayoutB(const Dados &d)
{
    name = QStringLiteral("ppRelatorioB");
    documentName = QStringLiteral("Acerto");
    pageSize = QPageSize(QPageSize::A4);
    margins = Margens;
    dataSet = d.relatorio;
    const double largura = korva::mmToPixels(bandWidth());
    korva::DataSet *r = d.relatorio;

    ppTitleBand = addBand(korva::BandKind::Title, px(66), QStringLiteral("ppTitleBand"));
    ppImageLogo = logotipo(*ppTitleBand, 0, 0);
    rotulo(*ppTitleBand, QStringLiteral("ppLabelTitulo"), QStringLiteral("Acerto"), 130, 18,
           largura - 260, true, Qt::AlignHCenter, 18)
        ->height = px(24);

    // One group per lot sequence: the lot and the owner, then the column titles.
    ppGroupHeaderBand =
        addBand(korva::BandKind::GroupHeader, px(110), QStringLiteral("ppGroupHeaderBand"));
    // Header and footer name the same field and so form one group. A new group starts when the
    // value changes, so the rows have to arrive ordered by SEQUENCIA; a sequence split in two
    // would print two headings and two partial totals.
    ppGroupHeaderBand->groupField = QStringLiteral("SEQUENCIA");
    auto &gh = *ppGroupHeaderBand;
    // Unlike its namesake in layout A, this one binds the value to a field, because the text
    // changes with each lot and cannot be set once for the report. Captions are 115 px wide, so
    // the right-hand values start at 390 + 115 = 505.
    auto par = [&](const char *legenda, const char *nome, double x, double y, double w) {
        rotulo(gh, QStringLiteral("ppLabel_") + QLatin1String(nome), QString::fromUtf8(legenda), x,
               y, 115);
        campo(gh, r, QString::fromLatin1(nome), x + 115, y, w);
    };
    par("Ordem Compra:", "ID_ORDEM_COMPRA_GADO", 0, 4, 250);
    par("Lote / Sequencia:", "LOTE", 0, 19, 250);
    par("Assessor Pecuário:", "ASSESSOR", 0, 34, 250);
    par("Pecuarista:", "PECUARISTA", 0, 49, 250);
    par("Propriedade:", "PROPRIEDADE_RURAL", 0, 64, 250);
    par("Cidade:", "CIDADE", 390, 4, largura - 505);
    par("UF:", "UF", 390, 19, largura - 505);
    par("Data:", "DATA_ABATE", 390, 34, largura - 505);
    par("Hora:", "HORA", 390, 49, largura - 505);
    linha(gh, QStringLiteral("ppLineGrupo"), 84, largura);
    ppDetailBand = addBand(korva::BandKind::Detail, px(14), QStringLiteral("ppDetailBand"));
    // The titles are in the group header at 90 px, under the lot's data, and so are repeated for
    // each lot. The space from 336 to 408 px is left for the age column.
    colunas(gh, 90, *ppDetailBand, r,
            {{"Espécie", "ESPECIE", 0, 62, ""},
             {"Classificação", "CLASSIFICACAO", 64, 88, ""},
             {"Tipificação", "TIPIFICACAO", 154, 88, ""},
             {"Qualidade", "QUALIDADE", 244, 92, ""},
             {"Qtde.", "QUANTIDADE", 408, 34, "#,0.0;-#,0.0"},
             {"Líquido", "PESO_LIQUIDO", 444, 60, "#,0.00;-#,0.00"},
             {"@ Total", "ARROBA", 506, 52, "#,0.00;-#,0.00"},
             {"@ Média", "ARROBA_MEDIA", 560, 44, "#,0.00;-#,0.00"},
             {"Unitário", "VALOR_UNITARIO", 606, 56, "#,0.0000;-#,0.0000"},
             {"Total", "VALOR_TOTAL", 664, largura - 664, "#,0.00;-#,0.00"}},
            QStringLiteral("ppColuna"));
    ppLabelIdade =
        rotulo(gh, QStringLiteral("ppLabelIdade"), QStringLiteral("Idade"), 338, 90, 68, true,
               Qt::AlignLeft, 9);
    ppDBTextIdade = campo(*ppDetailBand, r, QStringLiteral("ID_IDADE"), 338, 0, 68, {},
                          Qt::AlignLeft, false, 9);
    linha(gh, QStringLiteral("ppLineColunas"), 106, largura);

    // Group footer: the group's totals and deductions, the foetus weighings and the summaries.
    ppGroupFooterBand =
        addBand(korva::BandKind::GroupFooter, px(104), QStringLiteral("ppGroupFooterBand"));
    ppGroupFooterBand->groupField = QStringLiteral("SEQUENCIA");
    auto &gf = *ppGroupFooterBand;
    linha(gf, QStringLiteral("ppLineTotaisGrupo"), 1, largura);
    rotulo(gf, QStringLiteral("ppLabelTotaisGrupo"), QStringLiteral("Totais"), 0, 4, 100);
    // Passing ppGroupHeaderBand limits each sum to its group; without it, as in layout A, the sum
    // covers the whole report. The list creates all four before the loop sets their font. The
    // quantity is wider than its column yet ends at the same edge, 400 + 42 = 442 = 408 + 34.
    for (korva::ReportCalc *c :
         {soma(gf, r, QStringLiteral("ppCalcQuantidade"), QStringLiteral("QUANTIDADE"), 400, 4, 42,
               FormatoQuantidade, ppGroupHeaderBand),
          soma(gf, r, QStringLiteral("ppCalcPesoLiquido"), QStringLiteral("PESO_LIQUIDO"), 444, 4,
               60, QStringLiteral("#,0.00;-#,0.00"), ppGroupHeaderBand),
          soma(gf, r, QStringLiteral("ppCalcArroba"), QStringLiteral("ARROBA"), 506, 4, 52,
               QStringLiteral("#,0.00;-#,0.00"), ppGroupHeaderBand),
          soma(gf, r, QStringLiteral("ppCalcValorTotal"), QStringLiteral("VALOR_TOTAL"), 664, 4,
               largura - 664, QStringLiteral("#,0.00;-#,0.00"), ppGroupHeaderBand)})
        c->font.pixelSize = 9;
    // The columns "@ Média" and "Unitário" hold averages and prices, which cannot be added up, so
    // the figures under them are read from the data set.
    campo(gf, r, QStringLiteral("TOTAL_ARROBA"), 560, 4, 44, QStringLiteral("#,0.00;-#,0.00"),
          Qt::AlignRight, true, 9);
    campo(gf, r, QStringLiteral("MEDIA_VALOR_UNITARIO"), 606, 4, 56,
          QStringLiteral("#,0.0000;-#,0.0000"), Qt::AlignRight, true, 9);
    // The rows go down from 22 to 67 px, the rule falls at 83 and the net value at 86, which
    // nearly fills the 104 px of the footer. Another deduction needs a taller band.
    double y = 22;
    valor(gf, r, QStringLiteral("Adiantamento"), QStringLiteral("ADIANTAMENTO"), 390, y);
    valor(gf, r, QStringLiteral("Funrural:"), QStringLiteral("FUNRURAL"), 390, y += 15);
    valor(gf, r, QStringLiteral("FundePec:"), QStringLiteral("VALOR_FUNDEPEC"), 390, y += 15,
          &ppLabelFundepec);
    valor(gf, r, QStringLiteral("FundeInfra"), QStringLiteral("VALOR_FUNDEINFRA"), 390, y += 15);
    linha(gf, QStringLiteral("ppLineValorLiquido"), y += 16, largura - 390, 390);
    valor(gf, r, QStringLiteral("Valor Líquido:"), QStringLiteral("VALOR_LIQUIDO"), 390, y += 3);

    // In the group footer, so the weighings come with each lot, where layout A shows them once in
    // its summary.
    auto *feto = gf.add<korva::ReportSubReport>(QStringLiteral("ppSubReportPesagemFeto"));
    pesagemFeto(feto, d.pesagemFeto);

    ppSubReportResumoQualidade =
        gf.add<korva::ReportSubReport>(QStringLiteral("ppSubReportResumoQualidade"));
    {
        korva::Report &q = subRelatorio(ppSubReportResumoQualidade,
                                        QStringLiteral("ppChildReportResumoQualidade"),
                                        d.resumoQualidade, false);
        korva::ReportBand *t =
            q.addBand(korva::BandKind::Title, px(36), QStringLiteral("ppTitleBandResumoQualidade"));
        rotulo(*t, QStringLiteral("ppLabelResumoQualidade"),
               QStringLiteral("Resumo por Acabamento de Carcaça"), 0, 2, 300);
        korva::ReportBand *dq =
            q.addBand(korva::BandKind::Detail, px(14), QStringLiteral("ppDetailBandResumoQualidade"));
        colunas(*t, 20, *dq, d.resumoQualidade,
                {{"Qualidade", "QUALIDADE", 0, 160, ""},
                 {"Qtde.", "QUANTIDADE", 165, 60, "#,0.0;-#,0.0"},
                 {"%", "PERCENTUAL", 230, 40, "#,0"},
                 {"Líquido", "PESO_LIQUIDO", 275, 80, "#,0.00;-#,0.00"},
                 {"Média kg", "MEDIA_KG", 360, 70, "#,0.00;-#,0.00"},
                 {"Média @", "MEDIA_ARROBA", 435, 70, "#,0.00;-#,0.00"}},
                QStringLiteral("ppResumoQualidade"));
        ppSummaryBandResumoQualidade = q.addBand(korva::BandKind::Summary, px(6),
                                                 QStringLiteral("ppSummaryBandResumoQualidade"));
        // The summary by age is nested in the summary band of the quality report, so it follows
        // the last quality row. Hiding that band drops the ages alone, while hiding
        // ppSubReportResumoQualidade drops both tables.
        auto *idade = ppSummaryBandResumoQualidade->add<korva::ReportSubReport>(
            QStringLiteral("ppSubReportResumoIdade"));
        korva::Report &ri = subRelatorio(idade, QStringLiteral("ppChildReportResumoIdade"),
                                         d.resumoIdade, false);
        korva::ReportBand *ti =
            ri.addBand(korva::BandKind::Title, px(36), QStringLiteral("ppTitleBandResumoIdade"));
        rotulo(*ti, QStringLiteral("ppLabelResumoIdade"),
               QStringLiteral("Resumo por Idade do Animal"), 0, 2, 300);
        korva::ReportBand *di =
            ri.addBand(korva::BandKind::Detail, px(14), QStringLiteral("ppDetailBandResumoIdade"));
        // Uses the same positions as the quality table above so that the figures line up; the gap
        // from 225 to 275 px is where that table has its percentage.
        colunas(*ti, 20, *di, d.resumoIdade,
                {{"Idade", "IDADE", 0, 160, ""},
                 {"Qtde.", "QUANTIDADE", 165, 60, "#,0"},
                 {"Líquido", "PESO_LIQUIDO", 275, 80, "#,0.00;-#,0.00"},
                 {"Média kg", "MEDIA_KG", 360, 70, "#,0.00;-#,0.00"},
                 {"Média @", "MEDIA_ARROBA", 435, 70, "#,0.00;-#,0.00"}},
                QStringLiteral("ppResumoIdade"));
    }

    // Summary: the due date and the remarks.
    ppSummaryBand = addBand(korva::BandKind::Summary, px(40), QStringLiteral("ppSummaryBand"));
    rotulo(*ppSummaryBand, QStringLiteral("ppLabelVencimento"), QStringLiteral("Vencimento:"), 0, 6,
           100);
    // Here the due date is a field of the main data set, not of a separate one as in layout A.
    campo(*ppSummaryBand, r, QStringLiteral("VENCIMENTO"), 100, 6, 200);
    rotulo(*ppSummaryBand, QStringLiteral("ppLabelObservacoes"), QStringLiteral("Observações:"), 0,
           22, 100);
    auto *obs = ppSummaryBand->add<korva::ReportMemo>(QStringLiteral("ppDBMemoObservacoes"));
    obs->dataSet = r;
    obs->dataField = QStringLiteral("OBSERVACAO");
    obs->left = px(100);
    obs->top = px(22);
    obs->width = px(largura - 100);
    obs->height = px(14);
    obs->font.pixelSize = 10;

    auto &rod = *addBand(korva::BandKind::PageFooter, px(22), QStringLiteral("ppFooterBand"));
    linha(rod, QStringLiteral("ppLineRodape"), 2, largura);
    ppLabelUsuario = rotulo(rod, QStringLiteral("ppLabelUsuario"), QString(), 0, 6, 250, false);
    sistema(rod, QStringLiteral("ppSystemVariableEmissao"), korva::ReportSystemData::Data::DateTime,
            300, 6, 130, QStringLiteral("dd/mm/yyyy hh:nn"));
    // The text is the pattern for page and page count, %1 being the current page and %2 the total,
    // so "Página 2 de 5" on the second of five pages.
    sistema(rod, QStringLiteral("ppSystemVariablePagina"), korva::ReportSystemData::Data::PageNofM,
            largura - 150, 6, 150, {}, Qt::AlignRight)
        ->text = QStringLiteral("Página %1 de %2");
}
