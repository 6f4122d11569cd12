// The four transport-management bindings with their 188 operations: what the declarations hold
// (operations, parameters and the types they reach, counted as the service defines them), the
// envelopes' names, every operation called against a fake service, the wire of the operations
// whose parameters need care, and how replies and errors reach the caller.
#include "contract_support.h"
#include "soap_test_support.h"

#include "integrations/fake_partner.h"
#include "platform/net/http_client.h"
#include "platform/net/soap_client.h"
#include "platform/net/soap_namespaces.h"
#include "soap/bindings.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <functional>
#include <map>

using namespace korva::soap;
using namespace korva::soap::test;
using desc::Kind;

namespace {

// Used to look up the descriptions, as keys of the census table and as part of every SOAPAction,
// so the spelling must match in all three. A name added here needs a row in the census, where
// expected.at() throws otherwise.
const char *const kBindings[] = {"ICargas", "INFe", "ICTe", "IMDFe"};
// The namespace as the catalogue spells it. On the wire it carries a prefix, as the declarations
// in result() show, so the two forms cannot be compared directly.
const char *const kEnvelopeNs = "VIZ.WebService";

const desc::Catalogue &catalogue()
{
    return korva_soap_catalogue();
}

// Turns a null from findBinding into a SoapError that names the contract, so callers can keep a
// plain reference and a missing binding ends the test with a readable text.
const desc::Binding &declaredBinding(const char *contract)
{
    const desc::Binding *b = findBinding(catalogue(), QString::fromLatin1(contract));
    if (!b)
        throw SoapError(QStringLiteral("no binding %1").arg(QString::fromLatin1(contract)));
    return *b;
}

// The roots a binding's registration starts from: parameters and results in declaration order.
QList<desc::TypeRef> roots(const desc::Binding &b)
{
    // Nothing is filtered: built-in types and repeats stay in. An operation with two parameters
    // adds three entries, its result last.
    QList<desc::TypeRef> out;
    for (int o = 0; o < b.operationCount; ++o) {
        for (int p = 0; p < b.operations[o].paramCount; ++p)
            out << b.operations[o].params[p].type;
        out << b.operations[o].result;
    }
    return out;
}

// The census adds one for each entry of this list, so its figures hold only while a type comes
// back once, however many roots lead to it.
QList<const desc::Type *> reached(const desc::Binding &b)
{
    return reachableTypes(catalogue(), roots(b), QString::fromUtf8(b.contract));
}

// Looks at the operations' own parameters, not at fields or results, and stops at the first
// stream. The census uses the answer as 0 or 1.
bool hasUpload(const desc::Binding &b)
{
    for (int o = 0; o < b.operationCount; ++o)
        for (int p = 0; p < b.operations[o].paramCount; ++p)
            if (b.operations[o].params[p].type.kind == Kind::Stream)
                return true;
    return false;
}

// Compares case and all, and throws when nothing matches, so a misspelt operation in a test is
// reported by name. The reference points into the binding's description and lives as long as that
// does.
const desc::Operation &op(const desc::Binding &b, const char *name)
{
    for (int i = 0; i < b.operationCount; ++i)
        if (qstrcmp(b.operations[i].name, name) == 0)
            return b.operations[i];
    throw SoapError(QStringLiteral("%1 has no operation %2").arg(b.contract, name));
}

// The classes of the service's parameter rules: each parameter is in exactly one.
std::string paramClass(const desc::Param &p)
{
    // Must come before the switch. A nullable parameter would otherwise be counted under its kind,
    // and the figures for "nullable" and for that kind would both be off while the total stayed
    // right.
    if (p.flags & desc::Nullable)
        return "nullable";
    switch (p.type.kind) {
    case Kind::String: return "string";
    case Kind::Contract: return "contract";
    case Kind::Array: return "array";
    case Kind::Enum: return "enumeration";
    case Kind::Stream: return "upload";
    // Takes whatever kind is not named above, the numbers among them; 159 of the 378 parameters
    // end here.
    default: return "plain";
    }
}

class Operations : public ::testing::Test {
protected:
    // Runs once per suite, not per test. OperationCalls inherits it, so when both suites run in
    // one process the registration happens twice and has to bear that.
    static void SetUpTestSuite() { bindings::registerAll(); }
};

// ---------------------------------------------------------------------------------------------
// Census. Each figure is the service's; a difference is a transcription fault in decl/.

TEST_F(Operations, CensusOfOperationsParametersAndReachedTypes)
{
    struct PerBinding
    {
        // The rows below and 'got' are filled by position, so this order must stay. Envelopes are
        // contracts too and are counted in both figures: the 234 contracts of ICargas include its
        // 38 envelopes.
        int operations, contracts, arrays, enums, envelopes;
    };
    // Arrays: StreamBody is registered as a type of its own in the three bindings with uploads,
    // and the service's array counts include it there.
    const std::map<std::string, PerBinding> expected{
        {"ICargas", {101, 234, 89, 91, 38}},
        {"INFe", {34, 87, 30, 50, 15}},
        {"ICTe", {42, 119, 49, 62, 20}},
        {"IMDFe", {11, 47, 17, 32, 7}},
    };
    std::map<std::string, int> params;
    // Counted apart from the classes as a cross-check: 98 + 73 + 19 + 4 + 19 + 6 + 159 = 378.
    int total = 0;
    int itemNames = 0; // item names of array fields, as each binding registers them
    // Keyed by address: a type is shared when two bindings reach the same description object, not
    // when two descriptions have the same name.
    QHash<const desc::Type *, int> carriers; // how many bindings carry each type
    for (const char *name : kBindings) {
        const desc::Binding &b = declaredBinding(name);
        // The third figure starts at 1 in a binding with uploads, because StreamBody is not among
        // the reached types. For IMDFe the expected 17 is then 16 array types found in the loop
        // and this one.
        PerBinding got{b.operationCount, 0, hasUpload(b) ? 1 : 0, 0, 0};
        for (const desc::Type *t : reached(b)) {
            ++carriers[t];
            if (t->form == desc::TypeForm::Contract) {
                ++got.contracts;
                for (int f = 0; f < t->fieldCount; ++f)
                    if (t->fields[f].type.kind == Kind::Array) {
                        // Added per binding, so an array field of a contract that two bindings
                        // carry counts twice in the 223 expected below.
                        ++itemNames;
                        EXPECT_TRUE(t->fields[f].itemName && *t->fields[f].itemName)
                            << t->name << "." << t->fields[f].name;
                    }
                if (qstrcmp(t->ns, kEnvelopeNs) == 0)
                    ++got.envelopes;
            } else if (t->form == desc::TypeForm::Array) {
                ++got.arrays;
            } else {
                // Whatever is neither contract nor array counts as an enumeration, so a new type
                // form would show up here as a wrong figure.
                ++got.enums;
            }
        }
        const PerBinding &want = expected.at(name);
        EXPECT_EQ(got.operations, want.operations) << name;
        EXPECT_EQ(got.contracts, want.contracts) << name;
        EXPECT_EQ(got.arrays, want.arrays) << name;
        EXPECT_EQ(got.enums, want.enums) << name;
        EXPECT_EQ(got.envelopes, want.envelopes) << name;

        for (int o = 0; o < b.operationCount; ++o) {
            const desc::Operation &op = b.operations[o];
            // Later tests lean on this: envelope() unwraps a reply as a contract without asking
            // what kind of value it is.
            EXPECT_EQ(op.result.kind, Kind::Contract) << op.name;
            EXPECT_STREQ(op.result.ns, kEnvelopeNs) << op.name;
            for (int p = 0; p < op.paramCount; ++p) {
                const desc::Param &par = op.params[p];
                ++total;
                ++params[paramClass(par)];
                if (par.type.kind == Kind::Array) {
                    EXPECT_TRUE(par.itemName && *par.itemName) << op.name << "." << par.name;
                }
            }
        }
    }
    EXPECT_EQ(total, 378);
    const std::map<std::string, int> wantParams{{"string", 98},     {"contract", 73},
                                                {"array", 19},      {"nullable", 4},
                                                {"enumeration", 19}, {"upload", 6},
                                                {"plain", 159}};
    // Compares keys as well as counts, so a class that no parameter falls into, or one not listed,
    // fails too.
    EXPECT_EQ(params, wantParams);

    // Over the four bindings together.
    int shared[3] = {0, 0, 0};
    // Sets, so that a name met again in the same namespace does not count as a second one.
    QHash<QString, QSet<QString>> contractNs, arrayNs;
    for (auto it = carriers.cbegin(); it != carriers.cend(); ++it) {
        const desc::Type *t = it.key();
        // A type carried by all four bindings still adds just one. The form's number is the index,
        // so the three counters need TypeForm's values to stay within 0 to 2.
        if (it.value() > 1)
            ++shared[int(t->form)];
        if (t->form == desc::TypeForm::Contract) {
            contractNs[QString::fromUtf8(t->name)].insert(QString::fromUtf8(t->ns));
        } else if (t->form == desc::TypeForm::Array) {
            arrayNs[QString::fromUtf8(t->name)].insert(QString::fromUtf8(t->ns));
        }
    }
    EXPECT_EQ(itemNames, 223);
    // Counts names, not namespaces: a name declared in three namespaces adds 1, since the
    // comparison yields 0 or 1.
    auto several = [](const QHash<QString, QSet<QString>> &names) {
        int n = 0;
        for (const auto &s : names)
            n += s.size() > 1;
        return n;
    };
    EXPECT_EQ(several(contractNs), 17);
    EXPECT_EQ(several(arrayNs), 10);
    // Types that at least two bindings reach, out of those collected in 'carriers'. The
    // per-binding figures above count such a type again in each binding, so they cannot simply be
    // added up.
    EXPECT_EQ(shared[int(desc::TypeForm::Contract)], 113);
    // StreamBody again counts among the arrays: three bindings carry it.
    EXPECT_EQ(shared[int(desc::TypeForm::Array)] + 1, 50);
    EXPECT_EQ(shared[int(desc::TypeForm::Enum)], 68);
}


// ---------------------------------------------------------------------------------------------
// Envelope names: prefix, carried XML name, suffix of the carried type's namespace.

TEST_F(Operations, EnvelopeNamesFollowTheCarriedTypeAndItsNamespace)
{
    // The service's suffix per namespace of a carried type; none for built-in simple types.
    const QHash<QString, QString> suffixes{
        {"Dominio.ObjetosDeValor.WebService.Carga", "VQbIXuKl"},
        {"Dominio.ObjetosDeValor.WebService.Carga.Resumo", "pqvO6z3K"},
        {"Dominio.ObjetosDeValor.WebService.CargaCancelamento", "g6I2ue_Sm"},
        {"Dominio.ObjetosDeValor.WebService.Pedido", "R2jBdO9H"},
        {"Dominio.ObjetosDeValor.WebService.NFe", "gj5B5PAD"},
        {"Dominio.ObjetosDeValor.WebService.CTe", "pIzbOyUQ"},
        {"Dominio.ObjetosDeValor.WebService.MDFe", "UBGeyIFJ"},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", "YCIsJlsP"},
        {"Dominio.ObjetosDeValor.Embarcador.Documentos", "oGuvdyq5"},
        {"Dominio.ObjetosDeValor.Embarcador.Pedido", "knUzgH84"},
        {"Dominio.ObjetosDeValor.Embarcador.NFe", "6G1AQy_Sx"},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "_S2VakUsz"},
        {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TRAZTvlX"},
        {"Dominio.Enumeradores", "CgwIm_SdB"},
        {"VIZ.WebService", "51p1vPsU"},
        {desc::ArraysNs, "uHEDJ7Dj"},
    };
    // A type with an empty namespace keeps its bare name. CTe from the WebService.CTe namespace
    // becomes "CTepIzbOyUQ". A namespace missing from the table gives "?", which makes the
    // comparison fail and shows where to look.
    auto carried = [&](const desc::TypeRef &t) {
        const QString name = QString::fromUtf8(t.name);
        return *t.ns ? name + suffixes.value(QString::fromUtf8(t.ns), "?") : name;
    };
    int results = 0, pages = 0;
    // Goes through the declarations and not through the bindings, so an envelope is met once: 49
    // results and 19 pages make 68, while the census figures 38 + 15 + 20 + 7 make 80 because
    // shared envelopes repeat.
    for (const desc::Type *t : declaredContracts(catalogue(), {kEnvelopeNs})) {
        const QString name = QString::fromUtf8(t->name);
        // An assertion that stops the test, since the lines below index the fields by position:
        // the payload is field 3 of a result, the list of records field 0 of a page. A name
        // without the "RetornoOf" start is taken for a page, and the name check then confirms it.
        ASSERT_EQ(t->fieldCount, name.startsWith("RetornoOf") ? 5 : 2) << t->name;
        if (name.startsWith("RetornoOf")) {
            ++results;
            EXPECT_EQ(name, "RetornoOf" + carried(t->fields[3].type));
        } else {
            ++pages;
            // The field refers to an array type by name; its declaration has to be looked up to
            // learn what the array holds.
            const desc::Type *items = findDeclared(catalogue(), t->fields[0].type.ns,
                                                   t->fields[0].type.name);
            ASSERT_TRUE(items) << t->name;
            // The suffix comes from the record's namespace, not from that of the array around it.
            EXPECT_EQ(name, "PaginacaoOf" + carried(items->item));
            // The item name stands both on the field and on the array's declaration, and the two
            // must agree.
            EXPECT_STREQ(t->fields[0].itemName, items->itemName) << t->name;
        }
    }
    EXPECT_EQ(results, 49);
    EXPECT_EQ(pages, 19);
}

// ---------------------------------------------------------------------------------------------
// Calls against a fake service.

QString tns()
{
    // Ends in a slash, which is why the actions below are put together as "%1%2/%3", with no slash
    // between the namespace and the contract.
    return QString::fromLatin1(ns::Target);
}

// The wrapper of a request's body and the names of its children, as {uri}name.
std::pair<QString, QStringList> wrapper(const QByteArray &request)
{
    QXmlStreamReader r(request);
    QString name;
    QStringList children;
    // Depth tells the parts apart: 1 is the envelope, 2 the body, 3 the operation's wrapper, 4 its
    // parameters. Anything deeper belongs to a parameter's value and is passed over.
    int level = 0;
    // The loop also ends at a parse error, so a broken request yields what was read up to there
    // and no error of its own.
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            ++level;
            const QString here = QStringLiteral("{%1}%2").arg(r.namespaceUri(), r.name());
            if (level == 3)
                name = here;
            else if (level == 4)
                children << here;
        } else if (t == QXmlStreamReader::EndElement) {
            --level;
        }
    }
    return {name, children};
}

// The canonical form (soap_test_support.h) of one parameter element of a request.
std::string parameter(const QByteArray &request, const QString &name)
{
    QXmlStreamReader r(request);
    QByteArray copy;
    QXmlStreamWriter w(&copy);
    // 'inside' is 0 outside the wanted element and holds that element's depth while it is being
    // copied.
    int level = 0, inside = 0;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            ++level;
            // The depth is part of the test because a field within another parameter may have the
            // same name.
            if (level == 4 && r.name() == name && r.namespaceUri() == tns())
                inside = level;
            if (inside) {
                // Written by namespace URI and not by the request's prefix, so the result does not
                // depend on which prefixes the client chose.
                w.writeStartElement(r.namespaceUri().toString(), r.name().toString());
                // Attributes are copied as well; without them a nil parameter would look the same
                // as an empty one.
                for (const auto &a : r.attributes())
                    w.writeAttribute(a.namespaceUri().toString(), a.name().toString(),
                                     a.value().toString());
            }
        } else if (t == QXmlStreamReader::EndElement) {
            // The closing tag has to be written before 'inside' is cleared, or the copied root
            // would stay open.
            if (inside)
                w.writeEndElement();
            // Compares the depth before lowering it. At the parameter's own end tag it is still 4
            // and copying stops; the end tags of nested elements are at 5 or more and do not
            // match.
            if (level-- == inside)
                inside = 0;
        } else if (t == QXmlStreamReader::Characters && inside) {
            w.writeCharacters(r.text().toString());
        }
    }
    // A parameter that was not sent gives "(none)", which no canonical form equals, so it cannot
    // be mistaken for an empty element.
    return copy.isEmpty() ? std::string("(none)") : canonical(copy);
}

// The response text goes in as it stands, without escaping, so tests can pass markup, nothing at
// all or a cut-off element. Prefix i is bound here for nil attributes.
std::string reply(const char *operation, const std::string &response)
{
    return std::string(R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/" )")
           + R"(xmlns:i="http://www.w3.org/2001/XMLSchema-instance"><s:Body><)" + operation
           + R"(Response xmlns="http://tempuri.org/">)" + response + "</" + operation
           + "Response></s:Body></s:Envelope>";
}

// A result element of the envelopes' namespace (prefix a), with the load namespaces as b and c.
std::string result(const char *operation, const std::string &content)
{
    // The content is inserted unescaped and may use a, b and c, plus the i bound by reply(),
    // inside which the result is meant to be placed.
    return std::string("<") + operation + "Result "
           + R"(xmlns:a="http://schemas.datacontract.org/2004/07/VIZ.WebService" )"
           + R"(xmlns:b="http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga" )"
           + R"(xmlns:c="http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Resumo">)"
           + content + "</" + operation + "Result>";
}

// gtest builds a new fixture for each test, so the fake's list of requests starts empty. The call
// count and the check that nothing was sent both rest on that.
class OperationCalls : public Operations {
protected:
    korva::test::FakePartner fake;
    QString url() const { return QString::fromStdString(fake.url()) + "/ws.svc"; }
    // The most recent request, or an empty array when none has arrived, which parameter() then
    // reports as "(none)".
    QByteArray lastBody()
    {
        const auto requests = fake.requests();
        return requests.empty() ? QByteArray() : QByteArray::fromStdString(requests.back().body);
    }
};

// Parameters of every operation from the fill helper, each read back from the request as sent;
// the operation's envelope, filled, as the reply, which must read back equal.
TEST_F(OperationCalls, EveryOperationSendsItsParametersAndReadsItsEnvelope)
{
    // Taken before any value is built and compared after the inner block has destroyed replies,
    // parameters and results, so a contract that is leaked or released twice shows as a
    // difference.
    const int before = Contract::liveCount();
    {
        // The replies are made here, before any call: the responder only picks one by the
        // request's SOAPAction.
        std::map<std::string, std::string> replies;
        std::map<std::string, Value> sent;
        for (const char *name : kBindings) {
            const desc::Binding &b = binding(name);
            for (int o = 0; o < b.operationCount; ++o) {
                const desc::Operation &op = b.operations[o];
                // The quotes belong to the header's value. The contract is part of the key, so
                // operations of the same name in two bindings keep separate replies.
                const std::string action = QStringLiteral("\"%1%2/%3\"")
                                               .arg(tns(), name, op.name)
                                               .toStdString();
                Value envelope = filledValue(op.result);
                // Must come before the move on the next line, which empties the envelope.
                replies[action] = replyOf(op, envelope).toStdString();
                sent[action] = std::move(envelope);
            }
        }
        // The map is captured by reference, so it has to outlive the last call; both sit in the
        // same block.
        fake.respond([&replies](const korva::test::FakePartner::Request &request) {
            const auto it = replies.find(request.header("SOAPAction"));
            // A wrong SOAPAction gets a 404, which the client raises as an error, so it cannot
            // pass as an empty result.
            return it == replies.end() ? std::pair<int, std::string>{404, "unknown action"}
                                       : std::pair<int, std::string>{200, it->second};
        });

        // Runs on across the four bindings, because the fake keeps every request it has received.
        int calls = 0;
        for (const char *name : kBindings) {
            const desc::Binding &b = binding(name);
            Client client(name, url());
            for (int o = 0; o < b.operationCount; ++o) {
                const desc::Operation &op = b.operations[o];
                SCOPED_TRACE(std::string(name) + "." + op.name);
                std::vector<Value> params;
                QStringList names;
                for (int p = 0; p < op.paramCount; ++p) {
                    params.push_back(filledValue(op.params[p].type));
                    // Collected in declaration order. The comparison with the wrapper's children
                    // is between lists, so two swapped parameters fail even when both were sent.
                    names << "{" + tns() + "}" + QString::fromUtf8(op.params[p].name);
                }
                const Value result = client.call(op.name, params);
                ++calls;

                const auto requests = fake.requests();
                // Exactly one request per call: a repeated or additional one would fail here. It
                // stops the test, as back() below needs a request to read.
                ASSERT_EQ(int(requests.size()), calls);
                const std::string action = QStringLiteral("\"%1%2/%3\"")
                                               .arg(tns(), name, op.name)
                                               .toStdString();
                EXPECT_EQ(requests.back().header("SOAPAction"), action);
                const QByteArray body = QByteArray::fromStdString(requests.back().body);
                const auto [wrapperName, children] = wrapper(body);
                EXPECT_EQ(wrapperName, "{" + tns() + "}" + op.name);
                EXPECT_EQ(children, names);
                for (int p = 0; p < op.paramCount; ++p) {
                    // Reads the parameter by position from the bytes that were sent; difference()
                    // gives an empty text when the two values are equal.
                    const Value back = readParameter(body, p, op.params[p].type);
                    EXPECT_EQ(difference(params[p], back, op.params[p].name).toStdString(), "");
                }
                // Closes the loop for the reply: the envelope was written to XML above and has
                // been read back by the client.
                EXPECT_EQ(difference(sent.at(action), result, op.name).toStdString(), "");
            }
        }
        // The census figures again: 101 + 34 + 42 + 11.
        EXPECT_EQ(calls, 188);
    }
    EXPECT_EQ(Contract::liveCount(), before);
}

// The operations whose parameters the service reads in a particular way, on the wire.
TEST_F(OperationCalls, ParametersThatNeedCareOnTheWire)
{
    // Any operation answers with no result.
    fake.respond([](const korva::test::FakePartner::Request &request) {
        std::string action = request.header("SOAPAction");
        // Keeps what follows the last slash, the operation's name, so one responder can serve
        // calls to different bindings.
        action = action.substr(action.rfind('/') + 1);
        action.pop_back(); // the closing quote
        return std::pair<int, std::string>{200, reply(action.c_str(), "")};
    });
    // Pieces of the canonical form: an element is {uri}name, then attributes in square brackets,
    // then its children or quoted text in round brackets. A null parameter is thus its name, the
    // nil piece and "()".
    const std::string env = "{http://schemas.xmlsoap.org/soap/envelope/}";
    const std::string t = "{http://tempuri.org/}";
    const std::string arrays = "{http://schemas.microsoft.com/2003/10/Serialization/Arrays}";
    const std::string nil = "[{http://www.w3.org/2001/XMLSchema-instance}nil=true]";

    // Without parameters: an empty wrapper.
    for (const char *name : {"BuscarCargasPorTransportador", "BuscarCargasAgrupadasAguardandoIntegracao",
                             "BuscarCargasCanceladasPorTransportador", "BuscarCargaPedidoDestinado"}) {
        Client("ICargas", url()).call(name, {});
        EXPECT_EQ(canonical(lastBody()),
                  env + "Envelope(" + env + "Body(" + t + name + "()))") << name;
    }

    struct Case
    {
        const char *contract, *operation, *parameter;
        // A function and not a value: a Value may own an array or contract through a unique_ptr
        // and so cannot be copied out of a constant table.
        std::function<Value()> value;
        std::string wire;
    };
    // An EnumValue carries an index. The AverbarCarga row takes the last one, valueCount - 1, and
    // expects the name "Provisoria" on the wire, so a value appended to the declaration would
    // change that row.
    const desc::Type &forma = *findDeclared(catalogue(), "Dominio.Enumeradores", "FormaAverbacaoCTE");
    // Uploads travel as base64: the six bytes of <cte/> become "PGN0ZS8+", and the bytes 00 FF
    // become "AP8=". The second row gives the length 2 explicitly because its data starts with a
    // zero byte, where a C string would end.
    const Case cases[] = {
        {"ICargas", "AgruparCargas", "ProtocoloCargas",
         [] {
             // The outer element has the parameter's name in the service's namespace, but the
             // items are named after their type and lie in the arrays namespace.
             auto a = std::make_unique<Array>(*findDeclared(catalogue(), desc::ArraysNs, "ArrayOfint"));
             a->append(qint32(5));
             a->append(qint32(7));
             return Value(std::move(a));
         },
         t + "ProtocoloCargas(" + arrays + "int(\"5\")" + arrays + "int(\"7\"))"},
        {"ICargas", "AverbarCarga", "forma",
         [&forma] { return Value(EnumValue{forma.valueCount - 1}); },
         t + "forma(\"Provisoria\")"},
        {"ICargas", "AtualizarFaixaTemperatura", "faixaInicial", [] { return Value(); },
         t + "faixaInicial" + nil + "()"},
        {"ICargas", "AtualizarFaixaTemperatura", "faixaFinal",
         [] { return Value(Decimal{"-18.50"}); }, t + "faixaFinal(\"-18.50\")"},
        {"INFe", "EnviarImagemCanhoto", "dataEntregaNotaCliente", [] { return Value(); },
         t + "dataEntregaNotaCliente" + nil + "()"},
        {"ICTe", "EnviarArquivoXMLCTe", "arquivo",
         [] { return Value(Stream{QByteArray("<cte/>")}); }, t + "arquivo(\"PGN0ZS8+\")"},
        {"IMDFe", "EnviarArquivoXMLMDFe", "arquivo",
         [] { return Value(Stream{QByteArray("\0\xff", 2)}); }, t + "arquivo(\"AP8=\")"},
        {"ICTe", "VerificarSituacaoCTe", "chavesCTe",
         [] {
             auto a = std::make_unique<Array>(*findDeclared(catalogue(), desc::ArraysNs, "ArrayOfstring"));
             a->append(QStringLiteral("3524"));
             a->append(QStringLiteral("4301"));
             return Value(std::move(a));
         },
         t + "chavesCTe(" + arrays + "string(\"3524\")" + arrays + "string(\"4301\"))"},
        {"INFe", "EnvioNFeColeta", "listaLacres",
         [] {
             auto a = std::make_unique<Array>(*findDeclared(catalogue(), desc::ArraysNs, "ArrayOfstring"));
             a->append(QStringLiteral("L1"));
             return Value(std::move(a));
         },
         t + "listaLacres(" + arrays + "string(\"L1\"))"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.operation) + "." + c.parameter);
        const desc::Operation &o = op(binding(c.contract), c.operation);
        std::vector<Value> params;
        // The parameters that are not under test get filled values, so the call cannot be refused
        // on their account. A misspelt name in the table replaces nothing and ends as "(none)" in
        // the comparison.
        for (int p = 0; p < o.paramCount; ++p)
            params.push_back(qstrcmp(o.params[p].name, c.parameter) == 0
                                 ? c.value()
                                 : filledValue(o.params[p].type));
        Client(c.contract, url()).call(c.operation, params);
        EXPECT_EQ(parameter(lastBody(), c.parameter), c.wire);
    }

    // The service's casing and spelling of parameter names.
    const std::pair<const char *, const char *> spelled[] = {
        {"EncerrarCarga", "ObservacaoEncerramento"}, {"AdicionarAgrupamentoDeCargas", "Agrupador"},
        {"ConfirmarIntegracaoCargasAgrupadas", "ListaProtocoloCarga"},
        {"AverbarCarga", "numeroOrgemServico"}};
    // The test over every operation compares the request with the declarations, so a name misspelt
    // there would pass. These literals pin the spelling itself, including capitals.
    for (const auto &[operation, parameter] : spelled) {
        const desc::Operation &o = op(binding("ICargas"), operation);
        QStringList names;
        for (int p = 0; p < o.paramCount; ++p)
            names << QString::fromUtf8(o.params[p].name);
        EXPECT_TRUE(names.contains(parameter)) << operation;
    }
    // Indexed by position, so the place of the parameter in the operation is pinned together with
    // its name.
    EXPECT_STREQ(op(binding("ICTe"), "AnularCTe").params[2].name, "valorCTeSustituicao");
    EXPECT_STREQ(op(binding("ICTe"), "BuscarCTesComplementaresAguardandoIntegracao").params[1].name,
                 "codificarUTF8");
}

// A parameter that cannot be written stops the call before anything is sent.
TEST_F(OperationCalls, UnwritableParameterNamesItselfAndSendsNothing)
{
    // The first pair gives contract and operation, the second the parameter left null and a part
    // of the expected reason. Null is not wrong everywhere: faixaInicial of
    // AtualizarFaixaTemperatura goes out as nil, while the same name in CriarFaixaTemperatura is
    // refused.
    const std::pair<const char *, const char *> cases[][2] = {
        {{"ICargas", "CriarFaixaTemperatura"}, {"faixaInicial", "the decimal was never set"}},
        {{"ICargas", "AverbarCarga"}, {"forma", "is null and not nillable"}},
        {{"IMDFe", "AtualizarSituacaoMDFeAquaviario"}, {"dataEvento", "the dateTime was never set"}},
    };
    for (const auto &c : cases) {
        const auto [contract, operation] = c[0];
        const auto [parameter, why] = c[1];
        const desc::Operation &o = op(binding(contract), operation);
        // One parameter is null and the others are filled, so an error can be put down to the one
        // under test.
        std::vector<Value> params;
        for (int p = 0; p < o.paramCount; ++p)
            params.push_back(qstrcmp(o.params[p].name, parameter) == 0
                                 ? Value()
                                 : filledValue(o.params[p].type));
        try {
            Client(contract, url()).call(operation, params);
            ADD_FAILURE() << operation << " sent a null " << parameter;
        } catch (const SoapError &e) {
            // The message starts with operation and parameter, as in "AverbarCarga.forma", which
            // tells a caller with many parameters which one to set.
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("%1.%2").arg(operation, parameter)))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(why)) << e.message().toStdString();
        }
    }
    // Checked after the three cases: the parameters have to be written in full before the request
    // goes out, not while it is being sent.
    EXPECT_TRUE(fake.requests().empty());
}

// ---------------------------------------------------------------------------------------------
// Replies.

const Contract &envelope(const Value &v)
{
    // The reference points into the given value, which must stay alive while it is used. A null
    // result holds no contract, and std::get throws for it.
    return *std::get<std::unique_ptr<Contract>>(v);
}

TEST_F(OperationCalls, RepliesReachTheCallerAsTheServiceWroteThem)
{
    struct Case
    {
        const char *name;
        const char *contract, *operation;
        int status;
        std::string body;
        // Called with the temporary that call() returns. It lives until the check has finished, so
        // the references taken inside a check stay valid, but none may be kept.
        std::function<void(const Value &)> check;
    };
    // A nil result and a missing one both arrive as the empty alternative, so the caller cannot
    // tell them apart.
    const auto isNull = [](const Value &v) {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(v));
    };
    const Case cases[] = {
        {"nil result", "ICargas", "BuscarCarga", 200,
         reply("BuscarCarga", R"(<BuscarCargaResult i:nil="true"/>)"), isNull},
        {"missing result", "ICargas", "BuscarCarga", 200, reply("BuscarCarga", ""), isNull},
        {"refusal", "ICargas", "FecharCarga", 200,
         reply("FecharCarga", result("FecharCarga",
                                     "<a:CodigoMensagem>300</a:CodigoMensagem>"
                                     "<a:DataRetorno>17/12/2026 ontem</a:DataRetorno>"
                                     "<a:Mensagem>Carga não encontrada</a:Mensagem>"
                                     "<a:Objeto>false</a:Objeto><a:Status>false</a:Status>")),
         [](const Value &v) {
             // A refusal is an ordinary result, not an exception: the caller has to look at
             // Status. Since false is also what an unset bool would give, specified() shows that
             // the service did send it. DataRetorno is plain text, so content that is no date
             // comes through unchanged.
             const Contract &e = envelope(v);
             EXPECT_TRUE(e.specified("Status"));
             EXPECT_FALSE(std::get<bool>(e.get("Status")));
             EXPECT_EQ(std::get<qint32>(e.get("CodigoMensagem")), 300);
             EXPECT_EQ(std::get<QString>(e.get("DataRetorno")), "17/12/2026 ontem");
             EXPECT_EQ(std::get<QString>(e.get("Mensagem")), "Carga não encontrada");
         }},
        {"int payload 0", "ICargas", "GerarCarregamento", 200,
         reply("GerarCarregamento", result("GerarCarregamento",
                                           "<a:Objeto>0</a:Objeto><a:Status>true</a:Status>")),
         [](const Value &v) {
             // Compare with the next case: get() returns 0 in both, and specified() alone tells a
             // payload of 0 from one that was not sent.
             EXPECT_TRUE(envelope(v).specified("Objeto"));
             EXPECT_EQ(std::get<qint32>(envelope(v).get("Objeto")), 0);
         }},
        {"int payload absent", "ICargas", "GerarCarregamento", 200,
         reply("GerarCarregamento", result("GerarCarregamento", "<a:Status>true</a:Status>")),
         [](const Value &v) {
             EXPECT_FALSE(envelope(v).specified("Objeto"));
             EXPECT_EQ(std::get<qint32>(envelope(v).get("Objeto")), 0);
         }},
        {"load and unknown elements", "ICargas", "BuscarCargaPorTransportador", 200,
         reply("BuscarCargaPorTransportador",
               result("BuscarCargaPorTransportador",
                      "<a:Novidade>1</a:Novidade><a:Objeto><b:CampoNovo><b:x>1</b:x></b:CampoNovo>"
                      "<b:NumeroCarga>C-9</b:NumeroCarga><b:Protocolo>42</b:Protocolo>"
                      "</a:Objeto><a:Status>true</a:Status>")),
         [](const Value &v) {
             // Unknown elements stand before the known ones at both levels, one with a child of
             // its own. They must be skipped together with their content for the fields after them
             // to be read.
             const Contract &carga = *std::get<std::unique_ptr<Contract>>(envelope(v).get("Objeto"));
             EXPECT_STREQ(carga.type().ns, "Dominio.ObjetosDeValor.WebService.Carga");
             EXPECT_EQ(carga.type().fieldCount, 13);
             EXPECT_EQ(std::get<QString>(carga.get("NumeroCarga")), "C-9");
             EXPECT_EQ(std::get<qint32>(carga.get("Protocolo")), 42);
             EXPECT_TRUE(std::get<bool>(envelope(v).get("Status")));
         }},
        {"load summary", "ICargas", "BuscarResumoCargaPorCodigosIntegracao", 200,
         reply("BuscarResumoCargaPorCodigosIntegracao",
               result("BuscarResumoCargaPorCodigosIntegracao",
                      "<a:Objeto><c:NumeroCarga>C-9</c:NumeroCarga><c:Pedidos><c:Pedido>"
                      "<c:CTe><c:Documento><c:Status>Autorizado</c:Status></c:Documento></c:CTe>"
                      "</c:Pedido></c:Pedidos></a:Objeto>")),
         [](const Value &v) {
             // The payload field is again called Objeto, but its type follows from the operation's
             // result, here the contract of the Resumo namespace with 4 fields.
             const Contract &carga = *std::get<std::unique_ptr<Contract>>(envelope(v).get("Objeto"));
             EXPECT_STREQ(carga.type().ns, "Dominio.ObjetosDeValor.WebService.Carga.Resumo");
             EXPECT_EQ(carga.type().fieldCount, 4);
             const Array &pedidos = *std::get<std::unique_ptr<Array>>(carga.get("Pedidos"));
             // Guards at(0) below. Within a lambda it ends the check, not the whole test.
             ASSERT_EQ(pedidos.size(), 1);
             const Contract &pedido = *std::get<std::unique_ptr<Contract>>(pedidos.at(0));
             // The list is the element CTe and its items are called Documento, so reading depends
             // on the item name declared for the field.
             const Array &ctes = *std::get<std::unique_ptr<Array>>(pedido.get("CTe"));
             EXPECT_EQ(std::get<QString>(
                           std::get<std::unique_ptr<Contract>>(ctes.at(0))->get("Status")),
                       "Autorizado");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the answer of the case before, so it has to be set ahead of the call.
        fake.answer(c.status, c.body, "text/xml; charset=utf-8");
        const desc::Operation &o = op(binding(c.contract), c.operation);
        std::vector<Value> params;
        for (int p = 0; p < o.paramCount; ++p)
            params.push_back(filledValue(o.params[p].type));
        c.check(Client(c.contract, url()).call(c.operation, params));
    }
}

TEST_F(OperationCalls, FaultsAndHttpErrorsRaiseWithoutAResult)
{
    Client client("ICargas", url());
    std::vector<Value> protocolo;
    // Added in place because a Value cannot be copied from an initializer list. The three calls
    // below share the vector, since a call leaves its parameters as they are.
    protocolo.emplace_back(qint32(1));
    // A SOAP fault comes with HTTP status 500, so the body must be examined before the status is
    // treated as the error; otherwise code and text would be lost.
    fake.answer(500,
                R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)"
                R"(<s:Fault><faultcode>s:Client</faultcode><faultstring>Protocolo inválido</faultstring>)"
                R"(<detail><ExceptionDetail xmlns="http://schemas.datacontract.org/2004/07/System.ServiceModel">)"
                R"(<Message>x</Message><InnerException><Message>y</Message></InnerException>)"
                R"(</ExceptionDetail></detail></s:Fault></s:Body></s:Envelope>)",
                "text/xml");
    try {
        client.call("FecharCarga", protocolo);
        FAIL() << "no fault";
    } catch (const SoapFault &f) {
        // The code keeps its prefix as written. The messages nested in the detail must not get
        // into the text.
        EXPECT_EQ(f.code(), "s:Client");
        EXPECT_EQ(f.text(), "Protocolo inválido");
    }
    fake.answer(404, "<html>não encontrado</html>", "text/html");
    try {
        client.call("FecharCarga", protocolo);
        FAIL() << "404 read as a result";
    } catch (const SoapError &e) {
        // The body is HTML here, so the error gives the operation and the status and not a parse
        // error.
        EXPECT_EQ(e.message(), "FecharCarga: HTTP status 404");
    }
    // The status is 200, but the Status element is never closed, so the XML is not well formed. A
    // call must throw then and not hand over a half-filled envelope.
    fake.answer(200, reply("FecharCarga", result("FecharCarga", "<a:Status>tr")), "text/xml");
    EXPECT_THROW(client.call("FecharCarga", protocolo), SoapError);
}

// Releasing a page envelope releases the page and every record in it, once.
TEST_F(OperationCalls, ReleasingAPageOfDocumentsFreesEveryRecord)
{
    const int before = Contract::liveCount();
    std::string items;
    // Three records, each with a contract nested inside, so the release is tested below the level
    // of the list as well.
    for (int i = 1; i <= 3; ++i)
        items += "<d:CTe><d:Chave>" + std::to_string(i) + "</d:Chave><d:TransportadoraEmitente><e:CNPJ>"
                 + std::to_string(i) + "</e:CNPJ></d:TransportadoraEmitente></d:CTe>";
    fake.answer(200,
                reply("BuscarCTes",
                      R"(<BuscarCTesResult xmlns:a="http://schemas.datacontract.org/2004/07/VIZ.WebService" )"
                      R"(xmlns:d="http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe" )"
                      R"(xmlns:e="http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas">)"
                      "<a:Objeto><a:Itens>" + items + "</a:Itens><a:NumeroTotalDeRegistro>3"
                      "</a:NumeroTotalDeRegistro></a:Objeto><a:Status>true</a:Status>"
                      "</BuscarCTesResult>"),
                "text/xml");
    const desc::Operation &o = op(binding("ICTe"), "BuscarCTes");
    std::vector<Value> params;
    for (int p = 0; p < o.paramCount; ++p)
        params.push_back(filledValue(o.params[p].type));
    // A second base line: the filled parameters may hold contracts themselves, and these must not
    // be mixed up with those of the reply.
    const int withParams = Contract::liveCount();
    {
        // Owns the whole reply. The references below point into it and end with the block, where
        // it is released.
        Value page = Client("ICTe", url()).call("BuscarCTes", params);
        const Contract &pagina = *std::get<std::unique_ptr<Contract>>(envelope(page).get("Objeto"));
        EXPECT_STREQ(pagina.type().name, "PaginacaoOfCTepIzbOyUQ");
        const Array &ctes = *std::get<std::unique_ptr<Array>>(pagina.get("Itens"));
        ASSERT_EQ(ctes.size(), 3);
        // Index 2 is the third record, with key "3": the order of the reply is kept.
        EXPECT_EQ(std::get<QString>(std::get<std::unique_ptr<Contract>>(ctes.at(2))->get("Chave")), "3");
        // Without this, a counter that never moved would satisfy the equality after the block.
        EXPECT_GT(Contract::liveCount(), withParams);
    }
    EXPECT_EQ(Contract::liveCount(), withParams);
    // Releases the parameters as well, so the count must be back at its value from before the test
    // built anything.
    params.clear();
    EXPECT_EQ(Contract::liveCount(), before);
}

} // namespace
