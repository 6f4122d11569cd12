#pragma once

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace korva {

// Process-wide format settings of the module: every date, time or number it turns into text or
// reads from text without an explicit format goes through these. Format strings use the
// module's letters: d, dd, m, mm, yy, yyyy for dates, h, hh, n, nn, s, ss for times.
class FormatSettings
{
public:
    QString shortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString longTimeFormat = QStringLiteral("hh:nn:ss");
    QChar decimalSeparator = QLatin1Char(',');
    QChar thousandSeparator = QLatin1Char('.');

    QString dateToStr(const QDate &date) const;
    QString timeToStr(const QTime &time) const;
    QString dateTimeToStr(const QDateTime &value) const; // the time only when it is not midnight
    QString formatDateTime(const QString &format, const QDateTime &value) const;

    // Throw std::invalid_argument with "'text' não é uma data válida" and the like.
    QDate strToDate(const QString &text) const;
    QDateTime strToDateTime(const QString &text) const;

    QString floatToStr(double value) const;            // shortest form, decimal separator
    double strToFloat(const QString &text) const;      // accepts thousands separators
    // format like "#,##0.00": ',' groups thousands, '.' starts the decimals, '0' forces a digit
    QString formatFloat(const QString &format, double value) const;

    // The Qt date/time format equal to one of ours ("dd/mm/yyyy" -> "dd/MM/yyyy").
    static QString toQtFormat(const QString &format);
};

} // namespace korva
