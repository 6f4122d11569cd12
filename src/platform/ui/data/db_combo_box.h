#pragma once

#include "data_source_component.h"
#include "field_data_link.h"

#include "platform/ui/commits_on_exit.h"

#include <QComboBox>

namespace korva {

class DataSource;

// Combo box over one text field, with the items of its design. As a drop-down list the choice
// is written at once; when text may be typed, the text goes into the field when the control is
// left or the data set posts, as in DBEdit.
class DBComboBox : public QComboBox,
                   public CommitsOnExit,
                   public BindsDataSource<DBComboBox>
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TDBComboBox")
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)

public:
    explicit DBComboBox(QWidget *parent = nullptr);

    DataSource *dataSource() const { return link_.dataSource(); }
    void setDataSource(DataSource *source);
    QString dataField() const { return link_.fieldName(); }
    void setDataField(const QString &name);
    bool isReadOnly() const { return link_.controlReadOnly; }
    void setReadOnly(bool readOnly) { link_.controlReadOnly = readOnly; }

    // What the user does when choosing an entry of the list (-1: none).
    void choose(int index);
    void commitOnExit() override;

private:
    void showField();
    void typed();

    FieldDataLink link_;
    bool showing_ = false;
};

} // namespace korva
