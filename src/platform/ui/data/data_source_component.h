#pragma once

#include "platform/db/data_source.h"
#include "platform/ui/design_binding.h"

#include <QObject>

namespace korva {

// A data source that is a component of its form: a named child the data-aware controls of the
// form's designs find by their "dataSource" property. A window declares it beside its query:
//     korva::DataSourceComponent DS_Registro{this, "DS_Registro", &Q_Registro};
class DataSourceComponent : public QObject, public DataSource
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TDataSource")

public:
    DataSourceComponent(QObject *form, const QString &name, DataSet *dataSet = nullptr)
        : QObject(form), DataSource(dataSet)
    {
        setObjectName(name);
    }
};

// What every data-aware control does with the source its design names: Control's
// setDataSource.
template <typename Control>
class BindsDataSource : public DataAware
{
public:
    bool bindDataSource(const QByteArray &property, QObject *source) override
    {
        auto *dataSource = dynamic_cast<DataSource *>(source);
        if (!dataSource || property != "dataSource")
            return false;
        static_cast<Control *>(this)->setDataSource(dataSource);
        return true;
    }
};

} // namespace korva
