// The weighing actions of the lots tab: generating carcass weighings (a button revealed by a
// hidden menu entry and a re-login) and reclassifying them.
#include "U_OrdemCompraDetalheLotes.h"

#include "U_GeraPesagemCarcaca.h"
#include "U_LoginFaturamento.h"
#include "U_ReclassificacaoPesagens.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/ui/components.h"

#include <QWidget>

void TP_OrdemCompraDetalheLotes::gravaLoteEPreco()
{
    for (korva::Query *q : {&Q_LoteAbate, &Q_LoteAbatePreco}) {
        if (q->state() == korva::DataSetState::Edit || q->state() == korva::DataSetState::Insert) {
            q->post();
            q->applyUpdates();
        }
    }
}

void TP_OrdemCompraDetalheLotes::SpeedButton2Click(QObject *)
{
    gravaLoteEPreco();
    TF_GeraPesagemCarcaca *gera =
        korva::createForm(F_GeraPesagemCarcaca, static_cast<QObject *>(window()),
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

void TP_OrdemCompraDetalheLotes::SpeedButton4Click(QObject *)
{
    gravaLoteEPreco();
    TF_ReclassificacaoPesagens::Lote lote =
        TF_ReclassificacaoPesagens::Lote::de(&Q_LoteAbatePreco, &Q_LoteAbate, nullptr);
    lote.informarAnimaisMortos = parametro("INFORMAR_ANIMAIS_MORTOS") == 1;
    TF_ReclassificacaoPesagens *reclassifica = korva::createForm(
        F_ReclassificacaoPesagens, static_cast<QObject *>(window()),
        lote);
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

void TP_OrdemCompraDetalheLotes::Visualizar1Click(QObject *)
{
    TF_LoginFaturamento *login =
        korva::createForm(F_LoginFaturamento, static_cast<QObject *>(window()));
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
