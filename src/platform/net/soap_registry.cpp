/*
 * Keeps two process-wide look-up tables, one of types and one of bindings, and fills them from the
 * constant descriptor catalogue. registerBinding finds a binding, collects the types its
 * operations reach through fields and array items, and passes them to registerTypes; later
 * look-ups answer only from what was registered that way, so registration has to come first. Both
 * registries hold pointers to descriptors, not copies, so the descriptors must outlive them. Their
 * tables are read and changed under each registry's own mutex.
 */
#include "platform/net/soap_registry.h"

#include "platform/net/soap_namespaces.h"
#include "platform/net/soap_value.h"

#include <QMutexLocker>
#include <QSet>

#include <cstring>

namespace korva::soap {

namespace {

// The line break keeps the parts apart: without it ("ab", "c") and ("a", "bc") would share one
// key.
QString key(const char *ns, const char *name)
{
    return QString::fromUtf8(ns) + QLatin1Char('\n') + QString::fromUtf8(name);
}

// The serialization arrays of primitive values, which no declaration file carries.
const desc::Type g_builtinArrays[] = {
    {desc::TypeForm::Array, desc::ArraysNs, "ArrayOfstring", nullptr, 0, nullptr, 0,
     {desc::Kind::String, "", "string"}, "string", 0},
    {desc::TypeForm::Array, desc::ArraysNs, "ArrayOfint", nullptr, 0, nullptr, 0,
     {desc::Kind::Int, "", "int"}, "int", 0},
    {desc::TypeForm::Array, desc::ArraysNs, "ArrayOfanyType", nullptr, 0, nullptr, 0,
     {desc::Kind::AnyType, "", "anyType"}, "anyType", 0},
};

bool isNamed(desc::Kind k)
{
    return k == desc::Kind::Contract || k == desc::Kind::Array || k == desc::Kind::Enum;
}

} // namespace

TypeRegistry &TypeRegistry::instance()
{
    static TypeRegistry registry;
    return registry;
}

// The duplicate check and the append run under one lock, so two threads registering the same type
// cannot both add it.
void TypeRegistry::add(const Entry &entry)
{
    QMutexLocker lock(&mutex_);
    if (entry.form == Form::ItemName) {
        // The field is added to the contract's key, so equal field names in two contracts stay
        // apart; a later name for the same field wins.
        items_.insert(key(entry.type->ns, entry.type->name) + QLatin1Char('\n') + entry.field,
                      entry.itemName);
    } else {
        const QString k = key(entry.type->ns, entry.type->name);
        // A type that several bindings carry is one descriptor: registering it again adds
        // nothing that a look-up could ever reach.
        for (const Entry &e : std::as_const(entries_))
            if (e.form == entry.form && e.type == entry.type)
                return;
        // Holds a position in entries_, and the first one stays: a contract whose Type entry lands
        // at 5 and Element entry at 7 is still found through 5.
        if (!first_.contains(k))
            first_.insert(k, int(entries_.size()));
    }
    entries_.append(entry);
}

// Returns null for an unregistered name. The pointer leads to the descriptor, not to the entry, so
// it stays usable once the lock is released and even after clear().
const desc::Type *TypeRegistry::find(const char *ns, const char *name) const
{
    QMutexLocker lock(&mutex_);
    const auto it = first_.constFind(key(ns, name));
    return it == first_.cend() ? nullptr : entries_.at(*it).type;
}

QString TypeRegistry::itemName(const desc::Type &contract, const QString &field) const
{
    QMutexLocker lock(&mutex_);
    return items_.value(key(contract.ns, contract.name) + QLatin1Char('\n') + field);
}

// Returns a copy, so a caller can walk it without the lock while other threads register.
QList<TypeRegistry::Entry> TypeRegistry::entries() const
{
    QMutexLocker lock(&mutex_);
    return entries_;
}

// The three tables go together, because first_ holds positions that mean nothing once entries_ is
// emptied.
void TypeRegistry::clear()
{
    QMutexLocker lock(&mutex_);
    entries_.clear();
    first_.clear();
    items_.clear();
}

InterfaceRegistry &InterfaceRegistry::instance()
{
    static InterfaceRegistry registry;
    return registry;
}

void InterfaceRegistry::add(const desc::Binding &binding)
{
    QMutexLocker lock(&mutex_);
    // Compared by address: two descriptors with the same contract name are both kept, and find
    // returns the one added first.
    if (!bindings_.contains(&binding))
        bindings_.append(&binding);
}

const desc::Binding *InterfaceRegistry::find(const QString &contract) const
{
    QMutexLocker lock(&mutex_);
    for (const desc::Binding *b : bindings_)
        if (contract == QString::fromUtf8(b->contract))
            return b;
    return nullptr;
}

QStringList InterfaceRegistry::contracts() const
{
    QMutexLocker lock(&mutex_);
    QStringList out;
    for (const desc::Binding *b : bindings_)
        out << QString::fromUtf8(b->contract);
    return out;
}

void InterfaceRegistry::clear()
{
    QMutexLocker lock(&mutex_);
    bindings_.clear();
}

const desc::Type *findDeclared(const desc::Catalogue &catalogue, const char *ns, const char *name)
{
    // This namespace is answered from the built-in arrays alone; the catalogue is not searched for
    // it.
    if (std::strcmp(ns, desc::ArraysNs) == 0) {
        for (const desc::Type &t : g_builtinArrays)
            if (std::strcmp(t.name, name) == 0)
                return &t;
        return nullptr;
    }
    for (int f = 0; f < catalogue.fileCount; ++f) {
        const desc::File &file = *catalogue.files[f];
        // Several files may share a namespace, so a name missing from one is still looked for in
        // the next.
        if (std::strcmp(file.ns, ns) != 0)
            continue;
        for (int t = 0; t < file.typeCount; ++t)
            if (std::strcmp(file.types[t].name, name) == 0)
                return &file.types[t];
    }
    return nullptr;
}

const desc::Binding *findBinding(const desc::Catalogue &catalogue, const QString &contract)
{
    for (int f = 0; f < catalogue.fileCount; ++f)
        for (int b = 0; b < catalogue.files[f]->bindingCount; ++b)
            if (contract == QString::fromUtf8(catalogue.files[f]->bindings[b].contract))
                return &catalogue.files[f]->bindings[b];
    return nullptr;
}

// Breadth-first walk from the roots, giving each type once in the order it is first met. An
// undeclared type raises SoapError with `where` as its prefix.
QList<const desc::Type *> reachableTypes(const desc::Catalogue &catalogue,
                                         const QList<desc::TypeRef> &roots, const QString &where)
{
    QList<const desc::Type *> reached;
    QSet<const desc::Type *> seen;
    auto reach = [&](const desc::TypeRef &ref) {
        // Primitive kinds have no descriptor, and an empty name is the result of an operation that
        // returns nothing.
        if (!isNamed(ref.kind) || !*ref.name)
            return;
        const desc::Type *t = findDeclared(catalogue, ref.ns, ref.name);
        if (!t)
            throw SoapError(QStringLiteral("%1: type %2 of %3 is not declared")
                                .arg(where, QString::fromUtf8(ref.name), QString::fromUtf8(ref.ns)));
        if (!seen.contains(t)) {
            seen.insert(t);
            reached.append(t);
        }
    };
    for (const desc::TypeRef &root : roots)
        reach(root);
    // The list is also the work queue: reach appends to it, so the size is read anew each round
    // and an index is used, as iterators could be invalidated. With A holding a B and B holding an
    // A, round 0 adds B, round 1 finds A already seen, and the walk ends with A, B.
    for (int i = 0; i < reached.size(); ++i) {
        const desc::Type *t = reached[i];
        for (int f = 0; f < t->fieldCount; ++f)
            reach(t->fields[f].type);
        if (t->form == desc::TypeForm::Array)
            reach(t->item);
    }
    return reached;
}

// Arrays and enumerations are entered before contracts, whatever their order in the list; within a
// contract the order is Type, item names, Element.
void registerTypes(const QList<const desc::Type *> &types, TypeRegistry &registry)
{
    using Form = TypeRegistry::Form;
    for (const desc::Type *t : types) {
        if (t->form == desc::TypeForm::Array)
            registry.add({Form::ArrayType, t, {}, {}});
        else if (t->form == desc::TypeForm::Enum)
            registry.add({Form::Enumeration, t, {}, {}});
    }
    for (const desc::Type *t : types) {
        if (t->form != desc::TypeForm::Contract)
            continue;
        registry.add({Form::Type, t, {}, {}});
        // An array field without an item name of its own has none registered: its items are
        // written under the array type's item name.
        for (int f = 0; f < t->fieldCount; ++f)
            if (t->fields[f].type.kind == desc::Kind::Array && t->fields[f].itemName)
                registry.add({Form::ItemName, t, QString::fromUtf8(t->fields[f].name),
                              QString::fromUtf8(t->fields[f].itemName)});
        registry.add({Form::Element, t, {}, {}});
    }
}

void registerBinding(const desc::Catalogue &catalogue, const QString &contract)
{
    const desc::Binding *binding = findBinding(catalogue, contract);
    if (!binding)
        throw SoapError(QStringLiteral("no binding %1 is declared").arg(contract));
    InterfaceRegistry::instance().add(*binding);

    // From the operations' parameters and results, in declaration order.
    QList<desc::TypeRef> roots;
    for (int o = 0; o < binding->operationCount; ++o) {
        const desc::Operation &op = binding->operations[o];
        for (int p = 0; p < op.paramCount; ++p)
            roots.append(op.params[p].type);
        roots.append(op.result);
    }
    // The whole list is collected before the first type is entered, so an undeclared type raises
    // SoapError with none of this binding's types added by this call.
    registerTypes(reachableTypes(catalogue, roots, contract));
}

// With the template "%tns%/%operationName%", a namespace resolving to urn:x and the operation Get,
// the result is urn:x/Get. A template without placeholders comes back unchanged.
QString soapAction(const desc::Binding &binding, const QString &operation)
{
    QString action = QString::fromUtf8(binding.actionTemplate);
    action.replace(QLatin1String("%tns%"), ns::uri(binding.targetNamespace));
    action.replace(QLatin1String("%operationName%"), operation);
    return action;
}

} // namespace korva::soap
