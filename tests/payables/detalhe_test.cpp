// The payable-title detail window: closing with changes, the sum rule of the cost lines, the
// reload of the title row and the remark's limit.
#include "payables_fixture.h"

#include "U_TituloPagarDocumento.h"

#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "U_TituloPagarModalidades.h"

#include "support/modal_script.h"

#include "platform/silent_abort.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_memo.h"

#include <QTest>

using korva::MessageKind;
namespace ModalResult = korva::ModalResult;

namespace {

class DetalheTituloTest : public PayablesTest
{
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        script = std::make_unique<korva::test::ModalScript>();
        exec("INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (2101003, 'Gado')");
        titulo(2);
    }
    void TearDown() override
    {
        script->verify();
        script.reset();
        PayablesTest::TearDown();
    }
    // Opens title 2 for editing as the order detail window does; `acao` runs while it shows.
    void modifica(const std::function<void(TF_Titulo_Pagar_Detalhe &)> &acao)
    {
        abre(2);
        ASSERT_FALSE(titulos().isEmpty());
        script->expect("F_Titulo_Pagar_Detalhe", [acao](korva::Form &f) {
            acao(static_cast<TF_Titulo_Pagar_Detalhe &>(f));
        });
        korva::click(registro().B_Altera);
    }
    std::string valor() { return scalar("SELECT valor FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 2"); }
    std::unique_ptr<korva::test::ModalScript> script;
};

} // namespace

TEST_F(DetalheTituloTest, ClosingWithChangesAsksYesNoOrCancel)
{
    struct Caso {
        int resposta;
        const char *valor;
    } casos[] = {{ModalResult::Yes, "150"}, {ModalResult::No, "150"}, {ModalResult::Cancel, "150"}};
    // Yes stores 150; No and Cancel (then No) leave it.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.resposta);
        modifica([&](TF_Titulo_Pagar_Detalhe &d) {
            EXPECT_EQ(d.MainTable->state(), korva::DataSetState::Edit);
            d.MainTable->fieldByName("VALOR")->setValue(c.resposta == ModalResult::Yes ? 150 : 170);
            dialogs->expectMessage(MessageKind::Confirmation,
                                   "Dados alterados. Deseja gravar o registro?", c.resposta);
            korva::userClick(d.B_Sair);
            if (c.resposta == ModalResult::Cancel)
                script->expect("F_Titulo_Pagar_Detalhe", [this](korva::Form &f) {
                    // Still open, with the change.
                    auto &janela = static_cast<TF_Titulo_Pagar_Detalhe &>(f);
                    EXPECT_TRUE(janela.isVisible());
                    EXPECT_EQ(janela.MainTable->fieldByName("VALOR")->asFloat(), 170.0);
                    dialogs->expectMessage(MessageKind::Confirmation,
                                           "Dados alterados. Deseja gravar o registro?",
                                           ModalResult::No);
                    korva::userClick(janela.B_Sair);
                });
        });
        EXPECT_EQ(valor(), c.valor);
    }
}

TEST_F(DetalheTituloTest, CostLinesMustAddUpToTheValueAtTwoDecimals)
{
    exec("UPDATE korva_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 1;"
         "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
         "codigo_empenho, valor) VALUES (1, 2, 2101003, 50), (2, 2, 2101003, 40)");
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        dialogs->expectMessage(MessageKind::Error,
                               "O total do rateio custo ( 90,00 ) não confere com o \nvalor do título "
                               "( 100,00 ) !");
        EXPECT_THROW(d.Verifica_Rateio(), korva::SilentAbort);
        exec("UPDATE korva_fin.custo_titulo_pagar SET valor = 50 WHERE id_custo_titulo_pagar = 2");
        d.MainTable->fieldByName("VALOR")->setValue(100.004);
        EXPECT_NO_THROW(d.Verifica_Rateio());
        d.MainTable->cancel();
        korva::userClick(d.B_Sair);
    });
}

TEST_F(DetalheTituloTest, ReloadLeavesTheRowStoredWithNothingPending)
{
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        korva::Query &t = *d.MainTable;
        // Another routine of the session changed the stored title (an occurrence, say).
        exec("UPDATE korva_fin.titulo_pagar SET valor = 90, abatimento = 10 WHERE sequencial_titulo_pagar = 2");
        d.RecarregaTituloPagar();
        EXPECT_EQ(t.state(), korva::DataSetState::Edit);
        EXPECT_EQ(t.fieldByName("VALOR")->asFloat(), 90.0);
        EXPECT_EQ(t.fieldByName("ABATIMENTO")->asFloat(), 10.0);
        EXPECT_EQ(t.fieldByName("CODIGO_ESPECIE")->asString(), "DUP");
        EXPECT_FALSE(t.updatesPending());
        EXPECT_FALSE(RegistroAlterado(&t));
        EXPECT_FALSE(d.paginaDocumento()->DBEdit7->isEnabled());
        // The row saves again without taking the reload for another user's change.
        t.fieldByName("NUMERO_TITULO")->setValue(QStringLiteral("NF2-A"));
        d.Grava();
        d.close();
    });
    EXPECT_EQ(scalar("SELECT concat_ws('/', valor, numero_titulo) FROM korva_fin.titulo_pagar "
                     "WHERE sequencial_titulo_pagar = 2"),
              "90/NF2-A");
}

TEST_F(DetalheTituloTest, RemarkLimitRefusesTypingButKeepsALongerStoredRemark)
{
    exec("UPDATE korva_fin.titulo_pagar SET observacao = repeat('a', 2000)");
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        korva::DBMemo *memo = d.paginaDocumento()->edmObservacao;
        EXPECT_EQ(memo->text().size(), 2000);
        d.setActiveControl(memo);
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, QStringLiteral("bc"));
        EXPECT_EQ(memo->text().size(), 2000);
        QTest::keyClick(memo, Qt::Key_Backspace);
        EXPECT_EQ(memo->text().size(), 1999);
        d.MainTable->cancel();
        korva::userClick(d.B_Sair);
    });
    EXPECT_EQ(scalar("SELECT length(observacao) FROM korva_fin.titulo_pagar"), "2000");
}

// Over a plant's link every round trip counts: opening a title costs the same number of round
// trips whatever the number of its cost lines, occurrences and fellow instalments (one or 60),
// and no more than a dozen.
TEST_F(DetalheTituloTest, TheOpeningsRoundTripsDoNotGrowWithTheTitlesRows)
{
    titulo(3);
    exec("SET session_replication_role = replica;" // the rows as they are, without their rules
         "INSERT INTO korva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao) VALUES (901, 'Aviso');"
         "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
         "codigo_empenho, valor) SELECT 900 + g, 3, 2101003, 1 FROM generate_series(1, 60) g "
         "UNION ALL SELECT 900, 2, 2101003, 1;"
         "INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, "
         "sequencial_titulo_pagar, data, usuario, complemento) "
         "SELECT 900 + g, 901, 3, LOCALTIMESTAMP(0), upper(session_user), 'x' FROM generate_series(1, 60) g;"
         "INSERT INTO korva_fin.titulo_pagar SELECT (jsonb_populate_record(t, jsonb_build_object("
         "'sequencial_titulo_pagar', 100 + g, 'numero_titulo', 'NF3/' || g))).* "
         "FROM korva_fin.titulo_pagar t, generate_series(1, 60) g WHERE t.sequencial_titulo_pagar = 3;"
         "RESET session_replication_role");
    const auto idaEVolta = [&](int chave) {
        abre(chave);
        return korva::test::roundTrips(conn.get(), [&](const std::function<void()> &fim) {
            script->expect("F_Titulo_Pagar_Detalhe", [&](korva::Form &f) {
                fim();
                auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(f);
                d.MainTable->cancel();
                d.close();
            });
            korva::click(registro().B_Altera);
        });
    };
    // The first opening of each title stores its portfolio value (and the register's first
    // opening reads what it keeps); the openings after it are what a user meets every day.
    idaEVolta(2);
    idaEVolta(3);
    const int poucas = idaEVolta(2);
    EXPECT_EQ(idaEVolta(3), poucas);
    EXPECT_GT(poucas, 3);
    EXPECT_LE(poucas, 12);
    RecordProperty("round_trips", poucas);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The net value of a title partly paid is one figure: the one the window shows on opening (the
// value with its charges, as computed in the window) stays after a reload (an occurrence saved).
TEST_F(DetalheTituloTest, NetValueAfterAReloadIsTheOneShownOnOpening)
{
    exec("UPDATE korva_fin.titulo_pagar SET valor = 100, taxa_boleto = 2.5 WHERE sequencial_titulo_pagar = 2;"
         "INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, "
         "data_pagamento, valor_pago) VALUES (1, 2, current_date, 40)");
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        korva::Query &t = *d.MainTable;
        const std::string aberto = t.fieldByName("VALOR_LIQUIDO")->asString().toStdString();
        EXPECT_EQ(aberto, "102.5");
        d.RecarregaTituloPagar();
        EXPECT_EQ(t.fieldByName("VALOR_LIQUIDO")->asString().toStdString(), aberto);
        EXPECT_FALSE(RegistroAlterado(&t));
        d.close();
    });
}

// A modality saved with its value changed ("&Modifica", "&Grava") and a new one opened
// ("Ad&iciona") cost a few round trips each, the same for a title with one modality, cost line and
// occurrence as for one with 30 modalities, 60 cost lines and 60 occurrences. The save of an open
// title's modality stores the title's new portfolio value too.
TEST_F(DetalheTituloTest, AModalitysSaveAndAddTakeAFewRoundTripsWhateverTheTitlesRows)
{
    titulo(3);
    exec("INSERT INTO korva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor) "
         "VALUES (237, 'BRADESCO', 'S', 'CNAB 240') ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
         "sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento, "
         "descricao_modalidade) VALUES (1, 2, 40, 237, '01', 'Crédito Conta Corrente');"
         "INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
         "sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento, "
         "descricao_modalidade) SELECT 100 + g, 3, 1, 237, '01', 'Crédito Conta Corrente' "
         "FROM generate_series(1, 30) g;"
         "SET session_replication_role = replica;"
         "INSERT INTO korva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao) VALUES (901, 'Aviso') "
         "ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
         "codigo_empenho, valor) SELECT 900 + g, 3, 2101003, 1 FROM generate_series(1, 60) g "
         "UNION ALL SELECT 900, 2, 2101003, 1;"
         "INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, "
         "sequencial_titulo_pagar, data, usuario, complemento) "
         "SELECT 900 + g, 901, 3, LOCALTIMESTAMP(0), upper(session_user), 'x' FROM generate_series(1, 60) g "
         "UNION ALL SELECT 900, 901, 2, LOCALTIMESTAMP(0), upper(session_user), 'x';"
         "RESET session_replication_role");
    using Modalidade = TF_Titulo_Pagar_Detalhe_Modalidade;
    struct Contagem {
        int gravacao = 0;
        int nova = 0;
        std::string enviado;
    };
    // The title opened, its modality tab shown, the first modality's value changed by a cent
    // and saved, then "Ad&iciona" until the new modality's window shows (left without saving).
    const auto conta = [&](int chave) {
        Contagem c;
        abre(chave);
        script->expect("F_Titulo_Pagar_Detalhe", [&](korva::Form &f) {
            auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(f);
            d.PageControl1->setCurrentWidget(d.TabSheet4);
            d.paginaModalidades()->Q_Titulo_Modalidade.first();
            std::unique_ptr<korva::test::RoundTripCount> contador;
            script->expect("F_Titulo_Pagar_Detalhe_Modalidade", [&](korva::Form &j) {
                auto &m = static_cast<Modalidade &>(j);
                korva::Field *valor = m.MainTable->fieldByName(QStringLiteral("VALOR"));
                const long centavos = std::lround(valor->asFloat() * 100) + 1;
                valor->setAsString(QString::number(centavos).insert(-2, QLatin1Char('.')));
                contador = std::make_unique<korva::test::RoundTripCount>(conn.get());
                korva::userClick(m.B_Grava);
                EXPECT_NE(m.modalResult(), ModalResult::None);
            });
            korva::userClick(d.paginaModalidades()->SpeedButton2);
            c.gravacao = contador->stop();
            c.enviado = "save:\n" + contador->sent();
            contador.reset();
            script->expect("F_Titulo_Pagar_Detalhe_Modalidade", [&](korva::Form &j) {
                c.nova = contador->stop();
                c.enviado += "add:\n" + contador->sent();
                auto &m = static_cast<Modalidade &>(j);
                m.MainTable->cancel();
                korva::userClick(m.B_Sair);
            });
            contador = std::make_unique<korva::test::RoundTripCount>(conn.get());
            korva::userClick(d.paginaModalidades()->SpeedButton1);
            d.MainTable->cancel();
            d.close();
        });
        korva::click(registro().B_Altera);
        return c;
    };
    // The first opening of each title stores its portfolio value; the counts after it.
    conta(2);
    conta(3);
    const Contagem um = conta(2);
    const Contagem muitos = conta(3);
    RecordProperty("round_trips_save", um.gravacao);
    RecordProperty("round_trips_add", um.nova);
    EXPECT_EQ(muitos.gravacao, um.gravacao) << muitos.enviado;
    EXPECT_EQ(muitos.nova, um.nova) << muitos.enviado;
    EXPECT_GT(um.gravacao, 3);
    EXPECT_LE(um.gravacao, 8) << um.enviado;
    EXPECT_GT(um.nova, 1);
    EXPECT_LE(um.nova, 8) << um.enviado;
    EXPECT_EQ(scalar("SELECT valor FROM korva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 1"),
              "40.02");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}
