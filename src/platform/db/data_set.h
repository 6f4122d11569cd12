#pragma once

#include "bookmark.h"
#include "data_event.h"
#include "data_type.h"
#include "field.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace korva {

class Database;
class DataSource;
enum class TransactionOutcome;
class ResultHandle;
struct PreparedCall;
namespace convert {
struct ServerCell;
}

// Rows and fields of a result, with the classic states (inactive, browse, edit, insert),
// navigation, editing with before/after events in the classic order, and cached updates.
// A before-handler that throws (SilentAbort or any error) refuses the action and leaves the
// state as it was. Changes are only accepted with cached updates on; they stay in the cache
// until applyUpdates()/commitUpdates() write them through the update object.
class DataSet
{
public:
    using Handler = std::function<void(DataSet &)>;

    enum LocateOption {
        CaseInsensitive = 0x1,
        PartialKey = 0x2,
    };

    DataSet();
    virtual ~DataSet();
    DataSet(const DataSet &) = delete;
    DataSet &operator=(const DataSet &) = delete;

    const QString &name() const { return name_; }
    void setName(const QString &name) { name_ = name; }

    // ---- open and close
    void open();
    void close();
    bool isActive() const { return state_ != DataSetState::Inactive; }
    void setActive(bool active) { active ? open() : close(); }
    DataSetState state() const { return state_; }

    // ---- fields (found by name without regard to case)
    int fieldCount() const { return int(fields_.size()); }
    // Fields of the open result in column order, then the calculated ones.
    const std::vector<Field *> &fields() const { return fields_; }
    Field *field(int index) const;
    Field *findField(const QString &name) const;
    // Throws DatabaseError "Field 'x' not found".
    Field *fieldByName(const QString &name) const;
    QStringList fieldNames() const;
    // Declares a field before opening: a Data field keeps its display settings across opens and,
    // when `type` is given, its type (an Integer field over a numeric column, for instance);
    // a Calculated field is filled by onCalcFields.
    Field *addField(const QString &name, DataType type = DataType::Unknown,
                    FieldKind kind = FieldKind::Data);

    // ---- navigation
    void first();
    void last();
    void next();
    void prior();
    int moveBy(int distance);
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    int recordCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    // 1-based number of the current row; 0 when there is none.
    int recNo() const { return cur_ + 1; }
    void setRecNo(int recNo);
    Bookmark bookmark() const;
    bool bookmarkValid(const Bookmark &bookmark) const;
    // Throws DatabaseError "Record not found" for a bookmark that is no longer valid.
    void gotoBookmark(const Bookmark &bookmark);
    // Fields separated by ";"; several values as a QVariantList. Moves only when found.
    bool locate(const QString &fieldNames, const QVariant &values, int options = 0);

    // ---- editing
    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void deleteRecord();
    // The current edit or insert holds a change.
    bool isModified() const { return modified_; }
    // In insert, the value a data field had once the insert's own handlers (onNewRecord,
    // afterInsert, afterScroll) ran: what the program proposed for the new row, as against what
    // the user typed since. Null in any other state and for a calculated field.
    QVariant proposedValue(const Field *field) const;
    bool canModify() const { return isActive() && cachedUpdates_; }

    // ---- cached updates
    bool cachedUpdates() const { return cachedUpdates_; }
    void setCachedUpdates(bool on);
    // Writes every change not written yet, in the order made, in the current transaction.
    // On a failure the error propagates and the cache is as it was.
    void applyUpdates();
    // Writes what applyUpdates() has not written yet, then empties the cache: the rows keep
    // their values as the new originals.
    void commitUpdates();
    // Modified rows get their original values back, inserted rows go, deleted rows return.
    void cancelUpdates();
    // The current row takes `value` as what was read of the field from the database: a server
    // routine changed the stored row, and the lost-update check must not take that for another
    // user's change. The value shown (and any pending edit) stays as it is.
    void setStoredValue(const QString &fieldName, const QVariant &value);
    // The current row read again from the database: each named field that the data set has takes
    // the value both as read and as shown (in edit, the edit buffer too, unmodified), and a change
    // of the row not yet written is dropped, so nothing of the reload is saved back. Names the
    // data set does not have are ignored. A row being inserted is left alone.
    void setStoredRow(const std::vector<std::pair<QString, QVariant>> &values);
    // What the current row's next save compares the field with: the value it was read with, or
    // what a write of the row already applied stored (a row version it returned).
    QVariant storedValue(const QString &fieldName) const;
    bool updatesPending() const;
    UpdateStatus updateStatus() const;

    // ---- data sources and controls
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return disableCount_ > 0; }

    // ---- rows other than the current one (grids, listings)
    int currentRow() const { return cur_; }
    QVariant valueAt(int row, const Field *field) const;
    QString displayTextAt(int row, const Field *field) const;

    // ---- events
    Handler beforeOpen, afterOpen, beforeClose, afterClose;
    Handler beforeInsert, afterInsert, beforeEdit, afterEdit;
    Handler beforePost, afterPost, beforeCancel, afterCancel;
    Handler beforeDelete, afterDelete, beforeScroll, afterScroll;
    Handler onNewRecord, onCalcFields;

    // The database it writes to (none for a data set without one).
    virtual Database *connection() const { return nullptr; }

protected:
    // Runs the statement and returns its result (the data set is still inactive).
    virtual std::shared_ptr<ResultHandle> openCursor() = 0;
    // Writes one cached change. `valueOf(name, old, &type)` gives the current or the original
    // value of the field of that name and its type (Unknown when no field has that name).
    using ValueLookup = std::function<QVariant(const QString &name, bool old, DataType *type)>;
    // `store(name, value)` takes what the statement returned for a field (RETURNING) as the
    // row's current value, so a row version the server changed is the one the next save checks.
    using ValueStore = std::function<void(const QString &name, const QVariant &value)>;
    virtual void writeChange(UpdateKind kind, const ValueLookup &valueOf, const ValueStore &store);
    // The same in three steps, for an apply inside a transaction that sends every change in
    // one pipeline: the statement of a change (false when it has none to run), then, once the
    // server answered, the check of its result (a row another user changed raises) and what
    // it returned taken into the row.
    virtual bool prepareChange(UpdateKind kind, const ValueLookup &valueOf, PreparedCall &call);
    virtual void checkWritten(UpdateKind kind, const ResultHandle &result);
    virtual void takeReturned(UpdateKind kind, const ResultHandle &result,
                              const ValueLookup &valueOf, const ValueStore &store);

    void linkDatabase(Database *database);
    void dataEvent(DataEvent event, Field *field = nullptr);
    virtual void databaseDestroyed(Database *database);

private:
    friend class Database;
    friend class Field;
    friend class DataSource;

    // A change written inside a transaction stays unsettled until the server's outcome of that
    // transaction (xid) is known; `epoch` tells which scope savepoints it came after.
    struct Applied {
        bool applied = false;
        bool appliedInTransaction = false;
        quint64 xid = 0;
        quint64 epoch = 0;
    };
    // What an edited row keeps besides its place: how it stands against the database and its
    // values when they are no longer the result's.
    struct RowChange : Applied {
        UpdateStatus status = UpdateStatus::Unmodified;
        quint64 seq = 0;
        std::unique_ptr<std::vector<QVariant>> values; // current, when not the base
        std::unique_ptr<std::vector<QVariant>> base;   // original, when not the result row
    };
    // 16 bytes a row: a result of 100 000 rows is opened without filling 100 000 change
    // records; a row gets one when it is first edited.
    struct Row {
        int resultRow = -1;
        quint32 id = 0;
        std::unique_ptr<RowChange> change;
        // For writing: the change record, made when missing.
        RowChange &w()
        {
            if (!change)
                change = std::make_unique<RowChange>();
            return *change;
        }
        // For reading: the change record, or an untouched one.
        const RowChange &r() const
        {
            static const RowChange untouched;
            return change ? *change : untouched;
        }
    };
    struct DeletedRow : Applied {
        Row row;
        int index = 0;
        quint64 seq = 0;
    };
    struct JournalEntry {
        bool inserted; // else deleted
        quint32 id;
    };
    struct PendingChange {
        quint64 seq;
        UpdateKind kind;
        Row *row;
        DeletedRow *deleted;
    };

    // field access for Field
    QVariant fieldValue(const Field *field) const;
    // The cell of the result a field reads now, when that is what fieldValue would convert (an
    // unedited row, no edit buffer, a data field): typed reads parse it directly. False when
    // the value has to come through fieldValue.
    bool resultCell(const Field *field, convert::ServerCell &cell) const;
    QVariant fieldOldValue(const Field *field) const;
    void setFieldValue(Field *field, const QVariant &value);
    bool fieldModified(const Field *field) const;

    QVariant baseValue(const Row &row, int dataIndex) const;
    QVariant rowValue(const Row &row, int dataIndex) const;
    int dataFieldCount() const { return int(dataFields_.size()); }
    int findRow(quint32 id) const;

    void checkActive() const;
    void checkBrowseMode();
    void checkCanModify() const;
    void fire(const Handler &handler)
    {
        if (handler)
            handler(*this);
    }
    void scrollTo(int row, bool atBof, bool atEof);
    void calculate();
    void backToBrowse();
    void insertRecord(bool append);
    void bindFields();
    void resetRows();
    std::vector<PendingChange> pendingChanges();
    void writePending(const std::vector<PendingChange> &changes);
    // Inside a transaction: every change in one pipeline under one savepoint, all or nothing.
    // Returns the transaction's id the changes were written in.
    quint64 writeInOnePipeline(Database &db, const std::vector<PendingChange> &changes);
    ValueLookup lookupFor(const PendingChange &change) const;
    ValueStore storeFor(const PendingChange &change);
    int rowNumber(const PendingChange &change) const;
    // Settling applied changes (called by the Database).
    bool hasUnsettled() const;
    void unsettledTransactions(std::vector<quint64> &xids) const;
    void settle(const std::map<quint64, TransactionOutcome> &outcome);
    void savepointRolledBack(quint64 epoch);
    void settleBeforeApply();
    template <typename F>
    void forEachMark(F f);
    void addSource(DataSource *source);
    void removeSource(DataSource *source);

    QString name_;
    DataSetState state_ = DataSetState::Inactive;
    bool cachedUpdates_ = false;

    std::vector<std::unique_ptr<Field>> allFields_; // every field ever made; never shrinks
    std::vector<Field *> fields_;                   // fields of the open result, then calculated
    std::vector<Field *> dataFields_;               // by data index (result column)
    std::vector<Field *> calcFields_;
    std::vector<unsigned int> columnOids_;

    std::shared_ptr<ResultHandle> result_;
    std::vector<Row> rows_;
    std::vector<DeletedRow> deleted_;
    std::vector<JournalEntry> journal_;
    quint32 nextId_ = 0;
    quint64 nextSeq_ = 0;
    int cur_ = -1;
    bool bof_ = true;
    bool eof_ = true;

    std::vector<QVariant> editBuffer_;
    std::vector<bool> editModified_;
    std::vector<QVariant> proposal_; // the new row as its handlers left it (insert)
    bool modified_ = false;
    int insertedAt_ = -1;

    std::vector<QVariant> calcBuffer_;
    bool calculating_ = false;
    mutable int readRow_ = -1;

    std::vector<DataSource *> sources_;
    int disableCount_ = 0;
    bool pendingActiveChange_ = false;
    bool pendingChange_ = false;
    Database *linkedDatabase_ = nullptr;
};

} // namespace korva
