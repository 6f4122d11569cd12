/*
 * Drives several client processes against one PostgreSQL database and holds them at numbered
 * barriers so that their work overlaps. A barrier is an advisory lock held by the controller's own
 * connection, and a client that asks for it blocks until the controller lets go. The controller is
 * constructed first, then clients are started, barriers are opened in ascending order, and termina
 * gathers outcomes and error text from files in a per-controller folder. proxima_ records the next
 * barrier to open and is shared by the calls that open them. Free functions create and drop the
 * login roles and compute percentiles.
 */
#include "controlador.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <stdexcept>

#ifndef KORVA_CONCURRENCY_CLIENT
#error "KORVA_CONCURRENCY_CLIENT names the client program"
#endif

namespace korva::concorrencia {

Controlador::Controlador(std::string database, int barreiras)
    : database_(std::move(database)), barreiras_(barreiras)
{
    const auto cluster = korva::test::ClusterSettings::fromEnvironment();
    // Session-level advisory locks belong to this connection, so conn_ has to stay open for the
    // whole run: closing it would open every barrier at once.
    conn_.reset(PQconnectdb(cluster.conninfo(database_).c_str()));
    if (PQstatus(conn_.get()) != CONNECTION_OK)
        throw std::runtime_error(std::string("controller: ") + PQerrorMessage(conn_.get()));
    // Every barrier is closed before the first client starts.
    for (int b = 1; b <= barreiras_; ++b)
        korva::test::exec(conn_.get(), "SELECT pg_advisory_lock(" + std::to_string(ClasseBarreira)
                                           + ", " + std::to_string(b) + ")");
    // The process id separates concurrent test programs and the counter separates controllers
    // within one program, so the second controller of process 4242 gets a folder ending in 4242_2.
    static int execucao = 0;
    pasta_ = QDir::tempPath() + QStringLiteral("/korva_concorrencia_")
             + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('_')
             + QString::number(++execucao);
    QDir().mkpath(pasta_);
}

Controlador::~Controlador()
{
    // Clients still running are stopped before the folder goes, because their output files live in
    // it.
    for (Cliente &c : clientes_) {
        if (c.processo && c.processo->state() != QProcess::NotRunning) {
            c.processo->kill();
            c.processo->waitForFinished(5000);
        }
        delete c.processo;
    }
    QDir(pasta_).removeRecursively();
}

void Controlador::inicia(const Comprador &comprador, const QString &roteiro, int indice,
                         const QStringList &extras)
{
    // Starting index 2 first makes three slots, with 0 and 1 left without a process; that is why
    // the other loops test processo before using it.
    if (int(clientes_.size()) <= indice)
        clientes_.resize(indice + 1);
    Cliente &c = clientes_[indice];
    c.arquivo = pasta_ + QStringLiteral("/cliente_%1.txt").arg(indice);
    c.processo = new QProcess;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The password goes to the client as the host gets it from its environment, never on a
    // command line other users can read.
    ambiente.insert(QStringLiteral("PGPASSWORD"), QString::fromStdString(comprador.senha));
    c.processo->setProcessEnvironment(ambiente);
    c.processo->setProcessChannelMode(QProcess::SeparateChannels);
    // Output goes to the null device and to a file rather than to pipes, so a client cannot block
    // on a full pipe while the controller is busy polling the database.
    c.processo->setStandardOutputFile(QProcess::nullDevice());
    c.processo->setStandardErrorFile(pasta_ + QStringLiteral("/cliente_%1.err").arg(indice));
    QStringList argumentos{QStringLiteral("--database"), QString::fromStdString(database_),
                           QStringLiteral("--user"), QString::fromStdString(comprador.papel),
                           QStringLiteral("--script"), roteiro,
                           QStringLiteral("--client"), QString::number(indice),
                           QStringLiteral("--out"), c.arquivo};
    argumentos << extras;
    c.processo->start(QStringLiteral(KORVA_CONCURRENCY_CLIENT), argumentos);
    if (!c.processo->waitForStarted(10000))
        throw std::runtime_error("client " + std::to_string(indice) + " did not start");
}

int Controlador::esperando(int barreira)
{
    // For a two-key advisory lock, pg_locks shows the first key as classid and the second as
    // objid. The view covers the whole cluster, hence the database filter, and the controller's
    // own lock is granted, so only waiters are counted.
    return std::stoi(korva::test::scalar(
        conn_.get(), "SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted"
                     " AND database = (SELECT oid FROM pg_database"
                     "                  WHERE datname = current_database())"
                     " AND classid = " + std::to_string(ClasseBarreira)
                     + " AND objid = " + std::to_string(barreira)));
}

// Polls until enough clients wait on the barrier, then opens it. On a time-out it throws with the
// clients' error text and leaves the barrier closed.
void Controlador::libera(int barreira, int esperados, int timeoutMs)
{
    QElapsedTimer relogio;
    relogio.start();
    for (;;) {
        int vivos = 0;
        for (const Cliente &c : clientes_) {
            // Without an event loop here, a client that ended (its script refused before the
            // barrier) is only noticed by asking.
            if (c.processo && c.processo->state() != QProcess::NotRunning)
                c.processo->waitForFinished(0);
            vivos += c.processo && c.processo->state() != QProcess::NotRunning ? 1 : 0;
        }
        // A negative esperados means every client still alive, recounted on each pass: if one of
        // four ends early, the target drops to 3 instead of running into the time-out. A fixed
        // count does not shrink this way.
        const int alvo = esperados < 0 ? vivos : esperados;
        const int n = esperando(barreira);
        if (n >= alvo)
            break;
        if (relogio.elapsed() > timeoutMs)
            throw std::runtime_error("barrier " + std::to_string(barreira) + ": "
                                     + std::to_string(n) + " of " + std::to_string(alvo)
                                     + " clients arrived\n" + saidaErros().toStdString());
        QThread::msleep(5);
    }
    korva::test::exec(conn_.get(), "SELECT pg_advisory_unlock(" + std::to_string(ClasseBarreira)
                                       + ", " + std::to_string(barreira) + ")");
    // After libera(3) this is 4, and neither executa nor termina goes back to barrier 1 or 2.
    proxima_ = std::max(proxima_, barreira + 1);
}

void Controlador::executa(int timeoutMs)
{
    // The time-out applies to each barrier separately, so three remaining barriers may take up to
    // three times timeoutMs.
    for (int b = proxima_; b <= barreiras_; ++b)
        libera(b, -1, timeoutMs);
}

// The client must have been started and still be running. SIGKILL gives it no chance to close its
// connection or roll back, and morto keeps termina from reporting the abnormal exit as a failure.
void Controlador::mata(int indice)
{
    Cliente &c = clientes_.at(indice);
    c.morto = true;
    ::kill(pid_t(c.processo->processId()), SIGKILL);
    c.processo->waitForFinished(10000);
}

// Returns the pid of a server process of this role that is blocked on a lock, or 0 if none shows
// up in time. Waiting on an advisory lock also counts as 'Lock', so a client still held at a
// barrier matches too.
int Controlador::backendEsperandoLock(const std::string &papel, int timeoutMs)
{
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < timeoutMs) {
        const auto pids = korva::test::column(
            conn_.get(), "SELECT pid FROM pg_stat_activity WHERE usename = '" + papel
                             + "' AND wait_event_type = 'Lock'");
        if (!pids.empty())
            return std::stoi(pids.front());
        QThread::msleep(5);
    }
    return 0;
}

std::vector<ResultadoAcao> Controlador::termina(int timeoutMs)
{
    // Barriers nobody passed are opened, so a client that went another way never waits on one.
    for (int b = proxima_; b <= barreiras_; ++b)
        korva::test::exec(conn_.get(), "SELECT pg_advisory_unlock(" + std::to_string(ClasseBarreira)
                                           + ", " + std::to_string(b) + ")");
    // Moving past the last barrier keeps a later executa from unlocking again and lets saidaErros
    // use the collected text.
    proxima_ = barreiras_ + 1;
    std::vector<ResultadoAcao> resultados;
    for (size_t i = 0; i < clientes_.size(); ++i) {
        Cliente &c = clientes_[i];
        if (!c.processo)
            continue;
        // Clients are awaited in turn, each with its own timeoutMs. One that overruns is killed
        // and gets a failure entry, yet whatever it had already written is still read below.
        if (c.processo->state() != QProcess::NotRunning
            && !c.processo->waitForFinished(timeoutMs)) {
            c.processo->kill();
            c.processo->waitForFinished(5000);
            ResultadoAcao r;
            r.cliente = int(i);
            r.acao = QStringLiteral("(cliente)");
            r.desfecho = Desfecho::Falhou;
            r.mensagem = QStringLiteral("did not end within the time-out");
            resultados.push_back(r);
        } else if (!c.morto && (c.processo->exitStatus() != QProcess::NormalExit
                                || c.processo->exitCode() != 0)) {
            ResultadoAcao r;
            r.cliente = int(i);
            r.acao = QStringLiteral("(cliente)");
            r.desfecho = Desfecho::Falhou;
            r.mensagem = QStringLiteral("ended with code %1").arg(c.processo->exitCode());
            resultados.push_back(r);
        }
        QFile arquivo(c.arquivo);
        if (arquivo.open(QIODevice::ReadOnly)) {
            for (const QString &linha : QString::fromUtf8(arquivo.readAll()).split('\n')) {
                ResultadoAcao r;
                // Lines that leResultado does not accept are skipped.
                if (leResultado(linha, r))
                    resultados.push_back(r);
            }
        }
        QFile err(pasta_ + QStringLiteral("/cliente_%1.err").arg(i));
        if (err.open(QIODevice::ReadOnly)) {
            const QString texto = QString::fromUtf8(err.readAll()).trimmed();
            if (!texto.isEmpty())
                erros_ += QStringLiteral("client %1: %2\n").arg(i).arg(texto);
        }
    }
    return resultados;
}

// Before termina has run, as when libera times out, the error files are read directly, so the text
// is whatever the clients have written so far.
QString Controlador::saidaErros() const
{
    if (proxima_ > barreiras_ && !erros_.isEmpty())
        return erros_; // collected by termina()
    QString texto;
    for (size_t i = 0; i < clientes_.size(); ++i) {
        QFile err(pasta_ + QStringLiteral("/cliente_%1.err").arg(i));
        if (err.open(QIODevice::ReadOnly)) {
            const QString t = QString::fromUtf8(err.readAll()).trimmed();
            if (!t.isEmpty())
                texto += QStringLiteral("client %1: %2\n").arg(i).arg(t);
        }
    }
    return texto;
}

// Names are the prefix plus a number from 0. The prefix should be a plain lower-case identifier:
// unquoted SQL folds case, while backendEsperandoLock compares the name exactly.
std::vector<Comprador> criaCompradores(PGconn *conn, int n, const std::string &prefixo)
{
    std::vector<Comprador> compradores;
    for (int i = 0; i < n; ++i) {
        Comprador c{prefixo + std::to_string(i), "Conc." + std::to_string(i) + "-senha"};
        // Dropping first clears a role left by an earlier run, and the raised message level hides
        // the notice when there is none.
        korva::test::exec(conn, "SET client_min_messages = warning; DROP ROLE IF EXISTS " + c.papel
                                    + "; CREATE ROLE " + c.papel
                                    + " LOGIN IN ROLE korva_usuario PASSWORD '" + c.senha + "'");
        compradores.push_back(c);
    }
    return compradores;
}

void removeCompradores(PGconn *conn, const std::vector<Comprador> &compradores)
{
    for (const Comprador &c : compradores) {
        try {
            // PostgreSQL refuses to drop a role that still owns objects or holds privileges, so
            // those go first. The try is per role, so one failure does not stop the rest.
            korva::test::exec(conn, "DROP OWNED BY " + c.papel + "; DROP ROLE IF EXISTS " + c.papel);
        } catch (const std::exception &) {
            // A role still connected somewhere goes with the next template rebuild.
        }
    }
}

// Nearest-rank percentile, always one of the measured values; an empty list gives 0. The list is
// taken by value so that sorting leaves the caller's order alone.
double percentil(std::vector<double> tempos, double p)
{
    if (tempos.empty())
        return 0;
    std::sort(tempos.begin(), tempos.end());
    // With 10 times and p = 95 the rank is ceil(9.5) = 10, the largest value; p = 0 gives rank 0,
    // which the clamp raises to 1, the smallest.
    const size_t posicao = size_t(std::ceil(p / 100.0 * double(tempos.size())));
    return tempos[std::clamp<size_t>(posicao, 1, tempos.size()) - 1];
}

} // namespace korva::concorrencia
