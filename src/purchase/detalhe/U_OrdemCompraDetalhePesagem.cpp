// The weighing actions of the lots tab: generating carcass weighings (a button revealed by a
// hidden menu entry and a re-login) and reclassifying them.
#include "U_OrdemCompraDetalhe.h"

#include "U_GeraPesagemCarcaca.h"
#include "U_LoginFaturamento.h"
#include "U_ReclassificacaoPesagens.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/popup_menu.h"

#include <QAction>
#include <QWidget>
#include <QWidgetAction>
#include <QKeySequence>

namespace {

const QKeySequence kAtalhoPadrao(Qt::CTRL | Qt::SHIFT | Qt::Key_F12);

} // namespace

void TF_OrdemCompraDetalhe::definePesagem()
{
    // "Visualizar Tudo": no visible menu entry, reached only by its shortcut. A hidden action
    // would also be a disabled one, so the entry is an action whose menu line is an empty,
    // zero-sized widget.
    auto *entrada = new QWidgetAction(this);
    auto *vazio = new QWidget;
    vazio->setFixedSize(0, 0);
    entrada->setDefaultWidget(vazio);
    entrada->setText(tr("Visualizar Tudo"));
    Visualizar1 = entrada;
    Visualizar1->setObjectName(QStringLiteral("Visualizar1"));
    Visualizar1->setShortcut(kAtalhoPadrao);
    PopupMenu1->addAction(Visualizar1);
    korva::events(Visualizar1).onClick = [this](QObject *sender) { Visualizar1Click(sender); };

    // The shortcut is the company's FUNCAO, read whenever the company's switches are.
    auto anterior = Q_Parametros.afterOpen;
    Q_Parametros.afterOpen = [this, anterior](korva::DataSet &ds) {
        if (anterior)
            anterior(ds);
        const QString funcao = ds.isEmpty()
                                   ? QString()
                                   : ds.fieldByName(QStringLiteral("FUNCAO"))->asString().trimmed();
        const QKeySequence atalho(funcao);
        Visualizar1->setShortcut(funcao.isEmpty() || atalho.isEmpty() ? kAtalhoPadrao : atalho);
    };
}

void TF_OrdemCompraDetalhe::gravaLoteEPreco()
{
    for (korva::Query *q : {&Q_LoteAbate, &Q_LoteAbatePreco}) {
        if (q->state() == korva::DataSetState::Edit || q->state() == korva::DataSetState::Insert) {
            q->post();
            q->applyUpdates();
        }
    }
}

void TF_OrdemCompraDetalhe::SpeedButton2Click(QObject *)
{
    gravaLoteEPreco();
    TF_GeraPesagemCarcaca *gera =
        korva::createForm(F_GeraPesagemCarcaca, static_cast<QObject *>(this),
                          TF_GeraPesagemCarcaca::Lote::de(&Q_LoteAbate, &ordem()));
    try {
        gera->showModal();
    } catch (...) {
        gera->free();
        F_GeraPesagemCarcaca = nullptr;
        throw;
    }
    gera->free();
    F_GeraPesagemCarcaca = nullptr;
    // The run may have started the lot: the lot row is read again, so its next save compares
    // the version the run left.
    {
        vRelendoLoteAposPesagem = true;
        struct Relendo {
            bool &flag;
            ~Relendo() { flag = false; }
        } relendo{vRelendoLoteAposPesagem};
        reabreLoteAtual();
    }
    // The price lines of the lot and the lot buttons, as a change of lot refreshes them, except
    // that the header's negotiation data are only ever closed here.
    atualizaLoteAtual(false);
}

void TF_OrdemCompraDetalhe::SpeedButton4Click(QObject *)
{
    gravaLoteEPreco();
    TF_ReclassificacaoPesagens *reclassifica = korva::createForm(
        F_ReclassificacaoPesagens, static_cast<QObject *>(this),
        TF_ReclassificacaoPesagens::Lote::de(&Q_LoteAbatePreco, &Q_LoteAbate, &Q_Parametros));
    try {
        reclassifica->showModal();
    } catch (...) {
        reclassifica->free();
        F_ReclassificacaoPesagens = nullptr;
        throw;
    }
    reclassifica->free();
    F_ReclassificacaoPesagens = nullptr;
    // Closing the weighing writes the lot: its row is read again with the new version.
    reabreLoteAtual();
    reabreLotePreco();
}

void TF_OrdemCompraDetalhe::Visualizar1Click(QObject *)
{
    TF_LoginFaturamento *login =
        korva::createForm(F_LoginFaturamento, static_cast<QObject *>(this));
    bool alterna = false;
    try {
        login->showModal();
        // Only the session user's own login reveals the button.
        alterna = login->conectou && login->current_user == UsuarioBanco();
    } catch (...) {
        login->free();
        F_LoginFaturamento = nullptr;
        throw;
    }
    login->free();
    F_LoginFaturamento = nullptr;
    if (alterna)
        SpeedButton2->setVisible(SpeedButton2->isHidden());
}
