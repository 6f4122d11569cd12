// The suite's database routines the module relies on: session context (formats, company,
// rights, replication mode), error texts, the per-session key lists, and the order, lot,
// weighing and forecast routines that change stored state.
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using korva::test::Connection;
using korva::test::TestDatabase;
using korva::test::column;
using korva::test::exec;
using korva::test::scalar;

namespace {

// A session logged in as an application user (session_user is that user, as after a login).
Connection connectAs(const std::string &user)
{
    // The connection is opened with the test database's own login and then takes on the given
    // user; PostgreSQL allows this switch only to a login with superuser rights. The user name is
    // put in the statement unquoted, so it must be a plain role name.
    auto conn = TestDatabase::instance().connect();
    exec(conn.get(), "SET SESSION AUTHORIZATION " + user);
    return conn;
}

// The server's message of a statement that must fail.
std::string errorOf(PGconn *conn, const std::string &sql)
{
    // Relies on exec throwing a std::runtime_error when the server refuses a statement. A
    // statement that does succeed stays executed.
    try {
        exec(conn, sql);
    } catch (const std::runtime_error &e) {
        return e.what();
    }
    // Returned when nothing failed. It holds none of the texts the tests look for, so their
    // contains() checks then fail.
    return "(no error)";
}

bool contains(const std::string &text, const std::string &part)
{
    // Tests look for a part of the message because the full server text also carries other words
    // around it.
    return text.find(part) != std::string::npos;
}

// Two sessions share the work: admin_ belongs to the owner and prepares rows that an application
// user may not write, conn_ is the user "comprador" and runs the routines under test. The helpers
// return keys as text, ready to be joined into the next statement.
class SuiteProcedures : public ::testing::Test {
protected:
    void SetUp() override
    {
        admin_ = TestDatabase::instance().connect();
        // Empties orders, lots, weighings, prices, forecasts and rights, so tests can reuse fixed
        // keys. Employees and approval permissions are not named here.
        exec(admin_.get(),
             "TRUNCATE korva_pec.carcaca_pesagem, korva_pec.lote_abate_preco, "
             "korva_pec.lote_abate, korva_pec.modifica_oc, "
             "korva_pec.item_ordem_compra_gado, korva_pec.ordem_compra_gado, "
             "korva_pec.previsao_escala, korva.direito_usuario CASCADE");
        // A new session for each test, so session state such as the current company, the
        // replication mode or the price-line switch starts unset.
        conn_ = connectAs("comprador");
    }

    // Creates an order directly in the wanted state and returns its key. The default date is
    // written day first; 20 is no month, so a session reading month first would refuse it.
    std::string newOrder(const std::string &situacao, const std::string &empresa = "1",
                         const std::string &linha = "1",
                         const std::string &dataAbate = "20/01/2027")
    {
        // Made by the owner: an order in any state is test data, not a state change.
        return scalar(admin_.get(),
            "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, "
            "situacao, id_linha_producao, data_abate) VALUES "
            "(nextval('korva_pec.sq_ordem_compra_gado'), " + empresa + ", '" + situacao + "', "
            + linha + ", '" + dataAbate + "') RETURNING id_ordem_compra_gado");
    }

    // The session user may approve, cancel closed orders and open change requests of
    // company 1: the order routines check these rights themselves.
    // The rights tables are the owner's to maintain.
    void grantOrderRights()
    {
        // The employee and permission rows may still be there from an earlier test, because SetUp
        // does not name their tables; ON CONFLICT DO NOTHING lets the call be repeated.
        exec(admin_.get(),
             "INSERT INTO korva_pec.permissao_aprovacao VALUES (1, 'COMPRADOR') "
             "ON CONFLICT DO NOTHING; "
             "INSERT INTO korva_rh.funcionario (codigo_funcionario, codigo_empresa, nome, username, "
             "cancelar_ordem_compra_gado, alterar_valor_negociado) VALUES (9901, 1, 'Comprador', "
             "'COMPRADOR', 1, 1) ON CONFLICT DO NOTHING");
    }

    // Inserts as the application user, so whatever the database does on a new lot happens under
    // that user's session. "sequencia" is joined in without quotes, which lets its default "NULL"
    // become an SQL NULL.
    std::string newLot(const std::string &order, const std::string &data = "20/01/2027",
                       const std::string &sequencia = "NULL", const std::string &numero = "1")
    {
        return scalar(conn_.get(),
            "INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, "
            "sequencia, numero_lote) VALUES (nextval('korva_pec.sq_lote_abate'), " + order
            + ", '" + data + "', " + sequencia + ", " + numero + ") RETURNING id_lote_abate");
    }

    std::string situacao(const std::string &order)
    {
        // Read through conn_ in autocommit, so it shows the state actually stored after a routine
        // ran or was refused.
        return scalar(conn_.get(), "SELECT situacao FROM korva_pec.ordem_compra_gado "
                                   "WHERE id_ordem_compra_gado = " + order);
    }

    Connection admin_;
    Connection conn_;
};

TEST_F(SuiteProcedures, NlsParametersReadDatesAsDayMonthYearAndBoundLockWaits)
{
    // Sets the opposite values first, so the results below can only come from the procedure. With
    // MDY, '03/04/2027' would be 4 March, and a lock_timeout of 0 means waiting without limit.
    exec(conn_.get(), "SET DateStyle = 'ISO, MDY'; SET lock_timeout = 0");
    exec(conn_.get(), "CALL korva.set_nls_parameters()");
    EXPECT_EQ(scalar(conn_.get(), "SELECT CAST('03/04/2027' AS date)"), "2027-04-03");
    // A buyer never waits without end on a row another session holds.
    EXPECT_EQ(scalar(conn_.get(), "SHOW lock_timeout"), "10s");
}

TEST_F(SuiteProcedures, CurrentCompanyBelongsToTheSession)
{
    auto other = connectAs("financeiro");
    // With no company set the function gives NULL, which scalar returns as empty text.
    EXPECT_EQ(scalar(conn_.get(), "SELECT pkg_korva.get_empresa()"), "");
    exec(conn_.get(), "CALL pkg_korva.set_empresa(7)");
    exec(other.get(), "CALL pkg_korva.set_empresa(2)");
    EXPECT_EQ(scalar(conn_.get(), "SELECT pkg_korva.get_empresa()"), "7");
    EXPECT_EQ(scalar(other.get(), "SELECT pkg_korva.get_empresa()"), "2");
}

TEST_F(SuiteProcedures, RightsComeFromTheLoggedInUsersRow)
{
    // The columns hold 0, NULL and 1. The query turns the NULL into 0, so the expected text is
    // "0,0,1", where 1 takes away the right to delete.
    exec(admin_.get(), "INSERT INTO korva.direito_usuario VALUES ('COMPRADOR', 0, NULL, 1)");
    const std::string sql = "SELECT COALESCE(pkg_korva.get_no_insert(),0) || ',' || "
                            "COALESCE(pkg_korva.get_no_update(),0) || ',' || "
                            "COALESCE(pkg_korva.get_no_delete(),0)";
    EXPECT_EQ(scalar(conn_.get(), sql), "0,0,1");
    // A user without a row has every right; switching role does not borrow another's rights.
    auto other = connectAs("financeiro");
    EXPECT_EQ(scalar(other.get(), sql), "0,0,0");
    // SET ROLE changes current_user but leaves session_user as it was, so the rights must be
    // looked up by the user who logged in.
    exec(other.get(), "SET ROLE korva_usuario");
    EXPECT_EQ(scalar(other.get(), sql), "0,0,0");
}

TEST_F(SuiteProcedures, UsersCannotChangeTheirRights)
{
    // The refusal comes from the table's privileges, since otherwise a user could lift the limits
    // set for him.
    EXPECT_TRUE(contains(errorOf(conn_.get(),
        "INSERT INTO korva.direito_usuario VALUES ('COMPRADOR', 0, 0, 0)"), "permission denied"));
}

TEST_F(SuiteProcedures, ErrorMessagesBecomeUserTexts)
{
    // Order 900 and its lot 901 set up two of the failures below: 900 cannot be inserted again,
    // and it cannot be deleted while the lot refers to it.
    exec(admin_.get(), "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, "
                       "codigo_empresa) VALUES (900, 1)");
    exec(admin_.get(), "INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado) "
                       "VALUES (901, 900)");
    struct Case {
        std::string statement;
        std::string text;
    };
    // One statement for each kind of failure: duplicate key, dependent rows, missing parent,
    // missing value, invalid value, missing permission and an error raised by a routine itself.
    // The missing-value text names the column in capitals.
    const std::vector<Case> cases{
        {"INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa) "
         "VALUES (900, 1)",
         "Registro já cadastrado! Não é permitido gravar registros em duplicidade."},
        {"DELETE FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 900",
         "Registro não pode ser excluído, pois possui registros dependentes!"},
        {"INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado) VALUES (1, 12345)",
         "Registro relacionado não encontrado! Verifique os códigos informados."},
        {"INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado) VALUES (5)",
         "Campo obrigatório não informado: CODIGO_EMPRESA."},
        {"INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, "
         "situacao) VALUES (6, 1, 'XX')",
         "Valor inválido informado! Verifique os dados digitados."},
        {"INSERT INTO korva.direito_usuario VALUES ('X', 0, 0, 0)",
         "Usuário sem permissão para esta operação!"},
        {"CALL pkg_ordem_compra_gado.fechar(424242)", "Ordem de compra 424242 não encontrada!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.statement);
        // Takes the message exactly as the program would receive it, so the translation is tested
        // on real server texts.
        const std::string raw = errorOf(conn_.get(), c.statement);
        // Server messages contain quotes of their own and have to be escaped before they go into
        // the SELECT below. libpq allocates the result and returns null on failure.
        char *escaped = PQescapeLiteral(conn_.get(), raw.c_str(), raw.size());
        ASSERT_NE(escaped, nullptr);
        // Copied into a std::string first, because the buffer is released on the next line and
        // libpq memory must go back through PQfreemem.
        const std::string literal = escaped;
        PQfreemem(escaped);
        EXPECT_EQ(scalar(conn_.get(), "SELECT pkg_erro.mensagem_erro(" + literal + ")"), c.text);
    }
    // A text that is already meant for the user passes through unchanged.
    EXPECT_EQ(scalar(conn_.get(), "SELECT pkg_erro.mensagem_erro('Tipo de dado inválido!')"),
              "Tipo de dado inválido!");
}

TEST_F(SuiteProcedures, ReplicationModeSwitchesOnAndOff)
{
    // A new session starts with the mode off.
    EXPECT_EQ(scalar(conn_.get(), "SELECT pkg_rpl.replication_mode()"), "0");
    exec(conn_.get(), "CALL pkg_rpl.enable_replication_mode()");
    EXPECT_EQ(scalar(conn_.get(), "SELECT pkg_rpl.replication_mode()"), "1");
    exec(conn_.get(), "CALL pkg_rpl.disable_replication_mode()");
    EXPECT_EQ(scalar(conn_.get(), "SELECT pkg_rpl.replication_mode()"), "0");
}

TEST_F(SuiteProcedures, KeyListsAreKeptApartBetweenSessions)
{
    // The same user logs in twice, so the lists can only be kept apart by session and not by user
    // name.
    auto other = connectAs("comprador");
    exec(conn_.get(), "INSERT INTO korva.clausula_in (chave, numero) VALUES (1, 10), (1, 11)");
    exec(other.get(), "INSERT INTO korva.clausula_in (chave, numero) VALUES (1, 20)");
    EXPECT_EQ(column(conn_.get(), "SELECT numero FROM korva.clausula_in WHERE chave = 1 "
                                  "ORDER BY numero"),
              (std::vector<std::string>{"10", "11"}));
    exec(other.get(), "DELETE FROM korva.clausula_in WHERE chave = 1");
    // The other session deleted the same key, yet both rows of this one remain.
    EXPECT_EQ(scalar(conn_.get(), "SELECT count(*) FROM korva.clausula_in WHERE chave = 1"), "2");
    // A session that enabled the suite role keeps seeing its own rows.
    exec(conn_.get(), "SET ROLE korva_usuario");
    EXPECT_EQ(scalar(conn_.get(), "SELECT count(*) FROM korva.clausula_in WHERE chave = 1"), "2");
    // The session table has to stay usable as well once the role was switched.
    exec(conn_.get(), "INSERT INTO korva.korva_session (name, c_value, n_value) "
                      "VALUES ('*BDE*LANGUAGE', '2', 1)");
    EXPECT_EQ(scalar(conn_.get(), "SELECT count(*) FROM korva.korva_session"), "1");
    // Nobody reads the rows of other sessions behind the view.
    EXPECT_TRUE(contains(errorOf(conn_.get(), "SELECT * FROM korva.clausula_in_dados"),
                         "permission denied"));
}

// One row of the state table: the state an order starts in, the routine called, and the state
// expected afterwards. The key is unknown until the order is created, hence the %ID% mark in the
// call.
struct Transition {
    std::string from;
    std::string call;     // with %ID% for the order key
    std::string to;       // empty: refused
};

TEST_F(SuiteProcedures, OrderRoutinesChangeTheStateAsNamed)
{
    grantOrderRights();
    // The routines accept only certain starting states: closing works from PE and is refused from
    // FE. The two calcular rows on RE differ only in the company passed: the orders belong to
    // company 1, so 1 is accepted and 2 is refused.
    const std::vector<Transition> table{
        {"PE", "fechar(%ID%)", "FE"},
        {"FE", "fechar(%ID%)", ""},
        {"FE", "desfazer_fechar(%ID%)", "PE"},
        {"PE", "desfazer_fechar(%ID%)", ""},
        {"PE", "cancelar(%ID%)", "CA"},
        {"AP", "cancelar(%ID%)", "CA"},
        {"RE", "cancelar(%ID%)", ""},
        {"CA", "desfazer_cancelar(%ID%)", "PE"},
        {"FE", "aprovar(%ID%)", "AP"},
        {"PE", "aprovar(%ID%)", ""},
        {"AP", "desfazer_aprovar(%ID%)", "FE"},
        {"RE", "calcular(%ID%, 1)", "AC"},
        {"RE", "calcular(%ID%, 2)", ""},
        {"AC", "desfazer_calcular(%ID%)", "RE"},
        {"FE", "desfazer_calcular(%ID%)", ""},
    };
    for (const auto &t : table) {
        // A new order for each row, so no transition depends on the one before it.
        const std::string id = newOrder(t.from);
        std::string call = "CALL pkg_ordem_compra_gado." + t.call;
        // The 4 is the length of "%ID%". The mark must be in the call, or find returns npos and
        // replace throws.
        call.replace(call.find("%ID%"), 4, id);
        SCOPED_TRACE(t.from + " " + call);
        if (t.to.empty()) {
            // If the first text is not found the statement runs a second time for the other one.
            // That is harmless, because a refused call changes nothing, as the next check
            // confirms.
            EXPECT_TRUE(contains(errorOf(conn_.get(), call), "Operação não permitida")
                        || contains(errorOf(conn_.get(), call), "não pertence"));
            EXPECT_EQ(situacao(id), t.from);
        } else {
            exec(conn_.get(), call);
            EXPECT_EQ(situacao(id), t.to);
        }
    }
}

TEST_F(SuiteProcedures, ClosingRecordsDateAndUserAndReopeningClearsThem)
{
    grantOrderRights();
    const std::string id = newOrder("PE");
    exec(conn_.get(), "CALL pkg_ordem_compra_gado.fechar(" + id + ")");
    // The user name and a boolean are joined into one text, so "COMPRADOR true" checks both
    // columns in a single read.
    EXPECT_EQ(scalar(conn_.get(), "SELECT usuario_fechamento || ' ' || "
                                  "(data_fechamento = CURRENT_DATE) FROM "
                                  "korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = " + id),
              "COMPRADOR true");
    // The steps are undone in reverse order: reopening is refused from AP, so the approval must be
    // taken back to FE before desfazer_fechar can bring the order to PE.
    exec(conn_.get(), "CALL pkg_ordem_compra_gado.aprovar(" + id + ")");
    exec(conn_.get(), "CALL pkg_ordem_compra_gado.desfazer_aprovar(" + id + ")");
    exec(conn_.get(), "CALL pkg_ordem_compra_gado.desfazer_fechar(" + id + ")");
    // A cleared column is NULL, which would read as empty text; coalesce turns it into a visible
    // word.
    EXPECT_EQ(scalar(conn_.get(), "SELECT coalesce(usuario_fechamento, 'nulo') FROM "
                                  "korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = " + id),
              "nulo");
    EXPECT_EQ(scalar(conn_.get(), "SELECT pkg_ordem_compra_gado.descricao_situacao('PE')"),
              "Pendente");
}

TEST_F(SuiteProcedures, ChangeRequestIsOpenedAndApproved)
{
    grantOrderRights();
    const std::string id = newOrder("AP");
    exec(conn_.get(), "CALL pkg_ordem_compra_gado.gera_log_modificao_oc(" + id + ")");
    // Opening the request stored its key on the order; this is how the row in modifica_oc is found
    // again below.
    const std::string modifica = scalar(
        conn_.get(),
        "SELECT id_modifica_oc FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = " +
            id);
    // Empty text means the order has no request. The test stops here, since the key is joined into
    // a later statement.
    ASSERT_FALSE(modifica.empty());
    // Opening a request leaves the order's own state alone; the state it had is recorded in the
    // request as situacao_anterior.
    EXPECT_EQ(situacao(id), "AP");
    exec(conn_.get(), "CALL pkg_ordem_compra_gado.gera_aprov_modificacao_oc(" + id + ")");
    EXPECT_EQ(scalar(conn_.get(), "SELECT situacao_anterior || ' ' || usuario_aprovacao FROM "
                                  "korva_pec.modifica_oc WHERE id_modifica_oc = " + modifica),
              "AP COMPRADOR");
}

TEST_F(SuiteProcedures, ReceivingOrderIsLinkedAndUnlinked)
{
    const std::string id = newOrder("PE");
    const std::string other = newOrder("PE");
    const std::string receb = newOrder("PE");
    // newOrder has no argument for the record type, so the owner turns this order into a receiving
    // order and gives it the two values that linking must copy.
    exec(admin_.get(), "UPDATE korva_pec.ordem_compra_gado SET tipo_registro = 'R', "
                       "id_propriedade_rural = 55, numero_monitoramento_tac = 'TAC-9' "
                       "WHERE id_ordem_compra_gado = " + receb);
    // A purchase order is not a receiving order.
    EXPECT_TRUE(contains(errorOf(conn_.get(), "CALL pkg_ordem_compra_gado."
                                 "vincular_ordem_recebimento(" + id + ", " + other + ")"),
                         "não encontrada"));
    exec(conn_.get(), "CALL pkg_ordem_compra_gado.vincular_ordem_recebimento(" + id + ", " + receb + ")");
    // Linking stores the receiving order's key and also copies its property and monitoring number
    // to the purchase order, giving "55 TAC-9" after the key.
    EXPECT_EQ(
        scalar(conn_.get(), "SELECT id_ordem_recebimento || ' ' || id_propriedade_rural_receb "
                            "|| ' ' || numero_monit_tac_receb FROM korva_pec.ordem_compra_gado "
                            "WHERE id_ordem_compra_gado = " +
                                id),
        receb + " 55 TAC-9");
    // Linking again to the same order is harmless; another order is refused.
    exec(conn_.get(), "CALL pkg_ordem_compra_gado.vincular_ordem_recebimento(" + id + ", " + receb + ")");
    // A receiving order serves one purchase order at a time: "receb" is held by the first order,
    // so the second is refused until it is unlinked.
    EXPECT_TRUE(contains(errorOf(conn_.get(), "CALL pkg_ordem_compra_gado."
                                 "vincular_ordem_recebimento(" + other + ", " + receb + ")"),
                         "já está vinculada"));
    exec(conn_.get(), "CALL pkg_ordem_compra_gado.desvincular_ordem_recebimento(" + id + ")");
    // Joining a NULL with || makes the whole text NULL, so coalesce gives 0 and "-" for the
    // cleared link and the cleared copy.
    EXPECT_EQ(scalar(conn_.get(), "SELECT coalesce(id_ordem_recebimento, 0) || ' ' || "
                                  "coalesce(numero_monit_tac_receb, '-') FROM "
                                  "korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = " + id),
              "0 -");
    // Once free, the receiving order can serve the other order.
    exec(conn_.get(), "CALL pkg_ordem_compra_gado.vincular_ordem_recebimento(" + other + ", " + receb + ")");
    EXPECT_EQ(scalar(conn_.get(), "SELECT id_ordem_recebimento FROM korva_pec.ordem_compra_gado "
                                  "WHERE id_ordem_compra_gado = " + other),
              receb);
}

TEST_F(SuiteProcedures, LotReleaseForInvoicingAndItsUndo)
{
    const std::string lot = newLot(newOrder("AP"));
    // The same query is run after the release and after its undo; the cast gives "true" or "false"
    // as text.
    const std::string released = "SELECT (data_liberacao_fat IS NOT NULL)::text FROM "
                                 "korva_pec.lote_abate WHERE id_lote_abate = " + lot;
    // Only a lot whose weighing was closed is released.
    exec(conn_.get(), "CALL pkg_lote_abate.encerrar_pesagem(" + lot + ", 1)");
    exec(conn_.get(), "CALL pkg_lote_abate.liberar_faturamento(" + lot + ")");
    EXPECT_EQ(scalar(conn_.get(), released), "true");
    // Releasing twice is refused instead of quietly setting a new date.
    EXPECT_TRUE(
        contains(errorOf(conn_.get(), "CALL pkg_lote_abate.liberar_faturamento(" + lot + ")"),
                 "já está liberado"));
    // Undoing clears the release date, which is what marks a lot as released.
    exec(conn_.get(), "CALL pkg_lote_abate.desfazer_liberacao_faturamento(" + lot + ")");
    EXPECT_EQ(scalar(conn_.get(), released), "false");
}

TEST_F(SuiteProcedures, ClosingTheWeighingSetsTheClosingDateOfTheCompanysLot)
{
    // The lot gets its company through its order, here company 2. Company 1 is therefore told that
    // the lot does not exist, and only the call with 2 closes the weighing.
    const std::string lot = newLot(newOrder("AP", "2"));
    EXPECT_TRUE(
        contains(errorOf(conn_.get(), "CALL pkg_lote_abate.encerrar_pesagem(" + lot + ", 1)"),
                 "não encontrado"));
    exec(conn_.get(), "CALL pkg_lote_abate.encerrar_pesagem(" + lot + ", 2)");
    // The user is taken from the session, not passed to the routine.
    EXPECT_EQ(scalar(conn_.get(), "SELECT usuario_encerramento || ' ' || (data_encerramento IS "
                                  "NOT NULL) FROM korva_pec.lote_abate WHERE id_lote_abate = " +
                                      lot),
              "COMPRADOR true");
}

TEST_F(SuiteProcedures, LotsMoveEarlierAndLaterInTheDaysSequence)
{
    // Lot numbers 11, 12 and 13 start at positions 1, 2 and 3. They differ from the positions so
    // that the query below shows which lot stands where.
    const std::string a = newLot(newOrder("AP"), "20/01/2027", "1", "11");
    const std::string b = newLot(newOrder("AP"), "20/01/2027", "2", "12");
    const std::string c = newLot(newOrder("AP"), "20/01/2027", "3", "13");
    newLot(newOrder("AP", "1", "2"), "20/01/2027", "4", "14");   // another production line
    const std::string order = "SELECT numero_lote FROM korva_pec.lote_abate WHERE data = "
                              "'20/01/2027' AND sequencia <= 3 ORDER BY sequencia";
    // Lot 13 changes places with its predecessor: 11, 12, 13 becomes 11, 13, 12. The next call
    // moves 11 one place later, which gives 13, 11, 12.
    exec(conn_.get(), "CALL pkg_lote_abate.adianta_abate(" + c + ", '20/01/2027', 1, 1)");
    EXPECT_EQ(column(conn_.get(), order), (std::vector<std::string>{"11", "13", "12"}));
    exec(conn_.get(), "CALL pkg_lote_abate.retarda_abate(" + a + ", '20/01/2027', 1, 1)");
    EXPECT_EQ(column(conn_.get(), order), (std::vector<std::string>{"13", "11", "12"}));
    // The first lot cannot move earlier, the last one of the line cannot move later.
    exec(conn_.get(), "CALL pkg_lote_abate.adianta_abate(" + c + ", '20/01/2027', 1, 1)");
    exec(conn_.get(), "CALL pkg_lote_abate.retarda_abate(" + b + ", '20/01/2027', 1, 1)");
    EXPECT_EQ(column(conn_.get(), order), (std::vector<std::string>{"13", "11", "12"}));
}

TEST_F(SuiteProcedures, PriceLinesAreRebuiltFromItemsAndWeighingsKeepingTypedPrices)
{
    const std::string order = newOrder("AP");
    // Two species: 30 head at a price of 310 and 10 head at 290. The head counts decide how the
    // farm weight is shared out below.
    exec(conn_.get(),
         "INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, "
         "id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba) "
         "VALUES (1, " +
             order + ", 1, 30, 500, 310), (2, " + order + ", 2, 10, 400, 290)");
    const std::string lot = newLot(order);
    // Set before the price lines are generated, because the V lines are worked out from these two
    // values.
    exec(conn_.get(), "UPDATE korva_pec.lote_abate SET peso_fazenda = 20000, "
                      "rendimento_negociado = 52 WHERE id_lote_abate = " + lot);
    // Weighings come from the scale (test data here), not from an application user.
    exec(admin_.get(), "INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, "
                      "id_especie_gado, id_classificacao_pesagem, peso1, peso2) VALUES "
                      "(1, " + lot + ", 1, 5, 130, 131), (2, " + lot + ", 1, 5, 120, 121), "
                      "(3, " + lot + ", 2, 6, 100, 99)");
    exec(conn_.get(), "CALL pkg_ordem_compra_gado.gerar_lote_abate_preco_lote(" + lot + ")");
    const std::string lines =
        "SELECT tipo_peso || ' ' || id_especie_gado || ' ' || quantidade || ' ' || peso || ' ' "
        "|| peso_liquido || ' ' || valor_unitario FROM korva_pec.lote_abate_preco WHERE "
        "id_lote_abate = " + lot + " ORDER BY tipo_peso DESC, id_especie_gado";
    // For V the farm weight of 20000 is split by head: 30 of 40 gives 15000 and 10 of 40 gives
    // 5000; 52 percent of these is 7800 and 2600. For M the carcass halves are added: 130 + 131 +
    // 120 + 121 = 502 for two carcasses, and 100 + 99 = 199 for one.
    EXPECT_EQ(column(conn_.get(), lines),
              (std::vector<std::string>{"V 1 30 15000.00 7800.00 310", "V 2 10 5000.00 2600.00 290",
                                        "M 1 2 502 502 310", "M 2 1 199 199 290"}));
    // Stands for a price typed by the user on the M line of species 1, whose item price is 310.
    exec(conn_.get(), "UPDATE korva_pec.lote_abate_preco SET valor_unitario = 315 WHERE "
                      "id_lote_abate = " + lot + " AND tipo_peso = 'M' AND id_especie_gado = 1");
    exec(conn_.get(), "CALL pkg_carcaca_pesagem.atualiza_bonus_tipificacao(" + lot + ", 1)");
    // Index 2 is that M line, because the V lines sort first. It must still show 315 and not go
    // back to the item's 310.
    EXPECT_EQ(column(conn_.get(), lines)[2], "M 1 2 502 502 315");
}

TEST_F(SuiteProcedures, NewLotGetsPriceLinesOnlyWhileTheSwitchIsOn)
{
    const std::string order = newOrder("AP");
    exec(conn_.get(),
         "INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, "
         "id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba) "
         "VALUES (3, " +
             order + ", 1, 10, 450, 300)");
    // Counts the lines of all lots of the order, so one number shows whether any of the three lots
    // below produced some.
    const std::string count = "SELECT count(*) FROM korva_pec.lote_abate_preco p JOIN "
                              "korva_pec.lote_abate l USING (id_lote_abate) WHERE "
                              "l.id_ordem_compra_gado = " + order;
    // The switch was not set in this session, so the lot is created without price lines.
    newLot(order);
    EXPECT_EQ(scalar(conn_.get(), count), "0");
    exec(conn_.get(), "CALL pkg_lote_abate_preco.set_g_gerar_registros(1)");
    EXPECT_EQ(scalar(conn_.get(), "SELECT pkg_lote_abate_preco.g_gerar_registros()"), "1");
    // The order has a single item, so the lot created with the switch on adds exactly one line.
    newLot(order, "20/01/2027", "NULL", "2");
    EXPECT_EQ(scalar(conn_.get(), count), "1");
    exec(conn_.get(), "CALL pkg_lote_abate_preco.set_g_gerar_registros(0)");
    // Still 1 after the third lot: the switch acts only on lots inserted while it is on, and
    // turning it off keeps the lines already made.
    newLot(order, "20/01/2027", "NULL", "3");
    EXPECT_EQ(scalar(conn_.get(), count), "1");
}

TEST_F(SuiteProcedures, SlaughterForecastClosesAndReopens)
{
    // Asks with a time of day while closing and reopening use the bare date: the state holds for
    // the whole day.
    const std::string state = "SELECT pkg_escala_ordem_compra.situacao_previsao_empresa(3, "
                              "'21/01/2027 10:30')";
    // SetUp emptied the forecast table, so a day without any record counts as "P".
    EXPECT_EQ(scalar(conn_.get(), state), "P");
    exec(conn_.get(), "CALL pkg_escala_ordem_compra.fechar_previsao_escala(3, '21/01/2027')");
    EXPECT_EQ(scalar(conn_.get(), state), "F");
    // A second close is refused, and the message repeats the date in day-first form.
    EXPECT_TRUE(contains(errorOf(conn_.get(), "CALL pkg_escala_ordem_compra."
                                 "fechar_previsao_escala(3, '21/01/2027')"),
                         "A previsão de abate de 21/01/2027 já está fechada!"));
    exec(conn_.get(), "CALL pkg_escala_ordem_compra.reabrir_previsao_escala(3, '21/01/2027')");
    EXPECT_EQ(scalar(conn_.get(), state), "P");
    // Reopening needs a closed forecast; the day is back at "P", so a second reopening fails.
    EXPECT_TRUE(contains(errorOf(conn_.get(), "CALL pkg_escala_ordem_compra."
                                 "reabrir_previsao_escala(3, '21/01/2027')"),
                         "não está fechada"));
}

} // namespace
