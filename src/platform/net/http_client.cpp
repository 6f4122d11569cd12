/*
 * Performs blocking HTTP and HTTPS exchanges on one libcurl easy handle per client and returns
 * status and body, or throws HttpError. The verb methods and postMultipart all end in perform,
 * which puts the stored credentials, headers, time-outs and CA file on the handle again for each
 * request. Reply bytes travel from libcurl through appendBody into the response that perform
 * returns. The handle and the settings are shared without a lock, so a client must not be used
 * from two threads at once.
 */
#include "http_client.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

#include <curl/curl.h>

#include <mutex>

namespace korva {

namespace {

// libcurl's global set-up belongs before the first easy handle, and not every libcurl release lets
// threads run it at the same time. The once flag makes clients built on several threads wait for a
// single call.
void initOnce()
{
    static std::once_flag flag;
    std::call_once(flag, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Reaches appendBody through libcurl's untyped pointer. body points into the response perform is
// building, so both must outlive the transfer. tooLarge keeps the reason for a stop that libcurl
// itself reports just as a write error.
struct ReplyBuffer
{
    QByteArray *body;
    bool tooLarge = false;
};

// Returning less than was handed over makes libcurl stop the transfer at once.
size_t appendBody(char *data, size_t size, size_t count, void *target)
{
    auto *reply = static_cast<ReplyBuffer *>(target);
    const size_t bytes = size * count;
    // The sum is tested before the append, so the body never grows past the limit. With 33,554,000
    // bytes held, 1,000 more would make 33,555,000, above 33,554,432, and the whole piece is
    // refused; a reply of exactly the limit passes.
    if (qint64(reply->body->size()) + qint64(bytes) > HttpClient::MaxReplyBytes) {
        reply->tooLarge = true;
        return 0;
    }
    reply->body->append(data, qsizetype(bytes));
    return bytes;
}

// The Tls group also takes in local causes, such as a CA file that cannot be read or a bad client
// certificate, so that kind does not prove the server was at fault.
HttpErrorKind kindOf(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_CONNECT:
        return HttpErrorKind::Refused;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpErrorKind::Timeout;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return HttpErrorKind::NameResolution;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_USE_SSL_FAILED:
        return HttpErrorKind::Tls;
    case CURLE_FILESIZE_EXCEEDED:
        return HttpErrorKind::TooLarge;
    default:
        return HttpErrorKind::Other;
    }
}

} // namespace

HttpClient::HttpClient()
{
    initOnce();
    curl_ = curl_easy_init();
    // Throwing here means that a constructed client has a non-null handle, which the other methods
    // rely on without testing it.
    if (!curl_)
        throw HttpError(HttpErrorKind::Other, QStringLiteral("HTTP client could not start"));
    // The cookie engine on an empty file: cookies are kept for this handle only.
    curl_easy_setopt(static_cast<CURL *>(curl_), CURLOPT_COOKIEFILE, "");
}

HttpClient::~HttpClient()
{
    curl_easy_cleanup(static_cast<CURL *>(curl_));
}

// Only stores the values; perform applies them to later requests. Nothing in the class clears
// auth_, so the client authenticates from this call until it is destroyed.
void HttpClient::setBasicAuth(const QString &user, const QString &password)
{
    user_ = user;
    password_ = password;
    auth_ = true;
}

// Takes effect with the next request. The total includes the connect time. libcurl reads a total
// of 0 as no limit and a connect time of 0 as its own default.
void HttpClient::setTimeouts(int connectMs, int totalMs)
{
    connectMs_ = connectMs;
    totalMs_ = totalMs;
}

HttpResponse HttpClient::get(const QString &url)
{
    return request("GET", url, {});
}

HttpResponse HttpClient::post(const QString &url, const QByteArray &body)
{
    return request("POST", url, body);
}

HttpResponse HttpClient::put(const QString &url, const QByteArray &body)
{
    return request("PUT", url, body);
}

HttpResponse HttpClient::del(const QString &url, const QByteArray &body)
{
    return request("DELETE", url, body);
}

// The exact text "GET" drops the body; perform sends it with any other verb, even when it is
// empty.
HttpResponse HttpClient::request(const QByteArray &method, const QString &url,
                                 const QByteArray &body)
{
    return perform(method, url, body, nullptr);
}

HttpResponse HttpClient::postMultipart(const QString &url,
                                       const QList<QPair<QByteArray, QByteArray>> &fields,
                                       const QList<HttpFilePart> &files)
{
    // libcurl copies each part's data; the form itself lives until the request has ended.
    CURL *curl = static_cast<CURL *>(curl_);
    curl_mime *mime = curl_mime_init(curl);
    // Frees the form on every way out: after the reply, when perform throws, and when a file
    // cannot be read halfway through the loop.
    struct Free
    {
        curl_mime *m;
        ~Free() { curl_mime_free(m); }
    } guard{mime};
    for (const auto &[name, value] : fields) {
        curl_mimepart *part = curl_mime_addpart(mime);
        curl_mime_name(part, name.constData());
        curl_mime_data(part, value.constData(), size_t(value.size()));
    }
    // MatchExtension looks at the name alone and does not open the file: a name ending in .pdf
    // gives application/pdf, and an unknown extension gives application/octet-stream.
    static const QMimeDatabase mimeTypes;
    for (const HttpFilePart &file : files) {
        // Read now: a file that vanished must fail the upload, not leave the form without it.
        QFile source(file.path);
        if (!source.open(QIODevice::ReadOnly))
            throw HttpError(HttpErrorKind::LocalFile,
                            QStringLiteral("Arquivo não pode ser lido: %1").arg(file.path));
        const QByteArray content = source.readAll();
        const QByteArray type =
            mimeTypes.mimeTypeForFile(file.path, QMimeDatabase::MatchExtension).name().toUtf8();
        const QByteArray fileName = QFileInfo(file.path).fileName().toUtf8();
        curl_mimepart *part = curl_mime_addpart(mime);
        curl_mime_name(part, file.name.constData());
        // The explicit size lets zero bytes through. As the data is copied, content may die at the
        // end of this pass, but each file stays in memory until the request is over.
        curl_mime_data(part, content.constData(), size_t(content.size()));
        curl_mime_filename(part, fileName.constData());
        curl_mime_type(part, type.constData());
    }
    return perform("POST", url, {}, mime);
}

HttpResponse HttpClient::perform(const QByteArray &method, const QString &url,
                                 const QByteArray &body, void *mime)
{
    CURL *curl = static_cast<CURL *>(curl_);
    // Options of the previous request (method, body) must not leak into this one; cookies stay.
    curl_easy_reset(curl);

    const QByteArray address = url.toUtf8();
    const QByteArray user = user_.toUtf8();
    const QByteArray password = password_.toUtf8();
    const QByteArray caFile = caFile_.toLocal8Bit();
    HttpResponse response;
    // libcurl copies most string options but keeps bare pointers to errorText, reply, the request
    // body and the header list, so these must stay alive until curl_easy_perform returns.
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(connectMs_));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(totalMs_));
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    ReplyBuffer reply{&response.body};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    // Stops a reply whose announced length is too large; appendBody covers replies that announce
    // none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(MaxReplyBytes));
    if (auth_) {
        // Basic only: libcurl then sends the credentials with the first request.
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }

    if (mime) {
        // A form makes the request a POST by itself, so method and body play no part on this path.
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, static_cast<curl_mime *>(mime));
    } else if (method == "GET") {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // Without the explicit size libcurl would measure the body as a C string and cut it at the
        // first zero byte.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.constData());
        // PUT and DELETE are sent as a POST with the verb replaced, so their body travels the same
        // way. Without a Content-Type in headers_, libcurl labels it
        // application/x-www-form-urlencoded.
        if (method != "POST")
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.constData());
    }

    // libcurl leaves out a header given as a name with nothing after the colon, which is how the
    // first entry works. Each append copies its text, so temporaries are fine.
    curl_slist *list = nullptr;
    // No "Expect: 100-continue" round trip for larger bodies.
    list = curl_slist_append(list, "Expect:");
    for (const auto &[name, value] : headers_) {
        // The form's own Content-Type carries the boundary; a second one would hide it.
        if (mime && name.trimmed().compare("Content-Type", Qt::CaseInsensitive) == 0)
            continue;
        list = curl_slist_append(list, (name + ": " + value).constData());
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);

    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(list);
    // Nothing of this request's buffers may stay referenced by the handle.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);

    // An HTTP error status does not come here: a 404 ends with CURLE_OK and is returned with its
    // body.
    if (code != CURLE_OK) {
        if (reply.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            throw HttpError(HttpErrorKind::TooLarge,
                            QStringLiteral("A resposta de %1 passou de %2 bytes")
                                .arg(QUrl(url).adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery)
                                         .toDisplayString(),
                                     QString::number(MaxReplyBytes)));
        QString message = QString::fromUtf8(errorText).trimmed();
        if (message.isEmpty())
            message = QString::fromUtf8(curl_easy_strerror(code));
        // Runs last, on whichever text was chosen. The test matters because replacing an empty
        // string would put the mark between all the letters.
        if (!password_.isEmpty())
            message.replace(password_, QStringLiteral("***"));
        throw HttpError(kindOf(code), message);
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    return response;
}

} // namespace korva
