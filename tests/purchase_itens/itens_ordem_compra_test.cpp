// Rules of an order's items, price grading, payment terms and totals, run against the test
// database through the same item and term lists the detail window edits.
#include "itens_fixture.h"

#include "U_LoginOrdemCompra.h"
#include "funcoes_globais.h"

#include "platform/ui/control_events.h"
#include "support/modal_script.h"
#include "support/scripted_dialogs.h"

#include "platform/silent_abort.h"

using namespace ItensOrdemCompra;


TEST_F(ItensTest, ItemRulesRefuseInOrderAndStoreNothing)
{
    // One attempt to add an item: the values typed, whether the justification is on screen, and
    // the warning expected.
    struct Caso {
        const char *nome;
        QString raca;
        QVariant especie, quantidade, peso, valor;
        bool justificativa;
        QString mensagem;
    };
    // Each row spoils one thing in an otherwise valid item (NEL, species 1, 10 head, weight 18,
    // price 300), so the message shows which rule fired. The last row is valid in its data and
    // fails on the justification alone.
    const Caso casos[] = {
        {"blank breed, all else filled", "", 1, 10, 18, 300, false, "ATENÇÃO: Raça não informada! "},
        {"blank species", "NEL", QVariant(), 10, 18, 300, false, "ATENÇÃO: Espécie não informada! "},
        {"blank quantity", "NEL", 1, QVariant(), 18, 300, false, "ATENÇÃO: Quantidade não informada! "},
        {"blank weight", "NEL", 1, 10, QVariant(), 300, false, "ATENÇÃO: Média de peso não informada! "},
        {"blank price", "NEL", 1, 10, 18, QVariant(), false, "ATENÇÃO: Valor unitário não informado! "},
        {"unknown breed", "XYZ", 1, 10, 18, 300, false, "Atenção: Raça não cadastrada!"},
        {"unknown species", "NEL", 99, 10, 18, 300, false, "Atenção: Espécie não cadastrada!"},
        {"no weighing class at the company", "NEL", 4, 10, 18, 300, false,
         "Atenção! Não existe classificação pesagem para a Espécie Informada!"},
        {"justification shown and blank", "NEL", 1, 10, 18, 300, true,
         "É necessário informar uma Justificativa para a inclusão do item!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        RegrasItem regras;
        regras.editorAberto = true;
        regras.justificativaVisivel = c.justificativa;
        int descontos = 0;
        regras.insereTabelaDescontoEspecie = [&](double) { ++descontos; };
        // Discount control is switched on so that a count of zero below means the refusal came
        // first, not that copying was disabled.
        parametro("controle_desconto = 1");
        auto q = itens(regras);
        preenche(*q, c.raca, c.especie, c.quantidade, c.peso, c.valor);
        // The expected warning is registered before the post because the dialog appears during it.
        dialogs->expectMessage(korva::MessageKind::Warning, c.mensagem);
        EXPECT_FALSE(posta(*q));
        EXPECT_EQ(q->state(), korva::DataSetState::Insert); // the editor stays on the row
        EXPECT_EQ(descontos, 0);                            // no discount rows for a refusal
        // The refused row is still in the list and has to be dropped before the stored items are
        // counted.
        q->cancel();
        EXPECT_EQ(contaItens(), 0);
    }
}

TEST_F(ItensTest, AValidItemGetsItsBreedKeyTaxTableValueAndDiscountRows)
{
    // The order's property lies in MT, so 245.50 must be picked; the GO row with value 1 would
    // show up if the state were ignored.
    exec("INSERT INTO korva_pec.pauta_compra_gado (uf, id_especie_gado, valor, desconto_icms) VALUES ('MT', 1, 245.50, 0), ('GO', 1, 1, 0)");
    parametro("controle_desconto = 1");
    RegrasItem regras;
    std::vector<double> copiadas;
    regras.insereTabelaDescontoEspecie = [&](double e) { copiadas.push_back(e); };
    auto q = itens(regras);
    preenche(*q, "ANG", 1, 10, 18, 300);
    // A wrong tax-table value is entered on purpose, to show that the rules replace it with the
    // one from the table.
    q->fieldByName("Valor Pauta")->setValue(1.0);
    ASSERT_TRUE(posta(*q));
    // Posting runs the rules and keeps the row in the list; GravaItens sends it to the database,
    // where the query below can see it.
    GravaItens(*q);
    // The hook ran once, with species 1, so the discount rows are neither skipped nor copied
    // twice.
    EXPECT_EQ(copiadas, std::vector<double>{1});
    // Checks the stored row in one string: breed code ANG became id 2, the tax value came from the
    // table, and state, payment form and creating user were filled in without the test setting the
    // state or the user.
    EXPECT_EQ(scalar("SELECT id_raca || ' ' || (valor_pauta = 245.50) || ' ' || situacao || ' ' || forma_pagamento "
                     "|| ' ' || (usuario_criacao = upper(session_user)) FROM korva_pec.item_ordem_compra_gado"),
              "2 true O VI true");
}

TEST_F(ItensTest, ASpeciesTwiceIsRefusedButChangingAnItemToItsOwnSpeciesIsNot)
{
    auto q = itens();
    preenche(*q, "NEL", 1, 10, 18, 300);
    ASSERT_TRUE(posta(*q));
    // The first item must be in the database before the second is tried, because the species rule
    // looks at stored items.
    GravaItens(*q);
    preenche(*q, "NEL", 1, 5, 17, 290);
    dialogs->expectMessage(korva::MessageKind::Error,
                           "Atenção: A espécie informada já foi cadastrada para esta ordem de compra.");
    EXPECT_FALSE(posta(*q));
    // Leaves the refused insert so that the stored item can be opened for editing.
    q->cancel();
    q->first();
    q->edit();
    // Assigning the same species again makes the rule run against the item's own stored row, which
    // it has to leave out of its search.
    q->fieldByName("Código")->setValue(1);
    q->fieldByName("Quantidade")->setValue(12);
    EXPECT_TRUE(posta(*q));
    GravaItens(*q);
    // The subject is a plain select, so the result is the edited quantity of the one item stored:
    // 10 became 12.
    EXPECT_EQ(scalar("SELECT quantidade FROM korva_pec.item_ordem_compra_gado"), "12");
}

TEST_F(ItensTest, TheSpeciesIndexStopsASecondUserAndReadsAsTheRule)
{
    auto q = itens();
    preenche(*q, "NEL", 2, 10, 18, 300);
    ASSERT_TRUE(posta(*q)); // the rule saw no item of that species yet
    // Meanwhile another session stored the same species on the order.
    exec("INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, "
         "id_ordem_compra_gado, id_especie_gado, quantidade) VALUES (900, 1, 2, 1)");
    // The message has to match that of the rule word for word, although this time it is the
    // database index that objects.
    dialogs->expectMessage(korva::MessageKind::Error,
                           "Atenção: A espécie informada já foi cadastrada para esta ordem de compra.");
    // The post passed, so the conflict surfaces when the row is written. It ends as the same
    // silent abort as a refused rule.
    EXPECT_THROW(GravaItens(*q), korva::SilentAbort);
    // The one row left is the other session's; the refused item left nothing behind.
    EXPECT_EQ(contaItens(), 1);
}

TEST_F(ItensTest, OriginationGradingComparesBasePlusMarginInNumeric)
{
    // The value 2 makes the price be graded against the origination table; the quota tests use 1.
    parametro("validar_cota_oc = 2");
    const Ordem o = LeOrdem(1);
    struct Caso {
        double especie;
        QString valor;
        QString situacao, descricao;
    };
    // Species 1 has base 10.00 and margin 1.50: 10.00 is within the base, 11.50 sits exactly on
    // the limit and one cent more is over it. Species 2 has base 10.10 and margin 1.20, so its
    // limit is 11.30.
    const Caso casos[] = {
        {1, "10.00", "PO", "Preço Ok"},
        {1, "11.50", "DM", "Preço Dentro da Margem"},
        {1, "11.51", "AM", "Preço Acima da Margem"},
        // 10.10 + 1.20 is above 11.30 in binary floating point.
        {2, "11.30", "DM", "Preço Dentro da Margem"},
        {2, "11.31", "AM", "Preço Acima da Margem"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor.toStdString());
        // The price arrives as a double, just as it comes from the item field, so the exact
        // comparison has to be made inside the function.
        const Preco p = ClassificaOriginacao(o, c.especie, c.valor.toDouble());
        EXPECT_EQ(p.situacao, c.situacao);
        EXPECT_EQ(p.descricao, c.descricao);
    }
    // The calf exists as a species but has no row in price table 7, so there is nothing to grade
    // against and the call refuses.
    dialogs->expectMessage(korva::MessageKind::Warning,
                           "Atenção! Espécie 4-Bezerro não localizada na Tabela de Preço "
                           "Originação 7 - Tabela Pantanal");
    EXPECT_THROW(ClassificaOriginacao(o, 4, 10.0), korva::SilentAbort);
}

TEST_F(ItensTest, GradingOnPostSetsTheStateAndItsText)
{
    parametro("validar_cota_oc = 2");
    auto q = itens();
    // 11.30 is exactly base plus margin for species 2, so this repeats the borderline case through
    // the post hook.
    preenche(*q, "NEL", 2, 10, 18, 11.30);
    ASSERT_TRUE(posta(*q));
    // The state and its text are read from the list without saving, which shows that the rules set
    // both during the post.
    EXPECT_EQ(q->fieldByName("SITUACAO")->asString(), "DM");
    EXPECT_EQ(q->fieldByName("DESCRICAO_SITUACAO")->asString(), "Preço Dentro da Margem");
}

TEST_F(ItensTest, QuotaCheckByMethodPaymentFormAndRelease)
{
    // Quota of the slaughter date: cash 200.00, term 200.00; a later quota of the same date wins.
    exec("INSERT INTO korva_pec.cota_compra_gado (id_cota_compra_gado, codigo_empresa, data) VALUES "
         "(1, 1, (SELECT date_trunc('day', data_abate) FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1)), "
         "(2, 1, (SELECT date_trunc('day', data_abate) FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1))");
    // The first quota allows 150 and the second 200, so a price of 200.00 passes only if the
    // second one is used. The 999 for GO would let everything through if the property's state were
    // ignored.
    exec("INSERT INTO korva_pec.item_cota_compra_gado VALUES (1, 1, 1, 'MT', 150, 150), "
         "(2, 2, 1, 'MT', 200.00, 200.00), (3, 2, 1, 'GO', 999, 999)");
    parametro("validar_cota_oc = 1");

    struct Caso {
        const char *nome;
        QString metodo, forma;
        double valor;
        QString situacao;   // empty: refused with `mensagem`
        QString mensagem;
    };
    // Method G turns a price over the quota into a refusal, while other methods let it pass and
    // mark the item "A". Prices one cent to either side of 200.00 fix the comparison: equal to the
    // quota is still allowed.
    const Caso semLiberacao[] = {
        {"G cash at the quota", "G", "VI", 200.00, "O", {}},
        {"G cash a cent above", "G", "VI", 200.01, {},
         "Valor ultrapassa a Cota! O Valor à Vista permitido é 200,00"},
        {"G term a cent above", "G", "PR", 200.01, {},
         "Valor ultrapassa a Cota! O Valor à Prazo permitido é 200,00"},
        {"other method cash a cent above", "P", "VI", 200.01, "A", {}},
        {"other method cash below", "", "VI", 199.99, "O", {}},
    };
    for (const Caso &c : semLiberacao) {
        SCOPED_TRACE(c.nome);
        // An empty method is written as NULL, so the last case also covers a company that has not
        // configured one.
        parametro("validar_cota_metodo = " + (c.metodo.isEmpty() ? std::string("NULL")
                                                                 : "'" + c.metodo.toStdString() + "'"));
        // The order is read inside the loop because it carries the method just written; one read
        // before the loop would apply an old setting.
        const Ordem o = LeOrdem(1);
        // A refusal has no state to compare, so the empty state selects the branch that expects a
        // message and an abort.
        if (c.situacao.isEmpty()) {
            dialogs->expectMessage(korva::MessageKind::Warning, c.mensagem);
            EXPECT_THROW(VerificaCota(o, 1, c.forma, c.valor), korva::SilentAbort);
        } else {
            EXPECT_EQ(VerificaCota(o, 1, c.forma, c.valor).situacao, c.situacao);
        }
    }

    // A term release of 210.00 over the term quota of 200.00.
    exec("INSERT INTO korva_pec.liberacao_cota (id_liberacao_cota, codigo_empresa, id_ordem_compra_gado, "
         "id_especie_gado, forma_pagamento, data_vencimento, valor_arroba_liberado) VALUES "
         "(1, 1, 1, 1, 'PR', (SELECT date_trunc('day', data_abate) FROM korva_pec.ordem_compra_gado "
         "WHERE id_ordem_compra_gado = 1), 210.00)");
    parametro("validar_cota_metodo = 'P'");
    Ordem o = LeOrdem(1);
    // 205.00 is over the quota of 200.00 but within the release of 210.00, which gives "L". The
    // 211.00 on the next line is over both and falls back to "A".
    EXPECT_EQ(VerificaCota(o, 1, "PR", 205.00).situacao, "L");
    EXPECT_EQ(VerificaCota(o, 1, "PR", 211.00).situacao, "A");
    EXPECT_EQ(VerificaCota(o, 1, "VI", 200.01).situacao, "A"); // the release is for terms only

    // No quota for the species: other methods mark it "A", method G refuses.
    EXPECT_EQ(VerificaCota(o, 2, "VI", 1.0).situacao, "A");
    parametro("validar_cota_metodo = 'G'");
    // Read again so that the switch to method G reaches the check.
    o = LeOrdem(1);
    dialogs->expectMessage(korva::MessageKind::Warning, "Não existe Cota para esta data! ");
    EXPECT_THROW(VerificaCota(o, 2, "VI", 1.0), korva::SilentAbort);
}

TEST_F(ItensTest, QuotaDateIsTheOrderDateWhenConfigured)
{
    // The quota is dated today while the order is slaughtered in five days, so the two possible
    // dates give different answers.
    exec("INSERT INTO korva_pec.cota_compra_gado (id_cota_compra_gado, codigo_empresa, data) VALUES "
         "(1, 1, date_trunc('day', LOCALTIMESTAMP(0)))");
    exec("INSERT INTO korva_pec.item_cota_compra_gado VALUES (1, 1, 1, 'MT', 200, 200)");
    parametro("validar_cota_oc = 1, validar_cota_metodo = 'P'");
    EXPECT_EQ(VerificaCota(LeOrdem(1), 1, "VI", 100).situacao, "A"); // slaughter date: none
    parametro("cota_abate_data_digitacao = 1");
    // Same quota and same price of 100; only the choice of date changed, and the quota of 200 is
    // now found.
    EXPECT_EQ(VerificaCota(LeOrdem(1), 1, "VI", 100).situacao, "O");
}

TEST_F(ItensTest, VerificaSituacaoByStateChangeRequestAndReceipt)
{
    // One question to the state check: the order's state and modification request, the two flags
    // passed on, and the refusal expected.
    struct Caso {
        const char *situacao;
        int modifica;
        bool receb, inclui;
        QString mensagem; // empty: allowed
    };
    // An approved order is refused unless the second flag is set or a modification request is
    // present. A cancelled one is refused even with that flag. A received one is refused only with
    // the first flag set and the second not.
    const Caso casos[] = {
        {"PE", 0, true, false, {}},
        {"FE", 0, true, false, {}},
        {"AP", 0, true, false, "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Aprovada!"},
        {"AP", 0, true, true, {}},
        {"AP", 5, true, false, {}},
        {"CA", 0, true, true, "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Cancelada!"},
        {"AC", 0, false, false, "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Calculada!"},
        {"RE", 0, true, false, "ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser "
                               "alterada pois já foi recebida!"},
        {"RE", 0, false, false, {}},
        {"RE", 0, true, true, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + " " + std::to_string(c.modifica));
        // The request id is written as 0 here, not NULL, so the cases also show that 0 counts as
        // no request.
        exec(std::string("UPDATE korva_pec.ordem_compra_gado SET situacao = '") + c.situacao
             + "', id_modifica_oc = " + std::to_string(c.modifica));
        // A message is announced for refusals alone; the allowed cases expect none.
        if (!c.mensagem.isEmpty())
            dialogs->expectMessage(korva::MessageKind::Warning, c.mensagem);
        // The result must agree with the message: true exactly when none is expected.
        EXPECT_EQ(VerificaSituacao(1, c.receb, c.inclui), c.mensagem.isEmpty());
    }
}

TEST_F(ItensTest, AClosedLotRefusesOnlyWhenNegotiatedSpeciesAreChecked)
{
    // The closing date and user are what mark this lot as closed; the order itself stays pending.
    exec("INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data_encerramento, "
         "usuario_encerramento) VALUES (1, 1, LOCALTIMESTAMP(0), 'GERENTE')");
    // With the species parameter at its fixture value the closed lot does not matter, and no
    // message is expected.
    EXPECT_TRUE(validarLoteEncerradoComNegociacaoOC(LeOrdem(1)));
    exec("UPDATE korva_pec.parametros SET validar_especie_negociada_oc = 1 WHERE codigo_empresa = 1");
    dialogs->expectMessage(korva::MessageKind::Warning, "Atenção!! O Lote já foi encerrado.");
    EXPECT_FALSE(validarLoteEncerradoComNegociacaoOC(LeOrdem(1)));
}

TEST_F(ItensTest, AlterNegotiatedValuesNeedsNoLiveSettlementTheSessionUserAndTheRight)
{
    // The name of the user on the database session, against which the login result is compared.
    const QString eu = UsuarioBanco();
    auto loginComo = [](QString u) { return [u] { return u; }; };
    const QString semDireito = "Usuário sem permissão para alterar o Valor e Prazo Negociado! "
                               "Verifique as permissões no cadastro de funcionário.";

    // No employee right yet.
    dialogs->expectMessage(korva::MessageKind::Warning, semDireito);
    // The right user logs in here, but no employee row grants the right, so the refusal comes from
    // the missing permission.
    EXPECT_THROW(PermiteAlterarValorNegociado(1, loginComo(eu)), korva::SilentAbort);

    // The user name is stored in upper case from the session itself, which keeps the test
    // independent of who runs it.
    exec("INSERT INTO korva_rh.funcionario (codigo_funcionario, codigo_empresa, nome, username, "
         "alterar_valor_negociado) VALUES (1, 1, 'Gerente', upper(session_user), 1)");
    EXPECT_EQ(PermiteAlterarValorNegociado(1, loginComo(eu)), 1);

    // Another valid user confirmed: refused, even with the right.
    dialogs->expectMessage(korva::MessageKind::Warning, semDireito);
    // The session's own user holds the right by now, so this refusal comes from the different
    // name. The message is the same in both situations.
    EXPECT_THROW(PermiteAlterarValorNegociado(1, loginComo("OUTRO_USUARIO")), korva::SilentAbort);

    // A cancelled login ends without a message.
    EXPECT_THROW(PermiteAlterarValorNegociado(1, loginComo({})), korva::SilentAbort);

    // A live settlement refuses before any login; a cancelled one does not.
    exec("INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, cancelado) "
         "VALUES (1, 1, 1, 0)");
    // Records whether the login was requested, to prove that the settlement is checked first and
    // the user is not asked for a password in vain.
    bool pediuLogin = false;
    dialogs->expectMessage(korva::MessageKind::Warning,
                           "Operação não permitida! Já existe(m) acerto(s) relacionado(s) a esta "
                           "Ordem de Compra!");
    EXPECT_THROW(PermiteAlterarValorNegociado(1, [&] { pediuLogin = true; return eu; }),
                 korva::SilentAbort);
    EXPECT_FALSE(pediuLogin);
    // Cancelling the settlement keeps its row, so the rule must look at the flag and not merely at
    // whether a settlement exists.
    exec("UPDATE korva_pec.acerto SET cancelado = 1");
    EXPECT_EQ(PermiteAlterarValorNegociado(1, loginComo(eu)), 1);
}

// ---------------------------------------------------------------- payment terms

namespace {

// Extends the item fixture with payment methods, title species and a list of terms whose posts go
// through the term rules and straight into the table.
class TermosTest : public ItensTest
{
protected:
    void SetUp() override
    {
        ItensTest::SetUp();
        // The slaughter date is fixed so that due dates can be written as constants. The base
        // fixture had set it relative to today.
        exec(R"(
            INSERT INTO korva_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo) VALUES
                (1, 'À vista', 0, 'VI'), (30, '30 dias', 30, 'PR'), (10, '10 dias', 10, 'PR');
            INSERT INTO korva_fin.especie_titulo VALUES (1, 'DP', 'Duplicata'), (2, 'NF', 'Nota Fiscal');
            UPDATE korva_pec.ordem_compra_gado SET data_abate = DATE '2027-03-10';
        )");
    }

    std::unique_ptr<korva::Query> termos()
    {
        // Read after SetUp has moved the slaughter date, since the due-date rule compares against
        // this copy.
        ordemLida = LeOrdem(1);
        auto q = std::make_unique<korva::Query>(&database());
        q->setUpdateObject(&updTermos);
        PreparaFormasPagamento(*q, 1);
        q->afterInsert = [](korva::DataSet &ds) { NovaFormaPagamento(ds, 1); };
        // The lot is read through the fixture on every post, so a test can set it before or after
        // opening the list.
        q->beforePost = [this](korva::DataSet &ds) { ValidaFormaPagamento(ds, ordemLida, lote); };
        // Each term is written as soon as it is posted.
        q->afterPost = [](korva::DataSet &ds) {
            // Writing at once matters to the share rule, which adds up stored terms: without it a
            // second term would not see the first. The item list, by contrast, waits for
            // GravaItens.
            ds.applyUpdates();
            ds.commitUpdates();
        };
        q->open();
        return q;
    }

    // A term of a method and a share, due on the slaughter date unless told.
    static void termo(korva::DataSet &q, int metodo, const QString &percentual,
                      const QDate &data = QDate(2027, 3, 10))
    {
        q.append();
        // Days and type come from the stored method, as when the user picks one, so a test names
        // just the method, the share and perhaps a date.
        const FormaPagamento f = LeFormaPagamento(metodo);
        q.fieldByName("Código")->setValue(metodo);
        q.fieldByName("DESCRICAO_FORMA_PAGAMENTO")->setValue(DescricaoFormaPagamento(f.tipo));
        q.fieldByName("DIAS")->setValue(f.dias);
        q.fieldByName("SEQUENCIAL_ESPECIE_TITULO")->setValue(1);
        q.fieldByName("ESPECIE_TITULO")->setValue("DP");
        q.fieldByName("Data")->setValue(QDateTime(data, QTime()));
        // An empty share becomes a null value rather than 0, so a blank field and a typed zero
        // stay distinct.
        q.fieldByName("Percentual")->setValue(percentual.isEmpty() ? QVariant() : QVariant(percentual.toDouble()));
    }

    std::string soma()
    {
        // COALESCE turns the sum over no rows into 0, so an empty table reads "0" and not null.
        return scalar("SELECT COALESCE(SUM(porcentagem), 0) FROM korva_pec.forma_pagamento_ordem_compra");
    }

    korva::UpdateSql updTermos;
    // Stays 0 except in the settled-lot test, which sets a real lot before posting.
    double lote = 0;
    const QString acima = QStringLiteral("Soma do Percentual não deve ultrapassar 100%");
};

} // namespace

TEST_F(TermosTest, SharesAreCheckedAgainstTheStoredTotal)
{
    auto q = termos();
    // 40 + 40 + 20 reaches exactly 100, and each term must be accepted on the way because the
    // limit itself is allowed.
    termo(*q, 1, "40");
    ASSERT_TRUE(posta(*q));
    termo(*q, 30, "40");
    ASSERT_TRUE(posta(*q));
    termo(*q, 30, "20");
    ASSERT_TRUE(posta(*q));
    EXPECT_EQ(soma(), "100");

    // 100 - 20 + 21 is above 100, whatever the grid remembered on entering the column.
    ASSERT_TRUE(q->locate("Percentual", 20.0));
    q->edit();
    // The other two terms hold 80, so 21 would bring the total to 101. The row's old share of 20
    // must not be counted as well.
    q->fieldByName("Percentual")->setValue(21.0);
    dialogs->expectMessage(korva::MessageKind::Warning, acima);
    EXPECT_FALSE(posta(*q));
    q->cancel();
    // The refused change never reached the table, so the total is still the one from before.
    EXPECT_EQ(soma(), "100");
}

TEST_F(TermosTest, OneTermOfExactlyAHundredPassesAndACentMoreDoesNot)
{
    auto q = termos();
    termo(*q, 1, "100.01");
    dialogs->expectMessage(korva::MessageKind::Warning, acima);
    EXPECT_FALSE(posta(*q));
    // The refused row is still open, so correcting the share and posting again is enough. Exactly
    // 100 passes.
    q->fieldByName("Percentual")->setValue(100.0);
    EXPECT_TRUE(posta(*q));
    EXPECT_EQ(soma(), "100");
}

TEST_F(TermosTest, AChangedTermMakingExactlyAHundredInNumericPasses)
{
    auto q = termos();
    termo(*q, 1, "31.57");
    ASSERT_TRUE(posta(*q));
    termo(*q, 30, "18.99");
    ASSERT_TRUE(posta(*q));
    // The term is changed after it was stored, so its old 18.99 has to be taken out of the total
    // before the new share is added.
    ASSERT_TRUE(q->locate("Percentual", 18.99));
    q->edit();
    q->fieldByName("Percentual")->setValue(68.43); // 31.57 + 68.43 as doubles is above 100
    EXPECT_TRUE(posta(*q));
    // 31.57 + 68.43 gives 100.00 in decimal arithmetic; the two places come from the stored
    // shares.
    EXPECT_EQ(soma(), "100.00");
}

TEST_F(TermosTest, BlankOrZeroShareDueDateAndTitleSpecies)
{
    auto q = termos();
    // A share of zero is treated like a missing one. From here on the same row is corrected one
    // fault at a time, so each post gets as far as the next rule.
    termo(*q, 30, "0");
    dialogs->expectMessage(korva::MessageKind::Warning, "Atenção, Percentual é um campo necessário");
    EXPECT_FALSE(posta(*q));

    q->fieldByName("Percentual")->setValue(50.0);
    // One day before the slaughter on 10 March is refused; the slaughter day itself is accepted
    // further down.
    q->fieldByName("Data")->setValue(QDateTime(QDate(2027, 3, 9), QTime()));
    dialogs->expectMessage(korva::MessageKind::Warning,
                           "A Data do Pagamento não pode ser menor do que a Data do Abate !");
    EXPECT_FALSE(posta(*q));

    q->fieldByName("Data")->setValue(QDateTime(QDate(2027, 3, 10), QTime()));
    // Clearing the code alone is enough for the refusal, although the key of the title species is
    // still filled in.
    q->fieldByName("ESPECIE_TITULO")->clear();
    dialogs->expectMessage(korva::MessageKind::Warning, "Informe a espécie corretamente !");
    EXPECT_FALSE(posta(*q));

    q->fieldByName("ESPECIE_TITULO")->setValue("DP");
    EXPECT_TRUE(posta(*q));
    // The stored payment form "PR" comes from method 30's type, which the test did not set on the
    // row itself.
    EXPECT_EQ(scalar("SELECT forma_pagamento || ' ' || to_char(data, 'DD/MM/YYYY') "
                     "FROM korva_pec.forma_pagamento_ordem_compra"),
              "PR 10/03/2027");
}

TEST_F(TermosTest, TitleSpeciesCodesAndMethods)
{
    EXPECT_EQ(SequencialEspecieTitulo("NF"), 2);
    // An unknown code gives 0 rather than an error, so callers can treat 0 as not found.
    EXPECT_EQ(SequencialEspecieTitulo("ZZ"), 0);
    EXPECT_EQ(SequencialEspecieTitulo(""), 0);
    EXPECT_EQ(CodigoEspecieTitulo(1), "DP");
    const FormaPagamento f = LeFormaPagamento(30);
    EXPECT_TRUE(f.encontrada);
    EXPECT_EQ(f.dias, 30);
    EXPECT_EQ(f.tipo, "PR");
    EXPECT_FALSE(LeFormaPagamento(77).encontrada);
    // A null method is answered like an unknown one, so a blank field needs no check of its own
    // first.
    EXPECT_FALSE(LeFormaPagamento(QVariant()).encontrada);
    EXPECT_TRUE(AcimaDeCem(100.01));
    EXPECT_FALSE(AcimaDeCem(100.0));
    // A null share is not above the limit; the rule for missing shares deals with it.
    EXPECT_FALSE(AcimaDeCem(QVariant()));
}

TEST_F(TermosTest, MinimumDaysByCommitmentAccountThenByCompany)
{
    // The update covers a table that already has its row and the insert below an empty one, so the
    // accounts are set either way.
    exec("UPDATE korva.config_korva SET empenho_a_prazo = 2103, empenho_a_vista = 2101");
    exec("INSERT INTO korva.config_korva (id, empenho_a_prazo, empenho_a_vista) "
         "SELECT 1, 2103, 2101 WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva)");
    exec("INSERT INTO korva_fin.parametros VALUES (1, 1, 20)");
    // The account used for term payments asks for 15 days and the company for 20, so the number in
    // the message tells which minimum was applied.
    exec("INSERT INTO korva_fin.parametros_empenho VALUES (1, 2103, 15)");
    auto q = termos();

    // 20 March is 10 days after the slaughter, short of the account's 15.
    termo(*q, 10, "50", QDate(2027, 3, 20));
    dialogs->expectMessage(korva::MessageKind::Error,
                           "A forma de pagamento nao será gravada!\nPara a conta contabil 2103 a "
                           "data informada deverá ser maior que 15 dias! Por favor, verifique a "
                           "configuração nos Parametros Financeiros, Guia Vencimentos!");
    EXPECT_FALSE(posta(*q));
    q->cancel();

    // 9 April is 30 days after 10 March, which clears the minimum, so this term is stored.
    termo(*q, 30, "50", QDate(2027, 4, 9));
    EXPECT_TRUE(posta(*q));

    // Without a row for the account the company's minimum applies.
    exec("DELETE FROM korva_fin.parametros_empenho");
    // The same 10 days now fail against the company's 20, and the message no longer names an
    // account.
    termo(*q, 10, "50", QDate(2027, 3, 20));
    dialogs->expectMessage(korva::MessageKind::Error,
                           "A forma de pagamento nao será gravada!\nA data informada deverá ser "
                           "maior que 20 dias! Por favor, verifique a configuração nos Parametros "
                           "Financeiros, Guia Vencimentos! ");
    EXPECT_FALSE(posta(*q));
    q->cancel();
    // Only the 30-day term was accepted, so its 50 is the whole total.
    EXPECT_EQ(soma(), "50");
}

TEST_F(TermosTest, ASettledLotRefusesAndCancelsTheRowsChanges)
{
    // The three rows together make the lot settled: the lot belongs to the order, the settlement
    // is closed and not cancelled, and acerto_lote links them.
    exec("INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado) VALUES (5, 1)");
    exec("INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, encerrado, "
         "cancelado) VALUES (1, 1, 1, 1, 0)");
    exec("INSERT INTO korva_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (1, 1, 5)");
    // Must match the lot inserted above, or the rule would find no settlement for it.
    lote = 5;
    auto q = termos();
    termo(*q, 1, "100");
    dialogs->expectMessage(korva::MessageKind::Warning,
                           "Operação não Permitida!\nOrdem de Compra Faturada!");
    EXPECT_FALSE(posta(*q));
    // Other refusals leave the row open for correction. This one cancels it, because no change to
    // the row could make it acceptable, so the list is back in browse and empty.
    EXPECT_EQ(q->state(), korva::DataSetState::Browse);
    EXPECT_TRUE(q->isEmpty());
    EXPECT_EQ(soma(), "0");
}

// ---------------------------------------------------------------- totals

TEST_F(ItensTest, TotalsOfTheItemsRoundedByTheServer)
{
    exec("UPDATE korva_pec.propriedade_rural SET aliquota_funrural = 1.5 WHERE id_propriedade_rural = 1");
    // An order without items must give zeros, not an error, since the detail window can ask for
    // totals before the first item exists.
    Totais t = CalculaTotais(1);
    EXPECT_EQ(t.valorTotal.toDouble(), 0);
    EXPECT_EQ(t.cabecas.toDouble(), 0);
    EXPECT_EQ(t.valorIcms.toDouble(), 0);

    exec("INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, "
         "id_especie_gado, quantidade, peso_medio, valor_arroba, valor_pauta) VALUES "
         "(1, 1, 1, 10, 18, 300.00, 100), (2, 1, 2, 10, 18, 300.00, 50)");
    // The tax table of species 1 in MT counts over the item's own value.
    exec("INSERT INTO korva_pec.pauta_compra_gado (uf, id_especie_gado, valor, desconto_icms) VALUES ('MT', 1, 2000.00, 0)");
    t = CalculaTotais(1);
    // Two items of 10 × 18 × 300.00 give 54000 each. Comparing the text also catches stray
    // decimals that a double would hide.
    EXPECT_EQ(t.valorTotal.toString(), "108000");
    EXPECT_EQ(t.cabecas.toDouble(), 20);
    EXPECT_EQ(t.valorPauta.toDouble(), 20500);          // 10 × 2000 + 10 × 50
    // ICMS 12 %: the full rate for DESCONTO_ICMS 0; an item without a tax-table row has no
    // DESCONTO_ICMS, and the statement gives its group no ICMS.
    EXPECT_EQ(t.valorIcms.toDouble(), 2400);            // 20000 × 12 %
    EXPECT_EQ(t.valorFunrural.toDouble(), 307.5);       // 20500 × 1.5 %

    exec("UPDATE korva_pec.pauta_compra_gado SET desconto_icms = 40");
    t = CalculaTotais(1);
    EXPECT_EQ(t.valorIcms.toDouble(), 960);             // 20000 × 12 % × 40 %

    // An owner without a rate yields a Funrural of 0 instead of a null that would spread into the
    // order row.
    exec("UPDATE korva_pec.propriedade_rural SET aliquota_funrural = NULL");
    EXPECT_EQ(CalculaTotais(1).valorFunrural.toDouble(), 0);
}

TEST_F(ItensTest, TotalsGoIntoTheOrderRow)
{
    exec("INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, "
         "id_especie_gado, quantidade, peso_medio, valor_arroba) VALUES (1, 1, 1, 3, 17.35, 301.17)");
    // Opens the order window, because the totals are written to its own table and not to a copy.
    abre();
    korva::DataSet &t = *F_OrdemCompra->MainTable;
    ASSERT_TRUE(t.locate("Número Ordem Compra", 1));
    GravaTotais(t, CalculaTotais(1));
    // GravaTotais opens the row for editing and leaves it unposted, so the caller decides whether
    // the totals are kept.
    EXPECT_EQ(t.state(), korva::DataSetState::Edit);
    // 3 × 17.35 = 52.05, and 52.05 × 301.17 = 15675.8985: the four decimals are kept and not cut
    // to cents.
    EXPECT_EQ(t.fieldByName("Valor Total")->asString(), "15675.8985"); // 3 × 17.35 × 301.17
    EXPECT_EQ(t.fieldByName("CABECA")->asFloat(), 3);
    EXPECT_EQ(t.fieldByName("ALIQUOTA_ICMS")->asFloat(), 0);
    // Drops the unposted edit so that the window is not left with a pending change at teardown.
    t.cancel();
}

TEST_F(ItensTest, FunruralRateOfTheOwner)
{
    // The two rates differ, so the result shows whether the owner was taken for a person or a
    // company.
    exec("UPDATE korva_pec.parametros SET funrural_pessoa_fisica = 1.2, funrural_pessoa_juridica = 2.05 "
         "WHERE codigo_empresa = 1");
    // The last argument is the label on screen, which comes back unchanged when there is nothing
    // to change.
    Funrural f = AliquotaFunrural(3, 1, 0, 0, "1.2");
    EXPECT_FALSE(f.alterada); // no rancher row: nothing changes
    EXPECT_EQ(f.rotulo, "1.2");

    exec("INSERT INTO korva_pec.pecuarista (id_entidade, destaca_funrural, tipo_pessoa) VALUES (3, 1, 'J')");
    f = AliquotaFunrural(3, 1, 0, 0, "1.2");
    // The rancher is stored as type "J", so the rate for companies applies.
    EXPECT_EQ(f.aliquota, 2.05);
    EXPECT_EQ(f.rotulo, "2,05"); // the label shows the locale's decimal comma

    // With incidence "F" the rancher's own rate of 1.5 takes precedence over the company's
    // parameters.
    exec("UPDATE korva_pec.pecuarista SET incidencia_funrural = 'F', aliquota_funrural = 1.5");
    EXPECT_EQ(AliquotaFunrural(3, 1, 0, 0, "1.2").aliquota, 1.5);

    // The rancher's own rate is still 1.5 here, so the 0 comes from the switched-off flag alone.
    exec("UPDATE korva_pec.pecuarista SET destaca_funrural = 0");
    EXPECT_EQ(AliquotaFunrural(3, 1, 0, 0, "1.2").aliquota, 0);

    exec("UPDATE korva_pec.pecuarista SET destaca_funrural = 1");
    f = AliquotaFunrural(3, 1, 1, 0, "1.2"); // the order is free of Funrural
    EXPECT_EQ(f.aliquota, 0);
    // An exempt order clears the label, so the window does not go on showing the old 1.2.
    EXPECT_TRUE(f.rotulo.isEmpty());
}

TEST_F(ItensTest, SettlementByAgeAndLiveSettlements)
{
    EXPECT_FALSE(AgruparPorIdade(1));
    parametro("acerto_por_idade_animal = 1");
    EXPECT_TRUE(AgruparPorIdade(1));
    // The parameter was changed for company 1 alone, so company 2 must still answer no.
    EXPECT_FALSE(AgruparPorIdade(2));

    EXPECT_FALSE(ExisteAcerto(1));
    exec("INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, cancelado) "
         "VALUES (1, 1, 1, 0)");
    EXPECT_TRUE(ExisteAcerto(1));
    // The settlement row stays in the table; the flag alone makes it stop counting.
    exec("UPDATE korva_pec.acerto SET cancelado = 1");
    EXPECT_FALSE(ExisteAcerto(1));
}

// The re-login for changing negotiated values through the real login dialog, on a session of a
// buyer role with a password: the dialog's own connection confirms who typed the password.
TEST_F(ItensTest, AlterNegotiatedValuesThroughTheLoginDialogOfTheSessionUser)
{
    // Roles belong to the whole database cluster and not to one database, so the process id keeps
    // test runs in parallel from sharing names.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString papel = "korva_t_negociador_" + pid;
    const QString outro = "korva_t_outro_" + pid;
    const QString senha = QStringLiteral("Boi.Magro17");
    for (const QString &r : {papel, outro}) {
        // Clears a role that an interrupted run with the same process id may have left, which
        // would make the CREATE fail.
        exec("DROP ROLE IF EXISTS " + r.toStdString());
        exec("CREATE ROLE " + r.toStdString() + " LOGIN IN ROLE korva_usuario PASSWORD '"
             + senha.toStdString() + "'");
    }
    // Both users get the right, so the refusal further down can only come from the second not
    // being the session's user.
    exec("INSERT INTO korva_rh.funcionario (codigo_funcionario, codigo_empresa, nome, username, "
         "alterar_valor_negociado) VALUES (1, 1, 'Negociador', upper('" + papel.toStdString()
         + "'), 1), (2, 1, 'Outro', upper('" + outro.toStdString() + "'), 1)");
    // The module's session runs as the buyer, as the host's would.
    korva::Database &db = database();
    // The fixture's connection is taken off the module's database object, not closed, so that it
    // can be attached again at the end.
    db.detach();
    const auto &c = korva::test::TestDatabase::instance().cluster();
    // The login dialog opens a connection of its own and needs to know where the test database is.
    db.setParams({QString::fromStdString("SERVER NAME=host=" + c.host + " port=" + c.port
                                         + " dbname=" + korva::test::TestDatabase::instance().name())});
    auto sessao = korva::test::TestDatabase::instance().connect(papel.toStdString(), senha.toStdString());
    db.attach(sessao.get());
    {
        korva::test::ModalScript script;
        auto entra = [&](const QString &usuario) {
            // The user name is captured by value because the callback runs after entra has
            // returned; the other captures live until the end of the block or longer.
            script.expect("F_LoginOrdemCompra", [&, usuario](korva::Form &f) {
                auto &l = static_cast<TF_LoginOrdemCompra &>(f);
                l.Edit1->setText(usuario);
                l.Edit2->setText(senha);
                korva::userClick(l.B_Ok);
            });
        };
        entra(papel);
        // An empty login function makes the rule use the real dialog, which the queued script
        // fills in and confirms.
        EXPECT_EQ(PermiteAlterarValorNegociado(1, {}), 1);

        // Another valid user with the right is still not the session's user.
        entra(outro);
        dialogs->expectMessage(korva::MessageKind::Warning,
                               "Usuário sem permissão para alterar o Valor e Prazo Negociado! "
                               "Verifique as permissões no cadastro de funcionário.");
        EXPECT_THROW(PermiteAlterarValorNegociado(1, {}), korva::SilentAbort);
    }
    // The buyer's session is detached before it is closed, so the database object does not hold a
    // dead connection. The fixture's own connection then returns for the teardown.
    db.detach();
    sessao.reset();
    db.attach(conn.get());
    // The roles would outlive the test database, so they are removed here, once the buyer's
    // session is closed.
    for (const QString &r : {papel, outro})
        exec("DROP ROLE IF EXISTS " + r.toStdString());
}
