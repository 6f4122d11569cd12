#pragma once

// The weighing report of a slaughter lot (layout G, "RELATORIO DE PESAGENS"): a page header,
// the lot's weighings in two columns per page and the summaries of the regular carcasses and of
// those condemned with a discount, on pages of 66 lines by 80 columns whose every page repeats
// the header.

#include <QString>

namespace korva {
class TextPrinter;
} // namespace korva

namespace korva::romaneio {

// Page of the report: 66 lines, 80 columns, six lines per inch, 10 characters per inch, through
// the print manager.
void PreparaPaginaRelatorioPesagens(TextPrinter &RDprint1);

// The printer form: composes the report of the lot on a job the caller has set up and opened
// (the caller shows the set-up and closes the job, also on error). Head counts of the summaries
// print as "0000.0".
void ImprimeRelatorioPesagensLote(TextPrinter &RDprint1, double idLoteAbate);

// The file form: sets the page, opens the job, composes the report, then shows the set-up
// (impressora) or writes the pages to the file named, and closes the job in every case; on an
// error no file is written. Head counts print as "0000".
void ImprimeRelatorioPesagens(TextPrinter &RDprint1, bool impressora, const QString &arquivo,
                              double idLoteAbate);

// The running number of the last left-column row of the last page, for n listed rows.
int LinhaTrocaColunaRelatorioPesagens(int n);

} // namespace korva::romaneio
