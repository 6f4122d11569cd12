/*
 * Registers the partner services' contracts from the same generated catalogue as the suite's own
 * bindings. The unit name given by each routine serves only the debug log; the contract name is
 * what goes to the registry, so that is the one to keep in step with the catalogue.
 */
#include "soap/partner_bindings.h"

#include "soap/bindings.h"

#include "platform/net/soap_registry.h"

#include <QLoggingCategory>

namespace korva::soap::bindings {

namespace {
Q_LOGGING_CATEGORY(lcPartners, "korva.soap.bindings", QtInfoMsg)

void registerContract(const char *unit, const char *contract)
{
    registerBinding(korva_soap_catalogue(), QString::fromLatin1(contract));
    qCDebug(lcPartners) << "registered" << unit << contract;
}
} // namespace

void WSIntegracaoRavex()
{
    // Three contracts share this unit, and each is registered under its own name.
    registerContract("WSIntegracaoRavex", "SiviraFullWebServiceSoap");
    registerContract("WSIntegracaoRavex", "SiviraFullWebServiceHttpGet");
    registerContract("WSIntegracaoRavex", "SiviraFullWebServiceHttpPost");
}

void WSIntegracaoSafeTrace() { registerContract("WSIntegracaoSafeTrace", "LeitorCarnesWS"); }
void InvoiceCareServices1() { registerContract("InvoiceCareServices1", "InvoiceCareServicesSoap"); }
void WS_MDE() { registerContract("WS_MDE", "IPXT"); }
void U_RoterizacaoVisilogWS()
{
    registerContract("U_RoterizacaoVisilogWS", "VisiLog_Rotas_PRO_WSSoap");
}
void WS_PamCard() { registerContract("WS_PamCard", "WSTransacional"); }
void U_AverbacaoSeguroATM() { registerContract("U_AverbacaoSeguroATM", "ATMWebSvrPortType"); }

} // namespace korva::soap::bindings
