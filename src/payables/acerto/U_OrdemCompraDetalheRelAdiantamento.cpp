/*
 * Previews, prints or e-mails the settlement statement of one purchase order, in layout A or B.
 * Each route calls PreparaRelatorioAcerto, which reads the company's parameters first because the
 * layout they name decides which statement query is opened, and then RelatorioDoLayout, which
 * picks the matching report. While a report runs, the hooks installed by criaRelatorios open
 * further queries for the current row and set captions and visibility. The choices are kept in
 * members that the hooks read too, so they must not change between the preparation and the writing
 * of the report.
 */
#include "U_OrdemCompraDetalheRelAdiantamento.h"

#include "acerto_relatorio_sql.h"
#include "funcoes_globais.h"
#include "weighing/romaneio_acerto.h"
#include "weighing/romaneio_texto.h"

#include "platform/db/field.h"
#include "platform/report/report_engine.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/data/num_edit.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QLocale>

TF_OrdemCompraDetalheRelAdiantamento *F_OrdemCompraDetalheRelAdiantamento = nullptr;

namespace {

void prepara(korva::Query &q, const char *nome, const QStringList &sql)
{
    q.setName(QString::fromLatin1(nome));
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.sql().setLines(sql);
}

// The query is closed before its parameters are set, so the open reads again with the new values
// instead of keeping the rows of an earlier run.
void reabre(korva::Query &q, std::initializer_list<std::pair<const char *, QVariant>> valores)
{
    q.close();
    for (const auto &[nome, valor] : valores)
        q.paramByName(QString::fromLatin1(nome)).setValue(valor);
    q.open();
}

// A missing column gives an empty text rather than an error, so one reader serves the queries of
// both layouts.
QString texto(const korva::DataSet &ds, const char *campo)
{
    const korva::Field *f = ds.findField(QString::fromLatin1(campo));
    return f ? f->asString() : QString();
}

// A closed dataset, a missing column and a null all read as 0, so a flag compared with 1 is off in
// each of these cases.
double numero(const korva::DataSet &ds, const char *campo)
{
    const korva::Field *f = ds.isActive() ? ds.findField(QString::fromLatin1(campo)) : nullptr;
    return f && !f->isNull() ? f->asFloat() : 0;
}

// A key in its shortest decimal form, never an exponent.
QString curto(double n)
{
    // The 'f' format matters for captions and file names: 1234567 stays 1234567, where QString's
    // default format would give 1.23457e+06.
    return QString::number(n, 'f', QLocale::FloatingPointShortest);
}

} // namespace

TF_OrdemCompraDetalheRelAdiantamento::TF_OrdemCompraDetalheRelAdiantamento(QObject *owner)
    : TF_Print_Form5(owner)
{
    setObjectName(QStringLiteral("F_OrdemCompraDetalheRelAdiantamento"));
    inheritDesign(static_cast<Ui::TF_OrdemCompraDetalheRelAdiantamento &>(*this), Panel_Client);
    korva::setVisible(B_Envia, true);
    korva::events(B_Envia).onClick = [this](QObject *sender) { B_EnviaClick(sender); };

    prepara(Q_Parametros, "Q_Parametros", Acerto::SqlParametros());
    prepara(Q_Parametro_Compra, "Q_Parametro_Compra", Acerto::SqlParametroCompra());
    prepara(Q_Adiantamento, "Q_Adiantamento", Acerto::SqlAdiantamento());
    prepara(Q_RelatorioA, "Q_RelatorioA", Acerto::SqlRelatorioA());
    prepara(Q_RelatorioB, "Q_RelatorioB", Acerto::SqlRelatorioB());
    prepara(Q_AcertoFormaPagamento, "Q_AcertoFormaPagamento", Acerto::SqlAcertoFormaPagamento());
    prepara(Q_PesagemFeto, "Q_PesagemFeto", Acerto::SqlPesagemFeto());
    prepara(Q_ResumoQualidadeB, "Q_ResumoQualidadeB", Acerto::SqlResumoQualidadeB());
    prepara(Q_ResumoIdadeB, "Q_ResumoIdadeB", Acerto::SqlResumoIdadeB());
    prepara(Q_ContasBancariasEntidade, "Q_ContasBancariasEntidade",
            Acerto::SqlContasBancariasEntidade());
    // Same text as Q_ContasBancariasEntidade, but a query of its own: ppRelatorioABeforePrint
    // opens one for ppSubReportContasCabecalho and the other for ppSubReportContas2.
    prepara(Q_AllContasBancarias2, "Q_AllContasBancarias2", Acerto::SqlContasBancariasEntidade());
    prepara(Q_AcertoContasBancarias, "Q_AcertoContasBancarias", Acerto::SqlAcertoContasBancarias());
    prepara(QLotes, "QLotes", Acerto::SqlLotes());
    using namespace korva::romaneio;
    prepara(Q_RomaneioAbate, "Q_RomaneioAbate", SqlRomaneioAbate(LotesDaOrdem));
    prepara(Q_ResumoRomaneioAbate, "Q_ResumoRomaneioAbate", SqlResumoRomaneioAbate(LotesDaOrdem));
    prepara(Q_ResumoRomaneioAbate2, "Q_ResumoRomaneioAbate2",
            SqlResumoRomaneioAbate2(LotesDaOrdem));
    // The two summaries follow the detail, so whoever reopens Q_RomaneioAbate, as the e-mail
    // attachment does, need not open them as well.
    Q_RomaneioAbate.afterOpen = [this](korva::DataSet &) {
        ReabreResumosRomaneioAbate(Q_RomaneioAbate, Q_ResumoRomaneioAbate, Q_ResumoRomaneioAbate2);
    };
    // The reports are built on the addresses of the queries prepared above. These are members, so
    // the pointers hold for as long as the window lives.
    criaRelatorios();
}

TF_OrdemCompraDetalheRelAdiantamento::~TF_OrdemCompraDetalheRelAdiantamento() = default;

void TF_OrdemCompraDetalheRelAdiantamento::criaRelatorios()
{
    // Dados is filled by position with pointers to the same class, so two queries in the wrong
    // order would compile and simply feed the wrong part of the statement.
    ppRelatorioA = std::make_unique<TR_AcertoLayoutA>(TR_AcertoLayoutA::Dados{
        &Q_RelatorioA, &Q_PesagemFeto, &Q_AcertoFormaPagamento, &Q_ContasBancariasEntidade,
        &Q_AllContasBancarias2, &Q_AcertoContasBancarias});
    ppRelatorioA->beforePrint = [this](korva::Report &) { ppRelatorioABeforePrint(); };
    ppRelatorioA->ppSummaryBand->beforePrint = [this](korva::ReportBand &) {
        ppSummaryBandABeforePrint();
    };
    ppRelatorioB = std::make_unique<TR_AcertoLayoutB>(
        TR_AcertoLayoutB::Dados{&Q_RelatorioB, &Q_PesagemFeto, &Q_ResumoQualidadeB, &Q_ResumoIdadeB});
    ppRelatorioB->beforePrint = [this](korva::Report &) { ppRelatorioBBeforePrint(); };
    ppRelatorioB->ppGroupFooterBand->beforePrint = [this](korva::ReportBand &) {
        ppGroupFooterBandBBeforePrint();
    };
    ppRelatorioB->ppSummaryBandResumoQualidade->beforePrint = [this](korva::ReportBand &) {
        ppSummaryBandResumoQualidadeBeforePrint();
    };
    rbRelatorioRomaneioAbate = std::make_unique<TR_RomaneioAbate>(
        &Q_RomaneioAbate, &Q_ResumoRomaneioAbate, &Q_ResumoRomaneioAbate2,
        QStringLiteral("Romaneo de Faena"));
    rbRelatorioRomaneioAbate->beforePrint = [this](korva::Report &) {
        rbRelatorioRomaneioAbate->ppLabelUsuario->caption =
            QStringLiteral("Usuário: ") + UsuarioBanco();
    };
    // This report fetches the logo in its own header hook and takes no part in logoCarregado_,
    // which covers the two statement layouts.
    rbRelatorioRomaneioAbate->ppHeaderBand1->beforePrint = [this](korva::ReportBand &) {
        rbRelatorioRomaneioAbate->ppImage1->picture = LogotipoEmpresa();
    };
}

void TF_OrdemCompraDetalheRelAdiantamento::FormShow(QObject *sender)
{
    TF_Print_Form5::FormShow(sender);
    ckbInformaValorAdiantamento->setChecked(true);
    // Called by hand so that the edit's colour, its read-only state and vINFORMA_ADTO match the
    // tick just set, whether or not the box was ticked before.
    ckbInformaValorAdiantamentoClick(ckbInformaValorAdiantamento);
    ckbImprimirGraxaria->setChecked(false);
    // vORDEM_COMPRA must already be set when the window is shown, since the order's stored advance
    // is looked up here.
    reabre(Q_Adiantamento, {{"ID_ORDEM_COMPRA_GADO", vORDEM_COMPRA}});
    if (!Q_Adiantamento.isEmpty())
        edtValorAdiantamento->setValue(numero(Q_Adiantamento, "VALOR_ADIANTAMENTO"));
    // Taken from the edit whether or not an advance was found, so the member and what the user
    // sees agree.
    vVALOR_ADIANTAMENTO = edtValorAdiantamento->value();
    nomeArquivoRomaneio.clear();
    nomeArquivoRomaneioLotes.clear();
}

void TF_OrdemCompraDetalheRelAdiantamento::ckbInformaValorAdiantamentoClick(QObject *)
{
    const bool informa = ckbInformaValorAdiantamento->isChecked();
    // Unticking wipes the typed advance. Ticking again only unlocks the edit; it does not bring
    // the old amount back.
    if (!informa)
        edtValorAdiantamento->setValue(0);
    edtValorAdiantamento->setReadOnly(!informa);
    QPalette p = edtValorAdiantamento->palette();
    // The read-only edit takes the window's button colour, so it looks locked.
    p.setColor(QPalette::Base, informa ? QColor(Qt::white) : palette().color(QPalette::Button));
    edtValorAdiantamento->setPalette(p);
    vINFORMA_ADTO = informa ? 1 : 0;
    vVALOR_ADIANTAMENTO = edtValorAdiantamento->value();
}

void TF_OrdemCompraDetalheRelAdiantamento::edtValorAdiantamentoChange(QObject *)
{
    vVALOR_ADIANTAMENTO = edtValorAdiantamento->value();
}

// Copies the controls into the members just before a run. The ckbImprimirGraxaria tick has no
// handler here, so without this call vIMPRIME_GRAXARIA would not follow it.
void TF_OrdemCompraDetalheRelAdiantamento::leOpcoes()
{
    vVALOR_ADIANTAMENTO = edtValorAdiantamento->value();
    vIMPRIME_GRAXARIA = ckbImprimirGraxaria->isChecked() ? 1 : 0;
}

QString TF_OrdemCompraDetalheRelAdiantamento::layoutAcerto() const
{
    // Valid only once PreparaRelatorioAcerto has opened Q_Parametros for the order. Callers test
    // just the first letter, so " a2" becomes "A2" and counts as layout A.
    return texto(Q_Parametros, "LAYOUT_ACERTO").trimmed().toUpper();
}

bool TF_OrdemCompraDetalheRelAdiantamento::AcertoPorIdadeAnimal()
{
    korva::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.sql().setLines({
        QStringLiteral("SELECT /*PRG# 7346*/ ACERTO_POR_IDADE_ANIMAL"),
        QStringLiteral("  FROM KORVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)"),
    });
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(EmpresaAtual());
    q.open();
    // No row for the current company, or a null flag, means no.
    return !q.isEmpty() && numero(q, "ACERTO_POR_IDADE_ANIMAL") == 1;
}

// The switches arrive as numbers because they are bound directly as query parameters. reciboUnico
// reaches layout B only, and v_aliquota_funrural, used by layout A only, is taken from the member
// instead of being passed in.
void TF_OrdemCompraDetalheRelAdiantamento::PreparaRelatorioAcerto(double graxaria,
                                                                   double reciboUnico,
                                                                   double informaAdto,
                                                                   double filtraLote,
                                                                   double adiantamento,
                                                                   double ordemCompra)
{
    // Drops the accounts of an earlier statement; ppRelatorioABeforePrint opens those this one
    // needs.
    for (korva::Query *q : {&Q_ContasBancariasEntidade, &Q_AllContasBancarias2,
                            &Q_AcertoContasBancarias})
        q->close();
    // The company's parameters (with the settings row and the server's time when an action's
    // scope reads them), then, in one more round trip, the purchase parameters of that company
    // and the reads of the statement's layout; the settlement's chosen accounts go with them
    // (the statement shows them when the purchase parameters ask for it).
    std::vector<korva::Query *> primeiras = LeiturasDaAcao::lote();
    Q_Parametros.close();
    // The parameter has to be in place before readAhead, which is given the query while it is
    // still closed.
    Q_Parametros.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setValue(ordemCompra);
    primeiras.push_back(&Q_Parametros);
    korva::Query::readAhead(primeiras);
    Q_Parametros.open();
    // Like reabre, but leaves the query closed so that several can be sent together. The query is
    // taken by reference, so the returned pointer is to the window's own member.
    const auto define = [](korva::Query &q, std::initializer_list<std::pair<const char *, QVariant>> valores) {
        q.close();
        for (const auto &[nome, valor] : valores)
            q.paramByName(QString::fromLatin1(nome)).setValue(valor);
        return &q;
    };
    // The company comes from Q_Parametros, which is why this read cannot join the first batch.
    // Without a parameter row the company is 0.
    std::vector<korva::Query *> juntas{
        define(Q_Parametro_Compra, {{"CODIGO_EMPRESA", numero(Q_Parametros, "CODIGO_EMPRESA")}})};
    const QString layout = layoutAcerto();
    if (layout.startsWith(QLatin1Char('A'))) {
        juntas.push_back(define(Q_RelatorioA, {{"ADIANTAMENTO", adiantamento},
                                               {"INFORMA_ADTO", informaAdto},
                                               {"ID_ORDEM_COMPRA_GADO", ordemCompra},
                                               {"FILTRA_LOTE_ABATE", filtraLote},
                                               {"GRAXARIA", graxaria},
                                               {"aliquota_funrural", v_aliquota_funrural}}));
        juntas.push_back(define(Q_AcertoFormaPagamento, {{"ID_ORDEM_COMPRA_GADO", ordemCompra},
                                                         {"FILTRA_LOTE_ABATE", filtraLote}}));
        // Only read ahead here: it is opened in ppRelatorioABeforePrint, and only when the
        // statement is to show the chosen accounts.
        juntas.push_back(define(Q_AcertoContasBancarias, {{"ID_ORDEM_COMPRA_GADO", ordemCompra}}));
    } else if (layout.startsWith(QLatin1Char('B'))) {
        juntas.push_back(define(Q_RelatorioB, {{"ADIANTAMENTO", adiantamento},
                                               {"INFORMA_ADTO", informaAdto},
                                               {"ID_ORDEM_COMPRA_GADO", ordemCompra},
                                               {"FILTRA_LOTE_ABATE", filtraLote},
                                               {"IMPRIME_RECIBO_UNICO", reciboUnico},
                                               {"GRAXARIA", graxaria}}));
    }
    // By now the parameters of the whole batch are set; changing one after this point would make
    // the read ahead pointless for that query.
    korva::Query::readAhead(juntas);
    Q_Parametro_Compra.open();

    if (layout.startsWith(QLatin1Char('A'))) {
        Q_RelatorioA.open();
        TR_AcertoLayoutA &r = *ppRelatorioA;
        r.ppLabelOrdemCompra->caption = curto(ordemCompra);
        r.ppLabelAssessor->caption = texto(Q_RelatorioA, "ASSESSOR");
        r.ppLabelPecuarista->caption = texto(Q_RelatorioA, "PECUARISTA");
        r.ppLabelPropriedade->caption = texto(Q_RelatorioA, "PROPRIEDADE_RURAL");
        r.ppLabelCidade->caption = texto(Q_RelatorioA, "CIDADE");
        r.ppLabelUF->caption = texto(Q_RelatorioA, "NOMEUF");
        r.ppLabelLote->caption = texto(Q_RelatorioA, "NUMERO_LOTE");
        // The text is cut by position: in "dd/mm/yyyy 14:30:00" the first 10 characters are the
        // date, and the next 9 are the space and the time, trimmed to "14:30:00". A text without a
        // time leaves the hour empty.
        const QString inicio = texto(Q_RelatorioA, "DATA_INICIO");
        r.ppLabelData->caption = inicio.left(10);
        r.ppLabelHora->caption = inicio.mid(10, 9).trimmed();
        r.ppLabelMoneda->caption = texto(Q_RelatorioA, "DESCRICAO_MOEDA");
        const QString moeda = texto(Q_RelatorioA, "DESCRICAO_MOEDA").trimmed().toUpper();
        // The name is compared trimmed and in capitals. GUARANI totals have no decimals, DOLAR
        // totals two to four, and any other currency prints two to four without a prefix.
        if (moeda == QStringLiteral("DOLAR"))
            r.ppDBTextTotalGeral->displayFormat = QStringLiteral("\"USD \",#0.00##");
        else if (moeda == QStringLiteral("GUARANI"))
            r.ppDBTextTotalGeral->displayFormat = QStringLiteral("\"GS \",#0");
        else
            r.ppDBTextTotalGeral->displayFormat = QStringLiteral(",#0.00##");
        Q_AcertoFormaPagamento.open();
    } else if (layout.startsWith(QLatin1Char('B'))) {
        Q_RelatorioB.open();
    }
}

// To be called after PreparaRelatorioAcerto, because the layout is read from the parameters opened
// there. The last path ends in the abort, which does not return, so a caller that gets a report
// can rely on it.
korva::Report &TF_OrdemCompraDetalheRelAdiantamento::RelatorioDoLayout()
{
    const QString layout = layoutAcerto();
    if (layout.startsWith(QLatin1Char('A')))
        return *ppRelatorioA;
    if (layout.startsWith(QLatin1Char('B')))
        return *ppRelatorioB;
    // Without a known layout there is no statement to show: say which setting decides it.
    korva::dialogs().message(korva::MessageKind::Warning,
                             QStringLiteral("O layout do acerto (LAYOUT_ACERTO) dos parâmetros "
                                            "da empresa deve ser \"A\" ou \"B\"."));
    korva::abortSilently();
}

void TF_OrdemCompraDetalheRelAdiantamento::visualizaOuImprime(bool imprime)
{
    // The settings and the server's time are read once for the statement and its bands; the
    // chosen accounts read ahead with the statement are not kept past it.
    LeiturasDaAcao leituras;
    // The guard also runs when the layout is refused and the abort leaves this method, so accounts
    // read ahead are dropped in that case too.
    const auto esquece = qScopeGuard([this] { korva::Query::forgetReadAhead({&Q_AcertoContasBancarias}); });
    // Must come before the preparation, whose arguments are the members this call refreshes.
    leOpcoes();
    PreparaRelatorioAcerto(vIMPRIME_GRAXARIA, vIMPRIME_RECIBO_UNICO, vINFORMA_ADTO,
                           vFILTRA_LOTE_ABATE, vVALOR_ADIANTAMENTO, vORDEM_COMPRA);
    korva::Report &relatorio = RelatorioDoLayout();
    if (imprime) {
        // One report object serves both printing and preview, so the device is set on each run
        // instead of being left from the last one.
        relatorio.deviceType = korva::Report::Device::Printer;
        korva::ReportEngine::print(relatorio);
        return;
    }
    relatorio.deviceType = korva::Report::Device::Screen;
    Preview(this, relatorio);
}

void TF_OrdemCompraDetalheRelAdiantamento::B_VisualizaClick(QObject *sender)
{
    TF_Print_Form5::B_VisualizaClick(sender);
    visualizaOuImprime(false);
}

void TF_OrdemCompraDetalheRelAdiantamento::B_ImprimeClick(QObject *sender)
{
    TF_Print_Form5::B_ImprimeClick(sender);
    visualizaOuImprime(true);
}

void TF_OrdemCompraDetalheRelAdiantamento::B_EnviaClick(QObject *)
{
    setActiveControl(nullptr); // a value being typed is written first
    leOpcoes();
    EnviarEmail();
}

void TF_OrdemCompraDetalheRelAdiantamento::ppRelatorioABeforePrint()
{
    TR_AcertoLayoutA &r = *ppRelatorioA;
    const bool porIdade = AcertoPorIdadeAnimal();
    r.ppLabelIdade->visible = porIdade;
    r.ppDBTextIdade->visible = porIdade;
    // Whichever layout prints first fetches the logo and gives it to the other as well, so it is
    // read once for this window.
    if (!logoCarregado_) {
        r.ppImageLogo->picture = LogotipoEmpresa();
        ppRelatorioB->ppImageLogo->picture = r.ppImageLogo->picture;
        logoCarregado_ = true;
    }
    r.ppLabelUsuario->caption = UsuarioBanco();
    // The currency caption and name are hidden only when the setting is 55. A missing setting
    // converts to 0 and shows them.
    const bool estrangeiro = ValorConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toDouble() != 55;
    r.ppLabelMonedaTitulo->visible = estrangeiro;
    r.ppLabelMoneda->visible = estrangeiro;

    for (korva::Query *q : {&Q_ContasBancariasEntidade, &Q_AllContasBancarias2,
                            &Q_AcertoContasBancarias})
        q->close();
    // The report object is reused, so the account blocks are hidden first; otherwise one shown in
    // an earlier run would stay on.
    r.ppSubReportContasCabecalho->visible = false;
    r.ppSubReportContas2->visible = false;
    r.ppSubReportContas5->visible = false;
    // Without statement lines the key is null, so no field is read from an empty dataset.
    const QVariant pecuarista = Q_RelatorioA.isEmpty()
                                    ? QVariant()
                                    : Q_RelatorioA.fieldByName(QStringLiteral("ID_PECUARISTA"))->value();
    // At most one account block ends up visible. The tick wins and lists the producer's accounts
    // under ppSubReportContasCabecalho. Otherwise, if the purchase parameters ask for accounts,
    // those chosen for the settlement are shown, or the producer's when none were chosen. In any
    // other case the statement has no accounts.
    if (ckbImprimirContasBancarias->isChecked()) {
        reabre(Q_ContasBancariasEntidade, {{"ID_ENTIDADE", pecuarista}});
        r.ppSubReportContasCabecalho->visible = true;
    } else if (numero(Q_Parametro_Compra, "CONTA_BANCARIA_FAVORECIDO") == 1) {
        reabre(Q_AcertoContasBancarias, {{"ID_ORDEM_COMPRA_GADO", vORDEM_COMPRA}});
        if (!Q_AcertoContasBancarias.isEmpty()) {
            r.ppSubReportContas5->visible = true;
        } else {
            reabre(Q_AllContasBancarias2, {{"ID_ENTIDADE", pecuarista}});
            r.ppSubReportContas2->visible = true;
        }
    }
}

void TF_OrdemCompraDetalheRelAdiantamento::ppSummaryBandABeforePrint()
{
    TR_AcertoLayoutA &r = *ppRelatorioA;
    // Read again for the lot of the row the statement stands on when the band is printed.
    reabre(Q_PesagemFeto, {{"ID_LOTE_ABATE", numero(Q_RelatorioA, "ID_LOTE_ABATE")}});
    r.ppLabelDespesas->caption = numero(Q_Parametros, "DIGITA_FUNRURAL_ORDEM_COMPRA") == 1
                                     ? QStringLiteral("Descontos")
                                     : QStringLiteral("Despesas");
    // A company without its own captions keeps the design's.
    const QString funrural = texto(Q_Parametros, "DESCRICAO_FUNRURAL");
    r.ppLabelFunrural->caption = funrural.isEmpty() ? QStringLiteral("Funrural") : funrural;
    const QString fundepec = texto(Q_Parametros, "DESCRICAO_CAMPO_FUNDEPEC");
    // A positive VALOR_FUNDESA takes over the line: its caption wins over the company's own, and
    // of the two value fields, which share that caption, exactly one is visible.
    const bool fundesa = numero(Q_RelatorioA, "VALOR_FUNDESA") > 0;
    r.ppLabelFundepec->caption = fundesa                ? QStringLiteral("Fundesa")
                                 : fundepec.isEmpty()   ? QStringLiteral("Fundepec")
                                                        : fundepec;
    r.ppDBTextFundepec->visible = !fundesa;
    r.ppDBTextFundesa->visible = fundesa;
    // Each of these flags must be exactly 1 to show its part of the summary; a null or missing one
    // reads as 0 and hides it.
    const bool bonus = numero(Q_Parametros, "PROGRAMA_BONUS") == 1;
    r.ppRegionBonus->visible = bonus;
    r.ppLabelTotalGeral->visible = bonus;
    const bool inss = numero(Q_Parametros, "IMPRIME_INSS") == 1;
    r.ppLabelFunrural->visible = inss;
    r.ppDBTextFunrural->visible = inss;
    r.ppRegionFrete->visible = numero(Q_Parametros, "IMPR_FRETE_COMISS_DESPESA_GTA") == 1;
}

void TF_OrdemCompraDetalheRelAdiantamento::ppRelatorioBBeforePrint()
{
    TR_AcertoLayoutB &r = *ppRelatorioB;
    // The counterpart of the test in ppRelatorioABeforePrint: both layouts get the picture,
    // whichever comes first.
    if (!logoCarregado_) {
        r.ppImageLogo->picture = LogotipoEmpresa();
        ppRelatorioA->ppImageLogo->picture = r.ppImageLogo->picture;
        logoCarregado_ = true;
    }
    const bool porIdade = AcertoPorIdadeAnimal();
    r.ppLabelIdade->visible = porIdade;
    r.ppDBTextIdade->visible = porIdade;
    r.ppLabelUsuario->caption = UsuarioBanco();
}

void TF_OrdemCompraDetalheRelAdiantamento::ppGroupFooterBandBBeforePrint()
{
    const QVariant sequencia = Q_RelatorioB.fieldByName(QStringLiteral("SEQUENCIA"))->value();
    // The quality summary is limited to the group whose footer is being printed, identified by
    // SEQUENCIA. The value stays in this query's parameter, where the age summary picks it up.
    reabre(Q_ResumoQualidadeB, {{"ID_ORDEM_COMPRA_GADO", vORDEM_COMPRA},
                                {"FILTRA_LOTE_ABATE", vFILTRA_LOTE_ABATE},
                                {"SEQUENCIA", sequencia}});
    reabre(Q_PesagemFeto, {{"ID_LOTE_ABATE", numero(Q_RelatorioB, "ID_LOTE_ABATE")}});
    ppRelatorioB->ppLabelFundepec->caption = numero(Q_RelatorioB, "VALOR_FUNDESA") > 0
                                                 ? QStringLiteral("Fundesa")
                                                 : QStringLiteral("FundePec:");
}

void TF_OrdemCompraDetalheRelAdiantamento::ppSummaryBandResumoQualidadeBeforePrint()
{
    // SEQUENCIA comes from the quality query's parameter, not from the statement's current row, so
    // both summaries cover the same group even if that row has moved. The group footer's hook must
    // have run before.
    reabre(Q_ResumoIdadeB, {{"ID_ORDEM_COMPRA_GADO", vORDEM_COMPRA},
                            {"FILTRA_LOTE_ABATE", vFILTRA_LOTE_ABATE},
                            {"SEQUENCIA", Q_ResumoQualidadeB.paramByName(QStringLiteral("SEQUENCIA")).value()}});
}

void TF_OrdemCompraDetalheRelAdiantamento::EnviarEmail()
{
    // Any answer but Yes leaves before a query is opened. The options are used as they stand, so
    // the caller has to refresh them, as B_EnviaClick does with leOpcoes.
    if (korva::dialogs().message(korva::MessageKind::Warning,
                                 QStringLiteral("Deseja enviar o acerto para o email do Pecuarista?"),
                                 korva::MessageButtons::YesNo, QStringLiteral("Atenção"))
        != korva::ModalResult::Yes)
        return;
    PreparaRelatorioAcerto(vIMPRIME_GRAXARIA, vIMPRIME_RECIBO_UNICO, vINFORMA_ADTO,
                           vFILTRA_LOTE_ABATE, vVALOR_ADIANTAMENTO, vORDEM_COMPRA);
    korva::Report &relatorio = RelatorioDoLayout();
    // Any layout other than A or B has already been refused by RelatorioDoLayout, so not starting
    // with A means B here.
    korva::Query &linhas = layoutAcerto().startsWith(QLatin1Char('A')) ? Q_RelatorioA : Q_RelatorioB;

    // The message is made of the statement's first line; without lines, of the order itself.
    Acerto::DadosEmailAcerto dados;
    if (linhas.isEmpty()) {
        dados = Acerto::LeDadosEmailAcerto(vORDEM_COMPRA, vFILTRA_LOTE_ABATE == 1);
    } else {
        // The lines are put on the first row, since the message's fields are read from the current
        // one.
        linhas.first();
        dados.idOrdemCompra = vORDEM_COMPRA;
        dados.dataAbate = texto(linhas, "DATA_ABATE");
        dados.nomeFantasiaEmpresa = texto(linhas, "NOME_FANTASIA_EMPRESA");
        dados.cidadeEmpresa = texto(linhas, "CIDADE_EMPRESA");
        dados.ufEmpresa = texto(linhas, "UF_EMPRESA");
        dados.pecuarista = texto(linhas, "PECUARISTA");
        dados.emailComprador = texto(linhas, "E_MAIL_COMPRADOR").trimmed();
        dados.emailPecuarista = texto(linhas, "E_MAIL_PECUARISTA");
    }
    // Set after both branches, so the company is that of the parameters even when the rest was
    // read from the order.
    dados.codigoEmpresa = numero(Q_Parametros, "CODIGO_EMPRESA");

    QList<Acerto::AnexoEmailAcerto> anexos;
    // An attachment is a file name and a function that writes the file at a given path, so the PDF
    // is not made here but when that function is called. Order 1234 gives ACERTO_OC1234.PDF. The
    // report is captured by reference and belongs to this window, which must still exist, with its
    // statement query open, when the file is written.
    anexos << Acerto::AnexoEmailAcerto{
        QStringLiteral("ACERTO_OC") + curto(vORDEM_COMPRA) + QStringLiteral(".PDF"),
        [&relatorio](const QString &caminho) {
            korva::ReportEngine::writePdf(relatorio, caminho);
        }};
    if (chkRomaneioDoAbate->isChecked())
        anexos += GeraAnexosRomaneio();
    Acerto::EnfileiraEmailAcerto(dados, anexos);
}

QList<Acerto::AnexoEmailAcerto> TF_OrdemCompraDetalheRelAdiantamento::GeraAnexosRomaneio()
{
    nomeArquivoRomaneio.clear();
    nomeArquivoRomaneioLotes.clear();
    // It captures nothing, so it can be copied into the writers below, which read the setting
    // again when they run.
    const auto layoutRomaneio = [] {
        return ValorConfiguracao(QStringLiteral("LAYOUT_ROMANEIO_ORDEM_COMPRA"))
            .toString()
            .trimmed()
            .toUpper();
    };
    QList<Acerto::AnexoEmailAcerto> anexos;
    // LAYOUT_H makes one PDF for the whole order, while other layouts make one file per lot.
    if (layoutRomaneio() == QStringLiteral("LAYOUT_H")) {
        nomeArquivoRomaneio = QStringLiteral("ROMANEIO_DE_ABATE_ACERTO_OC") + curto(vORDEM_COMPRA)
                              + QStringLiteral(".PDF");
        anexos << Acerto::AnexoEmailAcerto{nomeArquivoRomaneio, [this](const QString &caminho) {
                                               // The rows are read when the file is written, not
                                               // when the list is built. Opening this query also
                                               // reopens its two summaries through the afterOpen
                                               // hook.
                                               reabre(Q_RomaneioAbate,
                                                      {{"ID_ORDEM_COMPRA_GADO", vORDEM_COMPRA},
                                                       {"FILTRA_LOTE_ABATE", vFILTRA_LOTE_ABATE}});
                                               korva::ReportEngine::writePdf(
                                                   *rbRelatorioRomaneioAbate, caminho);
                                           }};
        return anexos;
    }
    QLotes.close();
    QLotes.open();
    const double empresa = numero(Q_Parametros, "CODIGO_EMPRESA");
    // Without lots the loop adds nothing and the e-mail carries the statement alone. After several
    // lots, nomeArquivoRomaneioLotes holds the name of the last one.
    for (QLotes.first(); !QLotes.eof(); QLotes.next()) {
        const double lote = numero(QLotes, "ID_LOTE_ABATE");
        nomeArquivoRomaneioLotes = korva::romaneio::NomeArquivoRomaneioAcerto(vORDEM_COMPRA, lote);
        anexos << Acerto::AnexoEmailAcerto{
            nomeArquivoRomaneioLotes,
            [this, lote, empresa, layoutRomaneio](const QString &caminho) {
                // The lot and company were captured by value, because QLotes has moved on by the
                // time this runs. The writer gets only the folder of caminho, so the file name it
                // forms must agree with NomeArquivoRomaneioAcerto.
                korva::romaneio::GravaRomaneioAcerto(RDprint1, layoutRomaneio(), vORDEM_COMPRA,
                                                     lote, empresa, QFileInfo(caminho).path());
            }};
    }
    return anexos;
}
