/*
 * Lists accounting inconsistencies in a grid and prints them as a report, both over one query, so
 * they have the same rows in the same order. The constructor builds the query, the data source
 * that the grid looks up by name, and the report with its bands. FormCreate then prepares the
 * company name and the period text, which reach the report's header labels only when a print
 * starts.
 */
#include "U_ProcessarContabilizacaoInconsistencia.h"

#include "base_design.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/report/report_engine.h"

#include "platform/ui/data/grid_view.h"

TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia = nullptr;

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(
    QObject *owner)
    : TF_Single_Form5(owner)
{
    inheritDesign(static_cast<Ui::TF_ProcessarContabilizacaoInconsistencia &>(*this),
                  Panel_Client);
    MoveBotoesBarra(Barra, ToolBar1);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    resize(885, 560);

    Q_Inconsistencia = std::make_unique<korva::Query>();
    Q_Inconsistencia->setName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->setDatabaseName(QStringLiteral("Data_Base"));
    // DESCRICAO is the first 250 characters of the error text, short enough for a grid column. The
    // full DESCRICAO_ERRO still comes with i.* and is what the report prints, so both fields must
    // stay in the statement.
    Q_Inconsistencia->sql().setLines({
        QStringLiteral("select i.*,"),
        QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
        QStringLiteral("  from korva_fis.inconsistencia_contabilizacao i"),
        QStringLiteral("order by i.data,"),
        QStringLiteral("         i.especie"),
    });
    // The grid finds it by name (its design's dataSource) once the window is created.
    DS_Inconsistencia = std::make_unique<korva::DataSourceComponent>(
        this, QStringLiteral("DS_Inconsistencia"), Q_Inconsistencia.get());

    cxGrid1->setColumns({{"CODIGO_EMPRESA", tr("Empresa"), 60},
                         {"DATA", tr("Data"), 80},
                         {"CHAVE", tr("Chave"), 90},
                         {"ESPECIE", tr("Espécie"), 70},
                         {"DOCUMENTO", tr("Documento"), 90},
                         {"DESCRICAO", tr("Descrição"), 420}});
    // Column 0 is CODIGO_EMPRESA. Its footer counts the rows and does not add up the codes.
    cxGrid1->setColumnSummary(0, korva::GridViewColumn::Summary::Count, QStringLiteral("Total:,0"));
    cxGrid1->setFooterVisible(true);
    cxGrid1->setReadOnly(true);
    criaRelatorio();
}

// Called once from the constructor, after Q_Inconsistencia exists, because the report keeps a
// plain pointer to it. The labels for company and period are stored in members, as their text is
// not known yet.
void TF_ProcessarContabilizacaoInconsistencia::criaRelatorio()
{
    using korva::BandKind;
    Relatorio = std::make_unique<korva::Report>();
    Relatorio->name = QStringLiteral("Relatorio");
    Relatorio->documentName = QStringLiteral("Relação Inconsistências Contabilização");
    // The order is left, top, right, bottom. On a sheet 210 mm wide the side margins leave 197.3
    // mm, enough for the 197 used by the title, the lines and the columns.
    Relatorio->margins = QMarginsF(6.35, 6.35, 6.35, 19.05);
    Relatorio->dataSet = Q_Inconsistencia.get();
    Relatorio->beforePrint = [this](korva::Report &) { RelatorioBeforePrint(); };

    // Adds a label 5 mm high and returns it, so the caller can still change its font or alignment,
    // or keep the pointer.
    auto rotulo = [](korva::ReportBand *banda, const QString &nome, const QString &texto,
                     double esquerda, double topo, double largura) {
        auto *l = banda->add<korva::ReportLabel>(nome, texto);
        l->left = esquerda;
        l->top = topo;
        l->width = largura;
        l->height = 5;
        return l;
    };
    // Columns: left edge and width in mm.
    const struct
    {
        // One table gives both the header titles and the detail fields their places, which keeps
        // each title above its values. Each left edge is the previous edge plus its width, as in
        // 38 + 30 = 68, and the last column ends at 114 + 83 = 197. Changing one width means
        // moving the columns after it.
        const char *campo;
        const char *titulo;
        double esquerda, largura;
    } colunas[] = {{"CODIGO_EMPRESA", "Empresa", 0, 16},  {"DATA", "Data", 16, 22},
                   {"CHAVE", "Chave", 38, 30},            {"ESPECIE", "Espécie", 68, 20},
                   {"DOCUMENTO", "Documento", 88, 26},    {"DESCRICAO_ERRO", "Descrição", 114, 83}};

    auto *cabecalho = Relatorio->addBand(BandKind::PageHeader, 27, QStringLiteral("ppHeaderBand1"));
    auto *titulo = rotulo(cabecalho, QStringLiteral("ppLabelTitulo"),
                          QStringLiteral("Relação Inconsistências Contabilização"), 0, 0, 197);
    titulo->font.pixelSize = 17;
    titulo->font.bold = true;
    titulo->alignment = Qt::AlignHCenter;
    titulo->height = 7;
    rotulo(cabecalho, QStringLiteral("ppLabelEmpresa"), QStringLiteral("Empresa:"), 0, 9, 18)
        ->font.bold = true;
    pplbEmpresa = rotulo(cabecalho, QStringLiteral("pplbEmpresa"), QString(), 18, 9, 120);
    rotulo(cabecalho, QStringLiteral("ppLabelPeriodo"), QStringLiteral("Período:"), 0, 14, 18)
        ->font.bold = true;
    pplbPeriodo = rotulo(cabecalho, QStringLiteral("pplbPeriodo"), QString(), 18, 14, 120);
    auto *linha = cabecalho->add<korva::ReportShape>(QStringLiteral("ppLine1"));
    // The column titles start at 20 and are 5 high, so the line follows directly at 25 and ends at
    // 27, the height of the band.
    linha->top = 25;
    linha->width = 197;
    linha->height = 2;
    for (const auto &c : colunas)
        rotulo(cabecalho, QStringLiteral("ppLabel_") + QLatin1String(c.campo),
               QString::fromUtf8(c.titulo), c.esquerda, 20, c.largura)
            ->font.bold = true;

    auto *detalhe = Relatorio->addBand(BandKind::Detail, 5, QStringLiteral("ppDetailBand1"));
    for (const auto &c : colunas) {
        // This column becomes a memo, and the continue below skips the one-line text that the
        // other five columns get.
        if (QLatin1String(c.campo) == QLatin1String("DESCRICAO_ERRO")) {
            // The whole description, on as many lines as it takes.
            auto *memo = detalhe->add<korva::ReportMemo>(QStringLiteral("ppDBMemo1"));
            memo->dataField = QString::fromLatin1(c.campo);
            memo->left = c.esquerda;
            memo->width = c.largura;
            memo->font.pixelSize = 11;
            continue;
        }
        auto *texto = detalhe->add<korva::ReportDBText>(
            QStringLiteral("ppDBText_") + QLatin1String(c.campo), QString::fromLatin1(c.campo));
        texto->left = c.esquerda;
        // One millimetre is left free so that neighbouring values do not touch: CHAVE ends at 67
        // and ESPECIE starts at 68.
        texto->width = c.largura - 1;
        texto->height = 5;
        texto->font.pixelSize = 11;
    }

    auto *rodape = Relatorio->addBand(BandKind::PageFooter, 8, QStringLiteral("ppFooterBand1"));
    auto *linhaRodape = rodape->add<korva::ReportShape>(QStringLiteral("ppLine2"));
    linhaRodape->width = 197;
    linhaRodape->height = 2;
    rotulo(rodape, QStringLiteral("ppLabelEmissao"), QStringLiteral("Emissão:"), 0, 2, 16);
    auto *emissao = rodape->add<korva::ReportSystemData>(QStringLiteral("ppSystemVariable1"),
                                                         korva::ReportSystemData::Data::Date);
    emissao->left = 16;
    emissao->top = 2;
    emissao->width = 30;
    emissao->height = 5;
    rotulo(rodape, QStringLiteral("ppLabelPagina"), QStringLiteral("Pag.:"), 170, 2, 10);
    auto *pagina = rodape->add<korva::ReportSystemData>(QStringLiteral("ppSystemVariable2"),
                                                        korva::ReportSystemData::Data::PageNumber);
    // The box ends at 180 + 17 = 197, so the right-aligned page number finishes level with the
    // footer's line.
    pagina->left = 180;
    pagina->top = 2;
    pagina->width = 17;
    pagina->height = 5;
    pagina->alignment = Qt::AlignRight;
}

// Members are destroyed before the base class, in reverse order of declaration: the report, then
// the data source, then the query they both point to. Keep that order in the class, and detach the
// grid before it begins.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    cxGrid1->setDataSource(nullptr); // the grid goes after the query
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(QObject *sender)
{
    TF_Single_Form5::FormCreate(sender);
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    // Both ends of the period are the current day given by DataHoraServidor, written day first.
    // The two texts are public and read only when printing starts, so they can be replaced after
    // creation.
    const QString data = DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    sPeriodoContabil = data + QStringLiteral(" a ")
                       + DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(QObject *sender)
{
    TF_Single_Form5::FormShow(sender);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject *)
{
    // The device is set again on each click, so the output goes to the printer whatever the report
    // was set to before.
    Relatorio->deviceType = korva::Report::Device::Printer;
    korva::ReportEngine::print(*Relatorio);
}

// Runs from the report's beforePrint hook, so the header shows the texts as they stand at that
// moment.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    pplbEmpresa->caption = sEmpresaContabil;
    pplbPeriodo->caption = sPeriodoContabil;
}
