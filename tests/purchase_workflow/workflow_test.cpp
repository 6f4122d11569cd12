// Closing, cancelling, calculating and approving orders, and undoing each, from the register's
// state buttons and from the detail window; the partner webhook is a fake on 127.0.0.1 and the
// re-login a real second connection as a role of the test's own.
#include "detalhe_fixture.h"

#include "fake_partner.h"

#include "U_JustificativaOrdemCompraGado.h"
#include "U_LoginOrdemCompra.h"
#include "U_OrdemCompraJustificativaPreco.h"
#include "funcoes_globais.h"
#include "user_error.h"

#include "platform/db/transaction_scope.h"
#include "platform/ui/control_events.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using korva::MessageKind;
using korva::test::TestDatabase;
namespace ModalResult = korva::ModalResult;

namespace {

// The questions used by more than one test. The undo-close and cancel texts are written out where
// they are expected, so a changed wording has to be followed in both places.
const QString Fechar = QStringLiteral("Deseja fechar a ordem selecionada?");
const QString Aprovar = QStringLiteral("Deseja aprovar a ordem selecionada?");
const QString DesfazerAprovar = QStringLiteral("Deseja desfazer aprovação?");

// Tests seed orders with SQL, drive the real register or detail window, and then compare two views
// of the same row: servidor() and historico() read what the database stores, while fieldByName()
// and campo() read what the window holds. Dialogs are queued beforehand: dialogs takes the message
// boxes, script takes the forms.
class Workflow : public DetalheTest
{
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        // Attachments, the partner's configuration and its log start empty in each test, so fixed
        // ids such as API 1 can be inserted and a bare count or an unfiltered SELECT on
        // workflow_anexo sees this test's rows only. The parameter row of company 2 may already be
        // there, hence ON CONFLICT.
        exec(R"(
            TRUNCATE korva_ger.workflow_anexo, korva_mat.integracao_log,
                     korva_mat.integracao_recurso, korva_mat.integracao_api CASCADE;
            INSERT INTO korva_pec.parametro_ordem_compra_gado (codigo_empresa) VALUES (2)
                ON CONFLICT DO NOTHING;
        )");
    }

    // The role can go only after its own connection: a transaction still open there could hold
    // locks against the drop. DROP OWNED comes first because PostgreSQL refuses to drop a role
    // that still owns objects or holds privileges, and it fails for an unknown role, so nothing is
    // done when papel was never set.
    void TearDown() override
    {
        DetalheTest::TearDown();
        if (!papel.empty()) {
            sessao.reset();
            exec("DROP OWNED BY " + papel + "; DROP ROLE IF EXISTS " + papel);
        }
    }

    // Payment terms of an order with these percentages.
    void prazos(int id, const std::vector<std::string> &percentuais)
    {
        // Ids are the order's id times 100 plus a running number: order 702 with two terms gets
        // 70201 and 70202, so orders do not collide below 100 terms. The percentages are strings
        // pasted into the SQL, so "39.99" reaches the server as an exact numeric literal and never
        // passes through a double.
        int n = 0;
        for (const std::string &p : percentuais)
            exec("INSERT INTO korva_pec.forma_pagamento_ordem_compra "
                 "(id_forma_pagamen_ordem_compra, id_ordem_compra_gado, codigo_forma_pagamento, "
                 "porcentagem) VALUES ("
                 + std::to_string(id * 100 + ++n) + ", " + std::to_string(id) + ", 1, " + p + ")");
    }

    // An item of species 1; situacao 'AM' is a price above the table's margin.
    void item(int id, int ordemId, const std::string &situacao = "N")
    {
        // Quantity, weight and price are the same for each item made here, so situacao is the one
        // thing that makes a close ask for a justification or not. The caller picks the item id
        // and must keep it unique within the test.
        exec("INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, "
             "id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba, "
             "situacao) VALUES (" + std::to_string(id) + ", " + std::to_string(ordemId)
             + ", 1, 10, 18, 300, '" + situacao + "')");
    }

    // Reuses the register window if it is already open and searches again, since rows seeded by
    // SQL after the last search are not in MainTable yet. A missing order is reported with EXPECT
    // because ASSERT cannot be used in a function that returns a value; the test then goes on with
    // whatever row is current.
    TF_OrdemCompra *registro(int id)
    {
        TF_OrdemCompra *r = F_OrdemCompra ? F_OrdemCompra : abre();
        korva::userClick(r->B_Localiza);
        EXPECT_TRUE(r->MainTable->locate("Número Ordem Compra", id)) << "order " << id;
        return r;
    }

    // The column is pasted in as an SQL expression, so a call such as to_char(data_fechamento,
    // 'YYYY-MM-DD') works as well as a plain name. NULL comes back as an empty string; a
    // comparison with "" therefore means null or empty.
    std::string servidor(int id, const std::string &coluna)
    {
        return scalar("SELECT coalesce(" + coluna + "::text, '') FROM korva_pec.ordem_compra_gado"
                      " WHERE id_ordem_compra_gado = " + std::to_string(id));
    }
    // The history types in the order of their ids, joined by commas: an approval that was then
    // undone reads "AP,CA", and an order without history reads "".
    std::string historico(int id)
    {
        return scalar("SELECT coalesce(string_agg(tipo, ',' ORDER BY "
                      "id_historico_aprovacao_compra), '') "
                      "FROM korva_pec.historico_aprovacao_compra WHERE id_ordem_compra_gado = "
                      + std::to_string(id));
    }
    // Today by the database's clock, not the test process's, because the closing dates it is
    // compared with are read back from the server.
    std::string hoje() { return scalar("SELECT to_char(LOCALTIMESTAMP, 'YYYY-MM-DD')"); }

    // The module's session runs as a role of this test with a password, as the host's would,
    // allowed to approve the first company's orders.
    void sessaoComSenha()
    {
        // Roles belong to the whole PostgreSQL server and not to one database, so the process id
        // keeps runs side by side from sharing one. The DROP below clears a role left by an
        // earlier run that had the same id.
        const std::string pid = std::to_string(QCoreApplication::applicationPid());
        papel = "korva_t_aprovador_" + pid;
        exec("DROP ROLE IF EXISTS " + papel);
        exec("CREATE ROLE " + papel + " LOGIN IN ROLE korva_usuario PASSWORD '" + senha + "'");
        // User names are stored in upper case in these tables, hence upper() around the role's
        // name. The role gets the approval right and access to company 1, and employee 7 becomes
        // its employee record; ReLoginRefusals later takes these rights away one by one.
        exec("INSERT INTO korva_pec.permissao_aprovacao VALUES (1, upper('" + papel + "'));"
             "INSERT INTO korva.usuario_empresa VALUES (upper('" + papel + "'), 1);"
             "UPDATE korva_rh.funcionario SET username = upper('" + papel + "'), "
             "alterar_valor_negociado = 1 WHERE codigo_funcionario = 7;");
        // The module's database object is taken off the connection it had before the new one is
        // attached. Tests call this before opening the register, so the window reads and writes as
        // the new role from the start.
        korva::Database &db = *DataModule_Library->Database1;
        db.detach();
        sessao = TestDatabase::instance().connect(papel, senha);
        // Session settings and the current company live in the connection, so a new one has to be
        // given them again before the module uses it.
        korva::test::exec(sessao.get(),
                          "CALL korva.set_nls_parameters(); CALL pkg_korva.set_empresa(1)");
        // The parameters name the test server but leave user and password blank: the role's
        // password is not kept in them and comes in only through what login() types.
        db.setParams({"SERVER NAME=" + QString::fromStdString(TestDatabase::instance().conninfo()),
                      "USER NAME=", "PASSWORD="});
        db.attach(sessao.get());
    }

    // The next re-login types this password (the user is proposed by the dialog).
    void login(const std::string &digitada, const QString &usuario = {})
    {
        // Only queues the answer; the dialog opens later, during the button click, so this must be
        // called before the click. Both values are captured by copy because the arguments may be
        // gone by then.
        script->expect("F_LoginOrdemCompra", [digitada, usuario](korva::Form &f) {
            auto &l = static_cast<TF_LoginOrdemCompra &>(f);
            if (!usuario.isEmpty())
                l.Edit1->setText(usuario);
            l.Edit2->setText(QString::fromStdString(digitada));
            korva::userClick(l.B_Ok);
            // A refused login leaves the dialog open with no modal result. Closing it here lets
            // the click that opened it return; otherwise the test would hang in the modal loop.
            if (l.modalResult() == korva::ModalResult::None)
                l.close();
        });
    }

    // Points API 1 and its resource 7 at the fake's address, which has to exist by then. Without
    // these rows an approval goes through and sends nothing, as NoResourceOrNoSendsNothing shows.
    void parceiro(korva::test::FakePartner &p)
    {
        exec("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) "
             "VALUES (1, 'TolvaranWebhooks', '" + p.url() + "', 'parceiro', 'segredo');"
             "INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
             "nome_recurso, stored_procedure) VALUES "
             "(7, 1, 'OrdemCompraAnimais', 'api/ordem_compra')");
    }

    // Empty until sessaoComSenha() runs, which is how TearDown() knows whether there is a role to
    // remove.
    std::string papel;
    const std::string senha = "Boi.Gordo42";
    // Owned by the fixture, while Database1 is merely attached to it. It has to stay alive as long
    // as the windows use it, so it is released after the base tear-down.
    korva::test::Connection sessao;
};

// The server's message of a statement that must fail on the given session.
std::string errorOf(PGconn *conn, const std::string &sql)
{
    try {
        korva::test::exec(conn, sql);
    } catch (const std::runtime_error &e) {
        return e.what();
    }
    // A marker instead of an empty string: a statement that unexpectedly succeeds yields a text
    // without the searched message, so the caller's find() fails the test and the output tells
    // why.
    return "(no error)";
}

// The font colour of an order's card in the register's planner.
QColor corDoCartao(TF_OrdemCompra *r, int ordem)
{
    for (const korva::PlannerItem &item : r->DBPlanner2->items()) {
        if (item.key.toInt() == ordem)
            return item.fontColor;
    }
    // Without a card the result is an invalid QColor, which differs from a valid state colour, so
    // a missing card fails the comparison instead of passing unnoticed.
    return {};
}

// Needs the pdftotext program on the machine's path. If it cannot start, the result is an empty
// text and the caller's search for a heading fails. The file is closed before the program starts
// so that buffered bytes are on disk, and the folder disappears with QTemporaryDir.
QString pdfTexto(const QByteArray &pdf)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.path() + "/a.pdf";
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly);
    f.write(pdf);
    f.close();
    QProcess p;
    p.start("pdftotext", {arquivo, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The last argument of PQexecParams asks for binary results, so the column arrives as raw bytes
// and not as escaped text. An error, a null, no row or more than one row gives an empty array,
// which then fails the caller's check for "%PDF".
QByteArray bytea(PGconn *conn, const std::string &sql)
{
    PGresult *r = PQexecParams(conn, sql.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 1);
    QByteArray dados;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 && !PQgetisnull(r, 0, 0))
        dados = QByteArray(PQgetvalue(r, 0, 0), PQgetlength(r, 0, 0));
    // QByteArray has made its own copy of the value by now; clearing the result earlier would
    // leave the copy reading freed memory.
    PQclear(r);
    return dados;
}

} // namespace

// ---------------------------------------------------------------- close

TEST_F(Workflow, CloseFromTheRegisterChecksThePaymentTermsInNumeric)
{
    // Each case closes a new order. A total below 100 is refused before the question is asked,
    // while a total above it is refused only after the user has said Yes, so pergunta differs
    // between the two errors. With an empty mensagem, tipo is not looked at.
    struct Caso
    {
        const char *nome;
        std::vector<std::string> percentuais;
        MessageKind tipo;
        QString mensagem; // empty: the order closes
        bool pergunta;    // the close question comes before the message
    };
    const QString somente = QStringLiteral(
        "Somente é permitido fazer o fechamento da ordem de compra caso o percentual de pagamento "
        "seja igual a 100%! \rPercentual informado na Ordem de Compra: ");
    // The sums are picked at the edge: 60 + 39.99 = 99.99 and 60 + 40.01 = 100.01 must fail by one
    // hundredth, and 33.33 + 33.33 + 33.34 must count as exactly 100, which decimal arithmetic
    // guarantees and binary floating point does not. The first message shows the total with a
    // decimal comma, "99,99%".
    const std::vector<Caso> casos = {
        {"none", {}, MessageKind::Error, somente + "0%!", false},
        {"99.99", {"60", "39.99"}, MessageKind::Error, somente + "99,99%!", false},
        {"100.01", {"60", "40.01"}, MessageKind::Error,
         "A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! ", true},
        {"100", {"60", "40"}, MessageKind::Plain, {}, true},
        {"thirds", {"33.33", "33.33", "33.34"}, MessageKind::Plain, {}, true},
    };
    int id = 700;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ++id;
        ordem(id, 2, "PE");
        prazos(id, c.percentuais);
        TF_OrdemCompra *r = registro(id);
        if (c.pergunta)
            dialogs->expectMessage(MessageKind::Confirmation, Fechar, ModalResult::Yes);
        if (!c.mensagem.isEmpty())
            dialogs->expectMessage(c.tipo, c.mensagem);
        korva::userClick(r->SpeedButton1);
        dialogs->verify();
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        // The list is shared by the whole test; emptying it keeps one case's errors from being
        // reported again under the next one.
        errors.clear();
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(servidor(id, "situacao"), "PE");
            EXPECT_EQ(OrdemCompraTest::campo(id, "Situação"), "PE");
            continue;
        }
        EXPECT_EQ(servidor(id, "situacao"), "FE");
        EXPECT_EQ(servidor(id, "to_char(data_fechamento, 'YYYY-MM-DD')"), hoje());
        EXPECT_EQ(servidor(id, "usuario_fechamento"), scalar("SELECT upper(session_user)"));
        EXPECT_EQ(r->MainTable->fieldByName("Situação")->asString(), "FE");
        EXPECT_EQ(r->MainTable->fieldByName("Descrição Situação")->asString(), "Fechada");
        EXPECT_EQ(r->MainTable->fieldByName("USUARIO_FECHAMENTO")->asString(), UsuarioBanco());
        // Drops whatever edit the close left on the row, so that the next case can search in the
        // same window without a pending change.
        r->MainTable->cancel();
    }
}

// SpeedButton25 closes a pending order and undoes the close of a closed one, so the second click
// on 801 must follow the state the first one left in the open window. Order 802, at 50 + 49.99,
// gets the same refusal as from the register and no question.
TEST_F(Workflow, CloseFromTheDetailWindowAndUndoIt)
{
    ordem(801, 2, "PE");
    prazos(801, {"50", "50"});
    ordem(802, 2, "PE");
    prazos(802, {"50", "49.99"});
    altera(802, [&](TF_OrdemCompraDetalhe &w) {
        dialogs->expectMessage(MessageKind::Error,
                               QStringLiteral("Somente é permitido fazer o fechamento da ordem de "
                                              "compra caso o percentual de pagamento seja igual a "
                                              "100%! \rPercentual informado na Ordem de Compra: "
                                              "99,99%!"));
        korva::userClick(w.SpeedButton25);
    });
    EXPECT_EQ(servidor(802, "situacao"), "PE");
    altera(801, [&](TF_OrdemCompraDetalhe &w) {
        dialogs->expectMessage(MessageKind::Confirmation, Fechar, ModalResult::Yes);
        korva::userClick(w.SpeedButton25);
        EXPECT_EQ(campo(w, "Situação"), "FE");
        EXPECT_EQ(servidor(801, "situacao"), "FE");
        dialogs->expectMessage(MessageKind::Confirmation, "Deseja desfazer o fechamento?",
                               ModalResult::Yes);
        korva::userClick(w.SpeedButton25);
        EXPECT_EQ(campo(w, "Situação"), "PE");
        EXPECT_EQ(campo(w, "Descrição Situação"), "Pendente");
        // Undoing the close must also empty the closing date in the window's row, not just put the
        // state back to PE.
        EXPECT_TRUE(w.MainTable->fieldByName("DATA_FECHAMENTO")->isNull());
    });
    dialogs->verify();
    EXPECT_EQ(servidor(801, "situacao"), "PE");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The order is seeded as FE, so the click on SpeedButton1 asks for the undo. No confirmation is
// queued: the warning has to come in place of the question, and the order stays closed.
TEST_F(Workflow, UndoingACloseIsRefusedWithAFinishedTransportPlan)
{
    ordem(803, 2, "FE");
    exec("INSERT INTO korva_pec.transporte_animal VALUES (1, 803, now(), now())");
    TF_OrdemCompra *r = registro(803);
    dialogs->expectMessageStartingWith(MessageKind::Warning,
                                       "ATENÇÃO: Não será possível reabrir esta ordem de compra");
    korva::userClick(r->SpeedButton1);
    dialogs->verify();
    EXPECT_EQ(servidor(803, "situacao"), "FE");
}

// With aprovacao_preco_acima_wf on, the item's state decides what a close does. Order 811 has an
// 'AM' item and stops at FE with a justification; order 812 has a normal item and goes straight to
// AP with a history row.
TEST_F(Workflow, PriceAboveTheTableAsksForAJustificationAndAutomaticApprovalWritesHistory)
{
    exec("UPDATE korva_pec.parametro_ordem_compra_gado SET aprovacao_preco_acima_wf = 1 "
         "WHERE codigo_empresa = 1");
    ordem(811, 2, "PE");
    prazos(811, {"100"});
    item(1, 811, "AM");
    ordem(812, 2, "PE");
    prazos(812, {"100"});
    item(2, 812);
    TF_OrdemCompra *r = registro(811);

    auto justifica = [&](const QString &texto) {
        // The text is copied into the inner lambda because that one runs later, during the button
        // click, when the temporary string passed to justifica() no longer exists.
        script->expect("F_OrdemCompraJustificativaPreco", [texto](korva::Form &f) {
            auto &j = static_cast<TF_OrdemCompraJustificativaPreco &>(f);
            j.MemoJustificativa->setPlainText(texto);
            korva::userClick(j.B_Sair);
        });
    };
    // A blank text is refused: the order is closed on the server, the row keeps editing.
    dialogs->expectMessage(MessageKind::Confirmation, Fechar, ModalResult::Yes);
    // Spaces alone count as no text, yet the accepted text further down is stored with its leading
    // and trailing space: trimming serves the check, not the stored value.
    justifica("   ");
    dialogs->expectMessage(MessageKind::Warning, "Atenção Informe a Justificativa da Negociação "
                                                 "Acima da Tabela de Preços");
    korva::userClick(r->SpeedButton1);
    dialogs->verify();
    EXPECT_EQ(servidor(811, "situacao"), "FE");
    EXPECT_EQ(servidor(811, "justificativa_acima_tabela"), "");
    r->MainTable->cancel();

    // Undone and closed again with a text: stored as typed.
    dialogs->expectMessage(MessageKind::Confirmation, "Deseja desfazer o fechamento?",
                           ModalResult::Yes);
    r = registro(811);
    korva::userClick(r->SpeedButton1);
    // Sends and commits whatever the undo left cached in MainTable, so that the second close
    // starts from a row without pending changes.
    r->MainTable->applyUpdates();
    r->MainTable->commitUpdates();
    EXPECT_EQ(servidor(811, "situacao"), "PE");
    dialogs->expectMessage(MessageKind::Confirmation, Fechar, ModalResult::Yes);
    justifica(" Animais de genética superior ");
    korva::userClick(r->SpeedButton1);
    dialogs->verify();
    EXPECT_EQ(servidor(811, "situacao"), "FE");
    EXPECT_EQ(servidor(811, "justificativa_acima_tabela"), " Animais de genética superior ");
    // A justified price above the table is closed but not approved, so there is no history row
    // even though automatic approval is on.
    EXPECT_EQ(historico(811), "");
    r->MainTable->cancel();

    // Within the margin the close approves at once, over the package's FE.
    r = registro(812);
    // One question is enough here; an approval question or a justification form would be
    // unexpected and fail the test.
    dialogs->expectMessage(MessageKind::Confirmation, Fechar, ModalResult::Yes);
    korva::userClick(r->SpeedButton1);
    dialogs->verify();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(servidor(812, "situacao"), "AP");
    EXPECT_EQ(historico(812), "AP");
    EXPECT_EQ(r->MainTable->fieldByName("Descrição Situação")->asString(), "Aprovada");
}

// As an application user the server refuses a direct change of the state; the window's close
// goes through the routine, which approves within the margin itself, and the row being edited
// is saved with the state the server holds, not the one it read.
TEST_F(Workflow, AnEditedRowClosedAndApprovedByTheServerIsSavedWithTheServersState)
{
    sessaoComSenha();
    exec("UPDATE korva_pec.parametro_ordem_compra_gado SET aprovacao_preco_acima_wf = 1 "
         "WHERE codigo_empresa = 1");
    ordem(813, 2, "PE");
    prazos(813, {"100"});
    item(3, 813);
    // Shows first that the rule is really enforced for this role. Without that, the AP found at
    // the end could also have come from the window writing the state itself.
    EXPECT_NE(errorOf(sessao.get(), "UPDATE korva_pec.ordem_compra_gado SET situacao = 'AP' "
                                    "WHERE id_ordem_compra_gado = 813")
                  .find("só muda pelas operações da ordem"),
              std::string::npos);
    TF_OrdemCompra *r = registro(813);
    // The edit starts before the close, so the row in the window was read as PE. The same click
    // must save the typed note and still leave AP on the server; writing back the old state would
    // be refused or would undo the approval.
    r->MainTable->edit();
    r->MainTable->fieldByName("Observação")->setAsString("Conferida na balança");
    dialogs->expectMessage(MessageKind::Confirmation, Fechar, ModalResult::Yes);
    korva::userClick(r->SpeedButton1);
    dialogs->verify();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(servidor(813, "situacao"), "AP");
    EXPECT_EQ(servidor(813, "observacao"), "Conferida na balança");
    EXPECT_EQ(historico(813), "AP");
    EXPECT_EQ(r->MainTable->fieldByName("Descrição Situação")->asString(), "Aprovada");
}

// The close, its automatic approval and the approval's history row are one unit on the server:
// a history row the database refuses leaves the order pending, nothing approved, and the user's
// change to the row still in the window.
TEST_F(Workflow, AFailedHistoryRowLeavesTheOrderUnclosed)
{
    // The trigger refuses each new history row, which makes the last step of the close fail after
    // the state has already been changed within the same transaction.
    exec("UPDATE korva_pec.parametro_ordem_compra_gado SET aprovacao_preco_acima_wf = 1 "
         "WHERE codigo_empresa = 1;"
         "CREATE FUNCTION public.recusa_historico() RETURNS trigger LANGUAGE plpgsql AS $$ "
         "BEGIN RAISE EXCEPTION 'histórico indisponível'; END $$;"
         "CREATE TRIGGER recusa BEFORE INSERT ON korva_pec.historico_aprovacao_compra "
         "FOR EACH ROW EXECUTE FUNCTION public.recusa_historico()");
    ordem(813, 2, "PE");
    prazos(813, {"100"});
    item(3, 813);
    TF_OrdemCompra *r = registro(813);
    r->MainTable->edit();
    r->MainTable->fieldByName("Observação")->setAsString("Conferida na balança");
    dialogs->expectMessage(MessageKind::Confirmation, Fechar, ModalResult::Yes);
    korva::userClick(r->SpeedButton1);
    dialogs->verify();
    // ASSERT and not EXPECT, because errors.first() on an empty list would crash the test program.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains("histórico indisponível")) << errors.first().toStdString();
    EXPECT_EQ(servidor(813, "situacao"), "PE");
    EXPECT_EQ(historico(813), "");
    // The note is missing on the server but still in the window's row, so the user can try again
    // without typing it anew. The check that follows makes sure the failed unit has not left a
    // transaction open on the connection.
    EXPECT_NE(servidor(813, "observacao"), "Conferida na balança");
    EXPECT_EQ(r->MainTable->fieldByName("Observação")->asString(), "Conferida na balança");
    EXPECT_FALSE(database().inTransaction());
    // The trigger goes first, since PostgreSQL does not drop a function that a trigger still uses.
    exec("DROP TRIGGER recusa ON korva_pec.historico_aprovacao_compra;"
         "DROP FUNCTION public.recusa_historico()");
}

// Automatic approval on, validar_cota_oc at 2 and aprovacao_ordem_compra at 0 contradict one
// another. The terms add up to 100, so the warning cannot come from the percentages, and no
// question is queued, so asking one would fail the test.
TEST_F(Workflow, InconsistentParametersAreRefusedBeforeAnyQuestion)
{
    exec("UPDATE korva_pec.parametro_ordem_compra_gado SET aprovacao_preco_acima_wf = 1, "
         "validar_cota_oc = 2 WHERE codigo_empresa = 1;"
         "UPDATE korva_pec.parametros SET aprovacao_ordem_compra = 0 WHERE codigo_empresa = 1");
    ordem(821, 2, "PE");
    prazos(821, {"100"});
    TF_OrdemCompra *r = registro(821);
    dialogs->expectMessageStartingWith(MessageKind::Warning,
                                       "Atenção! Está configurada Aprovar Automaticamente O.C.");
    korva::userClick(r->SpeedButton1);
    dialogs->verify();
    EXPECT_EQ(servidor(821, "situacao"), "PE");
}

// ---------------------------------------------------------------- attachments

TEST_F(Workflow, ClosingTwiceKeepsOneAttachmentAndAFailedInsertKeepsTheOldOne)
{
    ordem(831, 2, "PE");
    prazos(831, {"100"});
    item(3, 831);
    TF_OrdemCompra *r = registro(831);
    // Neither helper checks dialogs or errors itself, because the last round expects an error.
    // Each leaves the row without pending changes, fecha by cancelling and reabre by applying
    // them, so they can be called in turn.
    auto fecha = [&] {
        dialogs->expectMessage(MessageKind::Confirmation, Fechar, ModalResult::Yes);
        korva::userClick(r->SpeedButton1);
        r->MainTable->cancel();
    };
    auto reabre = [&] {
        dialogs->expectMessage(MessageKind::Confirmation, "Deseja desfazer o fechamento?",
                               ModalResult::Yes);
        korva::userClick(r->SpeedButton1);
        r->MainTable->applyUpdates();
        r->MainTable->commitUpdates();
    };
    fecha();
    reabre();
    fecha();
    dialogs->verify();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Count and name are read in one text: two closes must leave one row, and a second attachment
    // would turn the leading 1 into a 2. The attachment is found by base table 8 and the order's
    // number as key.
    EXPECT_EQ(scalar("SELECT count(*) || ' ' || max(nome_anexo) FROM korva_ger.workflow_anexo "
                     "WHERE id_tabela_base = 8 AND chave = 831"),
              "1 OC_MATERIA_PRIMA831");
    // The id is kept to prove later that the very same row survived, not a copy inserted again.
    // The queries need no filter, as the table was emptied in SetUp() and holds a single row here.
    const std::string primeiro = scalar("SELECT id_workflow_anexo FROM korva_ger.workflow_anexo");
    const QByteArray pdf = bytea(conn.get(), "SELECT anexo FROM korva_ger.workflow_anexo");
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdfTexto(pdf).contains("Ordem de Compra Nº"));

    // The insert fails: the old attachment stays.
    exec(R"(
        CREATE FUNCTION korva_ger.recusa_anexo() RETURNS trigger LANGUAGE plpgsql AS
            $$ BEGIN RAISE EXCEPTION 'anexo recusado'; END $$;
        CREATE TRIGGER recusa BEFORE INSERT ON korva_ger.workflow_anexo
            FOR EACH ROW EXECUTE FUNCTION korva_ger.recusa_anexo();
    )");
    // With the trigger in place the new attachment is refused, so removing the old row and
    // inserting the new one must succeed or fail together; the id must still be the first one.
    reabre();
    fecha();
    EXPECT_EQ(errors.size(), 1);
    // value(0) gives an empty string for an empty list, so this line stays harmless when the count
    // check above has failed without stopping the test.
    EXPECT_TRUE(errors.value(0).contains("anexo recusado")) << errors.join('\n').toStdString();
    errors.clear();
    EXPECT_EQ(scalar("SELECT string_agg(id_workflow_anexo::text, ',') "
                     "FROM korva_ger.workflow_anexo"),
              primeiro);
    // The PDF passes through a temporary folder, which must be empty after the failed insert as
    // well. In Qt's permission flags the mask 0x0077 covers the bits of group and others, so the
    // folder must be open to its owner alone.
    EXPECT_TRUE(QDir(TF_OrdemCompra::CaminhoTemporario()).isEmpty());
    EXPECT_EQ(QFile::permissions(TF_OrdemCompra::CaminhoTemporario()) & 0x0077, 0);
}

// With aceite_negociacao_futura on and the order marked as a futures deal, the close stores its
// PDF in the order's own column. workflow_anexo stays empty in this set-up, and the temporary
// folder must be left empty too.
TEST_F(Workflow, AFuturesOrderGetsItsOrderFormAndNoFileIsLeft)
{
    exec("UPDATE korva_pec.parametro_ordem_compra_gado SET aceite_negociacao_futura = 1 "
         "WHERE codigo_empresa = 1;"
         "UPDATE korva_pec.parametros SET aprovacao_ordem_compra = 0 WHERE codigo_empresa = 1");
    ordem(841, 2, "PE", "negociacao_mercado_futuro = 1");
    prazos(841, {"100"});
    item(4, 841);
    TF_OrdemCompra *r = registro(841);
    dialogs->expectMessage(MessageKind::Confirmation, Fechar, ModalResult::Yes);
    korva::userClick(r->SpeedButton1);
    dialogs->verify();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const QByteArray pdf = bytea(conn.get(), "SELECT pdf_aceite_negociacao_m_futuro "
                                             "FROM korva_pec.ordem_compra_gado "
                                             "WHERE id_ordem_compra_gado = 841");
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_ger.workflow_anexo"), "0");
    EXPECT_TRUE(QDir(TF_OrdemCompra::CaminhoTemporario()).isEmpty());
}

// ---------------------------------------------------------------- cancel and calculate

TEST_F(Workflow, CancelIsRefusedWithAReceivingAndTheMemoClosedByItsBoxStillCancels)
{
    ordem(851, 2, "PE");
    ordem(852, 2, "PE");
    exec("INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, "
         "codigo_empresa) VALUES (1, 851, 1)");
    TF_OrdemCompra *r = registro(851);
    // The refusal takes the place of the question: with a receiving on order 851 the user is never
    // asked whether to cancel.
    dialogs->expectMessageStartingWith(MessageKind::Information,
                                       "Atenção! Existe Recebimento Gado e/ou Nota Fiscal");
    korva::userClick(r->SpeedButton2);
    dialogs->verify();
    EXPECT_EQ(servidor(851, "situacao"), "PE");

    r = registro(852);
    dialogs->expectMessage(MessageKind::Confirmation, "Deseja cancelar a ordem selecionada?",
                           ModalResult::Yes);
    script->expect("F_JustificativaOrdemCompraGado", [](korva::Form &f) { f.close(); });
    korva::userClick(r->SpeedButton2);
    dialogs->verify();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(servidor(852, "situacao"), "CA");
    EXPECT_EQ(r->MainTable->fieldByName("Situação")->asString(), "CA");
    // The cancelled row is saved first, so that the next click on the same button, now an undo,
    // starts from a row without pending changes.
    r->MainTable->applyUpdates();
    r->MainTable->commitUpdates();

    // Undone: pending again, the justification typed and saved by "&Gravar" on the next cancel.
    dialogs->expectMessage(MessageKind::Confirmation, "Deseja desfazer o cancelamento?",
                           ModalResult::Yes);
    korva::userClick(r->SpeedButton2);
    EXPECT_EQ(servidor(852, "situacao"), "PE");
    dialogs->expectMessage(MessageKind::Confirmation, "Deseja cancelar a ordem selecionada?",
                           ModalResult::Yes);
    script->expect("F_JustificativaOrdemCompraGado", [](korva::Form &f) {
        auto &j = static_cast<TF_JustificativaOrdemCompraGado &>(f);
        j.DBMemo1->setPlainText("Produtor desistiu");
        korva::userClick(j.B_Sair);
    });
    korva::userClick(r->SpeedButton2);
    dialogs->verify();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(servidor(852, "situacao"), "CA");
    // The test does not apply updates after this second cancel, so the typed justification has to
    // be stored by the click and the memo form themselves.
    EXPECT_EQ(servidor(852, "justificativa_cancelamento"), "Produtor desistiu");
}

// SpeedButton3 goes from RE to AC and back. Undoing the calculation returns the order to RE, not
// to PE, and nothing is applied between the two clicks, so the second one works on the row as the
// first left it.
TEST_F(Workflow, CalculateAndUndoFromTheRegister)
{
    ordem(861, 2, "RE");
    TF_OrdemCompra *r = registro(861);
    dialogs->expectMessage(MessageKind::Confirmation, "Deseja calcular a ordem selecionada?",
                           ModalResult::Yes);
    korva::userClick(r->SpeedButton3);
    EXPECT_EQ(servidor(861, "situacao"), "AC");
    EXPECT_EQ(r->MainTable->fieldByName("Descrição Situação")->asString(), "Calculada");
    dialogs->expectMessage(MessageKind::Confirmation, "Deseja desfazer o calculo de acerto?",
                           ModalResult::Yes);
    korva::userClick(r->SpeedButton3);
    dialogs->verify();
    EXPECT_EQ(servidor(861, "situacao"), "RE");
    EXPECT_EQ(r->MainTable->fieldByName("Situação")->asString(), "RE");
    r->MainTable->applyUpdates(); // the package's state is not taken for another user's
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// ---------------------------------------------------------------- approval

TEST_F(Workflow, ApprovalTellsThePartnerAndUndoingItToo)
{
    korva::test::FakePartner partner;
    // The body's status decides whether the partner accepted; the refusal test answers with the
    // same HTTP code 200 and another status.
    partner.answer(200, R"({"status":"OK","message":"recebido"})");
    parceiro(partner);
    sessaoComSenha();
    ordem(871, 2, "FE");
    TF_OrdemCompra *r = registro(871);

    // The re-login comes before the question, so a user who is refused never sees it;
    // ReLoginRefusals relies on this by queuing no question.
    login(senha);
    dialogs->expectMessage(MessageKind::Confirmation, Aprovar, ModalResult::Yes);
    korva::userClick(r->SpeedButton4);
    dialogs->verify();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(servidor(871, "situacao"), "AP");
    EXPECT_EQ(historico(871), "AP");
    EXPECT_EQ(r->MainTable->fieldByName("Situação")->asString(), "AP");
    EXPECT_EQ(corDoCartao(r, 871), TF_OrdemCompra::CorSituacao("AP"));
    // The count is asserted because the lines below index into the list. One approval must send
    // one request, with the operation "insert"; undoing it later sends a second one, with
    // "delete".
    ASSERT_EQ(partner.requests().size(), 1u);
    EXPECT_EQ(partner.requests()[0].method, "POST");
    EXPECT_NE(partner.requests()[0].body.find(R"("operacao":"insert")"), std::string::npos);
    r->MainTable->applyUpdates();
    r->MainTable->commitUpdates();

    login(senha);
    dialogs->expectMessage(MessageKind::Confirmation, DesfazerAprovar, ModalResult::Yes);
    korva::userClick(r->SpeedButton4);
    dialogs->verify();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(servidor(871, "situacao"), "FE");
    // Undoing adds a CA row and keeps the AP one, so the history shows both steps.
    EXPECT_EQ(historico(871), "AP,CA");
    EXPECT_EQ(r->MainTable->fieldByName("Situação")->asString(), "FE");
    EXPECT_EQ(corDoCartao(r, 871), TF_OrdemCompra::CorSituacao("FE"));
    EXPECT_EQ(r->MainTable->fieldByName("USUARIO_FECHAMENTO")->asString(), UsuarioBanco());
    const QDate fechamento = r->MainTable->fieldByName("DATA_FECHAMENTO")->asDateTime().date();
    EXPECT_EQ(fechamento.toString(Qt::ISODate), QString::fromStdString(hoje()));
    ASSERT_EQ(partner.requests().size(), 2u);
    EXPECT_NE(partner.requests()[1].body.find(R"("operacao":"delete")"), std::string::npos);
}

// The approval and its history row are rolled back when the partner refuses, but the log of the
// exchange must remain, so it cannot share their fate. The second half repeats the refusal inside
// a transaction opened by the caller.
TEST_F(Workflow, APartnerRefusalUndoesTheApprovalOnlyAndKeepsItsLog)
{
    korva::test::FakePartner partner;
    partner.answer(200, R"({"status":"X","message":"X"})");
    parceiro(partner);
    sessaoComSenha();
    ordem(881, 2, "FE");
    TF_OrdemCompra *r = registro(881);
    login(senha);
    dialogs->expectMessage(MessageKind::Confirmation, Aprovar, ModalResult::Yes);
    korva::userClick(r->SpeedButton4);
    dialogs->verify();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "Erro ao comunicar com o WebHooks \rX");
    errors.clear();
    EXPECT_EQ(servidor(881, "situacao"), "FE");
    EXPECT_EQ(historico(881), "");
    EXPECT_EQ(r->MainTable->fieldByName("Situação")->asString(), "FE");
    EXPECT_NE(scalar("SELECT count(*) FROM korva_mat.integracao_log WHERE chave = '881'"), "0");

    // Joined to the caller's open transaction, the failure leaves the caller's row there.
    TF_OrdemCompraDetalhe *w = korva::createForm(F_OrdemCompraDetalhe, static_cast<QObject *>(r));
    {
        korva::TransactionScope chamador(*DataModule_Library->Database1);
        korva::Query pendente;
        pendente.setDatabaseName("Data_Base");
        pendente.sql().setLines(
            {"INSERT INTO korva_pec.transporte_animal VALUES (9, 881, now(), NULL)"});
        pendente.execute();
        // No login() is queued: the re-login belongs to the button, and calling Aprovar() directly
        // goes straight to the question. The direct call also lets the UserError reach the test
        // instead of ending in the errors list.
        dialogs->expectMessage(MessageKind::Confirmation, Aprovar, ModalResult::Yes);
        EXPECT_THROW(w->Aprovar(*r->MainTable), korva::UserError);
        EXPECT_TRUE(DataModule_Library->Database1->inTransaction());
        // Reading on the same connection proves more than the row's presence: PostgreSQL rejects
        // each query in a transaction left in a failed state, so the failure must have been undone
        // up to a point before the approval and no further.
        korva::Query conta;
        conta.setDatabaseName("Data_Base");
        conta.sql().setLines({"SELECT count(*) n FROM korva_pec.transporte_animal "
                              "WHERE id_transporte_animal = 9"});
        conta.open();
        EXPECT_EQ(conta.fieldByName("n")->asInteger(), 1);
        chamador.commit();
    }
    w->free();
    // The global is cleared by hand after the window is freed, so that later code does not take
    // the old pointer for an open window.
    F_OrdemCompraDetalhe = nullptr;
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_pec.transporte_animal "
                     "WHERE id_transporte_animal = 9"),
              "1");
    EXPECT_EQ(servidor(881, "situacao"), "FE");
}

// The fake partner is running, but parceiro() is never called, so there is no resource to send to.
// Answering No leaves the order closed and no transaction open; answering Yes approves it. The
// final check covers both clicks.
TEST_F(Workflow, NoResourceOrNoSendsNothing)
{
    korva::test::FakePartner partner;
    sessaoComSenha();
    ordem(891, 2, "FE");
    TF_OrdemCompra *r = registro(891);
    login(senha);
    dialogs->expectMessage(MessageKind::Confirmation, Aprovar, ModalResult::No);
    korva::userClick(r->SpeedButton4);
    EXPECT_FALSE(DataModule_Library->Database1->inTransaction());
    EXPECT_EQ(servidor(891, "situacao"), "FE");
    login(senha);
    dialogs->expectMessage(MessageKind::Confirmation, Aprovar, ModalResult::Yes);
    korva::userClick(r->SpeedButton4);
    dialogs->verify();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(servidor(891, "situacao"), "AP");
    EXPECT_TRUE(partner.requests().empty());
}

// Each refusal must end before the question, so no confirmation is queued. The order stays FE
// throughout, which lets the same row serve for the whole test.
TEST_F(Workflow, ReLoginRefusals)
{
    sessaoComSenha();
    ordem(901, 2, "FE");
    TF_OrdemCompra *r = registro(901);

    // Wrong password: the dialog says so itself and is left without a user.
    login("errada");
    dialogs->expectMessage(MessageKind::Error, "Senha e usuário não combinam !");
    // Two messages for one mistake: the dialog reports the wrong password and, once login() has
    // closed it without a user, the register reports the failed re-login.
    dialogs->expectMessage(MessageKind::Warning, "Usuário e Senha não conferem!");
    korva::userClick(r->SpeedButton4);
    dialogs->verify();

    // Another user's valid password.
    const std::string outro = papel + "_b";
    exec("DROP ROLE IF EXISTS " + outro + "; CREATE ROLE " + outro
         + " LOGIN IN ROLE korva_usuario PASSWORD '" + senha + "'");
    // This role can log in with the same password, but it is not the user of the module's session
    // and has no approval row, so a correct password alone is not enough.
    login(senha, QString::fromStdString(outro));
    dialogs->expectMessage(MessageKind::Warning, "Usuário sem permissão para esta operação!");
    korva::userClick(r->SpeedButton4);
    dialogs->verify();
    // TearDown() knows only the role in papel, so this second one has to be dropped here.
    exec("DROP ROLE " + outro);

    // The session user without the right.
    exec("DELETE FROM korva_pec.permissao_aprovacao WHERE usuario = upper('" + papel + "')");
    login(senha);
    dialogs->expectMessage(MessageKind::Warning, "Usuário sem permissão para esta operação!");
    korva::userClick(r->SpeedButton4);
    dialogs->verify();
    EXPECT_EQ(servidor(901, "situacao"), "FE");

    // The server refuses a direct call as well.
    PGresult *res = PQexec(sessao.get(), "CALL pkg_ordem_compra_gado.aprovar(901)");
    EXPECT_EQ(PQresultStatus(res), PGRES_FATAL_ERROR);
    EXPECT_NE(std::string(PQresultErrorMessage(res)).find("sem permissão"), std::string::npos);
    PQclear(res);
    // Nor may a user without the right cancel a closed order or reopen one for modification.
    exec("UPDATE korva_rh.funcionario SET cancelar_ordem_compra_gado = 0, "
         "alterar_valor_negociado = 0 WHERE codigo_funcionario = 7");
    for (const char *rotina : {"cancelar", "gera_log_modificao_oc"}) {
        const std::string chamada = std::string("CALL pkg_ordem_compra_gado.") + rotina + "(901)";
        res = PQexec(sessao.get(), chamada.c_str());
        EXPECT_EQ(PQresultStatus(res), PGRES_FATAL_ERROR) << rotina;
        PQclear(res);
    }
    EXPECT_EQ(servidor(901, "situacao"), "FE");
    // No change request may be tied to the order either: the refused reopening must leave both the
    // state and this reference untouched.
    EXPECT_EQ(servidor(901, "id_modifica_oc"), "");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// SpeedButton38 is the detail window's approval button. The window must follow the new state at
// once: its row shows AP and the DBDateAbate editor is disabled without reopening the order.
TEST_F(Workflow, ApprovalFromTheDetailWindow)
{
    sessaoComSenha();
    ordem(911, 2, "FE");
    altera(911, [&](TF_OrdemCompraDetalhe &w) {
        login(senha);
        dialogs->expectMessage(MessageKind::Confirmation, Aprovar, ModalResult::Yes);
        korva::userClick(w.SpeedButton38);
        EXPECT_EQ(campo(w, "Situação"), "AP");
        EXPECT_FALSE(korva::isEnabled(w.DBDateAbate));
    });
    dialogs->verify();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(servidor(911, "situacao"), "AP");
    EXPECT_EQ(historico(911), "AP");
}

// A state routine stores the state itself: the window then holds the stored row, so leaving it
// asks nothing ("Dados alterados. Deseja gravar o registro?" would be an unexpected message).
TEST_F(Workflow, LeavingTheDetailWindowAfterAStateRoutineAsksNothing)
{
    sessaoComSenha();
    ordem(931, 2, "FE");
    ordem(932, 2, "AP");
    ordem(933, 2, "FE");
    prazos(933, {"100"});
    // One row for each routine: approve 931, undo the approval of 932, undo the close of 933. Only
    // the first two go through the re-login, so aprovacao selects both the button and whether
    // login() is queued; queuing it for 933 would leave an answer unused.
    const struct
    {
        int id;
        QString pergunta;
        bool aprovacao; // the approval button (with the re-login), else the close button
        const char *situacao;
    } casos[] = {
        {931, Aprovar, true, "AP"},
        {932, DesfazerAprovar, true, "FE"},
        {933, QStringLiteral("Deseja desfazer o fechamento?"), false, "PE"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.id);
        bool fechou = false;
        altera(caso.id, [&](TF_OrdemCompraDetalhe &w) {
            if (caso.aprovacao)
                login(senha);
            dialogs->expectMessage(MessageKind::Confirmation, caso.pergunta, ModalResult::Yes);
            korva::userClick(caso.aprovacao ? w.SpeedButton38 : w.SpeedButton25);
            EXPECT_EQ(campo(w, "Situação"), caso.situacao);
            // Checked before leaving, so that the question is known to be answered and a message
            // shown by B_Sair can only be an unexpected one.
            dialogs->verify();
            korva::userClick(w.B_Sair);
            // Read inside the callback, while the window still exists; a window that stayed open
            // would have no modal result.
            fechou = w.modalResult() != korva::ModalResult::None;
        });
        dialogs->verify();
        EXPECT_TRUE(fechou);
        EXPECT_EQ(servidor(caso.id, "situacao"), caso.situacao);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// ---------------------------------------------------------------- modify

TEST_F(Workflow, ModifyReopensAnApprovedOrderOrLeavesNothingBehind)
{
    // Three approved orders, one for each outcome: 923 is refused because of its receiving, 921 is
    // reopened, and 922 fails halfway. The trigger that makes 922 fail is created only after 921
    // is done, as it would stop that one as well.
    sessaoComSenha();
    ordem(921, 2, "AP");
    ordem(922, 2, "AP");
    ordem(923, 2, "AP");
    exec("INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, "
         "codigo_empresa) VALUES (2, 923, 1)");
    altera(923, [&](TF_OrdemCompraDetalhe &w) {
        // No login() is queued for 923: the receiving is checked before the user is asked for a
        // password.
        dialogs->expectMessage(MessageKind::Error, "Operação não permitida. A ordem de compra já "
                                                   "possui recebimento, exclua o recebimento para "
                                                   "modificar!");
        korva::click(w.btnModificar);
    });
    altera(921, [&](TF_OrdemCompraDetalhe &w) {
        login(senha);
        korva::click(w.btnModificar);
        EXPECT_EQ(campo(w, "Situação"), "FE");
        EXPECT_FALSE(w.MainTable->fieldByName("ID_MODIFICA_OC")->isNull());
        EXPECT_EQ(w.MainTable->fieldByName("ID_MODIFICA_OC")->asString().toStdString(),
                  servidor(921, "id_modifica_oc"));
        // The row took the version the routines left: the user's own save that follows is not
        // taken for another user's change.
        w.MainTable->fieldByName("Observação")->setAsString("Reaberta para ajuste");
        w.MainTable->post();
        korva::saveUpdates(*w.MainTable);
        EXPECT_EQ(servidor(921, "observacao"), "Reaberta para ajuste");
        EXPECT_EQ(servidor(921, "situacao"), "FE");
    });
    // Only the CA row of the reopening appears, because the order was seeded as approved and never
    // went through an approval that would have written AP.
    EXPECT_EQ(historico(921), "CA");
    dialogs->verify();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    // The history insert fails: no change request, no history, the row as before.
    exec(R"(
        CREATE FUNCTION korva_pec.recusa_historico() RETURNS trigger LANGUAGE plpgsql AS
            $$ BEGIN RAISE EXCEPTION 'historico recusado'; END $$;
        CREATE TRIGGER recusa BEFORE INSERT ON korva_pec.historico_aprovacao_compra
            FOR EACH ROW EXECUTE FUNCTION korva_pec.recusa_historico();
    )");
    altera(922, [&](TF_OrdemCompraDetalhe &w) {
        login(senha);
        dialogs->expectMessage(MessageKind::Error, "Operação Cancelada! Falha ao habilitar Ordem "
                                                   "de Compra para modificação.");
        korva::click(w.btnModificar);
        EXPECT_EQ(campo(w, "Situação"), "AP");
        EXPECT_TRUE(w.MainTable->fieldByName("ID_MODIFICA_OC")->isNull());
    });
    dialogs->verify();
    EXPECT_EQ(servidor(922, "situacao"), "AP");
    EXPECT_EQ(servidor(922, "id_modifica_oc"), "");
    // Counted in its own table, because an empty reference on the order would not reveal a change
    // request that was inserted and left behind.
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_pec.modifica_oc WHERE id_ordem_compra_gado = 922"),
              "0");
    EXPECT_EQ(historico(922), "");
}
