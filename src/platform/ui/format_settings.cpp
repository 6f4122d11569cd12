/*
 * Converts dates, times and doubles to and from text, using the patterns and separators held in
 * the settings object. Date and time patterns from the settings pass through toQtFormat before Qt
 * sees them, in printing and parsing alike. Parsers trim their input and throw
 * std::invalid_argument when it does not fit, while invalid dates and times print as empty text.
 * formatFloat reads its number pattern itself, takes rounded digits from roundedDigits and writes
 * them into one exactly sized string.
 */
#include "format_settings.h"

#include "platform/db/decimal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace korva {

// Letter case in the pattern is ignored: DD/MM/YYYY HH:NN becomes dd/MM/yyyy hh:mm.
QString FormatSettings::toQtFormat(const QString &format)
{
    // Months are 'm' and minutes 'n' in our formats; Qt uses 'M' and 'm'.
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        // Either quote character opens or closes literal text, and both become Qt's single quote:
        // d "de" mmmm turns into d 'de' MMMM.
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
            // Quoted because Qt would read letters such as z or t as fields of its own.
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
    // Midnight prints as the date alone, which strToDateTime reads back as midnight.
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
        // dd/MM/yyyy becomes d/M/yyyy, whose day and month take one or two digits.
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
    // The first space ends the date, so shortDateFormat must not contain one.
    const int space = trimmed.indexOf(QLatin1Char(' '));
    if (space < 0)
        return QDateTime(strToDate(trimmed), QTime(0, 0));
    const QDate date = strToDate(trimmed.left(space));
    const QString timeText = trimmed.mid(space + 1).trimmed();
    // Typed times are read in fixed forms, whatever longTimeFormat holds; the seconds may be left
    // out.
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
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives 0.3 before the separator is
    // replaced. Very large or small values come out with an exponent.
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

double FormatSettings::strToFloat(const QString &text) const
{
    QString plain = text.trimmed();
    // Thousand separators must go first: with dot and comma, 1.234,5 becomes 1234,5 and then
    // 1234.5. In the reverse order the new decimal point would be removed too.
    plain.remove(thousandSeparator);
    plain.replace(decimalSeparator, QLatin1Char('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || plain.isEmpty())
        throw std::invalid_argument(
            QStringLiteral("'%1' não é um valor numérico válido").arg(text).toStdString());
    return value;
}

QString FormatSettings::formatFloat(const QString &format, double value) const
{
    // One pass over the pattern: grouping, and the digits it asks before and after the point.
    // Slips and listings format thousands of numbers, so nothing here allocates but the result.
    bool grouped = false;
    bool afterPoint = false;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int optionalDecimals = 0;
    // #,##0.0# gives grouping, one integer digit, one required decimal and one optional. A #
    // before the point counts for nothing.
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

    // Rounded half away from zero on the value's shortest decimal form (2.675 -> 2,68).
    std::array<char, 400> buffer;
    // Declared out here, like notFinite below, because digits only points into the storage and is
    // read until the end.
    std::vector<char> large;
    char *digitBuffer = buffer.data();
    int size = int(buffer.size());
    // The largest double has 309 integer digits, so 400 characters leave room for the point and 40
    // decimals.
    if (maxDecimals > 40) {
        large.resize(size_t(400 + maxDecimals));
        digitBuffer = large.data();
        size = int(large.size());
    }
    QByteArray notFinite;
    // Must hold the magnitude only, since the minus sign is written separately.
    QLatin1StringView digits;
    if (std::isfinite(value)) {
        digits = QLatin1StringView(digitBuffer,
                                   roundedDigits(value, maxDecimals, digitBuffer, size));
    } else {
        notFinite = QByteArray::number(std::fabs(value), 'f', maxDecimals); // "inf", "nan"
        digits = QLatin1StringView(notFinite);
    }
    const auto dot = std::find(digits.begin(), digits.end(), '.');
    const qsizetype point = dot == digits.end() ? -1 : dot - digits.begin();
    QLatin1StringView intDigits = point < 0 ? digits : digits.left(point);
    QLatin1StringView decDigits = point < 0 ? QLatin1StringView() : digits.mid(point + 1);
    // Drops optional zeros but keeps the required ones: under 0.0##, 2.500 becomes 2.5.
    while (decDigits.size() > minDecimals && decDigits.endsWith(QLatin1Char('0')))
        decDigits.chop(1);
    // Without a 0 before the point, 0.5 under #.00 prints as ,50 and zero under # prints as empty
    // text.
    if (intDigits == QLatin1String("0") && minIntegerDigits == 0)
        intDigits = QLatin1StringView();

    // Shown as zero: no digit but 0 (not-a-number and infinity have no digit at all); then no
    // sign.
    const auto nonZero = [](char c) { return c >= '1' && c <= '9'; };
    const bool zero = std::none_of(intDigits.begin(), intDigits.end(), nonZero)
                      && std::none_of(decDigits.begin(), decDigits.end(), nonZero);
    // Decided on the rounded digits, so -0.004 under 0.00 prints 0,00 without a minus.
    const bool sign = value < 0 && !zero;

    // Sign, padded and grouped integer digits, separator and decimals, written in place.
    const qsizetype padding = qMax<qsizetype>(0, minIntegerDigits - intDigits.size());
    const qsizetype integerSize = intDigits.size() + padding;
    // Padding zeros are grouped too: 7 under 0,000 has four digits and one separator.
    const qsizetype groups = grouped && integerSize > 0 ? (integerSize - 1) / 3 : 0;
    // The string starts uninitialized and the writes below are unchecked, so this size must match
    // them exactly.
    QString result((sign ? 1 : 0) + integerSize + groups
                       + (decDigits.isEmpty() ? 0 : 1 + decDigits.size()),
                   Qt::Uninitialized);
    QChar *out = result.data();
    if (sign)
        *out++ = QLatin1Char('-');
    for (qsizetype i = 0; i < integerSize; ++i) {
        // A separator goes before a digit when the digits left are a multiple of three: 1234567
        // gets one at i = 1 and i = 4. Excluding i = 0 keeps 123456 from starting with one.
        if (grouped && i > 0 && (integerSize - i) % 3 == 0)
            *out++ = thousandSeparator;
        *out++ = i < padding ? QLatin1Char('0') : QLatin1Char(intDigits.at(i - padding));
    }
    // With no decimals left the separator is dropped too: 3 under 0.## prints 3.
    if (!decDigits.isEmpty()) {
        *out++ = decimalSeparator;
        for (const char c : decDigits)
            *out++ = QLatin1Char(c);
    }
    return result;
}

} // namespace korva
