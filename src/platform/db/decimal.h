#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

namespace korva {

// An exact decimal number: an integer mantissa scaled by a power of ten. Money and weights are
// computed on these, never on binary fractions: a value read as a double is taken at its
// shortest decimal form, so what the user typed or the server sent (1000.1, 0.29, 2.675) is
// what is computed with, and 1.1 % of 1000.10 is 11.0011, not 11.001100000000001.
//
// The mantissa is a 128-bit integer (38 digits); an operation whose result does not fit throws
// std::overflow_error instead of giving a wrong number.
class Decimal
{
public:
    constexpr Decimal() = default;
    Decimal(int value) : mantissa_(value) {}
    Decimal(qint64 value) : mantissa_(value) {}
    Decimal(double) = delete; // a double's digits are taken only by fromDouble, on purpose

    // The double's shortest decimal form (the digits that read back as that double). NaN and
    // infinities are 0.
    static Decimal fromDouble(double value);
    // Plain decimal text: optional sign, digits, optional "." and decimals ("-1234.50", "12",
    // ".5"), blanks around allowed; an exponent ("1.5e3") is read too. Nothing for anything else.
    static std::optional<Decimal> fromString(QStringView text);

    // The double nearest to the value.
    double toDouble() const;
    // Plain text with "." and as many decimals as the value carries ("-12.50" stays "-12.50").
    QString toString() const;

    int scale() const { return scale_; }
    bool isZero() const { return mantissa_ == 0; }
    int sign() const { return mantissa_ < 0 ? -1 : mantissa_ > 0 ? 1 : 0; }

    Decimal operator-() const;
    friend Decimal operator+(const Decimal &a, const Decimal &b);
    friend Decimal operator-(const Decimal &a, const Decimal &b);
    friend Decimal operator*(const Decimal &a, const Decimal &b);
    Decimal &operator+=(const Decimal &b) { return *this = *this + b; }
    Decimal &operator-=(const Decimal &b) { return *this = *this - b; }

    // Equal values compare equal whatever their scales: 1.50 == 1.5.
    friend bool operator==(const Decimal &a, const Decimal &b);
    friend std::strong_ordering operator<=>(const Decimal &a, const Decimal &b);

    // The value times 10^places (places may be negative): exact, 12.5.movePoint(-2) is 0.125.
    Decimal movePoint(int places) const;

    // To `places` decimals: half away from zero, as the server's ROUND (2.675 -> 2.68,
    // -2.675 -> -2.68); truncated toward zero (10.019 -> 10.01, -10.019 -> -10.01).
    Decimal rounded(int places) const;
    Decimal truncated(int places) const;
    // value / divisor to `places` decimals, rounded half away from zero or truncated.
    Decimal dividedBy(qint64 divisor, int places, bool round) const;

private:
    Decimal(__int128 mantissa, int scale) : mantissa_(mantissa), scale_(scale) {}
    Decimal scaledTo(int scale) const;

    __int128 mantissa_ = 0;
    int scale_ = 0; // value = mantissa_ x 10^-scale_, scale_ >= 0
};

// Fixed-notation digits of |value| with exactly `places` decimals, rounded half away from zero
// on the value's shortest decimal form: 2.675 with 2 places is "2.68", 0.15 with 1 place "0.2",
// 1e20 with 2 places "100000000000000000000.00". No sign; the decimal point is ".". Written into
// `buffer` without allocating; returns the length, or -1 when the value is not finite or the
// text does not fit (350 + places characters always do).
int roundedDigits(double value, int places, char *buffer, int size);

} // namespace korva
