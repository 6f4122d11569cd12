// The order detail window: opening from the register, the state-button rules, the tab
// visibility, the session's lot-price switch and the closing sequence.
#include "detalhe_fixture.h"

#include "platform/db/field.h"

#include <QTabWidget>

using korva::MessageKind;
namespace ModalResult = korva::ModalResult;

TEST_F(DetalheTest, AlterOpensTheOrderWithItsTabsAndTheSessionGeneratesLotPricesWhileOpen)
{
    ordem(1, 0, "PE");
    EXPECT_EQ(gerarRegistros(), "0");
    bool aberta = false;
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        aberta = true;
        EXPECT_EQ(F_OrdemCompraDetalhe, &w);
        EXPECT_EQ(gerarRegistros(), "1");
        EXPECT_EQ(w.MainTable, F_OrdemCompra->MainTable.get());
        EXPECT_EQ(w.txtNumero->text(), "1");
        EXPECT_EQ(w.PageControl2->currentWidget(), w.TabSheet2);
        EXPECT_EQ(w.PageControl1->currentWidget(), w.TabGeral);
        EXPECT_EQ(w.pageControlItens->currentWidget(), w.tabItens);
        EXPECT_TRUE(w.Q_Item_Ordem_Compra_Gado.isActive());
        EXPECT_TRUE(w.Q_Forma_Pagamento.isActive());
        EXPECT_TRUE(w.Q_LoteAbate.isActive());
        EXPECT_TRUE(w.Q_ContratoVenda.isActive());
        // Every tab's sets open when the tab is entered.
        for (QWidget *aba : {w.TabSheet5, w.TabSheet9, w.TabSheet12, w.TabSheet3, w.tabMonitoramento}) {
            w.PageControl2->setCurrentWidget(aba);
            EXPECT_EQ(w.PageControl2->currentWidget(), aba);
        }
        EXPECT_TRUE(w.Q_Adiantamento.isActive());
        EXPECT_TRUE(w.Q_Total_Adiantamento.isActive());
        EXPECT_TRUE(w.Q_Recebimento.isActive());
        EXPECT_EQ(w.txtTotalAdiantado->text(), "0,00");
    });
    EXPECT_TRUE(aberta);
    EXPECT_EQ(F_OrdemCompraDetalhe, nullptr) << "released after the action";
    EXPECT_EQ(gerarRegistros(), "0");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The state buttons as a table: state, modification key, rights of the employee row and the
// approval right give each button its enabled state, glyph and hint, and the other controls
// theirs.
TEST_F(DetalheTest, StateButtonsFollowStateModificationRightsAndApprover)
{
    struct Caso
    {
        const char *situacao;
        const char *modifica; // ID_MODIFICA_OC: "NULL", "5", "0"
        bool direitos;        // cancel and discount-table rights of the employee row
        bool aprovador;       // approval on and the user in the approvers' list
        QString estado;       // enabled of Fechar, Cancelar, Aprovar, Modificar
        QString glifos;       // F fechar, C cancelar, A aprovar, R retorna
        QStringList hints;    // of Fechar, Cancelar, Aprovar
        QString outros;       // enabled of discount include, futures, items include, items alter,
                              // terms include
    };
    const QString fecha = "Fecha Ordem Compra", cancela = "Cancela Aprovação",
                  aprova = "Aprova Ordem Compra", desfazF = "Desfazer fechamento";
    // The form's start: every state button disabled, the others enabled.
    const QList<Caso> casos = {
        {"PE", "NULL", true, true, "1100", "FCA", {fecha, cancela, aprova}, "11111"},
        {"PE", "NULL", false, false, "1100", "FCA", {fecha, cancela, aprova}, "11111"},
        {"FE", "NULL", true, true, "1110", "RCA", {desfazF, cancela, aprova}, "10001"},
        {"FE", "NULL", false, false, "1000", "RCA", {desfazF, cancela, aprova}, "00111"},
        {"FE", "5", true, true, "0110", "FCR", {desfazF, cancela, aprova}, "10001"},
        {"FE", "5", false, false, "0000", "FCR", {desfazF, cancela, aprova}, "00111"},
        // A modification key of 0 leaves every state button as the form made it.
        {"FE", "0", false, false, "0000", "---", {"", "", ""}, "11111"},
        {"AP", "NULL", true, true, "0111", "FCR", {fecha, cancela, "Desfazer aprovação"}, "10000"},
        {"AP", "NULL", false, false, "0001", "FCR", {fecha, cancela, "Desfazer aprovação"}, "00111"},
        {"RE", "NULL", true, true, "0001", "FCA", {fecha, cancela, aprova}, "10001"},
        {"AC", "NULL", false, false, "0000", "FCA", {fecha, cancela, aprova}, "10111"},
        {"CA", "NULL", false, false, "0100", "FRA", {fecha, "Desfazer cancelamento", aprova}, "10111"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + " modifica " + c.modifica
                     + (c.direitos ? " with rights" : " without rights")
                     + (c.aprovador ? ", approver" : ""));
        exec("TRUNCATE korva_pec.ordem_compra_gado CASCADE");
        exec("DELETE FROM korva_pec.permissao_aprovacao");
        if (c.aprovador)
            exec("INSERT INTO korva_pec.permissao_aprovacao VALUES (1, upper(session_user))");
        exec(std::string("UPDATE korva_pec.parametros SET aprovacao_ordem_compra = ")
             + (c.aprovador ? "1" : "0"));
        exec(std::string("UPDATE korva_rh.funcionario SET cancelar_ordem_compra_gado = ")
             + (c.direitos ? "1" : "0") + ", altera_tab_desconto_gado = " + (c.direitos ? "1" : "0"));
        ordem(1, 0, c.situacao, std::string("id_modifica_oc = ") + c.modifica);
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            QString estado, glifos, outros;
            QStringList hints;
            for (QAbstractButton *b : {w.SpeedButton25, w.SpeedButton28, w.SpeedButton38}) {
                estado += b->isEnabled() ? '1' : '0';
                const QString g = b->property("glyph").toString();
                glifos += g.isEmpty() ? '-' : g.at(5); // ImageFechar, ImageCancelar, ...
                hints << (g.isEmpty() ? QString() : korva::hint(b));
            }
            estado += w.btnModificar->isEnabled() ? '1' : '0';
            for (QWidget *o : {static_cast<QWidget *>(w.btnIncluirTabelaDesconto),
                               static_cast<QWidget *>(w.ckbNegociacaoMercadoFuturo),
                               static_cast<QWidget *>(w.SpeedButton6),
                               static_cast<QWidget *>(w.SpeedButton11),
                               static_cast<QWidget *>(w.SpeedButton15)})
                outros += o->isEnabled() ? '1' : '0';
            EXPECT_EQ(estado, c.estado);
            EXPECT_EQ(glifos, c.glifos);
            EXPECT_EQ(hints, c.hints);
            EXPECT_EQ(outros, c.outros);
        });
        F_OrdemCompra->free();
        F_OrdemCompra = nullptr;
    }
}

// Which tabs and panels show, by the purchase parameters, the line, the configuration, the
// user's employee row and the order's negotiation type.
TEST_F(DetalheTest, TabsShowByTheParameters)
{
    struct Caso
    {
        const char *nome;
        const char *parametrosCompra; // "column = value" pairs of the purchase parameters
        const char *linha;            // utiliza_integ_api_tolvaran of the line
        const char *configuracao;     // utiliza_ordem_recebimento
        const char *lotes;            // the employee row's permissao_ordem_compra_gado; "none"
        const char *pesoMorto;
        // Shown: accounts, ICMS guides, discount table, live weight, live weight per lot,
        // integration, receiving link, slaughter lots, lot-price live weight.
        QString visiveis;
    };
    const QList<Caso> casos = {
        {"all off", "controle_desconto = 0", "0", "0", "1", "1", "000000010"},
        {"all on, live weight per order",
         "conta_bancaria_favorecido = 1, informar_guia_recolhimento = 1, controle_desconto = 1, "
         "visualiza_negociacao_peso_vivo = 1, negociacao_peso_vivo_lote = 0",
         "1", "1", "1", "0", "111101111"},
        {"live weight per lot", "visualiza_negociacao_peso_vivo = 1, negociacao_peso_vivo_lote = 1",
         "0", "0", "1", "1", "000010010"},
        {"per lot without live weight", "visualiza_negociacao_peso_vivo = 0, negociacao_peso_vivo_lote = 1",
         "0", "0", "1", "1", "000000010"},
        {"lots refused to the employee", "controle_desconto = 0", "0", "0", "0", "1", "000000000"},
        {"no employee row keeps the lots", "controle_desconto = 0", "0", "0", "none", "1", "000000010"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec("TRUNCATE korva_pec.ordem_compra_gado CASCADE");
        exec("UPDATE korva_pec.parametro_ordem_compra_gado SET conta_bancaria_favorecido = 0, "
             "informar_guia_recolhimento = 0, controle_desconto = 0, "
             "visualiza_negociacao_peso_vivo = 0, negociacao_peso_vivo_lote = 0");
        exec(std::string("UPDATE korva_pec.parametro_ordem_compra_gado SET ") + c.parametrosCompra);
        exec(std::string("UPDATE korva_pcp.linha_producao SET utiliza_integ_api_tolvaran = ") + c.linha);
        exec(std::string("UPDATE korva.config_korva SET utiliza_ordem_recebimento = ") + c.configuracao);
        if (std::string(c.lotes) == "none")
            exec("UPDATE korva_rh.funcionario SET username = 'OUTRO' WHERE codigo_funcionario = 7");
        else
            exec(std::string("UPDATE korva_rh.funcionario SET username = upper(session_user), "
                             "permissao_ordem_compra_gado = ") + c.lotes + " WHERE codigo_funcionario = 7");
        ordem(1, 0, "PE", std::string("peso_morto = ") + c.pesoMorto);
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            QString visiveis;
            const auto aba = [&](QTabWidget *abas, QWidget *pagina) {
                visiveis += TF_OrdemCompraDetalhe::AbaVisivel(abas, pagina) ? '1' : '0';
            };
            aba(w.PageControl2, w.tabContaBancaria);
            aba(w.PageControl2, w.TbS_GuiaRecolhimentoICMS);
            aba(w.pageControlItens, w.tabTabelaDesconto);
            aba(w.PageControl1, w.TabPesoVivo);
            aba(w.PageControl1, w.TabPesoVivoLote);
            aba(w.PageControl2, w.tabApiIntegracao);
            visiveis += w.pnlOrdemRecebimento->isHidden() ? '0' : '1';
            aba(w.PageControl2, w.TabSheet12);
            aba(w.pcLotePreco, w.TabSheetPesoVivo);
            EXPECT_EQ(visiveis, c.visiveis);
            EXPECT_TRUE(w.Q_TabelaDesconto.isActive() == (visiveis.at(2) == '1'));
        });
        F_OrdemCompra->free();
        F_OrdemCompra = nullptr;
    }
}

// The lot-price switch of the session goes back to 0 however the window ends: a close whose
// save fails, and a window freed without a close.
TEST_F(DetalheTest, TheSessionStopsGeneratingLotPricesAlsoWhenTheCloseFails)
{
    ordem(1, 0, "PE");
    TF_OrdemCompra *r = abre();
    script->expect("F_OrdemCompraDetalhe", [&](korva::Form &f) {
        auto &w = static_cast<TF_OrdemCompraDetalhe &>(f);
        EXPECT_EQ(gerarRegistros(), "1");
        w.MainTable->fieldByName("Observação")->setAsString("Embarque pela manhã");
        // Another session removed the order: the save of the close fails.
        exec("DELETE FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1");
        dialogs->expectMessage(MessageKind::Confirmation, TF_DetailGrid5::IDS_1(), ModalResult::Yes);
        korva::userClick(w.B_Sair);
    });
    script->expect("F_OrdemCompraDetalhe", [&](korva::Form &f) {
        auto &w = static_cast<TF_OrdemCompraDetalhe &>(f);
        EXPECT_EQ(errors.size(), 1) << "the failed save is shown";
        EXPECT_EQ(gerarRegistros(), "0");
        EXPECT_EQ(w.MainTable->fieldByName("Observação")->asString(), "Embarque pela manhã");
        w.MainTable->cancel();
        w.MainTable->cancelUpdates();
        korva::userClick(w.B_Sair);
    });
    korva::userClick(r->B_Altera);
    EXPECT_EQ(gerarRegistros(), "0");
}

TEST_F(DetalheTest, AWindowFreedWithoutItsCloseStopsTheLotPriceGeneration)
{
    ordem(1, 0, "PE");
    abre();
    TF_OrdemCompraDetalhe *w = nullptr;
    korva::createForm(w, static_cast<QObject *>(app.get()));
    w->MainTable = F_OrdemCompra->MainTable.get();
    w->FormShow(w);
    EXPECT_EQ(gerarRegistros(), "1");
    w->free(); // the module unloading with the window open
    EXPECT_EQ(gerarRegistros(), "0");
}

// A modification opened while the window is open is sent for approval once, when the window
// closes; closing again with the same modification sends nothing.
TEST_F(DetalheTest, ClosingSendsAChangedModificationForApprovalOnce)
{
    ordem(1, 0, "FE");
    const auto aprovadas = [&] {
        return scalar("SELECT count(*) FROM korva_pec.modifica_oc WHERE data_aprovacao IS NOT NULL");
    };
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        EXPECT_TRUE(w.v_id_modifica_oc.isNull());
        // "&Modificar" opens a modification: the package writes its key, the row takes it.
        exec("CALL pkg_ordem_compra_gado.gera_log_modificao_oc(1)");
        const std::string chave = scalar("SELECT id_modifica_oc FROM korva_pec.ordem_compra_gado");
        w.MainTable->fieldByName("ID_MODIFICA_OC")->setAsString(QString::fromStdString(chave));
        dialogs->expectMessage(MessageKind::Confirmation, TF_DetailGrid5::IDS_1(), ModalResult::Yes);
        korva::userClick(w.B_Sair);
    });
    EXPECT_EQ(aprovadas(), "1");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    // Reopened with the same modification: nothing is sent again.
    exec("UPDATE korva_pec.modifica_oc SET data_aprovacao = NULL, usuario_aprovacao = NULL");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        EXPECT_FALSE(w.v_id_modifica_oc.isNull());
        dialogs->expectMessage(MessageKind::Confirmation, TF_DetailGrid5::IDS_1(), ModalResult::No);
        korva::userClick(w.B_Sair);
    });
    EXPECT_EQ(aprovadas(), "0");
}

// Price lines whose net weight differs from the weighing: one question; Yes recomputes the
// first lot with the very expression the check compares (yield included), so the question
// does not come back for it; No changes nothing.
TEST_F(DetalheTest, DivergentWeightsAreAskedOnceAndYesRecomputesOnlyTheFirstLot)
{
    ordem(1, 0, "PE");
    exec("INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia) "
         "VALUES (1, 1, 1, 1), (2, 1, 2, 2);"
         "INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, "
         "id_especie_gado, quantidade, quantidade_acerto, peso, desconto, desconto_peso, "
         "percentual_aproveitamento, peso_liquido) VALUES "
         "(1, 1, 'V', 1, 10, 9, 4500.0, 2.5, 30.0, 52.5, 4500.0), "
         "(2, 1, 'V', 2, 5, 5, 2000.0, NULL, 0, 50, 1000.0), "
         "(3, 2, 'V', 1, 8, 7, 3600.0, 0, 0, 50, 3600.0)");
    const auto liquidos = [&] {
        return scalar("SELECT string_agg(round(peso_liquido, 4) || '/' || quantidade_acerto, ' ' "
                      "ORDER BY id_lote_abate_preco) FROM korva_pec.lote_abate_preco");
    };
    const QString pergunta =
        "Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?";

    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        dialogs->expectMessage(MessageKind::Confirmation, pergunta, ModalResult::No);
        korva::userClick(w.B_Sair);
    });
    EXPECT_EQ(liquidos(), "4500.0000/9 1000.0000/5 3600.0000/7");

    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        dialogs->expectMessage(MessageKind::Confirmation, pergunta, ModalResult::Yes);
        korva::userClick(w.B_Sair);
    });
    // (4500 − 30 − 4500 × 2.5 / 100) × 52.5 / 100 = 2287.6875; the second line has no discount.
    EXPECT_EQ(liquidos(), "2287.6875/10 1000.0000/5 3600.0000/7");

    // Only the second lot is left: asked again, and Yes clears it.
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        dialogs->expectMessage(MessageKind::Confirmation, pergunta, ModalResult::Yes);
        korva::userClick(w.B_Sair);
    });
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_pec.lote_abate_preco "
                     "WHERE (peso - desconto_peso - peso * coalesce(desconto, 0) / 100) "
                     "* (percentual_aproveitamento / 100) <> peso_liquido"), "0");
    altera(1, [&](TF_OrdemCompraDetalhe &w) { korva::userClick(w.B_Sair); });
}

// A new order from the register: the window opens on the inserted row with the session
// user's employee as the buyer, and the header's defaults.
TEST_F(DetalheTest, NewOrderTakesTheBuyerFromTheUsersEmployeeRow)
{
    exec("UPDATE korva_pec.parametro_ordem_compra_gado SET informar_comprador_oc = 1");
    TF_OrdemCompra *r = abre();
    bool aberta = false;
    script->expect("F_OrdemCompraDetalhe", [&](korva::Form &f) {
        auto &w = static_cast<TF_OrdemCompraDetalhe &>(f);
        aberta = true;
        EXPECT_EQ(w.MainTable->state(), korva::DataSetState::Insert);
        EXPECT_EQ(campo(w, "Código Funcionário"), "7");
        EXPECT_EQ(campo(w, "Comprador Ordem Compra"), "Paulo Henrique Comprador");
        EXPECT_FALSE(w.Panel5->isHidden());
        EXPECT_EQ(w.activeControl(), w.DBEdit7);
        EXPECT_EQ(campo(w, "Situação"), "PE");
        EXPECT_TRUE(w.SpeedButton25->isEnabled());
        dialogs->expectMessage(MessageKind::Confirmation, TF_DetailGrid5::IDS_1(), ModalResult::No);
        korva::userClick(w.B_Sair);
    });
    korva::userClick(r->B_Novo);
    EXPECT_TRUE(aberta);
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_pec.ordem_compra_gado"), "0");
}
