// The advances tab of the order detail window with the advance editor: defaults, the checks of
// a posted advance, the account registry, the supplier write-back and its right, the pick list,
// the ICMS proposal, deleting, the buttons and the receipt.
#include "adiantamento_fixture.h"

#include "U_Preview.h"
#include "conta_favorecido.h"
#include "pdf_text.h"

#include "platform/report/report_engine.h"
#include "platform/report/report_viewer.h"
#include "platform/ui/components.h"

#include <QCheckBox>
#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using korva::MessageKind;
namespace ModalResult = korva::ModalResult;

namespace {

// Expected word for word when an advance is saved with an account the registry doesn't hold. Yes
// registers the account, No saves the advance alone.
const QString Incluir = QStringLiteral("Deseja incluir no cadastro de contas correntes?");

} // namespace

// Walks through an untouched new advance, then changes the person type and the name by hand.
// Nothing is saved, so the proposals are checked on the editor's fields and controls rather than
// in the database.
TEST_F(AdiantamentoTest, NewAdvanceProposesTodayDeductionAndTheOwnerAsNaturalPerson)
{
    naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
        EXPECT_TRUE(a.SpeedButton18->isEnabled());
        EXPECT_FALSE(a.SpeedButton8->isEnabled()) << "no advance yet";
        noEditor(a.SpeedButton18, [&](TF_OrdemCompraAdiantamento &e) {
            EXPECT_EQ(e.MainTable->state(), korva::DataSetState::Insert);
            EXPECT_EQ(campo(e, "Data Pagamento")->asDateTime().date(), QDate::currentDate());
            EXPECT_EQ(campo(e, "DEDUZ_ACERTO_FINAL")->asInteger(), 1);
            EXPECT_TRUE(e.DBCheckBox1->isChecked());
            EXPECT_EQ(campo(e, "CODIGO_EMPRESA_LOCAL")->asInteger(), 1);
            EXPECT_EQ(campo(e, "RAZAO_SOCIAL_EMPRESA")->asString(), "Frigorífico Um");
            // The owner, a natural person: the name in upper case, the CPF in its mask.
            EXPECT_EQ(campo(e, "Favorecido")->asString(), "JOAQUIM FERREIRA BASTOS");
            EXPECT_EQ(campo(e, "CNPJ_CPF_FAVORECIDO")->asString(), "482.193.776-05");
            EXPECT_EQ(campo(e, "TIPO_CONTA")->asInteger(), 1);
            EXPECT_EQ(campo(e, "TIPO_PESSOA_FAVORECIDO")->asString(), "F");
            EXPECT_EQ(e.lblCnpjCpf->text(), "CPF");
            EXPECT_EQ(e.DBEdit9->editMask(), "999.999.999-99;1;_");
            // Button 0 of the group is the legal person and button 1 the natural one. The owner
            // starts as a natural person, so going to 0 and later back to 1 shows the label and
            // the mask following in both directions.
            korva::userClick(e.rdgTipoFavorecido->button(0));
            EXPECT_EQ(e.lblCnpjCpf->text(), "CNPJ");
            EXPECT_EQ(e.DBEdit9->editMask(), "99.999.999/9999-99;1;_");
            // A new advance: company editable, no sheet yet; the species the user may use.
            EXPECT_FALSE(e.DBEdit7->isReadOnly());
            EXPECT_FALSE(e.B_Imprimir->isEnabled());
            // Three species are stored but only 11 and 12 are granted to the session user. The
            // first of them is already selected without a choice having been made.
            EXPECT_EQ(e.cbEspecieTitulo->count(), 2);
            EXPECT_EQ(e.cbEspecieTitulo->currentText(), "ADIANTAMENTO");
            EXPECT_EQ(e.lblEmpenho->text(), "Empenho");
            EXPECT_TRUE(e.ChkBxIncluirContaCorrenteEntidade->isEnabled());
            // The payee's name typed in lower case is stored in upper case.
            e.DBEdit8->setFocus();
            e.DBEdit8->selectAll();
            QTest::keyClicks(e.DBEdit8, QStringLiteral("maria da silva"));
            EXPECT_EQ(e.DBEdit8->text(), "MARIA DA SILVA");
            // Typing changes only the control's text. The commit is called directly so that the
            // text reaches the field before it is read on the next line.
            e.DBEdit8->commitOnExit();
            EXPECT_EQ(campo(e, "Favorecido")->asString(), "MARIA DA SILVA");
            // The person type changes the label and the mask.
            korva::userClick(e.rdgTipoFavorecido->button(1));
            EXPECT_EQ(e.lblCnpjCpf->text(), "CPF");
            EXPECT_EQ(e.DBEdit9->editMask(), "999.999.999-99;1;_");
            sai(e);
        });
    });
    // The editor was left through sai, which cancels the insert, so the changes made above must
    // not have been stored.
    EXPECT_EQ(adiantamentos(), "0");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Follows one complete save: the advance row, the tab's totals and the new registry row. The
// species is changed from the proposed one so that a save that ignored the list would store 11
// instead of 12.
TEST_F(AdiantamentoTest, SavedAdvanceTakesTheSpeciesChosenAndRegistersItsAccountOnYes)
{
    naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
        noEditor(a.SpeedButton18, [&](TF_OrdemCompraAdiantamento &e) {
            preencheValido(e);
            e.cbEspecieTitulo->setCurrentIndex(1); // DUPLICATA
            // The question is expected before the click because it comes up while the save is
            // running.
            dialogs->expectMessage(MessageKind::Confirmation, Incluir, ModalResult::Yes);
            korva::userClick(e.B_Grava);
            EXPECT_EQ(e.MainTable->state(), korva::DataSetState::Browse) << "saved";
        });
        // The tab is read while the same detail window is still open, so the list and both totals
        // must have been refreshed by the save itself. The two totals agree because a new advance
        // is proposed as deductible.
        EXPECT_EQ(a.Q_Adiantamento.recordCount(), 1);
        EXPECT_EQ(a.txtTotalAdiantado->text(), "1.500,00");
        EXPECT_EQ(a.txtTotalDeduzir->text(), "1.500,00");
        EXPECT_TRUE(a.SpeedButton8->isEnabled());
    });
    // Species 12 is the one picked in the list; the two ones are the deduction flag and the
    // account type, which the test never set and which come from the proposals.
    EXPECT_EQ(scalar("SELECT sequencial_especie_titulo || ' ' || deduz_acerto_final || ' ' || "
                     "tipo_conta FROM korva_pec.adiantamento_compra_gado"),
              "12 1 1");
    // The registry row is built from the advance: bank, agency, account, digits, name and kind as
    // filled in, person type and tax number as proposed from the owner. It is stored as active.
    EXPECT_EQ(scalar("SELECT codigo_banco || ' ' || agencia || '-' || digito_agencia || ' ' || conta "
                     "|| '-' || digito_conta || ' ' || nome || ' ' || ativa || ' ' || tipo || ' ' "
                     "|| tipo_pessoa_favorecido || ' ' || cnpj_cpf_favorecido "
                     "FROM korva_fin.conta_corrente_entidade WHERE id_entidade = 1 AND conta = '67890'"),
              "237 3030-1 67890-3 JOAQUIM FERREIRA BASTOS 1 COMPRA F 482.193.776-05");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Saves three advances: one with an unregistered account and the answer No, then two with the
// account of registry row 100. The tax number differs in each of the last two, so both saves have
// to refresh the row, not just the first.
TEST_F(AdiantamentoTest, SameAccountTwiceKeepsOneRegistryRowWithTheTaxNumberRefreshed)
{
    naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
        // No to the question: the advance saves, no account is registered.
        noEditor(a.SpeedButton18, [&](TF_OrdemCompraAdiantamento &e) {
            preencheValido(e);
            dialogs->expectMessage(MessageKind::Confirmation, Incluir, ModalResult::No);
            korva::userClick(e.B_Grava);
        });
        EXPECT_EQ(contas(), "3");
        // The registered Itaú account: no question, its tax number refreshed.
        for (const char *cnpj : {"11.222.333/0001-81", "99.888.777/0001-66"}) {
            noEditor(a.SpeedButton18, [&](TF_OrdemCompraAdiantamento &e) {
                // The check digit of the account stays 3 from preencheValido, while registry row
                // 100 has 2. The account is still recognised, without a question or a new row, so
                // bank, agency and account number decide the match and not that digit.
                preencheValido(e);
                campo(e, "Banco")->setAsFloat(341);
                campo(e, "Agência")->setAsString(QStringLiteral("0456"));
                campo(e, "Conta Corrente")->setAsString(QStringLiteral("78901"));
                campo(e, "CNPJ_CPF_FAVORECIDO")->setAsString(QString::fromLatin1(cnpj));
                korva::userClick(e.B_Grava);
            });
            EXPECT_EQ(contas(), "3");
            EXPECT_EQ(scalar("SELECT cnpj_cpf_favorecido FROM korva_fin.conta_corrente_entidade "
                             "WHERE id_conta_corrente_entidade = 100"),
                      cnpj);
        }
    });
    // One advance from the answer No and one from each pass of the loop; declining the
    // registration doesn't hold back the advance.
    EXPECT_EQ(adiantamentos(), "3");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The checks of a posted advance in their order: each refusal shows its message, keeps the
// editor open in edit with the typed values and stores nothing.
TEST_F(AdiantamentoTest, PostedAdvanceIsCheckedInOrderAndARefusalStoresNothing)
{
    // Numbers 4100 and 4200 exist both as expense accounts and as ledger accounts. They differ in
    // the company, 1 against 2, so a refusal of 4200 under the unified plan comes from the company
    // and not from a missing row.
    exec(R"(
        INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (4100, 'ICMS COMPRA GADO'),
            (4200, 'CONTA SINTÉTICA');
        INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)
            VALUES (1, 1, 4100, 'ICMS COMPRA GADO'), (2, 2, 4200, 'CONTA SINTÉTICA OUTRA EMPRESA');
    )");
    // One way of spoiling the advance that preencheValido fills in, with the message it must give.
    // Conditions that lie in the database rather than in the editor go into antes, which stays
    // null for the cases that need none.
    struct Caso
    {
        const char *nome;
        std::function<void(TF_OrdemCompraAdiantamento &)> prepara;
        MessageKind tipo;
        const char *mensagem;
        const char *antes = nullptr; // SQL run before the editor opens
    };
    // The two cases without an expense account clear the same field; only plano_contas_unificado,
    // set through antes, changes which message is expected. An empty amount and an amount of 0
    // must give the same message.
    const Caso casos[] = {
        {"settlement with advances", [](TF_OrdemCompraAdiantamento &) {}, MessageKind::Warning,
         "ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para incluir "
         "ou modificar Adiantamento(s)! ",
         "INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, "
         "valor_adiantamento, cancelado) VALUES (1, 1, 1, 100, 0)"},
        {"no amount", [](TF_OrdemCompraAdiantamento &e) { campo(e, "Valor")->clear(); },
         MessageKind::Warning, "ATENÇÃO: Valor do Adiantamento não informado! "},
        {"zero amount", [](TF_OrdemCompraAdiantamento &e) { campo(e, "Valor")->setAsFloat(0); },
         MessageKind::Warning, "ATENÇÃO: Valor do Adiantamento não informado! "},
        {"no kind", [](TF_OrdemCompraAdiantamento &e) { campo(e, "Tipo")->clear(); },
         MessageKind::Warning, "ATENÇÃO: Tipo do Adiantamento não informado! "},
        {"no expense account", [](TF_OrdemCompraAdiantamento &e) { campo(e, "CODIGO_EMPENHO")->clear(); },
         MessageKind::Warning, "ATENÇÃO: Empenho do Adiantamento não informado! "},
        {"no ledger account",
         [](TF_OrdemCompraAdiantamento &e) { campo(e, "CODIGO_EMPENHO")->clear(); },
         MessageKind::Warning, "ATENÇÃO: Conta Contábil do Adiantamento não informada! ",
         "UPDATE korva.config_korva SET plano_contas_unificado = 1"},
        {"ICMS of the purchase without agency",
         [](TF_OrdemCompraAdiantamento &e) {
             // This advance breaks two rules, since an empty agency is also refused for other
             // kinds. Expecting the ICMS message therefore fixes the order: the rule for this kind
             // has to be tested before the general one on the agency.
             campo(e, "Tipo")->setAsString(QStringLiteral("ICMS COMPRA"));
             campo(e, "Agência")->clear();
         },
         MessageKind::Error,
         "Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam preenchidos "
         "corretamente! "},
        {"ledger account of another company",
         [](TF_OrdemCompraAdiantamento &e) { campo(e, "CODIGO_EMPENHO")->setAsFloat(4200); },
         MessageKind::Error,
         "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
         "É necessário configurá-la no cadastro de Plano de Contas! ",
         "UPDATE korva.config_korva SET plano_contas_unificado = 1"},
        {"unknown bank", [](TF_OrdemCompraAdiantamento &e) { campo(e, "Banco")->setAsFloat(999); },
         MessageKind::Warning, "ATENÇÃO: Banco Inexistente ou não informado! "},
        {"no bank", [](TF_OrdemCompraAdiantamento &e) { campo(e, "Banco")->clear(); },
         MessageKind::Warning, "ATENÇÃO: Banco Inexistente ou não informado! "},
        {"no payee", [](TF_OrdemCompraAdiantamento &e) { campo(e, "Favorecido")->clear(); },
         MessageKind::Warning, "ATENÇÃO: Nome do Favorecido não informado! "},
        {"no agency", [](TF_OrdemCompraAdiantamento &e) { campo(e, "Agência")->clear(); },
         MessageKind::Warning, "ATENÇÃO: Agência do Favorecido não informada! "},
        {"no account", [](TF_OrdemCompraAdiantamento &e) { campo(e, "Conta Corrente")->clear(); },
         MessageKind::Warning, "ATENÇÃO: Conta Corrente do Favorecido não informada! "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts without a settlement and with separate plans. Otherwise the settlement
        // stored for the first case would still be there and block the later ones with its own
        // warning, and the flag would carry over in the same way.
        exec("DELETE FROM korva_pec.acerto; UPDATE korva.config_korva SET plano_contas_unificado = 0");
        if (c.antes)
            exec(c.antes);
        naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
            noEditor(a.SpeedButton18, [&](TF_OrdemCompraAdiantamento &e) {
                preencheValido(e);
                c.prepara(e);
                // Read after prepara, so the comparison below holds for the spoiled values too:
                // empty in one case, 0 in another and 1500 in the rest.
                const QVariant valor = campo(e, "Valor")->value();
                dialogs->expectMessage(c.tipo, QString::fromUtf8(c.mensagem));
                korva::userClick(e.B_Grava);
                EXPECT_TRUE(e.isVisible());
                // A refusal must not drop the pending record. It stays an insert, so the user can
                // correct the value and save again.
                EXPECT_EQ(e.MainTable->state(), korva::DataSetState::Insert);
                EXPECT_EQ(campo(e, "Valor")->value(), valor); // what was typed stays
                sai(e);
            });
        });
        // Counted after each case, so that a row stored in spite of the message is blamed on the
        // right case. The three accounts are those of SetUp.
        EXPECT_EQ(adiantamentos(), "0");
        EXPECT_EQ(contas(), "3");
    }
    // The same account of the company passes the ledger check.
    exec("DELETE FROM korva_pec.acerto; UPDATE korva.config_korva SET plano_contas_unificado = 1");
    // Counterpart of the refused 4200: under the same unified plan, 4100 belongs to company 1 and
    // is saved. The answer No keeps the account registry out of this part.
    naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
        noEditor(a.SpeedButton18, [&](TF_OrdemCompraAdiantamento &e) {
            EXPECT_EQ(e.lblEmpenho->text(), "Conta Contábil");
            preencheValido(e);
            campo(e, "CODIGO_EMPENHO")->setAsFloat(4100);
            dialogs->expectMessage(MessageKind::Confirmation, Incluir, ModalResult::No);
            korva::userClick(e.B_Grava);
        });
    });
    EXPECT_EQ(adiantamentos(), "1");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(AdiantamentoTest, UntickingDeductionStoresZeroShowsNaoAndLowersTheTotal)
{
    adiantamento(9001, 1000);
    adiantamento(9002, 250.5);
    naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
        EXPECT_EQ(a.txtTotalDeduzir->text(), "1.250,50");
        // The change button works on the list's current record, so the advance must be located
        // before the click.
        ASSERT_TRUE(a.Q_Adiantamento.locate("ID_ADIANTAMENTO_COMPRA_GADO", 9002));
        noEditor(a.SpeedButton19, [&](TF_OrdemCompraAdiantamento &e) {
            EXPECT_EQ(e.MainTable->state(), korva::DataSetState::Edit);
            // An existing advance: the company is fixed, the sheet can be printed.
            EXPECT_TRUE(e.DBEdit7->isReadOnly());
            EXPECT_TRUE(e.B_Imprimir->isEnabled());
            korva::userClick(e.DBCheckBox1);
            EXPECT_FALSE(e.DBCheckBox1->isChecked());
            // No question is expected here: the stored advance uses a registered, active account.
            korva::userClick(e.B_Grava);
            EXPECT_EQ(e.MainTable->state(), korva::DataSetState::Browse) << "saved";
        });
        // Located again because the save reads the list anew, and the position it leaves isn't
        // relied on.
        ASSERT_TRUE(a.Q_Adiantamento.locate("ID_ADIANTAMENTO_COMPRA_GADO", 9002));
        EXPECT_EQ(a.Q_Adiantamento.fieldByName("Deduzir")->asString(), "Não");
        ASSERT_TRUE(a.Q_Adiantamento.locate("ID_ADIANTAMENTO_COMPRA_GADO", 9001));
        EXPECT_EQ(a.Q_Adiantamento.fieldByName("Deduzir")->asString(), "Sim");
        EXPECT_EQ(a.txtTotalAdiantado->text(), "1.250,50");
        EXPECT_EQ(a.txtTotalDeduzir->text(), "1.000,00");
    });
    EXPECT_EQ(scalar("SELECT deduz_acerto_final FROM korva_pec.adiantamento_compra_gado "
                     "WHERE id_adiantamento_compra_gado = 9002"),
              "0");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Bank 999 isn't among the three stored banks. Both the list and the total must still include that
// advance: two rows and 100 + 200 = 300, so the rows on screen always add up to the figure below
// them.
TEST_F(AdiantamentoTest, ListShowsEveryAdvanceTheTotalsCountAlsoWithoutItsBank)
{
    adiantamento(9001, 100);
    adiantamento(9002, 200);
    exec("UPDATE korva_pec.adiantamento_compra_gado SET codigo_banco = 999 "
         "WHERE id_adiantamento_compra_gado = 9002");
    naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
        EXPECT_EQ(a.Q_Adiantamento.recordCount(), 2);
        EXPECT_EQ(a.txtTotalAdiantado->text(), "300,00");
    });
}

// Over a plant's link: a changed advance is saved with its checks' reads in one round trip and
// the tab's list and totals read again together, the same with one advance or 40.
TEST_F(AdiantamentoTest, SavingAnAdvanceTakesAFewRoundTripsWhateverTheOrdersAdvances)
{
    // A second registry row for the account that adiantamento uses, beside row 100. With the
    // account registered, the save asks nothing and the count covers only the work of saving and
    // refreshing.
    exec("INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, codigo_banco, "
         "id_entidade, conta, agencia, nome, ativa, tipo, cnpj_cpf_favorecido) "
         "VALUES (77, 341, 1, '78901', '0456', 'JOAQUIM FERREIRA BASTOS', 1, 'COMPRA', '482.193.776-05')");
    adiantamento(9001, 100);
    // Adds 1 to the amount of advance 9001, saves it and returns the round trips this took. The
    // change is needed on each call so that there is something to save.
    const auto grava = [&] {
        int idas = 0;
        naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
            a.Q_Adiantamento.locate(QStringLiteral("id_adiantamento_compra_gado"), 9001);
            // Declared outside the editor's action because counting starts inside it and ends
            // after it.
            std::unique_ptr<korva::test::RoundTripCount> contador;
            noEditor(a.SpeedButton19, [&](TF_OrdemCompraAdiantamento &e) {
                e.MainTable->edit();
                campo(e, "Valor")->setAsFloat(campo(e, "Valor")->asFloat() + 1);
                // Started right before the click, so opening the detail window and the editor
                // isn't counted.
                contador = std::make_unique<korva::test::RoundTripCount>(conn.get());
                korva::userClick(e.B_Grava);
                EXPECT_EQ(e.MainTable->state(), korva::DataSetState::Browse) << "saved";
            });
            // Stopped once the editor is done, so the reading of the tab's list and totals after
            // the save is included.
            idas = contador->stop();
        });
        return idas;
    };
    const int uma = grava();
    // Copies advance 9001 39 times with the ids 9101 to 9139; the JSON object replaces only the id
    // and the other columns keep their values. With the original, the order then has 40 advances.
    exec("INSERT INTO korva_pec.adiantamento_compra_gado SELECT (jsonb_populate_record(a, "
         "jsonb_build_object('id_adiantamento_compra_gado', 9100 + g))).* "
         "FROM korva_pec.adiantamento_compra_gado a, generate_series(1, 39) g "
         "WHERE a.id_adiantamento_compra_gado = 9001");
    // Equality is the point of the test: a query per advance would make the second count larger by
    // dozens. The bounds below keep the count itself small, and the lower one fails if the counter
    // saw next to nothing.
    EXPECT_EQ(grava(), uma);
    EXPECT_GT(uma, 2);
    EXPECT_LE(uma, 7);
    // Started at 100 and raised by 1 in each of the two calls, so both saves were really stored.
    EXPECT_EQ(scalar("SELECT valor FROM korva_pec.adiantamento_compra_gado "
                     "WHERE id_adiantamento_compra_gado = 9001"),
              "102");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Uses account 101, registered with ativa 0. The box asks for the write-back to the supplier; a
// save with it unticked and one with it ticked must both stop at the same warning, with no
// question about registering.
TEST_F(AdiantamentoTest, InactiveRegisteredAccountIsRefusedOnSaveWhateverTheBox)
{
    naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
        noEditor(a.SpeedButton18, [&](TF_OrdemCompraAdiantamento &e) {
            preencheValido(e);
            campo(e, "Banco")->setAsFloat(1);
            campo(e, "Agência")->setAsString(QStringLiteral("1234"));
            campo(e, "Conta Corrente")->setAsString(QStringLiteral("55555"));
            for (bool marcado : {false, true}) {
                e.ChkBxIncluirContaCorrenteEntidade->setChecked(marcado);
                dialogs->expectMessage(MessageKind::Warning, MensagemContaFavorecidoInativa());
                korva::userClick(e.B_Grava);
                EXPECT_TRUE(e.isVisible());
            }
            sai(e);
        });
    });
    EXPECT_EQ(adiantamentos(), "0");
    EXPECT_EQ(scalar("SELECT codigo_banco FROM korva_mat.fornecedor"), "1");
    // Unregistered and active accounts pass; an empty ATIVA counts as active.
    exec("UPDATE korva_fin.conta_corrente_entidade SET ativa = NULL WHERE id_conta_corrente_entidade = 100");
    // Calls the check directly with entity, bank, agency and account. Row 100 passes with an empty
    // ATIVA, the second account passes because no row holds it, and the third is refused for its
    // 0.
    EXPECT_TRUE(ValidaContaFavorecido(1, 341, QStringLiteral("0456"), QStringLiteral("78901")));
    EXPECT_TRUE(ValidaContaFavorecido(1, 237, QStringLiteral("3030"), QStringLiteral("67890")));
    EXPECT_FALSE(ValidaContaFavorecido(1, 1, QStringLiteral("1234"), QStringLiteral("55555")));
    // The same numbers that are refused for entity 1 pass for entity 3: an account closed for one
    // owner says nothing about another's.
    EXPECT_TRUE(ValidaContaFavorecido(3, 1, QStringLiteral("1234"), QStringLiteral("55555")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// With the box ticked, empty payee fields are caught by the checks of the write-back, whose
// messages differ from those of the posted advance. An empty bank, for example, gives "Banco do
// Favorecido não informado" and not "Banco Inexistente", so these checks run first.
TEST_F(AdiantamentoTest, WriteBackNeedsThePayeeFieldsInOrder)
{
    struct Caso
    {
        const char *limpa;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"Favorecido", "Atenção! Nome do Favorecido não informado!"},
        {"Banco", "Atenção! Banco do Favorecido não informado!"},
        {"Agência", "Atenção! Agência do Favorecido não informado!"},
        {"Conta Corrente", "Atenção! Conta Corrente do Favorecido não informado!"},
    };
    naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
        noEditor(a.SpeedButton18, [&](TF_OrdemCompraAdiantamento &e) {
            e.ChkBxIncluirContaCorrenteEntidade->setChecked(true);
            for (const Caso &c : casos) {
                // The refused editor stays open with the field still cleared, so everything is
                // filled in again before the next field is emptied. Without this the second pass
                // would still report the missing name.
                preencheValido(e);
                campo(e, c.limpa)->clear();
                dialogs->expectMessage(MessageKind::Warning, QString::fromUtf8(c.mensagem));
                korva::userClick(e.B_Grava);
                EXPECT_TRUE(e.isVisible()) << c.limpa;
            }
            sai(e);
        });
    });
    EXPECT_EQ(adiantamentos(), "0");
    EXPECT_EQ(scalar("SELECT codigo_banco || ' ' || codigo_agencia FROM korva_mat.fornecedor"), "1 3210");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Saves with a registered account, so the registry gains no row and only the write-back changes
// data. Account type 2 and the legal person are chosen because both differ from what the supplier
// and row 100 hold.
TEST_F(AdiantamentoTest, WriteBackUpdatesSupplierAndOnlyTheMatchingAccountsPersonType)
{
    naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
        noEditor(a.SpeedButton18, [&](TF_OrdemCompraAdiantamento &e) {
            preencheValido(e);
            campo(e, "Banco")->setAsFloat(341);
            campo(e, "Agência")->setAsString(QStringLiteral("0456"));
            campo(e, "Conta Corrente")->setAsString(QStringLiteral("78901"));
            campo(e, "TIPO_CONTA")->setAsFloat(2);
            korva::userClick(e.rdgTipoFavorecido->button(0));
            e.ChkBxIncluirContaCorrenteEntidade->setChecked(true);
            korva::userClick(e.B_Grava);
            EXPECT_EQ(e.MainTable->state(), korva::DataSetState::Browse) << "saved";
        });
    });
    // The supplier keeps the agency as a number, so "0456" comes back as 456. The digits 1 and 3
    // are those of preencheValido.
    EXPECT_EQ(scalar("SELECT codigo_banco || ' ' || codigo_agencia || '-' || digito_agencia || ' ' "
                     "|| conta_corrente_fornecedor || '-' || digito_conta_corrente || ' ' || tipo_conta "
                     "FROM korva_mat.fornecedor"),
              "341 456-1 78901-3 2");
    // Only row 100 changes, from F to J. Row 101 belongs to the same owner and must stay F; row
    // 102 was J from the start.
    EXPECT_EQ(scalar("SELECT string_agg(id_conta_corrente_entidade || tipo_pessoa_favorecido, ',' "
                     "ORDER BY id_conta_corrente_entidade) FROM korva_fin.conta_corrente_entidade"),
              "100J,101F,102J");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The payee's data is complete, so the checks of the write-back pass and the refusal comes from
// the settlement of the order. Neither the supplier nor the registry may keep a change made on the
// way to that refusal.
TEST_F(AdiantamentoTest, RefusedAdvanceLeavesSupplierAndAccountsAsTheyWere)
{
    exec("INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, "
         "valor_adiantamento, cancelado) VALUES (1, 1, 1, 100, 0)");
    naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
        noEditor(a.SpeedButton18, [&](TF_OrdemCompraAdiantamento &e) {
            preencheValido(e);
            campo(e, "Banco")->setAsFloat(341);
            campo(e, "Agência")->setAsString(QStringLiteral("0456"));
            campo(e, "Conta Corrente")->setAsString(QStringLiteral("78901"));
            korva::userClick(e.rdgTipoFavorecido->button(0));
            e.ChkBxIncluirContaCorrenteEntidade->setChecked(true);
            dialogs->expectMessageStartingWith(MessageKind::Warning,
                                               QStringLiteral("ATENÇÃO: É necessário desfazer"));
            korva::userClick(e.B_Grava);
            EXPECT_TRUE(e.isVisible());
            sai(e);
        });
    });
    // A write-back that got through would show here as bank 341 with agency 456, and as J in the
    // registry row checked next.
    EXPECT_EQ(scalar("SELECT codigo_banco || ' ' || codigo_agencia FROM korva_mat.fornecedor"), "1 3210");
    EXPECT_EQ(scalar("SELECT tipo_pessoa_favorecido FROM korva_fin.conta_corrente_entidade "
                     "WHERE id_conta_corrente_entidade = 100"),
              "F");
    EXPECT_EQ(adiantamentos(), "0");
}

// The missing supplier row costs only the write-back. The question about the unregistered account
// comes as usual, the warning follows, and the advance is stored without a supplier row being
// created.
TEST_F(AdiantamentoTest, BoxTickedWithoutSupplierRowWarnsAndTheAdvanceSaves)
{
    exec("DELETE FROM korva_mat.fornecedor");
    naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
        noEditor(a.SpeedButton18, [&](TF_OrdemCompraAdiantamento &e) {
            preencheValido(e);
            e.ChkBxIncluirContaCorrenteEntidade->setChecked(true);
            dialogs->expectMessage(MessageKind::Confirmation, Incluir, ModalResult::No);
            dialogs->expectMessageStartingWith(
                MessageKind::Warning, QStringLiteral("Atenção! O Pecuarista não possui cadastro de Fornecedor"));
            korva::userClick(e.B_Grava);
            EXPECT_EQ(e.MainTable->state(), korva::DataSetState::Browse) << "saved";
        });
    });
    EXPECT_EQ(adiantamentos(), "1");
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_mat.fornecedor"), "0");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Tests the right at two levels: the editor disables the box, and the database refuses the same
// changes when they are sent as plain SQL, past the editor.
TEST_F(AdiantamentoTest, WithoutTheUpdateRightTheBoxIsOffAndTheDatabaseRefusesTheWriteBack)
{
    naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
        // Inserted with the detail window already open but before the editor is shown, so the
        // editor has to read the right when it opens. SetUp empties this table, which is why the
        // box is enabled in the other tests.
        exec("INSERT INTO korva.direito_usuario VALUES (upper(session_user), 0, 1, 0)");
        noEditor(a.SpeedButton18, [&](TF_OrdemCompraAdiantamento &e) {
            EXPECT_FALSE(e.ChkBxIncluirContaCorrenteEntidade->isEnabled());
            EXPECT_FALSE(e.ChkBxIncluirContaCorrenteEntidade->isChecked());
            sai(e);
        });
    });
    // The refusal reaches the test as an exception from exec. It covers the supplier's bank as
    // well as the person type of a registered account.
    EXPECT_THROW(exec("UPDATE korva_mat.fornecedor SET codigo_banco = 237"), std::runtime_error);
    EXPECT_THROW(exec("UPDATE korva_fin.conta_corrente_entidade SET tipo_pessoa_favorecido = 'J' "
                      "WHERE id_conta_corrente_entidade = 100"),
                 std::runtime_error);
    // What leaves the guarded values as they were still passes.
    EXPECT_NO_THROW(exec("UPDATE korva_mat.fornecedor SET razao_social = 'Joaquim F. Bastos', "
                         "codigo_banco = 1"));
    // Without a row in the table the user has the right again, and the update that failed above
    // now goes through.
    exec("DELETE FROM korva.direito_usuario");
    EXPECT_NO_THROW(exec("UPDATE korva_mat.fornecedor SET codigo_banco = 237"));
}

TEST_F(AdiantamentoTest, PickListOffersActiveAccountsAndUnregisteredSupplierDataKeepingZeros)
{
    // Opens a new advance, empties the payee and clicks the pick button, leaving it to escolhe to
    // confirm or cancel. Emptying matters: afterwards a filled payee can only come from the pick
    // list.
    auto lista = [&](const std::function<void(TF_PesquisaGlobal5 &)> &escolhe) {
        naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
            noEditor(a.SpeedButton18, [&](TF_OrdemCompraAdiantamento &e) {
                campo(e, "Favorecido")->clear();
                script->expect("F_PesquisaGlobal5", [&](korva::Form &f) {
                    escolhe(static_cast<TF_PesquisaGlobal5 &>(f));
                });
                korva::userClick(e.SpeedButton3);
                // After a cancel the payee is still empty and these checks are skipped. The one
                // choice made in this test is the first row, account 102, so its values are
                // written out here.
                if (!campo(e, "Favorecido")->isNull()) {
                    EXPECT_EQ(campo(e, "Favorecido")->asString(), "FRETES BASTOS");
                    EXPECT_EQ(campo(e, "Banco")->asInteger(), 237);
                    EXPECT_EQ(campo(e, "Nome Banco")->asString(), "Bradesco");
                    EXPECT_EQ(campo(e, "Agência")->asString(), "0999") << "leading zero kept";
                    EXPECT_EQ(campo(e, "Conta Corrente")->asString(), "44444");
                    EXPECT_EQ(campo(e, "TIPO_CONTA")->asInteger(), 2);
                    EXPECT_EQ(campo(e, "TIPO_PESSOA_FAVORECIDO")->asString(), "J");
                    EXPECT_EQ(e.DBEdit9->editMask(), "999.999.999-99;1;_")
                        << "the owner's own mask (a natural person)";
                }
                sai(e);
            });
        });
    };
    // Turns the list into one line, each row as Seq:Banco/Agência/Conta, so that content,
    // numbering and order are compared together.
    auto linhas = [](TF_PesquisaGlobal5 &p) {
        QStringList r;
        for (p.Query.first(); !p.Query.eof(); p.Query.next())
            r << p.Query.fieldByName("Seq")->asString() + QLatin1Char(':')
                     + p.Query.fieldByName("Banco")->asString() + QLatin1Char('/')
                     + p.Query.fieldByName("Agência")->asString() + QLatin1Char('/')
                     + p.Query.fieldByName("Conta")->asString();
        return r.join(QLatin1Char(' '));
    };
    // The inactive account is not listed; the supplier's data is, registered nowhere.
    lista([&](TF_PesquisaGlobal5 &p) {
        // Account 101 is missing because it is inactive. Row 3 comes from the supplier's own bank
        // data, which matches no registered account at this point.
        EXPECT_EQ(linhas(p), "1:237/0999/44444 2:341/0456/78901 3:1/3210/98765");
        ASSERT_TRUE(p.Query.locate("Seq", 1));
        korva::userClick(p.findComponent("B_OK"));
    });
    // The supplier's five bank values registered (even inactive): listed once, as the account.
    exec("INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, "
         "codigo_banco, agencia, digito_agencia, conta, digito_conta, nome, ativa) "
         "VALUES (103, 1, 1, '3210', '5', '98765', '4', 'ANTIGA', 0)");
    lista([&](TF_PesquisaGlobal5 &p) {
        // The new row 103 repeats the supplier's bank data but is inactive. So the supplier's copy
        // drops out as registered, the account itself drops out as inactive, and two rows remain.
        EXPECT_EQ(linhas(p), "1:237/0999/44444 2:341/0456/78901");
        korva::userClick(p.findComponent("B_Cancela"));
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The supplier keeps agency 3210 and account 98765 as numbers; the registry has them typed with
// leading zeros, inactive. They are one account: the supplier's copy is not offered beside it and
// the inactive account is refused whichever way its numbers are written.
TEST_F(AdiantamentoTest, AgencyAndAccountWithLeadingZerosAreTheSupplierAccount)
{
    // Written with zeros in front of both numbers, '03210' and '0098765', while the supplier row
    // holds 3210 and 98765. Bank and digits are equal, so only the zeros could keep the two apart.
    exec("INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, "
         "codigo_banco, agencia, digito_agencia, conta, digito_conta, nome, ativa) "
         "VALUES (103, 1, 1, '03210', '5', '0098765', '4', 'ANTIGA', 0)");
    naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
        noEditor(a.SpeedButton18, [&](TF_OrdemCompraAdiantamento &e) {
            script->expect("F_PesquisaGlobal5", [&](korva::Form &f) {
                auto &p = static_cast<TF_PesquisaGlobal5 &>(f);
                QStringList r;
                for (p.Query.first(); !p.Query.eof(); p.Query.next())
                    r << p.Query.fieldByName("Agência")->asString();
                // Just the two active accounts. An agency 3210 here would mean that the supplier's
                // copy was taken for a different account because of its zeros.
                EXPECT_EQ(r.join(' '), "0999 0456");
                korva::userClick(p.findComponent("B_Cancela"));
            });
            korva::userClick(e.SpeedButton3);
            sai(e);
        });
    });
    // Three spellings of the agency, one of them with more zeros than the registry has, and an
    // account number without its zeros. Each must find the inactive row 103.
    for (const char *agencia : {"3210", "03210", "003210"})
        EXPECT_FALSE(ValidaContaFavorecido(1, 1, QString::fromLatin1(agencia), QStringLiteral("98765")))
            << agencia;
    // Ignoring zeros must not blur other differences: agency 3211 matches no row and passes as
    // unregistered.
    EXPECT_TRUE(ValidaContaFavorecido(1, 1, QStringLiteral("3211"), QStringLiteral("98765")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Covers what leaving the kind field fills in: the payee's account when no payee is there, and
// amount and expense account for the ICMS of the purchase. Values already present must survive.
TEST_F(AdiantamentoTest, KindOfAdvanceProposesTheRegisteredAccountAndTheOrdersIcms)
{
    exec(R"(
        INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (4100, 'ICMS COMPRA GADO');
        UPDATE korva_pec.parametros SET empenho_adiantamento_icms = 4100 WHERE codigo_empresa = 1;
        UPDATE korva_pec.ordem_compra_gado SET valor_icms = 1830.40 WHERE id_ordem_compra_gado = 1;
    )");
    // Stored as a normal advance and then turned into one of ICMS, because adiantamento always
    // writes the kind "COMPRA". Its 300 counts against the order's ICMS of 1830.40.
    adiantamento(9001, 300, 1, "NULL");
    exec("UPDATE korva_pec.adiantamento_compra_gado SET tipo = 'ICMS COMPRA'");
    // Setting the field from code doesn't move the focus, so the exit handler that makes the
    // proposals is invoked by name. That name has to stay an invokable method of the editor.
    auto saiDoTipo = [](TF_OrdemCompraAdiantamento &e, const char *tipo) {
        campo(e, "Tipo")->setAsString(QString::fromUtf8(tipo));
        QMetaObject::invokeMethod(&e, "DBComboBox1Exit", Q_ARG(QObject *, e.DBComboBox1));
    };
    naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
        noEditor(a.SpeedButton18, [&](TF_OrdemCompraAdiantamento &e) {
            // The payee is the owner already: no account is looked up; the ICMS left to advance.
            saiDoTipo(e, "ICMS COMPRA");
            EXPECT_EQ(campo(e, "Banco")->asString(), "");
            // 1830.40 of ICMS less the 300 already advanced leaves 1530.40.
            EXPECT_EQ(campo(e, "Valor")->asString(), "1530.4");
            EXPECT_EQ(campo(e, "CODIGO_EMPENHO")->asInteger(), 4100);
            EXPECT_EQ(campo(e, "DESCRICAO_EMPENHO")->asString(), "ICMS COMPRA GADO");
            // A typed amount stays.
            campo(e, "Valor")->setAsFloat(10);
            // The expense account is emptied to show that the two proposals go together: since the
            // amount of 10 is kept, the account isn't filled in again either.
            campo(e, "CODIGO_EMPENHO")->clear();
            saiDoTipo(e, "ICMS COMPRA");
            EXPECT_EQ(campo(e, "Valor")->asFloat(), 10);
            EXPECT_TRUE(campo(e, "CODIGO_EMPENHO")->isNull());
            // No payee typed: the owner's account of the kind, the agency as registered.
            campo(e, "Favorecido")->clear();
            // The payee is empty now, so the kind picks account 102, the owner's active one for
            // "FRETE". Its agency keeps the leading zero.
            saiDoTipo(e, "FRETE");
            EXPECT_EQ(campo(e, "Favorecido")->asString(), "FRETES BASTOS");
            EXPECT_EQ(campo(e, "Agência")->asString(), "0999");
            EXPECT_EQ(campo(e, "Nome Banco")->asString(), "Bradesco");
            // A kind without an account clears the payee again.
            campo(e, "Favorecido")->clear();
            // Bank, agency and account still hold the values of account 102 and are emptied along
            // with the payee, so that the next kind starts from a blank payee.
            campo(e, "Banco")->clear();
            campo(e, "Agência")->clear();
            campo(e, "Conta Corrente")->clear();
            saiDoTipo(e, "TAXA");
            EXPECT_TRUE(campo(e, "Favorecido")->isNull());
            sai(e);
        });
    });
    // A company without parameters proposes 0 for both.
    exec("DELETE FROM korva_pec.parametros WHERE codigo_empresa = 1");
    naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
        noEditor(a.SpeedButton18, [&](TF_OrdemCompraAdiantamento &e) {
            saiDoTipo(e, "ICMS COMPRA");
            EXPECT_EQ(campo(e, "Valor")->asFloat(), 0);
            EXPECT_EQ(campo(e, "CODIGO_EMPENHO")->asFloat(), 0);
            sai(e);
        });
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Two advances with equal values, told apart only by their titles: 900 has a settlement date and
// 901 has none. The first must survive the attempt to delete it and the second must go.
TEST_F(AdiantamentoTest, DeletingTheAdvanceOfASettledTitleIsRefusedWithItsKey)
{
    exec(R"(
        INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, origem,
            sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao,
            data_vencimento_original, data_vencimento, valor, codigo_indice, data_baixa)
        VALUES (900, 1, 'A', 11, '1', 500, current_date, current_date, current_date, 100, 1,
                current_date),
               (901, 1, 'A', 11, '1', 500, current_date, current_date, current_date, 100, 1, NULL);
    )");
    adiantamento(9001, 100, 1, "900");
    adiantamento(9002, 100, 1, "901");
    naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
        ASSERT_TRUE(a.Q_Adiantamento.locate("ID_ADIANTAMENTO_COMPRA_GADO", 9001));
        dialogs->expectMessage(MessageKind::Confirmation, QStringLiteral("Deseja excluir registro?"),
                               ModalResult::Yes);
        // The user confirms first and is refused afterwards, so two dialogs are expected for one
        // click. The key in the text is that of the title, 900, not the id of the advance.
        dialogs->expectMessage(MessageKind::Warning,
                               QStringLiteral("Este adiantamento não pode ser excluído, pois está "
                                              "vinculado a um Título a Pagar Baixado(Liquidado).\n"
                                              "Titulo a Pagar Chave: 900"));
        korva::userClick(a.SpeedButton20);
        // The refused advance is still listed in the open tab, not only in the table.
        EXPECT_EQ(a.Q_Adiantamento.recordCount(), 2);
        ASSERT_TRUE(a.Q_Adiantamento.locate("ID_ADIANTAMENTO_COMPRA_GADO", 9002));
        dialogs->expectMessage(MessageKind::Confirmation, QStringLiteral("Deseja excluir registro?"),
                               ModalResult::Yes);
        // Title 901 is open, so after the confirmation no warning is expected and the list shrinks
        // to one row.
        korva::userClick(a.SpeedButton20);
        EXPECT_EQ(a.Q_Adiantamento.recordCount(), 1);
    });
    EXPECT_EQ(scalar("SELECT string_agg(CAST(id_adiantamento_compra_gado AS text), ',') "
                     "FROM korva_pec.adiantamento_compra_gado"),
              "9001");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Include, change and delete by the order's state and the approval parameter; title and
// receipt whenever there is an advance.
TEST_F(AdiantamentoTest, ButtonsFollowTheOrdersStateAndTheApprovalParameter)
{
    // acoes is the expected state of the include, change and delete buttons for an order in
    // situacao while the approval parameter has the value aprovacao.
    struct Caso
    {
        const char *situacao;
        int aprovacao;
        bool acoes;
    };
    // "AP" is the state that depends on the parameter: with 1 it locks the three buttons, with 0
    // it leaves them on. "RE" locks them even with 0, and "PE" and "FE" leave them on even with 1.
    const Caso casos[] = {{"PE", 1, true}, {"FE", 1, true}, {"AP", 1, false}, {"AP", 0, true},
                          {"RE", 0, false}};
    // Every case gets an order of its own, 10 to 14, clear of order 1 from SetUp. The advances
    // follow as 9010 to 9014.
    int id = 10;
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + " " + std::to_string(c.aprovacao));
        exec("UPDATE korva_pec.parametros SET aprovacao_ordem_compra = " + std::to_string(c.aprovacao));
        if (F_OrdemCompra) {
            F_OrdemCompra->free(); // the register lists the new order when opened again
            F_OrdemCompra = nullptr;
        }
        ordem(id, 0, c.situacao);
        // Each order needs an advance, since the two checks at the end expect the title and
        // receipt buttons to be on whatever the state.
        adiantamento(9000 + id, 100, 1, "NULL", id);
        naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
            // The buttons are cast to QWidget so that the list has one element type and the loop
            // can name the failing one.
            for (QWidget *b : {static_cast<QWidget *>(a.SpeedButton18),
                               static_cast<QWidget *>(a.SpeedButton19),
                               static_cast<QWidget *>(a.SpeedButton20)})
                EXPECT_EQ(b->isEnabled(), c.acoes) << b->objectName().toStdString();
            EXPECT_TRUE(a.SpeedButton7->isEnabled());
            EXPECT_TRUE(a.SpeedButton8->isEnabled());
        }, id);
        ++id;
    }
}

// Takes the layout from the preview, writes it as a PDF and searches the extracted text. The
// counts matter as much as the words: the receipt holds two copies, so a phrase found once means
// that one copy lacks it.
TEST_F(AdiantamentoTest, ReceiptPrintsBothCopiesWithTheAmountInWords)
{
    adiantamento(9001, 21.5);
    korva::ReportLayout layout;
    naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
        script->expect("F_Preview", [&](korva::Form &f) {
            auto &p = static_cast<TF_Preview &>(f);
            EXPECT_EQ(p.report()->name, "TF_RAdiantamentoRecibo");
            // Copied into the test's own variable before the preview closes, because the PDF is
            // written after the window is gone.
            layout = p.ppViewer1->reportLayout();
            p.close();
        });
        korva::userClick(a.SpeedButton8);
    });
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("recibo.pdf"));
    korva::ReportEngine::writePdf(layout, arquivo);
    // Runs of blanks and tabs become one blank, as the extraction may pad words that stand apart
    // on the page. Line breaks are kept, so each phrase searched for has to stand on one line.
    const QString texto = pdfText(arquivo).replace(QRegularExpression(QStringLiteral("[ \\t]+")),
                                                   QStringLiteral(" "));
    EXPECT_EQ(texto.count(QStringLiteral("(VINTE E UM REAIS E CINQUENTA CENTAVOS)")), 2) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("Frigorífico Um")), 4) << texto.toStdString();
    // pdftotext reads "ª" as "a".
    EXPECT_TRUE(texto.contains(QStringLiteral("1a Via")));
    EXPECT_TRUE(texto.contains(QStringLiteral("2a Via")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Cópia")));
    EXPECT_EQ(texto.count(QStringLiteral("adiantamento para compras futuras")), 2);
    // Two per copy, like the company's and the owner's names, while the amount in words and the
    // place appear once per copy.
    EXPECT_EQ(texto.count(QStringLiteral("21,50")), 4);
    EXPECT_EQ(texto.count(QStringLiteral("Joaquim Ferreira Bastos")), 4);
    EXPECT_EQ(texto.count(QStringLiteral("Campo Grande, ")), 2);
    EXPECT_TRUE(texto.contains(QStringLiteral("Rodovia BR-163, km 12 - Campo Grande - 79000-000")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Prints from inside the editor with the advance open for change. The sheet must show names next
// to the codes the advance stores, such as the bank's name beside 341, so it also proves those
// lookups.
TEST_F(AdiantamentoTest, SheetShowsTheAdvanceTheOrderAndThePayee)
{
    adiantamento(9001, 1234.56);
    korva::ReportLayout layout;
    naAba([&](TF_OrdemCompraDetalhe &, TP_OrdemCompraDetalheAdiantamentos &a) {
        noEditor(a.SpeedButton19, [&](TF_OrdemCompraAdiantamento &e) {
            script->expect("F_Preview", [&](korva::Form &f) {
                auto &p = static_cast<TF_Preview &>(f);
                layout = p.ppViewer1->reportLayout();
                p.close();
            });
            korva::userClick(e.B_Imprimir);
            // Printing must neither save nor cancel the open record; it is still in edit and sai
            // then cancels it.
            EXPECT_EQ(e.MainTable->state(), korva::DataSetState::Edit);
            sai(e);
        });
    });
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("ficha.pdf"));
    korva::ReportEngine::writePdf(layout, arquivo);
    // Compared without blanks: pdftotext spaces the columns as it finds them.
    const QString texto = pdfText(arquivo).remove(QRegularExpression(QStringLiteral("\\s+")));
    // The blanks are taken out of these texts as well, to match the stripped page. 1234.56 must
    // appear in Brazilian notation, and the agency with its leading zero.
    for (const char *esperado :
         {"Adiantamento Ordem Compra Matéria-Prima", "Adiantamento da Ordem de Compra: 1",
          "Pecuarista: 1001 - Joaquim Ferreira Bastos", "Propriedade: 1 - Fazenda Boa Esperança",
          "Valor: 1.234,56", "Espécie Título: ADIANTAMENTO", "Local: 1 - Frigorífico Um",
          "Banco: 341 - Itaú", "Agência: 0456", "Conta: 78901", "Tipo: Conta Corrente",
          "Página 1 de 1"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado).remove(QLatin1Char(' '))))
            << esperado << "\n" << texto.toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}
