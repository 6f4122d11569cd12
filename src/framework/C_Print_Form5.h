#pragma once

#include "C_Base.h"

#include "platform/ui/events.h"

#include "ui_C_Print_Form5.h"

namespace korva {
class DataSet;
class Query;
class Report;
} // namespace korva

// The base of the print and report-parameter windows: a tool bar whose Visualiza and Imprime
// run the subclass's handlers of those names behind one guard (a report still being built is
// never started a second time by another click), with the services to preview a report, export
// a data set to a spreadsheet file or a report to a PDF file and open an exported file.
class TF_Print_Form5 : public TF_Base, public Ui::TF_Print_Form5
{
    Q_OBJECT

public:
    explicit TF_Print_Form5(QObject *owner);

    // Slots for subclasses; the base's code does not read them.
    korva::Query *MainTable = nullptr;
    korva::Report *ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    QString caminho;
    // The printer dialog (through the dialogs service).
    QObject *PrintDialog1 = nullptr;

    // Shows the report in a preview window made for it and released afterwards, also on error.
    void Preview(QObject *sender, korva::Report &report);
    // The spreadsheet with typed cells: one sheet "Relatório" and an empty second one. Asks
    // before replacing a file; a failure is shown as "Erro ao Gerar Arquivo!" with its cause.
    void exportar_excel2(korva::DataSet &query, const QString &arquivo);
    // The spreadsheet of the first `colunas` fields (0: all), each cell read from its text;
    // asks before replacing a file; errors reach the caller.
    void exportar_excel(korva::DataSet &query, const QString &arquivo, int colunas);
    // The report as a PDF file; asks before replacing a file; errors reach the caller.
    void exportar_pdf(korva::Report &report, const QString &arquivo);
    // The export dialog for the query (spreadsheet) and the report (PDF).
    void exportar_relatorio(korva::DataSet *query, korva::Report *report, int colunas);
    // Opens the file with the desktop's program for it; a warning when none starts.
    void AbreArquivoPlanilha(const QString &arquivo);

    // A guarded view or print action is running.
    bool botaoClicado() const { return BotaoClicado; }

protected slots:
    // Named in the design (C_Print_Form5.ui); subclasses define handlers of the same names and
    // call these first.
    void FormCreate(QObject *sender) override;
    void FormShow(QObject *sender) override;
    virtual void B_VisualizaClick(QObject *sender);
    virtual void B_ImprimeClick(QObject *sender);
    void B_ConfiguraClick(QObject *sender);
    void ToolButton6Click(QObject *sender);

private:
    void VisualizaComBloqueio(QObject *sender);
    void ImprimeComBloqueio(QObject *sender);
    void comBloqueio(const korva::NotifyEvent &evento, QObject *sender);
    // The overwrite question; false when the user keeps the existing file.
    static bool podeGravar(const QString &arquivo);

    bool BotaoClicado = false;
    korva::NotifyEvent EventoVisualizaFilho;
    korva::NotifyEvent EventoImprimeFilho;
};

extern TF_Print_Form5 *F_Print_Form5;
