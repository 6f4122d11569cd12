/*
 * Builds an advance receipt that carries two copies, the second one's components being named like
 * the first's with a "2" at the end. The constructor does all the wiring: it ties design texts to
 * the company, order and advance data sets, replaces some with labels, and installs the band
 * handlers. Captions and logo are filled in when the bands print, from whatever row the data sets
 * then stand on. The one query opened here is umaLinha_, which drives the report.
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
    // The single row makes the detail band, which holds the second copy, print once; the receipt's
    // real data comes from the three data sets bound below.
    umaLinha_.sql().setLines({QStringLiteral("select 1 linha")});
    dataSet = &umaLinha_;

    for (const QString &s : {QString(), QStringLiteral("2")}) {
        liga(QStringLiteral("EMPRESA") + s, &empresa_, QStringLiteral("RAZAO_SOCIAL"));
        liga(QStringLiteral("FILIAL") + s, &empresa_, QStringLiteral("Filial"));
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
    // The company's city and postal code under its street and number.
    for (const QString &s : {QString(), QStringLiteral("2")}) {
        // The cast is unchecked, so a component of this name must be a ReportDBText; a missing one
        // is skipped.
        auto *filial = static_cast<korva::ReportDBText *>(findComponent(QStringLiteral("FILIAL") + s));
        if (!filial)
            continue;
        korva::ReportBand *banda = s.isEmpty() ? PageHeaderBand1 : DetailBand1;
        auto *endereco = banda->add<korva::ReportDBText>(QStringLiteral("ENDERECO_EMPRESA") + s,
                                                         QStringLiteral("Endereço"));
        endereco->dataSet = &empresa_;
        // The address goes to the right of FILIAL on the same line. With FILIAL at left 10 and cut
        // to width 80, it ends at 90 and the address runs from 92 to 152.
        endereco->left = filial->left + 82;
        endereco->top = filial->top;
        endereco->width = 60;
        endereco->height = filial->height;
        filial->width = 80;
    }

    // The texts the copies compose: the description, the amount with its words, the place and
    // date of the signature.
    const auto poeTexto = [this](const QString &nome, const std::function<QString()> &texto,
                                 korva::ReportBand *banda) {
        auto *t = static_cast<korva::ReportDBText *>(findComponent(nome));
        if (!t)
            return;
        auto *l = banda->add<korva::ReportLabel>(nome + QStringLiteral("_Texto"));
        l->left = t->left;
        l->top = t->top;
        l->width = t->width;
        l->height = t->height;
        l->font = t->font;
        banda->remove(t);
        // The earlier handler is kept and called first. VALOR_LIQUIDO and DESCRICAO share a band,
        // so without this chain the second would silence the first.
        auto anterior = banda->beforePrint;
        // Captured by value, since the constructor's locals are gone when the band prints.
        banda->beforePrint = [l, texto, anterior](korva::ReportBand &b) {
            if (anterior)
                anterior(b);
            l->caption = texto();
        };
    };
    const auto valorLiquido = [this] {
        return adiantamento_.fieldByName(QStringLiteral("Valor"))->displayText()
               + QLatin1Char(' ') + ValorExtenso();
    };
    const auto localData = [this] {
        return empresa_.fieldByName(QStringLiteral("CIDADE"))->asString().trimmed()
               + QStringLiteral(", ")
               + ordem_.fieldByName(QStringLiteral("Emissão"))->asDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    };
    for (const auto &[s, banda] : {std::pair<QString, korva::ReportBand *>{QString(), TitleBand1},
                                   std::pair<QString, korva::ReportBand *>{QStringLiteral("2"), DetailBand1}}) {
        poeTexto(QStringLiteral("VALOR_LIQUIDO") + s, valorLiquido, banda);
        poeTexto(QStringLiteral("DESCRICAO") + s,
                 [] { return QStringLiteral("adiantamento para compras futuras"); }, banda);
    }
    // The capture takes the handler poeTexto has just built; dropping it would leave the amount
    // and the description blank.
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
    // This assignment replaces the handler without chaining, which works because poeTexto is not
    // used on this band.
    PageHeaderBand1->beforePrint = [this](korva::ReportBand &) { LoadLogoTipo(); };
    beforePrint = [this](korva::Report &) {
        // Reopening puts the one-row query back at its start, so the same report can be printed
        // again.
        umaLinha_.close();
        umaLinha_.open();
        LoadLogoTipo();
    };
}

// Binds a design text to a field; a name the design lacks is passed over silently.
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
    if (!QRImage1 || !QRImage1->enabled || logoCarregado_)
        return;
    // Set before the attempt, so a failed load is not repeated by the next band. A disabled
    // QRImage1 returns earlier and leaves the flag unset.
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
