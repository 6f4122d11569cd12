#pragma once

#include "lookup_list.h"

#include "platform/db/data_source_listener.h"

#include <QAbstractTableModel>
#include <QColor>

#include <functional>
#include <vector>

namespace korva {

class DataSet;
class DataSource;
class Field;

// The rows of a data set as a Qt table model for the grids. Cells are read from the data set
// only when a view paints them, so a grid over a large result costs no more than the rows on
// screen. Rows may be shown sorted by one column (the data set keeps its own order). The model
// follows the data source: reopening resets it, a scroll moves its current row, a field change
// repaints the row.
class DataSetModel : public QAbstractTableModel, public DataSourceListener
{
    Q_OBJECT

public:
    struct Column {
        QString fieldName;
        QString caption;          // empty: the field's display label
        QString displayFormat;    // empty: the field's display format
        Qt::Alignment alignment;  // empty: the field's alignment
        bool readOnly = false;
        bool checkBox = false;    // shown as a check box of the two values below
        QString checkedValue = QStringLiteral("1");
        QString uncheckedValue = QStringLiteral("0");
        LookupList lookup;        // set: the cell shows the list's text for its key
    };
    // Colours a view asks for each painted cell; a handler may change them.
    struct CellStyle {
        int row = -1; // row of the data set (0-based)
        int column = -1;
        QVariant value;
        QString text;
        bool selected = false;
        QColor textColor;
        QColor background;
        bool bold = false; // the cell's text in bold
    };

    explicit DataSetModel(QObject *parent = nullptr);
    ~DataSetModel() override;

    DataSource *dataSource() const { return source_; }
    void setDataSource(DataSource *source);
    DataSet *dataSet() const;

    // With no columns given, every visible field of the data set is a column.
    const std::vector<Column> &columns() const { return columns_; }
    void setColumns(std::vector<Column> columns);
    bool hasOwnColumns() const { return !columns_.empty(); }
    int columnCount() const;
    Column columnAt(int column) const;
    Field *fieldAt(int column) const;

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // View row <-> data set row, through the sort order.
    int dataRow(int viewRow) const;
    int viewRow(int dataRow) const;
    // The view row of the data set's current row (-1 when it has none).
    int currentViewRow() const;

    // Sorts the rows by a column's values (-1: the data set's own order).
    void sortRows(int column, Qt::SortOrder order);
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }

    std::function<void(CellStyle &)> cellStyle;

    // Qt model
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Text shown in a cell.
    QString cellText(int viewRow, int column) const;
    QVariant cellValue(int viewRow, int column) const;
    // Whether the row is the one a view draws as selected (asked by the view's delegate).
    std::function<bool(int viewRow)> isSelectedRow;

    void dataEvent(DataSource &source, DataEvent event, Field *field) override;
    void dataSourceDestroyed(DataSource &source) override;

signals:
    // The data set's current row moved to this view row (-1: none).
    void currentRowChanged(int viewRow);
    // Rows were reset (opened, closed, posted, ...).
    void rowsReset();
    // The user's value of a cell went into its field.
    void cellWritten(int viewRow, int column);
    // The user's value of a cell was refused (its message shown): the view goes back to it.
    void cellRefused(int viewRow, int column);

private:
    void reset();
    void resort();
    void rowChanged(int dataRow);

    DataSource *source_ = nullptr;
    std::vector<Column> columns_;
    bool readOnly_ = false;
    int rows_ = 0;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    std::vector<int> sorted_;  // view row -> data row, when sorted
    std::vector<int> inverse_; // data row -> view row, when sorted
};

} // namespace korva
