// The statements of the payable-title detail window's data sets.
#include "U_Titulo_Pagar_Detalhe.h"

#include "consultas_pagar.h"

#include "platform/db/field.h"

using Pagar::prepara;

void TF_Titulo_Pagar_Detalhe::defineConsultas()
{
    prepara(Q_Cotacao, "Q_Cotacao", {
        QStringLiteral("SELECT /*PRG #4044*/"),
        QStringLiteral("       CASE WHEN CAST(:origem AS varchar) = 'T' THEN CAST(:valor_cambio AS numeric)"),
        QStringLiteral("            ELSE korva_fin.valor_indice(CAST(:codigo_indice AS numeric), CAST(:data_emissao AS timestamp)) END valor_cambio,"),
        QStringLiteral("       korva_fin.valor_indice(CAST(:codigo_indice AS numeric), CAST(:data_emissao AS timestamp)) cotacao_hoje"),
    });
    Q_Cotacao.beforeOpen = [this](korva::DataSet &) {
        korva::Query *t = MainTable;
        auto valor = [&](const char *nome) {
            return t ? t->fieldByName(QString::fromLatin1(nome))->value() : QVariant();
        };
        Q_Cotacao.paramByName(QStringLiteral("origem")).setValue(valor("ORIGEM"));
        Q_Cotacao.paramByName(QStringLiteral("valor_cambio")).setValue(valor("VALOR_CAMBIO"));
        Q_Cotacao.paramByName(QStringLiteral("codigo_indice")).setValue(valor("CODIGO_INDICE"));
        Q_Cotacao.paramByName(QStringLiteral("data_emissao")).setValue(valor("DATA_EMISSAO"));
    };

    prepara(Q_HistoricoCancelamentoPagFor, "Q_HistoricoCancelamentoPagFor", {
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
    });
    prepara(Q_Conversao, "Q_Conversao", {
        QStringLiteral("SELECT /*PRG #4044*/ sequencial_conversao FROM korva_fin.item_conversao_pagar"),
        QStringLiteral(" WHERE sequencial_titulo_destino = :SEQUENCIAL_TITULO_PAGAR"),
    });
    prepara(Q_HistoricoCancelamento, "Q_HistoricoCancelamento", {
        QStringLiteral("SELECT /*PRG #4044*/ data_criacao \"Cancelamento\", usuario \"Usuário\", data \"Baixa\","),
        QStringLiteral("       valor \"Valor\""),
        QStringLiteral("  FROM korva_fin.historico_cancelamento_liquida"),
        QStringLiteral(" WHERE tipo = 'P' AND id_documento = :sequencial_titulo ORDER BY data_criacao DESC"),
    });
    Q_HistoricoCancelamento.addField(QStringLiteral("Valor"))->setDisplayFormat(QStringLiteral("##,###,##0.00"));
    prepara(Q_ValorAtualizado, "Q_ValorAtualizado", {
        QStringLiteral("SELECT /* PRG #4044 */ pkg_titulo_pagar.valor_atualizado(:sequencial_titulo_pagar,"),
        QStringLiteral("       CAST(current_date AS timestamp)) valor_atualizado"),
    });
}
