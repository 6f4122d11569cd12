#pragma once

#include "platform/net/soap_descriptors.h"
#include "soap/partner_bindings.h"

// Every type and binding the module declares (generated from decl/).
const korva::soap::desc::Catalogue &korva_soap_catalogue();

namespace korva::soap::bindings {

// One registration routine per binding, as each binding's unit initialises it.
void WS_CEP();
void WSCargas();
void WSNFe();
void WSCTe();
void WSMDFe();

// The module's load: every binding in the order the module registers them. Runs once.
void registerAll();

} // namespace korva::soap::bindings
