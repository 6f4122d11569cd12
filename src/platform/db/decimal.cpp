/*
 * Exact decimal arithmetic on a 128-bit integer mantissa and a count of decimals, so that 0.1 is 1
 * with scale 1 and not a binary approximation. Text and doubles both come in through parsePlain, a
 * double by way of its shortest text, and go out through plainText. Sums and comparisons first
 * bring both operands to the larger scale; rounding, truncation and division share dividedBy. The
 * checked helpers throw std::overflow_error when a result leaves 128 bits, which fromString turns
 * into an empty optional. roundedDigits stands apart: it formats a double straight into the
 * caller's buffer.
 */
#include "decimal.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <algorithm>
#include <stdexcept>

namespace korva {

namespace {

using Int = __int128;

[[noreturn]] void overflow()
{
    throw std::overflow_error("Decimal overflow");
}

Int checkedMul(Int a, Int b)
{
    Int r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        overflow();
    return r;
}

Int checkedAdd(Int a, Int b)
{
    Int r = 0;
    if (__builtin_add_overflow(a, b, &r))
        overflow();
    return r;
}

Int pow10(int n)
{
    // 10^38 is the last power of ten that fits, the signed 128-bit limit being about 1.7 x 10^38.
    if (n > 38)
        overflow();
    Int p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Shortest fixed-notation text of a finite double: the fewest digits that read back as it.
int shortestFixed(double value, char *buffer, int size)
{
    // to_chars writes no terminating null, so callers must work with the returned length.
    const auto r = std::to_chars(buffer, buffer + size, value, std::chars_format::fixed);
    return r.ec == std::errc() ? int(r.ptr - buffer) : -1;
}

// Decimal digits of |m|, most significant first; returns the count.
int mantissaDigits(Int m, char *out)
{
    // The lowest Int has no positive counterpart; adding 1 before negating and again afterwards,
    // unsigned, avoids that overflow.
    unsigned __int128 u = m < 0 ? (unsigned __int128)(-(m + 1)) + 1 : (unsigned __int128)m;
    char reversed[48];
    int n = 0;
    do {
        reversed[n++] = char('0' + int(u % 10));
        u /= 10;
    } while (u != 0);
    for (int i = 0; i < n; ++i)
        out[i] = reversed[n - 1 - i];
    return n;
}

// "[-]digits[.decimals]" of mantissa x 10^-scale; returns the length (buffer of 48 + scale).
int plainText(Int mantissa, int scale, char *out)
{
    char digits[48];
    const int n = mantissaDigits(mantissa, digits);
    int length = 0;
    if (mantissa < 0)
        out[length++] = '-';
    // Too few digits to reach the point: mantissa -5 with scale 3 gets two padding zeros and
    // becomes "-0.005". With more digits than scale the text is split instead, 1234 with scale 2
    // giving "12.34". The scale must not be negative.
    if (n <= scale) {
        out[length++] = '0';
        out[length++] = '.';
        for (int i = n; i < scale; ++i)
            out[length++] = '0';
        std::memcpy(out + length, digits, size_t(n));
        return length + n;
    }
    std::memcpy(out + length, digits, size_t(n - scale));
    length += n - scale;
    if (scale > 0) {
        out[length++] = '.';
        std::memcpy(out + length, digits + n - scale, size_t(scale));
        length += scale;
    }
    return length;
}

// Reads "[+-]digits[.digits]" exactly; false on anything else.
bool parsePlain(const char *p, const char *end, Int &mantissa, int &scale)
{
    bool negative = false;
    if (p != end && (*p == '-' || *p == '+'))
        negative = *p++ == '-';
    mantissa = 0;
    scale = 0;
    bool point = false;
    bool digit = false;
    // Digits on both sides of the point feed one mantissa, so "12.50" gives 1250 with scale 2.
    // Leading zeros use up no range. "5." and ".5" pass; a second point is rejected.
    for (; p != end; ++p) {
        if (*p == '.' && !point) {
            point = true;
        } else if (*p >= '0' && *p <= '9') {
            digit = true;
            mantissa = checkedAdd(checkedMul(mantissa, 10), *p - '0');
            if (point)
                ++scale;
        } else {
            return false;
        }
    }
    if (negative)
        mantissa = -mantissa;
    // Without this an empty text, a lone sign or a lone point would read as zero.
    return digit;
}

} // namespace

// NaN and the infinities give a default Decimal, but a finite value whose digits exceed the
// mantissa, such as 1e39, throws std::overflow_error.
Decimal Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return {};
    // Fixed notation needs up to 309 integer digits for the largest doubles and over 320 decimals
    // for the smallest.
    char text[350];
    const int length = shortestFixed(value, text, int(sizeof text));
    Int mantissa = 0;
    int scale = 0;
    if (length < 0 || !parsePlain(text, text + length, mantissa, scale))
        return {};
    return {mantissa, scale};
}

std::optional<Decimal> Decimal::fromString(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 400)
        return std::nullopt;
    QByteArray latin = trimmed.toLatin1();
    const char *begin = latin.constData();
    const char *end = begin + latin.size();
    const char *e = begin;
    while (e != end && *e != 'e' && *e != 'E')
        ++e;
    Int mantissa = 0;
    int scale = 0;
    try {
        if (!parsePlain(begin, e, mantissa, scale))
            return std::nullopt;
        Decimal d(mantissa, scale);
        if (e == end)
            return d;
        int exponent = 0;
        // from_chars accepts a minus but no plus, so the plus is skipped by hand. "1.5e3" arrives
        // here as 15 with scale 1, and movePoint(3) makes it 1500.
        const char *from = e + 1;
        if (from != end && *from == '+')
            ++from;
        const auto r = std::from_chars(from, end, exponent);
        if (r.ec != std::errc() || r.ptr != end || from == end)
            return std::nullopt;
        return d.movePoint(exponent);
    } catch (const std::overflow_error &) {
        return std::nullopt;
    }
}

double Decimal::toDouble() const
{
    char text[48 + 400];
    // The buffer holds 400 decimals. A value with a larger scale is below 10^-361, far under the
    // smallest double, so the cut cannot change the result.
    if (scale_ > 400)
        return rounded(400).toDouble();
    const int length = plainText(mantissa_, scale_, text);
    double value = 0;
    std::from_chars(text, text + length, value);
    return value;
}

QString Decimal::toString() const
{
    if (scale_ > 400)
        return rounded(400).toString();
    char text[48 + 400];
    return QString::fromLatin1(text, plainText(mantissa_, scale_, text));
}

// Only ever raises the scale; a smaller one returns the value unchanged, since lowering it would
// drop digits.
Decimal Decimal::scaledTo(int scale) const
{
    if (scale <= scale_)
        return *this;
    return {checkedMul(mantissa_, pow10(scale - scale_)), scale};
}

Decimal Decimal::operator-() const
{
    // Multiplying by -1 under the check makes the lowest mantissa throw, where a plain negation
    // would overflow.
    return {checkedMul(mantissa_, -1), scale_};
}

Decimal operator+(const Decimal &a, const Decimal &b)
{
    const int scale = std::max(a.scale_, b.scale_);
    return {checkedAdd(a.scaledTo(scale).mantissa_, b.scaledTo(scale).mantissa_), scale};
}

Decimal operator-(const Decimal &a, const Decimal &b)
{
    return a + -b;
}

Decimal operator*(const Decimal &a, const Decimal &b)
{
    // Scales add up: 1.5 * 0.25 is 15 * 25 = 375 with scale 3, that is 0.375.
    return {checkedMul(a.mantissa_, b.mantissa_), a.scale_ + b.scale_};
}

bool operator==(const Decimal &a, const Decimal &b)
{
    return (a <=> b) == std::strong_ordering::equal;
}

std::strong_ordering operator<=>(const Decimal &a, const Decimal &b)
{
    // Different signs settle the order without rescaling, which can overflow. With equal signs a
    // large value against one of many decimals may still throw, and so may operator==.
    if (a.sign() != b.sign())
        return a.sign() <=> b.sign();
    const int scale = std::max(a.scale_, b.scale_);
    const Int x = a.scaledTo(scale).mantissa_;
    const Int y = b.scaledTo(scale).mantissa_;
    return x < y ? std::strong_ordering::less
           : x > y ? std::strong_ordering::greater
                   : std::strong_ordering::equal;
}

Decimal Decimal::movePoint(int places) const
{
    if (places <= 0)
        return {mantissa_, scale_ - places};
    if (scale_ >= places)
        return {mantissa_, scale_ - places};
    // Appends zeros so that the scale stops at 0 and does not turn negative: 1.5 moved by 3
    // becomes 15 * 10^2 = 1500.
    return {checkedMul(mantissa_, pow10(places - scale_)), 0};
}

Decimal Decimal::rounded(int places) const
{
    return dividedBy(1, places, true);
}

Decimal Decimal::truncated(int places) const
{
    return dividedBy(1, places, false);
}

// Everything becomes one integer division in units of the last place kept. For 7.25 / 3 to one
// place, 725 is divided by 3 * 10, giving 24 remainder 5, hence 2.4. Rounding 1.25 to one place
// gives 125 / 10 = 12 remainder 5, a half, which goes up to 1.3. A negative divisor hands its sign
// to the numerator, so the denominator stays positive; negative places count as 0.
Decimal Decimal::dividedBy(qint64 divisor, int places, bool round) const
{
    if (divisor == 0)
        throw std::domain_error("Decimal division by zero");
    places = std::max(places, 0);
    // mantissa / 10^scale / divisor, in units of 10^-places.
    Int numerator = divisor < 0 ? -mantissa_ : mantissa_;
    Int denominator = divisor < 0 ? -Int(divisor) : Int(divisor);
    if (places >= scale_) {
        numerator = checkedMul(numerator, pow10(places - scale_));
    } else if (scale_ - places > 38) {
        // At least 39 digits drop out of a mantissa below 1.8 x 10^38, leaving less than 0.18 of a
        // unit, too little even to round up.
        return {0, places}; // far below the last place kept: nothing of it is left
    } else {
        denominator = checkedMul(denominator, pow10(scale_ - places));
    }
    Int quotient = numerator / denominator;
    const Int remainder = numerator % denominator;
    if (round && remainder != 0) {
        const Int twice = (remainder < 0 ? -remainder : remainder) * 2;
        if (twice >= denominator)
            quotient += numerator < 0 ? -1 : 1;
    }
    return {quotient, places};
}

namespace {

// The digits of |value| with `places` decimals when it has no more decimals than that and at
// most 15 significant digits (counts, weights, prices): such a value is its own shortest form,
// and its digits come from one integer, without the shortest-form search. -1 otherwise.
int exactDigits(double magnitude, int places, char *buffer, int size)
{
    static constexpr double scale[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (places > 15)
        return -1;
    const double scaled = magnitude * scale[places];
    if (!(scaled < 1e15))
        return -1;
    // The product may be slightly off, as 0.07 * 100 is in binary, so it is rounded and then
    // tested by dividing back.
    const double integer = std::round(scaled);
    // Both exact, the division correctly rounded: the decimal integer x 10^-places reads back
    // as the value, and no other decimal of 15 digits does.
    if (integer / scale[places] != magnitude)
        return -1;
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits,
                                 static_cast<unsigned long long>(integer));
    const int n = int(r.ptr - digits);
    const int integerDigits = std::max(n - places, 1);
    const int length = integerDigits + (places > 0 ? 1 + places : 0);
    if (length + 1 > size) // as much room as the general way asks
        return -1;
    // Zeros missing in front of the digits: 0.05 with two places has the single digit 5, so two
    // zeros are added to make "0.05".
    const int padding = integerDigits + places - n;
    char *out = buffer;
    for (int i = 0; i < integerDigits + places; ++i) {
        if (i == integerDigits)
            *out++ = '.';
        *out++ = i < padding ? '0' : digits[i - padding];
    }
    return length;
}

} // namespace

// Rounds the shortest decimal text, not the binary value: 1.005 to two places gives "1.01"
// although the double lies just below it. The sign is dropped and no null is written; the result
// is the length, or -1 for a non-finite value, negative places or too small a buffer.
int roundedDigits(double value, int places, char *buffer, int size)
{
    if (!std::isfinite(value) || places < 0)
        return -1;
    if (const int exact = exactDigits(std::fabs(value), places, buffer, size); exact >= 0)
        return exact;
    char text[350];
    const int length = shortestFixed(std::fabs(value), text, int(sizeof text));
    if (length < 0)
        return -1;
    const char *dot = static_cast<const char *>(std::memchr(text, '.', size_t(length)));
    const int integerDigits = dot ? int(dot - text) : length;
    const int decimals = dot ? length - integerDigits - 1 : 0;
    // Points past the text when there is no dot, but is then not read because decimals is 0.
    const char *fraction = text + integerDigits + 1;
    // One place more than the integer digits, for a carry out of the first digit.
    const int needed = 1 + integerDigits + (places > 0 ? 1 + places : 0);
    if (needed > size)
        return -1;
    // The first byte stays free for a carry; without one the text is moved down at the end.
    char *out = buffer + 1;
    int n = 0;
    std::memcpy(out, text, size_t(integerDigits));
    n = integerDigits;
    if (places > 0) {
        out[n++] = '.';
        const int kept = std::min(places, decimals);
        std::memcpy(out + n, fraction, size_t(kept));
        n += kept;
        for (int i = kept; i < places; ++i)
            out[n++] = '0';
    }
    // The first digit dropped decides: 5 or more is at least half of the last place kept.
    if (decimals > places && fraction[places] >= '5') {
        // The carry runs leftwards over nines and skips the point. 9.96 to one place starts as
        // "9.9", turns into "0.0" and runs off the front, so the spare byte takes a 1: "10.0".
        int i = n - 1;
        for (; i >= 0; --i) {
            if (out[i] == '.')
                continue;
            if (out[i] != '9') {
                ++out[i];
                break;
            }
            out[i] = '0';
        }
        if (i < 0) {
            buffer[0] = '1';
            return n + 1;
        }
    }
    std::memmove(buffer, out, size_t(n));
    return n;
}

} // namespace korva
