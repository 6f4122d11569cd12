// The register's dialogs: closing and reopening a day's slaughter forecast, moving an order to
// another slaughter day, and the order search with the parameters it gives the register.
#include "ordem_compra_fixture.h"

#include "U_OrdemCompraFecharPrevisaoEscala.h"
#include "U_OrdemCompraPesquisa.h"
#include "U_OrdemCompraReprogramar.h"
#include "U_PesquisaGlobal5.h"
#include "clock.h"

#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/translation_dispatcher.h"

#include <QRadioButton>
#include <QScopeGuard>

namespace {

// Turns a day offset into the dd/MM/yyyy text that the date edits hold, so expected values can be
// compared with an edit's text directly: 0 gives today and 3 the day three days from now.
QString dia(int dias)
{
    return QDate::currentDate().addDays(dias).toString("dd/MM/yyyy");
}

} // namespace

// ---- slaughter forecast -----------------------------------------------------------------------

class PrevisaoTest : public OrdemCompraTest
{
protected:
    // The dialog was created with app as its owner, so it is freed here, before the base TearDown
    // destroys the data module and app.
    void TearDown() override
    {
        if (dialogo)
            dialogo->free();
        OrdemCompraTest::TearDown();
    }
    // The dialog for line 10 and the day `dias` from today, with the register's caption.
    TF_OrdemCompraFecharPrevisaoEscala *abreDialogo(int dias, bool fechar)
    {
        // A second call in the same test drops the earlier dialog first, so each loop pass or step
        // works on a freshly built form.
        if (dialogo)
            dialogo->free();
        korva::createForm(dialogo, static_cast<QObject *>(app.get()));
        // Line, day and action are set before show(), and the tests find edtDataAbate already
        // filled with that day once the dialog is open.
        dialogo->vIdLinhaProducao = 10;
        dialogo->vDataAbate = QDate::currentDate().addDays(dias);
        dialogo->vAcao = fechar ? TF_OrdemCompraFecharPrevisaoEscala::Acao::Fechar
                                : TF_OrdemCompraFecharPrevisaoEscala::Acao::Reabrir;
        // The caption is set apart from vAcao, as the register does it. A test may overwrite it
        // afterwards without changing what the button will do.
        dialogo->btnFechar->setText(fechar ? "&Fechar Previsão Abate" : "&Reabrir Previsão Abate");
        dialogo->show();
        return dialogo;
    }
    std::string situacao(int dias)
    {
        return scalar("SELECT pkg_escala_ordem_compra.situacao_previsao_empresa(10, "
                      "date_trunc('day', LOCALTIMESTAMP(0)) + " + std::to_string(dias)
                      + " * interval '1 day')");
    }

    TF_OrdemCompraFecharPrevisaoEscala *dialogo = nullptr;
};

// One unfinished order on the line is enough to refuse the closing, even next to an approved one.
// Both blocking states, PE and AC, are tried in turn, and after the refusal the day is still "P"
// and the dialog is still open.
TEST_F(PrevisaoTest, ClosingIsRefusedWhileAnOrderOfTheDayIsPendingOrCalculated)
{
    for (const char *aberta : {"PE", "AC"}) {
        SCOPED_TRACE(aberta);
        // The second pass uses the ids 1 to 3 again. Without the delete the PE order of the first
        // pass would also still be there, and the AC case would prove nothing.
        exec("DELETE FROM korva_pec.ordem_compra_gado");
        ordem(1, 0, "AP");
        ordem(2, 0, aberta);
        ordem(3, 0, "PE", {}, 1, 11); // another line does not count
        abreDialogo(0, true);
        // Answers are queued before the click because the click handler asks its question and
        // shows its warning before it returns. The order of the two calls is the order in which
        // the messages must appear.
        dialogs->expectMessage(korva::MessageKind::Confirmation,
                               "Deseja Fechar a Previsão da Escala de Abate?", korva::ModalResult::Yes);
        dialogs->expectMessage(korva::MessageKind::Warning,
                               "É Necessário que todas as Ordens de Compra estejam fechadas, "
                               "aprovadas ou recebidas! ");
        korva::click(dialogo->btnFechar);
        dialogs->verify();
        EXPECT_EQ(situacao(0), "P");
        EXPECT_TRUE(dialogo->isVisible());
    }
}

// The checks run in a fixed order: a missing date is refused before the question is asked, while a
// day without orders is only noticed after the user has answered Yes. The second holds for closing
// and reopening alike.
TEST_F(PrevisaoTest, ADayWithoutOrdersOrWithoutADateIsRefused)
{
    ordem(1, 0, "AP");
    // The only order is dated today, so the day three days ahead has none on this line.
    abreDialogo(3, true);
    EXPECT_EQ(dialogo->edtDataAbate->text(), dia(3));
    dialogs->expectMessage(korva::MessageKind::Confirmation,
                           "Deseja Fechar a Previsão da Escala de Abate?", korva::ModalResult::Yes);
    dialogs->expectMessage(korva::MessageKind::Warning,
                           "Não possui ordem de compra para esta data informada!");
    korva::click(dialogo->btnFechar);
    dialogs->verify();

    dialogo->edtDataAbate->clear();
    // No confirmation is queued here, because the empty date has to stop the action before the
    // user is asked anything.
    dialogs->expectMessage(korva::MessageKind::Warning, "É Necessário informar a Data do Abate!");
    korva::click(dialogo->btnFechar);
    dialogs->verify();

    // The same dialog goes from closing to reopening by changing vAcao. The date has to be typed
    // again because the step before cleared the edit.
    dialogo->vAcao = TF_OrdemCompraFecharPrevisaoEscala::Acao::Reabrir;
    dialogo->btnFechar->setText("&Reabrir Previsão Abate");
    dialogo->edtDataAbate->setText(dia(3));
    dialogs->expectMessage(korva::MessageKind::Confirmation,
                           "Deseja Reabrir a Previsão da Escala de Abate?", korva::ModalResult::Yes);
    dialogs->expectMessage(korva::MessageKind::Warning,
                           "Não possui ordem de compra para esta data informada!");
    korva::click(dialogo->btnFechar);
}

TEST_F(PrevisaoTest, CloseAndReopenShowInTheDaysForecastStateAndCommit)
{
    ordem(1, 1, "AP");
    ordem(2, 1, "FE");
    ordem(3, 1, "RE");
    ordem(4, 1, "CA");
    ordem(5, 1, "PE", {}, 1, 11);
    database().startTransaction(); // whatever the session holds is committed with the call
    abreDialogo(1, true);
    dialogs->expectMessage(korva::MessageKind::Confirmation,
                           "Deseja Fechar a Previsão da Escala de Abate?", korva::ModalResult::Yes);
    korva::click(dialogo->btnFechar);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(situacao(1), "F");
    // The transaction opened before the dialog has ended, and the later reads still give "F", so
    // the click finished it with a commit and not with a rollback.
    EXPECT_FALSE(database().inTransaction());
    EXPECT_FALSE(dialogo->isVisible());
    dialogs->verify();

    // The successful closing hid the first dialog, so a new one is built for the way back.
    abreDialogo(1, false);
    // Answering No must leave the day closed and the dialog usable: the next click on the same
    // button asks again, and only the Yes changes the state to "P".
    dialogs->expectMessage(korva::MessageKind::Confirmation,
                           "Deseja Reabrir a Previsão da Escala de Abate?", korva::ModalResult::No);
    korva::click(dialogo->btnFechar);
    EXPECT_EQ(situacao(1), "F");
    dialogs->expectMessage(korva::MessageKind::Confirmation,
                           "Deseja Reabrir a Previsão da Escala de Abate?", korva::ModalResult::Yes);
    korva::click(dialogo->btnFechar);
    EXPECT_EQ(situacao(1), "P");
}

// The button's caption is whatever the user's language makes of the register's: the action follows
// the day's forecast state, never the caption.
TEST_F(PrevisaoTest, ClosesAndReopensADayInEveryLanguage)
{
    // A single approved order is enough for the day to be closable, and it serves all three
    // languages because each pass ends with the day open again.
    ordem(1, 1, "AP");
    const struct
    {
        int idioma;
        const char *fechar;
        const char *reabrir;
    } casos[] = {
        {1, "&Fechar Previsão Abate", "&Reabrir Previsão Abate"},
        {2, "&Cerrar Previsión de Faena", "&Reabrir Previsión de Faena"},
        {3, "&Close Slaughter Forecast", "&Reopen Slaughter Forecast"},
    };
    // The guard puts language 1 back on every way out of the test body, an exception included, and
    // does so while app still exists, since TearDown runs after the body.
    auto restaura = qScopeGuard([&] { app->translations().setActiveLanguage(1); });
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.idioma);
        app->translations().setActiveLanguage(caso.idioma);
        abreDialogo(1, true);
        // abreDialogo has just written the Portuguese caption, so the caption of the case must be
        // set after it. The expected messages stay the same in all three passes; only the active
        // language and the caption vary.
        dialogo->btnFechar->setText(caso.fechar);
        dialogs->expectMessage(korva::MessageKind::Confirmation,
                               "Deseja Fechar a Previsão da Escala de Abate?",
                               korva::ModalResult::Yes);
        korva::click(dialogo->btnFechar);
        dialogs->verify();
        EXPECT_EQ(situacao(1), "F");

        abreDialogo(1, false);
        dialogo->btnFechar->setText(caso.reabrir);
        dialogs->expectMessage(korva::MessageKind::Confirmation,
                               "Deseja Reabrir a Previsão da Escala de Abate?",
                               korva::ModalResult::Yes);
        korva::click(dialogo->btnFechar);
        dialogs->verify();
        // Each pass has to end on "P": the next one closes the same day again, and the package
        // refuses a day that is already closed.
        EXPECT_EQ(situacao(1), "P");
    }
}

// A closed day can be reopened only while the schedule itself is open. Here the lot of order 1 has
// a closing time, so the reopening is refused after the Yes and the day stays "F".
TEST_F(PrevisaoTest, ReopeningWithALotClosedInTheScheduleIsRefused)
{
    ordem(1, 0, "AP");
    // The closed forecast is written straight to the table, so the test does not depend on the
    // dialog's own closing. Filling data_fechamento is what makes the lot count as closed.
    exec("INSERT INTO korva_pec.previsao_escala (id_linha_producao, data_abate, situacao) VALUES "
         "(10, date_trunc('day', LOCALTIMESTAMP(0)), 'F');"
         "INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data_fechamento) "
         "VALUES (1, 1, LOCALTIMESTAMP(0))");
    abreDialogo(0, false);
    dialogs->expectMessage(korva::MessageKind::Confirmation,
                           "Deseja Reabrir a Previsão da Escala de Abate?", korva::ModalResult::Yes);
    dialogs->expectMessage(korva::MessageKind::Warning,
                           "Não é permitido reabrir a previsão de abate, pois a escala já está "
                           "fechada! ");
    korva::click(dialogo->btnFechar);
    EXPECT_EQ(situacao(0), "F");
}

// An error raised in the database package must reach the user as a warning with its own text, and
// the dialog must stay open so that the user can go on from there.
TEST_F(PrevisaoTest, APackageErrorShowsItsTextAndTheDialogStaysOpen)
{
    ordem(1, 0, "AP");
    exec("INSERT INTO korva_pec.previsao_escala (id_linha_producao, data_abate, situacao) VALUES "
         "(10, date_trunc('day', LOCALTIMESTAMP(0)), 'F')");
    abreDialogo(0, true); // the day is closed already: the package refuses
    dialogs->expectMessage(korva::MessageKind::Confirmation,
                           "Deseja Fechar a Previsão da Escala de Abate?", korva::ModalResult::Yes);
    // Only the fixed prefix is matched here, since the rest of the message is the package's text.
    // The part that matters in it is looked for further down, in the last message shown.
    dialogs->expectMessageStartingWith(korva::MessageKind::Warning, "Erro ao Fechar Escala: ");
    korva::click(dialogo->btnFechar);
    dialogs->verify();
    // Stops the test when nothing was shown, because last() must not be called on an empty list.
    ASSERT_FALSE(dialogs->shown().isEmpty());
    EXPECT_TRUE(dialogs->shown().last().text.contains("já está fechada"));
    EXPECT_TRUE(dialogo->isVisible());
}

// Covers the way from the register to the dialog: the current row supplies line and day, the
// register's button supplies the caption, and the register lists again once the dialog has done
// its work.
TEST_F(PrevisaoTest, TheRegistersButtonGivesTheDialogItsOrderAndCaptionAndListsAgain)
{
    ordem(1, 2, "AP");
    TF_OrdemCompra *w = abre();
    // The button works on the register's current row, so the cursor has to stand on order 1 before
    // the click.
    ASSERT_TRUE(w->MainTable->locate("Número Ordem Compra", 1));
    korva::test::ModalScript modais;
    // This function runs while the dialog is open, in the middle of the click on the register's
    // button below. It therefore has to be registered before that click, and it plays the user by
    // pressing the dialog's own button.
    modais.expect("F_OrdemCompraFecharPrevisaoEscala", [&](korva::Form &f) {
        auto &d = static_cast<TF_OrdemCompraFecharPrevisaoEscala &>(f);
        EXPECT_EQ(d.vIdLinhaProducao, 10);
        EXPECT_EQ(d.edtDataAbate->text(), dia(2));
        EXPECT_EQ(d.btnFechar->text(), w->btnFecharPrevisao->text());
        EXPECT_EQ(d.vAcao, TF_OrdemCompraFecharPrevisaoEscala::Acao::Fechar);
        dialogs->expectMessage(korva::MessageKind::Confirmation,
                               "Deseja Fechar a Previsão da Escala de Abate?",
                               korva::ModalResult::Yes);
        korva::click(d.btnFechar);
    });
    korva::click(w->btnFecharPrevisao);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(situacao(2), "F");
    // Listed again: the register now offers to reopen the day.
    ASSERT_TRUE(w->MainTable->locate("Número Ordem Compra", 1));
    EXPECT_EQ(w->MainTable->fieldByName("SITUACAO_ESCALA_OC")->asString(), "F");
}

// ---- reschedule ---------------------------------------------------------------------------------

class ReprogramarTest : public OrdemCompraTest
{
protected:
    // As in the forecast tests, the dialog goes before the base TearDown because app is its owner.
    void TearDown() override
    {
        if (dialogo)
            dialogo->free();
        OrdemCompraTest::TearDown();
    }
    // The order number is handed to the form when it is created, so changing to another order
    // means building a new dialog, and the previous one is freed first.
    TF_OrdemCompraReprogramar *abreDialogo(double ordem)
    {
        if (dialogo)
            dialogo->free();
        korva::createForm(dialogo, static_cast<QObject *>(app.get()), ordem);
        dialogo->show();
        return dialogo;
    }
    // Reads both dates of order 1 with their time, so that a time of day left in either column
    // would show. If one of the dates is NULL the whole concatenation is NULL, which also makes
    // the comparison fail.
    std::string datas()
    {
        return scalar("SELECT to_char(data_abate, 'DD/MM/YYYY HH24:MI') || ' ' || "
                      "to_char(data_embarque, 'DD/MM/YYYY HH24:MI') FROM "
                      "korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1");
    }
    // Reads the mode on the test's own connection, the one the dialog works on, so it shows the
    // state in which the dialog left its session.
    std::string modoReplicacao() { return scalar("SELECT pkg_rpl.replication_mode()"); }

    TF_OrdemCompraReprogramar *dialogo = nullptr;
};

// In each refused case one date is wrong and the other is valid, so the message can only come from
// the check being tested. Today itself is accepted for both dates.
TEST_F(ReprogramarTest, DatesAreCheckedAgainstTheWorkstationsToday)
{
    ordem(1, 0, "AP");
    abreDialogo(1);
    // An edit without a date may still hold its slashes and blanks, so these are removed before
    // the test for empty: the dialog must not propose a slaughter date.
    EXPECT_TRUE(dialogo->edtDataAbate->text().remove('/').trimmed().isEmpty());
    struct
    {
        const char *nome;
        int abate; // days from today; 99: empty
        int embarque;
        QString mensagem;
    } const casos[] = {
        {"empty slaughter date", 99, 0, "É obrigatório informar a Nova Data de Abate!"},
        {"slaughter yesterday", -1, 0, "A Nova Data de Abate não pode ser menor que HOJE!"},
        {"empty shipping date", 0, 99, "É obrigatório informar a Data Embarque!"},
        {"shipping yesterday", 0, -1, "A Data Embarque não pode ser menor que HOJE!"},
        {"both today", 0, 0, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // The value 99 becomes an invalid QDate, which leaves the edit empty; other values are
        // offsets, so -1 puts yesterday in it.
        MostraData(dialogo->edtDataAbate, c.abate == 99 ? QDate() : QDate::currentDate().addDays(c.abate));
        MostraData(dialogo->edtDataEmbarque,
                   c.embarque == 99 ? QDate() : QDate::currentDate().addDays(c.embarque));
        if (!c.mensagem.isEmpty())
            dialogs->expectMessage(korva::MessageKind::Error, c.mensagem);
        // An empty mensagem marks a case that must pass: no message is queued and the validation
        // has to return true.
        EXPECT_EQ(dialogo->ValidaReprogramacao(), c.mensagem.isEmpty());
        dialogs->verify();
    }
    // The workstation's clock decides what today is.
    korva::Clock::setSource([] { return QDateTime::currentDateTime().addDays(2); });
    // The clock now runs two days ahead, so a slaughter date of tomorrow lies one day before its
    // today and is refused. The shipping date, three days ahead, is later than that today and
    // cannot be the cause.
    MostraData(dialogo->edtDataAbate, QDate::currentDate().addDays(1));
    MostraData(dialogo->edtDataEmbarque, QDate::currentDate().addDays(3));
    dialogs->expectMessage(korva::MessageKind::Error, "A Nova Data de Abate não pode ser menor que HOJE!");
    EXPECT_FALSE(dialogo->ValidaReprogramacao());
    // The source is set on the class and not on app, so it would outlast this test. An empty one
    // takes the shifted clock away again.
    korva::Clock::setSource({});
}

// Two things about the order itself block a move, whatever the dates are: its slaughter has begun,
// or its futures deal has been accepted in a company whose parameters ask for that check.
TEST_F(ReprogramarTest, AStartedSlaughterOrAnAcceptedFuturesDealIsRefused)
{
    ordem(1, 0, "AP");
    ordem(2, 0, "AP", "negociacao_mercado_futuro = 1, situacao_negociacao_m_futuro = 'A'");
    // Order 3 has the same accepted deal as order 2 and differs only in its company, so the
    // company is the reason why it passes.
    ordem(3, 0, "AP", "negociacao_mercado_futuro = 1, situacao_negociacao_m_futuro = 'A', "
                      "codigo_empresa = 2");
    // The lot and its slaughter record belong to order 1 alone. The UPDATE has no WHERE, but the
    // fixture gives parameters only to company 1, so company 2 still has none.
    exec("INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado) VALUES (1, 1);"
         "INSERT INTO korva_pec.registro_abate VALUES (1, 1, LOCALTIMESTAMP(0), 1, 'ANA');"
         "UPDATE korva_pec.parametro_ordem_compra_gado SET aceite_negociacao_futura = 1");
    struct
    {
        int ordem;
        QString mensagem;
    } const casos[] = {
        {1, "Operação não permitida! O Abate da Ordem de Compra já foi iniciado!"},
        {2, "Operação não permitida! A Negociação Mercado Futuro já foi aceita pelo produtor!"},
        {3, ""}, // a company without purchase parameters
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ordem);
        abreDialogo(c.ordem);
        // Both dates are valid, five and four days ahead, so a refusal can only come from the
        // state of the order.
        MostraData(dialogo->edtDataAbate, QDate::currentDate().addDays(5));
        MostraData(dialogo->edtDataEmbarque, QDate::currentDate().addDays(4));
        if (!c.mensagem.isEmpty())
            dialogs->expectMessage(korva::MessageKind::Error, c.mensagem);
        EXPECT_EQ(dialogo->ValidaReprogramacao(), c.mensagem.isEmpty());
        dialogs->verify();
    }
}

// A successful move writes both dates, ends the open transaction with them and leaves the session
// with its replication mode at 0.
TEST_F(ReprogramarTest, SuccessWritesBothDatesWithoutTimeCommitsAndLeavesReplicationOff)
{
    // The shipping date starts with the current time of day, so the 00:00 read afterwards shows
    // that the move replaced the whole value and not just the day.
    ordem(1, 0, "AP", "data_embarque = LOCALTIMESTAMP(0)");
    // A transaction is opened on purpose: finding none after the click shows that the dialog has
    // ended it.
    database().startTransaction();
    abreDialogo(1);
    MostraData(dialogo->edtDataAbate, QDate::currentDate().addDays(6));
    MostraData(dialogo->edtDataEmbarque, QDate::currentDate().addDays(5));
    dialogs->expectMessage(korva::MessageKind::Confirmation,
                           "Deseja mover a ordem de compra para nova data informada?",
                           korva::ModalResult::Yes);
    korva::click(dialogo->btnReprogramar);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // The expected text is slaughter first, then shipping. If today were 10/03/2026 it would be
    // "16/03/2026 00:00 15/03/2026 00:00".
    EXPECT_EQ(datas(), (dia(6) + " 00:00 " + dia(5) + " 00:00").toStdString());
    EXPECT_FALSE(database().inTransaction());
    EXPECT_EQ(modoReplicacao(), "0");
}

TEST_F(ReprogramarTest, AFailureShowsItsTextLeavesTheDialogOpenAndReplicationOff)
{
    ordem(1, 0, "AP");
    abreDialogo(99); // no such order: the routine refuses
    MostraData(dialogo->edtDataAbate, QDate::currentDate().addDays(6));
    MostraData(dialogo->edtDataEmbarque, QDate::currentDate().addDays(5));
    dialogs->expectMessage(korva::MessageKind::Confirmation,
                           "Deseja mover a ordem de compra para nova data informada?",
                           korva::ModalResult::Yes);
    // The text after "Erro: " comes from the database, so only the fixed beginning is compared,
    // including the carriage return before it.
    dialogs->expectMessageStartingWith(korva::MessageKind::Error,
                                       "Falha ao Reprogramar a Ordem de Compra!\rErro: ");
    korva::click(dialogo->btnReprogramar);
    dialogs->verify();
    EXPECT_TRUE(dialogo->isVisible());
    // The mode has to be back at 0 on the failing path too, or whatever the session did next would
    // still run in the other mode.
    EXPECT_EQ(modoReplicacao(), "0");
}

// The register hands the number of its current order to the dialog. After the move it must list
// again, so that the new date is read from the table and not only from the database.
TEST_F(ReprogramarTest, TheRegistersButtonMovesTheCurrentOrderAndListsAgain)
{
    ordem(1, 0, "AP");
    TF_OrdemCompra *w = abre();
    ASSERT_TRUE(w->MainTable->locate("Número Ordem Compra", 1));
    korva::test::ModalScript modais;
    modais.expect("F_OrdemCompraReprogramar", [&](korva::Form &f) {
        auto &d = static_cast<TF_OrdemCompraReprogramar &>(f);
        EXPECT_EQ(d.FIDOrdemCompraGado, 1);
        MostraData(d.edtDataAbate, QDate::currentDate().addDays(3));
        MostraData(d.edtDataEmbarque, QDate::currentDate().addDays(2));
        dialogs->expectMessage(korva::MessageKind::Confirmation,
                               "Deseja mover a ordem de compra para nova data informada?",
                               korva::ModalResult::Yes);
        korva::click(d.btnReprogramar);
    });
    korva::click(w->btnReprogramar);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    ASSERT_TRUE(w->MainTable->locate("Número Ordem Compra", 1));
    // The new date is three days ahead, inside the 30-day window of the register, so the order is
    // still listed after the move.
    EXPECT_EQ(w->MainTable->fieldByName("Data Abate")->asDateTime().date(),
              QDate::currentDate().addDays(3));
}

// ---- order search -------------------------------------------------------------------------------

class PesquisaOrdemTest : public OrdemCompraTest
{
protected:
    // The base SetUp comes first because it opens the session and inserts the entities that are
    // given their types here. The register is opened only when all rows are in place, and the
    // click then shows its search dialog.
    void SetUp() override
    {
        OrdemCompraTest::SetUp();
        // Entities 1 and 3 become Pecuarista and entity 2 Assessor. In terms of the codes typed by
        // the tests, 1001 and 1002 are valid owners and 2001 is the only valid assessor.
        exec(R"(
            TRUNCATE korva_ven.tipo_entidade, korva_pec.especie_gado CASCADE;
            INSERT INTO korva_ven.tipo_entidade VALUES (50, 5, 'Pecuarista'), (60, 6, 'Assessor');
            INSERT INTO korva_ven.relacionamento_entidade VALUES (1, 50), (3, 50), (2, 60);
            INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao) VALUES
                (1, 'Boi'), (2, 'Vaca');
        )");
        w = abre();
        pesquisa = w->F_OrdemCompraPesquisa;
        korva::click(w->B_Pesquisa_Principal);
    }
    // Reads what a search has bound to the register's query, so the tests check the outcome of a
    // search and not the inner state of the dialog. NULL comes back as an empty string, which is
    // what "" means in the expected values.
    QString param(const char *nome)
    {
        const korva::Param &p = w->MainTable->paramByName(nome);
        // An empty text is bound as NULL.
        return p.isNull() ? QString() : p.asString();
    }
    // Types a code and leaves the field.
    void digita(korva::TNumEdit *campo, double codigo)
    {
        // Setting the value does not stand for leaving the field, and it is the exit handler that
        // looks the code up. It is called directly, so no real change of focus is needed.
        campo->setValue(codigo);
        korva::ControlEvents::find(campo)->onExit(campo);
    }

    // Both pointers are only borrowed. w is the same form as the global F_OrdemCompra, which the
    // base TearDown frees.
    TF_OrdemCompra *w = nullptr;
    TF_OrdemCompraPesquisa *pesquisa = nullptr;
};

TEST_F(PesquisaOrdemTest, TheRegistersPesquisaButtonShowsTheDialogWithItsDefaults)
{
    ASSERT_NE(pesquisa, nullptr);
    EXPECT_TRUE(korva::isVisible(w->B_Pesquisa_Principal));
    EXPECT_TRUE(pesquisa->isVisible());
    EXPECT_TRUE(pesquisa->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(pesquisa->caption(), "Pesquisa Ordem de Compra");
    EXPECT_EQ(pesquisa->DataInicialEdit->text(), dia(0));
    EXPECT_EQ(pesquisa->DBLookupComboBox1->currentText(), "<Todas>");
    // The two species inserted in SetUp plus the "<Todas>" entry make three.
    EXPECT_EQ(pesquisa->DBLookupComboBox1->count(), 3);
    // RadioAbate is already chosen although its group is disabled. A search with the defaults
    // therefore still binds ABATE as 0, as the next test shows.
    EXPECT_FALSE(pesquisa->RadioGroup1->isEnabled());
    EXPECT_TRUE(pesquisa->RadioAbate->isChecked());
    EXPECT_TRUE(pesquisa->CheckBox1->isChecked() && pesquisa->CheckBox2->isChecked()
                && pesquisa->CheckBox3->isChecked());
    EXPECT_FALSE(pesquisa->CheckBox4->isChecked() || pesquisa->CheckBox5->isChecked()
                 || pesquisa->CheckBox6->isChecked());
    EXPECT_EQ(pesquisa->NumEdit4->value(), 0);
}

// Each case changes some controls, runs the search and compares the bound parameters. It lists
// only the parameters it is about; the others are not checked.
TEST_F(PesquisaOrdemTest, ControlStatesBecomeTheRegistersQueryParameters)
{
    struct Caso
    {
        const char *nome;
        std::function<void(TF_OrdemCompraPesquisa &)> estado;
        std::vector<std::pair<const char *, QString>> parametros;
    };
    const QString hoje = dia(0);
    const Caso casos[] = {
        {"defaults", [](TF_OrdemCompraPesquisa &) {},
         {{"EMPRESA", "1"}, {"ID_LINHA_PRODUCAO", "10"}, {"ASSESSOR", "0"},
          {"PROPRIETARIO", "0"}, {"PROPRIETARIO_NOTA", "0"}, {"ID_ESPECIE_GADO", "0"},
          {"ID_ORDEM_COMPRA_GADO", "0"}, {"ORDEM_COMPRA", "0"}, {"ABATE", "0"},
          {"FECHAMENTO", "0"}, {"EMISSAO", "0"}, {"SITUACAO1", "PE"}, {"SITUACAO2", "FE"},
          {"SITUACAO3", "RE"}, {"SITUACAO4", ""}, {"SITUACAO5", ""},
          {"SITUACAO6", ""}, {"DATA_INICIO", hoje}, {"DATA_FIM", hoje}}},
        {"every state",
         [](TF_OrdemCompraPesquisa &p) {
             // Boxes 1 to 6 stand for the states PE, FE, RE, AC, AP and CA, each with a SITUACAO
             // parameter of the same number. A box that is not ticked leaves its parameter NULL.
             for (QCheckBox *c : {p.CheckBox1, p.CheckBox2, p.CheckBox3, p.CheckBox4,
                                  p.CheckBox5, p.CheckBox6})
                 c->setChecked(true);
         },
         {{"SITUACAO4", "AC"}, {"SITUACAO5", "AP"}, {"SITUACAO6", "CA"}}},
        {"no state",
         [](TF_OrdemCompraPesquisa &p) {
             for (QCheckBox *c : {p.CheckBox1, p.CheckBox2, p.CheckBox3})
                 c->setChecked(false);
         },
         {{"SITUACAO1", ""}, {"SITUACAO2", ""}, {"SITUACAO3", ""}}},
        {"closing date range",
         [](TF_OrdemCompraPesquisa &p) {
             // With the period switched on, the chosen radio button decides which of the four date
             // flags is 1: here FECHAMENTO, the other three being 0. The two dates go out as
             // 02/11/2026 and 30/11/2026.
             p.CheckBox7->setChecked(true);
             korva::click(p.CheckBox7);
             p.RadioFechamento->setChecked(true);
             MostraData(p.DataInicialEdit, QDate(2026, 11, 2));
             MostraData(p.DataFinalEdit, QDate(2026, 11, 30));
         },
         {{"ORDEM_COMPRA", "0"}, {"ABATE", "0"}, {"FECHAMENTO", "1"}, {"EMISSAO", "0"},
          {"DATA_INICIO", "02/11/2026"}, {"DATA_FIM", "30/11/2026"}}},
        {"one date empty searches on today",
         [](TF_OrdemCompraPesquisa &p) {
             p.CheckBox7->setChecked(true);
             korva::click(p.CheckBox7);
             p.RadioOrdemCompra->setChecked(true);
             MostraData(p.DataInicialEdit, QDate(2026, 11, 2));
             // With one end of the period missing, the other is not used either: 02/11/2026 is
             // dropped and both parameters become today.
             p.DataFinalEdit->clear();
         },
         {{"ORDEM_COMPRA", "1"}, {"ABATE", "0"}, {"DATA_INICIO", hoje}, {"DATA_FIM", hoje}}},
        {"order number and species",
         [](TF_OrdemCompraPesquisa &p) {
             p.NumEdit6->setValue(4512);
             // Entry 0 is "<Todas>", so index 2 is the second species, Vaca, whose id 2 is what
             // gets bound. Order 4512 does not exist, which is no matter because only the
             // parameters are compared.
             p.DBLookupComboBox1->setCurrentIndex(2);
         },
         {{"ID_ORDEM_COMPRA_GADO", "4512"}, {"ID_ESPECIE_GADO", "2"}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from the dialog's defaults.
        pesquisa->close();
        for (QCheckBox *b : {pesquisa->CheckBox1, pesquisa->CheckBox2, pesquisa->CheckBox3})
            b->setChecked(true);
        // Boxes, period and order number are put back by hand before the dialog is shown again, so
        // a case needs to state only what differs from the defaults.
        for (QCheckBox *b : {pesquisa->CheckBox4, pesquisa->CheckBox5, pesquisa->CheckBox6})
            b->setChecked(false);
        pesquisa->CheckBox7->setChecked(false);
        korva::click(pesquisa->CheckBox7);
        pesquisa->NumEdit6->setValue(0);
        korva::click(w->B_Pesquisa_Principal);
        c.estado(*pesquisa);
        // This button runs the search: it binds the parameters and opens the register's query with
        // them, which is why the query must be active afterwards.
        korva::click(pesquisa->SpeedButton1);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        for (const auto &[nome, esperado] : c.parametros)
            EXPECT_EQ(param(nome), esperado) << nome;
        EXPECT_TRUE(w->MainTable->isActive());
    }
}

// The two owner fields share one parameter, PROPRIETARIO, and PROPRIETARIO_NOTA tells which of
// them was filled. That is why a code in one field disables the other, and why a code is bound as
// the entity's id and not as typed.
TEST_F(PesquisaOrdemTest, OwnerAndInvoiceSupplierExcludeEachOtherAndListTheOwnersOrders)
{
    ordem(1, 0, "PE");
    ordem(2, 0, "AP", "id_entidade_proprietario = 3, id_propriedade_rural = 2");
    ordem(3, 1, "PE", "id_entidade_proprietario = 3, id_propriedade_rural = 2");
    digita(pesquisa->NumEdit5, 1002);
    EXPECT_EQ(pesquisa->LabelPecuarista->text(), "Agropecuária Rio Formoso Ltda");
    EXPECT_FALSE(pesquisa->NumEdit1->isEnabled());
    EXPECT_FALSE(pesquisa->SpeedButton4->isEnabled());
    // Order 2 is in state AP, which is not among the boxes ticked by default; without box 5 only
    // order 3 would be listed. Order 1 stays out because it belongs to entity 1.
    pesquisa->CheckBox5->setChecked(true);
    korva::click(pesquisa->SpeedButton1);
    // Code 1002 was typed, and the entity with that code has the id 3.
    EXPECT_EQ(param("PROPRIETARIO"), "3");
    EXPECT_EQ(param("PROPRIETARIO_NOTA"), "0");
    QStringList numeros;
    for (int row = 0; row < w->MainTable->recordCount(); ++row)
        numeros << w->MainTable->valueAt(row, w->MainTable->fieldByName("Número Ordem Compra"))
                       .toString();
    EXPECT_EQ(numeros, QStringList({"2", "3"}));

    digita(pesquisa->NumEdit5, 0);
    EXPECT_EQ(pesquisa->LabelPecuarista->text(), "<Todos>");
    EXPECT_TRUE(pesquisa->NumEdit1->isEnabled());
    digita(pesquisa->NumEdit1, 1001);
    EXPECT_FALSE(pesquisa->NumEdit5->isEnabled());
    korva::click(pesquisa->SpeedButton1);
    // Code 1001 is entity 1, and the flag is now 1 because the code came from the invoice
    // supplier's field.
    EXPECT_EQ(param("PROPRIETARIO"), "1");
    EXPECT_EQ(param("PROPRIETARIO_NOTA"), "1");

    // The assessor does not take part in the exclusion and can be combined with either owner
    // field. Code 2001 is entity 2.
    digita(pesquisa->NumEdit4, 2001);
    EXPECT_EQ(pesquisa->LabelAssessor->text(), "Renata Albuquerque Pires");
    korva::click(pesquisa->SpeedButton1);
    EXPECT_EQ(param("ASSESSOR"), "2");
}

// The codes used here exist, but each belongs to the other entity type. The field goes back to 0
// after the message, so a wrong code cannot reach the search.
TEST_F(PesquisaOrdemTest, ACodeOfAnotherEntityTypeIsClearedWithItsMessage)
{
    dialogs->expectMessage(korva::MessageKind::Information,
                           "O Código selecionado não é um assessor válido! ");
    digita(pesquisa->NumEdit4, 1001);
    EXPECT_EQ(pesquisa->NumEdit4->value(), 0);
    EXPECT_TRUE(pesquisa->LabelAssessor->text().isEmpty());
    dialogs->verify();

    dialogs->expectMessage(korva::MessageKind::Information,
                           "O Código selecionado não é um pecuarista válido! ");
    digita(pesquisa->NumEdit5, 2001);
    EXPECT_EQ(pesquisa->NumEdit5->value(), 0);
    // A refused code counts as no code, so the invoice supplier's field must not stay disabled.
    EXPECT_TRUE(pesquisa->NumEdit1->isEnabled());
}

TEST_F(PesquisaOrdemTest, EscClosesTheDialogAndF9Searches)
{
    korva::PopupMenu *menu = pesquisa->PopupMenu1;
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(pesquisa->Localizar1->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(pesquisa->Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    // Box 4 is off by default; ticking it gives the search a result that can be read back, AC in
    // SITUACAO4. The actions are triggered directly, and their keys are checked separately above.
    pesquisa->CheckBox4->setChecked(true);
    pesquisa->Localizar1->trigger();
    EXPECT_EQ(param("SITUACAO4"), "AC");
    pesquisa->Sair1->trigger();
    EXPECT_FALSE(pesquisa->isVisible());
}

// The dialog has a dialog's frame with its close box, and stays above the register.
TEST_F(PesquisaOrdemTest, TheDialogHasTheCloseBoxOfTheDialogs)
{
    const Qt::WindowFlags f = pesquisa->windowFlags();
    // The mask keeps only the bits of the window type, which must equal Qt::Dialog exactly. The
    // hints are single bits and are tested one by one.
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(f & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(f & Qt::WindowStaysOnTopHint);
}

// A date that is no day of the calendar is refused on leaving its edit and before a search (F9
// in the edit), with the focus kept on it; the register's query is not run with it.
TEST_F(PesquisaOrdemTest, AnImpossibleDateIsRefusedAndKeepsTheFocus)
{
    pesquisa->CheckBox7->setChecked(true);
    korva::click(pesquisa->CheckBox7);
    ASSERT_TRUE(pesquisa->DataInicialEdit->isEnabled());
    // The edit's parent is the page it lies on. That page is made current so that the edit is on
    // view and can take the focus.
    pesquisa->PageControl1->setCurrentWidget(pesquisa->DataInicialEdit->parentWidget());
    // Kept to show that a refused date leaves the query's parameter as it was.
    const QString antes = param("DATA_INICIO");
    for (QLineEdit *edit : {pesquisa->DataInicialEdit, pesquisa->DataFinalEdit}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        pesquisa->setActiveControl(edit);
        edit->setText("31/02/2026");
        dialogs->expectMessage(korva::MessageKind::Warning, "'31/02/2026' não é uma data válida");
        // Moving to the check box is what makes the dialog check the edit being left. The events
        // are then processed so that a focus change still waiting in the queue is done before the
        // active control is read.
        pesquisa->setActiveControl(pesquisa->CheckBox7);
        QCoreApplication::processEvents();
        dialogs->verify();
        EXPECT_EQ(pesquisa->activeControl(), edit);

        // The message is queued a second time because the search does its own check: F9 does not
        // leave the edit, so the check on leaving would not catch the date.
        dialogs->expectMessage(korva::MessageKind::Warning, "'31/02/2026' não é uma data válida");
        pesquisa->Localizar1->trigger();
        dialogs->verify();
        EXPECT_EQ(param("DATA_INICIO"), antes);
        // A valid date is put back before the loop goes on, or moving to the second edit would
        // bring up the message for the first one again.
        edit->setText(dia(0));
    }
    // A valid period passes without a word.
    pesquisa->setActiveControl(pesquisa->CheckBox7);
    pesquisa->Localizar1->trigger();
    dialogs->verify();
}

TEST_F(PesquisaOrdemTest, LookupButtonsOfferOnlyEntitiesOfTheirTypeAndRunTheFieldsExit)
{
    korva::createForm(F_PesquisaGlobal5, static_cast<QObject *>(app.get()));
    // The lookup form is held in a global pointer. The guard frees it and clears the pointer
    // before TearDown destroys app, so no later test finds a pointer to a form that is gone.
    const auto libera = qScopeGuard([] {
        F_PesquisaGlobal5->free();
        F_PesquisaGlobal5 = nullptr;
    });
    {
        korva::test::ModalScript modais;
        modais.expect("F_PesquisaGlobal5", [](korva::Form &f) {
            korva::Query &q = static_cast<TF_PesquisaBase &>(f).Query;
            QStringList codigos;
            // Record numbers start at 1, so the loop runs up to and including recordCount().
            for (int linha = 1; linha <= q.recordCount(); ++linha) {
                q.setRecNo(linha);
                codigos << q.fieldByName("Entidade")->asString();
            }
            // Sorted so that the comparison does not depend on the order of the list. Code 2001 is
            // missing because it is an assessor and this button looks for owners.
            codigos.sort();
            EXPECT_EQ(codigos, QStringList({"1001", "1002"}));
            ASSERT_TRUE(q.locate("Entidade", 1002));
            korva::userClick(f.findComponent("B_OK"));
        });
        korva::click(pesquisa->SpeedButton4);
    }
    // Nothing was typed here: choosing 1002 fills the field and also runs its exit handler, which
    // is seen in the name on the label and in the disabled owner field.
    EXPECT_EQ(pesquisa->NumEdit1->value(), 1002);
    EXPECT_EQ(pesquisa->LabelPecuaristaNota->text(), "Agropecuária Rio Formoso Ltda");
    EXPECT_FALSE(pesquisa->NumEdit5->isEnabled());
    {
        // Cancelling leaves the assessor field as it was.
        korva::test::ModalScript modais;
        modais.expect("F_PesquisaGlobal5", [](korva::Form &f) {
            korva::Query &q = static_cast<TF_PesquisaBase &>(f).Query;
            // Only entity 2 is an assessor, so the list has this single row; a second one would
            // mean that the type is not filtered.
            ASSERT_EQ(q.recordCount(), 1);
            EXPECT_EQ(q.fieldByName("Entidade")->asString(), "2001");
            korva::userClick(f.findComponent("B_Cancela"));
        });
        korva::click(pesquisa->SpeedButton2);
    }
    EXPECT_EQ(pesquisa->NumEdit4->value(), 0);
}
