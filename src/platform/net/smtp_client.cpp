/*
 * Sends one e-mail over SMTP with libcurl; a normal return means the transfer succeeded, and
 * failures are thrown as SmtpError. sendSmtp first checks the server, both addresses and the body
 * type and reads the attachment, so a mistake there costs no connection. It then sets up TLS,
 * envelope, headers and MIME parts on a handle made for this call and runs the transfer. On
 * failure, kindOf combines libcurl's code with the server's last reply to choose the error kind.
 * The buffers and lists given to libcurl are locals of sendSmtp because they must live until the
 * transfer ends.
 */
#include "smtp_client.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QUuid>

#include <curl/curl.h>

#include <memory>

namespace korva {

namespace {

// A header value as one or more RFC 2047 encoded words when it holds anything but printable
// ASCII; words stay under the 75-character limit and never split a character.
QByteArray headerText(const QString &text)
{
    // Works on the UTF-8 bytes. "Ação" is 6 bytes, two of its letters taking two each, and becomes
    // =?UTF-8?B?QcOnw6Nv?=, while a purely printable ASCII text is returned unchanged.
    const QByteArray utf8 = text.toUtf8();
    bool plain = true;
    for (char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u > 0x7e) {
            plain = false;
            break;
        }
    }
    if (plain)
        return utf8;
    QByteArray out;
    int start = 0;
    while (start < utf8.size()) {
        // 45 bytes give 60 base64 characters, and the 12 around them make 72. With 25 two-byte
        // letters the cut at 45 falls inside a letter, so it moves back to 44: 22 letters go in
        // this word and 3 in the next. A UTF-8 sequence has at most three continuation bytes, so
        // end stays above start and the loop advances.
        int end = std::min<int>(start + 45, utf8.size());
        // Back off to the start of a UTF-8 sequence.
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xc0) == 0x80)
            --end;
        // Folds the header onto a new line. Mail readers drop the white space between neighbouring
        // encoded words, so the text joins up again without a gap.
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + utf8.mid(start, end - start).toBase64() + "?=";
        start = end;
    }
    return out;
}

// Wants exactly one @ with something on both sides. Angle brackets are refused because sendSmtp
// adds its own, so a display name with a bracketed address does not pass.
bool validAddress(const QString &address)
{
    static const QRegularExpression pattern(QStringLiteral("^[^\\s<>()\",;:@]+@[^\\s<>()\",;:@]+$"));
    return pattern.match(address).hasMatch();
}

// Accepts a name or IPv4 address that starts and ends with a letter or digit, or an IPv6 address
// in square brackets. Characters such as / and @ are refused because the host is pasted into the
// URL, where they would change its meaning; a bare IPv6 address would be confused with the port.
bool validHost(const QString &host)
{
    static const QRegularExpression pattern(
        QStringLiteral("^([A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?|\\[[0-9A-Fa-f:.]+\\])$"));
    return pattern.match(host).hasMatch();
}

// A host that names this machine: a password may travel to it without TLS.
bool loopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    static const QRegularExpression ipv4(QStringLiteral(
        "^127\\.(25[0-5]|2[0-4]\\d|1?\\d?\\d)(\\.(25[0-5]|2[0-4]\\d|1?\\d?\\d)){2}$"));
    return ipv4.match(host).hasMatch() || host == QLatin1String("[::1]");
}

QByteArray rfc2822Date()
{
    // The C locale keeps day and month names in English, as mail headers require. The sign is
    // taken first and the digits from the absolute value: an offset of -12,600 seconds is -210
    // minutes and gives -0330.
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale c = QLocale::c();
    const int offset = now.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    return (c.toString(now, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")) + zone).toLatin1();
}

// The libcurl code decides first, so a time-out stays Timeout whatever the server said before. For
// codes not listed the last reply decides: 550 gives Rejected, while 0 (no reply, for example an
// unresolved host name) or 250 gives Other.
SmtpErrorKind kindOf(CURLcode code, long reply)
{
    switch (code) {
    case CURLE_COULDNT_CONNECT:
        return SmtpErrorKind::Refused;
    case CURLE_OPERATION_TIMEDOUT:
        return SmtpErrorKind::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return SmtpErrorKind::Tls;
    case CURLE_LOGIN_DENIED:
        return SmtpErrorKind::Rejected;
    default:
        return reply >= 400 ? SmtpErrorKind::Rejected : SmtpErrorKind::Other;
    }
}

// These three deleters let unique_ptr release libcurl objects on every exit from sendSmtp,
// including exceptions. The handle is declared first there and is therefore released last, after
// the form and the lists.
struct CurlDeleter
{
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};
struct MimeDeleter
{
    void operator()(curl_mime *m) const { curl_mime_free(m); }
};
struct ListDeleter
{
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};

} // namespace

void sendSmtp(const SmtpServer &server, const SmtpMessage &message)
{
    const QString where = QStringLiteral("%1:%2").arg(server.host).arg(server.port);
    if (!validHost(server.host) || server.port <= 0 || server.port > 65535)
        throw SmtpError(SmtpErrorKind::Other,
                        QStringLiteral("Servidor de e-mail inválido: \"%1\"").arg(where));
    if (!validAddress(message.from))
        throw SmtpError(SmtpErrorKind::Other,
                        QStringLiteral("Remetente inválido: \"%1\"").arg(message.from));
    if (!validAddress(message.to))
        throw SmtpError(SmtpErrorKind::Other,
                        QStringLiteral("Destinatário inválido: \"%1\"").arg(message.to));
    if (message.bodyType != "text/plain" && message.bodyType != "text/html")
        throw SmtpError(SmtpErrorKind::Other,
                        QStringLiteral("Tipo de corpo inválido: \"%1\"")
                            .arg(QString::fromLatin1(message.bodyType)));

    // Read whole before connecting, so an unreadable file ends the call with LocalFile and the
    // server sees nothing.
    QByteArray attachment;
    QString attachmentName;
    if (!message.attachmentPath.isEmpty()) {
        QFile file(message.attachmentPath);
        if (!file.open(QIODevice::ReadOnly))
            throw SmtpError(SmtpErrorKind::LocalFile,
                            QStringLiteral("Não foi possível ler o anexo \"%1\": %2")
                                .arg(message.attachmentPath, file.errorString()));
        attachment = file.readAll();
        attachmentName = QFileInfo(message.attachmentPath).fileName();
    }

    // A function-local static is initialised once, and threads arriving meanwhile wait for it.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
    std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
    if (!handle)
        throw SmtpError(SmtpErrorKind::Other, QStringLiteral("libcurl não iniciou"));
    CURL *curl = handle.get();

    // Implicit TLS only on the port made for it; elsewhere STARTTLS, required or opportunistic.
    const bool implicitTls = server.secure && server.port == 465;
    const QByteArray url = QStringLiteral("%1://%2:%3")
                               .arg(implicitTls ? QStringLiteral("smtps") : QStringLiteral("smtp"),
                                    server.host)
                               .arg(server.port)
                               .toUtf8();
    const QByteArray from = "<" + message.from.toUtf8() + ">";
    const QByteArray user = server.user.toUtf8();
    const QByteArray password = server.password.toUtf8();
    const QByteArray caFile = server.caFile.toLocal8Bit();
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    // A login requires TLS unless the server is this machine, so a server that offers no
    // STARTTLS (or a peer that strips it) never gets the password in clear.
    const bool tlsRequired =
        server.secure || (server.authenticate && !loopbackHost(server.host));
    // With neither secure nor a login, TLS is merely tried; a login to a remote host turns that
    // into a requirement. The two checks below apply in both cases, so a certificate that does not
    // verify ends the send even when TLS was optional.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(tlsRequired ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    std::unique_ptr<curl_slist, ListDeleter> connectTo;
    if (!server.connectAddress.isEmpty()) {
        // The entry reads host:port:new host:new port. The two empty fields in front match any
        // destination and the empty last one keeps the port. Only the connection is redirected:
        // the certificate is still checked against server.host.
        connectTo.reset(curl_slist_append(
            nullptr, QStringLiteral("::%1:").arg(server.connectAddress).toUtf8().constData()));
        curl_easy_setopt(curl, CURLOPT_CONNECT_TO, connectTo.get());
    }
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(server.connectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(server.totalTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // Without authenticate, a user and password present in server are not handed to libcurl.
    if (server.authenticate) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    // The envelope, not the To header, decides where the message is delivered. Both are built from
    // message.to and must stay in step.
    std::unique_ptr<curl_slist, ListDeleter> recipients(
        curl_slist_append(nullptr, ("<" + message.to.toUtf8() + ">").constData()));
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());

    QByteArray fromHeader = "From: ";
    if (!message.fromName.isEmpty())
        fromHeader += headerText(message.fromName) + " ";
    fromHeader += from;
    // validAddress has ensured a single @, so this is the whole domain. The Message-ID gets a new
    // UUID in each call, so sending the same message again produces a different one.
    const QByteArray domain = message.from.section(QLatin1Char('@'), 1).toUtf8();
    const QList<QByteArray> headerLines = {
        "Date: " + rfc2822Date(),
        fromHeader,
        "To: <" + message.to.toUtf8() + ">",
        "Subject: " + headerText(message.subject),
        "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@" + domain
            + ">",
    };
    // Appending to a non-empty list returns the same head, so the list can be built through a
    // plain pointer and given to its owner once complete.
    curl_slist *headers = nullptr;
    for (const QByteArray &line : headerLines)
        headers = curl_slist_append(headers, line.constData());
    if (message.requestReadReceipt)
        headers = curl_slist_append(headers, ("Disposition-Notification-To: " + from).constData());
    std::unique_ptr<curl_slist, ListDeleter> headerList(headers);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList.get());

    // Body and attachment travel base64-encoded, so line ends and accents arrive unchanged.
    std::unique_ptr<curl_mime, MimeDeleter> mime(curl_mime_init(curl));
    const QByteArray body = message.body.toUtf8();
    curl_mimepart *part = curl_mime_addpart(mime.get());
    curl_mime_data(part, body.constData(), size_t(body.size()));
    curl_mime_type(part, (message.bodyType + "; charset=UTF-8").constData());
    curl_mime_encoder(part, "base64");
    // Tests the path and not the content, so an empty file is still attached.
    if (!message.attachmentPath.isEmpty()) {
        part = curl_mime_addpart(mime.get());
        curl_mime_data(part, attachment.constData(), size_t(attachment.size()));
        // The file name makes libcurl mark the part as an attachment. The name and the data are
        // copied, so the temporary here is enough.
        curl_mime_filename(part, attachmentName.toUtf8().constData());
        curl_mime_type(part, attachmentName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)
                                 ? "application/pdf"
                                 : "application/octet-stream");
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime.get());

    const CURLcode code = curl_easy_perform(curl);
    // errorText is declared after the handle and ends before it, and closing the connection could
    // still write a message there.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    if (code == CURLE_OK)
        return;
    long reply = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
    QString detail = QString::fromUtf8(errorText).trimmed();
    if (detail.isEmpty())
        detail = QString::fromUtf8(curl_easy_strerror(code));
    // Without secure, this code can arise only because a login made TLS a requirement, so the
    // message can name the password as the reason.
    if (code == CURLE_USE_SSL_FAILED && !server.secure)
        detail = QStringLiteral("o servidor não oferece TLS e a senha não é enviada sem "
                                "criptografia");
    // Comes after the text has been settled, so the password is masked in whatever was chosen. An
    // empty one is skipped, as replacing it would scatter the mark through the message.
    if (!server.password.isEmpty())
        detail.replace(server.password, QStringLiteral("***"));
    throw SmtpError(kindOf(code, reply),
                    QStringLiteral("Envio por %1 falhou: %2").arg(where, detail));
}

} // namespace korva
