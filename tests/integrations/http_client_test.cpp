// The HTTP client against fakes on 127.0.0.1: methods, bodies, headers, Basic authentication,
// cookies per client, no redirects, the error kinds of failures and the reply size limit.
#include "fake_partner.h"

#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include <atomic>

using korva::HttpClient;
using korva::HttpError;
using korva::HttpErrorKind;
using korva::test::FakePartner;

namespace {

TEST(HttpClient, SendsEachMethodWithItsBodyAndHeaders)
{
    FakePartner partner;
    partner.answer(201, "created");
    HttpClient client;
    client.setHeaders({{"Content-Type", "application/json"}, {"X-Teste", "1"}});
    struct Case
    {
        QByteArray method;
        QByteArray body;
    };
    const Case cases[] = {{"GET", ""}, {"POST", "{\"a\":1}"}, {"PUT", "{\"b\":2}"},
                          {"DELETE", "{\"c\":3}"}};
    for (const Case &c : cases) {
        const korva::HttpResponse response =
            client.request(c.method, QString::fromStdString(partner.url()) + "/x/y_z", c.body);
        EXPECT_EQ(response.status, 201) << c.method.constData();
        EXPECT_EQ(response.body, "created") << c.method.constData();
    }
    const auto requests = partner.requests();
    ASSERT_EQ(requests.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(requests[i].method, cases[i].method.toStdString());
        EXPECT_EQ(requests[i].path, "/x/y_z");
        EXPECT_EQ(requests[i].body, cases[i].body.toStdString());
        EXPECT_EQ(requests[i].header("X-Teste"), "1");
        // Without credentials no Authorization header is sent.
        EXPECT_EQ(requests[i].header("Authorization"), "");
    }
}

TEST(HttpClient, SendsBasicCredentialsWithTheFirstRequestAndNeverInTheAddress)
{
    FakePartner partner;
    HttpClient client;
    client.setBasicAuth("usuario", "s3cr:et");
    client.post(QString::fromStdString(partner.url()) + "/p", "x");
    const auto requests = partner.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header("Authorization"), "Basic dXN1YXJpbzpzM2NyOmV0");
}

TEST(HttpClient, AnyStatusIsAResponseAndRedirectsAreNotFollowed)
{
    FakePartner partner;
    partner.answer(302, "moved");
    HttpClient client;
    const auto response = client.get(QString::fromStdString(partner.url()) + "/r");
    EXPECT_EQ(response.status, 302);
    EXPECT_EQ(partner.requests().size(), 1u);
    partner.answer(500, "falha");
    EXPECT_EQ(client.get(QString::fromStdString(partner.url()) + "/r").status, 500);
}

TEST(HttpClient, KeepsCookiesPerClient)
{
    httplib::Server server;
    server.Get("/set", [](const httplib::Request &, httplib::Response &res) {
        res.set_header("Set-Cookie", "sessao=abc; Path=/");
        res.set_content("ok", "text/plain");
    });
    server.Get("/echo", [](const httplib::Request &req, httplib::Response &res) {
        res.set_content(req.get_header_value("Cookie"), "text/plain");
    });
    FakePartner host(&server);
    const QString base = QString::fromStdString(host.url());
    HttpClient first;
    first.get(base + "/set");
    EXPECT_EQ(first.get(base + "/echo").body, "sessao=abc");
    HttpClient second;
    EXPECT_EQ(second.get(base + "/echo").body, "");
}

TEST(HttpClient, FailuresCarryTheirKindAndNeverThePassword)
{
    struct Case
    {
        const char *name;
        QString url;
        HttpErrorKind kind;
    };
    FakePartner slow;
    slow.silent(true); // never answers
    FakePartner plain;
    const Case cases[] = {
        {"refused", QString("http://127.0.0.1:%1/x").arg(korva::test::closedPort()),
         HttpErrorKind::Refused},
        {"time-out", QString::fromStdString(slow.url()) + "/x", HttpErrorKind::Timeout},
        // A TLS handshake answered in plain HTTP.
        {"tls", QString("https://127.0.0.1:%1/x").arg(plain.port()), HttpErrorKind::Tls},
    };
    for (const Case &c : cases) {
        HttpClient client;
        // Only the silent partner meets the short limit; the others answer at once, however busy
        // the machine is.
        const bool espera = c.kind == HttpErrorKind::Timeout;
        client.setTimeouts(espera ? 500 : 10'000, espera ? 400 : 30'000);
        client.setBasicAuth("usuario", "SenhaSecreta");
        try {
            client.post(c.url, "{}");
            ADD_FAILURE() << c.name << ": no error";
        } catch (const HttpError &e) {
            EXPECT_EQ(e.kind(), c.kind) << c.name << ": " << e.what();
            EXPECT_FALSE(e.message().isEmpty()) << c.name;
            EXPECT_FALSE(e.message().contains("SenhaSecreta")) << c.name;
        }
    }
}

TEST(HttpClient, RepliesPastTheLimitAreCutWhileTheyArrive)
{
    // One reply announces its length, the other streams without one; both would send twice the
    // limit. The chunked one counts what the server managed to write before the client hung up.
    constexpr size_t chunk = 1024 * 1024;
    const size_t total = 2 * size_t(HttpClient::MaxReplyBytes);
    std::atomic<size_t> streamed{0};
    httplib::Server server;
    server.Get("/sized", [&](const httplib::Request &, httplib::Response &res) {
        res.set_content_provider(total, "application/octet-stream",
                                 [&](size_t offset, size_t length, httplib::DataSink &sink) {
                                     const std::string block(std::min(chunk, length), 'x');
                                     (void)offset;
                                     return sink.write(block.data(), block.size());
                                 });
    });
    server.Get("/chunked", [&](const httplib::Request &, httplib::Response &res) {
        res.set_chunked_content_provider("application/octet-stream",
                                         [&](size_t offset, httplib::DataSink &sink) {
                                             if (offset >= total) {
                                                 sink.done();
                                                 return true;
                                             }
                                             const std::string block(chunk, 'x');
                                             if (!sink.write(block.data(), block.size()))
                                                 return false;
                                             streamed += block.size();
                                             return true;
                                         });
    });
    server.Get("/limit", [&](const httplib::Request &, httplib::Response &res) {
        res.set_content(std::string(size_t(HttpClient::MaxReplyBytes), 'y'),
                        "application/octet-stream");
    });
    FakePartner host(&server);
    const QString base = QString::fromStdString(host.url());

    // A reply of exactly the limit still arrives whole.
    HttpClient client;
    client.setTimeouts(2'000, 20'000);
    EXPECT_EQ(client.get(base + "/limit").body.size(), HttpClient::MaxReplyBytes);

    for (const char *path : {"/sized", "/chunked"}) {
        try {
            client.get(base + path);
            ADD_FAILURE() << path << ": no error";
        } catch (const HttpError &e) {
            EXPECT_EQ(e.kind(), HttpErrorKind::TooLarge) << path << ": " << e.what();
            EXPECT_TRUE(e.message().contains("33554432")) << e.what();
        }
    }
    // Cut near the limit, not read to the end and refused afterwards (socket buffers let the
    // server get a few blocks further).
    EXPECT_LT(streamed.load(), size_t(HttpClient::MaxReplyBytes) + 16 * chunk);
}

} // namespace
