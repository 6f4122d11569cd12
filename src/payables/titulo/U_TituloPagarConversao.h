#pragma once

#include "U_TituloPagarPagina.h"

#include "platform/db/query.h"
#include "platform/ui/data/data_set_model.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_TituloPagarConversao.h"

namespace korva {
class DBGrid;
}

// The "Conversão" tab of the payable-title window: the conversion the title took part in, its
// origin titles (with the value each gave) and its destination titles, the title itself in navy.
class TP_TituloPagarConversao : public TP_TituloPagarPagina, public Ui::TCP_TituloPagarConversao
{
    Q_OBJECT

public:
    TP_TituloPagarConversao(QWidget *aba, ITituloPagarDetalhe &titulo);

    korva::Query Q_ConversaoOrigem;
    korva::DataSourceComponent DS_ConversaoOrigem{this, "DS_ConversaoOrigem", &Q_ConversaoOrigem};
    korva::Query Q_ConversaoDestino;
    korva::DataSourceComponent DS_ConversaoDestino{this, "DS_ConversaoDestino", &Q_ConversaoDestino};
    // The conversions that made the title.
    korva::Query Q_Conversao;

    // Announces the read of the title's conversion to the opening.
    std::vector<korva::Query *> leiturasAbertura(const QVariant &chave) override;
    // Reads the title's conversion and its origin and destination titles; whether it has one.
    bool Reabre(const QVariant &chave);
    // Whether a conversion made the title (read now).
    bool DestinoDeConversao(const QVariant &chave);

    // The current title's row navy and bold in either list.
    void GradeConversaoDrawColumnCell(korva::DBGrid *grade, korva::DataSetModel::CellStyle &cell);

private:
    static QStringList sqlConversaoDoTitulo();
};
