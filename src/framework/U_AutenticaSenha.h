#pragma once

#include "C_Form5.h"

#include "ui_U_AutenticaSenha.h"

// Asks for the password of the buyer's e-mail account before mail is sent; nothing is checked
// against a server. The caller fills edtEmail (and edtSenha when a stored password is offered),
// shows it modally and goes on only when Autenticou is true.
class TF_AutenticaSenha : public TF_Single_Form5, public Ui::TF_AutenticaSenha
{
    Q_OBJECT

public:
    explicit TF_AutenticaSenha(QObject *owner);

    bool Autenticou = false;

protected slots:
    void FormShow(QObject *sender) override;
    void B_SairClick(QObject *sender) override;
    void B_ConfirmaClick(QObject *sender);
};

extern TF_AutenticaSenha *F_AutenticaSenha;
