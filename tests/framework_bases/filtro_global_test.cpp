// The free-condition filter and the older register base on a real table: the statement the
// filter builds, the values its buttons bind, the checks that keep typed text inside its
// condition, and the register's filter, title ordering and row refresh.
#include "bases_fixture.h"

#include "C_EntryGrid2.h"
#include "U_FiltroGlobal.h"

#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/silent_abort.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/data_source_component.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/data/grid_view.h"
#include "support/modal_script.h"
#include <QLineEdit>
#include <QTest>

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stand in QString's own
// namespace. The Qt macros open that namespace when Qt was built with one and are empty otherwise.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &texto, std::ostream *os)
{
    *os << '"' << texto.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

const QString Base = "select id, nome, valor, data from korva.teste_filtro where valor >= :MINIMO";
// The fixed start of a refusal; the reason that follows differs from case to case, so tests
// compare this part and then search for the reason.
const QString Prefixo = "Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r";

// A minimal register on the older base, with its own query, update object, grid and one edit. It
// writes through cached updates, and the update statement sets only nome, so a changed valor would
// not reach the table.
class TF_ExemploEntry2 : public TF_EntryGrid2
{
public:
    explicit TF_ExemploEntry2(QObject *owner) : TF_EntryGrid2(owner)
    {
        Lista.setDatabaseName("Data_Base");
        Lista.sql().setText(Base);
        // The parameter belongs to the statement's text, so the text is set first.
        Lista.paramByName("MINIMO").setValue(1);
        U_Lista.modifySql().setLines({"update korva.teste_filtro set nome = :nome where id = :OLD_id"});
        Lista.setUpdateObject(&U_Lista);
        Lista.setCachedUpdates(true);
        MainTable = &Lista;
        Grade = new korva::DBGrid(Panel_Client);
        Grade->setDataSource(&DS_Lista);
        Grade->setColumns({{"nome", "Nome", 120}, {"valor", "Valor", 80}});
        Grid = Grade;
        E_Busca = new QLineEdit(Panel_Client);
        E_Busca->move(0, 200);
        // Makes the edit the next control after the grid, which the test of the Enter key relies
        // on.
        QWidget::setTabOrder(Grade, E_Busca);
    }
    // Runs the show handler directly, so a test can prepare the register without putting it on the
    // screen.
    void mostra() { FormShow(this); }
    korva::Query Lista;
    korva::UpdateSql U_Lista;
    // Declared after Lista because it is built with that query's address and, being destroyed in
    // reverse order, goes before it.
    korva::DataSourceComponent DS_Lista{this, "DS_Lista", &Lista};
    korva::DBGrid *Grade = nullptr;
    QLineEdit *E_Busca = nullptr;
};
TF_ExemploEntry2 *F_ExemploEntry2 = nullptr;

// Gives each test three known rows, an open query on them with MINIMO at 1, and a filter dialog
// whose SQL_MAINTABLE is the same statement. The sample values 10, 20.5 and 30 and the null date
// are what the expected results below are worked out from.
class FiltroGlobalTest : public BasesTest
{
protected:
    void SetUp() override
    {
        BasesTest::SetUp();
        exec("SET client_min_messages = warning");
        exec("CREATE TABLE IF NOT EXISTS korva.teste_filtro (id integer PRIMARY KEY,"
             " nome varchar(30), valor numeric(10,2), data timestamp)");
        exec("CREATE SEQUENCE IF NOT EXISTS korva.teste_filtro_seq");
        exec("DELETE FROM korva.teste_filtro; DELETE FROM korva.direito_usuario");
        exec("INSERT INTO korva.teste_filtro VALUES (1, 'Ana', 10, '2024-01-05'),"
             " (2, 'Bia', 20.5, '2024-02-10'), (3, 'Caio', 30, NULL)");
        // Messages with the database's text are checked by their start.
        dialogs.reset();
        // The base's dialogs are destroyed before the new ones are made, so the two never exist
        // side by side.
        dialogs = std::make_unique<korva::test::ScriptedDialogs>();
        tabela.setDatabaseName("Data_Base");
        tabela.sql().setText(Base);
        tabela.paramByName("MINIMO").setValue(1);
        tabela.open();
        korva::createForm(d, static_cast<QObject *>(app.get()));
        d->SQL_MAINTABLE = Base;
    }
    void TearDown() override
    {
        // The dialog is freed while the application and the connection still exist; the base's
        // TearDown comes last.
        if (d)
            d->free();
        d = nullptr;
        tabela.close();
        BasesTest::TearDown();
    }
    // A failed ASSERT leaves only this helper, so the test itself would go on with the field
    // selected before.
    void selecionaCampo(const QString &campo)
    {
        const auto itens = d->ListFieldWhere->findItems(campo, Qt::MatchExactly);
        ASSERT_EQ(itens.size(), 1);
        d->ListFieldWhere->setCurrentItem(itens.first());
    }
    // The hidden OK: the built statement, or the message of a refused test.
    QString okOculto()
    {
        try {
            return d->Filtro(tabela, true);
        } catch (const korva::SilentAbort &) {
            // If no message was shown, the index is -1 and value() gives an empty string instead
            // of failing.
            return dialogs->shownTexts().value(dialogs->shownTexts().size() - 1);
        }
    }

    korva::Query tabela;
    TF_FiltroGlobal *d = nullptr;
};

TEST_F(FiltroGlobalTest, ResultAndTestStatementsFollowCriterionExtraConditionAndOrdering)
{
    const QString x = "SELECT * FROM ( " + Base + ") X";
    // A memo of blanks counts as no criterion. An extra condition alone is put in brackets, and
    // with a criterion each gets its own pair, joined by AND, so an OR inside one cannot change
    // the other. The tested form adds 1 = 0 before the ordering, which lets the server check the
    // statement without returning rows.
    struct Caso
    {
        QString memo, extra, ordem, resultado, teste;
    } casos[] = {
        {"", "", "", x, x + " where 1 = 0"},
        {"  ", "id > 1", "", x + " where (id > 1)", x + " where (id > 1) and 1 = 0"},
        {"nome is not null", "id > 1", "nome,\"data desc\"",
         x + " where (nome is not null) AND (id > 1)/* Clausula ORDER BY */ order by nome,\"data\" desc",
         x + " where (nome is not null) AND (id > 1) and 1 = 0/* Clausula ORDER BY */ order by "
             "nome,\"data\" desc"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.memo.toStdString() + "|" + c.extra.toStdString());
        d->MemoWhere->setPlainText(c.memo);
        d->CONDICAO_EXTRA = c.extra;
        d->setOrdemCommaText(c.ordem);
        EXPECT_EQ(d->Filtro(tabela, true), c.resultado);
        // Filtro returns the statement meant to run, while Query1 keeps the one that was tested.
        EXPECT_EQ(d->Query1->sql().text().trimmed(), c.teste);
        // The register's own parameter goes back: the statement still uses it.
        ASSERT_EQ(d->ParametersCount, 1);
        EXPECT_EQ(d->ParametersValues[0].Nome, "MINIMO");
    }
    EXPECT_TRUE(dialogs->shownTexts().isEmpty());
}

// In comma text an item with a blank is quoted as a whole. Left like that, the SQL would look for
// a column named "DATA desc", so the quote is closed before the direction, whose case is kept: "B
// DESC" becomes "B" DESC.
TEST_F(FiltroGlobalTest, AjustaOrdemDescPutsDescOutsideTheQuotes)
{
    const std::pair<QString, QString> casos[] = {
        {"NOME", "NOME"},
        {"NOME,\"DATA desc\"", "NOME,\"DATA\" desc"},
        {"\"A desc\",\"B DESC\",C", "\"A\" desc,\"B\" DESC,C"},
    };
    for (const auto &[entrada, saida] : casos)
        EXPECT_EQ(TF_FiltroGlobal::AjustaOrdemDesc(entrada), saida) << entrada.toStdString();
}

TEST_F(FiltroGlobalTest, ButtonsBindTheirValuesAndRefuseBadInput)
{
    d->Filtro(tabela, true); // prepares the lists
    // Comparison: the value as typed, blanks included.
    selecionaCampo("nome");
    dialogs->expectInput("Valor igual a", " Ana ");
    korva::click(d->SpeedButton3);
    EXPECT_EQ(d->MemoWhere->toPlainText(), " \"nome\" = :FILTRO_1");
    // MINIMO sits at index 0, so the first typed value is added behind it and takes the name
    // FILTRO_1.
    EXPECT_EQ(d->ParametersValues.back().Valor.toString(), " Ana ");
    // Pattern: trimmed, with its wildcards; a number column is read as text.
    dialogs->expectInput("Contendo", "  An ");
    korva::click(d->SpeedButton11);
    // The typed "  An " is trimmed to An before the wildcards are put around it.
    EXPECT_EQ(d->ParametersValues.back().Valor.toString(), "%An%");
    selecionaCampo("valor");
    dialogs->expectInput("Iniciado por", "1");
    korva::click(d->SpeedButton7);
    // PostgreSQL has no LIKE for numeric columns, hence the cast. The number in FILTRO_3 goes on
    // from the two values bound before.
    EXPECT_TRUE(d->MemoWhere->toPlainText().endsWith(" CAST(\"valor\" AS text) like :FILTRO_3"));
    // A date in another style is refused; Cancel appends nothing.
    selecionaCampo("data");
    // Kept to show that neither the refused date, the cancelled input nor the missing field adds
    // anything to the memo.
    const QString antes = d->MemoWhere->toPlainText();
    dialogs->expectInput("Maior que", "2024-01-31")
        .expectMessage(korva::MessageKind::Error, "Data Inválida!\n\rEstilo válido : DD/MM/AAAA");
    korva::click(d->SpeedButton16);
    dialogs->expectInput("Menor que", std::nullopt);
    korva::click(d->SpeedButton14);
    EXPECT_EQ(d->MemoWhere->toPlainText(), antes);
    // The refused and the cancelled input took no parameter, so the list holds MINIMO and FILTRO_1
    // to FILTRO_3.
    EXPECT_EQ(d->ParametersCount, 4); // MINIMO and three values
    // No field selected.
    d->ListFieldWhere->clearSelection();
    // The current item is cleared as well as the selection, because a list widget keeps the two
    // apart.
    d->ListFieldWhere->setCurrentItem(nullptr);
    dialogs->expectInput("Valor igual a", "x")
        .expectMessage(korva::MessageKind::Error, "Selecione um campo disponível!");
    korva::click(d->SpeedButton3);
    // The pattern buttons raise their error to the error window.
    korva::userClick(d->SpeedButton7);
    EXPECT_EQ(errors.value(errors.size() - 1), "Nenhum campo foi selecionado !");
    // Called directly, the method throws to its caller; the click before it had the same error
    // delivered to the error handler.
    EXPECT_THROW(d->ExpressaoLike(1), std::exception);
    EXPECT_EQ(d->MemoWhere->toPlainText(), antes);
    dialogs->verify();

    // The bound values run: Ana, whose name contains "An", and a value starting with 1.
    d->MemoWhere->setPlainText(" \"nome\" = :FILTRO_2 OR \"valor\" >= :FILTRO_3");
    // Indexes 2 and 3 are FILTRO_2 and FILTRO_3, since MINIMO holds index 0. Value and type are
    // replaced together so that they match the new criterion.
    d->ParametersValues[2].Valor = "Bia";
    d->ParametersValues[2].Tipo = korva::DataType::String;
    d->ParametersValues[3].Valor = 30;
    d->ParametersValues[3].Tipo = korva::DataType::Float;
    // OK as the user presses it (Filtro would start over from the register's parameters).
    korva::click(d->B_OK);
    ASSERT_EQ(d->modalResult(), korva::ModalResult::Ok);
    const QString comando = d->ResultCommand;
    ASSERT_EQ(d->ParametersCount, 3); // MINIMO, FILTRO_2, FILTRO_3: FILTRO_1 is not used
    // Dropping the unused FILTRO_1 moves FILTRO_2 from index 2 to 1, but its name stays, as the
    // statement refers to it by name.
    EXPECT_EQ(d->ParametersValues[1].Nome, "FILTRO_2");
    tabela.sql().setText(comando);
    for (const TParametroFiltro &p : d->ParametersValues)
        tabela.paramByName(p.Nome).setValue(p.Valor);
    tabela.open();
    // Bia matches by name and Caio by 30 >= 30; Ana, with 10, matches neither.
    EXPECT_EQ(tabela.recordCount(), 2);
}

// Runs typed criteria through the test and opens the accepted ones as the register would. Quotes
// decide the close cases: in E'\' ) --' the backslash keeps the string open, so the bracket is
// plain text. In E'\' ' ) --' the string ends earlier and the bracket counts. In $$ ' $$ the
// single quote opens nothing, so the bracket after it counts too.
TEST_F(FiltroGlobalTest, TypedCriteriaCannotWriteEscapeOrKeepASetting)
{
    // A known value, so the last checks can tell whether the set_config criterion left its 99
    // behind.
    exec("CALL pkg_korva.set_empresa(7)");
    enum Resultado { Aceito, Recusado, FalhaAoAbrir };
    struct Caso
    {
        QString criterio;
        Resultado resultado;
        QString motivo; // part of the refusal's text
    } casos[] = {
        // The test's "1 = 0" keeps the condition from running; the read-only open refuses it.
        {"id = nextval('korva.teste_filtro_seq')", FalhaAoAbrir, "read-only"},
        {"set_config('pkg_korva.empresa', '99', false) = '99'", Aceito, ""},
        {"id = 1; delete from korva.teste_filtro", Recusado, "\";\""},
        {"id = 1 -- ", Recusado, "--"},
        {"id = 1 /* x */", Recusado, "/*"},
        {"id = 1) union select 1,'x',1,null from korva.teste_filtro where (1=1", Recusado,
         "Parêntese"},
        {"(id = 1", Recusado, "Parênteses"},
        {"nome = ')' and nome <> ';--'", Aceito, ""},
        {"nome = E'\\' ) --'", Aceito, ""},
        {"nome = E'\\' ' ) --'", Recusado, "Parêntese"},
        {"nome = $$ ' $$ ) -- '", Recusado, "Parêntese"},
        {"id in (select id from korva.teste_filtro where nome like 'A%')", Aceito, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.criterio.toStdString());
        // Drops what the previous case expected and showed, so each case is judged on its own
        // messages.
        dialogs->clear();
        if (c.resultado == Recusado)
            dialogs->expectMessageStartingWith(korva::MessageKind::Error, Prefixo);
        d->MemoWhere->setPlainText(c.criterio);
        const QString resultado = okOculto();
        dialogs->verify();
        if (c.resultado == Recusado) {
            EXPECT_TRUE(resultado.startsWith(Prefixo)) << resultado.toStdString();
            EXPECT_TRUE(resultado.contains(c.motivo)) << resultado.toStdString();
            continue;
        }
        ASSERT_TRUE(resultado.startsWith("SELECT * FROM")) << resultado.toStdString();
        // Opened as the register opens a statement carrying a typed criterion.
        korva::Query registro;
        registro.setDatabaseName("Data_Base");
        // PostgreSQL refuses nextval in a read-only transaction, which is the failure the first
        // case waits for.
        registro.setReadOnly(true);
        registro.sql().setText(resultado);
        registro.paramByName("MINIMO").setValue(1);
        if (c.resultado == FalhaAoAbrir) {
            try {
                registro.open();
                ADD_FAILURE() << "opened";
            } catch (const std::exception &erro) {
                EXPECT_TRUE(QString::fromUtf8(erro.what()).contains(c.motivo)) << erro.what();
            }
        } else {
            EXPECT_NO_THROW(registro.open());
        }
    }
    EXPECT_EQ(scalar("SELECT current_setting('pkg_korva.empresa')"), "7");
    // is_called turns true with the first nextval, so f shows that the sequence was never
    // advanced.
    EXPECT_EQ(scalar("SELECT is_called FROM korva.teste_filtro_seq"), "f");
    EXPECT_EQ(scalar("SELECT count(*) FROM korva.teste_filtro"), "3");
}

TEST_F(FiltroGlobalTest, RefusedCriterionKeepsTheDialogOpen)
{
    korva::test::ModalScript script;
    dialogs->expectMessageStartingWith(korva::MessageKind::Error, Prefixo + "O crit");
    // The first OK is refused by the semicolon and must leave the window open with its memo
    // editable; the second is accepted and ends the modal call.
    script.expect("F_FiltroGlobal", [&](korva::Form &) {
        d->MemoWhere->setPlainText("id = 1;");
        korva::userClick(d->B_OK);
        EXPECT_TRUE(d->isVisible());
        d->MemoWhere->setPlainText("id = 2");
        korva::userClick(d->B_OK);
    });
    // With false the dialog is really shown, so this call runs the script above and returns only
    // after the second OK.
    EXPECT_EQ(d->Filtro(tabela, false), "SELECT * FROM ( " + Base + ") X where (id = 2)");
    ASSERT_EQ(dialogs->shownTexts().size(), 1);
    EXPECT_TRUE(dialogs->shownTexts()[0].startsWith(Prefixo));
}

// Adds the register window to the filter fixture. TearDown returns to the original database user
// first, since a test may have switched to one with fewer rights and the clean-up after it should
// not run under that user.
class EntryGrid2Test : public FiltroGlobalTest
{
protected:
    void SetUp() override
    {
        FiltroGlobalTest::SetUp();
        w = korva::createForm(F_ExemploEntry2, static_cast<QObject *>(app.get()));
    }
    void TearDown() override
    {
        exec("RESET SESSION AUTHORIZATION");
        if (F_ExemploEntry2)
            F_ExemploEntry2->free();
        F_ExemploEntry2 = nullptr;
        FiltroGlobalTest::TearDown();
    }
    // Walks the whole query in its current order and leaves the cursor at the end, so a test that
    // needs a certain row must move there again.
    QString nomes()
    {
        QStringList r;
        for (w->Lista.first(); !w->Lista.eof(); w->Lista.next())
            r << w->Lista.fieldByName("nome")->asString();
        return r.join(',');
    }
    TF_ExemploEntry2 *w = nullptr;
};

TEST_F(EntryGrid2Test, AUserWithoutTheUpdateRightSeesVisualiza)
{
    w->mostra();
    EXPECT_EQ(w->B_Altera->text(), "&Altera");
    // The row takes away insert and update but leaves delete, which is why only B_Exclui stays
    // enabled below. It is written before the session changes user, so the insert still runs as
    // the original one.
    exec("INSERT INTO korva.direito_usuario (usuario, no_insert, no_update, no_delete)"
         " VALUES ('COMPRADOR', 1, 1, 0)");
    exec("SET SESSION AUTHORIZATION comprador");
    // The window must go through its show handler again for the new user's rights to take effect.
    w->mostra();
    EXPECT_EQ(w->B_Altera->text(), "&Visualiza");
    EXPECT_FALSE(korva::isEnabled(w->B_Novo));
    EXPECT_FALSE(korva::isEnabled(w->Novo1));
    EXPECT_TRUE(korva::isEnabled(w->B_Exclui));
}

// The older register moves on from its grid too: Enter there is swallowed, the grid's column
// stays and the next control takes the focus.
TEST_F(EntryGrid2Test, EnterOnTheGridMovesToTheNextControl)
{
    w->mostra();
    w->show();
    w->setActiveControl(w->Grade);
    w->Grade->setSelectedIndex(0);
    QTest::keyClick(w->Grade, Qt::Key_Return);
    EXPECT_EQ(w->Grade->selectedIndex(), 0);
    EXPECT_EQ(w->activeControl(), w->E_Busca);
}

TEST_F(EntryGrid2Test, TitleClicksToggleTheDirectionWithOneOrderByLine)
{
    w->mostra();
    w->OnCliqueTitulo(w->Grade, 0);
    EXPECT_EQ(nomes(), "Ana,Bia,Caio");
    w->OnCliqueTitulo(w->Grade, 0);
    EXPECT_EQ(nomes(), "Caio,Bia,Ana");
    // With the two clicks above this makes five, an odd number, so the order ends ascending and
    // the remembered ordering has no desc.
    for (int i = 0; i < 3; ++i)
        w->OnCliqueTitulo(w->Grade, 0);
    const QString texto = w->Lista.sql().text();
    // A single match shows that each click replaces the ordering line instead of adding another.
    EXPECT_EQ(texto.count("ORDER BY \""), 1);
    EXPECT_EQ(texto.count("/* Clausula ORDER BY */"), 1);
    EXPECT_EQ(w->ULTIMO_ORDER_BY_Filtro, "\"nome\"");
}

TEST_F(EntryGrid2Test, FilterAppliesOnceRestoresOnFailureAndStopsOnARefusedCriterion)
{
    w->mostra();
    int aberturas = 0;
    // Attached after the first show, so only the openings caused by the filter are counted.
    w->Lista.afterOpen = [&](korva::DataSet &) { ++aberturas; };
    w->AplicaFiltro("valor > 15");
    EXPECT_EQ(nomes(), "Bia,Caio");
    EXPECT_EQ(aberturas, 1);
    w->AplicaFiltro("valor > 15"); // the same statement: no reopen
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(w->ULTIMA_CONDICAO_EXTRA, "valor > 15");

    // Refused by the test: nothing applied.
    const QString antes = w->Lista.sql().text();
    w->ULTIMO_CRITERIO_Filtro = "id = 1;";
    dialogs->expectMessageStartingWith(korva::MessageKind::Error, Prefixo);
    // The criterion left from the last filter is tested together with the new condition, so its
    // semicolon stops the call before the open statement or the remembered condition changes.
    EXPECT_THROW(w->AplicaFiltro("valor > 5"), korva::SilentAbort);
    EXPECT_EQ(w->Lista.sql().text(), antes);
    EXPECT_EQ(w->ULTIMA_CONDICAO_EXTRA, "valor > 15");

    // Passing the test but failing to open (the table went away): the previous statement
    // is back and open.
    w->ULTIMO_CRITERIO_Filtro.clear();
    // For id 3 the divisor 3 - id is zero. The tested form passes because 1 = 0 keeps rows from
    // being evaluated, and the error comes only when the real statement opens.
    w->SQL_INICIAL_Filtro = "select id, nome, valor, data from korva.teste_filtro"
                            " where valor >= :MINIMO and 1 / (3 - id) >= 0";
    EXPECT_THROW(w->AplicaFiltro("valor > 1"), std::exception);
    EXPECT_EQ(w->Lista.sql().text(), antes);
    EXPECT_TRUE(w->Lista.isActive());
    EXPECT_EQ(nomes(), "Bia,Caio");
    EXPECT_EQ(w->ULTIMA_CONDICAO_EXTRA, "valor > 15");
}

TEST_F(EntryGrid2Test, RowRefreshShowsAnotherSessionsChangeAndWritesNothing)
{
    w->mostra();
    w->Lista.first();
    auto outra = korva::test::TestDatabase::instance().connect();
    korva::test::exec(outra.get(), "UPDATE korva.teste_filtro SET nome = 'Ana Maria' WHERE id = 1");
    exec("UPDATE korva.teste_filtro SET valor = 11 WHERE id = 1");
    // Reads the current row again by its key, id, and so picks up both the other session's name
    // and the value changed directly in the table.
    w->AtualizaValueFields("id");
    EXPECT_EQ(w->Lista.fieldByName("nome")->asString(), "Ana Maria");
    EXPECT_EQ(w->Lista.fieldByName("valor")->asString(), "11");
    // The new values must not count as edits; otherwise the cached updates would later write them
    // back.
    EXPECT_FALSE(w->Lista.updatesPending());
    EXPECT_EQ(w->U_Lista.modifySql().lines().join(' '),
              "update korva.teste_filtro set nome = :nome where id = :OLD_id");
    // The column has two decimals, so the server's text is 11.00 where the field shows 11.
    EXPECT_EQ(scalar("SELECT nome || valor FROM korva.teste_filtro WHERE id = 1"), "Ana Maria11.00");
}

} // namespace
