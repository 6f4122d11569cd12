#pragma once

#include "platform/db/decimal.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace korva {

class DataSet;
class Report;
class ReportBand;

// A font as a report names it. A family the machine does not have falls back to DejaVu Sans
// at the same pixel size, so a layout measures the same on every workstation.
struct ReportFont
{
    QString family = QStringLiteral("Arial");
    int pixelSize = 13;
    bool bold = false;
    bool italic = false;
};

// One printable thing on a band. Positions and sizes are millimetres from the band's (or the
// region's) top left corner.
class ReportComponent
{
public:
    enum class Kind { Label, DBText, Memo, Image, Shape, SystemData, Calc, SubReport, Region };

    ReportComponent(Kind kind, QString name) : name(std::move(name)), kind_(kind) {}
    virtual ~ReportComponent() = default;
    ReportComponent(const ReportComponent &) = delete;
    ReportComponent &operator=(const ReportComponent &) = delete;

    Kind kind() const { return kind_; }
    double right() const { return left + width; }

    QString name;
    double left = 0;
    double top = 0;
    double width = 20;
    double height = 5;
    bool visible = true;
    int tag = 0;
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    // On: the width follows the text (labels, data texts, system data).
    bool autoSize = false;
    bool transparent = true;
    QColor color = Qt::black;
    QColor background = Qt::white; // painted when not transparent

private:
    Kind kind_;
};

class ReportLabel : public ReportComponent
{
public:
    explicit ReportLabel(QString name = {}, QString caption = {})
        : ReportComponent(Kind::Label, std::move(name)), caption(std::move(caption))
    {
    }
    QString caption;
};

// A field of the report's data set (or of `dataSet` when set), as its display text or through
// its own display format.
class ReportDBText : public ReportComponent
{
public:
    explicit ReportDBText(QString name = {}, QString field = {})
        : ReportComponent(Kind::DBText, std::move(name)), dataField(std::move(field))
    {
    }
    DataSet *dataSet = nullptr;
    QString dataField;
    QString displayFormat;
};

// Several lines of text, from `text` or from a field. Its band grows with it, and a memo
// longer than the rest of the page continues on the next one.
class ReportMemo : public ReportComponent
{
public:
    explicit ReportMemo(QString name = {}) : ReportComponent(Kind::Memo, std::move(name)) {}
    DataSet *dataSet = nullptr;
    QString dataField; // empty: `text`
    QString text;
    bool stretch = true;
};

class ReportImage : public ReportComponent
{
public:
    explicit ReportImage(QString name = {}) : ReportComponent(Kind::Image, std::move(name)) {}
    QImage picture;
    bool enabled = true;
};

class ReportShape : public ReportComponent
{
public:
    enum class Shape { HorizontalLine, VerticalLine, Rectangle };
    explicit ReportShape(QString name = {}, Shape shape = Shape::HorizontalLine)
        : ReportComponent(Kind::Shape, std::move(name)), shape(shape)
    {
    }
    Shape shape;
    bool enabled = true;
    double penWidth = 0.3; // mm
};

// What the engine knows while printing: the date and time of the print, the page number and
// the page count ("Página 2 de 5" with PageNofM and the text "Página %1 de %2").
class ReportSystemData : public ReportComponent
{
public:
    enum class Data { DateTime, Date, Time, PageNumber, PageCount, PageNofM };
    explicit ReportSystemData(QString name = {}, Data data = Data::DateTime)
        : ReportComponent(Kind::SystemData, std::move(name)), data(data)
    {
    }
    Data data;
    QString text;          // put before the value; for PageNofM the pattern with %1 and %2
    QString displayFormat; // dates: the system's notation ("dd/mm/yyyy hh:nn")
};

// A count or an exact sum of a field over the rows printed since the group whose header is
// `resetBand` last started (the whole report without one). Sums are decimal, never binary.
class ReportCalc : public ReportComponent
{
public:
    enum class Calc { Sum, Count };
    explicit ReportCalc(QString name = {}, Calc calc = Calc::Sum, QString field = {})
        : ReportComponent(Kind::Calc, std::move(name)), calc(calc), dataField(std::move(field))
    {
    }
    Calc calc;
    DataSet *dataSet = nullptr;
    QString dataField;
    QString displayFormat;
    ReportBand *resetBand = nullptr;

    // Running state while a report prints.
    struct Total
    {
        qint64 count = 0;
        Decimal sum;
    };
    Total total;
    QString totalText() const;
    void reset() { total = {}; }
    void add(const QString &exactText);
};

// Another report printed under the band that holds it, over its own data set: its title,
// detail and summary bands follow the parent's flow and page breaks.
class ReportSubReport : public ReportComponent
{
public:
    explicit ReportSubReport(QString name = {});
    ~ReportSubReport() override;
    std::unique_ptr<Report> report;
};

// Components shown or hidden as one; their positions are relative to the region.
class ReportRegion : public ReportComponent
{
public:
    explicit ReportRegion(QString name = {}) : ReportComponent(Kind::Region, std::move(name)) {}
    template <typename T, typename... Args>
    T *add(Args &&...args)
    {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T *raw = c.get();
        children.push_back(std::move(c));
        return raw;
    }
    std::vector<std::unique_ptr<ReportComponent>> children;
};

enum class BandKind {
    Title,        // once, before the first row
    PageHeader,   // on top of each page
    ColumnHeader, // under the page header
    Detail,       // once per row
    GroupHeader,  // when groupField changes (and before the first row)
    GroupFooter,  // before the next group header of its level, and after the last row
    Summary,      // once, after the last row
    PageFooter,   // at the foot of each page
};

class ReportBand
{
public:
    ReportBand(BandKind kind, double height, QString name)
        : kind(kind), name(std::move(name)), height(height)
    {
    }

    template <typename T, typename... Args>
    T *add(Args &&...args)
    {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T *raw = c.get();
        components.push_back(std::move(c));
        return raw;
    }
    // Removes (and deletes) one of the band's components.
    void remove(ReportComponent *component);
    // The right edge of the rightmost visible component (0 without any).
    double contentRight() const;

    BandKind kind;
    QString name;
    double height; // mm
    bool visible = true;
    QString groupField; // group header and footer: the field of the group's level
    QColor background;  // none when invalid
    // Runs before the band prints; may change its components or hide it.
    std::function<void(ReportBand &band)> beforePrint;
    std::vector<std::unique_ptr<ReportComponent>> components;
};

// A banded report: page set-up, bands and the data set its detail band walks. The engine
// (report_engine.h) turns it into pages of positioned items.
class Report
{
public:
    enum class Device { Screen, Printer, PdfFile };

    Report();
    virtual ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    ReportBand *addBand(BandKind kind, double height, const QString &name = {});
    const std::vector<std::unique_ptr<ReportBand>> &bands() const { return bands_; }
    // Bands by their position in the report (the order they were added).
    ReportBand *band(int index) const;
    ReportBand *findBand(BandKind kind) const;
    ReportComponent *findComponent(const QString &name) const;

    // Page size in mm as it is turned.
    QSizeF pageSizeMM() const;
    // Width between the side margins.
    double bandWidth() const;

    QString name;
    QString documentName; // the print job's name
    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10}; // mm
    bool printIfEmpty = true;
    bool firstPageHeader = true; // the page header prints on the first page too
    bool lastPageFooter = true;  // the page footer prints on the last page too
    DataSet *dataSet = nullptr;
    std::function<void(Report &report)> beforePrint;

    // Where print() sends the report.
    Device deviceType = Device::Printer;
    QString textFileName;        // the PDF file of Device::PdfFile
    bool showPrintDialog = true; // the printer dialog before printing to a printer

    // The print's date and time (the workstation clock unless replaced).
    std::function<QDateTime()> clock;

private:
    std::vector<std::unique_ptr<ReportBand>> bands_;
};

} // namespace korva
