/*
 * Publishes one cattle purchase order as a JSON document. The constructor prepares three queries,
 * for the order, its payment terms and its items, and Post_OrdemCompraAnimais reuses them on each
 * call: it binds the order id, opens them, assembles the document and sends it through a TConexao
 * created for that call. The result is text in every case, be it "OK", the partner's reply or an
 * error message, so the caller has to read it to learn the outcome.
 */
#include "Webhooks_API_OrdemCompraAnimais.h"

#include "Webhooks_API_Conn.h"
#include "json_dataset.h"
#include "user_error.h"

#include "platform/db/field.h"
#include "platform/db/param.h"
#include "platform/db/query.h"

#include <QLocale>

namespace {

// RecursoHabilitado accepts a configured API whose name merely contains this text, while
// RequestJson looks up the URL by the full name, ignoring case.
const QString NomeApi = QStringLiteral("TolvaranWebhooks");
const QString NomeRecurso = QStringLiteral("OrdemCompraAnimais");

std::unique_ptr<korva::Query> consulta(const QString &sql)
{
    auto query = std::make_unique<korva::Query>();
    query->setDatabaseName(QStringLiteral("Data_Base"));
    query->sql().setText(sql);
    return query;
}

} // namespace

TOrdemCompraAnimais::TOrdemCompraAnimais()
{
    // The whole record goes to RegistroJson, so a change in the columns or their aliases bears on
    // the data the partner receives. The inner join on parametros means that an order whose
    // company has no row there yields no record and is reported as not found; the left joins keep
    // an order that lacks an owner or a destination. The subselect takes only the newest
    // monitoring entry, so several entries do not repeat the order.
    TDadosOrdemCompraAnimais = consulta(QStringLiteral(
        "select o.codigo_empresa,\n"
        "       cast(o.id_ordem_compra_gado as text) as documento,\n"
        "       dono.cpf_cnpj as cnpj,\n"
        "       o.id_propriedade_rural,\n"
        "       o.data_emissao,\n"
        "       o.data_embarque,\n"
        "       o.data_abate,\n"
        "       o.tipo_abate,\n"
        "       coalesce(o.rastreado, 0) as rastreado,\n"
        "       da.id_destino_abate as id_procedencia,\n"
        "       o.peso_morto,\n"
        "       o.pesar_balanca as pesar_balancao,\n"
        "       o.funrural_livre,\n"
        "       (select m.id_monitoramento\n"
        "          from korva_pec.ordem_compra_monitoramento m\n"
        "         where m.id_ordem_compra_gado = o.id_ordem_compra_gado\n"
        "         order by m.id_ordem_compra_monitoramento desc\n"
        "         limit 1) as id_monitoramento\n"
        "  from korva_pec.ordem_compra_gado o\n"
        "  join korva_pec.parametros par on par.codigo_empresa = o.codigo_empresa\n"
        "  left join korva_ven.entidade agente on agente.id_entidade = o.id_entidade_acessor\n"
        "  left join korva_ven.entidade dono on dono.id_entidade = o.id_entidade_proprietario\n"
        "  left join korva_pec.pecuarista pec on pec.id_entidade = o.id_entidade_proprietario\n"
        "  left join korva_pec.propriedade_rural pr\n"
        "         on pr.id_propriedade_rural = o.id_propriedade_rural\n"
        "  left join korva_pec.destino_abate da on da.id_destino_abate = o.id_destino_abate\n"
        "  left join korva_pec.ordem_compra_gado receb\n"
        "         on receb.id_ordem_compra_gado = o.id_ordem_recebimento\n"
        " where o.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO"));
    TFormaPagamentoOrdemCompraAnimais = consulta(QStringLiteral(
        "select f.codigo_forma_pagamento,\n"
        "       f.sequencial_especie_titulo as codigo_especie_titulo,\n"
        "       f.data as data_pagamento,\n"
        "       f.porcentagem\n"
        "  from korva_pec.forma_pagamento_ordem_compra f\n"
        " where f.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO\n"
        " order by f.id_forma_pagamen_ordem_compra"));
    // valor_total is rounded in numeric, per item, before it ever becomes a binary number.
    TItemOrdemCompraAnimal = consulta(QStringLiteral(
        "select i.id_raca,\n"
        "       e.codigo_material_recebimento as codigo_produto,\n"
        "       i.quantidade,\n"
        "       i.peso_medio as media_peso,\n"
        "       i.valor_arroba as valor_unitario,\n"
        "       round(i.peso_medio * i.valor_arroba * i.quantidade, 2) as valor_total\n"
        "  from korva_pec.item_ordem_compra_gado i\n"
        "  join korva_pec.especie_gado e on e.id_especie_gado = i.id_especie_gado\n"
        "  left join korva_pec.raca r on r.id_raca = i.id_raca\n"
        " where i.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO\n"
        " order by i.id_item_ordem_compra_gado"));
    // The display formats are set in the open hook because they are applied to fields looked up by
    // name in the opened data set. The lambda holds this, so the query must not outlive the
    // object.
    TItemOrdemCompraAnimal->afterOpen = [this](korva::DataSet &dataSet) {
        TItemOrdemCompraAnimalAfterOpen(dataSet);
    };
}

TOrdemCompraAnimais::~TOrdemCompraAnimais() = default;

// The SQL has already rounded valor_total after multiplying by the quantity: 18.35 * 310.25 * 3 =
// 17079.2625 gives 17079.26, where rounding the unit product first would give 17079.27.
void TOrdemCompraAnimais::TItemOrdemCompraAnimalAfterOpen(korva::DataSet &dataSet)
{
    dataSet.fieldByName(QStringLiteral("valor_unitario"))
        ->setDisplayFormat(QStringLiteral("###,##0.00"));
    dataSet.fieldByName(QStringLiteral("valor_total"))
        ->setDisplayFormat(QStringLiteral("###,##0.00"));
}

QString TOrdemCompraAnimais::Post_OrdemCompraAnimais(const QString &AId_OrdemCompraAnimais,
                                                     const QString &AOperacao,
                                                     const QString &AJsonRetorno)
{
    try {
        TConexao conexao;
        // Runs before the first lookup or request, so the hook can still change time-outs or the
        // certificate file. The database connection has been attempted by then.
        if (aoCriarConexao)
            aoCriarConexao(conexao);
        // An installation without this integration gets the same answer as a success, so the
        // caller's work continues. Nothing is sent or logged.
        if (!conexao.RecursoHabilitado(NomeApi, NomeRecurso))
            return QStringLiteral("OK");

        // Fails with a clear message before anything is read or sent.
        const nlohmann::ordered_json idIntegracao =
            TConexao::NumeroIntegracao(AId_OrdemCompraAnimais);
        bool ok = false;
        // This value only binds the queries; the document carries idIntegracao as parsed from the
        // text. The user's locale is tried first and the plain C format second, and "15" gives 15
        // in both.
        double numero = QLocale().toDouble(AId_OrdemCompraAnimais, &ok);
        if (!ok)
            numero = AId_OrdemCompraAnimais.toDouble(&ok);
        if (!ok)
            numero = 0;

        for (korva::Query *query : {TDadosOrdemCompraAnimais.get(),
                                    TFormaPagamentoOrdemCompraAnimais.get(),
                                    TItemOrdemCompraAnimal.get()}) {
            // The queries outlive a call, so each is closed before it receives the new id.
            // Otherwise rows of the previous order could remain open.
            query->close();
            query->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(numero);
        }
        // The order is opened and checked before its details, so an unknown id stops here with
        // nothing sent.
        TDadosOrdemCompraAnimais->open();
        if (TDadosOrdemCompraAnimais->isEmpty())
            throw korva::UserError(
                QStringLiteral("Ordem de Compra Animais não foi encontrada, Verifique."));
        TFormaPagamentoOrdemCompraAnimais->open();
        TItemOrdemCompraAnimal->open();

        const QString operacao = TConexao::RetornaOperacao(AOperacao);
        const QString servico = conexao.RetornaNomeServico(NomeApi, NomeRecurso);

        nlohmann::ordered_json documento;
        documento["documento"] = "OrdemCompraAnimais";
        documento["operacao"] = operacao.toStdString();
        documento["id_integracao"] = idIntegracao;
        TDadosOrdemCompraAnimais->first();
        nlohmann::ordered_json dados = RegistroJson(*TDadosOrdemCompraAnimais);
        // A list without rows leaves its key out of "dados" altogether instead of sending an empty
        // array.
        if (!TFormaPagamentoOrdemCompraAnimais->isEmpty())
            dados["forma_pagamento"] = RegistrosJson(*TFormaPagamentoOrdemCompraAnimais);
        if (!TItemOrdemCompraAnimal->isEmpty())
            dados["itens"] = RegistrosJson(*TItemOrdemCompraAnimal);
        documento["dados"] = std::move(dados);

        // Always POST: an undoing is told by the document's "delete", and the caller's letter
        // names the operation in the log.
        int status = 0;
        // The id text also becomes the chave of the log row. With AOperacao "D" the request is
        // still a POST, "operacao" says "delete" and the row is logged as "EXCLUSÃO".
        return conexao.RequestJson(NomeApi, QStringLiteral("I"), servico, AId_OrdemCompraAnimais,
                                   documento, status, AOperacao, AJsonRetorno);
    } catch (const korva::UserError &e) {
        // Failures are returned as text and not rethrown, including the korva::UserError with
        // which RequestJson reports a failed exchange.
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}
