#pragma once

#include "platform/net/soap_client.h"

#include <QString>

#include <memory>

namespace korva::soap {

// The suite's postal-code service (RPC/encoded; declared in decl/urn.U_PXT-IPXTCep.soap).
// Both lookups answer a CepStructArray (null when the service answers nil); transport errors,
// Faults and unreadable replies raise as korva::soap::Client::call does.
class IPXTCep
{
public:
    explicit IPXTCep(const QString &endpoint);

    std::unique_ptr<Array> ConsultaCep(const QString &pHashAut, const QString &cep,
                                       const QString &pInfo);
    std::unique_ptr<Array> ConsultaEndereco(const QString &pHashAut, const QString &endereco,
                                            const QString &bairro, const QString &nome_munic,
                                            const QString &uf, int limit, const QString &pInfo);

    void setTimeouts(int connectMs, int totalMs) { client_.setTimeouts(connectMs, totalMs); }
    const QString &endpoint() const { return endpoint_; }

private:
    QString endpoint_;
    Client client_;
};

// The SOAP endpoint's path under the service's host.
inline constexpr const char *IPXTCepSoapPath = "/WS/ConsultaCepWS.dll/soap/IPXTCep";

// A proxy posting to Addr, or, when Addr is empty, to Host followed by the SOAP path. Reading
// the service description first (UseWSDL) is not offered and raises SoapError, as does an
// empty Addr with an empty Host.
std::unique_ptr<IPXTCep> GetIPXTCep(bool UseWSDL, const QString &Addr, const QString &Host);

} // namespace korva::soap
