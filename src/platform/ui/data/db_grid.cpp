/*
 * Shows a data set in a table view and keeps the current cell and the data set's current row in
 * step. A move of the data set arrives as currentRowChanged and goes to followDataSet; a move of
 * the user arrives in currentChanged, which runs the column handlers and passes a new row to
 * syncToDataSet. Declared columns go through setColumns into the model, whose reset makes
 * applyColumns lay them out. following_, revertingColumn_ and applying_ mark the grid's own
 * changes, so that they are not taken for the user's. Keys pass runKeyHandlers first, from the
 * grid or from a cell's editor.
 */
#include "db_grid.h"

#include "data_set_model.h"
#include "edit_mask.h"
#include "grid_view_column.h"

#include "platform/db/data_set.h"
#include "platform/db/data_source.h"
#include "platform/db/field.h"
#include "platform/ui/application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QPainter>

namespace korva {

namespace {

// Cells of a column with a pick list edit in a drop-down list of its values; a column with an
// edit mask edits through it. The editor's keys go to the grid's key handlers first.
class PickListDelegate : public QStyledItemDelegate
{
public:
    explicit PickListDelegate(DBGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        const DBGridColumn column = grid_->column(index.column());
        // A lookup wins over a pick list, and a pick list over a mask. setEditorData and
        // setModelData choose in the same order, so an editor is filled and read in the way it was
        // made.
        if (column.lookup.isSet())
            return column.lookup.createEditor(parent);
        if (!column.pickList.isEmpty()) {
            auto *combo = new QComboBox(parent);
            combo->addItems(column.pickList);
            return combo;
        }
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor); line && !column.editMask.isEmpty())
            line->setInputMask(EditMask(column.editMask).qtInputMask());
        return editor;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            // A value missing from the pick list gives index -1: the box opens with no entry
            // chosen, and closing it like that does not overwrite the value.
            if (grid_->column(index.column()).lookup.isSet())
                LookupList::setEditorKey(combo, index.data(Qt::EditRole).toString());
            else
                combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString()));
            return;
        }
        const QString mask = grid_->column(index.column()).editMask;
        if (auto *line = qobject_cast<QLineEdit *>(editor); line && !mask.isEmpty()) {
            // textFor lays the stored value out in the mask; setModelData takes it out again with
            // valueOf, so the two must use the same mask.
            line->setText(EditMask(mask).textFor(index.data(Qt::EditRole).toString()));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            if (grid_->column(index.column()).lookup.isSet())
                LookupList::writeEditorKey(combo, model, index);
            else if (combo->currentIndex() >= 0) // nothing chosen: the cell keeps its value
                model->setData(index, combo->currentText(), Qt::EditRole);
            return;
        }
        const QString mask = grid_->column(index.column()).editMask;
        if (auto *line = qobject_cast<QLineEdit *>(editor); line && !mask.isEmpty()) {
            // The shown text keeps the mask's blanks where nothing was typed.
            model->setData(index, EditMask(mask).valueOf(line->displayText()), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        // The view installs the delegate as a filter on its editors, so a key comes here before
        // the editor sees it, and returning true keeps it from the editor.
        if (event->type() == QEvent::KeyPress && !resending_) {
            auto *key = static_cast<QKeyEvent *>(event);
            const QString before = key->text();
            QChar replaced;
            if (!grid_->runKeyHandlers(key, &replaced))
                return true;
            if (!replaced.isNull()) {
                // Another character: the editor gets it in place of the typed one.
                QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), QString(replaced));
                // The replacement passes this filter too. The flag lets it through to the editor;
                // without it the key handlers would run again on their own result.
                resending_ = true;
                QCoreApplication::sendEvent(object, &again);
                resending_ = false;
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    DBGrid *grid_;
    bool resending_ = false;
};

} // namespace

DBGrid::DBGrid(QWidget *parent) : QTableView(parent), model_(new DataSetModel(this))
{
    setModel(model_);
    setItemDelegate(new PickListDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // A double click does not open an editor; mouseDoubleClickEvent offers it to onDblClick
    // instead.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // With the view's own Tab handling off, Tab arrives in focusNextPrevChild, which can skip
    // closed columns and leave the grid at its ends.
    setTabKeyNavigation(false);
    setWordWrap(false);
    // Every row has the same height: the view never measures rows it does not show.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (onTitleClick)
            Application::guard(this, [&] {
                // The handler is copied before the call, so it may replace or clear onTitleClick
                // while it runs without destroying the function being executed. The other handlers
                // are called in the same way.
                const auto handler = onTitleClick;
                handler(section);
            });
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &) {
        if (onCellClick)
            Application::guard(this, [this] {
                const NotifyEvent handler = onCellClick;
                handler(this);
            });
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) {
                // A width the user dragged stays across reopens.
                if (manageLayout_ && !applying_
                    && (QGuiApplication::mouseButtons() & Qt::LeftButton) && section >= 0
                    && section < int(userWidths_.size()))
                    userWidths_[size_t(section)] = size;
            });
    connect(model_, &DataSetModel::currentRowChanged, this,
            [this](int row) { followDataSet(row); });
    connect(model_, &DataSetModel::rowsReset, this, [this] { applyColumns(); });
    // A refused value (its message closed) brings the focus back to its cell, once the editor
    // that held it is gone, so the next keys never reach another control.
    connect(model_, &DataSetModel::cellRefused, this, [this](int row, int column) {
        QMetaObject::invokeMethod(
            this,
            [this, row, column] {
                // The index is made when the queued call runs, not when the value was refused: the
                // rows may have changed in between, and a cell that is gone is then simply
                // skipped.
                const QModelIndex cell = model_->index(row, column);
                if (!isVisible() || !cell.isValid())
                    return;
                setFocus(Qt::OtherFocusReason);
                setCurrentIndex(cell);
            },
            Qt::QueuedConnection);
    });
    // The model calls through this function, which reads onDrawColumnCell at each call, so a
    // handler may be set or changed at any time.
    model_->cellStyle = [this](DataSetModel::CellStyle &style) {
        if (onDrawColumnCell)
            onDrawColumnCell(style);
    };
}

DBGrid::~DBGrid() = default;

DataSource *DBGrid::dataSource() const
{
    return model_->dataSource();
}

void DBGrid::setDataSource(DataSource *source)
{
    model_->setDataSource(source);
}

DataSet *DBGrid::dataSet() const
{
    return model_->dataSet();
}

void DBGrid::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    model_->setReadOnly(readOnly);
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed);
}

void DBGrid::setColumns(std::vector<DBGridColumn> columns)
{
    columns_ = std::move(columns);
    // The model gets just what it needs to show and write cells. Width, visibility, pick list and
    // edit mask stay in columns_, where applyColumns and the delegate read them; setColumnPickList
    // and setColumnEditMask therefore need no reset.
    std::vector<DataSetModel::Column> modelColumns;
    for (const DBGridColumn &c : columns_) {
        DataSetModel::Column m;
        m.fieldName = c.fieldName;
        m.caption = c.title;
        m.displayFormat = c.displayFormat;
        m.alignment = c.alignment;
        m.readOnly = c.readOnly;
        m.lookup = c.lookup;
        modelColumns.push_back(m);
    }
    // Set before the model resets, because applyColumns reads it during that reset. It drops the
    // dragged widths even when the new columns are as many as the old ones.
    columnsChanged_ = true;
    model_->setColumns(std::move(modelColumns)); // resets: applyColumns follows
}

void DBGrid::addColumn(const DBGridColumn &column)
{
    std::vector<DBGridColumn> all = columns_;
    all.push_back(column);
    setColumns(std::move(all));
}

int DBGrid::columnCount() const
{
    return model_->columnCount();
}

DBGridColumn DBGrid::column(int index) const
{
    if (index >= 0 && index < int(columns_.size()))
        return columns_[size_t(index)];
    // Without a declared column the answer is composed from the field and the current section
    // width. It is a copy, so changing it does not change the grid.
    DBGridColumn c;
    if (const Field *f = model_->fieldAt(index)) {
        c.fieldName = f->fieldName();
        c.title = f->displayLabel();
        c.alignment = f->alignment() & Qt::AlignHorizontal_Mask;
        c.readOnly = f->isReadOnly();
    }
    c.width = columnWidth(index);
    return c;
}

Field *DBGrid::columnField(int index) const
{
    return model_->fieldAt(index);
}

void DBGrid::setColumnTitle(int index, const QString &title)
{
    if (index < 0 || index >= int(columns_.size()))
        return;
    columns_[size_t(index)].title = title;
    // A full reset of the model: it carries the new title there, and it also drops the widths the
    // user dragged in all columns. The setters for alignment and read-only work the same way.
    setColumns(columns_);
}

void DBGrid::setColumnWidth(int index, int width)
{
    if (index >= 0 && index < int(columns_.size()))
        columns_[size_t(index)].width = width;
    // Zero means not dragged, so a width set by code takes the place of the user's.
    if (index >= 0 && index < int(userWidths_.size()))
        userWidths_[size_t(index)] = 0;
    // Keeps the sectionResized handler from storing this width as a dragged one. A width of zero
    // or less asks for the default width.
    applying_ = true;
    horizontalHeader()->resizeSection(index, width > 0 ? width : defaultWidth(index));
    applying_ = false;
}

int DBGrid::columnWidth(int index) const
{
    return horizontalHeader()->sectionSize(index);
}

void DBGrid::setColumnVisible(int index, bool visible)
{
    // A declared column keeps its visibility in columns_, so the next applyColumns repeats it.
    if (index >= 0 && index < int(columns_.size())) {
        columns_[size_t(index)].visible = visible;
    } else if (const Field *f = model_->fieldAt(index)) {
        // A column of a field: hidden by the field's name, so it stays hidden after a reopen.
        const QString name = f->fieldName().toUpper();
        if (visible)
            hiddenFields_.remove(name);
        else
            hiddenFields_.insert(name);
    }
    setColumnHidden(index, !visible);
}

void DBGrid::setColumnPickList(int index, const QStringList &values)
{
    if (index >= 0 && index < int(columns_.size()))
        columns_[size_t(index)].pickList = values;
}

void DBGrid::setColumnEditMask(int index, const QString &mask)
{
    if (index >= 0 && index < int(columns_.size()))
        columns_[size_t(index)].editMask = mask;
}

void DBGrid::setColumnAlignment(int index, Qt::Alignment alignment)
{
    if (index < 0 || index >= int(columns_.size()))
        return;
    columns_[size_t(index)].alignment = alignment;
    setColumns(columns_);
}

void DBGrid::setColumnReadOnly(int index, bool readOnly)
{
    if (index < 0 || index >= int(columns_.size()))
        return;
    columns_[size_t(index)].readOnly = readOnly;
    setColumns(columns_);
}

QStringList DBGrid::columnList() const
{
    QStringList list;
    for (const DBGridColumn &c : columns_)
        list << c.declaration();
    return list;
}

void DBGrid::setColumnList(const QStringList &declarations)
{
    std::vector<DBGridColumn> all;
    for (const QString &d : declarations)
        all.push_back(DBGridColumn::parse(d));
    setColumns(std::move(all));
}

int DBGrid::defaultWidth(int column) const
{
    const Field *f = model_->fieldAt(column);
    const int charWidth = fontMetrics().averageCharWidth();
    int chars = 10;
    if (f) {
        switch (f->dataType()) {
        case DataType::String:
            chars = f->size() > 0 ? f->size() : 20;
            break;
        case DataType::DateTime:
            chars = 18;
            break;
        default:
            chars = 12;
            break;
        }
        // The title's length is a lower limit: a text field of size 2 labelled "Status" counts as
        // 6 characters.
        chars = qMax<int>(chars, int(f->displayLabel().size()));
    }
    // With an average character of 7 pixels, a text field of size 30 gets 218 pixels and one of
    // size 100 is cut from 708 to 400. A column without a field counts 10 characters and gets 78.
    return qBound(40, chars * charWidth + 8, 400);
}

int DBGrid::fittingWidth(int column) const
{
    const QFontMetrics titulo(horizontalHeader()->font());
    const QFontMetrics celulas(font());
    const QString caption = model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    int width = titulo.horizontalAdvance(caption) + ColumnTitleMargin;
    // Just the first rows are measured, so the cost does not grow with the size of the result. A
    // longer value further down does not widen the column.
    const int rows = qMin(rowCount(), ColumnFitRows);
    for (int row = 0; row < rows; ++row)
        width = qMax(width, celulas.horizontalAdvance(cellText(row, column)) + ColumnCellMargin);
    return width;
}

void DBGrid::applyColumns()
{
    // With layout management off, widths and visibility are left as they are; just the current
    // cell, lost in the reset, is put back.
    if (!manageLayout_) {
        followDataSet(model_->currentViewRow());
        return;
    }
    const int count = model_->columnCount();
    // The dragged widths are kept by position, so they hold only while the columns are the same in
    // number and declaration. A plain reopen passes this test and keeps them.
    if (count != laidOut_ || columnsChanged_) {
        userWidths_.assign(size_t(qMax(0, count)), 0);
        laidOut_ = count;
        columnsChanged_ = false;
    }
    // A reset of the model gives every section the default size: put the widths back.
    applying_ = true;
    for (int i = 0; i < count; ++i) {
        const bool declared = i < int(columns_.size());
        // A declared width of 60 whose title and values need 85 gives 85, while a width dragged to
        // 40 stays 40 even if it cuts the values.
        int width = userWidths_[size_t(i)];
        if (width <= 0) {
            // A declared width is the least a column gets: never narrower than its title and
            // the values it shows. A width the user dragged stays as dragged.
            width = declared && columns_[size_t(i)].width > 0 ? columns_[size_t(i)].width
                                                              : defaultWidth(i);
            width = qMax(width, fittingWidth(i));
        }
        horizontalHeader()->resizeSection(i, width);
        bool hidden = declared && !columns_[size_t(i)].visible;
        if (!declared && !hiddenFields_.isEmpty()) {
            const Field *f = model_->fieldAt(i);
            hidden = f && hiddenFields_.contains(f->fieldName().toUpper());
        }
        setColumnHidden(i, hidden);
    }
    applying_ = false;
    // The reset took away the view's current cell; it is set again from the data set's row and the
    // selected column.
    followDataSet(model_->currentViewRow());
}

int DBGrid::selectedIndex() const
{
    // selected_ follows the current cell; while a column's exit handler runs it is still the
    // column being left.
    return model_->columnCount() > 0 ? qBound(0, selected_, model_->columnCount() - 1) : -1;
}

void DBGrid::setSelectedIndex(int index)
{
    if (index < 0 || index >= model_->columnCount())
        return;
    // The move is made by followDataSet, so it counts as the grid's own and runs neither the exit
    // nor the enter handler. Without a current row just the selected column is remembered.
    selected_ = index;
    followDataSet(model_->currentViewRow());
}

void DBGrid::selectNextColumn()
{
    const int count = model_->columnCount();
    if (count == 0)
        return;
    int next = selectedIndex();
    // Goes round within the row. With four columns and column 2 hidden, 1 leads to 3 and 3 leads
    // to 0. The step count ends the search when all columns are hidden, back at the starting
    // column.
    for (int step = 0; step < count; ++step) {
        next = next + 1 < count ? next + 1 : 0;
        if (!isColumnHidden(next))
            break;
    }
    setSelectedIndex(next);
}

QString DBGrid::cellText(int row, int column) const
{
    return model_->cellText(row, column);
}

int DBGrid::rowCount() const
{
    return model_->rowCount();
}

void DBGrid::setEmptyText(const QString &text)
{
    emptyText_ = text;
    viewport()->update();
}

void DBGrid::paintEvent(QPaintEvent *event)
{
    // The view paints first, so the text lies on top of its empty background.
    QTableView::paintEvent(event);
    if (emptyText_.isEmpty() || model_->rowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(viewport()->rect().adjusted(4, 8, -4, 0), Qt::AlignHCenter | Qt::AlignTop,
                     emptyText_);
}

void DBGrid::followDataSet(int row)
{
    // While this is set, currentChanged runs no column handlers and does not send the row back to
    // the data set that has just reported it.
    following_ = true;
    const int count = model_->columnCount();
    if (row < 0 || count == 0) {
        // An invalid cell leaves selected_ unchanged, so the same column is selected when rows
        // return.
        setCurrentIndex(QModelIndex());
    } else {
        // selected_ may come from a wider layout: 5 in a grid of three columns gives 2.
        int column = qBound(0, selected_, count - 1);
        const QModelIndex index = model_->index(row, column);
        setCurrentIndex(index);
        scrollTo(index);
    }
    following_ = false;
}

void DBGrid::syncToDataSet()
{
    DataSet *set = model_->dataSet();
    const QModelIndex current = currentIndex();
    if (!set || !set->isActive() || !current.isValid())
        return;
    // The view may be sorted, so its row is translated first. If view row 0 shows data row 7, the
    // data set is sent to record number 8, since setRecNo counts from 1.
    const int row = model_->dataRow(current.row());
    if (row >= 0 && set->currentRow() != row)
        Application::guard(this, [&] { set->setRecNo(row + 1); });
    // A refused move (a before-scroll or a post that failed) puts the grid back.
    if (set->currentRow() != row)
        followDataSet(model_->currentViewRow());
}

void DBGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (columnFocusable && !following_ && !revertingColumn_ && current.isValid()
        && !columnFocusable(current.column())) {
        // The search goes on in the direction of the move: from column 1 onto a closed column 2 it
        // tries 3 and up, and from 3 onto 2 it tries 1 and down. Hidden columns are passed over as
        // well.
        const int step = previous.isValid() && current.column() < previous.column() ? -1 : 1;
        int target = -1;
        for (int c = current.column() + step; c >= 0 && c < model_->columnCount(); c += step) {
            if (!isColumnHidden(c) && columnFocusable(c)) {
                target = c;
                break;
            }
        }
        // Back to the cell left only when that one may be focused: bouncing between two closed
        // cells (the one left was closed while it was current) would never end.
        if (target < 0 && previous.isValid() && previous.row() == current.row()
            && columnFocusable(previous.column()))
            target = previous.column();
        if (target >= 0 && target != current.column()) {
            // The base class is told of the closed cell before the current cell changes again. The
            // inner call comes back into this method with the target, runs the column handlers for
            // it, and leaves nothing more to do here.
            QTableView::currentChanged(current, previous);
            setCurrentIndex(model_->index(current.row(), target));
            return;
        }
    }
    QTableView::currentChanged(current, previous);
    // Moves made by followDataSet or by a revert are left out, so the column handlers answer to
    // the user's moves and to setCurrentIndex calls outside those two.
    const bool userMove = !following_ && !revertingColumn_ && current.isValid();
    if (userMove && previous.isValid() && current.column() != previous.column()) {
        // The column left is still the selected one while its exit handler runs.
        selected_ = previous.column();
        bool accepted = true;
        if (onColExit)
            accepted = Application::guard(this, [this] {
                const NotifyEvent handler = onColExit;
                handler(this);
            });
        // guard reports false when the exit handler failed: the cell goes back to the column left,
        // and onColEnter does not run. The row is tested because the handler may have removed
        // rows.
        if (!accepted) {
            revertingColumn_ = true;
            if (previous.row() < model_->rowCount())
                setCurrentIndex(model_->index(previous.row(), previous.column()));
            revertingColumn_ = false;
            return;
        }
        // A handler that selected a column itself keeps its choice.
        if (selected_ == previous.column()) {
            selected_ = current.column();
            // While the handler ran, a followDataSet may have put the cell back on selected_,
            // which was still the column left. The move is then repeated as the grid's own,
            // without running the handlers twice.
            if (currentIndex() != current && current.row() < model_->rowCount()) {
                revertingColumn_ = true;
                setCurrentIndex(current);
                revertingColumn_ = false;
            }
        }
        if (onColEnter)
            Application::guard(this, [this] {
                const NotifyEvent handler = onColEnter;
                handler(this);
            });
        // The data set is moved after the column handlers, so these still find it on the record
        // being left. currentIndex is asked again because a handler may have moved the cell.
        if (currentIndex().isValid() && currentIndex().row() != previous.row())
            syncToDataSet();
        return;
    }
    // Reached by moves within one column, by the first cell taken and by the grid's own moves;
    // none of them runs a column handler.
    if (current.isValid())
        selected_ = current.column();
    if (!following_ && current.isValid() && current.row() != previous.row())
        syncToDataSet();
}

bool DBGrid::runKeyHandlers(QKeyEvent *event, QChar *replaced)
{
    if (onKeyDown) {
        int key = event->key();
        Application::guard(this, [&] {
            const KeyEvent handler = onKeyDown;
            handler(this, key, event->modifiers());
        });
        // A handler uses up a key by setting it to 0. Another value has no effect, since the event
        // keeps its own key.
        if (key == 0)
            return false;
    }
    const QString text = event->text();
    // onKeyPress hears of single printable characters, so Enter, Tab and Backspace reach onKeyDown
    // alone.
    if (onKeyPress && text.size() == 1 && text.at(0).isPrint()) {
        QChar ch = text.at(0);
        Application::guard(this, [&] {
            const KeyPressEvent handler = onKeyPress;
            handler(this, ch);
        });
        if (ch.isNull())
            return false;
        // Filled in only when the character differs, so a null value tells the caller to go on
        // with the original event. If a handler turns "," into ".", the caller sends a new event
        // with "." instead.
        if (ch != text.at(0) && replaced)
            *replaced = ch;
    }
    return true;
}

void DBGrid::finishEditing(bool commit)
{
    if (state() != QAbstractItemView::EditingState)
        return;
    QWidget *editor = indexWidget(currentIndex());
    if (!editor)
        editor = QApplication::focusWidget();
    // The focused widget may belong to another control; it is taken for the cell's editor only
    // when it lies inside the grid.
    if (!editor || !isAncestorOf(editor))
        return;
    // The value is taken before the editor closes, because closing gives up its content.
    if (commit)
        commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

QModelIndex DBGrid::tabTarget(bool next) const
{
    const int rows = model_->rowCount();
    const int columns = model_->columnCount();
    if (rows == 0 || columns == 0)
        return {};
    const auto takesFocus = [this](int c) {
        return !isColumnHidden(c) && (!columnFocusable || columnFocusable(c));
    };
    const QModelIndex current = currentIndex();
    int row = current.isValid() ? current.row() : 0;
    // Without a current cell the start lies just outside row 0, so the first step lands on its
    // first column going forward or on its last going back.
    int column = current.isValid() ? current.column() : (next ? -1 : columns);
    const int step = next ? 1 : -1;
    // Walks cell by cell in reading order: with three columns, going forward from row 1, column 2
    // leads to row 2, column 0. Passing the first or last row gives an invalid index, which ends
    // the search.
    for (;;) {
        column += step;
        if (column >= columns || column < 0) {
            row += step;
            if (row >= rows || row < 0)
                return {};
            column = next ? 0 : columns - 1;
        }
        if (takesFocus(column))
            return model_->index(row, column);
        if (row == (next ? rows - 1 : 0) && (next ? column == columns - 1 : column == 0))
            return {};
    }
}

bool DBGrid::focusNextPrevChild(bool next)
{
    if (hasFocus() && state() != QAbstractItemView::EditingState) {
        const QModelIndex target = tabTarget(next);
        if (target.isValid()) {
            // Set outside followDataSet, so Tab counts as a move of the user and runs the column
            // handlers. With no target, the base class passes the focus on to the next control.
            setCurrentIndex(target);
            return true;
        }
    }
    return QTableView::focusNextPrevChild(next);
}

void DBGrid::keyPressEvent(QKeyEvent *event)
{
    // In editing state a key reaching the grid came from its editor, whose handlers ran already.
    if (state() != QAbstractItemView::EditingState) {
        QChar replaced;
        if (!runKeyHandlers(event, &replaced)) {
            event->accept();
            return;
        }
        // The new event goes straight to the base class, so the handlers do not see it again, and
        // an editor it opens starts with the replacement character.
        if (!replaced.isNull()) {
            QKeyEvent again(QEvent::KeyPress, event->key(), event->modifiers(), QString(replaced));
            QTableView::keyPressEvent(&again);
            return;
        }
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && state() != QAbstractItemView::EditingState) {
        // Enter moves on within the same row and wraps at its end, unlike Tab, which continues in
        // the next row.
        selectNextColumn();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void DBGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The view handles the click first, so the handler finds the clicked cell current.
    QTableView::mouseDoubleClickEvent(event);
    if (onDblClick)
        Application::guard(this, [this] {
            const NotifyEvent handler = onDblClick;
            handler(this);
        });
}

bool DBGrid::bindDesignEvent(const QString &event, const DesignHandler &handler)
{
    // The handler is converted to the form its event needs and replaces one bound before. An
    // unknown name changes nothing and returns false.
    if (event == QLatin1String("onDblClick"))
        onDblClick = handler.notify();
    else if (event == QLatin1String("onCellClick"))
        onCellClick = handler.notify();
    else if (event == QLatin1String("onTitleClick"))
        onTitleClick = handler.column();
    else if (event == QLatin1String("onColEnter"))
        onColEnter = handler.notify();
    else if (event == QLatin1String("onColExit"))
        onColExit = handler.notify();
    else if (event == QLatin1String("onKeyDown"))
        onKeyDown = handler.key();
    else if (event == QLatin1String("onKeyPress"))
        onKeyPress = handler.keyPress();
    else
        return false;
    return true;
}

} // namespace korva
