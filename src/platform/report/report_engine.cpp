/*
 * Turns a banded report into pages of items positioned in millimetres, and paints those pages to a
 * PDF or a printer. Builder walks the data set and lets bands flow down the page through one
 * shared position, y_, breaking the page when a band does not fit; sub reports run through the
 * same Builder and share its pages. Finished pages either collect in a ReportLayout or go one by
 * one to a sink, so a PDF can be written with one page in memory. The page count is known only at
 * the end, so a mark holds its place until run() replaces it in collected pages.
 */
#include "report_engine.h"

#include "data_set_walk.h"

#include "platform/db/data_set.h"
#include "platform/db/field.h"
#include "platform/db/value_convert.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace korva {

namespace {

// Stands for the page count until the last page is known.
const QChar kPageCountMark(0x0001);

// Shared by the whole process. While it is not empty, printLayout() writes a PDF to this path and
// ignores the printer chosen in the dialog.
QString g_printerOutputFile;

// Gives empty text when there is no open data set, no current row, no such field or a null value,
// so a null number prints blank and not as a formatted zero. The format applies to numbers and
// dates; other types keep their display text.
QString fieldText(DataSet *ds, const QString &name, const QString &format)
{
    if (!ds || !ds->isActive() || ds->recNo() == 0)
        return {};
    Field *f = ds->findField(name);
    if (!f || f->isNull())
        return {};
    if (format.isEmpty())
        return f->displayText();
    switch (f->dataType()) {
    case DataType::Float:
    case DataType::Integer:
        return convert::formatFloat(f->asFloat(), format);
    case DataType::DateTime:
        return convert::formatDateTime(f->asDateTime(), format);
    default:
        return f->displayText();
    }
}

double textWidthMM(const QString &text, const ReportFont &font)
{
    // Measured with the same font that paintPage() draws with. The half millimetre is slack on top
    // of the measured advance.
    return pixelsToMM(QFontMetricsF(reportFont(font)).horizontalAdvance(text)) + 0.5;
}

double lineHeightMM(const ReportFont &font)
{
    return pixelsToMM(QFontMetricsF(reportFont(font)).lineSpacing());
}

// A memo's text broken into the lines its width holds.
QStringList wrapLines(const QString &text, const ReportFont &font, double widthMM)
{
    QStringList lines;
    const QFont qfont = reportFont(font);
    const double width = mmToPixels(widthMM);
    QString normalized = text;
    // The pair goes first: replacing a lone \r before it would turn one line end into two breaks
    // and add a blank line.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &paragraph : normalized.split(QLatin1Char('\n'))) {
        // Added by hand so that a blank line inside the text keeps its height: "a\r\n\r\nb\n"
        // gives "a", "" and "b" once the last empty line is dropped below.
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, qfont);
        QTextOption option;
        // Breaks inside a word when the word alone is wider than the memo.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    // Blank lines at the end would make the band grow with nothing to show. Blank text ends up
    // with no lines, so its memo adds no line height.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Takes each page once it is complete (its footers placed), with the layout's page size.
using PageSink = std::function<void(const QSizeF &pageSize, LayoutPage &page)>;

// Declared ahead because the two overloads call each other: a report looks through its bands, and
// a component list may hold a sub report.
bool usesPageCount(const std::vector<std::unique_ptr<ReportComponent>> &components);

bool usesPageCount(const Report &report)
{
    // Visibility is not looked at: a band hidden now may be shown by its beforePrint during the
    // build.
    for (const auto &band : report.bands())
        if (usesPageCount(band->components))
            return true;
    return false;
}

bool usesPageCount(const std::vector<std::unique_ptr<ReportComponent>> &components)
{
    for (const auto &c : components) {
        switch (c->kind()) {
        case ReportComponent::Kind::SystemData: {
            const auto data = static_cast<const ReportSystemData &>(*c).data;
            if (data == ReportSystemData::Data::PageCount
                || data == ReportSystemData::Data::PageNofM)
                return true;
            break;
        }
        case ReportComponent::Kind::Region:
            if (usesPageCount(static_cast<const ReportRegion &>(*c).children))
                return true;
            break;
        case ReportComponent::Kind::SubReport: {
            const auto &sub = static_cast<const ReportSubReport &>(*c);
            if (sub.report && usesPageCount(*sub.report))
                return true;
            break;
        }
        default:
            break;
        }
    }
    return false;
}

// Lays out one report once. The position, the page number and the pages live in the members and
// run() moves the layout out, so another build needs a new Builder. Sub reports use the root's
// page size, margins and page bands; their own are not read.
class Builder
{
public:
    explicit Builder(Report &report) : root_(report) {}
    // Hands each complete page to `sink` and keeps none: a report without a page count then
    // needs the memory of one page, whatever its number of rows.
    Builder(Report &report, PageSink sink) : root_(report), sink_(std::move(sink)) {}

    ReportLayout run()
    {
        // Runs before the page size, the margins and the rows are read, so it may still change
        // them.
        if (root_.beforePrint)
            root_.beforePrint(root_);
        // Read once, so all pages carry the same date and time however long the build takes.
        now_ = root_.clock ? root_.clock() : QDateTime::currentDateTime();
        out_.pageSize = root_.pageSizeMM();
        out_.orientation = root_.orientation;
        // The layout then has no pages: printLayout() refuses it, while writePdf() makes one blank
        // page of it.
        if (!hasRows(root_) && !root_.printIfEmpty)
            return out_;
        newPage();
        runReport(root_);
        // newPage() places the footers of the page it closes. No page follows the last one, so its
        // footers are placed here; their height stays reserved even when lastPageFooter is off.
        if (root_.lastPageFooter)
            emitPageFooters();
        // The sink has taken the pages, so the returned layout has a page size but no pages, and
        // no mark is replaced. That is why writePdf() asks usesPageCount() before it takes this
        // way.
        if (sink_) {
            flushPage();
            return std::move(out_);
        }
        // Item texts were fixed while the pages were being placed, so the count goes in
        // afterwards, wherever the mark stands in a text.
        const QString count = QString::number(out_.pages.size());
        for (auto &page : out_.pages)
            for (auto &item : page.items)
                if (item.text.contains(kPageCountMark))
                    item.text.replace(kPageCountMark, count);
        return std::move(out_);
    }

private:
    // A memo while its band is being placed. Its text is read and wrapped once, so a memo split
    // over pages goes on with the same lines.
    struct MemoPart
    {
        ReportMemo *memo;
        QStringList lines;
        double lineHeight;
        int next = 0; // first line not placed yet
    };

    // A report without a data set counts as empty: its title and summary can print, its detail
    // bands do not.
    static bool hasRows(const Report &r)
    {
        return r.dataSet && r.dataSet->isActive() && !r.dataSet->isEmpty();
    }

    LayoutPage &page() { return out_.pages.back(); }
    // Holds with and without a sink: two flushed pages and a third in progress give 2 + 1, three
    // collected pages give 0 + 3.
    int pageNumber() const { return pagesDone_ + int(out_.pages.size()); }

    void flushPage()
    {
        if (out_.pages.empty())
            return;
        // The page is dropped right after this call, so the sink must be done with it when it
        // returns.
        sink_(out_.pageSize, out_.pages.back());
        out_.pages.clear();
        ++pagesDone_;
    }

    // newPage() keeps this much free at the foot and emitPageFooters() starts there, so both
    // depend on the same sum.
    double footerHeight() const
    {
        double h = 0;
        for (const auto &b : root_.bands())
            if (b->kind == BandKind::PageFooter && b->visible)
                h += b->height;
        return h;
    }

    // Closes the page in progress, if there is one, opens the next and leaves y_ below its
    // headers. On a 297 mm page with 10 mm margins and an 8 mm footer, the body ends at 279 mm.
    void newPage()
    {
        if (!out_.pages.empty()) {
            emitPageFooters();
            if (sink_)
                flushPage();
        }
        out_.pages.emplace_back();
        y_ = root_.margins.top();
        bodyBottom_ = out_.pageSize.height() - root_.margins.bottom() - footerHeight();
        // The new page is already counted, so the first one has number 1 here. firstPageHeader
        // does not affect the column headers, which go on each page.
        if (pageNumber() > 1 || root_.firstPageHeader)
            for (const auto &b : root_.bands())
                if (b->kind == BandKind::PageHeader)
                    emitBand(*b, root_.dataSet, true);
        for (const auto &b : root_.bands())
            if (b->kind == BandKind::ColumnHeader)
                emitBand(*b, root_.dataSet, true);
        // emitBand() compares y_ with this to tell a page already in use from a fresh one, where
        // another break would gain no room.
        pageTop_ = y_;
    }

    void emitPageFooters()
    {
        // Takes y_ out of the flow, so the footers must be the last thing placed on a page.
        y_ = out_.pageSize.height() - root_.margins.bottom() - footerHeight();
        for (const auto &b : root_.bands())
            if (b->kind == BandKind::PageFooter)
                emitBand(*b, root_.dataSet, true);
    }

    // Looks into regions but not into sub reports. runReport() collects those when it runs the sub
    // report, so the parent's rows are not added to them.
    static void collectCalcs(const std::vector<std::unique_ptr<ReportComponent>> &list,
                             std::vector<ReportCalc *> &calcs)
    {
        for (const auto &c : list) {
            if (c->kind() == ReportComponent::Kind::Calc)
                calcs.push_back(static_cast<ReportCalc *>(c.get()));
            else if (c->kind() == ReportComponent::Kind::Region)
                collectCalcs(static_cast<ReportRegion &>(*c).children, calcs);
        }
    }

    // Prints the title, the rows with their groups and the summary, starting at the current y_.
    // emitBand() calls it for a sub report too, which under a detail band means once per parent
    // row.
    void runReport(Report &r)
    {
        std::vector<ReportCalc *> calcs;
        for (const auto &b : r.bands())
            collectCalcs(b->components, calcs);
        // Totals live in the components and outlast a print. Without this, a second build, or a
        // sub report under the next parent row, would go on from the old sums.
        for (ReportCalc *c : calcs)
            c->reset();

        for (const auto &b : r.bands())
            if (b->kind == BandKind::Title)
                emitBand(*b, r.dataSet);

        DataSet *ds = r.dataSet;
        if (hasRows(r)) {
            // The saved row is put back when this block ends, which is before the summary bands
            // read their fields.
            DataSetWalk walk(*ds);
            std::vector<ReportBand *> headers, footers;
            for (const auto &b : r.bands()) {
                if (b->kind == BandKind::GroupHeader)
                    headers.push_back(b.get());
                else if (b->kind == BandKind::GroupFooter)
                    footers.push_back(b.get());
            }
            const size_t levels = headers.size();
            // Finds a level's footer by group field, ignoring case. A level without a match takes
            // the footer at the same position among the footers, and gets null when there is none.
            auto footerOf = [&](size_t level) -> ReportBand * {
                for (ReportBand *f : footers)
                    if (f->groupField.compare(headers[level]->groupField, Qt::CaseInsensitive)
                        == 0)
                        return f;
                return level < footers.size() ? footers[level] : nullptr;
            };
            // A field the data set lacks gives the same invalid value on each row, so such a group
            // sees no change of its own.
            auto groupValue = [&](size_t level) {
                Field *f = ds->findField(headers[level]->groupField);
                return f ? f->value() : QVariant();
            };
            std::vector<QVariant> last(levels);
            bool first = true;
            for (ds->first(); !ds->eof(); ds->next()) {
                // The outermost level that starts a new group on this row; the levels inside it
                // start again too. The first row opens them all with 0, and a row without a change
                // gets `levels`, which leaves the loops below idle. With groups by city and
                // street, a new city gives 0 and a new street in the same city gives 1.
                size_t level = 0;
                if (!first) {
                    level = levels;
                    for (size_t i = 0; i < levels; ++i)
                        if (groupValue(i) != last[i]) {
                            level = i;
                            break;
                        }
                    // A footer closes the group it follows: its fields show that group's last
                    // row, not the first row of the next group.
                    bool fecha = false;
                    for (size_t i = level; i < levels; ++i)
                        fecha = fecha || footerOf(i);
                    if (fecha) {
                        ds->prior();
                        // Inner groups close before outer ones, the reverse of the headers. The
                        // totals still hold the closing group's sums, because they are reset only
                        // further down.
                        for (size_t i = levels; i-- > level;)
                            if (ReportBand *f = footerOf(i))
                                emitBand(*f, ds);
                        // Returns to the row that opens the new group, before the headers, totals
                        // and details read it.
                        ds->next();
                    }
                }
                for (size_t i = level; i < levels; ++i) {
                    // The reset comes before the header prints, so a total of this group placed in
                    // the header starts at zero. Naming the group's footer as resetBand works as
                    // well as naming its header. A calc without a resetBand is passed over and
                    // runs through the whole report.
                    for (ReportCalc *c : calcs)
                        if (c->resetBand && (c->resetBand == headers[i]
                                             || c->resetBand == footerOf(i)))
                            c->reset();
                    emitBand(*headers[i], ds);
                    last[i] = groupValue(i);
                }
                // Added before the detail bands print, so a running total in a detail band
                // includes its own row. A calc with its own data set reads whatever row that set
                // stands on, once for each row walked here. A missing or null field still counts
                // the row.
                for (ReportCalc *c : calcs) {
                    DataSet *source = c->dataSet ? c->dataSet : ds;
                    Field *f = c->dataField.isEmpty() ? nullptr : source->findField(c->dataField);
                    c->add(f && !f->isNull() ? f->asString() : QString());
                }
                for (const auto &b : r.bands())
                    if (b->kind == BandKind::Detail)
                        emitBand(*b, ds);
                first = false;
            }
            // No later row comes to close the last groups, so their footers are placed here, again
            // from the inside out.
            for (size_t i = levels; i-- > 0;)
                if (ReportBand *f = footerOf(i))
                    emitBand(*f, ds);
        }

        for (const auto &b : r.bands())
            if (b->kind == BandKind::Summary)
                emitBand(*b, r.dataSet);
    }

    // Places one band at y_, moves y_ below it, and then runs its sub reports. A page band goes
    // down without a fit test, since newPage() itself places the headers and a break there would
    // start newPage() again.
    void emitBand(ReportBand &band, DataSet *ds, bool pageBand = false)
    {
        // Called for hidden bands too, so it can show one as well as hide it. It comes before the
        // memos are read, so text it sets counts for the band's height.
        if (band.beforePrint)
            band.beforePrint(band);
        if (!band.visible)
            return;

        std::vector<MemoPart> memos;
        for (const auto &c : band.components) {
            if (c->kind() != ReportComponent::Kind::Memo || !c->visible)
                continue;
            auto *m = static_cast<ReportMemo *>(c.get());
            const QString text =
                m->dataField.isEmpty()
                    ? m->text
                    : fieldText(m->dataSet ? m->dataSet : ds, m->dataField, QString());
            memos.push_back({m, wrapLines(text, m->font, m->width), lineHeightMM(m->font)});
        }

        bool firstPart = true;
        // Each pass places either all that is left or one page's share. Take a 5 mm band with 18
        // mm left and a stretching memo at its top with ten lines of 4 mm: it needs 40 mm, so four
        // lines go here, and the next pass needs 6 x 4 = 24 mm on the new page.
        for (;;) {
            const double available = bodyBottom_ - y_;
            // The band's own height counts for the first part only; a continued part is as tall as
            // the memo lines still to place.
            double need = firstPart ? band.height : 0;
            for (const MemoPart &m : memos) {
                const double top = firstPart ? m.memo->top : 0;
                if (m.memo->stretch || firstPart)
                    need = std::max(need, top + (m.lines.size() - m.next) * m.lineHeight);
            }
            // The small tolerance keeps a band that fits exactly from being pushed to the next
            // page by rounding in the added heights.
            if (pageBand || need <= available + 1e-9) {
                place(band, ds, memos, firstPart, memos.empty() ? -1 : 1 << 30);
                y_ += need;
                break;
            }
            // Whatever does not fit goes on; a band that starts a page prints even when
            // too tall, so nothing loops.
            bool someLineFits = false;
            for (const MemoPart &m : memos) {
                const double top = firstPart ? m.memo->top : 0;
                if (m.memo->stretch && m.next < m.lines.size()
                    && top + m.lineHeight <= available + 1e-9)
                    someLineFits = true;
            }
            // Labels, shapes and the like are not split. They go with the first part, so that part
            // also needs the full band height on this page.
            const bool fixedFits = !firstPart || band.height <= available + 1e-9;
            if (!someLineFits || !fixedFits) {
                // The band moves on undivided: firstPart and the memos' positions are unchanged,
                // so it is measured again as before, now against a whole page.
                if (y_ > pageTop_ + 1e-9) {
                    newPage();
                    continue;
                }
                place(band, ds, memos, firstPart, 1 << 30);
                y_ += need;
                break;
            }
            place(band, ds, memos, firstPart, -2);
            y_ = bodyBottom_;
            newPage();
            // From here on only memo lines print; the background and the other components stay on
            // the page where the band began.
            firstPart = false;
        }

        for (const auto &c : band.components)
            if (c->kind() == ReportComponent::Kind::SubReport && c->visible) {
                // Starts at the y_ left under the band. Its page breaks go through the same
                // newPage(), so the root report's headers and footers appear on its pages as well.
                Report &sub = *static_cast<ReportSubReport &>(*c).report;
                if (hasRows(sub) || sub.printIfEmpty)
                    runReport(sub);
            }
    }

    // Places the band's components at y_; memos place their lines from `next` on, all of them
    // (maxLines large) or as many as fit above the page's body bottom (maxLines -2).
    void place(ReportBand &band, DataSet *ds, std::vector<MemoPart> &memos, bool firstPart,
               int maxLines)
    {
        const double x = root_.margins.left();
        if (firstPart) {
            // Goes in before the components because paintPage() draws items in list order, and a
            // later fill would cover them.
            if (band.background.isValid()) {
                LayoutItem bg;
                bg.type = LayoutItem::Type::Rect;
                bg.rect = QRectF(x, y_, root_.bandWidth(), band.height);
                bg.background = band.background;
                // An invalid colour makes paintPage() fill the rectangle without drawing an
                // outline.
                bg.color = QColor();
                bg.component = band.name;
                page().items.push_back(bg);
            }
            placeList(band.components, x, y_, ds);
        }
        for (MemoPart &m : memos) {
            const double top = firstPart ? m.memo->top : 0;
            int count = int(m.lines.size()) - m.next;
            // With 18 mm left and lines of 4 mm, four lines fit. The count is negative when the
            // memo's top lies well below the body's end; then no line is placed, and the max()
            // below keeps `next` from moving back.
            if (maxLines == -2)
                count = std::min<int>(count, int(std::floor((bodyBottom_ - y_ - top + 1e-9)
                                                            / m.lineHeight)));
            for (int i = 0; i < count; ++i) {
                LayoutItem item;
                item.type = LayoutItem::Type::Text;
                item.rect = QRectF(x + m.memo->left, y_ + top + i * m.lineHeight, m.memo->width,
                                   m.lineHeight);
                item.text = m.lines[m.next + i];
                item.font = m.memo->font;
                item.alignment = m.memo->alignment;
                item.color = m.memo->color;
                item.component = m.memo->name;
                page().items.push_back(item);
            }
            m.next += std::max(count, 0);
        }
    }

    // Turns positions relative to the band or region into page positions. In the switch, `break`
    // leads to the common end that adds the item, while `continue` leaves the component without
    // one.
    void placeList(const std::vector<std::unique_ptr<ReportComponent>> &list, double x,
                   double y, DataSet *ds)
    {
        for (const auto &c : list) {
            if (!c->visible)
                continue;
            const QRectF rect(x + c->left, y + c->top, c->width, c->height);
            LayoutItem item;
            item.rect = rect;
            item.font = c->font;
            item.alignment = c->alignment;
            item.color = c->color;
            item.component = c->name;
            if (!c->transparent)
                item.background = c->background;
            switch (c->kind()) {
            case ReportComponent::Kind::Label:
                item.text = static_cast<ReportLabel &>(*c).caption;
                break;
            case ReportComponent::Kind::DBText: {
                auto &t = static_cast<ReportDBText &>(*c);
                item.text = fieldText(t.dataSet ? t.dataSet : ds, t.dataField, t.displayFormat);
                break;
            }
            case ReportComponent::Kind::Calc:
                item.text = static_cast<ReportCalc &>(*c).totalText();
                break;
            case ReportComponent::Kind::SystemData:
                item.text = systemText(static_cast<ReportSystemData &>(*c));
                break;
            case ReportComponent::Kind::Image: {
                auto &img = static_cast<ReportImage &>(*c);
                if (!img.enabled || img.picture.isNull())
                    continue;
                item.type = LayoutItem::Type::Image;
                item.image = img.picture;
                break;
            }
            case ReportComponent::Kind::Shape: {
                auto &s = static_cast<ReportShape &>(*c);
                if (!s.enabled)
                    continue;
                item.penWidth = s.penWidth;
                if (s.shape == ReportShape::Shape::Rectangle) {
                    item.type = LayoutItem::Type::Rect;
                } else {
                    item.type = LayoutItem::Type::Line;
                    // A line runs through the middle of its box: a horizontal one in a box from 10
                    // mm down, 5 mm high, lies at 12.5 mm. With no height left, the two corners
                    // that paintPage() joins are on one level.
                    const QPointF mid = rect.center();
                    item.rect = s.shape == ReportShape::Shape::HorizontalLine
                                    ? QRectF(rect.left(), mid.y(), rect.width(), 0)
                                    : QRectF(mid.x(), rect.top(), 0, rect.height());
                }
                break;
            }
            case ReportComponent::Kind::Region:
                // Children count from the region's corner: a child at left 5 in a region at left
                // 20, on a band starting at 10, lands at 35 mm. A hidden region was skipped above,
                // and its children with it.
                placeList(static_cast<ReportRegion &>(*c).children, rect.left(), rect.top(), ds);
                continue;
            case ReportComponent::Kind::Memo: // placed line by line by the band
            case ReportComponent::Kind::SubReport:
                continue;
            }
            // The left edge stays where it is; only the width follows the text.
            if (item.type == LayoutItem::Type::Text && c->autoSize)
                item.rect.setWidth(textWidthMM(item.text, c->font));
            page().items.push_back(item);
        }
    }

    QString systemText(const ReportSystemData &s) const
    {
        using D = ReportSystemData::Data;
        const QString page = QString::number(pageNumber());
        switch (s.data) {
        case D::DateTime:
            return s.text + convert::formatDateTime(now_, s.displayFormat.isEmpty()
                                                              ? QStringLiteral("dd/mm/yyyy hh:nn")
                                                              : s.displayFormat);
        case D::Date:
            return s.text + convert::formatDateTime(now_, s.displayFormat.isEmpty()
                                                              ? QStringLiteral("dd/mm/yyyy")
                                                              : s.displayFormat);
        case D::Time:
            return s.text + convert::formatDateTime(now_, s.displayFormat.isEmpty()
                                                              ? QStringLiteral("hh:nn:ss")
                                                              : s.displayFormat);
        case D::PageNumber:
            return s.text + page;
        case D::PageCount:
            return s.text + kPageCountMark;
        case D::PageNofM:
            // On page 2, "Página %1 de %2" becomes "Página 2 de " and the mark, which run() turns
            // into the count.
            return QString(s.text).arg(page, QString(kPageCountMark));
        }
        return {};
    }

    Report &root_;
    PageSink sink_;
    int pagesDone_ = 0; // pages handed to the sink
    ReportLayout out_;
    QDateTime now_;
    // Where the next band goes, in millimetres from the top edge of the paper, not from the
    // margin.
    double y_ = 0;
    // Where the space for bands ends, above the page footers and the bottom margin.
    double bodyBottom_ = 0;
    double pageTop_ = 0;
};

// Both page numbers start at 0, and `to` is included. Starting the painter has already opened a
// page, so newPage() is called only between pages: pages 0 to 2 need two calls.
void paintPages(QPainter &painter, const ReportLayout &layout, int from, int to, double scale,
                QPagedPaintDevice *device)
{
    for (int p = from; p <= to; ++p) {
        if (p > from && device)
            device->newPage();
        paintPage(painter, layout.pages[size_t(p)], scale);
    }
}

} // namespace

// Returns the texts in reading order, top to bottom and then left to right. A page number the
// layout does not have makes at() throw.
QStringList ReportLayout::texts(int page) const
{
    std::vector<const LayoutItem *> items;
    for (const LayoutItem &i : pages.at(size_t(page)).items)
        if (i.type == LayoutItem::Type::Text && !i.text.isEmpty())
            items.push_back(&i);
    std::stable_sort(items.begin(), items.end(), [](const LayoutItem *a, const LayoutItem *b) {
        // Tops within 0.01 mm of each other count as one row, so a tiny rounding difference does
        // not override the order from left to right.
        if (std::abs(a->rect.top() - b->rect.top()) > 0.01)
            return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    QStringList result;
    for (const LayoutItem *i : items)
        result << i->text;
    return result;
}

// The pointers lead into this layout's pages and are good only while those pages stay in place.
std::vector<const LayoutItem *> ReportLayout::itemsOf(int page, const QString &component) const
{
    std::vector<const LayoutItem *> result;
    for (const LayoutItem &i : pages.at(size_t(page)).items)
        if (i.component == component)
            result.push_back(&i);
    return result;
}

// Measuring and painting both get their font here, so lines broken by wrapLines() still fit their
// width when drawn.
QFont reportFont(const ReportFont &font)
{
    // Remembers the answer for each family name, so a font installed while the program runs is not
    // noticed for a name already asked for.
    static QHash<QString, bool> known;
    auto it = known.find(font.family);
    if (it == known.end())
        it = known.insert(font.family, QFontDatabase::hasFamily(font.family));
    QFont f(it.value() ? font.family : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(font.pixelSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

void paintPage(QPainter &painter, const LayoutPage &page, double scale)
{
    painter.save();
    // Draw in screen pixels at 96 dpi, the measure of the fonts' pixel sizes.
    const double factor = scale / kScreenPixelsPerMM;
    // At 300 dpi the scale is 300 / 25.4 device pixels per millimetre and the factor is 300 / 96 =
    // 3.125. A 13 pixel font is then drawn at about 40.6 device pixels, in the same proportion to
    // its box as when it was measured.
    painter.scale(factor, factor);
    auto px = [](const QRectF &mm) {
        return QRectF(mmToPixels(mm.left()), mmToPixels(mm.top()), mmToPixels(mm.width()),
                      mmToPixels(mm.height()));
    };
    for (const LayoutItem &item : page.items) {
        const QRectF r = px(item.rect);
        if (item.background.isValid() && item.type != LayoutItem::Type::Line)
            painter.fillRect(r, item.background);
        switch (item.type) {
        case LayoutItem::Type::Text: {
            painter.setFont(reportFont(item.font));
            painter.setPen(item.color);
            Qt::Alignment a = item.alignment;
            if (!(a & Qt::AlignVertical_Mask))
                a |= Qt::AlignTop;
            painter.drawText(r, int(a) | (item.wordWrap ? Qt::TextWordWrap : 0), item.text);
            break;
        }
        case LayoutItem::Type::Image:
            painter.drawImage(r, item.image);
            break;
        case LayoutItem::Type::Line:
            painter.setPen(QPen(item.color, mmToPixels(item.penWidth)));
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        case LayoutItem::Type::Rect:
            // A band background has no valid colour and ends with the fill above.
            if (item.color.isValid()) {
                painter.setPen(QPen(item.color, mmToPixels(item.penWidth)));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(r);
            }
            break;
        }
    }
    painter.restore();
}

ReportLayout ReportEngine::build(Report &report)
{
    return Builder(report).run();
}

void ReportEngine::writePdf(const ReportLayout &layout, const QString &path, const QString &title)
{
    const QFileInfo info(path);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    if (!QFileInfo(info.absolutePath()).isDir())
        throw std::runtime_error(
            QStringLiteral("A pasta %1 não existe.").arg(folder).toStdString());
    // Writes to a temporary file that takes the target's place only in commit(), so an exception
    // before that leaves an existing PDF as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar na pasta %1: %2")
                                     .arg(folder, file.errorString())
                                     .toStdString());
    {
        // The writer and the painter live in an inner block so that both are finished with the
        // file before commit().
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setResolution(300);
        // The page size is already turned, so it is passed as portrait: a landscape A4 arrives as
        // 297 x 210, and naming it landscape would turn it again. The margins are zero because
        // item positions count from the paper's corner.
        writer.setPageLayout(QPageLayout(QPageSize(layout.pageSize, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                         QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer))
            throw std::runtime_error(
                QStringLiteral("Não foi possível gravar o arquivo %1.")
                    .arg(QDir::toNativeSeparators(path))
                    .toStdString());
        // Starting and ending the painter leaves one blank page, so the file is still a PDF that
        // opens.
        if (layout.pages.empty()) {
            painter.end();
        } else {
            paintPages(painter, layout, 0, layout.pageCount() - 1, writer.resolution() / 25.4,
                       &writer);
            painter.end();
        }
    }
    if (!file.commit())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                     .arg(QDir::toNativeSeparators(path), file.errorString())
                                     .toStdString());
}

void ReportEngine::writePdf(Report &report, const QString &path, const QString &title)
{
    // "Page N of M" needs every page laid out before the first is painted.
    if (usesPageCount(report)) {
        writePdf(build(report), path, title);
        return;
    }
    const QFileInfo info(path);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    if (!QFileInfo(info.absolutePath()).isDir())
        throw std::runtime_error(
            QStringLiteral("A pasta %1 não existe.").arg(folder).toStdString());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar na pasta %1: %2")
                                     .arg(folder, file.errorString())
                                     .toStdString());
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setResolution(300);
        QPainter painter;
        // Waits for the first finished page, because the report's beforePrint may change the paper
        // inside run() and the page layout has to be set before painting starts.
        const auto begin = [&](const QSizeF &pageSize) {
            writer.setPageLayout(QPageLayout(
                QPageSize(pageSize, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            if (!painter.begin(&writer))
                throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1.")
                                             .arg(QDir::toNativeSeparators(path))
                                             .toStdString());
        };
        // Each page is painted as soon as it is laid out, then dropped.
        Builder builder(report, [&](const QSizeF &pageSize, LayoutPage &page) {
            // Starting the painter opens the first page, so newPage() is needed only from the
            // second one on.
            if (!painter.isActive())
                begin(pageSize);
            else
                writer.newPage();
            paintPage(painter, page, writer.resolution() / 25.4);
        });
        const ReportLayout empty = builder.run();
        // No page reached the sink, as with an empty report whose printIfEmpty is off. The file
        // then gets one blank page, as in the overload that takes a layout.
        if (!painter.isActive())
            begin(empty.pageSize);
        painter.end();
    }
    if (!file.commit())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                     .arg(QDir::toNativeSeparators(path), file.errorString())
                                     .toStdString());
}

// True when the report went to a file or a printer. False for Screen, where nothing is built, and
// on the printer path when there are no pages or the dialog returns false. Failures to write or to
// open the printer are thrown.
bool ReportEngine::print(Report &report)
{
    if (report.deviceType == Report::Device::Screen)
        return false;
    if (report.deviceType == Report::Device::PdfFile) {
        writePdf(report, report.textFileName, report.documentName);
        return true;
    }
    return printLayout(report, build(report));
}

bool ReportEngine::printLayout(Report &report, const ReportLayout &layout)
{
    if (layout.pages.empty())
        return false;
    int from = 0;
    int to = layout.pageCount() - 1;
    int copies = 1;
    QString printerName;
    if (report.showPrintDialog) {
        PrintRequest request;
        request.pageNumbers = true;
        request.minPage = 1;
        request.maxPage = layout.pageCount();
        if (!dialogs().printerDialog(request))
            return false;
        // The request counts pages from 1, `from` and `to` count from 0. Of five pages, 4 to 9
        // gives 3 and 4; a start of 2 without an end prints page 2 alone, as does an end before
        // it. Without a start, the whole report prints.
        if (request.fromPage > 0) {
            from = std::clamp(request.fromPage, 1, layout.pageCount()) - 1;
            to = std::clamp(request.toPage > 0 ? request.toPage : request.fromPage, from + 1,
                            layout.pageCount())
                 - 1;
        }
        copies = std::max(1, request.copies);
        printerName = request.printerName;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!g_printerOutputFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(g_printerOutputFile);
    } else if (!printerName.isEmpty()) {
        printer.setPrinterName(printerName);
    }
    printer.setDocName(report.documentName);
    // Puts the origin at the paper's corner and not at the printable area's, because item
    // positions already include the report's margins.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(layout.pageSize, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setCopyCount(copies);
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("The printer could not be opened.");
    paintPages(painter, layout, from, to, printer.resolution() / 25.4, &printer);
    painter.end();
    return true;
}

// Stays in force for later prints until it is set again; an empty path goes back to the printer.
void ReportEngine::setPrinterOutputFile(const QString &path)
{
    g_printerOutputFile = path;
}

QString ReportEngine::printerOutputFile()
{
    return g_printerOutputFile;
}

} // namespace korva
