#pragma once

#include <QStringList>

// The statements of the settlement statement ("Relatório de Acerto"). Every amount is computed
// in numeric by the server: line totals, the rural tax spread over the lots, bonuses, funds,
// taxes, current-account entries and the net total; the reports only format what they read.
// The lots are the order's (:ID_ORDEM_COMPRA_GADO), only those under key 1 of the session's
// key list when :FILTRA_LOTE_ABATE is 1.
namespace Acerto {

// Layout A: one row per lot and species, class, typification, quality, age, discount and unit
// price of the lots' price lines, with the statement's values repeated on every row.
// Parameters ADIANTAMENTO, INFORMA_ADTO, ID_ORDEM_COMPRA_GADO, FILTRA_LOTE_ABATE, GRAXARIA,
// aliquota_funrural.
QStringList SqlRelatorioA();
// Layout B: one row per price line of the lots, in arrobas. Parameters as layout A's without
// the rate, plus IMPRIME_RECIBO_UNICO.
QStringList SqlRelatorioB();

QStringList SqlParametros();       // ID_ORDEM_COMPRA_GADO
QStringList SqlParametroCompra();  // CODIGO_EMPRESA
QStringList SqlAdiantamento();     // ID_ORDEM_COMPRA_GADO
QStringList SqlAcertoFormaPagamento(); // ID_ORDEM_COMPRA_GADO, FILTRA_LOTE_ABATE
QStringList SqlPesagemFeto();      // ID_LOTE_ABATE
QStringList SqlResumoQualidadeB(); // ID_ORDEM_COMPRA_GADO, FILTRA_LOTE_ABATE, SEQUENCIA
QStringList SqlResumoIdadeB();     // ID_ORDEM_COMPRA_GADO, FILTRA_LOTE_ABATE, SEQUENCIA
QStringList SqlContasBancariasEntidade(); // ID_ENTIDADE
QStringList SqlAcertoContasBancarias();   // ID_ORDEM_COMPRA_GADO
QStringList SqlLotes();

} // namespace Acerto
