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
