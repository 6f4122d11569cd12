#pragma once

#include "platform/net/soap_codec.h"

#include <QString>

namespace korva::soap {

// Calls the operations of one registered binding at an endpoint, through korva::HttpClient:
// SOAP 1.1 over HTTP POST, "text/xml; charset=utf-8", SOAPAction from the binding's template.
class Client
{
public:
    static constexpr int DefaultConnectTimeoutMs = 10'000;
    static constexpr int DefaultTotalTimeoutMs = 60'000;

    // The binding must be registered (registerBinding); otherwise SoapError.
    Client(const QString &contract, const QString &endpoint);

    void setTimeouts(int connectMs, int totalMs);
    void setLimits(const ReadLimits &limits) { limits_ = limits; }

    // Posts the request and reads the reply's result. Transport errors raise korva::HttpError,
    // a Fault SoapFault, anything unreadable SoapError.
    Value call(const QString &operation, const std::vector<Value> &params);

    const desc::Binding &binding() const { return *binding_; }

private:
    const desc::Binding *binding_;
    QString endpoint_;
    int connectMs_ = DefaultConnectTimeoutMs;
    int totalMs_ = DefaultTotalTimeoutMs;
    ReadLimits limits_;
};

} // namespace korva::soap
