#pragma once

#include "C_Pesquisa.h"

#include "platform/db/update_sql.h"

#include "ui_U_PesquisaGlobal5Report.h"

#include <QStringList>

#include <optional>

// What the caller of the multi-select search sets before each Open (reset afterwards).
struct TParametrosPesquisa
{
    QString Sql;                   // the statement to search in
    QVariant ResultField = 1;      // 1-based column returned (after "SEL" in multi-select mode)
    QVariant DefaultField = 2;     // 1-based entry preselected in the column list
    QVariant DefaultOperator = 3;  // 1-based entry preselected in the operators ("Contendo")
    QString nomeCampoAtivo;        // active-flag column (1 active, 0 inactive); may be derived
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false; // the statement's first column is "SEL" (1/0)
};

// A lookup in the manner of TF_PesquisaGlobal5 that can return several rows and can show only
// the active or the inactive ones. Selection marks stay in the query's cache and never reach
// the database.
class TF_PesquisaGlobal5Report : public TF_PesquisaBase, public Ui::TF_PesquisaGlobal5Report
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5Report(QObject *owner);

    TParametrosPesquisa parametrosPesquisa;
    korva::UpdateSql UPD_Query; // no statements

    // The chosen values as text; none on cancel. An error resets the parameters and propagates.
    std::optional<QStringList> Open();
    void MontaSQLPesquisa();
    void LimpaParametrosPesquisa();

protected slots:
    void FormCreate(QObject *sender);
    void FormShow(QObject *sender);
    void FormCloseQuery(QObject *sender, bool &canClose);
    virtual void B_LocalizaClick(QObject *sender);
    void Word_SearchChange(QObject *sender);
    void Localizar1Click(QObject *sender);
    void Pesquisar1Click(QObject *sender);
    void chkAtivosClick(QObject *sender);
    void chkInativosClick(QObject *sender);
    void b_SelecionarTodosClick(QObject *sender);
    void b_DesmarcarTodosClick(QObject *sender);
    void b_InverterSelecaoClick(QObject *sender);
    void cxGrid1DblClick(QObject *sender);

private:
    enum class Marca { Todos, Nenhum, Inverte };
    void marca(Marca como);
    void ligaColunas();
    void pintaCelula(korva::DataSetModel::CellStyle &celula) const;

    bool mostrando_ = false;
};

extern TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;
