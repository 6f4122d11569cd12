#pragma once

#include "C_Base.h"

#include "ui_C_Pesquisa5.h"

// A small search window that stays on top of the window it searches for, centred, with only the
// window's close button. Its pop-up menu has "&Sair" (Esc: closes it) and "&Localizar" (F9:
// runs the derived window's search).
class TF_Pesquisa5 : public TF_Base, public Ui::TF_Pesquisa5
{
    Q_OBJECT

public:
    explicit TF_Pesquisa5(QObject *owner);

protected slots:
    void Sair1Click(QObject *sender) override;
    virtual void Localizar1Click(QObject *sender);
};
