#pragma once

#include "C_EntryGrid5.h"

#include "platform/db/query.h"
#include "platform/ui/data/data_source_component.h"
#include "platform/ui/data/db_planner.h"

#include "ui_U_OrdemCompra.h"

#include <QColor>
#include <QDate>
#include <QString>

// The cattle purchase-order register ("Ordens de Compra de Matéria Prima"): the orders of one
// production line as cards in a planner of 29 days around a base date, coloured by state. It
// owns the order row every order window edits (MainTable); the state buttons follow the
// current order and the user's approval right.
class TF_OrdemCompra : public TF_EntryGrid5, public Ui::TF_OrdemCompra
{
    Q_OBJECT

public:
    explicit TF_OrdemCompra(QObject *owner = nullptr);

    // The production lines the user may see; its current row is the selected line.
    korva::Query Q_Empresa;
    korva::DataSourceComponent DS_Linha{this, "DS_Linha", &Q_Empresa};
    korva::Query Q_Parametro_Compra;
    korva::Query Q_Parametros;
    korva::Query Q_Permissao;
    korva::Query Q_VerificaSituacao;

    bool reposicionar_calendario = false;
    bool EntrouPrevisoes = false;
    QString form;
    QString SitOrdem;
    // Month and year of the base date as the server reads them (the planner's month).
    int MesCalendario = 0;
    int AnoCalendario = 0;

    // The company of the selected line; 0 while there is none.
    double EmpresaLinha() const;
    // The state buttons by the state of the order row.
    void AtivaBotoes(korva::DataSet &ordem);
    // Period of the planner around the base date, scrolled to the base date.
    void ReposicionarCalendario();
    // The base date (without time).
    QDate DataBase() const;

    // Font colour of an order's state (the legend's); invalid for an unknown state.
    static QColor CorSituacao(const QString &situacao);
    static QString MensagemOrdemAlterada();

protected slots:
    // Named in the base design.
    void FormCreate(QObject *sender) override;
    void FormDestroy(QObject *sender) override;
    void FormShow(QObject *sender) override;
    void B_NovoClick(QObject *sender) override;
    void B_AlteraClick(QObject *sender) override;
    void B_ExcluiClick(QObject *sender) override;
    void B_LocalizaClick(QObject *sender) override;
    void B_PrintClick(QObject *sender) override;
    void B_Pesquisa_PrincipalClick(QObject *sender);
    // Named in this window's design (U_OrdemCompra.ui).
    void b_enviarClick(QObject *sender);
    void btnReprogramarClick(QObject *sender);
    void btnFecharPrevisaoClick(QObject *sender);
    void SpeedButton1Click(QObject *sender);
    void SpeedButton2Click(QObject *sender);
    void SpeedButton3Click(QObject *sender);
    void SpeedButton4Click(QObject *sender);
    void DBPlanner2ItemDblClick(QObject *sender);
    void DBPlanner2ItemMove(QObject *sender, const korva::PlannerMove &move);
    void DBPeriodSource1FieldsToItem(QObject *sender, const korva::PlannerRow &fields,
                                     korva::PlannerItem &item);

protected:
    // Events of the data sets (set in the constructor).
    void MainTableAfterOpen(korva::DataSet &dataSet);
    void MainTableAfterScroll(korva::DataSet &dataSet);
    void Q_Parametro_CompraAfterOpen(korva::DataSet &dataSet);

private:
    void abreParametros();
    void abrePermissao();
    void selecionaLinha(int indice);
    void defineGlifo(QAbstractButton *botao, QLabel *imagem);
    bool temPermissaoAprovacao();

    // ---- Opening the order detail window for New, Alter and Delete, and the register service
    // it asks (U_OrdemCompraAbreDetalhe.cpp) ----
public:
    // Some carcass of the current order is released for entry.
    bool VerificaExisteAbate();

private:
    enum class AcaoDetalhe { Novo, Altera, Exclui };
    // Creates a detail window for the action on the current order and releases it afterwards,
    // also after an error.
    void AbreDetalhe(AcaoDetalhe acao);

    // ---- order items: whether the current order may still be changed, re-read from the
    // database; shows its refusal (U_OrdemCompraSituacao.cpp) ----
public:
    bool VerificaSituacao(bool validar_recebimento);
};

// The register opened last (a modal one only while it is open).
extern TF_OrdemCompra *F_OrdemCompra;
