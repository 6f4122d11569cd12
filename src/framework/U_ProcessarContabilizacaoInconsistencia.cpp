#include "U_ProcessarContabilizacaoInconsistencia.h"

#include "base_design.h"
#include "funcoes_globais.h"

#include "platform/db/data_source.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/ui/control_events.h"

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
    DS_Inconsistencia = std::make_unique<korva::DataSource>(Q_Inconsistencia.get());

    const auto coluna = [](const QString &titulo, const char *campo, int largura) {
        korva::GridViewColumn c;
        c.caption = titulo;
        c.fieldName = QString::fromLatin1(campo);
        c.width = largura;
        c.editable = false;
        return c;
    };
    cxGrid1->setColumns({coluna(tr("Empresa"), "CODIGO_EMPRESA", 60),
                         coluna(tr("Data"), "DATA", 80), coluna(tr("Chave"), "CHAVE", 90),
                         coluna(tr("Espécie"), "ESPECIE", 70),
                         coluna(tr("Documento"), "DOCUMENTO", 90),
                         coluna(tr("Descrição"), "DESCRICAO", 420)});
    cxGrid1->setColumnSummary(0, korva::GridViewColumn::Summary::Count, QStringLiteral("Total:,0"));
    cxGrid1->setFooterVisible(true);
    cxGrid1->setReadOnly(true);
    cxGrid1->setDataSource(DS_Inconsistencia.get());

    korva::events(B_Imprime).onClick = [this](QObject *sender) { B_ImprimeClick(sender); };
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
