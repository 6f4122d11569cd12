#include "check_digits.h"

#include "conversion_error.h"
#include "text_alignment.h"

#include <array>
#include <stdexcept>

namespace korva {

namespace {

constexpr qsizetype BarcodeLength = 44;
constexpr qsizetype LinhaDigitavelLength = 47;
constexpr qsizetype LastCheckedLinhaPosition = 32;

int digitValue(QChar c)
{
    if (c < u'0' || c > u'9')
        throw ConversionError::notAnInteger(QString(c));
    return c.unicode() - u'0';
}

// The digit values of the text, converted from the left so that the first offending character
// is the one reported; positions past the end of a shorter text stay 0.
template<qsizetype N>
std::array<int, N> digitValues(const QString &text)
{
    std::array<int, N> digits{};
    for (qsizetype i = 0; i < text.size() && i < N; ++i)
        digits[i] = digitValue(text.at(i));
    return digits;
}

// FEBRABAN modulo 10 digit of positions first..last (1-based): weight 2 on the last position,
// alternating with 1 leftwards; a two-digit product counts as the sum of its digits.
int fieldDigit(const std::array<int, LinhaDigitavelLength> &digits, int first, int last)
{
    int sum = 0;
    int weight = 2;
    for (int position = last; position >= first; --position) {
        const int product = digits[position - 1] * weight;
        sum += product / 10 + product % 10;
        weight = weight == 2 ? 1 : 2;
    }
    return (10 - sum % 10) % 10;
}

} // namespace

// Longer than 44 characters: not a bank-slip barcode, false without reading it.
// Shorter: the missing positions count as 0. With fewer than five characters position 5 is
// such a 0, which never matches (the general digit is 1 to 9), so the answer is false.
bool ValidaDVCodBarra(const QString &codigoBarra)
{
    if (codigoBarra.size() > BarcodeLength)
        return false;
    const auto digits = digitValues<BarcodeLength>(codigoBarra);

    // Weights 2..9 cycle from position 44 leftwards, skipping position 5.
    int sum = 0;
    int weight = 2;
    for (int position = BarcodeLength; position >= 1; --position) {
        if (position == 5)
            continue;
        sum += digits[position - 1] * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    const int remainder = sum % 11;
    const int digit = (remainder == 0 || remainder == 1 || remainder == 10) ? 1 : 11 - remainder;
    return digit == digits[4];
}

// Longer than 47 characters: not a linha digitável, false without reading it.
// Every character given is converted (a non-digit throws, in positions 33 to 47 too), then a
// text of fewer than 32 characters is false: it lacks at least the field 3 check digit, and
// counting it as 0 would let an incomplete or empty text pass.
bool ValidaDVLinhaDigitavel(const QString &linhaDigitavel)
{
    if (linhaDigitavel.size() > LinhaDigitavelLength)
        return false;
    const auto digits = digitValues<LinhaDigitavelLength>(linhaDigitavel);
    if (linhaDigitavel.size() < LastCheckedLinhaPosition)
        return false;

    return fieldDigit(digits, 1, 9) == digits[9]
           && fieldDigit(digits, 11, 20) == digits[20]
           && fieldDigit(digits, 22, 31) == digits[31];
}

// Only moduli 10 and 11 have a rule; any other is a programming error and throws
// std::invalid_argument rather than answering a digit no bank would recognise.
int DigitoModulo(const QString &text, int modulo)
{
    if (modulo != 10 && modulo != 11)
        throw std::invalid_argument("DigitoModulo: the modulus must be 10 or 11");

    qint64 sum = 0;
    int weight = 2;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (c < u'0' || c > u'9')
            continue;
        const int product = (c.unicode() - u'0') * weight;
        if (modulo == 10) {
            sum += product / 10 + product % 10;
            weight = weight == 2 ? 1 : 2;
        } else {
            sum += product;
            weight = weight == 9 ? 2 : weight + 1;
        }
    }
    if (sum == 0)
        return 0;
    const int remainder = int(sum % modulo);
    if (remainder == 0)
        return 0;
    if (modulo == 10)
        return 10 - remainder;
    return remainder == 1 ? 0 : 11 - remainder;
}

// The number is zero-filled to seven characters and weighted from the right (2, 3, 4, 5, 6, 7,
// then 2 again), which for seven digits is 2, 7, 6, 5, 4, 3, 2 from the left. Weighting from
// the right keeps every digit in place when the fill comes out narrower (a number with
// surrounding spaces) and continues the cycle over a number longer than seven digits, so no
// digit is read past the end and none is ignored.
QString DigitoAgenciaConta(const QString &numero)
{
    const QString filled = ZerosEsquerda(numero, 7);
    qint64 sum = 0;
    // Converted from the left, so the first offending character is the one reported.
    for (qsizetype i = 0; i < filled.size(); ++i) {
        const qsizetype fromRight = filled.size() - 1 - i;
        sum += digitValue(filled.at(i)) * (2 + fromRight % 6);
    }
    const int remainder = int(sum % 11);
    return remainder < 2 ? QStringLiteral("0") : QString::number(11 - remainder);
}

} // namespace korva
