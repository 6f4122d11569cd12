/*
 * Plays a small SMTP server on a local port, records the client's side of the dialogue and takes
 * received mail apart. The constructor starts a thread that owns the listener and handles
 * connections one after another; serve() runs the dialogue and changes the newest session under
 * the mutex, while sessions() copies the list under the same mutex. The certificate files have to
 * be written, for instance by makeTestCertificate(), before a client asks for STARTTLS.
 * parseMail() works apart from the server, on raw message bytes such as a session's data.
 */
#include "fake_smtp.h"

#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <functional>
#include <future>

namespace korva::test {

// names is an OpenSSL subjectAltName value, such as DNS:localhost. The certificate is its own
// issuer and, with CA:TRUE, can be given to a client as its trusted root. The result is true when
// signing and both writes succeeded.
bool makeTestCertificate(const QString &certFile, const QString &keyFile, const char *names)
{
    EVP_PKEY *key = EVP_RSA_gen(2048);
    X509 *cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from a minute ago, so a slight clock difference does not make it not yet valid, until
    // an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME *name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char *>("correio de teste"), -1,
                               -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, names},
                              std::pair{NID_basic_constraints, "CA:TRUE"}}) {
        X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    // Signing comes last because the signature covers the fields and extensions set above.
    const bool signedOk = X509_sign(cert, key, EVP_sha256()) > 0;
    FILE *c = std::fopen(QFile::encodeName(certFile).constData(), "w");
    FILE *k = std::fopen(QFile::encodeName(keyFile).constData(), "w");
    const bool written = c && k && PEM_write_X509(c, cert)
                         && PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
    if (c)
        std::fclose(c);
    if (k)
        std::fclose(k);
    X509_free(cert);
    EVP_PKEY_free(key);
    return signedOk && written;
}

namespace {

// Keeps the descriptors of accepted connections, so each becomes a QSslSocket.
class Listener : public QTcpServer
{
public:
    QList<qintptr> pending;

protected:
    void incomingConnection(qintptr descriptor) override { pending << descriptor; }
};

} // namespace

FakeSmtpServer::FakeSmtpServer(Mode mode, const QString &certFile, const QString &keyFile)
    : mode_(mode), certFile_(certFile), keyFile_(keyFile)
{
    std::promise<void> ready;
    auto started = ready.get_future();
    thread_ = std::thread([this, &ready] {
        // Created inside the thread, since Qt sockets are to be used in the thread they belong to.
        // Port 0 lets the system choose a free one, and the constructor waits for ready so that
        // port_ is known when it returns.
        Listener listener;
        listener.listen(QHostAddress::LocalHost, 0);
        port_ = listener.serverPort();
        ready.set_value();
        while (!stop_) {
            // The 50 ms limit lets the loop look at stop_ regularly, which the destructor depends
            // on to join the thread.
            if (!listener.waitForNewConnection(50))
                continue;
            while (!listener.pending.isEmpty() && !stop_)
                serve(listener.pending.takeFirst());
        }
    });
    started.wait();
}

FakeSmtpServer::~FakeSmtpServer()
{
    stop_ = true;
    thread_.join();
}

QList<FakeSmtpServer::Session> FakeSmtpServer::sessions() const
{
    std::lock_guard lock(mutex_);
    return sessions_;
}

void FakeSmtpServer::serve(qintptr descriptor)
{
    QSslSocket socket;
    socket.setSocketDescriptor(descriptor);
    {
        std::lock_guard lock(mutex_);
        // Added before the first reply, so a connection counts even if the client says nothing.
        // record() changes the last entry, which is this one because connections are not served in
        // parallel.
        sessions_.append(Session{});
    }
    auto record = [this](const std::function<void(Session &)> &change) {
        std::lock_guard lock(mutex_);
        change(sessions_.last());
    };
    auto connected = [&] { return socket.state() == QAbstractSocket::ConnectedState; };
    // Reads and drops the input without replying, which leaves the client waiting for the
    // greeting.
    if (mode_ == Mode::Silent) {
        while (!stop_ && connected()) {
            socket.waitForReadyRead(50);
            socket.readAll();
        }
        return;
    }
    auto say = [&](const QByteArray &reply) {
        socket.write(reply);
        socket.flush();
        socket.waitForBytesWritten(2000);
    };
    // One line from the client without its CR LF; nothing once it is gone.
    auto readLine = [&](QByteArray &line) {
        // Buffered lines are handed out first, even after the client has closed; the state matters
        // just when no full line is left.
        while (!socket.canReadLine()) {
            if (stop_ || !connected())
                return false;
            socket.waitForReadyRead(50);
        }
        line = socket.readLine();
        line.chop(line.endsWith("\r\n") ? 2 : (line.endsWith('\n') ? 1 : 0));
        return true;
    };

    say("220 correio.teste ESMTP\r\n");
    QByteArray line;
    while (readLine(line)) {
        record([&](Session &s) { s.commands << QString::fromUtf8(line); });
        const QList<QByteArray> words = line.split(' ');
        const QByteArray verb = words.value(0).toUpper();
        if (verb == "EHLO" || verb == "HELO") {
            // A hyphen after 250 announces further lines and a space marks the last. STARTTLS is
            // offered with a certificate configured and until encryption is on, so the EHLO after
            // the handshake no longer lists it.
            QByteArray reply = "250-correio.teste\r\n";
            if (!certFile_.isEmpty() && !socket.isEncrypted())
                reply += "250-STARTTLS\r\n";
            say(reply + "250-AUTH PLAIN\r\n250 SIZE 20000000\r\n");
        } else if (verb == "STARTTLS") {
            // This reply must leave in clear text before the handshake starts, as the client waits
            // for it.
            say("220 2.0.0 Ready to start TLS\r\n");
            QFile cert(certFile_);
            QFile key(keyFile_);
            cert.open(QIODevice::ReadOnly);
            key.open(QIODevice::ReadOnly);
            socket.setLocalCertificate(QSslCertificate(cert.readAll(), QSsl::Pem));
            socket.setPrivateKey(QSslKey(key.readAll(), QSsl::Rsa, QSsl::Pem));
            socket.startServerEncryption();
            if (!socket.waitForEncrypted(5000)) {
                record([](Session &s) { s.tlsFailed = true; });
                return;
            }
            record([](Session &s) { s.commands << QStringLiteral("<TLS>"); });
        } else if (verb == "AUTH") {
            // AUTH PLAIN may bring its answer on the same line as the third word; if not, an empty
            // 334 asks for it.
            QByteArray answer = words.value(2);
            if (answer.isEmpty()) {
                say("334 \r\n");
                if (!readLine(answer))
                    return;
            }
            // The decoded answer is identity, NUL, user, NUL, password. An empty identity still
            // takes field 0, so the user is field 1 and the password field 2; any pair is
            // accepted.
            const QList<QByteArray> fields = QByteArray::fromBase64(answer).split('\0');
            const bool encrypted = socket.isEncrypted();
            record([&](Session &s) {
                s.authBeforeTls = !encrypted;
                s.authUser = QString::fromUtf8(fields.value(1));
                s.authPassword = QString::fromUtf8(fields.value(2));
            });
            say("235 2.7.0 Authentication successful\r\n");
        } else if (verb == "MAIL") {
            const QString from = QString::fromUtf8(line).section('<', 1).section('>', 0, 0);
            record([&](Session &s) { s.mailFrom = from; });
            say("250 2.1.0 Ok\r\n");
        } else if (verb == "RCPT") {
            if (mode_ == Mode::RefuseRecipient) {
                say("550 5.1.1 Recipient address rejected\r\n");
                continue;
            }
            const QString to = QString::fromUtf8(line).section('<', 1).section('>', 0, 0);
            record([&](Session &s) { s.recipients << to; });
            say("250 2.1.5 Ok\r\n");
        } else if (verb == "DATA") {
            say("354 End data with <CR><LF>.<CR><LF>\r\n");
            QByteArray data;
            QByteArray dataLine;
            // A lone dot ends the message, so it is tested before a leading dot is removed. The
            // client doubles such dots: ..x on the wire is stored as .x.
            while (readLine(dataLine) && dataLine != ".") {
                if (dataLine.startsWith('.'))
                    dataLine.remove(0, 1);
                data += dataLine + "\r\n";
            }
            record([&](Session &s) { s.data = data; });
            say("250 2.0.0 Ok: queued\r\n");
        } else if (verb == "QUIT") {
            say("221 2.0.0 Bye\r\n");
            socket.disconnectFromHost();
            return;
        } else if (verb == "RSET" || verb == "NOOP") {
            say("250 2.0.0 Ok\r\n");
        } else {
            say("502 5.5.2 Command not recognized\r\n");
        }
    }
}

namespace {

QString decodeWords(const QString &value)
{
    // The blanks after an encoded word are matched too, so a long text split into several words
    // joins up without gaps.
    static const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?=\\s*"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString out;
    int last = 0;
    auto it = word.globalMatch(value);
    while (it.hasNext()) {
        const auto m = it.next();
        out += value.mid(last, m.capturedStart() - last);
        out += QString::fromUtf8(QByteArray::fromBase64(m.captured(1).toLatin1()));
        last = int(m.capturedEnd());
    }
    return out + value.mid(last);
}

// Headers up to the first empty line, unfolded; `rest` gets what follows.
QMap<QString, QString> readHeaders(const QByteArray &text, QByteArray &rest)
{
    const int end = text.indexOf("\r\n\r\n");
    const QByteArray block = end < 0 ? text : text.left(end);
    rest = end < 0 ? QByteArray() : text.mid(end + 4);
    QMap<QString, QString> headers;
    QString name;
    for (const QByteArray &line : block.split('\n')) {
        QByteArray l = line;
        if (l.endsWith('\r'))
            l.chop(1);
        if ((l.startsWith(' ') || l.startsWith('\t')) && !name.isEmpty()) {
            headers[name] += QString::fromUtf8(l);
            continue;
        }
        const int colon = l.indexOf(':');
        if (colon <= 0)
            continue;
        name = QString::fromUtf8(l.left(colon)).toLower();
        headers[name] = QString::fromUtf8(l.mid(colon + 1)).trimmed();
    }
    // Decoded after unfolding, because an encoded text may run over several lines.
    for (auto it = headers.begin(); it != headers.end(); ++it)
        it.value() = decodeWords(it.value());
    return headers;
}

} // namespace

MailMessage parseMail(const QByteArray &data)
{
    MailMessage mail;
    QByteArray body;
    mail.headers = readHeaders(data, body);
    const QString type = mail.headers.value(QStringLiteral("content-type"));
    const auto boundaryMatch =
        QRegularExpression(QStringLiteral("boundary=\"?([^\";]+)\"?")).match(type);
    // Without a boundary the headers are returned and parts stays empty.
    if (!boundaryMatch.hasMatch())
        return mail;
    const QByteArray boundary = "--" + boundaryMatch.captured(1).toUtf8();
    const QList<QByteArray> chunks = body.split('\n');
    QList<QByteArray> current;
    bool inside = false;
    auto finish = [&] {
        QByteArray text = current.join('\n');
        MailPart part;
        QByteArray content;
        part.headers = readHeaders(text, content);
        if (content.endsWith("\r\n"))
            content.chop(2);
        if (part.headers.value(QStringLiteral("content-transfer-encoding")).toLower()
            == QLatin1String("base64"))
            content = QByteArray::fromBase64(content);
        part.body = content;
        mail.parts << part;
        current.clear();
    };
    for (QByteArray line : chunks) {
        QByteArray bare = line;
        if (bare.endsWith('\r'))
            bare.chop(1);
        // Lines before the first boundary and after the closing one are skipped. A part is added
        // when the boundary behind it is met, and a nested multipart stays in its part's body
        // undivided.
        if (bare == boundary || bare == boundary + "--") {
            if (inside)
                finish();
            inside = bare == boundary;
            continue;
        }
        if (inside)
            current << line;
    }
    return mail;
}

} // namespace korva::test
