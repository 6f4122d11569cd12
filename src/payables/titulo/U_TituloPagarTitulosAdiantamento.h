#pragma once

#include "U_TituloPagarPagina.h"

#include "platform/db/query.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_TituloPagarTitulosAdiantamento.h"

// The "Títulos de Adiantamento" tab of the payable-title window: the advances that paid the
// title, what each paid and their total.
class TP_TituloPagarTitulosAdiantamento : public TP_TituloPagarPagina,
                                          public Ui::TCP_TituloPagarTitulosAdiantamento
{
    Q_OBJECT

public:
    TP_TituloPagarTitulosAdiantamento(QWidget *aba, ITituloPagarDetalhe &titulo);

    korva::Query Q_TitulosAdiantamento;
    korva::DataSourceComponent DS_TitulosAdiantamento{this, "DS_TitulosAdiantamento",
                                                      &Q_TitulosAdiantamento};

    std::vector<korva::Query *> leiturasAbertura(const QVariant &chave) override;
    // Reads the advances again; whether an advance paid the title.
    bool Reabre(const QVariant &chave);
};
