#pragma once

// SQL of the data sets the text weighing slips read: the order detail window's print data
// sets and the settlement file's own queries are built here from one text each; what differs
// between them (halves counted as half a head, or whole carcasses) is an argument.
//
// Parameters: the lot (ID_LOTE_ABATE, or LOTE_ABATE for the totals), the species
// (ID_ESPECIE_GADO, 0 = all) and the carcass range (PRIMEIRA_CABECA, ULTIMA_CABECA: keys of
// KORVA_PEC.CARCACA_PESAGEM). Every parameter is numeric.

#include <QString>

namespace korva::romaneio {

// How the summaries count a carcass: each half half a head under its own typification and
// quality (the detail window's slips), or the whole carcass one head under the carcass's.
enum class Contagem { MeiaCabeca, CarcacaInteira };

// Header row of a lot: Lote, "Ordem Compra", OBSERVACOES, DESCRICAO_DESTINO,
// "Propriedade Rural", Cidade, UF, Pecuarista, HORA_INICIO, DATA_INICIO, "Espécie", "Cabeças",
// DATA_ABATE, NUMERO_LOTE, SEQUENCIA. "Cabeças" is the heads received into the lot's pens,
// alive and found dead.
QString sqlCabecalho();
// The lot's carcass rows ascending by key; with the numbering columns (Item, "Peso@",
// SEQUENCIA_ABATE_REGISTRO) or without them.
QString sqlCarcacas(bool comNumeracao = true);
// Totals of the lot, species and range with the lot's sanitary slaughters. Column names are
// the window's ("Total Final", "Qtde Cabeças", "Média") or the settlement file's
// (Total_Final, Qtde_Cabecas, Media).
QString sqlTotalizacao(bool nomesArquivo = false);
QString sqlTotalEspecie();
QString sqlTotalClassificacao();
QString sqlTotalTipificacao(Contagem contagem);
QString sqlTotalQualidade(Contagem contagem);
QString sqlTotalLayoutD(Contagem contagem);
// Layout L: per weight classification and unit value of the lot's price lines.
QString sqlClassificacaoLayoutL();

// A weight less its discount, as an SQL expression over two numeric expressions: the weight
// minus ROUND(weight x percentage / 100, 2); an empty percentage counts as 0 %. The carcass
// total's discount is taken on the total, not added from the halves.
QString sqlPesoMenosDesconto(const QString &peso, const QString &percentual);

// Weighing report (layout G). Kind of a carcass, 0 to 5: regular carcasses by quality
// ('NORMAL', 'REGULAR', 'FRACO'), the condemned with a discount by typification ('TF',
// 'CONSERVA'), then anything else. Parameter ID_LOTE_ABATE.
// Header: DATA_ABATE, ASSESSOR, PECUARISTA, LOTE, HORA_INICIO, HORA_FIM.
QString sqlCabecalhoRelatorioPesagens();
// Listing rows by kind, product label and weight descending: numero_carcaca, maior_carcaca,
// "Espécie" (the 20-character label), "Peso", "Peso2", "Total".
QString sqlListaRelatorioPesagens();
// Summary rows by section (CONDENADO 0 regular, 1 condemned with a discount), kind and key:
// CHAVE, QUANTIDADE, PESO, MEDIA, the section's QUANTIDADE_GRUPO, PESO_GRUPO, MEDIA_GRUPO,
// TOTAL_LINHA and the whole's QUANTIDADE_TOTAL, PESO_TOTAL, MEDIA_TOTAL, ultima_linha.
QString sqlResumoRelatorioPesagens();

// Slips with weight discount (layouts J and I). Parameter ID_LOTE_ABATE.
// Header: RAZAO_EMPRESA, LOTE, DATA_IMPRESSA, DATA_ABATE, PECUARISTA, USUARIO, ASSESSOR,
// FAZENDA, CIDADE, CONTRATO.
QString sqlCabecalhoRomaneioJI();
// Carcass rows in slaughter sequence (carcasses without a slaughter record last):
// SEQUENCIA_ABATE, ESPECIE, PESO1, PESO2, PESO_TOTAL, PESO1_DESCONTADO, PESO2_DESCONTADO,
// PESO_TOTAL_DESCONTADO, CLASSIFICACAO (the typification, printed as destination), FAIXA_PESO,
// PESO_ARROBA.
QString sqlCarcacasRomaneioJI();
// Summary per species, weight class, destination and discount: ESPECIE, CLASSIFICACAO,
// DESTINO, DESCONTO, QTDE_CABECAS, PESO_BRUTO, PESO_BRUTO_ARROBA, QUEBRA_PESO, PESO_LIQUIDO,
// MEDIA_KG, MEDIA_KG_ARROBA, and the totals QTDE_CABECAS_TOTAL, PESO_BRUTO_TOTAL,
// PESO_BRUTO_TOTAL_ARROBA, QUEBRA_PESO_TOTAL, PESO_LIQUIDO_TOTAL, MEDIA_KG_TOTAL,
// MEDIA_KG_TOTAL_ARROBA.
QString sqlResumoRomaneioJI();

} // namespace korva::romaneio
