/*
 * Holds the arithmetic, the default-account choice and the SQL texts used for settlements and
 * their payment lines. Nothing here opens a query or keeps state: the functions return values or
 * statement text, and the caller binds the parameters and runs it. The payment-line statements
 * depend on each other through the row version and the situation 'C', which the lists and the sum
 * filter on. Amounts pass through Decimal so that shifts and ties are worked out in base ten
 * before going back to double.
 */
#include "acerto_regras.h"

#include "platform/db/decimal.h"
#include "platform/db/update_sql.h"

using korva::Decimal;

namespace Acerto {

namespace {

// Rounds to an integer, ties to the even integer.
Decimal inteiroPar(const Decimal &valor)
{
    // The remainder keeps the sign of the value, so its absolute value is compared with one half
    // and the step points away from zero: -2.7 splits into -2 and -0.7 and becomes -3.
    const Decimal inteiro = valor.truncated(0);
    const Decimal resto = valor - inteiro;
    const Decimal meio = Decimal(5).movePoint(-1);
    const Decimal absResto = resto.sign() < 0 ? -resto : resto;
    const Decimal passo = Decimal(valor.sign() < 0 ? -1 : 1);
    if (absResto > meio)
        return inteiro + passo;
    if (absResto < meio)
        return inteiro;
    // Only an exact half gets here. The parity is read from the last digit of the text, which a
    // minus sign does not affect: 2.5 stays 2, 3.5 becomes 4 and -3.5 becomes -4.
    const QString texto = inteiro.toString();
    const int ultimo = texto.isEmpty() ? 0 : texto.back().digitValue();
    return ultimo % 2 == 0 ? inteiro : inteiro + passo;
}

} // namespace

// Shifts the point, rounds to the even integer and shifts back. With casas 2, 10.125 becomes
// 1012.5, then 1012, then 10.12, while 10.135 lies at a tie only if the conversion from double
// yields exactly that decimal.
double Redonda(int casas, double valor)
{
    return inteiroPar(Decimal::fromDouble(valor).movePoint(casas)).movePoint(-2).toDouble();
}

double ValorDoPercentual(double valor, double percentual)
{
    return (Decimal::fromDouble(valor) * Decimal::fromDouble(percentual)).movePoint(-2).toDouble();
}

// A transfer purchase takes its own account whatever the payment term, even when that account is
// null. The returned QVariant is one of the three arguments, unchanged.
QVariant EmpenhoPadrao(bool compraTransferencia, const QVariant &empenhoTransferencia,
                       const QVariant &diasForma, const QVariant &empenhoAPrazo,
                       const QVariant &empenhoAVista)
{
    if (compraTransferencia)
        return empenhoTransferencia;
    // Null or blank days count as payment on sight. The limit is strict: 10 days still gives
    // empenhoAVista, 11 gives empenhoAPrazo.
    const bool temDias = !diasForma.isNull() && !diasForma.toString().trimmed().isEmpty();
    return temDias && diasForma.toDouble() > 10 ? empenhoAPrazo : empenhoAVista;
}

// The join to the lots repeats a settlement for each lot of its order, and DISTINCT folds the
// equal rows again. A settlement still takes several rows when its lots differ in the "NFP" text.
QStringList SelectAcertos()
{
    // Outer joins keep settlements that have no entry invoice, lot or city. DEVOLUCAO is 1 when
    // the settlement has no row in ACERTO_LOTE, and the two tax sums fall back to 0 when the
    // invoice has no such tax.
    return {
        QStringLiteral("SELECT /*PRG# 7346*/ DISTINCT A.ID_ACERTO, A.ID_ORDEM_COMPRA_GADO,"),
        QStringLiteral("       A.DATA_ACERTO \"DATA\", A.USUARIO, A.ID_PROPRIEDADE_RURAL,"),
        QStringLiteral("       E.CODIGO_ENTIDADE, E.NOME PROPRIETARIO, P.INSCRICAO_PRODUTOR, P.DESCRICAO,"),
        QStringLiteral("       A.ID_NOTA_ENTRADA SEQUENCIAL_NOTA_ENTRADA, NE.NUMERO_NOTA NOTA_ENTRADA,"),
        QStringLiteral("       NE.SITUACAO, A.VALOR_BRUTO, A.ICMS_ORIGEM, A.ALIQUOTA_FUNRURAL,"),
        QStringLiteral("       A.VALOR_ADIANTAMENTO, A.VALOR_FUNRURAL, A.VALOR_LIQUIDO, A.VALOR_DESPESAS,"),
        QStringLiteral("       A.ENCERRADO, A.SITUACAO_ACERTO, A.CANCELADO, O.COMPRA_TRANSFERENCIA,"),
        QStringLiteral("       O.CODIGO_EMPRESA \"Empresa\","),
        QStringLiteral("       substr(pkg_lote_abate.notas_fiscais(LA.ID_LOTE_ABATE), 1, 70) \"NFP\","),
        QStringLiteral("       A.VALOR_LIQUIDO \"Valor Total\","),
        QStringLiteral("       CASE WHEN EXISTS (SELECT 1 FROM KORVA_PEC.ACERTO_LOTE AL"),
        QStringLiteral("                          WHERE AL.ID_ACERTO = A.ID_ACERTO) THEN 0 ELSE 1 END DEVOLUCAO,"),
        QStringLiteral("       A.DATA_ICMS, A.CIDADE_ICMS, A.ESPECIE_ICMS, upper(A.SERIE_ICMS) SERIE_ICMS,"),
        QStringLiteral("       substr(A.DOCUMENTO_ICMS, 1, 400) DOCUMENTO_ICMS, CI.UF,"),
        QStringLiteral("       COALESCE((SELECT sum(T.IMPOSTO_CREDITADO) FROM KORVA_MAT.TRIBUTACAO_ENTRADA T"),
        QStringLiteral("                  WHERE T.ID_NOTA_ENTRADA = A.ID_NOTA_ENTRADA AND T.CODIGO_TIPO_TRIBUTACAO = 1"),
        QStringLiteral("                    AND T.CODIGO_TIPO_IMPOSTO = 5), 0) VALOR_IRRF,"),
        QStringLiteral("       COALESCE((SELECT sum(T.IMPOSTO_CREDITADO) FROM KORVA_MAT.TRIBUTACAO_ENTRADA T"),
        QStringLiteral("                  WHERE T.ID_NOTA_ENTRADA = A.ID_NOTA_ENTRADA AND T.CODIGO_TIPO_TRIBUTACAO = 1"),
        QStringLiteral("                    AND T.CODIGO_TIPO_IMPOSTO = 11), 0) VALOR_CSLL"),
        QStringLiteral("  FROM KORVA_PEC.ACERTO A"),
        QStringLiteral("  JOIN KORVA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  JOIN KORVA_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.NOTA_ENTRADA NE ON NE.ID_NOTA_ENTRADA = A.ID_NOTA_ENTRADA"),
        QStringLiteral("  LEFT JOIN KORVA_PEC.LOTE_ABATE LA ON LA.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN KORVA_FIN.CEP CP ON CP.CEP = P.CEP"),
        QStringLiteral("  LEFT JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CP.CODIGO_CIDADE"),
        QStringLiteral(" WHERE A.ID_ORDEM_COMPRA_GADO = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)"),
        QStringLiteral("   AND A.SITUACAO_ACERTO = 'C'"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
    };
}

// The inner joins mean that a line shows only if its payment form, title kind and account all
// exist. DIAS comes from the payment form, not from the line.
QStringList SelectFormasPagamento()
{
    return {
        QStringLiteral("SELECT /*PRG# 7346*/ AF.ID_ACERTO_FORMA_PAGAMENTO, AF.ID_ACERTO,"),
        QStringLiteral("       AF.CODIGO_FORMA_PAGAMENTO, FP.DESCRICAO \"Forma Pagamento\","),
        QStringLiteral("       AF.SEQUENCIAL_ESPECIE_TITULO, ET.CODIGO_ESPECIE \"Especie Titulo\","),
        QStringLiteral("       ET.DESCRICAO \"Descrição Espécie Titulo\","),
        QStringLiteral("       CAST(AF.DATA AS date) \"DATA\", AF.PERCENTAGEM, AF.VALOR,"),
        QStringLiteral("       AF.SEQUENCIAL_TITULO_PAGAR, AF.CODIGO_EMPENHO, EM.DESCRICAO \"Empenho\","),
        QStringLiteral("       AF.SITUACAO_PAGAMENTO, FP.DIAS, ") + korva::RowVersion::column(QStringLiteral("AF")),
        QStringLiteral("  FROM KORVA_PEC.ACERTO_FORMA_PAGAMENTO AF"),
        QStringLiteral("  JOIN KORVA_MAT.FORMA_PAGAMENTO FP ON FP.CODIGO_FORMA_PAGAMENTO = AF.CODIGO_FORMA_PAGAMENTO"),
        QStringLiteral("  JOIN KORVA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = AF.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  JOIN KORVA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = AF.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE AF.ID_ACERTO = CAST(:ID_ACERTO AS numeric)"),
        QStringLiteral("   AND AF.SITUACAO_PAGAMENTO = 'C'"),
        QStringLiteral(" ORDER BY AF.ID_ACERTO_FORMA_PAGAMENTO"),
    };
}

// The id comes in as a parameter, so the caller must obtain it beforehand. SITUACAO_PAGAMENTO has
// to be 'C' for the new line to appear in SelectFormasPagamento and count in
// SelectSomaFormasPagamento.
QStringList InsertFormaPagamento()
{
    return {
        QStringLiteral("INSERT /*PRG# 7346*/ INTO KORVA_PEC.ACERTO_FORMA_PAGAMENTO"),
        QStringLiteral("  (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, CODIGO_FORMA_PAGAMENTO,"),
        QStringLiteral("   SEQUENCIAL_ESPECIE_TITULO, DATA, PERCENTAGEM, VALOR, CODIGO_EMPENHO,"),
        QStringLiteral("   SITUACAO_PAGAMENTO)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (:ID_ACERTO_FORMA_PAGAMENTO, :ID_ACERTO, :CODIGO_FORMA_PAGAMENTO,"),
        QStringLiteral("   :SEQUENCIAL_ESPECIE_TITULO, :DATA, :PERCENTAGEM,"),
        QStringLiteral("   :VALOR, :CODIGO_EMPENHO, :SITUACAO_PAGAMENTO)"),
        korva::RowVersion::returning(),
    };
}

// Leaves the settlement, the situation and SEQUENCIAL_TITULO_PAGAR untouched, so an edit cannot
// move a line to another settlement. The version check continues the WHERE clause and must stay
// between the key condition and the returning clause.
QStringList ModifyFormaPagamento()
{
    return {
        QStringLiteral("UPDATE /*PRG# 7346*/ KORVA_PEC.ACERTO_FORMA_PAGAMENTO SET"),
        QStringLiteral("       CODIGO_FORMA_PAGAMENTO = :CODIGO_FORMA_PAGAMENTO,"),
        QStringLiteral("       SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO,"),
        QStringLiteral("       DATA = :DATA,"),
        QStringLiteral("       PERCENTAGEM = :PERCENTAGEM,"),
        QStringLiteral("       VALOR = :VALOR,"),
        QStringLiteral("       CODIGO_EMPENHO = :CODIGO_EMPENHO"),
        QStringLiteral(" WHERE ID_ACERTO_FORMA_PAGAMENTO = :OLD_ID_ACERTO_FORMA_PAGAMENTO"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    };
}

// Uses the same key and version check as the update, with no returning clause after it.
QStringList DeleteFormaPagamento()
{
    return {
        QStringLiteral("DELETE /*PRG# 7346*/ FROM KORVA_PEC.ACERTO_FORMA_PAGAMENTO"),
        QStringLiteral(" WHERE ID_ACERTO_FORMA_PAGAMENTO = :OLD_ID_ACERTO_FORMA_PAGAMENTO"),
        korva::RowVersion::check(),
    };
}

// Tests whether a payment line being entered would push the total past 100 percent or past the net
// value. LINHA is the line under edit, whose stored amounts are left out; null becomes -1 for a
// new line. Reaching the limit is allowed: 60 stored plus 40 gives 0, plus 40.01 gives 1.
QStringList SelectSomaFormasPagamento()
{
    // The translate swaps the separators, so 1234567.5 reads 1.234.567,50. The aggregate yields a
    // row even without lines, hence the coalesce to 0. FOR UPDATE names only the settlement, since
    // an aggregate cannot be locked, and holds it until the transaction ends.
    return {
        QStringLiteral("SELECT /*PRG# 7346*/ translate(to_char(a.valor_liquido, 'FM999,999,990.00'), ',.', '.,') valor_liquido,"),
        QStringLiteral("       CASE WHEN coalesce(o.percentagem, 0) + coalesce(CAST(:PERCENTAGEM AS numeric), 0) > 100"),
        QStringLiteral("            THEN 1 ELSE 0 END passa_percentual,"),
        QStringLiteral("       CASE WHEN coalesce(o.valor, 0) + coalesce(CAST(:VALOR AS numeric), 0) > coalesce(a.valor_liquido, 0)"),
        QStringLiteral("            THEN 1 ELSE 0 END passa_valor"),
        QStringLiteral("  FROM korva_pec.acerto a"),
        QStringLiteral("  CROSS JOIN LATERAL (SELECT sum(f.percentagem) percentagem, sum(f.valor) valor"),
        QStringLiteral("                        FROM korva_pec.acerto_forma_pagamento f"),
        QStringLiteral("                       WHERE f.id_acerto = a.id_acerto AND f.situacao_pagamento = 'C'"),
        QStringLiteral("                         AND f.id_acerto_forma_pagamento <> coalesce(CAST(:LINHA AS numeric), -1)) o"),
        QStringLiteral(" WHERE a.id_acerto = CAST(:ID_ACERTO AS numeric)"),
        QStringLiteral("   FOR UPDATE OF a"),
    };
}

QStringList SelectEspeciesTitulo()
{
    return {
        QStringLiteral("SELECT /*PRG# 7347*/ SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO,"),
        QStringLiteral("       CONTABILIZAR, CODIGO_FORNECEDOR, OBRIGATORIO_RATEIO_CUSTO_PAGAR"),
        QStringLiteral("  FROM KORVA_FIN.ESPECIE_TITULO"),
        QStringLiteral(" ORDER BY CODIGO_ESPECIE"),
    };
}

// Validity is told by the presence of a row, not by its value. The account must be active,
// financial and tied to a ledger account without children, belonging to the company itself or to
// one that lists it as a branch.
QStringList SelectContaContabilValida()
{
    return {
        QStringLiteral("SELECT /*PRG# 7346*/ 1"),
        QStringLiteral("  FROM KORVA_GER.EMPENHO E"),
        QStringLiteral(" WHERE E.CODIGO_EMPENHO = CAST(:CONTA AS numeric)"),
        QStringLiteral("   AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM KORVA_FIS.CONTA_CONTABIL CC"),
        QStringLiteral("                WHERE CC.CONTA = E.CODIGO_EMPENHO"),
        QStringLiteral("                  AND (CC.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)"),
        QStringLiteral("                       OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F"),
        QStringLiteral("                                                 WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:EMPRESA AS numeric)))"),
        QStringLiteral("                  AND pkg_conta_contabil.possui_filhos(CC.CODIGO_CONTA_CONTABIL) = 0)"),
    };
}

// The parameter EMPRESA exists in the text only when planoUnificado is true, so the caller must
// bind it only then; GRUPO is needed in both cases.
QString PesquisaEmpenho(bool planoUnificado)
{
    QString sql = QStringLiteral(
        "SELECT /*PRG# 7347*/ E.CODIGO_EMPENHO \"Código\", E.DESCRICAO \"Descrição\" "
        "FROM KORVA_GER.EMPENHO E "
        "WHERE E.ID_GRUPO_EMPENHO = CAST(:GRUPO AS numeric) AND E.ATIVO = 1 "
        "AND E.TIPO_EMPENHO_FINANCEIRO = 1");
    // Applies the same company and no-children rule as SelectContaContabilValida, so a change to
    // one belongs in the other. The leading space keeps AND apart from the preceding 1.
    if (planoUnificado)
        sql += QStringLiteral(
            " AND E.CODIGO_EMPENHO IN (SELECT CC.CONTA FROM KORVA_FIS.CONTA_CONTABIL CC "
            "WHERE (CC.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric) "
            "OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F "
            "WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:EMPRESA AS numeric))) "
            "AND pkg_conta_contabil.possui_filhos(CC.CODIGO_CONTA_CONTABIL) = 0)");
    return sql;
}

QString PesquisaFormaPagamento()
{
    return QStringLiteral("SELECT /*PRG# 7347*/ CODIGO_FORMA_PAGAMENTO \"Código\", DESCRICAO \"Descrição\" "
                          "FROM KORVA_MAT.FORMA_PAGAMENTO");
}

} // namespace Acerto
