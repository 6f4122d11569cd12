/*
 * Keeps the rows of a query result in memory with one current row, and lets them be read, moved
 * through, edited and written back. A row reads its cells from the server's result until a change
 * gives it copies: base holds what was read, values what the row says now. Editing goes through
 * one buffer, which post() copies into the row and cancel() drops. Posted changes wait, numbered
 * in order, until applyUpdates() or commitUpdates() writes them; marks with the transaction's id
 * let a rollback make them pending again.
 */
#include "data_set.h"

#include "data_source.h"
#include "database.h"
#include "database_error.h"
#include "field.h"
#include "result_handle.h"
#include "value_convert.h"

#include <algorithm>

namespace korva {

namespace {

// Runs `restore` when the scope ends, also on an exception.
template <typename F>
class Finally
{
public:
    explicit Finally(F f) : f_(std::move(f)) { }
    // Destructors are noexcept, so an exception leaving f_ would end the program.
    ~Finally() { f_(); }

private:
    F f_;
};

} // namespace

DataSet::DataSet() = default;

DataSet::~DataSet()
{
    // No handlers run here: whatever they capture may be gone already.
    for (DataSource *source : std::vector<DataSource *>(sources_))
        source->dataSetDestroyed(this);
    if (linkedDatabase_)
        linkedDatabase_->unregisterDataSet(this);
}

// ---- open and close ----------------------------------------------------------------------

void DataSet::open()
{
    if (isActive())
        return;
    fire(beforeOpen);
    // Runs after beforeOpen, so a handler can still prepare the query, and before any member
    // changes: if it throws, the data set stays closed.
    std::shared_ptr<ResultHandle> result = openCursor();
    result_ = std::move(result);
    bindFields();
    resetRows();
    // The state and the calculated values are in place before listeners hear of the opening, so
    // what they read is already the first row.
    state_ = DataSetState::Browse;
    calculate();
    dataEvent(DataEvent::ActiveChanged);
    fire(afterOpen);
    if (!rows_.empty())
        fire(afterScroll);
}

void DataSet::close()
{
    if (!isActive())
        return;
    fire(beforeClose);
    // Closing posts nothing itself: an edit under way and changes not yet written are dropped with
    // the rows, unless a beforeClose handler saves them.
    state_ = DataSetState::Inactive;
    std::vector<Row>().swap(rows_); // give the memory back: a closed data set holds nothing
    deleted_.clear();
    journal_.clear();
    result_.reset();
    editBuffer_.clear();
    editModified_.clear();
    // Emptied but not shrunk: the fields stay bound after closing, and their slots must still
    // index it.
    calcBuffer_.assign(calcBuffer_.size(), QVariant());
    modified_ = false;
    cur_ = -1;
    bof_ = eof_ = true;
    dataEvent(DataEvent::ActiveChanged);
    fire(afterClose);
}

void DataSet::bindFields()
{
    // Matches the result's columns to Field objects by name. The objects survive a reopen, so
    // pointers to them stay good; one whose column is absent this time keeps index_ -1, and
    // reading its value raises "not found".
    const int columns = result_ ? result_->columns() : 0;
    for (Field *field : fields_)
        field->index_ = -1;
    fields_.clear();
    dataFields_.clear();
    calcFields_.clear();
    columnOids_.clear();
    PGresult *res = result_ ? result_->get() : nullptr;
    for (int c = 0; c < columns; ++c) {
        const QString name = QString::fromUtf8(PQfname(res, c));
        const unsigned int oid = PQftype(res, c);
        Field *field = nullptr;
        // A field bound to an earlier column has an index_ of 0 or more and is passed over, so a
        // result with two columns named ID gets two Field objects.
        for (const auto &candidate : allFields_) {
            if (candidate->kind_ == FieldKind::Data && candidate->index_ < 0
                && candidate->name_.compare(name, Qt::CaseInsensitive) == 0) {
                field = candidate.get();
                break;
            }
        }
        if (!field) {
            allFields_.push_back(
                std::unique_ptr<Field>(new Field(this, name, DataType::Unknown, FieldKind::Data)));
            field = allFields_.back().get();
        }
        field->name_ = name; // the server's spelling, which a quoted name in SQL must match
        field->type_ = field->declaredType_ != DataType::Unknown ? field->declaredType_
                                                                 : convert::typeOfColumn(oid);
        if (!field->sizeDeclared_) {
            // varchar(60) reports 64 and gets size 60; a column without a length reports -1 and
            // gets 0.
            const int mod = PQfmod(res, c);
            // varchar(n) and char(n) carry n + 4 as modifier.
            field->size_ = (oid == 1043 || oid == 1042) && mod > 4 ? mod - 4 : 0;
        }
        field->index_ = int(fields_.size());
        field->slot_ = c;
        fields_.push_back(field);
        dataFields_.push_back(field);
        columnOids_.push_back(oid);
    }
    for (const auto &candidate : allFields_) {
        if (candidate->kind_ == FieldKind::Calculated) {
            // index_ counts over all of fields_, slot_ within the field's own buffer: after three
            // columns the first calculated field has index_ 3 and slot_ 0.
            candidate->index_ = int(fields_.size());
            candidate->slot_ = int(calcFields_.size());
            fields_.push_back(candidate.get());
            calcFields_.push_back(candidate.get());
        }
    }
    calcBuffer_.assign(calcFields_.size(), QVariant());
}

void DataSet::resetRows()
{
    const int count = result_ ? result_->rows() : 0;
    rows_.clear();
    rows_.resize(size_t(count));
    // Ids start again at 0 in result order, which is why a bookmark taken before a reopen finds
    // the row at the same place.
    for (int i = 0; i < count; ++i) {
        rows_[size_t(i)].resultRow = i;
        rows_[size_t(i)].id = quint32(i);
    }
    // Inserted rows number on from here, so no id is given twice between two opens.
    nextId_ = quint32(count);
    deleted_.clear();
    journal_.clear();
    cur_ = count > 0 ? 0 : -1;
    bof_ = true;
    eof_ = count == 0;
    modified_ = false;
}

// ---- fields --------------------------------------------------------------------------------

Field *DataSet::field(int index) const
{
    if (index < 0 || index >= int(fields_.size()))
        throw DatabaseError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return fields_[size_t(index)];
}

Field *DataSet::findField(const QString &name) const
{
    // While the data set is open only bound fields are found: a declared field that the result
    // lacks counts as missing.
    for (Field *field : fields_) {
        if (field->name_.compare(name, Qt::CaseInsensitive) == 0)
            return field;
    }
    if (!isActive()) {
        // Declared fields can be reached (and set up) before the data set opens.
        for (const auto &field : allFields_) {
            if (field->name_.compare(name, Qt::CaseInsensitive) == 0)
                return field.get();
        }
    }
    return nullptr;
}

Field *DataSet::fieldByName(const QString &name) const
{
    if (Field *field = findField(name))
        return field;
    throw usageError(name_, QStringLiteral("Field '%1' not found").arg(name));
}

QStringList DataSet::fieldNames() const
{
    QStringList names;
    for (const Field *field : fields_)
        names << field->name_;
    return names;
}

Field *DataSet::addField(const QString &name, DataType type, FieldKind kind)
{
    // A name already there, in any letter case, gives the existing field back. The kind is then
    // ignored, and a type other than Unknown replaces the declared one even while the data set is
    // open.
    for (const auto &field : allFields_) {
        if (field->name_.compare(name, Qt::CaseInsensitive) == 0) {
            if (type != DataType::Unknown) {
                field->declaredType_ = type;
                field->type_ = type;
            }
            return field.get();
        }
    }
    if (isActive())
        throw DatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"));
    allFields_.push_back(std::unique_ptr<Field>(new Field(this, name, type, kind)));
    return allFields_.back().get();
}

QVariant DataSet::baseValue(const Row &row, int dataIndex) const
{
    // The value as the database is known to hold it: from base when the row has one, else decoded
    // from the result on each call. A row with neither gives null.
    if (row.r().base)
        return (*row.r().base)[size_t(dataIndex)];
    if (row.resultRow < 0 || !result_)
        return {};
    PGresult *res = result_->get();
    if (PQgetisnull(res, row.resultRow, dataIndex))
        return {};
    return convert::fromServerText(
        PQgetvalue(res, row.resultRow, dataIndex), PQgetlength(res, row.resultRow, dataIndex),
        dataFields_[size_t(dataIndex)]->type_, columnOids_[size_t(dataIndex)], result_->dayFirst(),
        result_->utf8());
}

QVariant DataSet::rowValue(const Row &row, int dataIndex) const
{
    // Once values exists it holds all data columns, so a row is read either wholly from it or
    // wholly from the base.
    if (row.r().values)
        return (*row.r().values)[size_t(dataIndex)];
    return baseValue(row, dataIndex);
}

QVariant DataSet::fieldValue(const Field *field) const
{
    // The order of the sources below matters: readRow_ comes before the edit buffer, so that while
    // valueAt() looks at another row, the typing in the current one does not show through.
    if (field->index_ < 0 || field->dataSet_ != this)
        throw usageError(name_, QStringLiteral("Field '%1' not found").arg(field->name_));
    if (field->kind_ == FieldKind::Calculated)
        return calcBuffer_[size_t(field->slot_)];
    if (readRow_ >= 0)
        return rowValue(rows_[size_t(readRow_)], field->slot_);
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return editBuffer_[size_t(field->slot_)];
    if (cur_ < 0)
        return {};
    return rowValue(rows_[size_t(cur_)], field->slot_);
}

bool DataSet::resultCell(const Field *field, convert::ServerCell &cell) const
{
    // Hands out the raw cell for the direct typed reads. False when the server's text is not the
    // value: a calculated field, a row being edited, or one with copies of its own. The text
    // belongs to the result and is gone when that is released.
    if (field->index_ < 0 || field->dataSet_ != this || field->kind_ != FieldKind::Data)
        return false;
    int at = readRow_;
    if (at < 0) {
        if (state_ == DataSetState::Edit || state_ == DataSetState::Insert || cur_ < 0)
            return false;
        at = cur_;
    }
    const Row &row = rows_[size_t(at)];
    if ((row.change && (row.change->values || row.change->base)) || row.resultRow < 0 || !result_)
        return false;
    PGresult *res = result_->get();
    const int column = field->slot_;
    // libpq gives a NULL as an empty text: only an empty cell needs asking which it is.
    cell.text = PQgetvalue(res, row.resultRow, column);
    cell.length = PQgetlength(res, row.resultRow, column);
    cell.null = cell.length == 0 && PQgetisnull(res, row.resultRow, column);
    cell.oid = columnOids_[size_t(column)];
    cell.dayFirst = result_->dayFirst();
    cell.utf8 = result_->utf8();
    return true;
}

QVariant DataSet::fieldOldValue(const Field *field) const
{
    // Not the value before the current edit but the base: after two posts with no write between
    // them it is still the value first read.
    if (field->index_ < 0 || field->kind_ == FieldKind::Calculated || cur_ < 0)
        return {};
    if (state_ == DataSetState::Insert)
        return {};
    return baseValue(rows_[size_t(cur_)], field->slot_);
}

bool DataSet::fieldModified(const Field *field) const
{
    if (field->kind_ == FieldKind::Calculated || field->index_ < 0)
        return false;
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return false;
    return editModified_[size_t(field->slot_)];
}

void DataSet::setFieldValue(Field *field, const QVariant &value)
{
    if (field->index_ < 0)
        throw usageError(name_, QStringLiteral("Field '%1' not found").arg(field->name_));
    // Calculated fields take values only while calculate() runs its handler, and setting one
    // neither marks the row modified nor sends an event from here.
    if (field->kind_ == FieldKind::Calculated) {
        if (!calculating_)
            throw DatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(field->name_));
        calcBuffer_[size_t(field->slot_)] = convert::toType(value, field->type_);
        return;
    }
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        throw usageError(name_, QStringLiteral("Dataset not in edit or insert mode"));
    if (field->readOnly_)
        throw DatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(field->name_));
    editBuffer_[size_t(field->slot_)] = convert::toType(value, field->type_);
    editModified_[size_t(field->slot_)] = true;
    // Set even when the new value equals the old one, so such a row is posted as a change and
    // written.
    modified_ = true;
    dataEvent(DataEvent::FieldChanged, field);
    // Calculated fields may depend on the field just set, so they are worked out again and
    // announced after it.
    calculate();
    for (Field *calculated : calcFields_)
        dataEvent(DataEvent::FieldChanged, calculated);
}

void DataSet::calculate()
{
    if (calcFields_.empty())
        return;
    // Emptied first, so that a field the handler leaves alone reads null and not the value of the
    // row before.
    calcBuffer_.assign(calcFields_.size(), QVariant());
    if (!onCalcFields || cur_ < 0)
        return;
    // Opens setFieldValue() to calculated fields; the flag drops again even if the handler throws.
    calculating_ = true;
    Finally done([this] { calculating_ = false; });
    onCalcFields(*this);
}

QVariant DataSet::valueAt(int row, const Field *field) const
{
    if (row < 0 || row >= int(rows_.size()) || !field || field->index_ < 0)
        return {};
    // The current row goes through fieldValue(), which sees values still being edited; other rows
    // give their posted values.
    if (row == cur_)
        return fieldValue(field);
    if (field->kind_ == FieldKind::Data)
        return rowValue(rows_[size_t(row)], field->slot_);
    // A calculated value of another row: run the handler against that row.
    auto *self = const_cast<DataSet *>(this);
    // The handler works on the current row, so the data set poses as standing on the wanted one:
    // cur_, state_ and readRow_ are switched without telling anyone and put back on the way out.
    const std::vector<QVariant> saved = calcBuffer_;
    const int savedCur = cur_;
    const DataSetState savedState = state_;
    Finally restore([&] {
        self->calcBuffer_ = saved;
        self->cur_ = savedCur;
        self->state_ = savedState;
        readRow_ = -1;
    });
    readRow_ = row;
    self->cur_ = row;
    // In Browse state the handler cannot write data fields, whose buffer belongs to the real
    // current row.
    self->state_ = DataSetState::Browse;
    self->calculate();
    // The value is copied out before restore runs and puts the current row's buffer back.
    return calcBuffer_[size_t(field->slot_)];
}

QString DataSet::displayTextAt(int row, const Field *field) const
{
    if (row == cur_)
        return field->displayText();
    auto *self = const_cast<DataSet *>(this);
    if (field->kind_ == FieldKind::Calculated)
        return convert::toString(valueAt(row, field));
    const int savedCur = cur_;
    const DataSetState savedState = state_;
    Finally restore([&] {
        self->cur_ = savedCur;
        self->state_ = savedState;
        readRow_ = -1;
    });
    // Moving readRow_ is enough here: fieldValue() and resultCell() look at it before anything
    // else about the current row.
    readRow_ = row;
    return field->displayText();
}

// ---- navigation ----------------------------------------------------------------------------

void DataSet::checkActive() const
{
    if (!isActive())
        throw usageError(name_,
                         QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void DataSet::checkBrowseMode()
{
    // Ends an edit before the data set moves, searches or applies. A modified row is posted, so a
    // refusal in beforePost also stops the caller; an untouched one is cancelled, which removes a
    // new row nobody filled in.
    checkActive();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) {
        // Controls deliver what is being typed first; only then does modified_ tell whether there
        // is something to post.
        dataEvent(DataEvent::UpdateRecord);
        if (modified_)
            post();
        else
            cancel();
    }
}

void DataSet::scrollTo(int row, bool atBof, bool atEof)
{
    // bof_ and eof_ change even when the row stays, but recalculation and the event need a real
    // move: next() on the last row just raises eof_.
    const bool moved = row != cur_;
    cur_ = row;
    bof_ = atBof;
    eof_ = atEof;
    if (moved) {
        calculate();
        dataEvent(DataEvent::DataSetScrolled);
    }
}

void DataSet::first()
{
    checkBrowseMode();
    fire(beforeScroll);
    scrollTo(rows_.empty() ? -1 : 0, true, rows_.empty());
    fire(afterScroll);
}

void DataSet::last()
{
    checkBrowseMode();
    fire(beforeScroll);
    // On an empty data set size - 1 is -1, the mark for no current row.
    scrollTo(int(rows_.size()) - 1, rows_.empty(), true);
    fire(afterScroll);
}

void DataSet::next()
{
    moveBy(1);
}

void DataSet::prior()
{
    moveBy(-1);
}

int DataSet::moveBy(int distance)
{
    checkBrowseMode();
    fire(beforeScroll);
    int moved = 0;
    // With eof_ already set a further step forward goes nowhere and returns 0, though both scroll
    // handlers still run.
    if ((distance > 0 && !eof_) || (distance < 0 && !bof_)) {
        const int count = int(rows_.size());
        int target = cur_ + distance;
        bool atBof = false;
        bool atEof = false;
        // On the fourth of five rows, moveBy(5) aims at index 8, stops at 4, raises eof_ and
        // returns 1.
        if (target >= count) {
            target = count - 1;
            atEof = true;
        }
        if (target < 0) {
            target = count > 0 ? 0 : -1;
            atBof = true;
        }
        moved = target - cur_;
        scrollTo(target, atBof || count == 0, atEof || count == 0);
    }
    fire(afterScroll);
    return moved;
}

void DataSet::setRecNo(int recNo)
{
    checkBrowseMode();
    // recNo counts from 1. A number outside the rows, or that of the current row, is ignored
    // without running the scroll handlers.
    if (recNo < 1 || recNo > int(rows_.size()) || recNo == cur_ + 1)
        return;
    fire(beforeScroll);
    scrollTo(recNo - 1, false, false);
    fire(afterScroll);
}

int DataSet::findRow(quint32 id) const
{
    // As long as no row was inserted or deleted ahead of it, a loaded row's id is its index and
    // the direct look answers; otherwise the list is searched.
    if (id < rows_.size() && rows_[id].id == id)
        return int(id);
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].id == id)
            return int(i);
    }
    return -1;
}

Bookmark DataSet::bookmark() const
{
    if (cur_ < 0)
        return {};
    return Bookmark{rows_[size_t(cur_)].id, true};
}

bool DataSet::bookmarkValid(const Bookmark &bookmark) const
{
    return bookmark.valid && isActive() && findRow(bookmark.id) >= 0;
}

void DataSet::gotoBookmark(const Bookmark &bookmark)
{
    checkBrowseMode();
    // Looked up after checkBrowseMode(), because cancelling an untouched new row shifts the rows
    // and may remove the very one asked for.
    const int row = bookmark.valid ? findRow(bookmark.id) : -1;
    if (row < 0)
        throw usageError(name_, QStringLiteral("Record not found"));
    fire(beforeScroll);
    scrollTo(row, false, false);
    fire(afterScroll);
}

bool DataSet::locate(const QString &fieldNames, const QVariant &values, int options)
{
    // Searches from the first row, wherever the current one is, and stays put when none fits.
    // "A;B" needs a list of two values, a single key takes the value itself. Reading through
    // valueAt() allows calculated fields as keys, at the price of running their handler for the
    // rows tried.
    checkBrowseMode();
    std::vector<Field *> keys;
    for (const QString &name : fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        keys.push_back(fieldByName(name.trimmed()));
    QVariantList wanted;
    if (keys.size() > 1)
        wanted = values.toList();
    else
        wanted << values;
    if (wanted.size() != qsizetype(keys.size()))
        throw usageError(name_, QStringLiteral("Locate needs one value per field"));
    const Qt::CaseSensitivity cs
        = options & CaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    auto matches = [&](int row) {
        for (size_t k = 0; k < keys.size(); ++k) {
            const Field *key = keys[k];
            const QVariant have = valueAt(row, key);
            const QVariant &want = wanted[qsizetype(k)];
            const bool wantNull = want.isNull()
                || (want.typeId() == QMetaType::QString && want.toString().isEmpty());
            if (have.isNull() || wantNull) {
                if (have.isNull() != wantNull)
                    return false;
                continue;
            }
            switch (key->type_) {
            case DataType::Float:
            case DataType::Integer:
                // Both sides go through the same conversion, so the wanted value need not have the
                // field's type.
                if (convert::toFloat(have) != convert::toFloat(want))
                    return false;
                break;
            case DataType::DateTime:
                if (convert::toDateTime(have) != convert::toDateTime(want))
                    return false;
                break;
            default: {
                const QString a = convert::toString(have);
                const QString b = convert::toString(want);
                // PartialKey matters to text keys alone: a wanted "12" then also finds "123".
                if (options & PartialKey ? !a.startsWith(b, cs) : a.compare(b, cs) != 0)
                    return false;
            }
            }
        }
        return true;
    };
    fire(beforeScroll);
    for (int row = 0; row < int(rows_.size()); ++row) {
        if (matches(row)) {
            scrollTo(row, false, false);
            fire(afterScroll);
            return true;
        }
    }
    return false;
}

// ---- editing -------------------------------------------------------------------------------

void DataSet::checkCanModify() const
{
    if (!canModify())
        throw usageError(name_, QStringLiteral("Cannot modify a read-only dataset"));
}

void DataSet::insert()
{
    insertRecord(false);
}

void DataSet::append()
{
    insertRecord(true);
}

void DataSet::insertRecord(bool append)
{
    // A new row takes its place in rows_ at once but without values: until post() gives it a copy,
    // its fields live in editBuffer_.
    checkBrowseMode();
    checkCanModify();
    fire(beforeInsert);
    fire(beforeScroll);
    const int previous = cur_;
    // insert() pushes the current row down: on index 2 the new row gets 2 and the old one 3.
    // append(), and either call on an empty data set, uses the end.
    const int at = append || cur_ < 0 ? int(rows_.size()) : cur_;
    Row row;
    row.id = nextId_++;
    rows_.insert(rows_.begin() + at, std::move(row));
    cur_ = at;
    insertedAt_ = at;
    editBuffer_.assign(dataFields_.size(), QVariant());
    editModified_.assign(dataFields_.size(), false);
    state_ = DataSetState::Insert;
    bof_ = eof_ = false;
    modified_ = false;
    // A handler that throws here must leave no half-made row behind: the row goes out again and
    // the earlier one becomes current.
    try {
        calculate();
        fire(onNewRecord);
    } catch (...) {
        rows_.erase(rows_.begin() + at);
        cur_ = previous;
        state_ = DataSetState::Browse;
        eof_ = rows_.empty();
        bof_ = rows_.empty();
        modified_ = false;
        calculate();
        dataEvent(DataEvent::DataSetChanged);
        throw;
    }
    // Defaults written by onNewRecord do not count as a change, so leaving the row untouched
    // cancels it. What afterInsert writes does count.
    modified_ = false;
    dataEvent(DataEvent::StateChanged);
    dataEvent(DataEvent::DataSetChanged);
    proposal_.clear();
    fire(afterInsert);
    fire(afterScroll);
    // The handlers may have posted or cancelled the row already. If not, the snapshot holds the
    // defaults of both onNewRecord and afterInsert.
    if (state_ == DataSetState::Insert)
        proposal_ = editBuffer_;
}

QVariant DataSet::proposedValue(const Field *field) const
{
    // proposal_ stays empty until insertRecord() ends, so a handler that asks during the insertion
    // gets null.
    if (state_ != DataSetState::Insert || !field || field->dataSet_ != this
        || field->kind_ != FieldKind::Data || size_t(field->slot_) >= proposal_.size())
        return {};
    return proposal_[size_t(field->slot_)];
}

void DataSet::edit()
{
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return;
    checkActive();
    // With no row to change, editing an empty data set starts a new row.
    if (rows_.empty())
        return insert();
    checkBrowseMode();
    checkCanModify();
    fire(beforeEdit);
    const Row &row = rows_[size_t(cur_)];
    // The buffer takes a copy of all data columns, so cancel() has nothing to undo in the row
    // itself.
    editBuffer_.resize(dataFields_.size());
    for (size_t i = 0; i < dataFields_.size(); ++i)
        editBuffer_[i] = rowValue(row, int(i));
    editModified_.assign(dataFields_.size(), false);
    state_ = DataSetState::Edit;
    modified_ = false;
    dataEvent(DataEvent::StateChanged);
    dataEvent(DataEvent::RecordChanged);
    fire(afterEdit);
}

void DataSet::post()
{
    checkActive();
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    // Controls hand over their typing before beforePost runs, so the handler's checks see the
    // final values. If it throws, the row is still in edit or insert state and the edit can go on.
    dataEvent(DataEvent::UpdateRecord);
    fire(beforePost);
    // Taken only after the handler: one that changed the list of rows would leave an earlier
    // reference dangling.
    Row &row = rows_[size_t(cur_)];
    if (state_ == DataSetState::Insert) {
        RowChange &c = row.w();
        c.values = std::make_unique<std::vector<QVariant>>(editBuffer_);
        c.status = UpdateStatus::Inserted;
        c.applied = false;
        c.seq = ++nextSeq_;
        // Entered at the post and not at the insertion, so a cancelled new row leaves nothing for
        // cancelUpdates() to undo.
        journal_.push_back({true, row.id});
    } else if (modified_) {
        RowChange &c = row.w();
        if (c.applied) {
            // Written already in this transaction: what is in the database is the new base.
            if (c.values)
                c.base = std::move(c.values);
            c.status = UpdateStatus::Modified;
            c.applied = false;
            // The new number places this second write after the changes posted before it.
            c.seq = ++nextSeq_;
        } else if (c.status == UpdateStatus::Unmodified) {
            // Only the first post of a waiting change numbers it. A later one just replaces the
            // values, and an inserted row stays Inserted, so a single insert carries the last
            // values.
            c.status = UpdateStatus::Modified;
            c.seq = ++nextSeq_;
        }
        c.values = std::make_unique<std::vector<QVariant>>(editBuffer_);
    }
    backToBrowse();
    fire(afterPost);
}

// The end of a post or a cancel: browsing again, and every listener told.
void DataSet::backToBrowse()
{
    // The state changes first, so that calculate() and the listeners read the row and no longer
    // the edit buffer.
    state_ = DataSetState::Browse;
    modified_ = false;
    insertedAt_ = -1;
    calculate();
    dataEvent(DataEvent::StateChanged);
    dataEvent(DataEvent::DataSetChanged);
}

void DataSet::cancel()
{
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    fire(beforeCancel);
    if (state_ == DataSetState::Insert) {
        // The row that insert() had pushed down slides back to this index and is current again.
        // After an append() it is the last row, or -1 when none is left.
        rows_.erase(rows_.begin() + cur_);
        if (cur_ >= int(rows_.size()))
            cur_ = int(rows_.size()) - 1;
        bof_ = eof_ = rows_.empty();
    }
    backToBrowse();
    fire(afterCancel);
}

void DataSet::deleteRecord()
{
    checkActive();
    // A row still being inserted was never posted, so there is nothing to record as deleted.
    if (state_ == DataSetState::Insert)
        return cancel();
    if (rows_.empty())
        throw usageError(name_,
                         QStringLiteral("Cannot perform this operation on an empty dataset"));
    checkCanModify();
    fire(beforeDelete);
    fire(beforeScroll);
    DeletedRow gone;
    gone.index = cur_;
    // The row moves over whole: its change record and result row still supply the old values for
    // the delete statement, and cancelUpdates() may put it back.
    gone.row = std::move(rows_[size_t(cur_)]);
    gone.seq = ++nextSeq_;
    journal_.push_back({false, gone.row.id});
    rows_.erase(rows_.begin() + cur_);
    deleted_.push_back(std::move(gone));
    if (cur_ >= int(rows_.size()))
        cur_ = int(rows_.size()) - 1;
    bof_ = eof_ = rows_.empty();
    state_ = DataSetState::Browse;
    modified_ = false;
    calculate();
    dataEvent(DataEvent::StateChanged);
    dataEvent(DataEvent::DataSetChanged);
    fire(afterDelete);
    fire(afterScroll);
}

void DataSet::setStoredValue(const QString &fieldName, const QVariant &value)
{
    // For a value that changed in the database by another way than this data set's own writes. The
    // base takes it and the row keeps its current value, so the next write is given the right old
    // value.
    checkActive();
    Field *field = fieldByName(fieldName);
    if (field->kind_ == FieldKind::Calculated || cur_ < 0)
        return;
    if (state_ == DataSetState::Insert)
        return; // nothing was read for a row being inserted
    Row &row = rows_[size_t(cur_)];
    RowChange &c = row.w();
    const size_t n = dataFields_.size();
    if (!c.values) {
        // The current values stay what they were, whatever the new base says.
        c.values = std::make_unique<std::vector<QVariant>>(n);
        for (size_t i = 0; i < n; ++i)
            (*c.values)[i] = baseValue(row, int(i));
    }
    // Once base exists baseValue() reads all columns from it, so it is filled completely before
    // one slot is replaced.
    if (!c.base) {
        auto base = std::make_unique<std::vector<QVariant>>(n);
        for (size_t i = 0; i < n; ++i)
            (*base)[i] = baseValue(row, int(i));
        c.base = std::move(base);
    }
    const QVariant lido = convert::toType(value, field->type_);
    (*c.base)[size_t(field->slot_)] = lido;
    // A change written already in this transaction becomes the base at its next post: that
    // write is now what the routine overwrote.
    if (c.applied)
        (*c.values)[size_t(field->slot_)] = lido;
}

void DataSet::setStoredRow(const std::vector<std::pair<QString, QVariant>> &values)
{
    // Takes values as freshly read: base, current values and, during an edit, the buffer receive
    // them, so these fields no longer count as edited. Unknown and calculated names are skipped,
    // and a row inserted here is left alone.
    checkActive();
    if (cur_ < 0 || state_ == DataSetState::Insert)
        return;
    Row &row = rows_[size_t(cur_)];
    RowChange &c = row.w();
    if (c.status == UpdateStatus::Inserted)
        return;
    const size_t n = dataFields_.size();
    if (!c.values) {
        c.values = std::make_unique<std::vector<QVariant>>(n);
        for (size_t i = 0; i < n; ++i)
            (*c.values)[i] = rowValue(row, int(i));
    }
    if (!c.base) {
        auto base = std::make_unique<std::vector<QVariant>>(n);
        for (size_t i = 0; i < n; ++i)
            (*base)[i] = baseValue(row, int(i));
        c.base = std::move(base);
    }
    const bool editing = state_ == DataSetState::Edit;
    for (const auto &[name, value] : values) {
        Field *field = findField(name);
        if (!field || field->kind_ != FieldKind::Data)
            continue;
        const size_t slot = size_t(field->slot_);
        const QVariant lido = convert::toType(value, field->type_);
        (*c.base)[slot] = lido;
        (*c.values)[slot] = lido;
        if (editing) {
            editBuffer_[slot] = lido;
            editModified_[slot] = false;
        }
    }
    if (c.status == UpdateStatus::Modified && !c.applied)
        c.status = UpdateStatus::Unmodified;
    if (editing) {
        // Fields typed in but not in the list keep their marks, and one of them is enough for the
        // edit to remain a modified one.
        modified_ = false;
        for (bool m : editModified_)
            modified_ = modified_ || m;
    }
    dataEvent(DataEvent::RecordChanged);
}

QVariant DataSet::storedValue(const QString &fieldName) const
{
    checkActive();
    const Field *field = fieldByName(fieldName);
    if (field->kind_ == FieldKind::Calculated || cur_ < 0 || state_ == DataSetState::Insert)
        return {};
    const Row &row = rows_[size_t(cur_)];
    // A change already written is what the database holds, so the row's values answer; one still
    // waiting has not reached it, so the base does.
    return row.r().applied ? rowValue(row, field->slot_) : baseValue(row, field->slot_);
}

// ---- cached updates ------------------------------------------------------------------------

void DataSet::setCachedUpdates(bool on)
{
    if (on == cachedUpdates_)
        return;
    if (isActive())
        throw DatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"));
    cachedUpdates_ = on;
}

UpdateStatus DataSet::updateStatus() const
{
    if (cur_ < 0)
        return UpdateStatus::Unmodified;
    return rows_[size_t(cur_)].r().status;
}

bool DataSet::updatesPending() const
{
    // Changes already written by applyUpdates() count too: they remain until commitUpdates()
    // accepts them, cancelUpdates() drops them or the data set closes.
    if (!deleted_.empty())
        return true;
    for (const Row &row : rows_) {
        if (row.r().status != UpdateStatus::Unmodified)
            return true;
    }
    return false;
}

std::vector<DataSet::PendingChange> DataSet::pendingChanges()
{
    // The entries point into rows_ and deleted_, so they are good only while neither list changes.
    std::vector<PendingChange> changes;
    for (Row &row : rows_) {
        const RowChange &c = row.r();
        if (c.status == UpdateStatus::Unmodified || c.applied)
            continue;
        changes.push_back(
            {c.seq, c.status == UpdateStatus::Inserted ? UpdateKind::Insert : UpdateKind::Modify,
             &row, nullptr});
    }
    // For a row inserted, written and then deleted, the deletion is listed. If the insert's
    // transaction is rolled back, settle() clears its mark and the deletion drops out as well.
    for (DeletedRow &gone : deleted_) {
        // A row inserted and deleted before it reached the database leaves nothing to write.
        if (gone.applied
            || (gone.row.r().status == UpdateStatus::Inserted && !gone.row.r().applied))
            continue;
        changes.push_back({gone.seq, UpdateKind::Delete, nullptr, &gone});
    }
    // Back to the order in which things were done, as rows_ is in display order: a row deleted to
    // make way for a new one with the same key has to go first.
    std::sort(changes.begin(), changes.end(),
              [](const PendingChange &a, const PendingChange &b) { return a.seq < b.seq; });
    return changes;
}

DataSet::ValueLookup DataSet::lookupFor(const PendingChange &change) const
{
    // Gives the function that supplies a statement's values by field name, current or old, with
    // the field's type. It holds a reference to the row and must not outlive it. An unknown name
    // gives null and type Unknown.
    const Row &row = change.row ? *change.row : change.deleted->row;
    // A deleted row that was inserted here was never read, so its posted values serve as the old
    // ones.
    const bool deletingInsert = change.deleted && row.r().status == UpdateStatus::Inserted;
    return [this, &row, deletingInsert](const QString &name, bool old,
                                        DataType *type) -> QVariant {
        for (Field *field : dataFields_) {
            if (field->name_.compare(name, Qt::CaseInsensitive) == 0) {
                *type = field->type_;
                if (old && !deletingInsert)
                    return row.r().status == UpdateStatus::Inserted && !row.r().base
                        ? QVariant()
                        : baseValue(row, field->slot_);
                return rowValue(row, field->slot_);
            }
        }
        *type = DataType::Unknown;
        return {};
    };
}

DataSet::ValueStore DataSet::storeFor(const PendingChange &change)
{
    // Takes values that a write returned into the row's current values. The base is left alone,
    // since a rollback can still undo the write.
    Row *target = change.row;
    return [this, target](const QString &name, const QVariant &value) {
        if (!target)
            return; // a deleted row keeps nothing
        for (Field *field : dataFields_) {
            if (field->name_.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            RowChange &c = target->w();
            if (!c.values) {
                const size_t n = dataFields_.size();
                c.values = std::make_unique<std::vector<QVariant>>(n);
                for (size_t i = 0; i < n; ++i)
                    (*c.values)[i] = baseValue(*target, int(i));
            }
            (*c.values)[size_t(field->slot_)] = convert::toType(value, field->type_);
            return;
        }
    };
}

int DataSet::rowNumber(const PendingChange &change) const
{
    // Counted from 1, to name the row in an error. A deleted row reports the place it had when it
    // was deleted.
    if (change.deleted)
        return change.deleted->index + 1;
    return int(change.row - rows_.data()) + 1;
}

void DataSet::writePending(const std::vector<PendingChange> &changes)
{
    // Inside a transaction the changes go together and are marked with its id. Outside one they go
    // singly, and a failure marks just those before it: if the third of three fails, two are
    // marked and the third keeps waiting.
    Database *db = connection();
    const bool inTransaction = db && db->inTransaction();
    size_t written = 0;
    // Inside a transaction a change is applied for good only when its transaction commits: it
    // keeps the transaction's id and settles when that ends.
    auto markWritten = [&](size_t count, quint64 xid) {
        const quint64 epoch = db ? db->savepointEpoch() : 0;
        for (size_t i = 0; i < count; ++i) {
            // Row changes and deletions share the same Applied marks, so both are settled alike
            // later on.
            Applied &mark = changes[i].row ? static_cast<Applied &>(changes[i].row->w())
                                           : static_cast<Applied &>(*changes[i].deleted);
            mark.applied = true;
            // Without an id the transaction has written nothing: nothing to undo or redo.
            mark.appliedInTransaction = xid != 0;
            mark.xid = xid;
            mark.epoch = epoch;
        }
    };
    if (inTransaction) {
        markWritten(changes.size(), writeInOnePipeline(*db, changes));
        return;
    }
    // Outside a transaction each statement commits at once, one after the other.
    try {
        for (const PendingChange &change : changes) {
            writeChange(change.kind, lookupFor(change), storeFor(change));
            ++written;
        }
    } catch (...) {
        // What was written before the failure is committed: marked, it is not written twice.
        try {
            // An error while marking is swallowed: the caller has to get the error of the write
            // itself.
            markWritten(written, 0);
        } catch (...) {
        }
        throw;
    }
    markWritten(changes.size(), 0);
}

quint64 DataSet::writeInOnePipeline(Database &db, const std::vector<PendingChange> &changes)
{
    // Prepares the statements before handing any to runApply(), so one that cannot be prepared
    // stops the whole batch. Returns the transaction's id, or 0 when nothing was sent.
    std::vector<ValueLookup> lookups;
    // Given its full size at once, because toSend keeps pointers into it.
    std::vector<PreparedCall> calls(changes.size());
    std::vector<size_t> sent; // the changes whose statement goes to the server
    lookups.reserve(changes.size());
    for (size_t i = 0; i < changes.size(); ++i) {
        lookups.push_back(lookupFor(changes[i]));
        try {
            if (prepareChange(changes[i].kind, lookups[i], calls[i]))
                sent.push_back(i);
        } catch (DatabaseError &error) {
            error.setRow(rowNumber(changes[i]));
            throw;
        }
    }
    if (sent.empty())
        return 0; // statements that run as nothing: nothing reached the server
    std::vector<const PreparedCall *> toSend;
    toSend.reserve(sent.size());
    for (size_t i : sent)
        toSend.push_back(&calls[i]);
    Database::ApplyResult applied;
    try {
        // The callback counts statements sent, not changes: when change 0 has no statement, call 0
        // belongs to change 1, and sent translates between them.
        applied = db.runApply(toSend, [&](size_t call, ResultHandle &result) {
            checkWritten(changes[sent[call]].kind, result);
        });
    } catch (const Database::ApplyFailure &failure) {
        DatabaseError error = failure.error;
        error.setRow(rowNumber(changes[sent[failure.call]]));
        throw error;
    }
    // Returned values reach the rows only after the whole batch went through, so a failed batch
    // leaves none of them behind.
    for (size_t call = 0; call < sent.size(); ++call) {
        const PendingChange &change = changes[sent[call]];
        takeReturned(change.kind, *applied.results[call], lookups[sent[call]], storeFor(change));
    }
    return applied.transactionId;
}

void DataSet::writeChange(UpdateKind, const ValueLookup &, const ValueStore &)
{
    // This class has no statements of its own, so writing a change needs an override here and, for
    // applying inside a transaction, in prepareChange().
    throw usageError(name_, QStringLiteral("No update object"));
}

bool DataSet::prepareChange(UpdateKind, const ValueLookup &, PreparedCall &)
{
    throw usageError(name_, QStringLiteral("No update object"));
}

// By default no result is refused, and takeReturned() below takes nothing over.
void DataSet::checkWritten(UpdateKind, const ResultHandle &) { }

void DataSet::takeReturned(UpdateKind, const ResultHandle &, const ValueLookup &,
                           const ValueStore &)
{ }

void DataSet::applyUpdates()
{
    // Settling comes before collecting, because it can turn changes of a rolled-back transaction
    // into waiting ones that pendingChanges() must then list. Status and base stay as they are, so
    // a later rollback can still be followed by another apply.
    checkBrowseMode();
    settleBeforeApply();
    writePending(pendingChanges());
}

void DataSet::commitUpdates()
{
    checkBrowseMode();
    settleBeforeApply();
    writePending(pendingChanges());
    // Accepts the changes: values become the base, so the rows count as unmodified and
    // cancelUpdates() can no longer take the changes back.
    for (Row &row : rows_) {
        if (row.r().status == UpdateStatus::Unmodified)
            continue;
        RowChange &c = row.w();
        if (c.values)
            c.base = std::move(c.values);
        c.status = UpdateStatus::Unmodified;
        c.applied = false;
        c.appliedInTransaction = false;
    }
    deleted_.clear();
    journal_.clear();
}

void DataSet::cancelUpdates()
{
    if (!isActive())
        return;
    cancel();
    // Undone newest first, since a stored index fits only the list as it was at that deletion.
    // From A B C D, deleting C and then D stores index 2 twice; backwards, D returns at 2 and then
    // C at 2, which gives A B C D again.
    for (auto entry = journal_.rbegin(); entry != journal_.rend(); ++entry) {
        if (entry->inserted) {
            const int at = findRow(entry->id);
            if (at >= 0)
                rows_.erase(rows_.begin() + at);
        } else {
            for (auto gone = deleted_.begin(); gone != deleted_.end(); ++gone) {
                if (gone->row.id == entry->id) {
                    const int at = qBound(0, gone->index, int(rows_.size()));
                    rows_.insert(rows_.begin() + at, std::move(gone->row));
                    deleted_.erase(gone);
                    break;
                }
            }
        }
    }
    for (Row &row : rows_) {
        if (!row.change)
            continue; // untouched
        RowChange &c = *row.change;
        // Without values the row reads its base again. The base stays, as it may hold what
        // setStoredValue() or an earlier write put there.
        if (c.status == UpdateStatus::Modified || c.status == UpdateStatus::Inserted)
            c.values.reset();
        c.status = UpdateStatus::Unmodified;
        c.applied = false;
        c.appliedInTransaction = false;
    }
    deleted_.clear();
    journal_.clear();
    // cur_ keeps its index, not its row, and is only pulled back into range.
    if (cur_ >= int(rows_.size()))
        cur_ = int(rows_.size()) - 1;
    if (cur_ < 0 && !rows_.empty())
        cur_ = 0;
    bof_ = eof_ = rows_.empty();
    calculate();
    dataEvent(DataEvent::DataSetChanged);
}

template <typename F>
void DataSet::forEachMark(F f)
{
    // A row without a change record was never written: nothing of it to settle.
    for (Row &row : rows_) {
        if (row.change)
            f(static_cast<Applied &>(*row.change));
    }
    // A deleted row can carry two marks, one for the deletion and one for the change before it,
    // and they may belong to different transactions or savepoints.
    for (DeletedRow &gone : deleted_) {
        f(static_cast<Applied &>(gone));
        if (gone.row.change)
            f(static_cast<Applied &>(*gone.row.change));
    }
}

bool DataSet::hasUnsettled() const
{
    bool found = false;
    // The const_cast only lets the const method share forEachMark(); the function passed in
    // changes no mark.
    const_cast<DataSet *>(this)->forEachMark(
        [&found](Applied &mark) { found = found || mark.appliedInTransaction; });
    return found;
}

void DataSet::unsettledTransactions(std::vector<quint64> &xids) const
{
    // An id is added once for each mark, so the same transaction can appear many times.
    const_cast<DataSet *>(this)->forEachMark([&xids](Applied &mark) {
        if (mark.appliedInTransaction)
            xids.push_back(mark.xid);
    });
}

void DataSet::settle(const std::map<quint64, TransactionOutcome> &outcome)
{
    forEachMark([&outcome](Applied &mark) {
        if (!mark.appliedInTransaction)
            return;
        // No answer, or a transaction still running, leaves the mark open for the next question.
        const auto found = outcome.find(mark.xid);
        if (found == outcome.end() || found->second == TransactionOutcome::InProgress)
            return;
        // The mark no longer depends on a transaction. After a commit applied stays true, so the
        // change is not written a second time.
        mark.appliedInTransaction = false;
        if (found->second == TransactionOutcome::Aborted)
            mark.applied = false; // rolled back: it has to be written again
    });
}

void DataSet::savepointRolledBack(quint64 epoch)
{
    // Marks with an epoch at or above the given one fall with the savepoint: of marks 1 and 3, a
    // rollback at epoch 2 frees only 3 to be written again.
    forEachMark([epoch](Applied &mark) {
        if (mark.appliedInTransaction && mark.epoch >= epoch) {
            mark.applied = false;
            mark.appliedInTransaction = false;
        }
    });
}

void DataSet::settleBeforeApply()
{
    // The transaction of an earlier apply may have ended behind the layer's back (a routine or
    // the host committed or rolled back): one question to the server settles it first.
    Database *db = connection();
    if (db && db->isConnected() && hasUnsettled())
        db->settleTransactions();
}

// ---- data sources --------------------------------------------------------------------------

void DataSet::addSource(DataSource *source)
{
    // A source entered twice would be told of an event twice.
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
}

void DataSet::removeSource(DataSource *source)
{
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void DataSet::disableControls()
{
    // Calls nest: after two of them, events flow again only at the second enableControls().
    ++disableCount_;
}

void DataSet::enableControls()
{
    if (disableCount_ == 0)
        return;
    if (--disableCount_ > 0)
        return;
    // Events held back come out as a single one: ActiveChanged if the data set opened or closed
    // meanwhile, else DataSetChanged. The flags are cleared before it is sent, so a listener that
    // disables again starts afresh.
    const bool active = pendingActiveChange_;
    const bool changed = pendingChange_;
    pendingActiveChange_ = pendingChange_ = false;
    if (active)
        dataEvent(DataEvent::ActiveChanged);
    else if (changed)
        dataEvent(DataEvent::DataSetChanged);
}

void DataSet::dataEvent(DataEvent event, Field *field)
{
    if (disableCount_ > 0) {
        // UpdateRecord is not kept for later, because it asks for typed values at the moment of a
        // post.
        if (event == DataEvent::ActiveChanged)
            pendingActiveChange_ = true;
        else if (event != DataEvent::UpdateRecord)
            pendingChange_ = true;
        return;
    }
    // A listener may add or remove sources while it is being told. The copy keeps the loop sound,
    // and the second look skips a source removed, perhaps destroyed, in the meantime.
    for (DataSource *source : std::vector<DataSource *>(sources_)) {
        if (std::find(sources_.begin(), sources_.end(), source) != sources_.end())
            source->notify(event, field);
    }
}

void DataSet::linkDatabase(Database *database)
{
    if (linkedDatabase_ == database)
        return;
    // The old database is left before the new one is joined, so the data set is registered with at
    // most one.
    if (linkedDatabase_)
        linkedDatabase_->unregisterDataSet(this);
    linkedDatabase_ = database;
    if (database)
        database->registerDataSet(this);
}

void DataSet::databaseDestroyed(Database *database)
{
    // Forgotten here, so that the destructor does not unregister from a database that is gone.
    if (linkedDatabase_ == database)
        linkedDatabase_ = nullptr;
}

} // namespace korva
