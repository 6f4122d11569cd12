#include "U_OrdemCompra.h"

#include "U_OrdemCompraDetalhe.h"
#include "itens_ordem_compra.h"

#include "platform/db/field.h"

bool TF_OrdemCompra::VerificaSituacao(bool validar_recebimento)
{
    const double id = MainTable->fieldByName(QStringLiteral("Número Ordem Compra"))->asFloat();
    // Approved and received orders take items while the detail window says they may.
    const bool inclui = F_OrdemCompraDetalhe
                            ? F_OrdemCompraDetalhe->habilitaBotaoInclui()
                            : ItensOrdemCompra::habilitaBotaoInclui(ItensOrdemCompra::LeOrdem(id));
    return ItensOrdemCompra::VerificaSituacao(id, validar_recebimento, inclui);
}
