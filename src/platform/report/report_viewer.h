#pragma once

#include "report_layout.h"

#include <QGraphicsView>

#include <functional>

namespace korva {

class ReportPageItem;

// Shows one page of a printed report at a time, with a zoom (page width, whole page or a
// percentage of the page's size at 96 dpi) and the view's own scroll bars. One page at a time,
// so "the top" and "the bottom" of the scroll range are those of the page shown, which the
// preview's keys rely on.
class ReportViewer : public QGraphicsView
{
    Q_OBJECT

public:
    enum class ZoomSetting { PageWidth, WholePage, Percentage };

    explicit ReportViewer(QWidget *parent = nullptr);
    ~ReportViewer() override;

    void setReportLayout(ReportLayout layout);
    const ReportLayout &reportLayout() const { return layout_; }

    int pageCount() const { return layout_.pageCount(); }
    // 1-based; 0 while there is no page.
    int absolutePageNo() const { return page_; }
    // Goes to the page (kept within the report) and shows its top.
    void gotoPage(int page);
    void firstPage() { gotoPage(1); }
    void priorPage() { gotoPage(page_ - 1); }
    void nextPage() { gotoPage(page_ + 1); }
    void lastPage() { gotoPage(pageCount()); }

    ZoomSetting zoomSetting() const { return zoomSetting_; }
    void setZoomSetting(ZoomSetting setting);
    int zoomPercentage() const { return percentage_; }
    void setZoomPercentage(int percentage);
    // Screen pixels per pixel of the page at 96 dpi.
    double zoomFactor() const { return factor_; }

    QString status() const { return status_; }

    std::function<void()> onPageChange;
    std::function<void()> onStatusChange;

    // Space around the page, in screen pixels.
    static constexpr int kDeadSpace = 30;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyZoom();
    void setStatus(const QString &status);

    QGraphicsScene scene_;
    ReportPageItem *item_ = nullptr;
    ReportLayout layout_;
    int page_ = 0;
    ZoomSetting zoomSetting_ = ZoomSetting::PageWidth;
    int percentage_ = 100;
    double factor_ = 1;
    QString status_;
};

} // namespace korva
