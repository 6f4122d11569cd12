/*
 * Builds the SQL text of the settlement statement, one QStringList per query, with the values left
 * as named parameters for the caller to bind; nothing runs here. Both main queries start with the
 * BaseCte chain, which narrows from the order to its lots, priced lines, settlements, taxes and
 * funds, and then add their own layout's grouping and net total. The smaller queries supply
 * parameters, due dates, foetus weighings, summaries and bank accounts. Where :FILTRA_LOTE_ABATE
 * is not 0, the chosen lot ids must already be in korva.clausula_in under chave 1, because the
 * queries read the selection from that table.
 */
#include "acerto_relatorio_sql.h"

#include <QString>

namespace Acerto {

namespace {

// Turns a raw string literal into one list entry per text line, so that pieces of a statement can
// be joined with + before the caller uses them. The text is decoded as UTF-8 because some queries
// hold accented literals such as 'Poupança', which a Latin-1 reading would garble.
QStringList linhas(const char *texto)
{
    // Empty parts are kept by this split, so a blank line inside a query stays as an empty entry;
    // this happens in BaseCte where two adjacent raw strings meet. SQL ignores it. A text without
    // any line break gives a list of one entry.
    QStringList l = QString::fromUtf8(texto).split(QLatin1Char('\n'));
    // A raw string opened with a line break yields an empty first entry, which is dropped here.
    // The isEmpty test must come first, since first() on an empty list is invalid; a text of
    // blanks alone reaches that state and ends as an empty list.
    while (!l.isEmpty() && l.first().trimmed().isEmpty())
        l.removeFirst();
    // The same trimming at the end removes the entry left by the line break before the closing
    // delimiter. Without it, each joined piece would leave a gap in the middle of the statement.
    while (!l.isEmpty() && l.last().trimmed().isEmpty())
        l.removeLast();
    // Entries carry their indentation but no line break, so whoever joins them has to put the
    // separator back.
    return l;
}

// The order with the company settings the statement reads, the selected lots, the priced
// lines of the order's lots (weight type of the order, quantity above 0) with their totals in
// the company's purchase unit, and the order's settlements that are not cancelled.
const char *const BaseCte = R"(
WITH ordem AS (
  SELECT o.id_ordem_compra_gado, o.codigo_empresa, o.id_entidade_proprietario,
         o.id_entidade_acessor, o.id_propriedade_rural, o.codigo_indice,
         coalesce(o.peso_morto, 0) peso_morto, coalesce(o.funrural_livre, 0) funrural_livre,
         coalesce(o.participa_programa_bonus, 0) participa_bonus,
         pkg_param_ordem_compra_gado.unidade_compra(o.codigo_empresa) unidade,
         coalesce(pa.imprime_inss, 0) imprime_inss,
         coalesce(pa.impr_frete_comiss_despesa_gta, 0) imprime_frete,
         coalesce(pc.programa_bonus, 0) programa_bonus,
         coalesce(pa.aliquota_fundepec, 0) aliquota_fundepec,
         coalesce(pa.aliquota_fundeinfra, 0) aliquota_fundeinfra,
         coalesce(pr.habilitado_ue, 0) habilitado_ue, cid.uf uf_propriedade
    FROM korva_pec.ordem_compra_gado o
    LEFT JOIN korva_pec.parametros pa ON pa.codigo_empresa = o.codigo_empresa
    LEFT JOIN korva_pec.parametro_ordem_compra_gado pc ON pc.codigo_empresa = o.codigo_empresa
    LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
    LEFT JOIN korva_fin.cep ce ON ce.cep = pr.cep
    LEFT JOIN korva_fin.cidade cid ON cid.codigo_cidade = ce.codigo_cidade
   WHERE o.id_ordem_compra_gado = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)),
lotes AS (
  SELECT l.*
    FROM korva_pec.lote_abate l
    JOIN ordem o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
   WHERE CAST(:FILTRA_LOTE_ABATE AS integer) = 0
      OR l.id_lote_abate IN (SELECT ci.numero FROM korva.clausula_in ci WHERE ci.chave = 1)),
precos AS (
  SELECT lp.*,
         CASE WHEN o.unidade = '@' THEN lp.peso_liquido * lp.valor_unitario / 15
              ELSE lp.peso_liquido * lp.valor_unitario END total_linha
    FROM korva_pec.lote_abate_preco lp
    JOIN korva_pec.lote_abate l ON l.id_lote_abate = lp.id_lote_abate
    JOIN ordem o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
   WHERE lp.tipo_peso = CASE WHEN o.peso_morto = 0 THEN 'V' ELSE 'M' END
     AND lp.quantidade > 0),
linhas AS (
  SELECT p.*
    FROM precos p
    JOIN lotes l ON l.id_lote_abate = p.id_lote_abate
    LEFT JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = p.id_tipificacao_gado
   WHERE CAST(:GRAXARIA AS integer) = 1
      OR (t.id_tipificacao_gado IS NOT NULL AND coalesce(t.graxaria, 0) <> 1)),
acertos AS (
  SELECT a.*
    FROM korva_pec.acerto a
    JOIN ordem o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
   WHERE coalesce(a.cancelado, 0) = 0),
acertos_lotes AS (
  SELECT a.*
    FROM acertos a
   WHERE EXISTS (SELECT 1 FROM korva_pec.acerto_lote al JOIN lotes l USING (id_lote_abate)
                  WHERE al.id_acerto = a.id_acerto)),
funrural_acerto_lote AS (
  SELECT a.id_acerto, al.id_lote_abate, coalesce(a.valor_funrural, 0) valor_funrural,
         round(sum(p.total_linha * a.aliquota_funrural) / 100, 2) valor
    FROM acertos a
    JOIN ordem o ON o.funrural_livre <> 1
    JOIN korva_pec.acerto_lote al ON al.id_acerto = a.id_acerto
    JOIN precos p ON p.id_lote_abate = al.id_lote_abate
   WHERE a.valor_funrural > 0
   GROUP BY a.id_acerto, al.id_lote_abate, a.valor_funrural),
funrural_lote AS (
  SELECT x.id_lote_abate, sum(x.valor) funrural_sem_ajuste,
         sum(x.valor + CASE WHEN x.id_lote_abate = x.menor_lote THEN x.valor_funrural - x.soma
                            ELSE 0 END) funrural
    FROM (SELECT f.*, min(f.id_lote_abate) OVER (PARTITION BY f.id_acerto) menor_lote,
                 sum(f.valor) OVER (PARTITION BY f.id_acerto) soma
            FROM funrural_acerto_lote f) x
   GROUP BY x.id_lote_abate),
)"
// The state funds: when the order has no settlement, the price table's value of each line's
// species in the property's state; otherwise the items of the settlements' invoices (entry
// invoice of a natural-person settlement, attached invoices of a legal-person one) at their
// fund unit price, or at the price table's value when those give 0. Both settlement kinds are
// added up: each is an amount the owner owes.
R"(
itens_notas AS (
  SELECT a.id_acerto, a.aliquota_fundepec, a.aliquota_fundeinfra, 0 pessoa_juridica, i.*
    FROM acertos a
    JOIN korva_pec.item_especie_nota i ON i.id_nota_entrada = a.id_nota_entrada
   WHERE coalesce(a.acerto_pessoa_juridica, 0) = 0
  UNION ALL
  SELECT a.id_acerto, a.aliquota_fundepec, a.aliquota_fundeinfra, 1, i.*
    FROM acertos a
    JOIN korva_pec.acerto_nota_fiscal anf ON anf.id_acerto = a.id_acerto
    JOIN korva_pec.item_especie_nota i ON i.id_nota_entrada = anf.id_nota_entrada
   WHERE coalesce(a.acerto_pessoa_juridica, 0) = 1),
fundos_itens AS (
  SELECT i.pessoa_juridica,
         round(sum(coalesce(i.valor_unit_pauta_fundepec, 0) * i.quantidade
                   * coalesce(i.aliquota_fundepec, 0) / 100), 2) fundepec_item,
         round(sum(coalesce(pg.valor, 0) * i.quantidade * o.aliquota_fundepec / 100), 2)
           fundepec_pauta,
         round(sum(coalesce(i.valor_unit_pauta_fundeinfra, 0) * i.quantidade
                   * coalesce(i.aliquota_fundeinfra, 0) / 100), 2) fundeinfra_item,
         round(sum(coalesce(pg.valor, 0) * i.quantidade * o.aliquota_fundeinfra / 100), 2)
           fundeinfra_pauta
    FROM itens_notas i
    CROSS JOIN ordem o
    LEFT JOIN korva_pec.pauta_compra_gado pg
           ON pg.uf = o.uf_propriedade AND pg.id_especie_gado = i.id_especie_gado
   GROUP BY i.pessoa_juridica),
fundos AS (
  SELECT greatest(coalesce((SELECT round(sum(pg.valor * p.quantidade * o.aliquota_fundepec / 100), 2)
                              FROM precos p CROSS JOIN ordem o
                              JOIN korva_pec.pauta_compra_gado pg
                                ON pg.uf = o.uf_propriedade AND pg.id_especie_gado = p.especie_pauta
                             WHERE NOT EXISTS (SELECT 1 FROM acertos)), 0), 0)
         + coalesce((SELECT sum(greatest(CASE WHEN f.fundepec_item <> 0 THEN f.fundepec_item
                                              ELSE f.fundepec_pauta END, 0))
                       FROM fundos_itens f), 0) fundepec,
         greatest(coalesce((SELECT round(sum(pg.valor * p.quantidade * o.aliquota_fundeinfra / 100), 2)
                              FROM precos p CROSS JOIN ordem o
                              JOIN korva_pec.pauta_compra_gado pg
                                ON pg.uf = o.uf_propriedade AND pg.id_especie_gado = p.especie_pauta
                             WHERE NOT EXISTS (SELECT 1 FROM acertos)), 0), 0)
         + coalesce((SELECT sum(greatest(CASE WHEN f.fundeinfra_item <> 0 THEN f.fundeinfra_item
                                              ELSE f.fundeinfra_pauta END, 0))
                       FROM fundos_itens f), 0) fundeinfra,
         coalesce((SELECT round(sum(p.quantidade * coalesce(a.valor_fundesa_cabeca, 0)), 2)
                     FROM acertos_lotes a
                     JOIN korva_pec.acerto_lote al ON al.id_acerto = a.id_acerto
                     JOIN lotes l ON l.id_lote_abate = al.id_lote_abate
                     JOIN precos p ON p.id_lote_abate = l.id_lote_abate), 0) fundesa),
)"
// Invoices of the selected lots' settlements (the entry invoice, and attached invoices that
// are not counter-notes) with their income tax and CSLL, the expenses, the advance, the
// current-account entries and the receipts' permit fees.
R"(
notas AS (
  SELECT a.id_nota_entrada FROM acertos_lotes a WHERE a.id_nota_entrada IS NOT NULL
  UNION
  SELECT anf.id_nota_entrada
    FROM korva_pec.acerto_nota_fiscal anf JOIN acertos_lotes a ON a.id_acerto = anf.id_acerto
   WHERE anf.tipo_nota <> 'C'),
valores AS (
  SELECT coalesce((SELECT sum(te.imposto_creditado) FROM korva_mat.tributacao_entrada te
                    WHERE te.id_nota_entrada IN (SELECT id_nota_entrada FROM notas)
                      AND te.codigo_tipo_tributacao = 1 AND te.codigo_tipo_imposto = 5), 0) irrf,
         coalesce((SELECT sum(te.imposto_creditado) FROM korva_mat.tributacao_entrada te
                    WHERE te.id_nota_entrada IN (SELECT id_nota_entrada FROM notas)
                      AND te.codigo_tipo_tributacao = 1 AND te.codigo_tipo_imposto = 11), 0) csll,
         coalesce((SELECT max(ne.desconto_tfsa) FROM korva_mat.nota_entrada ne
                    WHERE ne.id_nota_entrada IN (SELECT id_nota_entrada FROM acertos_lotes)), 0) tfsa,
         coalesce((SELECT sum(a.valor_despesas) FROM acertos_lotes a), 0) despesas,
         CASE WHEN CAST(:INFORMA_ADTO AS integer) = 1
              THEN coalesce(CAST(:ADIANTAMENTO AS numeric), 0)
              ELSE coalesce((SELECT sum(a.valor_adiantamento) FROM acertos a), 0) END adiantamento,
         o.imprime_frete * coalesce((SELECT sum(CASE WHEN c.debito_credito = 'C' THEN c.valor
                                                     ELSE -c.valor END)
                                       FROM korva_fin.conta_corrente_lancamento c
                                      WHERE c.id_acerto IN (SELECT id_acerto FROM acertos)
                                        AND c.id_nota_saida IS NULL
                                        AND c.tipo_lancamento = 'CG' AND c.tipo_entidade = 10), 0)
           comissao,
         o.imprime_frete * coalesce((SELECT sum(CASE WHEN c.debito_credito = 'C' THEN c.valor
                                                     ELSE -c.valor END)
                                       FROM korva_fin.conta_corrente_lancamento c
                                      WHERE c.id_acerto IN (SELECT id_acerto FROM acertos)
                                        AND c.id_nota_saida IS NULL
                                        AND c.tipo_lancamento = 'FG' AND c.tipo_entidade = 7), 0)
           frete,
         o.imprime_frete * coalesce((SELECT sum(r.valor_gta) FROM korva_pec.recebimento_gado r
                                      WHERE r.id_ordem_compra_gado = o.id_ordem_compra_gado), 0) gta
    FROM ordem o),
)"
// The header: the lots, the earliest start, the owner (the first lot's rancher when it has
// one), the city and state of the first receipt's property (the order's without receipts), the
// currency and the company's and owner's addresses.
R"(
cabecalho AS (
  SELECT (SELECT string_agg(CAST(l.numero_lote AS text), ', ' ORDER BY l.numero_lote, l.id_lote_abate)
            FROM lotes l) NUMERO_LOTE,
         (SELECT to_char(min(l.data_inicio), 'DD/MM/YYYY HH24:MI:SS') FROM lotes l) DATA_INICIO,
         (SELECT min(l.id_lote_abate) FROM lotes l) ID_LOTE_ABATE_CABECALHO,
         (SELECT string_agg(l.observacoes_acerto, ' ' ORDER BY l.id_lote_abate) FROM lotes l)
           OBSERVACAO,
         o.id_ordem_compra_gado ID_ORDEM_COMPRA_GADO, o.id_entidade_proprietario ID_PECUARISTA,
         ac.nome ASSESSOR,
         coalesce(pkg_lote_abate.nome_pecuarista_lote((SELECT min(l.id_lote_abate) FROM lotes l)),
                  pe.nome) PECUARISTA,
         pr.descricao PROPRIEDADE_RURAL,
         coalesce(rc.nome, cid.nome) CIDADE, coalesce(rc.uf, cid.uf) UF,
         coalesce(re.nome, es.nome, rc.uf, cid.uf) NOMEUF,
         ind.descricao DESCRICAO_MOEDA,
         trim(em.e_mail_comprador) E_MAIL_COMPRADOR, em.nome_fantasia NOME_FANTASIA_EMPRESA,
         em.cidade CIDADE_EMPRESA, em.uf UF_EMPRESA,
         regexp_replace(concat_ws(';', NULLIF(trim(pe.e_mail), ''),
                        (SELECT string_agg(trim(ee.email), ';' ORDER BY ee.id_entidade_email)
                           FROM korva_ven.entidade_email ee
                          WHERE ee.id_entidade = pe.id_entidade AND ee.tipo = 'PE')),
                        '[,; ]+', ';', 'g') E_MAIL_PECUARISTA
    FROM ordem o
    LEFT JOIN korva_fis.empresa em ON em.codigo_empresa = o.codigo_empresa
    LEFT JOIN korva_ven.entidade pe ON pe.id_entidade = o.id_entidade_proprietario
    LEFT JOIN korva_ven.entidade ac ON ac.id_entidade = o.id_entidade_acessor
    LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
    LEFT JOIN korva_fin.cep ce ON ce.cep = pr.cep
    LEFT JOIN korva_fin.cidade cid ON cid.codigo_cidade = ce.codigo_cidade
    LEFT JOIN korva_mat.estado es ON es.uf = cid.uf
    LEFT JOIN LATERAL (
         SELECT c2.nome, c2.uf
           FROM korva_pec.recebimento_gado r
           JOIN korva_pec.propriedade_rural p2 ON p2.id_propriedade_rural = r.id_propriedade_rural
           JOIN korva_fin.cep ce2 ON ce2.cep = p2.cep
           JOIN korva_fin.cidade c2 ON c2.codigo_cidade = ce2.codigo_cidade
          WHERE r.id_ordem_compra_gado = o.id_ordem_compra_gado
          ORDER BY r.id_recebimento_gado LIMIT 1) rc ON true
    LEFT JOIN korva_mat.estado re ON re.uf = rc.uf
    LEFT JOIN korva_fin.indice ind ON ind.codigo_indice = o.codigo_indice)
)";

} // namespace

// Query of layout A. Lines alike in lot, species, classification, finish, quality, age, discount
// and price are summed into one row. A funrural is worked out per row from :aliquota_funrural, but
// resultado uses it only when the selected lots' settlements give 0. Settlement amounts win
// because they match what was booked: BaseCte rounds per lot and gives the lowest lot id the
// difference, so 100.00 over lots 11 and 12 computed as 33.33 and 66.66 becomes 33.34 and 66.66.
// That lot is picked from the whole settlement, even when it is not selected.
QStringList SqlRelatorioA()
{
    // BaseCte ends without a comma, so the added part must start with one. The cross-joined
    // totals, values, funds and header are meant to be one row each: a second row in one of them
    // would repeat every line. resultado merges three of them with stars, so their column names
    // must stay distinct. The net total takes off funrural only when imprime_inss is 1, while
    // VALOR_FUNRURAL is returned either way and includes the tfsa. With unit '@', 300 kg at 200
    // gives 300 * 200 / 15 = 4000, and the average price goes back as 4000 / 300 * 15 = 200.
    return linhas(BaseCte) + linhas(R"(
, grupos AS (
  SELECT li.id_lote_abate, li.id_especie_gado, li.id_classificacao_pesagem,
         li.id_tipificacao_gado, li.id_qualidade_carcaca, li.id_idade, li.desconto,
         li.valor_unitario, sum(li.quantidade) quantidade, sum(li.peso) peso,
         sum(li.peso_liquido) peso_liquido, sum(li.total_linha) total
    FROM linhas li
   GROUP BY li.id_lote_abate, li.id_especie_gado, li.id_classificacao_pesagem,
            li.id_tipificacao_gado, li.id_qualidade_carcaca, li.id_idade, li.desconto,
            li.valor_unitario),
descontos AS (
  SELECT g.*, coalesce(fl.funrural, 0) funrural_lote,
         CASE WHEN o.funrural_livre = 1 THEN 0
              ELSE round(g.total * coalesce(CAST(:aliquota_funrural AS numeric), 0) / 100, 2)
         END desconto_funrural,
         CASE WHEN o.imprime_inss = 1
              THEN CASE WHEN coalesce(fl.funrural, 0) <> 0 THEN fl.funrural
                        WHEN o.funrural_livre = 1 THEN 0
                        ELSE round(g.total * coalesce(CAST(:aliquota_funrural AS numeric), 0) / 100, 2)
                   END
              ELSE 0 END base_bonus,
         CASE WHEN o.programa_bonus = 1 AND o.participa_bonus = 1 THEN 1 ELSE 0 END com_bonus,
         o.habilitado_ue, b.bonus_fidelidade, b.bonus_ue,
         coalesce(b.bonus_peso, 0) + coalesce(b.bonus_acabamento, 0) + coalesce(b.bonus_idade, 0)
           bonus_qualidade
    FROM grupos g
    CROSS JOIN ordem o
    LEFT JOIN funrural_lote fl ON fl.id_lote_abate = g.id_lote_abate
    LEFT JOIN LATERAL (
         SELECT bp.* FROM korva_pec.bonus_pecuarista_lote bl
           JOIN korva_pec.bonus_pecuarista bp ON bp.id_bonus_pecuarista = bl.id_bonus_pecuarista
          WHERE bl.id_lote_abate = g.id_lote_abate
          ORDER BY bp.id_bonus_pecuarista LIMIT 1) b ON true),
totais AS (
  SELECT sum(round(d.total, 4)) total_geral, sum(d.quantidade) quantidade_total,
         sum(d.peso_liquido) peso_liquido_total, sum(d.desconto_funrural) descontos_funrural,
         coalesce((SELECT sum(fl.funrural) FROM funrural_lote fl
                    WHERE fl.id_lote_abate IN (SELECT id_lote_abate FROM lotes)), 0) funrural_lotes,
         coalesce(sum(round((d.total - d.base_bonus) * coalesce(d.bonus_fidelidade, 0) / 100, 2))
                    FILTER (WHERE d.com_bonus = 1), 0) bonus_fidelidade,
         coalesce(sum(round((d.total - d.base_bonus) * coalesce(d.bonus_ue, 0) / 100, 2))
                    FILTER (WHERE d.com_bonus = 1 AND d.habilitado_ue = 1), 0) bonus_ue,
         coalesce(sum(round((d.total - d.base_bonus) * d.bonus_qualidade / 100, 2))
                    FILTER (WHERE d.com_bonus = 1), 0) bonus_qualidade,
         coalesce(max(d.bonus_fidelidade) FILTER (WHERE d.com_bonus = 1), 0) perc_bonus_fidelidade,
         coalesce(max(d.bonus_ue) FILTER (WHERE d.com_bonus = 1 AND d.habilitado_ue = 1), 0)
           perc_bonus_ue,
         coalesce(max(d.bonus_qualidade) FILTER (WHERE d.com_bonus = 1), 0) perc_bonus_qualidade
    FROM descontos d),
resultado AS (
  SELECT t.*, v.*, f.*,
         CASE WHEN t.funrural_lotes = 0 THEN t.descontos_funrural ELSE t.funrural_lotes END
           funrural,
         round(t.total_geral / nullif(t.peso_liquido_total, 0)
               * CASE WHEN o.unidade = '@' THEN 15 ELSE 1 END, 4) valor_unitario_medio,
         o.imprime_inss, o.unidade
    FROM totais t CROSS JOIN valores v CROSS JOIN fundos f CROSS JOIN ordem o)
SELECT /*PRG# 7346*/ eg.descricao "ESPECIE PESAGEM", cl.descricao CLASSIFICACAO,
       t.descricao TIPIFICACAO_NORMAL, t.sigla SIGLA, q.descricao DESCRICAO, d.id_idade ID_IDADE,
       d.id_lote_abate ID_LOTE_ABATE, d.quantidade QUANTIDADE, d.desconto "DESCONTO EFETUADO",
       d.peso PESO, d.peso_liquido PESO_LIQUIDO, d.valor_unitario VALOR_UNITARIO,
       round(d.total, 4) TOTAL, d.desconto_funrural VALOR_DESCONTO_FUNRURAL,
       d.funrural_lote FUNRURAL, r.unidade UNIDADE,
       r.total_geral TOTAL_GERAL, r.quantidade_total QUANTIDADE_TOTAL,
       r.valor_unitario_medio VALOR_UNITARIO_MEDIO,
       r.funrural + r.tfsa VALOR_FUNRURAL, r.tfsa DESCONTO_TFSA,
       r.bonus_fidelidade BONUS_FIDELIDADE, r.bonus_ue BONUS_UE,
       r.bonus_qualidade BONUS_QUALIDADE, r.perc_bonus_fidelidade PERC_BONUS_FIDELIDADE,
       r.perc_bonus_ue PERC_BONUS_UE, r.perc_bonus_qualidade PERC_BONUS_QUALIDADE,
       r.despesas DESPESAS, r.adiantamento VALOR_ADIANTAMENTO, r.irrf VALOR_IRRF,
       r.csll VALOR_CSLL, r.comissao VALOR_COMISSAO, r.frete VALOR_FRETE, r.gta VALOR_GTA,
       r.fundepec VALOR_FUNDEPEC, r.fundeinfra VALOR_FUNDEINFRA, r.fundesa VALOR_FUNDESA,
       (SELECT to_char(min(l.data), 'DD/MM/YYYY') FROM lotes l) DATA_ABATE,
       round(r.total_geral - r.despesas - r.adiantamento
             - CASE WHEN r.imprime_inss = 1 THEN r.funrural ELSE 0 END
             - r.irrf - r.csll + r.bonus_fidelidade + r.bonus_ue + r.bonus_qualidade
             + r.comissao + r.frete + r.gta - r.tfsa, 2)
         - r.fundepec - r.fundesa - r.fundeinfra VALOR_TOTAL_GERAL,
       c.*
  FROM descontos d
  CROSS JOIN resultado r
  CROSS JOIN cabecalho c
  LEFT JOIN korva_pec.especie_gado eg ON eg.id_especie_gado = d.id_especie_gado
  LEFT JOIN korva_pec.classificacao_pesagem cl
         ON cl.id_classificacao_pesagem = d.id_classificacao_pesagem
  LEFT JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = d.id_tipificacao_gado
  LEFT JOIN korva_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = d.id_qualidade_carcaca
 ORDER BY t.sigla, t.descricao, eg.descricao DESC, d.id_lote_abate, cl.peso_inicial DESC,
          q.descricao, d.id_idade, d.valor_unitario
)");
}

// Query of layout B, one row per price line, valued per arroba of 15 kg. The sort starts with
// sequencia_grupo so that a group's rows stay together; a single receipt sets it to 0, the value
// the summaries read as all lots. Lot 12 of sequence 3 prints as "12 / 3", or as "12" on a single
// receipt. totais_b spans the whole selection, so its columns repeat on each row, and
// FUNRURAL_LOTE repeats on each line of a lot: neither may be summed by row. TOTAL_ARROBA holds
// the average per head: 3000 kg over 10 head gives 20.00.
QStringList SqlRelatorioB()
{
    // Layout B takes the rural tax of each lot as its settlements give it, without spreading
    // the rounding difference; each line carries its own lot's slaughter date, which its group
    // header prints.
    return linhas(BaseCte) + linhas(R"(
, linhas_b AS (
  SELECT li.*, l.numero_lote, l.sequencia, l.observacoes_acerto, l.data data_lote,
         CASE WHEN CAST(:IMPRIME_RECIBO_UNICO AS integer) = 1 THEN 0
              ELSE coalesce(l.sequencia, 0) END sequencia_grupo
    FROM linhas li JOIN lotes l ON l.id_lote_abate = li.id_lote_abate),
totais_b AS (
  SELECT sum(round(lb.peso_liquido / 15 * lb.valor_unitario, 4)) valor_total,
         sum(lb.peso_liquido) peso_liquido, sum(lb.quantidade) quantidade,
         coalesce((SELECT sum(fl.funrural_sem_ajuste) FROM funrural_lote fl
                    WHERE fl.id_lote_abate IN (SELECT id_lote_abate FROM lotes)), 0) funrural
    FROM linhas_b lb)
SELECT /*PRG# 7346*/ lb.sequencia_grupo SEQUENCIA,
       CASE WHEN CAST(:IMPRIME_RECIBO_UNICO AS integer) = 1 THEN CAST(lb.numero_lote AS text)
            ELSE CAST(lb.numero_lote AS text) || ' / ' || coalesce(CAST(lb.sequencia AS text), '')
       END LOTE,
       lb.id_lote_abate ID_LOTE_ABATE, to_char(lb.data_lote, 'DD/MM/YYYY') DATA_ABATE,
       eg.descricao ESPECIE, cl.descricao CLASSIFICACAO, t.descricao TIPIFICACAO,
       q.descricao QUALIDADE, i.descricao ID_IDADE, lb.quantidade QUANTIDADE,
       lb.peso_liquido PESO_LIQUIDO, round(lb.peso_liquido / 15, 2) ARROBA,
       round(lb.peso_liquido / 15 / nullif(lb.quantidade, 0), 2) ARROBA_MEDIA,
       lb.valor_unitario VALOR_UNITARIO, round(lb.peso_liquido / 15 * lb.valor_unitario, 4) VALOR_TOTAL,
       coalesce(fl.funrural_sem_ajuste, 0) FUNRURAL_LOTE, tb.funrural FUNRURAL,
       v.adiantamento ADIANTAMENTO,
       (SELECT to_char(max(fp.data), 'DD/MM/YYYY') FROM korva_pec.forma_pagamento_ordem_compra fp
         WHERE fp.id_ordem_compra_gado = c.ID_ORDEM_COMPRA_GADO) VENCIMENTO,
       lb.observacoes_acerto OBSERVACAO_LOTE,
       to_char(LOCALTIMESTAMP(0), 'HH24:MI:SS') HORA, upper(session_user) "USER",
       f.fundesa VALOR_FUNDESA, f.fundeinfra VALOR_FUNDEINFRA, f.fundepec VALOR_FUNDEPEC_PAUTA,
       CASE WHEN f.fundesa > 0 THEN f.fundesa ELSE f.fundepec END VALOR_FUNDEPEC,
       tb.valor_total - tb.funrural - f.fundepec - f.fundesa - v.adiantamento - f.fundeinfra
         VALOR_LIQUIDO,
       round(tb.peso_liquido / nullif(tb.quantidade, 0) / 15, 2) TOTAL_ARROBA,
       round(tb.valor_total / nullif(tb.peso_liquido / 15, 0), 4) MEDIA_VALOR_UNITARIO,
       c.*
  FROM linhas_b lb
  CROSS JOIN totais_b tb
  CROSS JOIN valores v
  CROSS JOIN fundos f
  CROSS JOIN cabecalho c
  LEFT JOIN funrural_lote fl ON fl.id_lote_abate = lb.id_lote_abate
  LEFT JOIN korva_pec.especie_gado eg ON eg.id_especie_gado = lb.id_especie_gado
  LEFT JOIN korva_pec.classificacao_pesagem cl
         ON cl.id_classificacao_pesagem = lb.id_classificacao_pesagem
  LEFT JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = lb.id_tipificacao_gado
  LEFT JOIN korva_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = lb.id_qualidade_carcaca
  LEFT JOIN korva_pec.idade i ON i.id_idade = lb.id_idade
 ORDER BY lb.sequencia_grupo, lb.numero_lote, eg.descricao, cl.peso_inicial DESC, q.descricao,
          lb.id_lote_abate_preco
)");
}

// Reads the company settings that decide how the statement is captioned and which layout is used,
// reaching them through the order's company. The columns come back as stored, without the coalesce
// to 0 that BaseCte applies to the ones it shares, so a caller has to cope with null flags.
QStringList SqlParametros()
{
    // PARAMETROS is an inner join, so an order whose company has no row there returns nothing. The
    // purchase parameters are a left join, and a company without them still gets its row, with
    // PROGRAMA_BONUS null.
    return linhas(R"(
SELECT /*PRG# 7346*/ P.CODIGO_EMPRESA, P.DESCRICAO_FUNRURAL, P.IMPRIME_INSS,
       P.IMPR_FRETE_COMISS_DESPESA_GTA, P.DESCRICAO_CAMPO_FUNDEPEC, P.DESCRICAO_CAMPO_FUNDEINFRA,
       P.LAYOUT_ACERTO, P.DIGITA_FUNRURAL_ORDEM_COMPRA, PC.PROGRAMA_BONUS
  FROM KORVA_PEC.ORDEM_COMPRA_GADO O
  JOIN KORVA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA
  LEFT JOIN KORVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO PC ON PC.CODIGO_EMPRESA = O.CODIGO_EMPRESA
 WHERE O.ID_ORDEM_COMPRA_GADO = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)
)");
}

// Reads the purchase setting for the favoured bank account. It is keyed by company and not by
// order, so the company code must be known first; SqlParametros returns it as CODIGO_EMPRESA.
QStringList SqlParametroCompra()
{
    // The coalesce covers a null column but not a missing row: a company without purchase
    // parameters gives an empty result, not a 0.
    return linhas(R"(
SELECT /*PRG# 7346*/ P.CODIGO_EMPRESA, coalesce(P.CONTA_BANCARIA_FAVORECIDO, 0) CONTA_BANCARIA_FAVORECIDO
  FROM KORVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO P
 WHERE P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)
)");
}

// Sums the advances of the order's settlements that are not cancelled, by the same rule as the
// adiantamento of BaseCte. The main queries use that stored sum unless :INFORMA_ADTO is 1, in
// which case :ADIANTAMENTO replaces it and a null counts as 0. With stored advances of 500 and
// 300, this query gives 800, and a bound 600 would make the statement deduct 600.
QStringList SqlAdiantamento()
{
    // An aggregate without GROUP BY returns one row even when nothing matches, and the coalesce
    // makes that row 0, so an order without settlements needs no special case. The lot selection
    // plays no part: the advance belongs to the whole order.
    return linhas(R"(
SELECT /*PRG# 7346*/ coalesce(SUM(A.VALOR_ADIANTAMENTO), 0) VALOR_ADIANTAMENTO
  FROM KORVA_PEC.ACERTO A
 WHERE A.ID_ORDEM_COMPRA_GADO = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)
   AND coalesce(A.CANCELADO, 0) = 0
)");
}

// Collects the due dates of the selected lots into one text. The database function
// vencimento_acerto gives the text of each lot, and DISTINCT keeps lots that share the same terms
// from repeating them: lots giving A, A and B produce "A, B".
QStringList SqlAcertoFormaPagamento()
{
    // Null texts are skipped by string_agg, and without a usable one the single row holds null
    // instead of an empty string. The cut at 1000 characters can fall in the middle of an entry.
    // The lot filter repeats the condition of the lotes CTE, so a change to how lots are selected
    // has to be made in both places, and in LotesSequencia too.
    return linhas(R"(
SELECT /*PRG# 7346*/ substr(string_agg(DISTINCT v.vencimento, ', '), 1, 1000) VENCIMENTO
  FROM (SELECT pkg_lote_abate.vencimento_acerto(L.ID_LOTE_ABATE) vencimento
          FROM KORVA_PEC.LOTE_ABATE L
         WHERE L.ID_ORDEM_COMPRA_GADO = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)
           AND (CAST(:FILTRA_LOTE_ABATE AS integer) = 0 OR L.ID_LOTE_ABATE IN
                (SELECT C.NUMERO FROM KORVA.CLAUSULA_IN C WHERE C.CHAVE = 1))) v
)");
}

// Lists the foetus weighings of one lot, so it has to be run again with a new :ID_LOTE_ABATE for
// each further lot. The stored PESO excludes the tare, and the gross weight is rebuilt by adding
// it: 42.5 with a tare of 1.5 gives 44.0.
QStringList SqlPesagemFeto()
{
    // Weighings with a DATA_ESTORNO have been reversed and must stay out, or they would count in
    // whatever is totalled from these rows. PESO_BRUTO is null when either part is null. The id
    // breaks ties, which keeps the order stable when a slaughter sequence was weighed more than
    // once.
    return linhas(R"(
SELECT /*PRG# 7346*/ F.SEQUENCIA_ABATE, F.PESO, F.TARA, F.PESO + F.TARA PESO_BRUTO
  FROM KORVA_PEC.PESAGEM_FETO F
 WHERE F.ID_LOTE_ABATE = CAST(:ID_LOTE_ABATE AS numeric)
   AND F.DATA_ESTORNO IS NULL
 ORDER BY F.SEQUENCIA_ABATE, F.ID_PESAGEM_FETO
)");
}

namespace {

// The price lines of the order's selected lots of one sequence (0: all), for the summaries of
// layout B.
const char *const LotesSequencia = R"(
  FROM KORVA_PEC.LOTE_ABATE L
  JOIN KORVA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
 WHERE L.ID_ORDEM_COMPRA_GADO = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)
   AND (CAST(:SEQUENCIA AS numeric) = 0 OR L.SEQUENCIA = CAST(:SEQUENCIA AS numeric))
   AND (CAST(:FILTRA_LOTE_ABATE AS integer) = 0 OR L.ID_LOTE_ABATE IN
        (SELECT C.NUMERO FROM KORVA.CLAUSULA_IN C WHERE C.CHAVE = 1))
)";

} // namespace

// Summarises the price lines per carcass finish for layout B. The inner query adds up heads and
// weight per description, and the outer one derives the shares and averages from those sums, so an
// average is weighted by heads and is not an average of line averages. Lines without a quality
// form a row of their own with a null name. With 30 of 120 heads a finish shows 25 percent;
// whole-number rounding means the column need not add up to 100, as three equal finishes show 33
// each.
QStringList SqlResumoQualidadeB()
{
    // The statement is put together from three pieces around LotesSequencia. The first piece
    // leaves the parenthesis of the IN subquery open, because the bracket seen before the quote
    // closes the C++ raw string and is not SQL; the last piece closes it after the weight-type
    // test. That test must stay inside the subquery, where the order O is visible, and it looks
    // outward to the line LP: with peso_morto 0 the 'V' lines are kept, otherwise the 'M' lines.
    return linhas(R"(
SELECT /*PRG# 7346*/ g.QUALIDADE, g.QUANTIDADE, g.PESO_LIQUIDO,
       round(g.QUANTIDADE / nullif(sum(g.QUANTIDADE) OVER (), 0) * 100, 0) PERCENTUAL,
       round(g.PESO_LIQUIDO / nullif(g.QUANTIDADE, 0), 2) MEDIA_KG,
       round(g.PESO_LIQUIDO / 15 / nullif(g.QUANTIDADE, 0), 2) MEDIA_ARROBA
  FROM (SELECT Q.DESCRICAO QUALIDADE, sum(LP.QUANTIDADE) QUANTIDADE,
               sum(LP.PESO_LIQUIDO) PESO_LIQUIDO
          FROM KORVA_PEC.LOTE_ABATE_PRECO LP
          LEFT JOIN KORVA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = LP.ID_TIPIFICACAO_GADO
          LEFT JOIN KORVA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = LP.ID_QUALIDADE_CARCACA
         WHERE LP.QUANTIDADE > 0 AND coalesce(T.GRAXARIA, 0) <> 1
           AND LP.ID_LOTE_ABATE IN (SELECT L.ID_LOTE_ABATE)") + linhas(LotesSequencia) + linhas(R"(
           AND LP.TIPO_PESO = CASE WHEN coalesce(O.PESO_MORTO, 0) = 0 THEN 'V' ELSE 'M' END)
         GROUP BY Q.DESCRICAO) g
 ORDER BY g.QUALIDADE
)");
}

// Summarises the same choice of lots per animal age, but from the weighed carcasses and not from
// the price lines: heads are counted as rows and the weight is PESO1 plus PESO2, with a missing
// one taken as 0. The inner joins leave out carcasses without a slaughter record or an age, so the
// heads here can differ from those of SqlResumoQualidadeB. A weight of 2400 over 10 carcasses
// gives 240.00 kg and 16.00 arrobas per head.
QStringList SqlResumoIdadeB()
{
    // The open parenthesis works as in SqlResumoQualidadeB, with the last piece doing no more than
    // closing it before the grouping. MES_INICIAL is the same for all rows of an age, so min()
    // merely carries it through the grouping; it is needed for sorting the ages from youngest to
    // oldest, which their descriptions as text would not do. Ages without a starting month go
    // last.
    return linhas(R"(
SELECT /*PRG# 7346*/ g.IDADE, g.QUANTIDADE, g.PESO_LIQUIDO,
       round(g.PESO_LIQUIDO / nullif(g.QUANTIDADE, 0), 2) MEDIA_KG,
       round(g.PESO_LIQUIDO / 15 / nullif(g.QUANTIDADE, 0), 2) MEDIA_ARROBA
  FROM (SELECT I.DESCRICAO IDADE, min(I.MES_INICIAL) MES_INICIAL, count(*) QUANTIDADE,
               sum(coalesce(CP.PESO1, 0) + coalesce(CP.PESO2, 0)) PESO_LIQUIDO
          FROM KORVA_PEC.CARCACA_PESAGEM CP
          JOIN KORVA_PEC.REGISTRO_ABATE R ON R.ID_CARCACA_PESAGEM = CP.ID_CARCACA_PESAGEM
          JOIN KORVA_PEC.IDADE I ON I.ID_IDADE = R.ID_IDADE
         WHERE CP.ID_LOTE_ABATE IN (SELECT L.ID_LOTE_ABATE)") + linhas(LotesSequencia) + linhas(R"(
           )
         GROUP BY I.ID_IDADE, I.DESCRICAO) g
 ORDER BY g.MES_INICIAL NULLS LAST, g.IDADE
)");
}

// Lists the bank accounts registered for one entity, with bank, branch and account already joined
// for printing beside the raw columns. The favoured name is the account's own when it has one and
// the entity's otherwise. An account type of 2 is shown as savings, and other values, null
// included, as a current account.
QStringList SqlContasBancariasEntidade()
{
    // concat_ws skips nulls but not empty strings, so NULLIF turns an empty check digit into null
    // first: branch 1234 with digit 5 prints "1234-5", and with an empty digit "1234" instead of
    // "1234-". The bank is a left join, so an account whose bank code is not registered is still
    // listed, with the code alone in BANCO.
    return linhas(R"(
SELECT /*PRG# 7346*/ CC.ID_CONTA_CORRENTE_ENTIDADE, CC.CODIGO_BANCO, B.NOME NOME_BANCO,
       concat_ws(' - ', CAST(CC.CODIGO_BANCO AS text), B.NOME) BANCO,
       concat_ws('-', CC.AGENCIA, NULLIF(CC.DIGITO_AGENCIA, '')) AGENCIA_DIGITO,
       concat_ws('-', CC.CONTA, NULLIF(CC.DIGITO_CONTA, '')) CONTA_DIGITO,
       CC.AGENCIA, CC.DIGITO_AGENCIA, CC.CONTA, CC.DIGITO_CONTA,
       CASE WHEN CC.TIPO_CONTA = 2 THEN 'Poupança' ELSE 'Corrente' END TIPO_CONTA,
       coalesce(CC.NOME, E.NOME) FAVORECIDO, CC.CNPJ_CPF_FAVORECIDO
  FROM KORVA_FIN.CONTA_CORRENTE_ENTIDADE CC
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = CC.ID_ENTIDADE
  LEFT JOIN KORVA_FIN.BANCO B ON B.CODIGO_BANCO = CC.CODIGO_BANCO
 WHERE CC.ID_ENTIDADE = CAST(:ID_ENTIDADE AS numeric)
 ORDER BY CC.ID_CONTA_CORRENTE_ENTIDADE
)");
}

// Lists the accounts linked to the order itself, in the order of their links, where
// SqlContasBancariasEntidade lists what an entity has registered. An order without links gives no
// rows.
QStringList SqlAcertoContasBancarias()
{
    // The columns are not the same as in SqlContasBancariasEntidade: FAVORECIDO is the entity's
    // name here, without a look at the account's own, and there are no AGENCIA_DIGITO or
    // CONTA_DIGITO. A report bound to those fields cannot simply switch from one query to the
    // other.
    return linhas(R"(
SELECT /*PRG# 7346*/ ACB.ID_ACERTO_CONTA_BANCARIA, CC.CODIGO_BANCO, B.NOME NOME_BANCO,
       concat_ws(' - ', CAST(CC.CODIGO_BANCO AS text), B.NOME) BANCO,
       CC.AGENCIA, CC.DIGITO_AGENCIA, CC.CONTA, CC.DIGITO_CONTA,
       CASE WHEN CC.TIPO_CONTA = 2 THEN 'Poupança' ELSE 'Corrente' END TIPO_CONTA,
       E.NOME FAVORECIDO, CC.CNPJ_CPF_FAVORECIDO
  FROM KORVA_PEC.ACERTO_CONTA_BANCARIA ACB
  JOIN KORVA_FIN.CONTA_CORRENTE_ENTIDADE CC
    ON CC.ID_CONTA_CORRENTE_ENTIDADE = ACB.ID_CONTA_CORRENTE_ENTIDADE
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = CC.ID_ENTIDADE
  LEFT JOIN KORVA_FIN.BANCO B ON B.CODIGO_BANCO = CC.CODIGO_BANCO
 WHERE ACB.ID_ORDEM_COMPRA_GADO = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)
 ORDER BY ACB.ID_ACERTO_CONTA_BANCARIA
)");
}

// Returns the lot ids of the current selection straight from the table the other queries filter
// by. It takes no parameters and does not check that the lots belong to the order.
QStringList SqlLotes()
{
    // The rows mean something only after the selection has been stored under chave 1; when
    // :FILTRA_LOTE_ABATE is 0 the other queries take all lots of the order and this list does not
    // describe them. An id stored twice comes back twice here, although it makes no difference to
    // the IN filters.
    return linhas(R"(
SELECT /*PRG# 7346*/ C.NUMERO ID_LOTE_ABATE
  FROM KORVA.CLAUSULA_IN C
 WHERE C.CHAVE = 1
 ORDER BY C.NUMERO
)");
}

} // namespace Acerto
