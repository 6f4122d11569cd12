#pragma once

#include "data_source_component.h"
#include "field_data_link.h"

#include "platform/ui/commits_on_exit.h"

#include <QLineEdit>

namespace korva {

class DataSource;

// Date edit over one date field, typed through the mask of the module's short date format
// ("  /  /    " when empty). The date goes into the field when the control is left or the data
// set posts; an empty text writes Null, a text that is no date is refused with the format's
// message and stays in the control.
class DBDateEdit : public QLineEdit,
                   public CommitsOnExit,
                   public BindsDataSource<DBDateEdit>
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TDBDateEdit")
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)

public:
    explicit DBDateEdit(QWidget *parent = nullptr);

    DataSource *dataSource() const { return link_.dataSource(); }
    void setDataSource(DataSource *source);
    QString dataField() const { return link_.fieldName(); }
    void setDataField(const QString &name);

    // The date shown (invalid when the edit is empty or holds no date).
    QDate date() const;
    void commitOnExit() override;
    bool isModified() const { return link_.isModified(); }

private:
    void showField();
    void userEdited();
    bool isBlank() const;

    FieldDataLink link_;
    bool showing_ = false;
};

} // namespace korva
