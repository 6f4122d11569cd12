#pragma once

// How the order detail window and its pages declare their data sets: on the host's session
// ("Data_Base"), cached updates through their update object, keys drawn from the table's
// sequence, display formats declared with the fields before the first open.

#include "consulta_sessao.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"

#include <QStringList>

#include <initializer_list>

namespace DetalheDados {

inline void configura(korva::Query &query, const char *nome, const QStringList &linhas,
                      korva::UpdateSql *atualizacao = nullptr)
{
    query.setName(QString::fromLatin1(nome));
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.sql().setLines(linhas);
    if (atualizacao) {
        query.setUpdateObject(atualizacao);
        query.setCachedUpdates(true);
    }
}

// A new row takes its key from the table's sequence before it is written.
inline void chaveDaSequencia(korva::Query &query, const char *campo, const char *sequencia)
{
    const QString nomeCampo = QString::fromLatin1(campo);
    const QString nomeSequencia = QString::fromLatin1(sequencia);
    query.onNewRecord = [nomeCampo, nomeSequencia](korva::DataSet &ds) {
        ds.fieldByName(nomeCampo)->setAsFloat(ProximoSequencial(nomeSequencia));
    };
}

// Display formats are declared with the fields before the first open, so bound controls show
// them from the start and keep them across reopens.
inline void formatoMoeda(korva::DataSet &ds, std::initializer_list<const char *> campos,
                         const char *formato = "##,###,##0.00")
{
    for (const char *nome : campos)
        ds.addField(QString::fromUtf8(nome))->setDisplayFormat(QString::fromLatin1(formato));
}

// The order's owner as the payee of a new row: the taxpayer number and the person type of the
// owner's entity ("Código Pecuarista"), in one read. A natural person is "F" (its CPF takes the
// CPF mask), anyone else "J".
inline void favorecidoDoDono(korva::DataSet &ds, korva::Query &ordem)
{
    auto dono = consultaSessao(
        {QStringLiteral("SELECT cpf_cnpj, tipo_entidade FROM korva_ven.entidade"),
         QStringLiteral(" WHERE codigo_entidade = :CODIGO_ENTIDADE")},
        {{QStringLiteral("CODIGO_ENTIDADE"), ordem.fieldByName(QStringLiteral("Código Pecuarista"))->value()}});
    const bool fisica = !dono->isEmpty()
                        && dono->fieldByName(QStringLiteral("tipo_entidade"))->asString() == QLatin1String("F");
    ds.fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO"))
        ->setValue(dono->isEmpty() ? QVariant() : dono->fieldByName(QStringLiteral("cpf_cnpj"))->value());
    ds.fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO"))
        ->setAsString(fisica ? QStringLiteral("F") : QStringLiteral("J"));
}

} // namespace DetalheDados
