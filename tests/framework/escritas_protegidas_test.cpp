// Writes the server lets only its routines make: an application user cannot grant itself a
// right, change an order's state, release or close a lot, write carcass weighings or change the
// prices of a released lot directly, while the routine that checks the right makes the same
// change. Partner passwords are read only through their routine.
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using korva::test::Connection;
using korva::test::TestDatabase;
using korva::test::exec;
using korva::test::scalar;

namespace {

// Runs one statement and turns its outcome into text, so a test can compare refusals and successes
// alike. A std::runtime_error thrown by exec gives its message; an exception of another kind
// passes through and fails the test. The fixed text for success contains none of the refusals
// looked for below, so a write that wrongly succeeds also fails a contains() check.
std::string errorOf(PGconn *conn, const std::string &sql)
{
    try {
        exec(conn, sql);
    } catch (const std::runtime_error &e) {
        return e.what();
    }
    return "(no error)";
}

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// Fills every occurrence of a placeholder, as the row key for %K% or @ in the statements below.
// The key must not be empty, because an empty string is found at any position and the loop would
// not end.
std::string replaced(std::string text, const std::string &key, const std::string &value)
{
    // The search resumes behind the inserted value, so a value that itself contains the key is not
    // expanded again and the loop still ends.
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

// Two sessions on the same test database: the owner prepares rows and reads results, the user
// COMPRADOR tries the direct writes and calls the routines. What a test leaves behind is cleared
// by the next SetUp, not by a TearDown, so a table newly written here needs clearing there too.
class EscritasProtegidas : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The starting point is a buyer who may do everything in company 1: approve, cancel and
        // alter negotiated values. The table korva.direito_usuario is left empty, and the routines
        // called by the tests accept that, so a missing row denies nothing. Tests that need a
        // refusal take a right away from this state.
        admin_ = TestDatabase::instance().connect();
        exec(admin_.get(),
             "TRUNCATE korva_pec.carcaca_pesagem, korva_pec.registro_abate, "
             "korva_pec.lote_abate_preco, korva_pec.lote_abate, korva_pec.modifica_oc, "
             "korva_pec.item_ordem_compra_gado, korva_pec.ordem_compra_gado, "
             "korva_pec.permissao_aprovacao, korva.direito_usuario CASCADE; "
             "DELETE FROM korva_rh.funcionario WHERE codigo_funcionario = 9902; "
             "DELETE FROM korva_pec.parametro_ordem_compra_gado WHERE codigo_empresa = 1; "
             "INSERT INTO korva_pec.permissao_aprovacao VALUES (1, 'COMPRADOR'); "
             "INSERT INTO korva_rh.funcionario (codigo_funcionario, codigo_empresa, nome, "
             "username, cancelar_ordem_compra_gado, alterar_valor_negociado) VALUES "
             "(9902, 1, 'Comprador', 'COMPRADOR', 1, 1)");
        // The user gets a session of its own. SET SESSION AUTHORIZATION changes both the session
        // user and the current user, so a routine running with its owner's rights can still tell
        // who logged in. The unquoted role name is folded to lower case, while the tables hold the
        // name as COMPRADOR.
        user_ = TestDatabase::instance().connect();
        exec(user_.get(), "SET SESSION AUTHORIZATION comprador");
    }

public:
    // Test data, written by the owner.
    std::string order(const std::string &situacao)
    {
        // The owner may insert an order in whatever state a test asks for, whereas the same insert
        // by the user is refused unless the state is PE. The key comes from the sequence and is
        // returned as text, ready to be joined into further SQL.
        return scalar(admin_.get(),
                      "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, "
                      "codigo_empresa, situacao) VALUES "
                      "(nextval('korva_pec.sq_ordem_compra_gado'), 1, '" + situacao
                          + "') RETURNING id_ordem_compra_gado");
    }
    // Both arguments are SQL expressions pasted into the statement, not values: pass NULL or
    // LOCALTIMESTAMP(0) as text. The closing user follows the closing date, so an open lot has
    // neither and a closed one has 'X', a name that cannot be confused with COMPRADOR when a
    // routine records its caller. Each lot brings an approved order of its own.
    std::string lot(const std::string &closed, const std::string &released = "NULL")
    {
        return scalar(admin_.get(),
                      "INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, "
                      "numero_lote, data_encerramento, usuario_encerramento, data_liberacao_fat) "
                      "VALUES (nextval('korva_pec.sq_lote_abate'), " + order("AP") + ", 1, "
                      + closed + ", CASE WHEN " + closed + " IS NULL THEN NULL ELSE 'X' END, "
                      + released + ") RETURNING id_lote_abate");
    }
    std::string weighing(const std::string &lote)
    {
        // The quality starts as 24, so the reclassification to 30 in the tests is a real change
        // and not a save of the same value.
        return scalar(admin_.get(),
                      "INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, "
                      "id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca, "
                      "id_tipificacao_gado, peso1, peso2, origem) VALUES "
                      "(nextval('korva_pec.sq_carcaca_pesagem'), " + lote
                      + ", 1, 5, 24, 54, 130, 131, 'M') RETURNING id_carcaca_pesagem");
    }
    // Reads through the owner's session, so the outcome of a check does not depend on what the
    // user may select.
    std::string value(const std::string &sql) { return scalar(admin_.get(), sql); }

protected:
    Connection admin_;
    Connection user_;
};

// The refusals here come from table privileges, before any row or value is looked at. That is why
// the list can include an UPDATE that sets cancelar_ordem_compra_gado to the 1 it already has for
// the buyer: it must be refused as well.
TEST_F(EscritasProtegidas, UsersReadButNeverWriteTheRightsTables)
{
    const std::vector<std::string> writes{
        "INSERT INTO korva_pec.permissao_aprovacao VALUES (2, 'COMPRADOR')",
        "UPDATE korva_pec.permissao_aprovacao SET codigo_empresa = 3",
        "DELETE FROM korva_pec.permissao_aprovacao",
        "UPDATE korva_rh.funcionario SET cancelar_ordem_compra_gado = 1",
        "INSERT INTO korva_rh.funcionario (codigo_funcionario, codigo_empresa, nome, username, "
        "alterar_valor_negociado) VALUES (9903, 1, 'Outro', 'COMPRADOR', 1)",
        "INSERT INTO korva.usuario_empresa VALUES ('COMPRADOR', 9)",
        "UPDATE korva.direito_usuario SET no_update = 0",
    };
    for (const std::string &sql : writes) {
        SCOPED_TRACE(sql);
        const std::string error = errorOf(user_.get(), sql);
        // This is PostgreSQL's own wording for a missing privilege, unlike the Portuguese messages
        // of the other tests. It depends on the server's message language being English.
        EXPECT_TRUE(contains(error, "permission denied")) << error;
    }
    // Read in the user's session on purpose: it shows that SELECT still works, and the count of 1
    // is the single row from SetUp, so neither the INSERT nor the DELETE above took effect.
    EXPECT_EQ(scalar(user_.get(), "SELECT count(*) FROM korva_pec.permissao_aprovacao"), "1");
    EXPECT_EQ(scalar(user_.get(), "SELECT cancelar_ordem_compra_gado FROM korva_rh.funcionario "
                                  "WHERE codigo_funcionario = 9902"),
              "1");
}

// Each change refused as a direct write of the user, then made through its routine.
TEST_F(EscritasProtegidas, GuardedColumnsChangeOnlyThroughTheirRoutines)
{
    // One guarded change told twice, as a direct statement and as a routine call, both on the row
    // whose key replaces %K%. A new case needs a starting row on which the routine would succeed,
    // or the second half fails for a reason unrelated to the guard.
    struct Case {
        const char *name;
        // Called with the fixture when the case runs, so rows are created one case at a time. The
        // data helpers of the fixture are public for this: a test class derived from it could not
        // reach protected members through a reference to the base.
        std::function<std::string(EscritasProtegidas &)> key; // the row: %K%
        std::string direct;
        std::string refusal;
        std::string routine;
        std::string check;    // read after the routine
        std::string expected;
    };
    const std::string orderState =
        "SELECT situacao FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %K%";
    const std::string weighingRow =
        "SELECT id_qualidade_carcaca || ' ' || id_lote_abate FROM korva_pec.carcaca_pesagem "
        "WHERE id_carcaca_pesagem = %K%";
    // Fragments of the server's messages, one per guarded table. They are compared byte for byte,
    // accents included, so rewording a message on the server means changing it here.
    const std::string stateRefusal = "só muda pelas operações da ordem";
    const std::string lotRefusal = "só mudam pelas operações do lote";
    const std::string weighingRefusal = "Pesagens de carcaças só são incluídas";
    // The order cases start from PE, FE and AP and end in FE, AP and CA. The new order has the
    // fixed key 7770 because its row does not exist yet; the direct insert must fail, or the
    // second insert with the same key would collide. That case has no routine: a plain insert is
    // allowed as long as the state is PE. In the last case the routine does not move the weighing
    // but removes it, hence the expected count of 0.
    const std::vector<Case> cases{
        {"close", [](auto &t) { return t.order("PE"); },
         "UPDATE korva_pec.ordem_compra_gado SET situacao = 'FE' WHERE id_ordem_compra_gado = %K%",
         stateRefusal, "CALL pkg_ordem_compra_gado.fechar(%K%)", orderState, "FE"},
        {"approve", [](auto &t) { return t.order("FE"); },
         "UPDATE korva_pec.ordem_compra_gado SET situacao = 'AP', usuario_aprovacao = 'COMPRADOR' "
         "WHERE id_ordem_compra_gado = %K%",
         stateRefusal, "CALL pkg_ordem_compra_gado.aprovar(%K%)", orderState, "AP"},
        {"cancel", [](auto &t) { return t.order("AP"); },
         "UPDATE korva_pec.ordem_compra_gado SET situacao = 'CA' WHERE id_ordem_compra_gado = %K%",
         stateRefusal, "CALL pkg_ordem_compra_gado.cancelar(%K%)", orderState, "CA"},
        {"new order in a later state", [](auto &) { return std::string("7770"); },
         "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, "
         "situacao) VALUES (%K%, 1, 'AP')",
         "começa Pendente",
         "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, "
         "situacao) VALUES (%K%, 1, 'PE')",
         orderState, "PE"},
        {"release", [](auto &t) { return t.lot("LOCALTIMESTAMP(0)"); },
         "UPDATE korva_pec.lote_abate SET data_liberacao_fat = LOCALTIMESTAMP(0) "
         "WHERE id_lote_abate = %K%",
         lotRefusal, "CALL pkg_lote_abate.liberar_faturamento(%K%)",
         "SELECT usuario_liberacao_fat FROM korva_pec.lote_abate WHERE id_lote_abate = %K%",
         "COMPRADOR"},
        {"undo the release",
         [](auto &t) { return t.lot("LOCALTIMESTAMP(0)", "LOCALTIMESTAMP(0)"); },
         "UPDATE korva_pec.lote_abate SET data_liberacao_fat = NULL WHERE id_lote_abate = %K%",
         lotRefusal, "CALL pkg_lote_abate.desfazer_liberacao_faturamento(%K%)",
         "SELECT coalesce(data_liberacao_fat::text, 'nulo') FROM korva_pec.lote_abate "
         "WHERE id_lote_abate = %K%",
         "nulo"},
        {"close the weighing", [](auto &t) { return t.lot("NULL"); },
         "UPDATE korva_pec.lote_abate SET data_encerramento = LOCALTIMESTAMP(0), "
         "usuario_encerramento = 'COMPRADOR' WHERE id_lote_abate = %K%",
         lotRefusal, "CALL pkg_lote_abate.encerrar_pesagem(%K%, 1)",
         "SELECT usuario_encerramento FROM korva_pec.lote_abate WHERE id_lote_abate = %K%",
         "COMPRADOR"},
        {"insert a weighing", [](auto &t) { return t.lot("NULL"); },
         "INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, peso1) "
         "VALUES (88001, %K%, 100)",
         weighingRefusal,
         "CALL pkg_carcaca_pesagem.insere_pesagem_gerada(88001, %K%, 1, 5, 1, 2, 100, 101)",
         "SELECT count(*) FROM korva_pec.carcaca_pesagem WHERE id_lote_abate = %K%", "1"},
        {"reclassify", [](auto &t) { return t.weighing(t.lot("NULL")); },
         "UPDATE korva_pec.carcaca_pesagem SET id_qualidade_carcaca = 30 "
         "WHERE id_carcaca_pesagem = %K%",
         weighingRefusal,
         "CALL pkg_carcaca_pesagem.reclassifica_pesagem(%K%, 5, 30, 54, 1, NULL, NULL)",
         "SELECT id_qualidade_carcaca FROM korva_pec.carcaca_pesagem "
         "WHERE id_carcaca_pesagem = %K%",
         "30"},
        {"move a weighing to another lot", [](auto &t) { return t.weighing(t.lot("NULL")); },
         "UPDATE korva_pec.carcaca_pesagem SET id_lote_abate = id_lote_abate + 1 "
         "WHERE id_carcaca_pesagem = %K%",
         weighingRefusal, "CALL pkg_carcaca_pesagem.exclui_pesagem_gerada(%K%)",
         "SELECT count(*) FROM korva_pec.carcaca_pesagem WHERE id_carcaca_pesagem = %K%", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = c.key(*this);
        // The refused write must also leave the row untouched, since the routine below starts from
        // the same row. For the first case that means the order is still PE when fechar is called.
        const std::string error = errorOf(user_.get(), replaced(c.direct, "%K%", key));
        EXPECT_TRUE(contains(error, c.refusal)) << error;
        // Called without errorOf: a routine that refuses throws out of the test body, which fails
        // the test and skips the remaining cases.
        exec(user_.get(), replaced(c.routine, "%K%", key));
        EXPECT_EQ(value(replaced(c.check, "%K%", key)), c.expected);
    }
}

// The guards look at whether a protected value changes, not at whether its column is named in the
// UPDATE. A save that writes back whole rows depends on this, and a guard that fired on the mere
// mention of situacao would block it.
TEST_F(EscritasProtegidas, ASaveThatKeepsTheStatePasses)
{
    const std::string id = order("FE");
    // The state goes from FE to FE while observacao gets a new text, so the guard has to let the
    // statement through and the other column has to be stored.
    exec(user_.get(), "UPDATE korva_pec.ordem_compra_gado SET situacao = 'FE', "
                      "observacao = 'conferida' WHERE id_ordem_compra_gado = " + id);
    EXPECT_EQ(value("SELECT situacao || ' ' || observacao FROM korva_pec.ordem_compra_gado "
                    "WHERE id_ordem_compra_gado = " + id),
              "FE conferida");
    // The same rule for weighings: peso1 is assigned its own value and liberado_entrada is a
    // column the user may set directly. There is no expectation after it because exec throws if
    // the server refuses.
    const std::string weighed = weighing(lot("NULL"));
    exec(user_.get(), "UPDATE korva_pec.carcaca_pesagem SET liberado_entrada = 1, peso1 = peso1 "
                      "WHERE id_carcaca_pesagem = " + weighed);
}

TEST_F(EscritasProtegidas, RoutinesCheckTheRightsOfTheUserWhoLoggedIn)
{
    // Each case takes away one right, or none, and then calls a routine that the user is otherwise
    // able to run. The refusal has to come from the routine itself, as the direct write is not
    // tried here.
    struct Case {
        const char *name;
        std::string rights; // korva.direito_usuario row of COMPRADOR, or a statement of the owner
        std::function<std::string(EscritasProtegidas &)> key;
        std::string routine;
        std::string refusal;
    };
    // The numbers in this table are denials: a 1 in the second column takes the insert right away,
    // and in the constant below a 1 in the third column takes the update right away. A row full of
    // zeros would deny nothing.
    const std::string semInclusao =
        "INSERT INTO korva.direito_usuario VALUES ('COMPRADOR', 1, 0, 0)";
    const std::string semAlteracao =
        "INSERT INTO korva.direito_usuario VALUES ('COMPRADOR', 0, 1, 0)";
    // Rows are prepared so that just the right is missing: an open lot for weighings, a closed one
    // for the release, an order in FE for the approval. The case with SELECT 1 is the reverse,
    // with rights intact and a lot still open. The last case empties permissao_aprovacao, which is
    // not refilled until the next SetUp, so a case that needs the approval right must stand before
    // it.
    const std::vector<Case> cases{
        {"insert without the insert right", semInclusao,
         [](auto &t) { return t.lot("NULL"); },
         "CALL pkg_carcaca_pesagem.insere_pesagem_gerada(88002, %K%, 1, 5, 1, 2, 100, 101)",
         "sem permissão para incluir pesagens"},
        {"reclassify without the update right", semAlteracao,
         [](auto &t) { return t.weighing(t.lot("NULL")); },
         "CALL pkg_carcaca_pesagem.reclassifica_pesagem(%K%, 5, 30, 54, 1, NULL, NULL)",
         "sem permissão para alterar pesagens"},
        {"release without the update right", semAlteracao,
         [](auto &t) { return t.lot("LOCALTIMESTAMP(0)"); },
         "CALL pkg_lote_abate.liberar_faturamento(%K%)", "Usuário sem permissão"},
        {"release of a lot not closed", "SELECT 1", [](auto &t) { return t.lot("NULL"); },
         "CALL pkg_lote_abate.liberar_faturamento(%K%)", "não está encerrado"},
        {"approve without the approval right", "DELETE FROM korva_pec.permissao_aprovacao",
         [](auto &t) { return t.order("FE"); }, "CALL pkg_ordem_compra_gado.aprovar(%K%)",
         "Usuário sem permissão"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the table first keeps denials from adding up. Without it the insert denial of
        // the first case would still be there in the second.
        exec(admin_.get(), "DELETE FROM korva.direito_usuario; " + c.rights);
        const std::string key = c.key(*this);
        const std::string error = errorOf(user_.get(), replaced(c.routine, "%K%", key));
        EXPECT_TRUE(contains(error, c.refusal)) << error;
    }
}

TEST_F(EscritasProtegidas, AReleasedLotRefusesEveryPriceSave)
{
    // The two lots are both closed and differ in the release date alone, so a different outcome
    // for the same statement can be put down to the release.
    const std::string open = lot("LOCALTIMESTAMP(0)");
    const std::string released = lot("LOCALTIMESTAMP(0)", "LOCALTIMESTAMP(0)");
    // The owner loads a price of 300 into both lots, the released one included; the user could not
    // do that for the released lot.
    for (const std::string &l : {open, released})
        exec(admin_.get(), "INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, "
                           "id_lote_abate, tipo_peso, valor_unitario) VALUES "
                           "(nextval('korva_pec.sq_lote_abate_preco'), " + l + ", 'V', 300)");
    const std::string price = "UPDATE korva_pec.lote_abate_preco SET valor_unitario = 320 "
                              "WHERE id_lote_abate = ";
    // The control case: the same UPDATE that is refused below must pass on the lot not yet
    // released, which moves its price to 320.
    exec(user_.get(), price + open);
    // UPDATE, DELETE, INSERT and the routine that generates prices are tried on the released lot.
    // The routine is in the list because going through a routine is no exemption from this rule,
    // unlike the guarded columns above.
    for (const std::string &sql :
         {price + released,
          "DELETE FROM korva_pec.lote_abate_preco WHERE id_lote_abate = " + released,
          "INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, "
          "tipo_peso) VALUES (99001, " + released + ", 'M')",
          "CALL pkg_ordem_compra_gado.gerar_lote_abate_preco_lote(" + released + ")"}) {
        SCOPED_TRACE(sql);
        EXPECT_TRUE(contains(errorOf(user_.get(), sql), "já está liberado para faturamento"))
            << errorOf(user_.get(), sql);
    }
    // The lot created first has the lower sequence number, so the open lot's 320 comes first and
    // the released lot's 300 second. A successful update would give 320 320, and a successful
    // delete 320 alone.
    EXPECT_EQ(value("SELECT string_agg(valor_unitario::text, ' ' ORDER BY id_lote_abate) FROM "
                    "korva_pec.lote_abate_preco"),
              "320 300");
}

TEST_F(EscritasProtegidas, TheCloseApprovesAnOrderWithinThePriceTolerance)
{
    // SetUp deletes the parameter row of company 1, so this insert starts from no setting and does
    // not meet a row left by an earlier test.
    exec(admin_.get(), "INSERT INTO korva_pec.parametro_ordem_compra_gado (codigo_empresa, "
                       "aprovacao_preco_acima_wf) VALUES (1, 1)");
    // Two equal orders, told apart by the state of their single item: O on the first and AM on the
    // second. The fixed item keys 1 and 2 are free because SetUp truncates the item table.
    const std::string inside = order("PE");
    const std::string above = order("PE");
    exec(admin_.get(), "INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, "
                       "id_ordem_compra_gado, id_especie_gado, situacao) VALUES (1, " + inside
                       + ", 1, 'O'), (2, " + above + ", 1, 'AM')");
    for (const std::string &id : {inside, above})
        exec(user_.get(), "CALL pkg_ordem_compra_gado.fechar(" + id + ")");
    const std::string state = "SELECT situacao FROM korva_pec.ordem_compra_gado "
                              "WHERE id_ordem_compra_gado = ";
    // One call takes the first order from PE through to AP, while the second stops at FE and still
    // needs aprovar.
    EXPECT_EQ(value(state + inside), "AP");
    EXPECT_EQ(value(state + above), "FE");
    // Without the setting the close only closes.
    exec(admin_.get(), "UPDATE korva_pec.parametro_ordem_compra_gado "
                       "SET aprovacao_preco_acima_wf = 0");
    // A new order is needed because the first two have already left PE.
    const std::string plain = order("PE");
    exec(user_.get(), "CALL pkg_ordem_compra_gado.fechar(" + plain + ")");
    EXPECT_EQ(value(state + plain), "FE");
}

// The way back from AP to FE needs two things, an open change request and the user's right to
// alter negotiated values, and each is shown missing in turn.
TEST_F(EscritasProtegidas, AChangeRequestTakesAnApprovedOrderBackToClosed)
{
    const std::string id = order("AP");
    // The same call text is run twice, first refused and then accepted; the one thing that changes
    // in between is the request opened by gera_log_modificao_oc.
    const std::string reopen = "CALL pkg_ordem_compra_gado.fechar_para_modificacao(" + id + ")";
    // Only with a change request open.
    EXPECT_TRUE(contains(errorOf(user_.get(), reopen), "não possui modificação em aberto"));
    exec(user_.get(), "CALL pkg_ordem_compra_gado.gera_log_modificao_oc(" + id + ")");
    exec(user_.get(), reopen);
    // Three facts in one string: the state is FE again, the closing user is the caller, and the
    // order points to its change request. Joined to text, a PostgreSQL boolean reads true, not the
    // t shown for a plain boolean column.
    EXPECT_EQ(value("SELECT situacao || ' ' || usuario_fechamento || ' ' || "
                    "(id_modifica_oc IS NOT NULL) FROM korva_pec.ordem_compra_gado "
                    "WHERE id_ordem_compra_gado = " + id),
              "FE COMPRADOR true");
    // The right of the change request is needed.
    const std::string other = order("AP");
    // The request is opened before the right is withdrawn. Otherwise the refusal could be the one
    // about the missing request, and the check of the right would not be reached.
    exec(user_.get(), "CALL pkg_ordem_compra_gado.gera_log_modificao_oc(" + other + ")");
    exec(admin_.get(), "UPDATE korva_rh.funcionario SET alterar_valor_negociado = 0 "
                       "WHERE username = 'COMPRADOR'");
    EXPECT_TRUE(contains(errorOf(user_.get(), "CALL pkg_ordem_compra_gado."
                                              "fechar_para_modificacao(" + other + ")"),
                         "sem permissão"));
}

TEST_F(EscritasProtegidas, PartnerPasswordsAreReadOnlyThroughTheirRoutineAndUrlsAreTheOwners)
{
    // SetUp does not clear the integration tables, so the test removes its own key 7701 first,
    // beginning with the resource rows that carry the same key.
    exec(admin_.get(), "DELETE FROM korva_mat.integracao_recurso WHERE id_integracao_api = 7701; "
                       "DELETE FROM korva_mat.integracao_api WHERE id_integracao_api = 7701; "
                       "INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, "
                       "usuario, senha) VALUES (7701, 'Parceiro', 'https://parceiro.test', "
                       "'frigorifico', 's3nh4')");
    // The SELECT of all columns fails because of the password column alone: PostgreSQL asks for
    // the privilege on each column that * expands to. The url and usuario columns are readable, as
    // the query after the loop shows.
    for (const std::string &sql :
         {std::string("SELECT senha FROM korva_mat.integracao_api"),
          std::string("SELECT * FROM korva_mat.integracao_api"),
          std::string("UPDATE korva_mat.integracao_api SET url = 'https://outro.test'"),
          std::string("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url) "
                      "VALUES (7702, 'Outro', 'https://outro.test')"),
          std::string("DELETE FROM korva_mat.integracao_api")}) {
        SCOPED_TRACE(sql);
        EXPECT_TRUE(contains(errorOf(user_.get(), sql), "permission denied"));
    }
    // The user reads the ordinary columns directly and gets the password from the function in the
    // same query, though selecting the column was refused above. The function therefore has access
    // that its caller lacks.
    EXPECT_EQ(scalar(user_.get(), "SELECT url || ' ' || usuario || ' ' || "
                                  "korva_mat.senha_integracao_api(id_integracao_api) FROM "
                                  "korva_mat.integracao_api WHERE id_integracao_api = 7701"),
              "https://parceiro.test frigorifico s3nh4");
}

} // namespace

// Rows that carry money are written by an application role only for the companies it may use:
// a clerk allowed company 1 changes nothing of company 3 with a plain SQL statement, whether a
// title, its cost line or occurrence, an advance of the company's order or a payment-form line
// of its settlement; the same statements pass for company 1, and the owner passes.
namespace {

// The fixture for the rules by company: its user FINANCEIRO is listed for company 1 and no other.
// Keys encode the company, 901 for 1 and 903 for 3, so one statement can be aimed at either.
class PermissaoEmpresaPagar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // While session_replication_role is replica, ordinary triggers and foreign key checks do
        // not fire, so rows can be deleted and loaded without the records they refer to. It has to
        // return to DEFAULT at the end: this session is used later to show that the owner passes
        // the guard, which would prove nothing with triggers off.
        admin_ = TestDatabase::instance().connect();
        // Titles 901 (company 1) and 903 (company 3), each with a cost line and an occurrence;
        // orders 901 and 903 of those companies with an advance and a settlement line each.
        // Loaded as stored: only the rows matter here.
        exec(admin_.get(), R"(
            SET client_min_messages = warning;
            TRUNCATE korva.usuario_empresa;
            INSERT INTO korva.usuario_empresa VALUES ('FINANCEIRO', 1);
            SET session_replication_role = replica;
            DELETE FROM korva_pec.acerto_forma_pagamento WHERE id_acerto IN (901, 903);
            DELETE FROM korva_pec.acerto WHERE id_acerto IN (901, 903);
            DELETE FROM korva_pec.adiantamento_compra_gado WHERE id_ordem_compra_gado IN (901, 903);
            DELETE FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado IN (901, 903);
            DELETE FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar IN (901, 903);
            DELETE FROM korva_fin.historico_ocorrencia WHERE sequencial_titulo_pagar IN (901, 903);
            DELETE FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (901, 903);
            INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa,
                codigo_empresa_local, origem, sequencial_especie_titulo, numero_titulo,
                codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor,
                codigo_indice)
            SELECT e, e - 900, e - 900, 'D', 12, 'T' || e, 500, current_date, current_date + 10,
                   current_date + 10, 100, 1
              FROM (VALUES (901), (903)) v(e);
            INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,
                codigo_empenho, codigo_objeto_custo, valor) VALUES (901, 901, 1, 1, 100), (903, 903, 1, 1, 100);
            INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar,
                sequencial_titulo_pagar, complemento) VALUES (901, 1, 901, 'x'), (903, 1, 903, 'x');
            INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, situacao)
                VALUES (901, 1, 'AP'), (903, 3, 'AP');
            INSERT INTO korva_pec.adiantamento_compra_gado (id_adiantamento_compra_gado,
                id_ordem_compra_gado, valor) VALUES (901, 901, 10), (903, 903, 10);
            INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa)
                VALUES (901, 901, 1), (903, 903, 3);
            INSERT INTO korva_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto,
                codigo_forma_pagamento, sequencial_especie_titulo, valor, codigo_empenho)
                VALUES (901, 901, 1, 12, 10, 1), (903, 903, 1, 12, 10, 1);
            SET session_replication_role = DEFAULT;
        )");
        // A separate session, which the replication setting of the loading session does not reach,
        // so triggers fire normally for the clerk.
        user_ = TestDatabase::instance().connect();
        exec(user_.get(), "SET SESSION AUTHORIZATION financeiro");
    }
    Connection admin_;
    Connection user_;
};

} // namespace

// Several of these rows carry no company in the data loaded: a cost line or occurrence names its
// title, an advance its order, a settlement line its settlement. The guard has to reach the
// company through that parent, and the number 3 in the message shows that it did.
TEST_F(PermissaoEmpresaPagar, AClerkWritesMoneyRowsOnlyForItsCompanies)
{
    // "@" is the key of the company's rows: 901 for company 1, 903 for company 3.
    const char *comandos[] = {
        "UPDATE korva_fin.titulo_pagar SET valor = 1 WHERE sequencial_titulo_pagar = @",
        "UPDATE korva_fin.custo_titulo_pagar SET observacao = 'y' WHERE id_custo_titulo_pagar = @",
        "UPDATE korva_fin.historico_ocorrencia SET observacao = 'y' WHERE id_historico_ocorrencia = @",
        "UPDATE korva_pec.adiantamento_compra_gado SET valor = 1 WHERE id_adiantamento_compra_gado = @",
        "UPDATE korva_pec.acerto_forma_pagamento SET valor = 1 WHERE id_acerto_forma_pagamento = @",
        "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
        "valor) VALUES (@ + 10, @, 1)",
        "DELETE FROM korva_fin.custo_titulo_pagar WHERE id_custo_titulo_pagar = @",
    };
    for (const char *c : comandos) {
        SCOPED_TRACE(c);
        // Company 3 goes first and must be refused by name. For the insert, @ + 10 is worked out
        // by the server, giving 913 here and 911 for company 1, so it does not clash with the
        // loaded keys.
        EXPECT_NE(errorOf(user_.get(), replaced(c, "@", "903")).find("Usuário sem permissão para a empresa 3!"),
                  std::string::npos);
        // The same text aimed at 901 passes, so the refusal is due to the company and not to a
        // missing table privilege. An UPDATE or DELETE that matches no row also ends without
        // error, which is why the DELETE of the cost line stands last in the list.
        EXPECT_EQ(errorOf(user_.get(), replaced(c, "@", "901")), "(no error)");
    }
    // Nothing of company 3 changed; a title moved to company 3 is refused too.
    EXPECT_EQ(scalar(admin_.get(), "SELECT valor FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 903"),
              "100");
    // A count of 1 means that neither the refused insert added 913 nor the refused delete removed
    // 903.
    EXPECT_EQ(scalar(admin_.get(), "SELECT count(*) FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 903"),
              "1");
    // Title 901 belongs to company 1, which the clerk may write, so this refusal can only come
    // from the new value. Both the company a row has and the one it would get are checked.
    EXPECT_NE(errorOf(user_.get(), "UPDATE korva_fin.titulo_pagar SET codigo_empresa = 3 "
                                   "WHERE sequencial_titulo_pagar = 901")
                  .find("Usuário sem permissão para a empresa 3!"),
              std::string::npos);
    // The owner's routines and the superuser pass.
    EXPECT_EQ(errorOf(admin_.get(), "UPDATE korva_fin.titulo_pagar SET valor = 2 WHERE sequencial_titulo_pagar = 903"),
              "(no error)");
}
