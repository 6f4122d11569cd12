// Live-weight negotiation of the order as a whole (the order-level figures of the "Peso Vivo"
// tab: real yield, travel loss and loss/surplus per head against the carcass weighings) and the
// switch that opens or closes the header's negotiation data as the current lot is released for
// invoicing or not. Every weight and yield is worked out by the server in numeric; the window
// only copies the results. The negotiation per lot is a page of its own
// (TP_OrdemCompraDetalhePesoVivoLote).
#include "U_OrdemCompraDetalhe.h"

#include "U_OrdemCompra.h"

#include "platform/db/field.h"
#include "platform/ui/components.h"

#include <QPalette>

namespace {

korva::Field *campo(const korva::DataSet &ds, const char *nome)
{
    return ds.fieldByName(QString::fromUtf8(nome));
}

void pinta(QWidget *w, QPalette::ColorRole habilitado, QPalette::ColorRole desabilitado,
           bool habilita)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, w->window()->palette().color(habilita ? habilitado : desabilitado));
    w->setPalette(p);
}

} // namespace

void TF_OrdemCompraDetalhe::defineNegociacaoPesoVivo()
{
    Q_TotaisNegociacaoPesoVivo.setName(QStringLiteral("Q_TotaisNegociacaoPesoVivo"));
    Q_TotaisNegociacaoPesoVivo.setDatabaseName(QStringLiteral("Data_Base"));
    // No row when the order has no carcass weighing.
    Q_TotaisNegociacaoPesoVivo.sql().setLines({
        QStringLiteral("select /*PRG# 3362*/"),
        QStringLiteral("       case when coalesce(CAST(:PESO_ORIGEM AS numeric), 0) = 0 then 0"),
        QStringLiteral("            else coalesce(t.peso_abate, 0) / CAST(:PESO_ORIGEM AS numeric) * 100 end rendimento_real,"),
        QStringLiteral("       round((coalesce(CAST(:PESO_ORIGEM AS numeric), 0)"),
        QStringLiteral("              - coalesce(CAST(:PESO_LIQUIDO_BALANCAO AS numeric), 0)) / t.cabecas, 2) quebra_peso_viagem_cb,"),
        QStringLiteral("       round((coalesce(CAST(:PESO_ORIGEM AS numeric), 0)"),
        QStringLiteral("              * round(coalesce(CAST(:RENDIMENTO_NEGOCIADO AS numeric), 0) / 100, 2)"),
        QStringLiteral("              - coalesce(t.peso_abate, 0)) / t.cabecas, 2) quebra_sobra_cb,"),
        QStringLiteral("       CAST(:PESO_LIQUIDO_BALANCAO AS numeric) peso_liquido_balancao"),
        QStringLiteral("  from (select count(*) cabecas, sum(c.peso1 + coalesce(c.peso2, 0)) peso_abate"),
        QStringLiteral("          from korva_pec.carcaca_pesagem c"),
        QStringLiteral("          join korva_pec.lote_abate la on la.id_lote_abate = c.id_lote_abate"),
        QStringLiteral("         where la.id_ordem_compra_gado = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)) t"),
        QStringLiteral(" where t.cabecas > 0"),
    });
}

// ---- order level --------------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::CalculaNegociacaoPesoVivo()
{
    korva::Query &oc = ordem();
    editaOrdem();
    Q_TotaisNegociacaoPesoVivo.close();
    Q_TotaisNegociacaoPesoVivo.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setValue(numeroOrdem());
    Q_TotaisNegociacaoPesoVivo.paramByName(QStringLiteral("PESO_ORIGEM"))
        .setValue(campo(oc, "PESO_ORIGEM")->value());
    Q_TotaisNegociacaoPesoVivo.paramByName(QStringLiteral("RENDIMENTO_NEGOCIADO"))
        .setValue(campo(oc, "RENDIMENTO_NEGOCIADO")->value());
    Q_TotaisNegociacaoPesoVivo.paramByName(QStringLiteral("PESO_LIQUIDO_BALANCAO"))
        .setValue(campo(oc, "PESO_LIQUIDO_BALANCAO")->value());
    Q_TotaisNegociacaoPesoVivo.open();
    // Without weighings there is nothing to compare: the three figures are 0 and the balance
    // weight stays as stored.
    const bool semPesagem = Q_TotaisNegociacaoPesoVivo.isEmpty();
    for (const char *nome : {"RENDIMENTO_REAL", "QUEBRA_PESO_VIAGEM_CB", "QUEBRA_SOBRA_CB"})
        campo(oc, nome)->setValue(semPesagem ? QVariant(0)
                                             : campo(Q_TotaisNegociacaoPesoVivo, nome)->value());
    if (!semPesagem)
        campo(oc, "PESO_LIQUIDO_BALANCAO")
            ->setValue(campo(Q_TotaisNegociacaoPesoVivo, "PESO_LIQUIDO_BALANCAO")->value());
}

void TF_OrdemCompraDetalhe::edtPesoOrigemExit(QObject *) { CalculaNegociacaoPesoVivo(); }
void TF_OrdemCompraDetalhe::edtRendimentoNegociadoExit(QObject *) { CalculaNegociacaoPesoVivo(); }
void TF_OrdemCompraDetalhe::edtLucroLoteExit(QObject *) { CalculaNegociacaoPesoVivo(); }
void TF_OrdemCompraDetalhe::edtReducaoCustoExit(QObject *) { CalculaNegociacaoPesoVivo(); }

// ---- the negotiation data of the header ---------------------------------------------------------

void TF_OrdemCompraDetalhe::liberaDadosNegociacao(bool libera)
{
    const bool escalaFechada = existeEscalaAbate();
    // An approved order keeps its parties (assessor, owner, property, slaughter responsible)
    // locked, whatever a lot action opens.
    const QString s = situacaoOrdem();
    const bool aprovada = parametro("APROVACAO_ORDEM_COMPRA") == 1
                          && (s == QLatin1String("AP") || s == QLatin1String("RE")
                              || s == QLatin1String("FE"));
    struct Codigo {
        QWidget *campo;
        QWidget *botao;
        bool habilita;
    };
    const Codigo codigos[] = {
        {DBEdit1, SpeedButton12, libera && !aprovada},
        {DBEdit2, SpeedButton9, !escalaFechada && !aprovada},
        {DBEDT_ResponsavelAbate, BTN_ResponsavelAbate, !escalaFechada && !aprovada},
        {DBEdit3, SpeedButton10, !escalaFechada && !aprovada},
        {DBEdit4, b_moeda, libera},
        {DBEdt_Procedencia, b_destino_abate, libera},
    };
    for (const Codigo &c : codigos) {
        korva::setEnabled(c.campo, c.habilita);
        korva::setEnabled(c.botao, c.habilita);
        pinta(c.campo, QPalette::Base, QPalette::Window, c.habilita);
    }
    for (QWidget *c : {static_cast<QWidget *>(DBDateEmbarque), static_cast<QWidget *>(DBDateAbate),
                       static_cast<QWidget *>(cxDBRadioGroup1), static_cast<QWidget *>(DBCheckBox2),
                       static_cast<QWidget *>(rgPesoMorto), static_cast<QWidget *>(DBCheckBox4),
                       static_cast<QWidget *>(DBCheckBox1), static_cast<QWidget *>(paginaFormasPagamento_->SpeedButton15),
                       static_cast<QWidget *>(paginaFormasPagamento_->SpeedButton16)})
        korva::setEnabled(c, libera);
    for (QWidget *c : {static_cast<QWidget *>(edtPesoOrigem), static_cast<QWidget *>(edtRendimentoNegociado),
                       static_cast<QWidget *>(edtLucroLote), static_cast<QWidget *>(edtReducaoCusto)}) {
        korva::setEnabled(c, libera);
        pinta(c, QPalette::Base, QPalette::Button, libera);
    }
    // Opening the negotiation for a lot does not undo the approved-order lock: with the
    // negotiation locked on approval, slaughter type, weighing on the scale, negotiation type
    // and currency stay closed.
    if (libera && aprovada && parametro("BLOQ_NEGOCIACAO_OC_APROVADA") == 1) {
        for (QWidget *c : {static_cast<QWidget *>(cxDBRadioGroup1), static_cast<QWidget *>(DBCheckBox2),
                           static_cast<QWidget *>(rgPesoMorto), static_cast<QWidget *>(b_moeda)})
            korva::setEnabled(c, false);
        korva::setEnabled(DBEdit4, false);
        pinta(DBEdit4, QPalette::Base, QPalette::Window, false);
    }
    // The advances panel follows the schedule: open exactly when a lot of the order has its
    // schedule closed.
    paginaAdiantamentos_->HabilitaBotoes(escalaFechada);
}
