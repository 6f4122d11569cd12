/*
 * Implements the values that travel in SOAP messages: contracts and arrays whose shape comes from
 * static descriptors, plus the checks on what a field or item may hold. Contract::set and
 * Array::append pass each value through fits before storing it, so a stored value agrees with its
 * declared type or is null. Contracts and arrays own what is put into them and share one count of
 * live objects.
 */
#include "platform/net/soap_value.h"

#include "platform/net/soap_namespaces.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <atomic>
#include <cstdint>
#include <cstring>

namespace korva::soap {

namespace {
// Counts contracts and arrays together; atomic so that objects may be created and destroyed on
// different threads.
std::atomic<int> g_live{0};

QString typeName(const desc::Type &t)
{
    return QString::fromUtf8(t.name);
}

// Why a value does not fit: out of the kind's range, or of another type.
QString misfit(const desc::TypeRef &type, const Value &value)
{
    // Meant for values that fits has refused. 300 for an UnsignedByte is reported as out of range;
    // a qint32 given to a String passes the default 32-bit range and is reported as the wrong
    // type.
    if (const auto *i = std::get_if<qint32>(&value); i && !inRange(type.kind, *i))
        return QStringLiteral("%1 is out of the range of %2").arg(*i).arg(QString::fromUtf8(type.name));
    if (type.kind == desc::Kind::Xml && std::holds_alternative<XmlElement>(value))
        return QStringLiteral("not one well-formed XML element");
    return QStringLiteral("value of the wrong type");
}
} // namespace

// Maps a namespace as declared in a descriptor to the URI sent. The named constants and the empty
// string are tested first; what has "://" or starts with "urn:" is used unchanged, and the rest is
// appended to the data contract base. The comparison is by content, so equal strings at different
// addresses match.
QString ns::uri(const char *declared)
{
    if (std::strcmp(declared, desc::ArraysNs) == 0)
        return QString::fromLatin1(Arrays);
    if (std::strcmp(declared, desc::MessageNs) == 0)
        return QString::fromLatin1(Message);
    if (std::strcmp(declared, desc::TargetNs) == 0 || !*declared)
        return QString::fromLatin1(Target);
    if (std::strstr(declared, "://") || std::strncmp(declared, "urn:", 4) == 0)
        return QString::fromUtf8(declared);
    return QString::fromLatin1(DataContractBase) + QString::fromUtf8(declared);
}

// Accepts "12", "12.", ".5" and "-3.4"; refuses the empty string, a lone ".", "1e5" and "1,5".
bool Decimal::valid(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return re.match(text).hasMatch();
}

// Parses the whole text to make sure it is one element: "<a/>" passes, while "<a/><b/>", "x<a/>"
// and the empty string fail. Comments and white space around the element are allowed.
bool XmlElement::valid(const QString &xml)
{
    QXmlStreamReader r(xml);
    int roots = 0, level = 0;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference: return false;
        case QXmlStreamReader::StartElement:
            if (level++ == 0)
                ++roots;
            break;
        case QXmlStreamReader::EndElement: --level; break;
        case QXmlStreamReader::Characters:
            if (level == 0 && !r.isWhitespace())
                return false;
            break;
        default: break;
        }
    }
    return !r.hasError() && roots == 1;
}

// Kinds other than Short and UnsignedByte get the 32-bit range, Long included, so this is no test
// for a Long; fits does not use it for one.
bool inRange(desc::Kind kind, qint64 value)
{
    switch (kind) {
    case desc::Kind::Short: return value >= -32768 && value <= 32767;
    case desc::Kind::UnsignedByte: return value >= 0 && value <= 255;
    default: return value >= INT32_MIN && value <= INT32_MAX;
    }
}

// The C++ type of each zero matters, since it picks the alternative that fits later demands:
// qint32(0) would not do for a Long. Kinds not listed start as null. That includes contracts, so a
// type with a field of its own type does not build itself without end.
Value defaultValue(const desc::TypeRef &type)
{
    using desc::Kind;
    switch (type.kind) {
    case Kind::String: return QString();
    case Kind::Int:
    case Kind::Short:
    case Kind::UnsignedByte: return qint32(0);
    case Kind::Long: return qint64(0);
    case Kind::Boolean: return false;
    case Kind::Double: return 0.0;
    case Kind::Enum: return EnumValue{0};
    default: return std::monostate{};
    }
}

bool fits(const desc::TypeRef &type, const Value &value)
{
    using desc::Kind;
    // Null fits everything here; whether it may be sent is decided when the message is written.
    if (std::holds_alternative<std::monostate>(value))
        return true;
    switch (type.kind) {
    case Kind::String: return std::holds_alternative<QString>(value);
    case Kind::Int: return std::holds_alternative<qint32>(value);
    case Kind::Short:
    case Kind::UnsignedByte:
        return std::holds_alternative<qint32>(value) && inRange(type.kind, std::get<qint32>(value));
    case Kind::Xml:
        return std::holds_alternative<XmlElement>(value)
               && XmlElement::valid(std::get<XmlElement>(value).xml);
    case Kind::Long: return std::holds_alternative<qint64>(value);
    case Kind::Boolean: return std::holds_alternative<bool>(value);
    case Kind::Double: return std::holds_alternative<double>(value);
    case Kind::Decimal:
        return std::holds_alternative<Decimal>(value) && Decimal::valid(std::get<Decimal>(value).text);
    case Kind::DateTime: return std::holds_alternative<DateTime>(value)
                                && std::get<DateTime>(value).value.isValid();
    case Kind::AnyType: return std::holds_alternative<AnyValue>(value);
    case Kind::Stream: return std::holds_alternative<Stream>(value);
    case Kind::Enum: return std::holds_alternative<EnumValue>(value);
    case Kind::Contract: {
        const auto *c = std::get_if<std::unique_ptr<Contract>>(&value);
        // A null unique_ptr does not fit: null has to be std::monostate. Types are compared by
        // name and namespace, not by descriptor address.
        return c && *c && std::strcmp((*c)->type().name, type.name) == 0
               && std::strcmp((*c)->type().ns, type.ns) == 0;
    }
    case Kind::Array: {
        const auto *a = std::get_if<std::unique_ptr<Array>>(&value);
        return a && *a && std::strcmp((*a)->type().name, type.name) == 0
               && std::strcmp((*a)->type().ns, type.ns) == 0;
    }
    }
    return false;
}

// Values and specified flags run parallel to the descriptor's fields. The descriptor is kept by
// pointer, so it must outlive the contract.
Contract::Contract(const desc::Type &type) : type_(&type)
{
    ++g_live;
    values_.reserve(type.fieldCount);
    for (int i = 0; i < type.fieldCount; ++i)
        values_.push_back(defaultValue(type.fields[i].type));
    specified_.assign(type.fieldCount, false);
}

Contract::~Contract()
{
    // Arrays free their items, then every object held in a field goes, each exactly once:
    // unique ownership leaves no way to free one twice.
    values_.clear();
    --g_live;
}

int Contract::liveCount()
{
    return g_live.load();
}

// The match is case-sensitive, and -1 tells the callers to throw.
int Contract::fieldIndex(const QString &name) const
{
    for (int i = 0; i < type_->fieldCount; ++i)
        if (name == QString::fromUtf8(type_->fields[i].name))
            return i;
    return -1;
}

Value Contract::set(const QString &field, Value value)
{
    const int i = fieldIndex(field);
    if (i < 0)
        throw SoapError(QStringLiteral("%1 has no field %2").arg(typeName(*type_), field));
    return set(i, std::move(value));
}

// The index must be a valid field position. The old value is handed back to the caller, who then
// owns it; ignoring the result frees it.
Value Contract::set(int index, Value value)
{
    const desc::Field &f = type_->fields[index];
    // Checked before anything changes, so a refused value leaves the field as it was.
    if (!fits(f.type, value))
        throw SoapError(QStringLiteral("%1.%2: %3")
                            .arg(typeName(*type_), QString::fromUtf8(f.name), misfit(f.type, value)));
    Value old = std::move(values_[index]);
    values_[index] = std::move(value);
    // Only optional fields are marked, and setting null marks them too. For a required field the
    // flag stays false even after a set.
    if (!(f.flags & desc::Required))
        specified_[index] = true;
    return old;
}

const Value &Contract::get(const QString &field) const
{
    const int i = fieldIndex(field);
    if (i < 0)
        throw SoapError(QStringLiteral("%1 has no field %2").arg(typeName(*type_), field));
    // The reference is to the contract's own slot: it shows later sets and ends with the contract.
    return values_[i];
}

bool Contract::specified(const QString &field) const
{
    const int i = fieldIndex(field);
    if (i < 0)
        throw SoapError(QStringLiteral("%1 has no field %2").arg(typeName(*type_), field));
    return specified_[i];
}

Array::Array(const desc::Type &type) : type_(&type)
{
    ++g_live;
}

Array::~Array()
{
    // Items go first, so contracts and arrays among them are off the count before this array is.
    items_.clear();
    --g_live;
}

// Takes ownership of the item. A null item is accepted, and a refused one leaves the array
// unchanged.
void Array::append(Value item)
{
    if (!fits(type_->item, item))
        throw SoapError(QStringLiteral("%1: item: %2").arg(typeName(*type_), misfit(type_->item, item)));
    items_.push_back(std::move(item));
}

} // namespace korva::soap
