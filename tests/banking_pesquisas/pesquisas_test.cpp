// The code lookups of the payment-modality window: what leaving each kind of code field checks
// and fills, the searches behind its button and F3, and the bank's default barcode type.
#include "pesquisas_fixture.h"

#include <QLabel>

#include <optional>
#include <vector>

using korva::MessageKind;

namespace {

// Shared by all refusals of the paying bank, whatever the reason: no flag, no layout or no such
// bank.
const char *const naoLocalizado = "Banco não Localizado! Por favor, verifique!";

} // namespace

// A bank is accepted when it has both the electronic-payment flag and a layout. The fixture adds
// one bank with the flag alone (208) and one with the layout alone (218), and both are refused.
TEST_F(PesquisasTest, PayingBankShowsItsPageOrIsRefusedWithEveryPageHidden)
{
    struct Caso
    {
        const char *nome;
        int banco;
        bool recusado;
        // A pointer to member, because abreCom replaces the window for each case and a plain
        // widget pointer would belong to one already freed.
        QWidget *TF_Titulo_Pagar_Detalhe_Modalidade::*pagina; // nullptr: no page
        // The name can be filled in although the bank is refused: 208 has the flag and shows its
        // name, while 218 without the flag shows none.
        const char *nomeBanco;
    };
    const Caso casos[] = {
        {"Banco do Brasil", 1, false, &TF_Titulo_Pagar_Detalhe_Modalidade::TabBrasil, "BANCO DO BRASIL"},
        {"Bradesco CNAB 240", 237, false, &TF_Titulo_Pagar_Detalhe_Modalidade::TabBradescoCNAB240, "BRADESCO"},
        {"Santander", 33, false, &TF_Titulo_Pagar_Detalhe_Modalidade::TabSantander, "SANTANDER"},
        {"no remittance flag", 104, true, nullptr, ""},
        {"flag without layout: named, still refused", 208, true, nullptr, "BTG PACTUAL"},
        {"layout without flag", 218, true, nullptr, ""},
        {"unknown", 999, true, nullptr, ""},
        {"zero: pages follow, no message", 0, false, nullptr, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.recusado)
            dialogs->expectMessage(MessageKind::Error, QString::fromUtf8(naoLocalizado));
        // The exit runs as the user leaves the field: a refusal keeps the focus there.
        abreCom(c.banco, "01");
        // Stops the test if the expected message did not come, so that it is not left waiting for
        // the next case.
        ASSERT_EQ(dialogs->pendingCount(), 0);
        if (c.pagina) {
            // Counts the visible tabs as well as checking the right one, so a page left over from
            // another bank would be noticed.
            EXPECT_EQ(paginasVisiveis(), 1);
            EXPECT_TRUE(paginaVisivel(w->*(c.pagina)));
            EXPECT_EQ(w->PageControl1->currentWidget(), w->*(c.pagina));
            EXPECT_EQ(w->leiaute_pagfor, QStringLiteral("CNAB 240"));
            if (c.banco == 1)
                retrato(QStringLiteral("pesquisas_banco_1"));
        } else {
            // No page for a refused bank, nor for bank 0, which is accepted without a message.
            EXPECT_EQ(paginasVisiveis(), 0);
        }
        EXPECT_EQ(campo("BANCO_MODALIDADE"), QString::fromUtf8(c.nomeBanco));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PesquisasTest, PayingBankPutsBackThePayeeBankOfAStoredRowButKeepsANewRowsTypedOne)
{
    // New row: the supplier's bank (237) came with the opening; a bank typed by the user stays.
    abreCom(1, "01", true, [](korva::Query &q) {
        // Written while the window is being opened, so it is already in the row when abreCom types
        // the paying bank and leaves its field.
        q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->setValue(341);
    });
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("341"));
    EXPECT_EQ(campo("BANCO_CREDITO"), QStringLiteral("ITAU"));

    // A stored row being edited gets the bank stored for it back.
    modalidade(77, 1, "01", ", codigo_banco_fornecedor", ", 33");
    abreCom(1, "01", false, [](korva::Query &q) {
        q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->setValue(341);
    });
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("33"));
    EXPECT_EQ(campo("BANCO_CREDITO"), QStringLiteral("SANTANDER"));

    // Nothing stored for the row: the supplier's bank; without it, its first active account's.
    exec("UPDATE korva_fin.titulo_pagar_modalidade SET codigo_banco_fornecedor = NULL");
    abreCom(1, "01", false, [](korva::Query &q) {
        q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->setValue(341);
    });
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("237"));
    // The account with the lower id is inactive, so a search that ignored that flag would give 409
    // and not the expected 756.
    exec("UPDATE korva_mat.fornecedor SET codigo_banco = NULL;"
         "INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade,"
         " codigo_banco, agencia, conta, ativa) VALUES (1, 1, 409, '1', '2', 0), (2, 1, 756, '3', '4', 1)");
    abreCom(1, "01", false);
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("756"));
    EXPECT_EQ(campo("BANCO_CREDITO"), QStringLiteral("SICOOB"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The same column follows different rules on different pages. For the unknown payee bank 999 one
// page clears the name silently, another warns and lets the user go on, and a third warns and
// keeps the focus in the field.
TEST_F(PesquisasTest, LeavingACodeFieldChecksItAndFillsWhatGoesWithIt)
{
    struct Caso
    {
        const char *nome;
        int banco;
        const char *codigo; // form of payment: it picks the bank page's sheet
        // Object name of the widget whose exit runs. The value itself is written straight to the
        // column, not typed into the widget.
        const char *campo;
        const char *coluna;
        QVariant valor;
        // Without a value no box may appear. This is separate from para: the Bradesco page shows a
        // message and still lets the field be left.
        std::optional<QString> mensagem; // an error box
        bool para;                       // the exit stops (the focus stays in the field)
        // Values placed beforehand so that clearing or keeping them can be seen, such as the
        // compensation "018", emptied for bank 1 and kept for bank 237.
        std::vector<std::pair<const char *, QVariant>> antes;
        // An unknown payment code clears key and description on the Bradesco page, while the quiet
        // HSBC field clears the description and keeps key 71. Code 0 leaves the key alone.
        std::vector<std::pair<const char *, const char *>> depois; // column, text ("" null)
    };
    const QString pagamentoNaoLocalizado = QStringLiteral("Atenção! \rCódigo de Pagamento não localizado!");
    const std::vector<Caso> casos = {
        {"BB to BB empties the compensation", 1, "01", "dbtCodBancoFornBB", "CODIGO_BANCO_FORNECEDOR", 1,
         {}, false, {{"CODIGO_COMPENSACAO", QStringLiteral("018")}},
         {{"BANCO_CREDITO", "BANCO DO BRASIL"}, {"CODIGO_COMPENSACAO", ""}}},
        {"BB to another bank keeps it", 1, "01", "dbtCodBancoFornBB", "CODIGO_BANCO_FORNECEDOR", 237,
         {}, false, {{"CODIGO_COMPENSACAO", QStringLiteral("018")}},
         {{"BANCO_CREDITO", "BRADESCO"}, {"CODIGO_COMPENSACAO", "018"}}},
        {"name or clear: unknown bank, no message", 356, "01", "dbtCodBancoFornReal",
         "CODIGO_BANCO_FORNECEDOR", 999, {}, false, {{"BANCO_CREDITO", QStringLiteral("X")}},
         {{"BANCO_CREDITO", ""}, {"CODIGO_BANCO_FORNECEDOR", "999"}}},
        {"name or clear: emptied", 409, "01", "dbtCodBancoFornUnb", "CODIGO_BANCO_FORNECEDOR", QVariant(),
         {}, false, {{"BANCO_CREDITO", QStringLiteral("X")}}, {{"BANCO_CREDITO", ""}}},
        {"Bradesco CNAB 240: unknown bank warned, code kept", 237, "01", "dbtCodBancoFornBradesco",
         "CODIGO_BANCO_FORNECEDOR", 999, QStringLiteral("Banco não encontrado. Verifique!"), false, {},
         {{"BANCO_CREDITO", ""}, {"CODIGO_BANCO_FORNECEDOR", "999"}}},
        {"strict: unknown bank refused", 756, "01", "edtSicoobBancoFornecedorTT",
         "CODIGO_BANCO_FORNECEDOR", 999,
         QStringLiteral("Banco do Fornecedor não Localizado! Por favor, verifique!"), true,
         {{"BANCO_CREDITO", QStringLiteral("X")}}, {{"BANCO_CREDITO", ""}}},
        {"strict: known bank named", 637, "01", "edtSofisaBancoFornecedorTT", "CODIGO_BANCO_FORNECEDOR",
         33, {}, false, {}, {{"BANCO_CREDITO", "SANTANDER"}}},
        {"HSBC credit: quiet name", 399, "01", "DBEdit6", "CODIGO_BANCO_FORNECEDOR", 409, {}, false, {},
         {{"BANCO_CREDITO", "UNIBANCO"}}},
        {"payment code found", 341, "16", "dbeCodigoPagamentoItau", "CODIGO_PARAMETRO_PAG_INSS", 2100,
         {}, false, {}, {{"ID_PARAMETRO_PAGAMENTO_INSS", "72"},
                         {"DESCRICAO_PARAMETRO_PAG_INSS", "Empresas em Geral - CNPJ"}}},
        {"payment code unknown: key and description cleared", 237, "16", "dbeCodigoPagamentoBradesco",
         "CODIGO_PARAMETRO_PAG_INSS", 9999, pagamentoNaoLocalizado, false,
         {{"ID_PARAMETRO_PAGAMENTO_INSS", 71}, {"DESCRICAO_PARAMETRO_PAG_INSS", QStringLiteral("velha")}},
         {{"ID_PARAMETRO_PAGAMENTO_INSS", ""}, {"DESCRICAO_PARAMETRO_PAG_INSS", ""},
          {"CODIGO_PARAMETRO_PAG_INSS", "9999"}}},
        {"payment code 0: nothing", 756, "16", "edtSicoobTributoCodPagamento",
         "CODIGO_PARAMETRO_PAG_INSS", 0, {}, false, {{"ID_PARAMETRO_PAGAMENTO_INSS", 71}},
         {{"ID_PARAMETRO_PAGAMENTO_INSS", "71"}}},
        {"HSBC quiet code: unknown keeps the key", 399, "34", "DBEdit11", "CODIGO_PARAMETRO_PAG_INSS",
         9999, {}, false, {{"ID_PARAMETRO_PAGAMENTO_INSS", 71}, {"DESCRICAO_PARAMETRO_PAG_INSS", QStringLiteral("velha")}},
         {{"ID_PARAMETRO_PAGAMENTO_INSS", "71"}, {"DESCRICAO_PARAMETRO_PAG_INSS", ""}}},
        {"HSBC quiet code found", 399, "34", "DBEdit11", "CODIGO_PARAMETRO_PAG_INSS", 1007, {}, false, {},
         {{"ID_PARAMETRO_PAGAMENTO_INSS", "71"},
          {"DESCRICAO_PARAMETRO_PAG_INSS", "Contribuinte Individual - Recolhimento Mensal"}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new window for each case, so nothing written by the previous one remains in the row.
        abreCom(c.banco, c.codigo);
        for (const auto &[coluna, valor] : c.antes)
            grava(coluna, valor);
        // Written after the prepared values and just before the exit, so the field is left with
        // the tested code in the row.
        grava(c.coluna, c.valor);
        if (c.mensagem)
            dialogs->expectMessage(MessageKind::Error, *c.mensagem);
        QWidget *editCampo = w->findChild<QWidget *>(QLatin1String(c.campo));
        ASSERT_NE(editCampo, nullptr);
        // sai returns false when the exit handler stops with a SilentAbort, which is how a refusal
        // keeps the focus.
        EXPECT_EQ(sai(editCampo), !c.para);
        EXPECT_EQ(dialogs->pendingCount(), 0);
        for (const auto &[coluna, texto] : c.depois)
            EXPECT_EQ(campo(coluna), QString::fromUtf8(texto)) << coluna;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The window remembers in NovoCodBanco the last bank it handled. The default type is written when
// the bank differs from that one or when the type is empty, and not otherwise.
TEST_F(PesquisasTest, TheSlipBanksDefaultTypeIsAppliedOncePerBank)
{
    // Banco do Brasil, slips of other banks: the payee's bank is the slip's.
    abreCom(1, "31");
    // Form 31 must have brought up the slip sheet, because the exit of this field behaves by the
    // sheet in view.
    ASSERT_EQ(w->paginaBancoBrasil->pgcBB->currentWidget(), w->paginaBancoBrasil->TabDupBancariaBB);
    const double aberto = w->NovoCodBanco;
    EXPECT_EQ(aberto, 237); // the supplier's bank, as the window opened

    // Bank 341 has three types in the fixture: 3 and 4 are marked as default and 5 is not. The
    // lower default, 3, is expected, although 4 is inserted first.
    grava("CODIGO_BANCO_FORNECEDOR", 341);
    ASSERT_TRUE(sai(w->paginaBancoBrasil->dbtCodBancoFornBB));
    EXPECT_EQ(campo("ID_TIPO_CODBAR"), QStringLiteral("3")) << "the lowest of two default types";
    EXPECT_EQ(campo("BANCO_CREDITO"), QStringLiteral("ITAU"));
    EXPECT_EQ(w->NovoCodBanco, 341);

    // A type chosen by hand stays while the same bank is typed again.
    grava("ID_TIPO_CODBAR", 5);
    // Bank 341 is already the remembered one, so the chosen 5 is not replaced by 3.
    ASSERT_TRUE(sai(w->paginaBancoBrasil->dbtCodBancoFornBB));
    EXPECT_EQ(campo("ID_TIPO_CODBAR"), QStringLiteral("5"));
    // An emptied type takes the bank's default back.
    grava("ID_TIPO_CODBAR", QVariant());
    ASSERT_TRUE(sai(w->paginaBancoBrasil->dbtCodBancoFornBB));
    // The bank has not changed here either: the empty type alone is enough to bring 3 back.
    EXPECT_EQ(campo("ID_TIPO_CODBAR"), QStringLiteral("3"));
    // A bank without a default type leaves the type as it was.
    grava("ID_TIPO_CODBAR", 5);
    // The fixture has no barcode type for 237, so type 5 stays even though it belongs to another
    // bank. The remembered bank still moves on to 237.
    grava("CODIGO_BANCO_FORNECEDOR", 237);
    ASSERT_TRUE(sai(w->paginaBancoBrasil->dbtCodBancoFornBB));
    EXPECT_EQ(campo("ID_TIPO_CODBAR"), QStringLiteral("5"));
    EXPECT_EQ(w->NovoCodBanco, 237);
    grava("CODIGO_BANCO_FORNECEDOR", 1);
    ASSERT_TRUE(sai(w->paginaBancoBrasil->dbtCodBancoFornBB));
    // Bank 1 has types 1 and 2, and only 1 is marked as default.
    EXPECT_EQ(campo("ID_TIPO_CODBAR"), QStringLiteral("1"));
    // 0 means that the bank has no default type.
    EXPECT_EQ(w->TipoCodBarPadrao(33), 0);

    // The Bradesco CNAB 240 slip sheet warns of an unknown bank and keeps its code.
    abreCom(237, "31");
    ASSERT_EQ(w->paginaBradescoCnab240->pgcBradesco->currentWidget(), w->paginaBradescoCnab240->TabDupBancariaBradesco);
    grava("CODIGO_BANCO_FORNECEDOR", 237);
    ASSERT_TRUE(sai(w->paginaBradescoCnab240->dbtCodBancoFornBradesco));
    retrato(QStringLiteral("pesquisas_boleto_237"));
    grava("CODIGO_BANCO_FORNECEDOR", 999);
    dialogs->expectMessage(MessageKind::Error, QStringLiteral("Banco não encontrado. Verifique!"));
    // The exit does not stop, so after the warning the user can move on with 999 still in the row.
    EXPECT_TRUE(sai(w->paginaBradescoCnab240->dbtCodBancoFornBradesco));
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("999"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PesquisasTest, DdaSheetShowsTheOtherBankSlipPanelOnlyForABankOtherThanBradesco)
{
    // Done before the window opens, because the layout read for the paying bank chooses between
    // the two Bradesco pages: PAGFOR leads to TabBradesco, CNAB 240 to TabBradescoCNAB240.
    exec("UPDATE korva_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237");
    abreCom(237, "30");
    ASSERT_TRUE(paginaVisivel(w->TabBradesco));
    ASSERT_EQ(w->paginaBradescoPagFor->PageControl2->currentWidget(), w->paginaBradescoPagFor->TabDDA);
    grava("CODIGO_BANCO_FORNECEDOR", 237);
    ASSERT_TRUE(sai(w->paginaBradescoPagFor->edBanco));
    // isHidden reads the panel's own state. isVisible would also be false whenever a parent is not
    // on screen, and would prove nothing here.
    EXPECT_TRUE(w->paginaBradescoPagFor->Panel14->isHidden());
    grava("CODIGO_BANCO_FORNECEDOR", 341);
    ASSERT_TRUE(sai(w->paginaBradescoPagFor->edBanco));
    EXPECT_FALSE(w->paginaBradescoPagFor->Panel14->isHidden());
    EXPECT_EQ(campo("BANCO_CREDITO"), QStringLiteral("ITAU"));
}

// Each handler is registered before the key or click that opens the search, since it plays the
// user's part while the dialog is open. It moves the query to a row and presses OK.
TEST_F(PesquisasTest, SearchesWriteThePickedCodeAndCheckItAsATypedOne)
{
    // Bank 0 opens the window with no page and no message, so the page seen after the search comes
    // from the bank picked there.
    abreCom(0, "01");
    // The paying bank: only banks that take electronic-payment files, by the words typed.
    modal->expect("F_PesquisaGlobal", [&](korva::Form &f) {
        auto &p = static_cast<TF_PesquisaGlobal &>(f);
        EXPECT_TRUE(p.WordSearch);
        EXPECT_TRUE(p.Query.sql().text().contains(QStringLiteral("/*PRG #6018 */")));
        QStringList nomes;
        for (p.Query.first(); !p.Query.eof(); p.Query.next())
            nomes << p.Query.fieldByName("Nome")->asString();
        // CAIXA and BS2 lack the flag for electronic-payment files. BS2 has a layout, so the
        // layout alone does not bring a bank into the list.
        EXPECT_FALSE(nomes.contains(QStringLiteral("CAIXA")));
        EXPECT_FALSE(nomes.contains(QStringLiteral("BS2")));
        EXPECT_TRUE(nomes.contains(QStringLiteral("BANCO DO BRASIL")));
        // The loop above left the query past its last row. locate puts it on the wanted one, which
        // is the row OK takes.
        ASSERT_TRUE(p.Query.locate("Nome", QStringLiteral("BANCO DO BRASIL")));
        korva::userClick(f.findComponent("B_OK"));
    });
    f3(w->DBEdit2);
    EXPECT_EQ(campo("CODIGO_BANCO_MODALIDADE"), QStringLiteral("1"));
    // The page appears without sai being called, so picking a bank runs the same check as leaving
    // the field.
    EXPECT_TRUE(paginaVisivel(w->TabBrasil));

    // A payee's bank from every bank, then its page's rule.
    modal->expect("F_PesquisaGlobal", [&](korva::Form &f) {
        auto &p = static_cast<TF_PesquisaGlobal &>(f);
        ASSERT_TRUE(p.Query.locate("Nome", QStringLiteral("CAIXA")));
        korva::userClick(f.findComponent("B_OK"));
    });
    // Picking 104 must leave this value alone, because the Banco do Brasil page empties it only
    // for a payee at bank 1.
    grava("CODIGO_COMPENSACAO", QStringLiteral("018"));
    korva::click(w->paginaBancoBrasil->psqBancoBB);
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("104"));
    EXPECT_EQ(campo("BANCO_CREDITO"), QStringLiteral("CAIXA"));
    EXPECT_EQ(campo("CODIGO_COMPENSACAO"), QStringLiteral("018"));

    // Cancelled: nothing changes.
    modal->expect("F_PesquisaGlobal", [&](korva::Form &f) { f.close(); });
    korva::click(w->paginaBancoBrasil->psqBancoBB);
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("104"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PesquisasTest, GpsListsAndCitibankBranchesAreFixedListsWithoutWordSearch)
{
    abreCom(409, "07");
    ASSERT_FALSE(w->paginaUnibanco->psqCodPagGPSUnb->isHidden());
    modal->expect("F_PesquisaGlobal", [&](korva::Form &f) {
        auto &p = static_cast<TF_PesquisaGlobal &>(f);
        EXPECT_FALSE(p.WordSearch);
        // The list has a fixed length, so adding or removing a GPS code means changing this number
        // too.
        EXPECT_EQ(p.Query.recordCount(), 74);
        ASSERT_TRUE(p.Query.locate("Código", QStringLiteral("2100")));
        korva::userClick(f.findComponent("B_OK"));
    });
    f3(w->paginaUnibanco->dbeTipoDocUnb);
    // On the document-type field the search writes not the picked code but the kind of identifier
    // that goes with it: 2100 gives "3".
    EXPECT_EQ(campo("TIPO_DOCUMENTO"), QStringLiteral("3")) << "the kind of identifier of 2100";
    modal->expect("F_PesquisaGlobal", [&](korva::Form &f) {
        auto &p = static_cast<TF_PesquisaGlobal &>(f);
        ASSERT_TRUE(p.Query.locate("Código", QStringLiteral("1007")));
        korva::userClick(f.findComponent("B_OK"));
    });
    // The same list opened from the revenue-code field writes the code itself, here 1007.
    f3(w->paginaUnibanco->dbeCodReceitaUnb);
    EXPECT_EQ(campo("CODIGO_RECEITA_TRIBUTO"), QStringLiteral("1007"));

    // The GPS search shows for code 07 only: F3 does nothing while its button is hidden.
    abreCom(409, "05");
    ASSERT_TRUE(w->paginaUnibanco->psqCodPagGPSUnb->isHidden());
    // No search is registered for this key press, so one that opened would be unexpected.
    f3(w->paginaUnibanco->dbeCodReceitaUnb);
    // Nor on a payment-code field whose button is hidden or disabled.
    abreCom(341, "16");
    w->paginaItau->psqCodigoPagamentoItau->setVisible(false);
    f3(w->paginaItau->dbeCodigoPagamentoItau);
    // Shown again before it is disabled, so that each state is tested alone: first hidden but
    // enabled, then visible but disabled.
    w->paginaItau->psqCodigoPagamentoItau->setVisible(true);
    w->paginaItau->psqCodigoPagamentoItau->setEnabled(false);
    f3(w->paginaItau->dbeCodigoPagamentoItau);

    // Citibank: the branch picked is written; its name shows when the field is left.
    abreCom(745, "073");
    modal->expect("F_PesquisaGlobal", [&](korva::Form &f) {
        auto &p = static_cast<TF_PesquisaGlobal &>(f);
        // Another fixed list, of eleven branches this time. It also changes with the code and not
        // with the database.
        EXPECT_EQ(p.Query.recordCount(), 11);
        ASSERT_TRUE(p.Query.locate("Código", QStringLiteral("003")));
        korva::userClick(f.findComponent("B_OK"));
    });
    korva::click(w->paginaCitibank->psqFilialCitiBank);
    EXPECT_EQ(campo("CODIGO_FILIAL"), QStringLiteral("003"));
    // The search writes the code and does not run the field's exit, so the name is still blank. It
    // appears once the field is left.
    EXPECT_EQ(w->paginaCitibank->lblNomeFilialCitiBank->text(), QString());
    ASSERT_TRUE(sai(w->paginaCitibank->dbeFilialCitiBank));
    EXPECT_EQ(w->paginaCitibank->lblNomeFilialCitiBank->text(), QStringLiteral("RIO DE JANEIRO"));
    grava("CODIGO_FILIAL", QStringLiteral("999"));
    // An unknown branch clears the name without a message, and the exit does not stop.
    ASSERT_TRUE(sai(w->paginaCitibank->dbeFilialCitiBank));
    EXPECT_EQ(w->paginaCitibank->lblNomeFilialCitiBank->text(), QString());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PesquisasTest, F3InThePayeeBankFollowsTheRuleOfTheSheetInView)
{
    abreCom(356, "01");
    ASSERT_TRUE(paginaVisivel(w->TabReal));
    w->PageControl1->setCurrentWidget(w->TabReal);
    // Runs on through the whole test, so each check compares against the total so far: 1 and 2 for
    // Banco Real, then 3 for Itaú.
    int abertas = 0;
    // Registers one search that is counted and closed at once. It is called only before a key
    // press that should open one, so a search at any other moment has no handler waiting.
    auto pesquisa = [&] {
        modal->expect("F_PesquisaGlobal", [&](korva::Form &f) {
            ++abertas;
            f.close();
        });
    };
    // Both sheets in view in turn, whatever the form of payment shows.
    for (QWidget *folha : {w->paginaBancoReal->TabCreditoCCReal, w->paginaBancoReal->TabDupBancariaReal})
        w->paginaBancoReal->pgcReal->setTabVisible(w->paginaBancoReal->pgcReal->indexOf(folha), true);
    // The account sheet: the search button decides, not the field.
    w->paginaBancoReal->pgcReal->setCurrentWidget(w->paginaBancoReal->TabCreditoCCReal);
    // Button off and field on: nothing may open. Further down the two are swapped and the search
    // opens, so on this sheet the button decides.
    w->paginaBancoReal->psqBancoReal->setEnabled(false);
    f3(w->paginaBancoReal->dbtCodBancoFornReal);
    EXPECT_EQ(abertas, 0);
    w->paginaBancoReal->psqBancoReal->setEnabled(true);
    w->paginaBancoReal->dbtCodBancoFornReal->setEnabled(false);
    pesquisa();
    f3(w->paginaBancoReal->dbtCodBancoFornReal);
    EXPECT_EQ(abertas, 1);
    // The slip sheet: the field decides.
    w->paginaBancoReal->pgcReal->setCurrentWidget(w->paginaBancoReal->TabDupBancariaReal);
    // The field is still disabled from above and the button is enabled. That opened the search on
    // the account sheet, but on this one it must not.
    f3(w->paginaBancoReal->dbtCodBancoFornReal);
    EXPECT_EQ(abertas, 1);
    w->paginaBancoReal->dbtCodBancoFornReal->setEnabled(true);
    pesquisa();
    f3(w->paginaBancoReal->dbtCodBancoFornReal);
    EXPECT_EQ(abertas, 2);

    // Itaú's account sheet searches whatever the field; its slip sheet only from an enabled field.
    abreCom(341, "01");
    w->PageControl1->setCurrentWidget(w->TabItau);
    // Stays disabled to the end, so the two Itaú results differ only by the sheet in view.
    w->paginaItau->dbtCodBancoFornItau->setEnabled(false);
    for (int i = 0; i < w->paginaItau->pgcItau->count(); ++i)
        w->paginaItau->pgcItau->setTabVisible(i, true);
    w->paginaItau->pgcItau->setCurrentIndex(0);
    // Makes sure that the first tab is not the slip sheet. If the tabs were reordered, the next
    // step would otherwise test the wrong rule.
    ASSERT_NE(w->paginaItau->pgcItau->currentWidget(), w->paginaItau->TabDupBancariaItau);
    pesquisa();
    f3(w->paginaItau->dbtCodBancoFornItau);
    EXPECT_EQ(abertas, 3);
    w->paginaItau->pgcItau->setCurrentWidget(w->paginaItau->TabDupBancariaItau);
    f3(w->paginaItau->dbtCodBancoFornItau);
    EXPECT_EQ(abertas, 3);
    // Every registered search has been used, so none of the expected openings was missed.
    EXPECT_EQ(modal->pendingCount(), 0);
}
