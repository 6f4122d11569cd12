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

const char *const kBindings[] = {"ICargas", "INFe", "ICTe", "IMDFe"};
const char *const kEnvelopeNs = "VIZ.WebService";

const desc::Catalogue &catalogue()
{
    return korva_soap_catalogue();
}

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
    QList<desc::TypeRef> out;
    for (int o = 0; o < b.operationCount; ++o) {
        for (int p = 0; p < b.operations[o].paramCount; ++p)
            out << b.operations[o].params[p].type;
        out << b.operations[o].result;
    }
    return out;
}

QList<const desc::Type *> reached(const desc::Binding &b)
{
    return reachableTypes(catalogue(), roots(b), QString::fromUtf8(b.contract));
}

bool hasUpload(const desc::Binding &b)
{
    for (int o = 0; o < b.operationCount; ++o)
        for (int p = 0; p < b.operations[o].paramCount; ++p)
            if (b.operations[o].params[p].type.kind == Kind::Stream)
                return true;
    return false;
}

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
    if (p.flags & desc::Nullable)
        return "nullable";
    switch (p.type.kind) {
    case Kind::String: return "string";
    case Kind::Contract: return "contract";
    case Kind::Array: return "array";
    case Kind::Enum: return "enumeration";
    case Kind::Stream: return "upload";
    default: return "plain";
    }
}

class Operations : public ::testing::Test {
protected:
    static void SetUpTestSuite() { bindings::registerAll(); }
};

// ---------------------------------------------------------------------------------------------
// Census. Each figure is the service's; a difference is a transcription fault in decl/.

TEST_F(Operations, CensusOfOperationsParametersAndReachedTypes)
{
    struct PerBinding
    {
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
    int total = 0;
    int itemNames = 0; // item names of array fields, as each binding registers them
    QHash<const desc::Type *, int> carriers; // how many bindings carry each type
    for (const char *name : kBindings) {
        const desc::Binding &b = declaredBinding(name);
        PerBinding got{b.operationCount, 0, hasUpload(b) ? 1 : 0, 0, 0};
        for (const desc::Type *t : reached(b)) {
            ++carriers[t];
            if (t->form == desc::TypeForm::Contract) {
                ++got.contracts;
                for (int f = 0; f < t->fieldCount; ++f)
                    if (t->fields[f].type.kind == Kind::Array) {
                        ++itemNames;
                        EXPECT_TRUE(t->fields[f].itemName && *t->fields[f].itemName)
                            << t->name << "." << t->fields[f].name;
                    }
                if (qstrcmp(t->ns, kEnvelopeNs) == 0)
                    ++got.envelopes;
            } else if (t->form == desc::TypeForm::Array) {
                ++got.arrays;
            } else {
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
    EXPECT_EQ(params, wantParams);

    // Over the four bindings together.
    int shared[3] = {0, 0, 0};
    QHash<QString, QSet<QString>> contractNs, arrayNs;
    for (auto it = carriers.cbegin(); it != carriers.cend(); ++it) {
        const desc::Type *t = it.key();
        if (it.value() > 1)
            ++shared[int(t->form)];
        if (t->form == desc::TypeForm::Contract) {
            contractNs[QString::fromUtf8(t->name)].insert(QString::fromUtf8(t->ns));
        } else if (t->form == desc::TypeForm::Array) {
            arrayNs[QString::fromUtf8(t->name)].insert(QString::fromUtf8(t->ns));
        }
    }
    EXPECT_EQ(itemNames, 223);
    auto several = [](const QHash<QString, QSet<QString>> &names) {
        int n = 0;
        for (const auto &s : names)
            n += s.size() > 1;
        return n;
    };
    EXPECT_EQ(several(contractNs), 17);
    EXPECT_EQ(several(arrayNs), 10);
    EXPECT_EQ(shared[int(desc::TypeForm::Contract)], 113);
    // StreamBody again counts among the arrays: three bindings carry it.
    EXPECT_EQ(shared[int(desc::TypeForm::Array)] + 1, 50);
    EXPECT_EQ(shared[int(desc::TypeForm::Enum)], 68);
}

} // namespace
