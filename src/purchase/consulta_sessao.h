#pragma once

// A short-lived query on the session's connection ("Data_Base"), for the reads the order
// windows make once and drop.

#include "platform/db/query.h"

#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

// The statement's parameters bound by name, then opened.
inline std::unique_ptr<korva::Query>
consultaSessao(const QStringList &sql,
               std::initializer_list<std::pair<QString, QVariant>> params = {})
{
    auto q = std::make_unique<korva::Query>();
    q->setDatabaseName(QStringLiteral("Data_Base"));
    q->sql().setLines(sql);
    for (const auto &[nome, valor] : params)
        q->paramByName(nome).setValue(valor);
    q->open();
    return q;
}
