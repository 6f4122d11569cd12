/*
 * Drives the order detail window and the windows it opens by typing into edits, clicking buttons
 * and moving data set rows. Where a click opens another window, the function first registers a
 * handler with the session, then clicks; the handler fills that window in and sees that it ends. A
 * precondition that does not hold, such as a disabled button or an unlisted row, throws
 * FalhaRoteiro. Lot actions work on the current lot, so abreLote comes first; for prices,
 * desbloqueiaPrecos, alteraCabecasPagas and gravaLinhaPreco follow in that order.
 */
#include "acoes_detalhe.h"

#include "sessao_cliente.h"

#include "U_LoginOrdemCompra.h"
#include "U_OrdemCompraDetalhe.h"
#include "U_GeraPesagemCarcaca.h"
#include "U_LoginFaturamento.h"
#include "U_OrdemCompraItens.h"

#include "platform/ui/application.h"
#include "platform/ui/control_events.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

namespace korva::concorrencia::detalhe {

namespace {

// Types into an edit and leaves it, so its exit handler runs.
void digita(korva::Form &f, QLineEdit *edit, const QString &texto)
{
    f.setActiveControl(edit);
    // Selecting everything makes the typed keys replace the old text instead of adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, texto);
    f.setActiveControl(nullptr);
    QCoreApplication::processEvents();
}

} // namespace

void clica(QWidget *botao)
{
    if (!botao->isEnabled())
        throw FalhaRoteiro(botao->objectName().toStdString() + " is disabled");
    // Visibility is asked relative to the window, so a button inside a hidden container, such as a
    // tab page not in front, is refused too.
    if (!botao->isVisibleTo(botao->window()))
        throw FalhaRoteiro(botao->objectName().toStdString() + " is hidden");
    korva::userClick(botao);
}

void saiSemGravar(SessaoCliente &s, TF_OrdemCompraDetalhe &w)
{
    // A window that already has a result is closing, so there is nothing left to leave.
    if (w.modalResult() != korva::ModalResult::None)
        return;
    s.respondendo(korva::ModalResult::No, [&] {
        // The pending edit is dropped first, and the click runs inside the callback so that the No
        // answer covers any question it raises.
        w.MainTable->cancel();
        korva::userClick(w.B_Sair);
    });
}

void grava(TF_OrdemCompraDetalhe &w)
{
    clica(w.B_Grava);
}

void novoItem(SessaoCliente &s, TF_OrdemCompraDetalhe &w, int especie, int cabecas,
              const QString &peso, const QString &valor)
{
    s.aoAbrir(QStringLiteral("F_OrdemCompraItens"), [=](korva::Form &f) {
        auto &e = static_cast<TF_OrdemCompraItens &>(f);
        digita(e, e.DBEdit1, QString::number(especie));
        digita(e, e.DBEdit5, QStringLiteral("NEL"));
        digita(e, e.DBEdit2, QString::number(cabecas));
        digita(e, e.DBEdit3, peso);
        digita(e, e.DBEdit4, valor);
        e.setActiveControl(e.DBEdit2);
        korva::userClick(e.B_Grava);
        // Without a result the editor is still open; giving it one lets the click that opened it
        // return.
        if (e.modalResult() == korva::ModalResult::None) {
            // Refused: the user gives up on the item.
            e.MainTable->cancel();
            e.setModalResult(korva::ModalResult::Cancel);
        }
    });
    clica(w.paginaItens()->SpeedButton6);
}

void fecha(TF_OrdemCompraDetalhe &w)
{
    clica(w.SpeedButton25);
}

void cancela(SessaoCliente &s, TF_OrdemCompraDetalhe &w)
{
    // The reason window: however it closes, the cancellation goes on.
    s.aoAbrir(QStringLiteral("F_JustificativaOrdemCompraGado"),
              [](korva::Form &f) { f.setModalResult(korva::ModalResult::Ok); });
    clica(w.SpeedButton28);
}

// The re-login the approval and "&Modificar" ask for: the buyer types the password.
void reautentica(SessaoCliente &s)
{
    // Copied by value because the handler runs during the caller's later click, after this
    // function has returned.
    const QString senha = s.senha();
    s.aoAbrir(QStringLiteral("F_LoginOrdemCompra"), [senha](korva::Form &f) {
        auto &l = static_cast<TF_LoginOrdemCompra &>(f);
        l.Edit2->setText(senha);
        korva::userClick(l.B_Ok);
        // A refused login leaves the window open, so it is closed here; this function does not
        // report the refusal.
        if (l.modalResult() == korva::ModalResult::None)
            l.close();
    });
}

void aprova(SessaoCliente &s, TF_OrdemCompraDetalhe &w)
{
    reautentica(s);
    clica(w.SpeedButton38);
}

void modifica(SessaoCliente &s, TF_OrdemCompraDetalhe &w)
{
    reautentica(s);
    clica(w.btnModificar);
}

void abreLote(TF_OrdemCompraDetalhe &w, int lote)
{
    w.PageControl2->setCurrentWidget(w.TabSheet12);
    if (!w.paginaLotes()->Q_LoteAbate.locate(QStringLiteral("id_lote_abate"), lote))
        throw FalhaRoteiro("lot " + std::to_string(lote) + " is not listed");
    // The focus handler is called directly, after the locate, so that it works on the lot just
    // found.
    w.paginaLotes()->cxGrid2DBTableView1FocusedRecordChanged(w.paginaLotes()->cxGrid2);
}

void alternaLiberacao(TF_OrdemCompraDetalhe &w)
{
    korva::Application::guard(w.paginaLotes()->b_LiberaFaturamento,
                              [&] { w.paginaLotes()->b_LiberaFaturamentoClick(w.paginaLotes()->b_LiberaFaturamento); });
}

void desbloqueiaPrecos(SessaoCliente &s, TF_OrdemCompraDetalhe &w)
{
    const QString usuario = s.usuario();
    const QString senha = s.senha();
    s.aoAbrir(QStringLiteral("F_LoginOrdemCompra"), [usuario, senha](korva::Form &f) {
        auto &l = static_cast<TF_LoginOrdemCompra &>(f);
        l.Edit1->setText(usuario);
        l.Edit2->setText(senha);
        korva::userClick(l.B_Ok);
        if (l.modalResult() == korva::ModalResult::None)
            l.close();
    });
    clica(w.paginaLotes()->SpeedButton1);
    // The login window closes whether or not the password was accepted, so the page's flag
    // decides.
    if (!w.paginaLotes()->login_alteracao_LoteAbatePreco)
        throw FalhaRoteiro("the re-login did not unlock the price lines");
}

void alteraCabecasPagas(TF_OrdemCompraDetalhe &w, int linha, int cabecas)
{
    if (!w.paginaLotes()->Q_LoteAbatePreco.locate(QStringLiteral("id_lote_abate_preco"), linha))
        throw FalhaRoteiro("price line " + std::to_string(linha) + " is not listed");
    w.paginaLotes()->Q_LoteAbatePreco.edit();
    // The row stays in edit, letting a script wait for other clients before gravaLinhaPreco posts
    // it. The "preco" script passes 18 less the client's index, so client 2 writes 16.
    w.paginaLotes()->Q_LoteAbatePreco.fieldByName(QStringLiteral("QUANTIDADE_ACERTO"))->setValue(cabecas);
}

void gravaLinhaPreco(TF_OrdemCompraDetalhe &w)
{
    korva::Application::guard(w.paginaLotes()->cxGrid1, [&] { w.paginaLotes()->Q_LoteAbatePreco.post(); });
}

void geraPesagens(SessaoCliente &s, TF_OrdemCompraDetalhe &w, int cabecas, int especie,
                  double media)
{
    s.aoAbrir(QStringLiteral("F_GeraPesagemCarcaca"), [=](korva::Form &f) {
        auto &g = static_cast<TF_GeraPesagemCarcaca &>(f);
        g.NumEdit1->setValue(cabecas);
        g.NumEdit3->setValue(especie);
        g.NumEdit2->setValue(media);
        korva::userClick(g.B_Sair); // "Gerar"
        // Set whatever the generation did, so the window always ends.
        g.setModalResult(korva::ModalResult::Ok);
    });
    if (w.paginaLotes()->SpeedButton2->isHidden()) {
        // The button is revealed by its hidden menu entry and the user's own login.
        const QString senha = s.senha();
        s.aoAbrir(QStringLiteral("F_LoginFaturamento"), [senha](korva::Form &f) {
            auto &l = static_cast<TF_LoginFaturamento &>(f);
            l.Edit2->setText(senha);
            korva::userClick(l.B_Ok);
            if (l.modalResult() == korva::ModalResult::None)
                l.close();
        });
        korva::userClick(w.Visualizar1);
    }
    // If the login did not reveal the button, this click throws instead of passing silently.
    clica(w.paginaLotes()->SpeedButton2);
}

void preencheNovaOrdem(TF_OrdemCompraDetalhe &w)
{
    // Each edit is left before the next is entered, so exit handlers run in this order; nothing is
    // saved until grava.
    digita(w, w.DBEdit1, QStringLiteral("2001"));
    digita(w, w.DBEdit2, QStringLiteral("1001"));
    digita(w, w.DBEdit3, QStringLiteral("1"));
    digita(w, w.DBEdt_Procedencia, QStringLiteral("FRI"));
    digita(w, w.DBEdit4, QStringLiteral("1"));
    digita(w, w.DBEdit6, QStringLiteral("1"));
}

} // namespace korva::concorrencia::detalhe
