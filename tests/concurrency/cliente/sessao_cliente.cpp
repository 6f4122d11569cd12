/*
 * Runs the application module in this process as one scripted user. The constructor connects and
 * prepares a host session, passes its handle to the module, and routes the module's dialogs and
 * modal windows back to this object. While acao runs a script function, those callbacks fill
 * mensagens_, recusada_ and falhas_, from which acao derives one outcome and appends it to the
 * result file. A window's handler has to be queued with aoAbrir before the click that opens it,
 * because janelaModal looks it up when the window shows.
 */
#include "sessao_cliente.h"

#include "acoes_detalhe.h"

#include "host_session.h"
#include "korva_exports.h"
#include "modulo.h"

#include "U_Erro.h"
#include "U_OrdemCompra.h"
#include "U_OrdemCompraDetalhe.h"

#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/control_events.h"
#include "platform/ui/silent_abort.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace korva::concorrencia {

namespace {

} // namespace

struct SessaoCliente::Host
{
    korva::host::HostSession sessao;
};

DialogosCliente::DialogosCliente(SessaoCliente &sessao)
    : korva::ScriptedDialogs([&sessao](const QString &f) { sessao.anotaFalha(f); }),
      sessao_(sessao)
{
}

int DialogosCliente::showMessage(const MessageRequest &request)
{
    // Questions return before anotaMensagem, so their text does not reach the result and cannot
    // mark the action as refused.
    if (request.kind == MessageKind::Confirmation
        || request.buttons == MessageButtons::YesNo
        || request.buttons == MessageButtons::YesNoCancel) {
        return resposta ? resposta : korva::ModalResult::Yes;
    }
    // Only warnings and errors count as a refusal; an informational text is recorded and the
    // action can still end as Feita.
    sessao_.anotaMensagem(request.text, request.kind == MessageKind::Warning
                                            || request.kind == MessageKind::Error);
    return korva::ModalResult::Ok;
}

SessaoCliente::SessaoCliente(int indice, const QString &arquivo, const QString &database,
                             const QString &usuario, const QString &senha)
    : indice_(indice), arquivo_(arquivo), usuario_(usuario), senha_(senha),
      host_(std::make_unique<Host>())
{
    // The host's own start: connect as the buyer, prepare the session, leave the hand-over rows.
    const auto cluster = korva::test::ClusterSettings::fromEnvironment();
    korva::host::HostOptions opcoes;
    opcoes.host = QString::fromStdString(cluster.host);
    opcoes.port = QString::fromStdString(cluster.port);
    opcoes.database = database;
    opcoes.user = usuario;
    opcoes.password = senha;
    host_->sessao.connect(opcoes);
    host_->sessao.prepare(opcoes.company);
    host_->sessao.writeSessionParameters(
        korva::host::HostSession::handOverParameters(opcoes, host_->sessao.serverName()));
    DBSync(nullptr, host_->sessao.handle(), nullptr);

    dialogos_ = std::make_unique<DialogosCliente>(*this);
    korva::Application *app = AplicacaoModulo();
    app->setDialogs(dialogos_.get());
    app->setModalHook([this](korva::Form &f) { janelaModal(f); });

    // The barriers are the harness's, on a connection of its own.
    barreira_.reset(PQconnectdb(cluster.conninfo(database.toStdString()).c_str()));
    // PQconnectdb returns a connection object even when connecting fails, so success shows only in
    // its status.
    if (PQstatus(barreira_.get()) != CONNECTION_OK)
        throw std::runtime_error(std::string("barrier connection: ")
                                 + PQerrorMessage(barreira_.get()));
    // grava appends, so results left by an earlier run have to go first.
    QFile(arquivo_).remove();
}

SessaoCliente::~SessaoCliente()
{
    // The hook and the dialogs point into this object, so they are detached before its members are
    // destroyed. LibExit runs while host_ still exists, since members are destroyed after this
    // body.
    if (korva::Application *app = AplicacaoModulo()) {
        app->setModalHook({});
        app->setDialogs(nullptr);
    }
    LibExit();
}

PGconn *SessaoCliente::sessaoModulo() const
{
    return host_->sessao.handle();
}

void SessaoCliente::anotaMensagem(const QString &texto, bool recusa)
{
    mensagens_ << texto;
    recusada_ = recusada_ || recusa;
}

void SessaoCliente::anotaFalha(const QString &texto)
{
    falhas_ << texto;
}

void SessaoCliente::respondendo(int resposta, const std::function<void()> &fn)
{
    // Calls nest: in naOrdem the outer answer is No and the script's is Yes, and restoring the
    // saved value, also on an exception, brings No back for the close.
    const int antes = dialogos_->resposta;
    dialogos_->resposta = resposta;
    try {
        fn();
    } catch (...) {
        dialogos_->resposta = antes;
        throw;
    }
    dialogos_->resposta = antes;
}

void SessaoCliente::aoAbrir(const QString &form, std::function<void(korva::Form &)> fn)
{
    // Handlers queue per form name, first in first out, so two calls for one form serve its next
    // two showings.
    modais_[form].push_back(std::move(fn));
}

void SessaoCliente::janelaModal(korva::Form &form)
{
    const QString nome = form.objectName();
    if (nome == QLatin1String("F_Erro")) {
        // What the error window shows is what the user read.
        auto &erro = static_cast<TF_Erro &>(form);
        anotaMensagem(erro.Memo1->toPlainText(), true);
        erro.setModalResult(korva::ModalResult::Ok);
        return;
    }
    auto it = modais_.find(nome);
    if (it == modais_.end() || it->second.empty()) {
        // The running action will end as Falhou. The count below is not reset between actions: the
        // twenty-first unexpected window ends the process with status 3.
        anotaFalha(QStringLiteral("unexpected window %1").arg(nome));
        std::cerr << "unexpected window " << nome.toStdString() << "\n";
        // A window that will not close would keep the harness here for ever.
        if (++inesperadas_ > 20)
            std::_Exit(3);
        form.setModalResult(korva::ModalResult::Cancel);
        return;
    }
    // The handler leaves the queue before it runs, so it may queue another for the same form and
    // is not run twice.
    auto fn = std::move(it->second.front());
    it->second.pop_front();
    try {
        fn(form);
    } catch (const FalhaRoteiro &e) {
        anotaFalha(QString::fromUtf8(e.what()));
    }
    // A result set by the handler is kept; without one the window is cancelled so that its modal
    // show can end.
    if (form.modalResult() == korva::ModalResult::None)
        form.setModalResult(korva::ModalResult::Cancel);
}

void SessaoCliente::grava(const ResultadoAcao &r)
{
    QFile arquivo(arquivo_);
    if (!arquivo.open(QIODevice::Append | QIODevice::Text))
        return;
    arquivo.write((formataResultado(r) + QLatin1Char('\n')).toUtf8());
}

void SessaoCliente::acao(const QString &nome, const std::function<void()> &fn)
{
    // Messages of a window still open from an enclosing action belong to this one now.
    const QStringList antes = mensagens_;
    const bool recusadaAntes = recusada_;
    const QStringList falhasAntes = falhas_;
    mensagens_.clear();
    recusada_ = false;
    falhas_.clear();
    QElapsedTimer relogio;
    relogio.start();
    QString falhaRoteiro;
    // FalhaRoteiro is caught inside the guard and not rethrown, so a script continues after a
    // failed action; other exceptions go to the guard.
    korva::Application::guard(nullptr, [&] {
        try {
            fn();
        } catch (const FalhaRoteiro &e) {
            falhaRoteiro = QString::fromUtf8(e.what());
        }
    });
    ResultadoAcao r;
    r.cliente = indice_;
    r.acao = nome;
    r.ms = double(relogio.nsecsElapsed()) / 1e6;
    if (!falhaRoteiro.isEmpty() || !falhas_.isEmpty()) {
        r.desfecho = Desfecho::Falhou;
        // An empty falhaRoteiro still adds an element: failure "x" with message "y" gives "|x|y".
        r.mensagem = (QStringList(falhaRoteiro) + falhas_ + mensagens_).join(QLatin1Char('|'));
    } else {
        r.desfecho = recusada_ ? Desfecho::Recusada : Desfecho::Feita;
        r.mensagem = mensagens_.join(QLatin1Char('|'));
    }
    grava(r);
    // An enclosing action gets its own state back, without the texts of the inner one.
    mensagens_ = antes;
    recusada_ = recusadaAntes;
    falhas_ = falhasAntes;
}

void SessaoCliente::barreira(int b)
{
    const std::string chave = std::to_string(ClasseBarreira) + ", " + std::to_string(b);
    // A shared lock waits while an exclusive one is held, yet shared locks do not block each
    // other, so waiting clients pass together. It is released at once because a session-level
    // advisory lock would otherwise last until disconnect.
    korva::test::exec(barreira_.get(), "SELECT pg_advisory_lock_shared(" + chave + ")");
    korva::test::exec(barreira_.get(), "SELECT pg_advisory_unlock_shared(" + chave + ")");
}

TF_OrdemCompra *SessaoCliente::registro()
{
    if (!F_OrdemCompra)
        Ex_F_OrdemCompra(nullptr, 0);
    return F_OrdemCompra;
}

void SessaoCliente::naOrdem(int id, const std::function<void(TF_OrdemCompraDetalhe &)> &fn)
{
    TF_OrdemCompra *r = registro();
    korva::userClick(r->B_Localiza);
    if (!r->MainTable->locate(QStringLiteral("Número Ordem Compra"), id))
        throw FalhaRoteiro("order " + std::to_string(id) + " is not listed");
    bool aberta = false;
    aoAbrir(QStringLiteral("F_OrdemCompraDetalhe"), [&](korva::Form &f) {
        auto &w = static_cast<TF_OrdemCompraDetalhe &>(f);
        // Set before fn runs: janelaModal turns a FalhaRoteiro from fn into a recorded failure,
        // and naOrdem then does not also report that the window did not open.
        aberta = true;
        respondendo(korva::ModalResult::Yes, [&] { fn(w); });
        detalhe::saiSemGravar(*this, w);
    });
    // Leaving, the user does not save what the window still holds (the close happens once the
    // script's part is over, so its save question is answered No).
    respondendo(korva::ModalResult::No, [&] { korva::userClick(r->B_Altera); });
    if (!aberta)
        throw FalhaRoteiro("the detail window of order " + std::to_string(id) + " did not open");
}

} // namespace korva::concorrencia
