#pragma once

#include "report.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

namespace korva {

// One positioned thing on a page, in millimetres from the page's top left corner.
struct LayoutItem
{
    enum class Type { Text, Image, Line, Rect };
    Type type = Type::Text;
    QRectF rect;
    QString text;
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wordWrap = false;
    QImage image;
    QColor color = Qt::black;
    QColor background; // none when invalid
    double penWidth = 0.3;
    QString component; // the name of the component it came from
};

struct LayoutPage
{
    std::vector<LayoutItem> items;
};

// A report as printed: what every page holds. Screens, printers and PDF files paint it; tests
// read it.
struct ReportLayout
{
    QSizeF pageSize; // mm, as turned
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::vector<LayoutPage> pages;

    int pageCount() const { return int(pages.size()); }
    // The texts of a page (0-based) top to bottom, left to right.
    QStringList texts(int page) const;
    // Items of a page that came from the named component.
    std::vector<const LayoutItem *> itemsOf(int page, const QString &component) const;
};

// Pixels per millimetre of the screen measure the module's layouts are drawn in (96 dpi).
constexpr double kScreenPixelsPerMM = 96.0 / 25.4;
inline double pixelsToMM(double pixels) { return pixels / kScreenPixelsPerMM; }
inline double mmToPixels(double mm) { return mm * kScreenPixelsPerMM; }

// The font a report item paints with: the named family when the machine has it, else DejaVu
// Sans, always at the given pixel size.
QFont reportFont(const ReportFont &font);

// Paints one page with `scale` device pixels per millimetre, from the painter's origin.
void paintPage(QPainter &painter, const LayoutPage &page, double scale);

} // namespace korva
