#pragma once

#include <QString>

// Check digits of the Brazilian taxpayer numbers. Both read the characters of a number typed
// with or without its mask: dots, slashes, hyphens and blanks are skipped, anything else is
// part of the number.

// A CPF: 11 digits, the last two its check digits (modulo 11), not one digit repeated.
bool CPFValido(const QString &numero);

// A CNPJ: 14 characters, the last two check digits (modulo 11, weights 2 to 9 from the right),
// not one digit repeated. The first twelve may also be capital letters, as in the CNPJ issued
// from July 2026 on: a character counts as its code minus 48 ("0" is 0, "A" is 17).
bool CNPJValido(const QString &numero);
