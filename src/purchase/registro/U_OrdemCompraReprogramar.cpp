/*
 * Moves one purchase order to new dates: the button handler runs the checks, asks for
 * confirmation, calls the database routine, commits and closes the dialog with Ok. The two date
 * edits are the input, and their text is parsed again at each step instead of being kept in a
 * field. The checks stop at the first failure, so the order is queried only once both dates have
 * passed. When the routine or the commit throws, the error is shown and the dialog stays open with
 * the typed dates in place.
 */
#include "U_OrdemCompraReprogramar.h"

#include "U_Datamodule_Library.h"
#include "clock.h"

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <QBoxLayout>

TF_OrdemCompraReprogramar *F_OrdemCompraReprogramar = nullptr;

// Surrounding spaces are trimmed because the pattern has no room for them. The calendar is checked
// as well, so a 31/02 of any year comes back invalid, and that is what ValidaReprogramacao tests.
QDate DataDigitada(const QLineEdit *edit)
{
    return QDate::fromString(edit->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// Writes the format DataDigitada reads. An invalid date empties the edit, so it reads back as
// invalid too.
void MostraData(QLineEdit *edit, const QDate &data)
{
    edit->setText(data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

TF_OrdemCompraReprogramar::TF_OrdemCompraReprogramar(QObject *owner, double idOrdemCompraGado)
    : TF_Single_Form5(owner), FIDOrdemCompraGado(idOrdemCompraGado)
{
    inheritDesign(static_cast<Ui::TF_OrdemCompraReprogramar &>(*this), Panel_Client);
    // The button goes ahead of the inherited toolbar buttons. With any other kind of layout the
    // cast gives null and the button stays where it is.
    if (auto *barra = qobject_cast<QBoxLayout *>(ToolBar1->layout()))
        barra->insertWidget(0, btnReprogramar);

    Q_OrdemCompra.setName(QStringLiteral("Q_OrdemCompra"));
    Q_OrdemCompra.setDatabaseName(QStringLiteral("Data_Base"));
    // The left join keeps an order whose company has no parameter row, and the coalesce defaults
    // turn missing values into 0, 0 and 'P', none of which blocks the move. The slaughter counts
    // as started once one slaughter record exists in a lot of this order.
    Q_OrdemCompra.sql().setLines({
        QStringLiteral("select /*PRG# 3356*/"),
        QStringLiteral("       coalesce(p.aceite_negociacao_futura, 0) aceite_negociacao_futura,"),
        QStringLiteral("       coalesce(o.negociacao_mercado_futuro, 0) negociacao_mercado_futuro,"),
        QStringLiteral("       coalesce(o.situacao_negociacao_m_futuro, 'P') situacao_negociacao_m_futuro,"),
        QStringLiteral("       case when exists (select 1"),
        QStringLiteral("                           from korva_pec.registro_abate r"),
        QStringLiteral("                           join korva_pec.lote_abate l on l.id_lote_abate = r.id_lote_abate"),
        QStringLiteral("                          where l.id_ordem_compra_gado = o.id_ordem_compra_gado)"),
        QStringLiteral("            then 1 else 0 end abate_iniciado"),
        QStringLiteral("  from korva_pec.ordem_compra_gado o"),
        QStringLiteral("  left join korva_pec.parametro_ordem_compra_gado p on p.codigo_empresa = o.codigo_empresa"),
        QStringLiteral(" where o.id_ordem_compra_gado = :id_ordem_compra_gado"),
    });

    // The move runs in replication mode inside the routine; the session commits right after.
    Q_ExecutaAlteracao.setName(QStringLiteral("Q_ExecutaAlteracao"));
    Q_ExecutaAlteracao.setDatabaseName(QStringLiteral("Data_Base"));
    Q_ExecutaAlteracao.sql().setLines({
        QStringLiteral("CALL /*PRG# 3356*/ pkg_ordem_compra_gado.reprogramar(:id_ordem_compra_gado,"),
        QStringLiteral("     CAST(:data_abate AS timestamp), CAST(:data_embarque AS timestamp))"),
    });
}

bool TF_OrdemCompraReprogramar::ValidaReprogramacao()
{
    const auto erro = [](const QString &mensagem) {
        korva::dialogs().message(korva::MessageKind::Error, mensagem);
        return false;
    };
    // Read once, so both dates are compared with the same day. Today itself is accepted: on the
    // 10th, the 10th passes and the 9th is refused.
    const QDate hoje = korva::Clock::now().date();
    const QDate abate = DataDigitada(edtDataAbate);
    const QDate embarque = DataDigitada(edtDataEmbarque);
    if (!abate.isValid())
        return erro(tr("É obrigatório informar a Nova Data de Abate!"));
    if (abate < hoje)
        return erro(tr("A Nova Data de Abate não pode ser menor que HOJE!"));
    if (!embarque.isValid())
        return erro(tr("É obrigatório informar a Data Embarque!"));
    if (embarque < hoje)
        return erro(tr("A Data Embarque não pode ser menor que HOJE!"));

    // Closed and reopened at each click, so the check sees the order as it is now and not as it
    // was at an earlier attempt.
    Q_OrdemCompra.close();
    Q_OrdemCompra.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(FIDOrdemCompraGado);
    Q_OrdemCompra.open();
    if (Q_OrdemCompra.isEmpty())
        return true;
    const auto valor = [this](const char *nome) {
        return Q_OrdemCompra.fieldByName(QString::fromLatin1(nome))->asString();
    };
    if (valor("abate_iniciado") == QLatin1String("1"))
        return erro(tr("Operação não permitida! O Abate da Ordem de Compra já foi iniciado!"));
    // All three must hold to refuse: the company uses the acceptance, the order is a futures one
    // and its state is A. A futures order still at P can be moved.
    if (valor("aceite_negociacao_futura") == QLatin1String("1")
        && valor("negociacao_mercado_futuro") == QLatin1String("1")
        && valor("situacao_negociacao_m_futuro") == QLatin1String("A"))
        return erro(tr("Operação não permitida! A Negociação Mercado Futuro já foi aceita pelo "
                       "produtor!"));
    return true;
}

void TF_OrdemCompraReprogramar::btnReprogramarClick(QObject *)
{
    if (!ValidaReprogramacao())
        return;
    if (korva::dialogs().message(korva::MessageKind::Confirmation,
                                 tr("Deseja mover a ordem de compra para nova data informada?"),
                                 korva::MessageButtons::YesNo)
        != korva::ModalResult::Yes)
        return;
    korva::Database &banco = *DataModule_Library->Database1;
    try {
        Q_ExecutaAlteracao.paramByName(QStringLiteral("id_ordem_compra_gado"))
            .setAsFloat(FIDOrdemCompraGado);
        Q_ExecutaAlteracao.paramByName(QStringLiteral("data_abate")).setAsDate(DataDigitada(edtDataAbate));
        Q_ExecutaAlteracao.paramByName(QStringLiteral("data_embarque"))
            .setAsDate(DataDigitada(edtDataEmbarque));
        Q_ExecutaAlteracao.execute();
        // The commit is inside the try, so a failed commit is reported like a failed routine and
        // the Ok result below is not reached.
        if (banco.inTransaction())
            banco.commit();
    } catch (const std::exception &e) {
        korva::dialogs().message(korva::MessageKind::Error,
                                 tr("Falha ao Reprogramar a Ordem de Compra!\rErro: ")
                                     + QString::fromUtf8(e.what()));
        return;
    }
    setModalResult(korva::ModalResult::Ok);
}
