#pragma once

#include "data_source_component.h"
#include "field_data_link.h"

#include "platform/ui/commits_on_exit.h"

#include <QLineEdit>
#include <QTime>

namespace korva {

class DataSource;

// Time edit over the time of day of one date-time field, typed as "hh:mm" ("  :  " when
// empty). The time goes into the field when the control is left or the data set posts, on the
// field's own date (on the base date 30/12/1899 when the field is empty); an empty text writes
// Null, a text that is no time is refused and stays in the control.
class DBTimeEdit : public QLineEdit,
                   public CommitsOnExit,
                   public BindsDataSource<DBTimeEdit>
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TDBDateTimeEdit")
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)

public:
    explicit DBTimeEdit(QWidget *parent = nullptr);

    DataSource *dataSource() const { return link_.dataSource(); }
    void setDataSource(DataSource *source);
    QString dataField() const { return link_.fieldName(); }
    void setDataField(const QString &name);

    // The time shown (invalid when the edit is empty or holds no time).
    QTime time() const;
    void commitOnExit() override;

private:
    void showField();
    void userEdited();
    bool isBlank() const;

    FieldDataLink link_;
    bool showing_ = false;
};

} // namespace korva
