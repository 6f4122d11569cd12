#pragma once

#include "data_source_component.h"
#include "field_data_link.h"

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace korva {

class DataSource;

// A titled group of radio buttons over one field: item i is chosen when the field holds value i
// (the item's text when no values are given). Choosing an item puts the data set into edit and
// writes its value at once; a value no item has leaves every button unchecked. At most one
// button is checked, also when the program checks one. Without a data field it is a plain
// radio group: the choice stays with the buttons.
class DBRadioGroup : public QGroupBox, public BindsDataSource<DBRadioGroup>
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TDBRadioGroup")
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(QStringList values READ values WRITE setValues)
    Q_PROPERTY(int columns READ columns WRITE setColumns)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)

public:
    explicit DBRadioGroup(QWidget *parent = nullptr);

    DataSource *dataSource() const { return link_.dataSource(); }
    void setDataSource(DataSource *source);
    QString dataField() const { return link_.fieldName(); }
    void setDataField(const QString &name);
    QStringList items() const { return items_; }
    void setItems(const QStringList &items);
    QStringList values() const { return values_; }
    void setValues(const QStringList &values);
    int columns() const { return columns_; }
    void setColumns(int columns);
    bool isReadOnly() const { return link_.controlReadOnly; }
    void setReadOnly(bool readOnly) { link_.controlReadOnly = readOnly; }

    // The chosen item (-1: none) and what choosing one does.
    int itemIndex() const;
    void choose(int index);
    QRadioButton *button(int index) const;
    // The value of the chosen item, empty when none.
    QString value() const;

private:
    void rebuild();
    void showField();
    QString valueOf(int index) const;

    FieldDataLink link_;
    QStringList items_;
    QStringList values_;
    int columns_ = 1;
    QButtonGroup *group_;
    QList<QRadioButton *> buttons_;
    bool showing_ = false;
};

} // namespace korva
