#pragma once

#include "C_Form5.h"

#include "platform/db/query.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

// "Vencimentos da Nota de Entrada": the titles that pay an entry invoice, with their due dates,
// open and settled amounts.
class TF_Titulo_Pagar_Vencimentos_Notas_Entrada
    : public TF_Single_Form5, public Ui::TF_Titulo_Pagar_Vencimentos_Notas_Entrada
{
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QObject *owner);

    korva::Query Q_VencimentosNotaEntrada;
    korva::DataSourceComponent DS_VencimentosNotaEntrada{this, "DS_VencimentosNotaEntrada",
                                                         &Q_VencimentosNotaEntrada};
    // The invoice whose titles are listed.
    int pb_Sequencial_Nota_Entrada = 0;

protected:
    void FormShow(QObject *sender) override;
};
