#pragma once

// The controller side of the concurrency harness: starts client processes, each the module on a
// session of its own as one buyer, lines them up at barriers held in the database, and collects
// what every action of theirs came to.

#include "support/test_database.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class QProcess;

namespace korva::concorrencia {

// The advisory-lock class of the harness's barriers; the object is the barrier's number.
constexpr int ClasseBarreira = 5757;

// How an action ended for the user.
enum class Desfecho { Feita, Recusada, Falhou };

const char *nomeDesfecho(Desfecho d);

struct ResultadoAcao
{
    int cliente = 0;
    QString acao;
    Desfecho desfecho = Desfecho::Feita;
    QString mensagem; // what the user read (messages and the error window), "|"-joined
    double ms = 0;
};

// One line of a client's result file; parse gives false on a line that is not one.
QString formataResultado(const ResultadoAcao &r);
bool leResultado(const QString &linha, ResultadoAcao &r);

// A buyer: a role of the cluster in korva_usuario with a password, with the rights rows a
// buyer of company 1 has (see dados.h).
struct Comprador
{
    std::string papel;
    std::string senha;
};

// The client processes of one run. Barriers 1..barreiras are held by the controller from the
// start; `libera(b)` lets every live client through barrier b at once, once all of them wait.
class Controlador
{
public:
    Controlador(std::string database, int barreiras);
    ~Controlador();

    // Starts a client: roteiro names its script, indice its place among the clients.
    void inicia(const Comprador &comprador, const QString &roteiro, int indice,
                const QStringList &extras = {});
    // Waits until `esperados` clients wait at barrier b (default: every live client), then
    // lets them through together. Throws when they do not arrive within the time-out.
    void libera(int barreira, int esperados = -1, int timeoutMs = 60000);
    // Passes every barrier in order, then waits for the clients to end.
    void executa(int timeoutMs = 120000);
    // Kills a client at once (SIGKILL), as a crash or a pulled cable would.
    void mata(int indice);
    // The backend of a client's module session, once it waits for a lock (0 if none within
    // the time-out).
    int backendEsperandoLock(const std::string &papel, int timeoutMs = 30000);
    // Waits for every client to end; returns the results of all of them.
    std::vector<ResultadoAcao> termina(int timeoutMs = 120000);
    // What clients wrote to their error output (crashes, failed starts), for a test's message.
    QString saidaErros() const;
    PGconn *conexao() const { return conn_.get(); }

private:
    int esperando(int barreira);

    std::string database_;
    korva::test::Connection conn_;
    int barreiras_;
    int proxima_ = 1;
    struct Cliente
    {
        QProcess *processo = nullptr;
        QString arquivo;
        bool morto = false;
    };
    std::vector<Cliente> clientes_;
    QString pasta_;
    QString erros_;
};

// Creates the buyer roles (korva_t_... names, removed with the test database's leftovers).
std::vector<Comprador> criaCompradores(PGconn *conn, int n, const std::string &prefixo);
void removeCompradores(PGconn *conn, const std::vector<Comprador> &compradores);

// Statistics of a list of times: median and 95th percentile, nearest rank.
double percentil(std::vector<double> tempos, double p);

} // namespace korva::concorrencia
