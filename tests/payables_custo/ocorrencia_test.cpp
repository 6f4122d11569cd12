// Occurrences of a payable title: the complement each type takes, the checks before one is
// stored or deleted, the order title-updating ones are deleted in, the server's own refusals and
// the remark viewer.
#include "custo_fixture.h"

#include "U_PesquisaGlobal.h"
#include "U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "U_Titulo_Pagar_Ocorrencia.h"
#include "U_TituloPagarOcorrencias.h"

#include "platform/db/field.h"
#include "platform/silent_abort.h"
#include "platform/ui/data/db_grid.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using korva::MessageKind;
namespace ModalResult = korva::ModalResult;

namespace {

// Shared ground for the occurrence tests: its own set of types on top of the base fixture, and two
// ways in. grava writes straight to the table, so only the server's rules apply; tipo goes through
// the open editor, so the form's rules apply first.
class OcorrenciaTest : public TituloAbasTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the UPDATE at the end of the script changes
        // title rows that this class never inserts.
        TituloAbasTest::SetUp();
        // Each type stands for one branch: a number (1), a date (2), texts with different
        // campo_modificacao values (3, 4, 5, 9), type V (6), no complement (7) and a text with no
        // campo_modificacao (8). Type 9 is the one left out of the user's permissions. CASCADE
        // also empties the tables that refer to the types, so no occurrence is left over from an
        // earlier test.
        exec(R"(
            TRUNCATE korva_fin.ocorrencia_pagar CASCADE;
            INSERT INTO korva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento,
                tipo_complemento, campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES
                (1, 'Abatimento concedido', 1, 'N', 'A', 'A', 1),
                (2, 'Prorrogação de vencimento', 1, 'D', 'V', NULL, 1),
                (3, 'Número do título', 1, 'C', 'U', NULL, 0),
                (4, 'Número no banco', 1, 'C', 'R', NULL, 0),
                (5, 'Aviso geral', 1, 'C', 'G', NULL, 0),
                (6, 'Sem valor', 1, 'V', NULL, NULL, 0),
                (7, 'Sem complemento', 0, NULL, NULL, NULL, 0),
                (8, 'Texto livre', 1, 'C', NULL, NULL, 0),
                (9, 'Restrita', 1, 'C', 'U', NULL, 0);
            INSERT INTO korva_fin.ocorrencia_pagar_usuario
            SELECT id_ocorrencia_pagar, upper(session_user) FROM korva_fin.ocorrencia_pagar
             WHERE id_ocorrencia_pagar <> 9;
            UPDATE korva_fin.titulo_pagar SET numero_titulo_banco = '00123';
        )");
        // Upper case like the permission rows, since the tests compare this name with message
        // texts and with the stored usuario column.
        usuario = QString::fromStdString(scalar("SELECT upper(session_user)"));
    }
    // An occurrence stored as the entry-invoice module or another session would.
    void grava(int id, int tipo, const char *complemento, const char *criacao,
               const std::string &extra = {}, const std::string &valores = {})
    {
        // The values are pasted into the SQL as they come. criacao is an expression, not a
        // literal, so a test can set the order of creation; extra and valores must match item by
        // item and each start with a comma; a single quote in complemento would break the
        // statement. The row always belongs to title 2.
        exec("INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, "
             "sequencial_titulo_pagar, data, usuario, complemento, data_criacao" + extra + ") VALUES ("
             + std::to_string(id) + ", " + std::to_string(tipo) + ", 2, current_date, upper(session_user), '"
             + complemento + "', " + criacao + valores + ")");
    }
    // Setting the field does not count as leaving the edit, so onExit is fired by hand. That
    // handler checks the permission and prepares the complement for the new type.
    void tipo(TF_Titulo_Pagar_Detalhe_Ocorrencia &e, int id)
    {
        e.MainTable->fieldByName("ID_OCORRENCIA_PAGAR")->setValue(id);
        korva::events(e.DBEdit1).onExit(e.DBEdit1);
    }
    // Reads the stored field rather than the edit, because the two can differ: a date shows as
    // 31/12/2026 but is held as 31122026.
    QString complemento(TF_Titulo_Pagar_Detalhe_Ocorrencia &e)
    {
        return e.MainTable->fieldByName("COMPLEMENTO")->asString();
    }
    QString usuario;
};

} // namespace

TEST_F(OcorrenciaTest, ComplementFollowsTheTypeAndADueDateTypeMovesTheDueDate)
{
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        // The handler is registered before the click further down that opens the editor; its body
        // runs when the form appears.
        script->expect("F_Titulo_Pagar_Detalhe_Ocorrencia", [&](korva::Form &f) {
            auto &e = static_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia &>(f);
            EXPECT_FALSE(e.DBDateEdit1->isEnabled());
            struct Caso {
                int tipo;
                const char *texto;       // the complement edit's text
                const char *valor;       // COMPLEMENTO
                bool habilitado;
            } casos[] = {
                {3, "NF2", "NF2", true},
                {4, "00123", "00123", true},
                {5, ".", ".", false},
                {7, nullptr, ".", false},
                {6, nullptr, ".", false},
            };
            // All types pass through the same editor, so each round also shows that nothing of the
            // previous type stays behind: going from 4 to 5 must replace 00123 by the dot and
            // disable the edit.
            for (const Caso &c : casos) {
                SCOPED_TRACE(c.tipo);
                tipo(e, c.tipo);
                if (c.texto) {
                    EXPECT_EQ(e.MaskEdit1->text(), c.texto);
                }
                EXPECT_EQ(complemento(e), c.valor);
                EXPECT_EQ(e.MaskEdit1->isEnabled(), c.habilitado);
            }
            // A text type keeps what the user types over the prefilled number.
            tipo(e, 3);
            e.MaskEdit1->setText(QStringLiteral("NF2-corrigido"));
            EXPECT_EQ(complemento(e), "NF2-corrigido");
            // A date: typed as dd/mm/yyyy, stored as digits only.
            tipo(e, 2);
            EXPECT_EQ(e.MaskEdit1->inputMask().isEmpty(), false);
            // The text typed for type 3 must be gone once the type becomes a date; otherwise it
            // would be stored as the due date.
            EXPECT_EQ(complemento(e), "");
            e.MaskEdit1->setText(QStringLiteral("31122026"));
            EXPECT_EQ(e.MaskEdit1->text(), "31/12/2026");
            EXPECT_EQ(complemento(e), "31122026");
            EXPECT_EQ(e.MainTable->fieldByName("DESCRICAO_OCORRENCIA")->asString(), "Prorrogação de vencimento");
            korva::userClick(e.B_Grava);
        });
        d.PageControl1->setCurrentWidget(d.TabSheet5);
        korva::userClick(d.paginaOcorrencias()->b_add_ocorrencia);
        // The title was read again: the server moved its due date.
        EXPECT_EQ(d.MainTable->fieldByName("DATA_VENCIMENTO")->asDateTime().date(), QDate(2026, 12, 31));
        // Reading the title again must not leave it in browse state, as the user is still in the
        // middle of changing it.
        EXPECT_EQ(d.MainTable->state(), korva::DataSetState::Edit);
        EXPECT_EQ(d.paginaOcorrencias()->Q_HistoricoOcorrencia.recordCount(), 1);
        sai(d);
    });
    EXPECT_EQ(scalar("SELECT complemento || '/' || usuario FROM korva_fin.historico_ocorrencia"),
              "31122026/" + usuario.toStdString());
    EXPECT_EQ(scalar("SELECT to_char(data_vencimento, 'DD/MM/YYYY') FROM korva_fin.titulo_pagar"), "31/12/2026");
}

// A new occurrence left at once holds only what the tab proposed: it goes without a question.
TEST_F(OcorrenciaTest, ANewOccurrenceLeftUntouchedGoesWithoutAQuestion)
{
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        script->expect("F_Titulo_Pagar_Detalhe_Ocorrencia", [&](korva::Form &f) {
            auto &e = static_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia &>(f);
            EXPECT_EQ(e.MainTable->state(), korva::DataSetState::Insert);
            korva::userClick(e.B_Sair);
            EXPECT_NE(e.modalResult(), ModalResult::None); // closing, nothing asked
        });
        d.PageControl1->setCurrentWidget(d.TabSheet5);
        korva::userClick(d.paginaOcorrencias()->b_add_ocorrencia);
        // The abandoned insert must leave no row in the tab's list either, not just none in the
        // database.
        EXPECT_TRUE(d.paginaOcorrencias()->Q_HistoricoOcorrencia.isEmpty());
        sai(d);
    });
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.historico_ocorrencia"), "0");
}

// One editor goes through three refusals and then a good date. The single row at the end shows
// that none of the refused attempts was stored and that a refusal leaves the editor usable.
TEST_F(OcorrenciaTest, EditorRefusesAnEmptyComplementABadDateAndATypeWithoutPermission)
{
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        script->expect("F_Titulo_Pagar_Detalhe_Ocorrencia", [&](korva::Form &f) {
            auto &e = static_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia &>(f);
            // A type the user may not use.
            e.MainTable->fieldByName("ID_OCORRENCIA_PAGAR")->setValue(9);
            dialogs->expectMessage(MessageKind::Error,
                                   "Operação não permitida! Usuário: \"" + usuario
                                       + "\", não tem permissão na oocorrencia a pagar: \"Restrita\".  "
                                         "Por favor, verifique!");
            // The message is shown first and SilentAbort then stops the exit, so the expected
            // message has to be queued before this call.
            EXPECT_THROW(korva::events(e.DBEdit1).onExit(e.DBEdit1), korva::SilentAbort);
            // A free text left empty.
            tipo(e, 8);
            dialogs->expectMessage(MessageKind::Warning, "Por Favor informe o Complemento!");
            korva::userClick(e.B_Grava);
            EXPECT_TRUE(e.isVisible());
            // A date that is no date.
            tipo(e, 2);
            // 31 February fills the whole mask, so it is the calendar check that refuses it and
            // not a missing digit.
            e.MaskEdit1->setText(QStringLiteral("31022026"));
            dialogs->expectMessage(MessageKind::Warning,
                                   "Informe no Complemento uma data válida (dia, mês e ano)!");
            korva::userClick(e.B_Grava);
            EXPECT_TRUE(e.isVisible());
            e.MaskEdit1->setText(QStringLiteral("28022027"));
            korva::userClick(e.B_Grava);
        });
        d.PageControl1->setCurrentWidget(d.TabSheet5);
        korva::userClick(d.paginaOcorrencias()->b_add_ocorrencia);
        sai(d);
    });
    EXPECT_EQ(scalar("SELECT string_agg(complemento, ',') FROM korva_fin.historico_ocorrencia"), "28022027");
}

// The same rules as in the editor, now met by a plain INSERT, so a session that never opens the
// form is held to them too.
TEST_F(OcorrenciaTest, ServerRefusesTypesTheUserMayNotUseAndBadDates)
{
    struct Caso {
        int tipo;
        const char *complemento;
        std::string texto;
    } casos[] = {
        {9, "x", "não tem permissão na oocorrencia a pagar: \"Restrita\".  Por favor, verifique!"},
        {99, "x", "não tem permissão na oocorrencia a pagar: \"\".  Por favor, verifique!"},
        {2, "31022026", "Informe no Complemento uma data válida (dia, mês e ano)!"},
        {2, "3112202", "Informe no Complemento uma data válida (dia, mês e ano)!"},
        {1, "dez", "Informe no Complemento um valor numérico!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        try {
            // Id 50 can be used again in each round because no row is expected to stay.
            grava(50, c.tipo, c.complemento, "LOCALTIMESTAMP(0)");
            // Without this line an INSERT that went through would pass unnoticed, since the text
            // is checked only in the catch block.
            ADD_FAILURE() << "stored";
        } catch (const std::exception &e) {
            // Only part of the message is searched for, as the server's text also carries the
            // user's name and whatever the database layer adds.
            EXPECT_NE(std::string(e.what()).find(c.texto), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.historico_ocorrencia"), "0");
}

// Rebates typed as Brazilian users type money count at their value; what is no value is refused.
TEST_F(OcorrenciaTest, RebateTypedWithDecimalCommaAndThousandsDotCounts)
{
    grava(1, 1, "50,00", "LOCALTIMESTAMP(0) - interval '3 hours'");
    grava(2, 1, "1.250,50", "LOCALTIMESTAMP(0) - interval '2 hours'");
    // With no comma, the digits after the dot decide: three make it a thousands dot, so 1.000
    // counts as 1000, while 0.25 in the next line stays a quarter.
    grava(3, 1, "1.000", "LOCALTIMESTAMP(0) - interval '1 hour'");
    grava(4, 1, "0.25", "LOCALTIMESTAMP(0)");
    // 50 + 1 250,50 + 1 000 + 0,25
    EXPECT_EQ(scalar("SELECT abatimento FROM korva_fin.titulo_pagar"), "2300.75");
    // In turn: comma and dot swapped, a thousands group of two digits, four digits after the dot,
    // a comma with nothing behind it, and a currency sign.
    for (const char *ruim : {"1,250.50", "12.50,00", "1.2345", "50,", "R$ 50"}) {
        SCOPED_TRACE(ruim);
        EXPECT_THROW(grava(10, 1, ruim, "LOCALTIMESTAMP(0)"), std::exception);
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.historico_ocorrencia"), "4");
}

TEST_F(OcorrenciaTest, TitleUpdatingOccurrencesAreDeletedNewestFirst)
{
    // Rebates of 30 and 20 add up to 50, the 20 being the newer. The free text is the oldest of
    // the three, so by age alone it would have to go last.
    grava(1, 1, "30", "LOCALTIMESTAMP(0) - interval '1 hour'");
    grava(2, 1, "20", "LOCALTIMESTAMP(0)");
    grava(3, 8, "texto", "LOCALTIMESTAMP(0) - interval '2 hours'");
    EXPECT_EQ(scalar("SELECT abatimento FROM korva_fin.titulo_pagar"), "50");
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        korva::Query &o = d.paginaOcorrencias()->Q_HistoricoOcorrencia;
        // Deletes one occurrence through the tab. The question is answered Yes even when erro is
        // given, because this refusal comes only after the confirmation. ASSERT_TRUE leaves just
        // this lambda, not the test.
        auto exclui = [&](int id, const char *erro) {
            ASSERT_TRUE(o.locate("ID_HISTORICO_OCORRENCIA", id));
            dialogs->expectMessage(MessageKind::Confirmation, "Deseja excluir registro?", ModalResult::Yes);
            if (erro)
                dialogs->expectMessage(MessageKind::Error, QString::fromUtf8(erro));
            d.PageControl1->setCurrentWidget(d.TabSheet5);
            korva::userClick(d.paginaOcorrencias()->b_del_ocorrencia);
        };
        // The older rebate first: refused. An occurrence that changes nothing goes at any time.
        exclui(1, "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do "
                  "titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada "
                  "deverá ser a primeira a ser excluída.");
        exclui(3, nullptr);
        exclui(2, nullptr);
        // Taking out the 20 leaves 50 - 20 = 30, and the open form must show it without being
        // reopened. Now the 30 is the newest rebate, so the deletion refused at first goes
        // through.
        EXPECT_EQ(d.MainTable->fieldByName("ABATIMENTO")->asFloat(), 30.0);
        exclui(1, nullptr);
        EXPECT_EQ(d.MainTable->fieldByName("ABATIMENTO")->asFloat(), 0.0);
        EXPECT_EQ(d.MainTable->state(), korva::DataSetState::Edit);
        sai(d);
    });
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.historico_ocorrencia"), "0");
}

// Each case opens the title anew, tries to delete one occurrence and expects one refusal; the
// three rows must still be there at the end.
TEST_F(OcorrenciaTest, DeletionRefusals)
{
    grava(1, 8, "texto", "LOCALTIMESTAMP(0)");
    // Ties occurrence 1 to logistics occurrence 77, the number the refusal has to quote.
    exec("INSERT INTO korva_fin.ocorrencia_logistica VALUES (77, 1)");
    grava(2, 8, "fixo", "LOCALTIMESTAMP(0)", ", sequencial_nota_entrada, origem, observacao",
          ", 70, 'A', '(CVF) vencimento em dias fixos'");
    // The server would refuse type 9 for this user. In the replica role PostgreSQL skips ordinary
    // triggers, which lets the row in; the role must go back to origin at once, or the deletions
    // below would run without triggers as well.
    exec("SET session_replication_role = replica;");
    grava(3, 9, "x", "LOCALTIMESTAMP(0)");
    exec("SET session_replication_role = origin;");
    struct Caso {
        int id;
        // SQL run before the title is opened, or null for none.
        const char *preparo;
        MessageKind tipo;
        QString texto;
        // Whether the confirmation is asked before the refusal. Only the fixed-days rule answers
        // after a Yes; the other cases stop before the question.
        bool pergunta;
    } casos[] = {
        {1, "DELETE FROM korva_rh.funcionario", MessageKind::Information,
         QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"), false},
        {1, nullptr, MessageKind::Information,
         QStringLiteral("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (77). Por "
                        "favor, efetue a exclusão pela tela de Ocorrência de Logística."),
         false},
        {2, nullptr, MessageKind::Error,
         QStringLiteral("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de "
                        "Vencimento em dias Fixo. Por favor verifique."),
         true},
        {3, nullptr, MessageKind::Error,
         QStringLiteral("Operação não permitida! Usuário: \"") + usuario
             + QStringLiteral("\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"),
         false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.id);
        if (c.preparo)
            exec(c.preparo);
        modifica([&](TF_Titulo_Pagar_Detalhe &d) {
            ASSERT_TRUE(d.paginaOcorrencias()->Q_HistoricoOcorrencia.locate("ID_HISTORICO_OCORRENCIA", c.id));
            if (c.pergunta)
                dialogs->expectMessage(MessageKind::Confirmation, "Deseja excluir registro?", ModalResult::Yes);
            dialogs->expectMessage(c.tipo, c.texto);
            d.PageControl1->setCurrentWidget(d.TabSheet5);
            korva::userClick(d.paginaOcorrencias()->b_del_ocorrencia);
            sai(d);
        });
        // Gives the user an employee row with the right to delete, so the later cases get past the
        // first check. The NOT EXISTS keeps the next rounds from inserting employee 900 again.
        exec("INSERT INTO korva_rh.funcionario (codigo_funcionario, codigo_empresa, nome, username, "
             "permite_excluir_ocorrencia) SELECT 900, 1, 'Analista', upper(session_user), 1 "
             "WHERE NOT EXISTS (SELECT 1 FROM korva_rh.funcionario)");
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.historico_ocorrencia"), "3");
}

TEST_F(OcorrenciaTest, RemarkColumnOpensTheViewerWithTheFirst250Characters)
{
    // 300 characters, so that the cut at 250 can be seen.
    grava(1, 8, "texto", "LOCALTIMESTAMP(0)", ", observacao", ", repeat('x', 300)");
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        // Pins down the column that index 4 selects below; if the grid's columns were reordered,
        // this fails first and says why.
        EXPECT_EQ(d.paginaOcorrencias()->DBGrid4->column(4).title, "Descrição");
        script->expect("F_Titulo_Pagar_Ocorrencia", [](korva::Form &f) {
            auto &v = static_cast<TF_Titulo_Pagar_Ocorrencia &>(f);
            EXPECT_EQ(v.windowTitle(), "Observação");
            EXPECT_EQ(v.mObservacao->toPlainText(), QString(250, u'x'));
            EXPECT_TRUE(v.mObservacao->isReadOnly());
            v.close();
        });
        d.paginaOcorrencias()->DBGrid4->setSelectedIndex(4);
        // The handler is called directly, so the selected index set just before is what tells it
        // which column was clicked.
        d.paginaOcorrencias()->DBGrid4->onCellClick(d.paginaOcorrencias()->DBGrid4);
        d.paginaOcorrencias()->Q_HistoricoOcorrencia.cancel();
        sai(d);
    });
}

TEST_F(OcorrenciaTest, SearchListsOnlyTheTypesTheUserMayUse)
{
    // The search form is a global that this test creates itself, before the editor's search button
    // needs it.
    korva::createForm(F_PesquisaGlobal, app.get());
    // Frees the form on any way out of the test and clears the global, so that no later test meets
    // a dangling pointer. The check covers the case that it is already null.
    struct Libera {
        ~Libera()
        {
            if (F_PesquisaGlobal)
                F_PesquisaGlobal->free();
            F_PesquisaGlobal = nullptr;
        }
    } libera;
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        script->expect("F_Titulo_Pagar_Detalhe_Ocorrencia", [&](korva::Form &f) {
            auto &e = static_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia &>(f);
            // Registered inside the editor's handler because the search opens from there, while
            // the editor is still open.
            script->expect("F_PesquisaGlobal", [](korva::Form &f) {
                auto &busca = static_cast<TF_PesquisaGlobal &>(f);
                busca.Word_Search->setText(QStringLiteral("o"));
                korva::click(busca.B_Pesquisa);
                QStringList tipos;
                for (busca.Query.first(); !busca.Query.eof(); busca.Query.next())
                    tipos << busca.Query.fields().at(0)->asString();
                EXPECT_EQ(tipos.size(), 8) << tipos.join(u',').toStdString();
                EXPECT_FALSE(tipos.contains(QStringLiteral("Restrita")));
                // Leaves the query on type 2; closing with Ok then hands that row over to the
                // editor.
                EXPECT_TRUE(busca.Query.locate(QStringLiteral("Código"), 2));
                busca.setModalResult(korva::ModalResult::Ok);
            });
            korva::click(e.b_ocorrencia);
            // No onExit is fired by hand here: choosing from the search must by itself bring in
            // the description and the date mask.
            EXPECT_EQ(e.DBText1->text(), "Prorrogação de vencimento");
            EXPECT_FALSE(e.MaskEdit1->inputMask().isEmpty());
            // A type has been chosen, so unlike an untouched occurrence this one is not dropped
            // silently. Answering No discards it, hence the count of 0 at the end.
            dialogs->expectMessage(MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                                   ModalResult::No);
            korva::userClick(e.B_Sair);
        });
        d.PageControl1->setCurrentWidget(d.TabSheet5);
        korva::userClick(d.paginaOcorrencias()->b_add_ocorrencia);
        sai(d);
    });
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.historico_ocorrencia"), "0");
}
