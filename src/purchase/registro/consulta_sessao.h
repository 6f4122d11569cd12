#pragma once

// A short-lived query on the session's connection ("Data_Base"), for the reads the order
// windows make once and drop.

#include "platform/db/query.h"

#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

// Points a data set of a window at the session's connection with its statement; not opened.
inline void preparaConsulta(korva::Query &q, const QStringList &sql)
{
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.sql().setLines(sql);
}

// The same for a data set the window's handlers or reports look up by its name.
inline void preparaConsulta(korva::Query &q, const char *nome, const QStringList &sql)
{
    q.setName(QString::fromLatin1(nome));
    preparaConsulta(q, sql);
}

// A new query on the session's connection, not opened.
inline std::unique_ptr<korva::Query> novaConsulta(const QStringList &sql)
{
    auto q = std::make_unique<korva::Query>();
    preparaConsulta(*q, sql);
    return q;
}

// The statement's parameters bound by name, then opened.
inline std::unique_ptr<korva::Query>
consultaSessao(const QStringList &sql,
               std::initializer_list<std::pair<QString, QVariant>> params = {})
{
    auto q = novaConsulta(sql);
    for (const auto &[nome, valor] : params)
        q->paramByName(nome).setValue(valor);
    q->open();
    return q;
}
