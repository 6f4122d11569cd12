#pragma once

#include "platform/net/soap_descriptors.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

namespace korva::soap {

// The type registry: registrations in the order they were made. A look-up by namespace plus
// XML name returns the first match, which for a data contract is its type form.
class TypeRegistry
{
public:
    enum class Form { Type, Element, ArrayType, Enumeration, ItemName };
    struct Entry
    {
        Form form;
        const desc::Type *type; // the type registered, or the contract owning the field
        QString field;          // ItemName: the array field
        QString itemName;       // ItemName: the item element name
    };

    static TypeRegistry &instance();

    void add(const Entry &entry);
    // nullptr when nothing of that namespace (as declared) and XML name is registered.
    const desc::Type *find(const char *ns, const char *name) const;
    const desc::Type *find(const desc::TypeRef &ref) const { return find(ref.ns, ref.name); }
    // The item name registered for an array field of a contract; empty when none is.
    QString itemName(const desc::Type &contract, const QString &field) const;
    QList<Entry> entries() const;
    void clear(); // tests only

private:
    mutable QMutex mutex_;
    QList<Entry> entries_;
    QHash<QString, int> first_; // ns + '\n' + name -> first entry
    QHash<QString, QString> items_;
};

// The interface registry: one binding record per contract, in registration order.
class InterfaceRegistry
{
public:
    static InterfaceRegistry &instance();

    void add(const desc::Binding &binding);
    const desc::Binding *find(const QString &contract) const;
    QStringList contracts() const; // in registration order
    void clear(); // tests only

private:
    mutable QMutex mutex_;
    QList<const desc::Binding *> bindings_;
};

// A declared type of the catalogue (or a serialization array), or nullptr.
const desc::Type *findDeclared(const desc::Catalogue &catalogue, const char *ns, const char *name);
// A binding declared in the catalogue, or nullptr.
const desc::Binding *findBinding(const desc::Catalogue &catalogue, const QString &contract);

// The declared types reached from the roots through contract fields and array items, each once,
// in first-reached order (a breadth-first walk: the roots, then what they name, and so on).
// `where` names the caller in the error raised for a type the catalogue does not declare.
QList<const desc::Type *> reachableTypes(const desc::Catalogue &catalogue,
                                         const QList<desc::TypeRef> &roots, const QString &where);

// Registers such a list as a binding's load does: every array type and enumeration, then every
// contract as a type, its array fields' item names, and as an element.
void registerTypes(const QList<const desc::Type *> &types,
                   TypeRegistry &registry = TypeRegistry::instance());

// Registers one binding as a module's load does: the binding record with its operations, then
// the types its parameters and results reach (registerTypes). Reachability is computed, never
// listed.
void registerBinding(const desc::Catalogue &catalogue, const QString &contract);

// SOAPAction of an operation, from the binding's template.
QString soapAction(const desc::Binding &binding, const QString &operation);

} // namespace korva::soap
