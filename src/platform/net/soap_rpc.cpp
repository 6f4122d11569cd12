/*
 * Turns a call's parameter values into a SOAP 1.1 RPC/encoded request and a reply back into one
 * Value. Writing takes two passes over the same values: the first gathers the namespaces that type
 * names will need, the second writes the elements once those prefixes stand on the envelope.
 * Reading first builds a tree of the whole reply, then checks envelope, body, fault and wrapper in
 * that order, indexes the ids in the body, and converts the result by its declared type. Null is
 * std::monostate in both directions, and failures leave as SoapError, or as SoapFault when the
 * server sent a fault.
 */
#include "platform/net/soap_rpc.h"

#include "platform/net/soap_codec_detail.h"
#include "platform/net/soap_namespaces.h"
#include "platform/net/soap_registry.h"

#include <QHash>
#include <QMap>
#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <memory>

namespace korva::soap::rpc {

namespace {

using namespace detail;

// These kinds take their name and namespace from the descriptor and need a generated prefix; the
// built-in ones go under the fixed xsd prefix.
bool isNamed(desc::Kind k)
{
    return k == desc::Kind::Contract || k == desc::Kind::Array || k == desc::Kind::Enum;
}

// The schema name of a primitive kind (without prefix).
QString schemaName(desc::Kind kind)
{
    using desc::Kind;
    switch (kind) {
    case Kind::String: return QStringLiteral("string");
    case Kind::Int: return QStringLiteral("int");
    case Kind::Short: return QStringLiteral("short");
    case Kind::UnsignedByte: return QStringLiteral("unsignedByte");
    case Kind::Long: return QStringLiteral("long");
    case Kind::Boolean: return QStringLiteral("boolean");
    case Kind::Double: return QStringLiteral("double");
    case Kind::Decimal: return QStringLiteral("decimal");
    case Kind::DateTime: return QStringLiteral("dateTime");
    case Kind::AnyType: return QStringLiteral("anyType");
    case Kind::Stream: return QStringLiteral("base64Binary");
    default: return QString();
    }
}

// The calls have a fixed order: collect for each parameter, declarePrefixes while the Envelope
// start tag is open, then content. A prefix first created during content would come too late to be
// declared on the envelope.
class Writer
{
public:
    explicit Writer(QByteArray *out) : w_(out) {}
    explicit Writer(QString *out) : w_(out) {}

    QXmlStreamWriter w_;

    // Every namespace a value's xsi:type or arrayType will name, declared once on the envelope.
    void collect(const desc::TypeRef &type, const Value &value)
    {
        // Arrays travel as SOAP-ENC:Array: only their items' types are named.
        if ((type.kind == desc::Kind::Contract || type.kind == desc::Kind::Enum) && *type.name)
            prefix(u(type.ns));
        // The walk covers null and unset fields too, so a namespace may be declared for a field
        // that content later leaves out.
        if (const auto *c = std::get_if<std::unique_ptr<Contract>>(&value); c && *c) {
            const desc::Type &t = (*c)->type();
            for (int i = 0; i < t.fieldCount; ++i)
                collect(t.fields[i].type, (*c)->get(i));
        } else if (const auto *a = std::get_if<std::unique_ptr<Array>>(&value); a && *a) {
            // The item type is named by arrayType even when the array is empty, as in
            // "ns1:CepStruct[0]", so its prefix is needed before looking at the items.
            const desc::Type &t = (*a)->type();
            if (isNamed(t.item.kind))
                prefix(u(t.item.ns));
            for (int i = 0; i < (*a)->size(); ++i)
                collect(t.item, (*a)->at(i));
        }
    }

    void declarePrefixes()
    {
        // The map is keyed by the namespace as declared in the descriptors; only here does ns::uri
        // turn it into the URI sent. Two declared forms of one namespace, such as the empty one
        // and desc::TargetNs, therefore get two prefixes for the same URI, which XML allows.
        for (auto it = prefixes_.cbegin(); it != prefixes_.cend(); ++it)
            w_.writeNamespace(ns::uri(it.key().toUtf8().constData()), it.value());
    }

    // The qualified name of a type as an attribute value: "xsd:int", "ns1:CepStruct".
    QString qualified(const desc::TypeRef &type)
    {
        if (isNamed(type.kind))
            return prefix(u(type.ns)) + QLatin1Char(':') + u(type.name);
        // The xsd prefix is spelled out here and must match the one writeRequest declares for the
        // schema namespace.
        return QStringLiteral("xsd:") + schemaName(type.kind);
    }

    void typeAttribute(const QString &qname)
    {
        w_.writeAttribute(QString::fromLatin1(ns::SchemaInstance), QStringLiteral("type"), qname);
    }

    // Attributes and content of an element already started.
    void content(const desc::TypeRef &type, const Value &value, unsigned char flags,
                 const char *itemName, const QString &where)
    {
        using desc::Kind;
        // Null has to be dealt with before the fits check, because fits accepts null for every
        // type.
        if (std::holds_alternative<std::monostate>(value)) {
            if (!nillable(type, flags)) {
                // A new contract holds null in its Decimal and DateTime fields, where an Int would
                // start at 0, so null here usually means a forgotten set and gets its own message.
                if (type.kind == Kind::Decimal || type.kind == Kind::DateTime)
                    throw SoapError(
                        QStringLiteral("%1: the %2 was never set").arg(where, u(type.name)));
                throw SoapError(QStringLiteral("%1 is null and not nillable").arg(where));
            }
            // A null element carries xsi:nil alone: the return skips the xsi:type and the content.
            w_.writeAttribute(QString::fromLatin1(ns::SchemaInstance), QStringLiteral("nil"),
                              QStringLiteral("true"));
            return;
        }
        // Parameters arrive straight from the caller, without the check that Contract::set and
        // Array::append make. Testing here keeps the std::get calls below from throwing
        // std::bad_variant_access, and rejects 300 for an UnsignedByte.
        if (!fits(type, value))
            throw SoapError(QStringLiteral("%1: value of the wrong type").arg(where));
        switch (type.kind) {
        case Kind::String:
            typeAttribute(qualified(type));
            w_.writeCharacters(std::get<QString>(value));
            break;
        // The three kinds share the qint32 alternative and differ only in range, which fits has
        // already tested.
        case Kind::Int:
        case Kind::Short:
        case Kind::UnsignedByte:
            typeAttribute(qualified(type));
            w_.writeCharacters(QString::number(std::get<qint32>(value)));
            break;
        case Kind::Xml:
            throw SoapError(QStringLiteral("%1: an XML element is not written RPC/encoded").arg(where));
        case Kind::Long:
            typeAttribute(qualified(type));
            w_.writeCharacters(QString::number(std::get<qint64>(value)));
            break;
        case Kind::Boolean:
            typeAttribute(qualified(type));
            w_.writeCharacters(std::get<bool>(value) ? QStringLiteral("true")
                                                     : QStringLiteral("false"));
            break;
        case Kind::Double:
            typeAttribute(qualified(type));
            w_.writeCharacters(doubleText(std::get<double>(value)));
            break;
        case Kind::Decimal:
            typeAttribute(qualified(type));
            // The text goes out as it is held, so "1.50" keeps its trailing zero; fits has matched
            // it against Decimal::valid.
            w_.writeCharacters(std::get<Decimal>(value).text);
            break;
        case Kind::DateTime:
            typeAttribute(qualified(type));
            w_.writeCharacters(std::get<DateTime>(value).wireText());
            break;
        case Kind::AnyType: {
            // An anyType value says what it is; a value without a type travels as a string.
            const AnyValue &a = std::get<AnyValue>(value);
            // The type is held without a prefix, which is how Reader::value stores it: "xsd:int"
            // is read as "int" and written as "xsd:int" again.
            typeAttribute(QStringLiteral("xsd:")
                          + (a.type.isEmpty() ? QStringLiteral("string") : a.type));
            w_.writeCharacters(a.text);
            break;
        }
        case Kind::Stream:
            typeAttribute(qualified(type));
            w_.writeCharacters(QString::fromLatin1(std::get<Stream>(value).bytes.toBase64()));
            break;
        case Kind::Enum: {
            const desc::Type &e = resolve(type, where);
            const int i = std::get<EnumValue>(value).index;
            // fits looks only at the alternative held, not at the index, so the bounds are tested
            // here. With three values, 0 to 2 pass and 3 throws.
            if (i < 0 || i >= e.valueCount)
                throw SoapError(
                    QStringLiteral("%1: no value %2 in %3").arg(where).arg(i).arg(u(e.name)));
            typeAttribute(qualified(type));
            w_.writeCharacters(u(e.values[i]));
            break;
        }
        case Kind::Contract: {
            const Contract &c = *std::get<std::unique_ptr<Contract>>(value);
            typeAttribute(qualified(type));
            const desc::Type &t = c.type();
            for (int i = 0; i < t.fieldCount; ++i) {
                const desc::Field &f = t.fields[i];
                // An optional field is left out until it has been set. One that was set to null
                // counts as specified, so it goes on to content and becomes xsi:nil or an error.
                // Required fields are written in every case.
                if (!(f.flags & desc::Required) && !c.specified(i))
                    continue;
                w_.writeStartElement(u(f.name));
                // The place named in errors is the owning type and field, and does not grow into a
                // full path as contracts nest.
                content(f.type, c.get(i), f.flags, f.itemName,
                        u(t.name) + QLatin1Char('.') + u(f.name));
                w_.writeEndElement();
            }
            break;
        }
        case Kind::Array: {
            const Array &a = *std::get<std::unique_ptr<Array>>(value);
            const desc::TypeRef &item = a.type().item;
            w_.writeAttribute(QString::fromLatin1(ns::SchemaInstance), QStringLiteral("type"),
                              QStringLiteral("SOAP-ENC:Array"));
            // The count is part of the value: two items of a contract give "ns1:CepStruct[2]".
            // Both attributes must be written before the first item, since the start tag closes
            // there.
            w_.writeAttribute(QString::fromLatin1(ns::Encoding), QStringLiteral("arrayType"),
                              QStringLiteral("%1[%2]").arg(qualified(item)).arg(a.size()));
            // An item name given by the field or parameter wins over the one of the array type;
            // null and empty both fall back to the latter.
            const QString name = u(itemName && *itemName ? itemName : a.type().itemName);
            for (int i = 0; i < a.size(); ++i) {
                w_.writeStartElement(name);
                // Items have no flags or item name of their own, so an array inside an array uses
                // its own type's item name. An error in an item names the array, not the position.
                content(item, a.at(i), 0, nullptr, where);
                w_.writeEndElement();
            }
            break;
        }
        }
    }

private:
    // Returns the prefix of a declared namespace, creating it on first use. Entries are never
    // removed, so the size gives a fresh number: with two held, the next is ns3.
    QString prefix(const QString &declaredNs)
    {
        auto it = prefixes_.constFind(declaredNs);
        if (it != prefixes_.cend())
            return *it;
        const QString p = QStringLiteral("ns%1").arg(prefixes_.size() + 1);
        prefixes_.insert(declaredNs, p);
        return p;
    }

    // Iteration is in namespace order while numbers follow first use, so ns2 may be declared
    // before ns1.
    QMap<QString, QString> prefixes_; // declared namespace -> prefix
};

// The reply as a small tree: references can point forwards, so a value cannot be read as it
// streams past.
struct Node
{
    // The text is the element's own character data, without that of its children.
    QString ns, name, text;
    QXmlStreamAttributes attributes;
    std::vector<std::unique_ptr<Node>> children;
    // Where the parser stood after reading the start tag, kept for error messages raised once
    // parsing is over.
    qint64 line = 0, column = 0;
};

bool isSchemaInstance(QStringView uri)
{
    // Older servers write the 1999 schema-instance namespace; both mean the same here.
    return uri.endsWith(QLatin1String("/XMLSchema-instance"));
}

// A missing attribute and an empty one both come back as an empty string.
QString schemaInstanceAttribute(const Node &n, QLatin1String name)
{
    for (const QXmlStreamAttribute &a : n.attributes)
        if (a.name() == name && isSchemaInstance(a.namespaceUri()))
            return a.value().toString();
    return QString();
}

// Matches only attributes without a namespace, which is how SOAP 1.1 writes id and href; a
// prefixed attribute with the same local name is passed over.
QString plainAttribute(const Node &n, QLatin1String name)
{
    for (const QXmlStreamAttribute &a : n.attributes)
        if (a.name() == name && a.namespaceUri().isEmpty())
            return a.value().toString();
    return QString();
}

// Good for one reply: response consumes the stream and fills the id index. The index points into
// the tree that response owns, so it is of use only while that call runs.
class Reader
{
public:
    Reader(const QByteArray &xml, const ReadLimits &limits) : r_(xml), limits_(limits) {}

    // Uses the node's position when one is given, otherwise the parser's current one. The message
    // is inserted last so that a "%1" in text taken from the reply is not mistaken for a
    // placeholder.
    [[noreturn]] void fail(const QString &message, const Node *at = nullptr)
    {
        throw SoapError(QStringLiteral("line %1, column %2: %3")
                            .arg(at ? at->line : r_.lineNumber())
                            .arg(at ? at->column : r_.columnNumber())
                            .arg(message));
    }

    // Builds the tree with an explicit stack instead of recursion. The depth limit enforced here
    // also bounds the recursion of index, which has no check of its own.
    std::unique_ptr<Node> parse()
    {
        std::unique_ptr<Node> root;
        std::vector<Node *> open;
        while (!r_.atEnd()) {
            const auto token = r_.readNext();
            // SOAP 1.1 does not allow a document type declaration, and it is also where entities
            // would be declared, so parsing stops before anything after it is read.
            if (token == QXmlStreamReader::DTD)
                fail(QStringLiteral("a reply with a DOCTYPE is refused"));
            if (token == QXmlStreamReader::EntityReference)
                fail(QStringLiteral("entity references are refused"));
            if (r_.hasError())
                fail(r_.errorString());
            if (token == QXmlStreamReader::StartElement) {
                // The size is tested before the new element is pushed: with a limit of 3, a fourth
                // nested start tag fails.
                if (int(open.size()) >= limits_.maxDepth)
                    fail(QStringLiteral("the reply nests deeper than %1 elements")
                             .arg(limits_.maxDepth));
                auto node = std::make_unique<Node>();
                node->ns = r_.namespaceUri().toString();
                node->name = r_.name().toString();
                node->attributes = r_.attributes();
                node->line = r_.lineNumber();
                node->column = r_.columnNumber();
                // The plain pointer is taken first because both branches below move the node away.
                // It stays valid, since the node itself does not move in memory.
                Node *raw = node.get();
                if (open.empty()) {
                    if (root)
                        fail(QStringLiteral("more than one root element"));
                    root = std::move(node);
                } else {
                    open.back()->children.push_back(std::move(node));
                }
                open.push_back(raw);
            } else if (token == QXmlStreamReader::EndElement) {
                open.pop_back();
            } else if (token == QXmlStreamReader::Characters && !open.empty()) {
                // Text is appended because it can come in pieces: "12", a comment and "3" give
                // "123". Text outside the root has no element to go to and is dropped.
                open.back()->text += r_.text();
            }
        }
        if (r_.hasError())
            fail(r_.errorString());
        if (!root)
            fail(QStringLiteral("the reply is empty"));
        return root;
    }

    void index(const Node &n)
    {
        const QString id = plainAttribute(n, QLatin1String("id"));
        // If an id occurs twice, the later element in document order replaces the earlier one.
        if (!id.isEmpty())
            ids_.insert(id, &n);
        for (const auto &c : n.children)
            index(*c);
    }

    // Follows href="#id" to the element it names; the hops count as depth, so a reference
    // loop ends in an error instead of running for ever.
    const Node &target(const Node &n, int &depth)
    {
        // The caller's depth is raised by each hop. With a limit of 10 and a start at depth 4, six
        // hops are followed and the seventh fails.
        const Node *at = &n;
        for (;;) {
            const QString href = plainAttribute(*at, QLatin1String("href"));
            if (href.isEmpty())
                return *at;
            if (++depth > limits_.maxDepth)
                fail(
                    QStringLiteral("the reply nests deeper than %1 elements").arg(limits_.maxDepth),
                    at);
            // Only references within the document can be resolved; an href without a leading '#'
            // gives nullptr and ends in the error below.
            const Node *next =
                href.startsWith(QLatin1Char('#')) ? ids_.value(href.mid(1)) : nullptr;
            if (!next)
                fail(QStringLiteral("unresolved reference %1").arg(href), at);
            at = next;
        }
    }

    // Converts one element by the declared type; an xsi:type in the reply matters only for
    // AnyType. An element referenced from two places is converted twice, giving two separate
    // objects, because each Value owns what it holds.
    Value value(const Node &element, const desc::TypeRef &type, int depth, const QString &where)
    {
        using desc::Kind;
        const Node &n = target(element, depth);
        // The depth grows by one per field or item and by one per hop, so a contract whose field
        // refers back to the contract itself also ends here.
        if (depth > limits_.maxDepth)
            fail(QStringLiteral("the reply nests deeper than %1 elements").arg(limits_.maxDepth),
                 &n);
        // Null is looked for on the element a reference leads to, not on the one carrying the
        // href. It is accepted for any type; nillability is not consulted on reading.
        const QString nil = schemaInstanceAttribute(n, QLatin1String("nil"));
        if (nil == QLatin1String("true") || nil == QLatin1String("1")
            || schemaInstanceAttribute(n, QLatin1String("null")) == QLatin1String("1"))
            return std::monostate{};
        // The trimmed text serves the simple kinds and enumerations, so " 42 " reads as 42. String
        // and AnyType take the untrimmed text, where spaces are data.
        const QString text = n.text.trimmed();
        switch (type.kind) {
        case Kind::String: return n.text;
        case Kind::Xml: fail(QStringLiteral("%1: an XML element is not read RPC/encoded").arg(where), &n);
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
            if (auto v = simpleValue(type.kind, text, expected))
                return std::move(*v);
            fail(QStringLiteral("%1: not %2").arg(where, QLatin1String(expected)), &n);
        }
        case Kind::AnyType: {
            // Only the local part is kept, without resolving the prefix. With no xsi:type the type
            // stays empty, which the writer sends as a string.
            QString xsiType = schemaInstanceAttribute(n, QLatin1String("type"));
            if (const int colon = xsiType.indexOf(QLatin1Char(':')); colon >= 0)
                xsiType = xsiType.mid(colon + 1);
            return AnyValue{xsiType, n.text};
        }
        case Kind::Enum: {
            // Case is ignored, so if two values differ only in case the first one listed is
            // chosen.
            const desc::Type &e = resolve(type, where);
            for (int i = 0; i < e.valueCount; ++i)
                if (text.compare(u(e.values[i]), Qt::CaseInsensitive) == 0)
                    return EnumValue{i};
            fail(QStringLiteral("%1: enumeration %2 has no value '%3'").arg(where, u(e.name), text),
                 &n);
        }
        case Kind::Contract: {
            // Fields the reply does not mention keep the constructor's defaults and stay
            // unspecified. If an element occurs twice, the later one replaces the earlier.
            const desc::Type &t = resolve(type, where);
            auto c = std::make_unique<Contract>(t);
            // Accessors are unqualified; a field is known by its local name, unknown ones are
            // skipped, and the order does not matter.
            for (const auto &child : n.children) {
                for (int i = 0; i < t.fieldCount; ++i) {
                    if (child->name != u(t.fields[i].name))
                        continue;
                    c->set(i, value(*child, t.fields[i].type, depth + 1,
                                    u(t.name) + QLatin1Char('.') + u(t.fields[i].name)));
                    break;
                }
            }
            return c;
        }
        case Kind::Array: {
            // The number of child elements decides the length; the size in arrayType is not read.
            const desc::Type &a = resolve(type, where);
            auto array = std::make_unique<Array>(a);
            // Every child is an item, whatever its name ("item" by custom).
            for (const auto &child : n.children)
                array->append(value(*child, a.item, depth + 1, where));
            return array;
        }
        }
        fail(QStringLiteral("%1: unknown type").arg(where), &n);
    }

    // The code keeps its prefix, as in "SOAP-ENV:Server". Children other than these two are
    // ignored, and a missing one leaves its string empty.
    [[noreturn]] void fault(const Node &f)
    {
        QString code, text;
        for (const auto &c : f.children) {
            if (c->name == QLatin1String("faultcode"))
                code = c->text.trimmed();
            else if (c->name == QLatin1String("faultstring"))
                text = c->text.trimmed();
        }
        throw SoapFault(code, text);
    }

    Value response(const desc::Operation &op)
    {
        const std::unique_ptr<Node> root = parse();
        const QString env = QString::fromLatin1(ns::Envelope);
        if (root->ns != env || root->name != QLatin1String("Envelope"))
            fail(QStringLiteral("the reply is no SOAP envelope"), root.get());
        const Node *body = nullptr;
        for (const auto &c : root->children)
            if (c->ns == env && c->name == QLatin1String("Body"))
                body = c.get();
        if (!body)
            fail(QStringLiteral("the reply has no SOAP body"), root.get());
        if (body->children.empty())
            fail(QStringLiteral("the reply's body is empty"), body);
        // The wrapper is the body's first element; elements with ids that it refers to may follow
        // as its siblings.
        const Node &wrapper = *body->children.front();
        // This must come before the name check, which would otherwise report a fault as an
        // unexpected wrapper.
        if (wrapper.ns == env && wrapper.name == QLatin1String("Fault"))
            fault(wrapper);
        // Only the local name is compared, not the namespace.
        if (wrapper.name != u(op.name) + QLatin1String("Response"))
            fail(QStringLiteral("expected %1Response, found %2").arg(u(op.name), wrapper.name),
                 &wrapper);
        // An operation without a result, and a wrapper without children, both give null rather
        // than an error.
        if (!*op.result.name || wrapper.children.empty())
            return std::monostate{};
        index(*body);
        // Depth starts at 4 because Envelope, Body and wrapper are levels 1 to 3, which keeps the
        // count in step with parse. The index must be filled before this call.
        return value(*wrapper.children.front(), op.result, 4, u(op.name));
    }

private:
    QXmlStreamReader r_;
    ReadLimits limits_;
    QHash<QString, const Node *> ids_;
};

} // namespace

// The params are matched to the operation's parameters by position, so there must be one value for
// each.
QByteArray writeRequest(const desc::Binding &binding, const desc::Operation &operation,
                        const std::vector<Value> &params)
{
    // Qt writes UTF-8 only: an ISO-8859-1 message is written as text and encoded after.
    QByteArray out;
    QString text;
    const bool isoLatin = latin1(binding);
    std::unique_ptr<Writer> writer =
        isoLatin ? std::make_unique<Writer>(&text) : std::make_unique<Writer>(&out);
    Writer &wr = *writer;
    QXmlStreamWriter &w = wr.w_;
    for (int i = 0; i < operation.paramCount; ++i)
        wr.collect(operation.params[i].type, params[i]);
    const QString env = QString::fromLatin1(ns::Envelope);
    if (!isoLatin)
        w.writeStartDocument();
    // These four are written before any element is open, so they attach to the next one started,
    // the Envelope.
    w.writeNamespace(env, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(QString::fromLatin1(ns::Schema), QStringLiteral("xsd"));
    w.writeNamespace(QString::fromLatin1(ns::SchemaInstance), QStringLiteral("xsi"));
    w.writeNamespace(QString::fromLatin1(ns::Encoding), QStringLiteral("SOAP-ENC"));
    w.writeStartElement(env, QStringLiteral("Envelope"));
    wr.declarePrefixes();
    w.writeStartElement(env, QStringLiteral("Body"));
    // Written while the Body start tag is open, so tns is declared on Body and is ready for the
    // wrapper.
    w.writeNamespace(ns::uri(binding.targetNamespace), QStringLiteral("tns"));
    w.writeStartElement(ns::uri(binding.targetNamespace), u(operation.name));
    w.writeAttribute(env, QStringLiteral("encodingStyle"), QString::fromLatin1(ns::Encoding));
    for (int i = 0; i < operation.paramCount; ++i) {
        const desc::Param &p = operation.params[i];
        // The name stays unqualified because all namespaces above have prefixes; a default
        // namespace would take these elements in.
        w.writeStartElement(u(p.name));
        wr.content(p.type, params[i], p.flags, p.itemName,
                   u(operation.name) + QLatin1Char('.') + u(p.name));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return isoLatin ? encodeLatin1(text) : out;
}

// The reply is checked against the operation alone, so the binding is left unnamed.
Value readResponse(const desc::Binding &, const desc::Operation &operation, const QByteArray &reply,
                   const ReadLimits &limits)
{
    Reader reader(reply, limits);
    return reader.response(operation);
}

} // namespace korva::soap::rpc
