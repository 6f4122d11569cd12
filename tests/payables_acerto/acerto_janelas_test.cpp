// The settlement windows against the test database: the list of an order's settlements, the
// settlement with its payment-form lines and the line editor's rules as the user meets them.
#include "acerto_fixture.sql.h"
#include "payables_fixture.h"

#include "U_Acerto.h"
#include "U_AcertoDetalhe.h"
#include "U_AcertoDetalheItem.h"

#include "platform/db/field.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "support/modal_script.h"

#include "platform/ui/speed_button.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTest>

using korva::Form;

namespace {

// Drives three nested modal windows as a user would: the order's list of settlements, one
// settlement, and the editor of a payment-form line. abreLista() opens the first and editaLinha()
// goes down to the third, each running the test's function inside the window. A window's handler
// is registered with `script` before the click that opens it, because that click returns after the
// window has closed. Messages are announced to `dialogs` in the same way, and what was stored is
// then read with SQL.
class AcertoTest : public PayablesTest
{
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        exec(kAcertoFixture);
        script = std::make_unique<korva::test::ModalScript>();
    }
    // An error nobody expected fails the test here. A test that provokes one on purpose has to
    // compare `errors` and clear it before it ends.
    void TearDown() override
    {
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
        script.reset();
        PayablesTest::TearDown();
    }

    // Selecting the whole text first makes the typed keys replace the old content. The edit's exit
    // rules run when sai() leaves it, so the two calls go in pairs.
    static void digita(Form &w, QLineEdit *edit, const QString &texto)
    {
        w.setActiveControl(edit);
        edit->selectAll();
        QTest::keyClicks(edit, texto);
    }
    static void sai(QWidget *campo) { QTest::keyClick(campo, Qt::Key_Tab); }

    // Opens the settlement list of order 1234, runs `lista` on it and releases it.
    void abreLista(const std::function<void(TF_Acerto &)> &lista)
    {
        // The order's number is set before showModal(), which returns after the handler below has
        // closed the window.
        TF_Acerto *w = korva::createForm(F_Acerto, static_cast<QObject *>(app.get()));
        w->FIdOrdemCompraGado = 1234;
        script->expect("F_Acerto", [&](Form &) {
            lista(*w);
            w->close();
        });
        w->showModal();
        w->free();
        F_Acerto = nullptr;
        // The settlement window must have been released, and its global pointer cleared, by the
        // code that opened it.
        EXPECT_EQ(F_AcertoDetalhe, nullptr);
    }

    // The list, then settlement 70, then the line editor through `botao`, which runs `item`.
    void editaLinha(korva::SpeedButton *TF_AcertoDetalhe::*botao,
                    const std::function<void(TF_AcertoDetalheItem &)> &item)
    {
        // The button is passed as a pointer to member because the settlement window does not exist
        // until the list opens it. `item` has to end with the editor closed, by a successful save
        // or by close(); otherwise the click on the button does not return.
        abreLista([&](TF_Acerto &lista) {
            script->expect("F_AcertoDetalhe", [&](Form &) {
                TF_AcertoDetalhe &d = *F_AcertoDetalhe;
                script->expect("F_AcertoDetalheItem", [&](Form &) { item(*F_AcertoDetalheItem); });
                korva::click(d.*botao);
                EXPECT_EQ(F_AcertoDetalheItem, nullptr);
                // Errors are checked here as well as in TearDown(), so a failure shows next to the
                // editor step that caused it.
                EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
                // Read while the settlement window is still open, as its query goes away with it.
                linhasMostradas = d.Q_FormaPagamento.recordCount();
                d.close();
            });
            korva::click(lista.B_Altera);
        });
    }

    // Both arguments are pasted into the SQL as they are. Several columns are joined with || into
    // one expression, and a null among them would make the whole result null.
    std::string linha(const std::string &colunas, const std::string &condicao)
    {
        return scalar("SELECT " + colunas + " FROM korva_pec.acerto_forma_pagamento WHERE "
                      + condicao);
    }

    std::unique_ptr<korva::test::ModalScript> script;
    // Lines listed after the editor closed; -1 means that no editor has been through yet.
    int linhasMostradas = -1;
};

} // namespace

TEST_F(AcertoTest, TheListShowsTheOrdersSettlementsInSituationCOncePerInvoiceText)
{
    abreLista([&](TF_Acerto &w) {
        korva::Query &q = *w.MainTable;
        // Settlement 71 ("E") is left out; lots 56 and 57 give the same invoice text.
        ASSERT_EQ(q.recordCount(), 1);
        EXPECT_EQ(q.fieldByName("ID_ACERTO")->asInteger(), 70);
        EXPECT_EQ(q.fieldByName("NFP")->asString(), "881/1");
        EXPECT_EQ(q.fieldByName("PROPRIETARIO")->asString(), "João Pecuarista");
        // The entry invoice has two rows of tax type 5, 12.30 and 99. The second has another
        // taxation type and is left out, so the column shows 12,30 and not 111,30.
        EXPECT_EQ(q.fieldByName("VALOR_IRRF")->displayText(), "12,30");
        EXPECT_EQ(q.fieldByName("VALOR_CSLL")->displayText(), "4,10");
        EXPECT_EQ(q.fieldByName("ALIQUOTA_FUNRURAL")->displayText(), "1,5000");
        // Stored as "a1", shown in capitals.
        EXPECT_EQ(q.fieldByName("SERIE_ICMS")->asString(), "A1");
        EXPECT_EQ(q.fieldByName("DATA")->displayText(), "02/03/2026");
        EXPECT_EQ(q.fieldByName("DATA_ICMS")->displayText(), "01/03/2026");
        EXPECT_EQ(q.fieldByName("DEVOLUCAO")->asInteger(), 0);
        // From this list a settlement can be opened for change, but not added or deleted.
        EXPECT_FALSE(w.B_Novo->isVisible());
        EXPECT_FALSE(w.B_Exclui->isVisible());
        EXPECT_EQ(w.Q_Parametros.fieldByName("EMPENHO_TRANSFERENCIA")->asInteger(), 3003);
    });
}

TEST_F(AcertoTest, TheSettlementShowsItsValuesReadOnlyAndOnlyItsLinesInSituationC)
{
    abreLista([&](TF_Acerto &lista) {
        script->expect("F_AcertoDetalhe", [&](Form &) {
            TF_AcertoDetalhe &d = *F_AcertoDetalhe;
            EXPECT_EQ(d.DBText14->text(), "100,50");
            // The discount shows the settlement's own rate.
            EXPECT_EQ(d.DBText8->text(), "1,5000");
            EXPECT_FALSE(d.B_Grava->isVisible());
            EXPECT_TRUE(d.DBMemo1->isReadOnly());
            ASSERT_EQ(d.Q_FormaPagamento.recordCount(), 1);
            EXPECT_EQ(d.Q_FormaPagamento.fieldByName("DATA")->displayText(), "01/04/2026");
            EXPECT_EQ(d.Q_FormaPagamento.fieldByName("Forma Pagamento")->asString(), "30 DIAS");
            d.close();
        });
        korva::click(lista.B_Altera);
    });
}

TEST_F(AcertoTest, ANewLineTakesTheFormsDueDateAndAccountAndItsValueFromThePercentage)
{
    // The due date is worked out with the database's current date, plus the 30 days of form 30.
    const std::string vencimento = scalar("SELECT to_char(current_date + 30, 'DD/MM/YYYY')");
    editaLinha(&TF_AcertoDetalhe::btnIncluiForma, [&](TF_AcertoDetalheItem &w) {
        korva::Query &q = *w.MainTable;
        // An account typed first is replaced by the form's default account.
        digita(w, w.DBEdit2, "3001");
        sai(w.DBEdit2);
        // Form 30 has more than ten days, so its default is the term account, 3002, which replaces
        // the 3001 typed before.
        digita(w, w.DBEdit1, "30");
        sai(w.DBEdit1);
        EXPECT_EQ(q.fieldByName("Forma Pagamento")->asString(), "30 DIAS");
        EXPECT_EQ(q.fieldByName("DATA")->displayText(), QString::fromStdString(vencimento));
        EXPECT_FALSE(w.DBEdit4->isEnabled());
        EXPECT_EQ(q.fieldByName("CODIGO_EMPENHO")->asInteger(), 3002);
        EXPECT_EQ(q.fieldByName("Empenho")->asString(), "GADO A PRAZO");
        q.fieldByName("SEQUENCIAL_ESPECIE_TITULO")->setValue(12);
        digita(w, w.DBEdit3, "25");
        sai(w.DBEdit3);
        // 25 % of 100.50 is 25.125, which becomes 25.12 and not 25.13.
        EXPECT_EQ(q.fieldByName("VALOR")->asFloat(), 25.12);
        // A value already there stays when the percentage changes.
        digita(w, w.DBEdit3, "75");
        sai(w.DBEdit3);
        EXPECT_EQ(q.fieldByName("VALOR")->asFloat(), 25.12);
        // (Saved at 25 %: with the other line's 50 %, 75 % would pass the whole.)
        digita(w, w.DBEdit3, "25");
        sai(w.DBEdit3);
        korva::click(w.B_Grava);
    });
    EXPECT_EQ(linha("count(*)", "id_acerto = 70 AND situacao_pagamento = 'C'"), "2");
    EXPECT_EQ(linha("codigo_forma_pagamento || ' ' || valor || ' ' || codigo_empenho || ' ' "
                    "|| to_char(data, 'DD/MM/YYYY')",
                    "id_acerto_forma_pagamento NOT IN (500, 501)"),
              "30 25.12 3002 " + vencimento);
    // The new id is the last one drawn from the sequence, whereas the fixture's 500 and 501 were
    // given by hand.
    EXPECT_EQ(linha("id_acerto_forma_pagamento", "id_acerto_forma_pagamento NOT IN (500, 501)"),
              scalar("SELECT last_value FROM korva_pec.sq_acerto_forma_pagamento"));
    // The new line is listed with the other.
    EXPECT_EQ(linhasMostradas, 2);
}

// Settlement 70 owes 100,50 and line 500 already takes 50 % (50,25): a line that would make
// the lines pay more than 100 % or more than the net value is refused and not stored.
TEST_F(AcertoTest, LinesThatWouldPayMoreThanTheSettlementAreRefused)
{
    struct Caso
    {
        const char *percentual;
        double valor;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"60", 50.25,
         "A soma das porcentagens das formas de pagamento passa de 100%! Por favor, verifique."},
        {"50", 50.26,
         "A soma dos valores das formas de pagamento passa o valor líquido do acerto (100,50)! "
         "Por favor, verifique."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.percentual);
        editaLinha(&TF_AcertoDetalhe::btnIncluiForma, [&](TF_AcertoDetalheItem &w) {
            korva::Query &q = *w.MainTable;
            digita(w, w.DBEdit1, "30");
            sai(w.DBEdit1);
            q.fieldByName("SEQUENCIAL_ESPECIE_TITULO")->setValue(12);
            digita(w, w.DBEdit3, QString::fromLatin1(c.percentual));
            sai(w.DBEdit3);
            // Set after leaving the percentage, whose exit fills an empty value: 60 % would give
            // 60.30 and break the value limit as well, so the case would no longer test the
            // percentage alone.
            q.fieldByName("VALOR")->setAsFloat(c.valor);
            dialogs->expectMessage(korva::MessageKind::Warning, QString::fromUtf8(c.mensagem));
            korva::userClick(w.B_Grava);
            EXPECT_TRUE(w.isVisible());
            // The refused line is still being edited. Cancelling it first lets the window close
            // without the question about unsaved changes.
            q.cancel();
            w.close();
        });
        // The two lines of the fixture, 500 and 501, and no third.
        EXPECT_EQ(linha("count(*)", "id_acerto = 70"), "2");
    }
    // Changing the stored line itself counts it once: 100 % of 100,50 passes.
    editaLinha(&TF_AcertoDetalhe::btnAlteraForma, [&](TF_AcertoDetalheItem &w) {
        // The line's stored 50 % must not be added to its new 100 %, or the sum would be 150 %.
        // The value is set by hand below because a changed percentage leaves an existing value
        // alone, here 50.25.
        digita(w, w.DBEdit3, "100");
        sai(w.DBEdit3);
        w.MainTable->fieldByName("VALOR")->setAsFloat(100.50);
        korva::click(w.B_Grava);
    });
    EXPECT_EQ(linha("percentagem || '/' || valor", "id_acerto_forma_pagamento = 500"), "100/100.5");
}

// A line without account or without a due date is refused, not stored to vanish from the list
// that joins its account.
TEST_F(AcertoTest, ALineWithoutAccountOrDueDateIsRefused)
{
    struct Caso
    {
        QVariant data;
        const char *conta;
        const char *aviso;
    };
    // Each case lacks one thing: the first has a date and no account, the second an account and no
    // date.
    const Caso casos[] = {
        {QDateTime(QDate(2026, 5, 15), QTime(0, 0)), "", "Empenho não informado!!"},
        {QVariant(), "3001", "Data de vencimento inválida!!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.aviso);
        editaLinha(&TF_AcertoDetalhe::btnIncluiForma, [&](TF_AcertoDetalheItem &w) {
            korva::Query &q = *w.MainTable;
            digita(w, w.DBEdit1, "99");
            sai(w.DBEdit1);
            // Date and account are set after leaving the form, because that exit fills in the
            // default account and would hide the missing one.
            q.fieldByName("DATA")->setValue(c.data);
            q.fieldByName("CODIGO_EMPENHO")->setValue(QString::fromLatin1(c.conta));
            q.fieldByName("SEQUENCIAL_ESPECIE_TITULO")->setValue(12);
            q.fieldByName("VALOR")->setValue(10);
            dialogs->expectMessage(korva::MessageKind::Warning, QString::fromUtf8(c.aviso));
            korva::userClick(w.B_Grava);
            EXPECT_TRUE(w.isVisible());
            q.cancel();
            w.close();
        });
        // Still the fixture's two lines after each refusal.
        EXPECT_EQ(linha("count(*)", "id_acerto = 70"), "2");
    }
}

TEST_F(AcertoTest, Form99TakesATypedDateAndTheCashAccount)
{
    editaLinha(&TF_AcertoDetalhe::btnIncluiForma, [&](TF_AcertoDetalheItem &w) {
        korva::Query &q = *w.MainTable;
        // Form 30 comes first so that the line already has a computed date and a locked date edit
        // when form 99 is chosen.
        digita(w, w.DBEdit1, "30");
        sai(w.DBEdit1);
        EXPECT_FALSE(w.DBEdit4->isEnabled());
        // Switching to 99 makes the date editable again and computes none.
        const QVariant antes = q.fieldByName("DATA")->value();
        digita(w, w.DBEdit1, "99");
        sai(w.DBEdit1);
        EXPECT_TRUE(w.DBEdit4->isEnabled());
        EXPECT_FALSE(w.DBEdit4->isReadOnly());
        EXPECT_EQ(q.fieldByName("DATA")->value(), antes);
        // Form 99 has 0 days in the fixture, so its default is the cash account.
        EXPECT_EQ(q.fieldByName("CODIGO_EMPENHO")->asInteger(), 3001);
        // Eight digits are enough, since the edit supplies the separators.
        digita(w, w.DBEdit4, "15052026");
        sai(w.DBEdit4);
        EXPECT_EQ(q.fieldByName("DATA")->asDateTime().date(), QDate(2026, 5, 15));
        q.fieldByName("SEQUENCIAL_ESPECIE_TITULO")->setValue(12);
        q.fieldByName("VALOR")->setValue(10);
        korva::click(w.B_Grava);
    });
    EXPECT_EQ(linha("to_char(data, 'DD/MM/YYYY') || ' ' || codigo_empenho",
                    "codigo_forma_pagamento = 99"),
              "15/05/2026 3001");
}

// Form 99's due date is typed in a date edit: a text that is no date is refused when the edit is
// left, the focus stays on it and the line keeps no date.
TEST_F(AcertoTest, Form99DueDateThatIsNoDateIsRefusedWhereItIsTyped)
{
    editaLinha(&TF_AcertoDetalhe::btnIncluiForma, [&](TF_AcertoDetalheItem &w) {
        korva::Query &q = *w.MainTable;
        digita(w, w.DBEdit1, "99");
        sai(w.DBEdit1);
        ASSERT_TRUE(w.DBEdit4->isEnabled());
        // 31 February: eight digits that fill the edit but make no date.
        digita(w, w.DBEdit4, "31022026");
        sai(w.DBEdit4);
        QCoreApplication::processEvents(); // the refused date takes the focus back
        // The date layer's refusal reaches the error window.
        EXPECT_EQ(errors, QStringList{QStringLiteral("'31/02/2026' não é uma data válida")});
        // The error was expected; left in the list, it would fail the checks in editaLinha() and
        // TearDown().
        errors.clear();
        EXPECT_EQ(w.activeControl(), w.DBEdit4);
        EXPECT_TRUE(q.fieldByName("DATA")->isNull());
        q.cancel();
        w.close();
    });
    EXPECT_EQ(linha("count(*)", "codigo_forma_pagamento = 99"), "0");
}

TEST_F(AcertoTest, DefaultAccountsByTheFormsDaysAndForATransferPurchase)
{
    struct Caso {
        const char *nome;
        int transferencia;
        const char *forma;
        qint64 conta;
    };
    // The limit lies between 10 and 11 days: up to 10 the cash account 3001 is proposed, from 11
    // the term account 3002. A transfer purchase takes the company's transfer account instead, so
    // the same 11 days give 3003.
    const Caso casos[] = {
        {"10 days", 0, "10", 3001},
        {"11 days", 0, "11", 3002},
        {"transfer purchase", 1, "11", 3003},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Set before the windows open. The fixture holds a single order, so the UPDATE needs no
        // condition.
        exec("UPDATE korva_pec.ordem_compra_gado SET compra_transferencia = "
             + std::to_string(c.transferencia));
        editaLinha(&TF_AcertoDetalhe::btnIncluiForma, [&](TF_AcertoDetalheItem &w) {
            digita(w, w.DBEdit1, c.forma);
            sai(w.DBEdit1);
            EXPECT_EQ(w.MainTable->fieldByName("CODIGO_EMPENHO")->asInteger(), c.conta);
            // A typed payment form counts as a change, so closing asks. Answering No stores
            // nothing, and the next case starts from the same lines.
            dialogs->expectMessage(korva::MessageKind::Confirmation,
                                   "Dados alterados. Deseja gravar o registro?",
                                   korva::ModalResult::No);
            w.close();
        });
    }
}

TEST_F(AcertoTest, AnInactiveOrNonFinancialAccountWarnsAndKeepsTheFocus)
{
    struct Caso {
        const char *conta;
        const char *aviso; // none: accepted
        bool grava;
    };
    const Caso casos[] = {
        {"3004", "Empenho Desativado!!", false},
        {"3005", "Empenho não ativado para Financeiro!!", false},
        {"7777", "Empenho não cadastrado!!", false}, // the list could not show its line
        {"3001", nullptr, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.conta);
        editaLinha(&TF_AcertoDetalhe::btnAlteraForma, [&](TF_AcertoDetalheItem &w) {
            EXPECT_EQ(w.MainTable->fieldByName("ID_ACERTO_FORMA_PAGAMENTO")->asInteger(), 500);
            EXPECT_FALSE(w.DBEdit4->isEnabled()); // form 30: the date is computed
            if (c.aviso)
                dialogs->expectMessage(korva::MessageKind::Warning, c.aviso);
            // The account's exit, as leaving the field runs it.
            w.MainTable->fieldByName("CODIGO_EMPENHO")->setValue(QString::fromLatin1(c.conta));
            // guard() runs the exit handler and returns false when the handler refuses, so the
            // result must be true just for the case without a warning.
            const bool passou = korva::Application::guard(w.DBEdit2, [&] { w.DBEdit2Exit(w.DBEdit2); });
            EXPECT_EQ(passou, c.aviso == nullptr);
            if (c.aviso) {
                EXPECT_EQ(w.activeControl(), w.DBEdit2);
            }
            if (c.grava) {
                korva::click(w.B_Grava);
                // The save closes the editor, so this path must not go on to cancel and close it
                // again.
                return;
            }
            w.MainTable->cancel();
            w.close();
        });
    }
    // Only the accepted codes were stored, the last one staying.
    EXPECT_EQ(linha("codigo_empenho", "id_acerto_forma_pagamento = 500"), "3001");
}

TEST_F(AcertoTest, TheUnifiedChartRefusesAnAccountThatIsNoLeafOfTheCompany)
{
    // Has to precede the opening of the editor, whose label already depends on the setting.
    exec("UPDATE korva.config_korva SET plano_contas_unificado = 1");
    editaLinha(&TF_AcertoDetalhe::btnAlteraForma, [&](TF_AcertoDetalheItem &w) {
        EXPECT_EQ(w.lblEmpenho->text(), "Conta Contábil");
        digita(w, w.DBEdit2, "3003"); // has a child account
        // Leaving the field raises no objection, as account 3003 is active and financial. The
        // chart of accounts is consulted at the save, which refuses it for its child account 9999.
        sai(w.DBEdit2);
        dialogs->expectMessage(korva::MessageKind::Error,
                               "Conta Contábil inválida, não pertencente á empresa ou não visível "
                               "no Módulo Financeiro! É necessário configurá-la no cadastro de "
                               "Plano de Contas! ");
        korva::userClick(w.B_Grava);
        EXPECT_TRUE(w.isVisible());
        // The refusal keeps the line in edit with the typed account, so it can be corrected in
        // place.
        EXPECT_EQ(w.MainTable->state(), korva::DataSetState::Edit);
        EXPECT_EQ(w.MainTable->fieldByName("CODIGO_EMPENHO")->asInteger(), 3003);
        // A leaf account of the company is accepted; passing through the unchanged payment
        // form on the way keeps the account typed.
        digita(w, w.DBEdit2, "3001");
        sai(w.DBEdit2);
        // Form 30 would propose 3002. Since the form has not changed, leaving it must not bring
        // that default back over 3001.
        digita(w, w.DBEdit1, "30");
        sai(w.DBEdit1);
        korva::click(w.B_Grava);
    });
    EXPECT_EQ(linha("codigo_empenho", "id_acerto_forma_pagamento = 500"), "3001");
}

TEST_F(AcertoTest, WithoutTheUnifiedChartAnyAccountIsAcceptedAtPost)
{
    editaLinha(&TF_AcertoDetalhe::btnAlteraForma, [&](TF_AcertoDetalheItem &w) {
        EXPECT_EQ(w.lblEmpenho->text(), "Empenho");
        // The same account with a child that the unified chart refuses; with the setting at 0 it
        // is stored.
        digita(w, w.DBEdit2, "3003");
        sai(w.DBEdit2);
        korva::click(w.B_Grava);
    });
    EXPECT_EQ(linha("codigo_empenho", "id_acerto_forma_pagamento = 500"), "3003");
}

TEST_F(AcertoTest, DeletingALineAsksAndRemovesIt)
{
    abreLista([&](TF_Acerto &lista) {
        script->expect("F_AcertoDetalhe", [&](Form &) {
            TF_AcertoDetalhe &d = *F_AcertoDetalhe;
            // The answer is prepared before the click, as the question comes up during it.
            dialogs->expectMessage(korva::MessageKind::Confirmation,
                                   "Deseja excluir registro?",
                                   korva::ModalResult::Yes);
            korva::click(d.btnExcluiForma);
            EXPECT_EQ(F_AcertoDetalheItem, nullptr);
            EXPECT_EQ(d.Q_FormaPagamento.recordCount(), 0);
            // Deleting a line must not end the editing of the settlement itself.
            EXPECT_EQ(d.MainTable->state(), korva::DataSetState::Edit);
            d.close();
        });
        korva::click(lista.B_Altera);
    });
    EXPECT_EQ(linha("count(*)", "id_acerto_forma_pagamento = 500"), "0");
}

TEST_F(AcertoTest, TheLineGridsMenuAddsChangesAndDeletesAsTheButtons)
{
    abreLista([&](TF_Acerto &lista) {
        script->expect("F_AcertoDetalhe", [&](Form &) {
            TF_AcertoDetalhe &d = *F_AcertoDetalhe;
            EXPECT_EQ(d.Adiciona1->text(), "&Adiciona");
            EXPECT_EQ(d.Modifica1->text(), "&Modifica");
            EXPECT_EQ(d.ExcluiForma1->text(), "&Exclui");
            // The handler works on the settlement's own query: adding puts Q_FormaPagamento in
            // insert before the editor shows.
            script->expect("F_AcertoDetalheItem", [&](Form &f) {
                EXPECT_EQ(d.Q_FormaPagamento.state(), korva::DataSetState::Insert);
                f.close(); // a new line holding only its proposed values goes without a question
            });
            korva::click(d.Adiciona1);
            // Registered after the first editor has closed, so each click finds its own handler.
            // Closing an unchanged line asks nothing, so no confirmation is announced here.
            script->expect("F_AcertoDetalheItem", [&](Form &f) {
                EXPECT_EQ(d.Q_FormaPagamento.state(), korva::DataSetState::Edit);
                EXPECT_EQ(d.Q_FormaPagamento.fieldByName("ID_ACERTO_FORMA_PAGAMENTO")->asString(),
                          "500");
                f.close();
            });
            korva::click(d.Modifica1);
            dialogs->expectMessage(korva::MessageKind::Confirmation, "Deseja excluir registro?",
                                   korva::ModalResult::Yes);
            korva::click(d.ExcluiForma1);
            EXPECT_EQ(F_AcertoDetalheItem, nullptr);
            EXPECT_EQ(d.Q_FormaPagamento.recordCount(), 0);
            d.close();
        });
        korva::click(lista.B_Altera);
    });
    // Read from the table after the windows have closed, so the deletion is known to be stored and
    // not just gone from the grid.
    EXPECT_EQ(linha("count(*)", "id_acerto_forma_pagamento = 500"), "0");
}
