// The purchase-order register: the row set of its statement, the update statements, the state
// buttons by order state and approval right, and the forecast button.
#include "ordem_compra_fixture.h"

#include "ordem_compra_sql.h"

#include "platform/ui/components.h"
#include "platform/ui/control_events.h"

#include <QRegularExpression>

namespace {

// Offsets count from the current date, so the expectations move with the day the tests run:
// hoje(0) is today, as in 05/03/2024. The texts compared with it come from LOCALTIMESTAMP on the
// server, so test machine and server must agree on the day.
QString hoje(int dias, const char *formato = "dd/MM/yyyy")
{
    return QDate::currentDate().addDays(dias).toString(QString::fromLatin1(formato));
}

} // namespace

TEST_F(OrdemCompraTest, UpdateObjectWritesTheRowFieldsOfTheOrderTable)
{
    const QString insert = OrdemCompraSql::InsertRegistro().join('\n');
    const QString update = OrdemCompraSql::UpdateRegistro().join('\n');
    // The pattern takes a colon followed either by a quoted name, which may hold spaces and
    // accents as in :"Situação", or by a plain word. Occurrences are counted, not distinct names,
    // so a parameter used twice would count twice.
    EXPECT_EQ(insert.count(QRegularExpression(":(\"[^\"]+\"|\\w+)")), 63);
    // 62 columns set, plus the key as read and the state read and written in the condition.
    EXPECT_EQ(update.count(QRegularExpression(" = :")), 62 + 1);
    // The condition compares the key with its OLD_ parameter, the value as read, so the row is
    // found by the key it had when the register loaded it.
    EXPECT_TRUE(update.contains("where ID_ORDEM_COMPRA_GADO = :\"OLD_Número Ordem Compra\""));
    EXPECT_TRUE(update.contains("SITUACAO = :\"Situação\""));
    // The two negative checks fix what the statements leave alone: an update does not assign the
    // production line, and an insert does not mention the cancellation reason. Adding either
    // column to the statement breaks this test.
    EXPECT_FALSE(update.contains("ID_LINHA_PRODUCAO ="));
    EXPECT_FALSE(insert.contains("JUSTIFICATIVA_CANCELAMENTO"));
    EXPECT_TRUE(insert.startsWith("insert into /*PRG# 3356*/ KORVA_PEC.ORDEM_COMPRA_GADO"));
}

TEST_F(OrdemCompraTest, StatementListsTheLineOrdersOfTwentyNineDaysWithTheirComputedColumns)
{
    ordem(1, 0, "PE");                                  // no items
    // The answer time is built from the start of the server's day plus a fixed interval, which
    // makes the text predictable: answer 'A' at 14 hours 30 minutes must come out as "Aceita - ",
    // today's date and "14:30".
    ordem(2, 0, "FE", "situacao_negociacao_m_futuro = 'A', negociacao_mercado_futuro = 1, "
                      "resposta_negociacao_m_futuro = date_trunc('day', LOCALTIMESTAMP(0)) "
                      "+ interval '14 hours 30 minutes'");
    // Day 14 is the last day inside the period. The early hour checks zero padding, since 9 hours
    // 5 minutes must read 09:05.
    ordem(3, 14, "AP", "situacao_negociacao_m_futuro = 'R', negociacao_mercado_futuro = 1, "
                       "resposta_negociacao_m_futuro = date_trunc('day', LOCALTIMESTAMP(0)) "
                       "+ interval '9 hours 5 minutes'");
    // Day -14 is the first day inside the period; from -14 to 14, both included, there are 29
    // days. The other owner brings a company number to format instead of a personal one.
    ordem(4, -14, "RE", "id_propriedade_rural = 2, id_entidade_proprietario = 3");
    ordem(5, 15, "PE");                                 // one day too late
    ordem(6, -15, "PE");                                // one day too early
    // Orders 7, 8 and 9 lie on days 1 and 2, well inside the period, so a date limit cannot be
    // what hides them. If one shows up, the rule named beside it has stopped working.
    ordem(7, 1, "CA", "codigo_indice = 99");            // currency missing
    ordem(8, 1, "AC", {}, 2, 20);                       // company without parameters
    ordem(9, 2, "PE", "tipo_registro = 'X'");           // not a purchase order
    // Order 1 gets no item on purpose, to show that an empty sum appears as 0,00 and not as blank.
    // Order 2 gets two items, so its total must be a sum over rows.
    exec("INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, "
         "id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba) VALUES "
         "(1, 2, 1, 10, 18, 300.00), (2, 2, 2, 10, 18, 300.00), (3, 4, 1, 3, 17.35, 301.17)");
    // Order 2 has two entries, and the newer one, 'Liberado' of today, must win over yesterday's
    // 'Bloqueado'. Order 1 has none, which must give an empty status and the "Não Solicitado"
    // banner.
    exec("INSERT INTO korva_pec.monitoramento_ordem_compra VALUES "
         "(1, 2, LOCALTIMESTAMP(0) - interval '1 day', 'Bloqueado'), "
         "(2, 2, LOCALTIMESTAMP(0), 'Liberado'), (3, 3, LOCALTIMESTAMP(0), 'Em Análise'), "
         "(4, 4, LOCALTIMESTAMP(0), 'Suspenso')");

    abre();
    // The list runs by slaughter day: order 4 on day -14, orders 1 and 2 today, order 3 on day 14.
    // Orders 5 to 9 must be missing.
    EXPECT_EQ(listadas(), QStringList({"4", "1", "2", "3"}));

    struct Caso
    {
        int ordem;
        const char *campo;
        QString valor;
    };
    const QString crlf = "\r\n";
    // The card texts are compared whole, so paragraph order, line ends and colours are all fixed
    // here. Names are cut to 20 characters: "Joaquim Ferreira Bas" and "Renata Albuquerque P" are
    // both exactly that long. In campo_resource the accepted futures deal gives 1, while the
    // refused one and the order without a deal give 0.
    const Caso casos[] = {
        {1, "CPF_CNPJ", "482.193.776-05"},
        {4, "CPF_CNPJ", "08.441.927/0002-17"},
        {1, "DESCR_SIT_NEGOCIACAO_M_FUTURO", "Pendente"},
        {2, "DESCR_SIT_NEGOCIACAO_M_FUTURO", "Aceita - " + hoje(0) + " 14:30"},
        {3, "DESCR_SIT_NEGOCIACAO_M_FUTURO", "Recusada - " + hoje(0) + " 09:05"},
        {1, "campo_resource", "0"},
        {2, "campo_resource", "1"},
        {3, "campo_resource", "0"},
        {1, "Descrição Situação", "Pendente"},
        {4, "Descrição Situação", "Recebida"},
        {1, "STATUS_MONITORAMENTO", ""},
        {2, "STATUS_MONITORAMENTO", "Liberado"},
        {1, "SITUACAO_ESCALA_OC", "P"},
        {1, "Viagens", "0"},
        {1, "NUMERO_DESCRICAO_OC",
         "<p align=\"center\" style=\"background-color:silver\"><b><font color=\"yellow\">"
         "Não Solicitado</font></b></p>" + crlf + "<p align=\"left\">O.C: Nº 1</p>" + crlf
             + "<p align=\"left\">Pec: Joaquim Ferreira Bas</p>" + crlf
             + "<p align=\"left\">Ass: Renata Albuquerque P</p>" + crlf
             + "<p align=\"left\">Cabeças: 20</p>"},
        {2, "NUMERO_DESCRICAO_OC",
         "<p align=\"center\" style=\"background-color:silver\"><b><font color=\"green\">"
         "Liberado</font></b></p>" + crlf + "<p align=\"left\">O.C: Nº 2</p>" + crlf
             + "<p align=\"left\">Pec: Joaquim Ferreira Bas</p>" + crlf
             + "<p align=\"left\">Ass: Renata Albuquerque P</p>" + crlf
             + "<p align=\"left\">Cabeças: 20</p>" + crlf
             + "<p align=\"center\" style=\"background-color:#9EBD79\"><b>Mercado Futuro</b></p>"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(campo(c.ordem, c.campo), c.valor) << "order " << c.ordem << ", " << c.campo;

    // Money summed and rounded by the server, shown with its display format and the module's
    // separators.
    EXPECT_EQ(exibido(1, "Valor Total"), "0,00");
    // Each of the two items is worth 10 × 18 × 300.00 = 54,000.00, which adds up to 108,000.00.
    EXPECT_EQ(exibido(2, "Valor Total"), "108.000,00");
    EXPECT_EQ(exibido(4, "Valor Total"), "15.675,90"); // 3 × 17.35 × 301.17 = 15675.8985

    // Banner colours and the futures paragraph of the others.
    EXPECT_TRUE(campo(3, "NUMERO_DESCRICAO_OC").contains("<font color=\"blue\">Em Análise</font>"));
    // A refused deal has its own ground colour, different from the accepted one of order 2.
    // Checking the end of the text also proves that the futures paragraph comes last.
    EXPECT_TRUE(campo(3, "NUMERO_DESCRICAO_OC").endsWith("background-color:#BD7176\"><b>Mercado Futuro</b></p>"));
    // Order 4 has the status 'Suspenso', yet its banner reads the same as for an order without any
    // entry.
    EXPECT_TRUE(campo(4, "NUMERO_DESCRICAO_OC").contains("<font color=\"yellow\">Não Solicitado</font>"));
    EXPECT_TRUE(campo(4, "NUMERO_DESCRICAO_OC").contains("Pec: Agropecuária Rio For</p>"));

    // Today's date in words ("Emissão"), with the month padded to nine characters.
    const QStringList meses{"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO",
                            "AGOSTO", "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    const QDate d = QDate::currentDate();
    // Months count from 1 and the list from 0, hence the minus one. MARÇO is filled with four
    // spaces, while FEVEREIRO already has nine letters and gets none, so a date in March has five
    // spaces before the last "de".
    EXPECT_EQ(campo(1, "Emissão"), d.toString("dd") + " de "
                                       + meses.at(d.month() - 1).leftJustified(9) + " de "
                                       + d.toString("yyyy"));
    // Display formats of the money and weight columns.
    EXPECT_EQ(F_OrdemCompra->MainTable->fieldByName("Valor Total")->displayFormat(), "##,###,##0.00");
    EXPECT_EQ(F_OrdemCompra->MainTable->fieldByName("PESO_ORIGEM")->displayFormat(), "##,###,##0.000");
}

TEST_F(OrdemCompraTest, NamesAreEscapedInTheCard)
{
    // The raw name has 18 characters and its escaped form 34. The whole name must still appear, so
    // the cut to 20 has to count the raw name; cutting after escaping would lose the end and could
    // split an entity.
    exec("UPDATE korva_ven.entidade SET nome = '<i>Zé & Filhos</i>' WHERE id_entidade = 1");
    ordem(1, 0, "PE");
    abre();
    EXPECT_TRUE(campo(1, "NUMERO_DESCRICAO_OC")
                    .contains("<p align=\"left\">Pec: &lt;i&gt;Zé &amp; Filhos&lt;/i&gt;</p>"));
}

TEST_F(OrdemCompraTest, RowFilterParametersChooseTheOrders)
{
    ordem(1, 0, "PE");
    // Order 2 differs from the other two in both owner and assessor, so a filter on either field
    // splits the three orders.
    ordem(2, 1, "FE", "id_entidade_proprietario = 3, id_entidade_acessor = NULL");
    ordem(3, 2, "CA");
    // The expression 3 - 1 is settlement 2, the one of order 3. Order 2 has no settlement, so no
    // invoice filter may list it.
    exec("INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, "
         "id_entidade_fornecedor) VALUES (1, 1, 501, 3), (2, 1, 502, 1);"
         "INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa) "
         "VALUES (1, 1, 1), (2, 3, 1);"
         "INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, "
         "id_nota_entrada, tipo_nota) VALUES (1, 1, 1, 'E'), (2, 3 - 1, 2, 'C')");
    TF_OrdemCompra *w = abre();
    korva::Query &t = *w->MainTable;
    // A case names just the parameters it changes; the rest keep the values that the search button
    // has set.
    struct Caso
    {
        const char *nome;
        QList<std::pair<const char *, QVariant>> parametros;
        QStringList esperadas;
    };
    // PROPRIETARIO_NOTA = 1 turns the owner filter from the order's owner to the invoice's
    // supplier, and an owner of 0 then accepts any supplier. Invoice 2 is linked with kind 'C',
    // which does not count, so order 3 stays out even when its supplier, entity 1, is asked for.
    const QList<Caso> casos = {
        {"as Localiza sets them", {}, {"1", "2", "3"}},
        {"no state", {{"SITUACAO1", ""}, {"SITUACAO2", ""}, {"SITUACAO3", ""},
                      {"SITUACAO4", ""}, {"SITUACAO5", ""}, {"SITUACAO6", ""}}, {}},
        {"owner 3", {{"PROPRIETARIO", 3}}, {"2"}},
        {"assessor 2 leaves out the order without one", {{"ASSESSOR", 2}}, {"1", "3"}},
        {"one order", {{"ID_ORDEM_COMPRA_GADO", 3}}, {"3"}},
        // Invoice supplier: order 1's settlement was invoiced by entity 3; order 3's only
        // by a counter-note.
        {"invoice of owner 3", {{"PROPRIETARIO_NOTA", 1}, {"PROPRIETARIO", 3}}, {"1"}},
        {"invoice of anyone", {{"PROPRIETARIO_NOTA", 1}, {"PROPRIETARIO", 0}}, {"1"}},
        {"invoice of owner 1", {{"PROPRIETARIO_NOTA", 1}, {"PROPRIETARIO", 1}}, {}},
        {"all lines", {{"ID_LINHA_PRODUCAO", 0}}, {"1", "2", "3"}},
    };
    for (const Caso &c : casos) {
        // Values set by one case stay in the query. Without this click the empty states of the
        // second case would leave the lists of the later cases empty.
        korva::click(w->B_Localiza); // the register's own parameters again
        // The query is closed before its parameters change, so that the open below runs the
        // statement with the new values.
        t.close();
        for (const auto &[nome, valor] : c.parametros)
            t.paramByName(nome).setValue(valor);
        t.open();
        EXPECT_EQ(listadas(), c.esperadas) << c.nome;
    }
}

TEST_F(OrdemCompraTest, ACompanyWithoutParametersShowsNoOrders)
{
    ordem(1, 0, "PE", {}, 2, 20);
    ordem(2, 0, "PE");
    TF_OrdemCompra *w = abre();
    EXPECT_EQ(listadas(), QStringList({"2"}));
    ASSERT_EQ(w->DBLookupComboBox1->count(), 2);
    // Choosing the line is not yet a search; the list is checked after the click that follows.
    w->DBLookupComboBox1->setCurrentIndex(1); // the user picks "Abate Dois"
    korva::click(w->B_Localiza);
    EXPECT_EQ(w->EmpresaLinha(), 2);
    EXPECT_EQ(listadas(), QStringList());
    // With an empty list there is no current order, so the close button has nothing to act on and
    // must be off.
    EXPECT_FALSE(w->SpeedButton1->isEnabled());
    EXPECT_FALSE(korva::isVisible(w->btnFecharPrevisao));
}

TEST_F(OrdemCompraTest, LinesOfTheSessionCompanyComeFirst)
{
    // The session's company has to be set before the register opens, because the line shown first
    // is chosen on opening.
    exec("CALL pkg_korva.set_empresa(2)");
    TF_OrdemCompra *w = abre();
    ASSERT_EQ(w->DBLookupComboBox1->count(), 2);
    EXPECT_EQ(w->DBLookupComboBox1->currentText(), "Abate Dois");
    EXPECT_EQ(w->EmpresaLinha(), 2);
    EXPECT_EQ(w->form, "O");
    EXPECT_EQ(w->DataBase(), QDate::currentDate());
    EXPECT_EQ(w->caption(), "Ordens de Compra de Matéria Prima");
}

TEST_F(OrdemCompraTest, StateButtonsFollowTheOrderStateAndTheApprovalRight)
{
    struct Caso
    {
        const char *situacao;
        bool direito;   // the user holds the approval right of the company
        bool aprovacao; // APROVACAO_ORDEM_COMPRA
        QString estado; // enabled (1/0) of Fechar, Cancelar, Calcular, Aprovar
        QString glifos; // R: the undo glyph
        QStringList hints;
    };
    const QStringList padrao{"Fecha Ordem Compra", "Cancela Aprovação", "Calcula Ordem Compra",
                             "Aprova Ordem Compra"};
    // Copies the default hints and replaces the one at index i, which must be 0 to 3 in button
    // order. So com(1, ...) changes the cancel button's hint and leaves the other three.
    auto com = [&](int i, const QString &h) {
        QStringList l = padrao;
        l[i] = h;
        return l;
    };
    // "1001" means that close and approve are enabled while cancel and calculate are not. A closed
    // order can be approved when the right and the company setting are both there; taking away
    // either gives "1000". Undoing an approval needs the right as well. The undo glyph marks the
    // button whose action has already been done, so a received order, not yet calculated, shows
    // none.
    const QList<Caso> casos = {
        {"PE", true, true, "1100", "----", padrao},
        {"FE", true, true, "1001", "R---", com(0, "Desfazer fechamento")},
        {"FE", false, true, "1000", "R---", com(0, "Desfazer fechamento")},
        {"FE", true, false, "1000", "R---", com(0, "Desfazer fechamento")},
        {"CA", true, true, "0100", "-R--", com(1, "Desfazer cancelamento")},
        {"AC", true, true, "0010", "--R-", com(2, "Desfazer calculo de acerto")},
        {"AP", true, true, "0001", "---R", com(3, "Desfazer aprovação")},
        {"AP", false, true, "0000", "---R", com(3, "Desfazer aprovação")},
        {"RE", true, true, "0010", "----", padrao},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + (c.direito ? " with" : " without") + " right, "
                     + (c.aprovacao ? "approval on" : "approval off"));
        // CASCADE also empties the tables that refer to the orders, which lets every pass use
        // order number 1 again.
        exec("TRUNCATE korva_pec.ordem_compra_gado CASCADE");
        // Clearing the rights first makes the pass without the right real, whatever was granted
        // before it.
        exec("DELETE FROM korva_pec.permissao_aprovacao");
        if (c.direito)
            exec("INSERT INTO korva_pec.permissao_aprovacao VALUES (1, upper(session_user))");
        // Right, setting and order must be in place before abre(), since the button states are
        // checked straight after opening.
        exec(std::string("UPDATE korva_pec.parametros SET aprovacao_ordem_compra = ")
             + (c.aprovacao ? "1" : "0"));
        ordem(1, 0, c.situacao);
        TF_OrdemCompra *w = abre();
        QAbstractButton *botoes[] = {w->SpeedButton1, w->SpeedButton2, w->SpeedButton3,
                                     w->SpeedButton4};
        QString estado, glifos;
        QStringList hints;
        // Follows the same button order as the expected strings: character 0 is SpeedButton1,
        // character 3 is SpeedButton4.
        for (QAbstractButton *b : botoes) {
            estado += b->isEnabled() ? '1' : '0';
            glifos += b->property("glyph").toString() == "ImageRetorna" ? 'R' : '-';
            hints << korva::hint(b);
        }
        EXPECT_EQ(estado, c.estado);
        EXPECT_EQ(glifos, c.glifos);
        EXPECT_EQ(hints, c.hints);
        // The window is freed and the global pointer cleared, so the next pass opens a fresh
        // register with the new rights instead of reaching a deleted one.
        F_OrdemCompra->free();
        F_OrdemCompra = nullptr;
    }
}

TEST_F(OrdemCompraTest, TheApprovalRightIsTheSelectedLinesCompanys)
{
    // Company 2 has approval switched on, so the missing right is what remains to disable its
    // button. Both orders are closed, the state in which approving is possible.
    exec("INSERT INTO korva_pec.parametros (codigo_empresa, aprovacao_ordem_compra) VALUES (2, 1)");
    ordem(1, 0, "FE");
    ordem(2, 0, "FE", {}, 2, 20);
    TF_OrdemCompra *w = abre();
    EXPECT_TRUE(w->SpeedButton4->isEnabled());
    w->DBLookupComboBox1->setCurrentIndex(1);
    korva::click(w->B_Localiza);
    EXPECT_EQ(listadas(), QStringList({"2"}));
    EXPECT_FALSE(w->SpeedButton4->isEnabled()) << "no approval right in company 2";
}

TEST_F(OrdemCompraTest, ForecastButtonShowsWithTheCompanySettingAndNamesTheDaysState)
{
    ordem(1, 0, "PE");
    ordem(2, 1, "PE");
    exec("INSERT INTO korva_pec.previsao_escala (id_linha_producao, data_abate, situacao) "
         "VALUES (10, date_trunc('day', LOCALTIMESTAMP(0)) + interval '1 day', 'F')");
    TF_OrdemCompra *w = abre();
    EXPECT_TRUE(korva::isVisible(w->btnFecharPrevisao));
    // Moving to another row is enough: caption and hint must follow the current order's day
    // without a new search.
    ASSERT_TRUE(w->MainTable->locate("Número Ordem Compra", 1));
    EXPECT_EQ(korva::caption(w->btnFecharPrevisao), "&Fechar Previsão Abate");
    EXPECT_EQ(korva::hint(w->btnFecharPrevisao), "Fechar previsão de Escala de Abate por linha");
    ASSERT_TRUE(w->MainTable->locate("Número Ordem Compra", 2));
    EXPECT_EQ(korva::caption(w->btnFecharPrevisao), "&Reabrir Previsão Abate");
    EXPECT_EQ(korva::hint(w->btnFecharPrevisao), "Reabrir previsão de Escala de Abate por linha");
    // The closed day's card has the button face colour.
    const auto &items = w->DBPlanner2->items();
    // Cards come in order of day, so item 0 is order 1 of today and item 1 is order 2 of tomorrow.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].color, QColor(255, 255, 128));
    EXPECT_EQ(items[1].color, QApplication::palette().color(QPalette::Button));

    // The closed forecast row stays in the table. Once the setting is off it must no longer count:
    // the button goes, and tomorrow's card takes the normal colour again.
    exec("UPDATE korva_pec.parametro_ordem_compra_gado SET utiliza_fechamento_previsao = 0");
    korva::click(w->B_Localiza);
    EXPECT_FALSE(korva::isVisible(w->btnFecharPrevisao));
    EXPECT_EQ(w->DBPlanner2->items()[1].color, QColor(255, 255, 128));
}
