// soapgen: turns SOAP declaration files into constant descriptor tables (soap_descriptors.h).
//
//   soapgen --out FILE.cpp --ident ID MAIN.soap [CONTEXT.soap ...]
//   soapgen --catalogue FILE.cpp FUNCTION ID...
//
// The context files are read only to resolve types that MAIN refers to. Any fault is printed as
// "file:line: message" and the exit status is 1, so the build stops at the declaration.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

struct DeclError
{
    QString file;
    int line;
    QString message;
};

struct FieldDecl
{
    QString name, type, itemName;
    bool nullable = false, required = false, unwrapped = false;
    int line = 0;
};

struct TypeDecl
{
    QString form; // contract, array, enum
    QString name;
    QList<FieldDecl> fields;
    QStringList values;
    QString itemType, itemName;
    bool ordinal = false; // contracts: fields checked for ordinal order
    int line = 0;
};

struct OpDecl
{
    QString name;
    QList<FieldDecl> params;
    QString result, resultName;
    int line = 0;
};

struct BindingDecl
{
    QString contract, tns = QStringLiteral("#target"), encoding = QStringLiteral("utf-8"),
                      action, style = QStringLiteral("document");
    bool unqualified = false;
    QList<OpDecl> ops;
    int line = 0;
};

struct FileDecl
{
    QString path, ns;
    bool ordinal = false;
    // The "defaults" line: value fields required unless marked "?", reference fields (text,
    // contracts, arrays) never written nil.
    bool valuesRequired = false, referencesNotNillable = false;
    QList<TypeDecl> types;
    QList<BindingDecl> bindings;
};

const QSet<QString> &primitives()
{
    static const QSet<QString> p{"string",  "int",     "long",       "boolean",
                                 "double",  "decimal", "dateTime",   "anyType",
                                 "short",   "unsignedByte", "xml",   "StreamBody"};
    return p;
}

// Kinds whose values are plain values (not references) for the file's defaults.
bool isValueKind(const QString &kind)
{
    static const QSet<QString> v{"Int",    "Long",    "Short",    "UnsignedByte", "Boolean",
                                 "Double", "Decimal", "DateTime", "Enum"};
    return v.contains(kind);
}

// The serialization arrays of primitives, known without a declaration.
const QHash<QString, QString> &builtinArrays()
{
    static const QHash<QString, QString> a{
        {"ArrayOfint", "int"}, {"ArrayOfstring", "string"}, {"ArrayOfanyType", "anyType"}};
    return a;
}

bool validName(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^[\\w]+$"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    return re.match(s).hasMatch();
}

[[noreturn]] void fail(const QString &file, int line, const QString &message)
{
    throw DeclError{file, line, message};
}

FileDecl parse(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(path, 0, QStringLiteral("cannot open the file"));
    FileDecl decl;
    decl.path = path;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    TypeDecl *current = nullptr;
    BindingDecl *binding = nullptr;
    bool sawOrder = false;
    for (int i = 0; i < lines.size(); ++i) {
        const int no = i + 1;
        QString raw = lines[i];
        // A comment starts at a '#' at the line's start or after a blank; one inside a word
        // (a SOAPAction such as "urn:X#%operationName%") is text.
        for (int hash = raw.indexOf(QLatin1Char('#')); hash >= 0;
             hash = raw.indexOf(QLatin1Char('#'), hash + 1)) {
            if (hash == 0 || raw[hash - 1].isSpace()) {
                raw.truncate(hash);
                break;
            }
        }
        if (raw.trimmed().isEmpty())
            continue;
        const bool indented = raw[0].isSpace();
        const QStringList w = raw.simplified().split(QLatin1Char(' '));
        if (indented) {
            if (!current)
                fail(path, no, QStringLiteral("indented line outside a contract or enum"));
            if (current->form == QLatin1String("enum")) {
                for (QString v : w) {
                    v.remove(QLatin1Char(','));
                    if (v.isEmpty())
                        continue;
                    if (!validName(v))
                        fail(path, no, QStringLiteral("invalid value name '%1'").arg(v));
                    if (current->values.contains(v))
                        fail(path, no, QStringLiteral("duplicate value '%1' in enumeration '%2'")
                                           .arg(v, current->name));
                    current->values << v;
                }
                continue;
            }
            if (current->form != QLatin1String("contract"))
                fail(path, no, QStringLiteral("an array takes no indented lines"));
            if (w.size() < 2)
                fail(path, no, QStringLiteral("a field needs a name and a type"));
            FieldDecl fd;
            fd.name = w[0];
            fd.type = w[1];
            fd.line = no;
            if (!validName(fd.name))
                fail(path, no, QStringLiteral("invalid field name '%1'").arg(fd.name));
            for (int k = 2; k < w.size(); ++k) {
                if (w[k] == QLatin1String("?"))
                    fd.nullable = true;
                else if (w[k] == QLatin1String("!"))
                    fd.required = true;
                else if (w[k].startsWith(QLatin1String("items=")) && w[k].size() > 6)
                    fd.itemName = w[k].mid(6); // "*": no item name registered
                else if (w[k] == QLatin1String("unwrapped"))
                    fd.unwrapped = true;
                else
                    fail(path, no, QStringLiteral("unknown field mark '%1'").arg(w[k]));
            }
            for (const FieldDecl &other : current->fields)
                if (other.name == fd.name)
                    fail(path, no, QStringLiteral("duplicate field '%1' in contract '%2'")
                                       .arg(fd.name, current->name));
            if (current->ordinal && !current->fields.isEmpty()
                && QString::compare(current->fields.last().name, fd.name, Qt::CaseSensitive) > 0)
                fail(path, no, QStringLiteral("field '%1' of contract '%2' is out of order in an "
                                              "ordinal namespace (it must come before '%3')")
                                   .arg(fd.name, current->name, current->fields.last().name));
            current->fields << fd;
            continue;
        }
        current = nullptr;
        const QString &key = w[0];
        if (key == QLatin1String("namespace")) {
            if (w.size() != 2 || !decl.ns.isEmpty())
                fail(path, no, QStringLiteral("expected one 'namespace CLR.Name' line"));
            decl.ns = w[1];
        } else if (key == QLatin1String("order")) {
            if (w.size() != 2 || (w[1] != QLatin1String("ordinal") && w[1] != QLatin1String("declared")))
                fail(path, no, QStringLiteral("expected 'order ordinal' or 'order declared'"));
            decl.ordinal = w[1] == QLatin1String("ordinal");
            sawOrder = true;
        } else if (key == QLatin1String("defaults")) {
            if (!decl.types.isEmpty() || !decl.bindings.isEmpty())
                fail(path, no, QStringLiteral("'defaults' comes before any type or binding"));
            for (int k = 1; k < w.size(); ++k) {
                if (w[k] == QLatin1String("values=required"))
                    decl.valuesRequired = true;
                else if (w[k] == QLatin1String("values=optional"))
                    decl.valuesRequired = false;
                else if (w[k] == QLatin1String("references=not-nillable"))
                    decl.referencesNotNillable = true;
                else if (w[k] == QLatin1String("references=nillable"))
                    decl.referencesNotNillable = false;
                else
                    fail(path, no, QStringLiteral("unknown default '%1'").arg(w[k]));
            }
        } else if (key == QLatin1String("contract") || key == QLatin1String("enum")
                   || key == QLatin1String("array")) {
            if (decl.ns.isEmpty() || !sawOrder)
                fail(path, no, QStringLiteral("the 'namespace' and 'order' lines come first"));
            if (w.size() < 2 || !validName(w[1]))
                fail(path, no, QStringLiteral("'%1' needs a name").arg(key));
            for (const TypeDecl &t : decl.types)
                if (t.name == w[1])
                    fail(path, no, QStringLiteral("duplicate type '%1'").arg(w[1]));
            TypeDecl t;
            t.form = key;
            t.name = w[1];
            t.line = no;
            t.ordinal = decl.ordinal;
            if (key == QLatin1String("contract")) {
                // contract Name [order=declared|ordinal]: one contract keeps its own order.
                for (int k = 2; k < w.size(); ++k) {
                    if (w[k] == QLatin1String("order=declared"))
                        t.ordinal = false;
                    else if (w[k] == QLatin1String("order=ordinal"))
                        t.ordinal = true;
                    else
                        fail(path, no, QStringLiteral("unknown contract setting '%1'").arg(w[k]));
                }
            } else if (key == QLatin1String("array")) {
                // array ArrayOfX of X item X
                if (w.size() != 6 || w[2] != QLatin1String("of") || w[4] != QLatin1String("item"))
                    fail(path, no, QStringLiteral("expected 'array Name of Type item ItemName'"));
                t.itemType = w[3];
                t.itemName = w[5];
            } else if (w.size() != 2) {
                fail(path, no, QStringLiteral("unexpected text after '%1 %2'").arg(key, w[1]));
            }
            decl.types << t;
            current = &decl.types.last();
        } else if (key == QLatin1String("binding")) {
            if (w.size() < 2)
                fail(path, no, QStringLiteral("'binding' needs a contract name"));
            BindingDecl b;
            b.contract = w[1];
            b.line = no;
            b.action = QStringLiteral("%tns%") + b.contract + QStringLiteral("/%operationName%");
            for (int k = 2; k < w.size(); ++k) {
                const int eq = w[k].indexOf(QLatin1Char('='));
                const QString name = w[k].left(eq), value = w[k].mid(eq + 1);
                if (eq < 0)
                    fail(path, no, QStringLiteral("expected key=value, not '%1'").arg(w[k]));
                if (name == QLatin1String("tns"))
                    b.tns = value;
                else if (name == QLatin1String("encoding"))
                    b.encoding = value == QLatin1String("none") ? QString() : value;
                else if (name == QLatin1String("form") && (value == QLatin1String("qualified")
                                                            || value == QLatin1String("unqualified")))
                    b.unqualified = value == QLatin1String("unqualified");
                else if (name == QLatin1String("action"))
                    b.action = value;
                else if (name == QLatin1String("style") && (value == QLatin1String("document")
                                                             || value == QLatin1String("rpc")
                                                             || value == QLatin1String("http")))
                    b.style = value;
                else
                    fail(path, no, QStringLiteral("unknown binding setting '%1'").arg(w[k]));
            }
            decl.bindings << b;
            binding = &decl.bindings.last();
        } else if (key == QLatin1String("op")) {
            if (!binding)
                fail(path, no, QStringLiteral("'op' outside a binding"));
            // op Name p1:Type[?][,items=X] ... -> Result
            OpDecl op;
            op.line = no;
            if (w.size() < 2 || !validName(w[1]))
                fail(path, no, QStringLiteral("'op' needs a name"));
            op.name = w[1];
            int k = 2;
            for (; k < w.size() && w[k] != QLatin1String("->"); ++k) {
                QStringList parts = w[k].split(QLatin1Char(','));
                const int colon = parts[0].indexOf(QLatin1Char(':'));
                if (colon <= 0)
                    fail(path, no, QStringLiteral("expected name:Type, not '%1'").arg(w[k]));
                FieldDecl p;
                p.line = no;
                p.name = parts[0].left(colon);
                p.type = parts[0].mid(colon + 1);
                if (p.type.endsWith(QLatin1Char('?'))) {
                    p.nullable = true;
                    p.type.chop(1);
                }
                for (int m = 1; m < parts.size(); ++m) {
                    if (!parts[m].startsWith(QLatin1String("items=")))
                        fail(path, no, QStringLiteral("unknown parameter mark '%1'").arg(parts[m]));
                    p.itemName = parts[m].mid(6);
                }
                for (const FieldDecl &other : op.params)
                    if (other.name == p.name)
                        fail(path, no, QStringLiteral("duplicate parameter '%1' in operation '%2'")
                                           .arg(p.name, op.name));
                op.params << p;
            }
            if (k < w.size()) {
                if (k + 2 != w.size())
                    fail(path, no, QStringLiteral("expected one result type after '->'"));
                // -> Type[,name=Element]: the result element's name when it is not
                // the operation's name followed by "Result".
                const QStringList parts = w[k + 1].split(QLatin1Char(','));
                op.result = parts[0];
                for (int m = 1; m < parts.size(); ++m) {
                    if (!parts[m].startsWith(QLatin1String("name=")) || !validName(parts[m].mid(5)))
                        fail(path, no, QStringLiteral("unknown result mark '%1'").arg(parts[m]));
                    op.resultName = parts[m].mid(5);
                }
            }
            for (const OpDecl &other : binding->ops)
                if (other.name == op.name)
                    fail(path, no, QStringLiteral("duplicate operation '%1'").arg(op.name));
            binding->ops << op;
        } else {
            fail(path, no, QStringLiteral("unknown declaration '%1'").arg(key));
        }
    }
    if (decl.ns.isEmpty())
        fail(path, 1, QStringLiteral("the file declares no namespace"));
    for (const TypeDecl &t : decl.types)
        if (t.form == QLatin1String("enum") && t.values.isEmpty())
            fail(path, t.line, QStringLiteral("enumeration '%1' has no values").arg(t.name));
    return decl;
}

struct Resolved
{
    QString kind; // desc::Kind enumerator
    QString ns, name;
};

class Resolver
{
public:
    explicit Resolver(const QList<FileDecl> &files)
    {
        for (const FileDecl &f : files)
            for (const TypeDecl &t : f.types)
                byName_[t.name].append({f.ns, t.form});
    }

    Resolved resolve(const FileDecl &file, const QString &ref, int line) const
    {
        if (primitives().contains(ref)) {
            if (ref == QLatin1String("StreamBody"))
                return {QStringLiteral("Stream"), QStringLiteral("#message"), ref};
            QString k = ref;
            k[0] = k[0].toUpper();
            return {k, QString(), ref};
        }
        QString name = ref, ns;
        const int at = ref.indexOf(QLatin1Char('@'));
        if (at >= 0) {
            name = ref.left(at);
            ns = ref.mid(at + 1);
        }
        const QList<QPair<QString, QString>> found = byName_.value(name);
        auto formKind = [](const QString &form) {
            return form == QLatin1String("contract") ? QStringLiteral("Contract")
                   : form == QLatin1String("array")  ? QStringLiteral("Array")
                                                     : QStringLiteral("Enum");
        };
        if (!ns.isEmpty()) {
            for (const auto &[fns, form] : found)
                if (fns == ns)
                    return {formKind(form), ns, name};
            fail(file.path, line, QStringLiteral("unresolved type '%1'").arg(ref));
        }
        for (const auto &[fns, form] : found)
            if (fns == file.ns)
                return {formKind(form), fns, name};
        if (found.size() == 1)
            return {formKind(found[0].second), found[0].first, name};
        if (found.size() > 1) {
            QStringList where;
            for (const auto &p : found)
                where << p.first;
            fail(file.path, line, QStringLiteral("ambiguous type '%1': declared in %2; write %1@Namespace")
                                      .arg(name, where.join(QStringLiteral(", "))));
        }
        if (builtinArrays().contains(name))
            return {QStringLiteral("Array"), QStringLiteral("#arrays"), name};
        fail(file.path, line, QStringLiteral("unresolved type '%1'").arg(ref));
    }

private:
    QHash<QString, QList<QPair<QString, QString>>> byName_;
};

QString cstr(const QString &s)
{
    QString out = QStringLiteral("\"");
    const QByteArray utf8 = s.toUtf8();
    for (unsigned char c : utf8) {
        if (c == '"' || c == '\\')
            { out += QLatin1Char('\\'); out += QLatin1Char(char(c)); }
        else if (c < 0x20 || c >= 0x7f)
            out += QStringLiteral("\\%1\"\"").arg(c, 3, 8, QLatin1Char('0'));
        else
            out += QLatin1Char(char(c));
    }
    return out + QLatin1Char('"');
}

QString typeRef(const Resolved &r)
{
    return QStringLiteral("{Kind::%1, %2, %3}").arg(r.kind, cstr(r.ns), cstr(r.name));
}

QString generate(const FileDecl &file, const Resolver &resolver, const QString &ident)
{
    QString out;
    QTextStream s(&out);
    s << "// Generated by soapgen from " << QFileInfo(file.path).fileName()
      << ". Do not edit.\n#include \"platform/net/soap_descriptors.h\"\n\n"
      << "namespace {\nusing namespace korva::soap::desc;\n";
    QStringList typeRows;
    for (int t = 0; t < file.types.size(); ++t) {
        const TypeDecl &type = file.types[t];
        const QString id = QStringLiteral("t%1").arg(t);
        if (type.form == QLatin1String("contract")) {
            if (!type.fields.isEmpty()) {
                s << "const Field " << id << "_fields[] = {\n";
                for (const FieldDecl &f : type.fields) {
                    const Resolved r = resolver.resolve(file, f.type, f.line);
                    if (r.kind == QLatin1String("Array") && f.itemName.isEmpty())
                        fail(file.path, f.line, QStringLiteral("array field '%1' needs items=Name")
                                                    .arg(f.name));
                    if (r.kind != QLatin1String("Array") && !f.itemName.isEmpty())
                        fail(file.path, f.line, QStringLiteral("items= on field '%1', which is no "
                                                               "array").arg(f.name));
                    if (r.kind != QLatin1String("Array") && f.unwrapped)
                        fail(file.path, f.line, QStringLiteral("'unwrapped' on field '%1', which is "
                                                               "no array").arg(f.name));
                    const bool value = isValueKind(r.kind);
                    int flags = (f.nullable ? 1 : 0) | (f.required ? 2 : 0) | (f.unwrapped ? 8 : 0);
                    if (value && file.valuesRequired)
                        flags |= 2;
                    if (!value && file.referencesNotNillable)
                        flags |= 4;
                    const bool noItemName = f.itemName.isEmpty() || f.itemName == QLatin1String("*");
                    s << "    {" << cstr(f.name) << ", " << typeRef(r) << ", " << flags << ", "
                      << (noItemName ? QStringLiteral("nullptr") : cstr(f.itemName)) << "},\n";
                }
                s << "};\n";
            }
            typeRows << QStringLiteral("    {TypeForm::Contract, %1, %2, %3, %4, nullptr, 0, "
                                       "{Kind::String, \"\", \"\"}, nullptr, %5},")
                            .arg(cstr(file.ns), cstr(type.name),
                                 type.fields.isEmpty() ? QStringLiteral("nullptr") : id + "_fields")
                            .arg(type.fields.size())
                            .arg(type.line);
        } else if (type.form == QLatin1String("enum")) {
            s << "const char *const " << id << "_values[] = {";
            for (const QString &v : type.values)
                s << cstr(v) << ", ";
            s << "};\n";
            typeRows << QStringLiteral("    {TypeForm::Enum, %1, %2, nullptr, 0, %3_values, %4, "
                                       "{Kind::String, \"\", \"\"}, nullptr, %5},")
                            .arg(cstr(file.ns), cstr(type.name), id)
                            .arg(type.values.size())
                            .arg(type.line);
        } else {
            const Resolved r = resolver.resolve(file, type.itemType, type.line);
            if (r.kind == QLatin1String("Array"))
                fail(file.path, type.line, QStringLiteral("an array of arrays is not supported"));
            typeRows << QStringLiteral("    {TypeForm::Array, %1, %2, nullptr, 0, nullptr, 0, %3, "
                                       "%4, %5},")
                            .arg(cstr(file.ns), cstr(type.name), typeRef(r), cstr(type.itemName))
                            .arg(type.line);
        }
    }
    if (!typeRows.isEmpty())
        s << "const Type types[] = {\n" << typeRows.join(QLatin1Char('\n')) << "\n};\n";
    QStringList bindingRows;
    for (int b = 0; b < file.bindings.size(); ++b) {
        const BindingDecl &bd = file.bindings[b];
        QStringList opRows;
        for (int o = 0; o < bd.ops.size(); ++o) {
            const OpDecl &op = bd.ops[o];
            const QString pid = QStringLiteral("b%1_o%2_params").arg(b).arg(o);
            if (!op.params.isEmpty()) {
                s << "const Param " << pid << "[] = {\n";
                for (const FieldDecl &p : op.params) {
                    const Resolved r = resolver.resolve(file, p.type, op.line);
                    QString item = p.itemName;
                    if (r.kind == QLatin1String("Array") && item.isEmpty())
                        fail(file.path, op.line, QStringLiteral("array parameter '%1' needs "
                                                                ",items=Name").arg(p.name));
                    s << "    {" << cstr(p.name) << ", " << typeRef(r) << ", "
                      << (p.nullable ? 1 : 0) << ", "
                      << (item.isEmpty() ? QStringLiteral("nullptr") : cstr(item)) << "},\n";
                }
                s << "};\n";
            }
            const QString result = op.result.isEmpty()
                                       ? QStringLiteral("{Kind::Contract, \"\", \"\"}")
                                       : typeRef(resolver.resolve(file, op.result, op.line));
            opRows << QStringLiteral("    {%1, %2, %3, %4, %5},")
                          .arg(cstr(op.name), op.params.isEmpty() ? QStringLiteral("nullptr") : pid)
                          .arg(op.params.size())
                          .arg(result, op.resultName.isEmpty() ? QStringLiteral("nullptr")
                                                               : cstr(op.resultName));
        }
        const QString oid = QStringLiteral("b%1_ops").arg(b);
        if (!opRows.isEmpty())
            s << "const Operation " << oid << "[] = {\n" << opRows.join(QLatin1Char('\n')) << "\n};\n";
        const QString style = bd.style == QLatin1String("rpc")    ? QStringLiteral("Rpc")
                              : bd.style == QLatin1String("http") ? QStringLiteral("Http")
                                                                  : QStringLiteral("Document");
        bindingRows << QStringLiteral("    {%1, %2, %3, %4, Style::%5, %6, %7, %8},")
                           .arg(cstr(bd.contract), cstr(bd.tns), cstr(bd.encoding), cstr(bd.action),
                                style, opRows.isEmpty() ? QStringLiteral("nullptr") : oid)
                           .arg(opRows.size())
                           .arg(bd.unqualified ? QStringLiteral("true") : QStringLiteral("false"));
    }
    if (!bindingRows.isEmpty())
        s << "const Binding bindings[] = {\n" << bindingRows.join(QLatin1Char('\n')) << "\n};\n";
    s << "} // namespace\n\nextern const korva::soap::desc::File " << ident << ";\n"
      << "const korva::soap::desc::File " << ident << " = {" << cstr(QFileInfo(file.path).fileName())
      << ", " << cstr(file.ns) << ", " << (file.ordinal ? "true" : "false") << ", "
      << (typeRows.isEmpty() ? "nullptr" : "types") << ", " << typeRows.size() << ", "
      << (bindingRows.isEmpty() ? "nullptr" : "bindings") << ", " << bindingRows.size() << "};\n";
    return out;
}

void save(const QString &path, const QString &text)
{
    // Leave an unchanged output alone so that nothing downstream rebuilds.
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == text.toUtf8())
        return;
    old.close();
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        fail(path, 0, QStringLiteral("cannot write the file"));
    f.write(text.toUtf8());
    if (!f.commit())
        fail(path, 0, QStringLiteral("cannot write the file"));
}

int run(const QStringList &args)
{
    if (args.size() >= 3 && args[0] == QLatin1String("--catalogue")) {
        QString out;
        QTextStream s(&out);
        s << "// Generated by soapgen. Do not edit.\n#include \"platform/net/soap_descriptors.h\"\n\n";
        for (int i = 3; i < args.size(); ++i)
            s << "extern const korva::soap::desc::File " << args[i] << ";\n";
        s << "\nconst korva::soap::desc::Catalogue &" << args[2] << "()\n{\n"
          << "    static const korva::soap::desc::File *const files[] = {";
        for (int i = 3; i < args.size(); ++i)
            s << "&" << args[i] << ", ";
        if (args.size() == 3)
            s << "nullptr";
        s << "};\n    static const korva::soap::desc::Catalogue catalogue{files, "
          << (args.size() - 3) << "};\n    return catalogue;\n}\n";
        save(args[1], out);
        return 0;
    }
    if (args.size() < 5 || args[0] != QLatin1String("--out") || args[2] != QLatin1String("--ident")) {
        std::fprintf(stderr, "usage: soapgen --out FILE.cpp --ident ID MAIN.soap [CONTEXT.soap...]\n"
                             "       soapgen --catalogue FILE.cpp FUNCTION ID...\n");
        return 2;
    }
    QList<FileDecl> files;
    for (int i = 4; i < args.size(); ++i) {
        if (i > 4 && QFileInfo(args[i]) == QFileInfo(args[4]))
            continue;
        files << parse(args[i]);
    }
    QSet<QString> seen;
    for (const FileDecl &f : files) {
        if (seen.contains(f.ns))
            fail(f.path, 1, QStringLiteral("namespace '%1' is declared by another file too").arg(f.ns));
        seen.insert(f.ns);
    }
    const Resolver resolver(files);
    save(args[1], generate(files[0], resolver, args[3]));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    try {
        return run(args);
    } catch (const DeclError &e) {
        std::fprintf(stderr, "%s:%d: %s\n", qPrintable(e.file), e.line, qPrintable(e.message));
        return 1;
    }
}
