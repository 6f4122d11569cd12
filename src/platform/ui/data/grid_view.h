#pragma once

#include "data_source_component.h"
#include "data_set_model.h"
#include "grid_view_column.h"

#include "platform/ui/events.h"

#include <QStringList>
#include <QWidget>

class QMenu;

#include <functional>
#include <vector>

namespace korva {

class DataSet;
class DataSource;
class DBGrid;
class Field;
class GridBandHeader;
class GridFooter;

// The grid view of the register and record windows: a table of a data source's rows with
// captioned columns, widths, visibility, a sort order per column (a title click sorts the rows
// on screen; the data set keeps its order), check-box columns, a footer with summaries,
// per-cell colours from a handler, automatic column widths and best fit. Its built-in texts
// come from the grid localizer. The current row follows the data set both ways; cells are read
// only when painted.
class GridView : public QWidget, public BindsDataSource<GridView>, public DesignEvents
{
    Q_OBJECT
    // Reported as the component pack's grid, which the window utilities know by that name.
    Q_CLASSINFO("KorvaClass", "TcxGrid")
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(bool columnAutoWidth READ columnAutoWidth WRITE setColumnAutoWidth)
    Q_PROPERTY(bool footer READ footerVisible WRITE setFooterVisible)

public:
    explicit GridView(QWidget *parent = nullptr);
    ~GridView() override;

    DataSource *dataSource() const;
    void setDataSource(DataSource *source);
    DataSet *dataSet() const;

    bool isReadOnly() const;
    void setReadOnly(bool readOnly);

    const std::vector<GridViewColumn> &columns() const { return columns_; }
    void setColumns(std::vector<GridViewColumn> columns);
    int addColumn(const GridViewColumn &column);
    int columnCount() const { return int(columns_.size()); }
    const GridViewColumn &column(int index) const { return columns_.at(size_t(index)); }
    int columnIndex(const QString &fieldName) const;
    Field *columnField(int index) const;
    QString columnCaption(int index) const;
    void setColumnCaption(int index, const QString &caption);
    int columnWidth(int index) const;
    void setColumnWidth(int index, int width);
    bool isColumnVisible(int index) const;
    void setColumnVisible(int index, bool visible);
    void setColumnEditable(int index, bool editable);
    void setColumnFocusable(int index, bool focusable);
    // Sorting by one column clears the others' order; None shows the data set's order.
    void setColumnSortOrder(int index, GridViewColumn::Sort order);
    GridViewColumn::Sort columnSortOrder(int index) const;
    // The column whose order sorts the rows (-1: none).
    int sortedColumn() const;
    void setColumnSummary(int index, GridViewColumn::Summary summary, const QString &format = {});
    // The columns' indexes in the order they are shown, from the left (columns left out follow
    // in index order). Handlers keep addressing columns by index.
    void setColumnOrder(std::vector<int> order);

    // Columns share the view's width; changing it changes theirs.
    bool columnAutoWidth() const { return autoWidth_; }
    void setColumnAutoWidth(bool on);
    // Widens or narrows a column (-1: every visible column) to its caption and every value.
    void applyBestFit(int index = -1);

    bool footerVisible() const;
    void setFooterVisible(bool visible);
    // The footer text of a column ("" without a summary).
    QString footerText(int index) const;
    double summaryValue(int index) const;

    // Rows of the view, in the order shown.
    int rowCount() const;
    QString cellText(int row, int column) const;
    QVariant cellValue(int row, int column) const;
    // The data set row shown at a view row and back.
    int dataRow(int viewRow) const;
    int focusedRow() const;
    void setFocusedRow(int row);
    int focusedColumn() const;
    void setFocusedColumn(int column);

    // The title menu (sorting, best fit) for a column; the caller owns it.
    QMenu *createHeaderMenu(int column);

    // Several rows may be selected (with Ctrl and Shift); the data set's current record is the
    // focused row.
    bool multiSelect() const { return multiSelect_; }
    void setMultiSelect(bool on);
    // Data set rows (0-based) of the selected rows, in the order shown.
    QList<int> selectedDataRows() const;

    // The text painted over an empty grid.
    QString noDataText() const;
    // Colours of a painted cell as the handler leaves them.
    DataSetModel::CellStyle cellStyle(int row, int column) const;

    DBGrid *tableView() const { return view_; }
    DataSetModel *dataModel() const;

    // Handlers: per-cell colours; a title clicked (after it sorted); double click and click on
    // a cell; the focused row changed.
    std::function<void(DataSetModel::CellStyle &)> onCustomDrawCell;
    std::function<void(int column)> onColumnHeaderClick;
    NotifyEvent onDblClick;
    NotifyEvent onCellClick;
    NotifyEvent onFocusedRecordChanged;
    // A value the user gave a cell went into its field (a check box column may post at once).
    std::function<void(int column)> onEditValueChanged;

    // The handlers above but the cell colours, named in the design.
    bool bindDesignEvent(const QString &event, const DesignHandler &handler) override;

    // A banded view (listings print only its visible columns).
    bool isBanded() const { return banded_; }

protected:
    explicit GridView(QWidget *parent, bool banded);
    void resizeEvent(QResizeEvent *event) override;

    // Banded view: captions of the bands over the columns.
    QStringList bands_;

    friend class GridBandHeader;
    friend class GridFooter;

private:
    void pushColumns();
    void applyLayout();
    void titleClicked(int section);
    void showHeaderMenu(const QPoint &pos);
    void invalidateSummaries();
    void computeSummaries() const;
    void retranslate();

    DBGrid *view_;
    GridBandHeader *bandHeader_ = nullptr;
    GridFooter *footer_;
    std::vector<GridViewColumn> columns_;
    bool banded_ = false;
    bool autoWidth_ = false;
    bool multiSelect_ = false;
    // As wide as the column's title and the values of its first rows.
    int fittingWidth(int index) const;
    bool applying_ = false;
    std::vector<int> order_; // visual order of the column indexes (empty: index order)
    mutable bool summariesValid_ = false;
    mutable std::vector<double> summaries_;
    mutable std::vector<int> summaryCounts_;
};

// The banded form of the grid view: columns under captioned bands.
class BandedGridView : public GridView
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TcxGrid")
    Q_PROPERTY(QStringList bands READ bands WRITE setBands)

public:
    explicit BandedGridView(QWidget *parent = nullptr);

    QStringList bands() const { return bands_; }
    void setBands(const QStringList &captions);
    // Where a band is painted (in the band header's coordinates); empty when none of its
    // columns is visible.
    QRect bandRect(int band) const;
    // The width of a band is the sum of its visible columns; setting it scales them.
    int bandWidth(int band) const;
    void setBandWidth(int band, int width);
};

} // namespace korva
