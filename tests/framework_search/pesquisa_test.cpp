// The search dialogs against a real table: the wrapped statement, the search condition and its
// bound value, the single-row choice, title ordering, and the multi-select search.
#include "bases_fixture.h"

#include "C_Pesquisa.h"
#include "U_PesquisaGlobal.h"
#include "U_PesquisaGlobal2.h"
#include "U_PesquisaGlobal5.h"
#include "U_PesquisaGlobal5Report.h"
#include "U_AutenticaSenha.h"
#include "U_LoginFaturamento.h"
#include "U_LoginOrdemCompra.h"

#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/ui/control_events.h"
#include "platform/ui/translation_dispatcher.h"
#include "support/portuguese_texts.h"

#include <QComboBox>
#include <QRadioButton>
#include <QScopeGuard>

#include <vector>

using korva::test::ModalScript;

namespace {

// Runs the search dialogs inside scripted modal shows against a four-row table that is rebuilt
// before each test. A test registers what the user does in a ModalScript and then calls Open,
// which blocks while the script types, clicks and checks the rows; the returned value is checked
// afterwards. The script must therefore be registered before Open. The dialogs are reached through
// their global pointers, which SetUp fills and TearDown clears. Two tests skip the dialogs and
// call PoeCondicaoPesquisa directly on a query, and the last one switches languages on the forms.
class Pesquisa : public BasesTest
{
protected:
    void SetUp() override
    {
        BasesTest::SetUp();
        // The rows are picked to tell near misses apart: Abcde and xABCx both contain "abc" but
        // only one starts with it, 110 sorts before 20 as text but after it as a number, Zeca is
        // the one inactive row, and O'Brien brings a quote and a null date.
        exec("DROP TABLE IF EXISTS korva.teste_pesquisa;"
             "CREATE TABLE korva.teste_pesquisa (id integer, nome varchar(40), valor numeric(9,2),"
             " ativo numeric(1), nascimento date);"
             "INSERT INTO korva.teste_pesquisa VALUES"
             " (1, 'Abcde', 10.50, 1, '2024-03-01'), (2, 'xABCx', 20, 1, '2024-04-02'),"
             " (3, 'Zeca', 110, 0, '2023-03-01'), (4, 'O''Brien', 30, 1, NULL);");
        korva::createForm(F_PesquisaGlobal, app.get());
        korva::createForm(F_PesquisaGlobal2, app.get());
        korva::createForm(F_PesquisaGlobal5, app.get());
        korva::createForm(F_PesquisaGlobal5Report, app.get());
    }
    void TearDown() override
    {
        // The forms are not deleted here. The globals are cleared before the base class tears
        // down, so no later code reaches a form of this test through them.
        F_PesquisaGlobal = nullptr;
        F_PesquisaGlobal2 = nullptr;
        F_PesquisaGlobal5 = nullptr;
        F_PesquisaGlobal5Report = nullptr;
        BasesTest::TearDown();
    }
};

// Result columns are counted from 1 in this order: id is 1, nome 2, valor 3. It has no ORDER BY,
// so a test that compares row order adds its own or passes one to the dialog.
const QString Tabela =
    QStringLiteral("select id, nome, valor, ativo, nascimento from korva.teste_pesquisa");

// Walks the whole result and leaves the cursor on the first row, so a position set before the call
// is lost. An empty result gives an empty string.
QString ids(korva::Query &q)
{
    QStringList r;
    q.first();
    while (!q.eof()) {
        r << q.fieldByName("id")->asString();
        q.next();
    }
    q.first();
    return r.join(',');
}

void digita(QLineEdit *edit, const QString &texto)
{
    edit->setText(texto); // onChange follows the text
}

// ---- the condition -------------------------------------------------------------------------

struct CasoCondicao
{
    const char *coluna;
    const char *operador;
    CaixaPesquisa caixa;
    const char *texto;
    // From here on the fields are expectations: the exact WHERE line, the value bound to its
    // parameter, and the ids found, joined by commas.
    const char *linha;
    const char *valor;
    const char *achados;
};

TEST_F(Pesquisa, ConditionLineAndBoundValueByOperatorAndCase)
{
    // Text is trimmed, changed to the chosen case and given its wildcards: " abc " with Contendo
    // becomes %ABC% and finds Abcde and xABCx. With Identico the case counts, so "cx" misses
    // xABCx, which ends in "Cx". A number is cast to text only when a case is chosen: valor >= 30
    // compares numbers and finds 30 and 110, while valor < "2" in upper case compares text and
    // finds 10.50 and 110.00. Dates are matched as DD/MM/YYYY, so "01/03" finds 1 March of both
    // years and skips the null.
    const CasoCondicao casos[] = {
        {"nome", "Contendo", CaixaPesquisa::Maiusculas, " abc ",
         "WHERE Upper(\"nome\") LIKE :VALOR_PESQUISA", "%ABC%", "1,2"},
        {"nome", "Iniciado", CaixaPesquisa::Minusculas, "ABC",
         "WHERE Lower(\"nome\") LIKE :VALOR_PESQUISA", "abc%", "1"},
        {"nome", "Finalizado", CaixaPesquisa::Identico, "cx",
         "WHERE \"nome\" LIKE :VALOR_PESQUISA", "%cx", ""},
        {"nome", "=", CaixaPesquisa::Identico, "O'Brien", "WHERE \"nome\" = :VALOR_PESQUISA",
         "O'Brien", "4"},
        {"nome", "Contendo", CaixaPesquisa::Maiusculas, "'",
         "WHERE Upper(\"nome\") LIKE :VALOR_PESQUISA", "%'%", "4"},
        {"valor", "Contendo", CaixaPesquisa::Maiusculas, "10",
         "WHERE Upper(CAST(\"valor\" AS text)) LIKE :VALOR_PESQUISA", "%10%", "1,3"},
        {"valor", ">=", CaixaPesquisa::Identico, "30", "WHERE \"valor\" >= :VALOR_PESQUISA",
         "30", "3,4"},
        {"valor", "<", CaixaPesquisa::Maiusculas, "2",
         "WHERE Upper(CAST(\"valor\" AS text)) < :VALOR_PESQUISA", "2", "1,3"},
        {"nascimento", "Iniciado", CaixaPesquisa::Identico, "01/03",
         "WHERE to_char(\"nascimento\", 'DD/MM/YYYY') LIKE :VALOR_PESQUISA", "01/03%", "1,3"},
        {"id", "<>", CaixaPesquisa::Minusculas, "1",
         "WHERE Lower(CAST(\"id\" AS text)) <> :VALOR_PESQUISA", "1", "2,3,4"},
    };
    for (const CasoCondicao &c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + " " + c.operador + " " + c.texto);
        korva::Query q;
        q.setDatabaseName("Data_Base");
        q.sql().setLines({"SELECT * FROM (", Tabela + " order by id", ") X",
                          "/* Clausula WHERE */", "/* Clausula ORDER BY */"});
        q.open();
        // A previous condition is replaced, not added to.
        PoeCondicaoPesquisa(q, "nome", "=", CaixaPesquisa::Identico, "x");
        // No nome equals "x", so if this condition survived beside the next one, the rows would be
        // missing too, not just the line wrong.
        q.open();
        PoeCondicaoPesquisa(q, c.coluna, c.operador, c.caixa, c.texto);
        EXPECT_EQ(q.sql().lines(),
                  QStringList({"SELECT * FROM (", Tabela + " order by id", ") X",
                               "/* Clausula WHERE */", c.linha, "/* Clausula ORDER BY */"}));
        // The typed text travels as a bound value and not inside the statement, which is why
        // O'Brien needs no doubled quote.
        EXPECT_EQ(q.paramByName("VALOR_PESQUISA").value().toString(), c.valor);
        q.open();
        EXPECT_EQ(ids(q), c.achados);
    }
}

TEST_F(Pesquisa, BoundValueNeverTakesTheNameOfACallersParameter)
{
    korva::Query q;
    q.setDatabaseName("Data_Base");
    q.sql().setLines({"SELECT * FROM (", Tabela + " where id < :VALOR_PESQUISA", ") X",
                      "/* Clausula WHERE */", "/* Clausula ORDER BY */"});
    q.paramByName("VALOR_PESQUISA").setAsInteger(4);
    q.open();
    // The caller's statement already uses the name for its limit of 4. Sharing it would overwrite
    // that 4 with the search text, so the condition takes the suffix _2 and both values hold: id
    // below 4 and an "A" in the name give 1, 2 and 3.
    PoeCondicaoPesquisa(q, "nome", "Contendo", CaixaPesquisa::Maiusculas, "a");
    EXPECT_EQ(q.sql().at(4), "WHERE Upper(\"nome\") LIKE :VALOR_PESQUISA_2");
    q.open();
    EXPECT_EQ(ids(q), "1,2,3");
}

// ---- the three dialogs ---------------------------------------------------------------------

TEST_F(Pesquisa, EachDialogReturnsTheResultColumnOnOkAndNullOnCancelAndKeepsItsChoices)
{
    // Lets one loop drive three dialogs that are called differently: the first takes its statement
    // and settings as properties, the other two as arguments of Open.
    struct Dialogo
    {
        const char *nome;
        std::function<void(const QString &texto)> pesquisa; // run inside the modal show
        std::function<QVariant()> abre;
        std::function<korva::Form *()> janela;
    };
    // The result column is 2 in the three entries, so each should return nome. The first statement
    // carries its own :WordSearch parameter, while the others are passed without any condition.
    const Dialogo dialogos[] = {
        {"F_PesquisaGlobal",
         [](const QString &texto) {
             F_PesquisaGlobal->Word_Search->setText(texto);
             korva::userClick(F_PesquisaGlobal->B_Pesquisa);
         },
         [] {
             F_PesquisaGlobal->Query.sql().setLines(
                 {Tabela + " where upper(nome) like :WordSearch order by id"});
             F_PesquisaGlobal->ResultField = 2;
             F_PesquisaGlobal->WordSearch = true;
             return F_PesquisaGlobal->Open();
         },
         [] { return F_PesquisaGlobal; }},
        {"F_PesquisaGlobal2",
         [](const QString &texto) {
             F_PesquisaGlobal2->Word_Search->setText(texto);
             korva::userClick(F_PesquisaGlobal2->B_Pesquisa);
         },
         [] { return F_PesquisaGlobal2->Open(Tabela + " order by id", 2, 2, 1, pgWordSearch); },
         [] { return F_PesquisaGlobal2; }},
        {"F_PesquisaGlobal5",
         [](const QString &texto) {
             digita(F_PesquisaGlobal5->Word_Search, texto);
             korva::userClick(F_PesquisaGlobal5->B_Localiza);
         },
         [] {
             return F_PesquisaGlobal5->Open(Tabela, 2, 2, 3, pgWordSearch, "id");
         },
         [] { return F_PesquisaGlobal5; }},
    };
    for (const Dialogo &d : dialogos) {
        SCOPED_TRACE(d.nome);
        {
            // The script lives in its own block, so the cancelled run below starts with a fresh
            // one.
            ModalScript script;
            script.expect(d.nome, [&](korva::Form &f) {
                d.pesquisa("bc"); // two rows: Abcde and xABCx
                auto *q = &static_cast<TF_PesquisaBase &>(f).Query;
                EXPECT_EQ(ids(*q), "1,2");
                // ids left the cursor on Abcde. Moving on to xABCx shows that OK returns the
                // current row and not simply the first.
                q->next();
                korva::userClick(f.findComponent("B_OK"));
            });
            EXPECT_EQ(d.abre(), QVariant("xABCx"));
        }
        EXPECT_FALSE(static_cast<TF_PesquisaBase *>(d.janela())->Query.isActive());
        {
            ModalScript script;
            script.expect(d.nome, [](korva::Form &f) {
                korva::userClick(f.findComponent("B_Cancela"));
            });
            EXPECT_TRUE(d.abre().isNull());
        }
    }
    // The values still come from the row confirmed in the first run, id 2 and valor 20, although a
    // cancelled run came after it.
    EXPECT_EQ(F_PesquisaGlobal->GetResults(1).toInt(), 2);
    EXPECT_EQ(F_PesquisaGlobal->GetResults(3).toString(), "20");
    // Column, operator and case stay for the next use.
    F_PesquisaGlobal5->ComboBox2->setCurrentIndex(3);
    // Set between two openings of the same form object. The text "bc" is left over from the first
    // run's search.
    F_PesquisaGlobal5->RadioIdentico->setChecked(true);
    ModalScript script;
    script.expect("F_PesquisaGlobal5", [](korva::Form &) {
        EXPECT_EQ(F_PesquisaGlobal5->ComboBox2->currentText(), "=");
        EXPECT_TRUE(F_PesquisaGlobal5->RadioIdentico->isChecked());
        EXPECT_EQ(F_PesquisaGlobal5->Word_Search->text(), "bc");
        korva::userClick(F_PesquisaGlobal5->B_Cancela);
    });
    F_PesquisaGlobal5->Open(Tabela, 2, 2, 4, pgWordSearch);
}

TEST_F(Pesquisa, NewestDialogChoosesASingleRowAtOnceAndStaysWithSeveralOrNone)
{
    ModalScript script;
    script.expect("F_PesquisaGlobal5", [](korva::Form &) {
        TF_PesquisaGlobal5 &f = *F_PesquisaGlobal5;
        EXPECT_FALSE(f.B_Localiza->isEnabled()); // nothing typed yet
        EXPECT_EQ(f.activeControl(), f.Word_Search);
        EXPECT_EQ(f.ComboBox1->findText("rowid", Qt::MatchFixedString), -1);
        EXPECT_FALSE(f.DBGrid1->dataSet()->fieldByName("rowid")->isVisible());
        digita(f.Word_Search, "nada");
        EXPECT_TRUE(f.B_Localiza->isEnabled());
        korva::userClick(f.B_Localiza);
        EXPECT_TRUE(f.Query.isEmpty());
        // An empty result must leave the dialog open, so that the user can type something else.
        EXPECT_EQ(f.modalResult(), korva::ModalResult::None);
        digita(f.Word_Search, "e");
        // Starts from the last row so that the check for record 1 proves the search moved the
        // cursor. "e" is found in Abcde, Zeca and O'Brien, and with three rows the dialog stays
        // open.
        f.Query.last();
        korva::userClick(f.B_Localiza);
        EXPECT_EQ(f.Query.recNo(), 1);
        EXPECT_EQ(ids(f.Query), "1,3,4");
        // A title click orders by the column (rowid is hidden: 1 is nome) and keeps the
        // condition.
        f.DBGrid1->onTitleClick(1);
        EXPECT_EQ(f.Query.sql().lines().mid(3),
                  QStringList({"/* Clausula WHERE */", "WHERE Upper(\"nome\") LIKE :VALOR_PESQUISA",
                               "/* Clausula ORDER BY */", "ORDER BY \"nome\""}));
        // Ordered by name: Abcde, O'Brien, Zeca. The condition for "e" still applies, so row 2
        // stays out.
        EXPECT_EQ(ids(f.Query), "1,4,3");
        f.DBGrid1->onTitleClick(2); // valor
        digita(f.Word_Search, "zec");
        // Only Zeca matches, so this click alone ends the modal show; B_OK is not pressed.
        korva::userClick(f.B_Localiza);
    });
    // The hidden rowid still counts for the result column: 2 is id. If it were skipped, 2 would be
    // nome and toInt would give 0 for "Zeca".
    const QVariant escolhido = F_PesquisaGlobal5->Open(
        "select id rowid, id, nome, valor from korva.teste_pesquisa", 2, 3, 3, pgWordSearch,
        "id");
    EXPECT_EQ(escolhido.toInt(), 3);
}

TEST_F(Pesquisa, StatementThatDoesNotOpenRaisesFromOpen)
{
    // No script is registered, because the error has to leave Open before a dialog is shown.
    EXPECT_ANY_THROW(F_PesquisaGlobal5->Open("select nada from korva.teste_pesquisa", 1, 1, 1,
                                             pgWordSearch));
    EXPECT_ANY_THROW(F_PesquisaGlobal2->Open("select from where", 1, 1, 1, pgSingle));
}

TEST_F(Pesquisa, OldestDialogOrdersAscendingThenDescendingAndRestoresAfterAFilterError)
{
    ModalScript script;
    script.expect("F_PesquisaGlobal", [this](korva::Form &) {
        TF_PesquisaGlobal &f = *F_PesquisaGlobal;
        f.RadioButton2->setChecked(true); // Iniciado por
        f.Word_Search->setText("  z");
        korva::userClick(f.B_Pesquisa);
        // The leading blanks are dropped and the text is put in upper case, to match the
        // upper(nome) of the caller's statement.
        EXPECT_EQ(f.Query.paramByName("WordSearch").value().toString(), "Z%");
        EXPECT_EQ(ids(f.Query), "3");
        f.RadioButton1->setChecked(true);
        f.Word_Search->setText("");
        korva::userClick(f.B_Pesquisa);
        EXPECT_EQ(ids(f.Query), "1,2,3,4");

        f.DBGrid1->onTitleClick(2); // valor
        // The three lines given to the query below are now one, and "order by id" has been
        // replaced. The trailing comment records the direction.
        EXPECT_TRUE(f.Query.sql().text().endsWith(
            " where upper(nome) like :WordSearch order by \"valor\" ASC /* ORDER ASC */\n"))
            << f.Query.sql().text().toStdString();
        EXPECT_EQ(ids(f.Query), "1,2,4,3");
        // A second click on the same title reverses the order: 10.50, 20, 30, 110 becomes 110, 30,
        // 20, 10.50.
        f.DBGrid1->onTitleClick(2);
        EXPECT_EQ(ids(f.Query), "3,4,2,1");
        EXPECT_TRUE(f.Query.sql().text().contains("\"valor\" DESC /* ORDER DESC */"));

        // A column whose name the statement cannot order by: the rows stay.
        const QString antes = f.Query.sql().text();
        // The message is announced before the click that causes it. Afterwards both the statement
        // and the descending rows must be as they were.
        dialogs->expectMessage(korva::MessageKind::Error, "Erro no filtro!");
        f.DBGrid1->setColumns({{"nao_existe"}});
        f.DBGrid1->onTitleClick(0);
        EXPECT_EQ(f.Query.sql().text(), antes);
        EXPECT_EQ(ids(f.Query), "3,4,2,1");
        korva::userClick(f.B_Cancela);
    });
    F_PesquisaGlobal->Query.sql().setLines({Tabela, "where upper(nome) like :WordSearch",
                                           "order by id"});
    F_PesquisaGlobal->WordSearch = true;
    EXPECT_TRUE(F_PesquisaGlobal->Open().isNull());
}

// ---- the multi-select search ---------------------------------------------------------------

TEST_F(Pesquisa, ActiveFilterFoundUnnamedShowsActiveRowsAndBothBoxesOffBlockTheSearch)
{
    TF_PesquisaGlobal5Report &f = *F_PesquisaGlobal5Report;
    f.parametrosPesquisa.Sql = Tabela + " order by id";
    ModalScript script;
    script.expect("F_PesquisaGlobal5Report", [&](korva::Form &) {
        // The test names no active column; the dialog found ativo in the result by itself. It then
        // opens with the active rows only, leaves that column out of the search choices and starts
        // on nome.
        EXPECT_EQ(f.parametrosPesquisa.nomeCampoAtivo, "ATIVO");
        EXPECT_FALSE(f.pnlAtivo->isHidden());
        EXPECT_TRUE(f.pnlMultiplasSelecao->isHidden());
        EXPECT_EQ(ids(f.Query), "1,2,4");
        EXPECT_EQ(f.ComboBox1->findText("ativo"), -1);
        EXPECT_EQ(f.ComboBox1->currentText(), "nome");
        EXPECT_EQ(f.ComboBox2->currentText(), "Contendo");
        // Only inactive rows, drawn red.
        f.chkInativos->setChecked(true);
        f.chkAtivos->setChecked(false);
        f.chkAtivos->click(); // on again: both
        EXPECT_EQ(ids(f.Query), "1,2,3,4");
        // Puts the focus on row 0, since the focused row has its own background. Row 2, counted
        // from 0, is then Zeca, the inactive one.
        f.Query.first();
        const auto estilo = f.cxGrid1->cellStyle(2, 2); // Zeca, not the focused row
        EXPECT_EQ(estilo.textColor, QColor(Qt::red));
        const auto focada = f.cxGrid1->cellStyle(0, 2);
        EXPECT_EQ(focada.background, QColor(10, 36, 106));
        dialogs->expectMessage(korva::MessageKind::Information,
                               "Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
        // In Qt setChecked does not emit clicked, but click does. The click on the second box
        // leaves both off, which brings the message and keeps the four rows.
        f.chkAtivos->setChecked(false);
        f.chkInativos->click();
        EXPECT_EQ(ids(f.Query), "1,2,3,4");
        korva::userClick(f.B_Cancela);
    });
    EXPECT_FALSE(f.Open().has_value());
    EXPECT_TRUE(f.parametrosPesquisa.Sql.isEmpty()); // reset after a cancel
    EXPECT_TRUE(f.parametrosPesquisa.nomeCampoAtivo.isEmpty());
}

TEST_F(Pesquisa, MultiSelectReturnsTheMarkedRowsInResultOrderAndASingleRowUnmarked)
{
    TF_PesquisaGlobal5Report &f = *F_PesquisaGlobal5Report;
    // Has to run before every Open, because Open puts the parameters back to their defaults when
    // it ends. The mark column sel comes first in the statement and is not counted for
    // ResultField, so 1 is id and 2 is nome.
    const auto prepara = [&] {
        f.parametrosPesquisa.Sql =
            "select 0 sel, id, nome from korva.teste_pesquisa order by id";
        f.parametrosPesquisa.utilizaMultiplasSelecao = true;
        f.parametrosPesquisa.ResultField = 2; // nome, counted after SEL
    };
    prepara();
    ModalScript script;
    script.expect("F_PesquisaGlobal5Report", [&](korva::Form &) {
        EXPECT_FALSE(f.pnlMultiplasSelecao->isHidden());
        EXPECT_TRUE(f.pnlAtivo->isHidden());
        EXPECT_EQ(f.ComboBox1->findText("sel"), -1);
        EXPECT_EQ(f.cxGrid1->column(0).fieldName, "sel");
        EXPECT_TRUE(f.cxGrid1->column(0).checkBox);
        EXPECT_FALSE(f.cxGrid1->column(4).visible);
        f.Query.setRecNo(2);
        korva::userClick(f.b_SelecionarTodos);
        // Marking the rows walks through them, yet the user's place must be kept.
        EXPECT_EQ(f.Query.recNo(), 2);
        f.Query.setRecNo(2);
        f.Query.edit();
        f.Query.fieldByName("sel")->setAsString("0");
        f.Query.post();
        // Row 2 was unmarked by hand, so the first inversion marks only row 2 and the second
        // restores 1, 3 and 4.
        korva::userClick(f.b_InverterSelecao);
        korva::userClick(f.b_InverterSelecao); // back: 1, 3 and 4 marked
        korva::userClick(f.B_OK);
    });
    const auto lista = f.Open();
    ASSERT_TRUE(lista.has_value());
    EXPECT_EQ(*lista, QStringList({"Abcde", "Zeca", "O'Brien"}));
    EXPECT_FALSE(f.parametrosPesquisa.utilizaMultiplasSelecao);

    prepara();
    script.expect("F_PesquisaGlobal5Report", [&](korva::Form &) {
        digita(f.Word_Search, "zec");
        korva::userClick(f.B_Localiza); // one row: chosen at once, unmarked
    });
    // If the dialog closed without a choice, the comparison fails showing "none" instead of
    // throwing.
    EXPECT_EQ(f.Open().value_or(QStringList{"none"}), QStringList({"Zeca"}));
}

TEST_F(Pesquisa, MultiSelectErrorResetsTheParametersAndReachesTheCaller)
{
    TF_PesquisaGlobal5Report &f = *F_PesquisaGlobal5Report;
    f.parametrosPesquisa.Sql = "select nada from lugar_nenhum";
    // Differs from the default of 1, so the reset after the error can be seen.
    f.parametrosPesquisa.ResultField = 5;
    EXPECT_ANY_THROW(f.Open());
    EXPECT_TRUE(f.parametrosPesquisa.Sql.isEmpty());
    EXPECT_EQ(f.parametrosPesquisa.ResultField, QVariant(1));
    EXPECT_EQ(f.parametrosPesquisa.DefaultOperator, QVariant(3));
}

} // namespace

// The search, multi-select search and login dialogs, opened in Spanish and in English, show no
// Portuguese caption, hint or column title that the framework's catalogs translate.
TEST_F(Pesquisa, SearchAndLoginDialogsSpeakSpanishAndEnglish)
{
    std::vector<korva::Form *> janelas{F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
                                       F_PesquisaGlobal5Report};
    janelas.push_back(korva::createForm<TF_LoginOrdemCompra>(app.get()));
    janelas.push_back(korva::createForm<TF_LoginFaturamento>(app.get()));
    janelas.push_back(korva::createForm<TF_AutenticaSenha>(app.get()));
    const QStringList catalogos{QStringLiteral("src/framework/translations/korva_framework"),
                                QStringLiteral("src/platform/ui/translations/korva_platform_ui")};
    // Brings language 1 back even if the loop is left by an exception.
    auto restaura = qScopeGuard([&] { app->translations().setActiveLanguage(1); });
    for (korva::Form *janela : janelas) {
        SCOPED_TRACE(janela->objectName().toStdString());
        for (const auto &[idioma, codigo] : {std::pair{2, "es"}, std::pair{3, "en"}}) {
            SCOPED_TRACE(codigo);
            app->translations().setActiveLanguage(idioma);
            // The texts are joined so that a failure lists the ones still in Portuguese.
            EXPECT_EQ(korva::test::portugueseTexts(janela, catalogos, codigo).join('\n').toStdString(),
                      "");
        }
        app->translations().setActiveLanguage(1);
        // The control: in language 1 the same scan must find Portuguese texts, otherwise the empty
        // results above would prove nothing.
        EXPECT_FALSE(korva::test::portugueseTexts(janela, catalogos, "en").isEmpty());
    }
}
