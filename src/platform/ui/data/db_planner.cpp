/*
 * Draws the rows of a data set as cards on a grid of days across and positions down, and lets the
 * user select, drag and double-click them. refresh turns rows into items_, and placeItems works
 * out where they go; painting and hit testing then share the same geometry through cellRect and
 * itemRect. items_, layouts_ and places_ run parallel by index, so an index is good only until the
 * next refresh. Dragging changes no data here: the drop is reported through onItemMove. The
 * current row of the data set is the selection, so no separate one is stored.
 */
#include "db_planner.h"

#include "platform/db/data_set.h"
#include "platform/db/data_source.h"
#include "platform/db/data_source_listener.h"
#include "platform/db/field.h"
#include "platform/ui/application.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>

#include <cmath>
#include <unordered_map>

namespace korva {

namespace {

// Relative luminance of an sRGB colour: each channel is made linear, then weighted by how bright
// it looks. Black gives 0 and white gives 1.
double luminance(const QColor &c)
{
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF())
           + 0.0722 * channel(c.blueF());
}

// Every coloured text of the document made readable on its paragraph's ground, or on the card's
// when the paragraph has none.
void makeReadable(QTextDocument &document, const QColor &card)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QBrush own = block.blockFormat().background();
        const QColor ground = own.style() != Qt::NoBrush ? own.color() : card;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Text without a colour of its own is left alone: it takes the palette's text colour,
            // which paintItem chooses at paint time.
            if (!fragment.isValid() || !format.hasProperty(QTextFormat::ForegroundBrush))
                continue;
            const QColor text = format.foreground().color();
            const QColor readable = readableTextColor(text, ground);
            // Skipping unchanged colours avoids needless format changes in the document.
            if (readable == text)
                continue;
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            QTextCharFormat change;
            change.setForeground(readable);
            cursor.mergeCharFormat(change);
        }
    }
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    // The lighter colour goes on top, so the order of the arguments does not matter and the result
    // lies between 1 for equal colours and 21 for black on white, 1.05 / 0.05.
    double la = luminance(a);
    double lb = luminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

QColor readableTextColor(const QColor &text, const QColor &ground)
{
    // Around 0.18 black and white text contrast about equally with the ground: 0.23 / 0.05 = 4.6
    // against 1.05 / 0.23 = 4.57. Above it, darker text has more room; below it, lighter text.
    const bool darken = luminance(ground) > 0.18;
    QColor c = text;
    // Moves in small steps and stops at the first colour with enough contrast, so the hue is kept
    // as far as possible. A colour that already reads well comes back unchanged.
    for (int i = 0; i < 60 && contrastRatio(c, ground) < MinimumTextContrast; ++i)
        c = darken ? c.darker(108) : c.lighter(108);
    // The steps can fall short: lighter() multiplies the brightness, so pure black stays black
    // however often it is applied. Plain black or white then takes over.
    if (contrastRatio(c, ground) < MinimumTextContrast)
        c = darken ? QColor(Qt::black) : QColor(Qt::white);
    return c;
}

QVariant PlannerRow::value(const QString &fieldName) const
{
    // An unknown field name gives an invalid QVariant, not an error, so a handler can ask for a
    // field the data set lacks.
    const Field *field = dataSet_->findField(fieldName);
    return field ? dataSet_->valueAt(row_, field) : QVariant();
}

class DBPlanner::Link : public DataSourceListener
{
public:
    explicit Link(DBPlanner *owner) : owner_(owner) {}
    ~Link() override { setSource(nullptr); }

    void setSource(DataSource *source) { DataSource::relink(this, source_, source); }
    DataSource *source() const { return source_; }

    void dataEvent(DataSource &, DataEvent event, Field *) override
    {
        // Events that can change what the cards hold rebuild them. Scrolling and state changes can
        // at most move the selection, which is looked up at paint time, so a repaint is enough.
        switch (event) {
        case DataEvent::ActiveChanged:
        case DataEvent::DataSetChanged:
        case DataEvent::RecordChanged:
        case DataEvent::FieldChanged:
            owner_->refresh();
            break;
        case DataEvent::DataSetScrolled:
        case DataEvent::StateChanged:
            owner_->viewport()->update();
            break;
        case DataEvent::UpdateRecord:
            break;
        }
    }
    void dataSourceDestroyed(DataSource &) override
    {
        // The pointer must go first: refresh asks for the data set through it, and with no source
        // it clears the cards.
        source_ = nullptr;
        owner_->refresh();
    }

private:
    DBPlanner *owner_;
    DataSource *source_ = nullptr;
};

DBPlanner::DBPlanner(QWidget *parent)
    : QAbstractScrollArea(parent), link_(std::make_unique<Link>(this))
{
    // Sunday comes first, to suit the index dayCaption computes.
    dayNames_ = {QStringLiteral("Domingo"), QStringLiteral("Segunda"), QStringLiteral("Terça"),
                 QStringLiteral("Quarta"),  QStringLiteral("Quinta"),  QStringLiteral("Sexta"),
                 QStringLiteral("Sábado")};
    // Without tracking, moves arrive only while a button is held, and the hints need the plain
    // ones.
    viewport()->setMouseTracking(true);
    viewport()->setBackgroundRole(QPalette::Base);
    // Single shot: a hint appears once, 800 ms after the pointer came onto a card.
    hintTimer_.setSingleShot(true);
    hintTimer_.setInterval(800);
    connect(&hintTimer_, &QTimer::timeout, this, [this] { showHint(); });
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    updateScrollBars();
}

DBPlanner::~DBPlanner() = default;

DataSource *DBPlanner::dataSource() const
{
    return link_->source();
}

void DBPlanner::setDataSource(DataSource *source)
{
    link_->setSource(source);
    refresh();
}

DataSet *DBPlanner::dataSet() const
{
    return link_->source() ? link_->source()->dataSet() : nullptr;
}

void DBPlanner::setPeriod(const QDate &start, const QDate &end)
{
    periodStart_ = start;
    periodEnd_ = end;
    updateScrollBars();
    refresh();
}

int DBPlanner::dayCount() const
{
    // No valid period means no columns, and refresh then builds no cards. Both ends count
    // otherwise: the 3rd to the 9th of a month is 6 days apart and gives 7 columns.
    if (!periodStart_.isValid() || !periodEnd_.isValid() || periodEnd_ < periodStart_)
        return 0;
    return int(periodStart_.daysTo(periodEnd_)) + 1;
}

int DBPlanner::firstVisibleColumn() const
{
    // The column may be partly scrolled out: at scroll value 250 with days 100 wide the result is
    // 2, of which the left half is hidden.
    return dayWidth_ > 0 ? horizontalScrollBar()->value() / dayWidth_ : 0;
}

void DBPlanner::setFirstVisibleColumn(int column)
{
    // The range is brought up to date first because setValue cuts the value to it; with an old,
    // shorter range a late column would not be reached.
    updateScrollBars();
    horizontalScrollBar()->setValue(column * dayWidth_);
}

void DBPlanner::setPositions(int positions)
{
    // At least one position must remain, or the bound positions_ - 1 used in refresh would fall
    // below zero.
    positions_ = qMax(1, positions);
    updateScrollBars();
    viewport()->update();
}

void DBPlanner::setPositionWidth(int width)
{
    // The lower limit also keeps the width from being zero: cellAt and paintEvent divide by it.
    positionWidth_ = qMax(8, width);
    updateScrollBars();
    viewport()->update();
}

void DBPlanner::setDayWidth(int width)
{
    dayWidth_ = qMax(20, width);
    updateScrollBars();
    viewport()->update();
}

void DBPlanner::setStartField(const QString &name)
{
    startField_ = name;
    refresh();
}

void DBPlanner::setKeyField(const QString &name)
{
    keyField_ = name;
    refresh();
}

void DBPlanner::setTextField(const QString &name)
{
    textField_ = name;
    refresh();
}

void DBPlanner::setPositionField(const QString &name)
{
    positionField_ = name;
    refresh();
}

void DBPlanner::setItemsReadOnly(bool readOnly)
{
    itemsReadOnly_ = readOnly;
    refresh();
}

void DBPlanner::setDefaultColor(const QColor &color)
{
    // This colour is copied into the cards as they are built, so they must be rebuilt. The
    // selection colours are read at paint time and need just a repaint.
    defaultColor_ = color;
    refresh();
}

void DBPlanner::setSelectedColor(const QColor &color)
{
    selectedColor_ = color;
    viewport()->update();
}

void DBPlanner::setSelectedFontColor(const QColor &color)
{
    selectedFontColor_ = color;
    viewport()->update();
}

void DBPlanner::setDateFormat(const QString &format)
{
    dateFormat_ = format;
    viewport()->update();
}

void DBPlanner::setDayNames(const QStringList &names)
{
    dayNames_ = names;
    viewport()->update();
}

void DBPlanner::setShowDayNames(bool show)
{
    showDayNames_ = show;
    updateScrollBars();
    viewport()->update();
}

void DBPlanner::setKeyboardEnabled(bool enabled)
{
    keyboardEnabled_ = enabled;
    // Without the keyboard the planner never takes the focus: keys go to the window.
    setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
}

void DBPlanner::refresh()
{
    // Laid-out texts of the cards as they were, by text: a card whose text did not change
    // takes its layout back instead of parsing its HTML again.
    std::unordered_multimap<QString, std::unique_ptr<QTextDocument>> kept;
    // An empty slot is a card whose layout was not built yet, so there is nothing to keep. A
    // multimap is used because several cards may have the same text, and each needs a document of
    // its own.
    for (size_t i = 0; i < layouts_.size() && i < items_.size(); ++i) {
        if (layouts_[i])
            kept.emplace(items_[i].text, std::move(layouts_[i]));
    }
    layouts_.clear();
    items_.clear();
    // These are indexes into the old cards. Keeping them would let a hint or a drag go on with a
    // different card, so a refresh in the middle of a drag ends it.
    hintItem_ = -1;
    pressedItem_ = -1;
    dragging_ = false;
    DataSet *set = dataSet();
    if (set && set->isActive() && dayCount() > 0) {
        // A field that is not found gives null, and its part of the card keeps the default; the
        // handler below can still fill it in.
        const Field *start = set->findField(startField_);
        const Field *key = set->findField(keyField_);
        const Field *text = set->findField(textField_);
        const Field *position = set->findField(positionField_);
        for (int row = 0; row < set->recordCount(); ++row) {
            PlannerItem item;
            item.row = row;
            if (key)
                item.key = set->valueAt(row, key);
            if (start)
                item.day = set->valueAt(row, start).toDate();
            if (position)
                item.position = set->valueAt(row, position).toInt();
            if (text)
                item.text = set->valueAt(row, text).toString();
            // Defaults are set before the handler runs, so that it can override them card by card.
            item.color = defaultColor_;
            item.fontColor = palette().color(QPalette::Text);
            item.readOnly = itemsReadOnly_;
            if (onFieldsToItem) {
                const auto handler = onFieldsToItem;
                handler(this, PlannerRow(*set, row), item);
            }
            // Tested after the handler, which may have set or moved the day. Rows without a day in
            // the period get no card, so an index in items_ is not a row number; item.row holds
            // that.
            if (!item.day.isValid() || item.day < periodStart_ || item.day > periodEnd_)
                continue;
            // A position outside the grid is moved to its edge instead of losing the card: with 10
            // positions, 12 becomes 9 and -1 becomes 0.
            item.position = qBound(0, item.position, positions_ - 1);
            items_.push_back(std::move(item));
        }
    }
    // Cards without a kept layout have an empty slot here, which layoutOf fills on first use.
    layouts_.resize(items_.size());
    for (size_t i = 0; i < items_.size() && !kept.empty(); ++i) {
        const auto found = kept.find(items_[i].text);
        if (found != kept.end()) {
            layouts_[i] = std::move(found->second);
            // Erased once taken, so the next card with the same text gets another document or
            // builds its own.
            kept.erase(found);
        }
    }
    placeItems();
    viewport()->update();
}

void DBPlanner::placeItems()
{
    // Depends on refresh having dropped the days outside the period: the column computed below
    // indexes columnItems_ without a check.
    places_.assign(items_.size(), Place());
    columnItems_.assign(size_t(dayCount()), {});
    // Cards that share a cell share its width, in the order they were built.
    std::unordered_map<qint64, std::vector<int>> cells;
    for (size_t i = 0; i < items_.size(); ++i) {
        const PlannerItem &item = items_[i];
        const int column = int(periodStart_.daysTo(item.day));
        places_[i].column = column;
        columnItems_[size_t(column)].push_back(int(i));
        // Column and position become one number, unique because the position is below positions_.
        // With 10 positions, column 3 and position 4 give 34.
        cells[qint64(column) * positions_ + item.position].push_back(int(i));
    }
    for (const auto &cell : cells) {
        const int count = int(cell.second.size());
        for (int place = 0; place < count; ++place) {
            Place &p = places_[size_t(cell.second[size_t(place)])];
            p.place = place;
            p.count = count;
        }
    }
}

int DBPlanner::selectedItem() const
{
    const DataSet *set = dataSet();
    if (!set || !set->isActive() || set->isEmpty())
        return -1;
    const int current = set->currentRow();
    // The row is searched for, not used as an index, since some rows have no card. A current row
    // without a card gives -1, and nothing is drawn as selected.
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].row == current)
            return int(i);
    }
    return -1;
}

int DBPlanner::headerHeight() const
{
    // One text line plus 8 pixels; with day names shown the caption has two lines, so the height
    // doubles.
    const int line = fontMetrics().height() + 8;
    return showDayNames_ ? 2 * line : line;
}

void DBPlanner::updateScrollBars()
{
    const QSize area = viewport()->size();
    const int width = dayCount() * dayWidth_;
    const int height = positions_ * positionWidth_;
    horizontalScrollBar()->setPageStep(area.width());
    // The range covers what does not fit: 31 days of 100 pixels in a view 800 wide give 0 to 2300.
    // When it all fits, the range is 0 to 0.
    horizontalScrollBar()->setRange(0, qMax(0, width - area.width()));
    // The date bar does not scroll vertically, so its height is taken off the visible part.
    const int visible = qMax(0, area.height() - headerHeight());
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setRange(0, qMax(0, height - visible));
}

QRect DBPlanner::cellRect(int column, int position) const
{
    // The result is in viewport coordinates: the scroll offsets are already taken off, and cells
    // scrolled out to the left have a negative x.
    const int x = column * dayWidth_ - horizontalScrollBar()->value();
    const int y = headerHeight() + position * positionWidth_ - verticalScrollBar()->value();
    return QRect(x, y, dayWidth_, positionWidth_);
}

QRect DBPlanner::itemRect(int index) const
{
    if (index < 0 || index >= int(items_.size()))
        return {};
    const Place &p = places_[size_t(index)];
    const QRect cell =
        cellRect(p.column, items_[size_t(index)].position).adjusted(2, 2, -2, -2);
    // Cards in one cell stand side by side. A cell 100 wide is 96 after the margins, so three
    // cards get 32 each and the second starts 32 to the right. Any remainder of the division stays
    // free at the right.
    const int width = cell.width() / qMax(1, p.count);
    return QRect(cell.x() + p.place * width, cell.y(), width, cell.height());
}

QString DBPlanner::dayCaption(int column) const
{
    const QDate day = dayOfColumn(column);
    const QString date = day.toString(dateFormat_);
    if (!showDayNames_ || dayNames_.size() < 7)
        return date;
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday; modulo 7 turns Sunday into 0, the first
    // name, and leaves the others as they are.
    return dayNames_.at(day.dayOfWeek() % 7) + QLatin1Char('\n') + date;
}

int DBPlanner::itemAt(const QPoint &point) const
{
    // Cards scrolled up lie hidden under the date bar, so a point on the bar must not hit them.
    if (point.y() < headerHeight() || dayWidth_ <= 0)
        return -1;
    // A card lies inside its cell: only the cards of the column under the point can hold it.
    const int x = point.x() + horizontalScrollBar()->value();
    const int column = x / dayWidth_;
    // A negative x needs its own test: integer division rounds toward zero, so -5 / 100 would pass
    // as column 0.
    if (x < 0 || column >= int(columnItems_.size()))
        return -1;
    const std::vector<int> &cards = columnItems_[size_t(column)];
    // Goes backwards through the painting order, so that where cards overlap the one drawn last is
    // hit.
    for (auto i = cards.rbegin(); i != cards.rend(); ++i) {
        if (itemRect(*i).contains(point))
            return *i;
    }
    return -1;
}

// Finds the day and position under a viewport point. The two outputs are written only when the
// result is true.
bool DBPlanner::cellAt(const QPoint &point, int *column, int *position) const
{
    if (point.y() < headerHeight() || dayWidth_ <= 0)
        return false;
    const int x = point.x() + horizontalScrollBar()->value();
    const int y = point.y() - headerHeight() + verticalScrollBar()->value();
    const int c = x / dayWidth_;
    const int p = y / positionWidth_;
    if (x < 0 || c >= dayCount() || p < 0 || p >= positions_)
        return false;
    *column = c;
    *position = p;
    return true;
}

QString DBPlanner::hintText(int index) const
{
    if (index < 0 || index >= int(items_.size()))
        return {};
    // A temporary document strips the markup, so the tooltip shows the words of a rich text and
    // not its tags.
    QTextDocument document;
    const QString &text = items_[size_t(index)].text;
    if (Qt::mightBeRichText(text))
        document.setHtml(text);
    else
        document.setPlainText(text);
    return document.toPlainText();
}

// Returns the card's laid-out text, building it on first use and wrapping it again when the width
// differs. The index must be valid, and the reference lasts until a refresh or a font change drops
// the document.
QTextDocument &DBPlanner::layoutOf(int index, int width) const
{
    std::unique_ptr<QTextDocument> &document = layouts_[size_t(index)];
    if (!document) {
        const QString &text = items_[size_t(index)].text;
        document = std::make_unique<QTextDocument>();
        document->setDefaultFont(font());
        document->setDocumentMargin(2);
        // Paragraphs of a card are its lines: no space between them.
        document->setDefaultStyleSheet(
            QStringLiteral("p { margin-top: 0px; margin-bottom: 0px; }"));
        document->setTextWidth(width);
        if (Qt::mightBeRichText(text)) {
            document->setHtml(text);
            makeReadable(*document, items_[size_t(index)].color);
        } else {
            document->setPlainText(text);
        }
    } else if (document->textWidth() != width) {
        // Only the line breaks depend on the width; the parsed text is kept.
        document->setTextWidth(width);
    }
    return *document;
}

const QTextDocument &DBPlanner::itemDocument(int index) const
{
    return layoutOf(index, itemRect(index).width());
}

void DBPlanner::paintItem(QPainter &painter, int index, const QRect &rect, bool selected) const
{
    const PlannerItem &item = items_[size_t(index)];
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(rect, selected ? selectedColor_ : item.color);
    painter.setPen(palette().color(QPalette::Dark));
    // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's width and
    // height, so both are reduced to keep it inside the clip.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));

    QTextDocument &document = layoutOf(index, rect.width());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // The card's own text colour too reads on the card's ground.
    context.palette.setColor(QPalette::Text,
                             selected ? readableTextColor(selectedFontColor_, selectedColor_)
                                      : readableTextColor(item.fontColor, item.color));
    context.clip = QRectF(0, 0, rect.width(), rect.height());
    // The document draws from its own origin, so the painter is moved to the card's corner; this
    // is why the clip above starts at 0, 0. restore() undoes the move for the next card.
    painter.translate(rect.topLeft());
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

void DBPlanner::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    painter.fillRect(area, palette().color(QPalette::Base));
    const int header = headerHeight();
    const int first = firstVisibleColumn();
    const int columns = dayCount();

    // Grid of positions under the date bar.
    painter.save();
    // Keeps the grid and the cards off the date bar when they are scrolled up beneath it.
    painter.setClipRect(QRect(0, header, area.width(), area.height() - header));
    const QColor line = palette().color(QPalette::Midlight);
    for (int c = first; c < columns; ++c) {
        const QRect column = cellRect(c, 0);
        // Columns run from left to right, so the first one past the right edge ends the loop.
        // Starting at the first visible column, long periods cost no more than what is on screen.
        if (column.left() > area.right())
            break;
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(column.right(), header, column.right(), area.bottom());
    }
    painter.setPen(line);
    const int firstPosition = verticalScrollBar()->value() / positionWidth_;
    for (int p = firstPosition; p < positions_; ++p) {
        const QRect cell = cellRect(0, p);
        if (cell.top() > area.bottom())
            break;
        painter.drawLine(0, cell.bottom(), area.right(), cell.bottom());
    }
    // Looked up once before the loop, because it searches through the cards.
    const int selected = selectedItem();
    for (int c = first; c < int(columnItems_.size()); ++c) {
        if (cellRect(c, 0).left() > area.right())
            break;
        for (int i : columnItems_[size_t(c)]) {
            const QRect rect = itemRect(i);
            if (rect.intersects(area))
                paintItem(painter, i, rect, i == selected);
        }
    }
    if (dragging_) {
        int column = 0;
        int position = 0;
        // The dashed frame marks the cell a drop would go to. Outside the grid there is none, and
        // mouseReleaseEvent drops the move by the same test.
        if (cellAt(dragPoint_, &column, &position)) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
            painter.drawRect(cellRect(column, position).adjusted(2, 2, -3, -3));
        }
    }
    painter.restore();

    // The date bar.
    const QRect bar(0, 0, area.width(), header);
    // Drawn after the clip is lifted, as it lies outside the clipped area.
    painter.fillRect(bar, palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::ButtonText));
    for (int c = first; c < columns; ++c) {
        const QRect column = cellRect(c, 0);
        if (column.left() > area.right())
            break;
        const QRect caption(column.left(), 0, dayWidth_, header);
        painter.drawText(caption, Qt::AlignCenter, dayCaption(c));
        painter.drawLine(caption.right(), 0, caption.right(), header);
    }
    painter.drawLine(0, header - 1, area.right(), header - 1);
}

void DBPlanner::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void DBPlanner::scrollContentsBy(int, int)
{
    // Cell positions are computed from the scroll bars at paint time, so a repaint is all that
    // scrolling needs.
    viewport()->update();
}

void DBPlanner::selectItem(int index)
{
    DataSet *set = dataSet();
    if (!set || index < 0 || index >= int(items_.size()))
        return;
    // A copy, not a reference: moving the current row sends events that may lead to refresh, which
    // clears items_.
    const PlannerItem item = items_[size_t(index)];
    if (set->currentRow() == item.row)
        return;
    // The row is found again by its key: the rows may have moved since the cards were built.
    if (!keyField_.isEmpty() && !item.key.isNull())
        set->locate(keyField_, item.key);
    else
        set->setRecNo(item.row + 1);
    viewport()->update();
}

void DBPlanner::mousePressEvent(QMouseEvent *event)
{
    hintTimer_.stop();
    QToolTip::hideText();
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    const int index = itemAt(event->position().toPoint());
    // An index of -1, from a press beside the cards, leaves the current row as it is.
    Application::guard(this, [&] { selectItem(index); });
    // Stored after the selection, because a refresh set off by it would clear the pressed card
    // again.
    pressedItem_ = index;
    pressPoint_ = event->position().toPoint();
    dragging_ = false;
}

void DBPlanner::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (pressedItem_ >= 0 && (event->buttons() & Qt::LeftButton)) {
        const PlannerItem &item = items_[size_t(pressedItem_)];
        // A drag starts once the pointer has gone the platform's drag distance, so a slightly
        // shaky click moves nothing. After that it goes on, even back near the starting point.
        // Read-only cards do not start one.
        if (!item.readOnly
            && (dragging_
                || (point - pressPoint_).manhattanLength() >= QApplication::startDragDistance())) {
            dragging_ = true;
            dragPoint_ = point;
            viewport()->update();
        }
        return;
    }
    const int index = itemAt(point);
    // The timer starts on entering a card and not on moves within it, so small movements do not
    // put the hint off.
    if (index != hintItem_) {
        hintItem_ = index;
        QToolTip::hideText();
        if (index >= 0)
            hintTimer_.start();
        else
            hintTimer_.stop();
    }
    hintPoint_ = point;
}

void DBPlanner::mouseReleaseEvent(QMouseEvent *event)
{
    // The drag state is read and cleared first, so no way out of this method leaves a drag
    // running.
    const int pressed = pressedItem_;
    const bool dropped = dragging_;
    pressedItem_ = -1;
    dragging_ = false;
    if (!dropped || pressed < 0 || pressed >= int(items_.size())) {
        viewport()->update();
        return QAbstractScrollArea::mouseReleaseEvent(event);
    }
    viewport()->update();
    int column = 0;
    int position = 0;
    if (!cellAt(event->position().toPoint(), &column, &position))
        return;
    const PlannerItem &item = items_[size_t(pressed)];
    PlannerMove move;
    // The move carries copies of the card's values, so the handler can still read them after a
    // refresh has removed the card.
    move.key = item.key;
    move.row = item.row;
    move.fromDay = item.day;
    move.fromPosition = item.position;
    move.toDay = dayOfColumn(column);
    move.toPosition = position;
    // A drop on the same day is not reported, even at another position.
    if (move.toDay == move.fromDay || !onItemMove)
        return;
    Application::guard(this, [&] {
        const auto handler = onItemMove;
        handler(this, move);
    });
}

void DBPlanner::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int index = itemAt(event->position().toPoint());
    if (index < 0 || !onItemDblClick)
        return;
    Application::guard(this, [&] {
        // Selecting first puts the data set on the card's row before the handler runs; if that
        // throws, the handler is skipped.
        selectItem(index);
        const NotifyEvent handler = onItemDblClick;
        handler(this);
    });
}

void DBPlanner::keyPressEvent(QKeyEvent *event)
{
    if (!keyboardEnabled_) {
        event->ignore(); // the window's keys, not the planner's
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void DBPlanner::changeEvent(QEvent *event)
{
    // The cards' texts are laid out in the planner's font.
    if (event->type() == QEvent::FontChange) {
        // The slots are emptied, not removed, so layouts_ stays parallel to items_; layoutOf
        // builds the documents again in the new font.
        for (auto &layout : layouts_)
            layout.reset();
    }
    QAbstractScrollArea::changeEvent(event);
}

void DBPlanner::leaveEvent(QEvent *event)
{
    hintTimer_.stop();
    // Forgetting the card lets the hint start again when the pointer comes back to it.
    hintItem_ = -1;
    QAbstractScrollArea::leaveEvent(event);
}

void DBPlanner::showHint()
{
    if (hintItem_ < 0 || hintItem_ >= int(items_.size()))
        return;
    // The card's rectangle tells the tooltip to disappear once the pointer leaves that area.
    QToolTip::showText(viewport()->mapToGlobal(hintPoint_), hintText(hintItem_), viewport(),
                       itemRect(hintItem_));
}

// Connects a handler named in the design to one of the planner's callbacks. The type names passed
// along mirror the callback's parameters; PlannerItem goes by reference, so the handler's changes
// reach the card. An unknown event name gives false and changes nothing.
bool DBPlanner::bindDesignEvent(const QString &event, const DesignHandler &handler)
{
    if (event == QLatin1String("onItemDblClick"))
        onItemDblClick = handler.notify();
    else if (event == QLatin1String("onItemMove"))
        onItemMove = handler.as<QObject *, const PlannerMove &>({"QObject*", "PlannerMove"});
    else if (event == QLatin1String("onFieldsToItem"))
        onFieldsToItem = handler.as<QObject *, const PlannerRow &, PlannerItem &>(
            {"QObject*", "PlannerRow", "PlannerItem&"});
    else
        return false;
    return true;
}

} // namespace korva
