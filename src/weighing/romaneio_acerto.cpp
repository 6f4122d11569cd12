/*
 * Picks the slip printer for one lot from the layout name, gives it the caller's printer and the
 * path to write, and returns that path to whoever attaches the file.
 */
#include "romaneio_acerto.h"

#include "romaneio_desconto.h"
#include "romaneio_pesagens.h"
#include "romaneio_texto.h"

#include <QDir>

namespace korva::romaneio {

QString GravaRomaneioAcerto(TextPrinter &RDprint1, const QString &layout, double idOrdemCompra,
                            double idLoteAbate, double codigoEmpresa, const QString &pasta)
{
    const QString nome = NomeArquivoRomaneioAcerto(idOrdemCompra, idLoteAbate);
    const QString arquivo = pasta.isEmpty() ? nome : QDir(pasta).filePath(nome);
    // The match is exact, so "layout_g" or an empty name takes the default branch, the only one
    // using codigoEmpresa.
    if (layout == QStringLiteral("LAYOUT_G"))
        ImprimeRelatorioPesagens(RDprint1, false, arquivo, idLoteAbate);
    else if (layout == QStringLiteral("LAYOUT_J"))
        ImprimeRomaneioLayoutJ(RDprint1, false, arquivo, idLoteAbate);
    else if (layout == QStringLiteral("LAYOUT_I"))
        ImprimeRomaneioLayoutI(RDprint1, false, arquivo, idLoteAbate);
    else
        ImprimeRomaneioPesagemCarcaca(RDprint1, false, arquivo, codigoEmpresa, idLoteAbate);
    return arquivo;
}

} // namespace korva::romaneio
