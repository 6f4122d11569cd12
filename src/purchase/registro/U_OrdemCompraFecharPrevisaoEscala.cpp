/*
 * Lets the user close or reopen the forecast of one production line for the day typed in the
 * dialog. FormShow offers the caller's day; the button reads the date back and follows vAcao to
 * fechar or reabrir. Both ask for confirmation first, then check the day's orders, and only then
 * call the database routine through executa. A refused check or a failed routine leaves the dialog
 * open, and a successful one closes it.
 */
#include "U_OrdemCompraFecharPrevisaoEscala.h"

#include "U_Datamodule_Library.h"
#include "U_OrdemCompraReprogramar.h"

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <QBoxLayout>

TF_OrdemCompraFecharPrevisaoEscala *F_OrdemCompraFecharPrevisaoEscala = nullptr;

TF_OrdemCompraFecharPrevisaoEscala::TF_OrdemCompraFecharPrevisaoEscala(QObject *owner)
    : TF_Single_Form5(owner)
{
    inheritDesign(static_cast<Ui::TF_OrdemCompraFecharPrevisaoEscala &>(*this), Panel_Client);
    // The cast gives null when the tool bar has no box layout, and the button then stays where the
    // design put it.
    if (auto *barra = qobject_cast<QBoxLayout *>(ToolBar1->layout()))
        barra->insertWidget(0, btnFechar);
}

void TF_OrdemCompraFecharPrevisaoEscala::FormShow(QObject *sender)
{
    TF_Single_Form5::FormShow(sender);
    MostraData(edtDataAbate, vDataAbate);
}

void TF_OrdemCompraFecharPrevisaoEscala::B_SairClick(QObject *sender)
{
    TF_Single_Form5::B_SairClick(sender);
    close();
}

void TF_OrdemCompraFecharPrevisaoEscala::btnFecharClick(QObject *)
{
    // The day comes from the field, not from vDataAbate, so a date the user has changed is the one
    // acted on.
    const QDate data = DataDigitada(edtDataAbate);
    if (!data.isValid()) {
        korva::dialogs().message(korva::MessageKind::Warning,
                                 tr("É Necessário informar a Data do Abate!"));
        return;
    }
    if (vAcao == Acao::Fechar)
        fechar(data);
    else
        reabrir(data);
}

// Counts the line's orders for the day; with soAbertas it leaves out the four listed values of
// situacao. An order whose situacao is null is left out as well, because "not in" is not true for
// null in SQL.
int TF_OrdemCompraFecharPrevisaoEscala::contaOrdens(const QDate &data, bool soAbertas)
{
    korva::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    // The half-open range covers the whole day whatever time data_abate carries: for 10 March,
    // 14:30 on the 10th counts and 00:00 on the 11th does not.
    q.sql().setLines({
        QStringLiteral("select /*PRG# 3356*/ count(*) qtd"),
        QStringLiteral("  from korva_pec.ordem_compra_gado"),
        QStringLiteral(" where id_linha_producao = :id_linha_producao"),
        QStringLiteral("   and data_abate >= CAST(:data_abate AS date)"),
        QStringLiteral("   and data_abate < CAST(:data_abate AS date) + 1"),
        soAbertas ? QStringLiteral("   and situacao not in ('AP', 'FE', 'RE', 'CA')") : QString(),
    });
    q.paramByName(QStringLiteral("id_linha_producao")).setAsFloat(vIdLinhaProducao);
    q.paramByName(QStringLiteral("data_abate")).setAsDate(data);
    q.open();
    return int(q.fieldByName(QStringLiteral("qtd"))->asInteger());
}

void TF_OrdemCompraFecharPrevisaoEscala::fechar(const QDate &data)
{
    if (korva::dialogs().message(korva::MessageKind::Confirmation,
                                 tr("Deseja Fechar a Previsão da Escala de Abate?"),
                                 korva::MessageButtons::YesNo)
        != korva::ModalResult::Yes)
        return;
    // This count ignores situacao on purpose: a day without orders also has zero open ones, so the
    // second check alone would let it through.
    if (contaOrdens(data, false) == 0) {
        korva::dialogs().message(korva::MessageKind::Warning,
                                 tr("Não possui ordem de compra para esta data informada!"));
        return;
    }
    if (contaOrdens(data, true) > 0) {
        korva::dialogs().message(korva::MessageKind::Warning,
                                 tr("É Necessário que todas as Ordens de Compra estejam fechadas, "
                                    "aprovadas ou recebidas! "));
        return;
    }
    if (executa(QStringLiteral("fechar_previsao_escala"), data))
        close();
}

void TF_OrdemCompraFecharPrevisaoEscala::reabrir(const QDate &data)
{
    if (korva::dialogs().message(korva::MessageKind::Confirmation,
                                 tr("Deseja Reabrir a Previsão da Escala de Abate?"),
                                 korva::MessageButtons::YesNo)
        != korva::ModalResult::Yes)
        return;
    // One lot with data_fechamento filled in, reached through its order, is enough to refuse. The
    // query selects a constant because only the presence of a row matters.
    korva::Query lote;
    lote.setDatabaseName(QStringLiteral("Data_Base"));
    lote.sql().setLines({
        QStringLiteral("select /*PRG# 3356*/ 1"),
        QStringLiteral("  from korva_pec.lote_abate l"),
        QStringLiteral("  join korva_pec.ordem_compra_gado o on o.id_ordem_compra_gado = l.id_ordem_compra_gado"),
        QStringLiteral(" where o.id_linha_producao = :id_linha_producao"),
        QStringLiteral("   and o.data_abate >= CAST(:data_abate AS date)"),
        QStringLiteral("   and o.data_abate < CAST(:data_abate AS date) + 1"),
        QStringLiteral("   and l.data_fechamento is not null"),
    });
    lote.paramByName(QStringLiteral("id_linha_producao")).setAsFloat(vIdLinhaProducao);
    lote.paramByName(QStringLiteral("data_abate")).setAsDate(data);
    lote.open();
    if (!lote.isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Warning,
                                 tr("Não é permitido reabrir a previsão de abate, pois a escala já "
                                    "está fechada! "));
        return;
    }
    if (contaOrdens(data, false) == 0) {
        korva::dialogs().message(korva::MessageKind::Warning,
                                 tr("Não possui ordem de compra para esta data informada!"));
        return;
    }
    if (executa(QStringLiteral("reabrir_previsao_escala"), data))
        close();
}

// A routine name cannot be bound as a parameter, so rotina is joined into the SQL text; both
// callers pass a literal, and it has to stay that way. The line and the day are bound.
bool TF_OrdemCompraFecharPrevisaoEscala::executa(const QString &rotina, const QDate &data)
{
    korva::Database &banco = *DataModule_Library->Database1;
    try {
        korva::Query q(&banco);
        q.sql().setLines({QStringLiteral(" CALL pkg_escala_ordem_compra.") + rotina
                          + QStringLiteral("( :id_linha_producao, CAST(:data_abate AS timestamp) ) ")});
        q.paramByName(QStringLiteral("id_linha_producao")).setAsFloat(vIdLinhaProducao);
        q.paramByName(QStringLiteral("data_abate")).setAsDate(data);
        // The commit sits in the same try as the call, so a failure of either shows the message
        // and returns false.
        q.execute();
        // The routine's block ended with COMMIT: the session's work is committed with it.
        if (banco.inTransaction())
            banco.commit();
    } catch (const std::exception &e) {
        korva::dialogs().message(korva::MessageKind::Warning,
                                 tr("Erro ao Fechar Escala: ") + QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}
