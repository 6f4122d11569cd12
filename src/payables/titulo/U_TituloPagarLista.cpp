// The read-only lists of the payable-title window: the cancellation histories.
#include "U_TituloPagarLista.h"

#include "consultas_pagar.h"

#include "platform/db/field.h"
#include "platform/ui/data/db_grid.h"

// Shows the rows of one statement, filtered by the title's key, in one read-only grid. A static
// function describes names, statement, columns and formats in a Definicao; the constructor turns
// it into a prepared query bound to the grid and keeps the parameter's name. Rows come later:
// leiturasAbertura hands over the query with the key set, and Reabre runs it again for a key.
TP_TituloPagarLista::TP_TituloPagarLista(QWidget *aba, ITituloPagarDetalhe &titulo, const Definicao &definicao)
    : TP_TituloPagarPagina(aba, titulo),
      DS_Lista(this, QString::fromLatin1(definicao.fonte), &Q_Lista),
      parametro_(QString::fromLatin1(definicao.parametro))
{
    setupDesign(static_cast<Ui::TCP_TituloPagarLista &>(*this));
    Pagar::prepara(Q_Lista, definicao.consulta, definicao.sql);
    // The fields that need a format are added before the query first runs. The name must equal the
    // column's alias in the statement, accents included, hence the conversion from UTF-8.
    for (const auto &[campo, formato] : definicao.formatos)
        Q_Lista.addField(QString::fromUtf8(campo))->setDisplayFormat(formato);
    Grade->setObjectName(QString::fromLatin1(definicao.grade));
    Grade->setDataSource(&DS_Lista);
    if (!definicao.colunas.empty())
        Grade->setColumns(definicao.colunas);
}

std::vector<korva::Query *> TP_TituloPagarLista::leiturasAbertura(const QVariant &chave)
{
    // The query gets its key here and is left for the caller to run; the pointer is to this page's
    // own member.
    return {parametriza(Q_Lista, parametro_.toLatin1().constData(), chave)};
}

bool TP_TituloPagarLista::Reabre(const QVariant &chave)
{
    Pagar::reabre(Q_Lista, parametro_, chave);
    return !Q_Lista.isEmpty();
}

TP_TituloPagarLista *TP_TituloPagarLista::CancelamentosPagFor(QWidget *aba, ITituloPagarDetalhe &titulo)
{
    // The left joins keep a history row whose payment or modality is gone, with those columns
    // null. A retorno outside the four letters gives a null text too, as the CASE has no ELSE.
    return new TP_TituloPagarLista(aba, titulo, {
        "DBGrid7", "Q_HistoricoCancelamentoPagFor", "DS_HistoricoCancelamentoPagFor",
        {
            QStringLiteral("SELECT /*PRG #4044*/ h.sequencial_pagamento \"Chave\", p.numero_pagamento \"Número Pagamento\","),
            QStringLiteral("       h.data_pagamento \"Data Pagamento\", m.modalidade_pagamento \"Modalidade\","),
            QStringLiteral("       CASE h.retorno WHEN 'E' THEN 'Enviado' WHEN 'O' THEN 'OK' WHEN 'R' THEN 'Rejeitado'"),
            QStringLiteral("                      WHEN 'F' THEN 'Finalizado' END \"Retorno\","),
            QStringLiteral("       h.data_baixa \"Data Baixa\", h.usuario_cancelamento \"Usuário\", h.data_cancelamento \"Data\""),
            QStringLiteral("  FROM korva_fin.historico_cancelamento_pagfor h"),
            QStringLiteral("  LEFT JOIN korva_fin.pagamento_eletronico p ON p.sequencial_pagamento = h.sequencial_pagamento"),
            QStringLiteral("  LEFT JOIN korva_fin.titulo_pagar_modalidade m ON m.id_titulo_pagar_modalidade = h.id_titulo_pagar_modalidade"),
            QStringLiteral(" WHERE h.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
            QStringLiteral(" ORDER BY h.data_cancelamento DESC"),
        },
        "sequencial_titulo_pagar", {}, {}});
}

TP_TituloPagarLista *TP_TituloPagarLista::CancelamentosBaixa(QWidget *aba, ITituloPagarDetalhe &titulo)
{
    // tipo = 'P' leaves out rows of another tipo that happen to carry the same id_documento. The
    // grid columns and the format find their data by the statement's aliases, so the names change
    // together.
    return new TP_TituloPagarLista(aba, titulo, {
        "DBGrid11", "Q_HistoricoCancelamento", "DS_HistoricoCancelamento",
        {
            QStringLiteral("SELECT /*PRG #4044*/ data_criacao \"Cancelamento\", usuario \"Usuário\", data \"Baixa\","),
            QStringLiteral("       valor \"Valor\""),
            QStringLiteral("  FROM korva_fin.historico_cancelamento_liquida"),
            QStringLiteral(" WHERE tipo = 'P' AND id_documento = :sequencial_titulo ORDER BY data_criacao DESC"),
        },
        "sequencial_titulo",
        {{"Cancelamento", QStringLiteral("Cancelamento"), 130},
         {"Usuário", QStringLiteral("Usuário"), 110},
         {"Baixa", QStringLiteral("Baixa"), 90},
         {"Valor", QStringLiteral("Valor"), 100}},
        {{"Valor", QStringLiteral("##,###,##0.00")}}});
}
