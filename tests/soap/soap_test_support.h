/*
 * Lets the SOAP tests find types, bindings and operations by name and compare XML whatever
 * prefixes it uses. The lookups read shared registries, so a suite registers its bindings before
 * the first of them; operation() goes through binding() and then searches that binding's table.
 * canonical() needs nothing registered.
 */
#pragma once

#include "platform/net/soap_codec.h"
#include "platform/net/soap_registry.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

const korva::soap::desc::Catalogue &soap_test_catalogue();

namespace korva::soap::test {

// The test service's bindings, registered as a module's load would.
inline void registerTestBindings()
{
    registerBinding(soap_test_catalogue(), QStringLiteral("IPedidos"));
    registerBinding(soap_test_catalogue(), QStringLiteral("IPessoas"));
}

inline const desc::Type &type(const char *ns, const char *name)
{
    const desc::Type *t = TypeRegistry::instance().find(ns, name);
    if (!t)
        throw SoapError(QStringLiteral("test type %1 not registered").arg(QString::fromUtf8(name)));
    return *t;
}

// The contract must be registered already, since the pointer found is dereferenced directly.
inline const desc::Binding &binding(const char *contract)
{
    return *InterfaceRegistry::instance().find(QString::fromLatin1(contract));
}

inline const desc::Operation &operation(const char *contract, const char *name)
{
    const desc::Binding &b = binding(contract);
    for (int i = 0; i < b.operationCount; ++i)
        if (qstrcmp(b.operations[i].name, name) == 0)
            return b.operations[i];
    throw SoapError(QStringLiteral("no operation %1").arg(QString::fromLatin1(name)));
}

// XML reduced to namespace URIs and local names, so that prefixes never matter:
// {uri}name[{uri}attr=value](children) or "text".
inline std::string canonical(const QByteArray &xml)
{
    QXmlStreamReader r(xml);
    QString out;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement: {
            out += QStringLiteral("{%1}%2").arg(r.namespaceUri(), r.name());
            // Attributes keep their document order, so two elements that differ just in that order
            // do not compare equal.
            for (const auto &a : r.attributes())
                out += QStringLiteral("[{%1}%2=%3]").arg(a.namespaceUri(), a.name(), a.value());
            out += QLatin1Char('(');
            break;
        }
        case QXmlStreamReader::EndElement: out += QLatin1Char(')'); break;
        case QXmlStreamReader::Characters:
            // Text made up of blanks alone is dropped, which lets indented and compact XML compare
            // equal.
            if (!r.isWhitespace())
                out += QLatin1Char('"') + r.text().toString() + QLatin1Char('"');
            break;
        default: break;
        }
    }
    // On a parse error the part built so far is discarded.
    if (r.hasError())
        return "malformed: " + r.errorString().toStdString();
    return out.toStdString();
}

} // namespace korva::soap::test
