// The module's own declarations: registration at load, SOAPActions and the enumerations.
#include "soap_test_support.h"

#include "soap/bindings.h"

using namespace korva::soap;

namespace {

// Compares the namespace text, not the pointers, since equal literals need not share an address.
// Returns null for a namespace that no file has, so callers check the result before reading
// through it.
const desc::File *file(const char *ns)
{
    const desc::Catalogue &c = korva_soap_catalogue();
    for (int i = 0; i < c.fileCount; ++i)
        if (qstrcmp(c.files[i]->ns, ns) == 0)
            return c.files[i];
    return nullptr;
}

TEST(SoapBindings, RegisterInLoadOrderOnce)
{
    bindings::registerAll();
    // The second call must leave the registry as it was: a contract entered twice would appear
    // twice in seen and break the comparison with ours.
    bindings::registerAll();
    const QStringList contracts = InterfaceRegistry::instance().contracts();
    const QStringList ours{"IPXTCep", "ICargas", "INFe", "ICTe", "IMDFe"};
    QStringList seen;
    // The registry belongs to the whole process and may hold other bindings too. The filter drops
    // those but keeps the registry's order, so the comparison still checks the order of
    // registration.
    for (const QString &c : contracts)
        if (ours.contains(c))
            seen << c;
    EXPECT_EQ(seen, ours);
    const desc::Binding *cargas = InterfaceRegistry::instance().find("ICargas");
    ASSERT_TRUE(cargas);
    EXPECT_STREQ(cargas->encoding, "utf-8");
    EXPECT_EQ(cargas->style, desc::Style::Document);
    EXPECT_EQ(soapAction(*cargas, "AtualizarCarga"), "http://tempuri.org/ICargas/AtualizarCarga");
    EXPECT_EQ(soapAction(*InterfaceRegistry::instance().find("IMDFe"), "BuscarMDFes"),
              "http://tempuri.org/IMDFe/BuscarMDFes");
}

// The module's load registers the four transport-management bindings with every operation, and
// every parameter and result type they reach can be found.
TEST(SoapBindings, LoadRegistersAllTheTransportManagementOperations)
{
    bindings::registerAll();
    const std::pair<const char *, int> expected[] = {
        {"ICargas", 101}, {"INFe", 34}, {"ICTe", 42}, {"IMDFe", 11}};
    int operations = 0;
    for (const auto &[contract, count] : expected) {
        const desc::Binding *b = InterfaceRegistry::instance().find(contract);
        // Stops the test on a missing binding, because b is read right below; the streamed name
        // tells which row failed.
        ASSERT_TRUE(b) << contract;
        EXPECT_EQ(b->operationCount, count) << contract;
        operations += b->operationCount;
        for (int o = 0; o < b->operationCount; ++o) {
            const desc::Operation &op = b->operations[o];
            // Results are looked up whatever their kind. Parameters are looked up only when they
            // are a contract, an array or an enumeration, the kinds that refer to a registered
            // type.
            EXPECT_TRUE(TypeRegistry::instance().find(op.result)) << op.name;
            for (int p = 0; p < op.paramCount; ++p) {
                const desc::TypeRef &t = op.params[p].type;
                if (t.kind == desc::Kind::Contract || t.kind == desc::Kind::Array
                    || t.kind == desc::Kind::Enum) {
                    EXPECT_TRUE(TypeRegistry::instance().find(t)) << op.name << "." << op.params[p].name;
                }
            }
        }
    }
    // The sum of the table above: 101 + 34 + 42 + 11 = 188. A change to one count has to be
    // carried over to this total.
    EXPECT_EQ(operations, 188);
}

TEST(SoapBindings, EnumerationCountsPerNamespace)
{
    struct Case
    {
        const char *ns;
        int enums;
        int values;
    } cases[] = {{"Dominio.ObjetosDeValor.Embarcador.Enumeradores", 80, 514},
                 {"Dominio.Enumeradores", 24, 109},
                 {"Dominio.ObjetosDeValor.Enumerador", 1, 17}};
    for (const Case &c : cases) {
        const desc::File *f = file(c.ns);
        ASSERT_TRUE(f) << c.ns;
        int enums = 0, values = 0;
        // A namespace can declare arrays beside its enumerations, as ArrayOfDiaSemana in the first
        // one, so only types of the Enum form are counted.
        for (int i = 0; i < f->typeCount; ++i)
            if (f->types[i].form == desc::TypeForm::Enum) {
                ++enums;
                values += f->types[i].valueCount;
            }
        EXPECT_EQ(enums, c.enums) << c.ns;
        EXPECT_EQ(values, c.values) << c.ns;
    }
}

TEST(SoapBindings, EnumerationValuesAsTheServiceSpellsThem)
{
    const auto &cat = korva_soap_catalogue();
    const char *const shipper = "Dominio.ObjetosDeValor.Embarcador.Enumeradores";
    const desc::Type *tipo = findDeclared(cat, shipper, "TipoIntegracao");
    ASSERT_TRUE(tipo);
    EXPECT_EQ(tipo->valueCount, 41);
    EXPECT_STREQ(tipo->values[0], "NaoInformada");
    const desc::Type *conta = findDeclared(cat, shipper, "TipoContaBanco");
    ASSERT_TRUE(conta);
    // Decoded from UTF-8 before comparing, because the value holds a letter outside ASCII. The
    // spelling matters, since it is the text that goes into the message.
    EXPECT_EQ(QString::fromUtf8(conta->values[2]), QStringLiteral("Poupança"));
    const desc::Type *manuseio = findDeclared(cat, shipper, "InformacaoManuseio");
    EXPECT_STREQ(manuseio->values[15], "Im99");
    EXPECT_STREQ(findDeclared(cat, "Dominio.Enumeradores", "TipoPagamento")->values[1], "A_Pagar");
    EXPECT_STREQ(findDeclared(cat, "Dominio.Enumeradores", "StatusMDFe")->values[0], "Todos");
    EXPECT_EQ(findDeclared(cat, "Dominio.Enumeradores", "UnidadeMedida")->valueCount, 7);

    const desc::Type *dias = findDeclared(cat, shipper, "ArrayOfDiaSemana");
    ASSERT_TRUE(dias);
    EXPECT_EQ(dias->form, desc::TypeForm::Array);
    EXPECT_STREQ(dias->itemName, "DiaSemana");
    EXPECT_EQ(dias->item.kind, desc::Kind::Enum);
    // Compares addresses: the array's item reference must lead to the very descriptor that a
    // direct lookup of DiaSemana finds, not to a second one of the same name.
    EXPECT_EQ(findDeclared(cat, dias->item.ns, dias->item.name),
              findDeclared(cat, shipper, "DiaSemana"));
}

} // namespace
