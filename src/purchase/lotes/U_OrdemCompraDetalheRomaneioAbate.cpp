// The slaughter slip of layout N: its queries, its A4 report and the preview of one lot. Every
// weight, yield, mean and value is computed by the queries in numeric; the report only formats.

#include "U_OrdemCompraDetalheRomaneioAbate.h"

#include "U_Preview.h"
#include "consulta_sessao.h"
#include "funcoes_globais.h"
#include "relatorio_grafico.h"

#include "platform/db/field.h"

using namespace relatorio_grafico;

// Starts null, and neither the constructor nor visualizarRomaneio sets it, so code that creates
// the form through this pointer must assign it and test it before use.
TF_OrdemCompraDetalheRomaneioAbate *F_OrdemCompraDetalheRomaneioAbate = nullptr;

namespace {

// Gives one row per slaughter record of the lot. The lot's own figures are worked out once in lote
// and figuras and repeated on each row, so the title and the summary band can read them from
// whichever record is current. A lot without slaughter records gives no rows at all, because the
// outer select starts from registro_abate. The column aliases are the names that criaRelatorio
// passes to campo and colunas, so renaming one means changing both places.
QStringList sqlRelatorio()
{
    // Example: farm gross 9000 with a 100 kg discount gives farm net 8900; plant gross 8700, plant
    // net 8600, 20 head, carcasses 4600 of which 100 are graxaria. Then quebra is 300,
    // media_quebra 15.00 and percentual_quebra 3.33; rendimento_frigorifico is (4600 - 100) / 8600
    // = 52.33 and rendimento_propriedade is 4600 / 8900 = 51.69, with graxaria left in. With no
    // farm weight, quebra is 0 instead of minus the whole plant weight, and the case tests keep
    // each yield from dividing by zero.
    return {
        QStringLiteral("with lote as ("),
        QStringLiteral("  select l.id_lote_abate, coalesce(l.peso_fazenda, 0) peso_propriedade_bruto,"),
        QStringLiteral("         coalesce(l.peso_fazenda, 0) - coalesce(l.desconto_quilos_lote, 0)"),
        QStringLiteral("           peso_propriedade_liquido,"),
        QStringLiteral("         coalesce(b.balancao_lote_bruto, 0) peso_frigorifico_bruto,"),
        QStringLiteral("         coalesce(b.balancao_lote_liquido, 0) peso_frigorifico_liquido,"),
        QStringLiteral("         (select count(*) from korva_pec.registro_abate r"),
        QStringLiteral("           where r.id_lote_abate = l.id_lote_abate) cabecas,"),
        QStringLiteral("         (select coalesce(sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)), 0)"),
        QStringLiteral("            from korva_pec.registro_abate r"),
        QStringLiteral("            join korva_pec.carcaca_pesagem c on c.id_carcaca_pesagem = r.id_carcaca_pesagem"),
        QStringLiteral("           where r.id_lote_abate = l.id_lote_abate) peso_carcacas,"),
        QStringLiteral("         (select coalesce(sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)), 0)"),
        QStringLiteral("            from korva_pec.registro_abate r"),
        QStringLiteral("            join korva_pec.carcaca_pesagem c on c.id_carcaca_pesagem = r.id_carcaca_pesagem"),
        QStringLiteral("            join korva_pec.tipificacao_gado t on t.id_tipificacao_gado = r.id_tipificacao"),
        QStringLiteral("           where r.id_lote_abate = l.id_lote_abate and t.graxaria = 1) peso_graxaria"),
        QStringLiteral("    from korva_pec.lote_abate l"),
        QStringLiteral("    left join korva_pec.v_carcaca_pesagem_balancao b on b.id_lote_abate = l.id_lote_abate"),
        QStringLiteral("   where l.id_lote_abate = :ID_LOTE_ABATE),"),
        QStringLiteral("figuras as ("),
        QStringLiteral("  select lote.*,"),
        QStringLiteral("         case when peso_propriedade_bruto > 0"),
        QStringLiteral("              then peso_propriedade_bruto - peso_frigorifico_bruto else 0 end quebra"),
        QStringLiteral("    from lote)"),
        QStringLiteral("select /*PRG# 3362*/ o.id_ordem_compra_gado, l.data data_abate, l.sequencia,"),
        QStringLiteral("       l.numero_lote, l.id_lote_abate,"),
        QStringLiteral("       to_char(o.id_entidade_proprietario, 'FM00000000') codigo_fornecedor,"),
        QStringLiteral("       to_char(o.id_entidade_proprietario, 'FM00000000') || ' - ' || pe.nome nome_fornecedor,"),
        QStringLiteral("       to_char(o.id_entidade_acessor, 'FM00000000') codigo_assessor,"),
        QStringLiteral("       to_char(o.id_entidade_acessor, 'FM00000000') || ' - ' || a.nome nome_assessor,"),
        QStringLiteral("       substr(pkg_lote_abate.propriedade_rural_lote(l.id_lote_abate), 1, 200) procedencia,"),
        QStringLiteral("       pkg_lote_abate.notas_fiscais(l.id_lote_abate) notas_produtor,"),
        QStringLiteral("       pkg_registro_abate.gta_lote_abate(o.id_ordem_compra_gado, l.id_lote_abate, 0) gtas,"),
        QStringLiteral("       r.sequencia_abate, r.id_registro_abate,"),
        QStringLiteral("       case when eg.sexo = 'F' then 'FÊMEA' else 'MACHO' end sexo,"),
        QStringLiteral("       cast(i.id_idade as text) || ' - ' || i.descricao idade,"),
        QStringLiteral("       t.descricao tipificacao,"),
        QStringLiteral("       cast(q.id_qualidade_carcaca as text) || ' - ' || q.descricao qualidade,"),
        QStringLiteral("       cl.descricao classificacao_pesagem, td.descricao destino,"),
        QStringLiteral("       case when exists (select 1 from korva_pec.ocorrencia_qualidade oq"),
        QStringLiteral("                          where oq.id_registro_abate = r.id_registro_abate)"),
        QStringLiteral("            then 'Sim' else 'Não' end \"Ocorrencia\","),
        QStringLiteral("       cam.codigo || ' - ' || cam.descricao \"Camara\","),
        QStringLiteral("       coalesce(c.peso1, 0) + coalesce(c.peso2, 0) peso_carcaca,"),
        QStringLiteral("       f.peso_propriedade_bruto, f.peso_propriedade_liquido,"),
        QStringLiteral("       f.peso_frigorifico_bruto, f.peso_frigorifico_liquido, f.quebra,"),
        QStringLiteral("       round(f.quebra / nullif(f.cabecas, 0), 2) media_quebra,"),
        QStringLiteral("       case when f.peso_propriedade_bruto > 0"),
        QStringLiteral("            then round(f.quebra / f.peso_propriedade_bruto * 100, 2) else 0 end"),
        QStringLiteral("         percentual_quebra,"),
        QStringLiteral("       f.cabecas, f.peso_carcacas, f.peso_graxaria,"),
        QStringLiteral("       case when f.peso_frigorifico_liquido > 0"),
        QStringLiteral("            then round((f.peso_carcacas - f.peso_graxaria) / f.peso_frigorifico_liquido"),
        QStringLiteral("                       * 100, 2) else 0 end rendimento_frigorifico,"),
        QStringLiteral("       case when f.peso_propriedade_liquido > 0"),
        QStringLiteral("            then round(f.peso_carcacas / f.peso_propriedade_liquido * 100, 2)"),
        QStringLiteral("            else 0 end rendimento_propriedade,"),
        QStringLiteral("       round(f.peso_propriedade_liquido / nullif(f.cabecas, 0), 2) media_propriedade,"),
        QStringLiteral("       round(f.peso_frigorifico_liquido / nullif(f.cabecas, 0), 2) media_frigorifico,"),
        QStringLiteral("       round(f.peso_carcacas / nullif(f.cabecas, 0), 2) media_abate"),
        QStringLiteral("  from korva_pec.registro_abate r"),
        QStringLiteral("  join korva_pec.lote_abate l on l.id_lote_abate = r.id_lote_abate"),
        QStringLiteral("  join korva_pec.ordem_compra_gado o on o.id_ordem_compra_gado = l.id_ordem_compra_gado"),
        QStringLiteral("  join figuras f on f.id_lote_abate = l.id_lote_abate"),
        QStringLiteral("  left join korva_pec.carcaca_pesagem c on c.id_carcaca_pesagem = r.id_carcaca_pesagem"),
        QStringLiteral("  left join korva_ven.entidade pe on pe.id_entidade = o.id_entidade_proprietario"),
        QStringLiteral("  left join korva_ven.entidade a on a.id_entidade = o.id_entidade_acessor"),
        QStringLiteral("  left join korva_pec.especie_gado eg on eg.id_especie_gado = c.id_especie_gado"),
        QStringLiteral("  left join korva_pec.idade i on i.id_idade = r.id_idade"),
        QStringLiteral("  left join korva_pec.tipificacao_gado t on t.id_tipificacao_gado = c.id_tipificacao_gado"),
        QStringLiteral("  left join korva_pec.tipificacao_gado td on td.id_tipificacao_gado = r.id_tipificacao"),
        QStringLiteral("  left join korva_pec.qualidade_carcaca q on q.id_qualidade_carcaca = c.id_qualidade_carcaca"),
        QStringLiteral("  left join korva_pec.classificacao_pesagem cl"),
        QStringLiteral("         on cl.id_classificacao_pesagem = c.id_classificacao_pesagem"),
        QStringLiteral("  left join korva_pec.endereco_estoque ee on ee.id_endereco_estoque = r.id_endereco_estoque"),
        QStringLiteral("  left join korva_pec.camara cam on cam.id_camara = ee.id_camara"),
        QStringLiteral(" where r.id_lote_abate = :ID_LOTE_ABATE"),
        QStringLiteral(" order by r.sequencia_abate, r.id_registro_abate"),
    };
}

// Reads the lot's price lines of weight type 'M' whatever the order was negotiated on, unlike
// sqlNegociacao, which picks the type from the order. Species must stay first in the order by,
// since the sub-report breaks its groups on id_especie_gado and a scattered species would print
// several subtotals. Weight classes sort by peso_inicial, so they come out from light to heavy and
// not by name.
QStringList sqlResumoAbate()
{
    return {
        QStringLiteral("select /*PRG# 3362*/ lp.id_especie_gado, eg.descricao especie,"),
        QStringLiteral("       i.descricao idade, q.descricao qualidade, cl.descricao classificacao,"),
        QStringLiteral("       t.descricao destino, lp.quantidade QUANTIDADE, lp.peso_liquido PESO_LIQUIDO"),
        QStringLiteral("  from korva_pec.lote_abate_preco lp"),
        QStringLiteral("  left join korva_pec.especie_gado eg on eg.id_especie_gado = lp.id_especie_gado"),
        QStringLiteral("  left join korva_pec.idade i on i.id_idade = lp.id_idade"),
        QStringLiteral("  left join korva_pec.qualidade_carcaca q on q.id_qualidade_carcaca = lp.id_qualidade_carcaca"),
        QStringLiteral("  left join korva_pec.classificacao_pesagem cl"),
        QStringLiteral("         on cl.id_classificacao_pesagem = lp.id_classificacao_pesagem"),
        QStringLiteral("  left join korva_pec.tipificacao_gado t on t.id_tipificacao_gado = lp.id_tipificacao_gado"),
        QStringLiteral(" where lp.id_lote_abate = :ID_LOTE_ABATE and lp.tipo_peso = 'M'"),
        QStringLiteral(" order by lp.id_especie_gado, t.descricao, cl.peso_inicial, q.descricao, i.descricao"),
    };
}

// Per invoice species, typification and unit price; only for a company that groups its lines
// by unit price.
QStringList sqlNegociacao()
{
    // The inner select groups and sums, the outer one derives the deductions from those sums. A
    // price per kilogram multiplies the net weight; for another unit, or none set, the weight is
    // first divided by 15. Example: 10 head, 2400 kg net at 300 per unit of 15 kg give 160 * 300 =
    // 48000; with a rate of 1.5 and 2 per head, Funrural is 720, Fundesa 20 and the net value
    // 47260. The invoice species replaces the line's own where it is set, in the select, the join
    // and the group by alike.
    return {
        QStringLiteral("select /*PRG# 3362*/ n.*,"),
        QStringLiteral("       round(n.valor_bruto * n.aliquota_funrural / 100, 2) valor_funrural,"),
        QStringLiteral("       n.cabecas * n.fundesa_cabeca valor_fundesa,"),
        QStringLiteral("       n.valor_bruto - round(n.valor_bruto * n.aliquota_funrural / 100, 2)"),
        QStringLiteral("         - n.cabecas * n.fundesa_cabeca valor_liquido"),
        QStringLiteral("  from (select 'Negociação ' || case when o.peso_morto = 1"),
        QStringLiteral("                                     then 'Peso de Carcaça (Morto)' else 'Peso Vivo' end"),
        QStringLiteral("               descricao_negociacao,"),
        QStringLiteral("               poc.unidade_compra UNIDADE_COMPRA,"),
        QStringLiteral("               coalesce(lp.id_especie_gado_nota, lp.id_especie_gado) id_especie_gado,"),
        QStringLiteral("               eg.descricao especie, t.descricao destino,"),
        QStringLiteral("               sum(lp.quantidade) cabecas, sum(lp.peso) peso_bruto,"),
        QStringLiteral("               sum(coalesce(lp.desconto_peso, 0)) desconto_peso,"),
        QStringLiteral("               sum(lp.peso_liquido) peso_liquido, lp.valor_unitario,"),
        // The company's kilogram unit is stored as its one-letter code "K".
        QStringLiteral("               sum(lp.valor_unitario * case when upper(poc.unidade_compra) in ('KG', 'K')"),
        QStringLiteral("                                            then lp.peso_liquido"),
        QStringLiteral("                                            else lp.peso_liquido / 15 end) valor_bruto,"),
        QStringLiteral("               pkg_parametros.aliquta_funrural_pecuarista(o.id_ordem_compra_gado)"),
        QStringLiteral("                 aliquota_funrural,"),
        QStringLiteral("               pkg_parametros.valor_fundesa_cabeca(o.id_ordem_compra_gado,"),
        QStringLiteral("                 coalesce(lp.id_especie_gado_nota, lp.id_especie_gado)) fundesa_cabeca"),
        QStringLiteral("          from korva_pec.lote_abate_preco lp"),
        QStringLiteral("          join korva_pec.lote_abate l on l.id_lote_abate = lp.id_lote_abate"),
        QStringLiteral("          join korva_pec.ordem_compra_gado o on o.id_ordem_compra_gado = l.id_ordem_compra_gado"),
        QStringLiteral("          join korva_pec.parametros pa on pa.codigo_empresa = o.codigo_empresa"),
        QStringLiteral("          left join korva_pec.parametro_ordem_compra_gado poc"),
        QStringLiteral("                 on poc.codigo_empresa = o.codigo_empresa"),
        QStringLiteral("          left join korva_pec.especie_gado eg"),
        QStringLiteral("                 on eg.id_especie_gado = coalesce(lp.id_especie_gado_nota, lp.id_especie_gado)"),
        QStringLiteral("          left join korva_pec.tipificacao_gado t on t.id_tipificacao_gado = lp.id_tipificacao_gado"),
        QStringLiteral("         where lp.id_lote_abate = :ID_LOTE_ABATE and lp.peso > 0"),
        QStringLiteral("           and lp.tipo_peso = case when o.peso_morto = 1 then 'M' else 'V' end"),
        QStringLiteral("           and pa.agrupar_itens_valor_unitario = 1"),
        QStringLiteral("         group by o.id_ordem_compra_gado, o.peso_morto, poc.unidade_compra,"),
        QStringLiteral("                  coalesce(lp.id_especie_gado_nota, lp.id_especie_gado), eg.descricao,"),
        QStringLiteral("                  lp.id_tipificacao_gado, t.descricao, lp.valor_unitario) n"),
        QStringLiteral(" order by n.id_especie_gado, n.destino, n.valor_unitario"),
    };
}

// One row per occurrence, so an animal with two discounts is listed twice. Occurrences without a
// positive discount are left out here, while the "Ocorrencia" column of sqlRelatorio answers 'Sim'
// for an occurrence of either kind; an animal can therefore be marked in the main list and be
// absent from this one.
QStringList sqlOcorrencias()
{
    return {
        QStringLiteral("select /*PRG# 3362*/ r.sequencia_abate, eg.descricao especie,"),
        QStringLiteral("       toq.codigo codigo_ocorrencia, toq.descricao descricao_ocorrencia,"),
        QStringLiteral("       oq.desconto_quilo desconto_quilos"),
        QStringLiteral("  from korva_pec.ocorrencia_qualidade oq"),
        QStringLiteral("  join korva_pec.registro_abate r on r.id_registro_abate = oq.id_registro_abate"),
        QStringLiteral("  join korva_pec.tipo_ocorrencia_qualidade toq"),
        QStringLiteral("    on toq.id_tipo_ocorrencia_qualidade = oq.id_tipo_ocorrencia_qualidade"),
        QStringLiteral("  left join korva_pec.carcaca_pesagem c on c.id_carcaca_pesagem = r.id_carcaca_pesagem"),
        QStringLiteral("  left join korva_pec.especie_gado eg on eg.id_especie_gado = c.id_especie_gado"),
        QStringLiteral(" where r.id_lote_abate = :ID_LOTE_ABATE and oq.desconto_quilo > 0"),
        QStringLiteral(" order by r.sequencia_abate, toq.codigo"),
    };
}

// One column of a table: heading, query field, left edge, width and display format. An empty
// formato marks a text column and makes colunas align it left; it must be "" and not null, because
// its first character is read. titulo is decoded as UTF-8 for its accents, campo and formato as
// Latin-1, so those two should stay plain ASCII. The two lists in the title band of criaRelatorio
// reuse the struct with other meanings for some members.
struct Coluna
{
    const char *titulo;
    const char *campo;
    double x;
    double largura;
    const char *formato;
};

// Adds a child report to the band and hands back its inner report for the caller to fill with
// bands. The child is not linked to the parent's current record, so its query has to restrict
// itself to the lot, which each one does through :ID_LOTE_ABATE. With printIfEmpty off, a lot
// without rows for that query gets no section, headings included. The report belongs to the
// sub-report component, so the reference must not outlive the band.
korva::Report &subRelatorio(korva::ReportBand &band, const QString &nome, korva::DataSet *dados)
{
    auto *sub = band.add<korva::ReportSubReport>(QStringLiteral("ppSubReport") + nome);
    korva::Report &r = *sub->report;
    r.name = QStringLiteral("ppChildReport") + nome;
    r.dataSet = dados;
    r.printIfEmpty = false;
    return r;
}

// Column heads on a band and their fields on another.
void colunas(korva::ReportBand &titulos, double y, korva::ReportBand &detalhe,
             korva::DataSet *dados, const QString &prefixo, std::initializer_list<Coluna> cols,
             int tamanho = 9)
{
    // Heading and value share x, width, alignment and font size, which keeps them in line although
    // they sit on different bands. The heading's component name is the prefix plus the field name;
    // criaRelatorio later finds the unit price heading by that name, and a distinct prefix per
    // table keeps names such as "especie" from colliding.
    for (const Coluna &c : cols) {
        const Qt::Alignment alinha = *c.formato ? Qt::AlignRight : Qt::AlignLeft;
        rotulo(titulos, prefixo + QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.x,
               y, c.largura, true, alinha, tamanho);
        campo(detalhe, dados, QString::fromLatin1(c.campo), c.x, 0, c.largura,
              QString::fromLatin1(c.formato), alinha, false, tamanho);
    }
}

} // namespace

// Gives each query its SQL and then builds the report around the query members; no lot is read
// until abreRomaneio sets the parameter and opens them. MainTable points at the main query, whose
// rows drive the report.
TF_OrdemCompraDetalheRomaneioAbate::TF_OrdemCompraDetalheRomaneioAbate(QObject *owner)
    : TF_Print_Form5(owner)
{
    setObjectName(QStringLiteral("F_OrdemCompraDetalheRomaneioAbate"));
    setWindowTitle(tr("Romaneio Abate"));
    preparaConsulta(QRelatorio, "QRelatorio", sqlRelatorio());
    preparaConsulta(Q_ResumoAbate, "Q_ResumoAbate", sqlResumoAbate());
    preparaConsulta(Q_Negociacao, "Q_Negociacao", sqlNegociacao());
    preparaConsulta(Q_Ocorrencias, "Q_Ocorrencias", sqlOcorrencias());
    MainTable = &QRelatorio;
    criaRelatorio();
    // Must follow criaRelatorio, which creates the report; taken earlier the pointer would be
    // null. ppReport keeps ownership and ppRelatorio is a plain view of it, so it must not be
    // deleted through this pointer.
    ppRelatorio = ppReport.get();
}

// Defaulted in the source file, where korva::Report is a complete type, as deleting the report
// held by ppReport requires.
TF_OrdemCompraDetalheRomaneioAbate::~TF_OrdemCompraDetalheRomaneioAbate() = default;

// Builds the whole layout in code, once per form. Bands refer to the query members by address and
// fields by name, so the same report serves one lot after another as the queries are reopened.
// Texts that depend on the session or on the opened data are created empty and filled by the two
// BeforePrint methods, which is why those components are kept in members.
void TF_OrdemCompraDetalheRomaneioAbate::criaRelatorio()
{
    ppReport = std::make_unique<korva::Report>();
    korva::Report &r = *ppReport;
    r.name = QStringLiteral("ppReport");
    r.documentName = QStringLiteral("Romaneio Abate");
    r.pageSize = QPageSize(QPageSize::A4);
    r.margins = QMarginsF(8, 8, 8, 8);
    r.dataSet = &QRelatorio;
    // Capturing this is sound because the form owns the report, so the callback cannot outlive the
    // object it calls.
    r.beforePrint = [this](korva::Report &) { ppReportBeforePrint(); };
    // Taken after page size and margins are set: A4 is 210 mm wide, less 8 on each side. The last
    // columns of the main, summary and negotiation tables take what remains after x = 636, 632 and
    // 634, so a narrower page or wider margins shrink those first, and the width must stay above
    // 636.
    const double largura = korva::mmToPixels(r.bandWidth());
    korva::DataSet *rel = &QRelatorio;

    // Title: the lot, then the column heads.
    korva::ReportBand &tit =
        *r.addBand(korva::BandKind::Title, px(168), QStringLiteral("ppTitleBand1"));
    // Reserves a 120 by 60 box with no picture yet; ppReportBeforePrint loads the logo. The title
    // label starts at 130 and is 260 narrower than the band, leaving 130 free on both sides, so it
    // clears the logo and is still centred on the page.
    ppImage1 = tit.add<korva::ReportImage>(QStringLiteral("ppImage1"));
    ppImage1->width = px(120);
    ppImage1->height = px(60);
    rotulo(tit, QStringLiteral("ppLabelTitulo"), QStringLiteral("Romaneio Abate"), 130, 18,
           largura - 260, true, Qt::AlignHCenter, 18)
        ->height = px(24);
    // In this list largura is unused and stays 0. Each heading is 100 wide and its value starts at
    // x + 102 with 80 of width, so a pair ends at x + 182, just short of the next one, 190 further
    // on.
    const Coluna cabecalho[] = {{"Data Abate", "data_abate", 0, 0, "dd/mm/yyyy"},
                                {"Ordem de Compra", "id_ordem_compra_gado", 190, 0, ""},
                                {"Lote", "numero_lote", 380, 0, ""},
                                {"Sequência", "sequencia", 570, 0, ""}};
    for (const Coluna &c : cabecalho) {
        rotulo(tit, QStringLiteral("ppLabel_") + QLatin1String(c.campo),
               QString::fromUtf8(c.titulo), c.x, 66, 100, true, Qt::AlignLeft, 9);
        campo(tit, rel, QString::fromLatin1(c.campo), c.x + 102, 66, 80,
              QString::fromLatin1(c.formato), Qt::AlignLeft, false, 9);
    }
    // In this list x is unused and largura carries the vertical position of the row, not a width.
    // The rows step by 15 from 80 to 140, which leaves room for the column heads at 156; another
    // row means moving those heads, their line at 166 and the band height of 168.
    const Coluna linhas[] = {{"Fornecedor", "nome_fornecedor", 0, 80, ""},
                             {"Assessor Pecuário", "nome_assessor", 0, 95, ""},
                             {"Município", "procedencia", 0, 110, ""},
                             {"NF Produtor", "notas_produtor", 0, 125, ""},
                             {"GTA", "gtas", 0, 140, ""}};
    for (const Coluna &c : linhas) {
        rotulo(tit, QStringLiteral("ppLabel_") + QLatin1String(c.campo),
               QString::fromUtf8(c.titulo), 0, c.largura, 110, true, Qt::AlignLeft, 9);
        campo(tit, rel, QString::fromLatin1(c.campo), 112, c.largura, largura - 112, {},
              Qt::AlignLeft, false, 9);
    }
    korva::ReportBand &det =
        *r.addBand(korva::BandKind::Detail, px(14), QStringLiteral("ppDetailBand1"));
    // Font size 7 instead of the default 9 lets ten columns share the width. The "Ocorrencia" and
    // "Camara" fields carry capitals because the query quotes those aliases. Each column starts
    // just after the previous one ends, so widening one means shifting all those to its right.
    colunas(tit, 156, det, rel, QStringLiteral("ppLabelColuna_"),
            {{"Seq.", "sequencia_abate", 0, 26, "0"},
             {"Peso", "peso_carcaca", 28, 48, "#,##0.00"},
             {"Sexo", "sexo", 82, 38, ""},
             {"Idade", "idade", 122, 86, ""},
             {"Tipificação", "tipificacao", 210, 80, ""},
             {"Qualidade", "qualidade", 292, 120, ""},
             {"Classificação", "classificacao_pesagem", 414, 86, ""},
             {"Ocorrência", "Ocorrencia", 502, 46, ""},
             {"Destino", "destino", 550, 84, ""},
             {"Câmara", "Camara", 636, largura - 636, ""}},
            7);
    linha(tit, QStringLiteral("ppLineColunas"), 166, largura);

    // The lot's summary by species, destination, class, quality and age, after the records.
    korva::ReportBand *grupo =
        r.addBand(korva::BandKind::GroupHeader, 0, QStringLiteral("ppGroupHeaderBand1"));
    // The query returns a single lot, so this value never changes between rows and the group
    // closes once, after the last animal. The zero-height header prints nothing and serves to open
    // the group whose footer carries the summary.
    grupo->groupField = QStringLiteral("id_lote_abate");
    korva::ReportBand &fimLote =
        *r.addBand(korva::BandKind::GroupFooter, px(4), QStringLiteral("ppGroupFooterBand1"));
    fimLote.groupField = QStringLiteral("id_lote_abate");
    korva::Report &ra = subRelatorio(fimLote, QStringLiteral("ResumoAbate"), &Q_ResumoAbate);
    korva::ReportBand &ta =
        *ra.addBand(korva::BandKind::Title, px(40), QStringLiteral("ppTitleBand3"));
    rotulo(ta, QStringLiteral("ppLabelResumoAbate"), QStringLiteral("Resumo do Abate"), 0, 6, 300,
           true, Qt::AlignLeft, 12);
    korva::ReportBand &ga =
        *ra.addBand(korva::BandKind::GroupHeader, 0, QStringLiteral("ppGroupHeaderBand3"));
    // This header has no height either; it marks where a species begins, and the subtotals below
    // take it as the group that resets them. Its field must match the one of the group footer and
    // the first sort key of sqlResumoAbate.
    ga.groupField = QStringLiteral("id_especie_gado");
    korva::ReportBand &da =
        *ra.addBand(korva::BandKind::Detail, px(14), QStringLiteral("ppDetailBand3"));
    colunas(ta, 24, da, &Q_ResumoAbate, QStringLiteral("ppLabelResumoAbate_"),
            {{"Espécie", "especie", 0, 110, ""},
             {"Destino", "destino", 112, 120, ""},
             {"Classificação", "classificacao", 234, 130, ""},
             {"Qualidade", "qualidade", 366, 110, ""},
             {"Idade", "idade", 478, 90, ""},
             {"Cabeças", "QUANTIDADE", 570, 60, "#,##0"},
             {"Peso", "PESO_LIQUIDO", 632, largura - 632, "#,##0.00"}});
    linha(ta, QStringLiteral("ppLineResumoAbate"), 38, largura);
    korva::ReportBand &fa =
        *ra.addBand(korva::BandKind::GroupFooter, px(18), QStringLiteral("ppGroupFooterBand3"));
    fa.groupField = QStringLiteral("id_especie_gado");
    linha(fa, QStringLiteral("ppLineEspecieResumo"), 1, largura - 570, 570);
    // Passing &ga limits the sum to the current species, while the same call without a group, in
    // the summary band, runs over all rows. Example: species lines of 12 and 8 head, then another
    // species with 5, print subtotals 20 and 5 and a total of 25. The x and width repeat those of
    // the summed column, so the figures stand under it.
    soma(fa, &Q_ResumoAbate, QStringLiteral("ppDBCalcCabecasEspecie"), QStringLiteral("QUANTIDADE"),
         570, 3, 60, QStringLiteral("#,##0"), &ga);
    soma(fa, &Q_ResumoAbate, QStringLiteral("ppDBCalcPesoEspecie"), QStringLiteral("PESO_LIQUIDO"),
         632, 3, largura - 632, QStringLiteral("#,##0.00"), &ga);
    korva::ReportBand &sa =
        *ra.addBand(korva::BandKind::Summary, px(20), QStringLiteral("ppSummaryBand3"));
    linha(sa, QStringLiteral("ppLineResumoAbateTotal"), 2, largura);
    rotulo(sa, QStringLiteral("ppLabelResumoAbateTotal"), QStringLiteral("Total"), 0, 5, 100);
    soma(sa, &Q_ResumoAbate, QStringLiteral("ppDBCalcCabecas"), QStringLiteral("QUANTIDADE"), 570,
         5, 60, QStringLiteral("#,##0"));
    soma(sa, &Q_ResumoAbate, QStringLiteral("ppDBCalcPeso"), QStringLiteral("PESO_LIQUIDO"), 632, 5,
         largura - 632, QStringLiteral("#,##0.00"));

    // Summary: the lot's weights, yields and means; the negotiation; the occurrences.
    korva::ReportBand &sum =
        *r.addBand(korva::BandKind::Summary, px(140), QStringLiteral("ppSummaryBand1"));
    rotulo(sum, QStringLiteral("ppLabelResumo"), QStringLiteral("Resumo"), 0, 10, 200, true,
           Qt::AlignLeft, 12);
    const QString kg = QStringLiteral("#,##0.00");
    // The percentages arrive already multiplied by 100 and rounded by the query; the format just
    // adds the sign as quoted text. A format that scales by itself would print them a hundred
    // times too large.
    const QString pct = QStringLiteral("#,##0.00\" %\"");
    rotulo(sum, QStringLiteral("ppLabelPesoBalanca"), QStringLiteral("Peso Balança"), 120, 30, 110,
           true, Qt::AlignRight, 9);
    rotulo(sum, QStringLiteral("ppLabelMediaPesoLiquido"), QStringLiteral("Média Peso Liquido"),
           235, 30, 120, true, Qt::AlignRight, 9);
    rotulo(sum, QStringLiteral("ppLabelRendimentoQuebra"), QStringLiteral("Rendimento/Quebra"), 360,
           30, 120, true, Qt::AlignRight, 9);
    linha(sum, QStringLiteral("ppLineResumo"), 45, 485);
    // A row of the small table in the summary band: its label, the query fields for its three
    // number columns and its vertical position. An empty field name leaves that cell blank.
    struct LinhaResumo
    {
        const char *rotulo;
        const char *balanca;
        const char *media;
        const char *rendimento;
        double y;
    };
    // The weight column shows the gross scale weights of farm and plant, while the means and
    // yields beside them come from the net weights. Dividing the printed weight by the head count
    // therefore need not give the printed mean: with 9000 gross, 8900 net and 20 head, the row
    // shows 9000 and 445. Carcass weight has no yield of its own, hence its empty last name.
    const LinhaResumo resumo[] = {{"Propriedade", "peso_propriedade_bruto", "media_propriedade",
                                   "rendimento_propriedade", 50},
                                  {"Frigorífico", "peso_frigorifico_bruto", "media_frigorifico",
                                   "rendimento_frigorifico", 65},
                                  {"Quebra", "quebra", "media_quebra", "percentual_quebra", 80},
                                  {"Peso Carcaça", "peso_carcacas", "media_abate", "", 95}};
    for (const LinhaResumo &l : resumo) {
        rotulo(sum, QStringLiteral("ppLabelResumo_") + QLatin1String(l.balanca),
               QString::fromUtf8(l.rotulo), 0, l.y, 118, true, Qt::AlignLeft, 9);
        // The positions are written as 120.0 and not 120 because the elements of a braced list in
        // a range-for must all have the same tuple type; an int in one of them would not compile.
        // Each value is 110 wide and ends at 230, 355 or 480, the right edges of the three
        // headings above.
        for (const auto &[nome, x, formato] :
             {std::tuple{l.balanca, 120.0, kg}, std::tuple{l.media, 245.0, kg},
              std::tuple{l.rendimento, 370.0, pct}}) {
            if (*nome)
                campo(sum, rel, QString::fromLatin1(nome), x, l.y, 110, formato, Qt::AlignRight,
                      false, 9);
        }
    }
    rotulo(sum, QStringLiteral("ppLabelCabecas"), QStringLiteral("Cabeças"), 0, 110, 118, true,
           Qt::AlignLeft, 9);
    campo(sum, rel, QStringLiteral("cabecas"), 120, 110, 110, QStringLiteral("#,##0"),
          Qt::AlignRight, false, 9);

    // Q_Negociacao returns rows just for a company with agrupar_itens_valor_unitario set to 1; for
    // others the query is empty and this section is skipped, without a separate test here.
    korva::Report &rn = subRelatorio(sum, QStringLiteral("Negociacao"), &Q_Negociacao);
    ppTitleBand2 = rn.addBand(korva::BandKind::Title, px(46), QStringLiteral("ppTitleBand2"));
    // The section title and the price heading depend on the order, so they are set when the band
    // is about to print, with the query already open, and not while the layout is built.
    ppTitleBand2->beforePrint = [this](korva::ReportBand &) { ppTitleBand2BeforePrint(); };
    ppLabelNegociacao = rotulo(*ppTitleBand2, QStringLiteral("ppLabelNegociacao"), QString(), 0, 8,
                               400, true, Qt::AlignLeft, 12);
    korva::ReportBand &gn =
        *rn.addBand(korva::BandKind::GroupHeader, 0, QStringLiteral("ppGroupHeaderBand4"));
    gn.groupField = QStringLiteral("id_especie_gado");
    korva::ReportBand &dn =
        *rn.addBand(korva::BandKind::Detail, px(14), QStringLiteral("ppDetailBand4"));
    colunas(*ppTitleBand2, 28, dn, &Q_Negociacao, QStringLiteral("ppLabelNegociacao_"),
            {{"Espécie", "especie", 0, 60, ""},
             {"Destino", "destino", 62, 80, ""},
             {"Cabeças", "cabecas", 144, 40, "#,##0"},
             {"Peso Bruto", "peso_bruto", 186, 58, "#,##0.00"},
             {"Ocorrências (Kg)", "desconto_peso", 246, 80, "#,##0.00"},
             {"Peso Líquido", "peso_liquido", 328, 62, "#,##0.00"},
             {"Valor", "valor_unitario", 392, 58, "#,##0.00"},
             {"Total Bruto", "valor_bruto", 452, 70, "#,##0.00"},
             {"Funrural", "valor_funrural", 524, 56, "#,##0.00"},
             {"Fundesa", "valor_fundesa", 582, 50, "#,##0.00"},
             {"Valor Líquido", "valor_liquido", 634, largura - 634, "#,##0.00"}},
            8);
    // colunas returns nothing, so the price heading is fetched back by its generated name: the
    // prefix "ppLabelNegociacao_" plus the field "valor_unitario". Changing either one breaks the
    // match and leaves ppLabelValorUnitario without its label, which ppTitleBand2BeforePrint then
    // dereferences. The cast holds because rotulo creates a ReportLabel under that name.
    for (const auto &c : ppTitleBand2->components)
        if (c->name == QStringLiteral("ppLabelNegociacao_valor_unitario"))
            ppLabelValorUnitario = static_cast<korva::ReportLabel *>(c.get());
    linha(*ppTitleBand2, QStringLiteral("ppLineNegociacao"), 44, largura);
    korva::ReportBand &fn =
        *rn.addBand(korva::BandKind::GroupFooter, px(18), QStringLiteral("ppGroupFooterBand4"));
    fn.groupField = QStringLiteral("id_especie_gado");
    linha(fn, QStringLiteral("ppLineEspecieNegociacao"), 1, largura - 144, 144);
    // Subtotals per species. The unit price is left out, since adding prices up has no meaning.
    // Each x and width repeats the matching column in the colunas call above, so the two lists
    // have to change together.
    for (const auto &[campoSoma, x, l] :
         {std::tuple {"cabecas", 144.0, 40.0}, std::tuple {"peso_bruto", 186.0, 58.0},
          std::tuple {"desconto_peso", 246.0, 80.0}, std::tuple {"peso_liquido", 328.0, 62.0},
          std::tuple {"valor_bruto", 452.0, 70.0}, std::tuple {"valor_funrural", 524.0, 56.0},
          std::tuple {"valor_fundesa", 582.0, 50.0},
          std::tuple {"valor_liquido", 634.0, largura - 634}}) {
        // The name is wrapped in QByteArray so that == compares text; on two plain char pointers
        // it would compare addresses. Heads get a whole-number format, weights and values two
        // decimals.
        auto *s = soma(fn, &Q_Negociacao,
                       QStringLiteral("ppDBCalcNegociacao_") + QLatin1String(campoSoma),
                       QString::fromLatin1(campoSoma), x, 3, l,
                       QByteArray(campoSoma) == "cabecas" ? QStringLiteral("#,##0") : kg, &gn);
        // Matches the size 8 passed to colunas for this table, so the subtotals line up with the
        // rows they add.
        s->font.pixelSize = 8;
    }
    korva::ReportBand &sn =
        *rn.addBand(korva::BandKind::Summary, px(36), QStringLiteral("ppSummaryBand4"));
    rotulo(sn, QStringLiteral("ppLabelFundesaCabeca"), QStringLiteral("Fundesa por cabeça:"), 0, 6,
           120, true, Qt::AlignLeft, 9);
    campo(sn, &Q_Negociacao, QStringLiteral("fundesa_cabeca"), 120, 6, 100,
          QStringLiteral("\"R$ \"#,##0.00"), Qt::AlignLeft, false, 9);
    rotulo(sn, QStringLiteral("ppLabelAliquotaFunrural"), QStringLiteral("Alíquota Funrural:"), 0,
           20, 120, true, Qt::AlignLeft, 9);
    // The rate is held as a percentage, 1.5 for 1.5 %, and sqlNegociacao divides it by 100 when it
    // applies it, so the format adds the sign without scaling.
    campo(sn, &Q_Negociacao, QStringLiteral("aliquota_funrural"), 120, 20, 100,
          QStringLiteral("#,##0.00\"%\""), Qt::AlignLeft, false, 9);

    // Second section of the summary band, fed by its own query; a lot without discounted
    // occurrences prints neither its title nor its heads.
    korva::Report &ro = subRelatorio(sum, QStringLiteral("Ocorrencias"), &Q_Ocorrencias);
    korva::ReportBand &to =
        *ro.addBand(korva::BandKind::Title, px(42), QStringLiteral("ppTitleBand5"));
    rotulo(to, QStringLiteral("ppLabelOcorrencias"), QStringLiteral("Ocorrências Abate"), 0, 8, 300,
           true, Qt::AlignLeft, 12);
    korva::ReportBand &dOc =
        *ro.addBand(korva::BandKind::Detail, px(14), QStringLiteral("ppDetailBand5"));
    colunas(to, 26, dOc, &Q_Ocorrencias, QStringLiteral("ppLabelOcorrencias_"),
            {{"Seq.", "sequencia_abate", 0, 40, "0"},
             {"Espécie", "especie", 50, 140, ""},
             {"Ocorrência", "codigo_ocorrencia", 195, 80, ""},
             {"Descrição", "descricao_ocorrencia", 280, 250, ""},
             {"Desconto (Kg)", "desconto_quilos", 535, 90, "#,##0.00"}});
    // Ends at 625, the right edge of the last column (535 + 90), since this table does not use the
    // full width.
    linha(to, QStringLiteral("ppLineOcorrencias"), 40, 625);

    // Page footer.
    korva::ReportBand &rod =
        *r.addBand(korva::BandKind::PageFooter, px(22), QStringLiteral("ppFooterBand1"));
    linha(rod, QStringLiteral("ppLineRodape"), 2, largura);
    // LinhaRodape is evaluated while the report is built and stays fixed for the life of the form,
    // unlike the user name at the right, which is read again at each print.
    rotulo(rod, QStringLiteral("ppLabelRodape"), LinhaRodape(), 0, 6, 200, false);
    rotulo(rod, QStringLiteral("ppLabelEmissao"), QStringLiteral("Emissão:"), 205, 6, 50, false);
    sistema(rod, QStringLiteral("ppSystemVariable1"), korva::ReportSystemData::Data::DateTime, 257,
            6, 110, QStringLiteral("dd/mm/yyyy h:nn"));
    rotulo(rod, QStringLiteral("ppLabelPag"), QStringLiteral("Pag.:"), 370, 6, 35, false);
    sistema(rod, QStringLiteral("ppSystemVariable2"), korva::ReportSystemData::Data::PageNumber,
            405, 6, 40);
    // Created without text and kept in a member, as ppReportBeforePrint writes the database user
    // into it.
    ppLabelUsuario = rotulo(rod, QStringLiteral("ppLabelUsuario"), QString(), 450, 6,
                            largura - 450, false, Qt::AlignRight);
}

// Runs when the report starts printing, so the logo and the user reflect the session at that
// moment and not at the creation of the form. It relies on ppImage1 and ppLabelUsuario, which
// criaRelatorio sets.
void TF_OrdemCompraDetalheRomaneioAbate::ppReportBeforePrint()
{
    // LogotipoEmpresa gives an empty image for a missing or unreadable logo.
    ppImage1->picture = LogotipoEmpresa();
    ppLabelUsuario->caption = UsuarioBanco();
}

// Reads the negotiation text and the purchase unit from the current row of Q_Negociacao. The text
// is the same on every row, because it depends on the order and a lot belongs to one order. The
// unit is shown as stored: a code "K" gives "Valor (K)".
void TF_OrdemCompraDetalheRomaneioAbate::ppTitleBand2BeforePrint()
{
    ppLabelNegociacao->caption =
        Q_Negociacao.fieldByName(QStringLiteral("descricao_negociacao"))->asString();
    ppLabelValorUnitario->caption = QStringLiteral("Valor (")
        + Q_Negociacao.fieldByName(QStringLiteral("UNIDADE_COMPRA"))->asString()
        + QStringLiteral(")");
}

// Loads one lot into all the queries of the report. Each is closed before its parameter changes
// and then opened again, so a form already showing a lot can be pointed at another. All of them
// need the same id: the sub-reports are not linked to the main query, and one left out of this
// loop would print the previous lot's data or none.
void TF_OrdemCompraDetalheRomaneioAbate::abreRomaneio(double id_lote_abate)
{
    for (korva::Query *q : {&QRelatorio, &Q_ResumoAbate, &Q_Negociacao, &Q_Ocorrencias}) {
        q->close();
        q->paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(id_lote_abate);
        q->open();
    }
}

// Opens the data first, since the BeforePrint methods read fields from the open queries, then
// directs the report to the screen and shows it in a preview form. The queries stay open
// afterwards, until the next call to abreRomaneio closes them.
void TF_OrdemCompraDetalheRomaneioAbate::visualizarRomaneio(double id_lote_abate)
{
    abreRomaneio(id_lote_abate);
    ppReport->deviceType = korva::Report::Device::Screen;
    TF_Preview *preview = nullptr;
    korva::createForm(preview, this);
    try {
        preview->Execute(*ppReport);
    } catch (...) {
        // The preview is freed on the error path too, and the exception goes on to the caller.
        // Without this, each failed preview would stay alive until its owner, this form, is
        // destroyed.
        preview->free();
        throw;
    }
    preview->free();
}
