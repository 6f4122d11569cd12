// The items and payment-term tabs of the order detail window, driven as the user does: an
// item added, changed and deleted through the editor with the totals recomputed and audit
// rows written; a term typed cell by cell into the grid and written when its row is posted.
#include "detalhe_fixture.h"

#include "U_OrdemCompraItens.h"
#include "U_LoginOrdemCompra.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/ui/application.h"
#include "platform/ui/popup_menu.h"

#include <QAction>

namespace {

class DetalheItensTest : public DetalheTest
{
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        exec(R"(
            TRUNCATE korva_pec.raca, korva_pec.classificacao_pesagem, korva_mat.forma_pagamento,
                     korva_fin.especie_titulo, korva_fin.parametros, korva.log_korva CASCADE;
            UPDATE korva.config_korva SET ativa_log_auditoria = 0;
            INSERT INTO korva_pec.raca (id_raca, codigo_raca, descricao) VALUES (1, 'NEL', 'Nelore');
            INSERT INTO korva_pec.classificacao_pesagem (id_classificacao_pesagem, descricao,
                id_especie_gado, codigo_empresa) VALUES (1, 'Boi', 1, 1), (2, 'Vaca', 2, 1);
            INSERT INTO korva_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo)
                VALUES (1, 'À vista', 0, 'VI'), (30, '30 dias', 30, 'PR');
            INSERT INTO korva_fin.especie_titulo VALUES (1, 'DP', 'Duplicata');
        )");
        ordem(1, 5, "PE");
        abate = QDate::fromString(QString::fromStdString(scalar(
                                      "SELECT to_char(data_abate, 'YYYY-MM-DD') "
                                      "FROM korva_pec.ordem_compra_gado")),
                                  Qt::ISODate);
    }

    QDate abate;

    static void digitaItem(TF_OrdemCompraItens &e, QLineEdit *edit, const QString &texto)
    {
        e.setActiveControl(edit);
        edit->selectAll();
        QTest::keyClicks(edit, texto);
    }

    // "Inclui" on the items tab: the editor takes 10 heads of species 1, Nelore, 18 arrobas at
    // 300, and saves (`antesDeGravar` runs just before).
    void incluiItem(TF_OrdemCompraDetalhe &w, const std::function<void()> &antesDeGravar = {})
    {
        script->expect("F_OrdemCompraItens", [antesDeGravar](korva::Form &f) {
            auto &e = static_cast<TF_OrdemCompraItens &>(f);
            digitaItem(e, e.DBEdit1, "1");
            digitaItem(e, e.DBEdit5, "NEL");
            digitaItem(e, e.DBEdit2, "10");
            digitaItem(e, e.DBEdit3, "18");
            digitaItem(e, e.DBEdit4, "300");
            e.setActiveControl(e.DBEdit2);
            if (antesDeGravar)
                antesDeGravar();
            korva::userClick(e.B_Grava);
        });
        korva::userClick(w.paginaItens()->SpeedButton6);
    }

    // "Altera" on the items tab: the editor takes the current item's new head count and saves.
    void alteraQuantidade(TF_OrdemCompraDetalhe &w, const QString &cabecas)
    {
        script->expect("F_OrdemCompraItens", [cabecas](korva::Form &f) {
            auto &e = static_cast<TF_OrdemCompraItens &>(f);
            digitaItem(e, e.DBEdit2, cabecas);
            e.setActiveControl(e.DBEdit3);
            korva::userClick(e.B_Grava);
        });
        korva::userClick(w.paginaItens()->SpeedButton11);
    }

    // Writes a cell as the grid's editor does, then moves to another column.
    static void celula(korva::DBGrid *grade, int coluna, const QString &texto, int proxima)
    {
        grade->setCurrentIndex(grade->model()->index(grade->currentIndex().row(), coluna));
        grade->model()->setData(grade->currentIndex(), texto, Qt::EditRole);
        grade->setCurrentIndex(grade->model()->index(grade->currentIndex().row(), proxima));
    }
};

} // namespace

// The totals beside the items show the stored order's figures as soon as the order opens, and
// the owner's Funrural rate uses the locale's decimal comma as every other figure does.
TEST_F(DetalheItensTest, TheTotalsAndTheFunruralRateShowWhenTheOrderOpens)
{
    exec("INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado,"
         " id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba, situacao)"
         " VALUES (101, 1, 1, 1250, 18, 300.5, 'P');"
         "UPDATE korva_pec.ordem_compra_gado SET cabeca = 1250 WHERE id_ordem_compra_gado = 1;"
         "UPDATE korva_pec.parametros SET imprime_inss = 1, funrural_pessoa_fisica = 1.5,"
         " funrural_pessoa_juridica = 2.05, descricao_funrural = 'Funrural' WHERE codigo_empresa = 1;"
         "UPDATE korva_pec.pecuarista SET destaca_funrural = 1, tipo_pessoa = 'J',"
         " incidencia_funrural = NULL WHERE id_entidade = 1");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        EXPECT_EQ(w.paginaItens()->txtCabecas->text(), "1.250");
        EXPECT_EQ(w.paginaItens()->txtTotalCompra->text(), "6.761.250,00");
        EXPECT_EQ(w.paginaItens()->lblFunrural->text(), "2,05");
    });
    // An owner no rule applies to keeps the natural person's rate the opening shows.
    exec("UPDATE korva_pec.pecuarista SET destaca_funrural = 0 WHERE id_entidade = 1");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        EXPECT_EQ(w.paginaItens()->lblFunrural->text(), "1,5");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(DetalheItensTest, AnItemIsAddedChangedAndDeletedWithTheTotalsRecomputed)
{
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        incluiItem(w);
        EXPECT_EQ(w.paginaItens()->Q_Item_Ordem_Compra_Gado.recordCount(), 1);
        EXPECT_EQ(w.MainTable->fieldByName("Valor Total")->asString(), "54000");
        EXPECT_EQ(w.paginaItens()->txtCabecas->text(), "10");
        // The tax-table value of the property's state (MS) went into the item.
        EXPECT_EQ(scalar("SELECT valor_pauta = 2150 FROM korva_pec.item_ordem_compra_gado"), "t");
        EXPECT_EQ(w.MainTable->fieldByName("TOTAL_PAUTA")->asFloat(), 21500);

        alteraQuantidade(w, "12");
        EXPECT_EQ(w.MainTable->fieldByName("CABECA")->asFloat(), 12);

        dialogs->expectMessage(korva::MessageKind::Confirmation, "Deseja excluir registro?",
                               korva::ModalResult::Yes);
        korva::userClick(w.paginaItens()->SpeedButton13);
        EXPECT_TRUE(w.paginaItens()->Q_Item_Ordem_Compra_Gado.isEmpty());
        EXPECT_EQ(w.MainTable->fieldByName("Valor Total")->asFloat(), 0);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_pec.item_ordem_compra_gado"), "0");
    EXPECT_EQ(scalar("SELECT string_agg(action || ' ' || observacao, ' | ' ORDER BY action DESC) "
                     "FROM korva.log_korva WHERE form = 'F_OrdemCompraItens'"),
              "update Espécie: 1 - Quantidade: 10 - Peso: 18 - Valor: 300 | "
              "delete Espécie: 1 - Quantidade: 12 - Peso: 18 - Valor: 300");
}

// An item's save writes the order's head count and totals from its items at once, in the
// item's own scope, so the stored order never lags its stored items; the window's copy of the
// order goes on from there and saves. When another user stored the order while the item was
// typed, the totals still follow the items but the window's save of the order is refused.
TEST_F(DetalheItensTest, AnItemsSaveWritesTheOrdersTotalsOnTheServer)
{
    auto outro = korva::test::TestDatabase::instance().connect();
    const std::string totais = "SELECT cabeca || '/' || round(valor_total) FROM korva_pec.ordem_compra_gado";
    for (bool outroGravou : {false, true}) {
        SCOPED_TRACE(outroGravou);
        exec("DELETE FROM korva_pec.item_ordem_compra_gado;"
             "UPDATE korva_pec.ordem_compra_gado SET cabeca = 20, valor_total = 0");
        errors.clear();
        if (F_OrdemCompra) { // the register reads the order again
            F_OrdemCompra->free();
            F_OrdemCompra = nullptr;
        }
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            incluiItem(w, [&] {
                if (outroGravou)
                    korva::test::exec(outro.get(), "UPDATE korva_pec.ordem_compra_gado "
                                                   "SET observacao = 'outro comprador'");
            });
            EXPECT_EQ(scalar(totais), "10/54000");
            korva::userClick(w.B_Grava);
            if (outroGravou) // refused: the window stays open with its changes, left unsaved
                dialogs->expectMessage(korva::MessageKind::Confirmation,
                                       "Dados alterados. Deseja gravar o registro?",
                                       korva::ModalResult::No);
        });
        EXPECT_EQ(scalar(totais), "10/54000");
        if (outroGravou) {
            ASSERT_EQ(errors.size(), 1);
            EXPECT_TRUE(errors[0].contains("alterad")) << errors[0].toStdString();
            EXPECT_EQ(scalar("SELECT observacao FROM korva_pec.ordem_compra_gado"), "outro comprador");
        } else {
            EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        }
    }
}

// The totals an item's save wrote are the order's stored values: the window's order row holds
// them with nothing pending, so "Sair" right after adding, changing or deleting an item closes
// without asking to save an order the user did not change.
TEST_F(DetalheItensTest, AfterAnItemsSaveTheOrderHasNothingToSave)
{
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        incluiItem(w);
        EXPECT_EQ(w.MainTable->fieldByName("CABECA")->asFloat(), 10);
        EXPECT_FALSE(RegistroAlterado(w.MainTable));
        EXPECT_FALSE(w.MainTable->updatesPending());

        alteraQuantidade(w, "12");
        EXPECT_EQ(w.MainTable->fieldByName("CABECA")->asFloat(), 12);
        EXPECT_FALSE(RegistroAlterado(w.MainTable));

        korva::userClick(w.B_Sair); // no question: an unexpected one fails the test
        EXPECT_NE(w.modalResult(), korva::ModalResult::None);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(scalar("SELECT cabeca || '/' || round(valor_total) FROM korva_pec.ordem_compra_gado"),
              "12/64800");
}

TEST_F(DetalheItensTest, ATermTypedInTheGridIsWrittenWhenItsRowIsPosted)
{
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        korva::userClick(w.paginaFormasPagamento()->SpeedButton15);
        ASSERT_EQ(w.paginaFormasPagamento()->Q_Forma_Pagamento.state(), korva::DataSetState::Insert);
        korva::DBGrid *g = w.paginaFormasPagamento()->DBGrid14;
        celula(g, 0, "30", 2);
        EXPECT_EQ(w.paginaFormasPagamento()->Q_Forma_Pagamento.fieldByName("Descrição")->asString(), "30 dias");
        EXPECT_EQ(w.paginaFormasPagamento()->Q_Forma_Pagamento.fieldByName("DESCRICAO_FORMA_PAGAMENTO")->asString(), "A Prazo");
        // 30 days after the slaughter.
        EXPECT_EQ(w.paginaFormasPagamento()->Q_Forma_Pagamento.fieldByName("Data")->asDateTime().date(), abate.addDays(30));

        dialogs->expectMessage(korva::MessageKind::Warning, "Atenção, Espécie é um campo necessário");
        celula(g, 3, "ZZ", 4);
        EXPECT_EQ(g->selectedIndex(), 3);
        celula(g, 3, "DP", 4);
        EXPECT_EQ(w.paginaFormasPagamento()->Q_Forma_Pagamento.fieldByName("SEQUENCIAL_ESPECIE_TITULO")->asFloat(), 1);

        // A typed date stays when the same method is chosen again.
        celula(g, 4, abate.addDays(40).toString("dd/MM/yyyy"), 0);
        celula(g, 0, "30", 2);
        EXPECT_EQ(w.paginaFormasPagamento()->Q_Forma_Pagamento.fieldByName("Data")->asDateTime().date(), abate.addDays(40));

        dialogs->expectMessage(korva::MessageKind::Plain, "> 100");
        celula(g, 5, "100,01", 5);
        dialogs->expectMessage(korva::MessageKind::Plain, "> 100");
        dialogs->expectMessage(korva::MessageKind::Warning, "Soma do Percentual não deve ultrapassar 100%");
        celula(g, 5, "100,01", 0);
        EXPECT_EQ(g->selectedIndex(), 5); // refused at the cell
        EXPECT_EQ(scalar("SELECT count(*) FROM korva_pec.forma_pagamento_ordem_compra"), "0");
        celula(g, 5, "100", 0);
        EXPECT_EQ(w.paginaFormasPagamento()->Q_Forma_Pagamento.recordCount(), 1);
        EXPECT_EQ(scalar("SELECT count(*) FROM korva_pec.forma_pagamento_ordem_compra"), "1");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(scalar("SELECT codigo_forma_pagamento || ' ' || porcentagem || ' ' || forma_pagamento "
                     "|| ' ' || (data = data_abate + interval '40 days') || ' ' "
                     "|| sequencial_especie_titulo FROM korva_pec.forma_pagamento_ordem_compra f "
                     "JOIN korva_pec.ordem_compra_gado o USING (id_ordem_compra_gado)"),
              "30 100 PR true 1");
}

TEST_F(DetalheItensTest, ChangingAnItemOfAnApprovedOrderAsksForTheLogin)
{
    exec("INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, "
         "id_ordem_compra_gado, id_especie_gado, id_raca, quantidade, peso_medio, valor_arroba) "
         "VALUES (50, 1, 1, 1, 10, 18, 300)");
    exec("UPDATE korva_pec.ordem_compra_gado SET situacao = 'RE'");
    exec("UPDATE korva_pec.parametros SET validar_especie_negociada_oc = 1, aprovacao_ordem_compra = 0");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        ASSERT_TRUE(w.paginaItens()->SpeedButton11->isEnabled());
        // The login is cancelled: the change ends without a message; the audit row stays.
        script->expect("F_LoginOrdemCompra", [](korva::Form &f) { f.close(); });
        korva::userClick(w.paginaItens()->SpeedButton11);
        EXPECT_EQ(F_OrdemCompraItens, nullptr);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(scalar("SELECT count(*) FROM korva.log_korva WHERE action = 'update'"), "1");
}

TEST_F(DetalheItensTest, AnEmptyTermListIsReadAgainBeforeATermIsAdded)
{
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        ASSERT_TRUE(w.paginaFormasPagamento()->Q_Forma_Pagamento.isEmpty());
        // Another user stores a term meanwhile.
        exec("INSERT INTO korva_pec.forma_pagamento_ordem_compra "
             "SELECT 900, 1, 1, 1, data_abate, 40, 'VI' FROM korva_pec.ordem_compra_gado "
             "WHERE id_ordem_compra_gado = 1");
        korva::userClick(w.paginaFormasPagamento()->SpeedButton15);
        EXPECT_EQ(w.paginaFormasPagamento()->Q_Forma_Pagamento.state(), korva::DataSetState::Insert);
        EXPECT_EQ(w.paginaFormasPagamento()->Q_Forma_Pagamento.recordCount(), 2);
        w.paginaFormasPagamento()->Q_Forma_Pagamento.cancel();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(DetalheItensTest, APostedTermTakesTheFocusBackToTheGridsFirstColumn)
{
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        korva::userClick(w.paginaFormasPagamento()->SpeedButton15);
        korva::DataSet &f = w.paginaFormasPagamento()->Q_Forma_Pagamento;
        ASSERT_EQ(f.state(), korva::DataSetState::Insert);
        f.fieldByName("Código")->setAsInteger(1);
        f.fieldByName("DESCRICAO_FORMA_PAGAMENTO")->setAsString("A Vista");
        f.fieldByName("SEQUENCIAL_ESPECIE_TITULO")->setAsInteger(1);
        f.fieldByName("ESPECIE_TITULO")->setAsString("DP");
        f.fieldByName("Data")->setValue(QDateTime(abate, QTime()));
        f.fieldByName("Percentual")->setAsFloat(100);
        w.paginaFormasPagamento()->DBGrid14->setSelectedIndex(5);
        w.setActiveControl(w.DBEdit1);
        ASSERT_NE(w.activeControl(), w.paginaFormasPagamento()->DBGrid14);
        korva::Application::guard(w.paginaFormasPagamento()->DBGrid14, [&] { f.post(); });
        EXPECT_EQ(w.activeControl(), w.paginaFormasPagamento()->DBGrid14);
        EXPECT_EQ(w.paginaFormasPagamento()->DBGrid14->selectedIndex(), 0);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_pec.forma_pagamento_ordem_compra"), "1");
}

// Each line grid has its pop-up menu; an entry is enabled with its tab's button and runs it.
TEST_F(DetalheItensTest, LineGridMenusFollowTheirButtons)
{
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        TP_OrdemCompraDetalheAdiantamentos *A = w.paginaAdiantamentos();
        EXPECT_EQ(korva::popupMenu(w.paginaItens()->DBGrid13), w.PopupMenu2);
        EXPECT_EQ(korva::popupMenu(w.paginaFormasPagamento()->DBGrid14), w.PopupMenuFormaPagamento);
        EXPECT_EQ(korva::popupMenu(w.paginaAdiantamentos()->DBGrid15),
                  w.paginaAdiantamentos()->PopupMenuAdiantamento);
        EXPECT_EQ(korva::popupMenu(w.paginaRecebimentos()->DBGridRecebimento), w.paginaRecebimentos()->PopupMenuRecebimento);
        EXPECT_EQ(korva::popupMenu(w.paginaLotes()->cxGrid2), w.paginaLotes()->PopupMenuLote);
        const struct
        {
            QAction *entrada;
            QWidget *botao;
        } cases[] = {
            {w.Adiciona1, w.paginaItens()->SpeedButton6}, {w.Modifica1, w.paginaItens()->SpeedButton11},
            {w.Exclui1, w.paginaItens()->SpeedButton13},  {A->Adiciona2, A->SpeedButton18},
            {A->Modifica2, A->SpeedButton19}, {A->Exclui2, A->SpeedButton20},
            {w.Adiciona5, w.paginaFormasPagamento()->SpeedButton15}, {w.Exclui5, w.paginaFormasPagamento()->SpeedButton16},
        };
        for (const auto &k : cases) {
            SCOPED_TRACE(k.entrada->objectName().toStdString());
            EXPECT_EQ(k.entrada->isEnabled(), k.botao->isEnabled());
            const bool antes = k.botao->isEnabled();
            k.botao->setEnabled(!antes);
            EXPECT_EQ(k.entrada->isEnabled(), !antes);
            k.botao->setEnabled(antes);
            EXPECT_EQ(k.entrada->isEnabled(), antes);
        }
        // "&Adiciona" of the payment terms starts a term as its button does.
        ASSERT_TRUE(w.Adiciona5->isEnabled());
        w.Adiciona5->trigger();
        EXPECT_EQ(w.paginaFormasPagamento()->Q_Forma_Pagamento.state(), korva::DataSetState::Insert);
        w.paginaFormasPagamento()->Q_Forma_Pagamento.cancel();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Receipts are made in the receiving module: the receipt menu's entries stay off, with or
// without cattle received.
TEST_F(DetalheItensTest, TheReceiptMenuEntriesStayOff)
{
    exec("INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, "
         "codigo_empresa) VALUES (1, 1, 1)");
    for (bool recebido : {false, true}) {
        SCOPED_TRACE(recebido);
        if (recebido)
            exec("INSERT INTO korva_pec.item_recebimento_gado (id_item_recebimento_gado, "
                 "id_recebimento_gado, id_especie_gado, quantidade) VALUES (1, 1, 1, 20)");
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            w.PageControl2->setCurrentWidget(w.TabSheet9);
            for (QAction *a : {w.paginaRecebimentos()->Adiciona3, w.paginaRecebimentos()->Modifica3, w.paginaRecebimentos()->Exclui3})
                EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        });
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}
