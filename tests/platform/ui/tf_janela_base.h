#pragma once

#include "platform/ui/form.h"

#include "ui_tf_janela_base.h"

// A small base window: tool bar with OK and Sair, a popup menu with Ctrl+S and Esc, Enter
// moving to the next field (a memo keeps it), and a client area for derived windows.
class TF_Janela_Base : public korva::Form, public Ui::TF_Janela_Base
{
    Q_OBJECT

public:
    explicit TF_Janela_Base(QObject *owner);

// Handlers named in the design.
protected slots:
    virtual void FormCreate(QObject *sender);
    virtual void FormShow(QObject *sender);
    virtual void FormKeyPress(QObject *sender, QChar &key);
    virtual void B_OKClick(QObject *sender);
    virtual void B_SairClick(QObject *sender);
    void Grava1Click(QObject *sender);
    void Sair1Click(QObject *sender);
};
