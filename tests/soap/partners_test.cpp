// The partner services' bindings: registration at load, what each call puts on the wire against a
// fake service on 127.0.0.1, how replies and faults come back, and the values they refuse.
#include "soap_test_support.h"

#include "integrations/fake_partner.h"
#include "platform/net/soap_client.h"
#include "soap/bindings.h"

#include <QXmlStreamWriter>

#include <functional>
#include <set>

using namespace korva::soap;
using namespace korva::soap::test;

namespace {

// The tracking service's XML namespace, used as the key of type lookups and inside the expected
// documents. It must stay the same text as the v prefix of kDoc, or the types are not found under
// it and the comparisons fail. It is an identifier, not an address to connect to: calls go to
// url(), and the .invalid domain is reserved so that it resolves nowhere.
constexpr const char *kRastreio = "http://tracking-partner.invalid/sivirafull/Service.asmx";
// Must equal the f prefix's namespace in kDoc to the character, the closing slash included,
// because namespaces are compared as plain text.
constexpr const char *kPagamento = "http://freight-payment.invalid/";

// Every namespace the expected documents below use, declared once.
const QByteArray kDoc = R"(xmlns:s="http://schemas.xmlsoap.org/soap/envelope/" )"
                        R"(xmlns:i="http://www.w3.org/2001/XMLSchema-instance" )"
                        R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
                        R"(xmlns:v="http://tracking-partner.invalid/sivirafull/Service.asmx" )"
                        R"(xmlns:t="http://tempuri.org/" )"
                        R"(xmlns:r="http://traceability-partner.invalid/" )"
                        R"(xmlns:f="http://freight-payment.invalid/" )"
                        R"(xmlns:m="urn:U_PXT-IPXT" xmlns:a="urn:ATMWebSvr")";
// Belongs on the operation element of an RPC/encoded request. It borrows the s prefix, so it is
// well formed only inside envelope(), which declares it.
const QByteArray kEnc = R"(s:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/")";

// Puts a body fragment into a SOAP 1.1 envelope whose root declares every prefix of kDoc, so
// fragments can use them freely. The body is inserted as it stands: text containing markup
// characters must be escaped by the caller. Both i and xsi name the same namespace, so a fragment
// may use either without changing its meaning.
QByteArray envelope(const QByteArray &body)
{
    return "<s:Envelope " + kDoc + "><s:Body>" + body + "</s:Body></s:Envelope>";
}

// The same envelope as a std::string, the form in which the fake partner takes its answers.
std::string reply(const QByteArray &body)
{
    return envelope(body).toStdString();
}

// A fixed day at the given hour, with an explicit offset of three hours behind UTC, so the written
// text does not depend on the machine's time zone. quando(8) goes out as
// 2025-06-02T08:00:00.000-03:00. The hour must be between 0 and 23, since QTime is invalid outside
// that.
QDateTime quando(int hora)
{
    return QDateTime(QDate(2025, 6, 2), QTime(hora, 0), Qt::OffsetFromUTC, -3 * 3600);
}

// Makes an empty contract of a registered type. type() looks the name up, so the bindings must
// have been registered first. The caller owns the contract until it is moved into a Value or an
// Array.
std::unique_ptr<Contract> novo(const char *ns, const char *name)
{
    return std::make_unique<Contract>(type(ns, name));
}

// A trip with only its two required dates set.
std::unique_ptr<Contract> viagem()
{
    // The other fields stay untouched on purpose: kViagemNova lists what the writer makes of them,
    // and setting one more here means changing that text too.
    auto v = novo(kRastreio, "Viagem");
    v->set("EstimativaInicio", quando(8));
    v->set("EstimativaFim", quando(18));
    return v;
}

// What viagem() must look like on the wire. Unset whole numbers are written as 0 and unset
// booleans as false, unset nullable decimals and dates as nil elements, and unset text fields do
// not appear at all.
const char *const kViagemNova =
    "<v:Viagem><v:EstimativaInicio>2025-06-02T08:00:00.000-03:00</v:EstimativaInicio>"
    "<v:EstimativaFim>2025-06-02T18:00:00.000-03:00</v:EstimativaFim>"
    "<v:IdCliente>0</v:IdCliente><v:IdEmbarcador>0</v:IdEmbarcador><v:IdUnidade>0</v:IdUnidade>"
    "<v:IdCooperativa>0</v:IdCooperativa><v:IdTransportadora>0</v:IdTransportadora>"
    "<v:TemperaturaMinima>0</v:TemperaturaMinima><v:TemperaturaMaxima>0</v:TemperaturaMaxima>"
    "<v:Peso i:nil=\"true\"/><v:Valor i:nil=\"true\"/><v:Cubagem i:nil=\"true\"/>"
    "<v:ViagemPrioritaria>0</v:ViagemPrioritaria><v:QtdCaixas>0</v:QtdCaixas>"
    "<v:PossuiOrdemEspecial>false</v:PossuiOrdemEspecial>"
    "<v:InicioCarregamento i:nil=\"true\"/><v:FimCarregamento i:nil=\"true\"/>"
    "<v:InicioPreFrio i:nil=\"true\"/></v:Viagem>";

// One key and value pair, the item type of the payment request's fields array.
std::unique_ptr<Contract> campo(const QString &key, const QString &value)
{
    auto f = novo(kPagamento, "fieldTO");
    f->set("key", key);
    f->set("value", value);
    return f;
}

// Builds the leading text parameters of a call from UTF-8 literals. Value owns contracts and
// arrays through unique_ptr and so cannot be copied, which rules out a plain initializer list of
// Values; callers append parameters of other kinds with emplace_back, in the order the operation
// declares them.
std::vector<Value> textos(std::initializer_list<const char *> values)
{
    std::vector<Value> v;
    for (const char *s : values)
        v.emplace_back(QString::fromUtf8(s));
    return v;
}

// A result as short text: contracts with their specified and required fields, arrays with
// their items, null as "null".
std::string show(const Value &v)
{
    // A null is spelled out so that it can be told from an empty text, which shows as nothing
    // after the equals sign.
    if (std::holds_alternative<std::monostate>(v))
        return "null";
    if (const auto *s = std::get_if<QString>(&v))
        return s->toStdString();
    if (const auto *i = std::get_if<qint32>(&v))
        return std::to_string(*i);
    if (const auto *b = std::get_if<bool>(&v))
        return *b ? "true" : "false";
    // Decimals are kept as text, so the digits appear as they were given, trailing zeros included,
    // with no rounding through a floating type.
    if (const auto *d = std::get_if<Decimal>(&v))
        return d->text.toStdString();
    // Qt::ISODate leaves out the milliseconds and keeps the offset, giving for example
    // 2025-06-01T10:00:00-03:00.
    if (const auto *t = std::get_if<DateTime>(&v))
        return t->value.toString(Qt::ISODate).toStdString();
    // The markup itself is not shown; the DataSet test compares it through canonical() instead.
    if (std::holds_alternative<XmlElement>(v))
        return "xml";
    // Items are shown by recursion and separated by one space, so an array of contracts reads as
    // [A{...} A{...}] and an empty one as [].
    if (const auto *a = std::get_if<std::unique_ptr<Array>>(&v)) {
        std::string out = "[";
        for (int i = 0; i < (*a)->size(); ++i)
            out += (i ? " " : "") + show((*a)->at(i));
        return out + "]";
    }
    if (const auto *c = std::get_if<std::unique_ptr<Contract>>(&v)) {
        const desc::Type &t = (*c)->type();
        std::string out = std::string(t.name) + "{";
        bool first = true;
        for (int i = 0; i < t.fieldCount; ++i) {
            // An optional field is left out unless it was specified, but a required one is shown
            // even when the reply lacked it. That is how the expected text of the reservations
            // case comes to contain DTPREVORIG=null, although the fake's reply has no such
            // element.
            if (!(t.fields[i].flags & desc::Required) && !(*c)->specified(i))
                continue;
            out += (first ? "" : " ") + std::string(t.fields[i].name) + "=" + show((*c)->get(i));
            first = false;
        }
        return out + "}";
    }
    // A Value alternative not handled above ends here, so an expected text cannot match it by
    // accident. A new alternative needs its own branch.
    return "?";
}

// Registration is done once for the suite because the registries are shared by the whole process.
// The fake partner is a member, and googletest builds a new fixture object for each test, so a
// test starts without requests recorded by another one.
class SoapPartners : public ::testing::Test
{
protected:
    // Must run before a test looks up a type, binding or operation; novo(), Client and
    // writeRequest all depend on those lookups.
    static void SetUpTestSuite() { bindings::registerAll(); }

    korva::test::FakePartner fake;
    // The fake's own address with a path added. Passing it to Client sends the call to the local
    // fake rather than to a partner's address.
    QString url() const { return QString::fromStdString(fake.url()) + "/servico"; }
};

TEST_F(SoapPartners, RegisterAllFourteenBindingsOnceInLoadOrder)
{
    // The suite's set-up has already registered everything, so this is a second call. If it added
    // entries again, the contract list and the type counts below would come out too high.
    bindings::registerAll();
    const QStringList expected{"IPXTCep",
                               "SiviraFullWebServiceSoap",
                               "SiviraFullWebServiceHttpGet",
                               "SiviraFullWebServiceHttpPost",
                               "LeitorCarnesWS",
                               "ICargas",
                               "INFe",
                               "ICTe",
                               "IMDFe",
                               "InvoiceCareServicesSoap",
                               "IPXT",
                               "VisiLog_Rotas_PRO_WSSoap",
                               "WSTransacional",
                               "ATMWebSvrPortType"};
    // The registry may hold contracts besides these, so it is filtered by the expected names. Its
    // order and any duplicates survive the filter, which lets one comparison check order,
    // completeness and single registration together.
    QStringList seen;
    for (const QString &c : InterfaceRegistry::instance().contracts())
        if (expected.contains(c))
            seen << c;
    EXPECT_EQ(seen, expected);

    // Nine of the fourteen bindings are examined in detail. An operation added to one of them
    // changes its count here.
    const struct
    {
        const char *contract;
        int operations;
        desc::Style style;
        const char *encoding;
    } cases[] = {
        {"SiviraFullWebServiceSoap", 27, desc::Style::Document, "utf-8"},
        {"SiviraFullWebServiceHttpGet", 11, desc::Style::Http, "utf-8"},
        {"SiviraFullWebServiceHttpPost", 11, desc::Style::Http, "utf-8"},
        {"LeitorCarnesWS", 1, desc::Style::Document, "UTF-8"},
        {"InvoiceCareServicesSoap", 2, desc::Style::Document, "utf-8"},
        {"IPXT", 9, desc::Style::Rpc, "utf-8"},
        {"VisiLog_Rotas_PRO_WSSoap", 3, desc::Style::Document, "utf-8"},
        {"WSTransacional", 1, desc::Style::Document, ""},
        {"ATMWebSvrPortType", 7, desc::Style::Rpc, "ISO-8859-1"},
    };
    for (const auto &c : cases) {
        const desc::Binding &b = binding(c.contract);
        EXPECT_EQ(b.operationCount, c.operations) << c.contract;
        EXPECT_EQ(b.style, c.style) << c.contract;
        // EXPECT_STREQ compares characters, not pointers, and minds case: LeitorCarnesWS declares
        // UTF-8 in capitals where its neighbours have lower case.
        EXPECT_STREQ(b.encoding, c.encoding) << c.contract;
        // Of the nine, WSTransacional alone has unqualified elements; the comparison on the right
        // is true for it and false for the other eight.
        EXPECT_EQ(b.unqualified, std::string(c.contract) == "WSTransacional") << c.contract;
    }
    // GravarLog is a procedure on all three tracking contracts; IdUnidade is an int on the SOAP
    // contract and text on the HTTP ones.
    for (const char *c : {"SiviraFullWebServiceSoap", "SiviraFullWebServiceHttpGet",
                          "SiviraFullWebServiceHttpPost"}) {
        EXPECT_STREQ(operation(c, "GravarLog").result.name, "") << c;
        EXPECT_EQ(operation(c, "sgrCancelaProgramacao").params[3].type.kind,
                  std::string(c) == "SiviraFullWebServiceSoap" ? desc::Kind::Int
                                                               : desc::Kind::String)
            << c;
    }

    // The tracking service's types: 30 contracts (type and element form), 13 arrays, and the
    // item names of six array fields; the other three array fields have none.
    int types = 0, elements = 0, arrays = 0;
    // A set, so the order in which the registry lists item names does not matter. Each entry is
    // built as Type.field=item, for example Anomalia.ItensDevolvidos=ItemAnomalia.
    std::set<std::string> itemNames;
    for (const TypeRegistry::Entry &e : TypeRegistry::instance().entries()) {
        // The registry mixes the types of all services; the counts below hold for the tracking
        // namespace alone.
        if (qstrcmp(e.type->ns, kRastreio) != 0)
            continue;
        // There is no default branch, so a compiler that warns about unhandled enumerators will
        // point here when a new form is added.
        switch (e.form) {
        case TypeRegistry::Form::Type: ++types; break;
        case TypeRegistry::Form::Element: ++elements; break;
        case TypeRegistry::Form::ArrayType: ++arrays; break;
        case TypeRegistry::Form::ItemName:
            itemNames.insert(std::string(e.type->name) + "." + e.field.toStdString() + "="
                             + e.itemName.toStdString());
            break;
        case TypeRegistry::Form::Enumeration: break;
        }
    }
    EXPECT_EQ(types, 30);
    EXPECT_EQ(elements, 30);
    EXPECT_EQ(arrays, 13);
    EXPECT_EQ(itemNames, (std::set<std::string>{
                             "sgrRetornaReservasCliente.Table=Table1",
                             "programacao.destinatarios=DestinatarioProgramacao",
                             "Anomalia.ItensDevolvidos=ItemAnomalia",
                             "RoteiroViagem.Coordenadas=CoordenadaRoteiro",
                             "ViagemPlanejada.Entregas=EntregaPlanejada",
                             "RetornoDevolucao.ItensDevolvidos=ItemDevolucao",
                         }));
    // Same XML names as types of other services, yet types of their own.
    EXPECT_NE(TypeRegistry::instance().find(kRastreio, "NotaFiscal"), nullptr);
    // A lookup takes namespace and name together. A name the tracking service does not define
    // gives null under its namespace rather than a match borrowed from another one.
    EXPECT_EQ(TypeRegistry::instance().find(kRastreio, "CepStruct"), nullptr);
}

// One call and everything expected of it, run by the loop of
// EachBindingPutsItsCallOnTheWireAndReadsItsReply. A new service call is covered by adding a row
// to kWire.
struct WireCase
{
    const char *title;
    const char *contract;
    const char *operation;
    // A function rather than a finished vector, for two reasons. The table is built before main,
    // when no binding is registered yet, so contracts can be made only once the test runs. And
    // Values cannot be copied out of a const table, so each run builds its own.
    std::function<std::vector<Value>()> params;
    std::string action;      // the SOAPAction header as sent
    std::string contentType; // the Content-Type header as sent
    // Built with envelope(), which reads kDoc, so the table must stay below kDoc and kEnc in this
    // file: objects at namespace scope are initialised in the order they are written.
    QByteArray request;      // the expected request, compared without regard to prefixes
    std::string reply;       // what the fake answers
    std::string result;      // the result, as show() gives it
};

// Initialised before main. Expected documents are put together at that point, while anything that
// needs the type registry waits inside the lambdas.
const WireCase kWire[] = {
    {"tracking: a new trip writes its required values and nils, no text",
     "SiviraFullWebServiceSoap", "ImportarViagem",
     [] {
         // Login and password come first in the tracking operations shown here; the trip follows
         // as the third parameter and is owned by the vector from then on.
         std::vector<Value> p = textos({"usuario", "segredo"});
         p.emplace_back(viagem());
         return p;
     },
     "\"http://tracking-partner.invalid/sivirafull/Service.asmx/ImportarViagem\"",
     "text/xml; charset=utf-8",
     envelope(QByteArray("<v:ImportarViagem><v:Login>usuario</v:Login><v:Senha>segredo</v:Senha>")
              + kViagemNova + "</v:ImportarViagem>"),
     reply("<v:ImportarViagemResponse><v:ImportarViagemResult><v:Mensagem>Viagem importada"
           "</v:Mensagem></v:ImportarViagemResult></v:ImportarViagemResponse>"),
     "Retorno{Id=0 Mensagem=Viagem importada}"},
    {"tracking: int and dateTime parameters; a table whose required dates are missing",
     "SiviraFullWebServiceSoap", "sgrRetornaReservasCliente",
     [] {
         // The expected result shows the Table field's items under the name Table1, which is the
         // item name registered for that field. The fake's single row leaves out three of its
         // required dates, and reading it still succeeds with those fields null.
         std::vector<Value> p = textos({"usuario", "segredo", "12345678000190"});
         p.emplace_back(qint32(7));
         // The explicit qint32 picks the int alternative of Value, as this parameter is an int on
         // the SOAP contract.
         p.emplace_back(quando(0));
         p.emplace_back(quando(23));
         return p;
     },
     "\"http://tracking-partner.invalid/sivirafull/Service.asmx/sgrRetornaReservasCliente\"",
     "text/xml; charset=utf-8",
     envelope("<v:sgrRetornaReservasCliente><v:Login>usuario</v:Login><v:Senha>segredo</v:Senha>"
              "<v:CNPJUnidade>12345678000190</v:CNPJUnidade><v:IdUnidade>7</v:IdUnidade>"
              "<v:dtInicial>2025-06-02T00:00:00.000-03:00</v:dtInicial>"
              "<v:dtFinal>2025-06-02T23:00:00.000-03:00</v:dtFinal>"
              "</v:sgrRetornaReservasCliente>"),
     reply("<v:sgrRetornaReservasClienteResponse><v:sgrRetornaReservasClienteResult>"
           "<v:sgrRetornaReservasCliente><v:Table><v:Table1><v:NRPLACA>ABC1D23</v:NRPLACA>"
           "<v:DTINCL>2025-06-01T10:00:00-03:00</v:DTINCL></v:Table1></v:Table>"
           "</v:sgrRetornaReservasCliente></v:sgrRetornaReservasClienteResult>"
           "</v:sgrRetornaReservasClienteResponse>"),
     "sgrRetornaReservasClienteResult{sgrRetornaReservasCliente=sgrRetornaReservasCliente{"
     "Table=[Table1{NRPLACA=ABC1D23 DTINCL=2025-06-01T10:00:00-03:00 DTPREVORIG=null "
     "DTPREVCHEGADA=null DTULTPOS=null}]}}"},
    {"tracking: an array result whose items the service names", "SiviraFullWebServiceSoap",
     "RetornarNFsEntregues",
     [] {
         // The values that follow the texts are a bool and an int; they are written as true and
         // 24, without quotes or type attributes, because this binding is document style.
         std::vector<Value> p = textos({"usuario", "segredo", "12345678000190"});
         p.emplace_back(true);
         p.emplace_back(qint32(24));
         return p;
     },
     "\"http://tracking-partner.invalid/sivirafull/Service.asmx/RetornarNFsEntregues\"",
     "text/xml; charset=utf-8",
     envelope("<v:RetornarNFsEntregues><v:Login>usuario</v:Login><v:Senha>segredo</v:Senha>"
              "<v:CNPJEmissor>12345678000190</v:CNPJEmissor>"
              "<v:viagemFechadas>true</v:viagemFechadas><v:periodoHoras>24</v:periodoHoras>"
              "</v:RetornarNFsEntregues>"),
     reply("<v:RetornarNFsEntreguesResponse><v:RetornarNFsEntreguesResult>"
           "<v:NotaEntregue><v:IdViagem>5</v:IdViagem><v:NotaFiscal>123</v:NotaFiscal>"
           "<v:Serie>1</v:Serie><v:InicioEntrega>2025-06-02T09:00:00-03:00</v:InicioEntrega>"
           "<v:ConclusaoEntrega>2025-06-02T09:30:00-03:00</v:ConclusaoEntrega>"
           "<v:EntregaManual>true</v:EntregaManual><v:IdOperador>2</v:IdOperador>"
           "</v:NotaEntregue></v:RetornarNFsEntreguesResult></v:RetornarNFsEntreguesResponse>"),
     "[NotaEntregue{IdViagem=5 NotaFiscal=123 Serie=1 InicioEntrega=2025-06-02T09:00:00-03:00 "
     "ConclusaoEntrega=2025-06-02T09:30:00-03:00 EntregaManual=true IdOperador=2}]"},
    {"traceability: empty SOAPAction, the operation and its parameter both named xml",
     "LeitorCarnesWS", "xml", [] { return textos({"<carcaca id=\"1\"/>", "12", "segredo"}); },
     "\"\"", "text/xml; charset=utf-8",
     envelope("<r:xml><r:xml>&lt;carcaca id=\"1\"/&gt;</r:xml><r:codigoEmpresa>12</r:codigoEmpresa>"
              "<r:senha>segredo</r:senha></r:xml>"),
     reply("<r:xmlResponse><r:xmlResult>OK</r:xmlResult></r:xmlResponse>"), "OK"},
    {"invoice care: the namespace followed directly by the operation", "InvoiceCareServicesSoap",
     "ObterDadosNFe", [] { return textos({"usuario", "segredo", "3525"}); },
     "\"http://tempuri.org/ObterDadosNFe\"", "text/xml; charset=utf-8",
     envelope("<t:ObterDadosNFe><t:userName>usuario</t:userName><t:Password>segredo</t:Password>"
              "<t:chaveNFe>3525</t:chaveNFe></t:ObterDadosNFe>"),
     reply("<t:ObterDadosNFeResponse><t:ObterDadosNFeResult>&lt;nfe/&gt;</t:ObterDadosNFeResult>"
           "</t:ObterDadosNFeResponse>"),
     "<nfe/>"},
    {"invoice care: an int parameter", "InvoiceCareServicesSoap", "ObterListagemNFe",
     [] {
         // The int stands between texts, so the vector is filled in the operation's own order: two
         // texts, the number, then the period.
         std::vector<Value> p = textos({"usuario", "segredo"});
         p.emplace_back(qint32(2));
         p.emplace_back(QStringLiteral("06/2025"));
         return p;
     },
     "\"http://tempuri.org/ObterListagemNFe\"", "text/xml; charset=utf-8",
     envelope("<t:ObterListagemNFe><t:userName>usuario</t:userName><t:Password>segredo</t:Password>"
              "<t:tipoNfe>2</t:tipoNfe><t:PeriodoMesAno>06/2025</t:PeriodoMesAno>"
              "</t:ObterListagemNFe>"),
     reply("<t:ObterListagemNFeResponse><t:ObterListagemNFeResult>lista</t:ObterListagemNFeResult>"
           "</t:ObterListagemNFeResponse>"),
     "lista"},
    {"routing", "VisiLog_Rotas_PRO_WSSoap", "getRotas",
     [] { return textos({"aut", "L1", "A", "R9", "02/06/2025"}); },
     "\"http://tempuri.org/getRotas\"", "text/xml; charset=utf-8",
     envelope("<t:getRotas><t:SeacAut>aut</t:SeacAut><t:Lote>L1</t:Lote><t:status>A</t:status>"
              "<t:codRota>R9</t:codRota><t:date>02/06/2025</t:date></t:getRotas>"),
     reply("<t:getRotasResponse><t:getRotasResult>[]</t:getRotasResult></t:getRotasResponse>"),
     "[]"},
    {"recipient manifest: RPC/encoded, an unsignedByte result", "IPXT", "XmlArmazenado",
     [] { return textos({"grupo1", "3525"}); }, "\"urn:U_PXT-IPXT#XmlArmazenado\"",
     "text/xml; charset=utf-8",
     envelope("<m:XmlArmazenado " + kEnc
              + "><grupo xsi:type=\"xsd:string\">grupo1</grupo>"
                "<chave xsi:type=\"xsd:string\">3525</chave></m:XmlArmazenado>"),
     reply("<m:XmlArmazenadoResponse><return xsi:type=\"xsd:unsignedByte\">255</return>"
           "</m:XmlArmazenadoResponse>"),
     "255"},
    {"recipient manifest: an int parameter, a SOAP-ENC array of two", "IPXT",
     "ConsultaNotasDestinadas",
     [] {
         // In the encoded style each parameter element carries its xsi:type and has no namespace;
         // just the operation element is qualified. The reply's second item lists nnf before chave
         // and both are still read, so the reader does not depend on the order of the fields.
         std::vector<Value> p = textos({"grupo1", "12345678000190", "01/06/2025", "02/06/2025"});
         p.emplace_back(qint32(50));
         // An empty QString is still a text: it goes out as an empty customwhere element typed
         // xsd:string, unlike a null text field of a tracking contract, which is left out.
         p.emplace_back(QString());
         return p;
     },
     "\"urn:U_PXT-IPXT#ConsultaNotasDestinadas\"", "text/xml; charset=utf-8",
     envelope("<m:ConsultaNotasDestinadas " + kEnc
              + "><grupo xsi:type=\"xsd:string\">grupo1</grupo>"
                "<cnpj xsi:type=\"xsd:string\">12345678000190</cnpj>"
                "<datainicial xsi:type=\"xsd:string\">01/06/2025</datainicial>"
                "<datafinal xsi:type=\"xsd:string\">02/06/2025</datafinal>"
                "<limit xsi:type=\"xsd:int\">50</limit>"
                "<customwhere xsi:type=\"xsd:string\"></customwhere></m:ConsultaNotasDestinadas>"),
     reply("<m:ConsultaNotasDestinadasResponse><return xsi:type=\"SOAP-ENC:Array\">"
           "<item><chave>A1</chave><nnf>10</nnf><nomedestinatario>Frigo</nomedestinatario></item>"
           "<item><nnf>11</nnf><chave>A2</chave><eventos>3</eventos></item>"
           "</return></m:ConsultaNotasDestinadasResponse>"),
     "[NFeStruct{chave=A1 situacao= serie= dtautorizacao= dtemissao= dtcancelamento= "
     "docdestinatario= nomedestinatario=Frigo cnpj= nnf=10 codnf=0 xmldestinatario= eventos=0 "
     "email=} NFeStruct{chave=A2 situacao= serie= dtautorizacao= dtemissao= dtcancelamento= "
     "docdestinatario= nomedestinatario= cnpj= nnf=11 codnf=0 xmldestinatario= eventos=3 "
     "email=}]"},
    {"freight payment: unqualified, fields unwrapped in arg0, no context, the result 'return'",
     "WSTransacional", "execute",
     [] {
         auto r = novo(kPagamento, "requestTO");
         // responseTO is an array type here, despite its name: its items are fieldTO pairs. The
         // same type serves for the request's fields and, as the expected result shows, for the
         // operation's result.
         auto fields = std::make_unique<Array>(type(kPagamento, "responseTO"));
         fields->append(campo("a", "1"));
         fields->append(campo("b", "2"));
         // The array is moved into the contract, so fields must not be used after this. On the
         // wire its items repeat the name fields directly under arg0, with no element around the
         // whole list.
         r->set("fields", std::move(fields));
         std::vector<Value> p;
         p.emplace_back(std::move(r));
         return p;
     },
     "\"\"", "text/xml; charset=utf-8",
     envelope("<f:execute><arg0><fields><key>a</key><value>1</value></fields>"
              "<fields><key>b</key><value>2</value></fields></arg0></f:execute>"),
     reply("<f:executeResponse><return><fields><key>status</key><value>OK</value></fields>"
           "<fields><key>id</key><value>9</value></fields></return></f:executeResponse>"),
     "[fieldTO{key=status value=OK} fieldTO{key=id value=9}]"},
    {"cargo insurance: RPC/encoded in ISO-8859-1", "ATMWebSvrPortType", "averbaNFe",
     [] { return textos({"usuario", "segredo", "001", "São Paulo €𝄞"}); },
     "\"urn:ATMWebSvr#averbaNFe\"", "text/xml; charset=ISO-8859-1",
     envelope("<a:averbaNFe " + kEnc
              + "><usuario xsi:type=\"xsd:string\">usuario</usuario>"
                "<senha xsi:type=\"xsd:string\">segredo</senha>"
                "<codatm xsi:type=\"xsd:string\">001</codatm>"
                "<xmlNFe xsi:type=\"xsd:string\">São Paulo €𝄞</xmlNFe></a:averbaNFe>"),
     reply("<a:averbaNFeResponse><return xsi:type=\"xsd:string\">Averbado</return>"
           "</a:averbaNFeResponse>"),
     "Averbado"},
};

// The full path for each row: the client writes the request, the fake records it and replies, and
// the client turns the reply into a Value. Both directions are checked from the same call.
TEST_F(SoapPartners, EachBindingPutsItsCallOnTheWireAndReadsItsReply)
{
    for (const WireCase &c : kWire) {
        SCOPED_TRACE(c.title);
        // The answer has to be in place before the call, because call() gets the reply within the
        // same step.
        fake.answer(200, c.reply, "text/xml; charset=utf-8");
        Client client(c.contract, url());
        // The parameters are a temporary and are destroyed at the end of this statement; the
        // result lives until the end of the loop body. Neither outlasts its row, which the count
        // after the loop relies on.
        const Value result = client.call(c.operation, c.params());
        EXPECT_EQ(show(result), c.result);
        const auto requests = fake.requests();
        // Calling back() on an empty list is undefined, so this is an ASSERT. It leaves the test
        // function, and the remaining rows are not run.
        ASSERT_FALSE(requests.empty());
        // The newest request is the one this row sent, whether or not the list still holds those
        // of earlier rows.
        const auto &sent = requests.back();
        EXPECT_EQ(sent.method, "POST");
        // The quotes are part of the header value. A service with an empty action still sends the
        // header, as a pair of quotes.
        EXPECT_EQ(sent.header("SOAPAction"), c.action);
        EXPECT_EQ(sent.header("Content-Type"), c.contentType);
        // The body is handed over as raw bytes, since the insurance row is in ISO-8859-1 and must
        // be decoded by its own XML declaration. canonical() resolves the prefixes of element and
        // attribute names but leaves attribute values as text, so xsd:string in an expected
        // document must match the writer's spelling exactly.
        EXPECT_EQ(canonical(QByteArray::fromStdString(sent.body)), canonical(c.request));
    }
    // An absolute zero: all contracts and arrays made by the rows, as parameters or as results,
    // must be gone by now. One kept alive elsewhere in the process would also make this fail.
    EXPECT_EQ(Contract::liveCount(), 0);
}

TEST_F(SoapPartners, IsoLatinMessagesLoseNoCharacter)
{
    fake.answer(200,
                reply("<a:averbaNFeResponse><return xsi:type=\"xsd:string\">ok</return>"
                      "</a:averbaNFeResponse>"),
                "text/xml");
    Client client("ATMWebSvrPortType", url());
    // The text mixes the three cases of the encoder: ã fits in ISO-8859-1, € (U+20AC, decimal
    // 8364) and 𝄞 (U+1D11E, decimal 119070) do not, and & and < are markup. Written as a surrogate
    // pair, 𝄞 would give two references, neither of them a valid XML character.
    client.call("averbaNFe", textos({"u", "s", "1", "São Paulo €𝄞 & <"}));
    const QByteArray body = QByteArray::fromStdString(fake.requests().back().body);
    // A receiver picks its decoder from this declaration, so it has to name the encoding the bytes
    // are really in.
    EXPECT_TRUE(body.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")) << body.left(60).toStdString();
    // ã is the one byte 0xE3, € and the character beyond the BMP one reference each.
    EXPECT_TRUE(body.contains("S\xe3o Paulo &#8364;&#119070; &amp; &lt;</xmlNFe>")) << body.data();
    EXPECT_FALSE(body.contains("\xc3\xa3")); // no UTF-8 left

    // A reply in ISO-8859-1 is read by its declaration.
    fake.answer(200,
                "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                + reply("<a:averbaNFeResponse><return xsi:type=\"xsd:string\">Averba\xe7\xe3o "
                        "&#8364;</return></a:averbaNFeResponse>"),
                "text/xml; charset=ISO-8859-1");
    // The bytes 0xE7 and 0xE3 stand for ç and ã and are not valid UTF-8 in that sequence, so the
    // expected text appears only if the declared encoding is honoured. The character reference
    // gives the € that the encoding lacks.
    EXPECT_EQ(std::get<QString>(client.call("averbaNFe", textos({"u", "s", "1", "x"}))),
              QStringLiteral("Averbação €"));
}

TEST_F(SoapPartners, FaultsOfEveryStyleReachTheCaller)
{
    // One fault document serves all bindings, because the SOAP 1.1 fault has the same form for
    // document and RPC style. It is sent with status 500, as the SOAP HTTP binding prescribes, so
    // the client has to read the body of an error reply as well.
    const std::string soapFault = reply("<s:Fault><faultcode>s:Server</faultcode>"
                                        "<faultstring>Falha no parceiro</faultstring></s:Fault>");
    const struct
    {
        const char *contract;
        const char *operation;
        // Plain C strings, because a vector of Values cannot be filled from a braced list. The
        // number of entries matches the parameters of each operation.
        std::vector<const char *> params;
    } cases[] = {
        {"SiviraFullWebServiceSoap", "Autenticar", {"u", "s"}},
        {"LeitorCarnesWS", "xml", {"x", "1", "s"}},
        {"InvoiceCareServicesSoap", "ObterDadosNFe", {"u", "s", "c"}},
        {"IPXT", "XmlArmazenado", {"g", "c"}},
        {"VisiLog_Rotas_PRO_WSSoap", "deletePedidosLote", {"a", "L", "j"}},
        {"ATMWebSvrPortType", "listaErros", {"u", "s", "1"}},
    };
    for (const auto &c : cases) {
        fake.answer(500, soapFault, "text/xml");
        Client client(c.contract, url());
        std::vector<Value> params;
        for (const char *p : c.params)
            params.emplace_back(QString::fromUtf8(p));
        try {
            client.call(c.operation, params);
            // Reached when call() returns normally. ADD_FAILURE records this and lets the loop go
            // on, so one silent binding does not hide the others.
            ADD_FAILURE() << c.contract << ": no fault";
        } catch (const SoapFault &f) {
            // The code is kept as the text of the faultcode element, prefix included, and is not
            // resolved to a namespace.
            EXPECT_EQ(f.code(), "s:Server") << c.contract;
            EXPECT_EQ(f.text(), "Falha no parceiro") << c.contract;
        }
    }
    // The unqualified binding too.
    fake.answer(500, soapFault, "text/xml");
    // Kept apart from the table because its parameter is a contract and not text. An empty
    // requestTO is enough: the request is written and the fault comes back.
    Client pagamento("WSTransacional", url());
    std::vector<Value> p;
    p.emplace_back(novo(kPagamento, "requestTO"));
    EXPECT_THROW(pagamento.call("execute", p), SoapFault);
}

TEST_F(SoapPartners, HttpContractsAreRegisteredButNeverCalled)
{
    for (const char *contract : {"SiviraFullWebServiceHttpGet", "SiviraFullWebServiceHttpPost"}) {
        Client client(contract, url());
        try {
            // The parameters are right for Autenticar, so the refusal comes from the kind of
            // contract and not from a wrong argument.
            client.call("Autenticar", textos({"usuario", "segredo"}));
            ADD_FAILURE() << contract << " was called";
        } catch (const SoapError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("%1 is a plain HTTP contract: Autenticar cannot "
                                                  "be called as SOAP")
                                       .arg(QLatin1String(contract)));
        }
    }
    // Shows that the refusal came before anything was sent. It relies on this test having a fake
    // of its own, with no earlier requests in its list.
    EXPECT_TRUE(fake.requests().empty());
}

// A reply made of a request: the operation's wrapper becomes EcoResponse and the parameter
// `param` its EcoResult; the other parameters are left out.
QByteArray eco(const QByteArray &request, const QString &param)
{
    // Copies the request token by token and renames two elements on the way, so that what
    // writeRequest produced can be fed straight to readResponse. Depth 1 is the envelope, 2 the
    // body, 3 the operation's wrapper and 4 its parameters.
    QXmlStreamReader r(request);
    QByteArray out;
    QXmlStreamWriter w(&out);
    int depth = 0;
    while (!r.atEnd()) {
        const auto token = r.readNext();
        // The increment sits in the first comparison and so happens for every start element,
        // whatever its depth; the second comparison then sees the new depth. Swapping the two
        // would compare the old depth and skip the count whenever it was 4.
        if (token == QXmlStreamReader::StartElement && (++depth == 3 || depth == 4)) {
            if (depth == 4 && r.name() != param) {
                // This also consumes the end tag of the skipped parameter, so the end-element
                // branch below does not see it and the depth has to be taken back here.
                r.skipCurrentElement();
                --depth;
                continue;
            }
            // The renamed elements do not pass through writeCurrentToken, so their declarations
            // and attributes are carried over by hand. Otherwise a prefix declared here and used
            // further down, even inside a value such as xsi:type, would lose its binding.
            for (const auto &d : r.namespaceDeclarations())
                w.writeNamespace(d.namespaceUri().toString(), d.prefix().toString());
            // Only the local name changes. The namespace stays that of the request, which for a
            // qualified binding is also where the reader looks for its result.
            w.writeStartElement(r.namespaceUri().toString(),
                                depth == 3 ? QStringLiteral("EcoResponse") : QStringLiteral("EcoResult"));
            w.writeAttributes(r.attributes());
            continue;
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
        // Everything else is copied unchanged, including the content of the chosen parameter. End
        // tags need no renaming, because the writer closes whichever element is open.
        w.writeCurrentToken(r);
    }
    return out;
}

// Describes an operation without parameters whose result is the given contract. Its name makes the
// reader look for EcoResponse and EcoResult, the names eco() writes.
desc::Operation ecoOp(const char *ns, const char *name)
{
    return desc::Operation{"Eco", nullptr, 0, {desc::Kind::Contract, ns, name}, nullptr};
}

TEST_F(SoapPartners, TripOfDeliveriesInvoicesAndItemsRoundTripsAndIsFreedOnce)
{
    // Counts are compared with this starting point, so the test does not depend on contracts that
    // were alive before it.
    const int before = Contract::liveCount();
    auto v = viagem();
    v->set("Identificador", QStringLiteral("V-1"));
    // The trailing zero travels as part of the text; reading and writing again must not turn it
    // into 1520.75.
    v->set("Peso", Decimal{"1520.750"});
    auto entregas = std::make_unique<Array>(type(kRastreio, "ArrayOfEntrega"));
    for (int e = 0; e < 2; ++e) {
        auto entrega = novo(kRastreio, "Entrega");
        // The two ends of the short range, so the round trip also covers the sign and the largest
        // magnitude.
        entrega->set("Sequencia", qint32(e == 0 ? -32768 : 32767));
        entrega->set("EstimativaInicio", quando(9 + e));
        entrega->set("EstimativaFim", quando(10 + e));
        auto notas = std::make_unique<Array>(type(kRastreio, "ArrayOfNotaFiscal"));
        for (int n = 0; n < 2; ++n) {
            auto nota = novo(kRastreio, "NotaFiscal");
            // Gives 0 and 1 for the first delivery and 100 and 101 for the second, so an invoice
            // that ended up under the wrong delivery would show in the comparison.
            nota->set("Numero", QString::number(100 * e + n));
            nota->set("EstimativaInicio", quando(9));
            nota->set("EstimativaFim", quando(10));
            auto itens = std::make_unique<Array>(type(kRastreio, "ArrayOfItem"));
            for (int i = 0; i < 3; ++i) {
                auto item = novo(kRastreio, "Item");
                // Sequences 0, 1 and 255: both ends of the unsignedByte range are in each invoice.
                item->set("Sequencia", qint32(i == 2 ? 255 : i));
                item->set("Codigo", QStringLiteral("P%1").arg(i));
                // An unset required decimal makes writeRequest throw, so the item's decimals are
                // all given a value.
                for (const char *d : {"Quantidade", "ValorUnitario", "PesoUnitario",
                                      "PesoTotalBruto", "PesoTotalLiquido", "PesoLiquidoUnitario",
                                      "CubagemUnitaria"})
                    item->set(d, Decimal{"1.5"});
                // Ownership goes up one level at each append and set: item to array, array to
                // invoice, and so on to the trip. The moved pointers are empty afterwards.
                itens->append(std::move(item));
            }
            nota->set("Itens", std::move(itens));
            notas->append(std::move(nota));
        }
        entrega->set("NotasFiscais", std::move(notas));
        entregas->append(std::move(entrega));
    }
    v->set("Entregas", std::move(entregas));
    // The trip, its array, 2 deliveries with their arrays, 4 invoices with theirs, 12 items.
    EXPECT_EQ(Contract::liveCount(), before + 26);

    const desc::Binding &b = binding("SiviraFullWebServiceSoap");
    const desc::Operation &importar = operation("SiviraFullWebServiceSoap", "ImportarViagem");
    std::vector<Value> p = textos({"u", "s"});
    // From here the vector owns the whole tree, and clearing it later frees all 26 objects.
    p.emplace_back(std::move(v));
    const QByteArray request = writeRequest(b, importar, p);
    // Arrays without an item name of their own: items under the array type's item name.
    const std::string wire = canonical(request);
    const std::string ns = "{" + std::string(kRastreio) + "}";
    // In canonical form an element is its namespace in braces, its name, and its children in
    // parentheses, with text in quotes. The first delivery must follow its array element directly,
    // with -32768 as its first child.
    EXPECT_NE(wire.find(ns + "Entregas(" + ns + "Entrega(" + ns + "Sequencia(\"-32768\")"),
              std::string::npos);
    EXPECT_NE(wire.find(ns + "NotasFiscais(" + ns + "NotaFiscal("), std::string::npos);
    EXPECT_NE(wire.find(ns + "Itens(" + ns + "Item(" + ns + "Sequencia(\"0\")"), std::string::npos);

    const desc::Operation op = ecoOp(kRastreio, "Viagem");
    // Builds a second, independent tree of 26 from the text of the first, which makes 52 alive at
    // once.
    Value lida = readResponse(b, op, eco(request, "Viagem"));
    EXPECT_EQ(Contract::liveCount(), before + 52);
    std::vector<Value> again = textos({"u", "s"});
    again.emplace_back(std::move(lida));
    // Writing what was read must give the same document again; anything lost or altered by either
    // direction would show here.
    EXPECT_EQ(canonical(writeRequest(b, importar, again)), wire);

    // Frees the first tree alone. If the two shared any part, the count would not drop by exactly
    // 26, nor reach the starting point after the second clear. The moved-from v and lida own
    // nothing by now.
    p.clear();
    EXPECT_EQ(Contract::liveCount(), before + 26);
    again.clear();
    EXPECT_EQ(Contract::liveCount(), before);
}

TEST_F(SoapPartners, RequiredDatesAndDecimalsMustBeSet)
{
    const desc::Binding &b = binding("SiviraFullWebServiceSoap");
    std::vector<Value> p = textos({"u", "s"});
    // Both required dates are missing, yet the error names just EstimativaInicio: writing stops at
    // the first field it cannot write.
    p.emplace_back(novo(kRastreio, "Viagem"));
    try {
        writeRequest(b, operation("SiviraFullWebServiceSoap", "ImportarViagem"), p);
        ADD_FAILURE() << "an unset required date was written";
    } catch (const SoapError &e) {
        EXPECT_EQ(e.message(), "Viagem.EstimativaInicio: the dateTime was never set");
    }
    // The assignment destroys the trip and puts a client in its place; login and password are used
    // again.
    p[2] = novo(kRastreio, "Cliente");
    try {
        writeRequest(b, operation("SiviraFullWebServiceSoap", "ImportarCliente"), p);
        ADD_FAILURE() << "an unset required decimal was written";
    } catch (const SoapError &e) {
        EXPECT_EQ(e.message(), "Cliente.Latitude: the decimal was never set");
    }
    // A text field set to null is left out rather than written nil.
    auto pessoa = novo(kRastreio, "Pessoa");
    pessoa->set("Nome", std::monostate{});
    pessoa->set("Codigo", QStringLiteral("7"));
    p[2] = std::move(pessoa);
    // The element is called Vendedor, after the parameter, although the contract's type is Pessoa.
    // The person's other text fields were not touched and are absent as well.
    EXPECT_EQ(canonical(writeRequest(b, operation("SiviraFullWebServiceSoap", "ImportarVendedor"), p)),
              canonical(envelope("<v:ImportarVendedor><v:Login>u</v:Login><v:Senha>s</v:Senha>"
                                 "<v:Vendedor><v:Codigo>7</v:Codigo></v:Vendedor>"
                                 "</v:ImportarVendedor>")));
}

TEST_F(SoapPartners, ShortAndUnsignedByteKeepTheirRanges)
{
    // The limits of each type and the first values beyond them. Item has an unsignedByte sequence,
    // 0 to 255; Entrega and NotaFiscal have a short, -32768 to 32767.
    const struct
    {
        const char *contract;
        qint32 value;
        const char *refusal; // nullptr when the value is taken
    } sets[] = {
        {"Item", 0, nullptr},
        {"Item", 255, nullptr},
        {"Item", 256, "Item.Sequencia: 256 is out of the range of unsignedByte"},
        {"Item", -1, "Item.Sequencia: -1 is out of the range of unsignedByte"},
        {"Entrega", -32768, nullptr},
        {"Entrega", 32767, nullptr},
        {"Entrega", 40000, "Entrega.Sequencia: 40000 is out of the range of short"},
        {"NotaFiscal", -32769, "NotaFiscal.Sequencia: -32769 is out of the range of short"},
    };
    for (const auto &c : sets) {
        auto contract = novo(kRastreio, c.contract);
        try {
            // The range is checked when the field is set, so a bad value is reported where it was
            // given and not later when the request is written.
            contract->set("Sequencia", c.value);
            // Reached when the value was accepted, which is a failure for a row that carries a
            // refusal text.
            EXPECT_EQ(c.refusal, nullptr) << c.contract << " " << c.value << " was taken";
            EXPECT_EQ(std::get<qint32>(contract->get("Sequencia")), c.value);
        } catch (const SoapError &e) {
            // An error on a row that expected none ends the test here, before the null refusal
            // would be turned into a string.
            ASSERT_NE(c.refusal, nullptr) << e.message().toStdString();
            EXPECT_EQ(e.message(), QString::fromUtf8(c.refusal));
        }
    }
    // The value 1 would fit, but the field takes a qint32 and a qint64 is not narrowed for it: the
    // alternative held by the Value counts, not just the number.
    EXPECT_THROW(novo(kRastreio, "Item")->set("Sequencia", qint64(1)), SoapError);

    // In a reply: document style and RPC/encoded alike.
    const desc::Binding &b = binding("SiviraFullWebServiceSoap");
    // The expected column holds either the value as show() prints it or the end of the error
    // message. If an out-of-range text were read after all, 256 would be compared with the message
    // and fail.
    const struct
    {
        const char *contract;
        const char *text;
        const char *expected;
    } reads[] = {
        {"Item", "255", "255"},
        {"Item", "256", "Item.Sequencia: not an unsignedByte"},
        {"Entrega", "-32768", "-32768"},
        {"Entrega", "40000", "Entrega.Sequencia: not a short"},
    };
    for (const auto &c : reads) {
        const desc::Operation op = ecoOp(kRastreio, c.contract);
        // The reply carries the sequence and nothing else. The delivery's dates are absent, which
        // does not stop the read: required values are enforced when writing.
        const QByteArray body = "<v:EcoResponse><v:EcoResult><v:Sequencia>" + QByteArray(c.text)
                                + "</v:Sequencia></v:EcoResult></v:EcoResponse>";
        try {
            const Value v = readResponse(b, op, envelope(body));
            EXPECT_EQ(show(std::get<std::unique_ptr<Contract>>(v)->get("Sequencia")), c.expected);
        } catch (const SoapError &e) {
            // Just the end is compared, which leaves room for the context the reader puts in front
            // of the field name.
            EXPECT_TRUE(e.message().endsWith(QString::fromUtf8(c.expected)))
                << e.message().toStdString();
        }
    }
    const desc::Binding &ipxt = binding("IPXT");
    const desc::Operation &armazenado = operation("IPXT", "XmlArmazenado");
    auto rpcReply = [](const char *text) {
        return envelope("<m:XmlArmazenadoResponse><return xsi:type=\"xsd:unsignedByte\">"
                        + QByteArray(text) + "</return></m:XmlArmazenadoResponse>");
    };
    // The result is a simple value here and not a field, so the same range rule is checked on the
    // path that has no contract around it.
    EXPECT_EQ(std::get<qint32>(readResponse(ipxt, armazenado, rpcReply("255"))), 255);
    try {
        readResponse(ipxt, armazenado, rpcReply("256"));
        ADD_FAILURE() << "256 read as an unsignedByte";
    } catch (const SoapError &e) {
        EXPECT_TRUE(e.message().endsWith("XmlArmazenado: not an unsignedByte"))
            << e.message().toStdString();
    }
}

TEST_F(SoapPartners, DataSetSchemaTravelsWholeAndNothingElse)
{
    // The schema's QName values use the prefix the envelope declares: it must stay bound.
    const QByteArray resposta =
        "<s:Envelope " + kDoc
        + " xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><s:Body>"
          "<sgrAdicionarProgramacaoResponse xmlns=\"" + kRastreio + "\">"
          "<sgrAdicionarProgramacaoResult><ReturnID>3</ReturnID>"
          "<ReturnDescription>ok</ReturnDescription><ReturnDataset>"
          "<xs:schema id=\"NewDataSet\"><xs:element name=\"Table\" type=\"xs:string\"/></xs:schema>"
          "<diffgr:diffgram xmlns:diffgr=\"urn:schemas-microsoft-com:xml-diffgram-v1\">"
          "<NewDataSet><Table>1</Table></NewDataSet></diffgr:diffgram>"
          "</ReturnDataset></sgrAdicionarProgramacaoResult></sgrAdicionarProgramacaoResponse>"
          "</s:Body></s:Envelope>";
    const desc::Binding &b = binding("SiviraFullWebServiceSoap");
    const desc::Operation &adicionar = operation("SiviraFullWebServiceSoap", "sgrAdicionarProgramacao");
    Value v = readResponse(b, adicionar, resposta);
    // A reference into v: it stays useful only until v is moved away further down.
    auto &resultado = std::get<std::unique_ptr<Contract>>(v);
    EXPECT_EQ(std::get<qint32>(resultado->get("ReturnID")), 3);
    const auto &dataset = std::get<std::unique_ptr<Contract>>(resultado->get("ReturnDataset"));
    // Copies the markup out, so it can still be compared after v has been handed to the request.
    const QString schema = std::get<XmlElement>(dataset->get("schema")).xml;
    // The element whole, with its namespace and the prefix of its attribute values.
    EXPECT_EQ(canonical(schema.toUtf8()),
              "{http://www.w3.org/2001/XMLSchema}schema[{}id=NewDataSet]("
              "{http://www.w3.org/2001/XMLSchema}element[{}name=Table][{}type=xs:string]())");
    bool bound = false; // the envelope's declaration of xs went with it
    QXmlStreamReader root(schema);
    // Moves to the root element, as namespaceDeclarations() reports those of the current element
    // alone.
    root.readNextStartElement();
    for (const auto &d : root.namespaceDeclarations())
        bound = bound || (d.prefix() == QLatin1String("xs"));
    EXPECT_TRUE(bound) << schema.toStdString();

    // Written back, the schema element stands in the record as it came.
    desc::Param param{"r", {desc::Kind::Contract, kRastreio, "sgrAdicionarProgramacaoResult"}, 0,
                      nullptr};
    // The parameter and the result have the same type, so this one descriptor serves both to write
    // the record and to read back what eco() makes of it. It points at param, which has to outlive
    // it.
    const desc::Operation escrever{"Eco", &param, 1, {desc::Kind::Contract, kRastreio,
                                                      "sgrAdicionarProgramacaoResult"}, nullptr};
    std::vector<Value> p;
    // After this resultado refers to an emptied pointer and must not be used.
    p.emplace_back(std::move(v));
    const QByteArray request = writeRequest(b, escrever, p);
    Value lida = readResponse(b, escrever, eco(request, "r"));
    const auto &outra = std::get<std::unique_ptr<Contract>>(
        std::get<std::unique_ptr<Contract>>(lida)->get("ReturnDataset"));
    EXPECT_EQ(canonical(std::get<XmlElement>(outra->get("schema")).xml.toUtf8()),
              canonical(schema.toUtf8()));

    // A DOCTYPE is refused in a reply and in a value set by hand, as is anything but one element.
    QByteArray hostil = resposta;
    // The entity is declared but used nowhere in the document, so it is the DOCTYPE itself that
    // gets refused and not a failed expansion.
    hostil.prepend("<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e \"y\">]>");
    EXPECT_THROW(readResponse(b, adicionar, hostil), SoapError);
    // Nesting inside the schema counts towards the reply's depth limit.
    QByteArray fundo = resposta;
    // Seventy nested elements exceed the limit of 64 by themselves, without counting the levels of
    // the envelope. The schema is taken over as one piece of markup, so this checks that the count
    // goes on while it is being copied.
    fundo.replace("<xs:element name=\"Table\" type=\"xs:string\"/>",
                  QByteArray("<xs:sequence>").repeated(70) + QByteArray("</xs:sequence>").repeated(70));
    try {
        readResponse(b, adicionar, fundo);
        ADD_FAILURE() << "a schema nested 70 deep was read";
    } catch (const SoapError &e) {
        EXPECT_TRUE(e.message().endsWith("the reply nests deeper than 64 elements"))
            << e.message().toStdString();
    }
    auto ds = novo(kRastreio, "ReturnDataset");
    // The forms that are not exactly one element include a DOCTYPE in front, two roots side by
    // side, bare text and an unclosed tag.
    for (const char *text : {"<!DOCTYPE a><a/>", "<a/><b/>", "texto", "<a>", ""}) {
        EXPECT_THROW(ds->set("schema", XmlElement{QString::fromUtf8(text)}), SoapError) << text;
    }
    // One complete element that declares its own prefix is accepted. It is not checked against the
    // real XML Schema namespace: urn:x will do.
    EXPECT_NO_THROW(ds->set("schema", XmlElement{"<xs:schema xmlns:xs=\"urn:x\"/>"}));
}

TEST_F(SoapPartners, FreightPaymentReadsItsFieldsAndSkipsAbsentOnes)
{
    const desc::Binding &b = binding("WSTransacional");
    const desc::Operation &execute = operation("WSTransacional", "execute");
    EXPECT_STREQ(execute.resultName, "return");
    // A request with context and no fields; nil and absent results are null.
    auto r = novo(kPagamento, "requestTO");
    // The fields array stays unset and is left out of arg0 altogether, the reverse of the wire
    // case above, where context is the missing part.
    r->set("context", QStringLiteral("CONSULTA"));
    std::vector<Value> p;
    p.emplace_back(std::move(r));
    // Just the operation element is in the service's namespace; arg0 and everything below it have
    // none.
    EXPECT_EQ(canonical(writeRequest(b, execute, p)),
              canonical(envelope("<f:execute><arg0><context>CONSULTA</context></arg0></f:execute>")));
    // A result element marked nil and a response without the element both read as null, so a
    // caller cannot tell the two apart.
    EXPECT_EQ(show(readResponse(b, execute,
                                envelope("<f:executeResponse><return i:nil=\"true\"/>"
                                         "</f:executeResponse>"))),
              "null");
    EXPECT_EQ(show(readResponse(b, execute, envelope("<f:executeResponse/>"))), "null");
    // A qualified "return" is not this binding's result element.
    EXPECT_EQ(show(readResponse(b, execute,
                                envelope("<f:executeResponse><f:return><fields><key>a</key>"
                                         "</fields></f:return></f:executeResponse>"))),
              "null");
}

TEST_F(SoapPartners, InvoiceStructWritesEveryFieldZeroIncluded)
{
    // The struct's namespace, urn:U_PXT, is not that of the IPXT operations, urn:U_PXT-IPXT; the
    // lookup needs the right one.
    desc::Param param{"nota", {desc::Kind::Contract, "urn:U_PXT", "NFeStruct"}, 0, nullptr};
    // Made by hand to pass the struct as a parameter. It is used for writing and no reply is read
    // with it, so its result type plays no part.
    const desc::Operation op{"Eco", &param, 1, {desc::Kind::Contract, "", ""}, nullptr};
    auto nota = novo("urn:U_PXT", "NFeStruct");
    // The one field given a value. The checks below look at fields left alone, which this struct
    // writes with their defaults instead of leaving them out.
    nota->set("chave", QStringLiteral("3525"));
    std::vector<Value> p;
    p.emplace_back(std::move(nota));
    const std::string wire = canonical(writeRequest(binding("IPXT"), op, p));
    const std::string xsi = "{http://www.w3.org/2001/XMLSchema-instance}";
    // An untouched int is written as 0 with its type, and an untouched text as an empty typed
    // element.
    EXPECT_NE(wire.find("{}nnf[" + xsi + "type=xsd:int](\"0\")"), std::string::npos) << wire;
    EXPECT_NE(wire.find("{}email[" + xsi + "type=xsd:string]()"), std::string::npos) << wire;
    // The type attribute is compared as text, so this depends on the writer choosing the prefix
    // ns1 for the struct's namespace.
    EXPECT_NE(wire.find("{}nota[" + xsi + "type=ns1:NFeStruct]({}chave["), std::string::npos)
        << wire;
}

TEST_F(SoapPartners, TracesHideTheRoutingAuthentication)
{
    // SeacAut is the routing service's authentication and does not look like a password by its
    // name, so it needs covering explicitly. The batch beside it must stay readable, or the trace
    // would be of no use.
    EXPECT_EQ(maskSecrets("<t:getRotas><t:SeacAut>chave</t:SeacAut><t:Lote>L1</t:Lote>"
                          "</t:getRotas>"),
              "<t:getRotas><t:SeacAut>***</t:SeacAut><t:Lote>L1</t:Lote></t:getRotas>");
    // The variant for QString, with a plain element name and an attribute in the start tag. The
    // tag is kept whole and the content replaced, its non-ASCII letter included.
    EXPECT_EQ(maskSecretsText(QStringLiteral("<senha xsi:type=\"xsd:string\">São</senha>")),
              QStringLiteral("<senha xsi:type=\"xsd:string\">***</senha>"));
}

} // namespace
