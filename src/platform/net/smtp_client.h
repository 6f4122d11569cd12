#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace korva {

// Why a message was not accepted. Callers decide by the kind; the message text names the server
// and the failure, never the password.
enum class SmtpErrorKind {
    Refused,  // nothing listens at the address
    Timeout,  // the connect or the whole conversation took longer than allowed
    Tls,      // TLS was required and not offered, the handshake failed, or the certificate or
              // its name did not verify
    Rejected, // the server answered a command with an error (sender, recipient, login, data)
    LocalFile, // the attachment could not be read; nothing was sent
    Other,
};

class SmtpError : public std::runtime_error
{
public:
    SmtpError(SmtpErrorKind kind, const QString &message)
        : std::runtime_error(message.toStdString()), kind_(kind)
    {}
    SmtpErrorKind kind() const { return kind_; }

private:
    SmtpErrorKind kind_;
};

// How to reach the server. TLS always verifies the peer and its host name.
struct SmtpServer
{
    QString host;
    int port = 25;
    // On: TLS is required (implicit TLS on port 465, STARTTLS elsewhere). Off: STARTTLS when the
    // server offers it, verified all the same; plain text otherwise, but only without a login:
    // a password goes over TLS or to a loopback host (127.0.0.0/8, ::1, "localhost"), never in
    // clear across a network.
    bool secure = false;
    bool authenticate = false;
    QString user;
    QString password;
    // Extra certificate authorities (PEM file) trusted besides the system's.
    QString caFile;
    // The address to connect to instead of resolving host (a relay, a fixed address). The
    // certificate and the clear-text rule still go by host.
    QString connectAddress;
    int connectTimeoutMs = 10'000;
    int totalTimeoutMs = 60'000;
};

// One message with one body and at most one attached file.
struct SmtpMessage
{
    QString from;
    QString fromName; // display name of the sender; empty for the bare address
    QString to;
    QString subject;
    QString body;
    QByteArray bodyType = "text/plain"; // text/plain or text/html; sent as UTF-8
    QString attachmentPath;             // empty: no attachment
    bool requestReadReceipt = false;    // asks the recipient's program to confirm reading
};

// Sends the message through the server over libcurl and returns once the server accepted it.
// Anything else raises SmtpError.
void sendSmtp(const SmtpServer &server, const SmtpMessage &message);

} // namespace korva
