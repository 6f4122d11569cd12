#include "report.h"

#include "platform/db/value_convert.h"

#include <QLocale>

#include <algorithm>

namespace korva {

namespace {

// Decimal digits of an exact number text ("-1234.5600", "12", "1.5e3").
bool parseDecimal(const QString &text, __int128 &units, int &scale)
{
    QString t = text.trimmed();
    if (t.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
        bool ok = false;
        const double d = t.toDouble(&ok);
        if (!ok)
            return false;
        t = QString::number(d, 'f', 10);
    }
    bool negative = false;
    if (t.startsWith(QLatin1Char('-'))) {
        negative = true;
        t.remove(0, 1);
    }
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    QString digits = t;
    scale = 0;
    if (dot >= 0) {
        scale = int(t.size() - dot - 1);
        digits.remove(dot, 1);
    }
    if (digits.isEmpty())
        return false;
    units = 0;
    for (QChar c : digits) {
        if (!c.isDigit())
            return false;
        units = units * 10 + c.digitValue();
    }
    if (negative)
        units = -units;
    return true;
}

__int128 pow10(int n)
{
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

QString decimalText(__int128 units, int scale)
{
    const bool negative = units < 0;
    unsigned __int128 u = negative ? (unsigned __int128)(-units) : (unsigned __int128)units;
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(u % 10)));
        u /= 10;
    } while (u != 0);
    while (digits.size() <= scale)
        digits.prepend(QLatin1Char('0'));
    if (scale > 0)
        digits.insert(digits.size() - scale, QLatin1Char('.'));
    return negative ? QLatin1Char('-') + digits : digits;
}

} // namespace

void ReportCalc::add(const QString &exactText)
{
    ++total.count;
    if (calc != Calc::Sum)
        return;
    __int128 units = 0;
    int scale = 0;
    if (!parseDecimal(exactText, units, scale))
        return; // Null or not a number: counts, adds nothing
    if (scale > total.scale) {
        total.units *= pow10(scale - total.scale);
        total.scale = scale;
    } else {
        units *= pow10(total.scale - scale);
    }
    total.units += units;
}

QString ReportCalc::totalText() const
{
    if (calc == Calc::Count)
        return displayFormat.isEmpty() ? QString::number(total.count)
                                       : convert::formatFloat(double(total.count), displayFormat);
    const QString exact = decimalText(total.units, total.scale);
    if (!displayFormat.isEmpty()) // the format rounds the exact sum for display only
        return convert::formatFloat(exact.toDouble(), displayFormat);
    QString text = exact;
    if (total.scale > 0) { // no trailing zeros, as numbers show without a format
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

ReportSubReport::ReportSubReport(QString name)
    : ReportComponent(Kind::SubReport, std::move(name)), report(std::make_unique<Report>())
{
}

ReportSubReport::~ReportSubReport() = default;

void ReportBand::remove(ReportComponent *component)
{
    components.erase(std::remove_if(components.begin(), components.end(),
                                    [component](const auto &c) { return c.get() == component; }),
                     components.end());
}

double ReportBand::contentRight() const
{
    double right = 0;
    for (const auto &c : components)
        if (c->visible)
            right = std::max(right, c->right());
    return right;
}

Report::Report() : clock([] { return QDateTime::currentDateTime(); }) {}

Report::~Report() = default;

ReportBand *Report::addBand(BandKind kind, double height, const QString &name)
{
    bands_.push_back(std::make_unique<ReportBand>(kind, height, name));
    return bands_.back().get();
}

ReportBand *Report::band(int index) const
{
    return index >= 0 && index < int(bands_.size()) ? bands_[size_t(index)].get() : nullptr;
}

ReportBand *Report::findBand(BandKind kind) const
{
    for (const auto &b : bands_)
        if (b->kind == kind)
            return b.get();
    return nullptr;
}

namespace {
ReportComponent *findIn(const std::vector<std::unique_ptr<ReportComponent>> &list,
                        const QString &name)
{
    for (const auto &c : list) {
        if (c->name == name)
            return c.get();
        if (c->kind() == ReportComponent::Kind::Region)
            if (auto *found = findIn(static_cast<ReportRegion &>(*c).children, name))
                return found;
    }
    return nullptr;
}
} // namespace

ReportComponent *Report::findComponent(const QString &name) const
{
    for (const auto &b : bands_)
        if (auto *c = findIn(b->components, name))
            return c;
    return nullptr;
}

QSizeF Report::pageSizeMM() const
{
    const QSizeF s = pageSize.size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? s.transposed() : s;
}

double Report::bandWidth() const
{
    return pageSizeMM().width() - margins.left() - margins.right();
}

} // namespace korva
