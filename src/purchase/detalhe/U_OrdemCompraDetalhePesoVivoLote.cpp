// The live-weight negotiation per lot ("Peso Vivo" inner tab of the negotiation): each lot's
// farm weight and negotiated yield, after which the database rebuilds the lot's price lines.
// Every weight and yield is worked out by the server in numeric; the page only copies the
// results.
#include "U_OrdemCompraDetalhePesoVivoLote.h"

#include "consulta_sessao.h"

#include "platform/db/database.h"
#include "platform/db/database_error.h"
#include "platform/db/field.h"
#include "platform/db/transaction_scope.h"
#include "platform/db/update_sql.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/dialogs.h"

namespace {

// Takes the field name as UTF-8, so a literal with accents in this source file finds its field.
korva::Field *campo(const korva::DataSet &ds, const char *nome)
{
    return ds.fieldByName(QString::fromUtf8(nome));
}

// A number field against the value it was read with; Null equals only Null.
bool numeroMudou(const korva::Field *f)
{
    // A value read as blank text counts as Null. Null to 0 is therefore a change, while Null to
    // Null is not.
    const QVariant antes = f->oldValue();
    if (f->isNull() || antes.isNull() || antes.toString().trimmed().isEmpty())
        return f->isNull() != (antes.isNull() || antes.toString().trimmed().isEmpty());
    // Compared as numbers, not as text: a stored 450.00 retyped as 450 is no change.
    return f->asFloat() != antes.toDouble();
}

} // namespace

// Sets up the query, its update statement, the save handlers and the grid. No data is read here;
// Abre does that, or whoever opens the query that leiturasAbertura returns.
TP_OrdemCompraDetalhePesoVivoLote::TP_OrdemCompraDetalhePesoVivoLote(QWidget *aba,
                                                                     IOrdemCompraDetalhe &ordem)
    : TP_OrdemCompraDetalhePagina(aba, ordem)
{
    setupDesign(static_cast<Ui::TCP_OrdemCompraDetalhePesoVivoLote &>(*this));
    // The slaughtered weight and the discount come from subselects, not joins, so several
    // weighings and several occurrences of one lot cannot multiply each other. For example, 5000
    // kg at the farm, 100 kg of discount and 2600 kg slaughtered give a net weight of 4900 and a
    // yield of 2600 / 4900 * 100 = 53.06. A lot without weighings has a Null slaughtered weight,
    // and its yield becomes 0.
    Q_LoteAbateNegociacao.setName(QStringLiteral("Q_LoteAbateNegociacao"));
    Q_LoteAbateNegociacao.setDatabaseName(QStringLiteral("Data_Base"));
    // The real yield has no value while the net farm weight is not above 0 (0, not a division).
    Q_LoteAbateNegociacao.sql().setLines({
        QStringLiteral("select /*PRG# 3362*/ x.*,"),
        QStringLiteral("       x.peso_fazenda - coalesce(x.desconto_quilos, 0) peso_fazenda_liquido,"),
        QStringLiteral("       case when x.peso_fazenda > 0 and x.peso_fazenda - coalesce(x.desconto_quilos, 0) > 0"),
        QStringLiteral("            then coalesce(round(x.peso_abate / (x.peso_fazenda - coalesce(x.desconto_quilos, 0))"),
        QStringLiteral("                                * 100, 2), 0)"),
        QStringLiteral("            else 0 end rendimento"),
        QStringLiteral("  from (select la.id_lote_abate, la.numero_lote, la.sequencia, la.data,"),
        QStringLiteral("               la.data_liberacao_fat,"),
        QStringLiteral("               substr(pkg_especie_gado.especie_gado(la.id_ordem_compra_gado, la.id_lote_abate),"),
        QStringLiteral("                      1, 200) especie,"),
        QStringLiteral("               la.peso_fazenda, la.rendimento_negociado, ")
            + korva::RowVersion::column(QStringLiteral("la")) + QLatin1Char(','),
        QStringLiteral("               (select sum(c.peso1 + coalesce(c.peso2, 0)) from korva_pec.carcaca_pesagem c"),
        QStringLiteral("                 where c.id_lote_abate = la.id_lote_abate) peso_abate,"),
        QStringLiteral("               (select sum(o.desconto_quilos) from korva_pec.registro_abate r"),
        QStringLiteral("                  join korva_pec.registro_abate_ocorrencia o"),
        QStringLiteral("                    on o.id_registro_abate = r.id_registro_abate"),
        QStringLiteral("                 where r.id_lote_abate = la.id_lote_abate) desconto_quilos"),
        QStringLiteral("          from korva_pec.lote_abate la"),
        QStringLiteral("         where la.id_ordem_compra_gado = :id_ordem_compra) x"),
        QStringLiteral(" order by x.sequencia"),
    });
    // Two columns of the lot are written; the other columns of the query are read or worked out.
    // The row is found by the key it was read with, and the version lines must stay last, after
    // the where clause they extend.
    UPDSQL_LoteAbateNefociacao.modifySql().setLines({
        QStringLiteral("update /*PRG# 3362*/ korva_pec.lote_abate"),
        QStringLiteral("   set peso_fazenda = :peso_fazenda, rendimento_negociado = :rendimento_negociado"),
        QStringLiteral(" where id_lote_abate = :OLD_id_lote_abate"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    });
    // No statement for insert or delete, in step with the handlers below that refuse both.
    UPDSQL_LoteAbateNefociacao.insertSql().clear();
    UPDSQL_LoteAbateNefociacao.deleteSql().clear();
    Q_LoteAbateNegociacao.setUpdateObject(&UPDSQL_LoteAbateNefociacao);
    // With cached updates a post stays in memory until applyUpdates. That lets the after-post
    // handler write the row inside the same transaction as the price rebuild.
    Q_LoteAbateNegociacao.setCachedUpdates(true);
    // The handlers run in this order over a save: before-post checks the row and works out the
    // shown figures, then after-post writes it. An abort in the first keeps the second from
    // running.
    Q_LoteAbateNegociacao.afterOpen = [this](korva::DataSet &ds) { Q_LoteAbateNegociacaoAfterOpen(ds); };
    Q_LoteAbateNegociacao.beforePost = [this](korva::DataSet &ds) { Q_LoteAbateNegociacaoBeforePost(ds); };
    Q_LoteAbateNegociacao.afterPost = [this](korva::DataSet &ds) { Q_LoteAbateNegociacaoAfterPost(ds); };
    // Lots come from the slaughter schedule: no insert, no delete here.
    Q_LoteAbateNegociacao.beforeInsert = [](korva::DataSet &) { korva::abortSilently(); };
    // Covers the delete key of the grid as well as a delete called from code, since both reach the
    // data set.
    Q_LoteAbateNegociacao.beforeDelete = [](korva::DataSet &) { korva::abortSilently(); };

    // Shared by the footer totals; the cells get their own format when the query opens.
    const QString f = QStringLiteral("#,##0.00");
    // Builds one grid column. Editable and focusable go together, so the focus moves between the
    // two cells that can be typed in and skips the worked-out ones.
    auto coluna = [&](const char *campo, const char *titulo, int largura, int banda,
                      korva::GridViewColumn::Summary resumo, bool editavel) {
        korva::GridViewColumn c(QString::fromUtf8(campo), tr(titulo), largura);
        c.band = banda;
        c.editable = editavel;
        c.focusable = editavel;
        c.summary = resumo;
        // Columns without a summary keep the default format, as they have no footer value to show.
        if (resumo != korva::GridViewColumn::Summary::None)
            c.summaryFormat = f;
        return c;
    };
    using S = korva::GridViewColumn::Summary;
    // The band numbers given to the columns are positions in this list: 0 is the untitled band, 1
    // the origin weight, 2 the slaughter, 3 the yield. A band inserted in the middle means
    // renumbering the columns. Weights are summed in the footer, yields averaged, because
    // percentages do not add up.
    cxGrid6->setBands({QString(), tr("Peso Origem"), tr("Abate"), tr("Rendimento (%)")});
    cxGrid6->setColumns({
        coluna("sequencia", QT_TR_NOOP("Lote"), 50, 0, S::None, false),
        coluna("especie", QT_TR_NOOP("Espécie"), 140, 0, S::None, false),
        coluna("peso_fazenda", QT_TR_NOOP("Fazenda"), 90, 1, S::Sum, true),
        coluna("desconto_quilos", QT_TR_NOOP("Desconto (Kg)"), 90, 1, S::Sum, false),
        coluna("peso_fazenda_liquido", QT_TR_NOOP("Líquido"), 90, 1, S::Sum, false),
        coluna("peso_abate", QT_TR_NOOP("Peso"), 90, 2, S::Sum, false),
        coluna("rendimento_negociado", QT_TR_NOOP("Negociado"), 80, 3, S::Average, true),
        coluna("rendimento", QT_TR_NOOP("Real"), 80, 3, S::Average, false),
    });
    cxGrid6->setFooterVisible(true);
}

// The members are destroyed after this body has run. The grid is detached and the handlers that
// capture this page are removed first, so closing the query cannot call into a page already being
// torn down. The insert and delete handlers capture nothing and may stay.
TP_OrdemCompraDetalhePesoVivoLote::~TP_OrdemCompraDetalhePesoVivoLote()
{
    cxGrid6->setDataSource(nullptr);
    Q_LoteAbateNegociacao.afterOpen = nullptr;
    Q_LoteAbateNegociacao.beforePost = nullptr;
    Q_LoteAbateNegociacao.afterPost = nullptr;
}

void TP_OrdemCompraDetalhePesoVivoLote::Abre()
{
    // Uses the same parameter and order number as leiturasAbertura, so both ways of opening show
    // the same lots.
    reabre(Q_LoteAbateNegociacao, "id_ordem_compra", numeroOrdem());
}

std::vector<korva::Query *> TP_OrdemCompraDetalhePesoVivoLote::leiturasAbertura()
{
    // Its tab shows only for live-weight negotiation per lot.
    if (parametroCompra("VISUALIZA_NEGOCIACAO_PESO_VIVO") != 1
        || parametroCompra("NEGOCIACAO_PESO_VIVO_LOTE") != 1)
        return {};
    // The query is returned with its order number set and is not opened here. Whoever asks for the
    // list does the opening; an empty list means this tab has nothing to read.
    return {parametriza(Q_LoteAbateNegociacao, "id_ordem_compra", numeroOrdem())};
}

void TP_OrdemCompraDetalhePesoVivoLote::PostaPendente()
{
    // Edit is the one state to look for, because inserts are refused. The post goes through both
    // handlers, so it also rebuilds the price lines; a row left unchanged is cancelled there and
    // nothing is written.
    if (Q_LoteAbateNegociacao.state() == korva::DataSetState::Edit)
        Q_LoteAbateNegociacao.post();
}

// ---- per lot ------------------------------------------------------------------------------------

void TP_OrdemCompraDetalhePesoVivoLote::Q_LoteAbateNegociacaoAfterOpen(korva::DataSet &ds)
{
    // This changes the display alone. Values keep their full precision for the change test and for
    // the save.
    for (const char *nome : {"desconto_quilos", "peso_abate", "rendimento_negociado", "peso_fazenda",
                             "peso_fazenda_liquido", "rendimento"})
        campo(ds, nome)->setDisplayFormat(QStringLiteral("##,###,##0.00"));
}

void TP_OrdemCompraDetalhePesoVivoLote::bNegociacaoPesoVivoLoteClick(QObject *)
{
    korva::DataSet &ds = Q_LoteAbateNegociacao;
    // A row already being edited is left as it is, so a second click does not lose what was typed.
    // With no lots, or with the query closed, no edit is started.
    if (ds.isActive() && !ds.isEmpty() && ds.state() == korva::DataSetState::Browse)
        ds.edit();
    // The focus moves to the farm weight even when no edit was started above.
    if (korva::canFocus(cxGrid6)) {
        focaControle(cxGrid6);
        cxGrid6->setFocusedColumn(cxGrid6->columnIndex(QStringLiteral("peso_fazenda")));
    }
}

void TP_OrdemCompraDetalhePesoVivoLote::Q_LoteAbateNegociacaoBeforePost(korva::DataSet &ds)
{
    // 1. Nothing negotiated changed: nothing is stored. A changed yield alone is a change too.
    if (ds.state() == korva::DataSetState::Edit && !numeroMudou(campo(ds, "peso_fazenda"))
        && !numeroMudou(campo(ds, "rendimento_negociado"))) {
        // The cancel puts the row back to browsing, and the abort then stops the post. Without the
        // abort the post would go on to the after-post handler and rebuild the price lines for
        // nothing, for instance when 5000 is typed over 5000.
        ds.cancel();
        korva::abortSilently();
    }

    // 2. A released lot keeps its negotiation, whichever way it was released: its price lines
    //    are frozen and would otherwise be rebuilt.
    auto liberacao = consultaSessao(
        {QStringLiteral("select /*PRG# 3362*/ coalesce(data_liberacao_fat, data_liberacao_fat_wf) liberacao"),
         QStringLiteral("  from korva_pec.lote_abate where id_lote_abate = :LOTE")},
        {{QStringLiteral("LOTE"), campo(ds, "id_lote_abate")->value()}});
    // The release is read from the database at the moment of the save, since the lot may have been
    // released after the grid was opened. The grid's own row also carries just one of the two
    // release dates.
    if (!liberacao->isEmpty() && !campo(*liberacao, "liberacao")->isNull()) {
        korva::dialogs().message(
            korva::MessageKind::Warning,
            QStringLiteral("Atenção! Operção não permitida, os dados da negociação não podem ser "
                           "alterados com o Lote Liberado para Faturamento!"),
            korva::MessageButtons::Ok);
        // Unlike step 1, the row is not cancelled here; the abort only stops the post.
        korva::abortSilently();
    }

    // 3-4. Net farm weight and real yield (two places, halves to even); 0 while the net weight
    //      is not above 0.
    auto calculo = consultaSessao(
        {
            QStringLiteral("select liquido,"),
            QStringLiteral("       case when pf > 0 and pa > 0 and liquido > 0"),
            QStringLiteral("            then (floor(r) + case when r - floor(r) > 0.5 then 1"),
            QStringLiteral("                                  when r - floor(r) < 0.5 then 0"),
            QStringLiteral("                                  else mod(floor(r), 2) end) / 100"),
            QStringLiteral("            else 0 end rendimento"),
            QStringLiteral("  from (select pf, pa, liquido,"),
            QStringLiteral("               case when liquido > 0 then pa / liquido * 10000 end r"),
            QStringLiteral("          from (select pf, pa,"),
            QStringLiteral("                       case when pf > 0 then pf - dq else 0 end liquido"),
            QStringLiteral("                  from (select coalesce(CAST(:PF AS numeric), 0) pf,"),
            QStringLiteral("                               coalesce(CAST(:PA AS numeric), 0) pa,"),
            QStringLiteral("                               coalesce(CAST(:DQ AS numeric), 0) dq) v) w) x"),
        },
        {{QStringLiteral("PF"), campo(ds, "peso_fazenda")->value()},
         {QStringLiteral("PA"), campo(ds, "peso_abate")->value()},
         {QStringLiteral("DQ"), campo(ds, "desconto_quilos")->value()}});
    // With 5000 farm, 100 discount and 2600 slaughtered, the net is 4900 and r is 5306.12, which
    // rounds to 5306 and gives 53.06. On an exact half the even neighbour wins: 5012.5 gives
    // 50.12, 5013.5 gives 50.14. A discount above the farm weight leaves a negative net and a
    // yield of 0. Both fields are for display and are not in the update statement; setting them
    // spares reading the lots again.
    campo(ds, "peso_fazenda_liquido")->setValue(campo(*calculo, "liquido")->value());
    campo(ds, "rendimento")->setValue(campo(*calculo, "rendimento")->value());
}

void TP_OrdemCompraDetalhePesoVivoLote::Q_LoteAbateNegociacaoAfterPost(korva::DataSet &ds)
{
    // The key is taken before the updates are applied, and it names the lot whose price lines are
    // rebuilt below.
    const QVariant lote = campo(ds, "id_lote_abate")->value();
    // The lot's new figures and its rebuilt price lines are one unit: when the rebuild fails
    // neither stays, and the change stays pending for the next save.
    korva::Database *banco = Q_LoteAbateNegociacao.connection();
    // Checked before anything is written, because the transaction scope needs a real connection.
    if (!banco)
        throw korva::DatabaseError(QStringLiteral("Database 'Data_Base' not found"));
    // An exception before the commit below leaves the scope uncommitted, which is how a failed
    // rebuild takes the lot's update back with it.
    korva::TransactionScope escopo(*banco);
    // The update has to come before the call, since the procedure receives only the lot's key and
    // so must find the new weight and yield in the table.
    ds.applyUpdates();
    // The database rebuilds the lot's price lines from the new farm weight and yield.
    korva::Query gera;
    // The same database name as the lots query, so that the call belongs to the transaction opened
    // above.
    gera.setDatabaseName(QStringLiteral("Data_Base"));
    gera.sql().setLines({QStringLiteral(
        "CALL pkg_ordem_compra_gado.gerar_lote_abate_preco_lote(CAST(:id_lote_abate AS numeric))")});
    gera.paramByName(QStringLiteral("id_lote_abate")).setValue(lote);
    gera.execute();
    escopo.commit();
    // The cache is cleared last. If the commit itself fails, the change is still pending here and
    // can be saved again.
    ds.commitUpdates();
}

