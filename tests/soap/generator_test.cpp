// The declaration generator on broken declarations: each stops the build with file:line and
// one exact message; sound ones go through.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One row of the table: up to three declaration texts and what the generator must print. A single
// test body writes the texts that are not null into a temporary directory, runs the generator
// there and compares stderr, exit code and the presence of out.cpp, so a new rule needs a new row
// and no new code.
struct GenCase
{
    // Also gives the test its name, with '_' for whatever is not a letter or digit. gtest refuses
    // equal names, so two titles must differ in more than blanks and punctuation.
    const char *title;
    // Lines count from 1, and an expected position follows from that: with 'namespace' on 1,
    // 'order' on 2 and 'contract X' on 3, the fields start on 4, so the repeated 'Campo' of the
    // duplicate-field row is a.soap:6.
    const char *main;     // a.soap
    const char *context;  // b.soap, or nullptr
    const char *context2; // c.soap, or nullptr
    // Compared as a whole, so a second message or a stray warning fails the row too. It must not
    // be null: its first character also decides which exit code and output file are expected.
    const char *expected; // stderr, "" when the file must go through
};

const GenCase kCases[] = {
    {"unresolved type", "namespace A\norder declared\ncontract X\n    Campo Nada\n", nullptr,
     nullptr, "a.soap:4: unresolved type 'Nada'"},
    {"unresolved qualified type",
     "namespace A\norder declared\ncontract X\n    Campo Y@C\n",
     "namespace B\norder declared\ncontract Y\n", nullptr, "a.soap:4: unresolved type 'Y@C'"},
    {"ambiguous type",
     "namespace A\norder declared\ncontract X\n    Campo Y\n",
     "namespace B\norder declared\ncontract Y\n", "namespace C\norder declared\ncontract Y\n",
     "a.soap:4: ambiguous type 'Y': declared in B, C; write Y@Namespace"},
    {"qualified name settles the ambiguity",
     "namespace A\norder declared\ncontract X\n    Campo Y@C\n",
     "namespace B\norder declared\ncontract Y\n", "namespace C\norder declared\ncontract Y\n", ""},
    {"own namespace wins over others",
     "namespace A\norder declared\ncontract Y\ncontract X\n    Campo Y\n",
     "namespace B\norder declared\ncontract Y\n", nullptr, ""},
    {"unresolved operation result",
     "namespace A\norder declared\nbinding I\nop Faz p:string -> Nada\n", nullptr, nullptr,
     "a.soap:4: unresolved type 'Nada'"},
    {"duplicate field",
     "namespace A\norder declared\ncontract X\n    Campo int\n    Outro string\n    Campo int\n",
     nullptr, nullptr, "a.soap:6: duplicate field 'Campo' in contract 'X'"},
    {"duplicate enumeration value",
     "namespace A\norder declared\nenum E\n    Sim Nao\n    Talvez Sim\n", nullptr, nullptr,
     "a.soap:5: duplicate value 'Sim' in enumeration 'E'"},
    {"duplicate type", "namespace A\norder declared\nenum E\n    Sim\ncontract E\n", nullptr,
     nullptr, "a.soap:5: duplicate type 'E'"},
    {"field out of order in an ordinal namespace",
     "namespace A\norder ordinal\ncontract X\n    Beta int\n    Alfa int\n", nullptr, nullptr,
     "a.soap:5: field 'Alfa' of contract 'X' is out of order in an ordinal namespace (it must "
     "come before 'Beta')"},
    {"ordinal order is by code unit, capitals first",
     "namespace A\norder ordinal\ncontract X\n    Zeta int\n    alfa int\n", nullptr, nullptr, ""},
    {"declared order takes any order",
     "namespace A\norder declared\ncontract X\n    Beta int\n    Alfa int\n", nullptr, nullptr, ""},
    {"a contract of an ordinal file keeps its declared order",
     "namespace A\norder ordinal\ncontract B order=declared\n    Zeta int\n    Alfa int\n"
     "contract C\n    Alfa int\n    Beta int\n",
     nullptr, nullptr, ""},
    {"the next contract's order is still checked",
     "namespace A\norder ordinal\ncontract B order=declared\n    Zeta int\n    Alfa int\n"
     "contract C\n    Beta int\n    Alfa int\n",
     nullptr, nullptr,
     "a.soap:8: field 'Alfa' of contract 'C' is out of order in an ordinal namespace (it must "
     "come before 'Beta')"},
    {"unknown contract setting", "namespace A\norder ordinal\ncontract B ordem=declarada\n",
     nullptr, nullptr, "a.soap:3: unknown contract setting 'ordem=declarada'"},
    {"array field without item name",
     "namespace A\norder declared\ncontract X\n    Lista ArrayOfint\n", nullptr, nullptr,
     "a.soap:4: array field 'Lista' needs items=Name"},
    {"unknown field mark", "namespace A\norder declared\ncontract X\n    Campo int *\n", nullptr,
     nullptr, "a.soap:4: unknown field mark '*'"},
    {"header missing", "contract X\n", nullptr, nullptr,
     "a.soap:1: the 'namespace' and 'order' lines come first"},
    {"operation outside a binding", "namespace A\norder declared\nop Faz\n", nullptr, nullptr,
     "a.soap:3: 'op' outside a binding"},
    {"a '#' inside a word is text, one after a blank starts a comment",
     "namespace urn:A\norder declared\nbinding I tns=urn:A action=urn:A#%operationName% "
     "style=rpc   # RPC/encoded\nop Faz p:string\n",
     nullptr, nullptr, ""},
    {"the text after a SOAPAction's '#' is still read",
     "namespace urn:A\norder declared\nbinding I action=urn:A#%operationName% stile=rpc\n",
     nullptr, nullptr, "a.soap:3: unknown binding setting 'stile=rpc'"},
    {"defaults, short, unsignedByte, xml, items=*, unwrapped, http and unqualified go through",
     "namespace A\norder declared\ndefaults values=required references=not-nillable\n"
     "contract X\n    S short\n    B unsignedByte ?\n    E xml\n    L ArrayOfint items=*\n"
     "    U ArrayOfint items=int unwrapped\n"
     "binding I encoding=none action= style=http form=unqualified\nop Faz x:X -> X,name=return\n",
     nullptr, nullptr, ""},
    {"defaults after a type", "namespace A\norder declared\ncontract X\ndefaults values=required\n",
     nullptr, nullptr, "a.soap:4: 'defaults' comes before any type or binding"},
    {"unknown default", "namespace A\norder declared\ndefaults values=sometimes\n", nullptr,
     nullptr, "a.soap:3: unknown default 'values=sometimes'"},
    {"unwrapped on a field that is no array",
     "namespace A\norder declared\ncontract X\n    Campo string unwrapped\n", nullptr, nullptr,
     "a.soap:4: 'unwrapped' on field 'Campo', which is no array"},
    {"unknown result mark",
     "namespace A\norder declared\nbinding I\nop Faz -> string,nome=retorno\n", nullptr,
     nullptr, "a.soap:4: unknown result mark 'nome=retorno'"},
    {"unknown binding form", "namespace A\norder declared\nbinding I form=loose\n", nullptr,
     nullptr, "a.soap:3: unknown binding setting 'form=loose'"},
    {"same namespace in two files", "namespace A\norder declared\n",
     "namespace A\norder declared\n", nullptr,
     "b.soap:1: namespace 'A' is declared by another file too"},
};

// Holds no state. Each row makes its own directory and process, so rows can run alone or in any
// order.
class GeneratorErrors : public ::testing::TestWithParam<GenCase> {};

TEST_P(GeneratorErrors, StopsWithFileLineAndMessage)
{
    const GenCase &c = GetParam();
    // Starts empty and is removed at the end of the row, so an out.cpp found below can only come
    // from this run.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The child process inherits this directory. That lets the arguments be bare file names, and
    // the messages then begin with "a.soap:4" and not with a temporary path that changes from run
    // to run.
    QDir::setCurrent(dir.path());
    // Returns nothing because ASSERT_TRUE needs a void function; a failed open leaves the lambda,
    // not the test. The QFile closes when the lambda ends, so the text is on disk before the
    // generator starts.
    auto write = [&](const char *name, const char *text) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("a.soap", c.main);
    // The context files follow a.soap in the list. The row with one namespace in two files expects
    // the clash at b.soap:1, the later of the two.
    QStringList args{"--out", "out.cpp", "--ident", "decl_a", "a.soap"};
    if (c.context) {
        write("b.soap", c.context);
        args << "b.soap";
    }
    if (c.context2) {
        write("c.soap", c.context2);
        args << "c.soap";
    }
    QProcess gen;
    gen.start(QStringLiteral(SOAPGEN_PATH), args);
    // Also false when the program could not be started or runs longer than 10 seconds, so the test
    // stops before it reads an exit code that means nothing.
    ASSERT_TRUE(gen.waitForFinished(10000));
    const QString err = QString::fromUtf8(gen.readAllStandardError()).trimmed();
    EXPECT_EQ(err.toStdString(), c.expected);
    // An empty expectation starts with the terminating zero, which reads as false: exit code 0.
    // Any message means 1.
    EXPECT_EQ(gen.exitCode(), *c.expected ? 1 : 0);
    // A stopped run must leave no output that a build could pick up; a sound one must have written
    // it.
    EXPECT_EQ(QFile::exists(dir.filePath("out.cpp")), !*c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, GeneratorErrors, ::testing::ValuesIn(kCases),
                         [](const auto &info) {
                             // gtest takes letters, digits and '_' in a parameter's name:
                             // "unresolved type" becomes "unresolved_type".
                             std::string name;
                             // The cast matters for bytes above 127: std::isalnum is undefined for
                             // a negative char.
                             for (const char *p = info.param.title; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

} // namespace
