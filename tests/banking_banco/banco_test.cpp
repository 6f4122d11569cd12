// The bank register and the bank's record window: a new bank, a change of code, delete, the list
// read again and printed, and the default account with its search.
#include "banco_fixture.h"

#include "pdf_text.h"

#include "U_Preview.h"

#include "platform/ui/data/db_grid.h"
#include "platform/ui/dialogs.h"

namespace {

using BancoRegistroTest = BancoTest;

// Walks the whole query and leaves the cursor at its end, on the last row. A caller that next acts
// on the current row has to locate it first, unless the last row is the one it wants.
QStringList codigos(korva::Query &q)
{
    QStringList r;
    for (q.first(); !q.eof(); q.next())
        r << q.fieldByName("CODIGO_BANCO")->asString();
    return r;
}

// Types only the code, name and home page, then checks what the save filled in for the rest of the
// row.
TEST_F(BancoRegistroTest, ANewBankWithNoLayoutTypedGetsZerosAndOneChequeAndIsListed)
{
    noRegistro([&](TF_Banco &w) {
        EXPECT_EQ(codigos(*w.MainTable), (QStringList{"1", "237", "341"}));
        EXPECT_FALSE(w.B_Filtro->isVisible());
        // The detail window's action has to be in the script before B_Novo is clicked, because
        // that click returns only when the window has closed.
        script->expect("F_BancoDetalhe", [&](korva::Form &f) {
            auto &d = static_cast<TF_BancoDetalhe &>(f);
            EXPECT_EQ(d.activeControl(), d.DBEdit1);
            EXPECT_EQ(d.PageControl1->currentWidget(), d.TabSheet1);
            EXPECT_EQ(d.Q_Config_Boleto.recordCount(), 0);
            digita(d, d.DBEdit1, "33");
            digita(d, d.DBEdit2, "santander");
            EXPECT_EQ(d.DBEdit2->text(), "SANTANDER") << "the name is typed in upper case";
            digita(d, d.DBEdit3, "www.santander.com.br");
            // No close call follows, as a successful save ends the window by itself. The test of a
            // refused save further down shows the other outcome, where it stays open.
            korva::userClick(d.B_Grava);
        });
        korva::userClick(w.B_Novo);
        // The new row is listed without B_Localiza being pressed: three seeded banks plus 33 make
        // four.
        EXPECT_TRUE(codigos(*w.MainTable).contains("33"));
        EXPECT_EQ(w.MainTable->recordCount(), 4);
    });
    // Thirteen columns against thirteen parts. A null among the numeric columns would drop out and
    // shorten the string, so the zeros prove stored values; only the default account is null,
    // shown as -1 by coalesce.
    EXPECT_EQ(banco(33, "nome, home_page, quantidade_linhas, largura, impressao_oitavos, "
                        "quantidade_cheques, linha_valor, coluna_valor, linha_ano, coluna_ano, "
                        "coluna_valor_cheque2, coluna_ano_cheque3, "
                        "coalesce(sequencial_conta_corrente, -1)"),
              "SANTANDER|www.santander.com.br|0|0|0|1|0|0|0|0|0|0|-1");
}

// A new code renames the row found by the old one; the bank's slip-field rows keep the code they
// were written with and its agencies follow it. A bank that payee accounts name keeps its code:
// their foreign key refuses, the save takes the base path and the record stays in editing.
TEST_F(BancoRegistroTest, AChangeOfCodeRenamesTheBankUnlessPayeeAccountsNameIt)
{
    // Bank 237 gets a slip-field row and bank 1 a payee account, so the first can be renamed and
    // the second cannot. The payee's entity is inserted with ON CONFLICT because SetUp does not
    // name that table in its TRUNCATE, and the row may remain from another test.
    exec(R"(
        INSERT INTO korva_fin.config_boleto (codigo_banco, ordem, nome_campo, posicao, tamanho,
                                             descricao, tipo)
        VALUES (237, 1, 'CODIGO_BANCO', 1, 3, 'BANCO', 0);
        INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, ativa)
        VALUES (9001, 9001, 'PAGADOR', 'F', 1) ON CONFLICT DO NOTHING;
        INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade,
                                                       codigo_banco, agencia, conta, nome, ativa)
        VALUES (9001, 9001, 1, '1234', '55', 'PAGADOR', 1);
    )");
    noDetalhe(237, [&](TF_BancoDetalhe &d) {
        EXPECT_EQ(d.Q_Config_Boleto.recordCount(), 1);
        digita(d, d.DBEdit1, "238");
        korva::userClick(d.B_Grava);
    });
    EXPECT_EQ(scalar("SELECT string_agg(codigo_banco::text, ',' ORDER BY codigo_banco) "
                     "FROM korva_fin.banco"),
              "1,238,341");
    EXPECT_EQ(scalar("SELECT codigo_banco FROM korva_fin.config_boleto"), "237");
    // The agency is looked up by its own key, 20, since its bank code is the value that is
    // expected to have changed from 237 to 238.
    EXPECT_EQ(scalar("SELECT codigo_banco FROM korva_fin.agencia WHERE sequencial_agencia = 20"),
              "238");

    // The click on B_Grava returns with the error already in the list and the window still open,
    // so the rest of the action can look at the state the refusal left.
    noDetalhe(1, [&](TF_BancoDetalhe &d) {
        digita(d, d.DBEdit1, "2");
        korva::userClick(d.B_Grava);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.first().contains("conta_corrente_entidade"))
            << errors.first().toStdString();
        errors.clear();
        EXPECT_TRUE(d.isVisible());
        // The typed 2 is still in the row and the row still in Edit, so the user can correct the
        // code without typing the record again.
        EXPECT_EQ(d.MainTable->state(), korva::DataSetState::Edit);
        EXPECT_EQ(d.MainTable->fieldByName("CODIGO_BANCO")->asInteger(), 2);
        // The refused change is still pending, so leaving asks whether to save. No drops it; Yes
        // would try the same refused update again.
        dialogs->expectMessage(korva::MessageKind::Confirmation,
                               "Dados alterados. Deseja gravar o registro?",
                               korva::ModalResult::No);
        korva::userClick(d.B_Sair);
    });
    // Finding the name under code 1 shows that the stored row kept its code.
    EXPECT_EQ(banco(1, "nome"), "BANCO DO BRASIL");
}

// A delete the database refuses (payee accounts name the bank) takes the base path: the error
// is shown and the bank stays listed.
TEST_F(BancoRegistroTest, DeleteAsksAndRemovesTheBankUnlessTheDatabaseRefuses)
{
    // Only bank 1 is named by a payee account, so 341 can be deleted and 1 cannot.
    exec(R"(
        INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, ativa)
        VALUES (9001, 9001, 'PAGADOR', 'F', 1) ON CONFLICT DO NOTHING;
        INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade,
                                                       codigo_banco, agencia, conta, nome, ativa)
        VALUES (9001, 9001, 1, '1234', '55', 'PAGADOR', 1);
    )");
    noRegistro([&](TF_Banco &w) {
        ASSERT_TRUE(w.MainTable->locate("CODIGO_BANCO", 341));
        dialogs->expectMessage(korva::MessageKind::Confirmation, "Deseja excluir registro?",
                               korva::ModalResult::No);
        korva::userClick(w.B_Exclui);
        EXPECT_EQ(codigos(*w.MainTable), (QStringList{"1", "237", "341"}));
        // No new locate is needed for the second try: codigos has left the cursor on the last row,
        // which is 341 again.
        dialogs->expectMessage(korva::MessageKind::Confirmation, "Deseja excluir registro?",
                               korva::ModalResult::Yes);
        korva::userClick(w.B_Exclui);
        EXPECT_EQ(codigos(*w.MainTable), (QStringList{"1", "237"}));

        // Here the cursor must be moved, because codigos left it on 237 and the delete works on
        // the current row.
        ASSERT_TRUE(w.MainTable->locate("CODIGO_BANCO", 1));
        dialogs->expectMessage(korva::MessageKind::Confirmation, "Deseja excluir registro?",
                               korva::ModalResult::Yes);
        korva::userClick(w.B_Exclui);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.first().contains("conta_corrente_entidade"))
            << errors.first().toStdString();
        errors.clear();
        // The refused row is back in the list, not just still in the database.
        EXPECT_EQ(codigos(*w.MainTable), (QStringList{"1", "237"}));
        // If the refused delete stayed among the pending updates, a later save of the list would
        // send it again.
        EXPECT_FALSE(w.MainTable->updatesPending());
    });
    // Confirms in the database itself what the list showed: 341 is gone and 1 is kept.
    EXPECT_EQ(scalar("SELECT string_agg(codigo_banco::text, ',' ORDER BY codigo_banco) "
                     "FROM korva_fin.banco"),
              "1,237");
}

// Shows that the list is a copy read at a given moment, which another insert does not change until
// it is read again.
TEST_F(BancoRegistroTest, LocalizaReadsTheListAgainAndTheTitleClickOrders)
{
    noRegistro([&](TF_Banco &w) {
        // Inserted with plain SQL behind the open window, so the register has no notice of the
        // row.
        exec("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (104, 'CAIXA')");
        EXPECT_EQ(codigos(*w.MainTable), (QStringList{"1", "237", "341"}));
        korva::userClick(w.B_Localiza);
        // Reading again brings in 104 and keeps the order by code.
        EXPECT_EQ(codigos(*w.MainTable), (QStringList{"1", "104", "237", "341"}));
        w.DBGrid1TitleClick(1); // "Nome"
        // By name the order is BANCO DO BRASIL, BRADESCO, CAIXA, ITAU, which gives the codes 1,
        // 237, 104, 341. The codes 237 and 104 changing places tells this order from the one by
        // code.
        EXPECT_EQ(codigos(*w.MainTable), (QStringList{"1", "237", "104", "341"}));
    });
}

// Each click lists the rows the grid shows, read back from the printed PDF.
TEST_F(BancoRegistroTest, TheListingPrintsTheGridsRows)
{
    noRegistro([&](TF_Banco &w) {
        // The first pass looks for ITAU, the second for CAIXA, which does not exist until the end
        // of the first. Finding CAIXA therefore proves that the second click printed the current
        // rows and that the PDF is not the one from before.
        for (const char *banco : {"ITAU", "CAIXA"}) {
            // The preview opens inside the click on B_Print, and the printer dialog inside the
            // click on B_Imprime, so each is queued just ahead of its own click.
            script->expect("F_Preview", [&](korva::Form &f) {
                auto &p = static_cast<TF_Preview &>(f);
                dialogs->expectPrinter(true);
                korva::userClick(p.findComponent("B_Imprime"));
                f.close();
            });
            korva::userClick(w.B_Print);
            // Read only after B_Print has returned, when the preview is closed and the printing is
            // done.
            const QString texto = pdfText(impressora);
            for (const char *esperado : {"Listagem Banco", "Código", "Nome", "Home Page",
                                         "BRADESCO", "www.bradesco.com.br", banco})
                EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado)))
                    << esperado << "\n" << texto.toStdString();
            // Runs at the end of both passes, so the second one meets the row already there and ON
            // CONFLICT lets it through.
            exec("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (104, 'CAIXA') "
                 "ON CONFLICT DO NOTHING");
            korva::userClick(w.B_Localiza);
        }
    });
    EXPECT_EQ(F_Preview, nullptr);
}

// The search offers the accounts of the bank's own agencies; the chosen number resolves to the
// first of the bank's accounts with it; an unknown number leaves the name empty and the account
// as it was; an emptied number removes the default account.
TEST_F(BancoRegistroTest, DefaultAccountSearchResolutionAndClearing)
{
    // The steps build on each other: every call of noDetalhe opens the window again on what the
    // step before has saved.
    noDetalhe(237, [&](TF_BancoDetalhe &d) {
        script->expect("F_PesquisaGlobal5", [&](korva::Form &f) {
            auto &p = static_cast<TF_PesquisaGlobal5 &>(f);
            QStringList linhas;
            for (p.Query.first(); !p.Query.eof(); p.Query.next())
                linhas << p.Query.field(0)->asString() + "=" + p.Query.field(1)->asString();
            // Sorted here so that the comparison does not depend on the order in which the search
            // lists its rows. Bank 1's account BB MOVIMENTO must be absent.
            linhas.sort();
            EXPECT_EQ(linhas, (QStringList{"BRADESCO COBRANCA=8888", "BRADESCO MOVIMENTO=7777",
                                           "BRADESCO RESERVA=7777"}));
            // The chosen row is account 201, but only its number 7777 goes back to the field. That
            // number is then resolved anew and gives 200, BRADESCO MOVIMENTO.
            ASSERT_TRUE(p.Query.locate("Conta Corrente", "BRADESCO RESERVA"));
            korva::userClick(p.findComponent("B_OK"));
        });
        d.setActiveControl(d.DBEdit4);
        QTest::keyClick(d.DBEdit4, Qt::Key_F3);
        EXPECT_EQ(d.MainTable->fieldByName("NUMERO_CONTA")->asString(), "7777");
        EXPECT_EQ(d.DBText1->text(), "BRADESCO MOVIMENTO") << "the first of the bank's 7777";
        korva::userClick(d.B_Grava);
    });
    EXPECT_EQ(banco(237, "sequencial_conta_corrente"), "200");

    noDetalhe(237, [&](TF_BancoDetalhe &d) {
        EXPECT_EQ(d.DBText1->text(), "BRADESCO MOVIMENTO");
        // No account of bank 237 has number 4242. The name goes blank when the field is left, the
        // save raises no error, and the stored account stays 200.
        digita(d, d.DBEdit4, "4242");
        sai(d.DBEdit4);
        EXPECT_EQ(d.DBText1->text(), "");
        korva::userClick(d.B_Grava);
    });
    EXPECT_EQ(banco(237, "sequencial_conta_corrente"), "200");

    noDetalhe(237, [&](TF_BancoDetalhe &d) {
        // A known number after the unknown one replaces the account: 8888 belongs to 210.
        digita(d, d.DBEdit4, "8888");
        sai(d.DBEdit4);
        EXPECT_EQ(d.DBText1->text(), "BRADESCO COBRANCA");
        korva::userClick(d.B_Grava);
    });
    EXPECT_EQ(banco(237, "sequencial_conta_corrente"), "210");

    noDetalhe(237, [&](TF_BancoDetalhe &d) {
        // Emptying the field differs from an unknown number: the stored account becomes null,
        // which coalesce shows as -1.
        digita(d, d.DBEdit4, "");
        sai(d.DBEdit4);
        korva::userClick(d.B_Grava);
    });
    EXPECT_EQ(banco(237, "coalesce(sequencial_conta_corrente, -1)"), "-1");

    // Bank 1's 7777 is another account than 237's.
    noDetalhe(1, [&](TF_BancoDetalhe &d) {
        digita(d, d.DBEdit4, "7777");
        sai(d.DBEdit4);
        EXPECT_EQ(d.DBText1->text(), "BB MOVIMENTO");
        korva::userClick(d.B_Grava);
    });
    EXPECT_EQ(banco(1, "sequencial_conta_corrente"), "150");
}

} // namespace
