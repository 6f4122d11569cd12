#pragma once

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"
#include "platform/ui/events.h"
#include "platform/ui/form.h"

#include "ui_C_EntryGrid5.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

namespace korva {
class DataSet;
class DBGrid;
class GridView;
class BandedGridView;
} // namespace korva

class TF_FiltroGlobal2;

// The base of the register windows: a tool bar over the rows of one query (MainTable, cached
// updates written through UPD_MainTable), the user's insert, update and delete rights read at
// each show, a criteria filter, a listing of the grid and ordering by a column title. The
// subclass supplies the statement (with the markers "/* Clausula WHERE */" and
// "/* Clausula ORDER BY */", or ending so that they can be appended), the update statements,
// the grid bound to DS_MainTable (named in its design), and the handlers of B_Novo, B_Altera,
// B_Exclui and B_Localiza, which call the base's first. The base's design names its handlers.
class TF_EntryGrid5 : public korva::Form, public Ui::TF_EntryGrid5
{
    Q_OBJECT

public:
    explicit TF_EntryGrid5(QObject *owner);

    const std::unique_ptr<korva::Query> MainTable = std::make_unique<korva::Query>();
    const std::unique_ptr<korva::UpdateSql> UPD_MainTable = std::make_unique<korva::UpdateSql>();
    korva::DataSourceComponent DS_MainTable{this, "DS_MainTable", MainTable.get()};
    // The criteria of the last applied filter, kept in memory from each show to the next close.
    const std::unique_ptr<korva::Query> Q_Criterio_Filtro2 = std::make_unique<korva::Query>();
    const std::unique_ptr<korva::UpdateSql> Upd_Criterio = std::make_unique<korva::UpdateSql>();

    QPointer<TF_FiltroGlobal2> F_FiltroGlobal2; // the filter dialog while it is open
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    QObject *Report = nullptr;
    // The grid the listing is built from, set by the subclass (the first one set wins).
    QPointer<korva::DBGrid> Grid;
    QPointer<korva::GridView> cxGridTV;
    QPointer<korva::BandedGridView> cxGridBandTV;
    QStringList ReportFields;
    QString Log_Korva;

    // The listing title prefix in the active language.
    static QString IDS_0();

    // Buttons and menu items in step with the rights and with whether there is a current row.
    void Ativa_Desativa_Botoes();
    // Orders the grid's query by the clicked column (bound to a data grid's title click).
    void CliqueTitulo(korva::DBGrid *grade, int coluna);
    // The same for a grid view: ascending or descending as the view sorts that column.
    void CliqueTituloCxGrid(korva::GridView *view, int coluna);
    // Empties the destination and appends a copy of every row of the source, field by position.
    static void CopiaCriterios(korva::Query &destino, korva::Query &origem);

protected slots:
    // Named in the design (C_EntryGrid5.ui).
    virtual void FormCreate(QObject *sender);
    virtual void FormShow(QObject *sender);
    virtual void FormClose(QObject *sender, korva::CloseAction &action);
    virtual void FormDestroy(QObject *sender);
    virtual void FormKeyPress(QObject *sender, QChar &key);
    // The subclass's handlers of the entry buttons; the base's do nothing but keep the
    // buttons' design the same for every register.
    virtual void B_NovoClick(QObject *sender);
    virtual void B_AlteraClick(QObject *sender);
    virtual void B_ExcluiClick(QObject *sender);
    virtual void B_LocalizaClick(QObject *sender);
    virtual void B_FiltroClick(QObject *sender);
    virtual void B_PrintClick(QObject *sender);
    virtual void B_SairClick(QObject *sender);
    void Novo1Click(QObject *sender);
    void Altera1Click(QObject *sender);
    void Exclui1Click(QObject *sender);
    void Filtro1Click(QObject *sender);
    void Imprime1Click(QObject *sender);
    void Sair1Click(QObject *sender);

protected:
    // Events of MainTable, a data set (set in the constructor).
    void MainTableAfterOpen(korva::DataSet &dataSet);
    void MainTableAfterPost(korva::DataSet &dataSet);
    void MainTableAfterDelete(korva::DataSet &dataSet);
};
