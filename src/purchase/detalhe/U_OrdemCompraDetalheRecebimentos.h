#pragma once

#include "U_OrdemCompraDetalhePagina.h"

#include "platform/db/query.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_OrdemCompraDetalheRecebimentos.h"

class QAction;
namespace korva {
class PopupMenu;
}

// The "Recebimento" tab: the order's receipts with the cattle received in the current one, and
// the link to a receiving order (an order row of type 'R' made where the cattle arrived).
class TP_OrdemCompraDetalheRecebimentos : public TP_OrdemCompraDetalhePagina,
                                          public Ui::TCP_OrdemCompraDetalheRecebimentos
{
    Q_OBJECT

public:
    TP_OrdemCompraDetalheRecebimentos(QWidget *aba, IOrdemCompraDetalhe &ordem);
    ~TP_OrdemCompraDetalheRecebimentos() override;

    korva::Query Q_Recebimento;
    korva::DataSourceComponent DS_Recebimento{this, "DS_Recebimento", &Q_Recebimento};
    korva::Query Q_GadoRecebido;
    korva::DataSourceComponent DS_GadoRecebido{this, "DS_GadoRecebido", &Q_GadoRecebido};

    // The receipts' pop-up menu: receipts are made at the receiving, so its entries have no
    // action here and are enabled while the current receipt has received cattle.
    korva::PopupMenu *PopupMenuRecebimento = nullptr;
    QAction *Adiciona3 = nullptr;
    QAction *Modifica3 = nullptr;
    QAction *Exclui3 = nullptr;

    // What the receiving-order toggle does next. Kept beside its caption so a translated
    // caption never changes what a click does.
    enum class ModoVinculo { Vincular, Desfazer };
    ModoVinculo vModoVinculoRecebimento = ModoVinculo::Vincular;

    // The receipts and the cattle of the first one, read again (the tab is entered).
    void Abre();
    // The link panel shows when the company links receiving orders (UTILIZA_ORDEM_RECEBIMENTO).
    void MostraVinculo(bool mostra);
    void VinculaOrdemRecebimento(double idOrdemCompra, const QVariant &idOrdemRecebimento);

public slots:
    // Caption and enabled state of the toggle; false when a released lot refuses the link.
    bool AtualizaBotaoVinculoRecebimento(bool mostraMensagem);
    void DBEditOrdemRecebimentoExit(QObject *sender);
    void bPesquisaOrdemRecebimentoClick(QObject *sender);
    void b_vincularOrdemRecebimentoClick(QObject *sender);

signals:
    // The order's link to a receiving order changed (its owner, property and the species of
    // its invoices may have come or gone with it).
    void VinculoRecebimentoAlterado();

private:
    void defineVinculoRecebimento(ModoVinculo modo);
    void copiaDadosRecebimento();
};
