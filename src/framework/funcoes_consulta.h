#pragma once

// Lookups of the global functions as reads not yet opened, so that a window can send several to
// the server in one round trip (korva::Query::readAhead / openTogether) and then take each answer.

#include <memory>

namespace korva {
class Query;
}

// The read EntidadeAtiva makes, not opened; and its answer (the read opened when it is not yet).
std::unique_ptr<korva::Query> ConsultaEntidadeAtiva(double idEntidade);
int EntidadeAtiva(korva::Query &consulta);
