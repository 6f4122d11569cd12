#pragma once

#include <QString>

// The four standard namespace values of the service's bindings, in one place. They are the
// fixed values of the service's serializer, not settings.
namespace korva::soap::ns {

inline constexpr const char *Target = "http://tempuri.org/";
inline constexpr const char *DataContractBase = "http://schemas.datacontract.org/2004/07/";
inline constexpr const char *Arrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
inline constexpr const char *Message = "http://schemas.microsoft.com/Message";

inline constexpr const char *Envelope = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char *Schema = "http://www.w3.org/2001/XMLSchema";
inline constexpr const char *SchemaInstance = "http://www.w3.org/2001/XMLSchema-instance";
// SOAP 1.1 section 5 encoding: the encodingStyle of RPC/encoded calls and its Array type.
inline constexpr const char *Encoding = "http://schemas.xmlsoap.org/soap/encoding/";

// The URI of a namespace as the descriptor tables name it (CLR part or a reserved name).
QString uri(const char *declared);

} // namespace korva::soap::ns
