#pragma once

#include <QString>

// Numbers of the instalments generated from a payable title. The database splits the source
// title's stored number (korva_fin.partes_numero_titulo); the instalments number on from its
// parcel part.

// The parts of a title number as the database splits it: "NF10-1/2019" is "NF10", "1", "2019".
struct PartesNumeroTitulo
{
    QString prefixo;
    QString parcela; // "1" when the number has none
    QString sufixo;
};

// The number of instalment `i` (1 for the first one generated): prefix, "-", the parcel read
// as an integer plus i (just i when the parcel is no integer), and "/" + suffix when there is
// one. "123-1" gives 123-2, 123-3, ...; "NF123" gives -1, -2, ...
QString NumeroParcela(const PartesNumeroTitulo &partes, int i);
