#pragma once

#include <QStringList>

#include <vector>

// The statements of the purchase-order register's row (MainTable and UPD_MainTable of
// TF_OrdemCompra), kept apart from the window so the benchmark runs the very same text.
namespace OrdemCompraSql {

// A column of KORVA_PEC.ORDEM_COMPRA_GADO written through the register's row, and the row field
// that is also its bind name.
struct ColunaGravada
{
    enum Uso { InsertUpdate, SoInsert, SoUpdate };
    const char *coluna;
    const char *campo;
    Uso uso = InsertUpdate;
};
const std::vector<ColunaGravada> &ColunasGravadas();

// The register's row set: parameters :EMPRESA, :ID_LINHA_PRODUCAO, :SITUACAO1 to :SITUACAO6,
// the date switches :ORDEM_COMPRA, :ABATE, :FECHAMENTO, :EMISSAO with :DATA_INICIO and
// :DATA_FIM, :ASSESSOR, :ID_ORDEM_COMPRA_GADO, :ID_ESPECIE_GADO, :PROPRIETARIO_NOTA and
// :PROPRIETARIO. Ends with the WHERE and ORDER BY markers.
QStringList SelectRegistro();
QStringList InsertRegistro();
// Also requires the stored state to be the one read or the one written, so a state another
// session changed in between is never overwritten.
QStringList UpdateRegistro();
QStringList DeleteRegistro();

} // namespace OrdemCompraSql
