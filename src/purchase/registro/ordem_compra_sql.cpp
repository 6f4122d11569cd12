/*
 * Builds the text of the statements that list, insert, update and delete cattle purchase orders,
 * as lists of SQL lines with named parameters; nothing is bound or run here. One constant table
 * pairs each stored column with a row field, and the insert and the update are generated from it.
 * The select is written by hand and must name its output by those same fields, so that a row it
 * read can be stored through the parameters. The row's version links the statements: the select
 * reads it, the update and the delete check it, and the insert and the update return the new one.
 * The functions share no other state and need no order of calls.
 */
#include "ordem_compra_sql.h"

#include "platform/db/update_sql.h"

namespace OrdemCompraSql {

// The single list of what a save stores, walked by both InsertRegistro and UpdateRegistro. A new
// stored column needs an entry here and, in SelectRegistro, an output column named exactly like
// the entry's second text. Fields the select computes or joins in, such as "Pecuarista" or "Total
// Km", stay out, since they are not columns of the order's own table.
const std::vector<ColunaGravada> &ColunasGravadas()
{
    using C = ColunaGravada;
    // Each entry holds the table's column, then the row field whose value it takes; without a
    // third value it goes into both statements. The key, the approval pair and ID_LINHA_PRODUCAO
    // are insert-only, so an update never changes them, while the cancellation reason and the
    // reply and refusal reason of the futures negotiation are left out of a new row. Field names
    // with spaces, accents or mixed case carry their double quotes inside the text, because the
    // same text becomes the parameter's name after the colon.
    static const std::vector<ColunaGravada> colunas = {
        {"ID_ORDEM_COMPRA_GADO", "\"Número Ordem Compra\"", C::SoInsert},
        {"DATA_COMPRA", "\"Data\""},
        {"USUARIO", "\"Comprador\""},
        {"VALOR_TOTAL", "\"Valor Total\""},
        {"SITUACAO", "\"Situação\""},
        {"CODIGO_EMPRESA", "\"Empresa\""},
        {"ID_PROPRIEDADE_RURAL", "ID_PROPRIEDADE_RURAL"},
        {"ID_ENTIDADE_ACESSOR", "ID_ENTIDADE_ACESSOR"},
        {"ID_ENTIDADE_PROPRIETARIO", "ID_ENTIDADE_PROPRIETARIO"},
        {"DATA_EMBARQUE", "\"Data Embarque\""},
        {"DATA_ABATE", "\"Data Abate\""},
        {"PESAR_BALANCA", "\"Pesar Balança\""},
        {"PESO_MORTO", "\"Peso Morto\""},
        {"FUNRURAL_LIVRE", "\"Funrural\""},
        {"OBSERVACAO", "\"Observação\""},
        {"ALIQUOTA_ICMS", "ALIQUOTA_ICMS"},
        {"REDUCAO_ICMS", "REDUCAO_ICMS"},
        {"VALOR_ICMS", "VALOR_ICMS"},
        {"USUARIO_FECHAMENTO", "USUARIO_FECHAMENTO"},
        {"DATA_FECHAMENTO", "DATA_FECHAMENTO"},
        {"VALOR_FUNRURAL", "VALOR_FUNRURAL"},
        {"ALIQUOTA_FUNRURAL", "ALIQUOTA_FUNRURAL"},
        {"DATA_APROVACAO", "DATA_APROVACAO", C::SoInsert},
        {"USUARIO_APROVACAO", "USUARIO_APROVACAO", C::SoInsert},
        {"DATA_EMISSAO", "DATA_EMISSAO"},
        {"PORCENTAGEM_COMISSAO", "PORCENTAGEM_COMISSAO"},
        {"VALOR_COMISSAO", "VALOR_COMISSAO"},
        {"QUANTIDADE_CAMINHAO", "\"Quantidade Caminhão\""},
        {"KM_FRETE", "KM_FRETE"},
        {"VALOR_TOTAL_FRETE", "VALOR_TOTAL_FRETE"},
        {"TOTAL_PAUTA", "TOTAL_PAUTA"},
        {"CABECA", "CABECA"},
        {"OBSERVACAO_RECEBIMENTO", "\"Observação Recebimento\""},
        {"COMPRA_TRANSFERENCIA", "COMPRA_TRANSFERENCIA"},
        {"CODIGO_INDICE", "\"Código Moeda\""},
        {"TIPO_FRETE", "\"Tipo Frete\""},
        {"SEQUENCIAL_TRANSPORTADORA", "\"Código Transportadora\""},
        {"ID_LINHA_PRODUCAO", "ID_LINHA_PRODUCAO", C::SoInsert},
        {"TIPO_ABATE", "TIPO_ABATE"},
        {"PARTICIPA_PROGRAMA_BONUS", "PARTICIPA_PROGRAMA_BONUS"},
        {"CODIGO_FUNCIONARIO", "\"Código Funcionário\""},
        {"JUSTIFICATIVA_CANCELAMENTO", "JUSTIFICATIVA_CANCELAMENTO", C::SoUpdate},
        {"DESCONSIDERA_DESPESA_ACESSORIA", "DESCONSIDERA_DESPESA_ACESSORIA"},
        {"RASTREADO", "RASTREADO"},
        {"ID_DESTINO_ABATE", "ID_DESTINO_ABATE"},
        {"NUMERO_MONITORAMENTO_TAC", "NUMERO_MONITORAMENTO_TAC"},
        {"NUMERO_MONIT_TAC_RECEB", "NUMERO_MONIT_TAC_RECEB"},
        {"ID_ORDEM_COMPRA_INTEGRACAO", "ID_ORDEM_COMPRA_INTEGRACAO"},
        {"PESO_ORIGEM", "PESO_ORIGEM"},
        {"RENDIMENTO_NEGOCIADO", "RENDIMENTO_NEGOCIADO"},
        {"RENDIMENTO_REAL", "RENDIMENTO_REAL"},
        {"QUEBRA_PESO_VIAGEM_CB", "QUEBRA_PESO_VIAGEM_CB"},
        {"QUEBRA_SOBRA_CB", "QUEBRA_SOBRA_CB"},
        {"PREJUIZO_LUCRO_LOTE", "PREJUIZO_LUCRO_LOTE"},
        {"OBSERVACAO_TRANSPORTE", "OBSERVACAO_TRANSPORTE"},
        {"AUMENTO_DIMINUICAO_CUSTO", "AUMENTO_DIMINUICAO_CUSTO"},
        {"ID_ENTIDADE_RESPONSAVEL_ABATE", "ID_ENTIDADE_RESPONSAVEL_ABATE"},
        {"PRIORIDADE_SOLICITACAO", "PRIORIDADE_SOLICITACAO"},
        {"ID_PRECO_ORIGINACAO", "ID_PRECO_ORIGINACAO"},
        {"JUSTIFICATIVA_ACIMA_TABELA", "JUSTIFICATIVA_ACIMA_TABELA"},
        {"ID_PROPRIEDADE_RURAL_RECEB", "ID_PROPRIEDADE_RURAL_RECEB"},
        {"ID_ENTIDADE_PROPRIETARIO_RECEB", "ID_ENTIDADE_PROPRIETARIO_RECEB"},
        {"NEGOCIACAO_MERCADO_FUTURO", "NEGOCIACAO_MERCADO_FUTURO"},
        {"SITUACAO_NEGOCIACAO_M_FUTURO", "SITUACAO_NEGOCIACAO_M_FUTURO"},
        {"RESPOSTA_NEGOCIACAO_M_FUTURO", "RESPOSTA_NEGOCIACAO_M_FUTURO", C::SoUpdate},
        {"JUSTIFICA_RECUSA_NEGOCIACAO", "JUSTIFICA_RECUSA_NEGOCIACAO", C::SoUpdate},
    };
    // The list is built on the first call and lives until the program ends, so the reference stays
    // valid and the later calls cost nothing.
    return colunas;
}

namespace {

// HTML special characters of a name, so a name never changes the card's markup.
QString escapaHtml(const QString &expressao)
{
    // Takes an SQL expression, not a value, and wraps it in three nested replaces that the server
    // runs for each row. The ampersand is replaced innermost, hence first: done last, it would
    // turn the '&lt;' just made into '&amp;lt;'. For example, 'A&B <x>' becomes 'A&amp;B
    // &lt;x&gt;'. The card cuts its text to 25 characters inside the expression, before escaping,
    // so the cut can't split an entity; with the five characters of 'Pec: ', 20 are left for the
    // name.
    return QStringLiteral("replace(replace(replace(%1, '&', '&amp;'), '<', '&lt;'), '>', '&gt;')")
        .arg(expressao);
}

} // namespace

// A filter is switched off by binding 0, not null: null = 0 is not true, so a null id filter lists
// nothing. The four date switches share DATA_INICIO and DATA_FIM, and those switched on must all
// hold. The end is exclusive at DATA_FIM + 1, so an end on the 5th keeps a row of the 5th at 23:59
// and drops one of the 6th at 00:00. PROPRIETARIO_NOTA 0 compares the order's own owner; 1 asks
// for a settlement invoice of a type other than 'C', from that supplier if PROPRIETARIO is not 0.
QStringList SelectRegistro()
{
    // Joins two lines of the calendar card, so it needs a text expression on both sides. The card
    // is one long concatenation, in which a single null would make the whole card null; that is
    // why the names and the head count go through COALESCE. The futures line brings its own line
    // break inside its CASE, so a card without it doesn't end in an empty line. Card places are
    // counted after the filters: orders 101, 105 and 110 of one day get 0, 1 and 2, but with 105
    // filtered out, 110 gets 1.
    const QString crlf = QStringLiteral(" || chr(13) || chr(10) || ");
    return {
        QStringLiteral("SELECT /*PRG# 3356*/ * FROM ("),
        QStringLiteral("SELECT O.*,"),
        // The card's place in its day: the listed orders of that day, by order number.
        QStringLiteral("       CAST(ROW_NUMBER() OVER (PARTITION BY date_trunc('day', O.\"Data Abate\")"),
        QStringLiteral("                               ORDER BY O.\"Número Ordem Compra\") - 1 AS integer) campo_resource"),
        QStringLiteral("  FROM ("),
        QStringLiteral("SELECT C.ID_ORDEM_COMPRA_GADO \"Número Ordem Compra\","),
        QStringLiteral("       C.ID_ORDEM_COMPRA_GADO,"),
        // The row's version: a save refuses the row when another user stored it since.
        QStringLiteral("       ") + korva::RowVersion::column(QStringLiteral("C")) + QLatin1Char(','),
        QStringLiteral("       C.DATA_COMPRA \"Data\","),
        QStringLiteral("       C.USUARIO \"Comprador\","),
        QStringLiteral("       COALESCE(IT.VALOR_TOTAL, 0) \"Valor Total\","),
        QStringLiteral("       C.SITUACAO \"Situação\","),
        QStringLiteral("       substr(PKG_ORDEM_COMPRA_GADO.DESCRICAO_SITUACAO(C.SITUACAO), 1, 10) \"Descrição Situação\","),
        QStringLiteral("       C.CODIGO_EMPRESA \"Empresa\","),
        QStringLiteral("       C.ID_PROPRIEDADE_RURAL, C.ID_ENTIDADE_ACESSOR, C.ID_ENTIDADE_PROPRIETARIO,"),
        QStringLiteral("       A.CODIGO_ENTIDADE \"Código Assessor\", A.NOME \"Assessor Pecuário\","),
        QStringLiteral("       P.CODIGO_ENTIDADE \"Código Pecuarista\", P.NOME \"Pecuarista\", P.RG_INSCRICAO,"),
        QStringLiteral("       P.TIPO_ENTIDADE, P.ID_ENTIDADE AS ID_PECUARISTA, P.HABILITADO_UE,"),
        QStringLiteral("       EPR.CODIGO_ENTIDADE CODIGO_ENTIDADE_RECEB, EPR.NOME NOME_ENTIDADE_RECEB,"),
        QStringLiteral("       RESP_ABATE.NOME RESPONSAVEL_ABATE, RESP_ABATE.CODIGO_ENTIDADE CODIGO_RESPONSAVEL_ABATE,"),
        QStringLiteral("       CASE PC.PREVIDENCIA WHEN 'I' THEN 'Contribuinte Individual'"),
        QStringLiteral("                           WHEN 'S' THEN 'Segurado Especial'"),
        QStringLiteral("                           ELSE 'Não Informado' END PREVIDENCIA,"),
        QStringLiteral("       PR.DESCRICAO \"Propriedade Rural\", PR.NUMERO_CAR, PR.LONGITUDE, PR.LATITUDE,"),
        QStringLiteral("       PR.CNPJ_PROPRIEDADE, PRR.DESCRICAO DESC_PROPRIEDADE_RECEBIMENTO,"),
        QStringLiteral("       CI.NOME \"Cidade\", CI.UF,"),
        QStringLiteral("       DL.SIGLA, DL.DESCRICAO DESCRICAO_DESTINO_ABATE, DL.EXIGE_CONFERENCIA_ASSINATURA,"),
        QStringLiteral("       ID.DESCRICAO \"Descrição Moeda\","),
        QStringLiteral("       TR.RAZAO_SOCIAL \"Razão Social Transportadora\","),
        QStringLiteral("       F.NOME \"Comprador Ordem Compra\","),
        QStringLiteral("       PG.VIAGENS \"Viagens\", C.KM_FRETE * PG.VIAGENS \"Total Km\","),
        QStringLiteral("       PG.PESO_LIQUIDO_BALANCAO,"),
        QStringLiteral("       PA.UTILIZA_VALIDADE_OC, ORC.PROCEDENCIA PROCEDENCIA_ORDEM_RECEBIMENTO,"),
        QStringLiteral("       CASE WHEN PR.CNPJ_PROPRIEDADE IS NOT NULL THEN PR.CNPJ_PROPRIEDADE"),
        QStringLiteral("            WHEN length(DOC.DIGITOS) <= 11"),
        QStringLiteral("            THEN regexp_replace(lpad(DOC.DIGITOS, 11, '0'),"),
        QStringLiteral("                                '^(\\d{3})(\\d{3})(\\d{3})(\\d{2})$', '\\1.\\2.\\3-\\4')"),
        QStringLiteral("            ELSE KORVA.FORMATA_CNPJ(DOC.DIGITOS) END CPF_CNPJ,"),
        QStringLiteral("       PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL(C.ID_PROPRIEDADE_RURAL, C.CODIGO_EMPRESA, 'T') \"Distância Terra\","),
        QStringLiteral("       PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL(C.ID_PROPRIEDADE_RURAL, C.CODIGO_EMPRESA, 'A') \"Distância Asfalto\","),
        QStringLiteral("       PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL(C.ID_PROPRIEDADE_RURAL, C.CODIGO_EMPRESA, 'T')"),
        QStringLiteral("       + PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL(C.ID_PROPRIEDADE_RURAL, C.CODIGO_EMPRESA, 'A') \"Distância Total\","),
        QStringLiteral("       to_char(LOCALTIMESTAMP(0), 'DD') || ' de ' ||"),
        QStringLiteral("       rpad((ARRAY['JANEIRO', 'FEVEREIRO', 'MARÇO', 'ABRIL', 'MAIO', 'JUNHO', 'JULHO', 'AGOSTO',"),
        QStringLiteral("                   'SETEMBRO', 'OUTUBRO', 'NOVEMBRO', 'DEZEMBRO'])"),
        QStringLiteral("            [CAST(extract(month FROM LOCALTIMESTAMP(0)) AS integer)], 9) ||"),
        QStringLiteral("       ' de ' || to_char(LOCALTIMESTAMP(0), 'YYYY') \"Emissão\","),
        QStringLiteral("       PKG_ESCALA_ORDEM_COMPRA.SITUACAO_PREVISAO_EMPRESA(C.ID_LINHA_PRODUCAO, C.DATA_ABATE) SITUACAO_ESCALA_OC,"),
        QStringLiteral("       MON.STATUS STATUS_MONITORAMENTO,"),
        QStringLiteral("       CASE C.SITUACAO_NEGOCIACAO_M_FUTURO"),
        QStringLiteral("            WHEN 'A' THEN 'Aceita - ' || COALESCE(to_char(C.RESPOSTA_NEGOCIACAO_M_FUTURO, 'DD/MM/YYYY HH24:MI'), '')"),
        QStringLiteral("            WHEN 'R' THEN 'Recusada - ' || COALESCE(to_char(C.RESPOSTA_NEGOCIACAO_M_FUTURO, 'DD/MM/YYYY HH24:MI'), '')"),
        QStringLiteral("            ELSE 'Pendente' END DESCR_SIT_NEGOCIACAO_M_FUTURO,"),
        // The calendar card.
        QStringLiteral("       '<p align=\"center\" style=\"background-color:silver\"><b><font color=\"' ||"),
        QStringLiteral("       CASE MON.STATUS WHEN 'Liberado' THEN 'green' WHEN 'Bloqueado' THEN 'red'"),
        QStringLiteral("                       WHEN 'Em Análise' THEN 'blue' ELSE 'yellow' END || '\">' ||"),
        QStringLiteral("       CASE WHEN MON.STATUS IN ('Liberado', 'Bloqueado', 'Em Análise') THEN MON.STATUS"),
        QStringLiteral("            ELSE 'Não Solicitado' END || '</font></b></p>'") + crlf,
        QStringLiteral("       '<p align=\"left\">O.C: Nº ' || CAST(C.ID_ORDEM_COMPRA_GADO AS text) || '</p>'") + crlf,
        QStringLiteral("       '<p align=\"left\">' || ")
            + escapaHtml(QStringLiteral("substr('Pec: ' || COALESCE(P.NOME, ''), 1, 25)"))
            + QStringLiteral(" || '</p>'") + crlf,
        QStringLiteral("       '<p align=\"left\">' || ")
            + escapaHtml(QStringLiteral("substr('Ass: ' || COALESCE(A.NOME, ''), 1, 25)"))
            + QStringLiteral(" || '</p>'") + crlf,
        QStringLiteral("       '<p align=\"left\">Cabeças: ' || COALESCE(CAST(C.CABECA AS text), '') || '</p>' ||"),
        QStringLiteral("       CASE WHEN C.NEGOCIACAO_MERCADO_FUTURO = 1"),
        QStringLiteral("            THEN chr(13) || chr(10) || '<p align=\"center\" style=\"background-color:' ||"),
        QStringLiteral("                 CASE C.SITUACAO_NEGOCIACAO_M_FUTURO WHEN 'A' THEN '#9EBD79'"),
        QStringLiteral("                      WHEN 'R' THEN '#BD7176' ELSE '#FFF493' END ||"),
        QStringLiteral("                 '\"><b>Mercado Futuro</b></p>'"),
        QStringLiteral("            ELSE '' END NUMERO_DESCRICAO_OC,"),
        // The row's own columns, by their row field names.
        QStringLiteral("       C.DATA_EMBARQUE \"Data Embarque\", C.DATA_ABATE \"Data Abate\","),
        QStringLiteral("       C.PESAR_BALANCA \"Pesar Balança\", C.PESO_MORTO \"Peso Morto\","),
        QStringLiteral("       C.FUNRURAL_LIVRE \"Funrural\", C.OBSERVACAO \"Observação\","),
        QStringLiteral("       C.ALIQUOTA_ICMS, C.REDUCAO_ICMS, C.VALOR_ICMS, C.USUARIO_FECHAMENTO, C.DATA_FECHAMENTO,"),
        QStringLiteral("       C.VALOR_FUNRURAL, C.ALIQUOTA_FUNRURAL, C.DATA_APROVACAO, C.USUARIO_APROVACAO,"),
        QStringLiteral("       C.DATA_EMISSAO, C.PORCENTAGEM_COMISSAO, C.VALOR_COMISSAO,"),
        QStringLiteral("       C.QUANTIDADE_CAMINHAO \"Quantidade Caminhão\", C.KM_FRETE, C.VALOR_TOTAL_FRETE,"),
        QStringLiteral("       C.TOTAL_PAUTA, C.CABECA, C.OBSERVACAO_RECEBIMENTO \"Observação Recebimento\","),
        QStringLiteral("       C.COMPRA_TRANSFERENCIA, C.CODIGO_INDICE \"Código Moeda\", C.TIPO_FRETE \"Tipo Frete\","),
        QStringLiteral("       C.SEQUENCIAL_TRANSPORTADORA \"Código Transportadora\", C.ID_LINHA_PRODUCAO,"),
        QStringLiteral("       C.TIPO_ABATE, C.PARTICIPA_PROGRAMA_BONUS, C.CODIGO_FUNCIONARIO \"Código Funcionário\","),
        QStringLiteral("       C.JUSTIFICATIVA_CANCELAMENTO, C.DESCONSIDERA_DESPESA_ACESSORIA, C.RASTREADO,"),
        QStringLiteral("       C.ID_DESTINO_ABATE, C.NUMERO_MONITORAMENTO_TAC, C.NUMERO_MONIT_TAC_RECEB,"),
        QStringLiteral("       C.ID_ORDEM_COMPRA_INTEGRACAO, C.PESO_ORIGEM, C.RENDIMENTO_NEGOCIADO, C.RENDIMENTO_REAL,"),
        QStringLiteral("       C.QUEBRA_PESO_VIAGEM_CB, C.QUEBRA_SOBRA_CB, C.PREJUIZO_LUCRO_LOTE,"),
        QStringLiteral("       C.OBSERVACAO_TRANSPORTE, C.AUMENTO_DIMINUICAO_CUSTO, C.ID_ENTIDADE_RESPONSAVEL_ABATE,"),
        QStringLiteral("       C.PRIORIDADE_SOLICITACAO, C.ID_PRECO_ORIGINACAO, C.JUSTIFICATIVA_ACIMA_TABELA,"),
        QStringLiteral("       C.ID_PROPRIEDADE_RURAL_RECEB, C.ID_ENTIDADE_PROPRIETARIO_RECEB,"),
        QStringLiteral("       C.NEGOCIACAO_MERCADO_FUTURO, C.SITUACAO_NEGOCIACAO_M_FUTURO,"),
        QStringLiteral("       C.RESPOSTA_NEGOCIACAO_M_FUTURO, C.JUSTIFICA_RECUSA_NEGOCIACAO,"),
        QStringLiteral("       C.TIPO_REGISTRO, C.DATA_VALIDADE, C.ID_ORDEM_RECEBIMENTO, C.ID_MODIFICA_OC"),
        QStringLiteral("  FROM KORVA_PEC.ORDEM_COMPRA_GADO C"),
        // Inner joins: an order without its currency or its company's parameters is not listed.
        QStringLiteral("  JOIN KORVA_FIN.INDICE ID ON ID.CODIGO_INDICE = C.CODIGO_INDICE"),
        QStringLiteral("  JOIN KORVA_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN KORVA_VEN.ENTIDADE A ON A.ID_ENTIDADE = C.ID_ENTIDADE_ACESSOR"),
        QStringLiteral("  LEFT JOIN KORVA_VEN.ENTIDADE P ON P.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral("  LEFT JOIN KORVA_VEN.ENTIDADE EPR ON EPR.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO_RECEB"),
        QStringLiteral("  LEFT JOIN KORVA_VEN.ENTIDADE RESP_ABATE ON RESP_ABATE.ID_ENTIDADE = C.ID_ENTIDADE_RESPONSAVEL_ABATE"),
        QStringLiteral("  LEFT JOIN KORVA_PEC.PECUARISTA PC ON PC.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral("  LEFT JOIN KORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("  LEFT JOIN KORVA_PEC.PROPRIEDADE_RURAL PRR ON PRR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL_RECEB"),
        QStringLiteral("  LEFT JOIN KORVA_FIN.CEP CE ON CE.CEP = PR.CEP"),
        QStringLiteral("  LEFT JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE"),
        QStringLiteral("  LEFT JOIN KORVA_PEC.DESTINO_ABATE DL ON DL.ID_DESTINO_ABATE = C.ID_DESTINO_ABATE"),
        QStringLiteral("  LEFT JOIN KORVA_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = C.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("  LEFT JOIN KORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO"),
        QStringLiteral("  LEFT JOIN KORVA_PEC.ORDEM_COMPRA_GADO ORC ON ORC.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_RECEBIMENTO"),
        QStringLiteral("  LEFT JOIN LATERAL (SELECT COUNT(*) VIAGENS, SUM(G.PESO_LIQUIDO) PESO_LIQUIDO_BALANCAO"),
        QStringLiteral("                       FROM KORVA_PEC.PESAGEM_GADO G"),
        QStringLiteral("                      WHERE G.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO) PG ON true"),
        // Money stays numeric: summed and rounded by the server.
        QStringLiteral("  LEFT JOIN LATERAL (SELECT ROUND(SUM(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE), 2) VALOR_TOTAL"),
        QStringLiteral("                       FROM KORVA_PEC.ITEM_ORDEM_COMPRA_GADO I"),
        QStringLiteral("                      WHERE I.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO) IT ON true"),
        QStringLiteral("  LEFT JOIN LATERAL (SELECT PKG_ORDEM_COMPRA_MONITORAMENTO.STATUS_MONITORAMENTO(C.ID_ORDEM_COMPRA_GADO) STATUS) MON ON true"),
        QStringLiteral("  LEFT JOIN LATERAL (SELECT regexp_replace(P.CPF_CNPJ, '[^0-9]', '', 'g') DIGITOS) DOC ON true"),
        QStringLiteral(" WHERE C.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)"),
        QStringLiteral("   AND C.TIPO_REGISTRO = 'C'"),
        QStringLiteral("   AND (CAST(:ID_LINHA_PRODUCAO AS numeric) = 0 OR C.ID_LINHA_PRODUCAO = CAST(:ID_LINHA_PRODUCAO AS numeric))"),
        QStringLiteral("   AND C.SITUACAO IN (:SITUACAO1, :SITUACAO2, :SITUACAO3, :SITUACAO4, :SITUACAO5, :SITUACAO6)"),
        QStringLiteral("   AND (CAST(:ORDEM_COMPRA AS numeric) = 0"),
        QStringLiteral("        OR (C.DATA_COMPRA >= CAST(:DATA_INICIO AS date) AND C.DATA_COMPRA < CAST(:DATA_FIM AS date) + 1))"),
        QStringLiteral("   AND (CAST(:ABATE AS numeric) = 0"),
        QStringLiteral("        OR (C.DATA_ABATE >= CAST(:DATA_INICIO AS date) AND C.DATA_ABATE < CAST(:DATA_FIM AS date) + 1))"),
        QStringLiteral("   AND (CAST(:FECHAMENTO AS numeric) = 0"),
        QStringLiteral("        OR (C.DATA_FECHAMENTO >= CAST(:DATA_INICIO AS date) AND C.DATA_FECHAMENTO < CAST(:DATA_FIM AS date) + 1))"),
        QStringLiteral("   AND (CAST(:EMISSAO AS numeric) = 0"),
        QStringLiteral("        OR (C.DATA_EMISSAO >= CAST(:DATA_INICIO AS date) AND C.DATA_EMISSAO < CAST(:DATA_FIM AS date) + 1))"),
        QStringLiteral("   AND (CAST(:ASSESSOR AS numeric) = 0 OR COALESCE(C.ID_ENTIDADE_ACESSOR, 0) = CAST(:ASSESSOR AS numeric))"),
        QStringLiteral("   AND (CAST(:ID_ORDEM_COMPRA_GADO AS numeric) = 0"),
        QStringLiteral("        OR C.ID_ORDEM_COMPRA_GADO = CAST(:ID_ORDEM_COMPRA_GADO AS numeric))"),
        QStringLiteral("   AND (CAST(:ID_ESPECIE_GADO AS numeric) = 0"),
        QStringLiteral("        OR EXISTS (SELECT 1 FROM KORVA_PEC.ITEM_ORDEM_COMPRA_GADO IE"),
        QStringLiteral("                    WHERE IE.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("                      AND IE.ID_ESPECIE_GADO = CAST(:ID_ESPECIE_GADO AS numeric)))"),
        QStringLiteral("   AND ((CAST(:PROPRIETARIO_NOTA AS numeric) = 0"),
        QStringLiteral("         AND (CAST(:PROPRIETARIO AS numeric) = 0"),
        QStringLiteral("              OR C.ID_ENTIDADE_PROPRIETARIO = CAST(:PROPRIETARIO AS numeric)))"),
        QStringLiteral("        OR (CAST(:PROPRIETARIO_NOTA AS numeric) = 1"),
        QStringLiteral("            AND EXISTS (SELECT 1"),
        QStringLiteral("                          FROM KORVA_PEC.ACERTO AC"),
        QStringLiteral("                          JOIN KORVA_PEC.ACERTO_NOTA_FISCAL ACF ON ACF.ID_ACERTO = AC.ID_ACERTO"),
        QStringLiteral("                          JOIN KORVA_MAT.NOTA_ENTRADA NE ON NE.ID_NOTA_ENTRADA = ACF.ID_NOTA_ENTRADA"),
        QStringLiteral("                         WHERE AC.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("                           AND ACF.TIPO_NOTA <> 'C'"),
        QStringLiteral("                           AND (CAST(:PROPRIETARIO AS numeric) = 0"),
        QStringLiteral("                                OR NE.ID_ENTIDADE_FORNECEDOR = CAST(:PROPRIETARIO AS numeric)))))"),
        QStringLiteral("       ) O"),
        QStringLiteral(") ORDENS"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral("ORDER BY \"Data Abate\", campo_resource"),
    };
}

// Generates the insert from the column table and ends it with the row version's returning clause,
// so a new row has its version at hand and can be updated or deleted without being read again.
// TIPO_REGISTRO is not among the stored columns, although the select lists only rows where it is
// 'C'; its value in a new row therefore doesn't come from this statement.
QStringList InsertRegistro()
{
    // Columns and parameters are gathered in two lists in the same pass, because SQL pairs them by
    // position. Whatever skips or adds an entry must do so for both, or each later value would
    // land in the wrong column.
    QStringList colunas;
    QStringList valores;
    for (const ColunaGravada &c : ColunasGravadas()) {
        // Update-only entries are left out of the column list altogether, not sent as null, so the
        // database gives those columns their default in a new row.
        if (c.uso == ColunaGravada::SoUpdate)
            continue;
        // Decoded as UTF-8 because field names hold accents; read as Latin-1, the 'ú' of "Número"
        // would become two characters and the parameter would no longer match its field.
        colunas << QString::fromUtf8(c.coluna);
        // The field's own quotes follow the colon: the first entry gives :"Número Ordem Compra" as
        // the value for ID_ORDEM_COMPRA_GADO, while a plain name gives :KM_FRETE.
        valores << QLatin1Char(':') + QString::fromUtf8(c.campo);
    }
    // The version clause has to come last, after the values, since a RETURNING clause ends an
    // insert.
    return {QStringLiteral("insert into /*PRG# 3356*/ KORVA_PEC.ORDEM_COMPRA_GADO"),
            QStringLiteral("  (") + colunas.join(QStringLiteral(", ")) + QLatin1Char(')'),
            QStringLiteral("values"),
            QStringLiteral("  (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')'),
            korva::RowVersion::returning()};
}

// Generates an update that writes every updatable column, changed or not, from the row's current
// fields. This is why the where clause has to be strict: without it, a save would put old values
// back over what another user stored in columns this user never touched. The "Valor Total" it
// stores is the one the select summed from the items and rounded once at the end, unless the field
// was changed since.
QStringList UpdateRegistro()
{
    QStringList linhas{QStringLiteral("update /*PRG# 3356*/ KORVA_PEC.ORDEM_COMPRA_GADO")};
    // The assignments are gathered first and laid out afterwards, because only the finished list
    // tells which one is last and must go without a comma.
    QStringList atribuicoes;
    for (const ColunaGravada &c : ColunasGravadas()) {
        // The insert-only entries include the key, so a save can't renumber an order; the where
        // clause finds the row by the key's old value instead.
        if (c.uso == ColunaGravada::SoInsert)
            continue;
        atribuicoes << QString::fromUtf8(c.coluna) + QStringLiteral(" = :")
                           + QString::fromUtf8(c.campo);
    }
    // The first assignment opens the set clause and the others are indented under it. As the key
    // is skipped, the clause starts with 'set DATA_COMPRA = :"Data",' and ends with
    // JUSTIFICA_RECUSA_NEGOCIACAO, which gets no comma.
    for (int i = 0; i < atribuicoes.size(); ++i)
        linhas << (i == 0 ? QStringLiteral("   set ") : QStringLiteral("       "))
                      + atribuicoes.at(i) + (i + 1 < atribuicoes.size() ? QStringLiteral(",") : QString());
    // Parameters prefixed with OLD_ stand for the value as it was read, the plain names for the
    // value being saved. If the order was read in state X and is saved as Y, the row matches while
    // the table holds X or Y, but not once it holds Z. A mismatch in state or version is no SQL
    // error: the statement updates no row and returns none, so the caller has to look at that
    // result to notice a refused save.
    linhas << QStringLiteral(" where ID_ORDEM_COMPRA_GADO = :\"OLD_Número Ordem Compra\"")
           // Another session's state change since the row was read is never overwritten; the
           // state a package call already wrote (the one being written here) is.
           << QStringLiteral("   and SITUACAO in (:\"OLD_Situação\", :\"Situação\")")
           // Nor any other column another user stored since the row was read: the row's
           // version is compared, and the new one read back for the next save.
           << korva::RowVersion::check() << korva::RowVersion::returning();
    return linhas;
}

// Deletes by the key as it was read, and only while the row's version is still the one read;
// otherwise no row is deleted and the server raises no error. Unlike the update it has no separate
// test of the state, so the version check alone stands against a change made by someone else. The
// statement names only the order's table, not its items or weighings.
QStringList DeleteRegistro()
{
    // No returning clause here, as no row is left whose new version a later save could need.
    return {QStringLiteral("delete from /*PRG# 3356*/ KORVA_PEC.ORDEM_COMPRA_GADO"),
            QStringLiteral(" where ID_ORDEM_COMPRA_GADO = :\"OLD_Número Ordem Compra\""),
            korva::RowVersion::check()};
}

} // namespace OrdemCompraSql
