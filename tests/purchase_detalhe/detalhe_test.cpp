// The order detail window: opening from the register, the state-button rules, the tab
// visibility, the session's lot-price switch and the closing sequence.
#include "detalhe_fixture.h"

#include "arquivo_temporario.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/ui/translation_dispatcher.h"
#include "support/portuguese_texts.h"

#include <QFile>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <libpq-fe.h>

#include <cstdio>
#include <string>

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
        EXPECT_TRUE(w.paginaItens()->Q_Item_Ordem_Compra_Gado.isActive());
        EXPECT_TRUE(w.paginaFormasPagamento()->Q_Forma_Pagamento.isActive());
        EXPECT_TRUE(w.paginaLotes()->Q_LoteAbate.isActive());
        EXPECT_TRUE(w.Q_ContratoVenda.isActive());
        // Every tab's sets open when the tab is entered.
        for (QWidget *aba : {w.TabSheet5, w.TabSheet9, w.TabSheet12, w.TabSheet3, w.tabMonitoramento}) {
            w.PageControl2->setCurrentWidget(aba);
            EXPECT_EQ(w.PageControl2->currentWidget(), aba);
        }
        EXPECT_TRUE(w.paginaAdiantamentos()->Q_Adiantamento.isActive());
        EXPECT_TRUE(w.paginaAdiantamentos()->Q_Total_Adiantamento.isActive());
        EXPECT_TRUE(w.paginaRecebimentos()->Q_Recebimento.isActive());
        EXPECT_EQ(w.paginaAdiantamentos()->txtTotalAdiantado->text(), "0,00");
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
            for (QWidget *o : {static_cast<QWidget *>(w.paginaTabelaDesconto()->btnIncluirTabelaDesconto),
                               static_cast<QWidget *>(w.ckbNegociacaoMercadoFuturo),
                               static_cast<QWidget *>(w.paginaItens()->SpeedButton6),
                               static_cast<QWidget *>(w.paginaItens()->SpeedButton11),
                               static_cast<QWidget *>(w.paginaFormasPagamento()->SpeedButton15)})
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
            visiveis += w.paginaRecebimentos()->pnlOrdemRecebimento->isHidden() ? '0' : '1';
            aba(w.PageControl2, w.TabSheet12);
            aba(w.paginaLotes()->pcLotePreco, w.paginaLotes()->TabSheetPesoVivo);
            EXPECT_EQ(visiveis, c.visiveis);
            EXPECT_TRUE(w.paginaTabelaDesconto()->Q_TabelaDesconto.isActive() == (visiveis.at(2) == '1'));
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
        exec("UPDATE korva_rh.funcionario SET alterar_valor_negociado = 1 "
             "WHERE codigo_funcionario = 7"); // the routine checks the right itself
        exec("CALL pkg_ordem_compra_gado.gera_log_modificao_oc(1)");
        TF_OrdemCompra::AtualizaSituacaoLida(*w.MainTable); // as "&Modificar" does after it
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
        korva::userClick(w.B_Sair); // unchanged: no save question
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

// A new order typed in the window and saved through the register's save rules; a refused rule
// keeps the window open with the typed values; "&Exclui" deletes the order.
TEST_F(DetalheTest, NewOrderIsSavedThroughTheSaveRulesAndDeletedFromTheRegister)
{
    TF_OrdemCompra *r = abre();
    script->expect("F_OrdemCompraDetalhe", [&](korva::Form &f) {
        auto &w = static_cast<TF_OrdemCompraDetalhe &>(f);
        digita(w, w.DBEdit1, "2001");
        EXPECT_EQ(campo(w, "Assessor Pecuário"), "Renata Albuquerque Pires");
        // Without an owner the rule refuses: the window stays open with what was typed.
        dialogs->expectMessage(MessageKind::Warning, "ATENÇÃO! É necessário informar o Pecuarista!");
        korva::userClick(w.B_Grava);
    });
    script->expect("F_OrdemCompraDetalhe", [&](korva::Form &f) {
        auto &w = static_cast<TF_OrdemCompraDetalhe &>(f);
        EXPECT_EQ(w.MainTable->state(), korva::DataSetState::Insert);
        EXPECT_EQ(campo(w, "Código Assessor"), "2001");
        EXPECT_EQ(w.activeControl(), w.DBEdit2) << "the rule focuses the owner";
        digita(w, w.DBEdit2, "1001");
        digita(w, w.DBEdit3, "1");
        digita(w, w.DBEdt_Procedencia, "FRI");
        digita(w, w.DBEdit4, "1");
        digita(w, w.DBEdit6, "1");
        EXPECT_EQ(campo(w, "Pecuarista"), "Joaquim Ferreira Bastos");
        EXPECT_EQ(campo(w, "Propriedade Rural"), "Fazenda Boa Esperança");
        EXPECT_EQ(campo(w, "Cidade"), "Campo Grande");
        EXPECT_EQ(campo(w, "UF"), "MS");
        EXPECT_EQ(campo(w, "Distância Total"), "92");
        EXPECT_EQ(campo(w, "DESCRICAO_DESTINO_ABATE"), "Frigorífico");
        EXPECT_EQ(campo(w, "RASTREADO"), "1");
        EXPECT_EQ(campo(w, "Descrição Moeda"), "Real");
        EXPECT_EQ(campo(w, "Razão Social Transportadora"), "Transportes Boiadeiro Ltda");
        korva::userClick(w.B_Grava);
    });
    korva::userClick(r->B_Novo);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(scalar("SELECT id_entidade_acessor || ' ' || id_entidade_proprietario || ' ' || "
                     "id_propriedade_rural || ' ' || id_destino_abate || ' ' || codigo_indice || ' ' "
                     "|| sequencial_transportadora || ' ' || codigo_funcionario || ' ' || situacao "
                     "FROM korva_pec.ordem_compra_gado"),
              "2 1 1 1 1 1 7 PE");

    // Delete: the register's row goes through the detail window's delete question.
    ASSERT_EQ(r->MainTable->recordCount(), 1);
    dialogs->expectMessage(MessageKind::Confirmation, TF_DetailGrid5::IDS_0(), ModalResult::Yes);
    korva::userClick(r->B_Exclui);
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_pec.ordem_compra_gado"), "0");
    EXPECT_EQ(F_OrdemCompraDetalhe, nullptr);
}

// The header's code fields as a table: each typed code, the message it gives, and what the
// order row holds afterwards (and whether the focus stayed in the field).
TEST_F(DetalheTest, HeaderCodeFieldsValidateTheirCodes)
{
    exec("INSERT INTO korva_pec.historico_bloqueio_propriedade (id_historico_bloqueio, "
         "id_propriedade_rural, data, situacao, motivo, situacao_aprovacao) VALUES "
         "(1, 3, LOCALTIMESTAMP(0) - interval '2 days', 'L', NULL, NULL), "
         "(2, 3, LOCALTIMESTAMP(0), 'B', 'Embargo ambiental', NULL)");
    struct Caso
    {
        const char *nome;
        const char *campoTela; // DBEdit1 assessor, DBEdit2 owner, DBEdit3 property, DBEdit7 buyer
        const char *texto;
        MessageKind tipo;
        const char *mensagem; // empty: no message
        const char *coluna;
        const char *valor; // the column afterwards
        bool focoFica;
    };
    const QList<Caso> casos = {
        {"active assessor", "DBEdit1", "2001", MessageKind::Information, "", "Assessor Pecuário",
         "Renata Albuquerque Pires", false},
        {"inactive assessor", "DBEdit1", "2002", MessageKind::Error,
         "Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro "
         "de Entidades! ", "Código Assessor", "2002", true},
        {"assessor of another type", "DBEdit1", "1001", MessageKind::Information,
         "O Código selecionado não é um assessor valido! ", "Código Assessor", "", true},
        {"assessor 0", "DBEdit1", "0", MessageKind::Information, "", "ID_ENTIDADE_ACESSOR", "", false},
        {"owner not a rancher", "DBEdit2", "2001", MessageKind::Information,
         "O Código selecionado não é um pecuarista válido! ", "Pecuarista", "", true},
        // A refused property keeps its code in the field, with no name beside it: the old
        // property's name would read as if that one were still chosen.
        {"blocked property", "DBEdit3", "3", MessageKind::Warning,
         "Atenção! Propriedade Rural Bloqueada!\rMotivo: Embargo ambiental", "Propriedade Rural",
         "", true},
        {"blocked property's code", "DBEdit3", "3", MessageKind::Warning,
         "Atenção! Propriedade Rural Bloqueada!\rMotivo: Embargo ambiental", "ID_PROPRIEDADE_RURAL",
         "3", true},
        {"property of another owner", "DBEdit3", "2", MessageKind::Warning,
         "ATENÇÃO! A proriedade rural informada não pertence a este produtor.", "Propriedade Rural",
         "", true},
        {"property of another owner's code", "DBEdit3", "2", MessageKind::Warning,
         "ATENÇÃO! A proriedade rural informada não pertence a este produtor.",
         "ID_PROPRIEDADE_RURAL", "2", true},
        {"unknown buyer", "DBEdit7", "999", MessageKind::Information,
         "O Código selecionado não é um Funcionário Comprador válido! ", "Código Funcionário", "",
         true},
        {"inactive buyer", "DBEdit7", "8", MessageKind::Error,
         "Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de "
         "Entidades! ", "Comprador Ordem Compra", "Comprador Inativo", true},
    };
    exec("UPDATE korva_pec.parametro_ordem_compra_gado SET informar_comprador_oc = 1");
    ordem(1, 0, "PE");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            auto *edit = w.findChild<QLineEdit *>(c.campoTela);
            ASSERT_NE(edit, nullptr);
            if (*c.mensagem)
                dialogs->expectMessage(c.tipo, c.mensagem);
            digita(w, edit, c.texto);
            EXPECT_EQ(campo(w, c.coluna), c.valor);
            EXPECT_EQ(w.activeControl() == edit, c.focoFica)
                << (w.activeControl() ? w.activeControl()->objectName().toStdString() : "none");
            EXPECT_EQ(dialogs->pendingCount(), 0);
            digita(w, edit, ""); // the user empties the field to leave it
        });
    }
}

// Owner and property rules that change other columns.
TEST_F(DetalheTest, OwnerFunruralApprovedBlockAndTaxTableOfANewProperty)
{
    // A legal-person owner whose rancher row highlights Funrural: 1 on a new order.
    TF_OrdemCompra *r = abre();
    script->expect("F_OrdemCompraDetalhe", [&](korva::Form &f) {
        auto &w = static_cast<TF_OrdemCompraDetalhe &>(f);
        EXPECT_EQ(campo(w, "Funrural"), "0");
        digita(w, w.DBEdit2, "1002");
        EXPECT_EQ(campo(w, "Funrural"), "1");
        EXPECT_EQ(campo(w, "PREVIDENCIA"), "Segurado Especial");
        EXPECT_FALSE(w.DBCheckBox4->isHidden());
        digita(w, w.DBEdit2, "1001"); // a natural person without the highlight
        EXPECT_EQ(campo(w, "Funrural"), "0");
        EXPECT_TRUE(w.DBCheckBox4->isHidden());
        w.MainTable->cancel();
        korva::userClick(w.B_Sair);
    });
    korva::userClick(r->B_Novo);

    // A block approved anyway lets the property through; the new state's tax values go to the
    // items, copied by the server.
    exec("INSERT INTO korva_pec.historico_bloqueio_propriedade (id_historico_bloqueio, "
         "id_propriedade_rural, data, situacao, motivo, situacao_aprovacao) VALUES "
         "(1, 3, LOCALTIMESTAMP(0), 'B', 'Embargo', 'A')");
    ordem(1, 0, "PE");
    exec("INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, "
         "id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba, valor_pauta) "
         "VALUES (1, 1, 1, 10, 18, 300.00, 2150.00), (2, 1, 2, 5, 14, 280.00, 1800.00)");
    korva::click(r->B_Localiza);
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        w.setActiveControl(w.DBEdit3); // entering keeps the property as it was
        digita(w, w.DBEdit3, "3");
        EXPECT_EQ(campo(w, "Propriedade Rural"), "Fazenda Santa Luzia");
        EXPECT_EQ(campo(w, "UF"), "GO");
        EXPECT_EQ(campo(w, "Distância Total"), "230");
        EXPECT_EQ(w.paginaItens()->Q_Item_Ordem_Compra_Gado.fieldByName("Valor Pauta")->displayText(), "2.380,50");
    });
    EXPECT_EQ(scalar("SELECT string_agg(valor_pauta::text, ' ' ORDER BY id_item_ordem_compra_gado) "
                     "FROM korva_pec.item_ordem_compra_gado"),
              "2380.50 1999.99");
}

// The approved-order lock, in its opening form: with the negotiation locked, the dates stay
// editable and the slaughter type, weighing, negotiation type and currency do not; the payment
// terms of a received order stay open until its lot is settled.
TEST_F(DetalheTest, ApprovedOrderLockWithAndWithoutTheNegotiationLock)
{
    struct Caso
    {
        const char *situacao;
        int bloqueio;      // BLOQ_NEGOCIACAO_OC_APROVADA
        bool acerto;       // the current lot has a settlement
        QString esperado;  // enabled: dates, slaughter type, weighing, negotiation type,
                           // currency, currency button, terms include; terms grid editable;
                           // assessor, owner, property codes
    };
    const QList<Caso> casos = {
        {"AP", 0, false, "00111110000"},
        {"AP", 1, false, "11000000000"},
        {"RE", 0, false, "00111111000"},
        {"RE", 0, true, "00111110000"},
        {"FE", 1, false, "11000000000"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + " lock " + std::to_string(c.bloqueio)
                     + (c.acerto ? " settled" : ""));
        exec("TRUNCATE korva_pec.ordem_compra_gado CASCADE");
        exec("UPDATE korva_pec.parametros SET aprovacao_ordem_compra = 1, bloq_negociacao_oc_aprovada = "
             + std::to_string(c.bloqueio));
        ordem(1, 0, c.situacao);
        if (c.acerto)
            exec("INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, "
                 "sequencia) VALUES (1, 1, 1, 1);"
                 "INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa) "
                 "VALUES (1, 1, 1);"
                 "INSERT INTO korva_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) "
                 "VALUES (1, 1, 1)");
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            QString estado;
            for (QWidget *x : {static_cast<QWidget *>(w.DBDateEmbarque),
                               static_cast<QWidget *>(w.DBDateAbate),
                               static_cast<QWidget *>(w.cxDBRadioGroup1),
                               static_cast<QWidget *>(w.DBCheckBox2),
                               static_cast<QWidget *>(w.rgPesoMorto), static_cast<QWidget *>(w.DBEdit4),
                               static_cast<QWidget *>(w.b_moeda), static_cast<QWidget *>(w.paginaFormasPagamento()->SpeedButton15)})
                estado += x->isEnabled() ? '1' : '0';
            estado += w.paginaFormasPagamento()->DBGrid14->isReadOnly() ? '0' : '1';
            for (QWidget *x : {static_cast<QWidget *>(w.DBEdit1), static_cast<QWidget *>(w.DBEdit2)})
                estado += x->isEnabled() ? '1' : '0';
            EXPECT_EQ(estado, c.esperado);
        });
        F_OrdemCompra->free();
        F_OrdemCompra = nullptr;
    }
}

// Opening an order writes its state description; an order opened and left untouched must not
// ask to be saved, whatever its state.
TEST_F(DetalheTest, AnUnchangedOrderIsLeftWithoutASaveQuestion)
{
    for (const char *situacao : {"PE", "FE", "AP", "CA", "AC"}) {
        SCOPED_TRACE(situacao);
        exec("TRUNCATE korva_pec.ordem_compra_gado CASCADE");
        ordem(1, 0, situacao);
        bool aberta = false;
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            aberta = true;
            EXPECT_FALSE(RegistroAlterado(w.MainTable));
            korva::userClick(w.B_Sair); // an unexpected question fails the test
            EXPECT_NE(w.modalResult(), korva::ModalResult::None);
        });
        EXPECT_TRUE(aberta);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        F_OrdemCompra->free();
        F_OrdemCompra = nullptr;
    }
}

// Without billing from the order, an order whose current lot has a closed settlement opens
// read-only: nothing but leaving.
TEST_F(DetalheTest, AClosedSettlementOpensTheOrderReadOnly)
{
    ordem(1, 0, "AC");
    exec("INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia) "
         "VALUES (1, 1, 1, 1);"
         "INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, encerrado) "
         "VALUES (1, 1, 1, 1), (2, 1, 1, 1);"
         "UPDATE korva_pec.acerto SET cancelado = 1 WHERE id_acerto = 2;"
         "INSERT INTO korva_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (1, 2, 1)");
    // Only a cancelled settlement: the order stays editable.
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        EXPECT_FALSE(w.DBEdit1->isReadOnly());
        EXPECT_TRUE(w.B_Grava->isEnabled());
    });
    exec("INSERT INTO korva_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (2, 1, 1)");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        EXPECT_TRUE(w.DBEdit1->isReadOnly());
        EXPECT_TRUE(w.DBEdt_Procedencia->isReadOnly());
        EXPECT_FALSE(w.SpeedButton12->isEnabled());
        EXPECT_FALSE(w.B_Grava->isEnabled());
        EXPECT_FALSE(w.B_Novo->isEnabled());
        EXPECT_FALSE(w.cxDBRadioGroup1->isEnabled());
        EXPECT_FALSE(w.DBCheckBox2->isEnabled());
        EXPECT_TRUE(w.paginaFormasPagamento()->DBGrid14->isReadOnly());
        EXPECT_TRUE(w.B_Sair->isEnabled());
    });
}

// Over a slow link every read counts: the opening reads the lots once (the state rules' read
// serves the opening's step) and refreshes the focused lot from that read.
TEST_F(DetalheTest, TheOpeningReadsTheLotsOnceAndRefreshesTheFocusedLot)
{
    ordem(1, 0, "PE");
    exec("INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia) "
         "VALUES (1, 1, 1, 1)");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        TP_OrdemCompraDetalheLotes &lotes = *w.paginaLotes();
        EXPECT_EQ(lotes.leiturasLotes(), 1);
        EXPECT_EQ(lotes.loteAtual(), 1);
        ASSERT_TRUE(lotes.Q_TotalLAPreco.isActive());
        EXPECT_EQ(lotes.Q_TotalLAPreco.paramByName(QStringLiteral("id_lote_abate")).value().toDouble(), 1);
        // Entering the tab reads them again, once.
        w.PageControl2->setCurrentWidget(w.TabSheet12);
        EXPECT_EQ(lotes.leiturasLotes(), 2);
        EXPECT_EQ(lotes.loteAtual(), 1);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Slaughter type, destination, currency, carrier and freight payer.
TEST_F(DetalheTest, NegotiationAndLogisticsFields)
{
    TF_OrdemCompra *r = abre();
    script->expect("F_OrdemCompraDetalhe", [&](korva::Form &f) {
        auto &w = static_cast<TF_OrdemCompraDetalhe &>(f);
        digita(w, w.DBEdit2, "1001");
        EXPECT_TRUE(w.pnlResponsavelAbate->isHidden());
        // "Terceiros": the owner becomes the responsible; "Próprio" clears it again. The owner
        // has no third-party stock warehouse, which is said; the choice stays.
        dialogs->expectMessage(MessageKind::Warning,
                               "É Necessário Cadastrar um Almoxarifado do Tipo \"Estoque de "
                               "Terceiro\" para o Pecuarista 1001 - Joaquim Ferreira Bastos");
        w.cxDBRadioGroup1->findChildren<QRadioButton *>().at(1)->click();
        EXPECT_EQ(campo(w, "TIPO_ABATE"), "T");
        EXPECT_FALSE(w.pnlResponsavelAbate->isHidden());
        EXPECT_EQ(campo(w, "CODIGO_RESPONSAVEL_ABATE"), "1001");
        EXPECT_EQ(campo(w, "RESPONSAVEL_ABATE"), "Joaquim Ferreira Bastos");
        EXPECT_EQ(campo(w, "ID_ENTIDADE_RESPONSAVEL_ABATE"), "1");
        w.cxDBRadioGroup1->findChildren<QRadioButton *>().at(0)->click();
        EXPECT_EQ(campo(w, "TIPO_ABATE"), "P");
        EXPECT_TRUE(w.pnlResponsavelAbate->isHidden());
        EXPECT_EQ(campo(w, "CODIGO_RESPONSAVEL_ABATE"), "");

        // A destination typed in lower case is not the stored one.
        dialogs->expectMessage(MessageKind::Warning, "Sigla não cadastrada ou inativa!!");
        digita(w, w.DBEdt_Procedencia, "fri");
        EXPECT_EQ(campo(w, "SIGLA"), "");
        EXPECT_EQ(w.activeControl(), w.DBEdt_Procedencia);
        dialogs->expectMessage(MessageKind::Warning, "Sigla não cadastrada ou inativa!!");
        digita(w, w.DBEdt_Procedencia, "OLD"); // inactive
        digita(w, w.DBEdt_Procedencia, "FRI");
        EXPECT_EQ(campo(w, "DESCRICAO_DESTINO_ABATE"), "Frigorífico");
        EXPECT_EQ(campo(w, "ID_DESTINO_ABATE"), "1");

        // A currency that is not one of the configured ones: no description, no message.
        digita(w, w.DBEdit4, "2");
        EXPECT_EQ(campo(w, "Descrição Moeda"), "");
        digita(w, w.DBEdit4, "1");
        EXPECT_EQ(campo(w, "Descrição Moeda"), "Real");

        // Freight paid by the producer: the carrier goes and cannot be typed.
        digita(w, w.DBEdit6, "1");
        EXPECT_EQ(campo(w, "Razão Social Transportadora"), "Transportes Boiadeiro Ltda");
        w.FretePagador->findChildren<QRadioButton *>().at(1)->click();
        EXPECT_EQ(campo(w, "Tipo Frete"), "P");
        EXPECT_EQ(campo(w, "Código Transportadora"), "");
        EXPECT_EQ(campo(w, "Razão Social Transportadora"), "");
        EXPECT_TRUE(w.DBEdit6->isReadOnly());
        EXPECT_FALSE(w.b_transportadora->isEnabled());
        w.FretePagador->findChildren<QRadioButton *>().at(0)->click();
        EXPECT_FALSE(w.DBEdit6->isReadOnly());
        EXPECT_TRUE(w.b_transportadora->isEnabled());
        w.MainTable->cancel();
        korva::userClick(w.B_Sair);
    });
    korva::userClick(r->B_Novo);
}

// The futures box: ticking it on an order without a state makes it pending (yellow); an order
// already answered keeps its state and colour.
TEST_F(DetalheTest, FuturesNegotiationStateAndColour)
{
    exec("UPDATE korva_pec.parametro_ordem_compra_gado SET aceite_negociacao_futura = 1");
    ordem(1, 0, "PE");
    ordem(2, 0, "PE", "negociacao_mercado_futuro = 1, situacao_negociacao_m_futuro = 'A'");
    ordem(3, 0, "PE", "negociacao_mercado_futuro = 1, situacao_negociacao_m_futuro = 'R'");
    const auto cor = [](TF_OrdemCompraDetalhe &w) {
        return w.lblSituacaoMercadoFuturo->palette().color(QPalette::Window).name().toUpper();
    };
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        EXPECT_FALSE(w.gbMercadoFuturo->isHidden());
        EXPECT_TRUE(w.lblSituacaoMercadoFuturo->isHidden());
        korva::userClick(w.ckbNegociacaoMercadoFuturo);
        EXPECT_EQ(campo(w, "NEGOCIACAO_MERCADO_FUTURO"), "1");
        EXPECT_EQ(campo(w, "SITUACAO_NEGOCIACAO_M_FUTURO"), "P");
        EXPECT_EQ(campo(w, "DESCR_SIT_NEGOCIACAO_M_FUTURO"), "Pendente");
        EXPECT_FALSE(w.lblSituacaoMercadoFuturo->isHidden());
        EXPECT_EQ(cor(w), "#FFF493");
        EXPECT_TRUE(w.mmJustificaRecusa->isReadOnly());
        korva::userClick(w.ckbNegociacaoMercadoFuturo);
        EXPECT_EQ(campo(w, "SITUACAO_NEGOCIACAO_M_FUTURO"), "");
        EXPECT_TRUE(w.lblSituacaoMercadoFuturo->isHidden());
    });
    altera(2, [&](TF_OrdemCompraDetalhe &w) {
        EXPECT_TRUE(w.ckbNegociacaoMercadoFuturo->isChecked());
        EXPECT_EQ(campo(w, "SITUACAO_NEGOCIACAO_M_FUTURO"), "A");
        EXPECT_EQ(cor(w), "#9EBD79");
    });
    altera(3, [&](TF_OrdemCompraDetalhe &w) { EXPECT_EQ(cor(w), "#BD7176"); });
}

// The signature-card panel of a destination that requires the check, for the owner's newest
// card, and the card handed to the desktop only when it is an image or a PDF, under the last
// component of its stored name in the module's own temporary folder.
TEST_F(DetalheTest, SignatureCardStatesAndViewing)
{
    ordem(1, 0, "PE", "id_destino_abate = 2");
    struct Caso
    {
        const char *nome;
        const char *cartoes; // rows inserted for the owner (entity 1)
        QString texto;
        QString cor;
        bool botao;
    };
    const QString png = "decode('89504E470D0A1A0A0000000D49484452', 'hex')";
    const QList<Caso> casos = {
        {"no card", "", "Cartão de Assinatura não Anexado no Cadastro de Pecuarista", "#FF0000", false},
        {"retired card",
         "(1, 1, '2026-01-10 08:00', '2026-03-01', 'cartao.png', NULL)",
         "Cartão de Assinatura Expirado em 01/03/2026", "#FF0000", false},
        {"newest card in force",
         "(1, 1, '2026-01-10 08:00', '2026-03-01', 'antigo.png', NULL), "
         "(2, 1, '2026-04-02 09:00', NULL, 'C:\\\\cartoes\\\\..\\\\cartao joaquim.png', PNG)",
         "Cartão de Assinatura Anexado", "#00B900", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM korva_pec.pecuarista_assinatura");
        if (*c.cartoes)
            exec(QString("INSERT INTO korva_pec.pecuarista_assinatura (id_pecuarista_assinatura, "
                         "id_entidade, data_inclusao, data_vigencia, cartao_assinatura_nome, "
                         "cartao_assinatura_arquivo) VALUES %1")
                     .arg(QString(c.cartoes).replace("PNG", png))
                     .toStdString());
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            EXPECT_FALSE(w.pnlCartaoAssinatura->isHidden());
            EXPECT_EQ(w.lblCartaoAssinatura->text(), c.texto);
            EXPECT_EQ(w.pnlCartaoAssinatura->palette().color(QPalette::Window).name().toUpper(), c.cor);
            EXPECT_EQ(!w.bVisualizarCartaoAssinatura->isHidden(), c.botao);
            if (c.botao) {
                korva::userClick(w.bVisualizarCartaoAssinatura);
                ASSERT_EQ(dialogs->openedDocuments().size(), 1);
                const QString caminho = dialogs->openedDocuments().at(0);
                EXPECT_TRUE(caminho.endsWith("/cartao joaquim.png")) << caminho.toStdString();
                EXPECT_TRUE(caminho.startsWith(PastaTemporaria()));
                QFile arquivo(caminho);
                ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
                EXPECT_TRUE(arquivo.readAll().startsWith("\x89PNG"));
            }
        });
    }
    // A card that is neither an image nor a PDF is not handed to the desktop.
    exec("UPDATE korva_pec.pecuarista_assinatura SET cartao_assinatura_arquivo = "
         "convert_to('MZ executável', 'UTF8'), cartao_assinatura_nome = 'cartao.exe' "
         "WHERE id_pecuarista_assinatura = 2");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        korva::userClick(w.bVisualizarCartaoAssinatura);
    });
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.at(0).startsWith("Erro ao Carregar o Cartão de Assinatura!")) << errors.at(0).toStdString();
    EXPECT_EQ(dialogs->openedDocuments().size(), 1) << "only the image of before";
    // Without a destination that asks for it, no panel.
    exec("UPDATE korva_pec.ordem_compra_gado SET id_destino_abate = 1");
    korva::click(F_OrdemCompra->B_Localiza);
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        EXPECT_TRUE(w.pnlCartaoAssinatura->isHidden());
        EXPECT_TRUE(w.bVisualizarCartaoAssinatura->isHidden());
    });
    RemovePastaTemporaria();
}

// The assessor decides the commission: a fixed value typed per lot shows the value field; a
// rate per species shows the items' rate column and, on an order re-opened for modification,
// rewrites the items' rates (a species without a rate stops at that item with its message);
// on a pending order the items keep their rates.
TEST_F(DetalheTest, AssessorCommissionTypeRatesTheItems)
{
    exec("INSERT INTO korva_pec.tipo_comissao VALUES (1, 'Por espécie', 'P', 'E', 1), "
         "(2, 'Fixo', 'F', NULL, 0);"
         "INSERT INTO korva_pec.tipo_comissao_especie VALUES (1, 1, 1.25);"
         "INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES "
         "(6, 2003, 'Assessor de Valor Fixo');"
         "INSERT INTO korva_ven.relacionamento_entidade VALUES (6, 60);"
         "INSERT INTO korva_pec.assessor_pecuario VALUES (2, 1), (6, 2);"
         "UPDATE korva_pec.parametros SET aprovacao_ordem_compra = 0;"
         // Re-rated items are posted through the item rules: complete items of classed species.
         "INSERT INTO korva_pec.raca (id_raca, codigo_raca, descricao) VALUES (1, 'NEL', 'Nelore');"
         "INSERT INTO korva_pec.classificacao_pesagem (id_classificacao_pesagem, descricao, "
         "id_especie_gado, codigo_empresa) VALUES (1, 'Boi', 1, 1), (2, 'Vaca', 2, 1)");
    const auto itens = [&] {
        return scalar("SELECT string_agg(coalesce(aliquota_comissao::text, '-'), ' ' "
                      "ORDER BY id_item_ordem_compra_gado) FROM korva_pec.item_ordem_compra_gado");
    };
    ordem(1, 0, "PE", "id_entidade_acessor = 6");
    ordem(2, 0, "FE", "id_entidade_acessor = 6, id_modifica_oc = 5");
    exec("INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, "
         "id_ordem_compra_gado, id_especie_gado, quantidade, aliquota_comissao, id_raca, "
         "peso_medio, valor_arroba) VALUES "
         "(1, 1, 1, 10, 0.50, 1, 18, 300), (2, 2, 1, 10, 0.50, 1, 18, 300), "
         "(3, 2, 2, 4, 0.50, 1, 14, 280)");

    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        EXPECT_TRUE(w.digita_comissao);
        EXPECT_FALSE(w.paginaLotes()->DBEditValorComissao->isHidden());
        EXPECT_FALSE(w.paginaItens()->DBGrid13->column(7).visible) << "no rate per species";
        digita(w, w.DBEdit1, "2001");
        EXPECT_FALSE(w.digita_comissao);
        EXPECT_TRUE(w.paginaLotes()->DBEditValorComissao->isHidden());
        EXPECT_TRUE(w.paginaItens()->DBGrid13->column(7).visible);
    });
    EXPECT_EQ(itens(), "0.50 0.50 0.50") << "a pending order's items keep their rates";

    altera(2, [&](TF_OrdemCompraDetalhe &w) {
        digita(w, w.DBEdit1, "2001");
        EXPECT_EQ(w.vAssessorAnterior, 2001);
    });
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.at(0), "Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique "
                            "as Espécies informadas nos itens no Tipo de Comissão [1]");
    EXPECT_EQ(itens(), "0.50 1.25 0.50") << "the item before the missing rate took its rate";
}

// Entering "Lotes Abate" saves an order that has no settlement yet and goes on editing it; an
// order with one is not saved there.
TEST_F(DetalheTest, EnteringTheLotsTabSavesAnOrderWithoutSettlement)
{
    ordem(1, 0, "PE");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        w.MainTable->fieldByName("Observação")->setAsString("Pesar no balanção da fazenda");
        w.PageControl2->setCurrentWidget(w.TabSheet12);
        EXPECT_EQ(w.MainTable->state(), korva::DataSetState::Edit);
        EXPECT_EQ(scalar("SELECT observacao FROM korva_pec.ordem_compra_gado"),
                  "Pesar no balanção da fazenda");
    });
    exec("INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa) VALUES (1, 1, 1)");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        w.MainTable->fieldByName("Observação")->setAsString("Outra observação");
        w.PageControl2->setCurrentWidget(w.TabSheet12);
        EXPECT_EQ(scalar("SELECT observacao FROM korva_pec.ordem_compra_gado"),
                  "Pesar no balanção da fazenda");
    });
}

// With billing from the order, the settlement button of a calculated order follows its priced
// lots and its settlements' invoices.
TEST_F(DetalheTest, SettlementButtonFollowsPricedLotsAndInvoices)
{
    exec("UPDATE korva.config_korva SET gera_faturamento_ordem_compra = 1");
    ordem(1, 0, "AC");
    exec("INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia) "
         "VALUES (1, 1, 1, 1);"
         "INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, "
         "valor_unitario, id_especie_gado_nota, especie_pauta, desconto, peso_liquido, peso, "
         "desconto_peso, percentual_aproveitamento) VALUES (1, 1, 'M', 310.00, 1, 1, 0, 500, 500, 0, 100)");
    struct Caso
    {
        const char *nome;
        const char *sql;
        bool habilitado;
    };
    const QList<Caso> casos = {
        {"no settlement with invoices", "", false},
        {"closed settlement with an invoice",
         "INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, "
         "id_entidade_fornecedor) VALUES (1, 1, 9, 1);"
         "INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, encerrado) "
         "VALUES (1, 1, 1, 1);"
         "INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, id_nota_entrada) "
         "VALUES (1, 1, 1)",
         true},
        {"price lines without the invoice species",
         "UPDATE korva_pec.lote_abate_preco SET id_especie_gado_nota = NULL", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.sql)
            exec(c.sql);
        altera(1, [&](TF_OrdemCompraDetalhe &w) { EXPECT_EQ(w.paginaLotes()->btnAcerto->isEnabled(), c.habilitado); });
        F_OrdemCompra->free();
        F_OrdemCompra = nullptr;
    }
}

// "&Novo" inside the window saves the order shown and starts a new one in the same window.
TEST_F(DetalheTest, NewInsideTheWindowSavesAndStartsAnotherOrder)
{
    ordem(1, 0, "PE");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        w.MainTable->fieldByName("Observação")->setAsString("Primeira ordem");
        korva::userClick(w.B_Novo);
        EXPECT_EQ(scalar("SELECT observacao FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"),
                  "Primeira ordem");
        EXPECT_EQ(w.MainTable->state(), korva::DataSetState::Insert);
        EXPECT_EQ(campo(w, "Código Funcionário"), "7");
        EXPECT_EQ(campo(w, "Situação"), "PE");
        EXPECT_EQ(w.activeControl(), w.DBEdit1);
        EXPECT_EQ(w.PageControl2->currentWidget(), w.TabSheet2);
        EXPECT_TRUE(w.DBEdit2->isEnabled());
        EXPECT_EQ(w.paginaItens()->Q_Item_Ordem_Compra_Gado.recordCount(), 0);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// In Spanish and in English the window and every tab show no Portuguese caption, hint or column
// title, and its messages speak the language; back in Portuguese they do not.
TEST_F(DetalheTest, EveryTabSpeaksSpanishAndEnglish)
{
    ordem(1, 0, "PE");
    const QStringList catalogos{QStringLiteral("src/framework/translations/korva_framework"),
                                QStringLiteral("src/platform/ui/translations/korva_platform_ui"),
                                QStringLiteral("src/purchase/translations/korva_purchase_detalhe")};
    auto restaura = qScopeGuard([&] { app->translations().setActiveLanguage(1); });
    const struct
    {
        int idioma;
        const char *codigo;
        const char *mensagem;
    } casos[] = {
        {2, "es", "¡Sigla no registrada o inactiva!"},
        {3, "en", "Code not registered or inactive!"},
        {1, "pt", "Sigla não cadastrada ou inativa!!"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.codigo);
        app->translations().setActiveLanguage(caso.idioma);
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            for (QWidget *aba : {w.TabSheet5, w.TabSheet9, w.TabSheet12, w.TabSheet3,
                                 w.tabMonitoramento})
                w.PageControl2->setCurrentWidget(aba);
            if (caso.idioma != 1) {
                EXPECT_EQ(korva::test::portugueseTexts(&w, catalogos, caso.codigo)
                              .join('\n')
                              .toStdString(),
                          "");
                EXPECT_NE(w.windowTitle(), "Ordem de Compra");
            } else {
                EXPECT_FALSE(korva::test::portugueseTexts(&w, catalogos, "es").isEmpty());
            }
            // A message the window raises speaks the same language.
            w.PageControl2->setCurrentWidget(w.TabSheet2);
            w.PageControl1->setCurrentWidget(w.TabGeral);
            dialogs->expectMessage(MessageKind::Warning, QString::fromUtf8(caso.mensagem));
            digita(w, w.DBEdt_Procedencia, "fri");
            dialogs->verify();
        });
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Over a plant's link every round trip counts: opening the window costs the same number for an
// order with one item and one lot as for one with many items, lots and price lines.
TEST_F(DetalheTest, TheOpeningsRoundTripsDoNotGrowWithTheOrdersRows)
{
    ordem(1, 0, "PE");
    ordem(2, 0, "PE");
    exec("INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao) "
         "SELECT g, 'Espécie ' || g FROM generate_series(3, 20) g;"
         "INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, "
         "id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba, valor_pauta) "
         "SELECT g, CASE WHEN g = 1 THEN 1 ELSE 2 END, CASE WHEN g = 1 THEN 1 ELSE g - 1 END, 10, "
         "18, 300.00, 2150.00 FROM generate_series(1, 21) g;"
         "INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia) "
         "SELECT g, CASE WHEN g = 1 THEN 1 ELSE 2 END, g, g FROM generate_series(1, 6) g;"
         "INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, "
         "id_especie_gado, quantidade, quantidade_acerto, peso, desconto, desconto_peso, "
         "percentual_aproveitamento, peso_liquido) "
         "SELECT g, 1 + g % 6, 'V', 1 + g % 2, 10, 10, 4500.0, 0, 0, 100, 4500.0 "
         "FROM generate_series(1, 60) g");
    const auto idaEVolta = [&](int id) {
        return korva::test::roundTrips(conn.get(), [&](const std::function<void()> &fim) {
            altera(id, [&](TF_OrdemCompraDetalhe &) { fim(); });
        });
    };
    idaEVolta(1); // the register's first opening reads what it keeps
    const int poucas = idaEVolta(1);
    EXPECT_EQ(idaEVolta(2), poucas);
    EXPECT_GT(poucas, 5);
    EXPECT_LE(poucas, 20);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}
