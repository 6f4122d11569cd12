// The carcass slip of layout H ("LAYOUT_H"): its three queries over the lots a condition
// chooses and its A4 report. The lots tab prints it for one lot; the settlement statement
// attaches it for the order's selected lots. Weights, sums and means come from the queries in
// numeric; the report only formats what it reads.

#include "romaneio_abate_grafico.h"

#include "relatorio_grafico.h"

#include "platform/db/query.h"
#include "platform/report/report_layout.h"

using namespace relatorio_grafico;

namespace {
// The column table of the detail repeats this pattern as a plain literal, because its entries are
// const char pointers. Change both together, or the totals will show other decimals than the
// weights above them.
const QString FormatoPeso = QStringLiteral("##,###,##0.00");
} // namespace

namespace korva::romaneio {

// %1 takes the column that holds the lot, because the statements filter on c.id_lote_abate in one
// place and on l.id_lote_abate in another. :ID_LOTE_ABATE stays in the text as a parameter to be
// bound before opening.
const QString LotesUmLote = QStringLiteral("%1 = :ID_LOTE_ABATE");

// With FILTRA_LOTE_ABATE at 0 each lot of the order qualifies. With another value only the lots
// whose numbers stand in korva.clausula_in under chave 1 do, so those rows must be there before
// the query opens; with none there, the condition matches nothing.
const QString LotesDaOrdem = QStringLiteral(
    "%1 in (select lo.id_lote_abate from korva_pec.lote_abate lo"
    " where lo.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO"
    " and (cast(:FILTRA_LOTE_ABATE as integer) = 0 or lo.id_lote_abate in"
    " (select ci.numero from korva.clausula_in ci where ci.chave = 1)))");

// Gives one select column, trailing comma included, so another column has to follow it. The
// statement that embeds it must define the aliases l (lot), o (order), pe (owner) and a (the
// order's id_entidade_acessor). The first name that is not null wins: the lot's, then the order's,
// then the owner's, or that of a when the order has no owner.
QString SqlPecuarista()
{
    return QStringLiteral(
        "       coalesce(pkg_lote_abate.nome_pecuarista_lote(l.id_lote_abate),\n"
        "                pkg_lote_abate.nome_pecuarista(o.id_ordem_compra_gado),\n"
        "                case when o.id_entidade_proprietario is null then a.nome else pe.nome end)"
        " PECUARISTA,");
}

namespace {

// The order of the species in the summaries.
const QString SqlOrdemEspecie = QStringLiteral(
    "case upper(eg.descricao) when 'NOVILLOS' then 1 when 'TOROS' then 2"
    " when 'VAQUILLAS' then 3 when 'VACAS' then 4 else 5 end");

} // namespace

// One row per weighed carcass. The inner select numbers the carcasses in one run over all the
// chosen lots, by weighing id and then carcaca1; the outer one derives the two band numbers from
// that: carcass 3 has bands 2 x 3 - 1 = 5 and 6, shown as 0005 and 0006. The numbering must stay
// in the inner select, because the outer expressions use its alias. Lot and order are inner joins,
// so a weighing without them drops out; the left joins keep one that lacks a class, quality or
// typification.
QStringList SqlRomaneioAbate(const QString &lotes)
{
    // The sums and the count over () repeat the grand totals on each row, so the report can print
    // them from whichever row is current. PESO and PESO2 may be null, but TOTAL counts a missing
    // half as 0. The aliases with accents are quoted and must match, letter for letter, the field
    // names in the report's column table.
    return {
        QStringLiteral("select /*PRG# 3362*/ x.*,"),
        QStringLiteral("       lpad(cast(2 * x.NUMERO_CARCACA - 1 as text), 4, '0') SEQBANDA1,"),
        QStringLiteral("       lpad(cast(2 * x.NUMERO_CARCACA as text), 4, '0') SEQBANDA2,"),
        QStringLiteral("       sum(x.PESO) over () PESO_TOTAL1, sum(x.PESO2) over () PESO_TOTAL2,"),
        QStringLiteral("       sum(x.TOTAL) over () TOTAL_GERAL, count(*) over () QUANTIDADE_CABECA"),
        QStringLiteral("  from (select row_number() over (order by c.id_carcaca_pesagem, c.carcaca1)"),
        QStringLiteral("               NUMERO_CARCACA,"),
        QStringLiteral("       case o.codigo_empresa when 50 then 'CENTRAL' when 54 then 'PLANTA 4'"),
        QStringLiteral("            when 55 then 'PLANTA 5' when 56 then 'PLANTA 35' else '' end"),
        QStringLiteral("            ESTABELECIMENTO,"),
        SqlPecuarista(),
        QStringLiteral("       p.descricao PROPRIEDADE, concat_ws(', ', p.endereco, p.numero) ENDERECO,"),
        QStringLiteral("       cid.nome CIDADE, l.data DATA_ABATE, to_char(l.data_fim, 'HH24:MI') HORA_FIM,"),
        QStringLiteral("       o.data_compra DATA_COMPRA, o.id_ordem_compra_gado ID_ORDEM_COMPRA_GADO,"),
        QStringLiteral("       ind.descricao MOEDA,"),
        QStringLiteral("       cast(pkg_propriedade_rural_distanc.distancia_propriedade_rural("),
        QStringLiteral("                o.id_propriedade_rural, o.codigo_empresa, 'A')"),
        QStringLiteral("            + pkg_propriedade_rural_distanc.distancia_propriedade_rural("),
        QStringLiteral("                o.id_propriedade_rural, o.codigo_empresa, 'T') as text)"),
        QStringLiteral("         || ' Km' DISTANCIA,"),
        QStringLiteral("       c.id_especie_gado ID_ESPECIE_GADO, eg.descricao \"ESPÉCIE\","),
        QStringLiteral("       c.peso1 PESO, c.peso2 PESO2, coalesce(c.peso1, 0) + coalesce(c.peso2, 0) TOTAL,"),
        QStringLiteral("       t.sigla SIGLA, t.descricao \"TIPIFICAÇÃO\", cl.peso_inicial PESO_INICIAL,"),
        QStringLiteral("       case when cl.peso_final > 999.98 then 0 else cl.peso_final end PESO_FINAL,"),
        QStringLiteral("       q.descricao \"QUALIDADE\", cl.descricao \"CLASSIFICAÇÃO\","),
        QStringLiteral("       l.numero_lote NUMERO_LOTE, l.id_lote_abate ID_LOTE_ABATE,"),
        QStringLiteral("       pkg_lote_abate.currais(l.id_lote_abate, 1) CURRAL,"),
        QStringLiteral("       c.id_carcaca_pesagem ID_CARCACA_PESAGEM, c.carcaca1 CARCACA1"),
        QStringLiteral("  from korva_pec.carcaca_pesagem c"),
        QStringLiteral("  join korva_pec.lote_abate l on l.id_lote_abate = c.id_lote_abate"),
        QStringLiteral("  join korva_pec.ordem_compra_gado o on o.id_ordem_compra_gado = l.id_ordem_compra_gado"),
        QStringLiteral("  left join korva_ven.entidade pe on pe.id_entidade = o.id_entidade_proprietario"),
        QStringLiteral("  left join korva_ven.entidade a on a.id_entidade = o.id_entidade_acessor"),
        QStringLiteral("  left join korva_pec.propriedade_rural p on p.id_propriedade_rural = o.id_propriedade_rural"),
        QStringLiteral("  left join korva_fin.cep cep on cep.cep = p.cep"),
        QStringLiteral("  left join korva_fin.cidade cid on cid.codigo_cidade = cep.codigo_cidade"),
        QStringLiteral("  left join korva_fin.indice ind on ind.codigo_indice = o.codigo_indice"),
        QStringLiteral("  left join korva_pec.especie_gado eg on eg.id_especie_gado = c.id_especie_gado"),
        QStringLiteral("  left join korva_pec.classificacao_pesagem cl"),
        QStringLiteral("         on cl.id_classificacao_pesagem = c.id_classificacao_pesagem"),
        QStringLiteral("  left join korva_pec.qualidade_carcaca q on q.id_qualidade_carcaca = c.id_qualidade_carcaca"),
        QStringLiteral("  left join korva_pec.tipificacao_gado t on t.id_tipificacao_gado = c.id_tipificacao_gado"),
        QStringLiteral(" where ") + lotes.arg(QStringLiteral("c.id_lote_abate")) + QStringLiteral(") x"),
        QStringLiteral(" order by x.NUMERO_CARCACA"),
    };
}

// Per species, class, typification and quality. With the company's half-carcass grading on,
// each half counts half a head under its own typification and quality (half B under the
// carcass's when it has none of its own); otherwise the carcass counts one head.
QStringList SqlResumoRomaneioAbate(const QString &lotes)
{
    // banda yields exactly one row even when no lot matches, because the subquery sits inside
    // coalesce; its limit 1 is enough for the lots of one order, which share the order's company.
    // The first two branches of partes return rows only when meia is true and the third only when
    // it is false, so no carcass is counted both ways. Take halves of 100 and 98 kg: graded alike
    // they make one row of 1 head, 198 kg, mean 198.00; graded apart, two rows of 0.5 head with
    // means 200.00 and 196.00, since the mean is per head.
    return {
        QStringLiteral("with banda as ("),
        QStringLiteral("  select coalesce((select pa.utiliza_desclassificacao_banda"),
        QStringLiteral("                     from korva_pec.lote_abate l"),
        QStringLiteral("                     join korva_pec.ordem_compra_gado o"),
        QStringLiteral("                       on o.id_ordem_compra_gado = l.id_ordem_compra_gado"),
        QStringLiteral("                     join korva_pec.parametros pa on pa.codigo_empresa = o.codigo_empresa"),
        QStringLiteral("                    where ") + lotes.arg(QStringLiteral("l.id_lote_abate"))
            + QStringLiteral(" limit 1), 0) = 1 meia),"),
        QStringLiteral("partes as ("),
        QStringLiteral("  select c.id_especie_gado, c.id_classificacao_pesagem, c.id_tipificacao_gado tip,"),
        QStringLiteral("         c.id_qualidade_carcaca qual, 0.5 cabecas, coalesce(c.peso1, 0) peso"),
        QStringLiteral("    from korva_pec.carcaca_pesagem c, banda"),
        QStringLiteral("   where ") + lotes.arg(QStringLiteral("c.id_lote_abate")) + QStringLiteral(" and banda.meia"),
        QStringLiteral("  union all"),
        QStringLiteral("  select c.id_especie_gado, c.id_classificacao_pesagem,"),
        QStringLiteral("         coalesce(c.id_tipificacao_gado_b, c.id_tipificacao_gado),"),
        QStringLiteral("         coalesce(c.id_qualidade_carcaca_b, c.id_qualidade_carcaca), 0.5,"),
        QStringLiteral("         coalesce(c.peso2, 0)"),
        QStringLiteral("    from korva_pec.carcaca_pesagem c, banda"),
        QStringLiteral("   where ") + lotes.arg(QStringLiteral("c.id_lote_abate")) + QStringLiteral(" and banda.meia"),
        QStringLiteral("  union all"),
        QStringLiteral("  select c.id_especie_gado, c.id_classificacao_pesagem, c.id_tipificacao_gado,"),
        QStringLiteral("         c.id_qualidade_carcaca, 1, coalesce(c.peso1, 0) + coalesce(c.peso2, 0)"),
        QStringLiteral("    from korva_pec.carcaca_pesagem c, banda"),
        QStringLiteral("   where ") + lotes.arg(QStringLiteral("c.id_lote_abate"))
            + QStringLiteral(" and not banda.meia)"),
        QStringLiteral("select /*PRG# 3362*/ g.*,"),
        QStringLiteral("       sum(g.QUANTIDADE) over (partition by g.ID_ESPECIE_GADO) QUANTIDADE_ESPECIE,"),
        QStringLiteral("       sum(g.PESO) over (partition by g.ID_ESPECIE_GADO) PESO_ESPECIE,"),
        QStringLiteral("       round(sum(g.PESO) over (partition by g.ID_ESPECIE_GADO)"),
        QStringLiteral("             / sum(g.QUANTIDADE) over (partition by g.ID_ESPECIE_GADO), 2) MEDIA_ESPECIE,"),
        QStringLiteral("       sum(g.QUANTIDADE) over () QUANTIDADE_TOTAL, sum(g.PESO) over () PESO_TOTAL,"),
        QStringLiteral("       round(sum(g.PESO) over () / sum(g.QUANTIDADE) over (), 2) MEDIA_TOTAL"),
        QStringLiteral("  from (select p.id_especie_gado ID_ESPECIE_GADO, eg.descricao ESPECIE,"),
        QStringLiteral("               ") + SqlOrdemEspecie + QStringLiteral(" ORDEM_ESPECIE,"),
        QStringLiteral("               cl.descricao CLASSIFICACAO, cl.peso_inicial PESO_INICIAL,"),
        QStringLiteral("               t.sigla SIGLA, coalesce(t.sigla, t.descricao) CG,"),
        QStringLiteral("               t.descricao TIPIFICACAO, q.descricao QUALIDADE,"),
        QStringLiteral("               sum(p.cabecas) QUANTIDADE, sum(p.peso) PESO,"),
        QStringLiteral("               round(sum(p.peso) / sum(p.cabecas), 2) MEDIA"),
        QStringLiteral("          from partes p"),
        QStringLiteral("          left join korva_pec.especie_gado eg on eg.id_especie_gado = p.id_especie_gado"),
        QStringLiteral("          left join korva_pec.classificacao_pesagem cl"),
        QStringLiteral("                 on cl.id_classificacao_pesagem = p.id_classificacao_pesagem"),
        QStringLiteral("          left join korva_pec.tipificacao_gado t on t.id_tipificacao_gado = p.tip"),
        QStringLiteral("          left join korva_pec.qualidade_carcaca q on q.id_qualidade_carcaca = p.qual"),
        QStringLiteral("         group by p.id_especie_gado, eg.descricao, cl.id_classificacao_pesagem,"),
        QStringLiteral("                  cl.descricao, cl.peso_inicial, p.tip, t.sigla, t.descricao,"),
        QStringLiteral("                  p.qual, q.descricao) g"),
        QStringLiteral(" order by g.ORDEM_ESPECIE, g.ID_ESPECIE_GADO, g.SIGLA nulls first,"),
        QStringLiteral("          g.PESO_INICIAL desc nulls last, g.QUALIDADE"),
    };
}

// Counts whole carcasses per species whatever the half-carcass switch says. Heads and weights per
// species still agree with the first summary, where two halves of 0.5 add up to the same head. A
// change to how either one treats missing weights must be made in both.
QStringList SqlResumoRomaneioAbate2(const QString &lotes)
{
    // Each group holds at least one carcass, so dividing by count(*) cannot meet a zero.
    // MEDIA_TOTAL divides total weight by total heads and does not average the species means. The
    // species id closes the sort so that species sharing the order value 5 still come out in a
    // fixed order.
    return {
        QStringLiteral("select /*PRG# 3362*/ g.*,"),
        QStringLiteral("       sum(g.QUANTIDADE) over () QUANTIDADE_TOTAL, sum(g.PESO) over () PESO_TOTAL,"),
        QStringLiteral("       round(sum(g.PESO) over () / sum(g.QUANTIDADE) over (), 2) MEDIA_TOTAL"),
        QStringLiteral("  from (select c.id_especie_gado ID_ESPECIE_GADO, eg.descricao ESPECIE,"),
        QStringLiteral("               ") + SqlOrdemEspecie + QStringLiteral(" ORDEM_ESPECIE,"),
        QStringLiteral("               count(*) QUANTIDADE,"),
        QStringLiteral("               sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)) PESO,"),
        QStringLiteral("               round(sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)) / count(*), 2) MEDIA"),
        QStringLiteral("          from korva_pec.carcaca_pesagem c"),
        QStringLiteral("          left join korva_pec.especie_gado eg on eg.id_especie_gado = c.id_especie_gado"),
        QStringLiteral("         where ") + lotes.arg(QStringLiteral("c.id_lote_abate")),
        QStringLiteral("         group by c.id_especie_gado, eg.descricao) g"),
        QStringLiteral(" order by g.ORDEM_ESPECIE, g.ID_ESPECIE_GADO"),
    };
}

// Brings both summaries onto the lots of the main query. Its parameters must already hold their
// values, since they are only read here, and the main query itself is neither opened nor closed.
void ReabreResumosRomaneioAbate(korva::Query &romaneio, korva::Query &resumo,
                                korva::Query &resumo2)
{
    for (korva::Query *q : {&resumo, &resumo2}) {
        // Closed first so that the open below runs with the values copied in between and does not
        // leave rows of an earlier lot in place.
        q->close();
        for (int i = 0; i < q->paramCount(); ++i) {
            korva::Param &p = q->params().at(i);
            // Matching by name lets the same loop serve a single lot and an order's lots, whose
            // conditions use different parameters. A parameter the main query does not have keeps
            // the value it had.
            if (const korva::Param *origem = romaneio.params().find(p.name()))
                p.setValue(origem->value());
        }
        q->open();
    }
}

} // namespace korva::romaneio

// Builds the whole layout once: page header, detail, summary with two subreports, page footer.
// Nothing is opened here, so the caller has to open the three data sets before printing. The
// report keeps the pointer to romaneio, which must therefore outlive it.
TR_RomaneioAbate::TR_RomaneioAbate(korva::DataSet *romaneio, korva::DataSet *resumo,
                                   korva::DataSet *resumo2, const QString &titulo)
{
    name = QStringLiteral("rbRelatorioRomaneioAbate");
    documentName = QStringLiteral("Romaneio de Abate");
    pageSize = QPageSize(QPageSize::A4);
    dataSet = romaneio;
    // In pixels, the unit of the positions below, so that widths such as largura - 590 can be
    // taken from it directly.
    const double largura = korva::mmToPixels(bandWidth());

    // Page header: the lot and the column heads.
    ppHeaderBand1 = addBand(korva::BandKind::PageHeader, px(186), QStringLiteral("ppHeaderBand1"));
    auto &cab = *ppHeaderBand1;
    ppImage1 = logotipo(cab, 0, 0);
    // Starting at 130 and giving up 260 leaves the same margin on both sides, which centres the
    // title on the page and keeps the left side free for the logo.
    rotulo(cab, QStringLiteral("ppLabelTitulo"), titulo, 130, 18,
           largura - 260, true, Qt::AlignHCenter, 18)
        ->height = px(24);
    // One caption and field of the page header. An empty formato means the value prints without a
    // format.
    struct Linha
    {
        const char *rotulo;
        const char *campo;
        const char *formato;
    };
    // The captions hold accents and are read as UTF-8 below. The field names here are plain ASCII,
    // for which Latin-1 is enough; an accented field name would need fromUtf8, as in the detail
    // loop.
    const Linha esquerda[] = {{"Pecuarista:", "PECUARISTA", ""},
                              {"Propriedade:", "PROPRIEDADE", ""},
                              {"Endereço:", "ENDERECO", ""},
                              {"Cidade:", "CIDADE", ""},
                              {"Quantidade:", "QUANTIDADE_CABECA", "#,##0"},
                              {"Estabelecimento:", "ESTABELECIMENTO", ""}};
    const Linha direita[] = {{"Lote:", "NUMERO_LOTE", ""},
                             {"OC:", "ID_ORDEM_COMPRA_GADO", ""},
                             {"Data de Abate:", "DATA_ABATE", "dd/mm/yyyy"},
                             {"Moeda:", "MOEDA", ""},
                             {"Curral:", "CURRAL", ""}};
    // Six rows of 15 starting at 66 put the last one at 141, ending at 156, just above the rule at
    // 160. A seventh row would run into that rule, so the rule, the column heads and the band
    // height would have to move down with it.
    double y = 66;
    for (const Linha &l : esquerda) {
        rotulo(cab, QStringLiteral("ppLabel_") + QLatin1String(l.campo),
               QString::fromUtf8(l.rotulo), 0, y, 100);
        campo(cab, romaneio, QString::fromLatin1(l.campo), 100, y, 380,
              QString::fromLatin1(l.formato));
        y += 15;
    }
    // Back to the top, so that the right-hand column starts level with the left one.
    y = 66;
    for (const Linha &l : direita) {
        rotulo(cab, QStringLiteral("ppLabel_") + QLatin1String(l.campo),
               QString::fromUtf8(l.rotulo), 500, y, 90);
        campo(cab, romaneio, QString::fromLatin1(l.campo), 590, y, largura - 590,
              QString::fromLatin1(l.formato));
        y += 15;
    }
    // The column heads start at 166, between this rule and the one at 183, and the band is 186
    // high. These four numbers depend on each other.
    linha(cab, QStringLiteral("ppLineCabecalho"), 160, largura);
    // One table column: heading, field, left edge and width in pixels, and format. The detail and
    // both summaries use it, and a format that is not empty also marks the column as a number to
    // be set at the right.
    struct Coluna
    {
        const char *titulo;
        const char *campo;
        double x;
        double largura;
        const char *formato;
    };
    // Each column starts past the end of the one before: Categoria ends at 0 + 120 = 120 and CG
    // starts at 122. The query turns an upper limit above 999.98 into 0, and the third section of
    // the format of PESO_FINAL, the one for zero, holds only a dash, so an open-ended class shows
    // no number.
    const Coluna colunas[] = {{"Categoria", "ESPÉCIE", 0, 120, ""},
                              {"CG", "TIPIFICAÇÃO", 122, 110, ""},
                              {"Banda Um", "SEQBANDA1", 234, 60, ""},
                              {"Kilos", "PESO", 296, 70, "##,###,##0.00"},
                              {"Banda Dois", "SEQBANDA2", 370, 66, ""},
                              {"Kilos", "PESO2", 438, 70, "##,###,##0.00"},
                              {"Total", "TOTAL", 510, 76, "##,###,##0.00"},
                              {"Desde", "PESO_INICIAL", 590, 60, "#0.00"},
                              {"Até", "PESO_FINAL", 654, 60, "#0.00;;  -    "}};
    // Created before the loop because each pass places a heading in the page header and its field
    // in this band, at the same x and width.
    ppDetailBand1 = addBand(korva::BandKind::Detail, px(15), QStringLiteral("ppDetailBand1"));
    for (const Coluna &c : colunas) {
        // The band numbers arrive as zero-padded text without a format, so they are recognised by
        // the SEQ prefix of their field names to be set at the right like the weights.
        const bool numero = *c.formato != 0 || QByteArray(c.campo).startsWith("SEQ");
        const Qt::Alignment alinha = numero ? Qt::AlignRight : Qt::AlignLeft;
        rotulo(cab, QStringLiteral("ppLabelColuna_") + QString::fromUtf8(c.campo),
               QString::fromUtf8(c.titulo), c.x, 166, c.largura, true, alinha);
        // fromUtf8 matters for the field name too: ESPÉCIE and TIPIFICAÇÃO read as Latin-1 would
        // turn each accented letter into two characters and no longer match the query's columns.
        campo(*ppDetailBand1, romaneio, QString::fromUtf8(c.campo), c.x, 0, c.largura,
              QString::fromLatin1(c.formato), alinha);
    }
    linha(cab, QStringLiteral("ppLineColunas"), 183, largura);

    // Summary: the lot's totals, then the two summaries.
    ppSummaryBand1 = addBand(korva::BandKind::Summary, px(26), QStringLiteral("ppSummaryBand1"));
    auto &sum = *ppSummaryBand1;
    linha(sum, QStringLiteral("ppLineTotal"), 2, largura);
    rotulo(sum, QStringLiteral("ppLabelTotal"), QStringLiteral("TOTAL"), 0, 6, 120);
    // This total and the next two repeat the x and width of PESO, PESO2 and TOTAL in the column
    // table, so they must move when those columns do. They read the window sums of the query, with
    // no adding up in the report.
    campo(sum, romaneio, QStringLiteral("PESO_TOTAL1"), 296, 6, 70, FormatoPeso, Qt::AlignRight,
          true);
    campo(sum, romaneio, QStringLiteral("PESO_TOTAL2"), 438, 6, 70, FormatoPeso, Qt::AlignRight,
          true);
    campo(sum, romaneio, QStringLiteral("TOTAL_GERAL"), 510, 6, 76, FormatoPeso, Qt::AlignRight,
          true);

    // One decimal, because a half carcass counts 0.5 head when the halves are graded apart; a
    // whole-number format would hide it.
    const QString quantidade = QStringLiteral("#,0.0");
    const QString peso = QStringLiteral("#,0.00");
    ppSubReportResumo = sum.add<korva::ReportSubReport>(QStringLiteral("ppSubReport1"));
    korva::Report &r1 =
        subRelatorio(ppSubReportResumo, QStringLiteral("ppChildReport1"), resumo, false);
    // Headings sit in the title band at 24, under the caption at 6 and above the rule at 39, which
    // is why the band is 40 high.
    korva::ReportBand *t1 =
        r1.addBand(korva::BandKind::Title, px(40), QStringLiteral("ppTitleBand1"));
    rotulo(*t1, QStringLiteral("ppLabelResumo"), QStringLiteral("Resumo por Classificação"), 0,
           6, 300, true, Qt::AlignLeft, 12);
    // CG shows the abbreviation of the typification, or its description when it has none, as the
    // query chooses. The footers below reuse the x and width of the last three columns (426, 518
    // and 620).
    const Coluna resumoColunas[] = {{"Espécie", "ESPECIE", 0, 140, ""},
                                    {"Classificação Kg", "CLASSIFICACAO", 142, 170, ""},
                                    {"CG", "CG", 314, 110, ""},
                                    {"Quantidade", "QUANTIDADE", 426, 90, "#,0.0"},
                                    {"Peso", "PESO", 518, 100, "#,0.00"},
                                    {"Média", "MEDIA", 620, 94, "#,0.00"}};
    // Has no height and prints nothing; it is there to open the species group that the footer with
    // the same groupField closes.
    korva::ReportBand *g1 =
        r1.addBand(korva::BandKind::GroupHeader, 0, QStringLiteral("ppGroupHeaderBand3"));
    // The group breaks where this value changes, so rows of one species must arrive together. The
    // query's sort provides that by putting the species id right after ORDEM_ESPECIE: without it,
    // two species that both have order 5 would mix and each would break into several groups.
    g1->groupField = QStringLiteral("ID_ESPECIE_GADO");
    korva::ReportBand *d1 =
        r1.addBand(korva::BandKind::Detail, px(15), QStringLiteral("ppDetailBand2"));
    for (const Coluna &c : resumoColunas) {
        const Qt::Alignment alinha = *c.formato ? Qt::AlignRight : Qt::AlignLeft;
        rotulo(*t1, QStringLiteral("ppLabelResumo_") + QLatin1String(c.campo),
               QString::fromUtf8(c.titulo), c.x, 24, c.largura, true, alinha);
        campo(*d1, resumo, QString::fromLatin1(c.campo), c.x, 0, c.largura,
              QString::fromLatin1(c.formato), alinha);
    }
    linha(*t1, QStringLiteral("ppLineResumo"), 39, largura);
    korva::ReportBand *f1 =
        r1.addBand(korva::BandKind::GroupFooter, px(20), QStringLiteral("ppGroupFooterBand3"));
    f1->groupField = QStringLiteral("ID_ESPECIE_GADO");
    // Starts at 426, so the rule runs only over the numeric columns.
    linha(*f1, QStringLiteral("ppLineEspecie"), 1, largura - 426, 426);
    rotulo(*f1, QStringLiteral("ppLabelTotalEspecie"), QStringLiteral("Total"), 142, 3, 170);
    campo(*f1, resumo, QStringLiteral("ESPECIE"), 0, 3, 140, {}, Qt::AlignLeft, true);
    // The species totals are the same on each row of the species, so the footer prints them as
    // read.
    campo(*f1, resumo, QStringLiteral("QUANTIDADE_ESPECIE"), 426, 3, 90, quantidade,
          Qt::AlignRight, true);
    campo(*f1, resumo, QStringLiteral("PESO_ESPECIE"), 518, 3, 100, peso, Qt::AlignRight, true);
    // Weight over heads for the species, not the average of the rows above: 1 head at 200 kg and 3
    // heads at 240 kg give 920 / 4 = 230.00, where averaging the two means would give 220.00.
    campo(*f1, resumo, QStringLiteral("MEDIA_ESPECIE"), 620, 3, 94, peso, Qt::AlignRight, true);
    korva::ReportBand *s1 =
        r1.addBand(korva::BandKind::Summary, px(22), QStringLiteral("ppSummaryBand2"));
    linha(*s1, QStringLiteral("ppLineResumoTotal"), 2, largura);
    rotulo(*s1, QStringLiteral("ppLabelResumoTotal"), QStringLiteral("Total Geral"), 0, 5, 200);
    // The grand totals come from sums over all rows of the same query, hence no second pass over
    // the species groups.
    campo(*s1, resumo, QStringLiteral("QUANTIDADE_TOTAL"), 426, 5, 90, quantidade, Qt::AlignRight,
          true);
    campo(*s1, resumo, QStringLiteral("PESO_TOTAL"), 518, 5, 100, peso, Qt::AlignRight, true);
    campo(*s1, resumo, QStringLiteral("MEDIA_TOTAL"), 620, 5, 94, peso, Qt::AlignRight, true);

    ppSubReportResumo2 = sum.add<korva::ReportSubReport>(QStringLiteral("ppSubReport2"));
    korva::Report &r2 =
        subRelatorio(ppSubReportResumo2, QStringLiteral("ppChildReport2"), resumo2, false);
    korva::ReportBand *t2 =
        r2.addBand(korva::BandKind::Title, px(44), QStringLiteral("ppTitleBand2"));
    rotulo(*t2, QStringLiteral("ppLabelResumo2"), QStringLiteral("Resumo por Espécie"), 0, 10,
           300, true, Qt::AlignLeft, 12);
    // The quantity needs no decimal here, unlike in the first summary, because this query counts
    // whole carcasses.
    const Coluna resumo2Colunas[] = {{"Espécie", "ESPECIE", 0, 200, ""},
                                     {"Quantidade", "QUANTIDADE", 210, 100, "#,0"},
                                     {"Peso", "PESO", 320, 120, "#,0.00"},
                                     {"Média", "MEDIA", 450, 100, "#,0.00"}};
    korva::ReportBand *d2 =
        r2.addBand(korva::BandKind::Detail, px(15), QStringLiteral("ppDetailBand3"));
    for (const Coluna &c : resumo2Colunas) {
        const Qt::Alignment alinha = *c.formato ? Qt::AlignRight : Qt::AlignLeft;
        rotulo(*t2, QStringLiteral("ppLabelResumo2_") + QLatin1String(c.campo),
               QString::fromUtf8(c.titulo), c.x, 28, c.largura, true, alinha);
        campo(*d2, resumo2, QString::fromLatin1(c.campo), c.x, 0, c.largura,
              QString::fromLatin1(c.formato), alinha);
    }
    // 550 is the right edge of the last column, 450 + 100, so this shorter table gets a rule of
    // its own width and not one across the page.
    linha(*t2, QStringLiteral("ppLineResumo2"), 43, 550);
    korva::ReportBand *s2 =
        r2.addBand(korva::BandKind::Summary, px(60), QStringLiteral("ppSummaryBand3"));
    linha(*s2, QStringLiteral("ppLineResumo2Total"), 2, 550);
    rotulo(*s2, QStringLiteral("ppLabelQuantidadeAnimais"), QStringLiteral("Quantidade de Animais"),
           0, 6, 200);
    campo(*s2, resumo2, QStringLiteral("QUANTIDADE_TOTAL"), 210, 6, 100, QStringLiteral("#,0"),
          Qt::AlignRight, true);
    rotulo(*s2, QStringLiteral("ppLabelTotalKg"), QStringLiteral("Total"), 0, 22, 200);
    campo(*s2, resumo2, QStringLiteral("PESO_TOTAL"), 210, 22, 100, peso, Qt::AlignRight, true);
    rotulo(*s2, QStringLiteral("ppLabelKg1"), QStringLiteral("Kg"), 314, 22, 30, false);
    rotulo(*s2, QStringLiteral("ppLabelMedia"), QStringLiteral("Média"), 0, 38, 200);
    campo(*s2, resumo2, QStringLiteral("MEDIA_TOTAL"), 210, 38, 100, peso, Qt::AlignRight, true);
    rotulo(*s2, QStringLiteral("ppLabelKg2"), QStringLiteral("Kg"), 314, 38, 30, false);

    // Page footer.
    ppFooterBand1 = addBand(korva::BandKind::PageFooter, px(24), QStringLiteral("ppFooterBand1"));
    auto &rod = *ppFooterBand1;
    linha(rod, QStringLiteral("ppLineRodape"), 2, largura);
    rotulo(rod, QStringLiteral("ppLabelRodape"), LinhaRodape(), 0, 6, 220, false);
    // Holds only the caption at this point; the label is kept in a member so that it can still be
    // reached after construction. It ends at 395, which leaves 5 pixels before the next caption,
    // so a long text has no spare room.
    ppLabelUsuario = rotulo(rod, QStringLiteral("ppLabelUsuario"), QStringLiteral("Usuário: "),
                            225, 6, 170, false);
    rotulo(rod, QStringLiteral("ppLabelEmissao"), QStringLiteral("Emissão:"), 400, 6, 50, false);
    // Minutes are written nn because mm already stands for the month in the same pattern.
    sistema(rod, QStringLiteral("ppSystemVariable1"), korva::ReportSystemData::Data::DateTime, 452,
            6, 120, QStringLiteral("dd/mm/yyyy hh:nn"));
    // Takes the width that is left from 575 to the right edge. The text assigned to it supplies
    // the wording, with %1 for the page and %2 for the number of pages.
    sistema(rod, QStringLiteral("ppSystemVariable2"), korva::ReportSystemData::Data::PageNofM, 575,
            6, largura - 575, {}, Qt::AlignRight)
        ->text = QStringLiteral("Página %1 de %2");
}

