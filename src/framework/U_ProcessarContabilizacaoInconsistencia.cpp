#include "U_ProcessarContabilizacaoInconsistencia.h"

#include "base_design.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/db/query.h"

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
    B_Imprime->setEnabled(false); // the printed report comes with the print window

    Q_Inconsistencia = std::make_unique<korva::Query>();
    Q_Inconsistencia->setName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->setDatabaseName(QStringLiteral("Data_Base"));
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
    cxGrid1->setColumnSummary(0, korva::GridViewColumn::Summary::Count, QStringLiteral("Total:,0"));
    cxGrid1->setFooterVisible(true);
    cxGrid1->setReadOnly(true);
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    cxGrid1->setDataSource(nullptr); // the grid goes after the query
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(QObject *sender)
{
    TF_Single_Form5::FormCreate(sender);
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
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
    // The report "Relação Inconsistências Contabilização" is printed by the print window.
}
