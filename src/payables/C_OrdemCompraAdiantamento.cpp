#include "C_OrdemCompraAdiantamento.h"

#include <QBoxLayout>

TCF_OrdemCompraAdiantamento::TCF_OrdemCompraAdiantamento(QObject *owner) : TF_DetailGrid5(owner)
{
    inheritDesign(static_cast<Ui::TCF_OrdemCompraAdiantamento &>(*this), Panel_Client);
    // The sheet's button stands in the tool bar, after "&Grava".
    if (auto *barra = qobject_cast<QBoxLayout *>(ToolBar1->layout()))
        barra->insertWidget(barra->indexOf(B_Grava) + 1, B_Imprimir);
    resize(680, 500);
}
