// The graphical slaughter slips of the lots tab, layouts H and M: the queries and report of M
// (those of H are the weighing library's) and the handlers that fill them. Every weight, sum,
// mean and arroba is computed by the queries in numeric; the reports only format what they
// read.

#include "U_OrdemCompraDetalheRomaneioGrafico.h"

#include "U_OrdemCompraDetalheLotes.h"
#include "consulta_sessao.h"

#include "U_OrdemCompraDetalheRomaneioAbate.h"
#include "U_Preview.h"
#include "funcoes_globais.h"
#include "relatorio_grafico.h"

#include "platform/db/field.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

using namespace relatorio_grafico;

namespace {

// Also used for prices and money values, not only kilograms. The formats change the printed text
// alone: rounding to the stored number of places is done in the SQL, so a column rounded to three
// places there needs FormatoArroba to show its last digit.
const QString FormatoPeso = QStringLiteral("##,###,##0.00");
const QString FormatoArroba = QStringLiteral("##,###,##0.000");
// The one decimal is needed because sqlMeiasCarcacas counts half a carcass as 0.5 head, so three
// halves of one quality print as 1.5 heads and would be misread as a whole number without it.
const QString FormatoCabecas = QStringLiteral("0000.0");

// Arroba of a weight: the weight / 15 truncated to 4 places, then rounded to 3.
QString arroba(const QString &peso)
{
    // The argument is pasted in as SQL text, so it may be a column, an aggregate or a window
    // expression, and must come from the code and not from user input. The inner parentheses keep
    // a sum such as peso1 + peso2 together before the division. 250 kg gives 16.6666 after the
    // truncation and 16.667 after the rounding.
    return QStringLiteral("round(trunc((") + peso + QStringLiteral(") / 15, 4), 3)");
}

// The inner select x returns one row per weighed carcass of the lot, and the outer one adds window
// totals without collapsing rows. Each row therefore carries its species totals and the lot
// totals, and a footer or summary band can read them from whatever row is current. Only the joins
// to the lot and its order can drop a carcass; a missing owner, farm, city or destination leaves
// empty columns instead.
QStringList sqlLayoutM()
{
    // The species arroba adds up the carcasses' rounded arrobas, while the lot arroba converts the
    // summed kilograms once. Two carcasses of 250 kg give 16.667 + 16.667 = 33.334 for the species
    // but 500 / 15 = 33.333 for the lot, so the last digit can differ. PESO and PESO2 keep their
    // nulls for printing, and TOTAL counts a missing half as zero. The columns primeira_cabeca and
    // ultima_cabeca supply the key range that the summary queries take as parameters.
    return {
        QStringLiteral("select /*PRG# 3362*/ x.*,"),
        QStringLiteral("       sum(x.TOTAL) over () TOTAL_GERAL,"),
        QStringLiteral("       ") + arroba(QStringLiteral("sum(x.TOTAL) over ()"))
            + QStringLiteral(" TOTAL_GERAL_ARROBA,"),
        QStringLiteral("       round(trunc(sum(x.TOTAL) over () / 15, 4) / count(*) over (), 3) TOTAL_MEDIA_ARROBA,"),
        QStringLiteral("       round(trunc(sum(x.TOTAL) over () / count(*) over (), 4), 3) TOTAL_GERAL_MEDIA,"),
        QStringLiteral("       count(*) over () QUANTIDADE_CABECA,"),
        QStringLiteral("       count(*) over (partition by x.ID_ESPECIE_GADO) QTD_ANIMAL_ESP,"),
        QStringLiteral("       sum(x.TOTAL) over (partition by x.ID_ESPECIE_GADO) PESO_KG_ESP,"),
        QStringLiteral("       round(sum(x.TOTAL) over (partition by x.ID_ESPECIE_GADO)"),
        QStringLiteral("             / count(*) over (partition by x.ID_ESPECIE_GADO), 3) MEDIA_KG_ESP,"),
        QStringLiteral("       sum(x.TOTAL_ARROBA) over (partition by x.ID_ESPECIE_GADO) PESO_ARROBA_ESP,"),
        QStringLiteral("       round(sum(x.TOTAL_ARROBA) over (partition by x.ID_ESPECIE_GADO)"),
        QStringLiteral("             / count(*) over (partition by x.ID_ESPECIE_GADO), 3) MEDIA_ARROBA_ESP"),
        QStringLiteral("  from (select row_number() over (order by c.id_carcaca_pesagem) NUMERO_CARCACA,"),
        QStringLiteral("       l.observacoes OBSERVACOES, l.numero_lote NUMERO_LOTE, l.id_lote_abate ID_LOTE_ABATE,"),
        QStringLiteral("       d.sigla || ' - ' || d.descricao DESCRICAO_DESTINO,"),
        korva::romaneio::SqlPecuarista(),
        QStringLiteral("       p.descricao PROPRIEDADE, concat_ws(', ', p.endereco, p.numero) ENDERECO,"),
        QStringLiteral("       cid.nome CIDADE, cid.uf UF,"),
        QStringLiteral("       to_char(l.data_inicio, 'DD/MM/YYYY') DATA_INICIO,"),
        QStringLiteral("       to_char(l.data_inicio, 'HH24:MI') HORA_INICIO,"),
        QStringLiteral("       o.id_ordem_compra_gado ID_ORDEM_COMPRA_GADO,"),
        QStringLiteral("       pkg_especie_gado.especie_gado(o.id_ordem_compra_gado, l.id_lote_abate) ESPECIE,"),
        QStringLiteral("       c.id_especie_gado ID_ESPECIE_GADO, eg.descricao DESCRICAO_ESPECIE,"),
        QStringLiteral("       c.id_carcaca_pesagem ID_CARCACA_PESAGEM,"),
        QStringLiteral("       c.peso1 PESO, c.peso2 PESO2, coalesce(c.peso1, 0) + coalesce(c.peso2, 0) TOTAL,"),
        QStringLiteral("       ") + arroba(QStringLiteral("coalesce(c.peso1, 0)")) + QStringLiteral(" PESO_ARROBA,"),
        QStringLiteral("       ") + arroba(QStringLiteral("coalesce(c.peso2, 0)")) + QStringLiteral(" PESO_ARROBA2,"),
        QStringLiteral("       ") + arroba(QStringLiteral("coalesce(c.peso1, 0) + coalesce(c.peso2, 0)"))
            + QStringLiteral(" TOTAL_ARROBA,"),
        QStringLiteral("       min(c.id_carcaca_pesagem) over () primeira_cabeca,"),
        QStringLiteral("       max(c.id_carcaca_pesagem) over () ultima_cabeca"),
        QStringLiteral("  from korva_pec.carcaca_pesagem c"),
        QStringLiteral("  join korva_pec.lote_abate l on l.id_lote_abate = c.id_lote_abate"),
        QStringLiteral("  join korva_pec.ordem_compra_gado o on o.id_ordem_compra_gado = l.id_ordem_compra_gado"),
        QStringLiteral("  left join korva_ven.entidade pe on pe.id_entidade = o.id_entidade_proprietario"),
        QStringLiteral("  left join korva_ven.entidade a on a.id_entidade = o.id_entidade_acessor"),
        QStringLiteral("  left join korva_pec.destino_abate d on d.id_destino_abate = o.id_destino_abate"),
        QStringLiteral("  left join korva_pec.propriedade_rural p on p.id_propriedade_rural = o.id_propriedade_rural"),
        QStringLiteral("  left join korva_fin.cep cep on cep.cep = p.cep"),
        QStringLiteral("  left join korva_fin.cidade cid on cid.codigo_cidade = cep.codigo_cidade"),
        QStringLiteral("  left join korva_pec.especie_gado eg on eg.id_especie_gado = c.id_especie_gado"),
        QStringLiteral(" where c.id_lote_abate = :ID_LOTE_ABATE) x"),
        QStringLiteral(" order by x.NUMERO_CARCACA"),
    };
}

// The weighings of the key range and the lot's sanitary slaughters (one head each).
QStringList sqlTotalGeral()
{
    // The union must stay "union all": a plain union would merge two carcasses of the same species
    // and weight into one head. Each group holds at least one row of one head, so the division
    // cannot meet zero. Weights of 250 and 245 kg give 495 kg, a mean of 247.5 kg and, converted
    // from that rounded mean, 16.5 arrobas per head. The key range limits only the weighings;
    // sanitary slaughters are matched by lot alone.
    return {
        QStringLiteral("select /*PRG# 3362*/ g.ID_ESPECIE_GADO, eg.descricao DESCRICAO_ESPECIE,"),
        QStringLiteral("       sum(g.peso) PESO, sum(g.cabecas) QUANTIDADE,"),
        QStringLiteral("       round(trunc(sum(g.peso) / sum(g.cabecas), 4), 3) MEDIA,"),
        QStringLiteral("       ") + arroba(QStringLiteral("round(trunc(sum(g.peso) / sum(g.cabecas), 4), 3)"))
            + QStringLiteral(" MEDIA_ARROBA,"),
        QStringLiteral("       ") + arroba(QStringLiteral("sum(g.peso)")) + QStringLiteral(" PESO_ARROBA"),
        QStringLiteral("  from (select c.id_especie_gado ID_ESPECIE_GADO,"),
        QStringLiteral("               coalesce(c.peso1, 0) + coalesce(c.peso2, 0) peso, 1 cabecas"),
        QStringLiteral("          from korva_pec.carcaca_pesagem c"),
        QStringLiteral("         where c.id_lote_abate = :ID_LOTE_ABATE"),
        QStringLiteral("           and c.id_carcaca_pesagem between :PRIMEIRA_CABECA and :ULTIMA_CABECA"),
        QStringLiteral("        union all"),
        QStringLiteral("        select s.id_especie_gado, s.peso_medio, 1"),
        QStringLiteral("          from korva_pec.abate_sanitario s"),
        QStringLiteral("         where s.id_lote_abate = :ID_LOTE_ABATE) g"),
        QStringLiteral("  left join korva_pec.especie_gado eg on eg.id_especie_gado = g.ID_ESPECIE_GADO"),
        QStringLiteral(" group by g.ID_ESPECIE_GADO, eg.descricao"),
        QStringLiteral(" order by g.ID_ESPECIE_GADO"),
    };
}

// The lot's price lines of the order's weight type, with their class and typification.
const QString SqlPrecosDoLote = QStringLiteral(
    "  from korva_pec.lote_abate_preco lp\n"
    "  join korva_pec.lote_abate l on l.id_lote_abate = lp.id_lote_abate\n"
    "  join korva_pec.ordem_compra_gado o on o.id_ordem_compra_gado = l.id_ordem_compra_gado\n"
    "  left join korva_pec.tipificacao_gado t on t.id_tipificacao_gado = lp.id_tipificacao_gado\n"
    "  left join korva_pec.classificacao_pesagem cl\n"
    "         on cl.id_classificacao_pesagem = lp.id_classificacao_pesagem\n"
    "  left join korva_pec.especie_gado eg on eg.id_especie_gado = lp.id_especie_gado\n"
    " where lp.id_lote_abate = :ID_LOTE_ABATE\n"
    "   and lp.tipo_peso = case when o.peso_morto = 1 then 'M' else 'V' end");

// Builds on SqlPrecosDoLote, which ends inside its where clause, so whatever follows it must start
// with "and" or a later clause such as "group by". Only the price lines of one weight type are
// read: type M when the order's peso_morto is 1, type V for any other value, null included. Rows
// are split by unit price as well as class, so a class bought at two prices prints as two lines.
QStringList sqlClassificacao()
{
    // nullif turns a zero head count into null, which leaves the means empty instead of stopping
    // the query with a division error. The coalesce on graxaria keeps price lines without a
    // typification, because a null compared with 1 would otherwise filter them out. Classes
    // without a starting weight come first in the order.
    return {
        QStringLiteral("select /*PRG# 3362*/ g.*, sum(g.QUANTIDADE) over () TOTAL_ESPECIE"),
        QStringLiteral("  from (select lp.id_classificacao_pesagem ID_CLASSIFICACAO_PESAGEM,"),
        QStringLiteral("               cl.descricao CLASSIFICACAO, cl.peso_inicial PESO_INICIAL,"),
        QStringLiteral("               sum(lp.quantidade) QUANTIDADE, sum(lp.peso) PESO,"),
        QStringLiteral("               ") + arroba(QStringLiteral("sum(lp.peso)")) + QStringLiteral(" PESO_ARROBA,"),
        QStringLiteral("               round(sum(lp.peso) / nullif(sum(lp.quantidade), 0), 2) MEDIA,"),
        QStringLiteral("               round(trunc(sum(lp.peso) / 15, 4) / nullif(sum(lp.quantidade), 0), 3)"),
        QStringLiteral("                 MEDIA_ARROBA,"),
        QStringLiteral("               lp.valor_unitario VALOR"),
        SqlPrecosDoLote,
        QStringLiteral("   and lp.id_especie_gado = :ID_ESPECIE_GADO"),
        QStringLiteral("   and coalesce(t.graxaria, 0) <> 1"),
        QStringLiteral("         group by lp.id_classificacao_pesagem, cl.descricao, cl.peso_inicial,"),
        QStringLiteral("                  lp.valor_unitario) g"),
        QStringLiteral(" order by g.PESO_INICIAL nulls first, g.CLASSIFICACAO, g.VALOR"),
    };
}

// Half A under the carcass's typification and quality, half B under its own (the carcass's
// when it has none), half a head each; the lot's sanitary slaughters one head each.
QString sqlMeiasCarcacas(const char *chaveA, const char *chaveB, const char *chaveSanitario)
{
    // Yields a from clause whose alias m has the columns chave, peso and cabecas; the caller adds
    // its own joins, filter and grouping. A carcass with keys 3 and 5 and halves of 120 and 118 kg
    // adds 0.5 head and 120 kg to key 3, and 0.5 head and 118 kg to key 5. With no second key both
    // halves go to key 3, making 1 head and 238 kg. A half without a weight still counts as 0.5
    // head. The arguments become column names, so pass only literals.
    return QStringLiteral(
               "  from (select c.%1 chave, coalesce(c.peso1, 0) peso, 0.5 cabecas\n"
               "          from korva_pec.carcaca_pesagem c\n"
               "         where c.id_lote_abate = :ID_LOTE_ABATE and c.id_especie_gado = :ID_ESPECIE_GADO\n"
               "           and c.id_carcaca_pesagem between :PRIMEIRA_CABECA and :ULTIMA_CABECA\n"
               "        union all\n"
               "        select coalesce(c.%2, c.%1), coalesce(c.peso2, 0), 0.5\n"
               "          from korva_pec.carcaca_pesagem c\n"
               "         where c.id_lote_abate = :ID_LOTE_ABATE and c.id_especie_gado = :ID_ESPECIE_GADO\n"
               "           and c.id_carcaca_pesagem between :PRIMEIRA_CABECA and :ULTIMA_CABECA\n"
               "        union all\n"
               "        select s.%3, s.peso_medio, 1\n"
               "          from korva_pec.abate_sanitario s\n"
               "         where s.id_lote_abate = :ID_LOTE_ABATE\n"
               "           and s.id_especie_gado = :ID_ESPECIE_GADO) m")
        .arg(QLatin1String(chaveA), QLatin1String(chaveB), QLatin1String(chaveSanitario));
}

// The graxaria filter works on each half by its own key, so a carcass with one half under a
// flagged typification still contributes its other half here, as 0.5 head. Halves without a
// typification stay in, grouped under a null key, thanks to the left join and the coalesce.
QStringList sqlTipificacao()
{
    // The where clause has to come after the join that brings in alias t. sqlMeiasCarcacas keeps
    // its own conditions inside the derived table, so this one starts with "where" and not with
    // "and".
    return {
        QStringLiteral("select /*PRG# 3362*/ m.chave ID_TIPIFICACAO_GADO, t.descricao TIPIFICACAO,"),
        QStringLiteral("       sum(m.cabecas) QUANTIDADE, round(trunc(sum(m.peso), 4), 3) PESO"),
        sqlMeiasCarcacas("id_tipificacao_gado", "id_tipificacao_gado_b", "id_tipificacao_gado"),
        QStringLiteral("  left join korva_pec.tipificacao_gado t on t.id_tipificacao_gado = m.chave"),
        QStringLiteral(" where coalesce(t.graxaria, 0) <> 1"),
        QStringLiteral(" group by m.chave, t.descricao"),
        QStringLiteral(" order by m.chave"),
    };
}

// MEDIA divides by the number of rows and not by the heads in QUANTIDADE. One carcass with halves
// of 120 and 118 kg in the same quality shows 1 head, 238 kg and a mean of 119 kg, which is the
// mean per half; a sanitary slaughter enters as a single row with its whole weight. Unlike the
// typifications, no graxaria filter is applied.
QStringList sqlQualidade()
{
    return {
        QStringLiteral("select /*PRG# 3362*/ m.chave ID_QUALIDADE_CARCACA, q.descricao QUALIDADE,"),
        QStringLiteral("       sum(m.cabecas) QUANTIDADE, sum(m.peso) PESO,"),
        QStringLiteral("       round(trunc(sum(m.peso), 4) / count(*), 3) MEDIA"),
        sqlMeiasCarcacas("id_qualidade_carcaca", "id_qualidade_carcaca_b", "id_qualidade_carcaca"),
        QStringLiteral("  left join korva_pec.qualidade_carcaca q on q.id_qualidade_carcaca = m.chave"),
        QStringLiteral(" group by m.chave, q.descricao"),
        QStringLiteral(" order by m.chave"),
    };
}

// An aggregate without "group by" returns exactly one row, even for a lot with no price lines, and
// the coalesce calls turn its null sums into zeros, so the total line has something to print.
// Lines with a graxaria typification are included here, so this total can be larger than the class
// blocks added together.
QStringList sqlTotalGeralClassi()
{
    return {
        QStringLiteral("select /*PRG# 3362*/ coalesce(sum(lp.quantidade), 0) QUANTIDADE,"),
        QStringLiteral("       coalesce(sum(lp.peso), 0) PESO,"),
        QStringLiteral("       ") + arroba(QStringLiteral("coalesce(sum(lp.peso), 0)")) + QStringLiteral(" PESO_ARROBA"),
        SqlPrecosDoLote,
    };
}

// Values the price lines per arroba: the inner select converts the weight of each species and unit
// price and rounds that product to 3 places, and the outer one adds the prices of a species. 300
// kg at 200 is 20 x 200 = 4000, and 150 kg at 210 is 10 x 210 = 2100, together 6100. Despite their
// names, VALOR_TOTAL_ARROBA and TOTAL_GERAL_ARROBA are amounts of money.
QStringList sqlAnimaisDetalhe()
{
    // sum(sum(v.valor)) over () runs after the grouping: the inner sum is the species value, the
    // outer one adds these over all species. The lot total is thus repeated on each row, and the
    // summary band needs no calculation of its own.
    return {
        QStringLiteral("select /*PRG# 3362*/ v.ID_ESPECIE_GADO, v.DESCRICAO_ESPECIE,"),
        QStringLiteral("       sum(v.valor) VALOR_TOTAL_ARROBA,"),
        QStringLiteral("       sum(sum(v.valor)) over () TOTAL_GERAL_ARROBA"),
        QStringLiteral("  from (select lp.id_especie_gado ID_ESPECIE_GADO, eg.descricao DESCRICAO_ESPECIE,"),
        QStringLiteral("               round(sum(lp.peso / 15) * lp.valor_unitario, 3) valor"),
        SqlPrecosDoLote,
        QStringLiteral("         group by lp.id_especie_gado, eg.descricao, lp.valor_unitario) v"),
        QStringLiteral(" group by v.ID_ESPECIE_GADO, v.DESCRICAO_ESPECIE"),
        QStringLiteral(" order by v.ID_ESPECIE_GADO"),
    };
}

// The graxaria flag is looked up through the carcass's id_tipificacao_gado alone, and the carcass
// then counts as one whole head with both halves' weight. The inner join to the typification is
// deliberate in effect: a carcass without one cannot match the flag anyway.
QStringList sqlCondenados()
{
    // TOTAL_PESO and QUANTIDADE_ESPECIE are windows over the whole result, so both are lot totals,
    // the second one too in spite of its name. With no flagged carcass the query returns no row at
    // all, so these totals do not exist then; Q_CondenadosAfterOpen switches to fixed texts for
    // that case.
    return {
        QStringLiteral("select /*PRG# 3362*/ g.*, sum(g.PESO) over () TOTAL_PESO,"),
        QStringLiteral("       sum(g.QUANTIDADE) over () QUANTIDADE_ESPECIE"),
        QStringLiteral("  from (select c.id_especie_gado ID_ESPECIE_GADO, eg.descricao DESCRICAO_ESPECIE,"),
        QStringLiteral("               cl.descricao CLASSIFICACAO, cl.peso_inicial PESO_INICIAL,"),
        QStringLiteral("               t.descricao TIPIFICACAO, count(*) QUANTIDADE,"),
        QStringLiteral("               sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)) PESO,"),
        QStringLiteral("               round(trunc(sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)) / 15"),
        QStringLiteral("                           / count(*), 4), 3) MEDIA_ARROBA"),
        QStringLiteral("          from korva_pec.carcaca_pesagem c"),
        QStringLiteral("          join korva_pec.tipificacao_gado t on t.id_tipificacao_gado = c.id_tipificacao_gado"),
        QStringLiteral("          left join korva_pec.classificacao_pesagem cl"),
        QStringLiteral("                 on cl.id_classificacao_pesagem = c.id_classificacao_pesagem"),
        QStringLiteral("          left join korva_pec.especie_gado eg on eg.id_especie_gado = c.id_especie_gado"),
        QStringLiteral("         where c.id_lote_abate = :ID_LOTE_ABATE and t.graxaria = 1"),
        QStringLiteral("         group by c.id_especie_gado, eg.descricao, cl.id_classificacao_pesagem,"),
        QStringLiteral("                  cl.descricao, cl.peso_inicial, t.id_tipificacao_gado, t.descricao) g"),
        QStringLiteral(" order by g.ID_ESPECIE_GADO, g.PESO_INICIAL nulls first, g.TIPIFICACAO"),
    };
}

} // namespace

// Only lays out the bands and binds them to the data sets; nothing is opened here, so the queries
// may still be closed. The pointers in d are kept by the report and its sub-reports, which means
// the data sets must outlive this object. Components that the window's handlers change later are
// stored in members, the rest are only reachable through the report.
TR_LayoutM::TR_LayoutM(const Dados &d)
{
    name = QStringLiteral("ppLayout_M");
    documentName = QStringLiteral("Romaneio de Abate");
    pageSize = QPageSize(QPageSize::Letter);
    dataSet = d.layoutM;
    // The printable width in pixels. The last column of the wide tables is sized as largura minus
    // its left position, so those tables end at the right margin. Set the page size before this
    // line, since the width is taken once and used for the whole layout.
    const double largura = korva::mmToPixels(bandWidth());
    korva::DataSet *m = d.layoutM;

    // Title: the lot.
    ppTitleBand1 = addBand(korva::BandKind::Title, px(170), QStringLiteral("ppTitleBand1"));
    auto &tit = *ppTitleBand1;
    ppImage1 = logotipo(tit, 0, 0);
    // Leaving 130 pixels free on each side, hence the width of largura - 260, keeps the caption
    // centred on the page while the logo stands at the left.
    rotulo(tit, QStringLiteral("ppLabelTitulo"), QStringLiteral("Romaneio de Abate"), 130, 18,
           largura - 260, true, Qt::AlignHCenter, 18)
        ->height = px(24);
    // One caption and value pair of the title. The value starts where the caption's width ends:
    // "Lote:" at 520 with a width of 50 puts its value at 570, which is why that value is largura
    // - 570 wide. UF shares the city's row at 390, just past the city value that ends at 380.
    struct Linha
    {
        const char *rotulo;
        const char *campo;
        double x;
        double y;
        double larguraRotulo;
        double larguraCampo;
    };
    const Linha linhas[] = {{"Pecuarista:", "PECUARISTA", 0, 66, 80, 400},
                            {"Propriedade:", "PROPRIEDADE", 0, 81, 80, 400},
                            {"Cidade:", "CIDADE", 0, 96, 80, 300},
                            {"UF:", "UF", 390, 96, 30, 60},
                            {"Espécie:", "ESPECIE", 0, 111, 80, 400},
                            {"Destino:", "DESCRICAO_DESTINO", 0, 126, 80, 400},
                            {"Lote:", "NUMERO_LOTE", 520, 66, 50, largura - 570},
                            {"OC:", "ID_ORDEM_COMPRA_GADO", 520, 81, 50, largura - 570},
                            {"Data:", "DATA_INICIO", 520, 96, 50, largura - 570},
                            {"Hora:", "HORA_INICIO", 520, 111, 50, largura - 570}};
    // Captions hold accented letters and are decoded as UTF-8; field names are plain ASCII, so
    // Latin-1 is enough for them and for the component names built from them.
    for (const Linha &l : linhas) {
        rotulo(tit, QStringLiteral("ppLabel_") + QLatin1String(l.campo),
               QString::fromUtf8(l.rotulo), l.x, l.y, l.larguraRotulo);
        campo(tit, m, QString::fromLatin1(l.campo), l.x + l.larguraRotulo, l.y, l.larguraCampo);
    }
    rotulo(tit, QStringLiteral("ppLabelObs"), QStringLiteral("OBS:"), 0, 141, 80);
    // The notes get one text row, from 141 to 155, which must stay above the closing line at 166
    // in a band of 170.
    auto *obs = tit.add<korva::ReportMemo>(QStringLiteral("ppDBMemoObservacoes"));
    obs->dataSet = m;
    obs->dataField = QStringLiteral("OBSERVACOES");
    obs->left = px(80);
    obs->top = px(141);
    obs->width = px(largura - 80);
    obs->height = px(14);
    obs->font.pixelSize = 10;
    linha(tit, QStringLiteral("ppLineTitulo"), 166, largura);

    // The carcasses, per species.
    struct Coluna
    {
        // none
        const char *titulo;
        const char *campo;
        double x;
        double largura;
        QString formato;
    };
    // An empty format marks a text column, and the loops over these lists depend on it: text is
    // aligned left, anything with a format is a number and goes right. A new numeric column
    // without a format would therefore be laid out as text.
    const QList<Coluna> colunas = {{"Seq", "NUMERO_CARCACA", 0, 50, QStringLiteral("#0")},
                                   {"Produto", "DESCRICAO_ESPECIE", 60, 200, {}},
                                   {"Peso A", "PESO", 270, 100, FormatoPeso},
                                   {"Peso B", "PESO2", 375, 100, FormatoPeso},
                                   {"Peso Liquído", "TOTAL", 480, 120, FormatoPeso},
                                   {"Peso @", "TOTAL_ARROBA", 605, largura - 605, FormatoArroba}};
    ppGroupHeaderBand1 =
        addBand(korva::BandKind::GroupHeader, px(42), QStringLiteral("ppGroupHeaderBand1"));
    ppGroupHeaderBand1->groupField = QStringLiteral("ID_ESPECIE_GADO");
    campo(*ppGroupHeaderBand1, m, QStringLiteral("ID_ESPECIE_GADO"), 0, 4, 24, {}, Qt::AlignRight,
          true, 12);
    rotulo(*ppGroupHeaderBand1, QStringLiteral("ppLabelTraco"), QStringLiteral(" - "), 26, 4, 16,
           true, Qt::AlignLeft, 12);
    // The detail band shows DESCRICAO_ESPECIE as well, so this copy gets a name of its own to keep
    // the two components apart.
    campo(*ppGroupHeaderBand1, m, QStringLiteral("DESCRICAO_ESPECIE"), 44, 4, 400, {},
          Qt::AlignLeft, true, 12)
        ->name = QStringLiteral("ppDBTextEspecieGrupo");
    ppDetailBand1 = addBand(korva::BandKind::Detail, px(15), QStringLiteral("ppDetailBand1"));
    // Heading and value come from the same entry with the same position and width, so they stay
    // aligned when a column is moved. The headings go into the group header and are printed again
    // with each species group.
    for (const Coluna &c : colunas) {
        const Qt::Alignment alinha = c.formato.isEmpty() ? Qt::AlignLeft : Qt::AlignRight;
        rotulo(*ppGroupHeaderBand1, QStringLiteral("ppLabelColuna_") + QLatin1String(c.campo),
               QString::fromUtf8(c.titulo), c.x, 24, c.largura, true, alinha);
        campo(*ppDetailBand1, m, QString::fromLatin1(c.campo), c.x, 0, c.largura, c.formato,
              alinha);
    }
    linha(*ppGroupHeaderBand1, QStringLiteral("ppLineColunas"), 40, largura);
    ppGroupFooterBand1 =
        addBand(korva::BandKind::GroupFooter, px(50), QStringLiteral("ppGroupFooterBand1"));
    ppGroupFooterBand1->groupField = QStringLiteral("ID_ESPECIE_GADO");
    // Prints five figures in two rows, 4 and 20 pixels below the line at y. It serves the species
    // footer and the lot totals, which sit in bands of different reports, so the data set is
    // passed in. The mean arroba comes before the mean kilograms in the arguments, and since these
    // are all plain character pointers, swapping two of them still compiles. Mean kilograms use
    // the three-place format because the queries round them to 3 places.
    auto figuras = [&](korva::ReportBand &band, const QString &sufixo, const char *qtd,
                       const char *kg, const char *arroba, const char *mediaArroba,
                       const char *mediaKg, double y, korva::DataSet *dados) {
        linha(band, QStringLiteral("ppLine") + sufixo, y, largura);
        const struct
        {
            const char *rotulo;
            const char *campo;
            double x;
            double yy;
            QString formato;
        } itens[] = {{"Qtd. de Animais:", qtd, 0, y + 4, QStringLiteral("#,##0")},
                     {"Total Kg:", kg, 250, y + 4, FormatoPeso},
                     {"Total @:", arroba, 500, y + 4, FormatoArroba},
                     {"Média por cabeça @:", mediaArroba, 0, y + 20, FormatoArroba},
                     {"Média Kg:", mediaKg, 250, y + 20, FormatoArroba}};
        // sufixo becomes part of each component name, which keeps the species figures and the lot
        // figures distinct.
        for (const auto &i : itens) {
            rotulo(band, QStringLiteral("ppLabel") + sufixo + QLatin1String(i.campo),
                   QString::fromUtf8(i.rotulo), i.x, i.yy, 125);
            campo(band, dados, QString::fromLatin1(i.campo), i.x + 125, i.yy, 110, i.formato,
                  Qt::AlignRight, true)
                ->name = QStringLiteral("ppDBText") + sufixo + QLatin1String(i.campo);
        }
    };
    // These columns are windows partitioned by species, so the row that is current when the footer
    // prints already holds the finished totals of its group.
    figuras(*ppGroupFooterBand1, QStringLiteral("Especie"), "QTD_ANIMAL_ESP", "PESO_KG_ESP",
            "PESO_ARROBA_ESP", "MEDIA_ARROBA_ESP", "MEDIA_KG_ESP", 2, m);

    // Summary: per species of the lot its classes, typifications and qualities.
    ppSummaryBand1 = addBand(korva::BandKind::Summary, px(4), QStringLiteral("ppSummaryBand1"));
    auto &sum = *ppSummaryBand1;
    // From here on the report is driven by nested data: one row of totalGeral per species, and
    // inside its header the sub-reports for classes, typifications and qualities.
    ppSubReportTotalGeral =
        sum.add<korva::ReportSubReport>(QStringLiteral("ppSubReportTotalGeral"));
    korva::Report &rt = subRelatorio(
        ppSubReportTotalGeral, QStringLiteral("ppChildReportTotalGeral"), d.totalGeral, false);
    // This header is where the per-species queries are refreshed: its before-print handler, set in
    // defineRomaneioGrafico, reopens them for the species of the current totalGeral row. The
    // sub-reports below are placed inside this band so that they print after that and show the
    // right species.
    ppGroupHeaderBand2 =
        rt.addBand(korva::BandKind::GroupHeader, px(26), QStringLiteral("ppGroupHeaderBand2"));
    ppGroupHeaderBand2->groupField = QStringLiteral("ID_ESPECIE_GADO");
    linha(*ppGroupHeaderBand2, QStringLiteral("ppLineEspecieResumo"), 2, largura);
    campo(*ppGroupHeaderBand2, d.totalGeral, QStringLiteral("DESCRICAO_ESPECIE"), 0, 6, 300, {},
          Qt::AlignLeft, true, 12);
    // A detail band of zero height: the rows are needed to move from species to species, but
    // everything visible is in the group header.
    rt.addBand(korva::BandKind::Detail, 0, QStringLiteral("ppDetailBandTotalGeral"));

    // Classes of the species.
    auto *subClassi =
        ppGroupHeaderBand2->add<korva::ReportSubReport>(QStringLiteral("ppSubReportClassificacao"));
    korva::Report &rc = subRelatorio(subClassi, QStringLiteral("ppChildReportClassificacao"),
                                     d.classificacao, false);
    korva::ReportBand *tc =
        rc.addBand(korva::BandKind::Title, px(36), QStringLiteral("ppTitleBandClassificacao"));
    rotulo(*tc, QStringLiteral("ppLabelClassificacao"), QStringLiteral("Classificação"), 0, 2, 200,
           true, Qt::AlignLeft, 11);
    // The quantities of the price lines use the same one-decimal head format as the blocks built
    // from half carcasses, so the Qtd columns of all three blocks look alike.
    const QList<Coluna> colunasClassi = {
        {"Classificação", "CLASSIFICACAO", 0, 200, {}},
        {"Qtd", "QUANTIDADE", 205, 60, FormatoCabecas},
        {"Peso", "PESO", 270, 95, FormatoPeso},
        {"Média", "MEDIA", 370, 80, FormatoPeso},
        {"Média@", "MEDIA_ARROBA", 455, 80, FormatoArroba},
        {"Valor@", "VALOR", 540, 90, FormatoPeso},
        {"Total@", "PESO_ARROBA", 635, largura - 635, FormatoArroba}};
    korva::ReportBand *dc =
        rc.addBand(korva::BandKind::Detail, px(15), QStringLiteral("ppDetailBandClassificacao"));
    for (const Coluna &c : colunasClassi) {
        const Qt::Alignment alinha = c.formato.isEmpty() ? Qt::AlignLeft : Qt::AlignRight;
        // The class column gets no heading because the block's title above it already says
        // "Classificação". The QByteArray makes this a comparison of text; comparing the two
        // character pointers directly would compare addresses.
        if (QByteArray(c.campo) != "CLASSIFICACAO")
            rotulo(*tc, QStringLiteral("ppLabelClassi_") + QLatin1String(c.campo),
                   QString::fromUtf8(c.titulo), c.x, 18, c.largura, true, alinha);
        campo(*dc, d.classificacao, QString::fromLatin1(c.campo), c.x, 0, c.largura, c.formato,
              alinha);
    }
    linha(*tc, QStringLiteral("ppLineClassificacao"), 34, largura);
    korva::ReportBand *sc = rc.addBand(korva::BandKind::Summary, px(22),
                                       QStringLiteral("ppSummaryBandClassificacao"));
    linha(*sc, QStringLiteral("ppLineTotalProduto"), 2, largura);
    rotulo(*sc, QStringLiteral("ppLabelTotalProduto"), QStringLiteral("Total Produto:"), 0, 5, 200);
    // The sums run over the rows of this sub-report, which hold a single species, so they are
    // species totals. Position and width repeat those of the PESO and PESO_ARROBA columns above.
    // The arroba figure adds up the rounded lines, so it can differ in the last digit from
    // converting the summed weight.
    soma(*sc, d.classificacao, QStringLiteral("ppDBCalcPesoClassi"), QStringLiteral("PESO"), 270, 5,
         95, FormatoPeso);
    soma(*sc, d.classificacao, QStringLiteral("ppDBCalcArrobaClassi"),
         QStringLiteral("PESO_ARROBA"), 635, 5, largura - 635, FormatoArroba);

    // Typifications and qualities of the species.
    auto bloco = [&](const QString &nome, korva::DataSet *dados, const QString &titulo,
                     const QList<Coluna> &cols) {
        auto *sub =
            ppGroupHeaderBand2->add<korva::ReportSubReport>(QStringLiteral("ppSubReport") + nome);
        korva::Report &r = subRelatorio(sub, QStringLiteral("ppChildReport") + nome, dados, false);
        korva::ReportBand *t =
            r.addBand(korva::BandKind::Title, px(38), QStringLiteral("ppTitleBand") + nome);
        rotulo(*t, QStringLiteral("ppLabel") + nome, titulo, 0, 6, 200, true, Qt::AlignLeft, 11);
        korva::ReportBand *det =
            r.addBand(korva::BandKind::Detail, px(15), QStringLiteral("ppDetailBand") + nome);
        for (const Coluna &c : cols) {
            const Qt::Alignment alinha = c.formato.isEmpty() ? Qt::AlignLeft : Qt::AlignRight;
            if (!c.formato.isEmpty())
                rotulo(*t, QStringLiteral("ppLabel") + nome + QLatin1String(c.campo),
                       QString::fromUtf8(c.titulo), c.x, 22, c.largura, true, alinha);
            campo(*det, dados, QString::fromLatin1(c.campo), c.x, 0, c.largura, c.formato, alinha);
        }
        linha(*t, QStringLiteral("ppLine") + nome, 36, 450);
    };
    // The weight uses the three-place format here because sqlTipificacao rounds it to 3 places,
    // while the quality weight below is an unrounded sum shown with two.
    bloco(QStringLiteral("Tipificacao"), d.tipificacao, QStringLiteral("Tipificação"),
          {{"Tipificação", "TIPIFICACAO", 0, 200, {}},
           {"Qtd", "QUANTIDADE", 205, 60, FormatoCabecas},
           {"Peso", "PESO", 270, 95, FormatoArroba}});
    bloco(QStringLiteral("Qualidade"), d.qualidade, QStringLiteral("Qualidade"),
          {{"Qualidade", "QUALIDADE", 0, 200, {}},
           {"Qtd", "QUANTIDADE", 205, 60, FormatoCabecas},
           {"Peso", "PESO", 270, 95, FormatoPeso},
           {"Média", "MEDIA", 370, 80, FormatoArroba}});

    // The lot's price lines in total.
    auto *subTotal = sum.add<korva::ReportSubReport>(QStringLiteral("ppSubReportTotalGeralClassi"));
    korva::Report &rtg = subRelatorio(subTotal, QStringLiteral("ppChildReportTotalGeralClassi"),
                                      d.totalGeralClassi, false);
    // A detail band is enough because the query returns a single row. The figures stand at 205,
    // 270 and 635 so that they line up with the head, weight and arroba columns of the class
    // table.
    korva::ReportBand *dtg =
        rtg.addBand(korva::BandKind::Detail, px(28), QStringLiteral("ppDetailBandTotalGeral"));
    linha(*dtg, QStringLiteral("ppLineTotalGeral"), 4, largura);
    rotulo(*dtg, QStringLiteral("ppLabelTotalGeral"), QStringLiteral("Total Geral:"), 0, 9, 200,
           true, Qt::AlignLeft, 11);
    campo(*dtg, d.totalGeralClassi, QStringLiteral("QUANTIDADE"), 205, 9, 60, FormatoCabecas,
          Qt::AlignRight, true);
    campo(*dtg, d.totalGeralClassi, QStringLiteral("PESO"), 270, 9, 95, FormatoPeso,
          Qt::AlignRight, true);
    campo(*dtg, d.totalGeralClassi, QStringLiteral("PESO_ARROBA"), 635, 9, largura - 635,
          FormatoArroba, Qt::AlignRight, true);

    // The value per species.
    auto *subAnimais = sum.add<korva::ReportSubReport>(QStringLiteral("ppSubReportAnimais"));
    korva::Report &ra = subRelatorio(subAnimais, QStringLiteral("ppChildReportAnimais"),
                                     d.animaisDetalhe, false);
    korva::ReportBand *ta =
        ra.addBand(korva::BandKind::Title, px(26), QStringLiteral("ppTitleBandAnimais"));
    rotulo(*ta, QStringLiteral("ppLabelAnimal"), QStringLiteral("Animal"), 0, 8, 200);
    rotulo(*ta, QStringLiteral("ppLabelValorT"), QStringLiteral("Valor T."), 210, 8, 140, true,
           Qt::AlignRight);
    linha(*ta, QStringLiteral("ppLineAnimais"), 24, 350);
    korva::ReportBand *da =
        ra.addBand(korva::BandKind::Detail, px(15), QStringLiteral("ppDetailBandAnimais"));
    campo(*da, d.animaisDetalhe, QStringLiteral("DESCRICAO_ESPECIE"), 0, 0, 200);
    campo(*da, d.animaisDetalhe, QStringLiteral("VALOR_TOTAL_ARROBA"), 210, 0, 140, FormatoPeso,
          Qt::AlignRight);
    korva::ReportBand *sa =
        ra.addBand(korva::BandKind::Summary, px(20), QStringLiteral("ppSummaryBandAnimais"));
    linha(*sa, QStringLiteral("ppLineTotalRomaneio"), 2, 350);
    rotulo(*sa, QStringLiteral("ppLabelTotalRomaneio"), QStringLiteral("Total Romaneio"), 0, 5,
           200);
    // Read from the current row rather than summed: the query repeats the lot total on each
    // species row.
    campo(*sa, d.animaisDetalhe, QStringLiteral("TOTAL_GERAL_ARROBA"), 210, 5, 140, FormatoPeso,
          Qt::AlignRight, true);

    // The condemned carcasses, then the lot's figures. Printed also without any, with the fixed
    // totals "0" and "0,0".
    ppSubReportCondenados =
        sum.add<korva::ReportSubReport>(QStringLiteral("ppSubReportCondenados"));
    korva::Report &rd = subRelatorio(ppSubReportCondenados,
                                     QStringLiteral("ppChildReportCondenados"), d.condenados, true);
    korva::ReportBand *td =
        rd.addBand(korva::BandKind::Title, px(40), QStringLiteral("ppTitleBandCondenados"));
    rotulo(*td, QStringLiteral("ppLabelCondenados"), QStringLiteral("Condenados"), 0, 6, 200, true,
           Qt::AlignLeft, 11);
    // These headings go into the title band and not into the species header, so they print once
    // for the block and stay there when no carcass is condemned.
    const QList<Coluna> colunasCond = {{"Classificação", "CLASSIFICACAO", 0, 200, {}},
                                       {"Tipificação", "TIPIFICACAO", 205, 160, {}},
                                       {"Qtd", "QUANTIDADE", 370, 60, QStringLiteral("#,##0")},
                                       {"Peso", "PESO", 435, 100, FormatoPeso},
                                       {"Media@", "MEDIA_ARROBA", 540, 90, FormatoArroba}};
    ppGroupHeaderCondenados = rd.addBand(korva::BandKind::GroupHeader, px(18),
                                         QStringLiteral("ppGroupHeaderBandCondenados"));
    ppGroupHeaderCondenados->groupField = QStringLiteral("ID_ESPECIE_GADO");
    // Kept in a member because Q_CondenadosAfterOpen hides it when the block is empty.
    ppLineEspecieCondenados =
        linha(*ppGroupHeaderCondenados, QStringLiteral("ppLineEspecieCondenados"), 1, largura);
    campo(*ppGroupHeaderCondenados, d.condenados, QStringLiteral("DESCRICAO_ESPECIE"), 0, 3, 300,
          {}, Qt::AlignLeft, true);
    korva::ReportBand *dd =
        rd.addBand(korva::BandKind::Detail, px(15), QStringLiteral("ppDetailBandCondenados"));
    for (const Coluna &c : colunasCond) {
        const Qt::Alignment alinha = c.formato.isEmpty() ? Qt::AlignLeft : Qt::AlignRight;
        rotulo(*td, QStringLiteral("ppLabelCond_") + QLatin1String(c.campo),
               QString::fromUtf8(c.titulo), c.x, 22, c.largura, true, alinha);
        campo(*dd, d.condenados, QString::fromLatin1(c.campo), c.x, 0, c.largura, c.formato,
              alinha);
    }
    linha(*td, QStringLiteral("ppLineCondenados"), 38, largura);
    korva::ReportBand *sd =
        rd.addBand(korva::BandKind::Summary, px(90), QStringLiteral("ppSummaryBandCondenados"));
    linha(*sd, QStringLiteral("ppLineTotalCondenados"), 2, largura);
    rotulo(*sd, QStringLiteral("ppLabelTotalCondenados"), QStringLiteral("Total Condenados:"), 0, 5,
           200);
    // Each of these two fields shares its position with one of the fixed labels below.
    // Q_CondenadosAfterOpen shows one of each pair and hides the other; with both visible they
    // would print on top of each other.
    ppDBTextQtdCondenados = campo(*sd, d.condenados, QStringLiteral("QUANTIDADE_ESPECIE"), 370, 5,
                                  60, QStringLiteral("#,##0"), Qt::AlignRight, true);
    ppDBTextPesoCondenados = campo(*sd, d.condenados, QStringLiteral("TOTAL_PESO"), 435, 5, 100,
                                   FormatoPeso, Qt::AlignRight, true);
    ppLabelQtdCondenadosZero = rotulo(*sd, QStringLiteral("ppLabelQtdCondenadosZero"),
                                      QStringLiteral("0"), 370, 5, 60, true, Qt::AlignRight);
    ppLabelPesoCondenadosZero = rotulo(*sd, QStringLiteral("ppLabelPesoCondenadosZero"),
                                       QStringLiteral("0,0"), 435, 5, 100, true, Qt::AlignRight);
    // The lot figures come from the main data set m although this band belongs to the condemned
    // report. They are the reason this sub-report has to print even when it has no rows: without
    // it the slip would lose its lot totals. Starting at 36 places them below the condemned totals
    // at 5.
    figuras(*sd, QStringLiteral("Lote"), "QUANTIDADE_CABECA", "TOTAL_GERAL", "TOTAL_GERAL_ARROBA",
            "TOTAL_MEDIA_ARROBA", "TOTAL_GERAL_MEDIA", 36, m);

    // Page footer.
    ppFooterBand1 = addBand(korva::BandKind::PageFooter, px(24), QStringLiteral("ppFooterBand1"));
    auto &rod = *ppFooterBand1;
    linha(rod, QStringLiteral("ppLineRodape"), 2, largura);
    rotulo(rod, QStringLiteral("ppLabelRodape"), LinhaRodape(), 0, 6, 200, false);
    rotulo(rod, QStringLiteral("ppLabelEmissao"), QStringLiteral("Emissão:"), 205, 6, 50, false);
    // In this format mm is the month, so the minutes are written as nn.
    sistema(rod, QStringLiteral("ppSystemVariable1"), korva::ReportSystemData::Data::DateTime, 257,
            6, 110, QStringLiteral("dd/mm/yyyy hh:nn"));
    rotulo(rod, QStringLiteral("ppLabelPag"), QStringLiteral("Pag.:"), 370, 6, 35, false);
    sistema(rod, QStringLiteral("ppSystemVariable2"), korva::ReportSystemData::Data::PageNumber,
            405, 6, 40);
    rotulo(rod, QStringLiteral("ppLabelNomeUsuarioTitulo"), QStringLiteral("Nome Usuário:"), 450, 6,
           85, false);
    // Left empty on purpose of the layout; ppLayout_MBeforePrint fills in the user when the report
    // is printed.
    ppLabelNomeUsuario = rotulo(rod, QStringLiteral("ppLabelNomeUsuario"), QString(), 535, 6,
                                largura - 535, false);
}

// Prepares the queries and builds both reports on first use, and does nothing on later calls.
// Layouts H and M both go through here before touching a query. The reports hold pointers to the
// query members of this window and the handlers capture this, so none of them may be used after
// the window is gone.
void TP_OrdemCompraDetalheLotes::defineRomaneioGrafico()
{
    if (romaneioGraficoDefinido_)
        return;
    using namespace korva::romaneio;
    preparaConsulta(Q_RomaneioAbate, "Q_RomaneioAbate", SqlRomaneioAbate(LotesUmLote));
    preparaConsulta(Q_ResumoRomaneioAbate, "Q_ResumoRomaneioAbate",
                    SqlResumoRomaneioAbate(LotesUmLote));
    preparaConsulta(Q_ResumoRomaneioAbate2, "Q_ResumoRomaneioAbate2",
                    SqlResumoRomaneioAbate2(LotesUmLote));
    preparaConsulta(Q_LayoutM, "Q_LayoutM", sqlLayoutM());
    preparaConsulta(Q_TotalGeral, "Q_TotalGeral", sqlTotalGeral());
    preparaConsulta(Q_Classificacao, "Q_Classificacao", sqlClassificacao());
    preparaConsulta(Q_Tipificacao, "Q_Tipificacao", sqlTipificacao());
    preparaConsulta(Q_Qualidade, "Q_Qualidade", sqlQualidade());
    preparaConsulta(Q_TotalGeral_Classi, "Q_TotalGeral_Classi", sqlTotalGeralClassi());
    preparaConsulta(Q_Animais_Detalhe, "Q_Animais_Detalhe", sqlAnimaisDetalhe());
    preparaConsulta(Q_Condenados, "Q_Condenados", sqlCondenados());
    // Opening a main query starts a chain: Q_RomaneioAbate reopens its two summaries, Q_LayoutM
    // reopens the three queries that depend on the lot alone, and one of these, Q_Condenados, then
    // sets which totals are visible.
    Q_RomaneioAbate.afterOpen = [this](korva::DataSet &ds) { Q_RomaneioAbateAfterOpen(ds); };
    Q_LayoutM.afterOpen = [this](korva::DataSet &ds) { Q_LayoutMAfterOpen(ds); };
    Q_Condenados.afterOpen = [this](korva::DataSet &ds) { Q_CondenadosAfterOpen(ds); };

    rbRelatorioRomaneioAbate = std::make_unique<TR_RomaneioAbate>(
        &Q_RomaneioAbate, &Q_ResumoRomaneioAbate, &Q_ResumoRomaneioAbate2);
    rbRelatorioRomaneioAbate->beforePrint = [this](korva::Report &) {
        rbRelatorioRomaneioAbateBeforePrint();
    };
    // Tied to the header band, so the logo is loaded each time that band prints, unlike layout M,
    // which loads it once for the report.
    rbRelatorioRomaneioAbate->ppHeaderBand1->beforePrint = [this](korva::ReportBand &) {
        ppHeaderBand1BeforePrint(*rbRelatorioRomaneioAbate->ppImage1);
    };
    // Filled by position, so the order must follow the members of Dados; a swapped pair of queries
    // would bind bands to a data set without their fields.
    ppLayout_M = std::make_unique<TR_LayoutM>(TR_LayoutM::Dados{
        &Q_LayoutM, &Q_TotalGeral, &Q_Classificacao, &Q_Tipificacao, &Q_Qualidade,
        &Q_TotalGeral_Classi, &Q_Animais_Detalhe, &Q_Condenados});
    ppLayout_M->beforePrint = [this](korva::Report &) { ppLayout_MBeforePrint(); };
    ppLayout_M->ppGroupHeaderBand2->beforePrint = [this](korva::ReportBand &) {
        ppGroupHeaderBand2BeforePrint();
    };
    // Set last, so that an exception in the preparation leaves it false and the next call goes
    // through all the steps again.
    romaneioGraficoDefinido_ = true;
}

namespace {

// Closing first makes a query left open by an earlier slip run again with the new lot. The open
// also fires the query's afterOpen handler, so dependent queries are refreshed before this
// returns.
void reabreLote(korva::Query &q, const QVariant &lote)
{
    q.close();
    q.paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(lote);
    q.open();
}

// Besides answering, it tells the user when there is nothing to print, so callers only need to
// return. The message also appears when the caller asked for no preview.
bool semDados(korva::DataSet &ds)
{
    if (!ds.isEmpty())
        return false;
    korva::dialogs().message(korva::MessageKind::Information,
                             QStringLiteral("Não há dados para impressão do relatório!"));
    return true;
}

} // namespace

void TP_OrdemCompraDetalheLotes::Q_RomaneioAbateAfterOpen(korva::DataSet &)
{
    korva::romaneio::ReabreResumosRomaneioAbate(Q_RomaneioAbate, Q_ResumoRomaneioAbate,
                                                Q_ResumoRomaneioAbate2);
}

// Takes the lot from the query's own parameter, so the dependent queries follow whatever lot it
// was opened with. Q_TotalGeral is not reopened here because it also needs the key range, nor are
// the three per-species queries, which wait for their header band. This runs before the check for
// an empty slip.
void TP_OrdemCompraDetalheLotes::Q_LayoutMAfterOpen(korva::DataSet &)
{
    const QVariant lote = Q_LayoutM.paramByName(QStringLiteral("ID_LOTE_ABATE")).value();
    reabreLote(Q_TotalGeral_Classi, lote);
    reabreLote(Q_Animais_Detalhe, lote);
    reabreLote(Q_Condenados, lote);
}

void TP_OrdemCompraDetalheLotes::Q_CondenadosAfterOpen(korva::DataSet &ds)
{
    // The handler is attached before the report is built, so it must cope with the report not
    // existing yet.
    if (!ppLayout_M)
        return;
    // Without condemned carcasses the totals are the fixed texts and the species separator
    // has nothing to separate.
    const bool vazio = ds.isEmpty();
    ppLayout_M->ppDBTextQtdCondenados->visible = !vazio;
    ppLayout_M->ppDBTextPesoCondenados->visible = !vazio;
    ppLayout_M->ppLabelQtdCondenadosZero->visible = vazio;
    ppLayout_M->ppLabelPesoCondenadosZero->visible = vazio;
    ppLayout_M->ppLineEspecieCondenados->visible = !vazio;
}

void TP_OrdemCompraDetalheLotes::rbRelatorioRomaneioAbateBeforePrint()
{
    // The user is set at print time because the report object is built once and reused for later
    // slips.
    rbRelatorioRomaneioAbate->ppLabelUsuario->caption =
        QStringLiteral("Usuário: ") + UsuarioBanco();
}

void TP_OrdemCompraDetalheLotes::ppHeaderBand1BeforePrint(korva::ReportImage &logo)
{
    // LogotipoEmpresa gives an empty image for a missing or unreadable logo.
    logo.picture = LogotipoEmpresa();
}

void TP_OrdemCompraDetalheLotes::ppLayout_MBeforePrint()
{
    // Read once per print (the report's before-print runs once); LogotipoEmpresa gives an
    // empty image for a missing or unreadable logo.
    korva::ReportImage &logo = *ppLayout_M->ppImage1;
    // A hidden logo is not loaded, which spares the read.
    if (logo.visible)
        logo.picture = LogotipoEmpresa();
    ppLayout_M->ppLabelNomeUsuario->caption = UsuarioBanco();
}

// Refreshes the class, typification and quality queries for the species about to print, which is
// the current row of Q_TotalGeral. The key range can be read from any row of Q_LayoutM, because
// its minimum and maximum are windows over the whole lot. A null species matches no row in these
// queries, as SQL equality with null does not hold, so its blocks come out empty.
void TP_OrdemCompraDetalheLotes::ppGroupHeaderBand2BeforePrint()
{
    const QVariant lote = Q_LayoutM.paramByName(QStringLiteral("ID_LOTE_ABATE")).value();
    const QVariant especie = Q_TotalGeral.fieldByName(QStringLiteral("ID_ESPECIE_GADO"))->value();
    const QVariant primeira = Q_LayoutM.fieldByName(QStringLiteral("primeira_cabeca"))->value();
    const QVariant ultima = Q_LayoutM.fieldByName(QStringLiteral("ultima_cabeca"))->value();
    for (korva::Query *q : {&Q_Classificacao, &Q_Tipificacao, &Q_Qualidade}) {
        q->close();
        q->paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(lote);
        q->paramByName(QStringLiteral("ID_ESPECIE_GADO")).setValue(especie);
        // Q_Classificacao reads price lines and not weighings, so its SQL has no key range
        // parameters to set.
        if (q != &Q_Classificacao) {
            q->paramByName(QStringLiteral("PRIMEIRA_CABECA")).setValue(primeira);
            q->paramByName(QStringLiteral("ULTIMA_CABECA")).setValue(ultima);
        }
        // All three must be open again before the band's sub-reports print, or these would show
        // the previous species.
        q->open();
    }
}

// Shows a report in a preview form that lives only for this call. The form is released on both
// paths, and an exception from the preview is passed on after the release. The report is not owned
// by the form here and stays available for the next slip.
void TP_OrdemCompraDetalheLotes::previewRomaneio(korva::Report &relatorio)
{
    relatorio.deviceType = korva::Report::Device::Screen;
    TF_Preview *preview = nullptr;
    korva::createForm(preview, static_cast<QObject *>(window()));
    try {
        preview->Execute(relatorio);
    } catch (...) {
        preview->free();
        throw;
    }
    preview->free();
}

// Opening the main query also fills the two summaries through its afterOpen handler, so nothing
// else has to be opened here. With mostra false the data sets are left open on the lot and no
// window appears.
void TP_OrdemCompraDetalheLotes::ImprimeRomaneioLayoutH(const QVariant &idLote, bool mostra)
{
    defineRomaneioGrafico();
    reabreLote(Q_RomaneioAbate, idLote);
    if (semDados(Q_RomaneioAbate))
        return;
    if (mostra)
        previewRomaneio(*rbRelatorioRomaneioAbate);
}

// The order matters: the main query is opened first, then checked for rows, and only then is its
// key range read for Q_TotalGeral. On an empty result there is no row to take the range from.
void TP_OrdemCompraDetalheLotes::ImprimeRomaneioLayoutM(const QVariant &idLote, bool mostra)
{
    defineRomaneioGrafico();
    reabreLote(Q_LayoutM, idLote);
    if (semDados(Q_LayoutM))
        return;
    // Opened by hand and not through reabreLote because all three parameters must be set before it
    // runs. The range keeps the summary to keys between the first and last carcass that the main
    // query returned.
    Q_TotalGeral.close();
    Q_TotalGeral.paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(idLote);
    Q_TotalGeral.paramByName(QStringLiteral("PRIMEIRA_CABECA"))
        .setValue(Q_LayoutM.fieldByName(QStringLiteral("primeira_cabeca"))->value());
    Q_TotalGeral.paramByName(QStringLiteral("ULTIMA_CABECA"))
        .setValue(Q_LayoutM.fieldByName(QStringLiteral("ultima_cabeca"))->value());
    Q_TotalGeral.open();
    // The per-species queries are not open yet for this lot at this point; they are filled during
    // printing, one species at a time.
    if (mostra)
        previewRomaneio(*ppLayout_M);
}

// Layout N does not need defineRomaneioGrafico: its window brings its own queries and report, and
// is created for this one slip. It is released on both paths, with any exception passed on
// afterwards.
void TP_OrdemCompraDetalheLotes::ImprimeRomaneioLayoutN(const QVariant &idLote)
{
    TF_OrdemCompraDetalheRomaneioAbate *janela = nullptr;
    korva::createForm(janela, static_cast<QObject *>(window()));
    try {
        // A null lot is passed on as 0, since the method takes a plain double and has no way to
        // express a missing value.
        janela->visualizarRomaneio(idLote.isNull() ? 0 : idLote.toDouble());
    } catch (...) {
        janela->free();
        throw;
    }
    janela->free();
}
