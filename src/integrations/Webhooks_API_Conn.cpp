/*
 * Sends a JSON document to a configured REST endpoint, checks the answer and records the exchange
 * in log rows. The constructor opens a connection of its own and prepares three queries, whose
 * parameters are filled per call. RequestJson drives the work: it reads the address and
 * credentials, sends, checks the reply text and hands the outcome to GravaLogIntegracao, which
 * closes earlier pending rows for the same key and inserts a new one. The lookups by resource or
 * service name run on the named database "Data_Base" instead. Exchange failures leave as
 * korva::UserError, while HTTP error statuses and a missing URL come back as returned text.
 */
#include "Webhooks_API_Conn.h"

#include "U_Datamodule_Library.h"
#include "clock.h"
#include "funcoes_globais.h"
#include "user_error.h"

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/param.h"
#include "platform/db/query.h"
#include "platform/net/http_client.h"
#include "platform/ui/application.h"

#include <QDebug>

namespace {

using nlohmann::ordered_json;

const QString MensagemForaDoPadrao = QStringLiteral(
    "Atenção Json fora do padrão esperado pelo Tolvaran ERP! Campos esperados: status e message, "
    "por favor verifique!");

// Code the log gives a refused connection; other modules of the suite read it.
constexpr int CodigoConexaoRecusada = 10061;
// Stands for failures that have no HTTP status. GravaLogIntegracao sees it inside its 300 to 414
// range, so such a failure is logged as pending on the client side with resolve_integracao = 1.
constexpr int CodigoFalha = 404;

// A failure of the exchange itself (not of its logging), with the reply set aside, if any.
struct FalhaRequisicao
{
    QString mensagem;
    int codigo = CodigoFalha;
};

// A failure while writing the log ends the request as it is, without another log row.
class FalhaLog : public std::runtime_error
{
public:
    explicit FalhaLog(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message)
    {}
    // Keeps the text as a QString, because RequestJson rethrows it as a korva::UserError once the
    // request has been abandoned.
    QString message_;
};

// Gives a JSON value as plain text for comparing and showing: the string "OK" loses its quotes,
// null becomes an empty text, and anything else keeps its JSON form, so the number 5 becomes "5"
// and true becomes "true".
QString textoDe(const ordered_json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_null())
        return {};
    return QString::fromStdString(value.dump());
}

} // namespace

TConexao::TConexao()
    : conexao_(std::make_unique<korva::Database>()),
      idHTTP(std::make_unique<korva::HttpClient>())
{
    // Bounds the wait on the partner from the start; setTimeouts can replace both values before a
    // request.
    idHTTP->setTimeouts(ConnectTimeoutMs, TotalTimeoutMs);
    korva::Database *shared = DataModule_Library ? DataModule_Library->Database1 : nullptr;
    if (shared) {
        QStringList params;
        params << QStringLiteral("SERVER NAME=") + shared->paramValue(QStringLiteral("SERVER NAME"))
               << QStringLiteral("USER NAME=") + shared->paramValue(QStringLiteral("USER NAME"))
               << QStringLiteral("PASSWORD=") + shared->paramValue(QStringLiteral("PASSWORD"))
               << QStringLiteral("DEFAULT COMPANY=")
                      + shared->paramValue(QStringLiteral("DEFAULT COMPANY"));
        // The parameters are copied once, here. Without a data module the connection keeps no
        // parameters from it, and a failure to open is handled at the end of the constructor.
        conexao_->setParams(params);
    }
    // The same session preparation as the data module's own connections: the suite role by
    // membership, the session formats and the company.
    conexao_->afterConnect = [](korva::Database &database) {
        if (DataModule_Library)
            DataModule_Library->Database1AfterConnect(database);
    };

    // The name is compared in full and only the column side is put in upper case, so the caller
    // must pass :nome_api already in upper case, as RequestJson does. One trailing slash is cut
    // from the URL because RequestJson adds its own before the service name. With several rows of
    // the same name the lowest id wins.
    TDadosAPI = std::make_unique<korva::Query>(conexao_.get());
    TDadosAPI->sql().setText(QStringLiteral(
        "select a.id_integracao_api, a.nome,\n"
        "       case when right(a.url, 1) = '/' then left(a.url, -1) else a.url end as url,\n"
        "       trim(a.usuario) as usuario,\n"
        "       trim(korva_mat.senha_integracao_api(a.id_integracao_api)) as senha\n"
        "  from korva_mat.integracao_api a\n"
        " where upper(a.nome) = :nome_api\n"
        " order by a.id_integracao_api\n"
        " limit 1"));
    TIntegracaoRecurso = std::make_unique<korva::Query>(conexao_.get());
    // strpos, not LIKE: a "_" or "%" in a path is a character of the path.
    TIntegracaoRecurso->sql().setText(QStringLiteral(
        "select r.id_integracao_recurso, r.id_integracao_api, r.nome_recurso,\n"
        "       r.stored_procedure, r.frequencia, r.id_job, r.ponteiro_integracao,\n"
        "       r.ultima_mensagem, r.resolve_automatico\n"
        "  from korva_mat.integracao_recurso r\n"
        " where upper(r.nome_recurso) = upper(:nome_recurso)\n"
        "   and strpos(upper(r.stored_procedure), upper(:stored_procedure)) > 0\n"
        " limit 1"));
    // Finds the rows a new log entry supersedes: same resource, same identificador and same chave,
    // still marked resolve_integracao = 1, and older than the new key.
    TIntegracaoLog = std::make_unique<korva::Query>(conexao_.get());
    TIntegracaoLog->sql().setText(QStringLiteral(
        "select l.id_integracao_log\n"
        "  from korva_mat.integracao_log l\n"
        " where l.id_integracao_recurso = :id_integracao_recurso\n"
        "   and l.id_integracao_log < :id_integracao_log\n"
        "   and l.identificador = :identificador\n"
        "   and l.chave = :chave\n"
        "   and l.resolve_integracao = 1\n"
        " order by l.id_integracao_log"));

    // A failed connect is reported as any other error of the module; the module is created all
    // the same and the first statement tries to connect again.
    try {
        conexao_->open();
    } catch (const std::exception &e) {
        if (korva::Application *app = korva::Application::instance())
            app->handleException(nullptr, e);
        else
            qWarning().noquote() << "TConexao: the integration connection did not open:" << e.what();
    }
}

TConexao::~TConexao()
{
    // The queries were built on conexao_ and hold its pointer, so they go before the connection is
    // closed.
    TDadosAPI.reset();
    TIntegracaoRecurso.reset();
    TIntegracaoLog.reset();
    // An exception that left a destructor would end the program, so a failing close is swallowed.
    try {
        conexao_->close();
    } catch (...) {
    }
}

// Must run before statements on the own connection, since the constructor may have left it closed.
// A connect that fails here throws, unlike the one in the constructor.
void TConexao::ensureConnected()
{
    if (!conexao_->isConnected())
        conexao_->open();
}

void TConexao::setTimeouts(int connectMs, int totalMs)
{
    idHTTP->setTimeouts(connectMs, totalMs);
}

void TConexao::setCaFile(const QString &path)
{
    idHTTP->setCaFile(path);
}

// Maps the first letter to 0 insert, 1 update, 2 query, 3 delete, and 4 for anything else, an
// empty text included. The comparison is case-sensitive: "Incluir" gives 0, "incluir" gives 4. The
// number selects the HTTP verb in RequestJson and indexes the word table in GravaLogIntegracao, so
// the three must change together.
int TConexao::RetornaTipoOperacao(const QString &AOperacao)
{
    const QChar letra = AOperacao.isEmpty() ? QChar() : AOperacao.at(0);
    if (letra == QLatin1Char('I'))
        return 0;
    if (letra == QLatin1Char('U'))
        return 1;
    if (letra == QLatin1Char('G'))
        return 2;
    if (letra == QLatin1Char('D'))
        return 3;
    return 4;
}

QString TConexao::RetornaOperacao(const QString &AOperacao)
{
    switch (RetornaTipoOperacao(AOperacao)) {
    case 0:
        return QStringLiteral("insert");
    case 3:
        return QStringLiteral("delete");
    default:
        return QStringLiteral("update");
    }
}

// Builds an error text that carries "status" and "message" like a partner's reply, so a reader of
// replies finds the same keys. The ordered type keeps the keys in the order they are assigned, and
// dump escapes quotes in the message.
QString TConexao::RetornaJsonErro(const QString &AMensagem)
{
    ordered_json erro;
    erro["errorCode"] = "404";
    erro["status"] = "Erro";
    erro["message"] = AMensagem.toStdString();
    return QString::fromStdString(erro.dump());
}

// Parsing the text as JSON keeps the id a number in the document. "123" passes; "abc", an empty
// text and "007" do not parse, since JSON allows no leading zeros, and a quoted "\"12\"" parses
// but is a string. A failed parse leaves the value null, so the single is_number check covers both
// cases.
ordered_json TConexao::NumeroIntegracao(const QString &Aid_integracao)
{
    ordered_json numero;
    try {
        numero = ordered_json::parse(Aid_integracao.toStdString());
    } catch (const std::exception &) {
    }
    if (!numero.is_number())
        throw korva::UserError(QStringLiteral("Número de integração inválido: \"") + Aid_integracao
                               + QStringLiteral("\" não é um número."));
    return numero;
}

ordered_json TConexao::RetornaHeadJson(const QString &ADocumento, const QString &AOperacao,
                                       const QString &Aid_integracao)
{
    ordered_json head;
    head["documento"] = ADocumento.toStdString();
    head["operacao"] = AOperacao.toStdString();
    head["id_integracao"] = NumeroIntegracao(Aid_integracao);
    return head;
}

namespace {

// The configured resources of an API: its name contains the API name (strpos, so "_" and "%"
// are characters), it has a URL, and the resource name matches in any case.
std::unique_ptr<korva::Query> recursosConfigurados(const QString &ANomeApi,
                                                   const QString &ANomeRecurso)
{
    // Goes by database name and not by conexao_, so these lookups do not depend on the own
    // connection being open.
    auto query = std::make_unique<korva::Query>();
    query->setDatabaseName(QStringLiteral("Data_Base"));
    query->sql().setText(QStringLiteral(
        "select ir.stored_procedure\n"
        "  from korva_mat.integracao_recurso ir\n"
        "  join korva_mat.integracao_api ia on ia.id_integracao_api = ir.id_integracao_api\n"
        " where upper(ir.nome_recurso) = upper(:nome_recurso)\n"
        "   and strpos(upper(ia.nome), upper(:nome_api)) > 0\n"
        "   and ia.url is not null\n"
        " order by ir.id_integracao_recurso"));
    query->paramByName(QStringLiteral("nome_recurso")).setAsString(ANomeRecurso);
    query->paramByName(QStringLiteral("nome_api")).setAsString(ANomeApi);
    query->open();
    return query;
}

} // namespace

bool TConexao::RecursoHabilitado(const QString &ANomeApi, const QString &ANomeRecurso)
{
    return !recursosConfigurados(ANomeApi, ANomeRecurso)->isEmpty();
}

// Gives the stored_procedure text that RequestJson appends to the URL as the service. Among
// several matches the row with the lowest id_integracao_recurso is used; with no match the
// resource name itself serves as the service name.
QString TConexao::RetornaNomeServico(const QString &ANomeApi, const QString &ANomeRecurso)
{
    auto query = recursosConfigurados(ANomeApi, ANomeRecurso);
    if (query->isEmpty())
        return ANomeRecurso;
    return query->fieldByName(QStringLiteral("stored_procedure"))->asString();
}

// The reverse of RetornaNomeServico: GravaLogIntegracao knows only the service and needs the
// resource name to find the row to log against. With no match the service text is returned
// unchanged, and that lookup then tries it as the resource name.
QString TConexao::RetornaNomeRecurso(const QString &ANomeApi, const QString &AServico)
{
    korva::Query query;
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.sql().setText(QStringLiteral(
        "select ir.nome_recurso\n"
        "  from korva_mat.integracao_recurso ir\n"
        "  join korva_mat.integracao_api ia on ia.id_integracao_api = ir.id_integracao_api\n"
        " where upper(ir.stored_procedure) = upper(:servico)\n"
        "   and strpos(upper(ia.nome), upper(:nome_api)) > 0\n"
        "   and ia.url is not null"));
    query.paramByName(QStringLiteral("servico")).setAsString(AServico);
    query.paramByName(QStringLiteral("nome_api")).setAsString(ANomeApi);
    query.open();
    if (query.isEmpty())
        return AServico;
    return query.fieldByName(QStringLiteral("nome_recurso"))->asString();
}

double TConexao::ProximoValorSequencia(const QString &ASequencia)
{
    return ProximoSequencial(ASequencia);
}

// Classifies the status, finds the resource row, closes the older pending rows, inserts the new
// row and, if none was closed, updates the resource's own pointer and message. AStatus may be an
// HTTP status or one of the two codes defined at the top. Refused writes are only reported, but a
// failed connect, lookup or sequence call throws, and RequestJson turns that into FalhaLog.
void TConexao::GravaLogIntegracao(const QString &AServico, int ATipo, int AStatus,
                                  const QString &AChave, const QString &AJsonEnvio,
                                  const QString &AJsonRetorno, const QString &AIdentificador,
                                  const QString &ANomeApi, const QString &AMensagem)
{
    static const char *const palavras[] = {"INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO",
                                           "PATCH"};
    // ATipo must lie between 0 and 4, the range RetornaTipoOperacao yields; there is no bounds
    // check. The words hold accented letters, hence fromUtf8.
    const QString palavra = QString::fromUtf8(palavras[ATipo]);
    // RequestJson passes an empty AIdentificador, so its rows carry the bare word. This text is
    // part of the match for older rows: a new "ALTERAÇÃO" closes pending "ALTERAÇÃO" rows of the
    // key but leaves a pending "INCLUSÃO" open.
    const QString identificador =
        AIdentificador.isEmpty() ? palavra : AIdentificador + QLatin1Char(' ') + palavra;

    QString situacao;
    QString mensagemRecurso = QStringLiteral("Integração com pendências");
    // 1 marks the row as still pending, to be closed by a later row; only a status from 200 to 299
    // sets it to 0. For example, 201 is concluded, 404 is pending on the client, 503 is pending on
    // the server, and 422 falls between the ranges and takes the last branch.
    int resolve = 1;
    if (AStatus >= 200 && AStatus <= 299) {
        situacao = QStringLiteral("Integração Concluida");
        mensagemRecurso = QStringLiteral("Integração OK");
        resolve = 0;
    } else if (AStatus >= 300 && AStatus <= 414) {
        situacao = QStringLiteral("Integração Pendente (Cliente)");
    } else if (AStatus >= 500 && AStatus <= 511) {
        situacao = QStringLiteral("Integração Pendente (Servidor)");
    } else if (AStatus == CodigoConexaoRecusada) {
        situacao = QStringLiteral("Conexão Recusada (Servidor não está online)");
        mensagemRecurso = QStringLiteral("Não Houve Integração");
    } else {
        situacao = QStringLiteral("ERRO DESCONHECIDO");
    }
    // Without a separate message the reply itself fills mensagem_retorno, so both columns then
    // hold the same text.
    const QString mensagem = AMensagem.isEmpty() ? AJsonRetorno : AMensagem;

    ensureConnected();
    TIntegracaoRecurso->close();
    TIntegracaoRecurso->paramByName(QStringLiteral("nome_recurso"))
        .setAsString(RetornaNomeRecurso(ANomeApi, AServico));
    TIntegracaoRecurso->paramByName(QStringLiteral("stored_procedure"))
        .setAsString(AServico.toUpper());
    TIntegracaoRecurso->open();
    // A service with no configured resource leaves no log row, and the exchange goes on as normal.
    if (TIntegracaoRecurso->isEmpty())
        return;
    const double idRecurso =
        TIntegracaoRecurso->fieldByName(QStringLiteral("id_integracao_recurso"))->asFloat();

    // Drawn before the search because the new key is its upper limit and is also written into the
    // rows being closed.
    const double novaChave = ProximoValorSequencia(QStringLiteral("korva_mat.sq_integracao_log"));

    // A write the database refuses does not end the exchange, but must not vanish either.
    auto escreve = [this](korva::Query &query) {
        try {
            query.execute();
        } catch (const std::exception &e) {
            qWarning().noquote() << "Integration log not written:" << e.what();
        }
    };

    TIntegracaoLog->close();
    TIntegracaoLog->paramByName(QStringLiteral("id_integracao_recurso")).setAsFloat(idRecurso);
    TIntegracaoLog->paramByName(QStringLiteral("id_integracao_log")).setAsFloat(novaChave);
    TIntegracaoLog->paramByName(QStringLiteral("identificador")).setAsString(identificador);
    TIntegracaoLog->paramByName(QStringLiteral("chave")).setAsString(AChave);
    TIntegracaoLog->open();
    const bool resolveuAnterior = !TIntegracaoLog->isEmpty();
    // The older rows are closed whatever the new outcome is. If row 10 failed for a key and row 12
    // fails again, row 10 gets id_resolve_integracao = 12 and resolve_integracao = 0, and row 12
    // alone carries the pending mark.
    for (TIntegracaoLog->first(); !TIntegracaoLog->eof(); TIntegracaoLog->next()) {
        korva::Query resolve(conexao_.get());
        resolve.sql().setText(QStringLiteral(
            "update korva_mat.integracao_log\n"
            "   set id_resolve_integracao = :id_resolve_integracao, resolve_integracao = 0\n"
            " where id_integracao_log = :id_integracao_log"));
        resolve.paramByName(QStringLiteral("id_resolve_integracao")).setAsFloat(novaChave);
        resolve.paramByName(QStringLiteral("id_integracao_log"))
            .setAsFloat(TIntegracaoLog->fieldByName(QStringLiteral("id_integracao_log"))->asFloat());
        escreve(resolve);
    }
    TIntegracaoLog->close();

    korva::Query insere(conexao_.get());
    insere.sql().setText(QStringLiteral(
        "insert into korva_mat.integracao_log\n"
        "  (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave,\n"
        "   situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao)\n"
        "values (:id_integracao_log, :id_integracao_recurso, :timestamp_log, :identificador,\n"
        "   :chave, :situacao, :json_envio, :json_retorno, :mensagem_retorno,\n"
        "   :resolve_integracao)"));
    QDateTime agora = korva::Clock::now();
    // Drops the milliseconds, so timestamp_log and ponteiro_integracao receive the same whole
    // second.
    agora.setTime(QTime(agora.time().hour(), agora.time().minute(), agora.time().second()));
    insere.paramByName(QStringLiteral("id_integracao_log")).setAsFloat(novaChave);
    insere.paramByName(QStringLiteral("id_integracao_recurso")).setAsFloat(idRecurso);
    insere.paramByName(QStringLiteral("timestamp_log")).setAsDateTime(agora);
    insere.paramByName(QStringLiteral("identificador")).setAsString(identificador);
    insere.paramByName(QStringLiteral("chave")).setAsString(AChave);
    insere.paramByName(QStringLiteral("situacao")).setAsString(situacao);
    insere.paramByName(QStringLiteral("json_envio")).setAsString(AJsonEnvio);
    insere.paramByName(QStringLiteral("json_retorno")).setAsString(AJsonRetorno);
    insere.paramByName(QStringLiteral("mensagem_retorno")).setAsString(mensagem);
    insere.paramByName(QStringLiteral("resolve_integracao")).setAsInteger(resolve);
    escreve(insere);

    // When older rows were found above, the resource keeps its previous pointer and last message,
    // even if closing those rows was refused.
    if (!resolveuAnterior) {
        korva::Query recurso(conexao_.get());
        recurso.sql().setText(QStringLiteral(
            "update korva_mat.integracao_recurso\n"
            "   set ponteiro_integracao = :ponteiro_integracao,\n"
            "       ultima_mensagem = :ultima_mensagem\n"
            " where id_integracao_recurso = :id_integracao_recurso"));
        recurso.paramByName(QStringLiteral("ponteiro_integracao")).setAsDateTime(agora);
        recurso.paramByName(QStringLiteral("ultima_mensagem")).setAsString(mensagemRecurso);
        recurso.paramByName(QStringLiteral("id_integracao_recurso")).setAsFloat(idRecurso);
        escreve(recurso);
    }
}

// AOperacao selects the HTTP verb and AMetodoLog the word in the log, so the two may differ.
// AStatusCode is set only once a response arrives; on a connection failure or a missing URL it
// keeps the caller's value. With AJsonRetorno "N" the reply is reduced to "OK" or an exception;
// with any other value the reply text is returned.
QString TConexao::RequestJson(const QString &ANomeApi, const QString &AOperacao,
                              const QString &AServico, const QString &Aid_integracao,
                              const ordered_json &AJson, int &AStatusCode,
                              const QString &AMetodoLog, const QString &AJsonRetorno)
{
    // Serialized once, so the logged json_envio and the body sent come from the same text.
    const std::string envio = AJson.dump();
    const QString jsonEnvio = QString::fromStdString(envio);
    const int tipo = RetornaTipoOperacao(AOperacao);
    const int tipoLog = RetornaTipoOperacao(AMetodoLog);

    // Wraps any failure of the logging in FalhaLog, which keeps it apart from a failure of the
    // exchange and stops it from being logged in turn.
    auto grava = [&](int status, const QString &retorno, const QString &mensagem) {
        try {
            GravaLogIntegracao(AServico, tipoLog, status, Aid_integracao, jsonEnvio, retorno,
                               QString(), ANomeApi, mensagem);
        } catch (const korva::UserError &e) {
            throw FalhaLog(e.message());
        } catch (const std::exception &e) {
            throw FalhaLog(QString::fromUtf8(e.what()));
        }
    };

    bool temRetornoGuardado = false;
    QString retornoGuardado;
    FalhaRequisicao falha;
    // The inner block turns an exchange failure into falha. The logging after its handlers is
    // still inside the outer block, so a FalhaLog from either place ends in the same handler.
    try {
        try {
            ensureConnected();
            TDadosAPI->close();
            TDadosAPI->paramByName(QStringLiteral("nome_api")).setAsString(ANomeApi.toUpper());
            TDadosAPI->open();
            // Returns the error text without a log row, since nothing was sent.
            if (TDadosAPI->isEmpty()
                || TDadosAPI->fieldByName(QStringLiteral("url"))->isNull())
                return RetornaJsonErro(QStringLiteral("URL API não informado."));
            const QString url = TDadosAPI->fieldByName(QStringLiteral("url"))->asString();
            const QString usuario = TDadosAPI->fieldByName(QStringLiteral("usuario"))->asString();
            const QString senha = TDadosAPI->fieldByName(QStringLiteral("senha"))->asString();
            TDadosAPI->close();

            idHTTP->setBasicAuth(usuario, senha);
            idHTTP->setHeaders({
                {"Content-Type", "application/json"},
                {"Content-Encoding", "UTF-8"},
                {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
                {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"},
            });
            const QString endereco = url + QLatin1Char('/') + AServico;
            const QByteArray corpo = QByteArray::fromStdString(envio);

            QString retorno;
            if (tipo == 0 || tipo == 1 || tipo == 3) {
                korva::HttpResponse resposta;
                if (tipo == 0)
                    resposta = idHTTP->post(endereco, corpo);
                else if (tipo == 1)
                    resposta = idHTTP->put(endereco, corpo);
                else
                    resposta = idHTTP->del(endereco, corpo);
                // Stored before the check so that the caller also gets the status of a rejected
                // request.
                AStatusCode = resposta.status;
                if (resposta.status >= 300) {
                    // An HTTP error status is an answer, not a failure: logged and returned.
                    QString resposta403 = QString::fromUtf8(resposta.body);
                    // A 403 often has no body; the substitute gives the caller and the log a
                    // readable reason.
                    if (resposta.status == 403 && resposta403.trimmed().isEmpty())
                        resposta403 = RetornaJsonErro(QStringLiteral("403 : Permissão negada"));
                    grava(resposta.status, resposta403, QString());
                    return resposta403;
                }
                retorno = QString::fromUtf8(resposta.body);
            }

            // The partner may say "mensagem"; only its first occurrence as a quoted word counts.
            const int pos = retorno.indexOf(QStringLiteral("\"mensagem\""));
            // The 10 is the length of the searched word with its two quotes. The rename comes
            // before the check, so {"status":"OK","mensagem":"x"} passes it and is returned and
            // logged with "message".
            if (pos >= 0)
                retorno.replace(pos, 10, QStringLiteral("\"message\""));

            // A plain text search, not a parse: the words may stand anywhere in the reply, and
            // invalid JSON can pass here and fail only in the "N" branch.
            if (!retorno.contains(QStringLiteral("status"))
                || !retorno.contains(QStringLiteral("message"))) {
                // An empty reply is no reply: the answer is then the error reply text.
                temRetornoGuardado = !retorno.isEmpty();
                retornoGuardado = retorno;
                throw FalhaRequisicao{MensagemForaDoPadrao};
            }

            grava(AStatusCode, retorno, QString());

            if (AJsonRetorno != QLatin1String("N"))
                return retorno;
            ordered_json objeto;
            try {
                objeto = ordered_json::parse(retorno.toStdString());
            } catch (const std::exception &e) {
                throw FalhaRequisicao{QString::fromUtf8(e.what())};
            }
            if (!objeto.is_object())
                throw FalhaRequisicao{QStringLiteral("A resposta não é um objeto JSON.")};
            if (!objeto.contains("status"))
                return retorno;
            if (textoDe(objeto["status"]) == QLatin1String("OK"))
                return QStringLiteral("OK");
            // The reply was already logged under its HTTP status. This failure adds a second row
            // with code 404: {"status":"Erro","message":"X"} ends as a korva::UserError with the
            // text X.
            throw FalhaRequisicao{objeto.contains("message") ? textoDe(objeto["message"])
                                                             : QString()};
        } catch (const FalhaLog &) {
            // FalhaLog derives from std::exception, so without this earlier handler the last one
            // would catch it and log again.
            throw;
        } catch (const FalhaRequisicao &f) {
            falha = f;
        } catch (const korva::HttpError &e) {
            falha.mensagem = e.message();
            // Only a refused connection gets its own code, and with it its own situacao; other
            // transport errors count as 404.
            falha.codigo = e.kind() == korva::HttpErrorKind::Refused ? CodigoConexaoRecusada
                                                                      : CodigoFalha;
        } catch (const korva::UserError &e) {
            falha.mensagem = e.message();
        } catch (const std::exception &e) {
            falha.mensagem = QString::fromUtf8(e.what());
        }
        const QString resposta =
            temRetornoGuardado ? retornoGuardado : RetornaJsonErro(falha.mensagem);
        // An off-convention reply is logged as received, with the explanation as the message.
        // Otherwise the built error JSON is logged and the empty message makes GravaLogIntegracao
        // reuse it. If the database is down, ensureConnected fails again in here and that error is
        // what the caller sees.
        grava(falha.codigo, resposta, temRetornoGuardado ? falha.mensagem : QString());
        throw korva::UserError(falha.mensagem);
    } catch (const FalhaLog &e) {
        throw korva::UserError(e.message_);
    }
}
