#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <stdexcept>

namespace korva {

// Why a request got no HTTP response. Callers decide by the kind, never by the message text.
enum class HttpErrorKind {
    Refused,        // nothing listens at the address
    Timeout,        // the connect or the whole exchange took longer than allowed
    Tls,            // handshake failed or the peer's certificate or name did not verify
    NameResolution, // the host name does not resolve
    LocalFile,      // a file to upload could not be read; nothing was sent
    TooLarge,       // the reply passed HttpClient::MaxReplyBytes; the transfer was cut there
    Other,
};

// A request that ended without an HTTP response. The message never contains the password.
class HttpError : public std::runtime_error
{
public:
    HttpError(HttpErrorKind kind, const QString &message)
        : std::runtime_error(message.toStdString()), kind_(kind), message_(message)
    {}
    HttpErrorKind kind() const { return kind_; }
    const QString &message() const { return message_; }

private:
    HttpErrorKind kind_;
    QString message_;
};

// One file part of a multipart/form-data upload: the form name and the local file.
struct HttpFilePart
{
    QByteArray name;
    QString path;
};

struct HttpResponse
{
    int status = 0;
    QByteArray body;
};

// A synchronous HTTP(S) client. Any status is a response (the caller judges it); only a failure
// to get one raises HttpError. Redirects are never followed; TLS always verifies the peer and
// its host name; every request has a connect and a total time-out, so a dead partner cannot
// hold the caller for ever, and a reply is cut at MaxReplyBytes, so a runaway one cannot exhaust
// the memory. Cookies live as long as the client and are never shared.
class HttpClient
{
public:
    static constexpr int DefaultConnectTimeoutMs = 10'000;
    static constexpr int DefaultTotalTimeoutMs = 30'000;
    // Replies are held in memory whole, so a reply longer than this (the SOAP engine's limit)
    // ends the transfer as soon as it passes it: by its announced length before the body, or
    // while the body arrives.
    static constexpr qint64 MaxReplyBytes = 32 * 1024 * 1024;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    // Basic authentication, sent with the first request. The credentials go to libcurl, never
    // into the address.
    void setBasicAuth(const QString &user, const QString &password);
    // Request headers, sent as given with every request.
    void setHeaders(const QList<QPair<QByteArray, QByteArray>> &headers) { headers_ = headers; }
    void setTimeouts(int connectMs, int totalMs);
    // Extra certificate authorities (PEM file) trusted besides the system's; verification stays on.
    void setCaFile(const QString &path) { caFile_ = path; }

    HttpResponse get(const QString &url);
    HttpResponse post(const QString &url, const QByteArray &body);
    HttpResponse put(const QString &url, const QByteArray &body);
    HttpResponse del(const QString &url, const QByteArray &body);
    HttpResponse request(const QByteArray &method, const QString &url, const QByteArray &body);
    // POSTs a multipart/form-data form: the text fields in the given order, then the files, each
    // with the MIME type its extension gives. libcurl sets the one Content-Type with its
    // boundary, so a Content-Type among the client's headers is not sent with the form. A file
    // that cannot be read raises HttpError (LocalFile) naming it, before anything is sent.
    HttpResponse postMultipart(const QString &url,
                               const QList<QPair<QByteArray, QByteArray>> &fields,
                               const QList<HttpFilePart> &files);

private:
    HttpResponse perform(const QByteArray &method, const QString &url, const QByteArray &body,
                         void *mime);

    void *curl_ = nullptr;
    QString user_;
    QString password_;
    bool auth_ = false;
    QList<QPair<QByteArray, QByteArray>> headers_;
    int connectMs_ = DefaultConnectTimeoutMs;
    int totalMs_ = DefaultTotalTimeoutMs;
    QString caFile_;
};

} // namespace korva
