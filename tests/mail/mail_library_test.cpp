// The mail library through its C functions: stored-password encryption under the installation
// key, and sending to a fake SMTP listener on 127.0.0.1 that offers STARTTLS.
#include "platform/mail/sendmail.h"
#include "support/fake_smtp.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

using korva::test::FakeSmtpServer;

// Points the library at a key file of its own for the life of the object.
class KeyFile
{
public:
    explicit KeyFile(const QByteArray &hex)
    {
        path_ = dir_.filePath(QStringLiteral("mail.key"));
        QFile f(path_);
        f.open(QIODevice::WriteOnly);
        f.write(hex + "\n");
        f.close();
        qputenv("KORVA_MAIL_KEY_FILE", QFile::encodeName(path_));
    }
    ~KeyFile() { qunsetenv("KORVA_MAIL_KEY_FILE"); }

private:
    QTemporaryDir dir_;
    QString path_;
};

const QByteArray Key1 = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
const QByteArray Key2 = "ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100";

std::string encrypt(const std::string &plain, int *result = nullptr)
{
    char out[KORVA_MAIL_SHORT_TEXT_BUFFER];
    std::memset(out, 'x', sizeof out);
    const int r = Encrypt(plain.c_str(), out);
    if (result)
        *result = r;
    return out;
}

std::string decrypt(const std::string &text, int *result = nullptr)
{
    char out[KORVA_MAIL_SHORT_TEXT_BUFFER];
    std::memset(out, 'x', sizeof out);
    const int r = Decrypt(text.c_str(), out);
    if (result)
        *result = r;
    return out;
}

TEST(MailPassword, RoundTripsWithinTheShortTextLimit)
{
    KeyFile key(Key1);
    const std::string cases[] = {"", "a", "Senha çãé ü 2024!", std::string(100, 'p')};
    for (const std::string &plain : cases) {
        SCOPED_TRACE(plain);
        int r = 0;
        const std::string stored = encrypt(plain, &r);
        EXPECT_EQ(r, 1);
        EXPECT_FALSE(stored.empty());
        EXPECT_LE(stored.size(), 255u);
        // A password of any length is never readable in what is stored (a single letter may
        // turn up in base64 by chance).
        if (plain.size() > 4) {
            EXPECT_EQ(stored.find(plain), std::string::npos);
        }
        EXPECT_EQ(decrypt(stored, &r), plain);
        EXPECT_EQ(r, 1);
    }
    // Each encryption draws a fresh nonce: the same password never gives the same text twice.
    EXPECT_NE(encrypt("segredo"), encrypt("segredo"));
}

TEST(MailPassword, TamperedForeignOrUnkeyedTextsGiveNothing)
{
    std::string stored;
    {
        KeyFile key(Key1);
        stored = encrypt("segredo");
        ASSERT_FALSE(stored.empty());

        std::string flipped = stored;
        flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
        const std::string cases[] = {flipped, stored.substr(0, stored.size() - 4), "bm90IGEgc2VjcmV0",
                                     "not base64 at all!", std::string(300, 'A')};
        for (const std::string &text : cases) {
            SCOPED_TRACE(text);
            int r = -1;
            EXPECT_EQ(decrypt(text, &r), "");
            EXPECT_EQ(r, 0);
        }
        // Too long to store: refused, never cut.
        int r = -1;
        EXPECT_EQ(encrypt(std::string(200, 'p'), &r), "");
        EXPECT_EQ(r, 0);
    }
    {
        KeyFile other(Key2);
        int r = -1;
        EXPECT_EQ(decrypt(stored, &r), "");
        EXPECT_EQ(r, 0);
    }
    {
        KeyFile malformed("abc");
        int r = -1;
        EXPECT_EQ(encrypt("segredo", &r), "");
        EXPECT_EQ(r, 0);
    }
    // No key at all: both fail.
    int r = -1;
    EXPECT_EQ(encrypt("segredo", &r), "");
    EXPECT_EQ(r, 0);
    EXPECT_EQ(decrypt(stored, &r), "");
    EXPECT_EQ(r, 0);
}

// The arguments the order window passes, with the server and flags of each case.
struct Envio
{
    std::string host = "127.0.0.1";
    int port = 0;
    std::string user = "compras@frigorifico.test";
    std::string password = "senha-do-comprador";
    std::string to = "pecuarista@fazenda.test";
    std::string subject = "Referente à Ordem de Compra 7";
    std::string attachment;
    std::u16string body = u"Prezado Fornecedor \r\n\r\nSegue e-mail";
    int authenticate = 1;
    int secure = 0;
    std::string bodyType = "text/plain";

    int send() const
    {
        return Enviar(host.c_str(), port, user.c_str(), password.c_str(), host.c_str(), port,
                      user.c_str(), password.c_str(), user.c_str(), "", to.c_str(),
                      subject.c_str(), attachment.c_str(), body.c_str(), authenticate, secure,
                      bodyType.c_str(), 0, 1);
    }
};

class MailSend : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        cert = dir.filePath("correio.pem");
        key = dir.filePath("correio.key");
        ASSERT_TRUE(korva::test::makeTestCertificate(cert, key, "IP:127.0.0.1"));
        qputenv("KORVA_MAIL_CA_FILE", QFile::encodeName(cert));
        qputenv("KORVA_MAIL_TIMEOUT_MS", "30000");
        pdf = dir.filePath("ORDEM_COMPRA.PDF");
        QFile f(pdf);
        f.open(QIODevice::WriteOnly);
        f.write("%PDF-1.4 conteúdo\r\n");
    }
    void TearDown() override
    {
        qunsetenv("KORVA_MAIL_CA_FILE");
        qunsetenv("KORVA_MAIL_TIMEOUT_MS");
    }

    QTemporaryDir dir;
    QString cert;
    QString key;
    QString pdf;
};

TEST_F(MailSend, StartsTlsBeforeLoggingInAndDeliversBodyAndAttachment)
{
    FakeSmtpServer server(FakeSmtpServer::Mode::Accept, cert, key);
    Envio e;
    e.port = server.port();
    e.attachment = pdf.toStdString();
    ASSERT_EQ(e.send(), 1);

    const auto sessions = server.sessions();
    ASSERT_EQ(sessions.size(), 1);
    const auto &s = sessions[0];
    const int tls = s.commands.indexOf("<TLS>");
    ASSERT_GE(tls, 0) << s.commands.join('|').toStdString();
    EXPECT_TRUE(s.commands[tls - 1].startsWith("STARTTLS"));
    EXPECT_FALSE(s.authBeforeTls);
    EXPECT_EQ(s.authUser, "compras@frigorifico.test");
    EXPECT_EQ(s.authPassword, "senha-do-comprador");
    EXPECT_EQ(s.mailFrom, "compras@frigorifico.test");
    EXPECT_EQ(s.recipients, QStringList{"pecuarista@fazenda.test"});

    const auto mail = korva::test::parseMail(s.data);
    EXPECT_EQ(mail.headers.value("subject"), "Referente à Ordem de Compra 7");
    EXPECT_EQ(mail.headers.value("to"), "<pecuarista@fazenda.test>");
    ASSERT_EQ(mail.parts.size(), 2);
    EXPECT_TRUE(mail.parts[0].headers.value("content-type").startsWith("text/plain"));
    EXPECT_EQ(QString::fromUtf8(mail.parts[0].body), "Prezado Fornecedor \r\n\r\nSegue e-mail");
    EXPECT_TRUE(mail.parts[1].headers.value("content-disposition").contains("ORDEM_COMPRA.PDF"));
    EXPECT_EQ(mail.parts[1].body, QByteArray("%PDF-1.4 conteúdo\r\n"));
}

TEST_F(MailSend, WithoutAuthenticationNoLoginIsSent)
{
    FakeSmtpServer server(FakeSmtpServer::Mode::Accept, cert, key);
    Envio e;
    e.port = server.port();
    e.authenticate = 0;
    e.attachment = pdf.toStdString();
    ASSERT_EQ(e.send(), 1);
    const auto s = server.sessions().value(0);
    EXPECT_TRUE(s.authUser.isEmpty());
    for (const QString &c : s.commands)
        EXPECT_FALSE(c.startsWith("AUTH")) << c.toStdString();
}

TEST_F(MailSend, SecureFlagRefusesAServerWithoutTls)
{
    FakeSmtpServer plain(FakeSmtpServer::Mode::Accept);
    Envio e;
    e.port = plain.port();
    e.attachment = pdf.toStdString();
    e.secure = 1;
    EXPECT_EQ(e.send(), 0);
    const auto s = plain.sessions().value(0);
    EXPECT_TRUE(s.authUser.isEmpty()) << "the password went over plain text";
    EXPECT_TRUE(s.data.isEmpty());
    // The cause of the failure is kept for the caller, without the password.
    char causa[KORVA_MAIL_SHORT_TEXT_BUFFER] = {};
    EXPECT_EQ(UltimoErroEnvio(causa), 1);
    EXPECT_TRUE(std::string(causa).rfind("Envio por 127.0.0.1:", 0) == 0) << causa;
    // Without the flag the same server takes the message in plain text.
    e.secure = 0;
    e.authenticate = 0;
    EXPECT_EQ(e.send(), 1);
    EXPECT_EQ(UltimoErroEnvio(causa), 0);
    EXPECT_STREQ(causa, "");
}

TEST_F(MailSend, BadArgumentsFailWithoutReachingTheServer)
{
    FakeSmtpServer server(FakeSmtpServer::Mode::Accept, cert, key);
    struct Case
    {
        const char *name;
        std::function<void(Envio &)> change;
    } cases[] = {
        {"subject over 255 bytes", [](Envio &e) { e.subject = std::string(256, 's'); }},
        {"recipient with a line break",
         [](Envio &e) { e.to = "a@b.test\r\nRCPT TO:<c@d.test>"; }},
        {"host that is not a host name", [](Envio &e) { e.host = "127.0.0.1/x?y"; }},
        {"unknown body type", [](Envio &e) { e.bodyType = "application/x-evil"; }},
        {"missing attachment", [&](Envio &e) { e.attachment = dir.filePath("nada.pdf").toStdString(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Envio e;
        e.port = server.port();
        e.attachment = pdf.toStdString();
        c.change(e);
        EXPECT_EQ(e.send(), 0);
        char causa[KORVA_MAIL_SHORT_TEXT_BUFFER] = {};
        EXPECT_EQ(UltimoErroEnvio(causa), 1);
        EXPECT_GT(std::strlen(causa), 0u);
    }
    EXPECT_TRUE(server.sessions().isEmpty());
}

} // namespace
