// The order detail window's receiving side: the link to a receiving order and its undoing, the
// receiving owner and property, and the monitoring requests and consults of the order's rural
// properties against a fake monitoring service on 127.0.0.1.
#include "detalhe_fixture.h"

#include "fake_monitoring.h"

#include "U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "U_PesquisaGlobal5.h"
#include "U_NicePlanetAPI.h"

#include "platform/db/field.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

using korva::MessageKind;

namespace {

// The two captions the link button can show. The tests read them to tell whether the window takes
// the order as unlinked or linked, so they must match the window's texts exactly, accents
// included.
const QString Vincular = QStringLiteral("Vincular Recebimento");
const QString Desfazer = QStringLiteral("Desfazer Vínculo");
// Expected from both paths that need the CAR number: sending a new request and consulting a
// pending one.
const QString SemCar = QStringLiteral(
    "É Necessário informar o número do car, verifique o cadastro da propriedade rural!");

} // namespace

// Fixture for the receiving tests. It adds rows to what DetalheTest prepares and builds receiving
// orders, service configuration and stored requests through SQL. Dialogs are answered from
// expectations, which have to be registered before the click that opens them.
class RecebimentoTest : public DetalheTest
{
protected:
    // The base runs first because the statements below update and extend the rows it prepares.
    void SetUp() override
    {
        DetalheTest::SetUp();
        // The link panel is switched on for every test, and LinkPanelFollowsTheSwitch overrides
        // that. Entity 6, code 1003, is the inactive rancher that the owner field must refuse.
        // Property 3 gets a CAR number, so monitoring calls for it pass the check that stops
        // property 2.
        exec(R"(
            UPDATE korva.config_korva SET utiliza_ordem_recebimento = 1;
            INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, ativa)
                VALUES (6, 1003, 'Pecuarista Inativo', 'F', 0);
            INSERT INTO korva_ven.relacionamento_entidade VALUES (6, 50);
            UPDATE korva_pec.propriedade_rural SET numero_car = 'GO-5208707-XYZ'
                WHERE id_propriedade_rural = 3;
        )");
    }

    // A receiving order (an order row of type R) with its origin.
    void recebimento(int id, const std::string &tipoProcedencia, const std::string &procedencia,
                     const std::string &extra = {})
    {
        // The arguments are pasted into the SQL as they stand: procedencia must hold no single
        // quote, and extra is a comma-separated list of column assignments such as
        // "id_entidade_proprietario = 3". An empty extra adds no trailing comma.
        ordem(id, 0, "PE",
              "tipo_registro = 'R', tipo_procedencia = '" + tipoProcedencia + "', procedencia = '"
                  + procedencia + "'" + (extra.empty() ? "" : ", " + extra));
    }

    // The monitoring service: the company's switch and unit, the API rows and the resources
    // the requests and consults use, the rancher and property keys at the service.
    void integracao(const std::string &url)
    {
        // The resource rows point at an API row through id_integracao_api, so they are removed
        // before it. Clearing the tables also leaves ids 10, 90 and 100 to 102 free for the
        // inserts below.
        exec("DELETE FROM korva_mat.integracao_log; DELETE FROM korva_mat.integracao_recurso; "
             "DELETE FROM korva_mat.integracao_api");
        // The callers pass the url with its closing slash. Id 10 is repeated in the resource rows
        // and in niceplanet_id_api, and the three must stay equal for the window to find this
        // service.
        exec("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, "
             "dominio) VALUES (10, 'SMGEO', '"
             + url + "', 'ana@frigo', 'segredo', 'frigo')");
        // The ids run 100, 101, 102, one for each resource whose path equals its name.
        int id = 100;
        for (const char *recurso : {"autenticacao", "solicitacao", "monitoramento"})
            exec("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, "
                 "id_integracao_api, nome_recurso, stored_procedure) VALUES ("
                 + std::to_string(id++) + ", 10, '" + recurso + "', '" + recurso + "')");
        // Inserted apart from the loop because its path differs from its name: the consults go to
        // solicitacao/consulta followed by the request's key, as in /solicitacao/consulta/55.
        exec("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
             "nome_recurso, stored_procedure) VALUES (90, 10, 'solicitacao_consulta', "
             "'solicitacao/consulta')");
        // The unit U7 comes back in the body of a request as unidade_origem, which the new-request
        // test checks.
        exec("UPDATE korva_pec.parametro_ordem_compra_gado SET utiliza_integracao_niceplanet = 1, "
             "niceplanet_codigo_unidade = 'U7', niceplanet_id_api = 10");
        // Only entity 1 gets a key at the service. Entity 3, used as the owner of property 2, is
        // not given one here, while each property does get its own, such as FAZ-3 for property 3.
        exec("UPDATE korva_pec.pecuarista SET id_integracao = 'PEC-1' WHERE id_entidade = 1");
        exec("UPDATE korva_pec.propriedade_rural SET codigo_fazenda_integracao = 'FAZ-' || "
             "id_propriedade_rural");
        // Authentication is answered for every test that calls this helper. The answers for
        // requests and consults are left to the tests that expect such calls.
        servico.answer("/autenticacao", R"({"X-Token":"tok-1"})");
    }

    // A stored request of a property.
    void solicitacao(int id, const std::string &ordemId, int propriedade,
                     const std::string &idSolicitacao, const std::string &situacao,
                     const std::string &monitoramento = "NULL")
    {
        // ordemId is text and goes in unquoted, so "NULL" makes a request that belongs to no
        // order. monitoramento is unquoted too, while the service's key and the status are quoted
        // as strings.
        exec("INSERT INTO korva_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento, "
             "id_ordem_compra_gado, id_propriedade_rural, id_solicitacao, situacao_solicitacao, "
             "id_monitoramento) VALUES ("
             + std::to_string(id) + ", " + ordemId + ", " + std::to_string(propriedade) + ", '"
             + idSolicitacao + "', '" + situacao + "', " + monitoramento + ")");
    }

    // The request dialog as the user answers it; nullptr cancels.
    void dialogo(int prioridade, const QString &observacao, bool solicita = true,
                 QStringList *oferecidas = nullptr)
    {
        // The lambda runs only when a later click opens the dialog, so it copies its arguments. Of
        // oferecidas it copies just the pointer, and the caller's list must still exist at that
        // click. With solicita false the dialog is left through B_Sair and no request is made.
        script->expect("F_OrdemCompraDetalhePrioridadeMonitoramento", [=](korva::Form &f) {
            auto &d = static_cast<TF_OrdemCompraDetalhePrioridadeMonitoramento &>(f);
            // The list receives the key of each property offered and then the word hidden or shown
            // for the property panel. Two properties give {"1", "3", "shown"}.
            if (oferecidas) {
                for (int i = 0; i < d.cmbPropriedade->count(); ++i)
                    *oferecidas << d.cmbPropriedade->itemData(i).toString();
                *oferecidas << (d.pnlPropriedade->isHidden() ? "hidden" : "shown");
            }
            // The observation must start empty at each opening, so text typed for an earlier
            // request is not carried into the next one.
            EXPECT_TRUE(d.edtObservacao->toPlainText().isEmpty());
            (prioridade == 1 ? d.rbUrgente : d.rbNormal)->setChecked(true);
            d.edtObservacao->setPlainText(observacao);
            // The casts give both branches of the conditional the same pointer type, whatever the
            // classes of the two buttons are.
            korva::userClick(solicita ? static_cast<QObject *>(d.btnSolicitar)
                                      : static_cast<QObject *>(d.B_Sair));
        });
    }

    // Joins one SQL expression over the stored requests in key order, for example "77 0 | 78 1",
    // and gives an empty string when no row matches. string_agg skips NULL, so a row with a NULL
    // anywhere in a || chain vanishes from the result; nullable columns need coalesce to be seen.
    std::string monitoramentos(const std::string &colunas, const std::string &where = "true")
    {
        return scalar(
            "SELECT coalesce(string_agg(" + colunas
            + ", ' | ' ORDER BY "
              "id_ordem_compra_monitoramento), '') FROM korva_pec.ordem_compra_monitoramento "
              "WHERE "
            + where);
    }

    static void abaRecebimento(TF_OrdemCompraDetalhe &w)
    {
        w.PageControl2->setCurrentWidget(w.TabSheet9);
    }
    // The receiving owner and property page shows only with the monitoring integration on.
    static void abaPropriedadeRecebimento(TF_OrdemCompraDetalhe &w)
    {
        // The receiving page is nested: TabSheet2 of the outer control has to be current before
        // the inner control's page can show.
        w.PageControl2->setCurrentWidget(w.TabSheet2);
        w.PageControl1->setCurrentWidget(w.tbPropriedadeRecebimento);
    }

    // The field takes the value and its exit handler runs, as when the user leaves it; a
    // refusal ends the handler silently, as the form's handler guard would.
    static void sai(TF_OrdemCompraDetalhe &w, const char *coluna, const QString &valor,
                    void (TF_OrdemCompraDetalhe::*saida)(QObject *))
    {
        // A field can be set only while the dataset is being edited. A row already in edit is left
        // as it is, so earlier changes to it stay.
        if (w.MainTable->state() == korva::DataSetState::Browse)
            w.MainTable->edit();
        w.MainTable->fieldByName(QString::fromUtf8(coluna))->setAsString(valor);
        // Only SilentAbort is swallowed. Another exception from the handler leaves this helper and
        // fails the test.
        try {
            (w.*saida)(nullptr);
        } catch (const korva::SilentAbort &) {
        }
    }

    // A request posts the order row to the window's cache first: leaving asks about it.
    void naoGrava()
    {
        // To be called before the altera callback ends, since the question comes when the window
        // is left. Answering No drops the unsaved order row, yet the request rows are in their own
        // table and the tests still find them afterwards.
        dialogs->expectMessage(MessageKind::Confirmation, TF_DetailGrid5::IDS_1(),
                               korva::ModalResult::No);
    }

    // GoogleTest builds a new fixture for each test, so the service starts with no recorded
    // requests and no answers from another test.
    korva::test::FakeMonitoring servico;
};

// ---- receiving-order link
// -------------------------------------------------------------------------

TEST_F(RecebimentoTest, LinkPanelFollowsTheSwitch)
{
    // NULL counts as off, just like 0; only 1 shows the panel.
    for (const char *valor : {"NULL", "0", "1"}) {
        SCOPED_TRACE(valor);
        exec(std::string("UPDATE korva.config_korva SET utiliza_ordem_recebimento = ") + valor);
        // Each round inserts order 1 again, so the previous one has to go. CASCADE also empties
        // the tables that refer to the orders.
        exec("TRUNCATE korva_pec.ordem_compra_gado CASCADE");
        ordem(1, 0, "PE");
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            const bool ligado = std::string(valor) == "1";
            EXPECT_EQ(!w.paginaRecebimentos()->pnlOrdemRecebimento->isHidden(), ligado);
            if (ligado) {
                EXPECT_EQ(w.paginaRecebimentos()->b_vincularOrdemRecebimento->text(), Vincular);
                EXPECT_TRUE(w.paginaRecebimentos()->b_vincularOrdemRecebimento->isEnabled());
            }
        });
        // The window is freed and its global cleared so that the next round does not meet the
        // window, or the switch value, of the previous one.
        F_OrdemCompra->free();
        F_OrdemCompra = nullptr;
    }
    // Errors that reach the error window are gathered in this list. Printing them joined shows the
    // cause when the list should have been empty.
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(RecebimentoTest, LinkWithoutKeyWarnsAndCallsNothing)
{
    // Receiving order 50 exists and is free, so the refusal can come only from the key field being
    // left empty.
    ordem(1, 0, "PE");
    recebimento(50, "T", "Fazenda Água Limpa");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abaRecebimento(w);
        dialogs->expectMessage(MessageKind::Warning, "Informe a Ordem de Recebimento!");
        korva::userClick(w.paginaRecebimentos()->b_vincularOrdemRecebimento);
        dialogs->verify();
        EXPECT_EQ(w.paginaRecebimentos()->b_vincularOrdemRecebimento->text(), Vincular);
    });
    // Counts over the whole table, so a link written to the wrong order would be noticed as well.
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_pec.ordem_compra_gado WHERE id_ordem_recebimento "
                     "IS NOT NULL"),
              "0");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(RecebimentoTest, LinkAndUnlinkCarryTheReceivingDataAndSwitchTheCaption)
{
    ordem(1, 0, "PE");
    // The property and the TAC number are what the link has to copy into order 1's own receiving
    // columns.
    recebimento(50, "T", "Fazenda Água Limpa",
                "id_propriedade_rural = 3, numero_monitoramento_tac = 'TAC-50'");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        w.PageControl2->setCurrentWidget(w.TabSheet9);
        // Typing the key only looks up the origin. Nothing is linked until the button is clicked.
        digita(w, w.paginaRecebimentos()->DBEditOrdemRecebimento, "50");
        EXPECT_EQ(campo(w, "PROCEDENCIA_ORDEM_RECEBIMENTO"), "Fazenda Água Limpa");
        EXPECT_EQ(w.paginaRecebimentos()->txtOrdemRecebimento->text(), "Fazenda Água Limpa");

        korva::userClick(w.paginaRecebimentos()->b_vincularOrdemRecebimento);

        EXPECT_EQ(w.paginaRecebimentos()->b_vincularOrdemRecebimento->text(), Desfazer);
        // Read while the window is still open: the click itself writes the link to the database,
        // without waiting for the order to be saved.
        EXPECT_EQ(scalar("SELECT id_ordem_recebimento || ' ' || id_propriedade_rural_receb || ' ' "
                         "|| numero_monit_tac_receb FROM korva_pec.ordem_compra_gado WHERE "
                         "id_ordem_compra_gado = 1"),
                  "50 3 TAC-50");
        // The order row holds what the link carried over, so saving it keeps the link's data.
        EXPECT_EQ(campo(w, "NUMERO_MONIT_TAC_RECEB"), "TAC-50");
        EXPECT_EQ(campo(w, "DESC_PROPRIEDADE_RECEBIMENTO"), "Fazenda Santa Luzia");
        EXPECT_TRUE(w.paginaRecebimentos()->Q_Recebimento.isActive());

        // The same button now takes the other branch, because the order is linked.
        korva::userClick(w.paginaRecebimentos()->b_vincularOrdemRecebimento);
        EXPECT_EQ(w.paginaRecebimentos()->b_vincularOrdemRecebimento->text(), Vincular);
        // In SQL a NULL operand makes the whole || chain NULL, so both columns are replaced by a
        // dash to make their absence visible.
        EXPECT_EQ(scalar("SELECT coalesce(id_ordem_recebimento::text, '-') || ' ' || "
                         "coalesce(numero_monit_tac_receb, '-') FROM korva_pec.ordem_compra_gado "
                         "WHERE id_ordem_compra_gado = 1"),
                  "- -");
        // The window's row must be emptied along with the database, or a later save would write
        // the old link back.
        EXPECT_TRUE(campo(w, "ID_ORDEM_RECEBIMENTO").isEmpty());
        EXPECT_TRUE(campo(w, "PROCEDENCIA_ORDEM_RECEBIMENTO").isEmpty());
        EXPECT_TRUE(campo(w, "NUMERO_MONIT_TAC_RECEB").isEmpty());
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// What a click does follows the window's state, not the text a translation put on the button.
TEST_F(RecebimentoTest, TheToggleWorksWhateverItsCaptionSays)
{
    ordem(1, 0, "PE");
    recebimento(50, "T", "Fazenda Água Limpa");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abaRecebimento(w);
        digita(w, w.paginaRecebimentos()->DBEditOrdemRecebimento, "50");
        // This text and the one set before the second click equal neither known caption. A handler
        // that compared captions would therefore fail at one of the two clicks.
        w.paginaRecebimentos()->b_vincularOrdemRecebimento->setText("Vincular Recepción");
        korva::userClick(w.paginaRecebimentos()->b_vincularOrdemRecebimento);
        EXPECT_EQ(scalar("SELECT id_ordem_recebimento FROM korva_pec.ordem_compra_gado WHERE "
                         "id_ordem_compra_gado = 1"),
                  "50");
        w.paginaRecebimentos()->b_vincularOrdemRecebimento->setText("Undo link");
        korva::userClick(w.paginaRecebimentos()->b_vincularOrdemRecebimento);
        // An undone link is NULL in the column, shown here as 0.
        EXPECT_EQ(
            scalar("SELECT coalesce(id_ordem_recebimento, 0) FROM korva_pec.ordem_compra_gado "
                   "WHERE id_ordem_compra_gado = 1"),
            "0");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(RecebimentoTest, SearchOffersOnlyFreeReceivingOrdersWithTheirOrigin)
{
    ordem(1, 0, "PE");
    // Order 2 already holds 52, which must keep that receiving order out of the search results.
    ordem(2, 0, "PE", "id_ordem_recebimento = 52");
    recebimento(50, "T", "Fazenda Água Limpa");
    // An order of type C takes its origin from its owner, here entity 3, and its own text is
    // ignored. Type T, as in order 50, shows the text stored in procedencia.
    recebimento(51, "C", "texto não usado", "id_entidade_proprietario = 3");
    recebimento(52, "T", "Já vinculada");
    // The search form is a global that the window opens, so the test creates it beforehand. The
    // guard frees it and clears the pointer on every way out of the test, leaving nothing for the
    // next one.
    korva::createForm(F_PesquisaGlobal5, static_cast<QObject *>(app.get()));
    const auto libera = qScopeGuard([] {
        F_PesquisaGlobal5->free();
        F_PesquisaGlobal5 = nullptr;
    });
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abaRecebimento(w);
        script->expect("F_PesquisaGlobal5", [](korva::Form &f) {
            korva::Query &q = static_cast<TF_PesquisaBase &>(f).Query;
            QStringList linhas;
            // Record numbers of the dataset start at 1, hence the inclusive upper bound.
            for (int linha = 1; linha <= q.recordCount(); ++linha) {
                q.setRecNo(linha);
                linhas << q.fieldByName("Código")->asString() + " "
                              + q.fieldByName("Procedência")->asString();
            }
            // Sorted so that the comparison does not depend on the order in which the query
            // returns its rows.
            linhas.sort();
            EXPECT_EQ(linhas,
                      QStringList({"50 Fazenda Água Limpa", "51 Agropecuária Rio Formoso Ltda"}));
            // A failed ASSERT returns from this lambda only, which skips the click on B_OK; the
            // test itself goes on.
            ASSERT_TRUE(q.locate("Código", 50));
            korva::userClick(f.findComponent("B_OK"));
        });
        korva::userClick(w.paginaRecebimentos()->bPesquisaOrdemRecebimento);
        // The chosen row fills the key and the origin, just as typing the key does.
        EXPECT_EQ(campo(w, "ID_ORDEM_RECEBIMENTO"), "50");
        EXPECT_EQ(campo(w, "PROCEDENCIA_ORDEM_RECEBIMENTO"), "Fazenda Água Limpa");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(RecebimentoTest, ALotReleasedMeanwhileRefusesTheToggle)
{
    ordem(1, 0, "PE", "id_ordem_recebimento = 50");
    recebimento(50, "T", "Fazenda Água Limpa");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abaRecebimento(w);
        // The window has loaded the order as linked and editable. The release below changes only
        // the database, so the click has to look there again instead of trusting what was loaded.
        EXPECT_EQ(w.paginaRecebimentos()->b_vincularOrdemRecebimento->text(), Desfazer);
        // Another user releases a lot of the order for invoicing.
        exec("INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, "
             "data_liberacao_fat) VALUES (900, 1, LOCALTIMESTAMP(0))");
        dialogs->expectMessage(
            MessageKind::Warning,
            "Operação não permitida! Ordem de Compra Liberada para Faturamento!");
        korva::userClick(w.paginaRecebimentos()->b_vincularOrdemRecebimento);
        dialogs->verify();
        // After the refusal the window catches up with the released state and locks the button,
        // the key field and the search together.
        EXPECT_FALSE(w.paginaRecebimentos()->b_vincularOrdemRecebimento->isEnabled());
        EXPECT_FALSE(w.paginaRecebimentos()->DBEditOrdemRecebimento->isEnabled());
        EXPECT_FALSE(w.paginaRecebimentos()->bPesquisaOrdemRecebimento->isEnabled());
    });
    EXPECT_EQ(scalar("SELECT id_ordem_recebimento FROM korva_pec.ordem_compra_gado WHERE "
                     "id_ordem_compra_gado = 1"),
              "50");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(RecebimentoTest, APackageErrorPutsTheCaptionBackAndReachesTheErrorWindow)
{
    ordem(1, 0, "PE");
    ordem(2, 0, "PE", "id_ordem_recebimento = 50");
    ordem(3, 0, "PE", "id_ordem_recebimento = 51");
    recebimento(50, "T", "Fazenda Água Limpa");
    recebimento(51, "T", "Fazenda Formosa");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        // The link is refused by the database after the click, so this checks that the caption
        // does not stay switched when the call fails.
        abaRecebimento(w);
        // 50 serves order 2 already.
        digita(w, w.paginaRecebimentos()->DBEditOrdemRecebimento, "50");
        korva::userClick(w.paginaRecebimentos()->b_vincularOrdemRecebimento);
        EXPECT_EQ(w.paginaRecebimentos()->b_vincularOrdemRecebimento->text(), Vincular);
    });
    // ASSERT rather than EXPECT, because the next line reads errors[0] and must not run on an
    // empty list. The list is then cleared so that the second half counts its own error alone.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("já está vinculada")) << errors[0].toStdString();
    errors.clear();
    altera(3, [&](TF_OrdemCompraDetalhe &w) {
        abaRecebimento(w);
        // The opposite case starts from a linked order: when undoing fails, the caption must stay
        // on the undo text.
        EXPECT_EQ(w.paginaRecebimentos()->b_vincularOrdemRecebimento->text(), Desfazer);
        // Cancelled behind the window: the package refuses to undo the link.
        exec(
            "UPDATE korva_pec.ordem_compra_gado SET situacao = 'CA' WHERE id_ordem_compra_gado = 3");
        korva::userClick(w.paginaRecebimentos()->b_vincularOrdemRecebimento);
        EXPECT_EQ(w.paginaRecebimentos()->b_vincularOrdemRecebimento->text(), Desfazer);
    });
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(scalar("SELECT id_ordem_recebimento FROM korva_pec.ordem_compra_gado WHERE "
                     "id_ordem_compra_gado = 3"),
              "51");
}

// ---- receiving owner and property
// -----------------------------------------------------------------

TEST_F(RecebimentoTest, ReceivingOwnerMustBeAnActiveRancher)
{
    // Only the switch is needed to show the receiving page. These checks never call the service,
    // so its configuration is left out.
    exec("UPDATE korva_pec.parametro_ordem_compra_gado SET utiliza_integracao_niceplanet = 1");
    ordem(1, 0, "PE");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abaPropriedadeRecebimento(w);
        // An assessor is not a rancher.
        dialogs->expectMessage(MessageKind::Information,
                               "O Código selecionado não é um pecuarista válido! ");
        // The exit handler is called through sai because a refusal may end in SilentAbort, which
        // sai absorbs. Accepted values are typed with digita instead.
        sai(w, "CODIGO_ENTIDADE_RECEB", "2001", &TF_OrdemCompraDetalhe::edtPecuaristaRecebExit);
        dialogs->verify();
        EXPECT_TRUE(campo(w, "NOME_ENTIDADE_RECEB").isEmpty());

        dialogs->expectMessage(MessageKind::Error,
                               "Atenção! Esse Pecuarista encontra-se inativado no Sistema. "
                               "Verificar o Cadastro de Entidades! ");
        sai(w, "CODIGO_ENTIDADE_RECEB", "1003", &TF_OrdemCompraDetalhe::edtPecuaristaRecebExit);
        dialogs->verify();
        EXPECT_TRUE(campo(w, "NOME_ENTIDADE_RECEB").isEmpty());

        digita(w, w.edtPecuaristaReceb, "1001");
        EXPECT_EQ(campo(w, "NOME_ENTIDADE_RECEB"), "Joaquim Ferreira Bastos");
        // The field takes the entity's code, 1001, while the row keeps the entity's key, 1.
        EXPECT_EQ(campo(w, "ID_ENTIDADE_PROPRIETARIO_RECEB"), "1");

        digita(w, w.edtPropriedadeReceb, "3");
        EXPECT_EQ(campo(w, "DESC_PROPRIEDADE_RECEBIMENTO"), "Fazenda Santa Luzia");
        // Clearing the owner keeps the property.
        digita(w, w.edtPecuaristaReceb, "");
        EXPECT_TRUE(campo(w, "NOME_ENTIDADE_RECEB").isEmpty());
        EXPECT_TRUE(campo(w, "ID_ENTIDADE_PROPRIETARIO_RECEB").isEmpty());
        EXPECT_EQ(campo(w, "ID_PROPRIEDADE_RURAL_RECEB"), "3");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(RecebimentoTest, ABlockedReceivingPropertyIsRefusedUntilUnblocked)
{
    exec("UPDATE korva_pec.parametro_ordem_compra_gado SET utiliza_integracao_niceplanet = 1");
    ordem(1, 0, "PE", "id_entidade_proprietario_receb = 1");
    // The latest entry of the history decides. With only this B entry, two days old, the property
    // is blocked; the L entry added further down is one day old and lifts the block.
    exec("INSERT INTO korva_pec.historico_bloqueio_propriedade (id_historico_bloqueio, "
         "id_propriedade_rural, data, situacao, motivo) VALUES "
         "(1, 3, LOCALTIMESTAMP(0) - interval '2 days', 'B', 'Embargo ambiental')");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abaPropriedadeRecebimento(w);
        dialogs->expectMessage(MessageKind::Warning,
                               "Atenção! Propriedade Rural Bloqueada!\rMotivo: Embargo ambiental");
        sai(w, "ID_PROPRIEDADE_RURAL_RECEB", "3", &TF_OrdemCompraDetalhe::edtPropriedadeRecebExit);
        dialogs->verify();
        // The refused property leaves no description behind, so the user cannot take it for an
        // accepted one.
        EXPECT_TRUE(campo(w, "DESC_PROPRIEDADE_RECEBIMENTO").isEmpty());

        exec("INSERT INTO korva_pec.historico_bloqueio_propriedade (id_historico_bloqueio, "
             "id_propriedade_rural, data, situacao, motivo) VALUES "
             "(2, 3, LOCALTIMESTAMP(0) - interval '1 day', 'L', 'Embargo levantado')");
        // The same key is now accepted in the same open window, so the history is read at each
        // exit of the field and not just once at opening.
        digita(w, w.edtPropriedadeReceb, "3");
        EXPECT_EQ(campo(w, "DESC_PROPRIEDADE_RECEBIMENTO"), "Fazenda Santa Luzia");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// ---- monitoring
// -----------------------------------------------------------------------------------

TEST_F(RecebimentoTest, MonitoringControlsFollowTheIntegrationAndTheOrderState)
{
    // One combination of the integration switch and the order's status.
    struct Caso
    {
        bool integracao;
        const char *situacao;
    };
    // The switch alone decides what is shown, and the status alone decides what can be edited.
    // That is why the first case, with the integration off, still expects enabled fields although
    // they are hidden.
    for (const Caso c : {Caso{false, "PE"}, Caso{true, "PE"}, Caso{true, "FE"}}) {
        SCOPED_TRACE(std::string(c.integracao ? "on " : "off ") + c.situacao);
        exec("TRUNCATE korva_pec.ordem_compra_gado CASCADE");
        exec(std::string("UPDATE korva_pec.parametro_ordem_compra_gado SET "
                         "utiliza_integracao_niceplanet = ")
             + (c.integracao ? "1" : "0"));
        ordem(1, 0, c.situacao);
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            EXPECT_EQ(TF_OrdemCompraDetalhe::AbaVisivel(w.PageControl2, w.tabMonitoramento),
                      c.integracao);
            EXPECT_EQ(TF_OrdemCompraDetalhe::AbaVisivel(w.PageControl1, w.tbPropriedadeRecebimento),
                      c.integracao);
            // isHidden tells whether the widget itself was hidden. isVisible would also be false
            // for a widget on a page that is not current, and would mix up the two causes.
            EXPECT_EQ(!w.DBEditMonitoramento->isHidden(), c.integracao);
            EXPECT_EQ(!w.btnIntegracaoNicePlanet->isHidden(), c.integracao);
            const bool pe = std::string(c.situacao) == "PE";
            EXPECT_EQ(w.DBEditMonitoramento->isEnabled(), pe);
            EXPECT_EQ(w.DBEditMonitoramentoReceb->isEnabled(), pe);
        });
        F_OrdemCompra->free();
        F_OrdemCompra = nullptr;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(RecebimentoTest, ARequestWithoutCarWarnsAndSendsNothing)
{
    // The service is reachable and configured, so an empty request list at the end proves that the
    // CAR check stopped both clicks before even the authentication.
    integracao(servico.url() + "/");
    ordem(1, 0, "PE", "id_propriedade_rural = 2, id_entidade_proprietario = 3");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        // The dialog comes first and the CAR check after it, so both expectations are needed for
        // the first click. The second click consults a pending request and opens no dialog.
        dialogo(0, "Sem CAR");
        dialogs->expectMessage(MessageKind::Warning, SemCar);
        korva::userClick(w.btnIntegracaoNicePlanet);
        dialogs->verify();
        // A pending request of that property is consulted, and stops at the same check.
        solicitacao(1, "1", 2, "77", "0");
        dialogs->expectMessage(MessageKind::Warning, SemCar);
        korva::userClick(w.btnIntegracaoNicePlanet);
        dialogs->verify();
        naoGrava();
    });
    EXPECT_TRUE(servico.requests().empty());
    // The seeded row is the only one and keeps its status 0: the refused request stored nothing
    // and the refused consult changed nothing.
    EXPECT_EQ(monitoramentos("id_solicitacao || ' ' || situacao_solicitacao"), "77 0");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(RecebimentoTest, ANewRequestIsStoredWithPriorityObservationAndTheServicesKey)
{
    integracao(servico.url() + "/");
    // insert_id is the key the service gives the request; 321 must end up in id_solicitacao, where
    // later consults find it.
    servico.answer("/solicitacao", R"({"status":"ok","status_solicitacao":"0","insert_id":321})");
    ordem(1, 0, "PE");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        EXPECT_EQ(w.btnIntegracaoNicePlanet->text(), "Solicitar Monitoramento");
        QStringList oferecidas;
        dialogo(1, "Carga urgente", true, &oferecidas);
        dialogs->expectMessage(MessageKind::Information, "Operação realizada com sucesso!");
        korva::userClick(w.btnIntegracaoNicePlanet);
        dialogs->verify();
        // The order has a single property, so there is nothing to choose and the list stays
        // hidden.
        EXPECT_EQ(oferecidas, QStringList({"1", "hidden"}));
        EXPECT_EQ(campo(w, "PRIORIDADE_SOLICITACAO"), "1");
        // With a request waiting, the same button turns from asking into consulting.
        EXPECT_EQ(w.btnIntegracaoNicePlanet->text(), "Consultar Monitoramento");
        ASSERT_EQ(w.paginaMonitoramento()->Q_OrdemCompraMonitoramento.recordCount(), 1);
        EXPECT_EQ(w.paginaMonitoramento()->Q_OrdemCompraMonitoramento.fieldByName("descricao_solicitacao")->asString(),
                  "Em Aberto");

        // A second request for the same property while the first waits is refused.
        w.PageControl2->setCurrentWidget(w.tabMonitoramento);
        // The dialog still opens for the second request. The pending one is noticed only after it
        // has been confirmed.
        dialogo(0, "De novo");
        dialogs->expectMessage(MessageKind::Warning,
                               "Operação não permitida! Já existe uma Solicitação Pendente");
        korva::userClick(w.paginaMonitoramento()->bNovaSolicitacao);
        dialogs->verify();
        naoGrava();
    });
    // Read after the window was left with No, so the request row does not depend on the order
    // being saved. A boolean joined to text gives the word true at the end.
    EXPECT_EQ(monitoramentos("id_ordem_compra_gado || ' ' || id_propriedade_rural || ' ' || "
                             "id_solicitacao || ' ' || situacao_solicitacao || ' ' || "
                             "usuario_solicitacao || ' ' || (data_solicitacao IS NOT NULL)"),
              "1 1 321 0 " + scalar("SELECT upper(session_user)") + " true");
    const auto pedidos = servico.requests();
    int solicitacoes = 0;
    for (const auto &r : pedidos) {
        // The authentication calls are recorded too and are passed over, so that only real
        // requests are checked and counted.
        if (r.path != "/solicitacao")
            continue;
        ++solicitacoes;
        EXPECT_NE(r.body.find(R"("prioridade":"1")"), std::string::npos) << r.body;
        EXPECT_NE(r.body.find(R"("observacoes":"Carga urgente")"), std::string::npos) << r.body;
        EXPECT_NE(r.body.find(R"("unidade_origem":"U7")"), std::string::npos) << r.body;
    }
    // One request for two confirmed dialogs: the refused one never reached the service.
    EXPECT_EQ(solicitacoes, 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// No service reachable: the client's failure comes back as "insufficient data" and stays on
// record with its text.
TEST_F(RecebimentoTest, AFailedRequestIsStoredWithStatusThreeAndTheMessage)
{
    // Nothing is expected to listen on this port, so the connection is refused at once and the
    // fixture's own service is not used.
    integracao("http://127.0.0.1:1/");
    ordem(1, 0, "PE");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        dialogo(0, "");
        // The client's own warning, with the transport's text.
        dialogs->expectMessageStartingWith(MessageKind::Warning, "");
        korva::userClick(w.btnIntegracaoNicePlanet);
        dialogs->verify();
        naoGrava();
    });
    // The row is kept although the service gave no key, which shows as the dash. The message is
    // only searched for "connect", in any case, because its full wording comes from the transport.
    EXPECT_EQ(monitoramentos("situacao_solicitacao || ' ' || coalesce(id_solicitacao, '-') || ' ' "
                             "|| (mensagem ILIKE '%connect%')"),
              "3 - true");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(RecebimentoTest, ACancelledDialogSendsNothingAndKeepsThePriority)
{
    integracao(servico.url() + "/");
    // The stored priority is 1 and the cancelled dialog picks 0, so a choice copied too early
    // would show up in the row.
    ordem(1, 0, "PE", "prioridade_solicitacao = 1");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        dialogo(0, "Desisti", false);
        korva::userClick(w.btnIntegracaoNicePlanet);
        EXPECT_EQ(campo(w, "PRIORIDADE_SOLICITACAO"), "1");
        // The question about saving comes even after a cancelled dialog, because the order row was
        // posted before the dialog opened.
        naoGrava();
    });
    EXPECT_TRUE(servico.requests().empty());
    EXPECT_EQ(monitoramentos("id_solicitacao"), "");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// "Inserir Solicitação" offers both properties; the button beside each TAC number only its own,
// with the dialog's property list hidden.
TEST_F(RecebimentoTest, TheRequestDialogOffersThePropertiesOfTheButton)
{
    integracao(servico.url() + "/");
    // Order 1 has property 1 as its main one by default; property 3 is added here as the receiving
    // one, so the two can be told apart in the lists.
    ordem(1, 0, "PE", "id_propriedade_rural_receb = 3, id_entidade_proprietario_receb = 1");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        // Inside this lambda the list named recebimento hides the fixture's method of the same
        // name.
        QStringList todas, principal, recebimento;
        w.PageControl2->setCurrentWidget(w.tabMonitoramento);
        dialogo(0, "", false, &todas);
        korva::userClick(w.paginaMonitoramento()->bNovaSolicitacao);
        w.PageControl2->setCurrentWidget(w.TabSheet2);
        dialogo(0, "", false, &principal);
        korva::userClick(w.btnIntegracaoNicePlanet);
        abaPropriedadeRecebimento(w);
        dialogo(0, "", false, &recebimento);
        korva::userClick(w.btnSolicitacaoReceb);
        // All three dialogs were cancelled, so the lists differ only by the button that opened
        // them, and no request changes what the next button does.
        EXPECT_EQ(todas, QStringList({"1", "3", "shown"}));
        EXPECT_EQ(principal, QStringList({"1", "hidden"}));
        EXPECT_EQ(recebimento, QStringList({"3", "hidden"}));
        naoGrava();
    });
    EXPECT_TRUE(servico.requests().empty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

namespace {

// Both answers are JSON arrays with one element, and the adjacent literals join into a single
// string. Status 2 is what makes the consult go on to fetch the monitoring result.
const char *const Respondida = R"([{"status":"Respondida","status_solicitacao":"2","parecer":"ok",)"
                               R"("data_conclusao":"2026-03-05 08:00:00"}])";
// In a raw string both backslashes are sent as written, and decoding the JSON leaves one before
// each slash of the PDF link. The stored link is expected without them, so they have to be removed
// after parsing.
const char *const Resultado
    = R"([{"situacao":"1","id":9001,"biomas":"Cerrado","PDF":"https:\\/\\/sm.example\\/9001.pdf"}])";

} // namespace

TEST_F(RecebimentoTest, AnAnsweredConsultOfTheReceivingPropertyFillsOnlyItsTacNumber)
{
    integracao(servico.url() + "/");
    servico.answer("/solicitacao/consulta/55", Respondida);
    servico.answer("/monitoramento/55", Resultado);
    ordem(1, 0, "PE", "id_propriedade_rural_receb = 3, id_entidade_proprietario_receb = 1");
    // The main property has a waiting request as well. It must stay out of this consult, which is
    // started from the receiving property's button.
    solicitacao(1, "1", 1, "54", "1");
    solicitacao(2, "NULL", 3, "55", "1"); // made outside the order: adopted by this consult
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abaPropriedadeRecebimento(w);
        // Two rows, although only the first belongs to the order: the list also takes in a request
        // without an order when it is for one of the order's properties.
        EXPECT_EQ(w.paginaMonitoramento()->Q_OrdemCompraMonitoramento.recordCount(), 2);
        EXPECT_EQ(w.btnSolicitacaoReceb->text(), "Consultar Monitoramento");
        dialogs->expectMessage(MessageKind::Information, "Operação realizada com sucesso!");
        korva::userClick(w.btnSolicitacaoReceb);
        dialogs->verify();
        EXPECT_EQ(campo(w, "NUMERO_MONIT_TAC_RECEB"), "9001");
        // The result goes to the field of the property consulted. The main number stays empty even
        // though that property has a request of its own.
        EXPECT_TRUE(campo(w, "NUMERO_MONITORAMENTO_TAC").isEmpty());
    });
    // No question about saving is expected here, and the number is already in the order row once
    // the window is closed.
    EXPECT_EQ(scalar("SELECT coalesce(numero_monitoramento_tac, '-') || ' ' || "
                     "numero_monit_tac_receb FROM korva_pec.ordem_compra_gado WHERE "
                     "id_ordem_compra_gado = 1"),
              "- 9001");
    // The consulted row now carries order 1 instead of NULL, status 2 from the first answer, and
    // the number, result, biome and link from the second.
    EXPECT_EQ(monitoramentos("id_ordem_compra_gado || ' ' || situacao_solicitacao || ' ' || "
                             "id_monitoramento || ' ' || situacao_monitoramento || ' ' || bioma "
                             "|| ' ' || link_pdf_resultado",
                             "id_ordem_compra_monitoramento = 2"),
              "1 2 9001 1 Cerrado https://sm.example/9001.pdf");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(RecebimentoTest, AReceivingRowIsConsultedWhileTheMainPropertyHasNoCar)
{
    integracao(servico.url() + "/");
    servico.answer("/solicitacao/consulta/56", Respondida);
    servico.answer("/monitoramento/56", Resultado);
    // The main property is the one without a CAR number, so a check made on the order's main
    // property instead of the request's own would stop this consult.
    ordem(1, 0, "PE",
          "id_propriedade_rural = 2, id_entidade_proprietario = 3, "
          "id_propriedade_rural_receb = 3, id_entidade_proprietario_receb = 1");
    solicitacao(1, "1", 3, "56", "0");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        w.PageControl2->setCurrentWidget(w.tabMonitoramento);
        dialogs->expectMessage(MessageKind::Information, "Operação realizada com sucesso!");
        // This button works on the request in the list rather than on a fixed property, so the
        // row's property decides which TAC number is filled.
        korva::userClick(w.paginaMonitoramento()->btnAtualizaSolicitacao);
        dialogs->verify();
        EXPECT_EQ(campo(w, "NUMERO_MONIT_TAC_RECEB"), "9001");
        EXPECT_TRUE(campo(w, "NUMERO_MONITORAMENTO_TAC").isEmpty());
        // Refreshing the list after the consult must leave it on the request just consulted.
        EXPECT_EQ(
            w.paginaMonitoramento()->Q_OrdemCompraMonitoramento.fieldByName("id_ordem_compra_monitoramento")->asString(),
            "1");
    });
    EXPECT_EQ(monitoramentos("situacao_solicitacao || ' ' || id_monitoramento"), "2 9001");
    EXPECT_EQ(scalar("SELECT numero_monit_tac_receb FROM korva_pec.ordem_compra_gado WHERE "
                     "id_ordem_compra_gado = 1"),
              "9001");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}
