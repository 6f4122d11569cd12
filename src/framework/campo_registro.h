#pragma once

// A field of a data set's current row read by name, for code that composes text from rows (the
// weighing slips, the settlement statement and its e-mail).

#include "platform/db/data_set.h"
#include "platform/db/field.h"

#include <QString>

namespace korva {

// A name the data set lacks is the caller's error: DataSet::fieldByName raises it.
inline QString textoDoCampo(const DataSet &ds, const QString &campo)
{
    return ds.fieldByName(campo)->asString();
}

inline QString textoDoCampo(const DataSet &ds, const char *campo)
{
    return textoDoCampo(ds, QString::fromUtf8(campo));
}

inline double numeroDoCampo(const DataSet &ds, const QString &campo)
{
    return ds.fieldByName(campo)->asFloat();
}

inline double numeroDoCampo(const DataSet &ds, const char *campo)
{
    return numeroDoCampo(ds, QString::fromUtf8(campo));
}

// For a field the data set may lack: empty text; zero also for a closed data set or a null.
inline QString textoSeHouver(const DataSet &ds, const char *campo)
{
    const Field *f = ds.findField(QString::fromLatin1(campo));
    return f ? f->asString() : QString();
}

inline double numeroSeHouver(const DataSet &ds, const char *campo)
{
    const Field *f = ds.isActive() ? ds.findField(QString::fromLatin1(campo)) : nullptr;
    return f && !f->isNull() ? f->asFloat() : 0;
}

} // namespace korva
