// The carcass-weighing generator: its arithmetic, and the window on a lot of the test database.
#include "pesagem_fixture.h"

#include "U_GeraPesagemCarcaca.h"

#include "platform/ui/control_events.h"

#include <chrono>
#include <thread>

using pesagem::ArredondaMeioQuilo;
using pesagem::Milesimos;

namespace {

// Weights are in thousandths of a kilogram and round up to the next half, not to the nearest:
// 80001 already gives 80500 and 80510 gives 81000. Exact halves such as 80500 stay as they are.
TEST(PesagemCalculo, HalfKilogramRounding)
{
    const struct
    {
        Milesimos valor;
        Milesimos esperado;
    } casos[] = {
        {80000, 80000}, {80050, 80500}, {80500, 80500}, {80510, 81000},
        {80999, 81000}, {80001, 80500}, {115900, 116000},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ArredondaMeioQuilo(c.valor), c.esperado) << c.valor;
}

// Scripted draws replace the random source, so each weight can be worked out by hand. The mean is
// passed in hundredths of a kilogram: 10000 is 100 kg.
TEST(PesagemCalculo, DrawsGiveTheWeightsOfTheirRange)
{
    // Mean 100 kg: half A from 80.0 in steps of 0.1 kg over 360 draws; half B up to 1 % above.
    std::deque<int> sorteios;
    std::vector<int> limites;
    // The source records the limit it is asked for and hands out the next queued value. Each case
    // has to queue one value per draw, because front() on an empty deque is undefined.
    pesagem::Sorteio::setFonte([&](int n) {
        limites.push_back(n);
        const int v = sorteios.front();
        sorteios.pop_front();
        return v;
    });
    const struct
    {
        // a and b are the draws for the two halves. In the last case 359 tenths on 80 kg give
        // 115.9, which rounds to 116; the second draw adds 1.14 kg, which lands between 117 and
        // 117.5 and rounds to 117.5.
        int a, b;
        const char *peso1, *peso2;
    } casos[] = {
        {0, 0, "80", "80"},       // 80.0 and 80.00
        {0, 5, "80", "80.5"},     // 80.05 rounds up to half a kilogram
        {5, 1, "80.5", "81"},     // 80.5 stays; 80.51 goes to the next kilogram
        {359, 114, "116", "117.5"},
    };
    for (const auto &c : casos) {
        sorteios = {c.a, c.b};
        limites.clear();
        const pesagem::Carcaca carcaca = pesagem::SorteiaCarcaca(10000, 10);
        // The size is asserted before the elements are read. The second limit is the whole
        // kilograms of the first half: 80 for a half of 80 kg, which keeps the addition in
        // hundredths under 1 %.
        ASSERT_EQ(limites.size(), 2u);
        EXPECT_EQ(limites[0], 360);
        EXPECT_EQ(limites[1], int(carcaca.calculado1 / 1000));
        EXPECT_EQ(pesagem::TextoPeso(carcaca.peso1).toStdString(), c.peso1) << c.a;
        EXPECT_EQ(pesagem::TextoPeso(carcaca.peso2).toStdString(), c.peso2) << c.b;
    }
    // One head: both halves weigh the mean as typed, without a draw.
    limites.clear();
    // 100.25 comes back as it is: rounding to half a kilogram would have made it 100.5.
    const pesagem::Carcaca uma = pesagem::SorteiaCarcaca(10025, 1);
    EXPECT_TRUE(limites.empty());
    EXPECT_EQ(pesagem::TextoPeso(uma.peso1), QStringLiteral("100.25"));
    EXPECT_EQ(pesagem::TextoPeso(uma.peso2), QStringLiteral("100.25"));
    // The source holds references to locals of this test and must not outlive them.
    pesagem::Sorteio::setFonte({});
}

// Opens the window, runs it through its buttons with scripted answers and compares the rows left
// in the table. pesagens() gives them as numbers, weights, class, quality and origin, such as
// "1/2:100+100 c11 q24 B".
class GeraPesagem : public PesagemTest
{
protected:
    TF_GeraPesagemCarcaca *abreJanela(double cabecas, double especie, double media)
    {
        abreDados();
        korva::createForm(F_GeraPesagemCarcaca, static_cast<QObject *>(dono),
                          TF_GeraPesagemCarcaca::Lote::de(&lote, nullptr));
        F_GeraPesagemCarcaca->show();
        // Filled after show(), since the opened window already holds the lot's planned heads.
        // NumEdit1 takes the heads, NumEdit3 the species and NumEdit2 the mean, so the arguments
        // do not follow the numbers in the field names.
        F_GeraPesagemCarcaca->NumEdit1->setValue(cabecas);
        F_GeraPesagemCarcaca->NumEdit3->setValue(especie);
        F_GeraPesagemCarcaca->NumEdit2->setValue(media);
        return F_GeraPesagemCarcaca;
    }
    void TearDown() override
    {
        // The window was opened on dono and lote, so it is freed before the base fixture is torn
        // down. A test that frees it itself has to null the pointer.
        if (F_GeraPesagemCarcaca) {
            F_GeraPesagemCarcaca->free();
            F_GeraPesagemCarcaca = nullptr;
        }
        PesagemTest::TearDown();
    }
    // A run starts with B_Sair; SpeedButton2 is the undo.
    void executa() { korva::userClick(F_GeraPesagemCarcaca->B_Sair); }
    // n captured weighings of species 1 numbered in pairs from 1, weights 100 + 100.
    void capturadas(int n, const char *origem = "B", int especie = 1)
    {
        // Series value g becomes the pair 2g - 1 and 2g, so 20 rows end at 39/40. Numbering starts
        // at 1 on each call, so a second call repeats numbers. Origin B stands for captured rows
        // and M for generated ones.
        exec("INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, "
             "id_especie_gado, carcaca1, carcaca2, peso1, peso2, id_classificacao_pesagem, "
             "id_qualidade_carcaca, id_tipificacao_gado, origem) "
             "select nextval('korva_pec.sq_carcaca_pesagem'), 100, " + std::to_string(especie)
             + ", 2 * g - 1, 2 * g, 100, 100, 11, 24, 54, '" + origem
             + "' from generate_series(1, " + std::to_string(n) + ") g");
    }
    // A run asks in this order: generate, then replace if the lot already has rows. Only after the
    // answers does it end with the success message or the refusal for too many heads.
    const QString gerar = QStringLiteral("Deseja Gerar Pesagens para o Lote selecionado?");
    const QString substituir =
        QStringLiteral("Já existem Pesagens para o Lote selecionado, deseja substituí-las?");
    const QString concluido = QStringLiteral("Processamento Concluído com Sucesso! ");
    const QString ultrapassa =
        QStringLiteral("Valor ultrapassa a Quantidade de Cabeças existente no Lote!");
};

TEST_F(GeraPesagem, OpensWithThePlannedHeadsOfTheLot)
{
    // Opened without abreJanela(), which would overwrite the 40 planned heads under test.
    abreDados();
    TF_GeraPesagemCarcaca *w = korva::createForm(F_GeraPesagemCarcaca, static_cast<QObject *>(dono),
                                                 TF_GeraPesagemCarcaca::Lote::de(&lote, nullptr));
    w->show();
    EXPECT_EQ(w->NumEdit1->value(), 40);
    EXPECT_EQ(w->LabelLote->text(), QStringLiteral("100"));
    EXPECT_TRUE(w->SpeedButton2->isEnabled());
}

TEST_F(GeraPesagem, MissingParametersOrTooManyHeadsChangeNothing)
{
    // Species 0 counts as a missing parameter and is refused without the question.
    TF_GeraPesagemCarcaca *w = abreJanela(10, 0, 100);
    dialogs->expectMessage(korva::MessageKind::Error, QStringLiteral("É necessário informar os parâmetros!"));
    executa();
    // Fewer than one head is refused before the question, with the focus on the heads.
    w->NumEdit3->setValue(1);
    for (double cabecas : {-5.0, -1.0}) {
        w->NumEdit1->setValue(cabecas);
        dialogs->expectMessage(korva::MessageKind::Error,
                               QStringLiteral("A Quantidade de Cabeças deve ser maior que zero!"));
        executa();
        dialogs->verify();
        EXPECT_EQ(w->activeControl(), w->NumEdit1);
    }
    // 41 is one more than the lot's 40 planned heads. An empty start is accepted, so the run
    // reaches the question before the count is refused.
    w->NumEdit1->setValue(41);
    w->NumEdit3->setValue(1);
    w->EdtDataAbate->clear();
    dialogs->expectMessage(gerar, korva::ModalResult::Yes)
        .expectMessage(korva::MessageKind::Error, ultrapassa);
    executa();
    dialogs->verify();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(pesagens(), "");
    // An empty start edit leaves the lot's start empty, never a zero date.
    EXPECT_EQ(scalar("select coalesce(data_inicio::text, 'vazio') from korva_pec.lote_abate "
                     "where id_lote_abate = 100"), "vazio");
}

// A start that is not a whole "dd/MM/yyyy hh:mm" is refused before any question or write.
TEST_F(GeraPesagem, AStartThatIsNotADateAndTimeIsRefusedAndNothingIsGenerated)
{
    const QString mensagem = QStringLiteral(
        "Data Abate inválida! Informe a data e a hora de início do abate no formato "
        "dd/mm/aaaa hh:mm.");
    // Four ways to fail: a time cut short, no time at all, a day the calendar lacks and an hour
    // past 23.
    for (const char *inicio : {"17/12/2026 07:", "17/12/2026", "31/02/2026 07:30",
                               "17/12/2026 25:00"}) {
        SCOPED_TRACE(inicio);
        TF_GeraPesagemCarcaca *w = abreJanela(10, 1, 100);
        w->EdtDataAbate->setText(QString::fromLatin1(inicio));
        dialogs->expectMessage(korva::MessageKind::Error, mensagem);
        executa();
        dialogs->verify();
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        EXPECT_EQ(w->activeControl(), w->EdtDataAbate);
        EXPECT_EQ(pesagens(), "");
        EXPECT_EQ(scalar("select coalesce(data_inicio::text, 'vazio') from korva_pec.lote_abate "
                         "where id_lote_abate = 100"), "vazio");
        // The next value needs a fresh window, and the null pointer keeps TearDown() from freeing
        // this one again.
        w->free();
        F_GeraPesagemCarcaca = nullptr;
    }
}

TEST_F(GeraPesagem, TenHeadsGetDrawnWeightsClassesAndTheLightestThreeTheFirstQualities)
{
    // The first half draws 90, 80 and so on down to 0 tenths, giving 89 to 80 kg. The second adds
    // 0 to 9 hundredths, so 88 becomes 88.01 and rounds to 88.5, while the first head, with 0
    // added, keeps 89 on both halves.
    TF_GeraPesagemCarcaca *w = abreJanela(10, 1, 100);
    w->EdtDataAbate->setText(QStringLiteral("17/12/2026 07:30"));
    // Half A draws 0, 1, ... 9 tenths above 80 kg, half B one hundredth more each time.
    for (int i = 0; i < 10; ++i)
        sorteios.insert(sorteios.end(), {(9 - i) * 10, i});
    dialogs->expectMessage(gerar, korva::ModalResult::Yes).expectMessage(concluido);
    executa();
    dialogs->verify();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Thirty percent of ten heads is three, so the three lightest get qualities 1 to 3 starting
    // with the lightest, 19/20, and the others keep 24.
    EXPECT_EQ(pesagens(),
              "1/2:89+89 c10 q24 M, 3/4:88+88.5 c10 q24 M, 5/6:87+87.5 c10 q24 M, "
              "7/8:86+86.5 c10 q24 M, 9/10:85+85.5 c10 q24 M, 11/12:84+84.5 c10 q24 M, "
              "13/14:83+83.5 c10 q24 M, 15/16:82+82.5 c10 q3 M, 17/18:81+81.5 c10 q2 M, "
              "19/20:80+80.5 c10 q1 M");
    EXPECT_EQ(scalar("select count(*) from korva_pec.carcaca_pesagem where modificado = 0 "
                     "and id_tipificacao_gado = 54 and id_especie_gado = 1"), "10");
    EXPECT_EQ(scalar("select to_char(data_inicio, 'DD/MM/YYYY HH24:MI') from korva_pec.lote_abate "
                     "where id_lote_abate = 100"), "17/12/2026 07:30");
}

TEST_F(GeraPesagem, OneHeadWeighsTheMeanOnBothHalvesAndFewHeadsKeepTheirQuality)
{
    abreJanela(1, 1, 100.25);
    dialogs->expectMessage(gerar, korva::ModalResult::Yes).expectMessage(concluido);
    executa();
    dialogs->verify();
    EXPECT_EQ(pesagens(), "1/2:100.25+100.25 c11 q24 M");
    EXPECT_TRUE(limites.empty());

    // Three heads: 3 x 30 % is under one head, so no quality changes.
    exec("DELETE FROM korva_pec.carcaca_pesagem");
    // The rows were deleted by SQL first, so this run is not asked about replacing them.
    F_GeraPesagemCarcaca->NumEdit1->setValue(3);
    dialogs->expectMessage(gerar, korva::ModalResult::Yes).expectMessage(concluido);
    executa();
    dialogs->verify();
    EXPECT_EQ(scalar("select count(*) from korva_pec.carcaca_pesagem where id_qualidade_carcaca = 24"),
              "3");
}

TEST_F(GeraPesagem, AWeightWithoutABandIsWrittenWithClassZero)
{
    abreJanela(1, 3, 150);
    dialogs->expectMessage(gerar, korva::ModalResult::Yes).expectMessage(concluido);
    executa();
    EXPECT_EQ(pesagens(), "1/2:150+150 c0 q24 M");
}

TEST_F(GeraPesagem, NoToReplaceAddsAfterTheHighestNumbersAndUndoRemovesOnlyThose)
{
    capturadas(20);                 // numbered up to 39/40
    // Makes 41 the highest number and puts it only in carcaca2. Numbering from carcaca1 alone
    // would not arrive at 42.
    exec("UPDATE korva_pec.carcaca_pesagem SET carcaca2 = 41 WHERE carcaca2 = 40");
    capturadas(1, "M", 2);          // a generated cow, numbered 1/2
    TF_GeraPesagemCarcaca *w = abreJanela(2, 1, 100);
    w->NumEdit1->setValue(2);
    dialogs->expectMessage(gerar, korva::ModalResult::Yes)
        .expectMessage(substituir, korva::ModalResult::No)
        .expectMessage(concluido);
    executa();
    dialogs->verify();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // No draws are queued here; 80 kg on both halves is what draws of 0 give.
    EXPECT_EQ(pesagens("carcaca1 > 40"), "42/43:80+80 c10 q24 M, 44/45:80+80 c10 q24 M");
    EXPECT_TRUE(w->SpeedButton2->isEnabled());

    dialogs->expectMessage(QStringLiteral("Deseja Desfazer o Processo? "), korva::ModalResult::Yes)
        .expectMessage(concluido);
    korva::userClick(w->SpeedButton2);
    dialogs->verify();
    EXPECT_EQ(pesagens("carcaca1 > 40"), "");
    EXPECT_EQ(scalar("select count(*) from korva_pec.carcaca_pesagem"), "21");
    EXPECT_FALSE(w->SpeedButton2->isEnabled());

    // Undo again: the captured oxen are never deleted, even when the heads ask for them.
    w->SpeedButton2->setEnabled(true);
    w->NumEdit1->setValue(30);
    dialogs->expectMessage(QStringLiteral("Deseja Desfazer o Processo? "), korva::ModalResult::Yes)
        .expectMessage(concluido);
    korva::userClick(w->SpeedButton2);
    EXPECT_EQ(scalar("select count(*) from korva_pec.carcaca_pesagem"), "21");
}

TEST_F(GeraPesagem, UndoFollowsOnlyARunThatGeneratedAndRemovesExactlyItsRows)
{
    capturadas(3, "M", 2); // cows another run generated earlier, numbered 1/2 to 5/6
    TF_GeraPesagemCarcaca *w = abreJanela(2, 1, 100);
    const QString desfazer = QStringLiteral("Deseja Desfazer o Processo? ");
    // A run answered No, and a run a check refused, leave nothing to undo.
    dialogs->expectMessage(gerar, korva::ModalResult::No);
    executa();
    EXPECT_FALSE(w->SpeedButton2->isEnabled());
    // 38 heads and the 3 existing rows make 41, one over the lot's 40.
    w->NumEdit1->setValue(38);
    dialogs->expectMessage(gerar, korva::ModalResult::Yes)
        .expectMessage(substituir, korva::ModalResult::No)
        .expectMessage(korva::MessageKind::Error, ultrapassa);
    executa();
    EXPECT_FALSE(w->SpeedButton2->isEnabled());
    // A run that generated can be undone, whatever the fields hold afterwards.
    w->NumEdit1->setValue(2);
    dialogs->expectMessage(gerar, korva::ModalResult::Yes)
        .expectMessage(substituir, korva::ModalResult::No)
        .expectMessage(concluido);
    executa();
    EXPECT_TRUE(w->SpeedButton2->isEnabled());
    EXPECT_EQ(pesagens("id_especie_gado = 1"), "7/8:80+80 c10 q24 M, 9/10:80+80 c10 q24 M");
    // An undo based on the fields would now look for five cows; instead the two oxen have to go
    // and the three cows stay.
    w->NumEdit1->setValue(5);
    w->NumEdit3->setValue(2);
    dialogs->expectMessage(desfazer, korva::ModalResult::Yes).expectMessage(concluido);
    korva::userClick(w->SpeedButton2);
    dialogs->verify();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(pesagens("id_especie_gado = 1"), "");
    EXPECT_EQ(scalar("select count(*) from korva_pec.carcaca_pesagem where id_especie_gado = 2"), "3");
    EXPECT_FALSE(w->SpeedButton2->isEnabled());
}

TEST_F(GeraPesagem, ASecondRunOnTheLotWaitsForTheFirstAndCountsItsRows)
{
    // Another user's run of 30 heads holds the lot and has written its rows; it commits a moment
    // after this run starts.
    auto outro = korva::test::TestDatabase::instance().connect();
    // The lock and the 30 rows stay in an open transaction, so the rows are invisible to others
    // until COMMIT.
    korva::test::exec(outro.get(),
                      "BEGIN; SELECT 1 FROM korva_pec.lote_abate WHERE id_lote_abate = 100 FOR UPDATE;"
                      "INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, "
                      "id_especie_gado, carcaca1, carcaca2, peso1, peso2, id_classificacao_pesagem, "
                      "id_qualidade_carcaca, id_tipificacao_gado, origem) "
                      "SELECT nextval('korva_pec.sq_carcaca_pesagem'), 100, 1, 2 * g - 1, 2 * g, "
                      "100, 100, 11, 24, 54, 'M' FROM generate_series(1, 30) g");
    TF_GeraPesagemCarcaca *w = abreJanela(30, 1, 100);
    w->EdtDataAbate->clear();
    // The other run commits once this one waits on the lot's lock (bounded, so a run that never
    // waits does not hang the test).
    std::thread primeiro([&outro] {
        // Polls for a lock request not yet granted, at most 12000 times with 5 ms between, so
        // about a minute before it commits anyway. Until join() only this thread may use outro,
        // since a libpq connection cannot be used by two threads at once.
        for (int i = 0; i < 12000
                        && korva::test::scalar(outro.get(),
                                               "SELECT count(*) FROM pg_locks WHERE NOT granted")
                               == "0";
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        korva::test::exec(outro.get(), "COMMIT");
    });
    // The replace question can appear only if the rows are looked up after the lock is obtained.
    // Then 30 and 30 make 60 heads, over the 40 planned.
    dialogs->expectMessage(gerar, korva::ModalResult::Yes)
        .expectMessage(substituir, korva::ModalResult::No)
        .expectMessage(korva::MessageKind::Error, ultrapassa);
    executa();
    primeiro.join();
    dialogs->verify();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(scalar("select count(*) from korva_pec.carcaca_pesagem"), "30");
    EXPECT_FALSE(w->SpeedButton2->isEnabled());
}

TEST_F(GeraPesagem, ReplaceKeepsEachRowsNumbersAndAddsTheHeadsBeyondTheLotsRows)
{
    capturadas(3);
    TF_GeraPesagemCarcaca *w = abreJanela(3, 2, 100);
    dialogs->expectMessage(gerar, korva::ModalResult::Yes)
        .expectMessage(substituir, korva::ModalResult::Yes)
        .expectMessage(concluido);
    executa();
    dialogs->verify();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(pesagens(), "1/2:80+80 c20 q24 B, 3/4:80+80 c20 q24 B, 5/6:80+80 c20 q24 B");

    w->NumEdit1->setValue(5);
    dialogs->expectMessage(gerar, korva::ModalResult::Yes)
        .expectMessage(substituir, korva::ModalResult::Yes)
        .expectMessage(concluido);
    executa();
    dialogs->verify();
    // Thirty percent of five is 1.5, cut to one row, and with equal weights it is the first. The
    // three old rows keep origin B, and the two added ones get M.
    EXPECT_EQ(pesagens(), "1/2:80+80 c20 q1 B, 3/4:80+80 c20 q24 B, 5/6:80+80 c20 q24 B, "
                          "7/8:80+80 c20 q24 M, 9/10:80+80 c20 q24 M");
}

TEST_F(GeraPesagem, ADatabaseFailureMidRunLeavesTheLotAsItWas)
{
    capturadas(2);
    // The two heads beyond the old rows would be numbered 5/6 and 7/8. The trigger fails on the
    // second, when earlier changes of the run may already have been made and have to be undone.
    exec(R"(
        CREATE FUNCTION pg_temp.falha() RETURNS trigger LANGUAGE plpgsql AS $$
        BEGIN
            IF NEW.carcaca1 = 7 THEN RAISE EXCEPTION 'disco cheio'; END IF;
            RETURN NEW;
        END $$;
        CREATE TRIGGER falha BEFORE INSERT ON korva_pec.carcaca_pesagem
            FOR EACH ROW EXECUTE FUNCTION pg_temp.falha();
    )");
    TF_GeraPesagemCarcaca *w = abreJanela(4, 1, 100);
    dialogs->expectMessage(gerar, korva::ModalResult::Yes)
        .expectMessage(substituir, korva::ModalResult::Yes);
    executa();
    dialogs->verify();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("disco cheio"))) << errors.first().toStdString();
    EXPECT_EQ(pesagens(), "1/2:100+100 c11 q24 B, 3/4:100+100 c11 q24 B");
    EXPECT_FALSE(w->SpeedButton2->isEnabled());
    // The trigger is on a permanent table of the program's one database, so it would go on failing
    // inserts numbered 7.
    exec("DROP TRIGGER falha ON korva_pec.carcaca_pesagem");
}

TEST_F(GeraPesagem, AUserWithoutTheInsertRightIsRefusedByTheDatabase)
{
    exec("INSERT INTO korva.direito_usuario VALUES (upper(session_user), 1, 0, 0)");
    abreJanela(2, 1, 100);
    // The question still comes first: the refusal is raised by the database and arrives in errors,
    // not as a message dialog.
    dialogs->expectMessage(gerar, korva::ModalResult::Yes);
    executa();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("sem permissão para incluir")))
        << errors.first().toStdString();
    EXPECT_EQ(pesagens(), "");
}

} // namespace
