// The statements of the payable-title detail window's data sets.
#include "U_Titulo_Pagar_Detalhe.h"

#include "consultas_pagar.h"

#include "platform/db/field.h"

using Pagar::prepara;

void TF_Titulo_Pagar_Detalhe::defineConsultas()
{
    // The payment history: direct payments of the title. The marker stands where the value
    // computation adds its condition on payments outside modalities.
    prepara(Q_Baixa, "Q_Baixa", {
        QStringLiteral("SELECT /*PRG #4044*/ p.data_pagamento \"Data\", p.valor_pago valor_bruto,"),
        QStringLiteral("       p.valor_pago \"Valor\", coalesce(mb.codigo_banco, 0) \"Banco\","),
        QStringLiteral("       coalesce(mb.agencia, '0') \"Agência\", coalesce(mb.conta_corrente, '0') \"Conta\","),
        QStringLiteral("       '(' || coalesce(mb.codigo_especie, '0') || ') ' || coalesce(mb.documento, '0') documento,"),
        QStringLiteral("       CASE WHEN mb.situacao = 'C' THEN '*' ELSE '' END conciliado, i.cifra_moeda cifra,"),
        QStringLiteral("       0 estorno, pkg_titulo_pagar.valor_aberto(p.sequencial_titulo_pagar, CAST(:HOJE AS timestamp)) valor_aberto"),
        QStringLiteral("  FROM korva_fin.pagamento_titulo p"),
        QStringLiteral("  LEFT JOIN korva_fin.movimento_bancario mb ON mb.id_movimento_bancario = p.id_movimento_bancario"),
        QStringLiteral("  LEFT JOIN korva_fin.indice i ON i.codigo_indice = p.moeda_pagamento"),
        QStringLiteral(" WHERE p.sequencial_titulo_pagar = :sequencial"),
        QStringLiteral(" /*FILTRO*/"),
        QStringLiteral(" ORDER BY p.data_pagamento, mb.data_criacao"),
    });
    // Finds the currencies of the first and second payments not made in the national one. With
    // national currency 1 and payments in 1, 5 and 7, in bank-movement order, the result is 5 and
    // 7; with one foreign payment the second column is NULL. The coalesce to -1 matters: comparing
    // with a NULL national currency would reject every payment. Payments without a currency never
    // match "<>" and are left out.
    prepara(Q_ConfigKorva, "Q_ConfigKorva", {
        QStringLiteral("SELECT /*PRG #4044*/ c.conta_moeda_internacional,"),
        QStringLiteral("       (SELECT p.moeda_pagamento FROM korva_fin.pagamento_titulo p"),
        QStringLiteral("         WHERE p.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
        QStringLiteral("           AND p.moeda_pagamento <> coalesce(c.moeda_nacional, -1)"),
        QStringLiteral("         ORDER BY p.id_movimento_bancario LIMIT 1) moeda_internacional1,"),
        QStringLiteral("       (SELECT p.moeda_pagamento FROM korva_fin.pagamento_titulo p"),
        QStringLiteral("         WHERE p.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
        QStringLiteral("           AND p.moeda_pagamento <> coalesce(c.moeda_nacional, -1)"),
        QStringLiteral("         ORDER BY p.id_movimento_bancario OFFSET 1 LIMIT 1) moeda_internacional2"),
        QStringLiteral("  FROM korva.config_korva c"),
    });
    // Splits what was paid into the two currencies given and the rest. AND binds tighter than OR,
    // so the first filter reads "no currency, or neither of the two". IS DISTINCT FROM is needed
    // because a parameter may be NULL, where "<>" would drop the row. With parameters 5 and NULL,
    // payments of 100 in currency 1, 40 in currency 5 and 10 without currency give 110, 40 and 0.
    // A title without payments still gives one row of zeros.
    prepara(Q_Resumo, "Q_Resumo", {
        QStringLiteral("SELECT /*PRG #4044*/"),
        QStringLiteral("       coalesce(sum(valor_pago) FILTER (WHERE moeda_pagamento IS NULL"),
        QStringLiteral("            OR moeda_pagamento IS DISTINCT FROM CAST(:moeda_internacional1 AS numeric)"),
        QStringLiteral("           AND moeda_pagamento IS DISTINCT FROM CAST(:moeda_internacional2 AS numeric)), 0) valor_liquidado_n,"),
        QStringLiteral("       coalesce(sum(valor_pago) FILTER (WHERE moeda_pagamento = CAST(:moeda_internacional1 AS numeric)), 0) valor_liquidado1_e,"),
        QStringLiteral("       coalesce(sum(valor_pago) FILTER (WHERE moeda_pagamento = CAST(:moeda_internacional2 AS numeric)), 0) valor_liquidado2_e"),
        QStringLiteral("  FROM korva_fin.pagamento_titulo WHERE sequencial_titulo_pagar = :sequencial"),
    });
    // The exchange rate comes from the title itself when :origem is 'T', and otherwise, also for a
    // NULL origin, from the index on the issue date. The casts give the parameters a type, which
    // PostgreSQL cannot always infer. There is no FROM, so the result is one row.
    prepara(Q_Cotacao, "Q_Cotacao", {
        QStringLiteral("SELECT /*PRG #4044*/"),
        QStringLiteral("       CASE WHEN CAST(:origem AS varchar) = 'T' THEN CAST(:valor_cambio AS numeric)"),
        QStringLiteral("            ELSE korva_fin.valor_indice(CAST(:codigo_indice AS numeric), CAST(:data_emissao AS timestamp)) END valor_cambio,"),
        QStringLiteral("       korva_fin.valor_indice(CAST(:codigo_indice AS numeric), CAST(:data_emissao AS timestamp)) cotacao_hoje"),
    });
    // The parameters are read from MainTable's current row at each opening, so after a move to
    // another title the query must be closed and reopened to follow it.
    Q_Cotacao.beforeOpen = [this](korva::DataSet &) {
        korva::Query *t = MainTable;
        auto valor = [&](const char *nome) {
            // Without a MainTable the four parameters get an empty value, and the query can still
            // be opened.
            return t ? t->fieldByName(QString::fromLatin1(nome))->value() : QVariant();
        };
        Q_Cotacao.paramByName(QStringLiteral("origem")).setValue(valor("ORIGEM"));
        Q_Cotacao.paramByName(QStringLiteral("valor_cambio")).setValue(valor("VALOR_CAMBIO"));
        Q_Cotacao.paramByName(QStringLiteral("codigo_indice")).setValue(valor("CODIGO_INDICE"));
        Q_Cotacao.paramByName(QStringLiteral("data_emissao")).setValue(valor("DATA_EMISSAO"));
    };

    // Cost lines: a line whose commitment is unknown is not shown.
    prepara(Q_Custo_Titulo_Pagar, "Q_Custo_Titulo_Pagar", {
        QStringLiteral("SELECT /*PRG #4044*/ c.id_custo_titulo_pagar, c.sequencial_titulo_pagar,"),
        QStringLiteral("       c.codigo_empenho, c.codigo_objeto_custo, c.valor, c.origem, c.observacao,"),
        QStringLiteral("       c.id_historico,"),
        QStringLiteral("       CASE WHEN c.codigo_objeto_custo IS NULL THEN NULL"),
        QStringLiteral("            ELSE '(' || trim(CAST(c.codigo_objeto_custo AS text)) || ') ' || trim(o.descricao) END descricao_objeto_custo,"),
        QStringLiteral("       '(' || trim(CAST(e.codigo_empenho AS text)) || ') ' || trim(e.descricao) descricao_empenho,"),
        QStringLiteral("       h.codigo_historico, h.descricao descricao_historico,"),
        QStringLiteral("       CAST(c.xmin AS text) versao_registro"),
        QStringLiteral("  FROM korva_fin.custo_titulo_pagar c"),
        QStringLiteral("  JOIN korva_ger.empenho e ON e.codigo_empenho = c.codigo_empenho"),
        QStringLiteral("  LEFT JOIN korva_ger.objeto_custo o ON o.codigo_objeto_custo = c.codigo_objeto_custo"),
        QStringLiteral("  LEFT JOIN korva_fis.historico h ON h.id_historico = c.id_historico"),
        QStringLiteral(" WHERE c.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
        QStringLiteral(" ORDER BY c.codigo_objeto_custo"),
    });
    // The key :id_custo_titulo_pagar is a parameter, so the new line must have one before it is
    // written. A line without a value is stored as 0. The column origem is read by the query but
    // written neither here nor in the update.
    Upd_Custo_Titulo_Pagar.insertSql().setLines({
        QStringLiteral("INSERT INTO /*PRG #4044*/ korva_fin.custo_titulo_pagar"),
        QStringLiteral("  (sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, valor,"),
        QStringLiteral("   id_custo_titulo_pagar, observacao, id_historico)"),
        QStringLiteral("VALUES (:sequencial_titulo_pagar, :codigo_objeto_custo, :codigo_empenho,"),
        QStringLiteral("   coalesce(CAST(:valor AS numeric), 0), :id_custo_titulo_pagar, :observacao, :id_historico)"),
        korva::RowVersion::returning(),
    });
    // The line is found by the key it was read with, and SET does not touch that key; the title
    // number is in SET, so a line can change title. The check line continues the WHERE clause and
    // must stay before the returning line, since RETURNING ends a PostgreSQL statement. The query
    // reads xmin as versao_registro, and xmin changes whenever the row is updated.
    Upd_Custo_Titulo_Pagar.modifySql().setLines({
        QStringLiteral("UPDATE /*PRG #4044*/ korva_fin.custo_titulo_pagar"),
        QStringLiteral("   SET sequencial_titulo_pagar = :sequencial_titulo_pagar,"),
        QStringLiteral("       codigo_objeto_custo = :codigo_objeto_custo, codigo_empenho = :codigo_empenho,"),
        QStringLiteral("       valor = :valor, observacao = :observacao, id_historico = :id_historico"),
        QStringLiteral(" WHERE id_custo_titulo_pagar = :OLD_id_custo_titulo_pagar"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    });
    // Carries the same check line as the update, but no returning line, as no row version remains
    // to be read.
    Upd_Custo_Titulo_Pagar.deleteSql().setLines({
        QStringLiteral("DELETE FROM /*PRG #4044*/ korva_fin.custo_titulo_pagar"),
        QStringLiteral(" WHERE id_custo_titulo_pagar = :OLD_id_custo_titulo_pagar"),
        korva::RowVersion::check(),
    });
    // The SELECT joins four tables, so the statements that write a cost line are given explicitly;
    // they touch custo_titulo_pagar alone.
    Q_Custo_Titulo_Pagar.setUpdateObject(&Upd_Custo_Titulo_Pagar);
    // Edits stay in the data set until they are applied, so a query that reads the table, such as
    // Q_Total_Custo, does not see them before that.
    Q_Custo_Titulo_Pagar.setCachedUpdates(true);
    Q_Custo_Titulo_Pagar.addField(QStringLiteral("VALOR"))->setDisplayFormat(QStringLiteral("##,###,##0.00"));

    // A title of 1000 with cost lines of 300 and 200 gives 500 distributed and 500 to distribute.
    // The inner join means that a title without cost lines gives no row at all, not a row of
    // zeros, so a reader must allow for an empty result.
    prepara(Q_Total_Custo, "Q_Total_Custo", {
        QStringLiteral("SELECT /*PRG #4044*/ sum(c.valor) valor_distribuido, t.valor - sum(c.valor) a_distribuir"),
        QStringLiteral("  FROM korva_fin.titulo_pagar t"),
        QStringLiteral("  JOIN korva_fin.custo_titulo_pagar c ON c.sequencial_titulo_pagar = t.sequencial_titulo_pagar"),
        QStringLiteral(" WHERE t.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
        QStringLiteral(" GROUP BY t.valor"),
    });
    // Shows both totals in the mask of MainTable's current row, applied again at each opening.
    Q_Total_Custo.afterOpen = [this](korva::DataSet &) {
        // The field is read only while MainTable exists and is open; otherwise the mask counts as
        // empty.
        const QString mascara =
            MainTable && MainTable->isActive()
                ? MainTable->fieldByName(QStringLiteral("MASCARA"))->asString()
                : QString();
        // With no mask the fields keep the format they have.
        if (mascara.isEmpty())
            return;
        for (const char *nome : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
            Q_Total_Custo.fieldByName(QString::fromLatin1(nome))->setDisplayFormat(mascara);
    };

    // The window sums have no GROUP BY, so there is one row per modality, each repeating the same
    // two totals, and none for a title without modalities. Modalities of 100 (with an item
    // returned as 'R'), 200 (paid) and 300 give 500 and 200 on three rows. EXISTS, unlike a join,
    // counts a modality once however many payments or items it has. A sum with nothing to add is
    // NULL, not 0.
    prepara(Q_Total_Modalidade, "Q_Total_Modalidade", {
        QStringLiteral("SELECT /*PRG #4044*/"),
        QStringLiteral("       sum(m.valor) FILTER (WHERE NOT EXISTS (SELECT 1 FROM korva_fin.item_pagamento_eletronico i"),
        QStringLiteral("            WHERE i.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade AND i.retorno = 'R'))"),
        QStringLiteral("         OVER () valor_total,"),
        QStringLiteral("       sum(m.valor) FILTER (WHERE EXISTS (SELECT 1 FROM korva_fin.pagamento_titulo p"),
        QStringLiteral("            WHERE p.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade))"),
        QStringLiteral("         OVER () valor_modalidade_baixada"),
        QStringLiteral("  FROM korva_fin.titulo_pagar_modalidade m"),
        QStringLiteral(" WHERE m.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
    });
    // The id breaks ties between occurrences of the same date, which keeps the list order stable.
    // An entry whose occurrence code is not registered is left out by the inner join.
    prepara(Q_HistoricoOcorrencia, "Q_HistoricoOcorrencia", {
        QStringLiteral("SELECT /*PRG #4044*/ h.id_historico_ocorrencia, h.sequencial_titulo_pagar,"),
        QStringLiteral("       h.data \"Data\", o.descricao \"Ocorrência\", h.complemento \"Complemento\","),
        QStringLiteral("       h.usuario \"Usuário\", h.observacao observacao_mostrar, h.codigo_ocorrencia"),
        QStringLiteral("  FROM korva_fin.historico_ocorrencia h"),
        QStringLiteral("  JOIN korva_fin.ocorrencia_pagar o ON o.codigo_ocorrencia = h.codigo_ocorrencia"),
        QStringLiteral(" WHERE h.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
        QStringLiteral(" ORDER BY h.data, h.id_historico_ocorrencia"),
    });
    // Lists the attachments by name and does not select their content.
    prepara(Q_TituloPagarAnexos, "Q_TituloPagarAnexos", {
        QStringLiteral("SELECT /*PRG #4044*/ id_titulo_pagar_anexos, sequencial_titulo_pagar,"),
        QStringLiteral("       descricao \"Descrição\", nome_arquivo \"Arquivo\", usuario \"Usuário\", data \"Data\""),
        QStringLiteral("  FROM korva_fin.titulo_pagar_anexos"),
        QStringLiteral(" WHERE sequencial_titulo_pagar = :sequencial_titulo_pagar"),
        QStringLiteral(" ORDER BY id_titulo_pagar_anexos"),
    });
    prepara(Q_HistoricoCancelamentoPagFor, "Q_HistoricoCancelamentoPagFor", {
        QStringLiteral("SELECT /*PRG #4044*/ data \"Data\", usuario \"Usuário\", motivo \"Motivo\""),
        QStringLiteral("  FROM korva_fin.historico_cancelamento_pagfor"),
        QStringLiteral(" WHERE sequencial_titulo_pagar = :sequencial_titulo_pagar ORDER BY data"),
    });
    // The note's id is returned under two names, so both must stay while either is read. A title
    // that did not come from an entry note gives no row.
    prepara(Q_NotaEntrada, "Q_NotaEntrada", {
        QStringLiteral("SELECT /*PRG #4044*/ n.id_nota_entrada nota_entrada, n.id_nota_entrada sequencial_nota_entrada,"),
        QStringLiteral("       n.numero_nota \"Número\", n.serie \"Série\", n.data_emissao \"Emissão\","),
        QStringLiteral("       n.valor_total \"Valor\""),
        QStringLiteral("  FROM korva_fin.titulo_pagar t"),
        QStringLiteral("  JOIN korva_mat.nota_entrada n ON n.id_nota_entrada = t.sequencial_nota_entrada"),
        QStringLiteral(" WHERE t.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
    });
    // Lists the titles settled with one advance, :CHAVE being the advance's own number. A
    // ressarcimento other than 1, NULL included, is shown as 'Compensação'.
    prepara(Q_TipoBaixa, "Q_TipoBaixa", {
        QStringLiteral("SELECT /*PRG #4044*/ a.data_pagamento \"Data\", a.sequencial_titulo_pagar \"Título\","),
        QStringLiteral("       t.numero_titulo \"Número\", a.valor \"Valor\","),
        QStringLiteral("       CASE a.ressarcimento WHEN 1 THEN 'Ressarcimento' ELSE 'Compensação' END \"Tipo\""),
        QStringLiteral("  FROM korva_fin.pagamento_tit_com_adiantamento a"),
        QStringLiteral("  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = a.sequencial_titulo_pagar"),
        QStringLiteral(" WHERE a.sequencial_titulo_adiantamento = :CHAVE ORDER BY a.data_pagamento"),
    });
    // An advance of 1000 with uses of 300 (ressarcimento 0) and 200 (ressarcimento 1) gives 300,
    // 200 and a balance of 500. The left join keeps an advance not yet used, whose balance is its
    // full value. The balance subtracts all uses, whatever their ressarcimento.
    prepara(Q_Total, "Q_Total", {
        QStringLiteral("SELECT /*PRG #4044*/ t.valor valor_adiantamento,"),
        QStringLiteral("       coalesce(sum(a.valor) FILTER (WHERE a.ressarcimento = 0), 0) valor_compensado,"),
        QStringLiteral("       coalesce(sum(a.valor) FILTER (WHERE a.ressarcimento = 1), 0) valor_ressarcido,"),
        QStringLiteral("       t.valor - coalesce(sum(a.valor), 0) saldo"),
        QStringLiteral("  FROM korva_fin.titulo_pagar t"),
        QStringLiteral("  LEFT JOIN korva_fin.pagamento_tit_com_adiantamento a"),
        QStringLiteral("         ON a.sequencial_titulo_adiantamento = t.sequencial_titulo_pagar"),
        QStringLiteral(" WHERE t.sequencial_titulo_pagar = :Chave"),
        QStringLiteral(" GROUP BY t.valor"),
    });
    for (const char *nome : {"VALOR_ADIANTAMENTO", "VALOR_COMPENSADO", "VALOR_RESSARCIDO", "SALDO"})
        Q_Total.addField(QString::fromLatin1(nome))->setDisplayFormat(QStringLiteral(",0.00"));
    // One text serves both directions of a conversion; %1 stands for the column that joins the
    // title.
    const QStringList conversao = {
        QStringLiteral("SELECT /*PRG #4044*/ t.sequencial_titulo_pagar \"Chave\", t.numero_titulo \"Número\","),
        QStringLiteral("       t.data_vencimento \"Vencimento\", t.valor \"Valor\""),
        QStringLiteral("  FROM korva_fin.item_conversao_pagar i"),
        QStringLiteral("  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = i.%1"),
        QStringLiteral(" WHERE i.sequencial_conversao = :SEQUENCIAL_CONVERSAO"),
        QStringLiteral(" ORDER BY t.sequencial_titulo_pagar"),
    };
    QStringList origem = conversao, destino = conversao;
    // Index 3 is the JOIN line holding %1. If a line is added or removed above it in the template,
    // both indexes must change with it.
    origem[3] = origem[3].arg(QStringLiteral("sequencial_titulo_origem"));
    destino[3] = destino[3].arg(QStringLiteral("sequencial_titulo_destino"));
    prepara(Q_ConversaoOrigem, "Q_ConversaoOrigem", origem);
    prepara(Q_ConversaoDestino, "Q_ConversaoDestino", destino);
    // Finds the conversion from a title it produced; a title that was merely an origin gives no
    // row. The number found is what the two queries above expect as :SEQUENCIAL_CONVERSAO.
    prepara(Q_Conversao, "Q_Conversao", {
        QStringLiteral("SELECT /*PRG #4044*/ sequencial_conversao FROM korva_fin.item_conversao_pagar"),
        QStringLiteral(" WHERE sequencial_titulo_destino = :SEQUENCIAL_TITULO_PAGAR"),
    });
    // The reverse of Q_TipoBaixa: here the parameter is the title paid, and the rows are the
    // advances used on it. Each row repeats the overall total, so without rows there is no total
    // either.
    prepara(Q_TitulosAdiantamento, "Q_TitulosAdiantamento", {
        QStringLiteral("SELECT /*PRG #4044*/ a.sequencial_titulo_adiantamento \"Título\", t.numero_titulo \"Número\","),
        QStringLiteral("       a.data_pagamento \"Data\", a.valor \"Valor\", sum(a.valor) OVER () total_pago"),
        QStringLiteral("  FROM korva_fin.pagamento_tit_com_adiantamento a"),
        QStringLiteral("  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = a.sequencial_titulo_adiantamento"),
        QStringLiteral(" WHERE a.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR ORDER BY a.data_pagamento"),
    });
    // The title number alone does not select the rows: those with the same number and another tipo
    // are left out.
    prepara(Q_HistoricoCancelamento, "Q_HistoricoCancelamento", {
        QStringLiteral("SELECT /*PRG #4044*/ data \"Data\", usuario \"Usuário\", valor \"Valor\", motivo \"Motivo\""),
        QStringLiteral("  FROM korva_fin.historico_cancelamento_liquida"),
        QStringLiteral(" WHERE sequencial_titulo = :sequencial_titulo AND tipo = 'P' ORDER BY data"),
    });
    // The date is the database server's, at midnight, whereas Q_Baixa takes its own from the :HOJE
    // parameter.
    prepara(Q_ValorAtualizado, "Q_ValorAtualizado", {
        QStringLiteral("SELECT /* PRG #4044 */ pkg_titulo_pagar.valor_atualizado(:sequencial_titulo_pagar,"),
        QStringLiteral("       CAST(current_date AS timestamp)) valor_atualizado"),
    });
    // Picks the mask for an entity's document: 'J' gives the CNPJ mask, and anything else, NULL
    // included, the CPF one.
    prepara(Q_Aux, "Q_Aux", {
        QStringLiteral("SELECT CASE CAST(:TIPO_ENTIDADE AS varchar) WHEN 'J' THEN mascara_cnpj"),
        QStringLiteral("            ELSE mascara_cpf END mascara"),
        QStringLiteral("  FROM korva.config_korva"),
    });
}
