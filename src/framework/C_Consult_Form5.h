#pragma once

#include "C_Form5.h"

#include "ui_C_Consult_Form5.h"

namespace korva {
class DBGrid;
class Query;
} // namespace korva

// The newer family's consult window: Localizar, Detalhes, Imprime (and a hidden Gráfico) beside
// Sair; a click on a grid's column title orders the list by that column.
class TF_Consult_Form5 : public TF_Single_Form5, public Ui::TF_Consult_Form5
{
    Q_OBJECT

public:
    explicit TF_Consult_Form5(QObject *owner);

    // The printer dialog of the consult's printing (through the dialogs service).
    QObject *PrintDialog1 = nullptr;

    // Orders the grid's query by the column's field (bound to the grids' title clicks).
    void CliqueTitulo(korva::Query &query, const QString &campo);
    // Bound to the data grids' title clicks: orders the grid's query by the clicked column.
    void CliqueTitulo(korva::DBGrid *grade, int coluna);

protected slots:
    virtual void B_LocalizaClick(QObject *sender);
};
