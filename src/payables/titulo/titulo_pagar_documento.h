#pragma once

#include <QString>

// Plain rules of a payable title's document fields, without widgets or a database.

// The title number as it is stored: "$ @ ^ ` ~ ª ´ º" become ".", accented vowels lose their
// accent (À..Ä "A", è "e", ...); everything else, "Ç", "ç", "Ñ" and "ñ" among it, stays.
// "Nº 12ª/ção" is stored "N. 12./çao".
QString LimpaNumeroTitulo(const QString &numero);

// A symbol appended to a caption of the payment totals: " (US$) ".
QString ComCifra(const QString &legenda, const QString &cifra);

// Adds the catalog of the title's values, document fields and instalments
// ("korva_payables_titulo") to the application's translation dispatcher, once.
void RegistraCatalogoTitulo();
