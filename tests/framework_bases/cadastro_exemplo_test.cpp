// The data window of the docs (docs/platform.md), compiled: a register grid and its record window
// built only from their designs (data sources and handlers by name) against a real table; a
// misspelt name in a design fails at creation; the doc quotes these files as they are.
#include "bases_fixture.h"

#include "U_CadastroExemplo.h"
#include "U_RegistroExemplo.h"

#include "support/modal_script.h"

#include "platform/ui/control_events.h"
#include "platform/ui/data/db_grid.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using korva::Form;
using korva::MessageKind;
namespace ModalResult = korva::ModalResult;

namespace {

class CadastroExemploTest : public BasesTest
{
protected:
    void SetUp() override
    {
        BasesTest::SetUp();
        exec("SET client_min_messages = warning");
        exec("CREATE TABLE IF NOT EXISTS korva.teste_cadastro (id serial PRIMARY KEY,"
             " nome varchar(30), valor numeric(10,2))");
        exec("GRANT SELECT, INSERT, UPDATE, DELETE ON korva.teste_cadastro TO korva_usuario");
        exec("GRANT USAGE ON SEQUENCE korva.teste_cadastro_id_seq TO korva_usuario");
        exec("TRUNCATE korva.teste_cadastro RESTART IDENTITY");
        exec("INSERT INTO korva.teste_cadastro (nome, valor) VALUES ('Ana', 10)");
    }

    std::string linhas()
    {
        return scalar("SELECT string_agg(nome || '=' || valor, ',' ORDER BY id)"
                      " FROM korva.teste_cadastro");
    }
};

// What the user does: focus the edit and type; the text reaches the field when it is left.
void digita(Form &w, QLineEdit *edit, const QString &texto)
{
    w.setActiveControl(edit);
    edit->selectAll();
    QTest::keyClicks(edit, texto);
}

} // namespace

TEST_F(CadastroExemploTest, RegisterAndRecordWindowsInsertEditAndDeleteThroughTheirDesigns)
{
    korva::test::ModalScript script;
    TF_CadastroExemplo *w = korva::createForm(F_CadastroExemplo, app.get());
    ASSERT_TRUE(F_RegistroExemplo);
    EXPECT_EQ(w->Grade->dataSource(), &w->DS_Lista);
    EXPECT_EQ(F_RegistroExemplo->E_Nome->dataSource(), &F_RegistroExemplo->DS_Registro);
    ASSERT_EQ(w->Grade->rowCount(), 1);
    EXPECT_EQ(w->Grade->cellText(0, 0), "Ana");
    EXPECT_EQ(w->Grade->cellText(0, 1), "10,00"); // the column's own display format

    // New: the record window opens on an inserted row, saves it and the list reads it back.
    script.expect("F_RegistroExemplo", [](Form &f) {
        auto &r = static_cast<TF_RegistroExemplo &>(f);
        EXPECT_EQ(r.activeControl(), r.E_Nome);
        digita(r, r.E_Nome, "Caio");
        digita(r, r.E_Valor, "1234,5");
        korva::userClick(r.B_Grava);
    });
    korva::userClick(w->B_Novo);
    EXPECT_EQ(linhas(), "Ana=10.00,Caio=1234.50");
    ASSERT_EQ(w->Grade->rowCount(), 2);
    EXPECT_EQ(w->Grade->cellText(1, 1), "1.234,50");

    // Change: a double click on the grid opens the current row.
    w->Q_Lista.last();
    script.expect("F_RegistroExemplo", [](Form &f) {
        auto &r = static_cast<TF_RegistroExemplo &>(f);
        EXPECT_EQ(r.E_Nome->text(), "Caio");
        digita(r, r.E_Valor, "35");
        korva::userClick(r.B_Grava);
    });
    QTest::mouseDClick(w->Grade->viewport(), Qt::LeftButton, {},
                       w->Grade->visualRect(w->Grade->model()->index(1, 0)).center());
    EXPECT_EQ(linhas(), "Ana=10.00,Caio=35.00");

    // Delete: the record window's question, then the row is gone from table and list.
    dialogs->expectMessage(MessageKind::Confirmation, "Deseja excluir registro?",
                           ModalResult::Yes);
    korva::userClick(w->B_Exclui);
    EXPECT_EQ(linhas(), "Ana=10.00");
    EXPECT_EQ(w->Q_Lista.recordCount(), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    w->free();
}

// A design with a misspelt name, as uic would set it up from the .ui file.
class TF_RegistroMalEscrito : public TF_RegistroExemplo
{
public:
    TF_RegistroMalEscrito(QObject *owner, const char *controle, const char *propriedade,
                          const char *nome)
        : TF_RegistroExemplo(owner)
    {
        findComponent(controle)->setProperty(propriedade, QString::fromLatin1(nome));
    }
};

TEST_F(CadastroExemploTest, AMisspeltNameInADesignFailsAtCreationNamingTheControlAndTheName)
{
    struct Caso
    {
        const char *controle;
        const char *propriedade;
        const char *nome;
        const char *erro;
    } casos[] = {
        {"E_Valor", "dataSource", "DS_Regsitro",
         "E_Valor: dataSource \"DS_Regsitro\" is no data source of F_RegistroExemplo"},
        {"B_Grava", "onClick", "B_GravaClik",
         "B_Grava: onClick names the handler \"B_GravaClik\", which F_RegistroExemplo does not "
         "have (a slot or Q_INVOKABLE method)"},
        {"E_Nome", "onExit", "FormClose",
         "E_Nome: the handler \"FormClose\" of F_RegistroExemplo does not take (QObject*) as "
         "onExit needs"},
        {"E_Nome", "onDblClik", "FormShow", "E_Nome has no event onDblClik (handler \"FormShow\")"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.erro);
        TF_RegistroMalEscrito *janela = nullptr;
        try {
            korva::createForm(janela, app.get(), caso.controle, caso.propriedade, caso.nome);
            ADD_FAILURE() << "created";
        } catch (const std::runtime_error &erro) {
            EXPECT_EQ(QString::fromUtf8(erro.what()), QString::fromLatin1(caso.erro));
        }
        EXPECT_EQ(janela, nullptr);
    }
}

// Every code block of the architecture notes (the pages of docs/) that starts with a comment
// naming one of these files is quoted from it verbatim, so the doc shows the compiled example.
TEST(CadastroDoc, TheArchitectureNotesQuoteTheCompiledExample)
{
    const QString raiz = QStringLiteral(KORVA_SOURCE_DIR "/");
    const QDir docs(raiz + "docs");
    const QStringList paginas = docs.entryList({QStringLiteral("*.md")}, QDir::Files);
    ASSERT_FALSE(paginas.isEmpty());
    QString texto;
    for (const QString &pagina : paginas) {
        QFile doc(docs.filePath(pagina));
        ASSERT_TRUE(doc.open(QIODevice::ReadOnly)) << pagina.toStdString();
        texto += QString::fromUtf8(doc.readAll());
    }
    static const QRegularExpression bloco(
        QStringLiteral("```[a-z]*\\n(?://|<!--) (tests/[^ \\n]+)(?: -->)?\\n(.*?)```"),
        QRegularExpression::DotMatchesEverythingOption);
    int citados = 0;
    for (auto it = bloco.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QFile fonte(raiz + m.captured(1));
        ASSERT_TRUE(fonte.open(QIODevice::ReadOnly)) << m.captured(1).toStdString();
        EXPECT_TRUE(QString::fromUtf8(fonte.readAll()).contains(m.captured(2)))
            << m.captured(1).toStdString() << " does not contain the doc's block:\n"
            << m.captured(2).toStdString();
        ++citados;
    }
    EXPECT_GE(citados, 5);
}
