/*
 * Shows a data set in a table with configurable columns, sorting, a header menu, optional band
 * captions and a summary footer. GridView keeps the column settings in columns_, copies what the
 * model needs with pushColumns and puts widths, order, visibility and the sort mark on the header
 * with applyLayout. Model signals come back to drop cached summaries, lay the columns out again
 * and call the event handlers. The band and footer widgets paint from the header's current section
 * positions, so they are repainted whenever sections move, resize or scroll.
 */
#include "grid_view.h"

#include "db_grid.h"
#include "grid_texts.h"

#include "platform/db/data_set.h"
#include "platform/db/data_source.h"
#include "platform/db/field.h"
#include "platform/db/value_convert.h"
#include "platform/ui/application.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace korva {

namespace {

// Selected cells take the colours the handler gave them. A lookup column edits in a drop-down
// list of the list's texts and writes the key chosen.
class CellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        const LookupList lookup = lookupOf(index);
        // A column without a lookup, or an index from a model other than DataSetModel, gets Qt's
        // normal editor.
        if (lookup.isSet())
            return lookup.createEditor(parent);
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // Checking for a combo box is not enough: Qt's default editor for a bool is one too, and
        // it must not be filled as a key list.
        if (auto *combo = qobject_cast<QComboBox *>(editor); combo && lookupOf(index).isSet()) {
            LookupList::setEditorKey(combo, index.data(Qt::EditRole).toString());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor); combo && lookupOf(index).isSet()) {
            LookupList::writeEditorKey(combo, model, index);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    static LookupList lookupOf(const QModelIndex &index)
    {
        const auto *model = qobject_cast<const DataSetModel *>(index.model());
        return model ? model->columnAt(index.column()).lookup : LookupList();
    }

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Unselected cells already get their colours from the base class. For a selected cell the
        // style paints with the highlight colours, so those are replaced here, and each stays at
        // its default when the handler gave no colour.
        if (!(option->state & QStyle::State_Selected))
            return;
        const QVariant background = index.data(Qt::BackgroundRole);
        const QVariant text = index.data(Qt::ForegroundRole);
        if (background.isValid())
            option->palette.setColor(QPalette::Highlight, background.value<QColor>());
        if (text.isValid())
            option->palette.setColor(QPalette::HighlightedText, text.value<QColor>());
    }
};

} // namespace

// The row of band captions over the column titles of a banded view.
class GridBandHeader : public QWidget
{
public:
    explicit GridBandHeader(GridView *grid) : QWidget(grid), grid_(grid)
    {
        // bandRect computes the same height, font height plus 8, so the two must change together
        // or the captions no longer fill this row.
        setFixedHeight(fontMetrics().height() + 8);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The cast holds because this widget is created just for a banded view, and BandedGridView
        // is the class here that passes true for it.
        auto *banded = static_cast<BandedGridView *>(grid_);
        for (int b = 0; b < grid_->bands_.size(); ++b) {
            // Empty when the band has no shown column; such a band gets neither frame nor caption.
            const QRect r = banded->bandRect(b);
            if (r.isEmpty())
                continue;
            painter.setPen(palette().color(QPalette::Mid));
            // drawRect puts its right and bottom lines one pixel outside the given size, so the
            // rectangle is made one pixel smaller to keep the frame inside.
            painter.drawRect(r.adjusted(0, 0, -1, -1));
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(r, Qt::AlignCenter, grid_->bands_.at(b));
        }
    }

private:
    GridView *grid_;
};

// The footer row with the columns' summaries, under their columns.
class GridFooter : public QWidget
{
public:
    explicit GridFooter(GridView *grid) : QWidget(grid), grid_(grid)
    {
        setFixedHeight(fontMetrics().height() + 8);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        const QHeaderView *header = grid_->view_->horizontalHeader();
        // Section positions count from the table's viewport, while this widget starts at the
        // grid's left edge. The offset moves from one to the other and covers frames or a row
        // header to the left of the viewport.
        const int offset = grid_->view_->viewport()->x() + grid_->view_->x();
        for (int i = 0; i < grid_->columnCount(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            QString text;
            try {
                text = grid_->footerText(i);
            } catch (const std::exception &) {
                // A paint never lets an error into Qt; the summary shows empty.
            }
            if (text.isEmpty())
                continue;
            // With an offset of 1, a section at 120 and a width of 80, the cell starts at 121 and
            // is 80 wide. Scrolled sections can start at a negative position and are clipped by
            // the widget.
            const QRect r(offset + header->sectionViewportPosition(i), 0, header->sectionSize(i),
                          height());
            painter.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, text);
        }
    }

private:
    GridView *grid_;
};

GridView::GridView(QWidget *parent) : GridView(parent, false) {}

// Builds the column of band header, table and footer, then connects the table to this class. The
// layout has no margins or spacing, which the painting of bands and footer relies on to line up
// with the table's sections.
GridView::GridView(QWidget *parent, bool banded)
    : QWidget(parent), view_(new DBGrid(this)), banded_(banded)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (banded) {
        bandHeader_ = new GridBandHeader(this);
        layout->addWidget(bandHeader_);
    }
    view_->setObjectName(QStringLiteral("_korva_view"));
    view_->setManageColumnLayout(false);
    // Reads columns_ at each call, so later changes count at once. An index outside the columns is
    // treated as focusable.
    view_->columnFocusable = [this](int c) {
        return c < 0 || c >= columnCount() || columns_[size_t(c)].focusable;
    };
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setItemDelegate(new CellDelegate(view_));
    layout->addWidget(view_);
    // Focusing the view (a handler's setActiveControl, a label's buddy) focuses its grid.
    setFocusPolicy(view_->focusPolicy());
    setFocusProxy(view_);
    footer_ = new GridFooter(this);
    footer_->setVisible(false);
    layout->addWidget(footer_);

    DataSetModel *model = view_->dataModel();
    // The handler is looked up at each call, so it can be set or replaced after construction.
    model->cellStyle = [this](DataSetModel::CellStyle &style) {
        if (onCustomDrawCell)
            onCustomDrawCell(style);
    };
    model->isSelectedRow = [this](int row) {
        return view_->selectionModel() && view_->selectionModel()->isRowSelected(row, {});
    };

    QHeaderView *header = view_->horizontalHeader();
    header->setSortIndicatorShown(false);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QHeaderView::sectionClicked, this, [this](int s) { titleClicked(s); });
    connect(header, &QHeaderView::customContextMenuRequested, this,
            [this](const QPoint &pos) { showHeaderMenu(pos); });
    connect(header, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // Only a drag of the user changes a column's width; resets and layouts do not.
        if (!applying_ && !autoWidth_ && (QGuiApplication::mouseButtons() & Qt::LeftButton)
            && section >= 0 && section < columnCount()) {
            columns_[size_t(section)].width = size;
            columns_[size_t(section)].widthByUser = true;
        }
        footer_->update();
        if (bandHeader_)
            bandHeader_->update();
    });
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        footer_->update();
        if (bandHeader_)
            bandHeader_->update();
    });
    // New rows can need other widths and can reset the header's sections, so the layout is applied
    // again and not just the summaries dropped.
    connect(model, &DataSetModel::rowsReset, this, [this] {
        invalidateSummaries();
        applyLayout();
    });
    connect(model, &QAbstractItemModel::dataChanged, this, [this] { invalidateSummaries(); });
    connect(model, &DataSetModel::currentRowChanged, this, [this] {
        if (onFocusedRecordChanged)
            Application::guard(this, [this] {
                // The copy keeps the function alive while it runs, even if the handler assigns a
                // new one to the event. The other handlers below are copied for the same reason.
                const NotifyEvent handler = onFocusedRecordChanged;
                handler(this);
            });
    });
    connect(model, &DataSetModel::cellWritten, this, [this](int, int column) {
        if (onEditValueChanged)
            Application::guard(this, [this, column] {
                const auto handler = onEditValueChanged;
                handler(column);
            });
    });
    view_->onDblClick = [this](QObject *) {
        if (onDblClick) {
            const NotifyEvent handler = onDblClick;
            handler(this);
        }
    };
    view_->onCellClick = [this](QObject *) {
        if (onCellClick) {
            const NotifyEvent handler = onCellClick;
            handler(this);
        }
    };
    // GridTexts lives as long as the process; with this as context, the connection ends with the
    // grid.
    connect(&GridTexts::instance(), &GridTexts::changed, this, [this] { retranslate(); });
    retranslate();
}

GridView::~GridView() = default;

DataSource *GridView::dataSource() const
{
    return view_->dataSource();
}

void GridView::setDataSource(DataSource *source)
{
    view_->setDataSource(source);
}

DataSet *GridView::dataSet() const
{
    return view_->dataSet();
}

DataSetModel *GridView::dataModel() const
{
    return view_->dataModel();
}

bool GridView::isReadOnly() const
{
    return view_->isReadOnly();
}

void GridView::setReadOnly(bool readOnly)
{
    view_->setReadOnly(readOnly);
}

void GridView::retranslate()
{
    // The empty text is the one text held by the table and so needs a push. Header menu texts are
    // read each time a menu is built.
    view_->setEmptyText(GridTexts::instance().text(GridTexts::Text::NoDataInfo));
}

QString GridView::noDataText() const
{
    return view_->emptyText();
}

void GridView::setColumns(std::vector<GridViewColumn> columns)
{
    columns_ = std::move(columns);
    pushColumns();
}

int GridView::addColumn(const GridViewColumn &column)
{
    columns_.push_back(column);
    pushColumns();
    return columnCount() - 1;
}

int GridView::columnIndex(const QString &fieldName) const
{
    for (int i = 0; i < columnCount(); ++i) {
        if (columns_[size_t(i)].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Rebuilds the model's columns from columns_, which stays the master copy. Call it after changing
// a setting that the model holds, such as a caption or the editable flag; widths, visibility and
// order need just applyLayout.
void GridView::pushColumns()
{
    std::vector<DataSetModel::Column> modelColumns;
    int sorted = -1;
    for (int i = 0; i < columnCount(); ++i) {
        const GridViewColumn &c = columns_[size_t(i)];
        DataSetModel::Column m;
        m.fieldName = c.fieldName;
        m.caption = c.caption;
        m.displayFormat = c.displayFormat;
        m.alignment = c.alignment;
        m.readOnly = !c.editable;
        m.checkBox = c.checkBox;
        m.checkedValue = c.checkedValue;
        m.uncheckedValue = c.uncheckedValue;
        m.lookup = c.lookup;
        modelColumns.push_back(m);
        // One sorted column is supported, so the first one marked wins: with columns 1 and 3
        // marked, 1 is used and setColumnSortOrder clears the mark on 3.
        if (c.sortOrder != GridViewColumn::Sort::None && sorted < 0)
            sorted = i;
    }
    dataModel()->setColumns(std::move(modelColumns));
    // The rows must be sorted after the model has its new columns, since the sort refers to a
    // column by index.
    if (sorted >= 0)
        setColumnSortOrder(sorted, columns_[size_t(sorted)].sortOrder);
}

void GridView::setColumnOrder(std::vector<int> order)
{
    // Position in the list is the place on screen and the value is the column index: {2, 0, 1}
    // shows column 2 first.
    order_ = std::move(order);
    applyLayout();
}

// Puts the stored settings on the header and can be called repeatedly. Widths and visibility go by
// column index; the order is applied after them, by screen position.
void GridView::applyLayout()
{
    // Set for the whole pass, so the sectionResized signals raised below are not stored as user
    // widths.
    applying_ = true;
    QHeaderView *header = view_->horizontalHeader();
    for (int i = 0; i < columnCount(); ++i) {
        const GridViewColumn &c = columns_[size_t(i)];
        if (autoWidth_) {
            header->setSectionResizeMode(i, QHeaderView::Stretch);
        } else {
            header->setSectionResizeMode(i, QHeaderView::Interactive);
            // A width set by the user is used exactly, while any other is a minimum. With width 60
            // and a fitting width of 95 the column gets 95, but 60 if widthByUser is set.
            header->resizeSection(i, c.widthByUser ? c.width : qMax(c.width, fittingWidth(i)));
        }
        view_->setColumnHidden(i, !c.visible);
    }
    // The order shown; a reset of the columns puts the sections back in index order.
    for (int visual = 0; visual < int(order_.size()); ++visual) {
        // Places are filled from left to right, so a column taken from further right leaves the
        // finished ones alone. For {2, 0, 1}, moving column 2 to the front already puts 0 and 1 in
        // place.
        const int logical = order_[size_t(visual)];
        if (logical < 0 || logical >= columnCount())
            continue;
        const int from = header->visualIndex(logical);
        if (from >= 0 && from != visual)
            header->moveSection(from, visual);
    }
    const int sorted = sortedColumn();
    header->setSortIndicatorShown(sorted >= 0);
    if (sorted >= 0)
        header->setSortIndicator(sorted, columns_[size_t(sorted)].sortOrder
                                                 == GridViewColumn::Sort::Descending
                                             ? Qt::DescendingOrder
                                             : Qt::AscendingOrder);
    applying_ = false;
    footer_->update();
    if (bandHeader_)
        bandHeader_->update();
}

// Measures the title and at most ColumnFitRows rows, which bounds the cost because this runs for
// each column on every layout. applyBestFit is the variant that measures all rows.
int GridView::fittingWidth(int index) const
{
    const QFontMetrics titulo(view_->horizontalHeader()->font());
    const QFontMetrics celulas(view_->font());
    int width = titulo.horizontalAdvance(columnCaption(index)) + ColumnTitleMargin;
    // A check box column shows no text: its title alone counts.
    const int rows = columns_[size_t(index)].checkBox ? 0 : qMin(rowCount(), ColumnFitRows);
    for (int row = 0; row < rows; ++row)
        width = qMax(width, celulas.horizontalAdvance(cellText(row, index)) + ColumnCellMargin);
    return width;
}

Field *GridView::columnField(int index) const
{
    return dataModel()->fieldAt(index);
}

QString GridView::columnCaption(int index) const
{
    return dataModel()->headerData(index, Qt::Horizontal, Qt::DisplayRole).toString();
}

void GridView::setColumnCaption(int index, const QString &caption)
{
    // at() throws std::out_of_range for a bad index, so the columns are not pushed in that case.
    // The other setters that use at() behave alike.
    columns_.at(size_t(index)).caption = caption;
    pushColumns();
}

int GridView::columnWidth(int index) const
{
    return view_->horizontalHeader()->sectionSize(index);
}

void GridView::setColumnWidth(int index, int width)
{
    columns_.at(size_t(index)).width = width;
    // Without this mark applyLayout could widen the column again to fit its texts.
    columns_.at(size_t(index)).widthByUser = true;
    applyLayout();
}

bool GridView::isColumnVisible(int index) const
{
    return columns_.at(size_t(index)).visible;
}

void GridView::setColumnVisible(int index, bool visible)
{
    columns_.at(size_t(index)).visible = visible;
    applyLayout();
}

void GridView::setColumnEditable(int index, bool editable)
{
    columns_.at(size_t(index)).editable = editable;
    pushColumns();
}

void GridView::setColumnFocusable(int index, bool focusable)
{
    // No push or layout is needed, because the columnFocusable callback reads this flag when
    // asked.
    columns_.at(size_t(index)).focusable = focusable;
}

// Clears the mark on every column before setting one, so at most one column is sorted. Index -1 or
// Sort::None leaves none marked and passes -1 to the model. applyLayout runs last to move the sort
// indicator.
void GridView::setColumnSortOrder(int index, GridViewColumn::Sort order)
{
    for (GridViewColumn &c : columns_)
        c.sortOrder = GridViewColumn::Sort::None;
    if (index >= 0 && index < columnCount())
        columns_[size_t(index)].sortOrder = order;
    const bool sorting = index >= 0 && order != GridViewColumn::Sort::None;
    dataModel()->sortRows(sorting ? index : -1, order == GridViewColumn::Sort::Descending
                                                    ? Qt::DescendingOrder
                                                    : Qt::AscendingOrder);
    applyLayout();
}

GridViewColumn::Sort GridView::columnSortOrder(int index) const
{
    return columns_.at(size_t(index)).sortOrder;
}

int GridView::sortedColumn() const
{
    for (int i = 0; i < columnCount(); ++i) {
        if (columns_[size_t(i)].sortOrder != GridViewColumn::Sort::None)
            return i;
    }
    return -1;
}

void GridView::titleClicked(int section)
{
    if (section < 0 || section >= columnCount())
        return;
    // Clicks go from unsorted to ascending, then switch between descending and ascending. A click
    // never clears the sorting; the header menu does that.
    const GridViewColumn::Sort next = columns_[size_t(section)].sortOrder
                                              == GridViewColumn::Sort::Ascending
                                          ? GridViewColumn::Sort::Descending
                                          : GridViewColumn::Sort::Ascending;
    Application::guard(this, [&] {
        // Sorting comes before the handler, so the handler already sees the new order in
        // columnSortOrder and in the rows.
        setColumnSortOrder(section, next);
        if (onColumnHeaderClick) {
            const auto handler = onColumnHeaderClick;
            handler(section);
        }
    });
}

void GridView::showHeaderMenu(const QPoint &pos)
{
    // Gives -1 right of the last section. The menu still opens then, with its column entries
    // disabled.
    const int section = view_->horizontalHeader()->logicalIndexAt(pos);
    QMenu *menu = createHeaderMenu(section);
    // popup returns at once, so the menu cannot be deleted here; it deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(view_->horizontalHeader()->mapToGlobal(pos));
}

// Builds the menu for one section without showing it. The grid is its parent and deletes it at the
// latest with itself.
QMenu *GridView::createHeaderMenu(int section)
{
    const GridTexts &texts = GridTexts::instance();
    auto *menu = new QMenu(this);
    // Returns the action so that the caller can enable or disable it in the same statement. Each
    // action runs through Application::guard, outside which an exception would escape into Qt's
    // signal code.
    auto add = [&](GridTexts::Text text, auto action) {
        QAction *a = menu->addAction(texts.text(text));
        connect(a, &QAction::triggered, this,
                [this, action] { Application::guard(this, action); });
        return a;
    };
    const bool column = section >= 0 && section < columnCount();
    add(GridTexts::Text::SortAscending, [this, section] {
        setColumnSortOrder(section, GridViewColumn::Sort::Ascending);
    })->setEnabled(column);
    add(GridTexts::Text::SortDescending, [this, section] {
        setColumnSortOrder(section, GridViewColumn::Sort::Descending);
    })->setEnabled(column);
    add(GridTexts::Text::ClearSorting, [this] {
        // Clearing needs no section, so this entry depends on whether some column is sorted and
        // not on where the menu was opened.
        setColumnSortOrder(-1, GridViewColumn::Sort::None);
    })->setEnabled(sortedColumn() >= 0);
    menu->addSeparator();
    add(GridTexts::Text::BestFit, [this, section] { applyBestFit(section); })
        ->setEnabled(column);
    add(GridTexts::Text::BestFitAllColumns, [this] { applyBestFit(-1); });
    return menu;
}

void GridView::setColumnAutoWidth(bool on)
{
    // Stored widths are kept while the sections stretch and come back into use when this is turned
    // off.
    autoWidth_ = on;
    applyLayout();
}

// Fits one column to its title and all its rows, or every visible column when the index is
// negative. The cost grows with the number of rows, as the text of each cell is measured.
void GridView::applyBestFit(int index)
{
    if (index < 0) {
        for (int i = 0; i < columnCount(); ++i) {
            if (columns_[size_t(i)].visible)
                applyBestFit(i);
        }
        return;
    }
    if (index >= columnCount())
        return;
    const QFontMetrics header(view_->horizontalHeader()->font());
    const QFontMetrics cells(view_->font());
    // Room for the sort mark and the margins of a title.
    int width = header.horizontalAdvance(columnCaption(index)) + 24;
    if (columns_[size_t(index)].checkBox) {
        width = qMax(width, 28);
    } else {
        const int rows = rowCount();
        // With a title of 50 pixels the width starts at 74; a widest cell text of 90 raises it to
        // 102.
        for (int row = 0; row < rows; ++row)
            width = qMax(width, cells.horizontalAdvance(cellText(row, index)) + 12);
    }
    // widthByUser is left as it was. Where it is set, applyLayout uses this width exactly;
    // otherwise the width stays a minimum.
    columns_[size_t(index)].width = width;
    if (!autoWidth_)
        applyLayout();
}

bool GridView::footerVisible() const
{
    // isHidden tells the footer's own setting. isVisible would also be false while the window
    // around the grid is not shown yet.
    return !footer_->isHidden();
}

void GridView::setFooterVisible(bool visible)
{
    footer_->setVisible(visible);
}

void GridView::setColumnSummary(int index, GridViewColumn::Summary summary, const QString &format)
{
    columns_.at(size_t(index)).summary = summary;
    columns_.at(size_t(index)).summaryFormat = format;
    invalidateSummaries();
}

void GridView::invalidateSummaries()
{
    // The values are computed again at the next request, usually the repaint asked for here, so
    // several changes in a row cost one computation.
    summariesValid_ = false;
    footer_->update();
}

// Fills the cached results for all columns in one go, reading the data set's records directly and
// not the view's rows. Columns without a summary or a field keep 0, as do all columns while the
// data set is closed, and that result is cached as well.
void GridView::computeSummaries() const
{
    if (summariesValid_)
        return;
    summaries_.assign(size_t(columnCount()), 0.0);
    summaryCounts_.assign(size_t(columnCount()), 0);
    const DataSet *set = dataSet();
    for (int i = 0; set && set->isActive() && i < columnCount(); ++i) {
        const GridViewColumn &c = columns_[size_t(i)];
        const Field *f = columnField(i);
        if (c.summary == GridViewColumn::Summary::None || !f)
            continue;
        double sum = 0;
        double min = std::numeric_limits<double>::max();
        // lowest() is the most negative double; min() would be the smallest positive one and give
        // a wrong maximum for negative values.
        double max = std::numeric_limits<double>::lowest();
        int count = 0;
        for (int row = 0; row < set->recordCount(); ++row) {
            const QVariant v = set->valueAt(row, f);
            // Nulls are left out of every summary, the average included: 10, Null and 20 give
            // count 2, sum 30 and average 15.
            if (v.isNull())
                continue;
            ++count;
            // Counting skips the conversion, so it also works for columns whose values are not
            // numbers.
            if (c.summary == GridViewColumn::Summary::Count)
                continue;
            const double d = convert::toFloat(v);
            sum += d;
            min = std::min(min, d);
            max = std::max(max, d);
        }
        double result = 0;
        switch (c.summary) {
        case GridViewColumn::Summary::Count: result = count; break;
        case GridViewColumn::Summary::Sum: result = sum; break;
        case GridViewColumn::Summary::Average: result = count ? sum / count : 0; break;
        // Without any value the starting limits would show up as the result, so 0 is used.
        case GridViewColumn::Summary::Min: result = count ? min : 0; break;
        case GridViewColumn::Summary::Max: result = count ? max : 0; break;
        case GridViewColumn::Summary::None: break;
        }
        summaries_[size_t(i)] = result;
        summaryCounts_[size_t(i)] = count;
    }
    // Reached only when all columns succeeded. After an exception the cache stays invalid and the
    // next call starts over.
    summariesValid_ = true;
}

double GridView::summaryValue(int index) const
{
    computeSummaries();
    return index >= 0 && index < int(summaries_.size()) ? summaries_[size_t(index)] : 0;
}

// The column's own summary format comes first, then a plain whole number for counts, then the
// field's display format, then the general number format. A count of 12 on a money field therefore
// shows as 12 and not as an amount. Errors from the computation pass through to the caller;
// GridFooter catches them while painting.
QString GridView::footerText(int index) const
{
    if (index < 0 || index >= columnCount()
        || columns_[size_t(index)].summary == GridViewColumn::Summary::None)
        return {};
    const GridViewColumn &c = columns_[size_t(index)];
    const double value = summaryValue(index);
    if (!c.summaryFormat.isEmpty())
        return convert::formatFloat(value, c.summaryFormat);
    if (c.summary == GridViewColumn::Summary::Count)
        return QString::number(qint64(value));
    const Field *f = columnField(index);
    if (f && !f->displayFormat().isEmpty())
        return convert::formatFloat(value, f->displayFormat());
    return formatSettings().floatToStr(value);
}

void GridView::setMultiSelect(bool on)
{
    multiSelect_ = on;
    view_->setSelectionMode(on ? QAbstractItemView::ExtendedSelection
                               : QAbstractItemView::SingleSelection);
}

QList<int> GridView::selectedDataRows() const
{
    QList<int> rows;
    if (!view_->selectionModel())
        return rows;
    QModelIndexList selected = view_->selectionModel()->selectedRows();
    // Qt does not promise an order for selected rows, so they are sorted by their place on screen.
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    // The mapping comes after the sort, so the result follows the screen and not the data: if view
    // rows 0 and 1 hold records 7 and 2, it is 7, 2.
    for (const QModelIndex &index : selected)
        rows << dataRow(index.row());
    return rows;
}

int GridView::rowCount() const
{
    return dataModel()->rowCount();
}

QString GridView::cellText(int row, int column) const
{
    return dataModel()->cellText(row, column);
}

QVariant GridView::cellValue(int row, int column) const
{
    return dataModel()->cellValue(row, column);
}

int GridView::dataRow(int viewRow) const
{
    return dataModel()->dataRow(viewRow);
}

int GridView::focusedRow() const
{
    const QModelIndex current = view_->currentIndex();
    // The row is a view row, or -1 without a current cell; use dataRow to get the record.
    return current.isValid() ? current.row() : -1;
}

void GridView::setFocusedRow(int row)
{
    // Keeps the focused column, or takes the first one when none is focused.
    view_->setCurrentIndex(dataModel()->index(row, qMax(0, focusedColumn())));
}

int GridView::focusedColumn() const
{
    return view_->selectedIndex();
}

void GridView::setFocusedColumn(int column)
{
    view_->setSelectedIndex(column);
}

// Gives the style of a cell as the custom draw handler leaves it, without painting. The row passed
// in is a view row, but style.row holds the data row.
DataSetModel::CellStyle GridView::cellStyle(int row, int column) const
{
    DataSetModel::CellStyle style;
    style.row = dataRow(row);
    style.column = column;
    style.value = cellValue(row, column);
    style.text = cellText(row, column);
    style.selected = view_->selectionModel()
                     && view_->selectionModel()->isRowSelected(row, {});
    if (onCustomDrawCell)
        onCustomDrawCell(style);
    return style;
}

void GridView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    footer_->update();
}

BandedGridView::BandedGridView(QWidget *parent) : GridView(parent, true) {}

void BandedGridView::setBands(const QStringList &captions)
{
    bands_ = captions;
    update();
}

// Adds up the stored widths of the band's visible columns. The band can be wider on screen, where
// applyLayout widens a column to fit its texts or stretches it.
int BandedGridView::bandWidth(int band) const
{
    int width = 0;
    for (int i = 0; i < columnCount(); ++i) {
        if (column(i).band == band && isColumnVisible(i))
            width += column(i).width;
    }
    return width;
}

void BandedGridView::setBandWidth(int band, int width)
{
    std::vector<int> visible;
    for (int i = 0; i < columnCount(); ++i) {
        if (column(i).band == band && isColumnVisible(i))
            visible.push_back(i);
    }
    // Taken before the loop, because setColumnWidth changes the widths this sum is made of.
    const int current = bandWidth(band);
    if (visible.empty() || current <= 0 || width <= 0)
        return;
    // Each column keeps its share; the last one takes what rounding left over.
    int left = width;
    for (size_t k = 0; k < visible.size(); ++k) {
        const int i = visible[k];
        // Widths 100, 50 and 50 brought to 301 become 150, 75 and 76. The product is computed in
        // 64 bits so that it cannot overflow, and a column before the last gets at least 1 pixel.
        const int w = k + 1 == visible.size()
                          ? left
                          : std::max(1, int(qint64(column(i).width) * width / current));
        setColumnWidth(i, w);
        left -= w;
    }
}

// Spans from the leftmost to the rightmost shown section of the band, in the grid's coordinates.
// If a column of another band has been placed between them, the rectangle covers it too.
QRect BandedGridView::bandRect(int band) const
{
    const QHeaderView *header = tableView()->horizontalHeader();
    const int offset = tableView()->viewport()->x() + tableView()->x();
    int left = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    for (int i = 0; i < columnCount(); ++i) {
        if (column(i).band != band || header->isSectionHidden(i))
            continue;
        const int x = offset + header->sectionViewportPosition(i);
        left = std::min(left, x);
        right = std::max(right, x + header->sectionSize(i));
    }
    // The starting limits are still in place when no column was found, which gives an empty
    // rectangle.
    if (left > right)
        return {};
    const int height = fontMetrics().height() + 8;
    return QRect(left, 0, right - left, height);
}

// Assigns a handler to the event of exactly that name, replacing an earlier one. Column events
// take the handler form that receives a column index. For any other name nothing is changed and
// the result is false.
bool GridView::bindDesignEvent(const QString &event, const DesignHandler &handler)
{
    if (event == QLatin1String("onDblClick"))
        onDblClick = handler.notify();
    else if (event == QLatin1String("onCellClick"))
        onCellClick = handler.notify();
    else if (event == QLatin1String("onFocusedRecordChanged"))
        onFocusedRecordChanged = handler.notify();
    else if (event == QLatin1String("onColumnHeaderClick"))
        onColumnHeaderClick = handler.column();
    else if (event == QLatin1String("onEditValueChanged"))
        onEditValueChanged = handler.column();
    else
        return false;
    return true;
}

} // namespace korva
