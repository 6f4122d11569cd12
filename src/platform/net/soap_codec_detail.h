#pragma once

// Small helpers shared by the document/literal and the RPC/encoded writers and readers.

#include "platform/net/soap_codec.h"
#include "platform/net/soap_registry.h"

#include <QDateTime>
#include <QLocale>
#include <QStringEncoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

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
    if (flags & desc::NotNillable)
        return false;
    return (flags & desc::Nullable) || type.kind == Kind::String || type.kind == Kind::Contract
           || type.kind == Kind::Array || type.kind == Kind::AnyType || type.kind == Kind::Xml;
}

// Whether the binding's messages go as ISO-8859-1 rather than UTF-8.
inline bool latin1(const desc::Binding &binding)
{
    return qstricmp(binding.encoding, "ISO-8859-1") == 0;
}

// A document written to a QString, as ISO-8859-1 bytes with its XML declaration: runs of
// Latin-1 characters through the encoder, every other character (a pair of surrogates being
// one) as one numeric character reference, so no character is lost. Element and attribute
// names are ASCII here, so a reference only ever stands in text or attribute values.
inline QByteArray encodeLatin1(const QString &xml)
{
    QByteArray out("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>");
    QStringEncoder encoder(QStringConverter::Latin1);
    qsizetype run = 0;
    for (qsizetype i = 0; i < xml.size(); ++i) {
        if (xml[i].unicode() < 256)
            continue;
        out += encoder.encode(QStringView(xml).mid(run, i - run));
        char32_t code = xml[i].unicode();
        if (xml[i].isHighSurrogate() && i + 1 < xml.size() && xml[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(xml[i], xml[i + 1]);
            ++i;
        }
        out += "&#" + QByteArray::number(quint32(code)) + ';';
        run = i + 1;
    }
    out += encoder.encode(QStringView(xml).mid(run));
    return out;
}

// Copies the element the reader stands on (its start element just read) and everything in it
// to the writer. The element keeps its qualified name, and `scope` and its own namespace
// declarations are declared on it, so the prefixes that its names and attribute values use
// (xs:string in a schema) stay bound wherever it is written. `next` reads the following token,
// applying the caller's rules (DOCTYPE, depth); it returns the token type.
template<typename Next>
void copyElement(QXmlStreamReader &r, QXmlStreamWriter &w,
                 const QXmlStreamNamespaceDeclarations &scope, Next next)
{
    auto declare = [&w](const QXmlStreamNamespaceDeclaration &d) {
        if (d.prefix().isEmpty())
            w.writeDefaultNamespace(d.namespaceUri().toString());
        else
            w.writeNamespace(d.namespaceUri().toString(), d.prefix().toString());
    };
    // The name as it stands: no prefix of the writer's own making can clash with the
    // declarations that follow.
    w.writeStartElement(r.qualifiedName().toString());
    for (const QXmlStreamNamespaceDeclaration &d : scope)
        declare(d);
    for (const QXmlStreamNamespaceDeclaration &d : r.namespaceDeclarations())
        declare(d);
    w.writeAttributes(r.attributes());
    int level = 1;
    while (level > 0) {
        const QXmlStreamReader::TokenType t = next();
        if (t == QXmlStreamReader::StartElement)
            ++level;
        else if (t == QXmlStreamReader::EndElement)
            --level;
        else if (t == QXmlStreamReader::EndDocument || t == QXmlStreamReader::Invalid)
            throw SoapError(QStringLiteral("an XML element ends unclosed"));
        w.writeCurrentToken(r);
    }
}

// Writes an XmlElement value (checked well-formed by Contract::set) into the writer.
inline void writeXmlElement(QXmlStreamWriter &w, const XmlElement &element, const QString &where)
{
    QXmlStreamReader r(element.xml);
    auto next = [&r, &where] {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::DTD || r.hasError())
            throw SoapError(QStringLiteral("%1: not one well-formed XML element").arg(where));
        return t;
    };
    for (;;) {
        const auto t = next();
        if (t == QXmlStreamReader::StartElement)
            break;
        if (t == QXmlStreamReader::EndDocument)
            throw SoapError(QStringLiteral("%1: not one well-formed XML element").arg(where));
    }
    copyElement(r, w, {}, next);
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
    case Kind::Short:
    case Kind::UnsignedByte: {
        const qint32 v = t.toInt(&ok);
        expected = kind == Kind::Short ? "a short" : "an unsignedByte";
        return ok && inRange(kind, v) ? std::optional<Value>(v) : std::nullopt;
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
