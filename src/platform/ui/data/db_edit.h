#pragma once

#include "data_source_component.h"
#include "edit_mask.h"
#include "field_data_link.h"

#include "platform/ui/commits_on_exit.h"

#include <QLineEdit>

namespace korva {

class DataSource;

// Single-line edit of one field. Typing puts the data set into edit; the text goes into the
// field when the control is left, when the window clears its active control, or when the data
// set posts. Unfocused it shows the field's display text, focused its edit text. An edit mask
// (the control's or else the field's) shapes what may be typed.
class DBEdit : public QLineEdit, public CommitsOnExit, public BindsDataSource<DBEdit>
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TDBEdit")
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
    Q_PROPERTY(QString editMask READ editMask WRITE setEditMask)

public:
    explicit DBEdit(QWidget *parent = nullptr);

    DataSource *dataSource() const { return link_.dataSource(); }
    void setDataSource(DataSource *source);
    QString dataField() const { return link_.fieldName(); }
    void setDataField(const QString &name);
    Field *field() const { return link_.field(); }

    QString editMask() const { return mask_.text(); }
    void setEditMask(const QString &mask);

    // Writes a pending change into the field now (what leaving the control does).
    void commitOnExit() override;
    bool isModified() const { return link_.isModified(); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showField();
    void userEdited();
    void applyMask();

    FieldDataLink link_;
    EditMask mask_;
    bool showing_ = false;
};

} // namespace korva
