#pragma once

// The registration routines of the partner services' bindings, one per unit as each unit
// initialises its binding. registerAll() (bindings.h) runs them in the module's load order.
namespace korva::soap::bindings {

void WSIntegracaoRavex();           // vehicle tracking: the SOAP contract and its two HTTP ones
void WSIntegracaoSafeTrace();       // meat traceability
void InvoiceCareServices1();        // invoice care
void WS_MDE();                      // recipient manifest
void U_RoterizacaoVisilogWS();      // delivery routing
void WS_PamCard();                  // freight payment
void U_AverbacaoSeguroATM();        // cargo-insurance endorsement

} // namespace korva::soap::bindings
