// The payable-title detail window's values, document fields and instalments: the exits of the
// charges, value and currency, the checks of the header codes, the origin change with its
// invoice links, and "G&erar Parcelas" with its generator.
#include "payables_fixture.h"

#include "U_TituloPagarDocumento.h"

#include "C_Pesquisa.h"
#include "U_TituloPagarFavorecido.h"
#include "U_TituloPagarNotaEntrada.h"
#include "U_TituloPagarHistorico.h"
#include "U_PesquisaGlobal.h"
#include "U_GerarParcelasContasPagar.h"
#include "titulo_pagar_documento.h"
#include "user_error.h"

#include "support/modal_script.h"

#include "platform/silent_abort.h"
#include "platform/ui/control_events.h"
#include "platform/ui/translation_dispatcher.h"
#include "platform/ui/data/db_date_edit.h"
#include "platform/ui/data/db_edit.h"
#include "platform/ui/data/db_radio_group.h"
#include "platform/ui/translation_dispatcher.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>

using korva::MessageKind;
namespace ModalResult = korva::ModalResult;

namespace {

// Fixture for the title detail window. Title 2 is seeded anew for each test; the windows under
// test are modal, so what happens inside them is queued in `script` beforehand and runs when the
// window shows.
class TituloDocumentoTest : public PayablesTest
{
protected:
    void SetUp() override
    {
        // The base comes first because the statements below already use its database access and
        // `app`.
        PayablesTest::SetUp();
        script = std::make_unique<korva::test::ModalScript>();
        // CASCADE also empties any table with a foreign key to these three, so title 2 is created
        // after this statement. It also frees the fixed ids the tests insert, such as invoice 70.
        exec("TRUNCATE korva_mat.vencimentos_nota, korva_fin.parametro_local_cobranca, "
             "korva_mat.nota_entrada CASCADE;"
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (2101003, 'Gado')");
        titulo(2);
        // The search window is reached through its global pointer, so it must exist before a test
        // presses F3. The application owns it.
        korva::createForm(F_PesquisaGlobal, app.get());
    }
    void TearDown() override
    {
        // verify() must run while the script still exists, and both go before the base takes the
        // application down. Clearing the global last keeps a dangling pointer from reaching the
        // next test.
        script->verify();
        script.reset();
        PayablesTest::TearDown();
        F_PesquisaGlobal = nullptr; // freed with the application
    }
    // Opens title 2 for editing as the order detail window does; `acao` runs while it shows and
    // leaves it (the test's changes cancelled).
    void modifica(const std::function<void(TF_Titulo_Pagar_Detalhe &)> &acao)
    {
        abre(2);
        // A failed ASSERT returns from this helper only, not from the calling test: `acao` then
        // never runs and the test goes on after the call.
        ASSERT_FALSE(titulos().isEmpty());
        // Queued before the click below, since the click opens a modal window and control comes
        // back once it is closed. `acao` is copied into the handler.
        script->expect("F_Titulo_Pagar_Detalhe", [acao](korva::Form &f) {
            auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(f);
            acao(d);
            // An edit still open is dropped before closing, so nothing a test typed is saved
            // unless it called Grava() itself. A test that already cancelled is in Browse and
            // skips this.
            if (d.MainTable->state() != korva::DataSetState::Browse)
                d.MainTable->cancel();
            d.close();
        });
        // Returns after the window has closed, so queries placed after modifica() see what the
        // window left in the database.
        korva::click(registro().B_Altera);
    }
    double num(TF_Titulo_Pagar_Detalhe &d, const char *nome)
    {
        return d.MainTable->fieldByName(QString::fromLatin1(nome))->asFloat();
    }
    // Writes straight to the dataset field and leaves no control, so exit handlers do not run by
    // themselves. Tests set values with this and then call the handler they want to check.
    void poe(TF_Titulo_Pagar_Detalhe &d, const char *nome, const QVariant &valor)
    {
        d.MainTable->fieldByName(QString::fromLatin1(nome))->setValue(valor);
    }
    std::unique_ptr<korva::test::ModalScript> script;
};

} // namespace

TEST(LimpaNumeroTitulo, SymbolsBecomeDotsAndAccentsGoButCedillaStays)
{
    // Both ordinal signs become dots and ã loses its tilde, while the slash, the space and ç pass
    // through unchanged.
    EXPECT_EQ(LimpaNumeroTitulo(QStringLiteral("Nº 12ª/ção")), QStringLiteral("N. 12./çao"));
    // Six symbols give six dots, one for one, so the length is kept. Ñ and ñ stay as they are,
    // like Ç, although Õ and õ lose the same tilde.
    EXPECT_EQ(LimpaNumeroTitulo(QStringLiteral("$@^`~´ÀÉÎÕÜàéîõüÑñÇ")),
              QStringLiteral("......AEIOUaeiouÑñÇ"));
}

TEST_F(TituloDocumentoTest, NetValueFollowsTheChargesOnlyWhileEditing)
{
    // Due Saturday 12/12/2026, workstation on Thursday 17/12: fine 20, five days of 1.
    exec("UPDATE korva_fin.titulo_pagar SET valor = 1000, data_vencimento_original = DATE '2026-12-12', "
         "data_vencimento = DATE '2026-12-12', multa = 20, mora_diaria = 1 WHERE sequencial_titulo_pagar = 2");
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        d.paginaDocumento()->DBEdit9Exit(d.paginaDocumento()->DBEdit9);
        // 1000 + 20 + 5 x 1 = 1025. The days run from the Saturday itself, 12 to 17; counting from
        // Monday 14 would give three days and 1023.
        EXPECT_EQ(num(d, "VALOR_LIQUIDO"), 1025.0);
        poe(d, "TAXA_BOLETO", 3.5);
        // The bank slip fee is added on top of the charges: 1025 + 3.5 = 1028.5.
        d.paginaDocumento()->dbEdtTaxaBoletoExit(d.paginaDocumento()->dbEdtTaxaBoleto);
        EXPECT_EQ(num(d, "VALOR_LIQUIDO"), 1028.5);
        // Browsing writes nothing.
        d.MainTable->cancel();
        // Read after the cancel, which has already thrown away the computed value. The handler
        // must leave this figure alone and must not reopen the edit, hence the state check too.
        const double antes = num(d, "VALOR_LIQUIDO");
        d.paginaDocumento()->DBEdit9Exit(d.paginaDocumento()->DBEdit9);
        EXPECT_EQ(num(d, "VALOR_LIQUIDO"), antes);
        EXPECT_EQ(d.MainTable->state(), korva::DataSetState::Browse);
    });
}

TEST_F(TituloDocumentoTest, ExclusivePairsAndPercentageExits)
{
    using Saida = void (TP_TituloPagarDocumento::*)(QObject *);
    // One row per exit handler: fields to set, handler to call, fields to check. The percentages
    // work on VALOR: 1000.10 x 1.1 / 100 = 11.0011 for the fine, and 200 x 0.5 / 100 = 1 for the
    // daily interest. Where two charges exclude each other, the one just left stays and its
    // counterpart becomes 0.
    struct Caso
    {
        const char *nome;
        std::vector<std::pair<const char *, double>> antes;
        Saida saida;
        // Fields not listed here go unchecked, so a row that must show something left untouched
        // has to name it, as the plain daily interest row does with VALOR_JUROS.
        std::vector<std::pair<const char *, double>> depois;
    } casos[] = {
        {"fine percentage", {{"VALOR", 1000.10}, {"JUROS_MULTA", 1.1}}, &TP_TituloPagarDocumento::dbMultaPercExit,
         {{"MULTA", 11.0011}}},
        {"daily interest percentage clears fixed interest",
         {{"VALOR", 200}, {"JUROS_MORA", 0.5}, {"VALOR_JUROS", 15}},
         &TP_TituloPagarDocumento::dbMoraPercExit, {{"MORA_DIARIA", 1}, {"VALOR_JUROS", 0}}},
        {"fixed interest clears daily interest",
         {{"VALOR_JUROS", 15}, {"MORA_DIARIA", 1}, {"JUROS_MORA", 0.5}},
         &TP_TituloPagarDocumento::DBEdit12Exit, {{"MORA_DIARIA", 0}, {"JUROS_MORA", 0}, {"VALOR_JUROS", 15}}},
        {"plain daily interest clears nothing", {{"MORA_DIARIA", 2}, {"VALOR_JUROS", 15}},
         &TP_TituloPagarDocumento::DBEdit9Exit, {{"MORA_DIARIA", 2}, {"VALOR_JUROS", 15}}},
        {"daily discount clears the discount", {{"DESCONTO_DIARIO", 2}, {"DESCONTO", 10}},
         &TP_TituloPagarDocumento::DBEdit16Exit, {{"DESCONTO", 0}, {"DESCONTO_DIARIO", 2}}},
        {"discount clears the daily discount", {{"DESCONTO", 10}, {"DESCONTO_DIARIO", 2}},
         &TP_TituloPagarDocumento::AdrockDBCalcEdit4Exit, {{"DESCONTO_DIARIO", 0}, {"DESCONTO", 10}}},
        {"discount type clears the daily discount", {{"DESCONTO", 10}, {"DESCONTO_DIARIO", 2}},
         &TP_TituloPagarDocumento::DBComboBox1Exit, {{"DESCONTO_DIARIO", 0}}},
        {"a zero percentage leaves the fine", {{"JUROS_MULTA", 0}, {"MULTA", 7}},
         &TP_TituloPagarDocumento::dbMultaPercExit, {{"MULTA", 7}}},
    };
    // The cases share one window, which is why the loop resets the record itself.
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            // Cancel then edit drops the previous row's values; otherwise an old DESCONTO or
            // MORA_DIARIA could decide the next case.
            d.MainTable->cancel();
            d.MainTable->edit();
            for (const auto &[nome, valor] : c.antes)
                poe(d, nome, valor);
            (d.paginaDocumento()->*c.saida)(nullptr);
            // The doubles are compared exactly, without tolerance, so a change in the order or
            // rounding of a percentage calculation can fail here. The handlers get a null sender
            // above, so they cannot depend on it.
            for (const auto &[nome, valor] : c.depois)
                EXPECT_EQ(num(d, nome), valor) << nome;
        }
        // The discount's date goes with the discount set to 0, and the type locks.
        poe(d, "DESCONTO", 0);
        // The date is set although the discount is 0, so the null check below proves that the exit
        // removed it and not that it was empty all along.
        poe(d, "DATA_DESCONTO", QDateTime(QDate(2026, 12, 20), QTime()));
        d.paginaDocumento()->AdrockDBCalcEdit4Exit(nullptr);
        EXPECT_TRUE(d.MainTable->fieldByName("DATA_DESCONTO")->isNull());
        EXPECT_FALSE(d.paginaDocumento()->DBDateEdit4->isEnabled());
        EXPECT_FALSE(d.paginaDocumento()->DBComboBox1->isEnabled());
        // Consulted, the exits with a guard change nothing.
        d.MainTable->cancel();
        // This handler zeroes the daily interest while editing. Staying in Browse shows that it
        // neither wrote a field nor opened an edit on a record that is only being viewed.
        d.paginaDocumento()->DBEdit12Exit(nullptr);
        EXPECT_EQ(d.MainTable->state(), korva::DataSetState::Browse);
    });
}

TEST_F(TituloDocumentoTest, ValueOfANewTitleConvertsAtTodaysRate)
{
    // The dollar (2) is 4.8 since 2020; the euro (3) has no rate; the real (1, the national
    // currency) has none either and is worth 1.
    exec("INSERT INTO korva_fin.indice (codigo_indice, descricao, sigla) VALUES (3, 'Euro', 'EUR')");
    // The amount is 100 in the title's own currency. Dollar: 100 x 4.8 = 480, which needs the 2020
    // rate to count still today. Euro: no rate gives 0 and no error. Real: 100, though it has no
    // rate row either.
    const struct
    {
        int indice;
        double valorTitulo, valorTotal;
    } casos[] = {{1, 100, 100}, {2, 480, 100}, {3, 0, 100}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.indice);
        novo();
        // Queued before showModal() below, which blocks until this handler closes the window. The
        // reference to `c` is therefore still valid when it runs.
        script->expect("F_Titulo_Pagar_Detalhe", [&](korva::Form &f) {
            auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(f);
            poe(d, "CODIGO_INDICE", c.indice);
            d.paginaDocumento()->DBEdit7Exit(d.paginaDocumento()->DBEdit7);
            EXPECT_EQ(num(d, "VALOR_TITULO"), c.valorTitulo);
            // The total and the open amount stay in the title's currency; the conversion touches
            // VALOR_TITULO alone.
            EXPECT_EQ(num(d, "VALOR_TOTAL"), c.valorTotal);
            EXPECT_EQ(num(d, "VALOR_ABERTO"), 100.0);
            // The new title is cancelled, so the next currency starts from a fresh one.
            d.MainTable->cancel();
            d.close();
        });
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
        F_Titulo_Pagar_Detalhe->showModal();
    }
}

TEST_F(TituloDocumentoTest, CodesAreCheckedAsTheyAreLeft)
{
    // Supplier 500 is the one title 2 already has, so its check below needs no new code. 502
    // shares entity 1 and differs by its own flag, which separates the inactive flag from an
    // inactive entity.
    exec("UPDATE korva_mat.fornecedor SET bloqueado = 1 WHERE codigo_fornecedor = 500;"
         "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, situacao) "
         "VALUES (502, 1, 'Fornecedor Desativado', 'I')");
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        // A species the user may not use is refused and cleared.
        d.DBEdit15->setText(QStringLiteral("NP"));
        poe(d, "CODIGO_ESPECIE", QStringLiteral("NP"));
        dialogs->expectMessage(MessageKind::Information,
                               "Espécie de título não permitida para o usuário! Por favor, verifique!");
        // The refusal is a message followed by SilentAbort, which stops the exit. Called directly,
        // the handler lets the exception reach the test.
        EXPECT_THROW(d.DBEdit15Exit(d.DBEdit15), korva::SilentAbort);
        EXPECT_TRUE(d.MainTable->fieldByName("CODIGO_ESPECIE")->isNull());
        poe(d, "CODIGO_ESPECIE", QStringLiteral("TIT"));
        d.DBEdit15Exit(d.DBEdit15);
        EXPECT_EQ(d.MainTable->fieldByName("DESCRICAO_ESPECIE_TITULO")->asString(), "TÍTULO");

        // The number is cleaned.
        d.DBEdit1->setText(QStringLiteral("Nº 12ª/ção"));
        d.DBEdit1Exit(d.DBEdit1);
        // The exit writes the cleaned text to the field, by the same rule as LimpaNumeroTitulo.
        EXPECT_EQ(d.MainTable->fieldByName("NUMERO_TITULO")->asString(), "N. 12./çao");

        // Suppliers: blocked (warning with its caption), entity inactive (error), inactive flag
        // (no name, no message).
        dialogs->expectMessage(MessageKind::Warning,
                               "Não é possível realizar esta operação com um fornecedor bloqueado");
        EXPECT_THROW(d.DBEdit2Exit(d.DBEdit2), korva::SilentAbort);
        ASSERT_FALSE(dialogs->shown().isEmpty());
        EXPECT_EQ(dialogs->shown().last().caption, "Fornecedor bloqueado");
        poe(d, "CODIGO_FORNECEDOR", 501);
        dialogs->expectMessage(MessageKind::Error,
                               "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                               "Cadastro de Entidades! ");
        EXPECT_THROW(d.DBEdit2Exit(d.DBEdit2), korva::SilentAbort);
        // The name is filled in before the inactive entity is refused, so it is there even though
        // the exit aborted.
        EXPECT_EQ(d.MainTable->fieldByName("RAZAO_SOCIAL_FORNECEDOR")->asString(), "Fornecedor Inativo");
        poe(d, "CODIGO_FORNECEDOR", 502);
        // This exit returns normally. The name left by supplier 501 must be gone afterwards, or
        // the window would show the wrong supplier beside code 502.
        d.DBEdit2Exit(d.DBEdit2);
        EXPECT_TRUE(d.MainTable->fieldByName("RAZAO_SOCIAL_FORNECEDOR")->isNull());

        // Companies: one the user may not use, and a code that is no number.
        poe(d, "CODIGO_EMPRESA", 3);
        // The inner try checks the message and rethrows, so that EXPECT_THROW still sees the type.
        // Unlike the supplier checks, this refusal carries its text in a UserError and no dialog
        // is expected.
        EXPECT_THROW(
            try { d.DBEdit20Exit(d.DBEdit20); } catch (const korva::UserError &e) {
                EXPECT_EQ(e.message(), "Empresa não permitida!");
                throw;
            },
            korva::UserError);
        d.DBEdit20->setText(QStringLiteral("1x"));
        // The edit's text is what fails here: the field still holds company 3, and "1x" cannot be
        // converted to a number.
        EXPECT_THROW(d.DBEdit20Exit(d.DBEdit20), std::runtime_error);

        // Due dates: the original fills an empty due date only; an empty due date is refused.
        poe(d, "DATA_VENCIMENTO", QVariant());
        poe(d, "DATA_VENCIMENTO_ORIGINAL", QDateTime(QDate(2027, 1, 5), QTime()));
        d.paginaDocumento()->DBDateEdit2Exit(d.paginaDocumento()->DBDateEdit2);
        // The empty due date takes 5 January from the original. The second exit, with 5 February,
        // finds it filled and leaves it, so a date agreed later is not overwritten.
        EXPECT_EQ(d.MainTable->fieldByName("DATA_VENCIMENTO")->asDateTime().date(), QDate(2027, 1, 5));
        poe(d, "DATA_VENCIMENTO_ORIGINAL", QDateTime(QDate(2027, 2, 5), QTime()));
        d.paginaDocumento()->DBDateEdit2Exit(d.paginaDocumento()->DBDateEdit2);
        EXPECT_EQ(d.MainTable->fieldByName("DATA_VENCIMENTO")->asDateTime().date(), QDate(2027, 1, 5));
        poe(d, "DATA_VENCIMENTO", QVariant());
        dialogs->expectMessage(MessageKind::Information, "Atenção! Informe a data de vencimento! ");
        EXPECT_THROW(d.paginaDocumento()->DBDateEdit3Exit(d.paginaDocumento()->DBDateEdit3), korva::SilentAbort);
    });
}

TEST_F(TituloDocumentoTest, LocalBillingCompanyFillsAndLocksTheLocalCompanyOfAnInvoiceTitle)
{
    // The parameter ties the database user, in upper case, to local company 2, while the title has
    // company 1. The two differ so that the test can tell a kept value from a filled one.
    exec("INSERT INTO korva_fin.parametro_local_cobranca VALUES (1, upper(session_user), 2);"
         "UPDATE korva_fin.titulo_pagar SET origem = 'M', codigo_empresa_local = 1");
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        // An existing title keeps its local company, but may not change it.
        EXPECT_EQ(num(d, "CODIGO_EMPRESA_LOCAL"), 1.0);
        EXPECT_FALSE(d.DBEdit13->isEnabled());
        EXPECT_FALSE(d.B_Local->isEnabled());
        // Zero counts as no local company: the call then fills in 2 and its name. With 1 present,
        // opening the window had changed nothing.
        poe(d, "CODIGO_EMPRESA_LOCAL", 0);
        d.LocalCobrancaUsuario();
        EXPECT_EQ(num(d, "CODIGO_EMPRESA_LOCAL"), 2.0);
        EXPECT_EQ(d.MainTable->fieldByName("RAZAO_SOCIAL_LOCAL")->asString(), "Frigorífico Korva Filial");
    });
}

TEST_F(TituloDocumentoTest, LeavingTheInvoiceOriginUnlinksItsInvoicesOnlyWhenConfirmed)
{
    // The invoice is linked in two places, the title's sequencial_nota_entrada and a row in
    // vencimentos_nota. Unlinking has to clear both.
    exec("INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, "
         "id_entidade_fornecedor, valor_total) VALUES (70, 1, 4455, 1, 1000);"
         "UPDATE korva_fin.titulo_pagar SET origem = 'M', sequencial_nota_entrada = 70;"
         "INSERT INTO korva_mat.vencimentos_nota VALUES (1, 70, 2, DATE '2027-01-10', 100, 0)");
    const QString aviso = QStringLiteral("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?");
    // No: the origin goes back, nothing is unlinked.
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        ASSERT_FALSE(d.paginaNotaEntrada()->Q_NotaEntrada.isEmpty());
        // click() does not move the keyboard focus, so the enter handler is called by hand before
        // the origin changes, as it would run for a user entering the group.
        d.RG_OrigemEnter(d.RG_Origem);
        dialogs->expectMessage(MessageKind::Warning, aviso, ModalResult::No);
        d.RG_Origem->button(3)->click();
        // Index 0 is origin M and button 3 is D. After No, the group and the field must agree on M
        // again.
        EXPECT_EQ(d.RG_Origem->itemIndex(), 0);
        EXPECT_EQ(d.MainTable->fieldByName("ORIGEM")->asString(), "M");
    });
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_mat.vencimentos_nota"), "1");
    // Yes: both links go at once; the title then saves with its other changes.
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        d.RG_OrigemEnter(d.RG_Origem);
        dialogs->expectMessage(MessageKind::Warning, aviso, ModalResult::Yes);
        d.RG_Origem->button(3)->click();
        // Queried while the window is open and before Grava(): confirming unlinks in the database
        // straight away, so cancelling the title afterwards does not bring the links back.
        EXPECT_EQ(scalar("SELECT coalesce(sequencial_nota_entrada, 0) FROM korva_fin.titulo_pagar"), "0");
        EXPECT_EQ(scalar("SELECT count(*) FROM korva_mat.vencimentos_nota"), "0");
        EXPECT_TRUE(d.paginaNotaEntrada()->Q_NotaEntrada.isEmpty());
        d.Grava();
    });
    // D with an empty link reads "D0": the new origin was saved and the save did not restore the
    // old invoice number.
    EXPECT_EQ(scalar("SELECT origem || coalesce(sequencial_nota_entrada, 0) FROM korva_fin.titulo_pagar"), "D0");
}

// Another clerk changed the title after this window read it: unlinking its invoice is refused
// with the layer's message, the invoice stays linked and the other clerk's value stays.
TEST_F(TituloDocumentoTest, UnlinkingTheInvoiceOfATitleChangedMeanwhileIsRefused)
{
    exec("INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, "
         "id_entidade_fornecedor, valor_total) VALUES (70, 1, 4455, 1, 1000);"
         "UPDATE korva_fin.titulo_pagar SET origem = 'M', sequencial_nota_entrada = 70;"
         "INSERT INTO korva_mat.vencimentos_nota VALUES (1, 70, 2, DATE '2027-01-10', 100, 0)");
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        // Runs after the window has loaded its record, so the copy in the window is now out of
        // date.
        exec("UPDATE korva_fin.titulo_pagar SET valor = 222");
        d.RG_OrigemEnter(d.RG_Origem);
        dialogs->expectMessage(MessageKind::Warning,
                               "As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?",
                               ModalResult::Yes);
        d.RG_Origem->button(3)->click();
        // The click does not throw into the test; the failure lands in the fixture's `errors`
        // list. Exactly one entry means that the refusal was reported once.
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors.first(), "O registro foi alterado ou excluído por outro usuário.");
        errors.clear();
        // The instalment row and the title's link are checked together, because a refused unlink
        // must leave both and not delete one before failing on the other.
        EXPECT_EQ(scalar("SELECT count(*) FROM korva_mat.vencimentos_nota"), "1");
        EXPECT_EQ(scalar("SELECT valor || '/' || sequencial_nota_entrada FROM korva_fin.titulo_pagar"),
                  "222/70");
        // Nor does the window's own save put its stale value back.
        EXPECT_ANY_THROW(d.Grava());
        EXPECT_EQ(scalar("SELECT valor FROM korva_fin.titulo_pagar"), "222");
        // The clerk drops the stale change.
        d.MainTable->cancel();
        // cancel() ends the edit in progress; cancelUpdates() then drops changes already posted
        // but not applied. The window can then close with nothing pending.
        d.MainTable->cancelUpdates();
    });
}

// The origin's change handler runs on every change of its value, the opening included: a title
// of origin T without an exchange contract opens with its contract field.
TEST_F(TituloDocumentoTest, ContractTitleOpensWithItsContractField)
{
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        // Opened as D: no contract field.
        EXPECT_EQ(d.RG_Origem->value(), "D");
        // isHidden() reports whether the widget itself was hidden. isVisible() would also be false
        // for a field on a tab that is not showing.
        EXPECT_TRUE(d.DBEdit18->isHidden());
        // The value changes without a click (a reload, another row): the fields follow.
        if (d.MainTable->state() == korva::DataSetState::Browse)
            d.MainTable->edit();
        // Set on the field and not through the radio group, so the fields can only follow by way
        // of the value's change handler. Contract field and caption appear, and dbdtDocumento
        // gives up its place.
        d.MainTable->fieldByName("ORIGEM")->setValue(QStringLiteral("T"));
        EXPECT_FALSE(d.DBEdit18->isHidden());
        EXPECT_FALSE(d.Label41->isHidden());
        EXPECT_TRUE(d.dbdtDocumento->isHidden());
        d.MainTable->cancel();
    });
}

TEST_F(TituloDocumentoTest, F3PicksAnAllowedSpeciesAndTheExitChecksIt)
{
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        // The list must already be filtered for the user, so that a species the exit would refuse
        // cannot be picked.
        script->expect("F_PesquisaGlobal", [&](korva::Form &f) {
            auto &q = static_cast<TF_PesquisaBase &>(f).Query;
            QStringList listadas;
            for (q.first(); !q.eof(); q.next())
                listadas << q.fieldByName("Código")->asString();
            EXPECT_EQ(listadas.join(u','), "DUP,TIT") << "NP is nobody's";
            ASSERT_TRUE(q.locate("Código", QStringLiteral("TIT")));
            korva::userClick(f.findComponent("B_OK"));
        });
        int tecla = Qt::Key_F3;
        korva::events(d.DBEdit15).onKeyDown(d.DBEdit15, tecla, Qt::NoModifier);
        EXPECT_EQ(d.MainTable->fieldByName("CODIGO_ESPECIE")->asString(), "TIT");
        // The search delivers the code; the description shows that the exit check ran on it
        // afterwards.
        EXPECT_EQ(d.MainTable->fieldByName("DESCRICAO_ESPECIE_TITULO")->asString(), "TÍTULO");
    });
}

TEST_F(TituloDocumentoTest, PaymentTotalsShowTheCurrenciesAndResetOnClose)
{
    // Only the first foreign currency is configured, with the title and its payment both in
    // currency 2. That is why the second foreign caption is hidden below.
    exec("UPDATE korva.config_korva SET moeda_estrangeira1 = 2;"
         "UPDATE korva_fin.indice SET cifra_moeda = CASE codigo_indice WHEN 1 THEN 'R$' ELSE 'US$' END;"
         "UPDATE korva_fin.titulo_pagar SET codigo_indice = 2;"
         "INSERT INTO korva_fin.movimento_bancario (id_movimento_bancario) VALUES (1);"
         "INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, "
         "id_movimento_bancario, data_pagamento, valor_pago, moeda_pagamento) "
         "VALUES (1, 2, 1, DATE '2026-12-10', 20, 2)");
    // Kept beyond modifica() because closing does not destroy the window. The same object is
    // reused, so captions with currency signs have to be reset on close.
    TF_Titulo_Pagar_Detalhe *janela = nullptr;
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        janela = &d;
        EXPECT_EQ(d.paginaHistorico()->lbMoedaNacional->text(), "Moeda Nacional (R$) ");
        EXPECT_EQ(d.paginaHistorico()->lbMoedaEstrangeira->text(), "US$ (US$) ");
        EXPECT_EQ(d.paginaHistorico()->LbEstrangeira1->text(), "Liquidado (US$) ");
        EXPECT_TRUE(d.paginaHistorico()->LbEstrangeira2->isHidden());
        EXPECT_FALSE(d.paginaHistorico()->pCotacao->isHidden());
        // The panels line up with gaps of 8: 185 + 409 = 594, then the rate at 602. Without the
        // foreign columns the national panel grows from 409 to 608.
        EXPECT_EQ(d.paginaHistorico()->pMoedaNacional->geometry().x(), 185);
        EXPECT_EQ(d.paginaHistorico()->pMoedaNacional->width(), 409);
        EXPECT_EQ(d.paginaHistorico()->pCotacao->x(), 602);
        EXPECT_EQ(d.paginaHistorico()->pMoedaEstrangeira->x(), 680);
        // Back to reais: the foreign columns go and the national one widens.
        d.MainTable->fieldByName("CODIGO_INDICE")->setValue(1);
        // The exit reads the edit's text, so it is set along with the field.
        d.paginaDocumento()->DBEdit4->setText(QStringLiteral("1"));
        d.paginaDocumento()->DBEdit4Exit(d.paginaDocumento()->DBEdit4);
        EXPECT_TRUE(d.paginaHistorico()->pCotacao->isHidden());
        EXPECT_EQ(d.paginaHistorico()->pMoedaNacional->width(), 608);
        EXPECT_EQ(d.MainTable->fieldByName("DESCRICAO_INDICE")->asString(), "Real");
    });
    ASSERT_TRUE(janela);
    EXPECT_EQ(janela->paginaHistorico()->lbMoedaNacional->text(), "Moeda Nacional");
    EXPECT_EQ(janela->paginaHistorico()->LbEstrangeira1->text(), "Liquidado");
}

// The payment totals' captions speak the user's language, and Portuguese again afterwards.
TEST_F(TituloDocumentoTest, PaymentTotalsCaptionsFollowTheLanguage)
{
    exec("UPDATE korva_fin.indice SET cifra_moeda = CASE codigo_indice WHEN 1 THEN 'R$' ELSE 'US$' END");
    // Puts language 1 back even when an assertion or exception leaves the test early.
    auto restaura = qScopeGuard([&] { app->translations().setActiveLanguage(1); });
    // "Liquidado" is the same word in Spanish, so for language 2 the national caption is what
    // proves the translation. Portuguese comes last to show that captions return from English.
    const struct
    {
        int idioma;
        const char *nacional;
        const char *liquidado;
    } casos[] = {{2, "Moneda Nacional (R$) ", "Liquidado"},
                 {3, "National Currency (R$) ", "Settled"},
                 {1, "Moeda Nacional (R$) ", "Liquidado"}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.idioma);
        app->translations().setActiveLanguage(caso.idioma);
        // The window is opened anew for each language, after the switch, so this covers captions
        // built on opening.
        modifica([&](TF_Titulo_Pagar_Detalhe &d) {
            EXPECT_EQ(d.paginaHistorico()->lbMoedaNacional->text(), caso.nacional);
            EXPECT_EQ(d.paginaHistorico()->LbNacional->text(), caso.liquidado);
        });
    }
}

// The daily discount's field says it runs until the due date, beside it in its row.
TEST_F(TituloDocumentoTest, DailyDiscountIsCaptionedUntilTheDueDate)
{
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        auto *ate = d.findChild<QLabel *>(QStringLiteral("lblAteVencimento"));
        ASSERT_NE(ate, nullptr);
        EXPECT_EQ(ate->text(), "Até Vencimento");
        // The tab must be the current one: widgets on a hidden page are not visible and may not
        // have been laid out yet.
        d.PageControl1->setCurrentWidget(d.TabSheet1);
        ASSERT_TRUE(ate->isVisible());
        ASSERT_GT(ate->width(), 0);
        // Both rectangles are mapped to window coordinates, since field and caption need not share
        // a parent.
        const QRect campo(d.paginaDocumento()->DBEdit16->mapTo(&d, QPoint(0, 0)), d.paginaDocumento()->DBEdit16->size());
        const QRect rotulo(ate->mapTo(&d, QPoint(0, 0)), ate->size());
        EXPECT_GE(rotulo.left(), campo.right()) << "right of the field";
        // Same row means that the field's vertical centre falls within the caption's height, which
        // tolerates small differences in height or alignment.
        EXPECT_TRUE(rotulo.top() <= campo.center().y() && campo.center().y() <= rotulo.bottom())
            << "on the field's row";
        EXPECT_FALSE(rotulo.intersects(d.paginaDocumento()->Label19->geometry().translated(
            d.paginaDocumento()->Label19->parentWidget()->mapTo(&d, QPoint(0, 0)))))
            << "over the next caption";
    });
}

// "Documento" says its own captions and messages in the active language, also when the language
// changes while the window exists.
TEST_F(TituloDocumentoTest, DocumentoSpeaksSpanishAndEnglish)
{
    auto restaura = qScopeGuard([&] { app->translations().setActiveLanguage(1); });
    const struct
    {
        int idioma;
        const char *juros, *ate, *moeda;
    } casos[] = {
        {2, "Valor Intereses", "Hasta el Vencimiento", "Moneda Inválida"},
        {3, "Interest Amount", "Until Due Date", "Invalid Currency"},
        {1, "Valor Juros", "Até Vencimento", "Moeda Inválida"},
    };
    // One window stays open across the three languages, so its captions have to change in place
    // and not just on opening.
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        TP_TituloPagarDocumento &p = *d.paginaDocumento();
        for (const auto &c : casos) {
            SCOPED_TRACE(c.idioma);
            app->translations().setActiveLanguage(c.idioma);
            EXPECT_EQ(p.Label15->text(), QString::fromUtf8(c.juros));
            EXPECT_EQ(p.findChild<QLabel *>(QStringLiteral("lblAteVencimento"))->text(), QString::fromUtf8(c.ate));
            // An empty currency code is what triggers the message. This exit warns and returns
            // normally, with no exception to catch.
            p.DBEdit4->setText(QString());
            dialogs->expectMessage(MessageKind::Warning, QString::fromUtf8(c.moeda));
            p.DBEdit4Exit(p.DBEdit4);
            // Verified inside the loop, so a missing message is reported under its own language.
            dialogs->verify();
        }
    });
}

// The "Favorecido" tab: each caption has its field beside it, wide enough to read, on the
// caption's row (the name, bank and account fields were squeezed to nothing).
TEST_F(TituloDocumentoTest, PayeeTabShowsEachFieldBesideItsCaption)
{
    modifica([&](TF_Titulo_Pagar_Detalhe &d) {
        d.PageControl1->setCurrentWidget(d.tbFavorecido);
        // Lets the pending layout events run after the tab change; measured earlier, the fields
        // could still have their old sizes.
        QCoreApplication::processEvents();
        const std::pair<QWidget *, QWidget *> pares[] = {
            {d.paginaFavorecido()->Label29, d.paginaFavorecido()->DBEdit21}, {d.paginaFavorecido()->btnFavorecido, d.paginaFavorecido()->DBText25}, {d.paginaFavorecido()->lblCNPJ, d.paginaFavorecido()->DBEdit22},
            {d.paginaFavorecido()->Label30, d.paginaFavorecido()->DBText26}, {d.paginaFavorecido()->Label31, d.paginaFavorecido()->DBText29},      {d.paginaFavorecido()->Label33, d.paginaFavorecido()->DBText30}};
        for (const auto &[rotulo, campo] : pares) {
            SCOPED_TRACE(campo->objectName().toStdString());
            EXPECT_TRUE(campo->isVisible());
            EXPECT_GE(campo->width(), 100);
            // x() and y() are relative to the parent, so the comparison holds as long as caption
            // and field sit in the same one. The field may start exactly where the caption ends.
            EXPECT_GE(campo->x(), rotulo->x() + rotulo->width());
            EXPECT_LT(std::abs(campo->y() - rotulo->y()), 8) << "on the caption's row";
            // The upper limit catches a field stretched over several rows, which the width and
            // position checks would let through.
            EXPECT_LE(campo->height(), 40);
        }
    });
}
