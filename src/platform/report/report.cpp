/*
 * Holds the parts of the report model that need code: calc totals, band contents and lookups by
 * position, kind or name. A calc is fed one exact text per row by the engine, through add(), and
 * turned into display text on demand, so rounding touches only the text and not the running sum.
 * Bands and components are owned by their lists; the pointers handed out stay the property of the
 * report.
 */
#include "report.h"

#include "platform/db/value_convert.h"

#include <QLocale>

#include <algorithm>

namespace korva {

void ReportCalc::add(const QString &exactText)
{
    // Counted before the text is looked at, so a Count includes rows whose field is null.
    ++total.count;
    if (calc != Calc::Sum)
        return;
    // Null or not a number: counts, adds nothing.
    if (const std::optional<Decimal> value = Decimal::fromString(exactText))
        total.sum += *value;
}

QString ReportCalc::totalText() const
{
    if (calc == Calc::Count)
        return displayFormat.isEmpty() ? QString::number(total.count)
                                       : convert::formatFloat(double(total.count), displayFormat);
    if (!displayFormat.isEmpty()) // the format rounds the exact sum for display only
        return convert::formatFloat(total.sum.toDouble(), displayFormat);
    QString text = total.sum.toString();
    // The scale test keeps 100 from becoming 1. With decimals, 1.50 gives 1.5 and 3.00 gives 3.
    if (total.sum.scale() > 0) { // no trailing zeros, as numbers show without a format
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // Comes last because the trimming above looks for a plain point.
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

ReportSubReport::ReportSubReport(QString name)
    : ReportComponent(Kind::SubReport, std::move(name)), report(std::make_unique<Report>())
{
}

// Defined here because unique_ptr can delete only a complete Report, which the header declares
// after this class.
ReportSubReport::~ReportSubReport() = default;

// The caller's pointer dangles afterwards; one not found on the band changes nothing.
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
    // A region is tested before its children. Components of sub reports are not searched.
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
