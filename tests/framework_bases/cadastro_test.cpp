// The register window base on a real table with an update object and a statement parameter:
// button states by rights and rows, title ordering, and the criteria filter dialog (criterion
// lines and bound values, unsafe values, refused criteria, criteria kept between filters).
#include "bases_fixture.h"
#include "exemplos.h"

#include "U_FiltroGlobal2.h"
#include "U_Listagem5.h"
#include "U_Preview.h"
#include "log_auditoria.h"

#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_navigator.h"
#include "platform/ui/data/grid_view.h"
#include "support/modal_script.h"
#include "platform/ui/translation_dispatcher.h"

#include <QTest>

// GoogleTest looks PrintTo up through the namespace of the argument, so the overload has to sit
// where QString is declared, which these macros provide when Qt is built inside a namespace. With
// it a failed comparison shows readable text instead of a dump of the string's elements.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &texto, std::ostream *os)
{
    *os << '"' << texto.toStdString() << '"';
}
QT_END_NAMESPACE

using korva::Form;
using korva::MessageKind;
namespace ModalResult = korva::ModalResult;

namespace {

// The table is wrapped in an outer select so that a WHERE added on a later line applies to the
// alias t and never collides with the inner one. With MINIMO at 1 the row worth 0.5 stays hidden
// whatever the criteria say, which leaves ids 1 to 4.
const QString Base = "select * from (select id, nome, valor, data from korva.teste_entrada"
                     " where valor >= :MINIMO) t";
const QString ErroCriterio = "Erro no Critério de Seleção!";
const QString DataInvalida = "Data Inválida!\n\rFormato válido : DD/MM/AAAA";

// One row of the dialog's criteria grid. The tests fill it by position, so the order of these
// members is part of their meaning. Values are text as the user types them, including numbers and
// dates, and valor2 matters for ENTRE, as in ENTRE 10 and 20.5.
struct Criterio
{
    QString conector, campo, operador, valor1, valor2;
};

// The cast is unchecked. It holds because the callers receive the form from a script step
// registered under the name F_FiltroGlobal2.
TF_FiltroGlobal2 &dialogo(Form &f)
{
    return static_cast<TF_FiltroGlobal2 &>(f);
}

// What the user types into the criteria panels, one row after the other at the end.
void preenche(TF_FiltroGlobal2 &d, const QList<Criterio> &criterios)
{
    // Rows are written straight to the data set, not through the edits. Criteria kept from an
    // earlier filter therefore stay in front, and each new row is posted before the next one is
    // appended.
    for (const Criterio &c : criterios) {
        korva::DataSet &q = *d.Q_Criterio;
        q.append();
        q.fieldByName("CONECTOR")->setAsString(c.conector);
        q.fieldByName("CAMPO")->setAsString(c.campo);
        q.fieldByName("OPERADOR")->setAsString(c.operador);
        q.fieldByName("VALOR1")->setAsString(c.valor1);
        q.fieldByName("VALOR2")->setAsString(c.valor2);
        q.post();
    }
}

// Reading moves the cursor: it walks from the first row to the end and then returns to the first,
// so a caller's previous position is lost. Values come back trimmed and in data set order, and an
// empty set gives an empty list.
QStringList linhasDe(korva::Query &q, const QString &campo)
{
    QStringList valores;
    for (q.first(); !q.eof(); q.next())
        valores << q.fieldByName(campo)->asString().trimmed();
    q.first();
    return valores;
}

class CadastroTest : public BasesTest
{
protected:
    // The base fixture runs first because the statements below need its connection. The table
    // survives between runs, so it is emptied and refilled for each test, and the rights are
    // emptied too, since a leftover row would disable buttons. The window is created last, when
    // its table is ready.
    void SetUp() override
    {
        BasesTest::SetUp();
        exec("SET client_min_messages = warning");
        exec("CREATE TABLE IF NOT EXISTS korva.teste_entrada (id integer PRIMARY KEY,"
             " nome varchar(30), valor numeric(10,2), data timestamp)");
        exec("GRANT SELECT, INSERT, UPDATE, DELETE ON korva.teste_entrada TO korva_usuario");
        exec("DELETE FROM korva.teste_entrada; DELETE FROM korva.direito_usuario");
        // The rows are chosen to separate the operators: 1 and 4 share a prefix and a date at
        // midnight, 2 has a time of day and a fractional value, 3 and 5 have no date, and 5 lies
        // below the usual MINIMO of 1.
        exec("INSERT INTO korva.teste_entrada VALUES (1, 'Ana', 10, '2024-01-05'),"
             " (2, 'Bia', 20.5, '2024-02-10 08:30'), (3, 'Caio', 30, NULL),"
             " (4, 'Ana Paula', 5, '2024-01-05'), (5, 'Oculto', 0.5, NULL)");
        script = std::make_unique<korva::test::ModalScript>();
        w = korva::createForm(F_ExemploCadastro, static_cast<QObject *>(app.get()));
    }

    // The session user is restored first, because the limited user might not be allowed the
    // cleanup that follows. The script goes before the window it acts on, and the window goes
    // before the base fixture releases the application that owns it. Clearing the global pointer
    // keeps the next test from finding a freed window.
    void TearDown() override
    {
        exec("RESET SESSION AUTHORIZATION");
        script.reset();
        if (F_ExemploCadastro)
            F_ExemploCadastro->free();
        F_ExemploCadastro = nullptr;
        BasesTest::TearDown();
    }

    // A 1 denies the right, in the order insert, update, delete, so "1, 0, 0" forbids new rows.
    // The row has to be inserted before the session changes user, as later statements run with
    // that user's privileges. The name is stored in upper case although the role is written in
    // lower case.
    void comoComprador(const std::string &direitos)
    {
        exec("INSERT INTO korva.direito_usuario (usuario, no_insert, no_update, no_delete)"
             " VALUES ('COMPRADOR', " + direitos + ")");
        exec("SET SESSION AUTHORIZATION comprador");
    }

    // The ids are joined in the order of the data set, so a comparison checks the ordering as well
    // as which rows passed the filter.
    QString ids() { return linhasDe(*w->MainTable, "id").join(','); }
    QStringList sql() { return w->MainTable->sql().lines(); }

    // Runs the filter button with the dialog scripted.
    void filtra(std::function<void(TF_FiltroGlobal2 &)> acao)
    {
        // The step must be queued before the click, because the click opens a modal dialog and
        // returns only once the step has closed it. The action is copied into the step, which the
        // script stores.
        script->expect("F_FiltroGlobal2", [acao](Form &f) { acao(dialogo(f)); });
        korva::userClick(w->B_Filtro);
    }
    // Filters with these criteria and OK.
    void filtraCom(const QList<Criterio> &criterios)
    {
        // Capturing the criteria by reference is enough here: the dialog runs inside the filtra
        // call, while the argument still exists.
        filtra([&](TF_FiltroGlobal2 &d) {
            preenche(d, criterios);
            korva::userClick(d.B_OK);
        });
    }

    std::unique_ptr<korva::test::ModalScript> script;
    TF_ExemploCadastro *w = nullptr;
};

} // namespace

TEST_F(CadastroTest, ButtonsFollowRightsAndRowsAndTheMenuFollowsTheButtons)
{
    struct Caso
    {
        const char *direitos; // no_insert, no_update, no_delete
        double minimo;        // 1000: an empty result
        bool novo, altera, exclui, imprime;
    };
    // The highest value in the table is 30, so a minimum of 1000 gives no rows. Without rows,
    // change, delete and print are off whatever the rights, while the new button depends on the
    // insert right alone. Print depends on rows and on no right, and a denied update leaves the
    // change button on.
    const Caso casos[] = {
        {"0, 0, 0", 1, true, true, true, true},
        {"1, 0, 0", 1, false, true, true, true},
        {"0, 1, 0", 1, true, true, true, true}, // the record window opens read-only
        {"0, 0, 1", 1, true, true, false, true},
        {"0, 0, 0", 1000, true, false, false, false},
        {"1, 0, 0", 1000, false, false, false, false},
        {"0, 1, 0", 1000, true, false, false, false},
        {"0, 0, 1", 1000, true, false, false, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.direitos) + " minimo " + std::to_string(caso.minimo));
        // The previous case left the session as the limited user. The original user must be back
        // before the rights are deleted and a new row is written for this case.
        exec("RESET SESSION AUTHORIZATION");
        exec("DELETE FROM korva.direito_usuario");
        comoComprador(caso.direitos);
        w->minimo = caso.minimo;
        // The table is closed so that showing the window opens it again with the new minimum. An
        // already open result would still hold the rows of the previous case.
        w->MainTable->close();
        w->show();
        EXPECT_EQ(korva::isEnabled(w->B_Novo), caso.novo);
        EXPECT_EQ(korva::isEnabled(w->B_Altera), caso.altera);
        EXPECT_EQ(korva::isEnabled(w->B_Exclui), caso.exclui);
        EXPECT_EQ(korva::isEnabled(w->B_Print), caso.imprime);
        EXPECT_EQ(korva::isEnabled(w->Novo1), caso.novo);
        EXPECT_EQ(korva::isEnabled(w->Altera1), caso.altera);
        EXPECT_EQ(korva::isEnabled(w->Exclui1), caso.exclui);
        EXPECT_EQ(korva::isEnabled(w->Imprime1), caso.imprime);
        w->close();
    }
    EXPECT_TRUE(AuditoriaHabilitada);

    // An invisible button keeps its state; its menu item follows it.
    exec("RESET SESSION AUTHORIZATION");
    exec("DELETE FROM korva.direito_usuario");
    // The button is hidden and enabled by hand, and the result is then made empty. A visible
    // delete button would be switched off in that state, so finding it still enabled shows that
    // hidden buttons are passed over.
    w->B_Exclui->setVisible(false);
    w->B_Exclui->setEnabled(true);
    w->minimo = 1000;
    w->MainTable->close();
    w->show();
    EXPECT_TRUE(korva::isEnabled(w->B_Exclui));
    EXPECT_TRUE(korva::isEnabled(w->Exclui1));
    EXPECT_FALSE(korva::isEnabled(w->B_Altera));

    // Rows arriving (a new row posted) enable the buttons again through the after-post handler.
    w->MainTable->append();
    w->MainTable->fieldByName("id")->setValue(9);
    w->MainTable->fieldByName("nome")->setValue("Novo");
    w->MainTable->post();
    EXPECT_TRUE(korva::isEnabled(w->B_Altera));
    EXPECT_TRUE(korva::isEnabled(w->Imprime1));
    // The posted row with id 9 exists only in the update cache. Cancelling drops it, so it never
    // reaches the table.
    w->MainTable->cancelUpdates();
}

TEST_F(CadastroTest, ShortcutsClickTheirButtonsOnlyWhileTheMenuEntryIsEnabled)
{
    comoComprador("1, 0, 0");
    w->show();
    w->setActiveControl(w->Grade);
    QTest::keyClick(w->Grade, Qt::Key_Insert);
    EXPECT_EQ(w->novos, 0); // no insert right: the disabled entry does nothing
    QTest::keyClick(w->Grade, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(w->alteracoes, 1);
    // Enter on the grid moves its column, from the last back to the first.
    w->Grade->setSelectedIndex(3);
    // The index was set to 3, the last of the four columns, so Enter wraps round to 0. The change
    // counter must stay at 1 afterwards, because plain Enter moves the column while Alt+Enter is
    // the shortcut of the change button.
    QTest::keyClick(w->Grade, Qt::Key_Return);
    EXPECT_EQ(w->Grade->selectedIndex(), 0);
    EXPECT_EQ(w->alteracoes, 1);

    exec("RESET SESSION AUTHORIZATION");
    exec("DELETE FROM korva.direito_usuario");
    // The window is closed and shown again so that the button states are worked out afresh, now
    // without a denied right. Insert then counts one new record where it did nothing before.
    w->close();
    w->show();
    w->setActiveControl(w->Grade);
    QTest::keyClick(w->Grade, Qt::Key_Insert);
    EXPECT_EQ(w->novos, 1);
    filtra([](TF_FiltroGlobal2 &d) { korva::userClick(d.B_Cancela); });
    w->setActiveControl(w->Grade);
    // The dialog was just opened with the button; this step expects it a second time through
    // Ctrl+F. No pending step afterwards proves that the shortcut really opened it.
    script->expect("F_FiltroGlobal2", [](Form &f) { korva::userClick(dialogo(f).B_Cancela); });
    QTest::keyClick(w->Grade, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(script->pendingCount(), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(CadastroTest, TitleClicksAppendTheMarkersOnlyWhereTheyAreMissing)
{
    w->show();
    // No marker at all: the first click appends three lines, a second replaces the last two.
    w->MainTable->sql().setLines({Base});
    w->MainTable->paramByName("MINIMO").setAsFloat(1);
    w->MainTable->open();
    // The title handler receives a column index, not a field name. This guards the clicks below
    // against a changed column order, which would otherwise show up as a confusing ordering
    // failure.
    ASSERT_EQ(w->Grade->column(1).fieldName, "nome");
    w->Grade->onTitleClick(1);
    EXPECT_EQ(sql(), QStringList({Base, "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                  "ORDER BY \"nome\""}));
    // By name the visible rows are Ana, Ana Paula, Bia, Caio, that is 1, 4, 2, 3. By value they
    // are 5, 10, 20.5, 30, which gives 4, 1, 2, 3 after the second click.
    EXPECT_EQ(ids(), "1,4,2,3");
    w->Grade->onTitleClick(2);
    EXPECT_EQ(sql(), QStringList({Base, "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                  "ORDER BY \"valor\""}));
    EXPECT_EQ(ids(), "4,1,2,3");

    // A WHERE marker without an ORDER BY one: nothing but the ordering is appended (the record
    // window would add a second WHERE marker here).
    w->MainTable->sql().setLines({Base, "/* Clausula WHERE */", "WHERE \"valor\" > 6"});
    // MINIMO is not set again after the lines are replaced. Its value has to carry over by name,
    // since comparing with a null parameter would return no row at all.
    w->MainTable->open();
    w->Grade->onTitleClick(1);
    EXPECT_EQ(sql(), QStringList({Base, "/* Clausula WHERE */", "WHERE \"valor\" > 6",
                                  "/* Clausula ORDER BY */", "ORDER BY \"nome\""}));
    EXPECT_EQ(ids(), "1,2,3");

    // The grid view: the direction follows the column's sort order.
    korva::GridView view;
    view.setDataSource(&w->DS_MainTable);
    korva::GridViewColumn coluna;
    coluna.fieldName = "valor";
    view.setColumns({coluna});
    // The handler reads the direction from the column, so the sort order has to be set before the
    // handler is called.
    view.setColumnSortOrder(0, korva::GridViewColumn::Sort::Descending);
    w->CliqueTituloCxGrid(&view, 0);
    EXPECT_EQ(sql().last(), "ORDER BY \"valor\" DESC");
    // Five lines mean that the ordering line was replaced, not added to: the base, the WHERE
    // marker, its condition, the ORDER BY marker and one ordering.
    EXPECT_EQ(sql().size(), 5);
    EXPECT_EQ(ids(), "3,2,1");
    view.setColumnSortOrder(0, korva::GridViewColumn::Sort::Ascending);
    w->CliqueTituloCxGrid(&view, 0);
    EXPECT_EQ(sql().last(), "ORDER BY \"valor\" ASC");
    EXPECT_EQ(ids(), "1,2,3");
    // The view is a local object while the data source belongs to the window and outlives it.
    // Detaching ends the link before the view is destroyed.
    view.setDataSource(nullptr);
}

TEST_F(CadastroTest, CriterionLinesAndBoundValuesForEachOperator)
{
    struct Caso
    {
        const char *nome;
        QList<Criterio> criterios;
        // The connector of the first criterion is left out, so its line starts with blanks even
        // when the row says OU. Later lines start with AND or OR taken from their own row.
        QStringList linhas;   // after "WHERE "
        QStringList valores;  // CRITERIO_1, CRITERIO_2, ... as bound
        QString ids;
    };
    // Field names and values are trimmed before use: " Ana " with INICIADO is bound as "Ana%" and
    // finds 1 and 4. DENTRO splits at commas, trims each part and removes surrounding quotes, so "
    // 'Ana' , Caio,'Bia' " becomes three parameters. A date is bound as midnight, which is why
    // IGUAL 05/01/2024 finds 1 and 4, and rows without a date drop out of MAIOR.
    const Caso casos[] = {
        {"iniciado", {{"E", " nome ", "INICIADO", " Ana ", ""}},
         {"  \"nome\" LIKE :CRITERIO_1"}, {"Ana%"}, "1,4"},
        {"finalizado", {{"E", "nome", "FINALIZADO", "ia", ""}},
         {"  \"nome\" LIKE :CRITERIO_1"}, {"%ia"}, "2"},
        {"contendo", {{"E", "nome", "CONTENDO", "a P", ""}},
         {"  \"nome\" LIKE :CRITERIO_1"}, {"%a P%"}, "4"},
        {"entre números", {{"E", "valor", "ENTRE", "10", "20.5"}},
         {"  \"valor\" BETWEEN :CRITERIO_1 AND :CRITERIO_2"}, {"10", "20.5"}, "1,2"},
        {"entre textos", {{"E", "nome", "ENTRE", "B", "Cz"}},
         {"  \"nome\" BETWEEN :CRITERIO_1 AND :CRITERIO_2"}, {"B", "Cz"}, "2,3"},
        {"dentro com aspas", {{"E", "nome", "DENTRO", " 'Ana' , Caio,'Bia' ", ""}},
         {"  \"nome\" IN (:CRITERIO_1, :CRITERIO_2, :CRITERIO_3)"}, {"Ana", "Caio", "Bia"},
         "1,2,3"},
        {"dentro números", {{"E", "valor", "DENTRO", "5, 30", ""}},
         {"  \"valor\" IN (:CRITERIO_1, :CRITERIO_2)"}, {"5", "30"}, "3,4"},
        {"nulo ignora os valores", {{"E", "data", "NULO", "x", "y"}},
         {"  \"data\" IS NULL"}, {}, "3"},
        {"igual data", {{"E", "data", "IGUAL", "05/01/2024", ""}},
         {"  \"data\" = :CRITERIO_1"}, {"05/01/2024"}, "1,4"},
        {"maior igual e menor", {{"E", "valor", "MAIOR IGUAL", "10", ""},
                                 {"E", "valor", "MENOR", "30", ""}},
         {"  \"valor\" >= :CRITERIO_1", "AND  \"valor\" < :CRITERIO_2"}, {"10", "30"}, "1,2"},
        {"ou na primeira linha", {{"OU", "nome", "IGUAL", "Bia", ""},
                                  {"OU", "valor", "MENOR IGUAL", "5", ""},
                                  {"E", "nome", "DIFERENTE", "Bia", ""}},
         {"  \"nome\" = :CRITERIO_1", "OR  \"valor\" <= :CRITERIO_2",
          "AND  \"nome\" <> :CRITERIO_3"},
         {"Bia", "5", "Bia"}, "2,4"}, // AND binds first: Bia, or (<= 5 and not Bia)
        {"maior data", {{"E", "data", "MAIOR", "01/02/2024", ""}},
         {"  \"data\" > :CRITERIO_1"}, {"01/02/2024"}, "2"},
    };
    w->show();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        errors.clear();
        filtraCom(caso.criterios);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        // The register's own statement already carries an ordering by id. The criteria have to
        // land between the base and that part, leaving the ordering as the last line.
        const QStringList esperado =
            QStringList{Base, "/* Clausula WHERE */", "WHERE "} + caso.linhas
            + QStringList{"/* Clausula ORDER BY */", "ORDER BY \"id\""};
        EXPECT_EQ(sql(), esperado);
        for (int i = 0; i < caso.valores.size(); ++i) {
            const korva::Param &p = w->MainTable->paramByName(QString("CRITERIO_%1").arg(i + 1));
            // A criterion on a date column is bound as a date and not as text, so it is turned
            // back into the typed format before it is compared. Other types compare through their
            // text form.
            const QString valor = p.dataType() == korva::DataType::DateTime
                                      ? p.asDateTime().toString("dd/MM/yyyy")
                                      : p.asString();
            EXPECT_EQ(valor, caso.valores[i]) << i;
        }
        // The extra one is MINIMO. The exact count shows that parameters of an earlier filter are
        // gone: after the three names of one DENTRO case, the next case with two numbers must
        // leave three parameters in all, not four.
        EXPECT_EQ(w->MainTable->paramCount(), 1 + caso.valores.size());
        EXPECT_EQ(w->MainTable->paramByName("MINIMO").asFloat(), 1);
        EXPECT_EQ(ids(), caso.ids);
        // The next filter starts from these criteria: empty them for the next case.
        w->Q_Criterio_Filtro2->close();
        w->Q_Criterio_Filtro2->open();
    }
}

TEST_F(CadastroTest, BadValuesAreReportedAndTheDialogKeepsItsRows)
{
    struct Caso
    {
        const char *nome;
        Criterio criterio;
        QString mensagem;
    };
    // Dates need two digits for day and month and must exist, so 5/1/2024 and 31/02/2024 are
    // refused alike. Numbers take a point, so 10,5 is refused where 20.5 passes. Pattern operators
    // are refused on dates and numbers, and one bad element such as the x in "5, x" refuses the
    // whole list.
    const Caso casos[] = {
        {"padrão em data", {"E", "data", "CONTENDO", "2024", ""}, DataInvalida},
        {"data no formato errado", {"E", "data", "IGUAL", "2024-01-05", ""}, DataInvalida},
        {"data impossível", {"E", "data", "IGUAL", "31/02/2024", ""}, DataInvalida},
        {"data com um dígito", {"E", "data", "IGUAL", "5/1/2024", ""}, DataInvalida},
        {"número com vírgula", {"E", "valor", "IGUAL", "10,5", ""}, ErroCriterio},
        {"padrão em número", {"E", "valor", "INICIADO", "1", ""}, ErroCriterio},
        {"campo inexistente", {"E", "nao_existe", "IGUAL", "1", ""}, ErroCriterio},
        {"dentro com texto em número", {"E", "valor", "DENTRO", "5, x", ""}, ErroCriterio},
    };
    w->show();
    // A valid filter is applied first, so that a refused one has something to damage. An
    // unfiltered register could not show whether the previous criteria and statement survived.
    filtraCom({{"E", "nome", "INICIADO", "A", ""}});
    const QStringList aplicado = sql();
    ASSERT_EQ(ids(), "1,4");
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The message is queued before the dialog opens, because it appears inside the click on
        // OK, while the filter call is still running.
        dialogs->expectMessage(MessageKind::Error, caso.mensagem);
        filtra([&](TF_FiltroGlobal2 &d) {
            preenche(d, {caso.criterio});
            korva::userClick(d.B_OK);
            // Still open, the rows as typed, the register untouched.
            EXPECT_TRUE(d.isVisible());
            // The dialog opened with the applied criterion, so the refused row comes second:
            // "nome" first, then the field of this case.
            EXPECT_EQ(linhasDe(*d.Q_Criterio, "CAMPO"), QStringList({"nome", caso.criterio.campo}));
            EXPECT_EQ(linhasDe(*d.Q_Criterio, "VALOR1"),
                      QStringList({"A", caso.criterio.valor1.trimmed()}));
            EXPECT_EQ(sql(), aplicado);
            EXPECT_TRUE(w->MainTable->isActive());
            // A refusal leaves the dialog open, so it has to be cancelled here or the modal call
            // would not return.
            korva::userClick(d.B_Cancela);
        });
        EXPECT_EQ(sql(), aplicado);
        EXPECT_EQ(ids(), "1,4");
        // The saved criteria are still the applied one.
        EXPECT_EQ(linhasDe(*w->Q_Criterio_Filtro2, "VALOR1"), QStringList{"A"});
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(CadastroTest, UnsafeValueIsBoundNeverSpliced)
{
    const QString ataque = "x' OR '1'='1";
    w->show();
    filtraCom({{"E", "nome", "IGUAL", ataque, ""}});
    EXPECT_EQ(ids(), "");
    // No name equals this text, so a bound value finds nothing. Had it become part of the
    // statement, its '1'='1' would be true and the four visible rows would come back.
    EXPECT_FALSE(w->MainTable->sql().text().contains(ataque));
    EXPECT_FALSE(w->MainTable->sql().text().contains("'1'='1"));
    EXPECT_EQ(w->MainTable->paramByName("CRITERIO_1").asString(), ataque);
    // A field name is quoted with its quotes doubled: refused as an unknown column.
    dialogs->expectMessage(MessageKind::Error, ErroCriterio);
    filtra([](TF_FiltroGlobal2 &d) {
        preenche(d, {{"E", "nome\" = \"nome\" OR \"1", "IGUAL", "1", ""}});
        korva::userClick(d.B_OK);
        korva::userClick(d.B_Cancela);
    });

    // The register's own parameter keeps its value through two filters.
    w->Q_Criterio_Filtro2->close();
    w->Q_Criterio_Filtro2->open();
    filtraCom({{"E", "valor", "MENOR", "1", ""}}); // 0.5 stays hidden by MINIMO
    EXPECT_EQ(ids(), "");
    EXPECT_EQ(w->MainTable->paramByName("MINIMO").asFloat(), 1);
    // The dialog opens with the row of the previous filter, which is edited in place rather than
    // added to. Values below 6 are 5 and 0.5, and MINIMO hides the latter, so only id 4 remains.
    filtra([](TF_FiltroGlobal2 &d) {
        d.Q_Criterio->first();
        d.Q_Criterio->edit();
        d.Q_Criterio->fieldByName("VALOR1")->setAsString("6");
        d.Q_Criterio->post();
        korva::userClick(d.B_OK);
    });
    EXPECT_EQ(ids(), "4");
    EXPECT_EQ(w->MainTable->paramByName("MINIMO").asFloat(), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(CadastroTest, BindNamesNeverClashWithTheRegistersParameters)
{
    // This statement already uses the name CRITERIO_1, so numbering for the criterion has to move
    // on to CRITERIO_2. Reusing the name would overwrite the 2 that excludes Bia. Of the rows
    // left, only Caio contains a lower-case i, hence id 3.
    w->MainTable->sql().setLines({"select * from (select id, nome, valor from korva.teste_entrada"
                                  " where valor >= :MINIMO and id <> :CRITERIO_1) t"});
    w->MainTable->paramByName("CRITERIO_1").setAsInteger(2);
    w->MainTable->paramByName("MINIMO").setAsFloat(1);
    w->MainTable->open();
    filtraCom({{"E", "nome", "CONTENDO", "i", ""}});
    EXPECT_EQ(sql().last(), "  \"nome\" LIKE :CRITERIO_2");
    EXPECT_EQ(w->MainTable->paramByName("CRITERIO_1").asInteger(), 2);
    EXPECT_EQ(ids(), "3");
}

TEST_F(CadastroTest, CriteriaAreKeptBetweenFiltersUntilTheRegisterCloses)
{
    w->show();
    // A row added with the navigator starts as "E", "IGUAL" and the register's first field.
    filtra([](TF_FiltroGlobal2 &d) {
        EXPECT_EQ(d.Q_Criterio->recordCount(), 0);
        EXPECT_EQ(d.DBComboBox1->count(), 4);
        EXPECT_EQ(d.DBComboBox1->itemText(1), "nome");
        d.DBNavigator1->click(korva::DBNavigator::Button::Insert);
        EXPECT_EQ(d.Q_Criterio->fieldByName("CONECTOR")->asString(), "E");
        EXPECT_EQ(d.Q_Criterio->fieldByName("OPERADOR")->asString(), "IGUAL");
        EXPECT_EQ(d.Q_Criterio->fieldByName("CAMPO")->asString(), "id");
        EXPECT_EQ(d.DBComboBox1->currentText(), "id");
        // The new row is changed but not posted. The filter still has to include it, so OK must
        // complete a row that is being edited; id > 1 then gives 2, 3 and 4.
        d.Q_Criterio->fieldByName("OPERADOR")->setAsString("MAIOR");
        d.Q_Criterio->fieldByName("VALOR1")->setAsString("1");
        korva::userClick(d.B_OK);
    });
    EXPECT_EQ(ids(), "2,3,4");

    // Shown again at the next filter; Cancel changes nothing.
    filtra([](TF_FiltroGlobal2 &d) {
        EXPECT_EQ(linhasDe(*d.Q_Criterio, "OPERADOR"), QStringList{"MAIOR"});
        EXPECT_EQ(d.DBComboBox2->currentText(), "MAIOR");
        // The added row lives only in the dialog. After Cancel the register's saved criteria must
        // still hold the single row on id.
        preenche(d, {{"E", "nome", "IGUAL", "Caio", ""}});
        korva::userClick(d.B_Cancela);
    });
    EXPECT_EQ(ids(), "2,3,4");
    EXPECT_EQ(linhasDe(*w->Q_Criterio_Filtro2, "CAMPO"), QStringList{"id"});

    // An empty grid clears the filter and keeps the ordering part.
    filtra([](TF_FiltroGlobal2 &d) {
        d.DBNavigator1->click(korva::DBNavigator::Button::Delete);
        EXPECT_EQ(d.Q_Criterio->recordCount(), 0);
        korva::userClick(d.B_OK);
    });
    // The WHERE marker disappears together with its conditions, while the ordering part stays as
    // it was.
    EXPECT_EQ(sql(), QStringList({Base, "/* Clausula ORDER BY */", "ORDER BY \"id\""}));
    EXPECT_EQ(ids(), "1,2,3,4");
    EXPECT_EQ(w->Q_Criterio_Filtro2->recordCount(), 0);

    // Closing the register drops the criteria; the statement keeps the last applied ones.
    filtraCom({{"E", "nome", "IGUAL", "Bia", ""}});
    EXPECT_EQ(ids(), "2");
    korva::userClick(w->B_Sair);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->Q_Criterio_Filtro2->isActive());
    w->show();
    EXPECT_EQ(w->Q_Criterio_Filtro2->recordCount(), 0);
    filtra([](TF_FiltroGlobal2 &d) {
        EXPECT_EQ(d.Q_Criterio->recordCount(), 0);
        korva::userClick(d.B_Cancela);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(CadastroTest, OperatorChoiceEmptiesUnusedValuesAndLocksTheirEdits)
{
    w->show();
    filtra([](TF_FiltroGlobal2 &d) {
        preenche(d, {{"E", "valor", "ENTRE", "1", "9"}});
        korva::DataSet &q = *d.Q_Criterio;
        // Each check of the lock follows a click on the edit, so it sees the state a user meets on
        // entering the field after the operator has changed.
        QTest::mouseClick(d.DBEdit2, Qt::LeftButton);
        EXPECT_FALSE(d.DBEdit2->isReadOnly());
        EXPECT_EQ(d.DBEdit2->cursor().shape(), Qt::IBeamCursor);
        // ENTRE needs two values and MAIOR one, so the second is emptied and the first kept. NULO,
        // chosen further down, needs none and empties the first as well. A value left behind would
        // be invisible to the operator but still stored in the row.
        d.DBComboBox2->choose(d.DBComboBox2->findText("MAIOR"));
        EXPECT_EQ(q.fieldByName("VALOR1")->asString(), "1");
        EXPECT_TRUE(q.fieldByName("VALOR2")->isNull());
        QTest::mouseClick(d.DBEdit2, Qt::LeftButton);
        EXPECT_TRUE(d.DBEdit2->isReadOnly());
        EXPECT_EQ(d.DBEdit2->cursor().shape(), Qt::ForbiddenCursor);
        QTest::mouseClick(d.DBEdit1, Qt::LeftButton);
        EXPECT_FALSE(d.DBEdit1->isReadOnly());
        d.DBComboBox2->choose(d.DBComboBox2->findText("NULO"));
        EXPECT_TRUE(q.fieldByName("VALOR1")->isNull());
        QTest::mouseClick(d.DBEdit1, Qt::LeftButton);
        EXPECT_TRUE(d.DBEdit1->isReadOnly());
        EXPECT_EQ(d.DBEdit1->cursor().shape(), Qt::ForbiddenCursor);
        korva::userClick(d.B_Cancela);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(CadastroTest, FailedReopenRestoresThePreviousStatement)
{
    w->show();
    filtraCom({{"E", "valor", "MAIOR", "6", ""}});
    const QStringList anterior = sql();
    ASSERT_EQ(ids(), "1,2,3");
    // The test run reads no row, so a pattern that fails only on a row passes it.
    filtraCom({{"E", "nome", "FINALIZADO", "a\\", ""}});
    // The typed value is a single letter followed by a backslash, bound as "%a\". PostgreSQL
    // rejects a pattern that ends in its escape character, but only once a row is compared that
    // far, so the failure comes from the real reopening.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains("escape")) << errors.first().toStdString();
    EXPECT_EQ(sql(), anterior);
    EXPECT_TRUE(w->MainTable->isActive());
    EXPECT_EQ(ids(), "1,2,3");
    // Both filters use the name CRITERIO_1, so restoring the text alone would leave the failed
    // pattern bound to it. The old value has to return with the old statement.
    EXPECT_EQ(w->MainTable->paramByName("CRITERIO_1").asString(), "6");
    EXPECT_EQ(linhasDe(*w->Q_Criterio_Filtro2, "OPERADOR"), QStringList{"MAIOR"});
}

TEST_F(CadastroTest, ListingTakesTheFirstGridAndTheTitleInTheUsersLanguage)
{
    // Each print previews a listing of the grid's data set, titled in the user's language.
    QStringList titulos;
    auto registra = [&](korva::Form &f) {
        auto *listagem = dynamic_cast<TF_Listagem5 *>(static_cast<TF_Preview &>(f).report());
        ASSERT_NE(listagem, nullptr);
        EXPECT_EQ(listagem->dataSet, w->MainTable.get());
        titulos << listagem->QRLabel1->caption;
        // The preview is modal, so closing it is what lets the print click return.
        f.close();
    };
    // One step is queued for each of the three print clicks below.
    script->expect("F_Preview", registra);
    script->expect("F_Preview", registra);
    script->expect("F_Preview", registra);
    w->show();
    korva::userClick(w->B_Print);
    // The title is put together at the moment of printing, so the language is switched between
    // clicks without recreating the window. The last switch goes back to the first language.
    app->translations().setActiveLanguage(2);
    korva::userClick(w->B_Print);
    app->translations().setActiveLanguage(3);
    korva::userClick(w->B_Print);
    app->translations().setActiveLanguage(1);
    EXPECT_EQ(titulos, (QStringList{"Listagem Cadastro de Teste", "Listado Cadastro de Teste",
                                    "Report Cadastro de Teste"}));
    // Both globals must be null again after the previews have closed, so nothing still points to a
    // preview or listing that is gone.
    EXPECT_EQ(F_Preview, nullptr);
    EXPECT_EQ(F_Listagem5, nullptr);

    // With no grid set nothing happens (no preview is expected).
    w->Grid = nullptr;
    korva::userClick(w->B_Print);
}

TEST_F(CadastroTest, ToolBarAndMenuTextsFollowTheLanguage)
{
    struct Caso
    {
        int idioma;
        const char *novo, *altera, *exclui, *localiza, *filtro, *imprime, *sair;
    };
    // Language 1 comes last, so its captions are checked after a return from other languages and
    // not merely as the initial state.
    const Caso casos[] = {
        {2, "&Nuevo", "&Edita", "&Borra", "En&contra", "&Filtro", "&Imprime", "&Salir"},
        {3, "&New", "&Edit", "&Delete", "&Find", "&Filter", "&Print", "E&xit"},
        {1, "&Novo", "&Altera", "&Exclui", "&Localiza", "&Filtro", "&Imprime", "&Sair"},
    };
    for (const Caso &caso : casos) {
        app->translations().setActiveLanguage(caso.idioma);
        EXPECT_EQ(korva::caption(w->B_Novo), caso.novo);
        EXPECT_EQ(korva::caption(w->Novo1), caso.novo);
        EXPECT_EQ(korva::caption(w->B_Altera), caso.altera);
        EXPECT_EQ(korva::caption(w->Altera1), caso.altera);
        EXPECT_EQ(korva::caption(w->B_Exclui), caso.exclui);
        EXPECT_EQ(korva::caption(w->Exclui1), caso.exclui);
        EXPECT_EQ(korva::caption(w->B_Localiza), caso.localiza);
        EXPECT_EQ(korva::caption(w->B_Filtro), caso.filtro);
        EXPECT_EQ(korva::caption(w->Filtro1), caso.filtro);
        EXPECT_EQ(korva::caption(w->B_Print), caso.imprime);
        EXPECT_EQ(korva::caption(w->Imprime1), caso.imprime);
        EXPECT_EQ(korva::caption(w->B_Sair), caso.sair);
        EXPECT_EQ(korva::caption(w->Sair1), caso.sair);
        // This caption is expected to be the same in the three languages.
        EXPECT_EQ(korva::caption(w->B_Pesquisa_Principal), "&Pesquisa");
    }
}

TEST_F(CadastroTest, TestRunReadsNoRowEvenWithAnOrCriterionAndLeavesTheOrderingOut)
{
    w->show();
    filtra([](TF_FiltroGlobal2 &d) {
        preenche(d, {{"E", "nome", "IGUAL", "Bia", ""}, {"OU", "valor", "MENOR IGUAL", "5", ""}});
        korva::userClick(d.B_OK);
        korva::Query teste;
        teste.setDatabaseName("Data_Base");
        // OK has already applied the filter; the same check is run again on a separate query to
        // inspect the text it builds. The dialog's rows can still be read at this point.
        EXPECT_TRUE(d.TestaFiltro(teste));
        // The brackets are needed because AND binds before OR. Without them the condition would
        // read as Bia, or (value up to 5 and false), and Bia's row would be fetched. The ordering
        // is left out, as it has no use in a run that returns nothing.
        EXPECT_EQ(teste.sql().lines(),
                  QStringList({Base, "/* Clausula WHERE */", "WHERE (", "  \"nome\" = :CRITERIO_1",
                               "OR  \"valor\" <= :CRITERIO_2", ") AND 1 = 0"}));
        EXPECT_FALSE(teste.isActive());
    });
    EXPECT_EQ(ids(), "2,4");
    // With no criterion the test run is the bare statement.
    filtra([](TF_FiltroGlobal2 &d) {
        d.Q_Criterio->first();
        // Deleting moves to a neighbouring row, so the loop tests for emptiness instead of
        // stepping forward, which would skip rows.
        while (!d.Q_Criterio->isEmpty())
            d.Q_Criterio->deleteRecord();
        korva::userClick(d.B_OK);
        korva::Query teste;
        teste.setDatabaseName("Data_Base");
        EXPECT_TRUE(d.TestaFiltro(teste));
        EXPECT_EQ(teste.sql().lines(), QStringList({Base, "WHERE 1 = 0"}));
    });
    EXPECT_EQ(ids(), "1,2,3,4");
}
