#pragma once

#include "platform/db/database.h"
#include "platform/ui/form.h"

#include "ui_C_Login.h"

// The layout of the re-authentication dialogs and what they share: a second, private
// connection (Database_Login) to the server of the module's shared database, opened with the
// typed user name and password. It never runs the after-connect statements nor a transaction,
// and it ends with the dialog.
class TCF_Login : public korva::Form, public Ui::TCF_Login
{
    Q_OBJECT

public:
    korva::Database Database_Login{QStringLiteral("Database_Login")};

    bool conectou = false;  // the typed user and password connected
    QString current_user;   // the confirmed user, in upper case as UsuarioBanco shows it
    int codigo_user = 0;    // that user's database id

protected:
    // falhaFecha: a refused login closes the dialog silently instead of asking again.
    TCF_Login(QObject *owner, bool falhaFecha);

protected slots:
    // The session user's name in the user edit, the focus in the password.
    virtual void FormActivate(QObject *sender);
    virtual void FormKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    virtual void B_OkClick(QObject *sender);
    virtual void B_CancelClick(QObject *sender);

private:
    // Opens Database_Login as the typed user; false when the server refused the login. A server
    // that cannot be reached raises. The password never stays in the parameters.
    bool conecta();

    bool falhaFecha_;
};
