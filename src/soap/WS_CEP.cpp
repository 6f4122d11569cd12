/*
 * Client side of the postal-code lookups: each call packs its arguments into a list of SOAP
 * values, sends it through the proxy's own client and hands back the resulting array. The factory
 * settles the endpoint before it builds a proxy, so a missing host fails there and not at the
 * first lookup.
 */
#include "soap/WS_CEP.h"

namespace korva::soap {

namespace {

// Takes the reply by value so the array can be moved out to the caller, who then owns it.
std::unique_ptr<Array> comoLista(Value v)
{
    if (auto *a = std::get_if<std::unique_ptr<Array>>(&v))
        return std::move(*a);
    return nullptr; // nil
}

} // namespace

IPXTCep::IPXTCep(const QString &endpoint)
    : endpoint_(endpoint), client_(QStringLiteral("IPXTCep"), endpoint)
{}

std::unique_ptr<Array> IPXTCep::ConsultaCep(const QString &pHashAut, const QString &cep,
                                            const QString &pInfo)
{
    // The values carry no names, so their order must stay that of the operation's parameters.
    std::vector<Value> p;
    p.emplace_back(pHashAut);
    p.emplace_back(cep);
    p.emplace_back(pInfo);
    return comoLista(client_.call(QStringLiteral("ConsultaCep"), p));
}

std::unique_ptr<Array> IPXTCep::ConsultaEndereco(const QString &pHashAut, const QString &endereco,
                                                 const QString &bairro, const QString &nome_munic,
                                                 const QString &uf, int limit, const QString &pInfo)
{
    std::vector<Value> p;
    p.emplace_back(pHashAut);
    p.emplace_back(endereco);
    p.emplace_back(bairro);
    p.emplace_back(nome_munic);
    p.emplace_back(uf);
    p.emplace_back(qint32(limit));
    p.emplace_back(pInfo);
    return comoLista(client_.call(QStringLiteral("ConsultaEndereco"), p));
}

std::unique_ptr<IPXTCep> GetIPXTCep(bool UseWSDL, const QString &Addr, const QString &Host)
{
    if (UseWSDL)
        throw SoapError(QStringLiteral("GetIPXTCep: reading the postal-code service's WSDL is not "
                                       "supported; call it with UseWSDL false"));
    QString endereco = Addr.trimmed();
    if (endereco.isEmpty()) {
        QString host = Host.trimmed();
        // The path starts with a slash, so trailing ones are cut: "host//" becomes "host", and a
        // host of slashes alone counts as empty.
        while (host.endsWith(QLatin1Char('/')))
            host.chop(1);
        if (host.isEmpty())
            throw SoapError(
                QStringLiteral("GetIPXTCep: no host of the postal-code service is set"));
        endereco = host + QLatin1String(IPXTCepSoapPath);
    }
    return std::make_unique<IPXTCep>(endereco);
}

} // namespace korva::soap
