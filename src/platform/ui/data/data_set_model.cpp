/*
 * Shows the records of a data set as a table model and writes edited cells back into its fields.
 * Each row has two numbers: its data row in the set and its view row on the screen. Sorting leaves
 * the set alone and rebuilds the maps between the two, sorted_ and inverse_, which are both empty
 * when the set's own order is shown. Events from the data source lead to a full reset when the
 * number of records changed, otherwise to a repaint of one row or a new current row. Columns come
 * from setColumns or, when there are none, from the set's visible fields.
 */
#include "data_set_model.h"

#include "field_text.h"

#include "platform/db/data_set.h"
#include "platform/db/data_source.h"
#include "platform/db/field.h"
#include "platform/db/value_convert.h"
#include "platform/ui/application.h"

#include <QFont>

#include <algorithm>
#include <numeric>

namespace korva {

namespace {

// A cell in a column's own display format, with the module's separators.
QString formatted(const QVariant &value, DataType type, const QString &format)
{
    // A null number or date gives an empty cell instead of a formatted zero. Types other than
    // numbers and dates ignore the format.
    if (value.isNull())
        return {};
    switch (type) {
    case DataType::Float:
    case DataType::Integer:
        return formatSettings().formatFloat(format, convert::toFloat(value));
    case DataType::DateTime:
        return formatSettings().formatDateTime(format, convert::toDateTime(value));
    default:
        return convert::toString(value);
    }
}

// Null first, numbers as numbers, dates as dates, texts without regard to case.
int compareValues(const QVariant &a, const QVariant &b)
{
    // Two nulls must compare equal, or the sort would get contradictory answers about them.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    // Texts are handled before QVariant::compare, which would tell upper from lower case.
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
    const QPartialOrdering order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    if (order == QPartialOrdering::Equivalent)
        return 0;
    // Reached when QVariant cannot order the two values; their texts decide then.
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

} // namespace

DataSetModel::DataSetModel(QObject *parent) : QAbstractTableModel(parent) {}

// Unlinks from the source, so that it does not go on notifying a destroyed model.
DataSetModel::~DataSetModel()
{
    DataSource::relink(this, source_, nullptr);
}

// When relink returns false, rows and order stay as they are. Otherwise the row count still
// belongs to the former set and must be read again.
void DataSetModel::setDataSource(DataSource *source)
{
    if (!DataSource::relink(this, source_, source))
        return;
    reset();
}

DataSet *DataSetModel::dataSet() const
{
    return source_ ? source_->dataSet() : nullptr;
}

// The sort is kept by position, not by field: after a change of columns, sort column 2 sorts by
// whatever field now stands there. It is dropped when that position no longer exists.
void DataSetModel::setColumns(std::vector<Column> columns)
{
    beginResetModel();
    columns_ = std::move(columns);
    if (sortColumn_ >= columnCount())
        sortColumn_ = -1;
    endResetModel();
    resort();
    emit rowsReset();
}

// Explicit columns count even while the set is closed, so a view keeps its headers. Columns taken
// from the fields exist just while the set is active.
int DataSetModel::columnCount() const
{
    if (!columns_.empty())
        return int(columns_.size());
    const DataSet *set = dataSet();
    if (!set || !set->isActive())
        return 0;
    int count = 0;
    for (int i = 0; i < set->fieldCount(); ++i)
        count += set->field(i)->isVisible() ? 1 : 0;
    return count;
}

// Without explicit columns the result carries nothing but the field name, and everything else
// keeps its default. A column out of range gives an empty Column, so callers need no range check.
DataSetModel::Column DataSetModel::columnAt(int column) const
{
    if (!columns_.empty())
        return column >= 0 && column < int(columns_.size()) ? columns_[size_t(column)] : Column();
    Column c;
    if (const Field *f = fieldAt(column))
        c.fieldName = f->fieldName();
    return c;
}

// Gives null for a closed set, a column out of range or a name findField does not find; a non-null
// result therefore also proves that the column is in range.
Field *DataSetModel::fieldAt(int column) const
{
    const DataSet *set = dataSet();
    if (!set || !set->isActive() || column < 0)
        return nullptr;
    if (!columns_.empty()) {
        if (column >= int(columns_.size()))
            return nullptr;
        return set->findField(columns_[size_t(column)].fieldName);
    }
    // Hidden fields take no column number: with fields A, B (hidden) and C, column 1 is C.
    for (int i = 0, visible = 0; i < set->fieldCount(); ++i) {
        Field *f = set->field(i);
        if (!f->isVisible())
            continue;
        if (visible++ == column)
            return f;
    }
    return nullptr;
}

// An empty sorted_ means that both numberings are the same. Rows out of range give -1, which
// callers treat as no row.
int DataSetModel::dataRow(int viewRow) const
{
    if (viewRow < 0 || viewRow >= rows_)
        return -1;
    return sorted_.empty() ? viewRow : sorted_[size_t(viewRow)];
}

int DataSetModel::viewRow(int dataRow) const
{
    if (dataRow < 0 || dataRow >= rows_)
        return -1;
    return inverse_.empty() ? dataRow : inverse_[size_t(dataRow)];
}

int DataSetModel::currentViewRow() const
{
    const DataSet *set = dataSet();
    if (!set || !set->isActive() || set->isEmpty())
        return -1;
    return viewRow(set->currentRow());
}

// A negative column removes the sort and brings back the set's own order. The set's current record
// does not move, but its view row may, hence the last signal.
void DataSetModel::sortRows(int column, Qt::SortOrder order)
{
    sortColumn_ = column;
    sortOrder_ = order;
    emit layoutAboutToBeChanged();
    resort();
    emit layoutChanged();
    emit currentRowChanged(currentViewRow());
}

// Rebuilds both maps from rows_, which must already match the set. Values 30, 10, 20 sorted
// ascending give sorted_ = 1, 2, 0 and inverse_ = 2, 0, 1: view row 0 shows data row 1, and data
// row 0 stands at view row 2. Without a sort field or rows both maps stay empty.
void DataSetModel::resort()
{
    sorted_.clear();
    inverse_.clear();
    const DataSet *set = dataSet();
    const Field *f = fieldAt(sortColumn_);
    if (sortColumn_ < 0 || !f || !set || rows_ == 0)
        return;
    // Each value is read once beforehand, so the comparisons do not go back to the set.
    std::vector<QVariant> values(static_cast<size_t>(rows_));
    for (int row = 0; row < rows_; ++row)
        values[size_t(row)] = set->valueAt(row, f);
    sorted_.resize(size_t(rows_));
    std::iota(sorted_.begin(), sorted_.end(), 0);
    const bool descending = sortOrder_ == Qt::DescendingOrder;
    // Descending order swaps the test instead of reversing the result, so equal rows keep the
    // set's order in both directions. Nulls come first ascending and last descending.
    std::stable_sort(sorted_.begin(), sorted_.end(), [&](int a, int b) {
        const int c = compareValues(values[size_t(a)], values[size_t(b)]);
        return descending ? c > 0 : c < 0;
    });
    inverse_.resize(size_t(rows_));
    for (int i = 0; i < rows_; ++i)
        inverse_[size_t(sorted_[size_t(i)])] = i;
}

// rows_ is set before resort, which sizes the maps by it, and both are done before endResetModel,
// when views start reading again.
void DataSetModel::reset()
{
    beginResetModel();
    const DataSet *set = dataSet();
    rows_ = set && set->isActive() ? set->recordCount() : 0;
    resort();
    endResetModel();
    emit rowsReset();
    emit currentRowChanged(currentViewRow());
}

// Repaints the row where it stands: a new value in the sorted column does not move it until the
// next resort. With no columns the last index is clamped to 0.
void DataSetModel::rowChanged(int dataRow)
{
    const int row = viewRow(dataRow);
    if (row < 0)
        return;
    emit dataChanged(index(row, 0), index(row, qMax(0, columnCount() - 1)));
}

void DataSetModel::dataEvent(DataSource &, DataEvent event, Field *)
{
    const DataSet *set = dataSet();
    switch (event) {
    case DataEvent::ActiveChanged:
    case DataEvent::DataSetChanged:
        reset();
        break;
    // A different record count means that rows_ and the maps no longer fit the set, so a plain
    // move of the current row is not enough.
    case DataEvent::DataSetScrolled:
        if (set && set->recordCount() != rows_)
            reset();
        else
            emit currentRowChanged(currentViewRow());
        break;
    case DataEvent::RecordChanged:
    case DataEvent::FieldChanged:
    case DataEvent::StateChanged:
        if (set && set->recordCount() != rows_)
            reset(); // a row was inserted or went away
        else if (set)
            rowChanged(set->currentRow());
        break;
    // setData writes straight into the field, so the model has no pending text to hand over.
    case DataEvent::UpdateRecord:
        break;
    }
}

// source_ is cleared first, because reset reads the set through it; the model then has no rows.
void DataSetModel::dataSourceDestroyed(DataSource &)
{
    source_ = nullptr;
    reset();
}

// A table's cells have no children, so any valid parent gives 0.
int DataSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int DataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columnCount();
}

QVariant DataSetModel::cellValue(int viewRow, int column) const
{
    const DataSet *set = dataSet();
    const Field *f = fieldAt(column);
    const int row = dataRow(viewRow);
    if (!set || !f || row < 0)
        return {};
    return set->valueAt(row, f);
}

// The first rule that applies wins: a check box column has no text, a lookup column shows the text
// for its key, then comes the column's display format, and last the field's own display text.
QString DataSetModel::cellText(int viewRow, int column) const
{
    const DataSet *set = dataSet();
    const Field *f = fieldAt(column);
    const int row = dataRow(viewRow);
    if (!set || !f || row < 0)
        return {};
    // Indexing columns_ is within range here because fieldAt already returned a field for this
    // column.
    if (!columns_.empty() && columns_[size_t(column)].checkBox)
        return {};
    if (!columns_.empty() && columns_[size_t(column)].lookup.isSet())
        return columns_[size_t(column)].lookup.textFor(set->valueAt(row, f));
    if (!columns_.empty() && !columns_[size_t(column)].displayFormat.isEmpty())
        return formatted(set->valueAt(row, f), f->dataType(),
                         columns_[size_t(column)].displayFormat);
    return set->displayTextAt(row, f);
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int column = index.column();
    const bool checkBox = !columns_.empty() && column < int(columns_.size())
                          && columns_[size_t(column)].checkBox;
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), column);
    // The field holds the current record's value, so its edit text serves that row alone; other
    // rows are read by row number.
    case Qt::EditRole: {
        const DataSet *set = dataSet();
        const Field *f = fieldAt(column);
        if (set && f && dataRow(index.row()) == set->currentRow())
            return fieldEditText(f);
        if (columnAt(column).lookup.isSet())
            return convert::toString(cellValue(index.row(), column)); // the key, not its text
        return cellText(index.row(), column);
    }
    case Qt::CheckStateRole:
        if (!checkBox)
            return {};
        // The comparison is by exact text, so a value other than checkedValue, uncheckedValue or
        // not, shows an empty box.
        return cellValue(index.row(), column).toString() == columns_[size_t(column)].checkedValue
                   ? Qt::Checked
                   : Qt::Unchecked;
    case Qt::TextAlignmentRole: {
        const Column c = columnAt(column);
        if (c.alignment)
            return int(c.alignment | Qt::AlignVCenter);
        const Field *f = fieldAt(column);
        return f ? int(f->alignment()) : int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The handler runs anew for each of the three roles, so it can be called several times for one
    // cell in one paint and should be quick and free of side effects.
    case Qt::FontRole:
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
        if (!cellStyle)
            return {};
        CellStyle style;
        style.row = dataRow(index.row());
        style.column = column;
        style.value = cellValue(index.row(), column);
        style.text = cellText(index.row(), column);
        style.selected = isSelectedRow && isSelectedRow(index.row());
        try {
            cellStyle(style);
        } catch (const std::exception &) {
            // A colour handler that fails paints the cell plainly: a message box from inside a
            // paint would come back for every cell.
        }
        if (role == Qt::FontRole) {
            if (!style.bold)
                return {};
            QFont font; // only the weight is set: the view keeps its own family and size
            font.setBold(true);
            return font;
        }
        // A colour the handler left invalid gives an empty variant, and the view uses its own.
        const QColor color = role == Qt::ForegroundRole ? style.textColor : style.background;
        return color.isValid() ? QVariant(color) : QVariant();
    }
    default:
        return {};
    }
}

// Makes the cell's row current, puts the set into edit mode and writes the field, all under the
// guard, so errors go to the exception handler instead of into Qt. The flags are checked first,
// which keeps read-only cells out however the call arrives.
bool DataSetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    DataSet *set = dataSet();
    Field *f = fieldAt(index.column());
    if (!set || !f || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const Column c = columnAt(index.column());
    bool written = false;
    const bool aceito = Application::guard(nullptr, [&] {
        const int row = dataRow(index.row());
        // Record numbers start at 1 and rows at 0, so data row 4 is record 5.
        if (set->currentRow() != row)
            set->setRecNo(row + 1);
        // The position is checked again, because writing after a move that did not land on the row
        // would change another record.
        if (set->currentRow() != row || !source_->edit())
            return;
        if (role == Qt::CheckStateRole && c.checkBox) {
            const bool on = value.toInt() == Qt::Checked;
            f->setAsString(on ? c.checkedValue : c.uncheckedValue);
        } else if (role == Qt::EditRole) {
            setFieldEditText(f, value.toString());
        } else {
            return;
        }
        written = true;
    });
    // There are three outcomes: a write emits cellWritten, an exception emits cellRefused, and an
    // early return (no move, no edit mode, a role that does not fit) emits neither.
    if (written)
        emit cellWritten(index.row(), index.column());
    else if (!aceito)
        emit cellRefused(index.row(), index.column());
    return written;
}

// The column's caption wins, then the field's label. While the set is closed there is no field,
// and the column's field name stands in.
QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const Column c = columnAt(section);
    if (!c.caption.isEmpty())
        return c.caption;
    const Field *f = fieldAt(section);
    return f ? f->displayLabel() : c.fieldName;
}

// A cell can be changed when the model, the set, the field and the column all permit it. A check
// box column gets the checkable flag instead of the editable one, so no text editor opens on it.
Qt::ItemFlags DataSetModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const DataSet *set = dataSet();
    const Field *f = fieldAt(index.column());
    const Column c = columnAt(index.column());
    if (!readOnly_ && set && set->canModify() && f && !f->isReadOnly() && !c.readOnly)
        result |= c.checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return result;
}

} // namespace korva
