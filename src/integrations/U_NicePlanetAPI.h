/*
 * Declares a client that exchanges JSON with a rural-property monitoring service, and the plain
 * records its calls return. Results come back by value as text fields and dates. The calls that
 * register or change something also hand back the raw reply through a reference parameter. The
 * client is built on a database connection supplied by the caller and holds its own lookup query
 * and log statement. Private helpers share one request signature and one registration routine,
 * which takes a description of the operation and a flag telling a change from an insertion.
 */
#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

namespace korva {
// Named only, so includers need no database headers. Code that creates or deletes a korva::Query
// must see its full definition.
class Database;
class Query;
} // namespace korva

// Log statement of the monitoring client. Each client owns its own instance: a global shared by
// clients would let one client free the instance another is still writing through.
class TDMTolvaranAPI
{
public:
    explicit TDMTolvaranAPI(korva::Database *dataBase);
    // Must be defined where korva::Query is complete, because it deletes Q_InsereLog; a destructor
    // defaulted here would not compile.
    ~TDMTolvaranAPI();

    // The unique_ptr frees the query with this object and makes the object impossible to copy.
    std::unique_ptr<korva::Query> Q_InsereLog;
};

// Scoped, so the names need the tMetodo:: prefix and do not turn into integers by themselves.
enum class tMetodo { POST, GET, PUT };

// One row of the integration log.
struct TResultado
{
    // Starts false, so a row that nobody filled in reads as a failure.
    bool result = false;
    QString jsonEnvio, jsonRetorno, mensagemRetorno, situacaoIntegracao, chave, situacao;
};

struct TAutenticacao
{
    QString status, smessage, token, jsonEnviado, jsonRetorno;
};

struct TPecuarista
{
    QString idPecuarista, status;
};

// The nested pecuarista is held by value and has a status of its own: pecuarista.status and status
// are separate fields.
struct TPropriedade
{
    QString idPropriedade;
    TPecuarista pecuarista;
    QString idVinculo, status, jsonEnvio, jsonRetorno;
};

struct TArquivo
{
    QString idArquivo, url, status;
};

struct TVinculo
{
    QString idVinculo, status;
};

struct TGTA
{
    QString idGTA, status;
};

struct TNFe
{
    QString idNFe, status;
};

// A monitoring solicitation and, once answered, its result.
struct TMonitoramento
{
    QString idSolicitacao;
    // A default QDateTime is invalid, so test isValid() before using a date that the answer may
    // have left out.
    QDateTime data_solicitacao;
    QString observacoes, parecer, status_solicitacao, status_solicitacao_descricao;
    QDateTime data_conclusao;
    QString status_compra, status_servico, status_monitoramento, status_monitoramento_descricao,
        smessage, monitoramento, bioma, latitude, longitude, coordenadas_alteradas,
        tipo_monitoramento;
    QDateTime data_monitoramento;
    // Coordinates are text here, the decimal ones included; arithmetic needs a conversion that
    // checks for failure.
    QString analista, anotacoes, status, latitudeDecimal, longitudeDecimal, id_smba,
        nao_teve_comercializacao;
    QDateTime data_cadastro_partida;
    QString user_alteracao_partida, blockChainHash, analise_cartografica_complemento,
        analise_cartografica_parecer, pdf;
};

// Client of the rural-property monitoring service. One client per operation: it authenticates
// anew (the token is never kept), finds each resource in korva_mat.integracao_recurso under the
// service's main API row, and logs every exchange through korva_mat.pkg_integracao_log on the
// given connection. Passwords and tokens never reach the log.
class tNicePlanetAPI
{
public:
    // 10 seconds in milliseconds, against 60 seconds for TotalTimeoutMs.
    static constexpr int ConnectTimeoutMs = 10'000;
    static constexpr int TotalTimeoutMs = 60'000;

    explicit tNicePlanetAPI(korva::Database *dataBase);
    ~tNicePlanetAPI();
    // Deleting the copy operations also keeps the compiler from generating moves, so pass a client
    // by reference or pointer.
    tNicePlanetAPI(const tNicePlanetAPI &) = delete;
    tNicePlanetAPI &operator=(const tNicePlanetAPI &) = delete;

    TAutenticacao autenticacao(const QString &chave, const QString &prefixo);

    // Seven of the eight parameters are QString, so two swapped arguments still compile; check the
    // order at each call.
    TMonitoramento obterMonitoramento(const QString &car, const QString &unidade_origem,
                                      const QString &id_ordem_compra_gado,
                                      const QString &idSolicitacao, bool exibirMensagem,
                                      const QString &prioridade, const QString &observacao,
                                      const QString &id_propriedade_rural);
    TPropriedade listarPropriedadeOffline(const QString &id_ordem_compra_gado,
                                          const QString &id_propriedade_rural);
    TPecuarista listarPecuaristaOffline(const QString &id_ordem_compra_gado,
                                        const QString &id_propriedade_rural);

    // The caller must supply a variable for jsonRetorno, since it is a non-const reference. The
    // same holds for the calls below down to alterarNFe.
    TPecuarista inserirPecuarista(const QString &chave, const QString &jsonEnvio,
                                  QString &jsonRetorno);
    TPecuarista alterarPecuarista(const QString &chave, const QString &jsonEnvio,
                                  QString &jsonRetorno);
    TPropriedade inserirPropriedade(const QString &chave, const QString &jsonEnvio,
                                    QString &jsonRetorno);
    TPropriedade alterarPropriedade(const QString &chave, const QString &jsonEnvio,
                                    QString &jsonRetorno);
    TVinculo inserirVinculo(const QString &chave, const QString &jsonEnvio, QString &jsonRetorno);
    TVinculo alterarVinculo(const QString &chave, const QString &jsonEnvio, QString &jsonRetorno);
    TArquivo inserirArquivoPecuarista(const QString &chave, const QString &jsonEnvio,
                                      QString &jsonRetorno);
    TArquivo alterarArquivoPecuarista(const QString &chave, const QString &jsonEnvio,
                                      QString &jsonRetorno);
    TArquivo inserirArquivoPropriedade(const QString &chave, const QString &jsonEnvio,
                                       QString &jsonRetorno);
    TArquivo alterarArquivoPropriedade(const QString &chave, const QString &jsonEnvio,
                                       QString &jsonRetorno);
    TGTA inserirGTA(const QString &chave, const QString &jsonEnvio, QString &jsonRetorno);
    TNFe inserirNFe(const QString &chave, const QString &jsonEnvio, QString &jsonRetorno);
    TNFe alterarNFe(const QString &chave, const QString &jsonEnvio, QString &jsonRetorno);

    TPecuarista listarPecuarista(const QString &cpf, const QString &id_ordem_compra_gado);
    // Raises when the service does not know the CAR number or answers in another shape.
    TPropriedade listarPropriedade(const QString &car, const QString &id_ordem_compra_gado,
                                   const QString &tokenMonitoramento);

    // Shorter time-outs, for tests.
    void setTimeouts(int connectMs, int totalMs);

    // The static helpers need neither a client nor a database connection.
    static QString CopiarAteUltimaChave(const QString &texto);
    static int PosicaoUltimaOcorrencia(const QString &texto, QChar caractere);
    static QString FormatarDataHora(const QString &texto);
    static QString MontarJsonErro(const QString &mensagem);

    // The descriptions of the solicitation and monitoring codes; other codes give "".
    static QString DescricaoSolicitacao(const QString &codigo);
    static QString DescricaoMonitoramento(const QString &codigo);

private:
    enum class Leitura { Entidade, Arquivo, Chave, Verificacao };
    // Only declared here; executarCadastro takes it by reference, so its fields can change without
    // recompiling the includers.
    struct Operacao;
    // Covers the fields of TArquivo; TPecuarista, TVinculo, TGTA and TNFe have no url to receive.
    struct Lido
    {
        QString id, status, url;
    };

    void CarregarParametrosApi(double id);
    bool BuscarRecurso(const QString &nome);
    // Returns nothing: the reply text travels through retorno.
    void ExecutarRequisicao(const QString &endereco, const QString &json, QString &retorno,
                            tMetodo metodo, const QString &token);
    void ExecutarRequisicaoArquivo(const QString &endereco, const QString &json,
                                   QString &retorno, tMetodo metodo, const QString &token);
    // idRecurso is a double; whole numbers up to 2^53 fit exactly, so an int such as
    // FServicoIdRecurso converts without loss.
    void RegistrarLog(const QString &chave, const QString &identificador,
                      const TResultado &resultado, double idRecurso);
    Lido executarCadastro(const Operacao &operacao, bool alteracao, const QString &chave,
                          const QString &jsonEnvio, QString &jsonRetorno);

    korva::Database *FDataBase = nullptr;
    QString FHost, FUsuario, FSenha, FDominio, FServicoHost;
    int FServicoIdRecurso = 0;
    QString SQLBuscaRecurso;
    std::unique_ptr<korva::Query> QBuscaRecurso;
    std::unique_ptr<TDMTolvaranAPI> DMTolvaranAPI;
    // Each client holds its own limits, so shortening them in one leaves the others at the
    // constants.
    int connectMs_ = ConnectTimeoutMs;
    int totalMs_ = TotalTimeoutMs;
};
