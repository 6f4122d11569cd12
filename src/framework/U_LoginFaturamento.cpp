#include "U_LoginFaturamento.h"

#include <QRegion>

TF_LoginFaturamento *F_LoginFaturamento = nullptr;

TF_LoginFaturamento::TF_LoginFaturamento(QObject *owner) : TCF_Login(owner, true)
{
    setObjectName(QStringLiteral("F_LoginFaturamento"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // The password edit holds the keyboard from the start, its design text selected so that
    // typing replaces it.
    Edit2->setFocus();
    Edit2->selectAll();
    onShow = [this](QObject *sender) { FormShow(sender); };
}

void TF_LoginFaturamento::FormShow(QObject *)
{
    // A region that lies wholly outside the window: nothing of it shows. It must not be empty,
    // since an empty region means no mask at all.
    setMask(QRegion(QRect(QPoint(200, 200), QPoint(399, 182)).normalized()));
    if (Edit2->window() == this) {
        setActiveControl(Edit2);
        Edit2->selectAll();
    }
    update();
}
