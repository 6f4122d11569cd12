#pragma once

// The weighing slip of one lot written as a text file for the settlement e-mail, in the slip
// layout the installation configures.

#include <QString>

namespace korva {
class TextPrinter;
} // namespace korva

namespace korva::romaneio {

// Writes the slip of the lot into NomeArquivoRomaneioAcerto(order, lot) in `pasta` (the current
// directory when empty) and returns the path written: the weighing report for "LAYOUT_G", the discounted slips for
// "LAYOUT_J" and "LAYOUT_I", the default slip file (with the company code) for any other
// layout. `layout` is LAYOUT_ROMANEIO_ORDEM_COMPRA upper-cased; the e-mail attaches the
// graphical slip of "LAYOUT_H" by other means and does not call this for it. The job is closed
// in every case; on an error no file is written and the error goes on to the caller.
QString GravaRomaneioAcerto(TextPrinter &RDprint1, const QString &layout, double idOrdemCompra,
                            double idLoteAbate, double codigoEmpresa,
                            const QString &pasta = {});

} // namespace korva::romaneio
