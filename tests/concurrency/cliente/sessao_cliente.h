#pragma once

// One buyer at a workstation: the module started on a session of its own as the host starts it,
// the dialogs answered by a script (questions get Yes unless told otherwise), every modal window
// handled by what the script put ready for it, and each user action timed and recorded with
// what the user read.

#include "../harness/controlador.h"

#include "support/dialogs_double.h"
#include "support/test_database.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace korva {
class Form;
}
class TF_OrdemCompra;
class TF_OrdemCompraDetalhe;

namespace korva::concorrencia {

class SessaoCliente;

// Thrown when the harness cannot go on with a script (an order not listed, a window that never
// opened): the action fails, not the user's work.
struct FalhaRoteiro : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The dialogs double of the harness: every message is recorded for the action that is running;
// a question is answered with `resposta` (Yes by default), anything else with OK.
class DialogosCliente : public korva::ScriptedDialogs
{
public:
    explicit DialogosCliente(SessaoCliente &sessao);
    int resposta = 0; // ModalResult for questions; 0 means Yes

protected:
    int showMessage(const MessageRequest &request) override;

private:
    SessaoCliente &sessao_;
};

class SessaoCliente
{
public:
    SessaoCliente(int indice, const QString &arquivo, const QString &database,
                  const QString &usuario, const QString &senha);
    ~SessaoCliente();

    int indice() const { return indice_; }
    const QString &usuario() const { return usuario_; }
    const QString &senha() const { return senha_; }

    // Runs one user action under the application's exception guard, as a click would, and
    // records how it ended: refused when the user read an error, a warning or the error window,
    // failed when the harness itself could not go on (the exception is passed on), done otherwise.
    void acao(const QString &nome, const std::function<void()> &fn);
    // Waits at barrier b (held in the database by the controller) until all clients are there.
    void barreira(int b);

    // The next modal show of the form named `form` runs fn (fill, click, close). A modal window
    // nobody prepared for is cancelled and fails the action.
    void aoAbrir(const QString &form, std::function<void(korva::Form &)> fn);

    // The register, opened as the host opens it (modeless), listing the period around today.
    TF_OrdemCompra *registro();
    // Opens the detail window of an order through "&Altera" and runs fn while it is shown; the
    // window is then left without saving unless fn closed it.
    void naOrdem(int id, const std::function<void(TF_OrdemCompraDetalhe &)> &fn);

    // Runs fn with every question answered with `resposta` (a ModalResult) instead of Yes.
    void respondendo(int resposta, const std::function<void()> &fn);

    // Called by the dialogs double and the modal hook.
    void anotaMensagem(const QString &texto, bool recusa);
    void anotaFalha(const QString &texto);

    PGconn *sessaoModulo() const;

private:
    void janelaModal(korva::Form &form);
    void grava(const ResultadoAcao &r);

    int indice_;
    QString arquivo_;
    QString usuario_;
    QString senha_;
    std::unique_ptr<DialogosCliente> dialogos_;
    korva::test::Connection barreira_;
    std::map<QString, std::deque<std::function<void(korva::Form &)>>> modais_;
    QStringList mensagens_;
    bool recusada_ = false;
    int inesperadas_ = 0;
    QStringList falhas_;
    struct Host;
    std::unique_ptr<Host> host_;
};

// Runs the script named `nome` for this client; false when there is no such script.
bool executaRoteiro(const QString &nome, SessaoCliente &sessao, const QStringList &extras);

} // namespace korva::concorrencia
