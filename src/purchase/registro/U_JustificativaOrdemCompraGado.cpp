/*
 * Binds the form to the order row held by F_OrdemCompra and, on the B_Sair click, writes that row
 * through to the database and reopens it for editing. Without F_OrdemCompra the form has no data
 * and the click saves nothing.
 */
#include "U_JustificativaOrdemCompraGado.h"

#include "U_OrdemCompra.h"

#include "platform/db/query.h"

TF_JustificativaOrdemCompraGado *F_JustificativaOrdemCompraGado = nullptr;

TF_JustificativaOrdemCompraGado::TF_JustificativaOrdemCompraGado(QObject *owner)
    : TF_Single_Form5(owner)
{
    DS_MainTable.setDataSet(F_OrdemCompra ? F_OrdemCompra->MainTable.get() : nullptr);
    inheritDesign(static_cast<Ui::TF_JustificativaOrdemCompraGado &>(*this), Panel_Client);
    B_Sair->setText(tr("&Gravar"));
}

void TF_JustificativaOrdemCompraGado::B_SairClick(QObject *sender)
{
    TF_Single_Form5::B_SairClick(sender);
    if (!F_OrdemCompra)
        return;
    korva::Query &ordem = *F_OrdemCompra->MainTable;
    const korva::DataSetState estado = ordem.state();
    // Outside Edit and Insert the post is skipped, but apply and commit still run.
    if (estado == korva::DataSetState::Edit || estado == korva::DataSetState::Insert)
        ordem.post();
    ordem.applyUpdates();
    ordem.commitUpdates();
    ordem.edit();
}
