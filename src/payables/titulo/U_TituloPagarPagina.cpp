#include "U_TituloPagarPagina.h"

#include "platform/db/param.h"
#include "platform/db/query.h"

TP_TituloPagarPagina::TP_TituloPagarPagina(QWidget *aba, ITituloPagarDetalhe &titulo)
    : korva::FormPage(aba), titulo_(titulo)
{
}

bool TP_TituloPagarPagina::emEdicao(const korva::DataSet *dados)
{
    return dados && (dados->state() == korva::DataSetState::Edit
                     || dados->state() == korva::DataSetState::Insert);
}

korva::Query *TP_TituloPagarPagina::parametriza(korva::Query &query, const char *parametro,
                                               const QVariant &valor)
{
    query.paramByName(QString::fromLatin1(parametro)).setValue(valor);
    return &query;
}
