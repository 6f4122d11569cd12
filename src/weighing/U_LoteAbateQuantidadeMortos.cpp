/*
 * Edits the two dead-animal counts of one lot in a single row and lets a save through only when
 * they agree with the weighings on record. The caller opens the lot with AbreLote, puts the row in
 * edit and fills in the company, weights and weighed quantity before the window is shown. Posting
 * the row runs MainTableBeforePost, which loads comparison figures through Q_ValidaDados and calls
 * recusa at the first mismatch. The outcome travels back in vConfirmado: cleared on show, raised
 * when a post starts and lowered again by a refusal.
 */
#include "U_LoteAbateQuantidadeMortos.h"

#include "platform/db/field.h"
#include "platform/db/update_sql.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"

TF_LoteAbateQuantidadeMortos *F_LoteAbateQuantidadeMortos = nullptr;

TF_LoteAbateQuantidadeMortos::TF_LoteAbateQuantidadeMortos(QObject *owner) : TF_DetailGrid5(owner)
{
    inheritDesign(static_cast<Ui::TF_LoteAbateQuantidadeMortos &>(*this), Panel_Client);
    B_Novo->setVisible(false);
    FirstTabField = DBEdit9;

    // The weights, the total and the company are filled by the caller and never stored.
    Q_LoteAbate.setName(QStringLiteral("Q_LoteAbate"));
    Q_LoteAbate.setDatabaseName(QStringLiteral("Data_Base"));
    // The columns cast from 0 give the row numeric fields that the caller can fill although the
    // table has no such values here. Null counts are read as 0, so the sum in total_mortos never
    // turns null.
    Q_LoteAbate.sql().setLines({
        QStringLiteral("select /*PRG# 3366*/ id_lote_abate,"),
        QStringLiteral("       coalesce(qtde_mortos_viagem, 0) qtde_mortos_viagem,"),
        QStringLiteral("       coalesce(qtde_mortos_sequestro, 0) qtde_mortos_sequestro,"),
        QStringLiteral("       coalesce(qtde_mortos_viagem, 0) + coalesce(qtde_mortos_sequestro, 0) total_mortos,"),
        QStringLiteral("       CAST(0 AS numeric) peso_mortos_viagem, CAST(0 AS numeric) peso_mortos_sequestro,"),
        QStringLiteral("       CAST(0 AS numeric) peso_total_mortos, CAST(0 AS numeric) codigo_empresa,"),
        QStringLiteral("       CAST(0 AS numeric) qtde_pesadas, ")
            + korva::RowVersion::column(QStringLiteral("lote_abate")),
        QStringLiteral("  from korva_pec.lote_abate"),
        QStringLiteral(" where id_lote_abate = :ID_LOTE_ABATE"),
    });
    // Just the two counts are written. The row version is selected with the row and tested again
    // here, so the query and this statement must keep that column together.
    Upd_LoteAbate.modifySql().setLines({
        QStringLiteral("update KORVA_PEC.LOTE_ABATE"),
        QStringLiteral("   set QTDE_MORTOS_VIAGEM = :QTDE_MORTOS_VIAGEM,"),
        QStringLiteral("       QTDE_MORTOS_SEQUESTRO = :QTDE_MORTOS_SEQUESTRO"),
        QStringLiteral(" where ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    });
    Q_LoteAbate.setUpdateObject(&Upd_LoteAbate);
    Q_LoteAbate.setCachedUpdates(true);
    Q_LoteAbate.afterOpen = [this](korva::DataSet &ds) { MainTableAfterOpen(ds); };
    Q_LoteAbate.beforePost = [this](korva::DataSet &ds) { MainTableBeforePost(ds); };

    Q_ValidaDados.setName(QStringLiteral("Q_ValidaDados"));
    Q_ValidaDados.setDatabaseName(QStringLiteral("Data_Base"));
    // Selecting from a one-row subquery with a left join yields a row even when the company has no
    // parameters. Both destination keys then come out as 0, which MainTableBeforePost refuses. The
    // received quantity adds dead and live animals over the lot's pens: 2 + 38 and 0 + 60 give
    // 100.
    Q_ValidaDados.sql().setLines({
        QStringLiteral("select /*PRG# 3366*/ coalesce(p.tipificacao_mortos, 0) tipificacao_mortos,"),
        QStringLiteral("       coalesce(p.tipificacao_sequestro, 0) tipificacao_sequestro,"),
        QStringLiteral("       (select count(*) from korva_pec.carcaca_pesagem c"),
        QStringLiteral("         where c.id_lote_abate = :ID_LOTE_ABATE"),
        QStringLiteral("           and c.id_tipificacao_gado = p.tipificacao_sequestro) qtde_mortos_sequestro,"),
        QStringLiteral("       (select count(*) from korva_pec.carcaca_pesagem c"),
        QStringLiteral("         where c.id_lote_abate = :ID_LOTE_ABATE"),
        QStringLiteral("           and c.id_tipificacao_gado = p.tipificacao_mortos) qtde_mortos_viagem,"),
        QStringLiteral("       (select coalesce(sum(coalesce(lc.quantidade_morto, 0) + coalesce(lc.quantidade, 0)), 0)"),
        QStringLiteral("          from korva_pec.lote_abate_curral lc"),
        QStringLiteral("         where lc.id_lote_abate = :ID_LOTE_ABATE) qtde_recebida"),
        QStringLiteral("  from (select 1) x"),
        QStringLiteral("  left join korva_pec.parametros p on p.codigo_empresa = :CODIGO_EMPRESA"),
    });
}

// Closes first because the new key only takes effect when the query is opened again. Must run
// before the caller edits the row, since reopening replaces it.
void TF_LoteAbateQuantidadeMortos::AbreLote(double idLoteAbate)
{
    Q_LoteAbate.close();
    Q_LoteAbate.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(idLoteAbate);
    Q_LoteAbate.open();
}

void TF_LoteAbateQuantidadeMortos::FormShow(QObject *sender)
{
    DS_LoteAbate.setDataSet(MainTable);
    TF_DetailGrid5::FormShow(sender);
    // Cleared on each show, so leaving without a save reports no confirmation.
    vConfirmado = false;
    setActiveControl(DBEdit9);
}

void TF_LoteAbateQuantidadeMortos::B_GravaClick(QObject *sender)
{
    // Leaving the active control runs its pending exit handler (the total) before the save.
    setActiveControl(nullptr);
    TF_DetailGrid5::B_GravaClick(sender);
}

void TF_LoteAbateQuantidadeMortos::B_SairClick(QObject *sender)
{
    TF_DetailGrid5::B_SairClick(sender);
    setActiveControl(nullptr);
}

void TF_LoteAbateQuantidadeMortos::DBEdit9Exit(QObject *)
{
    // The total can be written only while the row is being edited; leaving the control at another
    // time changes nothing. With 3 dead in transport and 2 in sequestration it becomes 5.
    if (Q_LoteAbate.state() != korva::DataSetState::Edit
        && Q_LoteAbate.state() != korva::DataSetState::Insert)
        return;
    Q_LoteAbate.fieldByName(QStringLiteral("TOTAL_MORTOS"))
        ->setAsFloat(Q_LoteAbate.fieldByName(QStringLiteral("QTDE_MORTOS_VIAGEM"))->asFloat()
                     + Q_LoteAbate.fieldByName(QStringLiteral("QTDE_MORTOS_SEQUESTRO"))->asFloat());
}

void TF_LoteAbateQuantidadeMortos::MainTableAfterOpen(korva::DataSet &ds)
{
    for (const char *campo : {"PESO_MORTOS_VIAGEM", "PESO_MORTOS_SEQUESTRO", "PESO_TOTAL_MORTOS"})
        ds.fieldByName(QString::fromLatin1(campo))->setDisplayFormat(QStringLiteral("##,###,##0.00"));
}

// Does not return: the exception abandons the post after the message is shown. The checks in
// MainTableBeforePost rely on this, as they follow one another without an else or a return.
void TF_LoteAbateQuantidadeMortos::recusa(const QString &texto)
{
    korva::dialogs().message(korva::MessageKind::Warning, texto);
    vConfirmado = false;
    throw korva::SilentAbort();
}

void TF_LoteAbateQuantidadeMortos::MainTableBeforePost(korva::DataSet &ds)
{
    // Raised before the checks, because each refusal lowers it again through recusa.
    vConfirmado = true;
    // A count of dead animals is never below zero, whatever the weighings say.
    const std::pair<const char *, QWidget *> contagens[] = {{"QTDE_MORTOS_VIAGEM", DBEdit8},
                                                            {"QTDE_MORTOS_SEQUESTRO", DBEdit9}};
    for (const auto &[campo, edit] : contagens) {
        if (ds.fieldByName(QString::fromLatin1(campo))->asFloat() < 0) {
            // Focus moves before the refusal, since nothing after recusa is executed.
            korva::setFocus(edit);
            recusa(tr("Atenção! A quantidade de animais mortos não pode ser negativa!"));
        }
    }
    Q_ValidaDados.close();
    // The company comes from the row itself, so the caller must have filled CODIGO_EMPRESA before
    // the post.
    Q_ValidaDados.paramByName(QStringLiteral("ID_LOTE_ABATE"))
        .setAsFloat(ds.fieldByName(QStringLiteral("ID_LOTE_ABATE"))->asFloat());
    Q_ValidaDados.paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setAsFloat(ds.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asFloat());
    Q_ValidaDados.open();
    const auto valida = [this](const char *campo) {
        return Q_ValidaDados.fieldByName(QString::fromLatin1(campo))->asFloat();
    };
    // A key of 0 stands for a destination that is not set. Both destinations are required, even
    // when the matching count is 0, because the counts below depend on them.
    if (valida("TIPIFICACAO_MORTOS") == 0)
        recusa(tr("Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos "
                  "Parametros de Compra Gado! Verifique!"));
    if (valida("TIPIFICACAO_SEQUESTRO") == 0)
        recusa(tr("Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos "
                  "Parametros de Compra Gado! Verifique!"));
    // The count must equal the number of the lot's weighings with the sequestration grade: 3
    // entered against 2 weighed is refused. Both are whole numbers, so comparing them exactly is
    // sound.
    if (ds.fieldByName(QStringLiteral("QTDE_MORTOS_SEQUESTRO"))->asFloat()
        != valida("QTDE_MORTOS_SEQUESTRO"))
        recusa(QStringLiteral("\"")
               + tr("Atenção! A quantidade de animais mortos em sequestro não confere com as "
                    "pesagens cadastradas para este Lote! Verifique!"));
    if (ds.fieldByName(QStringLiteral("QTDE_MORTOS_VIAGEM"))->asFloat()
        != valida("QTDE_MORTOS_VIAGEM"))
        recusa(QStringLiteral("\"")
               + tr("Atenção! A quantidade de animais mortos em Viagem não confere com as "
                    "pesagens cadastradas para este Lote! Verifique!"));
    // Weighing fewer animals than received is accepted, and so is an equal number; 101 weighed
    // against 100 received is refused. A lot without pen rows counts as 0 received.
    const double recebida = valida("QTDE_RECEBIDA");
    const double pesadas = ds.fieldByName(QStringLiteral("QTDE_PESADAS"))->asFloat();
    if (recebida < pesadas)
        recusa(QStringLiteral("\"") + tr("Operação não permitida! Quantidade de animais Pesadas(")
               + QString::number(pesadas, 'f', 0) + tr(") ultrapassou a quantidade Recebida(")
               + QString::number(recebida, 'f', 0) + QStringLiteral(")!"));
}
