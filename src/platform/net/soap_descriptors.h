#pragma once

// Constant descriptor tables that the declaration generator (soapgen) writes for every
// declaration file. Nothing here is written by hand: a namespace is added by writing one
// declaration file, never a class.

namespace korva::soap::desc {

// What a field, parameter, array item or result holds.
enum class Kind : unsigned char {
    String,
    Int,
    Long,
    Boolean,
    Double,
    Decimal,
    DateTime,
    AnyType,
    Stream,   // StreamBody of the message namespace: bytes as base64 text
    Contract, // a data contract, named by ns + name
    Array,    // an array type, named by ns + name
    Enum,     // an enumeration, named by ns + name
    Short,        // xsd:short, held as an int and kept in its range
    UnsignedByte, // xsd:unsignedByte, held as an int and kept in its range
    Xml,          // one element of another namespace (an embedded schema), held as its text
};

// Namespaces are stored by their CLR part; the standard ones have reserved names.
inline constexpr const char *ArraysNs = "#arrays";
inline constexpr const char *MessageNs = "#message";
inline constexpr const char *TargetNs = "#target";

struct TypeRef
{
    Kind kind;
    const char *ns;   // for Contract/Array/Enum; "" for primitives
    const char *name; // XML name; for primitives the schema name
};

enum FieldFlags : unsigned char {
    Nullable = 1,    // "?": written nil when null even though the kind is a value
    Required = 2,    // "!": no Specified flag, always written
    NotNillable = 4, // a text, contract or array field never written nil: a null one is left out
    Unwrapped = 8,   // an array field written as its items, one sibling element each
};

struct Field
{
    const char *name;
    TypeRef type;
    unsigned char flags;
    const char *itemName; // array fields: the name of one item element; nullptr when no item
                          // name is registered (the array type's own item name is written)
};

enum class TypeForm : unsigned char { Contract, Array, Enum };

struct Type
{
    TypeForm form;
    const char *ns;
    const char *name;
    const Field *fields; // contracts
    int fieldCount;
    const char *const *values; // enumerations, in wire order
    int valueCount;
    TypeRef item;         // arrays
    const char *itemName; // arrays: default item element name
    int line;             // where it is declared, for messages
};

struct Param
{
    const char *name;
    TypeRef type;
    unsigned char flags;
    const char *itemName;
};

struct Operation
{
    const char *name;
    const Param *params;
    int paramCount;
    TypeRef result; // kind Contract with name "" when the operation returns nothing
    const char *resultName; // the result element; nullptr for the operation's name + "Result"
};

// Http: a contract of plain HTTP form operations, registered with its operations but never
// called through the SOAP engine.
enum class Style : unsigned char { Document, Rpc, Http };

struct Binding
{
    const char *contract;
    const char *targetNamespace; // a URI, or TargetNs for the standard one
    const char *encoding;       // "" when the binding names none (UTF-8 is sent)
    const char *actionTemplate; // "%tns%" and "%operationName%" are replaced
    Style style;
    const Operation *operations;
    int operationCount;
    bool unqualified; // parameters, fields and items below the wrapper carry no namespace
};

struct File
{
    const char *source; // the declaration file's name
    const char *ns;
    bool ordinal;
    const Type *types;
    int typeCount;
    const Binding *bindings;
    int bindingCount;
};

struct Catalogue
{
    const File *const *files;
    int fileCount;
};

} // namespace korva::soap::desc
