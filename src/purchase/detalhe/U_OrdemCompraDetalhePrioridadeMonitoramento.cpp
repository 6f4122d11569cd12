/*
 * Collects the answers for a monitoring request and leaves them in the dialog's own controls,
 * where the caller reads them after it closes. Each showing clears the observation and the
 * confirmation flag and loads the properties again. The request button sets the flag before
 * closing, while leaving by the other button keeps it at 0, so the flag must be checked before the
 * answers are used. The answers are read straight from the widgets, which means before the form is
 * freed.
 */
#include "U_OrdemCompraDetalhePrioridadeMonitoramento.h"

#include "base_design.h"
#include "funcoes_controles.h"

#include "platform/db/field.h"
#include "platform/ui/components.h"

#include <QBoxLayout>

TF_OrdemCompraDetalhePrioridadeMonitoramento *F_OrdemCompraDetalhePrioridadeMonitoramento = nullptr;

TF_OrdemCompraDetalhePrioridadeMonitoramento::TF_OrdemCompraDetalhePrioridadeMonitoramento(
    QObject *owner)
    : TF_Single_Form5(owner)
{
    inheritDesign(static_cast<Ui::TF_OrdemCompraDetalhePrioridadeMonitoramento &>(*this),
                  Panel_Client);
    MoveBotoesBarra(Barra, ToolBar1);
    B_Sair->setText(tr("&Cancelar"));
    korva::setTag(btnSolicitar, 1);
    korva::setTag(B_Sair, 2);
    // The bar's layout keeps the order the tags give, so a later layout pass agrees with it.
    if (auto *barra = qobject_cast<QBoxLayout *>(ToolBar1->layout())) {
        barra->removeWidget(btnSolicitar);
        barra->insertWidget(0, btnSolicitar);
    }
    resize(460, 300);

    // Offers the properties whose keys are stored in the session list, so that list must be filled
    // before the form is shown.
    Q_Propriedade.setName(QStringLiteral("Q_Propriedade"));
    Q_Propriedade.setDatabaseName(QStringLiteral("Data_Base"));
    Q_Propriedade.sql().setLines({
        QStringLiteral("select /*PRG# 3362*/ p.id_propriedade_rural, p.descricao \"Descrição\","),
        QStringLiteral("       p.cep \"Cep\", ce.logradouro \"Endereço\", '' \"Telefone\""),
        QStringLiteral("  from korva_pec.propriedade_rural p"),
        QStringLiteral("  left join korva_fin.cep ce on ce.cep = p.cep"),
        QStringLiteral(
            " where p.id_propriedade_rural in (select c.numero from korva.clausula_in c"),
        QStringLiteral("                                   where c.chave = 26)"),
        QStringLiteral(" order by p.id_propriedade_rural"),
    });
}

TF_OrdemCompraDetalhePrioridadeMonitoramento::~TF_OrdemCompraDetalhePrioridadeMonitoramento()
{
    // Cleared only when it still points here, so destroying an older dialog does not wipe the
    // pointer to a newer one.
    if (F_OrdemCompraDetalhePrioridadeMonitoramento == this)
        F_OrdemCompraDetalhePrioridadeMonitoramento = nullptr;
}

int TF_OrdemCompraDetalhePrioridadeMonitoramento::prioridade() const
{
    return rbUrgente->isChecked() ? 1 : 0;
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::setPrioridade(int valor)
{
    (valor == 1 ? rbUrgente : rbNormal)->setChecked(true);
}

QVariant TF_OrdemCompraDetalhePrioridadeMonitoramento::propriedade() const
{
    return cmbPropriedade->currentIndex() < 0 ? QVariant() : cmbPropriedade->currentData();
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::FormCreate(QObject *sender)
{
    TF_Single_Form5::FormCreate(sender);
    vNovaSolicitacao = 0;
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::FormShow(QObject *sender)
{
    TF_Single_Form5::FormShow(sender);
    // Reset on each showing, or a cancel would pass for the previous confirmation.
    vConfirmaSolicitacao = 0;
    edtObservacao->clear();
    if (ToolBar1->layout())
        ToolBar1->layout()->activate();
    OrdenaBotoesBarra(ToolBar1);
    Q_Propriedade.close();
    Q_Propriedade.open();
    cmbPropriedade->clear();
    for (Q_Propriedade.first(); !Q_Propriedade.eof(); Q_Propriedade.next())
        cmbPropriedade->addItem(
            Q_Propriedade.fieldByName(QStringLiteral("id_propriedade_rural"))->asString() + " - "
                + Q_Propriedade.fieldByName(QStringLiteral("Descrição"))->asString(),
            Q_Propriedade.fieldByName(QStringLiteral("id_propriedade_rural"))->value());
    cmbPropriedade->setCurrentIndex(cmbPropriedade->count() > 0 ? 0 : -1);
    // A single property is already selected by the line above, so propriedade() returns it without
    // the user being asked.
    korva::setVisible(pnlPropriedade, Q_Propriedade.recordCount() > 1);
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::btnSolicitarClick(QObject *)
{
    vConfirmaSolicitacao = 1;
    close();
}
