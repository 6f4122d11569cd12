/*
 * Shows one page of a laid-out report as a single scene item that reads the layout and page number
 * back from the view, so turning a page is only a repaint. A new layout resets the page, refits
 * the zoom and goes to page 1. Zoom changes, and resizes in a fitting mode, end in applyZoom(),
 * which sizes the scene around the page and sets the transform.
 */
#include "report_viewer.h"

#include <QGraphicsItem>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace korva {

// The page shown: white paper with a thin border, painted from the layout at 96 dpi; the view's
// transform zooms it.
class ReportPageItem : public QGraphicsItem
{
public:
    explicit ReportPageItem(const ReportViewer *viewer) : viewer_(viewer) {}

    // Opens the protected prepareGeometryChange() to the viewer, which must call it before the
    // page size changes so the scene's index stays right.
    void sizeChanging() { prepareGeometryChange(); }

    QRectF boundingRect() const override
    {
        // An A4 page of 210 x 297 mm gives about 794 x 1123 pixels.
        const QSizeF s = viewer_->reportLayout().pageSize;
        return QRectF(0, 0, mmToPixels(s.width()), mmToPixels(s.height()));
    }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        const QRectF r = boundingRect();
        painter->fillRect(r.translated(3, 3), QColor(96, 96, 96));
        painter->fillRect(r, Qt::white);
        painter->setPen(Qt::black);
        painter->drawRect(r);
        // Page numbers start at 1 and 0 means no page, so an empty layout never reaches the index
        // below.
        const int page = viewer_->absolutePageNo();
        if (page > 0)
            paintPage(*painter, viewer_->reportLayout().pages[size_t(page - 1)],
                      kScreenPixelsPerMM);
    }

private:
    const ReportViewer *viewer_;
};

ReportViewer::ReportViewer(QWidget *parent) : QGraphicsView(parent)
{
    setScene(&scene_);
    item_ = new ReportPageItem(this);
    scene_.addItem(item_);
    setBackgroundBrush(palette().window());
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setRenderHint(QPainter::Antialiasing);
    setRenderHint(QPainter::TextAntialiasing);
    setRenderHint(QPainter::SmoothPixmapTransform);
}

ReportViewer::~ReportViewer()
{
    // The item goes while layout_ still exists. Left to scene_, which is declared earlier and so
    // destroyed later, it would outlive the layout it reads.
    scene_.removeItem(item_);
    delete item_;
}

void ReportViewer::setReportLayout(ReportLayout layout)
{
    item_->sizeChanging();
    layout_ = std::move(layout);
    // Zero makes the move to page 1 count as a change, so the callbacks run even if page 1 was
    // showing before.
    page_ = 0;
    applyZoom();
    gotoPage(1);
}

void ReportViewer::gotoPage(int page)
{
    // The lower bound drops to 0 without pages, keeping the clamp's range valid. With 5 pages, 0
    // becomes 1 and 9 becomes 5.
    page = std::clamp(page, pageCount() > 0 ? 1 : 0, pageCount());
    const bool changed = page != page_;
    page_ = page;
    item_->update();
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    if (changed) {
        // The status is set first, so an onPageChange handler already reads the new text.
        setStatus(page_ > 0 ? tr("Página %1 de %2").arg(page_).arg(pageCount()) : QString());
        if (onPageChange)
            onPageChange();
    }
}

void ReportViewer::setZoomSetting(ZoomSetting setting)
{
    zoomSetting_ = setting;
    applyZoom();
}

void ReportViewer::setZoomPercentage(int percentage)
{
    percentage_ = std::max(1, percentage);
    zoomSetting_ = ZoomSetting::Percentage;
    applyZoom();
}

void ReportViewer::applyZoom()
{
    const QRectF page = item_->boundingRect();
    // The page sits inside the dead space, so the scroll range starts at 0 on the page's top.
    item_->setPos(kDeadSpace, kDeadSpace);
    scene_.setSceneRect(0, 0, page.width() + 2 * kDeadSpace, page.height() + 2 * kDeadSpace);
    // This size leaves out the scroll bars' current state, so showing or hiding one does not alter
    // the fit.
    const QSize area = maximumViewportSize();
    if (page.width() > 0 && zoomSetting_ != ZoomSetting::Percentage) {
        // Page width leaves room for the vertical scroll bar it brings.
        const double byWidth =
            (area.width() - verticalScrollBar()->sizeHint().width() - 2.0 * kDeadSpace)
            / page.width();
        const double byHeight = (area.height() - 2.0 * kDeadSpace) / page.height();
        // With an area of 1000 x 700, a 16 pixel bar and A4, the width gives 924 / 794, about
        // 1.16, and the height 640 / 1123, about 0.57. Whole page takes the smaller.
        factor_ = zoomSetting_ == ZoomSetting::PageWidth ? byWidth : std::min(byWidth, byHeight);
        // A very small view can make the room negative; the floor keeps the transform usable.
        factor_ = std::max(factor_, 0.05);
        percentage_ = int(std::lround(factor_ * 100));
    } else {
        factor_ = percentage_ / 100.0;
    }
    setTransform(QTransform::fromScale(factor_, factor_));
    // Ten increments make a Page Up or Page Down of the preview.
    verticalScrollBar()->setSingleStep(std::max(1, int(20 * factor_)));
    horizontalScrollBar()->setSingleStep(std::max(1, int(20 * factor_)));
}

void ReportViewer::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    if (zoomSetting_ != ZoomSetting::Percentage)
        applyZoom();
}

void ReportViewer::setStatus(const QString &status)
{
    if (status == status_)
        return;
    status_ = status;
    if (onStatusChange)
        onStatusChange();
}

} // namespace korva
