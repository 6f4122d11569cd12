#pragma once

#include "platform/ui/form.h"

#include "ui_U_Erro.h"

#include <exception>

// The module's error window. Its Translate is the application's exception handler (installed by
// DBSync): the database turns the error's message into the user text shown in the memo; the
// error's own (technical) message can be copied from the memo's menu. Errors of a failed
// accounting posting ("CTB_ONLINE") show the list of the posting's inconsistencies instead.
class TF_Erro : public korva::Form, public Ui::TF_Erro
{
    Q_OBJECT

public:
    explicit TF_Erro(QObject *owner);

    // The technical message of the last error shown.
    QString sMensagemTecnica;

    // The exception handler. Never throws: when the user text cannot be had (the connection is
    // lost, the window is already showing), the raw message is shown instead.
    void Translate(QObject *sender, const std::exception &error);

protected slots:
    void SpeedButton1Click(QObject *sender);
    void Copiarinformaestcnicas1Click(QObject *sender);

private:
    void mostraMensagem(const QString &mensagem, const QString &tecnica);
    // Shows the stored inconsistencies of a failed posting; false when none was stored.
    bool mostraInconsistencias();
    void mostraSemTraducao(const QString &mensagem, const QString &tecnica);
};

extern TF_Erro *F_Erro;

// The message an exception carries, as the user would read it (Qt text of its what()).
QString MensagemExcecao(const std::exception &error);
// The error is a row lock another session holds past the session's lock_timeout, or a deadlock
// the server broke by undoing this session's statement.
bool RegistroEmUsoPorOutroUsuario(const std::exception &error);
// The technical text: the user error's technical text when it is one, else the message.
QString MensagemTecnicaExcecao(const std::exception &error);
