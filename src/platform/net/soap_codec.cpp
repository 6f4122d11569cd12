/*
 * Converts between Value trees and SOAP messages, driven by the binding's descriptor tables. For a
 * request, writeRequest builds the envelope and Writer descends through contracts, arrays and
 * simple values on one shared QXmlStreamWriter. For a reply, readResponse checks the size and
 * Reader walks the tokens once, forward only, so each reading method must leave the stream at the
 * end of the element it was given. Rpc bindings go to the rpc functions instead, and plain HTTP
 * contracts are refused. Failures are raised as SoapError, or SoapFault for a fault reply.
 */
#include "platform/net/soap_codec.h"

#include "platform/net/soap_codec_detail.h"
#include "platform/net/soap_namespaces.h"
#include "platform/net/soap_registry.h"
#include "platform/net/soap_rpc.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <array>
#include <cmath>
#include <memory>

namespace korva::soap {

namespace {

using namespace detail;


// Where a value sits, for messages; the text is made only when one is needed.
struct Where
{
    // Both are borrowed pointers into the descriptors, so building a Where costs nothing on the
    // normal path. With owner "Order" and field "Id" the text is "Order.Id"; a null owner gives
    // just "Id", as for an operation's result.
    const char *owner;
    const char *field;
    QString text() const
    {
        return owner ? u(owner) + QLatin1Char('.') + u(field) : u(field);
    }
};

// Writes values into elements that the caller has already started. Its stream is public because
// writeRequest writes the envelope through the same one: the prefixes declared there have to be in
// scope for everything written here.
class Writer
{
public:
    // A byte array target receives UTF-8, while a string target holds undecorated text that
    // writeRequest encodes to Latin-1 afterwards.
    Writer(QByteArray *out, bool unqualified) : w_(out), unqualified_(unqualified) {}
    Writer(QString *out, bool unqualified) : w_(out), unqualified_(unqualified) {}

    QXmlStreamWriter w_;

    // The namespace of the elements below the wrapper that belong to a type of this namespace.
    QString uri(const char *declared) const
    {
        // An empty namespace makes the elements unqualified. The reader has the same rule in its
        // own uri(), and the two must agree for a binding to read what it writes.
        return unqualified_ ? QString() : ns::uri(declared);
    }

    // The content and attributes of an element already started.
    void content(const desc::TypeRef &type, const Value &value, unsigned char flags,
                 const char *itemName, const Where &at)
    {
        using desc::Kind;
        const auto where = [&at] { return at.text(); };
        // Null is settled before the type check, since a null matches no kind. A nillable one
        // becomes xsi:nil="true" on the open element with no content; Decimal and DateTime get
        // their own message, because for them null means the value was never assigned.
        if (std::holds_alternative<std::monostate>(value)) {
            if (!nillable(type, flags)) {
                if (type.kind == Kind::Decimal || type.kind == Kind::DateTime)
                    throw SoapError(QStringLiteral("%1: the %2 was never set")
                                        .arg(where(), u(type.name)));
                throw SoapError(QStringLiteral("%1 is null and not nillable").arg(where()));
            }
            w_.writeAttribute(QString::fromLatin1(ns::SchemaInstance), QStringLiteral("nil"),
                              QStringLiteral("true"));
            return;
        }
        // Each case below calls std::get, which would throw std::bad_variant_access on a mismatch;
        // checking here turns that into a SoapError that names the field.
        if (!fits(type, value))
            throw SoapError(QStringLiteral("%1: value of the wrong type").arg(where()));
        switch (type.kind) {
        case Kind::String: w_.writeCharacters(std::get<QString>(value)); break;
        case Kind::Int:
        case Kind::Short:
        case Kind::UnsignedByte:
            w_.writeCharacters(QString::number(std::get<qint32>(value)));
            break;
        case Kind::Long: w_.writeCharacters(QString::number(std::get<qint64>(value))); break;
        case Kind::Boolean:
            w_.writeCharacters(std::get<bool>(value) ? QStringLiteral("true") : QStringLiteral("false"));
            break;
        case Kind::Double: w_.writeCharacters(doubleText(std::get<double>(value))); break;
        case Kind::Decimal: w_.writeCharacters(std::get<Decimal>(value).text); break;
        case Kind::DateTime: w_.writeCharacters(std::get<DateTime>(value).wireText()); break;
        case Kind::AnyType: {
            const AnyValue &a = std::get<AnyValue>(value);
            // Attributes and namespace declarations can only be added while the start tag is still
            // open, so xsi:type has to be written before any of the content.
            if (!a.type.isEmpty()) {
                // XML Schema types use the envelope's prefix; another namespace is declared here.
                QString prefix = QStringLiteral("xs");
                // The attribute's value is plain text to the stream writer, which will not supply
                // a prefix for it, so the prefix must be bound by hand. Type "int" with no
                // namespace gives "xs:int", relying on the "xs" that writeRequest declares on the
                // envelope; type "Item" in "urn:a" gives "ty:Item" with "ty" declared on this
                // element.
                if (!a.typeNs.isEmpty() && a.typeNs != QLatin1String(ns::Schema)) {
                    prefix = QStringLiteral("ty");
                    w_.writeNamespace(a.typeNs, prefix);
                }
                w_.writeAttribute(QString::fromLatin1(ns::SchemaInstance), QStringLiteral("type"),
                                  prefix + QLatin1Char(':') + a.type);
            }
            if (a.xml)
                xml(a.text, at);
            else
                w_.writeCharacters(a.text);
            break;
        }
        case Kind::Stream:
            w_.writeCharacters(QString::fromLatin1(std::get<Stream>(value).bytes.toBase64()));
            break;
        case Kind::Xml: writeXmlElement(w_, std::get<XmlElement>(value), where()); break;
        case Kind::Enum: {
            const desc::Type &e = resolve(type, where());
            const int i = std::get<EnumValue>(value).index;
            // The index comes from the caller and is used directly on the descriptor's array of
            // names, so anything outside 0 to valueCount - 1 must stop here.
            if (i < 0 || i >= e.valueCount)
                throw SoapError(QStringLiteral("%1: no value %2 in %3").arg(where()).arg(i).arg(u(e.name)));
            w_.writeCharacters(u(e.values[i]));
            break;
        }
        case Kind::Contract: contract(*std::get<std::unique_ptr<Contract>>(value)); break;
        case Kind::Array: items(*std::get<std::unique_ptr<Array>>(value), itemName, at); break;
        }
    }

    // One element per item, named by the item name registered where the array is used, or by
    // the array type's own; in the array type's namespace, or the given one.
    void items(const Array &a, const char *itemName, const Where &at,
               const QString *elementNs = nullptr)
    {
        // A given namespace replaces the array type's own; contract() uses this for unwrapped
        // arrays, whose items sit directly among the contract's fields.
        const QString uri = elementNs ? *elementNs : this->uri(a.type().ns);
        // An empty item name counts as not given, just like a null pointer.
        const QString item = u(itemName && *itemName ? itemName : a.type().itemName);
        for (int i = 0; i < a.size(); ++i) {
            w_.writeStartElement(uri, item);
            // Items have no field flags, so 0 is passed and whether a null item may be written
            // depends on the item type alone. An empty array writes nothing at all here.
            content(a.type().item, a.at(i), 0, nullptr, at);
            w_.writeEndElement();
        }
    }

    // Writes the inner XML of an anyType value element by element, so that every namespace it
    // uses is declared where it is used; the prefixes it declares are kept, since the values of
    // xsi:type attributes inside name types through them.
    void xml(const QString &fragment, const Where &at)
    {
        // A fragment may hold several top-level elements, or text beside them, which is not a
        // well-formed document; the extra root makes it one. It is level 1 and is never copied:
        // for "<a/><b/>" both elements are at level 2 and only they are written.
        QXmlStreamReader r(QStringLiteral("<r>") + fragment + QStringLiteral("</r>"));
        int level = 0;
        while (!r.atEnd()) {
            switch (r.readNext()) {
            case QXmlStreamReader::StartElement:
                if (++level == 1)
                    break;
                // A default namespace needs no copy, because writeStartElement receives the
                // element's URI and the writer finds or makes a prefix for it. Named prefixes do
                // need one, as text inside attribute values may refer to them.
                for (const auto &d : r.namespaceDeclarations())
                    if (!d.prefix().isEmpty())
                        w_.writeNamespace(d.namespaceUri().toString(), d.prefix().toString());
                w_.writeStartElement(r.namespaceUri().toString(), r.name().toString());
                for (const auto &a : r.attributes()) {
                    if (a.namespaceUri().isEmpty())
                        w_.writeAttribute(a.name().toString(), a.value().toString());
                    else
                        w_.writeAttribute(a.namespaceUri().toString(), a.name().toString(),
                                          a.value().toString());
                }
                break;
            case QXmlStreamReader::EndElement:
                // The end of the added root brings the level to 0 and must not be written, or it
                // would close the element that holds the value.
                if (--level > 0)
                    w_.writeEndElement();
                break;
            case QXmlStreamReader::Characters:
                if (level >= 1)
                    w_.writeCharacters(r.text().toString());
                break;
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
                throw SoapError(QStringLiteral("%1: the XML value holds a DTD or an entity")
                                    .arg(at.text()));
            default: break;
            }
        }
        // Errors surface only after the loop, since a malformed fragment also ends it. Part of the
        // value may already be in the output by then, so the message has to be dropped, as it is
        // when the exception leaves writeRequest.
        if (r.hasError())
            throw SoapError(QStringLiteral("%1: the XML value is not well-formed: %2")
                                .arg(at.text(), r.errorString()));
    }

    // Writes the fields in descriptor order, whatever order they were set in. A field that is
    // neither required nor specified is left out; a required one is looked at even if it was never
    // set.
    void contract(const Contract &c)
    {
        const desc::Type &t = c.type();
        const QString uri = this->uri(t.ns);
        for (int i = 0; i < t.fieldCount; ++i) {
            const desc::Field &f = t.fields[i];
            const bool required = f.flags & desc::Required;
            if (!required && !c.specified(i))
                continue;
            const Value &v = c.get(i);
            const bool null = std::holds_alternative<std::monostate>(v);
            // A null in a field marked NotNillable leaves the element out, so content() never has
            // to judge it. Other nulls go on to the ordinary path below and are written as an
            // element with xsi:nil, if the type permits.
            if (null && (f.flags & desc::NotNillable))
                continue;
            const Where at{t.name, f.name};
            if (f.type.kind == desc::Kind::Xml && !null) {
                // The field is the element it holds, in that element's own namespace.
                if (!fits(f.type, v))
                    throw SoapError(QStringLiteral("%1: value of the wrong type").arg(at.text()));
                writeXmlElement(w_, std::get<XmlElement>(v), at.text());
                continue;
            }
            // No element is written for the field itself, only one per item: a field "Tag" with
            // two items and no item name gives two "Tag" elements side by side, and an empty array
            // gives none. A null skips this branch and goes through content() like any other
            // field.
            if (f.type.kind == desc::Kind::Array && (f.flags & desc::Unwrapped) && !null) {
                if (!fits(f.type, v))
                    throw SoapError(QStringLiteral("%1: value of the wrong type").arg(at.text()));
                // The items stand for the field itself, so they are in the contract's namespace.
                items(*std::get<std::unique_ptr<Array>>(v), f.itemName ? f.itemName : f.name, at,
                      &uri);
                continue;
            }
            w_.writeStartElement(uri, u(f.name));
            content(f.type, v, f.flags, f.itemName, at);
            w_.writeEndElement();
        }
    }

private:
    bool unqualified_;
};

// Compares ignoring the case of ASCII letters only.
bool equalsAsciiCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a[i], y = b[i];
        if (x == y)
            continue;
        // Both characters must be below 128 before their cases are compared. The Kelvin sign
        // U+212A lowers to "k" in Unicode, yet it does not match "K" here; characters outside
        // ASCII match only when identical.
        if (x.unicode() < 128 && y.unicode() < 128
            && QChar::toLower(x.unicode()) == QChar::toLower(y.unicode()))
            continue;
        return false;
    }
    return true;
}

// Reads one reply from front to back. Methods that take an element expect its start tag to be the
// current token and return with its end tag consumed; nextChild() depends on that to tell children
// from grandchildren. An instance is good for one reply, since the stream cannot be rewound.
class Reader
{
public:
    Reader(const QByteArray &xml, const ReadLimits &limits) : r_(xml), limits_(limits) {}

    // Adds the reader's current position to the message, so it should be called before moving on
    // from the offending token. It never returns, which is why value() can end its branches with
    // it and give no result.
    [[noreturn]] void fail(const QString &message)
    {
        throw SoapError(QStringLiteral("line %1, column %2: %3")
                            .arg(r_.lineNumber())
                            .arg(r_.columnNumber())
                            .arg(message));
    }

    // Next token, refusing DTDs and reporting malformed XML. The namespace declarations in
    // scope are followed, for an element carried whole as text.
    QXmlStreamReader::TokenType next()
    {
        // Reader takes its tokens through this method. A direct readNext() elsewhere would bypass
        // the refusals below and leave level_ and scopes_ out of step with the stream.
        const auto token = r_.readNext();
        if (token == QXmlStreamReader::DTD)
            fail(QStringLiteral("a reply with a DOCTYPE is refused"));
        if (token == QXmlStreamReader::EntityReference)
            fail(QStringLiteral("entity references are refused"));
        if (r_.hasError())
            fail(r_.errorString());
        // The namespaces in scope, kept only where an element declares some: the values of
        // xsi:type attributes name their types through these prefixes.
        if (token == QXmlStreamReader::StartElement) {
            ++level_;
            if (const auto d = r_.namespaceDeclarations(); !d.isEmpty())
                scopes_.push_back({level_, d});
        } else if (token == QXmlStreamReader::EndElement) {
            // The scope is compared before the level goes down: declarations pushed at level 3 are
            // dropped by the end tag seen while level_ is still 3. End tags of elements that
            // declared nothing leave the stack alone.
            if (!scopes_.empty() && scopes_.back().level == level_)
                scopes_.pop_back();
            --level_;
        }
        return token;
    }

    // The namespace a prefix stands for where the reader is; empty when none is declared.
    QString namespaceOf(QStringView prefix) const
    {
        // The search runs from the innermost scope outwards, so a prefix declared again further in
        // hides the outer meaning.
        for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s)
            for (const auto &d : s->declarations)
                if (d.prefix() == prefix)
                    return d.namespaceUri().toString();
        return {};
    }

    // An xsi:type value split into its type's namespace and local name.
    std::pair<QString, QString> typeName(const QString &qname) const
    {
        // A name without a colon is looked up with the empty prefix, that is, in the default
        // namespace if one is in force.
        const int colon = qname.indexOf(QLatin1Char(':'));
        return {namespaceOf(colon >= 0 ? QStringView(qname).left(colon) : QStringView()),
                colon >= 0 ? qname.mid(colon + 1) : qname};
    }

    QString xsiType() const
    {
        return r_.attributes()
            .value(QString::fromLatin1(ns::SchemaInstance), QStringLiteral("type"))
            .toString();
    }

    // An anyType value (its start already read): plain text, or, when it holds child elements,
    // its inner XML in a canonical form that keeps what it says, not how it was spelled: every
    // namespace it uses gets a prefix a1, a2... by first use, declared on each top-level
    // element, and the xsi:type values inside name their types through those prefixes. Reading
    // back what was written from it gives the same text.
    AnyValue anyValue(int depth)
    {
        AnyValue a;
        if (const QString qname = xsiType(); !qname.isEmpty()) {
            auto [uri, local] = typeName(qname);
            a.type = local;
            // A type from XML Schema leaves typeNs empty, and Writer::content reads an empty
            // typeNs as the "xs" prefix.
            if (uri != QLatin1String(ns::Schema))
                a.typeNs = uri;
        }
        struct Node
        {
            QXmlStreamReader::TokenType token;
            QString uri, name, text;
            QList<std::array<QString, 3>> attributes; // uri, name, value
        };
        // The content is collected first and turned into text afterwards, because the first
        // top-level start tag has to declare all the namespaces, including those met only later
        // on.
        std::vector<Node> nodes;
        QStringList uris; // in order of first use
        auto use = [&uris](const QString &uri) {
            if (!uri.isEmpty() && !uris.contains(uri))
                uris << uri;
        };
        bool elements = false;
        for (int level = 0;;) {
            const auto t = next();
            if (t == QXmlStreamReader::StartElement) {
                // The value itself sits at depth, so its children are at depth + 1, the same count
                // value() uses for nested elements.
                if (depth + ++level > limits_.maxDepth)
                    fail(QStringLiteral("the reply nests deeper than %1 elements").arg(limits_.maxDepth));
                elements = true;
                Node p{t, r_.namespaceUri().toString(), r_.name().toString(), {}, {}};
                use(p.uri);
                for (const auto &at : r_.attributes()) {
                    QString uri = at.namespaceUri().toString(), value = at.value().toString();
                    use(uri);
                    if (uri == QLatin1String(ns::SchemaInstance) && at.name() == QLatin1String("type")) {
                        auto [typeUri, local] = typeName(value);
                        use(typeUri);
                        // Rewritten below, once the type's namespace has its prefix.
                        value = typeUri + QLatin1Char('\n') + local;
                    }
                    p.attributes.push_back({uri, at.name().toString(), value});
                }
                nodes.push_back(std::move(p));
            } else if (t == QXmlStreamReader::EndElement) {
                // An end tag met at level 0 belongs to the value's own element. It is consumed but
                // not recorded, as only the inner content is kept.
                if (level-- == 0)
                    break;
                nodes.push_back({t, {}, {}, {}, {}});
            } else if (t == QXmlStreamReader::Characters) {
                nodes.push_back({t, {}, {}, r_.text().toString(), {}});
            } else if (t == QXmlStreamReader::EndDocument) {
                fail(QStringLiteral("the reply ends inside an element"));
            }
        }
        // Without child elements the result is plain text. The stream may deliver it in several
        // pieces, for instance around a comment, so they are joined.
        if (!elements) {
            for (const Node &p : nodes)
                a.text += p.text;
            return a;
        }
        // The prefix number is the position in uris plus one. An element x in "urn:a" with
        // xsi:type "xs:int" uses "urn:a", the schema instance namespace and the schema namespace
        // in that order, so it comes out as "a1:x" with the attribute a2:type="a3:int".
        auto prefixed = [&uris](const QString &uri, const QString &name) {
            return uri.isEmpty() ? name
                                 : QStringLiteral("a%1:").arg(uris.indexOf(uri) + 1) + name;
        };
        auto escaped = [](QString v, bool attribute) {
            // The ampersand has to be replaced first, or the "&" of the entities added after it
            // would be escaped again. A carriage return is written as a reference because a parser
            // turns a literal one into a line feed; in attributes, literal line feeds and tabs
            // would likewise become spaces.
            v.replace(QLatin1Char('&'), QLatin1String("&amp;"))
                .replace(QLatin1Char('<'), QLatin1String("&lt;"))
                .replace(QLatin1Char('>'), QLatin1String("&gt;"))
                .replace(QLatin1Char('\r'), QLatin1String("&#13;"));
            if (attribute)
                v.replace(QLatin1Char('"'), QLatin1String("&quot;"))
                    .replace(QLatin1Char('\n'), QLatin1String("&#10;"))
                    .replace(QLatin1Char('\t'), QLatin1String("&#9;"));
            return v;
        };
        QString out;
        QStringList open;
        for (const Node &p : nodes) {
            if (p.token == QXmlStreamReader::Characters) {
                out += escaped(p.text, false);
            } else if (p.token == QXmlStreamReader::EndElement) {
                out += QStringLiteral("</") + open.takeLast() + QLatin1Char('>');
            } else {
                const QString name = prefixed(p.uri, p.name);
                out += QLatin1Char('<') + name;
                // No open element means this is a top-level one, which must carry the declarations
                // for everything inside it. Siblings at the top each repeat the full set, as none
                // is in scope of another.
                if (open.isEmpty())
                    for (int i = 0; i < uris.size(); ++i)
                        out += QStringLiteral(" xmlns:a%1=\"%2\"").arg(i + 1).arg(escaped(uris[i], true));
                for (const auto &[uri, attr, value] : p.attributes) {
                    QString v = value;
                    if (uri == QLatin1String(ns::SchemaInstance) && attr == QLatin1String("type")) {
                        const int nl = v.indexOf(QLatin1Char('\n'));
                        v = prefixed(v.left(nl), v.mid(nl + 1));
                    }
                    out += QLatin1Char(' ') + prefixed(uri, attr) + QStringLiteral("=\"")
                           + escaped(v, true) + QLatin1Char('"');
                }
                out += QLatin1Char('>');
                open << name;
            }
        }
        a.text = out;
        a.xml = true;
        return a;
    }

    // The namespace declarations of the current element's ancestors, outermost first.
    QXmlStreamNamespaceDeclarations inherited() const
    {
        QXmlStreamNamespaceDeclarations out;
        QSet<QString> own;
        // The element's own declarations are entered first, so an ancestor's binding of the same
        // prefix is not reported; it would clash with the one on the element.
        for (const auto &d : r_.namespaceDeclarations())
            own.insert(d.prefix().toString());
        // Inner declarations of a prefix hide outer ones.
        for (auto it = scopes_.crbegin(); it != scopes_.crend(); ++it) {
            // The current element's scope is already on the stack at level_, so it is passed over.
            // The walk goes inside out and prepends: with "s" declared at level 1 and "a" at level
            // 2, the result is "s", "a".
            if (it->level >= level_)
                continue;
            for (const auto &d : it->declarations) {
                if (own.contains(d.prefix().toString()))
                    continue;
                own.insert(d.prefix().toString());
                out.prepend(d);
            }
        }
        return out;
    }

    // The current element whole, as text, under the reply's DOCTYPE, depth and size rules.
    XmlElement element(int depth)
    {
        QString text;
        QXmlStreamWriter w(&text);
        int level = 0;
        // copyElement pulls its tokens through this callback, so next() and the depth limit apply
        // to copied content too. The inherited declarations go along because the text leaves the
        // reply, and prefixes bound on ancestors would otherwise lose their meaning.
        copyElement(r_, w, inherited(), [&] {
            const auto t = next();
            if (t == QXmlStreamReader::StartElement && depth + ++level > limits_.maxDepth)
                fail(QStringLiteral("the reply nests deeper than %1 elements").arg(limits_.maxDepth));
            if (t == QXmlStreamReader::EndElement)
                --level;
            if (t == QXmlStreamReader::EndDocument)
                fail(QStringLiteral("the reply ends inside an element"));
            return t;
        });
        return XmlElement{text};
    }

    // Advances to the next child start element of the current element; false at its end.
    bool nextChild()
    {
        // The previous child must have been read or skipped to its end before this is called
        // again; otherwise its own children would be returned as siblings. Text and comments
        // between the children are passed over. After false, the current element's end tag has
        // been consumed.
        for (;;) {
            const auto t = next();
            if (t == QXmlStreamReader::StartElement)
                return true;
            if (t == QXmlStreamReader::EndElement || t == QXmlStreamReader::EndDocument)
                return false;
        }
    }

    // Skips the current element whole, counting depth so that no nesting goes unbounded.
    void skip(int depth)
    {
        // Level 1 is the element already open, so this also finishes an element that was partly
        // read: value() calls it for an Xml holder after taking the first child, and everything up
        // to the holder's end is passed over.
        int level = 1;
        while (level > 0) {
            const auto t = next();
            if (t == QXmlStreamReader::StartElement) {
                ++level;
                if (depth + level > limits_.maxDepth)
                    fail(QStringLiteral("the reply nests deeper than %1 elements").arg(limits_.maxDepth));
            } else if (t == QXmlStreamReader::EndElement) {
                --level;
            } else if (t == QXmlStreamReader::EndDocument) {
                fail(QStringLiteral("the reply ends inside an element"));
            }
        }
    }

    bool isNil()
    {
        const QStringView v = r_.attributes().value(QString::fromLatin1(ns::SchemaInstance),
                                                     QStringLiteral("nil"));
        // Both spellings of a true xs:boolean are accepted; a missing attribute gives an empty
        // view and counts as not nil.
        return v == QLatin1String("true") || v == QLatin1String("1");
    }

    QString text()
    {
        // The text is returned untrimmed, so a String keeps its outer spaces; callers that parse
        // numbers, enumerations or fault parts trim it themselves.
        QString out;
        for (;;) {
            const auto t = next();
            if (t == QXmlStreamReader::Characters)
                out += r_.text();
            else if (t == QXmlStreamReader::EndElement)
                return out;
            else if (t == QXmlStreamReader::StartElement)
                fail(QStringLiteral("element %1 where text was expected").arg(r_.name()));
            else if (t == QXmlStreamReader::EndDocument)
                fail(QStringLiteral("the reply ends inside an element"));
        }
    }

    // Reads the current element (its start already read) as a value of the type.
    Value value(const desc::TypeRef &type, int depth, const Where &at)
    {
        using desc::Kind;
        if (depth > limits_.maxDepth)
            fail(QStringLiteral("the reply nests deeper than %1 elements").arg(limits_.maxDepth));
        const auto where = [&at] { return at.text(); };
        // Nil is tested before the kind, so an empty nil number is a null and not a parse error.
        // The content still has to be skipped to leave the stream at the element's end.
        if (isNil()) {
            skip(depth);
            return std::monostate{};
        }
        switch (type.kind) {
        case Kind::String: return text();
        case Kind::Xml: {
            // The element that holds the value: its first child element is the value, and
            // without one there is none.
            if (!nextChild())
                return std::monostate{};
            XmlElement x = element(depth + 1);
            skip(depth);
            return x;
        }
        case Kind::Int:
        case Kind::Short:
        case Kind::UnsignedByte:
        case Kind::Long:
        case Kind::Boolean:
        case Kind::Double:
        case Kind::Decimal:
        case Kind::DateTime:
        case Kind::Stream: {
            const char *expected = nullptr;
            // The text is trimmed since whitespace around a number or date has no meaning. On
            // failure simpleValue reports through expected what it wanted, which completes the
            // message "not ...".
            if (auto v = simpleValue(type.kind, text().trimmed(), expected))
                return std::move(*v);
            fail(QStringLiteral("%1: not %2").arg(where(), QLatin1String(expected)));
        }
        case Kind::AnyType: return anyValue(depth);
        case Kind::Enum: {
            const desc::Type &e = resolve(type, where());
            const QString t = text().trimmed();
            // Letter case is ignored, so "ACTIVE" reads as a value named "Active". The first match
            // wins if two names differ only in case.
            for (int i = 0; i < e.valueCount; ++i)
                if (equalsAsciiCase(t, u(e.values[i])))
                    return EnumValue{i};
            fail(QStringLiteral("%1: enumeration %2 has no value '%3'").arg(where(), u(e.name), t));
        }
        case Kind::Contract: return contract(resolve(type, where()), depth);
        case Kind::Array: {
            const desc::Type &a = resolve(type, where());
            auto array = std::make_unique<Array>(a);
            const QString uri = this->uri(a.ns);
            while (nextChild()) {
                // Items are recognized by the array type's namespace alone, not by their name;
                // elements of another namespace are skipped whole and add nothing, so they do not
                // shift the indexes of the rest.
                if (r_.namespaceUri() != uri) {
                    skip(depth + 1);
                    continue;
                }
                array->append(value(a.item, depth + 1, at));
            }
            return array;
        }
        }
        fail(QStringLiteral("%1: unknown type").arg(where()));
    }

    std::unique_ptr<Contract> contract(const desc::Type &t, int depth)
    {
        auto c = std::make_unique<Contract>(t);
        const QString uri = this->uri(t.ns);
        // With fields A, B, C and a reply of A, C, B: A sets next to 1, C fails against B and is
        // found by the full scan, which sets next to 3, and B is then found by scanning again.
        // Order therefore affects speed, not the result.
        int next = 0; // fields usually come in wire order: try the one after the last first
        while (nextChild()) {
            // These are views into the reader and hold only until the next token, so the field
            // must be found before anything reads on.
            const QStringView name = r_.name();
            const bool ownNs = r_.namespaceUri() == uri;
            // A field is known by its name in the contract's namespace; a field that carries an
            // element of another namespace by that element's name; an unwrapped array's items
            // by their item name.
            auto matches = [&](const desc::Field &f) {
                if (f.type.kind == desc::Kind::Xml)
                    return QAnyStringView::equal(name, QUtf8StringView(f.name));
                if (!ownNs)
                    return false;
                if (f.flags & desc::Unwrapped)
                    return QAnyStringView::equal(name, QUtf8StringView(f.itemName ? f.itemName : f.name));
                return QAnyStringView::equal(name, QUtf8StringView(f.name));
            };
            int i = -1;
            if (next < t.fieldCount && matches(t.fields[next]))
                i = next;
            for (int k = 0; i < 0 && k < t.fieldCount; ++k)
                if (matches(t.fields[k]))
                    i = k;
            if (i < 0) { // unknown elements are skipped
                skip(depth + 1);
                continue;
            }
            const desc::Field &f = t.fields[i];
            const Where at{t.name, f.name};
            if (f.type.kind == desc::Kind::Xml) {
                c->set(i, element(depth + 1));
            } else if (f.flags & desc::Unwrapped) {
                // Each occurrence is one item of the array the field holds.
                next = i;
                Value item = value(resolve(f.type, at.text()).item, depth + 1, at);
                // The first item creates the array and later ones are appended, so the items need
                // not be adjacent in the reply.
                if (!std::holds_alternative<std::unique_ptr<Array>>(c->get(i)))
                    c->set(i, std::make_unique<Array>(resolve(f.type, at.text())));
                std::get<std::unique_ptr<Array>>(c->get(i))->append(std::move(item));
                continue;
            } else {
                c->set(i, value(f.type, depth + 1, at));
            }
            next = i + 1;
        }
        return c;
    }

    QString uri(const char *declared) const
    {
        return unqualified_ ? QString() : ns::uri(declared);
    }

    // Depths are counted from the Envelope as 0: headers and Body are at 1, the response wrapper
    // at 2 and its children at 3, which explains the numbers passed to skip() and value().
    Value response(const desc::Binding &binding, const desc::Operation &op)
    {
        const QString env = QString::fromLatin1(ns::Envelope);
        // This has to be set before the first call of uri(), which decides by it whether names are
        // looked for in a namespace at all.
        unqualified_ = binding.unqualified;
        const QString tns = uri(binding.targetNamespace);
        if (!nextChild() || r_.namespaceUri() != env || r_.name() != QLatin1String("Envelope"))
            fail(QStringLiteral("the reply is no SOAP envelope"));
        bool body = false;
        // Elements before Body, such as a Header, are skipped without being interpreted.
        while (nextChild()) {
            if (r_.namespaceUri() == env && r_.name() == QLatin1String("Body")) {
                body = true;
                break;
            }
            skip(1);
        }
        if (!body)
            fail(QStringLiteral("the reply has no SOAP body"));
        if (!nextChild())
            fail(QStringLiteral("the reply's body is empty"));
        // The fault is checked before the wrapper's name, which it would fail as an unexpected
        // element. fault() always throws, so the code after it sees only a normal reply.
        if (r_.namespaceUri() == env && r_.name() == QLatin1String("Fault"))
            fault();
        if (r_.name() != u(op.name) + QLatin1String("Response"))
            fail(QStringLiteral("expected %1Response, found %2").arg(u(op.name), r_.name()));
        Value result;
        const QString resultName =
            op.resultName ? u(op.resultName) : u(op.name) + QLatin1String("Result");
        while (nextChild()) {
            // An empty type name marks an operation without a result; all the children are then
            // skipped and result stays as it was constructed.
            if (r_.name() == resultName && r_.namespaceUri() == tns && *op.result.name)
                result = value(op.result, 3, Where{nullptr, op.name});
            else
                skip(3);
        }
        // Read to the end, so that a malformed tail is an error and not half a success.
        while (!r_.atEnd())
            next();
        return result;
    }

    [[noreturn]] void fault()
    {
        // Parts are matched by local name, in any namespace. A part that is missing leaves its
        // string empty, and the fault is raised all the same.
        QString code, text;
        while (nextChild()) {
            if (r_.name() == QLatin1String("faultcode"))
                code = this->text().trimmed();
            else if (r_.name() == QLatin1String("faultstring"))
                text = this->text().trimmed();
            else
                skip(3);
        }
        throw SoapFault(code, text);
    }

private:
    struct Scope
    {
        // The level of the element that made the declarations; next() drops the entry at that
        // element's end tag, and inherited() uses it to tell ancestors from the current element.
        int level;
        QXmlStreamNamespaceDeclarations declarations;
    };
    QXmlStreamReader r_;
    ReadLimits limits_;
    bool unqualified_ = false;
    int level_ = 0;
    std::vector<Scope> scopes_;
};

} // namespace

// Turns one call into the bytes to post. The checks come first, so a bad call fails before any
// output exists. The parameters are matched by position, and the count must be exact because the
// loop below indexes params up to the descriptor's paramCount.
QByteArray writeRequest(const desc::Binding &binding, const desc::Operation &operation,
                        const std::vector<Value> &params)
{
    if (binding.style == desc::Style::Http)
        throw SoapError(QStringLiteral("%1 is a plain HTTP contract: %2 cannot be called as SOAP")
                            .arg(u(binding.contract), u(operation.name)));
    if (int(params.size()) != operation.paramCount)
        throw SoapError(QStringLiteral("%1 takes %2 parameters, not %3")
                            .arg(u(operation.name))
                            .arg(operation.paramCount)
                            .arg(params.size()));
    if (binding.style == desc::Style::Rpc)
        return rpc::writeRequest(binding, operation, params);
    // Qt writes UTF-8 only: an ISO-8859-1 message is written as text and encoded after.
    QByteArray out;
    QString text;
    const bool isoLatin = latin1(binding);
    std::unique_ptr<Writer> wr = isoLatin ? std::make_unique<Writer>(&text, binding.unqualified)
                                          : std::make_unique<Writer>(&out, binding.unqualified);
    QXmlStreamWriter &w = wr->w_;
    const QString env = QString::fromLatin1(ns::Envelope);
    const QString tns = ns::uri(binding.targetNamespace);
    if (!isoLatin)
        w.writeStartDocument();
    // Declared before the start element, these land on the Envelope and cover the whole message.
    // The "xs" prefix is fixed: Writer::content puts it into xsi:type values as text, so renaming
    // it here alone would leave those values unbound.
    w.writeNamespace(env, QStringLiteral("s"));
    w.writeNamespace(QString::fromLatin1(ns::SchemaInstance), QStringLiteral("i"));
    w.writeNamespace(QString::fromLatin1(ns::Schema), QStringLiteral("xs"));
    w.writeStartElement(env, QStringLiteral("Envelope"));
    w.writeStartElement(env, QStringLiteral("Body"));
    w.writeStartElement(tns, u(operation.name));
    // In an unqualified binding only the elements below the wrapper lose their namespace; the
    // wrapper itself stays in the target namespace.
    const QString paramNs = binding.unqualified ? QString() : tns;
    for (int i = 0; i < operation.paramCount; ++i) {
        const desc::Param &p = operation.params[i];
        w.writeStartElement(paramNs, u(p.name));
        wr->content(p.type, params[i], p.flags, p.itemName, Where{operation.name, p.name});
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return isoLatin ? encodeLatin1(text) : out;
}

QString charset(const desc::Binding &binding)
{
    // Client puts this name in the Content-Type header, so it has to follow the same latin1() test
    // that picks the encoding in writeRequest.
    return latin1(binding) ? QStringLiteral("ISO-8859-1") : QStringLiteral("utf-8");
}

QString decodeMessage(const desc::Binding &binding, const QByteArray &message)
{
    return latin1(binding) ? QString::fromLatin1(message) : QString::fromUtf8(message);
}

Value readResponse(const desc::Binding &binding, const desc::Operation &operation,
                   const QByteArray &reply, const ReadLimits &limits)
{
    // The size is checked before the style and before any parsing, so the limit also covers Rpc
    // replies. A reply of exactly maxBytes is accepted.
    if (reply.size() > limits.maxBytes)
        throw SoapError(QStringLiteral("the reply has %1 bytes, more than the %2 allowed")
                            .arg(reply.size())
                            .arg(limits.maxBytes));
    if (binding.style == desc::Style::Http)
        throw SoapError(QStringLiteral("%1 is a plain HTTP contract: %2 cannot be read as SOAP")
                            .arg(u(binding.contract), u(operation.name)));
    if (binding.style == desc::Style::Rpc)
        return rpc::readResponse(binding, operation, reply, limits);
    Reader reader(reply, limits);
    return reader.response(binding, operation);
}

QString maskSecretsText(QString message)
{
    // Group 1 is the start tag, 2 the prefix, 3 the name and 5 the end tag, so
    // <n:Password>abc</n:Password> becomes <n:Password>***</n:Password>. The listed words may
    // stand anywhere in the name, in any case. The "?" after \2 is needed for names without a
    // prefix: group 2 then takes no part in the match, and a back reference to it would fail.
    static const QRegularExpression re(
        QStringLiteral("(<([\\w.-]+:)?([\\w.-]*(?:senha|password|passwd|pwd|hashaut|seacaut|token)[\\w.-]*)(\\s[^>]*)?>)"
                       "[^<]*(</\\2?\\3\\s*>)"),
        QRegularExpression::CaseInsensitiveOption);
    message.replace(re, QStringLiteral("\\1***\\5"));
    return message;
}

QByteArray maskSecrets(const QByteArray &message)
{
    // The bytes are taken as UTF-8. A message in another charset should be decoded with
    // decodeMessage and passed to maskSecretsText, as Client::call does for requests.
    return maskSecretsText(QString::fromUtf8(message)).toUtf8();
}

} // namespace korva::soap
