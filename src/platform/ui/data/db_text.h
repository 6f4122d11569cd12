#pragma once

#include "data_source_component.h"
#include "field_data_link.h"

#include <QLabel>

namespace korva {

class DataSource;

// Read-only label showing the display text of one field of the current row.
class DBText : public QLabel, public BindsDataSource<DBText>
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TDBText")
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)

public:
    explicit DBText(QWidget *parent = nullptr);

    DataSource *dataSource() const { return link_.dataSource(); }
    void setDataSource(DataSource *source);
    QString dataField() const { return link_.fieldName(); }
    void setDataField(const QString &name);
    // A long value may be cut rather than widen its window beyond the screen: the label asks
    // for its whole text but settles for a dozen characters when room is short.
    QSize minimumSizeHint() const override;

private:
    void showField();

    FieldDataLink link_;
};

} // namespace korva
