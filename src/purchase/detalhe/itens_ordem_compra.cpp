/*
 * Holds the database side of a cattle purchase order: its items, its payment terms, its totals and
 * the checks made before any of them change. PreparaItens and PreparaFormasPagamento load
 * statements into queries the caller owns, the Valida functions check and complete a row before it
 * is written, and GravaItens saves the cached item rows. ValidaItem and ValidaFormaPagamento work
 * from an Ordem, a snapshot filled by LeOrdem, so it must be read again after the order or its
 * settings change. A broken rule in them shows a message and leaves through a silent abort, while
 * VerificaSituacao and validarLoteEncerradoComNegociacaoOC answer false instead. Limits on typed
 * prices and percentages are compared by the server as numeric, not here as floating point.
 */
#include "itens_ordem_compra.h"

#include "U_LoginOrdemCompra.h"
#include "consulta_sessao.h"
#include "funcoes_globais.h"

#include "platform/db/database_error.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/transaction_scope.h"
#include "platform/db/update_sql.h"
#include "platform/db/value_convert.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <memory>

namespace ItensOrdemCompra {

namespace {

using korva::MessageKind;

// Control never comes back from here, and callers count on it: ClassificaOriginacao reads the
// first row straight after its empty-result branch, with no return in between.
[[noreturn]] void recusa(MessageKind kind, const QString &texto, const QString &caption = {})
{
    korva::dialogs().message(kind, texto, korva::MessageButtons::Ok, caption);
    korva::abortSilently();
}

// Tests the text and not the amount: null and blanks count as empty, but a number whose text is
// "0" counts as filled in.
bool vazio(const korva::Field *f)
{
    return f->isNull() || f->asString().trimmed().isEmpty();
}

} // namespace

// ---------------------------------------------------------------- statements

QStringList SelectItens()
{
    // The quoted aliases are the field names used by the rest of this code and by the parameters
    // of InsertItem and ModifyItem, so renaming one means changing all of them. The left joins
    // keep an item on the list even when its species or breed is not found. The CASE repeats the
    // texts of DescricaoSituacao, with a null status read as "O"; the two lists have to stay
    // equal. The row version column is selected because the update and delete statements check it.
    return {
        QStringLiteral("SELECT /*PRG# 3362*/ I.ID_ITEM_ORDEM_COMPRA_GADO, I.ID_ORDEM_COMPRA_GADO,"),
        QStringLiteral("       I.ID_ESPECIE_GADO \"Código\", E.DESCRICAO \"Espécie do Gado\","),
        QStringLiteral("       I.QUANTIDADE \"Quantidade\", I.PESO_MEDIO \"Média de Peso\","),
        QStringLiteral("       I.VALOR_PAUTA \"Valor Pauta\", I.VALOR_ARROBA \"Valor Arroba\","),
        QStringLiteral("       I.FORMA_PAGAMENTO, I.ID_RACA, R.CODIGO_RACA, R.DESCRICAO DESCRICAO_RACA,"),
        QStringLiteral("       I.OBSERVACAO, I.JUSTIFICATIVA, I.USUARIO_CRIACAO, I.DATA_CRIACAO,"),
        QStringLiteral("       I.SITUACAO, I.ALIQUOTA_COMISSAO, I.ID_ESPECIE_GADO, ")
            + korva::RowVersion::column(QStringLiteral("I")) + QLatin1Char(','),
        QStringLiteral("       CASE COALESCE(I.SITUACAO, 'O') WHEN 'O' THEN 'Ok' WHEN 'L' THEN 'Liberado'"),
        QStringLiteral("            WHEN 'A' THEN 'Ag. Liberação' WHEN 'PO' THEN 'Preço Ok'"),
        QStringLiteral("            WHEN 'DM' THEN 'Preço Dentro da Margem'"),
        QStringLiteral("            WHEN 'AM' THEN 'Preço Acima da Margem' END DESCRICAO_SITUACAO"),
        QStringLiteral("  FROM KORVA_PEC.ITEM_ORDEM_COMPRA_GADO I"),
        QStringLiteral("  LEFT JOIN KORVA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO"),
        QStringLiteral("  LEFT JOIN KORVA_PEC.RACA R ON R.ID_RACA = I.ID_RACA"),
        QStringLiteral(" WHERE I.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" ORDER BY I.ID_ITEM_ORDEM_COMPRA_GADO"),
    };
}

// Parameters such as :"Média de Peso" take their names from the aliases of SelectItens, not from
// the table columns. The closing clause returns the new row version, which a later update or
// delete of the same row needs for its check.
QStringList InsertItem()
{
    return {
        QStringLiteral("insert into KORVA_PEC.ITEM_ORDEM_COMPRA_GADO"),
        QStringLiteral("  (ID_ITEM_ORDEM_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, ID_ESPECIE_GADO, QUANTIDADE,"),
        QStringLiteral("   PESO_MEDIO, VALOR_ARROBA, OBSERVACAO, FORMA_PAGAMENTO, VALOR_PAUTA, ID_RACA,"),
        QStringLiteral("   SITUACAO, aliquota_comissao, JUSTIFICATIVA, USUARIO_CRIACAO, DATA_CRIACAO)"),
        QStringLiteral("values"),
        QStringLiteral("  (:ID_ITEM_ORDEM_COMPRA_GADO, :ID_ORDEM_COMPRA_GADO, :\"Código\", :\"Quantidade\","),
        QStringLiteral("   :\"Média de Peso\", :\"Valor Arroba\", :OBSERVACAO, :FORMA_PAGAMENTO,"),
        QStringLiteral("   :\"Valor Pauta\", :ID_RACA, :SITUACAO, :aliquota_comissao, :JUSTIFICATIVA,"),
        QStringLiteral("   :USUARIO_CRIACAO, :DATA_CRIACAO)"),
        korva::RowVersion::returning(),
    };
}

// The row is found by the old key and must still carry the row version that was read, so a change
// made meanwhile by someone else is not overwritten. The order id, USUARIO_CRIACAO and
// DATA_CRIACAO are left out on purpose of the SET list: an edit cannot move an item to another
// order or alter its creation stamp.
QStringList ModifyItem()
{
    return {
        QStringLiteral("update KORVA_PEC.ITEM_ORDEM_COMPRA_GADO set"),
        QStringLiteral("  ID_ESPECIE_GADO = :\"Código\", QUANTIDADE = :\"Quantidade\","),
        QStringLiteral("  PESO_MEDIO = :\"Média de Peso\", VALOR_ARROBA = :\"Valor Arroba\","),
        QStringLiteral("  OBSERVACAO = :OBSERVACAO, FORMA_PAGAMENTO = :FORMA_PAGAMENTO,"),
        QStringLiteral("  VALOR_PAUTA = :\"Valor Pauta\", ID_RACA = :ID_RACA, SITUACAO = :SITUACAO,"),
        QStringLiteral("  aliquota_comissao = :aliquota_comissao, JUSTIFICATIVA = :JUSTIFICATIVA"),
        QStringLiteral("where ID_ITEM_ORDEM_COMPRA_GADO = :OLD_ID_ITEM_ORDEM_COMPRA_GADO"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    };
}

// Checks the row version as ModifyItem does, but returns none, as no row is left to carry it.
QStringList DeleteItem()
{
    return {
        QStringLiteral("delete from KORVA_PEC.ITEM_ORDEM_COMPRA_GADO"),
        QStringLiteral("where ID_ITEM_ORDEM_COMPRA_GADO = :OLD_ID_ITEM_ORDEM_COMPRA_GADO"),
        korva::RowVersion::check(),
    };
}

QStringList SelectFormasPagamento()
{
    // "Código", "Percentual" and "Data" are the names the insert and update parameters refer to.
    // "Descrição", DIAS and ESPECIE_TITULO come from the joined tables and are only read;
    // ValidaFormaPagamento uses the last two. DESCRICAO_FORMA_PAGAMENTO is the readable form of
    // the VI and PR codes, and ValidaFormaPagamento turns it back into the code, so its texts must
    // match there and in DescricaoFormaPagamento.
    return {
        QStringLiteral("SELECT /*PRG# 3362*/ P.CODIGO_FORMA_PAGAMENTO \"Código\", F.DESCRICAO \"Descrição\","),
        QStringLiteral("       P.DATA \"Data\", P.PORCENTAGEM \"Percentual\", P.ID_FORMA_PAGAMEN_ORDEM_COMPRA,"),
        QStringLiteral("       P.ID_ORDEM_COMPRA_GADO, P.SEQUENCIAL_ESPECIE_TITULO, ")
            + korva::RowVersion::column(QStringLiteral("P")) + QLatin1Char(','),
        QStringLiteral("       E.CODIGO_ESPECIE ESPECIE_TITULO, P.FORMA_PAGAMENTO, F.DIAS,"),
        QStringLiteral("       CASE P.FORMA_PAGAMENTO WHEN 'VI' THEN 'A Vista'"),
        QStringLiteral("                              WHEN 'PR' THEN 'A Prazo' END DESCRICAO_FORMA_PAGAMENTO"),
        QStringLiteral("  FROM KORVA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA P"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = P.CODIGO_FORMA_PAGAMENTO"),
        QStringLiteral("  LEFT JOIN KORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = P.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral(" WHERE P.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" ORDER BY P.DATA, P.ID_FORMA_PAGAMEN_ORDEM_COMPRA"),
    };
}

// Writes only the columns of the term's own table; the joined descriptions and DIAS have no place
// here. The document type is stored by SEQUENCIAL_ESPECIE_TITULO, not by the code shown in
// ESPECIE_TITULO.
QStringList InsertFormaPagamento()
{
    return {
        QStringLiteral("insert into KORVA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA"),
        QStringLiteral("  (ID_FORMA_PAGAMEN_ORDEM_COMPRA, ID_ORDEM_COMPRA_GADO, CODIGO_FORMA_PAGAMENTO,"),
        QStringLiteral("   PORCENTAGEM, SEQUENCIAL_ESPECIE_TITULO, FORMA_PAGAMENTO, DATA)"),
        QStringLiteral("values"),
        QStringLiteral("  (:ID_FORMA_PAGAMEN_ORDEM_COMPRA, :ID_ORDEM_COMPRA_GADO, :\"Código\","),
        QStringLiteral("   :\"Percentual\", :SEQUENCIAL_ESPECIE_TITULO, :FORMA_PAGAMENTO, :\"Data\")"),
        korva::RowVersion::returning(),
    };
}

// Leaves ID_ORDEM_COMPRA_GADO alone, so a term stays with its order. The new row version is
// returned so that the same row can be changed a second time without reading it again.
QStringList ModifyFormaPagamento()
{
    return {
        QStringLiteral("update KORVA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA set"),
        QStringLiteral("  CODIGO_FORMA_PAGAMENTO = :\"Código\", PORCENTAGEM = :\"Percentual\","),
        QStringLiteral("  SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO,"),
        QStringLiteral("  FORMA_PAGAMENTO = :FORMA_PAGAMENTO, DATA = :\"Data\""),
        QStringLiteral("where ID_FORMA_PAGAMEN_ORDEM_COMPRA = :OLD_ID_FORMA_PAGAMEN_ORDEM_COMPRA"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    };
}

// Deletes by the stored key together with the row version, so a term changed by someone else since
// it was read is not removed.
QStringList DeleteFormaPagamento()
{
    return {
        QStringLiteral("delete from KORVA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA"),
        QStringLiteral("where ID_FORMA_PAGAMEN_ORDEM_COMPRA = :OLD_ID_FORMA_PAGAMEN_ORDEM_COMPRA"),
        korva::RowVersion::check(),
    };
}

QStringList SelectTotais()
{
    // The inner query adds up the items per group of ICMS rate, Funrural rate and ICMS discount,
    // rounds the taxes of each group to 2 places, and the outer one sums the groups. Example with
    // decimal columns: 10 head, weight 18, price 300 give 54000; a table value of 4000 gives
    // 40000, at 12% ICMS with discount 50 that is 2400, and at 1.5% Funrural 600. Discount 0 means
    // the full 4800. A species without a table row uses the item's own VALOR_PAUTA and adds no
    // ICMS. With no items the result is still one row, of nulls.
    return {
        QStringLiteral("SELECT /*PRG# 3362*/ SUM(VALOR_TOTAL) VALOR_TOTAL, SUM(VALOR_PAUTA) VALOR_PAUTA,"),
        QStringLiteral("       SUM(CABECAS) CABECAS, SUM(VALOR_ICMS) VALOR_ICMS, SUM(VALOR_FUNRURAL) VALOR_FUNRURAL"),
        QStringLiteral("  FROM (SELECT SUM(X.PESO_MEDIO * X.VALOR_ARROBA * X.QUANTIDADE) VALOR_TOTAL,"),
        QStringLiteral("               SUM(X.QUANTIDADE * COALESCE(P.VALOR, COALESCE(X.VALOR_PAUTA, 0))) VALOR_PAUTA,"),
        QStringLiteral("               SUM(X.QUANTIDADE) CABECAS,"),
        QStringLiteral("               COALESCE(ROUND(SUM(X.QUANTIDADE * COALESCE(P.VALOR, COALESCE(X.VALOR_PAUTA, 0)))"),
        QStringLiteral("                              * (X.ALIQUOTA_ICMS_GADO / 100)"),
        QStringLiteral("                              * CASE P.DESCONTO_ICMS WHEN 0 THEN 1 ELSE P.DESCONTO_ICMS / 100 END, 2), 0) VALOR_ICMS,"),
        QStringLiteral("               ROUND(SUM(X.QUANTIDADE * COALESCE(P.VALOR, COALESCE(X.VALOR_PAUTA, 0)))"),
        QStringLiteral("                     * (X.ALIQUOTA_FUNRURAL / 100), 2) VALOR_FUNRURAL"),
        QStringLiteral("          FROM (SELECT I.PESO_MEDIO, I.VALOR_ARROBA, I.QUANTIDADE, I.VALOR_PAUTA,"),
        QStringLiteral("                       I.ID_ESPECIE_GADO, PR.ALIQUOTA_FUNRURAL, ES.ALIQUOTA_ICMS_GADO, ES.UF"),
        QStringLiteral("                  FROM KORVA_PEC.ITEM_ORDEM_COMPRA_GADO I"),
        QStringLiteral("                  JOIN KORVA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = I.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("                  LEFT JOIN KORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("                  LEFT JOIN KORVA_FIN.CEP CE ON CE.CEP = PR.CEP"),
        QStringLiteral("                  LEFT JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE"),
        QStringLiteral("                  LEFT JOIN KORVA_MAT.ESTADO ES ON ES.UF = CI.UF"),
        QStringLiteral("                 WHERE I.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO) X"),
        QStringLiteral("          LEFT JOIN KORVA_PEC.PAUTA_COMPRA_GADO P"),
        QStringLiteral("                 ON P.ID_ESPECIE_GADO = X.ID_ESPECIE_GADO AND P.UF = X.UF"),
        QStringLiteral("         GROUP BY X.ALIQUOTA_ICMS_GADO, X.ALIQUOTA_FUNRURAL, P.DESCONTO_ICMS) T"),
    };
}

// Leaves the query closed with its statements and order id in place, so the caller decides when to
// open it. A query without an update object gets only the SELECT.
void PreparaItens(korva::Query &itens, double idOrdem)
{
    itens.close();
    itens.sql().setLines(SelectItens());
    if (auto *upd = itens.updateObject()) {
        upd->insertSql().setLines(InsertItem());
        upd->modifySql().setLines(ModifyItem());
        upd->deleteSql().setLines(DeleteItem());
    }
    // Edits stay in the client until they are saved, for instance by GravaItens.
    itens.setCachedUpdates(true);
    // Set after the statement, because the parameter belongs to the new text.
    itens.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setValue(idOrdem);
}

// The counterpart of PreparaItens for the payment terms, with the same contract: the query comes
// back closed, and the three write statements are loaded only where an update object is attached.
void PreparaFormasPagamento(korva::Query &termos, double idOrdem)
{
    termos.close();
    termos.sql().setLines(SelectFormasPagamento());
    if (auto *upd = termos.updateObject()) {
        upd->insertSql().setLines(InsertFormaPagamento());
        upd->modifySql().setLines(ModifyFormaPagamento());
        upd->deleteSql().setLines(DeleteFormaPagamento());
    }
    termos.setCachedUpdates(true);
    termos.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setValue(idOrdem);
}

// ---------------------------------------------------------------- the order

std::unique_ptr<korva::Query> ConsultaOrdem(double idOrdem)
{
    // Gathers the order and the company settings that steer the checks into one row. The state is
    // that of the rural property, reached through its postal code and city, and is null when a
    // link of that chain is missing. The left joins keep the order itself readable in that case,
    // and COALESCE turns unset switches into 0. A purchase unit "A" is handed out as "@".
    auto q = novaConsulta(
        {
            QStringLiteral("SELECT O.ID_ORDEM_COMPRA_GADO, O.CODIGO_EMPRESA, O.SITUACAO,"),
            QStringLiteral("       COALESCE(O.ID_MODIFICA_OC, 0) ID_MODIFICA_OC, CI.UF,"),
            QStringLiteral("       O.DATA_COMPRA, O.DATA_ABATE, COALESCE(O.ID_PRECO_ORIGINACAO, 0) ID_PRECO_ORIGINACAO,"),
            QStringLiteral("       PO.DESCRICAO DESCRICAO_PRECO_ORIGINACAO, COALESCE(O.COMPRA_TRANSFERENCIA, 0) COMPRA_TRANSFERENCIA,"),
            QStringLiteral("       COALESCE(PC.VALIDAR_COTA_OC, 0) VALIDAR_COTA_OC, PC.VALIDAR_COTA_METODO,"),
            QStringLiteral("       COALESCE(PC.COTA_ABATE_DATA_DIGITACAO, 0) COTA_ABATE_DATA_DIGITACAO,"),
            QStringLiteral("       COALESCE(PC.CONTROLE_DESCONTO, 0) CONTROLE_DESCONTO,"),
            QStringLiteral("       COALESCE(PA.VALIDAR_ESPECIE_NEGOCIADA_OC, 0) VALIDAR_ESPECIE_NEGOCIADA_OC,"),
            QStringLiteral("       COALESCE(PA.APROVACAO_ORDEM_COMPRA, 0) APROVACAO_ORDEM_COMPRA,"),
            QStringLiteral("       CASE WHEN PC.UNIDADE_COMPRA = 'A' THEN '@' ELSE PC.UNIDADE_COMPRA END UNIDADE_COMPRA"),
            QStringLiteral("  FROM KORVA_PEC.ORDEM_COMPRA_GADO O"),
            QStringLiteral("  LEFT JOIN KORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL"),
            QStringLiteral("  LEFT JOIN KORVA_FIN.CEP CE ON CE.CEP = PR.CEP"),
            QStringLiteral("  LEFT JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE"),
            QStringLiteral("  LEFT JOIN KORVA_PEC.PRECO_ORIGINACAO PO ON PO.ID_PRECO_ORIGINACAO = O.ID_PRECO_ORIGINACAO"),
            QStringLiteral("  LEFT JOIN KORVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO PC ON PC.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
            QStringLiteral("  LEFT JOIN KORVA_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
            QStringLiteral(" WHERE O.ID_ORDEM_COMPRA_GADO = :ID"),
        });
    // The query is returned bound but not opened; LeOrdem opens it, and a caller may hold on to
    // it.
    q->paramByName(QStringLiteral("ID")).setValue(idOrdem);
    return q;
}

Ordem LeOrdem(double idOrdem)
{
    // The temporary query lives until the inner call has returned, and by then the values are in
    // the Ordem.
    return LeOrdem(*ConsultaOrdem(idOrdem));
}

// Opens the caller's query and leaves it open. An order that does not exist gives a default Ordem
// and no error, so a caller that must tell the difference has to look at the query or at the id.
Ordem LeOrdem(korva::Query &consulta)
{
    korva::Query *q = &consulta;
    q->open();
    Ordem o;
    if (q->isEmpty())
        return o;
    // The aliases read below are plain ASCII, which is why a Latin-1 name is enough here, unlike
    // the accented item fields.
    auto f = [&](const char *nome) { return q->fieldByName(QLatin1String(nome)); };
    o.id = f("ID_ORDEM_COMPRA_GADO")->asFloat();
    o.empresa = f("CODIGO_EMPRESA")->asFloat();
    o.situacao = f("SITUACAO")->asString();
    o.idModificaOc = f("ID_MODIFICA_OC")->asFloat();
    o.uf = f("UF")->asString();
    // Only the day is kept, since the quota lookup and the payment date check compare whole days.
    o.data = f("DATA_COMPRA")->asDateTime().date();
    o.dataAbate = f("DATA_ABATE")->asDateTime().date();
    o.idPrecoOriginacao = f("ID_PRECO_ORIGINACAO")->asFloat();
    o.descricaoPrecoOriginacao = f("DESCRICAO_PRECO_ORIGINACAO")->asString();
    o.compraTransferencia = int(f("COMPRA_TRANSFERENCIA")->asInteger());
    o.validarCotaOc = int(f("VALIDAR_COTA_OC")->asInteger());
    o.validarCotaMetodo = f("VALIDAR_COTA_METODO")->asString();
    o.cotaAbateDataDigitacao = int(f("COTA_ABATE_DATA_DIGITACAO")->asInteger());
    o.controleDesconto = int(f("CONTROLE_DESCONTO")->asInteger());
    o.validarEspecieNegociadaOc = int(f("VALIDAR_ESPECIE_NEGOCIADA_OC")->asInteger());
    o.aprovacaoOrdemCompra = int(f("APROVACAO_ORDEM_COMPRA")->asInteger());
    o.unidadeCompra = f("UNIDADE_COMPRA")->asString();
    return o;
}

// Says whether items may still be added to an order that is already "AP" or "RE": the company must
// use the quota check (validarCotaOc 1) or the negotiated species check. For example "AP" with
// validarCotaOc 2 and validarEspecieNegociadaOc 0 gives false, and every other status gives false
// whatever the settings. VerificaSituacao has a parameter that lifts its block on the same two
// statuses.
bool habilitaBotaoInclui(const Ordem &ordem)
{
    if (ordem.situacao != QLatin1String("AP") && ordem.situacao != QLatin1String("RE"))
        return false;
    if (ordem.validarCotaOc == 1)
        return true;
    return ordem.validarEspecieNegociadaOc == 1;
}

// ---------------------------------------------------------------- items

QString DescricaoSituacao(const QString &situacao)
{
    // Same texts as the CASE in SelectItens, for rows whose status has just been set and not yet
    // read back. An empty status reads as "O", an unknown one gives an empty text. The table is
    // built once, on the first call.
    static const QHash<QString, QString> textos = {
        {QStringLiteral("O"), QStringLiteral("Ok")},
        {QStringLiteral("L"), QStringLiteral("Liberado")},
        {QStringLiteral("A"), QStringLiteral("Ag. Liberação")},
        {QStringLiteral("PO"), QStringLiteral("Preço Ok")},
        {QStringLiteral("DM"), QStringLiteral("Preço Dentro da Margem")},
        {QStringLiteral("AM"), QStringLiteral("Preço Acima da Margem")},
    };
    return textos.value(situacao.isEmpty() ? QStringLiteral("O") : situacao);
}

// Fills the defaults of a fresh row, which must already be in insert state. The key is taken now
// and not at save time, because ValidaItem uses it to leave the row itself out of the duplicate
// search.
void NovoItem(korva::DataSet &item, double idOrdem)
{
    item.fieldByName(QStringLiteral("ID_ITEM_ORDEM_COMPRA_GADO"))
        ->setValue(ProximoSequencial(QStringLiteral("KORVA_PEC.SQ_ITEM_ORDEM_COMPRA_GADO")));
    item.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->setValue(idOrdem);
    // Cash is the starting payment form, so VerificaCota compares with the cash price unless this
    // is changed.
    item.fieldByName(QStringLiteral("FORMA_PAGAMENTO"))->setValue(QStringLiteral("VI"));
    item.fieldByName(QStringLiteral("USUARIO_CRIACAO"))->setValue(UsuarioBanco());
    item.fieldByName(QStringLiteral("DATA_CRIACAO"))->setValue(DataHoraServidor());
    // Remains as it is when neither price rule applies; otherwise ValidaItem replaces it.
    item.fieldByName(QStringLiteral("SITUACAO"))->setValue(QStringLiteral("O"));
}

// Weight and unit price show 4 decimals, the table value and the commission 2. Fields the data set
// does not have are skipped, so it can also serve a data set with fewer columns.
void FormataItens(korva::DataSet &item)
{
    const std::pair<const char *, const char *> formatos[] = {
        {"Média de Peso", "##,###,##0.0000"},
        {"Valor Pauta", "##,###,##0.00"},
        {"Valor Arroba", "##,###,##0.0000"},
        {"ALIQUOTA_COMISSAO", "##,###,##0.00"},
    };
    // The names are UTF-8 because of the accent in "Média de Peso"; read as Latin-1 that field
    // would not be found and would silently go unformatted.
    for (const auto &[nome, formato] : formatos)
        if (korva::Field *f = item.findField(QString::fromUtf8(nome)))
            f->setDisplayFormat(QLatin1String(formato));
}

// Gives a line such as "Espécie: 3 - Quantidade: 10 - Peso: 18 - Valor: 300". A field missing from
// the data set leaves its place empty and does not stop the logging.
QString TextoLogItem(const korva::DataSet &item)
{
    auto texto = [&](const char *nome) {
        const korva::Field *f = item.findField(QString::fromUtf8(nome));
        return f ? f->asString() : QString();
    };
    return QStringLiteral("Espécie: ") + texto("Código") + QStringLiteral(" - Quantidade: ")
           + texto("Quantidade") + QStringLiteral(" - Peso: ") + texto("Média de Peso")
           + QStringLiteral(" - Valor: ") + texto("Valor Arroba");
}

// Grades the price against the order's origination table, both limits included. With a base of 300
// and a margin of 10, 300 gives "PO", 310 gives "DM" and 310.01 gives "AM". A null price or a null
// margin fails the comparisons it enters and can end in "AM"; ValidaItem has already refused an
// empty price. None of the grades refuses the item.
Preco ClassificaOriginacao(const Ordem &ordem, double especie, const QVariant &valor)
{
    // QPrecoOriginacaoItem, with the grading done by the server on the typed value.
    auto q = consultaSessao(
        {
            QStringLiteral("SELECT /*PRG# 3362*/ I.VALOR_BASE, I.VALOR_MARGEM_NEGOCIACAO,"),
            QStringLiteral("       CASE WHEN CAST(:VALOR AS numeric) <= I.VALOR_BASE THEN 'PO'"),
            QStringLiteral("            WHEN CAST(:VALOR AS numeric) <= I.VALOR_BASE + I.VALOR_MARGEM_NEGOCIACAO THEN 'DM'"),
            QStringLiteral("            ELSE 'AM' END SITUACAO"),
            QStringLiteral("  FROM KORVA_PEC.PRECO_ORIGINACAO_ITEM I"),
            QStringLiteral(" WHERE I.ID_PRECO_ORIGINACAO = :ID_PRECO_ORIGINACAO"),
            QStringLiteral("   AND I.ID_ESPECIE_GADO = :ID_ESPECIE_GADO"),
        },
        {{QStringLiteral("VALOR"), valor},
         {QStringLiteral("ID_PRECO_ORIGINACAO"), ordem.idPrecoOriginacao},
         {QStringLiteral("ID_ESPECIE_GADO"), especie}});
    // A species without a line in the table has no grade at all, so the item is refused. The
    // species name is looked up only for the message.
    if (q->isEmpty()) {
        const QString nome = BuscaValor(QStringLiteral("KORVA_PEC.ESPECIE_GADO"),
                                        QStringLiteral("DESCRICAO"),
                                        QStringLiteral("ID_ESPECIE_GADO"), {}, especie)
                                 .toString();
        recusa(MessageKind::Warning,
               QStringLiteral("Atenção! Espécie ") + korva::convert::floatToString(especie)
                   + QStringLiteral("-") + nome
                   + QStringLiteral(" não localizada na Tabela de Preço Originação ")
                   + korva::convert::floatToString(ordem.idPrecoOriginacao) + QStringLiteral(" - ")
                   + ordem.descricaoPrecoOriginacao);
    }
    const QString situacao = q->fieldByName(QStringLiteral("SITUACAO"))->asString();
    return {situacao, DescricaoSituacao(situacao)};
}

Preco VerificaCota(const Ordem &ordem, double especie, const QString &formaPagamento,
                   const QVariant &valor)
{
    // The setting picks the purchase date or the slaughter date, and that one day selects both the
    // quota and the release. From the quotas of the day the one with the highest id counts, and
    // likewise for the releases of this order, species and payment form. A release replaces the
    // permitted price of its own payment form only; without one the permitted price is the quota
    // price. Example: cash quota 300 and cash release 320 permit 320 in cash, while the term limit
    // stays at its quota.
    const QDate dataCota = ordem.cotaAbateDataDigitacao != 0 ? ordem.data : ordem.dataAbate;
    // Q_ValorCota and Q_LiberacaoCota in one statement; the limits are compared by the server.
    auto q = consultaSessao(
        {
            QStringLiteral("SELECT C.EXISTE, C.PRECO_AVISTA, C.PRECO_APRAZO,"),
            QStringLiteral("       P.PERMITIDO_AVISTA, P.PERMITIDO_APRAZO,"),
            QStringLiteral("       CASE WHEN V.VALOR > P.PERMITIDO_AVISTA THEN 1 ELSE 0 END ACIMA_PERMITIDO_AVISTA,"),
            QStringLiteral("       CASE WHEN V.VALOR > P.PERMITIDO_APRAZO THEN 1 ELSE 0 END ACIMA_PERMITIDO_APRAZO,"),
            QStringLiteral("       CASE WHEN V.VALOR > C.PRECO_AVISTA THEN 1 ELSE 0 END ACIMA_COTA_AVISTA,"),
            QStringLiteral("       CASE WHEN V.VALOR > C.PRECO_APRAZO THEN 1 ELSE 0 END ACIMA_COTA_APRAZO"),
            QStringLiteral("  FROM (SELECT CAST(:VALOR AS numeric) VALOR) V"),
            QStringLiteral("  CROSS JOIN LATERAL ("),
            QStringLiteral("       SELECT COUNT(Q.ID_COTA_COMPRA_GADO) EXISTE,"),
            QStringLiteral("              COALESCE(MAX(Q.PRECO_AVISTA), 0) PRECO_AVISTA,"),
            QStringLiteral("              COALESCE(MAX(Q.PRECO_APRAZO), 0) PRECO_APRAZO"),
            QStringLiteral("         FROM (SELECT /*PRG# 3362*/ C.ID_COTA_COMPRA_GADO, I.PRECO_AVISTA, I.PRECO_APRAZO"),
            QStringLiteral("                 FROM KORVA_PEC.COTA_COMPRA_GADO C"),
            QStringLiteral("                 JOIN KORVA_PEC.ITEM_COTA_COMPRA_GADO I ON I.ID_COTA_COMPRA_GADO = C.ID_COTA_COMPRA_GADO"),
            QStringLiteral("                WHERE C.DATA = CAST(:DATA AS date)"),
            QStringLiteral("                  AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            QStringLiteral("                  AND I.ID_ESPECIE_GADO = :ID_ESPECIE_GADO"),
            QStringLiteral("                  AND I.UF = :UF"),
            QStringLiteral("                ORDER BY C.ID_COTA_COMPRA_GADO DESC"),
            QStringLiteral("                LIMIT 1) Q) C"),
            QStringLiteral("  LEFT JOIN LATERAL ("),
            QStringLiteral("       SELECT /*PRG# 3362*/ L.FORMA_PAGAMENTO, L.VALOR_ARROBA_LIBERADO"),
            QStringLiteral("         FROM KORVA_PEC.LIBERACAO_COTA L"),
            QStringLiteral("        WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            QStringLiteral("          AND L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
            QStringLiteral("          AND L.ID_ESPECIE_GADO = :ID_ESPECIE_GADO"),
            QStringLiteral("          AND L.FORMA_PAGAMENTO = :FORMA_PAGAMENTO"),
            QStringLiteral("          AND L.DATA_VENCIMENTO = CAST(:DATA AS date)"),
            QStringLiteral("        ORDER BY L.ID_LIBERACAO_COTA DESC"),
            QStringLiteral("        LIMIT 1) L ON true"),
            QStringLiteral("  CROSS JOIN LATERAL ("),
            QStringLiteral("       SELECT CASE WHEN L.FORMA_PAGAMENTO = 'VI' THEN L.VALOR_ARROBA_LIBERADO"),
            QStringLiteral("                   ELSE C.PRECO_AVISTA END PERMITIDO_AVISTA,"),
            QStringLiteral("              CASE WHEN L.FORMA_PAGAMENTO IS NOT NULL AND L.FORMA_PAGAMENTO <> 'VI'"),
            QStringLiteral("                   THEN L.VALOR_ARROBA_LIBERADO ELSE C.PRECO_APRAZO END PERMITIDO_APRAZO) P"),
        },
        {{QStringLiteral("VALOR"), valor},
         {QStringLiteral("DATA"), dataCota},
         {QStringLiteral("CODIGO_EMPRESA"), ordem.empresa},
         {QStringLiteral("ID_ESPECIE_GADO"), especie},
         {QStringLiteral("UF"), ordem.uf},
         {QStringLiteral("ID_ORDEM_COMPRA_GADO"), ordem.id},
         {QStringLiteral("FORMA_PAGAMENTO"), formaPagamento}});
    auto sim = [&](const char *nome) {
        return q->fieldByName(QLatin1String(nome))->asInteger() != 0;
    };
    // The quota part is an aggregate without GROUP BY, so there is a row to read even when no
    // quota exists; EXISTE is then 0 and the prices are 0.
    const bool existe = sim("EXISTE");
    // Any form other than "VI", an empty one included, is measured against the term price.
    const bool avista = formaPagamento == QLatin1String("VI");
    const bool metodoG = ordem.validarCotaMetodo == QLatin1String("G");
    // Without a quota there is nothing to compare with: method "G" refuses the item, any other
    // method lets it in with status "A", waiting for release.
    if (!existe) {
        if (metodoG)
            recusa(MessageKind::Warning, QStringLiteral("Não existe Cota para esta data! "));
        return {QStringLiteral("A"), DescricaoSituacao(QStringLiteral("A"))};
    }
    const bool acimaPermitido = avista ? sim("ACIMA_PERMITIDO_AVISTA")
                                       : sim("ACIMA_PERMITIDO_APRAZO");
    // Above the permitted price the methods part in the same way: "A" for the others, a refusal
    // for "G". With 320 permitted, 320 passes and 320.01 does not.
    if (acimaPermitido) {
        if (!metodoG)
            return {QStringLiteral("A"), DescricaoSituacao(QStringLiteral("A"))};
        // Read as a floating-point number only to be shown in the message; the decision was
        // already taken by the server.
        const double permitido = q->fieldByName(avista ? QStringLiteral("PERMITIDO_AVISTA")
                                                       : QStringLiteral("PERMITIDO_APRAZO"))
                                     ->asFloat();
        recusa(MessageKind::Warning,
               (avista ? QStringLiteral("Valor ultrapassa a Cota! O Valor à Vista permitido é ")
                       : QStringLiteral("Valor ultrapassa a Cota! O Valor à Prazo permitido é "))
                   + korva::convert::formatFloat(permitido, QStringLiteral("###,###0.00")));
    }
    // Reached only by prices within the permitted limit, so being above the quota here means a
    // release raised that limit. With quota 300 and release 320, a price of 310 gives "L" and 300
    // gives "O".
    const bool acimaCota = avista ? sim("ACIMA_COTA_AVISTA") : sim("ACIMA_COTA_APRAZO");
    const QString situacao = acimaCota ? QStringLiteral("L") : QStringLiteral("O");
    return {situacao, DescricaoSituacao(situacao)};
}

void ValidaItem(korva::DataSet &item, const RegrasItem &regras)
{
    const Ordem &ordem = *regras.ordem;
    auto campo = [&](const char *nome) { return item.fieldByName(QString::fromUtf8(nome)); };
    korva::Field *codigo = campo("Código");
    korva::Field *raca = campo("CODIGO_RACA");

    // The order of the list is the order of the messages: with several fields empty, the user
    // hears about the breed first.
    const std::pair<korva::Field *, const char *> obrigatorios[] = {
        {raca, "ATENÇÃO: Raça não informada! "},
        {codigo, "ATENÇÃO: Espécie não informada! "},
        {campo("Quantidade"), "ATENÇÃO: Quantidade não informada! "},
        {campo("Média de Peso"), "ATENÇÃO: Média de peso não informada! "},
        {campo("Valor Arroba"), "ATENÇÃO: Valor unitário não informado! "},
    };
    for (const auto &[f, texto] : obrigatorios)
        if (vazio(f))
            recusa(MessageKind::Warning, QString::fromUtf8(texto));

    // The user works with CODIGO_RACA while the table stores ID_RACA. The id found here is put
    // into the row only after the duplicate check has passed.
    const QVariant idRaca = BuscaValor(QStringLiteral("KORVA_PEC.RACA"), QStringLiteral("ID_RACA"),
                                       QStringLiteral("CODIGO_RACA"), {},
                                       raca->asString().trimmed());
    if (idRaca.isNull())
        recusa(MessageKind::Warning, QStringLiteral("Atenção: Raça não cadastrada!"));
    const double especie = codigo->asFloat();
    // Asks for the same column it searches by, so the answer serves only to show that the species
    // exists.
    if (BuscaValor(QStringLiteral("KORVA_PEC.ESPECIE_GADO"), QStringLiteral("ID_ESPECIE_GADO"),
                   QStringLiteral("ID_ESPECIE_GADO"), {}, codigo->value())
            .isNull())
        recusa(MessageKind::Warning, QStringLiteral("Atenção: Espécie não cadastrada!"));

    const bool inserindo = item.state() == korva::DataSetState::Insert;
    // Compares with the value stored before the edit. A new row has no earlier species and never
    // counts as changed; the discount step relies on that distinction.
    const bool especieMudou = !inserindo && codigo->oldValue().toDouble() != especie;
    // A species may appear once per order. An edit that keeps its species skips the query, and the
    // item's own key is excluded so that it cannot clash with itself. Only rows already in the
    // database are seen; a duplicate that gets past this is caught by the unique index and
    // reported by GravaItens with the same text.
    if (inserindo || especieMudou) {
        auto repetida = consultaSessao(
            {
                QStringLiteral("SELECT 1 FROM KORVA_PEC.ITEM_ORDEM_COMPRA_GADO"),
                QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
                QStringLiteral("   AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO"),
                QStringLiteral("   AND ID_ITEM_ORDEM_COMPRA_GADO <> :ID_ITEM"),
            },
            {{QStringLiteral("ID_ORDEM_COMPRA_GADO"), ordem.id},
             {QStringLiteral("ID_ESPECIE_GADO"), especie},
             {QStringLiteral("ID_ITEM"), campo("ID_ITEM_ORDEM_COMPRA_GADO")->value()}});
        if (!repetida->isEmpty())
            recusa(MessageKind::Error, MensagemEspecieRepetida());
    }
    // Overwrites whatever id the row had, so ID_RACA always agrees with the breed code checked
    // above.
    campo("ID_RACA")->setValue(idRaca);

    // Q_AtualizaPauta: the tax-table value of the species in the property's state.
    auto pauta = consultaSessao(
        {
            QStringLiteral("SELECT /*PRG# 3362*/ VALOR FROM KORVA_PEC.PAUTA_COMPRA_GADO"),
            QStringLiteral(" WHERE UF = :UF AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO"),
        },
        {{QStringLiteral("UF"), ordem.uf}, {QStringLiteral("ID_ESPECIE_GADO"), especie}});
    // If the table has no value for this state and species, the value already in the row stays.
    // SelectTotais falls back on that stored value in the same case.
    if (!pauta->isEmpty() && !pauta->fieldByName(QStringLiteral("VALOR"))->isNull())
        campo("Valor Pauta")->setValue(pauta->fieldByName(QStringLiteral("VALOR"))->value());

    korva::Field *situacao = campo("SITUACAO");
    // The description is a computed column that some data sets may lack, hence findField and the
    // null tests, while SITUACAO is required.
    korva::Field *descricao = item.findField(QStringLiteral("DESCRICAO_SITUACAO"));
    const QVariant valor = campo("Valor Arroba")->value();
    // The setting chooses the rule: 2 grades against the origination table and gives PO, DM or AM,
    // 1 checks the daily quota and gives O, L or A. With other values the status already in the
    // row is kept.
    if (ordem.validarCotaOc == 2) {
        const Preco p = ClassificaOriginacao(ordem, especie, valor);
        situacao->setValue(p.situacao);
        if (descricao)
            descricao->setValue(p.descricao);
    } else if (ordem.validarCotaOc == 1) {
        const Preco p = VerificaCota(ordem, especie, campo("FORMA_PAGAMENTO")->asString(), valor);
        situacao->setValue(p.situacao);
    }
    // Runs even when no price rule applied, so the text shown follows the status in the row
    // without a new read. Here every status other than "O" and "L" is shown as waiting for
    // release.
    if (ordem.validarCotaOc != 2 && descricao) {
        const QString s = situacao->asString();
        descricao->setValue(s == QLatin1String("O")   ? QStringLiteral("Ok")
                            : s == QLatin1String("L") ? QStringLiteral("Liberado")
                                                      : QStringLiteral("Ag. Liberação"));
    }

    // The justification, weighing class and commission come before the discount rows, so an
    // item refused by them leaves no discount rows behind.
    if (regras.editorAberto && !regras.liberandoFaturamento && regras.justificativaVisivel
        && vazio(campo("JUSTIFICATIVA")))
        recusa(MessageKind::Warning,
               QStringLiteral("É necessário informar uma Justificativa para a inclusão do item!"));

    auto classe = consultaSessao(
        {
            QStringLiteral("SELECT 1 FROM KORVA_PEC.CLASSIFICACAO_PESAGEM"),
            QStringLiteral(" WHERE ID_ESPECIE_GADO = :ID_ESPECIE_GADO"),
            QStringLiteral("   AND CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        },
        {{QStringLiteral("ID_ESPECIE_GADO"), especie},
         {QStringLiteral("CODIGO_EMPRESA"), ordem.empresa}});
    // The species needs at least one weighing class in the order's company; a class that belongs
    // to another company does not count.
    if (classe->isEmpty())
        recusa(MessageKind::Warning,
               QStringLiteral("Atenção! Não existe classificação pesagem para a Espécie Informada!"));

    korva::Field *comissao = campo("ALIQUOTA_COMISSAO");
    // Only a null rate is filled in, so a rate typed by the user stays, 0 included.
    if (regras.comissaoPorEspecie && comissao->isNull() && regras.aliquotaComissaoEspecie)
        comissao->setValue(regras.aliquotaComissaoEspecie(especie));

    // A new item gets the discount rows of its species. A changed species has the old rows removed
    // before the new ones are added; an edit that keeps the species leaves them as they are.
    if (ordem.controleDesconto == 1) {
        if (inserindo) {
            if (regras.insereTabelaDescontoEspecie)
                regras.insereTabelaDescontoEspecie(especie);
        } else if (especieMudou) {
            // The removal needs the species stored before the edit, since the current value
            // already names the new one.
            if (regras.excluiTabelaDescontoEspecie)
                regras.excluiTabelaDescontoEspecie(
                    campo("ID_ITEM_ORDEM_COMPRA_GADO")->asFloat(), codigo->oldValue().toDouble());
            if (regras.insereTabelaDescontoEspecie)
                regras.insereTabelaDescontoEspecie(especie);
        }
    }
}

// One text for both places that find a duplicate, ValidaItem before the save and GravaItens after
// the database has refused it.
QString MensagemEspecieRepetida()
{
    return QStringLiteral(
        "Atenção: A espécie informada já foi cadastrada para esta ordem de compra.");
}

// True only for a unique violation (SQLSTATE 23505) whose message names the species index. The
// name matters: a repeated primary key raises the same state and must not be reported as a
// repeated species. An exception of another type makes the cast give null, and the answer is
// false.
bool EspecieRepetida(const std::exception &erro)
{
    const auto *db = dynamic_cast<const korva::DatabaseError *>(&erro);
    return db && db->sqlState() == QLatin1String("23505")
           && QString::fromUtf8(erro.what()).contains(QLatin1String("item_ordem_compra_gado_especie"));
}

// Saves the cached item changes. This covers the gap between the check in ValidaItem and the
// write, in which another session can add the same species to the order.
void GravaItens(korva::DataSet &itens)
{
    try {
        korva::saveUpdates(itens);
    } catch (const korva::DatabaseError &erro) {
        // Any other database error goes on unchanged to the caller, with its original type and
        // message.
        if (!EspecieRepetida(erro))
            throw;
        recusa(MessageKind::Error, MensagemEspecieRepetida());
    }
}

// Reads the items again after a save, so that values set on the server show up.
void RelerItensGravados(korva::Query &itens)
{
    // Closing would throw away work in progress, so nothing happens while a row is being edited or
    // cached changes are still waiting, nor when the query is not open.
    if (!itens.isActive() || itens.state() != korva::DataSetState::Browse || itens.updatesPending())
        return;
    // The key has to be taken before the close. It is used afterwards to go back to the row the
    // user was on; an empty list has no row to return to.
    const QVariant atual = itens.isEmpty()
        ? QVariant()
        : itens.fieldByName(QStringLiteral("ID_ITEM_ORDEM_COMPRA_GADO"))->value();
    itens.close();
    itens.open();
    if (!atual.isNull())
        itens.locate(QStringLiteral("ID_ITEM_ORDEM_COMPRA_GADO"), atual);
}

// Removes the discount rows that belong to an item about to be deleted. It has to run while the
// row is still current, because key and species are read from it.
void ExcluindoItem(korva::DataSet &item, const RegrasItem &regras)
{
    if (regras.ordem->controleDesconto != 1 || !regras.excluiTabelaDescontoEspecie)
        return;
    korva::Field *codigo = item.fieldByName(QStringLiteral("Código"));
    // Uses the stored species and not a value typed since, because the discount rows were created
    // for the stored one.
    regras.excluiTabelaDescontoEspecie(
        item.fieldByName(QStringLiteral("ID_ITEM_ORDEM_COMPRA_GADO"))->asFloat(),
        codigo->oldValue().toDouble());
}

// ---------------------------------------------------------------- checks before a change

bool VerificaSituacao(double idOrdem, bool validarRecebimento, bool habilitaInclui)
{
    // True means the change may go on. The status is read from the database and not from an Ordem,
    // so an approval or cancellation made meanwhile by someone else is noticed. "CA" and "AC"
    // block in any case, "AP" unless habilitaInclui is set, and "RE" only when validarRecebimento
    // is set and habilitaInclui is not. For example "RE" with both flags false is allowed.
    auto q = consultaSessao(
        {
            QStringLiteral(" SELECT SITUACAO, COALESCE(ID_MODIFICA_OC, 0) MODIFICAO_OC  "),
            QStringLiteral("   FROM KORVA_PEC.ORDEM_COMPRA_GADO "),
            QStringLiteral("  WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO "),
        },
        {{QStringLiteral("ID_ORDEM_COMPRA_GADO"), idOrdem}});
    // An order not found blocks nothing.
    if (q->isEmpty())
        return true;
    // An order with a modification id above 0 is open to changes whatever its status, so this
    // comes before the status tests.
    if (q->fieldByName(QStringLiteral("MODIFICAO_OC"))->asFloat() > 0)
        return true;
    const QString situacao = q->fieldByName(QStringLiteral("SITUACAO"))->asString();
    QString texto;
    if (situacao == QLatin1String("AP") && !habilitaInclui)
        texto = QStringLiteral("ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Aprovada!");
    else if (situacao == QLatin1String("CA"))
        texto = QStringLiteral("ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Cancelada!");
    else if (situacao == QLatin1String("AC"))
        texto = QStringLiteral("ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Calculada!");
    else if (situacao == QLatin1String("RE") && validarRecebimento && !habilitaInclui)
        texto = QStringLiteral("ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser "
                               "alterada pois já foi recebida!");
    if (texto.isEmpty())
        return true;
    korva::dialogs().message(MessageKind::Warning, texto, korva::MessageButtons::Ok,
                             QStringLiteral("Atenção"));
    // The message has already been shown here; the caller only has to stop.
    return false;
}

bool validarLoteEncerradoComNegociacaoOC(const Ordem &ordem)
{
    // The closed lot matters only to companies that check the negotiated species; for the others
    // the lots are not even read.
    if (ordem.validarEspecieNegociadaOc != 1)
        return true;
    auto q = consultaSessao(
        {
            QStringLiteral("SELECT 1 FROM KORVA_PEC.LOTE_ABATE"),
            QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
            QStringLiteral("   AND DATA_ENCERRAMENTO IS NOT NULL"),
            QStringLiteral("   AND USUARIO_ENCERRAMENTO IS NOT NULL"),
        },
        {{QStringLiteral("ID_ORDEM_COMPRA_GADO"), ordem.id}});
    // A lot counts as closed when both the date and the user of the closing are filled, and a
    // single closed lot of the order is enough to answer false.
    if (q->isEmpty())
        return true;
    korva::dialogs().message(MessageKind::Warning, QStringLiteral("Atenção!! O Lote já foi encerrado."),
                             korva::MessageButtons::Ok, QStringLiteral("Atenção"));
    return false;
}

QString LoginOrdemCompra()
{
    // Shows the login window and returns the user who connected, or an empty text when the window
    // is closed without a login. The form is held in the global F_LoginOrdemCompra, which must be
    // null again at the end, as it would otherwise point to a freed form.
    TF_LoginOrdemCompra *login =
        korva::createForm(F_LoginOrdemCompra, static_cast<QObject *>(&korva::Application::current()));
    QString usuario;
    try {
        login->showModal();
        // The name is copied out while the form still exists; it is freed right after.
        if (login->conectou)
            usuario = login->current_user;
    } catch (...) {
        // The same clean-up for the case where the window throws, after which the exception
        // continues.
        login->free();
        F_LoginOrdemCompra = nullptr;
        throw;
    }
    login->free();
    F_LoginOrdemCompra = nullptr;
    return usuario;
}

int PermiteAlterarValorNegociado(double idOrdem, const std::function<QString()> &login)
{
    // Lets the negotiated price and term be changed only with no open or closed settlement on the
    // order, a fresh login, and the right granted to that employee. Every denial leaves through an
    // abort, so a return at all means yes and the value is always 1. A cancelled settlement does
    // not count.
    auto acerto = consultaSessao(
        {
            QStringLiteral("SELECT 1 FROM KORVA_PEC.ACERTO"),
            QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
            QStringLiteral("   AND CANCELADO = 0"),
        },
        {{QStringLiteral("ID_ORDEM_COMPRA_GADO"), idOrdem}});
    if (!acerto->isEmpty())
        recusa(MessageKind::Warning,
               QStringLiteral("Operação não permitida! Já existe(m) acerto(s) relacionado(s) a "
                              "esta Ordem de Compra!"));
    // A caller may supply its own way of asking for the login; the window is used when none is
    // given.
    const QString usuario = login ? login() : LoginOrdemCompra();
    // Giving up the login is no error, so the operation ends without a message.
    if (usuario.isEmpty())
        korva::abortSilently();
    const QString sessao = UsuarioBanco();
    // The login must be the user of the current session, compared exactly, case included: another
    // employee who has the right cannot lend it here. The employee record is read only once this
    // holds.
    bool permitido = usuario == sessao;
    if (permitido) {
        auto direito = consultaSessao(
            {
                QStringLiteral("SELECT 1 FROM KORVA_RH.FUNCIONARIO"),
                QStringLiteral(" WHERE ALTERAR_VALOR_NEGOCIADO = 1"),
                QStringLiteral("   AND upper(USERNAME) = :USUARIO"),
            },
            {{QStringLiteral("USUARIO"), sessao}});
        permitido = !direito->isEmpty();
    }
    if (!permitido)
        recusa(MessageKind::Warning,
               QStringLiteral("Usuário sem permissão para alterar o Valor e Prazo Negociado! "
                              "Verifique as permissões no cadastro de funcionário."));
    return 1;
}

// ---------------------------------------------------------------- payment terms

FormaPagamento LeFormaPagamento(const QVariant &codigo)
{
    // An empty or unknown code gives a result with encontrada false and no error, so callers must
    // test that flag before using the rest.
    FormaPagamento forma;
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty())
        return forma;
    // The code is compared as a number, so "05" finds code 5. Text that is not a number makes the
    // cast fail on the server and raises a database error.
    auto q = consultaSessao(
        {
            QStringLiteral("SELECT /*PRG# 3362*/ codigo_forma_pagamento, descricao, data, dias, tipo"),
            QStringLiteral("  FROM KORVA_MAT.FORMA_PAGAMENTO"),
            QStringLiteral(" WHERE codigo_forma_pagamento = CAST(:CODIGO AS numeric)"),
        },
        {{QStringLiteral("CODIGO"), codigo.toString().trimmed()}});
    if (q->isEmpty())
        return forma;
    forma.encontrada = true;
    forma.codigo = q->fieldByName(QStringLiteral("codigo_forma_pagamento"))->value();
    forma.descricao = q->fieldByName(QStringLiteral("descricao"))->asString();
    forma.dias = int(q->fieldByName(QStringLiteral("dias"))->asInteger());
    forma.tipo = q->fieldByName(QStringLiteral("tipo"))->asString();
    return forma;
}

// Turns the code the user sees into the key that is stored. A blank or unknown code gives 0, so 0
// has to be read as not found.
double SequencialEspecieTitulo(const QString &codigoEspecie)
{
    if (codigoEspecie.trimmed().isEmpty())
        return 0;
    return BuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_TITULO"),
                      QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                      QStringLiteral("CODIGO_ESPECIE"), {}, codigoEspecie.trimmed())
        .toDouble();
}

// The way back from SequencialEspecieTitulo; an unknown key gives an empty text.
QString CodigoEspecieTitulo(double sequencial)
{
    return BuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"),
                      QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), {}, sequencial)
        .toString();
}

QString DescricaoFormaPagamento(const QString &tipo)
{
    // Must give the same texts as the CASE in SelectFormasPagamento, since ValidaFormaPagamento
    // recognises the payment form by them. Any other code gives an empty text.
    if (tipo == QLatin1String("VI"))
        return QStringLiteral("A Vista");
    if (tipo == QLatin1String("PR"))
        return QStringLiteral("A Prazo");
    return {};
}

// Looks at one share alone: 100 is accepted and 100.01 is not. An empty share gives false without
// a query. The sum over the order's terms is checked by ValidaFormaPagamento.
bool AcimaDeCem(const QVariant &percentual)
{
    if (percentual.isNull() || percentual.toString().trimmed().isEmpty())
        return false;
    auto q = consultaSessao({QStringLiteral("SELECT CASE WHEN CAST(:P AS numeric) > 100 THEN 1 ELSE 0 END ACIMA")},
                      {{QStringLiteral("P"), percentual}});
    return q->fieldByName(QStringLiteral("ACIMA"))->asInteger() == 1;
}

void NovaFormaPagamento(korva::DataSet &termo, double idOrdem)
{
    // The key is drawn before the row is saved because ValidaFormaPagamento uses it to keep this
    // term out of the sum of the others.
    termo.fieldByName(QStringLiteral("ID_FORMA_PAGAMEN_ORDEM_COMPRA"))
        ->setValue(ProximoSequencial(QStringLiteral("KORVA_PEC.SQ_FORMA_PAGAMENTO_COMPRA")));
    termo.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->setValue(idOrdem);
}

// Changes only how the values are shown. Shares stay on a scale of 0 to 100, as the checks against
// 100 expect, and fields missing from the data set are passed over.
void FormataFormasPagamento(korva::DataSet &termo)
{
    if (korva::Field *f = termo.findField(QStringLiteral("Percentual")))
        f->setDisplayFormat(QStringLiteral("##,###,##0.00%"));
    if (korva::Field *f = termo.findField(QStringLiteral("Data")))
        f->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
}

// Checks a payment term before it is posted; the row must be in insert or edit state, as
// FORMA_PAGAMENTO may be set here. The order of the steps matters: that field is settled before it
// chooses the commitment account. The caption is used only for the two messages about minimum
// days.
void ValidaFormaPagamento(korva::DataSet &termo, const Ordem &ordem, double idLoteAbate,
                          const QString &caption)
{
    auto campo = [&](const char *nome) { return termo.fieldByName(QString::fromUtf8(nome)); };

    // Q_Consulta_Acerto: a closed, not cancelled settlement of the current lot.
    auto acerto = consultaSessao(
        {
            QStringLiteral("SELECT /*PRG# 3362*/ 1 FROM korva_pec.acerto a"),
            QStringLiteral("  JOIN korva_pec.acerto_lote al ON al.id_acerto = a.id_acerto"),
            QStringLiteral(" WHERE al.id_lote_abate = :id_lote_abate"),
            QStringLiteral("   AND encerrado = 1"),
            QStringLiteral("   and cancelado = 0"),
        },
        {{QStringLiteral("id_lote_abate"), idLoteAbate}});
    // Once the lot is settled no correction can make the term acceptable, so the typed row is
    // cancelled. The refusals further down leave it open for the user to correct.
    if (!acerto->isEmpty()) {
        korva::dialogs().message(MessageKind::Warning,
                                 QStringLiteral("Operação não Permitida!\nOrdem de Compra Faturada!"));
        termo.cancel();
        korva::abortSilently();
    }

    korva::Field *codigo = campo("Código");
    korva::Field *percentual = campo("Percentual");
    // Example: the order has stored terms of 40 and 60, and the second is changed. Typing 60 gives
    // 40 + 60 = 100 and passes; typing 70 gives 110 and is refused. Only terms in the database
    // enter the sum, not changes still cached. As an aggregate the query gives a row even for the
    // first term of an order. The whole step is skipped while no payment code is filled in.
    if (!vazio(codigo)) {
        // Q_Porcentagem with the share typed: the other stored terms of the order plus this
        // one, so a changed term counts its stored share once, whatever was typed before.
        auto q = consultaSessao(
            {
                QStringLiteral("SELECT /*PRG# 3362*/ SUM(PORCENTAGEM) TOTAL,"),
                QStringLiteral("       CASE WHEN CAST(:PERCENTUAL AS numeric) > 0 THEN 1 ELSE 0 END POSITIVO,"),
                QStringLiteral("       CASE WHEN CAST(:PERCENTUAL AS numeric) > 100 THEN 1 ELSE 0 END ACIMA,"),
                QStringLiteral("       CASE WHEN COALESCE(SUM(PORCENTAGEM) FILTER"),
                QStringLiteral("                   (WHERE ID_FORMA_PAGAMEN_ORDEM_COMPRA <> :ID), 0)"),
                QStringLiteral("                 + CAST(:PERCENTUAL AS numeric) > 100 THEN 1 ELSE 0 END SOMA_ACIMA"),
                QStringLiteral("  FROM KORVA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA"),
                QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
            },
            {{QStringLiteral("PERCENTUAL"), vazio(percentual) ? QVariant(0) : percentual->value()},
             {QStringLiteral("ID"), campo("ID_FORMA_PAGAMEN_ORDEM_COMPRA")->value()},
             {QStringLiteral("ID_ORDEM_COMPRA_GADO"), ordem.id}});
        auto sim = [&](const char *nome) {
            return q->fieldByName(QLatin1String(nome))->asInteger() == 1;
        };
        // An empty share was sent as 0 to give the cast a number, and is refused here together
        // with 0 and negative shares.
        if (vazio(percentual) || !sim("POSITIVO"))
            recusa(MessageKind::Warning, QStringLiteral("Atenção, Percentual é um campo necessário"));
        if (sim("ACIMA") || sim("SOMA_ACIMA"))
            recusa(MessageKind::Warning, QStringLiteral("Soma do Percentual não deve ultrapassar 100%"));
    }

    // The payment form is chosen by its text, and the code that is stored follows from it. Any
    // other text leaves the present code untouched.
    korva::Field *descricaoForma = campo("DESCRICAO_FORMA_PAGAMENTO");
    if (descricaoForma->asString() == QLatin1String("A Vista"))
        campo("FORMA_PAGAMENTO")->setValue(QStringLiteral("VI"));
    else if (descricaoForma->asString() == QLatin1String("A Prazo"))
        campo("FORMA_PAGAMENTO")->setValue(QStringLiteral("PR"));

    // Payment on the day of slaughter is accepted, an earlier day is not. If either date is
    // missing there is no comparison.
    korva::Field *data = campo("Data");
    if (!data->isNull() && ordem.dataAbate.isValid() && data->asDateTime().date() < ordem.dataAbate)
        recusa(MessageKind::Warning,
               QStringLiteral("A Data do Pagamento não pode ser menor do que a Data do Abate !"));
    if (vazio(campo("ESPECIE_TITULO")))
        recusa(MessageKind::Warning, QStringLiteral("Informe a espécie corretamente !"));

    // The commitment account the term will use and its minimum days.
    QString conta;
    // A transfer purchase takes its account from the settings of the order's company; any other
    // takes it from the general configuration, by cash or term. Only "VI" counts as cash, so an
    // empty form uses the term account.
    if (ordem.compraTransferencia == 1)
        conta = BuscaValor(QStringLiteral("KORVA_PEC.PARAMETROS"),
                           QStringLiteral("EMPENHO_TRANSFERENCIA"),
                           QStringLiteral("CODIGO_EMPRESA"), {}, ordem.empresa)
                    .toString();
    else
        conta = ValorConfiguracao(campo("FORMA_PAGAMENTO")->asString() == QLatin1String("VI")
                                      ? QStringLiteral("EMPENHO_A_VISTA")
                                      : QStringLiteral("EMPENHO_A_PRAZO"))
                    .toString();
    // With no account configured there is no minimum to apply, and the term is accepted.
    if (conta.trimmed().isEmpty())
        return;
    // The days compared are those of the payment term (null counts as 0), not the distance to the
    // typed date. The minimum itself is enough: with a minimum of 7, a term of 7 days passes and
    // one of 5 does not.
    auto dias = consultaSessao(
        {
            QStringLiteral("SELECT p.dias_minimo_vencimento dias_padrao,"),
            QStringLiteral("       pe.dias_minimo_vencimento dias_conta,"),
            QStringLiteral("       CASE WHEN p.dias_minimo_vencimento > CAST(:DIAS AS numeric) THEN 1 ELSE 0 END padrao_maior,"),
            QStringLiteral("       CASE WHEN pe.dias_minimo_vencimento > CAST(:DIAS AS numeric) THEN 1 ELSE 0 END conta_maior"),
            QStringLiteral("  FROM korva_fin.parametros p"),
            QStringLiteral("  LEFT JOIN korva_fin.parametros_empenho pe"),
            QStringLiteral("         ON pe.id_parametro = p.id_parametro AND pe.codigo_empenho = :CONTA"),
            QStringLiteral(" WHERE p.codigo_empresa = :CODIGO_EMPRESA"),
        },
        {{QStringLiteral("DIAS"), campo("DIAS")->isNull() ? QVariant(0) : campo("DIAS")->value()},
         {QStringLiteral("CONTA"), conta},
         {QStringLiteral("CODIGO_EMPRESA"), ordem.empresa}});
    // A company without financial parameters sets no minimum either.
    if (dias->isEmpty())
        return;
    korva::Field *diasConta = dias->fieldByName(QStringLiteral("dias_conta"));
    korva::Field *diasPadrao = dias->fieldByName(QStringLiteral("dias_padrao"));
    // The minimum of the account takes the place of the company's default, even when it is lower:
    // with 3 for the account and 7 as default, 5 days pass. The default applies only if the
    // account has no row or no value of its own, and if both are null nothing is refused.
    if (diasConta->isNull()) {
        if (!diasPadrao->isNull()
            && dias->fieldByName(QStringLiteral("padrao_maior"))->asInteger() == 1)
            recusa(MessageKind::Error,
                   QStringLiteral("A forma de pagamento nao será gravada!\nA data informada deverá "
                                  "ser maior que ")
                       + diasPadrao->asString()
                       + QStringLiteral(" dias! Por favor, verifique a configuração nos Parametros "
                                        "Financeiros, Guia Vencimentos! "),
                   caption);
    } else if (dias->fieldByName(QStringLiteral("conta_maior"))->asInteger() == 1) {
        recusa(MessageKind::Error,
               QStringLiteral("A forma de pagamento nao será gravada!\nPara a conta contabil ")
                   + conta + QStringLiteral(" a data informada deverá ser maior que ")
                   + diasConta->asString()
                   + QStringLiteral(" dias! Por favor, verifique a configuração nos Parametros "
                                    "Financeiros, Guia Vencimentos!"),
               caption);
    }
}

// ---------------------------------------------------------------- totals

Totais CalculaTotais(double idOrdem)
{
    // Works on the items as stored, so changes still cached are not in the result. The query gives
    // one row even for an order without items, with nulls that become 0 below.
    auto q = consultaSessao(SelectTotais(), {{QStringLiteral("ID_ORDEM_COMPRA_GADO"), idOrdem}});
    auto valor = [&](const char *nome) {
        const korva::Field *f = q->fieldByName(QLatin1String(nome));
        return f->isNull() ? QVariant(0.0) : f->value();
    };
    // The values are placed by position, so they must follow the order Totais expects; two swapped
    // amounts would still compile.
    return {valor("VALOR_TOTAL"), valor("VALOR_PAUTA"), valor("CABECAS"), valor("VALOR_ICMS"),
            valor("VALOR_FUNRURAL")};
}

namespace {

// The order's fields the totals of its items fill, with their values (the rates go to 0).
std::vector<std::pair<QString, QVariant>> CamposTotais(const Totais &totais)
{
    // GravaTotais and TotaisGravados both go through this list, so a field added here reaches the
    // two of them.
    return {{QStringLiteral("ALIQUOTA_FUNRURAL"), 0},
            {QStringLiteral("VALOR_FUNRURAL"), totais.valorFunrural},
            {QStringLiteral("ALIQUOTA_ICMS"), 0},
            {QStringLiteral("REDUCAO_ICMS"), 0},
            {QStringLiteral("VALOR_ICMS"), totais.valorIcms},
            {QStringLiteral("Valor Total"), totais.valorTotal},
            {QStringLiteral("CABECA"), totais.cabecas},
            {QStringLiteral("TOTAL_PAUTA"), totais.valorPauta}};
}

} // namespace

// Writes the totals as an ordinary edit. The row is put into edit state if needed and is left
// there, so posting and saving remain with the caller.
void GravaTotais(korva::DataSet &ordem, const Totais &totais)
{
    if (ordem.state() != korva::DataSetState::Edit && ordem.state() != korva::DataSetState::Insert)
        ordem.edit();
    for (const auto &[nome, valor] : CamposTotais(totais))
        ordem.fieldByName(nome)->setValue(valor);
}

void TotaisGravados(korva::DataSet &ordem, const Totais &totais)
{
    // Takes the totals over into the row's stored values. Unlike GravaTotais it does not call
    // edit(), so a row that is only being viewed stays in that state.
    const korva::DataSetState estado = ordem.state();
    const bool editando = estado == korva::DataSetState::Edit;
    // A row still being inserted has no stored version to bring up to date.
    if (estado == korva::DataSetState::Insert)
        return;
    for (const auto &[nome, valor] : CamposTotais(totais)) {
        // In an open edit the visible value is set as well as the stored one; otherwise the old
        // total would look like a change of the user's and could be written back on the next save.
        ordem.setStoredValue(nome, valor);
        // Only these fields: any other pending change of the row stays the user's.
        if (editando)
            ordem.fieldByName(nome)->setValue(valor);
    }
}

// Gives the rate as text with the application's decimal separator, and an empty text when there is
// no rate, so a missing rate can be told from a rate of 0.
QString TextoAliquota(const QVariant &aliquota)
{
    if (aliquota.isNull() || aliquota.toString().trimmed().isEmpty())
        return {};
    return korva::formatSettings().floatToStr(korva::convert::toFloat(aliquota));
}

Funrural AliquotaFunrural(double idEntidadePecuarista, double empresa, int funruralLivre,
                          double atual, const QString &rotuloAtual)
{
    // Starts from the rate and label already in use, which are returned unchanged when the rancher
    // is not found or no source applies.
    Funrural r;
    r.aliquota = atual;
    r.rotulo = rotuloAtual;
    auto q = consultaSessao(
        {
            QStringLiteral("SELECT PE.DESTACA_FUNRURAL, PE.TIPO_PESSOA,"),
            QStringLiteral("       COALESCE(PE.INCIDENCIA_FUNRURAL, 'R') INCIDENCIA_FUNRURAL,"),
            QStringLiteral("       COALESCE(PE.ALIQUOTA_FUNRURAL, 0) ALIQUOTA_FUNRURAL,"),
            QStringLiteral("       PA.FUNRURAL_PESSOA_FISICA, PA.FUNRURAL_PESSOA_JURIDICA"),
            QStringLiteral("  FROM KORVA_PEC.PECUARISTA PE"),
            QStringLiteral("  LEFT JOIN KORVA_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            QStringLiteral(" WHERE PE.ID_ENTIDADE = :ID_ENTIDADE"),
        },
        {{QStringLiteral("CODIGO_EMPRESA"), empresa},
         {QStringLiteral("ID_ENTIDADE"), idEntidadePecuarista}});
    if (!q->isEmpty()) {
        auto f = [&](const char *nome) { return q->fieldByName(QLatin1String(nome)); };
        const bool destaca = f("DESTACA_FUNRURAL")->asInteger() == 1;
        const QString incidencia = f("INCIDENCIA_FUNRURAL")->asString();
        // Stays null unless the rancher has Funrural shown separately. Incidence "R", also assumed
        // when it is null, takes the company's rate for a natural person or for any other; "F"
        // takes the rancher's own rate. For example "R" with person type "F" and a company rate of
        // 1.5 gives 1.5.
        korva::Field *fonte = nullptr;
        if (destaca && incidencia == QLatin1String("R"))
            fonte = f("TIPO_PESSOA")->asString() == QLatin1String("F")
                        ? f("FUNRURAL_PESSOA_FISICA")
                        : f("FUNRURAL_PESSOA_JURIDICA");
        else if (destaca && incidencia == QLatin1String("F"))
            fonte = f("ALIQUOTA_FUNRURAL");
        if (fonte) {
            // Marks that the rate came from the records, even if it equals the one before.
            r.alterada = true;
            r.aliquota = fonte->asFloat();
            r.rotulo = TextoAliquota(fonte->value());
        }
    }
    // Exemption has the last word: rate 0 and an empty label, whatever was found above. alterada
    // is not touched, so it still tells whether a source was found.
    if (funruralLivre == 1) {
        r.rotulo.clear();
        r.aliquota = 0;
    }
    return r;
}

bool AgruparPorIdade(double empresa)
{
    auto q = consultaSessao(
        {
            QStringLiteral("SELECT ACERTO_POR_IDADE_ANIMAL FROM KORVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO "),
            QStringLiteral("WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        },
        {{QStringLiteral("CODIGO_EMPRESA"), empresa}});
    // A company without a settings row counts as not grouping by age.
    return !q->isEmpty() && q->fieldByName(QStringLiteral("ACERTO_POR_IDADE_ANIMAL"))->asInteger() == 1;
}

// Returns the query with its order id bound but not opened; the caller opens it, as ExisteAcerto
// does.
std::unique_ptr<korva::Query> ConsultaExisteAcerto(double idOrdem)
{
    auto q = novaConsulta({
        QStringLiteral(" select 1 "),
        QStringLiteral("   from korva_pec.acerto a "),
        QStringLiteral(" where a.id_ordem_compra_gado = :id_ordem_compra_gado "),
        QStringLiteral("   and a.cancelado = 0 "),
    });
    q->paramByName(QStringLiteral("id_ordem_compra_gado")).setValue(idOrdem);
    return q;
}

// Any settlement that is not cancelled counts, closed or still open. ValidaFormaPagamento is
// narrower: it looks at the settlements of one lot and only at closed ones.
bool ExisteAcerto(double idOrdem)
{
    auto q = ConsultaExisteAcerto(idOrdem);
    q->open();
    return !q->isEmpty();
}

} // namespace ItensOrdemCompra
