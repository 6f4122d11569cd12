// The SOAP engine against bare Qt XML loops, on a bench-only contract shaped like the service's
// largest one (269 fields of every kind, every field set, contract fields pointing at small
// stand-ins, two items per array). Run by hand:
//
//   build/release/bench/korva_soap_bench
//
// Write: the engine against a plain QXmlStreamWriter loop that writes the identical document
// from a prepared list of its elements. Read: the engine against a plain QXmlStreamReader loop
// that only collects element texts.
#include "platform/net/soap_codec.h"
#include "platform/net/soap_registry.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>

#include <cstdio>

const korva::soap::desc::Catalogue &soap_bench_catalogue();

namespace {

using namespace korva::soap;

const desc::Binding &benchBinding()
{
    static const desc::Binding *b = [] {
        registerBinding(soap_bench_catalogue(), QStringLiteral("IBench"));
        return InterfaceRegistry::instance().find(QStringLiteral("IBench"));
    }();
    return *b;
}

const desc::Operation &op(const char *name)
{
    const desc::Binding &b = benchBinding();
    for (int i = 0; i < b.operationCount; ++i)
        if (qstrcmp(b.operations[i].name, name) == 0)
            return b.operations[i];
    std::abort();
}

Value sample(const desc::TypeRef &ref, int n)
{
    using desc::Kind;
    switch (ref.kind) {
    case Kind::String: return QStringLiteral("texto %1 com acentuação").arg(n);
    case Kind::Int: return qint32(100000 + n);
    case Kind::Short: return qint32(1000 + n);
    case Kind::UnsignedByte: return qint32(n % 256);
    case Kind::Xml: return XmlElement{QStringLiteral("<x:e xmlns:x=\"urn:x\"/>")};
    case Kind::Long: return qint64(9007199254740993LL + n);
    case Kind::Boolean: return n % 2 == 0;
    case Kind::Double: return 0.1 * n;
    case Kind::Decimal: return Decimal{QStringLiteral("%1.25").arg(1000 + n)};
    case Kind::DateTime:
        return QDateTime(QDate(2024, 5, 1), QTime(8, 30), Qt::OffsetFromUTC, -3 * 3600);
    case Kind::AnyType: return AnyValue{QStringLiteral("string"), QStringLiteral("x")};
    case Kind::Stream: return Stream{QByteArray(64, 'z')};
    case Kind::Enum: return EnumValue{n % 3};
    case Kind::Contract: {
        const desc::Type *t = TypeRegistry::instance().find(ref);
        auto c = std::make_unique<Contract>(*t);
        for (int i = 0; i < t->fieldCount; ++i)
            c->set(i, sample(t->fields[i].type, n + i));
        return c;
    }
    case Kind::Array: {
        const desc::Type *t = TypeRegistry::instance().find(ref);
        auto a = std::make_unique<Array>(*t);
        a->append(sample(t->item, n));
        a->append(sample(t->item, n + 1));
        return a;
    }
    }
    return {};
}

std::vector<Value> carga()
{
    std::vector<Value> v;
    v.push_back(sample(op("Enviar").params[0].type, 0));
    return v;
}

// One element of the prepared document: what the bare writer loop writes.
struct Node
{
    enum What { Start, Attr, Text, End } what;
    QString ns, name, value;
};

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

void BM_WriteEngine(benchmark::State &state)
{
    const auto params = carga();
    for (auto _ : state)
        benchmark::DoNotOptimize(writeRequest(benchBinding(), op("Enviar"), params));
}
BENCHMARK(BM_WriteEngine)->Unit(benchmark::kMicrosecond);

void BM_WriteBareLoop(benchmark::State &state)
{
    const QByteArray engine = writeRequest(benchBinding(), op("Enviar"), carga());
    const auto nodes = nodesOf(engine);
    if (bareWrite(nodes) != engine) {
        state.SkipWithError("the bare loop does not write the identical document");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(bareWrite(nodes));
}
BENCHMARK(BM_WriteBareLoop)->Unit(benchmark::kMicrosecond);

QByteArray reply()
{
    return writeRequest(benchBinding(), op("BuscarResponse"), carga());
}

void BM_ReadEngine(benchmark::State &state)
{
    const QByteArray xml = reply();
    for (auto _ : state)
        benchmark::DoNotOptimize(readResponse(benchBinding(), op("Buscar"), xml));
}
BENCHMARK(BM_ReadEngine)->Unit(benchmark::kMicrosecond);

void BM_ReadBareLoop(benchmark::State &state)
{
    const QByteArray xml = reply();
    for (auto _ : state) {
        QXmlStreamReader r(xml);
        QStringList texts;
        while (!r.atEnd())
            if (r.readNext() == QXmlStreamReader::Characters && !r.isWhitespace())
                texts << r.text().toString();
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_ReadBareLoop)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::printf("document: %lld bytes\n", static_cast<long long>(reply().size()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
