#pragma once

#include "data_source_component.h"
#include "field_data_link.h"

#include "platform/ui/commits_on_exit.h"

#include <QPlainTextEdit>

namespace korva {

class DataSource;

// Multi-line edit of one text field; like DBEdit, the text goes into the field when the control
// is left or the data set posts. Enter makes a new line.
class DBMemo : public QPlainTextEdit, public CommitsOnExit, public BindsDataSource<DBMemo>
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TDBMemo")
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)

public:
    explicit DBMemo(QWidget *parent = nullptr);

    DataSource *dataSource() const { return link_.dataSource(); }
    void setDataSource(DataSource *source);
    QString dataField() const { return link_.fieldName(); }
    void setDataField(const QString &name);
    // 0: no limit. Typing past it is refused; a longer text read from the field stays whole.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }

    QString text() const { return toPlainText(); }
    void commitOnExit() override;
    bool isModified() const { return link_.isModified(); }

private:
    void showField();
    void userEdited();

    FieldDataLink link_;
    int maxLength_ = 0;
    bool showing_ = false;
    QString shown_; // the text as last shown or accepted
};

} // namespace korva
