/*
 * Confirms a user by opening a second connection with the typed name and password. The OK handler
 * calls conecta(), and its outcome decides between three ends: the user's name and id are stored
 * and the dialog ends with Ok, the dialog ends with Cancel, or it stays open for another try.
 * Callers read the outcome from conectou, current_user and codigo_user after the modal show.
 */
#include "C_Login.h"
#include "catalogo_framework.h"

#include "U_Datamodule_Library.h"
#include "funcoes_globais.h"

#include "platform/db/database_error.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/ui/control_events.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

TCF_Login::TCF_Login(QObject *owner, bool falhaFecha) : korva::Form(owner), falhaFecha_(falhaFecha)
{
    RegistraCatalogoFramework();
    setupDesign(static_cast<Ui::TCF_Login &>(*this));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setPosition(Position::ScreenCenter);
    setKeyPreview(true);
    setPopupMenu(PopupMenu1);
}

void TCF_Login::FormActivate(QObject *)
{
    // Runs at each activation, so a name typed earlier is replaced by the session user's.
    Edit1->setText(UsuarioBanco());
    setActiveControl(Edit2);
    Edit2->selectAll();
}

void TCF_Login::FormKeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    // Both the main Enter key and the keypad's confirm; the handler relies on key preview to see
    // keys typed in the edits.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        korva::click(B_Ok);
    else if (key == Qt::Key_Escape)
        korva::click(B_Cancel);
}

bool TCF_Login::conecta()
{
    const QString servidor =
        QStringLiteral("SERVER NAME=")
        + DataModule_Library->Database1->paramValue(QStringLiteral("SERVER NAME"));
    // Roles are lower-case names; the user may type the name as UsuarioBanco shows it.
    const QString usuario = QStringLiteral("USER NAME=") + Edit1->text().trimmed().toLower();
    // An earlier attempt may have left the connection open; it is closed before the parameters
    // change.
    Database_Login.close();
    // The password goes to the server exactly as typed.
    Database_Login.setParams({servidor, usuario, QStringLiteral("PASSWORD=") + Edit2->text()});
    bool recusado = false;
    try {
        Database_Login.open();
    } catch (const korva::DatabaseError &e) {
        // Removed before the rethrow below too, so that no way out of this method keeps the
        // password.
        Database_Login.removeParam(QStringLiteral("PASSWORD"));
        // Only this SQLSTATE, invalid authorization, counts as a refusal and gives false; any
        // other code goes on to B_OkClick as an exception.
        if (e.sqlState() != QLatin1String("28000"))
            throw; // the server could not be reached: the error window says why
        recusado = true;
    }
    Database_Login.removeParam(QStringLiteral("PASSWORD"));
    return !recusado && Database_Login.isConnected();
}

void TCF_Login::B_OkClick(QObject *)
{
    bool conectado = false;
    try {
        conectado = conecta();
    } catch (...) {
        // The server could not be reached: its error shows, and the dialog that closes on a
        // failed login (invisible, so nothing else could close it) closes all the same.
        conectou = false;
        // The result is set before the rethrow, because nothing after the throw runs.
        if (falhaFecha_)
            setModalResult(korva::ModalResult::Cancel);
        throw;
    }
    if (conectado) {
        conectou = true;
        // The connection used the lower-case form and the lookup below needs the upper-case one: "
        // caixa1 " connects as caixa1 and is stored as CAIXA1.
        current_user = Edit1->text().trimmed().toUpper();
        korva::Query usuario;
        // The id is read through the database named Data_Base, not through the private connection
        // just opened.
        usuario.setDatabaseName(QStringLiteral("Data_Base"));
        usuario.sql().setLines({QStringLiteral("SELECT user_id id FROM korva.all_users"),
                                QStringLiteral("WHERE  username = :usuario ")});
        usuario.paramByName(QStringLiteral("usuario")).setAsString(current_user);
        usuario.open();
        codigo_user = int(usuario.fieldByName(QStringLiteral("id"))->asInteger());
        setModalResult(korva::ModalResult::Ok);
        return;
    }
    conectou = false;
    if (falhaFecha_) {
        setModalResult(korva::ModalResult::Cancel);
        return;
    }
    korva::dialogs().message(korva::MessageKind::Error,
                             tr("Senha e usuário não combinam !"), korva::MessageButtons::Ok);
    current_user.clear();
    // The user name stays as typed; only the password gets the focus again.
    setActiveControl(Edit2);
}

void TCF_Login::B_CancelClick(QObject *)
{
    // Drops a connection that an earlier OK may have opened.
    Database_Login.close();
    setModalResult(korva::ModalResult::Cancel);
}
