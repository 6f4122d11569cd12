// Writer goldens, reader cases and ownership of the generic data contracts, on the test
// service's declarations.
#include "soap_test_support.h"

#include "platform/net/soap_namespaces.h"

#include <QTimeZone>

using namespace korva::soap;
using namespace korva::soap::test;

namespace {

// One set of prefixes for expected requests and for replies: t for operations and their
// parameters, p, h and c for the three contract namespaces, a for the items of simple arrays.
const char *const kNs = R"(xmlns:s="http://schemas.xmlsoap.org/soap/envelope/" )"
                        R"(xmlns:i="http://www.w3.org/2001/XMLSchema-instance" )"
                        R"(xmlns:t="http://tempuri.org/" )"
                        R"(xmlns:p="http://schemas.datacontract.org/2004/07/Teste.Pedidos" )"
                        R"(xmlns:h="http://schemas.datacontract.org/2004/07/Teste.Pessoas" )"
                        R"(xmlns:c="http://schemas.datacontract.org/2004/07/Teste.Cargas" )"
                        R"(xmlns:a="http://schemas.microsoft.com/2003/10/Serialization/Arrays")";

// Declares every prefix of kNs on the root element, so that the bodies in the tests can use them
// without declarations of their own.
QByteArray envelope(const QByteArray &body)
{
    return QByteArray("<s:Envelope ") + kNs + "><s:Body>" + body + "</s:Body></s:Envelope>";
}

class Soap : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerTestBindings(); }

    // Takes the namespace as well as the name because a name alone is ambiguous: Carregamento
    // exists in both Teste.Pedidos and Teste.Cargas.
    std::unique_ptr<Contract> make(const char *ns, const char *name)
    {
        return std::make_unique<Contract>(type(ns, name));
    }
    // A Pedido with only its required dateTime and decimal set.
    std::unique_ptr<Contract> pedido()
    {
        auto p = make("Teste.Pedidos", "Pedido");
        // The offset is given in seconds: -3 * 3600 = -10800, which the writer puts out as -03:00,
        // with the milliseconds as .000.
        p->set("Emissao", QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30),
                                    Qt::OffsetFromUTC, -3 * 3600));
        // A Decimal carries its text, so the final zero of 1234.50 survives; a double would lose
        // it.
        p->set("Valor", Decimal{"1234.50"});
        return p;
    }
    std::string write(const char *op, std::vector<Value> &params)
    {
        // Both sides of a golden comparison go through canonical(), so <p:Nome></p:Nome> and
        // <p:Nome/> count as the same.
        return canonical(writeRequest(binding("IPedidos"), operation("IPedidos", op), params));
    }
    Value read(const char *contract, const char *op, const QByteArray &body,
               const ReadLimits &limits = {})
    {
        return readResponse(binding(contract), operation(contract, op), envelope(body), limits);
    }
};

// Fills the five parameters of Enviar in order: pedido, codigos, situacao, volumes, nota. The
// values are moved in one by one because a Value can own a unique_ptr and so cannot be copied out
// of an initializer list.
std::vector<Value> params(Value a = {}, Value b = {}, Value c = {}, Value d = {}, Value e = {})
{
    std::vector<Value> v;
    v.push_back(std::move(a));
    v.push_back(std::move(b));
    v.push_back(std::move(c));
    v.push_back(std::move(d));
    v.push_back(std::move(e));
    return v;
}

TEST_F(Soap, WritesFlaggedOptionalsRequiredsAndNils)
{
    // Codigo set to 0 and Nome to "" are written; the other optionals never set are not; the
    // required string is written empty and the required contract holding null is nil.
    auto p = pedido();
    // Set after Emissao and Valor, yet expected before them: the elements follow the order of the
    // declaration, not that of the setters.
    p->set("Codigo", qint32(0));
    p->set("Nome", QString());
    // Parameters left null are still written, as nil elements, unlike optional fields that were
    // never set. EnumValue{1} comes out as A_Pagar.
    auto v = params(std::move(p), std::monostate{}, EnumValue{1}, std::monostate{}, QString());
    EXPECT_EQ(write("Enviar", v), canonical(envelope(
        "<t:Enviar><t:pedido>"
        "<p:Codigo>0</p:Codigo><p:Emissao>2024-03-05T10:20:30.000-03:00</p:Emissao>"
        "<p:Nome></p:Nome><p:Observacao/><p:Responsavel i:nil=\"true\"/>"
        "<p:Valor>1234.50</p:Valor>"
        "</t:pedido><t:codigos i:nil=\"true\"/><t:situacao>A_Pagar</t:situacao>"
        "<t:volumes i:nil=\"true\"/><t:nota/></t:Enviar>")));
}

TEST_F(Soap, WritesEveryKindInItsNamespace)
{
    auto p = pedido();
    // The length of 5 keeps the zero byte at the end, which a plain C string would drop. The bytes
    // 6f 6c c3 a1 00 become b2zDoQA= in base64.
    p->set("Anexo", Stream{QByteArray("ol\xc3\xa1\0", 5)});
    auto cliente = make("Teste.Pessoas", "Pessoa");
    cliente->set("Nome", QStringLiteral("Ana"));
    // The element Cliente stands in the namespace of Pedido, which declares the field, while the
    // Nome inside it stands in that of Pessoa. Hence p:Cliente around h:Nome in the expected text.
    p->set("Cliente", std::move(cliente));
    auto dias = std::make_unique<Array>(type(desc::ArraysNs, "ArrayOfint"));
    dias->append(qint32(1));
    dias->append(qint32(-2));
    p->set("Dias", std::move(dias));
    // An AnyValue brings its own type name, which is written as i:type beside the text.
    p->set("Extra", AnyValue{"int", "5"});
    auto itens = std::make_unique<Array>(type("Teste.Pedidos", "ArrayOfItem"));
    auto item = make("Teste.Pedidos", "Item");
    item->set("Descricao", QStringLiteral("Caixa"));
    // Written digit for digit; a trip through double could turn so small a number into exponent
    // notation.
    item->set("Quantidade", Decimal{"0.000000000000000000001"});
    itens->append(std::move(item));
    p->set("Itens", std::move(itens));
    // This is 2^53 + 1, the first whole number a double cannot hold. If the writer went through
    // double, the last digit would come out as 2.
    p->set("Numero", qint64(9007199254740993));
    // Expected as 0.1, the short text that reads back as the same double, without the digits of
    // its binary error.
    p->set("Peso", 0.1);
    p->set("Situacao", EnumValue{2});
    p->set("Volumes", qint32(3));
    auto codigos = std::make_unique<Array>(type(desc::ArraysNs, "ArrayOfint"));
    codigos->append(qint32(7));
    auto v = params(std::move(p), std::move(codigos), EnumValue{3}, qint32(4), QString("x"));
    EXPECT_EQ(write("Enviar", v), canonical(envelope(
        "<t:Enviar><t:pedido>"
        "<p:Anexo>b2zDoQA=</p:Anexo>"
        "<p:Cliente><h:Nome>Ana</h:Nome></p:Cliente>"
        "<p:Dias><a:int>1</a:int><a:int>-2</a:int></p:Dias>"
        "<p:Emissao>2024-03-05T10:20:30.000-03:00</p:Emissao>"
        "<p:Extra i:type=\"xs:int\">5</p:Extra>"
        "<p:Itens><p:Item><p:Descricao>Caixa</p:Descricao>"
        "<p:Quantidade>0.000000000000000000001</p:Quantidade></p:Item></p:Itens>"
        "<p:Numero>9007199254740993</p:Numero><p:Observacao/><p:Peso>0.1</p:Peso>"
        "<p:Responsavel i:nil=\"true\"/><p:Situacao>Poupança</p:Situacao>"
        "<p:Valor>1234.50</p:Valor><p:Volumes>3</p:Volumes>"
        "</t:pedido><t:codigos><a:int>7</a:int></t:codigos>"
        "<t:situacao>Emitente_CTE</t:situacao><t:volumes>4</t:volumes><t:nota>x</t:nota>"
        "</t:Enviar>")));
}

TEST_F(Soap, WritesContractArraysUnderTheirItemNames)
{
    auto carga = make("Teste.Pedidos", "Carregamento");
    auto lista = std::make_unique<Array>(type("Teste.Pedidos", "ArrayOfPedido"));
    lista->append(pedido());
    // A null item keeps its place in the list as <p:Pedido i:nil="true"/>. Dropping it would shift
    // the items after it.
    lista->append(std::monostate{});
    carga->set("Pedidos", std::move(lista));
    // The second contract shares only its name with the first. Its Numero must be written with the
    // prefix c, which shows that the writer follows the descriptor and not the name.
    auto outro = make("Teste.Cargas", "Carregamento");
    outro->set("Numero", qint32(12));
    std::vector<Value> v;
    v.push_back(std::move(carga));
    v.push_back(std::move(outro));
    EXPECT_EQ(write("Carregar", v), canonical(envelope(
        "<t:Carregar><t:um><p:Pedidos>"
        "<p:Pedido><p:Emissao>2024-03-05T10:20:30.000-03:00</p:Emissao><p:Observacao/>"
        "<p:Responsavel i:nil=\"true\"/><p:Valor>1234.50</p:Valor></p:Pedido>"
        "<p:Pedido i:nil=\"true\"/>"
        "</p:Pedidos></t:um><t:outro><c:Numero>12</c:Numero></t:outro></t:Carregar>")));
}

TEST_F(Soap, WritesOperationsWithoutParametersAndUploads)
{
    std::vector<Value> none;
    EXPECT_EQ(write("Status", none), canonical(envelope("<t:Status/>")));
    std::vector<Value> upload;
    // The length is needed because the data begins with a zero byte. The bytes 00 ff 10 become
    // AP8Q.
    upload.push_back(Stream{QByteArray("\x00\xff\x10", 3)});
    EXPECT_EQ(write("Upload", upload),
              canonical(envelope("<t:Upload><t:arquivo>AP8Q</t:arquivo></t:Upload>")));
}

TEST_F(Soap, RefusesToWriteUnsetRequiredDatesAndDecimals)
{
    struct Case
    {
        const char *clear;
        const char *message;
    } cases[] = {{"Emissao", "Pedido.Emissao: the dateTime was never set"},
                 {"Valor", "Pedido.Valor: the decimal was never set"}};
    for (const Case &c : cases) {
        auto p = pedido();
        // Setting null takes the value away again. A required string can then go out empty and a
        // required contract as nil, but a dateTime or decimal has no such neutral form, so the
        // writer refuses and names the type and field.
        p->set(c.clear, std::monostate{});
        auto v = params(std::move(p), std::monostate{}, EnumValue{0}, std::monostate{}, QString());
        try {
            write("Enviar", v);
            ADD_FAILURE() << c.clear << " was written";
        } catch (const SoapError &e) {
            EXPECT_EQ(e.message().toStdString(), c.message);
        }
    }
}

TEST_F(Soap, SettersCheckKindsAndDecimalText)
{
    auto p = pedido();
    // The setter converts nothing: a string holding 1 is refused for an int field. The next line
    // shows that decimals take a point and not a comma.
    EXPECT_THROW(p->set("Codigo", QStringLiteral("1")), SoapError);
    EXPECT_THROW(p->set("Valor", Decimal{"1,5"}), SoapError);
    // Being a contract is not enough. Cliente takes a Pessoa, so an Item is refused here instead
    // of being written under the wrong type.
    EXPECT_THROW(p->set("Cliente", make("Teste.Pedidos", "Item")), SoapError);
    EXPECT_THROW(p->set("Inexistente", qint32(1)), SoapError);
    // A new object: flags clear, enumerations at their first value, references null.
    auto novo = make("Teste.Pedidos", "Pedido");
    // get() returns the first enumeration value even though nothing was set. Only specified()
    // tells an unset field from one set to that value.
    EXPECT_FALSE(novo->specified("Situacao"));
    EXPECT_EQ(std::get<EnumValue>(novo->get("Situacao")).index, 0);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(novo->get("Cliente")));
}

TEST_F(Soap, ReadsNilOrAbsentResultAsNull)
{
    // Three ways of having no result: the element is nil, the response is empty, or it holds only
    // an element of another name. None of them is an error; each gives a null Value, which callers
    // must expect.
    for (const char *body : {"<t:StatusResponse><t:StatusResult i:nil=\"true\"/></t:StatusResponse>",
                              "<t:StatusResponse/>",
                              "<t:StatusResponse><t:Outro>1</t:Outro></t:StatusResponse>"}) {
        const Value v = read("IPedidos", "Status", body);
        EXPECT_TRUE(std::holds_alternative<std::monostate>(v)) << body;
    }
}

TEST_F(Soap, ReadsFieldsInAnyOrderSkippingUnknownOnes)
{
    // Desconhecido has a child of its own, so the reader has to skip the whole subtree and go on
    // at Objeto. Status comes last, after the unknown element and the nested contract.
    const Value v = read("IPedidos", "Status",
        "<t:StatusResponse><t:StatusResult>"
        "<c:Mensagem>ok</c:Mensagem><c:Desconhecido><x>1</x></c:Desconhecido>"
        "<c:Objeto><p:Valor>-0.10</p:Valor><p:Situacao>POUPANçA</p:Situacao>"
        "<p:Numero>-9223372036854775808</p:Numero><p:Peso>0.30000000000000004</p:Peso>"
        "<p:Emissao>2024-01-31T23:59:59.5+05:30</p:Emissao>"
        "<p:Itens><p:Item><p:Descricao>a</p:Descricao></p:Item><p:Item i:nil=\"true\"/></p:Itens>"
        "<p:Extra i:type=\"xs:string\">texto</p:Extra><p:Anexo>AP8Q</p:Anexo>"
        "<p:Dias><a:int>5</a:int></p:Dias></c:Objeto>"
        "<c:Status>true</c:Status></t:StatusResult></t:StatusResponse>");
    // r, p and the other references below point into v, which owns the whole tree.
    const auto &r = std::get<std::unique_ptr<Contract>>(v);
    EXPECT_EQ(std::get<QString>(r->get("Mensagem")), "ok");
    EXPECT_TRUE(std::get<bool>(r->get("Status")));
    const auto &p = std::get<std::unique_ptr<Contract>>(r->get("Objeto"));
    EXPECT_EQ(std::get<Decimal>(p->get("Valor")).text, "-0.10");
    // The reply says POUPANçA. Letters from A to Z match in either case and the ç is the same
    // character, so this is value 2, Poupança.
    EXPECT_EQ(std::get<EnumValue>(p->get("Situacao")).index, 2);
    // The smallest qint64 is an edge of its own: its digits without the sign exceed the largest
    // positive value, so a reader that parses the digits first and negates afterwards would
    // overflow.
    EXPECT_EQ(std::get<qint64>(p->get("Numero")), std::numeric_limits<qint64>::min());
    // Compared exactly on purpose: 0.1 + 0.2 gives the double whose text is 0.30000000000000004,
    // so a reader that loses the last digit fails here.
    EXPECT_EQ(std::get<double>(p->get("Peso")), 0.1 + 0.2);
    const QDateTime emissao = std::get<DateTime>(p->get("Emissao")).value;
    EXPECT_EQ(emissao.offsetFromUtc(), 5 * 3600 + 1800);
    // 23:59:59.5 at +05:30 is 18:29:59.5 in UTC. The fraction .5 means 500 milliseconds, not 5.
    EXPECT_EQ(emissao.toUTC(), QDateTime(QDate(2024, 1, 31), QTime(18, 29, 59, 500), Qt::UTC));
    const auto &itens = std::get<std::unique_ptr<Array>>(p->get("Itens"));
    // Stops the test if the nil item was dropped, since at(1) would then be out of range.
    ASSERT_EQ(itens->size(), 2);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(itens->at(1)));
    // The type keeps only its local name: xs:string is read as string. The extra parentheses stop
    // the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ((std::get<AnyValue>(p->get("Extra"))), (AnyValue{"string", "texto"}));
    EXPECT_EQ(std::get<Stream>(p->get("Anexo")).bytes, QByteArray("\x00\xff\x10", 3));
    // Reading an element marks its field as specified, as a setter does; Codigo was absent from
    // the reply and stays unmarked.
    EXPECT_TRUE(p->specified("Dias"));
    EXPECT_FALSE(p->specified("Codigo"));
}

TEST_F(Soap, RefusesSimpleTextsOfTheWrongKind)
{
    const struct
    {
        const char *field;
        const char *text;
        const char *message;
    } cases[] = {
        {"Codigo", "4x2", "not an int"},       {"Numero", "1.5", "not a long"},
        {"Peso", "um", "not a double"},        {"Valor", "1,5", "not a decimal"},
        {"Emissao", "hoje", "not a dateTime"}, {"Anexo", "@@", "not base64"},
    };
    for (const auto &c : cases) {
        // Each text is put into the field of its kind inside Objeto, so the name from the table is
        // used for both the opening and the closing tag.
        const QByteArray body = QByteArray("<t:StatusResponse><t:StatusResult><c:Objeto><p:")
                                + c.field + ">" + c.text + "</p:" + c.field
                                + "></c:Objeto></t:StatusResult></t:StatusResponse>";
        try {
            read("IPedidos", "Status", body);
            ADD_FAILURE() << c.field << " '" << c.text << "' was read";
        } catch (const SoapError &e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.message)))
                << c.field << ": " << e.message().toStdString();
        }
    }
    // The boolean is a field of the result itself, not of Objeto, so it needs a reply of its own.
    try {
        read("IPedidos", "Status",
             "<t:StatusResponse><t:StatusResult><c:Status>sim</c:Status></t:StatusResult>"
             "</t:StatusResponse>");
        ADD_FAILURE() << "Status 'sim' was read";
    } catch (const SoapError &e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("not a boolean")))
            << e.message().toStdString();
    }
}

TEST_F(Soap, EnumerationsMatchAsciiCaseOnly)
{
    struct Case
    {
        const char *text;
        // Spaces around the text are ignored. POUPANÇA fails because its Ç differs from the ç of
        // the declared value and only ASCII letters are folded.
        int index; // -1: an error naming the enumeration and the text
    } cases[] = {{"a_pagar", 1}, {" EMITENTE_cte ", 3}, {"POUPANçA", 2}, {"POUPANÇA", -1},
                 {"Nada", -1}};
    for (const Case &c : cases) {
        const QByteArray body = QByteArray("<t:StatusResponse><t:StatusResult><c:Objeto><p:Situacao>")
                                + c.text + "</p:Situacao></c:Objeto></t:StatusResult></t:StatusResponse>";
        if (c.index >= 0) {
            const Value v = read("IPedidos", "Status", body);
            const auto &p = std::get<std::unique_ptr<Contract>>(
                std::get<std::unique_ptr<Contract>>(v)->get("Objeto"));
            EXPECT_EQ(std::get<EnumValue>(p->get("Situacao")).index, c.index) << c.text;
        } else {
            try {
                read("IPedidos", "Status", body);
                ADD_FAILURE() << c.text << " was read";
            } catch (const SoapError &e) {
                // The message quotes the text as received, so an unexpected value can be
                // recognised from the error alone.
                EXPECT_TRUE(e.message().contains(QStringLiteral("enumeration Situacao has no value '%1'")
                                                     .arg(QString::fromUtf8(c.text))))
                    << e.message().toStdString();
            }
        }
    }
}

TEST_F(Soap, SameNamedContractsOfTwoNamespacesStayApart)
{
    // Pedidos is a field of the other Carregamento. The result type has none, so the element is
    // skipped as unknown instead of being read by way of the shared name.
    const Value v = read("IPedidos", "Carregar",
        "<t:CarregarResponse><t:CarregarResult><c:Placa>ABC1D23</c:Placa>"
        "<p:Pedidos><p:Pedido/></p:Pedidos></t:CarregarResult></t:CarregarResponse>");
    const auto &c = std::get<std::unique_ptr<Contract>>(v);
    EXPECT_STREQ(c->type().ns, "Teste.Cargas");
    EXPECT_EQ(std::get<QString>(c->get("Placa")), "ABC1D23");
    EXPECT_EQ(c->fieldIndex("Pedidos"), -1);
    // Compares descriptor addresses, which must differ although the names are equal.
    EXPECT_NE(&type("Teste.Cargas", "Carregamento"), &type("Teste.Pedidos", "Carregamento"));
}

TEST_F(Soap, TypeSharedByTwoBindingsIsOneDescriptor)
{
    const desc::Type *declared =
        findDeclared(soap_test_catalogue(), "Teste.Pessoas", "Pessoa");
    // Identity of the descriptor is what counts: the registry, the catalogue and a contract read
    // through the other binding must all lead to the same object.
    EXPECT_EQ(&type("Teste.Pessoas", "Pessoa"), declared);
    const Value v = read("IPessoas", "Ler",
        "<t:LerResponse><t:LerResult><h:Nome>Bia</h:Nome></t:LerResult></t:LerResponse>");
    EXPECT_EQ(&std::get<std::unique_ptr<Contract>>(v)->type(), declared);
    // A contract is entered under more than one form, so only the Type form is counted; a second
    // registration of Pessoa would raise it to 2.
    int typeForms = 0;
    for (const auto &e : TypeRegistry::instance().entries())
        if (e.type == declared && e.form == TypeRegistry::Form::Type)
            ++typeForms;
    EXPECT_EQ(typeForms, 1);
}

TEST_F(Soap, RegistersArraysAndEnumsThenContractsTypeItemNamesElement)
{
    // Into a registry of its own, so that nothing registered before changes what is seen.
    const desc::Binding *pedidos = findBinding(soap_test_catalogue(), "IPedidos");
    ASSERT_TRUE(pedidos);
    // Parameters first, then the result, operation by operation. The order of the roots bears on
    // the order in which types are reached, and that order is compared below.
    QList<desc::TypeRef> roots;
    for (int o = 0; o < pedidos->operationCount; ++o) {
        for (int p = 0; p < pedidos->operations[o].paramCount; ++p)
            roots << pedidos->operations[o].params[p].type;
        roots << pedidos->operations[o].result;
    }
    TypeRegistry own;
    registerTypes(reachableTypes(soap_test_catalogue(), roots, "IPedidos"), own);
    // Gives each entry as form:name, with the field added for item names, as in 4:Pedido.Itens.
    // With testOnly set, types outside the Teste namespaces are left out.
    auto listed = [](const TypeRegistry &registry, bool testOnly) {
        QStringList order;
        for (const auto &e : registry.entries())
            if (!testOnly || QByteArray(e.type->ns).startsWith("Teste."))
                order << QStringLiteral("%1:%2%3").arg(int(e.form)).arg(
                    e.type->name, e.field.isEmpty() ? QString() : "." + e.field);
        return order;
    };
    // IPedidos reaches these, in this order.
    const QStringList expected{
        "2:ArrayOfint", "3:Situacao", "2:ArrayOfItem", "2:ArrayOfPedido",
        "0:Pedido", "4:Pedido.Dias", "4:Pedido.Itens", "1:Pedido",
        "0:RetornoOfPedido", "1:RetornoOfPedido",
        "0:Carregamento", "4:Carregamento.Pedidos", "1:Carregamento",
        "0:Carregamento", "1:Carregamento", "0:Pessoa", "1:Pessoa", "0:Item", "1:Item"};
    // Arrays (2) and enumerations (3) come first. Each contract then has its type (0), its item
    // names (4) and its element (1). Carregamento appears twice because the text leaves out the
    // namespace.
    EXPECT_EQ(listed(own, false), expected) << listed(own, false).join(' ').toStdString();
    EXPECT_EQ(own.itemName(type("Teste.Pedidos", "Pedido"), "Itens"), "Item");
    // The process-wide registry, filled by registerBinding, holds them in the same order.
    QStringList global = listed(TypeRegistry::instance(), true);
    // One entry fewer than expected, 18 of 19, because ArrayOfint is not in a Teste namespace and
    // the filter drops it. mid() cuts off whatever was registered after the types of IPedidos.
    EXPECT_EQ(global.mid(0, expected.size() - 1), listed(own, true))
        << global.join(' ').toStdString();
}

TEST_F(Soap, RefusesHostileAndBrokenReplies)
{
    // Tutor is a known field that again holds a Pessoa, so this nesting goes through the contract
    // reader itself, 200 levels against a limit of 64.
    const QByteArray deep = [] {
        QByteArray open, close;
        for (int i = 0; i < 200; ++i) {
            open += "<h:Tutor>";
            close += "</h:Tutor>";
        }
        return "<t:LerResponse><t:LerResult>" + open + close + "</t:LerResult></t:LerResponse>";
    }();
    // Outro is unknown, so this nesting meets the code that skips elements. The limit has to hold
    // there too: skipping by recursion without one could exhaust the stack at 100000 levels.
    const QByteArray deepUnknown = [] {
        QByteArray open, close;
        for (int i = 0; i < 100000; ++i) {
            open += "<x>";
            close += "</x>";
        }
        return "<t:LerResponse><t:LerResult><h:Outro>" + open + close
               + "</h:Outro></t:LerResult></t:LerResponse>";
    }();
    // The DOCTYPE is refused as such, even though its entities would expand to only eight
    // characters. The truncated reply is cut at 200 bytes, still inside the Envelope start tag. In
    // the last case a Tutor has been read before the error, so there is something to free.
    struct Case
    {
        const char *title;
        QByteArray reply;
        const char *message;
    } cases[] = {
        {"doctype", "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;\">]>"
                    + envelope("<t:LerResponse><t:LerResult><h:Nome>&b;</h:Nome></t:LerResult>"
                               "</t:LerResponse>"),
         "a reply with a DOCTYPE is refused"},
        {"deep contract", envelope(deep), "the reply nests deeper than 64 elements"},
        {"deep unknown element", envelope(deepUnknown), "the reply nests deeper than 64 elements"},
        {"malformed", envelope("<t:LerResponse><t:LerResult><h:Nome>x</h:Tutor>"), "line 1, column"},
        {"truncated", envelope("<t:LerResponse><t:LerResult><h:Nome>x</h:Nome>").left(200), "line 1"},
        {"no envelope", "<html>502</html>", "the reply is no SOAP envelope"},
        {"wrong field text", envelope("<t:LerResponse><t:LerResult><h:Tutor><h:Nome>a</h:Nome>"
                                      "</h:Tutor><h:Nome><b/></h:Nome></t:LerResult></t:LerResponse>"),
         "element b where text was expected"},
    };
    // The counter covers the whole process, so the tests compare with a starting value and not
    // with zero.
    const int before = Contract::liveCount();
    for (const Case &c : cases) {
        try {
            // Calls readResponse directly, because read() would wrap the reply in an intact
            // envelope.
            readResponse(binding("IPessoas"), operation("IPessoas", "Ler"), c.reply);
            ADD_FAILURE() << c.title << " was read";
        } catch (const SoapFault &) {
            // A fault is what the partner reports; a reply that cannot be read must not be passed
            // off as one.
            ADD_FAILURE() << c.title << " read as a fault";
        } catch (const SoapError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message)))
                << c.title << ": " << e.message().toStdString();
        }
        EXPECT_EQ(Contract::liveCount(), before) << c.title << ": something half-read lives on";
    }
    ReadLimits small;
    small.maxBytes = 100;
    // The limit applies to the whole reply. The padded body alone is over 100 bytes, before the
    // envelope is added.
    EXPECT_THROW(read("IPessoas", "Ler", "<t:LerResponse/>" + QByteArray(100, ' '), small), SoapError);
}

TEST_F(Soap, FaultBecomesAnExceptionWithCodeAndText)
{
    try {
        // The code keeps its prefix, s:Client. The language attribute and the detail element must
        // not disturb the reading of the text.
        read("IPessoas", "Ler", "<s:Fault><faultcode>s:Client</faultcode>"
                                "<faultstring xml:lang=\"pt-BR\">Carga não encontrada</faultstring>"
                                "<detail><x/></detail></s:Fault>");
        FAIL() << "no fault";
    } catch (const SoapFault &f) {
        EXPECT_EQ(f.code(), "s:Client");
        EXPECT_EQ(f.text(), QStringLiteral("Carga não encontrada"));
    }
}

TEST_F(Soap, OwnershipFreesEverythingOnceAndSettersHandBackTheOld)
{
    const int before = Contract::liveCount();
    {
        auto carga = make("Teste.Pedidos", "Carregamento");
        auto lista = std::make_unique<Array>(type("Teste.Pedidos", "ArrayOfPedido"));
        for (int i = 0; i < 3; ++i) {
            auto p = pedido();
            p->set("Cliente", make("Teste.Pessoas", "Pessoa"));
            lista->append(std::move(p));
        }
        carga->set("Pedidos", std::move(lista));
        // Arrays count as well: one Carregamento, one array, and three Pedidos with a Pessoa each
        // make 1 + 1 + 3 * 2 = 8.
        EXPECT_EQ(Contract::liveCount(), before + 8);
        auto vazio = make("Teste.Pedidos", "Carregamento");
        vazio->set("Pedidos", std::make_unique<Array>(type("Teste.Pedidos", "ArrayOfPedido")));
        // The second Carregamento and its empty array add two, which makes 10.
        EXPECT_EQ(Contract::liveCount(), before + 10);
    }
    EXPECT_EQ(Contract::liveCount(), before);

    auto p = pedido();
    auto primeiro = make("Teste.Pessoas", "Pessoa");
    Contract *endereco = primeiro.get();
    // set() returns the value it replaces. The field was still null, so null comes back.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(p->set("Cliente", std::move(primeiro))));
    Value antigo = p->set("Cliente", make("Teste.Pessoas", "Pessoa"));
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Contract>>(antigo));
    // The same address shows that the old Pessoa was handed over and neither copied nor freed.
    EXPECT_EQ(std::get<std::unique_ptr<Contract>>(antigo).get(), endereco);
    // Three are alive: the Pedido, its new Pessoa and the old one held by antigo.
    EXPECT_EQ(Contract::liveCount(), before + 3); // the old one stays with the caller
    // Frees the old Pessoa. Without this it would outlive the Pedido and the last count would be
    // one too high.
    antigo = std::monostate{};
    p.reset();
    EXPECT_EQ(Contract::liveCount(), before);
}

TEST_F(Soap, TracesHidePasswords)
{
    // Covers a name with a prefix, one with an attribute and one that merely begins with Senha.
    // Nome stands between them to show that other elements keep their text.
    const QByteArray xml = "<t:x><h:Senha>segredo</h:Senha><Password a=\"1\">p@ss</Password>"
                           "<h:Nome>Ana</h:Nome><SenhaCertificado>x</SenhaCertificado></t:x>";
    // Tags and attributes stay, so a trace can still be followed. The mask is the same three
    // characters for texts of different length, so it does not give the length away.
    EXPECT_EQ(maskSecrets(xml), "<t:x><h:Senha>***</h:Senha><Password a=\"1\">***</Password>"
                                "<h:Nome>Ana</h:Nome><SenhaCertificado>***</SenhaCertificado></t:x>");
    // The authentication value of an RPC call, written with its type.
    EXPECT_EQ(maskSecrets("<pHashAut xsi:type=\"xsd:string\">h@sh</pHashAut><cep>1</cep>"),
              "<pHashAut xsi:type=\"xsd:string\">***</pHashAut><cep>1</cep>");
}

} // namespace
