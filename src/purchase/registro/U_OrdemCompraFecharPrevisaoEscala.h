#pragma once

#include "C_Form5.h"

#include "ui_U_OrdemCompraFecharPrevisaoEscala.h"

#include <QDate>

// Closes or reopens the slaughter forecast of one production line and one slaughter day. The
// register sets the day, the line and what the button does (from the day's forecast state it
// read), and gives the button its own caption and hint; the caption never decides the action, so
// it reads the same in every language.
class TF_OrdemCompraFecharPrevisaoEscala : public TF_Single_Form5,
                                           public Ui::TF_OrdemCompraFecharPrevisaoEscala
{
    Q_OBJECT

public:
    explicit TF_OrdemCompraFecharPrevisaoEscala(QObject *owner);

    QDate vDataAbate;
    double vIdLinhaProducao = 0;
    enum class Acao { Fechar, Reabrir };
    Acao vAcao = Acao::Fechar;

protected slots:
    void FormShow(QObject *sender) override;
    void B_SairClick(QObject *sender) override;
    void btnFecharClick(QObject *sender);

private:
    void fechar(const QDate &data);
    void reabrir(const QDate &data);
    // Runs the forecast routine and commits the session, as the routine's own block did.
    // True when it ran; an error is shown and leaves the dialog open.
    bool executa(const QString &rotina, const QDate &data);
    int contaOrdens(const QDate &data, bool soPendentes);
};

extern TF_OrdemCompraFecharPrevisaoEscala *F_OrdemCompraFecharPrevisaoEscala;
