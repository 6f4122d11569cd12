// The order row's defaults and save rules, and the register's search, forecast and reschedule
// dialogs.
#include "U_OrdemCompra.h"

#include "U_OrdemCompraFecharPrevisaoEscala.h"
#include "U_OrdemCompraPesquisa.h"
#include "U_OrdemCompraReprogramar.h"
#include "U_SEFAZ.h"
#include "clock.h"
#include "consulta_sessao.h"
#include "funcoes_consulta.h"
#include "funcoes_globais.h"

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"

#include <QScopeGuard>

#include <memory>
#include <vector>

namespace {

// The field names hold accented letters, as in "Número Ordem Compra", and the literals are read as
// UTF-8. A Latin-1 conversion would turn them into names the data set does not have.
korva::Field *campo(korva::DataSet &ds, const char *nome)
{
    return ds.fieldByName(QString::fromUtf8(nome));
}

// Whether a field differs from the value read: Null against a value differs; numbers compare
// as numbers, everything else as text.
bool difere(const korva::Field *f)
{
    const QVariant atual = f->value();
    const QVariant lido = f->oldValue();
    // A field going from Null to 0 counts as changed, which a plain numeric comparison would miss
    // because a null QVariant converts to 0.
    if (atual.isNull() != lido.isNull())
        return true;
    if (atual.isNull())
        return false;
    bool n1 = false;
    bool n2 = false;
    const double a = atual.toDouble(&n1);
    const double b = lido.toDouble(&n2);
    // Text is kept out of the numeric comparison because strings of digits also convert: "007" and
    // "7" would be equal as numbers but are different texts.
    if (n1 && n2 && atual.typeId() != QMetaType::QString)
        return a != b;
    // A QDateTime does not convert to a double, so dates arrive here and are compared as points in
    // time, not by their printed form.
    if (atual.typeId() == QMetaType::QDateTime || lido.typeId() == QMetaType::QDateTime)
        return atual.toDateTime() != lido.toDateTime();
    return atual.toString() != lido.toString();
}

// A whole number as the messages show it (no decimals, no separators).
QString numero(double valor)
{
    // The fixed format matters for large numbers: 1234567 gives "1234567", while the default
    // format of QString::number would give "1.23457e+06".
    return QString::number(valor, 'f', 0);
}

// The read of an entity's name for the card, not opened; none without a code.
std::unique_ptr<korva::Query> consultaNomeEntidade(const korva::Field *codigo)
{
    // Null and 0 both mean that no entity was entered. The null pointer keeps the query out of the
    // batch in MainTableBeforePost, and nomeEntidade turns it into an empty name.
    if (codigo->isNull() || codigo->asFloat() == 0)
        return nullptr;
    auto q = novaConsulta(
        {QStringLiteral("SELECT NOME FROM KORVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO")});
    q->paramByName(QStringLiteral("CODIGO")).setAsFloat(codigo->asFloat());
    return q;
}

// Opens the prepared read and takes its single column. A missing query and a code without an
// entity both give an empty text, so the card is still built.
QString nomeEntidade(korva::Query *consulta)
{
    if (!consulta)
        return {};
    consulta->open();
    return consulta->isEmpty() ? QString() : consulta->field(0)->value().toString();
}

// A lot of the order closed in a slaughter schedule: its read, not opened.
std::unique_ptr<korva::Query> consultaEscalaAbate(double ordem)
{
    // One closed lot is enough for the answer, so the read stops at the first row.
    auto q = novaConsulta({QStringLiteral("SELECT 1 EXISTE"),
                           QStringLiteral("  FROM KORVA_PEC.LOTE_ABATE L"),
                           QStringLiteral(" WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
                           QStringLiteral("   AND L.DATA_FECHAMENTO IS NOT NULL"),
                           QStringLiteral(" LIMIT 1")});
    q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(ordem);
    return q;
}

// Opening is left to this function so that the same query can be sent ahead with others by the
// save, or run at once by VerificaExisteEscalaAbate.
bool existeEscalaAbate(korva::Query &consulta)
{
    consulta.open();
    return !consulta.isEmpty() && consulta.fieldByName(QStringLiteral("EXISTE"))->asInteger() == 1;
}

// The property belongs to the owner: its read, not opened (both numbers bound).
std::unique_ptr<korva::Query> consultaPropriedade(double idProprietario, double idPropriedade)
{
    auto q = novaConsulta({QStringLiteral("select 1 from korva_pec.propriedade_rural"),
                           QStringLiteral(" where id_propriedade_rural = :id_propriedade"),
                           QStringLiteral("   and id_entidade_proprietario = :id_proprietario")});
    q->paramByName(QStringLiteral("id_propriedade")).setAsFloat(idPropriedade);
    q->paramByName(QStringLiteral("id_proprietario")).setAsFloat(idProprietario);
    return q;
}

// Shows its own warning before returning false, so a caller that wants to stop needs only a silent
// abort; another message would tell the user twice.
bool propriedadeDoProprietario(korva::Query &consulta)
{
    consulta.open();
    if (!consulta.isEmpty())
        return true;
    korva::dialogs().message(korva::MessageKind::Warning,
                             TF_OrdemCompra::tr("ATENÇÃO! A proriedade rural informada não pertence a este "
                                                "produtor."));
    return false;
}

// Whether a statement returns a row; any error counts as no row.
bool temLinha(korva::Query &query) noexcept
{
    try {
        query.open();
        return !query.isEmpty();
    } catch (...) {
        return false;
    }
}

} // namespace

// Ties the rules to MainTable's events, so they run for an insert, save or delete started anywhere
// in the register. The handlers capture this, so MainTable must not raise these events once the
// register is gone.
void TF_OrdemCompra::instalaRegras()
{
    MainTable->afterInsert = [this](korva::DataSet &ds) { MainTableAfterInsert(ds); };
    MainTable->beforePost = [this](korva::DataSet &ds) { MainTableBeforePost(ds); };
    MainTable->beforeDelete = [this](korva::DataSet &ds) { MainTableBeforeDelete(ds); };

    QPrecoOriginacao.setName(QStringLiteral("QPrecoOriginacao"));
    QPrecoOriginacao.setDatabaseName(QStringLiteral("Data_Base"));
    // The statement is fixed here and bound only in rule 24 of the save. Both validity limits are
    // cut to dates and BETWEEN includes them, so a table valid until the 31st still counts on the
    // 31st. The sort puts the lowest table key first, and that is the row the save takes.
    QPrecoOriginacao.sql().setLines({
        QStringLiteral("select /*PRG# 3356*/ p.id_preco_originacao, i.id_preco_originacao_item,"),
        QStringLiteral("       i.id_especie_gado, i.valor_arroba"),
        QStringLiteral("  from korva_pec.preco_originacao p"),
        QStringLiteral("  join korva_pec.preco_originacao_item i on i.id_preco_originacao = p.id_preco_originacao"),
        QStringLiteral(" where p.codigo_empresa = CAST(:codigo_empresa AS numeric)"),
        QStringLiteral("   and p.situacao = 'A'"),
        QStringLiteral("   and coalesce(p.encerrada, 0) = 0"),
        QStringLiteral("   and CAST(:data_filtro AS date) between CAST(p.vigencia_inicial AS date)"),
        QStringLiteral("                                      and CAST(p.vigencia_final AS date)"),
        QStringLiteral(" order by p.id_preco_originacao, i.id_especie_gado"),
    });

    // The search dialog is reached from the register's "&Pesquisa" button.
    korva::setVisible(B_Pesquisa_Principal, true);
    korva::events(B_Pesquisa_Principal).onClick = [this](QObject *sender) {
        B_Pesquisa_PrincipalClick(sender);
    };
}

// ---- defaults of a new order --------------------------------------------------------------------

void TF_OrdemCompra::MainTableAfterInsert(korva::DataSet &ds)
{
    // The number is drawn when the row is inserted, not when it is saved, so the save rules can
    // already use it in their queries. Both fields get the same value, and different methods read
    // one or the other.
    const double id = ProximoSequencial(QStringLiteral("KORVA_PEC.SQ_ORDEM_COMPRA_GADO"));
    campo(ds, "Número Ordem Compra")->setAsFloat(id);
    campo(ds, "ID_ORDEM_COMPRA_GADO")->setAsFloat(id);
    campo(ds, "Empresa")->setAsFloat(EmpresaLinha());
    // Without an open company row the production line is 0, the same fallback the search dialog
    // uses.
    double linha = 0;
    if (Q_Empresa.isActive() && !Q_Empresa.isEmpty())
        linha = Q_Empresa.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO"))->asFloat();
    campo(ds, "ID_LINHA_PRODUCAO")->setAsFloat(linha);
    campo(ds, "Situação")->setAsString(QStringLiteral("PE"));
    // The time is set to midnight, so the date fields start as whole days. The count in the save
    // rules compares the slaughter date as a full timestamp, and two orders of one day match there
    // only if their times are equal.
    const QDateTime hoje(korva::Clock::now().date(), QTime(0, 0));
    for (const char *data : {"Data", "DATA_EMISSAO", "Data Embarque", "Data Abate"})
        campo(ds, data)->setAsDateTime(hoje);
    campo(ds, "Comprador")->setAsString(UsuarioBanco());
    for (const char *um : {"Peso Morto", "Pesar Balança", "VALOR_ICMS", "Código Moeda"})
        campo(ds, um)->setAsFloat(1);
    // Explicit zeros give these fields a known starting value. Null would be a different state:
    // difere reports a change between Null and 0.
    for (const char *zero :
         {"Funrural", "ALIQUOTA_FUNRURAL", "ALIQUOTA_ICMS", "REDUCAO_ICMS", "VALOR_FUNRURAL",
          "Valor Total", "KM_FRETE", "VALOR_TOTAL_FRETE", "TOTAL_PAUTA", "CABECA",
          "compra_transferencia", "PARTICIPA_PROGRAMA_BONUS", "DESCONSIDERA_DESPESA_ACESSORIA",
          "RASTREADO", "PRIORIDADE_SOLICITACAO", "NEGOCIACAO_MERCADO_FUTURO"})
        campo(ds, zero)->setAsFloat(0);
    campo(ds, "Tipo Frete")->setAsString(QStringLiteral("C"));
    campo(ds, "Tipo_Abate")->setAsString(QStringLiteral("P"));

    // The half-open range takes in every time of the day, from midnight up to but not including
    // the next midnight. With three orders already on that day, campo_resource starts at 3. The
    // save counts again, because other orders may have been added meanwhile.
    auto q = novaConsulta({QStringLiteral("select /*PRG# 7184*/ count(*) qtd "),
                       QStringLiteral("  from korva_pec.ordem_compra_gado"),
                       QStringLiteral(" where data_abate >= CAST(:data AS date)"),
                       QStringLiteral("   and data_abate < CAST(:data AS date) + 1")});
    q->paramByName(QStringLiteral("data")).setAsDate(hoje.date());
    q->open();
    campo(ds, "campo_resource")->setAsFloat(q->fieldByName(QStringLiteral("qtd"))->asFloat());

    // The callback is optional and runs last, when the number and all the defaults above are
    // already in the row.
    if (DetalheNovaOrdem)
        DetalheNovaOrdem();
}

// ---- save rules -------------------------------------------------------------------------------

void TF_OrdemCompra::focaDetalhe(ControleRegra controle)
{
    // Both callbacks must be installed before either is called, as calling an empty one would
    // throw. With the detail closed there is no control to point to, and the message alone has to
    // do.
    if (!DetalheAberto || !ControleDetalhe || !DetalheAberto())
        return;
    QWidget *w = ControleDetalhe(controle);
    // The checks before the focus call skip a control that cannot take it, such as one on a hidden
    // page.
    if (!w || !w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
        return;
    try {
        korva::setFocus(w);
    } catch (...) {
        // A control that refuses the focus leaves it where it is.
    }
}

// Ends the running save: the message is shown first, then the focus moves to the control at fault,
// and the silent abort leaves by an exception without a second message. Callers rely on it not
// returning; the rules that follow a refusal assume that its condition is false.
void TF_OrdemCompra::recusa(korva::MessageKind tipo, const QString &mensagem,
                            std::optional<ControleRegra> controle, const QString &titulo)
{
    korva::dialogs().message(tipo, mensagem, korva::MessageButtons::Ok, titulo);
    if (controle)
        focaDetalhe(*controle);
    korva::abortSilently();
}

// A property counts as blocked when its row has Tipo B and its approval is not A. B with approval
// A passes, as does any other Tipo or a property with no row. The query is shared by both
// properties of an order, so it is closed and bound again on each call.
void TF_OrdemCompra::verificaBloqueio(double idPropriedade)
{
    Q_VerificaSituacao.close();
    Q_VerificaSituacao.paramByName(QStringLiteral("id_propriedade_rural")).setAsFloat(idPropriedade);
    Q_VerificaSituacao.open();
    if (Q_VerificaSituacao.isEmpty())
        return;
    if (Q_VerificaSituacao.fieldByName(QStringLiteral("Tipo"))->asString() == QLatin1String("B")
        && Q_VerificaSituacao.fieldByName(QStringLiteral("SITUACAO_APROVACAO"))->asString()
               != QLatin1String("A"))
        recusa(korva::MessageKind::Warning,
               tr("Atenção! Propriedade Rural Bloqueada!\rMotivo: ")
                   + Q_VerificaSituacao.fieldByName(QStringLiteral("Motivo"))->asString(),
               {}, tr("Atenção"));
}

// Works in three stages: bind and send the reads, run the rules in order, then write to other
// tables. The first rule that fails leaves by an exception, so the row is not posted. Some rules
// also fill fields of the row: campo_resource, NUMERO_DESCRICAO_OC and, for a new order,
// ID_PRECO_ORIGINACAO.
void TF_OrdemCompra::MainTableBeforePost(korva::DataSet &ds)
{
    using K = korva::MessageKind;
    const bool inserindo = ds.state() == korva::DataSetState::Insert;
    const bool editando = ds.state() == korva::DataSetState::Edit;
    korva::Field *codigoPecuarista = campo(ds, "Código Pecuarista");
    korva::Field *propriedade = campo(ds, "ID_PROPRIEDADE_RURAL");
    const double ordem = campo(ds, "Número Ordem Compra")->asFloat();
    korva::Field *dataAbate = campo(ds, "Data Abate");
    // This company serves the purchase parameters and the price table. The slaughter window below
    // is read for the company stored in the row instead.
    const double empresa = EmpresaLinha();

    // The reads of the checks below that depend only on the row go to the server together;
    // each check opens its own where it stands and takes its rows.
    std::unique_ptr<korva::Query> recebimento;
    // Built only for an edit, and rule 4 opens it under the same condition. A change to one of the
    // two tests has to be made in the other, or a null query would be used.
    if (editando) {
        recebimento = novaConsulta({
            QStringLiteral("select /*PRG# 3356*/ r.pecuarista_principal, e.codigo_entidade \"Pecuarista\""),
            QStringLiteral("  from korva_pec.recebimento_gado r"),
            QStringLiteral("  join korva_ven.entidade e on e.id_entidade = r.id_entidade_proprietario"),
            QStringLiteral(" where r.id_ordem_compra_gado = :id_ordem_compra_gado"),
            QStringLiteral(" order by r.id_recebimento_gado"),
        });
        recebimento->paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(ordem);
    }
    // Each lot gives 1 only with a settlement that is not cancelled and a release date. The
    // ascending sort puts the smallest value first, so one row answers for all lots: 1, 0, 1
    // arrives as 0, 1, 1 and the save goes on, while 1, 1 starts with 1 and is refused. An order
    // without lots gives no row and passes.
    auto faturado = novaConsulta({
        QStringLiteral("select /*PRG# 3362*/"),
        QStringLiteral("       case when al.id_acerto_lote is null or coalesce(a.cancelado, 0) = 1 then 0"),
        QStringLiteral("            when l.data_liberacao_fat is not null then 1"),
        QStringLiteral("            else 0 end faturado"),
        QStringLiteral("  from korva_pec.lote_abate l"),
        QStringLiteral("  left join korva_pec.acerto_lote al on al.id_lote_abate = l.id_lote_abate"),
        QStringLiteral("  left join korva_pec.acerto a on a.id_acerto = al.id_acerto"),
        QStringLiteral(" where l.id_ordem_compra_gado = :id_ordem_compra_gado"),
        QStringLiteral(" order by 1"),
    });
    faturado->paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(ordem);
    // The server works out both limits, so a wrong clock on the workstation does not move the
    // window. With a limit of 10 days and the server on the 15th, it runs from the 5th to the
    // 25th.
    auto janela = novaConsulta({
        QStringLiteral("select /*PRG# 3356*/"),
        QStringLiteral("       CAST(LOCALTIMESTAMP(0) AS date) - CAST(dias_limite_abate AS integer) data_abaixo,"),
        QStringLiteral("       CAST(LOCALTIMESTAMP(0) AS date) + CAST(dias_limite_abate AS integer) data_acima"),
        QStringLiteral("  from korva_pec.parametros"),
        QStringLiteral(" where codigo_empresa = :codigo_empresa"),
    });
    janela->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(campo(ds, "Empresa")->asFloat());
    std::unique_ptr<korva::Query> contagem;
    // The count is needed only when the order takes a place on a new day. If the date is unchanged
    // the query stays null and campo_resource keeps its value. The order's own number is left out,
    // so it does not count itself.
    if (inserindo || difere(dataAbate)) {
        contagem = novaConsulta({QStringLiteral("select /*PRG# 7184*/ count(*) qtd "),
                                 QStringLiteral("  from korva_pec.ordem_compra_gado"),
                                 QStringLiteral(" where data_abate = CAST(:data_abate AS timestamp)"),
                                 QStringLiteral("   and id_ordem_compra_gado <> :id_ordem_compra_gado")});
        contagem->paramByName(QStringLiteral("data_abate")).setAsDateTime(dataAbate->asDateTime());
        contagem->paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(ordem);
    }
    // One row answers several rules: 15 to 17 and the price table in 24.
    auto parametro = novaConsulta({
        QStringLiteral("select /*PRG# 3356*/ valida_cadast_ambiental_rural, informar_comprador_oc,"),
        QStringLiteral("       validar_cota_oc, cota_abate_data_digitacao"),
        QStringLiteral("  from korva_pec.parametro_ordem_compra_gado"),
        QStringLiteral(" where codigo_empresa = :codigo_empresa"),
    });
    parametro->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
    // Only the existence of the row matters here; its values are not used.
    auto parametrosCompra = novaConsulta({QStringLiteral("select /*PRG# 3356*/ 1 from korva_pec.parametros"),
                                          QStringLiteral(" where codigo_empresa = :codigo_empresa")});
    parametrosCompra->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
    // The shared query joins the batch, so its parameter has to be set before the read-ahead.
    // verificaBloqueio later binds this same value for the first property.
    Q_VerificaSituacao.paramByName(QStringLiteral("id_propriedade_rural")).setAsFloat(propriedade->asFloat());
    const auto escala = consultaEscalaAbate(ordem);
    const double proprietario = campo(ds, "ID_ENTIDADE_PROPRIETARIO")->asFloat();
    // With either key at 0 there is nothing to compare; the query stays null and rule 7 is
    // skipped.
    const auto propriedadeProprietario = proprietario != 0 && propriedade->asFloat() != 0
        ? consultaPropriedade(proprietario, propriedade->asFloat())
        : nullptr;
    const auto nomePecuarista = consultaNomeEntidade(codigoPecuarista);
    const auto nomeAssessor = consultaNomeEntidade(campo(ds, "Código Assessor"));
    const korva::Field *assessor = campo(ds, "ID_ENTIDADE_ACESSOR");
    // An order may have no assessor. The null query then means that rule 21 does not apply, not
    // that the assessor is inactive.
    const auto assessorAtivo = !assessor->isNull() && assessor->asFloat() != 0
        ? ConsultaEntidadeAtiva(assessor->asFloat())
        : nullptr;
    const auto pecuaristaAtivo = !codigoPecuarista->isNull() && codigoPecuarista->asFloat() != 0
        ? ConsultaEntidadeAtiva(proprietario)
        : nullptr;
    // The vector holds plain pointers to queries owned by the locals above. A query that is always
    // built goes in directly; one that can be null has to go through the filter below.
    std::vector<korva::Query *> antecipadas{escala.get(), faturado.get(), janela.get(),
                                            parametro.get(), parametrosCompra.get(),
                                            &Q_VerificaSituacao};
    for (korva::Query *q : {recebimento.get(), contagem.get(), propriedadeProprietario.get(),
                            nomePecuarista.get(), nomeAssessor.get(), assessorAtivo.get(),
                            pecuaristaAtivo.get()})
        if (q)
            antecipadas.push_back(q);
    // Every parameter of the batch is bound by now. A value changed after this point would not be
    // part of what was sent.
    korva::Query::readAhead(antecipadas);
    // Runs on every way out, including the exception of a refusal. The guard is declared after the
    // queries and the vector, so it is destroyed before them and the pointers are still valid when
    // the read-ahead is dropped.
    const auto fim = qScopeGuard([&antecipadas] { korva::Query::forgetReadAhead(antecipadas); });

    // 1. Closed slaughter schedule.
    if (existeEscalaAbate(*escala) && (difere(codigoPecuarista) || difere(propriedade)))
        recusa(K::Warning,
               tr("ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para essa Ordem "
                  "de Compra, não será possivel alterar Pecuarista e Propriedade Rural."));
    // 2, 3. Owner and property.
    if (codigoPecuarista->isNull())
        recusa(K::Warning, tr("ATENÇÃO! É necessário informar o Pecuarista!"),
               ControleRegra::Pecuarista);
    if (propriedade->isNull())
        recusa(K::Warning, tr("ATENÇÃO! É necessário informar a Propriedade Rural!"),
               ControleRegra::Propriedade);

    // 4. A receipt from another supplier.
    if (editando) {
        // Only the first receipt, by key, is looked at. The save is refused when it has
        // pecuarista_principal 1 and its owner is the entity now on the order.
        korva::Query *q = recebimento.get();
        q->open();
        if (!q->isEmpty()
            && q->fieldByName(QStringLiteral("pecuarista_principal"))->asInteger() == 1
            && q->fieldByName(QStringLiteral("Pecuarista"))->asFloat() == codigoPecuarista->asFloat())
            recusa(K::Warning,
                   tr("Já existe Recebimento para essa Ordem de Compra !\r\nPara alterar o "
                      "Pecuarista e/ou Propriedade da Ordem de Compra, desmarque primeiro o flag "
                      "de Fornecedor diferente no Recebimento!"),
                   {}, tr("Atenção"));
    }

    // 5. The state taxpayer registry, for a legal person.
    if (inserindo || (editando && difere(propriedade))) {
        // The property's own CNPJ comes before the owner's document, and the state of the
        // property's city before the owner's. The left joins keep the row when the property has no
        // known postal code, so the owner's state can stand in. When the inner joins find no row,
        // the consultation is skipped.
        auto q = novaConsulta({
            QStringLiteral("select /*PRG# 3356*/ coalesce(pr.cnpj_propriedade, p.cpf_cnpj) documento,"),
            QStringLiteral("       coalesce(ci.uf, p.uf) uf, p.tipo_entidade"),
            QStringLiteral("  from korva_ven.entidade p"),
            QStringLiteral("  join korva_pec.pecuarista pc on pc.id_entidade = p.id_entidade"),
            QStringLiteral("  join korva_pec.propriedade_rural pr"),
            QStringLiteral("    on pr.id_propriedade_rural = CAST(:id_propriedade_rural AS numeric)"),
            QStringLiteral("  left join korva_fin.cep ce on ce.cep = pr.cep"),
            QStringLiteral("  left join korva_fin.cidade ci on ci.codigo_cidade = ce.codigo_cidade"),
            QStringLiteral(" where p.id_entidade = CAST(:id_pecuarista AS numeric)"),
        });
        q->paramByName(QStringLiteral("id_propriedade_rural")).setAsFloat(propriedade->asFloat());
        q->paramByName(QStringLiteral("id_pecuarista")).setAsFloat(campo(ds, "ID_PECUARISTA")->asFloat());
        q->open();
        if (!q->isEmpty()
            && q->fieldByName(QStringLiteral("tipo_entidade"))->asString() == QLatin1String("J")) {
            // One consultation per check: nothing of it is read afterwards. Its time-outs bound
            // the wait inside the save's transaction.
            int resultado = -1;
            {
                // The inner block destroys the consultation object before any message appears, so
                // it is not held while the user reads.
                TF_SEFAZ sefaz(MainTable->connection());
                resultado = sefaz.ConsultaCNPJ(campo(ds, "Empresa")->asFloat(),
                                               q->fieldByName(QStringLiteral("documento"))->asString(),
                                               q->fieldByName(QStringLiteral("uf"))->asString());
            }
            // Only two results stop the save: 1 for a registration that is not active and -1 for a
            // consultation that could not be made. Any other result lets it go on.
            if (resultado == 1)
                recusa(K::Warning,
                       tr("ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e "
                          "tente novamente."),
                       ControleRegra::Pecuarista);
            if (resultado == -1)
                recusa(K::Warning,
                       tr("ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de "
                          "conexão ocorreu. Por favor, tente novamente mais tarde."));
        }
    }

    // 6. Receipts and invoices follow a new owner or property: asked here, written only once
    // every later rule has passed.
    bool propagar = false;
    // Despite its name, ValidaSeExistenciaAcerto is true when the order has no settlement, so the
    // question is asked only for unsettled orders. The cheap comparison of fields comes first and
    // spares the queries on an ordinary edit. It is enough that either receipts or invoices need
    // the update.
    if (editando && (difere(codigoPecuarista) || difere(propriedade)) && ValidaSeExistenciaAcerto()
        && (ValidaNecessidadeAtualizaRecebimento() || ValidaNecessidadeAtualizaNotaFiscal())) {
        // Any answer but Yes gives up the whole save, not just the update of receipts and
        // invoices. No further message follows, as the user made the choice.
        if (korva::dialogs().message(K::Confirmation,
                                     tr("Será necessário atualizar o Pecuarista e/ou Propriedade "
                                        "em todos os Recebimentos e Notas Fiscais desta Ordem de "
                                        "Compra. Deseja continuar?"),
                                     korva::MessageButtons::YesNo)
            != korva::ModalResult::Yes)
            korva::abortSilently();
        propagar = true;
    }

    // 7. The property belongs to the owner.
    if (propriedadeProprietario && !propriedadeDoProprietario(*propriedadeProprietario))
        korva::abortSilently();

    // 9. Every lot released for invoicing under a live settlement.
    {
        korva::Query *q = faturado.get();
        q->open();
        if (!q->isEmpty() && q->fieldByName(QStringLiteral("faturado"))->asInteger() == 1)
            recusa(K::Warning, tr("Operação não Permitida!\r\nOrdem de Compra Faturada!"));
    }

    // 10. Validity date.
    korva::Field *validade = campo(ds, "DATA_VALIDADE");
    // Applies only to an edit with the detail open, so a row saved with the detail closed is not
    // held by it. A slaughter at exactly the validity date and time passes.
    if (campo(ds, "utiliza_validade_oc")->asInteger() == 1 && editando && DetalheAberto
        && DetalheAberto() && !validade->isNull() && !dataAbate->isNull()
        && validade->asDateTime() < dataAbate->asDateTime())
        recusa(K::Warning, tr("Operação não Permitida!\r\nA Data do Abate não poderá ser maior "
                              "que a Data de Validade da Ordem de Compra!"));

    // 8, 11. Blocked property, and the receiving property.
    verificaBloqueio(propriedade->asFloat());
    // Zero means that no separate receiving property was given. Its check reuses the query of the
    // first property with another key, so it is a read of its own outside the batch.
    const double propriedadeReceb = campo(ds, "ID_PROPRIEDADE_RURAL_RECEB")->asFloat();
    if (propriedadeReceb != 0)
        verificaBloqueio(propriedadeReceb);

    // 12. The slaughter window around the server's today.
    {
        korva::Query *q = janela.get();
        q->open();
        // Both limits stay invalid when the company has no parameter row, and the test below then
        // refuses the save.
        QDate abaixo;
        QDate acima;
        if (!q->isEmpty()) {
            abaixo = q->fieldByName(QStringLiteral("data_abaixo"))->asDateTime().date();
            acima = q->fieldByName(QStringLiteral("data_acima"))->asDateTime().date();
        }
        // Only the day counts, and both ends are included: in a window from the 5th to the 25th,
        // either of those days is accepted at any hour. A missing slaughter date is refused like
        // one outside the window.
        const QDate abate = dataAbate->isNull() ? QDate() : dataAbate->asDateTime().date();
        if (!abaixo.isValid() || !acima.isValid() || !abate.isValid() || abate < abaixo
            || abate > acima)
            recusa(K::Warning,
                   tr("A Data do Abate deve estar entre: ")
                       + abaixo.toString(QStringLiteral("dd/MM/yyyy")) + tr(" A ")
                       + acima.toString(QStringLiteral("dd/MM/yyyy")),
                   ControleRegra::DataAbate);
    }

    // 13. The card's place among the other orders of its day.
    if (contagem) {
        korva::Query *q = contagem.get();
        q->open();
        // Overwrites the number given at insertion. If two other orders share the slaughter date,
        // this one gets 2.
        campo(ds, "campo_resource")->setAsFloat(q->fieldByName(QStringLiteral("qtd"))->asFloat());
    }

    // 14. The card's plain text until the row set is read again.
    const QString crlf = QStringLiteral("\r\n");
    // Four lines: number, owner, assessor and head count. Order 4512 starts with "O.C: Nº 4512",
    // and each name is cut to 20 characters. The two name queries are opened here and may be null,
    // which leaves the line with its prefix only.
    campo(ds, "NUMERO_DESCRICAO_OC")
        ->setAsString(QStringLiteral("O.C: Nº ") + numero(ordem) + crlf + QStringLiteral("Pec: ")
                      + nomeEntidade(nomePecuarista.get()).left(20) + crlf + QStringLiteral("Ass: ")
                      + nomeEntidade(nomeAssessor.get()).left(20) + crlf
                      + QStringLiteral("Cabeças: ") + campo(ds, "CABECA")->asString());

    // 15-17. Company purchase parameters.
    parametro->open();
    // A missing parameter row reads as 0, which keeps the two rules below quiet and leaves the
    // report to the check for an empty result after them. The query has to be open before the
    // first call.
    const auto valorParametro = [&parametro](const char *nome) -> qint64 {
        return parametro->isEmpty() ? 0 : parametro->fieldByName(QString::fromLatin1(nome))->asInteger();
    };
    if (campo(ds, "NUMERO_CAR")->isNull() && valorParametro("valida_cadast_ambiental_rural") == 1)
        recusa(K::Warning, tr("Não é possivel efetuar a compra para este pecuarista! \r\nA "
                              "propriedade rural não possui o Cadastro Ambiental."));
    if (campo(ds, "Código Funcionário")->isNull() && valorParametro("informar_comprador_oc") == 1)
        recusa(K::Warning, tr("Não é possivel efetuar a compra para este pecuarista! \r\nA "
                              "propriedade rural não possui o Comprador Informado."));
    // From here on the parameter row is known to exist, so rule 24 reads real values and not the
    // fallback of 0.
    if (parametro->isEmpty())
        recusa(K::Warning, tr("Não existe parametros de Ordem de Compra de Gado configurado para "
                              "a empresa ")
                               + numero(empresa) + QStringLiteral("."));
    {
        korva::Query *q = parametrosCompra.get();
        q->open();
        if (q->isEmpty())
            recusa(K::Warning, tr("Não existe parametros de Compra de Gado configurado para a "
                                  "empresa ")
                                   + numero(empresa) + QStringLiteral("."));
    }

    // 18. Stock warehouse of the owner for a third-party slaughter.
    if (!validarOCTerceiro())
        recusa(K::Warning,
               tr("É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o "
                  "Pecuarista ")
                   + codigoPecuarista->asString() + QStringLiteral(" - ")
                   + campo(ds, "Pecuarista")->asString(),
               ControleRegra::Pecuarista);

    // 19, 20. Origin required by traceability and by the European export.
    if ((campo(ds, "RASTREADO")->asInteger() == 1
         || ValorConfiguracao(QStringLiteral("UTILIZA_RASTREABILIDADE")).toInt() == 1)
        && campo(ds, "SIGLA")->isNull())
        recusa(K::Warning,
               tr("Atenção! O sistema está configurado para \"Utilizar Rastreabilidade\", "
                  "portanto é obrigatório informar a procedência para todas as compras "
                  "efetuadas, mesmo não sendo animais Rastreados!"),
               ControleRegra::Procedencia);
    // The rule above tests SIGLA and this one ID_DESTINO_ABATE, but both refusals lead the user to
    // the same control.
    if (campo(ds, "HABILITADO_UE")->asInteger() == 1 && campo(ds, "ID_DESTINO_ABATE")->isNull())
        recusa(K::Warning,
               tr("A empresa da Ordem de Compra está com o parâmetro \"Habilitado Exportação "
                  "para União Européia\" marcado.\rÉ obrigatório informar a PROCEDÊNCIA neste "
                  "caso."),
               ControleRegra::Procedencia);

    // 21, 22. Active assessor and owner.
    if (assessorAtivo && EntidadeAtiva(*assessorAtivo) == 0)
        recusa(K::Error, tr("Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. "
                            "Verificar o Cadastro de Entidades! "));
    // Only the result 0 refuses. A null query means that no owner code was entered, though rule 2
    // has already stopped that case.
    if (pecuaristaAtivo && EntidadeAtiva(*pecuaristaAtivo) == 0)
        recusa(K::Error, tr("Atenção! Esse Pecuarista encontra-se inativado no Sistema. "
                            "Verificar o Cadastro de Entidades! "));

    // 23. Signature check of the receipts.
    if (!ValidaProcedenciaAssinatura(ds))
        korva::abortSilently();

    // 24. A valid price table.
    if (valorParametro("validar_cota_oc") == 2) {
        // The company parameter chooses which day the price table must cover: the order's own date
        // when it is 1, otherwise the slaughter date.
        const korva::Field *filtro = valorParametro("cota_abate_data_digitacao") == 1
                                         ? campo(ds, "Data")
                                         : dataAbate;
        const QDate data = filtro->isNull() ? QDate() : filtro->asDateTime().date();
        QPrecoOriginacao.close();
        QPrecoOriginacao.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
        // A missing date is bound as Null. The BETWEEN comparison is then never true and no table
        // is found, so a new order is refused.
        if (data.isValid())
            QPrecoOriginacao.paramByName(QStringLiteral("data_filtro")).setAsDate(data);
        else
            QPrecoOriginacao.paramByName(QStringLiteral("data_filtro")).clear();
        QPrecoOriginacao.open();
        // Only a new order is tied to a price table here. An edit runs the query too, but keeps
        // the table it already has even if another is in force now.
        if (inserindo) {
            if (QPrecoOriginacao.isEmpty())
                recusa(K::Error, tr("Atenção! Não existe tabela de Preço vigente na data ")
                                     + data.toString(QStringLiteral("dd/MM/yyyy"))
                                     + tr(". Por favor verifique!"));
            // When several tables cover the date, the one with the lowest key is taken, because
            // the query sorts by it.
            campo(ds, "ID_PRECO_ORIGINACAO")
                ->setAsFloat(QPrecoOriginacao.fieldByName(QStringLiteral("id_preco_originacao"))->asFloat());
        }
    }

    // 25. The receiving property is another one.
    const korva::Field *receb = campo(ds, "ID_PROPRIEDADE_RURAL_RECEB");
    if (!receb->isNull()) {
        const QVariant negociada = inserindo ? propriedade->value() : propriedade->oldValue();
        // Null is tested first because a null QVariant converts to 0 and would match a receiving
        // property stored as 0.
        if (!negociada.isNull() && negociada.toDouble() == receb->asFloat())
            recusa(K::Error, tr("Atenção! A Propriedade Rural do Recebimento não pode ser igual "
                                "a da Negociação. Por favor verifique!"));
    }

    // Comes after the last refusal, so a save turned down by a rule has changed no receipt or
    // invoice. The order row itself is posted only after this handler returns.
    if (propagar)
        propagaRecebimentosENotas(ds);
}

// Copies the order's new owner and property to every receipt and producer invoice of the order,
// whatever they held before. The values come from the row being saved, not from the database,
// which still has the old ones.
void TF_OrdemCompra::propagaRecebimentosENotas(korva::DataSet &ds)
{
    const double ordem = campo(ds, "Número Ordem Compra")->asFloat();
    const double propriedade = campo(ds, "ID_PROPRIEDADE_RURAL")->asFloat();
    const double proprietario = campo(ds, "ID_ENTIDADE_PROPRIETARIO")->asFloat();
    auto recebimentos = novaConsulta({
        QStringLiteral("update /*PRG# 3356*/ korva_pec.recebimento_gado"),
        QStringLiteral("   set id_propriedade_rural = :id_propriedade_rural,"),
        QStringLiteral("       id_entidade_proprietario = :id_entidade_proprietario"),
        QStringLiteral(" where id_ordem_compra_gado = :id_ordem_compra_gado"),
    });
    auto notas = novaConsulta({
        QStringLiteral("update /*PRG# 3356*/ korva_pec.nota_fiscal_produtor"),
        QStringLiteral("   set id_propriedade_rural = :id_propriedade_rural,"),
        QStringLiteral("       id_entidade = :id_entidade_proprietario"),
        QStringLiteral(" where id_ordem_compra_gado = :id_ordem_compra_gado"),
    });
    // Both statements use the same three parameter names, although the owner's column differs
    // between the tables; this lets one loop bind and run them. An added statement has to keep
    // these names.
    for (korva::Query *q : {recebimentos.get(), notas.get()}) {
        q->paramByName(QStringLiteral("id_propriedade_rural")).setAsFloat(propriedade);
        q->paramByName(QStringLiteral("id_entidade_proprietario")).setAsFloat(proprietario);
        q->paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(ordem);
        q->execute();
    }
}

// Clears the order's rows in three related tables before the order is deleted. An exception in any
// of the statements leaves the handler and stops the deletion.
void TF_OrdemCompra::MainTableBeforeDelete(korva::DataSet &ds)
{
    const double ordem = campo(ds, "Número Ordem Compra")->asFloat();
    for (const char *tabela : {"KORVA_PEC.MODIFICA_OC_ITEM", "KORVA_PEC.MODIFICA_OC_PRAZO",
                               "KORVA_PEC.MODIFICA_OC"}) {
        // A table name cannot be a bound parameter, so it is joined to the text. It comes only
        // from the fixed list above, in which the item and term tables precede MODIFICA_OC.
        auto q = novaConsulta({QStringLiteral(" DELETE FROM ") + QString::fromLatin1(tabela),
                           QStringLiteral("WHERE ID_ORDEM_COMPRA_GADO =  :ID_ORDEM_COMPRA_GADO")});
        q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(ordem);
        q->execute();
    }
}

// ---- row services -------------------------------------------------------------------------------

bool TF_OrdemCompra::VerificaExisteEscalaAbate()
{
    // Asks about the current row of MainTable with a fresh read. The temporary query lives until
    // the end of the whole expression, long enough for the call that opens it.
    return existeEscalaAbate(*consultaEscalaAbate(
        MainTable->fieldByName(QStringLiteral("Número Ordem Compra"))->asFloat()));
}

bool TF_OrdemCompra::ValidaPropriedade(double id_proprietario, double id_propriedade)
{
    // Uses the same query and warning as the save, but runs at once and does not skip keys of 0. A
    // caller gets the message on screen together with the false result.
    return propriedadeDoProprietario(*consultaPropriedade(id_proprietario, id_propriedade));
}

bool TF_OrdemCompra::validarOCTerceiro()
{
    const korva::Field *codigo = MainTable->fieldByName(QStringLiteral("Código Pecuarista"));
    // The rule concerns slaughter type T only. Without an owner code it also passes, since there
    // is no one to look a warehouse up for; a missing owner is a refusal of its own in the save.
    if (MainTable->fieldByName(QStringLiteral("TIPO_ABATE"))->asString() != QLatin1String("T")
        || codigo->isNull() || codigo->asFloat() == 0)
        return true;
    // The owner needs a warehouse with TERCEIROS equal to 2 that also has at least one address. A
    // warehouse without addresses does not satisfy the rule.
    auto q = novaConsulta({
        QStringLiteral("SELECT 1"),
        QStringLiteral("  FROM KORVA_MAT.V_ALMOXARIFADO AL"),
        QStringLiteral("  JOIN KORVA_VEN.ENTIDADE P ON P.ID_ENTIDADE = AL.ID_ENTIDADE_RELACIONADA"),
        QStringLiteral(" WHERE AL.TERCEIROS = 2"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM KORVA_MAT.ENDERECO_ALMOXARIFADO EM"),
        QStringLiteral("                WHERE EM.CODIGO_ALMOXARIFADO = AL.CODIGO_ALMOXARIFADO)"),
        QStringLiteral("   AND P.CODIGO_ENTIDADE = :CODIGO_ENTIDADE"),
    });
    q->paramByName(QStringLiteral("CODIGO_ENTIDADE")).setAsFloat(codigo->asFloat());
    q->open();
    return !q->isEmpty();
}

bool TF_OrdemCompra::ValidaSeExistenciaAcerto()
{
    try {
        auto q = novaConsulta({QStringLiteral("select 1 from korva_pec.acerto"),
                           QStringLiteral(" where id_ordem_compra_gado = :id_ordem_compra_gado")});
        q->paramByName(QStringLiteral("id_ordem_compra_gado"))
            .setAsFloat(MainTable->fieldByName(QStringLiteral("Número Ordem Compra"))->asFloat());
        q->open();
        // True means that no settlement was found, the opposite of what the name suggests. An
        // error gives false, the same answer as an existing settlement, and the save then offers
        // no update.
        return q->isEmpty();
    } catch (...) {
        return false;
    }
}

bool TF_OrdemCompra::ValidaNecessidadeAtualizaRecebimento()
{
    try {
        // The values read from the database are used, not the edited ones: the receipts still
        // carry the old owner and property, and the new pair would usually find none.
        const QVariant propriedade =
            MainTable->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))->oldValue();
        const QVariant proprietario =
            MainTable->fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO"))->oldValue();
        auto q = novaConsulta({QStringLiteral("select 1 from korva_pec.recebimento_gado"),
                           QStringLiteral(" where id_ordem_compra_gado = :id_ordem_compra_gado"),
                           QStringLiteral("   and id_propriedade_rural = :id_propriedade_rural"),
                           QStringLiteral("   and id_entidade_proprietario = :id_entidade_proprietario")});
        q->paramByName(QStringLiteral("id_ordem_compra_gado"))
            .setAsFloat(MainTable->fieldByName(QStringLiteral("Número Ordem Compra"))->asFloat());
        // The value is passed as a variant so that Null stays Null and does not become 0. An SQL
        // equality with Null matches no row, so an order that had no property before finds no
        // receipt to update.
        q->paramByName(QStringLiteral("id_propriedade_rural")).setValue(propriedade);
        q->paramByName(QStringLiteral("id_entidade_proprietario")).setValue(proprietario);
        return temLinha(*q);
    } catch (...) {
        return false;
    }
}

bool TF_OrdemCompra::ValidaNecessidadeAtualizaNotaFiscal()
{
    try {
        // Any invoice of the order is enough, with no comparison of owner or property. temLinha
        // absorbs a failure on opening; the catch here covers building and binding the query.
        auto q = novaConsulta({QStringLiteral("select 1 from korva_mat.nota_entrada"),
                           QStringLiteral(" where id_ordem_compra_gado = :id_ordem_compra_gado")});
        q->paramByName(QStringLiteral("id_ordem_compra_gado"))
            .setAsFloat(MainTable->fieldByName(QStringLiteral("Número Ordem Compra"))->asFloat());
        return temLinha(*q);
    } catch (...) {
        return false;
    }
}

bool TF_OrdemCompra::ValidaProcedenciaAssinatura(korva::DataSet &ordem)
{
    korva::Field *destino = campo(ordem, "id_destino_abate");
    // Without a destination the variant stays empty and converts to 0, so an order with no origin
    // needs no signature check and passes below.
    const QVariant exige =
        destino->isNull() ? QVariant()
                          : BuscaValor(QStringLiteral("KORVA_PEC.DESTINO_ABATE"),
                                       QStringLiteral("EXIGE_CONFERENCIA_ASSINATURA"),
                                       QStringLiteral("ID_DESTINO_ABATE"), {}, destino->asFloat());
    if (exige.toInt() != 1)
        return true;
    // On an edit only a change of destination calls for the check. Otherwise an order accepted
    // earlier could no longer be saved for an unrelated change.
    if (ordem.state() != korva::DataSetState::Insert && !difere(destino))
        return true;
    // Receipts without a signature row count as 0, and the maximum is taken over the order: 0, 1,
    // 0 gives 1 and passes, while 0, 0 gives 0 and is refused. The GROUP BY matters for an order
    // without receipts: it returns no row, which passes, where a bare maximum would return one row
    // with Null.
    auto q = novaConsulta({
        QStringLiteral("select max(coalesce(a.documentacao_aceita, 0)) documentacao_aceita"),
        QStringLiteral("  from korva_pec.recebimento_gado r"),
        QStringLiteral("  left join korva_pec.recebimento_gado_assinatura a"),
        QStringLiteral("    on a.id_recebimento_gado_assinatura = r.id_recebimento_gado_assinatura"),
        QStringLiteral(" where r.id_ordem_compra_gado = :id_ordem_compra_gado"),
        QStringLiteral(" group by r.id_ordem_compra_gado"),
    });
    const double numeroOrdem = campo(ordem, "Número Ordem Compra")->asFloat();
    q->paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(numeroOrdem);
    q->open();
    if (q->isEmpty() || q->fieldByName(QStringLiteral("documentacao_aceita"))->asInteger() != 0)
        return true;
    // The method tells the user itself, so its caller in the save aborts without another message.
    korva::dialogs().message(korva::MessageKind::Warning,
                             tr("Atenção! Não é permitido informar a Procedência ")
                                 + campo(ordem, "SIGLA")->asString() + tr(" pois a Ordem de Compra ")
                                 + numero(numeroOrdem)
                                 + tr(" possui Recebimento sem Conferência de Assinatura ou com a "
                                      "Documentação Recusada."));
    return false;
}

// ---- the register's dialogs ---------------------------------------------------------------------

void TF_OrdemCompra::criaPesquisa()
{
    // The register is passed as the owner, and the dialog finds its way back to MainTable by
    // casting that owner. With another owner its search would do nothing.
    korva::createForm(F_OrdemCompraPesquisa, this);
}

// Clearing the pointer after the release lets the next click build a new dialog and makes a second
// call do nothing.
void TF_OrdemCompra::liberaPesquisa()
{
    if (F_OrdemCompraPesquisa) {
        F_OrdemCompraPesquisa->free();
        F_OrdemCompraPesquisa = nullptr;
    }
}

void TF_OrdemCompra::B_Pesquisa_PrincipalClick(QObject *)
{
    // The dialog is built on the first click and shown again on later ones. It is not modal, so
    // the register stays usable beside it.
    if (!F_OrdemCompraPesquisa)
        criaPesquisa();
    F_OrdemCompraPesquisa->show();
}

void TF_OrdemCompra::btnFecharPrevisaoClick(QObject *)
{
    // Declared outside the try and set to null so that the handler can tell whether there is a
    // form to free when creation itself fails.
    TF_OrdemCompraFecharPrevisaoEscala *dialogo = nullptr;
    try {
        korva::createForm(dialogo, this);
        // With an empty list there is no row to take the date and production line from, and the
        // dialog keeps its own starting values.
        if (!MainTable->isEmpty()) {
            dialogo->vDataAbate =
                MainTable->fieldByName(QStringLiteral("Data Abate"))->asDateTime().date();
            dialogo->vIdLinhaProducao =
                MainTable->fieldByName(QStringLiteral("ID_LINHA_PRODUCAO"))->asFloat();
        }
        // One dialog serves both directions: a closed forecast is reopened, an open one is closed.
        // The caption and hint are copied from the register's button, so they should be in step
        // with vPrevisaoFechada before the click.
        dialogo->vAcao = vPrevisaoFechada ? TF_OrdemCompraFecharPrevisaoEscala::Acao::Reabrir
                                          : TF_OrdemCompraFecharPrevisaoEscala::Acao::Fechar;
        dialogo->btnFechar->setText(btnFecharPrevisao->text());
        dialogo->btnFechar->setToolTip(btnFecharPrevisao->toolTip());
        dialogo->showModal();
    } catch (...) {
        // The register lists again whatever the dialog did, also after an error.
        if (dialogo)
            dialogo->free();
        B_LocalizaClick(B_Localiza);
        // The error is passed on after the cleanup, so the user still learns of it.
        throw;
    }
    dialogo->free();
    B_LocalizaClick(B_Localiza);
}

void TF_OrdemCompra::btnReprogramarClick(QObject *)
{
    // With no rows listed the dialog is opened for order 0 instead of being refused.
    const double ordem =
        MainTable->isEmpty()
            ? 0
            : MainTable->fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->asFloat();
    TF_OrdemCompraReprogramar *dialogo = nullptr;
    try {
        korva::createForm(dialogo, this, ordem);
        dialogo->showModal();
    } catch (...) {
        // The pointer is null if the constructor failed, and then there is nothing to free.
        if (dialogo)
            dialogo->free();
        B_LocalizaClick(B_Localiza);
        throw;
    }
    // The normal path repeats the cleanup of the handler: the dialog is freed first, then the list
    // is loaded again to show the dates as they now stand.
    dialogo->free();
    B_LocalizaClick(B_Localiza);
}
