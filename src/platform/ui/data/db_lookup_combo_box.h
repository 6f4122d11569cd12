#pragma once

#include "data_source_component.h"
#include "field_data_link.h"

#include <QComboBox>
#include <QVariantList>

#include <memory>

namespace korva {

class DataSource;

// Drop-down list over a key field: the entries are the rows of a list data set, shown by their
// list (display) field; choosing one puts the data set into edit and writes the row's key field
// into the bound field at once. A bound value no row has shows no entry.
class DBLookupComboBox : public QComboBox, public BindsDataSource<DBLookupComboBox>
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TDBLookupComboBox")
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
    Q_PROPERTY(QString keyField READ keyField WRITE setKeyField)
    Q_PROPERTY(QString listField READ listField WRITE setListField)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)

public:
    explicit DBLookupComboBox(QWidget *parent = nullptr);
    ~DBLookupComboBox() override;

    DataSource *dataSource() const { return link_.dataSource(); }
    void setDataSource(DataSource *source);
    QString dataField() const { return link_.fieldName(); }
    void setDataField(const QString &name);
    DataSource *listSource() const;
    void setListSource(DataSource *source);
    // "dataSource" and "listSource" named in the design.
    bool bindDataSource(const QByteArray &property, QObject *source) override;
    QString keyField() const { return keyField_; }
    void setKeyField(const QString &name);
    QString listField() const { return listField_; }
    void setListField(const QString &name);
    bool isReadOnly() const { return link_.controlReadOnly; }
    void setReadOnly(bool readOnly) { link_.controlReadOnly = readOnly; }

    // The key of the entry shown (Null when none) and what choosing an entry does.
    QVariant keyValue() const;
    void choose(int index);
    // Runs after the user closed the list (chosen or not), once the event loop has taken the
    // choice into the field.
    std::function<void()> onCloseUp;

protected:
    void hidePopup() override;

private:
    class ListLink;

    void loadList();
    void showField();

    FieldDataLink link_;
    std::unique_ptr<ListLink> list_;
    QString keyField_;
    QString listField_;
    QVariantList keys_;
    bool showing_ = false;
};

} // namespace korva
