#include "soap/bindings.h"

#include "platform/net/soap_registry.h"

#include <QLoggingCategory>

#include <mutex>

namespace korva::soap::bindings {

namespace {
Q_LOGGING_CATEGORY(lcBindings, "korva.soap.bindings", QtInfoMsg)

void registerOne(const char *unit, const char *contract)
{
    registerBinding(korva_soap_catalogue(), QString::fromLatin1(contract));
    qCDebug(lcBindings) << "registered" << unit << contract;
}
} // namespace

void WS_CEP() { registerOne("WS_CEP", "IPXTCep"); }
void WSCargas() { registerOne("WSCargas", "ICargas"); }
void WSNFe() { registerOne("WSNFe", "INFe"); }
void WSCTe() { registerOne("WSCTe", "ICTe"); }
void WSMDFe() { registerOne("WSMDFe", "IMDFe"); }

void registerAll()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The postal-code binding first, then the transport-management bindings; the tracking,
        // traceability and partner bindings join this list, in their places, as they arrive.
        WS_CEP();
        WSCargas();
        WSNFe();
        WSCTe();
        WSMDFe();
    });
}

} // namespace korva::soap::bindings
