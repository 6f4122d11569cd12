#pragma once

#include "C_DetailGrid5.h"
#include "itens_ordem_compra.h"

#include "platform/ui/data/data_source_component.h"

#include "ui_U_OrdemCompraItens.h"

#include <functional>

// The item editor of an order ("Itens da Compra de Gado"): a record window over the detail
// window's item list. Its caller gives it the order and the assessor's commission before
// NovoRegistro/AlteraRegistro/ExcluiRegistro; it lives for one action.
class TF_OrdemCompraItens : public TF_DetailGrid5, public Ui::TF_OrdemCompraItens
{
    Q_OBJECT

public:
    explicit TF_OrdemCompraItens(QObject *owner);

    // Fields show the item row the base edits (the caller's item list).
    korva::DataSourceComponent DS_Item_Ordem_Compra_Gado{this, "DS_Item_Ordem_Compra_Gado"};

    // The order of the items, as the rules read it.
    ItensOrdemCompra::Ordem ordem;
    // The assessor's commission type: paid per species, may change the rate, and the rate of a
    // species (fails when the type has none).
    bool comissaoPorEspecie = false;
    bool comissaoAlteravel = false;
    std::function<QVariant(double especie)> aliquotaComissaoEspecie;
    // Quantity when the field was entered.
    QVariant quantidade_anterior;

    // Whether the justification memo shows.
    bool justificativaVisivel() const;

protected:
    void FormShow(QObject *sender) override;
    void B_NovoClick(QObject *sender) override;
    void B_GravaClick(QObject *sender) override;

protected slots:
    // Named in this window's design (U_OrdemCompraItens.ui).
    void DBEdit1Exit(QObject *sender);
    void DBEdit1KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void SpeedButton12Click(QObject *sender);
    void DBEdit5Exit(QObject *sender);
    void DBEdit5KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void b_racaClick(QObject *sender);
    void DBEdit2Enter(QObject *sender);

private:
    void aplicaBloqueio();
    void aplicaJustificativa();
};

extern TF_OrdemCompraItens *F_OrdemCompraItens;
