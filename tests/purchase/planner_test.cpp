// The register's planner: cards of 29 days at their positions, a double click on a card, and
// a card dropped on another day (written at once, or refused, written not at all and drawn
// back on its stored day).
#include "ordem_compra_fixture.h"

#include "support/capturas.h"

#include "platform/db/query.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"

#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>

#include <stdexcept>

namespace {

// Sends the event straight to the widget and returns after it was handled, so a caller can check
// the result at once. A move names no button of its own; the one held down is told by `buttons`,
// which is what lets a receiver see a drag.
void mouse(QWidget *w, QEvent::Type type, const QPoint &p, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(p), QPointF(w->mapToGlobal(p)), button, buttons, {});
    QCoreApplication::sendEvent(w, &event);
}

// Drags the card at `from` to the point `to` of the planner's viewport.
void arrasta(korva::DBPlanner *planner, const QPoint &from, const QPoint &to)
{
    QWidget *v = planner->viewport();
    mouse(v, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // A first short move comes before the jump to the target. Its 20 pixels exceed Qt's default
    // drag distance of 10, so the press can turn into a drag before the card reaches the new day.
    mouse(v, QEvent::MouseMove, from + QPoint(0, 20), Qt::LeftButton);
    mouse(v, QEvent::MouseMove, to, Qt::LeftButton);
    // At the release the left button is no longer held, hence the empty set of buttons.
    mouse(v, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Searches the cards for the one whose key is the order number and returns its index, or -1 if the
// order has no card. The callers use the result as a size_t index, so the card must exist. An
// index holds only until the cards are built again; look it up anew after a drop or a search.
int indiceCartao(korva::DBPlanner *planner, int ordem)
{
    const auto &items = planner->items();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].key.toInt() == ordem)
            return int(i);
    }
    return -1;
}

} // namespace

TEST_F(OrdemCompraTest, PlannerShowsTwentyNineDaysWithEachCardAtItsDayAndPosition)
{
    // The days cover both ends of the period and one day shared by two orders, so columns and
    // positions within a day are both put to the test.
    ordem(1, -14, "RE");
    ordem(2, 0, "PE");
    ordem(3, 0, "FE");
    ordem(4, 14, "CA");
    TF_OrdemCompra *w = abre();
    korva::DBPlanner *p = w->DBPlanner2;
    EXPECT_EQ(p->dayCount(), 29);
    EXPECT_EQ(p->periodStart(), QDate::currentDate().addDays(-14));
    // Column 14 is today, because the period starts 14 days earlier. It is also the first visible
    // column, so the register opens on the base date with the past days scrolled away.
    EXPECT_EQ(p->dayCaption(14), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(p->firstVisibleColumn(), 14);
    EXPECT_EQ(p->positions(), 100);
    EXPECT_EQ(p->focusPolicy(), Qt::NoFocus) << "the keyboard is off";
    EXPECT_EQ(p->hintPause(), 2500);

    struct Caso
    {
        int ordem;
        int coluna;
        int posicao;
        QColor fonte;
    };
    // The column is the order's day offset plus 14: -14 gives 0, 0 gives 14 and 14 gives 28.
    // Orders 2 and 3 share today and so take positions 0 and 1. The font colour follows the order
    // state.
    const Caso casos[] = {{1, 0, 0, QColor(0, 128, 0)},
                          {2, 14, 0, QColor(0, 0, 0)},
                          {3, 14, 1, QColor(255, 0, 0)},
                          {4, 28, 0, QColor(255, 0, 255)}};
    ASSERT_EQ(p->items().size(), 4u);
    for (const Caso &c : casos) {
        const int i = indiceCartao(p, c.ordem);
        ASSERT_GE(i, 0) << c.ordem;
        const korva::PlannerItem &item = p->items()[size_t(i)];
        EXPECT_EQ(item.day, p->dayOfColumn(c.coluna)) << c.ordem;
        EXPECT_EQ(item.position, c.posicao) << c.ordem;
        EXPECT_EQ(item.fontColor, c.fonte) << c.ordem;
        EXPECT_FALSE(item.readOnly) << "the user may change orders";
        // The card must lie wholly inside its cell, or a click on it could land on a neighbouring
        // day or position.
        EXPECT_TRUE(p->cellRect(c.coluna, c.posicao).contains(p->itemRect(i))) << c.ordem;
        EXPECT_TRUE(p->hintText(i).contains(QString("O.C: Nº %1").arg(c.ordem))) << c.ordem;
    }
    // A click on a card makes its order current.
    const QPoint centro = p->itemRect(indiceCartao(p, 3)).center();
    QTest::mouseClick(p->viewport(), Qt::LeftButton, {}, centro);
    EXPECT_EQ(w->MainTable->fieldByName("Número Ordem Compra")->asInteger(), 3);
    EXPECT_EQ(p->selectedItem(), indiceCartao(p, 3));
    // Order 3 is closed, the state that can be approved, whereas the pending order 2 of the same
    // day would leave this button off.
    EXPECT_TRUE(w->SpeedButton4->isEnabled()) << "the buttons follow the clicked order";

    // Saved as the user sees it, for a look at the cards, under the build tree.
    w->grab().save(korva::test::arquivoCaptura(QStringLiteral("korva_ordem_compra_planner")));
}

// The card's monitoring banner keeps the silver ground and its status's colour ("Não
// Solicitado" yellow), in a shade that reads: every coloured text has a contrast of at least
// 4.5:1 with its ground.
TEST_F(OrdemCompraTest, ACardsColouredTextsReadOnTheirGround)
{
    // The order has no monitoring entry, which is what brings up the "Não Solicitado" banner.
    ordem(2, 0, "PE");
    TF_OrdemCompra *w = abre();
    korva::DBPlanner *p = w->DBPlanner2;
    const int i = indiceCartao(p, 2);
    ASSERT_GE(i, 0);
    const QTextDocument &d = p->itemDocument(i);
    ASSERT_TRUE(d.toPlainText().contains("Não Solicitado")) << d.toPlainText().toStdString();
    int coloridos = 0;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        // A paragraph without a background of its own has no brush, and its text then stands on
        // the colour of the card. Taking the missing brush's colour instead would measure the
        // contrast against the wrong ground.
        const QBrush proprio = b.blockFormat().background();
        const QColor fundo = proprio.style() != Qt::NoBrush ? proprio.color() : p->items()[size_t(i)].color;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // Fragments without a colour of their own use the default text colour and are not part
            // of this check.
            if (!f.hasProperty(QTextFormat::ForegroundBrush))
                continue;
            ++coloridos;
            const QColor texto = f.foreground().color();
            EXPECT_GE(korva::contrastRatio(texto, fundo), korva::MinimumTextContrast)
                << it.fragment().text().toStdString();
            // Pure yellow on silver has a contrast of about 1.7:1, far below the required 4.5:1,
            // so the text must be darker than the colour named in the HTML. Darkening keeps the
            // hue, which is why the hue is compared and not the full colour.
            if (it.fragment().text() == "Não Solicitado") {
                EXPECT_EQ(fundo, QColor("silver"));
                EXPECT_EQ(texto.hue(), QColor(Qt::yellow).hue());
            }
        }
    }
    // Without this check the test would also pass if no coloured text were found at all.
    EXPECT_GT(coloridos, 0);
}

TEST_F(OrdemCompraTest, DoubleClickOnACardClicksAlteraOnlyWhenItIsEnabled)
{
    ordem(1, 0, "PE");
    ordem(2, 1, "PE");
    TF_OrdemCompra *w = abre();
    int cliques = 0;
    int ordemClicada = 0;
    // The test's own handler counts the clicks. It also reads the current order inside the click,
    // which proves that the double clicked card became current before the button was clicked.
    korva::events(w->B_Altera).onClick = [&](QObject *) {
        ++cliques;
        ordemClicada = int(w->MainTable->fieldByName("Número Ordem Compra")->asInteger());
    };
    korva::DBPlanner *p = w->DBPlanner2;
    // Order 2 is not the first row, so finding it in the handler cannot come from the register's
    // starting position.
    QTest::mouseDClick(p->viewport(), Qt::LeftButton, {}, p->itemRect(indiceCartao(p, 2)).center());
    EXPECT_EQ(cliques, 1);
    EXPECT_EQ(ordemClicada, 2);
    // With the button disabled the count has to stay at 1, so a user who may not edit gets no way
    // in through the card.
    korva::setEnabled(w->B_Altera, false);
    QTest::mouseDClick(p->viewport(), Qt::LeftButton, {}, p->itemRect(indiceCartao(p, 1)).center());
    EXPECT_EQ(cliques, 1);
    // A double click beside the cards clicks nothing.
    korva::setEnabled(w->B_Altera, true);
    // Column 20 is day 6, and the two orders lie in columns 14 and 15, so this cell is empty.
    QTest::mouseDClick(p->viewport(), Qt::LeftButton, {}, p->cellRect(20, 5).center());
    EXPECT_EQ(cliques, 1);
}

TEST_F(OrdemCompraTest, ACardDroppedOnAnotherDayWritesTheNewSlaughterDay)
{
    ordem(1, 0, "PE");
    ordem(2, 2, "FE");
    TF_OrdemCompra *w = abre();
    korva::DBPlanner *p = w->DBPlanner2;
    // Column 16 is 16 - 14 = 2 days from today, the day of order 2. The card is dropped at
    // position 3 but ends at position 1, so the drop decides the day and not the place within it.
    arrasta(p, p->itemRect(indiceCartao(p, 1)).center(), p->cellRect(16, 3).center());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(scalar("SELECT to_char(data_abate, 'YYYY-MM-DD') FROM korva_pec.ordem_compra_gado "
                     "WHERE id_ordem_compra_gado = 1"),
              QDate::currentDate().addDays(2).toString("yyyy-MM-dd").toStdString());
    // The drop is finished completely: no open edit, no cached change and no open transaction, so
    // the new day is stored without a separate save.
    EXPECT_EQ(w->MainTable->state(), korva::DataSetState::Browse);
    EXPECT_FALSE(w->MainTable->updatesPending());
    EXPECT_FALSE(database().inTransaction());
    // Both cards of that day stay visible: the moved one takes the place after the day's
    // other order.
    const int movido = indiceCartao(p, 1);
    // Both indexes are looked up after the drop, since the moved card changes its place in the
    // list.
    const int outro = indiceCartao(p, 2);
    EXPECT_EQ(p->items()[size_t(movido)].day, QDate::currentDate().addDays(2));
    EXPECT_EQ(p->items()[size_t(outro)].position, 0);
    EXPECT_EQ(p->items()[size_t(movido)].position, 1);
    // Two cards of one day must not cover each other, and the width check below keeps them from
    // being squeezed until they cannot be used.
    EXPECT_FALSE(p->itemRect(movido).intersects(p->itemRect(outro)));
    EXPECT_GT(p->itemRect(movido).width(), 20);
}

TEST_F(OrdemCompraTest, ADropARuleRefusesWritesNothingAndTheCardGoesBackToItsDay)
{
    ordem(1, 0, "PE");
    TF_OrdemCompra *w = abre();
    // A save rule that writes before it refuses: what it wrote goes with the refusal.
    w->MainTable->beforePost = [](korva::DataSet &) {
        // The rule's query works on the same database name as the register, so its insert belongs
        // to the transaction of the drop. It can therefore be undone together with the refused
        // move.
        korva::Query regra;
        regra.setDatabaseName("Data_Base");
        regra.sql().setLines({"INSERT INTO korva_pec.monitoramento_ordem_compra "
                              "VALUES (99, 1, LOCALTIMESTAMP(0), 'Regra')"});
        regra.execute();
        // An exception from beforePost refuses the save. Its text must reach the user unchanged
        // and exactly once, as the comparison with a one-entry list requires.
        throw std::runtime_error("Data de abate fora do período permitido!");
    };
    korva::DBPlanner *p = w->DBPlanner2;
    arrasta(p, p->itemRect(indiceCartao(p, 1)).center(), p->cellRect(17, 0).center());
    EXPECT_EQ(errors, QStringList({"Data de abate fora do período permitido!"}));
    EXPECT_EQ(scalar("SELECT date_trunc('day', LOCALTIMESTAMP(0)) = data_abate FROM "
                     "korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"),
              "t");
    // The rule did insert a row before it threw; a count of 0 shows that the rollback took it
    // back.
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_pec.monitoramento_ordem_compra"), "0");
    EXPECT_EQ(w->MainTable->state(), korva::DataSetState::Browse);
    EXPECT_FALSE(w->MainTable->updatesPending());
    // Server, register row and card must agree again on today. A card left on column 17 would show
    // a day that is not stored.
    EXPECT_EQ(w->MainTable->fieldByName("Data Abate")->asDateTime().date(), QDate::currentDate());
    EXPECT_EQ(p->items()[size_t(indiceCartao(p, 1))].day, QDate::currentDate());
    EXPECT_FALSE(database().inTransaction());
}

TEST_F(OrdemCompraTest, AStaleStateRaisesTheMessageAndOverwritesNothing)
{
    ordem(1, 0, "PE");
    TF_OrdemCompra *w = abre();
    // The register still holds 'PE' while the server now has 'CA'. The update's condition includes
    // the state, so it finds no row to change, and the drop must end in the message.
    exec("UPDATE korva_pec.ordem_compra_gado SET situacao = 'CA' WHERE id_ordem_compra_gado = 1");
    korva::DBPlanner *p = w->DBPlanner2;
    arrasta(p, p->itemRect(indiceCartao(p, 1)).center(), p->cellRect(15, 0).center());
    EXPECT_EQ(errors, QStringList({TF_OrdemCompra::MensagemOrdemAlterada()}));
    // Joined to a text, the boolean is written as "true"; selected alone, as in the other tests,
    // it arrives as "t". "CAtrue" thus means that the other state was kept and the day is still
    // today.
    EXPECT_EQ(scalar("SELECT situacao || (date_trunc('day', LOCALTIMESTAMP(0)) = data_abate) "
                     "FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"),
              "CAtrue");
    EXPECT_FALSE(w->MainTable->updatesPending()) << "the drop is undone in the register too";
    EXPECT_EQ(w->MainTable->state(), korva::DataSetState::Browse);
    EXPECT_EQ(p->items()[size_t(indiceCartao(p, 1))].day, QDate::currentDate());
    EXPECT_FALSE(database().inTransaction());
}

TEST_F(OrdemCompraTest, ACardDroppedAfterAnotherUsersSaveIsRefusedAndPutsNothingBack)
{
    // Another buyer, on a connection of its own, stores one column of the order after this
    // register read it; the drop must not write the old value back.
    struct Caso {
        const char *nome;
        const char *coluna;
        const char *valor;
    };
    // None of these columns is the state, so a check of the state alone would let the drop
    // through. Each new value must differ from what `ordem` stores, or the case would prove
    // nothing.
    const Caso casos[] = {
        {"remark", "observacao", "'Confirmado com o pecuarista'"},
        {"heads", "cabeca", "35"},
        {"shipping date", "data_embarque", "date_trunc('day', LOCALTIMESTAMP(0)) + interval '2 day'"},
        {"commission", "porcentagem_comissao", "1.5"},
    };
    // One second connection serves all passes. What it writes is unknown to the register, which
    // read the row earlier.
    auto outro = korva::test::TestDatabase::instance().connect();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec("TRUNCATE korva_pec.ordem_compra_gado CASCADE");
        ordem(1, 0, "PE");
        // The expected list holds exactly one message, so messages of the pass before must go
        // first.
        errors.clear();
        TF_OrdemCompra *w = abre();
        // The table was emptied and refilled with one order, so the statement needs no condition
        // to name the row.
        const std::string antes = scalar(std::string("SELECT CAST(") + c.coluna
                                         + " AS text) FROM korva_pec.ordem_compra_gado");
        korva::test::exec(outro.get(), std::string("UPDATE korva_pec.ordem_compra_gado SET ")
                                           + c.coluna + " = " + c.valor);
        const std::string depois = scalar(std::string("SELECT CAST(") + c.coluna
                                          + " AS text) FROM korva_pec.ordem_compra_gado");
        // Guards the setup: the other user's change must have reached the server and must be a
        // real change.
        ASSERT_NE(antes, depois);
        korva::DBPlanner *p = w->DBPlanner2;
        arrasta(p, p->itemRect(indiceCartao(p, 1)).center(), p->cellRect(15, 0).center());
        EXPECT_EQ(errors, QStringList({TF_OrdemCompra::MensagemOrdemAlterada()}));
        // One text checks both halves: the other user's value is still there, and the day is still
        // today. For the heads the result must be "35|true".
        EXPECT_EQ(scalar(std::string("SELECT CAST(") + c.coluna + " AS text) || '|' || "
                         "(date_trunc('day', LOCALTIMESTAMP(0)) = data_abate) "
                         "FROM korva_pec.ordem_compra_gado"),
                  depois + "|true");
        EXPECT_FALSE(w->MainTable->updatesPending()) << "the drop is undone in the register too";
        EXPECT_EQ(p->items()[size_t(indiceCartao(p, 1))].day, QDate::currentDate());
        EXPECT_FALSE(database().inTransaction());
        // A failed EXPECT does not stop the pass, so an open edit or a cached change could still
        // be there. Both are dropped before the window is freed, which keeps one failing case from
        // disturbing the next.
        w->MainTable->cancel();
        w->MainTable->cancelUpdates();
        F_OrdemCompra->free();
        F_OrdemCompra = nullptr;
    }
}

TEST_F(OrdemCompraTest, TheSameUserMovesACardTwiceWithoutReadingTheRegisterAgain)
{
    ordem(1, 0, "PE");
    TF_OrdemCompra *w = abre();
    korva::DBPlanner *p = w->DBPlanner2;
    arrasta(p, p->itemRect(indiceCartao(p, 1)).center(), p->cellRect(16, 0).center());
    // The card's place is read again, as it now lies in column 16. The first drop changed the
    // stored row, so the register has to know the row as it wrote it; otherwise this second drop
    // would be refused as another user's change.
    arrasta(p, p->itemRect(indiceCartao(p, 1)).center(), p->cellRect(18, 0).center());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Column 18 is 18 - 14 = 4 days from today, the day of the last drop.
    EXPECT_EQ(scalar("SELECT to_char(data_abate, 'YYYY-MM-DD') FROM korva_pec.ordem_compra_gado"),
              QDate::currentDate().addDays(4).toString("yyyy-MM-dd").toStdString());
    EXPECT_FALSE(w->MainTable->updatesPending());
}

TEST_F(OrdemCompraTest, TheStateAPackageAlreadyWroteIsTheOneTheRowWrites)
{
    ordem(1, 0, "PE");
    TF_OrdemCompra *w = abre();
    // As after a package call: the server has the new state, the register's row follows.
    exec("UPDATE korva_pec.ordem_compra_gado SET situacao = 'FE' WHERE id_ordem_compra_gado = 1");
    korva::Query &t = *w->MainTable;
    // What every caller of a package does afterwards: the row version the call left is read.
    TF_OrdemCompra::AtualizaSituacaoLida(t);
    // The edit starts after the row version was read again. With the version from opening, the
    // server's change to 'FE' would look like another user's and the save would be refused.
    t.edit();
    t.fieldByName("Situação")->setAsString("FE");
    t.fieldByName("Observação")->setAsString("Fechada pelo pacote");
    t.post();
    // applyUpdates sends the cached row to the server and must find it unchanged since the reread;
    // commitUpdates then clears the change from the cache. The order matters, because clearing
    // first would leave nothing to send.
    EXPECT_NO_THROW(t.applyUpdates());
    t.commitUpdates();
    EXPECT_EQ(scalar("SELECT situacao || ' ' || observacao FROM korva_pec.ordem_compra_gado"),
              "FE Fechada pelo pacote");
}

TEST_F(OrdemCompraTest, CardsCannotBeDraggedWithoutTheUpdateRight)
{
    // The entry takes away the update right alone and has to exist before the register opens. The
    // user name is stored in upper case.
    exec("INSERT INTO korva.direito_usuario (usuario, no_insert, no_update, no_delete) "
         "VALUES (upper(session_user), 0, 1, 0)");
    ordem(1, 0, "PE");
    TF_OrdemCompra *w = abre();
    korva::DBPlanner *p = w->DBPlanner2;
    ASSERT_EQ(p->items().size(), 1u);
    EXPECT_TRUE(p->items()[0].readOnly);
    // A read-only card does not start a drag, so there is no message either: nothing was tried,
    // and the row stays in Browse with its old day.
    arrasta(p, p->itemRect(0).center(), p->cellRect(16, 0).center());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(scalar("SELECT date_trunc('day', LOCALTIMESTAMP(0)) = data_abate FROM "
                     "korva_pec.ordem_compra_gado"),
              "t");
    EXPECT_EQ(w->MainTable->state(), korva::DataSetState::Browse);
    // The entry is removed so that the missing right does not outlast this test.
    exec("DELETE FROM korva.direito_usuario WHERE usuario = upper(session_user)");
}

TEST_F(OrdemCompraTest, AnotherBaseDateMovesThePeriodOnLocaliza)
{
    ordem(1, 0, "PE");
    // Day 24 lies beyond the last day of the first period, day 14, and is exactly the last day
    // once the base date moves by 10.
    ordem(2, 24, "FE");
    TF_OrdemCompra *w = abre();
    EXPECT_EQ(listadas(), QStringList({"1"}));
    w->cxDatePeriodo->setDate(QDate::currentDate().addDays(10));
    korva::click(w->B_Localiza);
    EXPECT_EQ(listadas(), QStringList({"1", "2"}));
    korva::DBPlanner *p = w->DBPlanner2;
    // The period follows the base date: 10 - 14 = -4 up to 10 + 14 = 24. Order 1 of today stays
    // inside it, and order 2 falls on column 28, the last one.
    EXPECT_EQ(p->periodStart(), QDate::currentDate().addDays(-4));
    EXPECT_EQ(p->periodEnd(), QDate::currentDate().addDays(24));
    EXPECT_EQ(p->firstVisibleColumn(), 14);
    // Month and year come from the chosen base date and not from today, which shows when the ten
    // days cross the end of a month.
    EXPECT_EQ(w->MesCalendario, QDate::currentDate().addDays(10).month());
    EXPECT_EQ(w->AnoCalendario, QDate::currentDate().addDays(10).year());
    ASSERT_EQ(p->items().size(), 2u);
    EXPECT_EQ(p->items()[size_t(indiceCartao(p, 2))].day, p->dayOfColumn(28));
}

TEST_F(OrdemCompraTest, ACardDroppedOutsideTheSlaughterWindowIsRefusedAndKeepsItsStoredDay)
{
    // A limit of 1 allows yesterday to tomorrow. The drop on column 17 is 3 days ahead and so
    // falls outside.
    exec("UPDATE korva_pec.parametros SET dias_limite_abate = 1");
    ordem(1, 0, "PE");
    TF_OrdemCompra *w = abre();
    korva::DBPlanner *p = w->DBPlanner2;
    // The message is announced before the drag because the dialog comes up while the drop is being
    // handled. This refusal is a warning and not an exception, so the list of errors stays empty.
    dialogs->expectMessage(korva::MessageKind::Warning,
                           "A Data do Abate deve estar entre: "
                               + QDate::currentDate().addDays(-1).toString("dd/MM/yyyy") + " A "
                               + QDate::currentDate().addDays(1).toString("dd/MM/yyyy"));
    arrasta(p, p->itemRect(indiceCartao(p, 1)).center(), p->cellRect(17, 0).center());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(scalar("SELECT date_trunc('day', LOCALTIMESTAMP(0)) = data_abate FROM "
                     "korva_pec.ordem_compra_gado"),
              "t");
    EXPECT_EQ(w->MainTable->state(), korva::DataSetState::Browse);
    EXPECT_EQ(p->items()[size_t(indiceCartao(p, 1))].day, QDate::currentDate());
    EXPECT_FALSE(database().inTransaction());
}
