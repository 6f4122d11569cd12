#pragma once

#include "C_AlteraEscalaAbate.h"

#include "platform/db/query.h"
#include "platform/ui/data/data_source_component.h"

#include <QDate>
#include <QStringList>

// "Altera Escala de Abate": the slaughter schedule of one day for one company and production
// line, the lots of every order slaughtered that day in their sequence. The user moves a lot
// earlier or later, adds a lot for the register's current order and deletes a lot without pens.
// The order detail window's lots tab creates it, shows it modally and releases it; it reads the
// current order from the register and the current lot from the detail window. The line and the
// day are fixed for the window's life.
class TF_OrdemCompraAlteraEscalaAbate : public TCF_AlteraEscalaAbate
{
    Q_OBJECT

public:
    explicit TF_OrdemCompraAlteraEscalaAbate(QObject *owner);

    // The lot statement and its update object's insert and delete.
    static QStringList SelectEscala();
    static QStringList InsertLote();
    static QStringList DeleteLote();

    korva::Query Q_Empresa;
    korva::DataSourceComponent DS_Empresa{this, "DS_Empresa", &Q_Empresa};
    korva::Query Q_Total;
    korva::DataSourceComponent DS_Total{this, "DS_Total", &Q_Total};
    korva::Query Q_Sequencia;
    korva::Query Q_Parametros;
    korva::Query Q_CarcacaPesagem;
    korva::Query Q_Usuario;
    korva::Query Q_INAC;

    // The lot list of the window that opened this editor, given when it opens it: its current
    // lot gives the day shown, and a deleted lot makes it read the list again. None when the
    // editor is opened on its own.
    korva::Query *lotesDetalhe = nullptr;

    // The date edit := the opener's current lot's day, or the order's slaughter day.
    void PosicionaDataEscala();
    // Sequence buttons: disabled without lots, or while the company closes the schedule at the
    // first weighed carcass and one of the day was weighed.
    void AtivaBotoes();
    // The highest sequence of the day's lots of the company and line; 0 when none or on error.
    int UltimaSequenciaLote();
    // Posts a lot being edited or inserted.
    void Grava();

    // The company and line the window shows.
    double EmpresaEscala() const;
    double LinhaEscala() const;

public slots:
    void FormCreate(QObject *sender) override;
    void FormShow(QObject *sender) override;
    void B_LocalizaClick(QObject *sender) override;
    void B_NovoClick(QObject *sender) override;
    void B_ExcluiClick(QObject *sender) override;
    // Retards the selected lot one place.
    void SpeedButton1Click(QObject *sender);
    // Advances the selected lot one place.
    void SpeedButton3Click(QObject *sender);
    void DBGrid1TitleClick(int coluna);

private:
    void MainTableAfterOpen(korva::DataSet &dataSet);
    void MainTableAfterPost(korva::DataSet &dataSet);
    void MainTableAfterDelete(korva::DataSet &dataSet);
    void aplicaAlteracao();
    void abreParametros();
    void selecionaLinhaOrdem();
    // Runs the schedule routine on the selected lot, then reads the day again on that lot.
    void moveLote(const QString &rotina);
    // Algorithm of the export check; errors leave the buttons as they were.
    void verificaExportacao();

    bool mostrado_ = false;
    // The order's own company and line, for a line the list does not offer.
    double empresaOrdem_ = 0;
    double linhaOrdem_ = 0;
    bool linhaNaLista_ = false;
};

extern TF_OrdemCompraAlteraEscalaAbate *F_OrdemCompraAlteraEscalaAbate;
