// The SOAP engine against bare Qt XML loops, on the transport-management service's own records:
// writing AdicionarCarga with a filled CargaIntegracao (its 269 fields set, the records it names
// filled one level down, two items per array), reading a BuscarCarga reply carrying one such
// record, and reading a BuscarCTes page of 200 web-service CTe (each with its own fields set, the
// records it names left out). Run by hand:
//
//   build/release/bench/korva_soap_bench
//
// Write: the engine against a plain QXmlStreamWriter loop that writes the identical document
// from a prepared list of its elements. Read: the engine against a plain QXmlStreamReader loop
// that only collects element texts.
#include "platform/net/soap_codec.h"
#include "platform/net/soap_registry.h"
#include "soap/bindings.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace korva::soap;

// Registration runs before the lookup, so a contract resolves whichever benchmark is selected
// first. The result of find is dereferenced directly, so the name must be one that registerAll
// registers. The engine benchmarks call this inside their timed loops, so the lookup is part of
// their figure.
const desc::Binding &binding(const char *contract)
{
    bindings::registerAll();
    return *InterfaceRegistry::instance().find(QString::fromLatin1(contract));
}

// Finds the operation by a linear scan over the binding's table and returns a reference into that
// table. A name that is not there aborts the run, since there is no operation to refer to.
const desc::Operation &op(const char *contract, const char *name)
{
    const desc::Binding &b = binding(contract);
    for (int i = 0; i < b.operationCount; ++i)
        if (qstrcmp(b.operations[i].name, name) == 0)
            return b.operations[i];
    std::abort();
}

// Resolves a record or array type for the reply builders. As in binding(), the name has to be
// registered, because the pointer is dereferenced at once.
const desc::Type &type(const char *ns, const char *name)
{
    bindings::registerAll();
    return *TypeRegistry::instance().find(ns, name);
}

// A value of the type with every field set; records below `depth` levels are left unset, so the
// document has the size of a real load rather than of every record the service could nest.
Value sample(const desc::TypeRef &ref, int n, int depth)
{
    using desc::Kind;
    // n is a seed that makes neighbouring values differ, and depth counts the record levels still
    // to fill. Scalars ignore depth. A record hands depth - 1 to its fields, while an array hands
    // its own depth to its items, so being inside an array does not use up a level.
    switch (ref.kind) {
    case Kind::String: return QStringLiteral("texto %1 com acentuação").arg(n);
    case Kind::Int: return qint32(100000 + n);
    case Kind::Short: return qint32(1000 + n);
    // The remainder keeps the value within a byte's 0 to 255, so a seed of 300 gives 44.
    case Kind::UnsignedByte: return qint32(n % 256);
    case Kind::Xml: return XmlElement{QStringLiteral("<x:e xmlns:x=\"urn:x\"/>")};
    // The base is 2^53 + 1, the first whole number a double cannot represent, so a conversion
    // through double would change it.
    case Kind::Long: return qint64(9007199254740993LL + n);
    case Kind::Boolean: return n % 2 == 0;
    case Kind::Double: return 0.1 * n;
    case Kind::Decimal: return Decimal{QStringLiteral("%1.25").arg(1000 + n)};
    case Kind::DateTime:
        return QDateTime(QDate(2024, 5, 1), QTime(8, 30), Qt::OffsetFromUTC, -3 * 3600);
    case Kind::AnyType: return AnyValue{QStringLiteral("string"), QStringLiteral("x")};
    case Kind::Stream: return Stream{QByteArray(64, 'z')};
    case Kind::Enum: {
        const desc::Type *t = TypeRegistry::instance().find(ref);
        // The remainder keeps the index inside the enumeration's value table: with 3 values, seed
        // 7 selects index 1. The type must have at least one value.
        return EnumValue{n % t->valueCount};
    }
    case Kind::Contract: {
        // This check ends the recursion. Starting from depth 1, the outer record is filled at 1,
        // the records it names at 0, and those that they name arrive here at -1 and stay unset.
        if (depth < 0)
            return std::monostate{};
        const desc::Type *t = TypeRegistry::instance().find(ref);
        auto c = std::make_unique<Contract>(*t);
        // Fields are seeded n, n + 1 and so on. A field whose sample comes back as monostate is
        // never set on the record, which is how the depth limit turns into an absent field.
        for (int i = 0; i < t->fieldCount; ++i)
            if (Value v = sample(t->fields[i].type, n + i, depth - 1);
                !std::holds_alternative<std::monostate>(v))
                c->set(i, std::move(v));
        return c;
    }
    case Kind::Array: {
        const desc::Type *t = TypeRegistry::instance().find(ref);
        // Only arrays of records are cut off by depth. An array of scalars still gets its two
        // items at depth -1, because its items cannot nest any further.
        if (t->item.kind == Kind::Contract && depth < 0)
            return std::monostate{};
        auto a = std::make_unique<Array>(*t);
        a->append(sample(t->item, n, depth));
        a->append(sample(t->item, n + 1, depth));
        return a;
    }
    }
    return {};
}

const char *const kCargaNs = "Dominio.ObjetosDeValor.WebService.Carga";

// Seed 0 and depth 1 fill the record and the records directly below it. Both are fixed, so each
// call builds the same values.
Value cargaIntegracao()
{
    return sample({desc::Kind::Contract, kCargaNs, "CargaIntegracao"}, 0, 1);
}

// The one parameter value is moved in with push_back, as a braced initializer list would copy the
// whole record tree.
std::vector<Value> adicionarCarga()
{
    std::vector<Value> v;
    v.push_back(cargaIntegracao());
    return v;
}

// The reply of an operation carrying the envelope, as the service writes it: writing an
// "operation" <Op>Response with the one parameter <Op>Result gives exactly that document.
QByteArray replyOf(const desc::Binding &b, const desc::Operation &o, Value envelope)
{
    // Both names are kept in local arrays because the descriptors below are given raw pointers
    // into them, so they must live until writeRequest returns. For BuscarCarga they hold
    // BuscarCargaResponse and BuscarCargaResult.
    const QByteArray response = QByteArray(o.name) + "Response";
    const QByteArray result = QByteArray(o.name) + "Result";
    // The parameter takes the operation's declared result type, so the envelope passed in has to
    // be a value of that type.
    const desc::Param param{result.constData(), o.result, 0, nullptr};
    const desc::Operation write{response.constData(), &param, 1, {desc::Kind::Contract, "", ""},
                                nullptr};
    std::vector<Value> params;
    params.push_back(std::move(envelope));
    return writeRequest(b, write, params);
}

// The reply is built from the inside out, as each container is moved into the one around it: the
// record into the array, the array into the envelope.
QByteArray buscarCargaReply()
{
    auto envelope = std::make_unique<Contract>(
        type("VIZ.WebService", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl"));
    auto cargas = std::make_unique<Array>(type(kCargaNs, "ArrayOfCargaIntegracao"));
    cargas->append(cargaIntegracao());
    envelope->set("Objeto", std::move(cargas));
    envelope->set("Status", true);
    return replyOf(binding("ICargas"), op("ICargas", "BuscarCarga"), std::move(envelope));
}

// At depth 0 each CTe has its scalar fields and its arrays of scalars, but no nested records. The
// loop index is the seed, so the 200 records differ from one another.
QByteArray buscarCTesReply()
{
    const char *const cteNs = "Dominio.ObjetosDeValor.WebService.CTe";
    auto ctes = std::make_unique<Array>(type(cteNs, "ArrayOfCTe"));
    for (int i = 0; i < 200; ++i)
        ctes->append(sample({desc::Kind::Contract, cteNs, "CTe"}, i, 0));
    auto page = std::make_unique<Contract>(type("VIZ.WebService", "PaginacaoOfCTepIzbOyUQ"));
    page->set("Itens", std::move(ctes));
    // The total matches the number of items appended above, so the two figures have to change
    // together.
    page->set("NumeroTotalDeRegistro", qint32(200));
    auto envelope = std::make_unique<Contract>(
        type("VIZ.WebService", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU"));
    envelope->set("Objeto", std::move(page));
    envelope->set("Status", true);
    return replyOf(binding("ICTe"), op("ICTe", "BuscarCTes"), std::move(envelope));
}

// One element of the prepared document: what the bare writer loop writes.
struct Node
{
    // An End node carries no name, since the writer closes the innermost open element by itself.
    enum What { Start, Attr, Text, End } what;
    QString ns, name, value;
};

// Flattens a document into owned strings, because the views the reader returns do not outlast its
// next step. Namespace declarations are not among the attributes Qt reports, so they are absent
// from the list and bareWrite declares the prefixes itself.
std::vector<Node> nodesOf(const QByteArray &xml)
{
    std::vector<Node> out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            out.push_back({Node::Start, r.namespaceUri().toString(), r.name().toString(), {}});
            for (const auto &a : r.attributes())
                out.push_back({Node::Attr, a.namespaceUri().toString(), a.name().toString(),
                               a.value().toString()});
            break;
        // Text that is only whitespace is kept too, as dropping it could make the rewritten
        // document differ from its source.
        case QXmlStreamReader::Characters:
            out.push_back({Node::Text, {}, {}, r.text().toString()});
            break;
        case QXmlStreamReader::EndElement: out.push_back({Node::End, {}, {}, {}}); break;
        default: break;
        }
    }
    return out;
}

QByteArray bareWrite(const std::vector<Node> &nodes)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    // Declared before the first start element, the three namespaces land on the root. The writer
    // then uses these prefixes instead of inventing its own, and both the prefixes and their order
    // count in the byte comparison made by BM_WriteBareLoop.
    w.writeNamespace(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("s"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("i"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("xs"));
    for (const Node &n : nodes) {
        switch (n.what) {
        case Node::Start: w.writeStartElement(n.ns, n.name); break;
        case Node::Attr: w.writeAttribute(n.ns, n.name, n.value); break;
        case Node::Text: w.writeCharacters(n.value); break;
        case Node::End: w.writeEndElement(); break;
        }
    }
    w.writeEndDocument();
    return out;
}

// The record is built once, before the loop, so filling it is not timed. The binding and operation
// lookups are.
void BM_WriteEngine(benchmark::State &state)
{
    const auto params = adicionarCarga();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            writeRequest(binding("ICargas"), op("ICargas", "AdicionarCarga"), params));
}
BENCHMARK(BM_WriteEngine)->Unit(benchmark::kMicrosecond);

void BM_WriteBareLoop(benchmark::State &state)
{
    // The engine's output serves twice: it is the source of the node list and the reference that
    // the bare loop must reproduce.
    const QByteArray engine =
        writeRequest(binding("ICargas"), op("ICargas", "AdicionarCarga"), adicionarCarga());
    const auto nodes = nodesOf(engine);
    // The comparison is byte for byte and runs before any timing. On a mismatch the benchmark
    // reports an error and no time, as the two writers would not be doing the same work.
    if (bareWrite(nodes) != engine) {
        state.SkipWithError("the bare loop does not write the identical document");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(bareWrite(nodes));
}
BENCHMARK(BM_WriteBareLoop)->Unit(benchmark::kMicrosecond);

// The caller builds the reply before the call, so only the lookups and the reading are timed.
void readEngine(benchmark::State &state, const char *contract, const char *operation,
                const QByteArray &xml)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readResponse(binding(contract), op(contract, operation), xml));
}

void readBareLoop(benchmark::State &state, const QByteArray &xml)
{
    for (auto _ : state) {
        // A reader can go through its input only once, so each iteration starts a new one over the
        // same bytes.
        QXmlStreamReader r(xml);
        QStringList texts;
        while (!r.atEnd())
            if (r.readNext() == QXmlStreamReader::Characters && !r.isWhitespace())
                texts << r.text().toString();
        benchmark::DoNotOptimize(texts);
    }
}

void BM_ReadCargaEngine(benchmark::State &state)
{
    readEngine(state, "ICargas", "BuscarCarga", buscarCargaReply());
}
// A single record is reported in microseconds, the page of 200 below in milliseconds.
BENCHMARK(BM_ReadCargaEngine)->Unit(benchmark::kMicrosecond);

void BM_ReadCargaBareLoop(benchmark::State &state)
{
    readBareLoop(state, buscarCargaReply());
}
BENCHMARK(BM_ReadCargaBareLoop)->Unit(benchmark::kMicrosecond);

void BM_ReadCTePageEngine(benchmark::State &state)
{
    readEngine(state, "ICTe", "BuscarCTes", buscarCTesReply());
}
BENCHMARK(BM_ReadCTePageEngine)->Unit(benchmark::kMillisecond);

void BM_ReadCTePageBareLoop(benchmark::State &state)
{
    readBareLoop(state, buscarCTesReply());
}
BENCHMARK(BM_ReadCTePageBareLoop)->Unit(benchmark::kMillisecond);

} // namespace

// Builds each document once to print its size, which puts the timings in proportion. This happens
// before the benchmark flags are parsed, so the sizes appear whichever benchmarks are selected.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::printf("documents: AdicionarCarga %lld bytes, BuscarCarga reply %lld bytes, BuscarCTes "
                "page %lld bytes\n",
                static_cast<long long>(writeRequest(binding("ICargas"),
                                                    op("ICargas", "AdicionarCarga"),
                                                    adicionarCarga())
                                           .size()),
                static_cast<long long>(buscarCargaReply().size()),
                static_cast<long long>(buscarCTesReply().size()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
