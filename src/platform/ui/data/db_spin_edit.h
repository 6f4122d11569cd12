#pragma once

#include "data_source_component.h"
#include "field_data_link.h"

#include "platform/ui/commits_on_exit.h"

#include <QSpinBox>

namespace korva {

class DataSource;

// Spin edit of one whole-number field. Typing or stepping puts the data set into edit and writes
// the number into the field at once (an empty text writes Null), so a value typed reaches the
// record even when its dialog is closed by a button that takes no focus. No range is imposed
// beyond what a whole number holds.
class DBSpinEdit : public QSpinBox, public CommitsOnExit, public BindsDataSource<DBSpinEdit>
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TDBSpinEdit")
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)

public:
    explicit DBSpinEdit(QWidget *parent = nullptr);

    DataSource *dataSource() const { return link_.dataSource(); }
    void setDataSource(DataSource *source);
    QString dataField() const { return link_.fieldName(); }
    void setDataField(const QString &name);
    Field *field() const { return link_.field(); }

    // Writes a pending change into the field now (what leaving the control does).
    void commitOnExit() override;
    bool isModified() const { return link_.isModified(); }

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showField();
    void userChanged();

    FieldDataLink link_;
    bool showing_ = false;
};

} // namespace korva
