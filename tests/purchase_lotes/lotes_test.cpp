// The lots tab of the order detail window against the test database: the price lines with the
// server's computed columns, the checks a line passes before it is written, the totals panel,
// the guard before a new lot and the row colours.
#include "detalhe_fixture.h"

#include "U_LoginOrdemCompra.h"
#include "U_OrdemCompraDetalheJustificativa.h"

#include "platform/db/field.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

namespace ModalResult = korva::ModalResult;
using korva::MessageKind;

namespace {

// A live-weight order 1 (per arroba) with lot 11 and two live price lines, and a carcass-weight
// order 2 with lot 21 and two carcass lines, weighings included. Net weights agree with the
// weighing expression the window checks when it closes, so no other question comes up.
class LotesTest : public DetalheTest
{
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        exec(R"(
            TRUNCATE korva_pec.motivo_reclassificacao, korva_pec.tipificacao_gado,
                     korva_pec.qualidade_carcaca, korva_pec.classificacao_pesagem,
                     korva_pec.lote_abate, korva_pec.bonus_pecuarista,
                     korva_mat.tributacao_entrada, korva_pec.recebimento_gado CASCADE;
            UPDATE korva_pec.parametro_ordem_compra_gado
               SET unidade_compra = '@', programa_bonus = 1, controle_desconto = 0,
                   validar_cota_oc = 0 WHERE codigo_empresa = 1;
            UPDATE korva_pec.parametros SET utiliza_motivo_reclassificacao = 1,
                   digita_funrural_ordem_compra = 1, imprime_inss = 1 WHERE codigo_empresa = 1;
            INSERT INTO korva_pec.motivo_reclassificacao VALUES (1, 'Acabamento inferior'),
                   (2, 'Hematoma na carcaça');
            INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao, desconto)
                   VALUES (1, 'Macho inteiro', 3), (2, 'Castrado', 0);
            INSERT INTO korva_pec.qualidade_carcaca VALUES (1, 'Boa'), (2, 'Regular');
            INSERT INTO korva_pec.classificacao_pesagem (id_classificacao_pesagem, descricao,
                   id_especie_gado, codigo_empresa, tipo_desconto, percentual_desconto)
                   VALUES (1, 'Leve', 1, 1, 'P', 1.5);
        )");
        // Orders come before the items and lots, whose rows name them through
        // id_ordem_compra_gado. peso_morto is what separates the live-weight order from the
        // carcass-weight one.
        ordem(1, 0, "PE", "peso_morto = 0, participa_programa_bonus = 1, funrural_livre = 0");
        ordem(2, 0, "PE", "peso_morto = 1, funrural_livre = 0");
        exec(R"(
            INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado,
                   id_ordem_compra_gado, id_especie_gado, quantidade, valor_arroba, situacao)
                   VALUES (101, 1, 1, 20, 310, 'P'), (102, 1, 2, 10, 280, 'P'),
                          (201, 2, 1, 20, 300, 'P'), (202, 2, 2, 10, 250, 'P');
            INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote,
                   sequencia, data_encerramento, habilitado_ue)
                   VALUES (11, 1, 1, 1, NULL, 0), (12, 1, 2, 2, NULL, 0),
                          (21, 2, 1, 1, LOCALTIMESTAMP(0), 0);
            INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate,
                   tipo_peso, id_especie_gado, quantidade, quantidade_acerto, peso, desconto,
                   desconto_peso, percentual_aproveitamento, peso_liquido,
                   valor_unitario_original, valor_unitario, id_especie_gado_nota, especie_pauta,
                   valor_desconto_funrural, situacao_aprovacao)
            VALUES (111, 11, 'V', 1, 20, 20, 500, 0, 0, 100, 500, 300, 300, 1, 1, 0, NULL),
                   (112, 11, 'V', 2, 10, 10, 300, 0, 0, 100, 300, 280, 280, 2, 2, 0, 'R'),
                   (121, 12, 'V', 1, 5, 5, 100, 0, 0, 100, 100, 300, 300, 1, 1, 0, NULL),
                   (211, 21, 'M', 1, 20, 20, 5000, 0, 0, 100, 5000, 300, 300, 1, 1, 0, NULL),
                   (212, 21, 'M', 2, 10, 10, 2400, 0, 0, 100, 2400, 250, 250, 2, 2, 0, NULL);
            INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate,
                   id_especie_gado, peso1, peso2)
                   SELECT g, 21, 1, 125, 125 FROM generate_series(1, 20) g;
        )");
    }

    // Opens the lots tab and makes lot `lote` current, as a click in the lot grid does.
    static void abreLote(TF_OrdemCompraDetalhe &w, double lote)
    {
        // The handler call at the end matters as much as the locate: it refreshes the totals and
        // buttons for the lot, even when the lot was already the current record. A failed ASSERT
        // in here ends only this helper, not the test that called it.
        w.PageControl2->setCurrentWidget(w.TabSheet12);
        ASSERT_TRUE(w.paginaLotes()->Q_LoteAbate.locate("id_lote_abate", lote)) << "lot " << lote;
        w.paginaLotes()->cxGrid2DBTableView1FocusedRecordChanged(w.paginaLotes()->cxGrid2);
    }

    // Makes price line `id` current among the lines of the open lot. The search covers only the
    // rows loaded in Q_LoteAbatePreco, so the lot has to be opened first with abreLote.
    static void linha(TF_OrdemCompraDetalhe &w, double id)
    {
        ASSERT_TRUE(w.paginaLotes()->Q_LoteAbatePreco.locate("id_lote_abate_preco", id)) << "line " << id;
    }

    // Opens lot `lote`, makes its price line `id` current and puts it in edit.
    static korva::DataSet &editaLinha(TF_OrdemCompraDetalhe &w, double lote, double id)
    {
        // Lot first, then line, then edit: the price lines on offer are those of the current lot,
        // and edit() acts on whichever line is current at that moment.
        abreLote(w, lote);
        linha(w, id);
        w.paginaLotes()->Q_LoteAbatePreco.edit();
        return w.paginaLotes()->Q_LoteAbatePreco;
    }

    // Value of a field in the dataset's current row, so callers place the row with linha or locate
    // before reading.
    static QVariant valor(korva::DataSet &ds, const char *campo)
    {
        return ds.fieldByName(QString::fromUtf8(campo))->value();
    }

    // Numeric reading of the current row. The results go mostly into EXPECT_DOUBLE_EQ, which
    // accepts a difference of 4 units in the last place, so a quotient such as 500 x 300 / 15 need
    // not match bit for bit.
    static double num(korva::DataSet &ds, const char *campo)
    {
        return ds.fieldByName(QString::fromUtf8(campo))->asFloat();
    }

    // Reads the stored line with a query of its own instead of the window's dataset, so it shows
    // what reached the table. The columns come back joined by '/', and concat_ws leaves out nulls:
    // price 310 with reason 2 gives "310/2", while price 300 without a reason gives just "300".
    std::string gravado(int linha, const std::string &colunas)
    {
        return scalar("SELECT concat_ws('/', " + colunas + ") FROM korva_pec.lote_abate_preco "
                      "WHERE id_lote_abate_preco = " + std::to_string(linha));
    }

    // Saves the current price line as the grid does when the row is left; true when it posted.
    bool grava(TF_OrdemCompraDetalhe &w)
    {
        // The post runs inside the application's guard, so a check that stops it yields false here
        // instead of an exception that would end the test. The text of the refusal is then found
        // in `dialogs` or `errors`.
        return korva::Application::guard(w.paginaLotes()->cxGrid1, [&] { w.paginaLotes()->Q_LoteAbatePreco.post(); });
    }

    // The window's session becomes a buyer role of its own (the re-login checks the typed
    // password against the session user) with the employee row that may change lot prices;
    // a second valid role is another user. saiDoComprador puts the test's session back.
    void entraComoComprador()
    {
        // Roles in PostgreSQL belong to the whole cluster, not to one database. The process id in
        // the names keeps test processes that share a cluster apart, and the DROP before each
        // CREATE removes a role left behind by an earlier run that had the same id.
        const QString pid = QString::number(QCoreApplication::applicationPid());
        papel_ = "korva_t_lotes_" + pid;
        outro_ = "korva_t_lotes_outro_" + pid;
        for (const QString &r : {papel_, outro_}) {
            exec("DROP ROLE IF EXISTS " + r.toStdString());
            exec("CREATE ROLE " + r.toStdString() + " LOGIN IN ROLE korva_usuario PASSWORD '"
                 + senha_.toStdString() + "'");
        }
        // Only the first role gets a company, an approval permission and an employee row. The user
        // name is stored in upper case although the role name is lower case. The last two values,
        // 1 and 1, grant the order permission and the right to change lot prices.
        exec("INSERT INTO korva.usuario_empresa VALUES (upper('" + papel_.toStdString() + "'), 1);"
             "INSERT INTO korva_pec.permissao_aprovacao VALUES (1, upper('" + papel_.toStdString() + "'));"
             "INSERT INTO korva_rh.funcionario (codigo_funcionario, codigo_empresa, nome, username, "
             "permissao_ordem_compra_gado, permite_alterar_precos_lote) VALUES "
             "(70, 1, 'Comprador de Lotes', upper('" + papel_.toStdString() + "'), 1, 1)");
        // The order matters: the Database lets go of the test's session, gets the parameters of
        // the test cluster where both roles exist, and only then takes over the buyer's session.
        korva::Database &db = database();
        db.detach();
        const auto &c = korva::test::TestDatabase::instance().cluster();
        db.setParams({QString::fromStdString("SERVER NAME=host=" + c.host + " port=" + c.port
                                             + " dbname=" + korva::test::TestDatabase::instance().name())});
        // Opened with the role's own credentials, so the server itself sees the buyer as the
        // session user. A SET ROLE on the test's connection would leave the session user as it
        // was.
        sessao_ = korva::test::TestDatabase::instance().connect(papel_.toStdString(),
                                                                senha_.toStdString());
        // Session settings do not carry over from one connection to another, so the new one needs
        // its own locale parameters and company before the window uses it.
        korva::test::exec(sessao_.get(), "CALL korva.set_nls_parameters(); CALL pkg_korva.set_empresa(1)");
        db.attach(sessao_.get());
    }

    // Undoes entraComoComprador. Each test that switched to the buyer calls it at the end, outside
    // the window's lambda, so it also runs when an ASSERT inside that lambda returns early.
    void saiDoComprador()
    {
        // Detach before reset: the Database holds only the raw pointer given to attach, and
        // resetting sessao_ while it is still attached would leave that pointer dangling.
        korva::Database &db = database();
        db.detach();
        sessao_.reset();
        db.attach(conn.get());
        for (const QString &r : {papel_, outro_})
            exec("DROP ROLE IF EXISTS " + r.toStdString());
    }

    // "Altera Preços do Lote" with `usuario`'s password typed in the login dialog.
    void reLogin(TF_OrdemCompraDetalhe &w, const QString &usuario)
    {
        // The handler is registered before the click because the dialog opens within the click. It
        // fills in the user and the shared password, then confirms.
        script->expect("F_LoginOrdemCompra", [this, usuario](korva::Form &f) {
            auto &l = static_cast<TF_LoginOrdemCompra &>(f);
            l.Edit1->setText(usuario);
            l.Edit2->setText(senha_);
            korva::userClick(l.B_Ok);
        });
        // SpeedButton1 starts the re-login. Whether it unlocked anything is left for the caller to
        // check, since the same helper serves the accepted and the refused user.
        korva::userClick(w.paginaLotes()->SpeedButton1);
    }

    // Role of the buyer's session; empty until entraComoComprador has run, as is outro_ below.
    QString papel_;
    QString outro_;
    // One password for both roles, used when they are created and typed again in the login dialog.
    // A refusal of outro_ can therefore not be put down to a wrong password.
    const QString senha_ = QStringLiteral("Boi.Gordo77");
    // Owns the buyer's connection. It has to stay alive for as long as the Database is attached to
    // it.
    korva::test::Connection sessao_;
};

} // namespace

// Opening the lots tab of an order that was not changed saves nothing, so a slaughter date
// that has left the slaughter window since the order was saved raises no save check there;
// a changed order is still saved first, with its checks.
TEST_F(LotesTest, OpeningTheTabOfAnUnchangedOrderRunsNoSaveCheck)
{
    // The company's slaughter window shrinks to two days around today; the order slaughters
    // five days back (still on the register's planner).
    exec("UPDATE korva_pec.parametros SET dias_limite_abate = 2 WHERE codigo_empresa = 1;"
         "UPDATE korva_pec.ordem_compra_gado SET data_abate = date_trunc('day', LOCALTIMESTAMP(0))"
         " - interval '5 days' WHERE id_ordem_compra_gado = 1");
    // With a limit of 2 days and a slaughter date 5 days back, a save check would show the message
    // searched for below, so its absence means that switching tabs did not run that check.
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        w.PageControl2->setCurrentWidget(w.TabSheet12);
        EXPECT_TRUE(w.paginaLotes()->Q_LoteAbate.locate("id_lote_abate", 11));
        // The order is in Edit although no field was changed, so the dataset state alone cannot
        // tell whether there is anything to save.
        EXPECT_EQ(w.MainTable->state(), korva::DataSetState::Edit);
        for (const QString &texto : dialogs->shownTexts())
            EXPECT_FALSE(texto.startsWith(QStringLiteral("A Data do Abate deve estar entre")))
                << texto.toStdString();
    });
    // Looked at after the window has closed, so an error raised on closing fails the test too.
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(LotesTest, PriceLinesCarryTheServersTotalsAndPercentages)
{
    // Settlement 2 is cancelled and filled with 999 so that counting it would show: the expenses
    // would come to 1119.5 instead of 120.5. The tax row of 99.00 has the same third value as the
    // one of 15.00 but a different fourth, and must stay out of VALOR_IRRF.
    exec("INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, "
         "valor_despesas, valor_adiantamento, valor_funrural, cancelado) VALUES "
         "(1, 1, 1, 120.50, 1000, 0, 0), (2, 1, 1, 999, 999, 999, 1);"
         "INSERT INTO korva_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) "
         "VALUES (1, 1, 11), (2, 2, 11);"
         "INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, "
         "id_entidade_fornecedor) VALUES (1, 1, 77, 1);"
         "INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, "
         "id_nota_entrada, tipo_nota) VALUES (1, 1, 1, 'E');"
         "INSERT INTO korva_mat.tributacao_entrada VALUES (1, 1, 5, 1, 15.00), (2, 1, 11, 1, 10.00),"
         " (3, 1, 5, 2, 99.00);"
         "UPDATE korva_pec.lote_abate_preco SET valor_desconto_funrural = 30 "
         "WHERE id_lote_abate_preco = 111");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        // Order 1 is a live-weight order, so its lines are looked at on the live-weight page; the
        // page decides which columns the price grid shows.
        w.paginaLotes()->pcLotePreco->setCurrentWidget(w.paginaLotes()->TabSheetPesoVivo);
        abreLote(w, 11);
        korva::DataSet &p = w.paginaLotes()->Q_LoteAbatePreco;
        ASSERT_EQ(p.recordCount(), 2);
        linha(w, 111);
        // 500 kg x 300 / 15 = 10000; 300 kg x 280 / 15 = 5600.
        EXPECT_DOUBLE_EQ(num(p, "TOTAL"), 10000);
        EXPECT_DOUBLE_EQ(num(p, "TOTAL_GERAL"), 15600);
        EXPECT_DOUBLE_EQ(num(p, "QUANTIDADE_TOTAL"), 30);
        EXPECT_DOUBLE_EQ(num(p, "PERCENTUAL_TOTAL"), 64.1);
        EXPECT_DOUBLE_EQ(num(p, "PERCENTUAL_ESPECIE"), 64.1);
        EXPECT_DOUBLE_EQ(num(p, "DESPESAS"), 120.5);
        EXPECT_DOUBLE_EQ(num(p, "VALOR_ADIANTAMENTO"), 1000);
        EXPECT_DOUBLE_EQ(num(p, "VALOR_IRRF"), 15);
        EXPECT_DOUBLE_EQ(num(p, "VALOR_CSLL"), 10);
        // No settlement Funrural: the lines' own.
        EXPECT_DOUBLE_EQ(num(p, "VALOR_FUNRURAL"), 30);
        // Expenses, advance, Funrural and both taxes come off the lot's gross value: 15600 - 120.5
        // - 1000 - 30 - 15 - 10 = 14424.5.
        EXPECT_DOUBLE_EQ(num(p, "VALOR_TOTAL_GERAL"), 15600 - 120.5 - 1000 - 30 - 15 - 10);
        EXPECT_EQ(valor(p, "DESC_TIPO_PESO").toString(), "Vivo");
        // Display text follows the Brazilian format with a decimal comma and two places, while the
        // numeric value stays a plain 300.
        EXPECT_EQ(p.fieldByName("VALOR_UNITARIO")->displayText(), "300,00");
        EXPECT_EQ(w.paginaLotes()->cxGrid1->column(int(ColunaPreco::Total)).caption, "Total");
        // Every column starts closed.
        for (int i = 0; i < kColunasPreco; ++i)
            EXPECT_FALSE(w.paginaLotes()->cxGrid1->column(i).editable) << i;
        // Inserting a line is refused without a word.
        korva::Application::guard(w.paginaLotes()->cxGrid1, [&] { p.append(); });
        // Still Browse, so the refused append left no half-open new row that a later post could
        // write.
        EXPECT_EQ(p.state(), korva::DataSetState::Browse);
    });
}

// The panel's figures build on each other: Funrural is taken from the gross value, the loyalty
// bonus from what remains, and the net value joins the three. An error in the first step therefore
// shows in all the later ones.
TEST_F(LotesTest, TotalsPanelFunruralAndLoyaltyBonus)
{
    exec("INSERT INTO korva_pec.bonus_pecuarista (id_bonus_pecuarista, id_entidade, "
         "bonus_fidelidade, bonus_ue) VALUES (1, 1, 2, 1);"
         "INSERT INTO korva_pec.bonus_pecuarista_lote VALUES (1, 11);"
         "DELETE FROM korva_pec.lote_abate_preco WHERE id_lote_abate_preco = 112");
    // Funrural printing is off, yet the net value must still be filled, since the bonus programme
    // is on for this company.
    exec("UPDATE korva_pec.parametros SET imprime_inss = 0 WHERE codigo_empresa = 1");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abreLote(w, 11);
        // Opening the lot has already computed the totals with the earlier rate, so after the new
        // rate is set the focus handler has to run again before the panel is read.
        w.v_aliquota_funrural = 1.5;
        w.paginaLotes()->cxGrid2DBTableView1FocusedRecordChanged(w.paginaLotes()->cxGrid2);
        korva::DataSet &t = w.paginaLotes()->Q_TotalLAPreco;
        EXPECT_DOUBLE_EQ(num(t, "TOTAL_GERAL"), 10000);
        // 1.5 percent of 10000.
        EXPECT_DOUBLE_EQ(num(t, "VALOR_FUNRURAL"), 150);
        // The 2 percent apply after Funrural: (10000 - 150) x 0.02 = 197. Taken on the gross value
        // it would have been 200.
        EXPECT_DOUBLE_EQ(num(t, "BONUS_FIDELIDADE"), 197);
        // The lot's property does not qualify for the EU bonus.
        EXPECT_DOUBLE_EQ(num(t, "BONUS_UE"), 0);
        // 10000 - 150 + 197 + 0 = 10047.
        EXPECT_DOUBLE_EQ(num(t, "VALOR_LIQUIDO"), 10047);
        EXPECT_DOUBLE_EQ(num(t, "TOTAL_CABECAS"), 20);
        EXPECT_EQ(t.fieldByName("VALOR_LIQUIDO")->displayText(), "10.047,00");
        // The label on screen is compared as well as the field, so a label bound to another field
        // would be noticed.
        EXPECT_EQ(w.paginaLotes()->DBText_valor_liquido->text(), "10.047,00");
    });
}

// A settlement stores one Funrural amount for all its lots, and the panel of each lot shows an
// equal part of it. The second lot is read as well, to see that the share does not depend on which
// lot was opened first.
TEST_F(LotesTest, TotalsPanelSharesASettlementsFunruralAmongItsLots)
{
    // 301 over two lots is 150.5 each. The lots are worth very different amounts, 15600 against
    // 100 x 300 / 15 = 2000, so a split by value would not give this figure; the odd total also
    // shows that the half is kept.
    exec("INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, "
         "valor_funrural, cancelado) VALUES (1, 1, 1, 301, 0);"
         "INSERT INTO korva_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) "
         "VALUES (1, 1, 11), (2, 1, 12)");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abreLote(w, 11);
        EXPECT_DOUBLE_EQ(num(w.paginaLotes()->Q_TotalLAPreco, "VALOR_FUNRURAL"), 150.5);
        ASSERT_TRUE(w.paginaLotes()->Q_LoteAbate.locate("id_lote_abate", 12));
        // locate moves the dataset only; the handler is what brings the totals panel over to lot
        // 12.
        w.paginaLotes()->cxGrid2DBTableView1FocusedRecordChanged(w.paginaLotes()->cxGrid2);
        EXPECT_DOUBLE_EQ(num(w.paginaLotes()->Q_TotalLAPreco, "VALOR_FUNRURAL"), 150.5);
    });
}

// Paid heads of the lot may not exceed its weighed heads; the row stays in edit with nothing
// written, and the grid is on the settlement head count.
TEST_F(LotesTest, PaidHeadsAboveWeighedHeadsWarnAndKeepTheLineInEdit)
{
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        w.paginaLotes()->pcLotePreco->setCurrentWidget(w.paginaLotes()->TabSheetPesoVivo);
        korva::DataSet &p = editaLinha(w, 11, 111);
        p.fieldByName("QUANTIDADE_ACERTO")->setValue(25);
        dialogs->expectMessage(MessageKind::Warning, "Quantidade maior que a permitida! ",
                               ModalResult::Ok);
        EXPECT_FALSE(grava(w));
        // Staying in Edit lets the buyer correct the number in place; the next setValue relies on
        // it, as there is no second edit() call.
        EXPECT_EQ(p.state(), korva::DataSetState::Edit);
        EXPECT_EQ(gravado(111, "quantidade_acerto"), "20");
        // Within the limit it is written at once and the totals follow.
        p.fieldByName("QUANTIDADE_ACERTO")->setValue(18);
        EXPECT_TRUE(grava(w));
        EXPECT_EQ(gravado(111, "quantidade_acerto"), "18");
        EXPECT_DOUBLE_EQ(num(w.paginaLotes()->Q_TotalLAPreco, "TOTAL_CABECAS"), 28);
        // No change is left waiting in the dataset, so the line went to the database with the post
        // itself.
        EXPECT_FALSE(p.updatesPending());
    });
}

// Two buyers on one price line: what the other stored after this window read the line is never
// put back, and the refused change stays pending; the line saves again once read anew.
TEST_F(LotesTest, APriceLineAnotherBuyerStoredIsRefusedAndKeepsTheirValues)
{
    // A second connection plays the other buyer. It is declared outside the lambda and so outlives
    // the window.
    auto outro = korva::test::TestDatabase::instance().connect();
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        w.paginaLotes()->pcLotePreco->setCurrentWidget(w.paginaLotes()->TabSheetPesoVivo);
        korva::DataSet &p = editaLinha(w, 11, 111);
        // Has to come after editaLinha: the window then holds the old price 300 as what it read,
        // while the table already says 320.
        korva::test::exec(outro.get(), "UPDATE korva_pec.lote_abate_preco SET valor_unitario = 320 "
                                       "WHERE id_lote_abate_preco = 111");
        p.fieldByName("QUANTIDADE_ACERTO")->setValue(18);
        EXPECT_FALSE(grava(w));
        EXPECT_EQ(errors, QStringList({"O registro foi alterado ou excluído por outro usuário."}));
        // 320 is the other buyer's price and 20 the old head count, so nothing of the refused save
        // was written, not even the column the other buyer had left alone.
        EXPECT_EQ(gravado(111, "valor_unitario, quantidade_acerto"), "320/20");
        EXPECT_TRUE(p.updatesPending());
        // A transaction left open after the refusal would keep its locks and stand in the way of
        // the other buyer.
        EXPECT_FALSE(database().inTransaction());
        // Read again, the line saves and keeps the other buyer's price; a second save of the
        // same line needs no new read.
        errors.clear();
        // The refused change is still pending, so it is dropped before the lines are read again.
        // Reopening then makes the stored 320 the value the next save is compared with.
        p.cancelUpdates();
        w.paginaLotes()->reabreLotePreco();
        linha(w, 111);
        p.edit();
        p.fieldByName("QUANTIDADE_ACERTO")->setValue(18);
        EXPECT_TRUE(grava(w));
        // The window's own save must also renew the values it remembers as read; otherwise this
        // second post would take the first one for another user's change.
        p.edit();
        p.fieldByName("QUANTIDADE_ACERTO")->setValue(17);
        EXPECT_TRUE(grava(w));
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        EXPECT_EQ(gravado(111, "valor_unitario, quantidade_acerto"), "320/17");
    });
}

// A lot released through the workflow date alone, after the lines were opened, refuses the
// save: the edit is cancelled and the database row is as it was.
TEST_F(LotesTest, ReleasedLotRefusesTheSaveAndLeavesTheRowUnchanged)
{
    // The opposite outcome to the head count check: there the line stays open for correction, here
    // no correction can help, so the window ends the edit itself.
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        w.paginaLotes()->pcLotePreco->setCurrentWidget(w.paginaLotes()->TabSheetPesoVivo);
        abreLote(w, 11);
        linha(w, 111);
        // Released only after the lot and its lines were loaded, so the window's own copy still
        // shows the lot as open. The refusal can come only from asking the database again at save
        // time.
        exec("UPDATE korva_pec.lote_abate SET data_liberacao_fat_wf = LOCALTIMESTAMP(0) "
             "WHERE id_lote_abate = 11");
        korva::DataSet &p = w.paginaLotes()->Q_LoteAbatePreco;
        p.edit();
        p.fieldByName("VALOR_UNITARIO")->setValue(333);
        dialogs->expectMessage(MessageKind::Error,
                               "Atenção! Não é possivel alterar as informações pois o lote ja foi "
                               "liberado para o Faturamento. Por favor, verifique.",
                               ModalResult::Ok);
        EXPECT_FALSE(grava(w));
        // Back in Browse without a cancel() from the test, and the typed 333 has given way to the
        // price read before.
        EXPECT_EQ(p.state(), korva::DataSetState::Browse);
        EXPECT_DOUBLE_EQ(num(p, "VALOR_UNITARIO"), 300);
        // The net weight is checked along with the price because a save also recomputes it.
        EXPECT_EQ(gravado(111, "valor_unitario, peso_liquido"), "300/500");
    });
}

// On a live-weight order the save recomputes the net weight with the yield and writes the
// line total the window shows, truncated.
TEST_F(LotesTest, LiveLineSaveRecomputesNetWeightWithTheYield)
{
    // Three steps are followed here: typing the values, validating the cell, and saving. The total
    // and Funrural already follow at validation, while the stored net weight is the one worked out
    // by the save.
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        w.paginaLotes()->pcLotePreco->setCurrentWidget(w.paginaLotes()->TabSheetPesoVivo);
        korva::DataSet &p = editaLinha(w, 11, 111);
        p.fieldByName("PERCENTUAL_APROVEITAMENTO")->setValue(52);
        p.fieldByName("VALOR_UNITARIO")->setValue(300.123);
        // Cell validation of the adjusted price: the shown total and Funrural follow.
        w.v_aliquota_funrural = 0;
        // Setting a field from code does not pass through the grid's cell editor, so the
        // validation a buyer would trigger by leaving the cell is called directly.
        w.paginaLotes()->ValidaColunaPreco(ColunaPreco::UnitarioAjustado);
        EXPECT_DOUBLE_EQ(num(p, "TOTAL"), 10004.1); // 500 x 300.123 / 15 = 10004.1
        // 2.3 percent of the 10004.1 above, kept to four decimals; the same figure is expected in
        // the stored row after the save.
        EXPECT_DOUBLE_EQ(num(p, "VALOR_DESCONTO_FUNRURAL"), 230.0943);
        EXPECT_TRUE(grava(w));
        // (500 - 0) x 52 / 100 - 0 = 260
        EXPECT_EQ(gravado(111, "peso_liquido, valor_unitario, percentual_aproveitamento, "
                               "valor_desconto_funrural"),
                  "260/300.123/52/230.0943");
    });
}

// Works on the carcass-weight order. A changed unit price opens the reason dialog during the post,
// and the outcome of the dialog decides whether the line is written at all.
TEST_F(LotesTest, ReasonForAChangedPriceIsWrittenWithTheLine)
{
    // One run per way of leaving the dialog. `grava` is the expected result of the save and
    // `gravado` the row afterwards. `nome` is more than a label: the loop looks for "empty" in it
    // to decide whether the dialog's own message is due.
    struct Caso {
        const char *nome;
        std::function<void(TF_OrdemCompraDetalheJustificativa &)> dialogo;
        bool grava;
        std::string gravado;
    };
    // Builds a handler that picks a reason by its position in the list. Index 1 is the second
    // entry, whose id is 2, hence "310/2" below. The index is captured by copy because the handler
    // runs long after escolhe has returned.
    auto escolhe = [](int indice) {
        return [indice](TF_OrdemCompraDetalheJustificativa &d) {
            d.cbxMotivo->setCurrentIndex(indice);
            korva::userClick(d.SpeedButton2);
        };
    };
    // The saving case has to stay last. It stores 310, and a later case that typed 310 again would
    // find the price unchanged and never see the dialog.
    const Caso casos[] = {
        {"cancelled", [](TF_OrdemCompraDetalheJustificativa &d) { korva::userClick(d.SpeedButton1); },
         false, "300"},
        {"confirmed empty, then cancelled",
         [](TF_OrdemCompraDetalheJustificativa &d) {
             // SpeedButton2 confirms and SpeedButton1 cancels. Confirming without a reason leaves
             // the dialog open, so the handler must still cancel it or the save would not return.
             korva::userClick(d.SpeedButton2);
             EXPECT_TRUE(d.isVisible());
             korva::userClick(d.SpeedButton1);
         },
         false, "300"},
        {"confirmed with a reason", escolhe(1), true, "310/2"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        altera(2, [&](TF_OrdemCompraDetalhe &w) {
            korva::DataSet &p = editaLinha(w, 21, 211);
            p.fieldByName("VALOR_UNITARIO")->setValue(310);
            // Registered before grava because the dialog opens in the middle of the post. It must
            // list both seeded reasons with none chosen, so that the buyer cannot confirm one by
            // accident.
            script->expect("F_OrdemCompraDetalheJustificativa", [&](korva::Form &f) {
                auto &d = static_cast<TF_OrdemCompraDetalheJustificativa &>(f);
                EXPECT_EQ(d.cbxMotivo->count(), 2);
                EXPECT_EQ(d.cbxMotivo->currentIndex(), -1);
                c.dialogo(d);
            });
            // In the "empty" case two messages follow each other: first the dialog's own when it
            // is confirmed without a reason, then the refusal of the save once it is cancelled.
            if (std::string(c.nome).find("empty") != std::string::npos)
                dialogs->expectMessage(MessageKind::Error,
                                       "É necessário informar a Justificativa! ", ModalResult::Ok);
            if (!c.grava)
                dialogs->expectMessage(MessageKind::Error,
                                       "Para alterar o Valor unitário, é necessário informar a "
                                       "Justificativa! ",
                                       ModalResult::Ok);
            EXPECT_EQ(grava(w), c.grava);
            // For a refused save the reason column is null and concat_ws skips it, so the expected
            // text is the old price alone.
            EXPECT_EQ(gravado(211, "valor_unitario, id_motivo_reclassificacao"), c.gravado);
            // A refused save leaves the line in edit with the new price; cancelling it lets the
            // window close without that change.
            if (!c.grava)
                p.cancel();
        });
    }
    // An unchanged price asks nothing.
    altera(2, [&](TF_OrdemCompraDetalhe &w) {
        editaLinha(w, 21, 212).fieldByName("QUANTIDADE_ACERTO")->setValue(9);
        EXPECT_TRUE(grava(w));
        EXPECT_EQ(gravado(212, "quantidade_acerto, id_motivo_reclassificacao"), "9");
    });
}

// The items of order 1 hold the negotiated prices: 310 for species 1 and 280 for species 2. The
// line starts at 300, a price neither item has, so every re-read of the original price can be
// seen.
TEST_F(LotesTest, ChangedSpeciesRereadTheNegotiatedPrice)
{
    // zeraAjustado puts 0 in the adjusted price before the save, which is how an empty price is
    // represented; `gravado` lists the calculated price first and the adjusted one second.
    struct Caso {
        const char *nome;
        const char *campo;
        bool zeraAjustado;
        std::string gravado; // original/adjusted
    };
    const Caso casos[] = {
        // The invoice species (1) still names the item: its price is the one re-read.
        {"pauta species alone: price re-read, empty adjusted price stays", "ESPECIE_PAUTA", true,
         "310/0"},
        {"invoice species: an empty adjusted price takes the calculated one",
         "ID_ESPECIE_GADO_NOTA", true, "280/280"},
        {"invoice species: a typed adjusted price is kept", "ID_ESPECIE_GADO_NOTA", false,
         "280/300"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case saves the line, so the next one has to start from the same prices and species
        // again.
        exec("UPDATE korva_pec.lote_abate_preco SET valor_unitario_original = 300, "
             "valor_unitario = 300, id_especie_gado_nota = 1, especie_pauta = 1 "
             "WHERE id_lote_abate_preco = 111");
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            w.paginaLotes()->pcLotePreco->setCurrentWidget(w.paginaLotes()->TabSheetPesoVivo);
            korva::DataSet &p = editaLinha(w, 11, 111);
            if (c.zeraAjustado)
                p.fieldByName("VALOR_UNITARIO")->setValue(0);
            // The new species is 2 in every case; only the field that receives it differs. As
            // ID_ESPECIE_GADO_NOTA it selects the item priced 280, as ESPECIE_PAUTA the invoice
            // species stays 1 and selects 310.
            p.fieldByName(c.campo)->setValue(2);
            EXPECT_TRUE(grava(w));
            EXPECT_EQ(gravado(111, "valor_unitario_original, valor_unitario"), c.gravado);
        });
    }
}

// The carcass-weight net weight comes from the lot's weighings of the line's class and
// typification, as many as the paid heads.
TEST_F(LotesTest, CarcassNetWeightFollowsTheWeighings)
{
    altera(2, [&](TF_OrdemCompraDetalhe &w) {
        korva::DataSet &p = editaLinha(w, 21, 211);
        p.fieldByName("QUANTIDADE_ACERTO")->setValue(10);
        w.paginaLotes()->ValidaColunaPreco(ColunaPreco::QuantidadeAcerto);
        EXPECT_DOUBLE_EQ(num(p, "PESO_LIQUIDO"), 2500); // ten weighings of 250 kg
        // The first discount is a percentage, the second is in kilos and comes off last: 2500 x
        // 0.90 - 5 = 2245.
        p.fieldByName("DESCONTO EFETUADO")->setValue(10);
        p.fieldByName("DESCONTO_PESO")->setValue(5);
        w.paginaLotes()->AtualizaPesoLiquido();
        EXPECT_DOUBLE_EQ(num(p, "PESO_LIQUIDO"), 2245);
        // A line without matching weighings: nothing but the weight discount.
        p.cancel();
        linha(w, 212);
        p.edit();
        p.fieldByName("DESCONTO_PESO")->setValue(4);
        w.paginaLotes()->AtualizaPesoLiquido();
        // 0 kg from the weighings minus the 4 kg discount. The result is not raised to zero, so
        // code that uses the net weight can meet a negative value while the line is being edited.
        EXPECT_DOUBLE_EQ(num(p, "PESO_LIQUIDO"), -4);
        p.cancel();
    });
}

// Saving with the quota check on moves the order's items from 'P' to 'A'. The refused save comes
// first, to show that the items are not touched before the line has passed its checks.
TEST_F(LotesTest, QuotaMarkingOnlyAfterASaveThatPassed)
{
    exec("UPDATE korva_pec.parametro_ordem_compra_gado SET validar_cota_oc = 1, "
         "utiliza_liberacao_preco = 1 WHERE codigo_empresa = 1");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        w.paginaLotes()->pcLotePreco->setCurrentWidget(w.paginaLotes()->TabSheetPesoVivo);
        korva::DataSet &p = editaLinha(w, 11, 111);
        // A valid price change and an impossible head count go into the same save, so the marking
        // would be tempting to do on the price alone; the refusal has to stop it.
        p.fieldByName("VALOR_UNITARIO")->setValue(320);
        p.fieldByName("QUANTIDADE_ACERTO")->setValue(99);
        dialogs->expectMessage(MessageKind::Warning, "Quantidade maior que a permitida! ",
                               ModalResult::Ok);
        EXPECT_FALSE(grava(w));
        // The states are joined in item order, so one text covers items 101 and 102 together.
        EXPECT_EQ(scalar("SELECT string_agg(situacao, '' ORDER BY id_item_ordem_compra_gado) "
                         "FROM korva_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 1"),
                  "PP");
        // The line is still in edit and keeps the price 320; only the head count needs correcting.
        p.fieldByName("QUANTIDADE_ACERTO")->setValue(20);
        EXPECT_TRUE(grava(w));
        // Both items change state, although the saved line names just one species.
        EXPECT_EQ(scalar("SELECT string_agg(situacao, '' ORDER BY id_item_ordem_compra_gado) "
                         "FROM korva_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 1"),
                  "AA");
    });
}

// The guard is a static function that takes the order number and needs no open window. It answers
// three ways: allowed, refused for an existing lot, refused for an order already received.
TEST_F(LotesTest, NewLotGuard)
{
    // Order 3 has neither a lot nor a receipt, the one combination here in which a new lot may be
    // entered.
    ordem(3, 0, "PE");
    EXPECT_TRUE(TP_OrdemCompraDetalheLotes::LancarLoteAbatePreco(3));

    dialogs->expectMessage(MessageKind::Warning,
                           "Já existe um Lote Abate lançado para esta Ordem de Compra\rCaso deseje "
                           "incluir um novo lote, somente será possível após o Recebimento do Gado, "
                           "através do programa \"Altera Escala do Abate\"",
                           ModalResult::Ok);
    // Order 1 already has lots 11 and 12 from the set-up.
    EXPECT_FALSE(TP_OrdemCompraDetalheLotes::LancarLoteAbatePreco(1));

    // With a receipt for 20 heads the same order 3 that was allowed above is now refused, still
    // without having a lot, so the message must be the one about the receipt.
    exec("INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, "
         "codigo_empresa) VALUES (31, 3, 1);"
         "INSERT INTO korva_pec.item_recebimento_gado VALUES (1, 31, 1, 20)");
    dialogs->expectMessage(MessageKind::Warning,
                           "Esta Ordem de Compra já foi recebida.\rCaso deseje incluir um novo "
                           "lote, faça através do programa \"Altera Escala do Abate\"",
                           ModalResult::Ok);
    EXPECT_FALSE(TP_OrdemCompraDetalheLotes::LancarLoteAbatePreco(3));
}

// Lot 12 gets a settlement and lot 11 stays without one. Opening 12 first and 11 second shows that
// the buttons are worked out again for each lot and do not stay disabled.
TEST_F(LotesTest, LotButtonsAndRowColours)
{
    exec("INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, "
         "cancelado, encerrado) VALUES (1, 1, 1, 0, 1);"
         "INSERT INTO korva_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (1, 1, 12)");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        w.paginaLotes()->pcLotePreco->setCurrentWidget(w.paginaLotes()->TabSheetPesoVivo);
        abreLote(w, 12);
        EXPECT_FALSE(w.paginaLotes()->SpeedButton1->isEnabled());
        EXPECT_FALSE(w.paginaLotes()->SpeedButton4->isEnabled());
        EXPECT_TRUE(w.paginaLotes()->SpeedButton3->isEnabled());
        // A lot without a settlement re-enables classification, weighing and slip buttons.
        abreLote(w, 11);
        EXPECT_TRUE(w.paginaLotes()->SpeedButton1->isEnabled());
        EXPECT_TRUE(w.paginaLotes()->SpeedButton2->isEnabled());
        EXPECT_TRUE(w.paginaLotes()->SpeedButton4->isEnabled());
        EXPECT_TRUE(w.paginaLotes()->b_LiberaFaturamento->isEnabled());
        // True while no release date was seeded for lot 11, so the flag must not be read as "this
        // lot has been released"; it goes together with the enabled release button above.
        EXPECT_TRUE(w.paginaLotes()->liberado_faturamento);

        // A line refused at approval ("R") is drawn in red, the others in black.
        for (int row = 0; row < w.paginaLotes()->cxGrid1->rowCount(); ++row) {
            const int dataRow = w.paginaLotes()->cxGrid1->dataRow(row);
            const bool reprovada =
                w.paginaLotes()->Q_LoteAbatePreco.valueAt(dataRow, w.paginaLotes()->Q_LoteAbatePreco.fieldByName("id_lote_abate_preco"))
                    .toInt() == 112;
            const QColor cor = w.paginaLotes()->cxGrid1->cellStyle(row, int(ColunaPreco::Quantidade)).textColor;
            // The focused row is left out because its colours may come from the selection and not
            // from the approval state.
            if (w.paginaLotes()->cxGrid1->focusedRow() != row) {
                EXPECT_EQ(cor, reprovada ? QColor(Qt::red) : QColor(Qt::black)) << row;
            }
        }

        // After a release every column is closed; on the live page the band is 397 wide.
        w.paginaLotes()->BloqueiaColunasPrecoLote();
        // `focusable` is checked as well as `editable`: a closed column must not even take the
        // cursor.
        for (int i = 0; i < kColunasPreco; ++i) {
            EXPECT_FALSE(w.paginaLotes()->cxGrid1->column(i).editable) << i;
            EXPECT_FALSE(w.paginaLotes()->cxGrid1->column(i).focusable) << i;
        }
        // Band width and visible columns depend on the page. The live page is narrower and shows
        // the weight discount without the classification; switching to the carcass page gives 696
        // and hides the weight discount again.
        EXPECT_EQ(w.paginaLotes()->cxGrid1->bandWidth(0), 397);
        EXPECT_FALSE(w.paginaLotes()->cxGrid1->isColumnVisible(int(ColunaPreco::Classificacao)));
        EXPECT_TRUE(w.paginaLotes()->cxGrid1->isColumnVisible(int(ColunaPreco::DescontoPeso)));
        w.paginaLotes()->pcLotePreco->setCurrentWidget(w.paginaLotes()->TabSheetCarcacas);
        EXPECT_EQ(w.paginaLotes()->cxGrid1->bandWidth(0), 696);
        EXPECT_FALSE(w.paginaLotes()->cxGrid1->isColumnVisible(int(ColunaPreco::DescontoPeso)));
    });
}

// The weighing generation's button, once unlocked, joins the lot tool row: at the widths the
// window opens with on a 1366x768 screen no button leaves the window (the row continues on a
// second line) and no horizontal scroll bar appears; narrower, the buttons still do not overlap.
TEST_F(LotesTest, TheLotToolRowWrapsRatherThanPushAButtonOutOfTheWindow)
{
    // The layout is measured at three widths. The two larger must fit with no scrolling at all,
    // while at 900 it is enough that the tool row's own controls stay inside their panel and
    // apart.
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abreLote(w, 11);
        TP_OrdemCompraDetalheLotes &p = *w.paginaLotes();
        // Shown by hand so that the row is at its fullest, the case in which it has to wrap.
        p.SpeedButton2->setVisible(true);
        auto *rolagem = w.findChild<QScrollArea *>(QStringLiteral("Panel_ClientScroll"));
        ASSERT_NE(rolagem, nullptr);
        for (const int largura : {1366, 1263, 900}) {
            SCOPED_TRACE(largura);
            // Resizing only queues the layout work. Posted events are delivered and the queue is
            // run before anything is measured, or the rectangles would still be those of the
            // previous width.
            w.resize(largura, 740);
            QApplication::sendPostedEvents();
            QApplication::processEvents();
            QWidget *vista = rolagem->viewport();
            if (largura >= 1263) {
                EXPECT_FALSE(rolagem->horizontalScrollBar()->isVisible());
                // Every visible button of the window that lies inside the scroll area is checked,
                // not just those of the lot tab, since one wide row would widen the whole content.
                for (QAbstractButton *b : w.findChildren<QAbstractButton *>()) {
                    if (!b->isVisible() || !vista->isAncestorOf(b))
                        continue;
                    // Each button's position is relative to its own parent, so it is mapped into
                    // the viewport before being compared with the viewport's width.
                    const QRect r(b->mapTo(vista, QPoint(0, 0)), b->size());
                    EXPECT_LE(r.right(), vista->width()) << b->objectName().toStdString();
                }
            }
            // Each control is compared with all those seen before it, which covers every pair
            // once. Only direct children are taken, because geometry() is relative to the parent
            // and the rectangles can be compared only when that parent is the same.
            QList<QRect> ocupados;
            for (QWidget *c : p.pnlBotoesLote->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (!c->isVisible())
                    continue;
                const QRect r = c->geometry();
                EXPECT_LE(r.right(), p.pnlBotoesLote->width()) << c->objectName().toStdString();
                for (const QRect &o : ocupados)
                    EXPECT_FALSE(r.intersects(o)) << c->objectName().toStdString();
                ocupados << r;
            }
        }
    });
}

// Making an unreleased lot current opens the header's negotiation data, but not what the
// approved-order lock closed with BLOQ_NEGOCIACAO_OC_APROVADA = 1.
TEST_F(LotesTest, ALotRefreshKeepsTheApprovedOrdersNegotiationLock)
{
    // `bloqueio` is written to the company parameter; `esperado` has one digit per control, 1 for
    // enabled, in the order in which the loop below visits them. Reordering one means reordering
    // the other.
    struct Caso
    {
        int bloqueio;
        QString esperado; // enabled: slaughter type, weighing, negotiation type, currency,
                          // currency button, shipping date
    };
    // Locked, only the shipping date stays open; unlocked, all six are. The second case shows that
    // the lock, and not the approved state, is what closes the others.
    for (const Caso &c : {Caso{1, "000001"}, Caso{0, "111111"}}) {
        SCOPED_TRACE(c.bloqueio);
        // Both parts are needed: the order in state 'AP' and the company working with order
        // approval. They are set before the window opens.
        exec("UPDATE korva_pec.ordem_compra_gado SET situacao = 'AP' WHERE id_ordem_compra_gado = 1;"
             "UPDATE korva_pec.parametros SET aprovacao_ordem_compra = 1,"
             " bloq_negociacao_oc_aprovada = " + std::to_string(c.bloqueio));
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            abreLote(w, 11); // live weight, not released: the negotiation opens
            QString estado;
            // The casts give controls of different classes one common type, so the list can be
            // walked in a single loop.
            for (QWidget *x : {static_cast<QWidget *>(w.cxDBRadioGroup1),
                               static_cast<QWidget *>(w.DBCheckBox2),
                               static_cast<QWidget *>(w.rgPesoMorto), static_cast<QWidget *>(w.DBEdit4),
                               static_cast<QWidget *>(w.b_moeda),
                               static_cast<QWidget *>(w.DBDateEmbarque)})
                estado += x->isEnabled() ? '1' : '0';
            EXPECT_EQ(estado, c.esperado);
        });
        // The register form is released and its global pointer cleared, so the next case cannot go
        // on with a form created under the previous parameter.
        F_OrdemCompra->free();
        F_OrdemCompra = nullptr;
    }
}

// The refresh after a weighing generation follows the lot's buttons but never opens the
// header's negotiation data.
TEST_F(LotesTest, TheRefreshAfterAWeighingGenerationNeverOpensTheNegotiation)
{
    // Opening the lot enables the negotiation controls, so the test closes them by hand and then
    // sees whether the refresh leaves them closed.
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abreLote(w, 11);
        EXPECT_TRUE(w.cxDBRadioGroup1->isEnabled());
        w.liberaDadosNegociacao(false);
        // The weighing window is cancelled at once; it is the refresh after it closes that counts
        // here, not the weighings.
        script->expect("F_GeraPesagemCarcaca",
                       [](korva::Form &f) { f.setModalResult(ModalResult::Cancel); });
        korva::click(w.paginaLotes()->SpeedButton2);
        // Confirms that the weighing window really opened. Without this the checks below could
        // pass because the click had done nothing.
        script->verify();
        EXPECT_TRUE(w.paginaLotes()->SpeedButton4->isEnabled());
        for (QWidget *x : {static_cast<QWidget *>(w.cxDBRadioGroup1),
                           static_cast<QWidget *>(w.rgPesoMorto), static_cast<QWidget *>(w.DBEdit4),
                           static_cast<QWidget *>(w.DBEdit1)})
            EXPECT_FALSE(x->isEnabled()) << x->objectName().toStdString();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// "Altera Preços do Lote" through the real login dialog, on a session of a buyer role with a
// password: only the session's own user unlocks, and on a carcass-weight order the unit price
// opens only with the employee's right.
TEST_F(LotesTest, ReLoginUnlocksPriceEditingForTheSessionUserOnly)
{
    // The session changes before the window opens, so everything the window reads about its user
    // belongs to the buyer.
    entraComoComprador();
    altera(2, [&](TF_OrdemCompraDetalhe &w) {
        abreLote(w, 21);
        linha(w, 211);
        // The button has to be enabled to begin with, or the refused login below would prove
        // nothing.
        ASSERT_TRUE(w.paginaLotes()->SpeedButton1->isEnabled());

        // Another valid user is not the session's: everything stays closed.
        reLogin(w, outro_);
        EXPECT_FALSE(w.paginaLotes()->login_alteracao_LoteAbatePreco);
        EXPECT_FALSE(w.paginaLotes()->cxGrid1->column(int(ColunaPreco::QuantidadeAcerto)).editable);

        // Same window, same password, but now the session's own user: a refused attempt does not
        // prevent a later one.
        reLogin(w, papel_);
        EXPECT_TRUE(w.paginaLotes()->login_alteracao_LoteAbatePreco);
        // Comes from the employee row entered by entraComoComprador, not from the login itself.
        EXPECT_TRUE(w.paginaLotes()->permite_alterar_precos_lote);
        // The unlock puts the current line in edit straight away, which is why the test cancels
        // before it leaves the window.
        EXPECT_EQ(w.paginaLotes()->Q_LoteAbatePreco.state(), korva::DataSetState::Edit);
        for (ColunaPreco col : {ColunaPreco::UnitarioAjustado, ColunaPreco::QuantidadeAcerto,
                                ColunaPreco::EspecieNota, ColunaPreco::DescontoEfetuado})
            EXPECT_TRUE(w.paginaLotes()->cxGrid1->column(int(col)).editable) << int(col);
        // Weights, class and total are results of weighing or calculation and stay closed even for
        // an unlocked buyer.
        for (ColunaPreco col : {ColunaPreco::Classificacao, ColunaPreco::PesoBruto,
                                ColunaPreco::Total, ColunaPreco::PesoLiquido})
            EXPECT_FALSE(w.paginaLotes()->cxGrid1->column(int(col)).editable) << int(col);
        w.paginaLotes()->Q_LoteAbatePreco.cancel();
    });
    saiDoComprador();
}

// After the re-login a double click on every price cell of every line, "Unit. Ajustado" first,
// as the buyer does, with the unit price open (no discount control) and closed (discount
// control, as at the demo plant): the window stays alive, nothing is stored and no error shows.
TEST_F(LotesTest, DoubleClickingEveryPriceCellAfterTheReLoginKeepsTheWindowAlive)
{
    // The buyer's session is kept for both settings, and the window is opened anew for each so
    // that it starts out locked.
    entraComoComprador();
    const std::string colunas = "quantidade_acerto, valor_unitario, especie_pauta";
    // Taken before any click and compared at the very end, after both runs, so a single stored
    // change on either line is noticed.
    const std::string antes = gravado(211, colunas) + gravado(212, colunas);
    for (int controleDesconto : {0, 1}) {
        SCOPED_TRACE(controleDesconto);
        exec("UPDATE korva_pec.parametro_ordem_compra_gado SET controle_desconto = "
             + std::to_string(controleDesconto));
        altera(2, [&](TF_OrdemCompraDetalhe &w) {
            // Shown explicitly because the test needs real cell rectangles to click on and a focus
            // widget to find the editor with.
            w.show();
            abreLote(w, 21);
            linha(w, 211);
            reLogin(w, papel_);
            ASSERT_TRUE(w.paginaLotes()->login_alteracao_LoteAbatePreco);
            // Discount control closes the unit price even after a successful login, so the double
            // click meets a focusable cell in one run and a closed one in the other.
            EXPECT_EQ(w.paginaLotes()->cxGrid1->column(int(ColunaPreco::UnitarioAjustado)).focusable,
                      controleDesconto == 0);
            korva::BandedGridView *grade = w.paginaLotes()->cxGrid1;
            QAbstractItemView *vista = grade->tableView();
            // Column order of the clicks: the adjusted unit price first, then the remaining
            // visible ones. Inside this lambda the name hides the `ordem` that seeds orders.
            std::vector<int> ordem{int(ColunaPreco::UnitarioAjustado)};
            for (int c = 0; c < grade->columnCount(); ++c)
                if (grade->isColumnVisible(c) && c != int(ColunaPreco::UnitarioAjustado))
                    ordem.push_back(c);
            for (int linhaGrade = 0; linhaGrade < grade->rowCount(); ++linhaGrade) {
                for (int c : ordem) {
                    SCOPED_TRACE(std::to_string(linhaGrade) + "/" + std::to_string(c));
                    // A cell outside the visible part has to be brought into view first; only then
                    // does its rectangle lie where a click on the viewport can reach it.
                    vista->scrollTo(vista->model()->index(linhaGrade, c));
                    const QRect celula = vista->visualRect(vista->model()->index(linhaGrade, c));
                    // Cells without an area cannot be clicked, for example in a column of no
                    // width.
                    if (celula.isEmpty())
                        continue;
                    // The click goes to the viewport, because visualRect gives viewport
                    // coordinates and that is the widget that receives the mouse in an item view.
                    QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, celula.center());
                    QCoreApplication::processEvents();
                    // A cell editor opened by the click is left without a change.
                    if (QWidget *editor = QApplication::focusWidget();
                        editor && editor != vista && vista->isAncestorOf(editor))
                        QTest::keyClick(editor, Qt::Key_Escape);
                    // Runs whatever the Escape key has queued before the next cell is clicked, so
                    // each cell starts with the previous editor dealt with.
                    QCoreApplication::processEvents();
                }
            }
            EXPECT_TRUE(w.isVisible());
            // The login opened the line in edit and the clicks may have left it there; cancelling
            // keeps the closing window from having a line to save.
            if (w.paginaLotes()->Q_LoteAbatePreco.state() == korva::DataSetState::Edit)
                w.paginaLotes()->Q_LoteAbatePreco.cancel();
        });
    }
    // The test's own session is back before the final comparison.
    saiDoComprador();
    EXPECT_EQ(gravado(211, colunas) + gravado(212, colunas), antes);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Without the bonus programme the totals panel shows no bonus and the net value only where the
// Funrural is printed; the gross value then reads "Valor Total".
TEST_F(LotesTest, BonusTotalsAndTheirLabelsFollowTheBonusProgramme)
{
    // All four combinations of the two parameters. The net value shows when at least one is on;
    // the bonus controls, the gross label and the width follow the bonus programme alone. With the
    // programme off the species column grows from 54 to 154.
    const struct
    {
        int programaBonus, imprimeInss;
        bool bonus, liquido;
        const char *rotulo;
        int larguraEspecie;
    } cases[] = {
        {1, 1, true, true, "Valor Bruto", 54},
        {1, 0, true, true, "Valor Bruto", 54},
        {0, 1, false, true, "Valor Total", 154},
        {0, 0, false, false, "Valor Total", 154},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(testing::Message() << "programa_bonus " << k.programaBonus << ", imprime_inss "
                                        << k.imprimeInss);
        // Both parameters are written before the window opens, and each case opens a window of its
        // own.
        exec("UPDATE korva_pec.parametro_ordem_compra_gado SET programa_bonus = "
             + std::to_string(k.programaBonus) + " WHERE codigo_empresa = 1;"
             "UPDATE korva_pec.parametros SET imprime_inss = " + std::to_string(k.imprimeInss)
             + " WHERE codigo_empresa = 1");
        altera(1, [&](TF_OrdemCompraDetalhe &w) {
            for (QWidget *c : {static_cast<QWidget *>(w.DBCheckBoxBonus),
                               static_cast<QWidget *>(w.paginaLotes()->lblBonusFidelidade),
                               static_cast<QWidget *>(w.paginaLotes()->DBText_bonus_fidelidade),
                               static_cast<QWidget *>(w.paginaLotes()->lblPercFidelidade),
                               static_cast<QWidget *>(w.paginaLotes()->DBText_perc_bonus_fidelidade),
                               static_cast<QWidget *>(w.paginaLotes()->lblBonusUe),
                               static_cast<QWidget *>(w.paginaLotes()->DBText_bonus_ue),
                               static_cast<QWidget *>(w.paginaLotes()->lblPercUe),
                               static_cast<QWidget *>(w.paginaLotes()->DBText_perc_bonus_ue)})
                EXPECT_EQ(korva::isVisible(c), k.bonus) << c->objectName().toStdString();
            // The lot list takes part as well: its EU column appears and disappears with the bonus
            // labels.
            EXPECT_EQ(w.paginaLotes()->cxGrid2->isColumnVisible(w.paginaLotes()->cxGrid2->columnIndex("habilitado_ue")), k.bonus);
            EXPECT_EQ(korva::isVisible(w.paginaLotes()->lblValorLiquido), k.liquido);
            EXPECT_EQ(korva::isVisible(w.paginaLotes()->DBText_valor_liquido), k.liquido);
            EXPECT_EQ(w.paginaLotes()->lblValorBruto->text(), k.rotulo);
            EXPECT_EQ(w.paginaLotes()->cxGrid1->columnWidth(int(ColunaPreco::Especie)), k.larguraEspecie);
        });
    }
}

// The buttons are clicked as a buyer would, and the page is checked straight after each click,
// with no save or reopening in between.
TEST_F(LotesTest, ChoosingTheNegotiationTypeShowsOrHidesTheLiveWeightPricePageAtOnce)
{
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        // Looks the page up by its widget each time, so the check does not depend on the position
        // of the tab.
        auto vivoVisivel = [&] {
            return w.paginaLotes()->pcLotePreco->isTabVisible(w.paginaLotes()->pcLotePreco->indexOf(w.paginaLotes()->TabSheetPesoVivo));
        };
        ASSERT_TRUE(vivoVisivel());
        w.PageControl2->setCurrentWidget(w.TabSheet12);
        // The live page is made current on purpose: hiding it then also has to move the buyer to
        // the carcass page, which is checked below.
        w.paginaLotes()->pcLotePreco->setCurrentWidget(w.paginaLotes()->TabSheetPesoVivo);
        // Button positions and stored values run opposite ways: button 0 stores 1 and button 1
        // stores 0.
        w.rgPesoMorto->button(0)->click(); // "Peso de Carcaça (Morto)"
        EXPECT_EQ(w.MainTable->fieldByName("Peso Morto")->asInteger(), 1);
        EXPECT_FALSE(vivoVisivel());
        EXPECT_EQ(w.paginaLotes()->pcLotePreco->currentWidget(), w.paginaLotes()->TabSheetCarcacas);
        w.rgPesoMorto->button(1)->click(); // "Peso Vivo"
        EXPECT_EQ(w.MainTable->fieldByName("Peso Morto")->asInteger(), 0);
        EXPECT_TRUE(vivoVisivel());
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Two conditions must hold for the age column: the company settles by animal age and the carcass
// page is in front.
TEST_F(LotesTest, TheAgeColumnFollowsSettlementByAnimalAge)
{
    // The parameter is set once to 1 and once to 0, so the column is seen both appearing and
    // staying away on the same lot.
    for (int porIdade : {1, 0}) {
        SCOPED_TRACE(porIdade);
        exec("UPDATE korva_pec.parametro_ordem_compra_gado SET acerto_por_idade_animal = "
             + std::to_string(porIdade) + " WHERE codigo_empresa = 1");
        altera(2, [&](TF_OrdemCompraDetalhe &w) {
            abreLote(w, 21);
            EXPECT_EQ(w.paginaLotes()->cxGrid1->isColumnVisible(int(ColunaPreco::Idade)), porIdade == 1);
            // The live-weight page never shows it.
            w.paginaLotes()->pcLotePreco->setCurrentWidget(w.paginaLotes()->TabSheetPesoVivo);
            EXPECT_FALSE(w.paginaLotes()->cxGrid1->isColumnVisible(int(ColunaPreco::Idade)));
            w.paginaLotes()->pcLotePreco->setCurrentWidget(w.paginaLotes()->TabSheetCarcacas);
            // Coming back from the live page must restore the column only where the parameter
            // allows it, not simply show whatever that page had hidden.
            EXPECT_EQ(w.paginaLotes()->cxGrid1->isColumnVisible(int(ColunaPreco::Idade)), porIdade == 1);
        });
    }
}

TEST_F(LotesTest, PriceLinesShowSpeciesNamesAndTheUnitsBesideTheirValues)
{
    exec("INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, "
         "id_ordem_compra_gado, numero_nota, id_especie_gado) VALUES (1, 2, 10, 1), (2, 2, 11, 2);"
         "UPDATE korva_pec.lote_abate_preco SET id_classificacao_pesagem = 1, tipo_bonus = 'P', "
         "valor_bonus = 2 WHERE id_lote_abate_preco = 211");
    altera(2, [&](TF_OrdemCompraDetalhe &w) {
        abreLote(w, 21);
        linha(w, 211);
        korva::GridView *g = w.paginaLotes()->cxGrid1;
        const int row = g->focusedRow();
        EXPECT_EQ(g->cellText(row, int(ColunaPreco::EspeciePauta)), "Boi");
        EXPECT_EQ(g->cellText(row, int(ColunaPreco::EspecieNota)), "Boi");
        // The cell reads "Boi" while the field still holds 1: the name is for display only and the
        // code is what gets saved.
        EXPECT_EQ(w.paginaLotes()->Q_LoteAbatePreco.fieldByName("ESPECIE_PAUTA")->asInteger(), 1);

        // Each unit sits right after its value, and both show on the carcass page.
        const QHeaderView *h = g->tableView()->horizontalHeader();
        // The unit columns are found by field name, as they are not addressed through ColunaPreco
        // like the others.
        const int unidadeDesconto = g->columnIndex("UNIDADE_DESCONTO");
        const int unidadeBonus = g->columnIndex("UNIDADE_BONUS");
        // Compares positions on screen, not column numbers: visualIndex gives the place a column
        // really has in the header after any rearranging.
        EXPECT_EQ(h->visualIndex(unidadeDesconto),
                  h->visualIndex(int(ColunaPreco::DescontoClassificacao)) + 1);
        EXPECT_EQ(h->visualIndex(unidadeBonus), h->visualIndex(int(ColunaPreco::Bonus)) + 1);
        EXPECT_TRUE(g->isColumnVisible(unidadeDesconto));
        EXPECT_TRUE(g->isColumnVisible(unidadeBonus));
        // The unit columns carry no caption, so they look like part of the value to their left.
        // Trimming allows a blank used as a placeholder.
        EXPECT_EQ(g->dataModel()->headerData(unidadeDesconto, Qt::Horizontal, Qt::DisplayRole).toString().trimmed(), "");
        EXPECT_EQ(g->cellText(row, unidadeDesconto), "%");
        EXPECT_EQ(g->cellText(row, unidadeBonus), "%");
        w.paginaLotes()->pcLotePreco->setCurrentWidget(w.paginaLotes()->TabSheetPesoVivo);
        // The units leave the live page together with the carcass columns they belong to.
        EXPECT_FALSE(g->isColumnVisible(unidadeDesconto));
        EXPECT_FALSE(g->isColumnVisible(unidadeBonus));
    });
}

TEST_F(LotesTest, TheLotListCountsTheGreasePlantHeads)
{
    // Weighings 1 to 3 get a typification marked graxaria, number 4 gets one that is not, and the
    // other 16 have none. The expected count of 3 therefore depends on the mark and not on whether
    // a typification is present.
    exec("INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao, graxaria) "
         "VALUES (3, 'Graxaria', 1);"
         "UPDATE korva_pec.carcaca_pesagem SET id_tipificacao_gado = 3 "
         "WHERE id_carcaca_pesagem IN (1, 2, 3);"
         "UPDATE korva_pec.carcaca_pesagem SET id_tipificacao_gado = 2 WHERE id_carcaca_pesagem = 4");
    altera(2, [&](TF_OrdemCompraDetalhe &w) {
        abreLote(w, 21);
        EXPECT_EQ(w.paginaLotes()->Q_LoteAbate.fieldByName("quantidade_graxaria")->asInteger(), 3);
        // The cell is read as well as the field, so the count is known to reach the lot list on
        // screen.
        const int coluna = w.paginaLotes()->cxGrid2->columnIndex("quantidade_graxaria");
        EXPECT_EQ(w.paginaLotes()->cxGrid2->cellText(w.paginaLotes()->cxGrid2->focusedRow(), coluna), "3");
    });
}
