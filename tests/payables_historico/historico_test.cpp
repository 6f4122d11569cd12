// The payment history of a title: its five kinds of rows, the settled total with reversals
// netted, the direct payments outside modalities, colours, "Em Aberto", the printed history;
// an advance's balance; the foreign currencies in bank-movement order; the payee lookup.
#include "historico_fixture.h"

#include "C_Pesquisa.h"
#include "U_PesquisaGlobal5.h"
#include "U_TituloPagarConversao.h"
#include "U_TituloPagarFavorecido.h"
#include "U_TituloPagarTitulosAdiantamento.h"
#include "U_TituloPagarNotaEntrada.h"
#include "U_TituloPagarHistorico.h"

#include "platform/report/report_engine.h"
#include "platform/silent_abort.h"
#include "platform/ui/data/db_edit.h"
#include "platform/ui/data/db_text.h"
#include "platform/ui/speed_button.h"

#include <QScopeGuard>

using korva::MessageKind;

namespace {

// Title 2: a payment of 30, a payment of 20 later reversed, a return-invoice deduction of 10,
// an invoice payment of 5 awaiting the workflow (one approved in the workflow is not listed) and
// a payment of 7 made through a modality.
class HistoricoPagamentoTest : public HistoricoTest
{
protected:
    void SetUp() override
    {
        // Must come first: the base SetUp empties the bank movements and invoices and inserts
        // title 2, to which the rows below refer.
        HistoricoTest::SetUp();
        exec(R"(
            INSERT INTO korva_fin.movimento_bancario (id_movimento_bancario, codigo_banco, agencia,
                conta_corrente, codigo_especie, documento, situacao, usuario, data_criacao, data_movimento) VALUES
                (10, 237, '1234', '55501', 'TED', '9001', 'C', 'ANA', TIMESTAMP '2026-12-01 09:00', TIMESTAMP '2026-12-01'),
                (11, 237, '1234', '55501', 'TED', '9002', NULL, 'ANA', TIMESTAMP '2026-12-02 09:00', TIMESTAMP '2026-12-02'),
                (12, 237, '1234', '55501', 'EST', '9003', NULL, 'BETO', TIMESTAMP '2026-12-05 10:00', TIMESTAMP '2026-12-05'),
                (13, 237, '1234', '55501', 'TED', '9004', NULL, 'ANA', TIMESTAMP '2026-12-06 09:00', TIMESTAMP '2026-12-06');
            INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade,
                sequencial_titulo_pagar, valor) VALUES (5, 2, 7);
            INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
                id_movimento_bancario, id_titulo_pagar_modalidade, data_pagamento, valor_pago, moeda_pagamento,
                codigo_tipo_baixa, valor_bruto, acrescimo1, desconto1) VALUES
                (1, 2, 10, NULL, DATE '2026-12-01', 30, 1, 'PG', 31, 1, 2),
                (2, 2, 13, 5, DATE '2026-12-06', 7, 1, 'PG', 7, 0, 0);
            INSERT INTO korva_fin.estorno_pagamento VALUES (1, 11, 12, DATE '2026-12-05', 'BETO', TIMESTAMP '2026-12-05 10:00');
            INSERT INTO korva_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar,
                codigo_tipo_baixa, valor_bruto, valor_pago, moeda_pagamento) VALUES (1, 2, 'PG', 20, 20, 1);
            INSERT INTO korva_mat.nota_devolucao VALUES (1, 555);
            INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data,
                codigo_tipo_baixa, valor_liquido, usuario, data_criacao) VALUES
                (1, 2, DATE '2026-12-03', 'DV', 10, 'ANA', TIMESTAMP '2026-12-03 08:00');
            INSERT INTO korva_mat.nota_devolucao_abatimento VALUES (1, 1);
            INSERT INTO korva_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar,
                situacao, data, codigo_tipo_baixa, valor_liquido, usuario, data_criacao) VALUES
                (1, 2, 'P', DATE '2026-12-04', 'FT', 5, 'ANA', TIMESTAMP '2026-12-04 08:00'),
                (2, 2, 'A', DATE '2026-12-04', 'FT', 99, 'ANA', TIMESTAMP '2026-12-04 08:00');
        )");
    }
};

} // namespace

// Checks the history row by row in date order, then the colours, the filtered view and the open
// amount, all on one opened window. The later steps rely on the state the earlier ones leave.
TEST_F(HistoricoPagamentoTest, HistoryListsEveryKindOfRowAndNetsReversals)
{
    modifica(2, [&](TF_Titulo_Pagar_Detalhe &d) {
        korva::Query &b = d.paginaHistorico()->Q_Baixa;
        // The one reversal record gives two rows, the payment of movement 11 and the reversal of
        // movement 12. The workflow row of 99, whose situation is 'A', gives none, which leaves
        // six.
        ASSERT_EQ(b.recordCount(), 6);
        struct Linha { const char *data; int estorno; const char *situacao; const char *documento; const char *liquido; };
        // The document text joins the kind and number of the bank movement. A return invoice shows
        // its own number instead, and the workflow row, which has neither, shows empty brackets
        // followed by a blank.
        const Linha linhas[] = {
            {"01/12/2026", 0, "Aprovado", "(TED) 9001", "30,00"},
            {"02/12/2026", 0, "Aprovado", "(TED) 9002", "20,00"},
            {"03/12/2026", 0, "Aprovado", "(DEV-NF: 555)", "10,00"},
            {"04/12/2026", 0, "Aguardando Aprovação", "() ", "5,00"},
            {"05/12/2026", 1, "Aprovado", "(EST) 9003", "20,00"},
            {"06/12/2026", 0, "Aprovado", "(TED) 9004", "7,00"}};
        b.first();
        // VALOR_LIQUIDADO is a total repeated on every row, so it is checked inside the loop. The
        // 5 still awaiting approval is listed but is no part of the 47.
        for (const Linha &l : linhas) {
            SCOPED_TRACE(l.data);
            EXPECT_EQ(b.fieldByName("DATA")->asDateTime().date().toString("dd/MM/yyyy"), QString::fromUtf8(l.data));
            EXPECT_EQ(b.fieldByName("ESTORNO")->asInteger(), l.estorno);
            EXPECT_EQ(b.fieldByName("SITUACAO")->asString(), QString::fromUtf8(l.situacao));
            EXPECT_EQ(b.fieldByName("DOCUMENTO")->asString(), QString::fromUtf8(l.documento));
            EXPECT_EQ(b.fieldByName("VALOR_LIQUIDO")->displayText(), QString::fromUtf8(l.liquido));
            // The reversal and its payment net to nothing: 30 + 20 + 10 - 20 + 7.
            EXPECT_EQ(b.fieldByName("VALOR_LIQUIDADO")->displayText(), QStringLiteral("47,00"));
            b.next();
        }
        b.first();
        // Movement 10 is the one inserted with situation 'C', and its row carries the asterisk.
        // The amounts agree with the inserted payment: 31 gross plus 1 of additions less 2 of
        // discount is the 30 listed above.
        EXPECT_EQ(b.fieldByName("CONCILIADO")->asString(), QStringLiteral("*"));
        EXPECT_EQ(b.fieldByName("ACRESCIMOS")->asFloat(), 1.0);
        EXPECT_EQ(b.fieldByName("VALOR_BRUTO")->displayText(), QStringLiteral("31,00"));
        // Reversals red, every other row black.
        for (int linha = 0; linha < 6; ++linha) {
            // The drawing handler is called directly with a cell that holds only a row number, so
            // the colour can be read without painting the grid. Rows count from zero, which makes
            // the reversal of 5 December row 4.
            korva::DataSetModel::CellStyle cell;
            cell.row = linha;
            d.paginaHistorico()->DBGrid1DrawColumnCell(cell);
            EXPECT_EQ(cell.textColor, linha == 4 ? QColor(Qt::red) : QColor(Qt::black)) << linha;
        }
        // Direct payments outside modalities: 31 + 20 + 10 + 5 - 20 (gross), the history left
        // filtered.
        EXPECT_DOUBLE_EQ(d.paginaHistorico()->AbreHistoricoPagamento(), 46.0);
        // The payment of 7 made through the modality is the row left out. b refers to the tab's
        // own query, so the filter that AbreHistoricoPagamento leaves behind is visible here.
        EXPECT_EQ(b.recordCount(), 5);
        // "Em Aberto" shows the history's open amount: 100 less what was paid.
        EXPECT_EQ(d.paginaHistorico()->DBText33->text(), b.fieldByName("VALOR_ABERTO")->displayText());
        // An edit of the title row (a cost line, an occurrence) leaves it as the history wrote it.
        const QString aberto = d.paginaHistorico()->DBText33->text();
        // Without this, the comparisons below could pass with an empty text on both sides.
        ASSERT_FALSE(aberto.isEmpty());
        // edit() is called only from Browse, as the window may already have the title open for
        // editing.
        if (d.MainTable->state() == korva::DataSetState::Browse)
            d.MainTable->edit();
        // The text is compared after this write and again after the cancel, because both change
        // the title row underneath the label.
        d.MainTable->fieldByName("DESPESAS")->setAsFloat(1.0);
        EXPECT_EQ(d.paginaHistorico()->DBText33->text(), aberto);
        d.MainTable->cancel();
        EXPECT_EQ(d.paginaHistorico()->DBText33->text(), aberto);
    });
}

// Prepares the report without printing it, checks the positions in the design, then builds the
// pages and looks for the texts on the first one.
TEST_F(HistoricoPagamentoTest, PrintedHistoryMovesOpenAmountUpWithoutTheForeignLine)
{
    modifica(2, [&](TF_Titulo_Pagar_Detalhe &d) {
        EXPECT_TRUE(d.paginaHistorico()->b_imprimir->isEnabled());
        d.paginaHistorico()->PreparaRelatorioHistorico();
        korva::Report &r = *d.paginaHistorico()->RB_Relatorio;
        // No foreign currency is set up for this test, so its settled line is hidden and the open
        // amount takes the higher position. Caption and value must move together, hence the same
        // top for both.
        EXPECT_FALSE(r.findComponent("ppLabelLiquidado1")->visible);
        EXPECT_DOUBLE_EQ(r.findComponent("ppLabelEmAberto")->top, 21.96);
        EXPECT_DOUBLE_EQ(r.findComponent("ppValorEmAberto")->top, 21.96);
        const korva::ReportLayout layout = korva::ReportEngine::build(r);
        // texts(0) needs a first page, so an empty layout has to stop the test here.
        ASSERT_GE(layout.pageCount(), 1);
        const QStringList textos = layout.texts(0);
        EXPECT_TRUE(textos.contains("Histórico Pagamento"));
        EXPECT_TRUE(textos.contains("(DEV-NF: 555)"));
        EXPECT_TRUE(textos.contains("Em Aberto"));
        // Looks for the placed item and not its text: a value component left out of the page would
        // give an empty list even though its caption was printed.
        EXPECT_FALSE(layout.itemsOf(0, "ppValorEmAberto").empty());
    });
}

// Title 2 is worth 100: paid 30 and 7, a payment of 20 reversed, a return invoice of 10
// deducted; 5 await the workflow. Settled 47, open 53, updated 53 (no charges): the same figures
// on the tab and on paper, and settled plus open is the value.
TEST_F(HistoricoPagamentoTest, HistoryTotalsAgreeOnScreenAndInPrint)
{
    // The company keeps a foreign currency: the tab shows what was settled in it too.
    exec("UPDATE korva.config_korva SET moeda_estrangeira1 = 2;"
         "UPDATE korva_fin.indice SET cifra_moeda = 'US$' WHERE codigo_indice = 2");
    // The currency settings are changed before the window is opened, so the tab is built with the
    // foreign line present.
    modifica(2, [&](TF_Titulo_Pagar_Detalhe &d) {
        EXPECT_EQ(d.paginaHistorico()->DBText32->text(), QStringLiteral("47,00"));
        EXPECT_EQ(d.paginaHistorico()->DBText33->text(), QStringLiteral("53,00"));
        EXPECT_EQ(d.MainTable->fieldByName("VALOR_ATUALIZADO")->asFloat(), 53.0);
        // The tab's national column shows the title's original and updated values above them.
        auto tela = [&](const char *nome) {
            // Finds the label by its object name below the national column. A missing one yields
            // "(none)", so the comparison fails with a readable text and no null pointer is
            // followed.
            auto *t = d.paginaHistorico()->pMoedaNacional->findChild<korva::DBText *>(QString::fromLatin1(nome));
            return t ? t->text() : QStringLiteral("(none)");
        };
        EXPECT_EQ(tela("DBTextOriginal"), QStringLiteral("100,00"));
        EXPECT_EQ(tela("DBTextAtualizado"), QStringLiteral("53,00"));
        d.paginaHistorico()->PreparaRelatorioHistorico();
        korva::Report &r = *d.paginaHistorico()->RB_Relatorio;
        auto texto = [&](const char *nome) {
            // Reads the caption that PreparaRelatorioHistorico has written, so it is of use only
            // after that call. The cast is unchecked: the names passed must belong to labels of
            // this report.
            return static_cast<korva::ReportLabel *>(r.findComponent(QString::fromLatin1(nome)))->caption;
        };
        EXPECT_EQ(texto("ppValorOriginal"), QStringLiteral("100,00"));
        EXPECT_EQ(texto("ppValorAtualizado"), QStringLiteral("53,00"));
        EXPECT_EQ(texto("ppValorLiquidadoN"), QStringLiteral("47,00"));
        EXPECT_EQ(texto("ppValorEmAberto"), QStringLiteral("53,00"));
        // Each settled line prints under the caption the tab gives it, currency and all.
        EXPECT_TRUE(d.paginaHistorico()->LbEstrangeira1->isVisibleTo(d.TabSheet3));
        EXPECT_EQ(texto("ppLabelLiquidadoN"), QStringLiteral("Liquidado"));
        // Only the tab's caption is trimmed. Blanks around it may differ from the report, but the
        // wording may not.
        EXPECT_EQ(d.paginaHistorico()->LbNacional->text().trimmed(), QStringLiteral("Liquidado"));
        // The sign in brackets is the cifra_moeda stored for currency 2 above, so the caption
        // follows the configured currency and is not a fixed text.
        EXPECT_EQ(texto("ppLabelLiquidado1"), QStringLiteral("Liquidado (US$)"));
        EXPECT_EQ(d.paginaHistorico()->LbEstrangeira1->text().trimmed(), QStringLiteral("Liquidado (US$)"));
    });
}

// The counterpart of the tests with payments: the history query is empty, the open amount falls
// back to the title's updated value, and printing is refused.
TEST_F(HistoricoTest, TitleWithoutPaymentsShowsItsUpdatedValueAndRefusesToPrint)
{
    modifica(2, [&](TF_Titulo_Pagar_Detalhe &d) {
        EXPECT_TRUE(d.paginaHistorico()->Q_Baixa.isEmpty());
        EXPECT_FALSE(d.paginaHistorico()->b_imprimir->isEnabled());
        EXPECT_EQ(d.paginaHistorico()->DBText33->text(), d.MainTable->fieldByName("VALOR_ATUALIZADO")->displayText());
        dialogs->expectMessage(MessageKind::Information, "Não há Dados para Imprimir! ");
        // The handler is called directly because a disabled button takes no click. It has its own
        // check for an empty history: it shows the message and then stops with SilentAbort, so the
        // message must be queued first.
        EXPECT_THROW(d.paginaHistorico()->b_imprimirClick(nullptr), korva::SilentAbort);
    });
}

// Looks at one compensation from both ends. The advance shows its balance and the titles it paid,
// and the paid title shows the advance. The balance is 1000 - (300 + 200) = 500, with nothing
// reimbursed.
TEST_F(HistoricoTest, AdvanceBalanceIsItsValueLessWhatItCompensated)
{
    // Title 4 is turned into the advance by origin 'A' below, and title 3 is the second title it
    // pays; title 2 is already there.
    titulo(3);
    titulo(4);
    exec(R"(
        UPDATE korva_fin.titulo_pagar SET origem = 'A', valor = 1000 WHERE sequencial_titulo_pagar = 4;
        INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,
            codigo_empenho, valor) VALUES (1, 4, 2101003, 1000);
        INSERT INTO korva_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar,
            sequencial_titulo_adiantamento, data_pagamento, valor) VALUES
            (2, 4, DATE '2026-12-01', 300), (3, 4, DATE '2026-12-02', 200);
    )");
    modifica(4, [&](TF_Titulo_Pagar_Detalhe &d) {
        // The page that shows the entry invoice for other titles is reused for an advance, under
        // another caption.
        EXPECT_EQ(d.PageControl1->tabText(d.PageControl1->indexOf(d.TabSheet6)), QStringLiteral("Compensação"));
        ASSERT_EQ(d.paginaNotaEntrada()->Q_Total.recordCount(), 1);
        EXPECT_EQ(d.paginaNotaEntrada()->Q_Total.fieldByName("VALOR_ADIANTAMENTO")->displayText(), QStringLiteral("1.000,00"));
        EXPECT_EQ(d.paginaNotaEntrada()->Q_Total.fieldByName("T_COMPENSADO")->displayText(), QStringLiteral("500,00"));
        EXPECT_EQ(d.paginaNotaEntrada()->Q_Total.fieldByName("T_RESARCIDO")->displayText(), QStringLiteral("0,00"));
        EXPECT_EQ(d.paginaNotaEntrada()->Q_Total.fieldByName("SALDO")->displayText(), QStringLiteral("500,00"));
        EXPECT_EQ(d.paginaNotaEntrada()->DBText42->text(), QStringLiteral("500,00"));
        // The titles it paid.
        ASSERT_EQ(d.paginaNotaEntrada()->Q_TipoBaixa.recordCount(), 2);
        // The query is read where it stands after opening, on its first row: title 2 with 300. The
        // 200 paid to title 3 is the second row.
        EXPECT_EQ(d.paginaNotaEntrada()->Q_TipoBaixa.fieldByName("NUMERO_TITULO")->asString(), QStringLiteral("NF2"));
        EXPECT_EQ(d.paginaNotaEntrada()->Q_TipoBaixa.fieldByName("VALOR_PAGO")->displayText(), QStringLiteral("300,00"));
    });
    // The paid title lists the advance among the titles that paid it.
    modifica(2, [&](TF_Titulo_Pagar_Detalhe &d) {
        ASSERT_EQ(d.paginaTitulosAdiantamento()->Q_TitulosAdiantamento.recordCount(), 1);
        // Seen from title 2, the advance counts only for the 300 it paid on this title, not for
        // the 500 it compensated in all.
        EXPECT_EQ(d.paginaTitulosAdiantamento()->Q_TitulosAdiantamento.fieldByName("TOTAL_PAGO")->displayText(), QStringLiteral("300,00"));
        EXPECT_TRUE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.tabTitulosAdiantamento)));
    });
}

// Takes the payee's exit handler through a refused code, an accepted code and a cleared code, and
// ends with the search refused for want of a supplier. The steps share one title row, so each
// starts from the fields the last one left.
TEST_F(HistoricoTest, PayeeNeedsASupplierAndMustBeAPayeeOfItsAccounts)
{
    // The account belongs to entity 1 and names entity 3 as its payee. Entity 3 is supplier 502,
    // so 502 is accepted below, while 501 is named by no account and is refused.
    exec(R"(
        INSERT INTO korva_fin.banco VALUES (237, 'Bradesco');
        INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, ativa)
            VALUES (3, 1003, 'Maria Favorecida', 'F', 1);
        INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, tipo_pessoa, situacao)
            VALUES (502, 3, 'Maria Favorecida', '987.654.321-00', 'F', 'A');
        INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco,
            agencia, digito_agencia, conta, digito_conta, id_entidade_favorecido, tipo_pessoa_favorecido)
            VALUES (1, 1, 237, '1234', '5', '99887', '1', 3, 'F');
    )");
    modifica(2, [&](TF_Titulo_Pagar_Detalhe &d) {
        korva::Query &t = *d.MainTable;
        // A supplier that pays nobody through its accounts: refused, the payee texts cleared.
        t.fieldByName("CODIGO_FAVORECIDO")->setValue(501);
        // An old name is put in beforehand so that the null check after the refusal shows the text
        // was really cleared.
        t.fieldByName("RAZAO_FAVORECIDO")->setValue(QStringLiteral("Antigo"));
        dialogs->expectMessage(MessageKind::Warning, "Favorecido inválido, ou não ativo no Sistema!");
        // The message comes first and SilentAbort then ends the exit, so nothing after the check
        // is filled in.
        EXPECT_THROW(d.paginaFavorecido()->edtFavorecidoExit(nullptr), korva::SilentAbort);
        EXPECT_TRUE(t.fieldByName("RAZAO_FAVORECIDO")->isNull());
        // A payee of one of the supplier's accounts fills the bank data.
        t.fieldByName("CODIGO_FAVORECIDO")->setValue(502);
        d.paginaFavorecido()->edtFavorecidoExit(nullptr);
        EXPECT_EQ(t.fieldByName("RAZAO_FAVORECIDO")->asString(), QStringLiteral("Maria Favorecida"));
        // Bank code and name are joined by a hyphen, and so are agency and account with their
        // check digits: agency 1234 with digit 5 becomes 1234-5.
        EXPECT_EQ(t.fieldByName("BANCO_FAV")->asString(), QStringLiteral("237-Bradesco"));
        EXPECT_EQ(t.fieldByName("CODIGO_AGENCIA_FAV")->asString(), QStringLiteral("1234-5"));
        EXPECT_EQ(t.fieldByName("CONTA_CORRENTE_FAV")->asString(), QStringLiteral("99887-1"));
        // The caption follows the person type stored for the payee: 'F' gives CPF here, and 'J'
        // gives CNPJ in the search test further down.
        EXPECT_EQ(d.paginaFavorecido()->lblCNPJ->text(), QStringLiteral("CPF"));
        // Clearing the code leaves the texts as they are.
        t.fieldByName("CODIGO_FAVORECIDO")->clear();
        d.paginaFavorecido()->edtFavorecidoExit(nullptr);
        EXPECT_EQ(t.fieldByName("RAZAO_FAVORECIDO")->asString(), QStringLiteral("Maria Favorecida"));
        // Without a supplier the search is refused.
        t.fieldByName("CODIGO_FORNECEDOR")->clear();
        dialogs->expectMessage(MessageKind::Error, "Informe o Fornecedor!");
        // No search window is scripted, since the refusal has to come before one is opened.
        EXPECT_THROW(d.paginaFavorecido()->btnFavorecidoClick(nullptr), korva::SilentAbort);
    });
}

// Calls the same exit handler three times, changing one thing at a time: first the origin, then
// the contract. This shows which of them decides.
TEST_F(HistoricoTest, ContractOfAnotherSupplierIsRefusedOnlyOnAContractTitle)
{
    exec(R"(
        INSERT INTO korva_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (1, 'Fornecimento', 'FO');
        INSERT INTO korva_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor) VALUES
            (70, 1, 501), (71, 1, NULL);
    )");
    modifica(2, [&](TF_Titulo_Pagar_Detalhe &d) {
        korva::Query &t = *d.MainTable;
        t.fieldByName("ID_CONTRATO")->setValue(70);
        d.DBEdit18->setText(QStringLiteral("70"));
        d.DBEdit18Exit(nullptr); // origin D: no check
        // The contract stays at 70, which belongs to supplier 501; only the origin changes from D
        // to T. The refusal that follows is therefore due to the origin switching the check on.
        t.fieldByName("ORIGEM")->setValue(QStringLiteral("T"));
        dialogs->expectMessage(MessageKind::Warning, "Este contrato não pertence a este fornecedor !");
        EXPECT_THROW(d.DBEdit18Exit(nullptr), korva::SilentAbort);
        // A contract without its own supplier fits.
        t.fieldByName("ID_CONTRATO")->setValue(71);
        // No message is queued and no exception expected: contract 71 has a null supplier, which
        // counts as a match even on a contract title.
        d.DBEdit18Exit(nullptr);
    });
}

// The order of the two currency slots comes from when the bank movements were created, and each
// slot carries the running amounts of its currency.
TEST_F(HistoricoTest, ForeignCurrenciesComeInBankMovementOrder)
{
    // The rows are arranged so that no other order gives the same answer. Movement 21 was created
    // on 1 December, before movement 20 on the 10th, yet both the movement key and the payment key
    // would put currency 2 first.
    exec(R"(
        INSERT INTO korva_fin.indice (codigo_indice, descricao, sigla) VALUES (3, 'Euro', 'EUR');
        INSERT INTO korva_fin.movimento_bancario (id_movimento_bancario, data_criacao) VALUES
            (20, TIMESTAMP '2026-12-10 09:00'), (21, TIMESTAMP '2026-12-01 09:00');
        INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
            id_movimento_bancario, data_pagamento, valor_pago, moeda_pagamento) VALUES
            (1, 2, 20, DATE '2026-12-10', 10, 2), (2, 2, 21, DATE '2026-12-01', 10, 3),
            (3, 2, 20, DATE '2026-12-10', 4, 2);
    )");
    modifica(2, [&](TF_Titulo_Pagar_Detalhe &d) {
        // Currency 3 takes the first slot because its movement, number 21, is the earlier one.
        EXPECT_EQ(d.paginaHistorico()->Q_ConfigKorva.fieldByName("MOEDA_INTERNACIONAL1")->asInteger(), 3);
        EXPECT_EQ(d.paginaHistorico()->Q_ConfigKorva.fieldByName("MOEDA_INTERNACIONAL2")->asInteger(), 2);
        EXPECT_EQ(d.paginaHistorico()->Q_Resumo.fieldByName("VALOR_LIQUIDADO1_E")->displayText(), QStringLiteral("10,00"));
        // Currency 2 has two payments on movement 20, and they are added up: 10 + 4 = 14.
        EXPECT_EQ(d.paginaHistorico()->Q_Resumo.fieldByName("VALOR_LIQUIDADO2_E")->displayText(), QStringLiteral("14,00"));
        // None of the payments is in the national currency, and the sum still shows as zero and
        // not as an empty text.
        EXPECT_EQ(d.paginaHistorico()->Q_Resumo.fieldByName("VALOR_LIQUIDADO_N")->displayText(), QStringLiteral("0,00"));
    });
}

// Opens the conversion from one of its origins and checks that both sides are listed whole, with
// only the current title marked.
TEST_F(HistoricoTest, ConversionListsOriginsAndDestinationsWithTheCurrentTitleInNavy)
{
    titulo(3);
    titulo(4);
    exec(R"(
        INSERT INTO korva_fin.conversao_titulo_pagar (sequencial_conversao, data, usuario, codigo_empresa)
            VALUES (7, DATE '2026-12-01', 'ANA', 1);
        INSERT INTO korva_fin.item_conversao_pagar (sequencial_conversao, sequencial_titulo_origem,
            sequencial_titulo_destino, valor) VALUES (7, 3, 2, 60), (7, 4, 2, 40);
    )");
    modifica(3, [&](TF_Titulo_Pagar_Detalhe &d) {
        EXPECT_TRUE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.tbs_Conversao)));
        ASSERT_EQ(d.paginaConversao()->Q_ConversaoOrigem.recordCount(), 2);
        // Both items lead to title 2, so the destination is listed once, with the amounts added
        // up: 60 + 40 = 100.
        ASSERT_EQ(d.paginaConversao()->Q_ConversaoDestino.recordCount(), 1); // distinct
        EXPECT_EQ(d.paginaConversao()->Q_ConversaoOrigem.fieldByName("Valor")->displayText(), QStringLiteral("60,00"));
        EXPECT_EQ(d.paginaConversao()->Q_ConversaoDestino.fieldByName("Valor")->displayText(), QStringLiteral("100,00"));
        for (int linha = 0; linha < 2; ++linha) {
            korva::DataSetModel::CellStyle cell;
            cell.row = linha;
            // One handler serves both grids and receives the grid as its first argument, so it can
            // compare the row of the matching query with the current title.
            d.paginaConversao()->GradeConversaoDrawColumnCell(d.paginaConversao()->DBGrid8, cell);
            EXPECT_EQ(cell.bold, linha == 0) << linha; // title 3 is the first origin
            EXPECT_EQ(cell.textColor, linha == 0 ? QColor(Qt::darkBlue) : QColor(Qt::black));
        }
        korva::DataSetModel::CellStyle destino;
        destino.row = 0;
        d.paginaConversao()->GradeConversaoDrawColumnCell(d.paginaConversao()->DBGrid9, destino);
        // The destination row is title 2 while the window shows title 3, so it stays unmarked.
        EXPECT_FALSE(destino.bold);
    });
}

// Runs the three searches of the window with the real search form: each callback checks the rows
// offered and confirms one, and the title's field is then read.
TEST_F(HistoricoTest, SearchesFillPayeeContractAndEnrolment)
{
    korva::createForm(F_PesquisaGlobal5, static_cast<QObject *>(app.get()));
    // The search buttons use the global pointer, so this test creates the form itself. The guard
    // frees it and resets the pointer on every way out, a failed ASSERT included, so later tests
    // never meet a dangling pointer.
    const auto libera = qScopeGuard([] {
        F_PesquisaGlobal5->free();
        F_PesquisaGlobal5 = nullptr;
    });
    exec(R"(
        INSERT INTO korva_fin.banco VALUES (1, 'Banco do Brasil');
        INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, ativa)
            VALUES (3, 1003, 'Transportes Norte Ltda', 'J', 1);
        INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, tipo_pessoa, situacao)
            VALUES (503, 3, 'Transportes Norte Ltda', '17.305.882/0001-45', 'J', 'A');
        INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco,
            agencia, digito_agencia, conta, digito_conta, id_entidade_favorecido, tipo_pessoa_favorecido)
            VALUES (1, 1, 1, '3325', '0', '104455', '2', 3, 'J');
        INSERT INTO korva_fin.tipo_contrato (id_tipo_contrato, descricao, tipo, codigo_fornecedor_tit) VALUES
            (1, 'Fornecimento', 'FO', 500), (2, 'Locação', 'LO', NULL);
        INSERT INTO korva_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor, codigo_empresa, valor) VALUES
            (70, 1, 500, 1, 900), (71, 1, NULL, 1, 100), (72, 2, 500, 1, 50), (73, 1, 501, 1, 10);
        INSERT INTO korva_acad.curso VALUES (1, 'Técnico em Agropecuária', 1), (2, 'Outro', 3);
        INSERT INTO korva_acad.serie VALUES (1, 1, '1º ano'), (2, 2, '1º ano');
        INSERT INTO korva_acad.pessoa VALUES (1, 'Bruna Souza'), (2, 'Aluno de Outra Empresa');
        INSERT INTO korva_acad.matricula (id_matricula, id_serie, ano, id_pessoa_matriculada, situacao) VALUES
            (900, 1, 2026, 1, 'Ativa'), (901, 2, 2026, 2, 'Ativa');
    )");
    modifica(2, [&](TF_Titulo_Pagar_Detalhe &d) {
        korva::Query &t = *d.MainTable;
        // The payee: the accounts of the title's supplier; the choice runs the exit.
        script->expect("F_PesquisaGlobal5", [](korva::Form &s) {
            korva::Query &q = static_cast<TF_PesquisaBase &>(s).Query;
            EXPECT_EQ(q.recordCount(), 1);
            EXPECT_EQ(q.fieldByName("Conta")->asString(), QStringLiteral("104455-2"));
            korva::userClick(s.findComponent("B_OK"));
        });
        // The callback is already queued, as the search opens and closes within this call; the
        // fields can be read as soon as it returns.
        d.paginaFavorecido()->btnFavorecidoClick(nullptr);
        EXPECT_EQ(t.fieldByName("CODIGO_FAVORECIDO")->asInteger(), 503);
        // The search hands over only a choice. The bank text is put together by the exit handler,
        // so finding it filled shows that the handler ran after the choice.
        EXPECT_EQ(t.fieldByName("BANCO_FAV")->asString(), QStringLiteral("1-Banco do Brasil"));
        EXPECT_EQ(d.paginaFavorecido()->lblCNPJ->text(), QStringLiteral("CNPJ"));
        // Contracts of types FO, DP, CG of the supplier or of none, by key.
        script->expect("F_PesquisaGlobal5", [](korva::Form &s) {
            korva::Query &q = static_cast<TF_PesquisaBase &>(s).Query;
            // Of the four contracts two remain: 70 of supplier 500 and 71 without a supplier of
            // its own. Contract 72 is left out for its type LO, and 73 because it belongs to
            // supplier 501.
            ASSERT_EQ(q.recordCount(), 2);
            q.first();
            EXPECT_EQ(q.fieldByName("Contrato")->asInteger(), 70);
            q.next();
            EXPECT_EQ(q.fieldByName("Fornecedor")->asString(), QStringLiteral("João Pecuarista")); // the type's
            // B_OK takes the current row. next() has moved to the second one, so the title must
            // receive contract 71 and not 70.
            korva::userClick(s.findComponent("B_OK"));
        });
        d.B_ContratoClick(nullptr);
        EXPECT_EQ(t.fieldByName("ID_CONTRATO")->asInteger(), 71);
        // Enrolments of the title's company; the key stored as text.
        script->expect("F_PesquisaGlobal5", [](korva::Form &s) {
            korva::Query &q = static_cast<TF_PesquisaBase &>(s).Query;
            // Enrolment 900 leads through its series to course 1, which is of company 1. Enrolment
            // 901 leads to course 2 of another company and must not be offered.
            ASSERT_EQ(q.recordCount(), 1);
            EXPECT_EQ(q.fieldByName("Aluno")->asString(), QStringLiteral("Bruna Souza"));
            korva::userClick(s.findComponent("B_OK"));
        });
        d.b_MatriculaClick(nullptr);
        EXPECT_EQ(t.fieldByName("DOCUMENTO")->asString(), QStringLiteral("900"));
    });
}

// A title with payments opened and left untouched closes without asking to save, also once its
// portfolio value is stored (the second opening writes nothing): the net value the window
// computes at opening is never stored, so it is no change of the user's.
TEST_F(HistoricoPagamentoTest, AnUntouchedTitleWithPaymentsClosesWithoutAQuestion)
{
    // The two rounds start from different data: the first opening may still store the portfolio
    // value, while the second finds it already stored.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        modifica(2, [&](TF_Titulo_Pagar_Detalhe &d) {
            // The net value stays at the full 100, while the updated value is what remains after
            // the settled 47: 100 - 47 = 53.
            EXPECT_EQ(d.MainTable->fieldByName("VALOR_LIQUIDO")->displayText(), QStringLiteral("100,00"));
            EXPECT_EQ(d.MainTable->fieldByName("VALOR_ATUALIZADO")->displayText(), QStringLiteral("53,00"));
            // Both checks have to be made inside the callback: modifica cancels a title still in
            // edit before it leaves, which would hide a change the window made by itself.
            EXPECT_FALSE(RegistroAlterado(d.MainTable));
            EXPECT_FALSE(d.MainTable->updatesPending());
        });
    }
}
