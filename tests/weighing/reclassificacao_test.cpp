// Reclassifying a lot's weighings and closing the lot, with the dead-animal counts.
#include "pesagem_fixture.h"

#include "U_LoteAbateQuantidadeMortos.h"
#include "U_ReclassificacaoPesagens.h"

#include "platform/db/field.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_grid.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QStyleOptionViewItem>

#include <memory>

using korva::test::ModalScript;

namespace {

// Puts two weighed oxen in the fixture's lot and drives the reclassification window over them. A
// test changes parameters or rows first, opens the window with abreJanela, edits it, confirms or
// closes the lot, and then reads the stored result with linha, modoReplicacao and encerrado.
class Reclassificacao : public PesagemTest
{
protected:
    void SetUp() override
    {
        // The base must run first: the rows below refer to its lot, species, bands, qualities and
        // typifications. Ox 1 weighs 100 + 100.5 = 200.5, which lies in band 11, and ox 2 weighs
        // 80 + 80 = 160, in band 10.
        PesagemTest::SetUp();
        // Two oxen with their slaughter records (sequences 7 and 8) and half-B grades.
        exec(R"(
            INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate,
                id_especie_gado, carcaca1, carcaca2, peso1, peso2, id_classificacao_pesagem,
                id_qualidade_carcaca, id_tipificacao_gado, id_tipificacao_gado_b,
                id_qualidade_carcaca_b, origem, modificado) VALUES
                (1, 100, 1, 1, 2, 100, 100.5, 11, 24, 54, 62, 4, 'B', 0),
                (2, 100, 1, 3, 4, 80, 80, 10, 24, 54, 62, 4, 'B', 0);
            INSERT INTO korva_pec.registro_abate (id_registro_abate, id_lote_abate, data_registro,
                sequencia_abate, id_carcaca_pesagem, id_especie, id_qualidade, id_qualidade_b,
                id_tipificacao, id_tipificacao_b) VALUES
                (1, 100, LOCALTIMESTAMP(0), 7, 1, 1, 24, 4, 54, 62),
                (2, 100, LOCALTIMESTAMP(0), 8, 2, 1, 24, 4, 54, 62);
        )");
    }
    void TearDown() override
    {
        // The window works on lote and parametros and is owned by dono, so it goes before the base
        // closes and frees them. Tests that free it themselves also null the global, which keeps
        // this from freeing it twice.
        if (F_ReclassificacaoPesagens) {
            F_ReclassificacaoPesagens->free();
            F_ReclassificacaoPesagens = nullptr;
        }
        PesagemTest::TearDown();
    }
    // Reopens the data sources and then creates the window, so parameters and lot rows must be
    // changed before this call to be seen at opening. lote fills the first two places and
    // parametros the third.
    TF_ReclassificacaoPesagens *abreJanela()
    {
        abreDados();
        korva::createForm(F_ReclassificacaoPesagens, static_cast<QObject *>(dono),
                          TF_ReclassificacaoPesagens::Lote::de(&lote, &lote, &parametros));
        F_ReclassificacaoPesagens->show();
        return F_ReclassificacaoPesagens;
    }
    // Puts a value into a column of the row with that sequence, as the grid's list does.
    void escolhe(int seq, const char *coluna, const QString &valor)
    {
        korva::Query &q = F_ReclassificacaoPesagens->Q_Pesagens;
        // The window opens with a row already in edit, and an earlier call leaves one too; it is
        // posted before locate moves on.
        if (q.state() == korva::DataSetState::Edit)
            q.post();
        ASSERT_TRUE(q.locate(QStringLiteral("SEQ"), seq));
        q.edit();
        q.fieldByName(QString::fromLatin1(coluna))->setAsString(valor);
    }
    // Joins a weighing with its slaughter record, so one string shows whether both were written
    // alike. Right after SetUp, linha(1) is "1 c11 m0 b62/4 r1 62/4": species 1, class 11,
    // modificado 0, half-B typification 62 and quality 4, then the record's species and its own
    // half-B pair. A null half-B value reads as a dash.
    std::string linha(int id)
    {
        return scalar("select c.id_especie_gado || ' c' || c.id_classificacao_pesagem || ' m' "
                      "|| c.modificado || ' b' || coalesce(c.id_tipificacao_gado_b::text, '-') "
                      "|| '/' || coalesce(c.id_qualidade_carcaca_b::text, '-') || ' r' "
                      "|| r.id_especie || ' ' || coalesce(r.id_tipificacao_b::text, '-') || '/' "
                      "|| coalesce(r.id_qualidade_b::text, '-') "
                      "from korva_pec.carcaca_pesagem c join korva_pec.registro_abate r "
                      "on r.id_carcaca_pesagem = c.id_carcaca_pesagem "
                      "where c.id_carcaca_pesagem = " + std::to_string(id));
    }
    // The window updates registro_abate with this mode at 1; tests expect 0 again after success
    // and failure alike.
    std::string modoReplicacao() { return scalar("select pkg_rpl.replication_mode()"); }
    std::string encerrado()
    {
        return scalar("select coalesce(to_char(data_encerramento, 'YYYY'), 'aberto') "
                      "from korva_pec.lote_abate where id_lote_abate = 100");
    }
};

// Nothing is edited here: the first row is sequence 7, its total of 100 + 100.5 is shown with a
// decimal comma and two places, and Pesadas counts both weighings.
TEST_F(Reclassificacao, ListsTheLotBySlaughterSequenceWithHalfBHiddenWhenTheCompanyDoesNotGradeHalves)
{
    TF_ReclassificacaoPesagens *w = abreJanela();
    korva::Query &q = w->Q_Pesagens;
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.valueAt(0, q.fieldByName("SEQ")).toInt(), 7);
    EXPECT_EQ(q.fieldByName("PESO_TOTAL")->displayText(), QStringLiteral("200,50"));
    EXPECT_EQ(q.fieldByName("Pesadas")->asInteger(), 2);
    EXPECT_EQ(q.state(), korva::DataSetState::Edit);
    EXPECT_FALSE(w->bandaBVisivel());
    EXPECT_TRUE(w->btnEncerrarLote->isEnabled());
}

// The class follows from species and total weight. As a cow, ox 1 with 200.5 falls in band 20,
// while the untouched ox 2 keeps band 10 for 160. Confirming writes both rows, so ox 2 is also
// marked modificado and loses its hidden half-B pair.
TEST_F(Reclassificacao, ASpeciesChangeMovesTheRowToThatSpeciesBandAndHiddenHalfBIsWrittenEmpty)
{
    abreJanela();
    escolhe(7, "ESPECIE_A", QStringLiteral("2"));
    korva::userClick(F_ReclassificacaoPesagens->B_Confirma);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(linha(1), "2 c20 m1 b-/- r2 -/-");
    EXPECT_EQ(linha(2), "1 c10 m1 b-/- r1 -/-");
    EXPECT_EQ(modoReplicacao(), "0");
    // The list is read again from the database.
    EXPECT_EQ(F_ReclassificacaoPesagens->Q_Pesagens.fieldByName("CLASSIFICACAO")->asInteger(), 20);
}

// With the columns shown, confirming keeps the half-B pair of the row nobody edited (62/4) and
// stores the edited one (54/2), each in the weighing and in its slaughter record.
TEST_F(Reclassificacao, ShownHalfBColumnsWriteTheGridsHalfBValues)
{
    exec("UPDATE korva_pec.parametros SET utiliza_desclassificacao_banda = 1 WHERE codigo_empresa = 1");
    abreJanela();
    EXPECT_TRUE(F_ReclassificacaoPesagens->bandaBVisivel());
    escolhe(8, "TIPIFICACAO_B", QStringLiteral("54"));
    escolhe(8, "QUALIDADE_B", QStringLiteral("2"));
    korva::userClick(F_ReclassificacaoPesagens->B_Confirma);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(linha(1), "1 c11 m1 b62/4 r1 62/4");
    EXPECT_EQ(linha(2), "1 c10 m1 b54/2 r1 54/2");
}

// Generated weighings carry no half-B grades. With half-B grading on, the window still confirms
// them untouched, and checks only the cells the user changed.
TEST_F(Reclassificacao, WithHalfBGradingOnlyTheChangedCellsAreChecked)
{
    exec("UPDATE korva_pec.parametros SET utiliza_desclassificacao_banda = 1 WHERE codigo_empresa = 1;"
         "UPDATE korva_pec.carcaca_pesagem SET id_tipificacao_gado_b = NULL, id_qualidade_carcaca_b = NULL;"
         "UPDATE korva_pec.registro_abate SET id_tipificacao_b = NULL, id_qualidade_b = NULL");
    // Each case changes at most one cell of the first row. Typification 99 does not exist and the
    // empty quality clears a required cell, so both are refused and modificado stays 0.
    // Typification 54 passes beside an empty half-B quality, because that cell was not touched.
    const struct
    {
        const char *coluna; // nullptr: nothing touched
        QString valor;
        QString erro;       // empty: confirmed
        std::string linha1;
    } casos[] = {
        {nullptr, {}, {}, "1 c11 m1 b-/- r1 -/-"},
        {"ESPECIE_A", QStringLiteral("2"), {}, "2 c20 m1 b-/- r2 -/-"},
        {"TIPIFICACAO_B", QStringLiteral("54"), {}, "1 c11 m1 b54/- r1 54/-"},
        {"TIPIFICACAO_B", QStringLiteral("99"),
         QStringLiteral("Tipificação é campo obrigatório. Por favor, verifique!"),
         "1 c11 m0 b-/- r1 -/-"},
        {"QUALIDADE_A", QString(),
         QStringLiteral("Qualidade é um campo obrigatório. Por favor, verifique!"),
         "1 c11 m0 b-/- r1 -/-"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.coluna ? c.coluna : "untouched");
        // Undoes what a confirmed case wrote, except the class. The species case leaves class 20;
        // confirming the next case works it out again as 11 from species 1 and 200.5, and the
        // refused cases after it expect that 11. The order of the table therefore matters.
        exec("UPDATE korva_pec.carcaca_pesagem SET modificado = 0, id_especie_gado = 1,"
             " id_tipificacao_gado_b = NULL, id_qualidade_carcaca_b = NULL;"
             "UPDATE korva_pec.registro_abate SET id_especie = 1, id_tipificacao_b = NULL,"
             " id_qualidade_b = NULL");
        errors.clear();
        TF_ReclassificacaoPesagens *w = abreJanela();
        // The window opens with the first row in edit, as the grid shows it.
        EXPECT_EQ(w->Q_Pesagens.state(), korva::DataSetState::Edit);
        if (c.coluna)
            w->Q_Pesagens.fieldByName(QString::fromLatin1(c.coluna))->setAsString(c.valor);
        korva::userClick(w->B_Confirma);
        if (c.erro.isEmpty()) {
            EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        } else {
            ASSERT_EQ(errors.size(), 1);
            EXPECT_EQ(errors.first(), c.erro);
        }
        EXPECT_EQ(linha(1), c.linha1);
        // The next round creates its own window, and a null global tells TearDown there is nothing
        // left to free.
        w->free();
        F_ReclassificacaoPesagens = nullptr;
    }
}

// Species 3 has no band, so the lookup for 80 + 80 = 160 fails on the second row. Rows are
// committed one by one in sequence order: row 1 is already stored with modificado 1, while row 2
// keeps its old values.
TEST_F(Reclassificacao, AMissingBandStopsWithItsMessageAndEarlierRowsStayCommitted)
{
    abreJanela();
    escolhe(8, "ESPECIE_A", QStringLiteral("3"));
    korva::userClick(F_ReclassificacaoPesagens->B_Confirma);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first(), QStringLiteral("Atenção! Classificação Pesagem não localizada! "
                                             "Espécie: 1-BOI Peso: 160 Empresa: 1"));
    EXPECT_EQ(linha(1), "1 c11 m1 b-/- r1 -/-");
    EXPECT_EQ(linha(2), "1 c10 m0 b62/4 r1 62/4");
    EXPECT_EQ(modoReplicacao(), "0");
}

TEST_F(Reclassificacao, ADatabaseErrorSwitchesTheReplicationModeOffAndUndoesTheRow)
{
    // The trigger raises only while the replication mode is 1, so the error itself proves that the
    // window had switched the mode on before updating registro_abate.
    exec(R"(
        CREATE FUNCTION pg_temp.falha() RETURNS trigger LANGUAGE plpgsql AS $$
        BEGIN
            IF pkg_rpl.replication_mode() = 1 THEN RAISE EXCEPTION 'registro bloqueado'; END IF;
            RETURN NEW;
        END $$;
        CREATE TRIGGER falha BEFORE UPDATE ON korva_pec.registro_abate
            FOR EACH ROW EXECUTE FUNCTION pg_temp.falha();
    )");
    abreJanela();
    korva::userClick(F_ReclassificacaoPesagens->B_Confirma);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("registro bloqueado")));
    // Neither table keeps a change for the failing row.
    EXPECT_EQ(linha(1), "1 c11 m0 b62/4 r1 62/4");
    EXPECT_EQ(modoReplicacao(), "0");
    // The trigger sits on a permanent table, unlike its function in pg_temp, so it is dropped by
    // hand.
    exec("DROP TRIGGER falha ON korva_pec.registro_abate");
}

// Calls the column validators directly, with no grid editing. A null, an empty string and a key
// found in no list (99) each return false and fill the message.
TEST_F(Reclassificacao, ColumnValidationsRefuseEmptyOrUnknownValues)
{
    TF_ReclassificacaoPesagens *w = abreJanela();
    using V = bool (TF_ReclassificacaoPesagens::*)(const QVariant &, QString &);
    const struct
    {
        V validador;
        QVariant valor;
        const char *mensagem;
    } casos[] = {
        {&TF_ReclassificacaoPesagens::CXG_PesagensDBTVEspeciePropertiesValidate, QVariant(),
         "Espécie é um campo obrigatório. Por favor, verifique!"},
        {&TF_ReclassificacaoPesagens::CXG_PesagensDBTVTipificacao_APropertiesValidate, 99,
         "Tipificação é um campo obrigatório. Por favor, verifique!"},
        {&TF_ReclassificacaoPesagens::CXG_PesagensDBTVQualidade_APropertiesValidate, QString(),
         "Qualidade é um campo obrigatório. Por favor, verifique!"},
        {&TF_ReclassificacaoPesagens::CXG_PesagensDBTVClassificacaoPropertiesValidate, 99,
         "Classificação da Pesagem é um campo obrigatório. Por favor, verifique!"},
    };
    for (const auto &c : casos) {
        QString erro;
        EXPECT_FALSE((w->*c.validador)(c.valor, erro));
        EXPECT_EQ(erro.toStdString(), c.mensagem);
    }
    // Hidden half-B columns accept anything.
    QString erro;
    EXPECT_TRUE(w->CXG_PesagensDBTVTipificacao_BPropertiesValidate(QVariant(), erro));
    EXPECT_TRUE(w->CXG_PesagensDBTVQualidade_BPropertiesValidate(QVariant(), erro));
    EXPECT_TRUE(w->CXG_PesagensDBTVEspeciePropertiesValidate(2, erro));

    // ConfiguraColunasBandaB applies the changed parameter to the window already open; from then
    // on the null that passed above is refused.
    exec("UPDATE korva_pec.parametros SET utiliza_desclassificacao_banda = 1 WHERE codigo_empresa = 1");
    w->ConfiguraColunasBandaB();
    EXPECT_FALSE(w->CXG_PesagensDBTVTipificacao_BPropertiesValidate(QVariant(), erro));
    EXPECT_EQ(erro, QStringLiteral("Tipificação é campo obrigatório. Por favor, verifique!"));
}

TEST_F(Reclassificacao, AClosedLotShowsOnlyItsBox)
{
    exec("UPDATE korva_pec.lote_abate SET data_encerramento = LOCALTIMESTAMP(0) "
         "WHERE id_lote_abate = 100");
    TF_ReclassificacaoPesagens *w = abreJanela();
    EXPECT_FALSE(w->btnEncerrarLote->isEnabled());
    // The button is enabled by force to reach the click handler's own check, which still asks the
    // question before it warns.
    w->btnEncerrarLote->setEnabled(true);
    dialogs->expectMessage(QStringLiteral("Deseja Encerrar o Lote?"), korva::ModalResult::Yes)
        .expectMessage(korva::MessageKind::Warning,
                       QStringLiteral("Atenção!\rEste Lote já foi encerrado."));
    korva::userClick(w->btnEncerrarLote);
    dialogs->verify();
    EXPECT_EQ(dialogs->shown().last().caption, QStringLiteral("Atenção"));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(w->isVisible());
}

// With no dead counts to enter, one Yes is the whole dialogue. The window is hidden but not
// destroyed, so w can still be read at the end.
TEST_F(Reclassificacao, ClosingWithoutDeadCountsRunsBothRoutinesAndClosesTheWindow)
{
    TF_ReclassificacaoPesagens *w = abreJanela();
    dialogs->expectMessage(QStringLiteral("Deseja Encerrar o Lote?"), korva::ModalResult::Yes);
    korva::userClick(w->btnEncerrarLote);
    dialogs->verify();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_NE(encerrado(), "aberto");
    // The bonus routine rebuilt the lot's carcass price lines from its weighings first.
    EXPECT_NE(scalar("select count(*) from korva_pec.lote_abate_preco where id_lote_abate = 100"), "0");
    EXPECT_FALSE(w->isVisible());
}

// Received heads are quantidade plus quantidade_morto, here 1 + 1 = 2, matching the two weighings.
// Each refusal must leave the counting window open, vConfirmado false and the lot without a
// closing date.
TEST_F(Reclassificacao, DeadCountChecksRefuseTheSaveAndKeepTheLotOpen)
{
    // Two heads received alive in the pens, one dead; one weighing typified dead in transport.
    exec(R"(
        UPDATE korva_pec.parametros SET informar_animais_mortos = 1 WHERE codigo_empresa = 1;
        INSERT INTO korva_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, curral,
            quantidade, quantidade_morto) VALUES (1, 100, 'C1', 1, 1);
        UPDATE korva_pec.carcaca_pesagem SET id_tipificacao_gado = 60 WHERE id_carcaca_pesagem = 2;
    )");
    // What preparo changes stays in the database for later cases. The last two rely on
    // typifications 60 and 61 set by the fourth, and the last puts quantidade_morto back to 1 so
    // that only the received total is wrong. A null sequestro leaves that field as the window
    // loaded it.
    const struct
    {
        const char *preparo;
        const char *sequestro;
        QString mensagem;
    } casos[] = {
        {"UPDATE korva_pec.parametros SET tipificacao_mortos = NULL, tipificacao_sequestro = 61",
         nullptr,
         QStringLiteral("Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem "
                        "nos Parametros de Compra Gado! Verifique!")},
        {"UPDATE korva_pec.parametros SET tipificacao_mortos = 60, tipificacao_sequestro = 0",
         nullptr,
         QStringLiteral("Atenção! Não existe Destino parametrizado para Animais Mortos em "
                        "Sequestro nos Parametros de Compra Gado! Verifique!")},
        {"UPDATE korva_pec.parametros SET tipificacao_mortos = 60, tipificacao_sequestro = 61",
         "-1",
         QStringLiteral("Atenção! A quantidade de animais mortos não pode ser negativa!")},
        {"UPDATE korva_pec.parametros SET tipificacao_mortos = 60, tipificacao_sequestro = 61",
         "1",
         QStringLiteral("\"Atenção! A quantidade de animais mortos em sequestro não confere com "
                        "as pesagens cadastradas para este Lote! Verifique!")},
        {"UPDATE korva_pec.lote_abate_curral SET quantidade_morto = 2", nullptr,
         QStringLiteral("\"Atenção! A quantidade de animais mortos em Viagem não confere com as "
                        "pesagens cadastradas para este Lote! Verifique!")},
        {"UPDATE korva_pec.lote_abate_curral SET quantidade_morto = 1, quantidade = 0", nullptr,
         QStringLiteral("\"Operação não permitida! Quantidade de animais Pesadas(2) ultrapassou a "
                        "quantidade Recebida(1)!")},
    };
    // The count mismatches come from the weighings: none has typification 61, so a Sequestro count
    // of 1 fails, and only one has 60, so two dead in transport fail. In the last case 0 + 1 = 1
    // received is less than 2 weighed.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        exec(c.preparo);
        TF_ReclassificacaoPesagens *w = abreJanela();
        // Starts true, so a false afterwards shows that the handler ran and read vConfirmado.
        bool confirmado = true;
        ModalScript script;
        script.expect("F_LoteAbateQuantidadeMortos", [&](korva::Form &f) {
            auto &m = static_cast<TF_LoteAbateQuantidadeMortos &>(f);
            if (c.sequestro)
                m.Q_LoteAbate.fieldByName("QTDE_MORTOS_SEQUESTRO")->setAsString(c.sequestro);
            // Queued from inside the handler, when the closing question has already been answered,
            // and before the click that raises the warning.
            dialogs->expectMessage(korva::MessageKind::Warning, c.mensagem);
            korva::userClick(m.B_Grava);
            EXPECT_TRUE(m.isVisible());
            // Leaving after a refused save asks about unsaved data, even in cases that typed
            // nothing.
            dialogs->expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                   korva::ModalResult::No);
            korva::userClick(m.B_Sair);
            confirmado = m.vConfirmado;
        });
        dialogs->expectMessage(QStringLiteral("Deseja Encerrar o Lote?"), korva::ModalResult::Yes);
        korva::userClick(w->btnEncerrarLote);
        script.verify();
        dialogs->verify();
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        EXPECT_FALSE(confirmado);
        EXPECT_EQ(encerrado(), "aberto");
        w->free();
        F_ReclassificacaoPesagens = nullptr;
    }
}

// One head dead in transport agrees with the one weighing of typification 60, no Sequestro count
// with none of 61, and 2 received with 2 weighed. The dead weight is that of weighing 2, 80 + 80 =
// 160.
TEST_F(Reclassificacao, MatchingDeadCountsAreSavedAndTheLotCloses)
{
    exec(R"(
        UPDATE korva_pec.parametros SET informar_animais_mortos = 1, tipificacao_mortos = 60,
                                        tipificacao_sequestro = 61 WHERE codigo_empresa = 1;
        INSERT INTO korva_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, curral,
            quantidade, quantidade_morto) VALUES (1, 100, 'C1', 1, 1);
        UPDATE korva_pec.carcaca_pesagem SET id_tipificacao_gado = 60 WHERE id_carcaca_pesagem = 2;
    )");
    TF_ReclassificacaoPesagens *w = abreJanela();
    ModalScript script;
    script.expect("F_LoteAbateQuantidadeMortos", [&](korva::Form &f) {
        auto &m = static_cast<TF_LoteAbateQuantidadeMortos &>(f);
        EXPECT_EQ(m.Q_LoteAbate.fieldByName("QTDE_MORTOS_VIAGEM")->asInteger(), 1);
        EXPECT_EQ(m.Q_LoteAbate.fieldByName("QTDE_PESADAS")->asInteger(), 2);
        EXPECT_EQ(m.Q_LoteAbate.fieldByName("PESO_MORTOS_VIAGEM")->asFloat(), 160);
        korva::userClick(m.B_Grava);
    });
    dialogs->expectMessage(QStringLiteral("Deseja Encerrar o Lote?"), korva::ModalResult::Yes);
    korva::userClick(w->btnEncerrarLote);
    script.verify();
    dialogs->verify();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(scalar("select qtde_mortos_viagem || '/' || qtde_mortos_sequestro "
                     "from korva_pec.lote_abate where id_lote_abate = 100"), "1/0");
    EXPECT_NE(encerrado(), "aberto");
}

// The counting window still opens for such a user, but without a saved count the closing stops.
TEST_F(Reclassificacao, AUserWithoutTheUpdateRightCannotSaveTheCountsAndTheLotStaysOpen)
{
    exec(R"(
        UPDATE korva_pec.parametros SET informar_animais_mortos = 1, tipificacao_mortos = 60,
                                        tipificacao_sequestro = 61 WHERE codigo_empresa = 1;
        INSERT INTO korva.direito_usuario VALUES (upper(session_user), 0, 1, 0);
    )");
    TF_ReclassificacaoPesagens *w = abreJanela();
    bool confirmado = true;
    ModalScript script;
    script.expect("F_LoteAbateQuantidadeMortos", [&](korva::Form &f) {
        auto &m = static_cast<TF_LoteAbateQuantidadeMortos &>(f);
        // Pending events are handled first, so that the button's state is up to date when it is
        // read.
        QCoreApplication::processEvents();
        EXPECT_FALSE(korva::isEnabled(m.B_Grava));
        // A click on the disabled button must have no effect: no warning is queued, and no
        // question about unsaved data is expected on leaving.
        korva::userClick(m.B_Grava);
        korva::userClick(m.B_Sair);
        confirmado = m.vConfirmado;
    });
    dialogs->expectMessage(QStringLiteral("Deseja Encerrar o Lote?"), korva::ModalResult::Yes);
    korva::userClick(w->btnEncerrarLote);
    script.verify();
    dialogs->verify();
    EXPECT_FALSE(confirmado);
    EXPECT_EQ(encerrado(), "aberto");
}

// The dataset holds keys and the grid shows names, so two directions are checked: the display text
// of four columns, then a full editing round through the delegate.
TEST_F(Reclassificacao, KeyCellsShowTheListsNamesAndTheirEditorWritesTheKeyChosen)
{
    TF_ReclassificacaoPesagens *w = abreJanela();
    korva::DBGrid *grade = w->CXG_Pesagens;
    QAbstractItemModel *m = grade->model();
    // Row of sequence 7: ox, typification 54, quality 24, class 11.
    const struct
    {
        int coluna;
        QString texto;
    } cases[] = {{1, "BOI"}, {2, "NORMAL"}, {3, "PADRÃO"}, {9, "BOI PESADO"}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.coluna);
        EXPECT_EQ(m->data(m->index(0, k.coluna), Qt::DisplayRole).toString(), k.texto);
    }

    // The species cell edits in a list of names; choosing "VACA" writes its key.
    const QModelIndex especie = m->index(0, 1);
    grade->setCurrentIndex(especie);
    // createEditor hands the widget to its caller; unique_ptr deletes it at the end of the test,
    // before TearDown frees the window.
    std::unique_ptr<QWidget> editor(
        grade->itemDelegate()->createEditor(grade->viewport(), QStyleOptionViewItem(), especie));
    auto *lista = qobject_cast<QComboBox *>(editor.get());
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), 3);
    EXPECT_EQ(lista->itemText(0), "BOI");
    grade->itemDelegate()->setEditorData(lista, especie);
    EXPECT_EQ(lista->currentText(), "BOI");
    lista->setCurrentIndex(lista->findText("VACA"));
    // setModelData puts the chosen entry's key, 2, into the dataset row. Nothing is confirmed, so
    // the check reads the field and not the table.
    grade->itemDelegate()->setModelData(lista, m, especie);
    EXPECT_EQ(w->Q_Pesagens.fieldByName("ESPECIE_A")->asInteger(), 2);
    EXPECT_EQ(m->data(especie, Qt::DisplayRole).toString(), "VACA");
}

} // namespace
