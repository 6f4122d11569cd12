// A call through the HTTP client against a fake service on 127.0.0.1.
#include "soap_test_support.h"

#include "integrations/fake_partner.h"
#include "platform/net/http_client.h"
#include "platform/net/soap_client.h"

using namespace korva::soap;
using namespace korva::soap::test;

namespace {

// GoogleTest builds the fixture anew for each test, so each has its own fake service and its list
// of requests starts empty. The bindings go into a process-wide registry and are therefore
// registered once for the suite.
class SoapCall : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerTestBindings(); }
    korva::test::FakePartner fake;
    QString url() const { return QString::fromStdString(fake.url()) + "/Servico.svc"; }
};

TEST_F(SoapCall, PostsTheEnvelopeWithItsHeadersAndReadsTheResult)
{
    // The answer has to be in place before the call, which returns only once the reply has been
    // read.
    fake.answer(200,
                R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)"
                R"(<StatusResponse xmlns="http://tempuri.org/"><StatusResult )"
                R"(xmlns:a="http://schemas.datacontract.org/2004/07/Teste.Cargas">)"
                R"(<a:Status>true</a:Status></StatusResult></StatusResponse></s:Body></s:Envelope>)",
                "text/xml; charset=utf-8");
    Client client("IPedidos", url());
    const Value v = client.call("Status", {});
    // The Value owns the contract, so v has to stay alive while anything reached through it is in
    // use.
    EXPECT_TRUE(std::get<bool>(std::get<std::unique_ptr<Contract>>(v)->get("Status")));

    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/Servico.svc");
    // The quotation marks are part of the header value, as SOAP 1.1 writes the action.
    EXPECT_EQ(requests[0].header("SOAPAction"), "\"http://tempuri.org/IPedidos/Status\"");
    EXPECT_EQ(requests[0].header("Content-Type"), "text/xml; charset=utf-8");
    // The canonical form replaces prefixes by their namespaces, so the writer may choose other
    // prefixes without breaking the comparison.
    EXPECT_EQ(canonical(QByteArray::fromStdString(requests[0].body)),
              "{http://schemas.xmlsoap.org/soap/envelope/}Envelope("
              "{http://schemas.xmlsoap.org/soap/envelope/}Body({http://tempuri.org/}Status()))");
}

TEST_F(SoapCall, FaultStatusAndTimeoutReachTheCaller)
{
    // SOAP 1.1 sends faults with status 500, so the body must be read before the status is treated
    // as an error. The 404 below carries no envelope and is reported by its status alone.
    fake.answer(500,
                R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)"
                R"(<s:Fault><faultcode>s:Server</faultcode><faultstring>Erro interno</faultstring>)"
                R"(</s:Fault></s:Body></s:Envelope>)",
                "text/xml");
    Client client("IPedidos", url());
    try {
        client.call("Status", {});
        FAIL() << "no fault";
    } catch (const SoapFault &f) {
        EXPECT_EQ(f.code(), "s:Server");
        EXPECT_EQ(f.text(), "Erro interno");
    }

    fake.answer(404, "<html>not found</html>", "text/html");
    try {
        client.call("Status", {});
        FAIL() << "404 read as a result";
    } catch (const SoapError &e) {
        EXPECT_EQ(e.message(), "Status: HTTP status 404");
    }

    fake.answer(200, "<a/>", "text/xml");
    fake.silent(true); // a partner that never answers: the client's own limit ends the call
    client.setTimeouts(1000, 300);
    try {
        client.call("Status", {});
        FAIL() << "no time-out";
    } catch (const korva::HttpError &e) {
        // A time-out arrives as HttpError, not as SoapError, so callers of call() have both kinds
        // to handle.
        EXPECT_EQ(e.kind(), korva::HttpErrorKind::Timeout);
    }
}

TEST_F(SoapCall, OnlyRegisteredBindingsAndDeclaredOperations)
{
    // An unknown contract already fails in the constructor, an unknown operation in call(). The
    // empty request list at the end shows that neither reached the network.
    EXPECT_THROW(Client("INaoRegistrado", url()), SoapError);
    Client client("IPedidos", url());
    EXPECT_THROW(client.call("Inexistente", {}), SoapError);
    EXPECT_TRUE(fake.requests().empty());
}

} // namespace
