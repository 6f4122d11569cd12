#include "C_OrdemCompraAdiantamento.h"

#include <QBoxLayout>

TCF_OrdemCompraAdiantamento::TCF_OrdemCompraAdiantamento(QObject *owner) : TF_DetailGrid5(owner)
{
    inheritDesign(static_cast<Ui::TCF_OrdemCompraAdiantamento &>(*this), Panel_Client);
    // The sheet's button stands in the tool bar, after "&Grava".
    if (auto *barra = qobject_cast<QBoxLayout *>(ToolBar1->layout()))
        barra->insertWidget(barra->indexOf(B_Grava) + 1, B_Imprimir);
    resize(680, 500);
    // The payee's name is kept in upper case, as typed.
    connect(DBEdit8, &QLineEdit::textEdited, DBEdit8, [this](const QString &texto) {
        const QString maiusculo = texto.toUpper();
        if (maiusculo == texto)
            return;
        const int cursor = DBEdit8->cursorPosition();
        DBEdit8->setText(maiusculo);
        DBEdit8->setCursorPosition(cursor);
    });
}
