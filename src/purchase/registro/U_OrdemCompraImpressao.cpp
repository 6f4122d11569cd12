// The order form and the approval layout of a purchase order, their preview, the PDF file the
// order workflow attaches, and the e-mail of the order form to the rancher.
#include "U_OrdemCompra.h"
#include "U_OrdemCompraImpressao.h"

#include "U_AutenticaSenha.h"
#include "U_Preview.h"
#include "U_Relatorio_Default5.h"
#include "funcoes_globais.h"
#include "user_error.h"

#include "platform/db/field.h"
#include "platform/mail/sendmail.h"
#include "platform/report/report_engine.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The formats serve both layouts and the advances. They also steer alignment: item columns align
// right when formato is not empty, and advance columns when it equals FormatoValor, so changing a
// column's format can move its text too.
const QString FormatoValor = QStringLiteral("#,##0.00");
const QString FormatoQuantidade = QStringLiteral("#,##0");
const QString FormatoData = QStringLiteral("dd/mm/yyyy");
// The mail body in b_enviarClick spells out this same name, so the two have to change together. A
// fixed name is enough because each send writes into its own temporary folder.
const QString NomeAnexo = QStringLiteral("ORDEM_COMPRA.PDF");

// One printed column: campo is the dataset field and also the tail of the control names, while
// esquerda and largura are pixels. The title is read as UTF-8 because it carries accents; the
// field name is plain ASCII and is read as Latin-1.
struct Coluna
{
    const char *titulo;
    const char *campo;
    double esquerda;
    double largura;
    QString formato;
};

// A caption and a field on one line of a band, in screen pixels.
korva::ReportDBText *campo(korva::ReportBand &band,
                           const QString &rotulo, double x, double y, double larguraRotulo,
                           const QString &nome, double larguraCampo, korva::DataSet *dados,
                           const QString &formato = {})
{
    // Without a caption no label is made, and callers then pass zero for larguraRotulo so that the
    // field starts exactly at x.
    if (!rotulo.isEmpty()) {
        auto *l = band.add<korva::ReportLabel>(QStringLiteral("ppLabel_") + nome, rotulo);
        l->left = px(x);
        l->top = px(y);
        l->width = px(larguraRotulo);
        l->height = px(15);
        l->font.bold = true;
        l->font.pixelSize = 11;
    }
    auto *t = band.add<korva::ReportDBText>(QStringLiteral("ppDBText_") + nome, nome);
    t->dataSet = dados;
    // The field starts where the caption's width ends: "Assessor:" at 0 with 108 pixels puts the
    // code at 108, and with 70 more for the code the name is placed at 178.
    t->left = px(x + larguraRotulo);
    t->top = px(y);
    t->width = px(larguraCampo);
    t->height = px(15);
    t->font.pixelSize = 11;
    t->displayFormat = formato;
    // The control is returned so that callers can change what has no parameter here, such as
    // alignment or bold.
    return t;
}

// Makes a fixed text with the same 15-pixel height and 11-pixel font as campo, so captions and
// fields given the same y line up. Titles that need more room change the returned label
// afterwards.
korva::ReportLabel *rotulo(korva::ReportBand &band, const QString &nome, const QString &texto,
                           double x, double y, double largura, bool negrito = true,
                           Qt::Alignment alinhamento = Qt::AlignLeft)
{
    auto *l = band.add<korva::ReportLabel>(nome, texto);
    l->left = px(x);
    l->top = px(y);
    l->width = px(largura);
    l->height = px(15);
    l->font.bold = negrito;
    l->font.pixelSize = 11;
    l->alignment = alinhamento;
    return l;
}

// A rule is a shape one pixel high. Its left is not set, so it keeps the default position, and
// callers pass the full band width.
korva::ReportShape *linha(korva::ReportBand &band, const QString &nome, double y, double largura)
{
    auto *s = band.add<korva::ReportShape>(nome);
    s->top = px(y);
    s->width = px(largura);
    s->height = px(1);
    return s;
}

} // namespace

// Builds the whole layout in code and reads no rows. The datasets are kept as pointers, so they
// must outlive the report, but they may still be closed at this point. The form model gets the
// acceptance text; the other one gets an order number field, the justification band and the price
// table columns.
TR_OrdemCompra::TR_OrdemCompra(Modelo modelo, korva::DataSet *relatorio,
                               korva::DataSet *adiantamentos)
    : modelo(modelo)
{
    const bool formulario = modelo == Modelo::Formulario;
    name = formulario ? QStringLiteral("ppReport1") : QStringLiteral("ppReportAnexo");
    documentName = QStringLiteral("Ordem de Compra");
    pageSize = QPageSize(QPageSize::A4);
    dataSet = relatorio;
    // The main query joins the items with an inner join, so an order without items returns no
    // rows; with this flag the report still prints.
    printIfEmpty = true;
    // bandWidth is in millimetres while the positions below are in pixels, so the width is
    // converted once and the right-hand columns take what is left of it. px() converts each value
    // back when it is assigned.
    const double largura = korva::mmToPixels(bandWidth());

    // Page header: the company and the title.
    ppHeaderBand1 = addBand(korva::BandKind::PageHeader, px(112), QStringLiteral("ppHeaderBand1"));
    ppImage1 = ppHeaderBand1->add<korva::ReportImage>(QStringLiteral("ppImage1"));
    ppImage1->top = px(4);
    ppImage1->width = px(145);
    ppImage1->height = px(70);
    auto *empresa =
        ppHeaderBand1->add<korva::ReportDBText>(QStringLiteral("ppDBTextEmpresa"),
                                                QStringLiteral("razao_social"));
    empresa->dataSet = relatorio;
    empresa->left = px(155);
    empresa->top = px(2);
    empresa->width = px(largura - 155);
    empresa->height = px(20);
    empresa->font.pixelSize = 15;
    empresa->font.bold = true;
    // The four lines start at 155, to the right of the 145-pixel logo, with 70 pixels of caption.
    // The field gets largura - 225, since 155 + 70 = 225, and so ends at the band's right edge.
    campo(*ppHeaderBand1, QStringLiteral("Endereço:"), 155, 24, 70,
          QStringLiteral("EnderecoEmpresa"), largura - 225, relatorio);
    campo(*ppHeaderBand1, QStringLiteral("Município:"), 155, 40, 70,
          QStringLiteral("cidadeEmpresa"), largura - 225, relatorio);
    campo(*ppHeaderBand1, QStringLiteral("Fone/Fax:"), 155, 56, 70,
          QStringLiteral("FoneFax"), largura - 225, relatorio);
    campo(*ppHeaderBand1, QStringLiteral("CNPJ / I.E."), 155, 72, 70,
          QStringLiteral("CNPJ_INSCRICAO"), largura - 225, relatorio);
    // The two layouts print the number differently. The form has one centred label, whose caption
    // a hook set in PreparaImpressao rewrites with the number; the approval layout puts a
    // right-aligned title on the left half and a data field 6 pixels past the middle.
    if (formulario) {
        ppLabelTitulo = rotulo(*ppHeaderBand1, QStringLiteral("ppLabelTitulo"),
                               QStringLiteral("Ordem de Compra "), 0, 88, largura, true,
                               Qt::AlignHCenter);
        ppLabelTitulo->font.pixelSize = 17;
        ppLabelTitulo->height = px(20);
    } else {
        ppLabelTitulo = rotulo(*ppHeaderBand1, QStringLiteral("ppLabelTitulo"),
                               QStringLiteral("Ordem de Compra Nº"), 0, 88, largura / 2, true,
                               Qt::AlignRight);
        ppLabelTitulo->font.pixelSize = 17;
        ppLabelTitulo->height = px(20);
        auto *numero = ppHeaderBand1->add<korva::ReportDBText>(
            QStringLiteral("ppDBTextNumero"), QStringLiteral("id_ordem_compra_gado"));
        numero->dataSet = relatorio;
        numero->left = px(largura / 2 + 6);
        numero->top = px(88);
        numero->width = px(largura / 2 - 6);
        numero->height = px(20);
        numero->font.pixelSize = 17;
        numero->font.bold = true;
    }
    linha(*ppHeaderBand1, QStringLiteral("ppLineCabecalho"), 110, largura);

    // The order's header.
    ppGroupHeaderBand1 =
        addBand(korva::BandKind::GroupHeader, px(10), QStringLiteral("ppGroupHeaderBand1"));
    // The group breaks on the order's key, so the header prints once for the order and not once
    // for each item row. The query repeats the header columns on every row, so the fields can read
    // them from the current one.
    ppGroupHeaderBand1->groupField = QStringLiteral("id_ordem_compra_gado");
    auto &cab = *ppGroupHeaderBand1;
    campo(cab, QStringLiteral("Emissão:"), 0, 4, 108, QStringLiteral("data_emissao"), 120,
          relatorio, FormatoData);
    campo(cab, QStringLiteral("Assessor:"), 0, 20, 108,
          QStringLiteral("id_entidade_acessor"), 70, relatorio);
    campo(cab, {}, 178, 20, 0, QStringLiteral("Nome_Assessor"), 400, relatorio);
    campo(cab, QStringLiteral("Pecuarista:"), 0, 36, 108,
          QStringLiteral("id_entidade_proprietario"), 70, relatorio);
    campo(cab, {}, 178, 36, 0, QStringLiteral("Nome_pecuarista"), 400, relatorio);
    campo(cab, QStringLiteral("Propriedade:"), 0, 52, 108,
          QStringLiteral("Id_Propriedade_Rural"), 70, relatorio);
    campo(cab, {}, 178, 52, 0, QStringLiteral("descricao_propriedade_rural"), 400,
          relatorio);
    campo(cab, QStringLiteral("Endereço:"), 0, 68, 108, QStringLiteral("endereco"), 330,
          relatorio);
    campo(cab, QStringLiteral("CNPJ:"), 440, 68, 50, QStringLiteral("CPF_CNPJ"), 220,
          relatorio);
    campo(cab, QStringLiteral("Cidade:"), 0, 84, 108, QStringLiteral("descricao_cidade"),
          280, relatorio);
    campo(cab, {}, 385, 84, 0, QStringLiteral("uf"), 40, relatorio);
    campo(cab, QStringLiteral("I.E.:"), 440, 84, 50,
          QStringLiteral("inscricao_produtor"), 220, relatorio);
    campo(cab, QStringLiteral("Cep:"), 0, 100, 108, QStringLiteral("cep"), 120,
          relatorio);
    campo(cab, QStringLiteral("Fone:"), 220, 100, 45, QStringLiteral("fone"), 170,
          relatorio);
    campo(cab, QStringLiteral("Fax:"), 440, 100, 50, QStringLiteral("fax"), 220,
          relatorio);
    campo(cab, QStringLiteral("Transportadora:"), 0, 116, 108,
          QStringLiteral("sequencial_transportadora"), 70, relatorio);
    campo(cab, {}, 178, 116, 0, QStringLiteral("razao_transportadora"), 400, relatorio);
    campo(cab, QStringLiteral("Qtde. Veículos:"), 0, 132, 108,
          QStringLiteral("quantidade_caminhao"), 60, relatorio, FormatoQuantidade);
    campo(cab, QStringLiteral("Frete:"), 190, 132, 45, QStringLiteral("TipoFrete"), 170,
          relatorio);
    campo(cab, QStringLiteral("KM Total:"), 440, 132, 60, QStringLiteral("km_frete"), 120,
          relatorio, FormatoQuantidade);
    const double y = 152;
    rotulo(cab, QStringLiteral("ppLabelObservacoes"), QStringLiteral("Observações Gerais"), 0, y,
           350);
    rotulo(cab, QStringLiteral("ppLabelObservacoesRecebimento"),
           QStringLiteral("Observações Recebimento"), 368, y, 350);
    // Both memos share one top and a width of 350 pixels; the second starts at 368, which leaves
    // 18 pixels between them. The lambda captures y and the band by reference, so it is meant for
    // use right here.
    auto memo = [&](const char *nome, const char *campoMemo, double x) {
        auto *m = cab.add<korva::ReportMemo>(QString::fromLatin1(nome));
        m->dataSet = relatorio;
        m->dataField = QString::fromLatin1(campoMemo);
        m->left = px(x);
        m->top = px(y + 16);
        m->width = px(350);
        m->height = px(16);
        m->font.pixelSize = 11;
    };
    memo("ppDBMemoObservacao", "observacao", 0);
    memo("ppDBMemoObservacaoRecebimento", "observacao_recebimento", 368);
    // The height is 152 + 36 = 188 pixels: the memos start at 168 and end at 184, which leaves 4
    // pixels before they grow. The 10 pixels given to addBand were only a starting value.
    cab.height = px(y + 36);

    if (!formulario) {
        // The buyer's justification of a price above the table's margin, only when given: a
        // band of its own under the order's header, so a long text grows it line by line.
        ppGroupHeaderBand3 =
            addBand(korva::BandKind::GroupHeader, px(44), QStringLiteral("ppGroupHeaderBand3"));
        // Groups on the company, which has one value per order, so the band belongs inside the
        // order's group. It is added ahead of the band with the column titles, which groups on the
        // same field.
        ppGroupHeaderBand3->groupField = QStringLiteral("codigo_empresa");
        // The region holds the grey box and its title. The memo is placed directly on the band at
        // 26, just below the region's end at 4 + 20 = 24. ppGroupHeaderBand3BeforePrint shows or
        // hides region, memo and band together.
        ppRegionJustificativa =
            ppGroupHeaderBand3->add<korva::ReportRegion>(QStringLiteral("ppRegion1"));
        ppRegionJustificativa->top = px(4);
        ppRegionJustificativa->width = px(largura);
        ppRegionJustificativa->height = px(20);
        auto *caixa = ppRegionJustificativa->add<korva::ReportShape>(
            QStringLiteral("ppShapeJustificativa"), korva::ReportShape::Shape::Rectangle);
        caixa->width = px(largura);
        caixa->height = px(20);
        caixa->transparent = false;
        caixa->background = QColor(235, 235, 235);
        auto *titulo = ppRegionJustificativa->add<korva::ReportLabel>(
            QStringLiteral("ppLabelJustificativa"),
            QStringLiteral("Justificativa Negociação Acima da Tolerância da Tabela de Preços"));
        titulo->left = px(4);
        titulo->top = px(3);
        titulo->width = px(largura - 8);
        titulo->height = px(15);
        titulo->font.bold = true;
        titulo->font.pixelSize = 11;
        ppDBMemoJustificativa =
            ppGroupHeaderBand3->add<korva::ReportMemo>(QStringLiteral("ppDBMemoJustificativa"));
        ppDBMemoJustificativa->dataSet = relatorio;
        ppDBMemoJustificativa->dataField = QStringLiteral("justificativa_acima_tabela");
        ppDBMemoJustificativa->left = px(4);
        ppDBMemoJustificativa->top = px(26);
        ppDBMemoJustificativa->width = px(largura - 8);
        ppDBMemoJustificativa->height = px(16);
        ppDBMemoJustificativa->font.pixelSize = 11;
    }

    // Item columns.
    const QList<Coluna> colunas =
        formulario
            ? QList<Coluna>{{"Espécie do Gado", "descricao_especie", 0, 220, {}},
                            {"Quantidade", "quantidade", 225, 80, FormatoQuantidade},
                            {"Média de Peso", "peso_medio", 310, 90, FormatoValor},
                            {"Valor Pauta", "valor_pauta", 405, 95, FormatoValor},
                            {"Valor Arroba", "valor_arroba", 505, 95, FormatoValor},
                            {"Valor Item", "ValorItem", 605, largura - 605, FormatoValor}}
            : QList<Coluna>{{"Espécie do Gado", "descricao_especie", 0, 125, {}},
                            {"Quantidade", "quantidade", 130, 75, FormatoQuantidade},
                            {"Média de Peso", "peso_medio", 210, 90, FormatoValor},
                            {"Valor Unitário", "valor_arroba", 305, 90, FormatoValor},
                            {"Valor Item", "ValorItem", 400, 100, FormatoValor},
                            {"Valor Tabela", "valor_tabela_preco", 505, 100, FormatoValor},
                            {"Tolerância", "valor_tabela_tolerancia", 610, largura - 610,
                             FormatoValor}};
    ppGroupHeaderBand2 =
        addBand(korva::BandKind::GroupHeader, px(26), QStringLiteral("ppGroupHeaderBand2"));
    // A second level inside the order (its company, one per order): the column titles print
    // after the header's memos have grown it, and the order's footer still prints once.
    ppGroupHeaderBand2->groupField = QStringLiteral("codigo_empresa");
    ppDetailBand1 = addBand(korva::BandKind::Detail, px(17), QStringLiteral("ppDetailBand1"));
    // Title and detail field come from the same Coluna, so a heading cannot drift away from its
    // values. The last column's width is largura minus its own start, which makes it fill the band
    // in both layouts.
    for (const Coluna &c : colunas) {
        // The species description is the one item column without a format, so it aligns left; the
        // numbers and their headings align right, which keeps the digits in line.
        const Qt::Alignment alinhamento = c.formato.isEmpty() ? Qt::AlignLeft : Qt::AlignRight;
        rotulo(*ppGroupHeaderBand2, QStringLiteral("ppLabel_") + QString::fromLatin1(c.campo),
               QString::fromUtf8(c.titulo), c.esquerda, 7, c.largura, true, alinhamento);
        auto *t = campo(*ppDetailBand1, {}, c.esquerda, 1, 0,
                        QString::fromLatin1(c.campo), c.largura, relatorio, c.formato);
        t->alignment = alinhamento;
    }
    linha(*ppGroupHeaderBand2, QStringLiteral("ppLineColunas"), 24, largura);

    // Totals, then the order's advances.
    ppGroupFooterBand1 =
        addBand(korva::BandKind::GroupFooter, px(50), QStringLiteral("ppGroupFooterBand1"));
    ppGroupFooterBand1->groupField = QStringLiteral("id_ordem_compra_gado");
    linha(*ppGroupFooterBand1, QStringLiteral("ppLineTotais"), 1, largura);
    rotulo(*ppGroupFooterBand1, QStringLiteral("ppLabelTotais"), QStringLiteral("Totais"), 0, 4,
           120);
    // The head count sits under Quantidade, index 1 in both lists. Its value comes from the
    // query's totals subquery and is the same on every row, so it does not matter which row is
    // current when the footer prints.
    auto *cabecas = campo(*ppGroupFooterBand1, {}, colunas[1].esquerda, 4, 0,
                          QStringLiteral("Quantidade_Cabecas"), colunas[1].largura, relatorio,
                          FormatoQuantidade);
    cabecas->alignment = Qt::AlignRight;
    cabecas->font.bold = true;
    // The index finds the "Valor Item" column: 5 - 0 = 5 in the form's list and 5 - 1 = 4 in the
    // approval list, where two price table columns follow it. Adding or moving an item column
    // means checking this index and colunas[1].
    auto *total = campo(*ppGroupFooterBand1, {}, colunas[5 - (formulario ? 0 : 1)].esquerda,
                        4, 0, QStringLiteral("valor_total"),
                        colunas[5 - (formulario ? 0 : 1)].largura, relatorio, FormatoValor);
    total->alignment = Qt::AlignRight;
    total->font.bold = true;
    // The advances print as a subreport inside the order's footer; ppGroupFooterBand1BeforePrint
    // loads them and hides the subreport when there are none. It starts at 26, below the totals,
    // which end at 4 + 15 = 19.
    ppSubReportAdiantamentos =
        ppGroupFooterBand1->add<korva::ReportSubReport>(QStringLiteral("ppSubReport1"));
    ppSubReportAdiantamentos->top = px(26);
    ppSubReportAdiantamentos->width = px(largura);
    korva::Report &sub = *ppSubReportAdiantamentos->report;
    sub.name = QStringLiteral("ppChildReport1");
    sub.dataSet = adiantamentos;
    sub.printIfEmpty = false;
    // Neighbouring columns are five pixels apart: Data ends at 70 and Tipo starts at 75, Conta
    // Corrente ends at 605 and Valor starts at 610. The total in the summary band repeats that
    // 610, so the two have to move together.
    const QList<Coluna> colunasAdiantamento = {
        {"Data", "data_pagamento", 0, 70, FormatoData},
        {"Tipo", "tipo", 75, 120, {}},
        {"Favorecido", "favorecido", 200, 170, {}},
        {"Banco", "codigo_banco", 375, 50, {}},
        {"Agência", "agencia", 430, 60, {}},
        {"Conta Corrente", "conta_corrente", 495, 110, {}},
        {"Valor", "valor", 610, largura - 610, FormatoValor},
    };
    korva::ReportBand *subTitulo =
        sub.addBand(korva::BandKind::Title, px(40), QStringLiteral("ppTitleBand1"));
    rotulo(*subTitulo, QStringLiteral("ppLabelAdiantamentos"), QStringLiteral("Adiantamentos"), 0,
           4, 200)
        ->font.pixelSize = 13;
    korva::ReportBand *subDetalhe =
        sub.addBand(korva::BandKind::Detail, px(16), QStringLiteral("ppDetailBand2"));
    for (const Coluna &c : colunasAdiantamento) {
        // An empty format is no usable test here: the date has a format and still aligns left, so
        // the column is compared with the money format instead.
        const Qt::Alignment alinhamento =
            c.formato == FormatoValor ? Qt::AlignRight : Qt::AlignLeft;
        rotulo(*subTitulo, QStringLiteral("ppLabelAdiantamento_") + QString::fromLatin1(c.campo),
               QString::fromUtf8(c.titulo), c.esquerda, 22, c.largura, true, alinhamento);
        auto *t = campo(*subDetalhe, {}, c.esquerda, 0, 0, QString::fromLatin1(c.campo),
                        c.largura, adiantamentos, c.formato);
        t->alignment = alinhamento;
    }
    // Closes the title band, whose 40 pixels hold the section name at 4, the headings from 22 to
    // 37 and this rule at 38.
    linha(*subTitulo, QStringLiteral("ppLineAdiantamentos"), 38, largura);
    korva::ReportBand *subResumo =
        sub.addBand(korva::BandKind::Summary, px(20), QStringLiteral("ppSummaryBand2"));
    linha(*subResumo, QStringLiteral("ppLineTotalAdiantamento"), 1, largura);
    rotulo(*subResumo, QStringLiteral("ppLabelTotalAdiantamento"),
           QStringLiteral("Total Adiantamento"), 400, 4, 200, true, Qt::AlignRight);
    // The report adds up valor over the rows of the advances query; unlike the total of the items,
    // this sum is not a column of the SQL.
    auto *soma = subResumo->add<korva::ReportCalc>(QStringLiteral("ppDBCalcAdiantamento"),
                                                   korva::ReportCalc::Calc::Sum,
                                                   QStringLiteral("valor"));
    soma->dataSet = adiantamentos;
    soma->displayFormat = FormatoValor;
    soma->alignment = Qt::AlignRight;
    soma->left = px(610);
    soma->top = px(4);
    soma->width = px(largura - 610);
    soma->height = px(15);
    soma->font.bold = true;
    soma->font.pixelSize = 11;

    // The acceptance text comes from a left join and can be null. This constructor creates
    // ppSummaryBand1 for the form alone, just as it creates ppGroupHeaderBand3 for the approval
    // layout alone, so code that touches either band has to know the model.
    if (formulario) {
        ppSummaryBand1 =
            addBand(korva::BandKind::Summary, px(30), QStringLiteral("ppSummaryBand1"));
        auto *termo = ppSummaryBand1->add<korva::ReportMemo>(QStringLiteral("ppDBMemoTermo"));
        termo->dataSet = relatorio;
        termo->dataField = QStringLiteral("termo_de_aceite");
        termo->top = px(10);
        termo->width = px(largura);
        termo->height = px(16);
        termo->font.pixelSize = 11;
    }

    // The pieces of the footer line are placed by hand: the product text ends at 270, the caption
    // runs from 290 to 340, date and time from 342 to 452, the user from 455 to 575, and the page
    // count starts at 580.
    ppFooterBand1 = addBand(korva::BandKind::PageFooter, px(28), QStringLiteral("ppFooterBand1"));
    linha(*ppFooterBand1, QStringLiteral("ppLineRodape"), 2, largura);
    rotulo(*ppFooterBand1, QStringLiteral("ppLabelProduto"),
           QStringLiteral("KORVA - Ordens de Compra de Matéria Prima"), 0, 8, 270, false);
    rotulo(*ppFooterBand1, QStringLiteral("ppLabelEmissao"), QStringLiteral("Emissão"), 290, 8,
           50, false);
    auto *agora = ppFooterBand1->add<korva::ReportSystemData>(
        QStringLiteral("ppSystemVariable1"), korva::ReportSystemData::Data::DateTime);
    // Minutes are written nn because mm already stands for the month in the same format.
    agora->displayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    agora->left = px(342);
    agora->top = px(8);
    agora->width = px(110);
    agora->height = px(15);
    agora->font.pixelSize = 11;
    // The user is the database login in upper case, which the main query selects from
    // session_user, so it is read from the order's row.
    campo(*ppFooterBand1, {}, 455, 8, 0, QStringLiteral("usuario"), 120, relatorio);
    auto *pagina = ppFooterBand1->add<korva::ReportSystemData>(
        QStringLiteral("ppSystemVariable2"), korva::ReportSystemData::Data::PageNofM);
    pagina->text = QStringLiteral("Página %1 de %2");
    pagina->alignment = Qt::AlignRight;
    pagina->left = px(580);
    pagina->top = px(8);
    pagina->width = px(largura - 580);
    pagina->height = px(15);
    pagina->font.pixelSize = 11;
}

namespace {

// The order's key as the register shows it.
double ordemAtual(TF_OrdemCompra &registro)
{
    // Gives 0 when the register is closed or has no row, and both callers take 0 as nothing to
    // print or send. The field name has to match the register's column exactly, accent and spaces
    // included.
    korva::DataSet &t = *registro.MainTable;
    if (!t.isActive() || t.isEmpty())
        return 0;
    return t.fieldByName(QStringLiteral("Número Ordem Compra"))->asFloat();
}

// The name goes through fromLatin1, so it has to be plain ASCII; an accented field such as "Número
// Ordem Compra" is looked up with QStringLiteral instead.
QString texto(korva::DataSet &dados, const char *nome)
{
    return dados.fieldByName(QString::fromLatin1(nome))->asString();
}

int inteiro(korva::DataSet &dados, const char *nome)
{
    return dados.fieldByName(QString::fromLatin1(nome))->asInteger();
}

// Closes the report's queries when a print or a send ends, however it ends.
struct FechaConsultas
{
    // The guard holds only a reference to the form. It is declared ahead of AbreRelatorio, so that
    // it also covers an open that throws.
    TF_OrdemCompra &registro;
    // Runs on a normal end, an early return and an exception alike. Code that still reads
    // Q_Relatorio has to finish before the guard's scope ends, as the last update in b_enviarClick
    // does.
    ~FechaConsultas()
    {
        registro.Q_RelatorioAdiantamento.close();
        registro.Q_Relatorio.close();
    }
};

} // namespace

// Sets up both queries, both layouts and their hooks on the first call, and later calls return at
// once. It opens nothing: AbreRelatorio sets the order and opens the main query, and the footer
// hook opens the advances.
void TF_OrdemCompra::PreparaImpressao()
{
    // ppReport1 doubles as the "already prepared" flag; it is assigned only after both queries
    // have their SQL.
    if (ppReport1)
        return;
    // Some columns of the SQL below hold a choice. Codes are padded to eight digits, so 123 prints
    // as 00000123. CPF_CNPJ takes the property's own number first, then the rancher's cnpj when
    // tipo_entidade is 'F' and possui_cnpj is 1, then cpf_cnpj. Any tipo_frete other than 'C',
    // null included, prints as the producer's charge. km_frete adds two distances and is null when
    // either one is.
    Q_Relatorio.setName(QStringLiteral("Q_Relatorio"));
    Q_Relatorio.setDatabaseName(QStringLiteral("Data_Base"));
    // Returns one row per item, with order, company, owner and totals repeated on each. The inner
    // joins decide whether an order prints its data: without an item, an owner or a parametros row
    // there are no rows, while a missing carrier, assessor, city or price table only leaves nulls.
    // ValorItem multiplies weight, price and quantity, so 18 * 300 * 20 gives 108000, and
    // valor_total sums the same product. The coalesce calls keep FoneFax from becoming null when
    // one number is missing. The order parameter appears twice in the text but is set once.
    Q_Relatorio.sql().setLines({
        QStringLiteral("select /*PRG# 3356*/ e.razao_social fornecedor, e.razao_social,"),
        QStringLiteral("       concat_ws(', ', e.endereco, e.numero) EnderecoEmpresa,"),
        QStringLiteral("       e.cidade cidadeEmpresa,"),
        QStringLiteral("       coalesce(e.fone, '') || ' / ' || coalesce(e.fax, '') FoneFax,"),
        QStringLiteral("       e.smtp host_smtp, e.smtp host_pop3, e.porta porta_smtp,"),
        QStringLiteral("       e.pop3 porta_pop3, e.porta_internet,"),
        QStringLiteral("       e.possui_conexao_segura_ssl, e.utiliza_autenticacao_servidor,"),
        QStringLiteral("       e.gravar_senha_autenticacao, e.senha_autenticacao, e.e_mail_comprador,"),
        QStringLiteral("       upper(session_user) usuario, e.codigo_empresa,"),
        QStringLiteral("       korva.formata_cnpj(regexp_replace(e.cgc, '[^0-9]', '', 'g'))"),
        QStringLiteral("         || ' / ' || coalesce(e.inscricao_estadual, '') CNPJ_INSCRICAO,"),
        QStringLiteral("       o.id_ordem_compra_gado, o.data_emissao, o.data_compra, o.data_embarque,"),
        QStringLiteral("       o.data_abate, o.observacao, o.observacao_recebimento,"),
        QStringLiteral("       o.quantidade_caminhao, o.justificativa_acima_tabela,"),
        QStringLiteral("       pkg_propriedade_rural_distanc.distancia_propriedade_rural("),
        QStringLiteral("           p.id_propriedade_rural, o.codigo_empresa, 'T')"),
        QStringLiteral("         + pkg_propriedade_rural_distanc.distancia_propriedade_rural("),
        QStringLiteral("           p.id_propriedade_rural, o.codigo_empresa, 'A') km_frete,"),
        // The assessor and the owner print with the codes the windows show, not their keys.
        QStringLiteral("       to_char(a.codigo_entidade, 'FM00000000') id_entidade_acessor,"),
        QStringLiteral("       to_char(pe.codigo_entidade, 'FM00000000') id_entidade_proprietario,"),
        QStringLiteral("       to_char(o.id_propriedade_rural, 'FM00000000') Id_Propriedade_Rural,"),
        QStringLiteral("       to_char(o.sequencial_transportadora, 'FM00000000') sequencial_transportadora,"),
        QStringLiteral("       a.nome Nome_Assessor, pe.nome Nome_pecuarista, pe.e_mail e_mail_pecuarista,"),
        QStringLiteral("       pe.fone, pe.fax,"),
        QStringLiteral("       p.descricao descricao_propriedade_rural, p.inscricao_produtor,"),
        QStringLiteral("       concat_ws(' ', p.endereco, p.numero) endereco, p.cep,"),
        QStringLiteral("       cid.nome descricao_cidade, cid.uf,"),
        QStringLiteral("       case when p.cnpj_propriedade is not null then p.cnpj_propriedade"),
        QStringLiteral("            when pe.tipo_entidade = 'F' and pc.possui_cnpj = 1 then pc.cnpj"),
        QStringLiteral("            else coalesce(pc.cpf_cnpj, pe.cpf_cnpj) end CPF_CNPJ,"),
        QStringLiteral("       case when o.peso_morto = 1 then 'Morto' else 'Vivo' end TipoPeso,"),
        QStringLiteral("       t.razao_social razao_transportadora,"),
        QStringLiteral("       case when o.tipo_frete = 'C' then 'A Cargo do Comprador'"),
        QStringLiteral("            else 'A Cargo do Produtor' end TipoFrete,"),
        QStringLiteral("       eg.descricao descricao_especie, i.quantidade, i.peso_medio,"),
        QStringLiteral("       i.valor_pauta, i.valor_arroba,"),
        QStringLiteral("       i.peso_medio * i.valor_arroba * i.quantidade ValorItem,"),
        QStringLiteral("       tot.valor_total, tot.Quantidade_Cabecas,"),
        QStringLiteral("       par.aprovacao_ordem_compra,"),
        QStringLiteral("       poi.valor_base valor_tabela_preco,"),
        QStringLiteral("       poi.valor_margem_negociacao valor_tabela_tolerancia,"),
        QStringLiteral("       poc.termo_de_aceite"),
        QStringLiteral("  from korva_pec.ordem_compra_gado o"),
        QStringLiteral("  join korva_pec.item_ordem_compra_gado i on i.id_ordem_compra_gado = o.id_ordem_compra_gado"),
        QStringLiteral("  join korva_pec.especie_gado eg on eg.id_especie_gado = i.id_especie_gado"),
        QStringLiteral("  join korva_pec.propriedade_rural p on p.id_propriedade_rural = o.id_propriedade_rural"),
        QStringLiteral("  left join korva_fin.cep c on c.cep = p.cep"),
        QStringLiteral("  left join korva_fin.cidade cid on cid.codigo_cidade = c.codigo_cidade"),
        QStringLiteral("  join korva_ven.entidade pe on pe.id_entidade = o.id_entidade_proprietario"),
        QStringLiteral("  left join korva_pec.pecuarista pc on pc.id_entidade = pe.id_entidade"),
        QStringLiteral("  left join korva_ven.entidade a on a.id_entidade = o.id_entidade_acessor"),
        QStringLiteral("  left join korva_ven.transportadora t"),
        QStringLiteral("         on t.sequencial_transportadora = o.sequencial_transportadora"),
        QStringLiteral("  join korva_fis.empresa e on e.codigo_empresa = o.codigo_empresa"),
        QStringLiteral("  join korva_pec.parametros par on par.codigo_empresa = o.codigo_empresa"),
        QStringLiteral("  left join korva_pec.parametro_ordem_compra_gado poc"),
        QStringLiteral("         on poc.codigo_empresa = o.codigo_empresa"),
        QStringLiteral("  left join korva_pec.preco_originacao_item poi"),
        QStringLiteral("         on poi.id_preco_originacao = o.id_preco_originacao"),
        QStringLiteral("        and poi.id_especie_gado = i.id_especie_gado"),
        QStringLiteral("  cross join (select sum(peso_medio * valor_arroba * quantidade) valor_total,"),
        QStringLiteral("                     sum(quantidade) Quantidade_Cabecas"),
        QStringLiteral("                from korva_pec.item_ordem_compra_gado"),
        QStringLiteral("               where id_ordem_compra_gado = :id_ordem_compra_gado) tot"),
        QStringLiteral(" where o.id_ordem_compra_gado = :id_ordem_compra_gado"),
        QStringLiteral(" order by o.id_ordem_compra_gado, i.id_item_ordem_compra_gado"),
    });

    Q_RelatorioAdiantamento.setName(QStringLiteral("Q_RelatorioAdiantamento"));
    Q_RelatorioAdiantamento.setDatabaseName(QStringLiteral("Data_Base"));
    // The inner join drops an advance whose bank code has no match in banco. Rows come by payment
    // date, and the key settles the order of two advances on the same day. The column names have
    // to match those in colunasAdiantamento.
    Q_RelatorioAdiantamento.sql().setLines({
        QStringLiteral("select /*PRG# 3362*/ a.data_pagamento, a.tipo, a.favorecido, a.codigo_banco,"),
        QStringLiteral("       b.nome nome_banco, a.agencia, a.conta_corrente, a.valor,"),
        QStringLiteral("       case when a.deduz_acerto_final = 0 then 'Não' else 'Sim' end Deduzir"),
        QStringLiteral("  from korva_pec.adiantamento_compra_gado a"),
        QStringLiteral("  join korva_fin.banco b on b.codigo_banco = a.codigo_banco"),
        QStringLiteral(" where a.id_ordem_compra_gado = :id_ordem_compra_gado"),
        QStringLiteral(" order by a.data_pagamento, a.id_adiantamento_compra_gado"),
    });

    // Both layouts read the same two queries, so one order is printed at a time. The reports keep
    // pointers to these members of the form.
    ppReport1 = std::make_unique<TR_OrdemCompra>(TR_OrdemCompra::Modelo::Formulario, &Q_Relatorio,
                                                 &Q_RelatorioAdiantamento);
    ppReportAnexo = std::make_unique<TR_OrdemCompra>(TR_OrdemCompra::Modelo::Aprovacao,
                                                     &Q_Relatorio, &Q_RelatorioAdiantamento);
    // The lambdas keep raw pointers to the form and its reports. They hold because the check at
    // the top of this method keeps the reports from being built again. The footer hook needs r to
    // know which report's subreport to show or hide.
    for (TR_OrdemCompra *r : {ppReport1.get(), ppReportAnexo.get()}) {
        r->beforePrint = [this](korva::Report &) { ppReportBeforePrint(); };
        r->ppGroupFooterBand1->beforePrint = [this, r](korva::ReportBand &) {
            ppGroupFooterBand1BeforePrint(*r);
        };
    }
    // The title is set before the page header, where it prints, so the first page has it too.
    ppReport1->ppHeaderBand1->beforePrint = [this](korva::ReportBand &) {
        // For order 4712 the caption becomes "Ordem de Compra 4712". The field name is in capitals
        // here and in lower case in the select, so the lookup has to ignore case.
        ppReport1->ppLabelTitulo->caption =
            QStringLiteral("Ordem de Compra ") + texto(Q_Relatorio, "ID_ORDEM_COMPRA_GADO");
    };
    // The constructor creates this band for the approval layout alone, so the hook cannot move
    // into the loop above, which also handles ppReport1.
    ppReportAnexo->ppGroupHeaderBand3->beforePrint = [this](korva::ReportBand &) {
        ppGroupHeaderBand3BeforePrint(*ppReportAnexo);
    };
}

// Both reports call this before they print, and it fills both logos at once, so it makes no
// difference which of them runs first.
void TF_OrdemCompra::ppReportBeforePrint()
{
    if (LogotipoCarregado)
        return;
    // Loaded once in the window's life; a report without a logo is better than none.
    LogotipoCarregado = true;
    // The flag is already set at this point, so a load that fails or gives no image is not tried
    // again by this form.
    const QImage logotipo = LogotipoEmpresa();
    ppReport1->ppImage1->picture = logotipo;
    ppReportAnexo->ppImage1->picture = logotipo;
}

// Loads the advances of the order in Q_Relatorio's current row. It has to run before the subreport
// prints, because the subreport reads the query opened here.
void TF_OrdemCompra::ppGroupFooterBand1BeforePrint(TR_OrdemCompra &relatorio)
{
    // The query may still be open from an earlier pass; it is closed first so that the next open
    // runs with the new parameter.
    Q_RelatorioAdiantamento.close();
    Q_RelatorioAdiantamento.paramByName(QStringLiteral("id_ordem_compra_gado"))
        .setAsFloat(Q_Relatorio.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->asFloat());
    Q_RelatorioAdiantamento.open();
    // Without advances the whole subreport is hidden, so neither its headings nor a zero total
    // appear on the page.
    relatorio.ppSubReportAdiantamentos->visible = !Q_RelatorioAdiantamento.isEmpty();
}

// The band depends on whether the field is null, not on its length. The band is hidden along with
// its contents, so an order without a justification leaves no empty 44-pixel gap above the column
// titles.
void TF_OrdemCompra::ppGroupHeaderBand3BeforePrint(TR_OrdemCompra &relatorio)
{
    const bool justificada =
        !Q_Relatorio.fieldByName(QStringLiteral("JUSTIFICATIVA_ACIMA_TABELA"))->isNull();
    relatorio.ppRegionJustificativa->visible = justificada;
    relatorio.ppDBMemoJustificativa->visible = justificada;
    relatorio.ppGroupHeaderBand3->visible = justificada;
}

// Leaves Q_Relatorio open on the given order for the print that follows; the callers'
// FechaConsultas closes it. Both queries are closed before the parameter is set, so no advances of
// a previous order stay loaded.
void TF_OrdemCompra::AbreRelatorio(double idOrdem)
{
    PreparaImpressao();
    Q_RelatorioAdiantamento.close();
    Q_Relatorio.close();
    Q_Relatorio.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(idOrdem);
    Q_Relatorio.open();
}

// Writes the PDF without asking anything: the print dialog is off and the caller names the file.
// aprovacao picks the layout with price table and justification, otherwise the order form is
// written. An exception reaches the caller after the guard has closed the queries.
void TF_OrdemCompra::GravaPdfOrdemCompra(double idOrdem, const QString &arquivo, bool aprovacao)
{
    FechaConsultas fecha{*this};
    AbreRelatorio(idOrdem);
    TR_OrdemCompra &relatorio = aprovacao ? *ppReportAnexo : *ppReport1;
    // The report objects are reused between calls, so each path sets its own device: after a PDF,
    // B_PrintClick has to switch ppReport1 back to the screen.
    relatorio.deviceType = korva::Report::Device::PdfFile;
    relatorio.textFileName = arquivo;
    relatorio.showPrintDialog = false;
    korva::ReportEngine::print(relatorio);
}

void TF_OrdemCompra::B_PrintClick(QObject *)
{
    const double ordem = ordemAtual(*this);
    if (ordem == 0)
        return;
    FechaConsultas fecha{*this};
    AbreRelatorio(ordem);
    ppReport1->deviceType = korva::Report::Device::Screen;
    korva::createForm(F_Preview, &korva::Application::current());
    try {
        // The preview form is freed as soon as Execute returns, and the guard closes the queries
        // right after, so Execute has to last as long as the preview needs its data.
        F_Preview->Execute(*ppReport1);
    } catch (...) {
        // Freeing and clearing are done on both paths, so the global F_Preview does not keep
        // pointing at a freed form. The error itself goes on to the caller.
        F_Preview->free();
        F_Preview = nullptr;
        throw;
    }
    F_Preview->free();
    F_Preview = nullptr;
}

// The steps run in a fixed order: confirm, open the order, find the buyer's address, get the
// password, check the rancher's address, write the PDF, send it, store the password choice. A
// refusal before the send returns with nothing stored, and a failed send throws before the
// password is touched.
void TF_OrdemCompra::b_enviarClick(QObject *)
{
    const double ordem = ordemAtual(*this);
    if (ordem == 0)
        return;
    // The number is taken as text for the question, the subject and the body, while ordem carries
    // the same key as a double for the query parameter.
    const QString numero = MainTable->fieldByName(QStringLiteral("Número Ordem Compra"))->asString();
    if (korva::dialogs().message(korva::MessageKind::Warning,
                                 QStringLiteral("Deseja enviar a Ordem de Compra ") + numero
                                     + QStringLiteral(" por e-mail ao Fornecedor?"),
                                 korva::MessageButtons::YesNo, QStringLiteral("Atenção"))
        != korva::ModalResult::Yes)
        return;

    FechaConsultas fecha{*this};
    AbreRelatorio(ordem);
    const QString assunto = QStringLiteral("Referente à Ordem de Compra ") + numero;
    const QString corpo =
        QStringLiteral("Prezado Fornecedor \r\n\r\nSegue e-mail com o arquivo ORDEM_COMPRA.PDF "
                       "anexado referente a Ordem de Compra ")
        + numero;

    korva::DataSet &r = Q_Relatorio;
    // A query without rows gives an empty address, so the check below also stops that case, and
    // the code after it can rely on a current row in r.
    const QString emailComprador = r.isEmpty() ? QString() : texto(r, "e_mail_comprador");
    if (emailComprador.trimmed().isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Error,
                                 QStringLiteral("É necessário configurar o mail do comprador."));
        return;
    }
    // The company's stored choice is only the starting value: the dialog can change it, and a
    // failed Encrypt near the end turns it off.
    bool lembrar = inteiro(r, "gravar_senha_autenticacao") == 1;
    QString senha;
    {
        // Decrypt writes into a fixed, zero-filled buffer. The text is copied into senha and the
        // buffer is overwritten right away, so this plain copy does not stay on the stack.
        char decifrada[KORVA_MAIL_SHORT_TEXT_BUFFER] = {};
        Decrypt(texto(r, "senha_autenticacao").toUtf8().constData(), decifrada);
        senha = QString::fromUtf8(decifrada);
        std::fill(std::begin(decifrada), std::end(decifrada), '\0');
    }
    const bool autentica = inteiro(r, "utiliza_autenticacao_servidor") == 1;
    // The password is asked for only when the company's mail settings require authentication. The
    // stored password is filled in only when the company chose to keep it; otherwise the user has
    // to type it.
    if (autentica) {
        auto *dialogo = korva::createForm<TF_AutenticaSenha>(nullptr);
        dialogo->edtEmail->setText(emailComprador);
        dialogo->cbGravaSenha->setChecked(lembrar);
        if (lembrar)
            dialogo->edtSenha->setText(senha);
        // Cleared before the dialog opens, so closing it without authenticating counts as a cancel
        // and ends the method with nothing sent.
        dialogo->Autenticou = false;
        try {
            dialogo->showModal();
        } catch (...) {
            dialogo->free();
            throw;
        }
        // The results are copied out before free(), because the dialog must not be read after
        // that.
        const bool autenticou = dialogo->Autenticou;
        if (autenticou) {
            lembrar = dialogo->cbGravaSenha->isChecked();
            senha = dialogo->edtSenha->text();
        }
        dialogo->free();
        if (!autenticou)
            return;
    } else {
        // Without authentication there is nothing to remember, so the update at the end writes 0
        // and passes an empty QString as the password.
        lembrar = false;
    }

    // Checked before the folder and the PDF are made, so a rancher without an address leaves no
    // file behind.
    const QString emailPecuarista = texto(r, "e_mail_pecuarista");
    if (emailPecuarista.trimmed().isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Error,
                                 QStringLiteral("É necessário configurar o mail do fornecedor ")
                                     + texto(r, "fornecedor") + QStringLiteral("."));
        return;
    }

    // The attachment lives in a folder only this user can read, and goes with it afterwards.
    bool enviado = false;
    QString causa; // why the send failed, for the error window's technical text
    {
        // Qt replaces the six X characters with random ones, so two sends get separate folders,
        // and deletes the folder with its contents in the destructor. The inner block makes that
        // happen before any error window opens.
        QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/korva-ordem-XXXXXX"));
        // When the folder cannot be created, print and send are skipped and enviado stays false,
        // so the user gets the same messages as for a failed send, with Qt's error text as the
        // cause.
        if (!pasta.isValid())
            causa = pasta.errorString();
        if (pasta.isValid()) {
            const QString arquivo = pasta.filePath(NomeAnexo);
            try {
                // Q_Relatorio is still open from AbreRelatorio, so the PDF shows the same order
                // that supplied the addresses and mail settings.
                TR_OrdemCompra &formulario = *ppReport1;
                formulario.deviceType = korva::Report::Device::PdfFile;
                formulario.textFileName = arquivo;
                formulario.showPrintDialog = false;
                korva::ReportEngine::print(formulario);
                // Enviar takes plain pointers, so each converted text is kept in a named
                // QByteArray until the call is over; a pointer taken from a temporary in an
                // earlier statement would dangle. corpo likewise has to stay unchanged while its
                // utf16() buffer is in use.
                const QByteArray host = texto(r, "host_smtp").toUtf8();
                const QByteArray hostPop3 = texto(r, "host_pop3").toUtf8();
                const QByteArray comprador = emailComprador.toUtf8();
                QByteArray segredo = senha.toUtf8();
                const QByteArray destinatario = emailPecuarista.toUtf8();
                const QByteArray titulo = assunto.toUtf8();
                const QByteArray anexo = QFile::encodeName(arquivo);
                // Only a result of 1 counts as sent; any other value leads to UltimoErroEnvio
                // below for the reason. The attachment path was encoded with QFile::encodeName,
                // the encoding for local file names, unlike the other texts, which are UTF-8.
                enviado = Enviar(hostPop3.constData(), inteiro(r, "porta_pop3"),
                                 comprador.constData(), segredo.constData(), host.constData(),
                                 inteiro(r, "porta_smtp"), comprador.constData(),
                                 segredo.constData(), comprador.constData(), "",
                                 destinatario.constData(), titulo.constData(), anexo.constData(),
                                 reinterpret_cast<const char16_t *>(corpo.utf16()),
                                 inteiro(r, "utiliza_autenticacao_servidor"),
                                 inteiro(r, "possui_conexao_segura_ssl"), "text/plain", 0, 1)
                          == 1;
                // Overwrites this copy once Enviar has returned. senha itself is kept, because it
                // is encrypted further down when the user wants it remembered.
                segredo.fill('\0');
                if (!enviado) {
                    char motivo[KORVA_MAIL_SHORT_TEXT_BUFFER] = {};
                    UltimoErroEnvio(motivo);
                    causa = QString::fromUtf8(motivo);
                }
            } catch (const std::exception &e) {
                // Any failure while producing or sending counts as a failed send.
                enviado = false;
                causa = QString::fromUtf8(e.what());
            } catch (...) {
                // An exception of any other type carries no text to show, so only the flag is
                // reset.
                enviado = false;
            }
            // Both handlers end here too, so the PDF is removed after a success, a refusal by the
            // server or an exception, before the folder itself goes.
            QFile::remove(arquivo);
        }
    }
    // The throw leaves the method, so the password update below is reached only after a successful
    // send. The guard closes the queries on the way out.
    if (!enviado) {
        korva::dialogs().message(korva::MessageKind::Error,
                                 QStringLiteral("Problemas no envio do e-mail..."));
        // The second message goes through the error window, whose technical text carries the
        // server's answer or the connection error.
        throw korva::UserError(QStringLiteral("Problemas no envio do e-mail do fornecedor ..."),
                               causa);
    }

    // The buyer's remembered password belongs to the company whose mail settings were used.
    QString guardada;
    // Only the encrypted form goes to the database; the next send reads it back from
    // senha_autenticacao and passes it to Decrypt.
    if (lembrar) {
        char cifrada[KORVA_MAIL_SHORT_TEXT_BUFFER] = {};
        // A result of 1 means the text was encrypted. On any other result the flag goes off as
        // well, so the company is not marked as keeping a password when none was stored.
        if (Encrypt(senha.toUtf8().constData(), cifrada) == 1)
            guardada = QString::fromLatin1(cifrada);
        else
            lembrar = false; // without the installation key nothing can be kept
    }
    // This runs after every successful send, even with nothing to keep: the stored choice is then
    // set to 0 and an earlier password is replaced.
    korva::Query grava;
    grava.setDatabaseName(QStringLiteral("Data_Base"));
    grava.sql().setLines({
        QStringLiteral("update korva_fis.empresa"),
        QStringLiteral("   set gravar_senha_autenticacao = :gravar,"),
        QStringLiteral("       senha_autenticacao = :senha"),
        QStringLiteral(" where codigo_empresa = :empresa"),
    });
    grava.paramByName(QStringLiteral("gravar")).setAsFloat(lembrar ? 1 : 0);
    grava.paramByName(QStringLiteral("senha")).setAsString(lembrar ? guardada : QString());
    // The company is read from the order's row, so Q_Relatorio has to be open still; the guard
    // declared earlier closes it only when the method ends.
    grava.paramByName(QStringLiteral("empresa")).setAsFloat(
        r.fieldByName(QStringLiteral("codigo_empresa"))->asFloat());
    grava.execute();
}
