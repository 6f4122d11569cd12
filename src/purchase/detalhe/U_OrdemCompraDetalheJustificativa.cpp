/*
 * Asks the user for a reclassification reason. Each time the window shows, the reasons are read
 * again into the combo with none selected, and the confirming click reaches the base window's
 * handler only once one is chosen. The caller then takes the key from motivo().
 */
#include "U_OrdemCompraDetalheJustificativa.h"

#include "platform/db/field.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

TF_OrdemCompraDetalheJustificativa *F_OrdemCompraDetalheJustificativa = nullptr;

TF_OrdemCompraDetalheJustificativa::TF_OrdemCompraDetalheJustificativa(QObject *owner)
    : TFilter5(owner)
{
    inheritDesign(static_cast<Ui::TF_OrdemCompraDetalheJustificativa &>(*this), Panel_Client);
    setObjectName(QStringLiteral("F_OrdemCompraDetalheJustificativa"));
    setWindowTitle(tr("Justificativa"));
    setPosition(Position::ScreenCenter);
    Q_Motivo.setName(QStringLiteral("Q_Motivo"));
    Q_Motivo.setDatabaseName(QStringLiteral("Data_Base"));
    Q_Motivo.sql().setLines({
        QStringLiteral("select /*PRG# 8018*/ id_motivo_reclassificacao, descricao"),
        QStringLiteral("  from korva_pec.motivo_reclassificacao"),
        QStringLiteral(" order by descricao"),
    });
    onShow = [this](QObject *sender) { FormShow(sender); };
}

QVariant TF_OrdemCompraDetalheJustificativa::motivo() const
{
    // Index -1 means no choice and gives a null value, which the confirming click tests.
    return cbxMotivo->currentIndex() < 0 ? QVariant() : cbxMotivo->currentData();
}

void TF_OrdemCompraDetalheJustificativa::FormShow(QObject *)
{
    Q_Motivo.close();
    Q_Motivo.open();
    cbxMotivo->clear();
    for (Q_Motivo.first(); !Q_Motivo.eof(); Q_Motivo.next()) {
        cbxMotivo->addItem(Q_Motivo.fieldByName(QStringLiteral("descricao"))->asString(),
                           Q_Motivo.fieldByName(QStringLiteral("id_motivo_reclassificacao"))->value());
    }
    // Qt selects the first item added to an empty combo, so without this reset a reason nobody
    // picked would be accepted.
    cbxMotivo->setCurrentIndex(-1);
}

void TF_OrdemCompraDetalheJustificativa::SpeedButton2Click(QObject *sender)
{
    if (motivo().isNull()) {
        korva::dialogs().message(korva::MessageKind::Error,
                                 QStringLiteral("É necessário informar a Justificativa! "),
                                 korva::MessageButtons::Ok);
        // Leaves before the base handler runs, so the window is not confirmed.
        korva::abortSilently();
    }
    TFilter5::SpeedButton2Click(sender);
}
