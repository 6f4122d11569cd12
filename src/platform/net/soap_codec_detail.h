#pragma once

// Small helpers shared by the document/literal and the RPC/encoded writers and readers.

#include "platform/net/soap_codec.h"
#include "platform/net/soap_registry.h"

#include <QLocale>

#include <cmath>

namespace korva::soap::detail {

inline QString u(const char *s)
{
    return QString::fromUtf8(s);
}

inline const desc::Type &resolve(const desc::TypeRef &ref, const QString &where)
{
    const desc::Type *t = TypeRegistry::instance().find(ref);
    if (!t)
        throw SoapError(QStringLiteral("%1: type %2 is not registered").arg(where, u(ref.name)));
    return *t;
}

// Whether an absent value of this type is written as xsi:nil rather than left out.
inline bool nillable(const desc::TypeRef &type, unsigned char flags)
{
    using desc::Kind;
    return (flags & desc::Nullable) || type.kind == Kind::String || type.kind == Kind::Contract
           || type.kind == Kind::Array || type.kind == Kind::AnyType;
}

// xsd:double text: the shortest form that reads back the same, and the schema's NaN/INF.
inline QString doubleText(double d)
{
    if (std::isnan(d))
        return QStringLiteral("NaN");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

} // namespace korva::soap::detail
