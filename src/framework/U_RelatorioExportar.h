#pragma once

#include "C_Consult_Form5.h"

#include "ui_U_RelatorioExportar.h"

namespace korva {
class DataSet;
class Report;
} // namespace korva

// Asks for a file path and a format (spreadsheet or PDF) and runs the matching export of the
// print window base; stays open afterwards for another export.
class TF_RelatorioExportar : public TF_Consult_Form5, public Ui::TF_RelatorioExportar
{
    Q_OBJECT

public:
    explicit TF_RelatorioExportar(QObject *owner);

    korva::DataSet *Q_Registro = nullptr;  // exported as a spreadsheet
    korva::Report *ppRelatorio = nullptr;  // exported as a PDF file
    int NumeroTotalColunas = 0;            // leading fields to export; 0: all

protected slots:
    void FormCreate(QObject *sender) override;
    void FormShow(QObject *sender) override;
    void FormDestroy(QObject *sender);
    void B_LocalizaClick(QObject *sender) override;
    void b_arquivoClick(QObject *sender);
};

extern TF_RelatorioExportar *F_RelatorioExportar;
