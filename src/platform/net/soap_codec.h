#pragma once

#include "platform/net/soap_descriptors.h"
#include "platform/net/soap_value.h"

#include <QByteArray>

#include <vector>

namespace korva::soap {

// Limits on a reply: contracts can contain themselves, so nesting is bounded, and so is size.
struct ReadLimits
{
    int maxDepth = 64;
    qint64 maxBytes = 32 * 1024 * 1024;
};

// The SOAP 1.1 request of one operation, in the binding's charset (UTF-8, or ISO-8859-1 with
// every other character as a numeric character reference): document/literal, or RPC/encoded
// for a binding declared with style=rpc (see soap_rpc.h). Parameters in declaration
// order; types are found in the type registry. A value that cannot be written raises SoapError
// naming Type.Field (or the parameter); so does any operation of a plain HTTP contract.
QByteArray writeRequest(const desc::Binding &binding, const desc::Operation &operation,
                        const std::vector<Value> &params);

// The result of a reply: null when the result element is absent or nil. A Fault raises
// SoapFault; a malformed, DOCTYPE-carrying, too deep or too large reply raises SoapError with
// its position, and nothing half-read is returned.
Value readResponse(const desc::Binding &binding, const desc::Operation &operation,
                   const QByteArray &reply, const ReadLimits &limits = {});

// The charset a binding's messages are written in, as the Content-Type names it.
QString charset(const desc::Binding &binding);
// A message of the binding as text, for traces.
QString decodeMessage(const desc::Binding &binding, const QByteArray &message);

// A message as it may be traced: the text of every element whose name speaks of a password,
// an authentication value or a token is replaced by "***".
QString maskSecretsText(QString message);
QByteArray maskSecrets(const QByteArray &message);

} // namespace korva::soap
