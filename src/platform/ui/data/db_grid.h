#pragma once

#include "data_set_model.h"
#include "data_source_component.h"
#include "db_grid_column.h"

#include "platform/ui/events.h"

#include <QSet>
#include <QStringList>
#include <QTableView>

#include <functional>
#include <vector>

namespace korva {

class DataSet;
class DataSource;
class DataSetModel;
class Field;

// Data grid: the rows of a data source in columns (declared, or one per visible field), with a
// selected column and the current row kept in step with the data set's current record both
// ways. Enter moves the selected column one to the right, from the last back to the first.
// Cells are read only when painted, so a large result opens as fast as a small one.
class DBGrid : public QTableView, public BindsDataSource<DBGrid>, public DesignEvents
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TDBGrid")
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(QStringList columnList READ columnList WRITE setColumnList)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex)

public:
    explicit DBGrid(QWidget *parent = nullptr);
    ~DBGrid() override;

    DataSource *dataSource() const;
    void setDataSource(DataSource *source);
    DataSet *dataSet() const;

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    // Declared columns; none means one column per visible field of the data set.
    const std::vector<DBGridColumn> &columns() const { return columns_; }
    void setColumns(std::vector<DBGridColumn> columns);
    void addColumn(const DBGridColumn &column);
    int columnCount() const;
    // The column as shown (a default column when none are declared).
    DBGridColumn column(int index) const;
    Field *columnField(int index) const;
    void setColumnTitle(int index, const QString &title);
    void setColumnWidth(int index, int width);
    int columnWidth(int index) const;
    void setColumnVisible(int index, bool visible);
    void setColumnAlignment(int index, Qt::Alignment alignment);
    void setColumnReadOnly(int index, bool readOnly);
    void setColumnPickList(int index, const QStringList &values);
    // The cell editor of the column types through this mask (system notation; empty: none).
    void setColumnEditMask(int index, const QString &mask);
    QStringList columnList() const;
    void setColumnList(const QStringList &declarations);

    // Index of the selected column (-1 when the grid has none).
    int selectedIndex() const;
    void setSelectedIndex(int index);
    // Enter: one column to the right, from the last visible column back to the first.
    void selectNextColumn();

    // The text shown in a cell of the view (row of the view, column index).
    QString cellText(int row, int column) const;
    int rowCount() const;
    DataSetModel *dataModel() const { return model_; }
    // Off: whoever embeds the grid sets widths and visibility itself.
    void setManageColumnLayout(bool manage) { manageLayout_ = manage; }
    // Painted over the grid while it has no row (none by default).
    QString emptyText() const { return emptyText_; }
    void setEmptyText(const QString &text);

    std::function<void(int column)> onTitleClick;
    NotifyEvent onDblClick;
    NotifyEvent onCellClick;
    // The user moves to another column: onColExit runs for the column left (a handler that
    // throws keeps the selection where it was), then onColEnter for the new one. Columns the
    // program selects (setSelectedIndex) run neither.
    // Whether a column may take the focus (unset: every column may); a move onto a column that
    // may not goes on to the next one that may, in the same direction, or stays where it was.
    std::function<bool(int column)> columnFocusable;
    NotifyEvent onColExit;
    NotifyEvent onColEnter;
    // Keys of the grid and of its cell editor alike (sender: the grid); a key set to 0 or a
    // character set to QChar() is swallowed, another character replaces the typed one.
    KeyEvent onKeyDown;
    KeyPressEvent onKeyPress;
    // Colours of each painted cell (row of the data set, column, value, text, selected row).
    std::function<void(DataSetModel::CellStyle &)> onDrawColumnCell;

    // onDblClick, onCellClick, onTitleClick, onColEnter, onColExit, onKeyDown and onKeyPress
    // named in the design.
    bool bindDesignEvent(const QString &event, const DesignHandler &handler) override;

    // Runs the key handlers for a key of the grid or of its editor; false when swallowed. A
    // character the handler replaced comes back in `replaced`.
    bool runKeyHandlers(QKeyEvent *event, QChar *replaced);
    // Ends the cell editor, writing its text to the field first when `commit`.
    void finishEditing(bool commit);

protected:
    // Tab and Shift+Tab move from cell to cell of the row, then to the next (previous) row; only
    // past the last (first) cell does the focus leave the grid.
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The cell Tab (next) or Shift+Tab reaches from the current one; invalid past either end.
    QModelIndex tabTarget(bool next) const;
    void applyColumns();
    void syncToDataSet();
    void followDataSet(int row);
    int defaultWidth(int column) const;
    // As wide as the column's title and the values of its first rows.
    int fittingWidth(int column) const;

    DataSetModel *model_;
    std::vector<DBGridColumn> columns_;
    bool readOnly_ = false;
    bool following_ = false;
    int selected_ = 0;
    int laidOut_ = -1;
    std::vector<int> userWidths_; // widths the user dragged, kept across resets
    bool manageLayout_ = true;
    bool applying_ = false;
    QString emptyText_;
    QSet<QString> hiddenFields_; // hidden columns of fields, when no columns are declared
    bool columnsChanged_ = true;
    bool revertingColumn_ = false;
};

} // namespace korva
