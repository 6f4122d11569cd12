#pragma once

#include <QStringList>

// The statements of the lots tab's price lines, shared by the detail window and the benchmark
// that runs them bare.
namespace LoteAbatePrecoSql {

// The price lines of a lot with every computed column (parameters ID_LOTE_ABATE,
// ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, ADIANTAMENTO, TIPO_PESO).
QStringList SelectLinhas();
// The update object's modify statement of a price line.
QStringList ModificaLinha();
// The lot totals panel (parameters id_lote_abate, id_ordem_compra_gado, codigo_empresa,
// participa_programa_bonus, propriedade_habilitado_ue, programa_bonus, aliquota_funrural).
QStringList SelectTotais();

} // namespace LoteAbatePrecoSql
