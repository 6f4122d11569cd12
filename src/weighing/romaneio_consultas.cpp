/*
 * Builds the SQL texts of the weighing slips; nothing here opens a query, so callers bind the
 * named parameters and read the columns by their aliases. The head and weight totals share the two
 * filter builders, and the totals by typification, by quality and of layout D also share one row
 * source, so a change there reaches several slips at once. The weighing report and the discounted
 * slips each have a row source used by both their list and their summary, which keeps the two
 * parts on the same carcasses.
 */
#include "romaneio_consultas.h"

namespace korva::romaneio {

namespace {

// The lot's carcasses of the species (0 = all) inside the range; alias c.
QString filtroCarcacas(const char *lote = "ID_LOTE_ABATE")
{
    // The range compares carcass weighing ids, both ends included, and not positions within the
    // lot. Species 0 opens the species test; a null species or a null bound makes the condition
    // null, so no carcass passes. Only the name of the lot parameter varies, and the caller has to
    // bind that same name. The text relies on the alias c and on spaces at both ends, so it can be
    // put straight after WHERE.
    return QStringLiteral(" c.id_lote_abate = CAST(:%1 AS numeric)"
                          " AND (CAST(:ID_ESPECIE_GADO AS numeric) = 0"
                          " OR c.id_especie_gado = CAST(:ID_ESPECIE_GADO AS numeric))"
                          " AND c.id_carcaca_pesagem BETWEEN CAST(:PRIMEIRA_CABECA AS numeric)"
                          " AND CAST(:ULTIMA_CABECA AS numeric) ")
        .arg(QLatin1String(lote));
}

// The lot's sanitary slaughters of the species (0 = all); alias s.
QString filtroSanitario(const char *lote = "ID_LOTE_ABATE")
{
    // Sanitary slaughters have no carcass weighing id to compare, so the head range does not limit
    // them: a slip of heads 1 to 10 and one of 11 to 20 would each count the same ones.
    return QStringLiteral(" s.id_lote_abate = CAST(:%1 AS numeric)"
                          " AND (CAST(:ID_ESPECIE_GADO AS numeric) = 0"
                          " OR s.id_especie_gado = CAST(:ID_ESPECIE_GADO AS numeric)) ")
        .arg(QLatin1String(lote));
}

// A missing half weighs 0 here; without the coalesce a carcass with one empty half would have a
// null sum and its other half would vanish from the totals. Valid only where carcaca_pesagem has
// the alias c.
const QString pesoCarcaca = QStringLiteral("(coalesce(c.peso1, 0) + coalesce(c.peso2, 0))");

// One row per counted head or half: its species, classification, typification, quality,
// heads (q) and weight (p).
QString parcelas(Contagem contagem)
{
    const QString filtro = filtroCarcacas();
    QString sql;
    // A carcass of 120 and 118 kg gives two rows here, 0.5 head with 120 and 0.5 with 118, so
    // halves of different typification land in different groups while the lot still adds up to 1
    // head and 238 kg. A half without weight still counts its 0.5. UNION ALL is needed because two
    // equal halves are two rows, which a plain UNION would merge into one.
    if (contagem == Contagem::MeiaCabeca) {
        sql = QStringLiteral(
                  "SELECT c.id_especie_gado esp, c.id_classificacao_pesagem cla,"
                  " c.id_tipificacao_gado tip, c.id_qualidade_carcaca qua, 0.5 q,"
                  " coalesce(c.peso1, 0) p FROM korva_pec.carcaca_pesagem c WHERE %1"
                  " UNION ALL "
                  "SELECT c.id_especie_gado, c.id_classificacao_pesagem,"
                  " coalesce(c.id_tipificacao_gado_b, c.id_tipificacao_gado),"
                  " coalesce(c.id_qualidade_carcaca_b, c.id_qualidade_carcaca), 0.5,"
                  " coalesce(c.peso2, 0) FROM korva_pec.carcaca_pesagem c WHERE %1")
                  .arg(filtro);
    } else {
        // Whole carcasses take the typification and quality of the main columns; the _b columns
        // are not read in this mode.
        sql = QStringLiteral("SELECT c.id_especie_gado esp, c.id_classificacao_pesagem cla,"
                             " c.id_tipificacao_gado tip, c.id_qualidade_carcaca qua, 1 q, %2 p"
                             " FROM korva_pec.carcaca_pesagem c WHERE %1")
                  .arg(filtro, pesoCarcaca);
    }
    // A sanitary slaughter counts one whole head in both modes, with its average weight and no
    // classification. The column names come from the first SELECT of the union, so these values
    // must keep the order esp, cla, tip, qua, q, p. The arg call fills only this appended literal,
    // as the text before it already has its filter.
    sql += QStringLiteral(" UNION ALL SELECT s.id_especie_gado, NULL, s.id_tipificacao_gado,"
                          " s.id_qualidade_carcaca, 1, coalesce(s.peso_medio, 0)"
                          " FROM korva_pec.abate_sanitario s WHERE %1")
               .arg(filtroSanitario());
    return sql;
}

} // namespace

// Gives one row for an existing lot: the joins after the order are outer, and each lateral
// subquery is limited to one row, so a lot without settlement, receipt or destination still gets a
// header. The newest settlement that is not cancelled wins, by highest id. Property and rancher
// fall back separately: a settlement with a property but no valid invoice gives its own property
// and the receipt's owner.
QString sqlCabecalho()
{
    // The species joins those bought in the order with those weighed in the lot, each named once,
    // cut at 200 characters. For the heads, nullif turns a pen sum of 0 into null so that coalesce
    // moves on to the counts: pens with 40 live and 1 dead give 41 whatever was weighed, while a
    // lot without pens, with 38 carcasses and 2 sanitary slaughters, gives 40.
    return QStringLiteral(
        "SELECT /*PRG# 3362*/ l.id_lote_abate \"Lote\", o.id_ordem_compra_gado \"Ordem Compra\","
        " l.observacoes, d.sigla || ' - ' || d.descricao descricao_destino,"
        " p.descricao \"Propriedade Rural\", ci.nome \"Cidade\", ci.uf \"UF\","
        " e.nome \"Pecuarista\", to_char(l.data_inicio, 'HH24:MI') hora_inicio,"
        " to_char(l.data_inicio, 'DD/MM/YYYY') data_inicio,"
        " substr((SELECT string_agg(DISTINCT g.descricao, ', ' ORDER BY g.descricao)"
        "  FROM korva_pec.especie_gado g"
        "  WHERE g.id_especie_gado IN (SELECT i.id_especie_gado"
        "   FROM korva_pec.item_ordem_compra_gado i"
        "   WHERE i.id_ordem_compra_gado = o.id_ordem_compra_gado"
        "   UNION SELECT c.id_especie_gado FROM korva_pec.carcaca_pesagem c"
        "   WHERE c.id_lote_abate = l.id_lote_abate)), 1, 200) \"Espécie\","
        // The heads received into the lot's pens; a lot weighed without pen receipts (generated
        // or received elsewhere) counts its weighed animals and sanitary slaughters.
        " coalesce(nullif((SELECT coalesce(sum(coalesce(lc.quantidade, 0)"
        "   + coalesce(lc.quantidade_morto, 0)), 0)"
        "  FROM korva_pec.lote_abate_curral lc"
        "  WHERE lc.id_lote_abate = l.id_lote_abate), 0),"
        "  (SELECT count(*) FROM korva_pec.carcaca_pesagem c"
        "   WHERE c.id_lote_abate = l.id_lote_abate)"
        "  + (SELECT count(*) FROM korva_pec.abate_sanitario s"
        "   WHERE s.id_lote_abate = l.id_lote_abate)) \"Cabeças\","
        " o.data_abate, l.numero_lote, l.sequencia"
        " FROM korva_pec.lote_abate l"
        " JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado"
        " LEFT JOIN korva_pec.destino_abate d ON d.id_destino_abate = o.id_destino_abate"
        // The rancher and the property are the settlement's (its entry invoice's supplier),
        // else the receiving's; cancelled invoices and invoice links do not count.
        " LEFT JOIN LATERAL (SELECT a.id_acerto, a.id_propriedade_rural"
        "  FROM korva_pec.acerto_lote al"
        "  JOIN korva_pec.acerto a ON a.id_acerto = al.id_acerto"
        "  WHERE al.id_lote_abate = l.id_lote_abate AND coalesce(a.cancelado, 0) = 0"
        "  ORDER BY a.id_acerto DESC LIMIT 1) ac ON true"
        " LEFT JOIN LATERAL (SELECT n.id_entidade_fornecedor"
        "  FROM korva_pec.acerto_nota_fiscal an"
        "  JOIN korva_mat.nota_entrada n ON n.id_nota_entrada = an.id_nota_entrada"
        "  WHERE an.id_acerto = ac.id_acerto AND coalesce(an.tipo_nota, ' ') <> 'C'"
        "   AND coalesce(n.situacao, ' ') <> 'C'"
        "  ORDER BY an.id_acerto_nota_fiscal LIMIT 1) nf ON true"
        " LEFT JOIN LATERAL (SELECT r.id_propriedade_rural, r.id_entidade_proprietario"
        "  FROM korva_pec.recebimento_gado r"
        "  WHERE r.id_ordem_compra_gado = o.id_ordem_compra_gado"
        "  ORDER BY r.pecuarista_principal DESC, r.id_recebimento_gado LIMIT 1) rc ON true"
        " LEFT JOIN korva_pec.propriedade_rural p"
        "  ON p.id_propriedade_rural = coalesce(ac.id_propriedade_rural, rc.id_propriedade_rural)"
        " LEFT JOIN korva_fin.cep cp ON cp.cep = p.cep"
        " LEFT JOIN korva_fin.cidade ci ON ci.codigo_cidade = cp.codigo_cidade"
        " LEFT JOIN korva_ven.entidade e"
        "  ON e.id_entidade = coalesce(nf.id_entidade_fornecedor, rc.id_entidade_proprietario)"
        " WHERE l.id_lote_abate = CAST(:ID_LOTE_ABATE AS numeric)");
}

// Lists the whole lot, with no species filter or head range, in weighing order. The species join
// is outer, so a carcass whose species is missing still has its line.
QString sqlCarcacas(bool comNumeracao)
{
    QString numeracao;
    if (comNumeracao) {
        // The fragment ends in a comma because it is spliced in before the first fixed column;
        // left empty, the statement is still valid. Item numbers follow the same id order as the
        // final ORDER BY, so they run 1, 2, 3 down the list. Halves of 230 and 225 kg give 455 /
        // 15 = 30.33 in "Peso@". A carcass without a slaughter record gets sequence 0.
        numeracao = QStringLiteral(
            " row_number() OVER (ORDER BY c.id_carcaca_pesagem) \"Item\","
            " round((coalesce(c.peso1, 0) + coalesce(c.peso2, 0)) / 15, 2) \"Peso@\","
            " coalesce((SELECT min(r.sequencia) FROM korva_pec.registro_abate r"
            "  WHERE r.id_carcaca_pesagem = c.id_carcaca_pesagem), 0) sequencia_abate_registro,");
    }
    return QStringLiteral(
               "SELECT /*PRG# 3362*/%1 e.descricao \"Espécie\", c.carcaca1 \"Número Carcaça1\","
               " c.peso1 \"Peso\", c.carcaca2 \"Número Carcaça2\", c.peso2 \"Peso2\","
               " coalesce(c.peso1, 0) + coalesce(c.peso2, 0) \"Total\", c.id_carcaca_pesagem,"
               " c.id_tipificacao_gado, e.pesagem_unica, c.id_lote_abate"
               " FROM korva_pec.carcaca_pesagem c"
               " LEFT JOIN korva_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado"
               " WHERE c.id_lote_abate = CAST(:ID_LOTE_ABATE AS numeric)"
               " ORDER BY c.id_carcaca_pesagem")
        .arg(numeracao);
}

// Unlike the other queries, this one names its lot parameter :LOTE_ABATE, and it also needs the
// species and both range bounds. The flag renames only the first three columns, so a caller must
// read the names that belong to the flag it passed; the remaining columns are called the same
// either way.
QString sqlTotalizacao(bool nomesArquivo)
{
    const QString total = nomesArquivo ? QStringLiteral("total_final")
                                       : QStringLiteral("\"Total Final\"");
    const QString cabecas = nomesArquivo ? QStringLiteral("qtde_cabecas")
                                         : QStringLiteral("\"Qtde Cabeças\"");
    const QString media = nomesArquivo ? QStringLiteral("media") : QStringLiteral("\"Média\"");
    // Column item marks carcasses with 1 and sanitary slaughters with 0, so one pass gives both
    // the overall totals and the _itens ones. Carcasses of 240 and 250 kg with a sanitary
    // slaughter of 230 give 720 kg, 3 heads and a mean of 240.00, or 16.00 after dividing by 15;
    // the carcasses alone give 490 kg, 2 heads and 16.33. With no rows the sums are 0 and the
    // overall means null, while media_arroba_item is 0 because its divisor is at least 1. "TOTAL@"
    // is truncated, not rounded.
    return QStringLiteral(
               "SELECT /*PRG# 3362*/ coalesce(sum(t.p), 0) %1, count(*) %2,"
               " round(sum(t.p) / nullif(count(*), 0), 2) %3,"
               " round(sum(t.p) / nullif(count(*), 0) / 15, 2) \"Média Arroba\","
               " count(*) FILTER (WHERE t.item = 1) qtde_cabecas_itens,"
               " coalesce(sum(t.p) FILTER (WHERE t.item = 1), 0) total_final_itens,"
               " round(coalesce(sum(t.p) FILTER (WHERE t.item = 1), 0)"
               "  / greatest(count(*) FILTER (WHERE t.item = 1), 1) / 15, 2) media_arroba_item,"
               " trunc(coalesce(sum(t.p), 0) / 15, 2) \"TOTAL@\""
               " FROM (SELECT 1 item, %4 p FROM korva_pec.carcaca_pesagem c WHERE %5"
               " UNION ALL SELECT 0, coalesce(s.peso_medio, 0)"
               " FROM korva_pec.abate_sanitario s WHERE %6) t")
        .arg(total, cabecas, media, pesoCarcaca, filtroCarcacas("LOTE_ABATE"),
             filtroSanitario("LOTE_ABATE"));
}

// Returns each species that has a carcass in the range or a sanitary slaughter in the lot, once,
// even when both sources have it. The id returned is a value that :ID_ESPECIE_GADO of the
// per-species totals accepts. A species present only through sanitary slaughters is listed too,
// though the classification total has no rows for it.
QString sqlTotalEspecie()
{
    return QStringLiteral(
               "SELECT /*PRG# 3362*/ g.id_especie_gado, g.descricao"
               " FROM korva_pec.especie_gado g WHERE g.id_especie_gado IN ("
               " SELECT c.id_especie_gado FROM korva_pec.carcaca_pesagem c"
               " WHERE c.id_lote_abate = CAST(:ID_LOTE_ABATE AS numeric)"
               " AND c.id_carcaca_pesagem BETWEEN CAST(:PRIMEIRA_CABECA AS numeric)"
               " AND CAST(:ULTIMA_CABECA AS numeric)"
               " UNION SELECT s.id_especie_gado FROM korva_pec.abate_sanitario s"
               " WHERE s.id_lote_abate = CAST(:ID_LOTE_ABATE AS numeric))"
               // The slip asks no order; one by description keeps the blocks stable.
               " ORDER BY g.descricao, g.id_especie_gado");
}

// Reads carcasses only, and the inner join leaves out those without a classification, so its heads
// can add up to less than the count of sqlTotalizacao. The division needs no guard, since a group
// exists only when it has at least one carcass.
QString sqlTotalClassificacao()
{
    return QStringLiteral("SELECT /*PRG# 3362*/ cl.descricao, count(*) \"Quantidade\","
                          " sum(%1) \"Peso\", round(sum(%1) / count(*), 2) \"Média\""
                          " FROM korva_pec.carcaca_pesagem c"
                          " JOIN korva_pec.classificacao_pesagem cl"
                          "  ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem"
                          " WHERE %2 GROUP BY cl.descricao ORDER BY cl.descricao DESC")
        .arg(pesoCarcaca, filtroCarcacas());
}

// The outer join keeps heads without a typification as a group of their own with null id and
// description. Grouping by id as well as description keeps two typifications of the same name
// apart. In half mode the quantity can end in .5.
QString sqlTotalTipificacao(Contagem contagem)
{
    return QStringLiteral("SELECT /*PRG# 3362*/ t.id_tipificacao_gado, t.descricao,"
                          " sum(x.q) \"Quantidade\", sum(x.p) \"Peso\""
                          " FROM (%1) x"
                          " LEFT JOIN korva_pec.tipificacao_gado t"
                          "  ON t.id_tipificacao_gado = x.tip"
                          " GROUP BY t.id_tipificacao_gado, t.descricao"
                          " ORDER BY t.descricao, t.id_tipificacao_gado")
        .arg(parcelas(contagem));
}

// The mean is per head and not per row: halves of 120 and 118 kg in the same quality give 238 / 1
// = 238.00. A row carries at least 0.5 head, so the divisor is not zero. Groups go by description,
// so qualities sharing a name are added together, and heads without a quality form a null group.
QString sqlTotalQualidade(Contagem contagem)
{
    return QStringLiteral("SELECT /*PRG# 3362*/ qc.descricao, sum(x.q) \"Quantidade\","
                          " sum(x.p) \"Peso\", round(sum(x.p) / sum(x.q), 2) \"Média\""
                          " FROM (%1) x"
                          " LEFT JOIN korva_pec.qualidade_carcaca qc"
                          "  ON qc.id_qualidade_carcaca = x.qua"
                          " GROUP BY qc.descricao ORDER BY qc.descricao")
        .arg(parcelas(contagem));
}

QString sqlTotalLayoutD(Contagem contagem)
{
    // Layout D takes the carcass's quality for both halves.
    QString origem = parcelas(contagem);
    // The combined table covers every species.
    for (const char *alias : {"c", "s"}) {
        // Edits the finished text, so the pattern must equal the species condition of
        // filtroCarcacas and filtroSanitario letter by letter, spaces included. Were either
        // reworded alone, the replacement would find nothing and the species filter would stay in
        // force. Once replaced, the statement has no :ID_ESPECIE_GADO left, only the lot and the
        // range.
        origem.replace(QStringLiteral("(CAST(:ID_ESPECIE_GADO AS numeric) = 0"
                                      " OR %1.id_especie_gado = CAST(:ID_ESPECIE_GADO AS numeric))")
                           .arg(QLatin1String(alias)),
                       QStringLiteral("TRUE"));
    }
    // This too depends on the exact wording in parcelas. Half B keeps its own typification; only
    // its quality is replaced by the carcass's.
    if (contagem == Contagem::MeiaCabeca)
        origem.replace(QStringLiteral("coalesce(c.id_qualidade_carcaca_b, c.id_qualidade_carcaca)"),
                       QStringLiteral("c.id_qualidade_carcaca"));
    // A lone half of 110 kg gives 110 / 1 = 110.00 instead of 220.00, while three halves still
    // divide by 1.5. The outer joins keep the sanitary slaughters, which appear with an empty
    // classification. Since the groups go by the four descriptions, rows that would print the same
    // text are added up in one line.
    return QStringLiteral(
               "SELECT /*PRG# 3362*/ g.descricao \"Espécie\", cl.descricao \"Classificação\","
               " t.descricao \"Tipificação\", qc.descricao \"Qualidade\","
               " sum(x.q) \"Quantidade\", sum(x.p) \"Peso\","
               // A group of a single half divides by one.
               " round(sum(x.p) / greatest(sum(x.q), 1), 2) \"Média\""
               " FROM (%1) x"
               " LEFT JOIN korva_pec.especie_gado g ON g.id_especie_gado = x.esp"
               " LEFT JOIN korva_pec.classificacao_pesagem cl"
               "  ON cl.id_classificacao_pesagem = x.cla"
               " LEFT JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = x.tip"
               " LEFT JOIN korva_pec.qualidade_carcaca qc ON qc.id_qualidade_carcaca = x.qua"
               " GROUP BY g.descricao, cl.descricao, t.descricao, qc.descricao"
               " ORDER BY g.descricao, cl.descricao, t.descricao, qc.descricao")
        .arg(origem);
}

// Both joins are inner: a carcass without a classification, or whose class has no price for this
// lot, is not in the result. The price is part of the grouping because it is printed beside the
// class.
QString sqlClassificacaoLayoutL()
{
    return QStringLiteral(
               "SELECT /*PRG# 3362*/ cl.descricao, count(c.id_carcaca_pesagem) \"Quantidade\","
               " sum(%1) \"Peso\", round(sum(%1) / count(c.id_carcaca_pesagem), 2) \"Média\","
               " TRUNC((SUM(C.PESO1 + C.PESO2)/15)/COUNT(C.ID_CARCACA_PESAGEM), 3) \"Média@\","
               " l.valor_unitario \"Valor@\""
               " FROM korva_pec.carcaca_pesagem c"
               " JOIN korva_pec.classificacao_pesagem cl"
               "  ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem"
               " JOIN korva_pec.lote_abate_preco l ON l.id_lote_abate = c.id_lote_abate"
               "  AND l.id_classificacao_pesagem = c.id_classificacao_pesagem"
               " WHERE %2"
               " GROUP BY CL.DESCRICAO, L.VALOR_UNITARIO ORDER BY cl.descricao")
        .arg(pesoCarcaca, filtroCarcacas());
}

// The discount is rounded to 2 places before it is subtracted: 100.15 at 3 % loses 3.0045, rounded
// to 3.00, and leaves 97.15. An empty weight counts as 0 and an empty percentage takes nothing
// off. The weight expression is inserted twice, so a compound one must come in its own
// parentheses.
QString sqlPesoMenosDesconto(const QString &peso, const QString &percentual)
{
    return QStringLiteral("(coalesce(%1, 0) - ROUND(coalesce(%1, 0) * coalesce(%2, 0) / 100, 2))")
        .arg(peso, percentual);
}

namespace {

// Condemned with a discount: typification with CONDENACAO 1 and a DESCONTO above 0; alias t.
const QString condenadoComDesconto =
    QStringLiteral("(coalesce(t.condenacao, 0) = 1 AND coalesce(t.desconto, 0) > 0)");

// The lot's listed weighings of the weighing report (species, class, quality and typification
// all present), one row each: the carcass's halves, its kind (0 to 5), whether it is condemned
// with a discount, its label before the cut (species and quality, or class for 'NORMAL') and
// its typification.
QString pesagensRelatorio()
{
    // The inner joins are what leaves out a carcass lacking any of the four attributes. The
    // condemned test coalesces its columns, so it is true or false and NOT never yields null. A
    // condemned carcass skips kinds 0 to 2 whatever its quality: NORMAL condemned as TF is kind 3,
    // and condemned under a typification other than TF or CONSERVA it is kind 5. Kind 5 also takes
    // uncondemned carcasses of other qualities.
    return QStringLiteral(
               "SELECT c.id_carcaca_pesagem, coalesce(c.peso1, 0) peso1,"
               " coalesce(c.peso2, 0) peso2, %1 condenado,"
               " CASE WHEN q.descricao = 'NORMAL' AND NOT %1 THEN 0"
               "  WHEN q.descricao = 'REGULAR' AND NOT %1 THEN 1"
               "  WHEN q.descricao = 'FRACO' AND NOT %1 THEN 2"
               "  WHEN t.descricao = 'TF' AND %1 THEN 3"
               "  WHEN t.descricao = 'CONSERVA' AND %1 THEN 4 ELSE 5 END ordem,"
               " coalesce(e.descricao, '') || ' ' || coalesce(CASE WHEN q.descricao = 'NORMAL'"
               "  THEN cl.descricao ELSE q.descricao END, '') rotulo,"
               " coalesce(t.descricao, '') tipificacao"
               " FROM korva_pec.carcaca_pesagem c"
               " JOIN korva_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado"
               " JOIN korva_pec.classificacao_pesagem cl"
               "  ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem"
               " JOIN korva_pec.qualidade_carcaca q"
               "  ON q.id_qualidade_carcaca = c.id_qualidade_carcaca"
               " JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = c.id_tipificacao_gado"
               " WHERE c.id_lote_abate = CAST(:ID_LOTE_ABATE AS numeric)")
        .arg(condenadoComDesconto);
}

// The lot's weighings of the discounted slips: the order's company must have its purchase
// parameters; the slaughter record is outer-joined. Each weight less its discount, an empty
// discount read as 0 %.
QString carcacasJI()
{
    const QString desconto = QStringLiteral("c.percentual_desconto_peso");
    const QString total = QStringLiteral("(coalesce(c.peso2, 0) + coalesce(c.peso1, 0))");
    // The aliases cross over: classificacao holds the typification and faixa_peso the weighing
    // class, and both slip queries rely on that. The parameters and quality tables add no columns
    // but still decide which rows appear. The total is discounted on its own and not as the sum of
    // the halves: two halves of 100.15 at 3 % give 97.15 each, 194.30 together, but 194.29 as the
    // total. The min in the lateral returns one row even without a record, with a null sequence.
    return QStringLiteral(
               "SELECT c.id_carcaca_pesagem, r.sequencia_abate, e.descricao especie,"
               " coalesce(c.peso1, 0) peso1, coalesce(c.peso2, 0) peso2, %1 peso_total,"
               " %2 peso1_descontado, %3 peso2_descontado, %4 peso_total_descontado,"
               " t.descricao classificacao, cl.descricao faixa_peso,"
               " round(%4 / 15, 2) peso_arroba, coalesce(c.percentual_desconto_peso, 0) desconto"
               " FROM korva_pec.carcaca_pesagem c"
               " JOIN korva_pec.lote_abate l ON l.id_lote_abate = c.id_lote_abate"
               " JOIN korva_pec.ordem_compra_gado o"
               "  ON o.id_ordem_compra_gado = l.id_ordem_compra_gado"
               " JOIN korva_pec.parametros pa ON pa.codigo_empresa = o.codigo_empresa"
               " JOIN korva_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado"
               " JOIN korva_pec.classificacao_pesagem cl"
               "  ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem"
               " JOIN korva_pec.qualidade_carcaca q"
               "  ON q.id_qualidade_carcaca = c.id_qualidade_carcaca"
               " JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = c.id_tipificacao_gado"
               // One sequence per carcass, even if a second record names it.
               " LEFT JOIN LATERAL (SELECT min(ra.sequencia_abate) sequencia_abate"
               "  FROM korva_pec.registro_abate ra"
               "  WHERE ra.id_carcaca_pesagem = c.id_carcaca_pesagem) r ON TRUE"
               " WHERE c.id_lote_abate = CAST(:ID_LOTE_ABATE AS numeric)")
        .arg(total, sqlPesoMenosDesconto(QStringLiteral("c.peso1"), desconto),
             sqlPesoMenosDesconto(QStringLiteral("c.peso2"), desconto),
             sqlPesoMenosDesconto(total, desconto));
}

} // namespace

// Assessor and rancher come from the order itself, not from the settlement or receipts that
// sqlCabecalho consults, so the two headers can name different ranchers for one lot. Either may be
// empty without losing the row.
QString sqlCabecalhoRelatorioPesagens()
{
    return QStringLiteral(
        "SELECT /*PRG# 3362*/ o.data_abate, a.nome assessor, p.nome pecuarista,"
        " l.numero_lote lote, to_char(l.data_inicio, 'HH24:MI') hora_inicio,"
        " to_char(l.data_fim, 'HH24:MI') hora_fim"
        " FROM korva_pec.lote_abate l"
        " JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado"
        " LEFT JOIN korva_ven.entidade a ON a.id_entidade = o.id_entidade_acessor"
        " LEFT JOIN korva_ven.entidade p ON p.id_entidade = o.id_entidade_proprietario"
        " WHERE l.id_lote_abate = CAST(:ID_LOTE_ABATE AS numeric)");
}

// Lines run by kind, then label, then heaviest first; the id settles ties so that the numbering
// repeats from one run to the next. maior_carcaca is the number of lines and so equals the last
// numero_carcaca. The label is cut to 18 characters, then a space and, when condemned, the
// typification follow; rpad fills shorter texts to exactly 20 and cuts longer ones, which keeps
// the column width fixed.
QString sqlListaRelatorioPesagens()
{
    // Labels sort by their bytes, as the suite's database compares texts.
    return QStringLiteral(
               "SELECT /*PRG# 3362*/ row_number() OVER (ORDER BY x.ordem,"
               "  x.produto COLLATE \"C\", x.peso1 + x.peso2 DESC, x.id_carcaca_pesagem)"
               "  numero_carcaca,"
               " count(*) OVER () maior_carcaca, x.produto \"Espécie\", x.peso1 \"Peso\","
               " x.peso2 \"Peso2\", x.peso1 + x.peso2 \"Total\""
               " FROM (SELECT b.*, rpad(substr(b.rotulo, 1, 18) || ' ' || CASE WHEN b.condenado"
               "  THEN b.tipificacao ELSE '' END, 20) produto FROM (%1) b) x"
               " ORDER BY numero_carcaca")
        .arg(pesagensRelatorio());
}

QString sqlResumoRelatorioPesagens()
{
    // Group and grand totals add the unrounded peso_bruto and round once, so they may differ from
    // the sum of the printed lines: two lines of 100.04 print 100.0 each, but their group prints
    // 200.1. The means divide the already rounded weight, so they agree with the weight shown.
    // Uncondemned lines come first; total_linha and ultima_linha give the number of lines in the
    // group and in the whole summary.
    return QStringLiteral(
               "SELECT /*PRG# 3362*/ g.*,"
               " sum(g.quantidade) OVER (PARTITION BY g.condenado) quantidade_grupo,"
               " round(sum(g.peso_bruto) OVER (PARTITION BY g.condenado), 1) peso_grupo,"
               " round(round(sum(g.peso_bruto) OVER (PARTITION BY g.condenado), 1)"
               "  / sum(g.quantidade) OVER (PARTITION BY g.condenado), 1) media_grupo,"
               " count(*) OVER (PARTITION BY g.condenado) total_linha,"
               " sum(g.quantidade) OVER () quantidade_total,"
               " round(sum(g.peso_bruto) OVER (), 1) peso_total,"
               " round(round(sum(g.peso_bruto) OVER (), 1) / sum(g.quantidade) OVER (), 1)"
               "  media_total,"
               " count(*) OVER () ultima_linha"
               " FROM (SELECT CASE WHEN b.condenado THEN 1 ELSE 0 END condenado, b.ordem,"
               "  CASE WHEN b.condenado THEN substr(b.rotulo || '-' || b.tipificacao, 1, 18)"
               "   ELSE substr(b.rotulo, 1, 18) END chave,"
               "  count(*) quantidade, round(sum(b.peso1 + b.peso2), 1) peso,"
               "  round(round(sum(b.peso1 + b.peso2), 1) / count(*), 1) media,"
               "  sum(b.peso1 + b.peso2) peso_bruto"
               "  FROM (%1) b GROUP BY 1, 2, 3) g"
               " ORDER BY g.condenado, g.ordem, g.chave COLLATE \"C\"")
        .arg(pesagensRelatorio());
}

// Owner, assessor and property are the order's own, and the city is reached through the property's
// postal code. The outer joins keep the header when any of them is missing. The printing date and
// the user are the database's: its current date and the login of the session, in capitals.
QString sqlCabecalhoRomaneioJI()
{
    return QStringLiteral(
        "SELECT /*PRG# 3362*/ em.razao_social razao_empresa, l.numero_lote lote,"
        " current_date data_impressa, o.data_abate, pe.nome pecuarista,"
        " trim(upper(session_user)) usuario, a.nome assessor, p.descricao fazenda,"
        " ci.nome cidade, o.id_ordem_compra_gado contrato"
        " FROM korva_pec.lote_abate l"
        " JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado"
        " LEFT JOIN korva_fis.empresa em ON em.codigo_empresa = o.codigo_empresa"
        " LEFT JOIN korva_ven.entidade pe ON pe.id_entidade = o.id_entidade_proprietario"
        " LEFT JOIN korva_ven.entidade a ON a.id_entidade = o.id_entidade_acessor"
        " LEFT JOIN korva_pec.propriedade_rural p"
        "  ON p.id_propriedade_rural = o.id_propriedade_rural"
        " LEFT JOIN korva_fin.cep cp ON cp.cep = p.cep"
        " LEFT JOIN korva_fin.cidade ci ON ci.codigo_cidade = cp.codigo_cidade"
        " WHERE l.id_lote_abate = CAST(:ID_LOTE_ABATE AS numeric)");
}

QString sqlCarcacasRomaneioJI()
{
    // Follows the slaughter sequence; carcasses without a slaughter record come last, in weighing
    // order.
    return QStringLiteral("SELECT /*PRG# 3362*/ x.* FROM (%1) x"
                          " ORDER BY x.sequencia_abate NULLS LAST, x.id_carcaca_pesagem")
        .arg(carcacasJI());
}

QString sqlResumoRomaneioJI()
{
    // Works in layers so that each figure builds on the one already rounded below it. Three
    // carcasses of 100.15 at 3 % give 300.45 gross, 9.01 lost, 291.44 net, a mean of 97.15 and
    // 6.48 after dividing by 15. The loss is rounded once per group, so the net can differ from
    // the carcass list, where the same three add up to 291.45. The discount is part of the
    // grouping, which lets one percentage apply to the whole sum. The columns peso_bruto_arroba,
    // peso_bruto_total_arroba and media_kg_total_arroba leave here unrounded.
    return QStringLiteral(
               "SELECT /*PRG# 3362*/ g.*, g.peso_bruto / 15 peso_bruto_arroba,"
               " sum(g.qtde_cabecas) OVER () qtde_cabecas_total,"
               " sum(g.peso_bruto) OVER () peso_bruto_total,"
               " sum(g.peso_bruto) OVER () / 15 peso_bruto_total_arroba,"
               " sum(g.peso_bruto) OVER () - sum(g.peso_liquido) OVER () quebra_peso_total,"
               " sum(g.peso_liquido) OVER () peso_liquido_total,"
               " round(sum(g.peso_liquido) OVER () / sum(g.qtde_cabecas) OVER (), 2)"
               "  media_kg_total,"
               " round(sum(g.peso_liquido) OVER () / sum(g.qtde_cabecas) OVER (), 2) / 15"
               "  media_kg_total_arroba"
               " FROM (SELECT q.*, q.peso_bruto - q.quebra_peso peso_liquido,"
               "  round((q.peso_bruto - q.quebra_peso) / q.qtde_cabecas, 2) media_kg,"
               "  round(round((q.peso_bruto - q.quebra_peso) / q.qtde_cabecas, 2) / 15, 2)"
               "   media_kg_arroba"
               "  FROM (SELECT c.especie, c.faixa_peso classificacao, c.classificacao destino,"
               "   c.desconto, count(*) qtde_cabecas, sum(c.peso_total) peso_bruto,"
               "   round(sum(c.peso_total) * c.desconto / 100, 2) quebra_peso"
               "   FROM (%1) c GROUP BY c.especie, c.faixa_peso, c.classificacao, c.desconto) q"
               " ) g"
               " ORDER BY g.especie COLLATE \"C\", g.classificacao COLLATE \"C\","
               " g.destino COLLATE \"C\", g.desconto")
        .arg(carcacasJI());
}

} // namespace korva::romaneio
