#pragma once

// A short read whose statement is put together from optional parts: each value is bound when
// the statement has a parameter of that name and left out when it has none.

#include "platform/db/query.h"

#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

namespace Pagar {

inline std::unique_ptr<korva::Query>
consultaOpcional(const QStringList &sql, std::initializer_list<std::pair<QString, QVariant>> params)
{
    auto q = std::make_unique<korva::Query>();
    q->setDatabaseName(QStringLiteral("Data_Base"));
    q->sql().setLines(sql);
    for (const auto &[nome, valor] : params)
        if (korva::Param *p = q->params().find(nome))
            p->setValue(valor);
    q->open();
    return q;
}

} // namespace Pagar
