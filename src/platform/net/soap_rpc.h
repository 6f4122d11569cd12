#pragma once

// The RPC/encoded style (SOAP 1.1 section 5) of the engine, used by writeRequest and
// readResponse for bindings declared with style=rpc. Not for direct use.

#include "platform/net/soap_codec.h"

namespace korva::soap::rpc {

// The wrapper in the target namespace carries the encodingStyle; parameters, fields and array
// items are unqualified elements, and every value carries its xsi:type (arrays are
// SOAP-ENC:Array with their SOAP-ENC:arrayType).
QByteArray writeRequest(const desc::Binding &binding, const desc::Operation &operation,
                        const std::vector<Value> &params);

// The result is the first child of the response wrapper, whatever its name. Values are read
// inline or through href="#id" references to elements elsewhere in the body (multiRef).
Value readResponse(const desc::Binding &binding, const desc::Operation &operation,
                   const QByteArray &reply, const ReadLimits &limits);

} // namespace korva::soap::rpc
