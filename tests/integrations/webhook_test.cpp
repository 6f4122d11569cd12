// The partner webhook: the transport's reply table, the integration log and its resolve chain,
// the order document, and an approval rolled back after the partner refused it.
#include "fake_partner.h"

#include "U_Datamodule_Library.h"
#include "Webhooks_API_Conn.h"
#include "Webhooks_API_OrdemCompraAnimais.h"
#include "clock.h"
#include "support/test_database.h"
#include "user_error.h"

#include "platform/db/database.h"
#include "platform/db/param.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using korva::test::exec;
using korva::test::FakePartner;
using korva::test::scalar;
using korva::test::TestDatabase;
using nlohmann::ordered_json;

namespace {

struct LogRow
{
    std::string identificador, chave, situacao, jsonEnvio, jsonRetorno, mensagem, resolve,
        idResolve, id;
};

const QString ForaDoPadrao = QStringLiteral(
    "Atenção Json fora do padrão esperado pelo Tolvaran ERP! Campos esperados: status e message, "
    "por favor verifique!");

std::string erroJson(const std::string &mensagem)
{
    return R"({"errorCode":"404","status":"Erro","message":")" + mensagem + R"("})";
}

class Webhook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app_ = std::make_unique<korva::Application>();
        DataModule_Library = new TDataModule_Library(app_.get());
        conn_ = TestDatabase::instance().connect();
        exec(conn_.get(), "CALL korva.set_nls_parameters()");
        // The parameters the host handed over, which the transport's own connection copies.
        DataModule_Library->Database1->setParams(
            {"SERVER NAME=" + QString::fromStdString(TestDatabase::instance().conninfo()),
             "USER NAME=", "PASSWORD=", "DEFAULT COMPANY=1"});
        DataModule_Library->Database1->attach(conn_.get());
        exec(conn_.get(), "TRUNCATE korva_mat.integracao_log, korva_mat.integracao_recurso, "
                          "korva_mat.integracao_api CASCADE");
        korva::Clock::setSource([] { return QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30)); });
        partner_ = std::make_unique<FakePartner>();
        configura(partner_->url(), "TolvaranWebhooks", "api/ordem_compra");
    }

    void TearDown() override
    {
        korva::Clock::setSource({});
        partner_.reset();
        delete DataModule_Library;
        DataModule_Library = nullptr;
        app_.reset();
    }

    void configura(const std::string &url, const std::string &api, const std::string &path)
    {
        exec(conn_.get(), "TRUNCATE korva_mat.integracao_log, korva_mat.integracao_recurso, "
                          "korva_mat.integracao_api CASCADE");
        exec(conn_.get(),
             "INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) "
             "VALUES (1, '" + api + "', '" + url + "', ' parceiro ', ' S3nha:Forte ')");
        exec(conn_.get(), "INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, "
                          "id_integracao_api, nome_recurso, stored_procedure) VALUES "
                          "(7, 1, 'OrdemCompraAnimais', '" + path + "')");
    }

    // Read on a connection of its own: only committed rows count.
    std::vector<LogRow> logRows(const std::string &chave)
    {
        auto other = TestDatabase::instance().connect();
        std::vector<LogRow> rows;
        PGresult *r = PQexec(other.get(),
                             ("SELECT identificador, chave, situacao, coalesce(json_envio, ''), "
                              "coalesce(json_retorno, ''), coalesce(mensagem_retorno, ''), "
                              "resolve_integracao, coalesce(id_resolve_integracao::text, ''), "
                              "id_integracao_log::text FROM korva_mat.integracao_log WHERE "
                              "chave = '" + chave + "' ORDER BY id_integracao_log")
                                 .c_str());
        for (int i = 0; i < PQntuples(r); ++i)
            rows.push_back({PQgetvalue(r, i, 0), PQgetvalue(r, i, 1), PQgetvalue(r, i, 2),
                            PQgetvalue(r, i, 3), PQgetvalue(r, i, 4), PQgetvalue(r, i, 5),
                            PQgetvalue(r, i, 6), PQgetvalue(r, i, 7), PQgetvalue(r, i, 8)});
        PQclear(r);
        return rows;
    }

    // Ordinary exchanges get seconds, however busy the machine is; only a call to a partner
    // that never answers (`esperaSilencio`) ends on a short limit.
    std::unique_ptr<TConexao> conexao(bool esperaSilencio = false)
    {
        auto c = std::make_unique<TConexao>();
        if (esperaSilencio)
            c->setTimeouts(500, 700);
        else
            c->setTimeouts(10'000, 30'000);
        return c;
    }

    std::unique_ptr<korva::Application> app_;
    korva::test::Connection conn_;
    std::unique_ptr<FakePartner> partner_;
};

const ordered_json Documento = ordered_json::parse(
    R"({"documento":"OrdemCompraAnimais","operacao":"insert","id_integracao":15,"dados":{"x":"ç"}})");

TEST_F(Webhook, RequestJsonEndsEveryReplyInItsOutcomeWithItsLogRows)
{
    struct Case
    {
        const char *name;
        int status;
        std::string body;
        QString retorno;
        std::string answer;            // when it returns
        std::optional<QString> raises; // when it raises
        std::vector<std::string> situacoes;
        std::string jsonRetornoLogged; // of the first row
    };
    const std::string concluida = "Integração Concluida";
    const std::string cliente = "Integração Pendente (Cliente)";
    const std::string servidor = "Integração Pendente (Servidor)";
    const std::string desconhecido = "ERRO DESCONHECIDO";
    // A failure of the exchange is logged as 404.
    const std::vector<Case> cases = {
        {"ok with mensagem", 200, R"({"status":"OK","mensagem":"gravado"})", "N", "OK", {},
         {concluida}, R"({"status":"OK","message":"gravado"})"},
        {"ok, whole text", 200, R"({"status":"OK","mensagem":"a","x":{"mensagem":"b"}})", "S",
         R"({"status":"OK","message":"a","x":{"mensagem":"b"}})", {}, {concluida},
         R"({"status":"OK","message":"a","x":{"mensagem":"b"}})"},
        {"another status", 200, R"({"status":"ERRO","message":"pedido inválido"})", "N", "",
         QStringLiteral("pedido inválido"), {concluida, cliente},
         R"({"status":"ERRO","message":"pedido inválido"})"},
        {"lower-case ok", 200, R"({"status":"ok","message":"m"})", "N", "", QStringLiteral("m"),
         {concluida, cliente}, R"({"status":"ok","message":"m"})"},
        {"lower-case ok, whole text", 200, R"({"status":"ok","message":"m"})", "S",
         R"({"status":"ok","message":"m"})", {}, {concluida}, R"({"status":"ok","message":"m"})"},
        {"no message", 200, R"({"status":"OK"})", "N", "", ForaDoPadrao, {cliente},
         R"({"status":"OK"})"},
        {"no status", 200, R"({"message":"x"})", "N", "", ForaDoPadrao, {cliente},
         R"({"message":"x"})"},
        {"empty body", 200, "", "N", "", ForaDoPadrao, {cliente},
         erroJson(ForaDoPadrao.toStdString())},
        {"status only nested", 200, R"({"dados":{"status":"OK"},"message":"m"})", "N",
         R"({"dados":{"status":"OK"},"message":"m"})", {}, {concluida},
         R"({"dados":{"status":"OK"},"message":"m"})"},
        {"403 empty", 403, "", "N", erroJson("403 : Permissão negada"), {}, {cliente},
         erroJson("403 : Permissão negada")},
        {"500 plain text", 500, "Internal failure", "N", "Internal failure", {}, {servidor},
         "Internal failure"},
        {"414", 414, "{}", "N", "{}", {}, {cliente}, "{}"},
        {"450", 450, "{}", "N", "{}", {}, {desconhecido}, "{}"},
    };
    int chave = 100;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++chave;
        partner_->answer(c.status, c.body);
        auto conn = conexao();
        int statusCode = -1;
        try {
            const QString answer =
                conn->RequestJson("TolvaranWebhooks", "I", "api/ordem_compra",
                                  QString::number(chave), Documento, statusCode, "I", c.retorno);
            EXPECT_FALSE(c.raises) << "returned " << answer.toStdString();
            EXPECT_EQ(answer.toStdString(), c.answer);
        } catch (const korva::UserError &e) {
            ASSERT_TRUE(c.raises) << "raised " << e.message().toStdString();
            EXPECT_EQ(e.message(), *c.raises);
        }
        EXPECT_EQ(statusCode, c.status);
        const auto rows = logRows(std::to_string(chave));
        ASSERT_EQ(rows.size(), c.situacoes.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].situacao, c.situacoes[i]);
            EXPECT_EQ(rows[i].identificador, "INCLUSÃO");
            EXPECT_EQ(rows[i].jsonEnvio, Documento.dump());
        }
        EXPECT_EQ(rows[0].jsonRetorno, c.jsonRetornoLogged);
        if (c.raises && rows.size() == 2) {
            // The second row carries the error reply and stays pending; the first succeeded.
            EXPECT_EQ(rows[1].jsonRetorno, erroJson(c.raises->toStdString()));
            EXPECT_EQ(rows[0].resolve, "0");
            EXPECT_EQ(rows[1].resolve, "1");
        }
        if (c.raises && *c.raises == ForaDoPadrao) {
            EXPECT_EQ(rows[0].mensagem, c.body.empty() ? rows[0].jsonRetorno
                                                       : ForaDoPadrao.toStdString());
        }
    }
}

TEST_F(Webhook, TheRequestCarriesTheDocumentTheHeadersAndBasicAuthentication)
{
    struct Case
    {
        std::string url;
        std::string path;
        QString letter;
        std::string method;
        std::string expectedPath;
    };
    const std::vector<Case> cases = {
        {partner_->url(), "api/ordem_compra", "I", "POST", "/api/ordem_compra"},
        {partner_->url() + "/", "api/ordem_compra", "U", "PUT", "/api/ordem_compra"},
        {partner_->url() + "//", "api/ordem_compra", "D", "DELETE", "//api/ordem_compra"},
        {partner_->url(), "", "I", "POST", "/"},
    };
    size_t seen = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url + " " + c.method);
        configura(c.url, "TolvaranWebhooks", c.path);
        int statusCode = 0;
        EXPECT_EQ(conexao()->RequestJson("TolvaranWebhooks", c.letter,
                                         QString::fromStdString(c.path), "15", Documento,
                                         statusCode, "I", "N"),
                  "OK");
        const auto requests = partner_->requests();
        ASSERT_EQ(requests.size(), seen + 1);
        const auto &r = requests[seen++];
        EXPECT_EQ(r.method, c.method);
        EXPECT_EQ(r.path, c.expectedPath);
        EXPECT_EQ(r.body, Documento.dump());
        EXPECT_EQ(r.header("Content-Type"), "application/json");
        EXPECT_EQ(r.header("Content-Encoding"), "UTF-8");
        EXPECT_EQ(r.header("Accept"),
                  "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
        EXPECT_EQ(r.header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
        // "parceiro:S3nha:Forte", the stored blanks trimmed.
        EXPECT_EQ(r.header("Authorization"), "Basic cGFyY2Vpcm86UzNuaGE6Rm9ydGU=");
    }
}

TEST_F(Webhook, FailuresWithoutAReplyAreLoggedAndRaisedWithoutThePassword)
{
    struct Case
    {
        const char *name;
        std::string url;
        std::string situacao;
    };
    FakePartner slow;
    slow.silent(true); // never answers
    const std::vector<Case> cases = {
        {"refused", "http://127.0.0.1:" + std::to_string(korva::test::closedPort()),
         "Conexão Recusada (Servidor não está online)"},
        {"time-out", slow.url(), "Integração Pendente (Cliente)"},
        {"tls", "https://127.0.0.1:" + std::to_string(partner_->port()),
         "Integração Pendente (Cliente)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        configura(c.url, "TolvaranWebhooks", "api/ordem_compra");
        int statusCode = 77;
        QString message;
        try {
            conexao(c.url == slow.url())
                ->RequestJson("TolvaranWebhooks", "I", "api/ordem_compra", "15", Documento,
                              statusCode, "I", "N");
            ADD_FAILURE() << "no error";
        } catch (const korva::UserError &e) {
            message = e.message();
        }
        EXPECT_FALSE(message.isEmpty());
        EXPECT_FALSE(message.contains("S3nha"));
        EXPECT_EQ(statusCode, 77);
        const auto rows = logRows("15");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].situacao, c.situacao);
        EXPECT_EQ(rows[0].jsonRetorno, erroJson(message.toStdString()));
        EXPECT_EQ(rows[0].resolve, "1");
        EXPECT_EQ(rows[0].jsonRetorno.find("S3nha"), std::string::npos);
        if (std::string(c.name) == "refused") {
            EXPECT_EQ(scalar(conn_.get(), "SELECT ultima_mensagem FROM korva_mat."
                                          "integracao_recurso WHERE id_integracao_recurso = 7"),
                      "Não Houve Integração");
        }
    }
}

// A transport whose own connection cannot be made is still created: the failure goes to the
// application's error handler, and a request then fails on the database without a log row.
TEST_F(Webhook, AFailedConnectAtCreationReachesTheErrorHandler)
{
    QTemporaryDir vazio; // a socket folder where nothing listens
    DataModule_Library->Database1->detach();
    DataModule_Library->Database1->setParams(
        {"SERVER NAME=host=" + vazio.path() + " dbname=x", "USER NAME=", "PASSWORD=",
         "DEFAULT COMPANY=1"});
    DataModule_Library->Database1->attach(conn_.get());
    QStringList erros;
    app_->setExceptionHandler(
        [&](QObject *, const std::exception &e) { erros << QString::fromUtf8(e.what()); });
    std::unique_ptr<TConexao> c;
    EXPECT_NO_THROW(c = conexao());
    ASSERT_EQ(erros.size(), 1);
    EXPECT_FALSE(erros.first().isEmpty());
    int statusCode = 0;
    EXPECT_ANY_THROW(c->RequestJson("TolvaranWebhooks", "I", "api/ordem_compra", "15", Documento,
                                    statusCode, "I", "N"));
    EXPECT_TRUE(logRows("15").empty());
}

TEST_F(Webhook, WithoutAnExactEndpointRowNothingIsSentOrLogged)
{
    // Found by substring as a configured resource, but the endpoint is looked up by exact name.
    configura(partner_->url(), "XTolvaranWebhooksY", "api/ordem_compra");
    auto conn = conexao();
    EXPECT_TRUE(conn->RecursoHabilitado("TolvaranWebhooks", "OrdemCompraAnimais"));
    EXPECT_TRUE(conn->RecursoHabilitado("tolvaranwebhooks", "ordemcompraanimais"));
    // "_" is a character of the name, not a wildcard.
    EXPECT_FALSE(conn->RecursoHabilitado("Tolvaran_ebhooks", "OrdemCompraAnimais"));
    EXPECT_FALSE(conn->RecursoHabilitado("TolvaranWebhooks", "OrdemCompra"));
    EXPECT_EQ(conn->RetornaNomeServico("TolvaranWebhooks", "OrdemCompraAnimais"),
              "api/ordem_compra");
    int statusCode = 5;
    EXPECT_EQ(conn->RequestJson("TolvaranWebhooks", "I", "api/ordem_compra", "15", Documento,
                                statusCode, "I", "N")
                  .toStdString(),
              erroJson("URL API não informado."));
    EXPECT_EQ(statusCode, 5);
    EXPECT_TRUE(partner_->requests().empty());
    EXPECT_TRUE(logRows("15").empty());
    EXPECT_EQ(conn->RetornaNomeServico("Outra", "OrdemCompraAnimais"), "OrdemCompraAnimais");
}

TEST_F(Webhook, LaterExchangesResolvePendingRowsOfTheSameOperationAndKey)
{
    auto envia = [&](int status, const QString &letra, const QString &servico) {
        partner_->answer(status, status == 200 ? R"({"status":"OK","message":"ok"})" : "falhou");
        int code = 0;
        conexao()->RequestJson("TolvaranWebhooks", "I", servico, "15", Documento, code, letra,
                               "N");
    };
    envia(500, "D", "api/ordem_compra");
    envia(500, "I", "api/ordem_compra");
    envia(500, "I", "API/Ordem_Compra"); // the path differs only in letter case
    const std::string ponteiro = scalar(conn_.get(), "SELECT ponteiro_integracao::text || '|' || "
                                                     "ultima_mensagem FROM korva_mat."
                                                     "integracao_recurso");
    EXPECT_EQ(ponteiro, "2026-03-04 10:20:30|Integração com pendências");
    korva::Clock::setSource([] { return QDateTime(QDate(2026, 3, 5), QTime(8, 0, 0)); });
    envia(200, "I", "api/ordem_compra");

    const auto rows = logRows("15");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].identificador, "EXCLUSÃO");
    EXPECT_EQ(rows[0].resolve, "1"); // an inclusion does not resolve a deletion
    EXPECT_EQ(rows[1].idResolve, rows[2].id);
    EXPECT_EQ(rows[1].resolve, "0");
    EXPECT_EQ(rows[2].idResolve, rows[3].id);
    EXPECT_EQ(rows[3].resolve, "0");
    EXPECT_EQ(rows[3].idResolve, "");
    EXPECT_EQ(rows[3].situacao, "Integração Concluida");
    EXPECT_EQ(rows[3].mensagem, R"({"status":"OK","message":"ok"})");
    // A success that resolved an earlier failure leaves the resource's progress as it was.
    EXPECT_EQ(scalar(conn_.get(), "SELECT ponteiro_integracao::text || '|' || ultima_mensagem "
                                  "FROM korva_mat.integracao_recurso"),
              ponteiro);
    EXPECT_EQ(scalar(conn_.get(), "SELECT timestamp_log::text FROM korva_mat.integracao_log "
                                  "ORDER BY id_integracao_log DESC LIMIT 1"),
              "2026-03-05 08:00:00");
}

TEST_F(Webhook, AnUnknownResourcePathIsNotLogged)
{
    int code = 0;
    EXPECT_EQ(conexao()->RequestJson("TolvaranWebhooks", "I", "outro/caminho", "15", Documento,
                                     code, "I", "N"),
              "OK");
    EXPECT_EQ(partner_->requests().size(), 1u);
    EXPECT_TRUE(logRows("15").empty());
}

TEST_F(Webhook, RetornaHeadJsonWritesTheIdAsANumberOrRefusesIt)
{
    EXPECT_EQ(TConexao::RetornaHeadJson("Doc", "insert", "123").dump(),
              R"({"documento":"Doc","operacao":"insert","id_integracao":123})");
    EXPECT_THROW(TConexao::RetornaHeadJson("Doc", "insert", "12a"), korva::UserError);
    EXPECT_THROW(TConexao::RetornaHeadJson("Doc", "insert", ""), korva::UserError);
    EXPECT_EQ(TConexao::RetornaOperacao("I"), "insert");
    EXPECT_EQ(TConexao::RetornaOperacao("Dx"), "delete");
    EXPECT_EQ(TConexao::RetornaOperacao("U"), "update");
    EXPECT_EQ(TConexao::RetornaOperacao(""), "update");
}

class OrderWebhook : public Webhook
{
protected:
    void SetUp() override
    {
        Webhook::SetUp();
        exec(conn_.get(), R"(
            TRUNCATE korva_pec.forma_pagamento_ordem_compra, korva_pec.item_ordem_compra_gado,
                     korva_pec.ordem_compra_monitoramento, korva_pec.especie_gado,
                     korva_pec.parametros CASCADE;
            DELETE FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado IN (501, 502, 503);
            DELETE FROM korva_ven.entidade WHERE id_entidade IN (9001, 9002);
            INSERT INTO korva_pec.parametros (codigo_empresa) VALUES (1);
            INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj)
            VALUES (9001, 99001, 'Fazendeiro', '12.345.678/0001-90'),
                   (9002, 99002, 'Sem documento', NULL);
            INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao,
                                                codigo_material_recebimento)
            VALUES (1, 'BOI', 5001), (2, 'VACA', 5002);
            INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa,
                situacao, id_propriedade_rural, id_entidade_proprietario, data_emissao,
                data_embarque, data_abate, tipo_abate, rastreado, id_destino_abate, peso_morto,
                pesar_balanca, funrural_livre)
            VALUES (501, 1, 'FE', NULL, 9001, '2026-02-01 09:15:00', '2026-02-03 14:00:00',
                    '2026-02-05 00:00:00', 'P', NULL, NULL, 1, 0, 1),
                   (502, 1, 'FE', NULL, 9002, '2026-02-01 09:15:00', NULL, NULL, 'T', 1, NULL,
                    0, 1, 0);
            INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado,
                id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba,
                id_raca)
            VALUES (1, 501, 1, 3, 16.5, 250.333, 4),
                   (2, 501, 2, 10, 14, 0.1234567890123456789, NULL),
                   (3, 501, 3, 1, 1, 1, NULL);
            INSERT INTO korva_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra,
                id_ordem_compra_gado, codigo_forma_pagamento, sequencial_especie_titulo, data,
                porcentagem)
            VALUES (1, 501, 3, 2, '2026-02-05 00:00:00', 60), (2, 501, 4, 2, NULL, 40);
        )");
    }

    QString publica(const QString &id, const QString &operacao)
    {
        TOrdemCompraAnimais webhook;
        webhook.aoCriarConexao = [](TConexao &c) { c.setTimeouts(10'000, 30'000); };
        return webhook.Post_OrdemCompraAnimais(id, operacao, "N");
    }
};

TEST_F(OrderWebhook, PublishesTheOrderDocumentByPost)
{
    EXPECT_EQ(publica("501", "I"), "OK");
    const auto requests = partner_->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/api/ordem_compra");
    EXPECT_EQ(requests[0].body,
              R"({"documento":"OrdemCompraAnimais","operacao":"insert","id_integracao":501,)"
              R"("dados":{"codigo_empresa":1,"documento":"501","cnpj":"12.345.678/0001-90",)"
              R"("id_propriedade_rural":0,"data_emissao":"2026-02-01 09:15:00",)"
              R"("data_embarque":"2026-02-03 14:00:00","data_abate":"2026-02-05 00:00:00",)"
              R"("tipo_abate":"P","rastreado":0,"id_procedencia":0,"peso_morto":1,)"
              R"("pesar_balancao":0,"funrural_livre":1,"id_monitoramento":0,)"
              R"("forma_pagamento":[{"codigo_forma_pagamento":3,"codigo_especie_titulo":2,)"
              R"("data_pagamento":"2026-02-05 00:00:00","porcentagem":60},)"
              R"({"codigo_forma_pagamento":4,"codigo_especie_titulo":2,)"
              R"("data_pagamento":null,"porcentagem":40}],)"
              R"("itens":[{"id_raca":4,"codigo_produto":5001,"quantidade":3,"media_peso":16.5,)"
              R"("valor_unitario":250.333,"valor_total":12391.48},)"
              R"({"id_raca":0,"codigo_produto":5002,"quantidade":10,"media_peso":14,)"
              R"("valor_unitario":0.123456789012346,"valor_total":17.28}]}})");
    const auto rows = logRows("501");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].identificador, "INCLUSÃO");
    EXPECT_EQ(rows[0].jsonEnvio, requests[0].body);
}

TEST_F(OrderWebhook, LeavesOutEmptyListsAndSendsTheUndoingAsDeleteByPost)
{
    EXPECT_EQ(publica("502", "D"), "OK");
    const auto requests = partner_->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    const auto body = ordered_json::parse(requests[0].body);
    EXPECT_EQ(body["operacao"], "delete");
    EXPECT_EQ(body["dados"]["cnpj"], "");
    EXPECT_TRUE(body["dados"]["data_abate"].is_null());
    EXPECT_FALSE(body["dados"].contains("forma_pagamento"));
    EXPECT_FALSE(body["dados"].contains("itens"));
    const auto rows = logRows("502");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].identificador, "EXCLUSÃO");
}

TEST_F(OrderWebhook, AnswersInsteadOfRaisingAndSendsNothingItCannotBuild)
{
    EXPECT_EQ(publica("999", "I"), "Ordem de Compra Animais não foi encontrada, Verifique.");
    EXPECT_TRUE(publica("5x1", "I").contains("5x1"));
    EXPECT_TRUE(partner_->requests().empty());
    EXPECT_EQ(scalar(conn_.get(), "SELECT count(*) FROM korva_mat.integracao_log"), "0");

    // Without a URL the resource is not configured: "OK", nothing read, sent or logged.
    exec(conn_.get(), "UPDATE korva_mat.integracao_api SET url = NULL");
    EXPECT_EQ(publica("999", "I"), "OK");
    EXPECT_TRUE(partner_->requests().empty());

    // A refusing partner: its message is the answer.
    exec(conn_.get(), "UPDATE korva_mat.integracao_api SET url = '" + partner_->url() + "'");
    partner_->answer(200, R"({"status":"ERRO","message":"Pedido duplicado"})");
    EXPECT_EQ(publica("501", "I"), "Pedido duplicado");
}

TEST_F(OrderWebhook, ARefusedPublicationRollsTheApprovalBackAndKeepsItsLog)
{
    partner_->answer(200, R"({"status":"ERRO","message":"Fornecedor bloqueado"})");
    // The approval routine checks the session user's approval right of the order's company.
    exec(conn_.get(), "INSERT INTO korva_pec.permissao_aprovacao VALUES (1, upper(session_user)) "
                      "ON CONFLICT DO NOTHING");
    korva::Database &db = *DataModule_Library->Database1;
    db.startTransaction();
    QString answer;
    {
        korva::Query aprovar(&db);
        aprovar.sql().setText("CALL pkg_ordem_compra_gado.aprovar(:ID_ORDEM_COMPRA_GADO)");
        aprovar.paramByName("ID_ORDEM_COMPRA_GADO").setAsFloat(501);
        aprovar.execute();
        answer = publica("501", "I");
    }
    EXPECT_EQ(answer, "Fornecedor bloqueado");
    db.rollback();

    auto third = TestDatabase::instance().connect();
    EXPECT_EQ(scalar(third.get(), "SELECT situacao FROM korva_pec.ordem_compra_gado "
                                  "WHERE id_ordem_compra_gado = 501"),
              "FE");
    const auto rows = logRows("501");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].situacao, "Integração Concluida");
    EXPECT_EQ(rows[1].situacao, "Integração Pendente (Cliente)");
    EXPECT_EQ(rows[1].mensagem, erroJson("Fornecedor bloqueado"));
}

} // namespace
