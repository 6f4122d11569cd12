/*
 * Builds values from contract descriptors, sends them through the SOAP writer and reader, and
 * reports where two values differ. Filler walks a type's field table recursively and looks nested
 * contracts, arrays and enumerations up in the process-wide registry, so registerReached has to
 * run before a type that refers to others is filled. Messages are read back as replies of a
 * made-up operation Eco. echo and replyOf get their message by describing the reply as a request
 * with one parameter, while readParameter and readEcho assemble the reply XML themselves.
 */
#include "contract_support.h"

#include "platform/net/soap_namespaces.h"

#include <QTimeZone>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstring>
#include <limits>

namespace korva::soap::test {

namespace {

using desc::Kind;

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

// Turns a failed registry lookup into a SoapError naming the type and its namespace, so the
// callers can use the descriptor without a null check.
const desc::Type &registered(const desc::TypeRef &ref)
{
    const desc::Type *t = TypeRegistry::instance().find(ref);
    if (!t)
        throw SoapError(QStringLiteral("%1 of %2 is not registered").arg(u(ref.name), u(ref.ns)));
    return *t;
}

class Filler
{
public:
    Filler(Fill fill, int maxDepth) : fill_(fill), maxDepth_(maxDepth) {}

    std::unique_ptr<Contract> contract(const desc::Type &type, int depth)
    {
        auto c = std::make_unique<Contract>(type);
        for (int i = 0; i < type.fieldCount; ++i) {
            const desc::Field &f = type.fields[i];
            if (fill_ == Fill::Nulls) {
                // Strings, contracts, arrays and anyType count as nillable by their kind, without
                // the flag. So under Fill::Nulls even a required string is set to null, a required
                // int falls through to a real value, and an optional int stays unset.
                const bool nillable = (f.flags & desc::Nullable) || f.type.kind == Kind::String
                                      || f.type.kind == Kind::Contract || f.type.kind == Kind::Array
                                      || f.type.kind == Kind::AnyType;
                if (nillable)
                    c->set(i, std::monostate{});
                // A required value has to be there: it is written in every message.
                if (nillable || !(f.flags & desc::Required))
                    continue;
            }
            Value v = value(f.type, depth, i, u(f.name));
            // Setting std::monostate would mark the field as an explicit null, which is written as
            // a nil element. Skipping the call leaves it unset and out of the message.
            if (!std::holds_alternative<std::monostate>(v))
                c->set(i, std::move(v));
        }
        return c;
    }

    // Null means "leave the field unset": a contract below the depth cut.
    Value value(const desc::TypeRef &type, int depth, int index, const QString &label)
    {
        switch (type.kind) {
        case Kind::String: return QStringLiteral("%1 <&\"ção>").arg(label);
        case Kind::Int:
            // The index alternates the extremes: field 0 gets 2147483647, field 1 gets
            // -2147483648, so neighbours that were swapped would show up in a comparison.
            return index % 2 ? std::numeric_limits<qint32>::min() : std::numeric_limits<qint32>::max();
        case Kind::Long: return qint64(3000000000LL) + index;
        case Kind::Short: return qint32(index % 2 ? -32768 : 32767);
        case Kind::UnsignedByte: return qint32(255);
        case Kind::Xml: return XmlElement{QStringLiteral("<x:e xmlns:x=\"urn:eco\">%1</x:e>").arg(index)};
        case Kind::Boolean: return true;
        case Kind::Double: return 12345678901.5;
        case Kind::Decimal: return Decimal{QStringLiteral("-123456789012345678901.234567890")};
        case Kind::DateTime:
            return QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0, 123), Qt::OffsetFromUTC, -3 * 3600);
        case Kind::AnyType: return AnyValue{QStringLiteral("string"), label + QStringLiteral(" <&>")};
        // The length is given because the data starts with a zero byte, at which a plain C string
        // would end.
        case Kind::Stream: return Stream{QByteArray("\0\xff<", 3)};
        case Kind::Enum: return EnumValue{registered(type).valueCount - 1};
        case Kind::Contract:
            // The root is built at depth 0. With maxDepth 2 its children get depth 1 and theirs
            // depth 2; a contract field met at depth 2 stays unset. This also ends the recursion
            // for types that contain themselves.
            if (depth >= maxDepth_)
                return std::monostate{};
            return contract(registered(type), depth + 1);
        case Kind::Array: {
            const desc::Type &a = registered(type);
            // Cut here as well, or the array would be written with two null items. Arrays of plain
            // values are still filled at the cut. Items receive the array's own depth, since the
            // contract case adds the level.
            if (a.item.kind == Kind::Contract && depth >= maxDepth_)
                return std::monostate{};
            auto array = std::make_unique<Array>(a);
            for (int i = 0; i < 2; ++i)
                array->append(value(a.item, depth, i, QStringLiteral("%1[%2]").arg(label).arg(i)));
            return array;
        }
        }
        return std::monostate{};
    }

private:
    Fill fill_;
    int maxDepth_;
};

const char *const kEcoNs =
    R"(xmlns:s="http://schemas.xmlsoap.org/soap/envelope/" )"
    R"(xmlns:i="http://www.w3.org/2001/XMLSchema-instance" )"
    R"(xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:t="http://tempuri.org/" )"
    R"(xmlns:a="http://schemas.microsoft.com/2003/10/Serialization/Arrays")";

const desc::Binding &ecoBinding()
{
    static const desc::Binding binding{"IEco", desc::TargetNs, "utf-8",
                                       "%tns%IEco/%operationName%", desc::Style::Document,
                                       nullptr, 0, false};
    return binding;
}

desc::Operation readOperation(const desc::TypeRef &type)
{
    return {"Eco", nullptr, 0, type, nullptr};
}

} // namespace

// Results follow the order of the namespace list first, then the order of files and types.
// Namespaces must match exactly, so a parent does not bring in its children, and one listed twice
// yields its contracts twice. The pointers refer to the catalogue's own descriptors.
QList<const desc::Type *> declaredContracts(const desc::Catalogue &catalogue,
                                            const QStringList &namespaces)
{
    QList<const desc::Type *> out;
    for (const QString &ns : namespaces)
        for (int f = 0; f < catalogue.fileCount; ++f) {
            const desc::File &file = *catalogue.files[f];
            if (ns != u(file.ns))
                continue;
            for (int t = 0; t < file.typeCount; ++t)
                if (file.types[t].form == desc::TypeForm::Contract)
                    out << &file.types[t];
        }
    return out;
}

void registerReached(const desc::Catalogue &catalogue, const QList<const desc::Type *> &roots)
{
    QList<desc::TypeRef> refs;
    for (const desc::Type *t : roots)
        refs << ref(*t);
    registerTypes(reachableTypes(catalogue, refs, QStringLiteral("test")));
}

std::unique_ptr<Contract> filled(const desc::Type &type, Fill fill, int maxDepth)
{
    return Filler(fill, maxDepth).contract(type, 0);
}

Value filledValue(const desc::TypeRef &type, Fill fill, int maxDepth)
{
    // A contract goes through filled() to start at depth 0. Through value() it would start at
    // depth 1 and nest one level less than maxDepth allows.
    if (type.kind == Kind::Contract)
        return filled(registered(type), fill, maxDepth);
    return Filler(fill, maxDepth).value(type, 0, 0, u(type.name));
}

QString difference(const Value &a, const Value &b, const QString &path)
{
    // Equal indexes make the std::get calls on b below valid, as both sides then hold the same
    // alternative.
    if (a.index() != b.index())
        return path + QStringLiteral(" (null or kind)");
    if (const auto *ca = std::get_if<std::unique_ptr<Contract>>(&a)) {
        const Contract &x = **ca, &y = *std::get<std::unique_ptr<Contract>>(b);
        // Descriptors are compared by address, which tells types of one name in different
        // namespaces apart.
        if (&x.type() != &y.type())
            return path + QStringLiteral(" (type)");
        for (int i = 0; i < x.type().fieldCount; ++i) {
            const QString here = path + QLatin1Char('.') + u(x.type().fields[i].name);
            if (x.specified(i) != y.specified(i))
                return here + QStringLiteral(" (specified)");
            if (QString d = difference(x.get(i), y.get(i), here); !d.isEmpty())
                return d;
        }
        return {};
    }
    if (const auto *aa = std::get_if<std::unique_ptr<Array>>(&a)) {
        const Array &x = **aa, &y = *std::get<std::unique_ptr<Array>>(b);
        if (&x.type() != &y.type() || x.size() != y.size())
            return path + QStringLiteral(" (array)");
        for (int i = 0; i < x.size(); ++i)
            if (QString d = difference(x.at(i), y.at(i), QStringLiteral("%1[%2]").arg(path).arg(i));
                !d.isEmpty())
                return d;
        return {};
    }
    // Contracts and arrays have returned by now; comparing their unique_ptrs with == would compare
    // addresses instead of contents.
    return a == b ? QString() : path;
}

Value echo(const desc::TypeRef &type, Value &value, QByteArray *wire, const ReadLimits &limits)
{
    const char *itemName = nullptr;
    if (type.kind == Kind::Array)
        itemName = registered(type).itemName;
    const desc::Param param{"EcoResult", type, 0, itemName};
    const desc::Operation write{"EcoResponse", &param, 1, {Kind::Contract, "", ""}, nullptr};
    // A Value can own a contract or an array and cannot be copied, so it is lent to the parameter
    // list and moved back on both the normal and the throwing path.
    std::vector<Value> params;
    params.push_back(std::move(value));
    QByteArray message;
    try {
        message = writeRequest(ecoBinding(), write, params);
    } catch (...) {
        value = std::move(params[0]);
        throw;
    }
    value = std::move(params[0]);
    // Handed out before the reply is read, so the caller has the message even when reading throws.
    if (wire)
        *wire = message;
    return readResponse(ecoBinding(), readOperation(type), message, limits);
}

QByteArray replyOf(const desc::Operation &operation, Value &result)
{
    // These two arrays own the names that the descriptors below point into, so they have to live
    // until writeRequest has returned.
    const QByteArray response = QByteArray(operation.name) + "Response";
    const QByteArray resultName = QByteArray(operation.name) + "Result";
    const char *itemName = nullptr;
    if (operation.result.kind == Kind::Array)
        itemName = registered(operation.result).itemName;
    const desc::Param param{resultName.constData(), operation.result, 0, itemName};
    const desc::Operation write{response.constData(), &param, 1, {Kind::Contract, "", ""},
                                nullptr};
    std::vector<Value> params;
    params.push_back(std::move(result));
    QByteArray message;
    try {
        message = writeRequest(ecoBinding(), write, params);
    } catch (...) {
        result = std::move(params[0]);
        throw;
    }
    result = std::move(params[0]);
    return message;
}

Value readParameter(const QByteArray &request, int index, const desc::TypeRef &type,
                    const ReadLimits &limits)
{
    // Copies the parameter's attributes and content under EcoResult; the writer declares every
    // namespace the copy uses, and the envelope's usual prefixes stay, since xsi:type values
    // name their types through them.
    const QString tns = ns::uri(desc::TargetNs);
    QByteArray reply;
    QXmlStreamWriter w(&reply);
    w.writeStartDocument();
    w.writeNamespace(QString::fromLatin1(ns::Envelope), QStringLiteral("s"));
    w.writeNamespace(QString::fromLatin1(ns::SchemaInstance), QStringLiteral("i"));
    w.writeNamespace(QString::fromLatin1(ns::Schema), QStringLiteral("xs"));
    w.writeStartElement(QString::fromLatin1(ns::Envelope), QStringLiteral("Envelope"));
    w.writeStartElement(QString::fromLatin1(ns::Envelope), QStringLiteral("Body"));
    w.writeStartElement(tns, QStringLiteral("EcoResponse"));
    QXmlStreamReader r(request);
    // param counts the elements at level 4 from 0. For index 1 the first parameter makes it 0 and
    // is skipped, the second makes it 1 and starts the copy.
    int level = 0, param = -1;
    bool copying = false;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            ++level;
            // Envelope 1, Body 2, the operation's wrapper 3, its parameters 4.
            if (level == 4 && ++param == index) {
                copying = true;
                w.writeStartElement(tns, QStringLiteral("EcoResult"));
            } else if (copying) {
                w.writeStartElement(r.namespaceUri().toString(), r.name().toString());
            } else {
                // Skips the attribute copy below, which would otherwise have no open element of
                // its own to write to.
                continue;
            }
            for (const auto &a : r.attributes())
                w.writeAttribute(a.namespaceUri().toString(), a.name().toString(),
                                 a.value().toString());
        } else if (t == QXmlStreamReader::EndElement) {
            if (copying)
                w.writeEndElement();
            // Compares the level before the decrement, so copying stops at the parameter's own end
            // tag, after that tag has been written, and not at the end of a nested element.
            if (level-- == 4)
                copying = false;
        } else if (t == QXmlStreamReader::Characters && copying) {
            w.writeCharacters(r.text().toString());
        }
    }
    // The loop also ends on malformed XML, so the error has to be asked for. Too few parameters
    // leave param below index: two parameters give 1, which is less than index 2.
    if (r.hasError() || param < index)
        throw SoapError(QStringLiteral("the request has no readable parameter %1").arg(index));
    w.writeEndDocument();
    return readResponse(ecoBinding(), readOperation(type), reply, limits);
}

Value readEcho(const desc::TypeRef &type, const QByteArray &resultContent,
               const QString &extraNamespaces, const ReadLimits &limits)
{
    // The content goes in unescaped, so a test can pass broken XML. It may use the prefix d for
    // the type's own namespace, besides those in kEcoNs; further declarations come in through
    // extraNamespaces.
    const QByteArray reply = QByteArray("<s:Envelope ") + kEcoNs + " xmlns:d=\""
                             + ns::uri(type.ns).toUtf8() + "\" " + extraNamespaces.toUtf8()
                             + "><s:Body><t:EcoResponse><t:EcoResult>" + resultContent
                             + "</t:EcoResult></t:EcoResponse></s:Body></s:Envelope>";
    return readResponse(ecoBinding(), readOperation(type), reply, limits);
}

QStringList resultChildren(const QByteArray &message)
{
    QXmlStreamReader r(message);
    QStringList out;
    // 0 outside the result element, 1 directly inside it, more for deeper levels. The name is
    // recorded before the increment, so neither EcoResult itself nor a grandchild is listed.
    int inResult = 0;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            if (inResult == 1)
                out << r.name().toString();
            if (inResult > 0 || r.name() == QLatin1String("EcoResult"))
                ++inResult;
        } else if (t == QXmlStreamReader::EndElement && inResult > 0) {
            --inResult;
        }
    }
    return out;
}

} // namespace korva::soap::test
