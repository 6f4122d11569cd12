#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <memory>

namespace korva {
class Database;
class HttpClient;
class Query;
} // namespace korva

// Sends one JSON document to a partner REST endpoint configured in korva_mat.integracao_api /
// integracao_recurso, checks the reply against the suite's reply convention ("status" and
// "message") and logs the exchange in korva_mat.integracao_log. The endpoint row and the log go
// through a database connection of its own that commits every statement at once, so the log
// survives a rollback of the caller's work on the shared session. One instance per publication.
class TConexao
{
public:
    // Time-outs of the partner request: a dead partner must not freeze the window while the
    // caller's transaction holds its locks.
    static constexpr int ConnectTimeoutMs = 10'000;
    static constexpr int TotalTimeoutMs = 30'000;

    // Opens the own connection from Database1's parameters. A failure is reported through the
    // application's error handler; the first statement then tries to connect again and fails
    // the request.
    TConexao();
    ~TConexao();
    TConexao(const TConexao &) = delete;
    TConexao &operator=(const TConexao &) = delete;

    bool RecursoHabilitado(const QString &ANomeApi, const QString &ANomeRecurso);
    QString RetornaNomeServico(const QString &ANomeApi, const QString &ANomeRecurso);
    static QString RetornaOperacao(const QString &AOperacao);
    // {"documento", "operacao", "id_integracao"}; raises when the id is not a number.
    static nlohmann::ordered_json RetornaHeadJson(const QString &ADocumento,
                                                  const QString &AOperacao,
                                                  const QString &Aid_integracao);
    // The id text as a JSON number written as given; raises a clear message when it is none.
    static nlohmann::ordered_json NumeroIntegracao(const QString &Aid_integracao);

    QString RequestJson(const QString &ANomeApi, const QString &AOperacao,
                        const QString &AServico, const QString &Aid_integracao,
                        const nlohmann::ordered_json &AJson, int &AStatusCode,
                        const QString &AMetodoLog, const QString &AJsonRetorno);

    // Shorter time-outs and an extra trusted certificate authority, for tests.
    void setTimeouts(int connectMs, int totalMs);
    void setCaFile(const QString &path);

    korva::Database &Conexao() { return *conexao_; }

private:
    static int RetornaTipoOperacao(const QString &AOperacao);
    static QString RetornaJsonErro(const QString &AMensagem);
    void GravaLogIntegracao(const QString &AServico, int ATipo, int AStatus,
                            const QString &AChave, const QString &AJsonEnvio,
                            const QString &AJsonRetorno, const QString &AIdentificador,
                            const QString &ANomeApi, const QString &AMensagem);
    QString RetornaNomeRecurso(const QString &ANomeApi, const QString &AServico);
    static double ProximoValorSequencia(const QString &ASequencia);
    void ensureConnected();

    std::unique_ptr<korva::Database> conexao_;
    std::unique_ptr<korva::HttpClient> idHTTP;
    std::unique_ptr<korva::Query> TDadosAPI;
    std::unique_ptr<korva::Query> TIntegracaoRecurso;
    std::unique_ptr<korva::Query> TIntegracaoLog;
};
