#include "format_settings.h"

#include <QRegularExpression>

#include <cmath>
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

QString FormatSettings::formatFloat(const QString &format, double value) const
{
    const int point = format.indexOf(QLatin1Char('.'));
    const QString integerPart = point < 0 ? format : format.left(point);
    const QString decimalPart = point < 0 ? QString() : format.mid(point + 1);
    const bool grouped = integerPart.contains(QLatin1Char(','));
    const int minIntegerDigits = integerPart.count(QLatin1Char('0'));
    const int minDecimals = decimalPart.count(QLatin1Char('0'));
    const int maxDecimals = minDecimals + decimalPart.count(QLatin1Char('#'));

    QString digits = QString::number(std::fabs(value), 'f', maxDecimals);
    QString intDigits = digits.section(QLatin1Char('.'), 0, 0);
    QString decDigits = digits.section(QLatin1Char('.'), 1, 1);
    while (decDigits.size() > minDecimals && decDigits.endsWith(QLatin1Char('0')))
        decDigits.chop(1);
    if (intDigits == QLatin1String("0") && minIntegerDigits == 0)
        intDigits.clear();
    while (intDigits.size() < minIntegerDigits)
        intDigits.prepend(QLatin1Char('0'));
    if (grouped) {
        for (int i = intDigits.size() - 3; i > 0; i -= 3)
            intDigits.insert(i, thousandSeparator);
    }
    QString result = intDigits;
    if (!decDigits.isEmpty())
        result += decimalSeparator + decDigits;
    const bool zero = result.count(QRegularExpression(QStringLiteral("[1-9]"))) == 0;
    if (value < 0 && !zero)
        result.prepend(QLatin1Char('-'));
    return result;
}

} // namespace korva
