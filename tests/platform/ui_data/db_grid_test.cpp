// The data grid: declared columns, the current row in step with the data set, Enter, events,
// editing, and a 100 000-row result that opens without reading its rows.
#include "data_fixture.h"

#include "tf_dados.h"

#include "platform/db/field.h"
#include "platform/ui/silent_abort.h"
#include "platform/ui/components.h"
#include "platform/ui/data/data_set_model.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QStyleOptionViewItem>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>
#include <set>

using namespace korva;

namespace {

// Checks the data grid as a view of a query: its columns come from declarations or from the
// visible fields, its current row and the data set's record move together, and cell edits pass
// through the delegate and the model into the field. Tests that use the designed form call
// openGrid(); the others build a DBGrid of their own over a local DataSource. Moves are refused by
// a silent abort in a handler, while values that cannot be converted raise errors, which two tests
// collect through the application's exception handler.
class DBGridTest : public DataUiTest
{
protected:
    // Opens conta and binds it to the form, but leaves linha closed. The event pass lets the shown
    // grid settle before a test asks for widths or cell positions. The returned grid belongs to
    // the form, so tests must not delete it.
    DBGrid *openGrid()
    {
        conta.open();
        form = createForm<TF_Dados>(app.get());
        form->DS_Conta.setDataSet(&conta);
        form->show();
        QCoreApplication::processEvents();
        return form->DBGrid1;
    }

    TF_Dados *form = nullptr;
};

} // namespace

TEST_F(DBGridTest, DesignedColumnsHaveTheirTitlesWidthsAlignmentAndVisibility)
{
    DBGrid *grid = openGrid();
    EXPECT_EQ(componentClassName(grid), "TDBGrid");
    ASSERT_EQ(grid->columnCount(), 4);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "Código");
    EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), "Valor");
    EXPECT_EQ(grid->columnWidth(0), 60);
    EXPECT_EQ(grid->columnWidth(1), 200);
    EXPECT_TRUE(grid->isColumnHidden(3));
    EXPECT_FALSE(grid->isColumnHidden(2));
    // The role holds a combination of alignment flags, so the horizontal one is masked out before
    // the comparison.
    EXPECT_EQ(grid->model()->index(0, 0).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
              Qt::AlignRight);
    EXPECT_EQ(grid->cellText(0, 1), "Fazenda Boa Vista");
    EXPECT_EQ(grid->cellText(2, 1), "Estância Sul");
    // Cells without a display format use the module's decimal comma, whatever the machine's.
    EXPECT_EQ(grid->cellText(0, 2), "1234,5");
    EXPECT_EQ(grid->rowCount(), 3);
    // A declaration joins field name, title, width and further parts with semicolons; the two
    // parts after the width are empty here.
    EXPECT_EQ(grid->column(1).declaration(), "NOME;Nome;200;;");

    grid->setColumnTitle(1, "Pecuarista");
    grid->setColumnVisible(3, true);
    grid->setColumnWidth(2, 120);
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "Pecuarista");
    EXPECT_FALSE(grid->isColumnHidden(3));
    EXPECT_EQ(grid->columnWidth(2), 120);
    conta.edit(); // a post resets the model: the widths stay
    conta.post();
    EXPECT_EQ(grid->columnWidth(2), 120);
    EXPECT_EQ(grid->columnWidth(1), 200);
}

TEST_F(DBGridTest, WithoutDeclaredColumnsEveryVisibleFieldIsAColumn)
{
    conta.open();
    conta.fieldByName("OBSERVACAO")->setVisible(false);
    conta.fieldByName("NOME")->setDisplayLabel("Nome do Pecuarista");
    // The source is declared before the grid, so the grid is destroyed first and does not outlive
    // what it is bound to.
    DataSource source(&conta);
    DBGrid grid;
    grid.setDataSource(&source);
    // Only OBSERVACAO was made invisible, so there is one column fewer than there are fields.
    EXPECT_EQ(grid.columnCount(), conta.fieldCount() - 1);
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "Nome do Pecuarista");
    // The column carries the name as the query returns it, in lower case, although the field was
    // looked up as "NOME".
    EXPECT_EQ(grid.column(1).fieldName, "nome");
    grid.setColumnVisible(2, false); // VALOR
    conta.close();
    EXPECT_EQ(grid.rowCount(), 0);
    conta.open();
    EXPECT_TRUE(grid.isColumnHidden(2)); // hidden by its field after the reopen
    EXPECT_FALSE(grid.isColumnHidden(1));
}

TEST_F(DBGridTest, APickListColumnEditsInADropDownList)
{
    conta.open();
    DataSource source(&conta);
    DBGrid grid;
    // The sixth part of a declaration is the pick list, its entries separated by a bar; the two
    // empty parts before it must stay for the position to be right.
    grid.setColumnList({"NOME;Nome;150", "CONECTOR;Conector;50;;;E|OU"});
    EXPECT_EQ(grid.column(1).pickList, QStringList({"E", "OU"}));
    EXPECT_EQ(grid.columnList().at(1), "CONECTOR;Conector;50;;;E|OU");
    grid.setDataSource(&source);
    const QModelIndex cell = grid.model()->index(0, 1);
    // The test calls the delegate's steps itself, in the order a view would: create the editor,
    // fill it from the cell, write it back. The grid therefore never has to be shown. The
    // unique_ptr deletes the editor before the grid, its parent, is destroyed.
    std::unique_ptr<QWidget> editor(
        grid.itemDelegate()->createEditor(grid.viewport(), QStyleOptionViewItem(), cell));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    ASSERT_NE(combo, nullptr);
    grid.itemDelegate()->setEditorData(combo, cell);
    EXPECT_EQ(combo->currentText(), "E");
    combo->setCurrentIndex(1);
    grid.itemDelegate()->setModelData(combo, grid.model(), cell);
    EXPECT_EQ(conta.fieldByName("CONECTOR")->asString(), "OU");
    // Writing the choice back also starts the edit; the test never called edit().
    EXPECT_EQ(conta.state(), DataSetState::Edit);
    std::unique_ptr<QWidget> plain(grid.itemDelegate()->createEditor(
        grid.viewport(), QStyleOptionViewItem(), grid.model()->index(0, 0)));
    // Column 0 has no pick list, so its editor must be something other than a combo box.
    EXPECT_EQ(qobject_cast<QComboBox *>(plain.get()), nullptr);
}

// A drop-down cell whose stored value is not in its list opens with nothing chosen; left
// without a choice it keeps that value (a lookup column its key, a pick list its text).
TEST_F(DBGridTest, ADropDownCellLeftWithoutAChoiceKeepsItsStoredValue)
{
    conta.open();
    linha.open();
    DataSource source(&conta);
    DBGrid grid;
    grid.setColumnList({"ID_LINHA;Linha;100", "CONECTOR;Conector;50;;;E|OU"});
    // The declarations above carry no lookup, so it is added to copies of the columns, which are
    // then set back as a whole.
    std::vector<DBGridColumn> colunas{grid.column(0), grid.column(1)};
    // In order: the data set with the rows, its key field and the field to display. linha has to
    // be open for the list to have entries.
    colunas[0].lookup = {&linha, "id_linha", "descricao"};
    grid.setColumns(colunas);
    grid.setDataSource(&source);
    conta.edit();
    // Key 9 is not in linha, which has 1 to 3, and "X" is not in the list E|OU, so neither cell
    // can find its value among its choices.
    conta.fieldByName("ID_LINHA")->setAsInteger(9);
    conta.fieldByName("CONECTOR")->setAsString("X");
    for (int coluna : {0, 1}) {
        const QModelIndex cell = grid.model()->index(0, coluna);
        std::unique_ptr<QWidget> editor(
            grid.itemDelegate()->createEditor(grid.viewport(), QStyleOptionViewItem(), cell));
        auto *combo = qobject_cast<QComboBox *>(editor.get());
        ASSERT_NE(combo, nullptr) << coluna;
        grid.itemDelegate()->setEditorData(combo, cell);
        EXPECT_EQ(combo->currentIndex(), -1) << coluna;
        // Nothing was chosen, and writing back must not turn that into a Null or an empty text.
        grid.itemDelegate()->setModelData(combo, grid.model(), cell);
    }
    EXPECT_EQ(conta.fieldByName("ID_LINHA")->asInteger(), 9);
    EXPECT_EQ(conta.fieldByName("CONECTOR")->asString(), "X");
    conta.cancel();
}

TEST_F(DBGridTest, TheCurrentRowFollowsTheDataSetBothWays)
{
    DBGrid *grid = openGrid();
    EXPECT_EQ(grid->currentIndex().row(), 0);
    conta.last();
    EXPECT_EQ(grid->currentIndex().row(), 2);

    // Model rows count from 0 and record numbers from 1, so row 1 is record 2.
    grid->setCurrentIndex(grid->model()->index(1, 1));
    EXPECT_EQ(conta.recNo(), 2);
    EXPECT_EQ(conta.fieldByName("NOME")->asString(), "Sítio Novo");

    // A move the data set refuses puts the grid back on its row.
    conta.beforeScroll = [](DataSet &) { abortSilently(); };
    grid->setCurrentIndex(grid->model()->index(0, 1));
    EXPECT_EQ(conta.recNo(), 2);
    EXPECT_EQ(grid->currentIndex().row(), 1);
}

TEST_F(DBGridTest, EnterMovesTheSelectedColumnRightCyclingOverVisibleColumns)
{
    DBGrid *grid = openGrid();
    grid->setSelectedIndex(1);
    EXPECT_EQ(grid->selectedIndex(), 1);
    // Columns 0, 1 and 2 are visible. Starting at 1, the first Enter goes to 2 and the next wraps
    // round to 0.
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->selectedIndex(), 2);
    QTest::keyClick(grid, Qt::Key_Return); // column 3 is hidden
    EXPECT_EQ(grid->selectedIndex(), 0);
    conta.next();
    EXPECT_EQ(grid->selectedIndex(), 0); // a scroll keeps the selected column
    EXPECT_EQ(grid->currentIndex().row(), 1);
}

TEST_F(DBGridTest, TitleClickAndDoubleClickRunTheirHandlers)
{
    DBGrid *grid = openGrid();
    int titleClicked = -1;
    int doubleClicks = 0;
    grid->onTitleClick = [&](int column) { titleClicked = column; };
    grid->onDblClick = [&](QObject *sender) {
        EXPECT_EQ(sender, grid);
        ++doubleClicks;
    };
    const QHeaderView *header = grid->horizontalHeader();
    // The click goes to the header's viewport, the widget that receives its mouse events, 5 pixels
    // inside the left edge of section 1.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    EXPECT_EQ(titleClicked, 1);
    const QRect cell = grid->visualRect(grid->model()->index(2, 1));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(doubleClicks, 1);
    // The double click landed on row 2, so it also made the third record current.
    EXPECT_EQ(conta.recNo(), 3);
}

TEST_F(DBGridTest, CellsEditTheFieldUnlessTheColumnOrGridIsReadOnly)
{
    DBGrid *grid = openGrid();
    QAbstractItemModel *model = grid->model();
    // The data set is on record 1 and the cell belongs to record 2. The model has to move the data
    // set there before it starts the edit, or the name would go into the wrong record.
    EXPECT_TRUE(model->setData(model->index(1, 1), "Sítio Velho"));
    EXPECT_EQ(conta.state(), DataSetState::Edit);
    EXPECT_EQ(conta.recNo(), 2);
    EXPECT_EQ(conta.fieldByName("NOME")->asString(), "Sítio Velho");
    EXPECT_EQ(grid->cellText(1, 1), "Sítio Velho");
    conta.post();

    EXPECT_FALSE(model->flags(model->index(0, 2)) & Qt::ItemIsEditable); // readonly column
    // setData() has to refuse by itself, since a caller can use it without asking flags() first.
    EXPECT_FALSE(model->setData(model->index(0, 2), "5"));
    grid->setReadOnly(true);
    EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->setData(model->index(0, 1), "X"));
    // The refused writes were aimed at row 0; they also left the data set on record 2, where this
    // name was written.
    EXPECT_EQ(conta.fieldByName("NOME")->asString(), "Sítio Velho");
}

TEST_F(DBGridTest, AHundredThousandRowsOpenWithoutReadingEveryRow)
{
    run("DROP TABLE IF EXISTS uidata.grande");
    // The rows are generated inside the server, which spares the test 100000 separate inserts.
    run("CREATE TABLE uidata.grande AS SELECT g AS id, 'Pecuarista ' || g AS nome, "
        "(g % 997) * 1.25 AS valor, date '2024-01-01' + g % 365 AS data_abate, "
        "md5(g::text) AS observacao FROM generate_series(1, 100000) g");
    Query big(db.get());
    big.sql().setText("SELECT * FROM uidata.grande ORDER BY id");
    QElapsedTimer timer;
    timer.start();
    big.open();
    const qint64 openMs = timer.elapsed();

    DataSource source(&big);
    DBGrid grid;
    grid.resize(600, 400);
    std::set<int> rowsRead;
    // The handler runs for cells whose style is asked for, so the set collects the rows the grid
    // has really touched. A set counts each row once, however many of its cells are drawn.
    grid.dataModel()->cellStyle = [&](DataSetModel::CellStyle &cell) { rowsRead.insert(cell.row); };
    timer.restart();
    grid.setDataSource(&source);
    grid.show();
    QCoreApplication::processEvents();
    const qint64 gridMs = timer.elapsed();
    EXPECT_EQ(grid.rowCount(), 100000);
    EXPECT_GT(rowsRead.size(), 0u);
    EXPECT_LT(rowsRead.size(), 100u); // only the rows on screen were read

    timer.restart();
    big.last();
    QCoreApplication::processEvents();
    // Half of the scroll range shows rows from the middle, after last() has shown the end. The set
    // is not cleared in between, so the limit of 300 covers all three places together.
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum() / 2);
    QCoreApplication::processEvents();
    const qint64 scrollMs = timer.elapsed();
    EXPECT_EQ(grid.currentIndex().row(), 99999);
    EXPECT_LT(rowsRead.size(), 300u);
    // The times are printed and not checked, because they depend on the machine; the row counts
    // are what the test holds to.
    std::printf("[ grid     ] 100000 rows: data set open %lld ms, grid bound and shown %lld ms, "
                "scrolled %lld ms\n",
                static_cast<long long>(openMs), static_cast<long long>(gridMs),
                static_cast<long long>(scrollMs));
    // The query is closed before its table is dropped, so no result is still open on it.
    big.close();
    run("DROP TABLE uidata.grande");
}

TEST_F(DBGridTest, ColumnExitCanRefuseTheMoveAndColumnEnterFollows)
{
    DBGrid *grid = openGrid();
    grid->setSelectedIndex(0); // the program's own choice runs no column event
    QStringList seen;
    bool refuse = true;
    grid->onColExit = [&](QObject *sender) {
        EXPECT_EQ(sender, grid);
        // While the exit handler runs, selectedIndex() still gives the column being left. The
        // enter handler below sees the new one.
        seen << "exit " + QString::number(grid->selectedIndex());
        if (refuse)
            abortSilently();
    };
    grid->onColEnter = [&](QObject *) { seen << "enter " + QString::number(grid->selectedIndex()); };

    grid->setCurrentIndex(grid->model()->index(0, 1));
    // The abort ends the move, so no enter event follows the exit.
    EXPECT_EQ(seen, QStringList({"exit 0"}));
    EXPECT_EQ(grid->selectedIndex(), 0); // refused: the selection stays

    refuse = false;
    seen.clear();
    grid->setCurrentIndex(grid->model()->index(1, 1));
    EXPECT_EQ(seen, QStringList({"exit 0", "enter 1"}));
    EXPECT_EQ(grid->selectedIndex(), 1);
    EXPECT_EQ(conta.recNo(), 2); // the row moved with it

    // An exit handler that selects a column itself keeps its choice.
    grid->onColExit = [&](QObject *) { grid->setSelectedIndex(0); };
    seen.clear();
    // The move asks for column 2, but the exit handler selects column 0, so only column 0 is
    // entered. The replaced handler records nothing, which is why no exit appears in the list.
    grid->setCurrentIndex(grid->model()->index(1, 2));
    EXPECT_EQ(grid->selectedIndex(), 0);
    EXPECT_EQ(seen, QStringList({"enter 0"}));
}

TEST_F(DBGridTest, AMaskedColumnEditsThroughItsMaskAndAnImpossibleDateIsRefused)
{
    QStringList errors;
    // setModelData() returns nothing, so the collected errors are how the test learns that a value
    // was refused.
    app->setExceptionHandler([&](QObject *, const std::exception &e) { errors << e.what(); });
    conta.open();
    DataSource source(&conta);
    DBGrid grid;
    // The edit mask is the eighth part of a declaration; the four empty parts between the width
    // and the mask keep its position.
    grid.setColumnList({"NOME;Nome;150", "DATA;Data;80;;;;;##/##/####"});
    EXPECT_EQ(grid.column(1).editMask, "##/##/####");
    EXPECT_EQ(grid.columnList().at(1), "DATA;Data;80;;;;;##/##/####");
    grid.setDataSource(&source);
    const QModelIndex cell = grid.model()->index(0, 1);
    std::unique_ptr<QWidget> editor(
        grid.itemDelegate()->createEditor(grid.viewport(), QStyleOptionViewItem(), cell));
    auto *line = qobject_cast<QLineEdit *>(editor.get());
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->inputMask().isEmpty());
    grid.itemDelegate()->setEditorData(line, cell);
    // The stored date 2024-03-15 is shown day first, in the places the mask provides.
    EXPECT_EQ(line->text(), "15/03/2024");
    line->setText("09/04/2024");
    grid.itemDelegate()->setModelData(line, grid.model(), cell);
    EXPECT_EQ(conta.fieldByName("DATA")->asDateTime().date(), QDate(2024, 4, 9));

    line->setText("31/02/2024");
    grid.itemDelegate()->setModelData(line, grid.model(), cell);
    EXPECT_EQ(errors.size(), 1); // the conversion error reaches the error window
    // The refused text leaves the date written by the step before, 9 April.
    EXPECT_EQ(conta.fieldByName("DATA")->asDateTime().date(), QDate(2024, 4, 9));

    // Empty text is a legal way to clear the field: it is stored as Null and not parsed as a date.
    line->setText("");
    grid.itemDelegate()->setModelData(line, grid.model(), cell);
    EXPECT_TRUE(conta.fieldByName("DATA")->isNull());
}

TEST_F(DBGridTest, KeysOfTheCellEditorReachTheGridsKeyHandlers)
{
    DBGrid *grid = openGrid();
    std::vector<int> keys;
    // The key and, in the next handler, the character arrive by reference, so a handler can
    // replace what the grid goes on with.
    grid->onKeyDown = [&](QObject *sender, int &key, Qt::KeyboardModifiers) {
        EXPECT_EQ(sender, grid);
        keys.push_back(key);
        if (key == Qt::Key_F3)
            key = 0;
    };
    grid->onKeyPress = [&](QObject *, QChar &ch) {
        if (ch >= 'a' && ch <= 'z')
            ch = ch.toUpper();
    };
    grid->setSelectedIndex(1);
    QTest::keyClick(grid, Qt::Key_F3); // not editing: the grid's own key
    EXPECT_EQ(keys, std::vector<int>({Qt::Key_F3}));
    grid->edit(grid->currentIndex());
    // edit() hands back no editor, but the open editor takes the focus, so it is found there. The
    // test must stop if it is missing, since the lines below use it.
    auto *line = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(line, nullptr);
    line->clear();
    QTest::keyClicks(line, "ab1");
    QTest::keyClick(line, Qt::Key_F3);
    EXPECT_EQ(line->text(), "AB1");
    // One F3 came from the grid before editing and four keys came from the editor, which makes
    // five.
    EXPECT_EQ(keys.size(), 5u); // a, b, 1 and F3 once each, never twice
    EXPECT_EQ(keys.back(), Qt::Key_F3);
    // True asks for the editor's text to be kept, so it reaches the field in the upper case the
    // key handler gave it.
    grid->finishEditing(true);
    EXPECT_EQ(conta.fieldByName("NOME")->asString(), "AB1");
}

// Tab walks the row's visible cells, then the next row's; Shift+Tab walks back. Only past the
// last cell does the focus leave the grid, for the next control in tab order.
TEST_F(DBGridTest, TabMovesCellByCellThenRowByRowAndLeavesOnlyPastTheLastCell)
{
    DBGrid *grid = openGrid();
    grid->setFocus();
    QCoreApplication::processEvents();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    // Gives the current cell as "row,column", which lets a whole walk be compared as one list.
    const auto onde = [&] {
        return QString::number(grid->currentIndex().row()) + ","
               + QString::number(grid->currentIndex().column());
    };
    QStringList visitas;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(grid, Qt::Key_Tab);
        ASSERT_TRUE(grid->hasFocus());
        visitas << onde();
    }
    // Column 3 is hidden: from the row's last visible cell to the next row's first.
    EXPECT_EQ(visitas, QStringList({"0,1", "0,2", "1,0", "1,1"}));
    // From 1,1 the first step back goes to 1,0 and the second to the last visible cell of the row
    // above, 0,2.
    QTest::keyClick(grid, Qt::Key_Backtab);
    QTest::keyClick(grid, Qt::Key_Backtab);
    EXPECT_EQ(onde(), "0,2");
    EXPECT_EQ(conta.recNo(), 1); // the data set's row moved with the cells
    // Row 2 is the last record and column 2 the last visible column, so there is no further cell
    // to go to.
    grid->setCurrentIndex(grid->model()->index(2, 2));
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_FALSE(grid->hasFocus());
}

// A value the field refuses shows its error and brings the focus back to its cell, even when
// the closing message left the focus on another control.
TEST_F(DBGridTest, ARefusedCellValueTakesTheFocusBackToItsCell)
{
    conta.open();
    DataSource source(&conta);
    QWidget janela;
    auto *layout = new QVBoxLayout(&janela);
    // The window owns the grid and the line edit. It is declared after the source, so it destroys
    // the grid while the source still exists.
    auto *grid = new DBGrid(&janela);
    auto *outro = new QLineEdit(&janela); // where a closed message box may leave the focus
    layout->addWidget(grid);
    layout->addWidget(outro);
    grid->setColumnList({"NOME;Nome;150", "VALOR;Valor;80"});
    grid->setDataSource(&source);
    janela.show();
    // Keyboard focus exists only in the active window, and both the search for the editor and the
    // last checks depend on it.
    QApplication::setActiveWindow(&janela);
    QStringList errors;
    app->setExceptionHandler([&](QObject *, const std::exception &e) {
        errors << e.what();
        // Imitates a closed message box that leaves the focus on the wrong control, so the grid
        // has to take it back.
        outro->setFocus();
    });
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(1, 1));
    grid->edit(grid->currentIndex());
    auto *line = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(line, nullptr);
    ASSERT_NE(line, outro);
    line->setText("abc");
    // Tab ends the edit and tries to write the value; "abc" is not a number, so the error handler
    // runs.
    QTest::keyClick(line, Qt::Key_Tab);
    // Pending events run first, so that the focus has settled before it is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "'abc' não é um valor numérico válido");
    EXPECT_TRUE(grid->hasFocus());
    // The Tab must not have moved on to the next cell either, or the user would lose sight of the
    // refused value.
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 1));
    EXPECT_TRUE(outro->text().isEmpty()); // nothing typed reached the other control
}

TEST_F(DBGridTest, TheRowDrawHandlerColoursCellsByRow)
{
    DBGrid *grid = openGrid();
    grid->onDrawColumnCell = [&](DataSetModel::CellStyle &style) {
        // Rows are drawn that are not the current record, so the value is read by row with
        // valueAt(). The field's own value would be that of the current record, the same for each
        // row drawn.
        if (conta.valueAt(style.row, conta.fieldByName("ID")).toInt() == 2)
            style.textColor = Qt::red;
    };
    QAbstractItemModel *model = grid->model();
    EXPECT_EQ(model->data(model->index(1, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // A cell the handler leaves alone reports no colour at all, so the view uses its normal text
    // colour.
    EXPECT_FALSE(model->data(model->index(0, 1), Qt::ForegroundRole).isValid());
}
