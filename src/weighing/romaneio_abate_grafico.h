#pragma once

#include "platform/report/report.h"

#include <QString>
#include <QStringList>

namespace korva {
class DataSet;
class Query;
} // namespace korva

// The carcass slip of layout H: one line per carcass weighing with both halves, the totals
// and two summaries (per species, class, typification and quality; per species), on A4. Its
// queries read the carcasses of the lots a condition chooses: the lots tab prints one lot, the
// settlement statement the order's selected lots.
namespace korva::romaneio {

// Conditions on a lot id column (%1): the lot :ID_LOTE_ABATE; the lots of the order
// :ID_ORDEM_COMPRA_GADO, only those under key 1 of the session's key list when
// :FILTRA_LOTE_ABATE is 1.
extern const QString LotesUmLote;
extern const QString LotesDaOrdem;

// The rancher of a lot as the slips name him (the lot's own, the order's receipts', the
// assessor when the order has no owner, else the owner), as a select-list item PECUARISTA over
// the aliases l (lot), o (order), pe (owner) and a (assessor).
QString SqlPecuarista();

QStringList SqlRomaneioAbate(const QString &lotes);
// Per species, class, typification and quality. With the company's half-carcass grading on,
// each half counts half a head under its own typification and quality (half B under the
// carcass's when it has none of its own); otherwise the carcass counts one head.
QStringList SqlResumoRomaneioAbate(const QString &lotes);
// Per species.
QStringList SqlResumoRomaneioAbate2(const QString &lotes);

// Reopens both summaries with the slip's parameters of the same names (run after the slip
// opens).
void ReabreResumosRomaneioAbate(korva::Query &romaneio, korva::Query &resumo,
                                korva::Query &resumo2);

} // namespace korva::romaneio

class TR_RomaneioAbate : public korva::Report
{
public:
    TR_RomaneioAbate(korva::DataSet *romaneio, korva::DataSet *resumo, korva::DataSet *resumo2,
                     const QString &titulo = QStringLiteral("Romaneio de Abate"));

    korva::ReportBand *ppHeaderBand1 = nullptr;
    korva::ReportBand *ppDetailBand1 = nullptr;
    korva::ReportBand *ppSummaryBand1 = nullptr;
    korva::ReportBand *ppFooterBand1 = nullptr;
    korva::ReportImage *ppImage1 = nullptr;
    korva::ReportLabel *ppLabelUsuario = nullptr;
    korva::ReportSubReport *ppSubReportResumo = nullptr;
    korva::ReportSubReport *ppSubReportResumo2 = nullptr;
};
