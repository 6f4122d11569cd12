// "Visualizar Tudo" on the order detail window: the hidden entry that reveals the weighing
// generator after a login of the session's own user.
#include "detalhe_fixture.h"

#include "U_LoginFaturamento.h"
#include "U_OrdemCompraDetalhe.h"
#include "funcoes_globais.h"

#include "platform/ui/control_events.h"
#include "platform/ui/popup_menu.h"

#include <QAction>

namespace {

class Liberacao : public DetalheTest
{
};

// Four logins run through one open detail window, and the button's state after each shows whether
// it counted: another valid user and a wrong password leave it hidden, the right login shows it,
// and a second right login hides it again.
TEST_F(Liberacao, OnlyTheSessionUsersLoginTogglesTheGenerationButton)
{
    // PostgreSQL roles belong to the whole cluster, not to one database, so the process id keeps
    // parallel runs apart.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString papel = "korva_t_pesagem_" + pid;
    const QString outro = "korva_t_pesagem_outro_" + pid;
    const QString senha = QStringLiteral("Carcaca.21");
    for (const QString &r : {papel, outro}) {
        exec("DROP ROLE IF EXISTS " + r.toStdString());
        exec("CREATE ROLE " + r.toStdString() + " LOGIN IN ROLE korva_usuario PASSWORD '"
             + senha.toStdString() + "'");
    }
    // papel alone gets a company row, under its upper-case name; outro is a valid login without
    // one.
    exec("INSERT INTO korva.usuario_empresa VALUES (upper('" + papel.toStdString() + "'), 1);"
         "UPDATE korva_pec.parametros SET funcao = 'Ctrl+F11' WHERE codigo_empresa = 1");
    ordem(1, 0, "PE");
    korva::Database &db = database();
    db.detach();
    const auto &c = korva::test::TestDatabase::instance().cluster();
    db.setParams({QString::fromStdString("SERVER NAME=host=" + c.host + " port=" + c.port
                                         + " dbname=" + korva::test::TestDatabase::instance().name())});
    auto sessao = korva::test::TestDatabase::instance().connect(papel.toStdString(),
                                                                senha.toStdString());
    korva::test::exec(sessao.get(), "CALL korva.set_nls_parameters(); CALL pkg_korva.set_empresa(1)");
    db.attach(sessao.get());
    QString ultimo;
    auto entra = [&](const QString &usuario, const QString &comSenha) {
        // The handler runs later, when the login form opens, so usuario and comSenha are captured
        // by copy; references to entra's parameters would be dead by then. ultimo outlives the
        // handler and only feeds a failure message.
        script->expect("F_LoginFaturamento", [&, usuario, comSenha](korva::Form &f) {
            auto &l = static_cast<TF_LoginFaturamento &>(f);
            l.Edit1->setText(usuario);
            l.Edit2->setText(comSenha);
            korva::click(l.B_Ok);
            ultimo = QString::number(l.conectou) + " " + l.current_user + " " + UsuarioBanco();
        });
    };
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        // The entry has no visible menu line; the company's FUNCAO is its shortcut.
        ASSERT_NE(w.Visualizar1, nullptr);
        ASSERT_NE(w.popupMenu(), nullptr);
        EXPECT_EQ(w.Visualizar1->shortcut(), QKeySequence(QStringLiteral("Ctrl+F11")));
        EXPECT_TRUE(w.paginaLotes()->SpeedButton2->isHidden());
        // The login form opens inside isShortCut, so entra has to queue its answer before atalho
        // is called.
        const auto atalho = [&w] {
            EXPECT_TRUE(w.popupMenu()->isShortCut(QKeySequence(QStringLiteral("Ctrl+F11"))));
        };

        entra(outro, senha); // another valid user
        atalho();
        EXPECT_TRUE(w.paginaLotes()->SpeedButton2->isHidden());

        entra(papel, QStringLiteral("errada")); // a wrong password
        atalho();
        EXPECT_TRUE(w.paginaLotes()->SpeedButton2->isHidden());

        entra(papel, senha);
        atalho();
        EXPECT_FALSE(w.paginaLotes()->SpeedButton2->isHidden()) << ultimo.toStdString();

        entra(papel, senha); // used again, it hides the button
        atalho();
        EXPECT_TRUE(w.paginaLotes()->SpeedButton2->isHidden());
    });
    script->verify();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // The database object was given only a raw pointer to this session, so it is detached before
    // sessao is released and then given the fixture's connection again.
    db.detach();
    sessao.reset();
    db.attach(conn.get());
    for (const QString &r : {papel, outro})
        exec("DROP ROLE IF EXISTS " + r.toStdString());
}

} // namespace
