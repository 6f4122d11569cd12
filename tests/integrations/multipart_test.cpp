// Multipart uploads of the HTTP client: fields in order, the file part with the MIME type of its
// extension, exactly one Content-Type with the boundary, and an unreadable file sending nothing.
#include "fake_monitoring.h"

#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using korva::HttpClient;
using korva::HttpError;
using korva::HttpErrorKind;
using korva::test::FakeMonitoring;

namespace {

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

TEST(HttpMultipart, SendsFieldsInOrderThenTheFileWithItsMimeType)
{
    FakeMonitoring service;
    service.answer("/upload", R"({"insert_id":5})");
    QTemporaryDir dir;
    const QByteArray pdf("%PDF-1.4\n\0binary\xff", 17);
    const QString path = writeFile(dir, "laudo final.pdf", pdf);

    HttpClient client;
    // The caller's JSON Content-Type must give way to the form's own.
    client.setHeaders({{"Content-Type", "application/json"}, {"X-Token", "t"}});
    const auto response = client.postMultipart(
        QString::fromStdString(service.url() + "/upload"),
        {{"zeta", "1"}, {"alfa", "São Paulo"}, {"meio", ""}}, {{"file", path}});

    EXPECT_EQ(response.status, 200);
    ASSERT_EQ(service.requests().size(), 1u);
    const auto request = service.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.count("Content-Type"), 1u);
    EXPECT_EQ(request.header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
    EXPECT_EQ(request.header("X-Token"), "t");
    ASSERT_EQ(request.parts.size(), 4u);
    EXPECT_EQ(request.parts[0].name, "zeta");
    EXPECT_EQ(request.parts[0].content, "1");
    EXPECT_EQ(request.parts[1].name, "alfa");
    EXPECT_EQ(request.parts[1].content, "São Paulo");
    EXPECT_EQ(request.parts[2].name, "meio");
    EXPECT_EQ(request.parts[2].content, "");
    EXPECT_EQ(request.parts[3].name, "file");
    EXPECT_EQ(request.parts[3].filename, "laudo final.pdf");
    EXPECT_EQ(request.parts[3].contentType, "application/pdf");
    EXPECT_EQ(request.parts[3].content, pdf.toStdString());
}

TEST(HttpMultipart, MimeTypeComesFromTheExtension)
{
    FakeMonitoring service;
    service.answer("/upload", "{}");
    QTemporaryDir dir;
    const struct
    {
        const char *name, *type;
    } cases[] = {{"foto.JPG", "image/jpeg"},
                 {"planilha.csv", "text/csv"},
                 {"sem_extensao", "application/octet-stream"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        service.clear();
        // The content says PDF: only the name may decide.
        const QString path = writeFile(dir, c.name, "%PDF-1.4");
        HttpClient client;
        client.postMultipart(QString::fromStdString(service.url() + "/upload"), {},
                             {{"file", path}});
        ASSERT_EQ(service.requests().size(), 1u);
        ASSERT_EQ(service.requests().front().parts.size(), 1u);
        EXPECT_EQ(service.requests().front().parts[0].contentType, c.type);
    }
}

TEST(HttpMultipart, AnUnreadableFileFailsNamingItAndSendsNothing)
{
    FakeMonitoring service;
    service.answer("/upload", "{}");
    HttpClient client;
    try {
        client.postMultipart(QString::fromStdString(service.url() + "/upload"), {{"a", "b"}},
                             {{"file", "/nao/existe/laudo.pdf"}});
        FAIL() << "no error";
    } catch (const HttpError &e) {
        EXPECT_EQ(e.kind(), HttpErrorKind::LocalFile);
        EXPECT_TRUE(e.message().contains("/nao/existe/laudo.pdf"));
    }
    EXPECT_TRUE(service.requests().empty());
}

TEST(HttpMultipart, AFormRequestDoesNotLeakIntoTheNextRequest)
{
    FakeMonitoring service;
    service.answer("/upload", "{}");
    service.answer("/json", "{}");
    HttpClient client;
    client.postMultipart(QString::fromStdString(service.url() + "/upload"), {{"a", "b"}}, {});
    client.post(QString::fromStdString(service.url() + "/json"), R"({"x":1})");
    const auto requests = service.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[1].parts.empty());
    EXPECT_EQ(requests[1].body, R"({"x":1})");
}

} // namespace
