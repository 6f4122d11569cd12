// The payee bank accounts of an order: a link added through the payee-account window (its
// defaults, refusals, the account registry and the supplier write-back in one transaction),
// the pick list of the owner's accounts, excluding a link, and the inactive-account check.
#include "detalhe_fixture.h"

#include "U_OrdemCompraContaFavorecido.h"
#include "U_PesquisaGlobal5.h"
#include "conta_favorecido.h"

#include "platform/db/field.h"
#include "platform/db/param.h"

#include <QScopeGuard>

namespace {

using Janela = TF_OrdemCompraContaFavorecido;

// Order 1 of rancher 1 (Joaquim Ferreira Bastos, CPF 482.193.776-05), three banks, the
// taxpayer masks, and the rancher's supplier row with its own bank data (Bradesco 4321-0,
// 98765-1).
class ContaFavorecidoTest : public DetalheTest
{
protected:
    // The base set-up comes first, since the rows below build on its data.
    void SetUp() override
    {
        DetalheTest::SetUp();
        // TRUNCATE with CASCADE also empties the tables that reference these two, so the supplier
        // and the order are inserted after it. The supplier's bank data differs from what most
        // tests type, which makes a write-back, or its absence, visible.
        exec(R"(
            TRUNCATE korva_fin.banco, korva.direito_usuario CASCADE;
            INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES
                (1, 'Banco do Brasil'), (237, 'Bradesco'), (341, 'Itaú');
            UPDATE korva.config_korva SET mascara_cnpj = '00.000.000/0000-00;0;_',
                                          mascara_cpf = '000.000.000-00;0;_';
            UPDATE korva_pec.parametro_ordem_compra_gado SET conta_bancaria_favorecido = 1;
            INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc,
                codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor,
                digito_conta_corrente, tipo_conta)
                VALUES (70, 1, 'JOAQUIM FERREIRA BASTOS', '482.193.776-05', 237, 4321, '0', 98765,
                        '1', '1');
        )");
        ordem(1, 5, "PE");
    }

    // A registered account of an entity.
    void conta(int id, int entidade, int banco, const char *agencia, const char *numero,
               const char *ativa, const char *tipoPessoa = "J", const char *digitos = "NULL, NULL")
    {
        // `ativa` and `digitos` go into the statement as raw SQL, so callers can pass NULL as well
        // as a value; `digitos` must hold both digits, as in "'9', '1'". The other texts are
        // quoted here. The name comes from the id, so account 502 is called "Conta 502" and is
        // easy to spot in the results.
        exec("INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade,"
             " codigo_banco, agencia, conta, ativa, nome, tipo_conta, tipo_pessoa_favorecido,"
             " digito_agencia, digito_conta) VALUES ("
             + std::to_string(id) + ", " + std::to_string(entidade) + ", " + std::to_string(banco)
             + ", '" + agencia + "', '" + numero + "', " + ativa + ", 'Conta " + std::to_string(id)
             + "', 1, '" + tipoPessoa + "', " + digitos + ")");
    }

    std::string contas()
    {
        // concat_ws skips NULL values, so an empty digit, active flag or tax number leaves no gap
        // in the expected text: an account without digits reads "1 1 1234 5678 ...". string_agg
        // gives NULL when there are no rows, which coalesce turns into an empty text.
        return scalar("SELECT coalesce(string_agg(concat_ws(' ', id_entidade, codigo_banco, agencia,"
                      " digito_agencia, conta, digito_conta, nome, ativa, cnpj_cpf_favorecido,"
                      " tipo_pessoa_favorecido), ' | ' ORDER BY id_conta_corrente_entidade), '')"
                      " FROM korva_fin.conta_corrente_entidade");
    }

    std::string links()
    {
        // Each link reads "order>account", so "1>501" ties order 1 to account 501. An empty text
        // means that no link was stored.
        return scalar("SELECT coalesce(string_agg(id_ordem_compra_gado || '>' || id_conta_corrente_entidade,"
                      " ' ' ORDER BY id_acerto_conta_bancaria), '') FROM korva_pec.acerto_conta_bancaria");
    }

    std::string fornecedor()
    {
        // Lists bank, agency, agency digit, account, account digit and account type. Untouched,
        // the row reads "237 4321 0 98765 1 1", which the tests compare with to prove that no
        // write-back took place.
        return scalar("SELECT concat_ws(' ', codigo_banco, codigo_agencia, digito_agencia,"
                      " conta_corrente_fornecedor, digito_conta_corrente, tipo_conta)"
                      " FROM korva_mat.fornecedor WHERE codigo_fornecedor = 70");
    }

    // Runs "include" on the order's tab with the window driven by `acao`; a window the action
    // leaves open is left through "&Sair".
    void inclui(const std::function<void(TF_OrdemCompraDetalhe &, Janela &)> &acao,
                const std::function<void(TF_OrdemCompraDetalhe &)> &depois = {})
    {
        // Opens order 1 and drives the window from inside its handler. `acao` runs while the payee
        // window is open, `depois` once the click that opened it has returned, so the second sees
        // the tab as the user would after closing.
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            TP_OrdemCompraDetalheContasBancarias &p = *w.paginaContasBancarias();
            // The handler has to be registered before the click on the include button, because
            // that click is what opens the window.
            script->expect("F_OrdemCompraContaFavorecido", [&](korva::Form &f) {
                auto &j = static_cast<Janela &>(f);
                acao(w, j);
                // A save that succeeded has already set a modal result, so only a window still
                // waiting is left here. A test that ends on a refusal therefore needs no closing
                // step of its own, but its unsaved row is given up.
                if (j.isVisible() && j.modalResult() == korva::ModalResult::None)
                    korva::userClick(j.B_Sair);
            });
            korva::click(p.btn_NovoContaBancaria);
            if (depois)
                depois(w);
        });
    }

    // Writes the payee's values into the link row (an empty text clears the field).
    static void preenche(Janela &j, std::initializer_list<std::pair<const char *, QVariant>> valores)
    {
        // Values are written straight to the dataset's fields, not typed into the controls. Both
        // an invalid QVariant and an empty string give an empty text and clear the field, while a
        // number such as 0 gives "0" and is stored.
        for (const auto &[nome, valor] : valores) {
            korva::Field *f = j.MainTable->fieldByName(QString::fromUtf8(nome));
            if (valor.toString().isEmpty())
                f->clear();
            else
                f->setValue(valor);
        }
    }

    static void contaItau(Janela &j)
    {
        // Bank 341 is one of the seeded banks, and no test registers this account beforehand.
        // Agency and account are passed as texts with leading zeros, which must come back
        // unchanged.
        preenche(j, {{"CODIGO_BANCO", 341}, {"AGENCIA", "0456"}, {"DIGITO_AGENCIA", "7"},
                     {"CONTA", "00123"}, {"DIGITO_CONTA", "9"}});
    }
};

} // namespace

TEST_F(ContaFavorecidoTest, ANewLinkRegistersAnActiveAccountOfTheOwnerWhateverTheTaxNumber)
{
    // First checks the row as the window proposes it, then overwrites it. The defaults must be
    // read before contaItau, which changes the same row.
    inclui([&](TF_OrdemCompraDetalhe &, Janela &j) {
        EXPECT_EQ(j.windowTitle(), "Contas Bancárias do Favorecido");
        // The row's defaults.
        EXPECT_EQ(j.MainTable->state(), korva::DataSetState::Insert);
        EXPECT_EQ(j.MainTable->fieldByName("favorecido")->asString(), "Joaquim Ferreira Bastos");
        EXPECT_EQ(j.MainTable->fieldByName("cnpj_cpf_favorecido")->asString(), "482.193.776-05");
        EXPECT_EQ(j.MainTable->fieldByName("tipo_conta")->asString(), "1");
        // The owner is a natural person: "Pessoa Física" with the CPF caption and mask.
        EXPECT_EQ(j.MainTable->fieldByName("tipo_pessoa_favorecido")->asString(), "F");
        EXPECT_EQ(j.MainTable->fieldByName("id_ordem_compra_gado")->asString(), "1");
        EXPECT_FALSE(j.MainTable->fieldByName("id_acerto_conta_bancaria")->isNull());
        // The radio groups show the fields by position: account type 1 is item 0, and person type
        // "F" is item 1, with "J" as item 0.
        EXPECT_EQ(j.rdgTipoConta->itemIndex(), 0);
        EXPECT_EQ(j.rdgTipoFavorecido->itemIndex(), 1);
        EXPECT_EQ(j.lblCnpjCpf->text(), "CPF");
        EXPECT_EQ(j.DBEdit9->editMask(), "000.000.000-00;0;_");
        EXPECT_EQ(j.DBEdit9->text(), "482.193.776-05");
        EXPECT_EQ(j.activeControl(), j.DBEdit1);
        // The tax number and person type typed next belong to someone else, yet the stored account
        // must carry entity 1. This shows that ownership comes from the order's owner and not from
        // the number.
        contaItau(j);
        // Another entity's CNPJ, as a legal person: the account is still the owner's.
        preenche(j, {{"CNPJ_CPF_FAVORECIDO", "08.441.927/0001-36"}, {"TIPO_CONTA", 2},
                     {"TIPO_PESSOA_FAVORECIDO", "J"}});
        korva::userClick(j.B_Grava);
        EXPECT_NE(j.modalResult(), korva::ModalResult::None); // closing
    }, [&](TF_OrdemCompraDetalhe &w) {
        // Checks the tab after saving: the new link is listed with the bank's name for code 341
        // and the wording for account type 2.
        korva::Query &q = w.paginaContasBancarias()->Q_AcertoContasBancarias;
        ASSERT_EQ(q.recordCount(), 1);
        EXPECT_EQ(q.fieldByName("descricao")->asString(), "Itaú");
        EXPECT_EQ(q.fieldByName("tipo_conta")->asString(), "2");
        EXPECT_EQ(q.fieldByName("desc_tipo_conta")->asString(), "Poupança");
        EXPECT_EQ(q.fieldByName("favorecido")->asString(), "Joaquim Ferreira Bastos");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(contas(), "1 341 0456 7 00123 9 Joaquim Ferreira Bastos 1 08.441.927/0001-36 J");
    // The account's id is given on saving, so it is looked up. The check before has shown that
    // there is just one account, so the highest id is the one the link must point to.
    EXPECT_EQ(links(), "1>" + scalar("SELECT max(id_conta_corrente_entidade) FROM korva_fin.conta_corrente_entidade"));
}

// The empty editor proposes the owner's person type, whichever the owner is.
TEST_F(ContaFavorecidoTest, TheEmptyEditorProposesTheOwnersPersonTypeCaptionAndMask)
{
    struct Caso
    {
        int dono;
        const char *tipo;
        int item;
        const char *rotulo;
        const char *mascara;
        const char *numero;
    };
    // One natural and one legal person, so each expected value differs between the passes. A
    // caption or mask that were fixed would fail one of them.
    for (const Caso &c : {Caso{1, "F", 1, "CPF", "000.000.000-00;0;_", "482.193.776-05"},
                          Caso{3, "J", 0, "CNPJ", "00.000.000/0000-00;0;_", "08.441.927/0001-36"}}) {
        SCOPED_TRACE(c.dono);
        exec("UPDATE korva_pec.ordem_compra_gado SET id_entidade_proprietario = "
             + std::to_string(c.dono) + " WHERE id_ordem_compra_gado = 1");
        // The order form, if it already exists, still holds the row with the earlier owner.
        // Closing and opening its table reads the row again, so the window takes its defaults from
        // the owner just set.
        if (F_OrdemCompra) {
            F_OrdemCompra->MainTable->close();
            F_OrdemCompra->MainTable->open();
        }
        // The action only looks and saves nothing, so inclui leaves through the exit button. That
        // is why no link may exist at the end.
        inclui([&](TF_OrdemCompraDetalhe &, Janela &j) {
            EXPECT_EQ(j.MainTable->fieldByName("tipo_pessoa_favorecido")->asString(), c.tipo);
            EXPECT_EQ(j.rdgTipoFavorecido->itemIndex(), c.item);
            EXPECT_EQ(j.lblCnpjCpf->text(), c.rotulo);
            EXPECT_EQ(j.DBEdit9->editMask(), c.mascara);
            EXPECT_EQ(j.DBEdit9->text(), c.numero);
        });
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(links(), "");
}

// Entity, bank, agency and number match account 501, so saving must link that account and not
// register a second one. Its name stays "Conta 501" although the row carries the owner's name,
// while its person type goes from J to the window's F in both cases.
TEST_F(ContaFavorecidoTest, AnAccountTheOwnerHasIsLinkedAndOnlyATypedTaxNumberRefreshesIt)
{
    const struct
    {
        const char *nome;
        const char *cnpj;
        const char *contas;
    } casos[] = {
        {"a typed number is stored", "11.222.333/0001-81",
         "1 1 1234 5678 Conta 501 11.222.333/0001-81 F"},
        {"an empty number keeps the stored one", "", "1 1 1234 5678 Conta 501 99.999.999/0001-91 F"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        exec("TRUNCATE korva_pec.acerto_conta_bancaria, korva_fin.conta_corrente_entidade CASCADE");
        // ATIVA empty counts as active.
        conta(501, 1, 1, "1234", "5678", "NULL");
        // Gives the account a number that neither case types, so the result tells which one
        // survived: the typed number replaces it, an empty field leaves it alone.
        exec("UPDATE korva_fin.conta_corrente_entidade SET cnpj_cpf_favorecido = '99.999.999/0001-91'");
        inclui([&](TF_OrdemCompraDetalhe &, Janela &j) {
            preenche(j, {{"CODIGO_BANCO", 1}, {"AGENCIA", "1234"}, {"CONTA", "5678"},
                         {"CNPJ_CPF_FAVORECIDO", caso.cnpj}});
            korva::userClick(j.B_Grava);
            EXPECT_NE(j.modalResult(), korva::ModalResult::None); // closing
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        // The list is shared by the passes of the loop; emptying it keeps an error of one case
        // from being reported again in the next.
        errors.clear();
        EXPECT_EQ(contas(), caso.contas);
        EXPECT_EQ(links(), "1>501");
    }
}

// The messages also fix the order of the checks: bank, name, agency, account. In the first step
// all four are missing and only the bank is reported; each later step supplies the value before it
// and so reaches the next check.
TEST_F(ContaFavorecidoTest, EachMissingPayeeValueIsRefusedInTurnAndNothingIsWritten)
{
    inclui([&](TF_OrdemCompraDetalhe &, Janela &j) {
        const struct
        {
            const char *campo;
            QVariant valor;
            const char *mensagem; // the refusal with the value missing or wrong
        } passos[] = {
            {"CODIGO_BANCO", QVariant(), "ATENÇÃO: Banco Inexistente ou não informado! "},
            {"CODIGO_BANCO", 999, "ATENÇÃO: Banco Inexistente ou não informado! "},
            {"favorecido", QVariant(), "ATENÇÃO: Nome do Favorecido não informado! "},
            {"AGENCIA", QVariant(), "ATENÇÃO: Agência do Favorecido não informada! "},
            {"CONTA", QVariant(), "ATENÇÃO: Conta Corrente do Favorecido não informada! "},
        };
        // Each step lacks its own value and has every value of the steps before it.
        preenche(j, {{"favorecido", ""}});
        for (const auto &passo : passos) {
            SCOPED_TRACE(passo.mensagem);
            // Code 999 is not among the three seeded banks, so it gets the same refusal as an
            // empty code.
            preenche(j, {{passo.campo, passo.valor}});
            dialogs->expectMessage(korva::MessageKind::Warning, QString::fromUtf8(passo.mensagem));
            korva::userClick(j.B_Grava);
            EXPECT_EQ(j.modalResult(), korva::ModalResult::None); // still open
            // A refusal must leave the row in insert state and the tables empty; the next step
            // goes on with the same row.
            EXPECT_EQ(j.MainTable->state(), korva::DataSetState::Insert);
            EXPECT_EQ(contas(), "");
            EXPECT_EQ(links(), "");
            // The value the next step needs.
            if (QString::fromUtf8(passo.campo) == "CODIGO_BANCO")
                preenche(j, {{"CODIGO_BANCO", 237}});
            else if (QString::fromUtf8(passo.campo) == "favorecido")
                preenche(j, {{"favorecido", "JOAQUIM"}});
            else if (QString::fromUtf8(passo.campo) == "AGENCIA")
                preenche(j, {{"AGENCIA", "4321"}});
        }
        // The typed values stayed; with the account the link saves.
        EXPECT_EQ(j.MainTable->fieldByName("favorecido")->asString(), "JOAQUIM");
        // The last missing value. The same window that refused five times now saves, so a refusal
        // leaves nothing behind that blocks a later attempt.
        preenche(j, {{"CONTA", "98765"}});
        korva::userClick(j.B_Grava);
        EXPECT_NE(j.modalResult(), korva::ModalResult::None); // closing
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(contas(), "1 237 4321 98765 JOAQUIM 1 482.193.776-05 F");
}

TEST_F(ContaFavorecidoTest, AnInactiveAccountOfTheOwnerIsRefusedWithTheAttentionMessage)
{
    // The flag 0 marks the account as inactive. It belongs to the owner and matches what is typed
    // below, so saving finds it and must stop instead of registering another.
    conta(502, 1, 1, "1111", "2222", "0");
    inclui([&](TF_OrdemCompraDetalhe &, Janela &j) {
        preenche(j, {{"CODIGO_BANCO", 1}, {"AGENCIA", "1111"}, {"CONTA", "2222"}});
        dialogs->expectMessage(korva::MessageKind::Warning,
                               "Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de "
                               "Fornecedor! Não pode ser utilizada, por favor verifique.");
        korva::userClick(j.B_Grava);
        EXPECT_EQ(j.modalResult(), korva::ModalResult::None); // still open
        // The focus goes to a field of the window so that the user can correct the entry; the row
        // stays in insert state for the same reason.
        EXPECT_EQ(j.activeControl(), j.DBEdit3);
        EXPECT_EQ(j.MainTable->state(), korva::DataSetState::Insert);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(links(), "");
    // The refusal comes before the supplier is changed: its bank data is still the seeded set.
    EXPECT_EQ(fornecedor(), "237 4321 0 98765 1 1");
}

// Account 503 holds the supplier's former bank data and account 501 the typed one. Only 501, the
// one linked, may change its person type, and only when the right is there; 503 must read the same
// in both cases.
TEST_F(ContaFavorecidoTest, TheSupplierAndTheLinkedAccountsPersonTypeAreWrittenOnlyWithTheUpdateRight)
{
    const struct
    {
        const char *nome;
        int semAlteracao; // korva.direito_usuario.no_update
        const char *fornecedor;
        const char *contas;
    } casos[] = {
        {"with the right the supplier takes the bank data and the linked account the type", 0,
         "1 1234 5 5678 6 2", "1 1 1234 5678 Conta 501 F | 1 237 4321 98765 Conta 503 J"},
        {"without it only the link is saved", 1, "237 4321 0 98765 1 1",
         "1 1 1234 5678 Conta 501 J | 1 237 4321 98765 Conta 503 J"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each pass restores the supplier's bank data, since the first pass overwrites it. The
        // rights row starts with every restriction at 0 for the database user of the session.
        exec("TRUNCATE korva_pec.acerto_conta_bancaria, korva_fin.conta_corrente_entidade,"
             " korva.direito_usuario CASCADE;"
             "UPDATE korva_mat.fornecedor SET codigo_banco = 237, codigo_agencia = 4321,"
             " digito_agencia = '0', conta_corrente_fornecedor = 98765, digito_conta_corrente = '1',"
             " tipo_conta = '1';"
             "INSERT INTO korva.direito_usuario (usuario, no_insert, no_update, no_delete)"
             " VALUES (upper(session_user), 0, 0, 0)");
        conta(501, 1, 1, "1234", "5678", "1");
        conta(503, 1, 237, "4321", "98765", "1");
        inclui([&](TF_OrdemCompraDetalhe &, Janela &j) {
            // The right is read when the link is saved (a user without it sees the order
            // read-only, so it is taken away while the window is open).
            exec("UPDATE korva.direito_usuario SET no_update = " + std::to_string(caso.semAlteracao));
            // Each value differs from the supplier's, so the write-back shows in all six columns:
            // "237 4321 0 98765 1 1" becomes "1 1234 5 5678 6 2".
            preenche(j, {{"CODIGO_BANCO", 1}, {"AGENCIA", "1234"}, {"DIGITO_AGENCIA", "5"},
                         {"CONTA", "5678"}, {"DIGITO_CONTA", "6"}, {"TIPO_CONTA", 2},
                         {"CNPJ_CPF_FAVORECIDO", ""}});
            // Goes through the radio button, unlike the values above, so that the window's own
            // reaction to the click is covered too: item 1 has to give "F" and the CPF caption.
            korva::userClick(j.rdgTipoFavorecido->findChildren<QAbstractButton *>().at(1));
            EXPECT_EQ(j.TipoFavorecido(), "F");
            EXPECT_EQ(j.lblCnpjCpf->text(), "CPF");
            korva::userClick(j.B_Grava);
            EXPECT_NE(j.modalResult(), korva::ModalResult::None); // closing
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        errors.clear();
        // The link is saved in both cases; a missing right holds back the write-back, not the
        // save.
        EXPECT_EQ(links(), "1>501");
        EXPECT_EQ(fornecedor(), caso.fornecedor);
        EXPECT_EQ(scalar("SELECT string_agg(concat_ws(' ', id_entidade, codigo_banco, agencia, conta,"
                         " nome, tipo_pessoa_favorecido), ' | ' ORDER BY id_conta_corrente_entidade)"
                         " FROM korva_fin.conta_corrente_entidade"),
                  caso.contas);
    }
}

TEST_F(ContaFavorecidoTest, AFailingWriteBackLeavesNoAccountNoLinkAndTheRowInEdit)
{
    // The trigger makes every update of a supplier row fail, which breaks the save after the
    // window's own checks have passed. A function in pg_temp is found only by its qualified name,
    // hence the prefix in both statements.
    exec(R"(
        CREATE FUNCTION pg_temp.recusa_fornecedor() RETURNS trigger LANGUAGE plpgsql AS
            $$ BEGIN RAISE EXCEPTION 'fornecedor recusado'; END $$;
        CREATE TRIGGER recusa_fornecedor BEFORE UPDATE ON korva_mat.fornecedor
            FOR EACH ROW EXECUTE FUNCTION pg_temp.recusa_fornecedor();
    )");
    inclui([&](TF_OrdemCompraDetalhe &, Janela &j) {
        contaItau(j);
        korva::userClick(j.B_Grava);
        EXPECT_EQ(j.modalResult(), korva::ModalResult::None); // still open
        // The failure must undo the whole save and still keep the typed values in the row, so that
        // the user can try again without entering them anew.
        EXPECT_EQ(j.MainTable->state(), korva::DataSetState::Insert);
        EXPECT_EQ(j.MainTable->fieldByName("AGENCIA")->asString(), "0456");
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.at(0).contains("fornecedor recusado")) << errors.at(0).toStdString();
        EXPECT_EQ(contas(), "");
        EXPECT_EQ(links(), "");
    });
    // The one error the test provokes has been checked above. The tables are then read again,
    // because leaving the window must not write the row after all.
    errors.clear();
    EXPECT_EQ(contas(), "");
    EXPECT_EQ(links(), "");
}

TEST_F(ContaFavorecidoTest, LeavingWithSairDiscardsTheNewLink)
{
    inclui([&](TF_OrdemCompraDetalhe &, Janela &j) {
        contaItau(j);
        korva::userClick(j.B_Sair);
        EXPECT_NE(j.modalResult(), korva::ModalResult::None); // closing
    }, [&](TF_OrdemCompraDetalhe &w) {
        // The new row must be cancelled, not merely hidden: the tab's query is back in browse
        // state without a record.
        korva::Query &q = w.paginaContasBancarias()->Q_AcertoContasBancarias;
        EXPECT_EQ(q.state(), korva::DataSetState::Browse);
        EXPECT_EQ(q.recordCount(), 0);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(contas(), "");
    EXPECT_EQ(links(), "");
}

TEST_F(ContaFavorecidoTest, ExcludingALinkAsksAndKeepsTheAccount)
{
    conta(501, 1, 1, "1234", "5678", "1");
    // The link is written directly, without the window, so the test depends on the exclusion
    // alone.
    exec("INSERT INTO korva_pec.acerto_conta_bancaria VALUES (900, 1, 501)");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        TP_OrdemCompraDetalheContasBancarias &p = *w.paginaContasBancarias();
        EXPECT_TRUE(p.btn_NovoContaBancaria->isEnabled());
        EXPECT_TRUE(p.btn_ExcluiContaBancaria->isEnabled());
        EXPECT_EQ(p.btn_NovoContaBancaria->toolTip(), "Inclui Conta Bancária na Ordem de Compra");
        EXPECT_EQ(p.btn_ExcluiContaBancaria->toolTip(), "Exclui Conta Bancária da Ordem de Compra");
        ASSERT_EQ(p.Q_AcertoContasBancarias.recordCount(), 1);
        EXPECT_EQ(p.Q_AcertoContasBancarias.fieldByName("desc_tipo_conta")->asString(), "Corrente");
        const QString pergunta = "Deseja reamlmente excluir a conta bancária do favorecido selecionada?";
        // The answer is queued before the click that asks the question. With "No" the link must
        // survive, which the check after the click shows before the same button is answered with
        // "Yes".
        dialogs->expectMessage(korva::MessageKind::Confirmation, pergunta, korva::ModalResult::No);
        korva::click(p.btn_ExcluiContaBancaria);
        EXPECT_EQ(links(), "1>501");
        dialogs->expectMessage(korva::MessageKind::Confirmation, pergunta, korva::ModalResult::Yes);
        korva::click(p.btn_ExcluiContaBancaria);
        EXPECT_EQ(p.Q_AcertoContasBancarias.recordCount(), 0);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(links(), "");
    // Only the link goes. The account stays registered and active, since it belongs to the entity
    // and not to the order.
    EXPECT_EQ(contas(), "1 1 1234 5678 Conta 501 1 J");
}

TEST_F(ContaFavorecidoTest, OnlyARegisteredInactiveAccountFailsTheAccountCheck)
{
    // Covers the three states of the flag for entity 1, plus an inactive account of entity 3 that
    // must not count against entity 1.
    conta(501, 1, 1, "1234", "5678", "NULL");
    conta(502, 1, 1, "1111", "2222", "0");
    conta(503, 3, 1, "3333", "4444", "0");
    conta(504, 1, 1, "5555", "6666", "1");
    const struct
    {
        const char *nome;
        double entidade, banco;
        const char *agencia, *numero;
        bool valida;
    } casos[] = {
        {"an account not registered at all", 1, 1, "9999", "0000", true},
        {"ATIVA empty", 1, 1, "1234", "5678", true},
        {"ATIVA 1", 1, 1, "5555", "6666", true},
        {"ATIVA 0", 1, 1, "1111", "2222", false},
        {"ATIVA 0 in another bank", 1, 237, "1111", "2222", true},
        {"another entity's inactive account", 1, 1, "3333", "4444", true},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(ValidaContaFavorecido(caso.entidade, caso.banco, QString::fromUtf8(caso.agencia),
                                        QString::fromUtf8(caso.numero)),
                  caso.valida);
    }
}

// ---------------------------------------------------------------- pick list

namespace {

// One row of the pick list, held as text so that it can be compared with literals. The comparison
// covers all six columns and lets EXPECT_EQ work on whole vectors, order included.
struct LinhaLista
{
    std::string banco, agencia, conta, favorecido, idConta, seq;
    bool operator==(const LinhaLista &) const = default;
};

} // namespace

TEST_F(ContaFavorecidoTest, ThePickListOffersActiveAccountsAndTheSupplierDataOncePerAccountInItsBank)
{
    // Builds a new query on each call, so each result reflects the accounts stored at that moment.
    // Rows are kept in the order in which the query delivers them.
    auto lista = [&] {
        korva::Query q;
        q.setDatabaseName("Data_Base");
        q.sql().setLines({ContasFavorecidoPecuarista()});
        q.paramByName("ID_ENTIDADE").setAsFloat(1);
        q.open();
        std::vector<LinhaLista> linhas;
        for (q.first(); !q.eof(); q.next()) {
            auto s = [&](const char *c) { return q.fieldByName(QString::fromUtf8(c))->asString().toStdString(); };
            linhas.push_back({s("Banco"), s("Agência"), s("Conta"), s("Favorecido"),
                              s("ID Conta Corrente"), s("Seq")});
        }
        return linhas;
    };
    // No active account: nothing, though the supplier row holds bank data.
    conta(502, 1, 237, "1111", "2222", "0");
    // The supplier's data appears only next to an active account in its bank, because the row
    // needs an account id to carry. Account 502 is in that bank but inactive, so there is nothing
    // to pair with.
    EXPECT_TRUE(lista().empty());

    // Two active accounts in the supplier's bank, neither with its exact data: the supplier's
    // data twice, each with one account's id; another entity's account never shows.
    conta(505, 1, 237, "4321", "11111", "1");
    // Account 504 differs from the supplier's data in the agency digit alone, 9 against 0, which
    // is enough to keep the supplier's rows. It is inserted after 505 but expected first, so the
    // list cannot rest on the order of insertion.
    conta(504, 1, 237, "4321", "98765", "1", "J", "'9', '1'");
    conta(506, 3, 237, "4321", "22222", "1");
    const std::vector<LinhaLista> esperado{
        {"237", "4321", "98765", "Conta 504", "504", "1"},
        {"237", "4321", "11111", "Conta 505", "505", "2"},
        {"237", "4321", "98765", "JOAQUIM FERREIRA BASTOS", "504", "3"},
        {"237", "4321", "98765", "JOAQUIM FERREIRA BASTOS", "505", "4"},
    };
    EXPECT_EQ(lista(), esperado);

    // An account with the supplier's exact five values takes the supplier's rows away.
    exec("UPDATE korva_fin.conta_corrente_entidade SET digito_agencia = '0' WHERE id_conta_corrente_entidade = 504");
    // With the digit changed to 0, bank, agency, account and both digits agree. Both supplier rows
    // go, also the one paired with 505, and the two accounts remain: 4 - 2 = 2.
    EXPECT_EQ(lista().size(), 2u);
}

TEST_F(ContaFavorecidoTest, AChosenAccountFillsTheRowAndANaturalPersonGetsTheCpfMask)
{
    korva::createForm(F_PesquisaGlobal5, static_cast<QObject *>(app.get()));
    // Frees the search form and resets the global pointer on every way out of the test, including
    // an early return from a failed assertion, so that no later test meets a dangling pointer.
    const auto libera = qScopeGuard([] {
        F_PesquisaGlobal5->free();
        F_PesquisaGlobal5 = nullptr;
    });
    // Only 504 is in the supplier's bank, so the supplier's data is offered once. The numbering is
    // then 1 for account 504, 2 for account 505 and 3 for the supplier's data.
    conta(504, 1, 237, "4321", "11111", "1");
    conta(505, 1, 1, "0077", "00880", "1", "F", "'3', '4'");
    exec("UPDATE korva_fin.conta_corrente_entidade SET cnpj_cpf_favorecido = '482.193.776-05',"
         " tipo_conta = 2 WHERE id_conta_corrente_entidade = 505");
    auto escolhe = [&](int seq) {
        // Queues the answer for the next search window and has to be called before the click that
        // opens it. `seq` is captured by value, because the handler runs after this lambda has
        // returned.
        script->expect("F_PesquisaGlobal5", [seq](korva::Form &s) {
            korva::Query &q = static_cast<TF_PesquisaBase &>(s).Query;
            EXPECT_EQ(q.recordCount(), 3); // 504, 505 and the supplier's data with 504
            ASSERT_TRUE(q.locate("Seq", seq));
            korva::userClick(s.findComponent("B_OK"));
        });
    };
    inclui([&](TF_OrdemCompraDetalhe &, Janela &j) {
        // The supplier's data, carried with account 504.
        escolhe(3);
        korva::click(j.SpeedButton3);
        korva::Query &r = *j.MainTable;
        EXPECT_EQ(r.fieldByName("favorecido")->asString(), "JOAQUIM FERREIRA BASTOS");
        EXPECT_EQ(r.fieldByName("codigo_banco")->asString(), "237");
        EXPECT_EQ(r.fieldByName("descricao")->asString(), "Bradesco");
        // The row takes the account number from the supplier, 98765, but the id from account 504,
        // whose own number is 11111. The id is the one the supplier's row carries in the list.
        EXPECT_EQ(r.fieldByName("id_conta_corrente_entidade")->asString(), "504");
        EXPECT_EQ(r.fieldByName("conta")->asString(), "98765");
        EXPECT_EQ(r.fieldByName("digito_conta")->asString(), "1");
        // The caption has left the owner's proposed CPF, so the next choice has to bring it back
        // and does not pass by default.
        EXPECT_EQ(j.lblCnpjCpf->text(), "CNPJ");

        // A natural person's account: its values, the label and the CPF mask.
        escolhe(2);
        korva::click(j.SpeedButton3);
        EXPECT_EQ(r.fieldByName("favorecido")->asString(), "Conta 505");
        EXPECT_EQ(r.fieldByName("agencia")->asString(), "0077");
        EXPECT_EQ(r.fieldByName("digito_agencia")->asString(), "3");
        EXPECT_EQ(r.fieldByName("conta")->asString(), "00880");
        EXPECT_EQ(r.fieldByName("id_conta_corrente_entidade")->asString(), "505");
        EXPECT_EQ(r.fieldByName("tipo_conta")->asString(), "2");
        EXPECT_EQ(r.fieldByName("tipo_pessoa_favorecido")->asString(), "F");
        EXPECT_EQ(j.rdgTipoFavorecido->itemIndex(), 1);
        EXPECT_EQ(j.lblCnpjCpf->text(), "CPF");
        EXPECT_EQ(j.DBEdit9->editMask(), "000.000.000-00;0;_");
        korva::userClick(j.B_Grava);
        EXPECT_NE(j.modalResult(), korva::ModalResult::None); // closing
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // A single link, to the account chosen last; the first choice leaves no trace.
    EXPECT_EQ(links(), "1>505");
}
