/*
 * Wires an inherited two-copy receipt layout to three borrowed data sets. The constructor points
 * plain texts at their fields and swaps composed ones for labels whose captions are worked out in
 * the bands' beforePrint handlers, so they follow the rows current at print time. The first copy
 * lies in the page header and title bands, the second in the detail band, its component names
 * ending in "2". Handlers on one band are chained: each new one must call the one it replaces, or
 * earlier captions stay blank.
 */
#include "U_RAdiantamentoRecibo.h"

#include "extenso.h"
#include "funcoes_globais.h"

#include "platform/db/data_set.h"
#include "platform/db/field.h"

#include <functional>

TF_RAdiantamentoRecibo::TF_RAdiantamentoRecibo(korva::DataSet &adiantamento,
                                               korva::DataSet &empresa, korva::DataSet &ordem)
    : adiantamento_(adiantamento), empresa_(empresa), ordem_(ordem)
{
    name = QStringLiteral("TF_RAdiantamentoRecibo");
    documentName = QStringLiteral("Recibo de Adiantamento");
    pageSize = QPageSize(QPageSize::A4);
    orientation = QPageLayout::Portrait;
    printIfEmpty = true;
    umaLinha_.setDatabaseName(QStringLiteral("Data_Base"));
    umaLinha_.sql().setLines({QStringLiteral("select 1 linha")});
    dataSet = &umaLinha_;

    // The empty suffix reaches the first copy and "2" the second, as in VALOR and VALOR2. liga
    // skips names the layout lacks, so a misspelt one raises no error and simply stays unbound.
    for (const QString &s : {QString(), QStringLiteral("2")}) {
        liga(QStringLiteral("EMPRESA") + s, &empresa_, QStringLiteral("RAZAO_SOCIAL"));
        liga(QStringLiteral("INSCRICAO_ESTADUAL") + s, &empresa_, QStringLiteral("INSCRICAO_ESTADUAL"));
        liga(QStringLiteral("CNPJ") + s, &empresa_, QStringLiteral("CGC"));
        liga(QStringLiteral("FONE_FAX") + s, &empresa_, QStringLiteral("FAX"));
        liga(QStringLiteral("VALOR") + s, &adiantamento_, QStringLiteral("Valor"));
        liga(QStringLiteral("FIRMA") + s, &empresa_, QStringLiteral("RAZAO_SOCIAL"));
        liga(QStringLiteral("VENDEDOR") + s, &ordem_, QStringLiteral("Pecuarista"));
        liga(QStringLiteral("INSCRICAO_VENDEDOR") + s, &ordem_, QStringLiteral("RG_INSCRICAO"));
        liga(QStringLiteral("UF") + s, &ordem_, QStringLiteral("UF"));
        liga(QStringLiteral("NOME") + s, &ordem_, QStringLiteral("Pecuarista"));
        liga(QStringLiteral("ENDERECO") + s, &ordem_, QStringLiteral("Propriedade Rural"));
        liga(QStringLiteral("CIDADE") + s, &ordem_, QStringLiteral("Cidade"));
        liga(QStringLiteral("CPF_CNPJ") + s, &ordem_, QStringLiteral("CPF_CNPJ"));
    }
    // The texts the copies compose: the description, the amount with its words, the place and
    // date of the signature.
    const auto poeTexto = [this](const QString &nome, const std::function<QString()> &texto,
                                 korva::ReportBand *banda) {
        // The cast is unchecked, so a name passed here must belong to a ReportDBText; an absent
        // one leaves the band as it was.
        auto *t = static_cast<korva::ReportDBText *>(findComponent(nome));
        if (!t)
            return;
        // Place, size and font are copied before the original is removed, since t is not touched
        // afterwards. The "_Texto" ending is how the loop below finds the label again.
        auto *l = banda->add<korva::ReportLabel>(nome + QStringLiteral("_Texto"));
        l->left = t->left;
        l->top = t->top;
        l->width = t->width;
        l->height = t->height;
        l->font = t->font;
        banda->remove(t);
        // On DetailBand1 three texts are replaced in turn, so the last handler calls the second,
        // which calls the first, and all three captions get filled.
        auto anterior = banda->beforePrint;
        banda->beforePrint = [l, texto, anterior](korva::ReportBand &b) {
            if (anterior)
                anterior(b);
            l->caption = texto();
        };
    };
    const auto valorLiquido = [this] {
        // An advance of 21.50 gives the field's display text followed by "(VINTE E UM REAIS E
        // CINQUENTA CENTAVOS)".
        return adiantamento_.fieldByName(QStringLiteral("Valor"))->displayText()
               + QLatin1Char(' ') + ValorExtenso();
    };
    const auto localData = [this] {
        return empresa_.fieldByName(QStringLiteral("CIDADE"))->asString().trimmed()
               + QStringLiteral(", ")
               + ordem_.fieldByName(QStringLiteral("Emissão"))->displayText();
    };
    // The company's street and number, then its city and postal code.
    const auto filial = [this] {
        const QString rua = empresa_.fieldByName(QStringLiteral("Filial"))->asString().trimmed();
        const QString cidade = empresa_.fieldByName(QStringLiteral("Endereço"))->asString().trimmed();
        // The dash appears only between two filled parts; with either one blank the other stands
        // alone.
        return rua.isEmpty() || cidade.isEmpty() ? rua + cidade : rua + QStringLiteral(" - ") + cidade;
    };
    for (const auto &[s, banda] : {std::pair<QString, korva::ReportBand *>{QString(), TitleBand1},
                                   std::pair<QString, korva::ReportBand *>{QStringLiteral("2"), DetailBand1}}) {
        poeTexto(QStringLiteral("FILIAL") + s, filial, s.isEmpty() ? PageHeaderBand1 : DetailBand1);
        poeTexto(QStringLiteral("VALOR_LIQUIDO") + s, valorLiquido, banda);
        poeTexto(QStringLiteral("DESCRICAO") + s,
                 [] { return QStringLiteral("adiantamento para compras futuras"); }, banda);
        // The long lines of the declaration in a smaller type, clear of their captions.
        for (const char *nome : {"VALOR_LIQUIDO", "DESCRICAO"})
            if (auto *c = findComponent(QLatin1String(nome) + s + QStringLiteral("_Texto"))) {
                // The right edge is held at 190: a label at 50 moves to 54 and becomes 136 wide.
                c->left += 4;
                c->width = 190 - c->left;
                c->font.pixelSize = 11;
            }
        if (auto *c = findComponent(QStringLiteral("VENDEDOR") + s)) {
            c->left += 6;
            c->width -= 6;
        }
        if (auto *c = findComponent(QStringLiteral("QRLabelFecho") + s))
            c->font.pixelSize = 11;
    }
    // Set after the loop, so anterior already holds the chain of caption handlers built there.
    TitleBand1->beforePrint = [this, anterior = TitleBand1->beforePrint, localData](korva::ReportBand &b) {
        if (anterior)
            anterior(b);
        QRLabelLocalData->caption = localData();
    };
    DetailBand1->beforePrint = [this, anterior = DetailBand1->beforePrint, localData](korva::ReportBand &b) {
        if (anterior)
            anterior(b);
        LoadLogoTipo();
        QRLabelLocalData2->caption = localData();
    };
    PageHeaderBand1->beforePrint = [this, anterior = PageHeaderBand1->beforePrint](korva::ReportBand &b) {
        LoadLogoTipo();
        if (anterior)
            anterior(b);
    };
    // Reopening the one-row query at the start of a run puts it back on its row, so the same
    // report object can be previewed and then printed.
    beforePrint = [this](korva::Report &) {
        umaLinha_.close();
        umaLinha_.open();
        LoadLogoTipo();
    };
}

void TF_RAdiantamentoRecibo::liga(const QString &nome, korva::DataSet *dados, const QString &campo)
{
    if (auto *t = static_cast<korva::ReportDBText *>(findComponent(nome))) {
        t->dataSet = dados;
        t->dataField = campo;
    }
}

QString TF_RAdiantamentoRecibo::ValorExtenso() const
{
    const double valor = adiantamento_.fieldByName(QStringLiteral("Valor"))->asFloat();
    return QLatin1Char('(') + Extenso(valor, MoedaReal()).toUpper() + QLatin1Char(')');
}

void TF_RAdiantamentoRecibo::LoadLogoTipo()
{
    // Three handlers call this, but the flag lets one load happen per report. It is set before the
    // attempt, so a failed load is not retried, while a disabled QRImage1 returns earlier and
    // leaves a later call free to load.
    if (!QRImage1 || !QRImage1->enabled || logoCarregado_)
        return;
    logoCarregado_ = true;
    QImage logo;
    try {
        logo = LogotipoEmpresa();
    } catch (...) {
        logo = QImage(); // the receipt prints without it
    }
    QRImage1->picture = logo;
    if (QRImage2)
        QRImage2->picture = logo;
}
