// The SMTP sender's rule for passwords: a login goes over TLS, or in clear only to a server on
// this machine. The fake listens on 127.0.0.1; a host name is pointed at it to stand for a
// server across the network.
#include "support/fake_smtp.h"

#include "platform/net/smtp_client.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using korva::test::FakeSmtpServer;

namespace {

// Each case sends one message and is judged from both ends: by whether sendSmtp returned or threw,
// and by the session the fake recorded.
TEST(SmtpClient, APasswordTravelsOnlyEncryptedOrToThisMachine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cert = dir.filePath("correio.pem");
    const QString key = dir.filePath("correio.key");
    // The certificate names both the remote host and 127.0.0.1. The same file is the TLS fake's
    // certificate and the client's caFile below, so the STARTTLS case can verify its server by
    // name.
    ASSERT_TRUE(korva::test::makeTestCertificate(cert, key,
                                                 "DNS:correio.frigorifico.test,IP:127.0.0.1"));
    FakeSmtpServer plain(FakeSmtpServer::Mode::Accept);
    FakeSmtpServer withTls(FakeSmtpServer::Mode::Accept, cert, key);

    struct Case
    {
        const char *name;
        FakeSmtpServer *server;
        QString host;
        bool authenticate;
        bool sent;
        bool loggedIn;
    };
    const QString remote = QStringLiteral("correio.frigorifico.test");
    // The last row separates sent from loggedIn: without a login the mail goes out in clear to the
    // remote host, though a password is set.
    const Case cases[] = {
        // No STARTTLS offered (or stripped on the way): the password is not sent.
        {"remote, no TLS, login", &plain, remote, true, false, false},
        {"remote, STARTTLS, login", &withTls, remote, true, true, true},
        {"loopback, no TLS, login", &plain, QStringLiteral("127.0.0.1"), true, true, true},
        {"localhost, no TLS, login", &plain, QStringLiteral("localhost"), true, true, true},
        {"remote, no TLS, no login", &plain, remote, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Four cases share the plain server and its sessions add up, so each case counts from
        // here.
        const qsizetype before = c.server->sessions().size();
        korva::SmtpServer server;
        server.host = c.host;
        server.port = c.server->port();
        // The connection goes to the fake whatever the host says, so only the name in host makes a
        // case remote.
        server.connectAddress = QStringLiteral("127.0.0.1");
        server.authenticate = c.authenticate;
        server.user = QStringLiteral("compras@frigorifico.test");
        server.password = QStringLiteral("senha-do-comprador");
        server.caFile = cert;
        server.connectTimeoutMs = 10'000;
        server.totalTimeoutMs = 30'000;
        korva::SmtpMessage message;
        message.from = QStringLiteral("compras@frigorifico.test");
        message.to = QStringLiteral("pecuarista@fazenda.test");
        message.subject = QStringLiteral("Ordem de Compra 7");
        message.body = QStringLiteral("Segue e-mail");
        try {
            korva::sendSmtp(server, message);
            EXPECT_TRUE(c.sent) << "sent";
        } catch (const korva::SmtpError &e) {
            EXPECT_FALSE(c.sent) << e.what();
            EXPECT_EQ(e.kind(), korva::SmtpErrorKind::Tls) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains("não oferece TLS")) << e.what();
        }
        const auto sessions = c.server->sessions();
        // A refused send must leave a session too, as the client has to connect to learn that TLS
        // is not offered.
        ASSERT_EQ(sessions.size(), before + 1);
        const auto &s = sessions.last();
        EXPECT_EQ(s.authPassword == server.password, c.loggedIn)
            << s.commands.join('|').toStdString();
        // A login in clear is accepted in the loopback cases, hence the test on the host.
        EXPECT_FALSE(s.authBeforeTls && c.host == remote);
        EXPECT_EQ(!s.data.isEmpty(), c.sent);
    }
}

} // namespace
