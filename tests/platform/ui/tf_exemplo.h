#pragma once

#include "tf_janela_base.h"

#include "ui_tf_exemplo.h"

// The example window: the base's frame plus its own fields, a search edit whose own Enter
// searches, and a check before the base's OK.
class TF_Exemplo : public TF_Janela_Base, public Ui::TF_Exemplo
{
    Q_OBJECT

public:
    explicit TF_Exemplo(QObject *owner);

    bool createdWithGlobal = false; // F_Exemplo referred to this form in FormCreate
    int buscas = 0;

protected:
    void FormCreate(QObject *sender) override;
    void B_OKClick(QObject *sender) override;

protected slots:
    void Localizar1Click(QObject *sender);
};

extern TF_Exemplo *F_Exemplo;
