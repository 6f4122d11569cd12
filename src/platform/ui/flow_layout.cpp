/*
 * Places widgets from left to right and starts a new line when the next one would pass the right
 * edge. The arrange method does the work for both measuring and placing, so the height reported
 * for a width is the height the lines then take. The layout owns its items, and each change to the
 * list invalidates the sizes Qt has cached.
 */
#include "flow_layout.h"

#include <QBoxLayout>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace korva {

FlowLayout::FlowLayout(QWidget *parent) : QLayout(parent) {}

// Deleting the items is the layout's duty. takeAt returns null on an empty list, which ends the
// loop; the widgets themselves belong to the panel and survive.
FlowLayout::~FlowLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

FlowLayout *FlowLayout::replace(QBoxLayout *row)
{
    QWidget *panel = row ? row->parentWidget() : nullptr;
    // A row nested in another layout also reports the panel as its parent widget, so only a row
    // that is the panel's own layout is replaced.
    if (!panel || panel->layout() != row)
        return nullptr;
    QList<QWidget *> widgets;
    while (QLayoutItem *item = row->takeAt(0)) {
        if (QWidget *w = item->widget())
            widgets << w;
        delete item;
    }
    const QMargins margins = row->contentsMargins();
    const int spacing = row->spacing();
    // A widget accepts one layout at a time, so the row has to go before the new one is made, and
    // its margins and spacing have to be read before that.
    delete row;
    auto *flow = new FlowLayout(panel);
    flow->setContentsMargins(margins);
    flow->setSpacing(spacing);
    for (QWidget *w : widgets)
        flow->addWidget(w);
    return flow;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    items_.append(item);
    invalidate();
}

int FlowLayout::count() const
{
    return int(items_.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    QLayoutItem *item = items_.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : items_)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    // Covers the height of a single line; what further lines need reaches Qt through
    // heightForWidth.
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // Everything on one line.
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem *item : items_) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += hint.width();
        height = std::max(height, hint.height());
        ++shown;
    }
    if (shown > 1)
        width += (shown - 1) * gap();
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::gap() const
{
    if (spacing() >= 0)
        return spacing();
    const QWidget *panel = parentWidget();
    return panel ? panel->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, panel)
                 : 6;
}

// With a width of 200, a gap of 6 and three items of 90 by 24, the second item needs 90 + 6 + 90 =
// 186 and stays; the third would need 282 and opens a second line. The height used is 24 + 6 + 24
// = 54, plus margins.
int FlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int space = gap();
    int top = area.y();
    QList<QLayoutItem *> line;
    int lineWidth = 0;
    int lineHeight = 0;
    auto closeLine = [&] {
        if (line.isEmpty())
            return;
        if (apply) {
            int x = area.x();
            for (QLayoutItem *item : line) {
                // An item wider than the whole area is cut to its width, as a further line would
                // give it no more room.
                const QSize hint = item->sizeHint().boundedTo(QSize(area.width(), QWIDGETSIZE_MAX));
                item->setGeometry(QRect(QPoint(x, top + (lineHeight - hint.height()) / 2), hint));
                x += hint.width() + space;
            }
        }
        top += lineHeight + space;
        line.clear();
        lineWidth = 0;
        lineHeight = 0;
    };
    for (QLayoutItem *item : items_) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        const int needed = line.isEmpty() ? hint.width() : lineWidth + space + hint.width();
        if (!line.isEmpty() && needed > area.width())
            closeLine();
        lineWidth = line.isEmpty() ? hint.width() : lineWidth + space + hint.width();
        lineHeight = std::max(lineHeight, hint.height());
        line << item;
    }
    // Read before closeLine resets lineHeight. Each closed line adds a gap below it, so the last
    // one is taken off again, but only when there was a line.
    const bool any = lineHeight > 0 || top > area.y();
    closeLine();
    const int used = any ? top - space - area.y() : 0;
    const QMargins m = contentsMargins();
    return used + m.top() + m.bottom();
}

} // namespace korva
