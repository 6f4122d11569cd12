// The register windows' grid view: columns, sorting, check boxes, footer summaries, cell
// colours, widths, bands and translated built-in texts.
#include "data_fixture.h"

#include "platform/db/data_source.h"
#include "platform/db/field.h"
#include "platform/ui/components.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/data/grid_texts.h"
#include "platform/ui/data/grid_view.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QTest>
#include <QComboBox>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QStyleOptionViewItem>

#include <memory>

using namespace korva;

namespace {

// Checks a grid view bound to a data set of three records, mostly through the cell texts, model
// roles and widths it reports. The fixture opens the data, describes five columns with this helper
// and binds the grid through a data source; the tests then change the grid or the data and read
// the effect on the other side. Two row numberings run through them: rows as shown, which sorting
// changes, and records in the data set's own order, which it does not. Columns are addressed by
// index, wherever they are displayed.
GridViewColumn col(const char *field, const char *caption, int width)
{
    GridViewColumn c;
    c.fieldName = field;
    c.caption = caption;
    c.width = width;
    return c;
}

class GridViewTest : public DataUiTest
{
protected:
    void SetUp() override
    {
        DataUiTest::SetUp();
        conta.open();
        source.setDataSet(&conta);
        // The position in this list is the index the tests use, so 2 is VALOR and 3 the check box;
        // a column put in the middle would shift the expectations below.
        std::vector<GridViewColumn> columns{col("ID", "Código", 60), col("NOME", "Nome", 200),
                                            col("VALOR", "Valor", 90), col("ATIVO", "Ativo", 40),
                                            col("CNPJ", "CNPJ", 100)};
        columns[0].summary = GridViewColumn::Summary::Count;
        // The text before the number pattern is kept as it is, so a count of 3 reads "Total:3".
        columns[0].summaryFormat = "Total:,0";
        columns[2].summary = GridViewColumn::Summary::Sum;
        columns[2].summaryFormat = "##,###,##0.00";
        columns[3].checkBox = true;
        columns[4].visible = false;
        grid.resize(640, 300);
        grid.setColumns(columns);
        grid.setDataSource(&source);
        grid.setFooterVisible(true);
        grid.show();
    }
    void TearDown() override
    {
        grid.hide();
        // The grid is a member and outlives this call, so it lets go of the data before the base
        // fixture's own TearDown runs.
        grid.setDataSource(nullptr);
        // The texts are one shared instance; a translator left installed would carry over into the
        // tests that run later.
        GridTexts::instance().clear();
        DataUiTest::TearDown();
    }

    // The NOME column from top to bottom as the grid shows it, so a change of sorting is visible
    // as a change in this list.
    QStringList names() const
    {
        QStringList out;
        for (int row = 0; row < grid.rowCount(); ++row)
            out << grid.cellText(row, 1);
        return out;
    }

    // Declared before the grid, so the grid is destroyed first and its source still exists at that
    // moment.
    DataSource source;
    GridView grid;
};

} // namespace

TEST_F(GridViewTest, ColumnsHaveCaptionsWidthsAndVisibility)
{
    EXPECT_EQ(componentClassName(&grid), "TcxGrid");
    EXPECT_FALSE(grid.isBanded());
    EXPECT_EQ(grid.columnCaption(0), "Código");
    EXPECT_EQ(grid.columnWidth(1), 200);
    EXPECT_TRUE(grid.tableView()->isColumnHidden(4));
    EXPECT_EQ(grid.cellText(1, 1), "Sítio Novo");
    grid.setColumnCaption(1, "Pecuarista");
    grid.setColumnVisible(4, true);
    grid.setColumnWidth(0, 75);
    EXPECT_EQ(grid.columnCaption(1), "Pecuarista");
    EXPECT_FALSE(grid.tableView()->isColumnHidden(4));
    EXPECT_EQ(grid.columnWidth(0), 75);
    // A caption left empty takes the field's label.
    GridViewColumn plain;
    plain.fieldName = "OBSERVACAO";
    // The label has to be on the field before the column is added, since the caption is read right
    // after that.
    conta.fieldByName("OBSERVACAO")->setDisplayLabel("Observação");
    const int added = grid.addColumn(plain);
    EXPECT_EQ(grid.columnCaption(added), "Observação");
}

// One line per column, for both grids: field, caption, width, display format, visibility. A
// column's format shows its values in that grid only; the field keeps its own.
TEST_F(GridViewTest, OneLineColumnsCarryTheirFormatInThatGridOnly)
{
    grid.setColumns({{"NOME", "Nome", 120},
                     {"VALOR", "Valor", 80, "#,##0.00"},
                     {"DATA", "Data", 70, "mm/yyyy"},
                     {"ID", {}, 40, {}, false}});
    EXPECT_EQ(grid.columnWidth(0), 120);
    // The pattern is written with a comma for thousands and a point for decimals, while the shown
    // text uses the display's own separators: 1234.5 becomes "1.234,50".
    EXPECT_EQ(grid.cellText(0, 1), "1.234,50");
    EXPECT_EQ(grid.cellText(1, 1), "10,00");
    // The third record has no value, and a Null stays empty instead of being formatted as zero.
    EXPECT_EQ(grid.cellText(2, 1), "");
    EXPECT_EQ(grid.cellText(0, 2), "03/2024");
    EXPECT_TRUE(grid.tableView()->isColumnHidden(3));

    DBGrid dados;
    dados.setColumns({{"NOME", "Nome", 200}, {"VALOR", "Valor", 90, "0.0"}});
    dados.setDataSource(&source);
    // The same field through another pattern: "0.0" has one decimal and no grouping, so 1234.5
    // reads "1234,5".
    EXPECT_EQ(dados.cellText(0, 1), "1234,5");
    // The empty places between width and format stay in the text, because parse finds the format
    // by its position.
    EXPECT_EQ(dados.column(1).declaration(), "VALOR;Valor;90;;;;0.0");
    EXPECT_EQ(DBGridColumn::parse("VALOR;Valor;90;;;;0.0").displayFormat, "0.0");
    EXPECT_EQ(conta.fieldByName("VALOR")->displayFormat(), "");
    // This grid is local to the test, so it is detached here while the source is still in use by
    // the fixture.
    dados.setDataSource(nullptr);
}

TEST_F(GridViewTest, TitleClicksSortTheRowsByTheColumnAndTheDataSetFollows)
{
    std::vector<GridViewColumn::Sort> seen;
    // The handler reads the order during the click, so the values collected show that the new
    // sorting is already in force when it runs.
    grid.onColumnHeaderClick = [&](int column) { seen.push_back(grid.columnSortOrder(column)); };
    const QHeaderView *header = grid.tableView()->horizontalHeader();
    // Emitting the header's signal stands in for a mouse click on the title; the first one sorts
    // ascending, the next one turns it round.
    emit const_cast<QHeaderView *>(header)->sectionClicked(1);
    EXPECT_EQ(names(), QStringList({"Estância Sul", "Fazenda Boa Vista", "Sítio Novo"}));
    emit const_cast<QHeaderView *>(header)->sectionClicked(1);
    EXPECT_EQ(names(), QStringList({"Sítio Novo", "Fazenda Boa Vista", "Estância Sul"}));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], GridViewColumn::Sort::Ascending);
    EXPECT_EQ(seen[1], GridViewColumn::Sort::Descending);
    EXPECT_EQ(grid.sortedColumn(), 1);

    // The data set keeps its order; the focused row and the current record agree.
    EXPECT_EQ(conta.recNo(), 1);
    // recNo counts from one in data set order, focusedRow from zero in shown order. Descending by
    // name the rows are Sítio, Fazenda, Estância, so record 1, Fazenda, is on row 1.
    EXPECT_EQ(grid.focusedRow(), 1);
    grid.setFocusedRow(0);
    EXPECT_EQ(conta.fieldByName("NOME")->asString(), "Sítio Novo");
    // first() goes to the data set's first record, not to the top row of the sorted grid.
    conta.first();
    EXPECT_EQ(grid.focusedRow(), 1);

    // Sorting another column replaces the order; a number sorts as a number.
    grid.setColumnSortOrder(2, GridViewColumn::Sort::Descending);
    EXPECT_EQ(grid.columnSortOrder(1), GridViewColumn::Sort::None);
    EXPECT_EQ(names(), QStringList({"Fazenda Boa Vista", "Sítio Novo", "Estância Sul"}));
    // Column -1 takes the sorting away. The records' own order equals the descending values here
    // (1234.5, 10, Null), so sortedColumn is what tells the two states apart.
    grid.setColumnSortOrder(-1, GridViewColumn::Sort::None);
    EXPECT_EQ(names(), QStringList({"Fazenda Boa Vista", "Sítio Novo", "Estância Sul"}));
    EXPECT_EQ(grid.sortedColumn(), -1);
}

TEST_F(GridViewTest, CheckBoxColumnsShowAndWriteOneAndZero)
{
    QAbstractItemModel *model = grid.tableView()->model();
    EXPECT_EQ(model->index(0, 3).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model->index(1, 3).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(model->index(2, 3).data(Qt::CheckStateRole).toInt(), Qt::Unchecked); // Null
    // The box stands in place of the text, so the stored "1" does not appear beside it.
    EXPECT_EQ(grid.cellText(0, 3), "");

    // Ticking a box on another row first moves the data set to that record, then starts an edit
    // and writes the field. Nothing is posted yet, which leaves the decision to the window.
    EXPECT_TRUE(model->setData(model->index(1, 3), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(conta.recNo(), 2);
    EXPECT_EQ(conta.state(), DataSetState::Edit);
    EXPECT_EQ(conta.fieldByName("ATIVO")->asString(), "1");
    conta.post();
    EXPECT_EQ(model->index(1, 3).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // A window that posts the check box at once.
    grid.onEditValueChanged = [this](int column) {
        // The handler runs after the field has been written, so posting here saves the new value
        // and the data set is back in Browse when setData returns.
        if (column == 3)
            conta.post();
    };
    EXPECT_TRUE(model->setData(model->index(2, 3), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(conta.state(), DataSetState::Browse);
    EXPECT_EQ(conta.fieldByName("ATIVO")->asString(), "1");

    grid.setColumnEditable(3, false);
    EXPECT_FALSE(model->flags(model->index(0, 3)) & Qt::ItemIsUserCheckable);
    // Clearing the flag only keeps the view from offering the box; the model must refuse a direct
    // write as well.
    EXPECT_FALSE(model->setData(model->index(0, 3), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(model->index(0, 3).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST_F(GridViewTest, TheFooterCountsAndSumsEveryRowAndFollowsChanges)
{
    EXPECT_EQ(grid.footerText(0), "Total:3");
    // 1234.5 plus 10; the Null of the third record adds nothing.
    EXPECT_DOUBLE_EQ(grid.summaryValue(2), 1244.5);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); // the module's display
    // The total is rendered with the default locale at the time of the call, so the Brazilian one
    // is set just for this check and put back after it.
    EXPECT_EQ(grid.footerText(2), "1.244,50");
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(grid.footerText(1), "");

    conta.last();
    conta.edit();
    // The last record had no value, so the total rises by exactly 0.5, from 1244.5 to 1245.
    conta.fieldByName("VALOR")->setAsFloat(0.5);
    conta.post();
    EXPECT_DOUBLE_EQ(grid.summaryValue(2), 1245.0);
    conta.deleteRecord();
    EXPECT_EQ(grid.footerText(0), "Total:2");

    grid.setColumnSummary(2, GridViewColumn::Summary::Average);
    // With the third record deleted the average is 1244.5 over 2 records, which is 622.25.
    EXPECT_DOUBLE_EQ(grid.summaryValue(2), 622.25);
    conta.close();
    // A closed data set leaves a count of zero; the footer text does not go blank.
    EXPECT_EQ(grid.footerText(0), "Total:0");
}

TEST_F(GridViewTest, CellColoursComeFromTheHandler)
{
    grid.onCustomDrawCell = [this](DataSetModel::CellStyle &cell) {
        // Selection is tested first, so it wins over the red of an inactive record: once next()
        // moves the focus to row 1, that row turns from red to white.
        if (cell.selected) {
            cell.textColor = Qt::white;
            // The value is read by row number and not from the current record, because the current
            // record is the focused one whichever cell is being coloured.
            cell.background = QColor(10, 36, 106);
        } else if (conta.valueAt(cell.row, conta.fieldByName("ATIVO")).toString() == "0") {
            cell.textColor = Qt::red;
        } else {
            cell.textColor = Qt::black;
        }
    };
    QAbstractItemModel *model = grid.tableView()->model();
    EXPECT_EQ(model->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // ATIVO is Null here, which gives an empty text and not "0", so the row stays black.
    EXPECT_EQ(model->index(2, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_TRUE(grid.cellStyle(0, 1).selected); // the focused row
    EXPECT_EQ(grid.cellStyle(0, 1).background, QColor(10, 36, 106));
    conta.next();
    EXPECT_EQ(grid.cellStyle(1, 1).textColor, QColor(Qt::white));
    EXPECT_EQ(grid.cellStyle(0, 1).textColor, QColor(Qt::black));
}

// A declared width is the least a column gets: it is never narrower than its title and its
// values; a width the program (or the user) sets stays as set.
TEST_F(GridViewTest, AColumnIsAtLeastAsWideAsItsTitleAndValues)
{
    grid.setColumns({{"NOME", "Nome do pecuarista e da propriedade", 20},
                     {"VALOR", "Valor", 80, "#,##0.00"}});
    // Cells and titles may use different fonts, so each text is measured with the font that draws
    // it.
    const QFontMetrics celulas(grid.tableView()->font());
    const QFontMetrics titulo(grid.tableView()->horizontalHeader()->font());
    EXPECT_GE(grid.columnWidth(0), celulas.horizontalAdvance("Fazenda Boa Vista"));
    EXPECT_GE(grid.columnWidth(0), titulo.horizontalAdvance("Nome do pecuarista e da propriedade"));
    EXPECT_EQ(grid.columnWidth(1), 80);
    // 30 pixels is less than the title needs, yet it holds: the minimum applies to declared widths
    // and not to ones set afterwards.
    grid.setColumnWidth(0, 30);
    EXPECT_EQ(grid.columnWidth(0), 30);
}

TEST_F(GridViewTest, AutoWidthFillsTheViewAndBestFitMeasuresEveryValue)
{
    // Starting from a width that is too narrow makes sure the fit has to widen the column.
    grid.setColumnWidth(1, 20);
    grid.applyBestFit(1);
    const QFontMetrics metrics(grid.tableView()->font());
    EXPECT_GE(grid.columnWidth(1), metrics.horizontalAdvance("Fazenda Boa Vista"));
    // The upper bound leaves up to 40 pixels for margins and shows that the column was fitted to
    // its text and not merely made large.
    EXPECT_LT(grid.columnWidth(1), metrics.horizontalAdvance("Fazenda Boa Vista") + 40);

    grid.setColumnAutoWidth(true);
    QCoreApplication::processEvents();
    const QHeaderView *header = grid.tableView()->horizontalHeader();
    int total = 0;
    for (int i = 0; i < grid.columnCount(); ++i)
        total += header->isSectionHidden(i) ? 0 : header->sectionSize(i);
    // Hidden sections count as zero, so the visible ones alone must fill the view, give or take
    // two pixels of rounding.
    EXPECT_NEAR(total, grid.tableView()->viewport()->width(), 2);
    grid.setColumnAutoWidth(false);
    // Turning automatic width off brings back the declared width, so the stretched sizes must not
    // overwrite it.
    EXPECT_EQ(grid.columnWidth(0), 60);
}

TEST_F(GridViewTest, BandsSpanTheirVisibleColumns)
{
    BandedGridView banded;
    EXPECT_EQ(componentClassName(&banded), "TcxGrid");
    EXPECT_TRUE(banded.isBanded());
    std::vector<GridViewColumn> columns{col("ID", "Lote", 50), col("NOME", "Fazenda", 150),
                                        col("VALOR", "Peso", 80)};
    // A column without a band number belongs to band 0, which therefore holds ID alone.
    columns[1].band = 1;
    columns[2].band = 1;
    banded.setBands({"Peso Origem", "Abate", "Rendimento (%)"});
    banded.setColumns(columns);
    banded.setDataSource(&source);
    banded.resize(400, 200);
    banded.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(banded.bandRect(0).width(), 50);
    EXPECT_EQ(banded.bandRect(1).width(), 230);
    // QRect::right() is the last pixel inside the rectangle, so a band that touches its neighbour
    // starts one further.
    EXPECT_EQ(banded.bandRect(1).left(), banded.bandRect(0).right() + 1);
    // No column names the third band, so it takes no room at all.
    EXPECT_TRUE(banded.bandRect(2).isEmpty());
    banded.setColumnVisible(2, false);
    EXPECT_EQ(banded.bandRect(1).width(), 150);
    EXPECT_EQ(banded.cellText(0, 1), "Fazenda Boa Vista");
}

TEST_F(GridViewTest, SettingABandWidthScalesItsVisibleColumns)
{
    BandedGridView banded;
    std::vector<GridViewColumn> columns{col("ID", "Lote", 50), col("NOME", "Fazenda", 150),
                                        col("VALOR", "Peso", 100), col("CNPJ", "CNPJ", 70)};
    columns[3].band = 1;
    banded.setBands({"Pesagem", "Nota"});
    banded.setColumns(columns);
    banded.setDataSource(&source);
    banded.setColumnVisible(1, false);
    banded.setBandWidth(0, 397);
    EXPECT_EQ(banded.bandWidth(0), 397);
    // The visible columns of band 0 measure 50 and 100. Widening 150 to 397 gives 50 * 397 / 150 =
    // 132.3, kept as 132, and the other one gets the remaining 265 so that the band adds up
    // exactly.
    EXPECT_EQ(banded.column(0).width, 132); // 50 of 150, scaled
    EXPECT_EQ(banded.column(1).width, 150); // hidden: kept
    EXPECT_EQ(banded.bandWidth(1), 70);     // other bands untouched
}

// A closed column is skipped by the cursor in the direction it moved; with no open column that
// way the cursor stays where it was.
TEST_F(GridViewTest, TheCursorSkipsColumnsThatMayNotTakeTheFocus)
{
    grid.resize(600, 200);
    grid.show();
    QCoreApplication::processEvents();
    DBGrid *view = grid.tableView();
    grid.setColumnFocusable(1, false);
    grid.setColumnFocusable(4, false);
    // The skip depends on where the cursor comes from, so each move is prepared by first placing
    // it on an open column.
    view->setCurrentIndex(view->model()->index(0, 0));
    view->setCurrentIndex(view->model()->index(0, 1));
    EXPECT_EQ(view->currentIndex().column(), 2);
    view->setCurrentIndex(view->model()->index(0, 1));
    // Coming from column 2 the move goes left, so closed column 1 is passed over towards column 0.
    EXPECT_EQ(view->currentIndex().column(), 0);
    view->setCurrentIndex(view->model()->index(0, 3));
    view->setCurrentIndex(view->model()->index(0, 4));
    // Column 4 is the last one and closed, so nothing is open to the right and the cursor stays on
    // 3.
    EXPECT_EQ(view->currentIndex().column(), 3);
}

// With every column closed (a price grid before its re-login), a click from one closed cell to
// another of the same row has nowhere to go: the cursor takes the clicked cell instead of
// bouncing between the two for ever.
TEST_F(GridViewTest, ClickingBetweenClosedCellsOfARowEnds)
{
    grid.resize(600, 200);
    grid.show();
    QCoreApplication::processEvents();
    DBGrid *view = grid.tableView();
    for (int c = 0; c < grid.columnCount(); ++c)
        grid.setColumnFocusable(c, false);
    view->setCurrentIndex(view->model()->index(0, 0));
    // If the view kept looking for an open column, this call would never return, so the test would
    // hang here and not fail.
    view->setCurrentIndex(view->model()->index(0, 3));
    EXPECT_EQ(view->currentIndex().column(), 3);
    const QRect celula = view->visualRect(view->model()->index(0, 1));
    // The same case with real mouse events: a double click sends several to the cell, and the
    // cursor must still settle on it.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, celula.center());
    EXPECT_EQ(view->currentIndex().column(), 1);
}

TEST_F(GridViewTest, BuiltInTextsFollowTheModulesTranslator)
{
    EXPECT_EQ(grid.noDataText(), "<No data to display>"); // no translator: the built-in texts

    GridTexts::instance().setTranslator([](const QString &id, const QString &builtIn) {
        if (id == "GridNoDataInfo")
            return QStringLiteral("<Sem dados para exibir>");
        if (id == "GridSortAscending")
            return QStringLiteral("Classificar em ordem crescente");
        // Handing back the built-in text is how a translator leaves an entry alone; the menu's
        // second action shows this.
        return builtIn;
    });
    EXPECT_EQ(grid.noDataText(), "<Sem dados para exibir>"); // an open grid follows at once
    // The caller owns the menu, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(grid.createHeaderMenu(1));
    ASSERT_GE(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions().at(0)->text(), "Classificar em ordem crescente");
    EXPECT_EQ(menu->actions().at(1)->text(), "Sort Descending"); // not translated
    // The action sorts the column the menu was created for, here index 1.
    menu->actions().at(1)->trigger();
    EXPECT_EQ(grid.columnSortOrder(1), GridViewColumn::Sort::Descending);

    GridTexts::instance().clear();
    EXPECT_EQ(grid.noDataText(), "<No data to display>");
}

TEST_F(GridViewTest, SeveralRowsMayBeSelected)
{
    grid.setMultiSelect(true);
    grid.setColumnSortOrder(1, GridViewColumn::Sort::Ascending); // Estância, Fazenda, Sítio
    QItemSelectionModel *selection = grid.tableView()->selectionModel();
    selection->select(grid.tableView()->model()->index(0, 0),
                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Select adds to the selection where ClearAndSelect replaces it, and Rows extends each choice
    // to the whole row.
    selection->select(grid.tableView()->model()->index(2, 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Shown rows 0 and 2 are Estância and Sítio, which are records 2 and 1 counted from zero: the
    // result names data rows and not grid rows.
    EXPECT_EQ(grid.selectedDataRows(), QList<int>({2, 1}));
}

TEST_F(GridViewTest, FocusingTheViewPutsTheUserInItsGrid)
{
    // A handler sends the user to the view (setActiveControl): the grid itself takes the focus,
    // so typing edits the current cell.
    EXPECT_TRUE(korva::canFocus(&grid));
    grid.activateWindow();
    // Keyboard focus is given only inside the active window, so the grid's window is activated
    // before focus is asked for.
    QApplication::setActiveWindow(&grid);
    grid.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), grid.tableView());
}

TEST_F(GridViewTest, ALookupColumnShowsTheListsTextAndItsEditorWritesTheKey)
{
    linha.open();
    GridViewColumn c = col("ID_LINHA", "Linha", 100);
    // The list's data set, the field holding its key and the field whose text is shown. The grid's
    // own field keeps storing only the key.
    c.lookup = {&linha, "id_linha", "descricao"};
    const int coluna = grid.addColumn(c);
    EXPECT_EQ(grid.cellText(0, coluna), "Suínos");
    EXPECT_EQ(grid.cellText(1, coluna), "Ovinos");
    // This record has no key, so there is nothing to look up and the cell is empty.
    EXPECT_EQ(grid.cellText(2, coluna), "");

    QAbstractItemModel *m = grid.tableView()->model();
    const QModelIndex celula = m->index(0, coluna);
    grid.setFocusedRow(0);
    QAbstractItemDelegate *d = grid.tableView()->itemDelegate();
    // The delegate is called directly, in the order a view uses it: create the editor, load it
    // from the cell, write it back.
    std::unique_ptr<QWidget> editor(
        d->createEditor(grid.tableView()->viewport(), QStyleOptionViewItem(), celula));
    auto *lista = qobject_cast<QComboBox *>(editor.get());
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), 3);
    EXPECT_EQ(lista->itemText(0), "Bovinos");
    d->setEditorData(lista, celula);
    EXPECT_EQ(lista->currentText(), "Suínos");
    lista->setCurrentIndex(2);
    // Entry 2 is "Ovinos" with key 3; the key goes into the field, and the cell then looks the
    // text up again.
    d->setModelData(lista, m, celula);
    EXPECT_EQ(conta.fieldByName("ID_LINHA")->asInteger(), 3);
    EXPECT_EQ(grid.cellText(0, coluna), "Ovinos");
    // A key the list lacks shows as it is.
    conta.fieldByName("ID_LINHA")->setAsInteger(9);
    EXPECT_EQ(grid.cellText(0, coluna), "9");
    // Its editor opens with nothing chosen; left so, the cell keeps the stored key.
    editor.reset(d->createEditor(grid.tableView()->viewport(), QStyleOptionViewItem(), celula));
    lista = qobject_cast<QComboBox *>(editor.get());
    d->setEditorData(lista, celula);
    EXPECT_EQ(lista->currentIndex(), -1);
    // With no entry chosen there is no key to write, so the field keeps 9; writing an empty choice
    // would lose a key the list merely does not know.
    d->setModelData(lista, m, celula);
    EXPECT_EQ(conta.fieldByName("ID_LINHA")->asInteger(), 9);
    // The changes were never posted, so cancelling drops both the 3 and the 9.
    conta.cancel();
}

TEST_F(GridViewTest, ColumnsMayBeShownInAnotherOrderThanTheirIndexes)
{
    const QHeaderView *h = grid.tableView()->horizontalHeader();
    // The list gives column indexes in display order and may be partial: columns 3 and 4 are not
    // named and stay behind the ones that are.
    grid.setColumnOrder({0, 2, 1});
    EXPECT_EQ(h->visualIndex(2), 1);
    EXPECT_EQ(h->visualIndex(1), 2);
    EXPECT_EQ(h->visualIndex(3), 3);
    // Handlers keep the indexes; a reset of the columns keeps the order.
    EXPECT_EQ(grid.cellText(1, 1), "Sítio Novo");
    grid.setColumns(grid.columns());
    EXPECT_EQ(h->visualIndex(2), 1);
    EXPECT_EQ(h->visualIndex(1), 2);
}
