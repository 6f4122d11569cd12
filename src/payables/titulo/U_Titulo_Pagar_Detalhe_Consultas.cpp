// The statements of the payable-title detail window's data sets.
#include "U_Titulo_Pagar_Detalhe.h"

#include "consultas_pagar.h"

#include "platform/db/field.h"

using Pagar::prepara;

// Prepares two queries of the title window, the exchange rate and the title's updated value. The
// rate query reads its parameters from the current title row each time it opens, so reopening it
// is enough to follow a change of row.
void TF_Titulo_Pagar_Detalhe::defineConsultas()
{
    // Only origin 'T' takes the rate kept on the title; another origin, or a null one, falls to
    // the ELSE and takes the index's rate at the issue date.
    prepara(Q_Cotacao, "Q_Cotacao", {
        QStringLiteral("SELECT /*PRG #4044*/"),
        QStringLiteral("       CASE WHEN CAST(:origem AS varchar) = 'T' THEN CAST(:valor_cambio AS numeric)"),
        QStringLiteral("            ELSE korva_fin.valor_indice(CAST(:codigo_indice AS numeric), CAST(:data_emissao AS timestamp)) END valor_cambio,"),
        QStringLiteral("       korva_fin.valor_indice(CAST(:codigo_indice AS numeric), CAST(:data_emissao AS timestamp)) cotacao_hoje"),
    });
    // Without a MainTable all four parameters become null instead of keeping the values of an
    // earlier opening.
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
    Pagar::formata(Q_Cotacao, {"VALOR_CAMBIO", "COTACAO_HOJE"}, QStringLiteral(",0.00"));

    prepara(Q_ValorAtualizado, "Q_ValorAtualizado", {
        QStringLiteral("SELECT /* PRG #4044 */ pkg_titulo_pagar.valor_atualizado(:sequencial_titulo_pagar,"),
        QStringLiteral("       CAST(current_date AS timestamp)) valor_atualizado"),
    });
}
