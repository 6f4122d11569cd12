/*
 * Shows the slaughter lots of one day, company and line, and changes them through the register's
 * buttons and two sequence buttons. The constructor prepares the statements and hooks, FormShow
 * fixes the line and the day from the order and its current lot, and B_LocalizaClick then reads
 * the closing rule, the lots, the totals and the export state, in that order. Added and deleted
 * lots pass through MainTable's cached updates, which the after-post and after-delete hooks apply
 * at once; moved lots go through a stored routine instead. EmpresaEscala and LinhaEscala give the
 * reads their company and line, so the selection must be settled before the first read.
 */
#include "U_OrdemCompraAlteraEscalaAbate.h"

#include "U_OrdemCompra.h"
#include "U_OrdemCompraDetalheLotes.h"
#include "consulta_sessao.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/data/db_grid.h"

#include <QSignalBlocker>

TF_OrdemCompraAlteraEscalaAbate *F_OrdemCompraAlteraEscalaAbate = nullptr;

namespace {

// Alias of the connection used by the two queries built on the spot, in moveLote and
// B_ExcluiClick; the member queries go through preparaConsulta.
const QString DataBase = QStringLiteral("Data_Base");
// The sequence column: bold red on the info colour, so the order of the day stands out.
const QColor CorSequencia(255, 0, 0);
const QColor CorInfo(255, 255, 225);

// Closes the query before setting the values, so that the open runs the statement again with them
// instead of keeping the old rows. Parameters not named in the list keep the value they had.
void reabre(korva::Query &query, std::initializer_list<std::pair<const char *, QVariant>> params)
{
    query.close();
    for (const auto &[nome, valor] : params)
        query.paramByName(QString::fromLatin1(nome)).setValue(valor);
    query.open();
}

// Reads a closed or empty query as 0, which the callers rely on: no parameters row means no
// closing rule, and a line of 0 makes the schedule statements take every line of the company. The
// name is decoded as UTF-8 because the register has accented field names such as "Número Ordem
// Compra".
double numero(const korva::DataSet &ds, const char *campo)
{
    if (!ds.isActive() || ds.isEmpty())
        return 0;
    return ds.fieldByName(QString::fromUtf8(campo))->asFloat();
}

} // namespace

TF_OrdemCompraAlteraEscalaAbate::TF_OrdemCompraAlteraEscalaAbate(QObject *owner)
    : TCF_AlteraEscalaAbate(owner)
{
    setObjectName(QStringLiteral("F_OrdemCompraAlteraEscalaAbate"));

    MainTable->sql().setLines(SelectEscala());
    // Until Localiza sets them the parameters are Null: the base's show opens no row.
    for (int i = 0; i < MainTable->paramCount(); ++i)
        MainTable->params().at(i).clear();
    // The schedule is a join with calculated columns, so the insert and the delete on the lot
    // table are written out. No update statement is set here, as a lot's place is changed by
    // moveLote and not by editing the row.
    UPD_MainTable->insertSql().setLines(InsertLote());
    UPD_MainTable->deleteSql().setLines(DeleteLote());
    // The three hooks go to members that call the base's handler first. Those after post and after
    // delete are what carries a change to the database, so without them a new or deleted lot would
    // stay in the cache.
    MainTable->afterOpen = [this](korva::DataSet &ds) { MainTableAfterOpen(ds); };
    MainTable->afterPost = [this](korva::DataSet &ds) { MainTableAfterPost(ds); };
    MainTable->afterDelete = [this](korva::DataSet &ds) { MainTableAfterDelete(ds); };

    // The user's active slaughter lines, the session's company first, as in the register.
    preparaConsulta(Q_Empresa, "Q_Empresa", {
        QStringLiteral("select l.id_linha_producao, l.codigo_empresa, l.descricao,"),
        QStringLiteral("       case when l.codigo_empresa = pkg_korva.get_empresa() then 1 else 2 end campo_ordem"),
        QStringLiteral("  from korva_pcp.linha_producao l"),
        QStringLiteral("  join korva_fis.empresa e on e.codigo_empresa = l.codigo_empresa"),
        QStringLiteral(" where l.Ativa = 1"),
        QStringLiteral("   and korva.permissao_empresa(l.codigo_empresa) = 1"),
        QStringLiteral("   and l.tipo_processo = 'M'"),
        QStringLiteral(" order by campo_ordem, descricao"),
    });

    // Head allocated to the pens of the day's lots, by the sex of the received species.
    preparaConsulta(Q_Total, "Q_Total", {
        QStringLiteral("select /*PRG# 3359*/"),
        QStringLiteral("       coalesce(sum(case when eg.sexo = 'M' then lc.quantidade end), 0) total_boi,"),
        QStringLiteral("       coalesce(sum(case when eg.sexo = 'F' then lc.quantidade end), 0) total_vaca,"),
        QStringLiteral("       coalesce(sum(lc.quantidade), 0) total_geral"),
        QStringLiteral("  from korva_pec.lote_abate l"),
        QStringLiteral("  join korva_pec.ordem_compra_gado o on o.id_ordem_compra_gado = l.id_ordem_compra_gado"),
        QStringLiteral("  join korva_pec.lote_abate_curral lc on lc.id_lote_abate = l.id_lote_abate"),
        QStringLiteral("  join korva_pec.item_recebimento_gado ir"),
        QStringLiteral("    on ir.id_item_recebimento_gado = lc.id_item_recebimento_gado"),
        QStringLiteral("  left join korva_pec.especie_gado eg on eg.id_especie_gado = ir.id_especie_gado"),
        QStringLiteral(" where l.data = CAST(:DATA_ABATE AS timestamp)"),
        QStringLiteral("   and o.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)"),
        QStringLiteral("   and (CAST(:ID_LINHA_PRODUCAO AS numeric) = 0"),
        QStringLiteral("        or o.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS numeric))"),
    });

    // Gives the place of the last lot of the day, from which B_NovoClick numbers a new one. Its
    // filter on day, company and line matches the schedule's, so the number follows on from the
    // lots shown. Being an aggregate without grouping, it returns one row with a null maximum on a
    // day without lots.
    preparaConsulta(Q_Sequencia, "Q_Sequencia", {
        QStringLiteral("select /*PRG# 3359*/ max(l.sequencia) sequencia"),
        QStringLiteral("  from korva_pec.lote_abate l"),
        QStringLiteral("  join korva_pec.ordem_compra_gado o on o.id_ordem_compra_gado = l.id_ordem_compra_gado"),
        QStringLiteral(" where l.data = CAST(:DATA_ABATE AS timestamp)"),
        QStringLiteral("   and o.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)"),
        QStringLiteral("   and (CAST(:ID_LINHA_PRODUCAO AS numeric) = 0"),
        QStringLiteral("        or o.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS numeric))"),
    });

    // Read for FECHAMENTO_ESCALA_ABATE, which AtivaBotoes tests. It depends on the company alone,
    // so it has to be read again whenever the company shown changes.
    preparaConsulta(Q_Parametros, "Q_Parametros", {
        QStringLiteral("select /*PRG# 3359*/ p.*"),
        QStringLiteral("  from korva_pec.parametros p"),
        QStringLiteral(" where p.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)"),
    });

    // Counts over the whole company's day, with no filter by line: one carcass weighed on another
    // line also closes the schedule shown here.
    preparaConsulta(Q_CarcacaPesagem, "Q_CarcacaPesagem", {
        QStringLiteral("select /*PRG# 3359*/ count(*) abatidos"),
        QStringLiteral("  from korva_pec.carcaca_pesagem cp"),
        QStringLiteral("  join korva_pec.lote_abate l on l.id_lote_abate = cp.id_lote_abate"),
        QStringLiteral("  join korva_pec.ordem_compra_gado o on o.id_ordem_compra_gado = l.id_ordem_compra_gado"),
        QStringLiteral(" where l.data = CAST(:DATA_ABATE AS timestamp)"),
        QStringLiteral("   and o.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)"),
    });

    // The schedule export belongs to another system, which keeps its history in a schema of
    // its own; a database without that schema never exported a schedule.
    preparaConsulta(Q_Usuario, "Q_Usuario", {
        QStringLiteral("select /*PRG# 3359*/ n.nspname"),
        QStringLiteral("  from pg_catalog.pg_namespace n"),
        QStringLiteral(" where n.nspname = 'inac'"),
    });
    // The range runs from midnight up to, but not including, the next midnight, so a row stored
    // with a time of day still matches: for 10 March, 15:30 on that day counts and 00:00 on 11
    // March does not. One row is enough, hence the limit. Open it only after Q_Usuario has found
    // the schema, since the table does not exist without it.
    preparaConsulta(Q_INAC, "Q_INAC", {
        QStringLiteral("select /*PRG# 3359*/ 1 exportada"),
        QStringLiteral("  from inac.historico_exportacao_escala h"),
        QStringLiteral(" where h.data_abate >= CAST(:DATA_ABATE AS timestamp)"),
        QStringLiteral("   and h.data_abate < CAST(:DATA_ABATE AS timestamp) + interval '1 day'"),
        QStringLiteral("   and h.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)"),
        QStringLiteral(" limit 1"),
    });

    Grid = DBGrid1;
    // SEQUENCIA must stay the first column: the drawing handler below picks it out by position 0,
    // not by field name.
    DBGrid1->setColumns({
        {QStringLiteral("SEQUENCIA"), tr("Sequência"), 70},
        {QStringLiteral("NUMERO_LOTE"), tr("Lote"), 50},
        {QStringLiteral("CURRAL"), tr("Curral"), 120},
        {QStringLiteral("ID_ORDEM_COMPRA_GADO"), tr("O. Compra"), 70},
        {QStringLiteral("PECUARISTA"), tr("Pecuarista"), 200},
        {QStringLiteral("OBSERVACAO_RECEBIMENTO"), tr("Observação"), 180},
        {QStringLiteral("ESPECIE"), tr("Espécie"), 110},
        {QStringLiteral("QUANTIDADE_PREVISTA"), tr("Qtd. Prevista"), 80},
        {QStringLiteral("QUANTIDADE"), tr("Quantidade"), 80, QStringLiteral("##,###,##0")},
    });
    DBGrid1->onDrawColumnCell = [](korva::DataSetModel::CellStyle &celula) {
        if (celula.column != 0)
            return;
        celula.textColor = CorSequencia;
        celula.background = CorInfo;
        celula.bold = true;
    };

    // Closing the line list or changing the day reads the schedule again.
    DBLookupComboBox1->onCloseUp = [this] { korva::click(B_Localiza); };
    // Until the window is shown a change of date reads nothing: FormShow sets the date itself and
    // does a single read at the end. Afterwards the date can still change from code, when
    // B_ExcluiClick repositions the day, and this handler then brings the lots into line with it.
    connect(cxDataAbate, &QDateEdit::dateChanged, this, [this] {
        if (mostrado_)
            korva::click(B_Localiza);
    });
}

// ---- statements -------------------------------------------------------------------------------

QStringList TF_OrdemCompraAlteraEscalaAbate::SelectEscala()
{
    // The innermost select yields one row per lot; the window sums around it repeat the day's
    // totals on each row, so they can be read from whichever lot is current. QUANTIDADE_TOTAL adds
    // BOI, VACA and TOURO but not OVINOS: 10, 5 and 1 with 20 OVINOS give 16. The lateral join is
    // a left join, so a lot without pens stays listed with a null QUANTIDADE, and its planned
    // heads then come from the order's items. The aliases are quoted because PostgreSQL folds
    // unquoted names to lower case, and the outer levels refer to them in upper case.
    return {
        QStringLiteral("select /*PRG# 3359*/ X.*"),
        QStringLiteral("  from (select T.*,"),
        QStringLiteral("               sum(T.\"QUANTIDADE_BOI\" + T.\"QUANTIDADE_VACA\" + T.\"QUANTIDADE_TOURO\") over () \"QUANTIDADE_TOTAL\","),
        QStringLiteral("               sum(T.\"QUANTIDADE_TOURO\") over () \"QUANTIDADE_TOURO_TOTAL\","),
        QStringLiteral("               sum(T.\"QUANTIDADE_OVINOS\") over () \"QUANTIDADE_OVINOS_TOTAL\","),
        QStringLiteral("               sum(T.\"QUANTIDADE_BOI\") over () \"QUANTIDADE_BOI_TOTAL\","),
        QStringLiteral("               sum(T.\"QUANTIDADE_VACA\") over () \"QUANTIDADE_VACA_TOTAL\","),
        QStringLiteral("               sum(T.\"QUANTIDADE_PREVISTA\") over () \"QUANTIDADE_PREVISTA_TOTAL\""),
        QStringLiteral("          from (select L.DATA \"DATA\", L.ID_ORDEM_COMPRA_GADO \"ID_ORDEM_COMPRA_GADO\","),
        QStringLiteral("                       L.ID_LOTE_ABATE \"ID_LOTE_ABATE\", L.SEQUENCIA \"SEQUENCIA\","),
        QStringLiteral("                       L.NUMERO_LOTE \"NUMERO_LOTE\", L.SITUACAO_LOTE \"SITUACAO_LOTE\","),
        QStringLiteral("                       L.DATA_INICIO \"DATA_INICIO\", L.DATA_FIM \"DATA_FIM\", L.RASTREADO \"RASTREADO\","),
        QStringLiteral("                       substr(PKG_LOTE_ABATE.CURRAIS(L.ID_LOTE_ABATE), 1, 40) \"CURRAL\","),
        QStringLiteral("                       coalesce(PKG_LOTE_ABATE.PROPRIEDADE_RURAL_LOTE(L.ID_LOTE_ABATE),"),
        QStringLiteral("                                PKG_LOTE_ABATE.PROPRIEDADE_RURAL(O.ID_ORDEM_COMPRA_GADO),"),
        QStringLiteral("                                PR.DESCRICAO) \"PROCEDENCIA\","),
        // Without an owner on the order, its assessor stands for the rancher.
        QStringLiteral("                       coalesce(PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE),"),
        QStringLiteral("                                case when O.ID_ENTIDADE_PROPRIETARIO is null then A.NOME end,"),
        QStringLiteral("                                PKG_LOTE_ABATE.NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO),"),
        QStringLiteral("                                EP.NOME) \"PECUARISTA\","),
        QStringLiteral("                       PKG_ESPECIE_GADO.ESPECIE_GADO(O.ID_ORDEM_COMPRA_GADO, L.ID_LOTE_ABATE) \"ESPECIE\","),
        QStringLiteral("                       C.QUANTIDADE \"QUANTIDADE\","),
        QStringLiteral("                       coalesce(C.QUANTIDADE, (select sum(I.QUANTIDADE)"),
        QStringLiteral("                                                 from KORVA_PEC.ITEM_ORDEM_COMPRA_GADO I"),
        QStringLiteral("                                                where I.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO))"),
        QStringLiteral("                           \"QUANTIDADE_PREVISTA\","),
        QStringLiteral("                       coalesce(C.TOURO, 0) \"QUANTIDADE_TOURO\", coalesce(C.OVINOS, 0) \"QUANTIDADE_OVINOS\","),
        QStringLiteral("                       coalesce(C.BOI, 0) \"QUANTIDADE_BOI\", coalesce(C.VACA, 0) \"QUANTIDADE_VACA\","),
        QStringLiteral("                       substr(L.OBSERVACOES, 1, 200) \"OBSERVACOES\","),
        QStringLiteral("                       coalesce(nullif(substr(O.OBSERVACAO_RECEBIMENTO, 1, 250), ''),"),
        QStringLiteral("                                substr(C.OBSERVACAO_CURRAIS, 1, 70)) \"OBSERVACAO_RECEBIMENTO\","),
        QStringLiteral("                       case L.RASTREADO when 0 then 'Não' when 1 then 'Sim' end \"LOTE_RASTREAO\","),
        QStringLiteral("                       PR.DESCRICAO \"PROPRIEDADE_RURAL\""),
        QStringLiteral("                  from KORVA_PEC.LOTE_ABATE L"),
        QStringLiteral("                  join KORVA_PEC.ORDEM_COMPRA_GADO O on O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("                  left join KORVA_VEN.ENTIDADE A on A.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR"),
        QStringLiteral("                  left join KORVA_PEC.PROPRIEDADE_RURAL PR on PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("                  left join KORVA_VEN.ENTIDADE EP on EP.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO"),
        // The head of the order's receipts in the lot's pens, by species, and the pens' remarks.
        QStringLiteral("                  left join lateral"),
        QStringLiteral("                       (select sum(LC.QUANTIDADE) QUANTIDADE,"),
        QStringLiteral("                               sum(case when EG.SEXO = 'M' and upper(trim(EG.DESCRICAO)) = 'TOURO'"),
        QStringLiteral("                                        then LC.QUANTIDADE end) TOURO,"),
        QStringLiteral("                               sum(case when EG.SEXO = 'M' and upper(trim(EG.DESCRICAO)) = 'OVINOS'"),
        QStringLiteral("                                        then LC.QUANTIDADE end) OVINOS,"),
        QStringLiteral("                               sum(case when EG.SEXO = 'M'"),
        QStringLiteral("                                         and upper(trim(EG.DESCRICAO)) not in ('TOURO', 'OVINOS')"),
        QStringLiteral("                                        then LC.QUANTIDADE end) BOI,"),
        QStringLiteral("                               sum(case when EG.SEXO = 'F' then LC.QUANTIDADE end) VACA,"),
        QStringLiteral("                               string_agg(nullif(LC.OBSERVACAO, ''), ' / ' order by LC.CURRAL)"),
        QStringLiteral("                                   OBSERVACAO_CURRAIS"),
        QStringLiteral("                          from KORVA_PEC.LOTE_ABATE_CURRAL LC"),
        QStringLiteral("                          join KORVA_PEC.ITEM_RECEBIMENTO_GADO IR"),
        QStringLiteral("                            on IR.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO"),
        QStringLiteral("                          join KORVA_PEC.RECEBIMENTO_GADO R on R.ID_RECEBIMENTO_GADO = IR.ID_RECEBIMENTO_GADO"),
        QStringLiteral("                          left join KORVA_PEC.ESPECIE_GADO EG on EG.ID_ESPECIE_GADO = IR.ID_ESPECIE_GADO"),
        QStringLiteral("                         where LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("                           and R.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO) C on true"),
        QStringLiteral("                 where L.DATA = CAST(:DATA_ABATE AS timestamp)"),
        QStringLiteral("                   and O.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)"),
        QStringLiteral("                   and (CAST(:ID_LINHA_PRODUCAO AS numeric) = 0"),
        QStringLiteral("                        or O.ID_LINHA_PRODUCAO = CAST(:ID_LINHA_PRODUCAO AS numeric))) T) X"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral("order by X.\"SEQUENCIA\", X.\"NUMERO_LOTE\""),
    };
}

// NUMERO_LOTE counts within the order, unlike SEQUENCIA, which orders the day: an order with lots
// 1 and 3 gets 4, and an order without lots gets 1. The database works it out during the insert,
// so the grid learns the number only when the schedule is read again. An order without items
// stores a null planned quantity. PECUARISTA is filled in the grid row for display only and is not
// written.
QStringList TF_OrdemCompraAlteraEscalaAbate::InsertLote()
{
    // The lot is stored as the editor shows it: the order's next lot number and, as planned
    // heads, the heads of the order's items (nothing is in its pens yet).
    return {
        QStringLiteral("insert into /*PRG# 3359*/ KORVA_PEC.LOTE_ABATE"),
        QStringLiteral("  (ID_LOTE_ABATE, SEQUENCIA, DATA, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE,"),
        QStringLiteral("   QUANTIDADE_PREVISTA)"),
        QStringLiteral("select CAST(:ID_LOTE_ABATE AS numeric), CAST(:SEQUENCIA AS numeric),"),
        QStringLiteral("       CAST(:DATA AS timestamp), CAST(:ID_ORDEM_COMPRA_GADO AS numeric),"),
        QStringLiteral("       (select coalesce(max(l.numero_lote), 0) + 1 from KORVA_PEC.LOTE_ABATE l"),
        QStringLiteral("         where l.id_ordem_compra_gado = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)),"),
        QStringLiteral("       (select sum(i.quantidade) from KORVA_PEC.ITEM_ORDEM_COMPRA_GADO i"),
        QStringLiteral("         where i.id_ordem_compra_gado = CAST(:ID_ORDEM_COMPRA_GADO AS numeric))"),
    };
}

// Sets the statement behind MainTable's delete. It knows nothing of pens; the check that the lot
// has none is made by B_ExcluiClick before it deletes.
QStringList TF_OrdemCompraAlteraEscalaAbate::DeleteLote()
{
    // Matches on the lot's id alone, so a lot whose other columns changed since the read is
    // deleted all the same.
    return {
        QStringLiteral("delete from /*PRG# 3359*/ KORVA_PEC.LOTE_ABATE"),
        QStringLiteral("where"),
        QStringLiteral("  ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE"),
    };
}

// ---- the line and the day ---------------------------------------------------------------------

double TF_OrdemCompraAlteraEscalaAbate::EmpresaEscala() const
{
    // Three cases: the order's line is in the list, and the list's current row gives the company;
    // the window is not shown yet, and the first listed row stands in; or the window is shown with
    // a line the list does not offer, and the order's own company is used. The first case needs
    // Q_Empresa to stay on the row selecionaLinhaOrdem located, so do not move that cursor
    // elsewhere.
    if (linhaNaLista_ || (!mostrado_ && Q_Empresa.isActive() && !Q_Empresa.isEmpty()))
        return numero(Q_Empresa, "CODIGO_EMPRESA");
    return empresaOrdem_;
}

double TF_OrdemCompraAlteraEscalaAbate::LinhaEscala() const
{
    // Must choose by the same test as EmpresaEscala, or the company could come from the list and
    // the line from the order. A result of 0, from an order without a line, widens the schedule,
    // the totals and the last sequence to all lines of the company.
    if (linhaNaLista_ || (!mostrado_ && Q_Empresa.isActive() && !Q_Empresa.isEmpty()))
        return numero(Q_Empresa, "ID_LINHA_PRODUCAO");
    return linhaOrdem_;
}

// Takes the company and line from the register's current order. Both are kept even when the line
// is found in the list, and they are what the window falls back on when the list lacks it, for
// instance because the line is inactive or the user has no permission for its company.
void TF_OrdemCompraAlteraEscalaAbate::selecionaLinhaOrdem()
{
    korva::DataSet &ordem = *F_OrdemCompra->MainTable;
    empresaOrdem_ = numero(ordem, "Empresa");
    linhaOrdem_ = numero(ordem, "ID_LINHA_PRODUCAO");
    // Besides answering whether the line is listed, a successful locate leaves Q_Empresa on its
    // row, which EmpresaEscala and LinhaEscala read from then on.
    linhaNaLista_ = Q_Empresa.locate(QStringLiteral("ID_LINHA_PRODUCAO"), linhaOrdem_);
    // The selection only mirrors the cursor set above, so the combo's signals are held back while
    // its index changes.
    const QSignalBlocker bloqueio(DBLookupComboBox1);
    // Record numbers start at 1 and combo positions at 0: the third line listed is index 2. With
    // -1 the combo shows no selection for a line outside the list.
    DBLookupComboBox1->setCurrentIndex(linhaNaLista_ ? Q_Empresa.recNo() - 1 : -1);
}

// Needs the register window to exist, as the order's date is the fallback whenever the opener
// gives no list, no lot or a lot without a date.
void TF_OrdemCompraAlteraEscalaAbate::PosicionaDataEscala()
{
    QDateTime data;
    if (lotesDetalhe && lotesDetalhe->isActive() && !lotesDetalhe->isEmpty())
        data = lotesDetalhe->fieldByName(QStringLiteral("Data"))->asDateTime();
    // Tests the date rather than the list, so a current lot whose day is null also falls through
    // to the order's day.
    if (!data.isValid())
        data = F_OrdemCompra->MainTable->fieldByName(QStringLiteral("Data Abate"))->asDateTime();
    // Only the day is kept, as the schedule is selected by whole days. If it differs from the one
    // shown and the window is already visible, setting it starts a new read through dateChanged.
    cxDataAbate->setDate(data.date());
}

// Has to run before MainTable opens: the open ends in AtivaBotoes, which would otherwise apply the
// previous company's closing rule.
void TF_OrdemCompraAlteraEscalaAbate::abreParametros()
{
    reabre(Q_Parametros, {{"CODIGO_EMPRESA", EmpresaEscala()}});
}

// ---- handlers ---------------------------------------------------------------------------------

void TF_OrdemCompraAlteraEscalaAbate::FormCreate(QObject *sender)
{
    TCF_AlteraEscalaAbate::FormCreate(sender);
    Q_Empresa.open();
    abreParametros(); // the first listed line's company until the window shows its own line
}

// The order of the steps matters: the line list is read again first, then the order's line is
// located in it and the day set, and only then are the lots read. Locating before the reopen would
// lose the cursor that EmpresaEscala depends on.
void TF_OrdemCompraAlteraEscalaAbate::FormShow(QObject *sender)
{
    TCF_AlteraEscalaAbate::FormShow(sender);
    Q_Empresa.close();
    Q_Empresa.open();
    selecionaLinhaOrdem();
    PosicionaDataEscala();
    // Line and day are locked because they come from the order being worked on; a lot added here
    // goes to that order on the day shown.
    korva::setEnabled(DBLookupComboBox1, false);
    korva::setEnabled(cxDataAbate, false);
    // Set after the date, so that positioning it starts no read of its own, and before the read
    // below, so that a line missing from the list gives the order's company and line instead of
    // the first listed ones.
    mostrado_ = true;
    B_LocalizaClick(B_Localiza);
}

// The one full read of the window, also called after a lot is added or deleted. Each step uses
// what the one before left: the closing rule serves the buttons set when MainTable opens, and the
// export check comes last because that open may enable the sequence buttons again.
void TF_OrdemCompraAlteraEscalaAbate::B_LocalizaClick(QObject *sender)
{
    TCF_AlteraEscalaAbate::B_LocalizaClick(sender);
    // The closing rule of the sequence buttons belongs to the company whose day is shown.
    abreParametros();
    const QDate dia = cxDataAbate->date();
    reabre(*MainTable, {{"DATA_ABATE", dia},
                        {"CODIGO_EMPRESA", EmpresaEscala()},
                        {"ID_LINHA_PRODUCAO", LinhaEscala()}});
    // Q_Total counts only heads already allocated to pens, so its totals can be lower than the
    // planned quantities in the grid.
    reabre(Q_Total, {{"DATA_ABATE", dia},
                     {"CODIGO_EMPRESA", EmpresaEscala()},
                     {"ID_LINHA_PRODUCAO", LinhaEscala()}});
    verificaExportacao();
}

// Asks in two steps, first whether the export schema exists and then whether the day was exported
// for the company. A missing schema or a failed query ends the check with the buttons as the open
// left them. Only the queries are inside the try; an error while setting the buttons still reaches
// the caller.
void TF_OrdemCompraAlteraEscalaAbate::verificaExportacao()
{
    bool exportada = false;
    try {
        Q_Usuario.close();
        Q_Usuario.open();
        // Without this exit Q_INAC would run against a table that is not there.
        if (Q_Usuario.isEmpty())
            return;
        reabre(Q_INAC, {{"DATA_ABATE", cxDataAbate->date()}, {"CODIGO_EMPRESA", EmpresaEscala()}});
        exportada = !Q_INAC.isEmpty();
    } catch (const std::exception &) {
        return; // the export is another system's: without its answer the buttons stay as they are
    }
    // The menu items are disabled along with the buttons, since they would otherwise still offer
    // the same changes.
    if (exportada) {
        // An exported schedule can be viewed, not changed.
        for (QObject *c : {static_cast<QObject *>(B_Novo), static_cast<QObject *>(B_Exclui),
                           static_cast<QObject *>(Novo1), static_cast<QObject *>(Altera1),
                           static_cast<QObject *>(Exclui1), static_cast<QObject *>(SpeedButton1),
                           static_cast<QObject *>(SpeedButton3)})
            korva::setEnabled(c, false);
        return;
    }
    // Not exported: the buttons follow the user's rights and the rows, as at every open.
    Ativa_Desativa_Botoes();
    AtivaBotoes();
}

// Runs at every open of the schedule, including the reopen in moveLote, which does not go through
// B_LocalizaClick. The sequence buttons therefore follow the rows after a move as well.
void TF_OrdemCompraAlteraEscalaAbate::MainTableAfterOpen(korva::DataSet &ds)
{
    TCF_AlteraEscalaAbate::MainTableAfterOpen(ds);
    if (korva::Field *f = MainTable->findField(QStringLiteral("QUANTIDADE")))
        f->setDisplayFormat(QStringLiteral("##,###,##0"));
    AtivaBotoes();
}

// Reads Q_Parametros as it stands, so the parameters must already belong to the company shown. The
// weighed carcasses are counted only when there are lots and the company has the closing rule on,
// which spares the query in the other cases.
void TF_OrdemCompraAlteraEscalaAbate::AtivaBotoes()
{
    bool habilita = MainTable->isActive() && !MainTable->isEmpty();
    if (habilita && numero(Q_Parametros, "FECHAMENTO_ESCALA_ABATE") == 1) {
        reabre(Q_CarcacaPesagem, {{"DATA_ABATE", cxDataAbate->date()},
                                  {"CODIGO_EMPRESA", EmpresaEscala()}});
        // The first weighing is enough: 0 leaves the buttons enabled, 1 or more disables them.
        habilita = numero(Q_CarcacaPesagem, "ABATIDOS") == 0;
    }
    korva::setEnabled(SpeedButton1, habilita);
    korva::setEnabled(SpeedButton3, habilita);
}

// Asks the database instead of taking the last grid row, so lots added elsewhere since the last
// read are counted too.
int TF_OrdemCompraAlteraEscalaAbate::UltimaSequenciaLote()
{
    try {
        reabre(Q_Sequencia, {{"DATA_ABATE", cxDataAbate->date()},
                             {"CODIGO_EMPRESA", EmpresaEscala()},
                             {"ID_LINHA_PRODUCAO", LinhaEscala()}});
        return int(numero(Q_Sequencia, "SEQUENCIA"));
    } catch (const std::exception &) {
        // A failed read gives the same answer as a day without lots, and the caller then numbers
        // from 1.
        return 0;
    }
}

// Does nothing while the row is only being browsed. A post made here also reaches the database,
// through MainTableAfterPost.
void TF_OrdemCompraAlteraEscalaAbate::Grava()
{
    const korva::DataSetState estado = MainTable->state();
    if (estado == korva::DataSetState::Edit || estado == korva::DataSetState::Insert)
        MainTable->post();
}

// The lot's change reaches the database at once, outside any transaction the window would own.
void TF_OrdemCompraAlteraEscalaAbate::aplicaAlteracao()
{
    // The cache is cleared only once the database has accepted the change. If applyUpdates throws,
    // commitUpdates is not reached, the change stays pending, and the handlers for adding and
    // deleting can still undo it with cancelUpdates.
    MainTable->applyUpdates();
    MainTable->commitUpdates();
}

// An error from the database leaves through here into the post that started it, which is how
// B_NovoClick comes to catch a refused insert.
void TF_OrdemCompraAlteraEscalaAbate::MainTableAfterPost(korva::DataSet &ds)
{
    TCF_AlteraEscalaAbate::MainTableAfterPost(ds);
    aplicaAlteracao();
}

// As with the post, a refused delete surfaces inside deleteRecord, where B_ExcluiClick catches it.
void TF_OrdemCompraAlteraEscalaAbate::MainTableAfterDelete(korva::DataSet &ds)
{
    TCF_AlteraEscalaAbate::MainTableAfterDelete(ds);
    aplicaAlteracao();
}

// The places are worked out by the database routine, as moving one lot affects its neighbours too;
// nothing is changed in MainTable itself. The totals are not read again because changing the order
// of the day changes no quantity.
void TF_OrdemCompraAlteraEscalaAbate::moveLote(const QString &rotina)
{
    if (!MainTable->isActive() || MainTable->isEmpty())
        return;
    // Kept before the reopen, which moves the cursor, so the lot can be found again afterwards.
    const QVariant lote = MainTable->fieldByName(QStringLiteral("ID_LOTE_ABATE"))->value();
    // The register's selected line, as the schedule routines were always given.
    double linha = LinhaEscala();
    // The line from LinhaEscala is used only when the register has no open list of lines or an
    // empty one.
    if (F_OrdemCompra && F_OrdemCompra->Q_Empresa.isActive() && !F_OrdemCompra->Q_Empresa.isEmpty())
        linha = numero(F_OrdemCompra->Q_Empresa, "ID_LINHA_PRODUCAO");
    korva::Query Q_Move;
    Q_Move.setDatabaseName(DataBase);
    // The routine commits what it did: it runs on its own, in no transaction of this window.
    Q_Move.sql().setLines({QStringLiteral("CALL PKG_LOTE_ABATE.%1(:ID_LOTE_ABATE, :DATA, "
                                          ":CODIGO_EMPRESA, :ID_LINHA_PRODUCAO)").arg(rotina)});
    // The routine's name is part of the statement text because it cannot be a bound parameter; the
    // callers pass fixed names. The four values are bound.
    Q_Move.paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(lote);
    Q_Move.paramByName(QStringLiteral("DATA")).setAsDate(cxDataAbate->date());
    Q_Move.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(EmpresaEscala());
    Q_Move.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(linha);
    Q_Move.execute();
    // The parameters set by the last B_LocalizaClick are still in place, so the same day, company
    // and line come back in their new order.
    MainTable->close();
    MainTable->open();
    // Returning to the same lot lets the user press the button repeatedly to carry it several
    // places.
    MainTable->locate(QStringLiteral("ID_LOTE_ABATE"), lote);
}

void TF_OrdemCompraAlteraEscalaAbate::SpeedButton3Click(QObject *)
{
    moveLote(QStringLiteral("ADIANTA_ABATE"));
}

void TF_OrdemCompraAlteraEscalaAbate::SpeedButton1Click(QObject *)
{
    moveLote(QStringLiteral("RETARDA_ABATE"));
}

// Adds a lot for the register's current order at the end of the day. The row is filled in code and
// posted at once, so the user never edits it in the grid.
void TF_OrdemCompraAlteraEscalaAbate::B_NovoClick(QObject *sender)
{
    TCF_AlteraEscalaAbate::B_NovoClick(sender);
    korva::DataSet &ordem = *F_OrdemCompra->MainTable;
    const double idOrdem = numero(ordem, "Número Ordem Compra");
    // Asked before an id is drawn and before the row is appended, so a negative answer leaves
    // nothing to undo.
    if (!TP_OrdemCompraDetalheLotes::LancarLoteAbatePreco(idOrdem))
        return;
    const double lote = ProximoSequencial(QStringLiteral("KORVA_PEC.SQ_LOTE_ABATE"));
    // The new lot goes last: with 7 as the highest sequence of the day it gets 8, and on a day
    // without lots it gets 1.
    const int sequencia = UltimaSequenciaLote() + 1;
    MainTable->append();
    try {
        const auto poe = [this](const char *campo, const QVariant &valor) {
            MainTable->fieldByName(QString::fromLatin1(campo))->setValue(valor);
        };
        poe("ID_LOTE_ABATE", lote);
        poe("ID_ORDEM_COMPRA_GADO", idOrdem);
        poe("PECUARISTA", ordem.fieldByName(QStringLiteral("Pecuarista"))->value());
        // Midnight is required: the schedule selects lots whose date equals the day exactly, so a
        // lot stored with a time of day would not appear in it.
        poe("DATA", QDateTime(cxDataAbate->date(), QTime(0, 0)));
        poe("SEQUENCIA", sequencia);
        poe("RASTREADO", 0);
        // The post also runs the insert in the database, through MainTableAfterPost, so a refusal
        // by either one ends in the handler below.
        MainTable->post();
    } catch (...) {
        // A lot the database refused is not left in the grid as if it existed.
        if (MainTable->state() != korva::DataSetState::Browse)
            MainTable->cancel();
        // Two failures are covered. If the post itself fails, the row is still being inserted and
        // cancel drops it; if the post succeeds but the database refuses the insert, the row sits
        // in the cache as a pending update and cancelUpdates removes it.
        if (MainTable->updatesPending())
            MainTable->cancelUpdates();
        throw;
    }
    AtivaBotoes();
    // The full read brings in what the database filled, such as the lot number, and puts the new
    // lot in its place among the others and in the totals.
    B_LocalizaClick(B_Localiza);
}

// Deletes the selected lot provided no pen is allocated to it, then refreshes both this window and
// the one that opened it.
void TF_OrdemCompraAlteraEscalaAbate::B_ExcluiClick(QObject *sender)
{
    TCF_AlteraEscalaAbate::B_ExcluiClick(sender);
    if (!MainTable->isActive() || MainTable->isEmpty())
        return;
    // Pens are looked up in the database at the moment of the delete, not judged by the CURRAL
    // column, which dates from the last read. Any single row is enough to keep the lot.
    const QVariant lote = MainTable->fieldByName(QStringLiteral("ID_LOTE_ABATE"))->value();
    korva::Query Q_Curral;
    Q_Curral.setDatabaseName(DataBase);
    Q_Curral.sql().setLines({QStringLiteral(" Select /*PRG# 3359*/ id_lote_abate "),
                             QStringLiteral("   From korva_pec.lote_abate_curral "),
                             QStringLiteral("  Where id_lote_abate = :ID_LOTE_ABATE "),
                             QStringLiteral("  limit 1")});
    Q_Curral.paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(lote);
    Q_Curral.open();
    if (!Q_Curral.isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Warning,
                                 tr("O Lote não pode ser excluído.\rVerifique na Escala do Abate a "
                                    "Alocação de Currais"),
                                 korva::MessageButtons::Ok, tr("Atenção"));
        return;
    }
    try {
        // The delete is applied in the same call by MainTableAfterDelete, so code after this line
        // can count on the lot being gone from the database.
        MainTable->deleteRecord();
    } catch (...) {
        // A delete the database refused puts the lot back in its place.
        if (MainTable->updatesPending())
            MainTable->cancelUpdates();
        throw;
    }
    AtivaBotoes();
    B_LocalizaClick(B_Localiza);
    // The opener's list still holds the deleted lot until it is read again. There is no list when
    // the editor was opened on its own.
    if (lotesDetalhe) {
        lotesDetalhe->close();
        lotesDetalhe->open();
    }
    // Must follow the reopen above: the deleted lot may have been the opener's current one, and
    // the day shown is taken from whichever lot is current now, or from the order when none is
    // left.
    PosicionaDataEscala();
}

void TF_OrdemCompraAlteraEscalaAbate::DBGrid1TitleClick(int coluna)
{
    CliqueTitulo(DBGrid1, coluna);
}
