/*
 * Runs a register window whose query keeps its changes in cached updates. Showing the window
 * empties the filter criteria, reads the user's rights and opens the query, and the query's open,
 * post and delete events then keep the buttons and menu items in step with its rows. The filter
 * dialog works on a copy of the criteria, which is copied back only when the user accepts.
 * Ordering by a title is left to a shared function, reached from either kind of grid.
 */
#include "C_EntryGrid5.h"
#include "catalogo_framework.h"

#include "U_Listagem5.h"
#include "U_Preview.h"
#include "U_FiltroGlobal2.h"
#include "base_design.h"
#include "funcoes_globais.h"
#include "funcoes_texto.h"
#include "log_auditoria.h"

#include "platform/db/field.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/data/grid_view.h"
#include "platform/ui/translation_dispatcher.h"

#include <QScopeGuard>
#include <stdexcept>

TF_EntryGrid5::TF_EntryGrid5(QObject *owner) : korva::Form(owner)
{
    RegistraCatalogoFramework();
    setupDesign(static_cast<Ui::TF_EntryGrid5 &>(*this));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setKeyPreview(true); // Enter is handled for the whole window
    setPosition(Position::ScreenCenter);
    setPopupMenu(PopupMenu1);

    MainTable->setName(QStringLiteral("MainTable"));
    MainTable->setDatabaseName(QStringLiteral("Data_Base"));
    MainTable->setCachedUpdates(true);
    MainTable->setUpdateObject(UPD_MainTable.get());
    // The design names no data-set events: these stay here.
    MainTable->afterOpen = [this](korva::DataSet &ds) { MainTableAfterOpen(ds); };
    MainTable->afterPost = [this](korva::DataSet &ds) { MainTableAfterPost(ds); };
    MainTable->afterDelete = [this](korva::DataSet &ds) { MainTableAfterDelete(ds); };

    PreparaListaCriterios(*Q_Criterio_Filtro2, *Upd_Criterio, QStringLiteral("Q_Criterio_Filtro2"));
}

QString TF_EntryGrid5::IDS_0()
{
    return tr("Listagem ");
}

// ---- handlers -------------------------------------------------------------------------------

void TF_EntryGrid5::FormCreate(QObject *)
{
    AuditoriaHabilitada = true;
}

// The rights must be read before the query opens, because the open event sets the buttons from
// them.
void TF_EntryGrid5::FormShow(QObject *)
{
    Q_Criterio_Filtro2->close();
    Q_Criterio_Filtro2->open();
    korva::Application::processMessages();
    const DireitosUsuario direitos = LeDireitosUsuario();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
    MainTable->open();
    // Called directly as well, so the buttons follow the rights just read even if the open raises
    // no event.
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(QObject *, korva::CloseAction &)
{
    Q_Criterio_Filtro2->close(); // the next show starts without criteria
}

void TF_EntryGrid5::FormDestroy(QObject *)
{
    MainTable->close();
}

void TF_EntryGrid5::FormKeyPress(QObject *, QChar &key)
{
    TrataEnter(*this, key, ModoEnter::MemoAvanca);
}

void TF_EntryGrid5::MainTableAfterOpen(korva::DataSet &)
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterPost(korva::DataSet &)
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterDelete(korva::DataSet &)
{
    Ativa_Desativa_Botoes();
}

// Sets the buttons first and then copies their state to the menu items. With rows present and no
// delete right, B_Altera and B_Print are enabled and B_Exclui is not; with no rows all three are
// disabled.
void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    // The insert right decides B_Novo whether or not it is shown: its menu item follows it.
    korva::setEnabled(B_Novo, !NO_Insert);
    // The active test comes first, so a closed query counts as having no row and is not asked
    // whether it is empty.
    const bool temLinha = MainTable->isActive() && !MainTable->isEmpty();
    const auto ajusta = [](QObject *botao, bool habilitado) {
        if (korva::isVisible(botao)) // invisible buttons keep their state
            korva::setEnabled(botao, habilitado);
    };
    // Without the update right the change button still opens the row, read-only.
    ajusta(B_Altera, temLinha);
    ajusta(B_Print, temLinha);
    ajusta(B_Exclui, temLinha && !NO_Delete);
    // A hidden button is left untouched above, so its menu item repeats whatever state that button
    // already had.
    korva::setEnabled(Novo1, korva::isEnabled(B_Novo));
    korva::setEnabled(Altera1, korva::isEnabled(B_Altera));
    korva::setEnabled(Exclui1, korva::isEnabled(B_Exclui));
    korva::setEnabled(Imprime1, korva::isEnabled(B_Print));
}

void TF_EntryGrid5::B_NovoClick(QObject *) {}

void TF_EntryGrid5::B_AlteraClick(QObject *) {}

void TF_EntryGrid5::B_ExcluiClick(QObject *) {}

void TF_EntryGrid5::B_LocalizaClick(QObject *)
{
    setActiveControl(nullptr); // the focused edit writes its value before the search
}

// Opens the dialog with the criteria of the last accepted filter and runs it on MainTable.
// Cancelling leaves the kept criteria as they were.
void TF_EntryGrid5::B_FiltroClick(QObject *)
{
    TF_FiltroGlobal2 *dialogo = nullptr;
    korva::createForm(dialogo, this);
    // A QPointer turns null by itself when the dialog is destroyed, so it is not cleared by hand.
    F_FiltroGlobal2 = dialogo;
    try {
        CopiaCriterios(*dialogo->Q_Criterio, *Q_Criterio_Filtro2);
        dialogo->Filtro(*MainTable);
        if (dialogo->OK)
            CopiaCriterios(*Q_Criterio_Filtro2, *dialogo->Q_Criterio);
    } catch (...) {
        // The dialog is freed before the error goes on, as the normal path below is then not
        // reached.
        dialogo->free();
        throw;
    }
    dialogo->free();
}

void TF_EntryGrid5::B_PrintClick(QObject *)
{
    if (!Grid && !cxGridTV && !cxGridBandTV)
        return;
    // One listing per print, previewed and freed when the preview ends, also on error.
    std::unique_ptr<TF_Listagem5> listagem(F_Listagem5 = new TF_Listagem5);
    const auto limpa = qScopeGuard([] { F_Listagem5 = nullptr; });
    if (Grid)
        listagem->CriaRelatorio(Grid.data());
    else if (cxGridTV)
        listagem->CriaRelatorio(cxGridTV.data());
    else
        listagem->CriaRelatorio(cxGridBandTV.data());
    listagem->QRLabel1->caption = IDS_0() + caption();
    korva::createForm(F_Preview, &korva::Application::current());
    // Declared last so that it runs first: the preview goes before the listing it shows.
    const auto libera = qScopeGuard([] {
        if (F_Preview)
            F_Preview->free();
        F_Preview = nullptr;
    });
    F_Preview->Execute(*listagem);
}

void TF_EntryGrid5::B_SairClick(QObject *)
{
    close();
}

// Clicking the button instead of calling its handler gives the menu and the button one path,
// through the subclass's override.
void TF_EntryGrid5::Novo1Click(QObject *)
{
    korva::click(B_Novo);
}

void TF_EntryGrid5::Altera1Click(QObject *)
{
    korva::click(B_Altera);
}

void TF_EntryGrid5::Exclui1Click(QObject *)
{
    korva::click(B_Exclui);
}

void TF_EntryGrid5::Filtro1Click(QObject *)
{
    korva::click(B_Filtro);
}

void TF_EntryGrid5::Imprime1Click(QObject *)
{
    korva::click(B_Print);
}

void TF_EntryGrid5::Sair1Click(QObject *)
{
    korva::click(B_Sair);
}

// ---- ordering and criteria ------------------------------------------------------------------

void TF_EntryGrid5::CliqueTitulo(korva::DBGrid *grade, int coluna)
{
    OrdenaPorTitulo(grade, coluna, ModoOrdem::Cadastro);
}

// Takes the direction from the view's own sort state, unlike CliqueTitulo, which passes none. A
// view that is null or shows something other than a Query raises an error.
void TF_EntryGrid5::CliqueTituloCxGrid(korva::GridView *view, int coluna)
{
    auto *query = dynamic_cast<korva::Query *>(view ? view->dataSet() : nullptr);
    if (!query)
        throw std::runtime_error("The grid view shows no query to order");
    // Ascending gives ASC; descending and unsorted both give DESC.
    const bool ascendente = view->columnSortOrder(coluna) == korva::GridViewColumn::Sort::Ascending;
    const QString direcao =
        EscolheValor(ascendente, QStringLiteral("ASC"), QStringLiteral("DESC")).toString();
    OrdenaPorTitulo(*query, view->column(coluna).fieldName, ModoOrdem::Cadastro, direcao);
}

// The two queries must be different objects, since the destination is closed before the source is
// read. The source is left positioned after its last row.
void TF_EntryGrid5::CopiaCriterios(korva::Query &destino, korva::Query &origem)
{
    destino.close();
    destino.open();
    // A closed source counts as an empty list, so the destination ends up open and without rows.
    if (!origem.isActive())
        return;
    origem.first();
    while (!origem.eof()) {
        destino.append();
        // Stops at the shorter field list: with five source fields and four in the destination,
        // the first four are copied.
        for (int i = 0; i < origem.fieldCount() && i < destino.fieldCount(); ++i)
            destino.field(i)->setValue(origem.field(i)->value());
        destino.post();
        origem.next();
    }
}
