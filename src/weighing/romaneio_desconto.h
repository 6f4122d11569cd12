#pragma once

// The slaughter slips with weight discount ("ROMANEIO DE ABATE", layouts J and I): a page
// header repeated on every page, one line per carcass in slaughter sequence and a summary by
// species, weight class, destination and discount, on pages of 66 lines by 90 columns at 12
// characters per inch. Layout J prints the raw and the discounted weights and the loss; layout
// I, its short twin, the raw weights, the arrobas of the discounted total and a summary without
// destination and loss.
//
// Each routine sets the page, opens the job, composes the slip of the lot, then shows the
// set-up (impressora) or writes the pages to the file named, and closes the job in every case;
// on an error no file is written and the error goes on to the caller.

#include <QString>

namespace korva {
class TextPrinter;
} // namespace korva

namespace korva::romaneio {

void ImprimeRomaneioLayoutJ(TextPrinter &RDprint1, bool impressora, const QString &arquivo,
                            double idLoteAbate);
// The rancher, property and city of its header are those of the lot it prints.
void ImprimeRomaneioLayoutI(TextPrinter &RDprint1, bool impressora, const QString &arquivo,
                            double idLoteAbate);

} // namespace korva::romaneio
