// The monitoring tab of the order detail window: the monitoring service's requests for the
// order's rural properties (main and receiving) and the result of the current one. The request
// buttons sit in the header, in the receiving-property tab and here; the frame hands the first
// two to Solicita.
#include "U_OrdemCompraDetalheMonitoramento.h"

#include "U_Datamodule_Library.h"
#include "U_NicePlanetAPI.h"
#include "U_OrdemCompra.h"
#include "U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "consulta_sessao.h"
#include "detalhe_dados.h"
#include "funcoes_globais.h"

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/transaction_scope.h"
#include "platform/db/update_sql.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/dialogs.h"

#include <QScopeGuard>

namespace {

// Shows a warning with a lone Ok button and returns nothing. Callers have to stop by themselves
// afterwards: carDe follows it with abortSilently, and the pending-request check in Solicita
// follows it with a plain return.
void aviso(const QString &texto, const QString &titulo = {})
{
    korva::dialogs().message(korva::MessageKind::Warning, texto, korva::MessageButtons::Ok, titulo);
}

// Ids travel as double in this code, and the service calls take them as text. Format 'f' with 0
// decimals keeps the digits: 123456789 gives "123456789", while QString::number's default of six
// significant digits would give "1.23457e+08".
QString numero(double valor)
{
    return QString::number(valor, 'f', 0);
}

// Writes a text field so that an empty answer from the service becomes null instead of an empty
// string. Later isNull tests depend on this, for example the one on id_monitoramento that tells a
// request still without a monitoring number.
void poeTexto(korva::DataSet &ds, const char *campo, const QString &valor)
{
    // The name is decoded as Latin-1, so this helper suits the plain ASCII column names passed to
    // it. An accented name in this UTF-8 source, such as "Número Ordem Compra", has to go through
    // fromUtf8, as reabreMonitoramento does.
    korva::Field *f = ds.fieldByName(QString::fromLatin1(campo));
    if (valor.isEmpty())
        f->clear();
    else
        f->setAsString(valor);
}

// Date counterpart of poeTexto: an invalid QDateTime, which is how a default-constructed one
// reads, clears the field, so a date missing from the answer also removes one stored earlier.
void poeData(korva::DataSet &ds, const char *campo, const QDateTime &valor)
{
    korva::Field *f = ds.fieldByName(QString::fromLatin1(campo));
    if (valor.isValid())
        f->setValue(valor);
    else
        f->clear();
}

// The result details the service gives with a request and with an answered consult.
void poeDetalhes(korva::DataSet &ds, const TMonitoramento &r)
{
    // These names must match both the fields that the list's "m.*" brings and the entries of
    // colunasMonitoramento, since the update statements bind by the same names. That includes the
    // spelling "usuario_alteracao_pertida": changing it in one place would break the match with
    // the others.
    poeTexto(ds, "bioma", r.bioma);
    poeTexto(ds, "latitude", r.latitude);
    poeTexto(ds, "longitude", r.longitude);
    poeTexto(ds, "coordenadas_alteradas", r.coordenadas_alteradas);
    poeTexto(ds, "parecer", r.parecer);
    poeTexto(ds, "tipo_monitoramento", r.tipo_monitoramento);
    poeData(ds, "data_monitoramento", r.data_monitoramento);
    poeTexto(ds, "anotacoes", r.anotacoes);
    poeTexto(ds, "status", r.status);
    poeTexto(ds, "latitude_decimal", r.latitudeDecimal);
    poeTexto(ds, "longitude_decimal", r.longitudeDecimal);
    poeTexto(ds, "id_smba", r.id_smba);
    poeTexto(ds, "comercializacao", r.nao_teve_comercializacao);
    poeData(ds, "data_cadastro_partida", r.data_cadastro_partida);
    poeTexto(ds, "usuario_alteracao_pertida", r.user_alteracao_partida);
    poeTexto(ds, "blockchainhash", r.blockChainHash);
    poeTexto(ds, "analise_cartografica_compl", r.analise_cartografica_complemento);
    poeTexto(ds, "analise_cartografica_parecer", r.analise_cartografica_parecer);
    poeTexto(ds, "link_pdf_resultado", r.pdf);
}

// Fills the request side of a row: situation, description, request id and message. The dataset
// must already be in edit or insert state, and the caller posts. An empty idSolicitacao in the
// answer clears the stored id, so the consult branch of Solicita returns before reaching this call
// when the id is empty.
void poeSolicitacao(korva::DataSet &ds, const TMonitoramento &r)
{
    poeTexto(ds, "situacao_solicitacao", r.status_solicitacao);
    // descricao_solicitacao is computed by a CASE in the list's select and is absent from
    // colunasMonitoramento. Writing it here changes the row on screen but is not sent to the
    // table; the next reopen computes it again from situacao_solicitacao.
    poeTexto(ds, "descricao_solicitacao",
             tNicePlanetAPI::DescricaoSolicitacao(r.status_solicitacao));
    poeTexto(ds, "id_solicitacao", r.idSolicitacao);
    poeTexto(ds, "mensagem", r.smessage);
}

// Fills the result side of a row: conclusion date, monitoring number and situation. Both callers
// run it just for an answered request (situation "2"), so an id_monitoramento that is still null
// marks a request waiting for its result.
void poeMonitoramento(korva::DataSet &ds, const TMonitoramento &r)
{
    poeData(ds, "data_conclusao", r.data_conclusao);
    poeTexto(ds, "id_monitoramento", r.monitoramento);
    poeTexto(ds, "situacao_monitoramento", r.status_monitoramento);
    poeTexto(ds, "descricao_monitoramento",
             tNicePlanetAPI::DescricaoMonitoramento(r.status_monitoramento));
}

// Columns of a monitoring row that the window writes, in table order.
const QStringList &colunasMonitoramento()
{
    // CriaMonitoramento builds the insert and the update from this one list, so a new column is
    // added here once and reaches both statements. The descriptions, the property and owner names
    // and the main/receiving flags are left out because the select computes or joins them.
    static const QStringList colunas = {"id_ordem_compra_monitoramento",
                                        "id_ordem_compra_gado",
                                        "id_propriedade_rural",
                                        "usuario_solicitacao",
                                        "data_solicitacao",
                                        "id_solicitacao",
                                        "situacao_solicitacao",
                                        "mensagem",
                                        "data_conclusao",
                                        "id_monitoramento",
                                        "situacao_monitoramento",
                                        "bioma",
                                        "latitude",
                                        "longitude",
                                        "coordenadas_alteradas",
                                        "parecer",
                                        "tipo_monitoramento",
                                        "data_monitoramento",
                                        "anotacoes",
                                        "status",
                                        "latitude_decimal",
                                        "longitude_decimal",
                                        "id_smba",
                                        "comercializacao",
                                        "data_cadastro_partida",
                                        "usuario_alteracao_pertida",
                                        "blockchainhash",
                                        "analise_cartografica_compl",
                                        "analise_cartografica_parecer",
                                        "link_pdf_resultado"};
    return colunas;
}

} // namespace

// Sets up the list, its update statements, its key and its grid. CriaMonitoramento later assigns
// the select, the insert and modify statements and the grid columns again with the full column
// set, while the delete statement and the key set here stay in use.
TP_OrdemCompraDetalheMonitoramento::TP_OrdemCompraDetalheMonitoramento(QWidget *aba,
                                                                       IOrdemCompraDetalhe &ordem)
    : TP_OrdemCompraDetalhePagina(aba, ordem)
{
    using namespace DetalheDados;
    setupDesign(static_cast<Ui::TCP_OrdemCompraDetalheMonitoramento &>(*this));
    // Requests of the order's main property and of its receiving property.
    configura(Q_OrdemCompraMonitoramento, "Q_OrdemCompraMonitoramento", {
        QStringLiteral("select /*PRG# 3362*/ m.id_ordem_compra_monitoramento, m.id_ordem_compra_gado,"),
        QStringLiteral("       m.id_propriedade_rural, pr.descricao desc_propriedade, m.id_solicitacao,"),
        QStringLiteral("       m.data_solicitacao, m.status_solicitacao, m.status_monitoramento,"),
        QStringLiteral("       m.id_monitoramento, ") + korva::RowVersion::column(QStringLiteral("m")),
        QStringLiteral("  from korva_pec.ordem_compra_monitoramento m"),
        QStringLiteral("  left join korva_pec.propriedade_rural pr on pr.id_propriedade_rural = m.id_propriedade_rural"),
        QStringLiteral(" where m.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" order by m.data_solicitacao desc, m.id_ordem_compra_monitoramento desc"),
    }, &UpdateSQLOrdemCompraMonitoramento);
    UpdateSQLOrdemCompraMonitoramento.insertSql().setLines({
        QStringLiteral("insert into /*PRG# 3362*/ korva_pec.ordem_compra_monitoramento"),
        QStringLiteral("  (id_ordem_compra_monitoramento, id_ordem_compra_gado, id_propriedade_rural,"),
        QStringLiteral("   id_solicitacao, data_solicitacao, status_solicitacao, status_monitoramento,"),
        QStringLiteral("   id_monitoramento)"),
        QStringLiteral("values (:id_ordem_compra_monitoramento, :id_ordem_compra_gado, :id_propriedade_rural,"),
        QStringLiteral("   :id_solicitacao, :data_solicitacao, :status_solicitacao, :status_monitoramento,"),
        QStringLiteral("   :id_monitoramento)"),
        korva::RowVersion::returning(),
    });
    UpdateSQLOrdemCompraMonitoramento.modifySql().setLines({
        QStringLiteral("update /*PRG# 3362*/ korva_pec.ordem_compra_monitoramento"),
        QStringLiteral("   set id_propriedade_rural = :id_propriedade_rural, id_solicitacao = :id_solicitacao,"),
        QStringLiteral("       data_solicitacao = :data_solicitacao, status_solicitacao = :status_solicitacao,"),
        QStringLiteral("       status_monitoramento = :status_monitoramento, id_monitoramento = :id_monitoramento"),
        QStringLiteral(" where id_ordem_compra_monitoramento = :OLD_id_ordem_compra_monitoramento"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    });
    UpdateSQLOrdemCompraMonitoramento.deleteSql().setLines({
        QStringLiteral("delete from /*PRG# 3362*/ korva_pec.ordem_compra_monitoramento"),
        QStringLiteral(" where id_ordem_compra_monitoramento = :OLD_id_ordem_compra_monitoramento"),
        korva::RowVersion::check(),
    });
    // Solicita appends rows without filling id_ordem_compra_monitoramento; this ties the key field
    // to its database sequence. The list is sorted by that key in descending order, so a row with
    // a higher key comes first.
    chaveDaSequencia(Q_OrdemCompraMonitoramento, "id_ordem_compra_monitoramento",
                     "KORVA_PEC.SQ_ORDEM_COMPRA_MONITORAMENTO");
    DBGridMonitoramento->setColumns({{"desc_propriedade", tr("Propriedade"), 170},
                                     {"id_solicitacao", tr("Solicitação"), 90},
                                     {"data_solicitacao", tr("Data Solicitação"), 110},
                                     {"status_solicitacao", tr("Situação Solicitação"), 110},
                                     {"status_monitoramento", tr("Situação Monitoramento"), 130}});
}

// ---- property monitoring
// ----------------------------------------------------------------------------

void TP_OrdemCompraDetalheMonitoramento::CriaMonitoramento()
{
    // Has to run before Abre or Solicita: it installs the select with the properties' parameters,
    // the full update statements and the event handlers that fill, save and follow the rows, and
    // it creates the priority dialog.
    korva::Query &q = Q_OrdemCompraMonitoramento;
    // The order's requests and those made outside any order for its properties (key list 25).
    q.sql().setLines({
        QStringLiteral("select /*PRG# 3362*/ m.*,"),
        QStringLiteral(
            "       case m.situacao_solicitacao when '0' then 'Em Aberto' when '1' then 'Em Análise'"),
        QStringLiteral(
            "            when '2' then 'Respondida' when '3' then 'Dados Insuficientes'"),
        QStringLiteral("       end descricao_solicitacao,"),
        QStringLiteral(
            "       case m.situacao_monitoramento when '0' then 'Em Aberto' when '1' then 'Liberado'"),
        QStringLiteral("            when '2' then 'Alerta' when '3' then 'Bloqueado'"),
        QStringLiteral("       end descricao_monitoramento,"),
        QStringLiteral("       pr.descricao propriedade_rural, e.nome pecuarista,"),
        QStringLiteral(
            "       case when m.id_propriedade_rural = CAST(:ID_PROPRIEDADE_RURAL AS numeric)"),
        QStringLiteral("            then 1 else 0 end propriedade_principal,"),
        QStringLiteral(
            "       case when m.id_propriedade_rural = CAST(:ID_PROPRIEDADE_RURAL_RECEB AS numeric)"),
        QStringLiteral("            then 1 else 0 end propriedade_recebimento, ")
            + korva::RowVersion::column(QStringLiteral("m")),
        QStringLiteral("  from korva_pec.ordem_compra_monitoramento m"),
        QStringLiteral(
            "  left join korva_pec.propriedade_rural pr on pr.id_propriedade_rural = m.id_propriedade_rural"),
        QStringLiteral(
            "  left join korva_ven.entidade e on e.id_entidade = pr.id_entidade_proprietario"),
        QStringLiteral(" where m.id_ordem_compra_gado = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)"),
        QStringLiteral("    or (m.id_ordem_compra_gado is null"),
        QStringLiteral(
            "        and m.id_propriedade_rural in (select c.numero from korva.clausula_in c"),
        QStringLiteral("                                        where c.chave = 25))"),
        QStringLiteral(" order by m.id_ordem_compra_monitoramento desc"),
    });
    // Two lists grow side by side from the same columns: the insert's placeholders and the
    // update's assignments. For "bioma" they receive ":bioma" and "bioma = :bioma"; arg replaces
    // both occurrences of %1 in one call.
    QStringList valores;
    QStringList atribuicoes;
    for (const QString &c : colunasMonitoramento()) {
        valores << QLatin1Char(':') + c;
        // The key stays out of the SET list because the update finds its row by it, through the
        // OLD_ value. It does remain among the insert's columns and placeholders.
        if (c != QLatin1String("id_ordem_compra_monitoramento"))
            atribuicoes << QStringLiteral("       %1 = :%1").arg(c);
    }
    // Column names and placeholders are joined from lists of the same order and length, so the
    // value at a given position belongs to the column at that position.
    UpdateSQLOrdemCompraMonitoramento.insertSql().setLines({
        QStringLiteral("insert into /*PRG# 3362*/ korva_pec.ordem_compra_monitoramento"),
        QStringLiteral("  (") + colunasMonitoramento().join(QStringLiteral(", "))
            + QLatin1Char(')'),
        QStringLiteral("values (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')'),
        korva::RowVersion::returning(),
    });
    QStringList modifica{
        QStringLiteral("update /*PRG# 3362*/ korva_pec.ordem_compra_monitoramento set")};
    // The assignments go in as one text whose parts are separated by a comma and a line break,
    // which leaves no comma after the last one, right before the where clause.
    modifica << atribuicoes.join(QStringLiteral(",\n"));
    modifica << QStringLiteral(
        " where id_ordem_compra_monitoramento = :OLD_id_ordem_compra_monitoramento");
    // A request another user stored since the list was read is not put back.
    modifica << korva::RowVersion::check() << korva::RowVersion::returning();
    UpdateSQLOrdemCompraMonitoramento.modifySql().setLines(modifica);
    // The three handlers carry steps that Solicita does not repeat: an insert gets its order and
    // user, a post is saved at once, and a move to another row reloads the result grid. They
    // capture this, so they must not be called after the page is gone.
    q.afterInsert = [this](korva::DataSet &ds) { Q_OrdemCompraMonitoramentoAfterInsert(ds); };
    q.afterPost = [this](korva::DataSet &ds) { Q_OrdemCompraMonitoramentoAfterPost(ds); };
    q.afterScroll = [this](korva::DataSet &ds) { Q_OrdemCompraMonitoramentoAfterScroll(ds); };

    // Reads the result from the same table as the list, by monitoring number instead of by
    // request. With a null number the comparison in the where clause is not true for any row, so
    // the result grid stays empty.
    Q_Monitoramento.setName(QStringLiteral("Q_Monitoramento"));
    preparaConsulta(
        Q_Monitoramento,
        {
            QStringLiteral(
                "select /*PRG# 3362*/ m.id_monitoramento, m.id_solicitacao, m.data_conclusao,"),
            QStringLiteral("       m.situacao_monitoramento,"),
            QStringLiteral(
                "       case m.situacao_monitoramento when '0' then 'Em Aberto' when '1' then 'Liberado'"),
            QStringLiteral("            when '2' then 'Alerta' when '3' then 'Bloqueado'"),
            QStringLiteral("       end descricao_monitoramento,"),
            QStringLiteral(
                "       m.bioma, m.tipo_monitoramento, m.data_monitoramento, m.parecer, m.anotacoes,"),
            QStringLiteral("       m.latitude, m.longitude, m.link_pdf_resultado"),
            QStringLiteral("  from korva_pec.ordem_compra_monitoramento m"),
            QStringLiteral(" where m.id_monitoramento = CAST(:id_monitoramento AS numeric)"),
            QStringLiteral(" order by m.id_ordem_compra_monitoramento desc"),
        });

    DBGridMonitoramento->setColumns({{"propriedade_rural", tr("Propriedade Rural"), 170},
                                     {"pecuarista", tr("Pecuarista"), 150},
                                     {"id_solicitacao", tr("Solicitação"), 80},
                                     {"data_solicitacao", tr("Data Solicitação"), 110},
                                     {"descricao_solicitacao", tr("Situação Solicitação"), 120},
                                     {"id_monitoramento", tr("Nº Monitoramento"), 100},
                                     {"descricao_monitoramento", tr("Situação Monitoramento"), 130},
                                     {"mensagem", tr("Mensagem"), 260}});
    DBGridMonitoramentoResultado->setColumns({{"id_monitoramento", tr("Nº Monitoramento"), 100},
                                              {"descricao_monitoramento", tr("Situação"), 90},
                                              {"data_conclusao", tr("Data Conclusão"), 110},
                                              {"bioma", tr("Bioma"), 100},
                                              {"tipo_monitoramento", tr("Tipo"), 90},
                                              {"parecer", tr("Parecer"), 220},
                                              {"link_pdf_resultado", tr("PDF"), 200}});

    // Solicita uses this global dialog pointer without creating it, so the form has to exist
    // before the first request is made. It is created with the page's window as its owner.
    korva::createForm(F_OrdemCompraDetalhePrioridadeMonitoramento, static_cast<QObject *>(window()));
}

// Replaces the content of one numbered key list with the order's properties. Zero stands for "no
// property" and is left out: principal 120 with recebimento 0 leaves just 120, and two zeros leave
// the list empty. The list is cleared first so that properties of a previous call do not remain in
// it.
void TP_OrdemCompraDetalheMonitoramento::gravaClausulaPropriedades(int chave, double principal,
                                                      double recebimento)
{
    LimpaClausulaIn(chave);
    if (principal != 0)
        GravaClausulaIn(chave, principal);
    if (recebimento != 0)
        GravaClausulaIn(chave, recebimento);
}

namespace {

// Reopens the monitoring list for the order row's keys.
void reabreMonitoramento(korva::Query &q, korva::DataSet &oc)
{
    // Null keys become 0 so that the parameters hold a number even for an order without a
    // receiving property. The name is decoded as UTF-8 because one of the fields, "Número Ordem
    // Compra", has an accent.
    const auto valor = [&oc](const char *campo) {
        const korva::Field *f = oc.fieldByName(QString::fromUtf8(campo));
        return f->isNull() ? 0.0 : f->asFloat();
    };
    // The select also reads key list 25, which is not a parameter. Abre and Solicita write that
    // list before coming here; btnAtualizaSolicitacaoClick does not, and works with the list left
    // by them. The reopen also puts the cursor back on the first row, the one with the highest
    // key.
    q.close();
    q.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(valor("Número Ordem Compra"));
    q.paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setAsFloat(valor("ID_PROPRIEDADE_RURAL"));
    q.paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL_RECEB"))
        .setAsFloat(valor("ID_PROPRIEDADE_RURAL_RECEB"));
    q.open();
}

// Treats a null id as 0, the value that gravaClausulaPropriedades skips and that Solicita starts
// from when no property has been chosen yet.
double valorOuZero(const korva::Field *f)
{
    return f->isNull() ? 0 : f->asFloat();
}

} // namespace

// Writes key list 25 before opening the list, because the select uses it to find requests made
// outside any order for these properties. In the reverse order the list would be read with the
// properties of an earlier call.
void TP_OrdemCompraDetalheMonitoramento::Abre()
{
    korva::Query &oc = ordem();
    gravaClausulaPropriedades(
        25, valorOuZero(oc.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))),
        valorOuZero(oc.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_RECEB"))));
    reabreMonitoramento(Q_OrdemCompraMonitoramento, oc);
}

// Derives the request buttons' caption from the current row and sends it out by signal. A row
// without a monitoring number gives "Consultar Monitoramento"; one that has it gives "Solicitar
// Monitoramento". Nothing is sent while the list is closed.
void TP_OrdemCompraDetalheMonitoramento::AtualizaBotoes()
{
    korva::Query &q = Q_OrdemCompraMonitoramento;
    if (!q.isActive())
        return;
    const QString solicitar = tr("Solicitar Monitoramento");
    // Without requests both captions return to "Solicitar Monitoramento", otherwise a caption left
    // by rows that are no longer listed would remain.
    if (q.isEmpty()) {
        emit LegendaSolicitacao(Origem::Principal, solicitar);
        emit LegendaSolicitacao(Origem::Recebimento, solicitar);
        return;
    }
    const QString legenda = q.fieldByName(QStringLiteral("id_monitoramento"))->isNull()
                                ? tr("Consultar Monitoramento")
                                : solicitar;
    // Just one caption changes per call. When the same property is both main and receiving, both
    // flags are 1 and the main one wins; a row of neither property changes no caption.
    if (q.fieldByName(QStringLiteral("propriedade_principal"))->asInteger() == 1)
        emit LegendaSolicitacao(Origem::Principal, legenda);
    else if (q.fieldByName(QStringLiteral("propriedade_recebimento"))->asInteger() == 1)
        emit LegendaSolicitacao(Origem::Recebimento, legenda);
}

// Gives a new row its order and the database user, so that the append in Solicita sets just what
// comes from the service, the time and the property. The order number is also what makes the row
// match the first condition of the list's select after a reopen.
void TP_OrdemCompraDetalheMonitoramento::Q_OrdemCompraMonitoramentoAfterInsert(korva::DataSet &ds)
{
    ds.fieldByName(QStringLiteral("id_ordem_compra_gado"))->setAsFloat(numeroOrdem());
    ds.fieldByName(QStringLiteral("usuario_solicitacao"))->setAsString(UsuarioBanco());
}

// A post in this list is written to the database right away. btnAtualizaSolicitacaoClick counts on
// it: it posts the row and then reads the monitoring number back with a query of its own.
void TP_OrdemCompraDetalheMonitoramento::Q_OrdemCompraMonitoramentoAfterPost(korva::DataSet &)
{
    korva::saveUpdates(Q_OrdemCompraMonitoramento);
}

// Keeps the result grid on the monitoring of the current row. An empty list, or a row still
// without a number, passes null, which finds nothing and clears the grid.
void TP_OrdemCompraDetalheMonitoramento::Q_OrdemCompraMonitoramentoAfterScroll(korva::DataSet &ds)
{
    Q_Monitoramento.close();
    Q_Monitoramento.paramByName(QStringLiteral("id_monitoramento"))
        .setValue(ds.isEmpty() ? QVariant()
                               : ds.fieldByName(QStringLiteral("id_monitoramento"))->value());
    Q_Monitoramento.open();
}

void TP_OrdemCompraDetalheMonitoramento::btnIntegracaoNicePlanetClick(QObject *)
{
    // This tab's own button asks for a new request, so the consult branch of Solicita is skipped
    // and the property comes from the dialog.
    Solicita(Origem::Nova);
}

// Either consults a request still open for the property or makes a new one. A consult needs an
// origin other than Nova, a situation of "0" or "1", and a listed row of that property; it updates
// this row and returns. Everything else goes through the priority dialog, the check for pending
// requests and a new row.
void TP_OrdemCompraDetalheMonitoramento::Solicita(Origem origem)
{
    korva::Query &oc = ordem();
    // Posts what was typed in the order before its properties are read below, then returns the row
    // to edit state so that the user can go on editing.
    if (oc.state() == korva::DataSetState::Edit) {
        oc.post();
        oc.edit();
    }
    korva::Query &lista = Q_OrdemCompraMonitoramento;
    const double principal = valorOuZero(oc.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")));
    const double recebimento
        = valorOuZero(oc.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_RECEB")));
    gravaClausulaPropriedades(25, principal, recebimento);
    // Must be declared before the scope guard, which resets it by reference: locals are destroyed
    // in reverse order, so the guard runs while the pointer still exists. The reference to the
    // list is declared earlier for the same reason.
    auto cliente = std::make_unique<tNicePlanetAPI>(DataModule_Library->Database1);
    // Whatever happens, the client goes and the list shows what is stored.
    const auto fim = qScopeGuard([&] {
        cliente.reset();
        reabreMonitoramento(lista, oc);
        AtualizaBotoes();
    });
    // Reads the list again before deciding, so that requests stored since the last read take part
    // both in the choice between consult and new request and in the pending check.
    reabreMonitoramento(lista, oc);

    const bool nova = origem == Origem::Nova;
    double propriedade = 0;
    // Key list 26 narrows the properties to the button used: both for a new request, just the
    // receiving or just the main one otherwise. It is written before the dialog is shown,
    // separately from list 25, which the reopen in the guard still needs with both properties.
    if (nova) {
        gravaClausulaPropriedades(26, principal, recebimento);
    } else if (origem == Origem::Recebimento) {
        gravaClausulaPropriedades(26, 0, recebimento);
        propriedade = recebimento;
    } else {
        gravaClausulaPropriedades(26, principal, 0);
        propriedade = principal;
    }
    const QString unidade = F_OrdemCompra->Q_Parametro_Compra
                                .fieldByName(QStringLiteral("niceplanet_codigo_unidade"))
                                ->asString();
    const QString ordemTexto = numero(numeroOrdem());
    // Looks up the CAR number of a property and stops the whole request, after a warning, when it
    // is null or blank. Both branches call it before contacting the service and before touching
    // the request row.
    const auto carDe = [](double idPropriedade) {
        const QVariant car = BuscaValor(QStringLiteral("korva_pec.propriedade_rural"),
                                        QStringLiteral("numero_car"),
                                        QStringLiteral("id_propriedade_rural"), {}, idPropriedade);
        const QString texto = car.isNull() ? QString() : car.toString().trimmed();
        if (texto.isEmpty()) {
            aviso(tr("É Necessário informar o número do car, verifique o cadastro da propriedade "
                     "rural!"));
            korva::abortSilently();
        }
        return texto;
    };

    const QString situacaoAtual
        = lista.isEmpty() ? QString()
                          : lista.fieldByName(QStringLiteral("situacao_solicitacao"))->asString();
    // The tests run left to right, and locate comes last because it moves the cursor: when it
    // succeeds, the list stands on the property's row, and the request id read below and the edit
    // that follows belong to that row.
    const bool consulta
        = !lista.isEmpty()
          && (situacaoAtual == QLatin1String("0") || situacaoAtual == QLatin1String("1")) && !nova
          && lista.locate(QStringLiteral("id_propriedade_rural"), propriedade);
    if (consulta) {
        const QString car = carDe(propriedade);
        // Passing the stored request id is what makes this call a consult; the new request further
        // down passes an empty one in the same position. The single space takes the place of the
        // observation that the dialog supplies there.
        const TMonitoramento r = cliente->obterMonitoramento(
            car, unidade, ordemTexto,
            lista.fieldByName(QStringLiteral("id_solicitacao"))->asString(), true,
            oc.fieldByName(QStringLiteral("PRIORIDADE_SOLICITACAO"))->asString(),
            QStringLiteral(" "), numero(propriedade));
        // Without a request id in the answer the stored row stays as it was; the guard still
        // reopens the list.
        if (r.idSolicitacao.isEmpty())
            return;
        ordem_.editaOrdem();
        lista.edit();
        poeSolicitacao(lista, r);
        // A request made outside any order is adopted by the first order that consults it.
        if (lista.fieldByName(QStringLiteral("id_ordem_compra_gado"))->isNull())
            lista.fieldByName(QStringLiteral("id_ordem_compra_gado"))->setAsFloat(numeroOrdem());
        // "2" is the situation the list shows as "Respondida". For other situations just the
        // request fields change, and the order's monitoring number is left alone.
        if (r.status_solicitacao == QLatin1String("2")) {
            poeMonitoramento(lista, r);
            poeDetalhes(lista, r);
            // The row's flag, not the button used, picks the order's column. If one property is
            // both main and receiving, the flag is 1 and the number goes to
            // NUMERO_MONITORAMENTO_TAC.
            const bool daPrincipal
                = lista.fieldByName(QStringLiteral("propriedade_principal"))->asInteger() == 1;
            poeTexto(oc, daPrincipal ? "NUMERO_MONITORAMENTO_TAC" : "NUMERO_MONIT_TAC_RECEB",
                     r.monitoramento);
            // Saves the order with its new number and opens it for editing again, so that the
            // window stays in the state it had before the call.
            ordem_.gravaOrdem();
            ordem_.editaOrdem();
        }
        // This post triggers the after-post handler, which writes the row to the database. It has
        // to come before the return, since the guard closes and reopens the list on the way out.
        lista.post();
        return;
    }

    // A new request.
    TF_OrdemCompraDetalhePrioridadeMonitoramento *dialogo
        = F_OrdemCompraDetalhePrioridadeMonitoramento;
    // Reduces the stored priority to the dialog's two options: 1 stays 1, and whatever else the
    // order holds starts as 0.
    dialogo->setPrioridade(
        oc.fieldByName(QStringLiteral("PRIORIDADE_SOLICITACAO"))->asInteger() == 1 ? 1 : 0);
    dialogo->showModal();
    // Stops before the chosen priority is written to the order, so giving up in the dialog leaves
    // PRIORIDADE_SOLICITACAO as it was.
    if (dialogo->vConfirmaSolicitacao != 1)
        korva::abortSilently();
    ordem_.editaOrdem();
    oc.fieldByName(QStringLiteral("PRIORIDADE_SOLICITACAO"))->setAsInteger(dialogo->prioridade());
    const QString observacao = dialogo->edtObservacao->toPlainText();
    // The dialog's choice replaces the property implied by the button, so the CAR number, the
    // pending check and the new row below all use this one. A null choice becomes 0, for which
    // carDe stops the request unless it finds a CAR number.
    const QVariant escolhida = dialogo->propriedade();
    propriedade = escolhida.isNull() ? 0 : escolhida.toDouble();
    const QString car = carDe(propriedade);

    // A request still waiting for its answer blocks another for the same property; one the
    // service refused (insufficient data) never gets a number and does not block.
    for (int linha = 1; linha <= lista.recordCount(); ++linha) {
        lista.setRecNo(linha);
        if (valorOuZero(lista.fieldByName(QStringLiteral("id_propriedade_rural"))) == propriedade
            && lista.fieldByName(QStringLiteral("id_monitoramento"))->isNull()
            && lista.fieldByName(QStringLiteral("situacao_solicitacao"))->asString()
                   != QLatin1String("3")) {
            aviso(tr("Operação não permitida! Já existe uma Solicitação Pendente"));
            return;
        }
    }

    const TMonitoramento r = cliente->obterMonitoramento(
        car, unidade, ordemTexto, QString(), true,
        oc.fieldByName(QStringLiteral("PRIORIDADE_SOLICITACAO"))->asString(), observacao,
        numero(propriedade));
    // Tests the situation, not an empty id: an answer with situation "3" and no request id is
    // still stored, with its message, so that the user sees the refusal in the list. An empty
    // situation or the id "0" stores nothing.
    if (r.status_solicitacao.isEmpty() || r.idSolicitacao == QLatin1String("0"))
        return;
    // Goes through the after-insert handler, which fills the order and the user. The monitoring
    // number is not set here, so once the guard has reopened the list and this row comes first,
    // the matching button changes to "Consultar Monitoramento".
    lista.append();
    poeSolicitacao(lista, r);
    // The request time comes from DataHoraServidor rather than from the local clock of the
    // workstation.
    lista.fieldByName(QStringLiteral("data_solicitacao"))->setValue(DataHoraServidor());
    poeDetalhes(lista, r);
    // Later calls find the request by this field: locate uses it for a consult, the pending check
    // compares it, and the select derives the main and receiving flags from it.
    lista.fieldByName(QStringLiteral("id_propriedade_rural"))->setAsFloat(propriedade);
    lista.post();
}

// Consults the request of the current row, whatever its situation, and then copies the monitoring
// number stored for it to the order. Unlike Solicita it does not choose a property or open the
// dialog, and it does not create rows.
void TP_OrdemCompraDetalheMonitoramento::btnAtualizaSolicitacaoClick(QObject *)
{
    korva::Query &oc = ordem();
    korva::Query &lista = Q_OrdemCompraMonitoramento;
    auto cliente = std::make_unique<tNicePlanetAPI>(DataModule_Library->Database1);
    // Remembers the selected row, because the guard reopens the list and that puts the cursor back
    // on the first row. The key stays null when the list is closed or empty; the method then ends
    // early, with the list still reopened by the guard.
    const QVariant chave
        = lista.isActive() && !lista.isEmpty()
              ? lista.fieldByName(QStringLiteral("id_ordem_compra_monitoramento"))->value()
              : QVariant();
    const auto fim = qScopeGuard([&] {
        cliente.reset();
        reabreMonitoramento(lista, oc);
        AtualizaBotoes();
        if (!chave.isNull())
            lista.locate(QStringLiteral("id_ordem_compra_monitoramento"), chave);
    });
    if (chave.isNull())
        return;
    // The request id and the flag are copied before the row is edited and posted, so the query and
    // the choice of the order's column at the end refer to the row selected at the click.
    const QString idSolicitacao = lista.fieldByName(QStringLiteral("id_solicitacao"))->asString();
    const bool daPrincipal
        = lista.fieldByName(QStringLiteral("propriedade_principal"))->asInteger() == 1;
    if (!idSolicitacao.isEmpty()) {
        // The row's own property and its CAR, so a receiving-property request is consulted
        // whatever the main property holds.
        const double propriedade
            = valorOuZero(lista.fieldByName(QStringLiteral("id_propriedade_rural")));
        // Here a missing CAR number does not stop the method as it does in Solicita: the text goes
        // out empty and the request id identifies the request.
        const QVariant car = BuscaValor(QStringLiteral("korva_pec.propriedade_rural"),
                                        QStringLiteral("numero_car"),
                                        QStringLiteral("id_propriedade_rural"), {}, propriedade);
        const TMonitoramento r = cliente->obterMonitoramento(
            car.isNull() ? QString() : car.toString().trimmed(),
            F_OrdemCompra->Q_Parametro_Compra
                .fieldByName(QStringLiteral("niceplanet_codigo_unidade"))
                ->asString(),
            numero(numeroOrdem()), idSolicitacao, true,
            oc.fieldByName(QStringLiteral("PRIORIDADE_SOLICITACAO"))->asString(),
            QStringLiteral(" "), numero(propriedade));
        // An answer without a request id leaves the row unchanged, but the method goes on: a
        // monitoring number already stored for this request can still reach the order below.
        if (!r.idSolicitacao.isEmpty()) {
            ordem_.editaOrdem();
            lista.edit();
            poeTexto(lista, "situacao_solicitacao", r.status_solicitacao);
            poeTexto(lista, "descricao_solicitacao",
                     tNicePlanetAPI::DescricaoSolicitacao(r.status_solicitacao));
            poeTexto(lista, "mensagem", r.smessage);
            // The result columns are written just for an answered request, so a number stored
            // earlier is not cleared by an answer that brings none.
            if (r.status_solicitacao == QLatin1String("2"))
                poeMonitoramento(lista, r);
            lista.post();
        }
    }

    // Reads the number from the table instead of from the answer, after the post above has saved
    // the row. If several rows of the order share the request id, the highest number is taken.
    korva::Query maior;
    preparaConsulta(maior, {
                       QStringLiteral(" select max(o.id_monitoramento) id_monitoramento "),
                       QStringLiteral("   from korva_pec.ordem_compra_monitoramento o "),
                       QStringLiteral("  where o.id_ordem_compra_gado = :id_ordem_compra_gado "),
                       QStringLiteral("    and o.id_solicitacao       = :id_solicitacao "),
                   });
    maior.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(numeroOrdem());
    maior.paramByName(QStringLiteral("id_solicitacao")).setAsString(idSolicitacao);
    maior.open();
    const korva::Field *monitoramento = maior.fieldByName(QStringLiteral("id_monitoramento"));
    // An aggregate without group by returns one row even when nothing matches, so the missing
    // result shows as a null field and not as an empty dataset. In that case the order is not
    // touched.
    if (monitoramento->isNull())
        return;
    // Stores the order's pending edits first and opens it again, then writes the number and stores
    // that as a second step. The last call leaves the order in edit state for the user. The scope
    // guard reopens the list after this, with the order row already updated.
    ordem_.gravaOrdem();
    ordem_.editaOrdem();
    poeTexto(oc, daPrincipal ? "NUMERO_MONITORAMENTO_TAC" : "NUMERO_MONIT_TAC_RECEB",
             monitoramento->asString());
    ordem_.gravaOrdem();
    ordem_.editaOrdem();
}
