/*
 * Builds an instalment's number by counting on from the title's parcel.
 */
#include "titulo_pagar_parcelas.h"

QString NumeroParcela(const PartesNumeroTitulo &partes, int i)
{
    bool inteira = false;
    const int parcela = partes.parcela.trimmed().toInt(&inteira);
    // In 64 bits, parcel 2147483647 plus 1 does not overflow.
    const qint64 k = (inteira ? qint64(parcela) : 0) + i;
    QString numero = partes.prefixo + QLatin1Char('-') + QString::number(k);
    if (!partes.sufixo.isEmpty())
        numero += QLatin1Char('/') + partes.sufixo;
    return numero;
}
