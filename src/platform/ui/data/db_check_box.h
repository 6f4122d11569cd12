#pragma once

#include "data_source_component.h"
#include "field_data_link.h"

#include <QCheckBox>

namespace korva {

class DataSource;

// Check box over one field: checked when the field holds the checked value, unchecked
// otherwise. Several accepted values may be given separated by ";" (the first one is written).
// A click puts the data set into edit and writes the value at once.
class DBCheckBox : public QCheckBox, public BindsDataSource<DBCheckBox>
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TDBCheckBox")
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
    Q_PROPERTY(QString valueChecked READ valueChecked WRITE setValueChecked)
    Q_PROPERTY(QString valueUnchecked READ valueUnchecked WRITE setValueUnchecked)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)

public:
    explicit DBCheckBox(QWidget *parent = nullptr);

    DataSource *dataSource() const { return link_.dataSource(); }
    void setDataSource(DataSource *source);
    QString dataField() const { return link_.fieldName(); }
    void setDataField(const QString &name);
    QString valueChecked() const { return checked_; }
    void setValueChecked(const QString &value);
    QString valueUnchecked() const { return unchecked_; }
    void setValueUnchecked(const QString &value);
    bool isReadOnly() const { return link_.controlReadOnly; }
    void setReadOnly(bool readOnly) { link_.controlReadOnly = readOnly; }

protected:
    void nextCheckState() override;

private:
    void showField();

    FieldDataLink link_;
    QString checked_ = QStringLiteral("True");
    QString unchecked_ = QStringLiteral("False");
};

} // namespace korva
