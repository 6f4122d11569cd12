// The register's New, Alter and Delete: each runs in a detail window of its own, made for the
// action and released afterwards.
#include "U_OrdemCompra.h"
#include "U_OrdemCompraDetalhe.h"

#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"

// Without a current order there is no query to open, and ExisteAbate answers false for the null
// pointer.
bool TF_OrdemCompra::VerificaExisteAbate()
{
    const std::unique_ptr<korva::Query> q = ConsultaExisteAbate();
    if (q)
        q->open();
    return ExisteAbate(q.get());
}

// The caller owns the query and decides when to open it.
std::unique_ptr<korva::Query> TF_OrdemCompra::ConsultaExisteAbate()
{
    if (!MainTable->isActive() || MainTable->isEmpty())
        return nullptr;
    auto q = std::make_unique<korva::Query>();
    q->setDatabaseName(QStringLiteral("Data_Base"));
    q->sql().setLines({
        QStringLiteral("SELECT /*PRG# 3356*/ 1 EXISTE"),
        QStringLiteral("  FROM KORVA_PEC.LOTE_ABATE L"),
        QStringLiteral("  JOIN KORVA_PEC.CARCACA_PESAGEM C ON C.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral(" WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("   and c.liberado_entrada = 1"),
        QStringLiteral(" LIMIT 1"),
    });
    q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))
        .setValue(MainTable->fieldByName(QStringLiteral("Número Ordem Compra"))->value());
    return q;
}

// Expects an opened query; a null pointer or an empty result means no.
bool TF_OrdemCompra::ExisteAbate(const korva::Query *consulta)
{
    return consulta && !consulta->isEmpty()
        && consulta->fieldByName(QStringLiteral("EXISTE"))->asInteger() == 1;
}

// With an empty MainTable, Alter and Delete still create the window but release it without running
// an action.
void TF_OrdemCompra::AbreDetalhe(AcaoDetalhe acao)
{
    TF_OrdemCompraDetalhe *detalhe = nullptr;
    auto libera = [&] {
        reposicionar_calendario = true;
        // Still null when creating the form threw, so there is nothing to free. Otherwise the
        // global pointer is cleared first and never points to a freed window.
        if (detalhe) {
            F_OrdemCompraDetalhe = nullptr;
            detalhe->free();
        }
    };
    try {
        korva::createForm(F_OrdemCompraDetalhe, static_cast<QObject *>(&korva::Application::current()));
        detalhe = F_OrdemCompraDetalhe;
        switch (acao) {
        case AcaoDetalhe::Novo:
            detalhe->NovoRegistro(*MainTable);
            break;
        case AcaoDetalhe::Altera:
            if (!MainTable->isEmpty())
                detalhe->AlteraRegistro(*MainTable);
            break;
        case AcaoDetalhe::Exclui:
            if (!MainTable->isEmpty()) {
                detalhe->ExcluiRegistro(*MainTable, true, 0);
                // Reloads while the detail window still exists, and is skipped when the deletion
                // throws.
                B_LocalizaClick(B_Localiza);
            }
            break;
        }
    } catch (...) {
        // The cleanup runs here and after the try block, so both ways out release the window; the
        // error then goes on to the caller.
        libera();
        throw;
    }
    libera();
}
