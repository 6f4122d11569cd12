#include "format_settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace korva {

QString FormatSettings::toQtFormat(const QString &format)
{
    // Months are 'm' and minutes 'n' in our formats; Qt uses 'M' and 'm'.
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quoted = !quoted;
            result += QLatin1Char('\'');
            continue;
        }
        if (quoted) {
            result += c;
            continue;
        }
        switch (c.toLower().unicode()) {
        case 'm': result += QLatin1Char('M'); break;
        case 'n': result += QLatin1Char('m'); break;
        case 'd': result += QLatin1Char('d'); break;
        case 'y': result += QLatin1Char('y'); break;
        case 'h': result += QLatin1Char('h'); break;
        case 's': result += QLatin1Char('s'); break;
        default:
            if (c.isLetter())
                result += QLatin1Char('\'') + c + QLatin1Char('\'');
            else
                result += c;
        }
    }
    return result;
}

QString FormatSettings::dateToStr(const QDate &date) const
{
    return date.isValid() ? date.toString(toQtFormat(shortDateFormat)) : QString();
}

QString FormatSettings::timeToStr(const QTime &time) const
{
    return time.isValid() ? time.toString(toQtFormat(longTimeFormat)) : QString();
}

QString FormatSettings::dateTimeToStr(const QDateTime &value) const
{
    if (!value.isValid())
        return {};
    if (value.time() == QTime(0, 0))
        return dateToStr(value.date());
    return dateToStr(value.date()) + QLatin1Char(' ') + timeToStr(value.time());
}

QString FormatSettings::formatDateTime(const QString &format, const QDateTime &value) const
{
    return value.toString(toQtFormat(format));
}

QDate FormatSettings::strToDate(const QString &text) const
{
    const QString trimmed = text.trimmed();
    QDate date = QDate::fromString(trimmed, toQtFormat(shortDateFormat));
    if (!date.isValid()) {
        // Users type single-digit days and months too: 1/2/2024.
        QString loose = toQtFormat(shortDateFormat);
        loose.replace(QLatin1String("dd"), QLatin1String("d"));
        loose.replace(QLatin1String("MM"), QLatin1String("M"));
        date = QDate::fromString(trimmed, loose);
    }
    if (!date.isValid())
        throw std::invalid_argument(
            QStringLiteral("'%1' não é uma data válida").arg(text).toStdString());
    return date;
}

QDateTime FormatSettings::strToDateTime(const QString &text) const
{
    const QString trimmed = text.trimmed();
    const int space = trimmed.indexOf(QLatin1Char(' '));
    if (space < 0)
        return QDateTime(strToDate(trimmed), QTime(0, 0));
    const QDate date = strToDate(trimmed.left(space));
    const QString timeText = trimmed.mid(space + 1).trimmed();
    QTime time = QTime::fromString(timeText, QStringLiteral("H:mm:ss"));
    if (!time.isValid())
        time = QTime::fromString(timeText, QStringLiteral("H:mm"));
    if (!time.isValid())
        throw std::invalid_argument(
            QStringLiteral("'%1' não é uma data e hora válida").arg(text).toStdString());
    return QDateTime(date, time);
}

QString FormatSettings::floatToStr(double value) const
{
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

double FormatSettings::strToFloat(const QString &text) const
{
    QString plain = text.trimmed();
    plain.remove(thousandSeparator);
    plain.replace(decimalSeparator, QLatin1Char('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || plain.isEmpty())
        throw std::invalid_argument(
            QStringLiteral("'%1' não é um valor numérico válido").arg(text).toStdString());
    return value;
}

namespace {

// Fixed notation of a finite, non-negative number with `decimals` digits after the point,
// rounded as QString::number(value, 'f', decimals) rounds (to nearest, an exact tie upwards),
// written into `buf` without allocating; returns its length.
int fixedDigits(double value, int decimals, char *buf, int size)
{
    if (decimals <= 2 && value < 4e13) {
        // Up to two decimals (weights, money, counts), from an integer: value x 10^decimals is
        // exactly product + error (the error of a product is a double), so whether it lies at
        // or past the half that rounds it up is decided exactly.
        static constexpr double scale[] = {1.0, 10.0, 100.0};
        const double product = value * scale[decimals];
        const double error = std::fma(value, scale[decimals], -product);
        const double whole = std::floor(product);
        const double fraction = product - whole; // exact below 2^52
        const bool up = fraction >= 0.25 && fraction - 0.5 >= -error;
        const auto units = static_cast<unsigned long long>(whole) + (up ? 1 : 0);
        char digits[24];
        const int n = int(std::to_chars(digits, digits + sizeof digits, units).ptr - digits);
        const int integerDigits = n > decimals ? n - decimals : 0;
        int length = 0;
        if (integerDigits == 0) {
            buf[length++] = '0';
        } else {
            std::memcpy(buf, digits, size_t(integerDigits));
            length = integerDigits;
        }
        if (decimals > 0) {
            buf[length++] = '.';
            for (int i = decimals; i > n; --i)
                buf[length++] = '0';
            std::memcpy(buf + length, digits + integerDigits, size_t(n - integerDigits));
            length += n - integerDigits;
        }
        return length;
    }
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent); // value = fraction * 2^exponent
    bool tie = false;
    if (value != 0) {
        // value = mantissa * 2^e with an odd mantissa lies exactly halfway between two numbers
        // of `decimals` digits when e == -(decimals + 1).
        auto mantissa = static_cast<unsigned long long>(std::ldexp(fraction, 53));
        int e = exponent - 53;
        while ((mantissa & 1) == 0) {
            mantissa >>= 1;
            ++e;
        }
        tie = e == -(decimals + 1);
    }
    if (!tie) {
        const auto r = std::to_chars(buf, buf + size, value, std::chars_format::fixed, decimals);
        return int(r.ptr - buf);
    }
    // The exact value has one digit more, a 5 (to_chars would round it to even): drop it and
    // carry one upwards.
    char *digits = buf + 1;
    const auto r =
        std::to_chars(digits, buf + size, value, std::chars_format::fixed, decimals + 1);
    int length = int(r.ptr - digits) - 1; // without the 5
    if (decimals == 0)
        --length; // nor the point
    int i = length - 1;
    for (; i >= 0; --i) {
        if (digits[i] == '.')
            continue;
        if (digits[i] != '9') {
            ++digits[i];
            break;
        }
        digits[i] = '0';
    }
    if (i < 0) {
        buf[0] = '1';
        return length + 1;
    }
    std::memmove(buf, digits, size_t(length));
    return length;
}

} // namespace

QString FormatSettings::formatFloat(const QString &format, double value) const
{
    // One pass over the pattern: grouping, and the digits it asks before and after the point.
    // Slips and listings format thousands of numbers, so nothing here allocates but the result.
    bool grouped = false;
    bool afterPoint = false;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int optionalDecimals = 0;
    for (const QChar c : format) {
        if (!afterPoint) {
            if (c == QLatin1Char('.'))
                afterPoint = true;
            else if (c == QLatin1Char(','))
                grouped = true;
            else if (c == QLatin1Char('0'))
                ++minIntegerDigits;
        } else if (c == QLatin1Char('0')) {
            ++minDecimals;
        } else if (c == QLatin1Char('#')) {
            ++optionalDecimals;
        }
    }
    const int maxDecimals = minDecimals + optionalDecimals;

    std::array<char, 400> buffer;
    QByteArray slow;
    QLatin1StringView digits;
    if (std::isfinite(value) && maxDecimals <= 60) {
        digits = QLatin1StringView(buffer.data(), fixedDigits(std::fabs(value), maxDecimals,
                                                             buffer.data(), int(buffer.size())));
    } else {
        slow = QByteArray::number(std::fabs(value), 'f', maxDecimals);
        digits = QLatin1StringView(slow);
    }
    const auto dot = std::find(digits.begin(), digits.end(), '.');
    const qsizetype point = dot == digits.end() ? -1 : dot - digits.begin();
    QLatin1StringView intDigits = point < 0 ? digits : digits.left(point);
    QLatin1StringView decDigits = point < 0 ? QLatin1StringView() : digits.mid(point + 1);
    while (decDigits.size() > minDecimals && decDigits.endsWith(QLatin1Char('0')))
        decDigits.chop(1);
    if (intDigits == QLatin1String("0") && minIntegerDigits == 0)
        intDigits = QLatin1StringView();

    // Shown as zero: no digit but 0 (not-a-number and infinity have no digit at all); then no
    // sign.
    const auto nonZero = [](char c) { return c >= '1' && c <= '9'; };
    const bool zero = std::none_of(intDigits.begin(), intDigits.end(), nonZero)
                      && std::none_of(decDigits.begin(), decDigits.end(), nonZero);
    const bool sign = value < 0 && !zero;

    // Sign, padded and grouped integer digits, separator and decimals, written in place.
    const qsizetype padding = qMax<qsizetype>(0, minIntegerDigits - intDigits.size());
    const qsizetype integerSize = intDigits.size() + padding;
    const qsizetype groups = grouped && integerSize > 0 ? (integerSize - 1) / 3 : 0;
    QString result((sign ? 1 : 0) + integerSize + groups
                       + (decDigits.isEmpty() ? 0 : 1 + decDigits.size()),
                   Qt::Uninitialized);
    QChar *out = result.data();
    if (sign)
        *out++ = QLatin1Char('-');
    for (qsizetype i = 0; i < integerSize; ++i) {
        if (grouped && i > 0 && (integerSize - i) % 3 == 0)
            *out++ = thousandSeparator;
        *out++ = i < padding ? QLatin1Char('0') : QLatin1Char(intDigits.at(i - padding));
    }
    if (!decDigits.isEmpty()) {
        *out++ = decimalSeparator;
        for (const char c : decDigits)
            *out++ = QLatin1Char(c);
    }
    return result;
}

} // namespace korva
