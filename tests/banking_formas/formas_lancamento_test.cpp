// The fixed lists of the bank pages: the code by position, the defaults of a new row, the
// columns each form of payment writes or clears; Santander's account box and payee bank; the
// PIX steps; the FGTS boxes.
#include "formas_fixture.h"

#include <QComboBox>
#include <QRadioButton>

namespace {

// One pick from one list: the row before it, the entry picked and the columns expected afterwards.
struct Caso
{
    // Goes into the trace of each round, so a failure inside the shared loop names its case.
    const char *nome;
    double banco;
    // True leaves the row inserted and unposted; false posts it and edits it again. The defaults
    // depend on it: DARF Simples gives a new row the revenue code 6106, while an edited one keeps
    // its 1234.
    bool nova;
    const char *lista;
    // Counted from zero in the list's own order, so inserting or moving an entry shifts the cases
    // of that list.
    int posicao;
    // Set before the window is created, so opening it and leaving the paying bank may still change
    // these values before the entry is picked.
    std::vector<std::pair<const char *, QVariant>> antes;
    std::vector<std::pair<const char *, const char *>> depois; // nullptr: null
};

} // namespace

// Picks one entry per case and compares the row's columns with those expected. The cases come in
// contrasting pairs where a rule has two sides: new or edited, with or without FGTS, column kept
// or cleared.
TEST_F(FormasTest, EachListStoresItsEntryTextAndCodeAndWritesItsColumns)
{
    // The two Real bill cases differ only in PAGAMENTO_FGTS, which turns FINALIDADE_DOC from 98
    // into 22. Where a column must end null, an edited case usually fills it first, so that the
    // null shows a clearing and not a column that was empty from the start. The Bradesco texts
    // keep their trailing tab or blank, because the description is stored exactly as the list has
    // it.
    const Caso casos[] = {
        // A tax hides the payee data: the field set-up empties a new row's person type and
        // number after the list wrote its "F".
        {"BB DARF Simples, new", 1, true, "dbFormaLancamento", 11, {},
         {{"MODALIDADE_PAGAMENTO", "18"}, {"DESCRICAO_MODALIDADE", "Tributo - DARF Simples"},
          {"FINALIDADE_DOC", "98"}, {"CODIGO_RECEITA_TRIBUTO", "6106"},
          {"VALOR_RECEITA_BRUTA_ACUMULADA", "0"}, {"TIPO_PESSOA_FAVORECIDO", nullptr},
          {"CNPJ_CPF_FAVORECIDO", nullptr}}},
        {"BB DARF Simples, edited", 1, false, "dbFormaLancamento", 11,
         {{"CODIGO_RECEITA_TRIBUTO", "1234"}, {"FINALIDADE_DOC", "20"}},
         {{"MODALIDADE_PAGAMENTO", "18"}, {"CODIGO_RECEITA_TRIBUTO", "1234"},
          {"FINALIDADE_DOC", "20"}}},
        {"BB current account", 1, true, "dbFormaLancamento", 0,
         {{"TIPO_CONTRIBUINTE", "2"}, {"ID_CONTRIBUINTE", "x"}, {"CODIGO_PARAMETRO_PAG_INSS", 2100}},
         {{"MODALIDADE_PAGAMENTO", "01"}, {"CODIGO_BANCO_FORNECEDOR", "1"},
          {"TIPO_PESSOA_FAVORECIDO", "F"}, {"CNPJ_CPF_FAVORECIDO", "123.456.789-09"},
          {"TIPO_CONTRIBUINTE", nullptr}, {"ID_CONTRIBUINTE", nullptr},
          {"CODIGO_PARAMETRO_PAG_INSS", nullptr}}},
        {"BB OP clears the bank data", 1, false, "dbFormaLancamento", 5,
         {{"CODIGO_BANCO_FORNECEDOR", 237}, {"CONTA_CORRENTE_FORNECEDOR", 5}, {"BANCO_CREDITO", "B"}},
         {{"MODALIDADE_PAGAMENTO", "10"}, {"CODIGO_BANCO_FORNECEDOR", nullptr},
          {"CONTA_CORRENTE_FORNECEDOR", nullptr}, {"BANCO_CREDITO", nullptr}}},
        // The new row keeps the supplier's bank that the opening gave it, not Banco do Brasil's.
        {"BB rules skipped for another paying bank", 237, true, "dbFormaLancamento", 0, {},
         {{"MODALIDADE_PAGAMENTO", nullptr}, {"DESCRICAO_MODALIDADE", "Crédito em Conta Corrente"},
          {"CODIGO_BANCO_FORNECEDOR", "237"}}},
        {"Real bills without FGTS", 356, true, "dbFormaLancamentoReal", 4,
         {{"PAGAMENTO_FGTS", 0}}, {{"MODALIDADE_PAGAMENTO", "11"}, {"FINALIDADE_DOC", "98"}}},
        {"Real bills with FGTS", 356, true, "dbFormaLancamentoReal", 4,
         {{"PAGAMENTO_FGTS", 1}}, {{"MODALIDADE_PAGAMENTO", "11"}, {"FINALIDADE_DOC", "22"}}},
        {"Real tax empties the favoured party", 356, false, "dbFormaLancamentoReal", 5,
         {{"RAZAO_SOCIAL_FAVORECIDO", "João"}, {"TIPO_PESSOA_FAVORECIDO", "F"}},
         {{"MODALIDADE_PAGAMENTO", "16"}, {"RAZAO_SOCIAL_FAVORECIDO", nullptr},
          {"TIPO_PESSOA_FAVORECIDO", nullptr}}},
        {"Real TED keeps the favoured party", 356, false, "dbFormaLancamentoReal", 17,
         {{"RAZAO_SOCIAL_FAVORECIDO", "João"}, {"TIPO_PESSOA_FAVORECIDO", "F"}},
         {{"MODALIDADE_PAGAMENTO", "41"}, {"RAZAO_SOCIAL_FAVORECIDO", "João"},
          {"TIPO_PESSOA_FAVORECIDO", "F"}}},
        {"Real DPVAT on an edited row", 356, false, "dbFormaLancamentoReal", 14, {},
         {{"MODALIDADE_PAGAMENTO", "27"}, {"NUMERO_PARCELA_NOTIFICACAO", "5"},
          {"FINALIDADE_DOC", "22"}}},
        {"Unibanco own current account", 409, true, "dbFormaLancamentoUnb", 1, {},
         {{"MODALIDADE_PAGAMENTO", "02"}, {"CODIGO_BANCO_FORNECEDOR", "409"},
          {"FINALIDADE_DOC", "2"}, {"CODIGO_COMPENSACAO", "5"}}},
        {"Unibanco DARF Simples", 409, false, "dbFormaLancamentoUnb", 6, {},
         {{"MODALIDADE_PAGAMENTO", "05"}, {"TIPO_CONTRIBUINTE", "1"}, {"FINALIDADE_DOC", "6"},
          {"CODIGO_RECEITA_TRIBUTO", nullptr}}},
        {"Citibank cheque keeps the branch", 745, false, "dbFormaLancamentoCtb", 2,
         {{"CODIGO_FILIAL", "001"}, {"FINALIDADE_DOC", "1"}},
         {{"MODALIDADE_PAGAMENTO", "073"}, {"CODIGO_FILIAL", "001"}, {"FINALIDADE_DOC", nullptr}}},
        {"Citibank DOC clears the branch", 745, false, "dbFormaLancamentoCtb", 0,
         {{"CODIGO_FILIAL", "001"}}, {{"MODALIDADE_PAGAMENTO", "071"}, {"CODIGO_FILIAL", nullptr}}},
        {"Itaú DARF Normal keeps the GPS code", 341, false, "dbFormaLancamentoItau", 8,
         {{"CODIGO_PARAMETRO_PAG_INSS", 2100}, {"ID_PARAMETRO_PAGAMENTO_INSS", 7}},
         {{"MODALIDADE_PAGAMENTO", "16"}, {"CODIGO_PARAMETRO_PAG_INSS", "2100"},
          {"ID_PARAMETRO_PAGAMENTO_INSS", "7"}}},
        {"Itaú GPS clears the GPS code", 341, false, "dbFormaLancamentoItau", 9,
         {{"CODIGO_PARAMETRO_PAG_INSS", 2100}, {"ID_PARAMETRO_PAGAMENTO_INSS", 7}},
         {{"MODALIDADE_PAGAMENTO", "17"}, {"CODIGO_PARAMETRO_PAG_INSS", nullptr},
          {"ID_PARAMETRO_PAGAMENTO_INSS", nullptr}}},
        // The bank stays: the supplier's, which leaving the paying bank put back on the row.
        {"Itaú cheque clears agency and account", 341, false, "dbFormaLancamentoItau", 1,
         {{"CODIGO_AGENCIA_FORNECEDOR", 12}, {"CONTA_CORRENTE_FORNECEDOR", 34},
          {"CODIGO_BANCO_FORNECEDOR", 341}},
         {{"MODALIDADE_PAGAMENTO", "02"}, {"CODIGO_AGENCIA_FORNECEDOR", nullptr},
          {"CONTA_CORRENTE_FORNECEDOR", nullptr}, {"CODIGO_BANCO_FORNECEDOR", "237"}}},
        {"Bradesco IPVA, tab stored", 237, true, "DBCBFormaLancamentoBradesco", 31, {},
         {{"MODALIDADE_PAGAMENTO", "25"}, {"DESCRICAO_MODALIDADE", "Tributo - IPVA\t"},
          {"FINALIDADE_DOC", "01"}}},
        {"Bradesco own slips, no tab", 237, true, "DBCBFormaLancamentoBradesco", 12, {},
         {{"MODALIDADE_PAGAMENTO", "30"},
          {"DESCRICAO_MODALIDADE", "Liquidação de Títulos do Próprio Banco"}}},
        {"Bradesco TED, blank and tab", 237, true, "DBCBFormaLancamentoBradesco", 19, {},
         {{"MODALIDADE_PAGAMENTO", "43"}, {"DESCRICAO_MODALIDADE", "TED - Mesma Titularidade \t"}}},
        {"Santander DOC/TED", 33, false, "dbFormaLancamentoSantander", 1,
         {{"CODIGO_BANCO_FORNECEDOR", 237}},
         {{"MODALIDADE_PAGAMENTO", "03"}, {"CODIGO_COMPENSACAO", "700"}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // abre calls this while it runs, before it creates the window, so capturing the case by
        // reference is enough.
        abre(c.banco, c.nova, [&](korva::Query &q) {
            for (const auto &[nome, v] : c.antes)
                q.fieldByName(QString::fromLatin1(nome))->setValue(v);
        });
        // Looks the list up by object name at any depth of the window. A name that finds nothing
        // ends the whole test here, since the steps below need the list.
        auto *lista = w->findChild<QComboBox *>(QString::fromLatin1(c.lista));
        ASSERT_TRUE(lista);
        escolhe(lista, c.posicao);
        // Checked before the columns, so an error raised during the pick is reported as itself and
        // not only through the wrong values it leaves.
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        for (const auto &[nome, v] : c.depois) {
            // A null pointer asks for a null column, which is stricter than an empty text:
            // asString alone would not tell the two apart.
            if (!v)
                EXPECT_TRUE(nulo(nome)) << nome << " = " << campo(nome).toStdString();
            else
                EXPECT_EQ(campo(nome), QString::fromUtf8(v)) << nome;
        }
        // Each round opens its own owner and window. Both pointers are cleared after the release,
        // so nothing keeps pointing at the previous round's forms when abre creates the next ones.
        dono->free();
        dono = nullptr;
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
        // The list of errors outlives the round; without this, one case's error would fail the
        // following ones too.
        errors.clear();
    }
}

// Three picks on the same open window: entry 0 forces bank 33 onto the row, entry 2 brings back
// the supplier's registered bank, and entry 3 has to fall back to the supplier's accounts.
TEST_F(FormasTest, SantanderCurrentAccountAsksForASantanderAccountAndLeavingItRestoresThePayeeBank)
{
    // The supplier's registered bank (237) comes back; without it, its first active account's.
    abre(33, true, [](korva::Query &q) {
        // A bank other than 33 is what makes the box appear; the next test starts from 33 and gets
        // none.
        q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->setValue(237);
    });
    // Announced before the pick, because the box opens while the list is still handling the
    // change.
    dialogs->expectMessage(korva::MessageKind::Information,
                           QStringLiteral("Atenção !\n\nÉ necessário que o fornecedor, possua uma "
                                          "conta no Banco Santander para efetuar o pagamento!!"));
    escolhe(w->dbFormaLancamentoSantander, 0);
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("33"));
    EXPECT_EQ(campo("CODIGO_COMPENSACAO"), QStringLiteral("000"));
    // The expectation above covers only the kind and the text, so the caption is read from the
    // last box shown.
    EXPECT_EQ(dialogs->shown().last().caption, QStringLiteral(".:: Somente Transferência Bancária ::."));

    // The row holds 33 from the previous pick, so 237 here shows that the bank was put back,
    // together with its name.
    escolhe(w->dbFormaLancamentoSantander, 2);
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), QStringLiteral("05"));
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("237"));
    EXPECT_EQ(campo("BANCO_CREDITO"), QStringLiteral("BRADESCO"));

    // Changed while the window stays open, so the next pick must read the supplier afresh. The
    // inactive account has the lower id and bank 104: taking the first account without looking at
    // ativa would give 104 and not 341.
    exec("UPDATE korva_mat.fornecedor SET codigo_banco = NULL;"
         "INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade,"
         " codigo_banco, agencia, conta, tipo, tipo_conta, nome, ativa) VALUES"
         " (1, 1, 104, '1', '2', 'COMPRA', 1, 'INATIVA', 0),"
         " (2, 1, 341, '1', '2', 'COMPRA', 1, 'ATIVA', 1)");
    escolhe(w->dbFormaLancamentoSantander, 3);
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("341"));
    EXPECT_EQ(campo("BANCO_CREDITO"), QStringLiteral("ITAU"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The counterpart of the test above: with 33 already on the row there is nothing to warn about,
// and the bank stays as it was.
TEST_F(FormasTest, SantanderAccountOfSantanderShowsNoBox)
{
    abre(33, true, [](korva::Query &q) {
        q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->setValue(33);
    });
    escolhe(w->dbFormaLancamentoSantander, 0);
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("33"));
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

// The observation reaches the window through the title row, as the column observacao_pagfor that
// abre builds from its last argument.
TEST_F(FormasTest, SantanderWarnsOfAnObservationItCannotSend)
{
    abre(33, false, {}, QStringLiteral("Pagar somente após conferência"));
    escolhe(w->dbFormaLancamentoSantander, 3); // "Ordem de Pagamento/Recibo" sends it
    EXPECT_TRUE(dialogs->shown().isEmpty());
    // Announced only after the silent pick, so the check before it really shows that entry 3
    // opened no box.
    dialogs->expectMessage(korva::MessageKind::Warning,
                           QStringLiteral("Atenção! O Título possui observação Pagamento Eletrônico e a "
                                          "Modalidade selecionada não permite o envio.\nPor Favor "
                                          "verificar."));
    // The box only warns: the pick still goes through and stores code 11.
    escolhe(w->dbFormaLancamentoSantander, 4);
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), QStringLiteral("11"));
}

// Picking the PIX transfer fills an empty key from the supplier together with its type, but leaves
// a key already on the row alone. Either way the bank data and the QR code are cleared, since the
// key takes their place.
TEST_F(FormasTest, PixTransferTakesTheSuppliersKeyOnlyWhenTheRowHasNone)
{
    struct
    {
        double banco;
        const char *lista;
        int posicao;
        // Null leaves the row without a key, so the supplier's e-mail key of type 02 is expected;
        // otherwise the row's own key and its type 01 must survive.
        const char *chave;
        const char *esperada;
        const char *tipo;
    } casos[] = {
        {341, "dbFormaLancamentoItau", 21, nullptr, "joao@fazenda.com.br", "02"},
        {341, "dbFormaLancamentoItau", 21, "+5511987654321", "+5511987654321", "01"},
        {237, "DBCBFormaLancamentoBradesco", 18, nullptr, "joao@fazenda.com.br", "02"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lista);
        abre(c.banco, false, [&](korva::Query &q) {
            // Key and type are set together, so a type of 02 afterwards would reveal that the
            // supplier's had been copied over a key that was kept.
            if (c.chave) {
                q.fieldByName(QStringLiteral("CHAVE_PIX"))->setValue(QString::fromLatin1(c.chave));
                q.fieldByName(QStringLiteral("TIPO_CHAVE"))->setValue(QStringLiteral("01"));
            }
            // Filled in so that the null checks after the pick show these columns being cleared.
            q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->setValue(237);
            q.fieldByName(QStringLiteral("CONTA_CORRENTE_FORNECEDOR"))->setValue(56789);
            q.fieldByName(QStringLiteral("PIX_QRCODE"))->setValue(QStringLiteral("000201"));
        });
        escolhe(w->findChild<QComboBox *>(QString::fromLatin1(c.lista)), c.posicao);
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), QStringLiteral("45"));
        EXPECT_EQ(campo("CHAVE_PIX"), QString::fromLatin1(c.esperada));
        EXPECT_EQ(campo("TIPO_CHAVE"), QString::fromLatin1(c.tipo));
        EXPECT_TRUE(nulo("CODIGO_BANCO_FORNECEDOR"));
        EXPECT_TRUE(nulo("CONTA_CORRENTE_FORNECEDOR"));
        EXPECT_TRUE(nulo("PIX_QRCODE"));
        // Each bank page has its own inner tabs, so the PIX tab is looked for in the page control
        // of the bank in use. The purpose code 20 is checked for Itaú alone.
        if (c.banco == 341) {
            EXPECT_EQ(campo("FINALIDADE_DOC"), QStringLiteral("20"));
            EXPECT_EQ(w->pgcItau->currentWidget(), w->TabPix);
        } else {
            EXPECT_EQ(w->pgcBradesco->currentWidget(), w->tbPIX);
        }
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        // Taken while the window still exists. It is named after the list, so the two Itaú cases
        // use the same name.
        retrato(QString::fromLatin1(c.lista));
        dono->free();
        dono = nullptr;
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    }
}

// The reverse of the transfer: paying by QR code drops the key and its type, and the bank data
// goes too. Entry 17 stores code 47, where its neighbour 18, the transfer, stores 45.
TEST_F(FormasTest, PixQrCodeClearsKeyAndBankData)
{
    abre(237, false, [](korva::Query &q) {
        // A placeholder is enough, because this entry clears the key and the test looks only for
        // the null.
        q.fieldByName(QStringLiteral("CHAVE_PIX"))->setValue(QStringLiteral("X"));
        q.fieldByName(QStringLiteral("TIPO_CHAVE"))->setValue(QStringLiteral("04"));
        q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->setValue(237);
    });
    escolhe(w->DBCBFormaLancamentoBradesco, 17);
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), QStringLiteral("47"));
    EXPECT_TRUE(nulo("CHAVE_PIX"));
    EXPECT_TRUE(nulo("TIPO_CHAVE"));
    EXPECT_TRUE(nulo("CODIGO_BANCO_FORNECEDOR"));
}

// Ticking the box writes two columns: the FGTS flag itself and the taxpayer type, which goes from
// 1 to 2.
TEST_F(FormasTest, FgtsBoxMakesANewRowsTaxpayerACompany)
{
    abre(1, true);
    // Written after the window is open, so nothing done during the opening can replace it, and
    // different from the expected 2, so the change can be seen.
    grava("TIPO_CONTRIBUINTE", QStringLiteral("1"));
    // Two steps are needed: this one brings up the bank's page in PageControl1 only, and the tab
    // inside that page has to be chosen separately.
    mostraPaginaDe(w->ckPagFGTSBB);
    w->pgcBB->setCurrentWidget(w->TabDupBancariaBB);
    w->ckPagFGTSBB->click();
    EXPECT_EQ(campo("PAGAMENTO_FGTS"), QStringLiteral("1"));
    EXPECT_EQ(campo("TIPO_CONTRIBUINTE"), QStringLiteral("2"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The group must start on button 0 without any click; clicking button 1 then moves the index and
// renames the label beside the code to "Linha Digitável".
TEST_F(FormasTest, LayoutGroupsStartOnTheBarcodeAndNameTheLabel)
{
    abre(1, false);
    mostraPaginaDe(w->rgTipoLayoutBB);
    w->pgcBB->setCurrentWidget(w->TabDupBancariaBB);
    EXPECT_EQ(w->rgTipoLayoutBB->itemIndex(), 0);
    w->rgTipoLayoutBB->button(1)->click();
    EXPECT_EQ(w->rgTipoLayoutBB->itemIndex(), 1);
    EXPECT_EQ(w->lblCodBarBB->text(), QStringLiteral("Linha Digitável"));
}

// A new row, and a stored row saved without an entry picked and opened again with "Modifica",
// show the entry of their code.
TEST_F(FormasTest, ANewRowsListShowsTheEntryOfItsDefaultCode)
{
    // The entry each bank's list must show for the same code 01. The texts differ by bank: at
    // Unibanco it is the DOC/TED to other banks, and Bradesco's ends in a tab.
    struct Caso
    {
        int banco;
        const char *lista;
        const char *entrada;
    } casos[] = {
        {1, "dbFormaLancamento", "Crédito em Conta Corrente"},
        {356, "dbFormaLancamentoReal", "Crédito em Conta Corrente"},
        {409, "dbFormaLancamentoUnb",
         "Crédito em Conta Corrente de Outros Bancos (DOC / TED)"},
        {341, "dbFormaLancamentoItau", "CRÉDITO EM CONTA CORRENTE NO ITAÚ"},
        {33, "dbFormaLancamentoSantander", "Crédito em Conta Corrente"},
        {237, "DBCBFormaLancamentoBradesco", "Crédito em Conta Corrente\t"},
    };
    // Both ways of opening are covered, because the list has to find its entry from the stored
    // code whether the row was just inserted or already posted.
    for (const bool nova : {true, false}) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.banco);
            SCOPED_TRACE(nova ? "new row" : "stored row");
            abre(c.banco, nova, [](korva::Query &q) {
                q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->setValue(QStringLiteral("01"));
                // Equal to none of the expected entries, so a list that searched by description
                // would not find its entry; the code has to lead it there.
                q.fieldByName(QStringLiteral("DESCRICAO_MODALIDADE"))->setValue(QStringLiteral("Crédito Conta Corrente"));
            });
            auto *lista = w->findChild<QComboBox *>(QString::fromLatin1(c.lista));
            ASSERT_NE(lista, nullptr);
            // Read from the list itself, since nothing is picked in this test.
            EXPECT_EQ(lista->currentText(), QString::fromUtf8(c.entrada));
            // Only the list shows it: the row keeps its code and text until an entry is picked.
            EXPECT_EQ(campo("MODALIDADE_PAGAMENTO"), QStringLiteral("01"));
            // Showing the entry must not write to the row: opening and closing the window would
            // otherwise alter a stored description.
            EXPECT_EQ(campo("DESCRICAO_MODALIDADE"), QStringLiteral("Crédito Conta Corrente"));
            EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
            // Releases this round's forms before the next bank is opened, as the other loops do.
            dono->free();
            dono = nullptr;
            F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
        }
    }
}
