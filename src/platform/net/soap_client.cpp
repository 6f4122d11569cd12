/*
 * Carries one SOAP operation over one HTTP POST. The constructor looks the binding up once and
 * keeps the pointer, so the registry entry has to outlive the client. Each call finds the
 * operation by name, has the codec write the envelope, posts it with the stored timeouts and has
 * the codec read the reply under the stored limits. Both bodies pass through maskSecretsText
 * before they are logged.
 */
#include "platform/net/soap_client.h"

#include "platform/net/http_client.h"
#include "platform/net/soap_registry.h"

#include <QLoggingCategory>

namespace korva::soap {

namespace {
Q_LOGGING_CATEGORY(lcSoap, "korva.soap", QtWarningMsg)
}

Client::Client(const QString &contract, const QString &endpoint)
    : binding_(InterfaceRegistry::instance().find(contract)), endpoint_(endpoint)
{
    if (!binding_)
        throw SoapError(QStringLiteral("the binding %1 is not registered").arg(contract));
}

void Client::setTimeouts(int connectMs, int totalMs)
{
    connectMs_ = connectMs;
    totalMs_ = totalMs;
}

Value Client::call(const QString &operation, const std::vector<Value> &params)
{
    const desc::Operation *op = nullptr;
    // The loop runs on after a match, so of two operations with the same name the last one would
    // be used.
    for (int i = 0; i < binding_->operationCount; ++i)
        if (operation == QString::fromUtf8(binding_->operations[i].name))
            op = &binding_->operations[i];
    if (!op)
        throw SoapError(QStringLiteral("%1 has no operation %2")
                            .arg(QString::fromUtf8(binding_->contract), operation));
    // A plain HTTP contract refuses here, before anything is sent.
    const QByteArray request = writeRequest(*binding_, *op, params);
    qCDebug(lcSoap).noquote() << "request" << operation
                              << maskSecretsText(decodeMessage(*binding_, request));

    HttpClient http;
    http.setTimeouts(connectMs_, totalMs_);
    http.setHeaders({{"Content-Type", "text/xml; charset=" + charset(*binding_).toLatin1()},
                     {"SOAPAction", '"' + soapAction(*binding_, operation).toUtf8() + '"'}});
    const HttpResponse response = http.post(endpoint_, request);
    qCDebug(lcSoap).noquote() << "reply" << response.status
                              << maskSecretsText(QString::fromUtf8(response.body));
    // A Fault comes with status 500; readResponse raises it. Any other failure status is an
    // error of its own, not an empty result.
    if (response.status != 200 && response.status != 500)
        throw SoapError(QStringLiteral("%1: HTTP status %2").arg(operation).arg(response.status));
    // The body is read before status 500 is judged, because a Fault has to leave here as
    // SoapFault; only a 500 whose body reads as an ordinary result reaches the check below.
    Value result = readResponse(*binding_, *op, response.body, limits_);
    if (response.status == 500)
        throw SoapError(QStringLiteral("%1: HTTP status 500 without a SOAP fault").arg(operation));
    return result;
}

} // namespace korva::soap
