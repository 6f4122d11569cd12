// The RPC/encoded style: what a request carries (xsi:type on every value, the encoding style,
// SOAP-ENC arrays) and how replies are read (inline items, href/multiRef references, Faults).
#include "soap_test_support.h"

#include <QRegularExpression>

#include "integrations/cep_replies.h"
#include "integrations/fake_partner.h"
#include "soap/WS_CEP.h"
#include "soap/bindings.h"

using namespace korva::soap;
using namespace korva::soap::test;
namespace cep = korva::test::cep;

namespace {

class SoapRpc : public ::testing::Test
{
protected:
    // Runs once before the first test. type(), binding() and operation() search the registries
    // these two calls fill, so no test body may look up IPXTCep or IRpcTeste before them.
    static void SetUpTestSuite()
    {
        bindings::registerAll();
        registerBinding(soap_test_catalogue(), QStringLiteral("IRpcTeste"));
    }
};

std::unique_ptr<Contract> itemRpc(int codigo, const QString &nome)
{
    auto c = std::make_unique<Contract>(type("urn:Teste-Tipos", "ItemRpc"));
    c->set("codigo", qint32(codigo));
    c->set("nome", nome);
    return c;
}

// The caller receives ownership. {1, 2} gives codigo 1 with nome n1 and codigo 2 with nome n2; {}
// gives an array of size zero, which is not the same value as a missing one.
std::unique_ptr<Array> itensRpc(std::initializer_list<int> codigos)
{
    auto a = std::make_unique<Array>(type("urn:Teste-Tipos", "ArrayOfItemRpc"));
    for (int c : codigos)
        a->append(itemRpc(c, QStringLiteral("n%1").arg(c)));
    return a;
}

const std::string env = "{http://schemas.xmlsoap.org/soap/envelope/}";
const std::string xsi = "{http://www.w3.org/2001/XMLSchema-instance}";
const std::string enc = "{http://schemas.xmlsoap.org/soap/encoding/}";

// Expected canonical() form of one string parameter. The empty braces say the element has no
// namespace, as RPC parts are unqualified, and xsd:string stays a prefixed name because
// canonical() copies attribute values as they are.
std::string str(const std::string &name, const std::string &text)
{
    return "{}" + name + "[" + xsi + "type=xsd:string](\"" + text + "\")";
}

TEST_F(SoapRpc, PostalCodeRequestTypesEveryParameter)
{
    const desc::Binding &b = binding("IPXTCep");
    EXPECT_EQ(b.style, desc::Style::Rpc);
    EXPECT_EQ(soapAction(b, "ConsultaCep"), "urn:U_PXT-IPXTCep#ConsultaCep");
    // The values carry no names: writeRequest() pairs them with the operation's parameters by
    // position, so the first becomes pHashAut and the sixth limit.
    std::vector<Value> p;
    p.emplace_back(QStringLiteral("hash"));
    p.emplace_back(QStringLiteral("RUA A"));
    p.emplace_back(QStringLiteral("CENTRO"));
    p.emplace_back(QStringLiteral("CUIABÁ"));
    p.emplace_back(QStringLiteral("MT"));
    p.emplace_back(qint32(30));
    p.emplace_back(QStringLiteral("SR:x"));
    const QByteArray xml = writeRequest(b, operation("IPXTCep", "ConsultaEndereco"), p);
    EXPECT_EQ(canonical(xml),
              env + "Envelope(" + env + "Body({urn:U_PXT-IPXTCep}ConsultaEndereco[" + env
                  + "encodingStyle=http://schemas.xmlsoap.org/soap/encoding/]("
                  + str("pHashAut", "hash") + str("endereco", "RUA A") + str("bairro", "CENTRO")
                  + str("nome_munic", "CUIABÁ") + str("uf", "MT") + "{}limit[" + xsi
                  + "type=xsd:int](\"30\")" + str("pInfo", "SR:x") + ")))");
    // The prefixes named inside attribute values are declared.
    EXPECT_TRUE(xml.contains("xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"")) << xml.constData();
}

// Flattens the request to a list of element=type entries in document order, which shows types,
// array lengths and left-out members in one comparison.
TEST_F(SoapRpc, ContractsArraysAnyTypeAndNil)
{
    auto lugar = std::make_unique<Contract>(type("urn:Teste-Tipos", "Lugar"));
    lugar->set("rua", QStringLiteral("Rua A"));
    lugar->set("numero", qint32(0)); // set: written although it is the default
    lugar->set("itens", itensRpc({1, 2}));
    // cor and extra never set: left out
    std::vector<Value> p;
    p.emplace_back(std::move(lugar));
    p.emplace_back(itensRpc({}));
    // This array type is declared in the catalogue under ArraysNs and is looked up there; with
    // plain integers as items its arrayType comes out as xsd:int[2] instead of naming a test type.
    auto codigos =
        std::make_unique<Array>(*findDeclared(soap_test_catalogue(), desc::ArraysNs, "ArrayOfint"));
    codigos->append(qint32(3));
    codigos->append(qint32(4));
    p.emplace_back(std::move(codigos));
    // An untyped parameter brings its own type: the first field becomes the xsi:type, here
    // xsd:int, and the second is the value's text.
    p.emplace_back(AnyValue{QStringLiteral("int"), QStringLiteral("7")});
    // quando is nillable, so an unset value is still written, with xsi:nil and without xsi:type;
    // hence the bare quando= at the end of the list.
    p.emplace_back(std::monostate{});
    const QByteArray xml = writeRequest(binding("IRpcTeste"), operation("IRpcTeste", "Gravar"), p);

    // Type prefixes are the writer's choice: the test names the declared one "T".
    QXmlStreamReader r(xml);
    QStringList tipos;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement) {
            const QString t = r.attributes()
                                  .value("http://www.w3.org/2001/XMLSchema-instance", "type")
                                  .toString();
            const QString at = r.attributes()
                                   .value("http://schemas.xmlsoap.org/soap/encoding/", "arrayType")
                                   .toString();
            tipos << r.name().toString() + "=" + t + (at.isEmpty() ? "" : " " + at);
        }
    // A parse error also ends the loop above, so it is ruled out before the list is compared;
    // otherwise a cut-off document would show up as a puzzling mismatch.
    ASSERT_FALSE(r.hasError()) << r.errorString().toStdString();
    const QString texto = QString::fromUtf8(xml);
    // Every type prefix used in a value is declared on the envelope.
    const QRegularExpression decl(QStringLiteral("xmlns:(ns\\d+)=\"urn:Teste-Tipos\""));
    const auto m = decl.match(texto);
    ASSERT_TRUE(m.hasMatch()) << xml.constData();
    const QString ns = m.captured(1);
    // With ns captured as ns1, say, ns1:ItemRpc[2] becomes T:ItemRpc[2]. The empty array appears
    // as T:ItemRpc[0] with no item after it, and cor is absent from lugar because it was not set.
    EXPECT_EQ(
        tipos.join(" | ").replace(ns + ":", "T:"),
        "Envelope= | Body= | Gravar= | lugar=T:Lugar | rua=xsd:string | numero=xsd:int | "
        "itens=SOAP-ENC:Array T:ItemRpc[2] | item=T:ItemRpc | codigo=xsd:int | nome=xsd:string | "
        "item=T:ItemRpc | codigo=xsd:int | nome=xsd:string | "
        "itens=SOAP-ENC:Array T:ItemRpc[0] | codigos=SOAP-ENC:Array xsd:int[2] | item=xsd:int | "
        "item=xsd:int | extra=xsd:int | quando=");
    EXPECT_TRUE(texto.contains(QStringLiteral("<quando xsi:nil=\"true\""))) << xml.constData();
    EXPECT_TRUE(texto.contains(QStringLiteral("<numero xsi:type=\"xsd:int\">0</numero>")));

    // A value that is not nillable and not set is an error naming it.
    std::vector<Value> q;
    q.emplace_back(std::monostate{});
    EXPECT_THROW(writeRequest(binding("IRpcTeste"), operation("IRpcTeste", "Apagar"), q),
                 SoapError);
}

// A reply summed up: the items' cep and city in order, "null", or what was raised.
std::string ler(const std::string &reply, const char *op = "ConsultaCep")
{
    try {
        const Value v = readResponse(binding("IPXTCep"), operation("IPXTCep", op),
                                     QByteArray::fromStdString(reply));
        // An absent result must be sorted out first: std::get on a Value holding std::monostate
        // would throw std::bad_variant_access, which neither handler below catches.
        if (std::holds_alternative<std::monostate>(v))
            return "null";
        const Array &a = *std::get<std::unique_ptr<Array>>(v);
        std::string out = "[" + std::to_string(a.size()) + "]";
        for (int i = 0; i < a.size(); ++i) {
            const Contract &c = *std::get<std::unique_ptr<Contract>>(a.at(i));
            out += " " + std::get<QString>(c.get("cep")).toStdString() + "/"
                   + std::get<QString>(c.get("nome_munic")).toStdString() + "/"
                   + std::get<QString>(c.get("cod_munic")).toStdString();
        }
        return out;
    } catch (const SoapFault &f) {
        return "fault " + f.code().toStdString() + ": " + f.text().toStdString();
    } catch (const SoapError &e) {
        // The position is the XML reader's; the message is what matters here.
        std::string m = e.message().toStdString();
        if (const auto at = m.find(": "); m.rfind("line ", 0) == 0 && at != std::string::npos)
            m = m.substr(at + 2);
        return "error " + m;
    }
}

// One row of the reply table: title is printed on a mismatch and expected is what ler() must
// return, except that a bare "error" accepts any error text.
struct ReplyCase
{
    const char *title;
    std::string reply;
    std::string expected;
};

const cep::Item kCuiaba{"5103403", "78005000", "RUA A", "MT", "CUIABÁ", "CENTRO"};
const cep::Item kVarzea{"5108402", "78110000", "RUA B", "MT", "VÁRZEA GRANDE", "CENTRO"};
const cep::Item kPalmas{"1721000", "77001002", "QUADRA 104", "TO", "PALMAS", "PLANO DIRETOR"};

TEST_F(SoapRpc, PostalCodeRepliesOfEveryForm)
{
    // return points to a, a to b and b back to a, so following the references never reaches an
    // array. The reader's depth limit of 64 is what ends it.
    const std::string hrefLoop = cep::envelope(
        "<ns1:ConsultaCepResponse xmlns:ns1=\"urn:U_PXT-IPXTCep\"><return href=\"#a\"/>"
        "</ns1:ConsultaCepResponse><multiRef id=\"a\" href=\"#b\"/><multiRef id=\"b\" "
        "href=\"#a\"/>");
    const ReplyCase cases[] = {
        {"one item", cep::resposta({kCuiaba}), "[1] 78005000/CUIABÁ/5103403"},
        {"several items in order", cep::resposta({kPalmas, kCuiaba, kVarzea}),
         "[3] 77001002/PALMAS/1721000 78005000/CUIABÁ/5103403 78110000/VÁRZEA GRANDE/5108402"},
        {"an empty array is no item, not null", cep::resposta({}), "[0]"},
        {"multiRef references", cep::respostaMultiRef({kPalmas, kCuiaba}),
         "[2] 77001002/PALMAS/1721000 78005000/CUIABÁ/5103403"},
        {"empty multiRef array", cep::respostaMultiRef({}), "[0]"},
        {"nil result",
         cep::envelope("<n:ConsultaCepResponse xmlns:n=\"urn:U_PXT-IPXTCep\">"
                       "<return xsi:nil=\"true\"/></n:ConsultaCepResponse>"),
         "null"},
        {"no result element",
         cep::envelope("<n:ConsultaCepResponse xmlns:n=\"urn:U_PXT-IPXTCep\"/>"), "null"},
        {"fault", cep::falha("SOAP-ENV:Server", "Hash de autenticação inválido"),
         "fault SOAP-ENV:Server: Hash de autenticação inválido"},
        {"a reference to nothing",
         cep::envelope("<n:ConsultaCepResponse xmlns:n=\"urn:U_PXT-IPXTCep\"><return href=\"#x\"/>"
                       "</n:ConsultaCepResponse>"),
         "error unresolved reference #x"},
        {"a reference loop", hrefLoop, "error the reply nests deeper than 64 elements"},
        {"another operation's response", cep::resposta({kCuiaba}, "ConsultaEndereco"),
         "error expected ConsultaCepResponse, found ConsultaEnderecoResponse"},
        {"a DOCTYPE",
         "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e \"y\">]>" + cep::resposta({}).substr(38),
         "error a reply with a DOCTYPE is refused"},
        {"not XML", "<SOAP-ENV:Envelope", "error"},
    };
    for (const ReplyCase &c : cases) {
        const std::string got = ler(c.reply);
        // The wording for malformed XML comes from the XML reader, so that row compares just the
        // first five characters.
        if (c.expected == "error")
            EXPECT_EQ(got.substr(0, 5), "error") << c.title << ": " << got;
        else
            EXPECT_EQ(got, c.expected) << c.title;
    }
    // ler() returns text, so the contracts of the replies above are destroyed by now, those of
    // replies that failed halfway included. A nonzero count means one was leaked, or that a
    // contract still lives elsewhere in the process.
    EXPECT_EQ(Contract::liveCount(), 0);
}

TEST_F(SoapRpc, ContractAnyTypeEnumAndPlainResults)
{
    // The result element is called r and the array item i, names the reader has to accept. The
    // item itself stands outside the response and is reached through its id, numero is missing,
    // and desconhecido is a member the type does not know.
    const std::string lugar = cep::envelope(
        "<t:LerResponse xmlns:t=\"urn:Teste-Rpc\" xmlns:tt=\"urn:Teste-Tipos\"><r "
        "xsi:type=\"tt:Lugar\">"
        "<desconhecido>x</desconhecido><extra xsi:type=\"xsd:dateTime\">2026-12-17T10:00:00</extra>"
        "<cor xsi:type=\"tt:Cor\">verde</cor><rua xsi:type=\"xsd:string\"> Rua  A </rua>"
        "<itens xsi:type=\"SOAP-ENC:Array\"><i href=\"#1\"/></itens></r></t:LerResponse>"
        "<tt:ItemRpc id=\"1\" "
        "xmlns:tt=\"urn:Teste-Tipos\"><codigo>5</codigo><nome>cinco</nome></tt:ItemRpc>");
    const Value v = readResponse(binding("IRpcTeste"), operation("IRpcTeste", "Ler"),
                                 QByteArray::fromStdString(lugar));
    const Contract &c = *std::get<std::unique_ptr<Contract>>(v);
    EXPECT_EQ(std::get<QString>(c.get("rua")), " Rua  A "); // text as sent
    // A member that did not come stays unspecified, which a caller can tell apart from a received
    // 0.
    EXPECT_FALSE(c.specified("numero"));
    EXPECT_EQ(std::get<EnumValue>(c.get("cor")).index, 1);
    EXPECT_EQ(std::get<AnyValue>(c.get("extra")),
              (AnyValue{QStringLiteral("dateTime"), QStringLiteral("2026-12-17T10:00:00")}));
    const Array &itens = *std::get<std::unique_ptr<Array>>(c.get("itens"));
    ASSERT_EQ(itens.size(), 1);
    EXPECT_EQ(std::get<qint32>(std::get<std::unique_ptr<Contract>>(itens.at(0))->get("codigo")), 5);

    const Value n =
        readResponse(binding("IRpcTeste"), operation("IRpcTeste", "Contar"),
                     QByteArray::fromStdString(cep::envelope(
                         "<t:ContarResponse xmlns:t=\"urn:Teste-Rpc\">"
                         "<return xsi:type=\"xsd:int\">42</return></t:ContarResponse>")));
    EXPECT_EQ(std::get<qint32>(n), 42);
    // A try block instead of EXPECT_THROW, since the message is checked too. The number must be
    // read whole: 4x2 is refused, not taken as 4.
    try {
        readResponse(binding("IRpcTeste"), operation("IRpcTeste", "Contar"),
                     QByteArray::fromStdString(cep::envelope(
                         "<t:ContarResponse xmlns:t=\"urn:Teste-Rpc\">"
                         "<return xsi:type=\"xsd:int\">4x2</return></t:ContarResponse>")));
        ADD_FAILURE() << "'4x2' was read as an int";
    } catch (const SoapError &e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("not an int"))) << e.message().toStdString();
    }
    const Value nada = readResponse(
        binding("IRpcTeste"), operation("IRpcTeste", "Apagar"),
        QByteArray::fromStdString(cep::envelope("<t:ApagarResponse xmlns:t=\"urn:Teste-Rpc\"/>")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(nada));
}

TEST_F(SoapRpc, PostalCodeCallOverHttp)
{
    korva::test::FakePartner fake;
    fake.answer(200, cep::resposta({kCuiaba}), "text/xml; charset=utf-8");
    // The second argument, a full address, is empty, so the endpoint is built from the base
    // address in the third plus the service path. The base ends in a slash here, and the endpoint
    // must still have a single one.
    const auto servico = GetIPXTCep(false, QString(), QString::fromStdString(fake.url()) + "/");
    EXPECT_EQ(servico->endpoint(),
              QString::fromStdString(fake.url()) + "/WS/ConsultaCepWS.dll/soap/IPXTCep");
    const auto lista = servico->ConsultaCep("hash", "78005000", "SR:x");
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->size(), 1);
    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/WS/ConsultaCepWS.dll/soap/IPXTCep");
    // The header carries the quotes SOAP 1.1 asks for; soapAction() returns the bare text.
    EXPECT_EQ(requests[0].header("SOAPAction"), "\"urn:U_PXT-IPXTCep#ConsultaCep\"");
    EXPECT_EQ(requests[0].header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_NE(requests[0].body.find("<cep xsi:type=\"xsd:string\">78005000</cep>"),
              std::string::npos)
        << requests[0].body;

    // A fault arrives with HTTP status 500. The body must still be read, so that the caller gets a
    // SoapFault and not a plain transport error.
    fake.answer(500, cep::falha("SOAP-ENV:Server", "Falhou"), "text/xml");
    EXPECT_THROW(servico->ConsultaCep("hash", "1", "SR:x"), SoapFault);

    // A full address wins over the base and is used as given, with no service path appended.
    EXPECT_EQ(GetIPXTCep(false, "http://127.0.0.1:1/outro", "ignorado")->endpoint(),
              "http://127.0.0.1:1/outro");
    try {
        GetIPXTCep(true, QString(), "http://127.0.0.1:1");
        FAIL() << "the service description was read";
    } catch (const SoapError &e) {
        EXPECT_EQ(e.message(), "GetIPXTCep: reading the postal-code service's WSDL is not "
                               "supported; call it with UseWSDL false");
    }
    // A base of blanks counts as none, and without a full address there is nothing to call.
    EXPECT_THROW(GetIPXTCep(false, QString(), "  "), SoapError);
}

} // namespace
