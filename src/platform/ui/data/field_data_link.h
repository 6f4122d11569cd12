#pragma once

#include "platform/db/data_source_listener.h"

#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace korva {

class DataSet;
class DataSource;
class Field;

// What a data-aware control keeps to follow one field of a data source: it hears every change of
// the data set, tells the control when to show the field again, and when to write what the user
// typed (the control leaves, or the data set posts). The control says whether it is read-only.
class FieldDataLink : public DataSourceListener
{
public:
    FieldDataLink() = default;
    ~FieldDataLink() override;
    FieldDataLink(const FieldDataLink &) = delete;
    FieldDataLink &operator=(const FieldDataLink &) = delete;

    DataSource *dataSource() const { return source_; }
    void setDataSource(DataSource *source);
    const QString &fieldName() const { return fieldName_; }
    void setFieldName(const QString &name);

    DataSet *dataSet() const;
    // The field of that name in the open data set; nullptr while inactive or when there is none.
    Field *field() const;
    bool active() const;
    // In edit or insert.
    bool editing() const;
    // The user could change the field now: the data set is open and accepts changes, the field is
    // not read-only and the control is not read-only.
    bool canModify() const;
    // What a control calls before it takes the user's change: puts the data set into edit (when
    // the source allows it). False when the change must be refused. Errors of the data set's
    // handlers propagate.
    bool edit();
    // What a control calls when the user changed its text. The first change puts the data set
    // into edit (an error goes to the exception handler); that shows the field's value again, so
    // restoreTyped puts the user's text back. The change is then pending. False when the data
    // set refused it: the control shows the field again.
    bool userTyped(QObject *control, const std::function<void()> &restoreTyped);

    // The control holds a change that is not in the field yet.
    bool isModified() const { return modified_; }
    void setModified() { modified_ = true; }
    void reset() { modified_ = false; }
    // Writes a pending change into the field (through onUpdateData).
    void updateRecord();
    // What a control's commitOnExit does: writes the pending change; when the field refuses it,
    // the control selects its text and takes the focus back (once the focus change under way
    // has ended), and the error propagates.
    void commitOnExit(QWidget *control);

    bool controlReadOnly = false;
    std::function<void()> onDataChange;  // show the field's value
    std::function<void()> onUpdateData;  // write the control's value into the field
    std::function<void()> onStateChange; // the data set opened, closed or changed state

    void dataEvent(DataSource &source, DataEvent event, Field *field) override;
    void dataSourceDestroyed(DataSource &source) override;

private:
    void showData();

    DataSource *source_ = nullptr;
    QString fieldName_;
    bool modified_ = false;
    bool updating_ = false;
};

} // namespace korva
