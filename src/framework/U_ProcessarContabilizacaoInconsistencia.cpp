#include "U_ProcessarContabilizacaoInconsistencia.h"

#include "base_design.h"
#include "funcoes_globais.h"

#include "platform/db/data_source.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/ui/control_events.h"

#include <QHeaderView>
#include <QTableWidgetItem>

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
    cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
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
    Q_Inconsistencia->afterOpen = [this](korva::DataSet &) { preencheGrade(); };
    Q_Inconsistencia->afterClose = [this](korva::DataSet &) { preencheGrade(); };
    DS_Inconsistencia = std::make_unique<korva::DataSource>(Q_Inconsistencia.get());

    korva::events(B_Imprime).onClick = [this](QObject *sender) { B_ImprimeClick(sender); };
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    Q_Inconsistencia->afterClose = nullptr;
    Q_Inconsistencia->afterOpen = nullptr;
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

void TF_ProcessarContabilizacaoInconsistencia::preencheGrade()
{
    const QStringList campos{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("DATA"),
                             QStringLiteral("CHAVE"), QStringLiteral("ESPECIE"),
                             QStringLiteral("DOCUMENTO"), QStringLiteral("DESCRICAO")};
    korva::Query &q = *Q_Inconsistencia;
    const int linhas = q.isActive() ? q.recordCount() : 0;
    cxGrid1->setRowCount(linhas);
    for (int c = 0; c < campos.size(); ++c) {
        korva::Field *campo = q.isActive() ? q.findField(campos.at(c)) : nullptr;
        for (int r = 0; r < linhas; ++r)
            cxGrid1->setItem(r, c, new QTableWidgetItem(campo ? q.displayTextAt(r, campo)
                                                               : QString()));
    }
    L_Total->setText(tr("Total: %1").arg(linhas));
}
