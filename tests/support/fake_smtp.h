#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace korva::test {

// A self-signed certificate authority for the given subject alternative names (for example
// "IP:127.0.0.1"), written as PEM files. Tests hand the certificate to a client as its CA.
bool makeTestCertificate(const QString &certFile, const QString &keyFile, const char *names);

// An SMTP listener on 127.0.0.1 (random port) for tests, on Qt Network in a thread of its own,
// so a blocking client can talk to it from the test's thread. It records each conversation and
// the message; with a certificate it offers STARTTLS.
class FakeSmtpServer
{
public:
    enum class Mode {
        Accept,          // takes every message
        RefuseRecipient, // answers RCPT with 550
        Silent,          // accepts the connection and never says a word
    };

    struct Session
    {
        QStringList commands; // client lines in order; "<TLS>" once the handshake succeeded
        bool tlsFailed = false;
        bool authBeforeTls = false;
        QString authUser;
        QString authPassword;
        QString mailFrom;
        QStringList recipients;
        QByteArray data; // the message as received, dot-unstuffed, without the final "."
    };

    explicit FakeSmtpServer(Mode mode = Mode::Accept, const QString &certFile = {},
                            const QString &keyFile = {});
    ~FakeSmtpServer();
    FakeSmtpServer(const FakeSmtpServer &) = delete;
    FakeSmtpServer &operator=(const FakeSmtpServer &) = delete;

    quint16 port() const { return port_; }
    QList<Session> sessions() const;

private:
    void run();
    void serve(qintptr descriptor);

    Mode mode_;
    QString certFile_;
    QString keyFile_;
    std::atomic<bool> stop_{false};
    std::atomic<quint16> port_{0};
    mutable std::mutex mutex_;
    QList<Session> sessions_;
    std::thread thread_;
};

// A received message read back: its headers (names in lower case, encoded words decoded) and
// its parts with their bodies decoded.
struct MailPart
{
    QMap<QString, QString> headers;
    QByteArray body;
};

struct MailMessage
{
    QMap<QString, QString> headers;
    QList<MailPart> parts;
};

MailMessage parseMail(const QByteArray &data);

} // namespace korva::test
