// Global database functions and SQL-text utilities, run through the data module's Database1
// attached to a session of the test database.
#include "framework_fixture.h"

#include "funcoes_globais.h"
#include "user_error.h"

#include "platform/db/database_error.h"
#include "platform/db/field.h"
#include "platform/db/params.h"
#include "platform/db/query.h"

#include <QBuffer>
#include <QImage>

using korva::test::column;
using korva::test::exec;
using korva::test::scalar;

namespace {

// Fixture for the tests below: they prepare rows with plain SQL on conn_ and then call the global
// functions, which work on the same session through database(). That shared session is why a
// company, role or transaction set on conn_ is visible to the functions.
class GlobalFunctions : public FrameworkTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the two cleanups below already need conn_ connected.
        FrameworkTest::SetUp();
        // Several tests insert the same keys, such as entity 12, so each starts from empty tables.
        // CASCADE also empties the tables that refer to these by foreign key; without it
        // PostgreSQL refuses to truncate a referenced table.
        exec(conn_.get(), "TRUNCATE korva_ven.entidade, korva.config_korva, korva_fis.empresa, "
                          "korva_mat.integracao_recurso, korva_mat.integracao_api CASCADE");
        // The key list is a view limited to the rows of the current session, and PostgreSQL cannot
        // truncate a view, hence the DELETE.
        exec(conn_.get(), "DELETE FROM korva.clausula_in");
    }
};

TEST_F(GlobalFunctions, BuscaValorReturnsNullForAMissingRowAndAddsTheCondition)
{
    exec(conn_.get(), "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, ativa) "
                      "VALUES (12, 1001, 'Joaquim', 1), (13, 1002, 'Maria', 0)");
    // A numeric key is bound as its text and still compares with the numeric column.
    EXPECT_EQ(BuscaValor("korva_ven.entidade", "nome", "id_entidade", "", 12), QVariant("Joaquim"));
    // A double key must find the same row as the integer key: 12.0 and 12 are equal once compared
    // as numeric.
    EXPECT_EQ(BuscaValor("korva_ven.entidade", "nome", "id_entidade", "", 12.0),
              QVariant("Joaquim"));
    // A missing row is reported as a null QVariant, not as an exception, so callers have to test
    // isNull().
    EXPECT_TRUE(BuscaValor("korva_ven.entidade", "nome", "id_entidade", "", 99).isNull());
    // Entity 13 exists but has ativa = 0, so the added condition leaves no row and the result is
    // the same null as for a missing key.
    EXPECT_TRUE(BuscaValor("korva_ven.entidade", "nome", "id_entidade", "ativa = 1", 13).isNull());
    // The condition has to be joined to the key as one group. Ungrouped, AND binds tighter than
    // OR, so "id_entidade = 13 AND ativa = 0 OR 1 = 1" would match both rows and could return
    // Joaquim; grouped, only row 13 passes.
    EXPECT_EQ(BuscaValor("korva_ven.entidade", "nome", "id_entidade", "ativa = 0 OR 1 = 1", 13),
              QVariant("Maria"));
}

TEST_F(GlobalFunctions, BuscaRegistroGivesTheRowAsNamedTextParameters)
{
    exec(conn_.get(), "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, "
                      "cpf_cnpj) VALUES (12, 1001, 'Joaquim', NULL)");
    // The column list fixes both the number and the order of the parameters returned, and each
    // takes the name of its column.
    auto registro = BuscaRegistro("korva_ven.entidade", "nome, cpf_cnpj, codigo_entidade",
                                  "id_entidade", "", 12);
    ASSERT_TRUE(registro);
    // ASSERT rather than EXPECT, because the lines below index up to position 2 and must not run
    // on a shorter list.
    ASSERT_EQ(registro->count(), 3);
    EXPECT_EQ(registro->at(0).name(), "nome");
    EXPECT_EQ(registro->at(0).value().toString(), "Joaquim");
    // cpf_cnpj was stored as NULL and reads as empty text, so the text alone does not tell NULL
    // from an empty string.
    EXPECT_EQ(registro->at(1).value().toString(), "");
    EXPECT_EQ(registro->at(2).name(), "codigo_entidade");
    // The numeric column keeps its Float type while its value still converts to "1001", with no
    // decimals added.
    EXPECT_EQ(registro->at(2).dataType(), korva::DataType::Float);
    EXPECT_EQ(registro->at(2).value().toString(), "1001");
    // Without a row the result itself tests false; it is not an empty list, so callers must check
    // it before using it.
    EXPECT_FALSE(BuscaRegistro("korva_ven.entidade", "nome", "id_entidade", "", 99));
}

TEST_F(GlobalFunctions, ValorConfiguracaoIsNullWithoutARowOrValue)
{
    EXPECT_TRUE(ValorConfiguracao("ativa_log_auditoria").isNull());
    exec(conn_.get(), "INSERT INTO korva.config_korva (id) VALUES (1)");
    // The row now exists but its column is NULL, which gives the same null result as having no
    // row.
    EXPECT_TRUE(ValorConfiguracao("ativa_log_auditoria").isNull());
    exec(conn_.get(), "UPDATE korva.config_korva SET ativa_log_auditoria = 0");
    // The column name works in either letter case. toInt() also gives 0 for a null QVariant, so
    // only the isNull() check on the next line proves that a stored 0 was read.
    EXPECT_EQ(ValorConfiguracao("ATIVA_LOG_AUDITORIA").toInt(), 0);
    EXPECT_FALSE(ValorConfiguracao("ATIVA_LOG_AUDITORIA").isNull());
    // An unknown column raises the database error instead of returning null, so a misspelt setting
    // is not mistaken for an unset one.
    EXPECT_THROW(ValorConfiguracao("coluna_que_nao_existe"), korva::DatabaseError);
}

// One action's reads: inside a LeiturasDaAcao the configuration row and the server's time are
// read once, an announced read goes with them in one round trip and its helper takes its rows;
// the scope's end drops them, and outside it everything reads again (a change is seen).
TEST_F(GlobalFunctions, OneActionReadsItsSettingsAndTimeOnceAndItsAnnouncedReadsTogether)
{
    exec(conn_.get(), "INSERT INTO korva.config_korva (id, ativa_log_auditoria) VALUES (1, 0);"
                      "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, ativa) "
                      "VALUES (12, 1001, 'Joaquim', 1)");
    // Built from the same table, column and key names as the BuscaValor call below, so that the
    // call can be served by the rows read ahead.
    const QStringList busca = ComandoBuscaValor("korva_ven.entidade", "nome", "id_entidade");
    QVariant nome, antes, depois;
    QDateTime hora1, hora2;
    // roundTrips runs the lambda and returns how many trips to the server it made. The
    // LeiturasDaAcao lives inside the lambda, so its kept reads are gone before the checks after
    // it.
    const int idas = korva::test::roundTrips(conn_.get(), [&](const std::function<void()> &) {
        LeiturasDaAcao leituras;
        LeiturasDaAcao::antecipa(busca, {{QStringLiteral("1"), TextoChaveBusca(12)}});
        // Must follow antecipa: the batch is sent here, and a read announced later would not be
        // part of it. The lookups of the name, the time and the setting below then cost no trip of
        // their own.
        korva::Query::readAhead(LeiturasDaAcao::lote());
        nome = BuscaValor("korva_ven.entidade", "nome", "id_entidade", "", 12);
        hora1 = DataHoraServidor();
        antes = ValorConfiguracao("ATIVA_LOG_AUDITORIA");
        // Written straight through the connection while the scope is open, so the stored row
        // becomes 1 but the row already read keeps 0.
        exec(conn_.get(), "UPDATE korva.config_korva SET ativa_log_auditoria = 1");
        depois = ValorConfiguracao("ativa_log_auditoria");
        hora2 = DataHoraServidor();
        // The configuration row held by the scope has no such column, so this read goes to the
        // server by itself and fails there, as it does outside a scope.
        EXPECT_THROW(ValorConfiguracao("coluna_que_nao_existe"), korva::DatabaseError);
    });
    EXPECT_EQ(nome, QVariant("Joaquim"));
    EXPECT_EQ(antes.toInt(), 0);
    EXPECT_EQ(depois.toInt(), 0); // the action's one read
    // Two quick reads of a clock could agree by chance; the trip count below shows that the second
    // one did not reach the server.
    EXPECT_EQ(hora1, hora2);
    EXPECT_EQ(idas, 3); // the batch, the UPDATE, the unknown column's own read
    // With the scope gone the setting is read again and the UPDATE shows.
    EXPECT_EQ(ValorConfiguracao("ativa_log_auditoria").toInt(), 1);
    EXPECT_EQ(LeiturasDaAcao::configuracao(), nullptr);
}

TEST_F(GlobalFunctions, ProximoSequencialTrimsTheNameAndReplacesAnyFailure)
{
    // The sequence outlives the test, so a later run finds it at any position. The checks
    // therefore compare with the first value drawn and not with a fixed number.
    exec(conn_.get(), "CREATE SEQUENCE IF NOT EXISTS korva_pec.sq_teste_framework");
    const double first = ProximoSequencial("  korva_pec.sq_teste_framework ");
    // The padded and the plain name must advance one and the same sequence: if the first call gave
    // 5, this one gives 6.
    EXPECT_EQ(ProximoSequencial("korva_pec.sq_teste_framework"), first + 1);
    try {
        ProximoSequencial(" korva_pec.sq_nao_existe ");
        FAIL() << "no error";
    } catch (const korva::UserError &e) {
        // The message shown to the user carries the trimmed name, while the server's own text is
        // kept apart in technicalText().
        EXPECT_STREQ(e.what(), "Sequence korva_pec.sq_nao_existe não existe!");
        EXPECT_TRUE(e.technicalText().contains("does not exist"))
            << e.technicalText().toStdString();
    }
    // A lost connection reads the same to the user.
    database().detach();
    EXPECT_THROW(ProximoSequencial("korva_pec.sq_teste_framework"), korva::UserError);
}

TEST_F(GlobalFunctions, CompanyUserAndServerClockComeFromTheSession)
{
    // A session without a company gives null rather than 0, so "not chosen" differs from a company
    // number.
    EXPECT_TRUE(EmpresaAtual().isNull());
    DataModule_Library->SetEmpresa(7);
    EXPECT_EQ(EmpresaAtual(), QVariant(7));
    // Read back by SQL to show that SetEmpresa stored the company in the server session and not
    // just in the program.
    EXPECT_EQ(scalar(conn_.get(), "SELECT pkg_korva.get_empresa()"), "7");

    // Changes the session user on the connection the functions share. The name is expected in
    // capitals, although the role itself is stored in lower case.
    exec(conn_.get(), "SET SESSION AUTHORIZATION comprador");
    EXPECT_EQ(UsuarioBanco(), "COMPRADOR");
    EXPECT_EQ(QString::number(CodigoUsuarioBanco()).toStdString(),
              scalar(conn_.get(), "SELECT oid FROM pg_roles WHERE rolname = 'comprador'"));

    // Inside a transaction the server's clock stands still, so both reads must agree.
    exec(conn_.get(), "BEGIN");
    const QDateTime servidor = DataHoraServidor();
    // LOCALTIMESTAMP(0) rounds to the nearest second, it does not cut: 10:00:00.7 reads 10:00:01,
    // and DataHoraServidor must come to the same second.
    EXPECT_EQ(servidor.toString("yyyy-MM-dd HH:mm:ss").toStdString(),
              scalar(conn_.get(), "SELECT LOCALTIMESTAMP(0)"));
    exec(conn_.get(), "ROLLBACK");
}

TEST_F(GlobalFunctions, NomeEmpresaNamesTheCompanyOrAll)
{
    exec(conn_.get(), "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) "
                      "VALUES (3, 'Frigorífico Serra Azul Ltda')");
    // The stored name comes back in capitals, accented letters included: "í" becomes "Í".
    EXPECT_EQ(NomeEmpresa(3), "FRIGORÍFICO SERRA AZUL LTDA");
    // An unknown positive code gives empty text, distinct from the "<Todas>" used for zero and
    // negative codes.
    EXPECT_EQ(NomeEmpresa(4), "");
    // No database is touched for "all companies".
    database().detach();
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-1), "<Todas>");
}

TEST_F(GlobalFunctions, LogotipoEmpresaIsTheCurrentCompanysPictureOrNone)
{
    // Width and height differ so that swapped dimensions would be noticed in the size check.
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // The picture is binary, so it is bound as a byte parameter instead of being written into the
    // SQL text.
    korva::Query insert(&database());
    insert.sql().setText("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, logotipo) "
                         "VALUES (1, 'Com logo', :logo), (2, 'Sem logo', NULL)");
    insert.paramByName("logo").setAsBytes(png);
    insert.execute();

    EXPECT_TRUE(LogotipoEmpresa().isNull());   // no current company
    DataModule_Library->SetEmpresa(1);
    const QImage logo = LogotipoEmpresa();
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(8, 4));
    DataModule_Library->SetEmpresa(2);
    EXPECT_TRUE(LogotipoEmpresa().isNull());
    database().detach();
    // Without a connection the logo is simply absent and nothing is thrown, unlike
    // ProximoSequencial, which reports a lost connection as a UserError.
    EXPECT_NO_THROW(EXPECT_TRUE(LogotipoEmpresa().isNull()));
}

TEST_F(GlobalFunctions, EntidadeAtivaIsZeroForAMissingEntity)
{
    exec(conn_.get(), "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, ativa) "
                      "VALUES (12, 1001, 'A', 1), (13, 1002, 'B', 0)");
    EXPECT_EQ(EntidadeAtiva(12), 1);
    EXPECT_EQ(EntidadeAtiva(13), 0);
    // Zero stands for both an inactive and a missing entity, so a caller cannot tell the two apart
    // from this result.
    EXPECT_EQ(EntidadeAtiva(14), 0);
}

TEST_F(GlobalFunctions, IntegrationResourceNeedsItsNameAPartOfTheApiNameAndAUrl)
{
    exec(conn_.get(), "INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url) VALUES "
                      "(1, 'TolvaranWebhooks Produção', 'https://hooks.local/api'), "
                      "(2, 'SemUrl', NULL)");
    exec(conn_.get(), "INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, "
                      "id_integracao_api, nome_recurso) VALUES (1, 1, 'OrdemCompraAnimais'), "
                      "(2, 2, 'Consulta')");
    struct Case {
        QString api, resource;
        bool expected;
    };
    // The API name may be any part of the stored name in any letter case, as "webhooks" is of
    // 'TolvaranWebhooks Produção'. "%" works as a wildcard and so finds the same API. The resource
    // ignores case too, but has to match in full.
    const std::vector<Case> cases{
        {"TolvaranWebhooks", "OrdemCompraAnimais", true},
        {"tolvaranwebhooks", "ordemcompraanimais", true},
        {"webhooks", "ORDEMCOMPRAANIMAIS", true},
        {"TolvaranWebhooks", "OrdemCompra", false},   // the resource must match whole
        {"Outra", "OrdemCompraAnimais", false},
        {"SemUrl", "Consulta", false},                // no URL, never counts
        {"%", "OrdemCompraAnimais", true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(RecursoIntegracaoHabilitado(c.api, c.resource), c.expected)
            << c.api.toStdString() << " / " << c.resource.toStdString();
    }
}

TEST_F(GlobalFunctions, KeyListTakesNumbersDatesAndTextsAndRefusesOtherTypes)
{
    // Each value goes to the column of its kind and leaves the other two NULL: numbers to numero,
    // dates to data, text to caracter. A plain date is stored as midnight of that day.
    GravaClausulaIn(1, 10);
    GravaClausulaIn(1, 2.5);
    GravaClausulaIn(1, QVariant::fromValue<short>(3));
    GravaClausulaIn(1, QDate(2027, 4, 3));
    GravaClausulaIn(1, QDateTime(QDate(2027, 4, 3), QTime(14, 30, 5)));
    GravaClausulaIn(1, QString("Nelore"));
    // Rows are sorted by the joined text, not by number, which is why 10 comes before 2.5 in the
    // expected list.
    EXPECT_EQ(column(conn_.get(), "SELECT coalesce(CAST(numero AS text), '-') || '|' || "
                                  "coalesce(CAST(data AS text), '-') || '|' || "
                                  "coalesce(caracter, '-') FROM korva.clausula_in ORDER BY 1"),
              (std::vector<std::string>{"-|-|Nelore", "-|2027-04-03 00:00:00|-",
                                        "-|2027-04-03 14:30:05|-", "10|-|-", "2.5|-|-", "3|-|-"}));

    // The accepted integers are int and short; a 64-bit or unsigned 16-bit value is refused even
    // when it is as small as 5, so callers must convert first.
    const std::vector<QVariant> refused{true, QVariant::fromValue<qint64>(5),
                                        QVariant::fromValue<quint16>(5), QVariant(),
                                        QVariant::fromValue(nullptr)};
    for (const QVariant &value : refused) {
        try {
            GravaClausulaIn(2, value);
            ADD_FAILURE() << "accepted " << value.typeName();
        } catch (const korva::UserError &e) {
            EXPECT_STREQ(e.what(), "Tipo de dado inválido!");
        }
    }
    // The type is checked before anything is stored: after five refusals the key has no rows.
    EXPECT_EQ(scalar(conn_.get(), "SELECT count(*) FROM korva.clausula_in WHERE chave = 2"), "0");

    LimpaClausulaIn(1);
    EXPECT_EQ(scalar(conn_.get(), "SELECT count(*) FROM korva.clausula_in"), "0");
}

TEST_F(GlobalFunctions, KeyListsOfTwoSessionsStayApart)
{
    // A second session that stays local to this test; the test holds the connection and the
    // database object only borrows its pointer.
    auto other = korva::test::TestDatabase::instance().connect();
    GravaClausulaIn(1, 10);
    GravaClausulaIn(1, 11);
    // The same key in another session, through the same database object.
    database().detach();
    database().attach(other.get());
    GravaClausulaIn(1, 20);
    // Key 1 is used by both sessions, but clearing it here removes just the 20 written by this
    // one.
    LimpaClausulaIn(1);
    EXPECT_EQ(scalar(other.get(), "SELECT count(*) FROM korva.clausula_in"), "0");
    EXPECT_EQ(column(conn_.get(), "SELECT numero FROM korva.clausula_in ORDER BY numero"),
              (std::vector<std::string>{"10", "11"}));
    // Detached before "other" goes out of scope, otherwise the database object would keep a
    // pointer to a closed connection.
    database().detach();
}

TEST_F(GlobalFunctions, SessionParametersAreTakenInOrderAndDeleted)
{
    exec(conn_.get(), "INSERT INTO korva.korva_session (name, c_value, n_value) VALUES "
                      "('*BDE*USER NAME', 'X', 2), ('*BDE*LANGUAGE', '2', 1), "
                      "('outra', 'fica', 0), ('*BDE*LANGUAGE', '3', 5), ('*BDE*A*BDE*B', 'v', 4)");
    // Rows come back by n_value (1, 2, 4, 5), not in insertion order. The "*BDE*" mark is removed
    // wherever it occurs, so '*BDE*A*BDE*B' becomes "AB"; a repeated name is kept, and CRLF stands
    // between lines but not after the last.
    EXPECT_EQ(ParametrosConexaoSessao(), "LANGUAGE=2\r\nUSER NAME=X\r\nAB=v\r\nLANGUAGE=3");
    EXPECT_EQ(column(conn_.get(), "SELECT name FROM korva.korva_session"),
              std::vector<std::string>{"outra"});
    // The first call deleted the rows it returned, so the parameters can be taken just once;
    // 'outra' has no mark and was left alone.
    EXPECT_EQ(ParametrosConexaoSessao(), "");
}

TEST_F(GlobalFunctions, AbreConsultaOpensAQueryOnTheSharedSession)
{
    // Set on conn_ and read by the new query: the 5 can only arrive if both use one session.
    exec(conn_.get(), "CALL pkg_korva.set_empresa(5)");
    auto query = AbreConsulta("SELECT pkg_korva.get_empresa() EMPRESA");
    ASSERT_TRUE(query->isActive());
    EXPECT_EQ(query->fieldByName("empresa")->asInteger(), 5);
}

TEST_F(GlobalFunctions, SwitchedBlocksChangeTheQuerysParameters)
{
    exec(conn_.get(), "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome) "
                      "VALUES (1, 1, 'A'), (2, 2, 'B'), (3, 3, 'C')");
    korva::Query query(&database());
    // The tagged block is an SQL comment at line index 1. While it is inactive its "::CODIGO" must
    // not be taken for a parameter, so the count below is 0 and the three rows are returned.
    query.sql() << "SELECT nome FROM korva_ven.entidade WHERE 1 = 1"
                << "/*CODIGO(R) AND codigo_entidade = ::CODIGO CODIGO(R)*/"
                << "ORDER BY nome";
    EXPECT_EQ(query.paramCount(), 0);
    query.open();
    EXPECT_EQ(query.recordCount(), 3);

    AlternaBlocosSQL(query, {"CODIGO"}, true);
    // Changing the SQL closes the open query; the caller has to bind the new parameter and open it
    // again.
    EXPECT_FALSE(query.isActive());
    ASSERT_EQ(query.paramCount(), 1);
    query.paramByName("CODIGO").setAsInteger(2);
    query.open();
    ASSERT_EQ(query.recordCount(), 1);
    EXPECT_EQ(query.fieldByName("nome")->asString(), "B");

    AlternaBlocosSQL(query, {"CODIGO"}, false);
    EXPECT_EQ(query.paramCount(), 0);
    // Switching off restores the line character for character, so a block can be switched any
    // number of times.
    EXPECT_EQ(query.sql().at(1), "/*CODIGO(R) AND codigo_entidade = ::CODIGO CODIGO(R)*/");
    query.open();
    EXPECT_EQ(query.recordCount(), 3);

    SubstituiNoSQL(query, "ORDER BY nome", "ORDER BY nome DESC");
    query.open();
    EXPECT_EQ(query.fieldByName("nome")->asString(), "C");
}

TEST_F(GlobalFunctions, RegistroAlteradoSeesTypedValuesOnly)
{
    korva::Query query(&database());
    // Gives two typed columns and no row, so the query can be open and still have no current
    // record.
    query.sql() << "SELECT CAST(NULL AS numeric) codigo, CAST(NULL AS text) nome WHERE 1 = 0";
    // The SELECT names no table that a post could write to, so the inserted rows are kept as
    // cached updates.
    query.setCachedUpdates(true);
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&query));   // not open
    query.open();
    EXPECT_FALSE(RegistroAlterado(&query));   // no record
    query.insert();
    EXPECT_FALSE(RegistroAlterado(&query));   // every field NULL
    query.fieldByName("nome")->setAsString("Nelore");
    EXPECT_TRUE(RegistroAlterado(&query));
    query.post();
    EXPECT_FALSE(RegistroAlterado(&query));   // browse

    // What the program proposes for a new row is not a change; what the user types over it is.
    query.afterInsert = [](korva::DataSet &ds) { ds.fieldByName("codigo")->setAsFloat(7); };
    // afterInsert puts 7 in codigo during this call, and that value becomes the starting point for
    // the comparison. 7 is therefore unchanged, while 8 or a cleared field is a change.
    query.insert();
    EXPECT_FALSE(RegistroAlterado(&query));
    query.fieldByName("codigo")->setAsFloat(8);
    EXPECT_TRUE(RegistroAlterado(&query));
    query.fieldByName("codigo")->setAsFloat(7);
    EXPECT_FALSE(RegistroAlterado(&query));   // the proposal typed again
    query.fieldByName("codigo")->clear();
    EXPECT_TRUE(RegistroAlterado(&query));    // the proposal cleared
    // Puts the proposal back, so the change reported after the next line comes from nome alone.
    query.fieldByName("codigo")->setAsFloat(7);
    query.fieldByName("nome")->setAsString("Nelore");
    EXPECT_TRUE(RegistroAlterado(&query));
    query.cancel();

    korva::Query stored(&database());
    stored.sql() << "SELECT CAST(1 AS numeric) codigo, 'Nelore' nome";
    stored.setCachedUpdates(true);
    stored.open();
    stored.edit();
    EXPECT_FALSE(RegistroAlterado(&stored));
    // For a stored row the comparison is with the values as read, not with whether a field was
    // assigned: "Nelore" over "Nelore" is no change, 3 over 1 is.
    stored.fieldByName("nome")->setAsString("Nelore");
    EXPECT_FALSE(RegistroAlterado(&stored));  // the same text as read
    stored.fieldByName("codigo")->setAsFloat(3);
    EXPECT_TRUE(RegistroAlterado(&stored));
}

} // namespace
