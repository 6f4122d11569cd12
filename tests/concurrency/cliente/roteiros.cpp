// The buyers' scripts: what each client does, through the register and the detail window, and
// where it waits for the others. Arguments after the script's name come from the controller
// (`--arg`), one scenario table row each.

#include "acoes_detalhe.h"
#include "sessao_cliente.h"

#include "U_OrdemCompra.h"
#include "U_OrdemCompraDetalhe.h"
#include "U_OrdemCompraDetalheAdiantamentos.h"
#include "U_TituloPagarCusto.h"
#include "U_Acerto.h"
#include "U_AcertoDetalhe.h"
#include "U_AcertoDetalheItem.h"
#include "U_GerarParcelasContasPagar.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Detalhe_Custo.h"

#include "platform/db/data_set.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_planner.h"
#include "platform/ui/application.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QRandomGenerator>

#include <functional>
#include <map>

namespace korva::concorrencia {

namespace {

using Roteiro = std::function<void(SessaoCliente &, const QStringList &)>;

int arg(const QStringList &a, int i)
{
    return a.value(i).toInt();
}

void mouse(QWidget *w, QEvent::Type type, const QPoint &p, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(p), QPointF(w->mapToGlobal(p)), button, buttons, {});
    QCoreApplication::sendEvent(w, &event);
}

// Drags the card of an order to the day `coluna` of the register's planner, as the mouse does.
void arrastaCartao(TF_OrdemCompra *r, int ordem, int coluna)
{
    korva::DBPlanner *p = r->DBPlanner2;
    const auto &items = p->items();
    int indice = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].key.toInt() == ordem)
            indice = int(i);
    }
    if (indice < 0)
        throw FalhaRoteiro("order " + std::to_string(ordem) + " has no card");
    const QPoint de = p->itemRect(indice).center();
    const QPoint para = p->cellRect(coluna, 0).center();
    QWidget *v = p->viewport();
    mouse(v, QEvent::MouseButtonPress, de, Qt::LeftButton);
    mouse(v, QEvent::MouseMove, de + QPoint(0, 20), Qt::LeftButton);
    mouse(v, QEvent::MouseMove, para, Qt::LeftButton);
    mouse(v, QEvent::MouseButtonRelease, para, Qt::NoButton);
}

// The register with the order current (read again, as the user's Localiza does).
TF_OrdemCompra *localiza(SessaoCliente &s, int ordem)
{
    TF_OrdemCompra *r = s.registro();
    korva::userClick(r->B_Localiza);
    if (!r->MainTable->locate(QStringLiteral("Número Ordem Compra"), ordem))
        throw FalhaRoteiro("order " + std::to_string(ordem) + " is not listed");
    return r;
}

// A window (the title, a line editor) whose save was refused is left as the user leaves it: what
// it holds is dropped (the close's question answered "No").
void desiste(korva::Form &editor, korva::DataSet &linhas)
{
    if (editor.modalResult() != korva::ModalResult::None)
        return; // saved: it closes
    linhas.cancel();
    linhas.cancelUpdates();
    editor.endModal(korva::ModalResult::Cancel);
}

// One state button of the detail window by name.
void botaoEstado(SessaoCliente &s, TF_OrdemCompraDetalhe &w, const QString &acao)
{
    if (acao == QLatin1String("fecha"))
        detalhe::fecha(w);
    else if (acao == QLatin1String("cancela"))
        detalhe::cancela(s, w);
    else if (acao == QLatin1String("aprova"))
        detalhe::aprova(s, w);
    else if (acao == QLatin1String("modifica"))
        detalhe::modifica(s, w);
    else
        throw FalhaRoteiro("no state action " + acao.toStdString());
}

// The advances tab of the detail window, entered as the user does, its list read again.
TP_OrdemCompraDetalheAdiantamentos &abaAdiantamentos(TF_OrdemCompraDetalhe &w)
{
    w.PageControl2->setCurrentWidget(w.TabSheet5);
    if (!w.paginaAdiantamentos())
        throw FalhaRoteiro("the advances tab did not open");
    TP_OrdemCompraDetalheAdiantamentos &p = *w.paginaAdiantamentos();
    p.Abre();
    return p;
}


// The title window opened on a stored title as "Modifica Título" opens it (the hidden title
// register read for that one key, then "Altera"), whatever the title's origin; fn runs while
// it shows and the window is then left without saving. What the clerk reads while it opens
// belongs to the action "abre".
void noTitulo(SessaoCliente &s, int chave, const std::function<void(TF_Titulo_Pagar_Detalhe &)> &fn)
{
    TF_Titulo_Pagar *registro =
        korva::createForm(F_Titulo_Pagar, static_cast<QObject *>(&korva::Application::current()));
    auto libera = [] {
        if (F_Titulo_Pagar) {
            TF_Titulo_Pagar *r = F_Titulo_Pagar;
            F_Titulo_Pagar = nullptr;
            r->free();
        }
    };
    try {
        registro->Q_Empresa.open();
        korva::Query &titulos = registro->Q_TituloPagar;
        titulos.close();
        titulos.paramByName(QStringLiteral("CHAVE")).setValue(chave);
        titulos.paramByName(QStringLiteral("EMPRESA")).setValue(0);
        titulos.paramByName(QStringLiteral("USUARIO")).setValue(s.usuario().toUpper());
        for (const char *nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            titulos.paramByName(QString::fromLatin1(nome)).setValue(QStringLiteral("S"));
        titulos.open();
        if (titulos.isEmpty())
            throw FalhaRoteiro("title " + std::to_string(chave) + " is not listed");
        bool aberta = false;
        s.aoAbrir(QStringLiteral("F_Titulo_Pagar_Detalhe"), [&](korva::Form &f) {
            auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(f);
            aberta = true;
            fn(d);
            desiste(d, *d.MainTable);
        });
        s.acao(QStringLiteral("abre"), [&] { korva::userClick(registro->B_Altera); });
        if (!aberta)
            throw FalhaRoteiro("the window of title " + std::to_string(chave) + " did not open");
    } catch (...) {
        libera();
        throw;
    }
    libera();
}

// The settlement window of the order's lot (the lots tab's settlement button), the settlement
// opened from its list; fn runs while it shows.
void noAcerto(SessaoCliente &s, TF_OrdemCompraDetalhe &w, int lote,
              const std::function<void(TF_AcertoDetalhe &)> &fn)
{
    detalhe::abreLote(w, lote);
    bool aberto = false;
    s.aoAbrir(QStringLiteral("F_Acerto"), [&](korva::Form &f) {
        auto &lista = static_cast<TF_Acerto &>(f);
        s.aoAbrir(QStringLiteral("F_AcertoDetalhe"), [&](korva::Form &g) {
            aberto = true;
            fn(static_cast<TF_AcertoDetalhe &>(g));
            g.setModalResult(korva::ModalResult::Cancel);
        });
        detalhe::clica(lista.B_Altera);
        lista.setModalResult(korva::ModalResult::Cancel);
    });
    detalhe::clica(w.paginaLotes()->btnAcerto);
    if (!aberto)
        throw FalhaRoteiro("the settlement of lot " + std::to_string(lote) + " did not open");
}

const std::map<QString, Roteiro> &roteiros()
{
    static const std::map<QString, Roteiro> tabela = {
        // order: each client adds an item of its own species, then saves the order's header.
        {QStringLiteral("itens"),
         [](SessaoCliente &s, const QStringList &a) {
             s.naOrdem(arg(a, 0), [&](TF_OrdemCompraDetalhe &w) {
                 s.barreira(1);
                 s.acao(QStringLiteral("item"), [&] {
                     detalhe::novoItem(s, w, s.indice() % 3 + 1, 10 + s.indice(),
                                       QStringLiteral("18"), QStringLiteral("300"));
                 });
                 s.barreira(2);
                 s.acao(QStringLiteral("grava"), [&] { detalhe::grava(w); });
             });
         }},
        // order, then one state action per client (fecha, cancela, aprova, modifica).
        {QStringLiteral("estado"),
         [](SessaoCliente &s, const QStringList &a) {
             const QString acao = a.value(1 + s.indice());
             s.naOrdem(arg(a, 0), [&](TF_OrdemCompraDetalhe &w) {
                 s.barreira(1);
                 s.acao(acao, [&] { botaoEstado(s, w, acao); });
             });
         }},
        // order, lot: the release toggle of the lot.
        {QStringLiteral("liberacao"),
         [](SessaoCliente &s, const QStringList &a) {
             s.naOrdem(arg(a, 0), [&](TF_OrdemCompraDetalhe &w) {
                 detalhe::abreLote(w, arg(a, 1));
                 s.barreira(1);
                 s.acao(QStringLiteral("liberacao"), [&] { detalhe::alternaLiberacao(w); });
             });
         }},
        // order, lot, line: the lot's prices unlocked and the line's paid heads changed
        // (18 less the client's index) and saved.
        {QStringLiteral("preco"),
         [](SessaoCliente &s, const QStringList &a) {
             s.naOrdem(arg(a, 0), [&](TF_OrdemCompraDetalhe &w) {
                 detalhe::abreLote(w, arg(a, 1));
                 detalhe::desbloqueiaPrecos(s, w);
                 detalhe::alteraCabecasPagas(w, arg(a, 2), 18 - s.indice());
                 s.barreira(1);
                 s.acao(QStringLiteral("preco"), [&] { detalhe::gravaLinhaPreco(w); });
             });
         }},
        // order, lot, heads: the lot's weighings generated.
        {QStringLiteral("pesagem"),
         [](SessaoCliente &s, const QStringList &a) {
             s.naOrdem(arg(a, 0), [&](TF_OrdemCompraDetalhe &w) {
                 detalhe::abreLote(w, arg(a, 1));
                 s.barreira(1);
                 s.acao(QStringLiteral("pesagem"),
                        [&] { detalhe::geraPesagens(s, w, arg(a, 2), 1, 250); });
             });
         }},
        // a new order typed and saved.
        {QStringLiteral("nova"),
         [](SessaoCliente &s, const QStringList &) {
             TF_OrdemCompra *r = s.registro();
             korva::userClick(r->B_Localiza);
             s.aoAbrir(QStringLiteral("F_OrdemCompraDetalhe"), [&](korva::Form &f) {
                 auto &w = static_cast<TF_OrdemCompraDetalhe &>(f);
                 s.respondendo(korva::ModalResult::Yes, [&] {
                     detalhe::preencheNovaOrdem(w);
                     s.barreira(1);
                     s.acao(QStringLiteral("grava"), [&] { detalhe::grava(w); });
                 });
                 detalhe::saiSemGravar(s, w);
             });
             s.respondendo(korva::ModalResult::No, [&] { korva::userClick(r->B_Novo); });
         }},
        // order: the order's card dragged to the day 15 + the client's index of the planner.
        {QStringLiteral("cartao"),
         [](SessaoCliente &s, const QStringList &a) {
             TF_OrdemCompra *r = localiza(s, arg(a, 0));
             s.barreira(1);
             s.acao(QStringLiteral("arrasta"),
                    [&] { arrastaCartao(r, arg(a, 0), 15 + s.indice()); });
         }},
        // order: a finance clerk presses "Gera Título" on the order's advance and saves the
        // title the window proposes.
        {QStringLiteral("gera_titulo"),
         [](SessaoCliente &s, const QStringList &a) {
             s.naOrdem(arg(a, 0), [&](TF_OrdemCompraDetalhe &w) {
                 TP_OrdemCompraDetalheAdiantamentos &p = abaAdiantamentos(w);
                 if (p.Q_Adiantamento.isEmpty())
                     throw FalhaRoteiro("order " + a.value(0).toStdString() + " has no advance");
                 s.aoAbrir(QStringLiteral("F_Titulo_Pagar_Detalhe"), [&](korva::Form &f) {
                     auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(f);
                     s.barreira(1);
                     s.acao(QStringLiteral("titulo"), [&] { korva::userClick(d.B_Grava); });
                     desiste(d, *d.MainTable);
                 });
                 korva::userClick(p.SpeedButton7);
             });
         }},
        // order, then one change per client ("vencimento": the due date moved to 10 + the
        // client's index days from today; "juros": the interest value set to 10 + the client's
        // index): a finance clerk opens the advance's title with "Modifica Título", changes it
        // and saves. The clerks open the title one after the other (the second once the first
        // reads it, barrier 1) and save together (barrier 2), both from the row they read.
        {QStringLiteral("altera_titulo"),
         [](SessaoCliente &s, const QStringList &a) {
             const QString campo = a.value(1 + s.indice());
             if (s.indice() > 0)
                 s.barreira(1);
             s.naOrdem(arg(a, 0), [&](TF_OrdemCompraDetalhe &w) {
                 TP_OrdemCompraDetalheAdiantamentos &p = abaAdiantamentos(w);
                 if (p.Q_Adiantamento.isEmpty()
                     || p.Q_Adiantamento.fieldByName(QStringLiteral("sequencial_titulo_pagar"))
                            ->isNull())
                     throw FalhaRoteiro("order " + a.value(0).toStdString()
                                        + " has no advance with a title");
                 bool aberta = false;
                 s.aoAbrir(QStringLiteral("F_Titulo_Pagar_Detalhe"), [&](korva::Form &f) {
                     auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(f);
                     aberta = true;
                     if (s.indice() == 0)
                         s.barreira(1);
                     s.barreira(2);
                     s.acao(campo, [&] {
                         if (d.MainTable->state() == korva::DataSetState::Browse)
                             d.MainTable->edit();
                         if (campo == QLatin1String("vencimento"))
                             d.MainTable->fieldByName(QStringLiteral("DATA_VENCIMENTO"))
                                 ->setValue(QDateTime(QDate::currentDate().addDays(10 + s.indice()),
                                                      QTime(0, 0)));
                         else if (campo == QLatin1String("juros"))
                             d.MainTable->fieldByName(QStringLiteral("VALOR_JUROS"))
                                 ->setValue(10 + s.indice());
                         else
                             throw FalhaRoteiro("no title change " + campo.toStdString());
                         korva::userClick(d.B_Grava);
                     });
                     desiste(d, *d.MainTable);
                 });
                 // "Modifica Título": what the clerk read while the title opened is recorded.
                 s.acao(QStringLiteral("abre"), [&] {
                     korva::userClick(p.SpeedButton7);
                     if (!aberta)
                         throw FalhaRoteiro("the title of order " + a.value(0).toStdString()
                                            + " did not open");
                 });
             });
         }},
        // title: two clerks open the same title's window at once and leave it.
        {QStringLiteral("abre_titulo"),
         [](SessaoCliente &s, const QStringList &a) {
             s.barreira(1);
             noTitulo(s, arg(a, 0), [](TF_Titulo_Pagar_Detalhe &) {});
         }},
        // title, instalments: a clerk opens the title and generates that many instalments,
        // 30 days apart ("G&erar Parcelas", confirmed); the clerks press the button together.
        {QStringLiteral("parcelas"),
         [](SessaoCliente &s, const QStringList &a) {
             noTitulo(s, arg(a, 0), [&](TF_Titulo_Pagar_Detalhe &d) {
                 s.aoAbrir(QStringLiteral("F_GerarParcelasContasPagar"), [&](korva::Form &f) {
                     auto &g = static_cast<TF_GerarParcelasContasPagar &>(f);
                     g.Edit1->setText(a.value(1));
                     g.Edit2->setText(QStringLiteral("30"));
                     korva::userClick(g.B_OK);
                     if (g.modalResult() == korva::ModalResult::None)
                         g.close();
                 });
                 s.barreira(1);
                 s.acao(QStringLiteral("parcelas"), [&] { detalhe::clica(d.b_parcela); });
             });
         }},
        // title, cost line: a clerk changes the line's value on the "Distribuição Financeira"
        // tab (to 60 less ten times the client's index, with a remark naming the client) in its
        // editor and saves it; the clerks press "Grava" together.
        {QStringLiteral("custo"),
         [](SessaoCliente &s, const QStringList &a) {
             noTitulo(s, arg(a, 0), [&](TF_Titulo_Pagar_Detalhe &d) {
                 d.PageControl1->setCurrentWidget(d.TabSheet2);
                 if (!d.paginaCusto()->Q_Custo_Titulo_Pagar.locate(QStringLiteral("ID_CUSTO_TITULO_PAGAR"),
                                                                   arg(a, 1)))
                     throw FalhaRoteiro("cost line " + a.value(1).toStdString() + " is not listed");
                 s.aoAbrir(QStringLiteral("F_Titulo_Pagar_Detalhe_Custo"), [&](korva::Form &f) {
                     auto &e = static_cast<TF_Titulo_Pagar_Detalhe_Custo &>(f);
                     e.MainTable->fieldByName(QStringLiteral("VALOR"))->setValue(60 - 10 * s.indice());
                     e.MainTable->fieldByName(QStringLiteral("OBSERVACAO"))
                         ->setValue(QStringLiteral("cliente %1").arg(s.indice()));
                     s.barreira(1);
                     s.acao(QStringLiteral("custo"), [&] { korva::userClick(e.B_Grava); });
                     desiste(e, *e.MainTable);
                 });
                 detalhe::clica(d.paginaCusto()->b_modifica);
             });
         }},
        // order, lot, settlement line: a clerk opens the lot's settlement and changes the
        // payment-form line (to 40 less ten times the client's index percent of the net value)
        // in its editor; the clerks press "Grava" together.
        {QStringLiteral("acerto_linha"),
         [](SessaoCliente &s, const QStringList &a) {
             s.naOrdem(arg(a, 0), [&](TF_OrdemCompraDetalhe &w) {
                 noAcerto(s, w, arg(a, 1), [&](TF_AcertoDetalhe &d) {
                     if (!d.Q_FormaPagamento.locate(QStringLiteral("ID_ACERTO_FORMA_PAGAMENTO"),
                                                    arg(a, 2)))
                         throw FalhaRoteiro("settlement line " + a.value(2).toStdString()
                                            + " is not listed");
                     s.aoAbrir(QStringLiteral("F_AcertoDetalheItem"), [&](korva::Form &f) {
                         auto &e = static_cast<TF_AcertoDetalheItem &>(f);
                         const int percentual = 40 - 10 * s.indice();
                         e.MainTable->fieldByName(QStringLiteral("PERCENTAGEM"))->setValue(percentual);
                         e.MainTable->fieldByName(QStringLiteral("VALOR"))->setValue(10 * percentual);
                         s.barreira(1);
                         s.acao(QStringLiteral("linha"), [&] { korva::userClick(e.B_Grava); });
                         desiste(e, *e.MainTable);
                     });
                     detalhe::clica(d.btnAlteraForma);
                 });
             });
         }},
        // seconds, first order, orders: the bench's finance clerk, on the advances of random
        // orders: "Gera Título" where the advance has no title yet, else "Modifica Título" with
        // the title's due date moved to 1 to 30 days from today, saved.
        {QStringLiteral("carga_financeiro"),
         [](SessaoCliente &s, const QStringList &a) {
             const qint64 fim = QDateTime::currentMSecsSinceEpoch() + 1000LL * arg(a, 0);
             QRandomGenerator sorteio(quint32(5000 + s.indice()));
             s.barreira(1);
             while (QDateTime::currentMSecsSinceEpoch() < fim) {
                 const int ordem = arg(a, 1) + int(sorteio.bounded(arg(a, 2)));
                 const int dias = int(sorteio.bounded(1, 31));
                 s.naOrdem(ordem, [&](TF_OrdemCompraDetalhe &w) {
                     w.PageControl2->setCurrentWidget(w.TabSheet5); // the advances tab
                     if (!w.paginaAdiantamentos())
                         return;
                     TP_OrdemCompraDetalheAdiantamentos &p = *w.paginaAdiantamentos();
                     p.Abre();
                     if (p.Q_Adiantamento.isEmpty())
                         return;
                     const bool temTitulo =
                         !p.Q_Adiantamento.fieldByName(QStringLiteral("sequencial_titulo_pagar"))
                              ->isNull();
                     s.aoAbrir(QStringLiteral("F_Titulo_Pagar_Detalhe"), [&](korva::Form &f) {
                         auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(f);
                         if (!temTitulo) {
                             s.acao(QStringLiteral("titulo"), [&] { korva::userClick(d.B_Grava); });
                         } else {
                             s.acao(QStringLiteral("vencimento"), [&] {
                                 if (d.MainTable->state() == korva::DataSetState::Browse)
                                     d.MainTable->edit();
                                 d.MainTable->fieldByName(QStringLiteral("DATA_VENCIMENTO"))
                                     ->setValue(QDateTime(QDate::currentDate().addDays(dias),
                                                          QTime(0, 0)));
                                 korva::userClick(d.B_Grava);
                             });
                         }
                         desiste(d, *d.MainTable);
                     });
                     korva::userClick(p.SpeedButton7);
                 });
             }
         }},
        // seconds, first order, orders: the bench's mixed load, random orders and actions.
        {QStringLiteral("carga"),
         [](SessaoCliente &s, const QStringList &a) {
             const qint64 fim = QDateTime::currentMSecsSinceEpoch() + 1000LL * arg(a, 0);
             const int primeira = arg(a, 1);
             const int quantas = arg(a, 2);
             QRandomGenerator sorteio(quint32(1000 + s.indice()));
             s.barreira(1);
             while (QDateTime::currentMSecsSinceEpoch() < fim) {
                 const int ordem = primeira + int(sorteio.bounded(quantas));
                 int tipo = int(sorteio.bounded(10));
                 // Items are added to pending orders only (a closed order's button is off).
                 if (tipo < 4
                     && localiza(s, ordem)->MainTable->fieldByName(QStringLiteral("Situação"))
                                ->asString()
                            != QLatin1String("PE"))
                     tipo = 4;
                 if (tipo < 4) {
                     s.naOrdem(ordem, [&](TF_OrdemCompraDetalhe &w) {
                         s.acao(QStringLiteral("item"), [&] {
                             detalhe::novoItem(s, w, int(sorteio.bounded(3)) + 1,
                                               int(sorteio.bounded(1, 30)),
                                               QStringLiteral("18"), QStringLiteral("300"));
                         });
                         s.acao(QStringLiteral("grava"), [&] { detalhe::grava(w); });
                     });
                 } else if (tipo < 7) {
                     TF_OrdemCompra *r = localiza(s, ordem);
                     s.acao(QStringLiteral("fecha/reabre"),
                            [&] { korva::userClick(r->SpeedButton1); });
                     if (r->MainTable->state() != korva::DataSetState::Browse)
                         r->MainTable->cancel();
                 } else {
                     TF_OrdemCompra *r = localiza(s, ordem);
                     s.acao(QStringLiteral("arrasta"), [&] {
                         arrastaCartao(r, ordem, 14 + int(sorteio.bounded(1, 10)));
                     });
                 }
             }
         }},
    };
    return tabela;
}

} // namespace

bool executaRoteiro(const QString &nome, SessaoCliente &sessao, const QStringList &extras)
{
    const auto &tabela = roteiros();
    const auto it = tabela.find(nome);
    if (it == tabela.end())
        return false;
    it->second(sessao, extras);
    return true;
}

} // namespace korva::concorrencia
