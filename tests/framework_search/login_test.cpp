// The re-authentication dialogs over a private connection to the test database, with roles of
// their own, and the e-mail password prompt.
#include "bases_fixture.h"

#include "U_AutenticaSenha.h"
#include "U_LoginFaturamento.h"
#include "U_LoginOrdemCompra.h"
#include "funcoes_globais.h"

#include "platform/ui/control_events.h"
#include "platform/ui/popup_menu.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QTemporaryDir>

using korva::test::ModalScript;
using korva::test::TestDatabase;

namespace {

// Creates two login roles with the same password: papel, whose session the module uses, and outro,
// a second valid user. The dialogs under test open a connection of their own from the server named
// in the session's parameters.
class Login : public BasesTest
{
protected:
    void SetUp() override
    {
        BasesTest::SetUp();
        // Roles belong to the whole cluster: names of this program's own.
        const QString pid = QString::number(QCoreApplication::applicationPid());
        papel = "korva_t_comprador_" + pid;
        outro = "korva_t_gerente_" + pid;
        for (const QString &r : {papel, outro}) {
            // A role left by an aborted run under the same process number would make the creation
            // fail.
            exec("DROP ROLE IF EXISTS " + r.toStdString());
            exec("CREATE ROLE " + r.toStdString() + " LOGIN IN ROLE korva_usuario PASSWORD '"
                 + senha.toStdString() + "'");
        }
        // The module's session runs as the buyer, as the host's would.
        DataModule_Library->Database1->detach();
        // A separate connection, because the roles are created and dropped by exec, which must not
        // run as the buyer.
        sessao = TestDatabase::instance().connect(papel.toStdString(), senha.toStdString());
        const auto &c = TestDatabase::instance().cluster();
        servidor = QString::fromStdString("host=" + c.host + " port=" + c.port
                                          + " dbname=" + TestDatabase::instance().name());
        servidorDaSessao(servidor);
    }
    // The server the host named in the session's parameters (they change only while detached).
    void servidorDaSessao(const QString &nome)
    {
        // Changing the parameters does not move the session: the same live connection is attached
        // again. A test can therefore name an unreachable server for the dialog while the module's
        // own queries go on working.
        DataModule_Library->Database1->detach();
        DataModule_Library->Database1->setParams({"SERVER NAME=" + nome});
        DataModule_Library->Database1->attach(sessao.get());
    }
    void TearDown() override
    {
        // The data module holds a plain pointer to this connection, so it has to let go before the
        // connection is closed.
        DataModule_Library->Database1->detach();
        sessao.reset();
        // The roles are dropped after this call, so it has to leave the connection behind exec
        // usable.
        BasesTest::TearDown();
        for (const QString &r : {papel, outro})
            exec("DROP ROLE IF EXISTS " + r.toStdString());
    }
    // Returned as text, to be compared with the dialog's numeric user code. The match is
    // case-sensitive, so the role name has to be given in lower case as the server stores it.
    QString oid(const QString &role)
    {
        return QString::fromStdString(
            scalar("select oid from pg_roles where rolname = '" + role.toStdString() + "'"));
    }

    // Mixed case on purpose: a password folded to either case on its way to the server would be
    // refused.
    const QString senha = QStringLiteral("Boi.Gordo42");
    QString papel, outro, servidor;
    korva::test::Connection sessao;
};

// Stands for a key press: the menu both recognises the shortcut and runs its entry, so the dialog
// has already acted when this returns.
void tecla(korva::Form &f, Qt::Key key)
{
    EXPECT_TRUE(f.popupMenu()->isShortCut(QKeySequence(key)));
}

TEST_F(Login, PasswordWithCapitalsReachesTheServerAsTypedAndTheLowerCaseNameFindsTheUser)
{
    TF_LoginOrdemCompra *f = korva::createForm(F_LoginOrdemCompra, app.get());
    // Local to the test, and has to outlive showModal, during which its callback runs.
    ModalScript script;
    script.expect("F_LoginOrdemCompra", [&](korva::Form &) {
        EXPECT_EQ(f->Edit1->text(), papel.toUpper()); // the session user, as UsuarioBanco
        EXPECT_EQ(f->activeControl(), f->Edit2);
        f->Edit1->setText(papel); // typed in lower case
        f->Edit2->setText(senha);
        tecla(*f, Qt::Key_Return);
    });
    EXPECT_EQ(f->showModal(), korva::ModalResult::Ok);
    EXPECT_TRUE(f->conectou);
    // The name comes back in capitals although it was typed in lower case: korva_t_comprador_123
    // gives KORVA_T_COMPRADOR_123. A plain comparison with the session user therefore works.
    EXPECT_EQ(f->current_user, UsuarioBanco()); // what callers compare with
    EXPECT_EQ(QString::number(f->codigo_user), oid(papel));
    // The connection stays open after the dialog closes, for the caller to use, but neither the
    // password nor an open transaction is left on it.
    EXPECT_TRUE(f->Database_Login.isConnected());
    EXPECT_FALSE(f->Database_Login.hasParam("PASSWORD"));
    EXPECT_FALSE(f->Database_Login.inTransaction());
    f->free();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Login, WrongPasswordAsksAgainAndEscLeavesWithoutAUser)
{
    TF_LoginOrdemCompra *f = korva::createForm(F_LoginOrdemCompra, app.get());
    ModalScript script;
    script.expect("F_LoginOrdemCompra", [&](korva::Form &) {
        dialogs->expectMessage(korva::MessageKind::Error, "Senha e usuário não combinam !");
        // Differs from the right password in case alone.
        f->Edit2->setText(senha.toLower()); // the capitals count
        korva::userClick(f->B_Ok);
        EXPECT_FALSE(f->conectou);
        EXPECT_TRUE(f->current_user.isEmpty());
        EXPECT_EQ(f->modalResult(), korva::ModalResult::None); // still open for a retry
        EXPECT_EQ(f->activeControl(), f->Edit2);
        // The password is removed after a refused attempt too, not just after a successful one.
        EXPECT_FALSE(f->Database_Login.hasParam("PASSWORD"));
        tecla(*f, Qt::Key_Escape);
    });
    EXPECT_EQ(f->showModal(), korva::ModalResult::Cancel);
    EXPECT_FALSE(f->conectou);
    EXPECT_TRUE(f->current_user.isEmpty());
    f->free();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The dialog accepts any valid user, not just the session's. Whether a different one will do is
// for the caller to decide, from current_user and codigo_user.
TEST_F(Login, AnotherValidUserIsConfirmedWithItsOwnId)
{
    TF_LoginOrdemCompra *f = korva::createForm(F_LoginOrdemCompra, app.get());
    ModalScript script;
    script.expect("F_LoginOrdemCompra", [&](korva::Form &) {
        f->Edit1->setText(outro.toUpper());
        f->Edit2->setText(senha);
        korva::userClick(f->B_Ok);
    });
    f->showModal();
    EXPECT_TRUE(f->conectou);
    EXPECT_EQ(f->current_user, outro.toUpper()); // the caller sees it is not the session user
    // The id belongs to the user who logged in here, not to the one running the session.
    EXPECT_EQ(QString::number(f->codigo_user), oid(outro));
    f->free();
}

TEST_F(Login, UnreachableServerShowsItsCauseInsteadOfAWrongPassword)
{
    // PostgreSQL's client takes a host that starts with a slash as a socket folder, so the attempt
    // fails locally without touching the network.
    QTemporaryDir vazio; // a socket folder where nothing listens
    servidorDaSessao("host=" + vazio.path() + " dbname=x");
    TF_LoginOrdemCompra *f = korva::createForm(F_LoginOrdemCompra, app.get());
    ModalScript script;
    script.expect("F_LoginOrdemCompra", [&](korva::Form &) {
        f->Edit2->setText(senha);
        korva::userClick(f->B_Ok);
        // The cause arrives as an exception in the error handler, not as the message about a wrong
        // password, for which no answer is scripted here.
        EXPECT_EQ(errors.size(), 1);
        EXPECT_FALSE(errors.value(0).contains(senha));
        EXPECT_FALSE(f->conectou);
        // The visible dialog stays open after a connection error, so the test has to leave it.
        korva::userClick(f->B_Cancel);
    });
    EXPECT_EQ(f->showModal(), korva::ModalResult::Cancel);
    f->free();
}

// Nothing of the invisible dialog can be clicked: an unreachable server shows its error and
// the dialog closes without a connection.
TEST_F(Login, InvisibleLoginClosesWhenTheServerCannotBeReached)
{
    QTemporaryDir vazio; // a socket folder where nothing listens
    servidorDaSessao("host=" + vazio.path() + " dbname=x");
    TF_LoginFaturamento *f = korva::createForm(F_LoginFaturamento, app.get());
    ModalScript script;
    script.expect("F_LoginFaturamento", [&](korva::Form &) {
        f->Edit2->setText(senha);
        tecla(*f, Qt::Key_Return);
        EXPECT_EQ(errors.size(), 1);
        EXPECT_FALSE(errors.value(0).contains(senha));
        // Unlike the visible dialog, this one has to set its result by itself; otherwise showModal
        // would wait for a user who sees nothing.
        EXPECT_EQ(f->modalResult(), korva::ModalResult::Cancel);
        if (f->modalResult() == korva::ModalResult::None)
            korva::userClick(f->B_Cancel); // keeps a failing run from waiting
    });
    EXPECT_EQ(f->showModal(), korva::ModalResult::Cancel);
    EXPECT_FALSE(f->conectou);
    EXPECT_FALSE(f->Database_Login.hasParam("PASSWORD"));
    f->free();
}

TEST_F(Login, InvisibleLoginClosesWithTheOutcomeAndNoMessage)
{
    struct Caso
    {
        QString senha;
        bool conectou;
    };
    // The right password and a wrong one: both close the dialog, and conectou alone tells them
    // apart.
    for (const Caso &c : {Caso{senha, true}, Caso{"errada", false}}) {
        SCOPED_TRACE(c.senha.toStdString());
        TF_LoginFaturamento *f = korva::createForm(F_LoginFaturamento, app.get());
        EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
        ModalScript script;
        script.expect("F_LoginFaturamento", [&](korva::Form &) {
            // Nothing of the window shows: its region lies outside it, and is not empty.
            EXPECT_FALSE(f->mask().isEmpty());
            // In Qt an empty mask means no mask, which would show the whole window. Hiding it
            // takes a region that has an area but does not touch the window.
            EXPECT_FALSE(f->mask().intersects(f->rect()));
            EXPECT_EQ(f->activeControl(), f->Edit2);
            // The initial text is selected, so typing replaces it and it does not become part of
            // the password.
            EXPECT_EQ(f->Edit2->selectedText(), "edit2");
            f->Edit2->setText(c.senha);
            tecla(*f, Qt::Key_Return);
        });
        f->showModal();
        EXPECT_EQ(f->conectou, c.conectou);
        f->free();
    }
    // A wrong password is an ordinary outcome here: it raises no error, whereas an unreachable
    // server does.
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Login, EmailPasswordOfBlanksIsRefused)
{
    // Created without an owner, so freeing it is up to the test.
    TF_AutenticaSenha *f = korva::createForm(F_AutenticaSenha, nullptr);
    f->edtEmail->setText("comprador@frigorifico.test");
    // Set by the caller before the dialog opens, so a true value afterwards comes from the
    // confirmation.
    f->Autenticou = false;
    ModalScript script;
    script.expect("F_AutenticaSenha", [&](korva::Form &) {
        // The address is given by the caller, and the user cannot change it here.
        EXPECT_FALSE(f->edtEmail->isEnabled());
        EXPECT_LT(f->B_Confirma->x(), f->B_Sair->x());
        dialogs->expectMessage(korva::MessageKind::Information, "Informe a senha e confirme!");
        // Three blanks count as no password: the dialog stays open and returns to the field.
        f->edtSenha->setText("   ");
        korva::userClick(f->B_Confirma);
        EXPECT_EQ(f->modalResult(), korva::ModalResult::None);
        EXPECT_EQ(f->activeControl(), f->edtSenha);
        f->edtSenha->setText("s3nha");
        korva::userClick(f->B_Confirma);
    });
    f->showModal();
    EXPECT_TRUE(f->Autenticou);
    // The caller reads the password from the field after the dialog closes, so the form must not
    // be freed earlier.
    EXPECT_EQ(f->edtSenha->text(), "s3nha");
    f->free();
}

} // namespace
