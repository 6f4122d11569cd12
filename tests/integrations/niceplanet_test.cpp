// The rural-property monitoring client against a fake service on 127.0.0.1: authentication and
// its log rows without secrets, resource lookup and address joining, transport failures, the
// monitoring request and consultation, the create and change operations with their replies and
// uploads, and the text helpers.
#include "fake_monitoring.h"
#include "fake_partner.h"

#include "U_Datamodule_Library.h"
#include "U_NicePlanetAPI.h"
#include "support/dialogs_double.h"
#include "support/test_database.h"

#include "platform/db/database.h"
#include "platform/ui/application.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

using korva::MessageKind;
using korva::test::column;
using korva::test::exec;
using korva::test::FakeMonitoring;
using korva::test::scalar;
using korva::ScriptedDialogs;
using korva::test::TestDatabase;

namespace {

// One line of the integration log as text. The fields stand in the column order of the SELECT in
// `logRows`, which fills them by position, so the two change together.
struct LogRow
{
    std::string chave, identificador, situacao, envio, retorno, mensagem, recurso;
};

// Serves both as the path for scripting the fake's answer and as the path expected in its recorded
// requests, hence the leading slash.
const std::string Auth = "/autenticacao";
// End of the exception text for a resource that has no row. It is compared character by character,
// so it changes together with the client's own text.
const QString NaoParametrizado =
    QStringLiteral(" não parametrizado na TolvaranAPI! Por farvor verifique");

// Fixture that puts the real client between a test database and a fake HTTP service. Cases set
// rows and scripted answers, call the client, then compare its result with the requests the
// service recorded and the log rows it left.
class NicePlanet : public ::testing::Test
{
protected:
    // The order matters: the application exists before the dialogs are installed in it and before
    // the data module is built on it, and the connection is attached before `prepara` runs its
    // first statements.
    void SetUp() override
    {
        app_ = std::make_unique<korva::Application>();
        dialogs_ = std::make_unique<ScriptedDialogs>();
        app_->setDialogs(dialogs_.get());
        DataModule_Library = new TDataModule_Library(app_.get());
        conn_ = TestDatabase::instance().connect();
        exec(conn_.get(), "CALL korva.set_nls_parameters(); SET client_min_messages = warning");
        // The client works on the same connection as the test, so both see the same session
        // settings and rows. `conn_` keeps ownership and outlives the data module, which
        // `TearDown` deletes.
        DataModule_Library->Database1->attach(conn_.get());
        prepara();
    }

    // The configuration and registers every case starts from.
    void prepara()
    {
        // Drops the recorded requests together with the scripted answers, so the authentication
        // answer has to be set again at the end.
        service_.reset();
        dialogs_->clear();
        // Only this program's rows: a TRUNCATE cascading through the suite's tables is slow.
        exec(conn_.get(),
             "DELETE FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 701;"
             "DELETE FROM korva_pec.propriedade_rural WHERE id_propriedade_rural IN (601, 602);"
             "DELETE FROM korva_pec.pecuarista WHERE id_entidade IN (501, 502);"
             "DELETE FROM korva_ven.entidade WHERE id_entidade IN (501, 502);"
             "DELETE FROM korva_pec.parametro_ordem_compra_gado");
        // Also empties the log, which is why the cases can expect exact row counts.
        configura(service_.url() + "/");
        // Two companies: the main API key is the smallest of them, whatever the company.
        exec(conn_.get(), "INSERT INTO korva_pec.parametro_ordem_compra_gado (codigo_empresa, "
                          "niceplanet_id_api) VALUES (1, 20), (2, 10)");
        // A chain the client has to follow: order 701 points to property 601 and owner 501. PEC-77
        // and FAZ-9 are the service's keys for that owner and property, and they are what a
        // request must carry instead of the local ids.
        exec(conn_.get(),
             "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES "
             "(501, 501, 'Pecuarista Um');"
             "INSERT INTO korva_pec.pecuarista (id_entidade, id_integracao) VALUES (501, 'PEC-77');"
             "INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, "
             "id_entidade_proprietario, numero_car, codigo_fazenda_integracao) VALUES "
             "(601, 'Fazenda', 501, 'MT-123', 'FAZ-9');"
             "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, "
             "id_propriedade_rural, id_entidade_proprietario) VALUES (701, 1, 601, 501)");
        // By default authentication succeeds; a case that needs a refusal replaces this answer
        // after `prepara`.
        service_.answer(Auth, R"({"X-Token":"tok-123","expira":"2026-12-31"})");
    }

    // The dialog double's failures are checked here for the cases that do not call `verify()`
    // themselves. The application lets go of the dialogs first, and the data module is deleted
    // while the application it was built on still exists.
    void TearDown() override
    {
        EXPECT_TRUE(dialogs_->failures().isEmpty()) << dialogs_->failures().join("; ").toStdString();
        app_->setDialogs(nullptr);
        delete DataModule_Library;
        DataModule_Library = nullptr;
        app_.reset();
    }

    // The service's main API row (10) and a secondary row (11) for the registration resources.
    void configura(const std::string &url)
    {
        // Log rows name resources and resources name APIs, so the deletes run from the dependent
        // table to the main one. Tests that call this directly also lose the log rows written so
        // far, but not the service's recorded requests.
        exec(conn_.get(), "DELETE FROM korva_mat.integracao_log; "
                          "DELETE FROM korva_mat.integracao_recurso; "
                          "DELETE FROM korva_mat.integracao_api");
        // Order 701 belongs to company 1, whose key is 20, and there is no API row 20: a client
        // choosing by company would find nothing, while the smallest key gives 10. The password
        // holds a double quote so that a body built without JSON escaping would be broken.
        exec(conn_.get(),
             "INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, "
             "dominio, id_integracao_api_principal) VALUES "
             "(10, 'SMGEO', '" + url + "', 'ana@frigo', 'S3nh@\"secreta', 'frigo', NULL),"
             "(11, 'SMGEO cadastros', '" + url + "', 'ana@frigo', 'S3nh@\"secreta', 'frigo', 10),"
             "(30, 'OUTRO', 'http://127.0.0.1:1/', 'x', 'y', 'z', NULL)");
        // Ids follow the list order: autenticacao is 100, solicitacao 101, monitoramento 102. The
        // log checks compare these numbers, so a new name belongs at the end of the list.
        int id = 100;
        for (const char *recurso :
             {"autenticacao", "solicitacao", "monitoramento", "pecuarista_novo",
              "pecuarista_editar", "propriedade_nova", "propriedade_editar", "vinculo_novo",
              "propriedade_files_novo", "propriedade_files_editar", "pecuarista_files_novo",
              "gta_nova", "nfe_nova", "nfe_editar", "pecuarista", "propriedade", "vinculos"})
            exec(conn_.get(), "INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, "
                              "id_integracao_api, nome_recurso, stored_procedure) VALUES (" +
                                  std::to_string(id++) + ", 11, '" + recurso + "', '" + recurso +
                                  "')");
        // Resource 90 hangs from the main API 10 and the numbered ones from the secondary API 11,
        // so a full consultation works only if the client searches both.
        exec(conn_.get(), "INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, "
                          "id_integracao_api, nome_recurso, stored_procedure) VALUES "
                          "(90, 10, 'solicitacao_consulta', 'solicitacao/consulta'),"
                          // Same name under another service: never chosen.
                          "(91, 30, 'solicitacao', 'errado')");
    }

    // Log rows in the order they were written, so index 0 is the first call's row and `back()` the
    // latest one.
    std::vector<LogRow> logRows()
    {
        std::vector<LogRow> rows;
        // A failed query has no tuples and gives an empty list, which then shows up as a wrong row
        // count in the test.
        PGresult *r = PQexec(conn_.get(),
                             "SELECT chave, identificador, situacao, coalesce(json_envio, ''), "
                             "coalesce(json_retorno, ''), coalesce(mensagem_retorno, ''), "
                             "id_integracao_recurso::text FROM korva_mat.integracao_log "
                             "ORDER BY id_integracao_log");
        // The values point into the result, so they are copied into strings before `PQclear` frees
        // it. libpq returns an empty string for a null, which covers the resource column that has
        // no coalesce.
        for (int i = 0; i < PQntuples(r); ++i)
            rows.push_back({PQgetvalue(r, i, 0), PQgetvalue(r, i, 1), PQgetvalue(r, i, 2),
                            PQgetvalue(r, i, 3), PQgetvalue(r, i, 4), PQgetvalue(r, i, 5),
                            PQgetvalue(r, i, 6)});
        PQclear(r);
        return rows;
    }

    // Requests as "METHOD /path" in order of arrival. Comparing the whole list also proves that
    // nothing else was sent.
    std::vector<std::string> paths()
    {
        std::vector<std::string> result;
        for (const auto &r : service_.requests())
            result.push_back(r.method + " " + r.path);
        return result;
    }

    // Ordinary exchanges get seconds, however busy the machine is; only a call to a service
    // that never answers (`esperaSilencio`) ends on a short limit.
    std::unique_ptr<tNicePlanetAPI> cliente(bool esperaSilencio = false)
    {
        // Tests usually take a fresh client per call, so nothing kept in an earlier client object
        // can influence the result.
        auto c = std::make_unique<tNicePlanetAPI>(DataModule_Library->Database1);
        if (esperaSilencio)
            c->setTimeouts(500, 800);
        else
            c->setTimeouts(10'000, 30'000);
        return c;
    }

    // Looks for the field names as well as the values. The bare word "senha" is enough to fail, so
    // this does not suit a case whose service message contains it, such as "Usuário ou senha
    // inválidos".
    void expectNoSecrets()
    {
        for (const auto &row : logRows()) {
            for (const std::string &text : {row.envio, row.retorno, row.mensagem}) {
                EXPECT_EQ(text.find("senha"), std::string::npos) << text;
                EXPECT_EQ(text.find("S3nh@"), std::string::npos) << text;
                EXPECT_EQ(text.find("X-Token"), std::string::npos) << text;
                EXPECT_EQ(text.find("tok-123"), std::string::npos) << text;
            }
        }
    }

    std::unique_ptr<korva::Application> app_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    korva::test::Connection conn_;
    FakeMonitoring service_;
};

// ---- authentication and transport

TEST_F(NicePlanet, AuthenticationReadsTheTokenAndKeepsSecretsOutOfEveryText)
{
    // The two arguments are the key and its prefix; the log combines them as "OC 701" and as "OC -
    // 701".
    const TAutenticacao a = cliente()->autenticacao("701", "OC");
    EXPECT_EQ(a.status, "Autenticado");
    EXPECT_EQ(a.token, "tok-123");
    EXPECT_EQ(a.smessage, "");
    // The texts handed back are copies without the secret fields: the password is missing from
    // what was sent and the token from what was received, while the token itself is returned in
    // its own field.
    EXPECT_EQ(a.jsonEnviado, R"({"email":"ana@frigo","dominio":"frigo"})");
    EXPECT_EQ(a.jsonRetorno, R"({"expira":"2026-12-31"})");

    const auto requests = service_.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, Auth);
    // Counting the header as well as reading it catches a second Content-Type added beside the
    // first.
    EXPECT_EQ(requests[0].count("Content-Type"), 1u);
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].count("X-Token"), 0u);
    // The password goes to the service, escaped as JSON.
    EXPECT_EQ(nlohmann::json::parse(requests[0].body).at("senha"), "S3nh@\"secreta");

    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].chave, "OC 701");
    EXPECT_EQ(rows[0].identificador, "OC - 701");
    EXPECT_EQ(rows[0].situacao, "Executada");
    EXPECT_EQ(rows[0].mensagem, "");
    // 100 is the id of autenticacao, the first name in the list of `configura`.
    EXPECT_EQ(rows[0].recurso, "100");
    expectNoSecrets();
}

// A reply without a token counts as a refusal: it raises no exception, and the service's message
// goes to the result and to the log. The situation logged here is "Falha na Execução", whereas the
// monitoring and create operations write "Falha".
TEST_F(NicePlanet, AuthenticationRefusedKeepsTheServiceMessage)
{
    service_.answer(Auth, R"({"message":"Usuário ou senha inválidos"})");
    const TAutenticacao a = cliente()->autenticacao("701", "OC");
    EXPECT_EQ(a.status, "");
    EXPECT_EQ(a.token, "");
    EXPECT_EQ(a.smessage, "Usuário ou senha inválidos");
    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].situacao, "Falha na Execução");
    EXPECT_EQ(rows[0].mensagem, "Usuário ou senha inválidos");
}

TEST_F(NicePlanet, ResourcesAreFoundIgnoringCaseAndAnUnknownOneSendsNothing)
{
    // The configured name is in capitals and the client asks for it in lower case; the path column
    // is untouched, so the request goes out as before.
    exec(conn_.get(), "UPDATE korva_mat.integracao_recurso SET nome_recurso = 'AUTENTICACAO' "
                      "WHERE nome_recurso = 'autenticacao'");
    EXPECT_EQ(cliente()->autenticacao("1", "OC").token, "tok-123");

    // Unlike `reset()`, this forgets the recorded requests and keeps the scripted answers.
    service_.clear();
    // The call above logged a row for resource 100, so the log is emptied before that resource is
    // removed.
    exec(conn_.get(), "DELETE FROM korva_mat.integracao_log;"
                      "DELETE FROM korva_mat.integracao_recurso WHERE id_integracao_recurso = 100");
    // Caught by hand because the text matters, not just the fact that it throws. By default
    // `FAIL()` returns from the test without throwing, so the handler sees the client's own
    // exception.
    try {
        cliente()->autenticacao("1", "OC");
        FAIL() << "no error";
    } catch (const std::exception &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Autenticação SMGEO - Recurso autenticacao") + NaoParametrizado);
    }
    EXPECT_TRUE(service_.requests().empty());
}

TEST_F(NicePlanet, TheResourcePathIsJoinedToTheAddressAsConfigured)
{
    // In both cases exactly one side brings the slash, so address and path put together give the
    // same /autenticacao.
    const struct
    {
        std::string url, path;
    } cases[] = {{service_.url() + "/", "autenticacao"}, {service_.url(), "/autenticacao"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.url + " + " + c.path);
        // `configura` inserts the resources again with their default paths, so the path of the
        // case has to be written after it.
        configura(c.url);
        exec(conn_.get(), "UPDATE korva_mat.integracao_recurso SET stored_procedure = '" + c.path +
                              "' WHERE id_integracao_recurso = 100");
        service_.clear();
        EXPECT_EQ(cliente()->autenticacao("1", "OC").token, "tok-123");
        EXPECT_EQ(paths(), std::vector<std::string>{"POST " + Auth});
    }
}

// Errors below the JSON level do not throw: the client turns them into an error document and
// returns it like a reply, with an empty token and the reason in `smessage`.
TEST_F(NicePlanet, TransportFailuresComeBackAsTheErrorReply)
{
    // Nothing listens, then a service that never answers, then an HTTP error status.
    configura("http://127.0.0.1:" + std::to_string(korva::test::closedPort()) + "/");
    // The wording for a refused connection comes from the transport, so the test requires just
    // that some text is there.
    TAutenticacao a = cliente()->autenticacao("1", "OC");
    EXPECT_EQ(a.token, "");
    EXPECT_FALSE(a.smessage.isEmpty());
    // The first 20 characters end inside the name of the second field, just before the part of the
    // reply that varies.
    EXPECT_EQ(a.jsonRetorno.left(20), R"({"status":"error","m)");

    // Points the client back at the fake service after the closed port.
    configura(service_.url() + "/");
    service_.silent(Auth);
    // The short limits keep the test from waiting out the ordinary ones for an answer that will
    // not come.
    a = cliente(true)->autenticacao("1", "OC");
    EXPECT_EQ(a.token, "");
    EXPECT_TRUE(a.smessage.contains("timed out", Qt::CaseInsensitive)) << a.smessage.toStdString();

    // The body carries a token on purpose: with status 500 it must not be accepted.
    service_.answer(Auth, R"({"X-Token":"t"})", 500);
    a = cliente()->autenticacao("1", "OC");
    EXPECT_EQ(a.token, "");
    EXPECT_TRUE(a.smessage.startsWith("HTTP 500")) << a.smessage.toStdString();
}

// The reply is valid JSON, but an array. This is treated as an unexpected reply and throws, unlike
// a refusal, which is an object without a token.
TEST_F(NicePlanet, AReplyThatIsNotAnObjectFailsTheAuthentication)
{
    service_.answer(Auth, R"(["X-Token"])");
    // The inner handler checks the start of the text and throws again, so that `EXPECT_THROW`
    // still sees the exception. If the client did not throw, `EXPECT_THROW` itself would fail.
    EXPECT_THROW(
        {
            try {
                cliente()->autenticacao("1", "OC");
            } catch (const std::exception &e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Autenticação SMGEO - "));
                throw;
            }
        },
        std::exception);
}

// ---- monitoring

struct Chamada
{
    // The defaults match the rows of `prepara`, so `{}` is a valid call and `{""}` changes just
    // the CAR. An empty `idSolicitacao` asks for a new solicitation; a filled one consults that
    // solicitation.
    QString car = "MT-123";
    QString idSolicitacao = {};
    QString propriedade = "601";
};

// Fixes the arguments the cases do not vary. U1, 2 and obs come back as unidade_origem, prioridade
// and observacoes in the request body, and 701 is the order used in the log keys. With `exibir`
// false the client shows no message, so no dialog has to be scripted.
TMonitoramento obter(tNicePlanetAPI &c, const Chamada &ch, bool exibir = true)
{
    return c.obterMonitoramento(ch.car, "U1", "701", ch.idSolicitacao, exibir, "2", "obs",
                                ch.propriedade);
}

// Three ways to fail before the solicitation is sent. A missing CAR stops the call before
// authentication, with no request and no log row. A missing service key for property or rancher is
// found after authentication, so there are two log rows: the login and the failure.
TEST_F(NicePlanet, MonitoringFailuresBeforeTheRequest)
{
    const struct
    {
        const char *nome;
        std::string preparo;
        Chamada chamada;
        QString mensagem;
        std::vector<std::string> pedidos;
        std::vector<std::string> chavesLog;
    } cases[] = {
        {"no CAR", "", {""}, "Monitoramento Propriedade Rural - CAR não Informado", {}, {}},
        {"no service key",
         "UPDATE korva_pec.propriedade_rural SET codigo_fazenda_integracao = NULL",
         {},
         "Propriedade Rural não encontrado para este domínio!",
         {"POST /autenticacao"},
         {"OC 701", "OC 701"}},
        {"no rancher link",
         "UPDATE korva_pec.pecuarista SET id_integracao = NULL",
         {},
         "Vínculo não localizado para a propriedade CAR MT-123",
         {"POST /autenticacao"},
         {"OC 701", "OC 701"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nome);
        // Brings back the keys that the previous case set to null and empties the log and the
        // recorded requests.
        prepara();
        if (!c.preparo.empty())
            exec(conn_.get(), c.preparo);
        // Scripted before the call, because the message appears while the call runs.
        dialogs_->expectMessage(MessageKind::Warning, c.mensagem);
        const TMonitoramento m = obter(*cliente(), c.chamada);
        // The same text reaches the caller in both fields, besides the dialog and, where there is
        // one, the log row.
        EXPECT_EQ(m.status_servico, c.mensagem);
        EXPECT_EQ(m.smessage, c.mensagem);
        // Codes of a failed call: monitoring "0" and solicitation "3". The description stays empty
        // although code 3 has one, because it did not come from the service.
        EXPECT_EQ(m.status_monitoramento, "0");
        EXPECT_EQ(m.status_solicitacao, "3");
        EXPECT_EQ(m.idSolicitacao, "");
        EXPECT_EQ(m.status_solicitacao_descricao, "");
        EXPECT_EQ(paths(), c.pedidos);
        std::vector<std::string> chaves;
        for (const auto &row : logRows())
            chaves.push_back(row.chave);
        EXPECT_EQ(chaves, c.chavesLog);
        // The case without a CAR writes no log row, and `back()` on an empty vector is undefined.
        if (!c.chavesLog.empty()) {
            EXPECT_EQ(logRows().back().situacao, "Falha");
            EXPECT_EQ(logRows().back().identificador, "Ordem Compra Gado - 701");
            EXPECT_EQ(QString::fromStdString(logRows().back().mensagem), c.mensagem);
        }
        dialogs_->verify();
    }
}

// Two rows are logged for one refused login: the authentication's own, then one for the monitoring
// call that repeats the sent and received texts. The second must be free of the password and token
// as well.
TEST_F(NicePlanet, MonitoringAuthenticationRefusedLogsItsTexts)
{
    service_.answer(Auth, R"({"message":"Domínio bloqueado"})");
    const TMonitoramento m = obter(*cliente(), {}, false);
    EXPECT_EQ(m.status_servico, "Domínio bloqueado");
    EXPECT_EQ(m.idSolicitacao, "");
    EXPECT_EQ(paths(), std::vector<std::string>{"POST /autenticacao"});
    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].chave, "OC 701");
    EXPECT_EQ(rows[1].envio, R"({"email":"ana@frigo","dominio":"frigo"})");
    EXPECT_EQ(rows[1].retorno, R"({"message":"Domínio bloqueado"})");
    expectNoSecrets();
}

TEST_F(NicePlanet, NewSolicitationReplies)
{
    // Compared as a string, so the order of the fields counts too. PEC-77 and FAZ-9 come from the
    // database, the remaining values from `obter`.
    const std::string body = R"({"pecuarista":"PEC-77","propriedade":"FAZ-9","unidade_origem":"U1",)"
                             R"("prioridade":"2","observacoes":"obs"})";
    // Missing fields have defaults: without insert_id the id is "0", without status_solicitacao
    // the code is "0", Em Aberto. A field of the wrong type does not: status_solicitacao as the
    // number 1 makes the whole reply unexpected, with empty id and code "3". "*" stands for a text
    // that is matched by its start or not at all.
    const struct
    {
        const char *nome;
        std::string resposta;
        QString id, codigo, descricao, servico, mensagem;
        std::string chaveLog, situacao;
    } cases[] = {
        {"accepted",
         R"({"error":false,"status":"Solicitado","status_solicitacao":"0","insert_id":321,)"
         R"("data_solicitacao":"2026-03-04 10:20:30","data_conclusao":""})",
         "321", "0", "Em Aberto", "Solicitado", "", "idSolicitacao: 321", "Executada"},
        {"no insert_id", R"({"status":"Solicitado","status_solicitacao":"1"})", "0", "1",
         "Em Análise", "Solicitado", "", "idSolicitacao: 0", "Executada"},
        {"no status_solicitacao", R"({"status":"ok","insert_id":5})", "5", "0", "Em Aberto", "ok",
         "", "idSolicitacao: 5", "Executada"},
        {"numeric status_solicitacao", R"({"status_solicitacao":1,"insert_id":5})", "", "3", "",
         "*", "*", "OC 701", "Falha"},
        {"service error", R"({"error":true,"message":"Propriedade sem geometria"})", "", "3", "",
         "Propriedade sem geometria", "Propriedade sem geometria", "OC 701", "Falha"},
        {"not an object", R"([1,2])", "", "3", "", "*", "*", "OC 701", "Falha"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nome);
        // Without this the log and the requests of the earlier replies would add up and the counts
        // of two would fail.
        prepara();
        service_.answer("/solicitacao", c.resposta);
        const TMonitoramento m = obter(*cliente(), {}, false);
        EXPECT_EQ(m.idSolicitacao, c.id);
        EXPECT_EQ(m.status_solicitacao, c.codigo);
        EXPECT_EQ(m.status_solicitacao_descricao, c.descricao);
        if (c.servico != "*") {
            EXPECT_EQ(m.status_servico, c.servico);
        }
        if (c.mensagem != "*")
            EXPECT_EQ(m.smessage, c.mensagem);
        else
            EXPECT_TRUE(m.smessage.startsWith("Retorno inesperado")) << m.smessage.toStdString();
        // The extra parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        EXPECT_EQ(paths(), (std::vector<std::string>{"POST /autenticacao", "POST /solicitacao"}));
        const auto requests = service_.requests();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[1].body, body);
        EXPECT_EQ(requests[1].header("X-Token"), "tok-123");
        const auto rows = logRows();
        ASSERT_EQ(rows.size(), 2u);
        // An accepted solicitation is logged under the new id, for example "idSolicitacao: 321"; a
        // failed one has no id and stays under the order, "OC 701".
        EXPECT_EQ(rows[1].chave, c.chaveLog);
        EXPECT_EQ(rows[1].situacao, c.situacao);
        EXPECT_EQ(rows[1].identificador, "Ordem Compra Gado - 701");
        EXPECT_EQ(rows[1].envio, body);
        // The reply is logged exactly as it came, even when it could not be used.
        EXPECT_EQ(rows[1].retorno, c.resposta);
        // 101 is solicitacao under this service. Row 91 has the same name and a lower id but
        // belongs to API 30.
        EXPECT_EQ(rows[1].recurso, "101");
    }
    prepara();
    // Dates of the service (year-month-day) are read as such.
    service_.answer("/solicitacao", R"({"status_solicitacao":"0","insert_id":1,)"
                                    R"("data_solicitacao":"2026-03-04 10:20:30"})");
    dialogs_->expectMessage(MessageKind::Information, "Operação realizada com sucesso!");
    const TMonitoramento m = obter(*cliente(), {});
    EXPECT_EQ(m.data_solicitacao, QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30)));
    // The reply has no data_conclusao, so the date stays invalid instead of taking some default.
    EXPECT_FALSE(m.data_conclusao.isValid());
    dialogs_->verify();
}

// With an id the client makes two GETs after the login: one for the state of the solicitation and
// one for the monitoring itself. The result mixes both: `status_servico` and the solicitation
// codes come from the first, `status`, `parecer` and the monitoring fields from the second.
TEST_F(NicePlanet, ConsultationAnswered)
{
    service_.answer("/solicitacao/consulta/55",
                    R"([{"status":"Respondida","status_solicitacao":"2","parecer":"p1",)"
                    R"("data_conclusao":"2026-03-05 08:00:00"}])");
    // The raw string keeps both backslashes of the PDF address, so after JSON decoding the value
    // still reads https:\/\/sm.example\/r\/9001.pdf. The client has to remove the remaining
    // backslashes to return a usable address.
    const std::string monitoramento =
        R"([{"situacao":"1","id":9001,"biomas":"Cerrado","latitude":"-15.1","longitude":"-56.2",)"
        R"("coordenadas_alteradas":false,"tipo_monitoramento":"Completo",)"
        R"("data_monitoramento":"2026-03-05 07:30:00","analista":"Bia","status":"A",)"
        R"("latitudeDecimal":-15.1,"longitudeDecimal":-56.2,"id_smba":"S1",)"
        R"("nao_teve_comercializacao":"N","data_cadastro_partida":"2026-01-02 03:04:05",)"
        R"("user_alteracao_partida":"caio","blockChainHash":"0xabc",)"
        R"("analise_cartografica_complemento":"compl","analise_cartografica_parecer":"ok",)"
        R"("PDF":"https:\\/\\/sm.example\\/r\\/9001.pdf","parecer":"Sem restrições"}])";
    service_.answer("/monitoramento/55", monitoramento);
    dialogs_->expectMessage(MessageKind::Information, "Operação realizada com sucesso!");
    Chamada ch;
    ch.idSolicitacao = "55";
    const TMonitoramento m = obter(*cliente(), ch);

    EXPECT_EQ(m.idSolicitacao, "55");
    EXPECT_EQ(m.status_solicitacao, "2");
    EXPECT_EQ(m.status_solicitacao_descricao, "Respondida");
    EXPECT_EQ(m.status_servico, "Respondida");
    EXPECT_EQ(m.data_conclusao, QDateTime(QDate(2026, 3, 5), QTime(8, 0)));
    EXPECT_EQ(m.status_monitoramento, "1");
    EXPECT_EQ(m.status_monitoramento_descricao, "Liberado");
    // The service mixes types, and the result holds text for them: the number 9001 becomes "9001",
    // the boolean false "false" and -15.1 "-15.1".
    EXPECT_EQ(m.monitoramento, "9001");
    EXPECT_EQ(m.bioma, "Cerrado");
    EXPECT_EQ(m.latitude, "-15.1");
    EXPECT_EQ(m.longitude, "-56.2");
    EXPECT_EQ(m.coordenadas_alteradas, "false");
    EXPECT_EQ(m.tipo_monitoramento, "Completo");
    EXPECT_EQ(m.data_monitoramento, QDateTime(QDate(2026, 3, 5), QTime(7, 30)));
    EXPECT_EQ(m.analista, "Bia");
    // The reply has no such field; a missing one is left empty and is not an error.
    EXPECT_EQ(m.anotacoes, "");
    EXPECT_EQ(m.status, "A");
    EXPECT_EQ(m.latitudeDecimal, "-15.1");
    EXPECT_EQ(m.longitudeDecimal, "-56.2");
    EXPECT_EQ(m.id_smba, "S1");
    EXPECT_EQ(m.nao_teve_comercializacao, "N");
    EXPECT_EQ(m.data_cadastro_partida, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(m.user_alteracao_partida, "caio");
    EXPECT_EQ(m.blockChainHash, "0xabc");
    EXPECT_EQ(m.analise_cartografica_complemento, "compl");
    EXPECT_EQ(m.analise_cartografica_parecer, "ok");
    EXPECT_EQ(m.pdf, "https://sm.example/r/9001.pdf");
    EXPECT_EQ(m.parecer, "Sem restrições");
    // The consultation's own parecer, "p1", is not reported as a message when a monitoring was
    // found.
    EXPECT_EQ(m.smessage, "");

    EXPECT_EQ(paths(), (std::vector<std::string>{"POST /autenticacao",
                                                 "GET /solicitacao/consulta/55",
                                                 "GET /monitoramento/55"}));
    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].chave, "idSolicitacao: 55");
    // A GET has no body, so the log records the key as the text sent.
    EXPECT_EQ(rows[1].envio, "idSolicitacao: 55");
    EXPECT_EQ(rows[1].recurso, "90");
    EXPECT_EQ(rows[1].mensagem, "Operação realizada com sucesso!");
    EXPECT_EQ(rows[2].chave, "idSolicitacao: 55");
    EXPECT_EQ(rows[2].situacao, "Executada");
    EXPECT_EQ(rows[2].retorno, monitoramento);
    EXPECT_EQ(rows[2].recurso, "102");
    dialogs_->verify();
}

// An empty list means that there is no monitoring yet. The parecer of the solicitation then
// explains why, and a fixed text takes its place when it is empty.
TEST_F(NicePlanet, ConsultationWithoutMonitoringYet)
{
    const struct
    {
        const char *parecer;
        QString mensagem;
    } cases[] = {{"Matrícula ilegível", "Matrícula ilegível"},
                 {"", "Monitoramento não localizado!"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.parecer);
        prepara();
        // The text is pasted into the JSON without escaping, so a case must not contain quotes or
        // backslashes.
        service_.answer("/solicitacao/consulta/56",
                        std::string(R"([{"status":"x","status_solicitacao":"3","parecer":")") +
                            c.parecer + R"("}])");
        service_.answer("/monitoramento/56", "[]");
        Chamada ch;
        ch.idSolicitacao = "56";
        dialogs_->expectMessage(MessageKind::Warning, c.mensagem);
        const TMonitoramento m = obter(*cliente(), ch);
        EXPECT_EQ(m.smessage, c.mensagem);
        // The message replaces the status "x" that the consultation returned.
        EXPECT_EQ(m.status_servico, c.mensagem);
        EXPECT_EQ(m.status_monitoramento, "0");
        EXPECT_EQ(m.status_solicitacao, "3");
        // Unlike a failed new solicitation, the id is kept, so the caller can consult it again
        // later.
        EXPECT_EQ(m.idSolicitacao, "56");
        const auto rows = logRows();
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[2].chave, "idSolicitacao: 56");
        EXPECT_EQ(rows[2].situacao, "Falha");
        EXPECT_EQ(rows[2].envio, "idSolicitacao: 56");
        EXPECT_EQ(rows[2].retorno, "[]");
        dialogs_->verify();
    }
}

TEST_F(NicePlanet, ConsultationKeyIsOnePathSegment)
{
    // Unencoded, the space would make the address invalid and nothing would be sent.
    Chamada ch;
    ch.idSolicitacao = "a b/c";
    const TMonitoramento m = obter(*cliente(), ch, false);
    // The recorded path is shown decoded. No answer is scripted for it, and the list ends there:
    // without a usable consultation the monitoring is not requested.
    EXPECT_EQ(paths(), (std::vector<std::string>{"POST /autenticacao",
                                                 "GET /solicitacao/consulta/a b/c"}));
    EXPECT_EQ(m.status_monitoramento, "0");
}

// ---- offline lookups

TEST_F(NicePlanet, OfflineLookupsPreferTheOrderThenTheProperty)
{
    // A second owner and property that no order refers to, so that results found through the order
    // and through the property differ. `prepara` deletes 501 and 502 alike, as well as both
    // properties.
    exec(conn_.get(),
         "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES "
         "(502, 502, 'Outro');"
         "INSERT INTO korva_pec.pecuarista (id_entidade, id_integracao) VALUES (502, 'PEC-88');"
         "INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, "
         "id_entidade_proprietario, codigo_fazenda_integracao, id_integracao_vinculo) VALUES "
         "(602, 'Outra', 502, 'FAZ-10', 'V-3')");
    auto c = cliente();
    // Order 701 leads to property 601, so FAZ-9 wins although property 602 is passed as well.
    TPropriedade p = c->listarPropriedadeOffline("701", "602");
    EXPECT_EQ(p.idPropriedade, "FAZ-9");
    EXPECT_EQ(p.pecuarista.idPecuarista, "PEC-77");
    // There is no order 9999, so the lookup falls back to property 602 and its owner 502.
    p = c->listarPropriedadeOffline("9999", "602");
    EXPECT_EQ(p.idPropriedade, "FAZ-10");
    EXPECT_EQ(p.idVinculo, "V-3");
    EXPECT_EQ(p.pecuarista.idPecuarista, "PEC-88");
    // When neither key is found the lookup does not throw: the ids stay empty and both the
    // property and its rancher carry their own text in `status`.
    p = c->listarPropriedadeOffline("9999", "9999");
    EXPECT_EQ(p.idPropriedade, "");
    EXPECT_EQ(p.status, "Propriedade Rural não encontrado para este domínio!");
    EXPECT_EQ(p.pecuarista.status, "Pecuarista não encontrado para este domínio!");
    // An empty second key throws even though order 701 exists.
    EXPECT_THROW(c->listarPecuaristaOffline("701", ""), std::exception);
}

// ---- create and change

TEST_F(NicePlanet, CreateAndChangeReadTheirReplies)
{
    using Operacao = std::function<std::pair<QString, QString>(tNicePlanetAPI &, QString &)>;
    const QString json = R"({"nome":"Pecuarista Um"})";
    // The operations return different types, so each is wrapped to give a pair of id and status.
    // The document is captured by copy, and `r` receives the reply text.
    auto pecuarista = [json](tNicePlanetAPI &c, QString &r) {
        const TPecuarista p = c.inserirPecuarista("501", json, r);
        return std::make_pair(p.idPecuarista, p.status);
    };
    // An id inside dados wins even over error true: id 89 is returned and logged as executed.
    // insert_id has to be a number, so "90" as text is an unexpected reply. A change has no id in
    // its reply; on success it returns the key it was called with, and an empty object counts as
    // success.
    const struct
    {
        const char *nome;
        std::string caminho, resposta;
        Operacao operacao;
        QString id, status;
        std::string situacao, identificador;
    } cases[] = {
        {"entity with dados", "/pecuarista_novo",
         R"({"error":false,"dados":[{"id":"88","status":"Ativo"}]})", pecuarista, "88", "Ativo",
         "Executada", "Pecuarista - 501"},
        {"entity error with dados", "/pecuarista_novo",
         R"({"error":true,"message":"já existe","dados":[{"id":"89","status":"Ativo"}]})",
         pecuarista, "89", "Ativo", "Executada", "Pecuarista - 501"},
        {"entity insert_id", "/pecuarista_novo", R"({"error":false,"insert_id":90})", pecuarista,
         "90", "", "Executada", "Pecuarista - 501"},
        {"entity error", "/pecuarista_novo", R"({"error":true,"message":"CPF \"inválido\""})",
         pecuarista, "", "CPF \"inválido\"", "Falha", "Pecuarista - 501"},
        {"entity insert_id as text", "/pecuarista_novo", R"({"insert_id":"90"})", pecuarista, "",
         "*", "Falha", "Pecuarista - 501"},
        {"change without error", "/propriedade_editar", R"({"error":false})",
         [json](tNicePlanetAPI &c, QString &r) {
             // FAZ-9 goes in as the key and comes back as the id when the service reports no
             // error; when it refuses, the id is empty.
             const TPropriedade p = c.alterarPropriedade("FAZ-9", json, r);
             return std::make_pair(p.idPropriedade, p.status);
         },
         "FAZ-9", "", "Executada", "Propriedade - FAZ-9"},
        {"change refused", "/propriedade_editar", R"({"error":true,"message":"bloqueada"})",
         [json](tNicePlanetAPI &c, QString &r) {
             const TPropriedade p = c.alterarPropriedade("FAZ-9", json, r);
             return std::make_pair(p.idPropriedade, p.status);
         },
         "", "bloqueada", "Falha", "Propriedade - FAZ-9"},
        {"key reply with trailing text", "/gta_nova", R"({"insert_id":5}
<!-- 0.12s -->)",
         [json](tNicePlanetAPI &c, QString &r) {
             // G1 is the caller's key and appears in the log, while 5 is the id given by the
             // service. The comment after the last brace is cut off before parsing.
             const TGTA g = c.inserirGTA("G1", json, r);
             return std::make_pair(g.idGTA, g.status);
         },
         "5", "", "Executada", "GTA - G1"},
        {"change of a property file", "/propriedade_files_editar", "{}",
         [json](tNicePlanetAPI &c, QString &r) {
             const TArquivo a = c.alterarArquivoPropriedade("A1", json, r);
             return std::make_pair(a.idArquivo, a.status);
         },
         "A1", "", "Executada", "Arquivo Proprietario - A1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nome);
        prepara();
        service_.answer(c.caminho, c.resposta);
        QString retorno;
        const auto [id, status] = c.operacao(*cliente(), retorno);
        EXPECT_EQ(id, c.id);
        if (c.status == "*")
            EXPECT_TRUE(status.startsWith("Retorno inesperado")) << status.toStdString();
        else
            EXPECT_EQ(status, c.status);
        // The caller and the log get the reply as received, including any text after the last
        // brace that parsing leaves out.
        EXPECT_EQ(retorno.toStdString(), c.resposta);
        // Login first, then the operation. This has to hold before index 1 is read below.
        ASSERT_EQ(service_.requests().size(), 2u);
        EXPECT_EQ(service_.requests()[1].path, c.caminho);
        EXPECT_EQ(service_.requests()[1].body, json.toStdString());
        EXPECT_EQ(service_.requests()[1].header("X-Token"), "tok-123");
        const auto rows = logRows();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].situacao, c.situacao);
        EXPECT_EQ(rows[1].identificador, c.identificador);
        EXPECT_EQ(rows[1].envio, json.toStdString());
        EXPECT_EQ(rows[1].retorno, c.resposta);
    }
}

TEST_F(NicePlanet, CreateWithoutKeyOrDocument)
{
    auto c = cliente();
    // Starts with a value so that the check for an empty text shows that the call overwrites it.
    QString retorno = "x";
    // Without a key the client still logs in, but sends no operation and reports no error: id,
    // status and reply text are all empty.
    TPecuarista p = c->inserirPecuarista("", R"({"nome":"Sem chave"})", retorno);
    EXPECT_EQ(p.idPecuarista, "");
    EXPECT_EQ(p.status, "");
    EXPECT_EQ(retorno, "");
    EXPECT_EQ(paths(), std::vector<std::string>{"POST /autenticacao"});

    service_.clear();
    // An empty document is refused before the login, so no request goes out and the reply text is
    // an error document made by the client.
    p = c->inserirPecuarista("501", "", retorno);
    EXPECT_EQ(p.status, "JSON de Envio está vazio.");
    EXPECT_EQ(retorno, R"({"Erro":"JSON de Envio está vazio."})");
    EXPECT_TRUE(service_.requests().empty());

    // A refusal whose message holds quotes still gives valid JSON.
    service_.answer(Auth, R"({"message":"usuário \"ana\" C:\\bloqueado"})");
    // After JSON decoding the message is usuário "ana" C:\bloqueado. It must be escaped again when
    // it goes into the "Erro" document, or the quotes would end the string early; parsing the
    // result proves it.
    p = c->inserirPecuarista("501", R"({"a":1})", retorno);
    EXPECT_EQ(p.status, R"(usuário "ana" C:\bloqueado)");
    EXPECT_EQ(nlohmann::json::parse(retorno.toStdString()).at("Erro"),
              R"(usuário "ana" C:\bloqueado)");
    const auto rows = logRows();
    EXPECT_EQ(rows.back().chave, "PEC 501");
    EXPECT_EQ(rows.back().situacao, "Falha");
    // The log keeps the service's own reply, while the caller gets the "Erro" document.
    EXPECT_EQ(rows.back().retorno, R"({"message":"usuário \"ana\" C:\\bloqueado"})");
}

TEST_F(NicePlanet, FileUploadsSendTheFormAndReadTheFileReply)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("laudo.pdf");
    {
        // The inner block closes the file, and so writes its contents out, before the client opens
        // it by path.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("%PDF-1.4 laudo");
    }
    // The ordered type keeps the insertion order. The file is put between the two plain fields on
    // purpose, because the form is expected to send the plain fields in order and the file last.
    nlohmann::ordered_json documento;
    documento["id_propriedade"] = "FAZ-9";
    documento["file"] = path.toStdString();
    documento["tipo"] = 3;
    // Here dados is an object, not a list as in the entity replies. The address has doubled
    // backslashes, which have to disappear as in the monitoring PDF.
    service_.answer("/propriedade_files_novo",
                    R"({"dados":{"insert_id":44,"url":"https:\\/\\/s.example\\/f.pdf"}})");
    QString retorno;
    const TArquivo a =
        cliente()->inserirArquivoPropriedade("7", QString::fromStdString(documento.dump()), retorno);
    EXPECT_EQ(a.idArquivo, "44");
    EXPECT_EQ(a.url, "https://s.example/f.pdf");
    EXPECT_EQ(a.status, "");
    const auto requests = service_.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].header("X-Token"), "tok-123");
    // The multipart type must replace the JSON type of the other calls, not be added to it.
    EXPECT_EQ(requests[1].count("Content-Type"), 1u);
    // `rfind` with position 0 tests the start of the text; the boundary after it is left open.
    EXPECT_EQ(requests[1].header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u)
        << requests[1].header("Content-Type");
    ASSERT_EQ(requests[1].parts.size(), 3u);
    EXPECT_EQ(requests[1].parts[0].name, "id_propriedade");
    EXPECT_EQ(requests[1].parts[0].content, "FAZ-9");
    EXPECT_EQ(requests[1].parts[1].name, "tipo");
    // The number 3 of the document becomes text in the form.
    EXPECT_EQ(requests[1].parts[1].content, "3");
    EXPECT_EQ(requests[1].parts[2].name, "file");
    EXPECT_EQ(requests[1].parts[2].contentType, "application/pdf");
    EXPECT_EQ(requests[1].parts[2].content, "%PDF-1.4 laudo");
    // The log uses the key passed to the call, 7, and not the property id inside the document.
    EXPECT_EQ(logRows().back().identificador, "Arquivo Propriedade - 7");
    EXPECT_EQ(logRows().back().chave, "APR 7");

    // A file that is gone fails the upload instead of sending the form without it.
    service_.clear();
    documento["file"] = "/nao/existe/laudo.pdf";
    // The missing file is noticed after the login and before the upload, so just the login request
    // is recorded and the status names the path.
    const TArquivo b =
        cliente()->inserirArquivoPecuarista("8", QString::fromStdString(documento.dump()), retorno);
    EXPECT_EQ(b.idArquivo, "");
    EXPECT_TRUE(b.status.contains("/nao/existe/laudo.pdf")) << b.status.toStdString();
    EXPECT_EQ(paths(), std::vector<std::string>{"POST /autenticacao"});
    EXPECT_EQ(logRows().back().situacao, "Falha");
}

TEST_F(NicePlanet, RancherLookup)
{
    auto c = cliente();
    // An empty CPF ends the lookup at once: no login, no request and no log row.
    TPecuarista p = c->listarPecuarista("", "701");
    EXPECT_EQ(p.status, "CPF não Informado");
    EXPECT_TRUE(service_.requests().empty());
    EXPECT_TRUE(logRows().empty());

    // The literal false means that no rancher was found: the log says so, but the returned status
    // stays empty. With a refusal it is the other way round: the status carries the message with
    // the CPF, and the log message is empty.
    const struct
    {
        std::string resposta;
        QString id, status;
        std::string situacao, mensagem;
    } cases[] = {
        {"false", "", "", "Falha na Execução", "Pecuarista não localizado!"},
        {R"([{"id":"77","status":"Ativo"}])", "77", "Ativo", "Executada", ""},
        {R"({"message":"não autorizado"})", "",
         "Listar Pecuarista - não autorizado - CPF: 123.456.789-01", "Falha na Execução", ""},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.resposta);
        // There is no `prepara` in this loop, so log rows pile up and the checks look at the last
        // one.
        service_.answer("/pecuarista", k.resposta);
        p = c->listarPecuarista("123.456.789-01", "701");
        EXPECT_EQ(p.idPecuarista, k.id);
        EXPECT_EQ(p.status, k.status);
        const auto rows = logRows();
        EXPECT_EQ(rows.back().chave, "OC 701");
        EXPECT_EQ(rows.back().envio, R"({"cpf":"123.456.789-01"})");
        EXPECT_EQ(rows.back().situacao, k.situacao);
        EXPECT_EQ(rows.back().mensagem, k.mensagem);
    }
    // A reply that is not JSON throws, unlike the three above.
    service_.answer("/pecuarista", "<html>");
    EXPECT_THROW(c->listarPecuarista("1", "701"), std::exception);
}

TEST_F(NicePlanet, PropertyLookup)
{
    // Stored as plain digits, so the formatted value in the request shows that the lookup formats
    // it.
    exec(conn_.get(), "UPDATE korva_ven.entidade SET cpf_cnpj = '12345678901' "
                      "WHERE id_entidade = 501");
    service_.answer("/propriedade", R"([{"id":"P-5","status":"Ativa"}])");
    // In capitals, to check that the not-found word is accepted in either case. With no rancher
    // found by CPF, the lookup goes on to the links of the property.
    service_.answer("/pecuarista", "FALSE");
    // The first link belongs to another property, so taking the first entry would give X. The
    // entry whose propriedade is P-5 gives R-2.
    service_.answer("/vinculos/P-5", R"([{"propriedade":"P-4","pecuarista":"X"},)"
                                     R"({"propriedade":"P-5","pecuarista":"R-2"}])");
    auto c = cliente();
    TPropriedade p = c->listarPropriedade("MT-123", "701", "tok-dado");
    EXPECT_EQ(p.idPropriedade, "P-5");
    EXPECT_EQ(p.status, "Ativa");
    EXPECT_EQ(p.pecuarista.idPecuarista, "R-2");
    const auto requests = service_.requests();
    ASSERT_GE(requests.size(), 4u);
    EXPECT_EQ(requests[0].path, "/propriedade");
    EXPECT_EQ(requests[0].body, R"({"car":"MT-123"})");
    // The token passed in is used for the property and link requests, not the tok-123 that a login
    // would return.
    EXPECT_EQ(requests[0].header("X-Token"), "tok-dado");
    // The rancher is looked up by the owner's formatted CPF.
    EXPECT_EQ(requests[2].path, "/pecuarista");
    EXPECT_EQ(requests[2].body, R"({"cpf":"123.456.789-01"})");
    EXPECT_EQ(requests.back().path, "/vinculos/P-5");
    EXPECT_EQ(requests.back().header("X-Token"), "tok-dado");
    EXPECT_EQ(logRows().back().envio, "/P-5");

    service_.answer("/propriedade", "false");
    // A property that is not found throws, whereas a rancher that is not found gives an empty
    // result.
    try {
        c->listarPropriedade("MT-999", "701", "tok-dado");
        FAIL() << "no error";
    } catch (const std::exception &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "Propriedade não encontrada para o car MT-999! Por forvor verifique");
    }
    // The property has to come in a list; a single object is an unexpected reply, even with an id.
    service_.answer("/propriedade", R"({"id":"P-5"})");
    EXPECT_THROW(c->listarPropriedade("MT-123", "701", "tok-dado"), std::exception);
}

TEST_F(NicePlanet, PropertyLookupTakesTheRanchersOwnDocumentBeforeTheEntitys)
{
    exec(conn_.get(), "UPDATE korva_ven.entidade SET cpf_cnpj = '12345678901' "
                      "WHERE id_entidade = 501");
    // SQL literals with their quotes, so that NULL can be written as such. Null and empty both
    // fall back to the entity's document. Plain digits are formatted, 98765432100 to
    // 987.654.321-00, and the CNPJ, already formatted, goes out unchanged in the same cpf field.
    const struct
    {
        const char *doPecuarista;
        std::string enviado;
    } cases[] = {
        {"'98765432100'", R"({"cpf":"987.654.321-00"})"},
        {"'12.345.678/0001-99'", R"({"cpf":"12.345.678/0001-99"})"},
        {"NULL", R"({"cpf":"123.456.789-01"})"},
        {"''", R"({"cpf":"123.456.789-01"})"},
    };
    service_.answer("/propriedade", R"([{"id":"P-5","status":"Ativa"}])");
    service_.answer("/pecuarista", R"([{"id":"R-9","status":"Ativo"}])");
    for (const auto &k : cases) {
        SCOPED_TRACE(k.doPecuarista);
        exec(conn_.get(), std::string("UPDATE korva_pec.pecuarista SET cpf_cnpj = ")
                              + k.doPecuarista + " WHERE id_entidade = 501");
        // Makes the request positions below count from this call, while the scripted answers stay.
        service_.clear();
        const TPropriedade p = cliente()->listarPropriedade("MT-123", "701", "tok-dado");
        EXPECT_EQ(p.pecuarista.idPecuarista, "R-9");
        const auto requests = service_.requests();
        ASSERT_GE(requests.size(), 3u);
        EXPECT_EQ(requests[2].path, "/pecuarista");
        EXPECT_EQ(requests[2].body, k.enviado);
    }
}

// ---- text helpers and the database functions

TEST(NicePlanetTexto, Helpers)
{
    // The text is kept up to and including the last closing brace, so a trailing " fim" is dropped
    // and inner braces do no harm. Without a brace the result is empty.
    EXPECT_EQ(tNicePlanetAPI::CopiarAteUltimaChave(R"({"a":{"b":1}} fim)"), R"({"a":{"b":1}})");
    EXPECT_EQ(tNicePlanetAPI::CopiarAteUltimaChave("sem chave"), "");
    // Positions count from 1: the last brace of "a}b}" is at 4, and 0 is left free to mean that
    // the character is absent.
    EXPECT_EQ(tNicePlanetAPI::PosicaoUltimaOcorrencia("a}b}", '}'), 4);
    EXPECT_EQ(tNicePlanetAPI::PosicaoUltimaOcorrencia("ab", '}'), 0);
    // Year-month-day becomes day/month/year. The time is kept when there is one, and a blank text
    // gives an empty one.
    EXPECT_EQ(tNicePlanetAPI::FormatarDataHora("2026-03-04 10:20:30"), "04/03/2026 10:20:30");
    EXPECT_EQ(tNicePlanetAPI::FormatarDataHora("2026-03-04"), "04/03/2026");
    EXPECT_EQ(tNicePlanetAPI::FormatarDataHora("   "), "");
    EXPECT_EQ(tNicePlanetAPI::MontarJsonErro(R"(a "b" \c)"), R"({"Erro":"a \"b\" \\c"})");
    // The two code scales are separate: 3 is Dados Insuficientes for a solicitation and Bloqueado
    // for a monitoring. An unknown code such as 4 gives an empty description.
    EXPECT_EQ(tNicePlanetAPI::DescricaoSolicitacao("3"), "Dados Insuficientes");
    EXPECT_EQ(tNicePlanetAPI::DescricaoMonitoramento("3"), "Bloqueado");
    EXPECT_EQ(tNicePlanetAPI::DescricaoMonitoramento("4"), "");
}

TEST(NicePlanetBanco, FormataCpf)
{
    // Outside the fixture, so this test opens its own connection and needs none of the rows of
    // `prepara`.
    auto conn = TestDatabase::instance().connect();
    EXPECT_EQ(scalar(conn.get(), "SELECT korva.formata_cpf('12345678901')"), "123.456.789-01");
    // Characters that are not digits are dropped and the rest is padded with zeros to 11 digits:
    // 1.234-5 becomes 12345, then 00000012345, then 000.000.123-45.
    EXPECT_EQ(scalar(conn.get(), "SELECT korva.formata_cpf('1.234-5')"), "000.000.123-45");
    // Null stays null; the coalesce makes it distinguishable from an empty text.
    EXPECT_EQ(scalar(conn.get(), "SELECT coalesce(korva.formata_cpf(NULL), 'nulo')"), "nulo");
}

} // namespace
