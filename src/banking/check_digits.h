#pragma once

// Check digits of Brazilian bank payment documents (FEBRABAN rules) and of bank agency and
// account numbers. Texts are the digits only: no dots, spaces or dashes.
//
// ValidaDVCodBarra, ValidaDVLinhaDigitavel and DigitoAgenciaConta convert every character
// strictly: a character that is not '0'..'9' throws korva::ConversionError
// ("'x' is not a valid integer value"). DigitoModulo skips such characters instead.

#include <QString>

namespace korva {

// Whether position 5 of a bank-slip barcode (up to 44 digits) holds its general check digit
// (modulo 11). Missing positions of a shorter text count as 0.
bool ValidaDVCodBarra(const QString &codigoBarra);

// Whether positions 10, 21 and 32 of a bank-slip linha digitável (up to 47 digits) hold the
// check digits (modulo 10) of its fields 1, 2 and 3.
bool ValidaDVLinhaDigitavel(const QString &linhaDigitavel);

// Check digit 0..9 of the digits of the text, read from the right, for modulus 10 or 11
// (collection barcodes and their blocks). Non-digits are skipped.
int DigitoModulo(const QString &text, int modulo);

// Check digit "0".."9" of an agency or account number (modulo 11, weights 2 to 7 from the
// right).
QString DigitoAgenciaConta(const QString &numero);

} // namespace korva
