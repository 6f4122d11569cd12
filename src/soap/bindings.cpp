/*
 * Registers the module's SOAP contracts with the platform registry, all taken from one generated
 * catalogue. Each unit has its own routine, and the full load runs them in a fixed order together
 * with the partner routines of the same namespace.
 */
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
    // A concurrent caller waits for the first to finish. If a registration throws, the flag stays
    // unset and the next call starts again from the first binding.
    static std::once_flag once;
    std::call_once(once, [] {
        // In the units' order: the postal code, vehicle tracking and traceability, the
        // transport-management bindings, then the other partner services.
        WS_CEP();
        WSIntegracaoRavex();
        WSIntegracaoSafeTrace();
        WSCargas();
        WSNFe();
        WSCTe();
        WSMDFe();
        InvoiceCareServices1();
        WS_MDE();
        U_RoterizacaoVisilogWS();
        WS_PamCard();
        U_AverbacaoSeguroATM();
    });
}

} // namespace korva::soap::bindings
