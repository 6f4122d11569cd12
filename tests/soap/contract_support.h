#pragma once

// Helpers for testing declared data contracts as a whole: fill every field, compare two values
// deeply, and send a value through the writer and the reader of a document/literal binding.

#include "platform/net/soap_codec.h"
#include "platform/net/soap_registry.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace korva::soap::test {

// The contracts a catalogue declares in these namespaces, in declaration order.
QList<const desc::Type *> declaredContracts(const desc::Catalogue &catalogue,
                                            const QStringList &namespaces);

// Registers the types reached from these contracts, as a binding's load would register them.
// The registries are process-wide and a type is registered once, so this may run any number of
// times.
void registerReached(const desc::Catalogue &catalogue, const QList<const desc::Type *> &roots);

enum class Fill {
    Values, // every field a telling value of its kind
    Nulls,  // every nillable field null, required values set, the others left unset
};

// A contract with every field set (Fill::Values): text with markup characters and accents, the
// extreme ints, a long above 2^31, a 30-digit decimal, a dateTime with its offset, the last
// value of an enumeration, two items per array. Contracts nest to `maxDepth` levels below the
// one made; deeper contract and contract-array fields are left unset.
std::unique_ptr<Contract> filled(const desc::Type &type, Fill fill = Fill::Values, int maxDepth = 2);

// A value of any declared type filled the same way: a contract as filled() makes it, an array
// with two such items, a plain value as a field of its kind would hold it.
Value filledValue(const desc::TypeRef &type, Fill fill = Fill::Values, int maxDepth = 2);

// The path of the first difference between two values ("Veiculo.Reboques[1].Placa"), the
// Specified flags included; empty when they are equal.
QString difference(const Value &a, const Value &b, const QString &path);

// Writes the value as the single parameter `EcoResult` of an operation `EcoResponse` made at run
// time, which is exactly the reply of an operation `Eco` returning the type, then reads that
// reply. The value is left as it was; `wire` receives the message.
Value echo(const desc::TypeRef &type, Value &value, QByteArray *wire = nullptr,
           const ReadLimits &limits = {});
// Reads the reply of `Eco` whose result element holds the given content.
Value readEcho(const desc::TypeRef &type, const QByteArray &resultContent,
               const QString &extraNamespaces = {}, const ReadLimits &limits = {});

// The reply of an operation whose result element holds the value, as the service writes it
// (`<Op>Response` with `<Op>Result` in the target namespace). The value is left as it was.
QByteArray replyOf(const desc::Operation &operation, Value &result);

// Reads back the parameter at `index` of a request as the value of its type: its element and
// content are moved into an echo reply and read by the engine's reader.
Value readParameter(const QByteArray &request, int index, const desc::TypeRef &type,
                    const ReadLimits &limits = {});

// The reference to a declared contract, as a field would hold it.
inline desc::TypeRef ref(const desc::Type &type)
{
    return {type.form == desc::TypeForm::Contract ? desc::Kind::Contract : desc::Kind::Array,
            type.ns, type.name};
}

// The local names of the children of the echo's result element, in the order written.
QStringList resultChildren(const QByteArray &message);

} // namespace korva::soap::test
