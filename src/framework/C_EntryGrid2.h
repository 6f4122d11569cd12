#pragma once

#include "platform/ui/form.h"

#include "ui_C_EntryGrid2.h"

#include <QPointer>
#include <QStringList>

namespace korva {
class BandedGridView;
class DBGrid;
class GridView;
class Query;
} // namespace korva

class TF_FiltroGlobal;
extern TF_FiltroGlobal *F_FiltroGlobal;

// The base of the older register windows: a tool bar over the rows of one query (MainTable, set
// by the subclass), the user's rights read at each show, the free-condition filter, which wraps
// the statement the window first showed and keeps the last criterion, ordering and extra
// condition, ordering by a column title, a listing of the grid and the refresh of one row.
class TF_EntryGrid2 : public korva::Form, public Ui::TF_EntryGrid2
{
    Q_OBJECT

public:
    explicit TF_EntryGrid2(QObject *owner);

    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    korva::Query *MainTableFiltro = nullptr;
    QObject *Report = nullptr;
    QPointer<korva::DBGrid> Grid;
    QPointer<korva::GridView> cxGridTV;
    QPointer<korva::BandedGridView> cxGridBandTV;
    korva::Query *MainTable = nullptr;
    QStringList ReportFields;
    QString Log_Korva;

    // The filter without the dialog, with Condicao as the extra condition.
    void AplicaFiltro(const QString &Condicao);
    // Orders the column's query by its field, ascending, then descending on the next click.
    void OnCliqueTitulo(korva::DBGrid *grade, int coluna);
    // Reads the current row of MainTable again by its key column.
    void AtualizaValueFields(const QString &pChaveUnica);

    void SetMaintableFiltro(korva::Query *query) { MainTableFiltro = query; }
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }

protected slots:
    // Named in the design (C_EntryGrid2.ui).
    virtual void FormCreate(QObject *sender);
    virtual void FormShow(QObject *sender);
    virtual void FormDestroy(QObject *sender);
    virtual void FormKeyPress(QObject *sender, QChar &key);
    virtual void B_NovoClick(QObject *sender);
    virtual void B_AlteraClick(QObject *sender);
    virtual void B_ExcluiClick(QObject *sender);
    virtual void B_FiltroClick(QObject *sender);
    virtual void B_PrintClick(QObject *sender);
    virtual void B_SairClick(QObject *sender);
    void Novo1Click(QObject *sender);
    void Altera1Click(QObject *sender);
    void Exclui1Click(QObject *sender);
    void Filtro1Click(QObject *sender);
    void Imprime1Click(QObject *sender);
    void Sair1Click(QObject *sender);

private:
    void filtra(bool oculto, const QString *condicao);
};
