#pragma once

#include "U_TituloPagarPagina.h"

#include "platform/db/query.h"
#include "platform/ui/data/data_source_component.h"
#include "platform/ui/data/db_grid_column.h"

#include "ui_U_TituloPagarLista.h"

#include <QStringList>

#include <utility>
#include <vector>

// A read-only tab of the payable-title window that lists rows of the title: one grid over one
// statement whose parameter is the title's key. The two cancellation histories are made by
// their own functions below, which hold their statements and columns.
class TP_TituloPagarLista : public TP_TituloPagarPagina, public Ui::TCP_TituloPagarLista
{
    Q_OBJECT

public:
    struct Definicao
    {
        const char *grade;     // the grid's name
        const char *consulta;  // the data set's name
        const char *fonte;     // its data source's name
        QStringList sql;
        const char *parametro; // the parameter that takes the title's key
        // The grid's columns; none: the statement's.
        std::vector<korva::DBGridColumn> colunas;
        // Display formats of the statement's fields.
        std::vector<std::pair<const char *, QString>> formatos;
    };

    TP_TituloPagarLista(QWidget *aba, ITituloPagarDetalhe &titulo, const Definicao &definicao);

    // "Histórico Cancelamento PagFor": the title's electronic payments that were cancelled.
    static TP_TituloPagarLista *CancelamentosPagFor(QWidget *aba, ITituloPagarDetalhe &titulo);
    // "Hist. Cancelamento Baixa": the title's settlements that were undone.
    static TP_TituloPagarLista *CancelamentosBaixa(QWidget *aba, ITituloPagarDetalhe &titulo);

    korva::Query Q_Lista;
    korva::DataSourceComponent DS_Lista;

    std::vector<korva::Query *> leiturasAbertura(const QVariant &chave) override;
    // Reads the rows again; whether there is any.
    bool Reabre(const QVariant &chave);

private:
    QString parametro_;
};
