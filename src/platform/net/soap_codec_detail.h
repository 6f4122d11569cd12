#pragma once

// Small helpers shared by the document/literal and the RPC/encoded writers and readers.

#include "platform/net/soap_codec.h"
#include "platform/net/soap_registry.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <optional>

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

// Reads the trimmed text of a simple type (int, long, boolean, double, decimal, dateTime, base64
// stream) the same way in both readers. Nothing when the text is not of the kind; `expected` then
// says what it should have been ("an int", "base64", ...).
inline std::optional<Value> simpleValue(desc::Kind kind, const QString &t, const char *&expected)
{
    using desc::Kind;
    bool ok = true;
    switch (kind) {
    case Kind::Int: {
        const qint32 v = t.toInt(&ok);
        expected = "an int";
        return ok ? std::optional<Value>(v) : std::nullopt;
    }
    case Kind::Long: {
        const qint64 v = t.toLongLong(&ok);
        expected = "a long";
        return ok ? std::optional<Value>(v) : std::nullopt;
    }
    case Kind::Boolean:
        if (t == QLatin1String("true") || t == QLatin1String("1"))
            return Value(true);
        if (t == QLatin1String("false") || t == QLatin1String("0"))
            return Value(false);
        expected = "a boolean";
        return std::nullopt;
    case Kind::Double: {
        if (t == QLatin1String("INF"))
            return Value(HUGE_VAL);
        if (t == QLatin1String("-INF"))
            return Value(-HUGE_VAL);
        if (t == QLatin1String("NaN"))
            return Value(std::nan(""));
        const double v = t.toDouble(&ok);
        expected = "a double";
        return ok ? std::optional<Value>(v) : std::nullopt;
    }
    case Kind::Decimal:
        expected = "a decimal";
        return Decimal::valid(t) ? std::optional<Value>(Decimal{t}) : std::nullopt;
    case Kind::DateTime: {
        const QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
        expected = "a dateTime";
        return d.isValid() ? std::optional<Value>(DateTime(d, t)) : std::nullopt;
    }
    case Kind::Stream: {
        const auto decoded =
            QByteArray::fromBase64Encoding(t.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        expected = "base64";
        return decoded ? std::optional<Value>(Stream{*decoded}) : std::nullopt;
    }
    default:
        expected = "a simple value";
        return std::nullopt;
    }
}

} // namespace korva::soap::detail
